// Rules that compare a field with other fields, limit its characters or
// check it as an employer number or a tax code.

#include "automation/rules/Rapporto.h"
#include "automation/rules/Scripting.h"
#include "core/common/commonCodiceFiscale.h"
#include "core/common/commonControlloInput.h"
#include "platform/vb/Funzioni.h"

namespace newZelvoDll3 {

// Every clause of the expression needs the field as its left operand, so the field's own
// coordinates, joined with hyphens, go before the whole text and after each '&'. With coordinates
// "A-1" the expression ">5&<9" is evaluated as "A-1>5&A-1<9".
bool Scripting::Confronto(const QString& espressione, xml::Node xmlCampo) {
    const QString proprio = CoordinateCampo(xmlCampo).join(QLatin1Char('-'));
    QString condizione = espressione;
    condizione.replace(QLatin1Char('&'), QLatin1Char('&') + proprio);
    QString descrizione;
    if (EvalBool(proprio + condizione, xmlCampo, descrizione)) return true;
    // The message starts again from the untouched expression, so the user reads ">5 e <9" and not
    // the coordinates inserted for the evaluation.
    QString mostrata = espressione;
    mostrata.replace(QLatin1Char('&'), QStringLiteral(" e "));
    rapporto::marca(xmlCampo, QStringLiteral("P8"), QStringLiteral(": deve essere ") + mostrata);
    return false;
}

// The two ends of a range already stand in the neighbouring pieces, so only the codes strictly
// between them are added: "A-D" splits into "A" and "D", the first grows to "ABC", and the join
// gives "ABCD". A descending range such as "D-A" adds nothing and leaves "DA".
QString Scripting::EspandiIntervalli(const QString& testo) {
    QStringList pezzi = testo.split(QLatin1Char('-'));
    for (int i = 0; i + 1 < pezzi.size(); ++i) {
        const QString& sinistro = pezzi.at(i);
        const QString& destro = pezzi.at(i + 1);
        // A leading, trailing or doubled hyphen leaves an empty piece and makes no range. The
        // hyphen itself is dropped by the split, so it is admitted only when a range spans its
        // code, as "+-/" does.
        if (sinistro.isEmpty() || destro.isEmpty()) continue;
        const int da = vb::asc(sinistro.right(1)), a = vb::asc(destro.left(1));
        QString intervallo;
        for (int c = da + 1; c < a; ++c) intervallo += vb::chr(c);
        // Only piece i grows, so the next round still finds the original last character on its
        // left: "a-c-e" becomes "abcde".
        pezzi[i] += intervallo;
    }
    return pezzi.join(QString());
}

// An empty field passes. The comparison is case sensitive and stops at the first refused
// character, which becomes the detail of the P6 mark.
bool Scripting::CaratteriValidi(const QString& caratteri, xml::Node xmlCampo) {
    const QString ammessi = EspandiIntervalli(caratteri);
    for (const QChar c : xmlCampo.text()) {
        if (!ammessi.contains(c)) {
            rapporto::marca(xmlCampo, QStringLiteral("P6"), QString(c));
            return false;
        }
    }
    return true;
}

bool Scripting::CodiceValido(const QString& tipoCodice, xml::Node xmlCampo) {
    const QString codice = xmlCampo.text();
    const int lunghezza = vb::trim(codice).size();
    const QString tipo = tipoCodice.toLower();
    auto numeroValido = [&codice] {
        return vb::isNumeric(vb::Variant(codice)) && commonCodiceFiscale::verificaCodiceFiscale(codice);
    };
    // A type that none of the branches knows leaves this true, so the field passes.
    bool vale = true;
    QString messaggioVE;
    if (tipo == QLatin1String("inps")) {
        vale = commonControlloInput::VerificaMatricolaINPS(codice);
    } else if (tipo == QLatin1String("cf")) {
        vale = lunghezza == 11 ? numeroValido()
                               : (lunghezza == 16 && commonCodiceFiscale::verificaCodiceFiscale(codice));
    } else if (tipo == QLatin1String("cff")) {
        vale = lunghezza == 16 && commonCodiceFiscale::verificaCodiceFiscale(codice);
        // The type is matched in lower case, but this message also needs it written as "cff": with
        // "CFF" the same failure is marked P7 instead.
        if (!vale && lunghezza != 16 && tipoCodice == QLatin1String("cff"))
            messaggioVE = QStringLiteral("Inserire codice fiscale di una persona fisica.");
    } else if (tipo == QLatin1String("cfs")) {
        // A 16-character code is refused here without being verified, while an empty field passes;
        // "cf" and "cff" both refuse an empty field.
        vale = lunghezza == 11 ? numeroValido() : lunghezza != 16;
        if (!vale && lunghezza == 16 && tipoCodice == QLatin1String("cfs"))
            messaggioVE = QStringLiteral("Persona Fisica o Ditta Individuale non ammissibile nel Gruppo societario.");
    }
    if (vale) return true;
    if (!messaggioVE.isEmpty())
        rapporto::marca(xmlCampo, QStringLiteral("VE"), messaggioVE);
    else
        rapporto::marca(xmlCampo, QStringLiteral("P7"), tipoCodice);
    return false;
}

}  // namespace newZelvoDll3
