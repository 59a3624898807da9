// The B window: its two pages, the binding list of the MODULO_B row and the
// reactions of its statement kinds, dates, XBRL code and refunds' sign.

#include "desktop/forms/se_b_cf/frm_10_ModuloB.h"

#include "core/common/Globali.h"
#include "core/common/commonControlloInput.h"
#include "desktop/forms/se_b_cf/Legami.h"
#include "desktop/framework/Impaginazione.h"

#include <QDate>
#include <QVBoxLayout>

using impaginazione::Allarga;
using impaginazione::Pagina;

namespace {

// Builds the B window as two tabs, ties its controls to the columns of one MODULO_B row and reacts
// to what the user chooses. The constructor creates the controls first and their reactions second,
// because the reactions refer to controls by array index. Ticks, yes/no pairs and the refunds'
// sign are stored through hidden text boxes, which are what the binding list names. A single date
// box, Dtp(0), serves the statement kinds and moves beside the chosen one. Several reactions test
// caricamentoInCorso, so that reading a stored row neither shows messages nor marks the window as
// changed. Saving and closing share one check for a missing statement date.
FormModulo::Identita identitaB() {
    FormModulo::Identita i;
    i.didascalia = QStringLiteral("(10) Modulo B");
    i.codiceModulo = QStringLiteral("B");
    i.tabella = QStringLiteral("MODULO_B");
    i.campoChiave = QStringLiteral("IDMODULO_B");
    i.paginaAiuto = QStringLiteral("MODULO-B.htm");
    i.origineNote = QStringLiteral("B");
    i.domandaChiusura = QStringLiteral("Modifiche in corso!\rSalvarle?");
    i.iconaDataErrata = ui::vbOKOnly;
    return i;
}

// Title of both refusals in Dtp_LostFocus.
const QString kTitoloData = QStringLiteral("Data inserita non conforme");

// The captions of the statement kinds, by option index.
const char* didascaliaTipo(int i) {
    // The argument is an option index, not the statement's code: 2 gives 713 and 14 gives 718.
    // Option 13, bound to the 722 column, gets its caption from the default branch, so a new kind
    // needs a case of its own or it would be shown as 722.
    switch (i) {
    case 0: return "711 - Bilancio ordinario al";
    case 1: return "712 - Bilancio abbreviato al";
    case 14: return "718 - Bilancio microimprese al";
    case 2: return "713 - Bilancio consolidato al";
    case 3: return "714 - Bilancio consolidato della società controllante al";
    case 4: return "721 - Bilancio consolidato di società di persone al";
    case 5: return "715 - Bilancio di società estera avente sede secondaria in Italia al";
    case 6: return "716 - Bilancio sociale";
    case 7: return "717 - Situazione patrimoniale imp. Sociale";
    case 8: return "720 - Situazione patrimoniale consorzio al";
    default: return "722 - Situazione patrimoniale soggetti diversi";
    }
}

// Gives an invalid date for empty text and for anything that is not a real day in this format, so
// callers test isValid() first. " 05/03/2024 " is read as 5 March, "31/02/2024" is invalid.
QDate comeData(const QString& testo) { return QDate::fromString(testo.trimmed(), QStringLiteral("dd/MM/yyyy")); }

// A check box and its caption, which wraps.
QWidget* spunta(ui::CheckBox* casella, QWidget* genitore, const QString& testo) {
    // The caption is a separate label because it has to wrap. Adding the box to this row's layout
    // also makes the row its parent, whatever parent it was created with.
    auto* riga = new QWidget(genitore);
    auto* h = new QHBoxLayout(riga);
    h->setContentsMargins(0, 0, 0, 0);
    // Top alignment keeps the box level with the first line when the caption runs over several.
    h->addWidget(casella, 0, Qt::AlignTop);
    auto* l = new ui::Label(riga, testo);
    l->setWordWrap(true);
    h->addWidget(l, 1);
    return riga;
}

}  // namespace

// The order matters: costruisciComportamenti takes the addresses of controls that costruisciSchede
// creates.
frm_10_ModuloB::frm_10_ModuloB() : FormModulo(QStringLiteral("frm_10_ModuloB"), identitaB()) {
    costruisciSchede();
    costruisciComportamenti();
}

frm_10_ModuloB::~frm_10_ModuloB() = default;

// Separates the statement kinds from the yes/no options 9 to 12, which live in the same Opt array
// and share its handlers.
bool frm_10_ModuloB::tipoBilancio(int indice) {
    for (int t : kTipiBilancio)
        if (t == indice) return true;
    return false;
}

