/*
 * Prepares what outside components receive: the open database, wrapped as an argument, and a
 * configuration object. The database travels in a pair of calls, databaseComeArgomento before and
 * riprendiDatabase after, because the component may exchange the handle.
 * ImportaRelazioniSemestrali uses both with preparaParametri to set up one component and gives it
 * out only if no step failed.
 */
#include "desktop/shell/Componenti.h"

#include "core/common/Globali.h"
#include "desktop/shell/ComputerID.h"
#include "platform/com/Registro.h"
#include "platform/vb/Errore.h"

#include <QLoggingCategory>

namespace Componenti {

namespace {
Q_LOGGING_CATEGORY(logComponenti, "zelvo.componenti")
}

vb::Variant databaseComeArgomento() { return vb::Variant(std::static_pointer_cast<vb::Object>(globali().dbZelvo)); }

// An argument that no longer holds a database is ignored, and dbZelvo keeps its present handle.
void riprendiDatabase(const vb::Variant& argomento) {
    if (auto d = argomento.as<dao::Database>()) globali().dbZelvo = d;
}

void preparaParametri(const com::ObjectPtr& parametri) {
    Globali& g = globali();
    // The profile is read first and the two properties are set afterwards, so that they prevail
    // over whatever the reading put there.
    parametri->call(QStringLiteral("leggiConfigurazioneZelvo"), {vb::Variant(g.fileINI), vb::Variant(g.percorsoProgramma)});
    const QString postazione = ComputerID::LeggiNomeComputer();
    parametri->set(QStringLiteral("IDPostazione"), vb::Variant(postazione.isEmpty() ? QStringLiteral("DEFAULT") : postazione));
    parametri->set(QStringLiteral("Validazione"), vb::Variant(g.cfgValidazioneImmediata));
}

com::ObjectPtr ImportaRelazioniSemestrali() {
    com::ObjectPtr componente = com::createObject(QStringLiteral("RelazioniSemestrali.ClsImporta"));
    if (!componente) return nullptr;
    bool fallito = false;
    // Each step runs even when an earlier one failed; any failure leaves no component.
    auto passo = [&](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            qCWarning(logComponenti) << "RelazioniSemestrali:" << e.what();
            fallito = true;
        }
    };
    com::ObjectPtr parametri;
    passo([&] {
        // A missing configuration object is turned into an error, so it counts as a failed step
        // and the component is refused at the end.
        parametri = com::createObject(QStringLiteral("NewZelvoDll3.clsParametriCFGZelvo"));
        if (!parametri) throw vb::Errore(vb::err::ComponenteNonCrea);
    });
    if (parametri) passo([&] { preparaParametri(parametri); });
    passo([&] {
        com::Args init{databaseComeArgomento(), vb::Variant(globali().percorsoProgramma),
                       parametri ? vb::Variant(std::static_pointer_cast<vb::Object>(parametri)) : vb::Variant::nothing()};
        componente->call(QStringLiteral("Init"), init);
        // Skipped when Init throws; dbZelvo then stays as it was.
        riprendiDatabase(init[0]);
    });
    return fallito ? nullptr : componente;
}

}  // namespace Componenti
