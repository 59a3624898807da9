// The I2 window and the registry, driven as a user drives it: the copy-back
// of the changed data after "&Applica" (asked through the person registry,
// accepted, declined, not asked after a refused save), the registry fetch
// buttons and pickers, the INPS commerce declaration and company code, the
// notes import, the place fields and the typology code.

#include "automation/services/FinestreCondivise.h"
#include "desktop/forms/i2/tests/BaseI2.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "desktop/framework/frm_70_SelezionaOccorenza.h"
#include "desktop/registry/Registro.h"
#include "desktop/registry/frm_19_PersoneFisiche.h"
#include "desktop/registry/frm_21_Note.h"

namespace {

using provai2::clic;
using provai2::kCodiceFiscale;

// The cases tell the copy-back questions apart by box title, comparing these with titoli(). The
// person title goes with the holder's residence and personal data; the seat title covers the firm
// name, the seat and the PEC alike, so there the message text has to separate them.
const QString kTitoloPersona = QStringLiteral("Variazione dati anagrafici IMPRENDITORE");
const QString kTitoloSede = QStringLiteral("Variazione dati anagrafici SEDE");

// The filing of the shared fixture, with a second registry person (LUCA
// BIANCHI) and no company in the registry unless a case adds it.
class AnagraficaI2 : public provai2::BaseI2 {
protected:
    // The base fixture is set up first because the statements below change the registry rows it
    // works with. The parameterised suites further down derive from this class and start from the
    // same two persons.
    void SetUp() override {
        BaseI2::SetUp();
        // With the table empty, the holder has no registered enterprise by default. A case that
        // needs one calls impresaInAnagrafica() before the apri() whose window is to find it.
        esegui(QStringLiteral("DELETE FROM ANAGRAFICA_IMPRESE"));
        // Birth and residence are both in MILANO, while person 1 has ROMA for both, so a place box
        // shows at once which of the two persons filled it.
        esegui(QStringLiteral(
            "INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, codiceFiscale, sesso, cognome, nome, dataNascita, "
            "codiceCittadinanza, codiceStatoNascita, codiceProvinciaNascita, comuneNascita, codiceStatoResidenza, "
            "codiceProvinciaResidenza, CAPResidenza, comuneResidenza, viaResidenza, nrCivicoResidenza) VALUES (2, "
            "'BNCLCU80A01F205T', 'M', 'BIANCHI', 'LUCA', '1981-02-03', 'I', 'I', 'MI', 'MILANO', 'I', 'MI', '20121', "
            "'MILANO', 'VIA DANTE', '3')"));
    }
    // Lets a case open the window twice. The windows are drained before w is released, and the
    // case must then work on the reference from the next apri(), not on the earlier one.
    void chiudi() {
        scaricaFinestre();
        w.reset();
    }
    // The registry's individual enterprise of the filing.
    void impresaInAnagrafica(long id = 1, const char* nome = "ROSSI MARIO") {
        // The tax code is the filing's own whatever id and name are passed, which ties the row to
        // the holder. A case that passes another name, such as VERDI SPA, therefore still reads
        // back kCodiceFiscale as that company's code. The three bound values fill the question
        // marks in order: id, code, name.
        esegui(QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1, "
                              "ImpresaIndividuale, codiceStato, codiceProvincia, comune, cap, via, nrCivico, "
                              "nome_email_certificata) VALUES (?, ?, ?, True, 'I', 'RM', 'ROMA', '00184', 'VIA APPIA', "
                              "'1', 'rossi')"),
               {vb::Variant(id), kCodiceFiscale, QString::fromLatin1(nome)});
    }
    // A column name cannot be a bound parameter, so it is joined into the statement and must be a
    // plain literal from the case; the id is bound.
    QString persona(long id, const char* colonna) {
        return testo(QStringLiteral("SELECT ") + QString::fromLatin1(colonna) +
                         QStringLiteral(" FROM ANAGRAFICA_PERSONE_FISICHE WHERE IDPersona = ?"),
                     {vb::Variant(id)});
    }
    QString impresa(long id, const char* colonna) {
        return testo(QStringLiteral("SELECT ") + QString::fromLatin1(colonna) +
                         QStringLiteral(" FROM ANAGRAFICA_IMPRESE WHERE IDImpresa = ?"),
                     {vb::Variant(id)});
    }
    // The titles of the boxes shown so far.
    QStringList titoli() const {
        // The list keeps the order of display and includes error boxes as well as questions.
        // Comparing it whole therefore also proves that no other box appeared, while contains()
        // suits the cases where errors are expected.
        QStringList t;
        for (const auto& r : boxes->shown()) t << r.request.title;
        return t;
    }
    // The occurrence picker chooses its row n (from 1).
    // intestazioni, when given, receives the picker's column headings.
    void scegliRiga(int riga, QStringList* intestazioni = nullptr) {
        // The handler must be registered before the click that opens the picker, because that
        // click does not return until the modal form is closed. The list behind intestazioni has
        // to outlive that click, since the handler keeps just the pointer.
        dialogs->driveModal(QStringLiteral("frm_70_SelezionaOccorenza"), [riga, intestazioni](ui::Form& f) {
            auto& p = static_cast<frm_70_SelezionaOccorenza&>(f);
            // Row 0 of the grid holds the headings, which is why the rows to choose count from 1.
            if (intestazioni)
                for (int c = 0; c < p.Grid1->cols(); ++c) *intestazioni << p.Grid1->textMatrix(0, c);
            // Setting the row from code is followed by an explicit call of the click handler and
            // then by the confirm button, in the order a user would act.
            p.Grid1->setRow(riga);
            p.Grid1->onClick();
            p.CmdConferma->click();
        });
    }
    // A new residence in Milan typed into panel 2.
    void nuovaResidenza(frm_37_ModuloI2& f) {
        // The country goes in before the province, because a change of country can switch the
        // province box off and empty it. The indices are not parallel: the residence is 2 among
        // the country boxes but 1 among provinces and municipalities, as country box 1 is the
        // entrepreneur's citizenship.
        imposta(f.txtStato(2), QStringLiteral("I"));
        imposta(f.txtPrv(1), QStringLiteral("MI"));
        imposta(f.txtComune(1), QStringLiteral("MILANO"));
        imposta(f.txt(0), QStringLiteral("20121"));
        imposta(f.txt(2), QStringLiteral("VIA VERDI"));
        imposta(f.txt(4), QStringLiteral("5"));
    }
};

