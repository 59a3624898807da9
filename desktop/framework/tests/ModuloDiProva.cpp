/*
 * Builds a four-tab form window in code and registers its controls in the tables that the
 * FormModulo skeleton works from. The constructor hands an identity record to the base class, lays
 * out a framed panel on each tab, and then fills infoControl, griglie, campiCodice and ancore with
 * pointers to those same controls, so a control has to exist before a table can name it. Panel
 * numbers 1 to 4 match the frame indexes and sit one above the tab indexes, which start at 0. The
 * save check counts its calls and answers from a flag that a test can set.
 */
#include "desktop/framework/tests/ModuloDiProva.h"

#include "core/common/commonControlloInput.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace prova {

// The sample window.

namespace {
// A free function fills the record because the base class needs it in the initializer list, before
// any member of the window exists. The form table and the key name given here return in the
// constructor, as the table of the bound fields and as the parent key of the grid's child rows.
FormModulo::Identita identitaProva(const QString& domandaChiusura, bool righeNellaTransazione) {
    FormModulo::Identita i;
    i.didascalia = QStringLiteral("(99) Modulo di prova");
    i.codiceModulo = QStringLiteral("9");
    i.tipoModulo = 0;
    i.tabella = QStringLiteral("MODULO_PROVA");
    i.campoChiave = QStringLiteral("IDMODULO_PROVA");
    i.paginaAiuto = QStringLiteral("MODULO-PROVA.htm");
    i.origineNote = QStringLiteral("PROVA");
    // An empty question leaves the field as Identita initialises it, so a window built without
    // arguments keeps that default.
    if (!domandaChiusura.isEmpty()) i.domandaChiusura = domandaChiusura;
    i.righeNellaTransazione = righeNellaTransazione;
    return i;
}
}  // namespace

