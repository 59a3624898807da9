// The filing's state and identity as the binding class and the program use them.

#include "automation/model/Pratica.h"
#include "core/data/Transazione.h"
#include "tests/support/FreshDatabase.h"

#include <gtest/gtest.h>

using newZelvoDll3::Pratica;

namespace {

// Stores state changes of one filing through Pratica and reads the row back, to pin which
// requested states are written and what is stamped beside them. Init has to come first, as it
// chooses the row that later calls work on; afterwards errore tells how a call went, and is empty
// on success. The schema starts filing 1 in state 10 with workstation PC1 and profile A.INI, so an
// untouched row can be recognised. Writing inside a larger transaction takes two calls, one before
// the commit and one after it.
const char* kSchema = R"(
CREATE TABLE PRATICHE (IDPratica LONG PRIMARY KEY, codiceZelvo TEXT(8), Stato SHORT, IDPostazione TEXT(50),
  configurazione TEXT(255));
CREATE TABLE MODULI_X_PRATICHE (IDModxPratica SHORT, IDPratica LONG, IDModulo LONG, codiceModulo TEXT(2),
  ModuloBase BIT, TipoModulo LONG);
INSERT INTO PRATICHE (IDPratica, codiceZelvo, Stato, IDPostazione, configurazione) VALUES (1, 'C1234567', 10, 'PC1', 'A.INI');
INSERT INTO MODULI_X_PRATICHE VALUES (1, 1, 55, '2', True, 0);
INSERT INTO MODULI_X_PRATICHE VALUES (2, 1, 9, 'O', False, 0);
)";

// One state change: the state in the row, the state asked for, and the state the row must hold
// afterwards. Where the last equals the first, nothing may be written.
struct Transizione {
    int stored;  // -1: empty
    int richiesto;
    int atteso;
};

class Transizioni : public ::testing::TestWithParam<Transizione> {};

TEST_P(Transizioni, TheRuleDecidesWhatIsWritten) {
    const Transizione t = GetParam();
    support::FreshDatabase db(QString::fromLatin1(kSchema));
    if (t.stored < 0)
        db.run(QStringLiteral("UPDATE PRATICHE SET Stato = NULL"));
    else
        db.run(QStringLiteral("UPDATE PRATICHE SET Stato = %1").arg(t.stored));
    Pratica p;
    p.Init(db.handle(), vb::Variant(1));
    // The whole profile path is passed in, but just its file name, profilo.ini, is stored.
    p.setStato(QStringLiteral("PC2"), QStringLiteral("C:\\prog\\LIB\\profilo.ini"), t.richiesto);
    // A refused change is no error: errore stays empty even when the row keeps its old state.
    EXPECT_EQ(p.errore().toStdString(), "");
    EXPECT_EQ(p.Stato(QString(), QString()), t.atteso);
    auto rs = db.db().openRecordset(QStringLiteral("SELECT IDPostazione, configurazione FROM PRATICHE"));
    // An empty state reads as 0, so it is compared as 0. Stored empty, asked 40: 40 differs from 0
    // and both stamps change. Stored empty, asked 100: the state reads 0 and PC1 stays.
    const bool scritto = t.atteso != (t.stored < 0 ? 0 : t.stored);
    EXPECT_EQ(rs->value(QStringLiteral("IDPostazione")).toText().toStdString(), scritto ? "PC2" : "PC1");
    EXPECT_EQ(rs->value(QStringLiteral("configurazione")).toText().toStdString(), scritto ? "profilo.ini" : "A.INI");
}

// The outcome depends on both states: 20 replaces 30 but not 10 or 15, and 100 replaces 60 but not
// 40 or an empty state. Asking for the state already stored, as in 20 to 20, leaves the stamps
// alone too.
INSTANTIATE_TEST_SUITE_P(Stati, Transizioni,
                         ::testing::Values(Transizione{10, 20, 10}, Transizione{15, 20, 15}, Transizione{30, 20, 20},
                                           Transizione{40, 130, 40}, Transizione{110, 130, 130},
                                           Transizione{40, 100, 40}, Transizione{60, 100, 100},
                                           Transizione{40, 70, 40}, Transizione{140, 60, 60},
                                           Transizione{-1, 40, 40}, Transizione{20, 20, 20},
                                           Transizione{70, 30, 30}, Transizione{-1, 20, 20},
                                           Transizione{-1, 100, 0}, Transizione{-1, 0, 0}, Transizione{30, 0, 0},
                                           Transizione{70, 70, 70}, Transizione{120, 70, 70},
                                           Transizione{100, 100, 100}));

