#pragma once
// Frm_56_Legenda, "(56) Stati di una pratica": a drawing of the states of a
// filing from compilation to sending, with a transparent label over each
// state's box ("Click per info") whose click explains the state in an
// information box. The labels are the array lblStato, indexed by the state
// they explain (101 "Da spedire" and 102 "X floppy" are the two faces of
// state 100). Shown modally from the index of filings.

#include "platform/ui/Ui.h"

class Frm_56_Legenda : public ui::Form {
public:
    Frm_56_Legenda();

    // Shows the window modally; returns when it is closed.
    void OpenForm();

    // The explanation a label shows, its lines joined by carriage returns.
    static QString testoStato(int indice);

    ui::PictureBox* Picture2;
    ui::ControlArray<ui::Label> lblStato{QStringLiteral("lblStato")};
    ui::CommandButton* cmdChiudi;

private:
    void Form_Load();
    void lblStato_Click(int indice);
};
