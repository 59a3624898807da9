// The S3 window: its pages, its tables and the reactions of its panels.

#include "desktop/forms/s3_s6/frm_30_ModuloS3.h"

#include "core/common/Globali.h"
#include "core/common/Stringa.h"
#include "core/common/commonCodiceFiscale.h"
#include "core/common/commonCombo.h"
#include "core/common/commonControlloInput.h"
#include "desktop/framework/GestoriEventi.h"
#include "desktop/registry/frm_20_imprese.h"
#include "platform/vb/Errore.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using societari::Righe;
using societari::casellaCodice;
using societari::comboCodice;
using societari::nascosta;

namespace {

// Builds the value that the constructor hands to FormModulo, so it has to work before any control
// exists and touches nothing of the form. The table and key names are repeated in
// costruisciTabelle and CostruisciInfoControl; a rename must reach them all. The icon is set to
// vbOKOnly, which carries no icon flag.
FormModulo::Identita identitaS3() {
    FormModulo::Identita i;
    i.didascalia = QStringLiteral("(30) Registro delle Imprese - Modulo S3");
    i.codiceModulo = QStringLiteral("6");
    i.tabella = QStringLiteral("MODULO_S3");
    i.campoChiave = QStringLiteral("IDMODULO_S3");
    i.paginaAiuto = QStringLiteral("MODULO-S3.htm");
    i.origineNote = QStringLiteral("S3");
    i.iconaDataErrata = ui::vbOKOnly;
    return i;
}

// A caption over 110 characters goes on two lines, so that the window fits a
// screen 1024 pixels wide.
QString dueRighe(const char* didascalia) {
    // The text is decoded before it is measured, so an accented letter counts as one character and
    // not as two bytes.
    QString testo = QString::fromUtf8(didascalia);
    // The search for a space runs backwards from index 95. The caption of option A breaks at index
    // 93, after "amministrativo"; the B1 caption is well under 110 characters and stays whole.
    const int aCapo = testo.size() > 110 ? testo.lastIndexOf(QLatin1Char(' '), 95) : -1;
    // Replacing the space keeps the length unchanged. A result of -1 (short caption, or no space
    // found) leaves the text as it is.
    if (aCapo > 0) testo[aCapo] = QLatin1Char('\n');
    return testo;
}

// Shared by the row check of the successor grid and the code field of the same panel, so that both
// messages carry the same title.
const QString kTitoloSubentranti = QStringLiteral("Riq. 8 / IMPRESE SUBENTRANTI ALLA SOCIETÀ");
const QString kTitolo6A = QStringLiteral("Riq. 6A / ISTANZA DI CANCELLEZIONE DAL R.I");

// The kinds of dissolution that have a cause (A, B1, B2) and those that have none (C to F).
constexpr int kTipiConCausa[] = {8, 9, 10};
// These lists hold indexes into Opt and have no index in common, so Opt_Click can test them one
// after the other in any order. An option added to the form must go into one of them, or a click
// on it has no effect on the other controls.
constexpr int kTipiSenzaCausa[] = {20, 21, 22, 23};
constexpr int kCause[] = {11, 12, 13, 14, 15, 16, 17, 18, 19};
// The reasons of panel 6A. There is no 5 because the form creates no Opt(5).
constexpr int kMotivi[] = {0, 1, 2, 3, 4, 6, 7};

// The array length is deduced from the argument, so the lists above can grow without a count to
// update.
template <std::size_t N>
bool tra(int i, const int (&a)[N]) {
    for (int x : a)
        if (x == i) return true;
    return false;
}

}  // namespace

// The order is fixed: the tables take the addresses of controls and use the atti panel, both
// created with the pages, and the event handlers are attached to those same controls.
frm_30_ModuloS3::frm_30_ModuloS3() : FormModulo(QStringLiteral("frm_30_ModuloS3"), identitaS3()) {
    costruisciSchede();
    costruisciTabelle();
    collegaEventiS3();
}

frm_30_ModuloS3::~frm_30_ModuloS3() = default;

// ---- Pages ----------------------------------------------------------------------

