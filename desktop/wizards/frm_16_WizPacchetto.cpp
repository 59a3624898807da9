/*
 * Collects a package of shares or quotas and its holders in a modal wizard, then inserts one
 * package row and a row for each holder. OpenfrmWizPacchetto creates the form and apri adapts it
 * to currency and legal form before showing it. The holder list is the working store until the
 * save: an entry's key carries person and right, its sub-items the rest, and the checks and the
 * write read them back by position. verificaPasso judges a step, primaDellaScrittura tidies the
 * amounts, and scrivi inserts the package before its holders because they carry its key.
 */
#include "desktop/wizards/frm_16_WizPacchetto.h"

#include "core/common/Errori.h"
#include "core/common/Globali.h"
#include "core/common/commonCombo.h"
#include "core/common/commonControlloInput.h"
#include "core/data/DatiAnagraficiPratica.h"
#include "core/data/Tesko.h"
#include "core/data/commonDB.h"
#include "desktop/framework/ComportamentiControlli.h"
#include "desktop/framework/funzioniGUI.h"
#include "desktop/wizards/CampiAutocomposizione.h"
#include "desktop/wizards/QuadraturaFrazioni.h"
#include "desktop/wizards/SoggettoRegistro.h"
#include "desktop/wizards/frm_17_InserisciTitolare.h"
#include "platform/vb/Errore.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

const char* const kTitoloCampi = "Nuovo Pacchetto (16)";
// Legal forms for which the wizard jumps straight to the holders when it opens;
// decidiTitolariPrima looks the filing's form up here.
const QStringList kFormeTitolariPrima{QStringLiteral("CF"), QStringLiteral("CS"), QStringLiteral("CM"),
                                      QStringLiteral("CR"), QStringLiteral("CZ"), QStringLiteral("CC"),
                                      QStringLiteral("CO"), QStringLiteral("RC")};

}  // namespace

