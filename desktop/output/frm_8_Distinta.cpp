// The cover-sheet window: its controls, its opening and the display of the
// cover-sheet record.

#include "desktop/output/frm_8_Distinta.h"

#include "core/common/Globali.h"
#include "core/common/commonCombo.h"
#include "core/common/commonControlloInput.h"
#include "core/common/commonFile.h"
#include "core/data/commonDB.h"
#include "desktop/framework/funzioniGUI.h"
#include "desktop/output/CaricaDistinta.h"
#include "platform/vb/Funzioni.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The widest an intermediary's box grows to show its text (pixels).
constexpr int kLarghezzaMassimaIntermediario = 520;

// Shared grey of the fields the user cannot edit. visualizzaDatisuForm and
// CaricaComboCCIAADestinataria set it again or replace it with the window colour, so a field that
// changes state on a later opening gets the same shade back.
constexpr long kGrigio = ui::rgb(224, 224, 224);
// The bare title stays a constant because visualizzaDatisuForm adds the presentation mode to it on
// each load. Appending to the current caption would pile up suffixes when the window is reopened.
const QString kTitoloFinestra = QStringLiteral("(8) Distinta di accompagnamento");
const QString kClausolaDomicilio = QStringLiteral(
    "Il dichiarante ELEGGE (deselezionare in caso di non elezione) domicilio speciale, per tutti gli atti e le "
    "comunicazioni inerenti il procedimento, presso l'indirizzo di posta elettronica del soggetto che provvede alla "
    "trasmissione telematica, a cui viene conferita la facoltà di presentare, su richiesta dell'ufficio, eventuali "
    "rettifiche di errori formali inerenti la modulistica.");

// The clause broken into lines at blanks, as a check box shows no wrapped text.
QString clausolaACapo() {
    // Limit in characters, not pixels, so the width on screen still depends on the font.
    constexpr int kRiga = 110;
    QStringList righe;
    QString riga;
    for (const QString& parola : kClausolaDomicilio.split(QLatin1Char(' '))) {
        // The 1 counts the blank that would join the word. With 100 characters in the line, a word
        // of 9 still fits (110), while one of 10 makes 111 and starts a new line. The check for an
        // empty line lets a word longer than the limit stand alone instead of leaving a blank line
        // before it.
        if (!riga.isEmpty() && riga.size() + 1 + parola.size() > kRiga) {
            righe << riga;
            riga.clear();
        }
        riga += (riga.isEmpty() ? QString() : QStringLiteral(" ")) + parola;
    }
    // The loop stores a line only when the next word overflows it, so the last one is still
    // pending here.
    righe << riga;
    return righe.join(QLatin1Char('\n'));
}

// A label of the tabs, padded with dots up to its field.
QString etichettaPuntata(const QString& testo) {
    // "Il sottoscritto" has 15 characters and gets 33 dots. A text of 48 or more comes back
    // unchanged, with no dots.
    constexpr int kLarghezza = 48;
    return testo.size() >= kLarghezza ? testo : testo + QString(kLarghezza - testo.size(), QLatin1Char('.'));
}

// Two digits at least, as the lists show counts.
QString dueCifre(const QString& numero) {
    // "3" becomes "03", while "12" and "120" stay as they are. Text that is not a number, the
    // empty one included, is returned untouched rather than shown as 00.
    bool ok = false;
    const long n = numero.toLong(&ok);
    return ok ? QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) : numero;
}

// A database flag may be Null or unset. Both count as false, and the order of the tests keeps
// toBool from being reached without a value.
bool veroFinestra(const vb::Variant& v) { return !v.isNull() && !v.isEmpty() && v.toBool(); }

}  // namespace

// Starts empty until something assigns it. Calling an empty std::function throws, so it has to be
// filled or tested before use.
std::function<void(ui::Form&, const QString&)> frm_8_Distinta::scriviPercorsoPadre;

frm_8_Distinta& frm8Distinta() {
    // The QPointer turns null when the window is destroyed, so the next call builds a new one
    // where a plain pointer would dangle. While the window lives, the same instance serves every
    // opening, which is why the loading code resets colours, locks and lists instead of relying on
    // their initial state.
    static QPointer<frm_8_Distinta> finestra;
    if (!finestra) finestra = new frm_8_Distinta;
    return *finestra;
}

frm_8_Distinta::frm_8_Distinta() : ui::Form(QStringLiteral("frm_8_Distinta")) {
    // The control pointers get their values in costruisci, so it has to run before collegaEventi.
    costruisci();
    collegaEventi();
}

