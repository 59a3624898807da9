#pragma once
// clsPortaDelegata: a client of a remote service gateway over HTTP.
//
// RichiediServizio(service, query) posts to Indirizzo, with User and
// Password, the form field "commento" holding
//   <richiesta><header><servizio>S</servizio></header><query>Q</query></richiesta>
// (the two values inserted as given, no declaration, no blanks), URL-encoded
// as the form's content type requires, and returns the response parsed as XML
// and serialised again. Any failure gives "": an empty or malformed address,
// no connection, a response that is not well-formed XML (the HTTP status is
// not looked at). ListaServizi asks for the service "listaServizi" with an
// empty query. The proxy properties are kept for the caller and not applied.
// There is no time-out of the class's own beyond the platform's.

#include <QString>

namespace newZelvoDll3 {

class clsPortaDelegata {
public:
    QString RichiediServizio(const QString& nomeServizio, const QString& query);
    QString ListaServizi() { return RichiediServizio(QStringLiteral("listaServizi"), QString()); }

    // The request text for a service and a query.
    static QString testoRichiesta(const QString& nomeServizio, const QString& query);

    QString Indirizzo;
    QString User;
    QString Password;
    QString ProxyName;
    QString ProxyPort;
    QString ProxyUser;
    QString ProxyPassword;
};

}  // namespace newZelvoDll3
