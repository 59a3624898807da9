// The UL window of each kind driven on a scratch filing: its fields stored
// and read back, the code fields, the grid panels with their queued
// deletions, the state given to an empty address, read-only, the tab it opens
// on, the INPS number, the sign and cessation options, the successor from the
// registry and its tax code, the help anchors and the agreement with its
// field table.

#include "automation/services/clsDatabase.h"
#include "desktop/forms/ul/frm_33_ModuloUL.h"
#include "desktop/framework/ComponentiSocietari.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "desktop/framework/frm_70_SelezionaOccorenza.h"
#include "desktop/framework/funzioniGUI.h"
#include "desktop/registry/frm_20_imprese.h"
#include "tests/support/AccordoCampi.h"
#include "tests/support/BaseSoci.h"

#include <QApplication>
#include <functional>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <memory>
#include <cctype>
#include <string>
#include <vector>

namespace {

// Fixture under all the cases here: apri writes the rows a UL window needs and opens the window
// into w, the case drives its controls, and the base's SQL helpers (testo, valore, conta) read
// back what was stored. The form row has key 10 and its link to the filing key 9, and the cases
// name these keys in their SQL. Stored data a case wants to see on opening has to be inserted
// before apri.
class ModuloUL : public provasoci::BaseSoci {
protected:
    // The form row 10 of the kind and its window; the filing's base form is
    // its S1 for an opening, otherwise a change of the company (S2). prima
    // runs once the panel states are written, before the window opens.
    frm_33_ModuloUL& apri(int tipo, const std::function<void()>& prima = {}) {
        // A case may write the form row first, with what it holds.
        if (!conta(QStringLiteral("MODULI_X_PRATICHE"), QStringLiteral("IDModxPratica = 9")))
            esegui(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, "
                                  "IDPadreModPrat, codiceModulo, moduloBase, tipoModulo, OrdineModuli, DescrizioneModulo) "
                                  "VALUES (1, 9, 10, 0, 0, '5', False, ?, 9, 'Modulo UL')"),
                   {vb::Variant(static_cast<long>(tipo))});
        // A row 10 the case wrote itself is kept with its values. The same guard makes reopening
        // work: the second apri finds the saved row and reads it back instead of starting from an
        // empty one.
        if (!conta(QStringLiteral("MODULO_UL"), QStringLiteral("IDModuloUL = 10")))
            esegui(QStringLiteral("INSERT INTO MODULO_UL (IDModuloUL) VALUES (10)"));
        if (tipo != frm_33_ModuloUL::iscrizione) moduloBase(1, QStringLiteral("4"));
        preparaModulo(10, QStringLiteral("5"));
        // The hook runs after preparaModulo because the cases use it to update this form's
        // RIQUADRI_X_MODULO rows: an UPDATE before they exist would change nothing without an
        // error. It runs before OpenForm so that the window opens on the altered states.
        if (prima) prima();
        // make_unique builds the new window before the assignment destroys the old one, so a case
        // that opens twice resets w first; otherwise two windows would stand on the same form row
        // for a moment.
        w = std::make_unique<frm_33_ModuloUL>(tipo);
        w->OpenForm();
        return *w;
    }
    // Closes the window and opens it again on the same rows. The kind is taken first, since tipo()
    // asks the window about to go. Unsaved changes would make unload() ask whether to save them,
    // so the caller saves beforehand. No hook is passed on to the second apri.
    void riapri() {
        const int tipo = w->tipo();
        w->unload();
        w.reset();
        apri(tipo);
    }
    // Inserts a deed of form 10 in which only the key varies, so repeated calls give several
    // otherwise equal rows. Called before apri, the deeds are in Grid(0) below its title row: two
    // calls make three grid rows.
    void atto(long id) {
        esegui(QStringLiteral("INSERT INTO G_ATTI (IDAtto, IDMODULO_UL, codiceFormaAtto, codiceAtto, dataAtto) "
                              "VALUES (?, 10, 'A', 'A01', '2024-03-01')"),
               {vb::Variant(id)});
    }
    // The window is destroyed before the base takes its setting down. Left to the fixture's
    // destructor, it would go only after BaseSoci::TearDown had run.
    void TearDown() override {
        w.reset();
        BaseSoci::TearDown();
    }
    std::unique_ptr<frm_33_ModuloUL> w;
};

// ---- Fields stored and read back ------------------------------------------------

struct Campo {
    int tipo;
    const char* controllo;
    const char* valore;  // "" : a choice, stored as true
    // An SQL expression put as it stands into a SELECT, not necessarily a bare column: a date goes
    // through Format, and a check box is compared with 'X' to give true or false.
    const char* colonna;
    // The stored text, which can differ from the typed one: "1.250" in txt(30) is stored as 1250.
    // Unused for a choice, where the expression itself is read as a boolean.
    const char* atteso;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the type's own
// namespace. Without it a failing case would print its parameter as raw bytes.
void PrintTo(const Campo& c, std::ostream* os) { *os << c.tipo << " " << c.controllo; }

class CampiUL : public ModuloUL, public ::testing::WithParamInterface<Campo> {};

// The column is checked by SQL between the save and the reopening. A control bound to the wrong
// column would still read its own value back, so the round trip alone would not show it.
TEST_P(CampiUL, IsStoredByApplicaAndReadBack) {
    const Campo& c = GetParam();
    apri(c.tipo);
    ui::Control* k = w->control(QString::fromLatin1(c.controllo));
    ASSERT_NE(k, nullptr) << c.controllo;
    // The control's real type decides how it is set. A type outside these three would be left
    // untouched, and the assertion on datiModificati would then stop the case.
    if (auto* t = dynamic_cast<ui::TextBox*>(k))
        t->setText(QString::fromUtf8(c.valore));
    else if (auto* o = dynamic_cast<ui::OptionButton*>(k))
        o->setValue(true);
    else if (auto* b = dynamic_cast<ui::CheckBox*>(k))
        b->setValue(ui::vbChecked);
    ASSERT_TRUE(w->datiModificati) << "the change marks the window modified";
    w->cmd_Salva_Click();
    EXPECT_FALSE(w->datiModificati);
    const QString sql = QStringLiteral("SELECT ") + QString::fromLatin1(c.colonna) +
                        QStringLiteral(" FROM MODULO_UL WHERE IDModuloUL = 10");
    if (*c.valore) {
        // With "1.250" typed in txt(30) the query gives "1250", compared with atteso; for Opt(12)
        // valore is "", so the other branch reads the column as a boolean.
        EXPECT_EQ(testo(sql).toStdString(), c.atteso);
    } else {
        EXPECT_TRUE(valore(sql).toBool());
    }

    // Everything is saved by now, so the unload inside riapri has nothing to ask about. The old
    // control pointer dies with the window, hence the new look-up by name.
    riapri();
    k = w->control(QString::fromLatin1(c.controllo));
    // Compared with what was typed, not with the stored form: 1250 has to come back as "1.250" in
    // the opening window.
    if (auto* t = dynamic_cast<ui::TextBox*>(k))
        EXPECT_EQ(t->text().toStdString(), *c.valore ? c.valore : "");
    else if (auto* o = dynamic_cast<ui::OptionButton*>(k))
        EXPECT_TRUE(o->value());
    else if (auto* b = dynamic_cast<ui::CheckBox*>(k))
        EXPECT_EQ(b->value(), ui::vbChecked);
    // Filling the controls from the row runs the same setters as the user's input, yet must not
    // count as a change.
    EXPECT_FALSE(w->datiModificati);
}

// Like fields can go to different columns by kind: the opening's txtComune(0) fills comune_UL,
// while the closing's txtComune(1) fills comune_UL_daModificare. The dates are read through
// Format, so the comparison does not hang on how the database stores them.
INSTANTIATE_TEST_SUITE_P(
    Legami, CampiUL,
    ::testing::Values(Campo{1, "txt(0)", "123456", "nrREA_UL", "123456"},
                      Campo{1, "txtPrv(0)", "RM", "CCIAAdi_UL", "RM"},
                      Campo{1, "txt(1)", "1234567890", "matricolaINPS", "1234567890"},
                      Campo{1, "TxtTipoLoc(0)", "NEG", "tipoUL_1", "NEG"},
                      Campo{1, "txtComune(0)", "ROMA", "comune_UL", "ROMA"},
                      Campo{1, "txt(13)", "VIA APPIA", "indirizzo_UL", "VIA APPIA"},
                      Campo{1, "Dtp(3)", "01/02/2024", "Format(data_UL_Apertura, 'dd/mm/yyyy')", "01/02/2024"},
                      Campo{1, "chk(1)", "", "ScrittureContabili = 'X'", ""},
                      Campo{1, "txt(10)", "BAR SPORT", "insegna", "BAR SPORT"},
                      Campo{1, "txt(21)", "COMMERCIO DI ABITI", "attivitaPrevalente", "COMMERCIO DI ABITI"},
                      Campo{1, "TxtLicenza(0)", "CO", "codiceEnteAutoritaD", "CO"},
                      Campo{1, "TxtSettMerc", "A", "settoreMerceologico", "A"},
                      Campo{1, "txt(30)", "1.250", "numeroAddettiDipendenti", "1250"},
                      Campo{1, "txt(31)", "3", "numeroAddettiIndipendenti", "3"},
                      Campo{1, "Opt(12)", "", "cuafcooperative", ""},
                      Campo{1, "chk(2)", "", "lavorazioneInSerie = 'X'", ""},
                      Campo{2, "Dtp(1)", "05/06/2024", "Format(dataVariazioneTipoUL, 'dd/mm/yyyy')", "05/06/2024"},
                      Campo{2, "txt(3)", "VIA ROMA", "via_UL_daModificare", "VIA ROMA"},
                      Campo{2, "Opt(1)", "", "insegnaAssunta", ""},
                      Campo{2, "chk(0)", "", "iniziataAttivita", ""},
                      Campo{2, "Opt(7)", "", "cessataParteAttivita", ""},
                      Campo{2, "txt(27)", "VENDITA AL MINUTO", "attivitaRisultantePrimaria", "VENDITA AL MINUTO"},
                      Campo{2, "Dtp(14)", "07/07/2024", "Format(dataVariazioneIscrizioneAlbiRuoli, 'dd/mm/yyyy')",
                            "07/07/2024"},
                      Campo{2, "txt(29)", "1500", "superficieVendita", "1500"},
                      Campo{3, "Dtp(0)", "31/12/2024", "Format(cessazioneData, 'dd/mm/yyyy')", "31/12/2024"},
                      Campo{3, "TxtMotivoCess", "CU", "cessazioneCodiceMotivo", "CU"},
                      Campo{3, "txt(8)", "VERDI SRL", "cessazioneDenominazione1", "VERDI SRL"},
                      Campo{3, "txtComune(1)", "MILANO", "comune_UL_daModificare", "MILANO"}));

TEST_F(ModuloUL, AKindNeverWritesTheColumnsOfAnother) {
    // Columns of the opening, filled before a closing window is put on the same row. They must
    // come through its save untouched, since the three kinds share the one MODULO_UL row.
    esegui(QStringLiteral("INSERT INTO MODULO_UL (IDModuloUL, tipoUL_1, insegna) VALUES (10, 'NEG', 'BAR')"));
    // The link row carries kind 3, the same kind apri is given below. As key 9 now exists, apri
    // leaves this row alone.
    esegui(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, "
                          "IDPadreModPrat, codiceModulo, moduloBase, tipoModulo, OrdineModuli) "
                          "VALUES (1, 9, 10, 0, 0, '5', False, 3, 9)"));
    apri(frm_33_ModuloUL::cessazione);
    w->txt(8).setText(QStringLiteral("VERDI SRL"));
    w->cmd_Salva_Click();
    EXPECT_EQ(testo(QStringLiteral("SELECT tipoUL_1 FROM MODULO_UL WHERE IDModuloUL = 10")), QStringLiteral("NEG"));
    EXPECT_EQ(testo(QStringLiteral("SELECT insegna FROM MODULO_UL WHERE IDModuloUL = 10")), QStringLiteral("BAR"));
}

