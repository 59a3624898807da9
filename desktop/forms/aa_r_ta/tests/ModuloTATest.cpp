// The window of form TA driven as a user drives it: the deeds, the
// transferors and transferees typed or picked from the registry, the checks
// of a party row and of panel A, the squaring of the shares when the window
// closes, read-only mode.

#include "desktop/forms/aa_r_ta/Frm_38_ModuloTA.h"
#include "desktop/forms/aa_r_ta/tests/BaseAaRTa.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"

#include <QDate>
#include <QTest>

namespace {

// Fixture shared by the plain tests and by the parameterised suites derived from it. The tests
// work on filing 2 and on form TA number 3, ids that recur as literals in the SQL, so a change to
// either must be made in each query. Parties reach the table in two ways: nuovaParte types one
// into the open window, parteSalvata writes one straight to the database.
class ModuloTA : public provaart::BaseAaRTa {
protected:
    // Rows that a test wants to find in the grids are inserted before this call, since the window
    // reads them as it opens.
    Frm_38_ModuloTA& apri() { return apriTA<Frm_38_ModuloTA>(); }
    // A party row started and typed by hand.
    void nuovaParte(Frm_38_ModuloTA& f, const QString& cognome, const QString& cf, const QString& diritto,
                    const QString& ruolo, const QString& num, const QString& den) {
        f.SSTab->setTab(3);
        QTest::mouseClick(f.cmd_2_Aggiungi, Qt::LeftButton);
        // A new row starts with registry selection on, so this click on the check box takes the
        // tick away and opens the fields to manual typing. Without it the name, tax code and birth
        // date stay locked.
        provaart::spunta(*f.chkTipoSelezione);
        // A failing ASSERT returns from this helper only, not from the test that called it, so the
        // test goes on with a half-filled row and its later checks may fail too.
        ASSERT_TRUE(f.txt(11).enabled()) << "manual entry";
        digita(f.txt(9), cognome);
        digita(f.txt(11), QStringLiteral("MARIO"));
        digita(f.txt(10), cf);
        digita(f.Dtp(2), QStringLiteral("01/01/1980"));
        f.cmb1(0).setText(QStringLiteral("M"));
        digita(*f.txtStato, QStringLiteral("I"));
        // The numerator and denominator are separate boxes and either may be left out: the test on
        // missing fields passes an empty denominator and an empty role to get the list of what is
        // required.
        digita(f.txt(12), num);
        digita(f.txt(13), den);
        digita(*f.TxtTipoDir, diritto);
        digita(*f.TxtTipoRuolo, ruolo);
    }
    // Stores a party before the window opens, without going through its checks. Each row is a
    // company with right '01', one of the rights the squaring counts; the role is CD for a
    // transferor or CS for a transferee. The share comes as two texts, so "1" and "2" store one
    // half. The id must differ between the rows of one test.
    void parteSalvata(long id, const char* ruolo, const char* num, const char* den) {
        esegui(QStringLiteral("INSERT INTO MODULO_TA_CEDENTI_CESSIONARI (IDPersona, IDMODULO_TA, cognomeDenominazione, "
                              "codiceTipoDiritto, codiceTipoRuolo, frazioneNumeratore, frazioneDenominatore, "
                              "PersonaGiuridica, PersonaFisica) VALUES (?, 3, 'ROSSI SRL', '01', ?, ?, ?, True, False)"),
               {vb::Variant(id), QString::fromLatin1(ruolo), vb::Variant(QString::fromLatin1(num).toLong()),
                vb::Variant(QString::fromLatin1(den).toLong())});
    }
    // The state that closing the window may change. In the tests below it reads 20 when the
    // closing left it alone, 15 when the shares squared and 10 when a squaring warning was given.
    long statoPratica() { return valore(QStringLiteral("SELECT Stato FROM PRATICHE WHERE IDPratica = 2")).toLong(); }
};

// Follows one deed through both levels of saving: the row's own Salva writes to G_ATTI at once,
// while a deletion is only noted in the window and reaches the table with the Salva of the whole
// form.
TEST_F(ModuloTA, ADeedRowIsStoredUnderTheFormAndADeletionWaitsForTheSave) {
    auto& f = apri();
    f.SSTab->setTab(1);
    QTest::mouseClick(f.cmd_0_Aggiungi, Qt::LeftButton);
    digita(*f.txtFormaAtto, QStringLiteral("A"));
    digita(*f.txtCodAtto, QStringLiteral("A01"));
    digita(f.Dtp(0), QStringLiteral("10/01/2025"));
    // This option is the statute's "Sì"; it is stored as the letter S, the second half of the
    // "A01/S" expected below, where riga joins the columns with a slash.
    provaart::spunta(f.Opt(41));
    QTest::mouseClick(f.cmd_0_Salva, Qt::LeftButton);
    EXPECT_EQ(provaart::riga(baseDati(), QStringLiteral("SELECT codiceAtto, allegato_statuto_patto_integrale FROM G_ATTI "
                                                        "WHERE IDMODULO_TA = 3")),
              QStringLiteral("A01/S"));
    // Setting the row alone does not load the detail here; the selection handler is called by
    // hand, as a click on the grid would do. The other tests repeat this pair in the same order.
    f.Grid(0).setRow(1);
    f.Grid(0).onSelChange();
    // Answers are queued before the action that raises the box, because the box is answered while
    // the click is still being handled.
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    QTest::mouseClick(f.cmd_0_Cancella, Qt::LeftButton);
    // The row is still in the table although the user has confirmed the deletion; it goes only
    // with the save on the next line.
    EXPECT_EQ(conta(QStringLiteral("G_ATTI")), 1);
    QTest::mouseClick(f.cmd_Salva, Qt::LeftButton);
    EXPECT_EQ(conta(QStringLiteral("G_ATTI")), 0);
}

// A deed's Annulla leaves the detail empty and the grid usable.
TEST_F(ModuloTA, TheDeedsAnnullaEmptiesTheDetail) {
    auto& f = apri();
    f.SSTab->setTab(1);
    QTest::mouseClick(f.cmd_0_Aggiungi, Qt::LeftButton);
    digita(*f.txtFormaAtto, QStringLiteral("A"));
    digita(*f.txtCodAtto, QStringLiteral("A01"));
    QTest::mouseClick(f.cmd_0_Salva, Qt::LeftButton);
    f.Grid(0).setRow(1);
    f.Grid(0).onSelChange();
    // Typing in a field of the shown deed opens it for editing, which is what enables Annulla for
    // the assertion that follows.
    digita(f.txt(76), QStringLiteral("12"));
    ASSERT_TRUE(f.cmd_0_Annulla->enabled());
    QTest::mouseClick(f.cmd_0_Annulla, Qt::LeftButton);
    for (ui::TextBox* t : {f.txtFormaAtto, f.txtCodAtto, &f.txt(76)}) EXPECT_EQ(t->text(), QString());
    EXPECT_TRUE(f.Grid(0).enabled());
    // Besides the empty boxes, the state must be that of no row in hand: the row's Salva is off
    // and its frame is disabled, so nothing can be typed until a row is added or selected.
    EXPECT_FALSE(f.cmd_0_Salva->enabled());
    EXPECT_FALSE(f.Fra(1).enabled());
}

// A deed's date that is no date is refused with a plain box, and emptied.
TEST_F(ModuloTA, AWrongDeedDateIsRefusedWithAPlainBox) {
    auto& f = apri();
    f.SSTab->setTab(1);
    QTest::mouseClick(f.cmd_0_Aggiungi, Qt::LeftButton);
    boxes->answer(ui::vbOK, QStringLiteral("Valore data errato!"));
    digita(f.Dtp(0), QStringLiteral("99/99/2025"));
    ASSERT_FALSE(boxes->shown().isEmpty());
    // Equality with vbOKOnly also rules out an icon, since an icon would add its own flag to the
    // value; the squaring warnings further down are the ones that carry the exclamation.
    EXPECT_EQ(boxes->shown().last().request.buttons, ui::vbOKOnly);
    EXPECT_EQ(f.Dtp(0).text(), QString());
}

// The share is reduced when the numerator equals the denominator: 3/3 is typed and 1/1 is stored.
// The last column is a boolean, which riga writes as "Vero".
TEST_F(ModuloTA, EqualPartsOfAShareAreStoredAsAWholeShare) {
    auto& f = apri();
    nuovaParte(f, QStringLiteral("ROSSI"), QStringLiteral("RSSMRA80A01H501U"), QStringLiteral("01"),
               QStringLiteral("CD"), QStringLiteral("3"), QStringLiteral("3"));
    QTest::mouseClick(f.cmd_2_Salva, Qt::LeftButton);
    EXPECT_EQ(provaart::riga(baseDati(), QStringLiteral("SELECT cognomeDenominazione, frazioneNumeratore, "
                                                        "frazioneDenominatore, codiceTipoRuolo, PersonaFisica FROM "
                                                        "MODULO_TA_CEDENTI_CESSIONARI WHERE IDMODULO_TA = 3")),
              QStringLiteral("ROSSI/1/1/CD/Vero"));
}

// Equal parts are a whole share whoever the party is: a company, a person
// abroad without a tax code.
struct ParteUguale {
    // Suffix of the test's name, taken by nomeCaso; it must be unique within the table and hold
    // only letters, digits and underscores, as GoogleTest requires. The other case structs below
    // use their nome in the same way.
    const char* nome;
    bool impresa;
    // An empty text means that the tax code box is not touched at all.
    const char* codiceFiscale;
    const char* stato;
};

// The two cases leave the path of the resident person: the company is entered without first name,
// sex or birth date, and the person abroad without a tax code as well. In both, 2/2 must come out
// as 1/1.
const ParteUguale kPartiUguali[] = {
    {"Company", true, "01234567897", "I"},
    {"PersonAbroadWithoutTaxCode", false, "", "F"},
};

class PartiUgualiTA : public ModuloTA, public ::testing::WithParamInterface<ParteUguale> {};

TEST_P(PartiUgualiTA, EqualPartsAreStoredAsAWholeShare) {
    const ParteUguale& c = GetParam();
    auto& f = apri();
    f.SSTab->setTab(3);
    QTest::mouseClick(f.cmd_2_Aggiungi, Qt::LeftButton);
    provaart::spunta(*f.chkTipoSelezione);
    // A new row starts as a person, so the switch is clicked only for a company. It comes before
    // the fields are typed because it decides what kind of party they describe.
    if (c.impresa) provaart::spunta(f.OptPersona(1));
    digita(f.txt(9), QStringLiteral("BIANCHI"));
    if (*c.codiceFiscale) digita(f.txt(10), QString::fromLatin1(c.codiceFiscale));
    digita(*f.txtStato, QString::fromLatin1(c.stato));
    digita(f.txt(12), QStringLiteral("2"));
    digita(f.txt(13), QStringLiteral("2"));
    digita(*f.TxtTipoDir, QStringLiteral("01"));
    digita(*f.TxtTipoRuolo, QStringLiteral("CS"));
    QTest::mouseClick(f.cmd_2_Salva, Qt::LeftButton);
    // An empty list of boxes shows that none of the fields left blank was called for; the state
    // "F" is what distinguishes the party without a tax code from a resident.
    EXPECT_TRUE(boxes->shown().isEmpty());
    EXPECT_EQ(provaart::riga(baseDati(), QStringLiteral("SELECT cognomeDenominazione, frazioneNumeratore, "
                                                        "frazioneDenominatore FROM MODULO_TA_CEDENTI_CESSIONARI WHERE "
                                                        "IDMODULO_TA = 3")),
              QStringLiteral("BIANCHI/1/1"));
}

INSTANTIATE_TEST_SUITE_P(Parti, PartiUgualiTA, ::testing::ValuesIn(kPartiUguali), testsupport::nomeCaso<ParteUguale>);

// Registry selection ticked on a stored party: the next party shown keeps
// the registry's data locked.
TEST_F(ModuloTA, RegistrySelectionKeepsTheRegistrysDataLockedFromRowToRow) {
    // One transferor and one transferee, both entered as companies and neither picked from the
    // registry, so the registry mode seen on the second row can only come from the tick made on
    // the first.
    parteSalvata(1, "CD", "1", "1");
    parteSalvata(2, "CS", "1", "1");
    auto& f = apri();
    f.SSTab->setTab(3);
    f.Grid(1).setRow(1);
    f.Grid(1).onSelChange();
    ASSERT_TRUE(f.chkTipoSelezione->enabled());
    // The helper clicks the box, so on one already ticked it would take the tick away; the guard
    // makes the outcome the same whichever way the row is first shown.
    if (f.chkTipoSelezione->value() != 1) provaart::spunta(*f.chkTipoSelezione);
    ASSERT_EQ(f.chkTipoSelezione->value(), 1);
    f.Grid(1).setRow(2);
    f.Grid(1).onSelChange();
    EXPECT_EQ(f.chkTipoSelezione->value(), 1) << "the mode stays";
    // The element type is spelled out because the pointers are to different control classes, from
    // which a plain braced list could not deduce a common type.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.txt(10), &f.txt(11), &f.Dtp(2), &f.cmb1(0), f.txtStato,
                                                             f.cmbStato})
        EXPECT_FALSE(c->enabled()) << c->displayName().toStdString();
    // The surname is locked instead of disabled, so it is checked apart from the loop above.
    EXPECT_TRUE(f.txt(9).locked());
    EXPECT_TRUE(f.TxtTipoDir->enabled()) << "the share and the right stay the user's";
    EXPECT_TRUE(f.CmbCarico->isVisible());
}

