// The other controls: text and list boxes, tabs, date picker, data-bound
// combo, tree and list views, image list, bars, colours and pictures.

#include "tests/support/ErrorOf.h"
#include "tests/support/UiTest.h"

#include <QAbstractItemView>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

using namespace ui;

namespace {

using testsupport::errorOf;

class TextBoxes : public uitest::UiTest {};

// With a limit of 4, the six keys leave "ABCD". setText then stores 11 characters despite the
// limit, and typing stays blocked because the text is already past it.
TEST_F(TextBoxes, MaxLengthLimitsTypingButKeepsTextSetByCode) {
    TextBox txt;
    uitest::showActive(&txt);
    txt.setMaxLength(4);
    uitest::focus(txt.editor());
    QTest::keyClicks(txt.editor(), QStringLiteral("ABCDEF"));
    EXPECT_EQ(txt.text().toStdString(), "ABCD");
    txt.setText(QStringLiteral("ROSSI MARIO"));
    EXPECT_EQ(txt.text().toStdString(), "ROSSI MARIO") << "nothing read from the database is lost";
    // The caret goes to the end so that an accepted X would show up as an appended letter.
    txt.setSelStart(static_cast<int>(txt.text().size()));
    QTest::keyClicks(txt.editor(), QStringLiteral("X"));
    EXPECT_EQ(txt.text().toStdString(), "ROSSI MARIO");
}

// The text is set after locking, which shows that the lock stops the keyboard and not the program.
TEST_F(TextBoxes, LockedTextCanBeSetButNotTyped) {
    TextBox txt;
    uitest::showActive(&txt);
    txt.setLocked(true);
    txt.setText(QStringLiteral("12345"));
    uitest::focus(txt.editor());
    QTest::keyClicks(txt.editor(), QStringLiteral("9"));
    EXPECT_EQ(txt.text().toStdString(), "12345");
}

// A locked box with the default background shows the button face, so it
// does not look like a box to type in; a colour of its own stays.
TEST_F(TextBoxes, ALockedBoxShowsTheButtonFace) {
    TextBox txt;
    // The unlocked colour is read from the palette rather than written as a constant, so the last
    // check holds whatever base colour the style uses.
    const QColor bianco = txt.editor()->palette().color(QPalette::Base);
    txt.setLocked(true);
    EXPECT_EQ(txt.editor()->palette().color(QPalette::Base), toQColor(vbButtonFace));
    EXPECT_EQ(txt.backColor(), vbWindowBackground) << "BackColor reads what it was given";
    txt.setBackColor(vbYellow);
    EXPECT_EQ(txt.editor()->palette().color(QPalette::Base), toQColor(vbYellow));
    // The default colour comes back while the box is still locked; only unlocking afterwards
    // should bring back the style's base.
    txt.setBackColor(vbWindowBackground);
    txt.setLocked(false);
    EXPECT_EQ(txt.editor()->palette().color(QPalette::Base), bianco);
}

// The caller sees CR LF while the editor holds two blocks, so positions have to be converted
// between the two.
TEST_F(TextBoxes, MultiLineSpeaksCarriageReturnLineFeed) {
    TextBox txt(nullptr, true);
    int changes = 0;
    txt.onChange = [&] { ++changes; };
    txt.setText(QStringLiteral("riga uno\r\nriga due"));
    EXPECT_EQ(txt.text().toStdString(), "riga uno\r\nriga due");
    EXPECT_EQ(static_cast<QPlainTextEdit*>(txt.editor())->blockCount(), 2);
    // "riga uno" takes positions 0 to 7, CR 8 and LF 9, so the second line starts at 10.
    txt.setSelStart(10);
    txt.setSelLength(4);
    EXPECT_EQ(txt.selText().toStdString(), "riga") << "CR LF counts as two characters";
    // Setting the text already shown is no change, so the counter stays at 1.
    txt.setText(QStringLiteral("riga uno\r\nriga due"));
    EXPECT_EQ(changes, 1);
    // The text has 8 + 2 + 8 = 18 characters, so a limit of 20 leaves room for two of the six
    // typed letters.
    txt.setMaxLength(20);
    uitest::showActive(&txt);
    uitest::focus(txt.editor());
    txt.setSelStart(static_cast<int>(txt.text().size()));
    QTest::keyClicks(txt.editor(), QStringLiteral("abcdef"));
    EXPECT_EQ(txt.text().size(), 20);
}

class Lists : public uitest::UiTest {};

// Sorting ignores case: Ancona, milano, torino. Bari then goes in at 1, which newIndex reports,
// and the list holds four items with indices 0 to 3.
TEST_F(Lists, ItemsDataSortingAndErrors) {
    ComboBox cmb(nullptr, vbComboDropDownList);
    cmb.setSorted(true);
    for (const char* s : {"torino", "Ancona", "milano"}) cmb.addItem(QString::fromLatin1(s));
    EXPECT_EQ(cmb.list(0).toStdString(), "Ancona");
    EXPECT_EQ(cmb.list(2).toStdString(), "torino");
    cmb.addItem(QStringLiteral("Bari"));
    EXPECT_EQ(cmb.newIndex(), 1);
    EXPECT_EQ(cmb.listIndex(), -1) << "adding items chooses nothing";
    EXPECT_EQ(cmb.text().toStdString(), "");
    // Item data belongs to the item at its sorted place: 70 goes to Bari, and Ancona keeps the
    // default 0.
    cmb.setItemData(1, 70);
    EXPECT_EQ(cmb.itemData(1), 70);
    EXPECT_EQ(cmb.itemData(0), 0);
    // Reading the text of an index out of range gives an empty string, while the calls below
    // raise, each with its own error number.
    EXPECT_EQ(cmb.list(9).toStdString(), "");
    EXPECT_EQ(errorOf([&] { cmb.setListIndex(4); }), 380);
    EXPECT_EQ(errorOf([&] { cmb.itemData(4); }), 381);
    EXPECT_EQ(errorOf([&] { cmb.setText(QStringLiteral("Napoli")); }), 383);
    EXPECT_EQ(errorOf([&] { cmb.removeItem(4); }), 5);
    // Removing the chosen item leaves nothing chosen, instead of moving the choice to a neighbour.
    cmb.setListIndex(3);
    cmb.removeItem(3);
    EXPECT_EQ(cmb.listIndex(), -1);
    EXPECT_EQ(cmb.defaultValue().toText().toStdString(), "");
}

// listIndex follows the edit line: "ri" is only the start of an item and "RIETI SUD" only starts
// with one, so neither counts as a choice.
TEST_F(Lists, AnEditedLineIsNoChoice) {
    ComboBox cmb(nullptr, vbComboDropDown);
    cmb.addItem(QStringLiteral("ROMA"));
    cmb.addItem(QStringLiteral("RIETI"));
    cmb.setText(QStringLiteral("ri"));
    EXPECT_EQ(cmb.listIndex(), -1);
    EXPECT_EQ(cmb.text().toStdString(), "ri") << "adding items keeps the edit line";
    cmb.setListIndex(1);
    EXPECT_EQ(cmb.text().toStdString(), "RIETI");
    cmb.setText(QStringLiteral("RIETI SUD"));
    EXPECT_EQ(cmb.listIndex(), -1);
    // The index was lost to the edited text, so choosing 1 again has to write "RIETI" back into
    // the edit line.
    cmb.setListIndex(1);
    EXPECT_EQ(cmb.text().toStdString(), "RIETI");
    cmb.clear();
    EXPECT_EQ(cmb.listCount(), 0);
    EXPECT_EQ(cmb.text().toStdString(), "") << "clearing empties the edit line, as the Windows control does";
}

TEST_F(Lists, TheOpenListShowsItsLongestItemWhole) {
    ComboBox cmb(nullptr, vbComboDropDown);
    const QString lunga = QStringLiteral("D:  /mnt/una/cartella/con/un/nome/molto/lungo/python");
    cmb.addItem(QStringLiteral("C:  /root"));
    cmb.addItem(lunga);
    // The box is made far narrower than the long item, so a list that merely copied the box's
    // width would fail.
    cmb.resize(60, cmb.sizeHint().height());
    uitest::showActive(&cmb);
    static_cast<QComboBox&>(cmb).showPopup();
    // The viewport is measured, not the view, because frame and scroll bar take space from the
    // text.
    EXPECT_GT(cmb.view()->viewport()->width(), cmb.view()->fontMetrics().horizontalAdvance(lunga));
    cmb.hidePopup();
}

// The selected items and the current one are separate: 0 and 2 are selected, while listIndex goes
// to 1 and then to -1 for none.
TEST_F(Lists, ListBoxChoiceAndMultipleSelection) {
    ListBox lst(nullptr, 1);
    for (const char* s : {"a", "b", "c"}) lst.addItem(QString::fromLatin1(s));
    lst.setSelected(0, true);
    lst.setSelected(2, true);
    EXPECT_EQ(lst.selCount(), 2);
    EXPECT_TRUE(lst.selected(2));
    lst.setListIndex(1);
    EXPECT_EQ(lst.text().toStdString(), "b");
    lst.setListIndex(-1);
    EXPECT_EQ(lst.listIndex(), -1);
}

class Tabs : public uitest::UiTest {};

TEST_F(Tabs, TabsCaptionsVisibilityAndClick) {
    SSTab tab(nullptr, 3);
    QStringList clicks;
    // The handler gets the tab that was left, and tab() already gives the new one. Choosing tab 1
    // twice logs a single "0->1".
    tab.onClick = [&](int previous) { clicks << QStringLiteral("%1->%2").arg(previous).arg(tab.tab()); };
    tab.setTabCaption(1, QStringLiteral("Riq. 5"));
    tab.setTab(1);
    tab.setTab(1);
    tab.setTabVisible(2, false);
    tab.setTabEnabled(0, false);
    EXPECT_EQ(tab.tabCaption(1).toStdString(), "Riq. 5");
    EXPECT_EQ(tab.caption().toStdString(), "Riq. 5");
    EXPECT_FALSE(tab.tabVisible(2));
    EXPECT_FALSE(tab.tabEnabled(0));
    EXPECT_EQ(clicks.join(QLatin1Char(' ')).toStdString(), "0->1");
    // Tabs count from 0, so with three of them 3 is the first index refused.
    EXPECT_EQ(errorOf([&] { tab.setTab(3); }), 380);
    auto* txt = new TextBox(tab.page(2));
    // The parent widget is the page, yet container() has to name the tab control that holds it.
    EXPECT_EQ(txt->container(), &tab);
    // Declared after tab, so it is destroyed first and leaves its parent page before that page
    // goes; the other way round, the page would delete an object that lives on the stack.
    SSTab inner(tab.page(0), 2);
    EXPECT_EQ(inner.container(), &tab) << "tabs nest";
    tab.setTabs(2);
    EXPECT_EQ(tab.tabs(), 2);
}

class DatePickers : public uitest::UiTest {};

// Only a picker with a check box can hold no date. The text "31/12/2024" is read day first.
TEST_F(DatePickers, NullOnlyWithACheckBox) {
    DTPicker plain;
    DTPicker checked(nullptr, true);
    int changes = 0;
    checked.onChange = [&] { ++changes; };
    checked.setValue(vb::Variant(QStringLiteral("31/12/2024")));
    EXPECT_EQ(checked.value().toQDate(), QDate(2024, 12, 31));
    checked.setValue(vb::Variant::null());
    EXPECT_TRUE(checked.value().isNull());
    // An empty text also means no date. The picker is already null here, so onChange stays silent
    // and the total is 3, not 4.
    checked.setValue(vb::Variant(QString()));
    checked.setValue(vb::Variant(QDate(2024, 12, 31)));
    EXPECT_EQ(changes, 3) << "set, cleared, set again; clearing twice is one change";
    // The plain picker tells the two refusals apart: null is an invalid value (380), text that is
    // no date a type mismatch (13). It still holds a date after both.
    EXPECT_EQ(errorOf([&] { plain.setValue(vb::Variant::null()); }), 380);
    EXPECT_EQ(errorOf([&] { plain.setValue(vb::Variant(QStringLiteral("non è una data"))); }), 13);
    EXPECT_FALSE(plain.value().isNull());
}

class DataBoundCombos : public uitest::UiTest {
protected:
    void TearDown() override {
        // The query runner is set for the whole program, so one left behind, with its captured
        // locals, would reach the next test.
        setQueryRunner(nullptr);
        UiTest::TearDown();
    }
    // RM is row 0 and MI row 1; the tests rely on this order when they move by key or add a row in
    // front.
    static DataRows provinces() {
        DataRows r;
        r.fields = {QStringLiteral("CODICE"), QStringLiteral("DESCRIZIONE")};
        r.rows = {{vb::Variant("RM"), vb::Variant("ROMA")}, {vb::Variant("MI"), vb::Variant("MILANO")}};
        return r;
    }
};

TEST_F(DataBoundCombos, BoundTextChoosesTheRowAndKeepsAValueTheListLacks) {
    DBCombo cmb(nullptr, vbComboDropDownList);
    // The field names are given in another case than the rows' own, so the lookup has to ignore
    // case.
    cmb.setListField(QStringLiteral("descrizione"));
    cmb.setBoundColumn(QStringLiteral("Codice"));
    cmb.setRows(provinces());
    QStringList events;
    cmb.onChange = [&] { events << QStringLiteral("Change"); };
    cmb.onClick = [&](int area) { events << QStringLiteral("Click(%1)").arg(area); };
    cmb.setBoundText(QStringLiteral("MI"));
    EXPECT_EQ(cmb.text().toStdString(), "MILANO");
    EXPECT_EQ(cmb.boundText().toStdString(), "MI");
    // No row has XX: the shown text goes empty, but boundText keeps the code, so saving the record
    // would not wipe it.
    cmb.setBoundText(QStringLiteral("XX"));
    EXPECT_EQ(cmb.text().toStdString(), "");
    EXPECT_EQ(cmb.boundText().toStdString(), "XX") << "a code the list lacks is not lost";
    cmb.setBoundText(QStringLiteral("RM"));
    DataRows more = provinces();
    // The new first row moves RM from 0 to 1. The choice has to follow the code and not the row
    // number.
    more.rows.prepend({vb::Variant("AN"), vb::Variant("ANCONA")});
    cmb.setRows(more);
    EXPECT_EQ(cmb.boundText().toStdString(), "RM") << "a refill keeps the bound value";
    EXPECT_EQ(cmb.text().toStdString(), "ROMA");
    // The three Changes come from MI, XX and RM. The refill adds none, as the bound value stays
    // the same.
    EXPECT_EQ(events.join(QLatin1Char(' ')).toStdString(), "Change Change Change") << "code raises no Click";
    EXPECT_EQ(cmb.typeName().toStdString(), "DBCombo");
}

// The handler notes the value before it throws, so seen proves that the new value is in place when
// Change is raised. The error reaches the caller, and the value stays set.
TEST_F(DataBoundCombos, ChangeHandlersSeeTheNewValueAndMayRaise) {
    DBCombo cmb(nullptr, vbComboDropDownList);
    cmb.setListField(QStringLiteral("DESCRIZIONE"));
    cmb.setBoundColumn(QStringLiteral("CODICE"));
    cmb.setRows(provinces());
    cmb.setBoundText(QStringLiteral("RM"));
    QStringList seen;
    cmb.onChange = [&] {
        seen << cmb.boundText();
        throw vb::Errore(5);
    };
    cmb.onClick = [&](int area) { seen << QStringLiteral("Click(%1)").arg(area); };
    EXPECT_EQ(errorOf([&] { cmb.setBoundText(QStringLiteral("XX")); }), 5) << "the error reaches the code that set it";
    EXPECT_EQ(cmb.boundText().toStdString(), "XX");
    EXPECT_EQ(errorOf([&] { cmb.setBoundText(QStringLiteral("MI")); }), 5);
    // Without the throwing handler, the key press below tests only whether Click still works after
    // two failed Changes.
    cmb.onChange = nullptr;
    uitest::showActive(&cmb);
    uitest::focus(&cmb);
    // MI is row 1, so Up moves to RM in row 0, a choice made by the user.
    QTest::keyClick(&cmb, Qt::Key_Up);
    EXPECT_EQ(seen.join(QLatin1Char(' ')).toStdString(), "XX MI Click(2)")
        << "the user's choice after an error still clicks";
}

// Typing the whole of "ROMA" binds its code as a choice would. One more letter makes "ROMAX",
// which matches no row, so the bound value goes empty.
TEST_F(DataBoundCombos, TypingAListTextBindsItsRow) {
    DBCombo cmb(nullptr, vbComboDropDown);
    cmb.setListField(QStringLiteral("DESCRIZIONE"));
    cmb.setBoundColumn(QStringLiteral("CODICE"));
    cmb.setRows(provinces());
    uitest::showActive(&cmb);
    uitest::focus(&cmb);
    QTest::keyClicks(&cmb, QStringLiteral("ROMA"));
    EXPECT_EQ(cmb.boundText().toStdString(), "RM");
    QTest::keyClicks(&cmb, QStringLiteral("X"));
    EXPECT_EQ(cmb.boundText().toStdString(), "");
}

TEST_F(DataBoundCombos, AWindowsDataControlsAreFedAfterLoad) {
    QStringList asked;
    // The fake runner logs its three arguments, so the final check covers both their values and
    // the number of queries.
    setQueryRunner([&](const QString& db, const QString& connect, const QString& source) {
        asked << db + QLatin1Char('|') + connect + QLatin1Char('|') + source;
        return provinces();
    });
    Form w(QStringLiteral("frm_33_ModuloSE"));
    auto* data = new Data(&w, QStringLiteral("Data1"));
    auto* cmb = new DBCombo(w.body(), vbComboDropDownList);
    cmb->setListField(QStringLiteral("DESCRIZIONE"));
    cmb->setBoundColumn(QStringLiteral("CODICE"));
    cmb->setRowSource(data);
    data->setRecordSource(QStringLiteral("SELECT CODICE, DESCRIZIONE FROM TABELLA_PRV"));
    data->setConnect(QStringLiteral("Access 2000;"));
    // The database name is known only once onLoad runs. A query made earlier would log an empty
    // name, and one made both before and after would log two entries.
    w.onLoad = [&] { data->setDatabaseName(QStringLiteral("/dati/zelvo.mdb")); };
    w.load();
    EXPECT_EQ(asked.join(QLatin1Char(';')).toStdString(),
              "/dati/zelvo.mdb|Access 2000;|SELECT CODICE, DESCRIZIONE FROM TABELLA_PRV");
    EXPECT_EQ(cmb->listCount(), 2);
    setQueryRunner(nullptr);
    // Without a runner, refresh raises 91 instead of leaving the old rows in silence.
    EXPECT_EQ(errorOf([&] { data->refresh(); }), 91);
    w.unload();
}

// Gives each test an image list with two pictures, red at index 1 and blue at index 2, which the
// tests reach by key or by number.
class Views : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        QImage img(16, 16, QImage::Format_RGB32);
        img.fill(Qt::red);
        images.add(Picture(QPixmap::fromImage(img)), QStringLiteral("pacchetto"));
        // The same QImage can be refilled, since the first pixmap already has its own copy of the
        // red pixels.
        img.fill(Qt::blue);
        images.add(Picture(QPixmap::fromImage(img)), QStringLiteral("personafisicaM"));
    }
    ImageList images;
};