TEST_F(ModuloUL, TheSalesAreaTakesSixCharactersAndTheOpeningGroupsItsThousands) {
    apri(frm_33_ModuloUL::iscrizione);
    EXPECT_EQ(w->txt(29).maxLength(), 6);
    w->txt(29).setText(QStringLiteral("1500"));
    EXPECT_EQ(w->txt(29).text(), QStringLiteral("1.500"));
    // The window goes before its rows are deleted, and without a save, so the typed 1500 never
    // reaches the table.
    w.reset();
    // The leftovers of the opening are cleared because apri inserts only what is missing: link row
    // 9 would otherwise keep kind 1 under a change window. The panel states go as well, so that
    // they are written afresh for kind 2.
    esegui(QStringLiteral("DELETE FROM MODULO_UL"));
    esegui(QStringLiteral("DELETE FROM MODULI_X_PRATICHE WHERE IDModxPratica = 9"));
    esegui(QStringLiteral("DELETE FROM RIQUADRI_X_MODULO WHERE IDModulo = 10"));
    apri(frm_33_ModuloUL::modifica);
    w->txt(29).setText(QStringLiteral("1500"));
    EXPECT_EQ(w->txt(29).text(), QStringLiteral("1500"));
}

// ---- Opening -------------------------------------------------------------------

class TipiUL : public ModuloUL, public ::testing::WithParamInterface<int> {};

TEST_P(TipiUL, OpensUnchangedWithItsAddressesInItalyAndAgreesWithItsFieldTable) {
    apri(GetParam());
    // apri inserts row 10 with nothing but its key, so an "I" here can only come from the window.
    // items() holds the boxes this kind built, which lets one loop serve the three kinds.
    for (ui::TextBox* s : w->txtStato.items()) EXPECT_EQ(s->text(), QStringLiteral("I"));
    EXPECT_FALSE(w->datiModificati) << "the default state is given while the form is read";
    EXPECT_FALSE(w->cmd_Salva->enabled());
    EXPECT_TRUE(testsupport::accordoCampi(*w, QStringLiteral("UL")));
}

TEST_P(TipiUL, ReadOnlyHidesTheDeedButtonsAndEveryOtherWrite) {
    // Set before apri, because the notice answered below comes up while the window opens.
    globali().praticaNonModificabile = true;
    // Answers are queued ahead of the call that shows the box, which would otherwise wait for the
    // user. pending() at 0 afterwards proves that the box did come up.
    boxes->answer(ui::vbOK, QStringLiteral("La pratica non è modificabile!\rEventuali modifiche nel modulo saranno ignorate."));
    apri(GetParam());
    for (ui::CommandButton* b : {w->cmdAggiungi, w->cmdCancella, w->cmdOK, w->cmdAnnulla})
        EXPECT_FALSE(b->visible()) << b->name().toStdString();
    for (ui::CommandButton* b : w->Cmd.items()) EXPECT_FALSE(b->visible()) << b->displayName().toStdString();
    EXPECT_FALSE(w->cmd_Salva->visible());
    EXPECT_EQ(boxes->pending(), 0);
}

// The deeds grid ends with the registration's number and date, then the
// attachment, each stored value under its title.
TEST_P(TipiUL, TheDeedsGridEndsWithTheRegistrationThenTheAttachment) {
    esegui(QStringLiteral("INSERT INTO G_ATTI (IDAtto, IDMODULO_UL, codiceFormaAtto, codiceAtto, dataAtto, "
                          "codice_ufficio_registrazione, nrRegistrazione, dataRegistrazioneAtto, "
                          "allegato_statuto_patto_integrale) VALUES (1, 10, 'A', 'A01', '2024-03-01', 'TAX', '777', "
                          "'2024-03-05', 'S')"));
    apri(GetParam());
    const ui::FlexGrid& g = w->Grid(0);
    // The column is found by its title in row 0, so columns added before it do not disturb the
    // case. It stays -1 when the title is missing, and the assertion then stops before it is used
    // as an index.
    int ufficio = -1;
    for (int c = 0; c < g.cols(); ++c)
        if (g.textMatrix(0, c) == QLatin1String("Codice Ufficio Registrazione")) ufficio = c;
    ASSERT_GE(ufficio, 0);
    // Exactly three columns follow the office. If the office were column 9, the grid would have 13
    // columns and the checks would read 10, 11 and 12.
    ASSERT_EQ(g.cols(), ufficio + 4);
    const char* const attesi[][2] = {
        {"Nr. registrazione", "777"}, {"Data reg. atto", "05/03/2024"}, {"Allegato Statuto/Patto Integ.", "S"}};
    for (int k = 0; k < 3; ++k) {
        // Title and value are checked at the same column, so a pair of columns swapped in one row
        // but not in the other fails. Row 1 is the single deed, whose date 2024-03-05 is shown as
        // 05/03/2024.
        EXPECT_EQ(g.textMatrix(0, ufficio + 1 + k), QString::fromLatin1(attesi[k][0]));
        EXPECT_EQ(g.textMatrix(1, ufficio + 1 + k), QString::fromLatin1(attesi[k][1])) << attesi[k][0];
    }
}

