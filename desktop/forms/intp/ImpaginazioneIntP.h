#pragma once
// What the INT P windows' pages need beyond the layout kit: controls kept
// together as one cell of a row, a fixed text that wraps.

#include "platform/ui/Ui.h"

#include <QString>
#include <QWidget>

#include <initializer_list>

namespace intp {

// The controls side by side, left aligned, in one widget without margins
// (a code box and its list, a pair of row buttons).
QWidget* insieme(QWidget* genitore, std::initializer_list<QWidget*> controlli);
// A fixed text that wraps.
ui::Label* testoFisso(QWidget* genitore, const QString& testo);

// The texts of panel AC: what the declaration completes, for whom it is,
// and the four reasons of a non-registration (motivoNonIscrizione(1) to 4).
QString integrazioneAC();
QString daCompilareAC();
QString motivoNonIscrizione(int numero);

}  // namespace intp
