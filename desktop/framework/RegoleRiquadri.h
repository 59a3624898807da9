#pragma once
// The rows behind the panel lists: a module's row of MODULI_X_PRATICHE, the
// panel rules of its rule set (the Coord_z 0 rows of Ctr_Detail) and its
// stored states (RIQUADRI_X_MODULO), read and written with every value bound
// as a parameter.

#include "platform/dao/Dao.h"

#include <QMap>
#include <QString>

#include <utility>
#include <vector>

namespace RegoleRiquadri {

struct Regola {
    long y = 0;            // Coord_Y: the panel
    QString x;             // Coord_X: the form code
    QString azione;        // AzioneControllo: "O", "V" or anything else
    vb::Variant orderKey;
    QString nome;          // nomeCampo: the description
    QString schede;        // Descrizione_Campo: the tabs
};

struct Stato {
    long idRiquadro = 0;
    bool daCompilare = false;
    bool vietato = false;
    bool nascosto = false;
    bool inizializzata = false;
};

// A new state row: the columns every row gets, and the flags set by the rules
// (the others keep the table's defaults).
struct StatoNuovo {
    long idPratica = 0;
    long idModulo = 0;
    QString codiceModulo;
    long tipoModulo = 0;
    long idRiquadro = 0;
    vb::Variant orderKey;
    QString descrizione;
    QMap<QString, bool> colonne;
};

// The module's row, by IDModulo or (a sub-module) by ID_SottoModulo; its
// query (filing, module, code).
QString sqlRigaModulo(bool sottoModulo);
dao::RecordsetPtr rigaModulo(dao::Database& db, long idPratica, long idModulo, const QString& codiceModulo,
                             bool sottoModulo);
// The panel rules of a rule set, in Coord_Y order; its query (the set's code).
QString sqlRegole();
// All the rows of a rule set (the set's code), the walks of the panels' fields read.
QString sqlRegoleCampi();
std::vector<Regola> leggiRegole(dao::Database& db, const QString& codiceControllo);
// The module's states, in stored order.
std::vector<Stato> leggiStati(dao::Database& db, long idPratica, long idModulo, const QString& codiceModulo);
void eliminaStato(dao::Database& db, long idPratica, long idModulo, const QString& codiceModulo, long idRiquadro);
void aggiungiStato(dao::Database& db, const StatoNuovo& nuovo);
// A new form's rows together, inside the caller's transaction: on a server
// they travel with the next statement or the commit. A panel given twice
// keeps its first row, as the table's key keeps it; a row the table refuses
// otherwise fails them all.
void aggiungiStati(dao::Database& db, const std::vector<StatoNuovo>& nuovi);
// The query through which it adds them.
QString sqlNuoviStati();
// The code of the filing's base module ("" without one).
QString codiceModuloBase(dao::Database& db, long idPratica);

// CreaListaRiquadri; with mostraMessaggi false it shows no box (for a caller
// that has checked the module and its rule set before its transaction); with
// senzaStati, for a caller that knows the module has no state yet, its new
// rows travel together (aggiungiStati) instead of one by one (where a row
// the table refuses is skipped).
void creaListaRiquadri(long idPratica, long idModulo, const QString& codiceModulo, const QString& modo,
                       bool sottoModulo, const QString& codiceModuloBase, const QString& formaGiuridica,
                       bool mostraMessaggi, bool senzaStati = false);

// The queries the list of a module that has no state reads after its rows,
// its rule set and its rules (the forms' data an import's judgement reads,
// the legal-form questions of the rules), added to letture; those that
// cannot be known so are left to the list. Gives the number of rows the
// list will add (0 when it cannot be known).
int lettureListaRiquadri(long idPratica, long idModulo, const QString& codiceModulo, const QString& modo,
                          bool sottoModulo, const QString& codiceModuloBase,
                          std::vector<std::pair<QString, dao::Params>>& letture);

// While one lives, the legal-form questions of the panel rules
// (GestioneRiquadri::ValutaRegoleRiquadro) are collected instead of asked,
// each answered no, and the outside DIA component is not called: for a
// caller that evaluates the rules once to read their questions ahead.
class DomandeFormaGiuridica {
public:
    DomandeFormaGiuridica();
    ~DomandeFormaGiuridica();
    DomandeFormaGiuridica(const DomandeFormaGiuridica&) = delete;
    DomandeFormaGiuridica& operator=(const DomandeFormaGiuridica&) = delete;
    // The one collecting now, if any.
    static DomandeFormaGiuridica* attive();

    std::vector<std::pair<QString, dao::Params>> letture;

private:
    DomandeFormaGiuridica* prima_ = nullptr;
};

}  // namespace RegoleRiquadri
