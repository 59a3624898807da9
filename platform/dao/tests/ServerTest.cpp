// Databases on a server: descriptors, signing in over TLS with a verified
// certificate, the password asked of the program's source, the copy between
// the engines both ways, and the session's own statements (its locks).
// Run on the throwaway server only (ZELVO_TEST_SERVER).

#include "platform/dao/Dao.h"
#include "platform/dao/tests/TestUtil.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/ServerRoles.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QElapsedTimer>
#include <QEventLoop>

#include <gtest/gtest.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

#include <atomic>
#include <csignal>
#include <mutex>
#include <thread>

namespace {

// A server that takes connections on the loopback and never says a word.
struct Muto {
    int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    quint16 port = 0;
    Muto() {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        if (::bind(socket, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(socket, 4) == 0 &&
            ::getsockname(socket, reinterpret_cast<sockaddr*>(&a), &n) == 0)
            port = ntohs(a.sin_port);
    }
    ~Muto() { close(); }
    void close() {
        if (socket >= 0) ::close(std::exchange(socket, -1));
    }
};

using daotest::errorOf;
using daotest::scalar;
using support::FreshDatabase;
using vb::Variant;

QString serverIni() { return qEnvironmentVariable("ZELVO_TEST_SERVER"); }

QString prova(const char* key) {
    QSettings s(serverIni(), QSettings::IniFormat);
    return s.value(QStringLiteral("Prova/") + QString::fromLatin1(key)).toString();
}

QByteArray digest(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

long errorNumber(const std::function<void()>& f, QString* description = nullptr) {
    try {
        f();
    } catch (const vb::Errore& e) {
        if (description) *description = e.description();
        return e.number();
    }
    return 0;
}

class Server : public ::testing::Test {
protected:
    void SetUp() override {
        if (!support::serverMode()) GTEST_SKIP() << "no test server (ZELVO_TEST_SERVER)";
    }
    void TearDown() override { dao::setPasswordSource({}); }
    QTemporaryDir dir;
    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    void write(const char* name, const QByteArray& text) const {
        QFile f(file(name));
        f.open(QIODevice::WriteOnly);
        f.write(text);
    }
};

TEST_F(Server, ADescriptorNamesTheServerAndNeverHoldsASecret) {
    write("buono.zdb", "[Server]\nHost=db.example\nPort=6543\nDatabase=zelvo\nUser=ufficio\nTLS=verify-full\n"
                       "Authority=ca.crt\nAuthentication=certificate\nCertificate=sub/c.crt\nKey=sub/c.key\n\n[Note]\nPasswordFile=altrove\n");
    EXPECT_TRUE(dao::isServerDescriptor(file("buono.zdb")));
    const dao::ServerDescriptor d = dao::readServerDescriptor(file("buono.zdb"));
    EXPECT_EQ(d.host, QStringLiteral("db.example"));
    EXPECT_EQ(d.port, 6543);
    EXPECT_EQ(d.schema, QStringLiteral("public"));
    EXPECT_EQ(d.tls, QStringLiteral("verify-full"));
    EXPECT_EQ(d.authority, file("ca.crt"));
    EXPECT_EQ(d.key, file("sub/c.key"));
    const QByteArray rest = "Database=d\nUser=u\nAuthority=a\nAuthentication=password\n";
    struct Case {
        const char* label;
        QByteArray text;
        const char* why;  // in the description, when the descriptor is refused for a reason of its own
    } refused[] = {
        {"a password", "[Server]\nHost=h\n" + rest + "Password=segreta\n", "password"},
        {"a password in another section", "[Server]\nHost=h\n" + rest + "\n[Altro]\nPassword=segreta\n", "password"},
        {"a key's passphrase", "[Server]\nHost=h\n" + rest + "[Chiave]\nsslpassword=segreta\n", "password"},
        {"no check of the server's certificate", "[Server]\nHost=h\nTLS=require\n" + rest, "verify-full"},
        {"no check of the server's name", "[Server]\nHost=h\nTLS=verify-ca\n" + rest, "verify-full"},
        {"a socket folder", "[Server]\nHost=/var/run/postgresql\n" + rest, "Host=/var/run/postgresql"},
        {"an abstract socket", "[Server]\nHost=@zelvo\n" + rest, "Host=@zelvo"},
        {"a list of servers", "[Server]\nHost=db.example,/tmp\n" + rest, "un solo server"},
        {"a schema the server would cut", "[Server]\nHost=h\nSchema=" + QByteArray(64, 's') + "\n" + rest, "63 byte"},
        {"a schema of 32 letters in 64 bytes", "[Server]\nHost=h\nSchema=" + QString(32, QChar(0xE0)).toUtf8() + "\n" + rest, "63 byte"},
        {"a key given twice", "[Server]\nHost=h\nPort=56231\nport=1\n" + rest, "«port» compare più volte"},
        {"a second section [Server]", "[Server]\nHost=h\n" + rest + "[Altro]\nx=1\n[server]\nHost=altro\n", "sezione [server] compare più volte"},
        {"the layer's own schema", "[Server]\nHost=h\nSchema=dao\n" + rest, "«dao» è quello delle funzioni"},
        {"the layer's own schema in capitals", "[Server]\nHost=h\nSchema=DAO\n" + rest, "«DAO» è quello delle funzioni"},
        {"the schema every role shares", "[Server]\nHost=h\nSchema=Public\n" + rest, "«Public» è quello comune"},
        {"the server's catalogue", "[Server]\nHost=h\nSchema=pg_catalog\n" + rest, "«pg_catalog» è riservato al server"},
        {"a schema of the server's", "[Server]\nHost=h\nSchema=pg_zelvo\n" + rest, "«pg_zelvo» è riservato al server"},
        {"the server's information", "[Server]\nHost=h\nSchema=information_schema\n" + rest, "«information_schema» è riservato"},
        {"no authority", "[Server]\nHost=h\nDatabase=d\nUser=u\nAuthentication=password\n", nullptr},
        {"a certificate without its key", "[Server]\nHost=h\nDatabase=d\nUser=u\nAuthority=a\nCertificate=c\n", nullptr},
        {"another section", "[Altro]\nHost=h\n", nullptr},
    };
    for (const Case& c : refused) {
        write("cattivo.zdb", c.text);
        QString why;
        try {
            dao::readServerDescriptor(file("cattivo.zdb"));
        } catch (const vb::Errore& e) {
            EXPECT_EQ(e.number(), 3343) << c.label;
            why = e.description();
        }
        if (c.why) EXPECT_TRUE(why.contains(QString::fromUtf8(c.why))) << c.label << ": " << why.toStdString();
        EXPECT_EQ(errorOf([&] { dao::openDatabase(file("cattivo.zdb")); }), 3343) << c.label;
    }
    // 63 bytes are kept whole.
    write("lungo.zdb", "[Server]\nHost=h\nSchema=" + QByteArray(63, 's') + "\n" + rest);
    EXPECT_EQ(dao::readServerDescriptor(file("lungo.zdb")).schema.size(), 63);
    EXPECT_EQ(errorOf([&] { dao::openDatabase(file("manca.zdb")); }), 3024);
    // A database file is no descriptor.
    FreshDatabase local;
    EXPECT_FALSE(dao::isServerDescriptor(local.file(QStringLiteral("prova.mdb.locale"))));
}

// Names an archive may not have are refused before anything is asked of the
// server, the descriptor's default ("public") too; a missing archive or
// database is said as such.
TEST_F(Server, AnArchiveWhereNoneMayBeIsRefusedBeforeAnythingIsMadeAndAMissingOneIsSaidAsSuch) {
    const dao::ServerDescriptor office = dao::readServerDescriptor(serverIni());
    const QString before = support::asAdministrator(office.database, QStringLiteral("SELECT count(*) FROM pg_class"));
    for (const char* schema : {"dao", "Public", "pg_catalog", "information_schema"}) {
        write("riservato.zdb", "[Server]\nHost=" + office.host.toUtf8() + "\nPort=" + QByteArray::number(office.port) +
                                   "\nDatabase=" + office.database.toUtf8() + "\nSchema=" + schema + "\nUser=" + office.user.toUtf8() +
                                   "\nAuthority=" + office.authority.toUtf8() + "\nCertificate=" + office.certificate.toUtf8() +
                                   "\nKey=" + office.key.toUtf8() + "\n");
        QString why;
        EXPECT_EQ(errorNumber([&] { dao::createDatabase(file("riservato.zdb"), QString()); }, &why), 3343) << schema;
        EXPECT_TRUE(why.contains(QStringLiteral("«%1»").arg(QString::fromLatin1(schema))) && why.contains(QStringLiteral("non può stare")))
            << why.toStdString();
    }
    // No Schema: "public", refused the same way.
    dao::ServerDescriptor d = office;
    d.schema.clear();
    dao::writeServerDescriptor(file("predefinito.zdb"), d);
    EXPECT_EQ(errorOf([&] { dao::openDatabase(file("predefinito.zdb")); }), 3343);
    EXPECT_EQ(support::asAdministrator(office.database, QStringLiteral("SELECT count(*) FROM pg_class")), before) << "something was made";
    // A schema that holds no archive.
    d.schema = QStringLiteral("nessuno");
    dao::writeServerDescriptor(file("nessuno.zdb"), d);
    QString why;
    EXPECT_EQ(errorNumber([&] { dao::openDatabase(file("nessuno.zdb")); }, &why), 3024);
    EXPECT_TRUE(why.contains(QStringLiteral("non c'è l'archivio «nessuno»")) && !why.contains(QStringLiteral("Impossibile trovare il file")))
        << why.toStdString();
}

// A schema's name in another case is the same archive: opened, never made
// a second time; two schemas of one name but for the case are refused.
TEST_F(Server, ASchemaNamedInAnotherCaseIsTheSameArchive) {
    FreshDatabase f(QStringLiteral("CREATE TABLE T (ID LONG); INSERT INTO T VALUES (7)"));
    const QString schema = support::schemaOf(f.path()), database = support::databaseOf(f.path());
    f.close();
    dao::ServerDescriptor d = dao::readServerDescriptor(f.path());
    d.schema = schema.toUpper();
    dao::writeServerDescriptor(file("maiuscole.zdb"), d);
    {
        dao::DatabasePtr db = dao::openDatabase(file("maiuscole.zdb"));
        EXPECT_EQ(scalar(*db, QStringLiteral("SELECT ID FROM T")).toLong(), 7);
        db->close();
    }
    EXPECT_EQ(errorOf([&] { dao::createDatabase(file("maiuscole.zdb"), QString()); }), 3204) << "made a second time";
    dao::dbEngine().workspace(0)->close();
    support::asAdministrator(database, QStringLiteral("CREATE SCHEMA \"%1\" AUTHORIZATION %2").arg(schema.toUpper(), d.user));
    QString why;
    EXPECT_EQ(errorNumber([&] { dao::openDatabase(file("maiuscole.zdb")); }, &why), 3343);
    EXPECT_TRUE(why.contains(QStringLiteral("«%1», «%2»").arg(schema.toUpper(), schema))) << why.toStdString();
    support::asAdministrator(database, QStringLiteral("DROP SCHEMA \"%1\"").arg(schema.toUpper()));
}

TEST_F(Server, TheServersCertificateIsChecked) {
    dao::ServerDescriptor d = dao::readServerDescriptor(serverIni());
    d.schema = QStringLiteral("nessuno");
    // An authority that did not sign the server's certificate: no session.
    d.authority = d.certificate;
    dao::writeServerDescriptor(file("altra.zdb"), d);
    EXPECT_EQ(errorOf([&] { dao::openDatabase(file("altra.zdb")); }), 3151);
    // The right one, on a schema that holds no database: 3024.
    d.authority = dao::readServerDescriptor(serverIni()).authority;
    dao::writeServerDescriptor(file("vuota.zdb"), d);
    EXPECT_EQ(errorOf([&] { dao::openDatabase(file("vuota.zdb")); }), 3024);
}

// A private key that other users of the computer may read is not used, and
// the message names its permissions; with 0600 the sign-in goes on.
TEST_F(Server, AKeyThatOthersMayReadIsRefusedNamingItsPermissions) {
    dao::ServerDescriptor d = dao::readServerDescriptor(serverIni());
    d.schema = QStringLiteral("nessuno");
    ASSERT_TRUE(QFile::copy(d.key, file("chiave.key")));
    d.key = file("chiave.key");
    dao::writeServerDescriptor(file("chiave.zdb"), d);
    QFile::setPermissions(d.key, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    QString why;
    EXPECT_EQ(errorNumber([&] { dao::openDatabase(file("chiave.zdb")); }, &why), 3051);
    EXPECT_TRUE(why.contains(d.key) && why.contains(QStringLiteral("0644")) && why.contains(QStringLiteral("chmod 600")))
        << why.toStdString();
    QFile::setPermissions(d.key, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(errorOf([&] { dao::openDatabase(file("chiave.zdb")); }), 3024) << "signed in: no archive there";
}

// ---- a server that is not the office's -----------------------------------------

// It listens on the loopback, answers a client's request for TLS with the
// certificate it has, and records what the client then sends: the startup
// message (the role's name), and the password it asks for in clear.
class Impostor {
public:
    Impostor(const QString& certificate, const QString& key) {
        // The client hangs up in the middle of the handshake: the writes that
        // follow must fail, not end the test with SIGPIPE.
        std::signal(SIGPIPE, SIG_IGN);
        ctx_ = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate_file(ctx_, QFile::encodeName(certificate).constData(), SSL_FILETYPE_PEM);
        SSL_CTX_use_PrivateKey_file(ctx_, QFile::encodeName(key).constData(), SSL_FILETYPE_PEM);
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 4);
        socklen_t n = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~Impostor() {
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
        SSL_CTX_free(ctx_);
    }
    int port() const { return port_; }
    std::atomic<int> handshakes{0}, startups{0};
    std::mutex m;
    QByteArray password;

private:
    void serve() {
        for (;;) {
            const int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            timeval t{10, 0};
            ::setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &t, sizeof t);
            unsigned char request[8];
            if (::recv(c, request, 8, MSG_WAITALL) == 8 && ::send(c, "S", 1, MSG_NOSIGNAL) == 1) {
                SSL* ssl = SSL_new(ctx_);
                SSL_set_fd(ssl, c);
                if (SSL_accept(ssl) == 1) {
                    ++handshakes;
                    QByteArray startup = readMessage(ssl, false);
                    if (!startup.isEmpty()) {
                        ++startups;
                        // "Send the password in clear."
                        const unsigned char ask[] = {'R', 0, 0, 0, 8, 0, 0, 0, 3};
                        SSL_write(ssl, ask, sizeof ask);
                        const QByteArray p = readMessage(ssl, true);
                        std::lock_guard<std::mutex> l(m);
                        if (!p.isEmpty()) password = p.left(p.indexOf('\0'));
                    }
                }
                SSL_free(ssl);
            }
            ::close(c);
        }
    }
    // A message's body: a length first (a type before it when typed).
    static QByteArray readMessage(SSL* ssl, bool typed) {
        auto readAll = [&](unsigned char* to, int n) {
            for (int got = 0; got < n;) {
                const int r = SSL_read(ssl, to + got, n - got);
                if (r <= 0) return false;
                got += r;
            }
            return true;
        };
        unsigned char head[5];
        if (!readAll(head, typed ? 5 : 4)) return QByteArray();
        const unsigned char* l = typed ? head + 1 : head;
        const int length = (l[0] << 24) | (l[1] << 16) | (l[2] << 8) | l[3];
        if (length < 4 || length > 10000) return QByteArray();
        QByteArray body(length - 4, '\0');
        if (!readAll(reinterpret_cast<unsigned char*>(body.data()), length - 4)) return QByteArray();
        return body.isEmpty() ? QByteArray(1, '\0') : body;
    }
    SSL_CTX* ctx_ = nullptr;
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
};

// A server presenting a workstation's certificate (signed by the office's
// authority, for another name) is refused before anything is sent to it: the
// descriptor asks for the server's name to be checked, and may ask nothing less.
TEST_F(Server, AServerWithAWorkstationsCertificateIsRefusedBeforeItHearsAnything) {
    const dao::ServerDescriptor office = dao::readServerDescriptor(serverIni());
    Impostor impostor(office.certificate, office.key);
    dao::ServerDescriptor d = office;
    d.port = impostor.port();
    d.schema = QStringLiteral("nessuno");
    for (const char* tls : {"verify-ca", "verify-full"}) {
        SCOPED_TRACE(tls);
        d.tls = QString::fromLatin1(tls);
        dao::writeServerDescriptor(file("impostore.zdb"), d);
        EXPECT_EQ(errorOf([&] { dao::openDatabase(file("impostore.zdb")); }), d.tls == QLatin1String("verify-ca") ? 3343 : 3151);
    }
    EXPECT_LE(impostor.handshakes, 1);
    EXPECT_EQ(impostor.startups, 0) << "the impostor was told the role";
}

// A server with a certificate for its address that asks for the password in
// clear gets nothing: the password goes only through the exchange bound to
// the TLS session.
TEST_F(Server, AServerThatAsksForThePasswordInClearGetsNothing) {
    Impostor impostor(prova("ImpostorCertificate"), prova("ImpostorKey"));
    dao::ServerDescriptor d = dao::readServerDescriptor(serverIni());
    d.port = impostor.port();
    d.schema = QStringLiteral("nessuno");
    d.authentication = QStringLiteral("password");
    d.user = prova("PasswordUser");
    dao::writeServerDescriptor(file("impostore.zdb"), d);
    int asked = 0;
    dao::setPasswordSource([&](const dao::ServerDescriptor&, bool) {
        ++asked;
        return QStringLiteral("segreta-di-prova");
    });
    QString why;
    EXPECT_EQ(errorNumber([&] { dao::openDatabase(file("impostore.zdb")); }, &why), 3031);
    EXPECT_TRUE(why.contains(QStringLiteral("pg_hba.conf"))) << why.toStdString();
    EXPECT_EQ(asked, 1) << "asked again for a password the server never checked";
    EXPECT_GE(impostor.startups, 1) << "the impostor's certificate names the address";
    std::lock_guard<std::mutex> l(impostor.m);
    EXPECT_EQ(impostor.password, QByteArray());
}

// A refused certificate (the server's: not signed by the authority, made for
// a client though it names the host typed), a refused sign-in (a wrong
// password, no line of pg_hba.conf for the method) and a server that cannot
// be reached are told apart, whatever the language of the messages.
TEST_F(Server, ASignInIsToldAsItIs) {
    const dao::ServerDescriptor office = dao::readServerDescriptor(serverIni());
    auto attempt = [&](dao::ServerDescriptor d, const char* name) {
        d.schema = QStringLiteral("nessuno");
        dao::writeServerDescriptor(file(name), d);
        QString why;
        const long n = errorNumber([&] { dao::openDatabase(file(name)); }, &why);
        return std::make_pair(n, why);
    };
    QStringList told;
    {
        // A workstation's certificate, for the host typed.
        Impostor impostor(prova("ClientPurposeCertificate"), prova("ClientPurposeKey"));
        dao::ServerDescriptor d = office;
        d.port = impostor.port();
        const auto [n, why] = attempt(d, "postazione.zdb");
        EXPECT_EQ(n, 3151);
        EXPECT_TRUE(why.contains(QStringLiteral("non ha presentato un certificato valido"))) << why.toStdString();
        EXPECT_EQ(impostor.startups, 0) << "the impostor was told the role";
        told << why.left(why.indexOf(QLatin1Char(','))).remove(QRegularExpression(QStringLiteral("[0-9.:]")));
    }
    {
        // An authority's certificate (CA:TRUE, no purpose stated) for the host typed.
        Impostor impostor(prova("AuthorityPurposeCertificate"), prova("AuthorityPurposeKey"));
        dao::ServerDescriptor d = office;
        d.port = impostor.port();
        const auto [n, why] = attempt(d, "autorita-server.zdb");
        EXPECT_EQ(n, 3151);
        EXPECT_TRUE(why.contains(QStringLiteral("ha presentato il certificato di un'autorità di certificazione (CA:TRUE), non quello di "
                                                "un server, e il collegamento non è stato usato")))
            << why.toStdString();
        EXPECT_EQ(impostor.startups, 0) << "the impostor was told the role";
    }
    {
        dao::ServerDescriptor d = office;
        d.authority = d.certificate;
        const auto [n, why] = attempt(d, "autorita.zdb");
        EXPECT_EQ(n, 3151);
        EXPECT_TRUE(why.contains(QStringLiteral("non ha presentato un certificato valido"))) << why.toStdString();
    }
    {
        // A wrong password, asked once more.
        dao::ServerDescriptor d = office;
        d.authentication = QStringLiteral("password");
        d.user = prova("PasswordUser");
        d.database = prova("PasswordDatabase");
        int asked = 0;
        dao::setPasswordSource([&](const dao::ServerDescriptor&, bool) {
            ++asked;
            return QStringLiteral("sbagliata");
        });
        const auto [n, why] = attempt(d, "parola.zdb");
        EXPECT_EQ(n, 3031);
        EXPECT_EQ(asked, 3) << why.toStdString();
        EXPECT_TRUE(why.contains(QStringLiteral("ha rifiutato l'accesso dell'utente «%1»").arg(d.user)) &&
                    why.contains(QStringLiteral("password")))
            << why.toStdString();
        told << why.left(why.indexOf(QLatin1Char(','))).remove(QRegularExpression(QStringLiteral("[0-9.:]")));
        // The office's role, whose only line is for its certificate.
        d = office;
        d.authentication = QStringLiteral("password");
        asked = 0;
        const auto [m, because] = attempt(d, "metodo.zdb");
        EXPECT_EQ(m, 3031);
        EXPECT_EQ(asked, 1);
        EXPECT_TRUE(because.contains(QStringLiteral("ha rifiutato l'accesso")) && because.contains(QStringLiteral("pg_hba.conf")))
            << because.toStdString();
    }
    {
        // A port where nothing listens.
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t l = sizeof a;
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &l);
        ::close(s);
        dao::ServerDescriptor d = office;
        d.port = ntohs(a.sin_port);
        const auto [n, why] = attempt(d, "nessuno.zdb");
        EXPECT_EQ(n, 3151);
        EXPECT_TRUE(why.contains(QStringLiteral("non risponde"))) << why.toStdString();
        told << why.left(why.indexOf(QLatin1Char(','))).remove(QRegularExpression(QStringLiteral("[0-9.:]")));
    }
    {
        dao::ServerDescriptor d = office;
        d.database = QStringLiteral("mancante");
        const auto [n, why] = attempt(d, "mancante.zdb");
        EXPECT_EQ(n, 3024);
        EXPECT_TRUE(why.contains(QStringLiteral("non c'è la base dati «mancante»"))) << why.toStdString();
    }
    {
        // A name this computer does not know is no server that does not answer.
        dao::ServerDescriptor d = office;
        d.host = QStringLiteral("server-ufficio.invalid");
        const auto [n, why] = attempt(d, "sconosciuto.zdb");
        EXPECT_EQ(n, 3151);
        EXPECT_TRUE(why.contains(QStringLiteral("Il nome del server «server-ufficio.invalid» non è noto a questo computer")) &&
                    !why.contains(QStringLiteral("non risponde")))
            << why.toStdString();
        told << why.left(why.indexOf(QLatin1Char(':')));
    }
    // Each in the program's words alone: libpq's and the server's go to the log.
    for (const QString& t : told)
        for (const char* english : {"connection", "failed", "FATAL", "translate", "server at"})
            EXPECT_FALSE(t.contains(QLatin1String(english))) << t.toStdString();
    told.removeDuplicates();
    EXPECT_EQ(told.size(), 4) << told.join(QStringLiteral(" | ")).toStdString();
}

// A server that takes the connection and then says nothing is a server that
// does not answer (after the time a connection may take), never one whose
// certificate was refused: it was sent the TLS request and never answered it.
TEST_F(Server, AServerThatTakesTheConnectionAndSaysNothingDoesNotAnswer) {
    Muto hole;
    ASSERT_NE(hole.port, 0);
    dao::ServerDescriptor d = dao::readServerDescriptor(serverIni());
    d.port = hole.port;
    d.schema = QStringLiteral("nessuno");
    dao::writeServerDescriptor(file("muto.zdb"), d);
    QString why;
    EXPECT_EQ(errorNumber([&] { dao::openDatabase(file("muto.zdb")); }, &why), 3151);
    EXPECT_TRUE(why.startsWith(QStringLiteral("Il server della base dati 127.0.0.1:%1 non risponde").arg(d.port))) << why.toStdString();
    // What the connection left with the server that never answered: the TLS
    // request (its length, 8, and its code, 80877103), and nothing after it.
    const int taken = ::accept(hole.socket, nullptr, nullptr);
    ASSERT_GE(taken, 0);
    QByteArray sent;
    char buffer[256];
    for (ssize_t n; (n = ::recv(taken, buffer, sizeof buffer, MSG_DONTWAIT)) > 0;) sent.append(buffer, static_cast<int>(n));
    ::close(taken);
    EXPECT_EQ(sent.toHex(), QByteArray("0000000804d2162f"));
}

// A server of the test's own with ten connections (seven for the roles that
// are not superusers) and a lock table of about a hundred locks (ten a
// session): filled by another role's sessions, by the office's role at its
// connection limit, by another role's locks. Each is told as what it is,
// with what the server's administrator can do, to a workstation that signs
// in and to one that is working.
class FullServer : public Server {
protected:
    static void SetUpTestSuite() {
        if (support::serverMode()) own = new support::OwnServer(10, 10);
    }
    static void TearDownTestSuite() {
        delete own;
        own = nullptr;
    }
    void SetUp() override {
        Server::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(own && own->started());
    }
    // A descriptor of the office's database there, signing in with the
    // workstation's certificate, or with the password role's password (the
    // right one, given by the program's source, which counts the asks).
    QString office(const char* name, bool password = false) {
        dao::ServerDescriptor d = dao::readServerDescriptor(own->ini());
        d.schema = support::uniqueServerName("pieno_");
        if (password) {
            d.authentication = QStringLiteral("password");
            d.user = support::serverSetting("PasswordUser", own->ini());
            d.database = support::serverSetting("PasswordDatabase", own->ini());
            QFile f(support::serverSetting("PasswordFile", own->ini()));
            f.open(QIODevice::ReadOnly);
            const QString right = QString::fromUtf8(f.readAll()).trimmed();
            dao::setPasswordSource([this, right](const dao::ServerDescriptor&, bool) {
                ++asked;
                return right;
            });
        }
        dao::writeServerDescriptor(file(name), d);
        return file(name);
    }
    // Why opening fails: its number, and its description in description.
    static long refusal(const QString& descriptor, QString* description) {
        dao::WorkspacePtr ws = dao::dbEngine().createWorkspace(QStringLiteral("nuova"));
        const long n = errorNumber([&] { ws->openDatabase(descriptor, QString()); }, description);
        ws->close();
        return n;
    }
    static void inItalianAlone(const QString& why) {
        for (const char* english : {"connection to", "failed", "FATAL", "sorry", "remaining", "too many", "shared memory", "HINT",
                                    "certificato", "password"})
            EXPECT_FALSE(why.contains(QLatin1String(english))) << why.toStdString();
    }
    int asked = 0;
    static support::OwnServer* own;
};

support::OwnServer* FullServer::own = nullptr;

TEST_F(FullServer, AServerFilledByAnotherRoleIsFullNotARefusedSignIn) {
    const QString certificato = office("certificato.zdb"), parola = office("parola.zdb", true);
    std::vector<std::unique_ptr<support::ForeignSession>> held;
    for (int i = 0; i < 10; ++i) {
        auto other = std::make_unique<support::ForeignSession>(QStringLiteral("postgres"), own->ini(), true);
        if (!other->connected()) break;
        held.push_back(std::move(other));
    }
    ASSERT_GE(held.size(), 5u) << "another role took the connections";
    for (const QString& descriptor : {certificato, parola}) {
        QString why;
        EXPECT_EQ(refusal(descriptor, &why), 3151);
        EXPECT_TRUE(why.contains(QStringLiteral("non accetta altri collegamenti: sono occupati tutti quelli che consente")) &&
                    why.contains(QStringLiteral("aumenti max_connections")))
            << why.toStdString();
        inItalianAlone(why);
    }
    EXPECT_EQ(asked, 1) << "the right password is not asked again";
}

TEST_F(FullServer, TheRolesConnectionLimitIsToldWithTheChangeToMake) {
    const QString d = office("limite.zdb");
    const QString role = dao::readServerDescriptor(d).user;
    dao::DatabasePtr db = dao::createDatabase(d, QString());
    support::asAdministrator(QStringLiteral("postgres"), QStringLiteral("ALTER ROLE %1 CONNECTION LIMIT 1").arg(role), own->ini());
    QString why;
    const long n = refusal(d, &why);
    support::asAdministrator(QStringLiteral("postgres"), QStringLiteral("ALTER ROLE %1 CONNECTION LIMIT -1").arg(role), own->ini());
    EXPECT_EQ(n, 3151);
    EXPECT_TRUE(why.contains(QStringLiteral("non accetta altri collegamenti del ruolo «%1»").arg(role)) &&
                why.contains(QStringLiteral("ALTER ROLE %1 CONNECTION LIMIT").arg(role)))
        << why.toStdString();
    inItalianAlone(why);
    db->execute(QStringLiteral("CREATE TABLE T (ID LONG)"));
    db->close();
}

TEST_F(FullServer, AFullLockTableIsToldToTheSessionsOpenAndToTheNewOnes) {
    const QString d = office("blocchi.zdb");
    dao::DatabasePtr db = dao::createDatabase(d, QString());
    db->execute(QStringLiteral("CREATE TABLE T (ID LONG)"));
    {
        // Another role's session takes locks until the server has no room for more.
        support::ForeignSession other(QStringLiteral("postgres"), own->ini());
        other.run(QStringLiteral("DO $$ BEGIN FOR i IN 1..100000 LOOP PERFORM pg_advisory_lock(i); END LOOP; "
                                 "EXCEPTION WHEN out_of_memory THEN NULL; END $$"));
        QString why;
        EXPECT_EQ(errorNumber([&] { db->execute(QStringLiteral("INSERT INTO T (ID) VALUES (1)")); }, &why), 3035);
        EXPECT_TRUE(why.contains(QStringLiteral("la sua tabella dei blocchi è piena")) &&
                    why.contains(QStringLiteral("aumenti max_locks_per_transaction")))
            << why.toStdString();
        inItalianAlone(why);
        EXPECT_EQ(refusal(d, &why), 3151);
        EXPECT_TRUE(why.contains(QStringLiteral("la sua tabella dei blocchi è piena")) &&
                    why.contains(QStringLiteral("aumenti max_locks_per_transaction")))
            << why.toStdString();
        inItalianAlone(why);
        other.run(QStringLiteral("SELECT pg_advisory_unlock_all()"));
    }
    // The locks let go: the write goes through.
    db->execute(QStringLiteral("INSERT INTO T (ID) VALUES (2)"));
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT COUNT(*) FROM T")).toLong(), 1);
    db->close();
}

TEST_F(Server, APasswordComesFromTheProgramsSourceAndIsAskedAgainWhenRefused) {
    QFile pw(prova("PasswordFile"));
    ASSERT_TRUE(pw.open(QIODevice::ReadOnly));
    const QString password = QString::fromUtf8(pw.readAll()).trimmed();
    dao::ServerDescriptor d = dao::readServerDescriptor(serverIni());
    d.authentication = QStringLiteral("password");
    d.user = prova("PasswordUser");
    d.database = prova("PasswordDatabase");
    d.schema = support::uniqueServerName("parola_");
    dao::writeServerDescriptor(file("parola.zdb"), d);
    QStringList asked;
    dao::setPasswordSource([&](const dao::ServerDescriptor& what, bool again) {
        asked << (what.user + (again ? QStringLiteral(" again") : QString()));
        return again ? password : QStringLiteral("sbagliata");
    });
    dao::DatabasePtr db = dao::createDatabase(file("parola.zdb"), QString());
    db->execute(QStringLiteral("CREATE TABLE T (ID LONG)"));
    EXPECT_EQ(asked, (QStringList{d.user, d.user + QStringLiteral(" again")}));
    db->close();
    {
        QFile descriptor(file("parola.zdb"));
        ASSERT_TRUE(descriptor.open(QIODevice::ReadOnly));
        const QByteArray text = descriptor.readAll();
        EXPECT_TRUE(text.contains("Authentication=password")) << text.toStdString();
        EXPECT_FALSE(text.contains(password.toUtf8()));
    }
    dao::setPasswordSource([](const dao::ServerDescriptor&, bool) { return QString(); });
    EXPECT_EQ(errorOf([&] { dao::openDatabase(file("parola.zdb")); }), 3031);
    dao::setPasswordSource([&](const dao::ServerDescriptor&, bool) { return password; });
    dao::openDatabase(file("parola.zdb"))->sessionValue(QStringLiteral("DROP SCHEMA \"") + d.schema + QStringLiteral("\" CASCADE"));
}

TEST_F(Server, TheCopyMovesADatabaseToTheServerAndBackWithEqualChecksums) {
    FreshDatabase local(QStringLiteral(
        "CREATE TABLE Pratiche (IDPratica COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, Codice TEXT(10) NOT NULL, "
        "Dal DATETIME, Attiva BIT, Importo CURRENCY, Note MEMO);"
        "CREATE UNIQUE INDEX ixCodice ON Pratiche (Codice);"
        "CREATE TABLE Righe (Nome TEXT(20), Valore DOUBLE);"
        "INSERT INTO Pratiche (Codice, Dal, Attiva, Importo, Note) VALUES ('A1', '15/06/2024', True, 12.5, 'righe\tcon\\ntab');"
        "INSERT INTO Pratiche (Codice, Attiva) VALUES ('B2', False);"
        "INSERT INTO Pratiche (Codice) VALUES ('C3');"
        "DELETE FROM Pratiche WHERE Codice = 'C3';"
        "INSERT INTO Righe VALUES ('zeta', 1.25);"
        "INSERT INTO Righe VALUES ('alfa', NULL);"
        "INSERT INTO Righe VALUES (NULL, -3)"));
    // The fixture itself lives on the server: a local file of it first.
    const QString mdb = file("locale.mdb");
    local.close();
    dao::copyDatabase(local.path(), local.connect(), mdb, local.connect());
    {
        dao::DatabasePtr db = dao::openDatabase(mdb, local.connect());
        db->tableDefs()["Righe"]->setAttributes(dao::dbHiddenObject);
        db->close();
    }
    const QByteArray before = digest(mdb);
    support::writeServerDescriptor(file("server.zdb"));
    const std::vector<dao::CopiedTable> up = dao::copyDatabase(mdb, local.connect(), file("server.zdb"), local.connect());
    EXPECT_EQ(digest(mdb), before) << "the source is left as it was";
    ASSERT_EQ(up.size(), 2u);
    EXPECT_EQ(up[0].name, QStringLiteral("Pratiche"));
    EXPECT_EQ(up[0].rows, 2);
    EXPECT_EQ(up[1].rows, 3);
    const std::vector<dao::CopiedTable> back = dao::copyDatabase(file("server.zdb"), QString(), file("ritorno.mdb"), local.connect());
    const std::vector<dao::CopiedTable> again = dao::tableChecksums(file("ritorno.mdb"), local.connect());
    ASSERT_EQ(back.size(), up.size());
    for (size_t i = 0; i < up.size(); ++i) {
        EXPECT_EQ(back[i].checksum, up[i].checksum) << up[i].name.toStdString();
        EXPECT_EQ(again[i].checksum, up[i].checksum) << up[i].name.toStdString();
    }
    // Keys, indexes and the counter came along, on both sides.
    for (const QString& path : {file("server.zdb"), file("ritorno.mdb")}) {
        dao::DatabasePtr db = dao::openDatabase(path, local.connect());
        db->execute(QStringLiteral("INSERT INTO Pratiche (Codice) VALUES ('D4')"), dao::dbFailOnError);
        EXPECT_EQ(scalar(*db, QStringLiteral("SELECT IDPratica FROM Pratiche WHERE Codice = 'D4'")).toLong(), 4) << path.toStdString();
        EXPECT_EQ(errorOf([&] { db->execute(QStringLiteral("INSERT INTO Pratiche (Codice) VALUES ('a1')"), dao::dbFailOnError); }), 3022);
        EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Note FROM Pratiche WHERE Codice = 'A1'")), Variant("righe\tcon\\ntab"));
        EXPECT_TRUE(db->tableDefs()["Pratiche"]->fields("Codice").required());
        EXPECT_EQ(db->tableDefs()["Righe"]->attributes() & dao::dbHiddenObject, dao::dbHiddenObject);
        db->close();
    }
    // A target that exists is refused; a copy that fails half way leaves
    // none (nor anything under another name), and the target can be used.
    EXPECT_EQ(errorOf([&] { dao::copyDatabase(mdb, local.connect(), file("ritorno.mdb"), local.connect()); }), 3204);
    EXPECT_EQ(errorOf([&] { dao::copyDatabase(mdb, local.connect(), file("server.zdb"), local.connect()); }), 3204);
    // The server's schema holds a table of someone else's, which stays.
    support::writeServerDescriptor(file("interrotta.zdb"));
    const QString altrui = QLatin1Char('"') + dao::readServerDescriptor(file("interrotta.zdb")).schema + QStringLiteral("\".altrui");
    dao::DatabasePtr sessione = dao::openDatabase(file("server.zdb"));
    sessione->sessionValue(QStringLiteral("CREATE SCHEMA \"") + dao::readServerDescriptor(file("interrotta.zdb")).schema + QLatin1Char('"'));
    sessione->sessionValue(QStringLiteral("CREATE TABLE ") + altrui + QStringLiteral(" (x integer)"));
    for (const QString& target : {file("interrotta.zdb"), file("interrotta.mdb")}) {
        SCOPED_TRACE(target.toStdString());
        const QString from = target.endsWith(QLatin1String(".zdb")) ? mdb : file("server.zdb");
        int tables = 0;
        EXPECT_EQ(errorOf([&] {
                      dao::copyDatabase(from, local.connect(), target, local.connect(), [&](const QString&) {
                          if (++tables == 2) throw vb::Errore(3043);
                      });
                  }),
                  3043);
        EXPECT_EQ(errorOf([&] { dao::openDatabase(target, local.connect()); }), 3024);
        EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("interrotta.mdb*")}, QDir::Files), QStringList());
        EXPECT_EQ(sessione->sessionValue(QStringLiteral("SELECT count(*) FROM ") + altrui).toLong(), 0);
        EXPECT_EQ(dao::copyDatabase(from, local.connect(), target, local.connect()).size(), 2u);
    }
}

