/*
 * Gives a test its own database, a scratch drive C and the main window, and takes them down as
 * windows, drive, base fixture and, last, the database. Validating and writing a filing go through
 * one support function, whose outcome and report stay in the fixture for the test to check.
 */
#include "StradaDiProva.h"

#include "FinestreDiProva.h"

#include "automation/model/Pratica.h"
#include "desktop/output/DatiDistinta.h"
#include "desktop/output/XmlPratica.h"
#include "desktop/validation/Validazione.h"
#include "platform/win/Percorsi.h"
#include "tests/support/PostazioneDiProva.h"
#include "tests/support/ScritturaDiProva.h"

#include <gtest/gtest.h>

#include <QDir>

namespace provacampi {

void StradaDiProva::SetUp() {
    PraticaDiProva::SetUp();
    programma->copyFromInstall(QStringLiteral("LIB/u3t.xsd"));
    base = std::make_unique<support::FreshDatabase>(support::FreshDatabase::installedSchema());
    ASSERT_TRUE(discoC_.isValid());
    discoCPrima_ = testsupport::montaDiscoC(discoC_);
    testsupport::postazioneDiRoma(base->handle(), *programma);
    globali().cfgValidazioneImmediata = QStringLiteral("N");
    principale = finestraPrincipale();
}

void StradaDiProva::TearDown() {
    chiudiFinestre(principale.get());
    principale.reset();
    // A null string means SetUp stopped before the drive was mounted, so there is nothing to put
    // back.
    if (!discoCPrima_.isNull()) win::setDrive(QLatin1Char('C'), discoCPrima_);
    PraticaDiProva::TearDown();
    base.reset();
}

QString StradaDiProva::valore(const QString& sql, const dao::Params& p) {
    auto rs = base->db().openRecordset(sql, p, dao::dbOpenSnapshot);
    return rs->eof() ? QString() : rs->fields(0).value().toText();
}

QString StradaDiProva::scrivi(long id, const QString& cartella) {
    const testsupport::DatiScritti s = testsupport::validaEScrivi(base->handle(), *programma, id, codice, cartella);
    esito = s.esito;
    rapporto = s.rapporto;
    // A fatal assertion cannot stand in a function that returns a value, so the path comes back
    // even after a failed write.
    EXPECT_TRUE(s.scritto);
    return s.file;
}

}  // namespace provacampi
