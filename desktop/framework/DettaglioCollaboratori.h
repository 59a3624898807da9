#pragma once
// DettaglioCollaboratori: the owner's collaborators of panel AC as the I1 and
// I2 windows keep them, a grid panel whose detail frame lies over the panel
// (G_COLLAB_TITOLARE_SOCIO) with "Aggiungi", "Cancella", "Salva dettaglio",
// "Chiudi dettaglio" and "Apri Dettaglio".
//
// The window builds the panel in its griglie as usual (grid, detail frame,
// buttons, binding list) and hands it over with dichiara; from then on this
// component keeps what goes around it:
// - the panel's callbacks: the detail laid over the panel and opened by
//   "Apri Dettaglio"; the window's row check, whose refusal is remembered;
//   "Aggiungi" and an opened row prepare the detail (the registry's persons
//   listed, the residence's searches enabled, the panel's "Svuota il
//   riquadro" hidden, the residence's hidden country box "I"); a closed
//   detail is emptied quietly and "Svuota il riquadro" comes back (not in a
//   filing that may not change);
// - collega, at the window's first load: the selection of a row (its key,
//   the country box); "Apri Dettaglio" on a stored row; "Salva dettaglio"
//   whose row passed the check but was not written warns "Si è verificato un
//   problema nel salvataggio dei dati." ("Errore di formato"); the changes
//   of the rest of the form (its row, the other grid panels, "Svuota il
//   riquadro", "Importa Note") and the collaborator's own edits (the form
//   row's key column left out) set their flags, never while loading;
// - salvato, the stored collaborator: when the rest of the form holds
//   changes (or queued deletions) the question "Ci sono altri Riquadri
//   modificati. Desideri salvarli?" ("Salvataggio dati Collaboratore"): Yes
//   saves the window, No tells that the validation may not be reliable; with
//   no other change, the table of differences says whether the window is
//   saved or left clean as a save that failed. A save that ran sets the
//   window's check flag to its failure; a window not saved validates the
//   panel alone when "Validazione Immediata" is ticked. Nothing is asked
//   while a save of the window is running (it saves the rest itself).
//
// The window calls azzera after every read of its form row, and doppioClic
// from the double click on the panel's grid.

#include "desktop/framework/FormModulo.h"
#include "platform/ui/Ui.h"

#include <QList>

#include <functional>

class DettaglioCollaboratori {
public:
    // What the panel itself does not name, and what differs between windows.
    struct Dichiarazione {
        // "Apri Dettaglio".
        ui::CommandButton* apri = nullptr;
        // The residence's hidden country box, "I" whenever a row is chosen or
        // added.
        ui::TextBox* statoResidenza = nullptr;
        // The registry's persons of the detail, listed afresh when it opens.
        ui::ComboBox* persone = nullptr;
        // The municipality searches enabled when the detail opens.
        QList<ui::CommandButton*> cerca;
        // The tab control handed to the panel's validation.
        ui::Control* schede = nullptr;
        // The window's check of the row (false refuses it, after its box).
        std::function<bool()> controllo;
        // What the window adds when the detail opens (told whether by a
        // double click on the grid) and when it closes (run first).
        std::function<void(bool doppioClic)> allApertura;
        std::function<void()> allaChiusura;
        // The differences: a click on another grid panel's "Cancella" counts
        // as a change of the rest of the form; with no other change a stored
        // collaborator saves the whole window (false: the window is left
        // clean, as a save that failed).
        bool cancellaContaComeModifica = false;
        bool salvaSenzaAltreModifiche = false;
    };

    // erroreControlli: the window's flag of a failed check or save.
    DettaglioCollaboratori(FormModulo& finestra, bool& erroreControlli);

    // The panel p of the window's griglie is the collaborators'.
    void dichiara(PannelloGriglia& p, Dichiarazione d);
    // The reactions of the first load (above); once, after the window's own.
    void collega();
    // After every read of the form row: no edits pending, "Apri Dettaglio"
    // off.
    void azzera();
    // The double click on the panel's grid: a stored row not marked deleted
    // opens in the detail.
    void doppioClic();

    // The collaborator's detail holds edits not yet stored.
    bool modificato = false;
    // The rest of the form (its row, the other panels) changed since the last
    // read: what a stored collaborator asks to save as well.
    bool altreModifiche = false;
    // IDCollaboratore of the row chosen; 0 for a new one.
    long idSelezionato = 0;

private:
    void selezionato();
    void aperto(bool nuovo, bool doppioClic = false);
    void chiuso();
    void salvato();

    FormModulo& finestra_;
    bool& erroreControlli_;
    Dichiarazione d_;
    PannelloGriglia* p_ = nullptr;
    int indice_ = -1;  // p_'s place in griglie
    // The click of "Salva dettaglio" that is running: its row was refused by
    // the check, or written.
    bool rifiutato_ = false;
    bool scritto_ = false;
};
