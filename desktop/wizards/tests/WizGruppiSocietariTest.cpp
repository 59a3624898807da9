// The company-group wizard: the code extraction of the save, the first
// step's checks and buttons, a new declaration, the replacement of a stored
// declaration's subjects, a failed save and the opening without a form row.

#include "desktop/wizards/frm_16_WizPacchetto.h"
#include "desktop/wizards/frm_18_ModificaPacchetto.h"
#include "desktop/wizards/frm_22_WizTrasferimento.h"
#include "desktop/wizards/frm_23_ModificaTrasferimenti.h"
#include "desktop/wizards/frm_24_WizSociEntratiUsciti.h"
#include "desktop/wizards/frm_26_WizGruppiSocietari.h"
#include "desktop/wizards/frm_27_InserisciPersonaXgruppo.h"
#include "desktop/wizards/tests/Anagrafe.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include <tuple>

namespace {

using G26 = frm_26_WizGruppiSocietari;

// A list entry as the combo boxes show it, and the code expected out of it.
struct CodiceGruppo {
    const char* testo;
    const char* codice;
};

class CodiceDiVoce : public ::testing::TestWithParam<CodiceGruppo> {};

// The first opening bracket decides: "A [B] [C]" gives B. Without a closing bracket the rest of
// the text is taken, so "CONTROLLO [01" gives 01.
TEST_P(CodiceDiVoce, IsTakenBetweenTheBracketsOrFromTheFirstThreeCharacters) {
    EXPECT_EQ(G26::getCodice(QString::fromUtf8(GetParam().testo)), QString::fromUtf8(GetParam().codice));
}

// The entries without brackets cover the lengths around three: "ABCD" is cut to "ABC", while "AB"
// and the empty text come back as they are.
INSTANTIATE_TEST_SUITE_P(GruppoSoc, CodiceDiVoce,
                         ::testing::Values(CodiceGruppo{"CONTROLLANTE [E]", "E"}, CodiceGruppo{"CONTROLLO [01", "01"},
                                           CodiceGruppo{"A [B] [C]", "B"}, CodiceGruppo{"ABCD", "ABC"},
                                           CodiceGruppo{"AB", "AB"}, CodiceGruppo{"", ""}));

class GruppoSoc : public provawiz::Anagrafe {
protected:
    // Opens the wizard for form row idINTS, in new or modify mode, and runs driver inside it. The
    // driver has to close the window, because the opening call returns after that.
    void guida(long idINTS, bool modifica, std::function<void(G26&)> driver) {
        // Expectations inside a driver that is not called cannot fail, so this flag proves that
        // the window opened.
        bool guidato = false;
        dialogs->driveModal(QStringLiteral("frm_26_WizGruppiSocietari"), [&](ui::Form& f) {
            guidato = true;
            driver(static_cast<G26&>(f));
        });
        G26::OpenfrmWizGruppi(idINTS, modifica);
        EXPECT_TRUE(guidato);
        // A member dialog that a driver queued but that did not open would still be counted here.
        EXPECT_EQ(dialogs->pending(), 0);
    }
    // The first step filled: list type, date, notes.
    static void dichiara(G26& w, const char* elenco, const char* data) {
        // Setting the list type also sets the matching action option, as typing it does, so a test
        // that wants another action must change the option after this call.
        w.TxtTipoElenco->setText(QString::fromLatin1(elenco));
        w.dtpDataDichiarazione->setText(QString::fromLatin1(data));
    }
    // Adds company id through the member dialog.
    void membro(G26& w, long id, const char* stato = "I", const char* controllo = "01", const char* descrizione = "") {
        // The lambda copies its arguments. The dialog runs inside the click below, so the
        // character pointers it holds are still valid then.
        dialogs->driveModal(QStringLiteral("frm_27_InserisciPersonaXgruppo"), [=](ui::Form& f) {
            auto& d = static_cast<frm_27_InserisciPersonaXgruppo&>(f);
            // The company is found by the id kept as item data, not by its text. An id missing
            // from the list leaves the selection as the dialog set it.
            for (int i = 0; i < d.cboPersona->listCount(); ++i)
                if (d.cboPersona->itemData(i) == id) d.cboPersona->setListIndex(i);
            d.TxtStatoControllo->setText(QString::fromLatin1(stato));
            d.dtpDataRiferimento->setText(QStringLiteral("01/02/2024"));
            d.TxtTipoControllo->setText(QString::fromLatin1(controllo));
            d.txtDescrizione->setText(QString::fromUtf8(descrizione));
            clic(d.cmdInserisci);
        });
        clic(w.cmdNuovo);
    }
    // Writes the list as one text per subject, "key=text|..." with the five further columns, so
    // that a comparison covers keys, order and contents together. Items and sub-items both count
    // from 1.
    static QStringList voci(G26& w) {
        QStringList v;
        for (int i = 1; i <= w.lsvPersone->itemCount(); ++i) {
            const ui::ListItem* x = w.lsvPersone->item(i);
            QStringList c{x->key() + QLatin1Char('=') + x->text()};
            for (int k = 1; k <= 5; ++k) c << x->subItem(k);
            v << c.join(QLatin1Char('|'));
        }
        return v;
    }
    // Reads the stored subjects, one line per row and in key order, which shows both the keys
    // given and the order of writing. Without a condition it covers the subjects of every
    // declaration.
    QString soggetti(const QString& condizione = QStringLiteral("1 = 1")) {
        QStringList righe;
        auto r = db->openRecordset(
            QStringLiteral("SELECT IDPersonaXGruppo, IDGruppoSocietario, personaGiuridica <> 0, cognomeDenominazione, Nome, "
                           "codiceFiscale, sesso, dataNascitaCostituzione, codiceStato, codiceProvincia, numeroREA, "
                           "codiceTipoSoggetto, codiceStatoControllo, dataRiferimentoControllo, codiceTipoControllo, "
                           "descrizioneControllo FROM MODULO_INTS_PERSONExGRUPPO_SOCIETARIO WHERE ") +
                condizione + QStringLiteral(" ORDER BY 1"),
            dao::dbOpenSnapshot);
        for (; !r->eof(); r->moveNext()) {
            QStringList v;
            // The bound is the number of columns in the SELECT above; a column added there needs
            // it raised too. Null fields come out as empty text between two bars.
            for (int i = 0; i < 16; ++i) v << r->fields(i).value().toText();
            righe << v.join(QLatin1Char('|'));
        }
        return righe.join(QStringLiteral("\n"));
    }
    // Reads one declaration's header as a single line. The two flags are compared with 0 in the
    // query, so they read as 1 or 0 however the database stores True.
    QString testata(long id) {
        return riga(QStringLiteral("SELECT IDMODULO_INTS, dataDichiarazione, codiceSoggettoDichiarante, codiceElenco, "
                                   "iscrizione <> 0, cancellazione <> 0, Annotazioni FROM MODULO_INTS_GRUPPI_SOCIETARI "
                                   "WHERE IDGruppoSocietario = ") +
                    QString::number(id));
    }
    // Declaration 3 of form row 1: ALFA SRL under an old name, ROSSI MARIO,
    // OMEGA SA and a person ESTINTA that the registry does not hold;
    // declaration 4 of form row 2 with one subject.
    void dichiarazione() {
        // The highest keys here are 4 for declarations and 13 for subjects, so the next ones are 5
        // and 14. Subject 13 belongs to the other declaration and shows whether a save reaches
        // beyond its own. Subjects 11 and 12 have no subject type.
        esegui(QStringLiteral(
            "INSERT INTO MODULO_INTS (idINTS, codiceFormaGiuridica) VALUES (2, 'SR');"
            "INSERT INTO MODULO_INTS_GRUPPI_SOCIETARI (IDGruppoSocietario, IDMODULO_INTS, dataDichiarazione, "
            "codiceSoggettoDichiarante, codiceElenco, iscrizione, cancellazione, Annotazioni) VALUES "
            "(3, 1, '2024-01-10', 'F', 'I', True, False, 'NOTA');"
            "INSERT INTO MODULO_INTS_GRUPPI_SOCIETARI (IDGruppoSocietario, IDMODULO_INTS, codiceElenco) VALUES (4, 2, 'M');"
            "INSERT INTO MODULO_INTS_PERSONExGRUPPO_SOCIETARIO (IDPersonaXGruppo, IDGruppoSocietario, personaGiuridica, "
            "cognomeDenominazione, codiceStato, codiceProvincia, numeroREA, codiceTipoSoggetto, codiceStatoControllo, "
            "dataRiferimentoControllo, codiceTipoControllo) VALUES "
            "(9, 3, True, 'OMEGA SA', 'CH', 'MI', '000789', 'E', 'I', '2024-01-04', '03');"
            "INSERT INTO MODULO_INTS_PERSONExGRUPPO_SOCIETARIO (IDPersonaXGruppo, IDGruppoSocietario, personaGiuridica, "
            "cognomeDenominazione, codiceFiscale, codiceStato, codiceTipoSoggetto, codiceStatoControllo, "
            "dataRiferimentoControllo, codiceTipoControllo, descrizioneControllo) VALUES "
            "(10, 3, True, 'ALFA VECCHIA', '01234567897', 'I', 'E', 'I', '2024-01-05', '01', 'QUOTA');"
            "INSERT INTO MODULO_INTS_PERSONExGRUPPO_SOCIETARIO (IDPersonaXGruppo, IDGruppoSocietario, personaGiuridica, "
            "cognomeDenominazione, Nome, codiceFiscale, sesso, codiceStatoControllo, dataRiferimentoControllo, "
            "codiceTipoControllo) VALUES "
            "(11, 3, False, 'ROSSI', 'MARIO', 'RSSMRA80A01H501U', 'M', 'M', '2024-01-06', '09');"
            "INSERT INTO MODULO_INTS_PERSONExGRUPPO_SOCIETARIO (IDPersonaXGruppo, IDGruppoSocietario, personaGiuridica, "
            "cognomeDenominazione, codiceStato, codiceStatoControllo, dataRiferimentoControllo, codiceTipoControllo, "
            "descrizioneControllo) VALUES (12, 3, False, 'ESTINTA', 'D', 'C', '2024-01-07', '02', 'X');"
            "INSERT INTO MODULO_INTS_PERSONExGRUPPO_SOCIETARIO (IDPersonaXGruppo, IDGruppoSocietario, "
            "cognomeDenominazione) VALUES (13, 4, 'ALTRA')"));
    }
};

TEST_F(GruppoSoc, NewModeOpensOnTheListTypeWhoseCodeSetsTheActionAndClosingAsks) {
    // The driver follows the link between code, description and action in both directions, then
    // leaves by the cancel button.
    guida(1, false, [this](G26& w) {
        EXPECT_EQ(w.caption(), QStringLiteral("(26) Gruppi Societari"));
        EXPECT_EQ(w.passoCorrente(), 0);
        EXPECT_EQ(w.cboTipoSoggetto->text(), QStringLiteral("SOGGETTO A CONTROLLO [F]"));
        EXPECT_EQ(w.cboTipoElenco->listCount(), 3);
        EXPECT_FALSE(w.cmdAvanti->isEnabled());
        EXPECT_FALSE(w.cmdIndietro->isEnabled());
        EXPECT_FALSE(w.cmdFine->isEnabled());
        // Closing asks from the start: No keeps the wizard.
        boxes->answer(ui::vbNo, QStringLiteral("Continuare?"));
        clic(w.cmdAnnulla);
        EXPECT_TRUE(w.loaded());
        // The next steps send keys to the editor, so the window has to be active and the field
        // focused, unlike in the tests that set the text directly.
        uitest::showActive(&w);
        uitest::focus(w.TxtTipoElenco->editor());
        // A letter that is no list type is refused with a message and the field is emptied, which
        // keeps the next button disabled. A lower-case "c" is accepted and turned into "C".
        boxes->answer(ui::vbOK, QStringLiteral("VALORE NON CORRETTO!"));
        uitest::type(w.TxtTipoElenco->editor(), QStringLiteral("x"));
        EXPECT_EQ(w.TxtTipoElenco->text(), QString());
        EXPECT_FALSE(w.cmdAvanti->isEnabled());
        uitest::type(w.TxtTipoElenco->editor(), QStringLiteral("c"));
        EXPECT_EQ(w.TxtTipoElenco->text(), QStringLiteral("C"));
        EXPECT_EQ(w.cboTipoElenco->text(), QStringLiteral("CANCELLAZIONE DALL'ELENCO [C]"));
        EXPECT_TRUE(w.optCancellazione->value());
        EXPECT_TRUE(w.cmdAvanti->isEnabled());
        // The other direction: picking a description fills in the code and moves the action from
        // cancellation to registration.
        w.cboTipoElenco->setListIndex(1);  // ISCRIZIONE, by description
        EXPECT_EQ(w.TxtTipoElenco->text(), QStringLiteral("I"));
        EXPECT_TRUE(w.optIscrizione->value());
        EXPECT_FALSE(w.optCancellazione->value());
        boxes->answer(ui::vbYes, QStringLiteral("Continuare?"));
        clic(w.cmdAnnulla);
        EXPECT_FALSE(w.loaded());
    });
    // Nothing reached the table, although a list type had been chosen before the cancel.
    EXPECT_EQ(conta(QStringLiteral("MODULO_INTS_GRUPPI_SOCIETARI")), 0);
}

// ---- the first step's check ---------------------------------------------------------------------

struct PassoGruppo {
    // The case's name, which also becomes the name of the generated test.
    const char* nome;
    const char* elenco;
    const char* mano;  // "I" or "C": that option set by hand; "D": both unset by the Delete key
    const char* data;
    const char* messaggio;  // nullptr: the wizard moves on
};

// GruppoSoc is already a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class ControlloPassoGruppo : public GruppoSoc, public ::testing::WithParamInterface<PassoGruppo> {};

// Sets the list type and the date, then changes the options by hand, and expects either one
// message with the wizard still on step 0 or the move to step 1.
TEST_P(ControlloPassoGruppo, RefusesAnActionThatContradictsTheListTypeThenAMissingDate) {
    const PassoGruppo p = GetParam();
    guida(1, false, [&](G26& w) {
        dichiara(w, p.elenco, p.data);
        // An empty value matches none of the three branches and leaves the options as the list
        // type set them.
        const QString mano = QString::fromLatin1(p.mano);
        if (mano == QLatin1String("I")) w.optIscrizione->setValue(true);
        if (mano == QLatin1String("C")) w.optCancellazione->setValue(true);
        // The Delete key clears an option, which gives the state with neither action chosen. The
        // key goes to both buttons, whichever of them is set.
        if (mano == QLatin1String("D"))
            for (ui::OptionButton* o : {w.optIscrizione, w.optCancellazione}) QTest::keyClick(o, Qt::Key_Delete);
        // The answer has to be queued before the click, because the message box appears while the
        // click is being handled.
        if (p.messaggio) boxes->answer(ui::vbOK, QString::fromUtf8(p.messaggio));
        clic(w.cmdAvanti);
        EXPECT_EQ(w.passoCorrente(), p.messaggio ? 0 : 1);
        // In both cases that move on neither option is set, once through the Delete key and once
        // through list type M. No action is therefore no contradiction, not even with list type I.
        if (!p.messaggio) {
            EXPECT_FALSE(w.optIscrizione->value());
            EXPECT_FALSE(w.optCancellazione->value());
        }
        // With the flag cleared, the cancel closes the wizard without its question, for which no
        // answer is queued here.
        w.datiModificati = false;
        clic(w.cmdAnnulla);
    });
}

// The second case is wrong twice, with an action against the list type and no date, and expects
// the action's message alone: that check comes first. An empty date and an impossible one such as
// 31/02/2024 have different messages.
INSTANTIATE_TEST_SUITE_P(
    GruppoSoc, ControlloPassoGruppo,
    ::testing::Values(
        PassoGruppo{"ListIWithCancellazione", "I", "C", "01/03/2024",
                    "Il valore di tipo elenco non è congruente con l'azione di CANCELLAZIONE!"},
        PassoGruppo{"ListCWithIscrizioneBeforeTheDate", "C", "I", "",
                    "Il valore di tipo elenco non è congruente con l'azione di ISCRIZIONE!"},
        PassoGruppo{"NoDate", "I", "", "", "La data dichiarazione è obbligatoria!"},
        PassoGruppo{"ADateThatIsNone", "I", "", "31/02/2024", "Valore data errato!"},
        PassoGruppo{"ListIWithBothUnsetByDelete", "I", "D", "01/03/2024", nullptr},
        PassoGruppo{"ListMUnsetsBoth", "M", "", "01/03/2024", nullptr}),
    [](const ::testing::TestParamInfo<PassoGruppo>& i) { return std::string(i.param.nome); });

// ---- saving ---------------------------------------------------------------------------------------

TEST_F(GruppoSoc, ANewDeclarationIsStoredWithItsSubjectsUnderConsecutiveKeys) {
    // The stored declarations are there so that the new keys have something to follow; the wizard
    // is opened for form row 2, which this call also inserts.
    dichiarazione();
    // The new company has no province and no REA number, which is why those fields are empty in
    // its expected row.
    esegui(QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1, ImpresaIndividuale, "
                          "codiceStato) VALUES (4, '02222222228', 'BETA SPA', False, 'D')"));
    guida(2, false, [this](G26& w) {
        dichiara(w, "C", "01/03/2024");
        w.txtNote->setText(QStringLiteral("nota è"));
        // Moving on normalises the notes: they become upper case and the accented letter turns
        // into a plain one with an apostrophe.
        clic(w.cmdAvanti);
        EXPECT_EQ(w.txtNote->text(), QStringLiteral("NOTA E'"));
        // The subjects step does not allow finishing yet; the finish button is enabled on the step
        // after it.
        EXPECT_FALSE(w.cmdFine->isEnabled());
        membro(w, 1, "I", "01", "quota");
        membro(w, 4, "C", "04");
        // Company 1 is already listed, so its second insertion is refused whatever the other
        // fields say. The answer is queued before the dialog runs.
        boxes->answer(ui::vbOK, QStringLiteral("ATTENZIONE!\rQuesta persona è già in elenco"));
        membro(w, 1);
        EXPECT_EQ(boxes->shown().back().request.title, QStringLiteral("Inserimento persona annullato"));
        // A dialog closed without inserting adds nothing, so the list below still has two entries.
        dialogs->driveModal(QStringLiteral("frm_27_InserisciPersonaXgruppo"), [](ui::Form& f) { f.close(); });
        clic(w.cmdNuovo);
        // A subject just added shows name and tax code together, while one loaded from the
        // database shows its name alone, as the modify-mode test expects. The key is "G" and the
        // registry id, and the description is already in upper case.
        EXPECT_EQ(voci(w),
                  (QStringList{QStringLiteral("G1=ALFA SRL | 01234567897|CONTROLLANTE [E]|ISCRIZIONE NELL'ELENCO [I]|"
                                              "01/02/2024|CONTROLLO DI DIRITTO [01]|QUOTA"),
                               QStringLiteral("G4=BETA SPA | 02222222228|CONTROLLANTE [E]|CANCELLAZIONE DALL'ELENCO [C]|"
                                              "01/02/2024|DIREZIONE E COORDINAMENTO PER CLAUSOLA STATUTARIA [04]|")}));
        clic(w.cmdAvanti);
        EXPECT_TRUE(w.cmdFine->isEnabled());
        clic(w.cmdFine);
        EXPECT_FALSE(w.loaded());
    });
    // Declaration 4 was the last one, so this is 5. List type C has become the flags 0 and 1: no
    // registration, one cancellation.
    EXPECT_EQ(testata(5), QStringLiteral("2|01/03/2024|F|C|0|1|NOTA E'"));
    // The keys go on from 13 over the whole table, not from 1 within the declaration, and follow
    // the order of the list.
    EXPECT_EQ(soggetti(QStringLiteral("IDGruppoSocietario = 5")),
              QStringLiteral("14|5|1|ALFA SRL||01234567897|||I|RM|123456|E|I|01/02/2024|01|QUOTA\n"
                             "15|5|1|BETA SPA||02222222228|||D|||E|C|01/02/2024|04|"));
}

