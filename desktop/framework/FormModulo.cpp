#include "desktop/framework/FormModulo.h"

#include "desktop/framework/GestoriEventi.h"

#include "core/common/Errori.h"
#include "core/common/Globali.h"
#include "core/common/Stringa.h"
#include "core/common/commonCombo.h"
#include "core/common/commonContenitori.h"
#include "desktop/framework/InterfaceAdapters.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "desktop/framework/ScritturaUnica.h"
#include "desktop/framework/funzioniGUIEsiti.h"
#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/framework/Impaginazione.h"
#include "desktop/framework/MessaggiTrattenuti.h"
#include "core/data/RiservaPratica.h"
#include "core/data/Transazione.h"
#include "platform/dao/Dao.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QList>

#include <memory>

namespace {

// An item of the main window's menus (none when it lacks it).
ui::Menu* vocePrincipale(const char* nome) {
    ui::MdiForm* mdi = ui::mdiForm();
    if (!mdi) return nullptr;
    try {
        return dynamic_cast<ui::Menu*>(mdi->control(QString::fromLatin1(nome), -1));
    } catch (const vb::Errore&) {
        return nullptr;  // a main window without the item
    }
}

void mostraVoce(const char* nome, bool visibile) {
    if (ui::Menu* m = vocePrincipale(nome)) m->setVisible(visibile);
}

// What a control holds, as text, to tell whether it changed.
QString valoreControllo(ui::Control& c) {
    const QString tipo = vb::uCase(c.typeName());
    if (tipo == QLatin1String("TEXTBOX")) return dynamic_cast<ui::TextBox&>(c).text();
    if (tipo == QLatin1String("DBCOMBO")) return dynamic_cast<ui::DBCombo&>(c).boundText();
    if (tipo == QLatin1String("COMBOBOX")) {
        auto& cb = dynamic_cast<ui::ComboBox&>(c);
        return QString::number(cb.listIndex()) + QLatin1Char('|') + cb.text();
    }
    if (tipo == QLatin1String("DTPICKER")) return dynamic_cast<ui::DTPicker&>(c).value().toText();
    if (tipo == QLatin1String("CHECKBOX")) return QString::number(dynamic_cast<ui::CheckBox&>(c).value());
    if (tipo == QLatin1String("OPTIONBUTTON")) return dynamic_cast<ui::OptionButton&>(c).value() ? QStringLiteral("1") : QString();
    return QString();
}

}  // namespace

void gestori::aCambio(ui::Control* c, const std::function<void()>& f) {
    if (!c) return;
    if (auto* t = dynamic_cast<ui::TextBox*>(c)) dopoGestore(t->onChange, f);
    else if (auto* cb = dynamic_cast<ui::ComboBox*>(c)) {
        dopoGestore(cb->onChange, f);
        dopoGestore(cb->onClick, f);
    } else if (auto* d = dynamic_cast<ui::DTPicker*>(c)) dopoGestore(d->onChange, f);
    else if (auto* k = dynamic_cast<ui::CheckBox*>(c)) dopoGestore(k->onClick, f);
    else if (auto* o = dynamic_cast<ui::OptionButton*>(c)) dopoGestore(o->onClick, f);
    else if (auto* db = dynamic_cast<ui::DBCombo*>(c)) dopoGestore(db->onChange, f);
}

FormModulo::FormModulo(const QString& nome, const Identita& identita) : ui::Form(nome), identita_(identita) {
    setCaption(identita_.didascalia);
    setMdiChild(true);
    barra_ = new QWidget(body());
    // The note on the unticked panels takes the window's width, above the
    // row of the check box and the buttons.
    auto* colonna = new QVBoxLayout(barra_);
    colonna->setContentsMargins(0, 0, 0, 0);
    auto* lay = new QHBoxLayout;
    ChkValidazione = new ui::CheckBox(barra_, QStringLiteral("Validazione Immediata"));
    ChkValidazione->setName(QStringLiteral("ChkValidazione"));
    cmd_Salva = new ui::CommandButton(barra_, QStringLiteral("&Applica"));
    cmd_Salva->setName(identita_.nomeApplica);
    cmd_Annulla = new ui::CommandButton(barra_, QStringLiteral("A&nnulla"));
    cmd_Annulla->setName(identita_.nomeAnnulla);
    cmd_Chiudi = new ui::CommandButton(barra_, QStringLiteral("&Chiudi"));
    cmd_Chiudi->setName(identita_.nomeChiudi);
    lay->addWidget(ChkValidazione);
    lblRiquadriNonSpuntati = new ui::Label(barra_);
    lblRiquadriNonSpuntati->setName(QStringLiteral("lblRiquadriNonSpuntati"));
    lblRiquadriNonSpuntati->setForeColor(ui::rgb(0, 0, 160));
    lblRiquadriNonSpuntati->setWordWrap(true);
    lblRiquadriNonSpuntati->setVisible(false);
    colonna->addWidget(lblRiquadriNonSpuntati);
    colonna->addLayout(lay);
    lay->addStretch(1);
    lay->addWidget(cmd_Salva);
    lay->addWidget(cmd_Annulla);
    lay->addWidget(cmd_Chiudi);

    cmd_Salva->onClick = [this] { cmd_Salva_Click(); };
    cmd_Annulla->onClick = [this] { cmd_Annulla_Click(); };
    cmd_Chiudi->onClick = [this] { cmd_Chiudi_Click(); };
    // Esc and the close box close as "Chiudi" does: the panels recorded.
    setCloseButton(cmd_Chiudi);
    cmdCancellaRiquadro.handle(&ui::CommandButton::onClick, [this](int i) { cmdCancellaRiquadro_Click(i); });
    lblNote.handle(&ui::Label::onClick, [this](int i) { lblNote_Click(i); });

    onLoad = [this] { Form_Load(); };
    onQueryUnload = [this](bool& cancel, int modo) { Form_QueryUnload(cancel, modo); };
    onUnload = [this](bool& cancel) { Form_Unload(cancel); };
}

FormModulo::~FormModulo() = default;

ui::CommandButton* FormModulo::pulsanteSvuota(int riquadro, QWidget* genitore) {
    auto* b = new ui::CommandButton(genitore, QStringLiteral("Svuota il riquadro"));
    cmdCancellaRiquadro.add(riquadro, b);
    return b;
}

ui::Label* FormModulo::collegamentoNote(int indice, QWidget* genitore, ui::TextBox* destinazione) {
    auto* l = new ui::Label(genitore, QStringLiteral("Importa Note"));
    l->setToolTipText(QStringLiteral("Click per importare una nota"));
    l->setForeColor(ui::rgb(0, 0, 255));
    l->setCursor(Qt::PointingHandCursor);
    lblNote.add(indice, l);
    destinazioniNote_.insert(indice, destinazione);
    return l;
}

void FormModulo::OpenForm() { show(ui::vbModeless); }

void FormModulo::OpenForm(const ArgomentiApertura& argomenti) {
    argomentiApertura = argomenti;
    OpenForm();
}

// ---- Load -------------------------------------------------------------------

void FormModulo::avvisoSolaLettura() {
    ui::msgBox(QStringLiteral("La pratica non è modificabile!\rEventuali modifiche nel modulo saranno ignorate."),
               ui::vbInformation);
}