TEST_F(Views, TreeNodesByKeyRelativeAndIndex) {
    TreeView tv;
    tv.setImageList(&images);
    Node* p = tv.addNode(QStringLiteral("P1"), QStringLiteral("Pacchetto 1"), vb::Variant("pacchetto"));
    tv.addNode(vb::Variant("P1"), tvwChild, QStringLiteral("F7"), QStringLiteral("ROSSI MARIO"), vb::Variant(2));
    // F7 is at position 0 under P1, so tvwPrevious puts F3 there and moves F7 to 1.
    tv.addNode(vb::Variant("F7"), tvwPrevious, QStringLiteral("F3"), QStringLiteral("BIANCHI ANNA"));
    // P0 is added last but shown first: its index is 4 while its place among the roots is 0.
    tv.addNode(vb::Variant(), tvwFirst, QStringLiteral("P0"), QStringLiteral("Pacchetto 0"));
    EXPECT_EQ(tv.nodeCount(), 4);
    EXPECT_EQ(p->children(), 2);
    EXPECT_EQ(p->child()->key().toStdString(), "F3");
    EXPECT_EQ(p->child()->next()->key().toStdString(), "F7");
    EXPECT_EQ(tv.node(vb::Variant("F7"))->parent(), p);
    EXPECT_EQ(tv.node(vb::Variant(4))->key().toStdString(), "P0") << "indices follow the order of adding";
    EXPECT_EQ(tv.topLevelItem(0), tv.node(vb::Variant("P0")));
    EXPECT_EQ(errorOf([&] { tv.addNode(QStringLiteral("P1"), QStringLiteral("doppio")); }), 35602);
    EXPECT_EQ(errorOf([&] { tv.node(vb::Variant("Z9")); }), 35601);
    EXPECT_EQ(errorOf([&] { tv.node(vb::Variant(5)); }), 35600);
    // The key "Q" is fine but the image is not in the list. The lookup fails before the node is
    // made, so the count stays at 4.
    EXPECT_EQ(errorOf([&] { tv.addNode(QStringLiteral("Q"), QStringLiteral("x"), vb::Variant("manca")); }), 35601);
    EXPECT_EQ(tv.nodeCount(), 4) << "a refused node is not added";
    // P1 takes F3 and F7 with it, leaving only P0.
    tv.removeNode(vb::Variant("P1"));
    EXPECT_EQ(tv.nodeCount(), 1);
    EXPECT_EQ(errorOf([&] { tv.node(vb::Variant("F7")); }), 35601) << "descendants go too";
    // The keys of removed descendants are free again, so this must not raise 35602.
    tv.addNode(QStringLiteral("F7"), QStringLiteral("di nuovo"));
}