// Creates the controls and their layouts without any filing data; Form_Load brings that in later.
// Each control gets a Qt parent, which deletes it with the window, so the member pointers do not
// own what they point to.
void frm_8_Distinta::costruisci() {
    setCaption(kTitoloFinestra);
    setKeyPreview(true);
    auto* pagina = new QVBoxLayout(body());

    auto nome = [](ui::Control* c, const char* n) { c->setName(QString::fromLatin1(n)); };
    // Makes a box read-only and grey. A massimo of 0 means that no length limit is set, as for the
    // intermediary's boxes, whose text must not be cut.
    auto sola = [](ui::TextBox* t, int massimo = 0) {
        t->setLocked(true);
        t->setBackColor(kGrigio);
        if (massimo) t->setMaxLength(massimo);
    };

    // Depositor and filing.
    auto* alto = new QHBoxLayout;
    fraIntermediario = new ui::Frame(body(), QStringLiteral("Dati dell'intermediario"));
    nome(fraIntermediario, "fraIntermediario");
    auto* gi = new QGridLayout(fraIntermediario);
    txtRagSoc = new ui::TextBox(fraIntermediario);
    nome(txtRagSoc, "txtRagSoc");
    txtIndirizzo = new ui::TextBox(fraIntermediario);
    nome(txtIndirizzo, "txtIndirizzo");
    txtAltriDati = new ui::TextBox(fraIntermediario);
    nome(txtAltriDati, "txtAltriDati");
    lblUserID = new ui::Label(fraIntermediario, QStringLiteral("UserID:"));
    nome(lblUserID, "lblUserID");
    txtUserID = new ui::TextBox(fraIntermediario);
    nome(txtUserID, "txtUserID");
    for (ui::TextBox* t : {txtRagSoc, txtIndirizzo, txtAltriDati, txtUserID}) sola(t);
    gi->addWidget(txtRagSoc, 0, 0, 1, 2);
    gi->addWidget(txtIndirizzo, 1, 0, 1, 2);
    gi->addWidget(txtAltriDati, 2, 0, 1, 2);
    gi->addWidget(lblUserID, 3, 0);
    gi->addWidget(txtUserID, 3, 1);
    alto->addWidget(fraIntermediario, 1);

    fraPratica = new ui::Frame(body(), QStringLiteral("Dati della pratica"));
    nome(fraPratica, "fraPratica");
    auto* gp = new QGridLayout(fraPratica);
    lblCodicePratica = new ui::Label(fraPratica, QStringLiteral("Codice pratica"));
    nome(lblCodicePratica, "lblCodicePratica");
    lblCodPratica = new ui::Label(fraPratica);
    nome(lblCodPratica, "lblCodPratica");
    lblCodPratica->setBackColor(kGrigio);
    // A child widget in Qt lets its parent show through unless told to fill its background;
    // without this the grey would not appear.
    lblCodPratica->setAutoFillBackground(true);
    lblCodiceFiscaleDepositante = new ui::Label(fraPratica, QStringLiteral("Cod. fiscale del depositante"));
    nome(lblCodiceFiscaleDepositante, "lblCodiceFiscaleDepositante");
    txtCodiceFiscaleDepositante = new ui::TextBox(fraPratica);
    nome(txtCodiceFiscaleDepositante, "txtCodiceFiscaleDepositante");
    sola(txtCodiceFiscaleDepositante, 20);
    lblCCIAADestinataria = new ui::Label(fraPratica, QStringLiteral("Posizione destinataria"));
    nome(lblCCIAADestinataria, "lblCCIAADestinataria");
    cmbCCIAADestinataria = new ui::ComboBox(fraPratica, ui::vbComboDropDownList);
    nome(cmbCCIAADestinataria, "cmbCCIAADestinataria");
    lblData = new ui::Label(fraPratica, QStringLiteral("Data:"));
    nome(lblData, "lblData");
    DTPDataPre = new ui::TextBox(fraPratica);
    nome(DTPDataPre, "DTPDataPre");
    // Ten characters are exactly one date in the dd/MM/yyyy form that visualizzaDatisuForm writes.
    DTPDataPre->setMaxLength(10);
    lblModoBollo = new ui::Label(fraPratica, QStringLiteral("Modo bollo"));
    nome(lblModoBollo, "lblModoBollo");
    cmbModoBollo = new ui::ComboBox(fraPratica, ui::vbComboDropDownList);
    nome(cmbModoBollo, "cmbModoBollo");
    lblEstremiAutorizzazione =
        new ui::Label(fraPratica, QStringLiteral("Estremi di autorizzazione per l'assolvimento virtuale del bollo:"));
    nome(lblEstremiAutorizzazione, "lblEstremiAutorizzazione");
    // Unlike the other combos this one accepts free text: for stamp mode "O" visualizzaDatisuForm
    // writes the record's own text into it, which need not be among the list entries.
    cmbEstremiautorizzazione = new ui::ComboBox(fraPratica, ui::vbComboDropDown);
    nome(cmbEstremiautorizzazione, "cmbEstremiautorizzazione");
    gp->addWidget(lblCodicePratica, 0, 0);
    gp->addWidget(lblCodPratica, 0, 1);
    gp->addWidget(lblCodiceFiscaleDepositante, 1, 0);
    gp->addWidget(txtCodiceFiscaleDepositante, 1, 1);
    gp->addWidget(lblCCIAADestinataria, 2, 0);
    gp->addWidget(cmbCCIAADestinataria, 2, 1);
    gp->addWidget(lblData, 3, 0);
    gp->addWidget(DTPDataPre, 3, 1);
    gp->addWidget(lblModoBollo, 4, 0);
    gp->addWidget(cmbModoBollo, 4, 1);
    gp->addWidget(lblEstremiAutorizzazione, 5, 0, 1, 2);
    gp->addWidget(cmbEstremiautorizzazione, 6, 0, 1, 2);
    alto->addWidget(fraPratica, 1);
    pagina->addLayout(alto);

    // The three tabs.
    SSTab1 = new ui::SSTab(body(), 3);
    nome(SSTab1, "SSTab1");
    SSTab1->setTabCaption(0, QStringLiteral("Generalità dell'obbligato"));
    SSTab1->setTabCaption(1, QStringLiteral("Tipo di pratica presentata"));
    SSTab1->setTabCaption(2, QStringLiteral("Firme"));
    pagina->addWidget(SSTab1, 1);

    QWidget* t0 = SSTab1->page(0);
    auto* g0 = new QGridLayout(t0);
    // Next free row of the grid. campo uses it for the label and advances it with the field, so
    // the order of the calls below is the order on screen: nine fields take rows 0 to 8 and the
    // clause's check box row 9.
    int riga = 0;
    auto campo = [&](const QString& etichetta, QWidget* w) {
        g0->addWidget(new ui::Label(t0, etichettaPuntata(etichetta)), riga, 0);
        g0->addWidget(w, riga++, 1);
    };
    // Index in the control array and maximum length. The indexes have gaps, and the rest of the
    // class reaches the boxes by these same numbers, so renumbering one here means changing each
    // use of it.
    const std::pair<int, int> generalita[] = {{0, 30}, {2, 60}, {3, 50}, {6, 20}, {9, 30}, {10, 100}, {12, 7}};
    for (const auto& [indice, massimo] : generalita) {
        auto* t = txtGeneralita.add(indice, new ui::TextBox(t0));
        t->setMaxLength(massimo);
        // Box 10, the requested sections, is the one the user can type in. Box 12 is locked too
        // but not greyed here, because CaricaComboCCIAADestinataria decides its colour from the
        // kind of filing.
        if (indice != 10) {
            t->setLocked(true);
            if (indice != 12) t->setBackColor(kGrigio);
        }
    }
    cmbSedeCCIAA = new ui::ComboBox(t0, ui::vbComboDropDownList);
    nome(cmbSedeCCIAA, "cmbSedeCCIAA");
    // Locked as a starting state; visualizzaDatisuForm unlocks it when no province could be found
    // for the seat.
    cmbSedeCCIAA->setLocked(true);
    cmbSedeCCIAA->setBackColor(kGrigio);
    cmbUfficioRIdi = new ui::ComboBox(t0, ui::vbComboDropDownList);
    nome(cmbUfficioRIdi, "cmbUfficioRIdi");
    cmbUfficioRIdi->setLocked(true);
    cmbUfficioRIdi->setBackColor(kGrigio);
    campo(QStringLiteral("Il sottoscritto"), &txtGeneralita(0));
    campo(QStringLiteral("in qualità di"), &txtGeneralita(2));
    campo(QStringLiteral("dell'impresa"), &txtGeneralita(3));
    campo(QStringLiteral("codice fiscale"), &txtGeneralita(6));
    campo(QStringLiteral("con sede in Provincia di"), cmbSedeCCIAA);
    campo(QStringLiteral("numero R.E.A (SEDE)"), &txtGeneralita(9));
    campo(QStringLiteral("sezione/i richiesta"), &txtGeneralita(10));
    campo(QStringLiteral("presenta per la posizione (sigla pv)"), cmbUfficioRIdi);
    campo(QStringLiteral("numero R.E.A."), &txtGeneralita(12));
    chkDomicilio = new ui::CheckBox(t0, clausolaACapo());
    nome(chkDomicilio, "chkDomicilio");
    g0->addWidget(chkDomicilio, riga++, 0, 1, 2);

    QWidget* t1 = SSTab1->page(1);
    auto* g1 = new QGridLayout(t1);
    txtDistinta = new ui::TextBox(t1, true);
    nome(txtDistinta, "txtDistinta");
    txtDistinta->setMaxLength(151);
    txtDistinta->setLocked(true);
    lstRiquadriSel = new ui::ListBox(t1);
    nome(lstRiquadriSel, "lstRiquadriSel");
    lstModelliAllegati = new ui::ListBox(t1);
    nome(lstModelliAllegati, "lstModelliAllegati");
    lstAtti = new ui::ListBox(t1);
    nome(lstAtti, "lstAtti");
    g1->addWidget(new ui::Label(t1, etichettaPuntata(QStringLiteral("Domanda/denuncia di"))), 0, 0);
    g1->addWidget(txtDistinta, 0, 1);
    g1->addWidget(new ui::Label(t1, etichettaPuntata(QStringLiteral("Riquadri compilati")) +
                                        QStringLiteral("\n(solo per pratiche di modifica)")),
                  1, 0);
    g1->addWidget(lstRiquadriSel, 1, 1);
    g1->addWidget(new ui::Label(t1, etichettaPuntata(QStringLiteral("modelli allegati"))), 2, 0);
    g1->addWidget(lstModelliAllegati, 2, 1);
    g1->addWidget(new ui::Label(t1, etichettaPuntata(QStringLiteral("deposito dei seguenti atti"))), 3, 0);
    g1->addWidget(lstAtti, 3, 1);

    QWidget* t2 = SSTab1->page(2);
    auto* g2 = new QGridLayout(t2);
    txtFirmeCognome = new ui::TextBox(t2);
    nome(txtFirmeCognome, "txtFirmeCognome");
    txtFirmeNome = new ui::TextBox(t2);
    nome(txtFirmeNome, "txtFirmeNome");
    txtFirmeAccertamento = new ui::TextBox(t2);
    nome(txtFirmeAccertamento, "txtFirmeAccertamento");
    for (ui::TextBox* t : {txtFirmeCognome, txtFirmeNome, txtFirmeAccertamento}) t->setMaxLength(30);
    txtFirmeID = new ui::Label(t2);
    nome(txtFirmeID, "txtFirmeID");
    // One row, the header, and four columns, the same shape inizializzaGrid sets. svuotaFirmatari
    // relies on the header row being there, since on the first load it runs before
    // inizializzaGrid.
    FGFirme = new ui::FlexGrid(t2, 1, 4);
    nome(FGFirme, "FGFirme");
    FGFirme->setSelectionMode(ui::flexSelectionByRow);
    cmdAggiungi = new ui::CommandButton(t2, QStringLiteral("<  A&ggiungi"));
    nome(cmdAggiungi, "cmdAggiungi");
    cmdAnnullaModificheFirmatario = new ui::CommandButton(t2, QStringLiteral("Annu&lla"));
    nome(cmdAnnullaModificheFirmatario, "cmdAnnullaModificheFirmatario");
    cmdElimina = new ui::CommandButton(t2, QStringLiteral("&Elimina"));
    nome(cmdElimina, "cmdElimina");
    g2->addWidget(txtFirmeID, 0, 0);
    g2->addWidget(new ui::Label(t2, QStringLiteral("Cognome")), 1, 0);
    g2->addWidget(txtFirmeCognome, 1, 1);
    g2->addWidget(new ui::Label(t2, QStringLiteral("Nome")), 2, 0);
    g2->addWidget(txtFirmeNome, 2, 1);
    g2->addWidget(new ui::Label(t2, QStringLiteral("Accertamento")), 3, 0);
    g2->addWidget(txtFirmeAccertamento, 3, 1);
    auto* bottoniFirme = new QHBoxLayout;
    bottoniFirme->addWidget(cmdAggiungi);
    bottoniFirme->addWidget(cmdAnnullaModificheFirmatario);
    bottoniFirme->addWidget(cmdElimina);
    g2->addLayout(bottoniFirme, 4, 0, 1, 2);
    // The grid spans the full height beside the entry fields, and its column takes the extra width
    // when the window grows.
    g2->addWidget(FGFirme, 0, 2, 6, 1);
    g2->setColumnStretch(2, 1);

    // The window's buttons.
    auto* bottoni = new QHBoxLayout;
    cmdAnnulla = new ui::CommandButton(body(), QStringLiteral("Ann&ulla modifiche"));
    nome(cmdAnnulla, "cmdAnnulla");
    cmdAbbandona = new ui::CommandButton(body(), QStringLiteral("&Abbandona"));
    nome(cmdAbbandona, "cmdAbbandona");
    // Esc and the close box leave as "Abbandona" does: asked, nothing left behind.
    setCloseButton(cmdAbbandona);
    CmdSalva = new ui::CommandButton(body(), QStringLiteral("C&ontinua"));
    nome(CmdSalva, "CmdSalva");
    bottoni->addWidget(cmdAnnulla);
    bottoni->addStretch(1);
    bottoni->addWidget(cmdAbbandona);
    bottoni->addWidget(CmdSalva);
    pagina->addLayout(bottoni);
    // Keeps the position and sets the size in twips, 1440 to the inch. At 96 dpi a pixel is 15
    // twips, so this is 840 by 640 pixels.
    moveTwips(leftTwips(), topTwips(), 12600, 9600);
}

