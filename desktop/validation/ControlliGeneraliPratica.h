#pragma once
// The filing-level pre-checks of a whole-filing run, after the rule-table
// pass and before the cross-form checks: the outside pre-validation of
// combined filings, the squaring of shares, quotas and contributions, the
// one-representative rules of INT S, the state of the attachments, the deed
// codes of INT S against its partners list and the panels of form CF. Each
// finding is an avviso under pratica ("ERR-01" to "ERR-05"; a failed outside
// pre-validation "ERR-DIAP"). Run-time failures reach the caller.

#include "desktop/validation/Validazione.h"

namespace ControlliGeneraliPratica {

// True when no pre-check failed. interattivo: boxes may be shown.
bool ControlliGeneraliPratica(long idPratica, xml::Document& documento, xml::Node elementoPratica, bool interattivo);

// An INT S of a company with shares or quotas that declares deed 508, 520,
// A19 or A25 needs share packages unless 508 is confirmed. False with the
// message set when it fails. Errors reach the caller.
bool ControlloAttiElencoSoci(long idPratica, QString& messaggio);
// Its first query: the filing's INT S form with the filing's legal form (IDPratica).
QString sqlAttiElencoSoci();
// The filing's CF form, as the general checks look it up (the filing's id its parameter).
QString sqlModuloCF();

}  // namespace ControlliGeneraliPratica
