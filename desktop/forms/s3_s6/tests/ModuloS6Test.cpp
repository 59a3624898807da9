// The S6 window: always read-only, and the filing's own read-only state given
// back when it closes; its transfer tree (texts, the fraction repair, panel
// 4's flags) and the transfer commands with the wizard and editor replaced.

#include "desktop/forms/s3_s6/frm_31_ModuloS6.h"
#include "desktop/framework/ListaRiquadri.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "desktop/framework/PuntiDiIngressoSoci.h"
#include "tests/support/AccordoCampi.h"
#include "tests/support/BaseSoci.h"

#include <memory>

namespace {

// Opens the S6 window on a scratch filing and checks that it forces the read-only state, gives the
// earlier state back, and shows transfers and parties as a tree. Rows are inserted before apri(),
// because the tree is filled from the database while the window opens. Each opening raises the box
// with this text, so its answer must be queued first. The commands are called on the tree panel
// itself, since their buttons are hidden, and the wizard, editor and validator are replaced by
// lambdas that record what they receive.
const QString kSolaLettura = QStringLiteral("La pratica non è modificabile!");

// Holds the window and the helpers that write transfers and parties by SQL, find tree nodes by key
// and read the flags of panel 4.
class ModuloS6 : public provasoci::BaseSoci {
protected:
    // Only the base form is prepared here; the S6 form waits for apri(), which leaves each test
    // room to add its rows first.
    void SetUp() override {
        BaseSoci::SetUp();
        moduloBase(1, QStringLiteral("4"));
    }
    // The answer is queued before OpenForm(), which raises the read-only box. A test that expects
    // another box ahead of it has to open the window by itself.
    frm_31_ModuloS6& apri() {
        preparaModulo(6, QStringLiteral("Q"));
        w = std::make_unique<frm_31_ModuloS6>();
        boxes->answer(ui::vbOK, kSolaLettura);
        w->OpenForm();
        return *w;
    }
    // Destroying the window also gives back the filing's read-only flag, so it must happen before
    // the base fixture is taken down.
    void TearDown() override {
        w.reset();
        BaseSoci::TearDown();
    }
    // A transfer of the S6 row and its parties.
    void trasferimento(long id, const QString& colonne, const QString& valori) {
        // Both strings are appended as they are, so each must be empty or start with a comma. With
        // ", codiceTipoTrasferimento" and ", '01'" for id 1 the values become (1, 6, '01'), where
        // 6 is the S6 row that apri() opens.
        esegui(QStringLiteral("INSERT INTO G_TRASFERIMENTI (IDTrasferimento, IDMODULO_S6") + colonne +
               QStringLiteral(") VALUES (") + QString::number(id) + QStringLiteral(", 6") + valori + QLatin1Char(')'));
    }
    void parte(long id, long trasferimento, const QString& colonne, const QString& valori) {
        // Follows the same comma rule; the second key ties the party to its transfer, which
        // becomes its parent in the tree.
        esegui(QStringLiteral("INSERT INTO G_PERSONExTRASFERIMENTO (IDTrasferimentoPersona, IDTrasferimento") + colonne +
               QStringLiteral(") VALUES (") + QString::number(id) + QStringLiteral(", ") + QString::number(trasferimento) +
               valori + QLatin1Char(')'));
    }
    ui::Node* nodo(const QString& chiave) {
        // Nodes are numbered from 1. A transfer's key is P and its id, a party's is T and its id:
        // P1 and T1 are different rows. A null result is also how tests confirm that a node has
        // gone.
        for (int i = 1; i <= w->tvTrasferimenti->nodeCount(); ++i)
            if (w->tvTrasferimenti->node(i)->key() == chiave) return w->tvTrasferimenti->node(i);
        return nullptr;
    }
    InfoRiquadro& riquadro4() {
        // Searched by panel number, not by position. The reference leads to the list's own entry,
        // so the flags read are those the window last set.
        const int i = GestioneRiquadri::TrovaRiquadro(riquadriModulo(), 4);
        EXPECT_GE(i, 0);
        return riquadriModulo()[static_cast<size_t>(i)];
    }
    std::unique_ptr<frm_31_ModuloS6> w;
};

TEST_F(ModuloS6, OpensReadOnlyAndGivesTheFilingItsStateBackWhenItCloses) {
    apri();
    EXPECT_TRUE(globali().praticaNonModificabile);
    EXPECT_EQ(w->caption(), QStringLiteral("(31) Modulo S6 - Pratica: PROVASOC"));
    for (ui::CommandButton* b : {w->cmd_Salva, w->cmd_Annulla, w->cmd_B_Aggiungi, w->cmd_B_Cancella,
                                 w->cmdNuovoTrasferimento, w->cmdModificaTrasferimento, w->cmdEliminaTrasferimento,
                                 w->cmdEliminaTuttoTrasferimento})
        EXPECT_FALSE(b->visible()) << b->name().toStdString();
    // Typing into the deed detail and closing asks nothing.
    w->atti->repertorio->setText(QStringLiteral("123"));
    // No answer is queued for this closing: in read-only mode typed text must not lead to the
    // question about saving.
    w->unload();
    EXPECT_FALSE(globali().praticaNonModificabile) << "the windows opened next keep the filing's own state";

    // A filing that was read-only stays so.
    w.reset();
    // Set before the window is built, because the value found while loading is the one given back
    // on closing.
    globali().praticaNonModificabile = true;
    apri();
    w->unload();
    EXPECT_TRUE(globali().praticaNonModificabile);
}

TEST_F(ModuloS6, AWindowDestroyedWithoutClosingGivesTheStateBackToo) {
    apri();
    // There is no unload() here, so the flag can only be given back on the way through the
    // destructor.
    w.reset();
    EXPECT_FALSE(globali().praticaNonModificabile);
}

TEST_F(ModuloS6, TransferAndPartyTexts) {
    trasferimento(1,
                  QStringLiteral(", nrAzioni, codiceTipoTrasferimento, valutaEuro, nominali, nominaliDecimali, "
                                 "Annotazioni"),
                  QStringLiteral(", '100', '01', True, '1500', '5', 'ATTO NOTARILE'"));
    // The date is bound as a typed parameter, so no date format of the SQL text comes into play.
    esegui(QStringLiteral("UPDATE G_TRASFERIMENTI SET [data] = ? WHERE IDTrasferimento = 1"),
           {vb::Variant::date(2024, 3, 15)});
    // Both fractions are left out on purpose: loading the tree must show this party as 1/1 and
    // also write the two values back to its row.
    parte(1, 1, QStringLiteral(", cognomeDenominazione, Nome, codiceTipoDiritto, codiceTipoRuolo, personaGiuridica"),
          QStringLiteral(", 'ROSSI', 'MARIO', '01', 'DA', False"));
    parte(2, 1,
          QStringLiteral(", cognomeDenominazione, Nome, codiceTipoDiritto, codiceTipoRuolo, personaGiuridica, "
                         "altroDirittoDescrizione, frazioneNumeratore, frazioneDenominatore"),
          QStringLiteral(", 'BIANCHI SPA', '', '77', 'SP', True, 'PEGNO', '1', '2'"));
    // Not a number, unknown kind, no currency code, no value.
    trasferimento(2, QStringLiteral(", nrAzioni, codiceTipoTrasferimento, valutaEuro"), QStringLiteral(", '0', 'ZZ', False"));
    apri();

    ui::Node* t1 = nodo(QStringLiteral("P1"));
    ASSERT_NE(t1, nullptr);
    // The value comes from two columns: '1500' gets its thousands point and the decimals '5' are
    // padded to two digits, giving 1.500,50.
    EXPECT_EQ(t1->text().toStdString(),
              "15/03/2024 - Trasferimento di 100 quote (" + descrizione("TABELLA_TQS", "01") +
                  ") per un valore di euro 1.500,50 (ATTO NOTARILE)");
    ui::Node* p1 = nodo(QStringLiteral("T1"));
    ASSERT_NE(p1, nullptr);
    EXPECT_EQ(p1->text().toStdString(),
              "ROSSI MARIO in " + descrizione("TABELLA_TQP", "01") + " per 1/1 [DA - dante causa]");
    EXPECT_EQ(p1->parent(), t1);
    // The empty Nome still leaves its separating space, hence two spaces before "in". The code 77
    // is not recognised, and the description PEGNO is added in brackets.
    EXPECT_EQ(nodo(QStringLiteral("T2"))->text().toStdString(),
              "BIANCHI SPA  in tipo proprietà non riconosciuto per 1/2 [AV - avente causa] (PEGNO)");
    // Each missing part leaves its place empty while the fixed words stay: no date before the
    // dash, nothing for the '0' quotas, no currency, and a lone comma where the amount would be.
    EXPECT_EQ(nodo(QStringLiteral("P2"))->text().toStdString(),
              " - Trasferimento di  quote (atto non riconosciuto) per un valore di  ,");
    // The party whose fractions were both missing is stored as 1/1.
    for (const char* colonna : {"frazioneNumeratore", "frazioneDenominatore"})
        EXPECT_EQ(testo(QStringLiteral("SELECT ") + QString::fromLatin1(colonna) +
                        QStringLiteral(" FROM G_PERSONExTRASFERIMENTO WHERE IDTrasferimentoPersona = 1")),
                  QStringLiteral("1"));
    // The last transfer listed has no party; one transfer at least is there.
    EXPECT_FALSE(riquadro4().datiGriglia);
    // Transfer 1 has two parties and transfer 2 none: datiGriglia follows the last one listed and
    // is false, while datiCampi only needs a transfer to exist.
    EXPECT_TRUE(riquadro4().datiCampi);
}

TEST_F(ModuloS6, TheCommandsOpenTheWizardsAndDeleteInOneGo) {
    trasferimento(1, QStringLiteral(", codiceTipoTrasferimento"), QStringLiteral(", '01'"));
    parte(1, 1, QStringLiteral(", cognomeDenominazione"), QStringLiteral(", 'ROSSI'"));
    trasferimento(2, QStringLiteral(", codiceTipoTrasferimento"), QStringLiteral(", '01'"));
    QString nomeID, finestra, forma;
    long idVisto = 0, idModificato = 0;
    int tipoVisto = -1, validazioni = 0;
    // The lambdas write into the locals above by reference, so the values can be checked after
    // each command returns.
    puntiDiIngressoSoci().apriWizTrasferimento = [&](QString& n, long& id, QString& fg, bool& q, QString& f, int tipo,
                                                      long&, const QString&) {
        nomeID = n;
        idVisto = id;
        forma = fg;
        finestra = f;
        tipoVisto = tipo;
        EXPECT_TRUE(q);
        // Stands in for the user completing the wizard: the new row 9 lets the test see whether
        // the tree is read again afterwards.
        esegui(QStringLiteral("INSERT INTO G_TRASFERIMENTI (IDTrasferimento, IDMODULO_S6) VALUES (9, 6)"));
    };
    puntiDiIngressoSoci().modificaTrasferimento = [&](dao::RecordsetPtr& rs, bool&, QString& modello, const QString&) {
        // Reads the id from the recordset handed over, which proves that it stands on the row of
        // the selected transfer.
        idModificato = rs->value(QStringLiteral("IDTrasferimento")).toLong();
        EXPECT_EQ(modello, QStringLiteral("S6"));
    };
    puntiDiIngressoModuli().validazioneImmediataModulo = [&](const dao::DatabasePtr&, long, long, const QString& codice,
                                                             const ListaRiquadri&) {
        EXPECT_EQ(codice, QStringLiteral("Q"));
        ++validazioni;
    };
    apri();

    // Works although the button is hidden, because the command belongs to the panel and does not
    // look at the button.
    w->trasferimenti->comandoNuovo();
    EXPECT_EQ(nomeID, QStringLiteral("IDMODULO_S6"));
    EXPECT_EQ(idVisto, 6);
    EXPECT_EQ(forma, QStringLiteral("SR"));
    EXPECT_EQ(finestra, QStringLiteral("31"));
    EXPECT_EQ(tipoVisto, 0);
    EXPECT_NE(nodo(QStringLiteral("P9")), nullptr) << "the tree is built again";
    EXPECT_EQ(validazioni, 0) << "without \"Validazione Immediata\" nothing is validated";

    // A party selected: no change, a warning.
    w->tvTrasferimenti->setSelectedItem(nodo(QStringLiteral("T1")));
    boxes->answer(ui::vbOK, QStringLiteral("Selezionare un trasferimento!"));
    w->trasferimenti->comandoModifica();
    // Still 0, its starting value: the editor was never called for a party.
    EXPECT_EQ(idModificato, 0);
    // A transfer: the editor on its row, then a validation whatever the box says.
    w->tvTrasferimenti->setSelectedItem(nodo(QStringLiteral("P2")));
    w->trasferimenti->comandoModifica();
    EXPECT_EQ(idModificato, 2);
    EXPECT_EQ(validazioni, 1);

    // One transfer goes with its parties; No deletes nothing.
    w->tvTrasferimenti->setSelectedItem(nodo(QStringLiteral("P1")));
    boxes->answer(ui::vbNo, QStringLiteral("Sei sicuro di voler eliminare il trasferimento '"));
    w->trasferimenti->comandoElimina();
    // The three are transfers 1 and 2 and the 9 added by the wizard's replacement.
    EXPECT_EQ(conta(QStringLiteral("G_TRASFERIMENTI")), 3);
    // Selected again, so the second attempt does not depend on the selection surviving the refused
    // one.
    w->tvTrasferimenti->setSelectedItem(nodo(QStringLiteral("P1")));
    boxes->answer(ui::vbYes, QStringLiteral("Sei sicuro di voler eliminare il trasferimento '"));
    w->trasferimenti->comandoElimina();
    EXPECT_EQ(conta(QStringLiteral("G_TRASFERIMENTI"), QStringLiteral("IDTrasferimento = 1")), 0);
    // Party 1 was the only party, so an empty table shows that it went with its transfer.
    EXPECT_EQ(conta(QStringLiteral("G_PERSONExTRASFERIMENTO")), 0);
    EXPECT_EQ(nodo(QStringLiteral("P1")), nullptr);

    boxes->answer(ui::vbYes, QStringLiteral("Sei sicuro di voler eliminare tutti i trasferimenti azionari indicati?"));
    // Removes the remaining transfers 2 and 9. With the tree empty, the button for deleting all
    // goes off and panel 4 no longer reports data.
    w->trasferimenti->comandoEliminaTutto();
    EXPECT_EQ(conta(QStringLiteral("G_TRASFERIMENTI")), 0);
    EXPECT_EQ(w->tvTrasferimenti->nodeCount(), 0);
    EXPECT_FALSE(w->cmdEliminaTuttoTrasferimento->enabled());
    EXPECT_FALSE(riquadro4().datiCampi);
}

TEST_F(ModuloS6, AClickOnAPartyTurnsTheTransferButtonsOff) {
    trasferimento(1, QString(), QString());
    parte(1, 1, QString(), QString());
    apri();
    w->tvTrasferimenti->setSelectedItem(nodo(QStringLiteral("T1")));
    // A selection made in code is followed by a direct call to refresh the buttons. Only their
    // enabled state is checked, since read-only mode keeps them out of sight.
    w->trasferimenti->abilitaPulsanti();
    EXPECT_FALSE(w->cmdModificaTrasferimento->enabled());
    // Goes off with a party selected even though it would act on all transfers, not on the
    // selection.
    EXPECT_FALSE(w->cmdEliminaTuttoTrasferimento->enabled());
    w->tvTrasferimenti->setSelectedItem(nodo(QStringLiteral("P1")));
    w->trasferimenti->abilitaPulsanti();
    EXPECT_TRUE(w->cmdModificaTrasferimento->enabled());
    EXPECT_TRUE(w->cmdEliminaTrasferimento->enabled());
}

TEST_F(ModuloS6, WithoutALegalFormTheWindowSaysSoAndStillOpens) {
    esegui(QStringLiteral("UPDATE PRATICHE SET FormaGiuridica = Null WHERE IDPratica = 1"));
    preparaModulo(6, QStringLiteral("Q"));
    w = std::make_unique<frm_31_ModuloS6>();
    // This box comes before the read-only one and apri() queues only the latter, so the window is
    // opened by hand here.
    boxes->answer(ui::vbOK, QStringLiteral("codiceFormaGiuridicaImpresa non valorizzato!"));
    boxes->answer(ui::vbOK, kSolaLettura);
    w->OpenForm();
    EXPECT_TRUE(w->isVisible());
    // Nothing left in the queue means that both boxes really appeared.
    EXPECT_EQ(boxes->pending(), 0);
}

TEST_F(ModuloS6, HelpFollowsTheTabInFront) {
    apri();
    w->SSTab1->setTab(1);
    EXPECT_EQ(w->FileHelp(), QStringLiteral("MODULO-S6.htm#TrasferimentoQuote"));
    // Going back to the first tab shows that the help page follows the current tab and not the
    // last one asked for.
    w->SSTab1->setTab(0);
    EXPECT_EQ(w->FileHelp(), QStringLiteral("MODULO-S6.htm#EstremiAtto"));
}

TEST_F(ModuloS6, AgreesWithItsFieldTable) {
    apri();
    EXPECT_TRUE(testsupport::accordoCampi(*w, QStringLiteral("S6")));
}

// The window fits the program's main window on a screen of 1024 by 768 pixels.
TEST_F(ModuloS6, TheWindowFitsAScreenOf1024By768Pixels) {
    const QSize minima = apri().minimumSizeHint();
    // Measured after opening, with the same limits as for the S3 window.
    EXPECT_LE(minima.width(), 1000);
    EXPECT_LE(minima.height(), 640);
}

}  // namespace
