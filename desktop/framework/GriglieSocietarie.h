#pragma once
// The child tables of a company's own forms (S1 registers a company, S2
// changes it), declared once as GriglieComuni declares the tables of every
// form: name, key, the link columns of the forms that own rows and the data
// columns with the title their grid column usually has. A window declares
// its grid panel with GriglieComuni::dichiara(table, link column, detail
// controls, mandatory columns) and sets what is its own.
//
//   G_ORGANI_SOCIALI        bodies in office               (S1 S2)
//   G_ORGANI_POTERI         powers of the bodies           (S1 S2)
//   G_STRUMENTI_FINANZIARI  financial instruments          (S1 S2)
//   G_PATRIMONIO            earmarked assets and financing (S1 S2)
//   G_PATTI_PARASOCIALI     shareholder agreements         (S1 S2)
//   G_CAUSE_RECESSO         clauses of the articles        (S1 S2)
//   G_ALTRI_ATTI_FATTI      other deeds and facts          (S1 S2 I2)
//   G_STARTUP               start-up information           (S1 S2)

#include "desktop/framework/GriglieComuni.h"

#include <vector>

namespace GriglieSocietarie {

const GriglieComuni::TabellaComune& organiSociali();
const GriglieComuni::TabellaComune& poteriOrgani();
const GriglieComuni::TabellaComune& strumentiFinanziari();
const GriglieComuni::TabellaComune& patrimonio();
const GriglieComuni::TabellaComune& pattiParasociali();
const GriglieComuni::TabellaComune& causeRecesso();
const GriglieComuni::TabellaComune& altriAttiFatti();
const GriglieComuni::TabellaComune& startup();
// The eight, in the order above.
std::vector<const GriglieComuni::TabellaComune*> tabelle();

}  // namespace GriglieSocietarie
