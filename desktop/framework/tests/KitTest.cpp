// The form kit driven through a small window declared as tables only: the
// behaviours of its boxes, a hidden value box behind an option pair, Delete
// clearing, an address block, the INPS-office rule, the grid panel's
// callbacks and variants, and the skeleton's hooks.

#include "core/common/commonCombo.h"
#include "desktop/framework/ComportamentiControlli.h"
#include "desktop/framework/MessaggiTrattenuti.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "desktop/framework/tests/ModuloDiProva.h"
#include "platform/vb/Errore.h"

#include <QApplication>
#include <QGridLayout>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Names the table and key field the window is bound to, the same MODULO_PROVA the tests read back
// with SQL. The flag becomes senzaStatiRiquadri: with it the window hides the validation box, the
// note link and the button that clears a panel, and a grid row is deleted at once instead of
// waiting for the save.
FormModulo::Identita identitaKit(bool variantePrecedente) {
    FormModulo::Identita i;
    i.didascalia = QStringLiteral("(99) Modulo di prova");
    i.codiceModulo = QStringLiteral("9");
    i.tabella = QStringLiteral("MODULO_PROVA");
    i.campoChiave = QStringLiteral("IDMODULO_PROVA");
    i.paginaAiuto = QStringLiteral("MODULO-PROVA.htm");
    i.origineNote = QStringLiteral("PROVA");
    i.senzaStatiRiquadri = variantePrecedente;
    return i;
}

// A window that is nothing but tables, with switches for the hooks.
class FinestraKit : public FormModulo {
public:
    // statoProprio: the window gives the address an empty state "I" by
    // itself when it reads the row, and says so (valoreProprio).
    explicit FinestraKit(bool variantePrecedente = false, bool statoProprio = false)
        : FormModulo(QStringLiteral("frm_99_ModuloProva"), identitaKit(variantePrecedente)), statoProprio_(statoProprio) {
        // The controls are built first and the tables after them, because the bindings, behaviours
        // and blocks hold the controls' addresses. Nothing is loaded here: OpenForm() does that,
        // so a test can still change the tables between the two calls.
        auto* lay = new QVBoxLayout(body());
        SSTab1 = new ui::SSTab(body(), 4);
        SSTab1->setName(QStringLiteral("SSTab1"));
        schedePrincipali = SSTab1;
        lay->addWidget(SSTab1, 1);
        lay->addWidget(barraComandi());

        auto griglia = [](QWidget* pagina) {
            auto* g = new QGridLayout(pagina);
            return g;
        };
        QWidget* p0 = SSTab1->page(0);
        auto* g0 = griglia(p0);
        g0->addWidget(lbl.add(0, new ui::Label(p0, QStringLiteral("Denominazione"))), 0, 1);
        // A control is known to the tests by its index, not by its place on the page: txt(0) is
        // the name, txt(1) an amount, txt(2) its decimals, and on later pages txt(3) the
        // municipality, txt(5) the INPS office, txt(7) and txt(4) the grid's detail.
        g0->addWidget(txt.add(0, new ui::TextBox(p0)), 0, 0);
        g0->addWidget(txt.add(1, new ui::TextBox(p0)), 1, 0);
        g0->addWidget(txt.add(2, new ui::TextBox(p0)), 1, 1);
        g0->addWidget(Dtp.add(0, new ui::TextBox(p0)), 2, 0);
        g0->addWidget(Dtp.add(1, new ui::TextBox(p0)), 2, 1);
        g0->addWidget(Opt.add(0, new ui::OptionButton(p0, QStringLiteral("Sì"))), 3, 0);
        g0->addWidget(Opt.add(1, new ui::OptionButton(p0, QStringLiteral("No"))), 3, 1);
        // Kept out of the layout and out of sight: it holds the value of the two options and is
        // what the Note column is bound to.
        txt.add(6, new ui::TextBox(p0))->setVisible(false);
        g0->addWidget(chk.add(0, new ui::CheckBox(p0, QStringLiteral("Spunta"))), 4, 0);
        g0->addWidget(collegamentoNote(0, p0, &txt(0)), 5, 0);

        QWidget* p1 = SSTab1->page(1);
        auto* g1 = griglia(p1);
        g1->addWidget(txtStato.add(0, new ui::TextBox(p1)), 0, 0);
        g1->addWidget(cmbStato.add(0, new ui::ComboBox(p1, ui::vbComboDropDownList)), 0, 1);
        g1->addWidget(txtPrv.add(0, new ui::TextBox(p1)), 1, 0);
        g1->addWidget(CmbPrv.add(0, new ui::ComboBox(p1, ui::vbComboDropDownList)), 1, 1);
        g1->addWidget(txt.add(3, new ui::TextBox(p1)), 2, 0);
        g1->addWidget(cerca = new ui::CommandButton(p1, QStringLiteral("Ce&rca")), 2, 1);
        g1->addWidget(txt.add(5, new ui::TextBox(p1)), 3, 0);
        g1->addWidget(normalizza = new ui::CommandButton(p1, QStringLiteral("&Normalizza")), 3, 1);
        normalizza->setEnabled(false);
        g1->addWidget(pulsanteSvuota(2, p1), 4, 0);

        QWidget* p2 = SSTab1->page(2);
        auto* g2 = griglia(p2);
        g2->addWidget(Grid.add(0, new ui::FlexGrid(p2, 2, 3)), 0, 0, 1, 5);
        // The detail's boxes are children of this frame, so showing or hiding the frame does the
        // same to them.
        dettaglio = new ui::Frame(p2, QStringLiteral("Atto"));
        auto* gd = new QGridLayout(dettaglio);
        gd->addWidget(txt.add(7, new ui::TextBox(dettaglio)), 0, 0);
        gd->addWidget(txt.add(4, new ui::TextBox(dettaglio)), 1, 0);
        g2->addWidget(dettaglio, 1, 0, 1, 5);
        // The order is the index the panel and the tests use: 0 adds, 1 deletes, 2 confirms, 3
        // cancels and 4 opens the detail.
        const char* const pulsanti[] = {"A&ggiungi", "Canc&ella", "&Ok", "A&nnulla", "Apri dettaglio"};
        for (int i = 0; i < 5; ++i) g2->addWidget(Cmd.add(i, new ui::CommandButton(p2, QString::fromUtf8(pulsanti[i]))), 2, i);

        // The tables.
        const QString T = QStringLiteral("MODULO_PROVA");
        // One empty record is made for the call with position 0 and the others append with -1.
        // Tests rely on infoControl[0] being txt(0). The number after the table is the panel a
        // field belongs to, 1 for the name and notes, 2 for the address.
        infoControl.resize(1);
        funzioniGUI::AggiungiInfoControllo(infoControl, &txt(0), T, 1, QStringLiteral("Denominazione"), true, false, 0, false);
        funzioniGUI::AggiungiInfoControllo(infoControl, &txt(6), T, 1, QStringLiteral("Note"), true, false, -1, false);
        funzioniGUI::AggiungiInfoControllo(infoControl, &txtPrv(0), T, 2, QStringLiteral("codiceProvincia"), true, false, -1, false);
        funzioniGUI::AggiungiInfoControllo(infoControl, &txt(3), T, 2, QStringLiteral("Comune"), true, false, -1, false);
        funzioniGUI::AggiungiInfoControllo(infoControl, &txtStato(0), T, 2, QStringLiteral("codiceStato"), true, false, -1,
                                           false);

        // The mark makes the save clean this box too, for a text put in without the box ever
        // losing the focus.
        comportamento(&txt(0), FiltroTasti::caratteri, PuliziaUscita::testo).alSalvataggio = true;
        comportamento(&txt(1), FiltroTasti::numeri, PuliziaUscita::numerico, true);
        // The decimals depend on the amount in txt(1): with no amount, or with decimaliAmmessi
        // false, what is typed is emptied on leaving. The function reads the flag when it is
        // called, so a test can change it with the window open.
        ComportamentoTesto& decimali = comportamento(&txt(2), FiltroTasti::cifre, PuliziaUscita::decimali);
        decimali.importo = &txt(1);
        decimali.decimaliAmmessi = [this] { return decimaliAmmessi; };
        comportamento(&Dtp(0), FiltroTasti::data, PuliziaUscita::data);
        // As a birth date it refuses a future year, which Dtp(0) accepts.
        comportamento(&Dtp(1), FiltroTasti::data, PuliziaUscita::data).dataNascita = true;
        // Works both ways: a stored N chooses Opt(1), choosing Opt(0) writes S, and no choice
        // leaves the box empty. chk(0) is listed without a value, to take the box's colour and
        // tooltip.
        valoriNascosti.push_back({&txt(6), {{&Opt(0), QStringLiteral("S")}, {&Opt(1), QStringLiteral("N")}}, {&chk(0)}});
        cancellabili(Opt);
        cancellabili(chk);

        // The panel number is 2 but the tab index is 1, since tabs count from 0. When the place
        // check fails, the save brings that tab to the front. An empty titoloComune drops the
        // block's own warning and leaves the check's message.
        BloccoIndirizzo sede;
        sede.riquadro = 2;
        sede.titoloCodici = QStringLiteral("Riq. 2 / SEDE");
        sede.titoloComune = QStringLiteral("Riq. 2 / SEDE");
        sede.schede = SSTab1;
        sede.scheda = 1;
        sede.stato = &txtStato(0);
        sede.comboStato = &cmbStato(0);
        sede.provincia = &txtPrv(0);
        sede.comboProvincia = &CmbPrv(0);
        sede.comune = &txt(3);
        sede.cerca = cerca;
        sede.normalizza = normalizza;
        indirizzi.push_back(sede);
        sedeINPS = {&txt(5), nullptr, T, QStringLiteral("codiceProvincia")};
        // Declared before the window opens, so that the state DopoLettura() writes does not count
        // as the user's data when the panel is saved.
        if (statoProprio) valoreProprio(&txtStato(0), QStringLiteral("I"));

        PannelloGriglia atti;
        atti.riquadro = 3;
        atti.griglia = &Grid(0);
        atti.pulsanti = {&Cmd(0), &Cmd(1), &Cmd(2), &Cmd(3)};
        atti.dettaglio = dettaglio;
        atti.tabella = QStringLiteral("FIGLIO_PROVA");
        atti.campoPadre = QStringLiteral("IDMODULO_PROVA");
        atti.campoChiave = QStringLiteral("IDFiglio");
        atti.colonne = QStringLiteral("Descrizione, Numero");
        // One heading more than colonne lists, for the key that comes first and is hidden by
        // colonneNascoste.
        atti.intestazioni = {QStringLiteral("ID"), QStringLiteral("Descrizione"), QStringLiteral("Numero")};
        atti.colonneNascoste = {0};
        funzioniGUI::AggiungiInfoControllo(atti.infoControl, &txt(7), atti.tabella, 3, QStringLiteral("Descrizione"),
                                           false, false, -1, false);
        funzioniGUI::AggiungiInfoControllo(atti.infoControl, &txt(4), atti.tabella, 3, QStringLiteral("Numero"), false,
                                           false, -1, false);
        // Counted along the headings from 0, so 1 is Descrizione and 2 is Numero. A column added
        // to the panel needs its entry in colonne, intestazioni and here, as the test with an
        // address in the detail does.
        atti.colonneDettaglio = {{1, &txt(7)}, {2, &txt(4)}};
        // False refuses the row and keeps it open, with the message raised here. The counter lets
        // a test tell a row that was accepted from one that was never checked.
        atti.controlloRiga = [this] {
            ++controlliRiga;
            if (txt(7).text() != QLatin1String("VIETATA")) return true;
            ui::msgBox(QStringLiteral("Descrizione non ammessa"), ui::vbExclamation);
            return false;
        };
        atti.dopoOk = [this] { ++righeConfermate; };
        // The preset opens the new row and is stored with it, but a row holding nothing else is
        // skipped by the save.
        atti.presetAggiungi = [this] { txt(4).setText(QStringLiteral("9")); };
        atti.dettaglioSovrapposto = true;
        atti.apriDettaglio = &Cmd(4);
        // The list takes a copy, so later changes go through griglie[0]. The functions inside
        // capture the window itself, which must outlive them, as it does by owning the list.
        griglie.push_back(atti);
    }