// ---- Copy-back -------------------------------------------------------------------------

TEST_F(AnagraficaI2, AChangedResidenceIsAskedThroughThePersonRegistryAndCopiedWhenAccepted) {
    // The enterprise is not in the company registry: the holder's questions
    // depend on the person registry alone.
    frm_37_ModuloI2& f = apri();
    nuovaResidenza(f);
    // The answer is queued before the click because the question comes up during the save. The
    // text ties the answer to this question, and pending() at zero afterwards proves that it was
    // asked.
    boxes->answer(ui::vbYes, QStringLiteral("È stato modificato almeno un dato di residenza dell'imprenditore."));
    clic(*f.cmd_Salva);
    // Equality with a single title also rules out a question about the company, which has no
    // registry row here.
    EXPECT_EQ(titoli(), QStringList{kTitoloPersona});
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(persona(1, "comuneResidenza").toStdString(), "MILANO");
    EXPECT_EQ(persona(1, "viaResidenza").toStdString(), "VIA VERDI");
    // The column is spelled CAPResidenza in the insert above; SQL column names are matched without
    // regard to case.
    EXPECT_EQ(persona(1, "capResidenza").toStdString(), "20121");
    EXPECT_EQ(persona(2, "comuneResidenza").toStdString(), "MILANO") << "the other person is untouched";
    // Person 2 lived in MILANO from the start, so the municipality alone could not reveal an
    // update that hit both rows. The street can: it would read VIA VERDI.
    EXPECT_EQ(persona(2, "viaResidenza").toStdString(), "VIA DANTE");
}

TEST_F(AnagraficaI2, ADeclinedQuestionCopiesNothingAndIsNotAskedAgain) {
    frm_37_ModuloI2& f = apri();
    nuovaResidenza(f);
    boxes->answer(ui::vbNo);
    clic(*f.cmd_Salva);
    // ROMA is the value from before the edit, so the new residence stayed in the filing and did
    // not reach the registry.
    EXPECT_EQ(persona(1, "comuneResidenza").toStdString(), "ROMA");
    // A later save of another change asks nothing.
    imposta(f.txt(64), QStringLiteral("1234567890"));
    // The list of boxes covers both saves, so one title after the second save means the declined
    // residence was not brought up again.
    clic(*f.cmd_Salva);
    EXPECT_EQ(titoli(), QStringList{kTitoloPersona});
}

TEST_F(AnagraficaI2, ARefusedSaveAsksNothingAndCopiesNothing) {
    frm_37_ModuloI2& f = apri();
    nuovaResidenza(f);
    // A street longer than its column: the form row is not written.
    f.txt(2).setText(QString(40, QLatin1Char('V')));
    // The refusal produces two boxes in a row, first the column that is too small and then the
    // failed save, and the answers are queued in that order.
    boxes->answer(ui::vbOK, QStringLiteral("troppo piccolo"));
    boxes->answer(ui::vbOK, QStringLiteral("problema nel salvataggio dei dati"));
    clic(*f.cmd_Salva);
    // The two error boxes are in the list too, so the check is that the person title is absent,
    // not that the list is empty.
    EXPECT_FALSE(titoli().contains(kTitoloPersona));
    EXPECT_EQ(persona(1, "comuneResidenza").toStdString(), "ROMA");
    EXPECT_TRUE(f.cmd_Salva->isEnabled()) << "the changes are still to be saved";
}

TEST_F(AnagraficaI2, TheCompanysPartsAcceptedTogetherGoIntoItsRegistryRow) {
    impresaInAnagrafica();
    frm_37_ModuloI2& f = apri();
    // The four edits fall into three parts, each with its own question: box 5 is the firm name,
    // boxes 13 and 10 are the street and postal code of the seat, and box 55 is the PEC name.
    imposta(f.txt(5), QStringLiteral("ROSSI MARIO E FIGLI"));
    imposta(f.txt(13), QStringLiteral("VIA CASSIA"));
    imposta(f.txt(10), QString());
    imposta(f.txt(55), QStringLiteral("rossi.figli"));
    boxes->answer(ui::vbYes, QStringLiteral("È stata modificata la denominazione della ditta."));
    boxes->answer(ui::vbYes, QStringLiteral("È stato modificato almeno un dato della sede dell'impresa."));
    // Refusing one part of three shows that each is written on its own answer: name and seat
    // change in the row while the PEC keeps its old value.
    boxes->answer(ui::vbNo, QStringLiteral("È stata modificata la Posta Email Certificata (PEC)."));
    clic(*f.cmd_Salva);
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(titoli(), QStringList(3, kTitoloSede));
    EXPECT_EQ(impresa(1, "Denominazione1").toStdString(), "ROSSI MARIO E FIGLI");
    EXPECT_EQ(impresa(1, "via").toStdString(), "VIA CASSIA");
    // The emptied postal code must arrive as NULL. The raw value is read here because an empty
    // string would not satisfy isNull().
    EXPECT_TRUE(valore(QStringLiteral("SELECT Cap FROM ANAGRAFICA_IMPRESE WHERE IDImpresa = 1")).isNull());
    EXPECT_EQ(impresa(1, "nome_email_certificata").toStdString(), "rossi") << "PEC declined";
    // The window now knows the enterprise under its new name.
    EXPECT_EQ(f.denominazioneImpresa.toStdString(), "ROSSI MARIO E FIGLI");
}

