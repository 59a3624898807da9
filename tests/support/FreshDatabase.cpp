/*
 * Makes the databases the tests run on and takes them away again. A fixture goes through
 * buildDatabase, which fills one model file per distinct content and copies it to the fixture's
 * path; on server runs moveToServer then puts a descriptor of a server database in place of that
 * file, and only after that is the path opened. The models, the server templates and the
 * maintenance session are statics shared by the whole process. The fixture's destructor closes its
 * database before it drops the server's.
 */
#include "tests/support/FreshDatabase.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <filesystem>
#include <stdexcept>

namespace support {

namespace {
int scratchHolders = 0;
}

ScratchDatabases::ScratchDatabases() {
    // The old count is tested here and the new one in the destructor, so with two nested holders
    // only the step from 0 to 1 switches the setting on and only the step from 1 to 0 switches it
    // off.
    if (scratchHolders++ == 0) dao::setScratchDatabases(true);
}

ScratchDatabases::~ScratchDatabases() {
    if (--scratchHolders == 0) dao::setScratchDatabases(false);
}

namespace {

struct DatabaseModels {
    QTemporaryDir dir;
    QHash<QByteArray, QString> files;  // by hash of key setting, password and SQL
};

DatabaseModels& databaseModels() {
    static DatabaseModels models;
    return models;
}

}  // namespace

// The first caller gets a copy too, so no fixture works in the model itself. path must not exist
// yet: copy_file is called without an overwrite option and reports an existing file as an error,
// thrown here as a runtime_error.
void buildDatabase(const QString& path, const QString& sql, const QString& password) {
    DatabaseModels& models = databaseModels();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(dao::scratchDatabases() ? "scratch\n" : "real\n");
    // The line break keeps password and SQL apart: password "a" with SQL "bc" must not hash like
    // password "ab" with SQL "c".
    hash.addData(password.toUtf8() + '\n');
    hash.addData(sql.toUtf8());
    const QByteArray key = hash.result();
    QString model = models.files.value(key);
    if (model.isEmpty()) {
        if (!models.dir.isValid()) throw std::runtime_error("no temporary folder");
        model = models.dir.filePath(QStringLiteral("modello%1.mdb").arg(models.files.size()));
        QFile::remove(model);
        try {
            dao::DatabasePtr db = dao::createDatabase(model, QStringLiteral(";pwd=") + password);
            for (const QString& statement : dao::splitStatements(sql)) db->execute(statement, dao::dbFailOnError);
            db->close();
        } catch (...) {
            QFile::remove(model);
            throw;
        }
        // Recorded only once filled and closed: after a failure the next call with the same
        // content builds it again instead of copying half a schema.
        models.files.insert(key, model);
    }
    // Not QFile::copy: it waits for the copy to reach the disk.
    std::error_code failed;
    std::filesystem::copy_file(QFile::encodeName(model).toStdString(), QFile::encodeName(path).toStdString(), failed);
    if (failed) throw std::runtime_error("cannot write " + path.toStdString());
}

// With prefix "t", process id 4242 and random part beef (hexadecimal), the first name is
// t4242_0000beef_1. The count is shared by the prefixes, so an "m" name made next ends in _2.
QString uniqueServerName(const char* prefix) {
    // The process id and a random part drawn once per process; a count.
    static const QString process = QStringLiteral("%1_%2")
                                       .arg(QCoreApplication::applicationPid())
                                       .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
    static int made = 0;
    return QStringLiteral("%1%2_%3").arg(QLatin1String(prefix), process).arg(++made);
}

bool serverMode() {
    static const bool on = !qEnvironmentVariable("ZELVO_TEST_SERVER").isEmpty();
    return on;
}

namespace {

// A session of this process on the test server's own database, for making
// and dropping the fixtures' databases.
dao::Database& serverMaintenance() {
    static dao::WorkspacePtr ws;
    static dao::DatabasePtr db;
    if (db && db->isOpen()) return *db;
    dao::ServerDescriptor d = dao::readServerDescriptor(qEnvironmentVariable("ZELVO_TEST_SERVER"));
    d.schema = QStringLiteral("manutenzione");
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("manutenzione.zdb"));
    dao::writeServerDescriptor(path, d);
    ws = dao::dbEngine().createWorkspace(QStringLiteral("manutenzione"));
    try {
        db = ws->createDatabase(path, QString());
    } catch (const vb::Errore&) {
        db = ws->openDatabase(path, QString());  // made by another test process
    }
    return *db;
}

dao::ServerDescriptor descriptorOf(const QString& database) {
    dao::ServerDescriptor d = dao::readServerDescriptor(qEnvironmentVariable("ZELVO_TEST_SERVER"));
    d.database = database;
    d.schema = QStringLiteral("zelvo");
    return d;
}

}  // namespace

void writeServerDescriptor(const QString& path) {
    dao::ServerDescriptor d = dao::readServerDescriptor(qEnvironmentVariable("ZELVO_TEST_SERVER"));
    d.schema = uniqueServerName("s");
    dao::writeServerDescriptor(path, d);
}

