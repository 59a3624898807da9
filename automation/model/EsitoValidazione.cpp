#include "automation/model/EsitoValidazione.h"

#include "platform/vb/Errore.h"

namespace newZelvoDll3 {

EsitoValidazione::EsitoValidazione() {
    addProperty(
        QStringLiteral("Esito"), [this](const com::Args&) { return vb::Variant(Esito()); },
        [this](const vb::Variant& v, const com::Args&) { setEsito(v.toLong()); });
    addMethod(QStringLiteral("AndBool"), [this](com::Args& a) {
        com::checkArgs(a, 1, 1);
        return vb::Variant(std::static_pointer_cast<vb::Object>(AndBool(a[0].toBool())));
    });
    addMethod(QStringLiteral("AndEsito"), [this](com::Args& a) {
        com::checkArgs(a, 1, 1);
        auto altro = a[0].as<EsitoValidazione>();
        if (!altro && !a[0].isNothing() && !a[0].isEmpty()) throw vb::Errore(vb::err::TipoNonCorrispondente);
        return vb::Variant(std::static_pointer_cast<vb::Object>(AndEsito(altro.get())));
    });
}

void EsitoValidazione::setEsito(long valore) {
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
    auto argomento = [esito]() -> long {
        if (!esito) throw vb::Errore(vb::err::OggettoNonImpostato);
        return esito->esito_;
    };
    switch (esito_) {
    case OK: r->esito_ = static_cast<int16_t>(argomento()); break;
    case AVVISI:
    case AVVISI_ERRORI: {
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
