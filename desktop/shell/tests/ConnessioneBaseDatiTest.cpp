// The main database connection: where it is, which workstation this is, the
// edition check, the repair after an unclean close and the clean-close mark.

#include "desktop/shell/ConnessioneBaseDati.h"
#include "desktop/shell/Edizione.h"
#include "desktop/shell/tests/ProgrammaDiProva.h"
#include "platform/win/Percorsi.h"
#include "tests/support/UiTest.h"

#include <QFile>

namespace {

using ConnessioneBaseDati::kInterattivo;
using ConnessioneBaseDati::kSilenzioso;

// Starts the program's database connection against scratch files and checks the globals, the
// profile and the message boxes it leaves behind. SetUp builds a database, an upgrade database and
// a clean mark; a test then changes one of these and calls PreparaAmbiente, ApriBaseDati or
// CollegaNuovaBaseDati. The open database lives in the shared globals, not in the fixture, so
// TearDown has to close it before the next test starts. The derived fixtures add a network
// component, a leftover backup copy or an edition to the same base.
class Connessione : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        p.creaDatabase();
        p.creaAggiornamento();
        // A mark of "1" means the last close was clean, so a windowed start goes ahead without the
        // repair. Tests of the repair overwrite it with an empty value.
        p.scriviChiave("Percorsi", "CLEAN", "1");
    }
    void TearDown() override {
        // Closing with false leaves the mark in the profile as it stands; closing with true writes
        // "1" there. It comes before the base class's TearDown and also covers tests that failed
        // halfway with the database open.
        ConnessioneBaseDati::ChiudiBaseDati(false);
        UiTest::TearDown();
    }
    prova::ProgrammaDiProva p;
    Globali& g = globali();
};

TEST_F(Connessione, AMissingStandardDatabaseEndsTheStartWithItsPath) {
    QFile::remove(p.percorso("db/zelvo.mdb"));
    const QString m = ConnessioneBaseDati::PreparaAmbiente(kInterattivo);
    EXPECT_EQ(g.dbZelvo, nullptr);
    // The text carries the path as win::resolvePath gives it, so the expected value goes through
    // the same call instead of using the scratch path directly.
    EXPECT_EQ(m, "L'apertura della base dati è fallita.\r\nNon è stato trovato il file \r\n" + win::resolvePath(p.percorso("db/zelvo.mdb")) +
                     "\r\nZelvo Zodu sarà terminato.");
}

TEST_F(Connessione, AGoodStartGivesNoTextAndTheSpecificationVersions) {
    EXPECT_EQ(ConnessioneBaseDati::PreparaAmbiente(kInterattivo), "");
    ASSERT_NE(g.dbZelvo, nullptr);
    EXPECT_EQ(g.idVersioneSpecifiche, 1);
    EXPECT_EQ(g.versioneU3T, "650");
    EXPECT_EQ(g.percorsoDBAperto, ConnessioneBaseDati::percorsoStandard());
}

TEST_F(Connessione, TheShippedDatabaseHoldsTheReferenceContentAndNeedsNoUpgrade) {
    // Every form code the program works with, the provinces and the legal forms the program's rules name.
    for (const char* codice : {"O", "R", "F", "5", "B", "E", "Q", "S", "7", "T", "A", "P", "C", "1", "2", "3", "4", "6"})
        EXPECT_EQ(p.valore("SELECT Count(*) FROM CODIFICA_MODULO WHERE Identificativo = ?", {vb::Variant(codice)}), "1") << codice;
    EXPECT_EQ(p.valore("SELECT Count(*) FROM TABELLA_PRV"), "107");
    for (const char* forma : {"DI", "SR", "SP", "AU", "AA", "SO", "SE", "SV", "SC", "SG", "OC", "SM", "CN", "CO", "CF", "CM", "CZ",
                              "CC", "CR", "CS", "GE", "SD", "RC", "RR", "RS", "SL", "SU"}) {
        // A legal form may sit in either table, so the two counts are added. The sum must be
        // exactly 1: a code in neither table gives 0 and a code in both gives 2.
        const int n = p.valore("SELECT Count(*) FROM TABELLA_FGO WHERE CODICE = ?", {vb::Variant(forma)}).toInt() +
                      p.valore("SELECT Count(*) FROM TABELLA_FGS WHERE CODICE = ?", {vb::Variant(forma)}).toInt();
        EXPECT_EQ(n, 1) << forma;
    }
    // A fresh installation is at the upgrade database's version: the start changes nothing.
    const QString versioni = p.valore("SELECT Count(*) FROM versione");
    // The highest id comes first, so this reads the newest version row, while the count above
    // covers the whole history.
    const QString attuale = p.valore("SELECT versione FROM versione ORDER BY id DESC");
    {
        // The block ends the life of the recordset and the database handle before the start, which
        // works with the same upgrade file.
        dao::DatabasePtr aggiornamento = p.apri("dbAggiorna61.mdb");
        dao::RecordsetPtr rs = aggiornamento->openRecordset("SELECT Versione FROM VERSIONE", dao::dbOpenSnapshot);
        ASSERT_FALSE(rs->eof());
        EXPECT_EQ(attuale, rs->fields()[0].value().toText());
        rs->close();
        aggiornamento->close();
    }
    // The helper lets go of the database before the start opens it.
    p.chiudi();
    EXPECT_EQ(ConnessioneBaseDati::PreparaAmbiente(kSilenzioso), "");
    ConnessioneBaseDati::ChiudiBaseDati(false);
    // An upgrade step would show as a changed number of version rows, so an equal count means that
    // the start added none.
    EXPECT_EQ(p.valore("SELECT Count(*) FROM versione"), versioni);
}

