#pragma once
// frm_50_ModuloXX, "(50) Modulo XX": the free annotation of a filing (form
// XX, code "Z"), one text in MODULO_XX.annotazione of the form's row.
//
// The form-window skeleton in its smallest form: one bound text in panel 1,
// "&Applica", "A&nnulla", "&Chiudi", "Validazione Immediata" and the
// "Importa Note" link to the notes archive (the note's text is appended after
// one blank). Typed letters become capitals and only the characters the
// register accepts reach the box; leaving the box and saving clean the text
// (trasformaTesto, line breaks kept). A save that the binding refuses keeps
// the user's text in the box and validates nothing. Yes on the closing
// question saves the text as it stands, without cleaning or validating it.

#include "desktop/framework/FormModulo.h"
#include "platform/ui/Ui.h"

class frm_50_ModuloXX : public FormModulo {
public:
    frm_50_ModuloXX();
    ~frm_50_ModuloXX() override;

    ui::Frame* Fra;
    ui::Label* lbl;
    ui::ControlArray<ui::TextBox> txt{QStringLiteral("txt")};

protected:
    void CostruisciInfoControl() override;
    bool SalvaPerChiusura() override { return SalvaSoloRiga(); }
};