// ---- Pages ----------------------------------------------------------------------

void frm_10_ModuloB::costruisciSchede() {
    // The indices given to the controls below are a contract with costruisciComportamenti and
    // CostruisciInfoControl, which find the controls by the same numbers. Their order on screen
    // can change freely, their index cannot.
    resize(940, 700);
    auto* principale = new QVBoxLayout(body());
    SSTab1 = new ui::SSTab(body(), 2);
    SSTab1->setName(QStringLiteral("SSTab1"));
    SSTab1->setTabCaption(0, QStringLiteral("Deposito Bilancio"));
    SSTab1->setTabCaption(1, QStringLiteral("Deposito per l'Albo Cooperative"));
    schedePrincipali = SSTab1;
    principale->addWidget(SSTab1, 1);
    principale->addWidget(barraComandi());
    // The hidden key box; CostruisciInfoControl writes the row's key into it.
    auto* chiave = txt.add(1, impaginazione::casellaNascosta(body()));
    (void)chiave;
    // One counter for both tabs, so the captions of the second continue the numbering of the
    // first.
    int nLbl = 0;
    // Despite its name this restricts nothing: the digit filter is attached in
    // costruisciComportamenti, so an index added here must be listed there too.
    auto numero = [this](int i, QWidget* genitore, int larghezza = 130) {
        auto* t = txt.add(i, new ui::TextBox(genitore));
        t->setFixedWidth(larghezza);
        return t;
    };
    // Dates are plain text boxes here, not date pickers. That is why the handlers parse their text
    // and must expect empty or invalid content.
    auto data = [this](int i, QWidget* genitore) {
        auto* t = Dtp.add(i, impaginazione::nuovaCasella(genitore, QString(), 10));
        t->setFixedWidth(100);
        return t;
    };

    // ---- Tab 0: panel 1 --------------------------------------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab1, 0);
        auto* col = impaginazione::colonna(p);
        auto* r = Fra.add(0, new ui::Frame(p, QStringLiteral("DEPOSITO BILANCIO E SITUAZIONE PATRIMONIALE")));
        auto* v = new QVBoxLayout(r);
        auto* deposita = Fra.add(1, new ui::Frame(r, QStringLiteral("DEPOSITA")));
        // Kept as a member because Opt_Click later moves the date box within this grid.
        righeTipi_ = new QGridLayout(deposita);
        righeTipi_->setVerticalSpacing(2);
        int riga = 0;
        for (int i : kTipiBilancio) {
            righeTipi_->addWidget(Opt.add(i, new ui::OptionButton(deposita, QString::fromUtf8(didascaliaTipo(i)))), riga, 0);
            // Remembers the grid row of each kind, which depends on its place in kTipiBilancio and
            // not on its index: the first kind listed has row 0, the second row 1. After the loop
            // riga is the first free row, and the full-width rows below continue from it.
            rigaTipo_[i] = riga++;
        }
        // The third column takes the spare width, which keeps the date box in column 1 close to
        // the captions.
        righeTipi_->setColumnStretch(2, 1);
        auto* dataBilancio = data(0, deposita);
        // Starts in the first kind's row and stays hidden until a kind is chosen or a stored date
        // is read.
        righeTipi_->addWidget(dataBilancio, 0, 1);
        dataBilancio->setVisible(false);
        chkDistribUtiliSoci = impaginazione::nominato(new ui::CheckBox(deposita, QStringLiteral("Distribuzione utili ai soci")),
                                                      QStringLiteral("chkDistribUtiliSoci"));
        ChkMancatoRispImpSoc = impaginazione::nominato(
            new ui::CheckBox(deposita, QStringLiteral("Mancato rispetto limite 70% imp. sociali")),
            QStringLiteral("ChkMancatoRispImpSoc"));
        righeTipi_->addWidget(chkDistribUtiliSoci, riga++, 0, 1, 3);
        righeTipi_->addWidget(ChkMancatoRispImpSoc, riga++, 0, 1, 3);
        // The two ticks are saved through these boxes, which hold "X" or nothing; the check boxes
        // themselves are not in the binding list.
        TxtDistribUtiliSoci = impaginazione::casellaNascosta(deposita, QStringLiteral("TxtDistribUtiliSoci"));
        TxtMancatoRispImpSoc = impaginazione::casellaNascosta(deposita, QStringLiteral("TxtMancatoRispImpSoc"));
        txtCodXBRL = impaginazione::casellaCodice(deposita, 2, QStringLiteral("txtCodXBRL"));
        // The code is one character, so the comparison with "1" in txtCodXBRL_Change covers the
        // whole text.
        txtCodXBRL->setMaxLength(1);
        CmbDescXBRL = impaginazione::comboCodice(deposita, QStringLiteral("CmbDescXBRL"));
        auto* xbrl = new QHBoxLayout;
        xbrl->addWidget(new ui::Label(deposita, QStringLiteral("Indicazione formato XBRL")));
        xbrl->addWidget(txtCodXBRL);
        xbrl->addWidget(CmbDescXBRL, 1);
        righeTipi_->addLayout(xbrl, riga++, 0, 1, 3);
        auto* nota = new ui::Label(deposita, QStringLiteral("I codici 714, 715, 716, 717, 721, non essendo soggetti "
                                                            "obbligati, possono avvalersi dell'indicazione formato XBRL=7"));
        nota->setWordWrap(true);
        righeTipi_->addWidget(nota, riga++, 0, 1, 3);
        v->addWidget(deposita);
        auto* allegando = Fra.add(2, new ui::Frame(r, QStringLiteral("ALLEGANDO")));
        Pagina(allegando).etichette(lbl, nLbl).riga(QStringLiteral("Verbale approvazione bilancio del"), {data(1, allegando)},
                                                   Allarga::nessuno);
        v->addWidget(allegando);
        // The 1 is the panel number that the binding list gives to this tab's columns; the second
        // tab uses 3 in the same way.
        v->addLayout(impaginazione::fila({}, {pulsanteSvuota(1, r)}));
        col->addWidget(r);
        col->addStretch(1);
    }

    // ---- Tab 1: panel 3 --------------------------------------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab1, 1);
        auto* col = impaginazione::colonna(p);
        auto* r = Fra.add(3, new ui::Frame(p, QStringLiteral("        DEPOSITO PER L'ALBO COOPERATIVE")));
        auto* v = new QVBoxLayout(r);
        v->setSpacing(3);
        // The position of a text is the index of its check box, so entries must not be reordered.
        // Adjacent literals join into one string: there are nine entries, although some take two
        // lines.
        const char* const testi[] = {
            "Dichiara che la Cooperativa è ammessa ad un regime derogatorio",
            "Nella Cooperativa permangono le condizioni di mutualità prevalente previste dall'art. 2514 cc.",
            "Dichiara il possesso di azioni di controllo su SPA",
            "Dichiara il possesso di quote di controllo su SRL",
            "La Cooperativa ha riserve o prestiti sociali superiori ai limiti previsti dalla normativa vigente (art.15 "
            "L.59/92 c.c.).",
            " Alla data odierna cascun socio possiede quote o azioni per un valore non inferiore ad € 258,23.",
            "La Cooperativa ha eliminato le clausole mutualistiche contenute nello statuto e/o ha emesso strumenti "
            "finanziari.",
            "La Cooperativa ha provveduto alla redazione del bilancio straordinario ed alla trasmissione entro i 60 "
            "giorni dall'approvazione al Ministero dello Sviluppo Economico.",
            "La Cooperativa non ha mai avviato o realizzato un programma edilizio."};
        // Tick and hidden box share the index, which the pairing loop in costruisciComportamenti
        // relies on.
        for (int i = 0; i < 9; ++i) {
            chk.add(i, new ui::CheckBox(r));
            txtchk.add(i, impaginazione::casellaNascosta(r));
        }
        // Screen order, which differs from index order. These seven and the two in the frame below
        // (5 and 8) place each of the nine ticks once; an index missing from both lists would
        // leave a tick outside the layout.
        for (int i : {0, 1, 6, 7, 2, 3, 4}) v->addWidget(spunta(&chk(i), r, QString::fromUtf8(testi[i])));
        // The frame's heading is long: a label that wraps, inside the frame.
        auto* edilizie = Fra.add(4, new ui::Frame(r));
        auto* ve = new QVBoxLayout(edilizie);
        auto* titoloEdilizie = new ui::Label(edilizie, QStringLiteral("Per le Cooperative iscritte all'ALBO NAZIONALE DELLE "
                                                                      "COOPERATIVE EDILIZIE DI ABITAZIONE E DEI LORO CONSORZI "
                                                                      "(ex articolo 13 della legge 59/92)"));
        titoloEdilizie->setWordWrap(true);
        ve->addWidget(titoloEdilizie);
        for (int i : {5, 8}) ve->addWidget(spunta(&chk(i), edilizie, QString::fromUtf8(testi[i])));
        v->addWidget(edilizie);

        // In both pairs the even index is "Sì" and the odd one "No": 10 and 9 are stored through
        // txt(4), 12 and 11 through txt(13). Opt_KeyDown depends on this numbering.
        Opt.add(10, new ui::OptionButton(r, QStringLiteral("Sì")));
        Opt.add(9, new ui::OptionButton(r, QStringLiteral("No")));
        txt.add(4, impaginazione::casellaNascosta(r));
        Opt.add(12, new ui::OptionButton(r, QStringLiteral("Sì")));
        Opt.add(11, new ui::OptionButton(r, QStringLiteral("No")));
        txt.add(13, impaginazione::casellaNascosta(r));
        auto* mutualita = new ui::Label(r, QStringLiteral("Dichiara che nella Cooperativa permangono le condizioni di "
                                                          "mutualita’ prevalente, documentate dalle sottostanti "
                                                          "informazioni"));
        mutualita->setWordWrap(true);
        auto* associazioni =
            new ui::Label(r, QStringLiteral("Alla data la società aderisce ad una o più associazioni di rappresentanza"));
        associazioni->setWordWrap(true);
        auto* scelte = new QWidget(r);
        Pagina(scelte)
            .riga(mutualita, {impaginazione::rigaOpzioni(scelte, {&Opt(10), &Opt(9)}, QStringLiteral("picMutualita"), true)},
                  Allarga::nessuno)
            .riga(associazioni,
                  {impaginazione::rigaOpzioni(scelte, {&Opt(12), &Opt(11)}, QStringLiteral("picAssociazioni"), true)},
                  Allarga::nessuno);
        v->addWidget(scelte);

        auto* cifre = new QWidget(r);
        Pagina(cifre).etichette(lbl, nLbl).riga(QStringLiteral("Numero totale soci alla chiusura esercizio"), {numero(76, cifre)},
                                                Allarga::nessuno);
        v->addWidget(cifre);
        auto* sociali = Fra.add(5, new ui::Frame(r, QStringLiteral("Cooperative sociali di tipo B")));
        Pagina(sociali)
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("Numero di persone svantaggiate "), {numero(14, sociali)}, Allarga::nessuno)
            .riga(QStringLiteral("Numero di lavoratori (soci e non soci)"), {numero(15, sociali)}, Allarga::nessuno);
        v->addWidget(sociali);

        auto* ristorni = Fra.add(6, new ui::Frame(r, QStringLiteral("Ristorni")));
        // The list gets its three marks in RiempiCombo. What is stored is the letter in the hidden
        // txt(12) created below, not the mark shown.
        cmbRistSegno = impaginazione::nominato(new ui::ComboBox(ristorni, ui::vbComboDropDownList), QStringLiteral("cmbRistSegno"));
        cmbRistSegno->setFixedWidth(50);
        txt.add(12, impaginazione::casellaNascosta(ristorni));
        Pagina(ristorni)
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("Ristorni imputati o meno a conto economico (Euro)"), {numero(21, ristorni)}, Allarga::nessuno)
            .riga(QStringLiteral("Ristorni segno +/-"), {cmbRistSegno}, Allarga::nessuno)
            .riga(QStringLiteral("Imponibile per il calcolo della quota sugli utili (Euro)"), {numero(0, ristorni)},
                  Allarga::nessuno);
        v->addWidget(ristorni);

        auto* prevalenza = Fra.add(7, new ui::Frame(r, QStringLiteral("Dati che documentano la mutualità prevalente")));
        Pagina pp(prevalenza);
        pp.etichette(lbl, nLbl);
        // Adds a row whose long caption wraps, which takes a label in place of a plain string. The
        // second argument is the index in txt, so it also decides the column the figure is saved
        // to.
        auto lunga = [&](const char* testo, int i) {
            auto* l = new ui::Label(prevalenza, QString::fromUtf8(testo));
            l->setWordWrap(true);
            pp.riga(l, {numero(i, prevalenza)}, Allarga::nessuno);
        };
        lunga("Ricavi dalle vendite dei beni e dalle prestazioni di servizi  di cui al punto A1 verso i soci.", 2);
        lunga("Costo del lavoro di cui al punto B9 dei soli soci.", 3);
        lunga("Valore dei beni di cui al punto B6 conferiti dai soli soci.", 5);
        lunga("Costo dei servizi di cui al punto B7 dell'art. 2425 c.c., comma 1, ricevuti dai soci (persone fisiche con "
              "contratto di lavoro autonomo o parasubordinato ovvero persone giuridiche)",
              6);
        lunga("Totale del costo dei servizi ricevuti dai soci e dai non soci (persone fisiche con contratto di lavoro "
              "autonomo o parasubordinato ovvero persone giuridiche) inerenti l'attività caratteristica, punto B7, comma "
              "1, dell'art. 2425 c.c.",
              16);
        auto* agricole = new ui::Label(prevalenza, QStringLiteral("IN ALTERNATIVA, PER LE SOLE COOPERATIVE AGRICOLE DI "
                                                                  "TRASFORMAZIONE"));
        agricole->setFontBold(true);
        pp.intera(agricole);
        // A unit of measure is text, so this box is made directly and later gets the character
        // filter, not the digit one.
        auto* unita = txt.add(7, new ui::TextBox(prevalenza));
        unita->setFixedWidth(200);
        pp.riga(QStringLiteral("Unità di misura coop. agricole"), {unita}, Allarga::nessuno);
        lunga("Quantità o valore in Euro dei prodotti di cui al punto B6 conferiti dai soli soci", 8);
        lunga("Totale quantità o valore in Euro dei prodotti conferiti di cui al punto B6", 9);
        v->addWidget(prevalenza);

        auto* finale = new QWidget(r);
        // The percentage is split over two boxes with a comma between them: 52,35 is "52" in
        // txt(10) and "35" in txt(11), saved in two columns.
        Pagina(finale)
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("Percentuale prevalenza mutualità"),
                  {numero(10, finale, 50), new ui::Label(finale, QStringLiteral(",")), numero(11, finale, 35)},
                  Allarga::nessuno)
            .riga(QStringLiteral("Capitale versato"), {numero(17, finale)}, Allarga::nessuno);
        v->addWidget(finale);
        v->addLayout(impaginazione::fila({}, {pulsanteSvuota(3, r)}));
        col->addWidget(r);
        col->addStretch(1);
    }
}