void FormModulo::Form_Load() {
    Globali& g = globali();
    setCaption(identita_.didascalia + QStringLiteral(" - Pratica: ") + g.codicePraticaCorrente);
    funzioniGUI::ImpostaCarattereForm(*this, QStringLiteral("Tahoma"));
    ChkValidazione->setValue(g.cfgValidazioneImmediata == QLatin1String("S") && !identita_.senzaStatiRiquadri
                                 ? ui::vbChecked
                                 : ui::vbUnchecked);
    ChkValidazione->setVisible(!identita_.senzaStatiRiquadri);
    idModulo = g.idModuloCorrente;
    idPraticaModulo_ = g.idPraticaCorrente;
    praticaPersa_ = false;
    if (!eventiCollegati_) aggiungiCampiIndirizzi();
    moveTwips(0, 0);

    {
        CaricamentoModulo quieto(caricamentoInCorso);
        RiempiCombo();
        for (CampoCodice& c : campiCodice) {
            if (!c.query.isEmpty())
                commonCombo::CaricaCombo(*c.combo, c.query, QStringLiteral("DESCRIZIONE"), QStringLiteral("CODICE"),
                                         QString(), false, !c.rigaVuota);
            else if (c.codiceInTesta.isEmpty())
                commonCombo::CaricaComboLookup(*c.combo, c.tabella, QStringLiteral("CODICE"),
                                               QStringLiteral("DESCRIZIONE"), QString(), false, QString(), !c.rigaVuota);
            else
                commonCombo::CaricaComboValoreInTesta(*c.combo, c.tabella, QStringLiteral("CODICE"),
                                                      QStringLiteral("DESCRIZIONE"), c.codiceInTesta, QString(),
                                                      !c.rigaVuota);
        }
        if (identita_.senzaStatiRiquadri)
            riquadriModulo().clear();
        else
            GestioneRiquadri::CaricaStatiRiquadri(*this, g.idPraticaCorrente, idModulo, identita_.codiceModulo,
                                                  identita_.tipoModulo, identita_.sottoModulo);
        CostruisciInfoControl();
        for (InfoControl& b : infoControl)
            for (const auto& [casella, valore] : valoriPropri_)
                if (b.controllo == casella) b.valoreProprio = valore;
        for (PannelloGriglia& p : griglie) {
            // The child row's link to the form row, always saved.
            if (!p.chiavePadre) {
                p.chiavePadre = new ui::TextBox(body());
                p.chiavePadre->setName(QStringLiteral("txtChiavePadre") + QString::number(p.riquadro));
                p.chiavePadre->setVisible(false);
                InfoControl chiave;
                chiave.controllo = p.chiavePadre;
                chiave.nomeTabellaRiferimento = p.tabella;
                chiave.nomeCampoRiferimento = p.campoPadre;
                chiave.Obbligatorio = true;
                chiave.coordY = p.riquadro;
                p.infoControl.push_back(chiave);
            }
            commonFlexGrid::FG_CreaIntestazione(*p.griglia, p.intestazioni, p.colonneNascoste);
            funzioniGUI::ImpostaMaxLengthGUI(p.infoControl);
        }
        funzioniGUI::ImpostaMaxLengthGUI(infoControl);
        if (!eventiCollegati_) collegaEventi();  // once, also when the window is loaded again
        eventiCollegati_ = true;
        if (g.praticaNonModificabile && identita_.avvisoSolaLetturaPrima) avvisoSolaLettura();
        funzioniGUI::EvidenziaCampiObbligatoriGUI(g.idPraticaCorrente, idModulo, identita_.codiceModulo,
                                                  g.codiceModuloCorrente, *this);
        RicaricaModulo();
    }

    for (ui::Label* l : lblNote.items()) l->setVisible(!identita_.senzaStatiRiquadri);
    if (identita_.senzaStatiRiquadri)
        for (ui::CommandButton* b : cmdCancellaRiquadro.items()) b->setVisible(false);
    for (PannelloGriglia& p : griglie) {
        if (p.senzaConferma)
            for (ui::CommandButton* b : {p.pulsanti.Salva, p.pulsanti.Annulla})
                if (b) b->setVisible(false);
        if (p.dettaglioSovrapposto && p.dettaglio) p.dettaglio->setVisible(false);
        if (p.apriDettaglio) p.apriDettaglio->setEnabled(false);
    }
    for (const BloccoIndirizzo& b : indirizzi)
        if (b.normalizza) b.normalizza->setVisible(g.normalizzatorePresente);
    menuPrincipale(true);
    if (g.praticaNonModificabile) {
        // Nothing to validate in a filing that may not change.
        mostraVoce("mnuValidazioneContestuale", false);
        mostraVoce("mnuValidazionePratica", false);
        cmd_Salva->setVisible(false);
        cmd_Annulla->setVisible(false);
        for (PannelloGriglia& p : griglie)
            for (ui::CommandButton* b :
                 {p.pulsanti.Aggiungi, p.pulsanti.Cancella, p.pulsanti.Salva, p.pulsanti.Annulla, p.apriDettaglio})
                if (b) b->setVisible(false);
        for (ui::CommandButton* b : cmdCancellaRiquadro.items()) b->setVisible(false);
        SolaLettura();
        if (!identita_.avvisoSolaLetturaPrima) avvisoSolaLettura();
    }
    DopoCaricamento();
    // The panel chosen in the workbench wins over the tab the window opens on.
    if (!identita_.senzaStatiRiquadri)
        GestioneRiquadri::SelezionaSchedaRiquadro(riquadriModulo(), g.riquadroDaAprire);
    applicaRegolaSedeINPS();
    avvisoRiquadriNonSpuntati();
    datiModificati = false;
    AbilitaApplicaAnnulla();
}

// The panels as the workbench's list shows them, in its order: the number
// before " / " ("4" of "4 / DITTA", "A1" of "A1 / TIPO DI LOCALIZZAZIONE"),
// or the whole title when it has none ("ELENCO SOCI"); a panel the filing
// has no title for goes last, by its key.
static QStringList nomiRiquadri(long idPratica, long idModulo, const QString& codiceModulo, QList<int> chiavi) {
    QStringList nomi;
    auto rs = globali().dbZelvo->openRecordset(
        QStringLiteral("SELECT IDRiquadro, DescrizioneRiquadro FROM RIQUADRI_X_MODULO WHERE IDPratica = ? AND "
                       "IDModulo = ? AND CodiceModulo = ? ORDER BY OrderKey"),
        dao::Params{vb::Variant(idPratica), vb::Variant(idModulo), codiceModulo}, dao::dbOpenSnapshot);
    for (; !rs->eof(); rs->moveNext()) {
        const int chiave = static_cast<int>(rs->value(QStringLiteral("IDRiquadro")).toLong());
        QString titolo = rs->value(QStringLiteral("DescrizioneRiquadro")).toText().trimmed();
        const int barra = titolo.indexOf(QStringLiteral(" / "));
        if (barra > 0) titolo = titolo.left(barra).trimmed();
        if (titolo.isEmpty() || !chiavi.contains(chiave)) continue;
        chiavi.removeAll(chiave);
        nomi << titolo;
    }
    rs->close();
    for (int chiave : chiavi) nomi << QString::number(chiave);
    return nomi;
}

void FormModulo::AggiornaRiquadriSpuntati() {
    if (identita_.senzaStatiRiquadri || !loaded()) return;
    Globali& g = globali();
    const bool modificati = datiModificati;
    const bool caricamento = caricamentoInCorso;
    caricamentoInCorso = true;
    GestioneRiquadri::CaricaStatiRiquadri(*this, g.idPraticaCorrente, idModulo, identita_.codiceModulo,
                                          identita_.tipoModulo, identita_.sottoModulo);
    // The tabs of the panels now ticked, which the load had hidden.
    for (const InfoRiquadro& r : riquadriModulo())
        if (r.daCompilare && !r.vietato && !r.nascosto)
            for (int k = 0; k < r.numeroSchede && k < 5; ++k)
                if (r.schede[k] && r.numeroScheda[k] < r.schede[k]->tabs()) r.schede[k]->setTabVisible(r.numeroScheda[k], true);
    funzioniGUI::EvidenziaCampiObbligatoriGUI(g.idPraticaCorrente, idModulo, identita_.codiceModulo,
                                              g.codiceModuloCorrente, *this);
    if (g.praticaNonModificabile) SolaLettura();
    caricamentoInCorso = caricamento;
    avvisoRiquadriNonSpuntati();
    datiModificati = modificati;
    AbilitaApplicaAnnulla();
}