// A node text longer than the view is not cut short: the view scrolls to it.
TEST_F(Views, ALongNodeTextShowsWholeAndTheViewScrolls) {
    TreeView tv;
    Node* radice = tv.addNode(QStringLiteral("B"), QStringLiteral("1 - (S1) ISCRIZIONE DI SOCIETA, CONSORZIO, GEIE, ENTE PUBBLICO ECONOMICO"));
    Node* figlio = tv.addNode(vb::Variant("B"), tvwChild, QStringLiteral("M"),
                              QStringLiteral("3 - (INTERCALARE S) ELENCO DEI SOCI E DEGLI ALTRI TITOLARI DI DIRITTI SU AZIONI O QUOTE"));
    tv.resize(220, 120);
    uitest::showActive(&tv);
    // The child's row has no rectangle while its parent is closed, so the root has to be expanded
    // before measuring.
    figlio->ensureVisible();
    // Lets the pending layout run, so that the column width and the scroll range are up to date.
    QCoreApplication::processEvents();
    for (Node* n : {radice, figlio}) {
        const int testo = tv.fontMetrics().horizontalAdvance(n->text());
        EXPECT_GE(tv.visualItemRect(n).width(), testo) << n->key().toStdString();
    }
    // A range above 0 means the column is wider than the view and can be scrolled.
    EXPECT_GT(tv.horizontalScrollBar()->maximum(), 0);
}

