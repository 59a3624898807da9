// The three windows of form R driven as a user drives them: the save's
// checks, the company registry both ways, the INPS office, the change
// window's copy back into the registry and its transfer block, the
// successor of a cessation.

#include "desktop/forms/aa_r_ta/Frm_35_ModuloR_CessAtt.h"
#include "desktop/forms/aa_r_ta/Frm_35_ModuloR_InizioAtt.h"
#include "desktop/forms/aa_r_ta/Frm_35_ModuloR_ModAtt.h"
#include "desktop/forms/aa_r_ta/tests/BaseAaRTa.h"
#include "desktop/framework/GestoriEventi.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "platform/vb/Errore.h"

#include <QTest>

namespace {

using provaart::BaseAaRTa;

// Gives an empty title when no box was shown, so that a missing message fails the comparison
// instead of reading past an empty list.
QString titoloUltimo(const ui::ScriptedMessageBoxService& b) {
    return b.shown().isEmpty() ? QString() : b.shown().last().request.title;
}

// ---- Start ----------------------------------------------------------------------

struct ControlloInizio {
    const char* nome;
    // The control's name with its index, looked up in the window at run time, so that one test
    // body serves all four fields.
    const char* controllo;
    const char* valore;
    const char* messaggio;
    // Compared whole. The windows don't punctuate their titles alike, "Riq. 4 - SEDE Legale"
    // beside "Riq. 4 / SEDE LEGALE", and the difference is part of what is checked.
    const char* titolo;
};

// The VAT number has the right length and fails only on its check digit. For 1234567890 the digits
// in odd places add up to 25, and those in even places, doubled and less 9 when above 9, to 22.
// That makes 47, so the last digit should be 3 and not 1. The tax code fails already by its
// length.
const ControlloInizio kControlliInizio[] = {
    {"Stato", "txtStato(0)", "X", "Codice Stato Sede inserito non Corretto!", "Riq. 4 - SEDE Legale"},
    {"Provincia", "txtPrv(0)", "M", "Codice Provincia non Corretto!", "Riq. 4 / SEDE LEGALE"},
    {"CodiceFiscale", "txt(0)", "12345", "Codice fiscale errato.", "Riq. 1 / CODICE FISCALE"},
    {"PartitaIVA", "txt(1)", "12345678901", "Partita IVA errata", "Riq. 2 / Partita IVA"},
};

class ControlliInizio : public BaseAaRTa, public ::testing::WithParamInterface<ControlloInizio> {};

// A refused save writes nothing and keeps what was typed, so that the user
// can put it right.
TEST_P(ControlliInizio, TheSaveStopsWithItsMessageAndKeepsTheEdits) {
    const ControlloInizio& c = GetParam();
    auto& f = apriR<Frm_35_ModuloR_InizioAtt>(1);
    // With no municipality there is nothing to compare with the province, so the case's own value
    // is what stops the save.
    f.txtComune->setText(QString());
    // A harmless edit that must survive on screen and not reach the table, where "ROSSI SRL" is
    // still expected.
    f.txt(2).setText(QStringLiteral("ALTRO NOME"));
    imposta(*f.control(QString::fromLatin1(c.controllo)), QString::fromLatin1(c.valore));
    boxes->answer(ui::vbOK, QString::fromUtf8(c.messaggio));
    EXPECT_FALSE(f.SalvaModulo());
    EXPECT_EQ(titoloUltimo(*boxes).toStdString(), c.titolo);
    EXPECT_TRUE(f.datiModificati);
    EXPECT_EQ(f.txt(2).text().toStdString(), "ALTRO NOME") << "the edits stay on screen";
    EXPECT_EQ(testo(QStringLiteral("SELECT denominazione1 FROM MODULO_R")).toStdString(), "ROSSI SRL");
}

INSTANTIATE_TEST_SUITE_P(R, ControlliInizio, ::testing::ValuesIn(kControlliInizio),
                         [](const ::testing::TestParamInfo<ControlloInizio>& i) { return std::string(i.param.nome); });

// The seat's checks in their order: a wrong province is told before the
// municipality that does not belong to it, in both windows with a seat.
struct OrdineControlli {
    const char* nome;
    int tipo;  // the form's kind
    // The province's message is the same in both windows but its title is not, so each row carries
    // its own.
    const char* titoloProvincia;
};

const OrdineControlli kOrdini[] = {
    {"Inizio", 1, "Riq. 4 / SEDE LEGALE"},
    {"Modifica", 2, "Riq. 4 - SEDE Legale"},
};

class OrdineControlliR : public BaseAaRTa, public ::testing::WithParamInterface<OrdineControlli> {
protected:
    // Returns the common base of the two windows, through which the test reaches the seat's
    // fields. Tax code and name are those of the filing's company, passed to both windows alike.
    ModuloR& apri() {
        ArgomentiApertura a;
        a.codiceFiscale = QStringLiteral("01234567897");
        a.denominazione = QStringLiteral("ROSSI SRL");
        if (GetParam().tipo == 1) return apriR<Frm_35_ModuloR_InizioAtt>(1, a);
        return apriR<Frm_35_ModuloR_ModAtt>(2, a);
    }
};

TEST_P(OrdineControlliR, TheProvinceIsCheckedBeforeTheMunicipality) {
    ModuloR& f = apri();
    imposta(f.txtStato(0), QStringLiteral("I"));
    imposta(f.txtPrv(0), QStringLiteral("RM"));
    // Milan is not in the province RM, so from here the municipality is wrong as well. With the
    // province cut to "R" just below, both checks have something to refuse, and the single message
    // shows which one comes first.
    f.txtComune->setText(QStringLiteral("MILANO"));
    f.txtPrv(0).setText(QStringLiteral("R"));
    boxes->answer(ui::vbOK, QStringLiteral("Codice Provincia non Corretto!"));
    EXPECT_FALSE(f.SalvaModulo());
    // No answer left over means that the expected box was really put; the count after it rules out
    // a second one.
    EXPECT_EQ(boxes->pending(), 0);
    ASSERT_EQ(boxes->shown().size(), 1) << "the province's message alone";
    EXPECT_EQ(titoloUltimo(*boxes).toStdString(), GetParam().titoloProvincia);
    // The right province: the municipality that is not in it is refused now.
    imposta(f.txtPrv(0), QStringLiteral("RM"));
    // Two boxes come up this time, and the municipality's message is the second. Both have to be
    // used up for pending() to return to 0.
    boxes->answer(ui::vbOK, QString());
    boxes->answer(ui::vbOK, QStringLiteral("Il Comune digitato non corrisponde alla Provincia selezionata!"));
    EXPECT_FALSE(f.SalvaModulo());
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(testo(QStringLiteral("SELECT comune FROM MODULO_R")).toStdString(), "ROMA") << "nothing saved";
}

INSTANTIATE_TEST_SUITE_P(R, OrdineControlliR, ::testing::ValuesIn(kOrdini),
                         [](const ::testing::TestParamInfo<OrdineControlli>& i) { return std::string(i.param.nome); });

class ModuloRInizio : public BaseAaRTa {};

TEST_F(ModuloRInizio, EmptyTaxCodeAndVATNumberPass) {
    auto& f = apriR<Frm_35_ModuloR_InizioAtt>(1);
    // An empty code is not a wrong one: the checks that refuse "12345" and "12345678901" must let
    // blanks through and store them.
    f.txt(0).setText(QString());
    f.txt(1).setText(QString());
    EXPECT_TRUE(f.SalvaModulo());
    EXPECT_EQ(testo(QStringLiteral("SELECT codiceFiscale FROM MODULO_R")), QString());
}

TEST_F(ModuloRInizio, TheRegistryCompanyIsCopiedInCapitalsAndTheHeaderFollows) {
    // The header is first given another name and legal form, so that the "AC" read at the end can
    // only have come from the copy.
    esegui(QStringLiteral("UPDATE PRATICHE SET ImpresaSoggetto = 'ALTRA SRL', FormaGiuridica = 'SP'"));
    auto& f = apriR<Frm_35_ModuloR_InizioAtt>(1);
    sceltaInAnagrafica(QStringLiteral("rossi srl"));
    f.CmdaggDitta_Click();
    EXPECT_EQ(f.txt(2).text().toStdString(), "ROSSI SRL") << "trimmed, in capitals";
    EXPECT_EQ(f.txt(15).text().toStdString(), "E FIGLI");
    EXPECT_EQ(f.txt(5).text().toStdString(), "CENTRO");
    EXPECT_EQ(f.txt(8).text().toStdString(), "STUDIO");
    // The mail's two parts are the exception to the capitals, both here and in the field table of
    // CampiTest.cpp.
    EXPECT_EQ(f.txt(20).text().toStdString(), "Rossi") << "the certified mail as stored";
    EXPECT_EQ(f.txt(21).text().toStdString(), "Pec.it");
    EXPECT_EQ(f.cmb(0).boundText().toStdString(), "AC");
    EXPECT_TRUE(f.cmd_Salva->enabled());
    // Read without any save in between: the header in PRATICHE is written by the copy itself,
    // while the form's own row waits for the save.
    EXPECT_EQ(testo(QStringLiteral("SELECT FormaGiuridica FROM PRATICHE WHERE IDPratica = 1")).toStdString(), "AC")
        << "the filing's header takes the company";
}

// A street of blanks alone is as missing as none.
class ViaMancanteR : public BaseAaRTa, public ::testing::WithParamInterface<const char*> {};

TEST_P(ViaMancanteR, ACompanyWithoutStreetIsReportedAndCopiedAllTheSame) {
    // The parameter is a piece of SQL, NULL or a quoted string of blanks, so it is joined in with
    // its own quotes.
    esegui(QStringLiteral("UPDATE ANAGRAFICA_IMPRESE SET via = ") + QString::fromLatin1(GetParam()) +
           QStringLiteral(", codiceFormaGiuridica = 'FO' WHERE IDImpresa = 2"));
    auto& f = apriR<Frm_35_ModuloR_InizioAtt>(1);
    sceltaInAnagrafica(QStringLiteral("BIANCHI SPA"));
    boxes->answer(ui::vbOK,
                  QStringLiteral("Mancano i seguenti campi Obbligatori in Anagrafica: Indirizzo, \r introdurli prima di proseguire!"));
    // The box only informs. The copy goes on after it, which is why the municipality is expected
    // to be filled and the street to be empty, blanks included.
    f.CmdaggDitta_Click();
    ASSERT_FALSE(boxes->shown().isEmpty());
    EXPECT_TRUE(boxes->shown().first().request.prompt.contains(QStringLiteral("Indirizzo, ")));
    EXPECT_EQ(f.txtComune->text().toStdString(), "MILANO");
    EXPECT_EQ(f.txt(7).text(), QString());
}

// The names come from the index because the values hold quotes and blanks, which GoogleTest does
// not take in a test name.
INSTANTIATE_TEST_SUITE_P(R, ViaMancanteR, ::testing::Values("NULL", "'   '"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             return std::string(i.index == 0 ? "Null" : "SoliSpazi");
                         });

// Left without a choice, the registry fills the list of the subjects that
// may file a start (no company of the register, no individual firm); a name
// chosen there is looked up and copied as stored.
TEST_F(ModuloRInizio, TheListOffersCompaniesAndANameChosenIsCopiedAsStored) {
    esegui(QStringLiteral("UPDATE ANAGRAFICA_IMPRESE SET codiceFormaGiuridica = 'FO' WHERE IDImpresa = 2"));
    // Company 4 repeats the name of company 2 under another tax code, so the name alone can't
    // decide between them. Company 5, of legal form SP, is there to be left out of the list.
    esegui(QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1, codiceFormaGiuridica, "
                          "codiceStato, codiceProvincia, comune, via, impresaIndividuale, senzaCodiceFiscale) VALUES "
                          "(4, '22222222224', 'BIANCHI SPA', 'FO', 'I', 'TO', 'TORINO', 'via po', False, False), "
                          "(5, '33333333333', 'GAMMA SPA', 'SP', 'I', 'TO', 'TORINO', 'via po', False, False)"));
    auto& f = apriR<Frm_35_ModuloR_InizioAtt>(1);
    sceltaInAnagrafica(QString());
    f.CmdaggDitta_Click();
    QStringList voci;
    // Trimmed only for the comparison; the order is that of the list itself.
    for (int i = 0; i < f.cmbImprese->listCount(); ++i) voci << f.cmbImprese->list(i).trimmed();
    EXPECT_EQ(voci, (QStringList{QStringLiteral("rossi srl"), QStringLiteral("BIANCHI SPA"), QStringLiteral("BIANCHI SPA")}))
        << "no individual firm, no company of the register, in the order of the names as stored";
    // Put in beforehand to show that choosing from the list does not touch it.
    f.txt(1).setText(QStringLiteral("99999999999"));
    // Set before the list is used, since the picker opens during the choice. Index 1 of the list,
    // counted from 0, is a BIANCHI SPA, but it is the picker's row 2 that decides which one, here
    // the company with tax code 22222222224.
    scegli(2);
    f.cmbImprese->setListIndex(1);
    EXPECT_EQ(f.txt(2).text().toStdString(), "BIANCHI SPA");
    EXPECT_EQ(f.txt(0).text().toStdString(), "22222222224") << "the company chosen among the two";
    // Here the street keeps its small letters, whereas the registry button writes what it copies
    // in capitals.
    EXPECT_EQ(f.txt(7).text().toStdString(), "via po") << "as stored";
    EXPECT_EQ(f.txt(1).text().toStdString(), "99999999999") << "the VAT number stays";
}

