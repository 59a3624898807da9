/*
 * Hands both requests to the platform layer, keeping program and arguments apart, and returns its
 * results unchanged.
 */
#include "core/common/shellSincrona.h"

#include "platform/win/Processi.h"

namespace shellSincrona {

long EseguiSincrono(const QString& programma, const QStringList& argomenti, int attesaMassimaMs) {
    return win::runAndWait(programma, argomenti, attesaMassimaMs);
}

bool ApriDocumento(const QString& documento) { return win::openDocument(documento); }

}  // namespace shellSincrona
