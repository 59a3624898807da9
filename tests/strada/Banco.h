#pragma once
// The filing's workbench driven as a user drives it: a node of the tree of
// forms clicked, a form opened by a double click, and "&Avvia" to the
// produced filing (the bodies to notify, the validation and its report, the
// cover sheet and its "C&ontinua", the produced filing's window). The road
// tests of the program and of the forms share it.

#include "platform/ui/Ui.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <functional>

class frm_4_GruppoModelliPratiche;

namespace ui {
class Node;
}

namespace strada {

// A loaded window whose name starts with that name, or null.
template <class F>
F* finestraAperta(const QString& nome) {
    for (ui::Form* f : ui::forms())
        if (f->name().startsWith(nome)) return dynamic_cast<F*>(f);
    return nullptr;
}

// A click on the node of the tree of forms with that key.
void seleziona(frm_4_GruppoModelliPratiche& b, const QString& chiave);
// The node of the tree of that form ("S1", "INTERCALARE P", "RP"), or null;
// the keys and texts of all of them, for a message.
ui::Node* nodo(frm_4_GruppoModelliPratiche& b, const QString& modello);
QString nodi(frm_4_GruppoModelliPratiche& b);
// A double click on the node of that form: the window of that name that it
// opens, or null (a failure).
ui::Form* apriNodo(frm_4_GruppoModelliPratiche& b, const QString& modello, const QString& finestra);
template <class F>
F* apriModulo(frm_4_GruppoModelliPratiche& b, const QString& modello, const QString& finestra) {
    ui::Form* f = apriNodo(b, modello, finestra);
    return f ? dynamic_cast<F*>(f) : nullptr;
}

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