void FormModulo::avvisoRiquadriNonSpuntati() {
    QStringList numeri;
    if (!identita_.senzaStatiRiquadri) {
        QList<int> chiavi;
        for (const InfoRiquadro& r : riquadriModulo())
            if (!r.daCompilare && !r.vietato && !r.nascosto && r.idRiquadro > 0) chiavi << r.idRiquadro;
        if (!chiavi.isEmpty())
            numeri = nomiRiquadri(globali().idPraticaCorrente, idModulo, identita_.codiceModulo, chiavi);
    }
    lblRiquadriNonSpuntati->setVisible(!numeri.isEmpty());
    if (numeri.isEmpty()) {
        lblRiquadriNonSpuntati->setCaption(QString());
        return;
    }
    constexpr int kMassimo = 15;
    const QString elenco = numeri.size() > kMassimo ? QStringList(numeri.mid(0, kMassimo)).join(QStringLiteral(", ")) + QStringLiteral(", ...")
                                                    : numeri.join(QStringLiteral(", "));
    const bool uno = numeri.size() == 1;
    lblRiquadriNonSpuntati->setCaption(
        (uno ? QStringLiteral("Riquadro non spuntato: ") : QStringLiteral("Riquadri non spuntati: ")) + elenco +
        (uno ? QStringLiteral(". Per compilarlo spuntarlo nell'elenco dei riquadri della finestra (4) della pratica: "
                              "finché non è spuntato i suoi campi restano disabilitati e la sua scheda nascosta.")
             : QStringLiteral(". Per compilarli spuntarli nell'elenco dei riquadri della finestra (4) della pratica: "
                              "finché non sono spuntati i loro campi restano disabilitati e le loro schede nascoste.")));
}

void FormModulo::collegaEventi() {
    // The keys that clear a choice first: what follows sees the choice before them.
    collegaCancellabili();
    auto segna = [this] {
        if (!caricamentoInCorso) ImpostaModificato();
    };
    QList<ui::Control*> segnatiDallaScelta;
    for (const CampoCodice& c : campiCodice)
        if (c.modifica == CampoCodice::Modifica::soloScelta) segnatiDallaScelta << c.codice;
    for (const InfoControl& b : infoControl)
        if (!segnatiDallaScelta.contains(b.controllo)) aCambio(b.controllo, segna);
    for (size_t i = 0; i < griglie.size(); ++i) {
        PannelloGriglia& p = griglie[i];
        QList<ui::Control*> dettaglio;
        for (const InfoControl& b : p.infoControl)
            if (b.controllo && b.controllo != p.chiavePadre) dettaglio << b.controllo;
        for (const auto& c : p.colonneDettaglio)
            if (c.controllo && !dettaglio.contains(c.controllo)) dettaglio << c.controllo;
        for (ui::Control* c : dettaglio) {
            const bool blocca = !p.grigliaAttiva.contains(c);
            const auto modifica = [this, &p, blocca] {
                if (caricamentoInCorso) return;
                inModifica(p, blocca);
            };
            aCambio(c, modifica);
            // A choice withdrawn from the keyboard raises no Click: the key
            // that leaves the option unchosen changes the row too.
            if (auto* o = dynamic_cast<ui::OptionButton*>(c)) {
                auto scelta = std::make_shared<bool>(false);
                primaGestore(o->onKeyDown, [o, scelta](int&, int) { *scelta = o->value(); });
                dopoGestore(o->onKeyDown, [o, scelta, modifica](int&, int) {
                    if (*scelta && !o->value()) modifica();
                });
            }
        }
        const int indice = static_cast<int>(i);
        if (p.pulsanti.Aggiungi) p.pulsanti.Aggiungi->onClick = [this, indice] { AggiungiRiga(indice); };
        if (p.pulsanti.Salva) p.pulsanti.Salva->onClick = [this, indice] { SalvaRiga(indice); };
        if (p.pulsanti.Annulla) p.pulsanti.Annulla->onClick = [this, indice] { AnnullaRiga(indice); };
        if (p.pulsanti.Cancella) p.pulsanti.Cancella->onClick = [this, indice] { CancellaRiga(indice); };
        if (p.apriDettaglio) p.apriDettaglio->onClick = [this, indice] { ApriDettaglio(indice); };
        dopoGestore(p.griglia->onSelChange, [this, indice] { SelezionaRiga(indice); });
    }
    for (CampoCodice& c : campiCodice) collegaCampoCodice(c);
    // The window's own activation runs only while its filing is there.
    onActivate = [this, proprio = onActivate] {
        if (!praticaAncoraPresente()) return;
        if (proprio) proprio();
    };
    collegaComportamenti();
    collegaIndirizzi();
    collegaSedeINPS();
}

void FormModulo::menuPrincipale(bool moduloAperto) {
    if (moduloAperto && !menuPrima_.salvati) {
        const ui::Menu* pratica = vocePrincipale("mnuValidazionePratica");
        const ui::Menu* colonne = vocePrincipale("mnuColonne");
        menuPrima_.salvati = true;
        menuPrima_.validazionePratica = pratica && pratica->visible();
        menuPrima_.colonne = colonne && colonne->visible();
    }
    mostraVoce("mnuValidazioneContestuale", moduloAperto);
    mostraVoce("mnuValidazionePratica", moduloAperto);
    mostraVoce("mnuColonne", !moduloAperto);
}

void FormModulo::ripristinaMenuPrincipale() {
    const MenuPrima prima = menuPrima_;
    menuPrima_ = MenuPrima();
    mostraVoce("mnuValidazioneContestuale", false);
    if (!prima.salvati) {
        menuPrincipale(false);
        menuPrima_ = MenuPrima();
        return;
    }
    // A window that is not in front leaves the menus to the one that is.
    ui::MdiForm* mdi = ui::mdiForm();
    if (mdi && mdi->activeForm() && mdi->activeForm() != this) return;
    mostraVoce("mnuValidazionePratica", prima.validazionePratica);
    mostraVoce("mnuColonne", prima.colonne);
}

// ---- Reading ----------------------------------------------------------------

QString FormModulo::sqlGriglia(const PannelloGriglia& p) const {
    const QString colonne = p.colonne.isEmpty() ? QStringLiteral("*") : p.campoChiave + QStringLiteral(", ") + p.colonne;
    return QStringLiteral("SELECT ") + colonne + QStringLiteral(" FROM ") + p.tabella + QStringLiteral(" WHERE ") +
           p.campoPadre + QStringLiteral(" = ") + QString::number(idModulo) +
           (p.condizione.isEmpty() ? QString() : QStringLiteral(" AND ") + p.condizione) +
           QStringLiteral(" ORDER BY ") + p.campoChiave;
}

void FormModulo::caricaGriglia(PannelloGriglia& p, bool mantieniEliminate) {
    CaricamentoModulo quieto(caricamentoInCorso);
    const QList<int> eliminate = mantieniEliminate ? funzioniGUI::ElencaRigheEliminate(*p.griglia) : QList<int>();
    funzioniGUI::CaricaGrigliaOccorrenze(sqlGriglia(p), *p.griglia, globali().idPraticaCorrente, idModulo, p.riquadro,
                                         p.pulsanti.Cancella, ChkValidazione->value() == ui::vbChecked, p.campoZ);
    funzioniGUI::MarcaRigheEliminate(*p.griglia, eliminate);
    // A row being added is given up: the next Salva must not add it again.
    p.modalita = 0;
    funzioniGUI::ImpostaGrigliaRiquadro(p.riquadro, riquadriModulo(), *this, *p.griglia, p.pulsanti, *p.dettaglio,
                                        p.secondaGriglia);
    // A panel that the filing's list lacks (a list left short, a form without
    // panel states) is browsed as the others: no row is open, so its detail
    // takes nothing until "Aggiungi" or a row chosen. An overlaid detail is
    // hidden instead.
    if (p.dettaglio && !p.dettaglioSovrapposto && GestioneRiquadri::TrovaRiquadro(riquadriModulo(), p.riquadro) < 0) {
        p.dettaglio->setEnabled(false);
        commonContenitori::AbilitaDisabilitaControlliFigli(*this, *p.dettaglio, false);
        for (ui::CommandButton* b : {p.pulsanti.Salva, p.pulsanti.Annulla})
            if (b) b->setEnabled(false);
    }
    if (p.dettaglio) funzioniGUI::SvuotaControlliFigliGUI(*this, *p.dettaglio);
    // An overlaid detail is hidden while closed: its controls stay enabled.
    if (p.dettaglioSovrapposto && p.dettaglio) {
        commonContenitori::AbilitaDisabilitaControlliFigli(*this, *p.dettaglio, true);
        regolaItaliaDettaglio(p);
    }
}

