#pragma once
// Frm_35_ModuloR_CessAtt, "(35 C) Registro delle imprese - Modulo R
// Cessazione Attività": form R of the cessation kind (kind 3). One tab of
// SSTab, "Cancellazione (22)", with panels 65 ("A", the notice: chamber, REA
// number, INPS office and employer number), 18 (the request of
// cancellation: its reason, "22") and 36 (the company that takes over).
//
// The successor is taken from the registry: the list cmbImprese holds every
// registry company; a name chosen there is looked up (a picker when several
// companies bear it) and only its tax code is copied; "Anagrafica &Impresa"
// opens the registry window with the name typed, and a company chosen there
// is chosen in the list. The save refuses a successor's tax code that fails
// its check; a refused save keeps the edits on screen.

#include "desktop/forms/aa_r_ta/ModuloR.h"

class Frm_35_ModuloR_CessAtt : public ModuloR {
public:
    Frm_35_ModuloR_CessAtt();
    ~Frm_35_ModuloR_CessAtt() override;

    ui::TextBox *TxtMotivoCess, *TxtTitoloSub;
    ui::ComboBox *cmbMotivoCess, *CmbTitoloSub, *cmbImprese;
    ui::CommandButton *CmdaggDitta, *cmbInfo;

    // Fills cmbImprese with the registry's companies and chooses the one of
    // idImpresa (which looks it up); none for 0.
    void CaricaElencoImprese(long idImpresa);
    void CercaImpresaPerDenominazione(const QString& denominazione);
    void cmbImprese_Click();
    void CmdaggDitta_Click();
    void cmbInfo_Click();

protected:
    void CostruisciInfoControl() override;
    bool ControlliSalvataggio() override;
    bool SalvaPerChiusura() override;
    void DopoCaricamento() override;

private:
    void costruisciSchede();
    void costruisciComportamenti();
};
