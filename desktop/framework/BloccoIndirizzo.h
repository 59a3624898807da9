#pragma once
// BloccoIndirizzo: an address of a form window (a seat, a residence, a place
// of birth) declared by naming its controls; the skeleton (FormModulo) wires
// it when the window loads. Every control but comune may be missing.
//
// What the skeleton does with it:
// - state and province are code fields (CampoCodice, TABELLA_STA with Italy
//   first, TABELLA_PRV): the code box and its combo kept in step, wrong codes
//   refused on leaving with "Codice Stato inserito non Corretto!" / "Codice
//   Provincia inserito non Corretto!" titled `titoloCodici`;
// - the province-and-country rule: an emptied state empties the province;
//   outside loading a state other than "I" empties it too, and the province,
//   its combo, "Cerca" and (with the address library) "Normalizza" are
//   enabled only for Italy;
// - outside loading, a change of state, province, municipality, hamlet,
//   street, number or postcode empties the normalisation state box (with the
//   address library), since the address must be normalised again;
// - "Cerca", for Italy, opens the municipality search (RicercaComune), which
//   fills municipality, province and postcode; the window is marked modified;
// - "Normalizza" normalises the address through the address library
//   (NormalizzaIndirizzoControlli); it is hidden without the library;
// - the save, before the window's own checks: the address of a panel to
//   compile (riquadro 0: always) is normalised silently
//   (NormalizzaIndirizzoControlliAuto), then VerificaComune checks the
//   municipality against the province; a refusal shows "Il Comune digitato
//   non corrisponde alla Provincia selezionata!" (exclamation, titoloComune),
//   brings the tab `scheda` of `schede` to the front and stops the save;
// - after the marks are drawn the combos take the colour of their code box.

#include "platform/ui/Ui.h"

#include <QString>

struct BloccoIndirizzo {
    int riquadro = 0;
    // Title of the wrong-code messages and of the municipality refusal.
    QString titoloCodici;
    QString titoloComune;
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
    ui::CommandButton* cerca = nullptr;
    ui::CommandButton* normalizza = nullptr;
    // False for the address of a grid row's detail (the save leaves it to
    // the row's own check, made when the row is stored) and for a window that
    // checks it among its own checks (FormModulo::controllaIndirizzo).
    bool controlloAlSalvataggio = true;
};
