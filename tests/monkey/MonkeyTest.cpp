// Random input on the program's windows, each opened on a prepared filing:
// the main window and its index, the new-filing wizard, the filing's
// workbench, and every form window of its tree. Each seed plays a bounded
// number of events; the run fails on an error escaping a handler, a window
// that stops answering, a box whose text is technical, and a database that
// no longer opens.
//
// MONKEY_SEEDS=a,b,...  the seeds (default: fixed ones);
// MONKEY_EVENTS=n       events per window (default: a brief run);
// MONKEY_HANG_SECONDS=s how long an event may take.

#include "tests/monkey/Scimmia.h"

#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/filing/ChiaviAlbero.h"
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
        boxes->answer(ui::vbOK, QStringLiteral("Importata la pratica esempio-S1.U3T.XML con identificativo"));
        boxes->answer(ui::vbOK, QStringLiteral("Mancano i seguenti campi obbligatori:"));
        ASSERT_TRUE(mdiFrm().voce(QStringLiteral("mnuImportaPratica")).click());
        ASSERT_NE(strada::finestraAperta<frm_4_GruppoModelliPratiche>(QStringLiteral("frm_4")), nullptr);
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
            QStringList modelli;
            for (int i = 1; i <= banco->tvModuli->nodeCount(); ++i) {
                const QString m = ChiaviAlbero::modelloDaTesto(banco->tvModuli->node(vb::Variant(i))->text());
                if (!m.isEmpty() && !modelli.contains(m)) modelli << m;
            }
            for (const QString& modello : modelli) {
                QPointer<frm_4_GruppoModelliPratiche> b = strada::finestraAperta<frm_4_GruppoModelliPratiche>(QStringLiteral("frm_4"));
                if (!b) break;
                ui::Node* nodo = strada::nodo(*b, modello);
                if (!nodo) continue;
                const QList<ui::Form*> prima = ui::forms();
                strada::seleziona(*b, nodo->key());
                b->tvModuli_DblClick();
                for (ui::Form* f : QList<ui::Form*>(ui::forms()))
                    if (!prima.contains(f) && f->loaded() && f->isVisible()) {
                        QPointer<ui::Form> finestra(f);
                        s.gioca(*f, n);
                        if (finestra && finestra->loaded()) finestra->unload();
                    }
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