// Stores the filing before showing the window, because Form_Load and the combo loading read
// objPratica. The parent is kept by address, so it must outlive the window's use of it.
void frm_8_Distinta::OpenForm(const PraticaPtr& pratica, ui::Form& padre) {
    protetto(QStringLiteral("OpenForm"), [&] {
        FormPadre = &padre;
        objPratica = pratica;
        cartellaScarico = commonFile::CompletaPercorso(globali().percorsoDatiScarico);
        show(ui::vbModal);
        // show is modal and returns once the window is closed, so the filing can be released here.
        // Outside an opening objPratica is null, and the methods that need its Id fall back to 0.
        objPratica.reset();
    });
}

// The order matters: the record is read into datiDistinta first, and visualizzaDatisuForm then
// copies it to the controls. The first tab is selected after that, when the signatures tab has
// been enabled or disabled for this filing.
void frm_8_Distinta::Form_Load() {
    protetto(QStringLiteral("OpenForm"), [&] {
        funzioniGUI::ImpostaCarattereForm(*this, QStringLiteral("Tahoma"));
        CaricaDistinta::caricadatiDistinta(datiDistinta, objPratica ? objPratica->Id() : 0, false);
        visualizzaDatisuForm();
        SSTab1->setTab(0);
        inizializzaGrid();
        // Freshly loaded data has no changes to undo yet.
        cmdAnnulla->setEnabled(false);
    });
}

