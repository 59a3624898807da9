/*
 * Collects the data of a transfer or variation of shares or quotas in seven steps and writes it as
 * one G_TRASFERIMENTI row plus one G_PERSONExTRASFERIMENTO row per listed party. apri opens or
 * closes fields by operation, legal form and quota flag, then runs the steps modally. Until the
 * save a party exists only as a list item: its key holds kind and registry id, its sub-items seven
 * dialog values. riempiParte, modificaParte, the step checks and scriviParte share that numbering
 * and must change together. scrivi goes through both party lists within the write it is handed.
 */
#include "desktop/wizards/frm_22_WizTrasferimento.h"

#include "core/common/Errori.h"
#include "core/common/Globali.h"
#include "core/common/commonCombo.h"
#include "core/common/commonControlloInput.h"
#include "core/data/Tesko.h"
#include "desktop/framework/ComportamentiControlli.h"
#include "desktop/framework/funzioniGUI.h"
#include "desktop/wizards/CampiAutocomposizione.h"
#include "desktop/wizards/QuadraturaFrazioni.h"
#include "desktop/wizards/frm_17_InserisciTitolare.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

const char* const kTitoloCampi = "Nuovo Trasferimento (22)";
// Stored in presso_altre_indic, with the other domicile columns empty, for a representative who is
// domiciled at the company's seat.
const QString kSede = QStringLiteral("SEDE DELLA SOCIETA'");

// Opens the message about an incomplete party: a company is named by tax code and denomination, a
// person by surname and first name.
QString incompleto(const SoggettoRegistro& s) {
    return s.impresa ? QStringLiteral("Per l'impresa - ") + s.codiceFiscale + QLatin1Char(' ') + s.cognomeDenominazione
                     : QStringLiteral("Per la persona - ") + s.cognomeDenominazione + QLatin1Char(' ') + s.nome;
}

// The mandatory data that a party lacks, each label followed by fine; a
// company without its seat's state lacks "Stato Sede" when it is chosen
// (inserimento) and "Stato" at the save.
QString mancanti(const SoggettoRegistro& s, const QString& fine, bool inserimento) {
    QString lista;
    // Appends a label or nothing, so an empty list means that nothing mandatory is lacking. The
    // separator must follow every label, the last included, because controllaDatiAnagraficiPersona
    // counts separators to get the number of gaps.
    auto manca = [&](bool vuoto, const char* etichetta) {
        if (vuoto) lista += QString::fromLatin1(etichetta) + fine;
    };
    if (s.impresa) {
        // An empty state is reported alone, without asking for the tax code as well. The tax code
        // is demanded only for "I"; any other non-empty state passes without one.
        if (s.cittadinanza.isEmpty())
            manca(true, inserimento ? "Stato Sede" : "Stato");
        else if (s.cittadinanza == QLatin1String("I"))
            manca(s.codiceFiscale.isEmpty(), "Codice fiscale");
        manca(s.cognomeDenominazione.isEmpty(), "Denominazione");
    } else {
        if (s.cittadinanza.isEmpty())
            manca(true, "Cittadinanza");
        else if (s.cittadinanza == QLatin1String("I"))
            manca(s.codiceFiscale.isEmpty(), "Codice fiscale");
        manca(s.cognomeDenominazione.isEmpty(), "Cognome");
        manca(s.nome.isEmpty(), "Nome");
        manca(s.dataNascitaTesto().isEmpty(), "Data di nascita");
        manca(s.sesso.isEmpty(), "Sesso");
    }
    return lista;
}

// Picks the picture name for a party: any type but "F" is a company, and any sex but "M" gives
// fisicaF. With maiuscole the sex is folded first, so "m" gives fisicaM; without it, fisicaF.
QString icona(const QString& tipo, const SoggettoRegistro& s, bool maiuscole) {
    if (tipo != QLatin1String("F")) return QStringLiteral("giuridica");
    const QString sesso = maiuscole ? s.sesso.toUpper() : s.sesso;
    return sesso == QLatin1String("M") ? QStringLiteral("fisicaM") : QStringLiteral("fisicaF");
}

}  // namespace

