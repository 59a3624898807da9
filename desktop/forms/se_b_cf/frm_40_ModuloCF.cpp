// The CF window: its five pages, the binding list of the MODULO_CF row, the
// company taken from the registry and made the filing's, and the reactions
// of its options, codes and boxes.

#include "desktop/forms/se_b_cf/frm_40_ModuloCF.h"

#include "core/common/Globali.h"
#include "core/common/commonCombo.h"
#include "core/common/commonControlloInput.h"
#include "desktop/forms/se_b_cf/Legami.h"
#include "desktop/framework/Impaginazione.h"
#include "desktop/framework/TabelleModulo.h"
#include "desktop/framework/funzioniGUI.h"
#include "desktop/registry/frm_20_imprese.h"

#include <QVBoxLayout>

using impaginazione::Allarga;
using impaginazione::Pagina;

namespace {

// Tells the base form which table, key column, help page and messages belong to this window. The
// table name is written again in CostruisciInfoControl, and the two must stay the same.
FormModulo::Identita identitaCF() {
    FormModulo::Identita i;
    i.didascalia = QStringLiteral("(40) Modulo C.F.");
    i.codiceModulo = QStringLiteral("E");
    i.tabella = QStringLiteral("MODULO_CF");
    i.campoChiave = QStringLiteral("IDMODULO_CF");
    i.paginaAiuto = QStringLiteral("MODULO-CF.htm");
    i.origineNote = QStringLiteral("CF");
    i.domandaChiusura = QStringLiteral("Modifiche in corso!\rSalvarle?");
    return i;
}

// The options of each panel: index and caption, in the panel's order.
struct Opzione {
    // The position in the Opt array. Opt_Click tests these numbers and CostruisciInfoControl turns
    // them into columns, so they are more than a display order.
    int indice;
    const char* didascalia;
};
// Numbers 0 to 6 are also positions in the fallimento name array of CostruisciInfoControl; option
// 2 is stored in decretoDichiarativoFallimento.
const Opzione kFallimento[] = {{0, "sentenza dichiarativa fallimento"},
                               {1, "sentenza riapertura fallimento"},
                               {2, "decreto dichiarativo di fallimento"},
                               {3, "respinto concordato e dichiarato fallimento"},
                               {4, "decreto rigetto reclamo e conferma concordato"},
                               {5, "sentenza che accoglie appello"},
                               {6, "sentenza che rigetta appello alla riapertura"}};
// The numbers jump because 9 to 13 are the grounds of closure, kept in a frame of their own, and
// 20 is not used. Two entries open further controls when chosen: 8 shows the grounds and 21 shows
// the description box.
const Opzione kEsiti[] = {{7, "sentenza revoca fallimento"},
                          {8, "decreto chiusura fallimento"},
                          {14, "provvedimento esecuzione concordato"},
                          {15, "decreto risoluzione concordato e riapertura fallimento"},
                          {16, "decreto annullamento concordato e riapertura fallimento"},
                          {17, "decreto che accoglie reclamo e revoca concordato "},
                          {18, "decreto che rigetta appello e risolve concordato "},
                          {19, "sentenza che accoglie appello a riapertura fallimento "},
                          {21, "altro provvedimento"}};
// These must stay the unbroken run 9 to 13, because Opt_Click recognises a ground by that range
// and clears the grounds with a loop over it.
const Opzione kMotivi[] = {{9, "mancanza domande ammissione"},
                           {10, "pagamento crediti"},
                           {11, "riparto finale attivo"},
                           {12, "impossibilita' soddisfare creditori"},
                           {13, "definitivita' decreto omologazione concordato"}};
// Eight consecutive numbers, bound by a loop as Opt(22 + i). Being above 21, they leave the
// grounds and the description of the other panel alone.
const Opzione kPreventivo[] = {{22, "decreto ammissione procedura"},
                               {23, "decreto omologazione"},
                               {24, "risolve concord. e dichiar. fallim."},
                               {25, "annulla concord. e dichiar. fallim."},
                               {26, "provvedimento esecuz. concordato"},
                               {27, "chiusura per dichiarazione fallimento"},
                               {28, "respinto appello a decreto di omologazione"},
                               {29, "accolto appello a omologazione e risolto concordato"}};
// Listed downwards from 37 to 30, the order in which the binding loop walks them, with 39 added at
// the end. Number 38 is missing here because it is placed by itself under its own heading.
const Opzione kCoatta[] = {
    {37, "sentenza dichiarativa stato insolvenza"},
    {36, "emanato provvedimento di liquidazione coatta amministrativa"},
    {35, "chiuso il CP e pronunciata sentenza dichiarativa stato insolvenza"},
    {34, "sentenza che accoglie l'appello e risolve lo stato di insolvenza"},
    {33, "sentenza che approva il concordato"},
    {32, "sentenza d'appello che approva il concordato"},
    {31, "sentenza d'appello che risolve il concordato"},
    {30, "sentenza d'appello che risolve il concordato e riapre la liquidazione coatta amministrativa"},
    {39, "sentenza d'appello che annulla il concordato e riapre la liquidazione coatta amministrativa"}};

// The company's boxes and the registry columns that fill them.
struct DatoImpresa {
    // The name by which control() finds the box at run time. An entry that does not lead to a text
    // box is skipped without a message, so a misspelt name shows up only as a box that stays
    // unfilled.
    const char* controllo;
    // A column of ANAGRAFICA_IMPRESE, whose names differ in places from those of MODULO_CF:
    // numeroREA here is nrREA there.
    const char* colonna;
};
// Used both to empty and to fill the boxes, in this order. TxtStato(0) stands before TxtPrv(0)
// because an emptied state empties its province; the other way round, a province just written
// could be lost. Only the code boxes are listed, not the lists beside them.
const DatoImpresa kDatiImpresa[] = {
    {"TxtPrv(1)", "CCIAAdi"},         {"txt(6)", "numeroREA"},          {"txt(7)", "Denominazione1"},
    {"txt(8)", "codiceFiscale"},      {"TxtStato(0)", "codiceStato"},   {"TxtPrv(0)", "codiceProvincia"},
    {"txt(21)", "comune"},            {"txt(3)", "Cap"},                {"txt(2)", "Frazione"},
    {"txt(1)", "via"},                {"txt(0)", "nrCivico"},           {"txt(22)", "presso"},
    {"txt(60)", "prefissoTelefono"},  {"txt(61)", "nrTelefono"},        {"txt(5)", "prefissoTeleFax"},
    {"txt(4)", "TeleFax"}};

// Turns a database null into an empty string, so a column without a value can be written straight
// into a box.
QString testoDi(const vb::Variant& v) { return v.isNull() || v.isEmpty() ? QString() : v.toText(); }

}  // namespace