// Restores the normal mouse pointer, which is global to the application and would otherwise
// outlive the window. The argument is ignored, so closing is not refused here.
void frm_8_Distinta::Form_Unload(bool&) { ui::setScreenMousePointer(ui::vbDefault); }

void frm_8_Distinta::visualizzaDatisuForm() {
    protetto(QStringLiteral("visualizzaDatisuForm"), [&] {
        // Marks that the controls are being filled by code and not by the user. The local struct
        // clears the flag in its destructor, so it also drops when an exception leaves the block
        // early.
        visualizzazioneInCorso = true;
        struct Fine {
            bool& b;
            ~Fine() { b = false; }
        } fine{visualizzazioneInCorso};
        const DatiDistinta& d = datiDistinta;
        txtRagSoc->setText(d.ragioneSocialeDepositante);
        txtIndirizzo->setText(d.indirizzoDepositante);
        txtAltriDati->setText(d.altriDatiDepositante);
        // The intermediary's name, address and e-mail are read whole: each
        // box as wide as its text, as far as the screen leaves room (beyond,
        // the box scrolls and its tool tip holds the whole text).
        for (ui::TextBox* t : {txtRagSoc, txtIndirizzo, txtAltriDati}) {
            QWidget* e = t->editor();
            // Qt sizes a line edit's hint for about 17 "x", so the hint less their width leaves
            // the frame and margins. With a text of 300 pixels, a hint of 130 and 102 for the 17
            // letters, the box needs 300 + 130 - 102 + 4 = 332. A text of 700 needs 732, is held
            // at 520 and gets the tool tip.
            const int serve = e->fontMetrics().horizontalAdvance(t->text()) + e->sizeHint().width() -
                              e->fontMetrics().horizontalAdvance(QString(17, QLatin1Char('x'))) + 4;
            t->setMinimumWidth(qMin(serve, kLarghezzaMassimaIntermediario));
            t->setToolTipText(serve > kLarghezzaMassimaIntermediario ? t->text() : QString());
        }
        lblCodPratica->setCaption(d.codicePratica);
        txtCodiceFiscaleDepositante->setText(d.codiceFiscaleDepositante);
        txtUserID->setText(d.userID);

        // Must come before the authorisation list and the office combo further down: the first
        // takes its chamber code from this combo, the second its text.
        CaricaComboCCIAADestinataria();

        commonCombo::CaricaComboLookup(*cmbModoBollo, QStringLiteral("TABELLA_BOL"), QStringLiteral("CODICE"),
                                       QStringLiteral("DESCRIZIONE"), d.codiceModoBollo, false);
        // The date proposed is today's on each load, not one taken from the record.
        DTPDataPre->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));

        // Digital signature and the signatures tab exclude each other. With it, the authorisation
        // field follows the stamp mode and the tab is disabled; without it, the field is emptied
        // and disabled and the tab opens up for entering signatories.
        if (d.firmaDigitale) {
            cmbEstremiautorizzazione->setEnabled(true);
            lblEstremiAutorizzazione->setEnabled(true);
            // Mode "O" shows the text stored in the record and "N" disables the field. Other
            // codes, an empty one included, load the list of the recipient chamber.
            if (d.codiceModoBollo == QLatin1String("O"))
                cmbEstremiautorizzazione->setText(d.estremiAutorizzazione);
            else if (d.codiceModoBollo == QLatin1String("N"))
                cmbEstremiautorizzazione->setEnabled(false);
            else
                CaricaComboEstremiAutorizzazione(commonCombo::GetCodiceCombo(*cmbCCIAADestinataria));
            setCaption(kTitoloFinestra + QStringLiteral(" - (modalità di presentazione con firma digitale)"));
            SSTab1->setTabEnabled(2, false);
        } else {
            cmbEstremiautorizzazione->setEnabled(false);
            cmbEstremiautorizzazione->setText(QString());
            lblEstremiAutorizzazione->setEnabled(false);
            setCaption(kTitoloFinestra + QStringLiteral(" - (modalità di presentazione senza firma digitale)"));
            SSTab1->setTabEnabled(2, true);
        }

        txtGeneralita(0).setText(d.sottoscritto);
        txtGeneralita(2).setText(d.inQualitaDi);
        txtGeneralita(3).setText(d.impresaSoggetto);
        txtGeneralita(6).setText(d.partitaIvaCF);
        // A filing whose header names no chamber (an imported one) has its
        // seat's province from the base form's seat; where that is missing
        // too, the user chooses it, so that the cover sheet never prints it
        // blank.
        const QString sede = d.cciaaSede.isEmpty() ? CercaCCIAASede() : d.cciaaSede;
        commonCombo::CaricaComboLookup(*cmbSedeCCIAA, QStringLiteral("TABELLA_PRV"), QStringLiteral("CODICE"),
                                       QStringLiteral("DESCRIZIONE"), sede, false);
        // Asks the combo for its code instead of looking at sede, so what counts is the entry
        // actually selected. Lock and colour are set both ways because the window may carry the
        // state of a previous filing.
        const bool daScegliere = commonCombo::GetCodiceCombo(*cmbSedeCCIAA).isEmpty();
        cmbSedeCCIAA->setLocked(!daScegliere);
        cmbSedeCCIAA->setBackColor(daScegliere ? ui::vbWindowBackground : kGrigio);
        commonCombo::CaricaComboLookup(*cmbUfficioRIdi, QStringLiteral("TABELLA_PRV"), QStringLiteral("CODICE"),
                                       QStringLiteral("DESCRIZIONE"), d.cciaaUfficio, false);
        commonCombo::SelezionaElementoCombo(*cmbUfficioRIdi, cmbCCIAADestinataria->text());
        txtGeneralita(9).setText(d.nrREASede);
        txtGeneralita(10).setText(d.sezioniRichieste);
        txtDistinta->setText(d.descrizioneModuloBase);

        lstRiquadriSel->clear();
        // These arrays count from 1 up to and including ubound, so an upper bound of 0 leaves the
        // list empty. The same holds for the two loops below, which show entries such as "n. 02 -
        // " followed by the name or code.
        for (int i = 1; i <= d.riquadri.ubound(); ++i) lstRiquadriSel->addItem(d.riquadri[i]);
        lstModelliAllegati->clear();
        for (int i = 1; i <= d.modelliAllegati.ubound(); ++i)
            lstModelliAllegati->addItem(QStringLiteral("n. ") + dueCifre(d.modelliAllegati[i].numero) + QStringLiteral(" - ") +
                                        d.modelliAllegati[i].nomeModello);
        lstAtti->clear();
        for (int i = 1; i <= d.atti.ubound(); ++i)
            lstAtti->addItem(QStringLiteral("n. ") + dueCifre(d.atti[i].numero) + QStringLiteral(" - ") + d.atti[i].codiceAtto +
                             QStringLiteral(" - ") + d.atti[i].descrizioneAtto);

        // Reads by the global current filing, while the rest of the data was loaded by
        // objPratica's Id. The two must refer to the same filing for the clause to match what is
        // shown.
        auto rs = globali().dbZelvo->openRecordset(QStringLiteral("SELECT firmaDigitaleSI FROM PRATICHE WHERE IDPratica = ?"),
                                                   {vb::Variant(globali().idPraticaCorrente)}, dao::dbOpenSnapshot);
        if (!rs->eof()) {
            // With a digital signature the clause is shown and ticked again on each load.
            // Otherwise it is hidden and set to grey, a third value that stays distinct from a
            // clause the user has unticked. A Null flag counts as no digital signature; if the row
            // is missing, the box keeps its state.
            if (veroFinestra(rs->value(QStringLiteral("firmaDigitaleSI")))) {
                chkDomicilio->setValue(ui::vbChecked);
                chkDomicilio->setVisible(true);
            } else {
                chkDomicilio->setValue(ui::vbGrayed);
                chkDomicilio->setVisible(false);
            }
        }
        svuotaFirmatari();
    });
}