    ui::SSTab* SSTab1;
    ui::Frame* dettaglio;
    ui::CommandButton* cerca;
    ui::CommandButton* normalizza;
    ui::ControlArray<ui::Label> lbl{QStringLiteral("lbl")};
    ui::ControlArray<ui::TextBox> txt{QStringLiteral("txt")};
    ui::ControlArray<ui::TextBox> Dtp{QStringLiteral("Dtp")};
    ui::ControlArray<ui::TextBox> txtStato{QStringLiteral("txtStato")};
    ui::ControlArray<ui::ComboBox> cmbStato{QStringLiteral("cmbStato")};
    ui::ControlArray<ui::TextBox> txtPrv{QStringLiteral("txtPrv")};
    ui::ControlArray<ui::ComboBox> CmbPrv{QStringLiteral("CmbPrv")};
    ui::ControlArray<ui::OptionButton> Opt{QStringLiteral("Opt")};
    ui::ControlArray<ui::CheckBox> chk{QStringLiteral("chk")};
    ui::ControlArray<ui::FlexGrid> Grid{QStringLiteral("Grid")};
    ui::ControlArray<ui::CommandButton> Cmd{QStringLiteral("Cmd")};

    using FormModulo::CopiaSegni;
    using FormModulo::griglie;
    using FormModulo::infoControl;
    using FormModulo::indirizzi;
    using FormModulo::OpenForm;

    bool decimaliAmmessi = true;
    // Counted up by the panel's callbacks and not set back, so a later save is judged by comparing
    // with an earlier count.
    int controlliRiga = 0;
    int righeConfermate = 0;
    // The hooks' answers.
    std::function<bool()> salvaPerChiusura;
    // Answers the check made when Chiudi is pressed, before anything is written; confermata
    // answers the question asked when the window closes with nothing to save.
    bool chiusuraAmmessa = true;
    bool confermata = true;
    bool sempreModificato = false;
    std::function<void()> scrittureCollegate;
    // The window opens on its first tab, as some windows do.
    bool primaScheda = false;

protected:
    // Runs before the panel chosen in riquadroDaAprire is brought to the front, so the choice wins
    // over this first tab.
    void DopoCaricamento() override {
        if (primaScheda) SSTab1->setTab(0);
    }
    void DopoLettura() override {
        if (statoProprio_ && txtStato(0).text().isEmpty()) txtStato(0).setText(QStringLiteral("I"));
    }
    // With no function set the base class saves as usual, so a test that sets one replaces the
    // save that answering Yes starts.
    bool SalvaPerChiusura() override { return salvaPerChiusura ? salvaPerChiusura() : FormModulo::SalvaPerChiusura(); }
    // The switch can add a reason to save but never hides real changes, as the base class is still
    // asked.
    bool ModificheDaSalvare() const override { return sempreModificato || FormModulo::ModificheDaSalvare(); }
    bool ControlloChiusura() override { return chiusuraAmmessa; }
    bool ConfermaChiusura() override { return confermata; }
    // Runs inside the save: an error thrown from here rolls back the form row as well as whatever
    // the function wrote.
    void ScrittureCollegate() override {
        if (scrittureCollegate) scrittureCollegate();
    }

private:
    bool statoProprio_ = false;
};

// The window is held in w and destroyed in TearDown() before the base class takes away what it was
// using. creaStati() comes after the base SetUp and before any window opens.
class Kit : public prova::BaseModulo {
protected:
    void SetUp() override {
        BaseModulo::SetUp();
        creaStati();
    }
    void TearDown() override {
        w.reset();
        BaseModulo::TearDown();
    }
    // Opens and shows a window in the usual way; a test that has to change the tables first builds
    // w itself. The reference lasts until w is replaced, and since the new window is built before
    // the old one is destroyed, a test that opens a second one unloads the first beforehand.
    FinestraKit& apri(bool variantePrecedente = false, bool statoProprio = false) {
        w = std::make_unique<FinestraKit>(variantePrecedente, statoProprio);
        w->OpenForm();
        uitest::showActive(w.get());
        return *w;
    }
    void tasto(ui::Control& c, Qt::Key k) {
        uitest::focus(c.widget());
        QTest::keyClick(c.widget(), k);
    }
    std::unique_ptr<FinestraKit> w;
};

// ---- Text boxes ------------------------------------------------------------------

struct CasoTesto {
    const char* nome;
    int casella;  // txt index; -1 the date box Dtp(0), -2 the birth date Dtp(1)
    const char* digitato;
    const char* atteso;
    const char* messaggio;  // a box expected on leaving
};

// Without this googletest prints the case as raw bytes when it fails.
void PrintTo(const CasoTesto& c, std::ostream* os) { *os << c.nome; }

class TestiKit : public Kit, public ::testing::WithParamInterface<CasoTesto> {};

TEST_P(TestiKit, TheBoxFiltersCleansAndFormatsAsDeclared) {
    const CasoTesto& c = GetParam();
    FinestraKit& f = apri();
    // Decimals are emptied when their amount is, so an amount is typed first.
    if (c.casella == 2) {
        f.SSTab1->setTab(0);
        digita(f.txt(1), QStringLiteral("12"));
    }
    // Queued before the typing, because leaving the box raises the message within digita().
    if (c.messaggio) boxes->answer(ui::vbOK, QString::fromUtf8(c.messaggio));
    ui::TextBox& casella = c.casella == -2 ? f.Dtp(1) : c.casella < 0 ? f.Dtp(0) : f.txt(c.casella);
    digita(casella, QString::fromUtf8(c.digitato));
    EXPECT_EQ(casella.text().toStdString(), c.atteso);
}

