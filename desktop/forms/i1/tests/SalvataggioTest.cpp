// The save of I1: the checks of the codes, the tax codes and the VAT number
// with their messages, the rows still open in the grid panels, and the
// closing questions.

#include "desktop/forms/i1/tests/BaseI1.h"

#include <QTest>

#include <functional>

namespace {

using provai1::clic;

using provai1::kCodiceFiscale;

// Adds nothing to the base, but gives these tests a suite name of their own and a parent for the
// parameterised fixtures below.
class SalvataggioI1 : public provai1::BaseI1 {};

// One wrong field of the form row: what is set, the message, its title and
// the tabs brought to the front (-1: not changed).
struct CasoControllo {
    const char* nome;
    // Applied to the open window after a valid change has been typed, so the save has something to
    // write if its checks let it through.
    std::function<void(frm_36_ModuloI1&)> sbaglia;
    const char* messaggio;
    const char* titolo;
    int scheda;
    int schedaInterna;
};

// The titles are compared letter by letter with the box's title, spaces and apostrophes included.
const char* const kImprenditore = "Riq. 1 / DATI ANAGRAFICI DELL' IMPRENDITORE";
const char* const kResidenza = "Riq. 2 / RESIDENZA DELL' IMPRENDITORE";
const char* const kSede = "Riq. 5 / SEDE DELL' IMPRESA";

const CasoControllo kControlli[] = {
    // A country code of two letters is looked up quietly and kept: its list shows nothing.
    {"Cittadinanza", [](frm_36_ModuloI1& f) { f.TxtStato(7).setText(QStringLiteral("IX")); },
     "Codice Stato Cittadinanza inserito non Corretto!", kImprenditore, 1, 0},
    {"StatoNascita", [](frm_36_ModuloI1& f) { f.TxtStato(4).setText(QStringLiteral("IX")); },
     "Codice Stato Nascita inserito non Corretto!", kImprenditore, 1, 0},
    {"ProvinciaNascita",
     [](frm_36_ModuloI1& f) {
         // The municipality is emptied first, so that it does not stand against a province that
         // cannot match it. 'R' alone is no province code, unlike 'RM'.
         f.txt(50).setText(QString());
         f.TxtPrv(0).setText(QStringLiteral("R"));
     },
     "Codice Provincia non Corretto!", kImprenditore, 1, 0},
    {"StatoResidenza", [](frm_36_ModuloI1& f) { f.TxtStato(5).setText(QStringLiteral("IX")); },
     "Codice Stato Residenza inserito non Corretto!", kResidenza, 1, 1},
    {"ProvinciaResidenza",
     [](frm_36_ModuloI1& f) {
         // Same preparation as for the birth province, on the residence pair: box 48 with province
         // 1.
         f.txt(48).setText(QString());
         f.TxtPrv(1).setText(QStringLiteral("R"));
     },
     "Codice Provincia non Corretto!", kResidenza, 1, 1},
    {"StatoSede", [](frm_36_ModuloI1& f) { f.TxtStato(6).setText(QStringLiteral("IX")); },
     "Codice Stato Residenza inserito non Corretto!", kSede, 2, -1},
    {"ProvinciaSede",
     [](frm_36_ModuloI1& f) {
         // The seat uses box 46 with province 2. It has no nested tab, hence the -1 at the end of
         // the case.
         f.txt(46).setText(QString());
         f.TxtPrv(2).setText(QStringLiteral("R"));
     },
     "Codice Provincia non Corretto!", kSede, 2, -1},
    {"CodiceFiscaleAC", [](frm_36_ModuloI1& f) { f.txt(26).setText(QStringLiteral("12345678901")); },
     "Codice fiscale errato.", "Riq. AC / INPS-ASSICURAZIONE PREVIDENZIALE COMMERCIO", -1, -1},
    {"PartitaIVA", [](frm_36_ModuloI1& f) { f.txt(0).setText(QStringLiteral("12345678901")); },
     "Partita IVA non corretta!", "Riq. 1 / Dati anagrafici dell'imprenditore", 1, 0},
    {"DataNascitaMancante", [](frm_36_ModuloI1& f) { f.dtp(10).setText(QString()); }, "Inserire data di nascita",
     kImprenditore, 1, 0},
};

class ControlliI1 : public SalvataggioI1, public ::testing::WithParamInterface<CasoControllo> {};

TEST_P(ControlliI1, AWrongFieldStopsTheSaveWithItsMessageOnItsTab) {
    const CasoControllo& c = GetParam();
    frm_36_ModuloI1& f = apri();
    // The starting tabs, 8 and 4, are ones that no case expects, so a move to the field's tab can
    // be told from no move at all.
    f.SSTab1->setTab(8);
    f.SSTab2->setTab(4);
    // A probe: this value is correct, and its column must still be empty after the refusal, which
    // shows that the checks come before the form row is written.
    f.txt(13).setText(QStringLiteral("DA MARIO"));
    c.sbaglia(f);
    // The answer is queued beforehand because the box opens inside SalvaModulo().
    boxes->answer(ui::vbOK, QString::fromUtf8(c.messaggio));
    EXPECT_FALSE(f.SalvaModulo());
    ASSERT_EQ(boxes->shown().size(), 1);
    EXPECT_EQ(ultimoTitolo().toStdString(), c.titolo);
    // The mask drops the button set, held in the low four bits, and keeps the icon: in the VB
    // numbering an exclamation with OK is 48 + 0, and 48 & 0xF0 is 48.
    EXPECT_EQ(boxes->shown().last().request.buttons & 0xF0, ui::vbExclamation);
    // With -1 the tab must be where the test put it. StatoSede moves to tab 2 and leaves the
    // nested one on 4; CodiceFiscaleAC moves neither.
    EXPECT_EQ(f.SSTab1->tab(), c.scheda >= 0 ? c.scheda : 8);
    EXPECT_EQ(f.SSTab2->tab(), c.schedaInterna >= 0 ? c.schedaInterna : 4);
    EXPECT_EQ(i1("insegna"), QString()) << "nothing of the row is written";
    // The change is still pending after a refusal, so closing the window would ask about it again.
    EXPECT_TRUE(f.datiModificati);
    EXPECT_TRUE(f.erroreControlli);
}

// The case names become test names, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Campi, ControlliI1, ::testing::ValuesIn(kControlli),
                         [](const ::testing::TestParamInfo<CasoControllo>& i) { return std::string(i.param.nome); });