// The database the program folder ships, to a server and back to a local
// file: every table with its rows and the same checksum on the three.
TEST_F(Server, TheShippedDatabaseGoesToTheServerAndBackWithEqualChecksums) {
    QSettings ini(QStringLiteral(ZELVO_SOURCE_DIR "/install/LIB/installazione.ini"), QSettings::IniFormat);
    const QString connect = QStringLiteral(";pwd=") + ini.value(QStringLiteral("Base dati/Password")).toString();
    const QString shipped = QStringLiteral(ZELVO_DIST_DIR "/db/zelvo.mdb");
    ASSERT_TRUE(QFile::exists(shipped));
    const QByteArray before = digest(shipped);
    const std::vector<dao::CopiedTable> there = dao::tableChecksums(shipped, connect);
    support::writeServerDescriptor(file("spedito.zdb"));
    const std::vector<dao::CopiedTable> up = dao::copyDatabase(shipped, connect, file("spedito.zdb"), QString());
    const std::vector<dao::CopiedTable> down = dao::copyDatabase(file("spedito.zdb"), QString(), file("ritorno.mdb"), connect);
    const std::vector<dao::CopiedTable> back = dao::tableChecksums(file("ritorno.mdb"), connect);
    EXPECT_EQ(digest(shipped), before) << "the shipped file is left as it was";
    ASSERT_GT(there.size(), 100u);
    ASSERT_EQ(up.size(), there.size());
    ASSERT_EQ(down.size(), there.size());
    ASSERT_EQ(back.size(), there.size());
    long rows = 0;
    for (size_t i = 0; i < there.size(); ++i) {
        SCOPED_TRACE(there[i].name.toStdString());
        rows += there[i].rows;
        for (const auto* t : {&up, &down, &back}) {
            EXPECT_EQ((*t)[i].name, there[i].name);
            EXPECT_EQ((*t)[i].rows, there[i].rows);
            EXPECT_EQ((*t)[i].checksum, there[i].checksum);
        }
    }
    EXPECT_GT(rows, 1000);
    dao::openDatabase(file("spedito.zdb"))->sessionValue(QStringLiteral("DROP SCHEMA \"") + dao::readServerDescriptor(file("spedito.zdb")).schema +
                                                        QStringLiteral("\" CASCADE"));
}

