// The package editor opened from the INT S window as the program joins it:
// closed with its close box after a change, the window goes on and its tree
// shows the package as it is stored.

#include "desktop/forms/ints/frm_14_ModuloINTS.h"
#include "desktop/wizards/CollegamentoWizardSoci.h"
#include "desktop/wizards/frm_18_ModificaPacchetto.h"
#include "tests/support/BaseSoci.h"

#include <memory>

namespace {

// Fixture that holds the INT S window in w, so that a test may leave it open and have it destroyed
// at teardown.
class EditoriINTS : public provasoci::BaseSoci {
protected:
    void TearDown() override {
        // The window goes before the base fixture's teardown, so it does not outlive what that
        // fixture takes down.
        w.reset();
        BaseSoci::TearDown();
    }
    std::unique_ptr<frm_14_ModuloINTS> w;
};

TEST_F(EditoriINTS, ThePackageEditorClosedWithItsCloseBoxLeavesThePackageAsStored) {
    installaWizardSoci();
    // Package 7 hangs on form 5 and the holder below on package 7; the tree keys the package as
    // "P7".
    esegui(QStringLiteral("INSERT INTO MODULO_INTS_AZIONIQUOTE (idPacchetto, IDMODULO_INTS, nominali, nominaliDecimali, "
                          "Annotazioni) VALUES (7, 5, '5000', '00', 'VINCOLATO')"));
    esegui(QStringLiteral("INSERT INTO MODULO_INTS_SOCI (IDSocio, Idpacchetto, cognomeDenominazione, Nome, codiceFiscale, "
                          "sesso, CodiceCittadinanza, codiceTipoDiritto, personaGiuridica) VALUES (1, 7, 'ROSSI', 'MARIO', "
                          "'RSSMRA80A01H501U', 'M', 'I', '01', False)"));
    preparaModulo(5, QStringLiteral("S"));
    w = std::make_unique<frm_14_ModuloINTS>();
    w->OpenForm(1, 5, 1, QStringLiteral("2"));
    ui::TreeView& t = *w->tvSoci;
    ui::Node* pacchetto = t.node(vb::Variant(QStringLiteral("P7")));
    ASSERT_TRUE(pacchetto);
    const QString prima = pacchetto->text();
    t.setSelectedItem(pacchetto);

    bool guidato = false;
    // The driver is registered before the command that opens the editor, because the call to
    // comandoModifica opens it as a modal form. The flag guidato shows that the driver ran;
    // without it the checks inside could be skipped unnoticed.
    dialogs->driveModal(QStringLiteral("frm_18_ModificaPacchetto"), [&](ui::Form& f) {
        guidato = true;
        auto& e = static_cast<frm_18_ModificaPacchetto&>(f);
        e.txtNote->setText(QStringLiteral("UNA NOTA"));
        ASSERT_TRUE(e.datiModificati);
        // The answer is queued before close(), which asks the question while it runs.
        boxes->answer(ui::vbYes, QStringLiteral("Si è sicuri di voler chiudere la finestra di modifica soci?"));
        e.close();
        EXPECT_FALSE(e.loaded());
    });
    w->soci->comandoModifica();
    EXPECT_TRUE(guidato);
    EXPECT_EQ(dialogs->pending(), 0);
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(boxes->shown().size(), 1) << "no error after the editor closed";
    EXPECT_TRUE(w->isVisible());
    // The node is looked up again by its key: the pointer taken before the edit may no longer be
    // valid if the tree was refilled.
    ASSERT_TRUE(t.node(vb::Variant(QStringLiteral("P7"))));
    EXPECT_EQ(t.node(vb::Variant(QStringLiteral("P7")))->text(), prima);
    EXPECT_EQ(testo(QStringLiteral("SELECT Annotazioni FROM MODULO_INTS_AZIONIQUOTE WHERE idPacchetto = 7")),
              QStringLiteral("VINCOLATO"));
}

}  // namespace
