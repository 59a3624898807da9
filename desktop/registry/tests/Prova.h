#pragma once
// Shared set-up of the registry tests: one database like the shipped one for
// the whole run (a copy of the program folder's database when it is newer
// than every schema script, else one built from the scripts), opened as the
// main database of a fresh program-wide state, with the registry and notes
// tables emptied before each test; scripted message boxes and dialogs.

#include "core/common/Globali.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/UiTest.h"

#include <memory>

namespace provaregistro {

// The database of the run.
class BaseInstallata {
public:
    virtual ~BaseInstallata() = default;
    virtual dao::Database& db() = 0;
    virtual dao::DatabasePtr handle() = 0;
};
BaseInstallata& baseInstallata();

class Registro : public uitest::UiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    dao::Database& db() { return baseInstallata().db(); }
    // The number of rows a query gives.
    long conta(const QString& sql, const dao::Params& parametri = {});
    // One value of the first row.
    vb::Variant valore(const QString& sql, const dao::Params& parametri = {});

    std::unique_ptr<GlobaliDiProva> g;
};

}  // namespace provaregistro
