// The transfer editor: its loading for a transfer or a variation, the party
// commands and their row states, the checks of "&Ok", and the one write of
// the header and the parties; a refused or failed write leaves the database
// and the grid as they were.

#include "desktop/wizards/frm_23_ModificaTrasferimenti.h"
#include "desktop/wizards/tests/Anagrafe.h"

namespace {

using provawiz::Scelta;
using M = frm_23_ModificaTrasferimenti;

// Transfer 5 of form row 1, a sale of quotas of 10.000,00 euro paid up in
// full: ROSSI MARIO (party 10, representative) gives his whole holding to
// BIANCHI ANNA (party 11, representative).
class EditorTrasferimento : public provawiz::Anagrafe {
protected:
    // The parties and the header are in place before the row set is opened on transfer 5.
    void SetUp() override {
        Anagrafe::SetUp();
        // The two sides are judged apart: ROSSI makes 1/1 as DA and BIANCHI 1/1 as AV, each with a
        // representative, so the transfer passes "&Ok" as stored. ROSSI has an address and IQRiq4
        // = 3, BIANCHI only a certified mail address, which gives the tests one domicile of each
        // kind.
        esegui(QStringLiteral(
            "INSERT INTO G_TRASFERIMENTI (IDTrasferimento, IDMODULO_INTS, data, codiceTipoTrasferimento, nominali, "
            "nominaliDecimali, versato, versatoDecimali, valutaEuro, altraValuta) VALUES (5, 1, '2024-03-15', '01', "
            "'10000', '00', '10000', '00', True, False);"
            "INSERT INTO G_PERSONExTRASFERIMENTO (IDTrasferimentoPersona, IDTrasferimento, codiceTipoRuolo, "
            "codiceTipoDiritto, frazioneNumeratore, frazioneDenominatore, rappresentante, codiceFiscale, "
            "cognomeDenominazione, Nome, dataNascita, sesso, CodiceCittadinanza, personaGiuridica, stato, provincia, "
            "cap, comune, via, nr_civico, IQRiq4) VALUES (10, 5, 'DA', '01', '1', '1', 'X', 'RSSMRA80A01H501U', "
            "'ROSSI', 'MARIO', '1980-01-01', 'M', 'I', False, 'I', 'RM', '00100', 'ROMA', 'VIA ROMA', '1', 3);"
            "INSERT INTO G_PERSONExTRASFERIMENTO (IDTrasferimentoPersona, IDTrasferimento, codiceTipoRuolo, "
            "codiceTipoDiritto, frazioneNumeratore, frazioneDenominatore, rappresentante, codiceFiscale, "
            "cognomeDenominazione, Nome, dataNascita, sesso, CodiceCittadinanza, personaGiuridica, "
            "nome_email_certificata, dominio_email_certificata) VALUES (11, 5, 'AV', '01', '1', '1', 'X', "
            "'BNCNNA75E60H501F', 'BIANCHI', 'ANNA', '1975-05-20', 'F', 'I', False, 'anna', 'pec.it')"));
        apriRs(5);
    }
    // The row set is let go before the base fixture takes down the database it belongs to.
    void TearDown() override {
        rs.reset();
        Anagrafe::TearDown();
    }
    // Tests that change the header by SQL call this again after the update, so that the editor
    // opens on the new values. Changes to the parties alone do not need it, as the row set covers
    // just the header row.
    void apriRs(long id) {
        rs = db->openRecordset(QStringLiteral("SELECT * FROM G_TRASFERIMENTI WHERE IDTrasferimento = ") + QString::number(id),
                               dao::dbOpenDynaset);
    }
    // Opens the editor with a driver that must close it before OpenForm can return. The legal form
    // and the choice between quotas and shares are parameters because they decide which boxes are
    // offered and which checks apply; the defaults are quotas of an SR.
    void apri(std::function<void(M&)> driver, const QString& forma = QStringLiteral("SR"), bool quote = true) {
        bool eseguito = false;
        dialogs->driveModal(QStringLiteral("frm_23_ModificaTrasferimenti"), [&](ui::Form& f) {
            eseguito = true;
            driver(static_cast<M&>(f));
        });
        QString modello = QStringLiteral("INTS");
        M::OpenForm(rs, quote, modello, forma);
        EXPECT_TRUE(eseguito);
        EXPECT_EQ(dialogs->pending(), 0);
    }
    static QString cella(M& m, int r, int c) { return m.grTR->textMatrix(r, c); }
    // A command can move the current row, as recovery does when it goes back to row 1, so the row
    // is chosen anew before each command that needs a particular one.
    static void seleziona(M& m, int r) {
        m.grTR->setRow(r);
        m.grTR->setCol(0);
    }
    // Queues the answers for the holder dialog, then gives the command that opens it; in the other
    // order the dialog would find no one to fill it in.
    void nuova(M& m, const Scelta& s) {
        titolare(s);
        m.mnuNuovo_Click();
    }
    // Gives the parties of all transfers, ordered by key, with six columns joined by blanks: "10
    // DA ROSSI 1 1 X". Rows of other transfers are included on purpose of the comparison, so a
    // write that strays onto them is noticed.
    QString parti() {
        QStringList righe;
        auto r = db->openRecordset(QStringLiteral("SELECT IDTrasferimentoPersona, codiceTipoRuolo, cognomeDenominazione, "
                                                  "frazioneNumeratore, frazioneDenominatore, rappresentante FROM "
                                                  "G_PERSONExTRASFERIMENTO ORDER BY 1"),
                                   dao::dbOpenSnapshot);
        for (; !r->eof(); r->moveNext()) {
            QStringList v;
            // A NULL column adds an empty text but keeps its blank, so a party with only its key
            // reads "30" followed by five blanks, and a party without the representative's mark
            // ends in a blank.
            for (int i = 0; i < 6; ++i) v << r->fields(i).value().toText();
            righe << v.join(QLatin1Char(' '));
        }
        return righe.join(QStringLiteral(", "));
    }

