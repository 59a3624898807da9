#pragma once
// HTTP requests over libcurl, synchronous: `send` returns when the whole
// response has arrived or the request failed.
//
//   HttpRequest r;
//   r.open("POST", url, user, password);
//   r.setRequestHeader("Content-type", "application/x-www-form-urlencoded");
//   r.send("commento=" + text);   // the body as UTF-8, unchanged
//   r.status(); r.responseText(); r.responseXML();
//
// - Methods GET and POST; addresses http:// and https:// only. The
//   system's proxy settings (the usual environment variables) apply.
// - User and password, when given, answer the server's authentication
//   challenge; they are sent to the addressed host only.
// - Redirects are followed (at most 10) while they stay on the same scheme,
//   host and port; a redirect elsewhere is not followed (the 3xx response is
//   the result) unless setFollowRedirectsToOtherHosts(true), and then the
//   credentials are not sent there.
// - Any HTTP status is a completed request: `status()` tells it (404 is no
//   error). No connection (refused, unknown host, TLS failure) raises
//   xml::err::RisorsaNonRaggiungibile; a request that takes longer than the
//   time-out (60 s unless set) raises xml::err::TempoScaduto. A response
//   body larger than the limit set with setMaxResponseSize is not read to
//   its end: the request raises xml::err::RispostaTroppoGrande. Misuse (send
//   before open, an unsupported method or address) raises error 5.

#include "platform/xml/Document.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace xml {

class HttpRequest {
public:
    HttpRequest();

    // Starts a new request; clears the headers and the previous response.
    void open(const QString& method, const QString& url, const QString& user = QString(),
              const QString& password = QString());
    void setRequestHeader(const QString& name, const QString& value);
    // Whole-request time-out in milliseconds (connection and transfer).
    void setTimeout(int milliseconds);
    void setFollowRedirectsToOtherHosts(bool follow);
    // User and password for the proxy: sent to the proxy only (never to the
    // addressed host), and only when the system's settings route the request
    // through a proxy; kept for the following requests of this object.
    void setProxyCredentials(const QString& user, const QString& password);
    // The largest response body accepted, in bytes; 0 (the default) for no limit.
    void setMaxResponseSize(qint64 bytes);

    void send(const QString& body = QString());

    // After send: the final response's status code, the body decoded by the
    // charset of its Content-Type (UTF-8 when none is given), the raw body,
    // and the body parsed as XML (honouring its declaration; a body that is
    // not XML gives an empty document whose parseError tells why).
    int status() const { return status_; }
    QString responseText() const;
    QByteArray responseBody() const { return body_; }
    Document responseXML() const;

private:
    QString method_;
    QString url_;
    QString user_;
    QString password_;
    QList<QPair<QByteArray, QByteArray>> headers_;
    int timeoutMs_ = 60000;
    bool followOtherHosts_ = false;
    qint64 maxResponseSize_ = 0;
    QString proxyUser_;
    QString proxyPassword_;
    bool opened_ = false;

    int status_ = 0;
    QByteArray contentType_;
    QByteArray body_;
};

}  // namespace xml
