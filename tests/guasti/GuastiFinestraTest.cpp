// A form window's saves on a disk that fills, or errs, at one of their writes
// (each of them in turn): a grid row's Ok, and Applica with a grid row still
// open written in the save's transaction. The user reads the disk's message in
// the program's words, once, without a column's name; the archive keeps the
// rows it had (the form row, its rows, the filing's state); once the disk has
// room again, the same save goes through. On a server, the same Applica with
// the workstation's session ended in the middle of its writes.

#include "core/common/Globali.h"
#include "desktop/framework/tests/ModuloDiProva.h"
#include "platform/dao/tests/DiscoDiProva.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/DiscoPiccolo.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/UiTest.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

#include <QTest>

#include <gtest/gtest.h>

#include <optional>

#include <sys/mount.h>

namespace {

using discoprova::Guasto;

struct Caso {
    const char* nome;
    Guasto guasto;
    long numero;
    const char* testo;
    bool applica;  // Applica with the row open, or the row's Ok
};

// The sample form's fixture on a local file or on the test server: the rows
// a save may write, and the window.
class ArchivioFinestra : public prova::BaseModulo {
protected:
    explicit ArchivioFinestra(bool server) : server_(server) {}
    void SetUp() override {
        if (server_ != support::serverMode()) GTEST_SKIP() << (server_ ? "no test server" : "a local disk");
        BaseModulo::SetUp();
    }
    void TearDown() override {
        if (IsSkipped()) return;
        scaricaFinestre();
        w.reset();
        BaseModulo::TearDown();
    }
    // The rows the saves may write.
    QString archivio() {
        QString s = testo(QStringLiteral("SELECT Comune FROM MODULO_PROVA WHERE IDMODULO_PROVA = 1")) + QLatin1Char('|') +
                    testo(QStringLiteral("SELECT Stato FROM PRATICHE WHERE IDPratica = 1"));
        auto rs = baseDati().openRecordset(QStringLiteral("SELECT IDFiglio, Descrizione FROM FIGLIO_PROVA ORDER BY IDFiglio"), dao::Params(),
                                           dao::dbOpenSnapshot);
        for (; !rs->eof(); rs->moveNext())
            s += QLatin1Char('|') + rs->fields(0).value().toText() + rs->fields(1).value().toText();
        return s;
    }
    std::unique_ptr<prova::FinestraProva> w;

private:
    bool server_;
};

class GuastiFinestra : public ArchivioFinestra, public ::testing::WithParamInterface<Caso> {
protected:
    GuastiFinestra() : ArchivioFinestra(false) {}
    void SetUp() override {
        disco.emplace();
        ArchivioFinestra::SetUp();
    }
    void TearDown() override {
        ArchivioFinestra::TearDown();
        disco.reset();
    }
    std::optional<discoprova::Disco> disco;
};

TEST_P(GuastiFinestra, IlMessaggioDelDiscoELArchivioComeEra) {
    const Caso& c = GetParam();
    const QString prima = archivio();
    // Every box recorded and answered with its default button: which ones a
    // save shows depends on whether its write failed.
    auto visti = std::make_shared<ui::ScriptedMessageBoxService>([](const QString&) {});
    ui::setMessageBoxService(visti);
    int falliti = 0;
    for (int punto = 0;; ++punto) {
        SCOPED_TRACE(testing::Message() << "write " << punto);
        w = std::make_unique<prova::FinestraProva>(QString(), c.applica);
        prova::FinestraProva& f = *w;
        f.OpenForm();
        f.txt(2).setText(QStringLiteral("NAPOLI"));
        f.Cmd(0).setValue(true);  // a new row
        f.txt(3).setText(QStringLiteral("TERZA"));
        f.txt(4).setText(QStringLiteral("3"));
        const qsizetype mostrati = visti->shown().size();
        disco->guastaLaScrittura(punto, c.guasto);
        if (c.applica) f.cmd_Salva_Click();
        else f.Cmd(2).setValue(true);
        const bool guastato = disco->guastata();
        disco->ripara();
        QStringList testi;
        for (qsizetype i = mostrati; i < visti->shown().size(); ++i) testi << visti->shown().at(i).request.prompt;
        if (!guastato) {
            EXPECT_TRUE(testi.isEmpty()) << testi.join(QLatin1Char('/')).toStdString();
            EXPECT_EQ(archivio().count(QStringLiteral("TERZA")), 1) << archivio().toStdString();
            break;
        }
        ++falliti;
        // One box, the disk's message (as the program reports an error, or
        // alone): no column's name after it, no engine's error after it; a
        // full disk names the database's folder.
        ASSERT_EQ(testi.size(), 1) << testi.join(QLatin1Char('/')).toStdString();
        if (c.numero == 3026)
            EXPECT_TRUE(testi.first().startsWith(QString::fromUtf8(c.testo)) &&
                        testi.first().contains(QFileInfo(globali().dbZelvo->name()).absolutePath()))
                << testi.first().toStdString();
        else
            EXPECT_TRUE(testi.first() == QString::fromUtf8(c.testo) ||
                        testi.first() == QStringLiteral("Errore n. %1 - %2").arg(c.numero).arg(QString::fromUtf8(c.testo)))
                << testi.first().toStdString();
        EXPECT_EQ(archivio(), prima) << "no stray row";
        scaricaFinestre();
        w.reset();
        if (HasFailure()) break;
    }
    ui::setMessageBoxService(boxes);
    EXPECT_GT(falliti, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, GuastiFinestra,
    ::testing::Values(Caso{"OkDellaRigaDiscoPieno", Guasto::Pieno, 3026, "Spazio su disco insufficiente nella cartella ", false},
                      Caso{"OkDellaRigaErroreDelDisco", Guasto::ErroreIO, 3043, "Errore del disco o della rete.", false},
                      Caso{"ApplicaDiscoPieno", Guasto::Pieno, 3026, "Spazio su disco insufficiente nella cartella ", true},
                      Caso{"ApplicaErroreDelDisco", Guasto::ErroreIO, 3043, "Errore del disco o della rete.", true}),
    [](const testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

void premi(ui::CommandButton& pulsante) {
    ASSERT_TRUE(pulsante.isVisible() && pulsante.isEnabled()) << pulsante.name().toStdString();
    QTest::mouseClick(&pulsante, Qt::LeftButton);
}

// The database's folder made read-only while the window is open (bound on
// itself read-only, in a mount namespace of the test's own): Applica tells
// that the folder is read-only and names it, not a fault of the disk or of
// the network; the archive keeps its rows; once the folder can be written,
// the same Applica stores what was typed.
class CartellaDiSolaLettura : public ArchivioFinestra {
protected:
    CartellaDiSolaLettura() : ArchivioFinestra(false) {}
};

TEST_F(CartellaDiSolaLettura, ApplicaLoDiceENominaLaCartella) {
    testsupport::DiscoPiccolo spazio(64);  // (for the mount namespace of its own)
    if (!spazio.montato()) GTEST_SKIP() << "no mount namespace: " << spazio.motivo().toStdString();
    const QString prima = archivio();
    // The filing's panels, as the workbench lists them.
    creaStati();
    auto visti = std::make_shared<ui::ScriptedMessageBoxService>([](const QString&) {});
    ui::setMessageBoxService(visti);
    w = std::make_unique<prova::FinestraProva>(QString(), true);
    prova::FinestraProva& f = *w;
    f.OpenForm();
    f.SSTab1->setTab(1);
    digita(f.txt(2), QStringLiteral("NAPOLI"));
    const QString cartella = QFileInfo(globali().dbZelvo->name()).absolutePath();
    const QByteArray c = QFile::encodeName(cartella);
    ASSERT_EQ(::mount(c.constData(), c.constData(), nullptr, MS_BIND, nullptr), 0);
    ASSERT_EQ(::mount(nullptr, c.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0);
    qsizetype mostrati = visti->shown().size();
    premi(*f.cmd_Salva);
    QStringList testi;
    for (qsizetype i = mostrati; i < visti->shown().size(); ++i)
        testi << visti->shown().at(i).request.title + QStringLiteral(": ") + visti->shown().at(i).request.prompt;
    const bool uno = visti->shown().size() == mostrati + 1;
    if (!uno) ::umount(c.constData());
    ASSERT_TRUE(uno) << testi.join(QStringLiteral(" / ")).toStdString();
    const ui::MessageBoxRequest& box = visti->shown().last().request;
    EXPECT_TRUE(box.prompt.contains(QStringLiteral("La cartella ") + cartella + QStringLiteral(" della base dati è di sola lettura")))
        << box.prompt.toStdString();
    EXPECT_NE(box.title, QStringLiteral("Base dati in rete"));
    EXPECT_FALSE(box.prompt.contains(QStringLiteral("Errore del disco o della rete"))) << box.prompt.toStdString();
    ASSERT_EQ(::umount(c.constData()), 0);
    EXPECT_EQ(archivio(), prima) << "no stray row";
    mostrati = visti->shown().size();
    premi(*f.cmd_Salva);
    EXPECT_EQ(visti->shown().size(), mostrati) << "the save goes through: " << visti->shown().last().request.prompt.toStdString();
    EXPECT_TRUE(archivio().startsWith(QStringLiteral("NAPOLI|"))) << archivio().toStdString();
    ui::setMessageBoxService(boxes);
}

// On a server the workstation's session ends in the middle of Applica with a
// grid row still open, as the server writes the form row, or the grid's row
// (a trigger ends it there): the user reads the program's message about the
// link, once, in place of the engine's; the archive keeps the rows it had;
// the window keeps what was typed, and once the session can stay the same
// Applica stores it.
class SessioneFinita : public ArchivioFinestra {
protected:
    SessioneFinita() : ArchivioFinestra(true) {}
};

TEST_F(SessioneFinita, LArchivioSulServerELaFinestraRestanoComeErano) {
    const QString prima = archivio();
    baseDati().sessionValue(QStringLiteral("CREATE FUNCTION prova_fine_sessione() RETURNS trigger LANGUAGE plpgsql AS "
                                           "$$ BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); RETURN NEW; END $$"));
    // The filing's panels, as the workbench lists them.
    creaStati();
    auto visti = std::make_shared<ui::ScriptedMessageBoxService>([](const QString&) {});
    ui::setMessageBoxService(visti);
    w = std::make_unique<prova::FinestraProva>(QString(), true);
    prova::FinestraProva& f = *w;
    f.OpenForm();
    f.SSTab1->setTab(1);
    digita(f.txt(2), QStringLiteral("NAPOLI"));
    f.SSTab1->setTab(2);
    premi(f.Cmd(0));  // a new row
    digita(f.txt(3), QStringLiteral("TERZA"));
    digita(f.txt(4), QStringLiteral("3"));
    for (const char* tabella : {"modulo_prova", "figlio_prova"}) {
        SCOPED_TRACE(tabella);
        baseDati().sessionValue(QStringLiteral("CREATE TRIGGER prova_fine_sessione AFTER INSERT OR UPDATE ON %1 FOR EACH ROW "
                                               "EXECUTE FUNCTION prova_fine_sessione()")
                                    .arg(QLatin1String(tabella)));
        const qsizetype mostrati = visti->shown().size();
        premi(*f.cmd_Salva);
        QStringList testi;
        for (qsizetype i = mostrati; i < visti->shown().size(); ++i) testi << visti->shown().at(i).request.prompt;
        ASSERT_EQ(testi.size(), 1) << testi.join(QLatin1Char('/')).toStdString();
        // The program's own words about the link, alone: no engine's text,
        // no report of an error with its number.
        EXPECT_TRUE(testi.first() == QStringLiteral("Errore del disco o della rete.") ||
                    testi.first().startsWith(QStringLiteral("Il collegamento con")))
            << testi.first().toStdString();
        EXPECT_EQ(archivio(), prima) << "no stray row";
        EXPECT_EQ(f.txt(2).text(), QStringLiteral("NAPOLI"));
        EXPECT_EQ(f.txt(3).text(), QStringLiteral("TERZA"));
        EXPECT_EQ(f.txt(4).text(), QStringLiteral("3"));
        EXPECT_TRUE(f.datiModificati) << "the changes are still to be saved";
        baseDati().sessionValue(QStringLiteral("DROP TRIGGER prova_fine_sessione ON %1").arg(QLatin1String(tabella)));
        if (HasFailure()) break;
    }
    const qsizetype mostrati = visti->shown().size();
    premi(*f.cmd_Salva);
    QStringList dopoTesti;
    for (qsizetype i = mostrati; i < visti->shown().size(); ++i) dopoTesti << visti->shown().at(i).request.prompt;
    EXPECT_TRUE(dopoTesti.isEmpty()) << "the save goes through: " << dopoTesti.join(QLatin1Char('/')).toStdString();
    EXPECT_FALSE(f.datiModificati);
    const QString dopo = archivio();
    EXPECT_TRUE(dopo.startsWith(QStringLiteral("NAPOLI|"))) << dopo.toStdString();
    EXPECT_EQ(dopo.count(QStringLiteral("TERZA")), 1) << dopo.toStdString();
    ui::setMessageBoxService(boxes);
}

}  // namespace
