// What the wizards store is what the filing's validation reads: one
// representative per package and per side of a transfer.

#include "desktop/validation/Quadrature.h"
#include "desktop/wizards/frm_16_WizPacchetto.h"
#include "desktop/wizards/frm_22_WizTrasferimento.h"
#include "desktop/wizards/tests/Anagrafe.h"

namespace {

using provawiz::Scelta;

// Adds to the registry fixture a form 'S' for filing 1 with panels 3 and 4 already initialised,
// the two panels whose representatives the test checks.
class RappresentantiScritti : public provawiz::Anagrafe {
protected:
    void SetUp() override {
        Anagrafe::SetUp();
        esegui(QStringLiteral(
            "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, codiceModulo, moduloBase) "
            "VALUES (1, 2, 1, 'S', False);"
            "INSERT INTO RIQUADRI_X_MODULO (IDPratica, IDModulo, CodiceModulo, IDRiquadro, Inizializzata) "
            "VALUES (1, 1, 'S', 3, True);"
            "INSERT INTO RIQUADRI_X_MODULO (IDPratica, IDModulo, CodiceModulo, IDRiquadro, Inizializzata) "
            "VALUES (1, 1, 'S', 4, True)"));
    }
    // Returns the bare verdict for one panel of filing 1; the messages collected on the way are
    // dropped.
    bool verifica(long riquadro) {
        QStringList messaggi;
        return Quadrature::VerificaRappresentanti(1, messaggi, riquadro);
    }
};

TEST_F(RappresentantiScritti, APackageAndATransferFromTheWizardsPassTheValidation) {
    // The driver is queued before the opening call, because that call runs the window modally and
    // returns once it has closed.
    dialogs->driveModal(QStringLiteral("frm_16_WizPacchetto"), [this](ui::Form& f) {
        auto& w = static_cast<frm_16_WizPacchetto&>(f);
        w.txtValoreAzioni->setText(QStringLiteral("10000"));
        w.TxtVersato->setText(QStringLiteral("10000"));
        clic(w.cmdAvanti);
        w.optTitolare(1).setValue(true);
        clic(w.cmdAvanti);
        // The answer for the holder dialog is queued ahead of the click that opens it. The two
        // halves make 1/1, and the first holder alone is the representative.
        titolare(Scelta{true, 1, QStringLiteral("01"), QStringLiteral("1/2"), true});
        clic(w.cmdNuovoContitolare);
        titolare(Scelta{true, 2, QStringLiteral("01"), QStringLiteral("1/2")});
        clic(w.cmdNuovoContitolare);
        clic(w.cmdAvanti);
        clic(w.cmdFine);
    });
    frm_16_WizPacchetto::OpenfrmWizPacchetto(1, true, QStringLiteral("E"), false, false, QStringLiteral("SR"));
    EXPECT_TRUE(verifica(3));

    dialogs->driveModal(QStringLiteral("frm_22_WizTrasferimento"), [this](ui::Form& f) {
        auto& w = static_cast<frm_22_WizTrasferimento&>(f);
        w.dtpDataTrasf->setText(QStringLiteral("15/03/2024"));
        w.TxtTipoTrasf->setText(QStringLiteral("01"));
        w.TxtVersato->setText(QStringLiteral("1000"));
        clic(w.cmdAvanti);
        clic(w.cmdAvanti);
        // The two subjects stand on opposite sides, 'DA' and 'AV', and both are representatives:
        // the rule is one per side, not one per transfer.
        titolare(Scelta{true, 1, QStringLiteral("01"), {}, true, false, QStringLiteral("DA")});
        clic(w.cmdNuovoDN);
        clic(w.cmdAvanti);
        clic(w.cmdAvanti);
        titolare(Scelta{true, 2, QStringLiteral("01"), {}, true, false, QStringLiteral("AV")});
        clic(w.cmdNuovoContitolare);
        clic(w.cmdAvanti);
        clic(w.cmdFine);
    });
    QString nomeID = QStringLiteral("IDModulo_INTS"), forma = QStringLiteral("SR"), origine = QStringLiteral("14");
    long id = 1, ultimo = 0;
    bool quote = true;
    frm_22_WizTrasferimento::OpenfrmWizTrasferimento(nomeID, id, forma, quote, origine, 2, ultimo, QString());
    EXPECT_EQ(dialogs->pending(), 0);
    // One row per side has been stored, so panel 4 is checked on real data and not on an empty
    // table.
    EXPECT_EQ(conta(QStringLiteral("G_PERSONExTRASFERIMENTO")), 2);
    EXPECT_TRUE(verifica(4));

    // The same rows without a representative fail both panels.
    esegui(QStringLiteral("UPDATE MODULO_INTS_SOCI SET rappresentante = NULL;"
                          "UPDATE G_PERSONExTRASFERIMENTO SET rappresentante = NULL WHERE codiceTipoRuolo = 'AV'"));
    EXPECT_FALSE(verifica(3));
    // The 'DA' row kept its representative, so a gap on the 'AV' side is enough to fail the panel.
    EXPECT_FALSE(verifica(4));
}

}  // namespace