// A party picked from the registry and stored is shown again, when its row
// is selected, with the registry's data locked.
TEST_F(ModuloTA, APartyPickedFromTheRegistryStaysLockedWhenShownAgain) {
    // The person is put in the registry before the window opens. The surname and first name stored
    // here make up the entry "ROSSI - MARIO" chosen from the list below.
    esegui(QStringLiteral("INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, cognome, nome, codiceFiscale, dataNascita, "
                          "sesso, codiceCittadinanza) VALUES (3, 'ROSSI', 'MARIO', 'RSSMRA80A01H501U', '1980-01-01', 'M', "
                          "'I')"));
    auto& f = apri();
    f.SSTab->setTab(3);
    QTest::mouseClick(f.cmd_2_Aggiungi, Qt::LeftButton);
    // Registry selection is already on for a new row, so here, unlike in nuovaParte, the check box
    // is not clicked.
    ASSERT_EQ(f.chkTipoSelezione->value(), 1);
    imposta(*f.CmbCarico, QStringLiteral("ROSSI - MARIO"));
    // Choosing the entry fills the party's boxes; the tax code stands for them all. It is an
    // ASSERT because the rest of the test means nothing if the choice did not take.
    ASSERT_EQ(f.txt(10).text().toStdString(), "RSSMRA80A01H501U");
    digita(f.txt(12), QStringLiteral("1"));
    digita(f.txt(13), QStringLiteral("2"));
    digita(*f.TxtTipoDir, QStringLiteral("01"));
    digita(*f.TxtTipoRuolo, QStringLiteral("CD"));
    QTest::mouseClick(f.cmd_2_Salva, Qt::LeftButton);
    ASSERT_EQ(conta(QStringLiteral("MODULO_TA_CEDENTI_CESSIONARI")), 1) << "stored";
    // Once the row is stored no party is in hand, so the mode cannot be switched until a row is
    // selected again.
    EXPECT_FALSE(f.chkTipoSelezione->enabled());
    f.Grid(1).setRow(1);
    f.Grid(1).onSelChange();
    EXPECT_EQ(f.chkTipoSelezione->value(), 1) << "the row was picked from the registry";
    EXPECT_EQ(f.lblCondizione->caption().toStdString(), "Selezione dall'anagrafica");
    // These five are filled from the registry and stay disabled, while the numerator checked
    // further down must remain open: the share belongs to this filing and not to the person.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.txt(10), &f.txt(11), &f.Dtp(2), &f.cmb1(0), f.txtStato})
        EXPECT_FALSE(c->enabled()) << c->displayName().toStdString();
    EXPECT_TRUE(f.txt(9).locked());
    EXPECT_TRUE(f.txt(12).enabled()) << "the share stays the user's";
}

