#pragma once
// frm_82_SpostaAnagrafiche, "Spostamento archivio Anagrafiche": moves the
// registry archive to another folder (a local one or a typed network path)
// and attaches its tables again from there (ComandiArchivi::SpostaAnagrafica).
// The destination is always the text of txtPercorsoRete; the folder list
// shows the sub-folders of the folder typed there, and a click on one of them
// makes it the destination and enables "&Sposta". After a move the buttons
// become "&Verifica" (opens the new folder) and "&Fine".

#include "platform/ui/Ui.h"

class frm_82_SpostaAnagrafiche : public ui::Form {
public:
    frm_82_SpostaAnagrafiche();

    // Shows the dialog modally on the archive file PathOrigine.
    static void OpenForm(const QString& PathOrigine);

    void optLocale_Click();
    void optRete_Click();
    void lstCartelle_Click();
    void VerificaPercorsoDigitato();
    void cmdEsporta_Click();

    ui::OptionButton* optLocale;
    ui::OptionButton* optRete;
    ui::TextBox* txtPercorsoRete;
    ui::ListBox* lstCartelle;
    ui::Label* lblLocazione;
    ui::Label* lblProgresso;
    ui::Label* lblAvviso;
    ui::CommandButton* cmdEsporta;
    ui::CommandButton* cmdAnnulla;

    QString PathOrigine;

private:
    void Form_Load();
    // The folder the list shows (its sub-folders are the items).
    bool mostraCartella(const QString& cartella);
    QString cartellaLista_;
};
