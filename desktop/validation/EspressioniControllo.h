#pragma once
// The control expressions that the rule table attaches to fields, sub-panels
// and panels, copied into the controllo attribute of their report elements,
// and the walkers that run them over a report.
//
// An expression is a list of items separated by ";", each a function name,
// "(", its arguments separated by "," and a closing character (dropped
// whatever it is); nothing is trimmed or quoted. A name is one of the
// built-in rule functions (automation/rules/FunzioniControllo.h, matched
// exactly), a function of the outside DIA component when it contains "DIAP_"
// in any case, or else the name of a check class ("NewZelvoDll3.cls" + the
// name). The items run in order as a conjunction that stops at the first one
// that leaves the outcome other than OK ("FermaSe" stops it when its
// condition holds); each function writes its own findings on the report.
//
// The run's state (stato(), contesto()) says whether a whole filing is
// validated and whether boxes may be shown.

#include "desktop/validation/Validazione.h"

namespace EspressioniControllo {

using Validazione::PraticaPtr;
using newZelvoDll3::EsitoPtr;

// The outcome of the element's expression; nullptr when the evaluation
// failed (an item with too few arguments shows "Funzione con numero errato di
// parametri" when boxes are allowed). A check class that cannot be created is
// an avviso "ERR-" + name and an outcome ERRORI.
EsitoPtr EsecuzioneFunzioniControllo(const PraticaPtr& pratica, xml::Node nodo, xml::Document& documento);

// The walkers over "//campo", "//sottoriquadro" and "//riquadro" elements with
// valido "1" and a controllo: the fold of the outcomes that were not OK (a
// failed evaluation counts as ERRORI), each carried up to the element's
// ancestors; an element left valid and empty (a panel: without children) is
// removed. ControlloDaScript traps its own failures (box "Errore su funzione
// ControlloDaScript", nullptr); the other two let them reach the caller.
EsitoPtr ControlloCampiDaScript(const PraticaPtr& pratica, xml::Document& documento);
EsitoPtr ControlloDaScript(const PraticaPtr& pratica, xml::Document& documento);
EsitoPtr ControlloRiquadriDaScript(const PraticaPtr& pratica, xml::Document& documento);

// The elements of the report with a controllo, for the three walkers, found
// by one walk of the report: a caller that runs them in a row (nothing in
// between adds a controllo) takes these once instead of a walk each. Each
// walker still keeps only those with valido "1" as it starts, and skips one
// no longer in the report.
struct DaControllare {
    xml::NodeList campi, sottoriquadri, riquadri;
};
DaControllare ElementiDaControllare(const xml::Document& documento);
EsitoPtr ControlloCampiDaScript(const PraticaPtr& pratica, xml::Document& documento, const xml::NodeList& elementi);
EsitoPtr ControlloDaScript(const PraticaPtr& pratica, xml::Document& documento, const xml::NodeList& elementi);
EsitoPtr ControlloRiquadriDaScript(const PraticaPtr& pratica, xml::Document& documento, const xml::NodeList& elementi);

// Reads together (one round trip on a server) what the built-in functions of
// the elements' expressions look up by the elements' values, where that is
// known before they run (see funzioniControllo::lettura), so that the walkers
// over them then find it read. Reads nothing else; raises nothing.
void LeggiInAnticipo(const DaControllare& elementi);

// Folds valore into the valido of each ancestor of nodo below pratica (an
// absent or blank valido counts as OK); nodo itself and pratica stay.
void PropagaEsito(xml::Node nodo, long valore);

}  // namespace EspressioniControllo
