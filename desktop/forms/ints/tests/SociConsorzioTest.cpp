// The partners entered and left of a consortium, recorded from the INT S
// window through the partners wizard as the program joins it: the window's
// tree and its row count read the rows the wizard writes.

#include "desktop/forms/ints/frm_14_ModuloINTS.h"
#include "desktop/wizards/CollegamentoWizardSoci.h"
#include "desktop/wizards/frm_17_InserisciTitolare.h"
#include "desktop/wizards/frm_24_WizSociEntratiUsciti.h"
#include "tests/support/BaseSoci.h"

#include <QTest>

#include <memory>

namespace {

// Keeps the window as a member, so that TearDown can end it at a chosen moment even when an
// assertion has left the test early.
class SociConsorzio : public provasoci::BaseSoci {
protected:
    // The window is destroyed before the base fixture is torn down; left to the member's own
    // destructor, it would outlive whatever BaseSoci::TearDown takes away.
    void TearDown() override {
        w.reset();
        BaseSoci::TearDown();
    }
    static void clic(ui::CommandButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    std::unique_ptr<frm_14_ModuloINTS> w;
};

TEST_F(SociConsorzio, APartnerEnteredInTheWizardIsInTheTreeAndInTheCount) {
    installaWizardSoci();
    formaGiuridica(QStringLiteral("CO"));
    esegui(QStringLiteral("INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, codiceFiscale, sesso, cognome, nome, "
                          "dataNascita, codiceCittadinanza) VALUES (901, 'RSSMRA80A01H501U', 'M', 'ROSSI', 'MARIO', "
                          "'1980-01-01', 'I')"));
    preparaModulo(5, QStringLiteral("S"));
    w = std::make_unique<frm_14_ModuloINTS>();
    w->OpenForm(1, 5, 1, QStringLiteral("2"));
    ASSERT_TRUE(w->isVisible());
    bool guidato = false;
    // Both dialogs are answered by handlers queued before the click that opens them, because a
    // modal dialog holds that click until it closes.
    dialogs->driveModal(QStringLiteral("frm_24_WizSociEntratiUsciti"), [&](ui::Form& f) {
        guidato = true;
        auto& s = static_cast<frm_24_WizSociEntratiUsciti&>(f);
        s.dtpData->setText(QStringLiteral("15/03/2024"));
        dialogs->driveModal(QStringLiteral("frm_17_InserisciTitolare"), [](ui::Form& t) {
            auto& d = static_cast<frm_17_InserisciTitolare&>(t);
            d.OptPersona(0).setValue(true);
            // The person is found by the id 901 kept with the list item, so the test does not
            // depend on the list's order.
            for (int i = 0; i < d.cboPersona->listCount(); ++i)
                if (d.cboPersona->itemData(i) == 901) d.cboPersona->setListIndex(i);
            d.TxtTitolo->setText(QStringLiteral("EN"));
            clic(d.cmdInserisci);
        });
        clic(s.cmdNuovoSocioEntratoUscito);
        clic(s.cmdFine);
        EXPECT_FALSE(s.loaded());
    });
    // Qt delivers no click to a disabled button, so without this check the failure would show only
    // as handlers left waiting.
    ASSERT_TRUE(w->cmdNuovoTrasferimento->isEnabled());
    clic(w->cmdNuovoTrasferimento);
    // The flag proves that the wizard's handler ran, and pending() at zero that no queued dialog,
    // the nested one included, was left unopened.
    EXPECT_TRUE(guidato);
    EXPECT_EQ(dialogs->pending(), 0);
    ASSERT_EQ(w->tvTrasferimenti->nodeCount(), 2) << "the declaration and its partner";
    EXPECT_TRUE(w->tvTrasferimenti->node(vb::Variant(1))->text().startsWith(QStringLiteral("Soci Entrati/Usciti - 1 del ")));
    EXPECT_EQ(w->tvTrasferimenti->node(vb::Variant(2))->text(), QStringLiteral("1: ROSSI MARIO (EN)"));
    EXPECT_EQ(w->contaOccorrenzeRiquadro(5), 2);
}

}  // namespace
