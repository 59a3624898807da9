#pragma once
// clsCodiceZelvo: filing codes. A code has 8 characters made from the clock:
// the month (1-9, A, B, C), the day (01-31), the hour as a letter (A = 1
// o'clock to X = 24, midnight), the minutes and the seconds (00-59).
//
// - CreaCodice: a new code from the clock.
// - CodiceZelvoValido: True when the text has that form (upper-case letters
//   only); never raises.
// - LeggiDaNomeFile: the code that names a file ("C:\x\ABCD1234.U3T.XML" or
//   an U3T file), "" when the file's base name holds no valid code.

#include <QString>

namespace newZelvoDll3 {

class clsCodiceZelvo {
public:
    QString CreaCodice();
    QString LeggiDaNomeFile(const QString& urlFile);
    bool CodiceZelvoValido(const QString& codice);
};

}  // namespace newZelvoDll3