// The party's panel is validated when its row is stored, with "Validazione
// Immediata" ticked.
TEST_F(ModuloTA, AStoredPartyValidatesItsPanel) {
    QStringList validati;
    // Replaces the global entry point for immediate validation with one that records the panel's
    // code. The lambda holds a reference to the local list, so it must not outlive this test.
    puntiDiIngressoModuli().validazioneImmediataModulo = [&validati](const dao::DatabasePtr&, long, long,
                                                                     const QString& codice, const ListaRiquadri&) {
        validati << codice;
    };
    auto& f = apri();
    f.ChkValidazione->setValue(ui::vbChecked);
    nuovaParte(f, QStringLiteral("ROSSI"), QStringLiteral("RSSMRA80A01H501U"), QStringLiteral("01"),
               QStringLiteral("CD"), QStringLiteral("1"), QStringLiteral("1"));
    QTest::mouseClick(f.cmd_2_Salva, Qt::LeftButton);
    // The hook is cleared before any check of this test, so that no later test calls a lambda
    // whose list is gone. An ASSERT failing inside nuovaParte leaves only that helper, so this
    // line is still reached.
    puntiDiIngressoModuli().validazioneImmediataModulo = nullptr;
    EXPECT_EQ(conta(QStringLiteral("MODULO_TA_CEDENTI_CESSIONARI")), 1);
    // Joining the list also counts the calls: one validation gives "T", two would give "T,T".
    EXPECT_EQ(validati.join(QLatin1Char(',')).toStdString(), "T");
}

// A birth date cannot lie in the future.
TEST_F(ModuloTA, AFutureBirthDateIsRefused) {
    auto& f = apri();
    nuovaParte(f, QStringLiteral("ROSSI"), QStringLiteral("RSSMRA80A01H501U"), QStringLiteral("01"),
               QStringLiteral("CD"), QStringLiteral("1"), QStringLiteral("1"));
    boxes->answer(ui::vbOK, QStringLiteral("L'anno di nascita è superiore all'anno corrente!"));
    // The year is computed so that the date stays in the future whenever the test runs: in 2025 it
    // types 01/01/2026.
    digita(f.Dtp(2), QStringLiteral("01/01/") + QString::number(QDate::currentDate().year() + 1));
    // No answer left in the queue proves that the expected box was really shown; the check on the
    // text then shows that the refused date was emptied.
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(f.Dtp(2).text(), QString());
}

// The deed being edited is checked again by the save: a code of one or two
// characters put there without leaving its box.
struct CodiceAtto {
    const char* nome;
    // Name by which the form's control() finds the box, not a member that could be checked at
    // compile time: a renamed control shows up only when the test runs.
    const char* casella;
    const char* codice;
    const char* messaggio;
};

const CodiceAtto kCodiciAtto[] = {
    {"Atto", "txtCodAtto", "A0", "Codice Atto inserito non Corretto!"},
    {"Ufficio", "txtCodUffReg", "R", "Codice Ufficio Registrazione inserito non Corretto!"},
};

// Runs the same save once for each code, with everything else on the deed valid.
class CodiciAttoTA : public ModuloTA, public ::testing::WithParamInterface<CodiceAtto> {};

