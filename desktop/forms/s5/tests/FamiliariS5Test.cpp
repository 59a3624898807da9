// The family members of the start and change windows: a new member taken
// from the person registry (its list, a choice among namesakes, the
// registry window) or typed in, and the save's checks of the member being
// entered, with the roll's province of the change window.

#include "desktop/forms/s5/tests/BaseS5.h"

#include "desktop/framework/frm_70_SelezionaOccorenza.h"
#include "desktop/registry/frm_19_PersoneFisiche.h"

namespace {

using provas5::BaseS5;

// A window's family panel: its add and Ok buttons and tab.
struct Familiari {
    // Becomes the last part of the generated test name, so it must be unique in the list and hold
    // only letters, digits or underscores.
    const char* nome;
    int tipo;
    // The first two are indexes into the window's Cmd array and the third is a tab of SSTab1. An
    // index has no fixed meaning across windows: Cmd(0) confirms a member in the change window,
    // but a licence in the start window.
    int aggiungi, ok, scheda;
};

class FamiliariS5 : public BaseS5, public ::testing::WithParamInterface<Familiari> {
protected:
    // Leaves the window with an empty member open for entry, the state the tests start from. The
    // family tab is brought to the front first, because isVisibleTo is false for a control whose
    // parent page is hidden.
    Frm_32_ModuloS5& aggiungi() {
        Frm_32_ModuloS5& f = apriS5(GetParam().tipo);
        f.SSTab1->setTab(GetParam().scheda);
        f.Cmd(GetParam().aggiungi).click();
        return f;
    }
    // Picks the first entry whose text matches exactly. Without a match it returns with nothing
    // chosen, and the mistake shows up in the caller's expectations on the boxes.
    void scegli(Frm_32_ModuloS5& f, const QString& voce) {
        for (int i = 0; i < f.CmbCognome->listCount(); ++i)
            if (f.CmbCognome->list(i) == voce) {
                // Setting the index is the whole gesture: the window reacts to it by filling the
                // boxes, or by opening the picker when there are namesakes.
                f.CmbCognome->setListIndex(i);
                return;
            }
    }
    // Reads the stored member back as one string, such as ROSSI/MARIO/RSSMRA80A01H501U, so that a
    // single comparison covers the three columns. Each column is a query of its own, filtered by
    // form row alone, so it suits tests that store one member.
    QString salvato() {
        QStringList campi;
        for (const char* c : {"cognome", "nome", "codiceFiscale"})
            campi << testo(QStringLiteral("SELECT %1 FROM G_FAMILIARI_PARTECIPI_ATTIVITA WHERE IDMODULO_S5 = 1")
                               .arg(QLatin1String(c)));
        return campi.join(QLatin1Char('/'));
    }
};

TEST_P(FamiliariS5, ANewMemberIsChosenFromTheRegistryList) {
    Frm_32_ModuloS5& f = aggiungi();
    EXPECT_EQ(f.chkTipoSelezione->value(), ui::vbChecked);
    EXPECT_EQ(f.lblCondizione->caption().toStdString(), "Selezione dall'anagrafica");
    EXPECT_TRUE(f.CmbCognome->isVisibleTo(&f));
    // The two boxes are closed to typing in different ways: the surname is locked, while the first
    // name is disabled. Each check must therefore look at its own property.
    EXPECT_TRUE(f.cognomeFamiliare().locked());
    EXPECT_FALSE(f.nomeFamiliare().enabled());
    // This test inserts no person, so the two entries come from the data the base fixture sets up.
    // It is an ASSERT because the next line reads entry 0.
    ASSERT_EQ(f.CmbCognome->listCount(), 2);
    EXPECT_EQ(f.CmbCognome->list(0).toStdString(), "BIANCHI - ANNA");
    scegli(f, QStringLiteral("ROSSI - MARIO"));
    EXPECT_EQ(f.cognomeFamiliare().text().toStdString(), "ROSSI");
    EXPECT_EQ(f.nomeFamiliare().text().toStdString(), "MARIO");
    EXPECT_EQ(f.codiceFiscaleFamiliare().text().toStdString(), "RSSMRA80A01H501U");
    // The panel's Ok stores the member by itself; SalvaModulo is not called before the row is read
    // back.
    f.Cmd(GetParam().ok).click();
    EXPECT_EQ(salvato().toStdString(), "ROSSI/MARIO/RSSMRA80A01H501U");
}

TEST_P(FamiliariS5, NamesakesAreToldApartInThePicker) {
    // Same surname and first name as a person already there, with another tax code. The insert
    // comes before the window opens, so the list is read with both present.
    esegui(QStringLiteral("INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, codiceFiscale, cognome, nome) "
                          "VALUES (3, 'RSSMRA81B02F205C', 'ROSSI', 'MARIO')"));
    Frm_32_ModuloS5& f = aggiungi();
    // The handler has to be registered before the choice below, since that choice opens the picker
    // modally and does not return until it is closed.
    dialogs->driveModal(QStringLiteral("frm_70_SelezionaOccorenza"), [](ui::Form& d) {
        auto& s = dynamic_cast<frm_70_SelezionaOccorenza&>(d);
        EXPECT_EQ(s.lbl->caption().toStdString(),
                  "Sono state riscontrate 2 occorrenze per il cognome selezionato. Selezionare quello corretto");
        // Row 0 is the header, and column 1 holds the tax code, the value that tells the two rows
        // apart.
        for (int r = 1; r < s.Grid1->rows(); ++r)
            if (s.Grid1->textMatrix(r, 1) == QLatin1String("RSSMRA81B02F205C")) s.Grid1->setRow(r);
        // The grid's handlers are called directly, in the order a real double click raises them,
        // after setRow has marked the wanted row.
        s.Grid1->onClick();
        s.Grid1->onDblClick();
    });
    scegli(f, QStringLiteral("ROSSI - MARIO"));
    EXPECT_EQ(f.codiceFiscaleFamiliare().text().toStdString(), "RSSMRA81B02F205C");
}

TEST_P(FamiliariS5, TheRegistryWindowHandsAPersonOver) {
    Frm_32_ModuloS5& f = aggiungi();
    dialogs->driveModal(QStringLiteral("frm_19_PersoneFisiche"), [](ui::Form& d) {
        auto& p = static_cast<frm_19_PersoneFisiche&>(d);
        // The list's items count from 1, unlike the combo's entries, which count from 0.
        for (int i = 1; i <= p.lsvElementi->itemCount(); ++i)
            if (p.lsvElementi->item(i)->text().contains(QLatin1String("BIANCHI")))
                p.lsvElementi->setSelectedItem(p.lsvElementi->item(i));
        // Selecting an item in code is not a click, so the click handler is run by hand before the
        // button hands the person over.
        p.lsvElementi_Click();
        p.cmdSeleziona->click();
    });
    f.cmdAggPersona->click();
    EXPECT_EQ(f.cognomeFamiliare().text().toStdString(), "BIANCHI");
    EXPECT_EQ(f.nomeFamiliare().text().toStdString(), "ANNA");
    EXPECT_EQ(f.codiceFiscaleFamiliare().text().toStdString(), "BNCNNA85C41F205D");
    // The combo must follow the person handed over too, or it would disagree with the boxes beside
    // it.
    EXPECT_EQ(f.CmbCognome->text().toStdString(), "BIANCHI - ANNA");
}

TEST_P(FamiliariS5, AMemberMayBeTypedIn) {
    Frm_32_ModuloS5& f = aggiungi();
    // Leaving registry mode reverses the state checked in the first test: the combo and the
    // registry button go away, and the boxes open for typing.
    f.chkTipoSelezione->setValue(ui::vbUnchecked);
    EXPECT_EQ(f.lblCondizione->caption().toStdString(), "Compilazione Manuale");
    EXPECT_FALSE(f.CmbCognome->isVisibleTo(&f));
    EXPECT_FALSE(f.cmdAggPersona->isVisibleTo(&f));
    EXPECT_FALSE(f.cognomeFamiliare().locked());
    EXPECT_TRUE(f.nomeFamiliare().enabled());
    EXPECT_TRUE(f.codiceFiscaleFamiliare().enabled());
    f.cognomeFamiliare().setText(QStringLiteral("VERDI"));
    f.nomeFamiliare().setText(QStringLiteral("LUIGI"));
    f.codiceFiscaleFamiliare().setText(QStringLiteral("VRDLGU75B12F205B"));
    f.coltivatore().setListIndex(0);
    // Ok is deliberately not clicked here: the member is still open when the save starts.
    EXPECT_TRUE(f.SalvaModulo()) << "the save confirms the open row";
    EXPECT_EQ(salvato().toStdString(), "VERDI/LUIGI/VRDLGU75B12F205B");
    // Item 0 of the list is stored as the letter S, not as its index.
    EXPECT_EQ(testo(QStringLiteral("SELECT coltivatoreDiretto FROM G_FAMILIARI_PARTECIPI_ATTIVITA")).toStdString(), "S");
}

// A member deleted in the change window leaves the next one to be chosen
// from the registry, with the detail closed; the start window keeps the mode.
TEST_P(FamiliariS5, ADeletionInTheChangeWindowTurnsToTheRegistry) {
    const bool modifica = GetParam().tipo == 2;
    Frm_32_ModuloS5& f = aggiungi();
    f.chkTipoSelezione->setValue(ui::vbUnchecked);
    f.cognomeFamiliare().setText(QStringLiteral("VERDI"));
    f.nomeFamiliare().setText(QStringLiteral("LUIGI"));
    f.codiceFiscaleFamiliare().setText(QStringLiteral("VRDLGU75B12F205B"));
    f.Cmd(GetParam().ok).click();
    ui::FlexGrid& g = f.Grid(modifica ? 3 : 0);
    // The header plus the member just confirmed.
    ASSERT_EQ(g.rows(), 2);
    g.setRow(1);
    // Shows that confirming the member left the manual mode alone, so a change of mode seen
    // further down comes from the delete button.
    ASSERT_EQ(f.chkTipoSelezione->value(), ui::vbUnchecked);
    boxes->answer(ui::vbNo, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    f.Cmd(modifica ? 2 : 11).click();
    EXPECT_EQ(f.chkTipoSelezione->value(), modifica ? ui::vbChecked : ui::vbUnchecked);
    EXPECT_EQ(f.lblCondizione->caption().toStdString(),
              modifica ? "Selezione dall'anagrafica" : "Compilazione Manuale");
    if (modifica) EXPECT_FALSE(f.cognomeFamiliare().enabled()) << "the detail is closed";
}

// The second set, for example, opens window 2, brings tab 5 forward, adds with Cmd(3) and confirms
// with Cmd(0).
INSTANTIATE_TEST_SUITE_P(Tipi, FamiliariS5,
                         ::testing::Values(Familiari{"Inizio", 1, 8, 6, 4}, Familiari{"Modifica", 2, 3, 0, 5}),
                         [](const ::testing::TestParamInfo<Familiari>& i) { return std::string(i.param.nome); });

// The member being entered is checked before anything is written: a tax code
// that is missing, wrong, or of another name stops the save with its message.
struct ControlloFamiliare {
    const char* nome;
    int tipo;
    // Paired with the fixed first name MARIO, so this surname decides whether the tax code belongs
    // to the person.
    const char* cognome;
    const char* codiceFiscale;
    // Compared to the letter: the start window's messages end with a full stop, the change
    // window's do not.
    const char* messaggio;
    int scheda;  // the tab in front afterwards
};

// Also used by a plain TEST_F below, which runs without a parameter and so must not call GetParam.
class ControlliFamiliareS5 : public BaseS5, public ::testing::WithParamInterface<ControlloFamiliare> {};

TEST_P(ControlliFamiliareS5, AWrongTaxCodeStopsTheSave) {
    const ControlloFamiliare& c = GetParam();
    Frm_32_ModuloS5& f = apriS5(c.tipo);
    f.Cmd(c.tipo == 1 ? 8 : 3).click();
    f.chkTipoSelezione->setValue(ui::vbUnchecked);
    f.cognomeFamiliare().setText(QString::fromLatin1(c.cognome));
    f.nomeFamiliare().setText(QStringLiteral("MARIO"));
    f.codiceFiscaleFamiliare().setText(QString::fromLatin1(c.codiceFiscale));
    // Moves away from the family tab, so that the tab found after the save shows whether the
    // refusal brought another one forward.
    f.SSTab1->setTab(0);
    boxes->answer(ui::vbOK, QString::fromLatin1(c.messaggio));
    EXPECT_FALSE(f.SalvaModulo());
    // Exactly one message must have appeared; the check also guards the calls to last() that
    // follow.
    ASSERT_EQ(boxes->shown().size(), 1);
    EXPECT_EQ(boxes->shown().last().request.prompt.toStdString(), c.messaggio) << "the exact message";
    EXPECT_EQ(boxes->shown().last().request.title.toStdString(),
              c.tipo == 1 ? "Riq. AD / LAVORO PRESTATO DA TERZI E FAMILIARI PARTECIPI ALL' ATTIVITÀ DELL' IMPRESA"
                          : "Riq. BD / VARIAZIONI DI LAVORO PRESTATO DA TERZI E FAMILIARI PARTECIPI ALL'ATTIVITÀ "
                            "DELL'IMPRESA");
    EXPECT_EQ(f.SSTab1->tab(), c.scheda);
    EXPECT_EQ(conta(QStringLiteral("G_FAMILIARI_PARTECIPI_ATTIVITA")), 0);
    // The save stays available, so the user can correct the code and try again.
    EXPECT_TRUE(f.cmd_Salva->enabled());
}

// RSSMRA80A01H501U is a valid code for ROSSI MARIO. With a final X its check character is wrong;
// with VERDI the code is well formed, but its first letters, RSS, do not come from that surname.
// ModificaErrato is the one case that ends on the family tab, 5; the others stay on 0.
INSTANTIATE_TEST_SUITE_P(
    Casi, ControlliFamiliareS5,
    ::testing::Values(ControlloFamiliare{"InizioMancante", 1, "ROSSI", "", "Codice fiscale non inserito.", 0},
                      ControlloFamiliare{"InizioErrato", 1, "ROSSI", "RSSMRA80A01H501X", "Codice fiscale errato.", 0},
                      ControlloFamiliare{"InizioAltroNome", 1, "VERDI", "RSSMRA80A01H501U", "Codice fiscale errato.", 0},
                      ControlloFamiliare{"ModificaMancante", 2, "ROSSI", "", "Codice fiscale non inserito", 0},
                      ControlloFamiliare{"ModificaErrato", 2, "ROSSI", "RSSMRA80A01H501X", "Codice fiscale errato", 5},
                      ControlloFamiliare{"ModificaAltroNome", 2, "VERDI", "RSSMRA80A01H501U", "Codice fiscale errato", 0}),
    [](const ::testing::TestParamInfo<ControlloFamiliare>& i) { return std::string(i.param.nome); });

// A roll and a licence being entered in the start window are written only
// once the member being entered has passed its check: a refused save leaves
// none of them written, and the next save writes them all.
TEST_F(ControlliFamiliareS5, ARefusedMemberLeavesTheOpenRollAndLicenceUnwritten) {
    Frm_32_ModuloS5& f = apriS5(1);
    // Cmd 9, 14 and 8 open a roll, a licence and a member in turn. None is confirmed, so all three
    // are still open when the save runs.
    f.Cmd(9).click();
    f.TxtEnte->setText(QStringLiteral("AC"));
    f.Cmd(14).click();
    f.TxtLicenza(0).setText(QStringLiteral("CO"));
    f.Cmd(8).click();
    f.chkTipoSelezione->setValue(ui::vbUnchecked);
    f.cognomeFamiliare().setText(QStringLiteral("ROSSI"));
    f.nomeFamiliare().setText(QStringLiteral("MARIO"));
    f.codiceFiscaleFamiliare().setText(QStringLiteral("RSSMRA80A01H501X"));
    boxes->answer(ui::vbOK, QStringLiteral("Codice fiscale errato."));
    EXPECT_FALSE(f.SalvaModulo());
    EXPECT_EQ(conta(QStringLiteral("G_ALBI_RUOLI")), 0);
    EXPECT_EQ(conta(QStringLiteral("G_LICENZE_AUTORIZZAZIONI")), 0);
    // An enabled Ok button is the sign that a panel's entry is still open: Cmd(3) is the roll's,
    // Cmd(0) the licence's.
    EXPECT_TRUE(f.Cmd(3).enabled()) << "the roll is still being entered";
    EXPECT_TRUE(f.Cmd(0).enabled()) << "the licence is still being entered";
    // Only the final check character changes. The roll and the licence are not entered again, so
    // the counts below prove that the refused save kept them.
    f.codiceFiscaleFamiliare().setText(QStringLiteral("RSSMRA80A01H501U"));
    EXPECT_TRUE(f.SalvaModulo());
    EXPECT_EQ(conta(QStringLiteral("G_ALBI_RUOLI")), 1);
    EXPECT_EQ(conta(QStringLiteral("G_LICENZE_AUTORIZZAZIONI")), 1);
    EXPECT_EQ(conta(QStringLiteral("G_FAMILIARI_PARTECIPI_ATTIVITA")), 1);
}

class ProvinciaAlboS5 : public BaseS5 {};

// The roll being entered in the change window: a province code needs its
// item chosen; a wrong one stops the save on the rolls' tab.
TEST_F(ProvinciaAlboS5, AnIncompleteProvinceOfTheRollStopsTheSave) {
    Frm_32_ModuloS5& f = apriS5(2);
    f.Cmd(6).click();
    f.TxtEnte->setText(QStringLiteral("AC"));
    // One letter of a two-letter code, which matches no province item.
    f.txtPrv->setText(QStringLiteral("R"));
    boxes->answer(ui::vbOK, QStringLiteral("Codice Provincia non Corretto!"));
    EXPECT_FALSE(f.SalvaModulo());
    EXPECT_EQ(boxes->shown().last().request.title.toStdString(),
              "Riq. B4 / ISCRIZIONI IN ALBI, RUOLI, ELENCHI, REGISTRI etc.");
    // The rolls sit on an inner tab, so the refusal has to set both controls: tab 6 outside and
    // tab 0 inside.
    EXPECT_EQ(f.SSTab1->tab(), 6);
    EXPECT_EQ(f.SSTab2->tab(), 0);
    EXPECT_EQ(conta(QStringLiteral("G_ALBI_RUOLI")), 0);
    // Typing the full code is enough to choose its item; the combo is not touched, and the same
    // open roll is then saved.
    f.txtPrv->setText(QStringLiteral("RM"));
    EXPECT_TRUE(f.SalvaModulo());
    EXPECT_EQ(testo(QStringLiteral("SELECT codiceProvincia FROM G_ALBI_RUOLI")).toStdString(), "RM");
}

}  // namespace
