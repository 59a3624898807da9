#pragma once
// The agreement of a form window with its field table
// (install/campi/<guide name>.campi): what the window binds, and the controls
// and tabs the table names, must be the same on both sides, since the
// framework finds the panel controls and the mandatory marks by the names the
// table gives and passes over a name the window lacks without a word.
//
// A form test calls it on the window once it is loaded (the form-row binding
// list is built at load):
//     EXPECT_TRUE(testsupport::accordoCampi(*w, "S1"));
// A test using it links campi_tabella and the window's library (the parts
// that need them are inline here, so that the fixtures' library does not).
//
// The gaps it lists, one readable line each:
// - a binding of the form-row list or of a grid's detail list whose control
//   the table gives no field, or gives a field of another table and column,
//   or of another panel (a grid's bindings belong to the grid's panel); the
//   key columns (the form row's key, a grid's parent link and key, the keys
//   of a window's own list) and bindings without a control are passed over,
//   and so is a second box of a field, kept in step with the field's own box,
//   that the panel's controlli= names;
// - a control of a ctl= or controlli= entry the window does not have (found
//   by name as the binding class finds it);
// - a tab of a schede= entry that is not a tab of a tab control of the window;
// - a help anchor on a tab that no panel's schede= uses.
// A form whose kinds have rule sets of their own is compared with the panels
// of the window's kind (Identita::tipoModulo).
// Of those, panels with kinds of their own (tipi=) count only for a window of
// one of those kinds, so each kind of a form whose windows share one rule set
// (R) is checked against its own panels.

#include "automation/binding/GUI.h"
#include "desktop/framework/FormModulo.h"
#include "install/campi/genera/TabellaCampi.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <vector>

namespace testsupport {

// A binding list a window keeps outside the skeleton's tables (a window that
// writes its rows itself, as the summary of documents): the panel its
// controls belong to and the key columns it binds.
struct LegamiPropri {
    int riquadro = 0;
    const ListaInfoControlli* legami = nullptr;
    QStringList chiavi;
};

// Finds a control of the window by name, or nullptr.
using TrovaControllo = std::function<ui::Control*(const QString& nome)>;

// The gaps between the window and a field table already read; empty when
// they agree.
QStringList scostamentiCampi(const FormModulo& finestra, const campi::Modulo& tabella,
                             const std::vector<LegamiPropri>& propri, const TrovaControllo& trova);

// The control of that name as the binding class finds it, or nullptr.
inline ui::Control* controlloDellaFinestra(const FormModulo& finestra, const QString& nome) {
    try {
        // The lookup changes nothing; the binding class takes windows as they are handed over.
        return newZelvoDll3::GUI().AssegnaControllo(nome, const_cast<FormModulo*>(&finestra));
    } catch (const std::exception&) {
        return nullptr;
    }
}

inline QStringList scostamentiCampi(const FormModulo& finestra, const campi::Modulo& tabella,
                                    const std::vector<LegamiPropri>& propri = {}) {
    return scostamentiCampi(finestra, tabella, propri,
                            [&finestra](const QString& nome) { return controlloDellaFinestra(finestra, nome); });
}

// The same against the field table of that guide name (an unreadable table
// is one gap).
inline QStringList scostamentiCampi(const FormModulo& finestra, const QString& guida,
                                    const std::vector<LegamiPropri>& propri = {}) {
    try {
        return scostamentiCampi(finestra,
                                campi::leggi(ZELVO_SOURCE_DIR "/install/campi/" + guida.toStdString() + ".campi"), propri);
    } catch (const campi::ErroreTabella& e) {
        return {QString::fromStdString(e.what())};
    }
}

// The same as an assertion, its message listing every gap (risultatoAccordo
// makes it of the gaps).
::testing::AssertionResult risultatoAccordo(const FormModulo& finestra, const QString& guida, const QStringList& scarti);
inline ::testing::AssertionResult accordoCampi(const FormModulo& finestra, const QString& guida,
                                               const std::vector<LegamiPropri>& propri = {}) {
    return risultatoAccordo(finestra, guida, scostamentiCampi(finestra, guida, propri));
}

}  // namespace testsupport