TEST_P(CodiciAttoTA, TheSaveChecksTheDeedsCodes) {
    const CodiceAtto& c = GetParam();
    auto& f = apri();
    f.SSTab->setTab(1);
    QTest::mouseClick(f.cmd_0_Aggiungi, Qt::LeftButton);
    digita(*f.txtFormaAtto, QStringLiteral("A"));
    // Both codes first get valid values and then the one under test is overwritten, so that a
    // single code is wrong. In the "Ufficio" case the deed keeps A01 while RM1 becomes R, and only
    // the office's message may appear.
    imposta(*f.txtCodAtto, QStringLiteral("A01"));
    imposta(*f.txtCodUffReg, QStringLiteral("RM1"));
    imposta(*f.control(QString::fromLatin1(c.casella)), QString::fromLatin1(c.codice));
    boxes->answer(ui::vbOK, QString::fromUtf8(c.messaggio));
    // This is the Salva of the whole form and not that of the row: it has to check and store the
    // deed still being edited.
    QTest::mouseClick(f.cmd_Salva, Qt::LeftButton);
    EXPECT_EQ(boxes->pending(), 0);
    ASSERT_FALSE(boxes->shown().isEmpty());
    EXPECT_EQ(boxes->shown().last().request.title.toStdString(), "Estremi dell'atto (B)");
    // The refusal stops everything: no deed is written and the form still counts as modified.
    EXPECT_EQ(conta(QStringLiteral("G_ATTI")), 0);
    EXPECT_TRUE(f.datiModificati);
}

INSTANTIATE_TEST_SUITE_P(Codici, CodiciAttoTA, ::testing::ValuesIn(kCodiciAtto), testsupport::nomeCaso<CodiceAtto>);

// "99" of a right or of the object shows the box of its description; a code
// of two characters decides, a shorter one leaves the box as it is.
struct Altro {
    const char* nome;
    // Index of the tab that holds the boxes; it is brought to the front first, since a control on
    // a page behind is not visible whatever its own state.
    int scheda;
    bool riga;  // the party row is started first
    const char* codice;
    const char* descrizione;
    // A complete code other than 99, which must hide the description again and empty it.
    const char* altroCodice;
    const char* etichetta;
    const char* didascalia;
};

const Altro kAltri[] = {
    {"Diritto", 3, true, "TxtTipoDir", "txtAltroDiritto", "01", "lbl(17)", "Altro diritto"},
    {"Oggetto", 2, false, "TxtTipoOg", "txt(3)", "01", "lbl(7)", "Altro"},
};

class AltriTA : public ModuloTA, public ::testing::WithParamInterface<Altro> {};

TEST_P(AltriTA, NinetyNineShowsTheDescription) {
    const Altro& c = GetParam();
    auto& f = apri();
    f.SSTab->setTab(c.scheda);
    if (c.riga) QTest::mouseClick(f.cmd_2_Aggiungi, Qt::LeftButton);
    // The cast is to a reference, so a name that belongs to another kind of control throws and
    // fails the test instead of yielding a null pointer.
    auto& codice = dynamic_cast<ui::TextBox&>(*f.control(QString::fromLatin1(c.codice)));
    auto& descrizione = dynamic_cast<ui::TextBox&>(*f.control(QString::fromLatin1(c.descrizione)));
    EXPECT_FALSE(descrizione.isVisible());
    // The steps follow the code as it grows and shrinks. One character, "9", changes nothing; "99"
    // shows the description; back to "9" and then to empty it stays, with its text; "01" is
    // complete and different, so the box is hidden and emptied.
    imposta(codice, QStringLiteral("9"));
    EXPECT_FALSE(descrizione.isVisible());
    imposta(codice, QStringLiteral("99"));
    EXPECT_TRUE(descrizione.isVisible());
    auto& etichetta = dynamic_cast<ui::Label&>(*f.control(QString::fromLatin1(c.etichetta)));
    EXPECT_TRUE(etichetta.isVisible());
    EXPECT_EQ(etichetta.caption().toStdString(), c.didascalia);
    // A text is put in the description so that the last check can tell an emptied box from one
    // that was never filled.
    imposta(descrizione, QStringLiteral("ALTRO"));
    imposta(codice, QStringLiteral("9"));
    imposta(codice, QString());
    EXPECT_TRUE(descrizione.isVisible()) << "deleting the code leaves it";
    imposta(codice, QString::fromLatin1(c.altroCodice));
    EXPECT_FALSE(descrizione.isVisible());
    EXPECT_EQ(descrizione.text(), QString()) << "emptied";
}

INSTANTIATE_TEST_SUITE_P(Codici, AltriTA, ::testing::ValuesIn(kAltri), testsupport::nomeCaso<Altro>);

// The codes left wrong, each with its own message and title.
struct CodiceLasciato {
    const char* nome;
    int scheda;
    // True for the codes of a party, which need a row started and switched to manual entry before
    // they can be typed.
    bool riga;
    const char* casella;
    const char* digitato;
    const char* messaggio;
    const char* titolo;
};

// The titles are compared whole, and those of the state and of the role are not the same: the
// second has an "E" between the two words. Each belongs to its own check and cannot be swapped.
const CodiceLasciato kLasciati[] = {
    {"Oggetto", 2, false, "TxtTipoOg", "1", "Codice Tipo Oggetto inserito non Corretto!", "Riq. 1 / OGGETTO DELL'ATTO"},
    {"Stato", 3, true, "txtStato", "X", "Codice Stato inserito non Corretto!", "Riq. 2 / CEDENTE CESSIONARIO"},
    {"Ruolo", 3, true, "TxtTipoRuolo", "C", "Codice Tipo Ruolo inserito non Corretto!", "Riq. 2 / CEDENTE E CESSIONARIO"},
    {"Provincia", 0, false, "txtPrv(0)", "M", "Codice Provincia inserito non Corretto!",
     "Riq. A / ESTREMI ISCRIZIONE DELLA DOMANDA"},
};

class LasciatiTA : public ModuloTA, public ::testing::WithParamInterface<CodiceLasciato> {};

TEST_P(LasciatiTA, AWrongCodeLeftIsRefusedWithItsMessage) {
    const CodiceLasciato& c = GetParam();
    auto& f = apri();
    f.SSTab->setTab(c.scheda);
    if (c.riga) {
        QTest::mouseClick(f.cmd_2_Aggiungi, Qt::LeftButton);
        // In registry mode the state's box is disabled, so typing into it would never reach the
        // check being tested.
        provaart::spunta(*f.chkTipoSelezione);
    }
    auto& casella = dynamic_cast<ui::TextBox&>(*f.control(QString::fromLatin1(c.casella)));
    boxes->answer(ui::vbOK, QString::fromUtf8(c.messaggio));
    // Typing here includes leaving the box, which is when the code is checked; the wrong text must
    // then be gone, as the last line of the test requires.
    digita(casella, QString::fromLatin1(c.digitato));
    EXPECT_EQ(boxes->pending(), 0);
    ASSERT_FALSE(boxes->shown().isEmpty());
    EXPECT_EQ(boxes->shown().last().request.title.toStdString(), c.titolo);
    EXPECT_EQ(casella.text(), QString());
}

INSTANTIATE_TEST_SUITE_P(Codici, LasciatiTA, ::testing::ValuesIn(kLasciati), testsupport::nomeCaso<CodiceLasciato>);

