#include "desktop/forms/intp/FinestraIntP.h"

#include "core/common/Globali.h"
#include "desktop/forms/intp/ImpaginazioneIntP.h"
#include "desktop/framework/ListaRiquadri.h"
#include "desktop/framework/GestoriEventi.h"
#include "desktop/framework/frm_70_SelezionaOccorenza.h"

#include <cmath>

FinestraIntP::FinestraIntP(const QString& nome, const Identita& identita) : FormModulo(nome, identita) {}

FinestraIntP::~FinestraIntP() = default;

// ---- Layout -------------------------------------------------------------------------

ui::TextBox* FinestraIntP::testo(int i, QWidget* g, bool multiriga) { return txt.add(i, new ui::TextBox(g, multiriga)); }

ui::TextBox* FinestraIntP::data(int i, QWidget* g) { return Dtp.add(i, intp::casellaCodice(g, 10)); }

ui::Label* FinestraIntP::etichetta(int i, QWidget* g, const QString& t) { return lbl.add(i, new ui::Label(g, t)); }

ui::OptionButton* FinestraIntP::opzione(int i, QWidget* g, const QString& t) {
    return Opt.add(i, new ui::OptionButton(g, t));
}

ui::CommandButton* FinestraIntP::pulsante(QWidget* g, const QString& t, const char* nome) {
    return nominata(new ui::CommandButton(g, t), nome);
}

QWidget* FinestraIntP::stato(int i, QWidget* g) {
    txtStato.add(i, intp::casellaCodice(g, 3));
    cmbStato.add(i, intp::comboCodice(g));
    return intp::fila(g, {&txtStato(i), &cmbStato(i)});
}

QWidget* FinestraIntP::provincia(int i, QWidget* g) {
    txtPrv.add(i, intp::casellaCodice(g, 2));
    CmbPrv.add(i, intp::comboCodice(g));
    return intp::fila(g, {&txtPrv(i), &CmbPrv(i)});
}

ui::ComboBox* FinestraIntP::sesso(ui::ComboBox* c, bool vuoto) {
    if (vuoto) c->addItem(QString());
    c->addItem(QStringLiteral("M"));
    c->addItem(QStringLiteral("F"));
    c->setFixedWidth(60);
    return c;
}

ui::FlexGrid* FinestraIntP::griglia(int i, QWidget* g) {
    auto* gr = Grid.add(i, new ui::FlexGrid(g));
    gr->setMinimumHeight(110);
    return gr;
}

namespace {

QWidget* coppiaPulsanti(QWidget* g, const char* sezione, const char* primo, const char* secondo,
                        ui::CommandButton*& a, ui::CommandButton*& b, const QString& capA, const QString& capB) {
    const QString s = QStringLiteral("cmd_") + QString::fromLatin1(sezione) + QLatin1Char('_');
    a = new ui::CommandButton(g, capA);
    a->setName(s + QString::fromLatin1(primo));
    b = new ui::CommandButton(g, capB);
    b->setName(s + QString::fromLatin1(secondo));
    return intp::fila(g, {a, b});
}

}  // namespace

QWidget* FinestraIntP::pulsantiRiga(QWidget* g, const char* sezione, ui::CommandButton*& aggiungi,
                                    ui::CommandButton*& cancella, const QString& capAggiungi,
                                    const QString& capCancella) {
    return coppiaPulsanti(g, sezione, "Aggiungi", "Cancella", aggiungi, cancella, capAggiungi, capCancella);
}

QWidget* FinestraIntP::pulsantiDettaglio(QWidget* g, const char* sezione, ui::CommandButton*& salva,
                                         ui::CommandButton*& annulla, const QString& capSalva,
                                         const QString& capAnnulla) {
    return coppiaPulsanti(g, sezione, "Salva", "Annulla", salva, annulla, capSalva, capAnnulla);
}

// ---- Tables ---------------------------------------------------------------------------