// In the decimals box 5 stands for five tenths, so with the amount 12 it becomes 50. 31/02/2024 is
// not in the calendar and is emptied with a message, while 01/01/2999 is a real date that is
// refused as a birth date and kept otherwise.
const CasoTesto kCasiTesto[] = {
    {"TextInCapitalsWithAccentsWritten", 0, "citta nuova", "CITTA NUOVA", nullptr},
    {"NumbersDropLetters", 1, "12ab3", "123", nullptr},
    {"ThousandsWhileTyping", 1, "1234567", "1.234.567", nullptr},
    {"DecimalsCompletedForAnAmount", 2, "5", "50", nullptr},
    {"DateCompleted", -1, "1/2/2024", "01/02/2024", nullptr},
    {"WrongDateEmptied", -1, "31/02/2024", "", "Valore data errato!"},
    {"FutureDateKept", -1, "01/01/2999", "01/01/2999", nullptr},
    {"FutureBirthDateEmptied", -2, "01/01/2999", "", "L'anno di nascita è superiore all'anno corrente!"},
};

// The case's name becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kit, TestiKit, ::testing::ValuesIn(kCasiTesto),
                         [](const ::testing::TestParamInfo<CasoTesto>& i) { return std::string(i.param.nome); });

// A panel that shows part of its table's rows: the others stay out of the grid.
TEST_F(Kit, AGridShowsOnlyTheRowsOfItsCondition) {
    // Built by hand because the condition has to be in place before OpenForm() loads the grid.
    w = std::make_unique<FinestraKit>();
    w->griglie[0].condizione = QStringLiteral("Numero = 2");
    w->OpenForm();
    // One heading row and the one row with Numero 2. The description is read in grid column 2,
    // although its number in colonneDettaglio is 1.
    ASSERT_EQ(w->Grid(0).rows(), 2);
    EXPECT_EQ(w->Grid(0).textMatrix(1, 2).toStdString(), "SECONDA");
}

// A length the window gives its binding beats its column's size (the INPS
// company code keeps 8 characters in a column of 10).
TEST_F(Kit, ALengthTheBindingGivesBeatsTheColumns) {
    w = std::make_unique<FinestraKit>();
    w->infoControl[0].maxlenght = 8;
    w->OpenForm();
    EXPECT_EQ(w->txt(0).maxLength(), 8);
    EXPECT_EQ(w->txt(3).maxLength(), 40) << "the others from their columns";
}

// A key that no longer fits a box is refused with a box, once for the keys
// typed on; what is selected is replaced without a word.
TEST_F(Kit, AKeyThatNoLongerFitsIsRefusedWithABox) {
    w = std::make_unique<FinestraKit>();
    w->infoControl[0].maxlenght = 4;
    w->OpenForm();
    uitest::showActive(w.get());
    ui::TextBox& t = w->txt(0);
    // The stored name is cleared so that the count starts from nothing: 0, 5, 5 and 1 fill the
    // four places and the last 2 is refused.
    t.setText(QString());
    boxes->answer(ui::vbOK, QStringLiteral("Il campo accetta al massimo 4 caratteri."));
    uitest::focus(t.editor());
    for (QChar c : QStringLiteral("05512")) uitest::type(t.editor(), QString(c));
    EXPECT_EQ(t.text().toStdString(), "0551");
    // With all four characters selected, typing 06 leaves two, so the limit is not reached and no
    // second answer is queued.
    t.setSelStart(0);
    t.setSelLength(4);
    uitest::type(t.editor(), QStringLiteral("06"));
    EXPECT_EQ(t.text().toStdString(), "06") << "a selection is typed over";
}

TEST_F(Kit, ABoxMarkedSoIsCleanedWhenTheSaveStartsWithoutBeingLeft) {
    FinestraKit& f = apri();
    // setText() does not give or take the focus, so the cleaning on leaving never runs and the
    // save has to do it: the spaces go, the letters become capitals and é becomes E'.
    f.txt(0).setText(QStringLiteral("  perché nuova  "));
    f.cmd_Salva->setValue(true);
    EXPECT_EQ(f.txt(0).text().toStdString(), "PERCHE' NUOVA");
    EXPECT_EQ(testo(QStringLiteral("SELECT Denominazione FROM MODULO_PROVA")).toStdString(), "PERCHE' NUOVA");
}

TEST_F(Kit, DecimalsWithoutTheirAmountOrRefusedAreEmptied) {
    FinestraKit& f = apri();
    digita(f.txt(2), QStringLiteral("5"));
    EXPECT_EQ(f.txt(2).text().toStdString(), "") << "no amount";
    digita(f.txt(1), QStringLiteral("7"));
    f.decimaliAmmessi = false;
    digita(f.txt(2), QStringLiteral("5"));
    EXPECT_EQ(f.txt(2).text().toStdString(), "");
}

// "10000,50" typed key by key into an amount: the comma takes the typing on
// into the decimals box, where the decimals land.
TEST_F(Kit, ACommaInTheAmountGoesOnToItsDecimals) {
    FinestraKit& f = apri();
    uitest::focus(f.txt(1).editor());
    // The focus is asked for again at each key, as the comma moves it: 10000 stays in txt(1) and
    // the last two digits reach txt(2).
    for (QChar ch : QStringLiteral("10000,50")) uitest::type(QApplication::focusWidget(), QString(ch));
    EXPECT_EQ(f.txt(1).text().toStdString(), "10.000");
    EXPECT_EQ(QApplication::focusWidget(), f.txt(2).editor());
    EXPECT_EQ(f.txt(2).text().toStdString(), "50");
}

TEST_F(Kit, ThousandsGroupingLeavesOtherTextAlone) {
    using ComportamentiControlli::raggruppaMigliaia;
    EXPECT_EQ(raggruppaMigliaia(QStringLiteral("1.234")).toStdString(), "1.234");
    // Leading zeros go before the points are put in: 0012345 is read as 12345 and shown as 12.345.
    // A text with a comma is not a plain whole number and comes back unchanged, as does an empty
    // one.
    EXPECT_EQ(raggruppaMigliaia(QStringLiteral("0012345")).toStdString(), "12.345");
    EXPECT_EQ(raggruppaMigliaia(QStringLiteral("12,5")).toStdString(), "12,5");
    EXPECT_EQ(raggruppaMigliaia(QString()).toStdString(), "");
}

// ---- Hidden value boxes and Delete ------------------------------------------------

TEST_F(Kit, AnOptionPairKeepsItsHiddenBoxInStepBothWays) {
    // Written before the window opens, so the option is chosen by the loading, which must not
    // count as a change.
    esegui(QStringLiteral("UPDATE MODULO_PROVA SET Note = 'N'"));
    FinestraKit& f = apri();
    EXPECT_TRUE(f.Opt(1).value()) << "the stored value chooses its option";
    EXPECT_FALSE(f.datiModificati);
    uitest::clickBox(f.Opt(0).widget());
    EXPECT_EQ(f.txt(6).text().toStdString(), "S");
    EXPECT_FALSE(f.Opt(1).value());
    EXPECT_TRUE(f.datiModificati);
    f.cmd_Salva_Click();
    EXPECT_EQ(testo(QStringLiteral("SELECT Note FROM MODULO_PROVA")).toStdString(), "S");

    // The save has cleared datiModificati, so the flag checked after the key comes from Delete.
    tasto(f.Opt(0), Qt::Key_Delete);
    EXPECT_FALSE(f.Opt(0).value());
    EXPECT_EQ(f.txt(6).text().toStdString(), "") << "no option chosen: the box is empty";
    EXPECT_TRUE(f.datiModificati);
    f.chk(0).setValue(ui::vbChecked);
    tasto(f.chk(0), Qt::Key_Delete);
    EXPECT_EQ(f.chk(0).value(), ui::vbUnchecked);
}

// Delete on an option nobody chose or a box nobody ticked takes nothing away:
// the window stays unmodified, "&Applica" off.
TEST_F(Kit, DeleteOnAnUnchosenOptionOrAnUntickedBoxMarksNothing) {
    FinestraKit& f = apri();
    ASSERT_FALSE(f.Opt(0).value() || f.Opt(1).value());
    ASSERT_EQ(f.chk(0).value(), ui::vbUnchecked);
    ASSERT_FALSE(f.datiModificati);
    tasto(f.Opt(1), Qt::Key_Delete);
    tasto(f.chk(0), Qt::Key_Delete);
    EXPECT_FALSE(f.datiModificati);
    EXPECT_FALSE(f.cmd_Salva->enabled()) << "\"&Applica\"";
    EXPECT_TRUE(f.txt(6).text().isEmpty());

    // The tick is saved first so that the window is unmodified again and the change seen next
    // belongs to Delete.
    uitest::clickBox(f.chk(0).widget());
    f.cmd_Salva_Click();
    ASSERT_FALSE(f.datiModificati);
    tasto(f.chk(0), Qt::Key_Delete);
    EXPECT_EQ(f.chk(0).value(), ui::vbUnchecked);
    EXPECT_TRUE(f.datiModificati) << "the tick taken away";
}

