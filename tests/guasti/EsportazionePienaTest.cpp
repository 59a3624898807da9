// The silent export (newZelvo /s) into a folder whose disk is really full:
// the response says that the data file could not be made, that the disk is
// full, and where; the filing keeps its state (the validation the export ran
// is not kept), and nothing is left on that disk, however little of the file
// fitted. Once there is room, the same request exports.

#include "tests/strada/Programma.h"
#include "tests/support/DiscoPiccolo.h"
#include "tests/support/FreshDatabase.h"

#include "platform/xml/Document.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// The state and error of the response's only action.
std::pair<QString, QString> esito(const QString& risposta) {
    xml::Document r;
    if (!r.load(risposta)) return {QString(), QStringLiteral("no answer: ") + r.parseError().reason};
    const xml::Node stato = r.selectSingleNode(QStringLiteral("/risposta/azione/@stato"));
    const xml::Node errore = r.selectSingleNode(QStringLiteral("/risposta/azione/@errore"));
    return {stato.isNull() ? QString() : stato.text(), errore.isNull() ? QString() : errore.text()};
}

long stato(const strada::Programma& programma, const QString& codice) {
    dao::DatabasePtr db = programma.apriDatabase();
    auto rs = db->openRecordset(QStringLiteral("SELECT Stato FROM PRATICHE WHERE CodiceZelvo = ?"), dao::Params{vb::Variant(codice)},
                                dao::dbOpenSnapshot);
    const long s = rs->eof() ? -1 : rs->fields(0).value().toLong();
    rs->close();
    db->close();
    return s;
}

TEST(EsportazioneSuDiscoPieno, NonEFattaEDiceDove) {
    if (support::serverMode()) GTEST_SKIP() << "the local file";
    testsupport::DiscoPiccolo uscita(1024);
    if (!uscita.montato()) GTEST_SKIP() << "no small file system: " << uscita.motivo().toStdString();
    strada::Programma programma;
    const QString importazione = programma.richiestaDiEsempio(false);
    ASSERT_FALSE(importazione.isEmpty());
    const QString risposta = programma.percorso(QStringLiteral("risposta.xml"));
    ASSERT_EQ(programma.esegui({QStringLiteral("/s"), importazione, risposta}), 0);
    ASSERT_EQ(esito(risposta).first, "1") << esito(risposta).second.toStdString();
    const QString codice = QStringLiteral("C15A1200");
    const long prima = stato(programma, codice);
    ASSERT_LT(prima, 40) << "imported, not validated";

    const QString cartella = uscita.path(QStringLiteral("esportate"));
    ASSERT_TRUE(QDir().mkpath(cartella));
    const QString esportazione = programma.percorso(QStringLiteral("esportazione.xml"));
    {
        QFile f(esportazione);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("<richiesta software=\"Gestionale\"><esportazione id=\"esporta\"><codiceZelvo>%1</codiceZelvo>"
                               "<sovrascrittura>true</sovrascrittura><pathU3t>%2</pathU3t></esportazione></richiesta>")
                    .arg(codice, cartella)
                    .toUtf8());
    }
    for (qint64 liberi : {0, 2048}) {
        SCOPED_TRACE(liberi);
        ASSERT_TRUE(uscita.riempi(liberi));
        ASSERT_EQ(programma.esegui({QStringLiteral("/s"), esportazione, risposta}), 0);
        const auto [fatto, errore] = esito(risposta);
        EXPECT_EQ(fatto, "0");
        EXPECT_EQ(errore, QStringLiteral("Impossibile creare correttamente il file pratica. Spazio su disco insufficiente nella cartella ") +
                              cartella + QLatin1Char('.'));
        EXPECT_EQ(stato(programma, codice), prima);
        EXPECT_EQ(QDir(cartella).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList())
            << "no empty or partial file, no folder";
        QFile::remove(uscita.path(QStringLiteral("zavorra")));
    }
    ASSERT_EQ(programma.esegui({QStringLiteral("/s"), esportazione, risposta}), 0);
    EXPECT_EQ(esito(risposta), std::pair(QStringLiteral("1"), QString()));
    EXPECT_EQ(stato(programma, codice), 40);
    xml::Document esportato;
    EXPECT_TRUE(esportato.load(cartella + QLatin1Char('/') + codice + QLatin1Char('/') + codice + QStringLiteral(".U3T.XML")))
        << esportato.parseError().reason.toStdString();
}

}  // namespace