void frm_30_ModuloS3::costruisciSchede() {
    // Creates the controls and stores them in arrays under fixed numbers. Those numbers are how
    // costruisciTabelle, CostruisciInfoControl and the event handlers find a control later, so
    // renumbering one here means changing it there too.
    resize(980, 700);
    auto* principale = new QVBoxLayout(body());
    SSTab1 = new ui::SSTab(body(), 7);
    SSTab1->setName(QStringLiteral("SSTab1"));
    // The skeleton works on the same tab control through this second pointer; there is one object,
    // not two.
    schedePrincipali = SSTab1;
    // The position in this list is the tab number used by page(), by the help anchors and by
    // DopoCaricamento. Moving a caption without moving its page would put it over the wrong panel.
    const char* const schede[] = {"Estremi Iscrizione (A)",
                                  "Estremi dell'atto (B)",
                                  "Scioglimento e liquidazione (1)",
                                  "Bilancio finale Liq. - Revoca Liq. (2-19)",
                                  "Istanza cancellazione dal RI (6A)",
                                  "Imprese subentranti alla società (8)",
                                  "Curatore (10)"};
    for (int t = 0; t < 7; ++t) SSTab1->setTabCaption(t, QString::fromUtf8(schede[t]));
    principale->addWidget(SSTab1, 1);
    principale->addWidget(barraComandi());

    // Running index for labels that no code refers to by number. The titles take fixed indexes,
    // the highest being 27, so starting at 30 keeps the two groups apart in lbl.
    int nLbl = 30;
    auto titolo = [this](int i, QWidget* genitore, const QString& testo) {
        auto* l = lbl.add(i, new ui::Label(genitore, testo));
        l->setFontBold(true);
        return l;
    };
    auto testo = [this](int i, QWidget* genitore, bool multiriga = false) {
        return txt.add(i, new ui::TextBox(genitore, multiriga));
    };
    auto data = [this](int i, QWidget* genitore) { return Dtp.add(i, casellaCodice(genitore, 10)); };
    // Creates an option under its fixed index, its caption already split by dueRighe. The caption
    // must be UTF-8, since that is how it is decoded.
    auto opzione = [this](int i, QWidget* genitore, const char* didascalia) {
        return Opt.add(i, new ui::OptionButton(genitore, dueRighe(didascalia)));
    };
    auto pulsante = [this](int i, QWidget* genitore, const QString& didascalia) {
        return Cmd.add(i, new ui::CommandButton(genitore, didascalia));
    };

    // ---- Tab 0: panel A ----------------------------------------------------------
    {
        QWidget* p = SSTab1->page(0);
        auto* v = new QVBoxLayout(p);
        auto* r = Fra.add(3, new ui::Frame(p, QStringLiteral("         A / ESTREMI ISCRIZIONE DELLA DOMANDA")));
        TxtSedeINPS = casellaCodice(r, 4, QStringLiteral("TxtSedeINPS"));
        CmbSedeINPS = comboCodice(r, QStringLiteral("CmbSedeINPS"));
        auto* prv = testo(0, r);
        prv->setFixedWidth(50);
        auto* rea = testo(3, r);
        rea->setFixedWidth(110);
        auto* matricola = testo(47, r);
        matricola->setFixedWidth(130);
        // The number given to pulsanteSvuota, here 65, is the panel number that
        // CostruisciInfoControl gives to the same fields. The other panels follow the same rule,
        // so the two places must change together.
        Righe(r, lbl, nLbl)
            .riga(QStringLiteral("Posizione Sigla Prv"), {prv})
            .riga(QStringLiteral("REA nr."), {rea})
            .riga(QStringLiteral("Sede competenza INPS"), {TxtSedeINPS, CmbSedeINPS})
            .riga(QStringLiteral("Matricola INPS Dipendenti"), {matricola, pulsanteSvuota(65, r)});
        v->addWidget(r);
        v->addStretch(1);
    }

    // ---- Tab 1: panel B --------------------------------------------------------------
    {
        QWidget* p = SSTab1->page(1);
        auto* v = new QVBoxLayout(p);
        v->addWidget(titolo(0, p, QStringLiteral("B / ESTREMI DELL' ATTO")));
        // The numbers are indexes in the form's own control arrays, which the deeds panel shares.
        // Dates 9 and 10 and texts 76 and 77 turn up again in costruisciTabelle, and 76 and 77 get
        // their maximum length in CostruisciInfoControl, so they must not be reused for other
        // boxes.
        societari::PannelloAtti::Configurazione c;
        c.campoPadre = QStringLiteral("IDMODULO_S3");
        c.dataAtto = 9;
        c.dataRegistrazione = 10;
        c.repertorio = 76;
        c.registrazione = 77;
        c.allegato = 4;
        c.si = 0;
        c.no = 1;
        c.siDidascalia = QStringLiteral("Si");
        c.etichettaAllegato = QStringLiteral("Allegato Statuto/Patto Integrale");
        c.allegatoPrimaDellUfficio = false;
        c.titoli = {QStringLiteral("ID Atto"),
                    QStringLiteral("Forma atto"),
                    QStringLiteral("Codice atto"),
                    QStringLiteral("Data dell'atto"),
                    QStringLiteral("Numero repertorio"),
                    QStringLiteral("Codice Ufficio Registrazione"),
                    QStringLiteral("Allegato Statuto/Patto Integ."),
                    QStringLiteral("Data reg. atto"),
                    QStringLiteral("Nr. registrazione")};
        c.obbligatori = {QStringLiteral("codice_ufficio_registrazione"),
                         QStringLiteral("allegato_statuto_patto_integrale")};
        c.formaAttoRigaVuota = false;
        c.messaggioFormaAtto = "";
        // The form owns the panel object, which has to exist before costruisciTabelle asks it for
        // its grid and its code fields. It receives nLbl as well, to number its labels together
        // with the others.
        atti = std::make_unique<societari::PannelloAtti>(p, c, Grid, Fra, txt, Dtp, Option1, lbl, nLbl);
        // Buttons are added in the order 2, 11, 1, 0, the same in which costruisciTabelle passes
        // them to the grid. The index tells the grid which button is which, not the caption.
        atti->pulsantiRiga->addWidget(pulsante(2, atti->contenitore, QStringLiteral("A&ggiungi")));
        atti->pulsantiRiga->addWidget(pulsante(11, atti->contenitore, QStringLiteral("Canc&ella")));
        atti->pulsantiRiga->addWidget(pulsante(1, atti->contenitore, QStringLiteral("Ok")));
        atti->pulsantiRiga->addWidget(pulsante(0, atti->contenitore, QStringLiteral("Annulla")));
        v->addWidget(atti->contenitore, 1);
    }

    // ---- Tab 2: panel 1 ---------------------------------------------------------------
    {
        QWidget* p = SSTab1->page(2);
        auto* v = new QVBoxLayout(p);
        auto* r = Fra.add(2, new ui::Frame(p));
        auto* g = new QVBoxLayout(r);
        g->setSpacing(2);  // the panel's many choices fit a screen 768 pixels high
        auto* testa = new QHBoxLayout;
        testa->addWidget(titolo(1, r, QStringLiteral("1 / SCIOGLIMENTO E LIQUIDAZIONE")), 1);
        testa->addWidget(pulsanteSvuota(1, r));
        g->addLayout(testa);
        g->addWidget((opzione(8, r, "A - Con l'atto indicato al q. B il Consiglio di Amministrazione o altro organo "
                                         "amministrativo ha accertato il verificarsi di una causa di scioglimento")));
        g->addWidget(opzione(9, r, "B1 - La società è SCIOLTA E POSTA IN LIQUIDAZIONE"));
        g->addWidget(opzione(10, r, "B2 - La società è SCIOLTA SENZA APERTURA DELLA FASE DI LIQUIDAZIONE"));
        // The causes have a frame of their own so that Opt_Click can switch the whole group on and
        // off through Fra(5), leaving the kinds of dissolution around it usable.
        auto* cause = Fra.add(5, new ui::Frame(r, QStringLiteral("Causa dello scioglimento")));
        auto* gc = new QGridLayout(cause);
        gc->setVerticalSpacing(0);
        // The order is binding: text i becomes option 11 + i on grid row i. The fourth text (i =
        // 3) is therefore option 14 and the fifth option 15, the two that take an expiry date.
        const char* const testiCause[] = {
            "per il conseguimento dell'oggetto sociale o per la sopravvenuta impossibilità di conseguirlo",
            "per mancata sostituzione entro i termini di legge di tutti gli amministratori cessati dall'ufficio (art. "
            "2458 c.c.)",
            "per la riduzione del capitale al di sotto del minimo legale",
            "per mancata ricostituzione della pluralità dei soci entro il termine di 6 mesi scaduti il :",
            "essendo rimasti solo soci accomandatari/accomandanti entro il termine di 6 mesi scaduto il:",
            "per la volontà di tutti i soci",
            "per il decorso del termine",
            "ipotesi art. 2484 n.5",
            "per altre cause previste dall'atto costitutivo o dal c.c."};
        for (int i = 0; i < 9; ++i) gc->addWidget(opzione(11 + i, cause, testiCause[i]), i, 0);
        // Labels 14 and 15 go beside their options: 14 - 11 gives row 3, 15 - 11 gives row 4, both
        // in column 1.
        for (int i : {14, 15}) gc->addWidget(lblOpt14_15.add(i, new ui::Label(cause)), i - 11, 1);
        // A single date box serves both causes with an expiry. It starts hidden in row 3, next to
        // option 14, and Opt_Click moves it to the row of the cause chosen.
        auto* scadenza = data(0, cause);
        gc->addWidget(scadenza, 3, 1);
        scadenza->setVisible(false);
        scadenza->setEnabled(false);
        gc->setColumnStretch(2, 1);
        g->addWidget(cause);
        g->addWidget(opzione(20, r, "C - Con deliberazione dell'assemblea la società è sciolta e posta in liquidazione "
                                    "(art. 2484 n.6 c.c.)"));
        g->addWidget(opzione(21, r, "D - È accertata l'impossibilità di funzionamento o la continuata inattività "
                                    "dell'assemblea e deliberato lo scioglimento della società (art. 2484 n. 3 c.c.)"));
        g->addWidget(opzione(22, r, "E - La società si scioglie per provvedimento dell'autorità governativa ex art. "
                                    "2308 e 2484, 2° comma del c.c."));
        g->addWidget(opzione(23, r, "F"));
        auto* liquidazione = new QWidget(r);
        // Index 0 belongs to panel 1, index 1 to panel 2 and index 2 to panel 19. Box and list of
        // a pair share the index, and the titles in the liq array of costruisciTabelle follow the
        // same numbering.
        TxtTipoLiq.add(0, casellaCodice(liquidazione, 2));
        cmbTipoLiq.add(0, comboCodice(liquidazione));
        Righe(liquidazione, lbl, nLbl).riga(QStringLiteral("Tipo liquidazione"), {&TxtTipoLiq(0), &cmbTipoLiq(0)});
        g->addWidget(liquidazione);
        v->addWidget(r);
        v->addStretch(1);
    }

    // ---- Tab 3: panels 2 and 19 -------------------------------------------------------
    {
        QWidget* p = SSTab1->page(3);
        auto* v = new QVBoxLayout(p);
        Frame1 = new ui::Frame(p);
        Frame1->setName(QStringLiteral("Frame1"));
        TxtTipoLiq.add(1, casellaCodice(Frame1, 2));
        cmbTipoLiq.add(1, comboCodice(Frame1));
        Righe(Frame1, lbl, nLbl)
            .intera(titolo(6, Frame1,
                           QStringLiteral("2 / BILANCIO FINALE DI LIQUIDAZIONE (Solo per S.P.A. - S.A.P.A. - S.R.L. e "
                                          "Cooperative)")))
            .riga(QStringLiteral("Bilancio finale di liquidazione al"), {data(2, Frame1)})
            .riga(QStringLiteral("Tipo liquidazione"), {&TxtTipoLiq(1), &cmbTipoLiq(1), pulsanteSvuota(2, Frame1)});
        v->addWidget(Frame1);
        Frame2 = new ui::Frame(p);
        Frame2->setName(QStringLiteral("Frame2"));
        TxtTipoLiq.add(2, casellaCodice(Frame2, 2));
        cmbTipoLiq.add(2, comboCodice(Frame2));
        // The panel is titled 19 but its number in the code is 17: both its clear button and its
        // entries in CostruisciInfoControl use 17.
        Righe(Frame2, lbl, nLbl)
            .intera(titolo(9, Frame2, QStringLiteral("19 / REVOCA DELLA LIQUIDAZIONE ")))
            .riga(QString::fromUtf8("È stata revocata la liquidazione disposta in data"), {data(3, Frame2)})
            .riga(QString(), {Chc.add(16, new ui::CheckBox(Frame2, QStringLiteral("Con effetto esecutivo")))})
            .riga(QStringLiteral("Tipo liquidazione"), {&TxtTipoLiq(2), &cmbTipoLiq(2), pulsanteSvuota(17, Frame2)});
        v->addWidget(Frame2);
        v->addStretch(1);
    }

    // ---- Tab 4: panel 6A ---------------------------------------------------------------
    {
        QWidget* p = SSTab1->page(4);
        auto* v = new QVBoxLayout(p);
        auto* r = Fra.add(4, new ui::Frame(p, QStringLiteral("         6A / ISTANZA DI CANCELLEZIONE DAL R.I")));
        auto* g = new QGridLayout(r);
        // The next free grid row. The two dated reasons take rows 0 and 1, options 2, 3, 4 and 6
        // take rows 2 to 5, option 7 with its text takes row 6 and the block of codes row 7.
        int riga = 0;
        // Adds one reason with its date and a note on the kind of company, then moves on to the
        // next row. It captures the locals by reference, so it may be used only inside this block.
        auto conData = [&](int o, const char* didascalia, int d, const char* nota) {
            g->addWidget(opzione(o, r, didascalia), riga, 0);
            g->addWidget(data(d, r), riga, 1);
            g->addWidget(lbl.add(nLbl++, new ui::Label(r, QString::fromLatin1(nota))), riga, 2);
            ++riga;
        };
        conData(0,
                "Per approvazione ai sensi dell'art. 2311 c.c. del bilancio finale di liquidazione e del piano di "
                "riparto comunicato in data",
                7, "(soc. di persone)");
        conData(1, "Per approvazione del bilancio finale di liquidazione, ex art.2495 c.c. avvenuto in data", 8,
                "(soc. di capitali)");
        // The row is used first and advanced afterwards, and the option spans the three columns
        // because it has no date or note beside it.
        g->addWidget(opzione(2, r, "A seguito di scioglimento con contestuale istanza di cancellazione"), riga++, 0, 1, 3);
        g->addWidget(opzione(3, r, "La società si estingue per fusione in altra società i cui estremi sono indicati nel "
                                   "quadro 8"),
                     riga++, 0, 1, 3);
        g->addWidget(opzione(4, r, "La società si estingue per scissione mediante trasferimento dell'intero patrimonio "
                                   "in altra/e società i cui estremi sono indicati al quadro 8"),
                     riga++, 0, 1, 3);
        g->addWidget(opzione(6, r, "Dispositivo della sentenza di nullità"), riga++, 0, 1, 3);
        // Here the row is not advanced: the free text of "Altri motivi" goes on the same row, in
        // columns 1 and 2, and the following statement moves on.
        g->addWidget(opzione(7, r, "Altri motivi"), riga, 0);
        g->addWidget(testo(5, r), riga++, 1, 1, 2);
        auto* altri = new QWidget(r);
        TxtCausaleCess = casellaCodice(altri, 2, QStringLiteral("TxtCausaleCess"));
        CmbCausaleCess = comboCodice(altri, QStringLiteral("CmbCausaleCess"));
        txtStato.add(0, casellaCodice(altri, 3));
        cmbStato.add(0, comboCodice(altri));
        // Despite its prefix, cmbInfo holds command buttons; a click shows the notice in
        // cmbInfo_Click.
        auto* nota = cmbInfo.add(0, new ui::CommandButton(altri, QStringLiteral("&Nota informativa")));
        // Items between braces are evaluated from left to right, so txt(7) has been created by the
        // time its address is taken for the note link beside it. Swapping the two would look up a
        // box that does not exist yet.
        Righe(altri, lbl, nLbl)
            .riga(QStringLiteral("Causale cancellazione (codice)"), {TxtCausaleCess, CmbCausaleCess, nota})
            .riga(QStringLiteral("Stato estero (codice)"), {&txtStato(0), &cmbStato(0)})
            .riga(QStringLiteral("Nuovo indirizzo all'estero"), {testo(6, altri)})
            .riga(QStringLiteral("Altre informazioni per tr. estero"),
                  {testo(7, altri), collegamentoNote(1, altri, &txt(7))})
            .riga(QString(), {pulsanteSvuota(6, altri)});
        g->addWidget(altri, riga, 0, 1, 3);
        g->setColumnStretch(0, 1);
        v->addWidget(r);
        v->addStretch(1);
    }

    // ---- Tab 5: panel 8 ------------------------------------------------------------------
    {
        QWidget* p = SSTab1->page(5);
        auto* v = new QVBoxLayout(p);
        v->addWidget(titolo(27, p, QString::fromUtf8("8 / IMPRESE SUBENTRANTI ALLA SOCIETÀ")));
        auto* griglia = Grid.add(1, new ui::FlexGrid(p, 2, 5));
        griglia->setMinimumHeight(110);
        v->addWidget(griglia, 1);
        auto* bottoni = new QHBoxLayout;
        bottoni->addStretch(1);
        // The first element spells out std::pair and so fixes the type of the list; the others can
        // then be plain braces. The order 18, 19, 5, 4 is the one given to the grid in
        // costruisciTabelle.
        for (auto [i, d] : {std::pair{18, "Aggiungi"}, {19, "Cancella"}, {5, "&Ok"}, {4, "A&nnulla"}})
            bottoni->addWidget(pulsante(i, p, QString::fromLatin1(d)));
        v->addLayout(bottoni);
        auto* f = Fra.add(0, new ui::Frame(p));
        TxtTitoloSub = casellaCodice(f, 2, QStringLiteral("TxtTitoloSub"));
        CmbTitoloSub = comboCodice(f, QStringLiteral("CmbTitoloSub"));
        cmbImprese.add(1, new ui::ComboBox(f, ui::vbComboDropDown));
        cmdImprese.add(1, new ui::CommandButton(f, QStringLiteral("Anagrafica I&mprese")));
        auto* cf = testo(1, f);
        cf->setFixedWidth(170);
        Righe(f, lbl, nLbl)
            .riga(QStringLiteral("Codice Fiscale"), {cf})
            .riga(QStringLiteral("Imprese in anagrafica"), {&cmbImprese(1), &cmdImprese(1)})
            .riga(QStringLiteral("Denominazione"), {testo(2, f)})
            .riga(QStringLiteral("Titolo subentro"), {TxtTitoloSub, CmbTitoloSub});
        ui::setTabAfterFields({&cmbImprese(1), &cmdImprese(1)});
        v->addWidget(f);
    }

    // ---- Tab 6: panel 10 --------------------------------------------------------------------
    {
        QWidget* p = SSTab1->page(6);
        auto* v = new QVBoxLayout(p);
        auto* r = Fra.add(
            11, new ui::Frame(p, QStringLiteral("        10 / COMUNICAZIONE CURATORE ( ART.29 DL 78/2010 )")));
        TxtTribunale = casellaCodice(r, 4, QStringLiteral("TxtTribunale"));
        CmbTribunale = comboCodice(r, QStringLiteral("CmbTribunale"));
        // Hidden box with the court's description. It is this box, and not the visible code, that
        // is bound to the "tribunale" field, so code, list and description have to be kept in step
        // by the three court handlers.
        txtDescTribunale = nascosta(r, QStringLiteral("txtDescTribunale"));
        auto* nome = testo(69, r);
        auto* cognome = testo(70, r);
        // Name and surname of the judge share one form row, so they are wrapped in a widget that
        // the row treats as a single control. The zero margins keep it aligned with the boxes of
        // the other rows.
        auto* giudice = new QWidget(r);
        auto* hg = new QHBoxLayout(giudice);
        hg->setContentsMargins(0, 0, 0, 0);
        hg->addWidget(lbl.add(nLbl++, new ui::Label(giudice, QStringLiteral("Nome"))));
        hg->addWidget(nome, 1);
        hg->addWidget(lbl.add(nLbl++, new ui::Label(giudice, QStringLiteral("Cognome"))));
        hg->addWidget(cognome, 1);
        auto* ulteriori = testo(71, r, true);
        ulteriori->setMinimumHeight(90);
        Righe(r, lbl, nLbl)
            .riga(QStringLiteral("Tribunale"), {TxtTribunale, CmbTribunale, txtDescTribunale})
            .riga(QStringLiteral("Nr. provvedimento"), {testo(66, r)})
            .riga(QStringLiteral("Data provvedimento"), {data(21, r)})
            .riga(QStringLiteral("Data udienza esame stato passivo"), {data(39, r)})
            .riga(QStringLiteral("Data termine domanda ammissione"), {data(42, r)})
            .riga(QStringLiteral("Luogo udienza"), {testo(67, r)})
            .riga(QStringLiteral("Giudice delegato:"), {giudice})
            .riga(QStringLiteral("Ulteriori informazioni:"), {ulteriori})
            .riga(QString(), {collegamentoNote(20, r, &txt(71)), pulsanteSvuota(10, r)});
        v->addWidget(r);
        v->addStretch(1);
    }
}