// Ctrl+A selects the whole postcode in the box typed in, though the main
// window binds Ctrl+A to "Importa dati RI" and the box takes digits only.
TEST_P(TipiUL, CtrlASelectsTheWholePostcode) {
    // Counts runs of the main window's Ctrl+A command. The menu entry has to exist with that
    // shortcut, or there would be no rival for the key and the case would prove nothing.
    int importazioni = 0;
    ui::Menu* file = principale->addMenu(QStringLiteral("mnuFile"), QStringLiteral("&Pratiche"));
    file->add(QStringLiteral("mnuApriU3X"), QStringLiteral("Importa dati RI"), QKeySequence(Qt::CTRL | Qt::Key_A))->onClick =
        [&importazioni] { ++importazioni; };
    apri(GetParam());
    w->show();
    // Counts the boxes really tried. The loop passes over boxes the kind lacks, hides or disables,
    // so without this count a window that offered none would pass.
    int provati = 0;
    for (int i : {2, 12}) {
        if (!w->txt.exists(i)) continue;
        ui::TextBox& cap = w->txt(i);
        // The box's tab in front.
        for (ui::SSTab* schede : {w->SSTab1, w->SSTab2})
            for (int t = 0; schede && t < schede->tabs() && !cap.widget()->isVisible(); ++t) {
                // A hidden tab, such as tab 3 of the change window, cannot bring the box in front
                // and is not chosen.
                if (!schede->tabVisible(t)) continue;
                schede->setTab(t);
                QCoreApplication::processEvents();
            }
        // The box may still be hidden or disabled by the state of its panel once its tab is in
        // front. It could not take the key then, and the other index may do.
        if (!cap.widget()->isVisible() || !cap.enabled()) continue;
        cap.setText(QStringLiteral("00184"));
        uitest::focus(cap.editor());
        QTest::keyClick(cap.editor(), Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(cap.selText().toStdString(), "00184") << "txt(" << i << ")";
        ++provati;
    }
    EXPECT_GT(provati, 0) << "the kind shows a postcode box";
    EXPECT_EQ(importazioni, 0) << "the main window's command is not run";
}

// These three kinds also run the TipiUL case defined further down, on the chamber's province:
// GoogleTest joins cases and values when the program starts, so their order in the source does not
// matter.
INSTANTIATE_TEST_SUITE_P(Tipi, TipiUL, ::testing::Values(1, 2, 3));

TEST_F(ModuloUL, TheCaptionsNameTheKindAndTheFiling) {
    apri(frm_33_ModuloUL::modifica);
    EXPECT_EQ(w->caption(), QStringLiteral("(33 M) Registro delle imprese - Modulo UL Modifica - Pratica: PROVASOC"));
    // The empty tab is hidden, not left out, so the later tabs keep their indexes: registers and
    // licences stay at 5, and panels C8 and C10 at 6.
    EXPECT_FALSE(w->SSTab1->tabVisible(3)) << "the change window's empty tab";
}

TEST_F(ModuloUL, TheHelpPageFollowsTheTabsInFront) {
    apri(frm_33_ModuloUL::modifica);
    // The anchor depends on both tab controls while tab 5 is in front. Back on tab 0 the inner
    // control still stands at 1 but no longer counts.
    w->SSTab1->setTab(5);
    w->SSTab2->setTab(1);
    EXPECT_EQ(w->FileHelp(), QStringLiteral("MODULO-UL.htm#LicenzeAutorizzazioniSezC"));
    w->SSTab1->setTab(0);
    EXPECT_EQ(w->FileHelp(), QStringLiteral("MODULO-UL.htm#EstremiIscrizione"));
}

// ---- Code fields ----------------------------------------------------------------

TEST_F(ModuloUL, AWrongUnitTypeIsRefusedWhenItsBoxIsLeft) {
    apri(frm_33_ModuloUL::iscrizione);
    funzioniGUI::mostraScheda(*w->SSTab1, 2);
    // A code of full length the table lacks is refused as it is typed.
    boxes->answer(ui::vbOK, QStringLiteral("VALORE NON CORRETTO!"));
    // digita types into the box, then moves the focus to the widget given last. "ZZZ" is as long
    // as real codes such as NEG, so the refusal comes with the last letter and the box is already
    // empty when it is left.
    digita(w->TxtTipoLoc(0), QStringLiteral("ZZZ"), w->txt(10).editor());
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_TRUE(w->TxtTipoLoc(0).text().isEmpty());

    // A part of a code that selects nothing is refused when the box is left.
    boxes->answer(ui::vbOK, QStringLiteral("Codice Tipo Localizzazione inserito non Corretto!"));
    // One letter is too short to be looked up while typing, so the single answer queued is used up
    // by the check on leaving.
    digita(w->TxtTipoLoc(2), QStringLiteral("Z"), w->txt(10).editor());
    EXPECT_EQ(boxes->pending(), 0);

    digita(w->TxtTipoLoc(1), QStringLiteral("MAG"), w->txt(10).editor());
    // A valid code selects its list item, which shows the description followed by the code in
    // brackets.
    EXPECT_EQ(w->CmbTipoLoc(1).text(), QStringLiteral("MAGAZZINO [MAG]"));
}

// The coded fields of the registers, licences, start notice and retail
// panels: a wrong code left in its box is told with the panel's title (the
// rows' fields in a row just added). A retail sector the table lacks is
// told at once and kept until the box is left.
struct CodiceUL {
    int tipo;
    const char* casella;
    int griglia;  // the panel whose row the box edits (-1: a field of the form row)
    const char* digitato;
    // The boxes expected, in order. The title below is compared with that of the last one.
    std::vector<const char*> messaggi;
    const char* titolo;
};

void PrintTo(const CodiceUL& c, std::ostream* os) { *os << c.tipo << " " << c.casella; }

class CodiciUL : public ModuloUL, public ::testing::WithParamInterface<CodiceUL> {};

TEST_P(CodiciUL, AWrongCodeIsToldWithItsPanelsTitle) {
    const CodiceUL& c = GetParam();
    apri(c.tipo);
    // The boxes of a register or licence row take input only with a row in hand, so one is added
    // first. A field of the form row (-1) needs none.
    if (c.griglia >= 0) w->AggiungiRiga(c.griglia);
    auto& casella = *dynamic_cast<ui::TextBox*>(w->control(QString::fromLatin1(c.casella)));
    // Tries the visible outer tabs and, under each, the visible inner ones, until the box shows.
    // The table can thus name a box without saying where it stands.
    for (int t = 0; t < w->SSTab1->tabs() && !casella.isVisible(); ++t) {
        if (!w->SSTab1->tabVisible(t)) continue;
        w->SSTab1->setTab(t);
        // SSTab2 is null in a window without registers and licences, so it is tested before use.
        for (int u = 0; w->SSTab2 && u < w->SSTab2->tabs() && !casella.isVisible(); ++u)
            if (w->SSTab2->tabVisible(u)) w->SSTab2->setTab(u);
    }
    ASSERT_TRUE(casella.isVisible() && casella.enabled());
    for (const char* m : c.messaggi) boxes->answer(ui::vbOK, QString::fromUtf8(m));
    digita(casella, QString::fromLatin1(c.digitato), w->cmd_Chiudi);
    // The equal count also rules out an extra box. It is an ASSERT because back() on an empty list
    // would be invalid.
    ASSERT_EQ(boxes->shown().size(), c.messaggi.size());
    EXPECT_EQ(boxes->shown().back().request.title, QString::fromUtf8(c.titolo));
    EXPECT_TRUE(casella.text().isEmpty());
}

const char* const kEnte = "Codice Ente inserito non Corretto!";
const char* const kDenominazione = "Codice Denominazione Albo inserito non Corretto!";
const char* const kLettera = "Codice Lettera inserito non Corretto!";
const char* const kSettore = "Codice Settore Merceologico inserito non Corretto!";

// The typed code sets how many boxes come up. "Z" is shorter than an authority code such as CO,
// and "12" shorter than a licence code such as 001, so they are refused once, on leaving. The
// retail sector has one-letter codes, so "Z" is already complete: it is refused when typed and
// again when the box is left. Titles are compared exactly, down to the two spaces in the opening's
// A9 title and the one in C8.
const CodiceUL kCodiciUL[] = {
    {1, "TxtEnte(0)", 1, "Z", {kEnte}, "Riq. A7 / ISCRIZIONI IN ALBO"},
    {1, "TxtDenAlbo(0)", 1, "Z", {kDenominazione}, "Riq. A7 / ISCRIZIONI IN ALBI, RUOLI, ..."},
    {1, "TxtLettera", 1, "ZZ", {kLettera}, "Riq. A7 / ISCRIZIONE IN ALBI, RUOLI, ..."},
    {1, "TxtEnte(1)", 2, "Z", {kEnte}, "Riq. A8 / LICENZE O AUTORIZZAZIONI"},
    {1, "TxtDenAlbo(1)", 2, "12", {kDenominazione}, "Riq. A8 / LICENZE O AUTORIZZAZIONI"},
    {1, "TxtLicenza(0)", -1, "Z", {kEnte}, "Riq. A9 / DICHIARAZIONE INIZIO ATTIVITÀ  O COMUNICAZIONE"},
    {1, "TxtLicenza(1)", -1, "Z", {kEnte}, "Riq. A9 / DICHIARAZIONE INIZIO ATTIVITÀ  O COMUNICAZIONE"},
    {1, "TxtSettMerc", -1, "Z", {"VALORE NON CORRETTO!", kSettore}, "Riq. A10 / COMMERCIO AL DETTAGLIO IN SEDE FISSA"},
    {2, "TxtEnte(0)", 1, "Z", {kEnte}, "Riq. C6 / ISCRIZIONI IN ALBI, RUOLI, ..."},
    {2, "TxtLettera", 1, "ZZ", {kLettera}, "Riq. C6 / ISCRIZIONE IN ALBI, RUOLI, ..."},
    {2, "TxtDenAlbo(1)", 2, "12", {kDenominazione}, "Riq. C7 / LICENZE O AUTORIZZAZIONI"},
    {2, "TxtLicenza(1)", -1, "Z", {kEnte}, "Riq. C8 / DICHIARAZIONE INIZIO ATTIVITÀ O COMUNICAZIONE"},
    {2, "TxtSettMerc", -1, "Z", {"VALORE NON CORRETTO!", kSettore}, "Riq. C10 / COMMERCIO AL DETTAGLIO IN SEDE FISSA"},
};

INSTANTIATE_TEST_SUITE_P(Campi, CodiciUL, ::testing::ValuesIn(kCodiciUL), [](const ::testing::TestParamInfo<CodiceUL>& i) {
    std::string n = (i.param.tipo == 1 ? "Apertura" : "Modifica");
    // GoogleTest takes only letters, digits and underscores in a case name, so the brackets are
    // dropped: "TxtEnte(0)" of kind 1 becomes AperturaTxtEnte0. The index stays in the name and
    // keeps the names apart.
    for (const char* k = i.param.casella; *k; ++k)
        if (std::isalnum(static_cast<unsigned char>(*k))) n += *k;
    return n;
});

// The chamber's province of panel A, wrong when left, is told with the
// title of the registration's details, in every kind.
TEST_P(TipiUL, AWrongChamberProvinceIsToldWithTheRegistrationsTitle) {
    apri(GetParam(), [this] {
        // Panel 65 is made one to fill in, neither forbidden nor hidden, so that its province box
        // is enabled whatever state the kind gives it by default.
        esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET daCompilare = True, vietato = False, nascosto = False "
                              "WHERE IDModulo = 10 AND IDRiquadro = 65"));
    });
    w->SSTab1->setTab(0);
    ASSERT_TRUE(w->txtPrv(0).isVisible() && w->txtPrv(0).enabled());
    boxes->answer(ui::vbOK, QStringLiteral("Codice Provincia inserito non Corretto!"));
    digita(w->txtPrv(0), QStringLiteral("Z"), w->cmd_Chiudi);
    // One box and no more: a single letter is not looked up while it is typed, only when the box
    // is left.
    ASSERT_EQ(boxes->shown().size(), 1u);
    EXPECT_EQ(boxes->shown().back().request.title, QStringLiteral("Riq. A / ESTREMI DI ISCRIZIONE DELLA DENUNCIA"));
    EXPECT_TRUE(w->txtPrv(0).text().isEmpty());
}

// ---- Grid panels ----------------------------------------------------------------