// Builds the pages and wires the handlers once; whatever depends on currency, legal form or kind
// of package is left to apri.
frm_16_WizPacchetto::frm_16_WizPacchetto() : Autocomposizione(QStringLiteral("frm_16_WizPacchetto")) {
    setCaption(QStringLiteral("(16) Autocomposizione pacchetto"));
    domandaChiusura = domandaAnnullare();
    chiudiDopoErrore = true;
    auto nomina = [](ui::Control* c, const char* nome) { c->setName(QString::fromLatin1(nome)); };
    // The order of these calls numbers the steps: 0 package data, 1 ownership, 2 holders, 3
    // summary. verificaPasso, impostaPasso and passoSuccessivo compare against those numbers, so a
    // page put in between means changing them too.
    auto pagina = [this, &nomina](const char* nome) {
        auto* f = new ui::Frame(body());
        nomina(f, nome);
        aggiungiPasso(f);
        return f;
    };

    // Package data.
    fraDati = pagina("fraDati");
    auto* g = new QGridLayout(fraDati);
    auto etichetta = [this](QWidget* dove, const QString& t) { return new ui::Label(dove, t); };
    lblIndicazioni0 = etichetta(fraDati, QString());
    nomina(lblIndicazioni0, "lblIndicazioni0");
    lblIndicazioni0->setWordWrap(true);
    g->addWidget(lblIndicazioni0, 0, 0, 1, 6);
    g->addWidget(lbl.add(0, etichetta(fraDati, QStringLiteral("Tipo..........................................."))), 1, 0);
    TxtTipoAzioni = new ui::TextBox(fraDati);
    nomina(TxtTipoAzioni, "TxtTipoAzioni");
    TxtTipoAzioni->setMaximumWidth(ui::pixels(500));
    g->addWidget(TxtTipoAzioni, 1, 1);
    cboTipoAzioni = new ui::ComboBox(fraDati, ui::vbComboDropDownList);
    nomina(cboTipoAzioni, "cboTipoAzioni");
    g->addWidget(cboTipoAzioni, 1, 2, 1, 4);
    g->addWidget(lbl.add(1, etichetta(fraDati, QStringLiteral("Descrizione..."))), 2, 0);
    txtAltro = new ui::TextBox(fraDati, true);
    nomina(txtAltro, "txtAltro");
    txtAltro->setMaxLength(40);
    txtAltro->setMaximumHeight(ui::pixels(500));
    g->addWidget(txtAltro, 2, 1, 1, 5);
    lNumero = etichetta(fraDati, QStringLiteral("Numero......................................."));
    nomina(lNumero, "lNumero");
    g->addWidget(lNumero, 3, 0);
    txtNumeroAzioni = new ui::TextBox(fraDati);
    nomina(txtNumeroAzioni, "txtNumeroAzioni");
    txtNumeroAzioni->setMaxLength(17);
    g->addWidget(txtNumeroAzioni, 3, 1, 1, 2);
    g->addWidget(lbl.add(2, etichetta(fraDati, QStringLiteral("Pari a  nominali........................"))), 4, 0);
    CampiAutocomposizione::rigaImporto(*g, fraDati, 4, txtValoreAzioni, "txtValoreAzioni", 19, lVirgola, "lVirgola",
                                       txtDecimali, "txtDecimali");
    // An untouched amount is therefore "" with "00", a pair that primaDellaScrittura recognises as
    // no amount and empties.
    txtDecimali->setText(QStringLiteral("00"));
    lValuta = etichetta(fraDati, QString());
    nomina(lValuta, "lValuta");
    g->addWidget(lValuta, 4, 5);
    LVersato = etichetta(fraDati, QStringLiteral("Versato.............................."));
    nomina(LVersato, "LVersato");
    g->addWidget(LVersato, 5, 0);
    CampiAutocomposizione::rigaImporto(*g, fraDati, 5, TxtVersato, "TxtVersato", 19, LVirgVersato, "LVirgVersato",
                                       TxtDecVersato, "TxtDecVersato");
    LVersatoValuta = etichetta(fraDati, QString());
    nomina(LVersatoValuta, "LVersatoValuta");
    g->addWidget(LVersatoValuta, 5, 5);
    for (ui::TextBox* t : {txtNumeroAzioni, txtValoreAzioni, TxtVersato}) CampiAutocomposizione::allineaADestra(*t);
    for (ui::TextBox* t : {txtDecimali, TxtDecVersato}) CampiAutocomposizione::centra(*t);

    auto nota = [&](int riga, int indiceEtichetta, const QString& testo, int indiceNota, ui::TextBox*& box,
                    const char* nome) {
        g->addWidget(lbl.add(indiceEtichetta, etichetta(fraDati, testo)), riga, 0, Qt::AlignTop);
        box = CampiAutocomposizione::notaConLink(*g, fraDati, riga, nome, lblNote, indiceNota);
    };
    // The indices are used elsewhere: apri disables lbl(4) and lblNote(1) together with the
    // restrictions box, and lblNote_Click takes 0 for the notes and anything else for the
    // restrictions.
    nota(6, 4, QStringLiteral("Vincoli..............."), 1, TxtVincoli, "TxtVincoli");
    nota(7, 5, CampiAutocomposizione::didascaliaNote(19), 0, txtNote, "txtNote");
    g->setColumnStretch(2, 1);
    g->setRowStretch(8, 1);

    // Ownership.
    fraTitolarita = pagina("fraTitolarita");
    auto* v1 = new QVBoxLayout(fraTitolarita);
    lblIndicazioni1 = etichetta(fraTitolarita, QStringLiteral("Da chi è posseduto questo pacchetto?"));
    nomina(lblIndicazioni1, "lblIndicazioni1");
    v1->addWidget(lblIndicazioni1);
    v1->addWidget(optTitolare.add(0, new ui::OptionButton(fraTitolarita, QStringLiteral("Da un solo titolare"))));
    v1->addWidget(optTitolare.add(1, new ui::OptionButton(fraTitolarita, QStringLiteral("Da più contitolari"))));
    v1->addStretch(1);

    // Holders.
    fraContitolari = pagina("fraContitolari");
    auto* v2 = new QVBoxLayout(fraContitolari);
    lblIndicazioni2 = etichetta(fraContitolari, QString());
    nomina(lblIndicazioni2, "lblIndicazioni2");
    v2->addWidget(lblIndicazioni2);
    auto* riga = new QHBoxLayout;
    lsvContitolari = new ui::ListView(fraContitolari);
    nomina(lsvContitolari, "lsvContitolari");
    imlSoggetti = new ui::ImageList(this, QStringLiteral("imlSoggetti"));
    CampiAutocomposizione::immaginiSoggetti(*imlSoggetti);
    lsvContitolari->setSmallIcons(imlSoggetti);
    riga->addWidget(lsvContitolari, 1);
    auto* comandi = new QVBoxLayout;
    auto pulsante = [&](const char* nome, const char* testo) {
        auto* b = new ui::CommandButton(fraContitolari, QString::fromUtf8(testo));
        nomina(b, nome);
        comandi->addWidget(b);
        return b;
    };
    cmdNuovoContitolare = pulsante("cmdNuovoContitolare", "N&uovo...");
    cmdModificaContitolare = pulsante("cmdModificaContitolare", "&Modifica");
    cmdEliminaContitolari = pulsante("cmdEliminaContitolari", "&Elimina");
    comandi->addStretch(1);
    riga->addLayout(comandi);
    v2->addLayout(riga, 1);

    // Summary.
    fraFine = pagina("fraFine");
    auto* v3 = new QVBoxLayout(fraFine);
    auto* fine = etichetta(fraFine, QStringLiteral("Sono stati raccolti tutti i dati necessari al fine di creare un nuovo "
                                                   "pacchetto. Premere il pulsante \"Fine !\" per proseguire."));
    fine->setWordWrap(true);
    v3->addWidget(fine);
    v3->addStretch(1);

    // The order departs from the layout: the description box sits in the second row but is reached
    // only after the number and the nominal value. The pairs form one chain, so a new box has to
    // be linked on both sides.
    keepTabOrder(TxtTipoAzioni, cboTipoAzioni);
    keepTabOrder(cboTipoAzioni, txtNumeroAzioni);
    keepTabOrder(txtNumeroAzioni, txtValoreAzioni);
    keepTabOrder(txtValoreAzioni, txtDecimali);
    keepTabOrder(txtDecimali, txtAltro);
    keepTabOrder(txtAltro, TxtVersato);
    keepTabOrder(TxtVersato, TxtDecVersato);
    keepTabOrder(TxtDecVersato, TxtVincoli);
    keepTabOrder(TxtVincoli, txtNote);

    // The description starts closed and is opened by cboTipoAzioni_Click. Its enabled state is
    // also what verificaPasso looks at to decide whether a text is required.
    txtAltro->setEnabled(false);
    txtAltro->setBackColor(ui::vbButtonFace);

    // Field input.
    cboTipoAzioni->onClick = [this] { cboTipoAzioni_Click(); };
    TxtTipoAzioni->onKeyPress = [](int& k) { commonControlloInput::FiltroPassaNumeri(k); };
    TxtTipoAzioni->onChange = [this] { TxtTipoAzioni_Change(); };
    TxtTipoAzioni->onLostFocus = [this] { TxtTipoAzioni_LostFocus(); };
    // The stored handlers capture only the form, which outlives them. The helpers above capture
    // locals of the constructor by reference, so they must not be kept in a handler.
    const auto passo = [this] { impostaPasso(); };
    CampiAutocomposizione::collegaImporti({txtNumeroAzioni, txtValoreAzioni, TxtVersato}, passo, true);
    CampiAutocomposizione::collegaDecimali({txtDecimali, TxtDecVersato}, passo);
    ComportamentiControlli::virgolaAiDecimali(*txtValoreAzioni, *txtDecimali);
    ComportamentiControlli::virgolaAiDecimali(*TxtVersato, *TxtDecVersato);
    CampiAutocomposizione::collegaTesti({txtAltro, TxtVincoli, txtNote});
    lblNote.handle(&ui::Label::onClick, [this](int i) { lblNote_Click(i); });
    cmdNuovoContitolare->onClick = [this] { cmdNuovoContitolare_Click(); };
    cmdModificaContitolare->onClick = [this] { cmdModificaContitolare_Click(); };
    cmdEliminaContitolari->onClick = [this] { cmdEliminaContitolari_Click(); };

    // The decision is taken on loading because apri reads titolariPrima_ afterwards to choose the
    // title.
    onLoad = [this] {
        funzioniGUI::ImpostaCarattereForm(*this, QStringLiteral("Tahoma"));
        decidiTitolariPrima();
    };
    // The flag is cleared before anything else: the holder dialog opened below gives the focus
    // back to this form, and a second activation would otherwise repeat the jump. Two steps
    // forward lead from 0 to 2, and passoSuccessivo selects the single holder on the way.
    onActivate = [this] {
        if (!titolariPrima_) return;
        titolariPrima_ = false;
        cmdAvanti_Click();
        cmdAvanti_Click();
        cmdNuovoContitolare_Click();
    };
    moveTwips(0, 0, 9300, 6400);
}

