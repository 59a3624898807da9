// Code-table combos: reading codes and descriptions, the fillers, selection
// by code, by description and by typed code, the municipality look-up, the
// EUID letters and the legal-form combo.

#include "core/common/commonCombo.h"
#include "core/common/tests/Ambiente.h"
#include "platform/ui/Ui.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace commonCombo;

namespace {

QStringList voci(const ui::ComboBox& c) {
    QStringList out;
    for (int i = 0; i < c.listCount(); ++i) out << c.list(i);
    return out;
}

// A list with one blank item and a list with none both give an empty string here; the tests that
// must tell them apart also look at listCount.
std::string testoVoci(const ui::ComboBox& c) { return voci(c).join(QLatin1Char('|')).toStdString(); }

// ---- Reading the item's text ---------------------------------------------------------

struct Lettura {
    const char16_t* testo;
    const char* codice;
    const char* descrizione;
};

class LetturaCombo : public ::testing::TestWithParam<Lettura> {};

TEST_P(LetturaCombo, CodeAndDescriptionOfTheText) {
    // The editable style, so that the text can be set without a matching item in the list.
    ui::ComboBox combo(nullptr, ui::vbComboDropDown);
    combo.setText(QString::fromUtf16(GetParam().testo));
    EXPECT_EQ(GetCodiceCombo(combo).toStdString(), GetParam().codice);
    EXPECT_EQ(GetTestoCombo(combo, "C").toStdString(), GetParam().codice);
    EXPECT_EQ(GetTestoCombo(combo, "D").toStdString(), GetParam().descrizione);
    EXPECT_EQ(GetTestoCombo(combo, "c").toStdString(), GetParam().descrizione) << "the part is compared case-sensitively";
}

// The first "[" ends the description and starts the code, which runs to the next "]" or to the end
// of the text. What follows the bracket is dropped: "[I] ITALIA" has no description. Without
// brackets the first three characters are the code and the rest is the description, so "ABCD"
// splits into ABC and D.
INSTANTIATE_TEST_SUITE_P(Tabella, LetturaCombo, ::testing::Values(
    Lettura{u"ROMA [RM]", "RM", "ROMA"}, Lettura{u"  SOCIETA' A R.L. - [SR] ", "SR", "SOCIETA' A R.L. -"},
    Lettura{u"ROMA [RM", "RM", "ROMA"}, Lettura{u"[I] ITALIA", "I", ""}, Lettura{u"ABCD", "ABC", "D"},
    Lettura{u"ABC", "ABC", ""}, Lettura{u"A [B] [C]", "B", "A"}, Lettura{u"", "", ""}));

// With two characters and no bracket there is nothing to split at the third place: the code is the
// whole text, but asking for the description raises an error. An empty text, in the table above,
// raises none.
TEST(LetturaComboCorta, NoDescriptionInAShortTextWithoutBrackets) {
    ui::ComboBox combo(nullptr, ui::vbComboDropDown);
    combo.setText("AB");
    EXPECT_EQ(GetCodiceCombo(combo).toStdString(), "AB");
    try {
        GetTestoCombo(combo, "D");
        ADD_FAILURE() << "no error";
    } catch (const vb::Errore& e) {
        EXPECT_EQ(e.number(), vb::err::ChiamataNonValida);
    }
}

// ---- Fillers ---------------------------------------------------------------------------

class Riempimenti : public prova::Ambiente {
protected:
    // The base must be set up first, as database() comes from it. The rows are chosen to differ in
    // case, blanks and order: ORDINE gives b, C, A and then the Null code, unlike the order of
    // insertion.
    void SetUp() override {
        prova::Ambiente::SetUp();
        database().run(
            "CREATE TABLE TABELLA_XYZ (CODICE TEXT(5), DESCRIZIONE TEXT(50), ORDINE LONG);"
            "INSERT INTO TABELLA_XYZ VALUES ('b', '  seconda ', 1);"
            "INSERT INTO TABELLA_XYZ VALUES ('A', 'prima', 3);"
            "INSERT INTO TABELLA_XYZ VALUES ('C', 'terza', 2);"
            "INSERT INTO TABELLA_XYZ VALUES (NULL, 'zeta', 4);");
        // Counts every selection the fillers make, so a test can also prove that none was made.
        combo.onClick = [this] { ++click; };
    }
    ui::ComboBox combo{nullptr, ui::vbComboDropDownList};
    int click = 0;
};

TEST_F(Riempimenti, LookupListsTheTableInCapitalsAndSelectsTheCode) {
    // The value is matched without regard to case, "B" finding "b". The blank item holds index 0,
    // so the first row is at 1. The sixth argument asks for the warning when no row matches.
    CaricaComboLookup(combo, "TABELLA_XYZ", "CODICE", "DESCRIZIONE", "B", true);
    EXPECT_EQ(testoVoci(combo), "|SECONDA [b]|PRIMA [A]|TERZA [C]|ZETA []") << "ordered as stored, leading blanks first";
    EXPECT_EQ(combo.listIndex(), 1);
    EXPECT_EQ(click, 1) << "selecting raises Click";

    // The list is emptied before it is filled again. The seventh argument names the sort column,
    // and the eighth, when true, leaves out the blank item.
    CaricaComboLookup(combo, "TABELLA_XYZ", "CODICE", "DESCRIZIONE", "c", false, "ORDINE", true);
    EXPECT_EQ(testoVoci(combo), "SECONDA [b]|TERZA [C]|PRIMA [A]|ZETA []");
    EXPECT_EQ(combo.text().toStdString(), "TERZA [C]");
}

TEST_F(Riempimenti, LookupWarnsWhenNothingIsSelected) {
    boxes->answer(ui::vbOK, QStringLiteral("VALORE NON CORRETTO!"));
    CaricaComboLookup(combo, "TABELLA_XYZ", "CODICE", "DESCRIZIONE", "Q", true);
    EXPECT_EQ(combo.listIndex(), -1);
    ASSERT_EQ(boxes->shown().size(), 1u);
    EXPECT_EQ(boxes->shown()[0].request.title.toStdString(), "Controllo VALORE");
    EXPECT_EQ(boxes->shown()[0].request.buttons & 0x70, ui::vbExclamation);

    // No code equals "" but that of a Null code, which reads as "".
    CaricaComboLookup(combo, "TABELLA_XYZ", "CODICE", "DESCRIZIONE", "", true);
    EXPECT_EQ(combo.text().toStdString(), "ZETA []");
}

// The failure to open the table does not reach the caller. It ends like a value that was not
// found: the blank item alone, nothing selected and the warning.
TEST_F(Riempimenti, LookupOfAMissingTableLeavesTheBlankItemAndWarns) {
    boxes->answer(ui::vbOK, QStringLiteral("VALORE NON CORRETTO!"));
    CaricaComboLookup(combo, "TABELLA_MANCA", "CODICE", "DESCRIZIONE", "A", true);
    EXPECT_EQ(testoVoci(combo), "");
    EXPECT_EQ(combo.listCount(), 1);
    CaricaComboLookup(combo, "TABELLA_XYZ", "CODICE", "MANCA", "A", false, "ORDINE");
    EXPECT_EQ(combo.listCount(), 1) << "rows whose item cannot be made are skipped";
}

// The search does not stop at the first match: "prima" and "ultima" both have code A, and the row
// read last, with ORDINE 5, stays selected.
TEST_F(Riempimenti, TheLaterOfTwoEqualCodesIsSelected) {
    database().run("INSERT INTO TABELLA_XYZ VALUES ('A', 'ultima', 5)");
    CaricaComboLookup(combo, "TABELLA_XYZ", "CODICE", "DESCRIZIONE", "a", false, "ORDINE");
    EXPECT_EQ(combo.text().toStdString(), "ULTIMA [A]");
}

TEST_F(Riempimenti, QueryKeepsTheCaseAndNeedsTheCodeColumnToSelect) {
    QString valore = "a";
    // Descriptions are trimmed here but not turned into capitals. The blank item, b and C come
    // first, so "a" selects A at index 3.
    CaricaCombo(combo, "SELECT * FROM TABELLA_XYZ WHERE CODICE IS NOT NULL ORDER BY ORDINE", "DESCRIZIONE", "CODICE",
                valore, true, false);
    EXPECT_EQ(testoVoci(combo), "|seconda [b]|terza [C]|prima [A]");
    EXPECT_EQ(combo.listIndex(), 3);

    // Without a code column the items have no brackets. That works because the value is empty and
    // no code has to be compared.
    CaricaCombo(combo, "SELECT * FROM TABELLA_XYZ ORDER BY ORDINE", "DESCRIZIONE", "", "", false, true);
    EXPECT_EQ(testoVoci(combo), "seconda|terza|prima|zeta");

    // A value to select with no code column is an error for the caller. So is a missing table in
    // the next check, where CaricaComboLookup would have gone on with an empty list.
    EXPECT_EQ(errore([&] { CaricaCombo(combo, "SELECT * FROM TABELLA_XYZ", "DESCRIZIONE", "", "A", false); }), 3265);
    EXPECT_NE(errore([&] { CaricaCombo(combo, "SELECT * FROM TABELLA_MANCA", "DESCRIZIONE", "CODICE", "", false); }), 0);
}

// The control is examined before anything is changed, so the list box keeps its item and the
// caller gets a message instead of an error.
TEST_F(Riempimenti, QueryRefusesAControlThatIsNoComboBox) {
    ui::ListBox lista;
    lista.addItem("resta");
    boxes->answer(ui::vbOK, QStringLiteral("myControl deve essere un comboBox!"));
    CaricaCombo(lista, "SELECT * FROM TABELLA_XYZ", "DESCRIZIONE", "CODICE", "", false);
    EXPECT_EQ(lista.listCount(), 1);
    EXPECT_EQ(boxes->shown()[0].request.title.toStdString(), "CaricaCombo");
    EXPECT_EQ(boxes->shown()[0].request.buttons & 0x70, ui::vbCritical);
}

// Codes and descriptions are paired by position. Two codes with one description make no items at
// all, rather than a list whose codes and texts could be out of step. Case is kept as given in the
// items but ignored in the value, so "r" selects R at index 2.
TEST_F(Riempimenti, TwoListsMustHaveTheSameLength) {
    CaricaComboDaLista(combo, "A;R", "AGEVOLATO;REVOCATO", "r", true, "");
    EXPECT_EQ(testoVoci(combo), "|AGEVOLATO [A]|REVOCATO [R]");
    EXPECT_EQ(combo.listIndex(), 2);

    CaricaComboDaLista(combo, "A;R", "AGEVOLATO", "A", true, "");
    EXPECT_EQ(testoVoci(combo), "");
    // Two empty strings count as no entries, not as one empty entry: with the blank item left out,
    // the list is empty.
    CaricaComboDaLista(combo, "", "", "A", true, "", true);
    EXPECT_EQ(combo.listCount(), 0);

    boxes->answer(ui::vbOK, QStringLiteral("VALORE NON CORRETTO!"));
    CaricaComboDaLista(combo, "DI;PF", "DITTA INDIVIDUALE;persona fisica", "X", true, "", true);
    EXPECT_EQ(testoVoci(combo), "DITTA INDIVIDUALE [DI]|persona fisica [PF]");
}

// The preferred row is found with the value trimmed, while the remaining rows leave out a code
// equal to the value as given. With " c " nothing is left out and terza appears twice; with "C" it
// appears once, at the head. The row with the Null code is in neither list.
TEST_F(Riempimenti, ThePreferredRowHeadsTheListAndNothingIsSelected) {
    CaricaComboValoreInTesta(combo, "TABELLA_XYZ", "CODICE", "DESCRIZIONE", " c ", "ORDINE");
    EXPECT_EQ(testoVoci(combo), "|terza [C]|seconda [b]|terza [C]|prima [A]")
        << "the head compares trimmed, the rest as given";
    CaricaComboValoreInTesta(combo, "TABELLA_XYZ", "CODICE", "DESCRIZIONE", "C", "ORDINE", true);
    EXPECT_EQ(testoVoci(combo), "terza [C]|seconda [b]|prima [A]");
    EXPECT_EQ(combo.listIndex(), -1);
    CaricaComboValoreInTesta(combo, "TABELLA_STA", "CODICE", "DESCRIZIONE", "I");
    // value(1) yields an empty string when the list is too short, so a failed fill shows up as a
    // mismatch and not as an index out of range.
    EXPECT_EQ(voci(combo).value(1).toStdString(), "ITALIA [I]");
    EXPECT_EQ(voci(combo).count(QStringLiteral("ITALIA [I]")), 1);
    CaricaComboValoreInTesta(combo, "TABELLA_MANCA", "CODICE", "DESCRIZIONE", "I");
    EXPECT_EQ(combo.listCount(), 1);
    // This filler leaves the choice to the caller: after five fills no Click has been raised.
    EXPECT_EQ(click, 0);
}

// ---- Selection -------------------------------------------------------------------------

struct Selezione {
    const char* codice;
    int indice;          // selected afterwards (-1: unchanged from -1)
    // The code is changed in the caller's variable when it starts with a bracket, so its content
    // afterwards is checked too.
    const char* codiceDopo;
};

class SelezionePerCodice : public uitest::UiTest, public ::testing::WithParamInterface<Selezione> {};

// An item's key is the two characters after its "[", or its text when it has no bracket: "PRIMO
// [A]" has the key "A]" and "TERZO [XYZ]" has "XY". A code starting with "[" is cut the same way,
// so "[A]" becomes "A]" and matches, while a plain "A" does not. "XYZ" is not cut and finds
// nothing, though "XY" does. Case counts.
TEST_P(SelezionePerCodice, TwoCharacterKeys) {
    ui::ComboBox combo(nullptr, ui::vbComboDropDownList);
    for (const char* v : {"", "PRIMO [A]", "SECONDO [AB]", "M", "TERZO [XYZ]"}) combo.addItem(v);
    QString codice = QString::fromLatin1(GetParam().codice);
    SelezionaElementoCombo(combo, codice);
    EXPECT_EQ(combo.listIndex(), GetParam().indice) << GetParam().codice;
    EXPECT_EQ(codice.toStdString(), GetParam().codiceDopo);
}

INSTANTIATE_TEST_SUITE_P(Tabella, SelezionePerCodice, ::testing::Values(
    Selezione{"A", -1, "A"}, Selezione{"[A]", 1, "A]"}, Selezione{"AB", 2, "AB"}, Selezione{"[AB]", 2, "AB"},
    Selezione{"[ABC]", 2, "AB"}, Selezione{"ab", -1, "ab"}, Selezione{"M", 3, "M"}, Selezione{"m", -1, "m"},
    Selezione{"XY", 4, "XY"}, Selezione{"XYZ", -1, "XYZ"}, Selezione{"", 0, ""}));

// No match is not an error and does not clear the selection, so a caller cannot take an unchanged
// index as a sign of success. An empty value does select the blank item, if there is one.
// Descriptions are compared without regard to case, but in full.
TEST(SelezioneCombo, EmptyComboAndNoMatchLeaveTheSelection) {
    ui::ComboBox vuota(nullptr, ui::vbComboDropDownList);
    SelezionaElementoCombo(vuota, QStringLiteral(""));
    SelezionaDescrizioneCombo(vuota, QStringLiteral(""));
    EXPECT_EQ(vuota.listIndex(), -1);

    ui::ComboBox combo(nullptr, ui::vbComboDropDownList);
    for (const char* v : {"", "ROMA [RM]", "ROMAGNA [RO]", "ALTRO"}) combo.addItem(v);
    combo.setListIndex(1);
    SelezionaElementoCombo(combo, QStringLiteral("ZZ"));
    EXPECT_EQ(combo.listIndex(), 1);

    SelezionaDescrizioneCombo(combo, "romagna");
    EXPECT_EQ(combo.listIndex(), 2);
    SelezionaDescrizioneCombo(combo, "ROM");
    EXPECT_EQ(combo.listIndex(), 2) << "the description part must be equal";
    SelezionaDescrizioneCombo(combo, "altro");
    EXPECT_EQ(combo.listIndex(), 3) << "an item without brackets is its own description";
    SelezionaDescrizioneCombo(combo, "");
    EXPECT_EQ(combo.listIndex(), 0);
}

// The last two arguments are the shortest and the longest code. "M" is below 2, so nothing is
// selected and the buffer waits for more. "MI" reaches the maximum, is looked up, and the buffer
// is emptied for the next code. "RMX" is beyond it and is left alone.
TEST(SelezioneCombo, TypeAheadSelectsWithinTheBoundsAndEmptiesTheBufferAtTheMaximum) {
    ui::ComboBox combo(nullptr, ui::vbComboDropDownList);
    for (const char* v : {"", "ROMA [RM]", "MILANO [MI]"}) combo.addItem(v);
    QString buffer = "M";
    SelezionaComboPerCodice(combo, buffer, 2, 2);
    EXPECT_EQ(combo.listIndex(), -1);
    EXPECT_EQ(buffer.toStdString(), "M");
    buffer += "I";
    SelezionaComboPerCodice(combo, buffer, 2, 2);
    EXPECT_EQ(combo.listIndex(), 2);
    EXPECT_EQ(buffer.toStdString(), "");
    buffer = "RMX";
    SelezionaComboPerCodice(combo, buffer, 2, 2);
    EXPECT_EQ(buffer.toStdString(), "RMX");
    EXPECT_EQ(combo.listIndex(), 2);

    ui::DBCombo dbcombo;
    dbcombo.setListField("DESCRIZIONE");
    dbcombo.setBoundColumn("CODICE");
    dbcombo.setRows({{"CODICE", "DESCRIZIONE"}, {{"RM", "ROMA"}, {"MI", "MILANO"}}});
    buffer = "R";
    // With a minimum of 1 the bound value is set at the first key, although no row has the code R.
    // The buffer is kept, so the next key can complete it to RM.
    SelezionaComboPerCodice(dbcombo, buffer, 1, 2);
    EXPECT_EQ(dbcombo.boundText().toStdString(), "R");
    EXPECT_EQ(buffer.toStdString(), "R");
    buffer += "M";
    SelezionaComboPerCodice(dbcombo, buffer, 1, 2);
    EXPECT_EQ(dbcombo.text().toStdString(), "ROMA");
    EXPECT_EQ(buffer.toStdString(), "");
}

// ---- Municipality look-up ------------------------------------------------------------------

// The search window as the form framework will give it: records what it is
// asked and answers with a chosen row, a cancel or no result at all.
class RicercaFinta : public FinestraRicerca {
public:
    // A row chosen, a recordset standing past its end, or a null recordset: the three outcomes
    // RicercaComune has to tell apart.
    enum Risposta { scelta, annullata, nessuna } risposta = scelta;
    QString comuneScelto;
    // Calls in the order received, with their arguments, so that a missing or extra EndRicerca is
    // noticed.
    QStringList chiamate;

