#pragma once
// Fixture of the S2 window's tests.
//
// One installed database for the whole run; each case runs inside a
// transaction rolled back at its end, and before it the filing rows are
// written again:
// - filing 1 "PROVAS2", company ROSSI SRL (legal form SR, tax code
//   01234567897), whose base form is S2 row 1 with the panel states of a new
//   filing and every panel the legal form allows ticked to compile; the S2
//   row holds the chamber and REA number, its deeds grid one deed (row 1);
// - the registry companies 1 ROSSI SRL (the filing's company, its seat in
//   Rome, its name lines, VAT number, purpose and certified e-mail), 2
//   BIANCHI SPA (Milan) and 3 VERDI MARIO (an individual enterprise with a
//   personal tax code);
// - two registers of seven characters, ITMI002 and DEB1001;
// - the program-wide values pointing at filing 1 and its S2 row.

#include "core/common/Globali.h"
#include "desktop/forms/s2/Frm_12_ModuloS2.h"
#include "tests/support/FinestraModuloTest.h"

#include <memory>

namespace provas2 {

class BaseS2 : public testsupport::FinestraModuloTest {
protected:
    void SetUp() override;
    void TearDown() override;

    dao::Database& db() { return baseDati(); }
    // The filing gets an INT S form (row 5) in the kind given ("A" shares,
    // "Q" quotas) with one package and its holder, one transfer and its party.
    void aggiungiINTS(const QString& quoteAzioni);

    // Opens the window as the workbench does, with the header's company.
    Frm_12_ModuloS2& apri(const QString& codiceFiscale = QStringLiteral("01234567897"),
                          const QString& denominazione = QStringLiteral("ROSSI SRL"));
    // Shows tab scheda of the main tab control, as a click on it does.
    void scheda(int scheda);
    // A registry column of company id, as text.
    QString anagrafica(const char* colonna, long id = 1);

    std::unique_ptr<Frm_12_ModuloS2> w;
};

}  // namespace provas2