TEST_F(Views, NodeClickAndNodeCheckComeFromTheUserOnly) {
    TreeView tv;
    tv.setCheckboxes(true);
    Node* a = tv.addNode(QStringLiteral("G1"), QStringLiteral("Gruppo"));
    Node* b = tv.addNode(vb::Variant("G1"), tvwChild, QStringLiteral("E1"), QStringLiteral("Elenco"));
    QStringList events;
    tv.onNodeClick = [&](Node* n) { events << QStringLiteral("NodeClick ") + n->key(); };
    tv.onNodeCheck = [&](Node* n) { events << QStringLiteral("NodeCheck ") + n->key() + (n->checked() ? "+" : "-"); };
    tv.resize(300, 200);
    uitest::showActive(&tv);
    // Selecting, ticking and expanding from code come first, and the log must still be empty
    // before the real click.
    tv.setSelectedItem(a);
    b->setChecked(true);
    b->ensureVisible();
    EXPECT_TRUE(a->expanded());
    EXPECT_TRUE(events.isEmpty());
    QTest::mouseClick(tv.viewport(), Qt::LeftButton, Qt::NoModifier, tv.visualItemRect(b).center());
    EXPECT_EQ(tv.selectedItem(), b);
    // Writing the role directly emits itemChanged while the view is not quiet. The box was ticked
    // by code above, so clearing it logs "E1-".
    b->setData(0, Qt::CheckStateRole, Qt::Unchecked);  // what the user's tick does to the item
    EXPECT_FALSE(b->checked());
    EXPECT_EQ(events.join(QLatin1Char(',')).toStdString(), "NodeClick E1,NodeCheck E1-");
    // Turning the boxes off has to empty the role, not just store "unchecked", or the box would
    // still be drawn.
    tv.setCheckboxes(false);
    EXPECT_FALSE(b->data(0, Qt::CheckStateRole).isValid());
}