TEST_F(Kit, TheHiddenBoxsMarksGoOntoTheControlsThatShowIt) {
    FinestraKit& f = apri();
    f.txt(6).setBackColor(ui::vbYellow);
    f.txt(6).setToolTipText(QStringLiteral("Dato obbligatorio"));
    f.CopiaSegni();
    for (ui::Control* c : {static_cast<ui::Control*>(&f.Opt(0)), static_cast<ui::Control*>(&f.Opt(1)),
                           static_cast<ui::Control*>(&f.chk(0))}) {
        EXPECT_EQ(c->backColor(), ui::vbYellow);
        EXPECT_EQ(c->toolTipText().toStdString(), "Dato obbligatorio");
    }
    // Going back to the normal window colour means no mark. An option then takes the button
    // colour, its own when unmarked, and not the text box's background.
    f.txt(6).setBackColor(ui::vbWindowBackground);
    f.CopiaSegni();
    EXPECT_EQ(f.Opt(0).backColor(), ui::vbButtonFace) << "unmarked";
    EXPECT_EQ(f.Opt(0).toolTipText().toStdString(), "");
}

// A box or list that shows a hidden box's value keeps its own colour when
// the hidden box has no mark: editable, it does not look disabled.
TEST_F(Kit, AnUnmarkedHiddenBoxLeavesTheEditableControlsThatShowItInTheirColour) {
    FinestraKit& f = apri();
    // Called directly, so that a text box and a list can stand beside an option: the unmarked
    // colour depends on the kind of control that receives it and, for a text box, on whether it is
    // enabled.
    ComportamentiControlli::copiaSegni(f.txt(6), {&f.txt(2), &f.CmbPrv(0), &f.Opt(0)});
    EXPECT_EQ(f.txt(2).backColor(), ui::vbWindowBackground);
    EXPECT_EQ(f.CmbPrv(0).backColor(), ui::vbWindowBackground);
    EXPECT_EQ(f.Opt(0).backColor(), ui::vbButtonFace);
    f.txt(2).setEnabled(false);
    ComportamentiControlli::copiaSegni(f.txt(6), {&f.txt(2)});
    EXPECT_EQ(f.txt(2).backColor(), ui::vbButtonFace) << "a disabled box";
    f.txt(6).setBackColor(ui::vbYellow);
    ComportamentiControlli::copiaSegni(f.txt(6), {&f.txt(2)});
    EXPECT_EQ(f.txt(2).backColor(), ui::vbYellow) << "a mark is copied as it is";
}

// ---- Address block and INPS office -----------------------------------------------

TEST_F(Kit, TheAddressBlockFollowsItsCountryAndRefusesAMunicipalityOfAnotherProvince) {
    esegui(QStringLiteral("UPDATE MODULO_PROVA SET codiceStato = NULL"));
    FinestraKit& f = apri();
    EXPECT_EQ(f.cmbStato(0).list(0).toStdString().substr(0, 6), "ITALIA") << "Italy first";
    f.txtStato(0).setText(QStringLiteral("I"));
    f.txtPrv(0).setText(QStringLiteral("RM"));
    EXPECT_TRUE(f.txtPrv(0).enabled());
    EXPECT_EQ(f.txtPrv(0).text().toStdString(), "RM");

    f.txt(3).setText(QStringLiteral("MILANO"));
    // Another tab is put in front so that the one found after the refusal must have been chosen by
    // the save.
    f.SSTab1->setTab(0);
    // Two boxes come in this order, first the check's own and then the warning the block adds
    // because titoloComune is filled.
    boxes->answer(ui::vbOK, QStringLiteral("non risulta essere provincia"));
    boxes->answer(ui::vbOK, QStringLiteral("Il Comune digitato non corrisponde alla Provincia selezionata!"));
    f.cmd_Salva_Click();
    EXPECT_EQ(testo(QStringLiteral("SELECT Comune FROM MODULO_PROVA")).toStdString(), "ROMA") << "nothing written";
    EXPECT_EQ(f.SSTab1->tab(), 1) << "the block's tab in front";
    EXPECT_TRUE(f.datiModificati);

    // Abroad the province is emptied and closed and the municipality is no longer checked against
    // it, so the same MILANO that was refused is now written.
    f.txtStato(0).setText(QStringLiteral("F"));
    EXPECT_EQ(f.txtPrv(0).text().toStdString(), "") << "a province only in Italy";
    EXPECT_FALSE(f.txtPrv(0).enabled());
    EXPECT_FALSE(f.cerca->enabled());
    f.cmd_Salva_Click();
    EXPECT_EQ(testo(QStringLiteral("SELECT Comune FROM MODULO_PROVA")).toStdString(), "MILANO");
}

// The municipality box shows the widest of the longest names whole, however
// narrow its row would make it.
TEST_F(Kit, TheMunicipalityBoxShowsTheLongestNameWhole) {
    FinestraKit& f = apri();
    const QFontMetrics metrica(f.txt(3).editor()->font());
    int larghezza = 0;
    QString nome;
    // Every municipality, measured.
    auto rs = globali().dbZelvo->openRecordset(QStringLiteral("SELECT DESCRIZIONE FROM TABELLA_COM"), dao::dbOpenSnapshot);
    for (; !rs->eof(); rs->moveNext()) {
        const QString n = rs->value(QStringLiteral("DESCRIZIONE")).toText();
        if (metrica.horizontalAdvance(n) > larghezza) {
            larghezza = metrica.horizontalAdvance(n);
            nome = n;
        }
    }
    f.SSTab1->setTab(1);
    // Narrows the window to 300 pixels at 15 twips each, so the box has to hold its width against
    // the layout.
    f.moveTwips(0, 0, 300 * 15, f.heightTwips());
    QCoreApplication::processEvents();
    auto* editor = qobject_cast<QLineEdit*>(f.txt(3).editor());
    ASSERT_NE(editor, nullptr);
    const QMargins margini = editor->textMargins();
    // The room for text is the inner width without both text margins and 4 pixels more: an inner
    // width of 200 with no margins counts as 196.
    const int spazio = editor->contentsRect().width() - margini.left() - margini.right() - 4;
    EXPECT_GE(spazio, larghezza) << nome.toStdString();
}

// A stored empty state, which the box already shows and so never changes,
// counts as not Italy when the window opens: no province, no search.
TEST_F(Kit, AStoredEmptyStateClosesTheProvinceAtLoad) {
    // The province is stored although the state is not. Loading empties the box on screen without
    // marking the window as modified, so the save button stays off.
    esegui(QStringLiteral("UPDATE MODULO_PROVA SET codiceStato = NULL, codiceProvincia = 'RM'"));
    FinestraKit& f = apri();
    EXPECT_EQ(f.txtStato(0).text().toStdString(), "");
    EXPECT_EQ(f.txtPrv(0).text().toStdString(), "") << "a province only in Italy";
    EXPECT_FALSE(f.txtPrv(0).enabled());
    EXPECT_FALSE(f.CmbPrv(0).enabled());
    EXPECT_FALSE(f.cerca->enabled());
    EXPECT_FALSE(f.cmd_Salva->enabled()) << "the window opens unchanged";
    f.txtStato(0).setText(QStringLiteral("I"));
    EXPECT_TRUE(f.txtPrv(0).enabled());
    EXPECT_TRUE(f.cerca->enabled());
}

