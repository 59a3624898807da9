// A form window's saves on a disk that fills, or errs, at one of their writes
// (each of them in turn): a grid row's Ok, and Applica with a grid row still
// open written in the save's transaction. The user reads the disk's message in
// the program's words, once, without a column's name; the archive keeps the
// rows it had (the form row, its rows, the filing's state); once the disk has
// room again, the same save goes through.

#include "desktop/framework/tests/ModuloDiProva.h"
#include "platform/dao/tests/DiscoDiProva.h"
#include "platform/ui/MsgBox.h"

#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

using discoprova::Guasto;

struct Caso {
    const char* nome;
    Guasto guasto;
    long numero;
    const char* testo;
    bool applica;  // Applica with the row open, or the row's Ok
};

class GuastiFinestra : public prova::BaseModulo, public ::testing::WithParamInterface<Caso> {
protected:
    void SetUp() override {
        disco.emplace();
        BaseModulo::SetUp();
    }
    void TearDown() override {
        scaricaFinestre();
        w.reset();
        BaseModulo::TearDown();
        disco.reset();
    }
    // The rows the saves may write.
    QString archivio() {
        QString s = testo(QStringLiteral("SELECT Comune FROM MODULO_PROVA WHERE IDMODULO_PROVA = 1")) + QLatin1Char('|') +
                    testo(QStringLiteral("SELECT Stato FROM PRATICHE WHERE IDPratica = 1"));
        auto rs = baseDati().openRecordset(QStringLiteral("SELECT IDFiglio, Descrizione FROM FIGLIO_PROVA ORDER BY IDFiglio"), {},
                                           dao::dbOpenSnapshot);
        for (; !rs->eof(); rs->moveNext())
            s += QLatin1Char('|') + rs->fields(0).value().toText() + rs->fields(1).value().toText();
        return s;
    }
    std::optional<discoprova::Disco> disco;
    std::unique_ptr<prova::FinestraProva> w;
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
        // alone): no column's name after it, no engine's error after it.
        ASSERT_EQ(testi.size(), 1) << testi.join(QLatin1Char('/')).toStdString();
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
    ::testing::Values(Caso{"OkDellaRigaDiscoPieno", Guasto::Pieno, 3026, "Spazio su disco insufficiente.", false},
                      Caso{"OkDellaRigaErroreDelDisco", Guasto::ErroreIO, 3043, "Errore del disco o della rete.", false},
                      Caso{"ApplicaDiscoPieno", Guasto::Pieno, 3026, "Spazio su disco insufficiente.", true},
                      Caso{"ApplicaErroreDelDisco", Guasto::ErroreIO, 3043, "Errore del disco o della rete.", true}),
    [](const testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

}  // namespace