// A handler that refuses a tick rebuilds the tree, as the workbench's panel
// list does: the nodes go while the view is still storing the tick. Both
// ways of ticking, the space bar and a click on the box, several times over.
TEST_F(Views, ANodeCheckHandlerMayRebuildTheTree) {
    TreeView tv;
    tv.setCheckboxes(true);
    const QStringList chiavi = {QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("B3")};
    // Deletes every node and makes new ones, all ticked, so pointers taken before the call are no
    // longer valid.
    auto costruisci = [&] {
        tv.clearNodes();
        for (const QString& k : chiavi) tv.addNode(k, QStringLiteral("Riquadro ") + k)->setChecked(true);
    };
    costruisci();
    QStringList events;
    tv.onNodeClick = [&](Node* n) { events << QStringLiteral("NodeClick ") + n->key(); };
    tv.onNodeCheck = [&](Node* n) {
        // The key is copied because costruisci deletes n, and the key is needed afterwards to
        // select the new node.
        const QString chiave = n->key();
        events << QStringLiteral("NodeCheck ") + chiave + (n->checked() ? "+" : "-");
        costruisci();
        tv.setSelectedItem(tv.node(vb::Variant(chiave)));
    };
    tv.resize(300, 200);
    uitest::showActive(&tv);
    QStringList attesi;
    for (int volta = 0; volta < 10; ++volta) {
        // The key changes every turn in a cycle of 3 and the way of ticking in a cycle of 2, so
        // the first six turns try each node with both.
        const QString chiave = chiavi.at(volta % chiavi.size());
        if (volta % 2 == 0) {
            tv.setSelectedItem(tv.node(vb::Variant(chiave)));
            QTest::keyClick(&tv, Qt::Key_Space);
        } else {
            QStyleOptionViewItem opt;
            opt.initFrom(&tv);
            opt.rect = tv.visualItemRect(tv.node(vb::Variant(chiave)));
            // The style works out a place for the check box only when the option says there is
            // one.
            opt.features |= QStyleOptionViewItem::HasCheckIndicator;
            const QPoint casella = tv.QWidget::style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, &tv).center();
            QTest::mouseClick(tv.viewport(), Qt::LeftButton, Qt::NoModifier, casella);
        }
        // The click on the box of a node the handler removed raises nothing more.
        attesi << QStringLiteral("NodeCheck ") + chiave + QStringLiteral("-");
        // Stops the test here if the rebuild went wrong, as the lines below look the nodes up by
        // key.
        ASSERT_EQ(tv.nodeCount(), 3);
        EXPECT_EQ(tv.selectedItem(), tv.node(vb::Variant(chiave)));
        for (const QString& k : chiavi) EXPECT_TRUE(tv.node(vb::Variant(k))->checked()) << k.toStdString();
    }
    // Each turn clears a box that the rebuild ticks again, so ten "-" events are expected. No
    // NodeClick may appear, neither from the space bar nor from the click on a box.
    EXPECT_EQ(events.join(QLatin1Char(',')).toStdString(), attesi.join(QLatin1Char(',')).toStdString());
}

