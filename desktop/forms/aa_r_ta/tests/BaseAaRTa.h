#pragma once
// Fixture of the R, AA and TA windows' tests.
//
// One database for the whole run: a copy of the built program folder's
// database (with the generated rule sets of the three forms). Each case runs
// inside a transaction rolled back at its end; before it the filings are
// written again:
// - filing 1 "PROVAR01", company ROSSI SRL (SR, chamber RM, REA 123456),
//   whose base form is R (row 1, kind chosen by the case) with an INT AA
//   (row 2);
// - filing 2 "PROVATA1", whose base form is TA (row 3);
// - the registry companies 1 ROSSI SRL (Rome), 2 BIANCHI SPA (Milan), 3
//   VERDI MARIO (an individual company) and the persons 1 NERI LUCA and 2
//   DE-ROSA ANNA;
// - every panel the rule sets allow ticked to compile.

#include "core/common/Globali.h"
#include "desktop/framework/FormModulo.h"
#include "tests/support/FinestraModuloTest.h"

#include <QAbstractButton>

#include <memory>

namespace provaart {

class BaseAaRTa : public testsupport::FinestraModuloTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the window as the workbench does: form R of kind tipo, AA, TA.
    template <class F>
    F& apriR(int tipo, const ArgomentiApertura& argomenti = {}) {
        preparaR(tipo);
        return apri<F>(argomenti);
    }
    template <class F>
    F& apriAA() {
        pratica(1, QStringLiteral("PROVAR01"), 2, QStringLiteral("M"));
        return apri<F>({});
    }
    template <class F>
    F& apriTA() {
        pratica(2, QStringLiteral("PROVATA1"), 3, QStringLiteral("B"));
        return apri<F>({});
    }
    template <class F>
    F& apri(const ArgomentiApertura& argomenti) {
        auto f = std::make_unique<F>();
        F& r = *f;
        w = std::move(f);
        r.OpenForm(argomenti);
        return r;
    }
    // Closes the window without its questions and opens it anew.
    void chiudi();
    void preparaR(int tipo);
    // The occurrence picker chooses its row n (from 1).
    void scegli(int riga);
    // The company registry window chooses the company of that name (compared
    // trimmed, without regard to case), or is left without a choice ("").
    void sceltaInAnagrafica(const QString& nome);

    std::unique_ptr<FormModulo> w;
};

// A check box or option button clicked as a user clicks it: on its box, at
// its left end.
void spunta(QAbstractButton& c);
// The first row of a query, its fields as text joined by "/".
QString riga(dao::Database& db, const QString& sql);

}  // namespace provaart
