#pragma once
// Fixture of the S1 window's tests.
//
// One database like the shipped one for the whole run (a copy of the built
// program folder's database when it is newer than every schema script, else
// one built from the scripts), completed once with what the window's cases
// need where the shipped content lacks it: the code tables' few rows, S1's
// panel rows (rule set "2") and the controls of the panels that are cleared.
//
// Each case runs inside a transaction that is rolled back at its end; before
// it the filing rows are written again:
// - filing 1 "PROVAS1", company ROSSI SRL (legal form SR), whose base form is
//   S1 row 1, with the panel states of a new filing and every panel the
//   legal form allows ticked to compile; its S1 row holds the company's name,
//   tax code, legal form and seat (Rome), its deeds grid one deed (row 1);
// - the registry companies 1 ROSSI SRL (the filing's company) and 2 BIANCHI
//   SPA;
// - the program-wide values pointing at filing 1 and its S1 row.
// The program folder is a scratch folder; a main window with the tab
// pictures and the form windows' menu items exists.

#include "core/common/Globali.h"
#include "desktop/forms/s1/frm_11_ModuloS1.h"
#include "tests/support/FinestraModuloTest.h"

#include <memory>

namespace provas1 {

class BaseS1 : public testsupport::FinestraModuloTest {
protected:
    void SetUp() override;
    void TearDown() override;

    dao::Database& db() { return baseDati(); }
    // The filing gets an INT S form (row 5) in the kind given ("A", "Q" or
    // "" for Null) with one package, its holder, one transfer and its party.
    void aggiungiINTS(const QString& quoteAzioni);

    // Opens the window as the workbench does, and drives it.
    frm_11_ModuloS1& apri();

    std::unique_ptr<frm_11_ModuloS1> w;
};

}  // namespace provas1
