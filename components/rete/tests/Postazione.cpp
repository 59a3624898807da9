// A workstation of the multi-workstation tests, in a process of its own (see
// Postazioni.h): one test, which does what its environment asks and fails on
// whatever goes wrong on the way (an unexpected window, a filing that does
// not open, a form that is not saved).

#include "desktop/filing/frm_3_NuovaPratica_2.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/forms/s1/frm_11_ModuloS1.h"
#include "desktop/shell/MDIFrm.h"
#include "desktop/shell/frm_1_Indice.h"
#include "platform/win/Percorsi.h"
#include "components/rete/tests/Postazioni.h"
#include "tests/strada/Banco.h"
#include "tests/strada/Programma.h"
#include "tests/support/UiTest.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTest>
#include <QThread>

#include <cstdio>


namespace {

void riga(const QString& testo) {
    std::printf("@@ %s\n", testo.toUtf8().constData());
    std::fflush(stdout);
}

QString ambiente(const char* nome) { return qEnvironmentVariable(nome); }

class Postazione : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        if (ambiente("ZELVO_POSTAZIONE_CARTELLA").isEmpty()) GTEST_SKIP() << "started by the multi-workstation tests only";
        // Every box is answered with its default button and told.
        ui::setMessageBoxService(std::make_shared<ui::SilentMessageBoxService>(
            [](const QString& l) { riga(QStringLiteral("BOX ") + QString(l).replace(QLatin1Char('\n'), QLatin1Char(' '))); }));
        // The server's password, when it is asked for: typed, and told.
        if (const QString parola = ambiente("ZELVO_POSTAZIONE_PAROLA"); !parola.isEmpty())
            dialogs->driveModal(QStringLiteral("frmPasswordServer"), [parola](ui::Form& f) {
                riga(QStringLiteral("PAROLA ") + static_cast<ui::Label*>(f.control(QStringLiteral("lblRichiesta")))->caption());
                auto* casella = static_cast<ui::TextBox*>(f.control(QStringLiteral("txtPassword")));
                strada::digita(*casella, parola);
                QTest::keyClick(casella->editor(), Qt::Key_Return);  // as OK
            });
        win::setProgramFolder(ambiente("ZELVO_POSTAZIONE_CARTELLA"));
        win::setDrive(QLatin1Char('C'), ambiente("ZELVO_POSTAZIONE_DISCO"));
        globali_ = std::make_unique<GlobaliDiProva>();
        ASSERT_TRUE(strada::avviaProgramma()) << "the program starts on the shared database";
        riga(QStringLiteral("AVVIATA"));
    }
    void TearDown() override {
        if (MDIFrm* w = mdiFrmCorrente()) {
            w->unload();
            delete w;
        }
        globali_.reset();
        UiTest::TearDown();
    }

    // A new filing of form S1 for a new company, through the wizard: its id,
    // with its workbench open; 0 when it did not open.
    long nuovaPratica(int numero) {
        const QString sigla = ambiente("ZELVO_POSTAZIONE_SIGLA");
        strada::Impresa impresa{QStringLiteral("IMPRESA ") + sigla + QLatin1Char(' ') + QString::number(numero),
                                postazioni::partitaIva(sigla.at(0).unicode() - 'A' + 10, numero), QStringLiteral("SR"), QStringLiteral("RM"), QString()};
        strada::nuovaPratica(*dialogs, 1, 1, QStringLiteral("S1"), QString(),
                             [&](frm_3_NuovaPratica_2& f) { strada::impresaNuova(*dialogs, f, impresa); });
        if (!bancoDiLavoroAperto()) return 0;
        riga(QStringLiteral("CREATA ") + QString::number(globali().idPraticaCorrente));
        return globali().idPraticaCorrente;
    }

    // The seat's street typed in S1 and saved; the workbench closed.
    void salvaSede(long id, const QString& via) {
        frm_4_GruppoModelliPratiche& b = *bancoDiLavoroAperto();
        strada::seleziona(b, QStringLiteral("B"));
        for (int r : {5, 8, 10, 66}) strada::spunta(b, r);
        auto* s1 = strada::apriModulo<frm_11_ModuloS1>(b, QStringLiteral("S1"), QStringLiteral("frm_11_ModuloS1"));
        ASSERT_NE(s1, nullptr);
        s1->SSTab1->setTab(2);
        s1->txtPrv(0).setText(QStringLiteral("RM"));
        s1->txt(42).setText(QStringLiteral("ROMA"));
        s1->txt(7).setText(QStringLiteral("00184"));
        s1->txt(8).setText(via);
        s1->txt(9).setText(QStringLiteral("1"));
        s1->cmd_Salva->setValue(true);
        if (!s1->datiModificati) riga(QStringLiteral("SALVATA ") + QString::number(id) + QLatin1Char(' ') + via);
        s1->cmd_Chiudi->setValue(true);
        b.cmdChiudi->setValue(true);
        EXPECT_EQ(bancoDiLavoroAperto(), nullptr) << "the workbench closes";
    }

    std::unique_ptr<GlobaliDiProva> globali_;
};

