#pragma once
// Frm_35_ModuloR_InizioAtt, "(35 I) Registro delle imprese - Modulo R Inizio
// Attività": form R of the start kind (kind 1). Four tabs of SSTab: 0 panels
// 1 (tax code), 2 (VAT number), 3 (name, with the registry's companies) and
// 4 (legal form, "3B" on screen); 1 panel 5 (seat, "4"); 2 panel 10 (scope
// and object, "6"); 3 panel 9 (powers). Only panels 9 and 10 have a clear
// button.
//
// The company comes from the registry in two ways: "Anagrafica &Imprese"
// opens the registry window with the name typed; a company chosen there is
// copied (trimmed, in capitals, the certified mail as stored) after a
// warning about its missing mandatory fields, and the filing's header takes
// the company (without the REA number); leaving the registry without a
// choice fills the list cmbImprese with the registry's companies (not
// individual, legal form of companies), and a name chosen there is looked
// up (a picker when several companies bear it) and copied as stored, the
// VAT number and the first name line left alone.
//
// The save refuses a wrong seat state or province, a wrong tax code and a
// VAT number that fails the tax-code check ("Partita IVA errata"); a refused
// save keeps the edits on screen.

#include "desktop/forms/aa_r_ta/ModuloR.h"

class Frm_35_ModuloR_InizioAtt : public ModuloR {
public:
    Frm_35_ModuloR_InizioAtt();
    ~Frm_35_ModuloR_InizioAtt() override;

    ui::ControlArray<ui::DBCombo> cmb{QStringLiteral("cmb")};
    ui::ComboBox* cmbImprese;
    ui::CommandButton* CmdaggDitta;

    void CmdaggDitta_Click();
    void cmbImprese_Click();
    void CaricaElencoImprese();
    void CompilaDatiImpresa(const QString& denominazione);

protected:
    void RiempiCombo() override;
    void CostruisciInfoControl() override;
    bool ControlliSalvataggio() override;
    bool SalvaPerChiusura() override;
    void SolaLettura() override;

private:
    void costruisciSchede();
    void costruisciComportamenti();
};
