// Rules over several fields of the report: unique values, required values
// and the number of occurrences of a repeated field.

#include "automation/rules/Messaggi.h"
#include "automation/rules/Rapporto.h"
#include "automation/rules/Scripting.h"
#include "platform/vb/Errore.h"

namespace newZelvoDll3 {

namespace {
// The fields of the whole report (campo elements only: a panel or form
// whose text happens to equal a field's is no second value).
QList<xml::Node> campiDelRapporto(const xml::Node& qualsiasi) {
    QList<xml::Node> r;
    for (const xml::Node& c : rapporto::radice(qualsiasi).getElementsByTagName(QStringLiteral("campo"))) r.append(c);
    return r;
}
}  // namespace

// The rule applies when condizione holds and passes otherwise. Riquadro sets where equal values
// are counted: true takes the fields with the same panel y and field z in the enclosing form,
// false takes the campo elements of the whole report. The field under test is counted as well, so
// one match is the field itself and a second one makes it a duplicate. Texts are compared exactly,
// and two empty fields count as equal.
bool Scripting::SingoloValoreSe(const QString& condizione, xml::Node xmlCampo, bool Riquadro) {
    QString descrizione;
    if (!EvalBool(condizione, xmlCampo, descrizione)) return true;
    const QString valore = xmlCampo.text();
    if (Riquadro) {
        QString y;
        xml::Node modulo;
        // The climb starts at the field itself and stops at the first element with a codice
        // attribute, which is taken as the form. Each y met on the way replaces the one before, so
        // the value kept belongs to the outermost element below the form that has one.
        for (xml::Node p = xmlCampo; !p.isNull() && p.nodeType() == xml::NODE_ELEMENT; p = p.parentNode()) {
            if (!p.getAttribute(QStringLiteral("codice")).isNull()) {
                modulo = p;
                break;
            }
            if (!p.getAttribute(QStringLiteral("y")).isNull()) y = p.getAttribute(QStringLiteral("y"));
        }
        if (modulo.isNull()) throw vb::Errore(vb::err::OggettoNonImpostato);
        const QString z = xmlCampo.getAttribute(QStringLiteral("z")).trimmed();
        const QString panel = QString::number(vb::Variant(y).toInteger());
        QList<xml::Node> uguali;
        for (const xml::Node& c : rapporto::campiNelModulo(modulo, panel, z))
            if (c.text() == valore) uguali.append(c);
        if (uguali.size() <= 1) return true;
        rapporto::marca(xmlCampo, QStringLiteral("VE"),
                        QStringLiteral("Errore: campo ") + uguali.first().getAttribute(QStringLiteral("titolo")) +
                            QStringLiteral(" duplicato"));
        return false;
    }
    int uguali = 0;
    for (const xml::Node& c : campiDelRapporto(xmlCampo))
        if (c.text() == valore) ++uguali;
    if (uguali <= 1) return true;
    rapporto::marca(xmlCampo, QStringLiteral("P9"));
    return false;
}

bool Scripting::EsisteAlmenoUnoSe(const QString& valoriValidi, const QString& condizione, xml::Node xmlCampo) {
    QString descrizione;
    if (!EvalBool(condizione, xmlCampo, descrizione)) return true;
    // One exact, case-sensitive match anywhere in the report is enough. Empty parts are kept by
    // split, so "A|B|" also accepts an empty field.
    const QStringList valori = valoriValidi.split(QLatin1Char('|'));
    for (const xml::Node& c : campiDelRapporto(xmlCampo))
        if (valori.contains(c.text())) return true;
    QString mostrati = valoriValidi;
    mostrati.replace(QLatin1Char('|'), QStringLiteral(" o "));
    rapporto::marca(xmlCampo, QStringLiteral("P12"), mostrati);
    return false;
}

bool Scripting::RangeValidoOccorrenze(const QString& condizioni, int16_t coordZ, int16_t Min, int16_t Max,
                                      xml::Node xmlCampo) {
    if (xmlCampo.isNull()) return true;
    QString descrizione;
    if (!EvalBool(condizioni, xmlCampo, descrizione)) return true;
    const xml::Node modulo = rapporto::antenato(xmlCampo, "modulo");
    const QString y = rapporto::antenato(xmlCampo, "riquadro").getAttribute(QStringLiteral("y"));
    // The field passed in supplies the form and the panel, while coordZ names the field to count,
    // so the field marked on failure may be a different one from those counted.
    const long conteggio = rapporto::campiNelModulo(modulo, y, QString::number(coordZ)).size();
    bool vale = true;
    // Max selects the check: above 0 both bounds apply, at 0 only the lower one, and a negative
    // Max leaves vale true. With Min 1 and four occurrences, Max 3 fails and Max 0 passes.
    if (Max > 0)
        vale = Min <= conteggio && conteggio <= Max;
    else if (Max == 0)
        vale = conteggio >= Min;
    if (vale) return true;
    QString messaggio = messaggioVE(db_, Max > 0 ? QStringLiteral("VE100A") : QStringLiteral("VE100B"));
    messaggio.replace(QLatin1String("<min>"), QString::number(Min));
    if (Max > 0) messaggio.replace(QLatin1String("<max>"), QString::number(Max));
    rapporto::marca(xmlCampo, QStringLiteral("VE"), messaggio);
    return false;
}

}  // namespace newZelvoDll3
