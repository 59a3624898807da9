#pragma once
// The squaring of a filing's ownership figures: the share capital of INT S
// against its packages, the fractions of the transferors and transferees of
// TA and of the contributions of INT P; the kind of capital (quotas or
// shares) of an INT S form; one representative per package and per transfer.
// Every query runs on the main database of the run (contesto().db); nothing
// traps errors: they reach the caller.

#include "platform/dao/Dao.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace Quadrature {

// The three squarings in order; messaggi (21 entries, entry 0 emptied) gets
// one fixed message per failure from entry 1. Stores the filing's state 10
// (a squaring failed) or 15 (all that ran passed). interattivo lets the
// package squaring show its boxes; chiediScelta lets the kind of capital be
// asked from the user.
bool VerificaQuadrature(long idPratica, QStringList& messaggi, bool interattivo, bool chiediScelta = false);
// The filing's forms that VerificaQuadrature looks up first (INT S, TA, INT
// P), as it reads them: for a caller that reads them ahead.
void lettureQuadrature(long idPratica, std::vector<std::pair<QString, dao::Params>>& letture);

// The fractions of a TA form (MODULO_TA_CEDENTI_CESSIONARI, both sides) or of
// an INT P form (MODULO_INTP_CONFERIMENTI): titles add up to 1 and bare
// ownership equals usufruct, after rounding to 10 decimals.
bool QuadraturaFrazioni(long idModulo, const QString& tabella);

// Whether the INT S capital is in quotas: the stored choice, else (mode 32)
// decided from T_INFO_TipoSocieta or, for SC, OC, SG, GE, SD, asked from the
// user when chiedi (the quotas-or-shares dialog), and stored. Without a
// choice nothing is stored and the result is False.
bool DeterminaQuoteAzioni(const QString& formaGiuridica, long idINTS, int& modo, bool chiedi = true);

// Panel 3 (one representative per package) or 4 (per transfer side) of the
// filing's INT S form: False with the message in messaggi[0] or [1].
bool VerificaRappresentanti(long idPratica, QStringList& messaggi, long riquadro);

// The packages of an INT S form against the declared capital and number of
// shares. silenzioso keeps away the boxes of a capital row not found and of
// the two mismatches; an unknown base form, a capital not declared and a
// package without its share count or nominal value are told also then. A
// squaring that reaches its decision marks the main window's status bar
// ("Quadratura errata!" added or taken away); one that ends early (forms not
// squared, an unknown base form, a consortium's packages without share
// counts, a package not filled in) leaves the mark as it was.
bool QuadraturaPacchettiAzionari(long idBase, long idINTS, const QString& moduloBase, const QString& valuta, bool quote,
                                 const QString& formaGiuridica, bool silenzioso);

// Whether the main window's status bar shows "Quadratura errata!".
bool QuadraturaErrataSegnalata();

}  // namespace Quadrature
