// Rules on the format of one field: admitted characters, birth year, length
// and number of lines.

#include "automation/rules/Rapporto.h"
#include "automation/rules/Scripting.h"
#include "core/common/commonCombo.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

namespace newZelvoDll3 {

namespace {

// Codes 48 to 57 are the digits 0 to 9.
bool cifra(int c) { return c >= 48 && c <= 57; }
// This is printable ASCII, space included, without the square brackets, the backslash and the
// vertical bar.
bool caratteriIMF(int c) { return c >= 32 && c <= 126 && c != 91 && c != 92 && c != 93 && c != 124; }

// The scan of a text by Windows-1252 codes: the first character that is not
// admitted fails the field with the message.
template <class Ammesso>
bool caratteri(xml::Node& campo, Ammesso ammesso, const char* messaggio) {
    // An empty text never enters the loop and passes, so a field that must be filled needs another
    // rule as well.
    const QString testo = campo.text();
    for (int i = 0; i < testo.size(); ++i) {
        if (!ammesso(vb::asc(testo.mid(i, 1)))) {
            rapporto::marca(campo, QStringLiteral("VE"), QString::fromUtf8(messaggio));
            return false;
        }
    }
    return true;
}

}  // namespace

// Only the characters are checked, not the date they form: "99/99/9999" passes.
bool Scripting::CampoData(xml::Node xmlCampo) {
    return caratteri(
        xmlCampo, [](int c) { return cifra(c) || c == '\\' || c == ' ' || c == '-' || c == '/' || c == 8; },
        "CampoData: Ci sono caratteri non ammissibili per un campo data.");
}

// Signs, spaces and decimal separators are refused too, so "-5" fails on its first character.
bool Scripting::CampoNumerico(xml::Node xmlCampo) {
    return caratteri(xmlCampo, cifra, "CampoNumerico: Ci sono caratteri non ammissibili per un campo numerico.");
}

bool Scripting::campoIMF(xml::Node xmlCampo) {
    return caratteri(xmlCampo, caratteriIMF,
                     "CampoIMF: Ci sono caratteri non ammissibili per un campo IMF (Internet Message Format).");
}

bool Scripting::campoEUID(xml::Node xmlCampo) {
    // The EUID set extends the IMF one: commonCombo is asked only about characters that
    // caratteriIMF refuses.
    return caratteri(
        xmlCampo, [](int c) { return caratteriIMF(c) || commonCombo::CarattereEUIDAmmesso(c) != 0; },
        "CampoEUID: Ci sono caratteri non ammissibili per un campo EUID.");
}

bool Scripting::AnnoNascitaCorretto(xml::Node xmlCampo) {
    // The year has to close the text, since only the last four characters are read: "31/12/1899"
    // gives 1899 and fails, "01/01/1900" gives 1900 and passes.
    if (vb::val(vb::right(xmlCampo.text(), 4)) >= 1900) return true;
    rapporto::marca(xmlCampo, QStringLiteral("VE"),
                    QStringLiteral("Anno di nascita non corretto: l'anno di nascita è antecedente al 1900."));
    return false;
}

// Both limits are inclusive: with "3" and "5", texts of 3, 4 and 5 characters pass. Blanks count,
// as the text is not trimmed. The limits arrive as text, converted for the comparison and quoted
// unchanged in the message.
bool Scripting::LimitiLunghezza(const QString& Min, const QString& Max, xml::Node xmlCampo) {
    const int n = xmlCampo.text().size();
    QString messaggio;
    if (n < vb::Variant(Min).toInteger())
        messaggio = QStringLiteral("Questo dato prevede un numero di caratteri minimo di ") + Min;
    else if (n > vb::Variant(Max).toInteger())
        messaggio = QStringLiteral("Questo dato prevede un numero di caratteri massimo di ") + Max;
    if (messaggio.isEmpty()) return true;
    rapporto::marca(xmlCampo, QStringLiteral("VE"), messaggio);
    return false;
}

bool Scripting::LimitiNRighe(const QString& Min, const QString& Max, const QString& Separatore, xml::Node xmlCampo) {
    QString separatore = Separatore;
    // A separator containing "chr" is a notation for a control character, with the code after the
    // first underscore. Any other text is searched for literally.
    if (Separatore.contains(QLatin1String("chr"))) {
        const int primo = Separatore.indexOf(QLatin1Char('_'));
        if (primo < 0) throw vb::Errore(vb::err::ChiamataNonValida);
        const int secondo = Separatore.indexOf(QLatin1Char('_'), primo + 1);
        // The closing underscore is optional: "chr_13_" and "chr_13" both give "13".
        const QString codice = secondo < 0 ? Separatore.mid(primo + 1) : Separatore.mid(primo + 1, secondo - primo - 1);
        if (codice == QLatin1String("13"))
            separatore = QStringLiteral("\r");
        else if (codice == QLatin1String("10"))
            separatore = QStringLiteral("\n");
        else
            separatore = QStringLiteral("chr$(") + codice + QLatin1Char(')');
    }
    const QString testo = xmlCampo.text();
    // An empty field passes even when Min asks for one or more lines.
    if (testo.isEmpty()) return true;
    // Lines are separators plus one, so a text that ends with a separator counts a last empty
    // line: "a\nb\n" has 3. An empty separator would match at every position, so that case is
    // fixed at one line.
    const int righe = separatore.isEmpty() ? 1 : testo.count(separatore) + 1;
    QString messaggio;
    if (righe < vb::Variant(Min).toInteger())
        messaggio = QStringLiteral("Questo dato prevede un numero di righe minimo di ") + Min;
    else if (righe > vb::Variant(Max).toInteger())
        messaggio = QStringLiteral("Questo dato prevede un numero di righe massimo di ") + Max;
    if (messaggio.isEmpty()) return true;
    rapporto::marca(xmlCampo, QStringLiteral("VE"), messaggio);
    return false;
}

}  // namespace newZelvoDll3