TEST_F(SalvataggioI1, TheFirstWrongFieldHidesTheOthers) {
    frm_36_ModuloI1& f = apri();
    f.TxtStato(7).setText(QStringLiteral("IX"));
    f.txt(0).setText(QStringLiteral("12345678901"));
    // Citizenship comes before the VAT number in the checks, and the save stops at the first
    // failure: two wrong fields, one box.
    boxes->answer(ui::vbOK, QStringLiteral("Codice Stato Cittadinanza inserito non Corretto!"));
    EXPECT_FALSE(f.SalvaModulo());
    EXPECT_EQ(boxes->shown().size(), 1);
    // Set right, the save goes through; empty codes pass.
    f.TxtStato(7).setText(QStringLiteral("I"));
    // An empty VAT number and an empty panel AC tax code are accepted; the check is for a wrong
    // value, not for a missing one.
    f.txt(0).setText(QString());
    f.txt(26).setText(QString());
    EXPECT_TRUE(f.SalvaModulo());
}

TEST_F(SalvataggioI1, ATaxCodeThatDisagreesWithTheBirthDateIsExplainedByItsCheck) {
    frm_36_ModuloI1& f = apri();
    // The stored tax code RSSMRA80A01H501U carries 1 January 1980 in "80A01". One day later is a
    // valid date in itself but contradicts the code.
    f.dtp(10).setText(QStringLiteral("02/01/1980"));
    boxes->answer(ui::vbOK, QStringLiteral("non congruente con la data di nascita"));
    EXPECT_FALSE(f.SalvaModulo());
    EXPECT_EQ(f.SSTab1->tab(), 1);
    EXPECT_EQ(i1("dataNascita").toStdString(), "01/01/1980");
}

