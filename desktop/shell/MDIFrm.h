#pragma once
// MDIFrm: the multiple-document main window. Every other window opens inside
// it or over it; its menu bar leads to every command; closing it ends the
// program (the immediate-validation setting is written back to the profile
// and the database is closed with the clean-close mark).
//
// Items whose commands other parts of the program provide are on the menu
// bar from the start (with the visibility the window gives them) and do
// nothing until those parts join.

#include "platform/com/Oggetto.h"
#include "platform/ui/Ui.h"

#include <QHash>

class QLabel;
class frm_1_Indice;

class MDIFrm : public ui::MdiForm {
public:
    MDIFrm();
    ~MDIFrm() override;

    // A menu item by its control name ("mnuIndice"); for an element of a
    // growable list, its index. Raises 730 for a name the window lacks.
    ui::Menu& voce(const QString& nome, int indice = -1) const;

    // Shows "Indice" when PRATICHE holds at least one row, hides it otherwise
    // (also when the table cannot be read), and the note on how to begin
    // (lblComeIniziare) the other way round.
    void abilitDisabilitaIndice();

    // The filing selected in the index grid (0 when the index is closed).
    long idPraticaSelezionata = 0;

    // The column toggles of the "&Colonne" menu: each inverts its item's tick
    // and flag and hides (width 0, remembering the width) or shows again its
    // column of the index grid.
    void mnuColFG_Click();
    void mnuColPRT_Click();
    void mnuColCREAZIONE_Click();
    void mnuColCODZELVO_Click();
    void mnuColANNOTAZIONI_Click();
    void mnuColSTATO_Click();
    void mnuColDRV_Click();
    void mnuColPOSTAZIONE_Click();
    void mnuColCONFIG_Click();

    // Compaction of the main database ("Compattazione e ripristino base dati").
    void mnuCompattazione_Click();
    // The filing service's page in the browser ("Varnisol").
    void mnuVarnisol_Click();

    // The network operations of the component as items of "Rete".
    void CaricaMenuRete(const com::ObjectPtr& componente);

    // The index of filings, created and shown on demand ("Indice").
    frm_1_Indice& indice();
    frm_1_Indice* indiceAperto() const;

    ui::StatusBar* StatusBar1;
    ui::CommonDialog* cmGestionFiles;
    // The nine pictures of the form windows' tab marks (ImmaginiSegni.h).
    ui::ImageList* ImageList1;
    ui::MenuArray mnuFunzioniRete{QStringLiteral("mnuFunzioniRete")};
    ui::MenuArray mnuPlugin{QStringLiteral("mnuPlugin")};
    // "&Finestre": one item per window open in the main window, the active
    // one ticked; choosing one brings it in front (restored when minimised).
    ui::MenuArray mnuElencoFinestre{QStringLiteral("mnuElencoFinestre")};
    // On the empty area while the archive holds no filing: how to begin.
    QLabel* lblComeIniziare = nullptr;

    // Window-level state.
    bool reteAttiva = false;
    com::ObjectPtr componenteRelazioniSemestrali;

    // Fills "&Finestre" with the windows open now (done as it opens).
    void ElencaFinestre();

private:
    void costruisciMenu();
    void costruisciComeIniziare();
    void Form_Load();
    void Form_Unload(bool& cancel);
    void mnuIndice_Click();
    // One toggle of the column menu; colonna: the grid column it drives
    // (-1: none while the index is closed).
    void alternaColonna(int voce, int colonna);

    QHash<QString, ui::Menu*> voci_;
    long larghezzeSalvate_[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    frm_1_Indice* indice_ = nullptr;
};

// The program's main window (created on first use).
MDIFrm& mdiFrm();
// True when the main window exists and is loaded.
bool mdiFrmCaricata();
// The main window when it exists, else nullptr (nothing is created).
MDIFrm* mdiFrmCorrente();
