/*
 * Builds a scratch program folder with its databases, points the program-wide state at it and
 * resets that state when the fixture goes. The constructor prepares the folder, the executable's
 * name and the end-of-program hook; creaDatabase then writes db/zelvo.mdb, and esegui, valore and
 * aggiungiPratica reach it through one cached handle, db_. The code under test uses a second
 * handle, globali().dbZelvo, which preparaFinestraPrincipale opens. A test therefore calls
 * creaDatabase or preparaFinestraPrincipale before it reads or writes rows.
 */
#include "desktop/shell/tests/ProgrammaDiProva.h"

#include "core/data/Tesko.h"
#include "desktop/shell/Avvio.h"
#include "desktop/shell/Configurazione.h"
#include "desktop/shell/ConnessioneBaseDati.h"
#include "desktop/shell/Edizione.h"
#include "desktop/shell/PuntiDiIngresso.h"
#include "platform/com/Registro.h"
#include "platform/win/Profili.h"
#include "platform/win/Sistema.h"
#include "tests/support/FreshDatabase.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>

#include <stdexcept>

namespace prova {

// The doubled apostrophes are SQL escapes, so SOCIETA'' is stored with one apostrophe. Each
// statement ends with a semicolon because creaDatabase appends this text to the installed schema.
QString schemaCollegato() {
    return QStringLiteral(R"(
INSERT INTO CODIFICA_MODULO (Identificativo, Modello, Descrizione, moduloBase) VALUES ('X', 'ModelloA', 'Pratica combinata', True);
INSERT INTO TABELLA_FGO (CODICE, DESCRIZIONE) VALUES ('ZC', 'SOCIETA'' COOPERATIVA A RESPONSABILITA'' LIMITATA');
INSERT INTO TABELLA_FGO (CODICE, DESCRIZIONE) VALUES ('ZM', 'societa'' in minuscolo');
)");
}

// The old file goes first, so a second build in the same test does not meet the tables of the
// first. A missing file is no error: the result of remove is not looked at.
void costruisciDatabase(const QString& percorso, const QString& sql, const QString& password) {
    QFile::remove(percorso);
    support::buildDatabase(percorso, sql, password);
}

// Only vb::Errore is turned into a number; another exception, such as the fixture's own
// std::runtime_error, passes through to the test.
long errore(const std::function<void()>& f) {
    try {
        f();
    } catch (const vb::Errore& e) {
        return e.number();
    }
    return 0;
}

// The tools written for conStrumenti are files holding just "x": enough for a check that they
// exist, not for running them.
ProgrammaDiProva::ProgrammaDiProva(bool conStrumenti) {
    // Absent components are the rule here: their log lines say nothing new.
    QLoggingCategory::setFilterRules(QStringLiteral("zelvo.com=false\nzelvo.silenzioso=false"));
    folder.copyFromInstall(QStringLiteral("LIB"));
    folder.copyFromInstall(QStringLiteral("sdk"));
    if (conStrumenti)
        for (const char* strumento : {"LIB/PAGEOUT.EXE", "LIB/tagflat", "LIB/recmaker"}) folder.writeFile(QString::fromLatin1(strumento), "x");
    globali().percorsoProgramma = folder.path();
    Edizione::impostaNomeEseguibile(Edizione::kEseguibileZelvo);
    // The hook counts instead of ending the process, so the test goes on and can read
    // fineProgramma. It captures this, which is why the destructor puts an empty function in its
    // place.
    Avvio::impostaTerminaProgramma([this] { ++fineProgramma; });
    Avvio::installaServiziProgramma();
}

// Both database handles are closed while the folder still exists, since the members are destroyed
// after this body. The classes, entry points and hooks follow, because their lambdas may refer to
// this fixture or to the test that owns it.
ProgrammaDiProva::~ProgrammaDiProva() {
    // A test may have closed this handle already or not opened it at all, hence both checks.
    if (globali().dbZelvo && globali().dbZelvo->isOpen()) globali().dbZelvo->close();
    chiudi();
    for (const QString& id : registrati_) com::unregisterClass(id);
    puntiDiIngresso() = PuntiDiIngresso();
    Avvio::impostaTerminaProgramma({});
    Tesko::impostaServiziProgramma({});
    Avvio::rilasciaIstanza();
    win::onStopRequest({});
    Edizione::impostaNomeEseguibile(QString());
}

QString ProgrammaDiProva::password() const {
    return win::installationSetting(QStringLiteral("Base dati"), QStringLiteral("Password"));
}

// Closing comes before reset because aperto hands out copies of this pointer: a caller still
// holding one would otherwise keep the file open. With no handle it does nothing.
void ProgrammaDiProva::chiudi() {
    if (db_ && db_->isOpen()) db_->close();
    db_.reset();
}

// The file is built locally first and extra runs on it there, so a copy sent to a server already
// holds those rows. Whichever way it ends, the database is still opened as db/zelvo.mdb.
void ProgrammaDiProva::creaDatabase(const QString& extra, const QString& server) {
    chiudi();
    const QString db = percorso(QStringLiteral("db/zelvo.mdb"));
    // The common database is made once per process (a copy of its model);
    // the test's own statements run on the copy.
    costruisciDatabase(db, support::FreshDatabase::installedSchema() + QLatin1Char('\n') + schemaCollegato(), password());
    if (!extra.trimmed().isEmpty()) {
        dao::DatabasePtr d = dao::openDatabase(db, QStringLiteral(";pwd=") + password());
        for (const QString& statement : dao::splitStatements(extra)) d->execute(statement, dao::dbFailOnError);
        // This separate handle is closed before the file is copied, removed or moved below.
        d->close();
    }
    if (!server.isEmpty()) {
        // Copied into a schema of its own there; the folder keeps its descriptor.
        dao::ServerDescriptor d = dao::readServerDescriptor(server);
        // A new name for each call keeps tests that use the same server out of each other's
        // schema.
        d.schema = support::uniqueServerName("p");
        const QString descrittore = percorso(QStringLiteral("db/server.zdb"));
        dao::writeServerDescriptor(descrittore, d);
        const QString chiave = QStringLiteral(";pwd=") + password();
        dao::copyDatabase(db, chiave, descrittore, chiave);
        // QFile::rename does not replace an existing file, so the local database must go before
        // the descriptor can take its name.
        QFile::remove(db);
        if (!QFile::rename(descrittore, db)) throw std::runtime_error("cannot write " + db.toStdString());
        // The data is on a server already, so the move below must not follow.
        return;
    }
    // A server run: the main database moves to the test server.
    if (support::serverMode()) support::moveToServer(db, password());
}

// The order counts: the profile is chosen before it is loaded, and percorsoDB is set before the
// database is opened.
bool ProgrammaDiProva::preparaFinestraPrincipale(const QString& extra) {
    creaDatabase(extra);
    Configurazione::ScegliFileConfigurazione();
    Configurazione::CaricaConfigurazione(globali().percorsoProgramma);
    globali().normalizzatorePresente = true;
    globali().percorsoDB = ConnessioneBaseDati::percorsoStandard();
    return ConnessioneBaseDati::ApriBaseDati(false);
}

// The scripts are joined in file-name order, so one can rely on those that sort before it. The
// semicolon added after each closes a last statement that lacks one and keeps it from running into
// the next file.
void ProgrammaDiProva::creaAggiornamento(const QString& extra) {
    QDir dir(QStringLiteral(ZELVO_SOURCE_DIR "/install/aggiorna"));
    QString sql;
    for (const QString& nome : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(nome));
        if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + nome.toStdString());
        sql += QString::fromUtf8(f.readAll()) + QStringLiteral(";\n");
    }
    costruisciDatabase(percorso(QStringLiteral("dbAggiorna61.mdb")), sql + extra, password());
}

