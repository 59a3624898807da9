#pragma once
// Small helpers shared by the modules of this folder; not part of their
// interface.

#include "platform/dao/Dao.h"
#include "platform/ui/Control.h"

#include <QString>

namespace commonInterno {


// The Windows-1252 code of a character, or -1 when the code page has none.
int codiceAnsi(QChar c);

// A table or column name for SQL text: in brackets unless it already is.
QString nomeSql(const QString& nome);
// The same name as a recordset's field knows it (without brackets).
QString nomeCampo(const QString& nome);

// The text a text box or combo shows; for other controls their default
// property as text.
QString testoControllo(const ui::Control& c);
// Writes the text of a text box or combo (a drop-down list chooses the item
// of that text); other controls are left alone.
void impostaTestoControllo(ui::Control& c, const QString& testo);

// The open main database of globali(); error 91 when there is none.
dao::Database& dbZelvo();

// The line break of message boxes.
inline const QString CR = QStringLiteral("\r");

}  // namespace commonInterno
