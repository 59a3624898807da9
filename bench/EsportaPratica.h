// The export's data file of a filing, as the road makes it: its panel lists
// made, validated first, then written into a folder (for the benches that
// import a filing they made larger).
#pragma once

#include "automation/model/Pratica.h"
#include "core/common/Globali.h"
#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/output/DatiDistinta.h"
#include "desktop/output/XmlPratica.h"
#include "desktop/validation/Validazione.h"

#include <QDir>

#include <memory>

namespace bench {

// The data file of filing id written into cartella: its path, "" on a failure.
inline QString esportaPratica(long id, const QString& cartella) {
    GestioneRiquadri::CreaListaRiquadriPratica(id, QStringLiteral("I"));
    auto p = std::make_shared<newZelvoDll3::Pratica>();
    p->Init(globali().dbZelvo, vb::Variant(id));
    QDir().mkpath(cartella + QStringLiteral("/esiti"));
    Validazione::ValidazionePratica(globali().dbZelvo, p, cartella + QStringLiteral("/esiti/"), false, nullptr);
    QString rea;
    DatiDistinta operatore;
    operatore.ragioneSocialeDepositante = globali().cfgDenominazione;
    if (!XmlPratica::CreaXml(p, cartella + QLatin1Char('/'), QStringLiteral("RM"), rea, operatore, false, false, false, false))
        return QString();
    return cartella + QLatin1Char('/') + p->CodiceZelvo() + QStringLiteral(".U3T.XML");
}

}  // namespace bench