InfoControl FinestraIntP::legame(ui::Control* c, const QString& tabella, int riquadro, const QString& campo,
                                 bool obbligatorio, bool migliaia, bool imf) {
    InfoControl r;
    r.controllo = c;
    r.nomeTabellaRiferimento = tabella;
    r.coordY = riquadro;
    r.nomeCampoRiferimento = campo;
    r.Obbligatorio = obbligatorio;
    r.formattazioneMigliaia = migliaia;
    r.campoIMF = imf;
    return r;
}

int FinestraIntP::pannelloSezione(int g, int riquadro, int fra, const char* tabella, const char* chiave,
                                  const char* titoloChiave, std::initializer_list<Colonna> colonne,
                                  std::initializer_list<Legame> legami, ui::CommandButton* aggiungi,
                                  ui::CommandButton* cancella, ui::CommandButton* salva, ui::CommandButton* annulla,
                                  int limite) {
    PannelloGriglia p;
    p.riquadro = riquadro;
    p.griglia = &Grid(g);
    p.pulsanti = {aggiungi, cancella, salva, annulla};
    p.dettaglio = &Fra(fra);
    p.tabella = QString::fromLatin1(tabella);
    p.campoPadre = QStringLiteral("IDModulo_INTP");
    p.campoChiave = QString::fromLatin1(chiave);
    p.intestazioni << QString::fromUtf8(titoloChiave);
    p.colonneNascoste = {0};
    QStringList campi;
    int dato = 1;
    for (const Colonna& c : colonne) {
        campi << QString::fromLatin1(c.campo);
        p.intestazioni << QString::fromUtf8(c.titolo);
        p.colonneDettaglio.append({dato++, c.controllo});
    }
    p.colonne = campi.join(QStringLiteral(", "));
    for (const Legame& l : legami)
        p.infoControl.push_back(
            legame(l.controllo, p.tabella, riquadro, QString::fromLatin1(l.campo), l.sempre, l.migliaia));
    p.chiavePadre = chiaveRiga;
    p.infoControl.push_back(legame(chiaveRiga, p.tabella, riquadro, QStringLiteral("IDModulo_INTP"), true));
    p.massimoRighe = limite;
    griglie.push_back(p);
    return static_cast<int>(griglie.size()) - 1;
}

void FinestraIntP::aggiungiCampiCodice(std::initializer_list<VoceCodice> voci) {
    for (const VoceCodice& v : voci) {
        CampoCodice c;
        c.codice = v.codice;
        c.combo = v.combo;
        c.tabella = QString::fromLatin1(v.tabella);
        c.rigaVuota = v.rigaVuota;
        c.quietoDa = v.quietoDa;
        c.quietoA = v.quietoA;
        c.strettoDa = v.strettoDa;
        c.filtro = v.filtro;
        c.messaggio = QString::fromUtf8(v.messaggio);
        c.titolo = QString::fromUtf8(v.titolo);
        c.segnalaVuotoScelto = v.segnalaVuotoScelto;
        if (c.tabella == QLatin1String("TABELLA_STA")) c.codiceInTesta = QStringLiteral("I");
        campiCodice.push_back(c);
    }
}

// ---- Registry -------------------------------------------------------------------------

dao::Database& FinestraIntP::db() { return *globali().dbZelvo; }

QString FinestraIntP::testo(dao::Recordset& rs, const char* campo) { return rs.value(QString::fromLatin1(campo)).toText(); }

long FinestraIntP::conta(dao::Recordset& rs) {
    if (rs.eof()) return 0;
    rs.moveLast();
    const long n = rs.recordCount();
    rs.moveFirst();
    return n;
}

QStringList FinestraIntP::titoli(std::initializer_list<const char*> t) {
    QStringList out;
    for (const char* s : t) out << QString::fromUtf8(s);
    return out;
}

