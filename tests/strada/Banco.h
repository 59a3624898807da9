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

class FormModulo;
class frm_3_NuovaPratica_2;
class frm_4_GruppoModelliPratiche;
class frm_1_Indice;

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

// The index's row that shows the filing's code in one of its columns, or -1.
int rigaDellIndice(frm_1_Indice& indice, const QString& codice);

// Typing into a box as the user does: the focus first, what the box holds
// selected, then key by key into the box that has the focus (a key that
// takes the focus on sends the next ones there; the box left gets its
// LostFocus when the focus moves on).
void digita(ui::TextBox& casella, const QString& testo);
// A click on a button the user can see and press.
void premi(ui::CommandButton& pulsante);
// The item of a list that starts with that text, picked from the list the
// user can see and use.
void scegli(ui::ComboBox& lista, const QString& inizio);
// The grid panel i of a form window: "A&ggiungi" starts a row, its "Ok"
// ("Salva") writes the row typed in its detail.
void aggiungiRiga(FormModulo& finestra, int pannello);
void confermaRiga(FormModulo& finestra, int pannello);

// A company as the registry window takes it.
struct Impresa {
    QString denominazione;
    QString codiceFiscale;
    QString formaGiuridica;  // empty: an individual enterprise
    QString cciaa = QStringLiteral("RM");
    QString numeroREA;
    QString comune = QStringLiteral("ROMA");
    QString cap = QStringLiteral("00184");
    QString via = QStringLiteral("VIA NAZIONALE");
    QString civico = QStringLiteral("10");
};

// "Nuova..." of the main window: step 1 with the subject and the
// fulfilment (1 to 3, 0 for none), the base form whose place reads
// "<sigla> - "; step 2 done by passo2. The kind asked for a start, change
// or cessation base form (its caption, empty when none is asked) is chosen
// in the request window.
void nuovaPratica(ui::ScriptedDialogService& dialogs, int soggetto, int adempimento, const QString& sigla,
                  const QString& tipo, std::function<void(frm_3_NuovaPratica_2&)> passo2);
// In step 2: the company added to the registry from "Anagrafica I&mprese"
// and chosen there.
void impresaNuova(ui::ScriptedDialogService& dialogs, frm_3_NuovaPratica_2& passo2, const Impresa& impresa);
// In the holder dialog the next action opens: a person added to the
// registry from "&Anagrafica persone" (resident in FIUMICINO, a hamlet's
// postcode typed over the town's) and chosen, in full ownership, the common
// representative where the dialog asks one, the role whose entry starts
// with ruolo where the dialog offers roles (a transfer's sides),
// "&Inserisci".
void titolareNuovo(ui::ScriptedDialogService& dialogs, const QString& cognome, const QString& nome, const QString& cf,
                   const QString& nascita, const QString& ruolo = QString());
// How a holder takes part, as the holder dialog asks it: the right's code,
// the fraction typed where co-holders are asked one ("1/2", empty: none
// typed), whether it is the common representative (where the dialog asks),
// the role whose entry starts with ruolo (a transfer's sides).
struct Quota {
    QString diritto = QStringLiteral("01");
    QString frazione;
    bool rappresentante = true;
    QString ruolo;
};
// The same on those terms.
void titolareNuovo(ui::ScriptedDialogService& dialogs, const QString& cognome, const QString& nome, const QString& cf,
                   const QString& nascita, const Quota& quota);
// In the holder dialog the next action opens: a company added to the
// registry from "&Anagrafica imprese" and chosen, on those terms,
// "&Inserisci".
void titolareImpresaNuova(ui::ScriptedDialogService& dialogs, const Impresa& impresa, const Quota& quota);
// In the holder dialog the next action opens: the subject of the registry
// (a person, or a company) whose list entry starts with voce, on those
// terms, "&Inserisci".
void titolareInAnagrafica(ui::ScriptedDialogService& dialogs, bool persona, const QString& voce, const Quota& quota);
// The municipality of that entry ("ROMA (RM)") chosen in "(100) Ricerca
// comune italiano", which the next municipality left with a name that
// several places begin with opens.
void scegliComune(ui::ScriptedDialogService& dialogs, const QString& voce);
// The option of that caption chosen in the request window the next action
// opens.
void rispondiRichiesta(ui::ScriptedDialogService& dialogs, const QString& voce);
// "Aggiungi modulo" on the selected node: the form whose entry starts with
// voce inserted once, the kind (when asked) chosen.
void aggiungiModulo(frm_4_GruppoModelliPratiche& b, ui::ScriptedDialogService& dialogs, const QString& voce,
                    const QString& tipo = QString());

// The panel of the selected form's list ticked / every ticked panel but
// those kept unticked: the panel clicked, then the space bar on it.
void spunta(frm_4_GruppoModelliPratiche& b, int riquadro);
void lascia(frm_4_GruppoModelliPratiche& b, std::initializer_list<int> tenuti);

// A click on the node of the tree of forms with that key (scrolled into
// view first).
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

// The index (opened from "Indice" when it is not open) searched, with the
// row of that filing chosen; null, after a failure, when it is not there.
frm_1_Indice* indiceSullaPratica(long idPratica);
// "Valida pratica" of the workbench: its progress window runs the
// validation, the report it offers is shown and closed.
void validaDalBanco(ui::ScriptedMessageBoxService& boxes, ui::ScriptedDialogService& dialogs, frm_4_GruppoModelliPratiche& b);

// What the way showed.
struct Scarico {
    QStringList enti;  // the bodies "Comunicazione unica" proposed ticked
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
// authorisation (which it proposes), saved without looking at the folder,
// the produced filing's
// window read and closed.
void avvia(frm_4_GruppoModelliPratiche& banco, ui::ScriptedMessageBoxService& boxes, ui::ScriptedDialogService& dialogs,
           Scarico& esito, const Schermata& schermata = {});

// ---- A window as a user sees it ------------------------------------------------------

// What a window shows cut: a value of a visible grid wider than its column
// while the grid has width to spare beside its columns, or in a column
// narrower than half the grid; one line each, naming the window (and dove).
QStringList testiTagliati(ui::Form& f, const QString& dove = QString());
// A visible grid whose columns are wider together than it is, with no
// horizontal scroll bar the user sees whole; one line each.
QStringList griglieSenzaScorrimento(ui::Form& f, const QString& dove = QString());
// A window smaller than its contents ask while the room around it (the main
// window's area, the screen) has more, and a page of it that scrolls
// sideways while the window could be wider; one line each.
QStringList finestraStretta(ui::Form& f, const QString& dove = QString());

}  // namespace strada
