#pragma once
// Shared ground of the field-table tests: the program folder's database as
// the build made it (from install/db and the generated scripts), copied once
// per test process and opened with the installation password; the field
// tables of install/campi, read once; small query helpers.

#include "TabellaCampi.h"
#include "core/common/commonCodiceFiscale.h"
#include "platform/dao/Dao.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace provacampi {

// The copy of the built database, the same for every case of the process.
// Cases that write into it undo what they wrote (in a transaction they roll
// back).
dao::Database& base();
dao::DatabasePtr maniglia();

// The program folder the build assembled (its LIB/FORM50 holds the guide
// files made from the field tables).
QString cartellaProgramma();

// Every field table of install/campi, and one by its guide name.
const std::vector<campi::Modulo>& tabelle();
const campi::Modulo& tabella(const std::string& guida);

// The rows of a query, each a list of its columns as text ("" for Null).
QList<QStringList> righe(const QString& sql, const dao::Params& parametri = {});
// The first column of the first row, as text ("" when there is none).
QString valore(const QString& sql, const dao::Params& parametri = {});

// The DAO type and size of a column; type 0 when the table or column is missing.
struct Colonna {
    int tipo = 0;
    long dimensione = 0;
};
Colonna colonna(const QString& tabella, const QString& nome);

QString q(const std::string& s);

// The filing data file fileXml through the program folder's converters
// (tagflat, recmaker) into nome.txt and nome.U3T of the folder dati, then the
// checker's panel view of the forms given (as "2PO"): the view's text. A step
// that fails fails the case and gives "".
std::string vistaRiquadri(const std::string& fileXml, const std::string& dati, const std::string& nome,
                          const char* moduli);

// A tax code of eleven digits starting with the ten given, with the check
// digit the program accepts (for the tests that link the shared helpers).
inline QString codiceNumerico(const QString& dieci) {
    for (int c = 0; c <= 9; ++c) {
        const QString codice = dieci + QString::number(c);
        if (commonCodiceFiscale::verificaCodiceFiscale(codice)) return codice;
    }
    return QString();
}

}  // namespace provacampi