// The handle is not kept in db_, so chiudi does not close it; the caller does.
dao::DatabasePtr ProgrammaDiProva::apri(const QString& relativo) {
    return dao::openDatabase(percorso(relativo), false, false, QStringLiteral(";pwd=") + password());
}

dao::DatabasePtr ProgrammaDiProva::aperto() {
    if (!db_ || !db_->isOpen()) db_ = apri();
    return db_;
}

// The same valori go with every statement and are not divided among them: two statements with one
// value 5 both run with 5.
void ProgrammaDiProva::esegui(const QString& sql, const dao::Params& valori) {
    dao::DatabasePtr db = aperto();
    for (const QString& istruzione : dao::splitStatements(sql)) db->execute(istruzione, valori, dao::dbFailOnError);
}

// Only the first column of the first row is read. A test that must tell a missing row from an
// empty value can select COUNT(*), which gives "0" when there is none.
QString ProgrammaDiProva::valore(const QString& sql, const dao::Params& valori) {
    dao::RecordsetPtr rs = aperto()->openRecordset(sql, valori, dao::dbOpenSnapshot);
    const QString v = rs->eof() ? QString() : rs->fields()[0].value().toText();
    rs->close();
    return v;
}

// The default text lets a test tell a key that is absent from one that was written empty.
QString ProgrammaDiProva::chiave(const QString& sezione, const QString& nome, const QString& profilo) const {
    return win::getPrivateProfileString(sezione, nome, QStringLiteral("<assente>"), percorso(QStringLiteral("LIB/") + profilo));
}

void ProgrammaDiProva::scriviChiave(const QString& sezione, const QString& nome, const QString& valore, const QString& profilo) const {
    if (!win::writePrivateProfileString(sezione, nome, valore, percorso(QStringLiteral("LIB/") + profilo)))
        throw std::runtime_error("cannot write the profile");
}

