#pragma once
// frm_150_Richiesta, "(150) Registro della Imprese": a modal choice among up
// to three options (the kind of a form to open: opening, change, cessation).
// Each row of the options holds the option's caption and its code, a whole
// number written as text; the last row is a spare one and is not shown.
// OpenForm returns the code of the chosen option, or 5 when the user cancels
// with "&Annulla" or closes the window.
//
// Frm_55_Zoom, "(55) Zoom": shows a long text in a large multi-line box,
// modally. The text may be edited there; nothing goes back to the caller.

#include "platform/ui/Ui.h"

#include <QList>
#include <QStringList>

// One row per option: {caption, code}; the last row is not shown.
using OpzioniRichiesta = QList<QStringList>;

class frm_150_Richiesta : public ui::Form {
public:
    static constexpr long kAnnullato = 5;

    frm_150_Richiesta();

    long OpenForm(const OpzioniRichiesta& mystr);

    ui::Frame* Frame1;
    ui::ControlArray<ui::OptionButton> opt1{QStringLiteral("opt1")};
    ui::ControlArray<ui::CommandButton> cmd1{QStringLiteral("cmd1")};

private:
    void cmd1_Click(int indice);

    OpzioniRichiesta opzioni_;
    long risposta_ = 0;
};

class Frm_55_Zoom : public ui::Form {
public:
    Frm_55_Zoom();

    void OpenForm(const QString& testo);

    ui::TextBox* TextZoom;
    ui::CommandButton* cmdChiudi;

private:
    QString testo_;
};
