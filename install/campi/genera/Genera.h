#pragma once
// What a field table feeds: the SQL of the form's rule rows (Ctr_Detail), of
// its coordinate map (XMLCodifica), of its legal-form overrides
// (Ctr_Forma_Giuridica_Registro_Imprese), of its panel controls
// (Ctr_Riquadri) and of its mandatory marks (ctr), and the two panel-view
// guide files MOD_<guida>.KEY and MOD_<guida>.FRM (ISO-8859-1, CR LF).

#include "TabellaCampi.h"

#include <string>
#include <vector>

namespace campi {

// The statements, UTF-8. They first remove what an earlier script put under
// the form's rule set and codes, so that the table is the one source.
std::string sql(const Modulo& m);
std::string chiavi(const Modulo& m);
std::string modelli(const Modulo& m);

// Orderkey of a field in the coordinate map: the panel's place in the form,
// then the field number, so that every walk goes panel by panel in field order.
long ordineMappa(const Riquadro& r, const Campo& c);

// Whether the table names any window control: it then owns the form's
// Ctr_Riquadri rows (a table without ctl= and controlli= leaves them alone).
bool nominaControlli(const Modulo& m);
// The window kinds under which a panel's controls are written (a panel of a
// kind's rule set: that kind, unless it names its own).
const std::vector<int>& tipiRiquadro(const Modulo& m, const Riquadro& r);
// The controls of a panel (Ctr_Riquadri): the ctl= of the fields of the form
// row, in field order, then the panel's controlli=. The detail controls of a
// repeated panel's rows are left out: the grid panel locks its own detail.
std::vector<std::string> controlliRiquadro(const Riquadro& r);
// The two lists of a mandatory-marks row (ctr.Tabs, ctr.Controls), "|a|b|",
// or "" when empty: the tabs of the mandatory panels, by tab control in the
// order met, each control's tab numbers ascending; the controls of the
// mandatory panels' fields of action O in the form row, and of every field
// flagged marca, in the form's order.
// A form with a rule set per kind takes its lists from the panels of the
// marks' kind (riquadriDelTipo); of those, a panel with kinds of its own
// (tipi=) counts only under one of them, -1 reading as 0 (riquadriMarcati).
std::vector<Riquadro> riquadriMarcati(const Modulo& m, int tipo);
std::string schedeObbligatorie(const std::vector<Riquadro>& riquadri);
std::string controlliObbligatori(const std::vector<Riquadro>& riquadri);
std::string schedeObbligatorie(const Modulo& m);
std::string controlliObbligatori(const Modulo& m);

}  // namespace campi