// After the registry copy the company list shows the copied name when it
// lists it (a code-like short name is found there; the list's Click copies
// the company by that name, as the copy itself goes on to do).
TEST_F(ModuloRInizio, TheListFollowsTheCompanyCopiedFromTheRegistry) {
    // "AB" is a whole name and also the beginning of "ABACO SPA", so a search by first letters
    // could stop at the wrong company. The tax code at the end tells the two apart.
    esegui(QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1, codiceFormaGiuridica, "
                          "codiceStato, codiceProvincia, comune, via, impresaIndividuale, senzaCodiceFiscale) VALUES "
                          "(7, '44444444440', 'AB', 'FO', 'I', 'TO', 'TORINO', 'VIA PO', False, False), "
                          "(8, '55555555550', 'ABACO SPA', 'FO', 'I', 'TO', 'TORINO', 'VIA PO', False, False)"));
    auto& f = apriR<Frm_35_ModuloR_InizioAtt>(1);
    sceltaInAnagrafica(QString());
    f.CmdaggDitta_Click();
    ASSERT_GE(f.cmbImprese->listCount(), 2);
    // Filling the list chooses nothing, so the name shown later is the work of the second copy.
    EXPECT_EQ(f.cmbImprese->listIndex(), -1);
    sceltaInAnagrafica(QStringLiteral("AB"));
    f.CmdaggDitta_Click();
    EXPECT_EQ(f.cmbImprese->text().toStdString(), "AB");
    EXPECT_EQ(f.txt(2).text().toStdString(), "AB");
    EXPECT_EQ(f.txt(0).text().toStdString(), "44444444440");
}

