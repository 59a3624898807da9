// Saving a window's bound controls into their rows.

#include "automation/binding/GUI.h"
#include "automation/tests/Supporto.h"

#include <QPointer>

using newZelvoDll3::GUI;
using newZelvoDll3::ListaInfoControl;

namespace {

// Binds a window's controls to table columns through a list of descriptors, runs GUI::Salva and
// compares the stored rows, the filing's state, the result and any message boxes. The list is
// worked in order, and a change of table writes the current row and opens the next. Some failures
// undo the whole save and leave the filing in state 30, while others are reported after the rest
// has been written and the state has gone to 20. The last test puts a second workspace behind the
// message box to show that no transaction is open while the user reads it.
const QString T = QStringLiteral("MODULO_PROVA");
const QString F = QStringLiteral("FIGLIO_PROVA");
const QString ID = QStringLiteral("IDModulo");

class Salva : public uitest::UiTest {
protected:
    // Fixes workstation, profile, filing 7 and key column, so a test gives just the list, the key
    // and, if needed, a condition. Key 0 asks for a new row.
    bool salva(const ListaInfoControl& lista, long valoreID, const QString& condizione = QString()) {
        return GUI().Salva(lista, db.handle(), QStringLiteral("PC1"), QStringLiteral("C:\\z\\LIB\\zelvonew.ini"), 7, ID,
                           valoreID, condizione);
    }
    // Reads one stored value back, by default from row 1 of the main table.
    vb::Variant campo(const QString& colonna, long chiave = 1, const QString& tabella = T) {
        return db.valore(tabella, colonna, ID, chiave);
    }
    prova::Database db;
    prova::Finestra w;
};

TEST_F(Salva, ANewRowGetsTheNextKeyAndEveryKindOfValue) {
    w.txt(0).setText(QStringLiteral("rossi mario"));
    w.txt(1).setText(QStringLiteral("via Roma 1"));
    w.txt(2).setText(QStringLiteral("1.234.567"));
    w.txt(3).setText(QStringLiteral("15/06/2024"));
    w.cmbLista->setListIndex(1);
    w.dbc->setBoundText(QStringLiteral("B"));
    w.chk->setValue(ui::vbGrayed);
    w.opt->setValue(true);
    w.cmbLibera->setText(QStringLiteral("testo libero"));
    // The three flags after the column name are mandatory, thousands separators and campoIMF, in
    // that order; those left out are false.
    const ListaInfoControl lista = {
        prova::info(&w.txt(0), T, QStringLiteral("Nome")),
        prova::info(&w.txt(1), T, QStringLiteral("Note"), false, false, true),
        prova::info(&w.txt(2), T, QStringLiteral("Importo"), false, true),
        prova::info(&w.txt(3), T, QStringLiteral("DataAtto")),
        prova::info(w.cmbLista, T, QStringLiteral("Scelta")),
        prova::info(w.dbc, T, QStringLiteral("Codice")),
        prova::info(w.chk, T, QStringLiteral("Spunta")),
        prova::info(w.opt, T, QStringLiteral("Attivo")),
        prova::info(w.cmbLibera, T, QStringLiteral("Testo")),
    };
    // With 41 as the highest key in the table, the new row must get 42.
    db.run(QStringLiteral("INSERT INTO MODULO_PROVA (IDModulo) VALUES (41)"));
    ASSERT_TRUE(salva(lista, 0));
    EXPECT_EQ(db.conta(T), 2);
    const long k = 42;
    EXPECT_EQ(campo(QStringLiteral("Nome"), k).toString().toStdString(), "ROSSI MARIO");
    EXPECT_EQ(campo(QStringLiteral("Note"), k).toString().toStdString(), "via Roma 1") << "campoIMF keeps the case";
    // The thousands flag removes the dots, so 1.234.567 is stored as the number 1234567.
    EXPECT_EQ(campo(QStringLiteral("Importo"), k).toLong(), 1234567);
    EXPECT_EQ(campo(QStringLiteral("DataAtto"), k).toQDate(), QDate(2024, 6, 15));
    EXPECT_EQ(campo(QStringLiteral("Scelta"), k).toString().toStdString(), "BETA");
    EXPECT_EQ(campo(QStringLiteral("Codice"), k).toString().toStdString(), "B");
    // The grayed state has the value 2, which a yes/no conversion would lose.
    EXPECT_EQ(campo(QStringLiteral("Spunta"), k).toLong(), 2) << "a check box passes its value unchanged";
    EXPECT_TRUE(campo(QStringLiteral("Attivo"), k).toBool());
    EXPECT_EQ(campo(QStringLiteral("Testo"), k).toString().toStdString(), "testo libero") << "memo as typed";
    // The filing starts in state 30 and a completed save moves it to 20.
    EXPECT_EQ(db.statoPratica(), 20);
}

TEST_F(Salva, TheFirstKeyOfAnEmptyTableIsOne) {
    w.txt(0).setText(QStringLiteral("x"));
    ASSERT_TRUE(salva({prova::info(&w.txt(0), T, QStringLiteral("Nome"))}, 0));
    EXPECT_EQ(campo(QStringLiteral("Nome"), 1).toString().toStdString(), "X");
}

// One text box case: the text typed, the thousands flag, the target column, the value expected
// there and the result of the save.
struct Testo {
    const char* scritto;
    bool migliaia;
    const char* colonna;
    const char* atteso;  // nullptr: Null
    bool risultato;
};

class SalvaValori : public Salva, public ::testing::WithParamInterface<Testo> {};

TEST_P(SalvaValori, TextBoxValuesByColumnType) {
    const Testo t = GetParam();
    // The row starts with real values, so a Null found later in Nome or Importo was written by the
    // save and not simply left there.
    db.run(QStringLiteral("INSERT INTO MODULO_PROVA (IDModulo, Nome, Importo, Quota) VALUES (1, 'prima', 5, 5)"));
    // Decoded as UTF-8 because one case has accented letters, which must be upper-cased as well.
    w.txt(0).setText(QString::fromUtf8(t.scritto));
    EXPECT_EQ(salva({prova::info(&w.txt(0), T, QString::fromLatin1(t.colonna), false, t.migliaia)}, 1), t.risultato);
    const vb::Variant v = campo(QString::fromLatin1(t.colonna));
    if (!t.atteso)
        EXPECT_TRUE(v.isNull()) << vb::typeName(v).toStdString();
    else
        EXPECT_EQ(v.toText().toStdString(), t.atteso);
}

// The thousands flag drops commas as well as dots, so 12,5 becomes 125 and not a fraction. Empty
// text is stored as Null and counts as success. Text that is no number also stores Null, but makes
// the save return false.
INSTANTIATE_TEST_SUITE_P(
    Tipi, SalvaValori,
    ::testing::Values(Testo{"", false, "Nome", nullptr, true}, Testo{"àbc dé", false, "Nome", "ÀBC DÉ", true},
                      Testo{"12,5", true, "Importo", "125", true}, Testo{"1.234", true, "Importo", "1234", true},
                      Testo{"12", false, "Quota", "12", true}, Testo{"abc", false, "Importo", nullptr, false},
                      Testo{"", false, "Importo", nullptr, true}, Testo{"", false, "DataAtto", nullptr, true}));

TEST_F(Salva, AnInvalidDateIsWrittenAsNullAndEmptiesTheBox) {
    db.run(QStringLiteral("INSERT INTO MODULO_PROVA (IDModulo, DataAtto) VALUES (1, '2020-01-01')"));
    // The text has the form of a date, but February has no 31st day. The user is told, yet the
    // save still counts as successful.
    w.txt(3).setText(QStringLiteral("31/02/2024"));
    boxes->answer(ui::vbOK, QStringLiteral("Valore data errato!"));
    EXPECT_TRUE(salva({prova::info(&w.txt(3), T, QStringLiteral("DataAtto"))}, 1));
    EXPECT_TRUE(campo(QStringLiteral("DataAtto")).isNull());
    EXPECT_EQ(w.txt(3).text().toStdString(), "");
}

struct Visibilita {
    bool visibile;
    bool abilitato;
    bool obbligatorio;
    bool salvato;
};

// Runs the combinations of visible, enabled and mandatory on the fixture of Salva.
class SalvaVisibilita : public Salva, public ::testing::WithParamInterface<Visibilita> {};

TEST_P(SalvaVisibilita, OnlyMandatoryOrVisibleAndEnabledControlsAreSaved) {
    const Visibilita v = GetParam();
    db.run(QStringLiteral("INSERT INTO MODULO_PROVA (IDModulo, Nome) VALUES (1, 'PRIMA')"));
    w.txt(0).setText(QStringLiteral("dopo"));
    w.txt(0).setVisible(v.visibile);
    // An optional control must be both visible and enabled to be saved. A mandatory one is saved
    // even when it is neither, as the last case shows.
    w.txt(0).setEnabled(v.abilitato);
    EXPECT_TRUE(salva({prova::info(&w.txt(0), T, QStringLiteral("Nome"), v.obbligatorio)}, 1));
    EXPECT_EQ(campo(QStringLiteral("Nome")).toString().toStdString(), v.salvato ? "DOPO" : "PRIMA");
    EXPECT_EQ(db.statoPratica(), 20) << "the state is asked for even when nothing is written";
}

INSTANTIATE_TEST_SUITE_P(Casi, SalvaVisibilita,
                         ::testing::Values(Visibilita{true, true, false, true}, Visibilita{false, true, false, false},
                                           Visibilita{true, false, false, false}, Visibilita{false, false, true, true}));

TEST_F(Salva, AControlInAHiddenOrDisabledFrameKeepsItsOwnVisibleAndEnabled) {
    db.run(QStringLiteral("INSERT INTO MODULO_PROVA (IDModulo, Nome) VALUES (1, 'PRIMA')"));
    // The window is really shown, so hiding the frame also takes the text box off the screen,
    // although the box's own flags stay true.
    uitest::showActive(&w);
    w.txt(0).setText(QStringLiteral("dopo"));
    w.fraDati->setEnabled(false);
    w.fraDati->setVisible(false);
    // The save goes by the control's own flags; if it asked whether the box can be seen, DOPO
    // would not be stored.
    EXPECT_TRUE(salva({prova::info(&w.txt(0), T, QStringLiteral("Nome"))}, 1));
    EXPECT_EQ(campo(QStringLiteral("Nome")).toString().toStdString(), "DOPO");
}

TEST_F(Salva, ATableMetAgainIsOpenedAgainAndChildRowsUseTheSameKey) {
    db.run(QStringLiteral("INSERT INTO MODULO_PROVA (IDModulo) VALUES (3)"));
    db.run(QStringLiteral("INSERT INTO FIGLIO_PROVA (IDModulo) VALUES (3)"));
    w.txt(0).setText(QStringLiteral("uno"));
    w.txt(1).setText(QStringLiteral("due"));
    w.txt(2).setText(QStringLiteral("tre"));
    w.txt(3).setText(QStringLiteral("9"));
    // The list alternates between the two tables, so each is left and met again. The second
    // opening has to find the same row under key 3 and keep what the first one wrote: Nome must
    // survive the later write of Note.
    ASSERT_TRUE(salva({prova::info(&w.txt(0), T, QStringLiteral("Nome")), prova::info(&w.txt(1), F, QStringLiteral("Descrizione")),
                       prova::info(&w.txt(2), T, QStringLiteral("Note")), prova::info(&w.txt(3), F, QStringLiteral("Numero"))},
                      3));
    EXPECT_EQ(campo(QStringLiteral("Nome"), 3).toString().toStdString(), "UNO");
    EXPECT_EQ(campo(QStringLiteral("Note"), 3).toString().toStdString(), "TRE");
    EXPECT_EQ(campo(QStringLiteral("Descrizione"), 3, F).toString().toStdString(), "DUE");
    EXPECT_EQ(campo(QStringLiteral("Numero"), 3, F).toLong(), 9);
}

TEST_F(Salva, AFailingTableWritesNothingAtAllAndSetsNoState) {
    w.txt(0).setText(QStringLiteral("nuovo"));
    w.txt(1).setText(QStringLiteral("figlio"));
    // The new key comes from the first table; the child table has no row under it.
    boxes->answer(ui::vbOK, QStringLiteral("FIGLIO_PROVA.Descrizione"));
    // Key 0 creates a row in the first table, but the child table is not given one: a missing row
    // there ends the save.
    EXPECT_FALSE(salva({prova::info(&w.txt(0), T, QStringLiteral("Nome")), prova::info(&w.txt(1), F, QStringLiteral("Descrizione"))},
                       0));
    EXPECT_EQ(db.conta(T), 0) << "the first table's row is rolled back";
    // State 30 is the starting value, so the state change is given up along with the rows.
    EXPECT_EQ(db.statoPratica(), 30);
    ASSERT_EQ(boxes->shown().size(), 1);
    EXPECT_EQ(boxes->shown()[0].request.buttons, ui::vbOKOnly);
}

TEST_F(Salva, AnUnknownColumnEndsTheSaveNamingTheDescriptor) {
    db.run(QStringLiteral("INSERT INTO MODULO_PROVA (IDModulo, Nome) VALUES (1, 'PRIMA')"));
    w.txt(0).setText(QStringLiteral("dopo"));
    w.txt(1).setText(QStringLiteral("x"));
    // The box names table and column of the descriptor that failed, which lets the user find the
    // faulty binding.
    boxes->answer(ui::vbOK, QStringLiteral("MODULO_PROVA.Inesistente"));
    EXPECT_FALSE(salva({prova::info(&w.txt(0), T, QStringLiteral("Nome")), prova::info(&w.txt(1), T, QStringLiteral("Inesistente"))},
                       1));
    // Nome came first in the list and had a good value, yet it is undone with the rest.
    EXPECT_EQ(campo(QStringLiteral("Nome")).toString().toStdString(), "PRIMA");
}

// Unlike a missing row or column, a doubled key does not undo the save: the first row is updated
// and the state set, and just the result and the box tell of the trouble.
TEST_F(Salva, TwoRowsUnderTheKeyUpdateTheFirstAndReportFailure) {
    db.run(QStringLiteral("INSERT INTO FIGLIO_PROVA (IDModulo, Descrizione) VALUES (5, 'A')"));
    db.run(QStringLiteral("INSERT INTO FIGLIO_PROVA (IDModulo, Descrizione) VALUES (5, 'B')"));
    w.txt(0).setText(QStringLiteral("nuova"));
    boxes->answer(ui::vbOK, QStringLiteral("Trovato più di un record nella tabella FIGLIO_PROVA!"));
    EXPECT_FALSE(salva({prova::info(&w.txt(0), F, QStringLiteral("Descrizione"))}, 5));
    EXPECT_EQ(boxes->shown()[0].request.title.toStdString(), "function salva");
    // Sorted by text, the untouched B comes before NUOVA, which has replaced A.
    auto rs = db.db().openRecordset(QStringLiteral("SELECT Descrizione FROM FIGLIO_PROVA ORDER BY Descrizione"));
    EXPECT_EQ(rs->fields(0).value().toString().toStdString(), "B");
    rs->moveNext();
    EXPECT_EQ(rs->fields(0).value().toString().toStdString(), "NUOVA");
    EXPECT_EQ(db.statoPratica(), 20);
}

TEST_F(Salva, TheConditionNarrowsTheRow) {
    db.run(QStringLiteral("INSERT INTO FIGLIO_PROVA (IDModulo, Descrizione, Numero) VALUES (5, 'A', 1)"));
    db.run(QStringLiteral("INSERT INTO FIGLIO_PROVA (IDModulo, Descrizione, Numero) VALUES (5, 'B', 2)"));
    w.txt(0).setText(QStringLiteral("seconda"));
    // Two rows share key 5, but the condition leaves one, so the save reports no duplicate and
    // returns true.
    EXPECT_TRUE(salva({prova::info(&w.txt(0), F, QStringLiteral("Descrizione"))}, 5, QStringLiteral("Numero = 2")));
    auto rs = db.db().openRecordset(QStringLiteral("SELECT Descrizione FROM FIGLIO_PROVA WHERE Numero = 2"));
    EXPECT_EQ(rs->fields(0).value().toString().toStdString(), "SECONDA");
}

TEST_F(Salva, RefusedKindsAndTypesAreSkippedWithABox) {
    db.run(QStringLiteral("INSERT INTO MODULO_PROVA (IDModulo, Nome, Prezzo) VALUES (1, 'PRIMA', 1)"));
    w.txt(0).setText(QStringLiteral("2"));
    w.txt(1).setText(QStringLiteral("dopo"));
    // The answers are queued in the order of the list: first the label, a kind of control that
    // cannot be saved, then Prezzo, whose field type number 7 ends the message.
    boxes->answer(ui::vbOK, QStringLiteral("tipo di controllo non riconosciuto!\rLABEL"));
    boxes->answer(ui::vbOK, QStringLiteral("tipo di field non riconosciuto!\r7"));
    // The last descriptor has no control set. It is passed over without a box, and skipped entries
    // do not turn the result to false.
    EXPECT_TRUE(salva({prova::info(w.lbl, T, QStringLiteral("Note")), prova::info(&w.txt(0), T, QStringLiteral("Prezzo")),
                       prova::info(&w.txt(1), T, QStringLiteral("Nome")), std::make_shared<newZelvoDll3::clsInfoControl>()},
                      1));
    EXPECT_EQ(campo(QStringLiteral("Prezzo")).toDouble(), 1.0);
    // Nome follows the two refused entries and is still saved.
    EXPECT_EQ(campo(QStringLiteral("Nome")).toString().toStdString(), "DOPO");
}

TEST_F(Salva, AFilingThatKeepsItsStateIsNotChanged) {
    // State 10 does not give way to the 20 a save asks for, and this refusal is neither an error
    // nor a reason to show a box.
    db.run(QStringLiteral("UPDATE PRATICHE SET Stato = 10"));
    db.run(QStringLiteral("INSERT INTO MODULO_PROVA (IDModulo) VALUES (1)"));
    EXPECT_TRUE(salva({prova::info(&w.txt(0), T, QStringLiteral("Nome"))}, 1));
    EXPECT_EQ(db.statoPratica(), 10);
}

TEST_F(Salva, AMissingFilingIsReportedUnderItsTitle) {
    db.run(QStringLiteral("INSERT INTO MODULO_PROVA (IDModulo) VALUES (1)"));
    boxes->answer(ui::vbOK, QStringLiteral("Pratica non esistente"));
    // Called directly because the helper fixes filing 7. The failure concerns the state alone, so
    // the save itself still returns true.
    EXPECT_TRUE(GUI().Salva({prova::info(&w.txt(0), T, QStringLiteral("Nome"))}, db.handle(), QString(), QString(), 99,
                            ID, 1));
    EXPECT_EQ(boxes->shown()[0].request.title.toStdString(), "Aggiornamento stato pratica");
}

TEST_F(Salva, ACheckBoxOnABooleanColumnWritesTrueOrFalse) {
    db.run(QStringLiteral("INSERT INTO MODULO_PROVA (IDModulo, Attivo) VALUES (1, False)"));
    const ListaInfoControl lista = {prova::info(w.chk, T, QStringLiteral("Attivo"))};
    w.chk->setValue(ui::vbChecked);
    ASSERT_TRUE(salva(lista, 1));
    // Checks the type as well as the value: a Boolean column must hold a Boolean, whereas the
    // numeric column Spunta took the check box's number as it was.
    EXPECT_TRUE(campo(QStringLiteral("Attivo")).isBoolean());
    EXPECT_TRUE(campo(QStringLiteral("Attivo")).toBool());
    w.chk->setValue(ui::vbUnchecked);
    ASSERT_TRUE(salva(lista, 1));
    EXPECT_FALSE(campo(QStringLiteral("Attivo")).toBool());
}

TEST_F(Salva, ADescriptorWithoutATableNameFailsWithItsBox) {
    db.run(QStringLiteral("INSERT INTO MODULO_PROVA (IDModulo, Nome) VALUES (1, 'PRIMA')"));
    w.txt(0).setText(QStringLiteral("dopo"));
    // The text is table name, dot and column name; with an empty table name just the dot and Nome
    // remain.
    boxes->answer(ui::vbOK, QStringLiteral(".Nome"));
    EXPECT_FALSE(salva({prova::info(&w.txt(0), QString(), QStringLiteral("Nome"))}, 1));
    EXPECT_EQ(campo(QStringLiteral("Nome")).toString().toStdString(), "PRIMA");
    EXPECT_EQ(db.statoPratica(), 30);
}

TEST_F(Salva, ARowThatCannotBeWrittenAtATableSwitchRollsEverythingBack) {
    // The index makes the row's write fail: row 2 is to take code A, which row 1 already has.
    // Setting the field raises nothing; the duplicate shows up when the row is stored.
    db.run(QStringLiteral("CREATE UNIQUE INDEX idxCodice ON MODULO_PROVA (Codice)"));
    db.run(QStringLiteral("INSERT INTO MODULO_PROVA (IDModulo, Codice) VALUES (1, 'A')"));
    db.run(QStringLiteral("INSERT INTO MODULO_PROVA (IDModulo, Codice) VALUES (2, 'B')"));
    db.run(QStringLiteral("INSERT INTO FIGLIO_PROVA (IDModulo, Descrizione) VALUES (2, 'PRIMA')"));
    w.txt(0).setText(QStringLiteral("A"));
    w.txt(1).setText(QStringLiteral("dopo"));
    // The first row's write fails when the list moves on to the child table:
    // the report names the descriptor in hand, the first of the next table.
    boxes->answer(ui::vbOK, QStringLiteral("\rFIGLIO_PROVA.Descrizione"));
    EXPECT_FALSE(salva({prova::info(&w.txt(0), T, QStringLiteral("Codice")), prova::info(&w.txt(1), F, QStringLiteral("Descrizione"))},
                       2));
    EXPECT_EQ(campo(QStringLiteral("Codice"), 2).toString().toStdString(), "B");
    EXPECT_EQ(campo(QStringLiteral("Descrizione"), 2, F).toString().toStdString(), "PRIMA");
    EXPECT_EQ(db.statoPratica(), 30);
}

// A message box that, while it is up, has another workspace write to the same
// database file, as another workstation would.
class ScritturaDuranteIlMessaggio : public ui::MessageBoxService {
public:
    // Keeps a reference and no copy, so the database must outlive this service.
    ScritturaDuranteIlMessaggio(const support::FreshDatabase& db) : db_(db) {}
    // Stands in for the wait on the user: it notes the prompt, opens the same file through a
    // second workspace, writes to filing 7 and returns OK, as if the button had been pressed.
    int show(const ui::MessageBoxRequest& request) override {
        prompts << request.prompt;
        auto altro = dao::dbEngine().createWorkspace(QStringLiteral("postazione2"));
        try {
            auto file = altro->openDatabase(db_.path(), false, false, db_.connect());
            file->execute(QStringLiteral("UPDATE PRATICHE SET IDPostazione = 'ALTRA' WHERE IDPratica = 7"));
            file->close();
        } catch (const vb::Errore& e) {
            errori << e.number();
        }
        altro->close();
        return ui::vbOK;
    }
    QStringList prompts;
    // Numbers of the errors met by the second workspace; empty when each of its writes went
    // through.
    QList<long> errori;

private:
    const support::FreshDatabase& db_;
};

TEST_F(Salva, NoMessageWaitsWhileTheTransactionIsOpen) {
    // Two child rows under key 5 bring up the duplicate message, and the impossible date below
    // brings up another, so one save shows two different boxes.
    db.run(QStringLiteral("INSERT INTO FIGLIO_PROVA (IDModulo, Descrizione) VALUES (5, 'A')"));
    db.run(QStringLiteral("INSERT INTO FIGLIO_PROVA (IDModulo, Descrizione) VALUES (5, 'B')"));
    db.run(QStringLiteral("INSERT INTO MODULO_PROVA (IDModulo) VALUES (5)"));
    auto messaggi = std::make_shared<ScritturaDuranteIlMessaggio>(db);
    ui::setMessageBoxService(messaggi);
    w.txt(0).setText(QStringLiteral("31/02/2024"));
    w.txt(1).setText(QStringLiteral("nuova"));
    const bool salvato = salva({prova::info(&w.txt(0), T, QStringLiteral("DataAtto")),
                                prova::info(&w.txt(1), F, QStringLiteral("Descrizione"))},
                               5);
    // The usual service is put back before the checks, because a failing ASSERT leaves the test at
    // once and would skip it.
    ui::setMessageBoxService(boxes);
    EXPECT_FALSE(salvato) << "two rows under the key";
    ASSERT_EQ(messaggi->prompts.size(), 2);
    EXPECT_EQ(messaggi->prompts[0].toStdString(), "Valore data errato!");
    EXPECT_TRUE(messaggi->prompts[1].startsWith(QStringLiteral("Trovato più di un record")));
    // A box shown inside the save's transaction would leave filing 7 or its table locked and put
    // an error number in this list.
    EXPECT_TRUE(messaggi->errori.isEmpty()) << "another workspace could not write while a box was up";
    EXPECT_EQ(w.txt(0).text().toStdString(), "") << "the refused date is emptied";
    // The save stamps PC1 when it sets the state. Finding ALTRA shows that the other workspace
    // wrote last, after that stamp, and that nothing overwrote it.
    EXPECT_EQ(db.valore(QStringLiteral("PRATICHE"), QStringLiteral("IDPostazione"), QStringLiteral("IDPratica"), 7)
                  .toString()
                  .toStdString(),
              "ALTRA");
}

}  // namespace