TEST_F(Server, TheSessionHoldsItsLocksUntilItCloses) {
    FreshDatabase f(QStringLiteral("CREATE TABLE T (ID LONG)"));
    dao::WorkspacePtr other = dao::dbEngine().createWorkspace(QStringLiteral("altra postazione"));
    dao::DatabasePtr mine = f.handle();
    dao::DatabasePtr theirs = other->openDatabase(f.path(), f.connect());
    EXPECT_TRUE(mine->onServer());
    auto lock = [](dao::Database& db) {
        return db.sessionValue(QStringLiteral("SELECT pg_try_advisory_lock(?)"), {Variant(742)}).toLong();
    };
    EXPECT_EQ(lock(*mine), 1);
    EXPECT_EQ(lock(*theirs), 0);
    // An exclusive open, and so a compaction, see the other session.
    dao::WorkspacePtr alone = dao::dbEngine().createWorkspace(QStringLiteral("sola"));
    EXPECT_EQ(errorOf([&] { alone->openDatabase(f.path(), true, false, f.connect()); }), 3045);
    alone->close();
    mine.reset();
    f.close();
    // The server lets the lock go once it has seen the session end.
    long taken = 0;
    for (int i = 0; i < 100 && !taken; ++i) {
        taken = lock(*theirs);
        if (!taken) QThread::msleep(50);
    }
    EXPECT_EQ(taken, 1);
    other->close();
}