TEST_F(GruppoSoc, ANewDeclarationWithoutSubjectsIsAHeaderAlone) {
    // The two moves lead from the first step over the empty subject list to the last one; a list
    // without subjects is accepted.
    guida(1, false, [](G26& w) {
        dichiara(w, "M", "02/03/2024");
        clic(w.cmdAvanti);
        clic(w.cmdAvanti);
        clic(w.cmdFine);
        EXPECT_FALSE(w.loaded());
    });
    // With no declaration stored before, the first key is 1. List type M leaves both flags at 0.
    EXPECT_EQ(testata(1), QStringLiteral("1|02/03/2024|F|M|0|0|"));
    EXPECT_EQ(conta(QStringLiteral("MODULO_INTS_PERSONExGRUPPO_SOCIETARIO")), 0);
}

TEST_F(GruppoSoc, ModifyModeListsTheStoredSubjectsAndReplacesThemKeepingTheHeader) {
    dichiarazione();
    // Form row 1 leads to declaration 3. Modify mode starts on the subjects, step 1, and the first
    // step stays reachable with the back button.
    guida(1, true, [this](G26& w) {
        EXPECT_EQ(w.passoCorrente(), 1);
        EXPECT_TRUE(w.cmdIndietro->isEnabled());
        EXPECT_FALSE(w.cmdFine->isEnabled());
        // A subject matched in the registry gets its registry id as key: G1 although its stored
        // name is out of date. One without a match gets "#" and its own row key, as in G#9 and
        // F#12. A missing subject type is shown as E, and control type 09, for which no
        // description is shown, as its bare code.
        EXPECT_EQ(voci(w),
                  (QStringList{QStringLiteral("G#9=OMEGA SA|CONTROLLANTE [E]|ISCRIZIONE NELL'ELENCO [I]|04/01/2024|"
                                              "CONTROLLO CONTRATTUALE [03]|"),
                               QStringLiteral("G1=ALFA VECCHIA|CONTROLLANTE [E]|ISCRIZIONE NELL'ELENCO [I]|05/01/2024|"
                                              "CONTROLLO DI DIRITTO [01]|QUOTA"),
                               QStringLiteral("F1=ROSSI MARIO|CONTROLLANTE [E]|MODIFICA DELL'ELENCO [M]|06/01/2024|[09]|"),
                               QStringLiteral("F#12=ESTINTA|CONTROLLANTE [E]|CANCELLAZIONE DALL'ELENCO [C]|07/01/2024|"
                                              "CONTROLLO DI FATTO [02]|X")}));
        // After loading, the selection rests on the last entry, so a delete without choosing first
        // would hit that one.
        EXPECT_EQ(w.lsvPersone->selectedItem()->key(), QStringLiteral("F#12"));
        // A loaded company is the registry's: adding it again is refused.
        boxes->answer(ui::vbOK, QStringLiteral("Questa persona è già in elenco"));
        membro(w, 1);
        // Items count from 1: the third is F1, the private person, who must be missing from the
        // rows stored below.
        w.lsvPersone->setSelectedItem(w.lsvPersone->item(3));
        clic(w.cmdElimina);
        EXPECT_EQ(w.lsvPersone->itemCount(), 3);
        clic(w.cmdAvanti);
        clic(w.cmdFine);
        EXPECT_FALSE(w.loaded());
    });
    // The header has its old key, date, flags and notes, although the wizard saved without passing
    // through the first step.
    EXPECT_EQ(testata(3), QStringLiteral("1|10/01/2024|F|I|1|0|NOTA"));
    // The registry's copy for ALFA; OMEGA and ESTINTA, gone from the
    // registry, keep their stored copy and their kind, OMEGA's REA number
    // without its leading zeros.
    EXPECT_EQ(soggetti(QStringLiteral("IDGruppoSocietario = 3")),
              QStringLiteral("14|3|1|OMEGA SA|||||CH|MI|789|E|I|04/01/2024|03|\n"
                             "15|3|1|ALFA SRL||01234567897|||I|RM|123456|E|I|05/01/2024|01|QUOTA\n"
                             "16|3|0|ESTINTA|||||D|||E|C|07/01/2024|02|X"));
    // The other declaration keeps its subject under the old key 13. The replaced subjects were
    // written anew from 14 and did not get 9 to 12 back.
    EXPECT_EQ(soggetti(QStringLiteral("IDGruppoSocietario = 4")), QStringLiteral("13|4|0|ALTRA||||||||||||"));
}