// ---- Tables and reactions ---------------------------------------------------------

void frm_10_ModuloB::costruisciComportamenti() {
    // Describes the pair of code box and description combo over its table. The record is copied
    // into campiCodice, so its fields are filled in before that assignment.
    CampoCodice xbrl;
    xbrl.codice = txtCodXBRL;
    xbrl.combo = CmbDescXBRL;
    xbrl.tabella = QStringLiteral("TABELLA_XB1");
    xbrl.filtro = commonControlloInput::FiltroPassaCaratteri;
    xbrl.messaggio = QStringLiteral("Codice Indicazione Formato XBRL!");
    xbrl.titolo = QStringLiteral("Riq. DEPOSITO BILANCIO E SITUAZIONE PATRIMONIALE");
    campiCodice = {xbrl};
    // One page of help for the whole form.
    ancore = {{SSTab1, 0, QStringLiteral("#riq-1")}, {SSTab1, 1, QStringLiteral("#riq-1")}};

    // These thirteen boxes are exactly the ones CostruisciInfoControl binds with migliaia set.
    // Moving a box between this list and the next calls for the same change in the binding list.
    comportamenti(txt, {0, 2, 3, 5, 6, 8, 9, 14, 15, 16, 17, 21, 76}, FiltroTasti::cifre, PuliziaUscita::numerico, true);
    // The two halves of the percentage take digits too, but without the last flag, in step with
    // their plain binding.
    comportamenti(txt, {10, 11}, FiltroTasti::cifre, PuliziaUscita::numerico);
    comportamento(&txt(7), FiltroTasti::caratteri, PuliziaUscita::testo);
    for (int i : {0, 1}) comportamento(&Dtp(i), FiltroTasti::data, PuliziaUscita::data);

    // Ticks are "X" or empty; the yes/no pairs "S", "N" or empty; the sign's
    // marks are shown on its list.
    for (int i = 0; i < 9; ++i) valoriNascosti.push_back({&txtchk(i), {{&chk(i), QStringLiteral("X")}}, {}});
    valoriNascosti.push_back({TxtDistribUtiliSoci, {{chkDistribUtiliSoci, QStringLiteral("X")}}, {}});
    valoriNascosti.push_back({TxtMancatoRispImpSoc, {{ChkMancatoRispImpSoc, QStringLiteral("X")}}, {}});
    // An option chosen puts its letter in the hidden box and the letter read from the row sets the
    // option: "S" in txt(4) stands for Opt(10), "N" for Opt(9), and an empty box for neither.
    valoriNascosti.push_back({&txt(4), {{&Opt(10), QStringLiteral("S")}, {&Opt(9), QStringLiteral("N")}}, {}});
    valoriNascosti.push_back({&txt(13), {{&Opt(12), QStringLiteral("S")}, {&Opt(11), QStringLiteral("N")}}, {}});
    // No value pairs here: the translation between letter and mark is done by cmbRistSegno_Click
    // and txt12_Change.
    valoriNascosti.push_back({&txt(12), {}, {cmbRistSegno}});

    // Covers the yes/no options as well as the statement kinds; the handlers tell them apart with
    // tipoBilancio. The index is captured by value, because the loop variable is gone when the
    // events arrive.
    for (int i : Opt.indices()) {
        Opt(i).onClick = [this, i] { Opt_Click(i); };
        Opt(i).onKeyDown = [this, i](int& tasto, int) { Opt_KeyDown(i, tasto); };
    }
    for (int i : {0, 1}) Dtp(i).onLostFocus = [this, i] { Dtp_LostFocus(i); };
    // The decimals are completed only when the whole part is filled in, so leaving an empty
    // percentage does not create decimals on their own.
    txt(11).onLostFocus = [this] {
        if (caricamentoInCorso || txt(10).text().isEmpty()) return;
        txt(11).setText(commonControlloInput::CompletaDecimali(txt(11).text()));
    };
    txtCodXBRL->onChange = [this] { txtCodXBRL_Change(); };
    cmbRistSegno->onClick = [this] { cmbRistSegno_Click(); };
    txt(12).onChange = [this] { txt12_Change(); };
    // The missing date is reported after every save, written or not.
    cmd_Salva->onClick = [this] {
        // The result of the date check is ignored: it informs the user and does not undo or repeat
        // the save.
        comando("cmd_Salva_Click", [this] {
            SalvaModulo();
            ControllaDateMancanti();
        });
    };
}

