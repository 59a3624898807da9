#include "automation/tests/support/ProveModello.h"

#include "automation/rules/Rapporto.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <stdexcept>

namespace prove {

xml::Document rapporto(const QString& testo) {
    xml::Document d;
    if (!d.loadXML(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>") + testo)) {
        ADD_FAILURE() << "report does not parse: " << d.parseError().reason.toStdString();
        throw std::runtime_error("report");
    }
    return d;
}

xml::Node campo(const xml::Node& r, const QString& coordinata) {
    const QStringList p = coordinata.split(QLatin1Char('-'));
    const xml::Node c = newZelvoDll3::rapporto::campoCoordinata(r, p.value(0), p.value(1), p.value(2));
    if (c.isNull()) {
        ADD_FAILURE() << "no field " << coordinata.toStdString();
        throw std::runtime_error("campo");
    }
    return c;
}

xml::Node nodo(const xml::Node& da, const QString& xpath) {
    const xml::Node n = da.selectSingleNode(xpath);
    if (n.isNull()) {
        ADD_FAILURE() << "nothing at " << xpath.toStdString();
        throw std::runtime_error("nodo");
    }
    return n;
}

QString marca(const xml::Node& e) {
    auto a = [&e](const char* n) {
        const QString v = e.getAttribute(QString::fromLatin1(n));
        return v.isNull() ? QString() : v;
    };
    return a("valido") + QLatin1Char('|') + a("errore") + QLatin1Char('|') + a("dipendenza");
}

support::FreshDatabase& database() {
    static support::FreshDatabase db;
    static const bool pronta = [] {
        // The program's schema and rows in one transaction (a file written
        // statement by statement is flushed to disk each time), without the
        // rows of the place tables, which no test here reads.
        auto ws = dao::dbEngine().workspace(0);
        ws->beginTrans();
        // The shipped places (and the content the tests make themselves) left out.
        db.runInstalledSchema(QStringLiteral("TABELLA_COM\\w*|TABELLA_STA|TABELLA_PRV|XMLCodifica|Ctr_Detail|Ctr_Forma_Giuridica_Registro_Imprese"));
        ws->commitTrans();
        return true;
    }();
    (void)pronta;
    return db;
}

std::shared_ptr<newZelvoDll3::Pratica> pratica(long id, const QString& modBase) {
    auto p = std::make_shared<newZelvoDll3::Pratica>();
    if (id > 0) p->Init(database().handle(), vb::Variant(id));
    if (!modBase.isNull()) p->setModBase(modBase);
    return p;
}

}  // namespace prove