// The state "I" the window gives an empty address by itself is no data of
// the user's: saving another panel leaves the address unwritten and its
// panel without data, while the box still shows "I"; once the user types
// into the address, the state is saved with it.
TEST_F(Kit, AValueTheWindowPutsInByItselfIsNoData) {
    esegui(QStringLiteral("UPDATE MODULO_PROVA SET codiceStato = NULL, codiceProvincia = NULL, Comune = NULL"));
    FinestraKit& f = apri(false, true);
    // Tells whether the saved panel is recorded as holding data. A panel missing from the list
    // also gives false, so the true found for panel 2 at the end shows that it was there to be
    // found.
    const auto datiRiquadro = [](int riquadro) {
        const ListaRiquadri& l = riquadriModulo();
        const int i = GestioneRiquadri::TrovaRiquadro(l, riquadro);
        return i >= 0 && l[static_cast<size_t>(i)].datiCampi;
    };
    EXPECT_EQ(f.txtStato(0).text().toStdString(), "I");
    f.SSTab1->setTab(0);
    digita(f.txt(0), QStringLiteral("ALFA"));
    f.cmd_Salva_Click();
    ASSERT_FALSE(f.datiModificati);
    EXPECT_EQ(testo(QStringLiteral("SELECT Denominazione FROM MODULO_PROVA")).toStdString(), "ALFA");
    EXPECT_TRUE(valore(QStringLiteral("SELECT codiceStato FROM MODULO_PROVA")).isNull()) << "the window's own state unwritten";
    EXPECT_EQ(f.txtStato(0).text().toStdString(), "I");
    EXPECT_TRUE(datiRiquadro(1));
    EXPECT_FALSE(datiRiquadro(2)) << "the address holds no data of the user's";

    f.SSTab1->setTab(1);
    f.txt(3).setText(QStringLiteral("ROMA"));
    f.cmd_Salva_Click();
    EXPECT_EQ(testo(QStringLiteral("SELECT codiceStato FROM MODULO_PROVA")).toStdString(), "I");
    EXPECT_TRUE(datiRiquadro(2));
}

// The state rule follows the stored state as it follows the user's typing:
// at load, when typed, and when "A&nnulla" reads the row again.
TEST_F(Kit, TheStoredStateSetsTheAddressBlockAtLoadAndAfterCancel) {
    // A program-wide switch, on before the window opens so that the normalise button follows the
    // state too, and set back at the end for the tests that come after.
    globali().normalizzatorePresente = true;
    esegui(QStringLiteral("UPDATE MODULO_PROVA SET codiceStato = 'F', codiceProvincia = NULL"));
    w = std::make_unique<FinestraKit>();
    w->indirizzi[0].provinciaColoreStato = true;
    w->OpenForm();
    FinestraKit& f = *w;
    auto italiano = [&f](bool si, const char* quando) {
        for (ui::Control* c : {static_cast<ui::Control*>(&f.txtPrv(0)), static_cast<ui::Control*>(&f.CmbPrv(0)),
                               static_cast<ui::Control*>(f.cerca), static_cast<ui::Control*>(f.normalizza)})
            EXPECT_EQ(c->enabled(), si) << quando << ": " << c->displayName().toStdString();
    };
    italiano(false, "a stored foreign state");
    EXPECT_EQ(f.txtPrv(0).backColor(), ui::vbButtonFace);

    f.txtStato(0).setBackColor(ui::vbYellow);
    f.txtStato(0).setText(QStringLiteral("I"));
    italiano(true, "typed I");
    EXPECT_EQ(f.txtPrv(0).backColor(), ui::vbYellow) << "the province takes the state box's background";
    f.cmd_Annulla_Click();
    EXPECT_EQ(f.txtStato(0).text().toStdString(), "F");
    italiano(false, "after A&nnulla");

    f.unload();
    esegui(QStringLiteral("UPDATE MODULO_PROVA SET codiceStato = 'I', codiceProvincia = 'RM'"));
    globali().idModuloCorrente = 1;
    FinestraKit& g = apri();
    for (ui::Control* c : {static_cast<ui::Control*>(&g.txtPrv(0)), static_cast<ui::Control*>(&g.CmbPrv(0)),
                           static_cast<ui::Control*>(g.cerca), static_cast<ui::Control*>(g.normalizza)})
        EXPECT_TRUE(c->enabled()) << "a stored I: " << c->displayName().toStdString();
    EXPECT_EQ(g.txtPrv(0).text().toStdString(), "RM");
    EXPECT_FALSE(g.datiModificati);
    globali().normalizzatorePresente = false;
}

// An address in a grid's detail: the detail's controls come on together
// (the grid loaded under an overlaid detail, "Aggiungi", a row chosen), and
// the block's province still follows its state.
TEST_F(Kit, AnAddressInAGridsDetailFollowsItsStateWhenTheDetailComesOn) {
    esegui(QStringLiteral("ALTER TABLE FIGLIO_PROVA ADD COLUMN Stato TEXT(3)"));
    esegui(QStringLiteral("UPDATE FIGLIO_PROVA SET Stato = 'F' WHERE IDFiglio = 1"));
    esegui(QStringLiteral("UPDATE FIGLIO_PROVA SET Stato = 'I' WHERE IDFiglio = 2"));
    w = std::make_unique<FinestraKit>();
    FinestraKit& f = *w;
    auto* gd = static_cast<QGridLayout*>(f.dettaglio->layout());
    gd->addWidget(f.txtStato.add(1, new ui::TextBox(f.dettaglio)), 2, 0);
    gd->addWidget(f.cmbStato.add(1, new ui::ComboBox(f.dettaglio, ui::vbComboDropDownList)), 2, 1);
    gd->addWidget(f.txtPrv.add(1, new ui::TextBox(f.dettaglio)), 3, 0);
    gd->addWidget(f.CmbPrv.add(1, new ui::ComboBox(f.dettaglio, ui::vbComboDropDownList)), 3, 1);
    gd->addWidget(f.txt.add(8, new ui::TextBox(f.dettaglio)), 4, 0);
    BloccoIndirizzo nascita;
    nascita.riquadro = 3;
    nascita.titoloCodici = QStringLiteral("Riq. 3 / ATTI");
    nascita.stato = &f.txtStato(1);
    nascita.comboStato = &f.cmbStato(1);
    nascita.provincia = &f.txtPrv(1);
    nascita.comboProvincia = &f.CmbPrv(1);
    nascita.comune = &f.txt(8);
    // Keeps this block out of the place check made by the save.
    nascita.controlloAlSalvataggio = false;
    f.indirizzi.push_back(nascita);
    PannelloGriglia& p = f.griglie[0];
    // The three lists grow together: Stato is the fourth heading, so its number is 3.
    p.colonne = QStringLiteral("Descrizione, Numero, Stato");
    p.intestazioni << QStringLiteral("Stato");
    p.colonneDettaglio << commonFlexGrid::ColonnaGriglia{3, &f.txtStato(1)};
    f.OpenForm();
    uitest::showActive(&f);
    f.SSTab1->setTab(2);
    auto provincia = [&f](bool aperta, const char* quando) {
        EXPECT_EQ(f.txtPrv(1).enabled(), aperta) << quando;
        EXPECT_EQ(f.CmbPrv(1).enabled(), aperta) << quando;
    };
    provincia(false, "the detail of a loaded grid, no state");
    f.Grid(0).setRow(2);
    f.SelezionaRiga(0);
    provincia(true, "a row in Italy");
    f.Grid(0).setRow(1);
    f.SelezionaRiga(0);
    provincia(false, "a foreign row");
    // Cancel leaves the chosen row before Aggiungi starts a new one, whose empty state counts as
    // not Italy.
    f.Cmd(3).setValue(true);
    f.Cmd(0).setValue(true);
    provincia(false, "a new row, no state yet");
    f.txtStato(1).setText(QStringLiteral("I"));
    provincia(true, "the new row in Italy");
}

// An address whose state and province are data-bound lists: the same rule
// on the lists' bound values, the search writing the province's.
TEST_F(Kit, AnAddressOfDataBoundListsFollowsItsStateAndSearchesByTheBoundValue) {
    w = std::make_unique<FinestraKit>();
    FinestraKit& f = *w;
    QWidget* p1 = f.SSTab1->page(1);
    auto lista = [p1](std::initializer_list<std::pair<const char*, const char*>> righe) {
        auto* c = new ui::DBCombo(p1, ui::vbComboDropDownList);
        c->setListField(QStringLiteral("DESCRIZIONE"));
        c->setBoundColumn(QStringLiteral("CODICE"));
        ui::DataRows r;
        r.fields = {QStringLiteral("CODICE"), QStringLiteral("DESCRIZIONE")};
        for (const auto& [codice, descrizione] : righe)
            r.rows.append({vb::Variant(QString::fromLatin1(codice)), vb::Variant(QString::fromLatin1(descrizione))});
        c->setRows(r);
        p1->layout()->addWidget(c);
        return c;
    };
    ui::DBCombo* stato = lista({{"F", "FRANCIA"}, {"I", "ITALIA"}});
    ui::DBCombo* provincia = lista({{"MI", "MILANO"}, {"RM", "ROMA"}});
    auto* comune = f.txt.add(9, new ui::TextBox(p1));
    auto* cerca = new ui::CommandButton(p1, QStringLiteral("Ce&rca"));
    p1->layout()->addWidget(comune);
    p1->layout()->addWidget(cerca);
    // Lists take the place of the text boxes: listaStato and listaProvincia are filled in, stato
    // and provincia left unset. The block names no panel and no tab, and stays out of the save's
    // check.
    BloccoIndirizzo b;
    b.listaStato = stato;
    b.listaProvincia = provincia;
    b.comune = comune;
    b.cerca = cerca;
    b.controlloAlSalvataggio = false;
    f.indirizzi.push_back(b);
    f.OpenForm();
    uitest::showActive(&f);
    f.SSTab1->setTab(1);

    stato->setBoundText(QStringLiteral("I"));
    provincia->setBoundText(QStringLiteral("MI"));
    EXPECT_TRUE(provincia->enabled());
    EXPECT_TRUE(cerca->enabled());
    stato->setBoundText(QStringLiteral("F"));
    EXPECT_FALSE(provincia->enabled());
    EXPECT_FALSE(cerca->enabled());
    EXPECT_EQ(provincia->boundText().toStdString(), "") << "a province only in Italy";
    // txt(9) has no cleaning of its own, so the small letters show that no search ran; in Italy
    // the same text is completed to the full name in capitals.
    digita(*comune, QStringLiteral("fiumicin"));
    EXPECT_EQ(comune->text().toStdString(), "fiumicin") << "nothing searched abroad";

    stato->setBoundText(QStringLiteral("I"));
    comune->setText(QString());
    digita(*comune, QStringLiteral("fiumicin"));
    EXPECT_EQ(comune->text().toStdString(), "FIUMICINO");
    EXPECT_EQ(provincia->boundText().toStdString(), "RM") << "the province's bound value";
}