void frm_10_ModuloB::RiempiCombo() {
    // The order of the items is fixed: txt12_Change selects by position, with blank at 0, "+" at 1
    // and "-" at 2. The blank item is a space, which cmbRistSegno_Click compares literally.
    // Clearing first prevents duplicates if the list is filled again.
    cmbRistSegno->clear();
    for (const char* s : {" ", "+", "-"}) cmbRistSegno->addItem(QString::fromLatin1(s));
}

// The MODULO_B row: every record is written on every save, also from the
// hidden boxes and the hidden date box.
void frm_10_ModuloB::CostruisciInfoControl() {
    // The key box follows the current idModulo and the list starts empty, so a further call
    // rebuilds the bindings and does not append a second set.
    txt(1).setText(QString::number(idModulo));
    infoControl.clear();
    // Fixes the table name and the target list for the calls below. It hides the function of the
    // same name, which is why that one is called with its namespace.
    auto lega = [this](ui::Control* c, int riquadro, const char* campo, bool migliaia = false) {
        legamiSeBCf::lega(infoControl, QStringLiteral("MODULO_B"), c, riquadro, campo, migliaia);
    };
    // Each statement kind has a column of its own, whose name starts with the code in its caption,
    // while the option indices follow another order: Opt(14) goes with 718 and Opt(13) with 722.
    lega(&Opt(0), 1, "711bilancio_ordinario");
    lega(&Opt(1), 1, "712bilancio_abbreviato");
    lega(&Opt(14), 1, "718bilancio_microimprese");
    lega(&Opt(2), 1, "713bilancio_consolidato");
    lega(&Opt(3), 1, "714bilancio_consolidato_societa_controllante");
    lega(&Opt(4), 1, "721bilancio_consolidato_societa_persone");
    lega(&Opt(5), 1, "715bilancio_soc_estera_SS_in_Italia");
    lega(&Opt(6), 1, "716_bilancio_sociale");
    lega(&Opt(7), 1, "717_sitpatrim_impresesociali");
    lega(&Opt(8), 1, "720situazione_patrimoniale_consorzi");
    lega(&Opt(13), 1, "722_sitpatrim_soggdiversi");
    // Mind the indices: Dtp(1) is the approval date of the minutes, Dtp(0) the statement date that
    // is bound a few lines below.
    lega(&Dtp(1), 1, "data_approvazione_bilancio");
    lega(TxtDistribUtiliSoci, 1, "distrib_utili_soci");
    lega(TxtMancatoRispImpSoc, 1, "mancato_rispetto_impsoc");
    lega(txtCodXBRL, 1, "formato_xbrl");
    lega(&Dtp(0), 1, "data_deposito_bilancio");
    // For the pairs and ticks of this panel the hidden box is bound, never the visible option or
    // check box.
    lega(&txt(4), 3, "mutualita_prevalente");
    lega(&txtchk(0), 3, "chk_RegimeDerogatorio");
    lega(&txtchk(1), 3, "chk_Art2514");
    lega(&txtchk(6), 3, "chk_EliminClausole");
    lega(&txtchk(7), 3, "chk_RedazBil");
    lega(&txtchk(2), 3, "chk_AzioniSPA");
    lega(&txtchk(3), 3, "chk_QuoteSRL");
    lega(&txtchk(4), 3, "chk_RisPrest");
    lega(&txtchk(5), 3, "chk_EdilValore");
    lega(&txtchk(8), 3, "chk_NoPrgEdil");
    lega(&txt(76), 3, "num_tot_soci", true);
    lega(&txt(14), 3, "num_Svantag", true);
    lega(&txt(15), 3, "num_LavSocENonSoc", true);
    lega(&txt(13), 3, "ades_assoc_rappr");
    lega(&txt(21), 3, "ristorni_non_input", true);
    // Receives "P", "N" or nothing, not the mark shown in the list.
    lega(&txt(12), 3, "ristorni_segno");
    lega(&txt(0), 3, "impon_quota_utili", true);
    lega(&txt(2), 3, "ric_beni_servizi", true);
    lega(&txt(3), 3, "costo_lav_soci", true);
    lega(&txt(5), 3, "costo_beni_soci", true);
    lega(&txt(6), 3, "costo_servizi_soci", true);
    lega(&txt(16), 3, "tot_CostoServizi", true);
    lega(&txt(7), 3, "um_coop_agricole");
    lega(&txt(8), 3, "prod_coop_agricole", true);
    lega(&txt(9), 3, "TotConf_coop_agricole", true);
    lega(&txt(10), 3, "perc_int_prevmut");
    lega(&txt(11), 3, "perc_dec_prevmut");
    lega(&txt(17), 3, "Capitale_Versato", true);
}

