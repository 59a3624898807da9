#pragma once
// Fixture of the B and CF windows' tests.
//
// One database like the shipped one for the whole run; each case runs inside
// a transaction rolled back at its end, and writes before it filing 1
// "PROVAB" of ROSSI COOP (legal form SC, chamber RM) whose base form is row 1
// of the form under test (B or CF: chamber "RM", REA number 123456 stored),
// with the panel states of a new form and every panel ticked to compile; the
// registry companies 1 ROSSI COOP (chamber RM, REA 123456, state I, province
// RM) and 2 VERDI SRL (no chamber); the program-wide values point at filing 1
// and its form row. The rest is the form-window fixture's.

#include "desktop/forms/se_b_cf/frm_10_ModuloB.h"
#include "desktop/forms/se_b_cf/frm_40_ModuloCF.h"
#include "tests/support/FinestraModuloTest.h"

#include <memory>

namespace provasebcf {

// A field of a window's binding list as a test fills it: set as a user sets
// it, stored in its column, shown again.
struct Voce {
    const char* controllo;
    const char* valore;  // a text, or "1" for a tick or an option
    const char* colonna;
    const char* salvato;
    const char* mostrato = nullptr;  // when it is not the value set
};

class BaseModuli : public testsupport::FinestraModuloTest {
protected:
    // codice: the form's code ("B", "E", "F"); tabella and chiave its row's;
    // camera the row's chamber column.
    BaseModuli(const char* codice, const char* tabella, const char* chiave, const char* camera = "CCIAAdi")
        : codice_(codice), tabella_(tabella), chiave_(chiave), camera_(camera) {}
    void SetUp() override;
    void TearDown() override;

    // A column of the form row, as text.
    QString colonna(const QString& nome);
    // Types into a box of the window as a user does (its tab brought to the
    // front first), then leaves it.
    void scrivi(const char* controllo, const QString& testo);
    ui::Control& controllo(const char* nome);
    // Sets every field as a user does (its tab brought to the front).
    template <std::size_t N>
    void compila(const Voce (&voci)[N]) {
        for (const Voce& v : voci) compila(v);
    }
    void compila(const Voce& v);
    // Every field stored in its column; every field shown again by a window
    // opened anew.
    template <std::size_t N>
    void verificaSalvati(const Voce (&voci)[N]) {
        for (const Voce& v : voci)
            EXPECT_EQ(colonna(QString::fromLatin1(v.colonna)).toStdString(), v.salvato) << v.controllo << " -> " << v.colonna;
    }
    template <std::size_t N>
    void verificaMostrati(const Voce (&voci)[N]) {
        for (const Voce& v : voci)
            EXPECT_EQ(mostrato(controllo(v.controllo)).toStdString(), v.mostrato ? v.mostrato : v.valore) << v.controllo;
    }
    // Opens the window as the workbench does.
    template <class F>
    F& apri() {
        globali().idModuloCorrente = 1;
        auto f = std::make_unique<F>();
        F& r = *f;
        w = std::move(f);
        w->OpenForm();
        return r;
    }
    // Pictures of every tab of the open window for the eye, into the folder
    // named by ZELVO_SCHERMATE (prefisso-<tab>.png); false when it is not set.
    bool schermate(const QString& prefisso);
    ui::SSTab& schede() { return dynamic_cast<ui::SSTab&>(*w->control(QStringLiteral("SSTab1"))); }

    std::unique_ptr<FormModulo> w;

private:
    const char* codice_;
    const char* tabella_;
    const char* chiave_;
    const char* camera_;
};

class BaseB : public BaseModuli {
protected:
    BaseB() : BaseModuli("B", "MODULO_B", "IDMODULO_B") {}
    frm_10_ModuloB& apri() { return BaseModuli::apri<frm_10_ModuloB>(); }
};

class BaseCF : public BaseModuli {
protected:
    BaseCF() : BaseModuli("E", "MODULO_CF", "IDMODULO_CF") {}
    frm_40_ModuloCF& apri() { return BaseModuli::apri<frm_40_ModuloCF>(); }
};

}  // namespace provasebcf
