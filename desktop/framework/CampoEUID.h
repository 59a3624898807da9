#pragma once
// The EUID of a company on a form window (state, business register and
// registration number): the register box and its combo depend on the state.
// The state box is a code field of the window (TABELLA_TEC, CampoCodice),
// which keeps it and its combo in step; CampoEUID adds what depends on it.
//
// - riempiRegistri: the combo lists the registers of TABELLA_TER of a state
//   (every register when the state is empty) by code, each as "DESCRIPTION
//   [CODE]", and selects the one whose code is valore (ignoring case); true
//   when some listed code begins with valore.
// - statoCambiato (the state box's change): an empty state empties the
//   register box and disables the register box, its combo and the search; a
//   state of two or more letters that its combo found lists that state's
//   registers with none selected, empties the register box and enables the
//   three; a state of one letter leaves them as they are.
// - registroCambiato (the register box's change): empty, the combo selects
//   nothing; a code shorter than lunghezzaCompleta is looked up among the
//   state's registers (an empty first item, the box keeps its text); a code
//   of that length or longer is looked up strictly (no empty item) and
//   emptied when no register's code is it or begins with it (codes run to
//   eleven characters), so a code of any length the table holds is typed
//   whole.
// - registroErrato (leaving the register box): the code is wrong when the box
//   is empty with a register chosen, shorter than minima characters, or at
//   least that long with no register chosen (minima 1: any code the list
//   chose is right). The window shows its message and empties the box.
// - cercaRegistro: the register search of the state (frm_420_RicercaEUID)
//   opened with the two boxes' texts; a register chosen there is written
//   into the register box, the registration number is not touched.

#include "platform/ui/Ui.h"

#include <QString>

struct CampoEUID {
    ui::TextBox* stato = nullptr;
    ui::ComboBox* comboStato = nullptr;
    ui::TextBox* registro = nullptr;
    ui::ComboBox* comboRegistro = nullptr;
    ui::Control* cerca = nullptr;
    int lunghezzaCompleta = 7;

    bool riempiRegistri(const QString& codiceStato, const QString& valore, bool rigaVuota) const;
    void statoCambiato() const;
    void registroCambiato() const;
    bool registroErrato(int minima) const;
    void cercaRegistro() const;
};