// A stored date without a stored kind shows its box where the first kind is.
void frm_10_ModuloB::DopoLettura() {
    // This can show the box but never hides it: with an empty date its visibility stays as it was.
    if (!Dtp(0).text().isEmpty()) Dtp(0).setVisible(true);
}

// Acts only for a statement kind that has just been set. The yes/no options and an option being
// switched off leave here, so the date box is not moved for them.
void frm_10_ModuloB::Opt_Click(int Index) {
    if (!tipoBilancio(Index) || !Opt(Index).value()) return;
    // The date box follows the chosen kind: all kinds share its column.
    righeTipi_->removeWidget(&Dtp(0));
    // The row comes from rigaTipo_, filled while the page was built. The box is first taken out of
    // the grid, so it does not keep its old cell.
    righeTipi_->addWidget(&Dtp(0), rigaTipo_.value(Index), 1);
    // Needed after a Delete, which disables the box as well as hiding it.
    Dtp(0).setEnabled(true);
    Dtp(0).setVisible(true);
    // Its Tab place moves with it: right after the chosen kind.
    QWidget::setTabOrder(&Opt(Index), &Dtp(0));
    // Reading a stored kind must not count as a change by the user.
    if (!caricamentoInCorso) ImpostaModificato();
}

// Delete is the way to take back a choice, which a click on an option cannot do.
void frm_10_ModuloB::Opt_KeyDown(int Index, int& KeyCode) {
    if (KeyCode == ui::vbKeyDelete) {
        Opt(Index).setValue(false);
        if (tipoBilancio(Index)) {
            // Emptied as well as hidden, because the hidden box is still written on save and would
            // otherwise store a date that belongs to no kind.
            Dtp(0).setText(QString());
            Dtp(0).setEnabled(false);
            Dtp(0).setVisible(false);
        } else {
            // Emptying the pair's hidden box unsets both its options.
            txt(Index <= 10 ? 4 : 13).setText(QString());
        }
    }
    if (!caricamentoInCorso) ImpostaModificato();
}