// In modify mode "<  &Indietro" to the first step shows the stored
// declaration; going on from there keeps it, and what is changed there is
// saved with the subjects.
TEST_F(GruppoSoc, ModifyModeShowsTheStoredHeaderOnTheFirstStepAndSavesItsChanges) {
    dichiarazione();
    guida(1, true, [](G26& w) {
        clic(w.cmdIndietro);
        // A failed assertion returns from the lambda alone, not from the test, so the steps after
        // it are skipped while the test body goes on.
        ASSERT_EQ(w.passoCorrente(), 0);
        EXPECT_EQ(w.TxtTipoElenco->text(), QStringLiteral("I"));
        EXPECT_EQ(w.dtpDataDichiarazione->text(), QStringLiteral("10/01/2024"));
        EXPECT_TRUE(w.optIscrizione->value());
        EXPECT_FALSE(w.optCancellazione->value());
        EXPECT_EQ(w.txtNote->text(), QStringLiteral("NOTA"));
        EXPECT_TRUE(w.cmdAvanti->isEnabled());
        // The date and notes are changed and the list type is left alone, so the expected row
        // shows both that a change is saved and that an unchanged field survives.
        w.dtpDataDichiarazione->setText(QStringLiteral("20/02/2024"));
        w.txtNote->setText(QStringLiteral("NOTA CAMBIATA"));
        clic(w.cmdAvanti);
        clic(w.cmdAvanti);
        clic(w.cmdFine);
        EXPECT_FALSE(w.loaded());
    });
    // Still declaration 3, with no second header. Date and notes are the new ones, while I, 1 and
    // 0 are as before.
    EXPECT_EQ(testata(3), QStringLiteral("1|20/02/2024|F|I|1|0|NOTA CAMBIATA"));
    // Declaration 4 has a list type and no date. The date field has to stay empty and must not
    // show a default or the date of the declaration opened before.
    guida(2, true, [this](G26& w) {
        clic(w.cmdIndietro);
        EXPECT_EQ(w.TxtTipoElenco->text(), QStringLiteral("M"));
        EXPECT_FALSE(w.optIscrizione->value());
        EXPECT_FALSE(w.optCancellazione->value());
        EXPECT_TRUE(w.dtpDataDichiarazione->text().isEmpty());
        // Leaving in modify mode asks as well; Yes closes the wizard, which the opening call
        // inside guida waits for.
        boxes->answer(ui::vbYes, QStringLiteral("Non portando a termine la fase corrente"));
        w.cmdAnnulla->setValue(true);
    });
}