// Columns count from 1 in column() but from 0 in Qt's isColumnHidden, so isColumnHidden(1) asks
// about the second column, hidden by its width of 0.
TEST_F(Views, ListColumnsItemsAndSorting) {
    ListView lv;
    lv.setSmallIcons(&images);
    lv.addColumn(QStringLiteral("Denominazione"), 2800);
    lv.addColumn(QStringLiteral("Tipo Soggetto"), 0);
    lv.addColumn(QStringLiteral("Data Controllo"), 1300, QStringLiteral("data"));
    lv.addItem(-1, QStringLiteral("F|12"), QStringLiteral("rossi"), vb::Variant("personafisicaM"))->setSubItem(2, QStringLiteral("02/01/2024"));
    lv.addItem(-1, QStringLiteral("G|3"), QStringLiteral("Alfa srl"))->setSubItem(2, QStringLiteral("01/01/2024"));
    // Inserted at index 1, so F|5 comes before the two items added earlier.
    lv.addItem(1, QStringLiteral("F|5"), QStringLiteral("BIANCHI"))->setSubItem(2, QStringLiteral("03/01/2024"));
    EXPECT_EQ(lv.item(vb::Variant(1))->key().toStdString(), "F|5");
    EXPECT_TRUE(lv.isColumnHidden(1));
    EXPECT_EQ(lv.column(vb::Variant("data"))->index(), 3);
    EXPECT_EQ(lv.column(vb::Variant(1))->width(), 2800);
    // By text the order is Alfa, BIANCHI, rossi. Comparing with regard to case would also put
    // "rossi" last, but descending order has to reverse the same list.
    lv.setSorted(true);
    auto order = [&] {
        QStringList keys;
        for (int i = 1; i <= lv.itemCount(); ++i) keys << lv.item(vb::Variant(i))->key();
        return keys.join(QLatin1Char(' ')).toStdString();
    };
    EXPECT_EQ(order(), "G|3 F|5 F|12") << "text order without regard to case";
    lv.setSortOrder(lvwDescending);
    EXPECT_EQ(order(), "F|12 F|5 G|3");
    // Sort key 2 is the third column, the same number setSubItem uses. The dates 01, 02 and 03
    // belong to G|3, F|12 and F|5.
    lv.setSortKey(2);
    lv.setSortOrder(lvwAscending);
    EXPECT_EQ(order(), "G|3 F|12 F|5");
    // The date is filled in after addItem has returned, so the list has to be in order again after
    // setSubItem as well. "00/00/0000" sorts before the other dates.
    lv.addItem(-1, QStringLiteral("G|9"), QStringLiteral("Zeta"))->setSubItem(2, QStringLiteral("00/00/0000"));
    EXPECT_EQ(lv.item(vb::Variant("G|9"))->index(), 1) << "a new item takes its place";
    EXPECT_EQ(lv.item(vb::Variant("F|12"))->subItem(2).toStdString(), "02/01/2024");
    EXPECT_EQ(errorOf([&] { lv.addItem(-1, QStringLiteral("F|5"), QStringLiteral("x")); }), 35602);
    EXPECT_EQ(errorOf([&] { lv.item(vb::Variant("F|99")); }), 35601);
    // Three columns leave two sub items, 1 and 2, as the first column is the item's own text.
    EXPECT_EQ(errorOf([&] { lv.item(vb::Variant(1))->subItem(3); }), 35600);
}

