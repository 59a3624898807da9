// The I1 window's controls: eleven tabs (three of them holding one more tab
// control each), one frame per panel, the grid panels' grids, detail frames
// and buttons, and the collaborator's detail laid over panel AC.

#include "desktop/forms/i1/frm_36_ModuloI1.h"

#include "desktop/forms/i1/ImpaginazioneI1.h"
#include "desktop/framework/PaginaScorrevole.h"
#include "desktop/framework/GestoriEventi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace impaginazione;

namespace {

// A free function, because its result is an argument of the base constructor and so is needed
// before any member of the window exists. The table, key and button names are plain strings, so
// the compiler cannot notice when one of them no longer matches what it names.
FormModulo::Identita identitaI1() {
    FormModulo::Identita i;
    i.didascalia = QStringLiteral("(36) Registro delle Imprese - Modulo I1 ");
    i.codiceModulo = QStringLiteral("1");
    i.tipoModulo = 0;
    i.tabella = QStringLiteral("MODULO_I1");
    i.campoChiave = QStringLiteral("IDMODULO_I1");
    i.paginaAiuto = QStringLiteral("MODULO-I1.htm");
    i.origineNote = QStringLiteral("I1");
    i.nomeChiudi = QStringLiteral("Cmd_chiudi");
    return i;
}

// Creates a panel frame with a name besides its title. The name goes through fromLatin1 and should
// stay plain ASCII; the title arrives as a finished QString and may carry accents. The caller
// installs the layout.
ui::Frame* pannello(QWidget* genitore, const char* nome, const QString& titolo) {
    auto* f = new ui::Frame(genitore, titolo);
    f->setName(QString::fromLatin1(nome));
    return f;
}

// The column of a page whose content scrolls when the window is smaller
// than it.
QVBoxLayout* colonnaScorrevole(QWidget* pagina) { return new QVBoxLayout(impaginazione::paginaScorrevole(pagina)); }

// The widget that carries the column, which is what paginaScorrevole returned. Panels of a
// scrolling page are created on it and not on the tab page, so that they move with the scrolled
// content.
QWidget* contenutoDi(QVBoxLayout* v) { return v->parentWidget(); }

// A row of buttons at the right end of a panel.
QHBoxLayout* rigaComandi(std::initializer_list<QWidget*> sinistra, std::initializer_list<QWidget*> destra) {
    // The layout starts without a parent. The caller has to pass it to addLayout, which takes
    // ownership and moves the buttons to the widget that holds the outer layout.
    auto* h = new QHBoxLayout;
    for (QWidget* w : sinistra) h->addWidget(w);
    // The stretch pushes the second group to the right edge. With an empty first list, as for a
    // lone clear button, the whole row sits at the right.
    h->addStretch(1);
    for (QWidget* w : destra) h->addWidget(w);
    return h;
}

}  // namespace

// costruisciSchede has to run first: it creates the controls and fills their arrays and named
// pointers, so nothing that touches one of these controls can be moved ahead of it.
frm_36_ModuloI1::frm_36_ModuloI1() : FormModulo(QStringLiteral("frm_36_ModuloI1"), identitaI1()) {
    costruisciSchede();
    costruisciGriglie();
    costruisciCampiCodice();
    costruisciComportamenti();
    collegaEventiI1();
    // The load ends with the window unchanged; what the opening filled in
    // counts as a change all the same.
    gestori::dopoGestore(onLoad, [this] {
        // The flag is used up here: a load that sets it marks the window once, and a later load
        // that fills in nothing finds it false and returns.
        if (!autocompilato_) return;
        autocompilato_ = false;
        ImpostaModificato();
    });
}

frm_36_ModuloI1::~frm_36_ModuloI1() = default;

// Creates a text box, files it in txt under i and returns the pointer, so that the call can stand
// inside a row. The index must be new in txt, and txt(i) may be used after this call, not before:
// testo(27, r, true) makes the multi-line box that collegamentoNote later receives as &txt(27).
ui::TextBox* frm_36_ModuloI1::testo(int i, QWidget* genitore, bool multiriga) {
    return txt.add(i, new ui::TextBox(genitore, multiriga));
}

// Dates have their own array, so dtp and txt use the same numbers for different controls: data(0,
// ...) is the declaration date of panel 11, testo(0, ...) the VAT number of panel 1.
ui::TextBox* frm_36_ModuloI1::data(int i, QWidget* genitore) { return dtp.add(i, casellaData(genitore)); }

// Files the button in cmd. These numbers are separate from those given to pulsanteSvuota, which
// follow the panel's own number: on panel 20, pulsante(4) is Ok while pulsanteSvuota(4) clears the
// panel.
ui::CommandButton* frm_36_ModuloI1::pulsante(int i, QWidget* genitore, const QString& didascalia) {
    return cmd.add(i, new ui::CommandButton(genitore, didascalia));
}

// Creates the narrow box and the combo of a code field and hands them back through the reference
// parameters. It does not place them: the caller writes the row afterwards, since the row reads
// the pointers set here. The number of characters sets the width of the box, not a limit on
// typing.
void frm_36_ModuloI1::codice(QWidget* genitore, const char* nomeCasella, const char* nomeCombo, int caratteri,
                             ui::TextBox*& casella, ui::ComboBox*& combo) {
    casella = casellaCodice(genitore, caratteri);
    casella->setName(QString::fromLatin1(nomeCasella));
    combo = comboCodice(genitore);
    combo->setName(QString::fromLatin1(nomeCombo));
}

// The shared index ties the two halves together: TxtStato(7) belongs to CmbStato(7). Numbers 0, 2
// and 7 are citizenships, 1, 3, 4, 5 and 6 states of a place. Number 9 is built by hand in
// dettaglioCollaboratore, because both its halves are hidden.
void frm_36_ModuloI1::stato(int i, QWidget* genitore) {
    TxtStato.add(i, casellaCodice(genitore, 3));
    CmbStato.add(i, comboCodice(genitore));
}

// Works like stato, with room for two characters. Numbers 0, 1, 2, 3 and 6 start disabled in
// statoIniziale, while 4 and 5 can be used at once; a new province needs a choice between the two
// groups.
void frm_36_ModuloI1::provincia(int i, QWidget* genitore) {
    TxtPrv.add(i, casellaCodice(genitore, 2));
    CmbPrv.add(i, comboCodice(genitore));
}

void frm_36_ModuloI1::costruisciSchede() {
    auto* principale = new QVBoxLayout(body());
    SSTab1 = new ui::SSTab(body(), 11);
    SSTab1->setName(QStringLiteral("SSTab1"));
    schedePrincipali = SSTab1;
    const char* const schede[] = {"Tipo domanda",
                                  "Dati Gen. (1-2-3-4-14) - Data Inizio",
                                  "Sede (5)",
                                  "INPS Ass. prev. comm. (AC)",
                                  "Attività (8-9-10-11-13)",
                                  "Annullato",
                                  "Ammont. del cap. invest. (12)",
                                  "Titoli (15-16-17-18)",
                                  "Lav. prestato da terzi (20)",
                                  "Dati Artigiani (AA)",
                                  "Abilitazioni professionali (21)"};
    // The array must hold one caption for each of the 11 tabs, since the loop reads schede[0] to
    // schede[10]. Position 5, "Annullato", stays in the list although it is hidden: removing it
    // would shift the capital tab from page 6 to page 5 and the later ones with it. fromUtf8 is
    // needed for accented captions such as "Attività".
    for (int t = 0; t < 11; ++t) SSTab1->setTabCaption(t, QString::fromUtf8(schede[t]));
    principale->addWidget(SSTab1, 1);
    // The form row's key, for the grid rows' link (hidden).
    auto* chiave = testo(54, body());
    // The box is in no layout, so without the hide it would appear in the corner of the body, over
    // the tabs.
    chiave->setVisible(false);
    principale->addWidget(barraComandi());

    // Each builder needs SSTab1 and fills its own page, so their order among themselves is free.
    // Page 5 has no builder. statoIniziale must stay last, because it addresses controls of
    // several tabs by index and they have to exist by then.
    schedaTipoDomanda();
    schedaDatiGenerali();
    schedaSede();
    schedaAC();
    schedaAttivita();
    schedaCapitale();
    schedaTitoli();
    schedaLavoro();
    schedaArtigiani();
    schedaAbilitazioni();
    statoIniziale();
}

// ---- Tab 0: TIPO DOMANDA ---------------------------------------------------------