// ---- a session lost ---------------------------------------------------------

long sessionPid(dao::Database& db) { return db.sessionValue(QStringLiteral("SELECT pg_backend_pid()")).toLong(); }

// Another session ends the session pid, and waits until it is gone.
void endSession(dao::Database& by, long pid) {
    ASSERT_TRUE(by.sessionValue(QStringLiteral("SELECT pg_terminate_backend(?::integer, 5000)"), {Variant(pid)}).toBool());
}

TEST_F(Server, OutsideATransactionALostSessionIsOpenedAgainWithWhatTheOpenSetUp) {
    FreshDatabase f(QStringLiteral("CREATE TABLE T (ID LONG, NOME TEXT(20))"));
    f.run(QStringLiteral("INSERT INTO T (ID, NOME) VALUES (1, 'uno')"));
    dao::WorkspacePtr others = dao::dbEngine().createWorkspace(QStringLiteral("altre"));
    dao::DatabasePtr by = others->openDatabase(f.path(), f.connect());
    struct Case {
        const char* label;
        bool exclusive, readOnly;
        long write;  // what a write gives on the new session
        long open;   // what another session's open gives
    } cases[] = {
        {"shared", false, false, 0, 0},
        {"read-only", false, true, 3027, 0},
        {"exclusive", true, false, 0, 3356},
    };
    f.close();
    int reopened = 0;
    const int handler = dao::addSessionReopenedHandler([&](const QString& path) {
        EXPECT_EQ(path, QFileInfo(f.path()).absoluteFilePath());
        ++reopened;
    });
    for (const Case& c : cases) {
        if (c.exclusive) by->close();
        dao::WorkspacePtr ws = dao::dbEngine().createWorkspace(QStringLiteral("postazione"));
        dao::DatabasePtr db = ws->openDatabase(f.path(), c.exclusive, c.readOnly, f.connect());
        dao::WorkspacePtr third = dao::dbEngine().createWorkspace(QStringLiteral("terza"));
        dao::DatabasePtr ender = c.exclusive ? dao::DatabasePtr() : by;
        const long before = sessionPid(*db);
        if (c.exclusive) {
            // The exclusive session ends itself: the server needs a session of its own to do it.
            EXPECT_EQ(errorOf([&] { db->sessionValue(QStringLiteral("SELECT pg_terminate_backend(pg_backend_pid())")); }), 3043) << c.label;
        } else {
            endSession(*ender, before);
        }
        const int told = reopened;
        // The read that finds the session gone runs on a new one, with the
        // schema searched and the functions there.
        EXPECT_EQ(scalar(*db, QStringLiteral("SELECT COUNT(*) FROM T WHERE UCase(NOME) = 'UNO'")).toLong(), 1) << c.label;
        EXPECT_NE(sessionPid(*db), before) << c.label;
        EXPECT_EQ(reopened, told + 1) << c.label;
        EXPECT_EQ(errorOf([&] { db->execute(QStringLiteral("UPDATE T SET NOME = 'due' WHERE ID = 2")); }), c.write) << c.label;
        // The database's lock is held again: shared, or alone.
        EXPECT_EQ(errorOf([&] { third->openDatabase(f.path(), true, false, f.connect()); }), 3045) << c.label;
        EXPECT_EQ(errorOf([&] { third->openDatabase(f.path(), false, false, f.connect())->close(); }), c.open) << c.label;
        third->close();
        ws->close();
    }
    dao::removeSessionReopenedHandler(handler);
    others->close();
}