// The pages must be built first: costruisciComportamenti loops over the indexes of txt, Dtp and
// Opt and attaches handlers to controls that have to exist by then.
frm_40_ModuloCF::frm_40_ModuloCF() : FormModulo(QStringLiteral("frm_40_ModuloCF"), identitaCF()) {
    costruisciSchede();
    costruisciComportamenti();
    // The way a company is picked is held in a replaceable function; this is the default, which
    // opens the registry window. The window is a local object, so the choice has to be in scelta
    // when OpenForm returns. It starts at 0, which CmdaggDitta_Click reads as nothing chosen.
    sceltaImpresa = [] {
        long scelta = 0;
        frm_20_imprese registro;
        registro.OpenForm(QString(), scelta, false, true, QString(), QString(), false, nullptr, nullptr);
        return scelta;
    };
}

frm_40_ModuloCF::~frm_40_ModuloCF() = default;

// ---- Pages ----------------------------------------------------------------------

void frm_40_ModuloCF::costruisciSchede() {
    // Five long tab captions: the window is as wide as they are (it fits a
    // screen 1366 pixels wide).
    resize(1180, 700);
    auto* principale = new QVBoxLayout(body());
    SSTab1 = new ui::SSTab(body(), 5);
    SSTab1->setName(QStringLiteral("SSTab1"));
    const char* const schede[] = {"Estremi della comunicazione", "Sede legale - Attività accertata",
                                  "Fallimento - Concordato ( A )", "Concordato prev.-Liquid. Coatta (B-L)",
                                  "Amm.Straordinaria - Altre Annotaz. ( E - G )"};
    for (int t = 0; t < 5; ++t) SSTab1->setTabCaption(t, QString::fromUtf8(schede[t]));
    // Without scroll arrows the tab captions need their full width, which the window size set
    // above provides.
    SSTab1->setUsesScrollButtons(false);
    schedePrincipali = SSTab1;
    // The stretch of 1 gives the spare height to the tabs, so the command bar below keeps its
    // natural size.
    principale->addWidget(SSTab1, 1);
    principale->addWidget(barraComandi());
    // The hidden box carries the key of the form row. CostruisciInfoControl fills it, and the loop
    // that sets the key filters leaves it out.
    txt.add(10, impaginazione::casellaNascosta(body()));
    int nLbl = 0;
    // The maximum is the length in characters and larghezza a fixed width in pixels; a width of 0
    // leaves the size to the layout. The CAP box, casella(3, f, 5, 70), takes five characters in
    // 70 pixels, while the comune, casella(21, f, 30), stretches.
    auto casella = [this](int i, QWidget* genitore, int massimo, int larghezza = 0) {
        auto* t = txt.add(i, impaginazione::nuovaCasella(genitore, QString(), massimo));
        if (larghezza > 0) t->setFixedWidth(larghezza);
        return t;
    };
    // These boxes grow with the window only between 60 and 90 pixels. No length limit is set here:
    // the callers give txt(20) and txt(11) one of 80 characters, and txt(15) and txt(19) none.
    auto multiriga = [this](int i, QWidget* genitore) {
        auto* t = txt.add(i, new ui::TextBox(genitore, true));
        t->setMinimumHeight(60);
        t->setMaximumHeight(90);
        return t;
    };
    // The Dtp array holds ordinary text boxes of ten characters, not date pickers. Their input is
    // kept to dates by the filter and the cleaning set in costruisciComportamenti.
    auto data = [this](int i, QWidget* genitore) {
        auto* t = Dtp.add(i, impaginazione::nuovaCasella(genitore, QString(), 10));
        t->setFixedWidth(100);
        return t;
    };
    // The row counter is taken by reference, so whatever the caller adds next lands under the last
    // option. The list is also a reference, which keeps its array type: by value it would become a
    // pointer and the range loop would not compile.
    auto opzioni = [this](QGridLayout* g, int& riga, QWidget* genitore, const auto& elenco) {
        for (const Opzione& o : elenco)
            g->addWidget(Opt.add(o.indice, new ui::OptionButton(genitore, QString::fromUtf8(o.didascalia))), riga++, 0, 1, 2);
    };
    auto titolo = [](QWidget* genitore, const char* testo) {
        auto* l = new ui::Label(genitore, QString::fromUtf8(testo));
        l->setFontBold(true);
        return l;
    };

    // ---- Tab 0: panel 65 ---------------------------------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab1, 0);
        auto* col = impaginazione::colonna(p);
        auto* f = Fra.add(1, new ui::Frame(p, QStringLiteral("ESTREMI DELLA COMUNICAZIONE")));
        // The code boxes, the list, the tick box and the button are created before the chain
        // below, which takes their addresses by index.
        TxtPrv.add(1, impaginazione::casellaCodice(f, 3));
        TxtPrv(1).setMaxLength(3);
        CmbPrv.add(1, impaginazione::comboCodice(f));
        Chc.add(0, new ui::CheckBox(f, QStringLiteral("Non Iscritto al REA")));
        CmdaggDitta.add(0, new ui::CommandButton(f, QStringLiteral("Anagrafica &Impresa")));
        auto* giudice = multiriga(20, f);
        giudice->setMaxLength(80);
        // The number given to pulsanteSvuota is the panel number under which lega binds the boxes
        // of the frame, here 65. A box moved to another panel needs its binding number changed
        // too, so that button and columns still agree.
        Pagina(f)
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("Posizione (sigla PRV)"), {&TxtPrv(1), &CmbPrv(1)}, Allarga::ultimo)
            .riga(QStringLiteral("nr.  REA"), {casella(6, f, 7, 90), &Chc(0)}, Allarga::nessuno)
            .riga(QStringLiteral("Ditta denominazione"), {casella(7, f, 65), &CmdaggDitta(0)})
            .riga(QStringLiteral("P.IVA"), {casella(8, f, 16, 160)}, Allarga::nessuno)
            .riga(QStringLiteral("Tribunale"), {casella(9, f, 30, 260)}, Allarga::nessuno)
            .riga(QStringLiteral("nr.  provvedimento"), {casella(12, f, 15, 140)}, Allarga::nessuno)
            .riga(QStringLiteral("Data deposito in cancelleria"), {data(1, f)}, Allarga::nessuno)
            .riga(QStringLiteral("Data provvedimento"), {data(2, f)}, Allarga::nessuno)
            .riga(QStringLiteral("nr.  procedimento storico"), {casella(13, f, 15, 140)}, Allarga::nessuno)
            .riga(QStringLiteral("nr.  procedimento dell'anno"), {casella(14, f, 15, 140)}, Allarga::nessuno)
            .riga(QStringLiteral("Giudice delegato"), {giudice})
            .intera(impaginazione::fila({}, {pulsanteSvuota(65, f)}));
        ui::setTabAfterFields({&CmdaggDitta(0)});
        col->addWidget(f);
        col->addStretch(1);
    }

    // ---- Tab 1: panels 5 and 53 --------------------------------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab1, 1);
        auto* col = impaginazione::colonna(p);
        // The only outer frame without a clear button. Its boxes are filled from the registry and
        // closed by DopoCaricamento, so they are not meant to be emptied by hand.
        auto* f = Fra.add(0, new ui::Frame(p, QStringLiteral("INDIRIZZO DELLA SEDE LEGALE")));
        TxtStato.add(0, impaginazione::casellaCodice(f, 3));
        TxtStato(0).setMaxLength(3);
        CmbStato.add(0, impaginazione::comboCodice(f));
        TxtPrv.add(0, impaginazione::casellaCodice(f, 3));
        TxtPrv(0).setMaxLength(3);
        CmbPrv.add(0, impaginazione::comboCodice(f));
        cmd_Cerca.add(0, new ui::CommandButton(f, QStringLiteral("Ce&rca")));
        Pagina(f)
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("Stato"), {&TxtStato(0), &CmbStato(0)})
            .riga(QStringLiteral("Provincia"), {&TxtPrv(0), &CmbPrv(0)})
            .riga(QStringLiteral("Comune"), {casella(21, f, 30), &cmd_Cerca(0)})
            .riga(QStringLiteral("CAP"), {casella(3, f, 5, 70)}, Allarga::nessuno)
            .riga(QStringLiteral("Frazione o località"), {casella(2, f, 25)})
            .riga(QStringLiteral("Via, Viale, Piazza, ..."), {casella(1, f, 30)})
            .riga(QStringLiteral("Nr. civico"), {casella(0, f, 8, 90)}, Allarga::nessuno)
            .riga(QStringLiteral("Presso o altre indicazioni"), {casella(22, f, 30)})
            .riga(QStringLiteral("Telefono"), {casella(60, f, 4, 60), casella(61, f, 11, 130)}, Allarga::nessuno)
            .riga(QStringLiteral("Telefax"), {casella(5, f, 4, 60), casella(4, f, 11, 130)}, Allarga::nessuno);
        col->addWidget(f);
        auto* a = Fra.add(2, new ui::Frame(p, QStringLiteral("ATTIVITÀ ACCERTATA DELL'IMPRESA")));
        auto* attivita = multiriga(19, a);
        Pagina(a)
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("Descrizione"), {attivita, collegamentoNote(1, a, attivita)}, Allarga::primo)
            .intera(impaginazione::fila({}, {pulsanteSvuota(53, a)}));
        col->addWidget(a);
        col->addStretch(1);
    }

    // ---- Tab 2: panel 7 ------------------------------------------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab1, 2);
        auto* col = impaginazione::colonna(p);
        auto* f = Fra.add(3, new ui::Frame(p, QStringLiteral("A / FALLIMENTO - CONCORDATO")));
        auto* g = new QGridLayout(f);
        g->setVerticalSpacing(2);
        // Counts the grid rows from here to the end of the panel. The first heading takes row 0,
        // the seven bankruptcy options rows 1 to 7, the second heading row 8, the nine outcomes
        // rows 9 to 17 and the grounds row 18, so an option added to a list moves the rest down by
        // itself.
        int riga = 0;
        g->addWidget(titolo(f, "FALLIMENTO, CONCORDATO"), riga++, 0, 1, 2);
        opzioni(g, riga, f, kFallimento);
        g->addWidget(titolo(f, "REVOCA, CHIUSURA O ALTRO ESITO"), riga++, 0, 1, 2);
        opzioni(g, riga, f, kEsiti);
        // The grounds are children of this inner frame rather than of the panel, so Opt_Click can
        // show or hide all five with one call on Fra(4).
        auto* motivi = Fra.add(4, new ui::Frame(f, QStringLiteral("Motivo della chiusura")));
        auto* gm = new QVBoxLayout(motivi);
        for (const Opzione& o : kMotivi) gm->addWidget(Opt.add(o.indice, new ui::OptionButton(motivi, QString::fromUtf8(o.didascalia))));
        g->addWidget(motivi, riga++, 0, 1, 2);
        // Hidden until option 8, the decree of closure, is chosen.
        motivi->setVisible(false);
        lblDescrizione = new ui::Label(f, QStringLiteral("Descrizione provvedimento"));
        auto* descrizione = multiriga(11, f);
        descrizione->setMaxLength(80);
        g->addWidget(lblDescrizione, riga, 0);
        // The column is advanced only here, after the label has taken column 0 of the same row.
        g->addWidget(descrizione, riga++, 1);
        // Label and box start hidden and are then shown or hidden together by mostraDescrizione
        // when option 21 comes or goes.
        lblDescrizione->setVisible(false);
        descrizione->setVisible(false);
        TxtTipoProc = impaginazione::casellaCodice(f, 3, QStringLiteral("TxtTipoProc"));
        TxtTipoProc->setMaxLength(3);
        CmbTipoProc = impaginazione::comboCodice(f, QStringLiteral("CmbTipoProc"));
        auto* tipo = new QHBoxLayout;
        tipo->addWidget(TxtTipoProc);
        tipo->addWidget(CmbTipoProc, 1);
        g->addWidget(new ui::Label(f, QStringLiteral("Tipo procedura")), riga, 0);
        g->addLayout(tipo, riga++, 1);
        g->addLayout(impaginazione::fila({}, {pulsanteSvuota(7, f)}), riga++, 0, 1, 2);
        g->setColumnStretch(1, 1);
        col->addWidget(f);
        col->addStretch(1);
    }

    // ---- Tab 3: panels 8 and 9 -------------------------------------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab1, 3);
        auto* col = impaginazione::colonna(p);
        auto* b = Fra.add(5, new ui::Frame(p, QStringLiteral("B / CONCORDATO PREVENTIVO")));
        auto* gb = new QGridLayout(b);
        gb->setVerticalSpacing(2);
        int riga = 0;
        opzioni(gb, riga, b, kPreventivo);
        gb->addLayout(impaginazione::fila({}, {pulsanteSvuota(8, b)}), riga++, 0, 1, 2);
        col->addWidget(b);
        auto* l = Fra.add(6, new ui::Frame(p, QStringLiteral("L / LIQUIDAZIONE COATTA AMMINISTRATIVA")));
        auto* gl = new QGridLayout(l);
        gl->setVerticalSpacing(2);
        // The second frame has its own grid, so the count starts again from 0.
        riga = 0;
        opzioni(gl, riga, l, kCoatta);
        gl->addWidget(titolo(l, "SCIOGLIMENTO DI COOPERATIVA PER ATTO DELL'AUTORITA' GOVERNATIVA "), riga++, 0, 1, 2);
        // Number 38 belongs to the winding-up of a cooperative but is bound to panel 9 like the
        // options above it, and the clear button below names that panel too.
        gl->addWidget(Opt.add(38, new ui::OptionButton(l, QStringLiteral("emanato provvedimento"))), riga++, 0, 1, 2);
        gl->addLayout(impaginazione::fila({}, {pulsanteSvuota(9, l)}), riga++, 0, 1, 2);
        col->addWidget(l);
        col->addStretch(1);
    }

    // ---- Tab 4: panels 4 and 6 -------------------------------------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab1, 4);
        auto* col = impaginazione::colonna(p);
        auto* e = Fra.add(7, new ui::Frame(p, QStringLiteral("E / AMMINISTRAZIONE STRAORDINARIA")));
        // Options 40 and 41 are created inside the chain. They have no dependent controls, so
        // clicking them only marks the form as modified.
        Pagina(e)
            .etichette(lbl, nLbl)
            .intera(Opt.add(40, new ui::OptionButton(e, QStringLiteral("accertamento stato d'insolvenza"))))
            .intera(Opt.add(41, new ui::OptionButton(e, QStringLiteral("conversione del fallimento"))))
            .riga(QStringLiteral("Data decorrenza"), {data(0, e)}, Allarga::nessuno)
            .riga(QStringLiteral("Data termine"), {data(3, e)}, Allarga::nessuno)
            .riga(QStringLiteral("Data revoca"), {data(4, e)}, Allarga::nessuno)
            .riga(QStringLiteral("Data chiusura"), {data(5, e)}, Allarga::nessuno)
            .intera(impaginazione::fila({}, {pulsanteSvuota(4, e)}));
        col->addWidget(e);
        auto* a = Fra.add(8, new ui::Frame(p, QStringLiteral("G / ALTRE ANNOTAZIONI D' UFFICIO")));
        auto* annotazioni = multiriga(15, a);
        Pagina(a)
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("Descrizione"), {annotazioni, collegamentoNote(3, a, annotazioni)}, Allarga::primo)
            .intera(impaginazione::fila({}, {pulsanteSvuota(6, a)}));
        col->addWidget(a);
        col->addStretch(1);
    }
}

