#pragma once
// frm_205_EntiSolvenda, "Comunicazione unica": the bodies a filing notifies
// together with the Business Register. The filing's destination-body analysis
// decides which bodies may be chosen and which are chosen; "Registro Imprese"
// is always chosen. "&OK" hands the seven bodies, in their fixed order, to
// the filing's body sequence and records (or, ticked, withdraws) the
// constraint that the operating seat is to be given in an attached UL form;
// "&Annulla" changes nothing. Only the filing object changes, in memory.

#include "automation/model/Pratica.h"
#include "platform/ui/Ui.h"

#include <memory>

class frm_205_EntiSolvenda : public ui::Form {
public:
    frm_205_EntiSolvenda();

    // Fills the window from the analysis (whose errors reach the caller
    // before it is shown), shows it modally; risultato is true when the user
    // confirmed with OK.
    void OpenForm(const std::shared_ptr<newZelvoDll3::Pratica>& objPratica, bool& risultato);

    void OKButton_Click();
    void CancelButton_Click();
    void imgAvviso_Click();

    ui::Label* lblInvioA;
    ui::CheckBox* chkAE;
    ui::CheckBox* chkINPSagricoli;
    ui::CheckBox* chkINPSartigiani;
    ui::CheckBox* chkINPScommercianti;
    ui::CheckBox* chkINPSdipendenti;
    ui::CheckBox* chkINAIL;
    ui::CheckBox* chkRI;
    ui::CheckBox* chkSedi;
    ui::Image* imgAvviso;
    ui::CommandButton* OKButton;
    ui::CommandButton* CancelButton;

private:
    ui::CheckBox* casellaDi(const QString& ente) const;

    std::shared_ptr<newZelvoDll3::Pratica> pratica_;
    std::shared_ptr<newZelvoDll3::EntiDestinatari> enti_;
    bool confermato_ = false;
};
