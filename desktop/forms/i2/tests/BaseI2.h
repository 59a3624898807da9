#pragma once
// Fixture of the I2 window's tests.
//
// One database built from the program's scripts for the whole run. Before
// each case the filing rows are written again:
// - filing 1 "PROVAI2" of the chamber of Rome, for the individual enterprise
//   of MARIO ROSSI (tax code kCodiceFiscale), whose base form is I2 row 1,
//   with the panel states of a new filing and every panel ticked to compile;
//   its I2 row holds the chamber and the REA number, and nothing in its grids;
// - the registry person 1 MARIO ROSSI and the registry's individual
//   enterprise 1 ROSSI MARIO;
// - the program-wide values pointing at filing 1 and its I2 row.
// The rest (scratch program folder, main window, scripted boxes, the helpers
// that type and read rows) is the form-window fixture's.

#include "core/common/Globali.h"
#include "desktop/forms/i2/frm_37_ModuloI2.h"
#include "tests/support/FinestraModuloTest.h"

#include <memory>

namespace provai2 {

extern const QString kCodiceFiscale;

// The filing's rows above, written on the program's main database.
void scriviPratica();

// Brings forward the tabs that hold a control.
void mostra(QWidget& controllo);
// A left click on a button, as the mouse gives it.
void clic(ui::CommandButton& pulsante);
// A left click at the right end of an option's face, after bringing forward
// the tabs that hold it, as a user chooses it.
void clic(ui::OptionButton& opzione);

class BaseI2 : public testsupport::FinestraModuloTest {
protected:
    void SetUp() override;
    void TearDown() override;

    dao::Database& db() { return baseDati(); }
    // A column of the I2 row.
    QString i2(const char* colonna);

    // Opens the window as the workbench does, with the header's tax code and
    // company name.
    frm_37_ModuloI2& apri();
    // The titles of the boxes shown so far, and the last one's text.
    QString ultimoTitolo() const;
    QString ultimoTesto() const;

    std::unique_ptr<frm_37_ModuloI2> w;
};

}  // namespace provai2
