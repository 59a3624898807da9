// The grid panels of I2: a row added and stored by its Ok, shown in its
// grid, its deletion queued until "&Applica"; the limits on rows; the row
// checks of the family members; the collaborators' own detail.

#include "desktop/forms/i2/tests/BaseI2.h"

#include <QTest>

namespace {

using testsupport::Dettaglio;

// One panel's round trip: the details are typed in order into the controls found by name, and
// after the Ok tabella must hold one row of module 1 whose colonna equals atteso. Control, table
// and column names are read as Latin-1, the values as UTF-8, so an accented value can be typed but
// not an accented name outside Latin-1.
struct CasoGriglia {
    const char* nome;
    int pannello;  // the window's group of the panel
    const char* tabella;
    std::vector<Dettaglio> dettaglio;
    const char* colonna;
    const char* atteso;
};

// atteso is what the table stores, which may differ from what was typed: Albi chooses "ROMA [RM]"
// and its codiceProvincia must be RM. The order of the details matters too. The Annulla test
// empties the first control of the entry and expects its typed text back, so the first detail has
// to be one that shows its value exactly as typed. For Albi that is the number 123 and not the
// province.
const CasoGriglia kGriglie[] = {
    {"EstremiAtto", frm_37_ModuloI2::kAtti, "G_ATTI", {{"txt(76)", "1234"}, {"Dtp(43)", "10/05/2024"}}, "nrRepertorio", "1234"},
    {"ImpreseRete", frm_37_ModuloI2::kImpreseRete, "G_IMPRESE_RETE", {{"txt(93)", "VERDI SRL"}, {"txt(94)", "01234567897"}}, "Denominazione",
     "VERDI SRL"},
    {"Opere", frm_37_ModuloI2::kOpere, "G_OPERE", {{"TxtOpere(0)", "OG1"}}, "CodOpera", "OG1"},
    {"OpereLavoriPubblici", frm_37_ModuloI2::kOpereLavPubbl, "G_OPERE_LAVPUBBL", {{"TxtOpere(1)", "OG1"}}, "codOpera", "OG1"},
    {"Albi", frm_37_ModuloI2::kAlbi, "G_ALBI_RUOLI", {{"txt(30)", "123"}, {"CmbPrv(3)", "ROMA [RM]"}}, "codiceProvincia", "RM"},
    {"Licenze", frm_37_ModuloI2::kLicenze, "G_LICENZE_AUTORIZZAZIONI", {{"txt(31)", "A-15"}, {"Dtp(19)", "11/05/2024"}}, "numero", "A-15"},
    {"AltriAtti", frm_37_ModuloI2::kAltriAtti, "G_ALTRI_ATTI_FATTI", {{"txt(57)", "DEPOSITO BILANCIO"}}, "descrizioneAtto", "DEPOSITO BILANCIO"},
    {"FamiliariPartecipi",
     frm_37_ModuloI2::kPartecipi,
     "G_FAMILIARI_PARTECIPI_ATTIVITA",
     {{"txt(39)", "VERDI"}, {"txt(40)", "GIUSEPPE"}, {"txt(41)", "VRDGPP85M10H501S"}},
     "codiceFiscale",
     "VRDGPP85M10H501S"},
    {"FamiliariCollaboratori", frm_37_ModuloI2::kFamiliari, "G_FAMILIARI_COLLABORATORI", {{"txt(43)", "VERDI"}, {"txt(44)", "ANNA"}}, "cognome",
     "VERDI"},
};

// Adds to the I2 base the two steps the grid tests share: choosing a row as a user would, and
// counting what has reached a table. The counts read the database and not the grid, so a row shown
// but still unsaved is told apart from a stored one.
class GriglieI2 : public provai2::BaseI2 {
protected:
    // Sets the row first and then calls the selection handler, which therefore reads the new row.
    // Data rows start at 1, because a grid with no data still counts one row (see the Annulla
    // test, which expects rows() to be 1). A grid without a handler just has its row moved.
    void seleziona(ui::FlexGrid& g, int riga) {
        g.setRow(riga);
        if (g.onSelChange) g.onSelChange();
    }
    // A condition passed in replaces the default and is not joined to it, so a caller that wants
    // another filter and the module too must write IDMODULO_I2 = 1 again.
    long righe(const char* tabella, const QString& condizione = QStringLiteral("IDMODULO_I2 = 1")) {
        return conta(QString::fromLatin1(tabella), condizione);
    }
};

// Runs its three tests once for each entry of kGriglie, so a panel added to that table gets the
// store, delete and cancel checks without new code.
class PannelliI2 : public GriglieI2, public ::testing::WithParamInterface<CasoGriglia> {};

// Follows one row through its two different moments of writing: the panel's Ok inserts it at once,
// while its deletion waits for cmd_Salva. The table is therefore counted after the Ok, after
// Cancella and again after the save.
TEST_P(PannelliI2, ARowStoredByItsOkIsDeletedOnlyByApplica) {
    const CasoGriglia& c = GetParam();
    frm_37_ModuloI2& f = apri();
    PannelloGriglia& p = *f.gruppo(c.pannello);
    ui::FlexGrid& g = *p.griglia;
    provai2::clic(*p.pulsanti.Aggiungi);
    for (const Dettaglio& d : c.dettaglio) imposta(*f.control(QString::fromLatin1(d.controllo)), QString::fromUtf8(d.valore));
    EXPECT_FALSE(g.isEnabled()) << "the panel is editing its row";
    EXPECT_TRUE(p.pulsanti.Salva->isEnabled());
    provai2::clic(*p.pulsanti.Salva);
    EXPECT_TRUE(boxes->shown().isEmpty()) << provai2::BaseI2::ultimoTesto().toStdString();
    // For EstremiAtto the condition becomes IDMODULO_I2 = 1 AND nrRepertorio = '1234'. The value
    // is put between quotes as it stands, so an atteso holding an apostrophe would break the SQL.
    EXPECT_EQ(righe(c.tabella, QStringLiteral("IDMODULO_I2 = 1 AND ") + QString::fromLatin1(c.colonna) +
                                   QStringLiteral(" = '") + QString::fromUtf8(c.atteso) + QStringLiteral("'")),
              1);
    // Two rows are the heading and the one just stored; the grid is usable again because the Ok
    // ended the editing.
    EXPECT_EQ(g.rows(), 2);
    EXPECT_TRUE(g.isEnabled());

    seleziona(g, 1);
    // The answer is queued before the click, since the question is asked while Cancella is being
    // handled.
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    provai2::clic(*p.pulsanti.Cancella);
    EXPECT_TRUE(f.datiModificati);
    EXPECT_EQ(righe(c.tabella), 1) << "queued until the save";
    provai2::clic(*f.cmd_Salva);
    EXPECT_EQ(righe(c.tabella), 0);
}

// The row is given up before its Ok, so nothing may reach the table. The final save is what makes
// the count meaningful: a row dropped from the grid but still held as pending by the panel would
// be written by cmd_Salva and counted here.
TEST_P(PannelliI2, AnAddedRowIsDroppedByItsAnnulla) {
    const CasoGriglia& c = GetParam();
    frm_37_ModuloI2& f = apri();
    PannelloGriglia& p = *f.gruppo(c.pannello);
    provai2::clic(*p.pulsanti.Aggiungi);
    for (const Dettaglio& d : c.dettaglio) imposta(*f.control(QString::fromLatin1(d.controllo)), QString::fromUtf8(d.valore));
    provai2::clic(*p.pulsanti.Annulla);
    EXPECT_EQ(p.griglia->rows(), 1);
    EXPECT_TRUE(p.griglia->isEnabled());
    EXPECT_TRUE(p.pulsanti.Aggiungi->isEnabled());
    provai2::clic(*f.cmd_Salva);
    EXPECT_EQ(righe(c.tabella), 0);
}

// Annulla of an edited row shows the row again, except in the panels of the
// family members taking part and of the family collaborators, whose detail
// it leaves empty.
TEST_P(PannelliI2, AnnullaOfAnEditedRowShowsItAgainOrLeavesTheDetailEmpty) {
    const CasoGriglia& c = GetParam();
    frm_37_ModuloI2& f = apri();
    PannelloGriglia& p = *f.gruppo(c.pannello);
    provai2::clic(*p.pulsanti.Aggiungi);
    for (const Dettaglio& d : c.dettaglio) imposta(*f.control(QString::fromLatin1(d.controllo)), QString::fromUtf8(d.valore));
    provai2::clic(*p.pulsanti.Salva);
    // The stored row is chosen again to bring its values back into the detail, since the Ok may
    // have emptied it, as it does for the family collaborators.
    seleziona(*p.griglia, 1);
    ui::Control& primo = *f.control(QString::fromLatin1(c.dettaglio.front().controllo));
    // Emptying one control is enough to put the chosen row into editing, and that is what enables
    // Annulla. The assertion after it stops the test if the change went unnoticed, because the
    // click would then prove nothing about restoring the row.
    imposta(primo, QString());
    ASSERT_TRUE(p.pulsanti.Annulla->isEnabled());
    provai2::clic(*p.pulsanti.Annulla);
    // For Opere the first box must read OG1 again; for the two family panels it must stay empty,
    // which by itself would look the same as an Annulla that did nothing. The checks on the grid
    // and on the button below tell the two apart.
    const bool vuoto = c.pannello == frm_37_ModuloI2::kPartecipi || c.pannello == frm_37_ModuloI2::kFamiliari;
    EXPECT_EQ(mostrato(primo).toStdString(), vuoto ? "" : c.dettaglio.front().valore);
    EXPECT_TRUE(p.griglia->isEnabled());
    EXPECT_FALSE(p.pulsanti.Annulla->isEnabled());
}

// "&Applica" with open rows: a wrong tax code of the network's row keeps
// it open, the works' row after it is stored all the same, and the rows
// of the later panels stay open.
TEST_F(GriglieI2, ANetworksWrongTaxCodeStillStoresTheWorksButNoLaterRow) {
    frm_37_ModuloI2& f = apri();
    // Opens a new row in a panel and fills one control, leaving the row without its Ok. It returns
    // the panel so that the caller can look at its buttons after the save.
    auto apriRiga = [&](int gruppo, const char* controllo, const char* valore) {
        PannelloGriglia& p = *f.gruppo(gruppo);
        provai2::clic(*p.pulsanti.Aggiungi);
        imposta(*f.control(QString::fromLatin1(controllo)), QString::fromLatin1(valore));
        return &p;
    };
    // The last digit of an eleven-digit code is a check digit. For 0123456789 the digits in odd
    // places add up to 20 and the doubled even ones, less 9 when above 9, to 23; 43 needs a 7 to
    // reach 50. So 01234567897 is accepted in kGriglie and 01234567890 is refused here, for the
    // check digit alone.
    apriRiga(frm_37_ModuloI2::kImpreseRete, "txt(94)", "01234567890");
    apriRiga(frm_37_ModuloI2::kOpere, "TxtOpere(0)", "OG1");
    PannelloGriglia* licenze = apriRiga(frm_37_ModuloI2::kLicenze, "txt(31)", "A-15");
    // One answer is queued although three rows are open: the save stops storing rows at the
    // network's refusal, so the licence's row brings no message of its own.
    boxes->answer(ui::vbOK, QStringLiteral("Codice fiscale errato"));
    provai2::clic(*f.cmd_Salva);
    EXPECT_EQ(ultimoTitolo().toStdString(), "Riq. 32 / RETI DI IMPRESE");
    EXPECT_EQ(righe("G_IMPRESE_RETE"), 0);
    EXPECT_EQ(righe("G_OPERE"), 1) << "the works' row comes before the refusal ends the rows";
    EXPECT_EQ(righe("G_LICENZE_AUTORIZZAZIONI"), 0);
    EXPECT_TRUE(licenze->pulsanti.Salva->isEnabled()) << "the licence's row stays open as typed";
}

// Two code boxes open their row only in part: a register's letter keeps its
// grid usable, the network's fulfilment leaves its Aggiungi and Cancella.
TEST_F(GriglieI2, TheLetterAndTheFulfilmentOpenTheirRowsInPart) {
    // The row is inserted before apri(), so that the window finds it when it fills its grids, and
    // it is then chosen as row 1. The letter is typed into an existing row, not one begun with
    // Aggiungi, which would have closed the grid already.
    esegui(QStringLiteral("INSERT INTO G_ALBI_RUOLI (IDAlboRuolo, IDMODULO_I2, numero) VALUES (1, 1, '123')"));
    frm_37_ModuloI2& f = apri();
    PannelloGriglia& albi = *f.gruppo(frm_37_ModuloI2::kAlbi);
    seleziona(*albi.griglia, 1);
    imposta(*f.TxtLettera, QStringLiteral("AGE"));
    EXPECT_TRUE(albi.griglia->isEnabled()) << "the letter leaves the grid usable";
    EXPECT_TRUE(albi.pulsanti.Salva->isEnabled());
    EXPECT_TRUE(albi.pulsanti.Annulla->isEnabled());
    EXPECT_FALSE(albi.pulsanti.Aggiungi->isEnabled());
    // The second box belongs to the same row and takes away the grid the letter had left usable,
    // so the order of the two edits matters: the body typed first would hide the difference.
    imposta(*f.TxtEnte, QStringLiteral("AC"));
    EXPECT_FALSE(albi.griglia->isEnabled()) << "the body does not";

    PannelloGriglia& rete = *f.gruppo(frm_37_ModuloI2::kImpreseRete);
    // The later checks on Salva mean something only if it starts disabled, hence an assertion that
    // ends the test.
    ASSERT_FALSE(rete.pulsanti.Salva->enabled());
    imposta(*f.TxtTipoAdempimento, QStringLiteral("I"));
    EXPECT_FALSE(rete.griglia->isEnabled());
    EXPECT_TRUE(rete.pulsanti.Salva->enabled());
    EXPECT_TRUE(rete.pulsanti.Annulla->enabled());
    EXPECT_TRUE(rete.pulsanti.Aggiungi->isEnabled()) << "untouched";
    EXPECT_TRUE(f.datiModificati);
}

// The limit counts rows already stored, not just those added in this window: with two licences in
// the table the first Aggiungi is refused. The refusal must come before any state changes, so the
// grid stays usable and the window unmodified.
TEST_F(GriglieI2, ThereAreAtMostTwoLicences) {
    esegui(QStringLiteral("INSERT INTO G_LICENZE_AUTORIZZAZIONI (IDLicenza, IDMODULO_I2, codiceEnte, numero) VALUES "
                          "(1, 1, 'CO', '1'), (2, 1, 'CO', '2')"));
    frm_37_ModuloI2& f = apri();
    PannelloGriglia& p = *f.gruppo(frm_37_ModuloI2::kLicenze);
    boxes->answer(ui::vbOK, QString::fromUtf8("Non è possibile aggiungere più di 2 occorrenze!"));
    provai2::clic(*p.pulsanti.Aggiungi);
    // Nothing pending means that the queued answer was used, so the message did appear.
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_TRUE(p.griglia->isEnabled()) << "no row started";
    EXPECT_FALSE(f.datiModificati);
}

// A declined or empty deletion leaves the other edits to be saved.
TEST_F(GriglieI2, ADeletionThatIsNotMadeKeepsTheWindowModified) {
    esegui(QStringLiteral("INSERT INTO G_LICENZE_AUTORIZZAZIONI (IDLicenza, IDMODULO_I2, codiceEnte, numero) VALUES "
                          "(1, 1, 'CO', '1')"));
    frm_37_ModuloI2& f = apri();
    // This edit has nothing to do with the licences. It is made first so that the declined
    // deletion has a pending change it could wrongly clear; numeroREA reaching 999 after closing
    // shows that it did not.
    digita(f.txt(46), QStringLiteral("999"));
    PannelloGriglia& p = *f.gruppo(frm_37_ModuloI2::kLicenze);
    seleziona(*p.griglia, 1);
    boxes->answer(ui::vbNo, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    provai2::clic(*p.pulsanti.Cancella);
    EXPECT_TRUE(f.datiModificati);
    EXPECT_TRUE(f.cmd_Salva->isEnabled());
    // The closing question is a second box, and its Yes saves the edit to the number while the
    // licence, whose deletion was declined, stays in its table.
    boxes->answer(ui::vbYes, QStringLiteral("Vuoi salvare i dati modificati?"));
    f.unload();
    EXPECT_EQ(i2("numeroREA").toStdString(), "999");
    EXPECT_EQ(righe("G_LICENZE_AUTORIZZAZIONI"), 1);
}

// A row that its panel must refuse: what to type, the message expected, and the table that has to
// stay empty.
struct CasoRifiuto {
    const char* nome;
    int pannello;
    std::vector<Dettaglio> dettaglio;
    const char* messaggio;
    const char* tabella;
    int scheda;  // the tab in front after the refusal (the test starts on 0)
};

// The personal codes differ by one thing at a time. VRDGPP85M10H501S is the code accepted in
// kGriglie; ending it with X spoils just the check letter. With the surname BIANCHI the code is
// well formed but belongs to someone else, since BIANCHI gives BNC where VERDI gives VRD. The
// malformed code brings its panel's tab 9 to the front and the network's wrong code brings 14,
// while the other refusals leave the tab on 0.
const CasoRifiuto kRifiuti[] = {
    {"PartecipeSenzaCodice", frm_37_ModuloI2::kPartecipi, {{"txt(39)", "VERDI"}}, "Codice fiscale non inserito",
     "G_FAMILIARI_PARTECIPI_ATTIVITA", 0},
    {"PartecipeCodiceMalformato",
     frm_37_ModuloI2::kPartecipi,
     {{"txt(39)", "VERDI"}, {"txt(40)", "GIUSEPPE"}, {"txt(41)", "VRDGPP85M10H501X"}},
     "Codice fiscale errato",
     "G_FAMILIARI_PARTECIPI_ATTIVITA",
     9},
    {"PartecipeCodiceDiAltri",
     frm_37_ModuloI2::kPartecipi,
     {{"txt(39)", "BIANCHI"}, {"txt(40)", "GIUSEPPE"}, {"txt(41)", "VRDGPP85M10H501S"}},
     "Codice fiscale errato",
     "G_FAMILIARI_PARTECIPI_ATTIVITA",
     0},
    {"ReteCodiceErrato", frm_37_ModuloI2::kImpreseRete, {{"txt(93)", "VERDI SRL"}, {"txt(94)", "01234567890"}},
     "Codice fiscale errato", "G_IMPRESE_RETE", 14},
    {"CollaboratoreFamiliareSenzaNascita",
     frm_37_ModuloI2::kFamiliari,
     {{"txt(43)", "VERDI"}, {"txt(45)", "VRDGPP85M10H501S"}},
     "Inserire data di nascita",
     "G_FAMILIARI_COLLABORATORI",
     0},
};

class RifiutiI2 : public GriglieI2, public ::testing::WithParamInterface<CasoRifiuto> {};

TEST_P(RifiutiI2, ARowThatFailsItsCheckIsNotStoredAndStaysOpen) {
    const CasoRifiuto& c = GetParam();
    frm_37_ModuloI2& f = apri();
    PannelloGriglia& p = *f.gruppo(c.pannello);
    provai2::clic(*p.pulsanti.Aggiungi);
    for (const Dettaglio& d : c.dettaglio) imposta(*f.control(QString::fromLatin1(d.controllo)), QString::fromUtf8(d.valore));
    // The tab is put back to 0 after the typing, so that its number at the end shows whether the
    // refusal itself moved it. Done earlier, a change of tab caused by the typing could be taken
    // for it.
    f.SSTab(0).setTab(0);
    boxes->answer(ui::vbOK, QString::fromUtf8(c.messaggio));
    provai2::clic(*p.pulsanti.Salva);
    // Exactly one box: the refusal must not be followed by a second message.
    EXPECT_EQ(boxes->shown().size(), 1U);
    EXPECT_EQ(righe(c.tabella), 0);
    EXPECT_FALSE(p.griglia->isEnabled()) << "the row is still being edited";
    EXPECT_TRUE(p.pulsanti.Salva->isEnabled());
    EXPECT_EQ(f.SSTab(0).tab(), c.scheda);
}

// The name of the entry becomes part of the test's name, and GoogleTest accepts there only ASCII
// letters, digits and underscores, with no duplicates within the suite.
INSTANTIATE_TEST_SUITE_P(Controlli, RifiutiI2, ::testing::ValuesIn(kRifiuti),
                         [](const ::testing::TestParamInfo<CasoRifiuto>& i) { return std::string(i.param.nome); });

// The two state codes are filled by Aggiungi itself, and that counts as an edit: the grid closes
// before anything is typed. After the Ok the defaults are emptied along with the rest, and must
// have been stored with the row.
TEST_F(GriglieI2, ANewFamilyCollaboratorIsItalianAndBornInItalyAndIsClearedAfterItsOk) {
    frm_37_ModuloI2& f = apri();
    PannelloGriglia& p = *f.gruppo(frm_37_ModuloI2::kFamiliari);
    provai2::clic(*p.pulsanti.Aggiungi);
    EXPECT_EQ(f.txtStato(4).text().toStdString(), "I");
    EXPECT_EQ(f.txtStato(5).text().toStdString(), "I");
    EXPECT_FALSE(p.griglia->isEnabled()) << "the row counts as edited at once";
    f.txt(43).setText(QStringLiteral("VERDI"));
    provai2::clic(*p.pulsanti.Salva);
    EXPECT_EQ(righe("G_FAMILIARI_COLLABORATORI", QStringLiteral("codiceCittadinanza = 'I' AND codiceStatoNascita = 'I'")),
              1);
    EXPECT_TRUE(f.txt(43).text().isEmpty()) << "the detail is emptied for the next one";
    EXPECT_TRUE(f.txtStato(4).text().isEmpty());
}

// This panel's fields lie in a frame, Fra(0), which is shown by Aggiungi and hidden again by the
// Ok. isHidden() is used because Qt reports there the widget's own state, whereas isVisible()
// would also depend on its parents being shown.
TEST_F(GriglieI2, ACollaboratorIsStoredFromItsOwnDetailOverTheINPSPanel) {
    frm_37_ModuloI2& f = apri();
    f.SSTab(0).setTab(15);
    PannelloGriglia& p = *f.gruppo(frm_37_ModuloI2::kCollaboratori);
    provai2::clic(*p.pulsanti.Aggiungi);
    EXPECT_FALSE(f.Fra(0).isHidden()) << "the detail covers the panel";
    f.txt(82).setText(QStringLiteral("VERDI"));
    f.txt(83).setText(QStringLiteral("ANNA"));
    provai2::clic(*p.pulsanti.Salva);
    EXPECT_TRUE(boxes->shown().isEmpty()) << provai2::BaseI2::ultimoTesto().toStdString();
    EXPECT_EQ(righe("G_COLLAB_TITOLARE_SOCIO", QStringLiteral("IDMODULO_I2 = 1 AND cognome = 'VERDI'")), 1);
    EXPECT_TRUE(f.Fra(0).isHidden());
    EXPECT_EQ(p.griglia->rows(), 2);
    EXPECT_FALSE(f.datiModificati);
    EXPECT_FALSE(f.erroreControlli) << "with nothing else changed the whole window is saved";
}

// A collaborator's detail edited marks the window changed, besides its own
// flag: closing then asks, and Yes stores the collaborator, who would be
// lost by a closing that asked nothing.
TEST_F(GriglieI2, AnEditedCollaboratorIsAskedAboutWhenTheWindowCloses) {
    frm_37_ModuloI2& f = apri();
    f.SSTab(0).setTab(15);
    PannelloGriglia& p = *f.gruppo(frm_37_ModuloI2::kCollaboratori);
    provai2::clic(*p.pulsanti.Aggiungi);
    f.txt(82).setText(QStringLiteral("VERDI"));
    // The detail keeps a flag of its own and the window another; closing looks at unsaved changes
    // of the window, so both have to be raised by the typing.
    EXPECT_TRUE(f.collaboratori.modificato);
    EXPECT_TRUE(f.datiModificati);
    EXPECT_TRUE(f.cmd_Salva->isEnabled());
    boxes->answer(ui::vbYes, QStringLiteral("Vuoi salvare i dati modificati?"));
    EXPECT_TRUE(f.unload());
    EXPECT_EQ(righe("G_COLLAB_TITOLARE_SOCIO", QStringLiteral("IDMODULO_I2 = 1 AND cognome = 'VERDI'")), 1);
}

// A double click opens the collaborator chosen over the panel, and touches
// no other grid panel; a row marked deleted does not open.
TEST_F(GriglieI2, ADoubleClickOpensTheCollaboratorChosen) {
    // The licence is there to give a misdirected double click something to open: its modalita is
    // noted before and compared after. Both rows are inserted before apri() so that the grids hold
    // them.
    esegui(QStringLiteral("INSERT INTO G_LICENZE_AUTORIZZAZIONI (IDLicenza, IDMODULO_I2, codiceEnte, numero) VALUES "
                          "(1, 1, 'CO', '1')"));
    esegui(QStringLiteral("INSERT INTO G_COLLAB_TITOLARE_SOCIO (IDCollaboratore, IDMODULO_I2, cognome, nome) VALUES "
                          "(5, 1, 'VERDI', 'ANNA')"));
    frm_37_ModuloI2& f = apri();
    f.SSTab(0).setTab(15);
    PannelloGriglia& p = *f.gruppo(frm_37_ModuloI2::kCollaboratori);
    const PannelloGriglia& licenze = *f.gruppo(frm_37_ModuloI2::kLicenze);
    const long licenzePrima = licenze.modalita;
    seleziona(*p.griglia, 1);
    EXPECT_TRUE(f.Fra(0).isHidden()) << "the selection fills the detail while it stays hidden";
    // The flag is raised just around the double click and then put back. With it on, the address
    // button could be shown, so finding the button still hidden proves that the double click left
    // it alone.
    const bool normalizzatore = std::exchange(globali().normalizzatorePresente, true);
    p.griglia->onDblClick();
    globali().normalizzatorePresente = normalizzatore;
    EXPECT_FALSE(f.Fra(0).isHidden());
    EXPECT_TRUE(f.cmdNormalizza(2).isHidden()) << "a double click leaves the address button as it is";
    EXPECT_EQ(f.txt(82).text().toStdString(), "VERDI");
    // 5 is the IDCollaboratore inserted above and not the grid's row, which is 1, so a mix-up of
    // the two numbers would show here.
    EXPECT_EQ(f.collaboratori.idSelezionato, 5);
    EXPECT_TRUE(f.Cmd(23).isEnabled());
    EXPECT_TRUE(f.cmd_Annulla->isEnabled()) << "the window's A&nnulla comes with the detail";
    EXPECT_TRUE(f.cmdCancellaRiquadro(33).isHidden());
    EXPECT_EQ(licenze.modalita, licenzePrima) << "no licence was opened";
    provai2::clic(f.Cmd(23));
    EXPECT_TRUE(f.Fra(0).isHidden());
    // "Apri Dettaglio" brings it as well.
    provai2::clic(*f.cmd_Annulla);
    // The window's Annulla must be off before the detail is opened the second way; otherwise its
    // being enabled afterwards could be left over from the double click.
    ASSERT_FALSE(f.cmd_Annulla->isEnabled());
    seleziona(*p.griglia, 1);
    provai2::clic(*f.cmdDettagli);
    EXPECT_FALSE(f.Fra(0).isHidden());
    EXPECT_TRUE(f.cmd_Annulla->isEnabled());
    provai2::clic(f.Cmd(23));

    seleziona(*p.griglia, 1);
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    provai2::clic(*p.pulsanti.Cancella);
    // The deletion is still queued, so the row has not gone from the table. The double click
    // therefore lands on a row marked deleted, and the handler has to refuse it.
    p.griglia->onDblClick();
    EXPECT_TRUE(f.Fra(0).isHidden()) << "a row marked deleted does not open";
}

INSTANTIATE_TEST_SUITE_P(Pannelli, PannelliI2, ::testing::ValuesIn(kGriglie),
                         [](const ::testing::TestParamInfo<CasoGriglia>& i) { return std::string(i.param.nome); });

}  // namespace