void FinestraIntP::dividiVoce(const QString& voce, QString& cognome, QString& nome) {
    const int p = static_cast<int>(voce.indexOf(QLatin1Char('-')));
    cognome = (p < 0 ? voce : voce.left(p)).trimmed();
    nome = p < 0 ? QString() : voce.mid(p + 1).trimmed();
}

const InfoRiquadro* FinestraIntP::riquadro(int numero) {
    const int i = GestioneRiquadri::TrovaRiquadro(riquadriModulo(), numero);
    return i >= 0 ? &riquadriModulo()[static_cast<size_t>(i)] : nullptr;
}

void FinestraIntP::CaricaComboPersone(ui::ComboBox& combo, long idPersona) {
    combo.clear();
    int scelta = -1;
    auto rs = db().openRecordset(QStringLiteral("SELECT IDPersona, cognome, Nome FROM ANAGRAFICA_PERSONE_FISICHE "
                                                "ORDER BY cognome, nome"),
                                 dao::Params{}, dao::dbOpenSnapshot);
    for (; !rs->eof(); rs->moveNext()) {
        combo.addItem(testo(*rs, "cognome") + QStringLiteral(" - ") + testo(*rs, "Nome"));
        if (idPersona > 0 && rs->value(QStringLiteral("IDPersona")).toLong() == idPersona)
            scelta = combo.listCount() - 1;
    }
    if (scelta >= 0) combo.setListIndex(scelta);
}

void FinestraIntP::CaricaListaImprese(ui::ComboBox& combo, long idImpresa) {
    combo.clear();
    int scelta = -1;
    auto rs = db().openRecordset(QStringLiteral("SELECT IDImpresa, Denominazione1 FROM ANAGRAFICA_IMPRESE ORDER BY "
                                                "Denominazione1"),
                                 dao::Params{}, dao::dbOpenSnapshot);
    for (; !rs->eof(); rs->moveNext()) {
        combo.addItem(testo(*rs, "Denominazione1"));
        if (idImpresa > 0 && rs->value(QStringLiteral("IDImpresa")).toLong() == idImpresa) scelta = combo.listCount() - 1;
    }
    if (scelta >= 0) combo.setListIndex(scelta);
}

bool FinestraIntP::personaInAnagrafica(const QString& cognome, const QString& nome, const QString& codiceFiscale) {
    const bool senzaCF = codiceFiscale.isEmpty();
    const QString chi = cognome + QLatin1Char(' ') + nome;
    auto rs = db().openRecordset(
        QStringLiteral("SELECT IDPersona FROM ANAGRAFICA_PERSONE_FISICHE WHERE cognome || ' ' || nome = ? AND ") +
            (senzaCF ? QStringLiteral("(codiceFiscale IS NULL OR codiceFiscale = '')") : QStringLiteral("codiceFiscale = ?")),
        senzaCF ? dao::Params{vb::Variant(chi)} : dao::Params{vb::Variant(chi), vb::Variant(codiceFiscale)},
        dao::dbOpenSnapshot);
    return !rs->eof();
}

bool FinestraIntP::impresaInAnagrafica(const QString& denominazione1, const QString& denominazione2) {
    const bool due = !denominazione2.isEmpty();
    auto rs = db().openRecordset(QStringLiteral("SELECT IDImpresa FROM ANAGRAFICA_IMPRESE WHERE Denominazione1 = ?") +
                                     (due ? QStringLiteral(" AND Denominazione2 = ?") : QString()),
                                 due ? dao::Params{vb::Variant(denominazione1), vb::Variant(denominazione2)}
                                     : dao::Params{vb::Variant(denominazione1)},
                                 dao::dbOpenSnapshot);
    return !rs->eof();
}

namespace {

const char* const kNonTrovato =
    "Soggetto non trovato nell'anagrafica. Per inserirlo fare click su Salva in Anagrafica.";

}  // namespace

