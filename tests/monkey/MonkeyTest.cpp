// Random input on the program's windows, each opened on a prepared filing:
// the main window and its index, the new-filing wizard, the filing's
// workbench, and every form window of its tree (the sample's forms and
// every form the workbench offers to add). Each seed plays a bounded
// number of events; the run fails on an error escaping a handler, a window
// that stops answering, a box whose text is technical, and a database that
// no longer opens.
//
// MONKEY_SEEDS=a,b,...  the seeds (default: fixed ones);
// MONKEY_EVENTS=n       events per window (default: a brief run);
// MONKEY_HANG_SECONDS=s how long an event may take.

#include "tests/monkey/Scimmia.h"

#include "desktop/filing/ChiaviAlbero.h"
#include "desktop/filing/Frm_6_GrModuliPratiche.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/shell/frm_150_Richiesta.h"
#include "desktop/shell/MDIFrm.h"
#include "platform/win/Processi.h"
#include "tests/strada/Banco.h"
#include "tests/strada/Programma.h"
#include "tests/support/UiTest.h"

#include <QFileInfo>

namespace {

QList<unsigned> semi() {
    QList<unsigned> s;
    for (const QString& t : qEnvironmentVariable("MONKEY_SEEDS").split(QLatin1Char(','), Qt::SkipEmptyParts))
        s << t.trimmed().toUInt();
    return s.isEmpty() ? QList<unsigned>{11, 29, 34} : s;
}

int eventi() {
    const int n = qEnvironmentVariableIntValue("MONKEY_EVENTS");
    return n > 0 ? n : 40;
}

// Items a random run does not choose: the program's end, and what waits on
// the network.
const QStringList kEsclusi = {QStringLiteral("mnuEsci"), QStringLiteral("mnuVersioneWeb"), QStringLiteral("mnuControlloVersione"),
                              QStringLiteral("mnuAggiornamentiWeb")};

// The answers of the preparation, a user who goes along: a box's first
// button (Yes, OK, Retry's way out), the form list's entry asked for
// inserted, a request window's first choice; any other window closed.
class Preparazione : public ui::MessageBoxService, public ui::DialogService {
public:
    QString voce;       // the entry to insert ("" reads the entries only)
    QStringList offerte;  // the entries the list offered
    bool chiusura = false;  // closing a window: No to its questions (nothing saved)
    int show(const ui::MessageBoxRequest& r) override {
        switch (r.buttons & 7) {
        case 2: return ui::vbIgnore;
        case 3:
        case 4: return chiusura ? ui::vbNo : ui::vbYes;
        case 5: return ui::vbCancel;
        default: return ui::vbOK;
        }
    }
    std::optional<QString> chooseFile(const ui::FileDialogRequest&) override { return std::nullopt; }
    bool choosePrinter(QPrinter&) override { return false; }
    void popupMenu(ui::Menu&) override {}
    void runModal(ui::Form& f) override {
        QPointer<ui::Form> finestra(&f);
        if (auto* d = dynamic_cast<Frm_6_GrModuliPratiche*>(&f)) {
            offerte.clear();
            for (int i = 0; i < d->Lst->listCount(); ++i) offerte << d->Lst->list(i);
            for (int i = 0; i < d->Lst->listCount() && !voce.isEmpty(); ++i)
                if (d->Lst->list(i) == voce) {
                    d->Lst->setListIndex(i);
                    d->Cmd->click();
                    break;
                }
            if (finestra && finestra->loaded()) d->cmdChiudi->click();
        } else if (auto* r = dynamic_cast<frm_150_Richiesta*>(&f)) {
            for (int i : r->opt1.indices())
                if (r->opt1(i).visible() && r->opt1(i).enabled()) {
                    r->opt1(i).setValue(true);
                    break;
                }
            r->cmd1(0).click();
        }
        if (finestra && finestra->loaded()) finestra->unload();
    }
};

// A window played, closed without saving (its questions answered No).
void chiudi(ui::Form& f) {
    auto servizi = std::make_shared<Preparazione>();
    servizi->chiusura = true;
    const auto boxPrima = ui::currentMessageBoxService();
    ui::setMessageBoxService(servizi);
    if (f.loaded()) f.unload();
    ui::setMessageBoxService(boxPrima);
}

// Every form the prepared filing's workbench offers to add, added once, so
// that their windows are played too.
void aggiungiOgniModulo(frm_4_GruppoModelliPratiche& banco) {
    auto servizi = std::make_shared<Preparazione>();
    const auto boxPrima = ui::currentMessageBoxService();
    ui::setMessageBoxService(servizi);
    ui::setDialogService(servizi);
    // The entries, read from the list a first opening shows.
    strada::seleziona(banco, QStringLiteral("B"));
    banco.mnu_aggungiModulo_Click();
    const QStringList voci = servizi->offerte;
    for (const QString& v : voci) {
        QPointer<frm_4_GruppoModelliPratiche> b(&banco);
        if (!b || !b->loaded()) break;
        strada::seleziona(*b, QStringLiteral("B"));
        servizi->voce = v;
        b->mnu_aggungiModulo_Click();
    }
    // Every panel of every form ticked, so that each window opens.
    QStringList chiavi;
    for (int i = 1; i <= banco.tvModuli->nodeCount(); ++i) chiavi << banco.tvModuli->node(vb::Variant(i))->key();
    for (const QString& chiave : chiavi) {
        strada::seleziona(banco, chiave);
        banco.LabSelectAll_Click();
    }
    ui::setMessageBoxService(boxPrima);
    ui::setDialogService(nullptr);
    if (qEnvironmentVariableIsSet("MONKEY_VERBOSE"))
        std::fprintf(stderr, "monkey: offered %s\nmonkey: the tree %s\n", voci.join(QStringLiteral(" | ")).toLocal8Bit().constData(),
                     strada::nodi(banco).toLocal8Bit().constData());
}

class Scimmia : public uitest::UiTest, public ::testing::WithParamInterface<unsigned> {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Documents "opened" start nothing.
        win::setDocumentOpener(QStringLiteral("true"));
        programma = std::make_unique<strada::Programma>(strada::Programma::Profilo::completo);
        ASSERT_TRUE(programma->avviaInProcesso()) << "the program starts on its folder";
        ASSERT_TRUE(mdiFrmCaricata());
        // The prepared filing: the SDK's sample imported through the main window.
        const QString esempio = programma->percorso(QStringLiteral("sdk/esempio-S1.U3T.XML"));
        ASSERT_TRUE(QFileInfo::exists(esempio));
        dialogs->answerFile(esempio);
        boxes->answer(ui::vbOK, QStringLiteral("Mancano i seguenti campi obbligatori:"));
        ASSERT_TRUE(mdiFrm().voce(QStringLiteral("mnuImportaPratica")).click());
        auto* banco = strada::finestraAperta<frm_4_GruppoModelliPratiche>(QStringLiteral("frm_4"));
        ASSERT_NE(banco, nullptr);
        aggiungiOgniModulo(*banco);
        ui::setDialogService(dialogs);
    }
    void TearDown() override {
        if (programma) programma->chiudiInProcesso();
        if (programma) {
            // The database still opens and answers.
            try {
                dao::DatabasePtr db = programma->apriDatabase();
                auto rs = db->openRecordset(QStringLiteral("SELECT COUNT(*) FROM PRATICHE"), {}, dao::dbOpenSnapshot);
                EXPECT_FALSE(rs->eof()) << "seed " << GetParam();
                db->close();
            } catch (const std::exception& e) {
                ADD_FAILURE() << "seed " << GetParam() << ": the database no longer opens: " << e.what();
            }
        }
        programma.reset();
        win::setDocumentOpener(QString());
        UiTest::TearDown();
    }