TEST_F(GruppoSoc, TheSubjectListShowsAllItsColumnsOnTheScreenWithoutScrollingSideways) {
    // On a narrower screen the width checks below would say nothing about the window, so the test
    // stops here with its own message.
    ASSERT_GE(QGuiApplication::primaryScreen()->availableGeometry().width(), 1366) << "the test's screen is too small";
    dichiarazione();
    guida(1, true, [this](G26& w) {
        // Layout work is still queued when the driver starts; a few rounds of the event loop let
        // it settle before sizes are measured.
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        // The header's length is the sum of the visible column widths, so it has to fit into the
        // viewport for the scroll bar to stay hidden.
        EXPECT_LE(w.lsvPersone->header()->length(), w.lsvPersone->viewport()->width());
        EXPECT_FALSE(w.lsvPersone->horizontalScrollBar()->isVisible());
        EXPECT_LE(w.frameGeometry().width(), QGuiApplication::primaryScreen()->availableGeometry().width());
        boxes->answer(ui::vbYes);
        clic(w.cmdAnnulla);
    });
}

// The subject list's columns have the widths of its design, in twips, and
// every one shows its title whole in the desktop's font.
TEST_F(GruppoSoc, TheSubjectListsColumnsHaveTheirWidthsAndShowTheirTitlesWhole) {
    dichiarazione();
    guida(1, true, [this](G26& w) {
        QCoreApplication::processEvents();
        // The second column has width 0: the subject's type is kept in the list, where voci still
        // reads it, but does not appear on screen.
        const long larghezze[] = {2800, 0, 2000, 1300, 3300, 3500};
        ASSERT_EQ(w.lsvPersone->columnCount(), 6);
        for (int c = 0; c < 6; ++c) {
            // The list's own column numbers start at 1 and the array at 0, hence the c + 1.
            const ui::ColumnHeader* colonna = w.lsvPersone->column(vb::Variant(c + 1));
            EXPECT_EQ(colonna->width(), larghezze[c]) << colonna->text().toStdString();
        }
        QHeaderView* h = w.lsvPersone->header();
        const QFontMetrics fm(h->font());
        // The header keeps this margin on both sides of a title, so it is counted twice.
        const int margine = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        for (int c = 0; c < w.lsvPersone->columnCount(); ++c) {
            // A column without width cannot show its title and would fail the check below.
            if (w.lsvPersone->isColumnHidden(c) || w.lsvPersone->columnWidth(c) == 0) continue;
            const QString titolo = w.lsvPersone->headerItem()->text(c);
            EXPECT_LE(fm.horizontalAdvance(titolo) + margine, w.lsvPersone->columnWidth(c)) << titolo.toStdString();
        }
        boxes->answer(ui::vbYes);
        clic(w.cmdAnnulla);
    });
}