// ---- Tables ----------------------------------------------------------------------

void frm_30_ModuloS3::costruisciTabelle() {
    // Grid panel 0: the deeds, their rows confirmed by "&Applica".
    PannelloGriglia deeds = atti->griglia({&Cmd(2), &Cmd(11), &Cmd(1), &Cmd(0)});
    deeds.senzaConferma = true;
    // The deeds must be added first. Code fields refer to grids by position: the atti fields are
    // registered with 0 and TxtTitoloSub with 1.
    griglie.push_back(deeds);

    // Grid panel 1: the successor companies, two at most; a wrong tax code
    // keeps the row open and stops the save.
    PannelloGriglia s;
    s.riquadro = 8;
    s.griglia = &Grid(1);
    // Same order as on the page: add, delete, confirm, cancel.
    s.pulsanti = {&Cmd(18), &Cmd(19), &Cmd(5), &Cmd(4)};
    s.dettaglio = &Fra(0);
    s.tabella = QStringLiteral("MODULO_S3_IMPRESE_SUBENTRANTI");
    s.campoPadre = QStringLiteral("IDMODULO_S3");
    s.campoChiave = QStringLiteral("IDImpresa");
    s.colonne = QStringLiteral("codiceFiscale, denominazione, titoloSubentro");
    s.intestazioni = {QStringLiteral("ID Impresa"), QStringLiteral("Codice Fiscale"), QStringLiteral("Denominazione"),
                      QStringLiteral("Titolo Subentro")};
    // Column 0 is the row's ID, kept in the grid but not shown. The columns of s.colonne therefore
    // start from 1.
    s.colonneNascoste = {0};
    const QString T = s.tabella;
    funzioniGUI::AggiungiInfoControllo(s.infoControl, &txt(1), T, 0, QStringLiteral("codiceFiscale"), false, false, -1,
                                       false);
    funzioniGUI::AggiungiInfoControllo(s.infoControl, &txt(2), T, 0, QStringLiteral("denominazione"), false, false, -1,
                                       false);
    funzioniGUI::AggiungiInfoControllo(s.infoControl, TxtTitoloSub, T, 0, QStringLiteral("titoloSubentro"), false, false,
                                       -1, false);
    // Grid columns 1, 2 and 3 are codiceFiscale, denominazione and titoloSubentro, in the order of
    // s.colonne. A column inserted there shifts these numbers and the headings.
    s.colonneDettaglio = {{1, &txt(1)}, {2, &txt(2)}, {3, TxtTitoloSub}};
    s.massimoRighe = 2;
    s.senzaConferma = true;
    // True lets the row be confirmed. An empty tax code passes without being checked; a filled one
    // must satisfy verificaCodiceFiscale, otherwise the user is told and sent back to the box.
    s.controlloRiga = [this] {
        if (txt(1).text().isEmpty() || commonCodiceFiscale::verificaCodiceFiscale(txt(1).text())) return true;
        ui::msgBox(QStringLiteral("Codice fiscale errato."), ui::vbExclamation, kTitoloSubentranti);
        riportaFuoco(txt(1));
        // The failed focus is caught here so that the function still reaches its "return false";
        // an exception leaving it would lose the answer that refuses the row.
        try {
            txt(1).takeFocus();
        } catch (const vb::Errore&) {
            // The box cannot take the focus (its tab is not in front).
        }
        return false;
    };
    // A new successor starts from the registry's companies, the cursor in their list.
    s.presetAggiungi = [this] {
        {
            // While the list is being filled the loading flag is held, so cmbImprese_Change does
            // not copy the list's text over the company name. The inner block ends before the
            // focus moves, so what the user types next is handled normally.
            CaricamentoModulo quieto(caricamentoInCorso);
            societari::CaricaComboImprese(cmbImprese(1), 0, QString());
        }
        funzioniGUI::daiFuoco(cmbImprese(1));
    };
    // push_back stores a copy, so the panel has to be complete at this point: later changes to s
    // would not reach it.
    griglie.push_back(s);

    // Code fields.
    const QString A = QStringLiteral("Riq. A / ESTREMI ISCRIZIONE DELLA DOMANDA");
    const QString liq[] = {QStringLiteral("Riq. 1 / SCIOGLIMENTO E LIQUIDAZIONE"),
                           QStringLiteral("Riq. 2 / BILANCIO FINALE DI LIQUIDAZIONE (Solo per S.P.A. - S.A.P.A. - "
                                          "S.R.L. e Cooperative)"),
                           QStringLiteral("Riq. 19 / REVOCA DELLA LIQUIDAZIONE ")};
    atti->campiCodice(campiCodice, 0);
    // The last value of a row ties the field to a grid by its position in griglie. It is 1 for
    // TxtTitoloSub, which is edited in the successor grid's detail, and -1 for the fields that
    // belong directly to the form.
    societari::aggiungiCampiCodice(
        campiCodice,
        {{TxtSedeINPS, CmbSedeINPS, "TABELLA_CSI", true, 0, 0, 4, FiltroTasti::numeri,
          "Codice Sede INPS inserito non Corretto!", A, false, false, -1},
         {&TxtTipoLiq(0), &cmbTipoLiq(0), "TABELLA_LIQ", false, 0, 0, 2, FiltroTasti::lettere,
          "Codice Tipo Liquidazione inserito non Corretto!", liq[0], true, true, -1},
         {&TxtTipoLiq(1), &cmbTipoLiq(1), "TABELLA_LIQ", false, 0, 0, 2, FiltroTasti::lettere,
          "Codice Tipo Liquidazione inserito non Corretto!", liq[1], true, true, -1},
         {&TxtTipoLiq(2), &cmbTipoLiq(2), "TABELLA_LIQ", false, 0, 0, 2, FiltroTasti::lettere,
          "Codice Tipo Liquidazione inserito non Corretto!", liq[2], true, true, -1},
         {TxtCausaleCess, CmbCausaleCess, "TABELLA_CRD", false, 0, 0, 2, FiltroTasti::lettere,
          "Codice Causale Cessazione inserito non Corretto!", kTitolo6A, true, false, -1},
         {&txtStato(0), &cmbStato(0), "TABELLA_STA", true, 1, 2, 3, FiltroTasti::lettere,
          "Codice Stato inserito non Corretto!", kTitolo6A, false, true, -1},
         {TxtTitoloSub, CmbTitoloSub, "TABELLA_SUB", true, 0, 0, 2, FiltroTasti::lettere,
          "Codice Titolo Subentro inserito non Corretto!", kTitoloSubentranti, true, false, 1},
         {TxtTribunale, CmbTribunale, "TABELLA_TRI", false, 0, 0, 4, FiltroTasti::caratteriSenzaSpazi,
          "Codice Tribunale inserito non Corretto!",
          QStringLiteral("10 / COMUNICAZIONE CURATORE ( ART.29 DL 78/2010 )"), false, false, -1}});

    // Behaviours of the boxes.
    comportamento(&txt(0), FiltroTasti::lettere, PuliziaUscita::testo);
    // The lists go by index and also include the boxes of the deeds panel (76, 77, dates 9 and 10)
    // and of the successors (1, 2). A new box gets its key filter and its clean-up on exit only if
    // its index is added to one of them.
    comportamenti(txt, {3, 47}, FiltroTasti::cifre, PuliziaUscita::numerico);
    comportamenti(txt, {5, 6, 7, 1, 2, 76, 77, 66, 67, 69, 70, 71}, FiltroTasti::caratteri, PuliziaUscita::testo);
    comportamenti(Dtp, {0, 2, 3, 7, 8, 9, 10, 21, 39, 42}, FiltroTasti::data, PuliziaUscita::data);
    valoriNascosti.push_back(atti->allegato());
    // Option buttons cannot normally be unticked by the user; registering them here with the space
    // bar lets a choice be withdrawn. Opt_KeyDown handles what depends on option 7 when that
    // happens.
    cancellabili(Opt, ui::vbKeySpace);
    cancellabili(Option1, ui::vbKeySpace);
    cancellabili(Chc, ui::vbKeySpace);
    sedeINPS = {TxtSedeINPS, CmbSedeINPS, QStringLiteral("MODULO_S3"), QStringLiteral("CCIAAdi")};

    // One help anchor for each tab, by tab number. Panels A and B use 65 and 66, and tab 3, which
    // holds two panels, points to the first of them.
    ancore = {{SSTab1, 0, QStringLiteral("#riq-65")}, {SSTab1, 1, QStringLiteral("#riq-66")},
              {SSTab1, 2, QStringLiteral("#riq-1")},  {SSTab1, 3, QStringLiteral("#riq-2")},
              {SSTab1, 4, QStringLiteral("#riq-6")},  {SSTab1, 5, QStringLiteral("#riq-8")},
              {SSTab1, 6, QStringLiteral("#riq-10")}};
}

