#pragma once
// frm_3_NuovaPratica_2, "(3) Nuova pratica - Modulo base ...": the second step
// of the new-filing wizard. The subject comes from the registries (the list
// of companies, or the company and person registry windows; for a transfer of
// a business possibly a person) and is shown, not edited; the user names the
// signatory and capacity, and may give the protocol of the filing this one
// corrects and local notes.
//
// "&Avanti >" (cmd3_Click) creates the filing: the kind of a start, change or
// cessation form, the mandatory-field check, then, in one transaction, the
// PRATICHE row, the base form's tree entry and data row with its action
// flag, its pre-fill from the registry (PrecompilazioneModulo), the chamber,
// REA number and legal form of the base row, the summary of documents with
// its two document rows, the panel lists of both forms and state 20. A step
// that fails, or a base row that cannot take the chamber, leaves nothing
// written; its message comes after the transaction, and the window stays
// open with its data. A complete creation closes the window and opens the
// workbench on the new filing.
//
// Boxes shown here: the code checks' "Codice ... inserito non Corretto!"
// (title "Nuova Pratica"), the missing fields ("Mancano i seguenti campi
// obbligatori:"), "Preparazione modulo base" for a base row that refuses the
// chamber, and a failure of the creation titled "cmd3_Click".

#include "automation/model/Pratica.h"
#include "platform/ui/Ui.h"

#include <QString>
#include <QStringList>

#include <memory>

class frm_3_NuovaPratica_2 : public ui::Form {
public:
    frm_3_NuovaPratica_2();
    ~frm_3_NuovaPratica_2() override;

    QString FileHelp() const { return QStringLiteral("indice.htm"); }

    // Sets the action flag of a start (1), change (2) or cessation (3) form
    // row: "Update " + table + " set " + flag + " = TRUE WHERE " + key column
    // + " = " + key, the flag chosen by the table's exact name. Uses no
    // control, so it serves the adding of forms too.
    static void insDatiIniz(const QString& idModulo, const QString& nomeTab, const QString& nomeChiave, long scelta);

    // The mandatory-field check; shows the missing fields and answers false.
    void ControllaCampiObbligatori(const QString& codiceModuloBase, long tipo, bool& ok);

    // Copies the registry's data of the subject into the base form's row
    // (MODULO_S1, MODULO_I1, MODULO_R of a start of activity, MODULO_CF);
    // failures reach the caller with nothing of the row stored.
    void PrecompilazioneModulo(const QString& nomeTabella, const QString& campoChiave, long chiave);

    // The window's steps and handlers.
    void cmd1_Click();  // A&nnulla
    void cmd2_Click();  // < &Indietro
    void cmd3_Click();  // &Avanti >
    void cmbImprese_Click();
    void cmdImprese_Click(int Index);
    void Cmd_Click(int Index);
    void cmbqualita_Click();
    void OptTA_Click(int Index);
    void CaricaImprese(long idImpresa);
    void CaricaSottoscrittori(long idPersona);
    void CaricaQualita();
    void CaricaDatiImpresa(long idImpresa);
    void CaricaDatiPersona(long idPersona);

    // State.
    QString codiceModuloBase;                  // sigla of the base form ("S1", "TA", ...)
    std::shared_ptr<newZelvoDll3::Pratica> pratica;  // the filing object handed to the workbench
    long idImpresaScelta = 0;
    int indiceAltro = -1;                      // "ALTRO PREVISTO DALLA VIGENTE NORMATIVA" in cmbqualita
    QStringList avvisi;                         // notices of the pre-fill, kept for the window's life
    static const QString kQueryFormeGiuridiche;

    // Controls.
    ui::Frame* fra2;
    ui::ComboBox* cmbImprese;
    ui::ControlArray<ui::TextBox> txt{QStringLiteral("txt")};
    ui::ControlArray<ui::CommandButton> cmdImprese{QStringLiteral("cmdImprese")};
    ui::ControlArray<ui::TextBox> denomina{QStringLiteral("denomina")};
    ui::TextBox* txtFormaG;
    ui::ComboBox* CmbFormaG;
    ui::TextBox* txtCCIAAdi;
    ui::ComboBox* CmbCCIAAdi;
    ui::ComboBox* CmbAnagrafica;
    ui::ControlArray<ui::CommandButton> Cmd{QStringLiteral("Cmd")};
    ui::ComboBox* cmbqualita;
    ui::TextBox* txtQualitaAltro;
    ui::ControlArray<ui::DBCombo> cmb{QStringLiteral("cmb")};
    ui::ComboBox* Combo2;
    ui::Frame* Frame1;
    ui::OptionButton* optSIFirma;
    ui::OptionButton* optNOFirma;
    ui::Frame* frTA;
    ui::ControlArray<ui::OptionButton> OptTA{QStringLiteral("OptTA")};
    ui::CheckBox* ChkTANessunIscr;
    ui::TextBox* TxtIDImpresa;
    ui::ControlArray<ui::Label> lblAvviso{QStringLiteral("lblAvviso")};
    // Under the company list, for a base form whose list holds some subjects
    // only: which, and what to choose instead.
    ui::Label* lblElencoImprese;
    ui::ControlArray<ui::Label> lbl2{QStringLiteral("lbl2")};
    ui::Label* lbl3;
    ui::Label* lbl4;
    ui::ControlArray<ui::Label> lbl{QStringLiteral("lbl")};
    ui::Label* lbl5;
    ui::Label* lbl6;
    ui::Label* lbl7;
    ui::Label* lbl9;
    ui::Label* Label1;
    ui::Label* Label2;
    ui::ControlArray<ui::Label> lbl10{QStringLiteral("lbl10")};
    ui::CommandButton* cmd1;
    ui::CommandButton* cmd2;
    ui::CommandButton* cmd3;

private:
    void costruisci();
    void Form_Load();
    void collegaEventi();
    QString queryImprese() const;
    // Fills the boxes of a company found by key; false when there is none.
    bool mostraImpresa(long idImpresa, bool dallElenco);
    void codiceCambiato(ui::TextBox& codice, bool camera);
    void codiceLasciato(ui::TextBox& codice, ui::ComboBox& lista, bool camera);
    void creaPratica();
    // Selects the company in the list without reading it again from there.
    void mostraImpresaNellElenco(long idImpresa);
    bool inCreazione_ = false;
    bool mostraScelta_ = false;
    // The signatory last chosen or shown (the configuration's at the start).
    QString sottoscrittoScelto_;
};
