// The wizard skeleton, on a small wizard of a transfer and its persons: the
// steps and their checks, the save in one transaction with its boxes after
// it, a failed save that leaves nothing and lets the user try again, and
// the closing question.

#include "desktop/framework/tests/ModuloDiProva.h"
#include "desktop/framework/tests/SondaTransazione.h"
#include "desktop/wizards/Autocomposizione.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Step 0 the type of the transfer, step 1 the persons (a text per person:
// "MANCANTE" is not in the registry, "INCOMPLETA" lacks data, "LUNGA" has a
// province too long for its column), step 2 the summary.
class Prova : public Autocomposizione {
public:
    // The name given here is the one guida waits for when it queues the driver, so the two strings
    // must stay equal.
    Prova() : Autocomposizione(QStringLiteral("frm_97_ProvaAutocomposizione")) {
        setCaption(QStringLiteral("(97) Autocomposizione di prova"));
        lblTitolo->setCaption(QStringLiteral("Nuovo trasferimento"));
        // Steps are numbered by the order of these calls: fraDati is 0, fraPersone 1 and
        // fraRiepilogo 2. verificaPasso relies on those numbers, so a page inserted between them
        // shifts its checks.
        auto pagina = [this](const char* nome) {
            auto* f = new ui::Frame(body());
            f->setName(QString::fromLatin1(nome));
            new QVBoxLayout(f);
            aggiungiPasso(f);
            return f;
        };
        // The frame needs its layout already, which is why pagina creates one before handing the
        // frame back.
        auto testo = [](ui::Frame* f, const char* nome) {
            auto* t = new ui::TextBox(f);
            t->setName(QString::fromLatin1(nome));
            f->layout()->addWidget(t);
            return t;
        };
        ui::Frame* dati = pagina("fraDati");
        txtTipo = testo(dati, "txtTipo");
        ui::Frame* persone = pagina("fraPersone");
        txtPersona = testo(persone, "txtPersona");
        cmdAggiungi = new ui::CommandButton(persone, QStringLiteral("&Inserisci"));
        cmdAggiungi->setName(QStringLiteral("cmdAggiungi"));
        persone->layout()->addWidget(cmdAggiungi);
        lstPersone = new ui::ListBox(persone);
        lstPersone->setName(QStringLiteral("lstPersone"));
        persone->layout()->addWidget(lstPersone);
        // The label is created under body(), but adding it to the page's layout makes the page its
        // parent, so it shows and hides with that page.
        pagina("fraRiepilogo")->layout()->addWidget(new ui::Label(body(), QStringLiteral("Premere Fine")));
        // Emptying the box after each addition lets the next name be typed straight away;
        // otherwise compila would append the second name to the first.
        cmdAggiungi->onClick = [this] {
            lstPersone->addItem(txtPersona->text());
            txtPersona->setText(QString());
        };
        moveTwips(0, 0, 7000, 5000);
    }

    ui::TextBox* txtTipo;
    ui::TextBox* txtPersona;
    ui::CommandButton* cmdAggiungi;
    ui::ListBox* lstPersone;
    // Only the key request uses this name, while the INSERT names its table literally. A test can
    // thus make the key fail without touching the rest of the save.
    QString tabellaTrasferimenti = QStringLiteral("G_TRASFERIMENTI");
    // Stays 0 until a save is committed, which makes it the tests' sign of success.
    long idSalvato = 0;

protected:
    // Blocks step 0 on a blank type, spaces included, and step 1 on an empty list; the summary has
    // nothing to check. It reports the reason itself before returning false.
    bool verificaPasso(int passo) override {
        if (passo == 0 && txtTipo->text().trimmed().isEmpty()) {
            ui::msgBox(QStringLiteral("Indicare il tipo di trasferimento"), ui::vbExclamation);
            return false;
        }
        if (passo == 1 && lstPersone->listCount() == 0) {
            ui::msgBox(QStringLiteral("Inserire almeno una persona"), ui::vbExclamation);
            return false;
        }
        return true;
    }

