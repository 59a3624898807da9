/*
 * Loads the offices into the caller's list; the two lookups then work on that list alone, without
 * the database. Both test the postcodes that the loader cut out of DESCRIZIONE.
 */
#include "core/common/INPSDM.h"

#include "platform/vb/Funzioni.h"

namespace INPSDM {

namespace {

bool serve(const QString& capServiti, const QString& cap) {
    // Whole postcodes are compared: "0010" is not found in "00100 00118".
    return capServiti.isEmpty() ? false : vb::split(capServiti, QStringLiteral(" ")).contains(cap);
}

}  // namespace

void CaricaSediINPS(SediINPS& elencoSedi, dao::Database& db) {
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM TABELLA_CSI"), dao::dbOpenSnapshot);
    if (rs->eof()) return;
    // A DAO snapshot's count is complete once the last record has been visited.
    rs->moveLast();
    const long n = rs->recordCount();
    elencoSedi.assign(static_cast<size_t>(n) + 1, {});
    rs->moveFirst();
    for (long i = 1; i <= n; ++i) {
        const QString descrizione = rs->value(QStringLiteral("DESCRIZIONE")).toText();
        // For "ROMA CAP 00100 00118" p is 6: the last 20 - 6 - 3 = 11 characters are the
        // postcodes, the first 4 the name.
        const int p = vb::inStr(descrizione, QStringLiteral("CAP"), vb::CompareMode::text);
        auto& sede = elencoSedi[static_cast<size_t>(i)];
        sede[1] = rs->value(QStringLiteral("CODICE")).toText();
        sede[2] = vb::right(descrizione, vb::len(descrizione) - p - 3);
        sede[3] = vb::left(descrizione, p - 2);
        rs->moveNext();
    }
}

bool SedeINPSAmmessa(const SediINPS& elencoSedi, const QString& codiceSede, const QString& cap) {
    // An empty code meets the blank row 0 first and so gives false.
    for (const auto& sede : elencoSedi)
        if (sede[1] == codiceSede) return serve(sede[2], cap);
    return false;
}

bool EsisteSedeINPSPerCap(const SediINPS& elencoSedi, const QString& cap) {
    for (const auto& sede : elencoSedi)
        if (serve(sede[2], cap)) return true;
    return false;
}

}  // namespace INPSDM
