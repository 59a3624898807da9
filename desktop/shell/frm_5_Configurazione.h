#pragma once
// frm_5_Configurazione, "(5) Configurazione di " + the application's name: the
// window in which the user edits the active profile (fileINI): the data of
// the person who compiles and signs the cover sheet, the cover-sheet
// defaults, the output drive, the signing application, the internet
// addresses, the update check and the proxy credentials. A child window of
// the main window, modeless. "&OK" writes every key of the window into the
// active profile and closes it; closing with unsaved changes asks whether to
// save them.
//
// Its menu "&CONFIGURAZIONE" switches between the base profile and the named
// profiles of LIB (a named profile is any other .ini file of LIB with the key
// DENOMINAZIONE), saves the window into a new named profile and deletes the
// active named profile; F12 packs the database, the profiles and an
// information file into a support archive in the program folder.
//
// Secrets: the proxy password is shown as stars and written scrambled, as the
// loader reads it; no message names it. The support archive leaves out the
// installation's settings (they hold the database key) and carries the
// profiles with their proxy password emptied.

#include "platform/ui/Ui.h"

#include <QPointer>

class frm_5_Configurazione : public ui::Form {
public:
    frm_5_Configurazione();

    // 2 once the window has loaded its values, 1 after a successful save.
    int Ultimotasto() const { return ultimoTasto_; }
    bool modificato() const { return modificato_; }

    // The window of the run, created on first use and again after a close.
    static frm_5_Configurazione& istanza();
    static frm_5_Configurazione* aperta();

    // Saves the window into fileINI; true when saved (the window then closes
    // unless chiudi is false).
    bool SalvaConfigurazione(bool chiudi = true);
    // Builds the profile list of the menu.
    void CaricaElencoConfigurazioni();

    // The menu handlers and the buttons.
    void mnuConfigurazioneApriElenco_Click(int indice);
    void mnuConfigurazioneSalvaConNome_Click();
    void mnuConfigurazioneElimina_Click();
    void cmdOK_Click();
    void Cmd_Click();
    void cmdSfoglia_Click();
    // The support package (what F12 does).
    void CreaPacchettoAssistenza();

    // Frame "DATI UTENTE".
    ui::Frame* fraUtente;
    ui::ComboBox* CmbAnagrafica;
    ui::TextBox* TxtSottoscritto;
    ui::CommandButton* Cmd;
    ui::ComboBox* cmbqualita;
    ui::TextBox* txtQualitaAltro;
    ui::TextBox* txtIndirizzo;
    ui::TextBox* txtComune;
    ui::TextBox* TxtProvincia;
    ui::TextBox* txtCAP;
    ui::TextBox* txtStato;
    ui::TextBox* txtTelefono;
    ui::TextBox* txtCodFiscale;
    ui::TextBox* txtUserID;
    // Frame "Dati Distinta".
    ui::Frame* fraDistinta;
    ui::ComboBox* cmbCCIAA;
    ui::TextBox* TXTPCCIAA;
    ui::ComboBox* cModoBollo;
    ui::Label* lblEstremiAutorizzazione;
    ui::TextBox* txtEstremiAutorizzazione;
    // Frame "Configurazione software".
    ui::Frame* fraSoftware;
    ui::Label* lblPathDBAnagrafiche;
    ui::TextBox* txtPathDBAnagrafiche;
    ui::TextBox* txtPathDBZelvo;
    ui::ComboBox* cmbDrive;
    ui::TextBox* txtDrive;
    ui::TextBox* txtExeVesk;
    ui::CommandButton* cmdSfoglia;
    ui::TextBox* txtDOC;
    ui::TextBox* txtVarnisol;
    ui::Label* lblZelvo;
    ui::TextBox* txtZelvo;
    ui::CheckBox* CheckControlloAggiornamentiAvvio;
    ui::Label* lblProxy1;
    ui::Label* lblProxy2;
    ui::Label* lblAsterisco1;
    ui::Label* lblAsterisco2;
    ui::Label* lblUserProxy;
    ui::TextBox* txtUserProxy;
    ui::Label* lblPWProxy;
    ui::TextBox* txtPWProxy;
    ui::CommandButton* cmdOK;
    ui::CommandButton* cmdChiudi;
    ui::CommonDialog* cdlConfigurazione;

    // The window's size: the designed one, within the main window's area.
    QSize sizeHint() const override;

    // Menu "&CONFIGURAZIONE".
    ui::Menu* mnuConfigurazione;
    ui::Menu* mnuConfigurazioneApri;
    ui::MenuArray mnuConfigurazioneApriElenco{QStringLiteral("mnuConfigurazioneApriElenco")};
    ui::Menu* mnuConfigurazioneSalva;
    ui::Menu* mnuConfigurazioneSalvaConNome;
    ui::Menu* mnuConfigurazioneElimina;
    ui::Menu* mnuConfigurazioneEsci;

private:
    void costruisci();
    void collegaEventi();
    void Form_Load();
    void Form_QueryUnload(bool& cancel);
    void Form_KeyPress(int& keyAscii);
    void Form_KeyDown(int& keyCode, int shift);
    void CaricaElencoDrive();
    // Looks the municipality up and fills province and postcode.
    void txtComune_LostFocus();
    void CaricaElencoQualita();
    void CaricaElencoPersone(long idPersona);
    void ImpostaStatoModifica(bool attivo);
    void segnaModifica();
    // The declarant's name into the list's text and the box over it.
    void mostraSottoscritto(const QString& nome);
    void cmbqualita_Click();
    void cModoBollo_Click();
    void cmbDrive_Click();
    void txtDrive_Change();
    bool codiceFiscaleAccettato(const QString& titolo);
    void mostraProfilo(const QString& nome);

    bool modificato_ = false;
    bool inCaricamento_ = false;
    bool allineaSottoscritto_ = false;  // mostraSottoscritto at work
    QString comuneCercato_;  // the municipality whose postcode the box holds
    int ultimoTasto_ = 0;
};
