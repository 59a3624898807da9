#pragma once
// A filing validated and written as the output does it for the chamber of
// Rome: the validation's outcome and report, then the data file in export
// form.

#include "automation/model/Pratica.h"
#include "core/common/Globali.h"
#include "desktop/output/DatiDistinta.h"
#include "desktop/output/XmlPratica.h"
#include "desktop/validation/Validazione.h"
#include "platform/win/Percorsi.h"
#include "tests/support/ScratchProgramFolder.h"

#include <QDir>

#include <memory>

namespace testsupport {

struct DatiScritti {
    newZelvoDll3::EsitoPtr esito;  // the validation's outcome
    QString rapporto;              // its report, EsitiValidazione/<code>.xml
    bool scritto = false;          // the writer made the data file
    QString file;                  // the data file's path on disk
};

// Validates filing id (code codice, now the current one) into the program
// folder's EsitiValidazione and writes its data file into cartella (a path on
// drive C ending in "\").
inline DatiScritti validaEScrivi(const dao::DatabasePtr& db, const ScratchProgramFolder& programma, long id,
                                 const QString& codice, const QString& cartella) {
    globali().idPraticaCorrente = id;
    auto pratica = std::make_shared<newZelvoDll3::Pratica>();
    pratica->Init(db, vb::Variant(static_cast<int32_t>(id)));
    pratica->setSequenzaEnti(QStringLiteral("R"));
    DatiScritti r;
    r.esito = Validazione::ValidazionePratica(db, pratica, programma.path(QStringLiteral("EsitiValidazione")), false,
                                              nullptr);
    r.rapporto = QString::fromLatin1(programma.readFile(QStringLiteral("EsitiValidazione/") + codice + QStringLiteral(".xml")));
    Validazione::stato() = Validazione::StatoValidazione();
    QDir().mkpath(win::resolvePath(cartella));
    QString rea;
    r.scritto = XmlPratica::CreaXml(pratica, cartella, QStringLiteral("RM"), rea, DatiDistinta(), true, false, false, false);
    r.file = win::resolvePath(cartella + codice + QStringLiteral(".U3T.XML"));
    return r;
}

}  // namespace testsupport
