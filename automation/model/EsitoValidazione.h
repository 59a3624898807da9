#pragma once
// EsitoValidazione: the outcome of a validation step, one ValoreEsito kept as a
// 16-bit value. A new object holds ERRORI (0): a fold that starts from a
// correct state first sets OK. AndBool folds in a plain check's Boolean,
// AndEsito another outcome; each returns a new object and changes neither
// operand.
//
// AndBool(True) keeps the value, whatever it is; AndBool(False) gives
// AVVISI_ERRORI from AVVISI and AVVISI_ERRORI, ERRORI from anything else.
// AndEsito: from OK the argument's value (also outside 0..3); from AVVISI and
// AVVISI_ERRORI the table below (an argument outside 0..3 gives ERRORI); from
// ERRORI or a value outside 0..3, ERRORI without reading the argument (which
// may then be null; where it is read a null argument raises 91).
//
//   R \ A           ERRORI OK AVVISI AVVISI_ERRORI
//   AVVISI          0      2  2      3
//   AVVISI_ERRORI   0      3  3      3
//
// setEsito refuses a value outside 16 bits with 6 and keeps its value.
// By name: Esito (read and write), AndBool(condizione), AndEsito(Esito). The
// names are answered by the class itself, not from a table filled by each
// object: a run builds an object at every fold.

#include "platform/com/Oggetto.h"

#include <cstdint>
#include <memory>

namespace newZelvoDll3 {

enum ValoreEsito : long { ERRORI = 0, OK = 1, AVVISI = 2, AVVISI_ERRORI = 3 };

class EsitoValidazione : public com::DispatchObject {
public:
    EsitoValidazione() = default;
    explicit EsitoValidazione(long valore) { setEsito(valore); }
    EsitoValidazione(const EsitoValidazione&) = delete;
    EsitoValidazione& operator=(const EsitoValidazione&) = delete;

    long Esito() const { return esito_; }
    void setEsito(long valore);

    std::shared_ptr<EsitoValidazione> AndBool(bool condizione) const;
    std::shared_ptr<EsitoValidazione> AndEsito(const EsitoValidazione* esito) const;
    std::shared_ptr<EsitoValidazione> AndEsito(const std::shared_ptr<EsitoValidazione>& esito) const {
        return AndEsito(esito.get());
    }

    vb::Variant call(const QString& name, com::Args& args) override;
    using Object::call;
    vb::Variant get(const QString& name, const com::Args& index = {}) override;
    void set(const QString& name, const vb::Variant& value, const com::Args& index = {}) override;

private:
    int16_t esito_ = 0;
};

using EsitoPtr = std::shared_ptr<EsitoValidazione>;

}  // namespace newZelvoDll3
