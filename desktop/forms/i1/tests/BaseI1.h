#pragma once
// Fixture of the I1 window's tests.
//
// One database built from the program's scripts for the whole run. Each case
// runs inside a transaction that is rolled back at its end; before it the
// filing rows are written again:
// - filing 1 "PROVAI1" of the chamber of Rome, for the individual enterprise
//   of MARIO ROSSI (tax code kCodiceFiscale), whose base form is I1 row 1,
//   with the panel states of a new filing and every panel ticked to compile;
//   its I1 row holds the entrepreneur, his residence, the enterprise's name
//   and its seat in Rome, and nothing in its grids;
// - the registry persons 1 MARIO ROSSI and 2 LUCA BIANCHI and the registry's
//   individual enterprise 1 ROSSI MARIO;
// - the program-wide values pointing at filing 1 and its I1 row.
// The rest (scratch program folder, main window, scripted boxes, the helpers
// that type and read rows) is the form-window fixture's.

#include "core/common/Globali.h"
#include "desktop/forms/i1/frm_36_ModuloI1.h"
#include "tests/support/FinestraModuloTest.h"

#include <memory>

namespace provai1 {

// The entrepreneur's tax code (MARIO ROSSI, born in Rome on 1 January 1980).
extern const QString kCodiceFiscale;

// A left click on a button, as the mouse gives it.
void clic(ui::CommandButton& pulsante);

class BaseI1 : public testsupport::FinestraModuloTest {
protected:
    void SetUp() override;
    void TearDown() override;

    dao::Database& db() { return baseDati(); }
    // A column of the I1 row.
    QString i1(const char* colonna);

    // Opens the window as the workbench does.
    frm_36_ModuloI1& apri();
    // The titles of the boxes shown so far, and the last one's text.
    QString ultimoTitolo() const;
    QString ultimoTesto() const;

    std::unique_ptr<frm_36_ModuloI1> w;
};

}  // namespace provai1