// ---- opening ----------------------------------------------------------------------------

void frm_16_WizPacchetto::OpenfrmWizPacchetto(long idModulo, bool quote, const QString& valuta,
                                              bool quadraturaNumeriObbligatoria, bool quadraturaValoriObbligatoria,
                                              const QString& codFormaGiur) {
    Q_UNUSED(quadraturaNumeriObbligatoria);
    Q_UNUSED(quadraturaValoriObbligatoria);
    // The form lives on the stack and is destroyed when this call ends, so nothing may keep a
    // pointer to it or to its controls.
    frm_16_WizPacchetto w;
    w.apri(idModulo, quote, valuta, codFormaGiur);
}

// Sets titolariPrima_ only when both conditions hold: the base module of the current filing is
// "4", "2", "B" or "S", and its legal form is in kFormeTitolariPrima. Module "S" with form "CF"
// sets it; a filing without a base module leaves an empty code and returns early.
void frm_16_WizPacchetto::decidiTitolariPrima() {
    titolariPrima_ = false;
    dao::Database& db = *globali().dbZelvo;
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM MODULI_X_PRATICHE WHERE moduloBase = True AND idpratica = ?"),
                               {vb::Variant(globali().idPraticaCorrente)}, dao::dbOpenSnapshot);
    QString modulo = rs->eof() ? QString() : rs->value(QStringLiteral("CodiceModulo")).toText();
    rs->close();
    if (modulo != QLatin1String("4") && modulo != QLatin1String("2") && modulo != QLatin1String("B") &&
        modulo != QLatin1String("S"))
        return;
    try {
        // The form is read from the filing and not from formaGiur_, which apri fills only after
        // loading.
        const QString forma = DatiAnagraficiPratica::LeggiFormaGiuridicaPratica(globali().idPraticaCorrente, modulo, false);
        titolariPrima_ = kFormeTitolariPrima.contains(forma);
    } catch (const vb::Errore&) {
        // A filing whose rows cannot be read opens on the package data.
    }
}

// Prepares the form in a fixed order: load first, then currency, kind of package and list columns,
// and the modal display last, since nothing after it would run before the wizard closes.
void frm_16_WizPacchetto::apri(long idModulo, bool quote, const QString& valuta, const QString& codFormaGiur) {
    load();
    idModulo_ = idModulo;
    // A package needs its module's key for the insert, so a key below 1 ends here with a message
    // and the wizard is not shown.
    if (idModulo < 1) {
        ui::msgBox(QStringLiteral("IDINTS non valorizzato!"), ui::vbCritical, QStringLiteral("function OpenfrmWizPacchetto"));
        return;
    }
    valuta_ = valuta;
    const bool euro = valuta == QLatin1String("E");
    // Only the currency "E" has decimals. Disabling the boxes has an effect beyond the screen:
    // primaDellaScrittura empties txtDecimali when it is disabled, so an amount in lire is stored
    // without nominal decimals.
    for (ui::Control* c : std::initializer_list<ui::Control*>{txtDecimali, TxtDecVersato, lVirgola, LVirgVersato}) {
        c->widget()->setVisible(euro);
        c->widget()->setEnabled(euro);
    }
    QString testoValuta;
    if (valuta == QLatin1String("L"))
        testoValuta = QStringLiteral("LIRE");
    else if (euro)
        testoValuta = QStringLiteral("EURO");
    else
        testoValuta = commonDB::LeggiDescrizioneDaCodice(QStringLiteral("TABELLA_VAL"), valuta);
    lValuta->setCaption(testoValuta);
    // This caption is read back as data: verificaPasso compares it with "EURO" to decide whether
    // the decimals of the paid-up amount are required.
    LVersatoValuta->setCaption(testoValuta);
    datiModificati = false;
    quote_ = quote;
    formaGiur_ = codFormaGiur;
    valutaTesto_ = testoValuta;

    // For quotas the number box is hidden and stays empty. verificaPasso then skips the check of
    // number against type, and scrivi stores a Null number.
    if (quote) {
        if (euro) TxtDecVersato->setText(QStringLiteral("00"));
        lNumero->hide();
        txtNumeroAzioni->hide();
        cboTipoAzioni->clear();
        // The entry is written as code, dash and description like a looked-up one, so that
        // cboTipoAzioni_Click can take its code into the text box.
        cboTipoAzioni->addItem(QStringLiteral("QU - Quote"));
        lblTitolo->setCaption(QStringLiteral("Nuovo pacchetto di quote in ") + testoValuta);
        lblIndicazioni0->setCaption(QStringLiteral("Indicare il numero di quote che compongono il pacchetto"));
    } else {
        lNumero->show();
        txtNumeroAzioni->show();
        // Shares carry a paid-up amount only for the legal forms that require one.
        const bool versato = CampiAutocomposizione::formaConVersato(codFormaGiur);
        TxtVersato->setEnabled(versato);
        // The decimals need both conditions; without the second, a legal form with a paid-up
        // amount would reopen a box just closed for a currency other than the euro.
        TxtDecVersato->setEnabled(versato && euro);
        LVersato->setEnabled(versato);
        // A "V" for this legal form closes the restrictions. The link is disabled along with the
        // box because lblNote_Click tests the link's own state, and would otherwise still import a
        // text into the closed box.
        if (CampiAutocomposizione::cellaRegola(3, 75, codFormaGiur, QStringLiteral("Vincoli"),
                                               QString::fromUtf8(kTitoloCampi)) == QLatin1String("V")) {
            TxtVincoli->setEnabled(false);
            lbl(4).setEnabled(false);
            lblNote(1).setEnabled(false);
        }
        commonCombo::CaricaComboLookup(*cboTipoAzioni, QStringLiteral("TABELLA_TAZ"), QStringLiteral("CODICE"),
                                       QStringLiteral("DESCRIZIONE"), QString(), false);
        lblTitolo->setCaption(QStringLiteral("Nuovo pacchetto azionario in ") + testoValuta);
        lblIndicazioni0->setCaption(QStringLiteral("Indicare il tipo, il numero di azioni che compongono il pacchetto "
                                                   "azionario ed il relativo valore nominale"));
    }
    if (titolariPrima_) lblTitolo->setCaption(QStringLiteral("Nuovo pacchetto"));
    cboTipoAzioni->setListIndex(0);
    // Called outright so that the code box and the state of the description box agree with the
    // first entry before the wizard appears.
    cboTipoAzioni_Click();

    // The last three columns are 10 twips wide and so practically invisible: they hold data for
    // the dialog and the save, not for the user. The columns after the first follow the order of
    // sottoVoci.
    lsvContitolari->clearColumns();
    lsvContitolari->addColumn(QStringLiteral("Persona"), 2800);
    lsvContitolari->addColumn(QStringLiteral("Codice"), 800, QString(), ui::lvwColumnCenter);
    lsvContitolari->addColumn(QStringLiteral("Frazione"), 800, QString(), ui::lvwColumnCenter);
    lsvContitolari->addColumn(QStringLiteral("Descrizione"), 2500);
    lsvContitolari->addColumn(QStringLiteral("DescrizioneAltroTipo"), 10);
    lsvContitolari->addColumn(QStringLiteral("Rappresentante"), 10);
    lsvContitolari->addColumn(QStringLiteral("PressoSede"), 10);
    mostraModale(0);
}

