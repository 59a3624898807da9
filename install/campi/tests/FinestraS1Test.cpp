// The shipped panel controls (Ctr_Riquadri) and mandatory marks (ctr) of form
// S1 name controls the S1 window has: the framework enables, disables and
// clears a panel through those names and passes over a name the window lacks
// without a word, so a wrong name would leave a control out unnoticed.
#include "BaseCampi.h"

#include "automation/binding/GUI.h"
#include "core/common/Globali.h"
#include "desktop/forms/s1/frm_11_ModuloS1.h"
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

}  // namespace