// Reads of a transaction go ahead of its start; its session lost after
// them, the transaction does not go on on a new session (its writes would
// not be under what those reads were checked under).
TEST_F(Server, ATransactionWhoseReadsWentAheadIsRefusedOnceItsSessionIsLost) {
    FreshDatabase f(QStringLiteral("CREATE TABLE T (ID LONG)"));
    f.run(QStringLiteral("INSERT INTO T (ID) VALUES (1)"));
    dao::WorkspacePtr others = dao::dbEngine().createWorkspace(QStringLiteral("altre"));
    dao::DatabasePtr by = others->openDatabase(f.path(), f.connect());
    dao::Workspace& ws = *dao::dbEngine().workspace(0);
    dao::DatabasePtr db = f.handle();
    const long pid = sessionPid(*db);
    ws.beginTrans();
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT COUNT(*) FROM T WHERE ID > 0")).toLong(), 1);
    endSession(*by, pid);
    EXPECT_EQ(errorOf([&] { db->execute(QStringLiteral("INSERT INTO T (ID) VALUES (2)")); }), 3043);
    EXPECT_EQ(errorOf([&] { ws.rollback(); }), 0);
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT COUNT(*) FROM T")).toLong(), 1) << "a new session after the rollback";
    others->close();
}

TEST_F(Server, InsideATransactionALostSessionIsRefusedUntilTheRollback) {
    FreshDatabase f(QStringLiteral("CREATE TABLE T (ID LONG)"));
    f.run(QStringLiteral("INSERT INTO T (ID) VALUES (1)"));
    dao::WorkspacePtr others = dao::dbEngine().createWorkspace(QStringLiteral("altre"));
    dao::DatabasePtr by = others->openDatabase(f.path(), f.connect());
    dao::Workspace& ws = *dao::dbEngine().workspace(0);
    dao::DatabasePtr db = f.handle();

    ws.beginTrans();
    db->execute(QStringLiteral("INSERT INTO T (ID) VALUES (2)"));
    endSession(*by, sessionPid(*db));
    QString why;
    EXPECT_EQ(errorNumber([&] { db->execute(QStringLiteral("INSERT INTO T (ID) VALUES (3)")); }, &why), 3043);
    EXPECT_TRUE(why.contains(QStringLiteral("transazione in corso è andata perduta"))) << why.toStdString();
    EXPECT_EQ(errorOf([&] { scalar(*db, QStringLiteral("SELECT COUNT(*) FROM T")); }), 3043) << "a read too";
    ws.beginTrans();
    EXPECT_EQ(errorOf([&] { ws.commitTrans(); }), 3043) << "an inner commit";
    EXPECT_EQ(errorOf([&] { ws.rollback(); }), 0) << "an inner rollback";
    EXPECT_EQ(errorOf([&] { ws.commitTrans(); }), 3043);
    EXPECT_EQ(errorOf([&] { ws.rollback(); }), 0);
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT COUNT(*) FROM T")).toLong(), 1) << "on a new session, without the lost rows";
    db->execute(QStringLiteral("INSERT INTO T (ID) VALUES (4)"));
    EXPECT_EQ(scalar(*by, QStringLiteral("SELECT COUNT(*) FROM T")).toLong(), 2);

    // A transaction that had sent nothing yet goes on on the new session.
    const long pid = sessionPid(*db);
    ws.beginTrans();
    endSession(*by, pid);
    db->execute(QStringLiteral("INSERT INTO T (ID) VALUES (5)"));
    EXPECT_EQ(scalar(*by, QStringLiteral("SELECT COUNT(*) FROM T")).toLong(), 2) << "not committed yet";
    ws.commitTrans();
    EXPECT_EQ(scalar(*by, QStringLiteral("SELECT COUNT(*) FROM T")).toLong(), 3);
    others->close();
}

