// The shipped panel controls (Ctr_Riquadri) and mandatory marks (ctr) of form
// S2 name controls the S2 window has, and the window, loaded on a filing,
// agrees with its field table.
#include "BaseCampi.h"
#include "FinestreDiProva.h"

#include "automation/binding/GUI.h"
#include "core/common/Globali.h"
#include "desktop/forms/s2/Frm_12_ModuloS2.h"
#include "desktop/framework/GestioneRiquadri.h"
#include "tests/support/AccordoCampi.h"
#include "tests/support/ScratchProgramFolder.h"
#include "tests/support/UiTest.h"

#include <gtest/gtest.h>

namespace {

using namespace provacampi;

// Each case works on one filing with a single S2 form row, written inside a transaction that
// TearDown rolls back, so the database shared by the process stays as it was. SetUp only
// constructs the window; a case that needs it loaded calls OpenForm itself.
class FinestraS2 : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        g = std::make_unique<GlobaliDiProva>();
        programma = std::make_unique<testsupport::ScratchProgramFolder>();
        Globali& v = globali();
        v.dbZelvo = maniglia();
        v.percorsoProgramma = programma->path();
        v.idPraticaCorrente = 1;
        v.codicePraticaCorrente = QStringLiteral("PROVAS2");
        v.cfgValidazioneImmediata = QStringLiteral("N");
        dao::dbEngine().workspace(0)->beginTrans();
        // The three rows hang together by number: filing 1, its entry with IDModulo 1, and the
        // MODULO_S2 row with key 1, the one idModuloCorrente names below. With dbFailOnError a
        // refused insert raises an error instead of leaving the filing half written.
        for (const char* sql :
             {"INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, ImpresaSoggetto, FormaGiuridica) VALUES (1, "
              "'PROVAS2', 20, 'ROSSI SRL', 'SR')",
              "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, "
              "codiceModulo, moduloBase, tipoModulo, OrdineModuli) VALUES (1, 1, 1, 0, 0, '4', True, 0, 1)",
              "INSERT INTO MODULO_S2 (IDMODULO_S2, CCIAAdi) VALUES (1, 'RM')"})
            base().execute(QString::fromLatin1(sql), dao::dbFailOnError);
        GestioneRiquadri::CreaListaRiquadri(1, 1, QStringLiteral("4"), QStringLiteral("N"), false, QStringLiteral("4"),
                                            QStringLiteral("SR"));
        principale = finestraPrincipale();
        v.idModuloCorrente = 1;
        v.codiceModuloCorrente = QStringLiteral("B");
        w = std::make_unique<Frm_12_ModuloS2>();
    }
    void TearDown() override {
        // The windows are unloaded while their objects still exist, then destroyed, the S2 window
        // before the main one. The rollback waits until both are gone and needs the workspace's
        // transaction still open.
        chiudiFinestre(principale.get());
        w.reset();
        principale.reset();
        dao::dbEngine().workspace(0)->rollback();
        globali().dbZelvo.reset();
        g.reset();
        programma.reset();
        UiTest::TearDown();
    }
    // A name counts as missing whether the lookup returns null or throws vb::Errore, so a wrong
    // name fails one expectation and the loop goes on to the next.
    bool esiste(const QString& nome) {
        try {
            return newZelvoDll3::GUI().AssegnaControllo(nome, w.get()) != nullptr;
        } catch (const vb::Errore&) {
            return false;
        }
    }

    std::unique_ptr<GlobaliDiProva> g;
    std::unique_ptr<testsupport::ScratchProgramFolder> programma;
    std::unique_ptr<ui::MdiForm> principale;
    std::unique_ptr<Frm_12_ModuloS2> w;
};

TEST_F(FinestraS2, EveryPanelOfTheFormListsControlsOfTheWindow) {
    const QList<QStringList> controlli =
        righe(QStringLiteral("SELECT CoordY, control FROM Ctr_Riquadri WHERE CoordX = '4' AND TipoModulo = 0"));
    // With no rows the loop below would pass without checking anything.
    ASSERT_FALSE(controlli.isEmpty());
    QSet<QString> pannelli;
    for (const QStringList& r : controlli) {
        EXPECT_TRUE(esiste(r[1])) << "panel " << r[0].toStdString() << ": " << r[1].toStdString();
        pannelli.insert(r[0]);
    }
    // The opposite direction: a panel present in Ctr_Detail but without a row in Ctr_Riquadri
    // would escape the loop above.
    for (const QStringList& r :
         righe(QStringLiteral("SELECT Coord_Y FROM Ctr_Detail WHERE CodiceControllo = '4' AND Coord_z = 0")))
        EXPECT_TRUE(pannelli.contains(r[0])) << "panel " << r[0].toStdString() << " has no controls";
}

TEST_F(FinestraS2, TheMandatoryMarksNameTabsAndControlsOfTheWindow) {
    const QList<QStringList> marchi =
        righe(QStringLiteral("SELECT Tabs, Controls FROM ctr WHERE modello = '0' AND tipoAllegato = 1 AND modelloBase = 'S2'"));
    ASSERT_EQ(marchi.size(), 1);
    // Each group is a tab control followed by tab indexes. For example "|SSTab1-0-2|SSTab2-1|"
    // gives "SSTab1-0-2" and "SSTab2-1", the outer bars yielding empty parts that are skipped;
    // index 2 then requires SSTab1 to have at least three tabs, since indexes start at 0.
    for (const QString& gruppo : marchi[0][0].split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const QStringList parti = gruppo.split(QLatin1Char('-'));
        auto* schede = dynamic_cast<ui::SSTab*>(newZelvoDll3::GUI().AssegnaControllo(parti[0], w.get()));
        ASSERT_NE(schede, nullptr) << parti[0].toStdString();
        for (int i = 1; i < parti.size(); ++i) EXPECT_LT(parti[i].toInt(), schede->tabs()) << gruppo.toStdString();
    }
    for (const QString& nome : marchi[0][1].split(QLatin1Char('|'), Qt::SkipEmptyParts))
        EXPECT_TRUE(esiste(nome)) << nome.toStdString();
}

TEST_F(FinestraS2, TheLoadedWindowAgreesWithItsFieldTable) {
    ArgomentiApertura a;
    a.codiceFiscale = QStringLiteral("01234567897");
    a.denominazione = QStringLiteral("ROSSI SRL");
    w->OpenForm(a);
    // Guards the comparison that follows: a window that bound nothing would leave it no bindings
    // to compare with the table.
    EXPECT_FALSE(w->legamiModulo().empty());
    EXPECT_TRUE(testsupport::accordoCampi(*w, QStringLiteral("S2")));
}

}  // namespace