// A street postcode typed over the general one that the municipality gave
// (50123 for 50100) stays, passing through the municipality again or
// searching it with "Cerca"; another town's postcode gives way to the new
// town's.
TEST_F(Kit, APostcodeTypedOverTheOneTheMunicipalityGaveStays) {
    w = std::make_unique<FinestraKit>();
    FinestraKit& f = *w;
    QWidget* p1 = f.SSTab1->page(1);
    auto* cap = f.txt.add(10, new ui::TextBox(p1));
    p1->layout()->addWidget(cap);
    f.indirizzi[0].cap = cap;
    f.OpenForm();
    uitest::showActive(&f);
    f.SSTab1->setTab(1);
    f.txtStato(0).setText(QStringLiteral("I"));
    f.txtPrv(0).setText(QString());
    f.txt(3).setText(QString());

    digita(f.txt(3), QStringLiteral("firenze"));
    ASSERT_EQ(cap->text().toStdString(), "50100") << "the municipality's postcode";
    digita(*cap, QStringLiteral("50123"));
    ASSERT_EQ(cap->text().toStdString(), "50123");
    // Typing nothing just enters and leaves the box.
    digita(f.txt(3), QString());
    EXPECT_EQ(cap->text().toStdString(), "50123") << "passing through the municipality";
    QTest::mouseClick(f.cerca, Qt::LeftButton);
    EXPECT_EQ(f.txt(3).text().toStdString(), "FIRENZE");
    EXPECT_EQ(cap->text().toStdString(), "50123") << "searching it again with Cerca";

    f.txtPrv(0).setText(QString());
    uitest::focus(f.txt(3).editor());
    // Selecting all first makes the new name replace FIRENZE. 50123 was kept while the town was
    // the same; with FIUMICINO its own postcode takes over.
    QTest::keyClick(f.txt(3).editor(), Qt::Key_A, Qt::ControlModifier);
    uitest::type(f.txt(3).editor(), QStringLiteral("fiumicino"));
    lascia();
    EXPECT_EQ(f.txt(3).text().toStdString(), "FIUMICINO");
    EXPECT_EQ(cap->text().toStdString(), "00054") << "another town's postcode";
}

TEST_F(Kit, AWrongPlaceOfABlockWithoutAWarningShowsTheChecksBoxAlone) {
    w = std::make_unique<FinestraKit>();
    // With the title empty the block adds no warning, so one answer is enough where the same
    // mistake took two.
    w->indirizzi[0].titoloComune.clear();
    w->OpenForm();
    FinestraKit& f = *w;
    f.txtStato(0).setText(QStringLiteral("I"));
    f.txt(3).setText(QStringLiteral("MILANO"));
    f.SSTab1->setTab(0);
    boxes->answer(ui::vbOK, QStringLiteral("non risulta essere provincia"));
    EXPECT_FALSE(f.SalvaModulo());
    EXPECT_EQ(boxes->shown().size(), 1);
    EXPECT_EQ(testo(QStringLiteral("SELECT Comune FROM MODULO_PROVA")).toStdString(), "ROMA") << "nothing written";
    EXPECT_EQ(f.SSTab1->tab(), 1) << "the block's tab in front";
}

TEST_F(Kit, LeavingAMunicipalityWithANameTypedSearchesIt) {
    FinestraKit& f = apri();
    f.SSTab1->setTab(1);
    f.txtStato(0).setText(QStringLiteral("I"));
    f.txtPrv(0).setText(QString());
    f.txt(3).setText(QString());
    digita(f.txt(3), QStringLiteral("fiumicin"));
    EXPECT_EQ(f.txt(3).text().toStdString(), "FIUMICINO") << "a unique name is completed";
    EXPECT_EQ(f.txtPrv(0).text().toStdString(), "RM") << "with its province";
    f.txtPrv(0).setText(QString());
    f.txt(3).setText(QString());
    // The third argument is the control that takes the focus, here the search button, which must
    // not hold back the search made on leaving.
    digita(f.txt(3), QStringLiteral("fiumicin"), f.cerca);
    EXPECT_EQ(f.txt(3).text().toStdString(), "FIUMICINO") << "Tab onto Cerca searches too";

    f.txt(3).setText(QString());
    f.txtStato(0).setText(QStringLiteral("F"));
    digita(f.txt(3), QStringLiteral("fiumicin"));
    EXPECT_EQ(f.txt(3).text().toStdString(), "fiumicin") << "another state searches nothing";
    EXPECT_EQ(f.txtPrv(0).text().toStdString(), "");
}

// A block whose province follows its municipality, and whose search asks
// for the state first.
TEST_F(Kit, TheProvinceWaitsForAMunicipalityAndTheSearchForAState) {
    w = std::make_unique<FinestraKit>();
    ui::Label* etichetta = w->lbl.add(1, new ui::Label(w->SSTab1->page(1), QStringLiteral("Provincia")));
    // The province, its list and its caption now need two things at once, Italy as the state and a
    // municipality. avvisoStatoVuoto makes a search without a state ask for it and stop there.
    w->indirizzi[0].provinciaConComune = true;
    w->indirizzi[0].avvisoStatoVuoto = true;
    w->indirizzi[0].etichettaProvincia = etichetta;
    w->OpenForm();
    uitest::showActive(w.get());
    FinestraKit& f = *w;
    f.SSTab1->setTab(1);
    f.txt(3).setText(QString());
    EXPECT_FALSE(etichetta->enabled()) << "the caption follows the municipality";
    f.txtStato(0).setText(QStringLiteral("I"));
    EXPECT_FALSE(f.txtPrv(0).enabled()) << "Italy without a municipality";
    EXPECT_FALSE(f.CmbPrv(0).enabled());
    EXPECT_TRUE(f.cerca->enabled());
    f.txt(3).setText(QStringLiteral("ROMA"));
    EXPECT_TRUE(f.txtPrv(0).enabled());
    EXPECT_TRUE(f.CmbPrv(0).enabled());
    EXPECT_TRUE(etichetta->enabled());
    f.txtStato(0).setText(QStringLiteral("F"));
    EXPECT_FALSE(etichetta->enabled()) << "abroad, with the province";
    f.txtStato(0).setText(QStringLiteral("I"));
    EXPECT_TRUE(etichetta->enabled());

    // The message comes as the box is left, and one answer is queued: a search that went on would
    // fill the province with RM.
    f.txtStato(0).setText(QString());
    f.txt(3).setText(QString());
    boxes->answer(ui::vbOK, QStringLiteral("Occorre compilare prima il campo relativo allo Stato"));
    digita(f.txt(3), QStringLiteral("FIUMICIN"));
    ASSERT_EQ(boxes->shown().size(), 1);
    EXPECT_EQ(boxes->shown().first().request.title.toStdString(), "Attenzione");
    EXPECT_EQ(f.txtPrv(0).text().toStdString(), "") << "nothing searched";
}

// The search window, which records what it was asked and chooses nothing.
struct RicercaRegistrata : commonCombo::FinestraRicerca {
    QStringList nomi;
    void Ricerca(const dao::DatabasePtr&, const QString&, const QString&, const QString&, const QString& nome,
                 const QString&) override {
        nomi << nome;
    }
    // No recordset means nothing was chosen, so the boxes stay as they were and the test can leave
    // the same one again.
    dao::RecordsetPtr rsResult() override { return nullptr; }
    void EndRicerca() override {}
};

