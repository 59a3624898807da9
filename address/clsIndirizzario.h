#pragma once
// clsIndirizzario: the address book over the address database
// "Vavavuzidadevev.ced" of the library's folder, opened shared and writable
// in the default workspace with the installation's password.
//
// The address database (built by the installation from install/indirizzi):
// - VistaIndirizzario: one row per stretch of street numbers of a street with
//   its province (prvSigla), the four names of its municipality
//   (comDenomStd, comDenomAbbrevStd, comDenomApiciStd, comAlias), the
//   municipality's postcode comCAP (Null when it has several), the street
//   (strNome, strNomeAbbreviato as addresses are typed, strToponimo,
//   strCompletamentoToponimo, strCAP) and the stretch (arcNDal, arcNAl,
//   arcParita, arcEsponenteDal, arcEsponenteAl, arcColore, arcCAP); a
//   municipality without known streets has one row with the street and the
//   stretch Null, so that its postcodes still tell;
// - VistaFrazioni: one row per hamlet (prvSigla, the municipality's names,
//   fraDenomStd, fraDenomAbbreviata, fraDenomApiciStd, fraAlias, fraCAP);
// - Dizionario: every word of the street names (parola) and the word written
//   backwards (parolaInversa).
//
// Every operation traps its own failures, shows the library's error report
// (with the SQL text for those that query) and gives its empty result: false,
// nullptr or no collection. Values are bound as parameters.

#include "address/IRicercaSimile.h"
#include "address/SqlComposto.h"
#include "platform/dao/Dao.h"

#include <memory>

namespace Vavavuzidadevev {

class clsIndirizzi;
class clsIndirizzo;

class clsIndirizzario {
public:
    clsIndirizzario() = default;
    ~clsIndirizzario();
    clsIndirizzario(const clsIndirizzario&) = delete;
    clsIndirizzario& operator=(const clsIndirizzario&) = delete;

    // Whether some row of the municipality has no municipality postcode.
    bool VerificaComuneMultiCAP(const clsIndirizzo& indirizzo);
    // The address itself when its street (province, municipality, street,
    // postcode, street number) is found exactly, else nullptr.
    clsIndirizzo* CercaIndirizzoUguale(clsIndirizzo& indirizzo);
    // The address itself when its hamlet is found exactly, else nullptr.
    clsIndirizzo* CercaFrazioneUguale(clsIndirizzo& indirizzo);
    // Similar streets from the level iterazione, which comes back as the
    // level that found them; nullptr when the search failed.
    std::shared_ptr<clsIndirizzi> CercaIndirizziSimili(const clsIndirizzo& indirizzo, int16_t& iterazione);
    // Every hamlet of the municipality in the province, by name; nullptr
    // after a failure.
    std::shared_ptr<clsIndirizzi> CercaFrazioniSimili(const clsIndirizzo& indirizzo);
    bool ApriIndirizzario();
    void ChiudiIndirizzario();

    // The open database, or nullptr.
    const dao::DatabasePtr& database() const { return db_; }

private:
    static SqlComposto SqlFiltroComune(const QString& comune);
    static SqlComposto SqlFiltroFrazione(const QString& frazione);
    std::unique_ptr<IRicercaSimile> ImpostaRicercaSimile();

    dao::DatabasePtr db_;
};

}  // namespace Vavavuzidadevev