// ---- navigation ---------------------------------------------------------------------------

int frm_16_WizPacchetto::passoSuccessivo(int passo) {
    // Moving on from step 0 selects the single holder, so an earlier choice of several holders is
    // replaced when the user goes back to the package data and forward again.
    if (passo == 0) optTitolare(0).setValue(true);
    return passo + 1;
}

// The heading is set on each call because the choice between one and several holders may have
// changed since the page was last shown.
void frm_16_WizPacchetto::impostaPasso() {
    Autocomposizione::impostaPasso();
    if (passoCorrente() == 2)
        lblIndicazioni2->setCaption(optTitolare(0).value() ? QStringLiteral("Inserire il titolare del pacchetto")
                                                            : QStringLiteral("Inserire i titolari del pacchetto"));
}

// The entry's description decides, not its code: any text containing "ALTRO", in upper or lower
// case, opens the description box. Every other choice also empties it, so that a text typed for an
// earlier choice is not stored with the new type.
void frm_16_WizPacchetto::cboTipoAzioni_Click() {
    TxtTipoAzioni->setText(commonCombo::GetCodiceCombo(*cboTipoAzioni));
    if (cboTipoAzioni->text().toUpper().contains(QLatin1String("ALTRO"))) {
        txtAltro->setEnabled(true);
        txtAltro->setBackColor(CampiAutocomposizione::kGiallo);
    } else {
        txtAltro->setEnabled(false);
        txtAltro->setBackColor(ui::vbButtonFace);
        txtAltro->setText(QString());
    }
}

void frm_16_WizPacchetto::TxtTipoAzioni_Change() {
    // "QU" is left alone because apri put that entry into the list by hand; loading TABELLA_TAZ
    // for it would bring share types into a package of quotas.
    CampiAutocomposizione::cercaCodice(*TxtTipoAzioni, *cboTipoAzioni, [this](const QString& codice) {
        if (codice.trimmed() != QLatin1String("QU"))
            commonCombo::CaricaComboLookup(*cboTipoAzioni, QStringLiteral("TABELLA_TAZ"), QStringLiteral("CODICE"),
                                           QStringLiteral("DESCRIZIONE"), codice, true);
    });
}

void frm_16_WizPacchetto::TxtTipoAzioni_LostFocus() {
    // A wrong code is refused on leaving the box and not while typing, when "9" may still be on
    // its way to "99".
    CampiAutocomposizione::rifiutaCodice(*TxtTipoAzioni, *cboTipoAzioni,
                                         QStringLiteral("Codice Tipo Azioni inserito non Corretto!"),
                                         QString::fromUtf8(kTitoloCampi));
}

void frm_16_WizPacchetto::lblNote_Click(int index) {
    // The link's own state is tested here, so disabling it is enough to stop the import.
    if (!lblNote(index).enabled()) return;
    CampiAutocomposizione::importaNota(index == 0 ? *txtNote : *TxtVincoli, QStringLiteral("IntS"));
}

// ---- holders --------------------------------------------------------------------------------

bool frm_16_WizPacchetto::chiavePresente(const QString& chiave, const ui::ListItem* esclusa) const {
    // Entries count from 1. The entry being modified is passed as esclusa and compared by address,
    // so a change that keeps person and right does not collide with itself; a new holder passes
    // null and is compared with the whole list.
    for (int i = 1; i <= lsvContitolari->itemCount(); ++i) {
        const ui::ListItem* voce = lsvContitolari->item(i);
        if (voce != esclusa && voce->key() == chiave) return true;
    }
    return false;
}