TEST_F(SalvataggioI1, WithoutChangesTheSaveDoesNothing) {
    frm_36_ModuloI1& f = apri();
    // False here means that nothing was saved, not that a check failed: no box appears.
    EXPECT_FALSE(f.salvaModulo());
    EXPECT_TRUE(boxes->shown().isEmpty());
}

TEST_F(SalvataggioI1, AWrongSeatMunicipalityKeepsTheWindowOpenOnTheClosingYes) {
    frm_36_ModuloI1& f = apri();
    // The seat's province is still Rome's, so the municipality exists but belongs to another
    // province.
    f.txt(46).setText(QStringLiteral("MILANO"));
    boxes->answer(ui::vbYes, QStringLiteral("Vuoi salvare i dati modificati?"));
    // Two OK answers follow the Yes: one for the lookup's own box and one for the warning of the
    // save. The order of the queue is the order in which the boxes open.
    boxes->answer(ui::vbOK);  // the municipality check's own box
    boxes->answer(ui::vbOK, QStringLiteral("Il Comune digitato non corrisponde alla Provincia selezionata!"));
    f.unload();
    EXPECT_EQ(ultimoTitolo().toStdString(), "Riq. 5 / SEDE DELL' IMPRESA (Impostazioni nella Cartella Dati Generali)");
    EXPECT_TRUE(f.isVisible()) << "the window stays open";
    EXPECT_EQ(i1("comuneSede").toStdString(), "ROMA");
}

// The order of the save's checks: the form row's fields, the rows still
// open, the VAT number, then the seat's municipality, then birth and
// residence together.
TEST_F(SalvataggioI1, TheFieldsAreCheckedBeforeTheMunicipalities) {
    frm_36_ModuloI1& f = apri();
    f.txt(46).setText(QStringLiteral("MILANO"));
    f.TxtStato(7).setText(QStringLiteral("IX"));
    boxes->answer(ui::vbOK, QStringLiteral("Codice Stato Cittadinanza inserito non Corretto!"));
    EXPECT_FALSE(f.SalvaModulo());
    ASSERT_EQ(boxes->shown().size(), 1) << "the wrong seat is not looked up yet";
}

TEST_F(SalvataggioI1, AWrongPlaceOfBirthAndResidenceAreBothLookedUpBeforeOneWarning) {
    frm_36_ModuloI1& f = apri();
    // Birth and residence are both wrong. The lookup of the second runs although the first has
    // failed, and one common warning closes the pair, which makes three boxes.
    f.txt(50).setText(QStringLiteral("MILANO"));
    f.txt(48).setText(QStringLiteral("TORINO"));
    boxes->answer(ui::vbOK, QStringLiteral("MILANO"));
    boxes->answer(ui::vbOK, QStringLiteral("TORINO"));
    boxes->answer(ui::vbOK, QStringLiteral("Il Comune digitato non corrisponde alla Provincia selezionata!"));
    EXPECT_FALSE(f.SalvaModulo());
    ASSERT_EQ(boxes->shown().size(), 3);
    EXPECT_EQ(ultimoTitolo().toStdString(), "Riq. Dati Generali");
    EXPECT_EQ(i1("comuneResidenza").toStdString(), "ROMA");
}

TEST_F(SalvataggioI1, ASoundOpenRowIsStoredBeforeAWrongVatNumberIsRefused) {
    frm_36_ModuloI1& f = apri();
    // Button 6 opens a new row of the relatives' grid, and it is left open on purpose: the save
    // has to take it in.
    clic(f.cmd(6));
    f.txt(39).setText(QStringLiteral("VERDI"));
    f.txt(40).setText(QStringLiteral("GIUSEPPE"));
    f.txt(41).setText(QStringLiteral("VRDGPP85M10H501S"));
    f.txt(0).setText(QStringLiteral("12345678901"));
    boxes->answer(ui::vbOK, QStringLiteral("Partita IVA non corretta!"));
    EXPECT_FALSE(f.SalvaModulo());
    // The row is already in its table when the VAT number is refused, so a false result does not
    // mean that the database is untouched.
    EXPECT_EQ(conta(QStringLiteral("G_FAMILIARI_PARTECIPI_ATTIVITA"), QStringLiteral("codiceFiscale = 'VRDGPP85M10H501S'")), 1);
    EXPECT_TRUE(f.datiModificati);
}

