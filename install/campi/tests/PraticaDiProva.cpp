/*
 * Sets up and takes down the surroundings in which a filing is validated and written, in two
 * layers: the first puts in place global values and a program folder, the second adds the database
 * handle and an open transaction. Each layer calls its base first in SetUp and last in TearDown,
 * so things go in the reverse order of their making. The validation helper writes its report below
 * the program folder, and the report is read back from there.
 */
#include "PraticaDiProva.h"

#include "desktop/output/DatiDistinta.h"
#include "desktop/output/XmlPratica.h"
#include "desktop/validation/Validazione.h"
#include "platform/win/Percorsi.h"

#include <gtest/gtest.h>

#include <QDir>

namespace provacampi {

void PraticaDiProva::SetUp() {
    UiTest::SetUp();
    g = std::make_unique<GlobaliDiProva>();
    programma = std::make_unique<testsupport::ScratchProgramFolder>();
    programma->copyFromInstall(QStringLiteral("LIB/dateFuture.ini"));
    Globali& v = globali();
    v.percorsoProgramma = programma->path();
    v.idPostazione = QStringLiteral("PROVA");
    v.idPraticaCorrente = 1;
    v.codicePraticaCorrente = codice;
}

void PraticaDiProva::TearDown() {
    Validazione::stato() = Validazione::StatoValidazione();
    globali().dbZelvo.reset();
    g.reset();
    programma.reset();
    UiTest::TearDown();
}

void ValidazioneDiProva::SetUp() {
    PraticaDiProva::SetUp();
    globali().dbZelvo = maniglia();
    dao::dbEngine().workspace(0)->beginTrans();
}

void ValidazioneDiProva::TearDown() {
    // Undoes what the case wrote through this workspace, so it comes before the base drops the
    // handle.
    dao::dbEngine().workspace(0)->rollback();
    PraticaDiProva::TearDown();
}

std::shared_ptr<newZelvoDll3::Pratica> ValidazioneDiProva::pratica() {
    auto p = std::make_shared<newZelvoDll3::Pratica>();
    p->Init(maniglia(), vb::Variant(1L));
    return p;
}

newZelvoDll3::EsitoPtr ValidazioneDiProva::valida(const std::shared_ptr<newZelvoDll3::Pratica>& p) {
    return Validazione::ValidazionePratica(maniglia(), p, programma->path(QStringLiteral("EsitiValidazione")), false,
                                           nullptr);
}

QString ValidazioneDiProva::rapporto() {
    return QString::fromLatin1(programma->readFile(QStringLiteral("EsitiValidazione/") + codice + QStringLiteral(".xml")));
}

bool ValidazioneDiProva::scriviDati(xml::Document& d) {
    if (!disco_.isValid()) return false;
    const QString discoPrima = win::driveRoot(QLatin1Char('C'));
    win::setDrive(QLatin1Char('C'), disco_.path());
    QDir().mkpath(disco_.path() + QStringLiteral("/DATI"));
    globali().cfgDrive = QStringLiteral("C");
    QString rea;
    const bool scritto = XmlPratica::CreaXml(pratica(), QStringLiteral("C:\\DATI\\"), QStringLiteral("RM"), rea,
                                             DatiDistinta(), true, true, false, false);
    // The load is tried only after a successful write; either failure just gives false, so control
    // still reaches the line that puts drive C back.
    const bool letto = scritto && d.load(disco_.path() + QStringLiteral("/DATI/") + codice + QStringLiteral(".U3T.XML"));
    win::setDrive(QLatin1Char('C'), discoPrima);
    return letto;
}

std::string ValidazioneDiProva::cartellaDati() const { return (disco_.path() + QStringLiteral("/DATI")).toStdString(); }

}  // namespace provacampi
