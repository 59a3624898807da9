// The public text filters: the import's own filter for free text and the
// program's shared filters for internet and EUID fields.

#include "core/common/commonControlloInput.h"
#include "core/common/Errori.h"
#include "import/Interni.h"
#include "import/Pratica.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

#include <algorithm>

namespace Ventrapo3 {

namespace {

// Shared by both branches of TrasformaTesto, so a text gets the same warning whether or not it
// holds characters above 7 bits.
const QString kAvvisoCaratteri = QStringLiteral(
    "Il testo importato contiene caratteri non ammissibili.\rQuesti sono stati trasformati con il simbolo '?'\r"
    "Controllare il testo con attenzione!");

}  // namespace

// Trims blanks, capitalises, spells accented capitals with an apostrophe and puts '?' for what
// still falls outside codes 32 to 93: " perché_" gives "PERCHE'?" with the warning, " perché "
// gives "PERCHE'" without it. The message is written on a substitution or a caught error and
// otherwise keeps what the caller had in it, so clear it before the call if it is tested
// afterwards. A null pointer is accepted.
QString Pratica::TrasformaTesto(const QString& str0, QString* messaggio) const {
    QString risultato;
    try {
        QString testo = str0;
        // Blanks only, as the language's Trim.
        int inizio = 0;
        int fine = testo.size();
        while (inizio < fine && testo.at(inizio) == QLatin1Char(' ')) ++inizio;
        while (fine > inizio && testo.at(fine - 1) == QLatin1Char(' ')) --fine;
        // An empty or all-blank text ends here with a null string and the message untouched.
        if (inizio == fine) return QString();
        // The view points into the buffer of testo, so it must not be read once testo is assigned
        // again in the slower branch below.
        const QStringView vista = QStringView(testo).mid(inizio, fine - inizio);
        // A tab is 7 bits too but is sent to the slower branch, whose table turns it into a blank;
        // here it would become '?', as a line feed does.
        if (std::all_of(vista.cbegin(), vista.cend(), [](QChar c) { return c.unicode() < 0x80 && c != QLatin1Char('\t'); })) {
            // 7 bits only, as most texts are: each character's capital or '?'
            // written directly, the text itself kept when it changes nothing.
            bool uguale = true;
            bool sostituito = false;
            for (const QChar c : vista) {
                const char16_t u = c.unicode();
                const char16_t m = u >= 'a' && u <= 'z' ? static_cast<char16_t>(u - 'a' + 'A') : u;
                // The range is tested on the capital: 'a' (97) passes as 65, while '_' (95) and
                // '{' (123) are refused.
                if (m < 32 || m > 93) sostituito = true;
                if (m != u || sostituito) uguale = false;
            }
            if (uguale) {
                risultato = inizio == 0 && fine == testo.size() ? testo : vista.toString();
            } else {
                // Each character gives exactly one here, so the size is known beforehand and the
                // loop can write through a bare pointer.
                risultato.resize(vista.size());
                QChar* scritto = risultato.data();
                for (const QChar c : vista) {
                    const char16_t u = c.unicode();
                    const char16_t m = u >= 'a' && u <= 'z' ? static_cast<char16_t>(u - 'a' + 'A') : u;
                    *scritto++ = m < 32 || m > 93 ? QLatin1Char('?') : QChar(m);
                }
            }
            if (sostituito && messaggio) *messaggio = kAvvisoCaratteri;
            return risultato;
        }
        // Capitals come before the table, so "é" meets it as "É". The full Unicode mapping may
        // lengthen the text: "ß" becomes "SS" and passes without a warning.
        testo = vista.toString().toUpper();
        // The replacements all lie within 32 to 93, so what the table handles raises no warning:
        // "5 €" becomes "5 E.". A new entry has to keep to that range or the loop below turns it
        // into '?'.
        static const std::pair<QString, QString> kSostituzioni[] = {
            {QStringLiteral("À"), QStringLiteral("A'")}, {QStringLiteral("à"), QStringLiteral("A'")},
            {QStringLiteral("É"), QStringLiteral("E'")}, {QStringLiteral("é"), QStringLiteral("E'")},
            {QStringLiteral("È"), QStringLiteral("E'")}, {QStringLiteral("è"), QStringLiteral("E'")},
            {QStringLiteral("Ì"), QStringLiteral("I'")}, {QStringLiteral("ì"), QStringLiteral("I'")},
            {QStringLiteral("Ò"), QStringLiteral("O'")}, {QStringLiteral("ò"), QStringLiteral("O'")},
            {QStringLiteral("Ù"), QStringLiteral("U'")}, {QStringLiteral("ù"), QStringLiteral("U'")},
            {QStringLiteral("£"), QStringLiteral("L.")}, {QStringLiteral("€"), QStringLiteral("E.")},
            {QStringLiteral("\t"), QStringLiteral(" ")},  {QStringLiteral("\u2018"), QStringLiteral("'")},
            {QStringLiteral("\u2019"), QStringLiteral("'")}, {QStringLiteral("\u201C"), QStringLiteral("\"")},
            {QStringLiteral("\u201D"), QStringLiteral("\"")}};
        // Every text replaced is a tab or above 7 bits.
        const bool daSostituire =
            std::any_of(testo.cbegin(), testo.cend(), [](QChar c) { return c.unicode() >= 0x80 || c == QLatin1Char('\t'); });
        if (daSostituire)
            for (const auto& [da, a] : kSostituzioni) testo.replace(da, a);
        bool sostituito = false;
        risultato.reserve(testo.size());
        for (const QChar c : testo) {
            const char16_t u = c.unicode();
            if (u < 0x80) {
                // A 7-bit character: its capital is its own code.
                const char16_t maiuscola = u >= 'a' && u <= 'z' ? static_cast<char16_t>(u - 'a' + 'A') : u;
                if (maiuscola < 32 || maiuscola > 93) {
                    risultato += QLatin1Char('?');
                    sostituito = true;
                } else {
                    risultato += QChar(maiuscola);
                }
                continue;
            }
            // What the table left above 7 bits is held to the same range, by the code vb::asc
            // gives it.
            const QString carattere = QString(c).toUpper();
            const int codice = vb::asc(carattere);
            if (codice < 32 || codice > 93) {
                risultato += QLatin1Char('?');
                sostituito = true;
            } else {
                risultato += carattere;
            }
        }
        if (sostituito && messaggio) *messaggio = kAvvisoCaratteri;
    } catch (const vb::Errore& e) {
        // The text built so far is dropped and the error takes the place of the warning.
        // Exceptions of other types pass through to the caller.
        if (messaggio) *messaggio = testoErroreComando(e);
        return QString();
    }
    return risultato;
}

// The shared filter works on a local message that starts with the caller's text and is copied back
// afterwards, which lets the caller pass a null pointer.
QString Pratica::TrasformaTestoIMF(const QString& str0, QString* messaggio) const {
    QString locale = messaggio ? *messaggio : QString();
    const QString risultato = commonControlloInput::trasformaTestoIMF(str0, locale);
    if (messaggio) *messaggio = locale;
    return risultato;
}

QString Pratica::TrasformaTestoEUID(const QString& str0, QString* messaggio) const {
    QString locale = messaggio ? *messaggio : QString();
    const QString risultato = commonControlloInput::trasformaTestoEUID(str0, locale);
    if (messaggio) *messaggio = locale;
    return risultato;
}

// Returns the code itself when it is in the list and 0 otherwise, so the result also serves as a
// yes or no: 220 gives 220, 65 gives 0.
int16_t Pratica::CheckCharUmlaut(int16_t myCharAscii) const {
    // Splitting at the commas leaves a blank before the later numbers, which vb::val skips.
    for (const QString& voce : QStringLiteral("196, 201, 214, 220, 223, 228, 233, 246, 252").split(QLatin1Char(',')))
        if (static_cast<int16_t>(vb::val(voce)) == myCharAscii) return myCharAscii;
    return 0;
}

}  // namespace Ventrapo3
