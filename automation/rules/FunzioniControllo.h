#pragma once
// The names that the control expressions of the rule table give to the rule
// functions: one table by which the validation engine calls each of them.
//
// An expression is a list of items "Name(a0,a1,...)" separated by ";". For
// each item the engine looks the name up here (exactly, letter case
// counting):
// - a built-in name (tabella(), in the engine's order): when daEseguire()
//   holds, esegui() calls the rule function of the Scripting object with the
//   item's arguments converted as the row says, and the engine folds the
//   result: condizione with AndBool, or esito with AndEsito (Vavavuzidadevev);
//   for FermaSe a True condizione stops the expression. After CampoData, while
//   the outcome is still OK, the engine also runs the date check class
//   "NewZelvoDll3.clsContrVE42" (dopoControlloDate).
// - a name containing "DIAP_" in any case (tipoDi() gives DIAP): a function
//   of the outside DIA component.
// - any other name (tipoDi() gives ClasseControllo): the check class created
//   by identificativoClasse(name), "NewZelvoDll3.cls" + the name (identifiers
//   compare without regard to case, so ContrVE29 creates ClsContrVE29),
//   initialised with Init(filing, database, report, arguments, element,
//   whole-run flag) and read through Esito (ClasseControllo.h).
//
// Arguments are the item's texts, untrimmed, numbered from 0. A row that
// reads an argument the item does not have raises 9, which the engine shows
// as "Funzione con numero errato di parametri"; an argument that does not
// convert (int() of a text that is no number) raises 13. Errors raised by a
// rule function reach the engine unchanged.
//
//  name                      runs when                          call
//  RangeValidoOccorrenze     always                             (a0, int a1, int a2, int a3, node)
//  ValutaQuoteAzioni         text                               (a0, filing.Quote, node, a1 or "")
//  AnnoNascitaCorretto       text                               (node)
//  CampoIMF                  text                               campoIMF(node)
//  CampoEUID                 text                               campoEUID(node)
//  CampoData                 text                               (node), then the date check class
//  CampoNumerico             text                               (node)
//  EsistenzaInQuery          whole, text                        (db, a0, a1, a2, node)
//  EsistenzaInTabella        whole, text                        (db, a0, a1, node, int a2 or 0)
//  CaratteriValidi           whole, text                        (a0, node)
//  CodiceValido              whole, text                        (a0, node)
//  Confronto                 whole, text                        (a0, node)
//  SingoloValoreSe           text; whole with one argument      (a0, node, bool a1 or False)
//  EsisteAlmenoUnoSe         whole, text                        (a0, a1, node), Pratica set again
//  Dipendenza                whole; single form: Ambito(a1)     (a0, a1, node, a2 or "")
//  DipendenzaFG              whole                              (a0, a1, node, filing, a2 or "")
//  FermaSe                   always                             EvalBool(a0, node): True stops
//  SedeCompetenzaValida      whole, text                        (node)
//  CodiceValidoSE            text                               (a0, node)
//  ConfrontaCFRecCoda        text, company's tax code           (a0, the company's tax code, node, a1)
//  CodiceValidoXModBase      whole, text                        (a0, node, a1 or "")
//  ControlloP19              whole, text                        (node, report)
//  LimitiLunghezza           text                               (a0, a1, node)
//  LimitiNRighe              text                               (a0, a1, a2, node)
//  CoerenzaLookup            text                               (a0, a1, a2, a3, node)
//  RangeCodiciValidi         text                               (a0, node)
//  Vavavuzidadevev           address library present            (a0 ... a6, node) -> outcome
//  ErroreSe                  text                               (a0, node, a1)
//  SeCittadinoUE             always                             (node, a0, report)
//  ControlloVE28             always                             (node, report)
//  ValutaTipoDichiarazione   always                             (node, report)
//  ValutaCapitaleSociale     always                             (node, report, filing)
//  ValutaCapitaleSocialeRiq  always                             (node, report, filing)
// "text": the element's text is not blank; "whole": a whole-filing run;
// "Ambito(a1)": AmbitoStessoModello(a1, node), read only in a single-form run.

#include "automation/model/EsitoValidazione.h"
#include "automation/model/Pratica.h"
#include "automation/rules/Scripting.h"
#include "platform/dao/Dao.h"
#include "platform/xml/Document.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace newZelvoDll3::funzioniControllo {

// When a built-in function runs, as flags that all must hold.
enum Condizione : unsigned {
    Sempre = 0,
    TestoPresente = 1,           // the element's text is not blank
    SoloCompleta = 2,            // only in a whole-filing run
    CompletaSeUnArgomento = 4,   // with a single argument only in a whole-filing run
    AmbitoSeParziale = 8,        // in a single-form run only when AmbitoStessoModello(a1, node)
    CodiceFiscaleImpresa = 16,   // the company's tax code is not blank
    Normalizzatore = 32,         // the address library was found at start-up
};

enum class Piega { AndBool, AndEsito, FermaSe };

// What one call needs besides the item's arguments.
struct Chiamata {
    Scripting& funzioni;               // the evaluation's rule-function object
    std::shared_ptr<Pratica> pratica;  // the filing under validation
    dao::DatabasePtr db;               // the main database
    xml::Document rapporto;            // the report document
    xml::Node nodo;                    // the element under evaluation
    bool validazioneCompleta = false;
    bool normalizzatorePresente = false;
};

struct Risultato {
    bool condizione = true;  // AndBool and FermaSe
    EsitoPtr esito;          // AndEsito
};

struct Funzione {
    QString nome;
    unsigned condizione;
    Piega piega;
    bool dopoControlloDate;  // CampoData: the date check class follows
    std::function<Risultato(Chiamata&, const QStringList&)> esegui;
};

// The built-in functions in the engine's order.
const QList<Funzione>& tabella();
// The built-in function of that name (exact, case counting), or nullptr.
const Funzione* cerca(const QString& nome);
// Whether the function runs for this call.
bool daEseguire(const Funzione& f, Chiamata& c, const QStringList& argomenti);
// The read the built-in function of that name makes on an element's value,
// where it is known before it runs (EsistenzaInTabella): for a caller that
// reads it ahead. nullopt for any other function or where it reads nothing;
// raises as the function would.
std::optional<std::pair<QString, dao::Params>> lettura(const QString& nome, dao::Database& db, const QStringList& argomenti,
                                                       const QString& valore);

enum class Tipo { Integrata, DIAP, ClasseControllo };
Tipo tipoDi(const QString& nome);
// "NewZelvoDll3.cls" + the name, the identifier of a named check class.
QString identificativoClasse(const QString& nome);

}  // namespace newZelvoDll3::funzioniControllo