// The MODULO_S3 row, in the order of the form; panel A only once the
// filing's base form is known.
void frm_30_ModuloS3::CostruisciInfoControl() {
    const QString T = QStringLiteral("MODULO_S3");
    // The list is emptied before it is filled, so calling this again does not bind a control
    // twice.
    infoControl.clear();
    // Binds one control to one column of MODULO_S3. The riquadro number groups the fields of a
    // panel and must equal the one passed to that panel's clear button.
    auto lega = [&](ui::Control* c, int riquadro, const char* campo) {
        InfoControl r;
        r.controllo = c;
        r.nomeTabellaRiferimento = T;
        r.coordY = riquadro;
        r.nomeCampoRiferimento = QString::fromLatin1(campo);
        r.Obbligatorio = true;
        infoControl.push_back(r);
    };
    // Without a base form the four fields of panel A are not bound to the row at all, and their
    // frame is disabled so that nobody types values that would go nowhere.
    const bool conA = !globali().modBasePratica.isEmpty();
    Fra(3).setEnabled(conA);
    if (conA) {
        lega(&txt(0), 65, "CCIAAdi");
        lega(&txt(3), 65, "numeroREA");
        lega(TxtSedeINPS, 65, "sedeCompetenzaINPS");
        lega(&txt(47), 65, "matricolaINPS");
    }
    // Matched to the options by position: entry i goes with Opt(8 + i), so
    // "conseguimentooggettosociale" (i = 3) is option 11 and "rimasti_solo_soci_accom" (i = 7) is
    // option 15. The list stops there so that the expiry date follows the two causes it belongs
    // to.
    const char* const tipi[] = {"A_causaScioglimento",
                                "B1_scioltaLiquidata",
                                "B2_senzaLiquidazione",
                                "conseguimentooggettosociale",
                                "mancatasostituzioneAmministratori",
                                "perdita_riduzioneCapitale",
                                "mancataricostituzione",
                                "rimasti_solo_soci_accom"};
    for (int i = 0; i < 8; ++i) lega(&Opt(8 + i), 1, tipi[i]);
    lega(&Dtp(0), 1, "dataScadenza");
    // Continues from option 16: "altreCause" (i = 3) is option 19, the last cause, and
    // "C_deliberazioneAssemblea" (i = 4) is option 20.
    const char* const altre[] = {"volontaTuttiSoci", "decorsoTermine", "ipotesiArt2484N5", "altreCause",
                                 "C_deliberazioneAssemblea", "D_deliberatoScioglimento", "E_scioltaXProvvedimento",
                                 "F_scioltiOrganiConsorzio"};
    for (int i = 0; i < 8; ++i) lega(&Opt(16 + i), 1, altre[i]);
    lega(&TxtTipoLiq(0), 1, "codiceLiquidazione");
    lega(&Dtp(2), 2, "bilancioFinale");
    lega(&TxtTipoLiq(1), 2, "codiceLiquidazioneBilancio");
    lega(&Dtp(3), 17, "revocaLiquidazioneDispostaInData");
    lega(&Chc(16), 17, "revocaEffettoEsecutivo");
    lega(&TxtTipoLiq(2), 17, "revocaCodiceLiquidazione");
    lega(&Opt(0), 6, "comunicazioneAiSoci");
    lega(&Dtp(7), 6, "dataComunicazione");
    lega(&Opt(1), 6, "emanatoBilancio");
    lega(&Dtp(8), 6, "dataEmanazione");
    lega(&Opt(2), 6, "verificarsiCausaScioglimento");
    lega(&Opt(3), 6, "estinzioneFusione");
    lega(&Opt(4), 6, "estinzioneScissione");
    lega(&Opt(6), 6, "dispositivoSentenzaNullita");
    lega(&Opt(7), 6, "altriMotivi");
    lega(&txt(5), 6, "descr_altro_motivo");
    lega(&txtStato(0), 6, "stato_estero");
    lega(&txt(6), 6, "nuovo_indir_estero");
    lega(&txt(7), 6, "altre_info_trasf_estero");
    lega(TxtCausaleCess, 6, "codiceCancellazione");
    // The row stores the court's description, not its code; the visible pair is worked out again
    // from it through txtDescTribunale_Change.
    lega(txtDescTribunale, 10, "tribunale");
    lega(&txt(66), 10, "nr_provvedimento");
    lega(&Dtp(21), 10, "data_provvedimento");
    lega(&Dtp(39), 10, "data_udienza_esame");
    lega(&Dtp(42), 10, "data_termine_domanda");
    lega(&txt(67), 10, "luogo_udienza");
    lega(&txt(69), 10, "giudice_delegato_nome");
    lega(&txt(70), 10, "giudice_delegato_cognome");
    lega(&txt(71), 10, "ulteriori_info");
    txt(76).setMaxLength(15);
    txt(77).setMaxLength(15);
    // Sixteen characters hold a personal codice fiscale, and the shorter numeric one of a company
    // fits as well.
    txt(1).setMaxLength(16);
    txt(2).setMaxLength(65);
}