// Position -1, used for a new holder, appends; a modified one gets its old position back. The type
// chooses the icon by key, "F" the person's and anything else the company's. Sub-items start at 1,
// hence the shift by one in the loop.
void frm_16_WizPacchetto::aggiungiVoce(int posizione, const QString& chiave, const QString& nome, const QString& tipo,
                                       const QStringList& sottoVoci) {
    ui::ListItem* voce = lsvContitolari->addItem(posizione, chiave, nome,
                                                 vb::Variant(tipo.toUpper() == QLatin1String("F") ? QStringLiteral("fisica")
                                                                                                 : QStringLiteral("giuridica")));
    for (int i = 0; i < sottoVoci.size(); ++i) voce->setSubItem(i + 1, sottoVoci.at(i));
    lsvContitolari->setSelectedItem(voce);
    lsvContitolari->takeFocus();
}

namespace {

// Fills what inserting and modifying have in common. When modifying, the caller adds person, right
// and fraction from the chosen entry.
frm_17_InserisciTitolare::DatiTitolare titolare(bool contitolari, bool modifica, const QString& forma, bool quote) {
    frm_17_InserisciTitolare::DatiTitolare d;
    d.Caption = QStringLiteral("(17) ") + (modifica ? QStringLiteral("Modifica ") : QStringLiteral("Inserisci ")) +
                (contitolari ? QStringLiteral("contitolare") : QStringLiteral("titolare"));
    d.modificaTitolare = modifica;
    d.flag_contitolari = contitolari;
    d.frmOrig = QStringLiteral("16");
    d.codFormaGiur = forma;
    d.Ruolo = QStringLiteral("NOVALUE");
    // The representative boxes for quotas, and for the shares of the legal
    // forms that require exactly one representative per package.
    d.quote = quote || CampiAutocomposizione::formaConVersato(forma);
    return d;
}

// Type "F", key 12 and right "01" give "F12-01". The right is part of the key, so one person may
// hold "02" and "05" as two entries but not "02" twice. cmdModificaContitolare_Click and
// scriviTitolare take the key apart again, and both expect a type of one character.
QString chiaveVoce(const frm_17_InserisciTitolare::DatiTitolare& d) {
    return d.TipoPersona + QString::number(d.IDPersona) + QLatin1Char('-') + d.Titolarita;
}

// The order is a contract: 1 right, 2 fraction, 3 its description, 4 other right, 5
// representative, 6 seat. The balance, the count of representatives, the modify command and the
// save read by these numbers, so a new value belongs at the end.
QStringList sottoVoci(const frm_17_InserisciTitolare::DatiTitolare& d) {
    return {d.Titolarita, d.Frazione, d.TitolaritaDesc, d.titoloAltroDesc, d.Rappresentante, d.PressoSede};
}

void giaInserita() {
    ui::msgBox(QStringLiteral("ATTENZIONE! Questa persona è già inserita con lo stesso titolo di proprietà."),
               ui::vbExclamation, QStringLiteral("Inserisci usufruttuario"));
}

// segnalaAvviso gets the error first; the box with number and description appears only when it
// returns false.
void erroreComando(const vb::Errore& e, const QString& comando) {
    if (!segnalaAvviso(e))
        ui::msgBox(QStringLiteral("Errore n.") + QString::number(e.number()) + QStringLiteral(" - ") + e.description(),
                   ui::vbCritical, comando);
}

}  // namespace

// With a single holder a second one is refused before the dialog opens, so the user does not fill
// it in for nothing. With several holders only the same person with the same right is refused, and
// that can be known only after the dialog.
void frm_16_WizPacchetto::cmdNuovoContitolare_Click() {
    const bool contitolari = optTitolare(1).value();
    try {
        if (!contitolari && lsvContitolari->itemCount() > 0) {
            ui::msgBox(QStringLiteral("Il titolare è già inserito. Per modificare i suoi dati è necessario eliminarlo."),
                       ui::vbInformation, QStringLiteral("Inserisci titolare"));
            return;
        }
        auto d = titolare(contitolari, false, formaGiur_, quote_);
        frm_17_InserisciTitolare::Openfrm_InserisciTitolare(d);
        // An empty name means that the dialog gave no person, and the list stays as it is.
        if (d.nomePersona.isEmpty()) return;
        const QString chiave = chiaveVoce(d);
        if (chiavePresente(chiave, nullptr)) return giaInserita();
        aggiungiVoce(-1, chiave, d.nomePersona, d.TipoPersona, sottoVoci(d));
    } catch (const vb::Errore& e) {
        erroreComando(e, QStringLiteral("cmdNuovoContitolare"));
    }
}

void frm_16_WizPacchetto::cmdModificaContitolare_Click() {
    try {
        if (lsvContitolari->itemCount() == 0) return;
        ui::ListItem* voce = lsvContitolari->selectedItem();
        if (!voce) return;
        // The position is noted now because voce must not be used once the entry has been removed.
        const int posizione = voce->index();
        auto d = titolare(optTitolare(1).value(), true, formaGiur_, quote_);
        const QString chiave = voce->key();
        // For "F12-01" the dash is at 3: the first character gives "F" and the two after it give
        // 12. A key without a usable dash leaves the dialog without a person to start from.
        const int trattino = static_cast<int>(chiave.indexOf(QLatin1Char('-')));
        if (!chiave.isEmpty() && trattino > 0) {
            d.TipoPersona = chiave.left(1);
            d.IDPersona = chiave.mid(1, trattino - 1).toLong();
            d.Titolarita = voce->subItem(1);
            d.Frazione = voce->subItem(2);
            d.TitolaritaDesc = voce->subItem(3);
            d.titoloAltroDesc = voce->subItem(4);
            d.Rappresentante = voce->subItem(5);
            d.PressoSede = voce->subItem(6);
        }
        frm_17_InserisciTitolare::Openfrm_InserisciTitolare(d);
        // Nothing has been removed yet, so leaving here, or for a duplicate below, keeps the old
        // entry whole.
        if (d.nomePersona.isEmpty() || d.IDPersona < 0) return;
        const QString nuova = chiaveVoce(d);
        if (chiavePresente(nuova, voce)) return giaInserita();
        // The old entry goes before the new one comes: with person and right unchanged both have
        // the same key. The same position keeps the order of the list, which is also the order in
        // which the holders are saved.
        lsvContitolari->removeItem(vb::Variant(posizione));
        aggiungiVoce(posizione, nuova, d.nomePersona, d.TipoPersona, sottoVoci(d));
    } catch (const vb::Errore& e) {
        erroreComando(e, QStringLiteral("cmdModificaContitolare"));
    }
}

