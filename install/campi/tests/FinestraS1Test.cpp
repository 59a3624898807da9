// The shipped panel controls (Ctr_Riquadri) and mandatory marks (ctr) of form
// S1 name controls the S1 window has: the framework enables, disables and
// clears a panel through those names and passes over a name the window lacks
// without a word, so a wrong name would leave a control out unnoticed. The S1
// and summary windows, loaded on a filing, agree with their field tables.
#include "BaseCampi.h"
#include "FinestreDiProva.h"

#include "automation/binding/GUI.h"
#include "core/common/Globali.h"
#include "desktop/forms/rp_xx/frm_50_ModuloXX.h"
#include "desktop/forms/rp_xx/frm_60_Riepilogo.h"
#include "desktop/forms/s1/frm_11_ModuloS1.h"
#include "desktop/framework/GestioneRiquadri.h"
#include "tests/support/AccordoCampi.h"
#include "tests/support/PraticaS1Completa.h"
#include "tests/support/ScratchProgramFolder.h"
#include "tests/support/UiTest.h"

#include <gtest/gtest.h>

namespace {

using namespace provacampi;

class FinestraS1 : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        g = std::make_unique<GlobaliDiProva>();
        globali().dbZelvo = maniglia();
        w = std::make_unique<frm_11_ModuloS1>();
    }
    void TearDown() override {
        w.reset();
        globali().dbZelvo.reset();
        g.reset();
        UiTest::TearDown();
    }
    // True when the window has a control of that name ("txt(3)" for an element).
    bool esiste(const QString& nome) {
        try {
            return newZelvoDll3::GUI().AssegnaControllo(nome, w.get()) != nullptr;
        } catch (const vb::Errore&) {
            return false;
        }
    }

    std::unique_ptr<GlobaliDiProva> g;
    std::unique_ptr<frm_11_ModuloS1> w;
};

TEST_F(FinestraS1, EveryPanelControlOfTheTableIsAControlOfTheWindow) {
    const QList<QStringList> controlli =
        righe(QStringLiteral("SELECT CoordY, control FROM Ctr_Riquadri WHERE CoordX = '2' AND TipoModulo = 0"));
    ASSERT_FALSE(controlli.isEmpty());
    ASSERT_FALSE(esiste(QStringLiteral("txt(999)")));
    ASSERT_FALSE(esiste(QStringLiteral("nessunControllo")));
    QSet<QString> pannelli;
    for (const QStringList& r : controlli) {
        EXPECT_TRUE(esiste(r[1])) << "panel " << r[0].toStdString() << ": " << r[1].toStdString();
        pannelli.insert(r[0]);
    }
    // Every panel of the form has its controls listed.
    for (const QStringList& r :
         righe(QStringLiteral("SELECT Coord_Y FROM Ctr_Detail WHERE CodiceControllo = '2' AND Coord_z = 0")))
        EXPECT_TRUE(pannelli.contains(r[0])) << "panel " << r[0].toStdString() << " has no controls";
}

TEST_F(FinestraS1, TheMandatoryMarksNameTabsAndControlsOfTheWindow) {
    const QList<QStringList> marchi =
        righe(QStringLiteral("SELECT Tabs, Controls FROM ctr WHERE modello = '0' AND tipoAllegato = 0 AND modelloBase = 'S1'"));
    ASSERT_EQ(marchi.size(), 1);
    for (const QString& gruppo : marchi[0][0].split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const QStringList parti = gruppo.split(QLatin1Char('-'));
        ASSERT_TRUE(esiste(parti[0])) << parti[0].toStdString();
        auto* schede = dynamic_cast<ui::SSTab*>(newZelvoDll3::GUI().AssegnaControllo(parti[0], w.get()));
        ASSERT_NE(schede, nullptr) << parti[0].toStdString();
        for (int i = 1; i < parti.size(); ++i) EXPECT_LT(parti[i].toInt(), schede->tabs()) << gruppo.toStdString();
    }
    for (const QString& nome : marchi[0][1].split(QLatin1Char('|'), Qt::SkipEmptyParts))
        EXPECT_TRUE(esiste(nome)) << nome.toStdString();
}

