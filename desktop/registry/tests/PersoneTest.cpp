// The person registry driven as a user drives it: a new person typed and
// saved, the list and its filter, the tax code that may be held by one
// person only, deletion, the save prompt, and the hand-over of a new subject
// to the window that asked for it.

#include "automation/services/FinestreCondivise.h"
#include "automation/services/clsAnagraficaPersone.h"
#include "desktop/registry/Registro.h"
#include "desktop/registry/frm_19_PersoneFisiche.h"
#include "desktop/registry/tests/Prova.h"

#include <QCoreApplication>
#include <QHeaderView>

namespace {

using provaregistro::Registro;

// A tax code that agrees with ROSSI MARIO, male, born on 1 January 1980 in Rome.
const QString kCodiceRossi = QStringLiteral("RSSMRA80A01H501U");

// Gives every test a fresh person window, built but not loaded, so that rows and opening values
// can be put in place before apri or OpenForm reads them. The helpers type a person through the
// window, write one straight to the table, or read and click the list.
class Persone : public Registro {
protected:
    void SetUp() override {
        Registro::SetUp();
        w = std::make_unique<frm_19_PersoneFisiche>();
    }
    // The window goes before the base fixture is torn down, so it does not outlive what that
    // fixture holds.
    void TearDown() override {
        w.reset();
        Registro::TearDown();
    }
    void apri() { w->load(); }
    void clic(const char* strumento) { w->tool(QString::fromLatin1(strumento)).click(); }

    // A new person typed in as the user does, residing in Rome.
    void nuova(const QString& cognome, const QString& nome, const QString& cf, const QString& cittadinanza = QStringLiteral("I")) {
        clic("cmdNuovo");
        w->txtCognome->setText(cognome);
        w->txtNome->setText(nome);
        w->txtCodiceFiscale->setText(cf);
        // Entry 1 must agree with the male birth day 01 in kCodiceRossi; a woman's code would hold
        // 41 there.
        w->cboSesso->setListIndex(1);
        w->dtpDataNascita->setText(QStringLiteral("01/01/1980"));
        // Index 0 is the state of residence, 1 the state of birth and 2 the citizenship.
        w->txtStato(2).setText(cittadinanza);
        w->txtPrv->setText(QStringLiteral("RM"));
        w->txtComuneResidenza->setText(QStringLiteral("ROMA"));
        w->txtCAPResidenza->setText(QStringLiteral("00100"));
        w->txtIndirizzo->setText(QStringLiteral("VIA APPIA"));
    }
    // Writes the row past the window's checks, so a test can have persons the save would refuse,
    // such as an Italian with no tax code or no postcode. The birth date and the three state codes
    // are fixed.
    void inserisci(long id, const QString& cognome, const QString& nome, const QString& cf, const QString& sesso = QStringLiteral("M")) {
        db().execute(QStringLiteral("INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, cognome, nome, codiceFiscale, sesso, "
                                    "dataNascita, codiceStatoNascita, CodiceCittadinanza, codiceStatoResidenza) "
                                    "VALUES (?, ?, ?, ?, ?, '1980-01-01', 'I', 'I', 'I')"),
                     {vb::Variant(id), cognome, nome, cf, sesso});
    }
    QStringList righe() const {
        QStringList r;
        // item() counts from 1, and its text is surname and name joined by a space. An empty list
        // still yields its placeholder row.
        for (int i = 1; i <= w->lsvElementi->itemCount(); ++i) r << w->lsvElementi->item(i)->text();
        return r;
    }
    // Selects the row, then calls the click handler by hand so that the person is loaded into the
    // fields.
    void scegli(int riga) {
        w->lsvElementi->setSelectedItem(w->lsvElementi->item(riga));
        w->lsvElementi_Click();
    }

