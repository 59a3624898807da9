// The server engine's session opened: signing in by a descriptor over TLS
// (the password asked again when refused), the schemas of its search path
// checked for anything of another role, the layer's functions made in
// schema "dao" when theirs are older, the database's lock; in one round
// trip when the database is as one in use has it. A new database's tables.

#include "platform/dao/Pg.h"

#include "platform/dao/Core.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <utility>

namespace dao::detail {

QString& sessionName() {
    static QString n = QStringLiteral("newZelvo");
    return n;
}

namespace {

// What every session opened from now on begins with besides the layer's own
// settings (dao::setSessionSettings: names and values as SQL), the questions
// its first round trip asks (dao::setSessionQuestions), and a count of the
// changes of those settings (a session's set-up as now).
QList<std::pair<QByteArray, QByteArray>>& sessionSettings() {
    static QList<std::pair<QByteArray, QByteArray>> s;
    return s;
}

QStringList& sessionQuestions() {
    static QStringList q;
    return q;
}

quint64& settingsChanges() {
    static quint64 n = 1;
    return n;
}

}  // namespace

// The live server connections of the process.
// Never destroyed: connections may close at exit.
QSet<PgConnection*>& connections() {
    static auto* c = new QSet<PgConnection*>;
    return *c;
}

// No core dump from the moment a password is held: libpq keeps the one it
// signed in with for as long as the session lasts.
void noCoreDumps() {
    static bool done = false;
    if (std::exchange(done, true)) return;
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    const rlimit none{0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
}

namespace {

// The permissions of a private key that libpq would refuse (others may
// read it; a key of root's may be read by its group), as octal; "" when
// they are fine or the file cannot be looked at.
QString loosePermissions(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return QString();
    const mode_t allowed = st.st_uid == 0 ? S_IRUSR | S_IWUSR | S_IRGRP : S_IRUSR | S_IWUSR;
    if ((st.st_mode & 0777 & ~allowed) == 0) return QString();
    return QString::asprintf("%04o", static_cast<unsigned>(st.st_mode & 07777));
}

// What the schemas of the search path hold that is not the signing role's
// (nor a superuser's, nor the database owner's when that is either): an
// owner, a right to create, an object. The office's schema is every one
// whose name differs from it at most in case. One row: the version of schema
// "dao" (its comment), then the first thing found as kind, schema, role and
// object, separated by tabs (Null for none), then the names of the office's
// schema that the server has (tabs between them).
QByteArray trustQuery(const QByteArray& office) {
    return "WITH ours AS (SELECT r.oid FROM pg_roles r WHERE r.rolname = current_user OR r.rolsuper "
           "UNION ALL SELECT 'pg_database_owner'::regrole::oid FROM pg_database d JOIN pg_roles o ON o.oid = d.datdba "
           "WHERE d.datname = current_database() AND (o.rolname = current_user OR o.rolsuper)), "
           "s AS (SELECT n.oid, n.nspname, n.nspowner, n.nspacl FROM pg_namespace n WHERE n.nspname IN ('dao', 'public') "
           "OR lower(n.nspname COLLATE \"und-x-icu\") = lower(" +
           office +
           " COLLATE \"und-x-icu\")), "
           // What the schemas hold, by each object's dependency on its
           // schema (through the index of the server's table of
           // dependencies): the server's other objects, another role's
           // temporary tables among them, are not read.
           "o AS (SELECT s.nspname, d.classid, d.objid FROM s JOIN pg_depend d ON d.refclassid = 'pg_namespace'::regclass "
           "AND d.refobjid = s.oid AND d.refobjsubid = 0), "
           "p AS ("
           "SELECT 1 AS o, s.nspname AS n, CASE WHEN s.nspowner = 'pg_database_owner'::regrole THEN 'dbowner' ELSE 'owner' END AS k, "
           "CASE WHEN s.nspowner = 'pg_database_owner'::regrole "
           "THEN (SELECT d.datdba::regrole::text FROM pg_database d WHERE d.datname = current_database()) "
           "ELSE s.nspowner::regrole::text END AS r, '' AS w FROM s "
           "WHERE s.nspowner NOT IN (SELECT oid FROM ours) "
           "UNION ALL SELECT 2, s.nspname, 'create', CASE WHEN a.grantee = 0 THEN 'PUBLIC' ELSE a.grantee::regrole::text END, '' "
           "FROM s CROSS JOIN LATERAL aclexplode(s.nspacl) a WHERE a.privilege_type = 'CREATE' AND a.grantee NOT IN (SELECT oid FROM ours) "
           "UNION ALL SELECT 3, o.nspname, 'object', c.relowner::regrole::text, "
           "CASE c.relkind WHEN 'v' THEN 'VIEW ' WHEN 'm' THEN 'MATERIALIZED VIEW ' WHEN 'S' THEN 'SEQUENCE ' "
           "WHEN 'f' THEN 'FOREIGN TABLE ' WHEN 'c' THEN 'TYPE ' WHEN 'i' THEN 'INDEX ' WHEN 'I' THEN 'INDEX ' ELSE 'TABLE ' END "
           "|| format('%I.%I', o.nspname, c.relname) FROM o JOIN pg_class c ON o.classid = 'pg_class'::regclass AND c.oid = o.objid "
           "WHERE c.relowner NOT IN (SELECT oid FROM ours) "
           "UNION ALL SELECT 3, o.nspname, 'object', f.proowner::regrole::text, "
           "CASE f.prokind WHEN 'a' THEN 'AGGREGATE ' WHEN 'p' THEN 'PROCEDURE ' ELSE 'FUNCTION ' END || f.oid::regprocedure::text "
           "FROM o JOIN pg_proc f ON o.classid = 'pg_proc'::regclass AND f.oid = o.objid WHERE f.proowner NOT IN (SELECT oid FROM ours) "
           "UNION ALL SELECT 3, o.nspname, 'object', x.oprowner::regrole::text, 'OPERATOR ' || x.oid::regoperator::text "
           "FROM o JOIN pg_operator x ON o.classid = 'pg_operator'::regclass AND x.oid = o.objid WHERE x.oprowner NOT IN (SELECT oid FROM ours) "
           // A type of its own (a table's row type, an array's or a
           // multirange's depends on what it is of, not on the schema).
           "UNION ALL SELECT 3, o.nspname, 'object', t.typowner::regrole::text, "
           "CASE t.typtype WHEN 'd' THEN 'DOMAIN ' ELSE 'TYPE ' END || t.oid::regtype::text "
           "FROM o JOIN pg_type t ON o.classid = 'pg_type'::regclass AND t.oid = o.objid WHERE t.typowner NOT IN (SELECT oid FROM ours) "
           "UNION ALL SELECT 3, o.nspname, 'object', l.collowner::regrole::text, 'COLLATION ' || format('%I.%I', o.nspname, l.collname) "
           "FROM o JOIN pg_collation l ON o.classid = 'pg_collation'::regclass AND l.oid = o.objid "
           "WHERE l.collowner NOT IN (SELECT oid FROM ours)) "
           "SELECT (SELECT obj_description(n.oid, 'pg_namespace') FROM pg_namespace n WHERE n.nspname = 'dao'), "
           "(SELECT p.k || chr(9) || p.n || chr(9) || p.r || chr(9) || p.w FROM p ORDER BY p.o, p.n, p.w LIMIT 1), "
           "(SELECT string_agg(n.nspname, chr(9) ORDER BY n.nspname) FROM pg_namespace n WHERE lower(n.nspname COLLATE \"und-x-icu\") = lower(" +
           office + " COLLATE \"und-x-icu\"))";
}

// The layer's functions and operators on the server (sql/*.sql, compiled
// in), made once per database in schema "dao", which the signing role owns;
// kFunctionsVersion, kept as the schema's comment, tells a newer layer to
// make them again.
constexpr int kFunctionsVersion = 23;

}  // namespace

extern const char kServerFunctions[];

std::shared_ptr<PgConnection> PgConnection::open(const QString& path, bool readOnly, bool exclusive) {
    std::shared_ptr<PgConnection> c(new PgConnection);
    c->readOnly_ = readOnly;
    c->exclusive_ = exclusive;
    c->startSession(path);
    return c;
}

void PgConnection::startSession(const QString& path) {
    if (connectSession(path, true)) return;
    setUpDatabase(path);
}

void PgConnection::setUpDatabase(const QString& path) {
    // Every session of the database holds its lock (a key of its own under
    // the schema's identity); an exclusive open is the only one.
    PgResult lock = command(sessionLockSql("$1"), {schema_.toUtf8()});
    if (lock.rows() != 1)
        throw vb::Errore(jet::FileNonTrovato,
                         QStringLiteral("Nella base dati «%1» del server %2 non c'è l'archivio «%3» ('%4').")
                             .arg(QString::fromUtf8(PQdb(pg_)), QString::fromUtf8(PQhost(pg_)) + QLatin1Char(':') + QString::fromUtf8(PQport(pg_)),
                                  schema_, path),
                         QStringLiteral("dao"));
    if (qstrcmp(lock.value(0, 0), "t") != 0) refuseLock(path, exclusive_ ? jet::FileInUso : jet::AperturaEsclusiva);
    if (readOnly_) {
        command("SET default_transaction_read_only = on");
    } else {
        // A database made before the server gave keys and claims, or before
        // keys of several columns had their sequence: made once.
        if (!keysPrepared()) prepareKeys();
    }
    logTables();
}

std::shared_ptr<PgConnection> PgConnection::create(const QString& path, int level) {
    std::shared_ptr<PgConnection> c(new PgConnection);
    c->connectSession(path);
    c->command("BEGIN");
    try {
        // One maker at a time per schema, by the server's own names: the
        // schema is made first, then its registry, whose name a maker that
        // made it meanwhile holds until it ends (and once it committed the
        // database there is refused as such). No key of a lock that another
        // role could take is waited for.
        {
            PgResult made(c->simple(("CREATE SCHEMA IF NOT EXISTS " + c->quotedSchema_).toUtf8().constData()));
            if (PQresultStatus(made.get()) != PGRES_COMMAND_OK) {
                if (diag(made.get(), PG_DIAG_SQLSTATE) == QLatin1String("23505")) raise(jet::DatabaseEsistente);
                c->fail(made.get(), {});
            }
        }
        PgResult found = c->command("SELECT pg_catalog.to_regclass(pg_catalog.quote_ident($1) OPERATOR(pg_catalog.||) '.dao_schema') IS NOT NULL",
                                    {c->schema_.toUtf8()});
        if (found.rows() == 1 && qstrcmp(found.value(0, 0), "t") == 0) raise(jet::DatabaseEsistente);
        {
            PgResult made(c->simple(("CREATE TABLE " + c->quotedSchema_ +
                                     ".dao_schema (\"dao_rowid\" bigint GENERATED BY DEFAULT AS IDENTITY, tipo text NOT NULL, nome public.citext NOT NULL, "
                                     "tabella public.citext NOT NULL, sql text NOT NULL, "
                                     "PRIMARY KEY (tipo, nome, tabella))")
                                        .toUtf8()
                                        .constData()));
            if (PQresultStatus(made.get()) != PGRES_COMMAND_OK) {
                const QString state = diag(made.get(), PG_DIAG_SQLSTATE);
                if (state == QLatin1String("23505") || state == QLatin1String("42P07")) raise(jet::DatabaseEsistente);
                c->fail(made.get(), {});
            }
        }
        c->command(("CREATE TABLE " + c->quotedSchema_ +
                    ".dao_tabelle (\"dao_rowid\" bigint GENERATED BY DEFAULT AS IDENTITY, nome public.citext PRIMARY KEY, "
                    "attributi integer NOT NULL DEFAULT 0, connessione text, "
                    "origine text)")
                       .toUtf8());
        c->command(("CREATE TABLE " + c->quotedSchema_ +
                    ".dao_codici (tipo text NOT NULL, valore public.citext NOT NULL, sessione text NOT NULL, "
                    "momento timestamptz NOT NULL DEFAULT now(), PRIMARY KEY (tipo, valore))")
                       .toUtf8());
        c->command(("COMMENT ON TABLE " + c->quotedSchema_ + ".dao_codici IS '" + QLatin1String(kKeysMark) + "'").toUtf8());
        c->logTables();
        if (level == 0) c->command("COMMIT");
    } catch (...) {
        PQclear(c->undo("ROLLBACK"));
        throw;
    }
    c->command("SELECT dao.dao_session_lock(n.oid, false) FROM pg_catalog.pg_namespace n WHERE n.nspname OPERATOR(pg_catalog.=) $1",
               {c->schema_.toUtf8()});
    if (level > 0) {
        c->transactionLevel = 1;
        c->beginLevels(level);
    }
    return c;
}

void PgConnection::connectParams(const ServerDescriptor& d, const QString& secret, std::vector<QByteArray>& keys,
                                 std::vector<QByteArray>& values) {
    keys.clear();
    values.clear();
    auto add = [&](const char* k, const QString& v) {
        if (v.isEmpty()) return;
        keys.emplace_back(k);
        values.push_back(v.toUtf8());
    };
    const bool password = d.authentication == QLatin1String("password");
    add("host", d.host);
    add("port", QString::number(d.port));
    add("dbname", d.database);
    add("user", d.user);
    // The server's certificate checked against the authority and its
    // name against the host; encryption by TLS alone.
    add("sslmode", QStringLiteral("verify-full"));
    add("sslrootcert", d.authority);
    add("gssencmode", QStringLiteral("disable"));
    add("application_name", sessionName());
    // A link that dies is found within seconds: an idle session by its
    // keepalives (5 s, then 3 probes 2 s apart), one that sends by the
    // time its data may stay unacknowledged. How long the connection may
    // take is Connecting's.
    add("keepalives", QStringLiteral("1"));
    add("keepalives_idle", QStringLiteral("5"));
    add("keepalives_interval", QStringLiteral("2"));
    add("keepalives_count", QStringLiteral("3"));
    add("tcp_user_timeout", QStringLiteral("10000"));
    add("client_encoding", QStringLiteral("UTF8"));
    // No password file and no password from the environment: only the
    // certificate or the password asked for.
    add("passfile", QStringLiteral("/dev/null/nessuno"));
    if (password) {
        add("password", secret);
        // The password goes only to the server whose TLS session it is
        // bound to: a server that asks for it in another way gets nothing.
        add("channel_binding", QStringLiteral("require"));
    } else {
        add("sslcert", d.certificate);
        add("sslkey", d.key);
    }
}

PGconn* PgConnection::connectNow(Connecting& c) {
    WaitScope wait;
    while (c.busy()) {
        switch (wait.on(c.socket(), c.events(), static_cast<int>(c.remaining()))) {
        case Waited::Abandoned: raise(jet::Annullata);
        case Waited::Ready:
        case Waited::Timeout: c.step(); break;
        }
    }
    return c.take();
}

void PgConnection::adopt(PGconn* conn) {
    if (pg_) PQfinish(pg_);
    pg_ = conn;
}

bool PgConnection::connectSession(const QString& path, bool whole) {
    const ServerDescriptor d = readServerDescriptor(path);
    // Before anything is asked of the server (the descriptor's default schema too).
    checkArchiveSchema(path, d.schema);
    path_ = QFileInfo(path).absoluteFilePath();
    schema_ = d.schema;
    quotedSchema_ = quoteName(schema_);
    const bool password = d.authentication == QLatin1String("password");
    const QString server = d.host + QLatin1Char(':') + QString::number(d.port);
    // The descriptor's files are there (libpq would say otherwise only in its words).
    for (const QString& f : password ? QStringList{d.authority} : QStringList{d.authority, d.certificate, d.key})
        if (!QFileInfo(f).isReadable()) raise(QFileInfo::exists(f) ? jet::FileNonApribile : jet::FileNonTrovato, f);
    if (!password) {
        // libpq refuses a key that others may read, and says so only in English.
        const QString loose = loosePermissions(d.key);
        if (!loose.isEmpty())
            throw vb::Errore(jet::FileNonApribile,
                             QStringLiteral("Impossibile usare la chiave privata '%1': altri utenti del computer possono leggerla "
                                            "(permessi %2). Il collegamento con il server %3 la usa solo con i permessi 0600: "
                                            "chmod 600 '%1'.")
                                 .arg(d.key, loose, server),
                             QStringLiteral("dao"));
    }
    QString secret, refusal;
    for (int attempt = 0;; ++attempt) {
        PGconn* conn = nullptr;
        Reached reached = Reached::Nothing;
        QString why;
        if (attempt == 0 && reconnecting_) {
            // A connection the event loop was making already: waited for.
            std::unique_ptr<Connecting> c = std::move(reconnecting_);
            stopReconnecting();
            // The questions that connection was made for go on from the
            // event loop however this ends.
            QTimer::singleShot(0, context(), [this] { pumpAsked(); });
            conn = connectNow(*c);
            reached = c->reached();
            why = c->failure();
        } else {
            if (password) {
                secret = serverPassword(d, attempt > 0);
                // None given again after a refusal: that refusal is the answer.
                if (secret.isEmpty())
                    throw vb::Errore(jet::PasswordNonValida,
                                     !refusal.isEmpty() ? refusal
                                                        : QStringLiteral("Nessuna password per l'utente «%1» del server %2: l'accesso "
                                                                         "non è stato tentato.")
                                                              .arg(d.user, server),
                                     QStringLiteral("dao"));
                noCoreDumps();
            }
            std::vector<QByteArray> keys, values;
            connectParams(d, secret, keys, values);
            nameGiven_ = sessionName();
            // The copies made here are wiped; libpq keeps its own for as long
            // as the session lasts, and the program's password source may keep
            // it for the run (no core dump is written meanwhile).
            secret.fill(QLatin1Char('\0'));
            Connecting c(std::move(keys), std::move(values));
            conn = connectNow(c);
            reached = c.reached();
            why = c.failure();
        }
        if (conn && PQstatus(conn) == CONNECTION_OK) {
            adopt(conn);
            break;
        }
        if (conn) why = QString::fromUtf8(PQerrorMessage(conn));
        const bool usedPassword = conn && PQconnectionUsedPassword(conn);
        if (conn) PQfinish(conn);
        try {
            raiseSignInFailure(d, reached, why);
        } catch (const vb::Errore& e) {
            // The server asked for the password and refused it: asked again.
            if (e.number() != jet::PasswordNonValida || !password || !usedPassword || attempt >= 2) throw;
            refusal = e.description();
        }
    }
    return setUpLink(server, whole);
}

bool PgConnection::setUpLink(const QString& server, bool whole) {
    if (!PQsslInUse(pg_)) {
        // Whatever led there, a session without TLS is not used.
        PQfinish(pg_);
        pg_ = nullptr;
        throw vb::Errore(jet::ConnessioneNonRiuscita,
                         QStringLiteral("Il collegamento con il server della base dati '%1' non è cifrato (TLS): è stato chiuso "
                                        "senza usarlo.")
                             .arg(server),
                         QStringLiteral("dao"));
    }
    // The server's notices are not the user's.
    PQsetNoticeProcessor(pg_, [](void*, const char*) {}, nullptr);
    // Its name as the connection gave it, its settings as set now.
    setUpName_ = nameGiven_;
    setUpSettings_ = settingsChanges();
    startAnswers_.clear();
    if (whole && beginWhole()) return true;
    // The session's settings, with only pg_catalog searched while the
    // schemas are looked at: what they hold of other roles, and the version
    // of the functions; in one round trip. The process's name goes with the
    // changes its statements log.
    {
        PgResult set(simple((settingsSql() + trustQuery(officeLiteral())).constData()));
        if (PQresultStatus(set.get()) != PGRES_TUPLES_OK) failOwn(set.get());
        if (!set.isNull(0, 1)) refuseSchemas(set.text(0, 1));
        // The archive whose name differs from the descriptor's in case alone
        // is the same archive; two such are a mistake that is not guessed at.
        const QStringList named = set.isNull(0, 2) ? QStringList() : set.text(0, 2).split(QLatin1Char('\t'));
        if (named.size() > 1)
            throw vb::Errore(jet::FormatoNonRiconosciuto,
                             QStringLiteral("Nella base dati «%1» del server ci sono più schemi che differiscono dal nome indicato (%2) "
                                            "solo per maiuscole e minuscole: «%3». Non si sa quale sia l'archivio dell'ufficio: "
                                            "l'amministratore del server rinomini o rimuova quelli che non lo sono.")
                                 .arg(QString::fromUtf8(PQdb(pg_)), schema_, named.join(QStringLiteral("», «"))),
                             QStringLiteral("dao"));
        if (named.size() == 1 && named.front() != schema_) {
            schema_ = named.front();
            quotedSchema_ = quoteName(schema_);
        }
        const QString version = set.isNull(0, 0) ? QString() : set.text(0, 0);
        installFunctions(version.startsWith(QLatin1String("newZelvo ")) ? version.mid(9).toInt() : 0);
    }
    // The office's schema, then the functions' (with what the statements
    // need of the text type's): the office makes both, and none holds
    // anything of another role. "public", where anyone may be let create
    // at any time, is not searched: what the statements name there is named
    // with its schema.
    PgResult t(simple(("SET search_path = " + quotedSchema_ + ", dao; SELECT 'public.citext'::regtype::oid").toUtf8().constData()));
    if (PQresultStatus(t.get()) != PGRES_TUPLES_OK) failOwn(t.get());
    citext_ = static_cast<Oid>(QByteArray(t.value(0, 0)).toUInt());
    return false;
}

bool PgConnection::beganAs(const QString& name) const {
    return session_ == Session::Live && !setUpName_.isNull() && setUpName_ == name && setUpSettings_ == settingsChanges();
}

QByteArray PgConnection::settingsSql() const {
    QByteArray sql = "SET search_path = pg_catalog; SET lock_timeout = '2s'; SET standard_conforming_strings = on; "
                     "SET DateStyle = 'ISO, DMY'; SET extra_float_digits = 3; SET dao.sessione = '" +
                     processToken() + "'; ";
    for (const auto& [name, value] : sessionSettings()) sql += "SET " + name + " = " + value + "; ";
    return sql;
}

QByteArray PgConnection::sessionLockSql(const QByteArray& schema) const {
    return QByteArray("SELECT dao.dao_session_lock(n.oid, ") + (exclusive_ ? "true" : "false") +
           ") FROM pg_catalog.pg_namespace n WHERE n.nspname OPERATOR(pg_catalog.=) " + schema +
           " AND pg_catalog.to_regclass(pg_catalog.quote_ident(" + schema + ") OPERATOR(pg_catalog.||) '.dao_schema') IS NOT NULL";
}

bool PgConnection::beginWhole() {
    const QByteArray office = officeLiteral();
    // What the steps would stop at or mend fails its statement (a division
    // by zero), and with it all that follows: anything of another role, an
    // archive the server names otherwise or not at all, functions older than
    // the layer's, the database's lock not had, keys not prepared. The log
    // is brought about only after all of them.
    QByteArray sql = settingsSql() +
                     "SELECT t.v, 1 / (CASE WHEN t.f IS NULL AND t.n = " + office +
                     " AND (CASE WHEN t.v ~ '^newZelvo [0-9]{1,9}$' THEN substr(t.v, 10)::integer ELSE 0 END) >= " +
                     QByteArray::number(kFunctionsVersion) + " THEN 1 ELSE 0 END) FROM (" + trustQuery(office) +
                     ") AS t(v, f, n); SET search_path = " + quotedSchema_.toUtf8() + ", dao; SELECT 'public.citext'::regtype::oid; " +
                     "SELECT 1 / (CASE WHEN count(*) = 1 AND bool_and(x.l) THEN 1 ELSE 0 END) FROM (" + sessionLockSql(office) + ") AS x(l); ";
    sql += readOnly_ ? QByteArray("SET default_transaction_read_only = on; ")
                     : "SELECT 1 / (CASE WHEN (" + keysPreparedSql(office) + ") THEN 1 ELSE 0 END); ";
    // The catalogue kept from the last start, sent for only when the server's differs.
    const QString keptFile = keptCatalogueFile();
    const KeptCatalogue kept = readKeptCatalogue(keptFile);
    const QByteArray keptModels = digestOf(kept.models), keptRelations = digestOf(kept.relations);
    sql += registrySql(office) + "; " + modelsStartSql(keptModels) + "; " + attributesSql() + "; " + relationsStartSql(office, keptRelations);
    // The program's questions last (one that fails leaves the steps to begin
    // the session, which do not ask them).
    const QStringList questions = sessionQuestions();
    for (const QString& q : questions) sql += "; " + q.toUtf8();
    std::vector<PgResult> r = exchangeAll(sql);
    // The settings (the layer's, then the program's), the trust, the search
    // path, then the rest.
    const size_t settings = static_cast<size_t>(sessionSettings().size());
    const size_t kCitext = 8 + settings, kRegistry = 11 + settings, kModels = 12 + settings, kAttributes = kModels + 2,
                 kRelations = kAttributes + 1, kQuestions = kRelations + 2;
    if (r.size() != kQuestions + static_cast<size_t>(questions.size()) || PQstatus(pg_) != CONNECTION_OK) return false;
    for (const PgResult& x : r) {
        const ExecStatusType st = PQresultStatus(x.get());
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) return false;
    }
    citext_ = static_cast<Oid>(QByteArray(r[kCitext].value(0, 0)).toUInt());
    takeRegistry(r[kRegistry]);
    // Each part of the catalogue: the kept one when the server's digest is
    // its own, else the rows sent, kept for the next start when they are
    // the ones the digest was made of.
    KeptCatalogue used, keep;
    bool changed = false;
    auto part = [&](size_t at, const Rows& had, const QByteArray& hadDigest, Rows& use, Rows& toKeep) {
        const QByteArray digest = r[at].rows() == 1 ? QByteArray(r[at].value(0, 0)) : QByteArray();
        if (digest == hadDigest) {
            use = toKeep = had;
            return;
        }
        use = rowsOf(r[at + 1]);
        // None sent, the rows being the kept ones again by the time of the
        // second statement.
        if (use.isEmpty() && digestOf(use) != digest) use = had;
        else if (digestOf(use) == digest) toKeep = use;
        changed = true;
    };
    part(kModels, kept.models, keptModels, used.models, keep.models);
    part(kRelations, kept.relations, keptRelations, used.relations, keep.relations);
    if (changed) writeKeptCatalogue(keptFile, keep);
    takeModels(used.models);
    takeAttributes(r[kAttributes]);
    takeRelations(used.relations, true);
    for (qsizetype i = 0; i < questions.size(); ++i)
        startAnswers_.insert(questions[i], firstValue(r[kQuestions + static_cast<size_t>(i)]));
    return true;
}

QByteArray PgConnection::officeLiteral() const {
    const QByteArray name = schema_.toUtf8();
    char* quoted = PQescapeLiteral(pg_, name.constData(), static_cast<size_t>(name.size()));
    const QByteArray out = quoted ? QByteArray(quoted) : QByteArray("''");
    if (quoted) PQfreemem(quoted);
    return out;
}

void PgConnection::installFunctions(int version) {
    if (version >= kFunctionsVersion) return;
    command("BEGIN");
    try {
        // One maker at a time per database, keyed by the functions' schema
        // (0 before it is made): a workstation of the office that makes them
        // is waited for, a session of another role that holds the key is named.
        const QByteArray key = "2053474424, coalesce((SELECT n.oid FROM pg_namespace n WHERE n.nspname = 'dao'), 0)::integer";
        PgResult got = command("SELECT pg_try_advisory_xact_lock(" + key + ")");
        if (got.rows() != 1 || qstrcmp(got.value(0, 0), "t") != 0) {
            const QString roles = otherRolesHolding("l.locktype = 'advisory' AND l.objsubid = 2 AND l.classid = 2053474424::oid");
            if (!roles.isEmpty())
                refuseOtherRoles(jet::FileInUso,
                                 QStringLiteral("Le funzioni di newZelvo nella base dati «%1» non possono essere preparate: le tiene bloccate")
                                     .arg(QString::fromUtf8(PQdb(pg_))),
                                 roles);
            command("SET LOCAL lock_timeout = '30s'");
            command("SELECT pg_advisory_xact_lock(" + key + ")");
        }
        // Again, now that no other session of the role is making them.
        PgResult there = command("SELECT obj_description(n.oid, 'pg_namespace') FROM pg_namespace n WHERE n.nspname = 'dao'");
        const QString now = there.rows() == 1 && !there.isNull(0, 0) ? there.text(0, 0) : QString();
        if (!(now.startsWith(QLatin1String("newZelvo ")) && now.mid(9).toInt() >= kFunctionsVersion)) {
            // Made only when absent: one that is there was looked at already.
            if (there.rows() == 0) command("CREATE SCHEMA dao");
            command("SET LOCAL check_function_bodies = off");
            command("CREATE EXTENSION IF NOT EXISTS citext SCHEMA public");
            const QByteArray sql = QByteArray(kServerFunctions) + "COMMENT ON SCHEMA dao IS 'newZelvo " +
                                   QByteArray::number(kFunctionsVersion) + "';";
            script(sql);
        }
        command("COMMIT");
    } catch (...) {
        PQclear(undo("ROLLBACK"));
        // A schema "dao" that another role made meanwhile is said as such.
        if (PQstatus(pg_) == CONNECTION_OK) {
            PgResult again(exchange(trustQuery(officeLiteral()).constData()));
            if (PQresultStatus(again.get()) == PGRES_TUPLES_OK && !again.isNull(0, 1)) refuseSchemas(again.text(0, 1));
        }
        throw;
    }
}

PgConnection::PgConnection() : Connection(EngineKind::Server) { connections().insert(this); }

PgConnection::~PgConnection() {
    connections().remove(this);
    stopWatchingAsked();
    stopReconnecting();
    reconnecting_.reset();
    if (pg_) PQfinish(pg_);
}

SqliteConnection& PgConnection::evaluator() {
    if (!evaluator_) evaluator_ = SqliteConnection::memory();
    return *evaluator_;
}

}  // namespace dao::detail

void dao::setSessionName(const QString& name) { detail::sessionName() = name.isEmpty() ? QStringLiteral("newZelvo") : name; }

void dao::setSessionSettings(const QList<std::pair<QString, QString>>& settings) {
    static const QRegularExpression kName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    QList<std::pair<QByteArray, QByteArray>> sql;
    for (const auto& [name, value] : settings) {
        if (!kName.match(name).hasMatch() || value.contains(QChar(0))) throw vb::Errore(vb::err::ChiamataNonValida);
        QString literal = value;
        literal.replace(QLatin1Char('\''), QStringLiteral("''"));
        sql.append({name.toUtf8(), "'" + literal.toUtf8() + "'"});
    }
    if (sql == detail::sessionSettings()) return;
    detail::sessionSettings() = sql;
    ++detail::settingsChanges();
}

void dao::setSessionQuestions(const QStringList& questions) { detail::sessionQuestions() = questions; }