TEST_F(AnagraficaI2, ANewTaxCodeGoesToTheHoldersRowFoundByTheOldOne) {
    frm_37_ModuloI2& f = apri();
    clic(f.Opt(4));
    imposta(f.txt(7), QStringLiteral("RSSMGS80A01H501T"));
    imposta(f.txt(8), QStringLiteral("ROSSI"));
    imposta(f.txt(9), QStringLiteral("MARIO GIUSEPPE"));
    imposta(f.Dtp(5), QStringLiteral("01/01/1980"));
    imposta(f.cmbCol(1), QStringLiteral("M"));
    boxes->answer(ui::vbYes, QStringLiteral("È stato modificato almeno un dato anagrafico dell'imprenditore."));
    clic(*f.cmd_Salva);
    // The row is read by its id, not by tax code, so this proves that the existing row was updated
    // in place. By the time of the copy the filing already holds the new code, and a search by
    // that one alone would find nobody.
    EXPECT_EQ(persona(1, "codiceFiscale").toStdString(), "RSSMGS80A01H501T");
    EXPECT_EQ(persona(1, "nome").toStdString(), "MARIO GIUSEPPE");
    // The window's person query now matches both codes.
    EXPECT_TRUE(f.parametriAnagraficaPersona.contains(QStringLiteral("RSSMGS80A01H501T")));
}

// ---- Fetch buttons and pickers -----------------------------------------------------------

TEST_F(AnagraficaI2, TheRegistryButtonsShowOnlyForARegisteredHolderAndEnterprise) {
    // The holder is registered but the enterprise table is empty, so the two person buttons show
    // and the two company buttons stay hidden.
    frm_37_ModuloI2& f = apri();
    EXPECT_FALSE(f.CmdaggAnagrafica->isHidden());
    EXPECT_FALSE(f.CmdaggResidenza->isHidden());
    EXPECT_TRUE(f.cmdDitta->isHidden());
    EXPECT_TRUE(f.cmdSede->isHidden());
    chiudi();
    // The enterprise is added between two windows, since the buttons are expected to reflect the
    // registry as it stands when a window opens.
    impresaInAnagrafica();
    frm_37_ModuloI2& g = apri();
    EXPECT_FALSE(g.cmdDitta->isHidden());
    EXPECT_FALSE(g.cmdSede->isHidden());
}

TEST_F(AnagraficaI2, PersonAndResidenceButtonsFetchTheHolderFromTheRegistry) {
    frm_37_ModuloI2& f = apri();
    clic(*f.CmdaggAnagrafica);
    EXPECT_EQ(f.txt(7).text().toStdString(), kCodiceFiscale.toStdString());
    EXPECT_EQ(f.txt(8).text().toStdString(), "ROSSI");
    EXPECT_EQ(f.txt(9).text().toStdString(), "MARIO");
    EXPECT_EQ(f.txtComune(0).text().toStdString(), "ROMA");
    // This check has to sit between the two fetches: the residence fetch below does enable saving,
    // and after it the difference could no longer be seen.
    EXPECT_FALSE(f.cmd_Salva->isEnabled()) << "the personal data fetch leaves the window clean";
    clic(*f.CmdaggResidenza);
    EXPECT_EQ(f.txtComune(1).text().toStdString(), "ROMA");
    EXPECT_EQ(f.txt(2).text().toStdString(), "VIA NAZIONALE");
    EXPECT_EQ(f.txt(0).text().toStdString(), "00184");
    EXPECT_TRUE(f.cmd_Salva->isEnabled());
}

TEST_F(AnagraficaI2, TwoRegistryPersonsWithTheFilingsTaxCodeOpenThePicker) {
    // Giving person 2 the filing's code makes the lookup by tax code return two rows, so the
    // buttons can no longer fill the boxes without a choice.
    esegui(QStringLiteral("UPDATE ANAGRAFICA_PERSONE_FISICHE SET codiceFiscale = ? WHERE IDPersona = 2"), {kCodiceFiscale});
    frm_37_ModuloI2& f = apri();
    QStringList residenza, persona;
    scegliRiga(2, &residenza);
    clic(*f.CmdaggResidenza);
    EXPECT_EQ(dialogs->modalForms(), QStringList{QStringLiteral("frm_70_SelezionaOccorenza")});
    // The first 50 characters end just after the number of matches, so the count of 2 is checked
    // along with the opening of the sentence.
    EXPECT_EQ(frm70SelezionaOccorenza().lbl->caption().left(50).toStdString(),
              "Per la persona selezionata sono state trovate 2 oc");
    const QString comune = f.txtComune(1).text();
    // The case does not rely on the order in which the two persons are listed, so row 2 may be
    // either of them.
    EXPECT_TRUE(comune == QLatin1String("ROMA") || comune == QLatin1String("MILANO"));
    // The residence's picker heads the residence-or-domicile column after
    // the c/o; the personal data's picker has the first 18 headings only.
    const int presso = static_cast<int>(residenza.indexOf(QStringLiteral("Presso")));
    // indexOf() gives -1 when the heading is missing, and the next check would then look at the
    // first column. Stopping here keeps that failure readable.
    ASSERT_GE(presso, 0);
    EXPECT_EQ(residenza.value(presso + 1).toStdString(), "Residenza Domicilio");
    // Each opening of the picker needs its own handler, so a second one is registered before the
    // other button is clicked.
    scegliRiga(1, &persona);
    clic(*f.CmdaggAnagrafica);
    EXPECT_FALSE(persona.contains(QStringLiteral("Residenza Domicilio")));
    EXPECT_TRUE(persona.contains(QStringLiteral("Presso")));
}

