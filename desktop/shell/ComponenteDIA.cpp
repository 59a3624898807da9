#include "desktop/shell/ComponenteDIA.h"

#include "desktop/common/Globali.h"
#include "desktop/shell/ComputerID.h"
#include "platform/com/Registro.h"
#include "platform/win/Sistema.h"

namespace ComponenteDIA {

namespace {

vb::Variant db() { return vb::Variant(std::static_pointer_cast<vb::Object>(globali().dbZelvo)); }

void riprendiDatabase(const vb::Variant& v) {
    if (auto d = v.as<dao::Database>()) globali().dbZelvo = d;
}

QString testoVersione() {
    const win::ProgramVersion v = win::programVersion();
    return QStringLiteral("%1.%2.%3.%4").arg(v.major).arg(v.minor).arg(v.revision).arg(v.comments);
}

}  // namespace

QStringList sigleModelli() {
    Globali& g = globali();
    QStringList sigle;
    com::ObjectPtr dia = com::createObject(QStringLiteral("zelvoDIA.clsDIA"));
    if (!dia || !g.oggettoDIA) return sigle;
    for (const char* modello : {"MODA", "MODB"}) {
        const vb::Variant indice = dia->call(QStringLiteral("ValModelloDIAP"), {vb::Variant(QString::fromLatin1(modello))});
        const com::ObjectPtr voce = std::dynamic_pointer_cast<com::Object>(g.oggettoDIA->get(QStringLiteral("Modelli"), {indice}).toObject());
        sigle << (voce ? voce->get(QStringLiteral("sigla")).toText() : QString());
    }
    return sigle;
}

long ApriIndiceDIA(const QString& codiceModello, int primo, int secondo, const com::ObjectPtr& pratica) {
    Globali& g = globali();
    com::ObjectPtr parametri = com::createObject(QStringLiteral("VazoDaz.clsParametriCFGZelvo"));
    com::ObjectPtr finestra = com::createObject(QStringLiteral("zelvoDIA.cls_frm_1000_Indice"));
    if (!parametri || !finestra) return 0;
    parametri->call(QStringLiteral("leggiConfigurazioneZelvo"), {vb::Variant(g.fileINI), vb::Variant(g.percorsoProgramma)});
    const QString postazione = ComputerID::LeggiNomeComputer();
    parametri->set(QStringLiteral("IDPostazione"), vb::Variant(postazione.isEmpty() ? QStringLiteral("DEFAULT") : postazione));
    parametri->set(QStringLiteral("Validazione"), vb::Variant(g.cfgValidazioneImmediata));
    com::Args init{vb::Variant(std::static_pointer_cast<vb::Object>(parametri))};
    finestra->call(QStringLiteral("Init"), init);

    const long id = pratica ? pratica->get(QStringLiteral("Id")).toLong() : -1;
    com::Args args{vb::Variant(g.percorsoProgramma),
                   vb::Variant(std::static_pointer_cast<vb::Object>(g.oggettoDIA)),
                   db(),
                   vb::Variant(id),
                   pratica ? vb::Variant(std::static_pointer_cast<vb::Object>(pratica)) : vb::Variant::nothing(),
                   vb::Variant(g.modoSviluppo),
                   vb::Variant(testoVersione()),
                   vb::Variant(0L),
                   vb::Variant(codiceModello),
                   vb::Variant::integer(primo),
                   vb::Variant::integer(secondo)};
    finestra->call(QStringLiteral("OpenForm"), args);
    riprendiDatabase(args[2]);
    return args[7].toLong();
}

}  // namespace ComponenteDIA
