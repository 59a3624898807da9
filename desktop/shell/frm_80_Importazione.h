#pragma once
// frm_80_Importazione, "Importazione pratica" / "Apertura pratica": brings one
// filing data file into the main database as a new filing through the import
// library ("Ventrapo3.Pratica", late bound).
//
// OpenForm(file, modo) previews the file (schema check); a file that fails
// gets the warning box "Il file selezionato non è corretto." with the
// library's reason and nothing else. When the file carries a legal form and
// no unfinished filing (state below 70) has its code, the import runs at once
// without the window; otherwise the window asks for the legal form and
// whether that filing is to be replaced, modally. The import (with the
// deletion of the replaced filing) is one transaction: a failed import keeps
// the old filing. No box is shown while it is open. The window then shows
// the outcome; the import log is written beside the file, as its name with
// every "." turned into "_" and ".log". A successful import opens the new
// filing's workbench. idPraticaCorrente holds the new filing's key, or 0.
//
// The address of the other platform, shown under a refused filing of that
// platform, is the setting IndirizzoTolmar of section [Importazione] of the
// program's profile.

#include "platform/ui/Ui.h"

#include <QString>

class frm_80_Importazione : public ui::Form {
public:
    frm_80_Importazione();

    void OpenForm(const QString& fileU3t, const QString& modo);
    // The import itself: true when it was committed.
    bool EseguiImportazione();

    // State.
    QString fileU3t;
    QString modo;
    QString denominazioneImpresa;
    QString formaGiuridica;
    QString codicePratica;
    bool praticaEsistente = false;
    long idPraticaEsistente = 0;
    QString fileLog;
    QString codiceDigitato;

    ui::Frame* fraFormaGiuridica;
    ui::Label* lblImportazione;
    ui::Label* lblDenominazioneImpresa;
    ui::Label* lblFormaGiuridica;
    ui::ComboBox* cmbFormaGiuridica;
    ui::TextBox* TxtFormaGiuridica;
    ui::CheckBox* chkDittaIndividuale;
    ui::Frame* fraSovrascrittura;
    ui::Label* lblSovrascrittura;
    ui::CheckBox* chkSovrascrittura;
    ui::Label* lblAvviso;
    ui::Label* LabelTolmarUrl;
    ui::CommandButton* cmdImporta;
    ui::CommandButton* cmdAnnulla;

private:
    void cmdImporta_Click();
    void cmbFormaGiuridica_Click();
    void TxtFormaGiuridica_Change();
    void chkDittaIndividuale_Click();
    // The legal form chosen in the window (the list's code, "DI" for an
    // individual firm), or what was already held.
    void LeggiFormaScelta();
    void MostraRifiutoForma();
    // Opens the workbench on the imported filing.
    void ApriBanco();
    bool aperturaDiretta_ = false;
};

// Makes the start-up's "/a" and the main window's import use this window
// (the entry point apriImportazione).
void installaFinestraImportazione();