// ---- Events -----------------------------------------------------------------------

void frm_30_ModuloS3::collegaEventiS3() {
    // Replaces the bare "F" set when the page was built. The text goes through dueRighe like the
    // others and breaks at index 95, after "ed è".
    Opt(23).setCaption(dueRighe("F - Con provvedimento dell'autorità governativa sono sciolti gli organi di "
                                "amministrazione ed è affidata la gestione ad un commissario governativo"));
    Opt.handle(&ui::OptionButton::onClick, [this](int i) { Opt_Click(i); });
    Opt.handle(&ui::OptionButton::onKeyDown, [this](int i, int& k, int) { Opt_KeyDown(i, k); });
    cmbInfo.handle(&ui::CommandButton::onClick, [this](int i) { cmbInfo_Click(i); });
    // Only the INPS number box is wired to txt_Validate; the index is passed along to identify it.
    txt(47).onValidate = [this](bool& cancel) { txt_Validate(47, cancel); };
    TxtCausaleCess->onChange = [this] { TxtCausaleCess_Change(); };
    TxtTribunale->onChange = [this] { TxtTribunale_Change(); };
    txtDescTribunale->onChange = [this] { txtDescTribunale_Change(); };
    CmbTribunale->onClick = [this] { CmbTribunale_Click(); };
    cmbImprese.handle(&ui::ComboBox::onClick, [this](int i) { cmbImprese_Click(i); });
    cmbImprese.handle(&ui::ComboBox::onChange, [this](int i) { cmbImprese_Change(i); });
    cmdImprese.handle(&ui::CommandButton::onClick, [this](int i) { cmdImprese_Click(i); });
    // A successor row shown: the registry's companies, none chosen.
    Grid(1).onSelChange = [this] {
        // Row 0 is the heading row, so a selection there is not a company and leaves the list
        // alone.
        if (Grid(1).row() < 1) return;
        CaricamentoModulo quieto(caricamentoInCorso);
        societari::CaricaComboImprese(cmbImprese(1), 0, QString());
    };
}

