// Rules that hold a field's value against database tables.

#include "automation/model/NomiSchema.h"
#include "automation/rules/Rapporto.h"
#include "automation/rules/Scripting.h"
#include "core/common/commonControlloInput.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

namespace newZelvoDll3 {

namespace {
bool colonnaTestuale(int tipo) { return tipo == dao::dbText || tipo == dao::dbMemo || tipo == dao::dbChar; }

// A prefix for LIKE whose own characters match only themselves.
QString prefissoLike(const QString& testo) {
    QString r;
    for (const QChar c : testo) {
        // Brackets turn a wildcard into a literal character, so "A*1" becomes "A[*]1*", where only
        // the final asterisk still acts as a wildcard.
        if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('#') || c == QLatin1Char('['))
            r += QLatin1Char('[') + c + QLatin1Char(']');
        else
            r += c;
    }
    return r + QLatin1Char('*');
}
}  // namespace

std::optional<std::pair<QString, dao::Params>> Scripting::letturaEsistenzaInTabella(dao::Database& db, const QString& tabella,
                                                                                   const QString& campo, const QString& valore,
                                                                                   int16_t Lunghezza) {
    // The column's type decides how the value is bound. Table and column names cannot be query
    // parameters, so they go through the schema functions, while the value itself is always passed
    // as a parameter.
    const bool testuale = colonnaTestuale(schema::tipoColonna(db, tabella, campo));
    const QString base = QStringLiteral("SELECT ") + schema::colonna(db, tabella, campo) + QStringLiteral(" FROM ") +
                         schema::tabella(db, tabella) + QStringLiteral(" WHERE ") + schema::colonna(db, tabella, campo);
    // Any length other than 0 asks for a prefix match, whatever the column's type: with Lunghezza
    // 3, "00184" searches for "001*". A negative length is raised to 0, which leaves "*" alone as
    // the pattern.
    if (Lunghezza != 0)
        return std::pair{base + QStringLiteral(" LIKE ?"),
                         dao::Params{vb::Variant(prefissoLike(vb::left(valore, qMax<int>(Lunghezza, 0))))}};
    if (testuale) return std::pair{base + QStringLiteral(" = ?"), dao::Params{vb::Variant(valore)}};
    double numero = 0;
    if (vb::textToNumber(valore, &numero)) return std::pair{base + QStringLiteral(" = ?"), dao::Params{vb::Variant(numero)}};
    // Text that is no number cannot equal a value in a numeric column. The empty result lets
    // EsistenzaInTabella report P3 without running a query.
    return std::nullopt;
}

bool Scripting::EsistenzaInTabella(const dao::DatabasePtr& dbZelvo, const QString& tabella, const QString& campo,
                                   xml::Node xmlCampo, int16_t Lunghezza) {
    if (!dbZelvo) throw vb::Errore(vb::err::OggettoNonImpostato);
    dao::Database& db = *dbZelvo;
    const auto lettura = letturaEsistenzaInTabella(db, tabella, campo, xmlCampo.text(), Lunghezza);
    bool trovato = false;
    if (lettura) {
        auto rs = db.openRecordset(lettura->first, lettura->second, dao::dbOpenSnapshot);
        trovato = !rs->eof();
    }
    if (!trovato) rapporto::marca(xmlCampo, QStringLiteral("P3"));
    return trovato;
}

bool Scripting::EsistenzaInQuery(const dao::DatabasePtr& dbZelvo, const QString& query, const QString& campo,
                                 const QString& TipoCampo, xml::Node xmlCampo) {
    if (!dbZelvo) throw vb::Errore(vb::err::OggettoNonImpostato);
    dao::Database& db = *dbZelvo;
    // A name is a table of the database; any other text is the rule's own SELECT.
    const QString sorgente = query.trimmed().contains(QLatin1Char(' '))
                                 ? query
                                 : QStringLiteral("SELECT * FROM ") + schema::tabella(db, query);
    auto rs = db.openRecordset(sorgente, dao::dbOpenSnapshot);
    const QString tipo = TipoCampo.toUpper();
    // TipoCampo, as given by the rule, decides the comparison, not the type of the column. Types
    // other than these three are compared as numbers, so "007" matches 7, while text matches
    // regardless of case.
    const bool testuale = tipo == QLatin1String("CHAR") || tipo == QLatin1String("MEMO") || tipo == QLatin1String("TEXT");
    const QString valore = xmlCampo.text();
    double numero = 0;
    const bool eNumero = vb::textToNumber(valore, &numero);
    bool trovato = false;
    for (; !trovato && !rs->eof(); rs->moveNext()) {
        const vb::Variant v = rs->value(campo);
        // Null values are skipped and match nothing, not even an empty field. If the rows run out
        // without a match, the field is marked.
        if (v.isNull()) continue;
        if (testuale)
            trovato = v.toText().compare(valore, Qt::CaseInsensitive) == 0;
        else if (eNumero && vb::isNumeric(v))
            trovato = v.toDouble() == numero;
    }
    if (!trovato) rapporto::marca(xmlCampo, QStringLiteral("VE"), QStringLiteral("Valore non ammissibile."));
    return trovato;
}

bool Scripting::CoerenzaLookup(const QString& tabella, const QString& valoreRiferimento, const QString& colonnaValore,
                               const QString& colonnaRiferimento, xml::Node xmlCampo) {
    if (!db_) throw vb::Errore(vb::err::OggettoNonImpostato);
    dao::Database& db = *db_;
    QStringList riferimento{valoreRiferimento};
    QString inutile;
    // The reference may be an operand to resolve rather than a plain value. The call works on the
    // list in place, so from here on riferimento.at(0) is the value to use, not valoreRiferimento.
    RisolviOperandi(riferimento, xmlCampo, inutile, QString());
    // This form of the value appears in the messages alone; the query receives riferimento.at(0)
    // unchanged as its parameter.
    const QString mostrato = commonControlloInput::RaddoppiaApici(riferimento.at(0));
    auto rs = db.openRecordset(QStringLiteral("SELECT ") + schema::colonna(db, tabella, colonnaValore) +
                                   QStringLiteral(" FROM ") + schema::tabella(db, tabella) + QStringLiteral(" WHERE ") +
                                   schema::colonna(db, tabella, colonnaRiferimento) + QStringLiteral(" = ?"),
                               dao::Params{vb::Variant(riferimento.at(0))}, dao::dbOpenSnapshot);
    QString messaggio = QStringLiteral("Nessun valore corrisponde a ") + mostrato;
    const QString valore = xmlCampo.text();
    // For the CAP column of TABELLA_COM a row may hold just the first three digits of a postcode:
    // "00184" is accepted by a row with "00184" and also by one with "001".
    const bool perCap = tabella == QLatin1String("TABELLA_COM") && colonnaValore == QLatin1String("CAP");
    bool trovato = false;
    if (!rs->eof()) {
        // The message tells two failures apart: no row exists for the reference, or rows exist but
        // none holds the field's value.
        messaggio = QStringLiteral("Il valore non corrisponde a ") + mostrato;
        for (; !trovato && !rs->eof(); rs->moveNext()) {
            const QString v = rs->fields(0).value().toText();
            trovato = v == valore || (perCap && v == vb::left(valore, 3));
        }
    }
    rs->close();
    if (!trovato) rapporto::marca(xmlCampo, QStringLiteral("VE"), messaggio);
    return trovato;
}

}  // namespace newZelvoDll3