void FormModulo::RicaricaModulo() {
    Globali& g = globali();
    const bool segna = ChkValidazione->value() == ui::vbChecked;
    // On a server the grids' rows in one round trip, as each grid reads them.
    if (g.dbZelvo && g.dbZelvo->onServer() && griglie.size() > 1) {
        std::vector<std::pair<QString, dao::Params>> letture;
        for (const PannelloGriglia& p : griglie) letture.emplace_back(sqlGriglia(p), dao::Params{});
        try {
            g.dbZelvo->readTogether(letture);
        } catch (const vb::Errore&) {
            // Each grid's own read says what went wrong.
        }
    }
    {
        CaricamentoModulo quieto(caricamentoInCorso);
        if (!infoControl.empty()) InterfaceAdapters::LeggiGUI(infoControl, identita_.campoChiave, idModulo, segna);
        if (!identita_.senzaStatiRiquadri) GestioneRiquadri::ControllaRiqInizializ(infoControl);
        regolaStatiVuoti();
        DopoLettura();
        CopiaSegni();
        for (PannelloGriglia& p : griglie) caricaGriglia(p, false);
    }
    // A detail laid over its grid closes with the reload (its grid's load
    // left its controls enabled for the next row).
    for (PannelloGriglia& p : griglie) {
        if (!p.dettaglioSovrapposto || !p.dettaglio) continue;
        const bool aperto = p.dettaglio->visible();
        p.dettaglio->setVisible(false);
        for (ui::CommandButton* b : {p.pulsanti.Salva, p.pulsanti.Annulla})
            if (b) b->setEnabled(false);
        if (aperto && p.dopoChiusuraDettaglio) p.dopoChiusuraDettaglio();
    }
    if (identita_.ricaricaAzzeraCancellazioni) AzzeraCancellazioniInSospeso();
    if (segna) {
        if (schedePrincipali) schedePrincipali->setVisible(false);
        funzioniGUI::EvidenziaEsitoValidazione(g.idPraticaCorrente, idModulo, identita_.codiceModulo, *this,
                                               riquadriModulo());
        CopiaSegni();
        if (schedePrincipali) schedePrincipali->setVisible(true);
    }
    datiModificati = false;
    AbilitaApplicaAnnulla();
}

// ---- Commands ---------------------------------------------------------------

void FormModulo::AbilitaApplicaAnnulla() {
    cmd_Salva->setEnabled(datiModificati);
    cmd_Annulla->setEnabled(datiModificati);
}

void FormModulo::ImpostaModificato() {
    datiModificati = true;
    AbilitaApplicaAnnulla();
}

void FormModulo::AzzeraCancellazioniInSospeso() { cancellazioniInSospeso.clear(); }

void FormModulo::scriviCancellazioni() {
    dao::Database& db = *globali().dbZelvo;
    for (const CancellazioneInSospeso& c : cancellazioniInSospeso)
        db.execute(QStringLiteral("DELETE FROM ") + c.tabella + QStringLiteral(" WHERE ") + c.campoChiave +
                       QStringLiteral(" = ? AND ") + c.campoPadre + QStringLiteral(" = ?"),
                   dao::Params{vb::Variant(c.chiave), vb::Variant(c.padre)}, dao::dbFailOnError);
}

bool FormModulo::EseguiCancellazioniInSospeso() {
    if (cancellazioniInSospeso.isEmpty()) return true;
    try {
        // Under the filing's lock (network mode).
        dati::inTransazione(globali().idPraticaCorrente, [this] { scriviCancellazioni(); });
    } catch (const vb::Errore& e) {
        if (!dati::erroreDiRete(e)) throw;
        // Rolled back: the rows stay, and the user reads why.
        dati::avvisoDiRete(e);
        return false;
    }
    AzzeraCancellazioniInSospeso();
    return true;
}

// The form row, the queued deletions and the window's own writes: one
// transaction, every box raised inside it shown after it.
// The rows still open in the grid panels, inside the save's transaction:
// false when one was refused.
bool FormModulo::scriviRigheAperte() {
    if (!identita_.righeNellaTransazione) return true;
    for (PannelloGriglia& p : griglie) {
        if (!p.dettaglio || !rigaDaConfermare(p)) continue;
        if (!commonContenitori::FrameValorizzato(*this, *p.dettaglio, true)) continue;
        if (p.chiavePadre) p.chiavePadre->setText(QString::number(idModulo));
        const long chiave =
            p.modalita == 1 ? 0 : vb::Variant(p.griglia->textMatrix(p.griglia->row(), 1)).toLong();
        if (!InterfaceAdapters::SalvaGUI(p.infoControl, p.campoChiave, chiave, QString())) return false;
    }
    return true;
}

bool FormModulo::scriviModulo() {
    bool scritta = false;
    std::optional<vb::Errore> diRete;
    const quint64 primaInSospeso = dao::unsettledCommit();
    {
        MessaggiTrattenuti trattenuti;
        try {
            // Under the filing's lock: refused when another workstation holds
            // it (by the first write, whose round trip carries the question,
            // for a filing held here; every error is read below).
            dati::Transazione t(globali().idPraticaCorrente, dati::conLaPrimaScrittura);
            const bool prima = identita_.cancellazioni == OrdineCancellazioni::primaDellaRiga;
            scritta = scriviRigheAperte();
            if (scritta && prima) scriviCancellazioni();
            if (scritta) scritta = ScriviRigaModulo();
            if (scritta) {
                if (!prima) scriviCancellazioni();
                ScrittureCollegate();
                t.conferma();
            }
        } catch (const vb::Errore& e) {
            // Another workstation or the network: what was typed stays, and
            // the user reads why (not the text about typed characters).
            if (!dati::erroreDiRete(e)) throw;
            diRete = e;
            scritta = false;
            // A commit whose answer was lost and which the server could not be
            // asked about yet: settled once it can be.
            if (dao::unsettledCommit() != primaInSospeso) attendiEsito(dao::unsettledCommit());
        }
        // Leaving the block rolls back what a refused write left, then shows
        // the boxes held back.
    }
    if (diRete) {
        ui::setScreenMousePointer(ui::vbDefault);
        // The link lost with no commit in doubt: nothing of the save was kept,
        // and what is in the window is still to be saved.
        if (dao::linkLost(*diRete) && dao::unsettledCommit() == primaInSospeso)
            avvisoNonSalvato(*diRete);
        else
            dati::avvisoDiRete(*diRete);
        return false;
    }
    if (!scritta) {
        ui::setScreenMousePointer(ui::vbDefault);
        if (identita_.avvisoErroreSalvataggio)
            ui::msgBox(QStringLiteral("Si e' verificato un problema nel salvataggio dei dati.\rPotrebbero essere "
                                  "presenti caratteri non accettabili: si prega di verificare il contenuto di "
                                  "ogni campo"),
                   ui::vbExclamation, QStringLiteral("Errore di salvataggio"));
        return false;
    }
    AzzeraCancellazioniInSospeso();
    return true;
}

void FormModulo::avvisoNonSalvato(const vb::Errore& e) {
    ui::msgBox(e.description() + QStringLiteral("\rSalvataggio non eseguito: quello che è scritto nella finestra è rimasto, e "
                                                "«Applica» lo salverà appena il collegamento sarà tornato."),
               ui::vbExclamation, QStringLiteral("Base dati in rete"));
}