void frm_16_WizPacchetto::cmdEliminaContitolari_Click() {
    // No question is asked, since the holder exists only in this list until scrivi runs.
    ui::ListItem* voce = lsvContitolari->selectedItem();
    if (!voce) return;
    lsvContitolari->removeItem(vb::Variant(voce->index()));
    lsvContitolari->takeFocus();
}

// ---- checks -------------------------------------------------------------------------------------

int frm_16_WizPacchetto::quadraturaPacchetto() const {
    // Passes right and fraction of the entries to the balance, with the whole required. "01" on
    // 1/2 and "01" on 1/4 give -1, and so does an empty list, whose sum is 0.
    QList<QuadraturaFrazioni::Quota> quote;
    for (int i = 1; i <= lsvContitolari->itemCount(); ++i) {
        const ui::ListItem* voce = lsvContitolari->item(i);
        quote.append({voce->subItem(1), voce->subItem(2)});
    }
    return QuadraturaFrazioni::quadratura(quote);
}

bool frm_16_WizPacchetto::unicoRappresentante() const {
    // Sub-item 5 is the representative's mark. None and two are refused alike, as only a count of
    // 1 passes.
    int conta = 0;
    for (int i = 1; i <= lsvContitolari->itemCount(); ++i)
        if (!lsvContitolari->item(i)->subItem(5).isEmpty()) ++conta;
    return conta == 1;
}

// Gives false as soon as one message has been shown, but goes on checking, so several boxes may
// follow one another. Steps other than 0 and 2 always pass.
bool frm_16_WizPacchetto::verificaPasso(int passo) {
    if (!txtNote->text().isEmpty()) CampiAutocomposizione::normalizza(*txtNote);
    bool esito = true;
    auto avvisa = [&esito](const QString& testo, int icona, const QString& titolo = QString()) {
        ui::msgBox(testo, icona, titolo);
        esito = false;
    };
    if (passo == 0) {
        // The box is hidden only for quotas. isHidden tells that apart from a box that is merely
        // on a page not shown at the moment.
        if (!txtNumeroAzioni->isHidden()) {
            const bool numero = !txtNumeroAzioni->text().trimmed().isEmpty();
            const bool tipo = !TxtTipoAzioni->text().isEmpty();
            // Number and type go together: a number without a type is reported, and so is a type
            // without a number, while both empty or both filled pass.
            if (numero != tipo)
                avvisa(QStringLiteral("La compilazione del campo TIPO AZIONE rende obbligatoria la compilazione del campo "
                                      "NUMERO AZIONI e viceversa!\rProcedere alla compilazione del campo mancante"),
                       ui::vbInformation);
        }
        if (txtAltro->isEnabled() && txtAltro->text().isEmpty())
            avvisa(QStringLiteral("Per tipo azioni '99' la descrizione è obbligatoria!"), ui::vbInformation);
        if (CampiAutocomposizione::formaConVersato(formaGiur_)) {
            // Emptiness is what is refused here; a paid-up amount of "0" passes.
            if (TxtVersato->text().isEmpty())
                avvisa(QStringLiteral("Manca il Versato!"), ui::vbInformation, QStringLiteral("Errore su Versato"));
            if (LVersatoValuta->caption() == QLatin1String("EURO") && TxtDecVersato->text().isEmpty())
                avvisa(QStringLiteral("Mancano i decimali del Versato!"), ui::vbInformation,
                       QStringLiteral("Errore su Decimali Versato"));
        }
    } else if (passo == 2) {
        const int voci = lsvContitolari->itemCount();
        if (optTitolare(0).value()) {
            if (voci == 0)
                avvisa(QStringLiteral("Non è stato inserito il titolare"), ui::vbInformation,
                       QStringLiteral("Verifica titolare"));
            else if (voci > 1)
                avvisa(QStringLiteral("Sono inseriti più di un titolare. In precedenza è stato scelto di aver un solo "
                                      "titolare. Eliminare le persone in eccesso."),
                       ui::vbInformation, QStringLiteral("Verifica titolare"));
        } else if (voci == 0) {
            avvisa(QStringLiteral("Non è stato inserito nessun titolare / contitolare"), ui::vbInformation,
                   QStringLiteral("Verifica contitolari"));
        }
        // A whole other than 1 is reported only when a nominal value has been entered: one holder
        // "01" on 1/2 is stopped with a value and passes without one. The representative is looked
        // at only when the balance is 0, so this part shows at most one box.
        const int quadratura = quadraturaPacchetto();
        if (quadratura == -1 && !txtValoreAzioni->text().isEmpty())
            avvisa(QStringLiteral("ATTENZIONE!\rLa somma delle frazioni dei titoli in PROPRIETA', \rINTESTAZIONE "
                                  "FIDUCIARIA e NUDA PROPRIETA' non corrisponde all'unità"),
                   ui::vbCritical);
        else if (quadratura == 1)
            avvisa(QStringLiteral("ATTENZIONE!\rLa somma delle frazioni dei titoli in NUDA PROPRIETA' non corrisponde a "
                                  "quella dei titoli in USUFRUTTO"),
                   ui::vbCritical);
        else if (quadratura == 0 && CampiAutocomposizione::formaConVersato(formaGiur_) && !unicoRappresentante())
            avvisa(QStringLiteral("ATTENZIONE!\rE' AMMESSO E OBBLIGATORIO SOLO UN RAPPRESENTANTE PER PACCHETTO!"),
                   ui::vbCritical);
    }
    return esito;
}

// ---- save ------------------------------------------------------------------------------------------

