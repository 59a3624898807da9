#pragma once
// The two editions of the program. The edition comes from the executable's
// name: "Pirel Zodu" when it is the sibling edition's, "Zelvo Zodu" for any
// other name; the database's edition marker then decides whether the
// database may be opened.

#include <QString>

namespace Edizione {

inline const QString kZelvo = QStringLiteral("Zelvo Zodu");
inline const QString kPirel = QStringLiteral("Pirel Zodu");
// The base names of the two editions' executables.
inline const QString kEseguibileZelvo = QStringLiteral("newZelvo");
inline const QString kEseguibilePirel = QStringLiteral("newPirel");

// The running executable's base name (without folder and extension). Tests
// set another one; an empty name goes back to the real one.
QString nomeEseguibile();
void impostaNomeEseguibile(const QString& nome);

// The executable is the sibling edition's (compared without regard to case).
bool eseguibilePirel();
// "Pirel Zodu" for the sibling edition's executable, else "Zelvo Zodu".
QString nomeApplicazioneDaEseguibile();

}  // namespace Edizione