bool FormModulo::ScriviRigaModulo() {
    if (infoControl.empty()) return true;
    // A box holding only what the window put in by itself, in a panel with
    // nothing else, is written empty: the panel stays without data, so the
    // validation does not file it. The box shows its value again at once,
    // without a change.
    std::vector<std::pair<ui::TextBox*, QString>> propri;
    for (const InfoControl& b : infoControl) {
        auto* t = dynamic_cast<ui::TextBox*>(b.controllo);
        if (t && !b.valoreProprio.isEmpty() && t->text() == b.valoreProprio && !riquadroConDati(b.coordY))
            propri.emplace_back(t, t->text());
    }
    const auto metti = [&propri](bool vuoti) {
        for (const auto& [t, testo] : propri) {
            std::function<void()> cambio = std::move(t->onChange);
            t->onChange = nullptr;
            t->setText(vuoti ? QString() : testo);
            t->onChange = std::move(cambio);
        }
    };
    metti(true);
    bool scritta = false;
    try {
        scritta = InterfaceAdapters::SalvaGUI(infoControl, identita_.campoChiave, idModulo, QString());
    } catch (...) {
        metti(false);
        throw;
    }
    metti(false);
    return scritta;
}

void FormModulo::SegnalaErrore(const QString& procedura, const std::exception& e) {
    if (const auto* errore = dynamic_cast<const vb::Errore*>(&e))
        segnalaErrore(procedura, *errore);
    else
        segnalaErrore(procedura, e);
}

namespace {

// A save of the window running: its flag set and the hourglass shown until
// it ends, however it ends.
class InSalvataggio {
public:
    explicit InSalvataggio(bool& flag) : flag_(flag) {
        flag_ = true;
        ui::setScreenMousePointer(ui::vbHourglass);
    }
    ~InSalvataggio() {
        flag_ = false;
        ui::setScreenMousePointer(ui::vbDefault);
    }
    InSalvataggio(const InSalvataggio&) = delete;
    InSalvataggio& operator=(const InSalvataggio&) = delete;

private:
    bool& flag_;
};

}  // namespace

bool FormModulo::SalvaModulo() {
    if (salvataggioInCorso_) return false;
    InSalvataggio inCorso(salvataggioInCorso_);
    // The last save's outcome first (before the checks, which read the
    // database): saving again over a save that took place would add its new
    // rows twice.
    std::optional<bool> esito;
    if (inSospeso_) {
        esito = dao::settleNow(inSospeso_->biglietto);
        if (!esito) {
            ui::msgBox(QStringLiteral("Non è ancora noto se il salvataggio interrotto sia stato eseguito: riprovare quando il "
                                      "collegamento con la base dati sarà tornato."),
                       ui::vbExclamation, QStringLiteral("Base dati in rete"));
            return false;
        }
    }
    try {
        pulisciAlSalvataggio();
        const bool righePrima = identita_.righePrimaDeiControlli;
        if (righePrima && !confermaRigheAperte()) return false;
        if (!controllaIndirizzi() || !ControlliSalvataggio()) return false;
        if (!righePrima && !confermaRigheAperte()) return false;
    } catch (const vb::Errore& e) {
        // The checks read the database: the link down, nothing was written.
        if (!dao::linkLost(e)) throw;
        ui::setScreenMousePointer(ui::vbDefault);
        avvisoNonSalvato(e);
        return false;
    }
    if (inSospeso_ && esito) {
        const bool uguale = istantanea() == inSospeso_->istantanea;
        esitoSalvataggio(*esito);
        // What is in the window is stored already.
        if (*esito && uguale) return true;
    }
    if (!scriviModulo()) return false;
    // Stored: whatever fails after this, the window shows what was stored
    // (a second Applica must not add its new rows again).
    std::exception_ptr dopo;
    std::optional<vb::Errore> diRete;
    try {
        ScrittureCollegateConfermate();
        ValidaDopoSalvataggio();
    } catch (const vb::Errore& e) {
        if (dati::erroreDiRete(e)) diRete = e;
        else dopo = std::current_exception();
    } catch (...) {
        dopo = std::current_exception();
    }
    for (PannelloGriglia& p : griglie) p.modalita = 0;
    datiModificati = false;
    try {
        RicaricaModulo();
    } catch (const vb::Errore& e) {
        if (!dati::erroreDiRete(e)) throw;
        if (!diRete) diRete = e;
        AbilitaApplicaAnnulla();
    }
    if (diRete) {
        // Saved: the window says so, and why it could not read the data back.
        ui::setScreenMousePointer(ui::vbDefault);
        ui::msgBox(QStringLiteral("I dati sono stati salvati, ma la finestra non ha potuto rileggerli dalla base dati.\r") +
                       diRete->description(),
                   ui::vbExclamation, QStringLiteral("Base dati in rete"));
    }
    if (dopo) std::rethrow_exception(dopo);
    return true;
}

QStringList FormModulo::istantanea() const {
    QStringList v;
    for (const InfoControl& b : infoControl)
        if (b.controllo) v << valoreControllo(*b.controllo);
    for (const PannelloGriglia& p : griglie) {
        v << QString::number(p.modalita) << QString::number(p.griglia ? p.griglia->rows() : 0);
        v << valoriDettaglio(p);
    }
    v << QString::number(cancellazioniInSospeso.size());
    return v;
}

void FormModulo::attendiEsito(quint64 biglietto) {
    if (biglietto == 0) return;
    SalvataggioInSospeso s;
    s.biglietto = biglietto;
    s.istantanea = istantanea();
    for (const PannelloGriglia& p : griglie) s.righeScritte.push_back(identita_.righeNellaTransazione && p.modalita == 1);
    inSospeso_ = s;
    QPointer<FormModulo> finestra(this);
    dao::whenSettled(biglietto, [finestra, biglietto](bool eseguito) {
        if (finestra && finestra->inSospeso_ && finestra->inSospeso_->biglietto == biglietto) finestra->esitoSalvataggio(eseguito);
    });
}

void FormModulo::esitoSalvataggio(bool eseguito) {
    if (!inSospeso_) return;
    const SalvataggioInSospeso s = *inSospeso_;
    inSospeso_.reset();
    // Not done: the window stays as it is, still to be saved.
    if (!eseguito || !loaded()) return;
    // Done: its queued deletions were made, and the rows it wrote are in their tables.
    AzzeraCancellazioniInSospeso();
    try {
        if (istantanea() == s.istantanea) {
            for (PannelloGriglia& p : griglie) p.modalita = 0;
            datiModificati = false;
            RicaricaModulo();
            return;
        }
        // Changed since: what was typed stays, to be saved; a grid whose new
        // row the save wrote shows its stored rows (that row is not added again).
        for (size_t i = 0; i < griglie.size() && i < s.righeScritte.size(); ++i) {
            if (!s.righeScritte[i]) continue;
            griglie[i].modalita = 0;
            caricaGriglia(griglie[i], false);
        }
    } catch (const vb::Errore& e) {
        if (!dati::erroreDiRete(e)) throw;
        AbilitaApplicaAnnulla();
        dati::avvisoDiRete(e);
    }
}

bool FormModulo::SalvaSoloRiga() {
    if (salvataggioInCorso_) return false;
    InSalvataggio inCorso(salvataggioInCorso_);
    if (!scriviModulo()) return false;
    datiModificati = false;
    ScrittureCollegateConfermate();
    return true;
}

// Rows still open in the grid panels are confirmed (or only checked, when the
// transaction writes them); a row its check refuses stops the save.
QStringList FormModulo::valoriDettaglio(const PannelloGriglia& p) const {
    QStringList valori;
    for (const InfoControl& b : p.infoControl)
        if (b.controllo && b.controllo != p.chiavePadre) valori << valoreControllo(*b.controllo);
    for (const auto& c : p.colonneDettaglio)
        if (c.controllo) valori << valoreControllo(*c.controllo);
    return valori;
}

bool FormModulo::soloPreimpostata(const PannelloGriglia& p) const {
    return p.modalita == 1 && valoriDettaglio(p) == p.valoriAggiunta;
}

bool FormModulo::rigaDaConfermare(const PannelloGriglia& p) const {
    return p.pulsanti.Salva && p.pulsanti.Salva->enabled() && !soloPreimpostata(p);
}

