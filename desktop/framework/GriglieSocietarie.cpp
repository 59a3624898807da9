/*
 * Describes eight more child tables in the same TabellaComune form, so that
 * GriglieComuni::dichiara can check names and build a panel from them. Each function returns one
 * static description, built on its first call and shared by later callers, and tabelle gathers
 * their addresses.
 */
#include "desktop/framework/GriglieSocietarie.h"

namespace GriglieSocietarie {

using GriglieComuni::TabellaComune;

// The title need not echo the column: componentiNrInCarica is headed "Nr. nominati". A detail must
// name the column, since titles are not searched.
const TabellaComune& organiSociali() {
    static const TabellaComune t{"G_ORGANI_SOCIALI",
                                 "IDOrgano",
                                 "ID Organo",
                                 {"IDMODULO_S1", "IDMODULO_S2"},
                                 {{"codiceOrgano", "Codice Organo"}, {"componentiNrInCarica", "Nr. nominati"}}};
    return t;
}

// codiceOrgano is also a column of organiSociali. That is no clash, because dichiara looks for
// repeats within one panel only.
const TabellaComune& poteriOrgani() {
    static const TabellaComune t{"G_ORGANI_POTERI",
                                 "IDOrgano_Poteri",
                                 "ID Poteri",
                                 {"IDMODULO_S1", "IDMODULO_S2"},
                                 {{"codiceOrgano", "Codice Organo"}, {"descrizionePoteri", "Descrizione Poteri"}}};
    return t;
}

const TabellaComune& strumentiFinanziari() {
    static const TabellaComune t{"G_STRUMENTI_FINANZIARI",
                                 "IDStrumento",
                                 "ID Strumento",
                                 {"IDMODULO_S1", "IDMODULO_S2"},
                                 {{"codiceStrumento", "Codice Strumento"}, {"descrizione", "Descrizione"}}};
    return t;
}

// A panel may use part of the list: a detail with codicePatrimonio and descrizione alone makes
// them grid columns 1 and 2, and the date between them is simply absent.
const TabellaComune& patrimonio() {
    static const TabellaComune t{"G_PATRIMONIO",
                                 "IDPatrimonio",
                                 "ID Patrimonio",
                                 {"IDMODULO_S1", "IDMODULO_S2"},
                                 {{"codicePatrimonio", "Codice Patrimonio"},
                                  {"data_costit_modif_chiusura", "Data costituzione/modifica/chiusura"},
                                  {"descrizione", "Descrizione"}}};
    return t;
}

const TabellaComune& pattiParasociali() {
    static const TabellaComune t{"G_PATTI_PARASOCIALI",
                                 "IDPatto",
                                 "ID Patto",
                                 {"IDMODULO_S1", "IDMODULO_S2"},
                                 {{"codicePatto", "Codice Patto"}, {"descrizione", "Descrizione"}}};
    return t;
}

// The column is codiceCausa although its heading says "Codice Clausola"; asking for a column by
// the heading's wording throws.
const TabellaComune& causeRecesso() {
    static const TabellaComune t{"G_CAUSE_RECESSO",
                                 "IDCausa",
                                 "ID Causa",
                                 {"IDMODULO_S1", "IDMODULO_S2"},
                                 {{"codiceCausa", "Codice Clausola"}, {"clausola_in_statuto", "Clausola in Statuto"}}};
    return t;
}

// Unlike the other tables here, this one also accepts IDMODULO_I2 as link column. Its key has the
// same name as that of G_ATTI, so the key alone does not tell which table a row belongs to.
const TabellaComune& altriAttiFatti() {
    static const TabellaComune t{"G_ALTRI_ATTI_FATTI",
                                 "IDAtto",
                                 "IDAtto",
                                 {"IDMODULO_S1", "IDMODULO_S2", "IDMODULO_I2"},
                                 {{"codiceAtto", "Codice Atto"}, {"descrizioneAtto", "Descrizione Atto"}}};
    return t;
}

const TabellaComune& startup() {
    static const TabellaComune t{"G_STARTUP",
                                 "IDStartup",
                                 "ID Startup",
                                 {"IDMODULO_S1", "IDMODULO_S2"},
                                 {{"codiceStartup", "Codice Startup"}, {"descrInfo", "Descrizione Informazione"}}};
    return t;
}

// The pointers lead to static objects and stay valid after the vector is gone. A table added above
// is not listed until its address is added here.
std::vector<const TabellaComune*> tabelle() {
    return {&organiSociali(),    &poteriOrgani(), &strumentiFinanziari(), &patrimonio(),
            &pattiParasociali(), &causeRecesso(), &altriAttiFatti(),      &startup()};
}

}  // namespace GriglieSocietarie