// Yes on the closing question checks the seat's municipality and the tax
// code, then writes the row as it stands: a VAT number "&Applica" refuses is
// written.
TEST_F(ModuloRInizio, YesOnClosingChecksOnlyTheMunicipalityAndTheTaxCode) {
    auto& f = apriR<Frm_35_ModuloR_InizioAtt>(1);
    // Wrong by its check digit and left so through both attempts: the first stops at the tax code,
    // the second has an empty tax code and goes through with this number unchanged.
    f.txt(1).setText(QStringLiteral("12345678901"));
    f.txt(0).setText(QStringLiteral("12345"));
    // Answers are taken in the order queued: first the closing question, then the refusal that the
    // Yes leads to.
    boxes->answer(ui::vbYes, QStringLiteral("Modifiche in corso!"));
    boxes->answer(ui::vbOK, QStringLiteral("Codice fiscale errato."));
    f.cmd_Chiudi_Click();
    // A refusal has to cancel the closing too, or the edits would be lost with the window.
    EXPECT_TRUE(f.loaded());
    EXPECT_EQ(titoloUltimo(*boxes).toStdString(), "Riq. 1 / CODICE FISCALE");
    f.txt(0).setText(QString());
    boxes->answer(ui::vbYes, QStringLiteral("Modifiche in corso!"));
    f.cmd_Chiudi_Click();
    EXPECT_FALSE(f.loaded());
    EXPECT_EQ(testo(QStringLiteral("SELECT partitaIVA FROM MODULO_R")).toStdString(), "12345678901");
}