void frm_36_ModuloI1::schedaTipoDomanda() {
    QWidget* pagina = SSTab1->page(0);
    auto* v = new QVBoxLayout(pagina);
    auto* r = Fra.add(2, new ui::Frame(pagina, QStringLiteral("TIPO DOMANDA")));
    auto* g = new QVBoxLayout(r);
    Label1 = new ui::Label(r, QStringLiteral("Domanda di:"));
    Label1->setName(QStringLiteral("Label1"));
    g->addWidget(Label1);
    g->addWidget(Opt.add(2, new ui::OptionButton(
                                r, QStringLiteral("Iscrizione nel Registro delle Imprese in qualità di coltivatore diretto"))));
    g->addWidget(Opt.add(3, new ui::OptionButton(
                                r, QStringLiteral("Iscrizione nel Registro delle Imprese in qualità di imprenditore agricolo"))));
    // Options 2 and 3 are children of the panel, 0 and 1 of this inner frame. Radio buttons that
    // exclude one another by parent, as Qt's own do, therefore form two groups here, and moving
    // one to another parent would change its group.
    auto* interno = Fra.add(0, new ui::Frame(r));
    auto* gi = new QVBoxLayout(interno);
    gi->addWidget(Opt.add(
        0, new ui::OptionButton(interno,
                                QStringLiteral("Iscrizione nel Registro delle Imprese in qualità di imprenditore commerciale"))));
    gi->addWidget(Opt.add(
        1, new ui::OptionButton(interno,
                                QStringLiteral("Iscrizione nel Registro delle Imprese in qualità di piccolo imprenditore"))));
    g->addWidget(interno);
    // Righe installs a grid on its container and the panel already has a vertical layout, so the
    // rows get a widget of their own.
    auto* dati = new QWidget(r);
    codice(dati, "TxtTipologia", "CmbTipologia", 2, TxtTipologia, CmbTipologia);
    Righe(dati)
        .riga(QStringLiteral("Data Costituzione"), {data(8, dati)})
        .riga(QStringLiteral("Tipologia (codice)"), {TxtTipologia, CmbTipologia});
    g->addWidget(dati);
    g->addLayout(rigaComandi({}, {pulsanteSvuota(85, r)}));
    v->addWidget(r);
    v->addStretch(1);
}

// ---- Tab 1: SSTab2, panels 1, 2, 3 (14), 4 (3), DATA INIZIO (49) and 14 (51) -----------

void frm_36_ModuloI1::schedaDatiGenerali() {
    // Panel numbers come in two series: the one printed in the title and the one given to
    // pulsanteSvuota. They overlap, so check which is meant: number 14 clears the panel printed as
    // 3, number 3 the one printed as 4, and number 51 the one printed as 14.
    auto* v = new QVBoxLayout(SSTab1->page(1));
    SSTab2 = new ui::SSTab(SSTab1->page(1), 5);
    SSTab2->setName(QStringLiteral("SSTab2"));
    const char* const schede[] = {"Dati anagrafici (1)", "Residenza anagrafica (2)", "Limitaz. capacità di agire (3)",
                                  "Ditta (4)", "Data Inizio Attività - Insegna della sede (14)"};
    for (int t = 0; t < 5; ++t) SSTab2->setTabCaption(t, QString::fromUtf8(schede[t]));
    v->addWidget(SSTab2, 1);

    // Panel 1: the entrepreneur.
    {
        QWidget* pagina = SSTab2->page(0);
        auto* vp = new QVBoxLayout(pagina);
        // The label and the check box 0 sit above the panel. statoIniziale hides the check box but
        // leaves this label visible, unlike label 1 on the company page.
        lblCondizione.add(0, new ui::Label(pagina, QStringLiteral("Selezione ...")));
        chkTipoSelezione.add(0, new ui::CheckBox(pagina));
        vp->addWidget(fila(pagina, {&lblCondizione(0), &chkTipoSelezione(0)}));
        auto* r = pannello(pagina, "Frame4", QStringLiteral("1 / DATI ANAGRAFICI"));
        cmdAggPersona = new ui::CommandButton(r, QStringLiteral("Anagrafica &Persone"));
        cmdAggPersona->setName(QStringLiteral("cmdAggPersona"));
        CmbCognome = listaAnagrafica(r);
        CmbCognome->setName(QStringLiteral("CmbCognome"));
        Com.add(1, listaFissa(r, {"M", "F"}));
        stato(7, r);
        stato(4, r);
        provincia(0, r);
        cmdCerca.add(0, new ui::CommandButton(r, QStringLiteral("Ce&rca")));
        auto* nascita = new ui::Label(r, QStringLiteral("Luogo di nascita:"));
        nascita->setFontBold(true);
        // A control that ends its row spans the remaining columns: P. IVA puts box 0 in column 1
        // and the button in columns 2 to 5, left aligned. An empty caption leaves column 0 free,
        // which lines the clear button up with the fields.
        Righe(r)
            .riga(QStringLiteral("Codice Fiscale"), {testo(6, r)})
            .riga(QStringLiteral("P. IVA"), {testo(0, r), cmdAggPersona})
            .riga(QStringLiteral("Cognome"), {fila(r, {testo(1, r), CmbCognome})})
            .riga(QStringLiteral("Nome"), {testo(2, r)})
            .riga(QStringLiteral("Data di nascita"), {data(10, r)})
            .riga(QStringLiteral("Sesso"), {&Com(1)})
            .riga(QStringLiteral("Cittadinanza"), {&TxtStato(7), &CmbStato(7)})
            .intera(nascita)
            .riga(QStringLiteral("Stato"), {&TxtStato(4), &CmbStato(4)})
            .riga(QStringLiteral("Provincia"), {&TxtPrv(0), &CmbPrv(0)})
            .riga(QStringLiteral("Comune"), {testo(50, r), &cmdCerca(0)})
            .riga(QString(), {pulsanteSvuota(1, r)});
        txt.add(56, nascosta(r));
        // Qt's default focus order follows creation, and these two were created before the boxes
        // they stand beside; the call gives them a place after the fields instead.
        ui::setTabAfterFields({cmdAggPersona, CmbCognome});
        // The widths come after the rows, which create these boxes. The maximum counters the
        // spanning: box 6 is alone in its row and would otherwise stretch over columns 1 to 5.
        txt(6).setMaximumWidth(220);
        txt(0).setMaximumWidth(160);
        txt(1).setMinimumWidth(260);
        vp->addWidget(r);
        vp->addStretch(1);
    }

    // Panel 2: the residence.
    {
        QWidget* pagina = SSTab2->page(1);
        auto* vp = new QVBoxLayout(pagina);
        auto* r = pannello(pagina, "Frame5", QStringLiteral("2 / RESIDENZA ANAGRAFICA"));
        stato(5, r);
        provincia(1, r);
        cmdCerca.add(3, new ui::CommandButton(r, QStringLiteral("Ce&rca")));
        // The check box and the hidden text box with the same number form a pair, the box holding
        // the value that the check shows. statoIniziale hides the check box too, so at first
        // neither is seen.
        ChkScrittureContab.add(1, new ui::CheckBox(r, QStringLiteral("Scritture contabili")));
        TxtScrittureContab.add(1, nascosta(r));
        cmdNormalizza.add(0, new ui::CommandButton(r, QStringLiteral("&Normalizza")));
        // The box numbers do not follow the screen: Frazione is box 4 and stands above Cap, box 3,
        // and the street is box 5 below both. Go by the caption when code elsewhere names a box.
        Righe(r)
            .riga(QStringLiteral("Stato"), {&TxtStato(5), &CmbStato(5)})
            .riga(QStringLiteral("Provincia"), {&TxtPrv(1), &CmbPrv(1)})
            .riga(QStringLiteral("Comune"), {testo(48, r), &cmdCerca(3)})
            .riga(QStringLiteral("Frazione o Località"), {testo(4, r)})
            .riga(QStringLiteral("Cap"), {testo(3, r)})
            .riga(QStringLiteral("Via, viale, piazza ecc."), {testo(5, r)})
            .riga(QStringLiteral("Nr. Civico"), {testo(7, r)})
            .riga(QStringLiteral("Presso o altre indicazioni"), {testo(8, r)})
            .riga(QString(), {fila(r, {&ChkScrittureContab(1), &TxtScrittureContab(1), &cmdNormalizza(0),
                                       txt.add(53, nascosta(r)), txt.add(52, nascosta(r))}),
                              pulsanteSvuota(2, r)});
        txt(3).setMaximumWidth(80);
        txt(7).setMaximumWidth(100);
        vp->addWidget(r);
        vp->addStretch(1);
    }

    // Panel "3 / LIMITAZIONE ALLA CAPACITÀ DI AGIRE" (number 14).
    {
        QWidget* pagina = SSTab2->page(2);
        auto* vp = new QVBoxLayout(pagina);
        auto* r = pannello(pagina, "Frame6", QStringLiteral("3 / LIMITAZIONE ALLA CAPACITÀ DI AGIRE"));
        codice(r, "TxtLimitazioni", "CmbLimitazioni", 2, TxtLimitazioni, CmbLimitazioni);
        // Replaces the minimum of 200 that comboCodice sets.
        CmbLimitazioni->setMinimumWidth(420);
        Righe(r).riga(QString(), {TxtLimitazioni, CmbLimitazioni}).riga(QString(), {pulsanteSvuota(14, r)});
        vp->addWidget(r);
        vp->addStretch(1);
    }

    // Panel "4 / DITTA" (number 3).
    {
        QWidget* pagina = SSTab2->page(3);
        auto* vp = new QVBoxLayout(pagina);
        lblCondizione.add(1, new ui::Label(pagina, QStringLiteral("Selezione ...")));
        chkTipoSelezione.add(1, new ui::CheckBox(pagina));
        vp->addWidget(fila(pagina, {&lblCondizione(1), &chkTipoSelezione(1)}));
        auto* r = pannello(pagina, "Frame1", QStringLiteral("4 / DITTA"));
        CmbImprese = listaAnagrafica(r);
        CmbImprese->setName(QStringLiteral("CmbImprese"));
        CmdaggDitta = new ui::CommandButton(r, QStringLiteral("Anagrafica &Imprese"));
        CmdaggDitta->setName(QStringLiteral("CmdaggDitta"));
        // Boxes 9 to 12 form four lines under one caption: the three rows with an empty caption
        // create no label, so their boxes start in column 1 directly below box 9.
        Righe(r)
            .riga(QStringLiteral("Denominazione"), {fila(r, {testo(9, r), CmbImprese})})
            .riga(QString(), {testo(10, r)})
            .riga(QString(), {testo(11, r)})
            .riga(QString(), {testo(12, r)})
            .riga(QStringLiteral("Sigla Denominazione"), {testo(62, r)})
            .riga(QString(), {CmdaggDitta, pulsanteSvuota(3, r)});
        txt(9).setMinimumWidth(420);
        ui::setTabAfterFields({CmbImprese});
        vp->addWidget(r);
        vp->addStretch(1);
    }

    // Panels DATA INIZIO ATTIVITÀ IMPRESA (49) and "14 / INSEGNA DELLA SEDE" (51).
    {
        QWidget* pagina = SSTab2->page(4);
        auto* vp = new QVBoxLayout(pagina);
        auto* r49 = pannello(pagina, "Frame2", QStringLiteral("DATA INIZIO ATTIVITÀ IMPRESA"));
        Righe(r49).riga(QStringLiteral("Data inizio attività"), {data(9, r49), pulsanteSvuota(49, r49)});
        auto* r51 = pannello(pagina, "Frame3", QStringLiteral("14 / INSEGNA DELLA SEDE"));
        Righe(r51).riga(QStringLiteral("Insegna"), {testo(13, r51)}).riga(QString(), {pulsanteSvuota(51, r51)});
        vp->addWidget(r49);
        vp->addWidget(r51);
        vp->addStretch(1);
    }
}