TEST_F(AnagraficaI2, FirmNameAndSeatButtonsCopyTheCompanysRegistryRow) {
    impresaInAnagrafica();
    // There is a single company row at this point, so the update needs no condition. It adds the
    // second half of the name, which has its own box, 48.
    esegui(QStringLiteral("UPDATE ANAGRAFICA_IMPRESE SET Denominazione2 = 'DI ROSSI', IQSedeLegale = 1"));
    frm_37_ModuloI2& f = apri();
    // The two buttons share the company row but not its columns: this one fills the two name
    // boxes, the other the address and the PEC name.
    clic(*f.cmdDitta);
    EXPECT_EQ(f.txt(5).text().toStdString(), "ROSSI MARIO");
    EXPECT_EQ(f.txt(48).text().toStdString(), "DI ROSSI");
    clic(*f.cmdSede);
    EXPECT_EQ(f.txtComune(2).text().toStdString(), "ROMA");
    EXPECT_EQ(f.txt(13).text().toStdString(), "VIA APPIA");
    EXPECT_EQ(f.txt(10).text().toStdString(), "00184");
    EXPECT_EQ(f.txt(55).text().toStdString(), "rossi");
    EXPECT_EQ(f.txt(61).text().toStdString(), "") << "no address library: no normalisation state";
    EXPECT_TRUE(f.cmd_Salva->isEnabled());
}

TEST_F(AnagraficaI2, APersonChosenInTheHoldersListFillsPanelOneAndEmptiesTheResidence) {
    frm_37_ModuloI2& f = apri();
    ASSERT_GT(f.CmbAnagrafica->listCount(), 1);
    EXPECT_EQ(f.CmbAnagrafica->list(0).toStdString(), "ROSSI - MARIO") << "the filing's holder first";
    // A street is typed first so that finding the box empty at the end proves it was cleared; it
    // must not have been empty all along.
    imposta(f.txt(2), QStringLiteral("VIA VECCHIA"));
    imposta(*f.CmbAnagrafica, QStringLiteral("BIANCHI - LUCA"));
    EXPECT_EQ(f.txt(8).text().toStdString(), "BIANCHI");
    EXPECT_EQ(f.txt(9).text().toStdString(), "LUCA");
    EXPECT_EQ(f.txt(7).text().toStdString(), "BNCLCU80A01F205T");
    EXPECT_EQ(f.txtComune(0).text().toStdString(), "MILANO");
    EXPECT_EQ(f.txt(2).text().toStdString(), "") << "the residence is emptied";
}

// The registry pickers of the grid details: after "A&ggiungi", the person
// chosen fills the detail's boxes (and only the birth and residence places
// the detail has).
struct CasoScelta {
    // Used for the name of the test instance: "AB" becomes RiquadroAB.
    const char* pannello;
    // Index in Cmd of the button that starts a new row in this detail.
    int aggiungi;
    // A pointer to member, so that one test body can reach the picker of whichever panel the row
    // describes.
    ui::ComboBox* frm_37_ModuloI2::*lista;
    // Indices in txt of the boxes the chosen person must fill.
    int cognome, nome, codiceFiscale;
    int comuneNascita, comuneResidenza;  // txtComune indices, -1: none
};

class SceltaDettaglio : public AnagraficaI2, public ::testing::WithParamInterface<CasoScelta> {};

TEST_P(SceltaDettaglio, APersonChosenFillsTheDetailsBoxes) {
    const CasoScelta& c = GetParam();
    frm_37_ModuloI2& f = apri();
    // A new detail row is started before the picker is used, so the choice has a row to fill.
    clic(f.Cmd(c.aggiungi));
    // The member pointer yields the window's ComboBox pointer, and the outer star then gives the
    // box itself.
    imposta(*(f.*c.lista), QStringLiteral("BIANCHI - LUCA"));
    EXPECT_EQ(f.txt(c.cognome).text().toStdString(), "BIANCHI");
    EXPECT_EQ(f.txt(c.nome).text().toStdString(), "LUCA");
    EXPECT_EQ(f.txt(c.codiceFiscale).text().toStdString(), "BNCLCU80A01F205T");
    if (c.comuneNascita >= 0) {
        EXPECT_EQ(f.txtComune(c.comuneNascita).text().toStdString(), "MILANO");
    }
    if (c.comuneResidenza >= 0) {
        EXPECT_EQ(f.txtComune(c.comuneResidenza).text().toStdString(), "MILANO");
    }
}

// Read the AC row as: press Cmd(20), choose in CmbAnagraficaAC, expect surname, name and tax code
// in boxes 82, 83 and 84, the birthplace in municipality box 5 and the residence in 6. Panel 20
// has neither place, so both of its checks are skipped.
INSTANTIATE_TEST_SUITE_P(Dettagli, SceltaDettaglio,
                         ::testing::Values(CasoScelta{"20", 2, &frm_37_ModuloI2::CmbAnagrafica20, 39, 40, 41, -1, -1},
                                           CasoScelta{"AB", 3, &frm_37_ModuloI2::CmbAnagraficaAB, 43, 44, 45, 4, -1},
                                           CasoScelta{"AC", 20, &frm_37_ModuloI2::CmbAnagraficaAC, 82, 83, 84, 5, 6}),
                         [](const auto& i) { return std::string("Riquadro") + i.param.pannello; });

