// Rules that admit a code by lists written in the rule, and the test of
// whether an expression stays within the first form of the report.

#include "automation/model/Operatori.h"
#include "automation/rules/Rapporto.h"
#include "automation/rules/Scripting.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

namespace newZelvoDll3 {

namespace {
// The second item of a pair; a rule whose items are odd in number raises 9
// when the scan reaches the unpaired one.
const QString& secondoDellaCoppia(const QStringList& voci, int k) {
    // For "A|x|B" the item at k = 2 has no partner, because k + 1 equals the size 3. The reference
    // returned points into the caller's list and is valid only as long as that list is.
    if (k + 1 >= voci.size()) throw vb::Errore(vb::err::IndiceFuoriIntervallo);
    return voci.at(k + 1);
}
}  // namespace

// The list is a plain series such as "A-B-C", compared without regard to case. An empty list
// admits nothing, so the element is marked.
bool Scripting::RangeCodiciValidi(const QString& condizione, xml::Node xmlCampo) {
    const QString valore = xmlCampo.text().toUpper();
    bool vale = false;
    // Splitting an empty text yields one empty item, which a blank field would match; the test
    // prevents that.
    if (!condizione.isEmpty())
        for (const QString& codice : condizione.split(QLatin1Char('-')))
            if (codice.toUpper() == valore) {
                vale = true;
                break;
            }
    if (!vale) rapporto::marca(xmlCampo, QStringLiteral("VE"), QStringLiteral("Il Codice non è tra quelli ammissibili!"));
    return vale;
}

// The rule alternates code lists and conditions, as in "A-B|condition 1|C|condition 2". The first
// list holding the element's code decides alone, and a code in no list passes.
bool Scripting::CodiceValidoSE(const QString& condizione, xml::Node xmlCampo) {
    if (condizione.isEmpty()) return true;
    const QStringList voci = condizione.split(QLatin1Char('|'));
    const QString valore = xmlCampo.text().toUpper();
    for (int k = 0; k < voci.size(); k += 2) {
        // The condition is fetched before the codes are compared, so an unpaired last list raises
        // the error even when it does not hold the code. A match in an earlier pair returns before
        // that point.
        const QString& condizioneCoppia = secondoDellaCoppia(voci, k);
        for (const QString& codice : voci.at(k).split(QLatin1Char('-'))) {
            if (codice.toUpper() != valore) continue;
            QString descrizione;
            // EvalBool also fills the description that the message quotes, so it must run before
            // the element is marked.
            if (EvalBool(condizioneCoppia, xmlCampo, descrizione)) return true;
            rapporto::marca(xmlCampo, QStringLiteral("VE"),
                            QStringLiteral("Codice non ammissibile per '") + descrizione + QLatin1Char('\''));
            return false;
        }
    }
    return true;
}

// The rule alternates code lists and lists of admitted base forms, as in "A-B|C:1&2-R". A code
// that no list names passes, before the database is needed.
bool Scripting::CodiceValidoXModBase(const QString& condizione, xml::Node xmlCampo, const QString&) {
    if (condizione.isEmpty()) return true;
    const QStringList voci = condizione.split(QLatin1Char('|'));
    const QString valore = xmlCampo.text();
    QString elencoBase;
    bool nominato = false;
    for (int k = 0; k < voci.size() && !nominato; k += 2) {
        const QString& basi = secondoDellaCoppia(voci, k);
        // The code is matched exactly here, case included, and the loop ends at the first pair
        // that names it.
        if (voci.at(k).split(QLatin1Char('-')).contains(valore)) {
            elencoBase = basi;
            nominato = true;
        }
    }
    if (!nominato) return true;

    // The base form is taken to be the first form of the report, whichever form holds the element.
    const xml::Node base = rapporto::primoModulo(xmlCampo);
    const QString codiceBase = base.getAttribute(QStringLiteral("codice")).trimmed();
    const QString idBase = base.getAttribute(QStringLiteral("id")).trimmed();
    if (!db_) throw vb::Errore(vb::err::OggettoNonImpostato);
    auto rs = db_->openRecordset(QStringLiteral("SELECT TipoModulo FROM MODULI_X_PRATICHE WHERE IDModulo = ? AND "
                                                "moduloBase = True AND codiceModulo = ?"),
                                 dao::Params{vb::Variant(idBase), vb::Variant(codiceBase)}, dao::dbOpenSnapshot);
    const int16_t tipo = rs->value(QStringLiteral("TipoModulo")).toInteger();
    rs->close();
    // Only for these three base forms does the type after ":" matter. For the others the form code
    // of the entry is enough.
    const bool conTipi = codiceBase == QLatin1String("C") || codiceBase == QLatin1String("5") || codiceBase == QLatin1String("R");

    for (const QString& voce : elencoBase.split(QLatin1Char('-'))) {
        // The entry's form code is the text before its ":", compared whole
        // (an entry R:2 names form R, not form 2).
        const int dueP = voce.indexOf(QLatin1Char(':'));
        const QString codiceVoce = dueP < 0 ? voce : voce.left(dueP);
        // The scan goes on after an entry that does not fit, because the same form may be listed
        // again with other types.
        if (codiceVoce.compare(codiceBase, Qt::CaseInsensitive) != 0) continue;
        if (!conTipi || dueP < 0) return true;
        // For base form C of type 2, the entry "C:1&2" admits the code, while "C:1&3" does not and
        // the next entry is tried.
        for (const QString& t : voce.mid(dueP + 1).split(QLatin1Char('&')))
            if (vb::Variant(t).toDouble() == tipo) return true;
    }

    // The message needs these attributes, so a missing one raises an error and the element is left
    // unmarked.
    auto attributo = [](const xml::Node& n, const char* nome) {
        const QString a = n.getAttribute(QString::fromLatin1(nome));
        if (a.isNull()) throw vb::Errore(vb::err::OggettoNonImpostato, QString(), QString::fromLatin1(nome));
        return a;
    };
    QString descrizione = attributo(base, "nome");
    if (tipo > 0) {
        xml::Node titolato = base;
        QString campo;
        // The title comes from a field of panel 85 whose number is the type followed by 0, so type
        // 2 reads field 20. Form 5 has its own order: type 2 reads field 30 and type 3 reads field
        // 20. For its further types the title of the form itself is used.
        if (codiceBase != QLatin1String("5"))
            campo = QString::number(tipo) + QLatin1Char('0');
        else if (tipo == 1)
            campo = QStringLiteral("10");
        else if (tipo == 2)
            campo = QStringLiteral("30");
        else if (tipo == 3)
            campo = QStringLiteral("20");
        if (!campo.isEmpty()) titolato = rapporto::campoNelModulo(base, QStringLiteral("85"), campo);
        descrizione += QStringLiteral(" di ") + attributo(titolato, "titolo");
    }
    rapporto::marca(xmlCampo, QStringLiteral("VE"),
                    QStringLiteral("Codice non ammissibile per il modello base '") + descrizione + QLatin1Char('\''));
    return false;
}

// The answer is true when each term joined by "&" begins with the code of the report's first form.
// Nothing is evaluated or marked.
bool Scripting::AmbitoStessoModello(const QString& espressione, const xml::Node& xmlCampo) {
    const QString base = rapporto::primoModulo(xmlCampo).getAttribute(QStringLiteral("codice"));
    QString testo = espressione;
    if (testo.contains(QLatin1Char('!'))) testo = testo.mid(1);
    // With the operators removed, "C-3-10=SI" becomes "C-3-10SI", and the text before its first
    // "-" is still "C". An expression left empty passes.
    for (const QString& op : operatori::elenco()) testo.remove(op);
    if (testo.isEmpty()) return true;
    for (const QString& pezzo : testo.split(QLatin1Char('&'))) {
        const int trattino = pezzo.indexOf(QLatin1Char('-'));
        // A term without "-" is compared whole, so a "$ente" or "$vincolo" term normally gives
        // false, as does a coordinate that starts with "?".
        if ((trattino < 0 ? pezzo : pezzo.left(trattino)) != base) return false;
    }
    return true;
}

}  // namespace newZelvoDll3