// Keys ignore case both when looking up and when checking for duplicates. Equal handles show that
// key and index lead to one shared picture and not to copies.
TEST_F(Views, ImagesByKeyOrIndexShareTheirHandles) {
    EXPECT_EQ(images.indexOf(vb::Variant("PersonaFisicaM")), 2);
    EXPECT_EQ(images.picture(vb::Variant("pacchetto")).handle(), images.picture(vb::Variant(1)).handle());
    EXPECT_NE(images.picture(vb::Variant(1)).handle(), images.picture(vb::Variant(2)).handle());
    EXPECT_EQ(errorOf([&] { images.add(Picture(), QStringLiteral("PACCHETTO")); }), 35602);
    EXPECT_EQ(errorOf([&] { images.picture(vb::Variant(3)); }), 35600);
}

class Pictures : public uitest::UiTest {};

TEST_F(Pictures, LoadedFromFilesWithTheLanguagesErrors) {
    QTemporaryDir dir;
    const QString gif = dir.filePath(QStringLiteral("info_large.gif"));
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::green);
    // Qt may have no GIF writer, so the file can hold PNG data under a .gif name; loadPicture then
    // has to go by the content, not the extension.
    ASSERT_TRUE(img.save(gif, "GIF") || img.save(gif, "PNG"));
    const Picture p = loadPicture(gif);
    EXPECT_FALSE(p.isNull());
    EXPECT_EQ(p.pixmap().size(), QSize(8, 8));
    Image image;
    image.setPicture(p);
    image.setStretch(true);
    // Stretching changes only how the picture is drawn, so the one read back equals the one set.
    EXPECT_EQ(image.picture(), p);
    EXPECT_EQ(errorOf([&] { loadPicture(dir.filePath(QStringLiteral("manca.ico"))); }), 53);
    // A file that exists but holds no image raises 481, while a missing one raises 53.
    QFile bad(dir.filePath(QStringLiteral("rotta.gif")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("non è un'immagine");
    // Closing writes the buffered bytes to disk before loadPicture reads them.
    bad.close();
    EXPECT_EQ(errorOf([&] { loadPicture(bad.fileName()); }), 481);
}

class Bars : public uitest::UiTest {};

TEST_F(Bars, StatusPanelsAndProgressRange) {
    StatusBar sb(nullptr, 2);
    sb.setPanelText(2, QStringLiteral("Validazione in corso"));
    EXPECT_EQ(sb.panelText(2).toStdString(), "Validazione in corso");
    // Panels count from 1, so with two of them panel 3 is the first out of range.
    EXPECT_EQ(errorOf([&] { sb.panel(3); }), 35600);
    ProgressBar pb;
    pb.setMin(1);
    pb.setMax(11);
    pb.setValue(6);
    EXPECT_FLOAT_EQ(pb.value(), 6);
    // (6 - 1) / (11 - 1) is 0.5, shown as 5000 on the Qt bar below, whose range is finer than the
    // control's own.
    EXPECT_EQ(pb.QProgressBar::value(), 5000) << "half way";
    EXPECT_EQ(errorOf([&] { pb.setValue(12); }), 380);
    // A maximum of 0 would fall below the minimum of 1.
    EXPECT_EQ(errorOf([&] { pb.setMax(0); }), 380);
}

struct ColorCase {
    long color;
    QColor shown;
};

// GoogleTest finds this by its name and argument type, and names a failing colour in hexadecimal.
void PrintTo(const ColorCase& c, std::ostream* os) { *os << std::hex << c.color; }

class Colors : public ::testing::TestWithParam<ColorCase> {};

TEST_P(Colors, LongsBecomeTheirColours) { EXPECT_EQ(toQColor(GetParam().color), GetParam().shown); }

// rgb(1, 2, 3) has three different parts, so swapped red and blue would show, which a grey cannot
// reveal. The last three are system colours, expected as fixed values whatever the desktop's
// theme.
INSTANTIATE_TEST_SUITE_P(Look, Colors,
                         ::testing::Values(ColorCase{vbYellow, QColor(255, 255, 0)}, ColorCase{vbRed, QColor(255, 0, 0)},
                                           ColorCase{rgb(238, 238, 238), QColor(238, 238, 238)},
                                           ColorCase{rgb(1, 2, 3), QColor(1, 2, 3)},
                                           ColorCase{vbWindowBackground, QColor(255, 255, 255)},
                                           ColorCase{vbButtonFace, QColor(240, 240, 240)},
                                           ColorCase{vbGrayText, QColor(109, 109, 109)}));

class ControlLook : public uitest::UiTest {};

TEST_F(ControlLook, ColoursFontsAndToolTipsKeepWhatWasSet) {
    TextBox txt;
    EXPECT_EQ(txt.backColor(), vbWindowBackground);
    txt.setBackColor(vbYellow);
    txt.setToolTipText(QStringLiteral("Dato obbligatorio"));
    txt.setFontName(QStringLiteral("Tahoma"));
    txt.setFontItalic(true);
    EXPECT_EQ(txt.backColor(), vbYellow);
    EXPECT_EQ(txt.editor()->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(txt.toolTipText().toStdString(), "Dato obbligatorio");
    EXPECT_EQ(txt.fontName().toStdString(), "Tahoma") << "the name as set, whatever the machine shows";
    EXPECT_TRUE(txt.fontItalic());
    txt.setBackColor(vbWindowBackground);
    EXPECT_EQ(txt.backColor(), vbWindowBackground);
    // Setting the default colour has to remove the editor's own palette, not paint the same colour
    // over it, or later changes of style would not show.
    EXPECT_FALSE(txt.editor()->testAttribute(Qt::WA_SetPalette)) << "back to the style's own look";
    CheckBox chk;
    EXPECT_EQ(chk.backColor(), vbButtonFace);
    chk.setBackColor(vbYellow);
    EXPECT_TRUE(chk.autoFillBackground());
    // 3 lies outside the values a check box accepts and raises 380.
    EXPECT_EQ(errorOf([&] { chk.setValue(3); }), 380);
}

// A mandatory field is painted yellow whatever kind of combo it is: a
// drop-down list has no edit field, and its face must take the colour too.
TEST_F(ControlLook, YellowComboFacesAreYellowOnScreen) {
    // Looks at the pixel in the middle, away from the border and the arrow. The limits are loose
    // so that shading by the style does not fail the test.
    auto giallo = [](const QImage& img) {
        const QColor c = img.pixelColor(img.width() / 2, img.height() / 2);
        return c.red() > 200 && c.green() > 200 && c.blue() < 120;
    };
    for (int stile : {vbComboDropDownList, vbComboDropDown}) {
        ComboBox cmb(nullptr, stile);
        cmb.resize(200, 24);
        cmb.setBackColor(vbYellow);
        // grab() paints the combo without showing it, so this checks the pixels drawn and not just
        // the palette.
        EXPECT_TRUE(giallo(cmb.grab().toImage())) << "style " << stile;
        cmb.setBackColor(vbWindowBackground);
        EXPECT_FALSE(giallo(cmb.grab().toImage())) << "style " << stile << " back to the style's look";
    }
}

// Four clicks and two setValue calls give three entries at most: the label, the bare frame and the
// button pressed by setValue(true). The right button and setValue(false) add none.
TEST_F(ControlLook, LabelsAsLinksAndButtonsClickedByCode) {
    Frame fra(nullptr, QStringLiteral("Note"));
    auto* lblNote = new Label(&fra, QStringLiteral("Importa Note"));
    lblNote->setToolTipText(QStringLiteral("Click per importare una nota"));
    lblNote->move(20, 30);
    lblNote->setAutoSize(true);
    auto* cmd = new CommandButton(&fra, QStringLiteral("&Salva"));
    cmd->move(20, 80);
    fra.resize(300, 150);
    QStringList clicks;
    fra.onClick = [&] { clicks << QStringLiteral("fra"); };
    lblNote->onClick = [&] { clicks << QStringLiteral("lblNote"); };
    cmd->onClick = [&] { clicks << QStringLiteral("cmd"); };
    uitest::showActive(&fra);
    QTest::mouseClick(lblNote, Qt::LeftButton);
    // The point (250, 120) is clear of both children, so the click belongs to the frame.
    QTest::mouseClick(&fra, Qt::LeftButton, Qt::NoModifier, QPoint(250, 120));
    QTest::mouseClick(lblNote, Qt::RightButton);
    cmd->setValue(true);
    cmd->setValue(false);
    EXPECT_EQ(clicks.join(QLatin1Char(' ')).toStdString(), "lblNote fra cmd") << "the label's click stays the label's";
    EXPECT_EQ(lblNote->toolTipText().toStdString(), "Click per importare una nota");
}

// QFontInfo describes the font really used, while QFont keeps the name asked for. The fallback
// therefore has to supply a fixed-pitch face for Courier New without changing the name that
// programs read back.
TEST_F(ControlLook, WindowsFontsFallBackToFamiliesTheMachineHas) {
    const QFontInfo tahoma(ui::font(QStringLiteral("Tahoma"), 8));
    const QFontInfo courier(ui::font(QStringLiteral("Courier New"), 8));
    EXPECT_FALSE(tahoma.family().isEmpty());
    EXPECT_TRUE(courier.fixedPitch()) << courier.family().toStdString();
    EXPECT_EQ(ui::font(QStringLiteral("Tahoma"), 8).family().toStdString(), "Tahoma");
}

TEST_F(ControlLook, TheClipboardsText) {
    clipboard::setText(QStringLiteral("nota copiata"));
    EXPECT_EQ(clipboard::getText().toStdString(), "nota copiata");
    clipboard::clear();
    EXPECT_TRUE(clipboard::getText().isEmpty());
}

}  // namespace