TEST_F(ModuloUL, ARegisterRowIsAddedWithTheFormKeyAndASecondCancelled) {
    apri(frm_33_ModuloUL::modifica);
    // In the calls on rows and grids 0 stands for the deeds, 1 for the registers and 2 for the
    // licences. A row goes through AggiungiRiga, the setting of its boxes, then SalvaRiga to store
    // it or AnnullaRiga to drop it.
    w->AggiungiRiga(1);
    w->TxtEnte(0).setText(QStringLiteral("CC"));
    w->TxtDenAlbo(0).setText(QStringLiteral("AG"));
    w->txt(35).setText(QStringLiteral("123"));
    w->SalvaRiga(1);
    // The row is in the table before any save of the window, and it carries the form key 10 that
    // the case never set.
    EXPECT_EQ(conta(QStringLiteral("G_ALBI_RUOLI"),
                    QStringLiteral("IDModulo_UL = 10 AND codiceEnte = 'CC' AND codiceDenominazioneAlbo = 'AG' AND numero = '123'")),
              1);
    EXPECT_EQ(w->Grid(1).rows(), 2);

    w->AggiungiRiga(1);
    w->txt(35).setText(QStringLiteral("999"));
    w->AnnullaRiga(1);
    // Still the one row stored before: a cancelled row leaves nothing behind in the table.
    EXPECT_EQ(conta(QStringLiteral("G_ALBI_RUOLI")), 1);
}

// The registers take at most 8 rows, the licences 2; a row marked deleted
// does not count.
TEST_F(ModuloUL, TheRegistersAndLicencesRefuseARowBeyondTheirLimit) {
    // Both tables are filled exactly to their limits, 8 and 2, so that the next row is the first
    // one refused.
    for (long i = 1; i <= 8; ++i)
        esegui(QStringLiteral("INSERT INTO G_ALBI_RUOLI (IDAlboRuolo, IDMODULO_UL, numero) VALUES (?, 10, ?)"),
               {vb::Variant(i), vb::Variant(QString::number(i))});
    for (long i = 1; i <= 2; ++i)
        esegui(QStringLiteral("INSERT INTO G_LICENZE_AUTORIZZAZIONI (IDLicenza, IDMODULO_UL, numero) VALUES (?, 10, ?)"),
               {vb::Variant(i), vb::Variant(QString::number(i))});
    apri(frm_33_ModuloUL::iscrizione);
    boxes->answer(ui::vbOK, QString::fromUtf8("Non è possibile aggiungere più di 8 occorrenze!"));
    w->Cmd(0).setValue(true);
    // A grid is disabled while a new row is being edited, so an enabled grid shows that the
    // refused Add opened nothing.
    EXPECT_TRUE(w->Grid(1).enabled()) << "no row started";
    boxes->answer(ui::vbOK, QString::fromUtf8("Non è possibile aggiungere più di 2 occorrenze!"));
    w->Cmd(4).setValue(true);
    EXPECT_TRUE(w->Grid(2).enabled());

    // One of the two licences is marked deleted. Its row waits for the save, but it no longer
    // counts: 2 - 1 leaves 1, under the limit of 2, and the next Add starts a row without a box.
    w->Grid(2).setRow(1);
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    w->Cmd(5).setValue(true);
    w->Cmd(4).setValue(true);
    EXPECT_FALSE(w->Grid(2).enabled()) << "a deleted row leaves room for one";
    // Two refusals and one confirmation; the last Add must not bring a fourth box.
    EXPECT_EQ(boxes->shown().size(), 3);
}

// The "Importa Note" links: three in the opening window, seven in the change
// window, none in the closing one; each appends the chosen note to its box.
struct CasoNote {
    int tipo;
    // The position in the list is the link's index: in the change window link 0 writes to txt(27)
    // and link 2 to txt(23). The closing window's empty list still checks that no link is there.
    std::vector<int> caselle;  // the box of each link, by link index
};

void PrintTo(const CasoNote& c, std::ostream* os) { *os << "kind " << c.tipo; }

class NoteUL : public ModuloUL, public ::testing::WithParamInterface<CasoNote> {};

TEST_P(NoteUL, TheLinksAppendTheChosenNoteToTheirBoxes) {
    const CasoNote& c = GetParam();
    esegui(QStringLiteral("INSERT INTO ARCHIVIO_NOTE (ID, DescNota, descrizione) VALUES (4, 'NOTA', 'VENDITA DI LIBRI')"));
    // Stands in for the archive window: it hands back the key of the note inserted above, as a
    // user's choice would. It also checks that the form names itself "UL" as the origin.
    puntiDiIngressoModuli().apriArchivioNote = [](long& id, const QString& origine) {
        EXPECT_EQ(origine.toStdString(), "UL");
        id = 4;
    };
    apri(c.tipo);
    EXPECT_EQ(w->lblNote.items().size(), static_cast<qsizetype>(c.caselle.size()));
    for (size_t i = 0; i < c.caselle.size(); ++i) {
        ui::TextBox& casella = w->txt(c.caselle[i]);
        // The box starts with a text so that appending can be told from replacing; the note has to
        // follow it after one space.
        casella.setText(QStringLiteral("TESTO"));
        w->lblNote_Click(static_cast<int>(i));
        EXPECT_EQ(casella.text().toStdString(), "TESTO VENDITA DI LIBRI") << "link " << i;
    }
    // The entry point is global and would outlast this case, so it is emptied for the cases that
    // follow.
    puntiDiIngressoModuli().apriArchivioNote = nullptr;
}

INSTANTIATE_TEST_SUITE_P(UL, NoteUL,
                         ::testing::Values(CasoNote{frm_33_ModuloUL::iscrizione, {21, 22, 36}},
                                           CasoNote{frm_33_ModuloUL::modifica, {27, 28, 23, 24, 25, 26, 36}},
                                           CasoNote{frm_33_ModuloUL::cessazione, {}}));

TEST_F(ModuloUL, TheOpeningSavesEveryColumnOfALicenceRow) {
    apri(frm_33_ModuloUL::iscrizione);
    w->AggiungiRiga(2);
    w->TxtEnte(1).setText(QStringLiteral("CO"));
    w->TxtDenAlbo(1).setText(QStringLiteral("001"));
    w->txt(37).setText(QStringLiteral("55"));
    w->SalvaRiga(2);
    EXPECT_EQ(conta(QStringLiteral("G_LICENZE_AUTORIZZAZIONI"),
                    QStringLiteral("IDModulo_UL = 10 AND codiceEnte = 'CO' AND codiceDenominazioneLicenza = '001'")),
              1);
}

class ChiusuraConSi : public ModuloUL, public ::testing::WithParamInterface<int> {};

// A deletion confirmed in the grid is only queued, and closing with Yes has to run it just as a
// save does. Two deeds are stored so that the one left at the end shows that the marked row alone
// was deleted.
TEST_P(ChiusuraConSi, RunsTheQueuedDeletions) {
    atto(1);
    atto(2);
    apri(GetParam());
    ASSERT_EQ(w->Grid(0).rows(), 3);
    w->Grid(0).setRow(1);
    // setRow moves the grid's current row; SelezionaRiga then makes it the row in hand before it
    // is deleted.
    w->SelezionaRiga(0);
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    w->CancellaRiga(0);
    EXPECT_EQ(conta(QStringLiteral("G_ATTI")), 2) << "queued until the save";
    boxes->answer(ui::vbYes, QStringLiteral("Modifiche in corso!\rSalvarle?"));
    w->unload();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(conta(QStringLiteral("G_ATTI")), 1);
    EXPECT_EQ(boxes->pending(), 0);
}

INSTANTIATE_TEST_SUITE_P(Tipi, ChiusuraConSi, ::testing::Values(2, 3));

TEST_F(ModuloUL, ADeclinedOrEmptyDeletionKeepsTheUnsavedChanges) {
    atto(1);
    apri(frm_33_ModuloUL::cessazione);
    w->txt(8).setText(QStringLiteral("VERDI SRL"));
    ASSERT_TRUE(w->datiModificati);
    w->Grid(0).setRow(1);
    boxes->answer(ui::vbNo, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    w->CancellaRiga(0);
    EXPECT_TRUE(w->datiModificati);
    EXPECT_TRUE(w->cancellazioniInSospeso.isEmpty());

    // The deed is removed behind the window's back and cmd_Annulla_Click reads the form again,
    // which leaves a grid with its title row alone. The name is set once more because the reading
    // dropped the earlier change.
    esegui(QStringLiteral("DELETE FROM G_ATTI"));
    w->cmd_Annulla_Click();
    w->txt(8).setText(QStringLiteral("VERDI SRL"));
    ASSERT_EQ(w->Grid(0).rows(), 1) << "no deed left";
    // With no row to delete, no question may come up, so no answer is queued. The change made to
    // the name must still be pending afterwards.
    w->CancellaRiga(0);
    EXPECT_TRUE(w->datiModificati);
}

// ---- Where the form stands ---------------------------------------------------------

// Under each base form, every kind that "Aggiungi modulo" offers for a UL
// finds the rule set of that kind among the shipped rules, so the form it adds
// can be filled and validated.
struct BaseUL {
    // The code of the filing's base form, and the kinds of UL that can be added under it.
    const char* base;
    std::vector<int> tipi;
};
class BasiUL : public ModuloUL, public ::testing::WithParamInterface<BaseUL> {};

TEST_P(BasiUL, EachKindOfferedHasTheRuleSetOfItsKind) {
    moduloBase(1, QString::fromLatin1(GetParam().base));
    for (int tipo : GetParam().tipi) {
        // The kinds take turns on the same link row 9, so the previous one is deleted before the
        // next insert.
        esegui(QStringLiteral("DELETE FROM MODULI_X_PRATICHE WHERE IDModxPratica = 9"));
        esegui(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, "
                              "IDPadreModPrat, codiceModulo, moduloBase, tipoModulo, OrdineModuli) "
                              "VALUES (1, 9, 10, 0, 0, '5', False, ?, 9)"),
               {vb::Variant(static_cast<long>(tipo))});
        auto rs = db().openRecordset(QStringLiteral("SELECT * FROM MODULI_X_PRATICHE WHERE IDModxPratica = 9"),
                                     dao::dbOpenSnapshot);
        // No window is opened here: the rule set is worked out from the link row and the rules
        // database alone. Kind 2 under base "4", for instance, has to give "UL2".
        EXPECT_EQ(newZelvoDll3::EstraiCodiceControllo(globali().dbZelvo, *rs, false).toStdString(),
                  "UL" + std::to_string(tipo))
            << "kind " << tipo << " under " << GetParam().base;
    }
}