// Builds the pages of all the steps, then the disabled design state, then the handlers. Nothing
// here may depend on the operation or the legal form, which arrive only later, in apri.
frm_22_WizTrasferimento::frm_22_WizTrasferimento() : Autocomposizione(QStringLiteral("frm_22_WizTrasferimento")) {
    setCaption(QStringLiteral("(22) Autocomposizione trasferimento"));
    auto nomina = [](ui::Control* c, const char* nome) { c->setName(QString::fromLatin1(nome)); };
    imlSoggetti = new ui::ImageList(this, QStringLiteral("imlSoggetti"));
    CampiAutocomposizione::immaginiSoggetti(*imlSoggetti);
    auto pagina = [this](int i) {
        // aggiungiPasso is handed the page without its number, so the pages are built in ascending
        // order, 0 to 6. The navigation, the captions and verificaPasso all compare these numbers;
        // inserting a page means renumbering them too.
        auto* p = picStep.add(i, new ui::PictureBox(body()));
        aggiungiPasso(p);
        return p;
    };
    auto indicazione = [this](QWidget* dove, int i, const QString& t) {
        auto* l = lblIndicazioni.add(i, new ui::Label(dove, t));
        l->setWordWrap(true);
        return l;
    };
    auto lista = [this, &nomina](QWidget* dove, const char* nome) {
        auto* l = new ui::ListView(dove);
        nomina(l, nome);
        l->setSmallIcons(imlSoggetti);
        return l;
    };
    auto pulsante = [&nomina](QWidget* dove, QBoxLayout* riga, const char* nome, const char* testo) {
        auto* b = new ui::CommandButton(dove, QString::fromUtf8(testo));
        nomina(b, nome);
        riga->addWidget(b);
        return b;
    };

    // Step 0.
    ui::PictureBox* p0 = pagina(0);
    auto* g = new QGridLayout(p0);
    g->addWidget(indicazione(p0, 0, QStringLiteral("Compilare i dati metrologici")), 0, 0, 1, 6);
    auto etichetta = [p0](const QString& t) { return new ui::Label(p0, t); };
    // The markers are made first and placed later: 0 beside the date, 1 beside the type, 2 beside
    // the nominal value. apri hides all three for a transfer, and number 0 for quotas.
    for (int i = 0; i < 3; ++i) {
        auto* m = LblObbligatori.add(i, new ui::Label(p0, QStringLiteral("(*)")));
        m->setForeColor(ui::vbRed);
    }
    lblData = etichetta(QStringLiteral("Data di iscrizione del trasferimento nel libro soci ............"));
    nomina(lblData, "lblData");
    g->addWidget(lblData, 1, 0);
    dtpDataTrasf = new ui::TextBox(p0);
    nomina(dtpDataTrasf, "dtpDataTrasf");
    dtpDataTrasf->setMaxLength(10);
    dtpDataTrasf->setMaximumWidth(ui::pixels(1400));
    g->addWidget(dtpDataTrasf, 1, 1, 1, 2);
    g->addWidget(LblObbligatori.find(0), 1, 6);
    g->addWidget(etichetta(QStringLiteral("Tipo variazione (codice)")), 2, 0);
    TxtTipoTrasf = new ui::TextBox(p0);
    nomina(TxtTipoTrasf, "TxtTipoTrasf");
    TxtTipoTrasf->setMaximumWidth(ui::pixels(500));
    g->addWidget(TxtTipoTrasf, 2, 1);
    cboTipoTrasf = new ui::ComboBox(p0, ui::vbComboDropDownList);
    nomina(cboTipoTrasf, "cboTipoTrasf");
    g->addWidget(cboTipoTrasf, 2, 2, 1, 4);
    g->addWidget(LblObbligatori.find(1), 2, 6);
    g->addWidget(etichetta(QStringLiteral("Valuta....................................")), 3, 0);
    txtValuta = new ui::TextBox(p0);
    nomina(txtValuta, "txtValuta");
    txtValuta->setMaximumWidth(ui::pixels(500));
    g->addWidget(txtValuta, 3, 1);
    CmbValuta = new ui::ComboBox(p0, ui::vbComboDropDownList);
    nomina(CmbValuta, "CmbValuta");
    g->addWidget(CmbValuta, 3, 2, 1, 4);
    lNumero = etichetta(QStringLiteral("Numero di azioni.............................."));
    nomina(lNumero, "lNumero");
    g->addWidget(lNumero, 4, 0);
    txtNumeroAzioni = new ui::TextBox(p0);
    nomina(txtNumeroAzioni, "txtNumeroAzioni");
    txtNumeroAzioni->setMaxLength(17);
    g->addWidget(txtNumeroAzioni, 4, 1, 1, 2);
    g->addWidget(etichetta(QStringLiteral("Valore nominale.................")), 5, 0);
    CampiAutocomposizione::rigaImporto(*g, p0, 5, txtValoreAzioni, "txtValoreAzioni", 19, lVirgola, "lVirgola",
                                       txtDecimali, "txtDecimali");
    g->addWidget(LblObbligatori.find(2), 5, 6);
    LVersato = etichetta(QStringLiteral("Versato................................."));
    nomina(LVersato, "LVersato");
    g->addWidget(LVersato, 6, 0);
    CampiAutocomposizione::rigaImporto(*g, p0, 6, TxtVersato, "TxtVersato", 19, LVirgolaVersato, "LVirgolaVersato",
                                       TxtDecVersato, "TxtDecVersato");
    for (ui::TextBox* t : {txtNumeroAzioni, txtValoreAzioni, TxtVersato}) CampiAutocomposizione::allineaADestra(*t);
    for (ui::TextBox* t : {txtDecimali, TxtDecVersato}) CampiAutocomposizione::centra(*t);
    // Adds a caption and a text box with its link label. The index ties the link to the box in the
    // click handler further down: 0 is txtNote, 1 is TxtVincoli.
    auto nota = [&](int riga, const QString& testo, int indice, ui::TextBox*& box, const char* nome) {
        auto* l = etichetta(testo);
        g->addWidget(l, riga, 0, Qt::AlignTop);
        box = CampiAutocomposizione::notaConLink(*g, p0, riga, nome, lblNote, indice);
        return l;
    };
    lblVincoli = nota(7, QStringLiteral("Vincoli............."), 1, TxtVincoli, "TxtVincoli");
    nomina(lblVincoli, "lblVincoli");
    nota(8, CampiAutocomposizione::didascaliaNote(20), 0, txtNote, "txtNote");
    Label5 = etichetta(QStringLiteral("(*) Questi campi, necessari all'individuazione della quota, devono essere "
                                      "obbligatoriamente forniti così come già iscritti nel Registro Imprese, pena il "
                                      "respingimento della pratica."));
    nomina(Label5, "Label5");
    Label5->setWordWrap(true);
    g->addWidget(Label5, 9, 0, 1, 7);
    g->setColumnStretch(2, 1);

    // Steps 1 and 3: one holder or co-holders.
    auto titolarita = [&](int passo, const QString& domanda, ui::ControlArray<ui::OptionButton>& opzioni) {
        // passo is both the page number and the index of the page's lblIndicazioni. Option 0 must
        // stay the single holder and option 1 the co-holders, because the list commands, the
        // captions and controllaLato read them by index.
        ui::PictureBox* p = pagina(passo);
        auto* v = new QVBoxLayout(p);
        v->addWidget(indicazione(p, passo, domanda));
        v->addWidget(opzioni.add(0, new ui::OptionButton(p, QStringLiteral("Da un solo titolare"))));
        v->addWidget(opzioni.add(1, new ui::OptionButton(p, QStringLiteral("Da più contitolari"))));
        v->addStretch(1);
    };
    // Steps 2 and 4: the holders.
    auto titolari = [&](int passo, ui::ListView*& elenco, const char* nome, ui::CommandButton*& nuovo, const char* n1,
                        ui::CommandButton*& modifica, const char* n2, ui::CommandButton*& elimina, const char* n3) {
        ui::PictureBox* p = pagina(passo);
        auto* v = new QVBoxLayout(p);
        // The caption starts empty because it depends on the option chosen one page earlier;
        // impostaPasso writes it when the step is shown.
        v->addWidget(indicazione(p, passo, QString()));
        auto* riga = new QHBoxLayout;
        elenco = lista(p, nome);
        riga->addWidget(elenco, 1);
        auto* comandi = new QVBoxLayout;
        nuovo = pulsante(p, comandi, n1, "&Nuovo");
        modifica = pulsante(p, comandi, n2, "&Modifica");
        elimina = pulsante(p, comandi, n3, "&Elimina");
        comandi->addStretch(1);
        riga->addLayout(comandi);
        v->addLayout(riga, 1);
    };
    // Steps 1 and 2 hold the previous situation, 3 and 4 the updated one. Controls with DN belong
    // to the previous side and those with AN to the updated; the bool aggiornata of the methods
    // below makes the same distinction.
    titolarita(1, QStringLiteral("Da chi è composta la situazione precedente?"), optTitolare);
    titolari(2, lsvContitolariDN, "lsvContitolariDN", cmdNuovoDN, "cmdNuovoDN", cmdModificaDN, "cmdModificaDN",
             cmdEliminaDN, "cmdEliminaDN");
    titolarita(3, QStringLiteral("Da chi è composta la situazione aggiornata ?"), optTitolareAN);
    titolari(4, lsvContitolariAN, "lsvContitolariAN", cmdNuovoContitolare, "cmdNuovoContitolare", cmdModificaAN,
             "cmdModificaAN", cmdEliminaContitolari, "cmdEliminaContitolari");

    // Step 5: bare owners and usufructuaries.
    ui::PictureBox* p5 = pagina(5);
    auto* g5 = new QGridLayout(p5);
    g5->addWidget(indicazione(p5, 5, QStringLiteral("Inserire le persone usufruttuarie")), 0, 0, 1, 3);
    g5->addWidget(new ui::Label(p5, QStringLiteral("Persone in nuda proprietà")), 1, 0);
    g5->addWidget(new ui::Label(p5, QStringLiteral("Persone usufruttuarie")), 1, 1);
    // This list has no commands of its own: controllaLato fills it from the updated holders whose
    // right has code 05.
    lsvContitolariNP = lista(p5, "lsvContitolariNP");
    g5->addWidget(lsvContitolariNP, 2, 0);
    lsvUsufruttuari = lista(p5, "lsvUsufruttuari");
    g5->addWidget(lsvUsufruttuari, 2, 1);
    auto* comandi5 = new QVBoxLayout;
    cmdNuovoUSF = pulsante(p5, comandi5, "cmdNuovoUSF", "&Inserisci...");
    cmdEliminaUSF = pulsante(p5, comandi5, "cmdEliminaUSF", "&Elimina");
    comandi5->addStretch(1);
    g5->addLayout(comandi5, 2, 2);

    // Step 6.
    ui::PictureBox* p6 = pagina(6);
    auto* v6 = new QVBoxLayout(p6);
    auto* fine = new ui::Label(p6, QStringLiteral("Sono stati raccolti tutti i dati necessari al fine di creare un nuovo "
                                                  "pacchetto. Premere il pulsante \"Fine !\" per proseguire."));
    fine->setWordWrap(true);
    v6->addWidget(fine);
    v6->addStretch(1);

    // Design state.
    for (ui::Control* c : std::initializer_list<ui::Control*>{TxtVincoli, lblVincoli, TxtVersato, TxtDecVersato})
        c->widget()->setEnabled(false);
    // The restrictions box, its caption and this link start disabled together, and apri enables
    // the three together, so the rule's refusal needs no branch there.
    lblNote(1).setEnabled(false);

    // Field input.
    dtpDataTrasf->onKeyPress = [](int& k) { commonControlloInput::FiltroPassaData(k); };
    dtpDataTrasf->onLostFocus = [this] { CampiAutocomposizione::completaData(*dtpDataTrasf); };
    dtpDataTrasf->onClick = [this] { impostaPasso(); };
    TxtTipoTrasf->onKeyPress = [](int& k) { commonControlloInput::FiltroPassaNumeri(k); };
    // The code box and the combo drive each other: typing looks the code up in the combo, and a
    // click in the combo writes its code back into the box. The box is what the navigation and
    // scrivi read.
    TxtTipoTrasf->onChange = [this] { TxtTipoTrasf_Change(); };
    TxtTipoTrasf->onLostFocus = [this] { TxtTipoTrasf_LostFocus(); };
    cboTipoTrasf->onClick = [this] { TxtTipoTrasf->setText(commonCombo::GetCodiceCombo(*cboTipoTrasf)); };
    txtValuta->onKeyPress = [](int& k) { commonControlloInput::FiltroPassaCaratteri(k); };
    txtValuta->onChange = [this] { txtValuta_Change(); };
    txtValuta->onLostFocus = [this] { txtValuta_LostFocus(); };
    CmbValuta->onClick = [this] { CmbValuta_Click(); };
    const auto passo = [this] { impostaPasso(); };
    CampiAutocomposizione::collegaImporti({txtNumeroAzioni, txtValoreAzioni, TxtVersato}, passo, true);
    // Assigned after collegaImporti so that this handler is the one that stands. In euro, a
    // paid-up amount of 500 left with empty decimals gets "00", which verificaPasso would
    // otherwise ask for under the legal forms that require the amount; an empty amount leaves the
    // decimals empty.
    TxtVersato->onLostFocus = [this] {
        CampiAutocomposizione::controllaNumerico(*TxtVersato);
        if (txtValuta->text() == QLatin1String("EU") && TxtDecVersato->text().isEmpty() && !TxtVersato->text().isEmpty())
            TxtDecVersato->setText(QStringLiteral("00"));
    };
    CampiAutocomposizione::collegaDecimali({txtDecimali, TxtDecVersato}, passo);
    ComportamentiControlli::virgolaAiDecimali(*txtValoreAzioni, *txtDecimali);
    ComportamentiControlli::virgolaAiDecimali(*TxtVersato, *TxtDecVersato);
    CampiAutocomposizione::collegaTesti({txtNote, TxtVincoli});
    // The enabled state is tested here because the restrictions link must import nothing into
    // TxtVincoli while that box is closed by the legal form's rule.
    lblNote.handle(&ui::Label::onClick, [this](int i) {
        if (lblNote(i).enabled()) CampiAutocomposizione::importaNota(i == 0 ? *txtNote : *TxtVincoli, QStringLiteral("IntS"));
    });
    LblObbligatori.handle(&ui::Label::onClick, [](int) { ui::msgBox(QStringLiteral("(*) In questi campo"), ui::vbOKOnly); });

    // The flag picks the side: false works on the previous situation, true on the updated one.
    // Deletion needs no side and takes the list itself.
    cmdNuovoDN->onClick = [this] { nuovaParte(false); };
    cmdNuovoContitolare->onClick = [this] { nuovaParte(true); };
    cmdModificaDN->onClick = [this] { modificaParte(false); };
    cmdModificaAN->onClick = [this] { modificaParte(true); };
    cmdEliminaDN->onClick = [this] { eliminaParte(*lsvContitolariDN); };
    cmdEliminaContitolari->onClick = [this] { eliminaParte(*lsvContitolariAN); };
    cmdNuovoUSF->onClick = [this] { cmdNuovoUSF_Click(); };
    cmdEliminaUSF->onClick = [this] { eliminaParte(*lsvUsufruttuari); };
    // The save runs no step check.
    cmdFine->onClick = [this] { conferma(QStringLiteral("Salva")); };
    onLoad = [this] { funzioniGUI::ImpostaCarattereForm(*this, QStringLiteral("Tahoma")); };
    moveTwips(0, 0, 10200, 7000);
}

