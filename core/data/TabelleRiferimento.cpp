/*
 * Holds the list of tables whose rows come with the installed database and declares it to the
 * database layer. The names are written out here and not derived from the schema, so a newly
 * shipped table is left out until it is added by hand. One function returns the list and the other
 * passes it on, which lets other code read the same names without declaring anything.
 */
#include "core/data/TabelleRiferimento.h"

#include "platform/dao/Dao.h"

namespace dati {

// Builds a new list at each call. The groups are for the reader alone: the result is one flat list
// of names. Tables filled by the user's work, such as PRATICHE or ANAGRAFICA_IMPRESE, are absent
// and must stay so, because their rows are not shipped. No name is checked against a database
// here, so a misspelt one compiles and is returned like the others.
QStringList tabelleRiferimento() {
    // The tables whose rows the installed database ships (install/db and the
    // rule scripts generated from the forms' field tables), but for the
    // version rows the upgrade and the configuration write.
    return {
        // the form catalogue, the rule tables and the panel map
        QStringLiteral("CODIFICA_MODULO"), QStringLiteral("ctr"), QStringLiteral("Ctr_Master"), QStringLiteral("Ctr_Detail"),
        QStringLiteral("Ctr_Riquadri"), QStringLiteral("Ctr_Forma_Giuridica_Registro_Imprese"), QStringLiteral("Ctr_Solvenda_Enti"),
        QStringLiteral("XMLCodifica"), QStringLiteral("MsgErrore"), QStringLiteral("T_CoerenzaDocAtti"),
        QStringLiteral("T_INFO_TipoSocieta"), QStringLiteral("Trascod_Lookup"), QStringLiteral("X_ModuliXSoggettiXAdempimenti"),
        QStringLiteral("X_TipiModulo"), QStringLiteral("DIA_TABELLA_SUE"),
        // places
        QStringLiteral("TABELLA_COM"), QStringLiteral("TABELLA_COM_CAP"), QStringLiteral("TABELLA_COM_CESSATI"),
        QStringLiteral("TABELLA_COM_ESTERI"), QStringLiteral("TABELLA_PRV"), QStringLiteral("TABELLA_STA"),
        // codes
        QStringLiteral("TABELLA_ACC"), QStringLiteral("TABELLA_AE1"), QStringLiteral("TABELLA_AE2"), QStringLiteral("TABELLA_AE3"),
        QStringLiteral("TABELLA_AE4"), QStringLiteral("TABELLA_AE5"), QStringLiteral("TABELLA_AE6"), QStringLiteral("TABELLA_AE7"),
        QStringLiteral("TABELLA_ALB"), QStringLiteral("TABELLA_ALB_RAL_LET"), QStringLiteral("TABELLA_AMA"), QStringLiteral("TABELLA_APA"),
        QStringLiteral("TABELLA_APL"), QStringLiteral("TABELLA_AQL"), QStringLiteral("TABELLA_ART"), QStringLiteral("TABELLA_AS1"),
        QStringLiteral("TABELLA_ATF"), QStringLiteral("TABELLA_ATT"), QStringLiteral("TABELLA_BOL"), QStringLiteral("TABELLA_CAG"),
        QStringLiteral("TABELLA_CAM"), QStringLiteral("TABELLA_CAT"), QStringLiteral("TABELLA_CCC"), QStringLiteral("TABELLA_CIF"),
        QStringLiteral("TABELLA_CIP"), QStringLiteral("TABELLA_CPC"), QStringLiteral("TABELLA_CPS"), QStringLiteral("TABELLA_CQL"),
        QStringLiteral("TABELLA_CRD"), QStringLiteral("TABELLA_CRI"), QStringLiteral("TABELLA_CSC"), QStringLiteral("TABELLA_CSI"),
        QStringLiteral("TABELLA_CUR"), QStringLiteral("TABELLA_DOC"), QStringLiteral("TABELLA_DUR"), QStringLiteral("TABELLA_FAM"),
        QStringLiteral("TABELLA_FAT"), QStringLiteral("TABELLA_FGO"), QStringLiteral("TABELLA_FGS"), QStringLiteral("TABELLA_FIR"),
        QStringLiteral("TABELLA_GRP"), QStringLiteral("TABELLA_ICN"), QStringLiteral("TABELLA_INP"), QStringLiteral("TABELLA_INT"),
        QStringLiteral("TABELLA_LDN"), QStringLiteral("TABELLA_LET"), QStringLiteral("TABELLA_LIC"), QStringLiteral("TABELLA_LIQ"),
        QStringLiteral("TABELLA_MER"), QStringLiteral("TABELLA_OGA"), QStringLiteral("TABELLA_ORG"), QStringLiteral("TABELLA_PAR"),
        QStringLiteral("TABELLA_RAL"), QStringLiteral("TABELLA_RGP"), QStringLiteral("TABELLA_SUB"), QStringLiteral("TABELLA_SUI"),
        QStringLiteral("TABELLA_TAF"), QStringLiteral("TABELLA_TAZ"), QStringLiteral("TABELLA_TCT"), QStringLiteral("TABELLA_TEC"),
        QStringLiteral("TABELLA_TER"), QStringLiteral("TABELLA_TEV"), QStringLiteral("TABELLA_TPC"), QStringLiteral("TABELLA_TPT"),
        QStringLiteral("TABELLA_TQP"), QStringLiteral("TABELLA_TQS"), QStringLiteral("TABELLA_TRI"), QStringLiteral("TABELLA_TRU"),
        QStringLiteral("TABELLA_TSF"), QStringLiteral("TABELLA_TUL"), QStringLiteral("TABELLA_VAL"), QStringLiteral("TABELLA_VRT"),
        QStringLiteral("TABELLA_XB1"),
    };
}

// Takes no database handle: the list goes to the dao layer as a whole, through a free function,
// and not to one open database. It is passed complete in a single call, so a change to the
// declared set belongs in the list above.
void dichiaraTabelleRiferimento() { dao::setReferenceTables(tabelleRiferimento()); }

}  // namespace dati