// Under bases "1" and "2" only the opening is listed; the other five take the three kinds.
INSTANTIATE_TEST_SUITE_P(Basi, BasiUL,
                         ::testing::Values(BaseUL{"2", {1}}, BaseUL{"1", {1}}, BaseUL{"4", {1, 2, 3}},
                                           BaseUL{"3", {1, 2, 3}}, BaseUL{"6", {1, 2, 3}}, BaseUL{"C", {1, 2, 3}},
                                           BaseUL{"R", {1, 2, 3}}));

// ---- The successor ----------------------------------------------------------------

TEST_F(ModuloUL, AWrongSuccessorTaxCodeStopsTheSave) {
    apri(frm_33_ModuloUL::cessazione);
    w->txt(9).setText(QStringLiteral("12345"));
    boxes->answer(ui::vbOK, QStringLiteral("Codice fiscale errato."));
    w->cmd_Salva_Click();
    // A refused save leaves the window modified and the column null, and brings tab 2, where the
    // successor's box stands, to the front.
    EXPECT_TRUE(w->datiModificati);
    EXPECT_TRUE(valore(QStringLiteral("SELECT cessazioneCodiceFiscale FROM MODULO_UL WHERE IDModuloUL = 10")).isNull());
    EXPECT_EQ(w->SSTab1->tab(), 2);

    // A number whose check digit holds under the Italian rule: the five odd places add up to 5,
    // the five even ones doubled to 10, and 15 needs a final 5 to reach a multiple of ten.
    w->txt(9).setText(QStringLiteral("11111111115"));
    w->cmd_Salva_Click();
    EXPECT_FALSE(w->datiModificati);
    EXPECT_EQ(testo(QStringLiteral("SELECT cessazioneCodiceFiscale FROM MODULO_UL WHERE IDModuloUL = 10")),
              QStringLiteral("11111111115"));
}

// The company chosen in the successor's list, its name shared by two registry
// companies: the picker says so and the one chosen gives its tax code.
TEST_F(ModuloUL, ASuccessorChosenInTheListTakesTheTaxCodeOfTheCompanyPicked) {
    // Shares its name with a company already in the registry, so a look-up by name finds two.
    esegui(QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1, senzaCodiceFiscale) "
                          "VALUES (3, '22222222224', 'BIANCHI SPA', False)"));
    // The doubled quote is SQL's way of writing the apostrophe in the name. The company has no tax
    // code, stored as NULL, for the look-up that must give an empty box.
    esegui(QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1, senzaCodiceFiscale) "
                          "VALUES (4, NULL, 'L''OSTERIA SNC', True)"));
    apri(frm_33_ModuloUL::cessazione);
    ui::ComboBox& lista = *w->cmbImprese;
    QStringList voci;
    for (int i = 0; i < lista.listCount(); ++i) voci << lista.list(i);
    // The list is in order of name and keeps equal names as separate items. The indexes used below
    // rest on this: 1 is the second BIANCHI SPA, 2 is L'OSTERIA SNC.
    EXPECT_EQ(voci.join(QLatin1Char('|')), QStringLiteral("BIANCHI SPA|BIANCHI SPA|L'OSTERIA SNC|ROSSI SRL"));
    EXPECT_TRUE(lista.text().isEmpty());

    QString didascalia;
    // The handler is set up before the list is touched, because choosing an item opens the picker
    // as a modal window and the call returns only when it is closed.
    dialogs->driveModal(QStringLiteral("frm_70_SelezionaOccorenza"), [&didascalia](ui::Form& f) {
        auto& p = static_cast<frm_70_SelezionaOccorenza&>(f);
        didascalia = p.lbl->caption();
        EXPECT_GT(p.Grid1->columnWidth(4), p.Grid1->fontMetrics().horizontalAdvance(QStringLiteral("22222222224")))
            << "the tax codes read whole";
        // Row 0 holds the titles, so the search starts at 1. Column 4 is the tax code, the one
        // thing that tells the two companies apart here.
        for (int r = 1; r < p.Grid1->rows(); ++r)
            if (p.Grid1->textMatrix(r, 4) == QLatin1String("22222222224")) p.Grid1->setRow(r);
        p.Grid1->onClick();
        p.CmdConferma->click();
    });
    // The index alone does not settle which BIANCHI SPA is meant: the look-up goes by name, finds
    // two companies and opens the picker.
    lista.setListIndex(1);
    EXPECT_EQ(dialogs->pending(), 0);
    EXPECT_EQ(didascalia.toStdString(),
              "Sono state riscontrate 2 occorrenze per la denominazione selezionata. Selezionare quella corretta");
    EXPECT_EQ(w->txt(8).text(), QStringLiteral("BIANCHI SPA"));
    EXPECT_EQ(w->txt(9).text(), QStringLiteral("22222222224"));
    EXPECT_TRUE(w->cmd_Salva->enabled());

    // A name with an apostrophe is found; a company without a tax code
    // gives an empty one.
    lista.setListIndex(2);
    EXPECT_EQ(w->txt(8).text(), QStringLiteral("L'OSTERIA SNC"));
    EXPECT_TRUE(w->txt(9).text().isEmpty());

    // A typed name looks nothing up.
    w->txt(9).setText(QStringLiteral("99999999999"));
    uitest::focus(lista.lineEdit());
    lista.lineEdit()->selectAll();
    uitest::type(lista.lineEdit(), QStringLiteral("ROSSI SRL"));
    EXPECT_EQ(w->txt(8).text(), QStringLiteral("ROSSI SRL"));
    EXPECT_EQ(w->txt(9).text(), QStringLiteral("99999999999"));
    // The mark above fails the tax code check at the save, so it is replaced. In 01234567897 the
    // odd places give 20 and the even ones, doubled and with nine taken off above 9, give 23; 43
    // needs 7.
    w->txt(9).setText(QStringLiteral("01234567897"));
    w->cmd_Salva_Click();
    EXPECT_EQ(testo(QStringLiteral("SELECT cessazioneDenominazione1 || '/' || cessazioneCodiceFiscale FROM MODULO_UL")),
              QStringLiteral("ROSSI SRL/01234567897"));
}

// The registry's list read again, the company of that name clicked and chosen.
void scegliImpresa(frm_20_imprese& anagrafica, const QString& nome) {
    // Read again because the caller may have inserted the company after the registry window
    // opened.
    anagrafica.CaricaLista();
    QTreeWidgetItem* scelta = nullptr;
    // The loop runs to the end, so among companies of the same name the last one listed is taken.
    for (int i = 0; i < anagrafica.lsvElementi->topLevelItemCount(); ++i)
        if (anagrafica.lsvElementi->topLevelItem(i)->text(0).trimmed() == nome)
            scelta = anagrafica.lsvElementi->topLevelItem(i);
    // ASSERT_TRUE returns from the function it stands in, which therefore has to be void. The
    // caller goes on after a failure here.
    ASSERT_TRUE(scelta);
    // A real click in the middle of the item, in the coordinates of the viewport, so the list's
    // own selection runs before the Select button is pressed.
    QTest::mouseClick(anagrafica.lsvElementi->viewport(), Qt::LeftButton, {},
                      anagrafica.lsvElementi->visualItemRect(scelta).center());
    anagrafica.cmdSeleziona->click();
}

// "Anagrafica &Impresa": a company added and chosen in the registry is listed
// and chosen on return; closed without a choice, the boxes stay as they were.
TEST_F(ModuloUL, TheRegistryButtonChoosesTheSuccessorOrLeavesItAsItWas) {
    apri(frm_33_ModuloUL::cessazione);
    w->txt(8).setText(QStringLiteral("VERDI SRL"));
    w->txt(9).setText(QStringLiteral("11111111115"));
    // The registry is closed without a choice, and the two boxes must keep what was typed in them.
    dialogs->driveModal(QStringLiteral("frm_20_imprese"), [](ui::Form& f) { f.unload(); });
    w->CmdaggDitta_Click();
    EXPECT_EQ(w->txt(8).text(), QStringLiteral("VERDI SRL"));
    EXPECT_EQ(w->txt(9).text(), QStringLiteral("11111111115"));
    EXPECT_EQ(w->cmbImprese->text(), QStringLiteral("VERDI SRL")) << "the list shows the name that is stored";

    dialogs->driveModal(QStringLiteral("frm_20_imprese"), [this](ui::Form& f) {
        auto& anagrafica = static_cast<frm_20_imprese&>(f);
        // Added meanwhile, then chosen.
        esegui(QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1, "
                              "senzaCodiceFiscale) VALUES (5, '33333333336', 'NERI SAS', False)"));
        scegliImpresa(anagrafica, QStringLiteral("NERI SAS"));
    });
    w->CmdaggDitta_Click();
    EXPECT_EQ(dialogs->pending(), 0);
    EXPECT_EQ(w->cmbImprese->text(), QStringLiteral("NERI SAS"));
    EXPECT_EQ(w->txt(8).text(), QStringLiteral("NERI SAS"));
    EXPECT_EQ(w->txt(9).text(), QStringLiteral("33333333336"));

    // A company chosen there whose name another shares: the picker opens
    // once on return, and the company picked in it gives the tax code.
    esegui(QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1, senzaCodiceFiscale) "
                          "VALUES (6, '44444444448', 'NERI SAS', False)"));
    dialogs->driveModal(QStringLiteral("frm_20_imprese"), [](ui::Form& f) {
        auto& anagrafica = static_cast<frm_20_imprese&>(f);
        scegliImpresa(anagrafica, QStringLiteral("NERI SAS"));
    });
    // Counts the openings of the picker: on the return from the registry the shared name may be
    // looked up once, not twice.
    int scelte = 0;
    dialogs->driveModal(QStringLiteral("frm_70_SelezionaOccorenza"), [&scelte](ui::Form& f) {
        ++scelte;
        auto& p = static_cast<frm_70_SelezionaOccorenza&>(f);
        // The code picked differs from the 33333333336 left in txt(9) by the step before, so the
        // final check shows that the choice reached the box.
        for (int r = 1; r < p.Grid1->rows(); ++r)
            if (p.Grid1->textMatrix(r, 4) == QLatin1String("44444444448")) p.Grid1->setRow(r);
        p.Grid1->onClick();
        p.CmdConferma->click();
    });
    w->CmdaggDitta_Click();
    EXPECT_EQ(dialogs->pending(), 0);
    EXPECT_EQ(scelte, 1);
    EXPECT_EQ(w->txt(8).text(), QStringLiteral("NERI SAS"));
    EXPECT_EQ(w->txt(9).text(), QStringLiteral("44444444448"));
}