TEST_F(AnagraficaI2, TheSubentrantCompanyListCopiesNameAndTaxCode) {
    impresaInAnagrafica(70001, "VERDI SPA");
    frm_37_ModuloI2& f = apri();
    imposta(f.cmbImprese(0), QStringLiteral("VERDI SPA"));
    EXPECT_EQ(f.txt(34).text().toStdString(), "VERDI SPA");
    EXPECT_EQ(f.txt(35).text().toStdString(), kCodiceFiscale.toStdString());
}

// ---- The INPS commerce declaration and company code ----------------------------------------

TEST_F(AnagraficaI2, EachOperationShowsItsFieldsAndAChangeEmptiesThem) {
    frm_37_ModuloI2& f = apri();
    // The choice in the list must drive the hidden-or-shown frames and the matching option button
    // together; both are checked after each change.
    imposta(*f.CmbOperazione, QStringLiteral("NON ISCRIZIONE"));
    EXPECT_TRUE(f.OptNonIscr->value());
    EXPECT_FALSE(f.Frm(1).isHidden());
    EXPECT_FALSE(f.Frm(3).isHidden());
    EXPECT_TRUE(f.Dtp(38).isHidden());
    // Typed in so that the next change of operation has something to empty.
    imposta(f.txt(63), QStringLiteral("01234567897"));
    imposta(*f.CmbOperazione, QStringLiteral("CANCELLAZIONE"));
    EXPECT_TRUE(f.OptCanc->value());
    EXPECT_FALSE(f.OptNonIscr->value());
    EXPECT_EQ(f.lbl(200).caption().toStdString(), "Data fine attività");
    EXPECT_EQ(f.txt(63).text().toStdString(), "") << "a change of operation empties the declaration";
    // The code begins with 2 because CANCELLAZIONE refuses any other first digit; it would be
    // rejected before the change of operation could clear it.
    imposta(*f.txtCodINPS, QStringLiteral("21234567"));
    imposta(*f.CmbOperazione, QStringLiteral("ISCRIZIONE"));
    EXPECT_TRUE(f.OptIscr->value());
    EXPECT_EQ(f.txtCodINPS->text().toStdString(), "");
    EXPECT_TRUE(f.txtCodINPS->isHidden());
    EXPECT_TRUE(f.Frm(1).isHidden());
    EXPECT_EQ(f.lbl(200).caption().toStdString(), "Data Inizio attività");
    EXPECT_TRUE(f.cmd_Salva->isEnabled());
}

struct CasoCodiceINPS {
    // An empty string stands for no operation chosen, which has a rule of its own.
    const char* operazione;
    const char* cifra;
    const char* messaggio;  // "" accepted
};

class CodiceINPS : public AnagraficaI2, public ::testing::WithParamInterface<CasoCodiceINPS> {};

TEST_P(CodiceINPS, TheFirstDigitIsJudgedByTheOperation) {
    const CasoCodiceINPS c = GetParam();
    frm_37_ModuloI2& f = apri();
    imposta(*f.CmbOperazione, QString::fromUtf8(c.operazione));
    const QString messaggio = QString::fromUtf8(c.messaggio);
    // An answer is queued just for the refused rows, so the pending() check below fails if the
    // expected message does not come up.
    if (!messaggio.isEmpty()) boxes->answer(ui::vbOK, messaggio);
    // The text is set without leaving the box, so the digit is judged as soon as it changes.
    f.txtCodINPS->setText(QString::fromLatin1(c.cifra));
    EXPECT_EQ(boxes->pending(), 0);
    // Both sides are true for a refused digit and both false for an accepted one. CANCELLAZIONE
    // with 1 has a message and ends empty; ISCRIZIONE with 7 has none and keeps its digit.
    EXPECT_EQ(f.txtCodINPS->text().isEmpty(), !messaggio.isEmpty());
}

// Without an operation the digit may be 1 or 2, for CANCELLAZIONE it must be 2, and for the other
// two operations even 7 passes.
INSTANTIATE_TEST_SUITE_P(
    Operazioni, CodiceINPS,
    ::testing::Values(CasoCodiceINPS{"", "3", "Il Codice Azienda INPS deve avere come primo numero 1 o 2!"},
                      CasoCodiceINPS{"", "1", ""},
                      CasoCodiceINPS{"CANCELLAZIONE", "1", "Il Codice Azienda INPS deve avere come primo numero il 2!"},
                      CasoCodiceINPS{"CANCELLAZIONE", "2", ""}, CasoCodiceINPS{"ISCRIZIONE", "7", ""},
                      CasoCodiceINPS{"NON ISCRIZIONE", "7", ""}));

TEST_F(AnagraficaI2, ADeclarationCodeOtherThanFourRefusesAnINPSCodeTypedBefore) {
    frm_37_ModuloI2& f = apri();
    // Under this operation a first digit of 7 is accepted, so the code can be entered before any
    // declaration code is there to forbid it.
    imposta(*f.CmbOperazione, QStringLiteral("NON ISCRIZIONE"));
    f.txtCodINPS->setText(QStringLiteral("7"));
    f.txtCodINPS->setText(QStringLiteral("71234567"));
    f.txtCodSelezionato->setText(QStringLiteral("4"));
    EXPECT_EQ(f.txtCodINPS->text().toStdString(), "71234567") << "code 4 exempts it";
    boxes->answer(ui::vbOK, QStringLiteral("Il Codice Azienda INPS deve avere come primo numero 1 o 2!"));
    // The company code is not touched here: changing the declaration code alone checks it again,
    // and the first digit 7 now costs it its whole content.
    f.txtCodSelezionato->setText(QStringLiteral("1"));
    EXPECT_EQ(f.txtCodINPS->text().toStdString(), "");
    // Leaving the company code with seven digits: told, kept.
    boxes->answer(ui::vbOK, QStringLiteral("deve essere di 8 caratteri!"));
    // The value starts with 1, so it passes the first-digit rule and the length is the one thing
    // left to object to. Unlike a wrong digit, a wrong length does not empty the box.
    digita(*f.txtCodINPS, QStringLiteral("1234567"));
    EXPECT_EQ(f.txtCodINPS->text().toStdString(), "1234567");
}