// ---- Tab 2: panel 5, the seat -------------------------------------------------------

void frm_36_ModuloI1::schedaSede() {
    QVBoxLayout* v = colonnaScorrevole(SSTab1->page(2));
    QWidget* pagina = contenutoDi(v);
    auto* r = pannello(pagina, "Frame7", QStringLiteral("5 / SEDE DELL' IMPRESA"));
    stato(6, r);
    provincia(2, r);
    cmdCerca.add(2, new ui::CommandButton(r, QStringLiteral("&Cerca")));
    // This caption is registered as lbl(24), so that it can be addressed later. It cannot be left
    // to riga, which creates its captions without keeping them.
    auto* etichettaProvincia = lbl.add(24, new ui::Label(r, QStringLiteral("Provincia")));
    auto* inps = pannello(r, "Frame15", QStringLiteral("Dati INPS"));
    codice(inps, "TxtSedeINPS", "CmbSedeINPS", 4, TxtSedeINPS, CmbSedeINPS);
    CmbSedeINPS->setMinimumWidth(360);
    Righe(inps).riga(QStringLiteral("Sede competenza INPS"), {TxtSedeINPS, CmbSedeINPS});
    ChkScrittureContab.add(0, new ui::CheckBox(r, QStringLiteral("Scritture contabili")));
    TxtScrittureContab.add(0, nascosta(r));
    cmdNormalizza.add(1, new ui::CommandButton(r, QStringLiteral("&Normalizza")));
    // Makes two numbered boxes with a separator between them, the first number on the left. The
    // mail address uses 24 and 25, the certified one 64 and 63, so there the higher number stands
    // before the @. An empty separator still adds an empty label, as for the telephone.
    auto coppia = [&](int a, int b, const char* separatore) {
        auto* sep = new ui::Label(r, QString::fromLatin1(separatore));
        return fila(r, {testo(a, r), sep, testo(b, r)});
    };
    // A named object and not a temporary, because the row count is needed halfway through the
    // chain.
    Righe righe(r);
    righe.riga(QStringLiteral("Stato"), {&TxtStato(6), &CmbStato(6)});
    // Puts the label where riga would have put its caption. After Stato the count is 1, so the
    // label goes to row 1, column 0; the next riga has an empty caption, adds the province pair to
    // the same row 1 and moves the count to 2. Placed after that call, the label would land beside
    // Comune.
    righe.layout()->addWidget(etichettaProvincia, righe.righe(), 0);
    righe.riga(QString(), {&TxtPrv(2), &CmbPrv(2)})
        .riga(QStringLiteral("Comune"), {testo(46, r), &cmdCerca(2)})
        .riga(QStringLiteral("Frazione o Località"), {testo(14, r)})
        .riga(QStringLiteral("Cap"), {testo(15, r)})
        .riga(QStringLiteral("Via, viale, piazza ecc."), {testo(17, r)})
        .riga(QStringLiteral("Nr. Civico"), {testo(16, r)})
        .riga(QStringLiteral("Presso o altre indicazioni"), {testo(18, r)})
        .riga(QStringLiteral("Telefono"), {coppia(19, 20, "")})
        .riga(QStringLiteral("Telefax"), {coppia(21, 22, "")})
        .riga(QStringLiteral("Sito Internet"), {testo(23, r)})
        .riga(QString(), {new ui::Label(r, QStringLiteral("nome  @  dominio"))})
        .riga(QStringLiteral("E-mail"), {coppia(24, 25, "@")})
        .riga(QStringLiteral("E-mail certificata"), {coppia(64, 63, "@")})
        .intera(inps)
        .riga(QString(), {fila(r, {&ChkScrittureContab(0), &TxtScrittureContab(0), &cmdNormalizza(1),
                                   txt.add(65, nascosta(r)), txt.add(55, nascosta(r))}),
                          pulsanteSvuota(5, r)});
    txt(15).setMaximumWidth(80);
    txt(16).setMaximumWidth(100);
    for (int i : {19, 21}) txt(i).setFixedWidth(60);
    for (int i : {20, 22}) txt(i).setFixedWidth(140);
    for (int i : {24, 25, 64, 63}) txt(i).setFixedWidth(230);
    v->addWidget(r);
    v->addStretch(1);
}

// ---- Tab 3: panel AC, the trade social-security declaration and the collaborators ----

