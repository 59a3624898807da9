// The company registry: a new company typed and saved, the tax code held by
// one company only, the list restricted by the caller's origin, the save
// prompt whose Cancel keeps the edits, and the hand-over of a new subject.

#include "desktop/registry/frm_20_imprese.h"
#include "desktop/registry/tests/Prova.h"

namespace {

using provaregistro::Registro;

// Eleven digits ending in the VAT number's check digit.
const QString kCodiceImpresa = QStringLiteral("00743110157");

// Common ground of the tests: a registry window that is built but not yet loaded, on top of what
// Registro sets up. Tests that need stored rows insert them first and then call load() or
// OpenForm(), so that the first fill of the list already sees them.
class Imprese : public Registro {
protected:
    void SetUp() override {
        Registro::SetUp();
        w = std::make_unique<frm_20_imprese>();
    }
    void TearDown() override {
        // The window goes before the base class takes down the surroundings it works on.
        w.reset();
        Registro::TearDown();
    }
    void clic(const char* strumento) { w->tool(QString::fromLatin1(strumento)).click(); }
    // Types a complete company with its seat in Milan and legal form SR and leaves it unsaved, so
    // that a test can then change the one field it is about.
    void nuova(const QString& nome, const QString& cf) {
        clic("cmdNuovo");
        w->txtDenominazione(1).setText(nome);
        w->txtCodiceFiscale->setText(cf);
        w->txtCodiceFormaGiuridica->setText(QStringLiteral("SR"));
        w->txtPrv->setText(QStringLiteral("MI"));
        w->txtComuneResidenza->setText(QStringLiteral("MILANO"));
        w->txtCAPResidenza->setText(QStringLiteral("20100"));
        w->txtIndirizzo->setText(QStringLiteral("VIA DANTE"));
    }
    // Writes straight into the table, past the checks of SalvaImpresa, so rows without a tax code
    // or an address can be set up too. The state is fixed to I.
    void inserisci(long id, const QString& nome, const QString& cf, bool ditta, const QString& forma) {
        db().execute(QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, Denominazione1, codiceFiscale, ImpresaIndividuale, "
                                    "codiceFormaGiuridica, codiceStato) VALUES (?, ?, ?, ?, ?, 'I')"),
                     {vb::Variant(id), nome, cf, vb::Variant(ditta), forma});
    }
    QStringList righe() const {
        QStringList r;
        // List rows count from 1. The placeholder row of an empty list is returned like any
        // company, which some tests rely on.
        for (int i = 1; i <= w->lsvElementi->itemCount(); ++i) r << w->lsvElementi->item(i)->text();
        return r;
    }
    void scegli(int riga) {
        // The selection is followed by an explicit call of the click handler, to stand for the two
        // effects of a user's click.
        w->lsvElementi->setSelectedItem(w->lsvElementi->item(riga));
        w->lsvElementi_Click();
    }

    std::unique_ptr<frm_20_imprese> w;
};

TEST_F(Imprese, ANewCompanyIsStoredWithItsLegalFormAndSeat) {
    w->load();
    EXPECT_EQ(righe(), QStringList{QStringLiteral("<Nessuna impresa inserita>")});
    nuova(QStringLiteral("ALFA SRL"), kCodiceImpresa);
    // nuova() types no state, so this value was supplied by the window.
    EXPECT_EQ(w->txtStato->text(), QStringLiteral("I"));
    EXPECT_TRUE(w->cboFormaGiuridica->text().endsWith(QStringLiteral("[SR]")));
    // The leading zeros are lost on the way: the column holds the number 12345, and the field
    // shows "12345" once the save has read the row back.
    w->txtNumeroREA->setText(QStringLiteral("0012345"));
    w->txtCAPResidenza->setText(QStringLiteral("20100"));
    EXPECT_TRUE(w->SalvaImpresa());
    // One query carries the expected column values together, so a count of 1 proves both that the
    // row exists and that each of them is right.
    EXPECT_EQ(conta(QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE WHERE Denominazione1 = 'ALFA SRL' AND codiceFormaGiuridica = "
                                   "'SR' AND codiceStato = 'I' AND codiceProvincia = 'MI' AND numeroREA = 12345 AND "
                                   "ImpresaIndividuale = False AND oggetto_Sociale IS NULL")),
              1);
    EXPECT_EQ(righe(), QStringList{QStringLiteral("ALFA SRL")});
    EXPECT_EQ(w->txtNumeroREA->text(), QStringLiteral("12345"));
    EXPECT_FALSE(w->modificato);
}