// ---- Tables and reactions ---------------------------------------------------------

void frm_40_ModuloCF::costruisciComportamenti() {
    // The chamber and the office's province are checked by the same rules; only the two controls
    // and the title of the message differ.
    auto provincia = [](ui::TextBox* codice, ui::ComboBox* combo, const char* titolo) {
        return tabelleModulo::campoCodice({codice, combo, "TABELLA_PRV", true, 0, 0, 2, 0,
                                           commonControlloInput::FiltroPassaLettere,
                                           "Codice Provincia inserito non Corretto!", QString::fromUtf8(titolo), true,
                                           true, -1});
    };
    const CampoCodice stato = tabelleModulo::campoCodice({&TxtStato(0), &CmbStato(0), "TABELLA_STA", true, 1, 2, 3, 0,
                                                          commonControlloInput::FiltroPassaCaratteri, "", QString(),
                                                          true, false, -1, "I"});
    const CampoCodice tipo = tabelleModulo::campoCodice({TxtTipoProc, CmbTipoProc, "TABELLA_LIQ", true, 0, 0, 2, 0,
                                                         commonControlloInput::FiltroPassaLettere,
                                                         "Codice Tipo Procedura inserito non Corretto!",
                                                         QStringLiteral("Riq. A / FALLIMENTO - CONCORDATO"), true,
                                                         true, -1});
    // TxtPrv(1) is the chamber in the details of the notice and TxtPrv(0) the province of the
    // registered office. The numbers do not follow the tabs, so take care not to swap them.
    campiCodice = {provincia(&TxtPrv(1), &CmbPrv(1), "Riq. ESTREMI DELLA COMUNICAZIONE"), stato,
                   provincia(&TxtPrv(0), &CmbPrv(0), "Riq. INDIRIZZO DELLA SEDE LEGALE"), tipo};
    ancore = {{SSTab1, 0, QStringLiteral("#DatiAnagrafici")},
              {SSTab1, 1, QStringLiteral("#SedeLegaleAttivita")},
              {SSTab1, 2, QStringLiteral("#FallimentoConcordato")},
              {SSTab1, 3, QStringLiteral("#ConcordatoPreventivo")},
              {SSTab1, 4, QStringLiteral("#AmministrazioneStraordinariae")}};

    // Looping over the existing indexes gives a box added later its filter without further work.
    // Digits only are for the CAP, txt(3), and the fax and telephone numbers, txt(4) and txt(61);
    // the prefixes txt(5) and txt(60) stay free text.
    for (int i : txt.indices()) {
        if (i == 10) continue;
        const bool cifre = i == 3 || i == 4 || i == 61;
        // This has to be a reference: the flag set below must reach the stored entry, and on a
        // copy it would be lost.
        ComportamentoTesto& c = comportamento(&txt(i), cifre ? FiltroTasti::cifre : FiltroTasti::caratteri,
                                              cifre ? PuliziaUscita::numerico : PuliziaUscita::testo);
        // The free texts are cleaned again when the save starts.
        c.alSalvataggio = i == 11 || i == 15 || i == 19 || i == 20;
    }
    for (int i : Dtp.indices()) comportamento(&Dtp(i), FiltroTasti::data, PuliziaUscita::data);

    for (int i : Opt.indices()) {
        // The index is captured by value, because the handler runs long after the loop variable is
        // gone.
        Opt(i).onClick = [this, i] { Opt_Click(i); };
        Opt(i).onKeyDown = [this, i](int& tasto, int) { Opt_KeyDown(i, tasto); };
    }
    // The REA number ticks "Non Iscritto al REA" when it is emptied.
    txt(6).onChange = [this] {
        // It works both ways: an empty number ticks the box and any text clears it. While a row is
        // being loaded nothing is changed, so the stored nonIscrizione is not replaced by a value
        // worked out from the number.
        if (!caricamentoInCorso) Chc(0).setValue(txt(6).text().isEmpty() ? ui::vbChecked : ui::vbUnchecked);
    };
    TxtStato(0).onChange = [this] {
        // This runs during a load as well, which is why the state has to be read before the
        // province wherever both are filled.
        if (TxtStato(0).text().isEmpty()) TxtPrv(0).setText(QString());
        // Skipped while loading, because DopoCaricamento closes the same three controls
        // afterwards. They follow the state only from its next change.
        if (!caricamentoInCorso) regolaStato();
    };
    // Leaving the comune box starts the same search as the button, with the same refusal for a
    // state other than Italy.
    txt(21).onLostFocus = [this] { cmd_Cerca_Click(0); };
    cmd_Cerca(0).onClick = [this] { comando("cmd_Cerca_Click", [this] { cmd_Cerca_Click(0); }); };
    CmdaggDitta(0).onClick = [this] { comando("CmdaggDitta_Click", [this] { CmdaggDitta_Click(0); }); };
}