// This changes the file only; nothing here calls CaricaConfigurazione again.
void ProgrammaDiProva::completaProfilo() const {
    const std::pair<const char*, const char*> dati[] = {
        {"DENOMINAZIONE", "ROSSI MARIO"}, {"QUALITADI", "LEGALE RAPPRESENTANTE"}, {"CODFISCALE", "RSSMRA80A01H501U"},
        {"USERID", "UTENTE01"},           {"INDIRIZZO", "VIA ROMA 1"},               {"COMUNE", "ROMA"},
        {"PROVINCIA", "RM"},              {"TELEFONO", "0612345678"},                {"drive", "C"}};
    for (const auto& [k, v] : dati) scriviChiave(QStringLiteral("Parametri Zelvo"), QString::fromLatin1(k), QString::fromLatin1(v));
}

void ProgrammaDiProva::registra(const QString& progId, std::function<std::shared_ptr<Componente>()> crea) {
    com::registerClass(progId, [crea] { return std::static_pointer_cast<com::Object>(crea()); });
    registrati_ << progId;
}

namespace {
// Reads through the program's own handle, not db_, so the main database must have been opened by
// the program before a property is read.
QString leggi(const QString& sql, long id) {
    dao::RecordsetPtr rs = globali().dbZelvo->openRecordset(sql, dao::Params{vb::Variant(id)}, dao::dbOpenSnapshot);
    return rs->eof() ? QString() : rs->fields()[0].value().toText();
}
const QString kModelloBase = QStringLiteral(
    "SELECT codiceModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND moduloBase = True");
}  // namespace

void ProgrammaDiProva::registraClassiAutomazione() {
    registra("NewZelvoDll3.Pratica", [this] {
        auto c = std::make_shared<Componente>();
        // Shared because Init writes it and the properties read it after this factory has
        // returned. Each object has its own, so two filings do not mix; until Init it is 0.
        auto id = std::make_shared<long>(0);
        c->addMethod("Init", [this, id](com::Args& a) {
            *id = a.at(1).toLong();
            praticheInizializzate << *id;
            return vb::Variant();
        });
        c->addProperty("Id", [id](const com::Args&) { return vb::Variant(*id); });
        c->addProperty("ModBase", [id](const com::Args&) { return vb::Variant(leggi(kModelloBase, *id)); });
        c->addProperty("FormaGiuridicaImpresa", [id](const com::Args&) {
            return vb::Variant(leggi(QStringLiteral("SELECT FormaGiuridica FROM PRATICHE WHERE IDPratica = ?"), *id));
        });
        // The text "10" becomes 10; a missing row or Null gives empty text, which QString::toLong
        // turns into 0.
        c->addProperty("Stato", [id](const com::Args&) {
            return vb::Variant(leggi(QStringLiteral("SELECT Stato FROM PRATICHE WHERE IDPratica = ?"), *id).toLong());
        });
        return c;
    });
    // No state is kept here: the identifier comes with each call, at position 1 as in Init.
    registra("NewZelvoDll3.clsDatabase", [] {
        auto c = std::make_shared<Componente>();
        c->addMethod("LeggiModelloBase", [](com::Args& a) { return vb::Variant(leggi(kModelloBase, a.at(1).toLong())); });
        return c;
    });
}

// Names, placeholders and values grow together, so the nth question mark gets the nth value. QMap
// goes in key order: CodiceZelvo and Stato give (IDPratica,CodiceZelvo,Stato) VALUES (?,?,?). The
// keys enter the SQL as column names, and IDPratica must not be among them, as it is already
// there.
void ProgrammaDiProva::aggiungiPratica(long id, const QString& codiceModulo, const QMap<QString, vb::Variant>& campi) {
    QStringList colonne{QStringLiteral("IDPratica")}, segni{QStringLiteral("?")};
    dao::Params valori{vb::Variant(id)};
    for (auto it = campi.constBegin(); it != campi.constEnd(); ++it) {
        colonne << it.key();
        segni << QStringLiteral("?");
        valori << it.value();
    }
    dao::DatabasePtr db = aperto();
    db->execute(QStringLiteral("INSERT INTO PRATICHE (%1) VALUES (%2)").arg(colonne.join(QLatin1Char(',')), segni.join(QLatin1Char(','))),
                valori, dao::dbFailOnError);
    // The form is copied from the catalogue, so codiceModulo must exist there: an unknown code
    // selects no row and leaves the filing without a base form, with no error. The filing's number
    // serves as IDModulo too: id 5 with "2" gives IDPratica 5, IDModxPratica 1, IDModulo 5.
    db->execute(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, codiceModulo, moduloBase, "
                               "DescrizioneModulo) SELECT ?, 1, ?, Identificativo, True, UCase(Descrizione) FROM CODIFICA_MODULO "
                               "WHERE Identificativo = ?"),
                dao::Params{vb::Variant(id), vb::Variant(id), vb::Variant(codiceModulo)}, dao::dbFailOnError);
}

}  // namespace prova
