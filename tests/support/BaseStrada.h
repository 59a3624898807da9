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
#include "tests/support/ScratchProgramFolder.h"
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
        discoCPrima = win::driveRoot(QLatin1Char('C'));
        win::setDrive(QLatin1Char('C'), discoC.path());
        Globali& v = globali();
        v.dbZelvo = base->handle();
        v.percorsoProgramma = programma->path();
        v.nomeApplicazione = QStringLiteral("Zelvo Zodu");
        v.versioneU3T = QStringLiteral("650");
        v.cfgDrive = QStringLiteral("C");
        v.cfgProvincia = QStringLiteral("RM");
        v.cfgPCCIAA = QStringLiteral("RM");
        v.cfgUserID = QStringLiteral("UTENTE01");
        v.cfgValidazioneImmediata = QStringLiteral("N");
        v.idPostazione = QStringLiteral("PROVA");
        v.fileINI = programma->path(QStringLiteral("LIB/zelvonew.ini"));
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
        if (!XmlPratica::CreaXml(pratica, cartella, QStringLiteral("RM"), rea, DatiDistinta(), true, false, false, false))
            return false;
        return d.load(win::resolvePath(cartella + codice + QStringLiteral(".U3T.XML")));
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
