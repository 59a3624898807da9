// The tree panel: node keys read back as kind and row key, a window's tree
// built from its rows (with the counter window on long runs and a trapped
// error), its buttons following the selection and calling the window's
// actions, and deletions that go all together or not at all.

#include "desktop/framework/PannelloAlbero.h"
#include "desktop/framework/tests/ModuloDiProva.h"
#include "core/data/Transazione.h"
#include "desktop/framework/tests/SondaTransazione.h"

#include <QHBoxLayout>
#include <QPixmap>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A key with the reading expected of it. Where tipo is empty the id is 0, so a key that is turned
// down must not leave a number behind either.
struct Lettura {
    const char* chiave;
    const char* tipo;  // "" for no node
    long id;
};

// Needs a tree control and no rows, so it stands on UiTest and not on the database fixture.
class Chiavi : public uitest::UiTest, public ::testing::WithParamInterface<Lettura> {};

// The kinds E and EU overlap on purpose. EU7 begins with both, and only the longer one leaves a
// number: EU with 7, where E would leave U7. E7 shows that the shorter kind is still found when
// the longer one does not fit.
TEST_P(Chiavi, AKeyReadsAsItsLongestKindAndRowKey) {
    ui::TreeView tv;
    PannelloAlbero pannello(tv, {QStringLiteral("E"), QStringLiteral("EU"), QStringLiteral("P")});
    const Lettura l = GetParam();
    ui::Node* n = tv.addNode(QString::fromLatin1(l.chiave), QStringLiteral("nodo"));
    const PannelloAlbero::Nodo letto = pannello.nodo(n);
    EXPECT_EQ(letto.tipo.toStdString(), l.tipo);
    EXPECT_EQ(letto.id, l.id);
    // An empty expected kind begins with the terminating zero, so the node read must convert to
    // false; for the other keys it must convert to true.
    EXPECT_EQ(static_cast<bool>(letto), *l.tipo != '\0');
}

// The last four keys are turned down for different reasons: X1 has an unknown kind, P has no row
// key at all, and PX and EUX have a letter where the number should be.
INSTANTIATE_TEST_SUITE_P(Nodi, Chiavi,
                         ::testing::Values(Lettura{"EU7", "EU", 7}, Lettura{"E7", "E", 7}, Lettura{"P12", "P", 12},
                                           Lettura{"X1", "", 0}, Lettura{"P", "", 0}, Lettura{"PX", "", 0},
                                           Lettura{"EUX", "", 0}));

