// The round trip: an S1 filing (with its summary of documents and an INT P)
// validated and written by the output's writer in
// export form, deleted, imported from that file, validated and written
// again: the two data files are the same, byte for byte.

#include "tests/support/PraticaS1Completa.h"
#include "automation/model/Pratica.h"
#include "automation/services/clsDatabase.h"
#include "core/common/Globali.h"
#include "core/common/commonCodiceFiscale.h"
#include "desktop/output/DatiDistinta.h"
#include "desktop/output/XmlPratica.h"
#include "desktop/validation/Validazione.h"
#include "import/Pratica.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/PostazioneDiProva.h"
#include "tests/support/ScratchProgramFolder.h"
#include "tests/support/ScritturaDiProva.h"
#include "tests/support/UiTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString codiceNumerico(const QString& dieci) {
    for (int c = 0; c <= 9; ++c) {
        const QString codice = dieci + QString::number(c);
        if (commonCodiceFiscale::verificaCodiceFiscale(codice)) return codice;
    }
    return QString();
}

QByteArray leggiFile(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class AndataRitorno : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        g = std::make_unique<GlobaliDiProva>();
        programma = std::make_unique<testsupport::ScratchProgramFolder>();
        programma->copyFromInstall(QStringLiteral("LIB/dateFuture.ini"));
        programma->copyFromInstall(QStringLiteral("LIB/u3t.xsd"));
        base = std::make_unique<support::FreshDatabase>(support::FreshDatabase::installedSchema());
        ASSERT_TRUE(discoC.isValid());
        discoCPrima = testsupport::montaDiscoC(discoC);
        testsupport::postazioneDiRoma(base->handle(), *programma);
        Globali& v = globali();
        v.percorsoProgramma = programma->path();
        v.idPostazione = QStringLiteral("PROVA");
        v.idPraticaCorrente = 1;
        compila();
    }
    void TearDown() override {
        Validazione::stato() = Validazione::StatoValidazione();
        win::setDrive(QLatin1Char('C'), discoCPrima);
        globali().dbZelvo.reset();
        base.reset();
        g.reset();
        programma.reset();
        UiTest::TearDown();
    }

    void esegui(const QString& sql, const dao::Params& p = {}) { base->db().execute(sql, p, dao::dbFailOnError); }

    // The filing: S1 (base form), RP and an INT P of appointment. Its summary
    // lists the data file and the cover sheet only: an attachment comes back
    // with the path of its archived copy, not with the name it was written with.
    void compila() {
        cf = codiceNumerico(QStringLiteral("0123456789"));
        const QString cfPredecessore = codiceNumerico(QStringLiteral("0987654321"));
        ASSERT_FALSE(cf.isEmpty());
        support::scriviPraticaS1Completa([this](const QString& sql, const dao::Params& p) { esegui(sql, p); },
                                         QStringLiteral("C17F2530"), QStringLiteral("SR"), QStringLiteral("ROSSI SRL"), cf,
                                         cfPredecessore);
    }

    // Validates the filing and writes its data file in export form into the
    // folder (a path on drive C ending in "\"); the file's path on disk.
    QString scrivi(long id, const QString& cartella) {
        const testsupport::DatiScritti s =
            testsupport::validaEScrivi(base->handle(), *programma, id, QStringLiteral("C17F2530"), cartella);
        EXPECT_TRUE(s.scritto);
        return s.file;
    }

    QString cf;
    std::unique_ptr<GlobaliDiProva> g;
    std::unique_ptr<testsupport::ScratchProgramFolder> programma;
    std::unique_ptr<support::FreshDatabase> base;
    QTemporaryDir discoC;
    QString discoCPrima;
};

TEST_F(AndataRitorno, LaPraticaImportataRiscrittaUguale) {
    const QString andata = scrivi(1, QStringLiteral("C:\\ANDATA\\"));
    const QByteArray primo = leggiFile(andata);
    ASSERT_FALSE(primo.isEmpty());
    ASSERT_TRUE(newZelvoDll3::clsDatabase().EliminaPratica(base->handle(), 1, false));
    Ventrapo3::Pratica importazione;
    importazione.setSchema(programma->path(QStringLiteral("LIB/u3t.xsd")));
    // The legal form comes from the caller (the window passes the file's
    // NATGIU), not from the file by itself.
    importazione.setFormaGiuridica(QStringLiteral("SR"));
    const long id = importazione.Importa(base->handle(), programma->path(), andata);
    ASSERT_GE(id, 1) << importazione.messaggioErrore().toStdString() << "\n" << importazione.Log().toStdString();
    EXPECT_EQ(importazione.codiceZelvo(), QStringLiteral("C17F2530"));

    const QByteArray secondo = leggiFile(scrivi(id, QStringLiteral("C:\\RITORNO\\")));
    EXPECT_EQ(QString::fromLatin1(secondo).toStdString(), QString::fromLatin1(primo).toStdString());
}

}  // namespace
