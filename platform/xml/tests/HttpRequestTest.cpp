/*
 * Drives HttpRequest against a local server whose replies depend only on the request path and, for
 * two kinds of path, on its credentials. Each fixture test opens a request, sends it, then checks
 * two sides: what the client reports, and what the server recorded of the last request it got.
 * That record is shared between the handler and the test body, so both reach it under one mutex.
 * Failures are compared as error codes through errorOf, while HTTP refusals such as 401 or 404 are
 * read as ordinary statuses.
 */
#include "TestFiles.h"
#include "TestServer.h"

#include "platform/xml/HttpRequest.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <mutex>

using xml::HttpRequest;
using xmltest::errorOf;
using xmltest::HttpReply;
using xmltest::HttpRequestSeen;
using xmltest::TestServer;

namespace {

// A server with a few fixed answers that remembers the last request.
class Http : public testing::Test {
protected:
    Http()
        : server([this](const HttpRequestSeen& r) {
              {
                  // The lock covers just the copy into last; the reply is built after it is
                  // released, so a test calling seen() does not wait for a large body to be put
                  // together.
                  std::lock_guard<std::mutex> lock(mutex);
                  last = r;
              }
              return answer(r);
          }) {}

    // The first matching path wins and anything unmatched falls through to the 404, whose unclosed
    // br also makes it malformed as XML.
    HttpReply answer(const HttpRequestSeen& r) {
        if (r.path == "/version.xml")
            return {200, "text/xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><v><versione>6.95.10</versione>"
                                     "<note>Novit\xe0</note></v>"};
        if (r.path == "/echo")
            return {200, "text/plain; charset=utf-8",
                    r.method + "|" + (r.headers.count("content-type") ? r.headers.at("content-type") : "-") + "|" + r.body};
        if (r.path == "/latin1") return {200, "text/plain; charset=ISO-8859-1", "perch\xe9"};
        if (r.path == "/slow") return {200, "text/xml", "<tardi/>", {}, 3000};
        if (r.path == "/big") return {200, "text/xml", "<v>" + std::string(300000, 'x') + "</v>"};
        if (r.path == "/same") return {302, "text/plain", "", {{"Location", "/version.xml"}}};
        // The port is read when the request arrives, by which time the server member is built. The
        // name localhost makes this a different host from the one in url(), though the same server
        // answers.
        if (r.path == "/other")
            return {302, "text/plain", "", {{"Location", "http://localhost:" + std::to_string(server.port()) + "/echo"}}};
        // A client using a proxy puts the whole address in the request line, so the path itself
        // starts with the scheme; rfind with position 0 is a prefix test.
        if (r.path.rfind("http://", 0) == 0) {
            // Asked as a proxy: "utente:segreto" in Proxy-Authorization.
            if (r.headers.count("proxy-authorization") && r.headers.at("proxy-authorization") == "Basic dXRlbnRlOnNlZ3JldG8=")
                return {200, "text/xml", "<via/>"};
            return {407, "text/html", "<html>proxy</html>", {{"Proxy-Authenticate", "Basic realm=\"p\""}}};
        }
        if (r.path == "/protected") {
            // "utente:segreto"
            if (r.headers.count("authorization") && r.headers.at("authorization") == "Basic dXRlbnRlOnNlZ3JldG8=")
                return {200, "text/xml", "<ok/>"};
            return {401, "text/html", "<html>no</html>", {{"WWW-Authenticate", "Basic realm=\"z\""}}};
        }
        return {404, "text/html", "<html><body>Non trovato<br></body></html>"};
    }

    QString url(const std::string& path) const { return QString::fromStdString(server.url(path)); }
    // Returns a copy taken under the lock, so the caller can inspect it while the server goes on.
    HttpRequestSeen seen() {
        std::lock_guard<std::mutex> lock(mutex);
        return last;
    }

