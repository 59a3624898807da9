// The share capital of form S1 by legal form, and the declaration-type
// switches of form D6.

#include "automation/rules/Rapporto.h"
#include "automation/rules/Scripting.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

namespace newZelvoDll3 {

namespace {
// The codice attribute that form S1 carries in the report. It is compared as a whole text, so a
// "02" would not count as S1.
const QString kCodiceS1 = QStringLiteral("2");

// The legal form of the S1 form that holds the field (panel 4, field 10), or
// nothing when the field is not in an S1 form or the form lacks it.
xml::Node formaGiuridicaS1(const xml::Node& campo) {
    // The search climbs from the field to its enclosing form. A null result makes both capital
    // rules accept the field, because without a legal form there is no limit to apply.
    const xml::Node modulo = rapporto::antenato(campo, "modulo");
    if (modulo.isNull() || modulo.getAttribute(QStringLiteral("codice")) != kCodiceS1) return {};
    return rapporto::campoNelModulo(modulo, QStringLiteral("4"), QStringLiteral("10"));
}
}  // namespace

// The legal form selects the limits and the amount is then tested against them. A blank field, a
// field outside form S1 and a form without the legal form field pass before any amount is read.
bool Scripting::ValutaCapitaleSociale(xml::Node xmlCampo, const xml::Node&, const std::shared_ptr<newZelvoDll3::Pratica>&) {
    const QString testo = xmlCampo.text();
    if (testo.isEmpty()) return true;
    const xml::Node forma = formaGiuridicaS1(xmlCampo);
    if (forma.isNull()) return true;
    const QString f = forma.text();
    const double importo = vb::val(testo);
    QString messaggio;
    if (f == QLatin1String("RS")) {
        // Both bounds are admitted: 1 and 9999 pass, while 0.5 and 9999.5 fail.
        if (importo < 1 || importo > 9999)
            messaggio = QStringLiteral("Per SOCIETA' A RESPONSABILITA' LIMITATA SEMPLIFICATA il Capitale sociale dev'essere "
                                       "compreso tra 1 e 9.999 Euro");
    } else if (f == QLatin1String("SL") || f == QLatin1String("SR") || f == QLatin1String("SU")) {
        if (importo < 1) messaggio = QStringLiteral("Capitale sociale dev'essere maggiore o uguale a 1 Euro");
    } else if (f == QLatin1String("SP") || f == QLatin1String("AA") || f == QLatin1String("SO") || f == QLatin1String("AU")) {
        // Field 30 is exempt from this minimum. For a field 20 in a form with code SP, 49999 fails
        // and 50000 passes.
        if (xmlCampo.getAttribute(QStringLiteral("z")) != QLatin1String("30") && importo < 50000)
            messaggio = QStringLiteral("Capitale sociale dev'essere maggiore o uguale a 50.000 Euro");
    }
    // The message doubles as the verdict. It stays empty when the amount is within its limits and
    // when the legal form is none of those listed, so an unlisted code passes.
    if (messaggio.isEmpty()) return true;
    rapporto::marca(xmlCampo, QStringLiteral("VE"), messaggio);
    return false;
}

// Only legal form RS is held to this rule, and a blank element passes without looking at the
// amounts of the panel.
bool Scripting::ValutaCapitaleSocialeRiq(xml::Node xmlCampo, const xml::Node&,
                                         const std::shared_ptr<newZelvoDll3::Pratica>&) {
    if (xmlCampo.text().isEmpty()) return true;
    const xml::Node forma = formaGiuridicaS1(xmlCampo);
    if (forma.isNull() || forma.text() != QLatin1String("RS")) return true;
    // This cannot be null here, since formaGiuridicaS1 has already found the legal form inside the
    // same enclosing form.
    const xml::Node modulo = rapporto::antenato(xmlCampo, "modulo");
    double importi[3] = {0, 0, 0};
    // Each pair names the whole part and the decimal part of one amount in panel 8.
    const char* campi[3][2] = {{"10", "15"}, {"20", "25"}, {"30", "35"}};
    for (int i = 0; i < 3; ++i) {
        const xml::Node unita = rapporto::campoNelModulo(modulo, QStringLiteral("8"), QString::fromLatin1(campi[i][0]));
        const xml::Node decimali = rapporto::campoNelModulo(modulo, QStringLiteral("8"), QString::fromLatin1(campi[i][1]));
        // One missing field out of the six ends the rule as held, so amounts are compared only
        // when the form has them all.
        if (unita.isNull() || decimali.isNull()) return true;
        // The two texts are joined before being read: "1000" and "50" give "1000.50".
        importi[i] = vb::val(unita.text() + QLatin1Char('.') + decimali.text());
    }
    // Exact equality of doubles is enough, because the values come straight from text without
    // arithmetic. Decimals "5" and "50" after the same whole part give the same number.
    if (importi[0] == importi[1] && importi[0] == importi[2]) return true;
    rapporto::marca(xmlCampo, QStringLiteral("VE"),
                    QStringLiteral("Il capitale Deliberato, Sottoscritto e Versato devono coincidere"));
    return false;
}

// The panel examined is the one named by the element's own y attribute, not one searched for among
// its ancestors.
bool Scripting::ValutaTipoDichiarazione(xml::Node xmlCampo, const xml::Node&) {
    const QString y = xmlCampo.getAttribute(QStringLiteral("y"));
    if (y.isNull()) throw vb::Errore(vb::err::OggettoNonImpostato, QString(), QStringLiteral("y"));
    // An element outside form D6 keeps this value and therefore passes.
    QString combinazione = QStringLiteral("0-0-0");
    const xml::Node modulo = rapporto::antenato(xmlCampo, "modulo");
    if (!modulo.isNull() && modulo.getAttribute(QStringLiteral("codice")) == QLatin1String("D6")) {
        QStringList cifre;
        for (const char* z : {"10", "20", "30"}) {
            const xml::Node c = rapporto::campoNelModulo(modulo, y, QString::fromLatin1(z));
            // A missing field, or any text other than exactly "SI", counts as 0. With "SI", "SI"
            // and a missing field 30 the result is "1-1-0", which passes.
            cifre.append(!c.isNull() && c.text() == QLatin1String("SI") ? QStringLiteral("1") : QStringLiteral("0"));
        }
        combinazione = cifre.join(QLatin1Char('-'));
    }
    if (combinazione != QLatin1String("1-1-1")) return true;
    // Only the wording depends on the panel number; the test itself is the same for panel 60 and
    // for the others.
    rapporto::marca(xmlCampo, QStringLiteral("VE"),
                    rapporto::numeroUguale(xmlCampo, "y", QStringLiteral("60"))
                        ? QStringLiteral("La combinazione dei Tipi Dichiarazione non è ammissibile (Riq. DICHIARA Inoltre)")
                        : QStringLiteral("La combinazione dei Tipi Dichiarazione non è ammissibile (Riq. DICHIARA INOLTRE  "
                                         "- CAMBIAMENTO RAGIONE SOCIALE)"));
    return false;
}

}  // namespace newZelvoDll3