void FinestraIntP::confrontaPersona(ui::TextBox& cognome, ui::TextBox& nome, const ui::TextBox& codiceFiscale) {
    if (cognome.text().isEmpty() || nome.text().isEmpty()) return;
    const bool trovato = personaInAnagrafica(cognome.text(), nome.text(), codiceFiscale.text());
    if (!trovato && chkTipoSelezione->value() == ui::vbChecked) chkTipoSelezione->setValue(ui::vbUnchecked);
    cognome.setToolTipText(trovato ? QString() : QString::fromUtf8(kNonTrovato));
    cognome.setFontItalic(!trovato);
    nome.setFontItalic(!trovato);
}

void FinestraIntP::confrontaImpresa(ui::TextBox& denominazione1, ui::TextBox& denominazione2) {
    if (denominazione1.text().isEmpty()) return;
    const bool trovato = impresaInAnagrafica(denominazione1.text(), denominazione2.text());
    if (!trovato && chkTipoSelezione->value() == ui::vbChecked) chkTipoSelezione->setValue(ui::vbUnchecked);
    denominazione1.setToolTipText(trovato ? QString() : QString::fromUtf8(kNonTrovato));
    denominazione1.setFontItalic(!trovato);
    denominazione2.setFontItalic(!trovato);
}

void FinestraIntP::confrontaDopoLettura(ui::TextBox& cognome, ui::TextBox& nome, ui::TextBox& denominazione1,
                                        ui::TextBox& denominazione2) {
    bool trovato = false;
    ui::TextBox *primo = nullptr, *secondo = nullptr;
    if (Opt(0).value()) {
        auto rs = db().openRecordset(QStringLiteral("SELECT IDPersona FROM ANAGRAFICA_PERSONE_FISICHE WHERE "
                                                    "cognome || ' ' || nome = ?"),
                                     dao::Params{vb::Variant(cognome.text() + QLatin1Char(' ') + nome.text())},
                                     dao::dbOpenSnapshot);
        trovato = !rs->eof();
        primo = &cognome;
        secondo = &nome;
    } else if (Opt(1).value()) {
        trovato = impresaInAnagrafica(denominazione1.text(), denominazione2.text());
        primo = &denominazione1;
        secondo = &denominazione2;
    } else {
        return;
    }
    if (!trovato) {
        if (!primo->text().isEmpty()) anagraficaDaAggiornare = true;
        return;
    }
    primo->setFontItalic(false);
    secondo->setFontItalic(false);
}

void FinestraIntP::cambiaTipoSelezione(ui::CommandButton& persone, ui::CommandButton& ditta) {
    if (ignoraClickTipoSelezione) {
        ignoraClickTipoSelezione = false;
        return;
    }
    const bool selezione = chkTipoSelezione->value() == ui::vbChecked;
    if (anagraficaDaAggiornare) {
        ignoraClickTipoSelezione = true;
        ui::msgBox(QStringLiteral("Impossibile cambiare tipo di compilazione, sono state fatte delle modifiche! "
                                  "Annullare o salvarle per poter cambiare stato."),
                   ui::vbInformation);
        chkTipoSelezione->setValue(selezione ? ui::vbUnchecked : ui::vbChecked);
        return;
    }
    persone.setCaption(selezione ? QStringLiteral("Anagrafica &Persone") : QStringLiteral("Salva Anagrafica"));
    ditta.setCaption(selezione ? QStringLiteral("Anagrafica &Impresa") : QStringLiteral("Salva Anagrafica"));
    lblCondizione->setCaption(selezione ? QStringLiteral("Selezione dall'anagrafica")
                                        : QStringLiteral("Compilazione Manuale"));
    ImpostaTipoCompilazione(!selezione, selezione);
}

