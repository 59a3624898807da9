#pragma once
// frm_81_Esportazione, "Esportazione pratica": the user picks the folder that
// receives the export of one filing, by drive and folder list or by a typed
// path, and starts the export (Brenlor::EsportaPratica). After a done export
// "&Esporta" becomes "&Verifica" (opens the export folder) and "&Annulla"
// "&Fine". Modal.
//
// The folder list shows the sub-folders of its path, with ".." first below a
// root; a click on an entry moves the list into that folder, which is the
// folder picked for the export.

#include "automation/model/Pratica.h"
#include "platform/ui/Ui.h"

#include <functional>
#include <memory>

class frm_81_Esportazione : public ui::Form {
public:
    frm_81_Esportazione();

    // Shows the window modally for the filing; returns when it is closed.
    void OpenForm(long idPraticaDaEsportare);

    // Whether the optional network component can be created; filled by the
    // program at start-up (empty: it cannot).
    static std::function<bool()>& componenteRetePresente();

    // The folder list's path (Windows style) and pointing it elsewhere: a
    // folder that does not exist raises the path-not-found error.
    QString percorsoLista() const { return percorsoLista_; }
    void impostaPercorsoLista(const QString& percorso);

    ui::Label* lblLocazione;
    ui::Label* lblCodiceZelvo;
    ui::OptionButton* optLocale;
    ui::OptionButton* optRete;
    ui::ComboBox* cmbDrive;
    ui::TextBox* txtPercorsoRete;
    ui::ListBox* lstCartelle;
    ui::CheckBox* chkSovrascrittura;
    ui::ProgressBar* pbEsportazione;
    ui::Label* lblProgresso;
    ui::Label* lblAvviso;
    ui::CommandButton* cmdEsporta;
    ui::CommandButton* cmdAnnulla;

    void optLocale_Click();
    void optRete_Click();
    void cmbDrive_Change();
    void ApplicaPercorsoDigitato();
    void lstCartelle_Change();
    void cmdEsporta_Click();

private:
    void Form_Load();
    void riempiLista();
    void listaNonCoerente(const QString& primaRiga, const QString& secondaRiga);
    QString unitaScelta() const;

    long idPratica_ = 0;
    std::shared_ptr<newZelvoDll3::Pratica> pratica_;
    QString percorsoLista_;
    bool riempiendo_ = false;
};
