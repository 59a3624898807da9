// The public text filters: the import's own filter for free text and the
// program's shared filters for internet and EUID fields.

#include "core/common/commonControlloInput.h"
#include "core/common/Errori.h"
#include "import/Interni.h"
#include "import/Pratica.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

namespace Ventrapo3 {

namespace {

const QString kAvvisoCaratteri = QStringLiteral(
    "Il testo importato contiene caratteri non ammissibili.\rQuesti sono stati trasformati con il simbolo '?'\r"
    "Controllare il testo con attenzione!");

}  // namespace

QString Pratica::TrasformaTesto(const QString& str0, QString* messaggio) const {
    QString risultato;
    try {
        QString testo = str0;
        // Blanks only, as the language's Trim.
        int inizio = 0;
        int fine = testo.size();
        while (inizio < fine && testo.at(inizio) == QLatin1Char(' ')) ++inizio;
        while (fine > inizio && testo.at(fine - 1) == QLatin1Char(' ')) --fine;
        testo = testo.mid(inizio, fine - inizio);
        if (testo.isEmpty()) return QString();
        testo = testo.toUpper();
        static const std::pair<const char16_t*, const char*> kSostituzioni[] = {
            {u"À", "A'"}, {u"à", "A'"}, {u"É", "E'"}, {u"é", "E'"}, {u"È", "E'"}, {u"è", "E'"},
            {u"Ì", "I'"}, {u"ì", "I'"}, {u"Ò", "O'"}, {u"ò", "O'"}, {u"Ù", "U'"}, {u"ù", "U'"},
            {u"£", "L."}, {u"€", "E."}, {u"\t", " "},  {u"\u2018", "'"}, {u"\u2019", "'"},
            {u"\u201C", "\""}, {u"\u201D", "\""}};
        for (const auto& [da, a] : kSostituzioni) testo.replace(QString::fromUtf16(da), QString::fromLatin1(a));
        bool sostituito = false;
        risultato.reserve(testo.size());
        for (const QChar c : testo) {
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
        if (messaggio) *messaggio = testoErroreComando(e);
        return QString();
    }
    return risultato;
}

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

int16_t Pratica::CheckCharUmlaut(int16_t myCharAscii) const {
    for (const QString& voce : QStringLiteral("196, 201, 214, 220, 223, 228, 233, 246, 252").split(QLatin1Char(',')))
        if (static_cast<int16_t>(vb::val(voce)) == myCharAscii) return myCharAscii;
    return 0;
}

}  // namespace Ventrapo3
