#pragma once
// A form's field table (install/campi/<form>.campi, format in the folder's
// README): the form's panels and fields with everything their rule rows, their
// coordinate map and their panel-view guide lines are made of. Plain C++, so
// that the build can run the generator before any library of the program
// exists.

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace campi {

// A line of a field table that cannot be read: file, line number and why.
class ErroreTabella : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Campo {
    int z = 0;
    std::string tabella;       // table that holds the datum
    std::string colonna;       // its column (coordinate map and panel view)
    std::string azione;        // control action: O F V D C R A AF M S
    std::string titolo;        // the field's title (Descrizione_Campo)
    std::string condizione;    // AzioneC
    int alternativa = 0;       // AzioneAlternativa, 0 for none
    std::string controllo;     // controlloValore
    std::string sottoriquadro; // Descrizione_Sottoriquadro
    std::string regola;        // column the rule reads, when it is not colonna
    std::string etichetta;     // label of the panel view (default: titolo)
    std::string formato;       // D X Y E, or empty
    std::string testo;         // enumeration list of format E
    char tipo = ' ';           // panel-view kind: ' ', T, S, M (set by finalizza)
    int larghezza = 0;         // panel-view width
    bool memo = false;         // flgMemo
    bool scelta = false;       // FlgScelta
    bool siNo = false;         // FlgSiNo
    bool esportato = true;     // in the coordinate map and the panel view
    std::string ctl;           // the window control bound to the field ("txt(0)"), or empty
    // The control of the window of a kind, where the form's windows differ
    // ("2:txt(0) 0:txt(7)"): it takes the place of ctl under that kind.
    std::map<int, std::string> ctlPerTipo;
    bool marca = false;        // marked mandatory on the window although its action is not O
    // Why a user does not type the field although the table names its
    // control (fuori="<kind>: <reason>"): kind assente (the window does not
    // bind the control), chiuso (the control is disabled for every kind),
    // procedura (a wizard fills it), finestra (the window fills it from
    // another action of the user); empty for a field the user types.
    std::string fuori;
    std::string fuoriMotivo;
    // Legal-form overrides: action letter -> names of code sets (insieme).
    std::map<std::string, std::vector<std::string>> formeGiuridiche;
    int riga = 0;              // line of the table, for messages

    // The column the rule row names.
    const std::string& colonnaRegola() const { return regola.empty() ? colonna : regola; }
};

struct Riquadro {
    int y = 0;
    std::string azione;    // O, V or F (ordinary)
    std::string titolo;
    std::string schede;    // tab list of the form window
    std::string controllo; // the panel's control expression
    char tipo = ' ';       // T: its rows repeat although they are the form table's
    std::vector<std::string> regole; // the rule sets it belongs to; empty: the form's
    int ordine = 0;        // Orderkey of the panel row (10, 20, ...)
    // Further controls of the panel that bind no field (grids and their
    // buttons, option buttons of a hidden box, note link, clear button, pickers).
    std::vector<std::string> controlli;
    std::vector<int> tipi; // window kinds of its controls; empty: the module's
    // The entries of controlli= and schede= written for one window kind only
    // ("2:Grid(6)", "0:SSTab1-1"); schede above holds every group.
    std::map<int, std::vector<std::string>> controlliPerTipo;
    std::string schedeComuni;                  // the groups without a kind
    std::map<int, std::string> schedePerTipo;  // the groups of each kind
    std::vector<Campo> campi;
    int riga = 0;
};

// One rule set of the form: the form's only one, or that of one of its kinds
// when each kind has its own (tipo lines), which is also the window kind of
// its panels' controls. Its panels are in the form's order, their fields
// those the kind's rules name, their controls those of the kind's window.
struct Regole {
    int tipo = 0;                // the kind (tipoModulo), 0 for a form with one rule set
    std::string codiceControllo; // the rule set
    std::vector<Riquadro> riquadri;
    int riga = 0;
};

// A row of mandatory marks (table ctr), by the key the window looks it up with.
struct Marche {
    std::string modello; // model of the form shown, "0" for a filing's base form
    int tipo = 0;        // attachment kind
    std::string base;    // model of the base (or parent) form
    // The window kind whose panels, controls and tabs the row lists (the
    // form's windows differ by kind); -1000: the whole table.
    int finestra = kNessunaFinestra;
    int riga = 0;
    static constexpr int kNessunaFinestra = -1000;
};

// A column of the form's tables that the windows write and the filing data
// file does not carry, with the reason (a Part keeps it to the program, it is
// read again from the filing's header, ...): colonna "*" for every column of
// the table.
struct Locale {
    std::string tabella;
    std::string colonna;
    std::string motivo;
    int riga = 0;
};

struct Modulo {
    std::string codice;          // Coord_X / CodX
    std::string codiceControllo; // the rule set of a form with one (empty when its kinds have theirs)
    std::string guida;           // name of the guide files, MOD_<guida>.KEY/.FRM
    std::string tabella;         // the form's own table
    std::string titolo;          // opening line of the form in the panel view
    std::map<std::string, std::vector<std::string>> insiemi; // named sets of legal-form codes
    // Every panel of the form once, with the fields of all its kinds, in the
    // form's order: the coordinate map, the legal-form overrides and the guide
    // files. For a form with one rule set, that set's panels.
    std::vector<Riquadro> riquadri;
    std::vector<Regole> regole;  // the rule sets, at least one
    std::vector<int> tipi{0};    // window kinds (Ctr_Riquadri.TipoModulo) of the panel controls
    std::vector<Marche> marche;
    std::vector<Locale> locali;  // the columns that stay in the program, with their reasons
    std::string file;
};

// The locale line of a column (its own, or its table's "*"), or nullptr; the
// names are compared without regard to case, as the database compares them.
const Locale* locale(const Modulo& m, const std::string& tabella, const std::string& colonna);

// Reads a field table; ErroreTabella names the file and line of the first
// fault (syntax, a repeated panel or field, fields out of order, an unknown
// action, a missing width, an optional panel without control expression, a
// control name that is none or is named twice in a panel, a repeated marks
// key, a field that two kinds give differently, a kind whose panels leave the
// form's order, marks of a kind the form does not have, a locale line without
// its reason, repeated, or naming a column the data file carries, a field the
// window binds whose column the data file carries nowhere and no locale line
// names).
Modulo leggi(const std::string& percorso);
Modulo leggiTesto(const std::string& testo, const std::string& nomeFile);

// The panels the window of that kind shows, with its controls: those of the
// kind's rule set, or the form's panels for a form with one rule set (any
// kind). Empty for a kind the form does not have.
const std::vector<Riquadro>& riquadriDelTipo(const Modulo& m, int tipo);

// The table as the window of one kind sees it: the panels whose kinds hold
// it, each field's and panel's controls and tabs of that kind (an entry
// without a kind serves every kind of its panel); a field without a control
// of that kind has none. For a form with one rule set whose windows differ
// by kind (INT P).
Modulo vistaTipo(const Modulo& m, int tipo);
// Every window kind of the table's panels, in the order first met.
std::vector<int> tipiModulo(const Modulo& m);

// The rule sets of a panel of a form with one rule set (its own list, or the
// form's rule set), and every rule set of the form, the form's own first.
std::vector<std::string> regoleDel(const Modulo& m, const Riquadro& r);
std::vector<std::string> regoleDel(const Modulo& m);

// The template group of a field in the panel view: "F" and its field number
// in three digits.
std::string gruppo(const Campo& c);

// Text in ISO-8859-1 (the single-byte code of the filing data file and of the
// guide files) from UTF-8; a character outside it becomes "?".
std::string inLatin1(const std::string& utf8);

}  // namespace campi
