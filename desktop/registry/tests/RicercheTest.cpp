// The code-table searches: what each dialog lists for the texts it is opened
// with or the user types, the choice handed back, and the municipality
// look-up of the form windows going through the municipality search.

#include "core/common/commonCombo.h"
#include "desktop/framework/RicercheCodici.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/ProgramDatabaseCopy.h"
#include "tests/support/UiTest.h"

#include "core/common/Globali.h"

#include <QTest>

namespace {

// The rows are picked for the edge cases: MILANO and MILAZZO share a prefix but not a province,
// L'AQUILA puts a quote into the search text, and MI*NO holds a character that could act as a
// wildcard. Adding a row can change the lists expected below, which are compared whole and in
// order.
const char* const kTabelleRicerca = R"(
CREATE TABLE TABELLA_PRV (CODICE TEXT(2) PRIMARY KEY, DESCRIZIONE TEXT(60));
CREATE TABLE TABELLA_COM (CODICE TEXT(4) PRIMARY KEY, DESCRIZIONE TEXT(60), CODICEPV TEXT(2), CAP TEXT(5));
CREATE TABLE TABELLA_AE7 ([CODICE GRUPPO] TEXT(2) PRIMARY KEY, DESCRIZIONE TEXT(150));
CREATE TABLE TABELLA_AE2 ([CODICE ATTIVITA'] TEXT(8) PRIMARY KEY, [CODICE GRUPPO] TEXT(2), DESCRIZIONE TEXT(255));
CREATE TABLE TABELLA_TEC (CODICE TEXT(2) PRIMARY KEY, DESCRIZIONE TEXT(60));
CREATE TABLE TABELLA_TER (CODICE TEXT(12) PRIMARY KEY, STATO TEXT(2), DESCRIZIONE TEXT(120));
INSERT INTO TABELLA_PRV VALUES ('MI', 'MILANO');
INSERT INTO TABELLA_PRV VALUES ('ME', 'MESSINA');
INSERT INTO TABELLA_PRV VALUES ('AQ', 'L''AQUILA');
INSERT INTO TABELLA_COM VALUES ('F205', 'MILANO', 'MI', '20100');
INSERT INTO TABELLA_COM VALUES ('F206', 'MILAZZO', 'ME', '98057');
INSERT INTO TABELLA_COM VALUES ('A345', 'L''AQUILA', 'AQ', '67100');
INSERT INTO TABELLA_COM VALUES ('X001', 'MI*NO', 'MI', '20000');
INSERT INTO TABELLA_AE7 VALUES ('A', 'AGRICOLTURA');
INSERT INTO TABELLA_AE7 VALUES ('C', 'MANIFATTURA');
INSERT INTO TABELLA_AE2 VALUES ('01.11.10', 'A', 'CEREALI');
INSERT INTO TABELLA_AE2 VALUES ('01.21.00', 'A', 'UVA');
INSERT INTO TABELLA_AE2 VALUES ('10.71.10', 'C', 'PANE');
INSERT INTO TABELLA_TEC VALUES ('IT', 'ITALIA');
INSERT INTO TABELLA_TEC VALUES ('DE', 'GERMANIA');
INSERT INTO TABELLA_TER VALUES ('ITRM', 'IT', 'ROMA');
INSERT INTO TABELLA_TER VALUES ('ITMI', 'IT', 'MILANO');
INSERT INTO TABELLA_TER VALUES ('DEK1101R', 'DE', 'BERLINO');
)";

// Builds the small database once per suite and new program-wide state per test. The tests insert
// and change no rows themselves, so they can share the tables. TabellaRicerche inherits the suite
// set-up but is a suite of its own, so the database is built again for it.
class Ricerche : public uitest::UiTest {
protected:
    static void SetUpTestSuite() { base = new support::FreshDatabase(QString::fromLatin1(kTabelleRicerca)); }
    static void TearDownTestSuite() {
        delete base;
        // The derived suite uses the same static pointer, so it must not keep the address of a
        // deleted database.
        base = nullptr;
    }
    void SetUp() override {
        uitest::UiTest::SetUp();
        g = std::make_unique<GlobaliDiProva>();
        (*g)->dbZelvo = base->handle();
    }
    void TearDown() override {
        g.reset();
        uitest::UiTest::TearDown();
    }
    // Copies the entries out as plain strings, so they can still be compared after the dialog has
    // been unloaded.
    static QStringList voci(const ui::ListBox& l) {
        QStringList r;
        for (int i = 0; i < l.listCount(); ++i) r << l.list(i);
        return r;
    }

    static support::FreshDatabase* base;
    std::unique_ptr<GlobaliDiProva> g;
};
support::FreshDatabase* Ricerche::base = nullptr;

// The activity codes shipped with the program: a code of the retail trade
// typed in the search, as the user types it, is listed.
TEST_F(Ricerche, TheShippedListHoldsTheRetailTradesCodes) {
    // The activity search is given no database by its caller, so the shipped data is put in place
    // of the small database in the program-wide state.
    support::ProgramDatabaseCopy programma;
    (*g)->dbZelvo = programma.handle();
    QStringList elenco;
    // The callback has to be registered before Ricerca is called: it drives the dialog while that
    // call is showing it, and the checks on what it collected follow afterwards.
    dialogs->driveModal(QStringLiteral("frm_410_Ricerca"), [&](ui::Form& f) {
        auto& r = static_cast<frm_410_Ricerca&>(f);
        uitest::showActive(&r);
        uitest::focus(r.txtCodAttivita->editor());
        // Ctrl+A selects what the box already holds, so the typed text replaces it.
        QTest::keyClick(r.txtCodAttivita->editor(), Qt::Key_A, Qt::ControlModifier);
        uitest::type(r.txtCodAttivita->editor(), QStringLiteral("47.61"));
        elenco = voci(*r.lstSelezione);
        f.unload();
    });
    frm_410_Ricerca w;
    w.Ricerca(QString());
    // Stops the test here if the list is empty, since first() below needs an entry.
    ASSERT_EQ(elenco.size(), 1) << elenco.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(elenco.first().startsWith(QStringLiteral("47.61.00 | G | COMMERCIO AL DETTAGLIO DI LIBRI NUOVI")))
        << elenco.first().toStdString();
}

// One search: the dialog, the texts it opens with (or, for the filter of the
// activity search, the group the user types), the entries listed, and the
// "VALORE NON CORRETTO!" boxes on the way.
struct CasoRicerca {
    // Selects the branch of the test; a value other than 100 or 410 runs the 420 dialog.
    int dialogo;  // 100, 410, 420
    // The text searched for: the start of a municipality name for 100, of an activity code for
    // 410, of a register code for 420.
    const char* primo;
    // The narrowing text: province for 100, group for 410, state for 420.
    const char* secondo;
    // Compared as a whole list, so the order of the entries counts too.
    QStringList attese;
    int avvisi = 0;
};

class TabellaRicerche : public Ricerche, public ::testing::WithParamInterface<CasoRicerca> {};

TEST_P(TabellaRicerche, ListsTheRowsTheTextsFind) {
    const CasoRicerca& c = GetParam();
    // The answers are queued first because the boxes come up while the dialog is being opened or
    // driven, when the test body is not in control.
    for (int i = 0; i < c.avvisi; ++i) boxes->answer(ui::vbOK, QStringLiteral("VALORE NON CORRETTO!"));
    const QString primo = QString::fromUtf8(c.primo);
    const QString secondo = QString::fromUtf8(c.secondo);
    QStringList elenco;
    bool selezionabile = false;
    // Works for the three dialogs through their common base class. It reads the list and the state
    // of the button before unloading, and closes without choosing, so the result checked in each
    // branch must be empty.
    auto leggi = [&](ui::Form& f) {
        auto& r = static_cast<ricerche::FinestraRicercaCodici&>(f);
        elenco = voci(*r.lstSelezione);
        selezionabile = r.cmdSeleziona->isEnabled();
        f.unload();
    };
    if (c.dialogo == 100) {
        dialogs->driveModal(QStringLiteral("frm_100_Ricerca"), leggi);
        frm_100_Ricerca w;
        w.Ricerca(base->handle(), QStringLiteral("TABELLA_COM"), QStringLiteral("DESCRIZIONE"), QStringLiteral("CODICEPV"), primo,
                  secondo);
        EXPECT_EQ(w.rsResult, nullptr);
    } else if (c.dialogo == 410) {
        // Ricerca takes just the code here, so the group is set once the dialog is open. For
        // "01.2" with "A" the list is read after both filters apply, leaving 01.21.00.
        dialogs->driveModal(QStringLiteral("frm_410_Ricerca"), [&](ui::Form& f) {
            static_cast<frm_410_Ricerca&>(f).txtGruppo->setText(secondo);
            leggi(f);
        });
        frm_410_Ricerca w;
        w.Ricerca(primo);
        EXPECT_EQ(w.CodAttivita, QString());
    } else {
        dialogs->driveModal(QStringLiteral("frm_420_RicercaEUID"), leggi);
        frm_420_RicercaEUID w;
        // The state comes first in this call, so the two texts of the case are passed in reverse
        // order.
        w.Ricerca(secondo, primo);
        EXPECT_EQ(w.CodEUID, QString());
    }
    EXPECT_EQ(elenco, c.attese);
    // The "nothing found" row is an entry of the list like the others, so a count above zero does
    // not mean there is something to choose; the button must be disabled for it.
    EXPECT_EQ(selezionabile, c.attese != QStringList{QStringLiteral("<Nessun record trovato>")});
}

// What a search without matches lists: one placeholder row, not an empty list.
const QStringList kNessuno{QStringLiteral("<Nessun record trovato>")};

// " mila " finds the same rows as "MILA", so outer spaces and case do not count, and "MI*" finds
// MI*NO but not MILANO, so the star is literal. "XZ" loses both letters, which leaves no province
// filter. An unknown group such as "Q" filters nothing, and its three rows come in order of
// description: CEREALI, PANE, UVA. For the same reason ITMI (MILANO) precedes ITRM (ROMA). An
// empty state brings up one warning box and finds no register.
INSTANTIATE_TEST_SUITE_P(
    Dialoghi, TabellaRicerche,
    ::testing::Values(
        // Municipalities: name prefix, within the provinces of the prefix given.
        CasoRicerca{100, "MILA", "", {"MILANO (MI)", "MILAZZO (ME)"}}, CasoRicerca{100, "MILA", "MI", {"MILANO (MI)"}},
        CasoRicerca{100, " mila ", "", {"MILANO (MI)", "MILAZZO (ME)"}},
        CasoRicerca{100, "L'A", "", {"L'AQUILA (AQ)"}}, CasoRicerca{100, "MI*", "", {"MI*NO (MI)"}},
        CasoRicerca{100, "MI", "M", {"MI*NO (MI)", "MILANO (MI)", "MILAZZO (ME)"}},
        CasoRicerca{100, "L", "AX", {"L'AQUILA (AQ)"}},  // "AX" loses its X: no province begins with it
        CasoRicerca{100, "MILA", "XZ", {"MILANO (MI)", "MILAZZO (ME)"}}, CasoRicerca{100, "ROMA", "", kNessuno},
        // Activities: code prefix, within the group typed when it is a group.
        CasoRicerca{410, "01", "", {"01.11.10 | A | CEREALI", "01.21.00 | A | UVA"}},
        CasoRicerca{410, "", "C", {"10.71.10 | C | PANE"}},
        CasoRicerca{410, "", "Q", {"01.11.10 | A | CEREALI", "10.71.10 | C | PANE", "01.21.00 | A | UVA"}},
        CasoRicerca{410, "01.2", "A", {"01.21.00 | A | UVA"}}, CasoRicerca{410, "9", "", kNessuno},
        // EUID registers: within the state given, by description.
        CasoRicerca{420, "", "IT", {"ITMI | IT | MILANO", "ITRM | IT | ROMA"}}, CasoRicerca{420, "ITR", "IT", {"ITRM | IT | ROMA"}},
        CasoRicerca{420, "", "DE", {"DEK1101R | DE | BERLINO"}}, CasoRicerca{420, "", "", kNessuno, 1}));

// Follows the whole path: the search window is installed, RicercaComune opens it with the text of
// the box, and the chosen row is written back into the three boxes.
TEST_F(Ricerche, ChoosingAMunicipalityHandsBackItsRowsThroughTheLookUp) {
    ricerche::installaRicercheCodici();
    ui::TextBox comune, provincia, cap;
    comune.setText(QStringLiteral("MILA"));
    dialogs->driveModal(QStringLiteral("frm_100_Ricerca"), [&](ui::Form& f) {
        auto& r = static_cast<frm_100_Ricerca&>(f);
        // "MILA" without a province lists MILANO at 0 and MILAZZO at 1, so the values expected
        // below are those of MILAZZO.
        r.lstSelezione->setListIndex(1);
        r.cmdSeleziona->click();
    });
    commonCombo::RicercaComune(comune, provincia, &cap, false);
    EXPECT_EQ(comune.text(), QStringLiteral("MILAZZO"));
    EXPECT_EQ(provincia.text(), QStringLiteral("ME"));
    EXPECT_EQ(cap.text(), QStringLiteral("98057"));

    // Cancelled, the look-up changes nothing.
    comune.setText(QStringLiteral("MI"));
    dialogs->driveModal(QStringLiteral("frm_100_Ricerca"), [](ui::Form& f) { static_cast<frm_100_Ricerca&>(f).cmdAnnulla->click(); });
    // Removes the "ME" written by the first look-up, so the second starts without a province.
    provincia.setText(QString());
    commonCombo::RicercaComune(comune, provincia, &cap, false);
    EXPECT_EQ(comune.text(), QStringLiteral("MI"));
    // Still the code of MILAZZO from the first look-up: cancelling neither clears nor replaces it.
    EXPECT_EQ(cap.text(), QStringLiteral("98057"));
    // The installed window is shared state outside the fixture, so it is taken out again for the
    // tests that follow.
    commonCombo::impostaFinestraRicerca(nullptr);
}

// From the search box, the arrows move the highlight and Enter chooses it;
// Enter on "Annulla" and Esc cancel.
TEST_F(Ricerche, EnterChoosesTheMunicipalityTheArrowsHighlight) {
    // Uses real key events, so the dialog must be active and the box focused before typing.
    dialogs->driveModal(QStringLiteral("frm_100_Ricerca"), [&](ui::Form& f) {
        auto& r = static_cast<frm_100_Ricerca&>(f);
        uitest::showActive(&f);
        uitest::focus(r.txtStringa);
        uitest::type(r.txtStringa->editor(), QStringLiteral("mi"));
        // The positions checked below depend on exactly these three entries. A failure here leaves
        // the callback, not the test function around it.
        ASSERT_EQ(voci(*r.lstSelezione), (QStringList{QStringLiteral("MI*NO (MI)"), QStringLiteral("MILANO (MI)"),
                                                       QStringLiteral("MILAZZO (ME)")}));
        // Three Downs end on the last entry, index 2, and one Up goes back to index 1, MILANO.
        QTest::keyClick(r.txtStringa->editor(), Qt::Key_Down);
        QTest::keyClick(r.txtStringa->editor(), Qt::Key_Down);
        QTest::keyClick(r.txtStringa->editor(), Qt::Key_Down);
        QTest::keyClick(r.txtStringa->editor(), Qt::Key_Up);
        EXPECT_EQ(r.lstSelezione->listIndex(), 1);
        EXPECT_EQ(r.txtStringa->text(), QStringLiteral("MI")) << "the arrows leave the text alone";
        QTest::keyClick(r.txtStringa->editor(), Qt::Key_Return);
        EXPECT_FALSE(f.loaded()) << "Enter chose the entry and closed the dialog";
    });
    frm_100_Ricerca w;
    w.Ricerca(base->handle(), QStringLiteral("TABELLA_COM"), QStringLiteral("DESCRIZIONE"), QStringLiteral("CODICEPV"), QString(),
              QString());
    // The row is read next, so a missing result must end the test here.
    ASSERT_NE(w.rsResult, nullptr);
    EXPECT_EQ(w.rsResult->value(QStringLiteral("DESCRIZIONE")).toText(), QStringLiteral("MILANO"));
    // Drops the first result, so the same dialog object can be used again for the cancelled
    // searches.
    w.EndRicerca();

    dialogs->driveModal(QStringLiteral("frm_100_Ricerca"), [&](ui::Form& f) {
        auto& r = static_cast<frm_100_Ricerca&>(f);
        uitest::showActive(&f);
        // With the focus on this button Enter must cancel, even though "MILA" has listed rows that
        // could be chosen.
        uitest::focus(r.cmdAnnulla);
        QTest::keyClick(r.cmdAnnulla, Qt::Key_Return);
    });
    w.Ricerca(base->handle(), QStringLiteral("TABELLA_COM"), QStringLiteral("DESCRIZIONE"), QStringLiteral("CODICEPV"),
              QStringLiteral("MILA"), QString());
    EXPECT_EQ(w.rsResult, nullptr);

    // Esc cancels too.
    dialogs->driveModal(QStringLiteral("frm_100_Ricerca"), [&](ui::Form& f) {
        auto& r = static_cast<frm_100_Ricerca&>(f);
        uitest::showActive(&f);
        uitest::focus(r.txtStringa);
        // Sent to the search box, not to a button, so Esc has to work from where the user types.
        QTest::keyClick(r.txtStringa->editor(), Qt::Key_Escape);
        EXPECT_FALSE(f.loaded());
    });
    w.Ricerca(base->handle(), QStringLiteral("TABELLA_COM"), QStringLiteral("DESCRIZIONE"), QStringLiteral("CODICEPV"),
              QStringLiteral("MILA"), QString());
    EXPECT_EQ(w.rsResult, nullptr);
}

// An empty name for the second field drops the province from both the search and the entries: the
// row reads "MILAZZO", not "MILAZZO (ME)".
TEST_F(Ricerche, WithoutASecondFieldTheSearchIsOnTheNameAlone) {
    dialogs->driveModal(QStringLiteral("frm_100_Ricerca"), [&](ui::Form& f) {
        auto& r = static_cast<frm_100_Ricerca&>(f);
        EXPECT_EQ(voci(*r.lstSelezione), QStringList{QStringLiteral("MILAZZO")});
        // "&Elenco voci trovate" is an access key to the list, not a literal "&".
        EXPECT_EQ(r.lblSelezione->buddy(), r.lstSelezione);
        // No entry is highlighted first, so the button must take the one row listed.
        r.cmdSeleziona->click();
    });
    frm_100_Ricerca w;
    w.Ricerca(base->handle(), QStringLiteral("TABELLA_COM"), QStringLiteral("DESCRIZIONE"), QString(), QStringLiteral("MILAZ"),
              QString());
    ASSERT_NE(w.rsResult, nullptr);
    // The result carries the whole table row, so a column that the list does not show can be read
    // from it.
    EXPECT_EQ(w.rsResult->value(QStringLiteral("CAP")).toText(), QStringLiteral("98057"));
    w.EndRicerca();
    // Shows that EndRicerca clears the result; callers must read what they need before calling it.
    EXPECT_EQ(w.rsResult, nullptr);
}

TEST_F(Ricerche, TheKeyFiltersKeepOnlyLettersInTheMunicipalitySearch) {
    dialogs->driveModal(QStringLiteral("frm_100_Ricerca"), [&](ui::Form& f) {
        auto& r = static_cast<frm_100_Ricerca&>(f);
        uitest::showActive(&f);
        uitest::focus(r.txtStringa);
        // The digit is dropped and the letters become capitals, so "mi1la" leaves "MILA".
        uitest::type(r.txtStringa->editor(), QStringLiteral("mi1la"));
        EXPECT_EQ(r.txtStringa->text(), QStringLiteral("MILA"));
        uitest::focus(r.txtSecondField);
        // Here both the digit and the space are dropped. With "MILA" still in the first box, "ME"
        // then narrows the list from two rows to MILAZZO.
        uitest::type(r.txtSecondField->editor(), QStringLiteral("m1e "));
        EXPECT_EQ(r.txtSecondField->text(), QStringLiteral("ME"));
        EXPECT_EQ(voci(*r.lstSelezione), QStringList{QStringLiteral("MILAZZO (ME)")});
        // A province no code begins with loses the letter typed.
        r.txtSecondField->setText(QString());
        // The box was emptied first so that "q" stands alone: no province code begins with Q, and
        // the text goes back to empty.
        uitest::type(r.txtSecondField->editor(), QStringLiteral("q"));
        EXPECT_EQ(r.txtSecondField->text(), QString());
        f.unload();
    });
    frm_100_Ricerca w;
    w.Ricerca(base->handle(), QStringLiteral("TABELLA_COM"), QStringLiteral("DESCRIZIONE"), QStringLiteral("CODICEPV"), QString(),
              QString());
}

// Reuses one dialog object for two openings, to show that a cancelled search does not hand back
// the code chosen before it.
TEST_F(Ricerche, AChoiceComesBackAndAnotherOpeningStartsEmpty) {
    frm_410_Ricerca attivita;
    // "10" matches just 10.71.10, so clicking without highlighting an entry gives that code.
    dialogs->driveModal(QStringLiteral("frm_410_Ricerca"), [](ui::Form& f) { static_cast<frm_410_Ricerca&>(f).cmdSeleziona->click(); });
    attivita.Ricerca(QStringLiteral("10"));
    EXPECT_EQ(attivita.CodAttivita, QStringLiteral("10.71.10"));
    dialogs->driveModal(QStringLiteral("frm_410_Ricerca"), [](ui::Form& f) { static_cast<frm_410_Ricerca&>(f).cmdAnnulla->click(); });
    attivita.Ricerca(QStringLiteral("10"));
    EXPECT_EQ(attivita.CodAttivita, QString());

    frm_420_RicercaEUID euid;
    dialogs->driveModal(QStringLiteral("frm_420_RicercaEUID"), [](ui::Form& f) {
        auto& r = static_cast<frm_420_RicercaEUID&>(f);
        // The state comes from the caller and must not be changed in the dialog.
        EXPECT_FALSE(r.txtStato->isEnabled());
        // With state IT the list is ITMI, ITRM, so index 1 is ITRM.
        r.lstSelezione->setListIndex(1);
        r.cmdSeleziona->click();
    });
    euid.Ricerca(QStringLiteral("IT"), QString());
    EXPECT_EQ(euid.CodEUID, QStringLiteral("ITRM"));
}

TEST_F(Ricerche, AGroupLeftWithATextThatIsNoGroupIsEmptied) {
    dialogs->driveModal(QStringLiteral("frm_410_Ricerca"), [&](ui::Form& f) {
        auto& r = static_cast<frm_410_Ricerca&>(f);
        uitest::showActive(&f);
        uitest::focus(r.txtGruppo);
        uitest::type(r.txtGruppo->editor(), QStringLiteral("q"));
        // No group begins with the typed text, so the combo box has no selection, yet the text
        // stays until the focus leaves the box.
        EXPECT_EQ(r.CmbGruppo->listIndex(), -1);
        // Queued before the focus moves, because leaving the group box is what brings up the
        // message.
        boxes->answer(ui::vbOK, QStringLiteral("Codice Gruppo inserito non Corretto!"));
        // Moving to another field triggers the check, which empties the rejected group.
        uitest::focus(r.txtCodAttivita);
        EXPECT_EQ(r.txtGruppo->text(), QString());
        f.unload();
    });
    frm_410_Ricerca w;
    w.Ricerca(QString());
}

}  // namespace