bool FormModulo::confermaRigheAperte(size_t primiSempre) {
    bool confermate = true;
    for (size_t i = 0; i < griglie.size(); ++i) {
        if (!confermate && i >= primiSempre) return false;
        PannelloGriglia& p = griglie[i];
        if (!rigaDaConfermare(p)) continue;
        if (identita_.righeNellaTransazione) {
            if (p.controlloRiga && !p.controlloRiga()) confermate = false;
            continue;
        }
        SalvaRiga(static_cast<int>(i));
        if (rigaRifiutata_) confermate = false;
    }
    return confermate;
}

void FormModulo::ValidaDopoSalvataggio() {
    const Globali& g = globali();
    if (ChkValidazione->value() == ui::vbChecked && puntiDiIngressoModuli().validazioneImmediataModulo)
        puntiDiIngressoModuli().validazioneImmediataModulo(g.dbZelvo, g.idPraticaCorrente, idModulo,
                                                           identita_.codiceModulo, riquadriModulo());
}

void FormModulo::cmd_Salva_Click() {
    annunciaLettureSalvataggio();
    if (!praticaAncoraPresente()) return;
    comando("cmd_Salva_Click", [this] { SalvaModulo(); });
}

void FormModulo::cmd_Annulla_Click() {
    if (!praticaAncoraPresente()) return;
    comando("cmd_Annulla_Click", [this] { AnnullaModifiche(); });
}

namespace {

QString sqlPraticaEsiste() { return QStringLiteral("SELECT IDPratica FROM PRATICHE WHERE IDPratica = ?"); }

}  // namespace

void FormModulo::annunciaLettureSalvataggio() {
    const Globali& g = globali();
    if (praticaPersa_ || !g.dbZelvo || !g.dbZelvo->onServer()) return;
    std::vector<std::pair<QString, dao::Params>> letture, daScrivere;
    if (idPraticaModulo_ >= 1) letture.emplace_back(sqlPraticaEsiste(), dao::Params{vb::Variant(idPraticaModulo_)});
    // A save that runs its checks; the form's row, read ahead of the
    // transaction, only when nothing is written before it (a grid's open
    // row, the deletions that go first).
    if (!salvataggioInCorso_ && !inSospeso_) {
        lettureControlloIndirizzi(letture);
        LettureControlliSalvataggio(letture);
        bool primaDellaRiga = identita_.cancellazioni == OrdineCancellazioni::primaDellaRiga && !cancellazioniInSospeso.empty();
        for (const PannelloGriglia& p : griglie)
            if (rigaDaConfermare(p)) primaDellaRiga = true;
        std::vector<std::pair<QString, dao::Params>> riga;
        if (!infoControl.empty())
            InterfaceAdapters::LettureSalvaGUI(infoControl, identita_.campoChiave, idModulo, QString(), letture, riga);
        if (!primaDellaRiga) daScrivere = std::move(riga);
    }
    try {
        g.dbZelvo->readTogether(letture, daScrivere);
    } catch (const vb::Errore&) {
        // Each read is left to its own open, which says what went wrong.
    }
}

bool FormModulo::praticaEsiste() const {
    const Globali& g = globali();
    if (idPraticaModulo_ < 1 || !g.dbZelvo) return true;
    try {
        auto rs = g.dbZelvo->openRecordset(sqlPraticaEsiste(), dao::Params{vb::Variant(idPraticaModulo_)}, dao::dbOpenSnapshot);
        return !rs->eof();
    } catch (const vb::Errore&) {
        // A database that cannot answer now: the window's own commands will say so.
        return true;
    }
}

bool FormModulo::praticaAncoraPresente() {
    if (!praticaPersa_ && praticaEsiste()) return true;
    const bool avvisa = !praticaPersa_;
    praticaPersa_ = true;
    if (avvisa) ui::msgBox(QStringLiteral("Pratica non trovata!"), ui::vbCritical);
    if (loaded()) unload();
    return false;
}

void FormModulo::AnnullaModifiche() {
    ui::setScreenMousePointer(ui::vbHourglass);
    for (size_t i = 0; i < griglie.size(); ++i)
        if (griglie[i].pulsanti.Annulla && griglie[i].pulsanti.Annulla->enabled()) AnnullaRiga(static_cast<int>(i));
    RicaricaModulo();
    ui::setScreenMousePointer(ui::vbDefault);
    if (!identita_.annullaMantieneCancellazioni) AzzeraCancellazioniInSospeso();
    datiModificati = false;
    AbilitaApplicaAnnulla();
}

void FormModulo::cmd_Chiudi_Click() {
    comando("cmd_Chiudi_Click", [this] {
        if (preparaChiusura()) unload();
    });
}

void FormModulo::leggiRiserva() {
    if (std::exchange(riservaLetta_, true)) return;
    // Whether the filing can still be written here: one that another
    // workstation holds (it took it from this one) gets nothing written and
    // nothing asked, as nothing can be saved.
    riserva_ = praticaPersa_ || globali().praticaNonModificabile ? dati::Riserva::scrivibile
                                                                 : dati::statoRiserva(globali().idPraticaCorrente);
}

bool FormModulo::preparaChiusura() {
    if (!praticaAncoraPresente()) return false;
    if (!ControlloChiusura()) return false;
    riservaLetta_ = false;
    leggiRiserva();
    if (!identita_.senzaStatiRiquadri && riserva_ == dati::Riserva::scrivibile)
        comando("SalvaStatiRiquadri", [this] {
            GestioneRiquadri::SalvaStatiRiquadri(globali().idPraticaCorrente, idModulo, identita_.codiceModulo,
                                                 riquadriModulo());
        });
    return true;
}

void FormModulo::Form_QueryUnload(bool& cancel, int) {
    if (!praticaPersa_ && !praticaEsiste()) praticaPersa_ = true;
    if (praticaPersa_ || globali().praticaNonModificabile) {
        riservaLetta_ = false;
        return;
    }
    leggiRiserva();
    riservaLetta_ = false;
    if (riserva_ == dati::Riserva::altrove) return;
    if (!ModificheDaSalvare()) {
        bool ammessa = true;
        comando("ConfermaChiusura", [this, &ammessa] { ammessa = ConfermaChiusura(); });
        if (!ammessa) cancel = true;
        return;
    }
    // A server that does not answer cannot save now either: staying is the default.
    const int risposta = ui::msgBox(identita_.domandaChiusura, ui::vbYesNoCancel | ui::vbQuestion |
                                                                   (riserva_ == dati::Riserva::senzaRisposta ? ui::vbDefaultButton3 : 0));
    if (risposta == ui::vbCancel) {
        cancel = true;
    } else if (risposta == ui::vbYes) {
        bool salvato = false;
        comando("SalvaModulo", [this, &salvato] { salvato = SalvaPerChiusura(); });
        if (!salvato) cancel = true;
    }
}

void FormModulo::Form_Unload(bool&) {
    Globali& g = globali();
    if (praticaPersa_) {
        // Nothing of a filing that is gone is written back.
        g.idModuloCorrente = 0;
        AzzeraCancellazioniInSospeso();
        ripristinaMenuPrincipale();
        return;
    }
    comando("Form_Unload", [this] { AllaChiusura(); });
    g.idModuloCorrente = 0;
    AzzeraCancellazioniInSospeso();
    ripristinaMenuPrincipale();
    if (puntiDiIngressoModuli().aggiornaGruppoModelliPratiche) puntiDiIngressoModuli().aggiornaGruppoModelliPratiche();
}

namespace {

// A control that holds a value, as the panel flags see it.
bool haValore(ui::Control& c) {
    const QString tipo = vb::uCase(c.typeName());
    if (tipo == QLatin1String("TEXTBOX")) return !dynamic_cast<ui::TextBox&>(c).text().isEmpty();
    if (tipo == QLatin1String("DBCOMBO")) return !dynamic_cast<ui::DBCombo&>(c).boundText().isEmpty();
    if (tipo == QLatin1String("COMBOBOX")) {
        auto& cb = dynamic_cast<ui::ComboBox&>(c);
        return cb.style() == ui::vbComboDropDownList ? cb.listIndex() != -1 : !cb.text().isEmpty();
    }
    if (tipo == QLatin1String("DTPICKER")) return !dynamic_cast<ui::DTPicker&>(c).value().isNull();
    if (tipo == QLatin1String("CHECKBOX")) return dynamic_cast<ui::CheckBox&>(c).value() != 0;
    if (tipo == QLatin1String("OPTIONBUTTON")) return dynamic_cast<ui::OptionButton&>(c).value();
    return false;
}

}  // namespace