TEST_F(Server, ASessionThatCannotBeOpenedAgainIsSaidSoAndTriedAgainAtTheNextStatement) {
    FreshDatabase f(QStringLiteral("CREATE TABLE T (ID LONG)"));
    dao::WorkspacePtr others = dao::dbEngine().createWorkspace(QStringLiteral("altre"));
    dao::DatabasePtr by = others->openDatabase(f.path(), f.connect());
    dao::DatabasePtr db = f.handle();
    QFile descriptor(f.path());
    ASSERT_TRUE(descriptor.open(QIODevice::ReadOnly));
    const QByteArray text = descriptor.readAll();
    descriptor.close();
    auto write = [&](const QByteArray& t) {
        ASSERT_TRUE(descriptor.open(QIODevice::WriteOnly | QIODevice::Truncate));
        descriptor.write(t);
        descriptor.close();
    };
    // The server is out of reach now: the descriptor names a port where none listens.
    dao::ServerDescriptor away = dao::readServerDescriptor(f.path());
    away.port = 1;
    dao::writeServerDescriptor(f.path(), away);
    endSession(*by, sessionPid(*db));
    // The link lost, and why, in the program's words.
    QString why;
    EXPECT_EQ(errorNumber([&] { scalar(*db, QStringLiteral("SELECT COUNT(*) FROM T")); }, &why), 3043);
    EXPECT_TRUE(why.startsWith(QStringLiteral("Il collegamento con il server della base dati si è interrotto")) &&
                why.contains(QStringLiteral("non risponde")) && !why.contains(QStringLiteral("connection")))
        << why.toStdString();
    try {
        scalar(*db, QStringLiteral("SELECT COUNT(*) FROM T"));
        ADD_FAILURE() << "tried again";
    } catch (const vb::Errore& e) {
        EXPECT_TRUE(dao::linkLost(e)) << e.number() << " " << e.description().toStdString();
    }
    write(text);
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT COUNT(*) FROM T")).toLong(), 0) << "reached again";
    others->close();
}