// A block whose search runs also for an empty municipality, each time the
// box is left: with Italy over every municipality, without a state the
// message; a block without it leaves an empty box alone.
TEST_F(Kit, ABlockThatSearchesWithoutANameDoesSoEachTimeItsEmptyMunicipalityIsLeft) {
    auto ricerca = std::make_shared<RicercaRegistrata>();
    // Installed for the whole program, hence the null put back at the end. The test keeps its own
    // share to read the names.
    commonCombo::impostaFinestraRicerca(ricerca);
    FinestraKit& f = apri();
    f.SSTab1->setTab(1);
    f.txtStato(0).setText(QStringLiteral("I"));
    f.txtPrv(0).setText(QString());
    f.txt(3).setText(QString());
    digita(f.txt(3), QString());
    EXPECT_TRUE(ricerca->nomi.isEmpty()) << "an empty box left alone";

    // The boxes were changed and not saved, so unloading asks; this box still counts in the total
    // of shown boxes checked further on.
    boxes->answer(ui::vbNo, QStringLiteral("Vuoi salvare i dati modificati?"));
    f.unload();
    globali().idModuloCorrente = 1;
    w = std::make_unique<FinestraKit>();
    w->indirizzi[0].cercaSenzaNome = true;
    w->indirizzi[0].avvisoStatoVuoto = true;
    w->OpenForm();
    uitest::showActive(w.get());
    FinestraKit& g = *w;
    g.SSTab1->setTab(1);
    g.txtStato(0).setText(QStringLiteral("I"));
    g.txtPrv(0).setText(QString());
    g.txt(3).setText(QString());
    digita(g.txt(3), QString());
    digita(g.txt(3), QString());
    EXPECT_EQ(ricerca->nomi, QStringList({QString(), QString()})) << "every municipality, each time";
    g.txtStato(0).setText(QString());
    boxes->answer(ui::vbOK, QStringLiteral("Occorre compilare prima il campo relativo allo Stato"));
    digita(g.txt(3), QString());
    EXPECT_EQ(boxes->shown().size(), 2) << "the closing question and the state's message";
    EXPECT_EQ(ricerca->nomi.size(), 2) << "nothing searched without a state";
    commonCombo::impostaFinestraRicerca(nullptr);
}

TEST_F(Kit, TheINPSOfficeIsOpenOnlyForAChamberInRome) {
    FinestraKit& f = apri();
    EXPECT_TRUE(f.txt(5).enabled());
    // The chamber typed gates the office at once.
    f.txt(5).setText(QStringLiteral("7001"));
    // One letter is still being typed, so nothing is decided. MI then closes and empties the
    // office, and RM opens it again.
    f.txtPrv(0).setText(QStringLiteral("M"));
    EXPECT_TRUE(f.txt(5).enabled()) << "a partial chamber leaves it as it was";
    f.txtPrv(0).setText(QStringLiteral("MI"));
    EXPECT_FALSE(f.txt(5).enabled());
    EXPECT_EQ(f.txt(5).text().toStdString(), "") << "another chamber empties the office";
    f.txtPrv(0).setText(QStringLiteral("RM"));
    EXPECT_TRUE(f.txt(5).enabled());
    boxes->answer(ui::vbNo, QStringLiteral("Vuoi salvare i dati modificati?"));
    f.unload();
    esegui(QStringLiteral("UPDATE MODULO_PROVA SET codiceProvincia = 'MI'"));
    globali().idModuloCorrente = 1;
    FinestraKit& g = apri();
    EXPECT_FALSE(g.txt(5).enabled());
}

// ---- Grid panels -----------------------------------------------------------------

TEST_F(Kit, ARowIsPresetCheckedAndShownOverTheGridWhileOpen) {
    FinestraKit& f = apri();
    f.SSTab1->setTab(2);
    EXPECT_FALSE(f.dettaglio->isVisible()) << "the detail is out of sight while browsing";
    f.Cmd(0).setValue(true);
    EXPECT_TRUE(f.dettaglio->isVisible());
    EXPECT_EQ(f.txt(4).text().toStdString(), "9") << "the preset";
    // Refused twice below, once by Ok and once by the save, which confirms an open row by itself;
    // each asks the row's check again and so needs its own answer.
    f.txt(7).setText(QStringLiteral("VIETATA"));
    boxes->answer(ui::vbOK, QStringLiteral("Descrizione non ammessa"));
    f.Cmd(2).setValue(true);
    EXPECT_EQ(conta(QStringLiteral("FIGLIO_PROVA")), 2) << "refused by the row's check";
    EXPECT_TRUE(f.dettaglio->isVisible());

    boxes->answer(ui::vbOK, QStringLiteral("Descrizione non ammessa"));
    EXPECT_FALSE(f.SalvaModulo()) << "the save stops at the refused row";
    EXPECT_TRUE(f.datiModificati);

    f.txt(7).setText(QStringLiteral("TERZA"));
    f.Cmd(2).setValue(true);
    EXPECT_EQ(conta(QStringLiteral("FIGLIO_PROVA"), QStringLiteral("Descrizione = 'TERZA' AND Numero = 9")), 1);
    EXPECT_EQ(f.righeConfermate, 1);
    EXPECT_FALSE(f.dettaglio->isVisible()) << "closed by Ok";

    f.Grid(0).setRow(1);
    f.SelezionaRiga(0);
    EXPECT_TRUE(f.Cmd(4).enabled());
    f.Cmd(4).setValue(true);
    EXPECT_TRUE(f.dettaglio->isVisible());
    EXPECT_EQ(f.txt(7).text().toStdString(), "PRIMA");
    f.txt(7).setText(QStringLiteral("PRIMA BIS"));
    f.Cmd(3).setValue(true);
    EXPECT_FALSE(f.dettaglio->isVisible()) << "closed by cancel";
}

TEST_F(Kit, ThePanelChosenInTheWorkbenchOpensItsTab) {
    // A panel number, while the tab is an index from 0: panel 2 lies on tab 1. 0 means that no
    // panel was chosen, and must be put back before the second window.
    globali().riquadroDaAprire = 2;
    w = std::make_unique<FinestraKit>();
    w->primaScheda = true;
    w->OpenForm();
    EXPECT_EQ(w->SSTab1->tab(), 1) << "over the window's own first tab";
    w->unload();
    globali().riquadroDaAprire = 0;
    globali().idModuloCorrente = 1;
    w = std::make_unique<FinestraKit>();
    w->primaScheda = true;
    // Starts away from tab 0, so ending there is the work of DopoCaricamento().
    w->SSTab1->setTab(3);
    w->OpenForm();
    EXPECT_EQ(w->SSTab1->tab(), 0) << "no panel chosen: the window's own";
}

TEST_F(Kit, SelectingARowMarkedDeletedTurnsCancellaOff) {
    FinestraKit& f = apri();
    f.SSTab1->setTab(2);
    f.Grid(0).setRow(1);
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    // The deletion waits for the save, so the row stays in the grid with a mark and can still be
    // selected. The other row is chosen in between to see the button change in both directions.
    f.Cmd(1).setValue(true);
    f.Grid(0).setRow(2);
    f.SelezionaRiga(0);
    EXPECT_TRUE(f.Cmd(1).enabled()) << "a live row";
    f.Grid(0).setRow(1);
    f.SelezionaRiga(0);
    EXPECT_FALSE(f.Cmd(1).enabled()) << "the row marked deleted";
    EXPECT_FALSE(f.Cmd(4).enabled());
    f.Grid(0).setRow(2);
    f.SelezionaRiga(0);
    EXPECT_TRUE(f.Cmd(1).enabled());
}

TEST_F(Kit, ASaveClosesTheDetailLaidOverItsGrid) {
    FinestraKit& f = apri();
    int chiusure = 0;
    f.griglie[0].dopoChiusuraDettaglio = [&chiusure] { ++chiusure; };
    f.SSTab1->setTab(2);
    f.Grid(0).setRow(1);
    f.SelezionaRiga(0);
    f.Cmd(4).setValue(true);
    ASSERT_TRUE(f.dettaglio->isVisible());
    f.txt(0).setText(QStringLiteral("BIANCHI SPA"));
    EXPECT_TRUE(f.SalvaModulo());
    EXPECT_FALSE(f.dettaglio->isVisible()) << "not left over its tab, empty";
    EXPECT_TRUE(f.dettaglio->enabled());
    EXPECT_TRUE(f.txt(7).enabled());
    EXPECT_EQ(chiusure, 1);
    f.Cmd(0).setValue(true);
    EXPECT_TRUE(f.dettaglio->isVisible()) << "the next row opens it again";
}