// A window of transfers ("T") and the persons of each ("P") over the
// transfer tables of form row 1.
class FinestraAlbero : public ui::Form {
public:
    // The order matters here: the panel takes the tree by reference and the commands take pointers
    // to the buttons, so both are made first. The commands are handed over once every callback is
    // set.
    FinestraAlbero() : ui::Form(QStringLiteral("frm_98_Albero")) {
        auto* colonna = new QVBoxLayout(body());
        immagini = new ui::ImageList(this, QStringLiteral("ImageList1"));
        QPixmap quadro(16, 16);
        quadro.fill(Qt::blue);
        // The picture keys given here are the ones carica() passes with each node, so a renamed
        // key has to change in both places.
        immagini->add(ui::Picture(quadro), QStringLiteral("trasferimento"));
        quadro.fill(Qt::green);
        immagini->add(ui::Picture(quadro), QStringLiteral("persona"));
        tvTrasferimenti = new ui::TreeView(body());
        tvTrasferimenti->setName(QStringLiteral("tvTrasferimenti"));
        tvTrasferimenti->setImageList(immagini);
        colonna->addWidget(tvTrasferimenti);
        auto* riga = new QHBoxLayout;
        // Each button gets body() as its parent at once, while riga is a loose layout until
        // addLayout hands it to colonna below.
        auto pulsante = [this, riga](const char* nome, const char* testo) {
            auto* b = new ui::CommandButton(body());
            b->setName(QString::fromLatin1(nome));
            b->setCaption(QString::fromUtf8(testo));
            riga->addWidget(b);
            return b;
        };
        cmdNuovo = pulsante("cmdNuovo", "&Nuovo");
        cmdModifica = pulsante("cmdModifica", "&Modifica");
        cmdElimina = pulsante("cmdElimina", "&Elimina");
        cmdEliminaTutto = pulsante("cmdEliminaTutto", "Elimina &tutto");
        colonna->addLayout(riga);
        moveTwips(0, 0, 6000, 5000);

        pannello = std::make_unique<PannelloAlbero>(*tvTrasferimenti, QStringList{QStringLiteral("T"), QStringLiteral("P")});
        PannelloAlbero::Comandi c;
        c.nuovo = cmdNuovo;
        c.modifica = cmdModifica;
        c.elimina = cmdElimina;
        c.eliminaTutto = cmdEliminaTutto;
        // Transfers alone are nodes a command can work on. With a person selected, the buttons to
        // change, delete and delete all are switched off, and a click on the change button that
        // still gets through shows the warning set in the next two lines.
        c.tipiComando = {QStringLiteral("T")};
        c.avvisoSelezione = QStringLiteral("Selezionare un trasferimento");
        c.titoloAvviso = QStringLiteral("Modifica trasferimento");
        // The value a callback returns tells the panel what to run next. After ricarica come
        // valida and then carica, after valida comes the validation alone, and niente leaves the
        // tree as it is.
        c.suNuovo = [this] {
            azioni << QStringLiteral("nuovo");
            return PannelloAlbero::Dopo::ricarica;
        };
        c.suModifica = [this](const PannelloAlbero::Nodo& n) {
            azioni << QStringLiteral("modifica ") + n.tipo + QString::number(n.id);
            return PannelloAlbero::Dopo::valida;
        };
        // The question comes before any statement is put together, so an answer of No returns
        // without touching the database.
        c.suElimina = [this](const PannelloAlbero::Nodo& n) {
            if (ui::msgBox(QStringLiteral("Eliminare il trasferimento?"), ui::vbYesNo + ui::vbQuestion) != ui::vbYes)
                return PannelloAlbero::Dopo::niente;
            const dao::Params chiave{vb::Variant(n.id)};
            // Both statements take the same transfer key, and the persons go before the transfer
            // they hang on. The second text is the member seconda, read at the moment of the
            // click, so a test can put a failing statement in its place after the window is built.
            std::vector<PannelloAlbero::Istruzione> istruzioni{
                {QStringLiteral("DELETE FROM G_PERSONExTRASFERIMENTO WHERE IDTrasferimento = ?"), chiave},
                {seconda, chiave}};
            // The name passed first becomes the title of the error box. A deletion that fails
            // gives false and so niente, which keeps the tree in step with the rows that are still
            // there.
            return PannelloAlbero::elimina(QStringLiteral("cmdElimina_Click"), istruzioni) ? PannelloAlbero::Dopo::ricarica
                                                                                           : PannelloAlbero::Dopo::niente;
        };
        // Unlike the deletion of one node this asks nothing, so a test that clicks the button has
        // no answer to prepare. The flag dbFailOnError turns a statement that fails into an error.
        c.suEliminaTutto = [] {
            globali().dbZelvo->execute(QStringLiteral("DELETE FROM G_PERSONExTRASFERIMENTO"), dao::dbFailOnError);
            globali().dbZelvo->execute(QStringLiteral("DELETE FROM G_TRASFERIMENTI"), dao::dbFailOnError);
            return PannelloAlbero::Dopo::ricarica;
        };
        c.valida = [this] { azioni << QStringLiteral("valida"); };
        // The wrapper drops the result of carica(), which only the tests that call it directly
        // look at.
        c.carica = [this] { carica(); };
        pannello->collegaComandi(c);
    }