void frm_30_ModuloS3::Opt_Click(int Index) {
    // Nothing is done for an option that is off. This also stops at once any click raised when the
    // code below sets a cause to false.
    if (!Opt(Index).value()) return;
    if (tra(Index, kTipiConCausa)) {
        Fra(5).setEnabled(true);
        for (int c : kCause) Opt(c).setEnabled(true);
    } else if (tra(Index, kTipiSenzaCausa)) {
        // Kinds C to F have no cause, so whatever was chosen for A, B1 or B2 is removed together
        // with the expiry date. The causes themselves stay enabled and the frame is disabled last;
        // choosing A, B1 or B2 again turns the frame back on.
        for (int c : kCause) {
            Opt(c).setEnabled(true);
            Opt(c).setValue(false);
        }
        Dtp(0).setText(QString());
        Dtp(0).setVisible(false);
        Fra(5).setEnabled(false);
    } else if (tra(Index, kCause)) {
        if (Index == 14 || Index == 15) {
            // The expiry date at the end of the line of its cause, text kept.
            auto* g = static_cast<QGridLayout*>(Fra(5).layout());
            // Adding a widget that is already in the layout moves it. Option 14 gives 14 - 11 =
            // row 3 and option 15 gives row 4, the row of the option itself.
            g->addWidget(&Dtp(0), Index - 11, 1);
            Dtp(0).setBackColor(ui::vbWindowBackground);
            Dtp(0).setVisible(true);
            // A label from lblOpt14_15 occupies the same grid cell, so the date is raised to stay
            // on top of it.
            Dtp(0).raise();
        } else {
            // The other causes have no expiry, so a date typed earlier for option 14 or 15 is
            // dropped rather than saved with the wrong cause.
            Dtp(0).setText(QString());
            Dtp(0).setVisible(false);
        }
    } else if (tra(Index, kMotivi)) {
        if (Index == 7) {
            txt(5).setEnabled(true);
            txt(5).setBackColor(ui::vbWindowBackground);
        } else {
            // The description goes only with "Altri motivi"; choosing another reason empties it so
            // that it is not stored beside that reason.
            txt(5).setEnabled(false);
            txt(5).setText(QString());
        }
        if (Index == 0) Dtp(7).setEnabled(true);
        if (Index == 1) Dtp(8).setEnabled(true);
    }
}