// A stored successor shows again unchanged, and a save that leaves the list
// alone keeps it.
TEST_F(ModuloUL, AStoredSuccessorOpensUnchangedAndIsKept) {
    // VERDI SRL is in none of the registry rows these cases show, so the list has to display a
    // name it may hold no item for, without emptying the bound box.
    esegui(QStringLiteral("INSERT INTO MODULO_UL (IDModuloUL, cessazioneDenominazione1, cessazioneCodiceFiscale) "
                          "VALUES (10, 'VERDI SRL', '11111111115')"));
    apri(frm_33_ModuloUL::cessazione);
    EXPECT_EQ(w->txt(9).text(), QStringLiteral("11111111115"));
    EXPECT_EQ(w->cmbImprese->text(), QStringLiteral("VERDI SRL"));
    EXPECT_FALSE(w->datiModificati);
    // A change elsewhere gives the window something to save while the successor's list is left
    // alone.
    w->Dtp(0).setText(QStringLiteral("31/12/2024"));
    w->cmd_Salva_Click();
    EXPECT_FALSE(w->datiModificati);
    EXPECT_EQ(testo(QStringLiteral("SELECT cessazioneDenominazione1 FROM MODULO_UL")), QStringLiteral("VERDI SRL"));
}

// A deed row left open is stored before the checks: a refused successor or
// municipality still finds it stored.
TEST_F(ModuloUL, ARowLeftOpenIsConfirmedBeforeTheChecks) {
    apri(frm_33_ModuloUL::cessazione);
    // The new deed is left open on purpose, with neither SalvaRiga nor AnnullaRiga, so that the
    // save itself has to confirm it.
    w->AggiungiRiga(0);
    w->txt(76).setText(QStringLiteral("123"));
    w->txt(9).setText(QStringLiteral("12345"));
    boxes->answer(ui::vbOK, QStringLiteral("Codice fiscale errato."));
    w->cmd_Salva_Click();
    EXPECT_EQ(boxes->pending(), 0);
    // The deed is stored although the save was refused: its row is written on its own, before the
    // checks, while the form row is not written at all.
    EXPECT_EQ(conta(QStringLiteral("G_ATTI"), QStringLiteral("IDMODULO_UL = 10 AND nrRepertorio = '123'")), 1);
    EXPECT_TRUE(w->datiModificati);

    // The same before the municipality check of the unit's address.
    w->txt(9).setText(QStringLiteral("11111111115"));
    w->AggiungiRiga(0);
    w->txt(76).setText(QStringLiteral("456"));
    // A province and a municipality that do not belong together. The tax code set above is right,
    // so the save gets past that check and stops at this one, with the two boxes queued below.
    w->txtPrv(1).setText(QStringLiteral("MI"));
    w->txtComune(1).setText(QStringLiteral("ROMA"));
    boxes->answer(ui::vbOK, QStringLiteral("non risulta essere provincia del comune ROMA"));
    boxes->answer(ui::vbOK, QStringLiteral("Il Comune digitato non corrisponde alla Provincia selezionata!"));
    w->cmd_Salva_Click();
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(conta(QStringLiteral("G_ATTI"), QStringLiteral("IDMODULO_UL = 10 AND nrRepertorio = '456'")), 1);
    // The valid tax code is not stored either: a save stopped by the municipality writes no part
    // of the form row.
    EXPECT_TRUE(valore(QStringLiteral("SELECT cessazioneCodiceFiscale FROM MODULO_UL WHERE IDModuloUL = 10")).isNull());
}

// ---- The INPS number, the sign and the cessation -------------------------------------

class MatricolaUL : public ModuloUL, public ::testing::WithParamInterface<int> {};

TEST_P(MatricolaUL, AWrongINPSNumberKeepsTheFocusUntilItIsMendedOrEmptied) {
    // Panel A, as a UL that is the filing's base form has it.
    apri(GetParam(), [this] {
        esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET Vietato = False, Nascosto = False, DaCompilare = True "
                              "WHERE IDModulo = 10 AND IDRiquadro = 65"));
    });
    funzioniGUI::mostraScheda(*w->SSTab1, 0);
    boxes->answer(ui::vbOK, QStringLiteral("Codice Matricola INPS non corretto."));
    // The number is checked when the box is left, which is why digita has to try to move on.
    // Setting the text from code raises nothing by itself, as the stored-field cases do with
    // 1234567890. The two numbers here differ in their last two digits.
    digita(w->txt(1), QStringLiteral("1234567846"), w->txt(0).editor());
    ASSERT_EQ(boxes->pending(), 0);
    // The refusal cancels the move, so the focus has to be back in the number's box although
    // txt(0) was asked for.
    EXPECT_EQ(QApplication::focusWidget(), w->txt(1).editor());
    EXPECT_EQ(boxes->shown().back().request.title.toStdString(), "Controllo matricola INPS");
    w->txt(1).setText(QStringLiteral("1234567860"));
    uitest::focus(w->txt(0).editor());
    EXPECT_EQ(QApplication::focusWidget(), w->txt(0).editor());
}

INSTANTIATE_TEST_SUITE_P(Tipi, MatricolaUL, ::testing::Values(1, 2, 3));

TEST_F(ModuloUL, EachSignOptionEmptiesTheNewSignWhichOnlyANewSignTakes) {
    // An option and a sign stored together show why the reading order matters: choosing an option
    // empties the sign, so a sign read first would be lost as its option is set.
    esegui(QStringLiteral("INSERT INTO MODULO_UL (IDModuloUL, insegnaAssunta, insegna) VALUES (10, True, 'BAR SPORT')"));
    apri(frm_33_ModuloUL::modifica);
    EXPECT_EQ(w->txt(10).text(), QStringLiteral("BAR SPORT")) << "the stored sign is read after its option";
    EXPECT_TRUE(w->txt(10).enabled());
    w->Opt(0).setValue(true);
    EXPECT_TRUE(w->txt(10).text().isEmpty());
    EXPECT_FALSE(w->txt(10).enabled());
    w->Opt(1).setValue(true);
    EXPECT_TRUE(w->txt(10).enabled());
    // Typed after the option is chosen, since choosing it empties the box; the other way round the
    // save would store an empty sign.
    w->txt(10).setText(QStringLiteral("BAR CENTRALE"));
    w->cmd_Salva_Click();
    EXPECT_EQ(testo(QStringLiteral("SELECT insegna FROM MODULO_UL")), QStringLiteral("BAR CENTRALE"));
}

TEST_F(ModuloUL, TheCessationDateFollowsTheOptionChosenAndTheDescriptionOnlyAPartialOne) {
    apri(frm_33_ModuloUL::modifica);
    // Option 7, the partial cessation, has its date in Dtp(10) and the description in txt(26);
    // option 6 has its date in Dtp(9). Changing the option carries the date across and empties the
    // box it leaves.
    w->Opt(7).setValue(true);
    w->Dtp(10).setText(QStringLiteral("01/06/2024"));
    w->txt(26).setText(QStringLiteral("VENDITA"));
    w->Opt(6).setValue(true);
    EXPECT_EQ(w->Dtp(9).text(), QStringLiteral("01/06/2024"));
    EXPECT_TRUE(w->Dtp(10).text().isEmpty());
    EXPECT_TRUE(w->txt(26).text().isEmpty());
    EXPECT_FALSE(w->txt(26).enabled());
    w->Opt(7).setValue(true);
    EXPECT_EQ(w->Dtp(10).text(), QStringLiteral("01/06/2024"));
    EXPECT_TRUE(w->Dtp(9).text().isEmpty());
    EXPECT_TRUE(w->txt(26).enabled());
    // Coming back to option 7 brings the date back but not the description, which option 6 emptied
    // for good, so it is typed again.
    w->txt(26).setText(QStringLiteral("VENDITA"));
    w->cmd_Salva_Click();
    EXPECT_EQ(testo(QStringLiteral("SELECT Format(dataCessazioneParzialeAttivita, 'dd/mm/yyyy') || '/' || "
                                   "descrizioneAttivitaCessata FROM MODULO_UL")),
              QStringLiteral("01/06/2024/VENDITA"));
}

// ---- Keys on the options ------------------------------------------------------------

struct TastoOpzione {
    int tipo;
    const char* opzione;
    Qt::Key tasto;
    bool tolta;  // the choice taken off
};

void PrintTo(const TastoOpzione& t, std::ostream* os) { *os << t.tipo << " " << t.opzione << " " << t.tasto; }

class TastiOpzioniUL : public ModuloUL, public ::testing::WithParamInterface<TastoOpzione> {};

// Delete takes an option's choice off in every window, Space too but in the
// change window; the deed's attachment pair empties its stored value with
// it. Either way the key is a change.
TEST_P(TastiOpzioniUL, DeleteAndSpaceTakeTheChoiceOffAsTheWindowHasIt) {
    const TastoOpzione& t = GetParam();
    apri(t.tipo);
    // Qt gives the keyboard focus only inside the active window, so the window is activated before
    // the key is sent.
    uitest::showActive(w.get());
    auto* o = dynamic_cast<ui::OptionButton*>(w->control(QString::fromLatin1(t.opzione)));
    ASSERT_NE(o, nullptr);
    const bool allegato = o == w->atti->si;
    if (allegato) {
        funzioniGUI::mostraScheda(*w->SSTab1, 1);
        // The attachment pair belongs to a deed, so a row is added before its options can be used.
        w->AggiungiRiga(0);
    } else {
        for (int s = 0; s < w->SSTab1->tabs() && !o->isVisibleTo(w.get()); ++s) funzioniGUI::mostraScheda(*w->SSTab1, s);
    }
    o->setValue(true);
    // A hidden box holds the pair's stored value. It has to read "S" now, so that the check after
    // the key can see whether the value was emptied together with the choice.
    if (allegato) ASSERT_EQ(w->atti->allegatoNascosto->text().toStdString(), "S");
    // Choosing the option has already marked the window, so the mark is cleared to show that the
    // key sets it by itself.
    w->datiModificati = false;
    uitest::focus(o->widget());
    QTest::keyClick(o->widget(), t.tasto);
    EXPECT_EQ(o->value(), !t.tolta);
    if (allegato) EXPECT_EQ(w->atti->allegatoNascosto->text().isEmpty(), t.tolta);
    EXPECT_TRUE(w->datiModificati);
}