// Works in two steps: the base form's code decides where province and REA number come from, then
// the tail of the method selects the province, writes the number and sets the colours. The combo
// is loaded with no selection first, so nothing from an earlier filing remains chosen.
void frm_8_Distinta::CaricaComboCCIAADestinataria() {
    const DatiDistinta& d = datiDistinta;
    commonCombo::CaricaComboLookup(*cmbCCIAADestinataria, QStringLiteral("TABELLA_PRV"), QStringLiteral("CODICE"),
                                   QStringLiteral("DESCRIZIONE"), QString(), false);
    // The look of a previous opening goes.
    cmbCCIAADestinataria->setBackColor(ui::vbWindowBackground);
    txtGeneralita(12).setBackColor(ui::vbWindowBackground);

    QString provincia;
    QString rea;
    bool grigio = false;
    bool casoIntestazione = false;
    const QString& base = d.codiceModuloBase;
    // Base form "R" joins the "1" and "2" case when its type is 1 and otherwise falls to the last
    // branch. The type is read from the database just for "R", as the comparison comes first.
    const bool inizioAttivita = base == QLatin1String("R") &&
                                commonDB::LeggiTipoModuloBase(QString::number(globali().idPraticaCorrente)) == 1;
    if (base == QLatin1String("2") || base == QLatin1String("1") || inizioAttivita) {
        // CercaREA returns the number and hands back its province through the last argument. "UL"
        // is tried before "SE"; if neither gives a number, only the province is taken from the
        // header and the number stays empty.
        rea = CercaREA(QStringLiteral("UL"), false, provincia);
        if (rea.isEmpty()) rea = CercaREA(QStringLiteral("SE"), false, provincia);
        if (rea.isEmpty()) provincia = CercaCCIAAIntestazione();
        // A header without its chamber (an imported filing): the seat's, as
        // the new-filing wizard gives it, unless the filing names the
        // position it refers to.
        if (provincia.isEmpty() && d.cciaaDestinataria == globali().cfgPCCIAA) provincia = CercaCCIAASede();
        grigio = true;
    } else if (base == QLatin1String("5")) {
        // No second source here: if no province is found, the tail of the method falls back to the
        // record's recipient chamber and empties the number.
        rea = CercaREA(QStringLiteral("UL"), true, provincia);
        grigio = true;
    } else if (base == QLatin1String("F")) {
        // Same search for "SE", but the fields keep the window colour because grigio stays false.
        rea = CercaREA(QStringLiteral("SE"), true, provincia);
    } else {
        casoIntestazione = true;
        provincia = CercaCCIAAIntestazione();
    }

    // The header's REA number, in the last case.
    bool reaIntestazioneLetto = false;
    // The query serves to check that the filing exists; the number itself comes from reaSede. If
    // the row is missing, the user is told and reaIntestazioneLetto stays false, so the number box
    // is left as it is.
    if (casoIntestazione) {
        auto rs = globali().dbZelvo->openRecordset(QStringLiteral("SELECT NrREA FROM PRATICHE WHERE IDPratica = ?"),
                                                   {vb::Variant(objPratica ? objPratica->Id() : 0L)}, dao::dbOpenSnapshot);
        if (rs->eof()) {
            ui::msgBox(QStringLiteral("Errore durante la lettura del numero REA dall'intestazione della pratica!"),
                       ui::vbCritical, QStringLiteral("CaricaComboCCIAADestinataria"));
        } else {
            // A header without the number: the base form's panel A.
            rea = CaricaDistinta::reaSede(objPratica ? objPratica->Id() : 0L);
            reaIntestazioneLetto = true;
        }
    }

    // Example: base form "2" with no number found and a header naming MI selects MI, empties the
    // number and greys both fields.
    if (!provincia.isEmpty()) {
        commonCombo::SelezionaElementoCombo(*cmbCCIAADestinataria, provincia);
        if (!casoIntestazione || reaIntestazioneLetto) txtGeneralita(12).setText(rea);
        if (grigio) {
            cmbCCIAADestinataria->setBackColor(kGrigio);
            txtGeneralita(12).setBackColor(kGrigio);
        }
    } else {
        // No province was found, so the record's own chamber is proposed. The grey is not applied,
        // even for the base forms that normally get it.
        commonCombo::SelezionaElementoCombo(*cmbCCIAADestinataria, d.cciaaDestinataria);
        if (!casoIntestazione)
            txtGeneralita(12).setText(QString());
        else if (reaIntestazioneLetto)
            txtGeneralita(12).setText(rea);
    }
}