    std::unique_ptr<frm_19_PersoneFisiche> w;
};

TEST_F(Persone, ANewPersonIsStoredWithALongKeyAndListedFirst) {
    apri();
    EXPECT_EQ(righe(), QStringList{QStringLiteral("<Nessuna persona inserita>")});
    // The key 70000 does not fit in 16 bits, so the next one, 70001, shows that keys are handled
    // as long all the way. The row is added after apri, so the list has not read it yet.
    db().execute(QStringLiteral("INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, cognome, nome) VALUES (70000, 'ZETA', 'ZOE')"));
    nuova(QStringLiteral("rossi"), QStringLiteral("Mario"), kCodiceRossi);
    EXPECT_TRUE(w->tool(QStringLiteral("cmdSalva")).enabled());
    // The search is locked while a new person is being edited.
    EXPECT_FALSE(w->tool(QStringLiteral("txtRicerca")).enabled());
    clic("cmdSalva");

    EXPECT_EQ(w->idCorrente, 70001);
    // The surname is stored as typed, in small letters, and the tax code check still lets rossi
    // agree with the RSS of the code.
    EXPECT_EQ(conta(QStringLiteral("SELECT * FROM ANAGRAFICA_PERSONE_FISICHE WHERE IDPersona = 70001 AND cognome = 'rossi' "
                                   "AND codiceFiscale = ? AND comuneResidenza = 'ROMA' AND capResidenza = '00100'"),
                    {kCodiceRossi}),
              1);
    EXPECT_EQ(valore(QStringLiteral("SELECT dataNascita FROM ANAGRAFICA_PERSONE_FISICHE WHERE IDPersona = 70001")).toQDate(),
              QDate(1980, 1, 1));
    // The saved person comes first and is shown again, clean.
    EXPECT_EQ(righe().first(), QStringLiteral("rossi Mario"));
    // The second column shows the birth date in the form in which it was typed.
    EXPECT_EQ(w->lsvElementi->item(1)->subItem(1), QStringLiteral("01/01/1980"));
    EXPECT_FALSE(w->modificato);
    EXPECT_EQ(w->txtCodiceFiscale->text(), kCodiceRossi);
    EXPECT_TRUE(w->tool(QStringLiteral("cmdFiltra")).enabled());
}

TEST_F(Persone, LoadingAPersonDoesNotMarkItModifiedButATypedChangeDoes) {
    inserisci(1, QStringLiteral("ROSSI"), QStringLiteral("MARIO"), kCodiceRossi);
    apri();
    scegli(1);
    EXPECT_EQ(w->txtCognome->text(), QStringLiteral("ROSSI"));
    EXPECT_EQ(w->txtStato(0).text(), QStringLiteral("I"));
    // Filling the fields changes their text just as typing does, so the load must keep those
    // changes from counting as edits.
    EXPECT_FALSE(w->modificato);
    EXPECT_FALSE(w->tool(QStringLiteral("cmdSalva")).enabled());
    w->txtIndirizzo->setText(QStringLiteral("VIA NUOVA"));
    EXPECT_TRUE(w->modificato);
    EXPECT_TRUE(w->tool(QStringLiteral("cmdSalva")).enabled());
    // With edits pending, a new person cannot be started until they are saved or dropped.
    EXPECT_FALSE(w->tool(QStringLiteral("cmdNuovo")).enabled());
}

TEST_F(Persone, ATaxCodeHeldByAnotherPersonIsRefusedAndNothingIsWritten) {
    apri();
    nuova(QStringLiteral("ROSSI"), QStringLiteral("MARIO"), kCodiceRossi);
    clic("cmdSalva");
    ASSERT_EQ(conta(QStringLiteral("SELECT * FROM ANAGRAFICA_PERSONE_FISICHE")), 1);

    nuova(QStringLiteral("ROSSI"), QStringLiteral("MARIO"), kCodiceRossi);
    boxes->answer(ui::vbOK, QStringLiteral("Esiste già una persona registrata con lo stesso Codice Fiscale."));
    clic("cmdSalva");
    EXPECT_EQ(conta(QStringLiteral("SELECT * FROM ANAGRAFICA_PERSONE_FISICHE")), 1);
    EXPECT_TRUE(w->modificato);
    // -1 marks a person that has no row yet; the refused save must not give it a key.
    EXPECT_EQ(w->idCorrente, -1);

    // The person itself saved again with its own code is no duplicate.
    w->tool(QStringLiteral("cmdChiudi")).click();
    // Row 1 is the Rossi saved above. Its own row holds the same code, so the duplicate check has
    // to leave out the person being saved.
    scegli(1);
    w->txtCivico->setText(QStringLiteral("12"));
    clic("cmdSalva");
    EXPECT_EQ(valore(QStringLiteral("SELECT nrCivicoResidenza FROM ANAGRAFICA_PERSONE_FISICHE")).toText(), QStringLiteral("12"));
}

// A wrong tax code is said in one box, what is wrong and that the save
// stops together; nothing is written. The same for a foreigner's code,
// checked by the save itself.
TEST_F(Persone, AWrongTaxCodeIsSaidInOneBox) {
    apri();
    // Only the last character differs from kCodiceRossi, A in place of U. It is the check letter,
    // so the rest still agrees with the person's data.
    nuova(QStringLiteral("ROSSI"), QStringLiteral("MARIO"), QStringLiteral("RSSMRA80A01H501A"));
    boxes->answer(ui::vbOK, QStringLiteral("Codice fiscale errato.\r\rSalvataggio anagrafica persona annullato!"));
    clic("cmdSalva");
    // shown() adds up over the test: 1 here and 2 after the second save, so each save raised one
    // box.
    EXPECT_EQ(boxes->shown().size(), 1u);
    EXPECT_EQ(conta(QStringLiteral("SELECT * FROM ANAGRAFICA_PERSONE_FISICHE")), 0);

    // VERDI would give VRD where this code has RSS. Citizenship D makes a missing code acceptable,
    // not a wrong one.
    nuova(QStringLiteral("VERDI"), QStringLiteral("MARIO"), kCodiceRossi, QStringLiteral("D"));
    boxes->answer(ui::vbOK, QStringLiteral("non congruente col cognome!\r\rCodice fiscale errato."));
    clic("cmdSalva");
    EXPECT_EQ(boxes->shown().size(), 2u);
    EXPECT_EQ(conta(QStringLiteral("SELECT * FROM ANAGRAFICA_PERSONE_FISICHE")), 0);
}

TEST_F(Persone, ABirthDateTypedAndNotLeftIsCompletedBeforeTheSave) {
    apri();
    nuova(QStringLiteral("MULLER"), QStringLiteral("ANNA"), QString(), QStringLiteral("D"));
    // Eight digits are read as day, month and year: 15 03 1975. setText does not leave the field,
    // so the save has to complete the date itself.
    w->dtpDataNascita->setText(QStringLiteral("15031975"));
    clic("cmdSalva");
    EXPECT_EQ(valore(QStringLiteral("SELECT dataNascita FROM ANAGRAFICA_PERSONE_FISICHE")).toQDate(), QDate(1975, 3, 15));
    nuova(QStringLiteral("MULLER"), QStringLiteral("ERIKA"), QString(), QStringLiteral("D"));
    // 31 February does not exist, so the date cannot be completed and the save stops; the count
    // below stays at the one person stored before.
    w->dtpDataNascita->setText(QStringLiteral("31021975"));
    boxes->answer(ui::vbOK, QStringLiteral("Valore data errato!"));
    clic("cmdSalva");
    EXPECT_EQ(conta(QStringLiteral("SELECT * FROM ANAGRAFICA_PERSONE_FISICHE")), 1);
}

TEST_F(Persone, AnyNumberOfPersonsMayBeStoredWithoutATaxCode) {
    apri();
    // The second save would be refused if the empty code of the first person counted as a
    // duplicate.
    for (const char* nome : {"ANNA", "ERIKA"}) {
        nuova(QStringLiteral("MULLER"), QString::fromLatin1(nome), QString(), QStringLiteral("D"));
        clic("cmdSalva");
    }
    // The code is stored as an empty string and not as NULL; a NULL would not match this
    // condition.
    EXPECT_EQ(conta(QStringLiteral("SELECT * FROM ANAGRAFICA_PERSONE_FISICHE WHERE codiceFiscale = ''")), 2);
}

TEST_F(Persone, AMissingMandatoryFieldIsNamedAndNothingIsSaved) {
    apri();
    nuova(QStringLiteral("ROSSI"), QString(), QString());
    boxes->answer(ui::vbOK, QStringLiteral("obbligatorie:\rNOME\rCODICE FISCALE"));
    clic("cmdSalva");
    EXPECT_EQ(conta(QStringLiteral("SELECT * FROM ANAGRAFICA_PERSONE_FISICHE")), 0);
}

// Four digits or none at all: the residence in Italy is refused the same way.
TEST_F(Persone, AnItalianResidentNeedsAFiveDigitPostcode) {
    apri();
    // Typed once: a refused save leaves the fields as they are, so the loop changes the postcode
    // alone.
    nuova(QStringLiteral("ROSSI"), QStringLiteral("MARIO"), kCodiceRossi);
    for (const QString& cap : {QStringLiteral("0010"), QString()}) {
        w->txtCAPResidenza->setText(cap);
        boxes->answer(ui::vbOK, QStringLiteral("La lunghezza del cap non è corretta"));
        clic("cmdSalva");
        // Nothing pending means that the postcode box was raised and took its answer.
        EXPECT_EQ(boxes->pending(), 0) << cap.toStdString();
        EXPECT_EQ(conta(QStringLiteral("SELECT * FROM ANAGRAFICA_PERSONE_FISICHE")), 0);
    }
}

TEST_F(Persone, DeletingTheSelectedPersonRemovesItsRowOnly) {
    inserisci(1, QStringLiteral("ROSSI"), QStringLiteral("MARIO"), QString());
    inserisci(2, QStringLiteral("VERDI"), QStringLiteral("LUCA"), QString());
    apri();
    scegli(1);
    // No leaves both rows in place; the same click answered with Yes then deletes one.
    boxes->answer(ui::vbNo, QStringLiteral("Sei sicuro di voler eliminare ROSSI MARIO'?"));
    clic("cmdElimina");
    EXPECT_EQ(conta(QStringLiteral("SELECT * FROM ANAGRAFICA_PERSONE_FISICHE")), 2);
    boxes->answer(ui::vbYes);
    clic("cmdElimina");
    EXPECT_EQ(conta(QStringLiteral("SELECT * FROM ANAGRAFICA_PERSONE_FISICHE WHERE IDPersona = 2")), 1);
    EXPECT_EQ(righe(), QStringList{QStringLiteral("VERDI LUCA")});
    // idCorrente keeps the key of the deleted person, so it does not tell whether a person is
    // shown; the hidden sheet and the disabled tool do.
    EXPECT_EQ(w->idCorrente, 1);
    EXPECT_FALSE(w->sstElemento->isVisibleTo(w.get()));
    EXPECT_FALSE(w->tool(QStringLiteral("cmdElimina")).enabled());
}

TEST_F(Persone, DeletingWithNoRowSelectedSaysSo) {
    apri();
    boxes->answer(ui::vbOK, QStringLiteral("Non è selezionato alcun elemento."));
    // Called directly, so the check inside the method is reached whatever the state of its tool.
    w->Elimina();
}

TEST_F(Persone, ARefusedSaveInThePromptKeepsTheWindowOpenWithTheEdits) {
    inserisci(1, QStringLiteral("ROSSI"), QStringLiteral("MARIO"), QString());
    apri();
    scegli(1);
    w->txtCognome->setText(QString());
    // Yes leads to the save, the save names the missing COGNOME, and unload returns false. Cancel
    // also returns false, but without trying to save; No drops the edits and returns true.
    boxes->answer(ui::vbYes, QStringLiteral("non è ancora stato salvato. Vuoi salvare ?"));
    boxes->answer(ui::vbOK, QStringLiteral("COGNOME"));
    EXPECT_FALSE(w->unload());
    EXPECT_TRUE(w->modificato);
    boxes->answer(ui::vbCancel, QStringLiteral("Vuoi salvare ?"));
    EXPECT_FALSE(w->unload());
    boxes->answer(ui::vbNo, QStringLiteral("Vuoi salvare ?"));
    EXPECT_TRUE(w->unload());
    // The row still holds the old surname: none of the three answers wrote the empty one.
    EXPECT_EQ(valore(QStringLiteral("SELECT cognome FROM ANAGRAFICA_PERSONE_FISICHE")).toText(), QStringLiteral("ROSSI"));
}

TEST_F(Persone, TheStateCodesGovernTheirProvinceAndMunicipality) {
    apri();
    clic("cmdNuovo");
    w->txtProvinciaNascita->setText(QStringLiteral("RM"));
    w->txtComuneNascita->setText(QStringLiteral("ROMA"));
    // A foreign state of birth empties the province and the municipality, so no Italian place is
    // kept beside it, and locks the province and its search button. cmdCerca(0) belongs to the
    // birth place, cmdCerca(1) to the residence.
    w->txtStato(1).setText(QStringLiteral("D"));
    EXPECT_EQ(w->txtProvinciaNascita->text(), QString());
    EXPECT_EQ(w->txtComuneNascita->text(), QString());
    EXPECT_FALSE(w->txtProvinciaNascita->enabled());
    EXPECT_FALSE(w->cmdCerca(0).enabled());
    // The combo box follows the typed code and shows the state's name with the code in brackets.
    EXPECT_EQ(w->cmbStato(1).text(), QStringLiteral("GERMANIA [D]"));

    w->txtPrv->setText(QStringLiteral("RM"));
    w->txtStato(0).setText(QStringLiteral("CH"));
    EXPECT_EQ(w->txtPrv->text(), QString());
    EXPECT_FALSE(w->txtPrv->enabled());
    w->txtStato(0).setText(QStringLiteral("I"));
    EXPECT_TRUE(w->txtPrv->enabled());
    EXPECT_TRUE(w->cmdCerca(1).enabled());

    // Three letters no state has are refused at once.
    boxes->answer(ui::vbOK, QStringLiteral("VALORE NON CORRETTO!"));
    // The check runs while setText is still at work, so the answer has to be queued before it. The
    // refused code is then cleared.
    w->txtStato(2).setText(QStringLiteral("XYZ"));
    EXPECT_EQ(w->txtStato(2).text(), QString());
    // A province no table holds, likewise.
    boxes->answer(ui::vbOK, QStringLiteral("VALORE NON CORRETTO!"));
    w->txtPrv->setText(QStringLiteral("QQ"));
    EXPECT_EQ(w->txtPrv->text(), QString());
}

TEST_F(Persone, AChangedAddressPartVoidsTheNormalisationButTheCareOfDoesNot) {
    (*g)->normalizzatorePresente = true;
    inserisci(1, QStringLiteral("ROSSI"), QStringLiteral("MARIO"), QString());
    // No WHERE is needed, as the table has one row. The 3 in IQResidenza is what txt(35) shows
    // after the load.
    db().execute(QStringLiteral("UPDATE ANAGRAFICA_PERSONE_FISICHE SET IQResidenza = 3, viaResidenza = 'VIA APPIA'"));
    apri();
    scegli(1);
    EXPECT_EQ(w->txt(35).text(), QStringLiteral("3"));
    w->txtPressoResidenza->setText(QStringLiteral("STUDIO BIANCHI"));
    EXPECT_EQ(w->txt(35).text(), QStringLiteral("3"));
    // The house number is part of the address, so the stored value no longer holds and txt(35) is
    // emptied at once, before any save.
    w->txtCivico->setText(QStringLiteral("7"));
    EXPECT_EQ(w->txt(35).text(), QString());
}

TEST_F(Persone, InNewSubjectModeAPersonClickedInTheListIsShownFromItsOwnRow) {
    inserisci(7, QStringLiteral("VERDI"), QStringLiteral("LUCA"), QString());
    // Swiss citizenship and residence let this person, who has no tax code and no postcode, pass
    // the save made in the window below.
    db().execute(QStringLiteral("UPDATE ANAGRAFICA_PERSONE_FISICHE SET CodiceCittadinanza = 'CH', codiceStatoResidenza = 'CH'"));
    newZelvoDll3::clsDatiAnagrafici soggetto;
    soggetto.CognomeDenom = QStringLiteral("ROSSI");
    soggetto.Nome = QStringLiteral("MARIO");
    long id = -1;
    // Set up before OpenForm, which returns only when the window is closed; the function runs
    // while it is open.
    dialogs->driveModal(QStringLiteral("frm_19_PersoneFisiche"), [&](ui::Form& f) {
        auto& p = static_cast<frm_19_PersoneFisiche&>(f);
        EXPECT_EQ(p.txtCognome->text(), QStringLiteral("ROSSI"));
        // Leaving the unsaved subject raises the save prompt. No drops it, and the click goes on
        // to load person 7.
        boxes->answer(ui::vbNo, QStringLiteral("ROSSI MARIO non è ancora stato salvato."));
        p.lsvElementi->setSelectedItem(p.lsvElementi->item(1));
        p.lsvElementi_Click();
        EXPECT_EQ(p.idCorrente, 7);
        EXPECT_EQ(p.txtCognome->text(), QStringLiteral("VERDI"));
        p.txtCivico->setText(QStringLiteral("9"));
        // The save must write to row 7 the fields of row 7: had the subject's name remained in the
        // window, VERDI would be overwritten with ROSSI.
        p.tool(QStringLiteral("cmdSalva")).click();
        p.unload();
    });
    w->OpenForm(QString(), QString(), QString(), id, false, true, QString(), true, &soggetto, nullptr);
    EXPECT_EQ(valore(QStringLiteral("SELECT cognome FROM ANAGRAFICA_PERSONE_FISICHE WHERE IDPersona = 7")).toText(),
              QStringLiteral("VERDI"));
    // A count of 1 shows that the dropped subject was not inserted.
    EXPECT_EQ(conta(QStringLiteral("SELECT * FROM ANAGRAFICA_PERSONE_FISICHE")), 1);
}

TEST_F(Persone, TheViewToolsAndTheSplitterMoveTheListAsTheUserAsks) {
    inserisci(1, QStringLiteral("ROSSI"), QStringLiteral("MARIO"), QString());
    apri();
    clic("cmdIconeGrandi");
    // The second click leaves the tool checked: the view tools exclude one another and do not
    // switch off when clicked again.
    clic("cmdIconeGrandi");
    EXPECT_TRUE(w->tool(QStringLiteral("cmdIconeGrandi")).checked());
    EXPECT_FALSE(w->tool(QStringLiteral("cmdDettagli")).checked());
    EXPECT_EQ(w->vista(), registro::lvwIcon);
    // In icon view there must be no column header, whether it is hidden by a setting or just not
    // visible.
    EXPECT_TRUE(w->lsvElementi->isHeaderHidden() || !w->lsvElementi->header()->isVisibleTo(w->lsvElementi));
    clic("cmdDettagli");
    EXPECT_EQ(w->vista(), registro::lvwReport);

    const int larghezza = w->picContainer->width();
    w->fraExtend_MouseDown();
    // Far more than the list's width to the left: the move is ignored as a whole, not cut down to
    // a smallest width.
    w->fraExtend_MouseMove(ui::vbLeftButton, -100000);
    EXPECT_EQ(w->picContainer->width(), larghezza);  // below 1 twip: nothing
    // The distance is in twips, 1440 to the inch, and the width in pixels: at 96 dots per inch,
    // 300 twips are 20 pixels.
    w->fraExtend_MouseMove(ui::vbLeftButton, 300);
    w->fraExtend_MouseUp();
    EXPECT_EQ(w->picContainer->width(), larghezza + ui::pixels(300));
    w->fraExtend_MouseMove(ui::vbLeftButton, 300);  // released: no drag
    EXPECT_EQ(w->picContainer->width(), larghezza + ui::pixels(300));
}

// ---- filter --------------------------------------------------------------------

struct CasoFiltro {
    const char* testo;
    QStringList attese;
};

// Persone already derives from a GoogleTest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class FiltroPersone : public Persone, public ::testing::WithParamInterface<CasoFiltro> {};

TEST_P(FiltroPersone, ListsThePersonsTheSearchTextFinds) {
    inserisci(1, QStringLiteral("ROSSI"), QStringLiteral("MARIO"), kCodiceRossi);
    inserisci(2, QStringLiteral("BIANCHI"), QStringLiteral("ANNA"), QString(), QStringLiteral("F"));
    // This name and the next two hold characters with a meaning in a query: an apostrophe could
    // end a string, while % and * could match anything. Each must be found by that very character.
    inserisci(3, QStringLiteral("D'ANGELO"), QStringLiteral("LUCIA"), QString(), QStringLiteral("F"));
    inserisci(4, QStringLiteral("PERCENTO"), QStringLiteral("100%"), QString());
    inserisci(5, QStringLiteral("STELLA*"), QStringLiteral("ROSA"), QString());
    apri();
    w->tool(QStringLiteral("txtRicerca")).setText(QString::fromUtf8(GetParam().testo));
    EXPECT_TRUE(w->tool(QStringLiteral("cmdFiltra")).enabled());
    clic("cmdFiltra");
    // With the filter on, the search box is locked; the filter has to be released before another
    // text is typed.
    EXPECT_FALSE(w->tool(QStringLiteral("txtRicerca")).enabled());
    EXPECT_EQ(righe(), GetParam().attese);
    // Releasing the filter empties the search box and lists everybody again.
    clic("cmdFiltra");
    EXPECT_EQ(w->tool(QStringLiteral("txtRicerca")).text(), QString());
    EXPECT_FALSE(w->tool(QStringLiteral("cmdFiltra")).enabled());
    EXPECT_EQ(righe().size(), 5);
}

// The rows come by surname and not by ID, so BIANCHI (2) stands before ROSSI (1) in the second
// case. The last text ends in a space, and the filter then lists all five persons and not ROSSI
// alone.
INSTANTIATE_TEST_SUITE_P(
    Testi, FiltroPersone,
    ::testing::Values(CasoFiltro{"ross", {"ROSSI MARIO"}},                       // a part of the surname, any case
                      CasoFiltro{"ANNA ROSSI", {"BIANCHI ANNA", "ROSSI MARIO"}},  // either word
                      CasoFiltro{"RSSMRA80A01H501U", {"ROSSI MARIO"}},            // the whole tax code
                      CasoFiltro{"RSSMRA", {"<Nessuna persona inserita>"}},       // a part of it is not enough
                      CasoFiltro{"D'ANG", {"D'ANGELO LUCIA"}},                    // an apostrophe stands for itself
                      CasoFiltro{"*", {"STELLA* ROSA"}},                          // so do the wildcard characters
                      CasoFiltro{"[", {"<Nessuna persona inserita>"}},
                      CasoFiltro{"%", {"PERCENTO 100%"}},
                      CasoFiltro{"ROSSI ", {"BIANCHI ANNA", "D'ANGELO LUCIA", "PERCENTO 100%", "ROSSI MARIO", "STELLA* ROSA"}}));

TEST_F(Persone, TheNameGivenAtOpeningPutsItsPersonsFirstAndWarnsOfNamesakes) {
    inserisci(1, QStringLiteral("ALFA"), QStringLiteral("ADA"), QString());
    inserisci(2, QStringLiteral("ROSSI"), QStringLiteral("MARIO"), QString());
    inserisci(3, QStringLiteral("ROSSI"), QStringLiteral("MARIO"), QString());
    // The two fields are read during the load, so they are set before apri. The warning is raised
    // in the load as well, so its answer is queued first.
    w->cognome = QStringLiteral("ROSSI");
    w->Nome = QStringLiteral("MARIO");
    boxes->answer(ui::vbOK, QStringLiteral("Trovate 2 persone con lo stesso Nome e Cognome!"));
    apri();
    // By surname ALFA would come first; the persons with the given name are put ahead of it, and
    // the first of them, ID 2, is loaded.
    EXPECT_EQ(righe(), (QStringList{QStringLiteral("ROSSI MARIO"), QStringLiteral("ROSSI MARIO"), QStringLiteral("ALFA ADA")}));
    EXPECT_EQ(w->idCorrente, 2);
    EXPECT_EQ(w->txtCognome->text(), QStringLiteral("ROSSI"));
}

TEST_F(Persone, ColumnClicksSortAscendingThenDescending) {
    inserisci(1, QStringLiteral("BETA"), QStringLiteral("B"), QString());
    inserisci(2, QStringLiteral("ALFA"), QStringLiteral("A"), QString());
    apri();
    w->lsvElementi_ColumnClick(1);
    EXPECT_EQ(righe().first(), QStringLiteral("ALFA A"));
    w->lsvElementi_ColumnClick(1);
    EXPECT_EQ(righe().first(), QStringLiteral("BETA B"));
    // The handler keeps the direction between calls, so a third click on the same column brings
    // ascending order back.
    w->lsvElementi_ColumnClick(1);
    EXPECT_EQ(righe().first(), QStringLiteral("ALFA A"));
}

// ---- hand-over -------------------------------------------------------------------

// A calling window with the controls the registry writes back.
class FinestraChiamante : public ui::Form {
public:
    explicit FinestraChiamante(const QString& nome) : ui::Form(nome) {
        // The boxes start in italics, the mark that the hand-over clears on some of them; a box
        // that began upright would prove nothing.
        for (int i : {1, 2, 8, 9}) {
            txt.add(i, new ui::TextBox(body()));
            txt(i).setFontItalic(true);
        }
        cmdAggPersona = new ui::CommandButton(body(), QStringLiteral("Salva in Anagrafica"));
        cmdAggPersona->setName(QStringLiteral("cmdAggPersona"));
    }
    // Initialised before the constructor's body runs, so the loop there can already add boxes to
    // it.
    ui::ControlArray<ui::TextBox> txt{QStringLiteral("txt")};
    ui::CommandButton* cmdAggPersona;
};

TEST_F(Persone, ANewSubjectSavedAndChosenReachesTheCallerAndClearsItsMarks) {
    // The window and soggetto must both live until OpenForm returns, because the registry writes
    // its results into them.
    FinestraChiamante chiamante(QStringLiteral("frm_13_ModuloIntP"));
    newZelvoDll3::clsDatiAnagrafici soggetto;
    soggetto.CognomeDenom = QStringLiteral("ROSSI");
    soggetto.Nome = QStringLiteral("MARIO");
    // The subject is filled in but for its street, ViaRes, which is typed in the window below and
    // must come back in soggetto.
    soggetto.CodFiscal = kCodiceRossi;
    soggetto.sesso = QStringLiteral("M");
    soggetto.dataNascita = QStringLiteral("01/01/1980");
    soggetto.Cittadinanza = QStringLiteral("I");
    soggetto.StatoNascita = QStringLiteral("I");
    soggetto.StatoRes = QStringLiteral("I");
    soggetto.ComuneRes = QStringLiteral("ROMA");
    soggetto.PRVRes = QStringLiteral("RM");
    soggetto.CAPRes = QStringLiteral("00100");
    long id = -1;
    dialogs->driveModal(QStringLiteral("frm_19_PersoneFisiche"), [&](ui::Form& f) {
        auto& p = static_cast<frm_19_PersoneFisiche&>(f);
        // A subject that is not yet in the table counts as an edit from the start, though nothing
        // has been typed.
        EXPECT_TRUE(p.modificato);
        EXPECT_EQ(p.txtCognome->text(), QStringLiteral("ROSSI"));
        EXPECT_EQ(p.cboSesso->text(), QStringLiteral("M"));
        // Chosen before it is saved: refused.
        boxes->answer(ui::vbOK, QStringLiteral("Nessuna persona selezionata!"));
        // There is no key to hand over yet, so the choice is refused and the window stays open.
        p.cmdSeleziona->click();
        p.txtIndirizzo->setText(QStringLiteral("VIA APPIA"));
        p.tool(QStringLiteral("cmdSalva")).click();
        // The save gives the person a key, and with it the second choice below goes through.
        EXPECT_GT(p.idCorrente, 0);
        p.cmdSeleziona->click();
    });
    w->OpenForm(QString(), QString(), QString(), id, false, true, QString(), true, &soggetto, &chiamante);
    EXPECT_EQ(id, valore(QStringLiteral("SELECT IDPersona FROM ANAGRAFICA_PERSONE_FISICHE")).toLong());
    EXPECT_EQ(soggetto.ViaRes, QStringLiteral("VIA APPIA"));
    // Boxes 8 and 9 lose their italics in the hand-over, while box 1 keeps them.
    EXPECT_FALSE(chiamante.txt(8).fontItalic());
    EXPECT_FALSE(chiamante.txt(9).fontItalic());
    EXPECT_TRUE(chiamante.txt(1).fontItalic());
}

TEST_F(Persone, SelectionClosedWithoutAChoiceLeavesTheCallersValue) {
    inserisci(7, QStringLiteral("ROSSI"), QStringLiteral("MARIO"), kCodiceRossi);
    long id = -1;
    dialogs->driveModal(QStringLiteral("frm_19_PersoneFisiche"), [&](ui::Form& f) {
        auto& p = static_cast<frm_19_PersoneFisiche&>(f);
        EXPECT_EQ(p.idCorrente, 7);  // the name given put the person first and loaded it
        p.unload();
    });
    w->OpenForm(QStringLiteral("ROSSI MARIO"), QString(), QString(), id, false, true, QString(), false, nullptr, nullptr);
    // Closing the window is not a choice: -1 is still the caller's own value, although person 7
    // was loaded.
    EXPECT_EQ(id, -1);
}

TEST_F(Persone, ATaxCodeOtherThanTheFirmsAsksBeforeTheChoice) {
    inserisci(7, QStringLiteral("ROSSI"), QStringLiteral("MARIO"), kCodiceRossi);
    long id = -1;
    dialogs->driveModal(QStringLiteral("frm_19_PersoneFisiche"), [&](ui::Form& f) {
        auto& p = static_cast<frm_19_PersoneFisiche&>(f);
        boxes->answer(ui::vbNo, QStringLiteral("CONTINUARE CON LA SELEZIONE?"));
        p.cmdSeleziona->click();
        // No calls off the choice, and the window stays open for the second try.
        EXPECT_TRUE(p.loaded());
        boxes->answer(ui::vbYes, QStringLiteral("CONTINUARE CON LA SELEZIONE?"));
        p.cmdSeleziona->click();
    });
    // The firm's code is passed in small letters. That alone makes it differ from the person's, so
    // the comparison heeds letter case and the question is asked.
    w->OpenForm(QStringLiteral("ROSSI MARIO"), QString(), QString(), id, false, true, kCodiceRossi.toLower(), false, nullptr,
                nullptr);
    EXPECT_EQ(id, 7);
}

TEST_F(Persone, TheAutomationLibraryOpensThePersonRegistryOnOnePerson) {
    inserisci(7, QStringLiteral("ROSSI"), QStringLiteral("MARIO"), kCodiceRossi);
    inserisci(8, QStringLiteral("VERDI"), QStringLiteral("LUCA"), QString());
    // Hooks the desktop windows into the automation library, which is how Show reaches this window
    // without naming its class.
    registro::installaFinestreRegistro();
    dialogs->driveModal(QStringLiteral("frm_19_PersoneFisiche"), [](ui::Form& f) {
        auto& p = static_cast<frm_19_PersoneFisiche&>(f);
        EXPECT_EQ(p.caption(), QStringLiteral("(19) Anagrafica della persona ROSSI MARIO"));
        // Two persons are stored, but in this mode the list holds just the one asked for, and
        // adding a person or searching is out of reach.
        EXPECT_EQ(p.lsvElementi->itemCount(), 1);
        EXPECT_EQ(p.txtCodiceFiscale->text(), kCodiceRossi);
        EXPECT_FALSE(p.tool(QStringLiteral("cmdNuovo")).enabled());
        EXPECT_FALSE(p.tool(QStringLiteral("txtRicerca")).visible());
        f.unload();
    });
    newZelvoDll3::clsAnagraficaPersone classe;
    // The key is passed in through a pointer, so Show can read which person is wanted; idPersona
    // gives the same key afterwards.
    long id = 7;
    classe.Show(QString(), provaregistro::baseInstallata().handle(), 0, QStringLiteral("ROSSI MARIO"), &id);
    EXPECT_EQ(classe.idPersona(), 7);
    // The hook outlives this test, so an empty one is put back for the tests that follow.
    newZelvoDll3::installaFinestraPersoneFisiche({});
}

}  // namespace