// A seat in Italy needs five digits (none at all is refused the same way);
// a foreign seat needs no postcode.
TEST_F(Imprese, AnItalianSeatNeedsAFiveDigitPostcode) {
    w->load();
    nuova(QStringLiteral("ALFA SRL"), kCodiceImpresa);
    for (const QString& cap : {QStringLiteral("2010"), QString()}) {
        w->txtCAPResidenza->setText(cap);
        // answer() prepares the reply to a box with this text. pending() back at 0 shows that the
        // box really came up, so a refusal without a message would fail the test too.
        boxes->answer(ui::vbOK, QStringLiteral("La lunghezza del cap non è corretta, inserisci il cap corretto"));
        EXPECT_FALSE(w->SalvaImpresa()) << cap.toStdString();
        EXPECT_EQ(boxes->pending(), 0);
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE")), 0);
    // The loop has left the postcode empty. Changing nothing but the state makes the same data
    // acceptable, and the empty postcode is stored as Null.
    w->txtStato->setText(QStringLiteral("D"));
    EXPECT_TRUE(w->SalvaImpresa());
    EXPECT_EQ(conta(QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE WHERE codiceStato = 'D' AND Cap IS NULL")), 1);
}

// A code typed over the chosen legal form that names none of the list
// (a single letter leaves the list as it was) is refused at the save.
TEST_F(Imprese, ALegalFormCodeOfNoListedFormIsRefused) {
    w->load();
    nuova(QStringLiteral("ALFA SRL"), kCodiceImpresa);
    ASSERT_TRUE(w->cboFormaGiuridica->text().endsWith(QStringLiteral("[SR]")));
    // The list keeps showing SR while the code box says X, so a check that looked at the list
    // alone would let this save through.
    w->txtCodiceFormaGiuridica->setText(QStringLiteral("X"));
    boxes->answer(ui::vbOK, QStringLiteral("Nessuna forma giuridica selezionata!"));
    EXPECT_FALSE(w->SalvaImpresa());
    EXPECT_EQ(conta(QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE")), 0);
    w->txtCodiceFormaGiuridica->setText(QStringLiteral("SR"));
    EXPECT_TRUE(w->SalvaImpresa());
}

TEST_F(Imprese, ATaxCodeHeldByAnotherCompanyIsRefused) {
    inserisci(1, QStringLiteral("ALFA SRL"), kCodiceImpresa, false, QStringLiteral("SR"));
    w->load();
    nuova(QStringLiteral("BETA SRL"), kCodiceImpresa);
    boxes->answer(ui::vbOK, QStringLiteral("Esiste già un'altra impresa con lo stesso codice fiscale 00743110157"));
    EXPECT_FALSE(w->SalvaImpresa());
    EXPECT_EQ(conta(QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE")), 1);
    // Still -1: the refused company has received no key and goes on counting as a new one, so the
    // same entry can be corrected and saved below.
    EXPECT_EQ(w->idCorrente, -1);
    // Without a tax code (a foreign seat) any number may be stored.
    w->txtCodiceFiscale->setText(QString());
    w->txtStato->setText(QStringLiteral("D"));
    EXPECT_TRUE(w->SalvaImpresa());
    nuova(QStringLiteral("GAMMA GMBH"), QString());
    w->txtStato->setText(QStringLiteral("D"));
    EXPECT_TRUE(w->SalvaImpresa());
    // Missing codes are stored as empty strings and not as Null, and two of them do not count as a
    // duplicate.
    EXPECT_EQ(conta(QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE WHERE codiceFiscale = ''")), 2);
}

TEST_F(Imprese, AnIndividualFirmIsStoredWithoutALegalFormAndNeedsASixteenCharacterCode) {
    w->permettiSelezione = true;
    w->load();
    nuova(QStringLiteral("ROSSI MARIO"), QStringLiteral("RSSMRA80A01H501U"));
    // Ticking the box drops the SR typed by nuova() and sets the limit of the code field to 16
    // characters.
    w->chkDI->setValue(ui::vbChecked);
    EXPECT_EQ(w->txtCodiceFormaGiuridica->text(), QString());
    EXPECT_EQ(w->txtCodiceFiscale->maxLength(), 16);
    EXPECT_TRUE(w->SalvaImpresa());
    EXPECT_EQ(conta(QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE WHERE ImpresaIndividuale = True AND codiceFormaGiuridica = ''")), 1);
    scegli(1);
    // Eleven digits suit a company but not a sole trader. The length is also checked when the firm
    // is chosen, and the refusal leaves the selection unconfirmed.
    w->txtCodiceFiscale->setText(kCodiceImpresa);
    boxes->answer(ui::vbOK, QStringLiteral("deve essere di 16 caratteri!"));
    w->cmdSeleziona_Click();
    EXPECT_FALSE(w->selezioneConfermata);
}

// An Italian individual firm needs its tax code like any Italian company;
// a foreign company's postcode of "0" or blanks is stored as Null.
TEST_F(Imprese, AnItalianFirmWithoutTaxCodeIsRefusedAndAZeroPostcodeIsNull) {
    w->load();
    nuova(QStringLiteral("ROSSI MARIO"), QString());
    w->chkDI->setValue(ui::vbChecked);
    boxes->answer(ui::vbOK, QStringLiteral("Manca codice fiscale"));
    EXPECT_FALSE(w->SalvaImpresa());
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(boxes->shown().back().request.title.toStdString(), "Verifica campi");
    EXPECT_EQ(conta(QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE")), 0);

    for (const QString& cap : {QStringLiteral("0"), QStringLiteral("   ")}) {
        // The length of the postcode keeps the two names apart: "GAMMA GMBH 1" for "0" and "GAMMA
        // GMBH 3" for the three blanks.
        nuova(QStringLiteral("GAMMA GMBH ") + QString::number(cap.size()), QString());
        w->txtStato->setText(QStringLiteral("D"));
        w->txtCAPResidenza->setText(cap);
        EXPECT_TRUE(w->SalvaImpresa()) << "'" << cap.toStdString() << "'";
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE WHERE Cap IS NULL")), 2);
}

// The list shows a sole trader's sixteen-character code whole; a list of
// companies' codes keeps the column's own width.
TEST_F(Imprese, TheListShowsASoleTradersTaxCodeWhole) {
    inserisci(1, QStringLiteral("ALFA SRL"), kCodiceImpresa, false, QStringLiteral("SR"));
    w->load();
    // The width with a company's code alone, kept as the base for the comparison after the longer
    // code has been added.
    const int propria = w->lsvElementi->columnWidth(1);
    EXPECT_GE(propria, w->lsvElementi->fontMetrics().horizontalAdvance(kCodiceImpresa));
    inserisci(2, QStringLiteral("BIANCHI LUCA"), QStringLiteral("BNCLCU75B10H501W"), true, QString());
    w->CaricaLista();
    // Strictly greater than the bare text, so the column must leave some room beside the code as
    // well.
    EXPECT_GT(w->lsvElementi->columnWidth(1), w->lsvElementi->fontMetrics().horizontalAdvance(QStringLiteral("BNCLCU75B10H501W")));
    EXPECT_GE(w->lsvElementi->columnWidth(1), propria);
}

TEST_F(Imprese, TheTaxCodeRequestKeepsTheCodeAsideAndTheLegalFormFollowsItsCode) {
    w->load();
    nuova(QStringLiteral("ALFA SRL"), kCodiceImpresa);
    // The ticked box empties and locks the field but the code is not lost: unticking gives it back
    // unchanged.
    w->chkNoCF->setValue(ui::vbChecked);
    EXPECT_EQ(w->txtCodiceFiscale->text(), QString());
    EXPECT_FALSE(w->txtCodiceFiscale->enabled());
    w->chkNoCF->setValue(ui::vbUnchecked);
    EXPECT_EQ(w->txtCodiceFiscale->text(), kCodiceImpresa);

    // Two letters that name no form clear both the code box and the list, unlike the single letter
    // X in the earlier test, which leaves the list as it was.
    w->txtCodiceFormaGiuridica->setText(QStringLiteral("QX"));  // no such legal form
    EXPECT_EQ(w->txtCodiceFormaGiuridica->text(), QString());
    EXPECT_EQ(w->cboFormaGiuridica->listIndex(), -1);
    w->txtCodiceFormaGiuridica->setText(QStringLiteral("SP"));
    EXPECT_TRUE(w->cboFormaGiuridica->text().endsWith(QStringLiteral("[SP]")));
    w->chkDI->setValue(ui::vbChecked);
    EXPECT_EQ(w->txtCodiceFormaGiuridica->text(), QString());
    EXPECT_EQ(w->txtCodiceFiscale->maxLength(), 16);
    w->chkDI->setValue(ui::vbUnchecked);
    // The window is not shown in this test, so isVisible() would be false in any case;
    // isVisibleTo() tells whether the list would appear together with the window.
    EXPECT_TRUE(w->cboFormaGiuridica->isVisibleTo(w.get()));
    EXPECT_EQ(w->txtCodiceFiscale->maxLength(), 11);

    // Both boxes ticked cannot be saved.
    w->chkDI->setValue(ui::vbChecked);
    // Enabled by hand so that the test reaches the combination of both boxes, whatever state
    // ticking the first one has left the second in.
    w->chkNoCF->setEnabled(true);
    w->chkNoCF->setValue(ui::vbChecked);
    boxes->answer(ui::vbOK, QStringLiteral("Non è compatibile con la forma giuridica. Ditta Individuale"));
    EXPECT_FALSE(w->SalvaImpresa());
}

TEST_F(Imprese, AREANumberThatIsNoNumberIsRefusedBeforeAKeyIsDrawn) {
    w->load();
    nuova(QStringLiteral("ALFA SRL"), kCodiceImpresa);
    w->txtNumeroREA->setText(QStringLiteral("12A"));
    boxes->answer(ui::vbOK, QStringLiteral("Tipo di caratteri non ammessi per il campo N.REA"));
    EXPECT_FALSE(w->SalvaImpresa());
    // The refusal comes before a key is generated, so the company is still a new one; the rejected
    // text is also removed from its field.
    EXPECT_EQ(w->idCorrente, -1);
    EXPECT_EQ(w->txtNumeroREA->text(), QString());
    EXPECT_EQ(conta(QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE")), 0);
}

TEST_F(Imprese, CancelInTheSavePromptKeepsTheEditsAndAsksAgain) {
    inserisci(1, QStringLiteral("ALFA SRL"), kCodiceImpresa, false, QStringLiteral("SR"));
    w->load();
    scegli(1);
    w->txtIndirizzo->setText(QStringLiteral("VIA NUOVA"));
    // The prompt names the company by tax code and name. Cancel makes unload() return false and
    // leaves modificato set, which is why the second unload() asks again; No then lets the window
    // close.
    boxes->answer(ui::vbCancel, QStringLiteral("00743110157 ALFA SRL non è ancora stato salvato. Vuoi salvare ?"));
    EXPECT_FALSE(w->unload());
    EXPECT_TRUE(w->modificato);
    boxes->answer(ui::vbNo, QStringLiteral("Vuoi salvare ?"));
    EXPECT_TRUE(w->unload());
}

TEST_F(Imprese, AFilterOfTwoWordsFindsEitherInAnyNameLine) {
    inserisci(1, QStringLiteral("ALFA SRL"), kCodiceImpresa, false, QStringLiteral("SR"));
    inserisci(2, QStringLiteral("BETA SPA"), QString(), false, QStringLiteral("SP"));
    inserisci(3, QStringLiteral("L'ORTO SNC"), QString(), false, QStringLiteral("SN"));
    // Puts the word into the third name line, which the list does not show, so BETA SPA can be
    // found by FIORI only through that column.
    db().execute(QStringLiteral("UPDATE ANAGRAFICA_IMPRESE SET Denominazione3 = 'DEI FIORI' WHERE IDImpresa = 2"));
    w->load();
    // The words are alternatives: ALFA finds company 1 and FIORI finds company 2.
    w->tool(QStringLiteral("txtRicerca")).setText(QStringLiteral("FIORI ALFA"));
    clic("cmdFiltra");
    EXPECT_EQ(righe(), (QStringList{QStringLiteral("ALFA SRL"), QStringLiteral("BETA SPA")}));
    // The filter button is a toggle: this click switches it off, and the click after the new text
    // switches it on again with that text.
    clic("cmdFiltra");
    // An apostrophe pasted raw into quoted SQL would end the string, so this search shows that the
    // text is passed on in a form that keeps it whole.
    w->tool(QStringLiteral("txtRicerca")).setText(QStringLiteral("L'ORTO"));
    clic("cmdFiltra");
    EXPECT_EQ(righe(), QStringList{QStringLiteral("L'ORTO SNC")});
    clic("cmdFiltra");
    // These are the first digits of ALFA's tax code, and they find nothing: the search covers the
    // name lines and not the code.
    w->tool(QStringLiteral("txtRicerca")).setText(QStringLiteral("0074311"));
    clic("cmdFiltra");
    EXPECT_EQ(righe(), QStringList{QStringLiteral("<Nessuna impresa inserita>")});
}

// ---- the caller's origin ---------------------------------------------------------

struct CasoOrigine {
    // Becomes modelloOrigineSelezione, the origin the list is restricted by.
    const char* modello;
    // Goes into the global testoImprenditore before the load. The result depends on both values:
    // TA lists all three subjects without this text and the sole trader alone with it.
    const char* imprenditore;
    QStringList attese;
};

// Form R takes the subjects whose legal form is of TABELLA_FGS, the forms of
// subjects that are no company (here a body), not a company of the register.
class OrigineImprese : public Imprese, public ::testing::WithParamInterface<CasoOrigine> {};

// Three rows are enough to tell the restrictions apart: a company with form SR, a sole trader
// without a legal form and a body with form EN.
TEST_P(OrigineImprese, SelectionListsTheCompaniesTheCallerMayTake) {
    inserisci(1, QStringLiteral("ALFA SRL"), QString(), false, QStringLiteral("SR"));
    inserisci(2, QStringLiteral("BIANCHI ANNA"), QString(), true, QString());
    inserisci(3, QStringLiteral("ENTE X"), QString(), false, QStringLiteral("EN"));
    (*g)->testoImprenditore = QString::fromLatin1(GetParam().imprenditore);
    w->permettiSelezione = true;
    w->modelloOrigineSelezione = QString::fromLatin1(GetParam().modello);
    w->load();
    EXPECT_EQ(righe(), GetParam().attese);
}

const QStringList kTutte{QStringLiteral("ALFA SRL"), QStringLiteral("BIANCHI ANNA"), QStringLiteral("ENTE X")};

// S1 and s_17 leave out the sole trader, I1 lists nobody else and R takes just the body. The text
// "Imprenditore" works in opposite directions: with it 4 lists the sole trader alone, while B and
// TA_38 list the other two.
INSTANTIATE_TEST_SUITE_P(
    Modelli, OrigineImprese,
    ::testing::Values(CasoOrigine{"S1", "", {"ALFA SRL", "ENTE X"}}, CasoOrigine{"s_17", "", {"ALFA SRL", "ENTE X"}},
                      CasoOrigine{"B", "Imprenditore", {"ALFA SRL", "ENTE X"}},
                      CasoOrigine{"I1", "", {"BIANCHI ANNA"}}, CasoOrigine{"R", "", {"ENTE X"}},
                      CasoOrigine{"TA", "", kTutte}, CasoOrigine{"TA", "Imprenditore", {"BIANCHI ANNA"}},
                      CasoOrigine{"TA_38", "Imprenditore", {"ALFA SRL", "ENTE X"}},
                      CasoOrigine{"4", "Imprenditore", {"BIANCHI ANNA"}}, CasoOrigine{"", "", kTutte}));

// ---- hand-over -----------------------------------------------------------------------

TEST_F(Imprese, ANewSubjectSavedClearsTheCallersMarkAndComesBackWithItsKey) {
    // A bare form plays the caller. Its button of this name is what the test watches, since the
    // caption carries the mark that a save has to clear.
    ui::Form chiamante(QStringLiteral("frm_11_ModuloS1"));
    auto* pulsante = new ui::CommandButton(chiamante.body(), QStringLiteral("Salva in Anagrafica"));
    pulsante->setName(QStringLiteral("cmdModificaimpresa"));
    newZelvoDll3::clsDatiAnagrafici soggetto;
    soggetto.CognomeDenom = QStringLiteral("ALFA SRL");
    soggetto.CodFiscal = kCodiceImpresa;
    soggetto.formaGiuridica = QStringLiteral("SR");
    soggetto.PRVRes = QStringLiteral("MI");
    soggetto.ComuneRes = QStringLiteral("MILANO");
    soggetto.CAPRes = QStringLiteral("20100");
    long id = -1;
    // Registered before OpenForm, which blocks while the window is modal. The callback acts as the
    // user and has to close the window for OpenForm to return.
    dialogs->driveModal(QStringLiteral("frm_20_imprese"), [&](ui::Form& f) {
        auto& i = static_cast<frm_20_imprese&>(f);
        // Data taken over from the caller's subject count as unsaved from the start, before
        // anything is typed.
        EXPECT_TRUE(i.modificato);
        EXPECT_EQ(i.txtStato->text(), QStringLiteral("I"));
        i.txtIndirizzo->setText(QStringLiteral("VIA DANTE"));
        i.tool(QStringLiteral("cmdSalva")).click();
        i.unload();
    });
    w->OpenForm(QString(), id, false, true, QStringLiteral("S1"), QString(), true, &soggetto, &chiamante);
    EXPECT_EQ(id, valore(QStringLiteral("SELECT IDImpresa FROM ANAGRAFICA_IMPRESE")).toLong());
    EXPECT_EQ(pulsante->caption(), QStringLiteral("&Anagrafica Imprese"));
    // The subject was passed without an address or a citizenship; the address typed in the window
    // and the state it supplied are written back into it.
    EXPECT_EQ(soggetto.ViaRes, QStringLiteral("VIA DANTE"));
    EXPECT_EQ(soggetto.Cittadinanza, QStringLiteral("I"));
}

// Opened to choose a company: one saved there is the one selected, and
// "Seleziona Impresa" hands it over at once.
TEST_F(Imprese, ACompanySavedWhileChoosingCanBeChosenAtOnce) {
    long id = -1;
    dialogs->driveModal(QStringLiteral("frm_20_imprese"), [this](ui::Form& f) {
        auto& i = static_cast<frm_20_imprese&>(f);
        EXPECT_FALSE(i.cmdSeleziona->isEnabled()) << "nothing chosen yet";
        // nuova() types through w, which is the same window as i here, because OpenForm is called
        // on w.
        nuova(QStringLiteral("ALFA SRL"), kCodiceImpresa);
        i.tool(QStringLiteral("cmdSalva")).click();
        EXPECT_TRUE(i.cmdSeleziona->isEnabled());
        // Choosing closes the window by itself, so this callback needs no unload().
        i.cmdSeleziona->click();
    });
    w->OpenForm(QString(), id, false, true, QStringLiteral("S1"), QString(), false, nullptr, nullptr);
    EXPECT_EQ(id, valore(QStringLiteral("SELECT IDImpresa FROM ANAGRAFICA_IMPRESE")).toLong());
}

TEST_F(Imprese, ANewSubjectNotSavedWritesNothingIntoTheCaller) {
    ui::Form chiamante(QStringLiteral("frm_11_ModuloS1"));
    auto* pulsante = new ui::CommandButton(chiamante.body(), QStringLiteral("Salva in Anagrafica"));
    pulsante->setName(QStringLiteral("cmdModificaimpresa"));
    newZelvoDll3::clsDatiAnagrafici soggetto;
    soggetto.CognomeDenom = QStringLiteral("ALFA SRL");
    long id = -1;
    dialogs->driveModal(QStringLiteral("frm_20_imprese"), [&](ui::Form& f) {
        // Closing asks even though the user typed nothing, as the subject taken over is still
        // unsaved. No must leave both the id and the caption as the caller had them.
        boxes->answer(ui::vbNo, QStringLiteral("Vuoi salvare ?"));
        f.unload();
    });
    w->OpenForm(QString(), id, false, true, QStringLiteral("S1"), QString(), true, &soggetto, &chiamante);
    EXPECT_EQ(id, -1);
    EXPECT_EQ(pulsante->caption(), QStringLiteral("Salva in Anagrafica"));
}

TEST_F(Imprese, ASaveOfAnEarlierOpeningDoesNotClearTheMarksOfTheNextOne) {
    ui::Form chiamante(QStringLiteral("frm_11_ModuloS1"));
    auto* pulsante = new ui::CommandButton(chiamante.body(), QStringLiteral("Salva in Anagrafica"));
    pulsante->setName(QStringLiteral("cmdModificaimpresa"));
    newZelvoDll3::clsDatiAnagrafici primo;
    primo.CognomeDenom = QStringLiteral("ALFA SRL");
    primo.CodFiscal = kCodiceImpresa;
    primo.formaGiuridica = QStringLiteral("SR");
    primo.CAPRes = QStringLiteral("20100");
    long id = -1;
    dialogs->driveModal(QStringLiteral("frm_20_imprese"), [&](ui::Form& f) {
        // The first opening saves and so clears the mark, which creates the state the second
        // opening must not inherit.
        static_cast<frm_20_imprese&>(f).tool(QStringLiteral("cmdSalva")).click();
        f.unload();
    });
    w->OpenForm(QString(), id, false, true, QStringLiteral("S1"), QString(), true, &primo, &chiamante);
    ASSERT_EQ(pulsante->caption(), QStringLiteral("&Anagrafica Imprese"));
    // The mark is set again by hand, as for a caller that now holds another subject not yet saved.
    pulsante->setCaption(QStringLiteral("Salva in Anagrafica"));
    newZelvoDll3::clsDatiAnagrafici secondo;
    secondo.CognomeDenom = QStringLiteral("BETA SRL");
    // The same window object is opened again and nothing is saved this time; if the earlier save
    // were still remembered, the caption would change once more.
    dialogs->driveModal(QStringLiteral("frm_20_imprese"), [&](ui::Form& f) {
        boxes->answer(ui::vbNo, QStringLiteral("Vuoi salvare ?"));
        f.unload();
    });
    w->OpenForm(QString(), id, false, true, QStringLiteral("S1"), QString(), true, &secondo, &chiamante);
    EXPECT_EQ(pulsante->caption(), QStringLiteral("Salva in Anagrafica"));
}

}  // namespace
