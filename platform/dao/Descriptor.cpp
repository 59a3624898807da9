// Descriptors of server databases (one server reached over TLS with its
// certificate and name checked, no secret in any section, a schema name the
// server keeps whole), and where a server role's password comes
// from: the program's source, else the desktop's keyring (the Secret Service
// of the session bus), never a file.

#include "platform/win/NewFile.h"
#include "platform/dao/Dao.h"
#include "platform/dao/Errors.h"
#include "platform/dao/Keyring.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>


namespace dao::detail {
// 3343 for the descriptor at path when its schema is one an archive may not
// be made in: the layer's own ("dao"), the one every role shares
// ("public"), the server's (pg_..., information_schema), in any case.
void checkArchiveSchema(const QString& path, const QString& schema);
}  // namespace dao::detail

namespace dao {

using namespace detail;

namespace {

constexpr qint64 kLargestDescriptor = 64 * 1024;

// The keys of a descriptor's section "[Server]", which comes first; false
// when the text is none. *secret tells whether any section (the others are
// not the descriptor's, but travel with it) has a key that holds a secret;
// *twice names a key of "[Server]" given more than once, as written, and
// *again a later section "[Server]", as written.
bool parseDescriptor(const QByteArray& bytes, QHash<QString, QString>* keys, bool* secret = nullptr, QString* twice = nullptr,
                     QString* again = nullptr) {
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    bool section = false, server = false;
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1Char('['))) {
            const bool named = line.compare(QLatin1String("[Server]"), Qt::CaseInsensitive) == 0;
            if (!section && !named) return false;
            if (section && named && again && again->isEmpty()) *again = line;
            server = !section;
            section = true;
            continue;
        }
        if (!section) return false;
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0) {
            if (server) return false;
            continue;
        }
        const QString key = line.left(eq).trimmed().toLower();
        static const QStringList secrets = {QStringLiteral("password"), QStringLiteral("pwd"), QStringLiteral("passphrase"),
                                            QStringLiteral("sslpassword")};
        if (secret && secrets.contains(key)) *secret = true;
        if (server && keys) {
            if (twice && twice->isEmpty() && keys->contains(key)) *twice = line.left(eq).trimmed();
            keys->insert(key, line.mid(eq + 1).trimmed());
        }
    }
    return section;
}

// 3343 for the descriptor at path, saying why.
[[noreturn]] void refuse(const QString& path, const QString& why) {
    throw vb::Errore(jet::FormatoNonRiconosciuto, descrizione(jet::FormatoNonRiconosciuto, {path}) + QLatin1Char(' ') + why,
                     QStringLiteral("dao"));
}

PasswordSource& passwordSource() {
    static PasswordSource s;
    return s;
}

}  // namespace

bool isServerDescriptor(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    if (f.size() > kLargestDescriptor) return false;
    const QByteArray head = f.read(kLargestDescriptor);
    if (head.contains('\0')) return false;
    return parseDescriptor(head, nullptr);
}