// Whether the panel's bound controls hold any of the user's data (a value
// the window put in by itself is not).
bool FormModulo::riquadroConDati(int riquadro) const {
    for (const InfoControl& b : infoControl) {
        if (b.coordY != riquadro || !b.controllo || !haValore(*b.controllo)) continue;
        auto* t = dynamic_cast<ui::TextBox*>(b.controllo);
        if (!b.valoreProprio.isEmpty() && t && t->text() == b.valoreProprio) continue;
        return true;
    }
    return false;
}

void FormModulo::valoreProprio(ui::TextBox* casella, const QString& valore) {
    if (casella) valoriPropri_.append({casella, valore});
}

void FormModulo::cmdCancellaRiquadro_Click(int Index) {
    if (identita_.senzaStatiRiquadri) return;
    comando("cmdCancellaRiquadro_Click", [this, Index] {
        funzioniGUI::GestisciRiquadroGUI(*this, identita_.codiceModulo, Index, identita_.tipoModulo,
                                         QStringLiteral("S"));
        // Whatever the answer, a panel to be filled counts as holding no
        // field data until the next reading recomputes its flag.
        const int i = GestioneRiquadri::TrovaRiquadro(riquadriModulo(), Index);
        if (i >= 0 && (riquadriModulo()[static_cast<size_t>(i)].daCompilare || identita_.svuotaAzzeraSempre))
            riquadriModulo()[static_cast<size_t>(i)].datiCampi = false;
        ImpostaModificato();
    });
}

void FormModulo::lblNote_Click(int Index) {
    if (identita_.senzaStatiRiquadri) return;
    comando("lblNote_Click", [this, Index] {
        ui::TextBox* destinazione = destinazioniNote_.value(Index);
        const auto& apri = puntiDiIngressoModuli().apriArchivioNote;
        if (!destinazione || !apri) return;
        long id = 0;
        apri(id, identita_.origineNote);
        if (id <= 0) return;
        auto rs = globali().dbZelvo->openRecordset(QStringLiteral("SELECT * FROM ARCHIVIO_NOTE WHERE ID = ?"),
                                                   dao::Params{vb::Variant(id)}, dao::dbOpenSnapshot);
        if (rs->eof()) {
            if (identita_.notaMancanteModifica) ImpostaModificato();
            return;
        }
        destinazione->setText(destinazione->text() + QLatin1Char(' ') + rs->value(QStringLiteral("descrizione")).toText());
        ImpostaModificato();
    });
}

QString FormModulo::FileHelp() const {
    QString ancora;
    for (const AncoraAiuto& a : ancore) {
        if (!a.schede || a.schede->tab() != a.scheda || !a.schede->isVisibleTo(this)) continue;
        ancora = a.ancora;
    }
    return identita_.paginaAiuto + ancora;
}

void FormModulo::MostraAiuto() {
    if (puntiDiIngressoModuli().mostraAiuto) puntiDiIngressoModuli().mostraAiuto(FileHelp());
}

// ---- Grid panels --------------------------------------------------------------

void FormModulo::inModifica(PannelloGriglia& p, bool bloccaGriglia) {
    if (p.pulsanti.Salva) p.pulsanti.Salva->setEnabled(true);
    if (p.pulsanti.Annulla) p.pulsanti.Annulla->setEnabled(true);
    if (p.pulsanti.Aggiungi) p.pulsanti.Aggiungi->setEnabled(false);
    if (p.pulsanti.Cancella) p.pulsanti.Cancella->setEnabled(false);
    if (p.apriDettaglio) p.apriDettaglio->setEnabled(false);
    if (bloccaGriglia) p.griglia->setEnabled(false);
    ImpostaModificato();
}

void FormModulo::ModificaRiga(int i) {
    if (caricamentoInCorso || i < 0 || i >= static_cast<int>(griglie.size())) return;
    inModifica(griglie[static_cast<size_t>(i)]);
}

void FormModulo::chiudiDettaglio(PannelloGriglia& p) {
    if (!p.dettaglioSovrapposto) return;
    if (p.dettaglio) p.dettaglio->setVisible(false);
    if (p.dopoChiusuraDettaglio) p.dopoChiusuraDettaglio();
}

void FormModulo::AggiungiRiga(int i) {
    comando("AggiungiOccorrenza", [this, i] {
        PannelloGriglia& p = griglie.at(static_cast<size_t>(i));
        const long modo = funzioniGUI::AggiungiOccorrenza(*this, *p.griglia, p.colonneDettaglio, *p.dettaglio, p.pulsanti,
                                                          cmd_Annulla, caricamentoInCorso, p.massimoRighe,
                                                          p.iconaLimite, p.contaEliminate);
        if (modo != 1) return;
        // The detail's controls came on together: an address in it follows its state.
        regolaItaliaDettaglio(p);
        // The row is entered through the detail: its buttons come with the first change.
        p.modalita = 1;
        if (p.apriDettaglio) p.apriDettaglio->setEnabled(false);
        if (p.dettaglioSovrapposto) {
            p.dettaglio->setVisible(true);
            p.dettaglio->raise();
            // Shown only now, the detail takes the cursor in its first field
            // (the button pressed is hidden under it).
            ui::Control* primo = p.colonneDettaglio.isEmpty() ? nullptr : p.colonneDettaglio.first().controllo;
            if (primo && primo->visible() && primo->enabled()) funzioniGUI::daiFuoco(*primo);
        }
        if (p.presetAggiungi) p.presetAggiungi();
        p.valoriAggiunta = valoriDettaglio(p);
    });
}

void FormModulo::ApriDettaglio(int i) {
    comando("ApriDettaglio", [this, i] {
        PannelloGriglia& p = griglie.at(static_cast<size_t>(i));
        ui::FlexGrid& g = *p.griglia;
        if (g.row() < 1 || g.row() >= g.rows() || commonFlexGrid::FG_RigaEliminata(g, g.row())) return;
        SelezionaRiga(i);
        p.modalita = 2;
        p.dettaglio->setVisible(true);
        p.dettaglio->raise();
    });
}

void FormModulo::SalvaRiga(int i) {
    // Refused until the row is written (or found empty): a check, a write the
    // binding refuses and an error alike leave the row open.
    rigaRifiutata_ = true;
    comando("SalvaOccorrenza", [this, i] {
        PannelloGriglia& p = griglie.at(static_cast<size_t>(i));
        if (p.controlloRiga && !p.controlloRiga()) return;
        p.chiavePadre->setText(QString::number(idModulo));
        // The row's key and its write in one transaction: an error leaves no
        // part of the row behind.
        bool salvato = false;
        const bool confermato = ScritturaUnica::esegui(QStringLiteral("SalvaOccorrenza"), [&](ScritturaUnica::Scrittura&) {
            salvato = funzioniGUI::SalvaOccorrenza(*this, *p.griglia, *p.dettaglio, p.infoControl, p.campoChiave, 1,
                                                   p.pulsanti.Aggiungi, p.pulsanti.Cancella, p.modalita);
        });
        if (!confermato) return;
        if (!salvato) {
            // A detail with nothing in it writes nothing and refuses nothing.
            rigaRifiutata_ = commonContenitori::FrameValorizzato(*this, *p.dettaglio, true);
            return;
        }
        rigaRifiutata_ = false;
        if (p.pulsanti.Salva) p.pulsanti.Salva->setEnabled(false);
        if (p.pulsanti.Annulla) p.pulsanti.Annulla->setEnabled(false);
        // Read the grid again: the stored row shows and counts at once, the
        // rows marked deleted keep their marks.
        caricaGriglia(p, true);
        if (p.validaDopoOk || (p.validaDopoOkSeImmediata && ChkValidazione->value() == ui::vbChecked))
            funzioniGUI::ValidaRiquadroGriglia(globali().idPraticaCorrente, idModulo, identita_.codiceModulo, p.riquadro,
                                               riquadriModulo(), *this, *p.griglia, schedePrincipali);
        chiudiDettaglio(p);
        if (p.dopoOk) p.dopoOk();
    });
}