// After the box's own date check: no date after today, and the approval not
// before the statement date (whichever box was left).
void frm_10_ModuloB::Dtp_LostFocus(int Index) {
    // Stored dates are not judged while they are being loaded.
    if (caricamentoInCorso) return;
    ui::TextBox& casella = Dtp(Index);
    if (casella.text().trimmed().isEmpty()) return;
    const QDate data = comeData(casella.text());
    // Today is accepted, a later day is not. Text that does not parse passes without a message
    // here, as the comparison needs a valid date.
    if (data.isValid() && data > QDate::currentDate()) {
        ui::msgBox(QStringLiteral("La data inserita non può essere posteriore alla data odierna"), ui::vbInformation,
                   kTitoloData);
        casella.setText(QString());
        // Stops here, since the box is now empty and there is nothing left to compare.
        return;
    }
    // Both boxes are read again, whichever was left, and the comparison waits until both hold
    // valid dates. With a statement date of 31/12/2023, an approval on 30/12/2023 is refused and
    // one on 31/12/2023 passes.
    const QDate bilancio = comeData(Dtp(0).text());
    const QDate approvazione = comeData(Dtp(1).text());
    if (bilancio.isValid() && approvazione.isValid() && approvazione < bilancio) {
        ui::msgBox(QStringLiteral("La data del Verbale di approvazione bilancio non può essere precedente alla data "
                                  "deposito"),
                   ui::vbInformation, kTitoloData);
        // The approval date is the one emptied, even when the statement date was the box just
        // left.
        Dtp(1).setText(QString());
    }
}

