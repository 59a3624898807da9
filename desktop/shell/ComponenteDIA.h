#pragma once
// The optional pre-validation component for combined filings (its own two
// models, its own index window), reached late-bound:
//   "zelvoDIA.clsDIA": adeguaDB(db byref, False) -> Boolean; ValModelloDIAP("MODA"
//     or "MODB") -> index; the indexed property Modelli(index) -> an object
//     whose property sigla is that model's base-form code;
//   "VazoDaz.clsParametriCFGZelvo", "zelvoDIA.cls_frm_1000_Indice": see ApriIndiceDIA;
//   "VazoDaz.Pratica": the filing object of its models.
// A database handed to the component by reference may come back as another
// handle; it then becomes dbZelvo.

#include "platform/com/Oggetto.h"

#include <QString>

namespace ComponenteDIA {

// Opens the component's index window for a model code and returns the
// IDPratica of the filing to open (less than 1: none).
long ApriIndiceDIA(const QString& codiceModello, int primo, int secondo, const com::ObjectPtr& pratica);

// The base-form codes of the component's two models ("MODA" and "MODB"), read
// through oggettoDIA; empty when the component is not there.
QStringList sigleModelli();

}  // namespace ComponenteDIA