// An office of Rome must serve the seat's postcode; a postcode no office
// lists takes any office.
TEST_F(ModuloRInizio, TheINPSOfficeOfASeatInRomeMustServeItsPostcode) {
    auto& f = apriR<Frm_35_ModuloR_InizioAtt>(1);
    ASSERT_TRUE(f.TxtSedeINPS->enabled()) << "the filing's chamber is RM";
    // In small letters on purpose: the rule for Rome has to recognise the municipality whatever
    // its case.
    f.txtComune->setText(QStringLiteral("roma"));
    f.txt(4).setText(QStringLiteral("00184"));
    boxes->answer(ui::vbOK, QStringLiteral("La sede di competenza INPS che hai scelto non è ammessa"));
    // Postcode 00184 belongs to office 7001 and not to 7002. The check runs as soon as the code is
    // complete, without leaving the field, and empties it when refused.
    f.TxtSedeINPS->setText(QStringLiteral("7002"));
    EXPECT_EQ(f.TxtSedeINPS->text(), QString());
    f.TxtSedeINPS->setText(QStringLiteral("7001"));
    EXPECT_EQ(f.TxtSedeINPS->text().toStdString(), "7001");
    f.TxtSedeINPS->setText(QString());
    // No office lists 00100, so there is nothing to hold against 7002 and the same office is now
    // accepted.
    f.txt(4).setText(QStringLiteral("00100"));
    f.TxtSedeINPS->setText(QStringLiteral("7002"));
    EXPECT_EQ(f.TxtSedeINPS->text().toStdString(), "7002");
}

TEST_F(ModuloRInizio, TheINPSOfficeIsOpenOnlyForTheChamberOfRome) {
    // Changed before the window opens, because the filing's chamber decides at opening whether the
    // field and its list can be used.
    esegui(QStringLiteral("UPDATE PRATICHE SET CCIAA = 'MI'"));
    auto& f = apriR<Frm_35_ModuloR_InizioAtt>(1);
    EXPECT_FALSE(f.TxtSedeINPS->enabled());
    EXPECT_FALSE(f.CmbSedeINPS->enabled());
}

TEST_F(ModuloRInizio, AReadOnlyFilingHidesTheSaveTheRegistryAndTheClearButtons) {
    globali().praticaNonModificabile = true;
    boxes->answer(ui::vbOK, QStringLiteral("La pratica non è modificabile!"));
    auto& f = apriR<Frm_35_ModuloR_InizioAtt>(1);
    EXPECT_FALSE(f.cmd_Salva->visible());
    EXPECT_FALSE(f.CmdaggDitta->visible());
    EXPECT_FALSE(f.cmdCancellaRiquadro(10).visible());
    EXPECT_FALSE(f.cmdCancellaRiquadro(9).visible());
}

// A note chosen in the archive whose row has gone changes no text but marks
// the start and the change windows changed all the same.
class NotaMancanteR : public BaseAaRTa, public ::testing::WithParamInterface<int> {};