void FormModulo::AnnullaRiga(int i) {
    comando("AnnullaOccorrenza", [this, i] {
        PannelloGriglia& p = griglie.at(static_cast<size_t>(i));
        funzioniGUI::AnnullaOccorrenza(*this, *p.griglia, p.colonneDettaglio, *p.dettaglio, p.pulsanti,
                                       caricamentoInCorso);
        p.modalita = 0;
        chiudiDettaglio(p);
    });
}

void FormModulo::CancellaRiga(int i) {
    comando("CancellaOccorrenza", [this, i] {
        PannelloGriglia& p = griglie.at(static_cast<size_t>(i));
        const int riga = p.griglia->row();
        const QString testoChiave = riga >= 1 && riga < p.griglia->rows() ? p.griglia->textMatrix(riga, 1) : QString();
        bool numero = false;
        const long chiave = testoChiave.trimmed().toLong(&numero);
        // The framework helper asks and marks the row; the deletion itself is
        // queued here, typed, and run with its values bound.
        if (!funzioniGUI::CancellaOccorrenza(QString(), globali().idPraticaCorrente, idModulo, identita_.codiceModulo,
                                             p.riquadro, riquadriModulo(), *this, schedePrincipali, *p.griglia,
                                             p.pulsanti, p.validaDopoOk, p.dettaglio, nullptr, caricamentoInCorso,
                                             identita_.titoloCancellazioneRiga))
            return;
        p.modalita = 0;
        if (numero) {
            const CancellazioneInSospeso c{p.tabella, p.campoChiave, chiave, p.campoPadre, idModulo};
            if (identita_.senzaStatiRiquadri) {
                cancellazioniInSospeso = {c};
                EseguiCancellazioniInSospeso();
            } else {
                cancellazioniInSospeso.append(c);
            }
        }
        if (p.apriDettaglio) p.apriDettaglio->setEnabled(false);
        ImpostaModificato();
    });
}

void FormModulo::SelezionaRiga(int i) {
    comando("SelezionaOccorrenza", [this, i] {
        PannelloGriglia& p = griglie.at(static_cast<size_t>(i));
        ui::FlexGrid& g = *p.griglia;
        if (g.rows() < 2 || g.row() < 1) return;
        if (commonFlexGrid::FG_RigaEliminata(g, g.row())) {
            // A row marked deleted can be neither deleted again nor opened.
            if (p.pulsanti.Cancella) p.pulsanti.Cancella->setEnabled(false);
            if (p.apriDettaglio) p.apriDettaglio->setEnabled(false);
            return;
        }
        {
            CaricamentoModulo quieto(caricamentoInCorso);
            commonContenitori::AbilitaDisabilitaControlliFigli(*this, *p.dettaglio, true);
            funzioniGUI::SvuotaControlliFigliGUI(*this, *p.dettaglio);
            commonFlexGrid::FG_LeggiRiga(g, g.row(), p.colonneDettaglio);
        }
        regolaItaliaDettaglio(p);
        p.modalita = 2;
        if (p.pulsanti.Cancella) p.pulsanti.Cancella->setEnabled(true);
        if (p.pulsanti.Salva) p.pulsanti.Salva->setEnabled(false);
        if (p.pulsanti.Annulla) p.pulsanti.Annulla->setEnabled(p.annullaAllaScelta);
        if (p.apriDettaglio) p.apriDettaglio->setEnabled(true);
        if (ChkValidazione->value() == ui::vbChecked) {
            funzioniGUI::EvidenziaCampiOccorrenza(g, globali().idPraticaCorrente, idModulo, p.riquadro, p.infoControl);
            CopiaSegni();
        }
        const int riga = g.row();
        commonFlexGrid::FG_EvidenziaRiga(g, riga);
    });
}

// ---- Code fields ----------------------------------------------------------------

void FormModulo::collegaCampoCodice(CampoCodice& campo) {
    CampoCodice* c = &campo;
    impaginazione::unaFermata(*c->codice, *c->combo);
    if (c->filtro) {
        auto filtro = c->filtro;
        primaGestore(c->codice->onKeyPress, [filtro](int& tasto) { filtro(tasto); });
    }
    primaGestore(c->combo->onClick, [c] { c->codice->setText(commonCombo::GetCodiceCombo(*c->combo)); });
    if (c->modifica != CampoCodice::Modifica::casella)
        dopoGestore(c->combo->onClick, [this] {
            if (!caricamentoInCorso) ImpostaModificato();
        });
    primaGestore(c->codice->onChange, [this, c] { codiceCambiato(*c); });
    primaGestore(c->codice->onLostFocus, [this, c] { codiceLasciato(*c); });
    dopoGestore(c->codice->onChange, [this, c] {
        if (caricamentoInCorso) return;
        if (c->griglia >= 0 && c->griglia < static_cast<int>(griglie.size())) {
            PannelloGriglia& p = griglie[static_cast<size_t>(c->griglia)];
            inModifica(p, !p.grigliaAttiva.contains(c->codice));
        }
        if (c->modifica != CampoCodice::Modifica::soloScelta) {
            ImpostaModificato();
        } else {
            cmd_Salva->setEnabled(true);
            cmd_Annulla->setEnabled(true);
        }
    });
}

void FormModulo::codiceCambiato(CampoCodice& c) {
    const QString testo = c.codice->text();
    const int l = static_cast<int>(testo.length());
    const bool senzaVuota = !c.rigaVuotaRicerca.value_or(c.rigaVuota);
    auto cerca = [&](bool mostra) {
        if (!c.query.isEmpty())
            commonCombo::CaricaCombo(*c.combo, c.query, QStringLiteral("DESCRIZIONE"), QStringLiteral("CODICE"), testo,
                                     mostra, senzaVuota);
        else
            commonCombo::CaricaComboLookup(*c.combo, c.tabella, QStringLiteral("CODICE"), QStringLiteral("DESCRIZIONE"),
                                           testo, mostra, QString(), senzaVuota);
    };
    if (l == 0) {
        c.combo->setListIndex(-1);
    } else if (c.quietoA > 0 && l >= c.quietoDa && l <= c.quietoA) {
        cerca(false);
    } else if (l >= c.strettoDa && (c.strettoA == 0 || l <= c.strettoA)) {
        cerca(true);
        if (c.combo->listIndex() == -1 && c.svuotaSeAssente) c.codice->setText(QString());
    }
}

void FormModulo::codiceLasciato(CampoCodice& c) {
    if (c.messaggio.isEmpty()) return;
    if (c.cerca && activeControl() == c.cerca && QGuiApplication::mouseButtons() != Qt::NoButton) return;
    const int l = static_cast<int>(c.codice->text().length());
    const bool scelto = c.combo->listIndex() != -1;
    const bool quieto = c.quietoA > 0 && l >= c.quietoDa && l <= c.quietoA;
    const bool sbagliato = (l == 0 && scelto && c.segnalaVuotoScelto) ||
                           (l >= 1 && l < c.strettoDa && !quieto && c.segnalaCorto) ||
                           (l >= 1 && (quieto || l >= c.strettoDa) && !scelto);
    if (!sbagliato) return;
    ui::msgBox(c.messaggio, c.icona, c.titolo);
    c.codice->setText(QString());
    if (c.fuocoSempre)
        funzioniGUI::daiFuoco(*c.codice);
    else
        riportaFuoco(*c.codice);
}

void FormModulo::riportaFuoco(ui::Control& c) {
    // The focus comes back unless it went to a field that is still empty.
    ui::Control* verso = activeControl();
    bool vuoto = false;
    if (auto* t = dynamic_cast<ui::TextBox*>(verso)) vuoto = t->text().isEmpty();
    else if (auto* cb = dynamic_cast<ui::ComboBox*>(verso)) vuoto = cb->text().isEmpty();
    if (!verso || verso == &c || vuoto) return;
    funzioniGUI::daiFuoco(c);
}