// The MODULO_CF row: every record is written on every save, also from the
// disabled boxes and the hidden ones.
void frm_40_ModuloCF::CostruisciInfoControl() {
    txt(10).setText(QString::number(idModulo));
    // Emptied first, so that calling the method again replaces the list instead of binding each
    // column twice.
    infoControl.clear();
    // Fixes the list and the table, leaving the control, its panel number and its column. The
    // panel numbers are those of the clear buttons, plus 5 for the address, which has none.
    auto lega = [this](ui::Control* c, int riquadro, const char* campo) {
        legamiSeBCf::lega(infoControl, QStringLiteral("MODULO_CF"), c, riquadro, campo);
    };
    lega(&TxtPrv(1), 65, "CCIAAdi");
    lega(&txt(6), 65, "nrREA");
    lega(&txt(7), 65, "denominazione");
    lega(&txt(8), 65, "codiceFiscale");
    lega(&txt(9), 65, "tribunale");
    lega(&txt(12), 65, "nrProvvedimento");
    lega(&Chc(0), 65, "nonIscrizione");
    lega(&Dtp(1), 65, "dataDepositoCancelleria");
    lega(&Dtp(2), 65, "dataProvvedimento");
    lega(&txt(13), 65, "nrProcedimentoStorico");
    lega(&txt(14), 65, "nrProcedimentoAnno");
    lega(&txt(20), 65, "giudiceDelegato");
    // The state is bound before the province on purpose: setting an empty state empties TxtPrv(0),
    // which would wipe a province already read.
    lega(&TxtStato(0), 5, "codiceStato");
    lega(&TxtPrv(0), 5, "codiceProvincia");
    lega(&txt(21), 5, "comune");
    lega(&txt(3), 5, "cap");
    lega(&txt(2), 5, "frazione");
    lega(&txt(1), 5, "via");
    lega(&txt(0), 5, "nrcivico");
    lega(&txt(22), 5, "presso");
    lega(&txt(60), 5, "prefissoTelefono");
    lega(&txt(61), 5, "numeroTelefono");
    lega(&txt(5), 5, "prefissoTelefax");
    lega(&txt(4), 5, "numeroTelefax");
    lega(&txt(19), 53, "descrizioneAttivita");
    // The position in this array is the option number, although the screen divides these options
    // among three lists. Position 8 is the decree of closure and 9 to 13 are its grounds, so a
    // name inserted in the middle would shift every later option to the wrong column.
    const char* const fallimento[] = {"sentenzaDichiarativaFallimento",
                                      "sentenzaRiaperturaFallimento",
                                      "decretoDichiarativoFallimento",
                                      "respintoConcordato",
                                      "decretoRigettoReclamo",
                                      "sentenzaAccoglimentoAppello",
                                      "sentenzaRigettoAppello",
                                      "sentenzaRevocaFallimento",
                                      "decretoChiusuraFallimento",
                                      "mancanzaDomandeAmmissione",
                                      "pagamentoCrediti",
                                      "ripartoFinaleAttivo",
                                      "impossibileSoddisfareCreditori",
                                      "decretoOmologazioneConcordato",
                                      "provvedimentoEsecuzioneConcordato",
                                      "decretoRisoluzioneConcordato",
                                      "decretoAnnullamentoConcordato",
                                      "decretoAccoglimentoReclamo",
                                      "decretoRigettoAppello",
                                      "sentenzaAccoglimentoAppelloRiaperturaFallimento"};
    // The limit is the length of the array, 0 to 19. Number 20 has no option, so 21 is bound by
    // itself below.
    for (int i = 0; i < 20; ++i) lega(&Opt(i), 7, fallimento[i]);
    lega(&Opt(21), 7, "altroProvvedimento");
    // Bound after the options because Opt_Click empties this box when an option other than 21 or a
    // ground is switched on. Read earlier, the stored description could be lost.
    lega(&txt(11), 7, "descrizioneProvvedimento");
    lega(TxtTipoProc, 7, "tipoProcedura");
    const char* const preventivo[] = {"decretoAmmissioneProcedura",    "decretoOmologazione",
                                      "risolveConcordato",             "annullaConcordato",
                                      "provvedimentoEsecuzConcordato", "chiusuraDichiarazioneFallimento",
                                      "respintoAppello",               "accoltoAppello"};
    // The first name goes to Opt(22) and the last, accoltoAppello, to Opt(29).
    for (int i = 0; i < 8; ++i) lega(&Opt(22 + i), 8, preventivo[i]);
    const char* const coatta[] = {"sentenzaDichiarativaInsolvenza",
                                  "emanatoProvvedimentoLiquidazione",
                                  "chiusoCP",
                                  "sentenzaAccoglimentoAppelloRisoluzioneInsolvenza",
                                  "sentenzaApprovazioneConcordato",
                                  "sentenzaAppelloApprovazioneConcordato",
                                  "sentenzaAppelloRisoluzioneConcordato",
                                  "sentenzaAppelloRiaperturaLiquidazione"};
    // Counts down, in step with kCoatta: i = 0 gives Opt(37), sentenzaDichiarativaInsolvenza, and
    // i = 7 gives Opt(30), sentenzaAppelloRiaperturaLiquidazione.
    for (int i = 0; i < 8; ++i) lega(&Opt(37 - i), 9, coatta[i]);
    lega(&Opt(39), 9, "sentenzaAppelloAnnullamentoConcordato");
    lega(&Opt(38), 9, "emanatoProvvedimento");
    lega(&Opt(40), 4, "accertamentoInsolvenza");
    lega(&Opt(41), 4, "conversioneFallimento");
    lega(&Dtp(0), 4, "dataDecorrenza");
    lega(&Dtp(3), 4, "dataTermine");
    lega(&Dtp(4), 4, "dataRevoca");
    lega(&Dtp(5), 4, "dataChiusura");
    lega(&txt(15), 6, "altreAnnotazioni");
}

