#pragma once
// Fixture of the IVA window's tests.
//
// One database like the shipped one for the whole run; each case runs inside
// a transaction rolled back at its end, and writes before it filing 1
// "PROVAIVA" of ROSSI SRL (legal form SR, chamber RM) whose base form is an
// S1 (row 1) and which holds the IVA of row 1, with the panel states of a new
// form and every panel ticked to compile; the program-wide values point at
// the filing and the IVA row. The rest is the form-window fixture's.

#include "desktop/forms/iva/frm_41_ModuloIVA.h"
#include "tests/support/FinestraModuloTest.h"

#include <memory>

namespace provaiva {

class BaseIVA : public testsupport::FinestraModuloTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the window as the workbench does.
    frm_41_ModuloIVA& apri();
    // A column of the IVA row, as text.
    QString colonna(const QString& nome);
    ui::Control& controllo(const char* nome);
    // Types into a box of the window as a user does (its tab brought to the
    // front first), then leaves it.
    void scrivi(const char* controllo, const QString& testo);
    void scrivi(ui::TextBox& casella, const QString& testo);
    // The texts of the message boxes shown so far.
    QStringList messaggi() const;
    void clic(ui::CommandButton* b);

    std::unique_ptr<frm_41_ModuloIVA> w;
};

}  // namespace provaiva