TEST_F(Connessione, WithoutTheNetworkComponentTheWorkstationIsTheComputerName) {
    // A name already in the profile must not win when no network component is registered: the
    // start overwrites it with the computer name.
    p.scriviChiave("Percorsi", "ID_POSTAZIONE", "ALTRA");
    ConnessioneBaseDati::PreparaAmbiente(kSilenzioso);
    EXPECT_FALSE(g.idPostazione.isEmpty());
    EXPECT_EQ(g.idPostazione, p.chiave("Percorsi", "ID_POSTAZIONE"));
    // Without this check the test would also pass if the start had simply left "ALTRA" in both
    // places.
    EXPECT_NE(g.idPostazione, "ALTRA");
}

// Adds a network component to the base fixture. With it registered, the database path and the
// workstation name come from the profile, where the plain fixture gets the standard file and the
// computer name.
class Rete : public Connessione {
protected:
    void SetUp() override {
        Connessione::SetUp();
        p.registra("Net.clsRete", [this] {
            auto c = std::make_shared<prova::Componente>();
            c->addMethod("Init", [this](com::Args& a) {
                // Both arguments are joined into one entry, so a single comparison checks their
                // values and their order, and the list's size tells how often Init was called.
                init << a.at(0).toText() + "|" + a.at(1).toText();
                return vb::Variant();
            });
            return c;
        });
    }
    QStringList init;
};

TEST_F(Rete, AnEmptyDatabasePathOpensTheStandardFileAndTheProfileNamesTheWorkstation) {
    p.scriviChiave("Percorsi", "ID_POSTAZIONE", "POSTO-3");
    EXPECT_EQ(ConnessioneBaseDati::PreparaAmbiente(kSilenzioso), "");
    // Init must run once per start. The assertion also keeps the index on the next line within
    // range.
    ASSERT_EQ(init.size(), 1);
    EXPECT_EQ(init[0], g.percorsoProgramma + "|" + g.fileINI);
    EXPECT_EQ(g.percorsoDBAperto, ConnessioneBaseDati::percorsoStandard());
    EXPECT_EQ(g.idPostazione, "POSTO-3");
}

TEST_F(Rete, TheProfilesDatabasePathIsOpened) {
    QFile::copy(p.percorso("db/zelvo.mdb"), p.percorso("condivisa.mdb"));
    p.scriviChiave("Percorsi", "PATH_DB_ZELVO", p.percorso("condivisa.mdb"));
    // The name is emptied explicitly, so the last check exercises the fallback to the computer
    // name even with the network component present.
    p.scriviChiave("Percorsi", "ID_POSTAZIONE", "");
    EXPECT_EQ(ConnessioneBaseDati::PreparaAmbiente(kSilenzioso), "");
    EXPECT_EQ(g.percorsoDBAperto, p.percorso("condivisa.mdb"));
    EXPECT_FALSE(g.idPostazione.isEmpty()) << "an empty workstation becomes the computer name";
}

TEST_F(Rete, AMissingSharedDatabaseEndsTheStartWithoutAPath) {
    p.scriviChiave("Percorsi", "PATH_DB_ZELVO", p.percorso("sparita.mdb"));
    // Unlike a missing standard database, a missing shared one gives a message that does not name
    // the file.
    EXPECT_EQ(ConnessioneBaseDati::PreparaAmbiente(kSilenzioso), "L'apertura della base dati è fallita.\r\nZelvo Zodu sarà terminato.");
}