// Modify mode loads the subject in spite of the missing date, so the failure comes at the final
// save and not earlier.
TEST_F(GruppoSoc, ASubjectWithoutAReferenceDateFailsTheWholeSave) {
    dichiarazione();
    esegui(QStringLiteral("UPDATE MODULO_INTS_PERSONExGRUPPO_SOCIETARIO SET dataRiferimentoControllo = NULL "
                          "WHERE IDPersonaXGruppo = 12"));
    // The snapshot takes in the subjects of both declarations with their keys, so a row deleted
    // and written again under a new key would show up too.
    const QString prima = soggetti();
    guida(1, true, [this](G26& w) {
        // Removing the first subject makes the list differ from the table. Without that, a save
        // that had deleted rows before failing would be harder to tell from one that did nothing.
        w.lsvPersone->setSelectedItem(w.lsvPersone->item(1));
        clic(w.cmdElimina);
        clic(w.cmdAvanti);
        // The error is a type mismatch: the empty date of the last subject cannot be converted,
        // and by then the subjects before it have had their turn.
        boxes->answer(ui::vbOK, QStringLiteral("Errore n. 13 - Tipo non corrispondente"));
        clic(w.cmdFine);
        EXPECT_EQ(boxes->shown().back().request.title, QStringLiteral("Salva"));
        // The wizard stays open on its last step and keeps the three remaining subjects, so the
        // user's work is not lost.
        EXPECT_TRUE(w.loaded());
        EXPECT_EQ(w.passoCorrente(), 2);
        EXPECT_EQ(w.lsvPersone->itemCount(), 3);
        w.datiModificati = false;
        clic(w.cmdAnnulla);
    });
    // The subject removed in the list is still stored, and the others have their old keys: nothing
    // of the save remains.
    EXPECT_EQ(soggetti(), prima);
}

