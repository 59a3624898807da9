#include "desktop/shell/OggettoPratica.h"

#include "desktop/common/Globali.h"
#include "platform/com/Registro.h"
#include "platform/vb/Errore.h"

namespace OggettoPratica {

namespace {
vb::Variant database() { return vb::Variant(std::static_pointer_cast<vb::Object>(globali().dbZelvo)); }
}  // namespace

com::ObjectPtr Crea(const QString& progId) {
    com::ObjectPtr o = com::createObject(progId);
    if (!o)
        throw vb::Errore(vb::err::ComponenteNonCrea,
                         vb::descrizioneErrore(vb::err::ComponenteNonCrea) + QStringLiteral(" (") + progId + QLatin1Char(')'));
    return o;
}

void Inizializza(const com::ObjectPtr& pratica, long idPratica) {
    com::Args init{database(), vb::Variant(idPratica)};
    pratica->call(QStringLiteral("Init"), init);
    if (auto db = init[0].as<dao::Database>()) globali().dbZelvo = db;
}

com::ObjectPtr ApriPratica(long idPratica) {
    com::ObjectPtr p = Crea(kPratica);
    Inizializza(p, idPratica);
    return p;
}

QString LeggiModelloBase(long idPratica) {
    com::ObjectPtr db = com::createObject(QStringLiteral("NewZelvoDll3.clsDatabase"));
    if (!db) return QString();
    return db->call(QStringLiteral("LeggiModelloBase"), {database(), vb::Variant(idPratica)}).toText();
}

}  // namespace OggettoPratica
