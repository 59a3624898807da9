/*
 * Talks to the optional pre-validation component by name, without compile-time types.
 * ApriIndiceDIA prepares a parameter object, gives it to the index window through Init and only
 * then opens the window; the database and the chosen filing come back through the argument list.
 * sigleModelli reads the model codes from the shared oggettoDIA. When a needed object cannot be
 * created, both return their "nothing" value, 0 or an empty list.
 */
#include "desktop/shell/ComponenteDIA.h"

#include "core/common/Globali.h"
#include "desktop/shell/Componenti.h"
#include "platform/com/Registro.h"
#include "platform/win/Sistema.h"

namespace ComponenteDIA {

namespace {

QString testoVersione() {
    const win::ProgramVersion v = win::programVersion();
    return QStringLiteral("%1.%2.%3.%4").arg(v.major).arg(v.minor).arg(v.revision).arg(v.comments);
}

}  // namespace

QStringList sigleModelli() {
    Globali& g = globali();
    QStringList sigle;
    // This fresh object only translates a model name into its index; the models themselves are
    // read from the shared oggettoDIA, so both are needed.
    com::ObjectPtr dia = com::createObject(QStringLiteral("zelvoDIA.clsDIA"));
    if (!dia || !g.oggettoDIA) return sigle;
    for (const char* modello : {"MODA", "MODB"}) {
        const vb::Variant indice = dia->call(QStringLiteral("ValModelloDIAP"), {vb::Variant(QString::fromLatin1(modello))});
        const com::ObjectPtr voce = std::dynamic_pointer_cast<com::Object>(g.oggettoDIA->get(QStringLiteral("Modelli"), {indice}).toObject());
        // A model that is not found adds an empty text instead of being skipped, so position 0
        // stays "MODA" and position 1 "MODB".
        sigle << (voce ? voce->get(QStringLiteral("sigla")).toText() : QString());
    }
    return sigle;
}

long ApriIndiceDIA(const QString& codiceModello, int primo, int secondo, const com::ObjectPtr& pratica) {
    Globali& g = globali();
    com::ObjectPtr parametri = com::createObject(QStringLiteral("VazoDaz.clsParametriCFGZelvo"));
    com::ObjectPtr finestra = com::createObject(QStringLiteral("zelvoDIA.cls_frm_1000_Indice"));
    if (!parametri || !finestra) return 0;
    Componenti::preparaParametri(parametri);
    com::Args init{vb::Variant(std::static_pointer_cast<vb::Object>(parametri))};
    finestra->call(QStringLiteral("Init"), init);

    // -1 tells the component that no filing is handed over; the filing argument is then an empty
    // object reference.
    const long id = pratica ? pratica->get(QStringLiteral("Id")).toLong() : -1;
    // The order is fixed by the component's OpenForm. Positions 2 (database) and 7 (chosen filing)
    // are read back below, so inserting an argument before them means changing those indexes too.
    com::Args args{vb::Variant(g.percorsoProgramma),
                   vb::Variant(std::static_pointer_cast<vb::Object>(g.oggettoDIA)),
                   Componenti::databaseComeArgomento(),
                   vb::Variant(id),
                   pratica ? vb::Variant(std::static_pointer_cast<vb::Object>(pratica)) : vb::Variant::nothing(),
                   vb::Variant(g.modoSviluppo),
                   vb::Variant(testoVersione()),
                   vb::Variant(0L),
                   vb::Variant(codiceModello),
                   vb::Variant::integer(primo),
                   vb::Variant::integer(secondo)};
    finestra->call(QStringLiteral("OpenForm"), args);
    Componenti::riprendiDatabase(args[2]);
    // The element started as 0, so a window that leaves it untouched yields 0, which the caller
    // reads as no filing.
    return args[7].toLong();
}

}  // namespace ComponenteDIA
