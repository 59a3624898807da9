/*
 * Passes text to and from the application's clipboard object, which is there only while a
 * QGuiApplication exists.
 */
#include "platform/ui/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ui::clipboard {

QString getText() { return QGuiApplication::clipboard()->text(); }
void setText(const QString& text) { QGuiApplication::clipboard()->setText(text); }
void clear() { QGuiApplication::clipboard()->clear(); }

}  // namespace ui::clipboard