// ---- opening -------------------------------------------------------------------------------

void frm_22_WizTrasferimento::OpenfrmWizTrasferimento(QString& myNomeID, long& myId, QString& myformagiuridica,
                                                      bool& myQuote, QString& frmOrig, int TipoOp, long& last_trasf,
                                                      const QString& codOperazione) {
    Q_UNUSED(last_trasf);
    // The wizard is local to this call, so every opening starts with empty lists and new members,
    // and nothing of it outlives the modal run.
    frm_22_WizTrasferimento w;
    w.apri(myNomeID, myId, myformagiuridica, myQuote, frmOrig, TipoOp, codOperazione);
}

// A variation (operation 3) offers only type 07, a transfer every type but 07 and 08. Both the
// first load and the lookup of a typed code use this query, so typing cannot bring an excluded
// type into the combo.
QString frm_22_WizTrasferimento::queryTipi() const {
    return tipoOp_ == 3 ? QStringLiteral("SELECT * FROM TABELLA_TQS WHERE CODICE='07' ORDER BY CODICE")
                        : QStringLiteral("SELECT * FROM TABELLA_TQS WHERE CODICE<>'07' And CODICE<>'08' ORDER BY CODICE");
}

// Readies the form for one operation and shows it from step 0. An operation of 3 is a variation,
// any other value a transfer; this decides captions, offered types, markers and the path through
// the steps.
void frm_22_WizTrasferimento::apri(const QString& nomeID, long id, const QString& forma, bool quote,
                                   const QString& frmOrig, int tipoOp, const QString& codOperazione) {
    load();
    // The members are set before any combo or text is touched: queryTipi reads tipoOp_, and the
    // handlers of the currency box read forma_ and frmOrig_.
    frmOrig_ = frmOrig;
    tipoOp_ = tipoOp;
    id_ = id;
    nomeID_ = nomeID;
    quote_ = quote;
    forma_ = forma;
    datiModificati = false;
    codOperazione_ = codOperazione;

    if (tipoOp == 3) {
        lblTitolo->setCaption(QStringLiteral("Nuova Variazione"));
        setCaption(QStringLiteral("(22) Autocomposizione variazione"));
        // The type is preset to 07 and both its controls are closed. passoSuccessivo looks for
        // this same code in TxtTipoTrasf before it passes over the previous situation, so the two
        // must change together.
        commonCombo::CaricaCombo(*cboTipoTrasf, queryTipi(), QStringLiteral("DESCRIZIONE"), QStringLiteral("CODICE"),
                                 QStringLiteral("07"), false, true);
        TxtTipoTrasf->setEnabled(false);
        cboTipoTrasf->setEnabled(false);
        Label5->show();
    } else {
        lblTitolo->setCaption(QStringLiteral("Nuovo Trasferimento"));
        setCaption(QStringLiteral("(22) Autocomposizione trasferimento"));
        commonCombo::CaricaCombo(*cboTipoTrasf, queryTipi(), QStringLiteral("DESCRIZIONE"), QStringLiteral("CODICE"),
                                 codOperazione_, false, true);
        for (ui::Label* l : LblObbligatori.items()) l->hide();
        Label5->hide();
    }
    // With no row selected the box must not show a code that the combo lacks; verificaPasso then
    // stops step 0 for want of a type.
    if (cboTipoTrasf->listIndex() < 0) TxtTipoTrasf->setText(QString());

    // Only "V" keeps the restrictions closed; any other content of the rule's cell, an empty one
    // included, opens them.
    if (CampiAutocomposizione::cellaRegola(4, 95, forma, QStringLiteral("Vincoli"), QString::fromUtf8(kTitoloCampi)) !=
        QLatin1String("V")) {
        TxtVincoli->setEnabled(true);
        lblNote(1).setEnabled(true);
        lblVincoli->setEnabled(true);
    }
    // Open does not mean required. For quotas the paid-up amount can always be typed, but
    // verificaPasso demands it only when formaConVersato holds, so a quota under another legal
    // form may leave it empty.
    const bool versato = quote || CampiAutocomposizione::formaConVersato(forma);
    if (quote) {
        lblData->setCaption(QStringLiteral("Data Variazione"));
        lNumero->hide();
        txtNumeroAzioni->hide();
        LblObbligatori(0).hide();
    } else {
        lNumero->show();
        txtNumeroAzioni->show();
    }
    // Shares carry a paid-up amount only for the legal forms that require one.
    TxtVersato->setEnabled(versato);
    TxtDecVersato->setEnabled(versato);

    impostaColonneElenchi();
    // Both sides start as a single holder, which limits each list to one item until the user picks
    // the co-holders option.
    optTitolare(0).setValue(true);
    optTitolareAN(0).setValue(true);
    // Without a parent key the form returns before mostraModale and is never shown, since scrivi
    // would have no row to attach the transfer to. An empty legal form, below, only gives a
    // message and the wizard still opens.
    if (id_ == 0) {
        ui::msgBox(QStringLiteral("valoreID non valorizzato!"), ui::vbCritical, QStringLiteral("forma_load"));
        return;
    }
    if (forma_.isEmpty())
        ui::msgBox(QStringLiteral("codiceFormaGiuridicaImpresa non valorizzato!"), ui::vbCritical,
                   QStringLiteral("form_load"));
    Tesko::CaricaComboValuta(*CmbValuta, QStringLiteral("CODICE"), QStringLiteral("DESCRIZIONE"), QString(), false);
    CmbValuta->setListIndex(-1);
    // Euro is preset through the code box rather than the combo, so that txtValuta_Change brings
    // the combo and the decimals into line with it.
    txtValuta->setText(QStringLiteral("EU"));
    // Cleared again after the presets, which are not the user's work; otherwise an untouched
    // wizard could count as changed.
    datiModificati = false;
    mostraModale(0);
}