// A declaration code the list no longer shows is refused on leaving with a
// warning.
TEST_F(AnagraficaI2, ADeclarationCodeWithNoItemChosenIsRefusedWithAWarning) {
    frm_37_ModuloI2& f = apri();
    digita(*f.txtCodSelezionato, QStringLiteral("1"));
    // Typing the code must have selected an item, otherwise clearing the list below would take
    // nothing away.
    ASSERT_GE(f.CmbCodSelezionato->listIndex(), 0);
    // The focus goes back into the box first, because the refusal under test happens when the box
    // is left.
    uitest::focus(f.txtCodSelezionato->editor());
    f.CmbCodSelezionato->clear();
    boxes->answer(ui::vbOK, QStringLiteral("Codice Selezionato non Corretto!"));
    lascia();
    // A hard stop is needed here, since the lines below read the last box shown and the list must
    // not be empty.
    ASSERT_EQ(boxes->shown().size(), 1);
    EXPECT_EQ(boxes->shown().back().request.buttons, ui::vbExclamation);
    EXPECT_EQ(boxes->shown().back().request.title.toStdString(), "Riq. AC / INPS-ASSICURAZIONE PREVIDENZIALE COMMERCIO");
    EXPECT_TRUE(f.txtCodSelezionato->text().isEmpty());
}

// ---- Notes, places, typology -----------------------------------------------------------------

TEST_F(AnagraficaI2, ANoteOfTheArchiveIsAppendedToTheDeclarationAfterABlank) {
    esegui(QStringLiteral("INSERT INTO ARCHIVIO_NOTE (ID, DescNota, descrizione) VALUES (5, 'FIORI', 'COMMERCIO DI FIORI')"));
    installaArchivioNote();
    frm_37_ModuloI2& f = apri();
    f.txt(59).setText(QStringLiteral("VENDITA"));
    // Saving is switched off by hand so that finding it enabled at the end can be credited to the
    // import and not to the text set above.
    f.cmd_Salva->setEnabled(false);
    dialogs->driveModal(QStringLiteral("frm_21_Note"),
                        [](ui::Form& n) { static_cast<frm_21_Note&>(n).cmdSeleziona->click(); });
    f.lblNote(6).onClick();
    // The entry point is shared by the whole program, so it is taken out again before the next
    // case runs.
    puntiDiIngressoModuli().apriArchivioNote = nullptr;
    EXPECT_EQ(f.txt(59).text().toStdString(), "VENDITA COMMERCIO DI FIORI");
    EXPECT_TRUE(f.cmd_Salva->isEnabled());
}

// The registry button beside a detail's surname opens the person registry
// (the window the registry installs at start-up) on the name typed; the
// person chosen there fills the detail's boxes.
TEST_F(AnagraficaI2, TheRegistryButtonOfADetailOpensThePersonRegistryAndTheChoiceFillsIt) {
    registro::installaFinestreRegistro();
    frm_37_ModuloI2& f = apri();
    // Cmd(3) adds a row in panel AB, the same button as in the picker table above; boxes 43 to 45
    // belong to that row.
    clic(f.Cmd(3));
    imposta(f.txt(43), QStringLiteral("BIANCHI"));
    imposta(f.txt(44), QStringLiteral("LUCA"));
    // Set inside the handler. If the registry window did not open, the expectation within the
    // handler would be skipped in silence, and this flag is what reports it.
    bool aperta = false;
    dialogs->driveModal(QStringLiteral("frm_19_PersoneFisiche"), [&aperta](ui::Form& r) {
        auto& p = static_cast<frm_19_PersoneFisiche&>(r);
        aperta = true;
        // List items are counted from 1 up to and including itemCount().
        for (int i = 1; i <= p.lsvElementi->itemCount(); ++i)
            if (p.lsvElementi->item(i)->text().startsWith(QLatin1String("BIANCHI")))
                p.lsvElementi->setSelectedItem(p.lsvElementi->item(i));
        // The click handler is called explicitly after the selection made from code; idCorrente
        // must name person 2 before the choice is confirmed.
        p.lsvElementi_Click();
        EXPECT_EQ(p.idCorrente, 2);
        p.cmdSeleziona->click();
    });
    clic(f.CmdAnagrafica(0));
    // The installed window outlives this case, so an empty one is put in its place before the
    // results are checked.
    newZelvoDll3::installaFinestraPersoneFisiche({});
    EXPECT_TRUE(aperta);
    EXPECT_EQ(f.txt(43).text().toStdString(), "BIANCHI");
    EXPECT_EQ(f.txt(44).text().toStdString(), "LUCA");
    EXPECT_EQ(f.txt(45).text().toStdString(), "BNCLCU80A01F205T");
    EXPECT_EQ(f.txtComune(4).text().toStdString(), "MILANO");
}

