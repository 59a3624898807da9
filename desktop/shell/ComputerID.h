#pragma once
// The computer's name, the workstation identity when the profile has none.

#include <QString>

namespace ComputerID {

// The computer's network name (upper case, whole), or an empty text when
// the system does not give one.
QString LeggiNomeComputer();

}  // namespace ComputerID