TEST(Pratica, StampsTheWorkstationAndTheProfileNameWithTheirDefaults) {
    support::FreshDatabase db(QString::fromLatin1(kSchema));
    Pratica p;
    p.Init(db.handle(), vb::Variant(1));
    struct Caso {
        const char* postazione;
        const char* profilo;
        int stato;
        const char* postazioneScritta;
        const char* configurazione;
    };
    // The states go from 10 to 30, 40 and 50, so each step is a real change; a repeated state
    // would not write the stamps under test. A path ending in a separator has no file name and
    // gets the default, and both kinds of slash are understood.
    for (const Caso& c : {Caso{"", "", 30, "DEFAULT", "ZELVONEW.INI"}, Caso{"PC9", "C:\\prog\\LIB\\", 40, "PC9", "ZELVONEW.INI"},
                          Caso{"PC9", "/opt/zelvo/LIB/uffici.ini", 50, "PC9", "uffici.ini"}}) {
        p.setStato(QString::fromLatin1(c.postazione), QString::fromLatin1(c.profilo), c.stato);
        auto rs = db.db().openRecordset(QStringLiteral("SELECT * FROM PRATICHE"));
        EXPECT_EQ(rs->value(QStringLiteral("Stato")).toLong(), c.stato);
        EXPECT_EQ(rs->value(QStringLiteral("IDPostazione")).toText().toStdString(), c.postazioneScritta);
        EXPECT_EQ(rs->value(QStringLiteral("configurazione")).toText().toStdString(), c.configurazione);
    }
}

TEST(Pratica, AMissingKeyOrRowIsReportedAndNothingIsWritten) {
    support::FreshDatabase db(QString::fromLatin1(kSchema));
    Pratica p;
    // Key 0 is refused as no key at all, while 99 is a valid key without a row; the two give
    // different messages. Init is called again on the same object.
    for (long id : {0L, 99L}) {
        p.Init(db.handle(), vb::Variant(id));
        const std::string atteso = id < 1 ? "Pratica non identificata" : "Pratica non esistente";
        EXPECT_EQ(p.Stato(QString(), QString()), 0);
        EXPECT_EQ(p.errore().toStdString(), atteso);
        p.setStato(QString(), QString(), 20);
        EXPECT_EQ(p.errore().toStdString(), atteso);
        EXPECT_EQ(p.CodiceZelvo().toStdString(), "");
    }
    auto rs = db.db().openRecordset(QStringLiteral("SELECT Stato FROM PRATICHE"));
    EXPECT_EQ(rs->fields(0).value().toLong(), 10);
}

// A write sent with a transaction's others tells its outcome once that
// transaction is committed.
TEST(Pratica, AStateWrittenWithOtherWritesIsToldAfterTheirCommit) {
    support::FreshDatabase db(QString::fromLatin1(kSchema));
    for (long id : {1L, 99L}) {
        Pratica p;
        p.Init(db.handle(), vb::Variant(id));
        {
            dati::Transazione t;
            dao::HeldInserts insieme(db.db());
            db.db().execute(QStringLiteral("UPDATE MODULI_X_PRATICHE SET TipoModulo = 1 WHERE IDPratica = 1"), dao::dbFailOnError);
            p.setStatoInsieme(QStringLiteral("PC2"), QStringLiteral("C:\\prog\\LIB\\profilo.ini"), 40);
            // Still empty for filing 99 too: inside the transaction it is not yet known whether
            // the update found a row.
            EXPECT_EQ(p.errore().toStdString(), "");
            t.conferma();
        }
        // Needed after the commit, because this call fills errore with the outcome of the write
        // sent earlier.
        p.statoInsiemeScritto();
        EXPECT_EQ(p.errore().toStdString(), id == 1 ? "" : "Pratica non esistente");
    }
    // The second pass, for filing 99, matched no row, so filing 1 still shows what the first pass
    // wrote.
    auto rs = db.db().openRecordset(QStringLiteral("SELECT Stato, IDPostazione, configurazione FROM PRATICHE"));
    EXPECT_EQ(rs->fields(0).value().toLong(), 40);
    EXPECT_EQ(rs->fields(1).value().toText().toStdString(), "PC2");
    EXPECT_EQ(rs->fields(2).value().toText().toStdString(), "profilo.ini");
}

TEST(Pratica, InitLoadsTheCodeAndTheBaseForm) {
    support::FreshDatabase db(QString::fromLatin1(kSchema));
    Pratica p;
    // The key arrives as text here and must still be understood as the number 1.
    p.Init(db.handle(), vb::Variant("1"));
    EXPECT_EQ(p.Id(), 1);
    EXPECT_EQ(p.CodiceZelvo().toStdString(), "C1234567");
    EXPECT_EQ(p.ModBase().toStdString(), "2");
    // The base form is the row flagged ModuloBase, key 55, not the one with the lowest key, 9.
    EXPECT_EQ(p.IDModBase(), 55);
    EXPECT_EQ(p.ModBaseTipo().toStdString(), "0");
    p.setCodiceZelvo(QStringLiteral("ALTRO"));
    EXPECT_EQ(p.CodiceZelvo().toStdString(), "C1234567") << "the code is read again from the row";
}

}  // namespace
