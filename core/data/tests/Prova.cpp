/*
 * Gives each data test its own copy of a database file, opened as db and shared with the tested
 * code through globali().dbZelvo. SetUp copies the template, opens the copy and publishes it;
 * TearDown undoes this in reverse. The SQL helpers work on db and so need a completed SetUp.
 * unicoBox measures the boxes shown against boxVisti, so a test must call it once after each box
 * it expects.
 */
#include "core/data/tests/Prova.h"

#include "tests/support/FreshDatabase.h"

#include <QFile>

namespace prova {

namespace {

// The installed schema is built once per run and copied for every test.
const QString& modello() {
    static support::FreshDatabase base(support::FreshDatabase::installedSchema());
    static const QString percorso = [] {
        // Closed before the path is handed out, so tests copy a file that base no longer has open.
        base.close();
        return base.path();
    }();
    return percorso;
}

}  // namespace

QString connessione() { return QStringLiteral(";pwd=chiave-di-prova"); }

void DatiTest::SetUp() {
    UiTest::SetUp();
    ASSERT_TRUE(cartella.isValid());
    percorso = cartella.filePath(QStringLiteral("zelvo.mdb"));
    ASSERT_TRUE(QFile::copy(modello(), percorso));
    db = dao::openDatabase(percorso, connessione());
    globali().dbZelvo = db;
}

void DatiTest::TearDown() {
    globali().dbZelvo.reset();
    if (db && db->isOpen()) db->close();
    db.reset();
    UiTest::TearDown();
}

void DatiTest::esegui(const QString& sql) {
    for (const QString& s : dao::splitStatements(sql)) db->execute(s, dao::dbFailOnError);
}

void DatiTest::tabellaNuova(const QString& nome, const QString& crea) {
    for (int i = 0; i < db->tableDefs().count(); ++i)
        if (db->tableDefs()[i]->name().compare(nome, Qt::CaseInsensitive) == 0) {
            db->execute(QStringLiteral("DROP TABLE ") + nome);
            // The drop changes the collection being walked, so the loop ends here.
            break;
        }
    db->execute(crea, dao::dbFailOnError);
}

vb::Variant DatiTest::valore(const QString& sql) {
    auto rs = db->openRecordset(sql, dao::dbOpenSnapshot);
    if (rs->eof()) return {};
    return rs->fields(0).value();
}

long DatiTest::conta(const QString& tabella, const QString& condizione) {
    return valore(QStringLiteral("SELECT Count(*) FROM ") + tabella +
                  (condizione.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condizione))
        .toLong();
}

QString DatiTest::unicoBox(QString* titolo, int* pulsanti) {
    const auto& shown = boxes->shown();
    EXPECT_EQ(shown.size(), boxVisti + 1) << "one box expected";
    // The EXPECT above does not stop the function, so this keeps back() off an empty list.
    if (shown.size() <= boxVisti) return QString();
    const auto& r = shown.back().request;
    boxVisti = shown.size();
    if (titolo) *titolo = r.title;
    if (pulsanti) *pulsanti = r.buttons;
    return r.prompt;
}

}  // namespace prova