TEST_P(NotaMancanteR, AChosenNoteThatIsGoneStillMarksTheWindowChanged) {
    // Stands in for the notes archive: it gives back number 99 as if the user had chosen it,
    // though no note has that number. It also checks that the window names itself "R" when it
    // asks.
    puntiDiIngressoModuli().apriArchivioNote = [](long& id, const QString& origine) {
        EXPECT_EQ(origine.toStdString(), "R");
        id = 99;
    };
    // The two windows are sibling classes, so the conditional needs both sides cast to their
    // common base before it can give one reference.
    ModuloR& f = GetParam() == 1 ? static_cast<ModuloR&>(apriR<Frm_35_ModuloR_InizioAtt>(1))
                                 : static_cast<ModuloR&>(apriR<Frm_35_ModuloR_ModAtt>(2));
    const QString prima = f.txt(13).text();
    // The button has to be off at first, or finding it on after the click would say nothing.
    ASSERT_FALSE(f.cmd_Salva->isEnabled());
    f.lblNote_Click(0);
    // The entry point is shared by the whole run; it is cleared before the checks so that no later
    // test meets this lambda.
    puntiDiIngressoModuli().apriArchivioNote = nullptr;
    EXPECT_EQ(f.txt(13).text(), prima);
    EXPECT_TRUE(f.datiModificati);
    EXPECT_TRUE(f.cmd_Salva->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(R, NotaMancanteR, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& i) { return i.param == 1 ? "Inizio" : "Modifica"; });

// ---- Change ------------------------------------------------------------------------

class ModuloRModifica : public BaseAaRTa {
protected:
    // The base must come first, since it writes the rows that are changed here. The registry's
    // company 1 then bears exactly the name apri() passes, which is how the window finds it again.
    void SetUp() override {
        BaseAaRTa::SetUp();
        esegui(QStringLiteral("UPDATE ANAGRAFICA_IMPRESE SET Denominazione1 = 'ROSSI SRL' WHERE IDImpresa = 1"));
    }
    Frm_35_ModuloR_ModAtt& apri() {
        ArgomentiApertura a;
        // The blanks around the code and after the name are deliberate: the registry row has to be
        // found in spite of them.
        a.codiceFiscale = QStringLiteral(" 01234567897 ");
        a.denominazione = QStringLiteral("ROSSI SRL ");
        return apriR<Frm_35_ModuloR_ModAtt>(2, a);
    }
    // Reads one column of company 1 as text. Where a missing value has to be told from an empty
    // one, the tests use valore() and isNull() instead.
    QString registro(const char* colonna) {
        return testo(QStringLiteral("SELECT ") + QString::fromLatin1(colonna) +
                     QStringLiteral(" FROM ANAGRAFICA_IMPRESE WHERE IDImpresa = 1"));
    }
};

// The start window refuses this same number and writes nothing; here the box is a notice, the save
// returns true and the number is stored.
TEST_F(ModuloRModifica, AWrongVATNumberIsOnlyWarnedAbout) {
    auto& f = apri();
    f.txt(0).setText(QStringLiteral("12345678901"));
    boxes->answer(ui::vbOK, QStringLiteral("Partita IVA non corretta!"));
    EXPECT_TRUE(f.SalvaModulo());
    EXPECT_EQ(testo(QStringLiteral("SELECT partitaIVA FROM MODULO_R")).toStdString(), "12345678901");
}

// Each part typed is offered back to the registry once every check passed;
// the registry row is written with the form, and a part asked about is not
// asked again.
TEST_F(ModuloRModifica, TheTypedPartsAreOfferedBackToTheRegistryAfterTheChecks) {
    auto& f = apri();
    // Street and postcode are both part of the seat and lead to one question; mail and name lead
    // to one each. That makes three questions for four changed fields.
    f.txt(7).setText(QStringLiteral("VIA ROMA"));
    f.txt(4).setText(QString());
    f.txt(20).setText(QStringLiteral("nuova"));
    f.txt(2).setText(QStringLiteral("ROSSI NUOVA SRL"));
    // The order of the answers is the order of the questions: seat, mail, name. The No in the
    // middle shows that each part is decided on its own.
    boxes->answer(ui::vbYes, QStringLiteral("È stata modificata la sede."));
    boxes->answer(ui::vbNo, QStringLiteral("È stata modificata la Posta Email Certificata."));
    boxes->answer(ui::vbYes, QStringLiteral("È stata modificata la denominazione."));
    ASSERT_TRUE(f.SalvaModulo());
    EXPECT_EQ(titoloUltimo(*boxes).toStdString(), "Variazione dati dell'impresa");
    EXPECT_EQ(registro("via").toStdString(), "VIA ROMA");
    EXPECT_TRUE(valore(QStringLiteral("SELECT Cap FROM ANAGRAFICA_IMPRESE WHERE IDImpresa = 1")).isNull())
        << "an empty postcode is stored as nothing";
    EXPECT_EQ(registro("nome_email_certificata").toStdString(), "Rossi") << "answered No";
    EXPECT_EQ(registro("Denominazione1").toStdString(), "ROSSI NUOVA SRL");
    // The number of boxes so far. The second save changes only the company's object, so the count
    // must stay the same; a higher one would mean that the old questions came back.
    const int mostrati = static_cast<int>(boxes->shown().size());
    f.txt(13).setText(QStringLiteral("ALTRO"));
    EXPECT_TRUE(f.SalvaModulo());
    EXPECT_EQ(static_cast<int>(boxes->shown().size()), mostrati) << "nothing asked again";
}

// A save its checks refuse asks nothing and leaves the registry alone; the
// parts typed are offered at the next save.
TEST_F(ModuloRModifica, ARefusedSaveLeavesTheRegistryAlone) {
    auto& f = apri();
    f.txt(7).setText(QStringLiteral("VIA ROMA"));
    // Emptied so that the unfinished province is the only thing to refuse and a single box
    // appears.
    f.txtComune->setText(QString());
    f.txtPrv(0).setText(QStringLiteral("M"));
    boxes->answer(ui::vbOK, QStringLiteral("Codice Provincia non Corretto!"));
    EXPECT_FALSE(f.SalvaModulo());
    EXPECT_EQ(boxes->shown().size(), 1);
    // The street as the fixture stored it: a question put before the checks would already have
    // changed the registry here.
    EXPECT_EQ(registro("via").toStdString(), "via nazionale");
    EXPECT_TRUE(f.datiModificati);
    f.txtPrv(0).setText(QStringLiteral("RM"));
    // The question comes only now, although the street was typed before the refused save, so the
    // mark that the seat was changed has to outlive a refusal.
    boxes->answer(ui::vbYes, QStringLiteral("È stata modificata la sede."));
    EXPECT_TRUE(f.SalvaModulo());
    EXPECT_EQ(registro("via").toStdString(), "VIA ROMA");
}

TEST_F(ModuloRModifica, ASeatCopiedFromTheRegistryIsNotOfferedBack) {
    // The form's seat is made to differ from the registry's, so that the copy really changes
    // something.
    esegui(QStringLiteral("UPDATE MODULO_R SET via = 'VIA VECCHIA', comune = NULL"));
    auto& f = apri();
    f.CmdAnagrafica_Click(0);
    EXPECT_EQ(f.txt(7).text().toStdString(), "via nazionale");
    EXPECT_EQ(f.txt(20).text().toStdString(), "Rossi");
    EXPECT_TRUE(f.cmd_Salva->enabled());
    // The copy turns the save button on but leaves this flag down, and the flag is what separates
    // a typed seat from a copied one. With it raised, the save would offer the registry its own
    // data.
    EXPECT_FALSE(f.sedeModificata);
    EXPECT_TRUE(f.SalvaModulo());
    EXPECT_TRUE(boxes->shown().isEmpty()) << "nothing asked";
    // Index 5 copies the VAT number, which in this window is txt(0); index 0 above copied the seat
    // and the mail.
    f.CmdAnagrafica_Click(5);
    EXPECT_EQ(f.txt(0).text().toStdString(), "01234567897");
}

TEST_F(ModuloRModifica, TwoRegistryRowsOfTheCompanyOpenThePicker) {
    // Same tax code and same name as company 1, so both rows match what the window was opened with
    // and the user has to choose.
    esegui(QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1, codiceStato, "
                          "oggetto_Sociale, senzaCodiceFiscale) VALUES (5, '01234567897', 'ROSSI SRL', 'I', "
                          "'SECONDO OGGETTO', False)"));
    auto& f = apri();
    scegli(2);
    f.CmdAnagrafica_Click(1);
    EXPECT_EQ(f.txt(13).text().toStdString(), "SECONDO OGGETTO");
}

