#pragma once
// The progress window of a whole-filing validation, "Controllo della pratica
// " + code: a bar whose scale is the filing's weight (the data rows of its
// forms) and the percentage reached. OpenForm shows it modally and runs the
// validation (PraticaValida, with messages) as it becomes active; a filing
// compiled under an older specification is refused ("La pratica è con
// specifiche vecchie e quindi non validabile!") unless its base form is "D0"
// or "D6".

#include "desktop/validation/Validazione.h"
#include "platform/ui/Form.h"

namespace ui {
class Label;
class ProgressBar;
}  // namespace ui

class Frm_200_Controlli : public ui::Form {
public:
    Frm_200_Controlli();
    ~Frm_200_Controlli() override;

    // praticaValida comes back as the validation's result (unchanged when no
    // validation ran).
    static void OpenForm(long IDPratica, const QString& CodiceZelvo, bool interattivo, bool procedi, bool& praticaValida);

    ui::ProgressBar* progressBar;
    ui::Label* lblProgresso;

private:
    void Form_Activate();

    Validazione::BarraProgresso barra_;
    Validazione::PraticaPtr pratica_;
    bool praticaValida_ = false;
    bool interattivo_ = false;
    bool procedi_ = false;
    bool eseguita_ = false;
};
