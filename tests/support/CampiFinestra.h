#pragma once
// The tables of the form windows' field and grid tests, written once: each
// form keeps its own cases, FinestraModuloTest::salvaERileggi drives them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui {
class Form;
}

namespace testsupport {

// A control set to a value as the user sets it (FinestraModuloTest::imposta:
// a text box gets the text, a check box is ticked with "1", an option button
// chosen with "1", a list takes the code or shows its item). salvato is the
// column's value as text; mostrato what the control shows once the window is
// opened anew (nullptr: the value set).
struct VoceCampo {
    const char* controllo;
    const char* valore;
    const char* colonna;
    const char* salvato;
    const char* mostrato = nullptr;
};

// The fields of one tab (or one window), in the order a user fills them;
// nome names the case.
struct SchedaCampi {
    const char* nome;
    std::vector<VoceCampo> voci;
};

// Names a parameterised case by the nome of its table.
template <class T>
std::string nomeCaso(const ::testing::TestParamInfo<T>& i) {
    return std::string(i.param.nome);
}

// A control of a grid panel's detail and the value typed there (an option
// button is chosen, whatever the value).
struct Dettaglio {
    const char* controllo;
    const char* valore;
};

// A grid panel: its grid, its table and key, the detail it is filled with,
// a column and the value stored there, and its Ok and Annulla.
struct PannelloProva {
    int griglia;
    const char* tabella;
    const char* chiave;
    std::vector<Dettaglio> dettaglio;
    const char* colonna;
    const char* atteso;
    int ok, annulla;
};

// Fills the detail of the panel p on the window f: each text box gets its
// text, each option button is chosen. A control the window lacks fails.
void compila(ui::Form& f, const PannelloProva& p);

}  // namespace testsupport