// The deed's form takes any character and has no check of its own on leaving.
TEST_F(ModuloTA, TheDeedsFormTakesAnyKey) {
    auto& f = apri();
    f.SSTab->setTab(1);
    QTest::mouseClick(f.cmd_0_Aggiungi, Qt::LeftButton);
    // The message is the one of the look-up. If the key had been filtered out the box would have
    // stayed empty, and this answer would remain in the queue.
    boxes->answer(ui::vbOK, QStringLiteral("VALORE NON CORRETTO!"));
    digita(*f.txtFormaAtto, QStringLiteral("1"));
    EXPECT_EQ(boxes->pending(), 0) << "the digit reached the look-up";
    EXPECT_EQ(boxes->shown().size(), 1) << "and nothing else was said";
}

// Another right ("99") asks for its description.
TEST_F(ModuloTA, APartyRowWithoutItsRoleIsRefusedWithTheListOfMissingFields) {
    auto& f = apri();
    // The right is 99, the role is empty and the denominator is missing. Those are the three lines
    // of the message, with the description that 99 requires last; the numerator is given and so is
    // not listed.
    nuovaParte(f, QStringLiteral("ROSSI"), QStringLiteral("RSSMRA80A01H501U"), QStringLiteral("99"), QString(),
               QStringLiteral("1"), QString());
    EXPECT_TRUE(f.txtAltroDiritto->isVisible());
    boxes->answer(ui::vbOK, QStringLiteral("Attenzione i seguenti campi sono obbligatori :\rIn ragione di "
                                           "(denominatore)\rTipo ruolo\rAltro diritto"));
    QTest::mouseClick(f.cmd_2_Salva, Qt::LeftButton);
    EXPECT_EQ(boxes->pending(), 0);
    // Nothing is written when a required field is missing, and the row's Salva stays enabled so
    // that the user can complete what was typed.
    EXPECT_EQ(conta(QStringLiteral("MODULO_TA_CEDENTI_CESSIONARI")), 0);
    EXPECT_TRUE(f.cmd_2_Salva->enabled()) << "the row stays open";
}

// A registry person whose surname holds a hyphen is found whole.
TEST_F(ModuloTA, AHyphenatedSurnameFromTheRegistryIsFoundWhole) {
    auto& f = apri();
    f.SSTab->setTab(3);
    QTest::mouseClick(f.cmd_2_Aggiungi, Qt::LeftButton);
    ASSERT_TRUE(f.CmbCarico->isVisible()) << "a new row starts with the registry";
    // Stays at -1 when the entry is not in the list, which the ASSERT below turns into a clear
    // failure instead of selecting nothing.
    int indice = -1;
    for (int i = 0; i < f.CmbCarico->listCount(); ++i)
        if (f.CmbCarico->list(i) == QLatin1String("DE-ROSA - ANNA")) indice = i;
    ASSERT_GE(indice, 0);
    f.CmbCarico->setListIndex(indice);
    // The entry "DE-ROSA - ANNA" holds two hyphens. Cutting it at the first would give "DE" as
    // surname and find nobody; the other boxes show that the right person was found.
    EXPECT_EQ(f.txt(9).text(), QStringLiteral("DE-ROSA"));
    EXPECT_EQ(f.txt(11).text(), QStringLiteral("ANNA"));
    EXPECT_EQ(f.txt(10).text(), QStringLiteral("DRSNNA85M41F205X"));
    EXPECT_EQ(f.Dtp(2).text(), QStringLiteral("01/08/1985"));
}

// A deed's code changed opens the row for editing and leaves the deeds'
// grid enabled; its other fields disable the grid.
TEST_F(ModuloTA, ADeedsCodeOpensTheRowWithTheGridStillEnabled) {
    esegui(QStringLiteral("INSERT INTO G_ATTI (IDAtto, IDMODULO_TA, codiceFormaAtto, codiceAtto) VALUES (1, 3, 'A', 'A01')"));
    auto& f = apri();
    f.SSTab->setTab(1);
    // The first element names std::pair so that the type of the list can be deduced; the other two
    // can then be plain braces.
    for (auto [codice, valore] : {std::pair{f.txtCodAtto, "A02"}, {f.txtFormaAtto, "B"}, {f.txtCodUffReg, "RM1"}}) {
        // The row is selected again at each turn because the Annulla that ends the turn empties
        // the detail.
        f.Grid(0).setRow(1);
        f.Grid(0).onSelChange();
        // Showing a row must not by itself open it for editing; otherwise the checks after the
        // change would prove nothing.
        ASSERT_FALSE(f.cmd_0_Salva->enabled());
        codice->setText(QString::fromLatin1(valore));
        EXPECT_TRUE(f.cmd_0_Salva->enabled()) << codice->name().toStdString();
        EXPECT_TRUE(f.cmd_0_Annulla->enabled());
        EXPECT_FALSE(f.cmd_0_Aggiungi->enabled());
        EXPECT_FALSE(f.cmd_0_Cancella->enabled());
        EXPECT_TRUE(f.Grid(0).enabled()) << codice->name().toStdString();
        // Drops the change, so each of the three codes starts from the stored deed with editing
        // closed.
        QTest::mouseClick(f.cmd_0_Annulla, Qt::LeftButton);
    }
    f.Grid(0).setRow(1);
    f.Grid(0).onSelChange();
    // The contrast with the loop above: this field also opens the row but disables the grid, so
    // the user cannot move to another deed until the edit is stored or cancelled.
    f.txt(76).setText(QStringLiteral("99"));
    EXPECT_FALSE(f.Grid(0).enabled()) << "the repertory number";
}

// Changing the sex of a shown row opens the row for editing like any other
// of its fields.
TEST_F(ModuloTA, ChangingTheSexOfAShownRowOpensItForEditing) {
    parteSalvata(1, "CD", "1", "1");
    auto& f = apri();
    f.SSTab->setTab(3);
    f.Grid(1).setRow(1);
    f.Grid(1).onSelChange();
    ASSERT_FALSE(f.cmd_2_Salva->enabled());
    f.cmb1(0).setText(QStringLiteral("F"));
    EXPECT_TRUE(f.cmd_2_Salva->enabled());
    // Unlike a deed's code, the sex disables the grid of its panel while the row is open.
    EXPECT_FALSE(f.Grid(1).enabled());
    EXPECT_TRUE(f.datiModificati);
}

