// The shared input pieces of the share wizards and editors on bare boxes:
// when a window's change handler runs against the grouping of an amount, and
// the completion of decimals.

#include "desktop/wizards/CampiAutocomposizione.h"
#include "tests/support/UiTest.h"

#include <QStringList>
#include <QWidget>

namespace {

class CampiCondivisi : public uitest::UiTest {
protected:
    QWidget finestra;
};

TEST_F(CampiCondivisi, IlCambioCorreRispettoAlRaggruppamentoComeChiesto) {
    // A wizard checks its step before the grouping (and again on the Change
    // the grouping raises); an editor marks the change once the text is grouped.
    for (const bool prima : {true, false}) {
        SCOPED_TRACE(prima);
        ui::TextBox importo(&finestra);
        QStringList visti;
        CampiAutocomposizione::collegaImporti({&importo}, [&] { visti << importo.text(); }, prima);
        importo.setText(QStringLiteral("1234"));
        EXPECT_EQ(importo.text(), QStringLiteral("1.234"));
        ASSERT_FALSE(visti.isEmpty());
        EXPECT_EQ(visti.first(), prima ? QStringLiteral("1234") : QStringLiteral("1.234"));
        EXPECT_EQ(visti.last(), QStringLiteral("1.234"));
    }
}

TEST_F(CampiCondivisi, DecimaliETestiLiberiSiCompletanoAllUscita) {
    ui::TextBox decimali(&finestra), nota(&finestra, true);
    int cambi = 0;
    CampiAutocomposizione::collegaDecimali({&decimali}, [&] { ++cambi; });
    CampiAutocomposizione::collegaTesti({&nota});
    decimali.setText(QStringLiteral("5"));
    EXPECT_GE(cambi, 1);
    decimali.onLostFocus();
    EXPECT_EQ(decimali.text(), QStringLiteral("50"));
    // A free text without a change handler has none after the wiring.
    EXPECT_FALSE(nota.onChange);
    ASSERT_TRUE(nota.onLostFocus);
}

}  // namespace
