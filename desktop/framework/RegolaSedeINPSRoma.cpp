/*
 * Checks an INPS office against the postcode of a seat in Rome, and clears a refused choice.
 */
#include "desktop/framework/RegolaSedeINPSRoma.h"

namespace funzioniGUI {

bool RifiutaSedeINPSRoma(const INPSDM::SediINPS& sedi, ui::TextBox& sede, const QString& comune, const QString& cap) {
    // "Roma" and "ROMA" go on to the postcode check; an empty or different municipality accepts
    // the office at once.
    if (comune.isEmpty() || comune.compare(QLatin1String("ROMA"), Qt::CaseInsensitive) != 0) return false;
    if (!INPSDM::EsisteSedeINPSPerCap(sedi, cap) || INPSDM::SedeINPSAmmessa(sedi, sede.text(), cap)) return false;
    ui::msgBox(QStringLiteral("La sede di competenza INPS che hai scelto non è ammessa per il comune indicato nei dati "
                              "della Sede"),
               ui::vbInformation);
    sede.setText(QString());
    return true;
}

}  // namespace funzioniGUI
