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

#include <sys/mount.h>

#include <functional>
#include <vector>

namespace {

// The state and error of the response's only action.
std::pair<QString, QString> esito(const QString& risposta) {
    xml::Document r;
    // An unreadable response gives an empty state, which equals neither "0" nor "1", so the
    // caller's check fails and can print the parse reason.
    if (!r.load(risposta)) return {QString(), QStringLiteral("no answer: ") + r.parseError().reason};
    const xml::Node stato = r.selectSingleNode(QStringLiteral("/risposta/azione/@stato"));
    const xml::Node errore = r.selectSingleNode(QStringLiteral("/risposta/azione/@errore"));
    // A missing attribute becomes a null string, which compares equal to an empty one. A
    // successful action without errore therefore matches the pair of "1" and QString().
    return {stato.isNull() ? QString() : stato.text(), errore.isNull() ? QString() : errore.text()};
}

// Reads the filing's state straight from the archive, through a connection opened and closed
// within the call, so none of the test's own stays open while the program runs. A filing that is
// not there gives -1.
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
    // Without the small file system the disk cannot be filled for real, so the test is skipped
    // rather than failed.
    if (!uscita.montato()) GTEST_SKIP() << "no small file system: " << uscita.motivo().toStdString();
    strada::Programma programma;
    const QString importazione = programma.richiestaDiEsempio(false);
    ASSERT_FALSE(importazione.isEmpty());
    const QString risposta = programma.percorso(QStringLiteral("risposta.xml"));
    // The exit code only says that the request was handled: the failed exports below return 0 as
    // well. Whether the action succeeded is read from the response.
    ASSERT_EQ(programma.esegui({QStringLiteral("/s"), importazione, risposta}), 0);
    ASSERT_EQ(esito(risposta).first, "1") << esito(risposta).second.toStdString();
    const QString codice = QStringLiteral("C15A1200");
    const long prima = stato(programma, codice);
    // 40 is the state a successful export leaves at the end of this test. Starting below it is
    // what lets the comparison with prima show that a failed export kept nothing of its
    // validation.
    ASSERT_LT(prima, 40) << "imported, not validated";

    const QString cartella = uscita.path(QStringLiteral("esportate"));
    // Made while there is still room, so that the later failure concerns the data file and not
    // this folder.
    ASSERT_TRUE(QDir().mkpath(cartella));
    const QString esportazione = programma.percorso(QStringLiteral("esportazione.xml"));
    {
        // The inner block closes the file at its end, so the whole request is on disk before the
        // program reads it. The same request then serves the failing runs and the final one.
        QFile f(esportazione);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("<richiesta software=\"Gestionale\"><esportazione id=\"esporta\"><codiceZelvo>%1</codiceZelvo>"
                               "<sovrascrittura>true</sovrascrittura><pathU3t>%2</pathU3t></esportazione></richiesta>")
                    .arg(codice, cartella)
                    .toUtf8());
    }
    // With 0 nothing of the file fits; with 2048 a beginning of it may be written before the disk
    // is full, and that part has to disappear too.
    for (qint64 liberi : {0, 2048}) {
        SCOPED_TRACE(liberi);
        ASSERT_TRUE(uscita.riempi(liberi));
        ASSERT_EQ(programma.esegui({QStringLiteral("/s"), esportazione, risposta}), 0);
        const auto [fatto, errore] = esito(risposta);
        EXPECT_EQ(fatto, "0");
        EXPECT_EQ(errore, QStringLiteral("Impossibile creare correttamente il file pratica. Spazio su disco insufficiente nella cartella ") +
                              cartella + QLatin1Char('.'));
        EXPECT_EQ(stato(programma, codice), prima);
        // Hidden entries are listed too, so a leftover whose name starts with a dot would also be
        // found. The filing's own subfolder must be gone as well, since the list has to be empty.
        EXPECT_EQ(QDir(cartella).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList())
            << "no empty or partial file, no folder";
        // Removes the file that takes up the space, so the next round can fill the disk to its own
        // measure and the export after the loop finds room.
        QFile::remove(uscita.path(QStringLiteral("zavorra")));
    }
    ASSERT_EQ(programma.esegui({QStringLiteral("/s"), esportazione, risposta}), 0);
    EXPECT_EQ(esito(risposta), std::pair(QStringLiteral("1"), QString()));
    EXPECT_EQ(stato(programma, codice), 40);
    xml::Document esportato;
    // The data file lies in a subfolder named after the filing: C15A1200/C15A1200.U3T.XML under
    // the output folder. Loading it shows that it is complete enough to parse, not just present.
    EXPECT_TRUE(esportato.load(cartella + QLatin1Char('/') + codice + QLatin1Char('/') + codice + QStringLiteral(".U3T.XML")))
        << esportato.parseError().reason.toStdString();
}