TEST_F(Server, AWriteWhoseAnswerNeverCameIsNotSentAgain) {
    FreshDatabase f(QStringLiteral("CREATE TABLE T (ID LONG)"));
    f.run(QStringLiteral("INSERT INTO T (ID) VALUES (1)"));
    dao::DatabasePtr db = f.handle();
    // The session ends while the write runs, the first time only (a
    // sequence counts the runs whatever becomes of the transaction).
    db->sessionValue(QStringLiteral("CREATE SEQUENCE prova_volte"));
    EXPECT_EQ(errorOf([&] {
                  db->sessionValue(QStringLiteral("UPDATE t SET id = id + 100 WHERE CASE WHEN nextval('prova_volte') = 1 "
                                                  "THEN pg_terminate_backend(pg_backend_pid()) ELSE true END"));
              }),
              3043);
    EXPECT_EQ(db->sessionValue(QStringLiteral("SELECT last_value FROM prova_volte")).toLong(), 1) << "sent once";
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT MAX(ID) FROM T")).toLong(), 1);
}

}  // namespace

// ---- waiting on the server with the event loop running --------------------

namespace {

// The event loop the waits run (the program's is a QApplication).
void needApplication() {
    static int argc = 1;
    static char name[] = "platform_dao_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
}

// The program's side of a wait, as a test sees it.
struct ProvaAttesa : dao::ServerWait {
    int begun = 0, ended = 0;
    qint64 giveUpAfter = -1;  // waited ms at which the user gives up (-1: never)
    QElapsedTimer clock;
    qint64 gaveUpAt = -1;
    std::vector<bool> links, settlements;
    QStringList refusals;
    void begin() override { ++begun; }
    bool abandoned(qint64 waited) override {
        if (giveUpAfter < 0 || waited < giveUpAfter) return false;
        if (gaveUpAt < 0) gaveUpAt = clock.elapsed();
        return true;
    }
    void end() override { ++ended; }
    void link(bool answering, const QString& refusal) override {
        links.push_back(answering);
        refusals.push_back(refusal);
    }
    void settled(bool committed) override { settlements.push_back(committed); }
};

class Waits : public Server {
protected:
    void SetUp() override {
        Server::SetUp();
        if (IsSkipped()) return;
        needApplication();
        wait = std::make_shared<ProvaAttesa>();
        wait->clock.start();
        dao::setServerWait(wait);
    }
    void TearDown() override {
        dao::setServerWait({});
        Server::TearDown();
    }
    // Runs the loop until done() (at most ms).
    static bool until(const std::function<bool()>& done, int ms = 15000) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        return done();
    }
    std::shared_ptr<ProvaAttesa> wait;
};

TEST_F(Waits, AStatementThatWaitsLetsTheLoopRunAndRefusesAStatementAskedMeanwhile) {
    FreshDatabase f(QStringLiteral("CREATE TABLE T (ID LONG)"));
    dao::DatabasePtr db = f.handle();
    int ticks = 0;
    long meanwhile = 0;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (ticks++ == 0) meanwhile = errorOf([&] { db->sessionValue(QStringLiteral("SELECT 1")); });
    });
    timer.start();
    EXPECT_EQ(db->sessionValue(QStringLiteral("SELECT 'fatto' FROM pg_sleep(0.6)")).toText(), QStringLiteral("fatto"));
    timer.stop();
    EXPECT_GE(ticks, 10) << "the timers ran while the answer was awaited";
    EXPECT_EQ(meanwhile, 3218) << "nothing entered the session that was waiting";
    EXPECT_EQ(wait->begun, wait->ended);
    EXPECT_GE(wait->begun, 1);
    EXPECT_EQ(db->sessionValue(QStringLiteral("SELECT 2")).toLong(), 2);
}

TEST_F(Waits, AConnectionToAServerThatDoesNotAnswerIsMadeWithTheLoopRunningAndGivenUpWithinASecond) {
    FreshDatabase f(QStringLiteral("CREATE TABLE T (ID LONG)"));
    Muto hole;
    ASSERT_NE(hole.port, 0);
    dao::ServerDescriptor d = dao::readServerDescriptor(f.path());
    d.port = hole.port;
    dao::writeServerDescriptor(file("silenzioso.mdb"), d);
    int ticks = 0;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start();
    wait->giveUpAfter = 1500;
    qint64 raisedAt = -1;
    EXPECT_EQ(errorOf([&] {
                  try {
                      dao::dbEngine().openDatabase(file("silenzioso.mdb"));
                  } catch (...) {
                      raisedAt = wait->clock.elapsed();
                      throw;
                  }
              }),
              3059);
    hole.close();
    // Until the loop turns, the operation given up asks nothing more.
    EXPECT_EQ(errorOf([&] { f.handle()->sessionValue(QStringLiteral("SELECT 1")); }), 3059);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.handle()->sessionValue(QStringLiteral("SELECT 1")).toLong(), 1);
    ASSERT_GE(wait->gaveUpAt, 0) << "the wait asked the program";
    EXPECT_LT(raisedAt - wait->gaveUpAt, 1000) << "given up at once";
    EXPECT_GE(ticks, 50) << "the timers ran while the connection was being made";
}

