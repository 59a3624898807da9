#pragma once
// The small pictures of the form framework, drawn once per run (each call
// gives the same pictures, so that their handles compare equal):
// - the nine pictures of the tab marks, which the main window keeps in its
//   image list ImageList1: 1 "WarningOld" red triangle with "!", 2
//   "WarningYellow" a yellow asterisk (a mandatory panel), 3 "Exclamation"
//   yellow circle with "!", 4 green tick (valid), 5 red cross (invalid), 6
//   green asterisk (mandatory, valid), 7 red asterisk (mandatory, invalid),
//   8 blue asterisk (mandatory, with warnings), 9 blue tick (with warnings):
//   the mandatory family is an asterisk, not a warning sign;
// - the three pictures of a panel's state in the workbench's panel list:
//   1 filled, 2 to check, 3 not filled;
// - the picture of a link to the compilation guide, a blue "?".

#include "platform/ui/Containers.h"
#include "platform/ui/ImageList.h"

namespace ImmaginiSegni {

// Picture i (1 to 9) of the tab marks.
ui::Picture immagineScheda(int i);
// Fills the list with the nine tab pictures, in order, with their keys.
void CaricaImmaginiSchede(ui::ImageList& lista);

// Picture i (1 to 3) of the panel states.
ui::Picture immagineStatoRiquadro(int i);
void CaricaImmaginiStatiRiquadro(ui::ImageList& lista);

// The picture of a link to the compilation guide.
ui::Picture immagineGuida();

}  // namespace ImmaginiSegni