namespace {

// The statement positioned on the row to use: the only one, or the one the
// user picks among several; null when there is none.
dao::RecordsetPtr sceltaOccorrenza(dao::RecordsetPtr rs, const QStringList& titoliPicker, const QList<long>& nascoste,
                                   const QString& cosa, const QString& chiave) {
    if (rs->eof()) return nullptr;
    rs->moveLast();
    const long n = rs->recordCount();
    rs->moveFirst();
    if (n > 1) {
        frm70SelezionaOccorenza().OpenForm(*rs, titoliPicker, nascoste,
                                           QStringLiteral("Sono state riscontrate ") + QString::number(n) + cosa, chiave);
        if (rs->eof()) return nullptr;
    }
    return rs;
}

}  // namespace

dao::RecordsetPtr FinestraIntP::cercaPersona(const QString& colonne, const QStringList& titoliPicker,
                                             const QList<long>& nascoste, const QString& cognome, const QString& nome,
                                             long idPersona) {
    const QString sql = QStringLiteral("SELECT ") + colonne + QStringLiteral(" FROM ANAGRAFICA_PERSONE_FISICHE WHERE ");
    auto rs = idPersona > 0 ? db().openRecordset(sql + QStringLiteral("IDPersona = ?"), dao::Params{vb::Variant(idPersona)},
                                                 dao::dbOpenSnapshot)
                            : db().openRecordset(sql + QStringLiteral("cognome = ? AND nome = ?"),
                                                 dao::Params{vb::Variant(cognome), vb::Variant(nome)}, dao::dbOpenSnapshot);
    return sceltaOccorrenza(std::move(rs), titoliPicker, nascoste,
                            QStringLiteral(" occorrenze per il cognome selezionato. Selezionare quello corretto"),
                            QStringLiteral("IDPersona"));
}

dao::RecordsetPtr FinestraIntP::cercaImpresa(const QString& colonne, const QStringList& titoliPicker,
                                             const QList<long>& nascoste, const QString& denominazione, long idImpresa) {
    const QString sql = QStringLiteral("SELECT ") + colonne + QStringLiteral(" FROM ANAGRAFICA_IMPRESE WHERE ");
    auto rs = idImpresa > 0 ? db().openRecordset(sql + QStringLiteral("IDImpresa = ?"), dao::Params{vb::Variant(idImpresa)},
                                                 dao::dbOpenSnapshot)
                            : db().openRecordset(sql + QStringLiteral("Denominazione1 = ?"),
                                                 dao::Params{vb::Variant(denominazione)}, dao::dbOpenSnapshot);
    return sceltaOccorrenza(std::move(rs), titoliPicker, nascoste,
                            QStringLiteral(" occorrenze per la denominazione selezionata. Selezionare quella corretta"),
                            QStringLiteral("IDImpresa"));
}

void FinestraIntP::copia(dao::Recordset& rs, std::initializer_list<std::pair<ui::Control*, const char*>> campi) {
    for (const auto& c : campi) {
        const QString valore = testo(rs, c.second);
        if (auto* t = dynamic_cast<ui::TextBox*>(c.first))
            t->setText(valore);
        else if (auto* cb = dynamic_cast<ui::ComboBox*>(c.first))
            cb->setText(valore);
    }
}

// ---- Squaring of the contributions -------------------------------------------------------

namespace {

double arrotonda10(double x) { return std::nearbyint(x * 1e10) / 1e10; }

}  // namespace