// Sets the columns that give the sub-items their numbers. Persona is the item's text, so the next
// column, Codice, is sub-item 1 and TipoRuolo is sub-item 7. Columns are cleared first so that a
// second call does not double them.
void frm_22_WizTrasferimento::impostaColonneElenchi() {
    for (ui::ListView* l : {lsvContitolariDN, lsvContitolariAN}) {
        l->clearColumns();
        l->addColumn(QStringLiteral("Persona"), 2800);
        l->addColumn(QStringLiteral("Codice"), 800, QString(), ui::lvwColumnCenter);
        l->addColumn(QStringLiteral("Frazione"), 800, QString(), ui::lvwColumnCenter);
        l->addColumn(QStringLiteral("Descrizione"), 2500);
        // Almost no width, yet the column is needed: it carries sub-item 4, the free description
        // of the right, which goes back to the dialog on a change and into altroDirittoDescrizione
        // at the save.
        l->addColumn(QStringLiteral("DescrizioneAltroTipo"), 10);
        l->addColumn(QStringLiteral("Rappresentante"), 1500);
        l->addColumn(QStringLiteral("Presso Sede"), 1500);
        l->addColumn(QStringLiteral("TipoRuolo"), 800);
    }
    // These two lists have only one column after the name, so the fraction is sub-item 1 here, not
    // sub-item 2 as in the party lists.
    lsvContitolariNP->clearColumns();
    lsvContitolariNP->addColumn(QStringLiteral("Persona"), 1200);
    lsvContitolariNP->addColumn(QStringLiteral("Frazione"), 800);
    lsvUsufruttuari->clearColumns();
    lsvUsufruttuari->addColumn(QStringLiteral("Persona"), 2200);
    lsvUsufruttuari->addColumn(QStringLiteral("Frazione"), 800);
}

// ---- navigation -------------------------------------------------------------------------------

int frm_22_WizTrasferimento::passoSuccessivo(int passo) {
    // A variation goes from step 0 straight to step 3, past the two pages of the previous
    // situation. Both tests must hold: the operation and the type code.
    if (passo == 0 && TxtTipoTrasf->text() == QLatin1String("07") && tipoOp_ == 3) return 3;
    // The check of the updated situation has already led to the bare owners.
    if (passo == 4) return 6;
    return passo + 1;
}

int frm_22_WizTrasferimento::passoPrecedente(int passo) {
    // Going back from the last step lands on the updated holders when no bare owner is listed;
    // with at least one, 6 - 1 gives step 5.
    if (passo == 6 && lsvContitolariNP->itemCount() == 0) return 4;
    return passo - 1;
}

void frm_22_WizTrasferimento::impostaPasso() {
    // The base class goes first and then the captions are adapted. The method also runs on input,
    // for instance on a click in the date box, so it must bear being repeated within one step; it
    // only rewrites captions here.
    Autocomposizione::impostaPasso();
    // The caption is worked out at each showing because the user can go back a page and change the
    // option.
    if (passoCorrente() == 2)
        lblIndicazioni(2).setCaption(optTitolare(0).value()
                                         ? QStringLiteral("Inserire il titolare della situazione precedente")
                                         : QStringLiteral("Inserire i contitolari della situazione precedente"));
    if (passoCorrente() == 4)
        lblIndicazioni(4).setCaption(optTitolareAN(0).value()
                                         ? QStringLiteral("Inserire il titolare della situazione aggiornata")
                                         : QStringLiteral("Inserire i contitolari della situazione aggiornata"));
}

// ---- field input -----------------------------------------------------------------------------------

void frm_22_WizTrasferimento::TxtTipoTrasf_Change() {
    CampiAutocomposizione::cercaCodice(*TxtTipoTrasf, *cboTipoTrasf, [this](const QString& codice) {
        commonCombo::CaricaCombo(*cboTipoTrasf, queryTipi(), QStringLiteral("DESCRIZIONE"), QStringLiteral("CODICE"),
                                 codice, true, true);
    });
}

void frm_22_WizTrasferimento::TxtTipoTrasf_LostFocus() {
    // The refusal waits until the focus leaves the box: while a code such as 07 is being typed,
    // its first digit alone matches nothing and must be tolerated.
    CampiAutocomposizione::rifiutaCodice(*TxtTipoTrasf, *cboTipoTrasf,
                                         QStringLiteral("Codice Trasferimento inserito non Corretto!"),
                                         QString::fromUtf8(kTitoloCampi));
}

// Keeps the currency combo in step with the typed code. An empty code deselects; up to two
// characters reload the combo for that code; a longer text is tried in the other mode of
// CaricaComboValuta, and the box is emptied when the combo ends up without a text.
void frm_22_WizTrasferimento::txtValuta_Change() {
    const QString codice = txtValuta->text();
    if (codice.isEmpty()) {
        CmbValuta->setListIndex(-1);
    } else if (codice.size() <= 2) {
        Tesko::CaricaComboValuta(*CmbValuta, QStringLiteral("CODICE"), QStringLiteral("DESCRIZIONE"), codice, false);
    } else {
        Tesko::CaricaComboValuta(*CmbValuta, QStringLiteral("CODICE"), QStringLiteral("DESCRIZIONE"), codice, true);
        if (CmbValuta->text().isEmpty()) txtValuta->setText(QString());
    }
    // Only empty decimals are filled with "00", so cents already typed survive when the code is
    // set again. The paid-up decimals are touched only under the legal forms that require that
    // amount.
    if (txtValuta->text() == QLatin1String("EU")) {
        if (CampiAutocomposizione::formaConVersato(forma_)) {
            if (TxtDecVersato->text().isEmpty()) TxtDecVersato->setText(QStringLiteral("00"));
            TxtDecVersato->setEnabled(true);
        }
        if (txtDecimali->text().isEmpty()) txtDecimali->setText(QStringLiteral("00"));
        LVirgolaVersato->setEnabled(true);
    }
}

void frm_22_WizTrasferimento::txtValuta_LostFocus() {
    CampiAutocomposizione::rifiutaValuta(*txtValuta, *CmbValuta, QString::fromUtf8(kTitoloCampi));
}

