/*
 * Creates filing codes through commonCodiceFiscale and recognises them by position: month at 0,
 * day at 1-2, hour letter at 3, minutes at 4-5, seconds at 6-7. For example, "A05C0730" is valid,
 * while "A32C0730" fails on the day.
 */
#include "automation/services/clsCodiceZelvo.h"

#include "automation/services/clsFilesFunctions.h"
#include "core/common/commonCodiceFiscale.h"
#include "platform/win/Percorsi.h"

namespace newZelvoDll3 {

namespace {
// Two characters as a whole number, or -1 when they are not two digits.
int dueCifre(const QString& testo) {
    // isDigit also accepts digits of other scripts, so the comparison with '9' keeps the test to
    // ASCII.
    if (testo.size() != 2 || !testo[0].isDigit() || !testo[1].isDigit() || testo[0].unicode() > '9' ||
        testo[1].unicode() > '9')
        return -1;
    return testo.toInt();
}
}  // namespace

QString clsCodiceZelvo::CreaCodice() { return commonCodiceFiscale::CreaCodice(); }

bool clsCodiceZelvo::CodiceZelvoValido(const QString& codice) {
    // The length is settled first because the indexing below relies on it.
    if (codice.size() != 8) return false;
    bool valido = QStringLiteral("123456789ABC").contains(codice[0]);
    const int giorno = dueCifre(codice.mid(1, 2));
    if (giorno < 1 || giorno > 31) valido = false;
    const ushort ora = codice[3].unicode();
    if (ora < 65 || ora > 88) valido = false;
    for (int inizio : {4, 6}) {
        const int n = dueCifre(codice.mid(inizio, 2));
        if (n < 0 || n > 59) valido = false;
    }
    return valido;
}

QString clsCodiceZelvo::LeggiDaNomeFile(const QString& urlFile) {
    QString nome = win::baseName(urlFile);
    // Shortens nome in place, so it must run before the check for exactly 8 characters.
    clsFilesFunctions().TogliU3TDaNomeFile(nome);
    return CodiceZelvoValido(nome) ? nome : QString();
}

}  // namespace newZelvoDll3