void moveToServer(const QString& path, const QString& password) {
    // Each content is copied to the server once, into a database kept as a
    // template; every fixture of that content is a copy the server makes of
    // it (much quicker than copying the rows again).
    static QHash<QByteArray, QString> templates;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
    // Keyed by the file's bytes, which finds a template again because buildDatabase hands out
    // identical copies of one model. The file must be complete by now; the fixtures move it before
    // they open it.
    const QByteArray key = QCryptographicHash::hash(f.readAll() + password.toUtf8(), QCryptographicHash::Sha256);
    f.close();
    QString model = templates.value(key);
    if (model.isEmpty()) {
        model = uniqueServerName("m");
        serverMaintenance().sessionValue(
            QStringLiteral("CREATE DATABASE \"%1\" TEMPLATE template0 ENCODING 'UTF8' LC_COLLATE 'C' LC_CTYPE 'C'").arg(model));
        QTemporaryDir dir;
        const QString descriptor = dir.filePath(QStringLiteral("modello.zdb"));
        dao::writeServerDescriptor(descriptor, descriptorOf(model));
        dao::copyDatabase(path, QStringLiteral(";pwd=") + password, descriptor, QStringLiteral(";pwd=") + password);
        // Recorded after the copy, so a half-filled database is not used as a template.
        templates.insert(key, model);
    }
    const QString name = uniqueServerName("t");
    // PostgreSQL refuses to copy a template while other sessions are connected to it, so nothing
    // may keep the model open.
    serverMaintenance().sessionValue(QStringLiteral("CREATE DATABASE \"%1\" TEMPLATE \"%2\"").arg(name, model));
    // As the office's database is set up: its role alone may connect there.
    serverMaintenance().sessionValue(QStringLiteral("REVOKE CONNECT ON DATABASE \"%1\" FROM PUBLIC").arg(name));
    QFile::remove(path);
    dao::writeServerDescriptor(path, descriptorOf(name));
}

void dropServerDatabase(const QString& database) {
    serverMaintenance().sessionValue(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(database));
}

FreshDatabase::FreshDatabase(const QString& sql, const QString& password) : FreshDatabase(RealKeys{}, sql, password, true) {}

RealKeyDatabase::RealKeyDatabase(const QString& sql, const QString& password) : FreshDatabase(RealKeys{}, sql, password, false) {}

FreshDatabase::FreshDatabase(RealKeys, const QString& sql, const QString& password, bool scratch) : password_(password) {
    // Comes before buildDatabase, which makes the setting part of the model's key. As the first
    // member declared, the holder is also the last to go, after the database handle and the
    // folder.
    if (scratch) scratch_.emplace();
    if (!dir_.isValid()) throw std::runtime_error("no temporary folder");
    path_ = dir_.filePath(QStringLiteral("prova.mdb"));
    buildDatabase(path_, sql, password);
    if (serverMode()) moveToServer(path_, password);
    db_ = dao::openDatabase(path_, connect());
}

FreshDatabase::~FreshDatabase() {
    close();
    // The fixture's database goes with it: the server keeps the run's templates.
    if (serverMode() && dao::isServerDescriptor(path_)) {
        // An exception leaving the destructor would end the whole test process, so a failed drop
        // is passed over.
        try {
            dropServerDatabase(dao::readServerDescriptor(path_).database);
        } catch (...) {
        }
    }
}

dao::Database& FreshDatabase::db() { return *handle(); }

dao::DatabasePtr FreshDatabase::handle() {
    if (!db_ || !db_->isOpen()) db_ = dao::openDatabase(path_, connect());
    return db_;
}

void FreshDatabase::run(const QString& sql) {
    for (const QString& statement : dao::splitStatements(sql)) db().execute(statement, dao::dbFailOnError);
}

void FreshDatabase::close() {
    if (db_ && db_->isOpen()) db_->close();
    db_.reset();
}

dao::Database& FreshDatabase::reopen() {
    close();
    return db();
}

QString FreshDatabase::installedSchema() {
    // install/db and the generated scripts, in the order of their names.
    QMap<QString, QString> files;
    // The map sorts the scripts of both folders as one list; where a name is in both, the
    // generated script replaces the installed one.
    for (const char* folder : {ZELVO_SOURCE_DIR "/install/db", ZELVO_GENERATED_DB_DIR}) {
        QDir dir(QString::fromUtf8(folder));
        for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
            files.insert(name, dir.filePath(name));
    }
    QString sql;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString& name = it.key();
        QFile f(it.value());
        if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + name.toStdString());
        sql += QString::fromUtf8(f.readAll());
        // Without it the last statement of a script lacking a final semicolon would run into the
        // first of the next.
        if (!sql.trimmed().endsWith(QLatin1Char(';'))) sql += QLatin1Char(';');
        sql += QLatin1Char('\n');
    }
    return sql;
}

void FreshDatabase::runInstalledSchema(const QString& tablesWithoutRows) {
    // The word boundary after the names stops partial matches: TABELLA_STA leaves out inserts into
    // TABELLA_STA but not into TABELLA_STATI. The group around the names keeps each alternative
    // tied to INSERT INTO.
    const QRegularExpression leftOut(QStringLiteral("^\\s*(INSERT\\s+INTO\\s+(") + tablesWithoutRows +
                                         QStringLiteral(")\\b|BEGIN\\b|COMMIT\\b|END\\b)"),
                                     QRegularExpression::CaseInsensitiveOption);
    for (const QString& statement : dao::splitStatements(installedSchema()))
        if (!leftOut.match(statement).hasMatch()) db().execute(statement, dao::dbFailOnError);
}

}  // namespace support
