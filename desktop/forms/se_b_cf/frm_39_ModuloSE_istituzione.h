#pragma once
// frm_39_ModuloSE_istituzione, "(39 I) Modulo SE - Istituzione sede
// secondaria": the opening of a secondary office (form SE, kind 1). Five
// tabs: A the office's registration, B the acts, A1-A3 the address and the
// sign, A4-A6 the activities and the staff, and the titles (an inner strip
// with the rolls A7 and the licences A8; A9 the notice of start of activity,
// A10 the retail trade). No tab is ever locked.

#include "desktop/forms/se_b_cf/ModuloSE.h"

class frm_39_ModuloSE_istituzione : public FormModuloSE {
public:
    frm_39_ModuloSE_istituzione();
    ~frm_39_ModuloSE_istituzione() override;


protected:
    void CostruisciInfoControl() override;
    void DopoLettura() override;

private:
    void costruisciSchede();
    void costruisciPannelli();
};