void frm_36_ModuloI1::schedaAC() {
    QVBoxLayout* v = colonnaScorrevole(SSTab1->page(3));
    QWidget* pagina = contenutoDi(v);
    auto* r = pannello(pagina, "FraAC", QStringLiteral("AC / INPS-ASSICURAZIONE PREVIDENZIALE COMMERCIO"));
    auto* g = new QGridLayout(r);
    lblAvviso = new ui::Label(r, QStringLiteral("Da utilizzarsi esclusivamente se la presente pratica fara' parte di una "
                                                "Comunicazione Unica ( L. 2 aprile 2007 n.40 )."));
    lblAvviso->setName(QStringLiteral("lblAvviso"));
    lblAvviso->setForeColor(ui::vbRed);
    lblAvviso->setWordWrap(true);
    g->addWidget(lblAvviso, 0, 0);
    g->addWidget(lbl.add(53, testoFisso(r, QStringLiteral(
                                               "Integrazione della domanda di iscrizione, variazione, cancellazione nel "
                                               "registro delle imprese da parte degli imprenditori individuali, dei soci "
                                               "di società di persone e di S.r.l. operanti nei settori del commercio, "
                                               "terziario e turismo, ai sensi dell'art.44 c.8, D.L. 30/09/2003 n.269"))),
                 1, 0);
    // Options 4 and 5 are the two answers that the frames below go with: Frm(0) words the duty to
    // enrol, Frm(1) its absence. Both frames start hidden, set so by statoIniziale.
    auto* dichiarazione = new QHBoxLayout;
    dichiarazione->addWidget(lbl.add(55, new ui::Label(r, QStringLiteral("Dichiarazione:"))));
    dichiarazione->addWidget(Opt.add(4, new ui::OptionButton(r, QStringLiteral("Iscrizione"))));
    dichiarazione->addWidget(Opt.add(5, new ui::OptionButton(r, QStringLiteral("Non Iscrizione"))));
    dichiarazione->addStretch(1);
    dichiarazione->addWidget(pulsanteSvuota(31, r));
    g->addLayout(dichiarazione, 2, 0);

    // What the panel shows while its collaborators are browsed; the
    // collaborator's detail lies over it, in the same place.
    auto* elenco = new QWidget(r);
    auto* ve = new QVBoxLayout(elenco);
    ve->setContentsMargins(0, 0, 0, 0);
    {
        auto* f0 = Frm.add(0, new ui::Frame(elenco));
        auto* h0 = new QGridLayout(f0);
        h0->addWidget(lbl.add(116, new ui::Label(f0, QStringLiteral("Dichiara"))), 0, 0);
        h0->addWidget(lbl.add(117, testoFisso(f0, QStringLiteral(
                                                      "di essere tenuto all'iscrizione alla Gestione speciale INPS degli "
                                                      "esercenti attività commerciali in quanto partecipa direttamente al "
                                                      "lavoro aziendale con carattere di abitualità e prevalenza con Data "
                                                      "Inizio Attività "))),
                      0, 1);
        h0->addWidget(data(13, f0), 0, 2, Qt::AlignBottom);
        h0->setColumnStretch(1, 1);
        ve->addWidget(f0);
    }
    {
        auto* f1 = Frm.add(1, new ui::Frame(elenco));
        auto* g1 = new QGridLayout(f1);
        g1->addWidget(lbl.add(120, new ui::Label(f1, QStringLiteral("Dichiara"))), 0, 0);
        g1->addWidget(lbl.add(119, testoFisso(f1, QStringLiteral("di non essere tenuto all'iscrizione alla Gestione "
                                                                 "speciale INPS degli esercenti attività commerciali per il "
                                                                 "seguente motivo:"))),
                      0, 1, 1, 3);
        const char* const motivi[] = {
            "1. Svolge attività lavorativa dipendente a tempo pieno presso",
            "2. Partecipa alla realizzazione dello scopo sociale esclusivamente tramite conferimento di capitale.",
            "3. Per l'attività prevalentemente svolta è iscritto ai fini pensionistici all'Ente/Cassa di",
            "4. E' iscritto alla Gestione speciale INPS artigiani/commercianti in qualità di titolare o coadiutore con "
            "cod.az. INPS"};
        // m numbers three things: the text, its label and its row. The first reason becomes
        // lbl(121) in row 1, the fourth lbl(124) in row 4. Row 5 is the next free one, which is
        // where the fields below go, so a further reason would need that row moved and label 125
        // free.
        for (int m = 0; m < 4; ++m)
            g1->addWidget(lbl.add(121 + m, testoFisso(f1, QString::fromUtf8(motivi[m]))), 1 + m, 1, 1, 3);
        txtCodSelezionato = casellaCodice(f1, 1);
        txtCodSelezionato->setName(QStringLiteral("txtCodSelezionato"));
        CmbCodSelezionato = comboCodice(f1);
        CmbCodSelezionato->setName(QStringLiteral("CmbCodSelezionato"));
        CmbCodSelezionato->setMinimumWidth(420);
        txtCodINPS = new ui::TextBox(f1);
        txtCodINPS->setName(QStringLiteral("txtCodINPS"));
        txtCodINPS->setFixedWidth(120);
        // f1 already has its grid, so the fields get a fresh widget with a grid of their own. The
        // object has a name because that widget is not kept in a variable and is fetched back from
        // the layout afterwards.
        Righe campi(new QWidget(f1));
        // The order in this chain matters: testo(58) creates the notes box and the next row takes
        // its address for collegamentoNote. C++17 finishes the call on the left before it
        // evaluates the arguments of the next, so the two rows must keep this sequence.
        campi.riga(QStringLiteral("Codice Dichiarazione:"), {txtCodSelezionato, CmbCodSelezionato, txt.add(66, nascosta(f1))})
            .riga(QStringLiteral("Codice fiscale Impresa/Ente"), {testo(26, f1)})
            .riga(QStringLiteral("Codice azienda INPS"), {txtCodINPS})
            .riga(QStringLiteral("Altre informazioni"), {testo(58, f1, true)})
            .riga(QString(), {collegamentoNote(6, f1, &txt(58))});
        txt(26).setMaximumWidth(220);
        txt(58).setFixedHeight(46);
        g1->addWidget(campi.layout()->parentWidget(), 5, 0, 1, 4);
        g1->setColumnStretch(1, 1);
        ve->addWidget(f1);
    }
    ve->addWidget(lbl.add(107, new ui::Label(elenco, QStringLiteral("Collaboratori del Titolare:"))));
    ve->addWidget(Grid.add(5, new ui::FlexGrid(elenco, 2, 3)), 1);
    Grid(5).setMinimumHeight(110);
    cmdDettagli = new ui::CommandButton(elenco, QStringLiteral("Apri Dettaglio"));
    cmdDettagli->setName(QStringLiteral("cmdDettagli"));
    ve->addLayout(rigaComandi({cmdDettagli, pulsante(20, elenco, QStringLiteral("Aggiungi")),
                               pulsante(21, elenco, QStringLiteral("Cancella"))},
                              {}));
    // List and detail go into the same cell, which QGridLayout allows; they overlap instead of
    // moving each other. The detail is created after the list and so lies above it. statoIniziale
    // hides the detail, leaving the list in view.
    g->addWidget(elenco, 3, 0);
    g->addWidget(dettaglioCollaboratore(r), 3, 0);
    g->setRowStretch(3, 1);
    v->addWidget(r, 1);
}