// The silent export into a folder that cannot take it: the output folder
// read-only, the filing's folder in it read-only, a folder where the data
// file goes. The response says what it found and where; the filing keeps its
// state.
TEST(EsportazioneInUnaCartellaChiusa, DiceCosaTrovaEDove) {
    if (support::serverMode()) GTEST_SKIP() << "the local file";
    testsupport::DiscoPiccolo uscita(4096);
    if (!uscita.montato()) GTEST_SKIP() << "no small file system: " << uscita.motivo().toStdString();
    strada::Programma programma;
    const QString importazione = programma.richiestaDiEsempio(false);
    ASSERT_FALSE(importazione.isEmpty());
    const QString risposta = programma.percorso(QStringLiteral("risposta.xml"));
    ASSERT_EQ(programma.esegui({QStringLiteral("/s"), importazione, risposta}), 0);
    const QString codice = QStringLiteral("C15A1200");
    const long prima = stato(programma, codice);
    // Only the path is set here. Each case creates the folder itself, since they differ in how
    // much of the path exists before the export.
    const QString cartella = uscita.path(QStringLiteral("esportate"));
    const QString pratica = cartella + QLatin1Char('/') + codice;
    const QString esportazione = programma.percorso(QStringLiteral("esportazione.xml"));
    {
        QFile f(esportazione);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("<richiesta software=\"Gestionale\"><esportazione id=\"esporta\"><codiceZelvo>%1</codiceZelvo>"
                               "<sovrascrittura>true</sovrascrittura><pathU3t>%2</pathU3t></esportazione></richiesta>")
                    .arg(codice, cartella)
                    .toUtf8());
    }
    // A folder bound on itself read-only, for as long as the case lasts.
    auto solaLettura = [](const QString& c) {
        const QByteArray p = QFile::encodeName(c);
        // Two calls are needed because Linux ignores the read-only flag on the first bind; it
        // takes effect on the remount. Only this folder becomes read-only, while the rest of the
        // small disk can still be written.
        return ::mount(p.constData(), p.constData(), nullptr, MS_BIND, nullptr) == 0 &&
               ::mount(nullptr, p.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    };
    struct Caso {
        const char* nome;
        // The functions capture the test's local variables by reference, so they may only be
        // called while the test is running.
        std::function<bool()> prepara;
        QString chiusa;  // the folder to open again afterwards
        QString errore;
    };
    // The first two cases differ in what already exists. With only the output folder there, the
    // export fails at creating the filing's folder in it; with that folder present but closed, it
    // fails at the data file. The third creates a directory under the data file's very name and
    // mounts nothing, so its chiusa stays empty.
    const std::vector<Caso> casi = {
        {"output folder read-only", [&] { return QDir().mkpath(cartella) && solaLettura(cartella); }, cartella,
         QStringLiteral("Impossibile creare la cartella di esportazione: la cartella ") + cartella + QStringLiteral(" è di sola lettura.")},
        {"the filing's folder read-only", [&] { return QDir().mkpath(pratica) && solaLettura(pratica); }, pratica,
         QStringLiteral("Impossibile creare correttamente il file pratica: la cartella ") + pratica + QStringLiteral(" è di sola lettura.")},
        {"a folder where the data file goes", [&] { return QDir().mkpath(pratica + QLatin1Char('/') + codice + QStringLiteral(".U3T.XML")); },
         QString(),
         QStringLiteral("Impossibile creare correttamente il file pratica: al posto del file ") + codice +
             QStringLiteral(".U3T.XML nella cartella ") + pratica + QStringLiteral(" c'è una cartella.")},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(c.prepara());
        ASSERT_EQ(programma.esegui({QStringLiteral("/s"), esportazione, risposta}), 0);
        const auto [fatto, errore] = esito(risposta);
        // These checks do not end the test when they fail, so the folder is still unmounted and
        // removed below.
        EXPECT_EQ(fatto, "0");
        EXPECT_EQ(errore, c.errore);
        EXPECT_EQ(stato(programma, codice), prima);
        // The unmount has to come before the removal, because nothing can be deleted through a
        // read-only mount. Clearing the whole output folder then lets the next case start from
        // nothing.
        if (!c.chiusa.isEmpty()) EXPECT_EQ(::umount(QFile::encodeName(c.chiusa).constData()), 0);
        QDir(cartella).removeRecursively();
    }
}

}  // namespace
