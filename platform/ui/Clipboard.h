#pragma once
// The system clipboard's text.

#include <QString>

namespace ui::clipboard {

QString getText();
void setText(const QString& text);
void clear();

}  // namespace ui::clipboard