    dao::RecordsetPtr rs;
};

// What parti() gives for the rows of SetUp; the tests that must write nothing compare with it.
const QString kPartiIniziali = QStringLiteral("10 DA ROSSI 1 1 X, 11 AV BIANCHI 1 1 X");

// The editor's amounts take a comma typed in them on into their decimals.
TEST_F(EditorTrasferimento, ACommaInAnAmountGoesOnToItsDecimals) {
    apri([this](M& m) {
        // Emptied first, so that the typed amount is not mixed with the 10.000 already shown.
        m.txtValoreAzioni->setText(QString());
        // The part before the comma becomes 3.000 in this box and the 10 after it goes into the
        // decimals box.
        digitaTasti(*m.txtValoreAzioni, QStringLiteral("3000,10"));
        EXPECT_EQ(m.txtValoreAzioni->text(), QStringLiteral("3.000"));
        EXPECT_EQ(m.txtDecimali->text(), QStringLiteral("10"));
        m.TxtVersato->setText(QString());
        digitaTasti(*m.TxtVersato, QStringLiteral("3000,10"));
        EXPECT_EQ(m.TxtVersato->text(), QStringLiteral("3.000"));
        EXPECT_EQ(m.TxtDecVersato->text(), QStringLiteral("10"));
        // This answer names no message text, unlike most others here; it serves the question that
        // the changed amounts bring up on cancelling.
        boxes->answer(ui::vbYes);
        clic(m.cmdAnnulla);
    });
}

TEST_F(EditorTrasferimento, OpensOnTheHeaderWithThePartiesInTheGrid) {
    apri([](M& m) {
        EXPECT_EQ(m.caption(), QStringLiteral("(23) Modifica Trasferimenti"));
        EXPECT_EQ(m.Label6->caption(), QStringLiteral("Data trasferimento"));
        EXPECT_EQ(m.dtpTrasferimento->text(), QStringLiteral("15/03/2024"));
        EXPECT_EQ(m.cboTipoTrasferimento->text(), QStringLiteral("COMPRAVENDITA [01]"));
        // With valutaEuro set the currency box shows EU; otherwise it shows the stored code, as
        // the variation test sees with USD.
        EXPECT_EQ(m.TxtValutaTot->text(), QStringLiteral("EU"));
        EXPECT_EQ(m.txtValoreAzioni->text(), QStringLiteral("10.000"));
        // The number of shares has no use for quotas, so the box is hidden rather than disabled.
        EXPECT_TRUE(m.txtNumeroAzioni->isHidden());
        EXPECT_TRUE(m.TxtVincoli->isEnabled());
        EXPECT_FALSE(m.CmdConferma->isEnabled());
        // The menu of party commands follows the tab: off while the header is in front, on once
        // the tab with index 1 is chosen below.
        EXPECT_FALSE(m.mnuTrasferimento->enabled());
        ASSERT_EQ(m.grTR->rows(), 3);
        EXPECT_EQ(cella(m, 1, M::cCognome), QStringLiteral("ROSSI"));
        // F stands in the type column for a party stored with personaGiuridica False.
        EXPECT_EQ(cella(m, 1, M::cTipo), QStringLiteral("F"));
        EXPECT_EQ(cella(m, 1, M::cDiritto), QStringLiteral("01 - PIENA PROPRIETA'"));
        EXPECT_EQ(cella(m, 1, M::cRuolo), QStringLiteral("DA"));
        EXPECT_EQ(cella(m, 1, M::cParte), QStringLiteral("10"));
        EXPECT_EQ(cella(m, 1, M::cNormalizzazione), QStringLiteral("3"));
        // BIANCHI has no IQRiq4, and the NULL is shown as 0; ROSSI's stored 3 appears as it is.
        EXPECT_EQ(cella(m, 2, M::cNormalizzazione), QStringLiteral("0"));
        EXPECT_EQ(cella(m, 2, M::cPecNome), QStringLiteral("anna"));
        m.SSTab1->setTab(1);
        EXPECT_TRUE(m.mnuTrasferimento->enabled());
        clic(m.cmdAnnulla);  // unchanged: no question
    });
}

TEST_F(EditorTrasferimento, AVariationOfSharesHidesTheDateAndLocksItsType) {
    // Type 07 turns the same transfer into a variation. The currency changes with it, so one
    // opening covers both the variation's layout and a currency other than the euro.
    esegui(QStringLiteral("UPDATE G_TRASFERIMENTI SET codiceTipoTrasferimento = '07', valutaEuro = False, "
                          "CodiceAltraValuta = 'USD' WHERE IDTrasferimento = 5"));
    // The row set of SetUp was opened before the update, so it is opened again.
    apriRs(5);
    apri(
        [](M& m) {
            EXPECT_EQ(m.caption(), QStringLiteral("(23) Modifica Variazioni"));
            EXPECT_TRUE(m.dtpTrasferimento->isHidden());
            EXPECT_FALSE(m.TxtTipoTrasferimento->isEnabled());
            // The list is cut down to the variation's own entry and the code box is disabled, so
            // neither can turn the variation into a transfer.
            EXPECT_EQ(m.cboTipoTrasferimento->listCount(), 1);
            EXPECT_EQ(m.TxtValutaTot->text(), QStringLiteral("USD"));
            EXPECT_TRUE(m.txtDecimali->isHidden());
            // Shares are counted, so the box that quotas hide is visible here.
            EXPECT_FALSE(m.txtNumeroAzioni->isHidden());
            EXPECT_FALSE(m.TxtVincoli->isEnabled()) << "the cooperative's rule";
            EXPECT_FALSE(m.TxtVersato->isEnabled());
            // The locking done while loading does not count as a change, so no question is
            // expected.
            clic(m.cmdAnnulla);
        },
        QStringLiteral("CO"), false);
}

// The holder dialog offers the representative boxes for quotas, and for the
// shares of the five legal forms whose transfer must name a representative
// ("&Ok" refuses one without): an SR's shares too, an SP's shares not.
TEST_F(EditorTrasferimento, TheHolderDialogOffersTheRepresentativeWhereTheTransferNeedsOne) {
    struct Caso {
        const char* forma;
        bool quote;
        bool offerto;
    };
    // Only the shares of an SP go without the boxes: SR with quotas, SR with shares and SP with
    // quotas all have them. The four openings share one row set, which works because each is
    // cancelled unchanged.
    for (const Caso c : {Caso{"SR", true, true}, Caso{"SR", false, true}, Caso{"SP", true, true}, Caso{"SP", false, false}}) {
        apri(
            [this, c](M& m) {
                // The flag starts as the opposite of what is expected, so a dialog that never
                // opens fails the test instead of passing by chance.
                bool offerto = !c.offerto;
                titolare([&offerto](frm_17_InserisciTitolare& d) {
                    offerto = !d.ChkRappr->isHidden();
                    clic(d.cmdAnnulla);
                });
                // The command returns only after the dialog is closed, so the flag captured by
                // reference is already set on the next line.
                m.mnuNuovo_Click();
                EXPECT_EQ(offerto, c.offerto) << c.forma << (c.quote ? " quotas" : " shares");
                // The holder dialog was cancelled, so no row was added and the editor closes
                // without a question.
                clic(m.cmdAnnulla);
            },
            QString::fromLatin1(c.forma), c.quote);
    }
}

TEST_F(EditorTrasferimento, ANewTransferWithoutPartiesFillsItsEmptyRow) {
    esegui(QStringLiteral("DELETE FROM G_PERSONExTRASFERIMENTO"));
    apri([this](M& m) {
        // The grid never falls to its heading alone: without parties it keeps one empty row, so
        // the count is 2 and not 1.
        ASSERT_EQ(m.grTR->rows(), 2);
        // The first party goes into that empty row and the count stays at 2. Adding a row instead
        // would leave a blank one above it, without person, right or role.
        nuova(m, Scelta{true, 1, "01", "1/1", true, false, "DA"});
        EXPECT_EQ(m.grTR->rows(), 2);
        EXPECT_EQ(cella(m, 1, M::cStato), QStringLiteral("N"));
        // -1 stands for a party that has no key in the database yet; the save gives it one.
        EXPECT_EQ(cella(m, 1, M::cParte), QStringLiteral("-1"));
        // The key of the transfer is put in at once, so the new row already belongs to transfer 5.
        EXPECT_EQ(cella(m, 1, M::cTrasferimento), QStringLiteral("5"));
        // The representative's domicile is taken from ROSSI's residence together with its
        // normalisation value 3.
        EXPECT_EQ(cella(m, 1, M::cDomVia), QStringLiteral("VIA ROMA"));
        EXPECT_EQ(cella(m, 1, M::cNormalizzazione), QStringLiteral("3"));
        boxes->answer(ui::vbYes, QStringLiteral("Si è scelto di annullare"));
        clic(m.cmdAnnulla);
    });
    // A new party lives in the grid alone, so cancelling leaves the table empty.
    EXPECT_EQ(conta(QStringLiteral("G_PERSONExTRASFERIMENTO")), 0);
}

// "&Modifica" on the empty row of a transfer without parties makes it a new
// party, which the save stores like any other.
TEST_F(EditorTrasferimento, ModifyOnTheEmptyRowAddsAPartyTheSaveStores) {
    esegui(QStringLiteral("DELETE FROM G_PERSONExTRASFERIMENTO"));
    apri([this](M& m) {
        ASSERT_EQ(m.grTR->rows(), 2);
        // The empty row is chosen and modified as if it held a party; there is nothing stored to
        // change, so the row must come out as N and not as M.
        seleziona(m, 1);
        titolare(Scelta{true, 2, "01", "1/1", true, false, "DA"});
        m.mnuModifica_Click();
        EXPECT_EQ(m.grTR->rows(), 2);
        EXPECT_EQ(cella(m, 1, M::cStato), QStringLiteral("N"));
        EXPECT_EQ(cella(m, 1, M::cParte), QStringLiteral("-1"));
        EXPECT_EQ(cella(m, 1, M::cTrasferimento), QStringLiteral("5"));
        // The other side is needed for "&Ok": BIANCHI alone would leave the transfer without
        // anyone on the receiving part. This row is added below the first.
        nuova(m, Scelta{true, 1, "01", "1/1", true, false, "AV"});
        clic(m.CmdConferma);
        EXPECT_FALSE(m.loaded());
    });
    // The table was empty, so the keys begin at 1 and follow the order of the grid.
    EXPECT_EQ(parti(), QStringLiteral("1 DA BIANCHI 1 1 X, 2 AV ROSSI 1 1 X"));
}

TEST_F(EditorTrasferimento, TheRowStatesFollowTheCommands) {
    apri([this](M& m) {
        // VERDI joins BIANCHI on the receiving side, which makes two rows there against one on the
        // giving side; the dialog checks below depend on this difference.
        nuova(m, Scelta{true, 3, "01", "1/2", false, false, "AV"});
        ASSERT_EQ(m.grTR->rows(), 4);
        EXPECT_EQ(cella(m, 3, M::cStato), QStringLiteral("N"));
        EXPECT_EQ(cella(m, 3, M::cCognome), QStringLiteral("VERDI"));
        EXPECT_TRUE(cella(m, 3, M::cDomVia).isEmpty()) << "no domicile without the representative";
        seleziona(m, 3);
        // The dialog is gone when the command returns, so what it showed is carried out in these
        // variables.
        bool contitolari = false;
        QString ruoli;
        titolare([&](frm_17_InserisciTitolare& d) {
            contitolari = !d.txtFrazioneNum->isHidden();
            // The last four characters of an entry are its code in brackets, such as [AV]. For a
            // row of the receiving side only the roles of that side may be offered, so a change
            // cannot move the party across.
            for (int i = 0; i < d.CmbTipoRuolo->listCount(); ++i) ruoli += d.CmbTipoRuolo->list(i).right(4);
            clic(d.cmdInserisci);
        });
        m.mnuModifica_Click();
        // Even an insertion with nothing retyped counts as a modification, and the N stays in
        // front of the M.
        EXPECT_EQ(cella(m, 3, M::cStato), QStringLiteral("NM"));
        EXPECT_TRUE(contitolari) << "two rows on the updated side";
        EXPECT_EQ(ruoli, QStringLiteral("[AV][SA]"));
        // ROSSI is alone on his side, so there is no share to divide and the dialog hides the
        // fraction boxes.
        seleziona(m, 1);
        titolare([&](frm_17_InserisciTitolare& d) {
            contitolari = !d.txtFrazioneNum->isHidden();
            clic(d.cmdAnnulla);
        });
        m.mnuModifica_Click();
        EXPECT_FALSE(contitolari) << "one row on the previous side";
        EXPECT_TRUE(cella(m, 1, M::cStato).isEmpty()) << "a cancelled dialog changes nothing";

        // The C goes behind the letters already there, which keeps what the row was before the
        // deletion.
        seleziona(m, 3);
        m.mnuCancella_Click();
        EXPECT_EQ(cella(m, 3, M::cStato), QStringLiteral("NMC"));
        seleziona(m, 3);
        // Deleting a second time must not add a second C, or one recovery would no longer be
        // enough.
        m.mnuCancella_Click();
        EXPECT_EQ(cella(m, 3, M::cStato), QStringLiteral("NMC"));
        seleziona(m, 3);
        boxes->answer(ui::vbOK, QStringLiteral("Questo è un socio da cancellare."));
        m.mnuModifica_Click();
        seleziona(m, 3);
        m.mnuRecupera_Click();
        // Only the C is taken off: NMC goes back to NM, not to the empty state of a stored row.
        EXPECT_EQ(cella(m, 3, M::cStato), QStringLiteral("NM"));
        // Recovery leaves the current row at 1. The next recovery therefore meets ROSSI, who is
        // not marked, and only gets the message.
        EXPECT_EQ(m.grTR->row(), 1);
        boxes->answer(ui::vbOK, QStringLiteral("L'azione RECUPERA ha effetto solo"));
        m.mnuRecupera_Click();

        // The close box has its own question; No keeps the editor, and the cancel button then asks
        // with another text.
        boxes->answer(ui::vbNo, QStringLiteral("modifica persone del trasferimento?"));
        m.close();
        EXPECT_TRUE(m.isVisible());
        boxes->answer(ui::vbYes, QStringLiteral("Si è scelto di annullare"));
        clic(m.cmdAnnulla);
    });
    EXPECT_EQ(parti(), kPartiIniziali);
}

TEST_F(EditorTrasferimento, OkWritesTheHeaderAndEveryPartyChangeInOneGo) {
    // A party of transfer 9 holds the highest key, so the next new party must get 31, and row 30
    // must not be touched by the save.
    esegui(QStringLiteral("INSERT INTO G_PERSONExTRASFERIMENTO (IDTrasferimentoPersona, IDTrasferimento) VALUES (30, 9)"));
    apri([this](M& m) {
        // The amount and the currency change together: leaving the euro has to clear the decimals
        // of the nominal value as well as store the code USD.
        m.txtValoreAzioni->setText(QStringLiteral("20000"));
        m.TxtValutaTot->setText(QStringLiteral("USD"));
        // VERDI lands in row 3 and the next party in row 4, both below BIANCHI in row 2.
        nuova(m, Scelta{true, 3, "01", "1/2", true, true, "AV"});
        nuova(m, Scelta{false, 1, "01", "1/2", false, false, "AV"});
        // BIANCHI keeps half and is no longer the representative: VERDI is,
        // domiciled at the seat.
        seleziona(m, 2);
        titolare([](frm_17_InserisciTitolare& d) {
            // Three rows now stand on the receiving side, so BIANCHI's dialog shows the fraction
            // boxes that a lone party would not get.
            EXPECT_FALSE(d.txtFrazioneNum->isHidden());
            d.txtFrazioneNum->setText(QStringLiteral("1"));
            d.txtFrazioneDen->setText(QStringLiteral("2"));
            d.ChkRappr->setValue(ui::vbUnchecked);
            clic(d.cmdInserisci);
        });
        m.mnuModifica_Click();
        // A row that is both new and deleted must never reach the table. Without it the receiving
        // side is BIANCHI 1/2 + VERDI 1/2 = 1, with VERDI as the one representative.
        seleziona(m, 4);
        m.mnuCancella_Click();
        clic(m.CmdConferma);
        EXPECT_FALSE(m.loaded());
    });
    // The decimals of the nominal value are NULL and valutaEuro is 0, while the paid amount, which
    // nobody touched, keeps its 00.
    EXPECT_EQ(riga(QStringLiteral("SELECT nominali, nominaliDecimali IS NULL, valutaEuro = 0, CodiceAltraValuta, "
                                  "versatoDecimali FROM G_TRASFERIMENTI WHERE IDTrasferimento = 5")),
              QStringLiteral("20000|1|1|USD|00"));
    EXPECT_EQ(rs->value(QStringLiteral("nominali")).toText(), QStringLiteral("20000")) << "the caller's row set is read again";
    // Keys 10 and 11 are kept, 30 is unchanged and 31 is VERDI; the party of row 4 has left no
    // trace and used up no key before hers.
    EXPECT_EQ(parti(), QStringLiteral("10 DA ROSSI 1 1 X, 11 AV BIANCHI 1 2 , 30     , 31 AV VERDI 1 2 X"));
    // At the seat only the text of the domicile is stored: the address state is empty and IQRiq4
    // is NULL.
    EXPECT_EQ(riga(QStringLiteral("SELECT presso_altre_indic, stato, IQRiq4 IS NULL, nome_email_certificata FROM "
                                  "G_PERSONExTRASFERIMENTO WHERE IDTrasferimentoPersona = 31")),
              QStringLiteral("SEDE DELLA SOCIETA'||1|"));
    // BIANCHI's certified mail address was stored before the save and has to be cleared with the
    // mark, while the personal data such as the birth date stay.
    EXPECT_EQ(riga(QStringLiteral("SELECT nome_email_certificata, IQRiq4 IS NULL, dataNascita FROM "
                                  "G_PERSONExTRASFERIMENTO WHERE IDTrasferimentoPersona = 11")),
              QStringLiteral("|1|20/05/1975")) << "no domicile for a party that is no longer the representative";
}

// ---- refusals of "&Ok" -------------------------------------------------------------------------

class ConfermaTrasferimento;

// One refusal of "&Ok" for a transfer. The legal form is part of the case because some checks
// apply to certain forms only, and the expected message tells which check stopped the save.
struct RifiutoT {
    const char* nome;
    const char* forma;
    std::function<void(ConfermaTrasferimento&, M&)> cambia;
    const char* messaggio;
};

void PrintTo(const RifiutoT& r, std::ostream* os) { *os << r.nome; }

// The lambdas of the cases are not members of the fixture, so the two helpers they use are made
// public here.
class ConfermaTrasferimento : public EditorTrasferimento, public ::testing::WithParamInterface<RifiutoT> {
public:
    using EditorTrasferimento::nuova;
    using EditorTrasferimento::seleziona;
};

TEST_P(ConfermaTrasferimento, RefusesAnInconsistentTransferAndWritesNothing) {
    const RifiutoT& r = GetParam();
    apri(
        [&](M& m) {
            // The answer is queued after the change, just before the click it is meant for.
            r.cambia(*this, m);
            boxes->answer(ui::vbOK, QString::fromUtf8(r.messaggio));
            clic(m.CmdConferma);
            EXPECT_TRUE(m.isVisible());
            // A refusal must leave the button on, so that the user can correct the data and try
            // again.
            EXPECT_TRUE(m.CmdConferma->isEnabled());
            boxes->answer(ui::vbYes, QStringLiteral("Si è scelto di annullare"));
            clic(m.cmdAnnulla);
        },
        QString::fromLatin1(r.forma));
    // Parties and header are both compared with what SetUp stored: the checks run before the first
    // write.
    EXPECT_EQ(parti(), kPartiIniziali);
    EXPECT_EQ(testo(QStringLiteral("SELECT nominali FROM G_TRASFERIMENTI")), QStringLiteral("10000"));
}

// Each case starts again from the valid transfer of SetUp. Rows marked for deletion do not count
// in the checks, which is how the cases empty a side or swap a party.
INSTANTIATE_TEST_SUITE_P(
    Casi, ConfermaTrasferimento,
    ::testing::Values(
        RifiutoT{"SenzaVersato", "SR", [](ConfermaTrasferimento&, M& m) { m.TxtVersato->setText(QString()); },
                 "Manca il Versato!"},
        RifiutoT{"SenzaDecimaliDelVersato", "SR", [](ConfermaTrasferimento&, M& m) { m.TxtDecVersato->setText(QString()); },
                 "Mancano i decimali del Versato!"},
        RifiutoT{"SenzaValoreNominale", "SP", [](ConfermaTrasferimento&, M& m) { m.txtValoreAzioni->setText(QString()); },
                 "Salvataggio annullato! Mancano dei dati obbligatori."},
        RifiutoT{"StessaPersonaStessoDiritto", "SP",
                 [](ConfermaTrasferimento& t, M& m) { t.nuova(m, Scelta{true, 1, "01", "1/2", false, false, "AV"}); },
                 "ROSSI è indicata più volte con lo stesso tipo di diritto."},
        RifiutoT{"NessunDanteFuoriDaiCinque", "SP",
                 [](ConfermaTrasferimento& t, M& m) {
                     // ROSSI is the only giving party, so marking him leaves that side empty. An
                     // SP is used to show that the side is required there too.
                     t.seleziona(m, 1);
                     m.mnuCancella_Click();
                 },
                 "con ruolo di Dante Causa o Situazione Precedente"},
        RifiutoT{"NessunAvente", "SR",
                 [](ConfermaTrasferimento& t, M& m) {
                     // The same on the other side: without BIANCHI nobody receives.
                     t.seleziona(m, 2);
                     m.mnuCancella_Click();
                 },
                 "con ruolo di Avente Causa o Situazione Aggiornata"},
        RifiutoT{"AventiSottoLUnita", "SR",
                 [](ConfermaTrasferimento& t, M& m) {
                     // VERDI takes BIANCHI's place with 1/2 and the representative's mark, so the
                     // sum is the one thing wrong: 1/2 instead of 1.
                     t.seleziona(m, 2);
                     m.mnuCancella_Click();
                     t.nuova(m, Scelta{true, 3, "01", "1/2", true, true, "AV"});
                 },
                 "Per la PARTE AV - AVENTE CAUSA o SA - SITUAZIONE AGGIORNATA, la somma delle frazioni dei titoli in "
                 "PROPRIETA',"},
        RifiutoT{"AventiNudaSenzaUsufrutto", "SR",
                 [](ConfermaTrasferimento& t, M& m) {
                     // Row 2 is still BIANCHI after this addition, as new rows go to the end. The
                     // side ends with full ownership 1/2 and bare ownership 1/2, one
                     // representative and no usufruct to match the bare half.
                     t.nuova(m, Scelta{true, 3, "05", "1/2", false, false, "AV"});
                     t.seleziona(m, 2);
                     m.mnuCancella_Click();
                     t.nuova(m, Scelta{false, 1, "01", "1/2", true, false, "AV"});
                 },
                 "titoli in NUDA PROPRIETA' non corrisponde a quella dei titoli in USUFRUTTO"},
        RifiutoT{"DueAventiRappresentanti", "SR",
                 [](ConfermaTrasferimento& t, M& m) {
                     // BIANCHI is deleted and entered again with 1/2. Her marked row is not taken
                     // for a repetition, the halves add up to 1, and what remains wrong is that
                     // both parties are representatives.
                     t.seleziona(m, 2);
                     m.mnuCancella_Click();
                     t.nuova(m, Scelta{true, 2, "01", "1/2", true, false, "AV"});
                     t.nuova(m, Scelta{true, 3, "01", "1/2", true, true, "AV"});
                 },
                 "SOLO UN AV - AVENTE CAUSA o SA - SITUAZIONE AGGIORNATA COME RAPPRESENTANTE!"},
        RifiutoT{"DantiSottoLUnita", "SR",
                 [](ConfermaTrasferimento& t, M& m) {
                     // ROSSI is entered again with 3/4, so the giving side stops short of 1 while
                     // it still has its representative.
                     t.seleziona(m, 1);
                     m.mnuCancella_Click();
                     t.nuova(m, Scelta{true, 1, "01", "3/4", true, false, "DA"});
                 },
                 "Per la PARTE DA - DANTE CAUSA o SP - SITUAZIONE PRECEDENTE, la somma delle frazioni dei titoli in "
                 "PROPRIETA', INTESTAZIONE"},
        RifiutoT{"DanteSenzaRappresentante", "SR",
                 [](ConfermaTrasferimento& t, M& m) {
                     // The fraction is whole but nobody is marked, and the message is the one
                     // about a single representative: the check asks for exactly one, so none is
                     // refused like two.
                     t.seleziona(m, 1);
                     m.mnuCancella_Click();
                     t.nuova(m, Scelta{true, 1, "01", "1/1", false, false, "DA"});
                 },
                 "SOLO UN DA - DANTE CAUSA o SP - SITUAZIONE PRECEDENTE COME RAPPRESENTANTE!"}),
    [](const ::testing::TestParamInfo<RifiutoT>& i) { return std::string(i.param.nome); });

TEST_F(EditorTrasferimento, AVariationsPreviousSituationIsNotHeldToTheWhole) {
    // The previous situation is 3/4 without a representative. In a transfer of this legal form
    // each of the two would be refused, as the cases above show; in a variation "&Ok" must let
    // both pass on that side.
    esegui(QStringLiteral("UPDATE G_TRASFERIMENTI SET codiceTipoTrasferimento = '07' WHERE IDTrasferimento = 5;"
                          "UPDATE G_PERSONExTRASFERIMENTO SET frazioneNumeratore = '3', frazioneDenominatore = '4', "
                          "rappresentante = NULL, codiceTipoRuolo = 'SP' WHERE IDTrasferimentoPersona = 10"));
    apriRs(5);
    apri([](M& m) {
        // Nothing has been changed, so the button is still disabled and a mouse click would do
        // nothing; the handler is called directly.
        m.CmdConferma_Click();
        EXPECT_FALSE(m.loaded());
    });
}

// A write that fails half-way takes back what it had done, and the grid
// keeps its states for another attempt.
TEST_F(EditorTrasferimento, AFailedWriteLeavesTheDatabaseAndTheGridAsTheyWere) {
    apri([this](M& m) {
        // ROSSI is marked and VERDI takes over the whole giving side as its representative, so the
        // checks pass and the write really begins.
        seleziona(m, 1);
        m.mnuCancella_Click();
        nuova(m, Scelta{true, 3, "01", "1/1", true, true, "DA"});
        // The overlong surname is put into the cell directly, so it is the database that refuses
        // it, after the checks of "&Ok" have already passed.
        m.grTR->setTextMatrix(3, M::cCognome, QString(80, QLatin1Char('V')));
        boxes->answer(ui::vbOK, QStringLiteral("3163"));
        clic(m.CmdConferma);
        EXPECT_TRUE(m.isVisible());
        // ROSSI is still there although his deletion belongs to the same write.
        EXPECT_EQ(parti(), kPartiIniziali);
        EXPECT_EQ(cella(m, 1, M::cStato), QStringLiteral("C"));
        EXPECT_EQ(cella(m, 3, M::cStato), QStringLiteral("N"));
        // The party must not keep a key from the failed attempt: with -1 still in the cell the
        // next save treats it as new again.
        EXPECT_EQ(cella(m, 3, M::cParte), QStringLiteral("-1"));

        m.grTR->setTextMatrix(3, M::cCognome, QStringLiteral("VERDI"));
        clic(m.CmdConferma);
        EXPECT_FALSE(m.loaded());
    });
    // VERDI gets 12, one after BIANCHI's 11, which is the highest key whether or not ROSSI's 10
    // has been deleted.
    EXPECT_EQ(parti(), QStringLiteral("11 AV BIANCHI 1 1 X, 12 DA VERDI 1 1 X"));
}

}  // namespace