ServerDescriptor readServerDescriptor(const QString& path) {
    QFileInfo fi(path);
    if (!fi.exists()) raise(jet::FileNonTrovato, path);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) raise(jet::FileNonApribile, path);
    QHash<QString, QString> k;
    bool secret = false;
    QString twice, again;
    const QByteArray bytes = f.read(kLargestDescriptor);
    if (bytes.contains('\0') || !parseDescriptor(bytes, &k, &secret, &twice, &again)) raise(jet::FormatoNonRiconosciuto, path);
    // A secret in the file is refused whatever else it says, in any section.
    if (secret) refuse(path, QStringLiteral("Il descrittore contiene una password: le password non si scrivono nei file."));
    // Which of two values was meant is not known.
    if (!twice.isEmpty())
        refuse(path, QStringLiteral("La chiave «%1» compare più volte nella sezione [Server]: va indicata una volta sola.").arg(twice));
    if (!again.isEmpty())
        refuse(path, QStringLiteral("La sezione %1 compare più volte nel descrittore: va scritta una volta sola, con tutte le sue chiavi.")
                         .arg(again));
    ServerDescriptor d;
    const QDir folder = fi.absoluteDir();
    auto file = [&](const QString& key) {
        const QString v = k.value(key);
        return v.isEmpty() ? QString() : QDir::cleanPath(folder.absoluteFilePath(v));
    };
    d.host = k.value(QStringLiteral("host"));
    bool ok = true;
    if (k.contains(QStringLiteral("port"))) d.port = k.value(QStringLiteral("port")).toInt(&ok);
    d.database = k.value(QStringLiteral("database"));
    if (!k.value(QStringLiteral("schema")).isEmpty()) d.schema = k.value(QStringLiteral("schema"));
    d.user = k.value(QStringLiteral("user"));
    if (!k.value(QStringLiteral("tls")).isEmpty()) d.tls = k.value(QStringLiteral("tls")).toLower();
    d.authority = file(QStringLiteral("authority"));
    if (!k.value(QStringLiteral("authentication")).isEmpty())
        d.authentication = k.value(QStringLiteral("authentication")).toLower();
    d.certificate = file(QStringLiteral("certificate"));
    d.key = file(QStringLiteral("key"));
    const bool kind = d.authentication == QLatin1String("certificate") || d.authentication == QLatin1String("password");
    if (!ok || d.port <= 0 || d.port > 65535 || d.host.isEmpty() || d.database.isEmpty() || d.user.isEmpty() ||
        d.authority.isEmpty() || !kind ||
        (d.authentication == QLatin1String("certificate") && (d.certificate.isEmpty() || d.key.isEmpty())))
        raise(jet::FormatoNonRiconosciuto, path);
    if (d.tls != QLatin1String("verify-full"))
        refuse(path, QStringLiteral("Il collegamento con il server va cifrato controllando il certificato e il nome del server "
                                    "(TLS=verify-full)."));
    // A folder (a local socket, where libpq does without TLS) or a list of
    // servers is not a server's address.
    if (d.host.startsWith(QLatin1Char('/')) || d.host.startsWith(QLatin1Char('@')) || d.host.contains(QLatin1Char(',')))
        refuse(path, QStringLiteral("L'indirizzo del server (Host=") + d.host +
                         QStringLiteral(") deve essere il nome o l'indirizzo di rete di un solo server."));
    // The server keeps 63 bytes of a name: a longer one would be another's.
    if (d.schema.toUtf8().size() > 63)
        refuse(path, QStringLiteral("Il nome dello schema è più lungo di 63 byte."));
    if (k.contains(QStringLiteral("schema"))) checkArchiveSchema(path, d.schema);
    return d;
}

namespace detail {

void checkArchiveSchema(const QString& path, const QString& schema) {
    const QString why = archiveSchemaRefusal(schema);
    if (why.isEmpty()) return;
    refuse(path, QStringLiteral("L'archivio non può stare nello schema indicato: ") + why +
                     QStringLiteral(". Indicare lo schema dell'archivio dell'ufficio (per esempio Schema=zelvo)."));
}

}  // namespace detail

QString archiveSchemaRefusal(const QString& schema) {
    const QString l = schema.toLower();
    QString why;
    if (l == QLatin1String("dao"))
        why = QStringLiteral("lo schema «%1» è quello delle funzioni di newZelvo");
    else if (l == QLatin1String("public"))
        why = QStringLiteral("lo schema «%1» è quello comune a tutti i ruoli della base dati");
    else if (l.startsWith(QLatin1String("pg_")) || l == QLatin1String("information_schema"))
        why = QStringLiteral("lo schema «%1» è riservato al server");
    return why.isEmpty() ? why : why.arg(schema);
}

void writeServerDescriptor(const QString& path, const ServerDescriptor& d) {
    QByteArray out = "[Server]\n";
    auto put = [&](const char* key, const QString& v) {
        if (!v.isEmpty()) out += QByteArray(key) + '=' + v.toUtf8() + '\n';
    };
    put("Host", d.host);
    put("Port", QString::number(d.port));
    put("Database", d.database);
    put("Schema", d.schema);
    put("User", d.user);
    put("TLS", d.tls);
    put("Authority", d.authority);
    put("Authentication", d.authentication);
    if (d.authentication == QLatin1String("certificate")) {
        put("Certificate", d.certificate);
        put("Key", d.key);
    }
    // Written whole beside it and put in its place: a failure leaves the
    // descriptor as it was.
    win::NewFile f(QFile::encodeName(path).toStdString());
    if (!f.open()) raise(jet::FileNonApribile, path);
    for (qsizetype fatti = 0; fatti < out.size();) {
        const ssize_t n = ::write(f.fd(), out.constData() + fatti, static_cast<size_t>(out.size() - fatti));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) raise(jet::ErroreDisco, path);
        fatti += n;
    }
    if (!f.place(out.size())) raise(jet::ErroreDisco, path);
}

void setPasswordSource(PasswordSource source) { passwordSource() = std::move(source); }

}  // namespace dao

namespace dao::detail {

QString serverPassword(const ServerDescriptor& d, bool again) {
    if (passwordSource()) return passwordSource()(d, again);
    return again ? QString() : keyring::read(d);
}

}  // namespace dao::detail