TEST_F(Connessione, ACleanCloseMarkSkipsTheRepairAndIsEmptied) {
    ASSERT_EQ(ConnessioneBaseDati::PreparaAmbiente(kInterattivo), "");
    EXPECT_FALSE(QFile::exists(p.percorso("db/zelvo.mdb.bak")));
    // The start empties the mark while the database is in use. If the program ends without
    // ChiudiBaseDati(true), the mark stays empty and the next windowed start repairs the database.
    EXPECT_EQ(p.chiave("Percorsi", "CLEAN"), "");
    ConnessioneBaseDati::ChiudiBaseDati(true);
    EXPECT_EQ(g.dbZelvo, nullptr);
    EXPECT_EQ(p.chiave("Percorsi", "CLEAN"), "1");
}

TEST_F(Connessione, AnUncleanCloseRepairsTheDatabaseAtTheNextWindowedStart) {
    p.scriviChiave("Percorsi", "CLEAN", "");
    // Adding a row and deleting it writes to the file but leaves the table's content as it was, so
    // the start still finds the same version.
    p.esegui("INSERT INTO versione (id, versione) VALUES (50, '600')");
    p.esegui("DELETE FROM versione WHERE id = 50");
    ASSERT_EQ(ConnessioneBaseDati::PreparaAmbiente(kInterattivo), "");
    // The ".bak" file is the visible trace of the repair; the clean start in the test above must
    // not leave one.
    EXPECT_TRUE(QFile::exists(p.percorso("db/zelvo.mdb.bak")));
    ASSERT_NE(g.dbZelvo, nullptr);
    EXPECT_EQ(p.chiave("Percorsi", "CLEAN"), "");
}

TEST_F(Connessione, SilentRunsNeitherRepairNorTouchTheMark) {
    // The mark is empty, which would bring on the repair in a windowed start. A silent start must
    // ignore it and must not write it either.
    p.scriviChiave("Percorsi", "CLEAN", "");
    ASSERT_EQ(ConnessioneBaseDati::PreparaAmbiente(kSilenzioso), "");
    EXPECT_FALSE(QFile::exists(p.percorso("db/zelvo.mdb.bak")));
    ConnessioneBaseDati::ChiudiBaseDati(false);
    EXPECT_EQ(p.chiave("Percorsi", "CLEAN"), "");
}

TEST_F(Connessione, ADatabaseThatDoesNotOpenIsReportedWithTheEnginesError) {
    p.chiudi();
    // The file exists, so this is not the missing-file case: it is built with a different key and
    // the engine itself refuses it.
    prova::costruisciDatabase(p.percorso("db/zelvo.mdb"), "CREATE TABLE t (a LONG)", "un'altra chiave");
    // The answer is queued before the start because the box opens during the call. The text is a
    // part of the message to expect, not the whole of it.
    boxes->answer(ui::vbOK, "Errore n. 3031\r");
    ConnessioneBaseDati::PreparaAmbiente(kSilenzioso);
    EXPECT_EQ(g.dbZelvo, nullptr);
    ASSERT_EQ(boxes->shown().size(), 1);
    EXPECT_EQ(boxes->shown()[0].request.title, "Fallita l'apertura degli archivi!");
    EXPECT_EQ(boxes->shown()[0].request.buttons, ui::vbCritical);
}

// What a stopped compaction of an older program may leave: the database moved
// to its ".bak" name (0), or a damaged database beside a whole ".bak" copy
// (1). The start puts the copy back and goes on.
class CopiaRimasta : public Connessione, public ::testing::WithParamInterface<int> {};

TEST_P(CopiaRimasta, TheStartPutsTheLastWholeCopyBack) {
    // Record 7 marks the good copy. Finding it after the start shows that the backup's content was
    // opened and not a newly made database.
    p.aggiungiPratica(7, "2");
    p.chiudi();
    const QString db = p.percorso("db/zelvo.mdb");
    if (GetParam() == 0) {
        ASSERT_TRUE(QFile::rename(db, db + ".bak"));
    } else {
        ASSERT_TRUE(QFile::copy(db, db + ".bak"));
        QFile f(db);
        // Cutting the file to 3000 bytes leaves a database that is present but damaged, so its
        // mere existence must not be enough for the start to use it.
        ASSERT_TRUE(f.resize(3000));
    }
    EXPECT_EQ(ConnessioneBaseDati::PreparaAmbiente(kInterattivo), "");
    ASSERT_NE(g.dbZelvo, nullptr);
    EXPECT_EQ(p.valore("SELECT Count(*) FROM PRATICHE WHERE IDPratica = 7"), "1");
    EXPECT_FALSE(QFile::exists(db + ".bak"));
    // In case 0 the database had been moved away, so there is no damaged file to set aside; in
    // case 1 the truncated one must be kept under this name.
    EXPECT_EQ(QFile::exists(db + ".danneggiato"), GetParam() == 1) << "a damaged file is set aside, not deleted";
}