void frm_30_ModuloS3::Opt_KeyDown(int Index, int& KeyCode) {
    // 46 is the Delete key and 32 the space bar. Opt_Click returns early when an option is
    // switched off, so the text that depends on option 7 has to be emptied here.
    if ((KeyCode == 46 || KeyCode == 32) && Index == 7) {
        txt(5).setEnabled(false);
        txt(5).setText(QString());
    }
    if (!caricamentoInCorso) ImpostaModificato();
}

void frm_30_ModuloS3::cmbInfo_Click(int) {
    ui::msgBox(QString::fromUtf8(
                   "ATTENZIONE!\r\rIn caso di trasferimento della sede legale in altra provincia, NON va presentata la "
                   "richiesta di cancellazione alla Camera di Commercio dalla quale si trasferisce la sede. \rSarà la "
                   "Camera presso la quale si effettua l'iscrizione per trasferimento a darne comunicazione d'ufficio "
                   "alla Camera ove era precedentemente iscritta la sede.\rNel caso si mantenesse o si aprisse "
                   "un'attività nella Camera ove era precedentemente iscritta la sede, in questa deve essere "
                   "presentato il relativo modello UL per la movimentazione dei dati dell'impresa."),
               ui::vbInformation);
}

void frm_30_ModuloS3::txt_Validate(int Index, bool& Cancel) {
    // Values put in while a form is loading are not checked, so opening an existing record raises
    // no message.
    if (caricamentoInCorso || Index != 47) return;
    // The number is optional: an empty box may be left. A filled one must pass
    // VerificaMatricolaINPS, otherwise Cancel holds the user in the box.
    if (Stringa::StringaVuota(vb::Variant(txt(47).text()))) return;
    if (commonControlloInput::VerificaMatricolaINPS(txt(47).text())) return;
    ui::msgBox(QStringLiteral("Codice Matricola INPS non corretto."), ui::vbExclamation,
               QStringLiteral("Controllo matricola INPS"));
    Cancel = true;
}

