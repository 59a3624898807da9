#pragma once
// frm_21_Note, "(21) Archivio Note": the archive of reusable notes
// (ARCHIVIO_NOTE) on the registry's archive frame. The user lists, filters,
// creates, edits and deletes notes, imports text from a text file and pastes
// it from the clipboard; opened from a form window's "Importa Note" link it
// also hands the note shown back ("Seleziona Nota").
//
// Names and texts are stored trimmed, in the register's character set
// (trasformaTesto). A new note may not take the name of a stored one.
// Search texts are bound as parameters, their wildcard characters matching
// themselves. A save answered Yes in the save prompt that is refused keeps
// the window on the note, so typed text is never dropped.

#include "desktop/registry/FinestraArchivio.h"

// Fills the form framework's entry point of the notes archive (the "Importa
// Note" links of the form windows) with this window. Called once at start-up.
void installaArchivioNote();

class frm_21_Note : public registro::FinestraArchivio {
public:
    frm_21_Note();
    ~frm_21_Note() override;

    // Shows the window modally and returns when it has closed; always 0.
    // IDNotaSelezionata: in, the note to start from (callers pass 0); out,
    // the note chosen with "Seleziona Nota" (otherwise it keeps its value).
    // FormOrigine "MDIFrm" opens it for maintenance, without "Seleziona Nota".
    int OpenForm(long& IDNotaSelezionata, const QString& FormOrigine);

    void ChiudiElemento() override;
    void NuovoElemento() override;
    void SalvaElemento() override;
    void CaricaLista() override;
    int RichiestaSalvataggio() override;
    void lsvElementi_Click() override;
    void actbAnagrafica_ToolClick(registro::Strumento& strumento) override;

    void CaricaCampi();
    void SvuotaCampi();
    bool Salva();
    // The filter condition of a search text ("" for an empty text) with the
    // values it binds appended to parametri.
    QString CostruisciFiltro(const QString& testo, dao::Params& parametri) const;
    // The tools of the second band.
    void ImportaNota();
    void IncollaNota();
    void cmdSeleziona_Click();

    ui::Label* LblDescNota;
    ui::TextBox* txtDescNota;
    ui::TextBox* TxtNota;
    ui::CommandButton* cmdSeleziona;
    // The file dialog of the import.
    ui::CommonDialog* cmGestionFiles;

    QString origine;

protected:
    QString domandaEliminazione(const ui::ListItem& voce) const override;
    QString tabellaElementi() const override { return QStringLiteral("ARCHIVIO_NOTE"); }
    QString chiaveElementi() const override { return QStringLiteral("ID"); }
    void dopoEliminazione() override;
    void Form_Unload() override;

private:
    void Form_Load();
    void ImpostaColonne();
    void campoCambiato();

    bool ultimoSalvataggio_ = false;
};