INSTANTIATE_TEST_SUITE_P(Casi, CopiaRimasta, ::testing::Values(0, 1));

struct CasoEdizione {
    const char* eseguibile;
    // Written into the SQL statement as it stands, so "True", "False" and "Null" are SQL words
    // here and not strings.
    const char* zelvoplus;  // "" for no row
    bool accettato;
    const char* rifiuto;
};

class Edizioni : public Connessione, public ::testing::WithParamInterface<CasoEdizione> {};

TEST_P(Edizioni, EachEditionRefusesTheOthersDatabase) {
    const CasoEdizione& c = GetParam();
    p.esegui("DELETE FROM Tab_Software");
    if (*c.zelvoplus) {
        // Row 1 is True in each case that has rows, and row 2 carries the value under test. For
        // "newZelvo" with "False" the rows are True and False and the database is refused, so the
        // row with the higher ID decides.
        p.esegui("INSERT INTO Tab_Software (ID, Zelvoplus) VALUES (1, True)");
        p.esegui(QStringLiteral("INSERT INTO Tab_Software (ID, Zelvoplus) VALUES (2, %1)").arg(QString::fromLatin1(c.zelvoplus)));
    }
    Edizione::impostaNomeEseguibile(QString::fromLatin1(c.eseguibile));
    // A refusal is queued for refused cases only; an accepted database must open without a box.
    if (!c.accettato) boxes->answer(ui::vbOK, QString::fromUtf8(c.rifiuto));
    EXPECT_EQ(ConnessioneBaseDati::ApriBaseDati(false), c.accettato);
    EXPECT_EQ(g.dbZelvo != nullptr, c.accettato);
    if (c.accettato) {
        EXPECT_EQ(g.nomeApplicazione, Edizione::nomeApplicazioneDaEseguibile());
    }
}

// Each text names the edition of the database first and the running program second, so the
// constant is called after the database that is refused.
const char* const kVietatoPirel = "Si sta cercando di aprire un database Pirel Zodu con Zelvo Zodu. Operazione vietata!";
const char* const kVietatoZelvo = "Si sta cercando di aprire un database Zelvo Zodu con Pirel Zodu. Operazione vietata!";

// "NEWZELVO" shows that case does not matter in the executable's name, and its Null counts as a
// Zelvo database. "zelvo-copia" matches neither name: a database marked True is refused with the
// text for Pirel, while one with no row at all is accepted.
INSTANTIATE_TEST_SUITE_P(Casi, Edizioni,
                         ::testing::Values(CasoEdizione{"newZelvo", "True", true, ""}, CasoEdizione{"NEWZELVO", "Null", true, ""},
                                           CasoEdizione{"newZelvo", "False", false, kVietatoPirel},
                                           CasoEdizione{"newPirel", "False", true, ""},
                                           CasoEdizione{"newPirel", "True", false, kVietatoZelvo},
                                           CasoEdizione{"zelvo-copia", "True", false, kVietatoZelvo},
                                           CasoEdizione{"zelvo-copia", "", true, ""}));

TEST_F(Connessione, AReconnectionFallsBackToTheStandardDatabase) {
    // The configured file does not exist. One box announces the change, the standard database is
    // opened and the stored path is rewritten, so later reconnections start from a path that
    // works.
    g.percorsoDB = p.percorso("sparita.mdb");
    boxes->answer(ui::vbOK, "Base dati non utilizzabile.\rSarà impostato il percorso standard della base dati di Zelvo Zodu!");
    EXPECT_TRUE(ConnessioneBaseDati::CollegaNuovaBaseDati());
    EXPECT_EQ(g.percorsoDB, ConnessioneBaseDati::percorsoStandard());
    EXPECT_NE(g.dbZelvo, nullptr);
}

TEST_F(Connessione, AReconnectionWithNoUsableDatabaseSaysSo) {
    QFile::remove(p.percorso("db/zelvo.mdb"));
    g.percorsoDB = p.percorso("sparita.mdb");
    // The two boxes come in this order: first the configured path fails, then the standard one.
    // With both gone the call returns false and no database stays open.
    boxes->answer(ui::vbOK, "Base dati non utilizzabile.");
    boxes->answer(ui::vbOK, "Non è possibile accedere alla base di dati predefinita.\rVerificare la corretta installazione del prodotto.");
    EXPECT_FALSE(ConnessioneBaseDati::CollegaNuovaBaseDati());
    EXPECT_EQ(g.dbZelvo, nullptr);
}

}  // namespace
