#pragma once
// frm_39_ModuloSE_modifica, "(39 M) Modulo SE - modifica": a change to a
// secondary office (form SE, kind 2). Six tabs: A the office's registration
// and present location, B the acts, B3 the sign, B1 the new address, B4 the
// new activity or its cessation, and the titles (an inner strip with the
// rolls B6 and the licences B7; B8 the notice of start of activity, B9 the
// retail trade). A row selection in any grid, and "A&ggiungi" of the rolls,
// lock the other tabs until a Cancella, "A&nnulla" or a save that writes a
// pending row. The new sign is typed only with "la nuova insegna è" chosen.

#include "desktop/forms/se_b_cf/ModuloSE.h"

class frm_39_ModuloSE_modifica : public FormModuloSE {
public:
    frm_39_ModuloSE_modifica();
    ~frm_39_ModuloSE_modifica() override;


    void Opt_Click(int Index);
    void Opt_KeyDown(int Index, int& KeyCode);

protected:
    void CostruisciInfoControl() override;
    void DopoLettura() override;

private:
    void costruisciSchede();
    void costruisciPannelli();
};
