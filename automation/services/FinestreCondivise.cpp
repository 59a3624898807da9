/*
 * Keeps one opening procedure per shared window in a function-local static and forwards open
 * requests to it, so the calling classes need no link to the window code. A procedure must be
 * installed before its window is opened, and a later install replaces the earlier one.
 */
#include "automation/services/FinestreCondivise.h"

#include "platform/vb/Errore.h"

namespace newZelvoDll3 {

namespace {
// Built on the first call, so a module may install its procedure during static initialisation,
// whatever the order between source files.
FinestraPersoneFisiche& personeFisiche() {
    static FinestraPersoneFisiche f;
    return f;
}
FinestraSelezioneOccorrenze& selezioneOccorrenze() {
    static FinestraSelezioneOccorrenze f;
    return f;
}
[[noreturn]] void mancante(const char* finestra) {
    throw vb::Errore(vb::err::ComponenteNonCrea,
                     QStringLiteral("La finestra %1 non è disponibile").arg(QString::fromLatin1(finestra)));
}
}  // namespace

void installaFinestraPersoneFisiche(FinestraPersoneFisiche apri) { personeFisiche() = std::move(apri); }
void installaFinestraSelezioneOccorrenze(FinestraSelezioneOccorrenze apri) { selezioneOccorrenze() = std::move(apri); }

void apriPersoneFisiche(ApriPersoneFisiche& argomenti) {
    // Calling an empty std::function would throw std::bad_function_call; this test raises an error
    // that names the window instead.
    if (!personeFisiche()) mancante("frm_19_PersoneFisiche");
    personeFisiche()(argomenti);
}

void apriSelezioneOccorrenze(ApriSelezioneOccorrenze& argomenti) {
    if (!selezioneOccorrenze()) mancante("frm_70_SelezionaOccorenza");
    selezioneOccorrenze()(argomenti);
}

}  // namespace newZelvoDll3
