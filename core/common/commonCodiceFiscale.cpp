/*
 * Checks tax codes and VAT numbers and makes the eight-character code of a new filing from a
 * moment in time. The formal check picks its rule by length, while CheckCodFiscPer compares a
 * sixteen-character code part by part with a person's data and returns the number of the first
 * part that disagrees. verificaCFDatiAnagrafici and verificaCFEsterna combine the two in different
 * orders and read that number differently. The place of birth is looked up through the database
 * held by globali(), so the answer can depend on whether that database is open.
 */
#include "core/common/commonCodiceFiscale.h"

#include "core/common/Globali.h"
#include "core/common/Interno.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Funzioni.h"

#include <array>

namespace commonCodiceFiscale {

namespace {

// Plain ASCII ranges, not QChar::isDigit, which also takes digits of other scripts; posto relies
// on this to stay inside kDispari.
bool cifra(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool maiuscola(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }

bool partitaIvaValida(const QString& codice) {
    // Eleven zeros would pass the sum below (total 0, check digit 0), so they are refused first.
    if (vb::val(codice) == 0) return false;
    int totale = 0;
    for (int i = 0; i < 11; ++i) {
        if (!cifra(codice.at(i))) return false;
        if (i == 10) break;
        int d = codice.at(i).digitValue();
        if (i % 2 == 1) {  // positions 2, 4, ..., 10
            d *= 2;
            // Taking 9 away equals adding the two digits: 7 doubled is 14, and 14 - 9 = 5 = 1 + 4.
            if (d > 9) d -= 9;
        }
        totale += d;
    }
    // For 12345678903 the plain digits give 25 and the doubled ones 22; 47 leaves 7, and 10 - 7 is
    // the final 3. The outer modulus turns 10 into 0 when the total is a multiple of ten.
    return codice.at(10).digitValue() == (10 - totale % 10) % 10;
}

// The values of the characters in the odd positions, for 0-9 and A-Z.
constexpr std::array<int, 36> kDispari = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 1, 0, 5, 7, 9, 13, 15, 17,
                                          19, 21, 2, 4, 18, 20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};

int posto(QChar c) { return cifra(c) ? c.digitValue() : 10 + (c.unicode() - 'A'); }

bool codicePersonaValido(const QString& codice) {
    int totale = 0;
    for (int i = 0; i < 15; ++i) {
        const QChar c = codice.at(i);
        if (!cifra(c) && !maiuscola(c)) return false;
        // Positions 1, 3, ..., 15 by the odd table; 2, 4, ..., 14 by their place (digits 0-9, letters 0-25).
        totale += i % 2 == 0 ? kDispari[posto(c)] : (cifra(c) ? c.digitValue() : c.unicode() - 'A');
    }
    return codice.at(15) == QChar('A' + totale % 26);
}

// The letters A-Z of a name, accents dropped.
QString lettere(const QString& testo) {
    // Form D splits an accented letter into its base letter and a mark. The mark fails the A-Z
    // test, as do blanks and apostrophes: "È d'Oro" becomes "EDORO".
    QString out;
    for (QChar c : testo.normalized(QString::NormalizationForm_D).toUpper())
        if (maiuscola(c)) out += c;
    return out;
}

bool vocale(QChar c) { return QStringLiteral("AEIOU").contains(c); }

// The three letters of a surname, or of a name (which takes the first, third
// and fourth consonants when it has four or more).
QString tripletta(const QString& testo, bool nome) {
    const QString l = lettere(testo);
    QString consonanti, vocali;
    for (QChar c : l) (vocale(c) ? vocali : consonanti) += c;
    // GIANFRANCO has the consonants G N F R N C and gives GFR.
    if (nome && consonanti.size() >= 4) return QString(consonanti.at(0)) + consonanti.at(2) + consonanti.at(3);
    // Vowels follow the consonants and X fills up what is missing: BO gives BOX.
    return (consonanti + vocali + QStringLiteral("XXX")).left(3);
}

// A digit of the code, also when a homonym's letter stands for it; -1 otherwise.
int cifraOmocodia(QChar c) {
    if (cifra(c)) return c.digitValue();
    // The index in this string is the digit itself: L is 0, M is 1, V is 9.
    const int i = static_cast<int>(QStringLiteral("LMNPQRSTUV").indexOf(c));
    return i;
}

int numero(QChar a, QChar b) {
    const int x = cifraOmocodia(a), y = cifraOmocodia(b);
    return x < 0 || y < 0 ? -1 : x * 10 + y;
}

// The place of birth of a code (characters 12 to 15), homonym letters read
// as digits: a letter and three digits, or "" when it is none.
QString luogoNascita(const QString& c) {
    QString luogo = c.mid(11, 1);
    // The first character must be a real letter; the homonym reading applies to the three after
    // it, so H5LM becomes H501.
    if (!maiuscola(luogo.at(0))) return QString();
    for (int i = 12; i < 15; ++i) {
        const int d = cifraOmocodia(c.at(i));
        if (d < 0) return QString();
        luogo += QChar('0' + d);
    }
    return luogo;
}

// Whether the place is a cadastral code of the main database: a current or
// ceased municipality, or a foreign country. True when it cannot be looked
// up: no open database, or one without those tables.
bool luogoNascitaNoto(const QString& luogo) {
    const dao::DatabasePtr& db = globali().dbZelvo;
    if (!db || !db->isOpen()) return true;
    try {
        auto rs = db->openRecordset(
            QStringLiteral("SELECT CODICE FROM TABELLA_COM WHERE CODICE = ? UNION ALL "
                           "SELECT CODICE FROM TABELLA_COM_CESSATI WHERE CODICE = ? UNION ALL "
                           "SELECT CODICE FROM TABELLA_COM_ESTERI WHERE CODICE = ?"),
            dao::Params{vb::Variant(luogo), vb::Variant(luogo), vb::Variant(luogo)}, dao::dbOpenSnapshot);
        return !rs->eof();
    } catch (const vb::Errore& e) {
        if (e.number() == 3078) return true;  // a database without the place tables
        throw;
    }
}

void avviso(bool mostra, const QString& testo) {
    if (mostra) ui::msgBox(testo, ui::vbExclamation, QStringLiteral("Controllo codice fiscale"));
}

}  // namespace

bool verificaCodiceFiscale(const QString& codice) {
    const QString c = vb::trim(codice);
    if (c.isEmpty()) return true;
    if (c.size() == 11) return partitaIvaValida(c);
    if (c.size() == 16) return codicePersonaValido(c);
    return false;
}

bool verificaPartitaIva(const QString& codice) { return codice.size() == 11 && verificaCodiceFiscale(codice); }

int CheckCodFiscPer(const QString& codice, const QString& cognome, const QString& nome, const QString& dataNascita,
                    const QString& sesso) {
    const QString c = vb::trim(codice).toUpper();
    if (c.size() != 16 || tripletta(cognome, false) != c.left(3)) return 1;
    if (tripletta(nome, true) != c.mid(3, 3)) return 2;

    const int anno = numero(c.at(6), c.at(7));
    // indexOf gives -1 for a letter that is no month, hence 0 here and a refusal below. H is at
    // index 5 and gives 6, June.
    const int mese = static_cast<int>(QStringLiteral("ABCDEHLMPRST").indexOf(c.at(8))) + 1;
    const int giorno = numero(c.at(9), c.at(10));
    if (anno < 0 || mese < 1 || giorno < 0) return 3;

    const QString s = vb::trim(sesso).toUpper();
    if (!s.isEmpty()) {
        if (s == QLatin1String("M")) {
            if (giorno < 1 || giorno > 31) return 3;
        } else if (s == QLatin1String("F")) {
            // A woman's day is written plus 40, so the 12th is 52.
            if (giorno < 41 || giorno > 71) return 3;
        } else {
            return 3;
        }
    }
    const QString d = vb::trim(dataNascita);
    if (!d.isEmpty()) {
        const QDate nascita = QDate::fromString(d, QStringLiteral("ddMMyyyy"));
        if (d.size() != 8 || !nascita.isValid()) return 3;
        // The code holds two digits of the year, so 1925 and 2025 both agree with 25.
        if (nascita.year() % 100 != anno || nascita.month() != mese) return 3;
        // Both forms of the day are accepted, since the sex may be empty; when it was given, the
        // ranges above have already ruled out the wrong one.
        if (giorno != nascita.day() && giorno != nascita.day() + 40) return 3;
    }
    const QString luogo = luogoNascita(c);
    if (luogo.isEmpty() || !luogoNascitaNoto(luogo)) return 4;
    return 0;
}

bool verificaCFDatiAnagrafici(const QString& codice, const QString& cognome, const QString& nome, const QDate& dataNascita,
                              const QString& sesso, QString* motivo) {
    auto rifiuta = [motivo](const QString& testo) {
        if (motivo) *motivo = testo;
        return false;
    };
    if (motivo) motivo->clear();
    const struct {
        const QString& valore;
        QString testo;
    } richiesti[] = {{cognome, QStringLiteral("Inserire il cognome relativo al codice fiscale ")},
                     {nome, QStringLiteral("Inserire il nome relativo al codice fiscale ")},
                     {sesso, QStringLiteral("Inserire il sesso relativo al codice fiscale ")}};
    for (const auto& r : richiesti) {
        if (vb::trim(r.valore).isEmpty()) return rifiuta(r.testo + codice);
    }
    // An invalid date becomes "", which CheckCodFiscPer does not compare: unlike surname, name and
    // sex, the birth date is not required.
    const QString data = dataNascita.isValid() ? dataNascita.toString(QStringLiteral("ddMMyyyy")) : QString();
    switch (CheckCodFiscPer(codice, cognome, nome, data, sesso)) {
    case 0: break;
    case 1: return rifiuta(QStringLiteral("Codice fiscale ") + codice + QStringLiteral(" non congruente col cognome!"));
    case 2: return rifiuta(QStringLiteral("Codice fiscale ") + codice + QStringLiteral(" non congruente col nome!"));
    case 3:
        return rifiuta(QStringLiteral("Codice fiscale ") + codice +
                       QStringLiteral(" non congruente con la data di nascita e/o sesso!"));
    // An unknown place leaves *motivo empty, which the overload below takes as a refusal without a
    // box.
    default: return false;
    }
    // This reads the code as given apart from trimming, so one in small letters, which agreed
    // above, is refused here.
    if (!verificaCodiceFiscale(codice)) return rifiuta(QStringLiteral("Codice fiscale errato."));
    return true;
}

bool verificaCFDatiAnagrafici(const QString& codice, const QString& cognome, const QString& nome, const QDate& dataNascita,
                              const QString& sesso, bool mostraMessaggi) {
    QString motivo;
    if (verificaCFDatiAnagrafici(codice, cognome, nome, dataNascita, sesso, &motivo)) return true;
    if (!motivo.isEmpty()) avviso(mostraMessaggi, motivo);
    return false;
}

bool verificaCFEsterna(const QString& codice, const QString& cognome, const QString& nome) {
    if (!verificaCodiceFiscale(codice)) return false;
    const int esito = CheckCodFiscPer(codice, cognome, nome, QString(), QString());
    // With birth date and sex empty, 3 can come only from year, month or day characters that
    // cannot be read, and such a code is accepted.
    return esito == 0 || esito == 3;
}

QString CreaCodice() { return CreaCodice(QDateTime(vb::date(), vb::now().time())); }

QString CreaCodice(const QDateTime& momento) {
    const QDate oggi = momento.date();
    const QTime ora = momento.time();
    // Midnight becomes 24, so that 64 + h runs from 65 (A) to 88 (X).
    const int h = ora.hour() == 0 ? 24 : ora.hour();
    // 5 October at 00:07:09 gives A05X0709. The year is not in it, so the same second of another
    // year gives the same code.
    return codiceMese(oggi) + QStringLiteral("%1").arg(oggi.day(), 2, 10, QLatin1Char('0')) + QChar(64 + h) +
           QStringLiteral("%1%2").arg(ora.minute(), 2, 10, QLatin1Char('0')).arg(ora.second(), 2, 10, QLatin1Char('0'));
}

QString codiceMese(const QDate& data) {
    const int m = data.month();
    return m <= 9 ? QString::number(m) : QString(QChar('A' + m - 10));
}

}  // namespace commonCodiceFiscale
