#pragma once
// What a field table feeds: the SQL of the form's rule rows (Ctr_Detail), of
// its coordinate map (XMLCodifica) and of its legal-form overrides
// (Ctr_Forma_Giuridica_Registro_Imprese), and the two panel-view guide files
// MOD_<guida>.KEY and MOD_<guida>.FRM (ISO-8859-1, CR LF).

#include "TabellaCampi.h"

#include <string>

namespace campi {

// The statements, UTF-8. They first remove what an earlier script put under
// the form's rule set and codes, so that the table is the one source.
std::string sql(const Modulo& m);
std::string chiavi(const Modulo& m);
std::string modelli(const Modulo& m);

// Orderkey of a field in the coordinate map: the panel's place in the form,
// then the field number, so that every walk goes panel by panel in field order.
long ordineMappa(const Riquadro& r, const Campo& c);

}  // namespace campi
