#pragma once
// frm_39_ModuloSE_cancellazione, "(39 C) Modulo SE - Cancellazione": the
// closing of a secondary office (form SE, kind 3). Three tabs: A the
// office's registration and where it lies, B the acts, C1-C2 the request to
// close it and the company that takes it over. Selecting an act or adding
// one locks the other tabs until Cancella on a row, "A&nnulla" or a save
// that writes the pending act.

#include "desktop/forms/se_b_cf/ModuloSE.h"

class frm_39_ModuloSE_cancellazione : public FormModuloSE {
public:
    frm_39_ModuloSE_cancellazione();
    ~frm_39_ModuloSE_cancellazione() override;


protected:
    void CostruisciInfoControl() override;
    void DopoLettura() override;
    bool ControlliPropri() override;

private:
    void costruisciSchede();
    void costruisciPannelli();
};
