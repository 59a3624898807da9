/*
 * Folds validation outcomes into new objects and answers the same operations by name. A name is
 * first mapped to a Membro without regard to case; call, get and set act on that value and hand
 * the names they do not know to DispatchObject. The folds start from a fresh object, which holds
 * ERRORI, so a case that assigns nothing yields ERRORI.
 */
#include "automation/model/EsitoValidazione.h"

#include "platform/vb/Errore.h"

#include <utility>

namespace newZelvoDll3 {

namespace {

enum class Membro { Nessuno, Esito, AndBool, AndEsito };

Membro membro(const QString& nome) {
    for (auto [testo, m] : {std::pair{QLatin1String("Esito"), Membro::Esito}, std::pair{QLatin1String("AndBool"), Membro::AndBool},
                            std::pair{QLatin1String("AndEsito"), Membro::AndEsito}})
        if (nome.compare(testo, Qt::CaseInsensitive) == 0) return m;
    return Membro::Nessuno;
}

}  // namespace

vb::Variant EsitoValidazione::call(const QString& name, com::Args& args) {
    switch (membro(name)) {
    case Membro::Esito: return vb::Variant(Esito());
    case Membro::AndBool:
        com::checkArgs(args, 1, 1);
        return vb::Variant(std::static_pointer_cast<vb::Object>(AndBool(args[0].toBool())));
    case Membro::AndEsito: {
        com::checkArgs(args, 1, 1);
        auto altro = args[0].as<EsitoValidazione>();
        // Nothing and Empty go on as a null operand, which AndEsito may never read; anything else
        // that is not an EsitoValidazione is refused here.
        if (!altro && !args[0].isNothing() && !args[0].isEmpty()) throw vb::Errore(vb::err::TipoNonCorrispondente);
        return vb::Variant(std::static_pointer_cast<vb::Object>(AndEsito(altro.get())));
    }
    case Membro::Nessuno: break;
    }
    return DispatchObject::call(name, args);
}

vb::Variant EsitoValidazione::get(const QString& name, const com::Args& index) {
    switch (membro(name)) {
    case Membro::Esito: return vb::Variant(Esito());
    case Membro::AndBool:
    case Membro::AndEsito: {
        // call takes its arguments by non-const reference, so the index is copied before AndBool
        // or AndEsito is read as a property.
        com::Args copia(index);
        return call(name, copia);
    }
    case Membro::Nessuno: break;
    }
    return DispatchObject::get(name, index);
}

void EsitoValidazione::set(const QString& name, const vb::Variant& value, const com::Args& index) {
    if (membro(name) != Membro::Esito) return DispatchObject::set(name, value, index);
    setEsito(value.toLong());
}

void EsitoValidazione::setEsito(long valore) {
    // Tested before the narrowing cast, which would turn 40000 into -25536.
    if (valore < INT16_MIN || valore > INT16_MAX) throw vb::Errore(vb::err::Overflow);
    esito_ = static_cast<int16_t>(valore);
}

EsitoPtr EsitoValidazione::AndBool(bool condizione) const {
    auto r = std::make_shared<EsitoValidazione>();
    if (condizione)
        r->esito_ = esito_;
    else if (esito_ == AVVISI || esito_ == AVVISI_ERRORI)
        r->esito_ = AVVISI_ERRORI;
    return r;
}

EsitoPtr EsitoValidazione::AndEsito(const EsitoValidazione* esito) const {
    auto r = std::make_shared<EsitoValidazione>();
    // Read on demand, so that a null operand raises 91 just in the branches that use its value.
    auto argomento = [esito]() -> long {
        if (!esito) throw vb::Errore(vb::err::OggettoNonImpostato);
        return esito->esito_;
    };
    switch (esito_) {
    case OK: r->esito_ = static_cast<int16_t>(argomento()); break;
    case AVVISI:
    case AVVISI_ERRORI: {
        // An ERRORI operand matches neither test below, so AVVISI with ERRORI stays at the initial
        // 0, while AVVISI with AVVISI_ERRORI becomes 3.
        const long a = argomento();
        if (a == OK || a == AVVISI)
            r->esito_ = esito_;
        else if (a == AVVISI_ERRORI)
            r->esito_ = AVVISI_ERRORI;
        break;
    }
    default: break;
    }
    return r;
}

}  // namespace newZelvoDll3
