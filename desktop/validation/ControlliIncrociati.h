#pragma once
// The checks that span the forms of a filing, run over the finished report
// after the rule-table pass (in a whole-filing and in a single-form run):
// the walkers of the control expressions, the fixed checks of capital,
// offices, representatives, INPS declarations and contributions, the
// occurrence counts of form IVA, the forms the INPS employers' scheme needs,
// and the named check classes DM1, VE30, VE32 and VE33 of the automation
// library. Findings go into the report: an avviso under pratica
// ("ERR-05", "ERR-04", "ERR-DM1", "ERR-VE") or a mark on an element (valido
// "0", errore, dipendenza) carried up to its ancestors.
//
// Nothing here traps run-time failures: they reach the caller (the run's
// error box). A check class that cannot be created is a finding, not a
// failure.

#include "desktop/validation/Validazione.h"

namespace ControlliIncrociati {

using Validazione::PraticaPtr;
using newZelvoDll3::EsitoPtr;

// The pass, in its fixed order; never nullptr.
EsitoPtr ControlliIncrociati(const PraticaPtr& pratica, xml::Document& documento);

// "NewZelvoDll3." + nomeClasse, Init with four arguments, its Esito; False and
// an avviso "ERR-VE" when the class cannot be created.
bool EseguiClasseControllo(const PraticaPtr& pratica, const QString& nomeClasse, const dao::DatabasePtr& db,
                           xml::Document& documento, QStringList& parametri);

// Check 1: the paid-in capital of S1 or S2 panel 8 against the partners list
// of INT S. A text that is no number is reported ("ERR-05") instead of
// ending the pass.
bool CoerenzaCapitaleElencoSoci(const PraticaPtr& pratica, xml::Document& documento);
// Check 2: no INT P (or I1) with both the artisan and the trade INPS panels.
bool ControlloArtigianiCommercio(const PraticaPtr& pratica, xml::Document& documento);
// Check 3: an INT P representative for S1 and R of kind 1.
bool ControlloRappresentante(const PraticaPtr& pratica, xml::Document& documento);
// Check 4: an office in some INT P when the filing has an IVA form.
bool ControlloCaricheIVA(const PraticaPtr& pratica, xml::Document& documento);
// Check 5: the INPS referent (RD1) and intermediary (RD2) once each.
bool ControlloReferenteIntermediario(const PraticaPtr& pratica, xml::Document& documento);

// Occurrence counts and required forms, over rules of the condition language.
bool ControlloOccorrenzeIVA(const PraticaPtr& pratica, xml::Document& documento);
bool ControlloNumeroOccorrenze(const PraticaPtr& pratica, xml::Document& documento, const QString& codiceModulo,
                               const QString& regola, const QString& coordinata, int minimo, int massimo);
// The parts of the coordinate before the first operator found in the rule.
QStringList EstraiCoordinata(const QString& regola);
// The rule table's description of a coordinate, or "altro dato".
QString DescrizioneCoordinata(const QStringList& parti);
bool ControlloModuliInpsDM(const PraticaPtr& pratica, xml::Document& documento);
// The findings of the report's root from the one at position prima on end
// with perche: why the filing meets them (a choice of the output run's
// windows that a validation from the workbench does not make).
void DicePerche(xml::Document& documento, int prima, const QString& perche);
extern const QString kPercheInpsDM;
bool ControlloPresenzaModulo(const QString& codiceModulo, const QString& regola, xml::Document& documento,
                             const PraticaPtr& pratica);

// Check 6: the INPS company code of INT P, I1 and I2 (may turn a field valid).
bool ControlloCodiceAziendaINPS(xml::Document& documento);
// Check 7: the INPS declarations against the persons flagged "preposto".
bool ControlloDichiarazioniPreposto(xml::Document& documento);
// Check 8: the detail fields of INT P contributions; always True.
bool ControlloConferimenti(xml::Document& documento);

}  // namespace ControlliIncrociati
