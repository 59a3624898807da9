#pragma once
// BloccoIndirizzo: an address of a form window (a seat, a residence, a place
// of birth) declared by naming its controls; the skeleton (FormModulo) wires
// it when the window loads. Every control but comune may be missing; a
// block with no state is in Italy.
//
// What the skeleton does with it:
// - the municipality box is at least as wide as the longest municipality
//   name of TABELLA_COM, which it shows whole;
// - state and province are code fields (CampoCodice, TABELLA_STA with Italy
//   first, TABELLA_PRV): the code box and its combo kept in step, wrong codes
//   refused on leaving with "Codice Stato inserito non Corretto!" / "Codice
//   Provincia inserito non Corretto!" titled `titoloCodici`;
// - the state rule, on every change of the state box, also while the window
//   or a row loads and when "A&nnulla" reads the row again, and for a block
//   in a grid's detail whenever the skeleton enables the detail's controls
//   together (the grid loaded, a row chosen, "Aggiungi"): an empty state,
//   or one other than "I", empties the province; in a panel to compile (or a
//   block of no panel) the province, its combo and "Cerca" are enabled only
//   for Italy, with the address library "Normalizza" too; with
//   provinciaColoreStato the province of an Italian address takes the state
//   box's background; outside loading the normalisation state is emptied,
//   and a change from another state back to Italy empties a municipality
//   that is no Italian one (a foreign town typed meanwhile) and the postcode;
// - provinciaConComune: the province and its combo are enabled only for
//   Italy with a municipality typed, and a change of the municipality applies
//   that again (also while loading); the province's caption
//   `etichettaProvincia` is enabled with the province;
// - outside loading, a change of state, province, municipality, hamlet,
//   street, number or postcode empties the normalisation state box (with the
//   address library), since the address must be normalised again;
// - the municipality search, run by "Cerca" and by leaving the municipality
//   box with a name typed, changed since the box got the focus (not when the
//   user is clicking "Cerca" itself); with cercaSenzaNome also leaving the
//   box empty, each time, changed or not; with cercaAOgniUscita on every
//   leaving, the name changed or not: for
//   Italy (or a block with no state box) RicercaComune fills municipality,
//   province and postcode, or opens the search window when the name is not
//   unique; another state searches nothing; an empty state shows, with
//   avvisoStatoVuoto, "Occorre compilare prima il campo relativo allo Stato"
//   (information, "Attenzione"). "Cerca" marks the window modified;
// - "Normalizza" normalises the address through the address library
//   (NormalizzaIndirizzoControlli); it is hidden without the library;
// - the save, before the window's own checks: the address of a panel to
//   compile (riquadro 0: always) is normalised silently
//   (NormalizzaIndirizzoControlliAuto), then VerificaComune checks the
//   municipality against the province; a refusal (VerificaComune has shown
//   its own box) brings the tab `scheda` of `schede` to the front and stops
//   the save; with a titoloComune the window's warning "Il Comune digitato
//   non corrisponde alla Provincia selezionata!" (exclamation, titoloComune)
//   follows, without one the check's box is the only one;
// - after the marks are drawn the combos take the colour of their code box.

#include "platform/ui/Ui.h"

#include <QString>

struct BloccoIndirizzo {
    int riquadro = 0;
    // Title of the wrong-code messages, and of the warning after a
    // municipality the save's check refused ("": no warning).
    QString titoloCodici;
    QString titoloComune;
    // Title of the province's wrong-code message where it is not the state's
    // ("": titoloCodici).
    QString titoloProvincia;
    // The tab that shows the block; its caption names the panel for VerificaComune.
    ui::SSTab* schede = nullptr;
    int scheda = 0;

    ui::TextBox* stato = nullptr;
    ui::ComboBox* comboStato = nullptr;
    ui::TextBox* provincia = nullptr;
    ui::ComboBox* comboProvincia = nullptr;
    ui::TextBox* comune = nullptr;
    ui::TextBox* frazione = nullptr;
    ui::TextBox* via = nullptr;
    ui::TextBox* civico = nullptr;
    ui::TextBox* cap = nullptr;
    ui::TextBox* normalizzazione = nullptr;  // the normalisation state (bound only with the library)
    // A state and a province chosen from data-bound lists in place of the
    // code boxes (stato, provincia and their combos left out): the code is
    // the list's bound value; the search reads the province's bound value.
    ui::DBCombo* listaStato = nullptr;
    ui::DBCombo* listaProvincia = nullptr;
    ui::CommandButton* cerca = nullptr;
    ui::CommandButton* normalizza = nullptr;
    ui::Label* etichettaProvincia = nullptr;  // with provinciaConComune
    bool provinciaColoreStato = false;
    bool provinciaConComune = false;
    bool avvisoStatoVuoto = false;
    // Leaving an empty municipality box searches as well: with Italy every
    // municipality (of the province typed), with no state the message.
    bool cercaSenzaNome = false;
    // Leaving the municipality box searches every time, with its name changed
    // or not, empty or not (cercaSenzaNome included).
    bool cercaAOgniUscita = false;
    // False for the address of a grid row's detail (the save leaves it to
    // the row's own check, made when the row is stored) and for a window that
    // checks it among its own checks (FormModulo::controllaIndirizzo).
    bool controlloAlSalvataggio = true;
};
