#pragma once
// The notice of a changed legal form for a filing that carries the
// shareholder list INT S: its capital is split in quote (shares of a limited
// company) or azioni (shares of a joint-stock company), and a new legal form
// may split it the other way. Reads the current filing (idPraticaCorrente).

#include "platform/ui/Containers.h"

#include <QString>

namespace funzioniGUI {

// "Q" (the INT S is in azioni and must become quote), "A" (the other way) or
// "" (no INT S, or nothing to convert). A legal form without a row of
// T_INFO_TipoSocieta counts as azioni; an INT S entry without its MODULO_INTS
// row raises.
QString ConversioneCapitaleINTS(const QString& formaGiuridica);
// Computes the kind into tipo and writes the notice for "A" or "Q" into the
// label (true); an empty legal form, or nothing to convert, leaves the label
// as it was (false).
bool SegnalaCambioFormaGiuridica(const QString& formaGiuridica, ui::Label& etichetta, QString& tipo);

}  // namespace funzioniGUI