// A fraction missing a part counts that part as 1; a row with a zero
// denominator does not square.
bool FinestraIntP::QuadraturaConferimenti() {
    auto rs = db().openRecordset(
        QStringLiteral("SELECT InRagioneDiNum, InRagioneDiDenom, TipoDiritto FROM MODULO_INTP_CONFERIMENTI WHERE "
                       "IDMODULO_INTP = ?"),
        dao::Params{vb::Variant(idModulo)}, dao::dbOpenSnapshot);
    double unita = 0, nudaProprieta = 0, usufrutto = 0;
    for (; !rs->eof(); rs->moveNext()) {
        const vb::Variant num = rs->value(QStringLiteral("InRagioneDiNum"));
        const vb::Variant den = rs->value(QStringLiteral("InRagioneDiDenom"));
        const vb::Variant tipo = rs->value(QStringLiteral("TipoDiritto"));
        const QString codice = tipo.isNull() ? QString() : tipo.toText();
        const bool nuda = codice == QLatin1String("05");
        const bool unitaria = nuda || codice == QLatin1String("01") || codice == QLatin1String("09") ||
                              codice == QLatin1String("20");
        const bool diUsufrutto = codice == QLatin1String("02") || codice == QLatin1String("14");
        if (!unitaria && !diUsufrutto) continue;
        const double n = num.isNull() ? 1.0 : num.toDouble();
        const double d = den.isNull() ? 1.0 : den.toDouble();
        if (d == 0) return false;
        const double quota = n / d;
        if (unitaria) unita += quota;
        if (nuda) nudaProprieta += quota;
        if (diUsufrutto) usufrutto += quota;
    }
    if (unita > 0 && arrotonda10(unita) != 1.0) return false;
    return arrotonda10(nudaProprieta) == arrotonda10(usufrutto);
}

bool FinestraIntP::ControlloChiusura() {
    if (QuadraturaConferimenti()) return true;
    return ui::msgBox(QStringLiteral("Impossibile chiudere il modello! La quadratura del Riq 6 non è corretta. Vuoi "
                                     "proseguire con la chiusura?"),
                      ui::vbYesNo, QStringLiteral("Controllo QUADRATURA Conferimenti")) == ui::vbYes;
}

// ---- Small helpers ------------------------------------------------------------------------

int FinestraIntP::avviso(const QString& testo, int stile, const QString& titolo) {
    const int puntatore = ui::screenMousePointer();
    ui::setScreenMousePointer(ui::vbDefault);
    const int r = ui::msgBox(testo, stile, titolo);
    ui::setScreenMousePointer(puntatore);
    return r;
}

void FinestraIntP::mostraScheda(ui::SSTab& schede, int scheda) {
    try {
        schede.setTab(scheda);
    } catch (const vb::Errore&) {
        // The tab is hidden in this mode.
    }
}

QDate FinestraIntP::dataDi(const ui::TextBox& t) {
    return QDate::fromString(t.text().trimmed(), QStringLiteral("dd/MM/yyyy"));
}

bool FinestraIntP::codiceIncoerente(const ui::TextBox& codice, const ui::ComboBox& combo) {
    return codice.text().isEmpty() == (combo.listIndex() >= 0);
}

QString FinestraIntP::descrizioneVoce(const QString& testo) {
    const int p = static_cast<int>(testo.indexOf(QLatin1Char('[')));
    return p >= 0 ? testo.left(p).trimmed() : testo.left(40);
}

bool FinestraIntP::provinciaCoerente(const ui::TextBox& codice, const ui::ComboBox& combo) {
    const int lunghezza = static_cast<int>(codice.text().length());
    const bool scelta = combo.listIndex() >= 0;
    return !((lunghezza < 2 && scelta) || (lunghezza > 1 && !scelta) || lunghezza == 1);
}

// ---- Section 6: the holder of a contribution ---------------------------------------