// A row the binding refuses while "&Applica" confirms it stops the save:
// the row stays open with what was typed and the form row is not written.
TEST_F(Kit, ARowRefusedDuringTheSaveStopsIt) {
    FinestraKit& f = apri();
    // A change in the form row as well, to see that the refusal of the grid's row keeps this one
    // from being written.
    f.txt(0).setText(QStringLiteral("BIANCHI SPA"));
    f.SSTab1->setTab(2);
    f.Cmd(0).setValue(true);
    f.txt(4).setText(QStringLiteral("1"));
    // 45 characters are more than the column takes. setText() gets past the check made on keys, so
    // the refusal comes when the row is written.
    f.txt(7).setText(QString(45, QLatin1Char('X')));
    boxes->answer(ui::vbOK, QStringLiteral("Il campo è troppo piccolo"));
    EXPECT_FALSE(f.SalvaModulo());
    EXPECT_EQ(testo(QStringLiteral("SELECT Denominazione FROM MODULO_PROVA")).toStdString(), "ROSSI SRL");
    EXPECT_EQ(conta(QStringLiteral("FIGLIO_PROVA")), 2);
    EXPECT_EQ(f.txt(7).text(), QString(45, QLatin1Char('X'))) << "the row stays open with what was typed";
    EXPECT_TRUE(f.dettaglio->isVisible());
    EXPECT_TRUE(f.Cmd(2).enabled());
    EXPECT_TRUE(f.datiModificati);
    EXPECT_EQ(boxes->shown().size(), 1) << "the binding's box, and nothing reported as done";
}

// "Aggiungi" presets a value, which opens the row; "&Applica" then finds
// nothing the user entered in it: the row is neither checked nor written.
TEST_F(Kit, ARowHoldingOnlyItsPresetIsNotWrittenByTheSave) {
    FinestraKit& f = apri();
    f.SSTab1->setTab(2);
    f.Cmd(0).setValue(true);
    ASSERT_TRUE(f.Cmd(2).enabled()) << "the preset opened the row";
    f.txt(0).setText(QStringLiteral("BIANCHI SPA"));
    // The count so far is kept because the save must not raise it.
    const int controlli = f.controlliRiga;
    EXPECT_TRUE(f.SalvaModulo());
    EXPECT_EQ(f.controlliRiga, controlli) << "not checked";
    EXPECT_EQ(conta(QStringLiteral("FIGLIO_PROVA")), 2) << "not written";
    EXPECT_EQ(testo(QStringLiteral("SELECT Denominazione FROM MODULO_PROVA")).toStdString(), "BIANCHI SPA");

    f.Cmd(0).setValue(true);
    f.txt(7).setText(QStringLiteral("TERZA"));
    EXPECT_TRUE(f.SalvaModulo());
    EXPECT_EQ(conta(QStringLiteral("FIGLIO_PROVA"), QStringLiteral("Descrizione = 'TERZA' AND Numero = 9")), 1)
        << "a row the user filled is written";
}

TEST_F(Kit, AGridDeletionRunsAtOnceInTheOlderVariant) {
    // True chooses the older variant. There the count falls from 2 to 1 with no save, and the
    // queue of waiting deletions stays empty.
    FinestraKit& f = apri(true);
    EXPECT_FALSE(f.ChkValidazione->isVisibleTo(&f));
    EXPECT_FALSE(f.lblNote(0).isVisibleTo(&f));
    EXPECT_FALSE(f.cmdCancellaRiquadro(2).isVisibleTo(&f));
    f.Grid(0).setRow(2);
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    f.Cmd(1).setValue(true);
    EXPECT_EQ(conta(QStringLiteral("FIGLIO_PROVA")), 1);
    EXPECT_TRUE(f.cancellazioniInSospeso.isEmpty());
}

TEST_F(Kit, ReadOnlyHidesEveryButtonOfEveryPanel) {
    // On before the opening, since the window raises the message and hides its buttons as it
    // loads; set back at the end because it is program-wide.
    globali().praticaNonModificabile = true;
    boxes->answer(ui::vbOK, QStringLiteral("La pratica non è modificabile!"));
    FinestraKit& f = apri();
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(f.Cmd(i).isVisibleTo(&f)) << "Cmd(" << i << ")";
    EXPECT_FALSE(f.cmdCancellaRiquadro(2).isVisibleTo(&f));
    EXPECT_FALSE(f.cmd_Salva->isVisibleTo(&f));
    globali().praticaNonModificabile = false;
}

// ---- Hooks -----------------------------------------------------------------------

TEST_F(Kit, TheClosingFollowsTheWindowsHooks) {
    FinestraKit& f = apri();
    // The check on Chiudi comes first: refused, it leaves the panels' states unwritten. Closing
    // the window with close() and nothing changed then meets the other hook.
    f.chiusuraAmmessa = false;
    f.cmd_Chiudi_Click();
    EXPECT_TRUE(f.loaded()) << "the check on Chiudi keeps it open";
    EXPECT_EQ(conta(QStringLiteral("RIQUADRI_X_MODULO"), QStringLiteral("Esaminato = True AND Inizializzata = True")), 0)
        << "and nothing is written";
    f.chiusuraAmmessa = true;
    f.confermata = false;
    f.close();
    EXPECT_TRUE(f.loaded()) << "a closing with nothing to save asks the window's own question";
    f.confermata = true;

    f.sempreModificato = true;
    int salvataggi = 0;
    f.salvaPerChiusura = [&salvataggi] {
        ++salvataggi;
        return false;
    };
    boxes->answer(ui::vbYes, QStringLiteral("Vuoi salvare i dati modificati?"));
    f.cmd_Chiudi_Click();
    EXPECT_EQ(salvataggi, 1) << "Yes runs the window's own save";
    EXPECT_TRUE(f.loaded()) << "and it refused";
    f.salvaPerChiusura = [] { return true; };
    boxes->answer(ui::vbYes, QStringLiteral("Vuoi salvare"));
    f.cmd_Chiudi_Click();
    EXPECT_FALSE(f.loaded());
}

TEST_F(Kit, AFailedSaveKeepsTheChangesTheQueueAndTheWindow) {
    FinestraKit& f = apri();
    // Writes to another table before it fails, so the rollback has to cover this write too and not
    // just the form row.
    f.scrittureCollegate = [this] {
        esegui(QStringLiteral("UPDATE FIGLIO_PROVA SET Descrizione = 'CAMBIATA'"));
        throw vb::Errore(3218, QStringLiteral("Impossibile aggiornare. Bloccato."));
    };
    f.Grid(0).setRow(1);
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    // Queued, not carried out: after the failure the entry must still wait and both child rows be
    // there, so that another save can do the whole again.
    f.Cmd(1).setValue(true);
    f.txt(0).setText(QStringLiteral("BIANCHI SPA"));
    boxes->answer(ui::vbYes, QStringLiteral("Vuoi salvare i dati modificati?"));
    boxes->answer(ui::vbOK, QStringLiteral("Bloccato"));
    f.cmd_Chiudi_Click();
    EXPECT_TRUE(f.loaded()) << "Yes on a failed save stays open";
    EXPECT_TRUE(f.datiModificati);
    EXPECT_EQ(f.cancellazioniInSospeso.size(), 1);
    EXPECT_EQ(testo(QStringLiteral("SELECT Denominazione FROM MODULO_PROVA")).toStdString(), "ROSSI SRL")
        << "the form row is rolled back with the rest";
    EXPECT_EQ(conta(QStringLiteral("FIGLIO_PROVA"), QStringLiteral("Descrizione = 'CAMBIATA'")), 0);
    EXPECT_EQ(conta(QStringLiteral("FIGLIO_PROVA")), 2);
}

TEST_F(Kit, TheDataAWindowIsOpenedWithAreKept) {
    w = std::make_unique<FinestraKit>();
    // The two values are read back from argomentiApertura after loading, so opening must neither
    // clear nor consume them.
    ArgomentiApertura a;
    a.codiceFiscale = QStringLiteral("01234567890");
    a.idRiquadro = 5;
    w->OpenForm(a);
    EXPECT_TRUE(w->loaded());
    EXPECT_EQ(w->argomentiApertura.codiceFiscale.toStdString(), "01234567890");
    EXPECT_EQ(w->argomentiApertura.idRiquadro, 5);
}

TEST_F(Kit, BoxesRaisedWhileHeldBackAreShownAfterwardsInOrder) {
    {
        // While this object lives a box is kept and its call returns the default answer at once.
        // The kept boxes are shown when it is destroyed at the closing brace, so their answers are
        // queued inside the block.
        MessaggiTrattenuti trattenuti;
        EXPECT_EQ(ui::msgBox(QStringLiteral("primo"), ui::vbYesNo), ui::vbYes) << "the default answer";
        ui::msgBox(QStringLiteral("secondo"));
        EXPECT_EQ(trattenuti.trattenuti(), 2);
        EXPECT_TRUE(boxes->shown().isEmpty());
        boxes->answer(ui::vbYes, QStringLiteral("primo"));
        boxes->answer(ui::vbOK, QStringLiteral("secondo"));
    }
    EXPECT_EQ(boxes->shown().size(), 2);
}

}  // namespace