// ---- Rows still open in the grid panels -----------------------------------------------

struct CasoRiga {
    const char* nome;
    // Index of the button that opens a new row in the grid under test; compila then fills the
    // fields of that row.
    int aggiungi;
    std::function<void(frm_36_ModuloI1&)> compila;
    const char* messaggio;
    const char* titolo;
    const char* tabella;
};

const CasoRiga kRighe[] = {
    {"FamiliarePartecipeSenzaCodice", 6,
     [](frm_36_ModuloI1& f) { f.txt(39).setText(QStringLiteral("VERDI")); }, "Codice fiscale non inserito.",
     "Riq. 20 / LAVORO PRESTATO DA TERZI E FAMILIARI PARTECIPI ALL' ATTIVITÀ  DELL' IMPRESA",
     "G_FAMILIARI_PARTECIPI_ATTIVITA"},
    {"FamiliarePartecipeCodiceDiAltri", 6,
     [](frm_36_ModuloI1& f) {
         // The code belongs to GIUSEPPE VERDI. For FRANCO NERI it would begin NREFNC instead of
         // VRDGPP, so it is refused although well formed.
         f.txt(39).setText(QStringLiteral("NERI"));
         f.txt(40).setText(QStringLiteral("FRANCO"));
         f.txt(41).setText(QStringLiteral("VRDGPP85M10H501S"));
     },
     "Codice fiscale errato.",
     "Riq. 20 / LAVORO PRESTATO DA TERZI E FAMILIARI PARTECIPI ALL' ATTIVITÀ  DELL' IMPRESA",
     "G_FAMILIARI_PARTECIPI_ATTIVITA"},
    {"FamiliareCollaboratoreSenzaData", 14,
     [](frm_36_ModuloI1& f) {
         // The tax code holds a birth date, but the date field is asked for all the same.
         f.txt(43).setText(QStringLiteral("VERDI"));
         f.txt(45).setText(QStringLiteral("VRDGPP85M10H501S"));
     },
     "Inserire data di nascita", "Riq. AA / DATI ARTIGIANI", "G_FAMILIARI_COLLABORATORI"},
    {"AlboConProvinciaDiUnaLettera", 12,
     [](frm_36_ModuloI1& f) {
         f.TxtEnte->setText(QStringLiteral("OP"));
         f.TxtPrv(5).setText(QStringLiteral("R"));
     },
     "Codice Provincia non Corretto!", "Riq. 15 / ISCRIZIONI IN ALBI, RUOLI, ELENCHI, REGISTRI ETC.", "G_ALBI_RUOLI"},
};

class RigheI1 : public SalvataggioI1, public ::testing::WithParamInterface<CasoRiga> {};

TEST_P(RigheI1, AnOpenRowThatFailsItsCheckStopsTheSave) {
    const CasoRiga& c = GetParam();
    frm_36_ModuloI1& f = apri();
    clic(f.cmd(c.aggiungi));
    c.compila(f);
    boxes->answer(ui::vbOK, QString::fromUtf8(c.messaggio));
    EXPECT_FALSE(f.SalvaModulo());
    EXPECT_EQ(ultimoTitolo().toStdString(), c.titolo);
    // The refused row must not reach its table, not even in part.
    EXPECT_EQ(conta(QString::fromLatin1(c.tabella)), 0);
    EXPECT_TRUE(f.erroreControlli);
}

INSTANTIATE_TEST_SUITE_P(Righe, RigheI1, ::testing::ValuesIn(kRighe),
                         [](const ::testing::TestParamInfo<CasoRiga>& i) { return std::string(i.param.nome); });