void FinestraIntP::OptPersona_Click(int Index) {
    const bool persona = Index == 0;
    CmdAnagrafica(2).setCaption(persona ? QStringLiteral("Anagrafica Persone") : QStringLiteral("Anagrafica Impresa"));
    CmdAnagrafica(2).setEnabled(true);
    for (int t : {5, 17}) {
        txt(t).setText(QString());
        txt(t).setEnabled(true);
    }
    txtStato(statoTitolare).setText(QString());
    txtStato(statoTitolare).setEnabled(true);
    cmbStato(statoTitolare).setEnabled(true);
    lbl(37).setCaption(persona ? QStringLiteral("Cognome ") : QStringLiteral("Denominazione "));
    for (QWidget* c : std::initializer_list<QWidget*>{&lbl(39), &txt(20), &Dtp(1), &lbl(95), &cmbSesso(0), &lbl(72)})
        c->setVisible(persona);
    if (persona) {
        for (QWidget* c : std::initializer_list<QWidget*>{&txt(20), &Dtp(1), &cmbSesso(0)}) c->setEnabled(true);
    } else {
        Dtp(1).setText(QString());
        cmbSesso(0).setListIndex(-1);
    }
    CmbAnagrafica6->setEnabled(true);
    if (persona)
        CaricaComboPersone(*CmbAnagrafica6);
    else
        CaricaListaImprese(*CmbAnagrafica6, 0);
    if (caricamentoInCorso) return;
    for (int t : {20, 17, 5}) txt(t).setText(QString());
    Dtp(1).setText(QString());
    cmbSesso(0).setListIndex(-1);
}

void FinestraIntP::OptPersona_KeyDown(int Index, int& KeyCode, int) {
    if (KeyCode != kTastoCanc) return;
    OptPersona(Index).setValue(false);
    bloccaTitolare6();
    if (PannelloGriglia* p = pannelloConferimenti()) {
        p->pulsanti.Salva->setEnabled(true);
        p->pulsanti.Annulla->setEnabled(true);
    }
    if (!caricamentoInCorso) ImpostaModificato();
}

// The holder's fields of section 6, emptied and locked until its kind is chosen.
void FinestraIntP::bloccaTitolare6() {
    CmdAnagrafica(2).setEnabled(false);
    for (int t : {17, 5, 20}) {
        txt(t).setText(QString());
        txt(t).setEnabled(false);
    }
    txtStato(statoTitolare).setText(QString());
    txtStato(statoTitolare).setEnabled(false);
    Dtp(1).setText(QString());
    Dtp(1).setEnabled(false);
    cmbStato(statoTitolare).setEnabled(false);
    cmbSesso(0).setListIndex(-1);
    cmbSesso(0).setEnabled(false);
    CmbAnagrafica6->setListIndex(-1);
    CmbAnagrafica6->setEnabled(false);
}

// Section 6: a row without a holder kind keeps the holder's fields locked.
void FinestraIntP::selezioneConferimento() {
    if (OptPersona(0).value() || OptPersona(1).value()) {
        CaricamentoModulo quieto(caricamentoInCorso);
        OptPersona_Click(OptPersona(0).value() ? 0 : 1);
        return;
    }
    bloccaTitolare6();
}

// The duration code of an office shows the field of its kind: years (NA,
// NE) or the balance sheet's approval (AB, panel 3 only); its description.
void FinestraIntP::durataCambiata(int i) {
    const QString codice = TxtDurata(i).text();
    if (codice.length() >= 2) {
        const bool anni = codice == QLatin1String("NA") || codice == QLatin1String("NE");
        const bool bilancio = codice == QLatin1String("AB");
        if (i == 0) {
            lbl(25).setVisible(anni);
            caselleAnni[0]->setVisible(anni);
            if (!anni) caselleAnni[0]->setText(QString());
            lbl(75).setVisible(bilancio);
            Dtp(13).setVisible(bilancio);
            if (!bilancio) Dtp(13).setText(QString());
        } else if (!bilancio) {
            lbl(44).setVisible(anni);
            caselleAnni[1]->setVisible(anni);
            if (!anni) caselleAnni[1]->setText(QString());
        }
    }
    if (!caricamentoInCorso && i == 0) descrizioneDurata->setText(descrizioneVoce(CmbDurata(0).text()));
}

// The kind of right "99" asks for the other right's description.
void FinestraIntP::tipoDirittoCambiato() {
    const bool altro = TxtTipoDir->text() == QLatin1String("99");
    if (txt(19).visible() != altro || !altro) txt(19).setText(QString());
    txt(19).setVisible(altro);
    lbl(40).setVisible(altro);
}

