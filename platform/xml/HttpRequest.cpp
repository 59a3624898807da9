/*
 * Performs a GET or POST over libcurl and keeps the final answer for reading as text, bytes or
 * XML. `open` checks and stores the request, `setRequestHeader` adds to it, and `send` runs one
 * `perform` per redirect hop before it stores status, content type and body. Each hop has its own
 * curl handle, whose callbacks fill a local `Response`, so the object's fields change only once
 * the whole chain has succeeded. `open` must come first, because it also empties the header list.
 * Errors travel as `vb::Errore` exceptions.
 */
#include "platform/xml/HttpRequest.h"

#include "platform/vb/Errore.h"
#include "platform/xml/Internal.h"

#include <libxml/encoding.h>

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QUrl>

#include <curl/curl.h>

#include <mutex>

namespace xml {

namespace {

constexpr int kMaxRedirects = 10;

[[noreturn]] void misuse(const QString& description) { throw vb::Errore(vb::err::ChiamataNonValida, description); }

// Every constructor comes through here; `call_once` keeps the global set-up to a single run even
// when the first objects are made on several threads at once.
void initCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Response {
    long status = 0;
    QByteArray contentType;
    QByteArray location;
    QByteArray body;
    qint64 maxBody = 0;  // 0: no limit
    bool tooLarge = false;
};

// libcurl calls this for each piece of the body as it arrives. The limit is tested before
// appending, and a body of exactly that size passes: with a limit of 100 and 90 bytes held, 10
// more are accepted and 11 are refused.
size_t onBody(char* data, size_t size, size_t count, void* context) {
    auto* r = static_cast<Response*>(context);
    const qsizetype n = static_cast<qsizetype>(size * count);
    // Returning less than was handed over stops the transfer.
    if (r->maxBody > 0 && r->body.size() + n > r->maxBody) {
        r->tooLarge = true;
        return 0;
    }
    r->body.append(data, n);
    return size * count;
}

// Header lines of the last response only (an authentication round trip
// delivers two).
size_t onHeader(char* data, size_t size, size_t count, void* context) {
    auto* r = static_cast<Response*>(context);
    const QByteArray line = QByteArray(data, static_cast<qsizetype>(size * count)).trimmed();
    // A status line opens a new response, so whatever an earlier one left, such as the body of a
    // 401, is dropped here.
    if (line.startsWith("HTTP/")) {
        r->contentType.clear();
        r->location.clear();
        r->body.clear();
    } else if (const qsizetype colon = line.indexOf(':'); colon > 0) {
        const QByteArray name = line.left(colon).trimmed().toLower();
        if (name == "content-type") r->contentType = line.mid(colon + 1).trimmed();
        if (name == "location") r->location = line.mid(colon + 1).trimmed();
    }
    return size * count;
}

bool sameOrigin(const QUrl& a, const QUrl& b) {
    auto port = [](const QUrl& u) { return u.port(u.scheme() == QLatin1String("https") ? 443 : 80); };
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && port(a) == port(b);
}

bool isHttp(const QUrl& u) {
    return u.isValid() && !u.host().isEmpty() && (u.scheme() == QLatin1String("http") || u.scheme() == QLatin1String("https"));
}

// What one hop needs. `headers` is borrowed and must outlive the call to `perform`; `timeoutMs` is
// the time left for this hop, not the whole allowance.
struct Transfer {
    QUrl url;
    bool post;
    QByteArray body;
    const QList<QPair<QByteArray, QByteArray>>* headers;
    QString user;
    QString password;
    bool credentials;
    long timeoutMs;
    qint64 maxBody;
    QString proxyUser;
    QString proxyPassword;
};

// Runs a single exchange without following redirects. Any HTTP status is returned normally; only a
// transfer that fails or is cut short throws.
Response perform(const Transfer& t) {
    CURL* h = curl_easy_init();
    if (!h) throw vb::Errore(err::RisorsaNonRaggiungibile, QStringLiteral("Impossibile avviare la richiesta HTTP."));
    Response r;
    r.maxBody = t.maxBody;
    char errorText[CURL_ERROR_SIZE] = {0};
    const QByteArray url = t.url.toEncoded();
    curl_slist* list = nullptr;
    bool hasContentType = false;
    for (const auto& [name, value] : *t.headers) {
        list = curl_slist_append(list, (name + ": " + value).constData());
        hasContentType = hasContentType || name.trimmed().compare("content-type", Qt::CaseInsensitive) == 0;
    }
    if (t.post && !hasContentType) list = curl_slist_append(list, "Content-Type: text/plain; charset=UTF-8");
    // A header name with nothing after the colon tells libcurl to leave out its own: without this,
    // a larger POST could wait for a "100 Continue" before sending its body.
    list = curl_slist_append(list, "Expect:");
    const QByteArray user = t.user.toUtf8();
    const QByteArray password = t.password.toUtf8();

    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are left to `send`, which decides on each target and on whether the credentials go
    // along.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for its time-outs, which would affect the other threads of
    // the process.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, t.timeoutMs);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, list);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &r);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &r);
    if (t.post) {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        // The explicit size lets a body contain zero bytes. libcurl does not copy the data given
        // below, so `t.body` has to stay unchanged until the transfer ends.
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, t.body.constData());
    } else {
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    }
    // The proxy's credentials go to the proxy alone, and only when the
    // system's settings route the request through one.
    const QByteArray proxyUser = t.proxyUser.toUtf8();
    const QByteArray proxyPassword = t.proxyPassword.toUtf8();
    if (!proxyUser.isEmpty()) {
        curl_easy_setopt(h, CURLOPT_PROXYUSERNAME, proxyUser.constData());
        curl_easy_setopt(h, CURLOPT_PROXYPASSWORD, proxyPassword.constData());
        curl_easy_setopt(h, CURLOPT_PROXYAUTH, CURLAUTH_ANY);
    }
    if (t.credentials && !user.isEmpty()) {
        curl_easy_setopt(h, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(h, CURLOPT_PASSWORD, password.constData());
        // With any method allowed, libcurl first asks without credentials and then picks a method
        // from the server's challenge, hence the second response that `onHeader` must cope with.
        curl_easy_setopt(h, CURLOPT_HTTPAUTH, CURLAUTH_ANY);
    }

    const CURLcode rc = curl_easy_perform(h);
    // The status has to be read before the handle is freed, and both handle and list are released
    // before the checks below can throw.
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &r.status);
    curl_easy_cleanup(h);
    curl_slist_free_all(list);