    std::mutex mutex;
    HttpRequestSeen last;
    // Declared last on purpose of order: members are destroyed in reverse, so the server goes
    // before the mutex and the record that its handler uses.
    TestServer server;
};

TEST_F(Http, GetXml) {
    HttpRequest r;
    r.open("GET", url("/version.xml"));
    r.send();
    EXPECT_EQ(r.status(), 200);
    EXPECT_EQ(seen().method, "GET");
    const xml::Document d = r.responseXML();
    EXPECT_EQ(d.parseError().errorCode, 0);
    EXPECT_EQ(d.selectSingleNode("v/note").text(), QStringLiteral("Novità"));  // by the declaration
    EXPECT_EQ(d.xml(), QStringLiteral("<?xml version=\"1.0\"?><v><versione>6.95.10</versione><note>Novità</note></v>"));
}

// The body goes as it is, with the caller's headers.
TEST_F(Http, PostWithHeadersAndBody) {
    HttpRequest r;
    // The method is given in lower case, and the echoed reply shows it reaches the server as POST.
    r.open("post", url("/echo"), QString(), QString());
    r.setRequestHeader("Content-type", "application/x-www-form-urlencoded");
    r.setRequestHeader("X-Prova", QStringLiteral("sì"));
    r.send(QStringLiteral("commento=<richiesta servizio=\"a&b\">città</richiesta>"));
    EXPECT_EQ(r.status(), 200);
    EXPECT_EQ(r.responseText(), QStringLiteral("POST|application/x-www-form-urlencoded|commento=<richiesta servizio=\"a&b\">città</richiesta>"));
    // Header values travel as UTF-8: the single character ì arrives as the two bytes C3 AC.
    EXPECT_EQ(seen().headers.at("x-prova"), "s\xc3\xac");
    EXPECT_FALSE(seen().headers.count("expect"));
}

TEST_F(Http, NotFoundIsAStatus) {
    HttpRequest r;
    r.open("GET", url("/manca"));
    r.send();
    EXPECT_EQ(r.status(), 404);
    EXPECT_TRUE(r.responseText().contains("Non trovato"));
    const xml::Document d = r.responseXML();  // an HTML page is no XML
    EXPECT_NE(d.parseError().errorCode, 0);
    EXPECT_TRUE(d.documentElement().isNull());
    EXPECT_EQ(d.xml(), "");
}

TEST_F(Http, TimeOut) {
    HttpRequest r;
    r.open("GET", url("/slow"));
    r.setTimeout(300);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(errorOf([&] { r.send(); }), xml::err::TempoScaduto);
    // The bound is in milliseconds and leaves ample slack over the timeout for a loaded machine.
    EXPECT_LT(clock.elapsed(), 2500);
}

// A body over the limit is not read to its end; one within it is kept whole.
TEST_F(Http, ResponseSizeLimit) {
    HttpRequest r;
    r.open("GET", url("/big"));
    r.setMaxResponseSize(100000);
    EXPECT_EQ(errorOf([&] { r.send(); }), xml::err::RispostaTroppoGrande);
    // The same object is reopened after a failed send, which must leave it usable. The reply is
    // 300000 characters plus the 7 of its tags, so 300007 bytes: over the first limit, under the
    // second.
    r.open("GET", url("/big"));
    r.setMaxResponseSize(400000);
    r.send();
    EXPECT_EQ(r.responseBody().size(), 300007);
}

TEST_F(Http, NoConnection) {
    int port;
    {
        // The server lives only inside this block; what remains is a port number on which it no
        // longer listens.
        TestServer gone([](const HttpRequestSeen&) { return HttpReply{}; });
        port = gone.port();
    }
    HttpRequest r;
    r.open("GET", QStringLiteral("http://127.0.0.1:%1/x").arg(port));
    EXPECT_EQ(errorOf([&] { r.send(); }), xml::err::RisorsaNonRaggiungibile);
}

TEST_F(Http, CharsetDecidesTheText) {
    HttpRequest r;
    r.open("GET", url("/latin1"));
    r.send();
    EXPECT_EQ(r.responseText(), QStringLiteral("perché"));
    // The raw body keeps the single byte E9; only responseText decodes it.
    EXPECT_EQ(r.responseBody(), QByteArray("perch\xe9"));
}

TEST_F(Http, CredentialsAnswerTheChallenge) {
    HttpRequest r;
    r.open("GET", url("/protected"), "utente", "segreto");
    r.send();
    EXPECT_EQ(r.status(), 200);
    // Reopening without a user drops the earlier credentials, hence the 401.
    r.open("GET", url("/protected"));
    r.send();
    EXPECT_EQ(r.status(), 401);
}

// The proxy's credentials never reach the addressed host, with any scheme:
// without a proxy they are sent nowhere; through one, to it alone.
TEST_F(Http, ProxyCredentialsGoToTheProxyOnly) {
    HttpRequest r;
    r.open("GET", url("/protected"));
    r.setProxyCredentials("utente", "segreto");
    r.send();
    EXPECT_EQ(r.status(), 401);
    EXPECT_FALSE(seen().headers.count("authorization"));
    EXPECT_FALSE(seen().headers.count("proxy-authorization"));

    const QByteArray prima = qgetenv("http_proxy");
    qputenv("http_proxy", QByteArray("http://127.0.0.1:") + QByteArray::number(server.port()));
    // The .invalid domain is reserved and never resolves, so a 200 can come only through the
    // proxy. It also proves the proxy credentials arrived, since the server answers 407 without
    // them.
    r.open("GET", "http://zelvo.invalid/version.xml");
    r.setProxyCredentials("utente", "segreto");
    r.send();
    if (prima.isEmpty())
        qunsetenv("http_proxy");
    else
        qputenv("http_proxy", prima);
    EXPECT_EQ(r.status(), 200);
    EXPECT_EQ(seen().path, "http://zelvo.invalid/version.xml");
    EXPECT_FALSE(seen().headers.count("authorization"));
}

// Redirects stay on the host unless asked, and credentials never leave it.
TEST_F(Http, Redirects) {
    HttpRequest r;
    r.open("GET", url("/same"));
    r.send();
    EXPECT_EQ(r.status(), 200);
    EXPECT_EQ(r.responseXML().selectSingleNode("v/versione").text(), "6.95.10");

    r.open("POST", url("/other"), "utente", "segreto");
    r.send("x=1");
    EXPECT_EQ(r.status(), 302);
    // The last path recorded is still the first one, so the redirect was reported and not
    // followed.
    EXPECT_EQ(seen().path, "/other");

    r.open("POST", url("/other"), "utente", "segreto");
    r.setFollowRedirectsToOtherHosts(true);
    r.send("x=1");
    EXPECT_EQ(r.status(), 200);
    EXPECT_EQ(seen().path, "/echo");
    // Following the 302 turns the POST into a GET.
    EXPECT_EQ(seen().method, "GET");
    EXPECT_FALSE(seen().headers.count("authorization"));
}

// Needs no server: every call here is refused before anything is sent.
TEST(HttpRequest, MisuseRaises5) {
    HttpRequest r;
    EXPECT_EQ(errorOf([&] { r.send(); }), vb::err::ChiamataNonValida);
    for (const char* bad : {"", "   ", "ftp://host/x", "file:///etc/passwd", "http://", "non un indirizzo"})
        EXPECT_EQ(errorOf([&] { r.open("GET", QString::fromUtf8(bad)); }), vb::err::ChiamataNonValida) << bad;
    EXPECT_EQ(errorOf([&] { r.open("DELETE", "http://127.0.0.1/x"); }), vb::err::ChiamataNonValida);
    r.open("GET", "http://127.0.0.1/x");
    // A line break inside a name would split it into two header lines.
    EXPECT_EQ(errorOf([&] { r.setRequestHeader("A\r\nB", "x"); }), vb::err::ChiamataNonValida);
    EXPECT_EQ(errorOf([&] { r.setTimeout(0); }), vb::err::ChiamataNonValida);
}

}  // namespace