void frm_8_Distinta::CaricaComboEstremiAutorizzazione(const QString& codiceCamera) {
    protetto(QStringLiteral("CaricaComboEstremiAutorizzazione"), [&] {
        auto rs = globali().dbZelvo->openRecordset(QStringLiteral("SELECT DESCRIZIONE FROM TABELLA_VRT WHERE CODICE = ?"),
                                                   {vb::Variant(codiceCamera)}, dao::dbOpenSnapshot);
        // Cleared after the recordset is open, so a query that throws leaves the previous entries
        // in place. A chamber without rows ends with an empty list and nothing selected.
        cmbEstremiautorizzazione->clear();
        for (; !rs->eof(); rs->moveNext())
            cmbEstremiautorizzazione->addItem(vb::trim(rs->value(QStringLiteral("DESCRIZIONE")).toText()));
        commonCombo::SelezionaElementoCombo(*cmbEstremiautorizzazione, codiceCamera);
        // Every entry is this chamber's: when none names the code (Rome's
        // reads "ROMA", not "RM"), the first is proposed.
        if (cmbEstremiautorizzazione->listIndex() < 0 && cmbEstremiautorizzazione->listCount() > 0)
            cmbEstremiautorizzazione->setListIndex(0);
    });
}

// Gives the signatories' grid its header and an empty body, and resets the editing state that goes
// with it. Contents are cleared first, then the sizes are set, and the header texts go in once the
// columns exist.
void frm_8_Distinta::inizializzaGrid() {
    protetto(QStringLiteral("inizializzaGrid"), [&] {
        FGFirme->clear();
        FGFirme->setCols(4);
        FGFirme->setRows(1);
        FGFirme->setFixedRows(1);
        FGFirme->setFixedCols(0);
        const char* intestazioni[] = {"ID", "Cognome", "Nome", "Accertamento"};
        for (int c = 0; c < 4; ++c) FGFirme->setTextMatrix(0, c, QString::fromLatin1(intestazioni[c]));
        FGFirme->setColAlignment(0, ui::flexAlignCenterCenter);
        FGFirme->setColWidth(0, 400);
        // Shares what the 400 twips of the ID column leave between surname and name, less 100 each
        // as slack. A grid of 8000 twips gives (8000 - 400) / 2 - 100 = 3700. A very narrow one of
        // 500 would give -50, which the max below turns into 0.
        const long larghezza = vb::Variant((static_cast<double>(FGFirme->widthTwips()) - 400) / 2 - 100).toLong();
        FGFirme->setColWidth(1, std::max(larghezza, 0L));
        FGFirme->setColWidth(2, std::max(larghezza, 0L));
        // Zero width hides the column but keeps its cells, so each row can still hold the text.
        FGFirme->setColWidth(3, 0);
        // The grid has no signatory row to delete yet, and no row is being edited.
        cmdElimina->setEnabled(false);
        modificaFirmatarioInCorso = false;
    });
}

// Empties the entry fields alone; the grid rows and modificaFirmatarioInCorso are left to the
// caller.
void frm_8_Distinta::pulisciCampiFirmatario() {
    txtFirmeID->setCaption(QString());
    txtFirmeCognome->setText(QString());
    txtFirmeNome->setText(QString());
    txtFirmeAccertamento->setText(QString());
}

void frm_8_Distinta::svuotaFirmatari() {
    // Cutting the grid to one row drops the signatories and keeps the header. The entry fields are
    // emptied as well, so a name half typed for one filing does not show up in the next.
    FGFirme->setRows(1);
    pulisciCampiFirmatario();
}