void frm_10_ModuloB::txtCodXBRL_Change() {
    // Reacts to the text of the code box, so the reminder appears when the code becomes "1", but
    // not when a stored "1" is loaded.
    if (caricamentoInCorso || txtCodXBRL->text() != QLatin1String("1")) return;
    ui::msgBox(QStringLiteral("Attenzione : e' obbligatorio verificare la validita' del file XBRL validandolo con lo "
                              "strumento Orbeda od altra applicazione analoga. Orbeda è disponibile sul sito Varnisol, "
                              "alla voce XBRL/Strumenti"),
               ui::vbInformation, QStringLiteral("Validare file XBRL"));
}

void frm_10_ModuloB::cmbRistSegno_Click() {
    // List and hidden box update each other. Choosing "+" writes "P", whose change event selects
    // item 1 again; a click raised by that selection ends here, because the flag is set.
    if (segnoInCorso_) return;
    // A list with nothing selected matches none of the three marks and leaves the stored letter
    // untouched.
    const QString s = cmbRistSegno->text();
    if (s == QLatin1String("+")) txt(12).setText(QStringLiteral("P"));
    else if (s == QLatin1String("-")) txt(12).setText(QStringLiteral("N"));
    else if (s == QLatin1String(" ")) txt(12).setText(QString());
}