TEST_F(SalvataggioI1, SoundOpenRowsAreStoredWithTheForm) {
    frm_36_ModuloI1& f = apri();
    clic(f.cmd(6));
    f.txt(39).setText(QStringLiteral("VERDI"));
    f.txt(40).setText(QStringLiteral("GIUSEPPE"));
    f.txt(41).setText(QStringLiteral("VRDGPP85M10H501S"));
    // The second row is opened while the first is still open in another grid. One save has to
    // store both.
    clic(f.cmd(14));
    f.txt(43).setText(QStringLiteral("ROSSI"));
    f.txt(44).setText(QStringLiteral("LAURA"));
    f.txt(45).setText(QStringLiteral("RSSLRA82A41H501Z"));
    f.dtp(6).setText(QStringLiteral("01/01/1982"));
    f.Com(0).setListIndex(1);
    // Just the code is typed; the description CONIUGE stored with it comes from the code.
    f.TxtGradoPar(1).setText(QStringLiteral("CG"));
    EXPECT_TRUE(f.SalvaModulo());
    EXPECT_EQ(conta(QStringLiteral("G_FAMILIARI_PARTECIPI_ATTIVITA"), QStringLiteral("codiceFiscale = 'VRDGPP85M10H501S'")), 1);
    EXPECT_EQ(testo(QStringLiteral("SELECT descrizioneGradoParentela FROM G_FAMILIARI_COLLABORATORI WHERE IDMODULO_I1 = 1"))
                  .toStdString(),
              "CONIUGE");
    EXPECT_EQ(testo(QStringLiteral("SELECT codiceCittadinanza FROM G_FAMILIARI_COLLABORATORI")).toStdString(), "I");
}

// ---- Closing ---------------------------------------------------------------------------

TEST_F(SalvataggioI1, AnEntrepreneurWhoIsNotTheEnterpriseIsToldOnClosing) {
    frm_36_ModuloI1& f = apri();
    // A well-formed tax code, but not the enterprise's, so closing first asks about the mismatch,
    // before the question on saving.
    f.txt(6).setText(QStringLiteral("VRDGPP85M10H501S"));
    boxes->answer(ui::vbYes, QStringLiteral("SI VUOLE CORREGGERE L'ERRORE?"));
    f.unload();
    EXPECT_EQ(ultimoTitolo().toStdString(), "CODICI FISCALI DISALLINEATI");
    EXPECT_EQ(boxes->shown().last().request.buttons, ui::vbExclamation | ui::vbYesNo);
    EXPECT_TRUE(f.isVisible()) << "Yes stays to correct it";
    // No goes on to the usual question.
    boxes->answer(ui::vbNo, QStringLiteral("SI VUOLE CORREGGERE L'ERRORE?"));
    // Two refusals in a row: not to correct the code, then not to save. The window closes and the
    // stored tax code is the old one.
    boxes->answer(ui::vbNo, QStringLiteral("Vuoi salvare i dati modificati?"));
    f.unload();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(i1("codiceFiscale"), kCodiceFiscale);
}

TEST_F(SalvataggioI1, AFailedTaxCodeKeepsTheWindowOpenAfterASuccessfulSave) {
    frm_36_ModuloI1& f = apri();
    // Makes a save fail on an open row, then drops the row. What is left is a correct form on
    // which a check has failed before.
    clic(f.cmd(14));
    f.txt(43).setText(QStringLiteral("VERDI"));
    f.txt(45).setText(QStringLiteral("VRDGPP85M10H501S"));
    boxes->answer(ui::vbOK, QStringLiteral("Inserire data di nascita"));
    EXPECT_FALSE(f.SalvaModulo());
    clic(*f.cmd_Annulla);
    f.txt(13).setText(QStringLiteral("DA MARIO"));
    boxes->answer(ui::vbYes, QStringLiteral("Vuoi salvare i dati modificati?"));
    // The Yes stores the sign, yet the window stays open once because of the earlier failure. The
    // second unload finds no change pending, asks nothing and closes.
    f.unload();
    EXPECT_EQ(i1("insegna").toStdString(), "DA MARIO") << "saved";
    EXPECT_TRUE(f.isVisible()) << "but kept open";
    f.unload();
    EXPECT_FALSE(f.isVisible()) << "nothing left to ask";
}

}  // namespace
