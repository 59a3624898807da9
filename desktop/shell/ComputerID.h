#pragma once
// The computer's name, the workstation identity when the profile has none.

#include <QString>

namespace ComputerID {

// The computer's network name (upper case, at most 15 characters), or an
// empty text when the system does not give one.
QString LeggiNomeComputer();

}  // namespace ComputerID