    // Writes the transfer first and then one row per person, all through the same Scrittura so
    // that they stand or fall together. It reads the controls afresh on each call, so a second
    // attempt after a failure picks up what the user has changed.
    void scrivi(ScritturaUnica::Scrittura& s) override {
        // Keys run over the whole table, not per filing: the seeded transfer 5 belongs to filing
        // 2, yet the first one saved here for filing 1 gets 6.
        const long id = s.nuovaChiave(tabellaTrasferimenti, QStringLiteral("IDTrasferimento"));
        s.db().execute(QStringLiteral("INSERT INTO G_TRASFERIMENTI (IDTrasferimento, IDMODULO_INTS, "
                                      "codiceTipoTrasferimento) VALUES (?, 1, ?)"),
                       {vb::Variant(id), vb::Variant(txtTipo->text())}, dao::dbFailOnError);
        for (int i = 0; i < lstPersone->listCount(); ++i) {
            const QString p = lstPersone->list(i);
            // A notice, not a refusal: the loop goes on and the person's row is still written.
            if (p == QLatin1String("MANCANTE"))
                ui::msgBox(QStringLiteral("Persona non trovata in ANAGRAFICA_PERSONE_FISICHE"), ui::vbCritical);
            // Turns down the whole save, including the transfer and the persons already inserted
            // in earlier turns of the loop.
            if (p == QLatin1String("INCOMPLETA"))
                s.rifiuta(QStringLiteral("Salvataggio persona annullato! Mancano i seguenti dati : Cognome, "),
                          ui::vbExclamation, QStringLiteral("Dati anagrafici"));
            // Requested inside the loop, after the previous person's insert. With 10 seeded, two
            // persons get 11 and 12.
            const long persona = s.nuovaChiave(QStringLiteral("G_PERSONExTRASFERIMENTO"), QStringLiteral("IDTrasferimentoPersona"));
            // "ROMA" has four characters where "RM" has two, so LUNGA makes the database reject
            // the insert. dbFailOnError turns that into an error that ends the save.
            s.db().execute(QStringLiteral("INSERT INTO G_PERSONExTRASFERIMENTO (IDTrasferimentoPersona, IDTrasferimento, "
                                          "provincia) VALUES (?, ?, ?)"),
                           {vb::Variant(persona), vb::Variant(id),
                            vb::Variant(p == QLatin1String("LUNGA") ? QStringLiteral("ROMA") : QStringLiteral("RM"))},
                           dao::dbFailOnError);
        }
        // The id is published only once the commit has succeeded. Setting it directly here would
        // leave a number behind for a transfer that was rolled back.
        s.dopoConferma([this, id] { idSalvato = id; });
    }
};

// Runs the sample wizard against a database with one transfer and one person already stored. The
// wizard is kept in w after it closes, so a test can still read its members.
class Guidata : public prova::BaseModulo {
protected:
    void SetUp() override {
        BaseModulo::SetUp();
        // Seeded keys 5 and 10 differ from each other and from 1, so the tests can tell continued
        // numbering from a fresh start and a transfer's key from a person's.
        esegui(QStringLiteral(
            "INSERT INTO G_TRASFERIMENTI (IDTrasferimento, IDMODULO_INTS) VALUES (5, 2);"
            "INSERT INTO G_PERSONExTRASFERIMENTO (IDTrasferimentoPersona, IDTrasferimento) VALUES (10, 5)"));
    }
    void TearDown() override {
        // The wizard goes before the base fixture is torn down, while the services it was built on
        // still exist.
        w.reset();
        BaseModulo::TearDown();
    }

    // Opens the wizard modally; passi acts on it as the user does and closes it.
    void guida(const std::function<void(Prova&)>& passi) {
        // A second call within a test destroys the previous wizard and starts with a new one, so
        // nothing typed carries over.
        w = std::make_unique<Prova>();
        // The driver is queued before the opening because mostraModale returns only when the
        // wizard has closed. For the same reason capturing passi by reference is sound.
        dialogs->driveModal(QStringLiteral("frm_97_ProvaAutocomposizione"),
                            [&passi](ui::Form& f) { passi(static_cast<Prova&>(f)); });
        w->mostraModale(0);
        // A driver still pending would mean the wizard never opened under this name and none of
        // the checks inside passi ran.
        EXPECT_EQ(dialogs->pending(), 0);
    }