void frm_22_WizTrasferimento::CmbValuta_Click() {
    CmbValuta->setToolTipText(CmbValuta->text());
    // The code is read into a local before setText, because txtValuta_Change reloads this very
    // combo; the test below uses the local and does not depend on what the reload selects.
    const QString codice = commonCombo::GetCodiceCombo(*CmbValuta);
    txtValuta->setText(codice);
    // Other currencies have no decimals: both boxes are closed, emptied and greyed, so cents typed
    // for euro do not remain beside an amount in another currency.
    if (codice != QLatin1String("EU")) {
        for (ui::TextBox* t : {txtDecimali, TxtDecVersato}) {
            t->setEnabled(false);
            t->setText(QString());
            t->setBackColor(ui::vbButtonFace);
        }
    } else {
        txtDecimali->setEnabled(true);
        txtDecimali->setBackColor(ui::vbWindowBackground);
        if (frmOrig_ != QLatin1String("14")) {
            TxtDecVersato->setEnabled(true);
            TxtDecVersato->setBackColor(ui::vbWindowBackground);
        }
    }
}

// ---- party lists ----------------------------------------------------------------------------------------

bool frm_22_WizTrasferimento::controllaDatiAnagraficiPersona(const SoggettoRegistro& s, const QString& rappresentante,
                                                              const QString& pressoSede) {
    // Decides whether a party may enter the list. conta adds up the gaps in the registry data and
    // in the domicile; lista names only the former, and that is why the two refusals below have
    // different messages.
    const QString lista = mancanti(s, QStringLiteral(", "), true);
    // Each label ends with the separator, so "Nome, Sesso, " counts 2.
    int conta = static_cast<int>(lista.count(QStringLiteral(", ")));
    // The domicile matters only for a representative who is not domiciled at the seat; for the
    // others scriviParte leaves the address columns empty or writes the seat.
    if (!rappresentante.isEmpty() && pressoSede.isEmpty()) {
        if (s.stato.isEmpty()) {
            ++conta;
        } else if (s.stato == QLatin1String("I")) {
            // Province, postcode and street number are asked only when the state is "I".
            // Municipality and street, below, are asked whatever the state is: an Italian address
            // without postcode and street counts 2, and an empty state adds 1 by itself.
            for (const QString* v : {&s.provincia, &s.cap, &s.civico})
                if (v->isEmpty()) ++conta;
        }
        for (const QString* v : {&s.comune, &s.via})
            if (v->isEmpty()) ++conta;
        // A complete certified mail address makes up for any gap in the postal one, but not for
        // registry data: with three address gaps and an empty lista, conta falls from 3 to 0 and
        // the party is accepted. scriviParte makes the same exchange at the save.
        if (s.pecCompleta() && lista.isEmpty()) conta = 0;
    }
    if (conta == 0) return true;
    if (!lista.isEmpty()) {
        ui::msgBox(incompleto(s) + QStringLiteral(" - Mancano i seguenti dati obbligatori:\r") + lista +
                       QStringLiteral("\rCompletarli, altrimenti non è possibile procedere!"),
                   ui::vbExclamation);
        return false;
    }
    ui::msgBox(s.impresa ? QStringLiteral("Salvataggio impresa annullato! Dati di residenza anagrafica o PEC incompleti.")
                         : QStringLiteral("Salvataggio persona annullato! Dati di residenza anagrafica o PEC incompleti."),
               ui::vbExclamation, QStringLiteral("Dati del domicilio"));
    return false;
}

namespace {

// Gives the dialog the values common to adding, changing and choosing a usufructuary; the callers
// add caption, role and, for a change, the data of the item.
frm_17_InserisciTitolare::DatiTitolare apertura(const QString& frmOrig, const QString& forma, int tipoOp, bool quote) {
    frm_17_InserisciTitolare::DatiTitolare d;
    d.frmOrig = frmOrig;
    d.codFormaGiur = forma;
    d.Trasf_Var = tipoOp;
    // The representative boxes for quotas, and for the shares of the legal
    // forms that require exactly one representative per side.
    d.quote = quote || CampiAutocomposizione::formaConVersato(forma);
    return d;
}

// Looks for a key in a list, whose items are numbered from 1. A change passes its own item as
// esclusa, so that the item does not clash with itself; an addition passes nullptr and compares
// with all.
bool chiavePresente(const ui::ListView& lista, const QString& chiave, const ui::ListItem* esclusa) {
    for (int i = 1; i <= lista.itemCount(); ++i) {
        const ui::ListItem* v = lista.item(i);
        if (v != esclusa && v->key() == chiave) return true;
    }
    return false;
}

void riempiParte(ui::ListItem& v, const frm_17_InserisciTitolare::DatiTitolare& d) {
    // The order of this array is the column order of the party lists: Titolarita at index 0
    // becomes sub-item 1, and Rappresentante at index 4 becomes sub-item 5, which
    // unSoloRappresentante counts. modificaParte reads them back by the same numbers.
    const QString valori[] = {d.Titolarita, d.Frazione,       d.TitolaritaDesc, d.titoloAltroDesc,
                              d.Rappresentante, d.PressoSede, d.TipoRuolo};
    for (int i = 0; i < 7; ++i) v.setSubItem(i + 1, valori[i]);
}

}  // namespace

// Adds a party to one side: the dialog returns its choice in d, the registry data are checked, and
// only then is the item made. Every refusal returns before addItem, so the list stays as it was.
void frm_22_WizTrasferimento::nuovaParte(bool aggiornata) {
    ui::ListView& lista = aggiornata ? *lsvContitolariAN : *lsvContitolariDN;
    auto& opzioni = aggiornata ? optTitolareAN : optTitolare;
    const QString titolo = aggiornata ? QStringLiteral("Nuova parte avente causa") : QStringLiteral("Nuova parte dante causa");
    try {
        // The limit of a single holder is tested before the dialog opens, so the user does not
        // fill it in for nothing. controllaLato repeats the test, as the option can be changed
        // after the items were added.
        if (lista.itemCount() > 0 && opzioni(0).value()) {
            ui::msgBox(QStringLiteral("Il titolare è già inserito. Per modificare i suoi dati è necessario eliminarlo."),
                       ui::vbInformation, QStringLiteral("Inserisci titolare"));
            return;
        }
        auto d = apertura(frmOrig_, forma_, tipoOp_, quote_);
        const QString lato = aggiornata ? QStringLiteral("situazione aggiornata") : QStringLiteral("situazione precedente");
        d.Caption = (opzioni(0).value() ? QStringLiteral("Inserisci il titolare ") : QStringLiteral("Inserisci il contitolare ")) +
                    lato;
        d.flag_contitolari = opzioni(1).value();
        d.Ruolo = aggiornata ? QStringLiteral("AVSA") : QStringLiteral("DASP");
        frm_17_InserisciTitolare::Openfrm_InserisciTitolare(d);
        // An empty name is how a dialog that was left without a person is recognised.
        if (d.nomePersona.isEmpty()) return;
        // Reduces the type to F or G, so the key's first character has only two forms, and
        // everything but F is read from the registry as a company.
        const QString tipo = d.TipoPersona == QLatin1String("F") ? QStringLiteral("F") : QStringLiteral("G");
        const SoggettoRegistro s = SoggettoRegistro::leggi(*globali().dbZelvo, tipo != QLatin1String("F"), d.IDPersona);
        if (s.trovato && !controllaDatiAnagraficiPersona(s, d.Rappresentante, d.PressoSede)) return;
        // The key is kind, position, bar and registry id: a person with id 45 added as the second
        // item gets "F2|45". The part after the bar is what modificaParte and scriviParte read
        // back as the id.
        const QString chiave = tipo + QString::number(lista.itemCount() + 1) + QLatin1Char('|') + QString::number(d.IDPersona);
        if (chiavePresente(lista, chiave, nullptr)) {
            ui::msgBox(QStringLiteral("ATTENZIONE! Questa persona è già inserita."), ui::vbExclamation, titolo);
            return;
        }
        ui::ListItem* v = lista.addItem(-1, chiave, d.nomePersona, vb::Variant(icona(tipo, s, false)));
        riempiParte(*v, d);
        lista.setSelectedItem(v);
        lista.takeFocus();
    } catch (const vb::Errore& e) {
        // segnalaAvviso gets the error first; number and description are shown only when it
        // returns false. The catch keeps an error of the dialog or the registry within this
        // command.
        if (!segnalaAvviso(e))
            ui::msgBox(QStringLiteral("Errore n.") + QString::number(e.number()) + QStringLiteral(" - ") + e.description(),
                       ui::vbCritical, titolo);
    }
}

