#include "desktop/shell/OggettoPratica.h"

#include "core/common/Globali.h"
#include "desktop/shell/Componenti.h"
#include "platform/com/Registro.h"
#include "platform/vb/Errore.h"

namespace OggettoPratica {

com::ObjectPtr Crea(const QString& progId) {
    com::ObjectPtr o = com::createObject(progId);
    if (!o)
        throw vb::Errore(vb::err::ComponenteNonCrea,
                         vb::descrizioneErrore(vb::err::ComponenteNonCrea) + QStringLiteral(" (") + progId + QLatin1Char(')'));
    return o;
}

void Inizializza(const com::ObjectPtr& pratica, long idPratica) {
    com::Args init{Componenti::databaseComeArgomento(), vb::Variant(idPratica)};
    pratica->call(QStringLiteral("Init"), init);
    Componenti::riprendiDatabase(init[0]);
}

com::ObjectPtr ApriPratica(long idPratica) {
    com::ObjectPtr p = Crea(kPratica);
    Inizializza(p, idPratica);
    return p;
}

QString LeggiModelloBase(long idPratica) {
    com::ObjectPtr db = com::createObject(QStringLiteral("NewZelvoDll3.clsDatabase"));
    if (!db) return QString();
    return db->call(QStringLiteral("LeggiModelloBase"), {Componenti::databaseComeArgomento(), vb::Variant(idPratica)}).toText();
}

}  // namespace OggettoPratica