// The company's boxes come from the registry only: closed whatever the panel
// states opened; the office's province and search follow its state later.
void frm_40_ModuloCF::DopoCaricamento() {
    // A freshly loaded row has no pending company, so a choice made before the load cannot reach
    // the filing at the next save.
    impresaScelta = false;
    QList<ui::Control*> chiusi = {&TxtPrv(1), &CmbPrv(1), &txt(6), &txt(7), &txt(8), &Chc(0), &TxtStato(0),
                                  &CmbStato(0), &TxtPrv(0), &CmbPrv(0), &cmd_Cerca(0)};
    // The ten text boxes of the address. Closing them stops typing only: CaricaDatiImpresa still
    // fills them, and they are still saved.
    for (int i : {21, 3, 2, 1, 0, 22, 60, 61, 5, 4}) chiusi << &txt(i);
    for (ui::Control* c : chiusi) funzioniGUI::AbilitaDisabilitaControlloGUI(*c, false);
}

void frm_40_ModuloCF::regolaStato() {
    const bool italia = TxtStato(0).text() == QLatin1String("I");
    for (ui::Control* c : std::initializer_list<ui::Control*>{&cmd_Cerca(0), &TxtPrv(0), &CmbPrv(0)})
        funzioniGUI::AbilitaDisabilitaControlloGUI(*c, italia);
}