// Builds the detail of one collaborator as frame Fra(9) and returns it without placing it;
// schedaAC puts it over the list. Person data stand in the left column, residence and activity
// data in the right one, with the save and close buttons below both.
ui::Frame* frm_36_ModuloI1::dettaglioCollaboratore(QWidget* genitore) {
    auto* d = Fra.add(9, new ui::Frame(genitore, QStringLiteral("Collaboratore del Titolare")));
    // Child widgets are transparent by default in Qt; without a filled background the list
    // underneath would show through the detail.
    d->setAutoFillBackground(true);
    auto* g = new QGridLayout(d);

    auto* persona = new QWidget(d);
    CmbAnagraficaAC = listaAnagrafica(persona);
    CmbAnagraficaAC->setName(QStringLiteral("CmbAnagraficaAC"));
    CmdAnagrafica.add(1, new ui::CommandButton(persona, QStringLiteral("Anagrafica Persone")));
    cmbSesso.add(1, listaFissa(persona, {"M", "F"}));
    stato(0, persona);
    TxtGradoPar.add(0, casellaCodice(persona, 2));
    CmbGradoPar.add(0, comboCodice(persona));
    txtDescGradoPar.add(0, nascosta(persona));
    auto* nascita = new ui::Label(persona, QStringLiteral("Dati di nascita"));
    nascita->setFontBold(true);
    stato(1, persona);
    provincia(3, persona);
    txtComune.add(4, new ui::TextBox(persona));
    cmdCerca.add(4, new ui::CommandButton(persona, QStringLiteral("Ce&rca")));
    // Four columns leave room for a caption and three controls. Parentela uses all of them: box in
    // column 1, combo in 2, hidden box in 3 with a span of 4 - 3 = 1. A fourth control would get a
    // span of zero.
    Righe(persona, 4)
        .riga(QStringLiteral("Cognome"), {fila(persona, {testo(82, persona), CmbAnagraficaAC}), &CmdAnagrafica(1)})
        .riga(QStringLiteral("Nome"), {testo(83, persona)})
        .riga(QStringLiteral("Codice fiscale"), {testo(84, persona)})
        .riga(QStringLiteral("Sesso"), {&cmbSesso(1)})
        .riga(QStringLiteral("Cittadinanza"), {&TxtStato(0), &CmbStato(0)})
        .riga(QStringLiteral("Parentela"), {&TxtGradoPar(0), &CmbGradoPar(0), &txtDescGradoPar(0)})
        .intera(nascita)
        .riga(QStringLiteral("Data di nascita"), {data(18, persona)})
        .riga(QStringLiteral("Stato"), {&TxtStato(1), &CmbStato(1)})
        .riga(QStringLiteral("Provincia"), {&TxtPrv(3), &CmbPrv(3)})
        .riga(QStringLiteral("Comune"), {&txtComune(4), &cmdCerca(4)});
    txt(82).setMinimumWidth(200);
    ui::setTabAfterFields({CmbAnagraficaAC, &CmdAnagrafica(1)});

    auto* residenza = new QWidget(d);
    auto* titoloResidenza = new ui::Label(residenza, QStringLiteral("Dati di residenza"));
    titoloResidenza->setFontBold(true);
    // The state of residence has no visible field. Its box holds the "I" that statoIniziale
    // writes, and both halves are hidden, so the pair keeps its place among the numbered states
    // without being offered to the user. The combo needs its own hide, since comboCodice does not
    // hide it.
    TxtStato.add(9, nascosta(residenza));
    CmbStato.add(9, comboCodice(residenza));
    CmbStato(9).setVisible(false);
    provincia(4, residenza);
    // Birth and residence are not numbered alike: the birthplace has txtComune(4) with
    // cmdCerca(4), the residence txtComune(0) with cmdCerca(5). A town box cannot be found from
    // the number of its search button.
    txtComune.add(0, new ui::TextBox(residenza));
    cmdCerca.add(5, new ui::CommandButton(residenza, QStringLiteral("Ce&rca")));
    cmdNormalizza.add(2, new ui::CommandButton(residenza, QStringLiteral("&Normalizza")));
    // A frame of their own keeps the yes and no options apart from options 4 and 5 of the
    // declaration, which are children of the panel.
    auto* preposto = Fra.add(8, new ui::Frame(residenza));
    {
        auto* h = new QHBoxLayout(preposto);
        h->addWidget(lbl.add(128, new ui::Label(preposto, QStringLiteral("Qualifica preposto"))));
        h->addWidget(Opt.add(16, new ui::OptionButton(preposto, QStringLiteral("Sì"))));
        h->addWidget(Opt.add(17, new ui::OptionButton(preposto, QStringLiteral("No"))));
        h->addWidget(txt.add(74, nascosta(preposto)));
        h->addStretch(1);
    }
    // The row with the state holds two hidden controls and no caption, so it takes no height.
    Righe(residenza, 4)
        .intera(titoloResidenza)
        .riga(QString(), {&TxtStato(9), &CmbStato(9)})
        .riga(QStringLiteral("Prov. residenza"), {&TxtPrv(4), &CmbPrv(4)})
        .riga(QStringLiteral("Comune residenza"), {&txtComune(0), &cmdCerca(5)})
        .riga(QStringLiteral("Frazione o Località"), {testo(79, residenza)})
        .riga(QStringLiteral("Cap"), {testo(77, residenza)})
        .riga(QStringLiteral("Via, viale, piazza"), {testo(80, residenza)})
        .riga(QStringLiteral("Nr.civico"), {testo(68, residenza)})
        .riga(QString(), {&cmdNormalizza(2), txt.add(67, nascosta(residenza))})
        .intera(preposto)
        .riga(QStringLiteral("Data inizio attività"), {data(16, residenza)});
    txt(77).setMaximumWidth(80);
    txt(68).setMaximumWidth(100);

    g->addWidget(persona, 0, 0);
    g->addWidget(residenza, 0, 1);
    g->addLayout(rigaComandi({}, {pulsante(22, d, QStringLiteral("Salva dettaglio")),
                                  pulsante(23, d, QStringLiteral("Chiudi dettaglio"))}),
                 1, 0, 1, 2);
    // Nothing is placed in row 2. It takes the spare height, so the two columns and the buttons
    // stay at the top of the frame.
    g->setRowStretch(2, 1);
    return d;
}

// ---- Tab 4: SSTab3, panels 8 (55), 9 (59), 11 (61), 10 (53), 13 (57) ---------------

