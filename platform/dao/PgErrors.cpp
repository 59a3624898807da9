// What the program is told when the server refuses or fails: the server's
// errors as the engine's numbers, a sign-in that failed by how far it went,
// the link lost, and what another role holds, named with what the server's
// administrator must change.

#include "platform/dao/Pg.h"

#include "platform/dao/Core.h"

#include <QRegularExpression>

// Turns libpq results and failed sign-ins into vb::Errore exceptions with an engine number.
// raiseSignInFailure works before a session exists, from libpq's text and how far the attempt got;
// fail and failOwn work on a PGresult, mainly from its SQLSTATE. Both chains run from the specific
// case to the general one and end in an error, so moving a test changes which error wins. Names
// shown to the user are located in the statement as sent, then looked up in the caller's own text.
// A lock timeout sets lockTimedOut_, which nameLockHolders can settle only once the failed
// transaction is over.
Q_LOGGING_CATEGORY(lcServer, "zelvo.dao.server")

namespace dao::detail {

QString diag(PGresult* r, int field) {
    // A null result and a field the server did not send both give an empty string, so callers
    // compare codes without testing r first.
    const char* p = r ? PQresultErrorField(r, field) : nullptr;
    return p ? QString::fromUtf8(p) : QString();
}

namespace {

// The name as the caller wrote it in sql, found without regard to case.
QString asWritten(const QString& sql, const QString& physical) {
    // Takes the first occurrence: for physical "clienti" and sql "SELECT * FROM Clienti" the
    // result is "Clienti". A name that does not occur, such as one made up in translation, comes
    // back unchanged.
    const int at = sql.indexOf(physical, 0, Qt::CaseInsensitive);
    return at >= 0 ? sql.mid(at, physical.size()) : physical;
}

// The name the server points at in the statement it was sent (its error's
// position, in characters from 1): a quoted name unquoted, of a qualified
// name its last part (its first when first), else the one character there;
// "" without a position. call: whether a "(" follows the name.
QString tokenAt(const QString& sent, const QString& position, bool* call = nullptr, bool first = false) {
    // toLongLong gives 0 for an empty or unreadable position, hence the separate ok. The server
    // counts characters, not UTF-16 units, so the text is indexed as UCS-4: a character outside
    // the BMP before the name would otherwise shift the result by one.
    bool ok = false;
    const qsizetype at = position.toLongLong(&ok) - 1;
    const QList<uint> text = sent.toUcs4();
    if (call) *call = false;
    if (!ok || at < 0 || at >= text.size()) return QString();
    // The characters of an unquoted PostgreSQL name, where whatever lies at or above 0x80 counts
    // as a letter. Digits are accepted at the start too, so a number at the position is returned
    // whole.
    auto plain = [](uint c) {
        return c == '_' || c == '$' || c >= 0x80 || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    };
    auto one = [&](qsizetype i) {
        const char32_t c = static_cast<char32_t>(text[i]);
        return QString::fromUcs4(&c, 1);
    };
    QStringList parts;
    qsizetype i = at;
    // Each turn reads one part of a possibly qualified name and goes on only over a dot. With the
    // position on the p of public."Or""di" (, parts become public and Or"di; the last one is
    // returned and call is true because of the bracket after the blank.
    while (i < text.size()) {
        QString part;
        if (text[i] == '"') {
            for (++i; i < text.size(); ++i) {
                if (text[i] == '"') {
                    // A doubled quote inside a quoted name stands for one quote and does not end
                    // it; the extra ++i skips its second half.
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        part += QLatin1Char('"');
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                part += one(i);
            }
        } else if (plain(text[i])) {
            while (i < text.size() && plain(text[i])) part += one(i++);
        } else {
            // An operator or punctuation mark returns here, before the look for a bracket, so call
            // stays false and "= (" is not taken for a function. After a dot the same character
            // only ends the name.
            if (parts.isEmpty()) return one(i);
            break;
        }
        parts << part;
        // With first set, reading ends after one part, and the bracket test below then looks at
        // what follows that part, not the whole qualified name.
        if (first || i >= text.size() || text[i] != '.') break;
        ++i;
    }
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    if (call) *call = i < text.size() && text[i] == '(';
    return first ? parts.value(0) : parts.value(parts.size() - 1);
}

// Whether the name at position is one of an INSERT's list of columns (what
// the engine tells apart from any other unknown name).
bool insertColumnAt(const QString& sent, const QString& position) {
    const QList<uint> text = sent.toUcs4();
    const qsizetype at = position.toLongLong() - 1;
    // An unreadable position becomes -1 here, and position 1 becomes 0; neither can have an INSERT
    // before it.
    if (at <= 0 || at >= text.size()) return false;
    // Only the text before the name is judged, in upper case because both patterns below are
    // case-sensitive. In INSERT INTO t (a, b) VALUES (1, 2) with position 19, before is "INSERT
    // INTO T (A,": it ends in a comma inside the open list, so b is a column of the list.
    const QString before = QString::fromUcs4(reinterpret_cast<const char32_t*>(text.constData()), at).trimmed().toUpper();
    // After the last opening bracket only quoted names may contain brackets, so a list already
    // closed does not match.
    static const QRegularExpression list(QStringLiteral("^INSERT\\s+INTO\\s[^;]*\\(([^()]|\"(?:[^\"]|\"\")*\")*$"));
    // The bracket after VALUES would satisfy the list pattern as well. Either word before the name
    // means that the list of columns is over and the name belongs to the values or the query.
    static const QRegularExpression source(QStringLiteral("\\b(VALUES|SELECT)\\b"));
    return (before.endsWith(QLatin1Char('(')) || before.endsWith(QLatin1Char(','))) && list.match(before).hasMatch() &&
           !source.match(before).hasMatch();
}

// The table a DDL statement of the caller names after TABLE ("" for none).
QString tableOfDdl(const QString& sql) {
    // Three spellings are captured: in brackets, in double quotes, or bare up to a blank, an
    // opening bracket or a semicolon. CREATE TABLE [Righe Ordine] (Id INT) gives Righe Ordine,
    // since the delimiters are cut off below.
    static const QRegularExpression re(QStringLiteral("\\bTABLE\\s+(\\[[^\\]]+\\]|\"[^\"]+\"|[^\\s(;]+)"),
                                       QRegularExpression::CaseInsensitiveOption);
    QString t = re.match(sql).captured(1);
    if (t.size() > 1 && (t.front() == QLatin1Char('[') || t.front() == QLatin1Char('"'))) t = t.mid(1, t.size() - 2);
    return t;
}

// A name as the administrator would type it in SQL.
QString sqlName(const QString& name) {
    // PostgreSQL folds unquoted names to lower case, so only a name already in lower case survives
    // without quotes: ufficio stays as it is, Ufficio goes through quoteName.
    static const QRegularExpression plain(QStringLiteral("^[a-z_][a-z0-9_]*$"));
    return plain.match(name).hasMatch() ? name : quoteName(name);
}

}  // namespace

namespace {

// The server's code of a sign-in it refused, from libpq's words for it (their
// verbose form, "SEVERITY:  CODE: message", in any language), else from the
// server's fixed English texts of those codes; "" when neither says.
QString refusalState(const QString& failure) {
    // The two blanks after the severity and the five-character code are the same in any language:
    // "FATAL:  28P01: ..." gives 28P01. The first match wins, and it is preferred to the English
    // texts.
    static const QRegularExpression code(QStringLiteral(":  ([0-9A-Z]{5}): "));
    if (auto m = code.match(failure); m.hasMatch()) return m.captured(1);
    static const QRegularExpression database(QStringLiteral("database \"[^\"]*\" does not exist"));
    if (database.match(failure).hasMatch()) return QStringLiteral("3D000");
    // Searched from top to bottom, so the order counts: "password authentication failed" contains
    // "authentication failed" and must come first, or a wrong password would be reported as 28000
    // instead of 28P01.
    static const std::pair<QLatin1String, QLatin1String> texts[] = {
        {QLatin1String("too many clients already"), QLatin1String("53300")},
        {QLatin1String("remaining connection slots are reserved"), QLatin1String("53300")},
        {QLatin1String("too many connections for"), QLatin1String("53300")},
        {QLatin1String("out of shared memory"), QLatin1String("53200")},
        {QLatin1String("password authentication failed"), QLatin1String("28P01")},
        {QLatin1String("no pg_hba.conf entry"), QLatin1String("28000")},
        {QLatin1String("authentication failed"), QLatin1String("28000")},
        {QLatin1String("permission denied for database"), QLatin1String("42501")},
        {QLatin1String("the database system is starting up"), QLatin1String("57P03")},
        {QLatin1String("the database system is shutting down"), QLatin1String("57P03")},
    };
    for (const auto& [text, state] : texts)
        if (failure.contains(text, Qt::CaseInsensitive)) return state;
    return QString();
}

// Being noreturn, it lets raiseSignInFailure be a plain chain of tests: a case that calls it never
// falls into the next one.
[[noreturn]] void signInRefused(long number, const QString& text) { throw vb::Errore(number, text, QStringLiteral("dao")); }

// One value shared by all connections, not a member: it holds the outcome of the latest
// raiseSignInFailure and is false until the first.
bool answered = false;

// What the administrator of a full lock table can do.
QString lockTableFull(const QString& server) {
    // Used for a refused sign-in and for a failed statement alike; each caller appends its own
    // closing sentence, beginning with a blank, on what was not done.
    return QStringLiteral("Il server della base dati %1 ha esaurito lo spazio per i blocchi: la sua tabella dei blocchi è piena "
                          "(anche le sessioni di altri programmi o ruoli la occupano). L'amministratore del server chiuda le "
                          "sessioni che tengono molti blocchi, oppure aumenti max_locks_per_transaction in postgresql.conf e "
                          "riavvii il server.")
        .arg(server);
}

}  // namespace

// Meaningful only after raiseSignInFailure has run, which sets the flag before it throws. A
// successful sign-in does not reset it here.
bool PgConnection::signInAnswered() { return answered; }

// Throws on every path. The server's code is tried first; a code without a case of its own falls
// through to the tests on reached, and what is left there is reported as a server that does not
// reply.
void PgConnection::raiseSignInFailure(const ServerDescriptor& d, Reached reached, const QString& failure) {
    const QString server = d.host + QLatin1Char(':') + QString::number(d.port);
    const bool password = d.authentication == QLatin1String("password");
    // libpq's words and the server's stay in the log: the user reads what
    // he, or the server's administrator, can do about it.
    if (!failure.isEmpty()) qCInfo(lcServer).noquote() << "collegamento con" << server << "non riuscito:" << failure.simplified();
    // Told by the server's code where it gave one, else by how far it went,
    // never by the words of a message (libpq's are in the desktop's
    // language, the server's in its own).
    const QString state = reached == Reached::NoName ? QString() : refusalState(failure);
    // Set before the first throw. A code proves that the server spoke, even if reached says less;
    // without one, a certificate problem or an answer counts as well. An unknown host name or
    // plain silence leaves it false.
    answered = !state.isEmpty() || reached == Reached::Tls || reached == Reached::Authority || reached == Reached::Answer;
    const QString user = sqlName(d.user), database = sqlName(d.database);
    if (state == QLatin1String("53300")) {
        // One code for the server full, the role's limit and the database's:
        // the message of a limit names the role or the database, in quotes
        // whatever its language (a role and a database of one name: the
        // role's, unless it says otherwise in English).
        const QString why = failure.simplified();
        // The quotes are part of the search, so a role zelvo is not found in a message about
        // "zelvo2".
        const bool namesRole = why.contains(QLatin1Char('"') + d.user + QLatin1Char('"'));
        const bool namesDatabase = why.contains(QLatin1Char('"') + d.database + QLatin1Char('"'));
        // If role and database are both called ufficio, both names are found in 'too many
        // connections for role "ufficio"'. Without "for database" in the text forDatabase is
        // false, and the role's limit is reported.
        const bool forDatabase = namesDatabase && (!namesRole || why.contains(QLatin1String("for database"), Qt::CaseInsensitive));
        const bool forRole = namesRole && !forDatabase;
        if (forRole)
            signInRefused(jet::ConnessioneNonRiuscita,
                   QStringLiteral("Il server della base dati %1 non accetta altri collegamenti del ruolo «%2»: il ruolo ha già tutti i "
                                  "collegamenti che gli sono consentiti (ogni postazione ne usa due o tre). L'amministratore del server "
                                  "chiuda le sessioni del ruolo che non servono, oppure aumenti il suo limite: "
                                  "ALTER ROLE %3 CONNECTION LIMIT n; (n: tre per ogni postazione).")
                       .arg(server, d.user, user));
        if (forDatabase)
            signInRefused(jet::ConnessioneNonRiuscita,
                   QStringLiteral("Il server della base dati %1 non accetta altri collegamenti alla base dati «%2»: ha già tutti i "
                                  "collegamenti che le sono consentiti. L'amministratore del server chiuda le sessioni che non "
                                  "servono, oppure aumenti il limite: ALTER DATABASE %3 CONNECTION LIMIT n;")
                       .arg(server, d.database, database));
        // Neither name in quotes means that no single limit was hit, so the server as a whole is
        // taken to be full.
        signInRefused(jet::ConnessioneNonRiuscita,
               QStringLiteral("Il server della base dati %1 non accetta altri collegamenti: sono occupati tutti quelli che consente "
                              "(max_connections), anche da sessioni di altri programmi o ruoli. L'amministratore del server chiuda le "
                              "sessioni che non servono, oppure aumenti max_connections in postgresql.conf e riavvii il server.")
                   .arg(server));
    }
    if (state == QLatin1String("53200")) {
        // 53200 stands for any shortage of memory. The lock table is recognised by the name of its
        // setting, which a translated message keeps, or by the English text; otherwise the advice
        // is about memory in general.
        if (failure.contains(QLatin1String("max_locks_per_transaction")) || failure.contains(QLatin1String("out of shared memory")))
            signInRefused(jet::ConnessioneNonRiuscita, lockTableFull(server) + QStringLiteral(" Il collegamento non è stato accettato."));
        signInRefused(jet::ConnessioneNonRiuscita,
               QStringLiteral("Il server della base dati %1 ha esaurito la memoria e non ha accettato il collegamento: "
                              "l'amministratore del server verifichi la memoria del computer e le impostazioni del server.")
                   .arg(server));
    }
    if (state == QLatin1String("57P03"))
        signInRefused(jet::ConnessioneNonRiuscita,
               QStringLiteral("Il server della base dati %1 non accetta collegamenti in questo momento (si sta avviando o "
                              "arrestando): riprovare fra qualche istante.")
                   .arg(server));
    // A missing database gets the number of a file not found, as an archive that is not there, not
    // that of a failed connection. The same error is raised further down when no code was given.
    if (state == QLatin1String("3D000"))
        signInRefused(jet::FileNonTrovato, QStringLiteral("Sul server %1 non c'è la base dati «%2».").arg(server, d.database));
    const QString refused = QStringLiteral("Il server %1 ha rifiutato l'accesso dell'utente «%2»: ").arg(server, d.user);
    if (state == QLatin1String("28P01"))
        signInRefused(jet::PasswordNonValida, refused + QStringLiteral("la password non è quella giusta."));
    if (state == QLatin1String("42501"))
        signInRefused(jet::PasswordNonValida,
               refused + QStringLiteral("il ruolo non ha il permesso di collegarsi alla base dati «%1». L'amministratore del server "
                                        "glielo dia: GRANT CONNECT ON DATABASE %2 TO %3;")
                             .arg(d.database, database, user));
    // The server uses this code for several refusals, so the text names the possible causes
    // instead of choosing one. Which causes apply depends on whether the descriptor asks for a
    // password or a certificate.
    if (state == QLatin1String("28000"))
        signInRefused(jet::PasswordNonValida,
               refused + (password ? QStringLiteral("in pg_hba.conf non c'è una riga che lo lasci entrare con la password da questa "
                                                    "postazione, oppure il ruolo non esiste sul server.")
                                   : QStringLiteral("il certificato della postazione non è accettato per quell'utente (il suo nome "
                                                    "comune deve essere il ruolo), oppure in pg_hba.conf non c'è una riga che lo lasci "
                                                    "entrare con il certificato da questa postazione.")));
    // The server answered but no code with a case above was found. The missing database is then
    // read from the English or Italian wording, and counts only if the quoted name is exactly the
    // one asked for; otherwise the refusal is reported as one of access.
    if (reached == Reached::Answer) {
        static const QRegularExpression missing(QStringLiteral("database \"([^\"]*)\" (does not exist|non esiste)"));
        if (auto m = missing.match(failure.simplified()); m.hasMatch() && m.captured(1) == d.database)
            signInRefused(jet::FileNonTrovato, QStringLiteral("Sul server %1 non c'è la base dati «%2».").arg(server, d.database));
        signInRefused(jet::PasswordNonValida,
               refused + (password ? QStringLiteral("la password non è quella giusta, oppure in pg_hba.conf non c'è una riga che lo "
                                                    "lasci entrare con la password da questa postazione.")
                                   : QStringLiteral("il certificato della postazione non è accettato per quell'utente, oppure in "
                                                    "pg_hba.conf non c'è una riga che lo lasci entrare con il certificato da questa "
                                                    "postazione.")));
    }
    // Kept apart from the Tls case below because the remedy differs: the server presents the
    // authority's own certificate, so signing it again would not help.
    if (reached == Reached::Authority)
        signInRefused(jet::ConnessioneNonRiuscita,
               QStringLiteral("Il server %1 ha presentato il certificato di un'autorità di certificazione (CA:TRUE), non quello di "
                              "un server, e il collegamento non è stato usato: il certificato del server deve essere fatto per un "
                              "server, firmato dall'autorità indicata ('%2') e intestato al nome con cui il server è indicato (%3).")
                   .arg(server, d.authority, d.host));
    if (reached == Reached::Tls)
        signInRefused(jet::ConnessioneNonRiuscita,
               QStringLiteral("Il server %1 non ha presentato un certificato valido dell'ufficio, e il collegamento "
                              "non è stato usato: il certificato del server deve essere firmato dall'autorità indicata "
                              "('%2'), fatto per un server e intestato al nome con cui il server è indicato (%3).")
                   .arg(server, d.authority, d.host));
    // Gives the host without the port, since the attempt stopped at looking up the name. For this
    // case refusalState was skipped, so none of the tests on state can have matched.
    if (reached == Reached::NoName)
        signInRefused(jet::ConnessioneNonRiuscita,
               QStringLiteral("Il nome del server «%1» non è noto a questo computer: verificare di averlo scritto giusto. Il "
                              "computer deve trovare il server con il nome con cui lo indica il suo certificato (nel servizio dei "
                              "nomi della rete, o in /etc/hosts); altrimenti indicare l'indirizzo del server, se il certificato "
                              "lo riporta.")
                   .arg(d.host));
    signInRefused(jet::ConnessioneNonRiuscita,
           QStringLiteral("Il server della base dati %1 non risponde: verificare l'indirizzo, la porta e la rete, e che "
                          "il server sia acceso e accetti collegamenti da questa postazione.")
               .arg(server));
}

// Expects in found the fields kind, schema, role and object, separated by tabs. A field that is
// absent reads as empty, and a kind other than dbowner, owner or create is treated as a single
// object owned by another role. Throws in each case.
void PgConnection::refuseSchemas(const QString& found) {
    const QStringList f = found.split(QLatin1Char('\t'));
    // Only the schema passes through sqlName here; role and object enter the advice as received,
    // and the word PUBLIC has to stay bare to be valid in REVOKE.
    const QString kind = f.value(0), schema = sqlName(f.value(1)), role = f.value(2), object = f.value(3);
    const QString me = sqlName(QString::fromUtf8(PQuser(pg_)));
    // Begins with the article "lo" on purpose: the texts with "nel%1" join it into "nello schema",
    // the others use it as their subject. Changing its first word breaks both.
    const QString where = QStringLiteral("lo schema «%1» della base dati «%2»").arg(f.value(1), QString::fromUtf8(PQdb(pg_)));
    QString text;
    if (kind == QLatin1String("dbowner")) {
        // The schema is the database owner's, and the database another role's.
        text = QStringLiteral("Il server non è pronto per newZelvo: %1 appartiene al proprietario della base dati, il ruolo «%2», non a "
                              "«%3» con cui accede la postazione. L'amministratore del server dia la base dati al ruolo dell'ufficio: "
                              "ALTER DATABASE %4 OWNER TO %3;")
                   .arg(where, role, me, sqlName(QString::fromUtf8(PQdb(pg_))));
    } else if (kind == QLatin1String("owner")) {
        text = QStringLiteral("Il server non è pronto per newZelvo: %1 appartiene al ruolo «%2», non a «%3» con cui accede la postazione. ")
                   .arg(where, role, me);
        // The schema dao can be dropped because the program makes it again; any other schema may
        // hold the office's data, so there the advice is only to change its owner.
        text += f.value(1) == QLatin1String("dao")
                    ? QStringLiteral("L'amministratore del server lo rimuova (DROP SCHEMA dao CASCADE): newZelvo lo crea da sé quando manca.")
                    : QStringLiteral("L'amministratore del server lo assegni al ruolo dell'ufficio: ALTER SCHEMA %1 OWNER TO %2;").arg(schema, me);
    } else if (kind == QLatin1String("create")) {
        text = QStringLiteral("Il server non è pronto per newZelvo: nel%1 può creare oggetti anche %2. L'amministratore del server tolga "
                              "quel permesso: REVOKE CREATE ON SCHEMA %3 FROM %4;")
                   .arg(where, role == QLatin1String("PUBLIC") ? QStringLiteral("qualsiasi ruolo (PUBLIC)") : QStringLiteral("il ruolo «") + role + QStringLiteral("»"), schema, role);
    } else {
        text = QStringLiteral("Il server non è pronto per newZelvo: nel%1 l'oggetto %2 appartiene al ruolo «%3». L'amministratore del "
                              "server lo rimuova: DROP %2;")
                   .arg(where, object, role);
    }
    throw vb::Errore(jet::Autorizzazioni, text, QStringLiteral("dao"));
}

void PgConnection::refuseLock(const QString& path, long number) {
    // Kept out by the office's own sessions only: another role's locks
    // never stand in the way of the database's (dao_session_lock).
    raise(number, path);
}

// Names, separated by commas, the other roles with sessions in pg_locks that meet condition, or
// gives "" for none. The condition is pasted into the SQL and may use the aliases l and a; its
// values go in params, numbered from $1. Functions, tables and operators are qualified with
// pg_catalog so that the search path cannot change what they mean.
QString PgConnection::otherRolesHolding(const QByteArray& condition, const QList<QByteArray>& params) {
    PgResult r = command("SELECT pg_catalog.string_agg(DISTINCT a.usename::pg_catalog.text, ', ') FROM pg_catalog.pg_locks l "
                         "JOIN pg_catalog.pg_stat_activity a ON a.pid OPERATOR(pg_catalog.=) l.pid "
                         "WHERE a.usename OPERATOR(pg_catalog.<>) current_user AND l.database OPERATOR(pg_catalog.=) (SELECT d.oid FROM "
                         "pg_catalog.pg_database d WHERE d.datname OPERATOR(pg_catalog.=) pg_catalog.current_database()) AND (" +
                             condition + ")",
                         params);
    // string_agg over no rows still yields one row, holding NULL, so the null test is what tells
    // "nobody" from a list.
    return r.rows() == 1 && !r.isNull(0, 0) ? r.text(0, 0) : QString();
}

// Throws number with a sentence made of what, the roles and the advice; what must therefore end
// where "una sessione del ruolo" can follow. It runs a query of its own first, so it needs a
// session that still accepts commands.
void PgConnection::refuseOtherRoles(long number, const QString& what, const QString& roles) {
    // Who may connect besides the office's role and the roles it belongs to:
    // every role (PUBLIC), or the roles granted it by name.
    PgResult allowed = command(
        "SELECT CASE WHEN pg_catalog.bool_or(x.grantee OPERATOR(pg_catalog.=) 0::pg_catalog.oid) THEN 'PUBLIC' "
        "ELSE pg_catalog.string_agg(pg_catalog.quote_ident(x.grantee::pg_catalog.regrole::pg_catalog.text), ', ' "
        "ORDER BY x.grantee::pg_catalog.regrole::pg_catalog.text) END "
        "FROM pg_catalog.pg_database d CROSS JOIN LATERAL pg_catalog.aclexplode(coalesce(d.datacl, "
        "pg_catalog.acldefault('d'::pg_catalog.\"char\", d.datdba))) x "
        "WHERE d.datname OPERATOR(pg_catalog.=) pg_catalog.current_database() AND x.privilege_type OPERATOR(pg_catalog.=) 'CONNECT' "
        "AND (x.grantee OPERATOR(pg_catalog.=) 0::pg_catalog.oid OR NOT pg_catalog.pg_has_role(current_user, x.grantee, "
        "'MEMBER'::pg_catalog.text))");
    // Three outcomes: PUBLIC, a list of roles already quoted for SQL, or empty. A database whose
    // rights were never touched has a NULL datacl; acldefault then supplies the built-in rights,
    // which let PUBLIC connect, so the result is PUBLIC.
    const QString granted = allowed.rows() == 1 && !allowed.isNull(0, 0) ? allowed.text(0, 0) : QString();
    const QString database = sqlName(QString::fromUtf8(PQdb(pg_))), me = sqlName(QString::fromUtf8(PQuser(pg_)));
    QString advice = QStringLiteral(" L'amministratore del server chiuda quella sessione");
    // REVOKE from PUBLIC also takes the right from an office role that had it only through PUBLIC,
    // hence the GRANT next to it. Roles granted by name are revoked without touching the office's
    // own right.
    if (granted == QLatin1String("PUBLIC"))
        advice += QStringLiteral(" e lasci collegare alla base dati solo il ruolo dell'ufficio: REVOKE CONNECT ON DATABASE %1 FROM PUBLIC; "
                                 "GRANT CONNECT ON DATABASE %1 TO %2;")
                      .arg(database, me);
    else if (!granted.isEmpty())
        advice += QStringLiteral(" e lasci collegare alla base dati solo il ruolo dell'ufficio: REVOKE CONNECT ON DATABASE %1 FROM %2;")
                      .arg(database, granted);
    else
        advice += QLatin1Char('.');
    // The advice is added after arg has filled the sentence, so a percent sign in a database or
    // role name is not taken for a place marker.
    throw vb::Errore(number,
                     QStringLiteral("%1 una sessione del ruolo «%2», che non è quello con cui accede la postazione («%3»).")
                             .arg(what, roles, QString::fromUtf8(PQuser(pg_))) +
                         advice,
                     QStringLiteral("dao"));
}

// Replaces the general lock error with one naming the other role, if there is one. In a failed
// transaction the server refuses further commands, so it returns with lockTimedOut_ still set and
// can be called again after the rollback. Without a noted timeout it does nothing.
void PgConnection::nameLockHolders() {
    if (!lockTimedOut_ || !pg_ || PQtransactionStatus(pg_) == PQTRANS_INERROR) return;
    // Cleared before the query, so one timeout leads to one enquiry, whether or not a holder is
    // found.
    lockTimedOut_ = false;
    // A lock on the schema's tables held by another role's session (with
    // SELECT alone it may lock a table against any change of its structure).
    const QString roles = otherRolesHolding("l.relation OPERATOR(pg_catalog.=) ANY (ARRAY(SELECT c.oid FROM pg_catalog.pg_class c "
                                            "WHERE c.relnamespace OPERATOR(pg_catalog.=) (SELECT n.oid FROM pg_catalog.pg_namespace n "
                                            "WHERE n.nspname OPERATOR(pg_catalog.=) $1::pg_catalog.name)))",
                                            {schema_.toUtf8()});
    // No other role found means that the holder is a session of the same role, or has gone by now;
    // the caller then carries on with its own error.
    if (!roles.isEmpty())
        refuseOtherRoles(jet::Bloccato, QStringLiteral("Le tabelle dell'archivio non possono essere modificate: le tiene bloccate"),
                         roles);
}

// With abandoned_ set the broken link is reported as a cancellation, just as fail does for a
// statement cancelled on the server (57014).
void PgConnection::raiseLinkLost() {
    if (abandoned_) raise(jet::Annullata);
    throw linkLostError();
}

// Has the same number and source as linkLostError, so a handler that looks at those sees no
// difference; only the text adds that the transaction must be rolled back.
void PgConnection::raiseTransactionLost() {
    throw vb::Errore(jet::ErroreDisco,
                     QStringLiteral("Il collegamento con il server della base dati si è interrotto: la transazione in corso "
                                    "è andata perduta e va annullata."),
                     linkLostSource());
}

// Builds the error without throwing it, and takes no account of abandoned_; raiseLinkLost is the
// one that does.
vb::Errore PgConnection::linkLostError() const {
    return vb::Errore(jet::ErroreDisco, QStringLiteral("Il collegamento con il server della base dati si è interrotto."), linkLostSource());
}

// For a reconnection that failed. Only ConnessioneNonRiuscita becomes a lost link, keeping the
// sign-in's advice after the new sentence; a wrong password or a missing database passes through
// unchanged, because trying again would not cure it.
vb::Errore PgConnection::linkStillDown(const vb::Errore& e) {
    if (e.number() != jet::ConnessioneNonRiuscita) return e;
    return vb::Errore(jet::ErroreDisco,
                      QStringLiteral("Il collegamento con il server della base dati si è interrotto e non è stato possibile "
                                     "ristabilirlo. ") +
                          e.description(),
                      linkLostSource());
}

// For statements that have no caller's SQL to explain. The link is tested first, since on a dead
// connection the result's own message says little.
void PgConnection::failOwn(PGresult* r) {
    if (PQstatus(pg_) != CONNECTION_OK) raiseLinkLost();
    const QString state = diag(r, PG_DIAG_SQLSTATE);
    // A lock waited for in vain, the server's lock table full: as any statement's.
    if (state == QLatin1String("55P03") || state == QLatin1String("53200")) fail(r, {});
    // Reached only for the remaining codes, because fail ends in an error for the two passed to
    // it. The full server message is kept, less its final newline.
    raise(jet::ErroreMotore, QString::fromUtf8(PQresultErrorMessage(r)).trimmed());
}

// Ends in an error on every path. The order is: errors raised with a dao: message, the lost
// session, then the SQLSTATE cases, and last the refused commit and the engine's general error.
// ctx.translated is the text the server saw, if it differs from ctx.sql; positions refer to the
// former, names shown to the user come from the latter.
void PgConnection::fail(PGresult* r, const ErrorContext& ctx) {
    if (qEnvironmentVariableIsSet("ZELVO_PG_TRACE"))
        qWarning("dao server error: %s [%s]", PQresultErrorMessage(r), qPrintable(ctx.translated.isEmpty() ? ctx.sql : ctx.translated));
    // Read and cleared together before anything can throw, so a refused commit cannot colour a
    // later error. It is used only near the end: a duplicate key found at commit still gets its
    // own number.
    const bool atCommit = std::exchange(commitRefused_, false);
    const QString state = diag(r, PG_DIAG_SQLSTATE);
    const QString message = diag(r, PG_DIAG_MESSAGE_PRIMARY);
    const QString constraint = diag(r, PG_DIAG_CONSTRAINT_NAME);
    // Form in which SQL code on the server passes an engine number through the protocol.
    // "dao:3022:Testo" throws 3022 with Testo; "dao:3022:" throws 3022 with the text from
    // descrizione.
    static const QRegularExpression reFn(QStringLiteral("^dao:(\\d+):(.*)$"));
    if (auto m = reFn.match(message); m.hasMatch()) {
        const long n = m.captured(1).toLong();
        throw vb::Errore(n, m.captured(2).isEmpty() ? descrizione(n) : m.captured(2), QStringLiteral("dao"));
    }
    // The session gone (the server ends it with 57P01 and the like).
    if (PQstatus(pg_) != CONNECTION_OK || state.startsWith(QLatin1String("08")) || state.startsWith(QLatin1String("57P0"))) {
        // The server's last message may be read while libpq still reports CONNECTION_OK, which is
        // why the codes are tested besides the status. The session is marked lost only if it was
        // live, before the throw.
        if (session_ == Session::Live) markLost();
        raiseLinkLost();
    }
    // Gets the column out of a constraint's name: dao_req:nome on table Clienti, where the model
    // spells it Nome, gives Clienti.Nome. If the table is not in the model the name stays as in
    // the constraint, and without ctx.table it stands alone.
    auto column = [&](const QString& prefix) {
        QString col = constraint.mid(prefix.size());
        // The model's spelling of the column whose rule it is.
        const QString table = diag(r, PG_DIAG_TABLE_NAME);
        if (auto info = tableByPhysical(table)) {
            for (const ColumnDef& c : info->model.columns)
                if (PgConnection::physical(c.name) == col || prefix + physical(c.name) == constraint) col = c.name;
        }
        return ctx.table.isEmpty() ? col : ctx.table + QLatin1Char('.') + col;
    };
    if (state == QLatin1String("23505")) raise(jet::ValoriDuplicati);
    // The prefix of a check's name says which rule was broken, so the names given to constraints
    // on creation must keep these prefixes. A check with another name is reported with the
    // server's own message.
    if (state == QLatin1String("23514")) {
        if (constraint.startsWith(QLatin1String("dao_len:"))) raise(jet::CampoTroppoPiccolo);
        if (constraint.startsWith(QLatin1String("dao_req:"))) raise(jet::RequiredNull, column(QStringLiteral("dao_req:")));
        if (constraint.startsWith(QLatin1String("dao_zls:"))) raise(jet::LunghezzaZero, column(QStringLiteral("dao_zls:")));
        raise(jet::ErroreMotore, message);
    }
    // Here the server names the column itself in a field, so there is no constraint name to take
    // apart.
    if (state == QLatin1String("23502")) {
        const QString col = diag(r, PG_DIAG_COLUMN_NAME);
        raise(jet::RequiredNull, ctx.table.isEmpty() ? col : ctx.table + QLatin1Char('.') + col);
    }
    if (state == QLatin1String("22001")) raise(jet::CampoTroppoPiccolo);
    if (state == QLatin1String("55P03")) {
        // The flag must be set before the call, which does nothing without it. Outside a
        // transaction the call can throw at once with the holder's role; inside a failed one it
        // returns, and the general error below is thrown while the flag waits for the rollback.
        lockTimedOut_ = true;
        nameLockHolders();
    }
    // Lock timeout, deadlock and serialization failure share one number because the remedy is the
    // same: try again.
    if (state == QLatin1String("55P03") || state == QLatin1String("40P01") || state == QLatin1String("40001"))
        throw vb::Errore(jet::Bloccato,
                         QStringLiteral("Un'altra postazione sta scrivendo gli stessi dati: riprovare fra qualche istante."),
                         QStringLiteral("dao"));
    // Without abandoned_ the cancellation came from elsewhere, such as a time limit on the server,
    // and it goes on to the general error at the end.
    if (state == QLatin1String("57014") && abandoned_) raise(jet::Annullata);
    if (state == QLatin1String("25006")) raise(jet::SolaLettura);
    // What the statement names is found where the server points in it (a
    // field of the protocol), never in the message, which is in the
    // server's language.
    const QString sent = ctx.translated.isEmpty() ? ctx.sql : ctx.translated;
    const QString position = diag(r, PG_DIAG_STATEMENT_POSITION);
    if (state == QLatin1String("42P01")) {
        // The position is the best source for the name; then the table known to the caller, then
        // the one after TABLE in a DDL statement. Whichever is found is shown in the caller's
        // spelling.
        QString t = tokenAt(sent, position);
        if (t.isEmpty()) t = !ctx.table.isEmpty() ? ctx.table : tableOfDdl(ctx.sql);
        t = asWritten(ctx.sql, t);
        // A table missing because its link leads nowhere is a missing file: the callback gives the
        // path for such a name, or "" to let the table itself be reported.
        if (ctx.brokenLink) {
            const QString p = ctx.brokenLink(t);
            if (!p.isEmpty()) raise(jet::FileNonTrovato, p);
        }
        raise(jet::TabellaNonTrovata, t);
    }
    if (state == QLatin1String("42703")) {
        // Outside an INSERT's list an unknown name is taken for a parameter without a value, as
        // the engine does. The count is 1 because the server stops at the first such name.
        if (insertColumnAt(sent, position)) raise(jet::CampoInsertSconosciuto, asWritten(ctx.sql, tokenAt(sent, position)));
        raise(jet::ParametriInsufficienti, QStringLiteral("1"));
    }
    if (state == QLatin1String("42P07")) raise(jet::TabellaEsistente, asWritten(ctx.sql, !ctx.table.isEmpty() ? ctx.table : tableOfDdl(ctx.sql)));
    if (state == QLatin1String("42701")) raise(jet::CampoDuplicato);
    // One code covers unknown functions and operators. In SELECT Foo(1) the position is 8 and the
    // bracket makes it a function; with an operator call stays false, and the same code is met
    // again below as a type error.
    if (state == QLatin1String("42883")) {
        // A name followed by "(" is a function's; else an operator's.
        bool call = false;
        const QString name = tokenAt(sent, position, &call);
        if (call) raise(jet::FunzioneNonDefinita, asWritten(ctx.sql, name));
    }
    if (state == QLatin1String("42601")) {
        // The first part of a qualified name is wanted here, since the server points at where the
        // parser stopped. Without a position near is empty and the error is reported for the whole
        // statement.
        QString near = tokenAt(sent, position, nullptr, true);
        if (!near.isEmpty() && nearTokenInFrom(ctx.sql, asWritten(ctx.sql, near))) raise(jet::SintassiFrom);
        raise(jet::SintassiQuery, ctx.sql.simplified());
    }
    if (state == QLatin1String("42803") || state == QLatin1String("42702") || state == QLatin1String("42725"))
        raise(jet::SintassiQuery, ctx.sql.simplified());
    // Malformed text for a type, a number out of range, and a date that is malformed or out of
    // range: all are values that could not be converted.
    if (state == QLatin1String("22P02") || state == QLatin1String("22003") || state == QLatin1String("22007") ||
        state == QLatin1String("22008"))
        raise(jet::ConversioneTipo);
    // Of 42883 only the operators arrive here, as a function call has already thrown: comparing
    // types that have no common operator is a mismatch in the criterion.
    if (state == QLatin1String("42804") || state == QLatin1String("42883")) raise(jet::TipoCriterio);
    // The server's lock table full (by its sessions, another role's too).
    if (state == QLatin1String("53200") && diag(r, PG_DIAG_MESSAGE_HINT).contains(QLatin1String("max_locks_per_transaction")))
        throw vb::Errore(jet::RisorseEsaurite,
                         lockTableFull(QString::fromUtf8(PQhost(pg_)) + QLatin1Char(':') + QString::fromUtf8(PQport(pg_))) +
                             QStringLiteral(" L'operazione non è stata eseguita."),
                         QStringLiteral("dao"));
    // Only for a code that no case above has claimed. The text adds that nothing was saved, which
    // the server's message alone would not tell the user.
    if (atCommit)
        throw vb::Errore(jet::ErroreMotore,
                         QStringLiteral("Il server della base dati ha rifiutato di confermare le modifiche, che non sono state "
                                        "salvate: %1").arg(message),
                         QStringLiteral("dao"));
    raise(jet::ErroreMotore, message);
}

}  // namespace dao::detail
