#pragma once
// "&Avvia" of the workbench driven as a user drives it, to the produced
// filing: the bodies to notify, the validation and its report, the cover
// sheet and its "C&ontinua", the produced filing's window. The road tests
// of the program and of the forms share it.

#include "platform/ui/Ui.h"

#include <QString>
#include <QStringList>

#include <functional>

class frm_4_GruppoModelliPratiche;

namespace strada {

// What the way showed.
struct Scarico {
    QString rapporto;  // the validation report shown
    // The produced filing's window: its state, whether a document is
    // missing, its notice, and its files ("<name>=<there>").
    int stato = 0;
    bool mancanti = true;
    QString avviso;
    QStringList file;
};

// A picture of the screen at a step, by name (the road tests take them on
// request).
using Schermata = std::function<void(const QString& nome)>;

// Presses "&Avvia" of banco with the answers the way asks for queued first:
// the register notified (and the Revenue Agency where it is offered), the
// report looked at and left with "Avanti", the cover sheet for the chamber
// of Rome with the stamp duty paid through the chamber under its
// authorisation, saved without looking at the folder, the produced filing's
// window read and closed.
void avvia(frm_4_GruppoModelliPratiche& banco, ui::ScriptedMessageBoxService& boxes, ui::ScriptedDialogService& dialogs,
           Scarico& esito, const Schermata& schermata = {});

}  // namespace strada
