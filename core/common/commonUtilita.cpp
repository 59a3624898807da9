/*
 * Counts the filings with one query, and drives an outside zip component to pack files, turning
 * its failures into a box and false.
 */
#include "core/common/commonUtilita.h"

#include "core/common/Interno.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Funzioni.h"

namespace commonUtilita {

long ContaPratiche() {
    auto rs = commonInterno::dbZelvo().openRecordset(
        QStringLiteral("SELECT Count(PRATICHE.IDPratica) AS TotPratiche FROM PRATICHE"), dao::dbOpenSnapshot);
    // A Count without grouping gives one row even for an empty table, so no end-of-data test is
    // needed.
    const long totale = rs->value(QStringLiteral("TotPratiche")).toLong();
    rs->close();
    return totale;
}

bool CreaArchivioZip(const QStringList& percorsi, const QString& cartella, com::ObjectPtr zip) {
    try {
        // Raised here so that a missing component takes the same path as a failing call: the
        // handler below shows it and gives false.
        if (!zip) throw vb::Errore(vb::err::OggettoNonImpostato);
        const QDate oggi = vb::date();
        // On 5 March 2024 the name ends in "\ZelvoPlus5.3.2024.ZIP"; archives made on the same day
        // in the same folder share it.
        zip->set(QStringLiteral("ZipFileName"), cartella + QStringLiteral("\\ZelvoPlus") + QString::number(oggi.day()) +
                                                    QLatin1Char('.') + QString::number(oggi.month()) + QLatin1Char('.') +
                                                    QString::number(oggi.year()) + QStringLiteral(".ZIP"));
        zip->set(QStringLiteral("UpdatingZip"), false);
        for (qsizetype i = 1; i < percorsi.size(); ++i) {
            const QString& p = percorsi.at(i);
            zip->call(QStringLiteral("AddFile"), {p.endsWith(QLatin1Char('\\')) ? p + QStringLiteral("*.*") : p});
        }
        // An archive the component could not make is no success: the caller
        // must not go on as if it were there.
        const bool fatto = zip->call(QStringLiteral("MakeZipFile")).toLong() == 0;
        if (!fatto) ui::msgBox(zip->call(QStringLiteral("GetLastMessage")).toText(), ui::vbOKOnly);
        zip.reset();
        return fatto;
    } catch (const vb::Errore& e) {
        ui::msgBox(QString::number(e.number()) + QLatin1Char(' ') + e.description(), ui::vbOKOnly);
        return false;
    }
}

}  // namespace commonUtilita
