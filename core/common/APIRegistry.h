#pragma once
// Reading values of the machine's registry. Linux has no registry: the keys
// the program reads are answered from what this machine offers:
//   HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion,
//     "ProgramFilesDir": the folder that holds the program folder (the
//     programs folder of this installation);
//   HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\App Paths\iexplore.exe,
//     default value (""): "xdg-open", the desktop's handler, which opens a
//     web address in the user's browser (as ApriDocumento does).
// Every other key is missing. Key paths compare without regard to case.
// String values come back as the registry gives them: with their
// terminating NUL (cut it with Stringa::TroncaAlNullo).

#include "platform/vb/Variant.h"

#include <QString>

namespace APIRegistry {

constexpr long HKEY_LOCAL_MACHINE = 0x80000002L;
constexpr long KEY_QUERY_VALUE = 0x1;
constexpr long KEY_READ = 0x20019;
constexpr long ERROR_SUCCESS = 0;
constexpr long ERROR_FILE_NOT_FOUND = 2;
constexpr long ERROR_INVALID_HANDLE = 6;

// Opens a key under a root key: ERROR_SUCCESS and the key's handle in
// phkResult, or ERROR_FILE_NOT_FOUND for a key that does not exist.
long RegOpenKeyEx(long hKey, const QString& lpSubKey, long ulOptions, long samDesired, long& phkResult);
// Closes an opened key; ERROR_INVALID_HANDLE for a handle that is not open.
long RegCloseKey(long hKey);

// Reads one value of an open key (an empty name reads the key's default
// value): 0 and the value (a String, with its NUL), ERROR_FILE_NOT_FOUND
// for a missing value and ERROR_INVALID_HANDLE for a key that is not open,
// leaving `valore` as it was.
long LeggiValoreRegistro(long hKey, const QString& nomeValore, vb::Variant& valore);

}  // namespace APIRegistry