// Changes visibility only. Emptying the text is left to Opt_Click, which does it when another
// option takes the place of 21.
void frm_40_ModuloCF::mostraDescrizione(bool mostra) {
    txt(11).setVisible(mostra);
    lblDescrizione->setVisible(mostra);
}

void frm_40_ModuloCF::Opt_Click(int Index) {
    // Numbers 0 to 21 are the bankruptcy panel; the rest have nothing to show or hide. An option
    // that is off is ignored, so switching a ground off in the loop below does not rearrange the
    // panel again. Choosing 8 shows the grounds and hides the description, 21 does the reverse,
    // and 10, a ground, leaves both as they are.
    if (Index < 22 && Opt(Index).value()) {
        // Only the options of the frame itself decide; a ground keeps its frame.
        const bool motivo = Index >= 9 && Index <= 13;
        if (!motivo && Index != 8) {
            Fra(4).setVisible(false);
            // The grounds are switched off as well as hidden, because hidden controls are saved
            // too and would otherwise record a ground for a closure no longer chosen.
            for (int m = 9; m <= 13; ++m) Opt(m).setValue(false);
        }
        if (!motivo && Index != 21) {
            mostraDescrizione(false);
            // Emptied for the same reason as the grounds: a description left in the hidden box
            // would still be written with the row.
            txt(11).setText(QString());
        }
        if (Index == 8) Fra(4).setVisible(true);
        if (Index == 21) mostraDescrizione(true);
    }
    // The showing and hiding above also runs during a load, so the panel matches the stored row,
    // but a load must not count as a change by the user.
    if (!caricamentoInCorso) ImpostaModificato();
}