TEST_F(ModuloRModifica, WithoutTheHeadersCompanyTheRegistryButtonsDoNothing) {
    // No tax code and no name, so there is no company to look up: the click changes no field and
    // leaves the save button off.
    ArgomentiApertura nessuna;
    auto& f = apriR<Frm_35_ModuloR_ModAtt>(2, nessuna);
    f.CmdAnagrafica_Click(1);
    EXPECT_EQ(f.txt(13).text(), QString());
    EXPECT_FALSE(f.cmd_Salva->enabled());
}

TEST_F(ModuloRModifica, TheTransferAnswersAreHeldAsSOrN) {
    auto& f = apri();
    // Opt(33) and Opt(37) are the Yes and the No of one question, whose answer txt(40) holds as a
    // letter. The buttons write the letter, and setting one takes the other off.
    f.Opt(33).setValue(true);
    EXPECT_EQ(f.txt(40).text().toStdString(), "S");
    f.Opt(37).setValue(true);
    EXPECT_EQ(f.txt(40).text().toStdString(), "N");
    EXPECT_FALSE(f.Opt(33).value());
    int tasto = ui::vbKeyDelete;
    f.Opt(37).onKeyDown(tasto, 0);
    EXPECT_EQ(f.txt(40).text(), QString()) << "Delete clears the answer";
    // The other direction: txt(43) drives Opt(39) and Opt(38), and a letter they don't know must
    // leave both off.
    f.txt(43).setText(QStringLiteral("X"));
    EXPECT_FALSE(f.Opt(39).value() || f.Opt(38).value()) << "an answer neither S nor N shows none";
}

// Any key on the transfer's answers marks the window, arrows included.
TEST_F(ModuloRModifica, AnyKeyOnTheTransferAnswersMarksTheWindow) {
    auto& f = apri();
    ASSERT_FALSE(f.cmd_Salva->enabled());
    f.SSTab->setTab(3);
    // An arrow key alone is sent, with no value set by the test, to show that the key itself is
    // enough to mark the window.
    QTest::keyClick(&f.Opt(39), Qt::Key_Right);
    EXPECT_TRUE(f.cmd_Salva->enabled());
    EXPECT_TRUE(f.cmd_Annulla->enabled());
}

// A filing that may not change: the save and the clear buttons of panels 2,
// 3, 4, 6 and 9 are hidden; those of panel A and of the transfer of the REA
// number stay, and clearing there only changes the screen.
TEST_F(ModuloRModifica, AReadOnlyFilingKeepsTheClearButtonsOfPanelAAndOfTheTransfer) {
    esegui(QStringLiteral("UPDATE MODULO_R SET matricolaINPS = '1234567890' WHERE IDMODULO_R = 1"));
    globali().praticaNonModificabile = true;
    boxes->answer(ui::vbOK, QStringLiteral("La pratica non è modificabile!"));
    auto& f = apri();
    EXPECT_FALSE(f.cmd_Salva->visible());
    EXPECT_FALSE(f.cmd_Annulla->visible());
    // isHidden() and not isVisible(): a button on a tab that is not in front is not visible
    // either, while isHidden() tells whether the button itself was hidden.
    for (int riquadro : {22, 23, 25, 6, 19}) EXPECT_TRUE(f.cmdCancellaRiquadro(riquadro).isHidden()) << riquadro;
    for (int riquadro : {65, 40}) EXPECT_FALSE(f.cmdCancellaRiquadro(riquadro).isHidden()) << riquadro;
    ASSERT_EQ(f.txt(47).text().toStdString(), "1234567890");
    // Even on a read-only filing the clearing asks first, so the answer has to be waiting before
    // the click on the button of panel A.
    boxes->answer(ui::vbYes, QStringLiteral("Vuoi cancellare tutti i dati del riquadro?"));
    f.SSTab->setTab(0);
    QTest::mouseClick(&f.cmdCancellaRiquadro(65), Qt::LeftButton);
    EXPECT_EQ(f.txt(47).text(), QString());
    // Closed without a save, and the number is still in its column, so what the clearing emptied
    // was the screen alone.
    f.unload();
    EXPECT_EQ(valore(QStringLiteral("SELECT matricolaINPS FROM MODULO_R WHERE IDMODULO_R = 1")).toText().toStdString(), "1234567890");
}