void frm_36_ModuloI1::schedaAttivita() {
    auto* v = new QVBoxLayout(SSTab1->page(4));
    SSTab3 = new ui::SSTab(SSTab1->page(4), 4);
    SSTab3->setName(QStringLiteral("SSTab3"));
    const char* const schede[] = {"Attività eserc. sede (8)", "Attività agricola impresa  (9-11)",
                                  "Attività prevalente impresa (10-13)", "Annullato"};
    for (int t = 0; t < 4; ++t) SSTab3->setTabCaption(t, QString::fromUtf8(schede[t]));
    v->addWidget(SSTab3, 1);

    {
        QWidget* pagina = SSTab3->page(0);
        auto* vp = new QVBoxLayout(pagina);
        auto* r = pannello(pagina, "Frame8", QStringLiteral("8 / ATTIVITÀ ESERCITATE NELLA SEDE"));
        auto* g = new QVBoxLayout(r);
        g->addWidget(lbl.add(43, testoFisso(r, QStringLiteral("Se l'attività è soggetta ad autorizzazione, denuncia, "
                                                              "comunicazione vedi riquadri 15-16-17  "))));
        g->addWidget(lbl.add(44, testoFisso(r, QStringLiteral("Se è commercio al dettaglio in sede fissa vedi riquadro 18"))));
        g->addWidget(new ui::Label(r, QStringLiteral("Descrizione attività primaria")));
        // The two descriptions both have stretch 1 and so share the spare height equally. Each box
        // must be created before the note link below it, which takes its address.
        g->addWidget(testo(27, r, true), 1);
        // The first argument of collegamentoNote is a series of its own, 0 to 6 in this window,
        // unrelated to the box number: link 2 goes with box 27, link 3 with box 59, link 0 with
        // box 42 of panel AA.
        g->addWidget(collegamentoNote(2, r, &txt(27)));
        g->addWidget(new ui::Label(r, QStringLiteral("Descrizione attività secondaria")));
        g->addWidget(testo(59, r, true), 1);
        g->addWidget(collegamentoNote(3, r, &txt(59)));
        auto* w = new QWidget(r);
        Righe(w).riga(QStringLiteral("Data inizio attività sede"), {data(14, w)});
        g->addWidget(w);
        auto* avviso = lbl.add(51, testoFisso(r, QStringLiteral("Va sempre compilato il riquadro dell’attività  "
                                                                "prevalente dell’impresa (riquadro 10)")));
        avviso->setForeColor(ui::vbRed);
        g->addLayout(rigaComandi({avviso}, {pulsanteSvuota(55, r)}));
        vp->addWidget(r, 1);
    }
    {
        QWidget* pagina = SSTab3->page(1);
        auto* vp = new QVBoxLayout(pagina);
        auto* r9 = pannello(pagina, "Frame9", QStringLiteral("9 / ATTIVITÀ  AGRICOLA DELL' IMPRESA"));
        auto* g9 = new QVBoxLayout(r9);
        g9->addWidget(testo(28, r9, true), 1);
        g9->addLayout(rigaComandi({collegamentoNote(4, r9, &txt(28))}, {pulsanteSvuota(59, r9)}));
        auto* r11 = pannello(pagina, "Frame10",
                             QStringLiteral("11 / DICHIARAZIONE DI IMPRENDITORE AGRICOLO PROFESSIONALE"));
        Righe(r11).riga(QStringLiteral("Data  dichiarazione Imprenditore Agricolo Professionale (I.A.P.)"),
                        {data(0, r11), pulsanteSvuota(61, r11)});
        vp->addWidget(r9, 1);
        vp->addWidget(r11);
    }
    {
        QWidget* pagina = SSTab3->page(2);
        QVBoxLayout* vp = colonnaScorrevole(pagina);
        QWidget* c = contenutoDi(vp);
        auto* r10 = pannello(c, "Frame11", QStringLiteral("10 / ATTIVITÀ  PREVALENTE DELL' IMPRESA "));
        auto* g10 = new QVBoxLayout(r10);
        auto* coincide = new QHBoxLayout;
        coincide->addWidget(lbl.add(111, new ui::Label(r10, QStringLiteral("L'Attività coincide con quella della sede"))));
        coincide->addWidget(Opt.add(6, new ui::OptionButton(r10, QStringLiteral("Sì"))));
        coincide->addWidget(Opt.add(7, new ui::OptionButton(r10, QStringLiteral("No"))));
        coincide->addWidget(txt.add(60, nascosta(r10)));
        coincide->addStretch(1);
        g10->addLayout(coincide);
        Label3 = testoFisso(r10, QStringLiteral("E' possibile selezionare il valore SI solo se compilato anche il riquadro "
                                                "dell'attivita' esercitata nella sede, altrimenti selezionare il valore NO "
                                                "e descrivere l'attivita' prevalente"));
        Label3->setName(QStringLiteral("Label3"));
        g10->addWidget(Label3);
        g10->addWidget(testo(29, r10, true));
        // In this scrolling column the box gets no stretch; the minimum height keeps it from
        // shrinking below 70 pixels.
        txt(29).setMinimumHeight(70);
        auto* inps = lbl.add(134, testoFisso(r10, QStringLiteral("Nel caso l’impresa svolge attività commerciale, il "
                                                                 "Titolare ha l’obbligo di  dichiarazione all’apposita "
                                                                 "gestione previdenziale dell’INPS tramite il riquadro AC")));
        inps->setForeColor(ui::vbRed);
        g10->addWidget(inps);
        g10->addLayout(rigaComandi({collegamentoNote(5, r10, &txt(29))}, {pulsanteSvuota(53, r10)}));

        auto* r13 = pannello(c, "Frame12", QStringLiteral("13 / NUMERO DI ADDETTI DELL' IMPRESA / INPS SEDE"));
        ChkLavSerie = new ui::CheckBox(r13, QStringLiteral("lavorazione in serie"));
        ChkLavSerie->setName(QStringLiteral("ChkLavSerie"));
        txtLavSerie = nascosta(r13);
        txtLavSerie->setName(QStringLiteral("txtLavSerie"));
        chkCuafScelta = new ui::CheckBox(r13, QStringLiteral("cuaf - scelta individuale"));
        chkCuafScelta->setName(QStringLiteral("chkCuafScelta"));
        TxtCuafScelta = nascosta(r13);
        TxtCuafScelta->setName(QStringLiteral("TxtCuafScelta"));
        Righe(r13)
            .riga(QStringLiteral("Dipendenti nr."), {testo(30, r13)})
            .riga(QStringLiteral("Collaboratori componenti il nucleo familiare dell'imprenditore nr."), {testo(31, r13)})
            .riga(QStringLiteral("data inizio attività con dipendenti"), {data(12, r13)})
            .riga(QString(), {fila(r13, {ChkLavSerie, txtLavSerie, chkCuafScelta, TxtCuafScelta})})
            .intera(lbl.add(150, testoFisso(r13, QStringLiteral(
                                                     "In caso di richiesta di iscrizione alla gestione previdenza "
                                                     "dipendenti (INPS-DM), se non si allega un modulo UL relativo ad una "
                                                     "sede operativa (codice SO), sarà assunta come tale la sede legale."))))
            .intera(lbl.add(151, testoFisso(r13, QStringLiteral("È possibile dichiarare un intermediario INPS-DM "
                                                                "inserendo il codice carica RD2 nel riquadro 7 del "
                                                                "relativo Intercalare P."))))
            .riga(QString(), {pulsanteSvuota(57, r13)});
        txt(30).setMaximumWidth(100);
        txt(31).setMaximumWidth(50);
        vp->addWidget(r10);
        vp->addWidget(r13);
        vp->addStretch(1);
    }
}

// ---- Tab 6: panel 12 (number 10), the capital ----------------------------------------

void frm_36_ModuloI1::schedaCapitale() {
    QWidget* pagina = SSTab1->page(6);
    auto* v = new QVBoxLayout(pagina);
    auto* r = pannello(pagina, "Frame13", QStringLiteral("12 / AMMONTARE DEL CAPITALE INVESTITO"));
    // One amount is entered in two boxes with a comma label between them: 1500,25 would be 1500 in
    // box 32 and 25 in box 33. Code that reads or writes the amount has to treat the two together.
    auto* importo = fila(r, {lbl.add(56, new ui::Label(r, QStringLiteral("Ammontare complessivo :"))), testo(32, r),
                             lbl.add(118, new ui::Label(r, QStringLiteral(","))), testo(33, r)});
    txt(32).setFixedWidth(170);
    txt(33).setFixedWidth(40);
    Righe(r).riga(QString(), {importo}).riga(QString(), {pulsanteSvuota(10, r)});
    v->addWidget(r);
    v->addStretch(1);
}

// ---- Tab 7: SSTab4, panels 15 (41), 16 (43), 17 (47), 18 (63) -----------------------

