/*
 * Keeps the key test and the raising of errors outside the template, so that the instantiations of
 * Collezione share one compiled copy.
 */
#include "automation/model/Collezione.h"

namespace newZelvoDll3::collezione {

void chiaveDuplicata() {
    throw vb::Errore(457, QStringLiteral("Questa chiave è già associata a un elemento dell'insieme."));
}

void indiceAssente(const vb::Variant& indice) {
    throw vb::Errore(eChiave(indice) ? vb::err::ChiamataNonValida : vb::err::IndiceFuoriIntervallo);
}

bool eChiave(const vb::Variant& indice) { return indice.isString(); }

}  // namespace newZelvoDll3::collezione