// Reopens the dialog with the values held by the selected item and then replaces the item instead
// of editing it, because its key contains the registry id and the user may have chosen another
// person.
void frm_22_WizTrasferimento::modificaParte(bool aggiornata) {
    ui::ListView& lista = aggiornata ? *lsvContitolariAN : *lsvContitolariDN;
    auto& opzioni = aggiornata ? optTitolareAN : optTitolare;
    const QString titolo =
        aggiornata ? QStringLiteral("Modifica parte avente causa") : QStringLiteral("Modifica parte dante causa");
    try {
        if (lista.itemCount() == 0) return;
        ui::ListItem* voce = lista.selectedItem();
        if (!voce) return;
        // Taken while the item still exists: the position goes into the new key and also puts the
        // replacement where the old item stood.
        const int posizione = voce->index();
        auto d = apertura(frmOrig_, forma_, tipoOp_, quote_);
        const QString lato = aggiornata ? QStringLiteral("situazione aggiornata") : QStringLiteral("situazione precedente");
        d.Caption = (opzioni(0).value() ? QStringLiteral("Modifica del titolare ") : QStringLiteral("Modifica del contitolare ")) +
                    lato;
        // Undoes the key: "G3|120" gives kind G and id 120.
        d.TipoPersona = voce->key().left(1);
        d.IDPersona = voce->key().section(QLatin1Char('|'), 1, 1).toLong();
        d.Titolarita = voce->subItem(1);
        d.Frazione = voce->subItem(2);
        d.TitolaritaDesc = voce->subItem(3);
        d.titoloAltroDesc = voce->subItem(4);
        d.Rappresentante = voce->subItem(5);
        d.PressoSede = voce->subItem(6);
        d.TipoRuolo = voce->subItem(7);
        d.modificaTitolare = true;
        d.flag_contitolari = opzioni(1).value();
        d.Ruolo = aggiornata ? QStringLiteral("AVSA") : QStringLiteral("DASP");
        frm_17_InserisciTitolare::Openfrm_InserisciTitolare(d);
        if (d.nomePersona.isEmpty()) return;
        const QString tipo = d.TipoPersona == QLatin1String("F") ? QStringLiteral("F") : QStringLiteral("G");
        const SoggettoRegistro s = SoggettoRegistro::leggi(*globali().dbZelvo, tipo != QLatin1String("F"), d.IDPersona);
        if (s.trovato && !controllaDatiAnagraficiPersona(s, d.Rappresentante, d.PressoSede)) return;
        const QString chiave = tipo + QString::number(posizione) + QLatin1Char('|') + QString::number(d.IDPersona);
        // The item being changed is left out of the search: if the person stays the same, the new
        // key can equal its own, for instance "F2|45" again.
        if (chiavePresente(lista, chiave, voce)) {
            ui::msgBox(QStringLiteral("ATTENZIONE! Questa persona è già inserita."), ui::vbExclamation, titolo);
            return;
        }
        // The old item goes before the new one is added, so the same key never stands twice in the
        // list. voce must not be used from here on; everything needed from it is already in d and
        // posizione.
        lista.removeItem(vb::Variant(posizione));
        ui::ListItem* v = lista.addItem(posizione, chiave, d.nomePersona, vb::Variant(icona(tipo, s, !aggiornata)));
        riempiParte(*v, d);
        lista.setSelectedItem(v);
        lista.takeFocus();
    } catch (const vb::Errore& e) {
        if (!segnalaAvviso(e))
            ui::msgBox(QStringLiteral("Errore n.") + QString::number(e.number()) + QStringLiteral(" - ") + e.description(),
                       ui::vbCritical, titolo);
    }
}

// Serves the holder lists of both sides and the usufructuaries; without a selected item it does
// nothing.
void frm_22_WizTrasferimento::eliminaParte(ui::ListView& lista) {
    ui::ListItem* voce = lista.selectedItem();
    if (!voce) return;
    lista.removeItem(vb::Variant(voce->index()));
    lista.takeFocus();
}

void frm_22_WizTrasferimento::cmdNuovoUSF_Click() {
    try {
        auto d = apertura(frmOrig_, forma_, tipoOp_, quote_);
        d.Caption = QStringLiteral("Inserisci usufruttuario");
        d.ISUsufrutto = true;
        d.flag_contitolari = true;
        d.Ruolo = QStringLiteral("NOVALUE");
        frm_17_InserisciTitolare::Openfrm_InserisciTitolare(d);
        if (d.nomePersona.isEmpty()) return;
        const QString tipo = d.TipoPersona == QLatin1String("F") ? QStringLiteral("F") : QStringLiteral("G");
        // Unlike the party lists, this key has neither position nor bar: person 45 is always
        // "F45", so choosing that person again gives an equal key and is refused. Such a key must
        // not reach code that reads the id after the bar, which would get 0.
        const QString chiave = tipo + QString::number(d.IDPersona);
        if (chiavePresente(*lsvUsufruttuari, chiave, nullptr)) {
            ui::msgBox(QStringLiteral("ATTENZIONE! Questa persona è già inserita."), ui::vbExclamation,
                       QStringLiteral("Inserisci usufruttuario"));
            return;
        }
        ui::ListItem* v = lsvUsufruttuari->addItem(
            -1, chiave, d.nomePersona,
            vb::Variant(tipo == QLatin1String("F") ? QStringLiteral("fisica") : QStringLiteral("giuridica")));
        v->setSubItem(1, d.Frazione);
        lsvUsufruttuari->setSelectedItem(v);
        lsvUsufruttuari->takeFocus();
    } catch (const vb::Errore& e) {
        if (!segnalaAvviso(e))
            ui::msgBox(QStringLiteral("Errore n.") + QString::number(e.number()) + QStringLiteral(" - ") + e.description(),
                       ui::vbCritical, QStringLiteral("cmdNuovoUSF"));
    }
}

// ---- step checks ---------------------------------------------------------------------------------------------

int frm_22_WizTrasferimento::quadraturaFrazioni(const ui::ListView& lista) {
    // Turns each item into a pair of right code and fraction, sub-items 1 and 2, and leaves the
    // sum to QuadraturaFrazioni. controllaLato refuses the results -1 and 1 and accepts any other.
    QList<QuadraturaFrazioni::Quota> quote;
    for (int i = 1; i <= lista.itemCount(); ++i) quote.append({lista.item(i)->subItem(1), lista.item(i)->subItem(2)});
    return QuadraturaFrazioni::quadratura(quote);
}

// Counts the items of one side whose sub-item 5 is filled. "AN" takes the updated side, any other
// text the previous one; none or two representatives give false just as an empty list does.
bool frm_22_WizTrasferimento::unSoloRappresentante(const QString& lato) const {
    const ui::ListView& lista = lato == QLatin1String("AN") ? *lsvContitolariAN : *lsvContitolariDN;
    int conta = 0;
    for (int i = 1; i <= lista.itemCount(); ++i)
        if (!lista.item(i)->subItem(5).isEmpty()) ++conta;
    return conta == 1;
}

