// The program's part of the event boundary: an error that leaves a form
// window's handler rolls its transaction back, goes to the program's error
// log and to the error box, and the window goes on working.

#include "core/data/Transazione.h"
#include "desktop/framework/ReteErrori.h"
#include "desktop/framework/tests/ModuloDiProva.h"
#include "tests/support/ErrorOf.h"

#include <QTest>

namespace {

class ReteErrori : public prova::BaseModulo {
protected:
    void SetUp() override {
        BaseModulo::SetUp();
        creaStati();
        installaReteErrori();
    }
    void TearDown() override {
        ui::setErrorLogWriter(nullptr);
        w.reset();
        BaseModulo::TearDown();
    }
    std::unique_ptr<prova::FinestraProva> w;
};

TEST_F(ReteErrori, AnErrorLeavingAHandlerRollsBackItsWritesAndIsLoggedAndShown) {
    programma->writeFile(QStringLiteral("EsitiValidazione/Errori.log"), "voce precedente\r\n");
    w = std::make_unique<prova::FinestraProva>();
    w->OpenForm();
    uitest::showActive(w.get());
    // A handler of the window's own that writes in a transaction and fails.
    w->Cmd(0).onClick = [this] {
        dati::Transazione t;
        esegui(QStringLiteral("UPDATE MODULO_PROVA SET Denominazione = 'SCRITTA A META'"));
        throw vb::Errore(3420, QStringLiteral("Oggetto non valido o non più impostato."));
    };
    w->SSTab1->setTab(2);
    boxes->answer(ui::vbOK, QStringLiteral("Errore n. 3420 - Oggetto non valido o non più impostato."));
    QTest::mouseClick(&w->Cmd(0), Qt::LeftButton);

    ASSERT_EQ(boxes->shown().size(), 1);
    EXPECT_EQ(boxes->shown().first().request.title.toStdString(), "Cmd_Click");
    EXPECT_EQ(testo(QStringLiteral("SELECT Denominazione FROM MODULO_PROVA")).toStdString(), "ROSSI SRL");
    EXPECT_EQ(testsupport::errorOf([] { dao::dbEngine().workspace(0)->commitTrans(); }), 3034)
        << "no transaction is left open";
    const QString log = QString::fromLatin1(programma->readFile(QStringLiteral("EsitiValidazione/Errori.log")));
    EXPECT_TRUE(log.startsWith(QStringLiteral("voce precedente\r\n"))) << "earlier entries stay";
    EXPECT_TRUE(log.contains(QStringLiteral("] - Cmd_Click\r\nErrore n. 3420 - Oggetto non valido o non pi")))
        << log.toStdString();

    // The window goes on: its save writes.
    w->txt(0).setText(QStringLiteral("BIANCHI SPA"));
    w->cmd_Salva_Click();
    EXPECT_EQ(testo(QStringLiteral("SELECT Denominazione FROM MODULO_PROVA")).toStdString(), "BIANCHI SPA");
}

}  // namespace