    // The call is noted before the tree is built, so a load that fails is on record too. The work
    // runs inside ricostruisci, which gives false when the loader throws and shows the error under
    // the name passed here.
    bool carica() {
        azioni << QStringLiteral("carica");
        return pannello->ricostruisci(QStringLiteral("CaricaTrasferimenti"), [this] {
            dao::Database& db = *globali().dbZelvo;
            auto t = db.openRecordset(
                QStringLiteral("SELECT IDTrasferimento, codiceTipoTrasferimento FROM G_TRASFERIMENTI "
                               "WHERE IDMODULO_INTS = 1 ORDER BY IDTrasferimento"),
                dao::dbOpenSnapshot);
            // As in DAO, the count of a snapshot is complete only once its last row has been
            // visited, hence the trip to the end and back. The test for an empty set comes first
            // because moving in a set without rows is an error.
            if (!t->eof()) {
                t->moveLast();
                pannello->avviaAvanzamento(t->recordCount());
                t->moveFirst();
            }
            for (; !t->eof(); t->moveNext()) {
                const long id = t->fields(0).value().toLong();
                // Keeps the total shown by the counter window on the first row that finds it open;
                // the starting value -1 marks that nothing was seen yet. With 51 rows it ends as
                // 51, and with 50 no window opens and it stays -1.
                if (avanzamentoVisto < 0 && pannello->avanzamento())
                    avanzamentoVisto = pannello->avanzamento()->lTotale->caption().toLong();
                ui::Node* padre = pannello->aggiungi(QStringLiteral("T"), id,
                                                     QStringLiteral("Trasferimento ") + t->fields(1).value().toString(),
                                                     QStringLiteral("trasferimento"));
                auto p = db.openRecordset(
                    QStringLiteral("SELECT IDTrasferimentoPersona FROM G_PERSONExTRASFERIMENTO WHERE IDTrasferimento = ? "
                                   "ORDER BY IDTrasferimentoPersona"),
                    {vb::Variant(id)}, dao::dbOpenSnapshot);
                for (; !p->eof(); p->moveNext()) {
                    const long persona = p->fields(0).value().toLong();
                    // Stands in for an error in the middle of a load. The transfer's node is
                    // already in the tree by now, so the failure leaves a transfer without this
                    // person. The default of -1 matches none of the keys the tests insert.
                    if (persona == personaGuasta) throw vb::Errore(3021, QStringLiteral("Nessun record corrente."));
                    pannello->aggiungi(QStringLiteral("P"), persona, QStringLiteral("Persona ") + QString::number(persona),
                                       QStringLiteral("persona"), padre);
                    // Scrolling to the new person opens its transfer as a side effect, which is
                    // why transfers appear expanded after a short load. While the counter window
                    // is open the tree is not scrolled and they stay closed.
                    pannello->mostraUltimo();
                }
                // The bar is read after the step, so the value left at the end equals the number
                // of transfers. Without a counter window avanzamento() is null, and barra is not
                // touched.
                pannello->avanza();
                if (pannello->avanzamento()) barra = pannello->avanzamento()->ProgressBar1->value();
            }
        });
    }

    ui::ImageList* immagini;
    ui::TreeView* tvTrasferimenti;
    ui::CommandButton* cmdNuovo;
    ui::CommandButton* cmdModifica;
    ui::CommandButton* cmdElimina;
    ui::CommandButton* cmdEliminaTutto;
    // Members are destroyed before the base class, so the panel is gone by the time the form takes
    // down the tree it refers to.
    std::unique_ptr<PannelloAlbero> pannello;
    // The log of callbacks in the order they ran. The tests compare it as one joined text, so a
    // callback that runs twice or too early shows up as well.
    QStringList azioni;
    QString seconda = QStringLiteral("DELETE FROM G_TRASFERIMENTI WHERE IDTrasferimento = ?");
    long personaGuasta = -1;
    long avanzamentoVisto = -1;
    float barra = 0;
};

