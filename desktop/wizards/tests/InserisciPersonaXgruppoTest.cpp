// The member dialog of the company-group wizard: its opening, the order of
// its checks, the completeness of the chosen company, the code boxes, the
// registry button and what it hands back.

#include "desktop/registry/frm_20_imprese.h"
#include "desktop/wizards/frm_27_InserisciPersonaXgruppo.h"
#include "desktop/wizards/tests/Anagrafe.h"

namespace {

using M27 = frm_27_InserisciPersonaXgruppo;

// What the opening hands back.
struct EsitoMembro {
    // The starting 0 differs from the -1 that a cancelled dialog hands back, so a test can tell
    // "cancelled" from "never written".
    long id = 0;
    QString nome, tipo, tipoSoggetto, stato, controllo, descrizione;
    // A recognisable date: after a cancel it must still be 1 January 2000, which shows the dialog
    // left it alone.
    QDate data{2000, 1, 1};
    dao::RecordsetPtr riga;
};

// Adds to the shared registry what the member dialog needs: opening it with a driver, choosing a
// company by key and filling in valid control data.
class MembroGruppo : public provawiz::Anagrafe {
protected:
    // Opens the dialog through its static entry point and collects everything it hands back. The
    // call blocks until the dialog closes, so the driver must be queued first and must itself
    // close the dialog, by confirming or cancelling.
    EsitoMembro apri(std::function<void(M27&)> driver) {
        // Shows that the driver really ran; otherwise a dialog that never opened would skip all
        // the checks inside it unnoticed.
        bool guidato = false;
        dialogs->driveModal(QStringLiteral("frm_27_InserisciPersonaXgruppo"), [&](ui::Form& f) {
            guidato = true;
            driver(static_cast<M27&>(f));
        });
        EsitoMembro e;
        bool modifica = false;
        e.riga = M27::Openfrm_InserisciPersonaXGruppo(e.id, e.nome, e.tipo, modifica, e.tipoSoggetto, e.stato, e.data,
                                                      e.controllo, e.descrizione);
        EXPECT_TRUE(guidato);
        EXPECT_EQ(dialogs->pending(), 0);
        return e;
    }
    // Selects by registry key, since the position in the list depends on the names. A key not
    // listed leaves the selection unchanged.
    static void impresa(M27& d, long id) {
        for (int i = 0; i < d.cboPersona->listCount(); ++i)
            if (d.cboPersona->itemData(i) == id) d.cboPersona->setListIndex(i);
    }
    // Everything but the company, valid.
    static void controllo(M27& d) {
        // Tests that call this can trace a refusal to the company alone, because the declaration
        // type, the date and the kind of control are already in order.
        d.TxtStatoControllo->setText(QStringLiteral("I"));
        d.dtpDataRiferimento->setText(QStringLiteral("15/03/2024"));
        d.TxtTipoControllo->setText(QStringLiteral("01"));
    }
    static QStringList voci(const ui::ComboBox& c) {
        QStringList v;
        for (int i = 0; i < c.listCount(); ++i) v << c.list(i);
        return v;
    }
};

// Covers the state at opening, the first check of the confirmation and the values left behind by a
// cancel.
TEST_F(MembroGruppo, OpensOnTheCompaniesWithNothingChosenAndACancelHandsBackNothing) {
    const EsitoMembro e = apri([this](M27& d) {
        // Two of the three companies appear: the individual enterprise, key 3, is left out. The
        // company without a name shows an empty part before the bar and so sorts first.
        EXPECT_EQ(voci(*d.cboPersona), (QStringList{QStringLiteral(" | 09876543217"), QStringLiteral("ALFA SRL | 01234567897")}));
        EXPECT_EQ(d.cboPersona->listIndex(), -1);
        EXPECT_EQ(d.cboPersona->itemData(1), 1);
        EXPECT_EQ(d.cboTipoSoggetto->text(), QStringLiteral("CONTROLLANTE [E]"));
        // Only companies can be members: the company option is set and the person option is
        // disabled.
        EXPECT_TRUE(d.optPersona(1).value());
        EXPECT_FALSE(d.optPersona(0).isEnabled());
        EXPECT_EQ(d.cmdNuova->caption(), QStringLiteral("&Anagrafica imprese"));
        EXPECT_EQ(voci(*d.cboStatoControllo),
                  (QStringList{QStringLiteral("CANCELLAZIONE DALL'ELENCO [C]"), QStringLiteral("ISCRIZIONE NELL'ELENCO [I]"),
                               QStringLiteral("MODIFICA DELL'ELENCO [M]")}));
        EXPECT_EQ(d.cboStatoControllo->listIndex(), -1);
        EXPECT_EQ(d.cboTipoControllo->list(0), QStringLiteral("CONTROLLO DI DIRITTO [01]"));
        EXPECT_EQ(d.cboTipoControllo->listIndex(), -1);
        boxes->answer(ui::vbOK, QStringLiteral("Non è stata selezionata la persona"));
        // The control fields are empty too, yet only the missing company is named, so the checks
        // stop at the first fault.
        clic(d.cmdInserisci);
        EXPECT_EQ(boxes->shown().size(), 1);
        EXPECT_EQ(boxes->shown().back().request.title, d.caption());
        EXPECT_TRUE(d.loaded());
        clic(d.cmdAnnulla);
    });
    // A cancel sets the id to -1, while the date keeps the value it had before the call.
    EXPECT_EQ(e.id, -1);
    EXPECT_EQ(e.nome, QString());
    EXPECT_EQ(e.tipoSoggetto, QString());
    EXPECT_EQ(e.stato, QString());
    EXPECT_EQ(e.data, QDate(2000, 1, 1));
    EXPECT_FALSE(e.riga);
}

// Fills in one field at a time and confirms after each, which fixes the order of the checks:
// company, type of declaration, date, kind of control.
TEST_F(MembroGruppo, InserisciNamesTheFirstMissingChoiceThenHandsBackTheCompanyAndTheControl) {
    const EsitoMembro e = apri([this](M27& d) {
        impresa(d, 1);
        boxes->answer(ui::vbOK, QStringLiteral("Tipo dichiarazione non indicato"));
        clic(d.cmdInserisci);
        // The code typed in the box picks the matching list entry; further down the kind of
        // control is set the other way, from list to code.
        d.TxtStatoControllo->setText(QStringLiteral("I"));
        EXPECT_EQ(d.cboStatoControllo->text(), QStringLiteral("ISCRIZIONE NELL'ELENCO [I]"));
        boxes->answer(ui::vbOK, QStringLiteral("Data di riferimento non indicata"));
        clic(d.cmdInserisci);
        // Confirmed without leaving the box: completed at the confirmation.
        d.dtpDataRiferimento->setText(QStringLiteral("15032024"));
        boxes->answer(ui::vbOK, QStringLiteral("Tipo controllo non indicato"));
        clic(d.cmdInserisci);
        // Index 1 is the second kind, so its code "02" must appear in the text box beside the
        // list.
        d.cboTipoControllo->setListIndex(1);
        EXPECT_EQ(d.TxtTipoControllo->text(), QStringLiteral("02"));
        // Small letters and accents are put in on purpose: the text comes back in capitals with
        // each accent turned into an apostrophe, as "PERCHE' E' COSI'".
        d.txtDescrizione->setText(QStringLiteral("perché è così"));
        clic(d.cmdInserisci);
        EXPECT_FALSE(d.loaded());
    });
    EXPECT_EQ(e.id, 1);
    EXPECT_EQ(e.nome, QStringLiteral("ALFA SRL | 01234567897"));
    EXPECT_EQ(e.tipo, QStringLiteral("G"));
    EXPECT_EQ(e.tipoSoggetto, QStringLiteral("CONTROLLANTE [E]"));
    EXPECT_EQ(e.stato, QStringLiteral("ISCRIZIONE NELL'ELENCO [I]"));
    // The eight digits 15032024 were read as day, month and year: 15 March 2024.
    EXPECT_EQ(e.data, QDate(2024, 3, 15));
    EXPECT_EQ(e.controllo, QStringLiteral("CONTROLLO DI FATTO [02]"));
    EXPECT_EQ(e.descrizione, QStringLiteral("PERCHE' E' COSI'"));
    // Stops here if no record came back, since the next line reads through the pointer.
    ASSERT_TRUE(e.riga);
    EXPECT_EQ(e.riga->value(QStringLiteral("IDImpresa")).toLong(), 1);
}

// ---- completeness of the company ----------------------------------------------------------------

struct CompletezzaMembro {
    // Describes one company to confirm, an optional change to the registry beforehand, and the
    // list of gaps the dialog should report.
    const char* nome;
    long id;
    const char* aggiorna;  // applied to company 1 first
    const char* mancanti;  // nullptr: accepted
};

class ImpresaIncompleta : public MembroGruppo, public ::testing::WithParamInterface<CompletezzaMembro> {};

// One body serves both outcomes: with mancanti the dialog must refuse and stay open, without it
// the confirmation must go through.
TEST_P(ImpresaIncompleta, IsRefusedWithWhatItLacksOrAccepted) {
    const CompletezzaMembro c = GetParam();
    // An empty text means no change; running the statement anyway would give an UPDATE with
    // nothing after SET.
    if (*c.aggiorna) esegui(QStringLiteral("UPDATE ANAGRAFICA_IMPRESE SET ") + QString::fromLatin1(c.aggiorna) +
                            QStringLiteral(" WHERE IDImpresa = 1"));
    const EsitoMembro e = apri([&](M27& d) {
        impresa(d, c.id);
        controllo(d);
        if (c.mancanti) {
            // The gaps are inserted between a fixed opening and a fixed closing sentence, each gap
            // starting with its own line break.
            const QString atteso = QStringLiteral("Per l'impresa selezionata mancano le seguenti informazioni:") +
                                   QString::fromUtf8(c.mancanti) +
                                   QStringLiteral("\rCompletarle prima di procedere tramite il tasto anagrafica imprese");
            boxes->answer(ui::vbOK, atteso);
            clic(d.cmdInserisci);
            // Compares the whole prompt, since the queued answer alone would also be satisfied by
            // a part of it.
            EXPECT_EQ(boxes->shown().back().request.prompt, atteso);
            EXPECT_EQ(boxes->shown().back().request.title, QStringLiteral("DATI INCOMPLETI"));
            EXPECT_TRUE(d.loaded());
            // The refused dialog is still open and has to be cancelled, or the modal call in apri
            // would not return.
            clic(d.cmdAnnulla);
        } else {
            clic(d.cmdInserisci);
        }
    });
    EXPECT_EQ(e.id, c.mancanti ? -1 : c.id);
}

// Chamber and REA number must be given together or not at all: one alone is refused, both missing
// is accepted. An empty chamber counts as missing just like NULL. Company 2 lacks two things at
// once and must have both listed in a single box.
INSTANTIATE_TEST_SUITE_P(
    MembroGruppo, ImpresaIncompleta,
    ::testing::Values(
        CompletezzaMembro{"ChamberWithoutRea", 1, "numeroREA = NULL",
                           "\n\rPosizione (sigla pv) o Numero REA (entrare nell'anagrafica e completarli)"},
        CompletezzaMembro{"ReaWithoutChamber", 1, "CCIAAdi = ''",
                           "\n\rPosizione (sigla pv) o Numero REA (entrare nell'anagrafica e completarli)"},
        CompletezzaMembro{"NeitherChamberNorRea", 1, "CCIAAdi = NULL, numeroREA = NULL", nullptr},
        CompletezzaMembro{"NoNameNoSeatState", 2, "", "\n\rdenominazione\n\rstato della sede"}),
    [](const ::testing::TestParamInfo<CompletezzaMembro>& i) { return std::string(i.param.nome); });

TEST_F(MembroGruppo, WithoutCompaniesTheListIsDisabledAndConfirmingFindsNoOne) {
    // Company 3 is kept because an individual enterprise is not offered: the table still has a
    // row, yet the list must come out empty.
    esegui(QStringLiteral("DELETE FROM ANAGRAFICA_IMPRESE WHERE IDImpresa <> 3"));
    apri([this](M27& d) {
        EXPECT_EQ(voci(*d.cboPersona), QStringList{QStringLiteral("<Nessuna persona>")});
        // The placeholder counts as a selected entry, so confirming gets past the "nothing
        // selected" check and fails only when the company is looked up.
        EXPECT_EQ(d.cboPersona->listIndex(), 0);
        EXPECT_FALSE(d.cboPersona->isEnabled());
        controllo(d);
        boxes->answer(ui::vbOK, QStringLiteral("Persona non trovata in archivio!"));
        clic(d.cmdInserisci);
        // Masks out the icon part, so the check does not depend on the other button flags.
        EXPECT_EQ(boxes->shown().back().request.buttons & ui::vbCritical, ui::vbCritical);
        EXPECT_TRUE(d.loaded());
        clic(d.cmdAnnulla);
    });
}

// Types into the code boxes key by key, as the checks depend on when a key arrives or the focus
// leaves.
TEST_F(MembroGruppo, CodeBoxesLookTheirCodesUpAndRefuseOthers) {
    apri([this](M27& d) {
        // Focus changes take effect only in a window that is shown and active.
        uitest::showActive(&d);
        uitest::focus(d.TxtStatoControllo->editor());
        // The declaration type is a single letter, so the first key is already a complete code and
        // is refused at once.
        boxes->answer(ui::vbOK, QStringLiteral("VALORE NON CORRETTO!"));
        uitest::type(d.TxtStatoControllo->editor(), QStringLiteral("x"));
        EXPECT_EQ(d.TxtStatoControllo->text(), QString());
        // Only one box was armed, for the "x": the small "c" becomes "C", and the extra "1" is
        // dropped without a message.
        uitest::type(d.TxtStatoControllo->editor(), QStringLiteral("c1"));
        EXPECT_EQ(d.TxtStatoControllo->text(), QStringLiteral("C"));
        EXPECT_EQ(d.cboStatoControllo->text(), QStringLiteral("CANCELLAZIONE DALL'ELENCO [C]"));

        // The control kinds have two digits: one is no complaint yet, but
        // leaving the box with it is.
        uitest::focus(d.TxtTipoControllo->editor());
        uitest::type(d.TxtTipoControllo->editor(), QStringLiteral("0"));
        EXPECT_EQ(d.cboTipoControllo->listIndex(), -1);
        // Armed before the focus moves, because leaving the box is what raises the complaint.
        boxes->answer(ui::vbOK, QStringLiteral("Codice Tipo Controllo inserito non Corretto!"));
        uitest::focus(d.dtpDataRiferimento->editor());
        EXPECT_EQ(boxes->shown().back().request.title,
                  QStringLiteral("Società Ente esercitante l'attività di direzione e coordinamento(27)"));
        EXPECT_EQ(d.TxtTipoControllo->text(), QString());
        uitest::type(d.TxtTipoControllo->editor(), QStringLiteral("03"));
        EXPECT_EQ(d.cboTipoControllo->text(), QStringLiteral("CONTROLLO CONTRATTUALE [03]"));
        // Emptying the code also clears the list, so an old choice cannot stay behind an empty
        // box.
        d.TxtTipoControllo->setText(QString());
        EXPECT_EQ(d.cboTipoControllo->listIndex(), -1);
        clic(d.cmdAnnulla);
    });
}

TEST_F(MembroGruppo, TheRegistryButtonSelectsTheCompanyChosenThere) {
    // Added before the dialog opens, so the new company is already in its list when the registry
    // returns it.
    esegui(QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1, ImpresaIndividuale, "
                          "codiceStato) VALUES (4, '02222222228', 'BETA SPA', False, 'I')"));
    apri([this](M27& d) {
        // A different company is chosen first, which makes the change of selection visible.
        impresa(d, 1);
        // The registry opens on top of the member dialog, so its driver is queued from inside the
        // outer one, just before the click that opens it.
        dialogs->driveModal(QStringLiteral("frm_20_imprese"), [](ui::Form& f) {
            auto& r = static_cast<frm_20_imprese&>(f);
            // The item's key is a "C" followed by the company's id, here 4. The item is selected
            // first because the two handlers called next act on the selection.
            r.lsvElementi->setSelectedItem(r.lsvElementi->item(QStringLiteral("C4")));
            r.lsvElementi_Click();
            r.cmdSeleziona_Click();
        });
        clic(d.cmdNuova);
        EXPECT_EQ(d.cboPersona->text(), QStringLiteral("BETA SPA | 02222222228"));
        clic(d.cmdAnnulla);
    });
}

}  // namespace

namespace {

// A company list that cannot be read ends its filling with the database's
// error, told as "Errore n. " + number + " - " + description.
TEST_F(MembroGruppo, ACompanyListThatCannotBeReadIsToldWithTheErrorsNumber) {
    // The table is dropped before the opening, so the dialog's own filling of the list is what
    // fails.
    esegui(QStringLiteral("DROP TABLE ANAGRAFICA_IMPRESE"));
    // Only the fixed start of the text is given, since number and description come from the
    // database.
    boxes->answer(ui::vbOK, QStringLiteral("Errore n. "));
    // The error does not prevent the opening: the dialog still appears and can be cancelled.
    apri([](M27& d) { clic(d.cmdAnnulla); });
    ASSERT_FALSE(boxes->shown().isEmpty());
    // Looks at the first box, which comes from the filling of the list, and its title names the
    // routine that failed.
    EXPECT_EQ(boxes->shown().front().request.title, QStringLiteral("CaricaPersoneGiuridiche"));
    EXPECT_TRUE(boxes->shown().front().request.prompt.startsWith(QStringLiteral("Errore n. ")))
        << boxes->shown().front().request.prompt.toStdString();
}

}  // namespace
