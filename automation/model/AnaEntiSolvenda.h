#pragma once
// AnaEntiSolvenda: which bodies a filing notifies besides the register. It
// walks the rules of Ctr_Solvenda_Enti (ordered by ente, then azione
// descending: "o" before "n" before "f") and records, for each body whose
// rule holds first, one EnteDestinatario keyed by the body code: "o" chosen
// and fixed, "n" chosen and changeable, "f" offered (changeable, not chosen);
// the body's other rules are then skipped. A rule is told by the columns it
// fills (x-base, x, y, z, valore):
//   x-base alone        the filing's base form is x-base
//   x alone             the filing holds a form x
//   y with x or x-base  that form's panel y is initialised (x wins)
//   y, z                the field x(-base)/y/z holds a value
//   y, z, valore        one of the field's values satisfies Eval(value, valore)
// A field rule on x-base looks at the base form only, on x at every form of
// that code; values come through XMLCodifica and the form tables (the first
// row of each form). A coordinate missing from XMLCodifica is reported in a
// box ("Errore: le coordinate X Y Z non esistono.") and the rule does not
// hold. Nothing else is trapped.
//
// Eval(valore, espressione): conditions joined by "&", all of which must
// hold; each compares valore with the text after the first of the operators
// <>, <=, >=, =, <, > that it holds (the text before the operator is ignored;
// a condition without an operator is ignored). = and <> compare texts
// exactly; the others compare whole numbers (both texts numbers in the
// regional format, rounded half to even; outside 32 bits raises 6), else
// texts by character code. An empty expression holds.
//
// By name ("NewZelvoDll3.AnaEntiSolvenda"): Pratica (set), entiDestinatari,
// Ctor(pratica), Analizza(db), Eval(valore, espressione).

#include "automation/model/Collezione.h"
#include "automation/model/Vincoli.h"
#include "platform/dao/Dao.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace newZelvoDll3 {

class Pratica;

class AnaEntiSolvenda : public com::DispatchObject {
public:
    AnaEntiSolvenda();
    AnaEntiSolvenda(const AnaEntiSolvenda&) = delete;
    AnaEntiSolvenda& operator=(const AnaEntiSolvenda&) = delete;

    void setPratica(std::shared_ptr<Pratica> pratica) { pratica_ = std::move(pratica); }
    void Ctor(std::shared_ptr<Pratica> pratica) { setPratica(std::move(pratica)); }
    const std::shared_ptr<Collezione<EnteDestinatario>>& entiDestinatari();
    bool Analizza(const dao::DatabasePtr& dbSource);
    static bool Eval(const QString& valore, const QString& espressione);

private:
    QStringList valoriCampo(dao::Database& db, const QString& codice, int16_t y, int16_t z, bool soloBase);

    std::shared_ptr<Pratica> pratica_;
    std::shared_ptr<Collezione<EnteDestinatario>> enti_;
    dao::DatabasePtr db_;
};

}  // namespace newZelvoDll3
