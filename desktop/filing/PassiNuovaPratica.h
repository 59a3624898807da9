#pragma once
// What the two steps of the new-filing wizard share: the opening of each step
// and the address of the online platform (the import window reads it too). Step 1 (frm_2_NuovaPratica.cpp)
// defines them; step 2 includes this header and never step 1's, so only step
// 1 includes the other's.

#include <QString>

// The address of the online platform that the transfer notice, the third
// tab's link and the import window's refusal of such a filing lead to: the
// setting IndirizzoTolmar of section Importazione of the profile.
QString IndirizzoTolmar();

// The two steps, each a new window that goes when it has closed: step 1
// (modal from the main window, modeless when step 2 goes back to it) and
// step 2 (modal).
void apriPassoUno(bool modale);
void apriPassoDue();