void frm_10_ModuloB::txt12_Change() {
    const QString v = txt(12).text();
    // Stays negative for a letter other than "P" or "N", in which case the list keeps its
    // selection.
    int indice = -2;
    if (v == QLatin1String("P")) indice = 1;
    else if (v == QLatin1String("N")) indice = 2;
    else if (v.isEmpty()) indice = 0;
    // Also covers a list that is not filled yet: with no items, even index 0 is out of range and
    // nothing is selected.
    if (indice < 0 || indice >= cmbRistSegno->listCount()) return;
    segnoInCorso_ = true;
    cmbRistSegno->setListIndex(indice);
    segnoInCorso_ = false;
}

bool frm_10_ModuloB::ControllaDateMancanti() {
    // Returns true when nothing is missing: no kind is chosen, or the date box has text. Only
    // emptiness is tested, not whether the date is valid. With a kind chosen and no date it shows
    // the message and returns false.
    bool scelto = false;
    for (int i : kTipiBilancio) scelto = scelto || Opt(i).value();
    if (!scelto || !Dtp(0).text().trimmed().isEmpty()) return true;
    ui::msgBox(QStringLiteral("Attenzione\rMancano le date relative a:\r- bilancio"), ui::vbExclamation,
               QStringLiteral("Dati incompleti"));
    return false;
}

// A clean window reports a missing statement date before it closes, however
// it is closed.
bool frm_10_ModuloB::ConfermaChiusura() {
    // True lets the window close. A filing that cannot be modified and a window with unsaved
    // changes skip the date check.
    if (globali().praticaNonModificabile || datiModificati) return true;
    // The check has already shown its message when it returns false, so the question below follows
    // that message, and only "Yes" closes the window.
    if (ControllaDateMancanti()) return true;
    return ui::msgBox(QStringLiteral("Continuare con la chiusura della maschera?"), ui::vbYesNo | ui::vbQuestion) ==
           ui::vbYes;
}
