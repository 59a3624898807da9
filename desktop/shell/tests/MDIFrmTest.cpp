// The main window: its menus as designed and as the load leaves them, the
// optional components, the edition, its resizing and the program's end.

#include "core/data/commonDB.h"
#include "desktop/shell/Configurazione.h"
#include "desktop/shell/ConnessioneBaseDati.h"
#include "desktop/shell/MDIFrm.h"
#include "desktop/shell/PuntiDiIngresso.h"
#include "desktop/shell/tests/FinestraPrincipaleDiProva.h"
#include "tests/support/UiTest.h"

#include <QFile>

namespace {

class Principale : public prova::FinestraPrincipaleDiProva {
protected:
    bool visibile(const char* nome) { return w->voce(QString::fromLatin1(nome)).visible(); }
};

TEST_F(Principale, TheMenusAreAsDesignedOnceLoaded) {
    mostra();
    EXPECT_EQ(w->caption(), "Zelvo Zodu 06.95.09 - Preparazione delle pratiche per il Registro Imprese");
    for (const char* nascosta : {"mnuRelazioniSemestrali", "mnuEliminaAllPratiche", "mnuFileSep1", "mnuRete", "mnuValidazionePratica",
                                 "mnuColonne", "mnuStampaProcuraSpec", "mnuSepara", "mnuRiunisci", "mnuarchanagrafiche",
                                 "mnuReteConfigurazione", "mnuLogErrori", "mnuDIAP", "mnuTest", "mnuCircolareMin",
                                 "mnuValidazioneContestuale", "mnuEliminaPratica", "mnuEsportaPratica", "mnuNovita", "mnuIndice",
                                 "mnuSmart", "mnuDatiZelvoPlus"})
        EXPECT_FALSE(visibile(nascosta)) << nascosta;
    for (const char* visibile_ : {"mnuFile", "mnuNuovaPratica", "mnuImportaPratica", "mnuApriU3X", "mnuValidazione",
                                  "mnuEsci", "mnuAnagrafiche", "mnuImportaAnagraficheZelvo", "mnuStrumenti", "mnuConfigurazione",
                                  "mnuCompattazione", "mnuHelp", "mnuInfo"})
        EXPECT_TRUE(visibile(visibile_)) << visibile_;
    for (const char* colonna : {"mnuColFG", "mnuColSTATO", "mnuColCONFIG"}) EXPECT_TRUE(w->voce(colonna).checked()) << colonna;
    EXPECT_EQ(w->voce("mnuNuovaPratica").shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(w->voce("mnuEliminaPratica").shortcut(), QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(w->voce("mnuDatiZelvoPlus").shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(w->mnuFunzioniRete(0).caption(), "-");
    EXPECT_FALSE(w->voce("mnuFirma").enabled()) << "no signing application";
    EXPECT_TRUE(w->voce("mnuVarnisol").enabled());
    // The pictures of the form windows' tab marks.
    ui::ImageList* immagini = dynamic_cast<ui::ImageList*>(w->control(QStringLiteral("ImageList1"), -1));
    ASSERT_NE(immagini, nullptr);
    EXPECT_EQ(immagini->count(), 9);
    EXPECT_EQ(immagini->indexOf(vb::Variant("WarningYellow")), 2);
    EXPECT_FALSE(immagini->picture(vb::Variant(7)) == immagini->picture(vb::Variant(1))) << "two red triangles, two pictures";
}

TEST_F(Principale, TheProfileDecidesTheTickAndTheSigningItem) {
    globali().cfgValidazioneImmediata = "S";
    globali().cfgIndirizzoServizio.clear();
    p.folder.writeFile("Vesk.exe", "x");
    globali().cfgFirma = p.percorso("Vesk.exe");
    p.folder.writeFile("novita.pdf", "%PDF");
    mostra();
    EXPECT_TRUE(w->voce("mnuValidazione").checked());
    EXPECT_FALSE(w->voce("mnuVarnisol").enabled());
    EXPECT_TRUE(w->voce("mnuFirma").enabled());
    EXPECT_TRUE(visibile("mnuNovita"));
}

TEST_F(Principale, AMissingAddressLibraryShowsStoredMessageOne) {
    globali().normalizzatorePresente = false;
    QStringList messaggi;
    puntiDiIngresso().mostraMessaggioMemorizzato = [&](const QString& id) { messaggi << id; };
    mostra();
    EXPECT_EQ(messaggi, QStringList{"1"});
}

TEST_F(Principale, TheTestComponentShowsItsMenu) {
    p.registra("ZelvoTest.clsCampo", [] { return std::make_shared<prova::Componente>(); });
    mostra();
    EXPECT_TRUE(visibile("mnuTest"));
    EXPECT_TRUE(globali().componenteTestPresente);
}

// The semiannual-report component gets the database by reference, the
// program folder and a configuration object read from the active profile.
class ConRelazioni : public Principale, public ::testing::WithParamInterface<bool> {};

TEST_P(ConRelazioni, TheSemiannualComponentIsKeptOnlyWhenItsSetUpSucceeds) {
    const bool riesce = GetParam();
    QString cartella;
    QString postazione;
    dao::DatabasePtr restituito;
    p.registra("RelazioniSemestrali.ClsImporta", [&] {
        auto c = std::make_shared<prova::Componente>();
        c->addMethod("Init", [&](com::Args& a) {
            if (!riesce) throw vb::Errore(5);
            cartella = a.at(1).toText();
            if (auto parametri = a.at(2).as<com::Object>()) postazione = parametri->get("IDPostazione").toText();
            a[0] = vb::Variant(std::static_pointer_cast<vb::Object>(restituito = p.apri()));
            return vb::Variant();
        });
        return c;
    });
    mostra();
    EXPECT_EQ(visibile("mnuRelazioniSemestrali"), riesce);
    EXPECT_EQ(w->componenteRelazioniSemestrali != nullptr, riesce);
    if (riesce) {
        EXPECT_EQ(cartella, globali().percorsoProgramma);
        EXPECT_FALSE(postazione.isEmpty());
        EXPECT_EQ(globali().dbZelvo, restituito) << "the handle handed back becomes dbZelvo";
    }
}

INSTANTIATE_TEST_SUITE_P(Esiti, ConRelazioni, ::testing::Values(true, false));

class ConRete : public Principale, public ::testing::WithParamInterface<int> {};

TEST_P(ConRete, TheNetworkMenuAppearsWithTwoOperationsOrMore) {
    const int n = GetParam();
    QStringList init;
    p.registra("Net.clsRete", [&init, n] {
        auto c = std::make_shared<prova::Componente>();
        c->addMethod("Init", [&init](com::Args& a) {
            init << a.at(0).toText() + "|" + a.at(1).toText();
            return vb::Variant();
        });
        c->addMethod("ElencaOperazioni", [n](com::Args& a) {
            QStringList voci;
            for (int i = 0; i < n; ++i) voci << QStringLiteral("Operazione %1").arg(i + 1);
            a[0] = vb::Variant(voci.join('\n'));
            return vb::Variant(true);
        });
        return c;
    });
    mostra();
    EXPECT_EQ(init, QStringList{globali().percorsoProgramma + "|" + globali().fileINI});
    EXPECT_TRUE(w->reteAttiva);
    EXPECT_TRUE(visibile("mnuReteConfigurazione"));
    EXPECT_EQ(w->mnuFunzioniRete.count(), n);
    EXPECT_EQ(w->mnuFunzioniRete(n - 1).caption(), QStringLiteral("Operazione %1").arg(n));
    EXPECT_EQ(visibile("mnuRete"), n >= 2);
    EXPECT_EQ(visibile("mnuFileSep1"), n >= 2);
}

INSTANTIATE_TEST_SUITE_P(Operazioni, ConRete, ::testing::Values(1, 2, 3));

// A handle of the database as the pre-validation component hands it back.
class ConDIA : public Principale, public ::testing::WithParamInterface<bool> {
protected:
    void registraDIA(bool adeguato) {
        p.registra("zelvoDIA.clsDIA", [this, adeguato] {
            auto c = std::make_shared<prova::Componente>();
            c->addMethod("adeguaDB", [this, adeguato](com::Args& a) {
                ++chiamate;
                a[0] = vb::Variant(std::static_pointer_cast<vb::Object>(restituito = p.apri()));
                return vb::Variant(adeguato);
            });
            return c;
        });
    }
    int chiamate = 0;
    dao::DatabasePtr restituito;
};

TEST_P(ConDIA, ThePreValidationComponentAdaptsTheDatabase) {
    registraDIA(GetParam());
    globali().modoSviluppo = true;
    mostra();
    EXPECT_EQ(chiamate, 1);
    EXPECT_EQ(globali().dbZelvo, restituito) << "the handle handed back becomes dbZelvo";
    EXPECT_EQ(globali().componenteDIAPresente, GetParam());
    EXPECT_EQ(visibile("mnuStampaProcuraSpec"), GetParam());
    EXPECT_EQ(visibile("mnuDIAP"), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Esiti, ConDIA, ::testing::Values(true, false));

TEST_F(ConDIA, TheSiblingEditionSeeksNoPreValidationComponent) {
    registraDIA(true);
    globali().nomeApplicazione = "Pirel Zodu";
    mostra();
    EXPECT_EQ(chiamate, 0);
    EXPECT_TRUE(w->caption().startsWith("Pirel Zodu 06.95.09"));
    EXPECT_FALSE(visibile("mnuImportaAnagraficheZelvo"));
    EXPECT_FALSE(visibile("mnuStampaProcuraSpec"));
}

TEST_F(Principale, TheIndexItemFollowsTheFilingsAtEachActivation) {
    mostra();
    EXPECT_FALSE(visibile("mnuIndice"));
    p.aggiungiPratica(1, "2");
    ui::Form altra("frmAltra");
    altra.show();
    ui::activate(&altra);
    ui::activate(w);
    EXPECT_TRUE(visibile("mnuIndice"));
    altra.unload();
}

TEST_F(Principale, AStartWithFilingsOffersTheIndexAtOnce) {
    p.aggiungiPratica(1, "2");
    mostra();
    EXPECT_TRUE(visibile("mnuIndice"));
}

TEST_F(Principale, AMissingRegistryArchiveIsReported) {
    prova::costruisciDatabase(p.percorso("db/dbAnagrafiche.daf"), "CREATE TABLE ANAGRAFICA_IMPRESE (idImpresa LONG)", p.password());
    globali().dbZelvo->execute("DROP TABLE ANAGRAFICA_IMPRESE");
    dao::DatabasePtr archivio = p.apri("db/dbAnagrafiche.daf");
    ASSERT_TRUE(commonDB::CollegaTabelle(globali().dbZelvo, archivio, "ANAGRAFICA_IMPRESE"));
    archivio->close();
    QFile::remove(p.percorso("db/dbAnagrafiche.daf"));
    boxes->answer(ui::vbOK, "Il file DbAnagrafiche.daf non è stato trovato! Verificare la Connessione all'Archivio Anagrafiche.");
    mostra();
    EXPECT_TRUE(visibile("mnuarchanagrafiche"));
    EXPECT_EQ(boxes->shown().at(0).request.title, "Collegamento Anagrafiche");
    EXPECT_EQ(globali().percorsoDBAnagrafiche, p.percorso("db/dbAnagrafiche.daf"));
}

TEST_F(Principale, TheWindowKeepsTheSizeAndStateTheUserGivesIt) {
    mostra();
    w->moveTwips(1500, 900, 12000, 9000);
    QCoreApplication::processEvents();
    EXPECT_NEAR(w->widthTwips(), 12000, 15);
    EXPECT_NEAR(w->heightTwips(), 9000, 15);
    w->setWindowStateCode(ui::vbMaximized);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->windowStateCode(), ui::vbMaximized);
}

TEST_F(Principale, ClosingWritesTheSettingClosesTheDatabaseAndEndsTheProgram) {
    mostra();
    globali().cfgValidazioneImmediata = "S";
    p.scriviChiave("Percorsi", "CLEAN", "");
    w->voce("mnuEsci").click();
    EXPECT_FALSE(w->loaded());
    EXPECT_EQ(p.chiave("Parametri Zelvo", "Validazione"), "S");
    EXPECT_EQ(globali().dbZelvo, nullptr);
    EXPECT_EQ(p.chiave("Percorsi", "CLEAN"), "1");
    EXPECT_EQ(p.fineProgramma, 1);
}

TEST_F(Principale, AProfileThatCannotBeWrittenKeepsTheDatabaseOpen) {
    mostra();
    globali().cfgValidazioneImmediata = "S\nN";  // a value the profile cannot hold
    boxes->answer(ui::vbOK, "Errore nella modifica del file di configurazione!");
    EXPECT_TRUE(w->unload());
    EXPECT_NE(globali().dbZelvo, nullptr);
    EXPECT_EQ(p.fineProgramma, 0);
}

}  // namespace