// A shown party whose citizenship code the list does not hold (an imported
// row) stops the save, though the row itself is not being edited.
TEST_F(ModuloTA, AWrongCitizenshipCodeStopsTheSaveOfTheForm) {
    parteSalvata(1, "CD", "1", "1");
    // No condition is needed, as the table holds only the row just inserted. The code goes in
    // through SQL because the window refuses a wrong one when its box is left.
    esegui(QStringLiteral("UPDATE MODULO_TA_CEDENTI_CESSIONARI SET codiceCittadinanza = 'ZZ'"));
    auto& f = apri();
    f.SSTab->setTab(3);
    // The party has to be shown for its code to be in the box that the save examines; the row's
    // Salva stays disabled, so it is not being edited.
    f.Grid(1).setRow(1);
    f.Grid(1).onSelChange();
    ASSERT_EQ(f.txtStato->text(), QStringLiteral("ZZ"));
    ASSERT_FALSE(f.cmd_2_Salva->enabled());
    f.SSTab->setTab(1);
    // A change outside the party gives the form something to save, and another tab is in front.
    // The check on tab 3 below can then pass only if the save itself brought the party's tab
    // forward.
    digita(f.txt(3), QStringLiteral("ALTRO"));
    boxes->answer(ui::vbOK, QStringLiteral("Codice Stato Cittadinanza inserito non Corretto!"));
    QTest::mouseClick(f.cmd_Salva, Qt::LeftButton);
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(f.SSTab->tab(), 3);
    EXPECT_TRUE(f.datiModificati) << "nothing saved";
    // Read from the database: the description typed above must not have been stored, since the
    // check comes before any writing.
    EXPECT_EQ(testo(QStringLiteral("SELECT altroOggettoDescrizione FROM MODULO_TA")), QString());
}

// The first row lacks both parts of its share and gets 1/1 on opening; the second has only the
// denominator 4 and is not touched, since completing it would invent a share.
TEST_F(ModuloTA, AStoredPartyWithoutItsShareHoldsAWholeShareFromTheFirstOpening) {
    esegui(QStringLiteral("INSERT INTO MODULO_TA_CEDENTI_CESSIONARI (IDPersona, IDMODULO_TA, cognomeDenominazione, "
                          "codiceTipoRuolo, frazioneNumeratore) VALUES (1, 3, 'ROSSI SRL', 'CD', NULL)"));
    esegui(QStringLiteral("INSERT INTO MODULO_TA_CEDENTI_CESSIONARI (IDPersona, IDMODULO_TA, cognomeDenominazione, "
                          "codiceTipoRuolo, frazioneDenominatore) VALUES (2, 3, 'VERDI SRL', 'CS', 4)"));
    auto& f = apri();
    EXPECT_EQ(f.Grid(1).textMatrix(1, 8), QStringLiteral("1"));
    // riga reads the first record, so the ordering makes it the row of person 1, the one completed
    // on opening.
    EXPECT_EQ(provaart::riga(baseDati(), QStringLiteral("SELECT frazioneNumeratore, frazioneDenominatore FROM "
                                                        "MODULO_TA_CEDENTI_CESSIONARI ORDER BY IDPersona")),
              QStringLiteral("1/1")) << "stored, whatever the user does next";
    EXPECT_EQ(testo(QStringLiteral("SELECT frazioneNumeratore FROM MODULO_TA_CEDENTI_CESSIONARI WHERE IDPersona = 2")),
              QString()) << "one part given: left as it is";
    // The completion is written to the table directly and does not mark the form as modified, so
    // the user is not asked to save something he did not do.
    EXPECT_FALSE(f.datiModificati);
}

// The share's parts take six characters, their grouping separators counted,
// and the REA numbers seven, whatever their columns would allow; a key
// beyond is refused with the kit's notice.
struct Lunghezza {
    const char* nome;
    int casella;
    const char* digitato;
    const char* mostrato;
};

// The share boxes group thousands while typing: after 12345 the text is "12.345", already six
// characters, so the 6 and the 7 are refused. The REA boxes do not group, so of nine digits the
// first seven stay.
const Lunghezza kLunghezze[] = {
    {"Numeratore", 12, "1234567", "12.345"},
    {"Denominatore", 13, "1234567", "12.345"},
    {"ReaCessionario", 8, "123456789", "1234567"},
    {"ReaCedente", 14, "123456789", "1234567"},
};

class LunghezzeTA : public ModuloTA, public ::testing::WithParamInterface<Lunghezza> {};

TEST_P(LunghezzeTA, TheBoxTakesNoKeyBeyondItsLength) {
    const Lunghezza& c = GetParam();
    auto& f = apri();
    // Only the share boxes need a party row; the two REA boxes belong to panel A and can be typed
    // in as soon as the window opens.
    if (c.casella == 12 || c.casella == 13) {
        f.SSTab->setTab(3);
        QTest::mouseClick(f.cmd_2_Aggiungi, Qt::LeftButton);
    }
    const int massimo = c.casella == 12 || c.casella == 13 ? 6 : 7;
    boxes->answer(ui::vbOK, QStringLiteral("Il campo accetta al massimo %1 caratteri.").arg(massimo));
    digita(f.txt(c.casella), QString::fromLatin1(c.digitato));
    EXPECT_EQ(boxes->pending(), 0) << "the key beyond is refused, saying so";
    EXPECT_EQ(f.txt(c.casella).text().toStdString(), c.mostrato);
}

INSTANTIATE_TEST_SUITE_P(Caselle, LunghezzeTA, ::testing::ValuesIn(kLunghezze), testsupport::nomeCaso<Lunghezza>);

// The tax code takes the keys of any text (a blank included) and another
// right is kept as typed when its box is left.
struct Digitato {
    const char* nome;
    const char* casella;
    const char* digitato;
    const char* mostrato;
};

// The second text ends with a blank on purpose: the box turns it to capitals but must not trim it.
const Digitato kDigitati[] = {
    {"CodiceFiscale", "txt(10)", "RSS MRA", "RSS MRA"},
    {"AltroDiritto", "txtAltroDiritto", "usufrutto ", "USUFRUTTO "},
};

class DigitatiTA : public ModuloTA, public ::testing::WithParamInterface<Digitato> {};

TEST_P(DigitatiTA, ThePartysBoxShowsWhatWasTyped) {
    const Digitato& c = GetParam();
    auto& f = apri();
    f.SSTab->setTab(3);
    QTest::mouseClick(f.cmd_2_Aggiungi, Qt::LeftButton);
    provaart::spunta(*f.chkTipoSelezione);
    // Typed in both cases, though only the description needs it: that box is visible only when the
    // right is 99.
    digita(*f.TxtTipoDir, QStringLiteral("99"));
    auto& casella = dynamic_cast<ui::TextBox&>(*f.control(QString::fromLatin1(c.casella)));
    digita(casella, QString::fromLatin1(c.digitato));
    EXPECT_EQ(casella.text().toStdString(), c.mostrato);
}