// Adds transfers and persons to the sample database and shows a window over them. The tree starts
// empty: a test calls carica() itself.
class Albero : public prova::BaseModulo {
protected:
    void SetUp() override {
        BaseModulo::SetUp();
        // Transfer 3 belongs to form row 2 and must not appear in the tree. Transfer 1 has two
        // persons and transfer 2 has one, which gives five nodes in all.
        esegui(QStringLiteral(
            "INSERT INTO G_TRASFERIMENTI (IDTrasferimento, IDMODULO_INTS, codiceTipoTrasferimento) VALUES (1, 1, 'CV');"
            "INSERT INTO G_TRASFERIMENTI (IDTrasferimento, IDMODULO_INTS, codiceTipoTrasferimento) VALUES (2, 1, 'DO');"
            "INSERT INTO G_TRASFERIMENTI (IDTrasferimento, IDMODULO_INTS, codiceTipoTrasferimento) VALUES (3, 2, 'CV');"
            "INSERT INTO G_PERSONExTRASFERIMENTO (IDTrasferimentoPersona, IDTrasferimento) VALUES (10, 1);"
            "INSERT INTO G_PERSONExTRASFERIMENTO (IDTrasferimentoPersona, IDTrasferimento) VALUES (11, 1);"
            "INSERT INTO G_PERSONExTRASFERIMENTO (IDTrasferimentoPersona, IDTrasferimento) VALUES (12, 2)"));
        w = std::make_unique<FinestraAlbero>();
        uitest::showActive(w.get());
    }
    void TearDown() override {
        // The window goes first, since its callbacks read the program-wide database that the base
        // fixture takes down.
        w.reset();
        BaseModulo::TearDown();
    }

    // The node is scrolled into view before its rectangle is asked for, because the click needs a
    // point inside the viewport. A failed assertion here ends this helper only; the calling test
    // runs on.
    void clic(const char* chiave) {
        ui::TreeView& tv = *w->tvTrasferimenti;
        ui::Node* n = tv.node(vb::Variant(QString::fromLatin1(chiave)));
        n->ensureVisible();
        QTest::mouseClick(tv.viewport(), Qt::LeftButton, Qt::NoModifier, tv.visualItemRect(n).center());
        ASSERT_EQ(tv.selectedItem(), n);
    }
    // Lists the nodes by index, with the parent's key before a slash for a child, so one text
    // checks the keys, the order and the nesting together.
    QString chiavi() const {
        QStringList k;
        ui::TreeView& tv = *w->tvTrasferimenti;
        // Nodes are counted from 1 up to and including nodeCount(). A number in the variant picks
        // a node by position, where a text, as in clic, picks it by key.
        for (int i = 1; i <= tv.nodeCount(); ++i) {
            ui::Node* n = tv.node(vb::Variant(i));
            k << (n->parent() ? n->parent()->key() + QLatin1Char('/') : QString()) + n->key();
        }
        return k.join(QLatin1Char(' '));
    }
    // Replaces the rows of the fixture with transfers 1 to quante, each with a single person
    // numbered from 101. The tree then holds twice as many nodes as there are transfers.
    void righeTrasferimenti(int quante) {
        esegui(QStringLiteral("DELETE FROM G_PERSONExTRASFERIMENTO; DELETE FROM G_TRASFERIMENTI"));
        for (int i = 1; i <= quante; ++i) {
            db->execute(QStringLiteral("INSERT INTO G_TRASFERIMENTI (IDTrasferimento, IDMODULO_INTS, codiceTipoTrasferimento) VALUES (?, 1, 'CV')"),
                        {vb::Variant(i)}, dao::dbFailOnError);
            db->execute(QStringLiteral("INSERT INTO G_PERSONExTRASFERIMENTO (IDTrasferimentoPersona, IDTrasferimento) "
                                       "VALUES (?, ?)"),
                        {vb::Variant(100 + i), vb::Variant(i)}, dao::dbFailOnError);
        }
    }