FinestraProva::FinestraProva(const QString& domandaChiusura, bool righeNellaTransazione)
    : FormModulo(QStringLiteral("frm_99_ModuloProva"), identitaProva(domandaChiusura, righeNellaTransazione)) {
    auto* lay = new QVBoxLayout(body());
    SSTab1 = new ui::SSTab(body(), 4);
    SSTab1->setName(QStringLiteral("SSTab1"));
    schedePrincipali = SSTab1;
    const char* const didascalie[] = {"Dati (1)", "Sede (2)", "Atti (3)", "Altro (4)"};
    for (int t = 0; t < 4; ++t) SSTab1->setTabCaption(t, QString::fromUtf8(didascalie[t]));
    lay->addWidget(SSTab1, 1);
    lay->addWidget(barraComandi());

    // Panel 1 on tab 0: the company and a note.
    auto* p1 = fra.add(1, new ui::Frame(SSTab1->page(0), QStringLiteral("1 / DATI DELL'IMPRESA")));
    (new QVBoxLayout(SSTab1->page(0)))->addWidget(p1);
    auto* g1 = new QGridLayout(p1);
    g1->addWidget(lbl.add(0, new ui::Label(p1, QStringLiteral("Denominazione"))), 0, 0);
    g1->addWidget(txt.add(0, new ui::TextBox(p1)), 0, 1);
    g1->addWidget(lbl.add(1, new ui::Label(p1, QStringLiteral("Annotazioni"))), 1, 0);
    g1->addWidget(txt.add(1, new ui::TextBox(p1, true)), 1, 1);
    // This has to follow the line that adds txt(1), because it takes the address of that text box.
    g1->addWidget(collegamentoNote(0, p1, &txt(1)), 2, 1);
    g1->addWidget(pulsanteSvuota(1, p1), 3, 1, Qt::AlignRight);

    // Panel 2 on tab 1: the seat, with a code field for the province.
    auto* p2 = fra.add(2, new ui::Frame(SSTab1->page(1), QStringLiteral("2 / SEDE")));
    (new QVBoxLayout(SSTab1->page(1)))->addWidget(p2);
    auto* g2 = new QGridLayout(p2);
    g2->addWidget(lbl.add(2, new ui::Label(p2, QStringLiteral("Provincia"))), 0, 0);
    g2->addWidget(txtPrv.add(0, new ui::TextBox(p2)), 0, 1);
    // The list stands beside the text box txtPrv(0); the two are joined as one code field only
    // further down, through campiCodice.
    g2->addWidget(CmbPrv.add(0, new ui::ComboBox(p2, ui::vbComboDropDownList)), 0, 2);
    g2->addWidget(lbl.add(3, new ui::Label(p2, QStringLiteral("Comune"))), 1, 0);
    g2->addWidget(txt.add(2, new ui::TextBox(p2)), 1, 1, 1, 2);
    g2->addWidget(lbl.add(4, new ui::Label(p2, QStringLiteral("Data atto"))), 2, 0);
    g2->addWidget(Dtp.add(0, new ui::DTPicker(p2, true)), 2, 1);
    g2->addWidget(chk.add(0, new ui::CheckBox(p2, QStringLiteral("Attiva"))), 3, 1);
    g2->addWidget(pulsanteSvuota(2, p2), 4, 2, Qt::AlignRight);

    // Panel 3 on tab 2: the deeds, a grid with its detail.
    auto* p3 = fra.add(3, new ui::Frame(SSTab1->page(2), QStringLiteral("3 / ATTI")));
    (new QVBoxLayout(SSTab1->page(2)))->addWidget(p3);
    auto* g3 = new QGridLayout(p3);
    g3->addWidget(Grid.add(0, new ui::FlexGrid(p3, 2, 3)), 0, 0, 1, 4);
    // Frame 30 lies inside panel 3 and not on a tab page, and its index stays clear of the panel
    // numbers 1 to 4. Its two text boxes, txt(3) and txt(4), are registered in the grid's own list
    // and not in the window's infoControl.
    auto* dettaglio = fra.add(30, new ui::Frame(p3, QStringLiteral("Atto")));
    auto* gd = new QGridLayout(dettaglio);
    gd->addWidget(lbl.add(5, new ui::Label(dettaglio, QStringLiteral("Descrizione"))), 0, 0);
    gd->addWidget(txt.add(3, new ui::TextBox(dettaglio)), 0, 1);
    gd->addWidget(lbl.add(6, new ui::Label(dettaglio, QStringLiteral("Numero"))), 1, 0);
    gd->addWidget(txt.add(4, new ui::TextBox(dettaglio)), 1, 1);
    g3->addWidget(dettaglio, 1, 0, 1, 4);
    const char* const pulsanti[] = {"A&ggiungi", "Canc&ella", "&Ok", "A&nnulla"};
    // The order of the captions fixes the indexes of Cmd, from 0 for adding to 3 for cancelling
    // the edit. The grid panel receives the four buttons in this same order, so the two lists must
    // change together.
    for (int i = 0; i < 4; ++i) g3->addWidget(Cmd.add(i, new ui::CommandButton(p3, QString::fromUtf8(pulsanti[i]))), 2, i);

    // Panel 4 on tab 3: forbidden by the rules.
    auto* p4 = fra.add(4, new ui::Frame(SSTab1->page(3), QStringLiteral("4 / ALTRO")));
    (new QVBoxLayout(SSTab1->page(3)))->addWidget(p4);
    (new QVBoxLayout(p4))->addWidget(txt.add(5, new ui::TextBox(p4)));

    // The tables.
    const QString T = QStringLiteral("MODULO_PROVA");
    // The window's list is brought to one element before the six registrations below. The grid's
    // list, atti.infoControl, is filled without this step.
    infoControl.resize(1);
    // The number after the table name is the panel: 1 for the two fields on tab 0, 2 for the four
    // on tab 1. The text box of panel 4, txt(5), is bound to no column.
    funzioniGUI::AggiungiInfoControllo(infoControl, &txt(0), T, 1, QStringLiteral("Denominazione"), true, false, 0, false);
    funzioniGUI::AggiungiInfoControllo(infoControl, &txt(1), T, 1, QStringLiteral("Note"), true, false, -1, false);
    funzioniGUI::AggiungiInfoControllo(infoControl, &txtPrv(0), T, 2, QStringLiteral("codiceProvincia"), true, false, -1, false);
    funzioniGUI::AggiungiInfoControllo(infoControl, &txt(2), T, 2, QStringLiteral("Comune"), true, false, -1, false);
    funzioniGUI::AggiungiInfoControllo(infoControl, &Dtp(0), T, 2, QStringLiteral("DataAtto"), true, false, -1, false);
    funzioniGUI::AggiungiInfoControllo(infoControl, &chk(0), T, 2, QStringLiteral("Attivo"), true, false, -1, false);

    PannelloGriglia atti;
    atti.riquadro = 3;
    atti.griglia = &Grid(0);
    atti.pulsanti = {&Cmd(0), &Cmd(1), &Cmd(2), &Cmd(3)};
    atti.dettaglio = dettaglio;
    atti.tabella = QStringLiteral("FIGLIO_PROVA");
    atti.campoPadre = QStringLiteral("IDMODULO_PROVA");
    atti.campoChiave = QStringLiteral("IDFiglio");
    atti.colonne = QStringLiteral("Descrizione, Numero");
    // There are three headings but two names in colonne, because the row key comes first: column 0
    // is the ID, hidden by colonneNascoste, column 1 Descrizione and column 2 Numero. The pairs in
    // colonneDettaglio count in the same way, so column 1 goes with txt(3) and column 2 with
    // txt(4).
    atti.intestazioni = {QStringLiteral("ID"), QStringLiteral("Descrizione"), QStringLiteral("Numero")};
    atti.colonneNascoste = {0};
    funzioniGUI::AggiungiInfoControllo(atti.infoControl, &txt(3), atti.tabella, 3, QStringLiteral("Descrizione"), false,
                                       false, -1, false);
    funzioniGUI::AggiungiInfoControllo(atti.infoControl, &txt(4), atti.tabella, 3, QStringLiteral("Numero"), false,
                                       false, -1, false);
    atti.colonneDettaglio = {{1, &txt(3)}, {2, &txt(4)}};
    atti.massimoRighe = 3;
    // The list takes a copy, so atti must be complete by now; a later change to the local variable
    // would not reach the window.
    griglie.push_back(atti);

    CampoCodice provincia;
    provincia.codice = &txtPrv(0);
    provincia.combo = &CmbPrv(0);
    provincia.tabella = QStringLiteral("TABELLA_PRV");
    provincia.strettoDa = 2;
    provincia.filtro = commonControlloInput::FiltroPassaLettere;
    provincia.messaggio = QStringLiteral("Codice Provincia inserito non Corretto!");
    provincia.titolo = QStringLiteral("Riq. 2 / SEDE");
    provincia.segnalaVuotoScelto = true;
    campiCodice.push_back(provincia);

    // Each entry joins a tab control, a tab index and an anchor. Tab 3, which carries the
    // forbidden panel, has no entry.
    ancore = {{SSTab1, 0, QStringLiteral("#Dati")}, {SSTab1, 1, QStringLiteral("#Sede")}, {SSTab1, 2, QStringLiteral("#Atti")}};

    // A handler of the window's own.
    txt(0).onLostFocus = [this] { txt(0).setText(txt(0).text().toUpper()); };
}

// The call is counted before the answer is given, so a refused save counts too. Since
// rifiutaSalvataggio starts false, saves pass unless a test sets it.
bool FinestraProva::ControlliSalvataggio() {
    ++controlliEseguiti;
    return !rifiutaSalvataggio;
}

}  // namespace prova