INSTANTIATE_TEST_SUITE_P(Caselle, DigitatiTA, ::testing::ValuesIn(kDigitati), testsupport::nomeCaso<Digitato>);

// The keys that withdraw a choice: Backspace and Delete a registration
// option, only Delete the statute's "Sì" (and the flag behind it); Space
// withdraws neither.
struct TastoOpzione {
    const char* nome;
    // Selects which of the two controls receives the key, and whether the extra checks on the
    // deed's row apply.
    bool registrazione;  // a registration option, else the deed's "Sì"
    Qt::Key tasto;
    bool ritirata;
};

// The two kinds differ only on Backspace, which withdraws a registration option but leaves the
// statute's answer in place.
const TastoOpzione kTastiOpzione[] = {
    {"RegistrazioneBackspace", true, Qt::Key_Backspace, true},
    {"RegistrazioneDelete", true, Qt::Key_Delete, true},
    {"RegistrazioneSpazio", true, Qt::Key_Space, false},
    {"AllegatoBackspace", false, Qt::Key_Backspace, false},
    {"AllegatoDelete", false, Qt::Key_Delete, true},
    {"AllegatoSpazio", false, Qt::Key_Space, false},
};

class TastiOpzioneTA : public ModuloTA, public ::testing::WithParamInterface<TastoOpzione> {};

TEST_P(TastiOpzioneTA, OnlyTheFormsKeysWithdrawTheChoice) {
    const TastoOpzione& c = GetParam();
    // Both choices are stored beforehand, so the window opens with them already made and nothing
    // modified; any change seen later comes from the key alone.
    esegui(QStringLiteral("UPDATE MODULO_TA SET cedenteSICessionarioNO = True WHERE IDModuloTA = 3"));
    esegui(QStringLiteral("INSERT INTO G_ATTI (IDAtto, IDMODULO_TA, codiceFormaAtto, codiceAtto, "
                          "allegato_statuto_patto_integrale) VALUES (1, 3, 'A', 'A01', 'S')"));
    auto& f = apri();
    ui::OptionButton* o = &f.optCedenteCessionario(2);
    if (!c.registrazione) {
        f.SSTab->setTab(1);
        f.Grid(0).setRow(1);
        f.Grid(0).onSelChange();
        o = &f.Opt(41);
    }
    ASSERT_TRUE(o->value());
    ASSERT_FALSE(f.datiModificati);
    // The control takes the focus before the key, as it would when reached by a user.
    o->setFocus();
    QTest::keyClick(o, c.tasto);
    EXPECT_EQ(o->value(), !c.ritirata);
    EXPECT_EQ(f.datiModificati, c.ritirata);
    if (!c.registrazione) {
        // The box that holds the flag must follow the option: Delete empties it, and any other key
        // leaves the "S" that was loaded.
        EXPECT_EQ(f.txt(6).text(), c.ritirata ? QString() : QStringLiteral("S"));
        EXPECT_EQ(f.cmd_0_Salva->enabled(), c.ritirata) << "the deed's row is being edited";
    }
}

INSTANTIATE_TEST_SUITE_P(Tasti, TastiOpzioneTA, ::testing::ValuesIn(kTastiOpzione), testsupport::nomeCaso<TastoOpzione>);

// A save and its reload leave the registry button worded as the party
// switch last set it.
TEST_F(ModuloTA, TheRegistryButtonKeepsTheSwitchsWordsAfterASave) {
    auto& f = apri();
    nuovaParte(f, QStringLiteral("ROSSI"), QStringLiteral("RSSMRA80A01H501U"), QStringLiteral("01"),
               QStringLiteral("CD"), QStringLiteral("1"), QStringLiteral("1"));
    ASSERT_EQ(f.Cmd->caption(), QStringLiteral("Anagrafica Persone"));
    // The form's Salva is pressed with the party row still open, and it stores that row too, as
    // the count on the next line confirms.
    QTest::mouseClick(f.cmd_Salva, Qt::LeftButton);
    ASSERT_EQ(conta(QStringLiteral("MODULO_TA_CEDENTI_CESSIONARI")), 1);
    ASSERT_FALSE(f.datiModificati);
    EXPECT_EQ(f.Cmd->caption(), QStringLiteral("Anagrafica Persone"));
}

// ---- Squaring on closing --------------------------------------------------------