void frm_36_ModuloI1::schedaTitoli() {
    // Grids and frames are numbered independently of the printed panel: panel 15 has grid 4, frame
    // Fra(7) and clear number 41; panel 16 has grid 0 and Fra(6); panel 17 is Fra(3) and panel 18
    // is Frm(4).
    auto* v = new QVBoxLayout(SSTab1->page(7));
    SSTab4 = new ui::SSTab(SSTab1->page(7), 4);
    SSTab4->setName(QStringLiteral("SSTab4"));
    const char* const schede[] = {"Iscr. Albi, Ruoli (15)", "Lic. o autorizz. (16)", "Segn. Inizio Attività (17)",
                                  "Comm. dett. ede fissa (18)"};
    for (int t = 0; t < 4; ++t) SSTab4->setTabCaption(t, QString::fromUtf8(schede[t]));
    v->addWidget(SSTab4, 1);

    // Panel 15: registers and rolls (grid 4), the classification bands.
    {
        QVBoxLayout* vp = colonnaScorrevole(SSTab4->page(0));
        QWidget* c = contenutoDi(vp);
        auto* r = pannello(c, "Frame41", QStringLiteral("15 / ISCRIZIONI IN ALBI, RUOLI, ..."));
        auto* g = new QVBoxLayout(r);
        g->addWidget(Grid.add(4, new ui::FlexGrid(r, 2, 3)));
        Grid(4).setMinimumHeight(100);
        // Add and delete stay visible, while the Ok and Annulla of the detail (8 and 7) are hidden
        // by statoIniziale. The detail frame itself is not hidden: it stands below the grid, not
        // over it as on panel AC.
        g->addLayout(rigaComandi({pulsante(12, r, QStringLiteral("A&ggiungi")), pulsante(13, r, QStringLiteral("Canc&ella"))},
                                 {}));
        auto* d = Fra.add(7, new ui::Frame(r));
        codice(d, "TxtEnte", "CmbEnte", 2, TxtEnte, CmbEnte);
        codice(d, "TxtDenAlbo", "cmbDenAlbo", 2, TxtDenAlbo, cmbDenAlbo);
        codice(d, "TxtLettera", "CmbLettera", 3, TxtLettera, CmbLettera);
        // The province of the register is not tied to a state field, so it stays enabled from the
        // start.
        provincia(5, d);
        Righe(d)
            .riga(QStringLiteral("Ente o Autorità"), {TxtEnte, CmbEnte})
            .riga(QStringLiteral("Denominazione albo, ruolo"), {TxtDenAlbo, cmbDenAlbo})
            .riga(QStringLiteral("lettera"), {TxtLettera, CmbLettera})
            .riga(QStringLiteral("Data"), {data(1, d)})
            .riga(QStringLiteral("Numero"), {testo(34, d)})
            .riga(QStringLiteral("Provincia"), {&TxtPrv(5), &CmbPrv(5)})
            .riga(QString(), {fila(d, {pulsante(8, d, QStringLiteral("Ok")), pulsante(7, d, QStringLiteral("Annulla"))})});
        txt(34).setMaximumWidth(100);
        g->addWidget(d);
        // Builds one classification band: i numbers the code pair, data_ the date box, and the two
        // are unrelated. fascia(0, ..., 2) joins TxtFasciaCL(0) with dtp(2), fascia(1, ..., 11)
        // joins TxtFasciaCL(1) with dtp(11). The underscore keeps the parameter from hiding the
        // method data, which the last row calls.
        auto fascia = [&](int i, const char* nome, const QString& titolo, int data_) {
            auto* f = pannello(r, nome, titolo);
            TxtFasciaCL.add(i, casellaCodice(f, 1));
            CmbFasciaCL.add(i, comboCodice(f));
            Righe(f)
                .riga(QStringLiteral("Fascia di classificazione"), {&TxtFasciaCL(i), &CmbFasciaCL(i)})
                .riga(QStringLiteral("Data denuncia"), {data(data_, f)});
            return f;
        };
        auto* fasce = new QHBoxLayout;
        fasce->addWidget(fascia(0, "frImpresePulizia", QStringLiteral("PER LE IMPRESE DI PULIZIA"), 2));
        fasce->addWidget(fascia(1, "frImpreseFacchinaggio", QStringLiteral("PER LE IMPRESE DI FACCHINAGGIO"), 11));
        g->addLayout(fasce);
        g->addLayout(rigaComandi({}, {pulsanteSvuota(41, r)}));
        vp->addWidget(r);
        vp->addStretch(1);
    }

    // Panel 16: licences (grid 0), no clear button.
    {
        QWidget* pagina = SSTab4->page(1);
        auto* vp = new QVBoxLayout(pagina);
        auto* r = pannello(pagina, "Frame43", QStringLiteral("16 / LICENZE O AUTORIZZAZIONI"));
        auto* g = new QVBoxLayout(r);
        g->addWidget(Grid.add(0, new ui::FlexGrid(r, 2, 3)), 1);
        g->addLayout(rigaComandi({pulsante(16, r, QStringLiteral("Aggiungi")), pulsante(17, r, QStringLiteral("Cancella"))},
                                 {}));
        auto* d = Fra.add(6, new ui::Frame(r));
        // TxtLicenza and CmbLicenza are shared by two panels: number 0 is the authority of this
        // one, 1 and 2 belong to the notices of panel 17.
        TxtLicenza.add(0, casellaCodice(d, 2));
        CmbLicenza.add(0, comboCodice(d));
        codice(d, "TxtDenLic", "CmbDenLic", 3, TxtDenLic, CmbDenLic);
        Righe(d)
            .riga(QStringLiteral("Ente o Autorità"), {&TxtLicenza(0), &CmbLicenza(0)})
            .riga(QStringLiteral("Denominazione licenza o autorizzazione"), {TxtDenLic, CmbDenLic})
            .riga(QStringLiteral("Data"), {data(3, d)})
            .riga(QStringLiteral("Numero"), {testo(35, d)})
            .riga(QString(), {fila(d, {pulsante(1, d, QStringLiteral("Ok")), pulsante(0, d, QStringLiteral("Annulla"))})});
        txt(35).setMaximumWidth(130);
        g->addWidget(d);
        vp->addWidget(r, 1);
    }

    // Panel 17: the certified notices of the start of activity.
    {
        QWidget* pagina = SSTab4->page(2);
        auto* vp = new QVBoxLayout(pagina);
        auto* r = Fra.add(3, new ui::Frame(pagina, QStringLiteral("17 / SEGNALAZIONE CERTIFICATA DI INIZIO ATTIVITA'")));
        for (int i : {1, 2}) {
            TxtLicenza.add(i, casellaCodice(r, 2));
            CmbLicenza.add(i, comboCodice(r));
        }
        // One strip joins a date and a licence pair by two separate numbers: riga(4, 1) gives
        // dtp(4) with TxtLicenza(1), riga(15, 2) gives dtp(15) with TxtLicenza(2). In the chain
        // below, .riga(...) is the method of Righe and the bare riga(...) is this lambda.
        auto riga = [&](int d, int l) {
            return fila(r, {data(d, r), new ui::Label(r, QStringLiteral("a")), &TxtLicenza(l), &CmbLicenza(l)});
        };
        Righe(r)
            .riga(QStringLiteral("Data segnalazione inizio attività"), {riga(4, 1)})
            .riga(QStringLiteral("Data segnalazione inizio attività"), {riga(15, 2)})
            .riga(QString(), {pulsanteSvuota(47, r)});
        vp->addWidget(r);
        vp->addStretch(1);
    }

    // Panel 18: retail trade in a fixed seat.
    {
        QWidget* pagina = SSTab4->page(3);
        auto* vp = new QVBoxLayout(pagina);
        auto* r = Frm.add(4, new ui::Frame(pagina, QStringLiteral("18 / COMMERCIO AL DETTAGLIO IN SEDE FISSA")));
        codice(r, "TxtSettMerc", "cmbSettMerc", 1, TxtSettMerc, cmbSettMerc);
        auto* g = new QGridLayout(r);
        g->addWidget(lbl.add(77, new ui::Label(r, QStringLiteral("Dal"))), 0, 0);
        // The box has a fixed width in a stretched column; AlignLeft holds it at the left edge,
        // next to its caption.
        g->addWidget(data(5, r), 0, 1, Qt::AlignLeft);
        g->addWidget(lbl.add(78, new ui::Label(r, QStringLiteral("la superficie di vendita dell' esercizio ubicato nella "
                                                                 "sede è di mq."))),
                     1, 0);
        g->addWidget(testo(36, r), 1, 1, Qt::AlignLeft);
        txt(36).setFixedWidth(100);
        g->addWidget(lbl.add(79, new ui::Label(r, QStringLiteral("il settore merceologico è"))), 2, 0);
        g->addWidget(fila(r, {TxtSettMerc, cmbSettMerc}), 2, 1);
        g->addWidget(pulsanteSvuota(63, r), 3, 1, Qt::AlignRight);
        g->setColumnStretch(1, 1);
        vp->addWidget(r);
        vp->addStretch(1);
    }
}

// ---- Tab 8: panel 20 (number 4), the work of third parties and relatives (grid 2) ----

void frm_36_ModuloI1::schedaLavoro() {
    QVBoxLayout* v = colonnaScorrevole(SSTab1->page(8));
    QWidget* pagina = contenutoDi(v);
    auto* r = pannello(pagina, "Frame20",
                       QStringLiteral("20 / LAVORO PRESTATO DA TERZI E FAMILIARI PARTECIPI ALL' ATTIVITÀ  DELL' IMPRESA"));
    auto* g = new QVBoxLayout(r);
    auto* numeri = new QWidget(r);
    // The box holds the workers for a fixed term (its column's name).
    Righe(numeri)
        .riga(QStringLiteral("Lavoratori a tempo indeterminato"), {testo(37, numeri)})
        .riga(QStringLiteral("Giornate lavorative prestate da lavoratori a tempo determinato"), {testo(38, numeri)});
    for (int i : {37, 38}) txt(i).setMaximumWidth(80);
    g->addWidget(numeri);
    g->addWidget(lbl.add(86, new ui::Label(r, QStringLiteral("Familiari che partecipano all'attività :"))));
    g->addWidget(Grid.add(2, new ui::FlexGrid(r, 2, 3)), 1);
    Grid(2).setMinimumHeight(110);
    g->addLayout(rigaComandi({pulsante(6, r, QStringLiteral("Aggiungi")), pulsante(11, r, QStringLiteral("Cancella"))},
                             {pulsanteSvuota(4, r)}));
    auto* d = Fra.add(1, new ui::Frame(r));
    CmbAnagrafica20 = listaAnagrafica(d);
    CmbAnagrafica20->setName(QStringLiteral("CmbAnagrafica20"));
    // CmdAnagrafica has one button per detail that lists persons: 0 on panel AA, 1 on panel AC, 2
    // here.
    CmdAnagrafica.add(2, new ui::CommandButton(d, QStringLiteral("Anagrafica Persone")));
    cmbColDiretto = listaFissa(d, {"S", "N"});
    cmbColDiretto->setName(QStringLiteral("cmbColDiretto"));
    // Ok is 4 and Annulla 5 here, the reverse of the other three details with such a pair, where
    // Ok has the higher number: 8 and 7, 1 and 0, 10 and 9. Tell them apart by caption, not by
    // order.
    Righe(d)
        .riga(QStringLiteral("Cognome"), {fila(d, {testo(39, d), CmbAnagrafica20}), &CmdAnagrafica(2)})
        .riga(QStringLiteral("Nome"), {testo(40, d)})
        .riga(QStringLiteral("Codice fiscale"), {testo(41, d)})
        .riga(QStringLiteral("Coltivatore diretto"), {cmbColDiretto})
        .riga(QString(), {fila(d, {pulsante(4, d, QStringLiteral("Ok")), pulsante(5, d, QStringLiteral("Annulla"))})});
    txt(39).setMinimumWidth(240);
    ui::setTabAfterFields({CmbAnagrafica20, &CmdAnagrafica(2)});
    g->addWidget(d);
    v->addWidget(r, 1);
}

