/*
 * Compares how the current filing's INT S splits its capital with how a new legal form would split
 * it, and writes a notice when the two differ. SegnalaCambioFormaGiuridica asks
 * ConversioneCapitaleINTS for the kind of conversion and picks the text from it. Both depend on
 * the shared idPraticaCorrente, which must already name the filing. The database is only read
 * here: the caller gets the kind in tipo, and no capital is converted.
 */
#include "desktop/framework/funzioniGUIFormaGiuridica.h"

#include "core/common/Globali.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

namespace funzioniGUI {

QString ConversioneCapitaleINTS(const QString& formaGiuridica) {
    dao::Database& db = *globali().dbZelvo;
    auto modulo = db.openRecordset(
        QStringLiteral("SELECT * FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND codiceModulo = 'S'"),
        dao::Params{vb::Variant(globali().idPraticaCorrente)}, dao::dbOpenSnapshot);
    if (modulo->eof()) return QString();
    auto ints = db.openRecordset(QStringLiteral("SELECT * FROM MODULO_INTS WHERE IDINTS = ?"),
                                 dao::Params{modulo->value(QStringLiteral("IDModulo"))}, dao::dbOpenSnapshot);
    auto forma = db.openRecordset(QStringLiteral("SELECT * FROM T_INFO_TipoSocieta WHERE Codice = ?"),
                                  dao::Params{formaGiuridica}, dao::dbOpenSnapshot);
    // A missing row becomes false here and a Null is caught before toBool, so both end as azioni.
    const vb::Variant quoteForma = forma->eof() ? vb::Variant(false) : forma->value(QStringLiteral("quote"));
    const bool formaInQuote = !quoteForma.isNull() && quoteForma.toBool();
    const bool intsInQuote = vb::uCase(ints->value(QStringLiteral("QuoteAzioni")).toText()) == QLatin1String("Q");
    if (formaInQuote == intsInQuote) return QString();
    // Example: a form with quote True (true) against an INT S whose QuoteAzioni is "A" (false)
    // gives "Q".
    return formaInQuote ? QStringLiteral("Q") : QStringLiteral("A");
}

bool SegnalaCambioFormaGiuridica(const QString& formaGiuridica, ui::Label& etichetta, QString& tipo) {
    if (formaGiuridica.isEmpty()) return false;
    // tipo is overwritten even when there is nothing to convert, but keeps its old value when the
    // legal form is empty.
    tipo = ConversioneCapitaleINTS(formaGiuridica);
    if (tipo == QLatin1String("A")) {
        etichetta.setCaption(QStringLiteral("È allegato Intercalare S in cui il capitale è suddiviso in quote.\n"
                                            "Con la variazione di forma giuridica indicata, le quote saranno "
                                            "trasformate in azioni.\nRicontrollare l'Intercalare S."));
        return true;
    }
    if (tipo == QLatin1String("Q")) {
        etichetta.setCaption(QStringLiteral("È allegato Intercalare S in cui il capitale è suddiviso in azioni.\n"
                                            "Con la variazione di forma giuridica indicata, le azioni saranno "
                                            "trasformate in quote.\nRicontrollare l'Intercalare S."));
        return true;
    }
    return false;
}

}  // namespace funzioniGUI