TEST_F(Postazione, DoesWhatItIsAsked) {
    const QString comando = ambiente("ZELVO_POSTAZIONE_COMANDO");
    if (comando == QLatin1String("crea")) {
        ASSERT_GT(nuovaPratica(1), 0);
        // Holds the filing until the process is ended.
        while (true) {
            QCoreApplication::processEvents();
            QThread::msleep(20);
        }
    }
    if (comando == QLatin1String("apri")) {
        // From the index, as soon as the filing's holder lets it go.
        const long id = ambiente("ZELVO_POSTAZIONE_PRATICA").toLong();
        QDeadlineTimer fine(60000);
        while (!bancoDiLavoroAperto() && !fine.hasExpired()) {
            mdiFrm().abilitDisabilitaIndice();
            auto* indice = strada::finestraAperta<frm_1_Indice>(QStringLiteral("frm_1_Indice"));
            if (!indice) {
                mdiFrm().voce(QStringLiteral("mnuIndice")).click();
                indice = strada::finestraAperta<frm_1_Indice>(QStringLiteral("frm_1_Indice"));
            }
            ASSERT_NE(indice, nullptr);
            for (int r = 1; r < indice->Grid->rows(); ++r)
                if (indice->Grid->textMatrix(r, 1) == QString::number(id)) indice->Salta_a_Riga(r);
            // Refused while it is held: told in a box, and tried again.
            strada::premi(indice->Cmd(1));
            if (!bancoDiLavoroAperto()) QThread::msleep(50);
        }
        ASSERT_NE(bancoDiLavoroAperto(), nullptr);
        riga(QStringLiteral("APERTA ") + QString::number(id));
        while (true) {
            QCoreApplication::processEvents();
            QThread::msleep(20);
        }
    }
    if (comando == QLatin1String("anagrafiche")) {
        // Once the start file exists: the companies' file imported through
        // the registry menu, every company found taken from the file.
        const QString via = ambiente("ZELVO_POSTAZIONE_VIA");
        while (!QFileInfo::exists(via)) {
            QCoreApplication::processEvents();
            QThread::msleep(20);
        }
        dialogs->answerFile(ambiente("ZELVO_POSTAZIONE_FILE"));
        dialogs->driveModal(QStringLiteral("frm_401_ImportAnagrafiche"),
                            [](ui::Form& f) { static_cast<ui::CommandButton*>(f.control(QStringLiteral("cmdTutti")))->click(); });
        mdiFrm().voce(QStringLiteral("mnuImportaAnagraficheImprese")).click();
        riga(QStringLiteral("FINE"));
        return;
    }
    ASSERT_EQ(comando, QStringLiteral("lavora"));
    const QString via = ambiente("ZELVO_POSTAZIONE_VIA");
    while (!QFileInfo::exists(via)) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    QDeadlineTimer fine(ambiente("ZELVO_POSTAZIONE_SECONDI").toInt() * 1000);
    for (int n = 1; !fine.hasExpired() && !HasFatalFailure(); ++n) {
        const long id = nuovaPratica(n);
        ASSERT_GT(id, 0) << "filing " << n << " opens in its workbench";
        salvaSede(id, QStringLiteral("VIA ") + ambiente("ZELVO_POSTAZIONE_SIGLA") + QLatin1Char('-') + QString::number(n));
    }
    riga(QStringLiteral("FINE"));
}

}  // namespace