// ---- Tab 9: panel AA (number 6), the artisan's family collaborators (grid 3) ----------

void frm_36_ModuloI1::schedaArtigiani() {
    QVBoxLayout* v = colonnaScorrevole(SSTab1->page(9));
    QWidget* pagina = contenutoDi(v);
    // The suffix matters: "Frame6" is already the name of the panel on legal capacity, so this one
    // must differ.
    auto* r = pannello(pagina, "Frame6AA", QStringLiteral("AA / DATI ARTIGIANI"));
    auto* g = new QVBoxLayout(r);
    g->addWidget(new ui::Label(r, QStringLiteral("Informazioni supplementari")));
    g->addWidget(testo(42, r, true));
    txt(42).setFixedHeight(50);
    g->addWidget(collegamentoNote(0, r, &txt(42)));
    g->addWidget(lbl.add(105, new ui::Label(r, QStringLiteral("Familiari collaboratori del titolare"))));
    g->addWidget(Grid.add(3, new ui::FlexGrid(r, 2, 3)), 1);
    Grid(3).setMinimumHeight(100);
    g->addLayout(rigaComandi({pulsante(14, r, QStringLiteral("Aggiungi")), pulsante(15, r, QStringLiteral("Cancella"))},
                             {pulsanteSvuota(6, r)}));
    auto* d = Fra.add(5, new ui::Frame(r));
    // The detail is split into two widgets, each with its own four-column grid, because one Righe
    // fills a single column of rows. Both are joined by the grid gd, which is installed on the
    // frame once they are ready.
    auto* sinistra = new QWidget(d);
    CmbAnagraficaAB = listaAnagrafica(sinistra);
    CmbAnagraficaAB->setName(QStringLiteral("CmbAnagraficaAB"));
    CmdAnagrafica.add(0, new ui::CommandButton(sinistra, QStringLiteral("Anagrafica Persone")));
    Com.add(0, listaFissa(sinistra, {"M", "F"}));
    stato(2, sinistra);
    Righe(sinistra, 4)
        .riga(QStringLiteral("Cognome"), {fila(sinistra, {testo(43, sinistra), CmbAnagraficaAB}), &CmdAnagrafica(0)})
        .riga(QStringLiteral("Nome"), {testo(44, sinistra)})
        .riga(QStringLiteral("Codice fiscale"), {testo(45, sinistra)})
        .riga(QStringLiteral("Cittadinanza"), {&TxtStato(2), &CmbStato(2)})
        .riga(QStringLiteral("Data nascita"), {data(6, sinistra)})
        .riga(QStringLiteral("Sesso"), {&Com(0)});
    txt(43).setMinimumWidth(200);
    ui::setTabAfterFields({CmbAnagraficaAB, &CmdAnagrafica(0)});
    auto* destra = new QWidget(d);
    // State and province of one place have different numbers. The pairs in this window, state
    // first, are 4 and 0, 5 and 1, 6 and 2, 1 and 3, 9 and 4, and here 3 and 6.
    stato(3, destra);
    provincia(6, destra);
    cmdCerca.add(1, new ui::CommandButton(destra, QStringLiteral("Ce&rca")));
    TxtGradoPar.add(1, casellaCodice(destra, 2));
    CmbGradoPar.add(1, comboCodice(destra));
    txtDescGradoPar.add(1, nascosta(destra));
    Chc.add(2, new ui::CheckBox(destra, QStringLiteral("Iscrizione")));
    // The town is txt(49) here, as it is a numbered text box on panels 1, 2 and 5 (50, 48 and 46);
    // the detail of panel AC keeps its towns in txtComune instead.
    Righe(destra, 4)
        .riga(QStringLiteral("Stato"), {&TxtStato(3), &CmbStato(3)})
        .riga(QStringLiteral("Provincia"), {&TxtPrv(6), &CmbPrv(6)})
        .riga(QStringLiteral("Comune"), {testo(49, destra), &cmdCerca(1)})
        .riga(QStringLiteral("Parentela"), {&TxtGradoPar(1), &CmbGradoPar(1), &txtDescGradoPar(1)})
        .riga(QString(), {fila(destra, {&Chc(2), txt.add(57, nascosta(destra))})})
        .riga(QStringLiteral("Data inizio collaborazione"), {data(7, destra)});
    auto* gd = new QGridLayout(d);
    gd->addWidget(sinistra, 0, 0);
    gd->addWidget(destra, 0, 1);
    gd->addWidget(fila(d, {pulsante(10, d, QStringLiteral("Ok")), pulsante(9, d, QStringLiteral("Annulla"))}), 1, 0, 1, 2);
    g->addWidget(d);
    v->addWidget(r, 1);
}

// ---- Tab 10: panel 21 (number 20), the professional qualifications --------------------

void frm_36_ModuloI1::schedaAbilitazioni() {
    QWidget* pagina = SSTab1->page(10);
    auto* v = new QVBoxLayout(pagina);
    auto* r = pannello(pagina, "Frame14", QStringLiteral("21 / ABILITAZIONI PROFESSIONALI"));
    auto* g = new QVBoxLayout(r);
    g->addWidget(lbl.add(104, new ui::Label(r, QStringLiteral("Descrizione delle abilitazioni"))));
    g->addWidget(testo(47, r, true), 1);
    // Clear number 20 is this panel, while pulsante(20) adds a collaborator on panel AC.
    g->addLayout(rigaComandi({collegamentoNote(1, r, &txt(47))}, {pulsanteSvuota(20, r)}));
    v->addWidget(r, 1);
}

// What the window looks like before the load: the hidden controls, and the
// disabled ones that the collaborator's detail and the states enable.
void frm_36_ModuloI1::statoIniziale() {
    // Hiding the detail uncovers the list in the same cell. The two declaration frames are hidden
    // as well, so panel AC starts with the declaration options and the list.
    for (ui::Frame* f : {&Fra(9), &Frm(0), &Frm(1)}) f->setVisible(false);
    for (int i : {0, 1}) {
        chkTipoSelezione(i).setVisible(false);
        ChkScrittureContab(i).setVisible(false);
    }
    // Label 0 is not hidden here: the personal data page shows it from the start.
    lblCondizione(1).setVisible(false);
    // These are the four Ok and Annulla pairs of the details: 0 and 1 for panel 16, 4 and 5 for
    // panel 20, 7 and 8 for panel 15, 9 and 10 for panel AA. The save and close buttons of panel
    // AC, 22 and 23, are disabled instead and sit in a frame that is already hidden.
    for (int i : {0, 1, 4, 5, 7, 8, 9, 10}) cmd(i).setVisible(false);
    for (int i : {0, 1, 2}) cmdNormalizza(i).setVisible(false);

    // The provinces of the address blocks follow their state (the register's
    // province and the collaborator's residence, always in Italy, are free).
    for (int i : {0, 1, 2, 3, 6}) {
        // Box and combo are disabled together, so that a province cannot be entered through one
        // while the other is closed.
        TxtPrv(i).setEnabled(false);
        CmbPrv(i).setEnabled(false);
    }
    for (ui::CommandButton* b : {&cmd(22), &cmd(23), cmdDettagli, &cmdCerca(0), &cmdCerca(2)}) b->setEnabled(false);
    // Written before collegaEventiI1 runs, so the handlers attached there do not see this as a
    // change. The field is hidden, so the user cannot replace the value by hand.
    TxtStato(9).setText(QStringLiteral("I"));
    // The two tabs "Annullato" hold nothing and cannot be opened.
    SSTab1->setTabVisible(5, false);
    // Hidden, not removed: the tabs keep their positions, so pages 6 to 10 of SSTab1 are still
    // reached by those numbers.
    SSTab3->setTabVisible(3, false);
}
