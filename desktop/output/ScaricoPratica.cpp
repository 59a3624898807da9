/*
 * Produces the data file for an output run or a preview, and writes the small INI record of a run.
 * A preview gathers its own cover-sheet data and then goes through the same generator as the full
 * run. The generator has the XML written first and then hands it to the converter by a name built
 * from the filing's code.
 */
#include "desktop/output/ScaricoPratica.h"

#include "core/common/Globali.h"
#include "core/common/commonFile.h"
#include "core/data/commonDB.h"
#include "desktop/output/CaricaDistinta.h"
#include "desktop/output/ConvertitoriScarico.h"
#include "desktop/output/XmlPratica.h"

#include <QDateTime>

namespace ScaricoPratica {

bool generaFileDati(const PraticaPtr& pratica, QString& cartella, QString& cciaaDestinataria, QString& nrREA,
                    DatiDistinta& datiDistinta, bool mostraMessaggi) {
    if (!XmlPratica::CreaXml(pratica, cartella, cciaaDestinataria, nrREA, datiDistinta, mostraMessaggi, true, false, false))
        return false;
    auto rs = globali().dbZelvo->openRecordset(QStringLiteral("SELECT codiceZelvo FROM PRATICHE WHERE IDPratica = ?"),
                                               {vb::Variant(pratica->Id())}, dao::dbOpenSnapshot);
    // A filing without a row gives an empty code, and the name handed to the converter is then
    // just ".U3T.XML".
    const QString codice = rs->eof() ? QString() : rs->value(QStringLiteral("codiceZelvo")).toText();
    QString fileXml = codice + QStringLiteral(".U3T.XML");
    return ConvertitoriScarico::convertiU3T(globali().percorsoDatiScarico, fileXml);
}

void ScriviFileCed(long IDPratica, const QString& codicePratica, const QString& cartella, const QString& anomalie) {
    const QString file = commonFile::CompletaPercorso(cartella) + codicePratica + QStringLiteral(".ced");
    const QString sezione = QStringLiteral("Generale");
    commonDB::ScriviValoreINI(sezione, QStringLiteral("IDPratica"), QString::number(IDPratica), file);
    // The case of the letters matters to Qt: "MM" is the month, "mm" the minute.
    commonDB::ScriviValoreINI(sezione, QStringLiteral("DataScarico"),
                              QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH.mm")), file);
    if (!anomalie.isEmpty()) commonDB::ScriviValoreINI(sezione, QStringLiteral("Anomalie"), anomalie, file);
}

bool preparaFileDati(const PraticaPtr& pratica, const QString& cartella) {
    static DatiDistinta datiAnteprima;
    if (!CaricaDistinta::caricadatiDistinta(datiAnteprima, pratica->Id(), true)) return false;
    // Emptied after the load, because the object is static and the load may fill the list again;
    // doing it earlier would not ensure a preview without signatories.
    datiAnteprima.firmatari.svuota();
    QString percorso = cartella;
    QString camera;
    QString rea;
    return generaFileDati(pratica, percorso, camera, rea, datiAnteprima, true);
}

}  // namespace ScaricoPratica
