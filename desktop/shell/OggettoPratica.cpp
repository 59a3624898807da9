#include "desktop/shell/OggettoPratica.h"

#include "core/common/Globali.h"
#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/shell/Componenti.h"
#include "platform/com/Registro.h"
#include "automation/model/Pratica.h"
#include "platform/dao/Dao.h"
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

QStringList AvvisiImportazione(const com::ObjectPtr& importazione) {
    QStringList avvisi;
    const QString warning = importazione->get(QStringLiteral("Warning")).toText().trimmed();
    if (!warning.isEmpty()) avvisi << warning;
    // Log entries: CR LF, the kind, a tab, [the procedure, a tab,] the text.
    for (const QString& voce : importazione->get(QStringLiteral("Log")).toText().split(QStringLiteral("\r\n"))) {
        if (!voce.startsWith(QStringLiteral("avv:\t"))) continue;
        const QString testo = voce.section(QLatin1Char('\t'), -1).trimmed();
        if (!testo.isEmpty() && !avvisi.contains(testo)) avvisi << testo;
    }
    return avvisi;
}

com::ObjectPtr CompletaImportata(long idPratica) {
    const Globali& g = globali();
    {
        // The workstation's mark goes with the reads below, as the import's
        // last rows do.
        dao::HeldInserts insieme(*g.dbZelvo);
        g.dbZelvo->execute(QStringLiteral("UPDATE PRATICHE SET IDPostazione = ? WHERE IDPratica = ?"),
                           {vb::Variant(g.idPostazione), vb::Variant(idPratica)}, dao::dbFailOnError);
        // What the filing's object and its panel list read first, read together.
        std::vector<std::pair<QString, dao::Params>> letture = newZelvoDll3::Pratica::lettureInit(idPratica);
        for (const QString& sql : GestioneRiquadri::sqlListaRiquadriPratica())
            letture.emplace_back(sql, dao::Params{vb::Variant(idPratica)});
        g.dbZelvo->readTogether(letture);
    }
    com::ObjectPtr pratica = ApriPratica(idPratica);
    GestioneRiquadri::CreaListaRiquadriPratica(idPratica, QStringLiteral("I"));
    return pratica;
}

}  // namespace OggettoPratica
