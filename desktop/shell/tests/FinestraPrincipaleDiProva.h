#pragma once
// A test fixture with the program started as far as the main window's load:
// a scratch program folder, its database made and open, the base profile
// loaded. mostra() shows the main window; it is unloaded and the database
// closed after each test.

#include "desktop/shell/ConnessioneBaseDati.h"
#include "desktop/shell/MDIFrm.h"
#include "desktop/shell/tests/ProgrammaDiProva.h"
#include "tests/support/UiTest.h"

namespace prova {

class FinestraPrincipaleDiProva : public uitest::UiTest {
protected:
    // The statements that fill the test's database beyond the shipped content.
    virtual QString datiDiProva() { return QString(); }

    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(p.preparaFinestraPrincipale(datiDiProva()));
    }
    void TearDown() override {
        if (w) {
            w->unload();
            delete w;
        }
        ConnessioneBaseDati::ChiudiBaseDati(false);
        UiTest::TearDown();
    }
    MDIFrm& mostra() {
        w = new MDIFrm;
        uitest::showActive(w);
        return *w;
    }

    ProgrammaDiProva p;
    MDIFrm* w = nullptr;
};

}  // namespace prova
