/*
 * Wraps a service name and a query in a small XML request, posts it as one form field and returns
 * the reply reserialised as text. testoRichiesta builds the body and RichiediServizio carries out
 * the whole exchange, creating a new request object on each call.
 */
#include "automation/services/clsPortaDelegata.h"

#include "platform/xml/HttpRequest.h"

#include <QUrl>

namespace newZelvoDll3 {

QString clsPortaDelegata::testoRichiesta(const QString& nomeServizio, const QString& query) {
    return QStringLiteral("<richiesta><header><servizio>") + nomeServizio +
           QStringLiteral("</servizio></header><query>") + query + QStringLiteral("</query></richiesta>");
}

QString clsPortaDelegata::RichiediServizio(const QString& nomeServizio, const QString& query) {
    try {
        xml::HttpRequest richiesta;
        richiesta.open(QStringLiteral("POST"), Indirizzo, User, Password);
        richiesta.setRequestHeader(QStringLiteral("Content-type"), QStringLiteral("application/x-www-form-urlencoded"));
        // Percent-encoding leaves plain ASCII, so fromLatin1 loses nothing; an unencoded & in the
        // query would end the field early.
        richiesta.send(QStringLiteral("commento=") +
                       QString::fromLatin1(QUrl::toPercentEncoding(testoRichiesta(nomeServizio, query))));
        const xml::Document risposta = richiesta.responseXML();
        if (risposta.parseError().errorCode != 0 || risposta.documentElement().isNull()) return QString();
        return risposta.xml();
    } catch (const std::exception&) {
        return QString();
    }
}

}  // namespace newZelvoDll3