    void Ricerca(const dao::DatabasePtr& db, const QString& tableName, const QString& firstField,
                 const QString& secondField, const QString& valueFirstField, const QString& valueSecondField) override {
        chiamate << (tableName + "|" + firstField + "|" + secondField + "|" + valueFirstField + "|" + valueSecondField);
        rs = risposta == nessuna ? nullptr
                                 : db->openRecordset("SELECT * FROM TABELLA_COM WHERE DESCRIZIONE = ?", {comuneScelto},
                                                     dao::dbOpenSnapshot);
        // Cancelling is shown by a recordset moved past its last row. There must be a row to move
        // from, so comuneScelto has to name an existing municipality in this case too.
        if (rs && risposta == annullata) rs->moveLast(), rs->moveNext();
    }
    dao::RecordsetPtr rsResult() override { return rs; }
    void EndRicerca() override {
        chiamate << "EndRicerca";
        // Gives up the window's hold on the recordset, so it does not outlive the search.
        rs.reset();
    }
    dao::RecordsetPtr rs;
};

class RicercaComuni : public prova::Ambiente {
protected:
    void SetUp() override {
        prova::Ambiente::SetUp();
        database();
        impostaFinestraRicerca(finestra);
    }
    // The window is registered outside the fixture, so it is withdrawn here; otherwise the next
    // test would still find this one. The base goes last, in the reverse order of the set-up.
    void TearDown() override {
        impostaFinestraRicerca(nullptr);
        prova::Ambiente::TearDown();
    }
    std::shared_ptr<RicercaFinta> finestra = std::make_shared<RicercaFinta>();
    ui::TextBox comune, provincia, cap;
};

// The typed text is matched as the beginning of a name, in any case, and the province is trimmed
// before it narrows the search: "mila" with MI leaves only MILANO. The postcode box is optional
// and may be null.
TEST_F(RicercaComuni, OneMatchFillsTheThreeControlsWithoutTheWindow) {
    comune.setText("mila");
    provincia.setText(" MI ");
    RicercaComune(comune, provincia, &cap, false);
    EXPECT_EQ(comune.text().toStdString(), "MILANO");
    EXPECT_EQ(provincia.text().toStdString(), "MI");
    EXPECT_EQ(cap.text().toStdString(), "20100");
    EXPECT_TRUE(finestra->chiamate.isEmpty());

    // The apostrophe is part of the value and must not end a string in the query. With an empty
    // province the name alone decides.
    comune.setText("L'AQ");
    provincia.setText("");
    RicercaComune(comune, provincia, nullptr, false);
    EXPECT_EQ(comune.text().toStdString(), "L'AQUILA");
    EXPECT_EQ(provincia.text().toStdString(), "AQ");
}

// MILA without a province fits both MILANO and MILAZZO, and ROMA in MI fits nothing; both cases
// are handed to the window with the values as typed.
TEST_F(RicercaComuni, SeveralOrNoMatchesOpenTheSearchWindow) {
    comune.setText("MILA");
    finestra->comuneScelto = "MILAZZO";
    RicercaComune(comune, provincia, &cap, false);
    EXPECT_EQ(finestra->chiamate.join("/").toStdString(), "TABELLA_COM|DESCRIZIONE|CODICEPV|MILA|/EndRicerca");
    EXPECT_EQ(comune.text().toStdString(), "MILAZZO");
    EXPECT_EQ(provincia.text().toStdString(), "ME");
    EXPECT_EQ(cap.text().toStdString(), "98057");

    finestra->chiamate.clear();
    comune.setText("ROMA");
    provincia.setText("MI");
    finestra->risposta = RicercaFinta::annullata;
    RicercaComune(comune, provincia, &cap, false);
    EXPECT_EQ(finestra->chiamate.join("/").toStdString(), "TABELLA_COM|DESCRIZIONE|CODICEPV|ROMA|MI/EndRicerca");
    EXPECT_EQ(comune.text().toStdString(), "ROMA") << "a cancelled search changes nothing";
    EXPECT_EQ(cap.text().toStdString(), "98057");

    // With a null result there is nothing to close, so EndRicerca is not called; after a choice or
    // a cancel it is.
    finestra->chiamate.clear();
    finestra->risposta = RicercaFinta::nessuna;
    RicercaComune(comune, provincia, &cap, false);
    EXPECT_EQ(finestra->chiamate.join("/").toStdString(), "TABELLA_COM|DESCRIZIONE|CODICEPV|ROMA|MI");
}

// A street postcode typed over the general one proposed stays, also when
// the municipality is looked up again; a postcode of another place gives way.
struct CapPresente {
    const char* comune;
    const char* provincia;
    const char* presente;
    const char* atteso;
};

// GoogleTest finds this by the type of its argument, so it must stay in the same namespace as
// CapPresente. It lets a case be listed by its municipality and postcode.
void PrintTo(const CapPresente& c, std::ostream* os) { *os << c.comune << " " << c.presente; }

class CapGiaScritto : public RicercaComuni, public ::testing::WithParamInterface<CapPresente> {};

// The postcode must be in its box before the search, since what is already there decides whether
// the proposal is written.
TEST_P(CapGiaScritto, AStreetPostcodeOfThePlaceStays) {
    const CapPresente& c = GetParam();
    comune.setText(QString::fromLatin1(c.comune));
    provincia.setText(QString::fromLatin1(c.provincia));
    cap.setText(QString::fromLatin1(c.presente));
    RicercaComune(comune, provincia, &cap, false);
    EXPECT_EQ(cap.text().toStdString(), c.atteso);
}

// For MILANO, 20121 is kept but 00184 gives way to 20100: it is compared with the place found, not
// just checked for being filled in. An incomplete postcode such as 0018 is treated like an empty
// one.
INSTANTIATE_TEST_SUITE_P(Casi, CapGiaScritto,
                         ::testing::Values(CapPresente{"ROMA", "RM", "00184", "00184"},   // a street of Rome
                                           CapPresente{"MILA", "MI", "20121", "20121"},   // a street of Milan
                                           CapPresente{"MILA", "MI", "00184", "20100"},   // Rome's, for Milan
                                           CapPresente{"ROMA", "RM", "", "00100"},        // none yet
                                           CapPresente{"ROMA", "RM", "0018", "00100"},    // a postcode cut short
                                           CapPresente{"MILAZ", "ME", "98050", "98057"}));  // one postcode only

// The proposal lands selected in the postcode box the user has just entered
// (the search runs as the municipality box loses the focus), so the postcode
// typed next replaces it instead of being refused by a full box.
TEST_F(RicercaComuni, TheProposalInTheFocusedBoxIsReplacedByWhatIsTyped) {
    // This local widget hides the fixture's member of the same name; the search window registered
    // in SetUp is not touched.
    QWidget finestra;
    comune.setParent(&finestra);
    cap.setParent(&finestra);
    cap.setMaxLength(5);
    finestra.show();
    finestra.activateWindow();
    // Keyboard focus needs an active window, so the test cannot go on to setFocus without one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    // The mouse reason matters: Qt's line edits select their text when entered with Tab, which
    // would hide whether RicercaComune makes the selection itself.
    cap.editor()->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(comune.editor(), "MILA");
    provincia.setText("MI");
    RicercaComune(comune, provincia, &cap, false);
    ASSERT_EQ(cap.text().toStdString(), "20100");
    // Lets anything queued by the search run before the next keys; with five characters in the box
    // and none selected, the length limit would refuse them.
    QCoreApplication::processEvents();
    QTest::keyClicks(cap.editor(), "20121");
    EXPECT_EQ(cap.text().toStdString(), "20121");
    // Both boxes are members of the fixture, while a QWidget deletes its children. They must leave
    // the window before it is destroyed at the end of the test, or they would be destroyed twice.
    comune.setParent(nullptr);
    cap.setParent(nullptr);
}

TEST_F(RicercaComuni, TypedPatternCharactersAreLiteral) {
    comune.setText("*");
    finestra->risposta = RicercaFinta::nessuna;
    RicercaComune(comune, provincia, &cap, false);
    // One call and not two, because the null result is not followed by EndRicerca.
    EXPECT_EQ(finestra->chiamate.size(), 1) << "no municipality begins with *";
    EXPECT_EQ(comune.text().toStdString(), "*");
}

// The combo shows MESSINA but its bound value is ME. The last argument is true, so ME is what
// narrows MILA to MILAZZO and what is written back.
TEST_F(RicercaComuni, ABoundProvinceIsReadAndWrittenByItsBoundValue) {
    ui::DBCombo prv;
    prv.setListField("DESCRIZIONE");
    prv.setBoundColumn("CODICE");
    prv.setRows({{"CODICE", "DESCRIZIONE"}, {{"RM", "ROMA"}, {"ME", "MESSINA"}, {"MI", "MILANO"}}});
    prv.setBoundText("ME");
    comune.setText("MILA");
    RicercaComune(comune, prv, &cap, true);
    EXPECT_EQ(comune.text().toStdString(), "MILAZZO");
    EXPECT_EQ(prv.boundText().toStdString(), "ME");
    EXPECT_EQ(prv.text().toStdString(), "MESSINA");
}

TEST_F(RicercaComuni, FailuresAreShownInTheirBox) {
    database().run("DROP TABLE TABELLA_COM");
    comune.setText("ROMA");
    boxes->answer(ui::vbOK, QStringLiteral("Errore n.3078 - "));
    // Set to the hourglass first, so that the last check proves the pointer is put back on the
    // failure path as well.
    ui::setScreenMousePointer(ui::vbHourglass);
    RicercaComune(comune, provincia, &cap, false);
    ASSERT_EQ(boxes->shown().size(), 1u);
    EXPECT_EQ(boxes->shown()[0].request.title.toStdString(), "Ricerca Comune/Cap/Provincia");
    EXPECT_EQ(boxes->shown()[0].request.buttons & 0x70, ui::vbCritical);
    EXPECT_EQ(ui::screenMousePointer(), ui::vbDefault);
}

// ---- EUID letters and legal forms -------------------------------------------------------

TEST(LettereEUID, OnlyTheNineLettersAreAdmitted) {
    for (int c = 0; c < 256; ++c) {
        const bool euid = c == 196 || c == 201 || c == 214 || c == 220 || c == 223 || c == 228 || c == 233 ||
                          c == 246 || c == 252;
        EXPECT_EQ(CarattereEUIDAmmesso(c), euid ? c : 0) << c;
    }
}

class FormeGiuridiche : public prova::Ambiente {};

TEST_F(FormeGiuridiche, BothTablesAsOneListByDescriptionWithTheBoxsCodeSelected) {
    // The shipped rows are deleted first so that the expected list can be complete. SR is put in
    // both tables to prove that it is listed once.
    database().run(
        "DELETE FROM TABELLA_FGO; DELETE FROM TABELLA_FGS;"
        "INSERT INTO TABELLA_FGO VALUES ('CO', 'CONSORZIO'); INSERT INTO TABELLA_FGO VALUES ('AS', 'ASSOCIAZIONE');"
        "INSERT INTO TABELLA_FGO VALUES ('SR', 'SOCIETA'' A RESPONSABILITA'' LIMITATA');"
        "INSERT INTO TABELLA_FGS VALUES ('SR', 'SOCIETA'' A RESPONSABILITA'' LIMITATA');"
        "INSERT INTO TABELLA_FGS VALUES ('SA', 'SOCIETA'' IN ACCOMANDITA SEMPLICE');"
        "INSERT INTO TABELLA_FGS VALUES ('AZ', 'AZIENDA SPECIALE')");
    ui::ComboBox combo(nullptr, ui::vbComboDropDownList);
    combo.addItem("vecchia");
    ui::TextBox codice;
    codice.setText("SR");
    int click = 0;
    combo.onClick = [&] { ++click; };
    CaricaComboFormaGiuridica(combo, codice);
    EXPECT_EQ(testoVoci(combo), "ASSOCIAZIONE - [AS]|AZIENDA SPECIALE - [AZ]|CONSORZIO - [CO]|"
                                "SOCIETA' A RESPONSABILITA' LIMITATA - [SR]|SOCIETA' IN ACCOMANDITA SEMPLICE - [SA]")
        << "one list by description, a form of both tables once";
    // There is no blank item and "vecchia" is gone, so SR, fourth by description, is at index 3.
    EXPECT_EQ(combo.listIndex(), 3);
    EXPECT_EQ(click, 1);
    codice.setText("sr");
    CaricaComboFormaGiuridica(combo, codice);
    EXPECT_EQ(combo.listIndex(), -1) << "the code is compared exactly";
}

TEST_F(FormeGiuridiche, TheShippedFormsFillTheCombo) {
    database();
    ui::ComboBox combo(nullptr, ui::vbComboDropDownList);
    ui::TextBox codice;
    codice.setText("SP");
    CaricaComboFormaGiuridica(combo, codice);
    // Just a lower bound, so that adding a legal form to the shipped tables does not break the
    // test.
    EXPECT_GT(combo.listCount(), 10);
    EXPECT_EQ(combo.text().toStdString(), "SOCIETA' PER AZIONI - [SP]");
}

// Unlike RicercaComune, which shows its failures in a box, this filler lets the error through, and
// its callers must handle it.
TEST_F(FormeGiuridiche, ErrorsReachTheCaller) {
    database().run("DROP TABLE TABELLA_FGS");
    ui::ComboBox combo(nullptr, ui::vbComboDropDownList);
    ui::TextBox codice;
    EXPECT_EQ(errore([&] { CaricaComboFormaGiuridica(combo, codice); }), 3078);
}

}  // namespace