    std::unique_ptr<FinestraAlbero> w;
};

TEST_F(Albero, TheTreeShowsTheFormsRowsWithTheirPictures) {
    EXPECT_TRUE(w->carica());
    EXPECT_EQ(chiavi().toStdString(), "T1 T1/P10 T1/P11 T2 T2/P12");
    ui::Node* t1 = w->tvTrasferimenti->node(vb::Variant("T1"));
    EXPECT_EQ(t1->text().toStdString(), "Trasferimento CV");
    EXPECT_EQ(t1->image().toString().toStdString(), "trasferimento");
    EXPECT_EQ(w->tvTrasferimenti->node(vb::Variant("P12"))->image().toString().toStdString(), "persona");
    EXPECT_TRUE(t1->expanded()) << "each person is scrolled into view";
    EXPECT_TRUE(w->tvTrasferimenti->isVisible());
    EXPECT_EQ(ui::screenMousePointer(), ui::vbDefault);

    EXPECT_TRUE(w->carica());
    EXPECT_EQ(chiavi().toStdString(), "T1 T1/P10 T1/P11 T2 T2/P12") << "a rebuild starts from an empty tree";
    // The node is looked up again because the rebuild emptied the tree, and the earlier pointer
    // belongs to a node that is gone.
    t1 = w->tvTrasferimenti->node(vb::Variant("T1"));

    w->pannello->espandiTutti(false);
    EXPECT_FALSE(t1->expanded());
    EXPECT_FALSE(w->tvTrasferimenti->node(vb::Variant("T2"))->expanded());
    w->pannello->espandiTutti(true);
    EXPECT_TRUE(w->tvTrasferimenti->node(vb::Variant("T2"))->expanded());
    EXPECT_TRUE(w->tvTrasferimenti->isVisible());
}

TEST_F(Albero, AnErrorOfTheLoaderIsShownAndTheTreeKeepsWhatWasBuilt) {
    // Person 12 is the only one of transfer 2. By the time it fails, T1 and its two persons are
    // complete and T2 has just been added, which is the tree expected below.
    w->personaGuasta = 12;
    // The answer is laid ready beforehand because the box is raised, and waits, inside carica().
    boxes->answer(ui::vbOK, QStringLiteral("Errore n. 3021"));
    EXPECT_FALSE(w->carica());
    ASSERT_EQ(boxes->shown().size(), 1);
    EXPECT_EQ(boxes->shown()[0].request.title.toStdString(), "CaricaTrasferimenti");
    EXPECT_EQ(boxes->shown()[0].request.buttons, ui::vbCritical);
    EXPECT_EQ(chiavi().toStdString(), "T1 T1/P10 T1/P11 T2");
    // The tree has to be visible and the mouse pointer back to normal after an error as well as
    // after a complete load.
    EXPECT_TRUE(w->tvTrasferimenti->isVisible());
    EXPECT_EQ(ui::screenMousePointer(), ui::vbDefault);
}

// The parameter is the number of transfers to load.
class Avanzamento : public Albero, public ::testing::WithParamInterface<int> {};

TEST_P(Avanzamento, ACounterWindowOpensOnlyOverFiftyRows) {
    const int righe = GetParam();
    righeTrasferimenti(righe);
    EXPECT_TRUE(w->carica());
    const bool finestra = righe > 50;
    EXPECT_EQ(w->avanzamentoVisto, finestra ? righe : -1);
    if (finestra) {
        EXPECT_EQ(w->barra, static_cast<float>(righe)) << "the bar moves row by row";
    }
    EXPECT_EQ(w->pannello->avanzamento(), nullptr) << "closed at the end";
    // Looks through the open forms as well, so that the counter window is known to be closed and
    // not merely forgotten by the panel.
    for (ui::Form* f : ui::forms()) EXPECT_NE(f->name().toStdString(), "frm_204_caricamento");
    EXPECT_EQ(w->tvTrasferimenti->nodeCount(), 2 * righe);
    EXPECT_EQ(w->tvTrasferimenti->node(vb::Variant("T1"))->expanded(), !finestra)
        << "nothing is scrolled into view while the counter runs";
}