// Checks one side before its step may be left: number of holders against the chosen option,
// balance of the fractions, then the representative. The first failure gives its message and
// returns false, so the later checks can rely on a list that has the right number of items.
bool frm_22_WizTrasferimento::controllaLato(bool aggiornata) {
    ui::ListView& lista = aggiornata ? *lsvContitolariAN : *lsvContitolariDN;
    auto& opzioni = aggiornata ? optTitolareAN : optTitolare;
    const int voci = lista.itemCount();
    if (opzioni(0).value()) {
        if (voci == 0) {
            ui::msgBox(QStringLiteral("Non è stato inserito il titolare"), ui::vbInformation, QStringLiteral("Verifica titolare"));
            return false;
        }
        if (voci > 1) {
            ui::msgBox(QStringLiteral("Sono inseriti più titolari. Al passo precedente è stata scelta l'opzione di un solo "
                                      "titolare. Eliminare le persone in eccesso o cambiare l'opzione del passo precedente"),
                       ui::vbInformation, QStringLiteral("Verifica titolare"));
            return false;
        }
    } else {
        if (voci == 0) {
            ui::msgBox(QStringLiteral("Non è stato inserito nessun contitolare"), ui::vbInformation,
                       QStringLiteral("Verifica contitolari"));
            return false;
        }
        if (voci == 1) {
            ui::msgBox(QStringLiteral("E' stato inserito un solo contitolare. Al passo precedente è stata scelta l'opzione di "
                                      "più contitolari. Aggiungere le persone mancanti o cambiare l'opzione al passo "
                                      "precedente."),
                       ui::vbInformation, QStringLiteral("Verifica contitolari"));
            return false;
        }
    }
    // The bare owners are rebuilt from scratch at every check of the updated side, so coming back
    // to step 4 neither doubles them nor keeps a removed one. This happens before the balance
    // check, and passoPrecedente relies on the resulting count.
    if (aggiornata) {
        lsvContitolariNP->clearItems();
        for (int i = 1; i <= lista.itemCount(); ++i) {
            const ui::ListItem* v = lista.item(i);
            // Only code 05 is copied. A holder "F1|45" with right 05 and fraction 1/2 appears with
            // the same key, and 1/2 moves from sub-item 2 to sub-item 1, the fraction's column in
            // that list.
            if (v->subItem(1) != QLatin1String("05")) continue;
            ui::ListItem* np = lsvContitolariNP->addItem(-1, v->key(), v->text(), v->smallIcon());
            np->setSubItem(1, v->subItem(2));
        }
    }
    // -1 means that ownership, fiduciary registration and bare ownership do not add up to the
    // whole; 1 means that bare ownership and usufruct differ from each other.
    const int quadratura = quadraturaFrazioni(lista);
    if (quadratura == -1) {
        ui::msgBox(aggiornata ? QStringLiteral("ATTENZIONE!\rLa somma delle frazioni dei titoli in PROPRIETA', INTESTAZIONE "
                                               "FIDUCIARIA e NUDA PROPRIETA',  non corrisponde all'unità")
                              : QStringLiteral("ATTENZIONE!\rLa somma delle frazioni dei titoli in PROPRIETA',\rINTESTAZIONE "
                                               "FIDUCIARIA e NUDA PROPRIETA' non corrisponde all'unità"),
                   ui::vbCritical);
        return false;
    }
    if (quadratura == 1) {
        ui::msgBox(QStringLiteral("ATTENZIONE!\rLa somma delle frazioni dei titoli in NUDA PROPRIETA' non corrisponde a "
                                  "quella dei titoli in USUFRUTTO"),
                   ui::vbCritical);
        return false;
    }
    // Exactly one representative per side is required only under the legal forms that also require
    // the paid-up amount; under the others the count is not looked at.
    if (CampiAutocomposizione::formaConVersato(forma_) && !unSoloRappresentante(aggiornata ? QStringLiteral("AN")
                                                                                            : QStringLiteral("DN"))) {
        ui::msgBox(QStringLiteral("ATTENZIONE!\rE' ammesso ed obbligatorio solo un rappresentante per trasferimento o "
                                  "variazione!"),
                   ui::vbCritical, QStringLiteral("Controllo rappresentante"));
        return false;
    }
    return true;
}

// Tells whether a step may be left. Steps 0, 2 and 4 have checks; the others, which hold options
// or lists without conditions, pass.
bool frm_22_WizTrasferimento::verificaPasso(int passo) {
    if (passo == 0) {
        // The notes are normalised before the checks, so the text in the box may change even when
        // the step is then refused.
        if (!txtNote->text().isEmpty()) CampiAutocomposizione::normalizza(*txtNote);
        const QString applicazione = globali().nomeApplicazione;
        if (dtpDataTrasf->text().isEmpty()) {
            ui::msgBox(QStringLiteral("La data di trasferimento è obbligatoria!"), ui::vbInformation, applicazione);
            dtpDataTrasf->takeFocus();
            return false;
        }
        // The combo's row is tested rather than the typed code, because a code without a matching
        // type leaves no row selected.
        if (cboTipoTrasf->listIndex() < 0) {
            ui::msgBox(QStringLiteral("Il Tipo Trasferimento è obbligatorio!"), ui::vbInformation, applicazione);
            return false;
        }
        if (txtValuta->text().isEmpty()) {
            ui::msgBox(QStringLiteral("Manca la Valuta!"), ui::vbInformation, QStringLiteral("Errore su Valuta"));
            return false;
        }
        const bool cinque = CampiAutocomposizione::formaConVersato(forma_);
        if (cinque && TxtVersato->text().isEmpty()) {
            ui::msgBox(QStringLiteral("Manca il Versato!"), ui::vbInformation, QStringLiteral("Errore su Versato"));
            return false;
        }
        // Decimals are asked only in euro; with another currency CmbValuta_Click has emptied and
        // closed their box, and asking for them would block the step.
        if (cinque && TxtDecVersato->text().isEmpty() && txtValuta->text() == QLatin1String("EU")) {
            ui::msgBox(QStringLiteral("Mancano i decimali del Versato!"), ui::vbInformation,
                       QStringLiteral("Errore su Decimali Versato"));
            return false;
        }
        return true;
    }
    if (passo == 2) return controllaLato(false);
    if (passo == 4) return controllaLato(true);
    return true;
}

// ---- save -------------------------------------------------------------------------------------------------------

bool frm_22_WizTrasferimento::primaDellaScrittura() {
    // Closed decimals are emptied first, so that cents left in a disabled box are not written and
    // the test on the nominal value below sees them as empty.
    if (!txtDecimali->isEnabled()) txtDecimali->setText(QString());
    if (!TxtDecVersato->isEnabled()) TxtDecVersato->setText(QString());
    // A nominal value of nothing is stored as empty text: "0" with "00" empties both boxes,
    // whereas "0" with "50" is a real 0,50 and stays.
    if ((txtDecimali->text() == QLatin1String("00") || txtDecimali->text().isEmpty()) &&
        (txtValoreAzioni->text().isEmpty() || txtValoreAzioni->text() == QLatin1String("0"))) {
        txtValoreAzioni->setText(QString());
        txtDecimali->setText(QString());
    }
    return true;
}

