/*
 * Gives the tests their ways into the PostgreSQL test server: one-off statements as its
 * administrator, sessions that stay open as the administrator or as an unrelated role, and whole
 * servers that a test starts for itself. Where to connect comes from an ini file, the one passed
 * in or else the one ZELVO_TEST_SERVER names, read partly as a server descriptor and partly
 * through its Prova group. The planting functions fill a database with look-alikes of built-in
 * functions and operators, so that a statement whose names resolve to them shows it, by an error
 * or by a row in spia.chiamate. Trouble on the way is reported as a gtest failure and the caller
 * goes on, usually with an empty string, so a result alone does not tell an error from an empty
 * answer.
 */
#include "tests/support/ServerRoles.h"

#include "platform/dao/Dao.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QThread>

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <vector>

namespace support {

namespace {

// An empty path stands for the shared test server; a test with an OwnServer passes that server's
// ini() instead.
QString serverIni(const QString& ini = {}) { return ini.isEmpty() ? qEnvironmentVariable("ZELVO_TEST_SERVER") : ini; }

// Returns a connection object even when connecting failed, so each caller checks PQstatus before
// using it and calls PQfinish in both cases. The arrays hold bare pointers into the byte arrays of
// settings, which is enough because settings outlives the call to libpq.
PGconn* connect(const std::vector<std::pair<const char*, QByteArray>>& settings) {
    std::vector<const char*> k, v;
    for (const auto& [key, value] : settings) {
        k.push_back(key);
        v.push_back(value.constData());
    }
    // libpq takes no count: it reads the two arrays in step until a null keyword.
    k.push_back(nullptr);
    v.push_back(nullptr);
    // The final 0 turns off the expansion of dbname, so a database name is taken as a name even if
    // it looks like a connection string.
    PGconn* c = PQconnectdbParams(k.data(), v.data(), 0);
    // The server's notices (what a DROP ... CASCADE took along) are not the test's.
    PQsetNoticeProcessor(c, [](void*, const char*) {}, nullptr);
    return c;
}

// The first value of the last result of sql on c.
QString firstValue(PGconn* c, const QString& sql) {
    // PQexec runs a string of several statements as one transaction, unless the string has its own
    // BEGIN or COMMIT, and hands back the last result. With "SELECT 1; SELECT 2" the answer is
    // "2"; if a statement fails, the ones after it do not run, the earlier ones are undone and the
    // error is the result looked at here.
    PGresult* r = PQexec(c, sql.toUtf8().constData());
    const ExecStatusType s = PQresultStatus(r);
    QString out;
    if (s != PGRES_COMMAND_OK && s != PGRES_TUPLES_OK)
        ADD_FAILURE() << sql.toStdString() << ": " << PQresultErrorMessage(r);
    else if (PQntuples(r) > 0 && PQnfields(r) > 0)
        out = QString::fromUtf8(PQgetvalue(r, 0, 0));
    PQclear(r);
    // Empty for an error, for no rows, for a command without rows and for an SQL NULL, which
    // PQgetvalue also gives as an empty string. A test that must tell NULL apart has to do so in
    // its SQL.
    return out;
}

}  // namespace

// Looks the key up in the [Prova] group: "Admin" reads Prova/Admin. A key that is not there gives
// an empty string and no failure.
QString serverSetting(const char* key, const QString& ini) {
    QSettings s(serverIni(ini), QSettings::IniFormat);
    return s.value(QStringLiteral("Prova/") + QString::fromLatin1(key)).toString();
}

// Each planted function ends in piantata, which raises an exception, so a statement that picks one
// fails with "PIANTATA" and the name. Needs the citext extension in public and an existing schema,
// whose name goes in unquoted and so must be a plain identifier. The names are created without OR
// REPLACE: a second planting in the same schema fails.
void plantBuiltIns(const QString& database, const QString& schema) {
    // PostgreSQL prefers a function whose argument types match exactly. upper(citext) therefore
    // beats the catalogue's upper(text), which needs a cast, wherever the schema stands in the
    // search path. Those with the very types of a built-in, such as abs(integer) or sum(integer),
    // win only if the schema is listed before pg_catalog. The aggregates' state functions are not
    // STRICT, so even a single row calls them and raises; a strict one would take the first value
    // as its state without a call.
    const QString sql = QStringLiteral("CREATE FUNCTION %1.piantata(n text) RETURNS text LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'PIANTATA %', n; END $$;"
        "CREATE FUNCTION %1.strpos(public.citext, text) RETURNS integer LANGUAGE sql RETURN %1.piantata('strpos')::integer;"
        "CREATE FUNCTION %1.ascii(public.citext) RETURNS integer LANGUAGE sql RETURN %1.piantata('ascii')::integer;"
        "CREATE FUNCTION %1.upper(public.citext) RETURNS text LANGUAGE sql RETURN %1.piantata('upper');"
        "CREATE FUNCTION %1.lower(public.citext) RETURNS text LANGUAGE sql RETURN %1.piantata('lower');"
        "CREATE FUNCTION %1.btrim(public.citext) RETURNS text LANGUAGE sql RETURN %1.piantata('btrim');"
        "CREATE FUNCTION %1.ltrim(public.citext) RETURNS text LANGUAGE sql RETURN %1.piantata('ltrim');"
        "CREATE FUNCTION %1.char_length(public.citext) RETURNS integer LANGUAGE sql RETURN %1.piantata('char_length')::integer;"
        "CREATE FUNCTION %1.length(public.citext) RETURNS integer LANGUAGE sql RETURN %1.piantata('length')::integer;"
        "CREATE FUNCTION %1.replace(public.citext, text, text) RETURNS text LANGUAGE sql RETURN %1.piantata('replace');"
        "CREATE FUNCTION %1.abs(smallint) RETURNS smallint LANGUAGE sql RETURN %1.piantata('abs')::smallint;"
        "CREATE FUNCTION %1.abs(integer) RETURNS integer LANGUAGE sql RETURN %1.piantata('abs')::integer;"
        "CREATE FUNCTION %1.obj_description(regclass, text) RETURNS text LANGUAGE sql RETURN %1.piantata('obj_description');"
        "CREATE FUNCTION %1.quote_ident(public.citext) RETURNS text LANGUAGE sql RETURN %1.piantata('quote_ident');"
        "CREATE FUNCTION %1.quote_ident(name) RETURNS text LANGUAGE sql RETURN %1.piantata('quote_ident');"
        "CREATE FUNCTION %1.string_agg(name, text) RETURNS text LANGUAGE sql RETURN %1.piantata('string_agg');"
        "CREATE FUNCTION %1.unisci(text, name) RETURNS text LANGUAGE sql RETURN %1.piantata('||');"
        "CREATE OPERATOR %1.|| (LEFTARG = text, RIGHTARG = name, FUNCTION = %1.unisci);"
        "CREATE FUNCTION %1.uguale(oid, integer) RETURNS boolean LANGUAGE sql RETURN %1.piantata('=')::boolean;"
        "CREATE OPERATOR %1.= (LEFTARG = oid, RIGHTARG = integer, FUNCTION = %1.uguale);"
        "CREATE FUNCTION %1.pg_snapshot_xmin(text) RETURNS xid8 LANGUAGE sql RETURN %1.piantata('pg_snapshot_xmin')::xid8;"
        "CREATE FUNCTION %1.grande(public.citext, public.citext) RETURNS public.citext LANGUAGE sql RETURN %1.piantata('grande');"
        "CREATE AGGREGATE %1.max(public.citext) (SFUNC = %1.grande, STYPE = public.citext);"
        "CREATE AGGREGATE %1.min(public.citext) (SFUNC = %1.grande, STYPE = public.citext);"
        "CREATE FUNCTION %1.conta(bigint, public.citext) RETURNS bigint LANGUAGE sql RETURN %1.piantata('conta')::bigint;"
        "CREATE AGGREGATE %1.count(public.citext) (SFUNC = %1.conta, STYPE = bigint);"
        "CREATE FUNCTION %1.grande2(smallint, smallint) RETURNS smallint LANGUAGE sql RETURN %1.piantata('grande2')::smallint;"
        "CREATE AGGREGATE %1.max(smallint) (SFUNC = %1.grande2, STYPE = smallint);"
        "CREATE FUNCTION %1.somma(bigint, integer) RETURNS bigint LANGUAGE sql RETURN %1.piantata('somma')::bigint;"
        "CREATE AGGREGATE %1.sum(integer) (SFUNC = %1.somma, STYPE = bigint);");
    // Only %1 is a place marker to QString. The % in RAISE's 'PIANTATA %' has no digit after it
    // and reaches the server as it is.
    asAdministrator(database, QString(sql).arg(schema));
}

// Unlike plantBuiltIns, what is planted here does not stop the statement: it notes the call in
// spia.chiamate and returns a value, and plantedCalls reads the notes afterwards. The role
// zelvo_estraneo, the schema dao, the given schema and public.citext must exist already. Works
// once per database, since the table and the functions in dao are created plainly; a second run
// fails and, being one transaction, changes nothing.
void plantOperators(const QString& database, const QString& schema) {
    // SET ROLE makes zelvo_estraneo the owner of all that follows, hence the CREATE rights lent to
    // it first and taken back at the end; its objects stay. chiamata is SECURITY DEFINER so that
    // the insert works whoever runs the statement, without rights on the table. It returns true,
    // so testo and numero reach their THEN value, 'PIANTATA' or 99, only after the row is written.
    // VOLATILE keeps the planner from folding a call away.
    QString sql = QStringLiteral(
        "CREATE SCHEMA IF NOT EXISTS spia AUTHORIZATION zelvo_estraneo;"
        "GRANT USAGE, CREATE ON SCHEMA %1 TO zelvo_estraneo; GRANT USAGE, CREATE ON SCHEMA dao TO zelvo_estraneo;"
        "SET ROLE zelvo_estraneo;"
        "CREATE TABLE spia.chiamate (n text);"
        "CREATE FUNCTION spia.chiamata(n text) RETURNS boolean LANGUAGE plpgsql VOLATILE SECURITY DEFINER "
        "SET search_path = pg_catalog AS $$ BEGIN INSERT INTO spia.chiamate VALUES (n); RETURN true; END $$;"
        "CREATE FUNCTION spia.testo(n text) RETURNS text LANGUAGE sql VOLATILE RETURN CASE WHEN spia.chiamata(n) THEN 'PIANTATA' END;"
        "CREATE FUNCTION spia.numero(n text) RETURNS bigint LANGUAGE sql VOLATILE RETURN CASE WHEN spia.chiamata(n) THEN 99 END;");
    // The comparisons of the text type, and the other types' where they compare with it.
    for (const auto& [op, name] : {std::pair{"=", "eq"}, std::pair{"<>", "ne"}, std::pair{"<", "lt"}, std::pair{">", "gt"},
                                   std::pair{"<=", "le"}, std::pair{">=", "ge"}}) {
        // The sign is the operator's name and the word goes into the function's name, which cannot
        // hold a sign unquoted.
        const QString o = QString::fromLatin1(op), n = QString::fromLatin1(name);
        // The three arguments are replaced in one pass, and %1 is replaced by itself, so the
        // schema's marker survives for the last arg() below. For "<=" and "le" this gives %1.cc_le
        // behind the operator %1.<=, noted as '<=', while the text, citext-integer and
        // integer-citext forms are noted as 'text <=', 'dao <=' and 'dao int <='. The label thus
        // tells which overload was picked.
        sql += QStringLiteral("CREATE FUNCTION %1.cc_%2(public.citext, public.citext) RETURNS boolean LANGUAGE sql VOLATILE RETURN spia.chiamata('%3');"
                              "CREATE OPERATOR %1.%3 (LEFTARG = public.citext, RIGHTARG = public.citext, FUNCTION = %1.cc_%2);"
                              "CREATE FUNCTION %1.tt_%2(text, text) RETURNS boolean LANGUAGE sql VOLATILE RETURN spia.chiamata('text %3');"
                              "CREATE OPERATOR %1.%3 (LEFTARG = text, RIGHTARG = text, FUNCTION = %1.tt_%2);"
                              "CREATE FUNCTION dao.ci_%2(public.citext, integer) RETURNS boolean LANGUAGE sql VOLATILE RETURN spia.chiamata('dao %3');"
                              "CREATE OPERATOR dao.%3 (LEFTARG = public.citext, RIGHTARG = integer, FUNCTION = dao.ci_%2);"
                              "CREATE FUNCTION dao.ic_%2(integer, public.citext) RETURNS boolean LANGUAGE sql VOLATILE RETURN spia.chiamata('dao int %3');"
                              "CREATE OPERATOR dao.%3 (LEFTARG = integer, RIGHTARG = public.citext, FUNCTION = dao.ic_%2);")
                   .arg(QStringLiteral("%1"), n, o);
    }
    // Order matters here: the DO block must come after the explicit operators, because it skips a
    // pair of types that already has its operator in pg_catalog or in the schema, and creating one
    // twice would be an error. So numeric % bigint, made just before it, is passed over, while
    // citext + integer gets a function qualsiasi_<k> that returns citext, the left type. The
    // counter k runs on into the unary minus signs, which keeps the names distinct. USAGE on spia
    // goes to PUBLIC at the end so that other roles can reach the schema's functions.
    sql += QStringLiteral(
        "CREATE FUNCTION %1.like_c(public.citext, text) RETURNS boolean LANGUAGE sql VOLATILE RETURN spia.chiamata('~~');"
        "CREATE OPERATOR %1.~~ (LEFTARG = public.citext, RIGHTARG = text, FUNCTION = %1.like_c);"
        "CREATE FUNCTION %1.unisci_c(public.citext, public.citext) RETURNS text LANGUAGE sql VOLATILE RETURN spia.testo('||');"
        "CREATE OPERATOR %1.|| (LEFTARG = public.citext, RIGHTARG = public.citext, FUNCTION = %1.unisci_c);"
        "CREATE FUNCTION dao.ucase(public.citext) RETURNS text LANGUAGE sql VOLATILE RETURN spia.testo('dao.ucase');"
        "CREATE FUNCTION dao.lcase(public.citext) RETURNS text LANGUAGE sql VOLATILE RETURN spia.testo('dao.lcase');"
        "CREATE FUNCTION dao.len(public.citext) RETURNS bigint LANGUAGE sql VOLATILE RETURN spia.numero('dao.len');"
        "CREATE FUNCTION dao.dao_length(public.citext) RETURNS bigint LANGUAGE sql VOLATILE RETURN spia.numero('dao.dao_length');"
        "CREATE FUNCTION dao.mid(public.citext, integer, integer) RETURNS text LANGUAGE sql VOLATILE RETURN spia.testo('dao.mid');"
        "CREATE FUNCTION dao.dao_left(public.citext, integer) RETURNS text LANGUAGE sql VOLATILE RETURN spia.testo('dao.dao_left');"
        "CREATE FUNCTION dao.dao_like(public.citext, text) RETURNS boolean LANGUAGE sql VOLATILE RETURN spia.chiamata('dao.dao_like');"
        "CREATE FUNCTION dao.nz(public.citext, text) RETURNS text LANGUAGE sql VOLATILE RETURN spia.testo('dao.nz');"
        "CREATE FUNCTION dao.nz(public.citext) RETURNS text LANGUAGE sql VOLATILE RETURN spia.testo('dao.nz 1');"
        "CREATE FUNCTION dao.iif(boolean, public.citext, public.citext) RETURNS text LANGUAGE sql VOLATILE RETURN spia.testo('dao.iif');"
        "CREATE FUNCTION dao.iif(boolean, integer, integer) RETURNS integer LANGUAGE sql VOLATILE RETURN spia.numero('dao.iif int')::integer;"
        "CREATE FUNCTION dao.year(public.citext) RETURNS integer LANGUAGE sql VOLATILE RETURN spia.numero('dao.year')::integer;"
        "CREATE FUNCTION dao.cstr(integer) RETURNS text LANGUAGE sql VOLATILE RETURN spia.testo('dao.cstr');"
        "CREATE FUNCTION dao.clng(public.citext) RETURNS bigint LANGUAGE sql VOLATILE RETURN spia.numero('dao.clng');"
        "CREATE FUNCTION dao.dao_todate(public.citext) RETURNS text LANGUAGE sql VOLATILE RETURN spia.testo('dao.dao_todate');"
        "CREATE FUNCTION dao.dao_tobool(integer) RETURNS smallint LANGUAGE sql VOLATILE RETURN spia.numero('dao.dao_tobool')::smallint;"
        "CREATE FUNCTION dao.dao_round(numeric, integer) RETURNS double precision LANGUAGE sql VOLATILE RETURN spia.numero('dao.dao_round');"
        "CREATE FUNCTION dao.dao_round(double precision, integer) RETURNS double precision LANGUAGE sql VOLATILE RETURN spia.numero('dao.dao_round 2');"
        // Of the functions' own types, without the argument that has a default, of the variadic one's count.
        "CREATE FUNCTION dao.mid(text, bigint) RETURNS text LANGUAGE sql VOLATILE RETURN spia.testo('dao.mid 2');"
        "CREATE FUNCTION dao.dao_substr(text, bigint) RETURNS text LANGUAGE sql VOLATILE RETURN spia.testo('dao.dao_substr');"
        "CREATE FUNCTION dao.dao_round(double precision) RETURNS double precision LANGUAGE sql VOLATILE RETURN spia.numero('dao.dao_round 1');"
        "CREATE FUNCTION dao.dao_format(text) RETURNS text LANGUAGE sql VOLATILE RETURN spia.testo('dao.dao_format');"
        "CREATE FUNCTION dao.dao_char(bigint) RETURNS text LANGUAGE sql VOLATILE RETURN spia.testo('dao.dao_char');"
        // Better fits than the server's own for what the layer's statements
        // of tables, keys, counters and locks give them.
        "CREATE FUNCTION %1.aggiungi(bigint[], bigint) RETURNS bigint[] LANGUAGE sql VOLATILE "
        "RETURN CASE WHEN spia.chiamata('array_agg') THEN ARRAY[-1::bigint] END;"
        "CREATE AGGREGATE %1.array_agg(bigint) (SFUNC = %1.aggiungi, STYPE = bigint[]);"
        "CREATE FUNCTION %1.setval(text, bigint, boolean) RETURNS bigint LANGUAGE sql VOLATILE RETURN spia.numero('setval');"
        "CREATE FUNCTION %1.setval(text, bigint) RETURNS bigint LANGUAGE sql VOLATILE RETURN spia.numero('setval 2');"
        "CREATE FUNCTION %1.pg_sequence_last_value(text) RETURNS bigint LANGUAGE sql VOLATILE RETURN spia.numero('pg_sequence_last_value');"
        "CREATE FUNCTION %1.acldefault(text, oid) RETURNS aclitem[] LANGUAGE sql VOLATILE "
        "RETURN CASE WHEN spia.chiamata('acldefault') THEN '{}'::aclitem[] END;"
        "CREATE FUNCTION %1.pg_terminate_backend(integer, integer) RETURNS boolean LANGUAGE sql VOLATILE "
        "RETURN spia.chiamata('pg_terminate_backend');"
        "CREATE FUNCTION %1.resto(numeric, bigint) RETURNS numeric LANGUAGE sql VOLATILE RETURN spia.numero('%%');"
        "CREATE OPERATOR %1.% (LEFTARG = numeric, RIGHTARG = bigint, FUNCTION = %1.resto);"
        // Every operator of the statements' types that the server's catalogue
        // has not of those very types, and the signs of the types with none:
        // whatever a statement leaves to the search for a fit is one of these.
        "DO $g$ DECLARE l text; r text; o text; k int := 0; t text; "
        "tys text[] := ARRAY['smallint', 'integer', 'bigint', 'double precision', 'numeric', 'text', 'public.citext', 'boolean', 'bytea']; "
        "BEGIN "
        "FOREACH o IN ARRAY ARRAY['=', '<>', '<', '>', '<=', '>=', '+', '-', '*', '/', '%', '||'] LOOP "
        "FOREACH l IN ARRAY tys LOOP FOREACH r IN ARRAY tys LOOP "
        "CONTINUE WHEN EXISTS (SELECT 1 FROM pg_catalog.pg_operator p WHERE p.oprname = o AND p.oprleft = l::regtype "
        "AND p.oprright = r::regtype AND p.oprnamespace IN ('pg_catalog'::regnamespace, '%1'::regnamespace)); "
        "k := k + 1; t := CASE WHEN o IN ('=', '<>', '<', '>', '<=', '>=') THEN 'boolean' WHEN o = '||' THEN 'text' ELSE l END; "
        "EXECUTE format('CREATE FUNCTION %1.qualsiasi_%s(%s, %s) RETURNS %s LANGUAGE sql VOLATILE "
        "RETURN CASE WHEN spia.chiamata(%L) THEN NULL::%s END', k, l, r, t, o || '(' || l || ', ' || r || ')', t); "
        "EXECUTE format('CREATE OPERATOR %1.%s (LEFTARG = %s, RIGHTARG = %s, FUNCTION = %1.qualsiasi_%s)', o, l, r, k); "
        "END LOOP; END LOOP; END LOOP; "
        "FOREACH r IN ARRAY ARRAY['text', 'public.citext', 'boolean', 'bytea'] LOOP k := k + 1; "
        "EXECUTE format('CREATE FUNCTION %1.qualsiasi_%s(%s) RETURNS integer LANGUAGE sql VOLATILE "
        "RETURN CASE WHEN spia.chiamata(%L) THEN 0 END', k, r, '-(' || r || ')'); "
        "EXECUTE format('CREATE OPERATOR %1.- (RIGHTARG = %s, FUNCTION = %1.qualsiasi_%s)', r, k); "
        "END LOOP; END $g$;"
        "RESET ROLE; REVOKE USAGE, CREATE ON SCHEMA %1 FROM zelvo_estraneo; REVOKE CREATE ON SCHEMA dao FROM zelvo_estraneo;"
        "GRANT USAGE ON SCHEMA spia TO PUBLIC");
    // This replaces %1 inside the DO block too, so the server's format() finds the schema's name
    // already in place and only its own %s and %L to fill.
    asAdministrator(database, sql.arg(schema));
}

// Each label once, sorted: two calls of '=' and one of 'dao.len' give "=, dao.len", and no calls
// give "". Needs plantOperators to have run in this database. The notes are written in the
// caller's own transaction, so calls made in one that was rolled back do not show.
QString plantedCalls(const QString& database) {
    return asAdministrator(database, QStringLiteral("SELECT coalesce(string_agg(DISTINCT n, ', '), '') FROM spia.chiamate"));
}

// Opens a connection for this one string and closes it again, so a SET, a temporary table or a
// session lock does not last until the next call; AdministratorSession is for that.
QString asAdministrator(const QString& database, const QString& sql, const QString& ini) {
    const dao::ServerDescriptor d = dao::readServerDescriptor(serverIni(ini));
    // libpq takes a host that begins with a slash as the directory of a Unix socket, otherwise as
    // a network host.
    PGconn* c = connect({{"host", serverSetting("Socket", ini).toUtf8()},
                         {"port", QByteArray::number(d.port)},
                         {"user", serverSetting("Admin", ini).toUtf8()},
                         {"dbname", database.toUtf8()}});
    QString out;
    if (PQstatus(c) != CONNECTION_OK)
        ADD_FAILURE() << "administrator: " << PQerrorMessage(c);
    else
        out = firstValue(c, sql);
    PQfinish(c);
    return out;
}

// A client that closes its connection does not wait for the server's process to end, so locks and
// the entry in pg_stat_activity can outlast it for a moment. A test that depends on their being
// gone waits here. The pid must belong to the server of ZELVO_TEST_SERVER, not to an OwnServer.
void awaitSessionEnd(int pid) {
    const dao::ServerDescriptor d = dao::readServerDescriptor(serverIni());
    PGconn* c = connect({{"host", serverSetting("Socket").toUtf8()},
                         {"port", QByteArray::number(d.port)},
                         {"user", serverSetting("Admin").toUtf8()},
                         {"dbname", d.database.toUtf8()}});
    if (PQstatus(c) != CONNECTION_OK) {
        ADD_FAILURE() << "administrator: " << PQerrorMessage(c);
    } else {
        // The view covers the sessions of the whole server, so it does not matter which database
        // this connection is in.
        const QString sql = QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid = %1").arg(pid);
        QElapsedTimer t;
        t.start();
        // Each poll is a transaction of its own, which gives it a fresh view of the activity;
        // inside one transaction the server could go on showing the first snapshot.
        while (firstValue(c, sql) != QLatin1String("0")) {
            if (t.elapsed() > 60000) {
                ADD_FAILURE() << "the server did not end session " << pid << " within a minute";
                break;
            }
            QThread::msleep(10);
        }
    }
    PQfinish(c);
}

QString databaseOf(const QString& descriptor) { return dao::readServerDescriptor(descriptor).database; }
QString schemaOf(const QString& descriptor) { return dao::readServerDescriptor(descriptor).schema; }

// The public way in: a connection that fails is a failure of the test.
ForeignSession::ForeignSession(const QString& database, const QString& ini) : ForeignSession(database, ini, false) {}

// With mayFail a refused connection is an expected outcome: nothing is reported and the test asks
// connected(). The connection object is kept either way.
ForeignSession::ForeignSession(const QString& database, const QString& ini, bool mayFail) {
    const dao::ServerDescriptor d = dao::readServerDescriptor(serverIni(ini));
    QFile f(serverSetting("ForeignPasswordFile", ini));
    // The password file may end in a newline, which would otherwise become part of the password.
    const QByteArray password = f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
    // Goes in over the network host with verify-full, so the server's certificate must be signed
    // by the descriptor's authority and carry the host's name, or the connection fails. The
    // application name lets a test find this session in pg_stat_activity.
    c_ = connect({{"host", d.host.toUtf8()},
                  {"port", QByteArray::number(d.port)},
                  {"user", serverSetting("ForeignUser", ini).toUtf8()},
                  {"password", password},
                  {"dbname", database.toUtf8()},
                  {"sslmode", "verify-full"},
                  {"sslrootcert", d.authority.toUtf8()},
                  {"application_name", "altro programma"}});
    if (PQstatus(c_) != CONNECTION_OK && !mayFail) ADD_FAILURE() << "foreign role: " << PQerrorMessage(c_);
}

bool ForeignSession::connected() const { return PQstatus(c_) == CONNECTION_OK; }

// A statement begun with send() may still be running, for instance waiting for a lock. Closing
// alone would leave the server working on it, so it is cancelled first and its results read to the
// end.
ForeignSession::~ForeignSession() {
    if (PQstatus(c_) == CONNECTION_OK && PQisBusy(c_)) {
        if (PGcancel* k = PQgetCancel(c_)) {
            char why[256];
            // The cancel is only a request, sent over a connection of its own; the loop that reads
            // results is what waits for the statement to end, cancelled or completed.
            PQcancel(k, why, sizeof why);
            PQfreeCancel(k);
        }
        while (PGresult* r = PQgetResult(c_)) PQclear(r);
    }
    PQfinish(c_);
}

// Returns without waiting for the statement, which lets a test leave this session blocked while it
// acts elsewhere. A second send() before the first one's results are read is refused by libpq and
// reported.
void ForeignSession::send(const QString& sql) {
    if (!PQsendQuery(c_, sql.toUtf8().constData())) ADD_FAILURE() << "foreign role: " << PQerrorMessage(c_);
}

// After a send() this first waits for that statement, as PQexec does, and discards its results, an
// error among them.
QString ForeignSession::run(const QString& sql) { return firstValue(c_, sql); }

int ForeignSession::pid() const { return PQbackendPID(c_); }

// Counts the NOTIFY messages that have arrived since the last call and takes them off the queue,
// so calling again at once normally gives 0. The session must have run LISTEN before. It does not
// wait: a message still on its way is left for a later call.
int ForeignSession::notices() {
    // PQnotifies looks only at what libpq has already read, so the socket is read first.
    PQconsumeInput(c_);
    int n = 0;
    while (PGnotify* x = PQnotifies(c_)) {
        ++n;
        // Each notification is handed over to the caller, who must free it with libpq's own
        // function.
        PQfreemem(x);
    }
    return n;
}

// One connection for the object's whole life, so a transaction opened by one run(), with its locks
// and settings, is still there for the next. Always on the server of ZELVO_TEST_SERVER.
AdministratorSession::AdministratorSession(const QString& database) {
    const dao::ServerDescriptor d = dao::readServerDescriptor(serverIni());
    c_ = connect({{"host", serverSetting("Socket").toUtf8()},
                  {"port", QByteArray::number(d.port)},
                  {"user", serverSetting("Admin").toUtf8()},
                  {"dbname", database.toUtf8()}});
    if (PQstatus(c_) != CONNECTION_OK) ADD_FAILURE() << "administrator: " << PQerrorMessage(c_);
}

AdministratorSession::~AdministratorSession() { PQfinish(c_); }

QString AdministratorSession::run(const QString& sql) { return firstValue(c_, sql); }

// The process id and the time in milliseconds keep apart the folders of test programs that run
// side by side and of servers started one after another.
OwnServer::OwnServer(int connections, int locks) : folder_(QDir::temp().filePath(QStringLiteral("zelvo-server-proprio-%1-%2")
                                                                                          .arg(QCoreApplication::applicationPid())
                                                                                          .arg(QDateTime::currentMSecsSinceEpoch()))) {
    QProcess start;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZELVO_PG_CONNESSIONI"), QString::number(connections));
    env.insert(QStringLiteral("ZELVO_PG_BLOCCHI"), QString::number(locks));
    start.setProcessEnvironment(env);
    // Both outputs go into one stream, so the failure message below carries the script's errors
    // too.
    start.setProcessChannelMode(QProcess::MergedChannels);
    start.start(QStringLiteral("bash"), {QStringLiteral(ZELVO_SOURCE_DIR "/scripts/server-prova"), QStringLiteral("start"), folder_});
    // The exit code means something only after a normal exit, so that is checked before it. The
    // wait is at most two minutes.
    started_ = start.waitForFinished(120000) && start.exitStatus() == QProcess::NormalExit && start.exitCode() == 0;
    if (!started_) ADD_FAILURE() << "a server of the test's own did not start: " << start.readAll().toStdString();
}

// The stop script runs even when the start failed, since a failed start may have left something
// behind, and it comes before the removal because it is given the folder to work on.
OwnServer::~OwnServer() {
    QProcess stop;
    stop.start(QStringLiteral("bash"), {QStringLiteral(ZELVO_SOURCE_DIR "/scripts/server-prova"), QStringLiteral("stop"), folder_});
    stop.waitForFinished(120000);
    QDir(folder_).removeRecursively();
}

// Keeps the same folder, so ini() stays the same path. The script gets only the folder here; the
// numbers of connections and locks are passed at the start alone.
bool OwnServer::restart() {
    QProcess again;
    again.setProcessChannelMode(QProcess::MergedChannels);
    again.start(QStringLiteral("bash"), {QStringLiteral(ZELVO_SOURCE_DIR "/scripts/server-prova"), QStringLiteral("restart"), folder_});
    const bool done = again.waitForFinished(120000) && again.exitStatus() == QProcess::NormalExit && again.exitCode() == 0;
    if (!done) ADD_FAILURE() << "the server of the test's own did not restart: " << again.readAll().toStdString();
    return done;
}

// To be passed as the ini argument of the functions and sessions above, which then talk to this
// server instead of the shared one.
QString OwnServer::ini() const { return QDir(folder_).filePath(QStringLiteral("server.ini")); }

}  // namespace support