// A session lost while the server is full: the program is told, as the
// link's state, that the server is full (what its administrator can do),
// not that it does not answer; once there is room the link is back.
TEST_F(FullServer, ASessionLostWhileTheServerIsFullIsToldAsFullNotAsSilent) {
    needApplication();
    auto wait = std::make_shared<ProvaAttesa>();
    dao::setServerWait(wait);
    const QString d = office("perso.zdb");
    dao::DatabasePtr db = dao::createDatabase(d, QString());
    db->execute(QStringLiteral("CREATE TABLE T (ID LONG)"));
    const long pid = db->sessionValue(QStringLiteral("SELECT pg_backend_pid()")).toLong();
    support::asAdministrator(QStringLiteral("postgres"), QStringLiteral("SELECT pg_terminate_backend(%1, 5000)").arg(pid), own->ini());
    std::vector<std::unique_ptr<support::ForeignSession>> held;
    for (int i = 0; i < 10; ++i) {
        auto other = std::make_unique<support::ForeignSession>(QStringLiteral("postgres"), own->ini(), true);
        if (!other->connected()) break;
        held.push_back(std::move(other));
    }
    ASSERT_GE(held.size(), 5u);
    QString why;
    EXPECT_EQ(errorNumber([&] { db->execute(QStringLiteral("INSERT INTO T (ID) VALUES (1)")); }, &why), 3043) << why.toStdString();
    auto told = [&](bool answering) {
        QElapsedTimer t;
        t.start();
        while ((wait->links.empty() || wait->links.back() != answering) && t.elapsed() < 120000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        return !wait->links.empty() && wait->links.back() == answering;
    };
    ASSERT_TRUE(told(false));
    EXPECT_TRUE(wait->refusals.back().contains(QStringLiteral("non accetta altri collegamenti: sono occupati tutti quelli che consente")) &&
                wait->refusals.back().contains(QStringLiteral("aumenti max_connections")))
        << wait->refusals.back().toStdString();
    inItalianAlone(wait->refusals.back());
    held.clear();
    db->execute(QStringLiteral("INSERT INTO T (ID) VALUES (2)"));
    EXPECT_TRUE(told(true));
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT COUNT(*) FROM T")).toLong(), 1);
    db->close();
    dao::setServerWait({});
}

// Statements that come while a question asked later is on its way go after
// it in the server's pipeline: each gets its own answer, the question its
// own, a failing question its error, and the session goes on.
TEST_F(Waits, StatementsThatComeWhileAQuestionIsOnItsWayFollowItAndEachGetsItsOwnAnswer) {
    FreshDatabase f(QStringLiteral("CREATE TABLE T (ID LONG)"));
    f.run(QStringLiteral("INSERT INTO T (ID) VALUES (7)"));
    dao::DatabasePtr db = f.handle();
    QStringList answers;
    auto ask = [&](const QString& sql) {
        db->askLater(sql, {}, [&answers](const vb::Variant& v, const vb::Errore* e) {
            answers << (e ? QStringLiteral("errore %1").arg(e->number()) : v.toText());
        });
        QCoreApplication::processEvents();  // sent
    };
    ask(QStringLiteral("SELECT 'primo' FROM pg_sleep(0.2)"));
    db->readTogether({{QStringLiteral("SELECT ID FROM T"), {}}, {QStringLiteral("SELECT COUNT(*) FROM T"), {}}});
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT ID FROM T")).toLong(), 7);
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT COUNT(*) FROM T")).toLong(), 1);
    ask(QStringLiteral("SELECT 'secondo' FROM pg_sleep(0.2)"));
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT MAX(ID) FROM T")).toLong(), 7);
    ask(QStringLiteral("SELECT 1 / 0 FROM pg_sleep(0.1)"));
    db->execute(QStringLiteral("INSERT INTO T (ID) VALUES (8)"));
    ASSERT_TRUE(until([&] { return answers.size() == 3; }));
    EXPECT_EQ(answers.mid(0, 2), (QStringList{QStringLiteral("primo"), QStringLiteral("secondo")}));
    EXPECT_TRUE(answers[2].startsWith(QStringLiteral("errore"))) << answers[2].toStdString();
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT MAX(ID) FROM T")).toLong(), 8);
}

TEST_F(Waits, AQuestionAskedLaterIsAnsweredWithoutWaitingAlsoWhenTheSessionMustBeOpenedAgain) {
    FreshDatabase f(QStringLiteral("CREATE TABLE T (ID LONG)"));
    f.run(QStringLiteral("INSERT INTO T (ID) VALUES (7)"));
    dao::DatabasePtr db = f.handle();
    dao::WorkspacePtr others = dao::dbEngine().createWorkspace(QStringLiteral("altre"));
    dao::DatabasePtr by = others->openDatabase(f.path(), f.connect());
    QStringList answers;
    auto ask = [&](const QString& sql) {
        QElapsedTimer t;
        t.start();
        db->askLater(sql, {}, [&answers](const vb::Variant& v, const vb::Errore* e) {
            answers << (e ? QStringLiteral("errore %1").arg(e->number()) : v.toText());
        });
        return t.elapsed();
    };
    EXPECT_LT(ask(QStringLiteral("SELECT 'primo' FROM pg_sleep(0.3)")), 50) << "the caller does not wait";
    EXPECT_TRUE(answers.isEmpty());
    // Sent; a statement of the caller's meanwhile waits for its answer first.
    QCoreApplication::processEvents();
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT MAX(ID) FROM T")).toLong(), 7);
    ASSERT_TRUE(until([&] { return answers.size() == 1; }));
    EXPECT_EQ(answers.first(), QStringLiteral("primo"));

    // The session ended by the server: opened again without waiting, then asked.
    int reopened = 0;
    const int handler = dao::addSessionReopenedHandler([&reopened](const QString&) { ++reopened; });
    const long before = sessionPid(*db);
    endSession(*by, before);
    EXPECT_LT(ask(QStringLiteral("SELECT 'di nuovo'")), 50);
    ASSERT_TRUE(until([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers.last(), QStringLiteral("di nuovo"));
    EXPECT_EQ(reopened, 1);
    EXPECT_NE(sessionPid(*db), before);
    // What earlier tests left the link's notice at is told by now.
    until([] { return false; }, 300);
    wait->links.clear();

    // A server out of reach: the failure is the answer, and the program is
    // told of the link, then told again once it answers.
    const dao::ServerDescriptor d = dao::readServerDescriptor(f.path());
    dao::ServerDescriptor away = d;
    away.port = 1;
    dao::writeServerDescriptor(f.path(), away);
    endSession(*by, sessionPid(*db));
    EXPECT_LT(ask(QStringLiteral("SELECT 'via'")), 50);
    ASSERT_TRUE(until([&] { return answers.size() == 3; }));
    EXPECT_EQ(answers.last(), QStringLiteral("errore 3043"));
    ASSERT_TRUE(until([&] { return !wait->links.empty(); }));
    EXPECT_EQ(wait->links, std::vector<bool>{false});
    dao::writeServerDescriptor(f.path(), d);
    ask(QStringLiteral("SELECT 'tornato'"));
    ASSERT_TRUE(until([&] { return answers.size() == 4 && wait->links.size() == 2; }));
    EXPECT_EQ(answers.last(), QStringLiteral("tornato"));
    EXPECT_EQ(wait->links, (std::vector<bool>{false, true}));
    dao::removeSessionReopenedHandler(handler);
    others->close();
}

}  // namespace
