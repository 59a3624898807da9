#pragma once
// A document the program has produced (a PDF, a text) is shown to the user:
// it opens with the desktop's handler, or, where there is none, a box says
// where the file is, so that a command never seems to do nothing.

#include <QString>
#include <QStringList>

namespace MostraDocumento {

// percorso: the file (a Windows-style path of the program is resolved);
// descrizione: what it is, as the box names it ("La visura a quadri").
// False when the file does not exist (nothing is shown then).
bool apri(const QString& percorso, const QString& descrizione);
// Several files of one document (one a print job): each opens; where there is
// no handler one box lists them all.
bool apri(const QStringList& percorsi, const QString& descrizione);
// A folder the program has produced opens in the desktop's file manager, or,
// where there is none, a box says where it is. False when it does not exist.
bool apriCartella(const QString& percorso, const QString& descrizione);

}  // namespace MostraDocumento
