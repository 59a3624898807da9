#pragma once
// frm_1_Indice, "(1) Indice": the index of filings, a child window of the main
// window. One row per filing, newest first, in Grid; the search frame above
// it turns every filled field into a condition; "&Apri pratica" (or a double
// click) opens the selected filing in the filing workbench. Every selection
// tells the main window the selected filing (idPraticaSelezionata).
//
// The query joins PRATICHE, the base form of MODULI_X_PRATICHE, the form
// catalogue and the two legal-form tables; values typed in the search fields
// are bound as parameters.

#include "platform/com/Oggetto.h"
#include "platform/dao/Dao.h"
#include "platform/ui/Ui.h"

class MDIFrm;

class frm_1_Indice : public ui::Form {
public:
    explicit frm_1_Indice(MDIFrm* principale);
    ~frm_1_Indice() override;

    // Refreshes the filing states and loads the grid from rsPratica (a
    // recordset of the index query); an empty one leaves the grid as it is,
    // with "Non c'è nessuna pratica".
    // letto: rsPratica was read after the filings' states were brought up
    // to date (Form_Load): neither is done again.
    void CaricaGriglia(const dao::RecordsetPtr& rsPratica, bool letto = false);
    // Runs the search of the filled fields and fills the grid with its rows.
    void Ricerca();
    // Makes a data row the selected one and tells the main window its filing.
    void Salta_a_Riga(int riga);
    // The window's help page.
    QString FileHelp() const { return QStringLiteral("indice.htm"); }
    // "&Apri pratica": opens the selected filing in the workbench.
    void ApriPratica();
    // On a server: the list shown read again (the full index or the last
    // search), keeping the filing chosen; run whenever the window becomes
    // the active one, so it shows what other workstations have saved.
    void SeguiServer();

    // Ordinal positions, in the index query, of these fields (read at load).
    int colonnaFormaGiuridica = 3;
    int colonnaStato = 8;
    // The grid column of ANNOTAZIONI (one place to the left in the sibling edition).
    int colonnaAnnotazioni() const;
    int colonnaCFG = 12;
    int colonnaPostazione = -1;

    ui::FlexGrid* Grid;
    // The search frame and its fields.
    ui::Frame* Fra;
    ui::ControlArray<ui::ComboBox> cmb1{QStringLiteral("cmb1")};
    ui::ControlArray<ui::DBCombo> cmb{QStringLiteral("cmb")};
    ui::ControlArray<ui::TextBox> txt{QStringLiteral("txt")};
    ui::ControlArray<ui::Data> data{QStringLiteral("data")};
    ui::ControlArray<ui::Label> lbl2{QStringLiteral("lbl2")};
    ui::Label* lbl;
    ui::Label* lblCodZelvo;
    ui::TextBox* TxtCodZelvo;
    // The year frame.
    ui::Frame* frmAnno;
    ui::ControlArray<ui::OptionButton> optAnno{QStringLiteral("optAnno")};
    ui::TextBox* TextAnnoMinimoPratiche;
    QWidget* UpDown1;
    // Commands.
    ui::ControlArray<ui::CommandButton> Cmd{QStringLiteral("Cmd")};
    ui::CommandButton* Annulla;
    ui::ControlArray<ui::CommandButton> cmdLegenda{QStringLiteral("cmdLegenda")};
    ui::ControlArray<ui::Label> lblPraticheImportate{QStringLiteral("lblPraticheImportate")};

    // The base query (without conditions and order).
    QString ComponiSelectIndice() const;

private:
    void costruisci();
    // The grid takes the window's width and the height left under the
    // search frame, the strip under it follows (a maximised index shows
    // names and paths whole).
    void disponi();
    // The first size: as wide as the grid's columns, as far as the area goes.
    void allargaAlleColonne();
    void Form_Load();
    void Form_Activate();
    void Form_Deactivate();
    void Form_Unload();
    dao::RecordsetPtr ApriIndiceCompleto();
    QString sqlIndiceCompleto();
    void RiempiGriglia(ui::FlexGrid& griglia, dao::Recordset& rs);
    void AggiungiRigaIndice(ui::FlexGrid& griglia, QStringList celle, long colore, bool conTab);
    void ImpostaLarghezzeColonne(int colonnaModello);
    void ImpostaMenuColonne();
    void CollegaOrigineDati();
    void CaricaListeRicerca();
    void ImpostaFiltroAnno();
    void ApplicaFiltroAnno();
    void optAnno_Click(int indice);
    void AnnullaRicerca();
    void sceltaModulo();
    void svuotaRicerca();
    void selezioneCambiata();
    void Grid_MouseUp(int pulsante);
    void aggiornaComandiEliminazione();
    com::ObjectPtr CreaOggettoPratica(const QString& modelloBase);
    com::ObjectPtr apriOggettoPratica(long idPratica, QString& modelloBase);
    bool ControllaConformitaINTS(const com::ObjectPtr& pratica);
    bool ControllaConformitaModuloB(const com::ObjectPtr& pratica);
    void apriBancoDiLavoro(const com::ObjectPtr& pratica);
    void apriPraticaSelezionata();
    int colonnaCodice() const;

    MDIFrm* principale_;
    bool conPostazione_ = false;
    int colonnaProduttore_ = 11;
    int colonnaModello_ = 1;
    bool inCaricamento_ = false;
    // The list was read by the load of this action: the activation that
    // follows it does not read it again.
    bool appenaLetto_ = false;
    // The list the grid shows now, read again by SeguiServer.
    dao::RecordsetPtr ultimoElenco_;
};
