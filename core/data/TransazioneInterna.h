#pragma once
// Internal to core/data: what the program's transactions and the filings'
// locks share.

#include "platform/com/Oggetto.h"

#include <QSet>

namespace dati::interno {

// The filings taken for the outermost open transaction of the default
// workspace (cleared when it ends), and how deep the program's transactions
// are nested there.
QSet<long>& praticheRiservate();
int& livelloTransazioni();

// The network component made ready (nullptr when not needed), and the
// question for one filing inside the transaction (conLaScrittura: as
// riservaPraticaConLaScrittura asks it).
com::ObjectPtr componenteRete();
void chiediRiserva(const com::ObjectPtr& rete, long idPratica, bool conLaScrittura = false);

}  // namespace dati::interno
