#pragma once
// The window factory of the workbench: every form window of the catalogue by
// the name CODIFICA_MODULO.nomeForm gives it (for "frm_150_Richiesta" the
// model name and the kind choose the window). A window of the table that is
// not built in this version is known but has no opener: the workbench then
// says so and opens nothing. A window is built when its form family
// registers it (RegistroFinestre.h); the family's folder is listed once, in
// desktop/forms/CMakeLists.txt.

#include "desktop/framework/ArgomentiApertura.h"
#include "platform/ui/Form.h"

#include <QString>

#include <functional>
#include <memory>

namespace FabbricaFinestre {

// What a window that takes data when it opens is given (its OpenForm):
// the framework's ArgomentiApertura.
using ::ArgomentiApertura;

// Creates a new instance of the window and shows it (not modal), through its
// OpenForm where it takes data.
using ApriFinestra = std::function<void(const ArgomentiApertura&)>;

struct Finestra {
    QString nome;        // the window's name ("frm_11_ModuloS1")
    ApriFinestra apri;   // empty: not built in this version
    bool conosciuta = false;
};

// The window for a catalogue window name, a kind and a model name; a window
// name the table lacks, a model other than S5, UL, R and INT P, or a kind out
// of range give an unknown window (conosciuta false).
Finestra CreaFinestraModulo(const QString& nomeForm, int tipoModulo, const QString& modello);

// The opener of a window made by a creation function of its library: a new
// instance, which goes when it has closed, shown through OpenForm with the
// opening data when it is a form window, else shown as it is.
ApriFinestra mostra(std::function<std::unique_ptr<ui::Form>()> crea);

// The message shown for a known window that is not built in this version.
QString messaggioNonDisponibile(const QString& modello);

}  // namespace FabbricaFinestre