// A registry copy that fails half way leaves the window editable: what the
// user types next is a change.
TEST_F(ModuloRModifica, ARegistryCopyThatFailsLeavesTheWindowEditable) {
    auto& f = apri();
    // The street copied in fails.
    gestori::dopoGestore(f.txt(7).onChange, [] { throw vb::Errore(5, QStringLiteral("Copia interrotta")); });
    // The error thrown in the street's change handler is reported in a box by the window and
    // doesn't reach the test; only the beginning of the text is given.
    boxes->answer(ui::vbOK, QStringLiteral("Errore n. "));
    f.CmdAnagrafica_Click(0);
    EXPECT_EQ(boxes->pending(), 0) << "the copy failed";
    // While this flag is up the window takes changes for loading and not for edits, so it has to
    // come down on the failing path as well.
    EXPECT_FALSE(f.caricamentoInCorso);
    // Both marks are put back by hand, since the half copy may have raised them; what is found
    // raised below then comes from the typed text.
    f.cmd_Salva->setEnabled(false);
    f.datiModificati = false;
    f.txt(13).setText(QStringLiteral("COMMERCIO"));
    EXPECT_TRUE(f.datiModificati);
    EXPECT_TRUE(f.cmd_Salva->enabled());
}

TEST_F(ModuloRModifica, AFullNameLineMovesOnToTheNext) {
    auto& f = apri();
    ASSERT_EQ(f.txt(2).maxLength(), 65);
    // One short of the limit of 65, so that the Z typed at the end fills the line and sends the
    // focus to txt(1), the second line of the name.
    f.txt(2).setText(QString(64, QLatin1Char('A')));
    uitest::focus(f.txt(2).editor());
    // Placed after the focus, so that the letter is added at the end whatever the focus did to the
    // selection.
    f.txt(2).setSelStart(64);
    uitest::type(f.txt(2).editor(), QStringLiteral("Z"));
    EXPECT_EQ(f.activeControl(), &f.txt(1));
}

TEST_F(ModuloRModifica, AWrongINPSEmployerNumberKeepsTheFocus) {
    auto& f = apri();
    boxes->answer(ui::vbOK, QStringLiteral("Codice Matricola INPS non corretto."));
    // Three digits, where the number the other tests store has ten. After the box the focus is
    // still expected here, although digita left the field.
    digita(f.txt(47), QStringLiteral("123"));
    EXPECT_EQ(titoloUltimo(*boxes).toStdString(), "Controllo matricola INPS");
    EXPECT_EQ(f.activeControl(), &f.txt(47));
}

// ---- Cessation ------------------------------------------------------------------------

class ModuloRCessazione : public BaseAaRTa {};

TEST_F(ModuloRCessazione, TheSuccessorChosenInTheListGivesItsTaxCodeOnly) {
    auto& f = apriR<Frm_35_ModuloR_CessAtt>(3);
    // All three companies are offered, the individual one too, unlike the start window, which
    // filters its list.
    ASSERT_EQ(f.cmbImprese->listCount(), 3) << "every registry company";
    // The place of the name in the list is not assumed, so it is searched for; setting the index
    // is what sets off the copy.
    for (int i = 0; i < f.cmbImprese->listCount(); ++i)
        if (f.cmbImprese->list(i) == QLatin1String("BIANCHI SPA")) f.cmbImprese->setListIndex(i);
    EXPECT_EQ(f.txt(0).text().toStdString(), "BIANCHI SPA");
    EXPECT_EQ(f.txt(1).text().toStdString(), "11111111115");
    EXPECT_EQ(f.txt(19).text().toStdString(), "RM") << "the chamber is not copied";
}

TEST_F(ModuloRCessazione, TheRegistryWindowChoosesTheSuccessorOrReloadsTheList) {
    auto& f = apriR<Frm_35_ModuloR_CessAtt>(3);
    // Added after the window opened, so the list loaded with three names doesn't know it yet.
    // Coming back from the registry without a choice must read the list again, and it then has
    // four.
    esegui(QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1, senzaCodiceFiscale) "
                          "VALUES (6, '33333333333', 'GIALLI SNC', False)"));
    sceltaInAnagrafica(QString());
    f.CmdaggDitta_Click();
    EXPECT_EQ(f.cmbImprese->listCount(), 4) << "reloaded";
    EXPECT_EQ(f.txt(1).text(), QString()) << "nothing taken";
    sceltaInAnagrafica(QStringLiteral("GIALLI SNC"));
    f.CmdaggDitta_Click();
    EXPECT_EQ(f.txt(0).text().toStdString(), "GIALLI SNC");
    EXPECT_EQ(f.txt(1).text().toStdString(), "33333333333");
}

