// Check VE42: a date field no further ahead than the configured allowance.

#include "automation/checks/ClasseControllo.h"
#include "automation/model/OggettiVariant.h"
#include "automation/rules/Rapporto.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

namespace newZelvoDll3 {

ClsContrVE42::ClsContrVE42() {
    // This check has its own Init because it takes two more values than the base class: the
    // allowance in days and the exempt fields.
    addMethod(QStringLiteral("Init"), [this](com::Args& a) {
        com::checkArgs(a, 6, 8);
        // The first six arguments are required. The field and the complete-validation flag may be
        // left out, and a missing flag counts as false.
        Init(a[0].as<Pratica>(), a[1].as<dao::Database>(), a[2].toInteger(), documentoDa(a[3]), testiDa(a[4]),
             testiDa(a[5]), nodoDa(com::arg(a, 6)), a.size() > 7 && a[7].toBool());
        return vb::Variant();
    });
}

void ClsContrVE42::Init(std::shared_ptr<Pratica> varPratica, dao::DatabasePtr DB, int16_t varDelta,
                        xml::Document varXMLPratica, const QStringList& varParametri,
                        const QStringList& varDateDaNonControllare, xml::Node varXMLCampo, bool ValidazioneCompleta) {
    // These two values are kept here because the base Init does not receive them.
    delta_ = varDelta;
    esenti_ = varDateDaNonControllare;
    ClasseControllo::Init(std::move(varPratica), std::move(DB), std::move(varXMLPratica), varParametri,
                          std::move(varXMLCampo), ValidazioneCompleta);
}

bool ClsContrVE42::Controlla() {
    const QString z = campo_.getAttribute(QStringLiteral("z"));
    xml::Node riquadro = campo_.parentNode();
    while (!riquadro.isNull() && !rapporto::chiamato(riquadro, "riquadro")) riquadro = riquadro.parentNode();
    // A field outside any panel has no key to compare, so it raises an error instead of passing.
    if (riquadro.isNull()) throw vb::Errore(vb::err::OggettoNonImpostato, QString(), QStringLiteral("riquadro"));
    // The key joins form code, panel and field with hyphens, for example "2-5-10". Exempt entries
    // are trimmed but must otherwise match it exactly.
    const QString chiave = riquadro.parentNode().getAttribute(QStringLiteral("codice")) + QLatin1Char('-') +
                           riquadro.getAttribute(QStringLiteral("y")) + QLatin1Char('-') + z;
    for (const QString& esente : esenti_)
        if (vb::trim(esente) == chiave) return true;
    // Converted after the exemption test, so the text of an exempt field is not read as a date.
    const QDate data = vb::Variant(campo_.text()).toQDate();
    // The limit itself is allowed: with an allowance of 30, a date 30 days ahead passes and one 31
    // days ahead is marked. A past date gives a negative difference.
    if (vb::date().daysTo(data) <= delta_) return true;
    marcaMessaggio(campo_, QStringLiteral("VE42"));
    return false;
}

}  // namespace newZelvoDll3
