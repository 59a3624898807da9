#pragma once
// Starting other programs and opening documents. Programs are started with
// an argument list, never through a shell (callers split what used to be
// one command line into the program and its arguments).

#include <QString>
#include <QStringList>

namespace shellSincrona {

constexpr int kAttesaMassimaMs = 180000;

// Runs the program and waits for it: its exit code; -10 when it has not
// ended within the wait (it is then stopped, with the processes it
// started); -1 when it cannot be started. The calling thread is blocked
// meanwhile. Callers use the standard wait of 180 seconds.
long EseguiSincrono(const QString& programma, const QStringList& argomenti, int attesaMassimaMs = kAttesaMassimaMs);

// Opens a file, folder or web address with the desktop's handler; true when
// the handler was started (a file or folder must exist).
bool ApriDocumento(const QString& documento);

}  // namespace shellSincrona
