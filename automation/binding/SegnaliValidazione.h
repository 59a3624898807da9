#pragma once
// The marks of a field that the validation report finds in error, by the
// code of the finding: which codes turn the field yellow and which tool tip
// each code gives. One table for the binding class and for the form
// framework's marks on the detail controls of grid rows.

#include <QString>

#include <optional>

namespace newZelvoDll3 {

// Yellow (&HFFFF): "O", "A", "M", "C", "V", "P", "P5" and "VE".
bool segnaleEvidenziato(const QString& codice);

// The tool tip of a finding: "O" "Dato obbligatorio", "A" "Scelta in
// un'alternativa obbligatoria", "M" "Scelta multipla obbligatoria", "V" "Dato
// vietato"; "C" "Campo obbligatorio, dipendente dal valore di '" (the field
// was empty, valore "") or "Campo vietato, dipendente dal valore di '" (it
// held valore), then testo (the field it depends on) and "'"; "P", "P5" and
// "VE" testo itself (the explanation or the message). Other codes give
// nothing: the tool tip is left as it is.
std::optional<QString> suggerimentoSegnale(const QString& codice, const QString& valore, const QString& testo);

}  // namespace newZelvoDll3
