// Rules that make a field mandatory, forbidden or optional under a condition.

#include "automation/rules/Rapporto.h"
#include "automation/rules/Scripting.h"
#include "platform/vb/Errore.h"

namespace newZelvoDll3 {

namespace {
// A field is filled when its text has a character; a yes/no field
// (tipocampo 1) holding "NO" counts as empty.
bool compilato(const xml::Node& campo) {
    const QString t = campo.text();
    if (t.isEmpty()) return false;
    return !(rapporto::numeroUguale(campo, "tipocampo", QStringLiteral("1")) && t == QLatin1String("NO"));
}
}  // namespace

// The condition describes the error, so a true result fails the field. The description that
// EvalBool fills in is not used, because the caller supplies the message.
bool Scripting::ErroreSe(const QString& condizioni, xml::Node xmlCampo, const QString& DescrErrore) {
    QString descrizione;
    if (!EvalBool(condizioni, xmlCampo, descrizione)) return true;
    rapporto::marca(xmlCampo, QStringLiteral("VE"), DescrErrore);
    return false;
}

// The type decides how condition and content combine. "O" wants the field filled when the
// condition holds, "V" wants it empty when the condition holds, and "F" or "P" let it be filled
// only when the condition holds. Any other type is itself an expression, which must be true
// whenever the condition is.
bool Scripting::Dipendenza(const QString& tipoDipendenza, const QString& condizioni, xml::Node xmlCampo,
                           const QString& DescrErrore) {
    const bool pieno = compilato(xmlCampo);
    QString descrizione;
    const bool vale = EvalBool(condizioni, xmlCampo, descrizione);
    bool regola = true;
    if (tipoDipendenza == QLatin1String("O")) {
        regola = !vale || pieno;
    } else if (tipoDipendenza == QLatin1String("V")) {
        regola = !vale || !pieno;
    } else if (tipoDipendenza == QLatin1String("F") || tipoDipendenza == QLatin1String("P")) {
        regola = vale || !pieno;
    } else if (vale) {
        // The second evaluation gets its own description, so that a C mark still reports the first
        // condition.
        QString altra;
        regola = EvalBool(tipoDipendenza, xmlCampo, altra);
    }
    if (regola) return true;
    if (!DescrErrore.isEmpty())
        rapporto::marca(xmlCampo, QStringLiteral("VE"), DescrErrore);
    else
        rapporto::marca(xmlCampo, QStringLiteral("C"), descrizione);
    return false;
}

// The condition here is the legal form of the company: it must equal one of the entries that '|'
// separates in formaG. The type then works as in Dipendenza.
bool Scripting::DipendenzaFG(const QString& tipoDipendenza, const QString& formaG, xml::Node xmlCampo,
                             newZelvoDll3::Pratica& varPratica, const QString& DescrErrore) {
    const bool pieno = compilato(xmlCampo);
    QString forme = formaG;
    const bool verifica = forme.contains(QLatin1Char('!'));
    // The '!' has to come first, because the cut removes the first character whatever it is:
    // "!X|Y" becomes "X|Y".
    if (verifica) forme = forme.mid(1);
    const QString forma = varPratica.FormaGiuridicaImpresa();
    // For a form outside the list the rule does not apply, and the field passes whatever it holds.
    if (!forme.split(QLatin1Char('|')).contains(forma)) return true;
    bool controllo = true;
    if (tipoDipendenza == QLatin1String("O")) {
        controllo = pieno;
    } else if (tipoDipendenza == QLatin1String("V")) {
        // "F" and "P" have no branch of their own: they leave controllo true, so the content of
        // the field plays no part.
        controllo = !pieno;
    } else if (tipoDipendenza != QLatin1String("F") && tipoDipendenza != QLatin1String("P")) {
        QString descrizione;
        controllo = EvalBool(tipoDipendenza, xmlCampo, descrizione);
    }
    if (controllo && verifica) return true;
    if (!DescrErrore.isEmpty())
        rapporto::marca(xmlCampo, QStringLiteral("VE"), DescrErrore);
    else
        rapporto::marca(xmlCampo, QStringLiteral("C"), QString());
    return false;
}

// The condition pairs a requirement with a kind of capital. "O=A" makes the field mandatory when
// Quote is false, and "V=Q" forbids it when Quote is true.
bool Scripting::ValutaQuoteAzioni(const QString& condizione, bool Quote, xml::Node xmlCampo, QString& MsgErrore) {
    const QStringList parti = condizione.split(QLatin1Char('='));
    // Without '=' there is no second part to read below, so the call ends with a VB error instead
    // of a failed rule.
    if (parti.size() < 2) throw vb::Errore(vb::err::IndiceFuoriIntervallo);
    const QString& requisito = parti.at(0);
    const QString& capitale = parti.at(1);
    const bool vuoto = xmlCampo.text().isEmpty();
    const bool azioni = capitale == QLatin1String("A");
    // The rule applies only when the letter agrees with the flag: "O=A" with Quote true passes at
    // once, and so does a letter other than A or Q.
    if (!(azioni ? !Quote : (capitale == QLatin1String("Q") && Quote))) return true;
    QString messaggio;
    if (requisito == QLatin1String("O") && vuoto)
        messaggio = azioni ? QStringLiteral("campo Obbligatorio per capitale suddiviso in Azioni")
                           : QStringLiteral("campo Obbligatorio per capitale suddiviso in Quote");
    else if (requisito == QLatin1String("V") && !vuoto)
        messaggio = azioni ? QStringLiteral("campo Vietato per capitale suddiviso in Azioni")
                           : QStringLiteral("campo Vietato per capitale suddiviso in Quote");
    else
        return true;
    // The caller's text takes precedence over the built-in one. MsgErrore is only read, although
    // it arrives as a modifiable reference.
    rapporto::marca(xmlCampo, QStringLiteral("VE"), MsgErrore.isEmpty() ? messaggio : MsgErrore);
    return false;
}

}  // namespace newZelvoDll3
