#pragma once
// The INPS office of a seat in Rome: the city's offices each serve their own
// postcodes (TABELLA_CSI), so an office chosen for a seat whose municipality
// is "ROMA" (any case) and whose postcode some office serves must be one
// that serves that postcode. A postcode no office lists accepts any office.

#include "core/common/INPSDM.h"
#include "platform/ui/Ui.h"

#include <QString>

namespace funzioniGUI {

// Run after the office box's lookup left an item chosen: an office refused
// by the rule shows "La sede di competenza INPS che hai scelto non è ammessa
// per il comune indicato nei dati della Sede" (information) and empties the
// box. True when it was refused.
bool RifiutaSedeINPSRoma(const INPSDM::SediINPS& sedi, ui::TextBox& sede, const QString& comune, const QString& cap);

}  // namespace funzioniGUI