TEST_F(ModuloRCessazione, AWrongSuccessorTaxCodeStopsTheSave) {
    auto& f = apriR<Frm_35_ModuloR_CessAtt>(3);
    // Fifteen letters, one fewer than a personal tax code has, so the length alone makes it wrong.
    f.txt(1).setText(QStringLiteral("ABCDEFGHIJKLMNO"));
    boxes->answer(ui::vbOK, QStringLiteral("Codice fiscale errato."));
    EXPECT_FALSE(f.SalvaModulo());
    EXPECT_EQ(titoloUltimo(*boxes).toStdString(), "Riq. / SOGGETTO SUBENTRANTE");
    EXPECT_EQ(f.txt(1).text().toStdString(), "ABCDEFGHIJKLMNO") << "kept on screen";
}

// Yes on the closing question with a wrong successor's tax code says so in
// the closing's own words and keeps the window open; a right one is written.
TEST_F(ModuloRCessazione, YesOnClosingChecksTheSuccessorsTaxCode) {
    auto& f = apriR<Frm_35_ModuloR_CessAtt>(3);
    f.txt(1).setText(QStringLiteral("ABCDEFGHIJKLMNO"));
    boxes->answer(ui::vbYes, QStringLiteral("Modifiche in corso!"));
    // The save's message ends with a full stop and the closing's does not. The queued answer
    // doesn't settle that, so the whole prompt is compared further down.
    boxes->answer(ui::vbOK, QStringLiteral("Codice fiscale errato"));
    f.cmd_Chiudi_Click();
    EXPECT_TRUE(f.loaded());
    ASSERT_FALSE(boxes->shown().isEmpty());
    EXPECT_EQ(boxes->shown().last().request.prompt.toStdString(), "Codice fiscale errato");
    EXPECT_EQ(titoloUltimo(*boxes).toStdString(), "Controllo codice fiscale");
    // The value is the exclamation icon alone, with no other button asked for, so the box offers
    // just OK.
    EXPECT_EQ(boxes->shown().last().request.buttons, ui::vbExclamation);
    // A number whose check digit holds: the ten ones give 5 for the odd places and 10 for the
    // doubled even ones, 15 in all, so the last digit must be 5.
    f.txt(1).setText(QStringLiteral("11111111115"));
    boxes->answer(ui::vbYes, QStringLiteral("Modifiche in corso!"));
    f.cmd_Chiudi_Click();
    EXPECT_FALSE(f.loaded());
    EXPECT_EQ(testo(QStringLiteral("SELECT codiceFiscaleSubentrante FROM MODULO_R")).toStdString(), "11111111115");
}

TEST_F(ModuloRCessazione, AnIncompleteReasonIsRefusedOnLeavingAndAShortINPSOfficeIsNot) {
    auto& f = apriR<Frm_35_ModuloR_CessAtt>(3);
    boxes->answer(ui::vbOK, QStringLiteral("Codice Motivo Cessazione inserito non Corretto!"));
    // One letter where a reason has two, as "CE" has: the field is emptied and a message shown.
    // The INPS office below is given two digits out of four and keeps them without a word, so the
    // two fields must not share one check on leaving.
    digita(*f.TxtMotivoCess, QStringLiteral("A"));
    EXPECT_EQ(titoloUltimo(*boxes).toStdString(), "Riq. 22 / ISTANZA DI CANCELLAZIONE");
    EXPECT_EQ(f.TxtMotivoCess->text(), QString());
    digita(*f.TxtSedeINPS, QStringLiteral("12"));
    EXPECT_EQ(f.TxtSedeINPS->text().toStdString(), "12");
}

TEST_F(ModuloRCessazione, TheINPSOfficeFollowsTheFormsChamberAndIsSavedBack) {
    // The chamber is in small letters to show that its case doesn't matter. In this window it is
    // the form's own CCIAAdi that counts, not the filing's chamber as in the start window.
    esegui(QStringLiteral("UPDATE MODULO_R SET CCIAAdi = 'rm', sedeCompetenzaINPS = '7001'"));
    {
        // The inner block ends the life of this reference before chiudi() does away with the
        // window it refers to.
        auto& f = apriR<Frm_35_ModuloR_CessAtt>(3);
        EXPECT_TRUE(f.TxtSedeINPS->enabled());
    }
    chiudi();
    esegui(QStringLiteral("UPDATE MODULO_R SET CCIAAdi = 'MI'"));
    auto& f = apriR<Frm_35_ModuloR_CessAtt>(3);
    EXPECT_FALSE(f.TxtSedeINPS->enabled());
    // Any edit will do; it gives the save something to write while the INPS office is locked. The
    // stored 7001 has to come through, so a disabled field must be saved with its value and not as
    // empty.
    f.txt(0).setText(QStringLiteral("NUOVA SRL"));
    EXPECT_TRUE(f.SalvaModulo());
    EXPECT_EQ(testo(QStringLiteral("SELECT sedeCompetenzaINPS FROM MODULO_R")).toStdString(), "7001");
}

TEST_F(ModuloRCessazione, TheInformationNoteIsShown) {
    auto& f = apriR<Frm_35_ModuloR_CessAtt>(3);
    // Only the opening words are given here and only the closing ones are compared below; the text
    // between them is not checked.
    boxes->answer(ui::vbOK, QStringLiteral("ATTENZIONE!\r\rIn caso di trasferimento della sede legale in altra provincia, "
                                           "NON va presentata"));
    f.cmbInfo->click();
    EXPECT_TRUE(boxes->shown().last().request.prompt.endsWith(
        QStringLiteral("il relativo modello UL per la movimentazione dei dati dell'impresa.")));
}

}  // namespace