TEST_F(AnagraficaI2, AForeignCountrySwitchesOffItsProvinceAndMarksTheCopyBack) {
    frm_37_ModuloI2& f = apri();
    imposta(f.txtStato(0), QStringLiteral("I"));
    imposta(f.txtPrv(0), QStringLiteral("RM"));
    EXPECT_TRUE(f.txtPrv(0).isEnabled());
    // The country is entered letter by letter, as typed, so the box passes through the one-letter
    // value F before it holds FR.
    imposta(f.txtStato(0), QStringLiteral("F"));
    imposta(f.txtStato(0), QStringLiteral("FR"));
    EXPECT_FALSE(f.txtPrv(0).isEnabled());
    EXPECT_EQ(f.txtPrv(0).text().toStdString(), "");
    EXPECT_TRUE(f.anagraficaModificata);
    // Country box 0 belongs to the birthplace, so it marks the personal data alone. The two flags
    // must stay separate, as personal data and residence are asked about separately.
    EXPECT_FALSE(f.residenzaModificata);
}

TEST_F(AnagraficaI2, TheTransferMunicipalitysSearchFollowsNoOtherCountryBox) {
    frm_37_ModuloI2& f = apri();
    // The new seat abroad: its own search goes, the transfer's stays.
    imposta(f.txtStato(3), QStringLiteral("FR"));
    EXPECT_FALSE(f.cmdCerca(2).isEnabled());
    EXPECT_TRUE(f.cmdCerca(3).isEnabled());
    // A second, unrelated country box goes abroad to show that the transfer's search does not
    // depend on that one either.
    imposta(f.txtStato(0), QStringLiteral("FR"));
    EXPECT_TRUE(f.cmdCerca(3).isEnabled());
}

// The provinces no address holds, a register entry's and the chamber of
// origin's: the list and the box in step both ways, a wrong code refused.
struct ProvinciaI2 {
    const char* nome;
    int indice;   // txtPrv, CmbPrv
    // When there is a group, the test starts a new row in it and also checks the state of its
    // buttons and grid.
    int griglia;  // the group whose row it edits (-1: the form row)
    // Title expected on the warning given when the box is left.
    const char* titolo;
};

const ProvinciaI2 kProvince[] = {
    {"RegisterEntry", 3, frm_37_ModuloI2::kAlbi, "Riq. 11 / ISCRIZIONI IN ALBI, RUOLI, ELENCHI, REGISTRI ETC."},
    {"ChamberOfOrigin", 8, -1, "29 / TRASFERIMENTO DA ALTRA PROVINCIA"},
};

class ProvinceI2 : public AnagraficaI2, public ::testing::WithParamInterface<ProvinciaI2> {};

