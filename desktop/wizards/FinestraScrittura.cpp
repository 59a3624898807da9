/*
 * Carries the closing question and the single final write of the data windows. datiModificati
 * links the two: keys set it, the unload handler reads it, and a confirmed save or cancel clears
 * it.
 */
#include "desktop/wizards/FinestraScrittura.h"

#include "core/common/commonControlloInput.h"

namespace {

const char* const kAvviso =
    "Attenzione!\rNon portando a termine la fase corrente, i dati eventualmente immessi saranno persi.\r";

}  // namespace

FinestraScrittura::FinestraScrittura(const QString& nome) : ui::Form(nome) {
    setKeyPreview(true);
    onKeyPress = [this](int& tasto) {
        // Both flags are read at each key, so a derived window can change them after construction,
        // and the virtual segnaModifica reaches its override.
        if (filtraTasti) commonControlloInput::FiltroPassaCaratteri(tasto);
        if (segnaTasti) segnaModifica();
    };
    onQueryUnload = [this](bool& annulla, int) {
        if (!datiModificati || domandaChiusura.isEmpty()) return;
        if (ui::msgBox(domandaChiusura, ui::vbYesNo + ui::vbQuestion) != ui::vbYes) annulla = true;
    };
}

QString FinestraScrittura::domandaAnnullare() { return QString::fromUtf8(kAvviso) + QStringLiteral("Annullare?"); }
QString FinestraScrittura::domandaContinuare() { return QString::fromUtf8(kAvviso) + QStringLiteral("Continuare?"); }

void FinestraScrittura::annullaModifiche() {
    if (datiModificati &&
        ui::msgBox(QStringLiteral("Si è scelto di annullare le modifiche eventualmente effettuate!\rConfermi ?"),
                   ui::vbYesNo + ui::vbQuestion) != ui::vbYes)
        return;
    // Cleared before unload, otherwise the unload handler would ask a second question.
    datiModificati = false;
    unload();
}

bool FinestraScrittura::conferma(const QString& procedura) {
    if (!primaDellaScrittura()) return false;
    if (!ScritturaUnica::esegui(procedura, [this](ScritturaUnica::Scrittura& s) { scrivi(s); })) {
        if (chiudiDopoErrore) unload();
        return false;
    }
    datiModificati = false;
    unload();
    return true;
}