// Writes the transfer row and then the parties that refer to it, all through s, so that the write
// stands or falls as a whole. It reads the controls as primaDellaScrittura has left them.
void frm_22_WizTrasferimento::scrivi(ScritturaUnica::Scrittura& s) {
    using CampiAutocomposizione::senzaPunti;
    // The parent column comes from the caller: only the two known ones are written.
    QString colonnaPadre;
    // The caller's spelling is compared without regard to case, but the fixed literal is what goes
    // into the column list. The column tells which module id_ belongs to, so a name that matches
    // neither is refused.
    if (nomeID_.compare(QLatin1String("IDModulo_INTS"), Qt::CaseInsensitive) == 0)
        colonnaPadre = QStringLiteral("IDModulo_INTS");
    else if (nomeID_.compare(QLatin1String("IDMODULO_S6"), Qt::CaseInsensitive) == 0)
        colonnaPadre = QStringLiteral("IDModulo_S6");
    else
        s.rifiuta(QStringLiteral("Colonna ") + nomeID_ + QStringLiteral(" non prevista per i trasferimenti!"), ui::vbCritical,
                  QStringLiteral("Salva"));
    // The key is drawn before anything is inserted because every party row below carries it.
    const long id = s.nuovaChiave(QStringLiteral("G_TRASFERIMENTI"), QStringLiteral("idTrasferimento"));
    QStringList colonne{QStringLiteral("IDTrasferimento"), colonnaPadre};
    QList<vb::Variant> valori{vb::Variant(id), vb::Variant(id_)};
    // Column names and values are two parallel lists; metti appends to both at once, which keeps
    // each value at the index of its column.
    auto metti = [&](const char* c, const vb::Variant& v) {
        colonne << QString::fromLatin1(c);
        valori << v;
    };
    // The save can start from a step whose checks were not run, so the date may still be blank;
    // its column is then left out of the insertion.
    if (!dtpDataTrasf->text().trimmed().isEmpty())
        metti("data", vb::Variant(vb::Variant(dtpDataTrasf->text().trimmed()).toQDate()));
    metti("codiceTipoTrasferimento", vb::Variant(TxtTipoTrasf->text()));
    // A blank number becomes NULL rather than empty text; this is the usual case for quotas, whose
    // box is hidden.
    metti("nrAzioni", txtNumeroAzioni->text().trimmed().isEmpty() ? vb::Variant::null()
                                                                  : vb::Variant(senzaPunti(txtNumeroAzioni->text().trimmed())));
    metti("nominali", vb::Variant(senzaPunti(txtValoreAzioni->text())));
    metti("nominaliDecimali", vb::Variant(txtDecimali->text()));
    metti("Versato", vb::Variant(senzaPunti(TxtVersato->text())));
    metti("VersatoDecimali", vb::Variant(TxtDecVersato->text()));
    metti("Vincoli", vb::Variant(TxtVincoli->text()));
    metti("Annotazioni", vb::Variant(txtNote->text()));
    const QString valuta = txtValuta->text();
    if (!valuta.isEmpty()) {
        // The two currency flags are always opposite, and the code itself is stored only when it
        // is not euro. An empty currency leaves all three columns out.
        const bool euro = valuta == QLatin1String("EU");
        metti("valutaEuro", vb::Variant(euro));
        metti("altraValuta", vb::Variant(!euro));
        if (!euro) metti("CodiceAltraValuta", vb::Variant(valuta));
    }
    CampiAutocomposizione::inserisciRiga(s.db(), QStringLiteral("G_TRASFERIMENTI"), colonne, valori);
    // Both sides go into the same table, the previous one first. scriviParte is not told which
    // side it writes: the role in sub-item 7, stored as codiceTipoRuolo, comes from the item
    // alone.
    for (ui::ListView* lista : {lsvContitolariDN, lsvContitolariAN})
        for (int i = 1; i <= lista->itemCount(); ++i) scriviParte(s, *lista->item(i), id);
}

void frm_22_WizTrasferimento::scriviParte(ScritturaUnica::Scrittura& s, const ui::ListItem& voce, long idTrasferimento) {
    const long idParte = s.nuovaChiave(QStringLiteral("G_PERSONExTRASFERIMENTO"), QStringLiteral("idTrasferimentoPersona"));
    // Kind and id come out of the key set by nuovaParte or modificaParte: "F2|45" gives a person
    // with id 45, and any first letter but F a company.
    const long registro = voce.key().section(QLatin1Char('|'), 1, 1).toLong();
    const bool impresa = voce.key().left(1).toUpper() != QLatin1String("F");
    const QString rappresentante = voce.subItem(5);
    const QString pressoSede = voce.subItem(6);
    QStringList colonne{QStringLiteral("IDTrasferimentoPersona"), QStringLiteral("IDTrasferimento"),
                        QStringLiteral("Rappresentante"), QStringLiteral("PressoSede")};
    QList<vb::Variant> valori{vb::Variant(idParte), vb::Variant(idTrasferimento), vb::Variant(rappresentante),
                              vb::Variant(pressoSede)};
    auto metti = [&](const char* c, const vb::Variant& v) {
        colonne << QString::fromLatin1(c);
        valori << v;
    };

    // The personal data are read from the registry again at the save, not taken from the list, so
    // the row copies their state at this moment. Right, fraction, role, representative and seat
    // come from the item.
    const SoggettoRegistro sog = SoggettoRegistro::leggi(s.db(), impresa, registro);
    if (!sog.trovato) {
        ui::msgBox(QStringLiteral("Persona non trovata!"), ui::vbOKOnly, QStringLiteral("function scriviDatiAnagraficiPersona"));
    } else {
        const QString lista = mancanti(sog, QStringLiteral(" "), false);
        // The check made when the party was chosen is repeated on the data just read, since the
        // registry entry may have changed in the meantime. The refusal goes through s because the
        // transfer row has already been inserted.
        if (!lista.isEmpty())
            s.rifiuta(incompleto(sog) + QStringLiteral(" - Mancano i seguenti dati obbligatori:\r") + lista +
                          QStringLiteral("Tornare un passo indietro e completarli, altrimenti non è possibile procedere!"),
                      ui::vbExclamation);
        metti("codiceFiscale", vb::Variant(sog.codiceFiscale));
        metti("cognomeDenominazione", vb::Variant(sog.cognomeDenominazione));
        if (!impresa) {
            metti("Nome", vb::Variant(sog.nome));
            metti("dataNascita", sog.dataNascitaTesto().isEmpty() ? vb::Variant::null()
                                                                  : vb::Variant(sog.dataNascita.toQDate()));
            metti("sesso", vb::Variant(sog.sesso));
        }
        // A company's is the state of its seat.
        metti("CodiceCittadinanza", vb::Variant(sog.cittadinanza));
        metti("personaGiuridica", vb::Variant(impresa));
        // The order counts: positions 0 to 7 are the postal address, 8 and 9 the certified mail.
        // The loops below rely on that split, and valoriDomicilio must follow the same order.
        const char* domicilio[] = {"stato", "provincia", "cap", "comune", "via", "frazione", "nr_civico",
                                   "presso_altre_indic", "nome_email_certificata", "dominio_email_certificata"};
        // First of three cases: for a party who is no representative all ten columns are emptied;
        // a representative at the seat gets the same, except that presso_altre_indic receives
        // kSede.
        if (rappresentante.isEmpty() || !pressoSede.isEmpty()) {
            for (const char* c : domicilio)
                metti(c, vb::Variant(!rappresentante.isEmpty() && QLatin1String(c) == QLatin1String("presso_altre_indic")
                                         ? kSede
                                         : QString()));
        } else if (!sog.indirizzoCompleto() && sog.pecCompleta()) {
            // Second case: with an incomplete address and a complete certified mail, only the mail
            // is stored. The address fragments are dropped, so the row does not hold half an
            // address.
            for (int k = 0; k < 8; ++k) metti(domicilio[k], vb::Variant(QString()));
            metti(domicilio[8], vb::Variant(sog.pecNome));
            metti(domicilio[9], vb::Variant(sog.pecDominio));
        } else {
            const QString valoriDomicilio[] = {sog.stato, sog.provincia, sog.cap,    sog.comune,  sog.via,
                                               sog.frazione, sog.civico,  sog.presso, sog.pecNome, sog.pecDominio};
            // Last case: all ten values are copied as they stand in the registry, whether or not a
            // certified mail is present. IQRiq4 is written only here, where an address is really
            // stored, and is 0 when the registry has no normalisation value.
            for (int k = 0; k < 10; ++k) metti(domicilio[k], vb::Variant(valoriDomicilio[k]));
            double iq = 0;
            if (!sog.normalizzazione.isNull()) iq = impresa ? sog.normalizzazione.toDouble() : vb::val(sog.normalizzazione.toText());
            metti("IQRiq4", vb::Variant(iq));
        }
    }
    QString numeratore, denominatore;
    Tesko::spezzaFrazione(voce.subItem(2), numeratore, denominatore);
    // The rest comes from the item by column number. Sub-item 3, the description shown for the
    // right, is not stored; the code in sub-item 1 is, together with the free text of sub-item 4.
    metti("codiceTipoRuolo", vb::Variant(voce.subItem(7)));
    metti("frazioneNumeratore", vb::Variant(numeratore));
    metti("frazioneDenominatore", vb::Variant(denominatore));
    metti("codiceTipoDiritto", vb::Variant(voce.subItem(1)));
    metti("altroDirittoDescrizione", vb::Variant(voce.subItem(4)));
    CampiAutocomposizione::inserisciRiga(s.db(), QStringLiteral("G_PERSONExTRASFERIMENTO"), colonne, valori);
}
