#pragma once
// Small file systems of the child's own (tmpfs), to fill up for real: the
// kernel answers a write that does not fit with "no space left on device"
// to every part of the program alike (the engine, the converters, the files
// it copies). The child enters a private mount namespace of a user namespace
// of its own, so an ordinary user may mount them and nothing outside sees
// them.

#include <QString>

namespace guasti {

// Enters the namespaces when GUASTI_TMPFS names a folder, mounts a tmpfs of
// GUASTI_TMPFS_MB megabytes (64 by default) on it and makes it the folder of
// temporary files (TMPDIR). Called before main (a process of one thread).
// False when it was asked and the system refused.
bool tmpfsAvviato();
// Whether GUASTI_TMPFS asked for it.
bool tmpfsChiesto();
// Further tmpfs and filling them: testsupport::montaTmpfs and riempi
// (tests/support/DiscoPiccolo.h).

}  // namespace guasti