void frm_40_ModuloCF::Opt_KeyDown(int Index, int& KeyCode) {
    if (KeyCode == ui::vbKeyDelete) {
        // Delete is the way to leave an option with no other chosen. Opt_Click acts only on
        // options that are on, so the controls that depend on 8 and 21 have to be hidden here.
        Opt(Index).setValue(false);
        if (Index == 8) Fra(4).setVisible(false);
        if (Index == 21) mostraDescrizione(false);
    }
    if (!caricamentoInCorso) ImpostaModificato();
}

void frm_40_ModuloCF::cmd_Cerca_Click(int) {
    // An empty state is refused along with the foreign ones, since the search covers Italian
    // comuni only.
    if (TxtStato(0).text() != QLatin1String("I")) {
        ui::msgBox(QStringLiteral("Funzione non applicabile per stati di esteri"), ui::vbInformation,
                   QStringLiteral("Ricerca comune Italiano"));
        return;
    }
    commonCombo::RicercaComune(txt(21), TxtPrv(0), &txt(3), false);
}

// ---- The company ---------------------------------------------------------------

void frm_40_ModuloCF::CmdaggDitta_Click(int) {
    // Without a picker function the result is 0, the same as closing the registry with nothing
    // chosen, and the form stays as it was.
    const long scelta = sceltaImpresa ? sceltaImpresa() : 0;
    if (scelta <= 0) return;
    CaricaDatiImpresa(scelta);
    // Only the boxes have changed so far. The flag and the id wait for the save, where
    // ControlliSalvataggio reads the company again, ScrittureCollegate writes it to the filing and
    // ScrittureCollegateConfermate clears the flag.
    impresaScelta = true;
    idImpresaScelta = scelta;
    // The boxes were filled by code and not typed, so the form is marked as modified explicitly.
    ImpostaModificato();
}

void frm_40_ModuloCF::SvuotaDatiImpresa() {
    // Goes through the same table as the filling, so the two always concern the same boxes.
    for (const DatoImpresa& d : kDatiImpresa)
        if (auto* t = dynamic_cast<ui::TextBox*>(control(QString::fromLatin1(d.controllo)))) t->setText(QString());
}

void frm_40_ModuloCF::CaricaDatiImpresa(long idImpresa) {
    auto rs = globali().dbZelvo->openRecordset(QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE WHERE IdImpresa = ?"),
                                               {vb::Variant(idImpresa)}, dao::dbOpenSnapshot);
    // Tested before anything is emptied: if the company is no longer in the registry, the boxes
    // keep what they had.
    if (rs->eof()) return;
    SvuotaDatiImpresa();
    for (const DatoImpresa& d : kDatiImpresa)
        if (auto* t = dynamic_cast<ui::TextBox*>(control(QString::fromLatin1(d.controllo))))
            t->setText(testoDi(rs->value(QString::fromLatin1(d.colonna))));
}