    const QString where = t.url.toDisplayString(QUrl::RemoveUserInfo);
    const QString detail = QString::fromUtf8(errorText[0] ? errorText : curl_easy_strerror(rc));
    // Tested before `rc`, because stopping in `onBody` also makes libcurl report a write error,
    // which would hide the real reason.
    if (r.tooLarge)
        throw vb::Errore(err::RispostaTroppoGrande,
                         QStringLiteral("La risposta di %1 supera il limite di %2 byte.").arg(where).arg(t.maxBody));
    if (rc == CURLE_OPERATION_TIMEDOUT)
        throw vb::Errore(err::TempoScaduto,
                         QStringLiteral("La richiesta a %1 non ha avuto risposta entro %2 ms.").arg(where).arg(t.timeoutMs));
    if (rc != CURLE_OK)
        throw vb::Errore(err::RisorsaNonRaggiungibile, QStringLiteral("Impossibile contattare %1: %2").arg(where, detail));
    return r;
}

// For example, `text/html; charset="ISO-8859-2"` yields iso-8859-2, which goes to libxml2's
// converters. A missing charset, or one libxml2 does not know, is read as UTF-8.
QString decode(const QByteArray& body, const QByteArray& contentType) {
    static const QRegularExpression re(QStringLiteral("charset\\s*=\\s*\"?([^\";\\s]+)"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QString charset = re.match(QString::fromLatin1(contentType)).captured(1).toLower();
    if (charset.isEmpty() || charset == QLatin1String("utf-8") || charset == QLatin1String("utf8")) {
        if (body.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(body.mid(3));
        return QString::fromUtf8(body);
    }
    if (charset == QLatin1String("iso-8859-1") || charset == QLatin1String("latin1") ||
        charset == QLatin1String("us-ascii"))
        return QString::fromLatin1(body);
    detail::initLibraries();
    const QByteArray name = charset.toLatin1();
    xmlCharEncodingHandlerPtr handler = xmlFindCharEncodingHandler(name.constData());
    if (!handler) return QString::fromUtf8(body);
    xmlBufferPtr in = xmlBufferCreate();
    xmlBufferPtr out = xmlBufferCreate();
    xmlBufferAdd(in, reinterpret_cast<const xmlChar*>(body.constData()), static_cast<int>(body.size()));
    // Converts from the handler's encoding to UTF-8, the form in which the text is then taken from
    // `out`.
    xmlCharEncInFunc(handler, out, in);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(xmlBufferContent(out)), xmlBufferLength(out));
    xmlBufferFree(in);
    xmlBufferFree(out);
    xmlCharEncCloseFunc(handler);
    return text;
}

}  // namespace

HttpRequest::HttpRequest() { initCurl(); }

// Both checks come before the first assignment, so a refused call leaves the previous request and
// response intact. Time-out, redirect policy, proxy credentials and size limit carry over to the
// new request.
void HttpRequest::open(const QString& method, const QString& url, const QString& user, const QString& password) {
    const QString m = method.trimmed().toUpper();
    if (m != QLatin1String("GET") && m != QLatin1String("POST"))
        misuse(QStringLiteral("Metodo HTTP non supportato: \"%1\".").arg(method));
    const QUrl u(url.trimmed(), QUrl::StrictMode);
    if (!isHttp(u)) misuse(QStringLiteral("Indirizzo HTTP non valido: \"%1\".").arg(url));
    method_ = m;
    url_ = url.trimmed();
    user_ = user;
    password_ = password;
    headers_.clear();
    status_ = 0;
    contentType_.clear();
    body_.clear();
    opened_ = true;
}

void HttpRequest::setRequestHeader(const QString& name, const QString& value) {
    if (!opened_) misuse(QStringLiteral("setRequestHeader prima di open."));
    const QByteArray n = name.trimmed().toUtf8();
    // Name and value are later joined into one header line, where a line break would start another
    // header and a colon in the name would move the split.
    if (n.isEmpty() || n.contains(':') || n.contains('\n') || n.contains('\r') || value.contains(QLatin1Char('\n')) ||
        value.contains(QLatin1Char('\r')))
        misuse(QStringLiteral("Intestazione HTTP non valida: \"%1\".").arg(name));
    headers_.append({n, value.toUtf8()});
}

void HttpRequest::setTimeout(int milliseconds) {
    // Zero is refused too, since libcurl takes it as no time-out at all.
    if (milliseconds <= 0) misuse(QStringLiteral("Tempo massimo non valido: %1 ms.").arg(milliseconds));
    timeoutMs_ = milliseconds;
}

void HttpRequest::setFollowRedirectsToOtherHosts(bool follow) { followOtherHosts_ = follow; }

void HttpRequest::setProxyCredentials(const QString& user, const QString& password) {
    proxyUser_ = user;
    proxyPassword_ = password;
}

void HttpRequest::setMaxResponseSize(qint64 bytes) {
    if (bytes < 0) misuse(QStringLiteral("Dimensione massima non valida: %1 byte.").arg(bytes));
    maxResponseSize_ = bytes;
}

// `opened_` stays set, so a further call repeats the request with the same headers. If a call
// throws, the fields keep what they held before it.
void HttpRequest::send(const QString& body) {
    if (!opened_) misuse(QStringLiteral("send prima di open."));
    const QUrl origin(url_);
    Transfer t{origin, method_ == QLatin1String("POST"), body.toUtf8(), &headers_, user_, password_, true, timeoutMs_,
               maxResponseSize_, proxyUser_, proxyPassword_};
    QElapsedTimer clock;
    clock.start();
    Response r;
    for (int hop = 0;; ++hop) {
        // All hops share one allowance: with 60000 ms, a first hop of 45000 leaves 15000 for the
        // next. The check below also keeps a remainder of 0 from reaching libcurl, where it would
        // mean unlimited.
        t.timeoutMs = timeoutMs_ - static_cast<long>(clock.elapsed());
        if (t.timeoutMs <= 0)
            throw vb::Errore(err::TempoScaduto, QStringLiteral("La richiesta a %1 non ha avuto risposta entro %2 ms.")
                                                    .arg(origin.toDisplayString(QUrl::RemoveUserInfo))
                                                    .arg(timeoutMs_));
        r = perform(t);
        const bool redirect = r.status == 301 || r.status == 302 || r.status == 303 || r.status == 307 || r.status == 308;
        // `hop` counts from 0, so at most eleven requests go out: the first and ten redirects.
        // Leaving the loop here or below makes the current response, even a 3xx, the result.
        if (!redirect || r.location.isEmpty() || hop >= kMaxRedirects) break;
        const QUrl next = t.url.resolved(QUrl::fromEncoded(r.location));
        if (!isHttp(next)) break;
        // Compared with the address first opened, not the previous hop, so a chain that leaves and
        // comes back gets its credentials again.
        const bool home = sameOrigin(next, origin);
        if (!home && !followOtherHosts_) break;
        t.credentials = home;
        // As browsers do: 303, and 301/302 after a POST, continue with a GET.
        if (r.status == 303 || (t.post && (r.status == 301 || r.status == 302))) {
            t.post = false;
            t.body.clear();
        }
        t.url = next;
    }
    status_ = static_cast<int>(r.status);
    contentType_ = r.contentType;
    body_ = r.body;
}

QString HttpRequest::responseText() const { return decode(body_, contentType_); }

// Parses the raw bytes afresh on each call; `false` lets the XML declaration decide the encoding,
// so the charset of the Content-Type plays no part, unlike in `responseText`. The address passed
// is the one opened, even after redirects.
Document HttpRequest::responseXML() const {
    Document doc;
    detail::Access::loadBytes(doc, body_, url_, false);
    return doc;
}

}  // namespace xml
