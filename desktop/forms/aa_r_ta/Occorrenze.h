#pragma once
// What the family's windows share: the registry look-ups (the rows found are
// counted and, when there are several, the occurrence picker lets the user
// choose one) and the window's main tab control.

#include "platform/dao/Dao.h"

#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>

namespace aaRta {

// A column of the current row as text (Null as "").
QString campo(dao::Recordset& rs, const char* nome);

// False when rs holds no row. With several rows the picker shows them under
// titoli (the columns of nascoste hidden), headed prima + the count + dopo,
// and leaves rs on the row chosen (by its field chiave); true when rs then
// stands on a row.
bool posizionaOccorrenza(dao::Recordset& rs, std::initializer_list<const char*> titoli, const QList<long>& nascoste,
                         const QString& prima, const QString& dopo, const QString& chiave);

}  // namespace aaRta

namespace ui {
class ComboBox;
class SSTab;
}
class QWidget;

namespace aaRta {

// Fills the list with one item per row of sql (voce gives its text) and
// chooses the row whose chiave is scelto (none for 0), which runs the list's
// click.
void riempiElenco(ui::ComboBox& elenco, const QString& sql, const char* chiave, long scelto,
                  const std::function<QString(dao::Recordset&)>& voce);

// The window's tab control over its body, named nome, with a tab per caption
// (UTF-8), and the row of commands (barra) under it.
ui::SSTab* schedeFinestra(QWidget* corpo, QWidget* barra, const QString& nome,
                          std::initializer_list<const char*> didascalie);

}  // namespace aaRta