// Form row 0 stands for no row. The opening call reports it and returns by itself, so no driver is
// queued to close a window.
TEST_F(GruppoSoc, WithoutAFormRowNoWindowOpens) {
    boxes->answer(ui::vbOK, QStringLiteral("IDINTS non valorizzato!"));
    long id = 0;
    bool modifica = false;
    G26::OpenfrmWizGruppi(id, modifica);
    EXPECT_EQ(boxes->shown().back().request.title, QStringLiteral("forma_load"));
    EXPECT_EQ(dialogs->pending(), 0);
}

}  // namespace

namespace {

// The notes box of a package, a transfer, a declaration of partners entered
// or left and a company group.
class NoteLocali : public provawiz::Anagrafe {};

// Collects the captions of all labels in a window, at any depth, since findChildren searches
// recursively. The "template" keyword is needed because the type of f depends on F.
template <class F>
QStringList didascalie(F& f) {
    QStringList v;
    for (const ui::Label* l : f.template findChildren<ui::Label*>()) v << l->caption();
    return v;
}

// Each window captions its notes box "Note" with its own run of dots.
TEST_F(NoteLocali, OgniFinestraHaLaSuaDidascaliaDelleNote) {
    // The windows are constructed without being opened, so the captions compared are those they
    // have from construction.
    frm_16_WizPacchetto pacchetto;
    frm_18_ModificaPacchetto modificaPacchetto;
    frm_22_WizTrasferimento trasferimento;
    frm_23_ModificaTrasferimenti modificaTrasferimento;
    frm_24_WizSociEntratiUsciti sociEU;
    G26 gruppi;
    // The length counts the word itself: nota(19) is "Note" and 15 dots. A length under 4 would
    // give a negative count.
    const auto nota = [](int lunghezza) { return QStringLiteral("Note") + QString(lunghezza - 4, QLatin1Char('.')); };
    // The last window is the exception, with a plain "Note" and no dots.
    const std::tuple<const char*, QStringList, QString> finestre[] = {
        {"frm_16", didascalie(pacchetto), nota(19)},      {"frm_18", didascalie(modificaPacchetto), nota(14)},
        {"frm_22", didascalie(trasferimento), nota(20)},  {"frm_23", didascalie(modificaTrasferimento), nota(38)},
        {"frm_24", didascalie(sociEU), nota(46)},         {"frm_26", didascalie(gruppi), QStringLiteral("Note")}};
    // The pattern covers the whole caption, so longer texts that merely contain the word are left
    // out. Comparing with a list of one also fails when a window has two such labels or none.
    for (const auto& [nome, testi, attesa] : finestre)
        EXPECT_EQ(testi.filter(QRegularExpression(QStringLiteral("^Note\\.*$"))), QStringList{attesa})
            << nome << ": " << testi.filter(QStringLiteral("Note")).join(QStringLiteral(" | ")).toStdString();
}

}  // namespace
