#pragma once
// Fixture of the road tests of the S3, INT S and UL windows: a fresh database
// of the installed schema with the share tables' completions, a scratch
// program folder with a drive C of its own, the program-wide values of a
// workstation in Rome, and the main window. produci validates a filing and
// writes its data file.

#include "automation/model/Pratica.h"
#include "core/common/Globali.h"
#include "desktop/framework/PuntiDiIngressoSoci.h"
#include "desktop/output/DatiDistinta.h"
#include "desktop/output/XmlPratica.h"
#include "desktop/validation/Validazione.h"
#include "platform/win/Percorsi.h"
#include "platform/xml/Document.h"
#include "tests/support/BaseSoci.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/PostazioneDiProva.h"
#include "tests/support/ScratchProgramFolder.h"
#include "tests/support/ScritturaDiProva.h"
#include "tests/support/UiTest.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace provasoci {

class BaseStrada : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        g = std::make_unique<GlobaliDiProva>();
        programma = std::make_unique<testsupport::ScratchProgramFolder>();
        programma->copyFromInstall(QStringLiteral("LIB/dateFuture.ini"));
        programma->copyFromInstall(QStringLiteral("LIB/u3t.xsd"));
        base = std::make_unique<support::FreshDatabase>(support::FreshDatabase::installedSchema());
        provasoci::completaTabelleSoci(base->db());
        ASSERT_TRUE(discoC.isValid());
        discoCPrima = testsupport::montaDiscoC(discoC);
        testsupport::postazioneDiRoma(base->handle(), *programma);
        Globali& v = globali();
        v.percorsoProgramma = programma->path();
        v.cfgValidazioneImmediata = QStringLiteral("N");
        v.idPostazione = QStringLiteral("PROVA");
        puntiDiIngressoSoci() = PuntiDiIngressoSoci();
        principale = provasoci::finestraPrincipale();
    }
    void TearDown() override {
        for (ui::Form* f : QList<ui::Form*>(ui::forms()))
            if (f != principale.get()) f->unload();
        principale.reset();
        puntiDiIngressoSoci() = PuntiDiIngressoSoci();
        Validazione::stato() = Validazione::StatoValidazione();
        win::setDrive(QLatin1Char('C'), discoCPrima);
        globali().dbZelvo.reset();
        base.reset();
        g.reset();
        programma.reset();
        UiTest::TearDown();
    }
    void esegui(const QString& sql, const dao::Params& p = {}) { base->db().execute(sql, p, dao::dbFailOnError); }
    QString valore(const QString& sql, const dao::Params& p = {}) {
        auto rs = base->db().openRecordset(sql, p, dao::dbOpenSnapshot);
        return rs->eof() ? QString() : rs->fields(0).value().toText();
    }
    void apri(long idPratica, const QString& codicePratica, long idModulo, const QString& base) {
        Globali& v = globali();
        v.idPraticaCorrente = idPratica;
        v.codicePraticaCorrente = codicePratica;
        v.idModuloCorrente = idModulo;
        v.codiceModuloCorrente = QStringLiteral("B");
        v.modBasePratica = base;
    }

    // Validates the filing and writes its data file into cartella; the data file as read.
    bool produci(long id, const QString& codice, xml::Document& d, const QString& cartella = QStringLiteral("C:\\DATI\\")) {
        const testsupport::DatiScritti s = testsupport::validaEScrivi(base->handle(), *programma, id, codice, cartella);
        esito = s.esito;
        rapporto = s.rapporto;
        return s.scritto && d.load(s.file);
    }

    std::unique_ptr<GlobaliDiProva> g;
    std::unique_ptr<testsupport::ScratchProgramFolder> programma;
    std::unique_ptr<support::FreshDatabase> base;
    std::unique_ptr<ui::MdiForm> principale;
    QTemporaryDir discoC;
    QString discoCPrima;
    newZelvoDll3::EsitoPtr esito;
    QString rapporto;
};

}  // namespace provasoci
