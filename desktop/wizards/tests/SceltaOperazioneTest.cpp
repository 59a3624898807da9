// The two small questions: quotas or shares, and the operation on the
// packages (a transfer of a type, or a variation for the legal forms that
// allow one).

#include "desktop/validation/PuntiDiIngressoValidazione.h"
#include "desktop/wizards/frm_207_azioniquote.h"
#include "desktop/wizards/frm_25_sceltaSociEUTrasf.h"
#include "desktop/wizards/tests/Anagrafe.h"

namespace {

// Drives two small modal windows and checks what they write to the caller's variables. In both
// fixtures a helper registers a driver for the window, opens it and returns the answer once it has
// closed. The drivers choose options, confirm, cancel or close, and queue the reply to a message
// box before the action that brings it up. One test reaches the first window through the
// validation's entry point instead of OpenForm.
class QuoteAzioni : public provawiz::Anagrafe {
protected:
    // The driver has to be registered first, because OpenForm runs it before returning; qa then
    // holds Q, A or nothing.
    QString chiedi(std::function<void(frm_207_azioniquote&)> driver) {
        dialogs->driveModal(QStringLiteral("frm_207_azioniquote"),
                            [driver](ui::Form& f) { driver(static_cast<frm_207_azioniquote&>(f)); });
        QString qa;
        frm_207_azioniquote::OpenForm(qa);
        return qa;
    }
};

// Salva without a choice shows the message and leaves the window open, so the same driver can go
// on. Option 0 stands for Q and option 1 for A: choosing 0 and then 1 gives A.
TEST_F(QuoteAzioni, SalvaNeedsAChoiceAndTheLastChoiceCounts) {
    EXPECT_EQ(chiedi([this](frm_207_azioniquote& f) {
                  EXPECT_EQ(f.caption(), QStringLiteral("Suddivisione del Capitale"));
                  boxes->answer(ui::vbOK, QStringLiteral("Scegliere una tra le opzioni Quote o Azioni."));
                  clic(f.CmdSalva);
                  EXPECT_TRUE(f.isVisible());
                  f.OptAQ(0).setValue(true);
                  f.OptAQ(1).setValue(true);
                  clic(f.CmdSalva);
              }),
              QStringLiteral("A"));
    // A second opening starts with nothing chosen.
    EXPECT_EQ(chiedi([this](frm_207_azioniquote& f) {
                  EXPECT_FALSE(f.OptAQ(0).value() || f.OptAQ(1).value());
                  boxes->answer(ui::vbOK, QStringLiteral("Scegliere una tra le opzioni Quote o Azioni."));
                  clic(f.CmdSalva);
                  f.OptAQ(0).setValue(true);
                  clic(f.CmdSalva);
              }),
              QStringLiteral("Q"));
}

TEST_F(QuoteAzioni, ClosedWithoutAChoiceAnswersNothing) {
    EXPECT_TRUE(chiedi([](frm_207_azioniquote& f) { f.close(); }).isEmpty());
}

TEST_F(QuoteAzioni, IsTheValidationsWayOfAsking) {
    // Puts the window behind sceltaQuoteAzioni, so the call below opens it and the driver must
    // already be waiting.
    frm_207_azioniquote::installa();
    dialogs->driveModal(QStringLiteral("frm_207_azioniquote"), [](ui::Form& f) {
        auto& w = static_cast<frm_207_azioniquote&>(f);
        w.OptAQ(0).setValue(true);
        clic(w.CmdSalva);
    });
    QString scelta;
    puntiDiIngressoValidazione().sceltaQuoteAzioni(scelta);
    EXPECT_EQ(scelta, QStringLiteral("Q"));
}

// ---- the operation chooser -------------------------------------------------------------------------------

class SceltaOperazione : public provawiz::Anagrafe {
protected:
    // The values seen in these tests are 2 for a transfer, 3 for a variation and 0 for nothing
    // chosen; -1 means that the window wrote no answer.
    struct Esito {
        QString codice;
        int tipo = -1;
    };
    Esito scegli(const QString& forma, std::function<void(frm_25_sceltaSociEUTrasf&)> driver) {
        dialogs->driveModal(QStringLiteral("frm_25_sceltaSociEUTrasf"),
                            [driver](ui::Form& f) { driver(static_cast<frm_25_sceltaSociEUTrasf&>(f)); });
        Esito e;
        // A code that is no valid answer: a cancelled window must clear it, and an untouched
        // variable would show.
        e.codice = QStringLiteral("xx");
        frm_25_sceltaSociEUTrasf::OpenForm(e.codice, e.tipo, forma);
        return e;
    }
};

TEST_F(SceltaOperazione, ATransferNeedsItsTypeFromTheListOfTransfers) {
    QStringList voci;
    const Esito e = scegli(QStringLiteral("SR"), [&](frm_25_sceltaSociEUTrasf& f) {
        EXPECT_TRUE(f.OptTrasf->value());
        EXPECT_TRUE(f.OptVariazione->isEnabled());
        // The last four characters are the bracketed code: "DONAZIONE [02]" gives "[02]".
        for (int i = 0; i < f.cboTipoTrasf->listCount(); ++i) voci << f.cboTipoTrasf->list(i).right(4);
        boxes->answer(ui::vbOK, QStringLiteral("Non hai indicato il codice tipo trasferimento!"));
        clic(f.CmdConferma);
        EXPECT_TRUE(f.isVisible());
        // Setting the code is enough to bring the list to the matching entry.
        f.TxtTipoTrasf->setText(QStringLiteral("02"));
        EXPECT_EQ(f.cboTipoTrasf->text(), QStringLiteral("DONAZIONE [02]"));
        clic(f.CmdConferma);
    });
    // 07 is the code the variation option returns by itself, so it is not offered as a type of
    // transfer.
    EXPECT_FALSE(voci.contains(QStringLiteral("[07]")) || voci.contains(QStringLiteral("[08]")));
    EXPECT_TRUE(voci.contains(QStringLiteral("[01]")));
    EXPECT_EQ(e.tipo, 2);
    EXPECT_EQ(e.codice, QStringLiteral("02"));
}

TEST_F(SceltaOperazione, AVariationIsOfferedToTheFiveLegalFormsOnly) {
    const Esito e = scegli(QStringLiteral("SR"), [](frm_25_sceltaSociEUTrasf& f) {
        // The type box is disabled with this option, so the code 07 comes from the window and not
        // from typing.
        f.OptVariazione->setValue(true);
        EXPECT_FALSE(f.TxtTipoTrasf->isEnabled());
        clic(f.CmdConferma);
    });
    EXPECT_EQ(e.tipo, 3);
    EXPECT_EQ(e.codice, QStringLiteral("07"));
    // Starts as true so that the final check fails if the driver does not run.
    bool offerta = true;
    scegli(QStringLiteral("SP"), [&](frm_25_sceltaSociEUTrasf& f) {
        offerta = f.OptVariazione->isEnabled();
        clic(f.CmdAnnulla);
    });
    EXPECT_FALSE(offerta);
}

TEST_F(SceltaOperazione, CancelAndTheCloseBoxChooseNothing) {
    for (bool chiusura : {false, true}) {
        const Esito e = scegli(QStringLiteral("SR"), [chiusura](frm_25_sceltaSociEUTrasf& f) {
            // A valid type is entered before leaving, so a code that slipped through to the caller
            // would be noticed.
            f.TxtTipoTrasf->setText(QStringLiteral("01"));
            if (chiusura)
                f.close();
            else
                clic(f.CmdAnnulla);
        });
        EXPECT_EQ(e.tipo, 0) << chiusura;
        EXPECT_TRUE(e.codice.isEmpty()) << chiusura;
    }
}

TEST_F(SceltaOperazione, AnUnknownTypeIsRefusedAsTyped) {
    scegli(QStringLiteral("SR"), [this](frm_25_sceltaSociEUTrasf& f) {
        // Queued before setText, because the refusal comes while the text is being set, without
        // waiting for Conferma; the box is then emptied.
        boxes->answer(ui::vbOK, QStringLiteral("VALORE NON CORRETTO!"));
        f.TxtTipoTrasf->setText(QStringLiteral("08"));
        EXPECT_TRUE(f.TxtTipoTrasf->text().isEmpty());
        clic(f.CmdAnnulla);
    });
}

}  // namespace
