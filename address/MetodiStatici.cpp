/*
 * Splits a typed street number into number, parity, exponent and colour, and turns the columns of
 * an address row into display text and a postcode. ScomponiCivico does the splitting, with
 * FiltraCarattere judging single characters; SqlFiltroCivico builds its conditions from the
 * result. No state is kept between calls.
 */
#include "address/MetodiStatici.h"

#include "address/clsIndirizzo.h"

namespace Vavavuzidadevev::MetodiStatici {

namespace {

QString testoCampo(dao::Recordset& rs, const char* nome) { return rs.value(QLatin1String(nome)).toText(); }

// Removes every occurrence of word, in any letter case; true when there was one.
bool togliParola(QString& testo, const QLatin1String& parola) {
    // Matches the word anywhere in the text, even inside a longer word.
    if (!testo.contains(parola, Qt::CaseInsensitive)) return false;
    testo.remove(parola, Qt::CaseInsensitive);
    return true;
}

}  // namespace

void ScomponiCivico(const QString& civico, QString& numero, QString& parita, QString& esponente, QString& colore) {
    // Callers pass fresh strings: the exponent is appended to, and a text with neither colour word
    // leaves colore as it was. For example "12/A rosso" gives number 12, parity P, exponent A and
    // colour R.
    if (civico.isEmpty()) return;
    qsizetype cifre = 0;
    while (cifre < civico.size() && civico.at(cifre) >= QLatin1Char('0') && civico.at(cifre) <= QLatin1Char('9')) ++cifre;
    numero = civico.left(cifre);
    // The parity of the last digit is that of the whole number, however long.
    if (!numero.isEmpty())
        parita = (numero.back().unicode() - '0') % 2 == 0 ? QStringLiteral("P") : QStringLiteral("D");
    else
        parita.clear();

    QString resto = civico.mid(cifre);
    // The colour word has to go before the loop below, or its letters would end up in the
    // exponent.
    if (togliParola(resto, QLatin1String("ROSSO")))
        colore = QStringLiteral("R");
    else if (togliParola(resto, QLatin1String("NERO")))
        colore.clear();

    for (const QChar c : resto) {
        // Codes above 0x7FFF do not fit the signed 16-bit parameter; they become 0, which the
        // filter rejects.
        int16_t codice = static_cast<int16_t>(c.unicode() > 0x7FFF ? 0 : c.unicode());
        FiltraCarattere(codice);
        const bool cifra = codice >= 48 && codice <= 57;
        const bool lettera = (codice >= 65 && codice <= 90) || (codice >= 97 && codice <= 122);
        // The filtered code only decides; the character itself is added as typed, so "15 bis"
        // keeps "bis". An accented letter such as "à" becomes code 192, lies outside both ranges
        // and is dropped.
        if (cifra || lettera) esponente += c;
    }
}

void FiltraCarattere(int16_t& codice) {
    const QChar c(static_cast<char16_t>(codice));
    if (!c.isLetterOrNumber()) {
        codice = 0;
        return;
    }
    const QChar maiuscola = c.toUpper();
    codice = static_cast<int16_t>(maiuscola.unicode() > 0x7FFF ? 0 : maiuscola.unicode());
}

QString DescrizioneCivici(dao::Recordset& rs) {
    const QString dal = testoCampo(rs, "arcNDal");
    // An empty lower bound alone decides for "tutti"; the other columns are then not read.
    if (dal.isEmpty()) return QStringLiteral("tutti");
    QString testo;
    const QString parita = testoCampo(rs, "arcParita");
    if (parita == QLatin1String("P"))
        testo = QStringLiteral("pari");
    else if (parita == QLatin1String("D"))
        testo = QStringLiteral("dispari");
    testo += QStringLiteral(" dal ") + dal;
    const QString esponenteDal = testoCampo(rs, "arcEsponenteDal");
    if (!esponenteDal.isEmpty()) testo += QLatin1Char(' ') + esponenteDal;
    testo += QStringLiteral(" al ") + testoCampo(rs, "arcNAl");
    const QString esponenteAl = testoCampo(rs, "arcEsponenteAl");
    if (!esponenteAl.isEmpty()) testo += QLatin1Char(' ') + esponenteAl;
    // Unlike the filter below, which compares the colour's value, this writes ROSSO for any
    // non-empty colour.
    if (!testoCampo(rs, "arcColore").isEmpty()) testo += QStringLiteral(" ROSSO");
    return testo;
}

QString CapIndirizzo(dao::Recordset& rs) {
    for (const char* colonna : {"arcCAP", "strCAP", "comCAP"}) {
        const QString cap = testoCampo(rs, colonna);
        if (!cap.isEmpty()) return cap;
    }
    return QString();
}

SqlComposto SqlFiltroCivico(const clsIndirizzo& indirizzo) {
    QString numero, parita, esponente, colore;
    ScomponiCivico(indirizzo.civico(), numero, parita, esponente, colore);
    SqlComposto sql;
    // Each missing part of the number adds no condition, and a NULL lower or upper number counts
    // as open on that side. "12" asks for arcNDal at most 12, arcNAl at least 12 and parity P, or
    // NULL in each place.
    if (!numero.isEmpty()) {
        sql.sql_(QStringLiteral(" AND (arcNDal IS NULL OR arcNDal <= ")).numero(numero);
        sql.sql_(QStringLiteral(") AND (arcNAl IS NULL OR arcNAl >= ")).numero(numero).sql_(QStringLiteral(")"));
    }
    if (!parita.isEmpty()) sql.sql_(QStringLiteral(" AND (arcParita IS NULL OR arcParita = ")).testo(parita).sql_(QStringLiteral(")"));
    if (!esponente.isEmpty()) {
        sql.sql_(QStringLiteral(" AND (arcEsponenteDal IS NULL OR arcEsponenteDal <= ")).testo(esponente).sql_(QStringLiteral(")"));
        sql.sql_(QStringLiteral(" AND (arcEsponenteDal IS NULL OR arcEsponenteAl >= ")).testo(esponente).sql_(QStringLiteral(")"));
    }
    if (!colore.isEmpty()) sql.sql_(QStringLiteral(" AND (arcColore IS NULL OR arcColore = ")).testo(colore).sql_(QStringLiteral(")"));
    return sql;
}

}  // namespace Vavavuzidadevev::MetodiStatici