TEST_P(ProvinceI2, TheListAndTheBoxAreOneCodeField) {
    const ProvinciaI2& c = GetParam();
    frm_37_ModuloI2& f = apri();
    ui::TextBox& casella = f.txtPrv(c.indice);
    ui::ComboBox& lista = f.CmbPrv(c.indice);
    provai2::mostra(casella);
    // A province inside a grid group belongs to a row, so a new row is started before a value is
    // chosen.
    if (c.griglia >= 0) clic(*f.gruppo(c.griglia)->pulsanti.Aggiungi);
    imposta(lista, QStringLiteral("MILANO [MI]"));
    EXPECT_EQ(casella.text().toStdString(), "MI") << "a choice writes its code";
    EXPECT_TRUE(f.cmd_Salva->isEnabled());
    if (c.griglia >= 0) {
        PannelloGriglia& p = *f.gruppo(c.griglia);
        EXPECT_FALSE(p.griglia->enabled()) << "the row is being edited";
        EXPECT_TRUE(p.pulsanti.Salva->enabled());
        EXPECT_FALSE(p.pulsanti.Aggiungi->enabled());
    }
    // The opposite direction: the list follows the box, and MILANO must give way to ROMA without
    // touching the list.
    imposta(casella, QStringLiteral("RM"));
    EXPECT_EQ(lista.text().toStdString(), "ROMA [RM]") << "a typed code selects its item";
    boxes->answer(ui::vbOK, QStringLiteral("VALORE NON CORRETTO!"));
    // Two letters are a complete province code, so an unknown one is refused while still in the
    // box, and the list loses its selection as well.
    imposta(casella, QStringLiteral("XX"));
    EXPECT_EQ(casella.text().toStdString(), "");
    EXPECT_EQ(lista.listIndex(), -1);
    // A single letter left behind is refused.
    imposta(lista, QStringLiteral("ROMA [RM]"));
    boxes->answer(ui::vbOK, QStringLiteral("Codice Provincia inserito non Corretto!"));
    // The leading \b is a backspace, so the old code goes before the M is typed. The message
    // differs from the one for XX because this check belongs to leaving the box, not to typing in
    // it.
    digita(casella, QStringLiteral("\bM"));
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(ultimoTitolo().toStdString(), c.titolo);
    EXPECT_EQ(casella.text().toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Elenchi, ProvinceI2, ::testing::ValuesIn(kProvince), testsupport::nomeCaso<ProvinciaI2>);

// The citizenships: one or two letters wait quietly for the box to be left,
// three letters off the table are refused at once; an emptied box with a
// country still chosen is refused on leaving.
struct CittadinanzaI2 {
    const char* nome;
    int indice;  // txtStato, cmbStato
    int griglia;
    const char* titolo;
};

// The entrepreneur's citizenship stands on the form itself, while the two collaborators' are
// edited in a grid row and need one started first.
const CittadinanzaI2 kCittadinanze[] = {
    {"Entrepreneur", 1, -1, "Riq. 1 / DATI ANAGRAFICI DELL'IMPRENDITORE"},
    {"FamilyCollaborator", 4, frm_37_ModuloI2::kFamiliari, "Riq. AB / DATI ARTIGIANI"},
    {"TradeCollaborator", 6, frm_37_ModuloI2::kCollaboratori, "Riq. AC / INPS-ASSICURAZIONE PREVIDENZIALE COMMERCIO"},
};

class CittadinanzeI2 : public AnagraficaI2, public ::testing::WithParamInterface<CittadinanzaI2> {};

TEST_P(CittadinanzeI2, ShortCodesWaitForTheBoxToBeLeft) {
    const CittadinanzaI2& c = GetParam();
    frm_37_ModuloI2& f = apri();
    ui::TextBox& casella = f.txtStato(c.indice);
    provai2::mostra(casella);
    if (c.griglia >= 0) clic(*f.gruppo(c.griglia)->pulsanti.Aggiungi);
    // No answer is queued for these two values, and the count of boxes shown must still be zero
    // after both. The third letter is what triggers the refusal.
    imposta(casella, QStringLiteral("X"));
    imposta(casella, QStringLiteral("XY"));
    EXPECT_EQ(boxes->shown().size(), 0) << "no warning below three letters";
    EXPECT_EQ(casella.text().toStdString(), "XY");
    boxes->answer(ui::vbOK, QStringLiteral("VALORE NON CORRETTO!"));
    imposta(casella, QStringLiteral("XYZ"));
    EXPECT_EQ(casella.text().toStdString(), "") << "three letters off the table";
    // The empty item chosen for the empty box: refused on leaving.
    ASSERT_TRUE(f.cmbStato(c.indice).list(0).isEmpty());
    // Item 0 is the blank one, so the list has a selection although the box is empty. That
    // mismatch is what the check on leaving objects to.
    f.cmbStato(c.indice).setListIndex(0);
    boxes->answer(ui::vbOK, QStringLiteral("Codice Stato inserito non Corretto!"));
    // Nothing is typed; the call serves to enter the box and leave it again.
    digita(casella, QString());
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(ultimoTitolo().toStdString(), c.titolo);
}

INSTANTIATE_TEST_SUITE_P(Stati, CittadinanzeI2, ::testing::ValuesIn(kCittadinanze),
                         testsupport::nomeCaso<CittadinanzaI2>);

// ---- The preposto rule of panel AC's collaborators -----------------------------------------

TEST_F(AnagraficaI2, ASecondPrepostoIsRefusedForAnEnteredOrChangedCollaboratorOnly) {
    // VERDI ANNA is already stored as preposto of the same form, so any further preposto is
    // measured against her row.
    esegui(QStringLiteral("INSERT INTO G_COLLAB_TITOLARE_SOCIO (IDCollaboratore, IDMODULO_I2, cognome, nome, "
                          "Qualifica_Preposto, tipo_evento) VALUES (7, 1, 'VERDI', 'ANNA', 'S', 'I')"));
    frm_37_ModuloI2& f = apri();
    imposta(f.TxtTipoEvento(1), QStringLiteral("I"));
    boxes->answer(ui::vbOK, QStringLiteral("Esiste già un Preposto."));
    imposta(f.Opt(35), QStringLiteral("1"));
    // The refusal does not leave the answer blank: box 74 falls back to N and the other option,
    // 36, is selected.
    EXPECT_EQ(f.txt(74).text().toStdString(), "N");
    EXPECT_TRUE(f.Opt(36).value());
    // A ceased collaborator is not counted against the other preposto.
    imposta(f.TxtTipoEvento(1), QStringLiteral("C"));
    // The same choice as before, now with event C, goes through without a box; no further answer
    // is queued for it.
    imposta(f.Opt(35), QStringLiteral("1"));
    EXPECT_EQ(f.txt(74).text().toStdString(), "S");
    EXPECT_TRUE(f.Opt(35).value());
    EXPECT_EQ(boxes->pending(), 0);
}

// The rule holds for a collaborator's event changed after his preposto choice.
TEST_F(AnagraficaI2, AnEventChangedAfterThePrepostoChoiceIsCheckedAgain) {
    esegui(QStringLiteral("INSERT INTO G_COLLAB_TITOLARE_SOCIO (IDCollaboratore, IDMODULO_I2, cognome, nome, "
                          "Qualifica_Preposto, tipo_evento) VALUES (7, 1, 'VERDI', 'ANNA', 'S', 'I')"));
    frm_37_ModuloI2& f = apri();
    imposta(f.TxtTipoEvento(1), QStringLiteral("C"));
    imposta(f.Opt(35), QStringLiteral("1"));
    // The starting point must be an accepted preposto, or the N expected at the end would prove
    // nothing.
    ASSERT_EQ(f.txt(74).text().toStdString(), "S");
    boxes->answer(ui::vbOK, QStringLiteral("Esiste già un Preposto."));
    // Just the event changes, from C to M, yet the earlier choice is judged again and taken back,
    // with the same message as a direct choice.
    imposta(f.TxtTipoEvento(1), QStringLiteral("M"));
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(f.txt(74).text().toStdString(), "N");
    EXPECT_TRUE(f.Opt(36).value());
}

TEST_F(AnagraficaI2, TheTypologyTakesItsTwoCodesOnly) {
    frm_37_ModuloI2& f = apri();
    // One letter may be the start of a code, so it selects nothing and raises no warning. At two
    // letters the code is complete: DI selects its item, XX is refused and emptied.
    f.TxtTipologia->setText(QStringLiteral("D"));
    EXPECT_EQ(f.CmbTipologia->listIndex(), -1);
    f.TxtTipologia->setText(QStringLiteral("DI"));
    EXPECT_EQ(f.CmbTipologia->text().toStdString(), "DITTA INDIVIDUALE [DI]");
    boxes->answer(ui::vbOK, QStringLiteral("VALORE NON CORRETTO!"));
    f.TxtTipologia->setText(QStringLiteral("XX"));
    EXPECT_EQ(f.TxtTipologia->text().toStdString(), "");
}

}  // namespace
