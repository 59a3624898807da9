// The shared input pieces of the share wizards and editors on bare boxes: the
// look-up and the rejection of a code the list does not know, the currency's
// agreement with its list, the row a new entry takes, when a window's change
// handler runs against the grouping of an amount, and the completion of
// decimals.

#include "desktop/wizards/CampiAutocomposizione.h"
#include "tests/support/UiTest.h"

#include <QStringList>
#include <QWidget>

namespace {

class CampiCondivisi : public uitest::UiTest {
protected:
    void SetUp() override {
        uitest::UiTest::SetUp();
        codice = new ui::TextBox(&finestra);
        elenco = new ui::ComboBox(&finestra, ui::vbComboDropDownList);
        elenco->addItem(QStringLiteral("EURO [EU]"));
        // A rejected code takes the focus back, which wants a shown window.
        uitest::showActive(&finestra);
    }

    QWidget finestra;
    ui::TextBox* codice = nullptr;
    ui::ComboBox* elenco = nullptr;
};

TEST_F(CampiCondivisi, UnCodiceSiCercaDaDueCaratteri) {
    QStringList cercati;
    auto cerca = [&] {
        CampiAutocomposizione::cercaCodice(*codice, *elenco, [&](const QString& c) {
            cercati << c;
            elenco->setListIndex(c == QLatin1String("EU") ? 0 : -1);
        });
    };
    // One character waits, and keeps the list's choice.
    elenco->setListIndex(0);
    codice->setText(QStringLiteral("E"));
    cerca();
    EXPECT_TRUE(cercati.isEmpty());
    EXPECT_EQ(elenco->listIndex(), 0);
    EXPECT_EQ(codice->text(), QStringLiteral("E"));
    // An empty code clears the choice without a look-up.
    codice->setText(QString());
    cerca();
    EXPECT_TRUE(cercati.isEmpty());
    EXPECT_EQ(elenco->listIndex(), -1);
    // A code found stays; one not found is emptied.
    codice->setText(QStringLiteral("EU"));
    cerca();
    EXPECT_EQ(codice->text(), QStringLiteral("EU"));
    codice->setText(QStringLiteral("ZZ"));
    cerca();
    EXPECT_EQ(cercati, (QStringList{QStringLiteral("EU"), QStringLiteral("ZZ")}));
    EXPECT_EQ(codice->text(), QString());
}

TEST_F(CampiCondivisi, UnCodiceSconosciutoDiDueCaratteriERifiutato) {
    // One character is a code still being typed: no complaint.
    codice->setText(QStringLiteral("0"));
    CampiAutocomposizione::rifiutaCodice(*codice, *elenco, QStringLiteral("Codice X inserito non Corretto!"),
                                         QStringLiteral("Titolo (99)"));
    EXPECT_EQ(codice->text(), QStringLiteral("0"));
    EXPECT_TRUE(boxes->shown().isEmpty());

    // A code the list found stays.
    codice->setText(QStringLiteral("EU"));
    elenco->setListIndex(0);
    CampiAutocomposizione::rifiutaCodice(*codice, *elenco, QStringLiteral("Codice X inserito non Corretto!"),
                                         QStringLiteral("Titolo (99)"));
    EXPECT_EQ(codice->text(), QStringLiteral("EU"));
    EXPECT_TRUE(boxes->shown().isEmpty());

    // Two characters and no entry: the message with the window's title, the box emptied.
    elenco->setListIndex(-1);
    codice->setText(QStringLiteral("ZZ"));
    boxes->answer(ui::vbOK, QStringLiteral("Codice X inserito non Corretto!"));
    CampiAutocomposizione::rifiutaCodice(*codice, *elenco, QStringLiteral("Codice X inserito non Corretto!"),
                                         QStringLiteral("Titolo (99)"));
    ASSERT_EQ(boxes->shown().size(), 1);
    EXPECT_EQ(boxes->shown().back().request.title, QStringLiteral("Titolo (99)"));
    EXPECT_EQ(boxes->shown().back().request.buttons, ui::vbInformation);
    EXPECT_EQ(codice->text(), QString());
    EXPECT_EQ(boxes->pending(), 0);
}

TEST_F(CampiCondivisi, LaValutaDeveConcordareConIlSuoElenco) {
    // Neither a code nor an entry, and both: they agree.
    CampiAutocomposizione::rifiutaValuta(*codice, *elenco, QStringLiteral("T"));
    codice->setText(QStringLiteral("EU"));
    elenco->setListIndex(0);
    CampiAutocomposizione::rifiutaValuta(*codice, *elenco, QStringLiteral("T"));
    EXPECT_EQ(codice->text(), QStringLiteral("EU"));
    EXPECT_TRUE(boxes->shown().isEmpty());

    // A code without an entry.
    elenco->setListIndex(-1);
    boxes->answer(ui::vbOK, QStringLiteral("Codice Valuta inserito non Corretto!"));
    CampiAutocomposizione::rifiutaValuta(*codice, *elenco, QStringLiteral("T"));
    EXPECT_EQ(codice->text(), QString());

    // An entry without a code: the box, already empty, is the one complained of.
    elenco->setListIndex(0);
    boxes->answer(ui::vbOK, QStringLiteral("Codice Valuta inserito non Corretto!"));
    CampiAutocomposizione::rifiutaValuta(*codice, *elenco, QStringLiteral("T"));
    ASSERT_EQ(boxes->shown().size(), 2);
    EXPECT_EQ(boxes->shown().back().request.title, QStringLiteral("T"));
    EXPECT_EQ(boxes->pending(), 0);
}

TEST_F(CampiCondivisi, UnaRigaNuovaPrendeLaRigaVuotaOSiAggiunge) {
    // Column 0 the state, column 1 the key: the grid opens with its one empty data row.
    ui::FlexGrid griglia(&finestra, 2, 3);
    EXPECT_EQ(CampiAutocomposizione::rigaNuova(griglia, 1, 0), 1);
    EXPECT_EQ(griglia.rows(), 2);
    EXPECT_EQ(griglia.textMatrix(1, 0), QStringLiteral("N"));
    EXPECT_EQ(griglia.row(), 1);
    // A row with a state, or with a key alone, is an entry: the next one is appended.
    EXPECT_EQ(CampiAutocomposizione::rigaNuova(griglia, 1, 0), 2);
    EXPECT_EQ(griglia.rows(), 3);
    EXPECT_EQ(griglia.row(), 2);
    ui::FlexGrid conChiave(&finestra, 2, 3);
    conChiave.setTextMatrix(1, 1, QStringLiteral("7"));
    EXPECT_EQ(CampiAutocomposizione::rigaNuova(conChiave, 1, 0), 2);
    EXPECT_EQ(conChiave.textMatrix(1, 0), QString());
}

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
