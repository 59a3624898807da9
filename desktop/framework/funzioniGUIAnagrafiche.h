#pragma once
// The completeness checks of a subject taken from the registry: before a
// form window copies a person or a company into a panel, the check lists in
// one message the registry fields the register requires and the record
// lacks, so that the operator can complete the record. The checks only
// warn; the window goes on with the copy.
//
// A field is missing when it holds text of length 0 (a Null is not
// reported). The record must stand on the subject's row: a missing column
// or no current row raises the database's error to the caller. Form codes:
// "P" (INT P), "1" (I1), "3" (I2); the code "I" is Italy.

#include "platform/dao/Dao.h"

#include <QString>

namespace funzioniGUI {

// A row of ANAGRAFICA_PERSONE_FISICHE. The residence fields are tested only
// with conResidenza and for the forms "1", "P" and "3".
void VerificaAnagraficaPersona(dao::Recordset& rsPersona, long riquadro, const QString& codiceModulo, bool conResidenza,
                               bool silenzioso);
// A row of ANAGRAFICA_IMPRESE; nothing is tested without conSede, and the
// message is shown only for the form "P", panels 1 and 21.
void VerificaAnagraficaSocieta(dao::Recordset& rsSocieta, long riquadro, const QString& codiceModulo, bool conSede,
                               bool silenzioso);
// A company row about to be copied into a form's company panels (S1, the R
// start window): the names of the empty fields among name, legal form, tax
// code (not for a row marked senzaCodiceFiscale when conSenzaCodiceFiscale),
// state, province (an Italian seat only), municipality and street, each with
// ", ", in one critical box "Mancano i seguenti campi Obbligatori in
// Anagrafica: " ... "\r introdurli prima di proseguire!". Here a Null is
// missing too, and with spaziVuoti a value of blanks alone. False when
// something was missing.
bool AvvisaCampiMancantiImpresa(dao::Recordset& rsImpresa, bool conSenzaCodiceFiscale, bool spaziVuoti = false);

}  // namespace funzioniGUI