// The two sides of the limit: 50 rows open no counter window and 51 do.
INSTANTIATE_TEST_SUITE_P(Righe, Avanzamento, ::testing::Values(50, 51));

TEST_F(Albero, TheButtonsFollowTheSelectedNode) {
    w->carica();
    EXPECT_FALSE(w->tvTrasferimenti->selectedItem());
    // Switched off by hand first, so that finding them on afterwards can only come from the click
    // on T1.
    w->cmdModifica->setEnabled(false);
    w->cmdElimina->setEnabled(false);
    clic("T1");
    EXPECT_TRUE(w->cmdModifica->isEnabled());
    EXPECT_TRUE(w->cmdElimina->isEnabled());
    EXPECT_TRUE(w->cmdEliminaTutto->isEnabled());
    clic("P11");
    EXPECT_FALSE(w->cmdModifica->isEnabled()) << "a person is no command's node";
    EXPECT_FALSE(w->cmdElimina->isEnabled());
    EXPECT_FALSE(w->cmdEliminaTutto->isEnabled());
    EXPECT_TRUE(w->cmdNuovo->isEnabled()) << "adding is never switched off";

    // The buttons switched on by hand on a person's node.
    w->cmdModifica->setEnabled(true);
    // Both buttons are forced on while P11 is still selected, to see what a click does when it
    // gets through. The change button answers with the warning box, the delete button by switching
    // itself off, and neither runs its callback.
    w->cmdElimina->setEnabled(true);
    boxes->answer(ui::vbOK, QStringLiteral("Selezionare un trasferimento"));
    QTest::mouseClick(w->cmdModifica, Qt::LeftButton);
    ASSERT_EQ(boxes->shown().size(), 1);
    EXPECT_EQ(boxes->shown()[0].request.buttons, ui::vbExclamation);
    EXPECT_EQ(boxes->shown()[0].request.title.toStdString(), "Modifica trasferimento");
    QTest::mouseClick(w->cmdElimina, Qt::LeftButton);
    EXPECT_FALSE(w->cmdElimina->isEnabled());
    EXPECT_EQ(w->azioni.join(',').toStdString(), "carica") << "no action ran on a person";

    // With T2 selected, the change callback runs and is followed by the validation alone. The new
    // callback is followed by the validation and the load, hence six entries in the log, counting
    // the first load.
    clic("T2");
    QTest::mouseClick(w->cmdModifica, Qt::LeftButton);
    QTest::mouseClick(w->cmdNuovo, Qt::LeftButton);
    EXPECT_EQ(w->azioni.join(',').toStdString(), "carica,modifica T2,valida,nuovo,valida,carica")
        << "each action is followed by what it asks: the validation, then the rebuild";
}

