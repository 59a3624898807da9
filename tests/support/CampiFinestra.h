#pragma once
// The tables of the form windows' field tests, written once: each form keeps
// its own cases, FinestraModuloTest::salvaERileggi drives them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

}  // namespace testsupport