    static void clic(ui::CommandButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Starts on step 0 and, with a type and at least one person, ends on step 2. An empty tipo
    // types nothing and keeps what the box holds; an empty list leaves the wizard on step 1 with
    // the persons check complaining.
    static void compila(Prova& p, const QString& tipo, const QStringList& persone) {
        uitest::type(p.txtTipo->editor(), tipo);
        clic(p.cmdAvanti);
        for (const QString& persona : persone) {
            uitest::type(p.txtPersona->editor(), persona);
            clic(p.cmdAggiungi);
        }
        clic(p.cmdAvanti);
    }
    // Gives the stored persons as "person:transfer" pairs in key order, such as "10:5 11:6", so
    // one comparison covers count, keys and links.
    QString persone() {
        QStringList righe;
        auto rs = db->openRecordset(QStringLiteral("SELECT IDTrasferimentoPersona, IDTrasferimento FROM "
                                                   "G_PERSONExTRASFERIMENTO ORDER BY IDTrasferimentoPersona"),
                                    dao::dbOpenSnapshot);
        for (; !rs->eof(); rs->moveNext())
            righe << rs->fields(0).value().toString() + QLatin1Char(':') + rs->fields(1).value().toString();
        return righe.join(QLatin1Char(' '));
    }

    std::unique_ptr<Prova> w;
};

// Walks the whole wizard once: the buttons at the start, both failing checks, a step back, and the
// final save with its keys.
TEST_F(Guidata, TheStepsAreGatedByTheirChecksAndFineStoresEverythingAtOnce) {
    guida([this](Prova& p) {
        EXPECT_EQ(p.passoCorrente(), 0);
        EXPECT_EQ(p.cmdAnnulla->caption().toStdString(), "A&nnulla");
        EXPECT_EQ(p.cmdIndietro->caption().toStdString(), "<  &Indietro");
        EXPECT_EQ(p.cmdAvanti->caption().toStdString(), "A&vanti  >");
        EXPECT_EQ(p.cmdFine->caption().toStdString(), "&Fine !");
        EXPECT_FALSE(p.cmdIndietro->isEnabled());
        EXPECT_TRUE(p.cmdAvanti->isEnabled());
        EXPECT_FALSE(p.cmdFine->isEnabled());
        EXPECT_TRUE(p.pagina(0)->isVisible());
        EXPECT_FALSE(p.pagina(1)->isVisible());

        // The answer is armed before the click, since the box opens and must be answered while the
        // click is still being handled.
        boxes->answer(ui::vbOK, QStringLiteral("Indicare il tipo di trasferimento"));
        clic(p.cmdAvanti);
        EXPECT_EQ(p.passoCorrente(), 0) << "a failed check keeps the step";
        EXPECT_FALSE(p.datiModificati) << "clicks are no typing";

        uitest::type(p.txtTipo->editor(), QStringLiteral("cv"));
        EXPECT_EQ(p.txtTipo->text().toStdString(), "CV") << "every key is put in capitals";
        EXPECT_TRUE(p.datiModificati);
        clic(p.cmdAvanti);
        EXPECT_EQ(p.passoCorrente(), 1);
        EXPECT_TRUE(p.pagina(1)->isVisible());
        EXPECT_FALSE(p.pagina(0)->isVisible());
        EXPECT_TRUE(p.cmdIndietro->isEnabled());
        clic(p.cmdIndietro);
        EXPECT_EQ(p.passoCorrente(), 0);
        EXPECT_EQ(p.txtTipo->text().toStdString(), "CV") << "going back keeps the values";

        // The empty type relies on the "CV" kept from before: the first click in compila passes to
        // step 1 and the second meets the empty list.
        boxes->answer(ui::vbOK, QStringLiteral("Inserire almeno una persona"));
        compila(p, QString(), {});
        EXPECT_EQ(p.passoCorrente(), 1);
        for (const char* persona : {"ROSSI", "BIANCHI"}) {
            uitest::type(p.txtPersona->editor(), QString::fromLatin1(persona));
            clic(p.cmdAggiungi);
        }
        clic(p.cmdAvanti);
        EXPECT_EQ(p.passoCorrente(), 2);
        EXPECT_FALSE(p.cmdAvanti->isEnabled());
        EXPECT_TRUE(p.cmdFine->isEnabled());

        clic(p.cmdFine);  // closes without a question: no box is answered
    });
    EXPECT_FALSE(w->loaded());
    // The seeded transfer is 5, so the first key issued is 6.
    EXPECT_EQ(w->idSalvato, 6);
    EXPECT_EQ(valore(QStringLiteral("SELECT codiceTipoTrasferimento FROM G_TRASFERIMENTI WHERE IDTrasferimento = 6"))
                  .toString()
                  .toStdString(),
              "CV");
    EXPECT_EQ(persone().toStdString(), "10:5 11:6 12:6") << "keys issued in the transaction, one after the other";
}

// Moving on with the keyboard: on the last step the focus is on "Fine !",
// never round the row on "Annulla", where an Enter throws the wizard away.
TEST_F(Guidata, TheFocusMovesOnToTheButtonThatLeadsOn) {
    // The steps are taken with the space bar on a focused button, because a mouse click would not
    // show where the keyboard user ends up.
    guida([](Prova& p) {
        uitest::type(p.txtTipo->editor(), QStringLiteral("CV"));
        uitest::focus(p.cmdAvanti);
        QTest::keyClick(p.cmdAvanti, Qt::Key_Space);
        ASSERT_EQ(p.passoCorrente(), 1);
        uitest::type(p.txtPersona->editor(), QStringLiteral("ROSSI"));
        clic(p.cmdAggiungi);
        uitest::focus(p.cmdAvanti);
        QTest::keyClick(p.cmdAvanti, Qt::Key_Space);
        ASSERT_EQ(p.passoCorrente(), 2);
        // "Avanti" is disabled on the last step and cannot keep the focus, so it has to land
        // somewhere; this pins where.
        EXPECT_EQ(QApplication::focusWidget(), p.cmdFine);
        uitest::focus(p.cmdIndietro);
        QTest::keyClick(p.cmdIndietro, Qt::Key_Space);
        ASSERT_EQ(p.passoCorrente(), 1);
        EXPECT_EQ(QApplication::focusWidget(), p.cmdIndietro) << "a button still enabled keeps the focus";
        uitest::focus(p.cmdAvanti);
        QTest::keyClick(p.cmdAvanti, Qt::Key_Space);
        // The focus is put on "Fine !" first, so finding it on "Indietro" after the click shows
        // that it moved.
        uitest::focus(p.cmdFine);
        clic(p.cmdIndietro);
        EXPECT_EQ(QApplication::focusWidget(), p.cmdIndietro);
        uitest::focus(p.cmdAvanti);
        QTest::keyClick(p.cmdAvanti, Qt::Key_Space);
        // The key goes to whichever widget has the focus, not to cmdFine by name. If the focus
        // were on another button, nothing would be saved and the check on idSalvato below would
        // fail.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    });
    EXPECT_EQ(w->idSalvato, 6) << "the last key went to Fine";
}

// One way for the save to fail: the persons typed, the table name used for the transfer's key, and
// the boxes expected in return.
struct Fallimento {
    const char* nome;
    QStringList persone;
    const char* tabella;
    std::vector<const char*> messaggi;  // the boxes of the save, in order
    const char* titolo;                 // of the last one
};

// Lets a failing case be reported by its name instead of a dump of the structure's bytes.
void PrintTo(const Fallimento& f, std::ostream* os) { *os << f.nome; }

class Fallimenti : public Guidata, public ::testing::WithParamInterface<Fallimento> {};

// Makes the save fail, checks that database and wizard are as before, then corrects the input in
// the same open wizard and saves again.
TEST_P(Fallimenti, AFailedSaveLeavesNothingShowsItsBoxesAfterTheRollbackAndCanBeTriedAgain) {
    const Fallimento& f = GetParam();
    // The probe sits in front of the usual box service and notes, for each box shown, whether the
    // database was still locked by the save.
    auto sonda = std::make_shared<prova::SondaTransazione>(boxes, *db);
    guida([&](Prova& p) {
        compila(p, QStringLiteral("CV"), f.persone);
        ASSERT_EQ(p.passoCorrente(), 2);
        // Set after the steps are filled in, as only the save reads it.
        p.tabellaTrasferimenti = QString::fromLatin1(f.tabella);
        for (const char* m : f.messaggi) boxes->answer(ui::vbOK, QString::fromUtf8(m));
        // The probe is in place only for the click on "Fine !", so the number of its notes must
        // equal the number of messages of this save. The plain service is put back before anything
        // else can open a box.
        ui::setMessageBoxService(sonda);
        clic(p.cmdFine);
        ui::setMessageBoxService(boxes);
        // Only the seeded transfer is left. In the cases that fail on a person, the new transfer
        // had already been inserted and must have been undone.
        EXPECT_EQ(conta(QStringLiteral("G_TRASFERIMENTI")), 1);
        EXPECT_EQ(persone().toStdString(), "10:5");
        EXPECT_EQ(sonda->bloccate, QList<bool>(static_cast<qsizetype>(f.messaggi.size()), false))
            << "no box waits on an open transaction";
        // An assertion rather than an expectation, because back() on an empty list is undefined.
        ASSERT_EQ(boxes->shown().size(), f.messaggi.size());
        EXPECT_EQ(boxes->shown().back().request.title.toStdString(), f.titolo);
        EXPECT_TRUE(p.loaded()) << "the wizard stays open with everything gathered";
        EXPECT_EQ(p.passoCorrente(), 2);
        EXPECT_EQ(p.idSalvato, 0);

        // The user mends the data and tries again: everything is written anew.
        p.tabellaTrasferimenti = QStringLiteral("G_TRASFERIMENTI");
        clic(p.cmdIndietro);
        // Without clearing, the person that caused the failure would still be in the list and the
        // second save would fail as well.
        p.lstPersone->clear();
        uitest::type(p.txtPersona->editor(), QStringLiteral("ROSSI"));
        clic(p.cmdAggiungi);
        clic(p.cmdAvanti);
        clic(p.cmdFine);
    });
    // Keys 6 and 11 are the ones a first attempt would get: the failed save has used up none.
    EXPECT_EQ(w->idSalvato, 6);
    EXPECT_EQ(persone().toStdString(), "10:5 11:6");
}

// Covers a refusal after a good person, a notice followed by a refusal, a database error and a key
// that cannot be issued. In the second case both boxes must appear in the order they were raised.
// In the last one the table name lacks its final letter change, G_TRASFERIMENTO for
// G_TRASFERIMENTI, so the save stops before any insert.
INSTANTIATE_TEST_SUITE_P(
    Salvataggio, Fallimenti,
    ::testing::Values(
        Fallimento{"Rifiuto", {QStringLiteral("ROSSI"), QStringLiteral("INCOMPLETA")}, "G_TRASFERIMENTI",
                   {"Salvataggio persona annullato! Mancano i seguenti dati : Cognome, "}, "Dati anagrafici"},
        Fallimento{"AvvisoPoiRifiuto", {QStringLiteral("MANCANTE"), QStringLiteral("INCOMPLETA")}, "G_TRASFERIMENTI",
                   {"Persona non trovata", "Salvataggio persona annullato!"}, "Dati anagrafici"},
        Fallimento{"Errore", {QStringLiteral("ROSSI"), QStringLiteral("LUNGA")}, "G_TRASFERIMENTI", {"Errore n. 3163"},
                   "cmdFine"},
        Fallimento{"ChiaveImpossibile", {QStringLiteral("ROSSI")}, "G_TRASFERIMENTO", {"nomeTabella errato!"},
                   "Function generaIDTabella"}),
    [](const ::testing::TestParamInfo<Fallimento>& i) { return std::string(i.param.nome); });

// The counterpart of the failing cases: a box raised during a save that succeeds also waits until
// the transaction is over, and the person it concerns is stored as 11 beside 12.
TEST_F(Guidata, ANoticeOfTheSaveFollowsTheCommit) {
    auto sonda = std::make_shared<prova::SondaTransazione>(boxes, *db);
    guida([&](Prova& p) {
        compila(p, QStringLiteral("CV"), {QStringLiteral("MANCANTE"), QStringLiteral("ROSSI")});
        boxes->answer(ui::vbOK, QStringLiteral("Persona non trovata"));
        ui::setMessageBoxService(sonda);
        clic(p.cmdFine);
        ui::setMessageBoxService(boxes);
    });
    EXPECT_EQ(sonda->bloccate, QList<bool>{false});
    EXPECT_EQ(persone().toStdString(), "10:5 11:6 12:6");
}

// Uses two wizards: one left untouched, which closes silently, and one with a typed value, which
// must ask.
TEST_F(Guidata, ClosingAsksOnlyAfterTypingAndNoKeepsTheWizardAsItWas) {
    guida([](Prova& p) {
        clic(p.cmdAnnulla);  // nothing typed: no question
        EXPECT_FALSE(p.loaded());
    });
    guida([this](Prova& p) {
        // The question belongs to each wizard and is replaced before closing; the test after this
        // one leaves the default, which ends in "Continuare?".
        p.domandaChiusura = FinestraScrittura::domandaAnnullare();
        uitest::type(p.txtTipo->editor(), QStringLiteral("CV"));
        clic(p.cmdAvanti);
        // "No" comes first so that the same wizard, still open on step 1, can then be closed with
        // "Yes".
        boxes->answer(ui::vbNo,
                      QStringLiteral("Attenzione!\rNon portando a termine la fase corrente, i dati eventualmente "
                                     "immessi saranno persi.\rAnnullare?"));
        clic(p.cmdAnnulla);
        ASSERT_TRUE(p.loaded());
        EXPECT_EQ(p.passoCorrente(), 1);
        EXPECT_EQ(boxes->shown().back().request.buttons, ui::vbYesNo + ui::vbQuestion);
        // A fragment of the text is enough for the answer to match; the full wording was given for
        // the first box.
        boxes->answer(ui::vbYes, QStringLiteral("Annullare?"));
        p.close();  // the close box asks the same
        EXPECT_FALSE(p.loaded());
    });
    EXPECT_EQ(conta(QStringLiteral("G_TRASFERIMENTI")), 1) << "closing writes nothing";
}

// With chiudiDopoErrore a failed save leads on to closing, but typed data still puts the question
// in between.
TEST_F(Guidata, AWizardThatClosesAfterAFailureStillAsksWhenDataWasTyped) {
    guida([this](Prova& p) {
        p.chiudiDopoErrore = true;
        compila(p, QStringLiteral("CV"), {QStringLiteral("INCOMPLETA")});
        // Two boxes arise from one click, first the reason for the failure and then the closing
        // question, so the answers are queued in that order.
        boxes->answer(ui::vbOK, QStringLiteral("Salvataggio persona annullato!"));
        boxes->answer(ui::vbNo, QStringLiteral("Continuare?"));
        clic(p.cmdFine);
        ASSERT_TRUE(p.loaded()) << "No keeps the wizard open after the failed save";
        EXPECT_EQ(p.lstPersone->listCount(), 1);
        // The list still holds the incomplete person, so the second click fails the same way and
        // needs both answers again. This time "Yes" lets the wizard close.
        boxes->answer(ui::vbOK, QStringLiteral("Salvataggio persona annullato!"));
        boxes->answer(ui::vbYes, QStringLiteral("Continuare?"));
        clic(p.cmdFine);
        EXPECT_FALSE(p.loaded());
    });
    EXPECT_EQ(conta(QStringLiteral("G_TRASFERIMENTI")), 1);
}

}  // namespace