TEST_F(Albero, DeletingANodeRemovesItsRowsAndRebuildsTheTree) {
    w->carica();
    clic("T1");
    boxes->answer(ui::vbYes, QStringLiteral("Eliminare il trasferimento?"));
    QTest::mouseClick(w->cmdElimina, Qt::LeftButton);
    EXPECT_EQ(conta(QStringLiteral("G_TRASFERIMENTI"), QStringLiteral("IDTrasferimento = 1")), 0);
    EXPECT_EQ(conta(QStringLiteral("G_PERSONExTRASFERIMENTO"), QStringLiteral("IDTrasferimento = 1")), 0);
    // Person 12 of transfer 2 is the row that stays, which shows that the deletion kept to the
    // chosen transfer.
    EXPECT_EQ(conta(QStringLiteral("G_PERSONExTRASFERIMENTO")), 1);
    EXPECT_EQ(chiavi().toStdString(), "T2 T2/P12");
    EXPECT_FALSE(w->cmdElimina->isEnabled()) << "no node is selected after the rebuild";
    // The first entry is the test's own load; the other two come from the deletion.
    EXPECT_EQ(w->azioni.join(',').toStdString(), "carica,valida,carica");

    clic("T2");
    boxes->answer(ui::vbNo, QStringLiteral("Eliminare il trasferimento?"));
    QTest::mouseClick(w->cmdElimina, Qt::LeftButton);
    EXPECT_EQ(conta(QStringLiteral("G_TRASFERIMENTI"), QStringLiteral("IDTrasferimento = 2")), 1);

    // T2 is still selected after the refusal, so the button is on and takes the click.
    QTest::mouseClick(w->cmdEliminaTutto, Qt::LeftButton);
    EXPECT_EQ(w->tvTrasferimenti->nodeCount(), 0);
    EXPECT_FALSE(w->cmdEliminaTutto->isEnabled());
    EXPECT_FALSE(w->cmdElimina->isEnabled());
}

TEST_F(Albero, AFailedDeletionLeavesEveryRowAndIsShownAfterTheRollback) {
    w->carica();
    // The first statement still works and removes persons 10 and 11; this one names a column that
    // does not exist. The count of 2 below therefore shows that work already done was taken back.
    w->seconda = QStringLiteral("DELETE FROM G_TRASFERIMENTI WHERE colonnaCheNonCe = ?");
    // The probe is built around the usual boxes, so the answers prepared there still serve. For
    // each box it notes whether a transaction is open at that moment.
    auto sonda = std::make_shared<prova::SondaTransazione>(boxes, *db);
    ui::setMessageBoxService(sonda);
    clic("T1");
    boxes->answer(ui::vbYes, QStringLiteral("Eliminare il trasferimento?"));
    boxes->answer(ui::vbOK, QStringLiteral("Errore n. 3061"));
    QTest::mouseClick(w->cmdElimina, Qt::LeftButton);
    // The usual boxes return before the checks, so that the probe does not stay behind as the
    // service of later code.
    ui::setMessageBoxService(boxes);
    EXPECT_EQ(conta(QStringLiteral("G_PERSONExTRASFERIMENTO"), QStringLiteral("IDTrasferimento = 1")), 2)
        << "the persons' deletion is rolled back with the failed one";
    ASSERT_EQ(boxes->shown().size(), 2);
    EXPECT_EQ(boxes->shown()[1].request.title.toStdString(), "cmdElimina_Click");
    // One entry for the question and one for the error, so both were shown with no transaction
    // open.
    EXPECT_EQ(sonda->bloccate, (QList<bool>{false, false})) << "no box waits on an open transaction";
    EXPECT_EQ(chiavi().toStdString(), "T1 T1/P10 T1/P11 T2 T2/P12") << "no rebuild after a failure";
}

}  // namespace

namespace {

// The probe of the tests above sees a box raised inside a transaction that has written.
TEST_F(Albero, TheProbeSeesABoxRaisedWhileATransactionIsOpen) {
    // The counterpart of the failed deletion: one box inside a transaction and one after it must
    // give true and then false. If the probe could not answer true, its false answers in that test
    // would prove nothing.
    auto sonda = std::make_shared<prova::SondaTransazione>(boxes, *db);
    ui::setMessageBoxService(sonda);
    boxes->answer(ui::vbOK, QStringLiteral("dentro"));
    dati::inTransazione([this] {
        esegui(QStringLiteral("DELETE FROM G_PERSONExTRASFERIMENTO WHERE IDTrasferimento = 2"));
        ui::msgBox(QStringLiteral("dentro"));
    });
    boxes->answer(ui::vbOK, QStringLiteral("fuori"));
    ui::msgBox(QStringLiteral("fuori"));
    ui::setMessageBoxService(boxes);
    EXPECT_EQ(sonda->bloccate, (QList<bool>{true, false}));
}

}  // namespace
