#pragma once
// Fixtures of the framework's tests.
//
// BaseModulo: a copy of the installed database (built once per run) with a
// sample form of code "9" over the form table MODULO_PROVA and its child rows
// FIGLIO_PROVA, its rule set "9" (panel 1 mandatory on tab 0, panel 2 on tab
// 1, the grid panel 3 on tab 2, panel 4 forbidden on tab 3) and filing 1
// ("PROVA001", company ROSSI SRL, legal form SR) whose base form it is (form
// row 1, child rows 1 "PRIMA" and 2 "SECONDA"). The program-wide values point
// at it; the program folder is a scratch folder; a main window with the tab
// pictures and the form windows' menu items exists.
//
// FinestraProva: a form window written on the skeleton as its tables plus a
// handler of its own (the name of the company in capitals when leaving it);
// a closing question of its own when one is given; the open grid rows
// written by the save's transaction when asked.

#include "core/common/Globali.h"
#include "desktop/framework/FormModulo.h"
#include "tests/support/FinestraModuloTest.h"

#include <memory>

namespace prova {

class BaseModulo : public testsupport::FinestraModuloTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The panel states of the sample form, built as for a new filing, with
    // panels 2 and 3 ticked as the user does in the workbench.
    void creaStati();

    dao::DatabasePtr db;
};

class FinestraProva : public FormModulo {
public:
    explicit FinestraProva(const QString& domandaChiusura = QString(), bool righeNellaTransazione = false);

    ui::SSTab* SSTab1;
    ui::ControlArray<ui::Frame> fra{QStringLiteral("fra")};
    ui::ControlArray<ui::Label> lbl{QStringLiteral("lbl")};
    ui::ControlArray<ui::TextBox> txt{QStringLiteral("txt")};
    ui::ControlArray<ui::TextBox> txtPrv{QStringLiteral("txtPrv")};
    ui::ControlArray<ui::ComboBox> CmbPrv{QStringLiteral("CmbPrv")};
    ui::ControlArray<ui::DTPicker> Dtp{QStringLiteral("Dtp")};
    ui::ControlArray<ui::CheckBox> chk{QStringLiteral("chk")};
    ui::ControlArray<ui::FlexGrid> Grid{QStringLiteral("Grid")};
    ui::ControlArray<ui::CommandButton> Cmd{QStringLiteral("Cmd")};

    using FormModulo::campiCodice;
    using FormModulo::griglie;
    using FormModulo::infoControl;

    int controlliEseguiti = 0;
    bool rifiutaSalvataggio = false;
    // The window's own writes of a save, and how many times their commit
    // was seen.
    std::function<void()> scrittureCollegate;
    int scrittureConfermate = 0;
    // What happens once the save is committed (a link that dies then).
    std::function<void()> dopoConferma;

protected:
    bool ControlliSalvataggio() override;
    void ScrittureCollegate() override {
        if (scrittureCollegate) scrittureCollegate();
    }
    void ScrittureCollegateConfermate() override {
        ++scrittureConfermate;
        if (dopoConferma) dopoConferma();
    }
};

}  // namespace prova