bool frm_16_WizPacchetto::primaDellaScrittura() {
    // The amounts as they will be stored, shown so on screen.
    if (txtValoreAzioni->text() == QLatin1String("0") && !txtDecimali->isEnabled()) txtValoreAzioni->setText(QString());
    // The box is disabled for currencies other than the euro. It is emptied before the next test,
    // which takes empty decimals as zero.
    if (!txtDecimali->isEnabled()) txtDecimali->setText(QString());
    // A zero amount is stored as empty in both parts: "0" with "00", or the untouched "" with
    // "00", ends as two empty texts. "0" with "50" is a real amount and stays.
    if ((txtValoreAzioni->text() == QLatin1String("0") || txtValoreAzioni->text().isEmpty()) &&
        (txtDecimali->text() == QLatin1String("00") || txtDecimali->text().isEmpty())) {
        txtValoreAzioni->setText(QString());
        txtDecimali->setText(QString());
    }
    return true;
}

// Takes the new package key first, because the package row and the rows of its holders both need
// it. The writes go through s and fail on error, so a failure here surfaces as an exception
// instead of a row quietly left out.
void frm_16_WizPacchetto::scrivi(ScritturaUnica::Scrittura& s) {
    using CampiAutocomposizione::senzaPunti;
    const long idPacchetto = s.nuovaChiave(QStringLiteral("MODULO_INTS_AZIONIQUOTE"), QStringLiteral("idPacchetto"));
    // A blank number becomes Null, which is the case for quotas; the other boxes are stored as
    // texts even when empty.
    const QString numero = txtNumeroAzioni->text().trimmed();
    // Columns, placeholders and values are eleven each and match by position only, so a new column
    // has to be added in the same place in all three. The type is cut to its first two characters.
    s.db().execute(
        QStringLiteral("INSERT INTO MODULO_INTS_AZIONIQUOTE (IDPacchetto, IDModulo_INTS, numeroAzioni, nominali, "
                       "nominaliDecimali, CodiceTipoAzioni, Versato, VersatoDecimali, altroTipoAzione, Vincoli, "
                       "Annotazioni) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {vb::Variant(idPacchetto), vb::Variant(idModulo_),
         numero.isEmpty() ? vb::Variant::null() : vb::Variant(senzaPunti(txtNumeroAzioni->text())),
         vb::Variant(senzaPunti(txtValoreAzioni->text())), vb::Variant(txtDecimali->text()),
         vb::Variant(TxtTipoAzioni->text().left(2)), vb::Variant(senzaPunti(TxtVersato->text())),
         vb::Variant(TxtDecVersato->text()), vb::Variant(txtAltro->text()), vb::Variant(TxtVincoli->text()),
         vb::Variant(txtNote->text())},
        dao::dbFailOnError);
    for (int i = 1; i <= lsvContitolari->itemCount(); ++i) scriviTitolare(s, *lsvContitolari->item(i), idPacchetto);
}