TEST_F(ModuloTA, ClosingAWindowThatStoredNothingLeavesTheFilingStateAlone) {
    parteSalvata(1, "CD", "1", "1");
    auto& f = apri();
    QTest::mouseClick(f.cmd_Chiudi, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(statoPratica(), 20);
    EXPECT_EQ(boxes->shown().size(), 0) << "no squaring warning";
}

// The transferor was there at the opening and the transferee is added and saved afterwards. Only
// by counting both does the squaring find 1/1 on each side and set the state to 15.
TEST_F(ModuloTA, TheSquaringCountsTheRowsStoredSinceTheWindowOpened) {
    parteSalvata(1, "CD", "1", "1");
    auto& f = apri();
    nuovaParte(f, QStringLiteral("ROSSI"), QStringLiteral("RSSMRA80A01H501U"), QStringLiteral("01"),
               QStringLiteral("CS"), QStringLiteral("1"), QStringLiteral("1"));
    QTest::mouseClick(f.cmd_Salva, Qt::LeftButton);
    ASSERT_FALSE(f.datiModificati);
    QTest::mouseClick(f.cmd_Chiudi, Qt::LeftButton);
    EXPECT_EQ(statoPratica(), 15);
}

TEST_F(ModuloTA, ADeletedTransfereeNoLongerCountsAndTheFilingIsMarkedUnsquared) {
    parteSalvata(1, "CD", "1", "1");
    parteSalvata(2, "CS", "1", "1");
    auto& f = apri();
    f.SSTab->setTab(3);
    f.Grid(1).setRow(2);
    f.Grid(1).onSelChange();
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    QTest::mouseClick(f.cmd_2_Cancella, Qt::LeftButton);
    // The deletion is carried out only here. Without this save the transferee would still be in
    // the table and nothing stored, so closing would give no warning.
    QTest::mouseClick(f.cmd_Salva, Qt::LeftButton);
    // Only the opening words of the message are given; its full text is checked by the
    // QuadratureTA cases.
    boxes->answer(ui::vbOK, QStringLiteral("Non è stato inserito alcun cessionario"));
    QTest::mouseClick(f.cmd_Chiudi, Qt::LeftButton);
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(statoPratica(), 10);
}

// The transferor holds 1/2 and the transferee 1/1: both sides are present, so it is the sum of the
// transferors, one half instead of one, that is reported.
TEST_F(ModuloTA, SharesThatDoNotSumToOneAreReported) {
    parteSalvata(1, "CD", "1", "2");
    parteSalvata(2, "CS", "1", "1");
    auto& f = apri();
    // A change unrelated to the shares, made only so that the save stores something; without it
    // the window would close without squaring.
    f.txt(3).setText(QStringLiteral("X"));
    QTest::mouseClick(f.cmd_Salva, Qt::LeftButton);
    boxes->answer(ui::vbOK, QStringLiteral("Le somme delle frazioni di quota"));
    QTest::mouseClick(f.cmd_Chiudi, Qt::LeftButton);
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(statoPratica(), 10);
}

// The squaring's three warnings, each whole, with the exclamation icon.
struct Quadratura {
    const char* nome;
    const char* ruolo1;
    const char* den1;
    // A null pointer means that the case has a single party, and the side without one is what the
    // warning is about.
    const char* ruolo2;
    const char* messaggio;
};

// The first two cases leave one side empty; the third has both, with a transferor of 1/2 against a
// transferee of 1/1. Each message is written out whole, accents and quotes included.
const Quadratura kQuadrature[] = {
    {"SenzaCedente", "CS", "1", nullptr,
     "Non è stato inserito alcun cedente con tipo diritto 'piena proprietà' (01), 'nuda proprietà' (05) o "
     "'intestazione fiduciaria' (09)."},
    {"SenzaCessionario", "CD", "1", nullptr,
     "Non è stato inserito alcun cessionario con tipo diritto 'piena proprietà' (01), 'nuda proprietà' (05) o "
     "'intestazione fiduciaria' (09)."},
    {"SommeDiverse", "CD", "2", "CS",
     "Le somme delle frazioni di quota per i cedenti e cessionari con tipo diritto 'piena proprietà' (01), 'nuda "
     "proprietà' (05) o 'intestazione fiduciaria' (09) devono essere pari all'unità."},
};

class QuadratureTA : public ModuloTA, public ::testing::WithParamInterface<Quadratura> {};

TEST_P(QuadratureTA, TheSquaringWarnsWithTheWholeText) {
    const Quadratura& q = GetParam();
    parteSalvata(1, q.ruolo1, "1", q.den1);
    if (q.ruolo2) parteSalvata(2, q.ruolo2, "1", "1");
    auto& f = apri();
    f.txt(3).setText(QStringLiteral("X"));
    QTest::mouseClick(f.cmd_Salva, Qt::LeftButton);
    const QString testo = QString::fromUtf8(q.messaggio);
    boxes->answer(ui::vbOK, testo);
    QTest::mouseClick(f.cmd_Chiudi, Qt::LeftButton);
    ASSERT_FALSE(boxes->shown().isEmpty());
    // The prompt is compared for equality because an answer may be queued with just part of the
    // text, so its being used does not prove the rest of the message.
    EXPECT_EQ(boxes->shown().last().request.prompt, testo);
    EXPECT_EQ(boxes->shown().last().request.buttons, ui::vbExclamation);
    EXPECT_EQ(statoPratica(), 10);
}

INSTANTIATE_TEST_SUITE_P(Avvisi, QuadratureTA, ::testing::ValuesIn(kQuadrature), testsupport::nomeCaso<Quadratura>);

// ---- Panel A ----------------------------------------------------------------------

TEST_F(ModuloTA, ARegisteredTransferorTakesTheHeadersChamberAndREA) {
    auto& f = apri();
    provaart::spunta(f.optCedenteCessionario(2));
    EXPECT_EQ(f.txtPrv(0).text(), QStringLiteral("MI"));
    EXPECT_EQ(f.txt(14).text(), QStringLiteral("654321"));
    EXPECT_FALSE(f.txt(8).enabled());
}

TEST_F(ModuloTA, AnIncompletePanelAAsksWhetherToGoOn) {
    auto& f = apri();
    provaart::spunta(f.optCedenteCessionario(0));
    // Two boxes follow one another, the notice and then the question, and the answers are queued
    // in that order. The "No" to the second gives up the save.
    boxes->answer(ui::vbOK, QStringLiteral("Nel riquadro A, mancano uno più dati relativi al cedente e/o cessionario"));
    boxes->answer(ui::vbNo, QStringLiteral("Continuare?"));
    QTest::mouseClick(f.cmd_Salva, Qt::LeftButton);
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_TRUE(f.datiModificati) << "nothing saved";
    // The option ticked in the window must not have reached the table, where the flag still reads
    // "Falso".
    EXPECT_EQ(testo(QStringLiteral("SELECT cedenteSICessionarioSI FROM MODULO_TA")), QStringLiteral("Falso"));
}

// The registry button: "Anagrafica Persona" as the window opens, then the
// switch's words for a company and for persons.
TEST_F(ModuloTA, TheRegistryButtonIsWordedAsTheWindowAndTheSwitchWordIt) {
    auto& f = apri();
    EXPECT_EQ(f.Cmd->caption(), QStringLiteral("Anagrafica Persona"));
    // The caption is checked before any party is touched, then after each turn of the switch.
    // Going back to persons gives "Persone" and not the "Persona" of the opening, so the two
    // wordings must be kept apart.
    f.SSTab->setTab(3);
    QTest::mouseClick(f.cmd_2_Aggiungi, Qt::LeftButton);
    provaart::spunta(f.OptPersona(1));
    EXPECT_EQ(f.Cmd->caption(), QStringLiteral("Anagrafica Impresa"));
    provaart::spunta(f.OptPersona(0));
    EXPECT_EQ(f.Cmd->caption(), QStringLiteral("Anagrafica Persone"));
}

TEST_F(ModuloTA, AReadOnlyFilingHidesEveryButtonThatWrites) {
    // Set before the window opens, because the notice appears during the opening; its answer is
    // queued beforehand for the same reason.
    globali().praticaNonModificabile = true;
    boxes->answer(ui::vbOK, QStringLiteral("La pratica non è modificabile!"));
    auto& f = apri();
    // The list mixes buttons from several tabs, so isVisible() would not do: in Qt it is false
    // also for a button whose page is not in front.
    for (ui::CommandButton* b : {f.cmd_Salva, f.cmd_Annulla, f.cmd_0_Aggiungi, f.cmd_0_Cancella, f.cmd_2_Aggiungi,
                                 f.cmd_2_Cancella, &f.cmdCancellaRiquadro(65)})
        EXPECT_FALSE(b->visible()) << b->displayName().toStdString();
}

// The help address ends with an anchor that depends on the tab: with the parties' tab in front it
// points to their section of the page.
TEST_F(ModuloTA, HelpFollowsTheTabInFront) {
    auto& f = apri();
    f.SSTab->setTab(3);
    EXPECT_EQ(f.FileHelp(), QStringLiteral("MODULO-TA.htm#CedenteCessionario"));
}

}  // namespace