// The office's state and its list must agree; a company taken from the
// registry must have a chamber to become the filing's. Both refusals come
// before the save's transaction.
bool frm_40_ModuloCF::ControlliSalvataggio() {
    // Code and list must be both empty or both set. A code such as XX with no matching entry
    // leaves the list at -1 and is refused, and so is a list entry with no code beside it.
    const bool vuoto = TxtStato(0).text().isEmpty();
    const bool scelto = CmbStato(0).listIndex() != -1;
    if ((vuoto && scelto) || (!vuoto && !scelto)) {
        ui::setScreenMousePointer(ui::vbDefault);
        ui::msgBox(QStringLiteral("Codice Stato Cittadinanza inserito non Corretto!"), ui::vbInformation,
                   QStringLiteral("Riq. INDIRIZZO SEDE LEGALE"));
        // Brings forward the tab that holds the state, since the save may have been started from
        // another one.
        funzioniGUI::mostraScheda(*SSTab1, 1);
        return false;
    }
    // Reset at each save, so the outcome of an earlier attempt cannot make this one write to the
    // filing.
    scriviImpresa_ = false;
    // No company was picked since the last load, save or cancel: the form row is saved and the
    // filing is left alone.
    if (!impresaScelta) return true;
    // The values are read from the registry again rather than taken from the boxes, because the
    // filing also needs the legal form, which has no box here.
    auto rs = globali().dbZelvo->openRecordset(QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE WHERE IdImpresa = ?"),
                                               {vb::Variant(idImpresaScelta)}, dao::dbOpenSnapshot);
    if (rs->eof()) {
        // The company has gone from the registry since it was chosen. The choice is dropped and
        // the form row is still saved.
        impresaScelta = false;
        return true;
    }
    // Kept as variants and not as text, so that ScrittureCollegate can still tell a missing value
    // from an empty one.
    impresa_.denominazione = rs->value(QStringLiteral("Denominazione1"));
    impresa_.camera = rs->value(QStringLiteral("CCIAAdi"));
    impresa_.rea = rs->value(QStringLiteral("numeroREA"));
    impresa_.forma = rs->value(QStringLiteral("codiceFormaGiuridica"));
    impresa_.codiceFiscale = rs->value(QStringLiteral("codiceFiscale"));
    // The VAT number stands in only when the fiscal code is null. If both are null the value stays
    // null, and the filing's own is not touched.
    if (impresa_.codiceFiscale.isNull()) impresa_.codiceFiscale = rs->value(QStringLiteral("partitaIva"));
    // The chamber is the one value that cannot be missing, as ScrittureCollegate writes it without
    // a test. The choice is forgotten here, so the company must be picked again before a save can
    // carry it over.
    if (impresa_.camera.isNull()) {
        impresaScelta = false;
        ui::setScreenMousePointer(ui::vbDefault);
        ui::msgBox(QStringLiteral("L'Impresa a cui ha intestao il Modulo CF non ha il codice CCIAA! Non è possibile "
                                  "completare il salvataggio."));
        return false;
    }
    scriviImpresa_ = true;
    return true;
}

// The chosen company becomes the filing's, in the same transaction as the
// form row: a refused form row leaves the filing as it was.
void frm_40_ModuloCF::ScrittureCollegate() {
    if (!scriviImpresa_) return;
    dao::Database& db = *globali().dbZelvo;
    const vb::Variant id(globali().idPraticaCorrente);
    // Name and chamber are always replaced. With dbFailOnError a failed update raises an error
    // instead of passing unnoticed, which lets the enclosing transaction be undone as a whole.
    db.execute(QStringLiteral("UPDATE PRATICHE SET ImpresaSoggetto = ?, CCIAA = ? WHERE IDPratica = ?"),
               {impresa_.denominazione, impresa_.camera, id}, dao::dbFailOnError);
    // This and the two updates below run only for values that the registry has. A company without
    // a REA number, for example, leaves the filing's nrREA as it was.
    if (!impresa_.rea.isNull())
        db.execute(QStringLiteral("UPDATE PRATICHE SET nrREA = ? WHERE IDPratica = ?"), {impresa_.rea, id},
                   dao::dbFailOnError);
    if (!impresa_.forma.isNull())
        db.execute(QStringLiteral("UPDATE PRATICHE SET FormaGiuridica = ? WHERE IDPratica = ?"), {impresa_.forma, id},
                   dao::dbFailOnError);
    if (!impresa_.codiceFiscale.isNull())
        db.execute(QStringLiteral("UPDATE PRATICHE SET PartitaIVA_CF = ? WHERE IDPratica = ?"),
                   {impresa_.codiceFiscale, id}, dao::dbFailOnError);
}

void frm_40_ModuloCF::ScrittureCollegateConfermate() {
    // The header is refreshed only at this point, so it does not show a company whose save was
    // refused. It reads impresa_, filled by ControlliSalvataggio, and the flags are cleared
    // afterwards so that the next save does not write the same company again.
    if (scriviImpresa_) aggiornaIntestazioneBanco();
    scriviImpresa_ = false;
    impresaScelta = false;
}

// The header of the open workbench shows the filing's new company.
void frm_40_ModuloCF::aggiornaIntestazioneBanco() {
    ui::Form* banco = nullptr;
    for (ui::Form* f : ui::forms())
        if (f->name() == QLatin1String("frm_4_GruppoModelliPratiche")) banco = f;
    // The workbench may not be open. The filing is already written, so there is nothing left to
    // do.
    if (!banco) return;
    // Both helpers check the type of the control they find and do nothing when it is missing or of
    // another kind.
    auto testo = [banco](const char* nome, const QString& valore) {
        if (auto* t = dynamic_cast<ui::TextBox*>(banco->control(QString::fromLatin1(nome)))) t->setText(valore);
    };
    auto scelta = [banco](const char* nome, const QString& valore) {
        if (auto* c = dynamic_cast<ui::DBCombo*>(banco->control(QString::fromLatin1(nome)))) c->setBoundText(valore);
    };
    testo("txt(0)", testoDi(impresa_.denominazione));
    scelta("cmb(1)", testoDi(impresa_.forma));
    // Read back from the filing rather than from impresa_, because the update is skipped when the
    // company has neither code. The header then shows the value that the filing kept.
    auto rs = globali().dbZelvo->openRecordset(QStringLiteral("SELECT PartitaIVA_CF FROM PRATICHE WHERE IDPratica = ?"),
                                               {vb::Variant(globali().idPraticaCorrente)}, dao::dbOpenSnapshot);
    if (!rs->eof()) testo("txt(1)", testoDi(rs->value(QStringLiteral("PartitaIVA_CF"))));
    testo("txt(34)", testoDi(impresa_.rea));
    scelta("cmb(4)", testoDi(impresa_.camera));
    banco->update();
}

// "A&nnulla" forgets a company chosen since the last save.
void frm_40_ModuloCF::AnnullaModifiche() {
    // Clearing the flag is enough: idImpresaScelta is read only while impresaScelta is true, so an
    // old id left in it has no effect.
    impresaScelta = false;
    FormModulo::AnnullaModifiche();
}
