#pragma once
// clsFilesFunctions: file names and INI values.
//
// - FileInfoName: the file-name part of a path.
// - ControllaNome: True when every character of the name, in upper case, has
//   a Windows-1252 code from 32 to 95 or 8; at the first other character it
//   shows "ATTENZIONE! Il file non può essere allegato perchè il suo nome
//   presenta dei caratteri non ammissibili:" followed by that character (OK
//   alone, no icon) and returns False. An empty name passes.
// - TogliU3TDaNomeFile: cuts the name before its first ".U3T" (found in any
//   case); a name without it stays as it is.
// - LeggiINI: one value of a profile file.

#include <QString>

namespace newZelvoDll3 {

class clsFilesFunctions {
public:
    QString FileInfoName(const QString& fullPathFileName);
    bool ControllaNome(const QString& nomeFile);
    void TogliU3TDaNomeFile(QString& nomeFile);
    QString LeggiINI(QString& mySezione, QString& myCampo, QString& defaultVal, QString& myFileINI);
};

}  // namespace newZelvoDll3