// In the change window Space leaves the choice on, for the sign options and the attachment pair
// alike, while Delete takes it off. The letter A stands for any other key: the choice stays, yet
// the window counts as changed.
INSTANTIATE_TEST_SUITE_P(
    Opzioni, TastiOpzioniUL,
    ::testing::Values(TastoOpzione{1, "Opt(8)", Qt::Key_Delete, true}, TastoOpzione{1, "Opt(8)", Qt::Key_Space, true},
                      TastoOpzione{2, "Opt(2)", Qt::Key_Delete, true}, TastoOpzione{2, "Opt(2)", Qt::Key_Space, false},
                      TastoOpzione{2, "Opt(2)", Qt::Key_A, false}, TastoOpzione{3, "OptAllegato(0)", Qt::Key_Delete, true},
                      TastoOpzione{3, "OptAllegato(0)", Qt::Key_Space, true},
                      TastoOpzione{2, "OptAllegato(0)", Qt::Key_Space, false}));

// A key on the deed's attachment pair that leaves it as it was (an option
// not chosen taken off, a letter) still opens the
// new deed row for editing, as a change in its detail does.
class TastoAllegatoUL : public ModuloUL, public ::testing::WithParamInterface<std::pair<int, Qt::Key>> {};

TEST_P(TastoAllegatoUL, OpensTheDeedRowForEditing) {
    const auto [tipo, tasto] = GetParam();
    apri(tipo);
    uitest::showActive(w.get());
    ui::OptionButton* no = w->atti->no;
    for (int s = 0; s < w->SSTab1->tabs() && !no->isVisibleTo(w.get()); ++s) funzioniGUI::mostraScheda(*w->SSTab1, s);
    w->AggiungiRiga(0);
    ASSERT_FALSE(w->cmdOK->enabled()) << "a new row opens for editing with its first change";
    w->datiModificati = false;
    // The option was never chosen, so the key has nothing to take off: its value stays false, and
    // whatever opens the row comes from the key itself.
    uitest::focus(no->widget());
    QTest::keyClick(no->widget(), tasto);
    EXPECT_FALSE(no->value());
    // The state of a deed row under editing: Ok and Cancel can be pressed, while Add and the grid
    // are locked so that the user cannot move to another row before settling this one.
    EXPECT_TRUE(w->cmdOK->enabled());
    EXPECT_TRUE(w->cmdAnnulla->enabled());
    EXPECT_FALSE(w->cmdAggiungi->enabled());
    EXPECT_FALSE(w->atti->grid->enabled());
    EXPECT_TRUE(w->datiModificati);
}

INSTANTIATE_TEST_SUITE_P(Tipi, TastoAllegatoUL,
                         ::testing::Values(std::pair{1, Qt::Key_Delete}, std::pair{2, Qt::Key_A},
                                           std::pair{3, Qt::Key_Delete}));

// Delete on the chosen attachment option of a stored deed, chosen by a
// click on its row, is stored by "&Applica".
class AllegatoTolto : public ModuloUL, public ::testing::WithParamInterface<int> {};

TEST_P(AllegatoTolto, IsStoredByApplica) {
    atto(1);
    esegui(QStringLiteral("UPDATE G_ATTI SET allegato_statuto_patto_integrale = 'S' WHERE IDAtto = 1"));
    apri(GetParam());
    uitest::showActive(w.get());
    ui::FlexGrid& g = *w->atti->grid;
    for (int s = 0; s < w->SSTab1->tabs() && !g.isVisibleTo(w.get()); ++s) funzioniGUI::mostraScheda(*w->SSTab1, s);
    // Lets the layout settle after the tab change, so that visualRect gives the place where the
    // cell really is.
    QCoreApplication::processEvents();
    // Model row 0 is the first deed here, the titles being outside the model's rows, whereas
    // textMatrix counts the title row as 0.
    QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, g.visualRect(g.model()->index(0, 2)).center());
    ASSERT_TRUE(w->atti->si->value());
    uitest::focus(w->atti->si->widget());
    QTest::keyClick(w->atti->si->widget(), Qt::Key_Delete);
    EXPECT_FALSE(w->atti->si->value());
    ASSERT_TRUE(w->cmd_Salva->enabled());
    // The row is not confirmed with Ok first: the save has to take the emptied attachment from a
    // row still open.
    QTest::mouseClick(w->cmd_Salva->widget(), Qt::LeftButton);
    EXPECT_EQ(testo(QStringLiteral("SELECT allegato_statuto_patto_integrale FROM G_ATTI WHERE IDAtto = 1")).toStdString(),
              "");
}

INSTANTIATE_TEST_SUITE_P(Tipi, AllegatoTolto, ::testing::Values(1, 2, 3));

// A sign option taken off leaves the new sign as it stands.
TEST_F(ModuloUL, ASignOptionTakenOffLeavesTheNewSign) {
    apri(frm_33_ModuloUL::modifica);
    uitest::showActive(w.get());
    funzioniGUI::mostraScheda(*w->SSTab1, 2);
    w->Opt(1).setValue(true);
    w->txt(10).setText(QStringLiteral("BAR CENTRALE"));
    uitest::focus(w->Opt(1).widget());
    // Choosing an option empties the new sign, but taking the choice off is no choice: text and
    // enabled state stay as option 1 left them.
    QTest::keyClick(w->Opt(1).widget(), Qt::Key_Delete);
    EXPECT_FALSE(w->Opt(1).value());
    EXPECT_EQ(w->txt(10).text(), QStringLiteral("BAR CENTRALE"));
    EXPECT_TRUE(w->txt(10).enabled());
}

// ---- Keys of the boxes -------------------------------------------------------------

struct Tasti {
    int tipo;
    const char* controllo;
    const char* digitato;
    const char* atteso;
    int griglia;  // the grid panel whose new row the box edits (-1: none)
};

void PrintTo(const Tasti& t, std::ostream* os) { *os << t.tipo << " " << t.controllo << " " << t.digitato; }

class TastiUL : public ModuloUL, public ::testing::WithParamInterface<Tasti> {};

TEST_P(TastiUL, TheBoxTakesTheKeysOfItsKind) {
    const Tasti& t = GetParam();
    apri(t.tipo);
    auto* casella = dynamic_cast<ui::TextBox*>(w->control(QString::fromLatin1(t.controllo)));
    ASSERT_NE(casella, nullptr);
    for (int s = 0; s < w->SSTab1->tabs() && !casella->isVisibleTo(w.get()); ++s) funzioniGUI::mostraScheda(*w->SSTab1, s);
    if (w->SSTab2)
        for (int s = 0; s < w->SSTab2->tabs() && !casella->isVisibleTo(w.get()); ++s)
            funzioniGUI::mostraScheda(*w->SSTab2, s);
    // A grid detail opens with a new row.
    if (t.griglia >= 0) w->AggiungiRiga(t.griglia);
    ASSERT_TRUE(casella->enabled());
    uitest::focus(casella->editor());
    // Sent key by key, so the box's key filter sees the characters; setText would hand over the
    // whole text at once.
    uitest::type(casella->editor(), QString::fromLatin1(t.digitato));
    EXPECT_EQ(casella->text().toStdString(), t.atteso);
}

// The same kind of text is treated differently by each box: txt(35) turns "rm-1234" into capitals
// and keeps the dash, while txt(18) drops the dash and makes "06-12" into "0612". The form of deed
// refuses a digit in the opening and change windows, so its box stays empty.
INSTANTIATE_TEST_SUITE_P(
    Caselle, TastiUL,
    ::testing::Values(Tasti{1, "txt(35)", "rm-1234", "RM-1234", 1}, Tasti{2, "txt(37)", "ab/12", "AB/12", 2},
                      Tasti{1, "txt(17)", "06-a", "06-A", -1}, Tasti{2, "txt(19)", "0-2", "0-2", -1},
                      Tasti{1, "txt(18)", "06-12", "0612", -1}, Tasti{1, "txtFormaAtto", "1", "", 0},
                      Tasti{2, "txtFormaAtto", "1", "", 0}));

TEST_F(ModuloUL, ADateThatIsNoDateIsToldWithoutIcon) {
    apri(frm_33_ModuloUL::cessazione);
    for (int s = 0; s < w->SSTab1->tabs() && !w->Dtp(0).isVisibleTo(w.get()); ++s) funzioniGUI::mostraScheda(*w->SSTab1, s);
    boxes->answer(ui::vbOK, QStringLiteral("Valore data errato!"));
    // February 2020 had 29 days, so the date is well formed but does not exist.
    digita(w->Dtp(0), QStringLiteral("31/02/2020"), w->TxtMotivoCess->editor());
    EXPECT_EQ(boxes->pending(), 0);
    ASSERT_FALSE(boxes->shown().isEmpty());
    // The whole button argument is compared, so an icon flag added to it would fail.
    EXPECT_EQ(boxes->shown().last().request.buttons, ui::vbOKOnly);
    EXPECT_TRUE(w->Dtp(0).text().isEmpty());
}

TEST_F(ModuloUL, TheClosingsFormOfDeedTakesAnyCharacter) {
    apri(frm_33_ModuloUL::cessazione);
    funzioniGUI::mostraScheda(*w->SSTab1, 1);
    w->AggiungiRiga(0);
    // A digit passes the key filter and is looked up.
    boxes->answer(ui::vbOK, QStringLiteral("VALORE NON CORRETTO!"));
    // The text is typed without leaving the box, so the one message expected can come only from
    // the look-up while typing.
    uitest::focus(w->atti->txtFormaAtto->editor());
    uitest::type(w->atti->txtFormaAtto->editor(), QStringLiteral("1"));
    EXPECT_EQ(boxes->pending(), 0);
}

