#pragma once
// G_FAMILIARI_COLLABORATORI: the family collaborators of an artisan holder
// (panel AA of I1 and I2), declared once for the grid panels of both forms.

#include "desktop/framework/GriglieComuni.h"

namespace familiariCollaboratori {

const GriglieComuni::TabellaComune& tabella();

}  // namespace familiariCollaboratori