void frm_30_ModuloS3::abilitaTrasferimentoEstero() {
    // Only code "TE" opens the fields on the move abroad. The state is worked out afresh from the
    // code each time, so the method can be called at any moment, on a change as well as after a
    // record is read.
    const bool estero = TxtCausaleCess->text() == QLatin1String("TE");
    for (ui::Control* c : std::initializer_list<ui::Control*>{&txtStato(0), &cmbStato(0), &txt(6), &txt(7)})
        c->widget()->setEnabled(estero);
    // Link 1 is the note link created for txt(7). The one with index 20, in the tribunal panel,
    // does not depend on this code and is left alone.
    for (ui::Label* l : lblNote.items())
        if (l->index() == 1) l->setEnabled(estero);
    txtStato(0).setBackColor(estero ? ui::vbWindowBackground : ui::vbButtonFace);
}

void frm_30_ModuloS3::TxtCausaleCess_Change() {
    // The state is updated even while loading, but the fields are emptied only on a change by the
    // user; otherwise reading a record could erase the values just put in the boxes. Deleting the
    // E of "TE" leaves "T", which disables and empties the fields; typing the E again enables
    // them, still empty.
    abilitaTrasferimentoEstero();
    if (caricamentoInCorso || TxtCausaleCess->text() == QLatin1String("TE")) return;
    txtStato(0).setText(QString());
    txt(6).setText(QString());
    txt(7).setText(QString());
}

void frm_30_ModuloS3::TxtTribunale_Change() {
    // Clearing the code also clears the stored description. Without this the row would keep a
    // court the user has removed.
    if (TxtTribunale->text().isEmpty()) txtDescTribunale->setText(QString());
}

void frm_30_ModuloS3::txtDescTribunale_Change() {
    const QString d = txtDescTribunale->text();
    // Finds the list entry from the description, which is how the court reappears when a record is
    // read. An empty description selects nothing.
    if (!d.isEmpty()) commonCombo::SelezionaDescrizioneCombo(*CmbTribunale, d);
}

void frm_30_ModuloS3::CmbTribunale_Click() {
    // A negative index means that no entry is selected, and the description is then left as it is.
    if (CmbTribunale->listIndex() < 0) return;
    txtDescTribunale->setText(commonCombo::GetTestoCombo(*CmbTribunale, QStringLiteral("D")));
}

void frm_30_ModuloS3::cmbImprese_Change(int Index) {
    // The list accepts free text, so a company missing from the registry can be typed here and its
    // name goes straight to the denomination. Changes made while the list is loading are ignored.
    if (Index != 1 || caricamentoInCorso) return;
    txt(2).setText(cmbImprese(1).text());
}

void frm_30_ModuloS3::cmbImprese_Click(int Index) {
    ui::ComboBox& c = cmbImprese(Index);
    if (c.text().isEmpty() || c.listIndex() < 0) return;
    // The item data holds the company's idImpresa. Zero or less stands for no company, and the
    // boxes keep what they contain.
    const long id = c.itemData(c.listIndex());
    if (id <= 0) return;
    auto rs = globali().dbZelvo->openRecordset(QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE WHERE idImpresa = ?"),
                                               dao::Params{vb::Variant(id)}, dao::dbOpenSnapshot);
    // A company no longer in the table leaves the name and tax code unchanged.
    if (rs->eof() || Index != 1) return;
    txt(2).setText(rs->value(QStringLiteral("Denominazione1")).toText());
    txt(1).setText(rs->value(QStringLiteral("codiceFiscale")).toText());
}

void frm_30_ModuloS3::cmdImprese_Click(int Index) {
    comando("cmdImprese_Click", [this, Index] {
        ui::ComboBox& c = cmbImprese(Index);
        // The condition covers both tests: with no text or no selected entry the key is 0,
        // otherwise it is the idImpresa of the selected company.
        long chiave = c.text().isEmpty() || c.listIndex() < 0 ? 0 : c.itemData(c.listIndex());
        frm_20_imprese registro;
        registro.OpenForm(c.text(), chiave, false, true, QStringLiteral("4"), QString(), false, nullptr, nullptr);
        // The list is read again once OpenForm has returned, so that changes made in the registry
        // show up, with chiave passed along as the company to select. With a key of 0 the list
        // stays as it was.
        if (chiave > 0) societari::CaricaComboImprese(c, chiave, QString());
    });
}

// ---- Skeleton hooks --------------------------------------------------------------------

void frm_30_ModuloS3::DopoLettura() {
    // The fields for the move abroad must match the code just read, even if reading it raised no
    // change event.
    abilitaTrasferimentoEstero();
    // The court's code from its stored description.
    if (txtDescTribunale->text().isEmpty()) TxtTribunale->setText(QString());
}

void frm_30_ModuloS3::DopoCaricamento() {
    // Opens on panel A when its tab is shown, otherwise on the successors. If neither is visible
    // the current tab is kept.
    if (SSTab1->tabVisible(0))
        SSTab1->setTab(0);
    else if (SSTab1->tabVisible(5))
        SSTab1->setTab(5);
}

void frm_30_ModuloS3::CopiaSegni() {
    // The base method comes first because it works on the bound controls, and for the court that
    // is the hidden box. The second call then carries the result over to TxtTribunale, where the
    // user can see it.
    FormModulo::CopiaSegni();
    ComportamentiControlli::copiaSegni(*txtDescTribunale, {TxtTribunale});
}