// Turns one list entry into a row of MODULO_INTS_SOCI. The registry is read again by key, so the
// row copies the subject's data as they are at the save and not as they were when the holder was
// chosen. A subject with gaps in what the form needs makes the save be refused.
void frm_16_WizPacchetto::scriviTitolare(ScritturaUnica::Scrittura& s, const ui::ListItem& voce, long idPacchetto) {
    const long idSocio = s.nuovaChiave(QStringLiteral("MODULO_INTS_SOCI"), QStringLiteral("IDSocio"));
    const QString chiave = voce.key();
    // Only "F" is a natural person; any other type is looked up among the companies. From "F12-01"
    // the part before the dash is "F12", and without its first character it gives the key 12.
    const bool impresa = chiave.left(1).toUpper() != QLatin1String("F");
    const long registro = chiave.section(QLatin1Char('-'), 0, 0).mid(1).toLong();
    const QString diritto = voce.subItem(1);
    const bool rappresentante = !voce.subItem(5).isEmpty();
    const bool pressoSede = !voce.subItem(6).isEmpty();
    const SoggettoRegistro sog = SoggettoRegistro::leggi(s.db(), impresa, registro);

    // The slots follow the column list of the insert below. They start as Null, so that first
    // name, sex and birth date stay Null for a company.
    QList<vb::Variant> soggetto{vb::Variant::null(), vb::Variant::null(), vb::Variant::null(), vb::Variant::null(),
                                vb::Variant::null(), vb::Variant::null()};  // cognome, nome, cf, sesso, nascita, cittadinanza
    // Here the street comes before the hamlet, unlike in SoggettoRegistro, to match the columns of
    // the insert. Slots not filled below remain empty texts.
    QStringList domicilio(10);  // stato, provincia, cap, comune, via, frazione, civico, presso, pec nome, pec dominio
    vb::Variant normalizzazione = vb::Variant::null();
    bool conSoggetto = false;
    // A subject missing from the registry does not stop the save: after the message the row is
    // written with right and fraction but without the identity and domicile columns.
    if (!sog.trovato) {
        ui::msgBox(impresa ? QStringLiteral("Persona non trovata in ANAGRAFICA_IMPRESE")
                           : QStringLiteral("Persona non trovata in ANAGRAFICA_PERSONE_FISICHE"),
                   ui::vbCritical);
    } else {
        // What the form needs of the subject.
        QString mancanti;
        // Two records are kept: mancanti names the gaps in the identity, conta counts these and
        // the unnamed gaps in the domicile. A positive count with an empty mancanti therefore
        // means that only the domicile is incomplete.
        int conta = 0;
        auto manca = [&](const QString& valore, const char* etichetta) {
            if (!valore.isEmpty()) return;
            mancanti += QString::fromLatin1(etichetta);
            ++conta;
        };
        if (impresa) {
            manca(sog.cognomeDenominazione, "denominazione, ");
            // The tax code is asked for only with the state "I"; a foreign company may be stored
            // without one.
            if (sog.cittadinanza == QLatin1String("I")) manca(sog.codiceFiscale, "codice fiscale, ");
            manca(sog.cittadinanza, "stato, ");
        } else {
            manca(sog.cognomeDenominazione, "Cognome, ");
            if (sog.cittadinanza == QLatin1String("I")) manca(sog.codiceFiscale, "Codice, ");
            manca(sog.nome, "Nome, ");
            // The text is tested and not the raw value, so a date that cannot be converted counts
            // as missing too.
            manca(sog.dataNascitaTesto(), "Data Nascita, ");
            manca(sog.sesso, "Sesso, ");
            manca(sog.cittadinanza, "Cittadinanza, ");
        }
        // The domicile matters only for a representative who is not placed at the company's seat.
        // Outside Italy the street number is not asked for here, although indirizzoCompleto wants
        // it.
        if (rappresentante && !pressoSede) {
            if (sog.stato.isEmpty()) ++conta;
            if (sog.stato == QLatin1String("I"))
                for (const QString* v : {&sog.provincia, &sog.cap, &sog.civico})
                    if (v->isEmpty()) ++conta;
            for (const QString* v : {&sog.comune, &sog.via})
                if (v->isEmpty()) ++conta;
        }
        // A complete certified e-mail makes up for gaps in the domicile, never for gaps in the
        // identity: with no street but both parts of the address the count returns to 0, while a
        // missing sex still refuses the save.
        if (sog.pecCompleta() && mancanti.isEmpty()) conta = 0;
        if (conta > 0) {
            // Identity gaps are reported before domicile gaps, so a person lacking both sex and
            // street gets the message naming the sex. The cases follow one another without else
            // and rely on rifiuta to leave the method.
            if (impresa && !mancanti.isEmpty())
                s.rifiuta(QStringLiteral("Salvataggio persona giuridica annullato! Mancano i seguenti dati: ") + mancanti,
                          ui::vbExclamation, QStringLiteral("Dati anagrafici"));
            if (impresa)
                s.rifiuta(QStringLiteral("Salvataggio persona giuridica annullato! Dati di residenza anagrafica o PEC "
                                         "incompleti."),
                          ui::vbExclamation, QStringLiteral("Dati del domicilio"));
            if (!mancanti.isEmpty())
                s.rifiuta(QStringLiteral("Salvataggio persona annullato! Mancano i seguenti dati : ") + mancanti,
                          ui::vbExclamation, QStringLiteral("Dati anagrafici"));
            s.rifiuta(QStringLiteral("Salvataggio persona annullato! Dati di residenza anagrafica o PEC incompleti."),
                      ui::vbExclamation, QStringLiteral("Dati del domicilio"));
        }
        conSoggetto = true;
        soggetto[0] = vb::Variant(sog.cognomeDenominazione);
        soggetto[2] = vb::Variant(sog.codiceFiscale);
        // A company's is the state of its seat.
        soggetto[5] = vb::Variant(sog.cittadinanza);
        if (!impresa) {
            soggetto[1] = vb::Variant(sog.nome);
            soggetto[3] = vb::Variant(sog.sesso);
            soggetto[4] = sog.dataNascitaTesto().isEmpty() ? vb::Variant::null()
                                                           : vb::Variant(sog.dataNascita.toQDate());
        }
        // At the seat only the fixed text in the "presso" slot is written, without address or
        // e-mail. A holder who is no representative gets no domicile whatever the registry holds.
        if (rappresentante && pressoSede) {
            domicilio[7] = QStringLiteral("SEDE DELLA SOCIETA'");
        } else if (rappresentante) {
            domicilio[8] = sog.pecNome;
            domicilio[9] = sog.pecDominio;
            // The address is left out in one case only: a complete e-mail beside an incomplete
            // address. Without a complete e-mail it is copied as it stands; a foreign
            // representative with municipality and street but no number passes the check above and
            // is stored like that. The normalisation value travels with the address, since it
            // describes nothing without it.
            if (sog.indirizzoCompleto() || !sog.pecCompleta()) {
                domicilio[0] = sog.stato;
                domicilio[1] = sog.provincia;
                domicilio[2] = sog.cap;
                domicilio[3] = sog.comune;
                domicilio[4] = sog.via;
                domicilio[5] = sog.frazione;
                domicilio[6] = sog.civico;
                domicilio[7] = sog.presso;
                normalizzazione = sog.normalizzazione;
            }
        }
    }

    QString numeratore, denominatore;
    // The list keeps the fraction as one text, the table as two columns: "1/2" becomes "1" and
    // "2".
    Tesko::spezzaFrazione(voce.subItem(2), numeratore, denominatore);
    // Column names and values grow side by side and are matched by position alone, so whatever is
    // added to one must be added to the other at the same point. With a subject there are 26,
    // without one 9.
    QList<vb::Variant> valori{vb::Variant(idSocio), vb::Variant(idPacchetto), vb::Variant(impresa)};
    QString colonne = QStringLiteral("IDSocio, IDPacchetto, personaGiuridica");
    if (conSoggetto) {
        colonne += QStringLiteral(", cognomeDenominazione, Nome, codiceFiscale, sesso, dataNascita, CodiceCittadinanza, "
                                  "stato, provincia, cap, comune, via, frazione, nr_civico, presso_altre_indic, "
                                  "nome_email_certificata, dominio_email_certificata, IQRiq3");
        valori += soggetto;
        for (const QString& d : domicilio) valori.append(vb::Variant(d));
        valori.append(normalizzazione);
    }
    colonne += QStringLiteral(", frazioneNumeratore, frazioneDenominatore, codiceTipoDiritto, altroDiritto, "
                              "Rappresentante, PressoSede");
    // The free description is stored only for right "99"; for other rights the column is Null even
    // if the entry still holds a text.
    valori += {vb::Variant(numeratore), vb::Variant(denominatore), vb::Variant(diritto),
               diritto == QLatin1String("99") ? vb::Variant(voce.subItem(4)) : vb::Variant::null(),
               vb::Variant(voce.subItem(5)), vb::Variant(voce.subItem(6))};
    QStringList segnaposto;
    // The placeholders are counted from the values, so they fit whether or not the subject's
    // columns are included.
    for (int i = 0; i < valori.size(); ++i) segnaposto << QStringLiteral("?");
    s.db().execute(QStringLiteral("INSERT INTO MODULO_INTS_SOCI (") + colonne + QStringLiteral(") VALUES (") +
                       segnaposto.join(QStringLiteral(", ")) + QLatin1Char(')'),
                   valori, dao::dbFailOnError);
}
