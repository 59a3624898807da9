/*
 * Passes on the computer name exactly as the platform layer gives it.
 */
#include "desktop/shell/ComputerID.h"

#include "platform/win/Sistema.h"

namespace ComputerID {

QString LeggiNomeComputer() { return win::computerName(); }

}  // namespace ComputerID