// ---- Code fields of the registers, licences and retail panels ----------------------------

TEST_F(ModuloUL, ARetailSectorTheTableLacksStaysUntilItsBoxIsLeft) {
    apri(frm_33_ModuloUL::iscrizione);
    funzioniGUI::mostraScheda(*w->SSTab1, 5);
    boxes->answer(ui::vbOK, QStringLiteral("VALORE NON CORRETTO!"));
    // Typed without leaving the box, so the two messages can be told apart: this step uses up the
    // first, and the "Z" must still be there.
    uitest::focus(w->TxtSettMerc->editor());
    uitest::type(w->TxtSettMerc->editor(), QStringLiteral("Z"));
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(w->TxtSettMerc->text(), QStringLiteral("Z"));
    // Queued only now, after the first box has been counted; the box is emptied by this second
    // refusal, not by the first.
    boxes->answer(ui::vbOK, QStringLiteral("Codice Settore Merceologico inserito non Corretto!"));
    uitest::focus(w->txt(29).editor());
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_TRUE(w->TxtSettMerc->text().isEmpty());
}

TEST_F(ModuloUL, TheRegisterLetterLeavesItsGridEnabled) {
    esegui(QStringLiteral("INSERT INTO MODULO_UL (IDModuloUL) VALUES (10)"));
    esegui(QStringLiteral("INSERT INTO G_ALBI_RUOLI (IDAlboRuolo, IDModulo_UL, codiceEnte, numero) VALUES (1, 10, 'CC', '1')"));
    apri(frm_33_ModuloUL::modifica);
    w->Grid(1).setRow(1);
    w->SelezionaRiga(1);
    // Any code the shipped table holds will do, so the smallest is read from it instead of writing
    // one into the case.
    const QString lettera = testo(QStringLiteral("SELECT MIN(CODICE) FROM TABELLA_LET"));
    ASSERT_FALSE(lettera.isEmpty());
    // A change of the letter opens the row for editing, with Ok on and Add and Delete off, but
    // leaves the grid usable. The number set below does lock it, as other row fields do.
    w->TxtLettera->setText(lettera);
    EXPECT_TRUE(w->Grid(1).enabled());
    EXPECT_FALSE(w->Cmd(0).enabled()) << "A&ggiungi";
    EXPECT_FALSE(w->Cmd(1).enabled()) << "Canc&ella";
    EXPECT_TRUE(w->Cmd(2).enabled()) << "Ok";
    w->txt(35).setText(QStringLiteral("2"));
    EXPECT_FALSE(w->Grid(1).enabled()) << "the number locks the grid";
}

TEST_F(ModuloUL, TheListsStartWithAnEmptyItemWhereTheyShould) {
    apri(frm_33_ModuloUL::iscrizione);
    EXPECT_FALSE(w->cmbPrv(3).list(0).isEmpty()) << "the register row's province";
    EXPECT_TRUE(w->cmbPrv(0).list(0).isEmpty());
    ui::ComboBox& avvio = w->CmbLicenza(0);
    EXPECT_FALSE(avvio.list(0).isEmpty()) << "the start notice opens without one";
    // A two-character code is complete, so setting it runs the look-up. The same code serves below
    // for the licence authority, whose list changes the other way.
    const QString ente = testo(QStringLiteral("SELECT MIN(CODICE) FROM TABELLA_LIC WHERE Len(CODICE) = 2"));
    w->TxtLicenza(0).setText(ente);
    EXPECT_TRUE(avvio.list(0).isEmpty()) << "and gets one with a look-up";
    EXPECT_FALSE(w->CmbLicenza(1).list(0).isEmpty()) << "the other row is its own";
    EXPECT_TRUE(w->CmbEnte(1).list(0).isEmpty()) << "the licence authority opens with one";
    w->AggiungiRiga(2);
    w->TxtEnte(1).setText(ente);
    EXPECT_FALSE(w->CmbEnte(1).list(0).isEmpty()) << "and loses it with a look-up";
}

TEST_F(ModuloUL, PickingTheINPSOfficeShownAgainIsAChange) {
    const QString sede = testo(QStringLiteral("SELECT MIN(CODICE) FROM TABELLA_CSI WHERE Len(CODICE) = 4"));
    ASSERT_FALSE(sede.isEmpty());
    esegui(QStringLiteral("INSERT INTO MODULO_UL (IDModuloUL, CCIAAdi_UL, sedeCompetenzaINPS) VALUES (10, 'RM', ?)"), {sede});
    apri(frm_33_ModuloUL::modifica);
    ui::ComboBox& lista = *w->CmbSedeINPS;
    ASSERT_TRUE(lista.enabled());
    ASSERT_GE(lista.listIndex(), 0);
    EXPECT_FALSE(w->datiModificati);
    uitest::showActive(w.get());
    static_cast<QComboBox&>(lista).showPopup();
    // Return in the open list picks the item already current. Qt then reports the item as
    // activated but not the index as changed, so the window must follow the activation for this to
    // count as a change.
    QTest::keyClick(lista.view(), Qt::Key_Return);
    EXPECT_TRUE(w->datiModificati);
    EXPECT_EQ(w->TxtSedeINPS->text(), sede);
}

// ---- Where each window opens, and its check boxes --------------------------------------

struct Apertura {
    int tipo;
    int riquadro;  // asked by the workbench (0: none)
    // The outer and inner tabs expected in front; -1 means that the inner one is not checked,
    // which the closing window needs as it has none.
    int scheda, interna;
};

void PrintTo(const Apertura& a, std::ostream* os) { *os << a.tipo << " on " << a.riquadro; }

class AperturaUL : public ModuloUL, public ::testing::WithParamInterface<Apertura> {};

TEST_P(AperturaUL, OpensOnTheTabOfItsKindOrOfThePanelAsked) {
    const Apertura& a = GetParam();
    // Set before apri, because the tab is chosen while the window opens.
    globali().riquadroDaAprire = a.riquadro;
    apri(a.tipo);
    EXPECT_EQ(w->SSTab1->tab(), a.scheda);
    if (a.interna >= 0) EXPECT_EQ(w->SSTab2->tab(), a.interna);
}

// With no panel asked, the opening starts on tab 4, registers and licences, and the other two
// kinds on tab 0. A panel asked wins: panel 5 is A2 on the opening's tab 2, panel 46 is C8 on the
// change window's tab 6.
INSTANTIATE_TEST_SUITE_P(Tipi, AperturaUL,
                         ::testing::Values(Apertura{1, 0, 4, 0}, Apertura{1, 5, 2, -1}, Apertura{2, 0, 0, 0},
                                           Apertura{2, 46, 6, -1}, Apertura{3, 0, 0, -1}));

TEST_F(ModuloUL, AnyStoredTextTicksItsBoxAndTickingStoresX) {
    // Neither value is the 'X' that the window writes itself, so both boxes are ticked only if any
    // text counts.
    esegui(QStringLiteral("INSERT INTO MODULO_UL (IDModuloUL, ScrittureContabili, lavorazioneInSerie) VALUES (10, 'S', '1')"));
    apri(frm_33_ModuloUL::iscrizione);
    EXPECT_EQ(w->chk(1).value(), ui::vbChecked);
    EXPECT_EQ(w->chk(2).value(), ui::vbChecked);
    EXPECT_FALSE(w->datiModificati);
    // Taken off and put back, because ticking a box already ticked would change nothing. The save
    // then writes X over the stored S.
    w->chk(1).setValue(ui::vbUnchecked);
    w->chk(1).setValue(ui::vbChecked);
    w->cmd_Salva_Click();
    EXPECT_EQ(testo(QStringLiteral("SELECT ScrittureContabili FROM MODULO_UL")), QStringLiteral("X"));
}

}  // namespace

namespace {

// A postcode typed over the one the municipality proposed stays: typed as
// the user moves on from the municipality to the postcode (the search runs
// then and proposes the town's postcode), kept when the municipality is
// passed through again, and stored.
TEST_F(ModuloUL, APostcodeTypedOverTheProposedOneStays) {
    // Read from the shipped table, so the case follows the table if the town's postcode there
    // changes.
    const QString proposto = testo(QStringLiteral("SELECT Cap FROM TABELLA_COM WHERE DESCRIZIONE = 'FIUMICINO'"));
    ASSERT_EQ(proposto.size(), 5);
    // Were the proposal equal to the postcode typed below, the case could not tell which of the
    // two was kept.
    ASSERT_NE(proposto, QStringLiteral("00050"));
    apri(frm_33_ModuloUL::iscrizione);
    uitest::showActive(w.get());
    funzioniGUI::mostraScheda(*w->SSTab1, 2);
    w->txtStato(0).setText(QStringLiteral("I"));
    ui::TextBox& comune = w->txtComune(0);
    ui::TextBox& cap = w->txt(12);
    uitest::focus(comune.editor());
    uitest::type(comune.editor(), QStringLiteral("FIUMICINO"));
    uitest::focus(cap.editor());
    ASSERT_EQ(cap.text(), proposto) << "the search proposes the town's postcode";
    uitest::type(cap.editor(), QStringLiteral("00050"));
    EXPECT_EQ(cap.text(), QStringLiteral("00050")) << "typed over the proposal";
    // The municipality is entered and left again without a change. A search run at that point must
    // not put its proposal back over the typed postcode.
    uitest::focus(comune.editor());
    uitest::focus(w->txt(13).editor());
    EXPECT_EQ(cap.text(), QStringLiteral("00050")) << "the municipality passed through";
    w->cmd_Salva_Click();
    EXPECT_FALSE(w->datiModificati);
    EXPECT_EQ(testo(QStringLiteral("SELECT cap_UL FROM MODULO_UL WHERE IDModuloUL = 10")), QStringLiteral("00050"));
}

}  // namespace
