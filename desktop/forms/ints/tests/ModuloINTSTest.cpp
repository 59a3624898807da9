// The INT S window: its opening checks, the general data and their save,
// the closing question and the squaring at closing, the immediate validation
// without the large panels, the presso-sede correction, and its field table.

#include "core/common/commonCombo.h"
#include "desktop/forms/ints/frm_14_ModuloINTS.h"
#include "desktop/framework/ListaRiquadri.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "tests/support/AccordoCampi.h"
#include "tests/support/BaseSoci.h"

#include <QCoreApplication>
#include <QPointer>

#include <memory>

namespace {

// Fixture for the window on form 5: a test first writes the rows it needs, then calls apri,
// because the opening checks and counters read the database. The helpers write or read single
// facts of filing 1, and w owns the window.
class ModuloINTS : public provasoci::BaseSoci {
protected:
    // Opens the window with "2" as its base code unless told otherwise. With base "S" the INT S
    // form is itself the base, so its own id 5 is passed in place of 1. A test that reopens resets
    // w first, since the assignment would build the new window before destroying the old one.
    frm_14_ModuloINTS& apri(const QString& base = QStringLiteral("2")) {
        preparaModulo(5, QStringLiteral("S"));
        w = std::make_unique<frm_14_ModuloINTS>();
        w->OpenForm(1, 5, base == QLatin1String("S") ? 5 : 1, base);
        return *w;
    }
    // INT S as the filing's base form, of a company limited by shares.
    void baseINTSInAzioni() {
        moduloBase(4, QStringLiteral("S"));
        formaGiuridica(QStringLiteral("SP"));
        // The capital of 10000,00 euro is the figure the packages are squared against: one of 4000
        // falls short, one of 10000 matches.
        esegui(QStringLiteral("UPDATE MODULO_INTS SET QuoteAzioni = 'A', capitaleSociale = '10000', capitaleDecimali = "
                              "'00', valutaEuro = True WHERE idINTS = 5"));
    }
    void pacchetto(long id, const QString& nominali) {
        esegui(QStringLiteral("INSERT INTO MODULO_INTS_AZIONIQUOTE (idPacchetto, IDMODULO_INTS, nominali, nominaliDecimali) "
                              "VALUES (?, 5, ?, '00')"),
               {vb::Variant(id), nominali});
    }
    long stato() { return valore(QStringLiteral("SELECT Stato FROM PRATICHE WHERE IDPratica = 1")).toLong(); }
    void TearDown() override {
        // Destroyed ahead of the base fixture's teardown, also when a test failed with the window
        // still open.
        w.reset();
        BaseSoci::TearDown();
    }
    std::unique_ptr<frm_14_ModuloINTS> w;
};

class BaseNonRiconosciuta : public ModuloINTS, public ::testing::WithParamInterface<const char*> {};

// The window is made with new and not kept in w, because with WA_DeleteOnClose it deletes itself
// and a unique_ptr would delete it a second time. QPointer turns null at that moment, which lets
// the test see the deletion.
TEST_P(BaseNonRiconosciuta, RefusesTheOpeningAndNeverLoadsTheWindow) {
    preparaModulo(5, QStringLiteral("S"));
    QPointer<frm_14_ModuloINTS> finestra = new frm_14_ModuloINTS;
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    boxes->answer(ui::vbOK, QStringLiteral("Modulo base non riconoscibile (1)"));
    finestra->OpenForm(1, 5, 1, QString::fromLatin1(GetParam()));
    // The window must survive the return from OpenForm, so that the caller can still use its
    // pointer; the deletion is only posted by then.
    ASSERT_FALSE(finestra.isNull());
    EXPECT_FALSE(finestra->isVisible());
    EXPECT_TRUE(finestra->legamiModulo().empty()) << "never loaded";
    // Deferred deletions wait for an event loop, which this test does not run, so they are
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(finestra.isNull()) << "the refused window is not left behind";
    EXPECT_EQ(boxes->pending(), 0);
}

// Neither a number other than 2, nor the full name of a form, nor an empty code passes as a base.
INSTANTIATE_TEST_SUITE_P(Codici, BaseNonRiconosciuta, ::testing::Values("1", "S1", ""));

TEST_F(ModuloINTS, TheBaseCodeIsReadInCapitals) {
    moduloBase(4, QStringLiteral("S"));
    // The helper compares with a capital "S", so here it passes 1 as the base's id; the window
    // opens all the same and holds the code as "S".
    apri(QStringLiteral("s"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->nomeModuloBase, QStringLiteral("S"));
}

TEST_F(ModuloINTS, AnS1BaseMustExistAndHoldTheSubscribedCapital) {
    esegui(QStringLiteral("DELETE FROM MODULO_S1"));
    boxes->answer(ui::vbOK, QStringLiteral("Compilare prima il Modulo base S1"));
    apri();
    EXPECT_FALSE(w->isVisible());
    w.reset();

    // The S1 row now exists, but a capital of '0' with no decimals counts as not filled in, so the
    // second check refuses.
    esegui(QStringLiteral("INSERT INTO MODULO_S1 (IDMODULO_S1, codiceFormaGiuridica, capitaleSottoscritto) VALUES (1, 'SR', '0')"));
    boxes->answer(ui::vbOK, QStringLiteral("Occorre prima compilare il capitale sociale sottoscritto nel Modulo base S1"));
    apri();
    EXPECT_FALSE(w->isVisible());
    w.reset();

    // A capital of a few cents passes.
    esegui(QStringLiteral("UPDATE MODULO_S1 SET capitaleSottoscritto_decimali = '01' WHERE IDMODULO_S1 = 1"));
    apri();
    EXPECT_TRUE(w->isVisible());
    w.reset();

    // A legal form without a share capital is not asked for one.
    esegui(QStringLiteral("UPDATE MODULO_S1 SET capitaleSottoscritto_decimali = Null WHERE IDMODULO_S1 = 1"));
    // The capital is back to zero, as in the refused case above, so the legal form SN alone makes
    // the difference.
    formaGiuridica(QStringLiteral("SN"));
    apri();
    EXPECT_TRUE(w->isVisible());
}

TEST_F(ModuloINTS, WithQuotasTheNumberOfSharesIsHidden) {
    apri();
    EXPECT_TRUE(w->quote);
    EXPECT_FALSE(w->txt(2).visible());
    EXPECT_FALSE(w->lbl(3).visible());
    EXPECT_EQ(w->caption(), QStringLiteral("(14) Registro delle imprese - Modulo S - Pratica: PROVASOC"));
}

TEST_F(ModuloINTS, MissingGeneralDataStopTheSave) {
    moduloBase(4, QStringLiteral("S"));
    apri(QStringLiteral("S"));
    // The date is valid and counts as a change, yet it must not reach the table while other
    // required data are missing: the save stores everything or nothing.
    w->Dtp(0).setText(QStringLiteral("01/02/2024"));
    boxes->answer(ui::vbOK, QStringLiteral("Mancano le seguenti informazioni obbligatorie\rCapitale sociale\rValuta\r"
                                           "Completarle prima di salvare!"));
    w->cmd_Salva_Click();
    // A refused save leaves the window marked as changed, so what was typed can be completed and
    // saved below.
    EXPECT_TRUE(w->datiModificati);
    EXPECT_TRUE(valore(QStringLiteral("SELECT dataSottoscrizione FROM MODULO_INTS WHERE idINTS = 5")).isNull());

    // The capital is typed without its decimals; choosing euro with Opt(0) supplies the missing
    // currency and lets '00' be stored beside it.
    w->txt(0).setText(QStringLiteral("10000"));
    w->Opt(0).setValue(true);
    w->cmd_Salva_Click();
    EXPECT_FALSE(w->datiModificati);
    EXPECT_EQ(testo(QStringLiteral("SELECT capitaleSociale FROM MODULO_INTS WHERE idINTS = 5")), QStringLiteral("10000"));
    EXPECT_EQ(testo(QStringLiteral("SELECT capitaleDecimali FROM MODULO_INTS WHERE idINTS = 5")), QStringLiteral("00"))
        << "euro decimals are completed";
}

// A date that is no date, in the general data as in a deed: a plain box.
TEST_F(ModuloINTS, AWrongDateIsRefusedInAPlainBox) {
    moduloBase(4, QStringLiteral("S"));
    apri(QStringLiteral("S"));
    w->show();
    boxes->answer(ui::vbOK, QStringLiteral("Valore data errato!"));
    // 31/02/2020 has the shape of a date but names a day that does not exist; the box is emptied
    // rather than left with it.
    digita(w->Dtp(0), QStringLiteral("31/02/2020"), w->txt(0).editor());
    ASSERT_EQ(boxes->shown().size(), 1);
    EXPECT_EQ(boxes->shown()[0].request.buttons, ui::vbOKOnly);
    EXPECT_TRUE(w->Dtp(0).text().isEmpty());
}

TEST_F(ModuloINTS, AnotherCurrencyPutsTheDecimalsAsideAndClearsThePackagesDecimals) {
    pacchetto(1, QStringLiteral("5000"));
    // This package has no decimals at all, unlike package 1 with '00', so the save in euro has
    // something to complete.
    esegui(QStringLiteral("INSERT INTO MODULO_INTS_AZIONIQUOTE (idPacchetto, IDMODULO_INTS, nominali) VALUES (2, 5, '300')"));
    apri();
    w->Opt(0).setValue(true);
    w->txt(1).setText(QStringLiteral("50"));
    // Opt(2) is the other currency: the box of the decimals is emptied and disabled, but the 50 is
    // kept aside for a return to euro.
    w->Opt(2).setValue(true);
    EXPECT_FALSE(w->txt(1).enabled());
    EXPECT_TRUE(w->txt(1).text().isEmpty());
    EXPECT_TRUE(w->txtValuta->enabled());
    w->Opt(0).setValue(true);
    EXPECT_EQ(w->txt(1).text(), QStringLiteral("50")) << "the decimals come back with the euro";

    // Saving in euro also reaches the packages: package 2 goes from no decimals to '00'.
    w->cmd_Salva_Click();
    EXPECT_EQ(testo(QStringLiteral("SELECT nominaliDecimali FROM MODULO_INTS_AZIONIQUOTE WHERE idPacchetto = 2")),
              QStringLiteral("00"));
    w->Opt(2).setValue(true);
    w->txtValuta->setText(QStringLiteral("USD"));
    EXPECT_EQ(w->codiceValuta, QStringLiteral("USD"));
    w->cmd_Salva_Click();
    // In SQL a Null compared with <> is not true, so a count of zero accepts decimals that are
    // either Null or empty.
    EXPECT_EQ(conta(QStringLiteral("MODULO_INTS_AZIONIQUOTE"), QStringLiteral("nominaliDecimali <> ''")), 0);
    EXPECT_EQ(testo(QStringLiteral("SELECT CodicevalutaEstera FROM MODULO_INTS WHERE idINTS = 5")), QStringLiteral("USD"));
}

TEST_F(ModuloINTS, YesOnClosingSavesTheOpenDeedRowAndTheQueuedDeletions) {
    esegui(QStringLiteral("INSERT INTO G_ATTI (IDAtto, IDMODULO_INTS, codiceAtto, dataAtto) VALUES (1, 5, '508', '2024-01-10')"));
    apri();
    ui::FlexGrid& g = w->Grid(0);
    // Row 0 is the heading, so two rows mean one deed, and it sits at row 1.
    ASSERT_EQ(g.rows(), 2);
    g.setRow(1);
    w->SelezionaRiga(0);
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    // The confirmed deletion is only queued; the row leaves G_ATTI with the next save, here the
    // one made at closing.
    w->CancellaRiga(0);
    // The new deed is filled in but not confirmed by a save of its own, so the Yes at closing has
    // to store both it and the deletion.
    w->AggiungiRiga(0);
    w->atti->txtFormaAtto->setText(QStringLiteral("A"));
    w->atti->txtCodAtto->setText(QStringLiteral("A18"));
    w->Dtp(44).setText(QStringLiteral("05/05/2024"));
    boxes->answer(ui::vbYes, QStringLiteral("Modifiche in corso!\rSalvarle?"));
    w->unload();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(conta(QStringLiteral("G_ATTI"), QStringLiteral("IDAtto = 1")), 0);
    EXPECT_EQ(conta(QStringLiteral("G_ATTI"), QStringLiteral("IDMODULO_INTS = 5 AND codiceAtto = 'A18'")), 1);
}

// The deed codes this form admits are five: the list offers them alone, in
// code order after the blank row, and a deed code of the table outside them
// is refused at its third character.
TEST_F(ModuloINTS, TheDeedListHoldsTheFiveCodesOfTheForm) {
    apri();
    ui::ComboBox& lista = *w->atti->CmbCodAtto;
    QStringList codici;
    for (int i = 0; i < lista.listCount(); ++i) {
        const QString voce = lista.list(i);
        const auto a = voce.indexOf(QLatin1Char('['));
        // Takes the code between the brackets: with '[' at 2 and ']' at 6 it reads 6 - 2 - 1 = 3
        // characters from position 3. The blank row has no bracket and is taken whole, as an empty
        // string.
        codici << (a < 0 ? voce : voce.mid(a + 1, voce.indexOf(QLatin1Char(']'), a) - a - 1));
    }
    EXPECT_EQ(codici, (QStringList{QString(), QStringLiteral("508"), QStringLiteral("520"), QStringLiteral("A18"),
                                   QStringLiteral("A19"), QStringLiteral("A25")}));
    // The code is taken from the table itself, so that its refusal comes from this form's
    // restriction and not from the code being unknown. Its length of 3 matters because the look-up
    // starts at the third character.
    const QString altro = testo(QStringLiteral("SELECT MIN(CODICE) FROM TABELLA_ATT WHERE CODICE NOT IN ('508', '520', "
                                               "'A18', 'A19', 'A25') AND LEN(CODICE) = 3"));
    ASSERT_FALSE(altro.isEmpty());
    w->AggiungiRiga(0);
    w->atti->txtCodAtto->setText(QStringLiteral("A1"));
    EXPECT_TRUE(boxes->shown().isEmpty()) << "two characters are not looked up";
    boxes->answer(ui::vbOK, QStringLiteral("VALORE NON CORRETTO!"));
    w->atti->txtCodAtto->setText(altro);
    EXPECT_EQ(boxes->pending(), 0);
    // A refused code is wiped from the box, which leaves it empty for the next attempt.
    EXPECT_EQ(w->atti->txtCodAtto->text(), QString());
    w->atti->txtCodAtto->setText(QStringLiteral("a19"));
    EXPECT_EQ(w->atti->txtCodAtto->text().toStdString(), "A19") << "spelled as the table stores it";
}

// A currency is a change of the window once one is chosen, by the list or by
// the look-up of what is typed; letters that choose none enable "&Applica"
// and "A&nnulla" only, so tab 0 may be left and closing asks nothing. A deed
// code typed marks the window, as the deed's other boxes do.
TEST_F(ModuloINTS, ACurrencyMarksTheWindowOnceChosen) {
    esegui(QStringLiteral("INSERT INTO G_ATTI (IDAtto, IDMODULO_INTS, codiceAtto, dataAtto) VALUES (1, 5, '508', '2024-01-10')"));
    apri();
    w->Opt(2).setValue(true);
    // Choosing the other currency is itself a change; the save clears the mark, so the checks
    // below see only what typing does.
    w->cmd_Salva_Click();
    ASSERT_FALSE(w->datiModificati);
    ASSERT_TRUE(w->txtValuta->enabled());
    // The letters go in one step at a time, as when typed, and neither "Z" nor "ZQ" chooses a
    // currency.
    w->txtValuta->setText(QStringLiteral("Z"));
    w->txtValuta->setText(QStringLiteral("ZQ"));
    EXPECT_TRUE(w->cmd_Salva->enabled());
    EXPECT_TRUE(w->cmd_Annulla->enabled());
    EXPECT_FALSE(w->datiModificati);
    // The tab serves as a probe: with a pending change this move would be refused with a box and
    // tab 0 would stay in front.
    w->SSTab1->setTab(1);
    EXPECT_EQ(w->SSTab1->tab(), 1) << "no change to save or drop";
    w->SSTab1->setTab(0);
    w->txtValuta->setText(QStringLiteral("USD"));
    EXPECT_EQ(commonCombo::GetCodiceCombo(*w->CmbValuta).toStdString(), "USD");
    EXPECT_TRUE(w->datiModificati);

    // Clears the mark left by the currency, so the mark found at the end can come only from the
    // deed code.
    w->cmd_Annulla_Click();
    ASSERT_FALSE(w->datiModificati);
    w->Grid(0).setRow(1);
    w->SelezionaRiga(0);
    w->atti->txtCodAtto->setText(QStringLiteral("520"));
    EXPECT_TRUE(w->datiModificati);
}

// The blank row of the currencies chosen for an empty code is a code that
// does not match: refused on leaving, as any other.
TEST_F(ModuloINTS, AnEmptyCurrencyWithTheBlankRowChosenIsRefused) {
    apri();
    w->Opt(2).setValue(true);
    ASSERT_TRUE(w->txtValuta->enabled());
    // The focus has to be in the currency box first, because the check runs when it is left.
    uitest::focus(w->txtValuta->editor());
    w->CmbValuta->setListIndex(0);
    ASSERT_TRUE(w->CmbValuta->text().isEmpty()) << "the blank row";
    boxes->answer(ui::vbOK, QStringLiteral("Codice Valuta inserito non Corretto!"));
    uitest::focus(w->cmd_Chiudi);
    ASSERT_EQ(boxes->shown().size(), 1);
    EXPECT_EQ(boxes->shown().back().request.title, QString::fromUtf8("Riq. Generalità"));
    EXPECT_EQ(boxes->shown().back().request.buttons, ui::vbInformation);
}

TEST_F(ModuloINTS, AnnullaDropsTheQueuedDeletions) {
    esegui(QStringLiteral("INSERT INTO G_ATTI (IDAtto, IDMODULO_INTS, codiceAtto) VALUES (1, 5, '508')"));
    apri();
    w->Grid(0).setRow(1);
    w->SelezionaRiga(0);
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    w->CancellaRiga(0);
    // Undone before any save, the queued deletion must be forgotten together with the other
    // changes.
    w->cmd_Annulla_Click();
    // A fresh change followed by a save is what would carry out a deletion still in the queue; the
    // deed's survival shows that none was left.
    w->txt(0).setText(QStringLiteral("100"));
    w->cmd_Salva_Click();
    EXPECT_EQ(conta(QStringLiteral("G_ATTI"), QStringLiteral("IDAtto = 1")), 1);
}

TEST_F(ModuloINTS, LeavingTheFirstTabWithChangesIsRefused) {
    apri();
    w->txt(0).setText(QStringLiteral("100"));
    boxes->answer(ui::vbOK, QStringLiteral("Modifiche in corso\rOccorre prima salvarle o annullarle"));
    // The refusal puts the tab back to 0, so the pending changes stay in front of the user.
    w->SSTab1->setTab(1);
    EXPECT_EQ(w->SSTab1->tab(), 0);
    EXPECT_EQ(boxes->pending(), 0);
}

TEST_F(ModuloINTS, SharesThatDoNotSquareAskBeforeClosingAndMarkTheFilingAlsoWhenTheWindowStays) {
    baseINTSInAzioni();
    pacchetto(1, QStringLiteral("4000"));
    apri(QStringLiteral("S"));
    ASSERT_FALSE(w->quote);
    // Two boxes come in this order, first the notice that 4000 does not match 10000, then the
    // question. No to the question keeps the window open.
    boxes->answer(ui::vbOK, QStringLiteral("Quadratura pacchetti quote/azioni non corretta!"));
    boxes->answer(ui::vbNo, QStringLiteral("Chiudere comunque la finestra?"));
    w->unload();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(stato(), 10) << "the squaring's state, though the window stays";
    // The state is moved away from 10 so that finding 10 again proves the second closing wrote it.
    esegui(QStringLiteral("UPDATE PRATICHE SET Stato = 20 WHERE IDPratica = 1"));

    boxes->answer(ui::vbOK, QStringLiteral("Quadratura pacchetti quote/azioni non corretta!"));
    boxes->answer(ui::vbYes, QStringLiteral("Chiudere comunque la finestra?"));
    w->unload();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(stato(), 10);
}

TEST_F(ModuloINTS, SquaredSharesMarkTheFilingButNeverOverALaterState) {
    baseINTSInAzioni();
    // The nominal value equals the capital of 10000, so closing shows no box and sets state 15.
    pacchetto(1, QStringLiteral("10000"));
    apri(QStringLiteral("S"));
    w->unload();
    EXPECT_EQ(stato(), 15);
    w.reset();

    // The shares square again on this second closing, but 30 is beyond 15 and must not be lowered
    // to it.
    esegui(QStringLiteral("UPDATE PRATICHE SET Stato = 30 WHERE IDPratica = 1"));
    apri(QStringLiteral("S"));
    w->unload();
    EXPECT_EQ(stato(), 30);
}

TEST_F(ModuloINTS, AReadOnlyFilingClosesWithoutAnyQuestion) {
    baseINTSInAzioni();
    pacchetto(1, QStringLiteral("4000"));
    // The flag is set before the opening, which reads it to show its notice and to hide the button
    // for a new package.
    globali().praticaNonModificabile = true;
    boxes->answer(ui::vbOK, QStringLiteral("La pratica non è modificabile!"));
    apri(QStringLiteral("S"));
    EXPECT_FALSE(w->cmdNuovoPacchetto->visible());
    // Both a typed change and a package of 4000 against 10000 would normally bring a box at
    // closing; in a read-only filing neither does, and the state is not written.
    w->txt(0).setText(QStringLiteral("1"));
    w->unload();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(stato(), 20);
}

TEST_F(ModuloINTS, ImmediateValidationLeavesOutPanelsOfFiftyRowsAndSaysSoOnce) {
    globali().cfgValidazioneImmediata = QStringLiteral("S");
    // Panel 3 counts packages and holders together: 25 packages with one holder each make exactly
    // 50 rows, the first size that is left out.
    for (long i = 1; i <= 25; ++i) {
        pacchetto(i, QStringLiteral("1"));
        esegui(QStringLiteral("INSERT INTO MODULO_INTS_SOCI (IDSocio, Idpacchetto) VALUES (?, ?)"), {vb::Variant(i), vb::Variant(i)});
    }
    QList<QList<int>> validati;
    // The validation's entry point is replaced by a recorder that keeps, for each save, the
    // numbers of the panels passed to it.
    puntiDiIngressoModuli().validazioneImmediataModulo = [&](const dao::DatabasePtr&, long, long id, const QString& codice,
                                                             const ListaRiquadri& riquadri) {
        EXPECT_EQ(id, 5);
        EXPECT_EQ(codice, QStringLiteral("S"));
        QList<int> numeri;
        for (const InfoRiquadro& r : riquadri) numeri << r.idRiquadro;
        validati << numeri;
    };
    apri();
    boxes->answer(ui::vbOK, QStringLiteral("sono esclusi dalla validazione immediata a causa della loro estensione."));
    w->txt(0).setText(QStringLiteral("100"));
    w->cmd_Salva_Click();
    ASSERT_EQ(validati.size(), 1);
    EXPECT_FALSE(validati[0].contains(3)) << "50 rows: panel 3 is left out";
    EXPECT_TRUE(validati[0].contains(66)) << "the other panels to fill are validated";
    EXPECT_EQ(boxes->pending(), 0);

    // A second save leaves it out without a word; one row less and it is back.
    w->txt(0).setText(QStringLiteral("200"));
    w->cmd_Salva_Click();
    // One holder less gives 25 + 24 = 49 rows, under the limit, so the next save passes panel 3
    // again. The count is therefore taken afresh at a save, not kept from the opening.
    esegui(QStringLiteral("DELETE FROM MODULO_INTS_SOCI WHERE IDSocio = 1"));
    w->txt(0).setText(QStringLiteral("300"));
    w->cmd_Salva_Click();
    ASSERT_EQ(validati.size(), 3);
    EXPECT_FALSE(validati[1].contains(3));
    EXPECT_TRUE(validati[2].contains(3));
}

TEST_F(ModuloINTS, PartnersEnteredAndLeftAreCountedFromThePartnersWizardsRows) {
    // Declaration 1 of this form with two partners, transfer 2 with one
    // party, and declaration 3 of another form.
    const long trasferimenti[][3] = {{1, 5, 8}, {2, 5, 1}, {3, 6, 8}};
    for (const auto& t : trasferimenti)
        esegui(QStringLiteral("INSERT INTO G_TRASFERIMENTI (IDTrasferimento, IDMODULO_INTS, codiceTipoTrasferimento) "
                              "VALUES (?, ?, ?)"),
               {vb::Variant(t[0]), vb::Variant(t[1]), QStringLiteral("%1").arg(t[2], 2, 10, QLatin1Char('0'))});
    // Each pair is a person and the transfer it belongs to; person 4 belongs to the other form's
    // declaration and must not be counted.
    const long persone[][2] = {{1, 1}, {2, 1}, {3, 2}, {4, 3}};
    for (const auto& p : persone)
        esegui(QStringLiteral("INSERT INTO G_PERSONExTRASFERIMENTO (IDTrasferimentoPersona, IDTrasferimento) VALUES (?, ?)"),
               {vb::Variant(p[0]), vb::Variant(p[1])});
    apri();
    // Only type "08" of form 5 counts here: transfer 1 plus persons 1 and 2 make 3.
    EXPECT_EQ(w->contaOccorrenzeRiquadro(5), 3) << "one declaration of this form and its two partners";
    // Here the type does not matter: transfers 1 and 2 plus persons 1, 2 and 3 make 5.
    EXPECT_EQ(w->contaOccorrenzeRiquadro(4), 5) << "every transfer of this form with its persons";
}

TEST_F(ModuloINTS, HoldersWhoseIndicationIsTheSeatAreMarkedAsDomiciledThere) {
    pacchetto(1, QStringLiteral("1"));
    // In SQL a doubled quote inside a string stands for one apostrophe, so the stored text ends in
    // SOCIETA'. The seat mark is left out of this row, unlike the next.
    esegui(QStringLiteral("INSERT INTO MODULO_INTS_SOCI (IDSocio, Idpacchetto, presso_altre_indic) VALUES (1, 1, 'SEDE DELLA "
                          "SOCIETA''')"));
    // The same indication, but with the mark present as an empty string: a mark already given,
    // even an empty one, is not overwritten.
    esegui(QStringLiteral("INSERT INTO MODULO_INTS_SOCI (IDSocio, Idpacchetto, presso_altre_indic, pressoSede) VALUES (2, 1, "
                          "'SEDE DELLA SOCIETA''', '')"));
    esegui(QStringLiteral("INSERT INTO G_TRASFERIMENTI (IDTrasferimento, IDMODULO_INTS, codiceTipoTrasferimento) VALUES (1, 5, "
                          "'01')"));
    esegui(QStringLiteral("INSERT INTO G_PERSONExTRASFERIMENTO (IDTrasferimentoPersona, IDTrasferimento, presso_altre_indic) "
                          "VALUES (1, 1, 'SEDE DELLA SOCIETA''')"));
    // Opening the window is enough to correct the marks, in the holders and in the persons of the
    // transfers alike; no save is needed.
    apri();
    EXPECT_EQ(testo(QStringLiteral("SELECT pressoSede FROM MODULO_INTS_SOCI WHERE IDSocio = 1")), QStringLiteral("X"));
    EXPECT_EQ(testo(QStringLiteral("SELECT pressoSede FROM MODULO_INTS_SOCI WHERE IDSocio = 2")), QString());
    EXPECT_EQ(testo(QStringLiteral("SELECT pressoSede FROM G_PERSONExTRASFERIMENTO WHERE IDTrasferimentoPersona = 1")),
              QStringLiteral("X"));
}

TEST_F(ModuloINTS, TheCountersFollowThePackagesOutsideAnS1Base) {
    moduloBase(4, QStringLiteral("S"));
    apri(QStringLiteral("S"));
    // Without packages the counter stays Null and is not written as 0.
    EXPECT_TRUE(valore(QStringLiteral("SELECT numeroOccorrenzeSoci FROM MODULO_INTS WHERE idINTS = 5")).isNull());
    w.reset();
    pacchetto(1, QStringLiteral("1"));
    pacchetto(2, QStringLiteral("1"));
    apri(QStringLiteral("S"));
    // Two packages without any holder give 2: despite the column's name, it is the packages that
    // are counted, and the opening alone stores the figure.
    EXPECT_EQ(valore(QStringLiteral("SELECT numeroOccorrenzeSoci FROM MODULO_INTS WHERE idINTS = 5")).toLong(), 2);
}

TEST_F(ModuloINTS, HelpFollowsTheTabInFront) {
    apri();
    // The anchor after the # must change with the tab, so a tab other than the first is brought to
    // the front.
    w->SSTab1->setTab(2);
    EXPECT_EQ(w->FileHelp(), QStringLiteral("MODULO-S.htm#IndicazioneAnaliticaTrasferimenti"));
}

// Panel 6 joins the field table with the columns of the group tables: until
// then the help anchor of its tab is the one gap.
TEST_F(ModuloINTS, AgreesWithItsFieldTable) {
    apri();
    QStringList scarti = testsupport::scostamentiCampi(*w, QStringLiteral("S"));
    // The closing quote is part of the text searched for; without it the filter would also hide a
    // gap about "#riq-66".
    scarti.removeIf([](const QString& s) { return s.contains(QLatin1String("\"#riq-6\"")); });
    EXPECT_TRUE(testsupport::risultatoAccordo(*w, QStringLiteral("S"), scarti));
}

// Every tab's content fits the program's main window on a screen of 1024 by
// 768 pixels: no button or label is cut at the right or bottom edge.
TEST_F(ModuloINTS, TheWindowFitsAScreenOf1024By768Pixels) {
    // The minimum size hint is what the layout needs to show its content uncut. The limits leave
    // 1024 - 1000 = 24 pixels of width and 768 - 640 = 128 of height for what surrounds the
    // window.
    const QSize minima = apri().minimumSizeHint();
    EXPECT_LE(minima.width(), 1000);
    EXPECT_LE(minima.height(), 640);
}

}  // namespace
