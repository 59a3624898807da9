#include "StradaDiProva.h"

#include "FinestreDiProva.h"

#include "automation/model/Pratica.h"
#include "desktop/output/DatiDistinta.h"
#include "desktop/output/XmlPratica.h"
#include "desktop/validation/Validazione.h"
#include "platform/win/Percorsi.h"

#include <gtest/gtest.h>

#include <QDir>

namespace provacampi {

void StradaDiProva::SetUp() {
    PraticaDiProva::SetUp();
    programma->copyFromInstall(QStringLiteral("LIB/u3t.xsd"));
    base = std::make_unique<support::FreshDatabase>(support::FreshDatabase::installedSchema());
    ASSERT_TRUE(discoC_.isValid());
    discoCPrima_ = win::driveRoot(QLatin1Char('C'));
    win::setDrive(QLatin1Char('C'), discoC_.path());
    Globali& v = globali();
    v.dbZelvo = base->handle();
    v.nomeApplicazione = QStringLiteral("Zelvo Zodu");
    v.versioneU3T = QStringLiteral("650");
    v.cfgDrive = QStringLiteral("C");
    v.cfgProvincia = QStringLiteral("RM");
    v.cfgPCCIAA = QStringLiteral("RM");
    v.cfgUserID = QStringLiteral("UTENTE01");
    v.cfgValidazioneImmediata = QStringLiteral("N");
    v.fileINI = programma->path(QStringLiteral("LIB/zelvonew.ini"));
    principale = finestraPrincipale();
}

void StradaDiProva::TearDown() {
    chiudiFinestre(principale.get());
    principale.reset();
    if (!discoCPrima_.isNull()) win::setDrive(QLatin1Char('C'), discoCPrima_);
    PraticaDiProva::TearDown();
    base.reset();
}

QString StradaDiProva::valore(const QString& sql, const dao::Params& p) {
    auto rs = base->db().openRecordset(sql, p, dao::dbOpenSnapshot);
    return rs->eof() ? QString() : rs->fields(0).value().toText();
}

QString StradaDiProva::scrivi(long id, const QString& cartella) {
    globali().idPraticaCorrente = id;
    auto pratica = std::make_shared<newZelvoDll3::Pratica>();
    pratica->Init(base->handle(), vb::Variant(static_cast<int32_t>(id)));
    pratica->setSequenzaEnti(QStringLiteral("R"));
    esito = Validazione::ValidazionePratica(base->handle(), pratica, programma->path(QStringLiteral("EsitiValidazione")),
                                            false, nullptr);
    rapporto = QString::fromLatin1(programma->readFile(QStringLiteral("EsitiValidazione/") + codice + QStringLiteral(".xml")));
    Validazione::stato() = Validazione::StatoValidazione();
    QDir().mkpath(win::resolvePath(cartella));
    QString rea;
    EXPECT_TRUE(XmlPratica::CreaXml(pratica, cartella, QStringLiteral("RM"), rea, DatiDistinta(), true, false, false, false));
    return win::resolvePath(cartella + codice + QStringLiteral(".U3T.XML"));
}

}  // namespace provacampi
