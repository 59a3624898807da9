#pragma once
// Where the validation hands over to windows of parts above it, filled when
// they join the program, and where it fills the entry points of the form
// framework.

#include <QString>

#include <functional>

struct PuntiDiIngressoValidazione {
    // The quotas-or-shares dialog frm_207_azioniquote.OpenForm(scelta), modal:
    // scelta comes back "Q", "A" or "" (no choice). Empty: no choice is made.
    std::function<void(QString& scelta)> sceltaQuoteAzioni;
};

PuntiDiIngressoValidazione& puntiDiIngressoValidazione();

namespace Validazione {
// Fills the framework's entry points (called once at start-up): the
// single-form validation with ValidazioneImmediataModulo, the panels of a form
// that hold data with RiquadroVuoto.
void installaPuntiDiIngresso();
}  // namespace Validazione