// The windows opened as the workbench opens them, on a filled S1 filing
// (S1 row 1, RP row 1) with a free annotation (XX row 1).
class FinestreCaricate : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        g = std::make_unique<GlobaliDiProva>();
        programma = std::make_unique<testsupport::ScratchProgramFolder>();
        Globali& v = globali();
        v.dbZelvo = maniglia();
        v.percorsoProgramma = programma->path();
        v.idPraticaCorrente = 1;
        v.codicePraticaCorrente = QStringLiteral("PROVAS1");
        v.cfgValidazioneImmediata = QStringLiteral("N");
        dao::dbEngine().workspace(0)->beginTrans();
        auto esegui = [](const QString& sql, const dao::Params& p) { base().execute(sql, p, dao::dbFailOnError); };
        support::scriviPraticaS1Completa(esegui, QStringLiteral("PROVAS1"), QStringLiteral("SR"), QStringLiteral("ROSSI SRL"),
                                         QStringLiteral("01234567897"), QStringLiteral("09876543217"));
        esegui(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, "
                              "IDPadreModPrat, codiceModulo, moduloBase, tipoModulo, OrdineModuli) VALUES "
                              "(1, 4, 1, 0, 0, 'Z', False, 0, 4)"),
               {});
        esegui(QStringLiteral("INSERT INTO MODULO_XX (IDModuloXX, annotazione) VALUES (1, 'NOTA')"), {});
        esegui(QStringLiteral("UPDATE PRATICHE SET firmaDigitaleSI = False, firmaDigitaleNO = True WHERE IDPratica = 1"), {});
        for (const char* codice : {"2", "O", "Z"})
            GestioneRiquadri::CreaListaRiquadri(1, 1, QString::fromLatin1(codice), QStringLiteral("N"), false,
                                                QStringLiteral("2"), QStringLiteral("SR"));
        principale = finestraPrincipale();
    }
    void TearDown() override {
        chiudiFinestre(principale.get());
        principale.reset();
        dao::dbEngine().workspace(0)->rollback();
        globali().dbZelvo.reset();
        g.reset();
        programma.reset();
        UiTest::TearDown();
    }
    // Opens a window on row 1 of its form, as the workbench does.
    template <class Finestra>
    std::unique_ptr<Finestra> apri(const char* nodo) {
        globali().idModuloCorrente = 1;
        globali().codiceModuloCorrente = QString::fromLatin1(nodo);
        auto w = std::make_unique<Finestra>();
        w->OpenForm();
        return w;
    }

    std::unique_ptr<GlobaliDiProva> g;
    std::unique_ptr<testsupport::ScratchProgramFolder> programma;
    std::unique_ptr<ui::MdiForm> principale;
};

TEST_F(FinestreCaricate, TheS1WindowAgreesWithItsFieldTable) {
    auto w = apri<frm_11_ModuloS1>("B");
    EXPECT_FALSE(w->legamiModulo().empty());
    EXPECT_TRUE(testsupport::accordoCampi(*w, QStringLiteral("S1")));
}

// The summary writes its rows through a list of its own; the annotation is
// the skeleton in its smallest form.
TEST_F(FinestreCaricate, TheSummaryAndAnnotationWindowsAgreeWithTheirFieldTables) {
    auto rp = apri<frm_60_Riepilogo>("M");
    EXPECT_TRUE(testsupport::accordoCampi(*rp, QStringLiteral("RP"), {{1, &rp->controlliRP, {QStringLiteral("IDInterno")}}}));
    rp.reset();
    auto xx = apri<frm_50_ModuloXX>("M");
    EXPECT_TRUE(testsupport::accordoCampi(*xx, QStringLiteral("XX")));
}

// The check finds what a wrong table would hide: a control the window lacks,
// a binding the table gives another column or panel.
TEST_F(FinestreCaricate, TheCheckListsEveryGap) {
    auto w = apri<frm_11_ModuloS1>("B");
    campi::Modulo t = tabella("S1");
    auto campo = [&t](int y, int z) -> campi::Campo& {
        for (campi::Riquadro& r : t.riquadri)
            for (campi::Campo& c : r.campi)
                if (r.y == y && c.z == z) return c;
        throw std::runtime_error("no field");
    };
    auto riquadro = [&t](int y) -> campi::Riquadro& {
        for (campi::Riquadro& r : t.riquadri)
            if (r.y == y) return r;
        throw std::runtime_error("no panel");
    };
    campo(5, 30).ctl = "txt(998)";
    campo(3, 20).colonna = "denominazioneX";
    riquadro(1).y = 99;
    riquadro(66).schede = "SSTab1-40";
    riquadro(13).controlli.push_back("Grid(99)");
    const QStringList scarti = testsupport::scostamentiCampi(*w, t);
    for (const char* atteso :
         {"panel 5: the table names txt(998), which the window does not have",
          "form row: txt(7) binds MODULO_S1.cap in panel 5, but the table gives no field the control txt(7)",
          "form row: txt(51) binds MODULO_S1.denominazione2, but the table gives txt(51) to MODULO_S1.denominazioneX "
          "(field 3-20)",
          "form row: txt(0) binds MODULO_S1.codiceFiscale in panel 1, but the table has it in panel 99 (field 99-10)",
          "panel 66: tab SSTab1-40 of its schede= is not a tab of the window",
          "help anchor \"#EstremiAtto\" is on tab SSTab1-0, which no panel's schede= uses",
          "panel 13: the table names Grid(99), which the window does not have"})
        EXPECT_TRUE(scarti.contains(QString::fromUtf8(atteso))) << atteso << "\n" << scarti.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(scarti.size(), 7) << scarti.join(QLatin1Char('\n')).toStdString();
}

// A panel of another kind is not the window's: what it names is not looked
// for, and the window's binding of it has no field.
TEST_F(FinestreCaricate, ThePanelsOfAnotherKindAreLeftOut) {
    auto w = apri<frm_11_ModuloS1>("B");
    campi::Modulo t = tabella("S1");
    for (campi::Riquadro& r : t.riquadri)
        if (r.y == 2) {
            r.tipi = {3};
            r.controlli.push_back("Grid(99)");
        }
    const QStringList scarti = testsupport::scostamentiCampi(*w, t);
    EXPECT_EQ(scarti, QStringList{QStringLiteral("form row: txt(1) binds MODULO_S1.partitaIVA in panel 2, but the table "
                                                 "gives no field the control txt(1)")});
}

}  // namespace
