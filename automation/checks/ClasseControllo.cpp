/*
 * Runs one check from start to end: Init stores the arguments, calls the derived class's Controlla
 * and keeps its answer in esito_. The helpers below let Controlla reach the filing and write its
 * finding into the report. The same Init and Esito are also offered by name through the dispatch
 * base.
 */
#include "automation/checks/ClasseControllo.h"

#include "automation/model/OggettiVariant.h"
#include "automation/rules/Messaggi.h"
#include "automation/rules/Rapporto.h"
#include "platform/vb/Errore.h"

namespace newZelvoDll3 {

ClasseControllo::ClasseControllo() {
    addProperty(QStringLiteral("Esito"), [this](const com::Args&) { return vb::Variant(esito_); });
    addMethod(QStringLiteral("Init"), [this](com::Args& a) {
        com::checkArgs(a, 4, 6);
        // The two trailing arguments may be absent, hence the size test before a[5] is read.
        Init(a[0].as<Pratica>(), a[1].as<dao::Database>(), documentoDa(a[2]), testiDa(a[3]), nodoDa(com::arg(a, 4)),
             a.size() > 5 && a[5].toBool());
        return vb::Variant();
    });
}

void ClasseControllo::Init(std::shared_ptr<Pratica> varPratica, dao::DatabasePtr DB, xml::Document varXMLPratica,
                           const QStringList& varParametri, xml::Node varXMLCampo, bool ValidazioneCompleta) {
    pratica_ = std::move(varPratica);
    db_ = std::move(DB);
    rapporto_ = std::move(varXMLPratica);
    parametri_ = varParametri;
    campo_ = std::move(varXMLCampo);
    completa_ = ValidazioneCompleta;
    // Set before the call because Controlla may raise, in which case the assignment below never
    // happens.
    esito_ = true;
    esito_ = Controlla();
}

Pratica& ClasseControllo::pratica() const {
    if (!pratica_) throw vb::Errore(vb::err::OggettoNonImpostato);
    return *pratica_;
}

QString ClasseControllo::messaggio(const QString& idMsg) const { return messaggioVE(db_, idMsg); }

void ClasseControllo::avvisoTesto(const QString& testo) { rapporto::avviso(rapporto_, QStringLiteral("ERR-05"), testo); }

void ClasseControllo::avvisoMessaggio(const QString& idMsg) { avvisoTesto(messaggio(idMsg)); }

void ClasseControllo::marcaMessaggio(xml::Node elemento, const QString& idMsg) {
    // Raised before the message is looked up, so a null element leaves the report unchanged.
    if (elemento.isNull()) throw vb::Errore(vb::err::OggettoNonImpostato);
    rapporto::marca(elemento, QStringLiteral("VE"), messaggio(idMsg));
}

}  // namespace newZelvoDll3
