#pragma once
// Fixture of the S5 windows' tests.
//
// One database like the shipped one for the whole run (built once from the
// schema scripts and the field tables' generated rows); each case runs inside
// a transaction rolled back at its end, and writes before it:
// - filing 1 "PROVAS5" of ROSSI SRL (chamber RM) whose base form is S5 row 1
//   of the kind the case opens (1 start, 2 change, 3 cessation), its kind's
//   column ticked, chamber "RM" and REA number 123456 stored, with the panel
//   states of a new form and every panel ticked to compile;
// - the person registry: 1 ROSSI MARIO (RSSMRA80A01H501U), 2 BIANCHI ANNA
//   (BNCNNA85C41F205D);
// - the program-wide values pointing at filing 1 and its S5 row.
// The rest (scratch program folder, main window, scripted boxes, the
// helpers that type and read rows) is the form-window fixture's.

#include "desktop/forms/s5/Frm_32_ModuloS5.h"
#include "desktop/forms/s5/Frm_32_ModuloS5_cess.h"
#include "tests/support/FinestraModuloTest.h"

#include <memory>

namespace provas5 {

class BaseS5 : public testsupport::FinestraModuloTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A column of the S5 row, as text.
    QString colonna(const QString& nome);

    // The filing's S5 row becomes of that kind (before the window opens).
    void tipo(int tipoModulo);
    // Opens the window of the row's kind as the workbench does.
    FormModulo& apri();
    Frm_32_ModuloS5& apriS5(int tipoModulo);
    Frm_32_ModuloS5_cess& apriCessazione();
    Frm_32_ModuloS5& s5() { return *dynamic_cast<Frm_32_ModuloS5*>(w.get()); }
    Frm_32_ModuloS5_cess& cess() { return *dynamic_cast<Frm_32_ModuloS5_cess*>(w.get()); }

    // Brings the tabs that show the control to the front, as a user does
    // before typing into it.
    void mostra(QWidget* controllo);

    std::unique_ptr<FormModulo> w;
    int tipo_ = 1;
};

}  // namespace provas5