    std::unique_ptr<strada::Programma> programma;
};

TEST_P(Scimmia, NoWindowMeetsAFault) {
    const unsigned seme = GetParam();
    QStringList guasti;
    {
        scimmia::Scimmia s(seme, [&guasti](const QString& g) {
            if (guasti.size() < 20) guasti << g;
        });
        s.escludiMenu(kEsclusi);
        s.installa();
        const int n = eventi();

        // The workbench of the prepared filing, then each form of its tree.
        if (auto* banco = strada::finestraAperta<frm_4_GruppoModelliPratiche>(QStringLiteral("frm_4"))) {
            QStringList chiavi;
            for (int i = 1; i <= banco->tvModuli->nodeCount(); ++i) chiavi << banco->tvModuli->node(vb::Variant(i))->key();
            for (const QString& chiave : chiavi) {
                QPointer<frm_4_GruppoModelliPratiche> b = strada::finestraAperta<frm_4_GruppoModelliPratiche>(QStringLiteral("frm_4"));
                if (!b) break;
                // A window the run closed early is opened again, up to
                // three times, until it had its events.
                bool giocata = false;
                const int inizio = s.eventiGiocati();
                for (int volta = 0; volta < 3 && s.eventiGiocati() - inizio < n && b; ++volta) {
                    // A form the run has removed meanwhile is not there to open.
                    bool presente = false;
                    for (int i = 1; i <= b->tvModuli->nodeCount(); ++i)
                        presente = presente || b->tvModuli->node(vb::Variant(i))->key() == chiave;
                    if (!presente) break;
                    const QList<ui::Form*> prima = ui::forms();
                    strada::seleziona(*b, chiave);
                    b->tvModuli_DblClick();
                    bool aperta = false;
                    for (ui::Form* f : QList<ui::Form*>(ui::forms()))
                        if (!prima.contains(f) && f->loaded() && f->isVisible()) {
                            QPointer<ui::Form> finestra(f);
                            s.gioca(*f, n - (s.eventiGiocati() - inizio));
                            aperta = giocata = true;
                            if (finestra && finestra->loaded()) chiudi(*finestra);
                        }
                    if (!aperta) break;
                    b = strada::finestraAperta<frm_4_GruppoModelliPratiche>(QStringLiteral("frm_4"));
                }
                if (!giocata && qEnvironmentVariableIsSet("MONKEY_VERBOSE"))
                    std::fprintf(stderr, "monkey: no window opened for %s\n", chiave.toLocal8Bit().constData());
            }
            if (QPointer<frm_4_GruppoModelliPratiche> b = strada::finestraAperta<frm_4_GruppoModelliPratiche>(QStringLiteral("frm_4")))
                s.gioca(*b, n);
        }
        // The main window with its index and whatever its menus open (the
        // new-filing wizard among them).
        if (mdiFrmCaricata()) {
            if (ui::Menu& nuova = mdiFrm().voce(QStringLiteral("mnuNuovaPratica")); nuova.canBeChosen()) nuova.click();
            if (mdiFrmCaricata()) s.gioca(mdiFrm(), n);
        }
        std::fprintf(stderr, "monkey seed %u: %d events, %d boxes\n", seme, s.eventiGiocati(), s.boxRisposti());
    }
    for (const QString& g : guasti) ADD_FAILURE() << g.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Semi, Scimmia, ::testing::ValuesIn(semi()));

}  // namespace
