// The program killed in the middle of the import window's import, and of
// "&Avvia", at each of a spread of their writes: the archive opens again
// whole (the engine's check finds nothing), as it was before or as it is
// after, never in between; the same import then goes through.

#include "desktop/shell/tests/ProgrammaDiProva.h"
#include "platform/win/Profili.h"
#include "tests/guasti/RigheArchivio.h"
#include "tests/support/FreshDatabase.h"

#include <QFile>
#include <QMap>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

class Uccisioni : public ::testing::Test {
protected:
    void SetUp() override {
        if (support::serverMode()) GTEST_SKIP() << "the local file";
        p.creaDatabase();
        p.creaAggiornamento();
        p.completaProfilo();
        p.scriviChiave("Percorsi", "CLEAN", "1");
        p.folder.copyFromInstall(QStringLiteral("LIB/u3t.xsd"));
        p.folder.copyFromInstall(QStringLiteral("sdk/esempio-S1.U3T.XML"));
        p.chiudi();
    }
    // Runs the program importing the sample, killed at write morte (-1:
    // never): whether it finished.
    bool importa(int morte, int* scritture = nullptr) {
        QProcess figlio;
        figlio.setProcessChannelMode(QProcess::SeparateChannels);
        figlio.start(QStringLiteral(GUASTI_FIGLIO),
                     {p.cartella(), p.percorso(QStringLiteral("sdk/esempio-S1.U3T.XML")), QString::number(morte)});
        EXPECT_TRUE(figlio.waitForFinished(120000));
        const QByteArray uscita = figlio.readAllStandardOutput();
        const bool finito = figlio.exitStatus() == QProcess::NormalExit && figlio.exitCode() == 0 && uscita.startsWith("finito ");
        if (!finito && !(figlio.exitStatus() == QProcess::CrashExit && morte >= 0))
            ADD_FAILURE() << "the program ended otherwise: " << figlio.exitCode() << " " << figlio.readAllStandardError().toStdString();
        if (finito && scritture) *scritture = uscita.mid(7).trimmed().toInt();
        return finito;
    }
    // The rows of every table of the archive, once the engine found it whole.
    QMap<QString, long> righe() {
        EXPECT_EQ(p.aperto()->sessionValue(QStringLiteral("PRAGMA integrity_check")).toText(), "ok");
        return guasti::righe(p);
    }
    static QMap<QString, long> differenza(const QMap<QString, long>& prima, const QMap<QString, long>& dopo) {
        return guasti::differenza(prima, dopo);
    }
    prova::ProgrammaDiProva p;
};

TEST_F(Uccisioni, DuranteLImportazioneDellaFinestraLArchivioResta) {
    const QString archivio = p.percorso(QStringLiteral("db/zelvo.mdb"));
    const QString copia = p.percorso(QStringLiteral("db/prima.mdb"));
    ASSERT_TRUE(QFile::copy(archivio, copia));
    const QMap<QString, long> prima = righe();
    int scritture = 0;
    ASSERT_TRUE(importa(-1, &scritture));
    const QMap<QString, long> unaPratica = differenza(prima, righe());
    ASSERT_GT(unaPratica.value(QStringLiteral("MODULI_X_PRATICHE")), 0);
    ASSERT_GT(scritture, 0);

    // Each run on the archive the kill before left, when it left it as before.
    ASSERT_TRUE(QFile::remove(archivio));
    ASSERT_TRUE(QFile::copy(copia, archivio));
    int uccisi = 0;
    for (int morte = 0;; morte += morte / 2 + 1) {
        SCOPED_TRACE(testing::Message() << "killed at write " << morte << " of " << scritture);
        const bool finito = importa(morte);
        const QMap<QString, long> dopo = differenza(prima, righe());
        if (finito) {
            EXPECT_EQ(dopo, unaPratica);
            break;
        }
        ++uccisi;
        // As before, or the whole filing (its panel list may be left to its
        // first opening).
        QMap<QString, long> intera = unaPratica;
        if (!dopo.contains(QStringLiteral("RIQUADRI_X_MODULO"))) intera.remove(QStringLiteral("RIQUADRI_X_MODULO"));
        EXPECT_TRUE(dopo.isEmpty() || dopo == intera) << "part of a filing";
        if (HasFailure()) break;
        if (!dopo.isEmpty()) {
            ASSERT_TRUE(QFile::remove(archivio));
            ASSERT_TRUE(QFile::copy(copia, archivio));
        }
    }
    EXPECT_GT(uccisi, 3);
}

#ifdef GUASTI_AVVIA_FIGLIO

// What "&Avvia" may change of the archive: the rows of every table, and the
// filings' states.
QString statoArchivio(const QString& file, const QString& chiave) {
    dao::DatabasePtr db = dao::openDatabase(file, QStringLiteral(";pwd=") + chiave);
    QString s = db->sessionValue(QStringLiteral("PRAGMA integrity_check")).toText();
    dao::TableDefs& defs = db->tableDefs();
    for (int i = 0; i < defs.count(); ++i) {
        const dao::TableDefPtr t = defs[i];
        if (t->attributes() & (dao::dbSystemObject | dao::dbAttachedTable)) continue;
        auto rs = db->openRecordset(QStringLiteral("SELECT Count(*) FROM [") + t->name() + QStringLiteral("]"), dao::Params(), dao::dbOpenSnapshot);
        s += QLatin1Char(' ') + t->name() + QLatin1Char('=') + rs->fields(0).value().toText();
    }
    auto rs = db->openRecordset(QStringLiteral("SELECT IDPratica, Stato FROM PRATICHE ORDER BY IDPratica"), dao::Params(), dao::dbOpenSnapshot);
    for (; !rs->eof(); rs->moveNext()) s += QStringLiteral(" pratica") + rs->fields(0).value().toText() + QLatin1Char('=') + rs->fields(1).value().toText();
    db->close();
    return s;
}

// The parts of a that b lacks, for a message.
std::string differenze(const QString& a, const QString& b) {
    const QStringList pb = b.split(QLatin1Char(' '));
    QStringList d;
    for (const QString& x : a.split(QLatin1Char(' ')))
        if (!pb.contains(x)) d << x;
    return d.join(QLatin1Char(' ')).toStdString();
}

struct Avviata {
    bool finita = false;
    bool guastata = false;
    QStringList avvisi;  // the boxes shown after the press
    int scritture = 0;
    QString prima, dopo;  // the archive before the press, and as the run left it
};

// The road to "&Avvia" in a child, killed at write morte (-1: never), or
// with the disk full at write pieno.
Avviata avvia(int morte, int pieno = -1) {
    Avviata a;
    QProcess figlio;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("GUASTI_MORTE"), QString::number(morte));
    if (pieno >= 0) env.insert(QStringLiteral("GUASTI_PIENO"), QString::number(pieno));
    // The child runs its one case whatever share of the cases this run has.
    for (const char* v : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE", "GTEST_FILTER", "GTEST_OUTPUT"})
        env.remove(QString::fromLatin1(v));
    figlio.setProcessEnvironment(env);
    figlio.setProcessChannelMode(QProcess::SeparateChannels);
    figlio.start(QStringLiteral(GUASTI_AVVIA_FIGLIO), {});
    EXPECT_TRUE(figlio.waitForFinished(300000));
    const QList<QByteArray> righe = figlio.readAllStandardOutput().split('\n');
    QString cartella, discoC;
    for (const QByteArray& r : righe) {
        if (r.startsWith("cartella ")) {
            const QStringList due = QString::fromLocal8Bit(r.mid(9)).split(QLatin1Char('|'));
            cartella = due.value(0);
            discoC = due.value(1);
        }
        if (r.startsWith("box ")) a.avvisi << QString::fromLocal8Bit(r.mid(4));
        if (r.startsWith("guastata ")) a.guastata = r.mid(9).toInt() == 1;
        if (r.startsWith("finito ")) {
            a.finita = true;
            a.scritture = r.mid(7).toInt();
        }
    }
    if (cartella.isEmpty()) {
        ADD_FAILURE() << "the road did not reach the press: " << figlio.readAllStandardError().toStdString();
        return a;
    }
    if (!a.finita && figlio.exitStatus() != QProcess::CrashExit)
        ADD_FAILURE() << "the program ended otherwise: " << figlio.readAllStandardError().toStdString();
    {
        const QString chiave = win::getPrivateProfileString(QStringLiteral("Base dati"), QStringLiteral("Password"), QString(),
                                                            cartella + QStringLiteral("/LIB/installazione.ini"));
        a.prima = statoArchivio(cartella + QStringLiteral("/db/prima.mdb"), chiave);
        a.dopo = statoArchivio(cartella + QStringLiteral("/db/zelvo.mdb"), chiave);
    }
    QDir(cartella).removeRecursively();
    QDir(discoC).removeRecursively();
    return a;
}

TEST(UccisioniAvvia, DuranteLAvviaLArchivioEComePrimaOComeDopo) {
    if (support::serverMode()) GTEST_SKIP() << "the local file";
    const Avviata intera = avvia(-1);
    ASSERT_TRUE(intera.finita);
    ASSERT_NE(intera.prima, intera.dopo) << "the output changes the archive";
    ASSERT_TRUE(intera.dopo.startsWith(QStringLiteral("ok "))) << intera.dopo.toStdString();
    // The output done, before the produced filing's window read its folder:
    // the filing's state is still the one the output gives (110), which that
    // window refines from the files the next time it opens.
    QString prodotta = intera.dopo;
    prodotta.replace(QRegularExpression(QStringLiteral(" pratica1=\\d+")), QStringLiteral(" pratica1=110"));
    int uccisi = 0;
    for (int morte : {0, intera.scritture / 4, intera.scritture / 2, 3 * intera.scritture / 4, intera.scritture - 1}) {
        SCOPED_TRACE(testing::Message() << "killed at write " << morte << " of " << intera.scritture);
        const Avviata a = avvia(morte);
        if (a.finita) continue;
        ++uccisi;
        EXPECT_EQ(a.prima, intera.prima) << "the same road to the press";
        EXPECT_TRUE(a.dopo == a.prima || a.dopo == intera.dopo || a.dopo == prodotta)
            << "before: " << differenze(a.dopo, a.prima) << "; after: " << differenze(a.dopo, intera.dopo);
    }
    EXPECT_GT(uccisi, 2);
}

// "&Avvia" on a disk that fills at one of a spread of its writes: the user
// reads the disk's message, and no engine's error; the archive is as before
// the press or with the output done.
TEST(GuastiAvvia, SuUnDiscoPienoLArchivioEComePrimaOComeDopo) {
    if (support::serverMode()) GTEST_SKIP() << "the local file";
    const Avviata intera = avvia(-1);
    ASSERT_TRUE(intera.finita);
    QString prodotta = intera.dopo;
    prodotta.replace(QRegularExpression(QStringLiteral(" pratica1=\\d+")), QStringLiteral(" pratica1=110"));
    int guastati = 0;
    for (int punto : {0, intera.scritture / 3, 2 * intera.scritture / 3, intera.scritture - 1}) {
        SCOPED_TRACE(testing::Message() << "full at write " << punto << " of " << intera.scritture);
        const Avviata a = avvia(-1, punto);
        ASSERT_TRUE(a.finita);
        if (!a.guastata) continue;
        ++guastati;
        EXPECT_TRUE(a.dopo == a.prima || a.dopo == intera.dopo || a.dopo == prodotta)
            << "before: " << differenze(a.dopo, a.prima) << "; after: " << differenze(a.dopo, intera.dopo);
        const QString avvisi = a.avvisi.join(QStringLiteral(" / "));
        EXPECT_TRUE(avvisi.contains(QStringLiteral("Spazio su disco insufficiente."))) << avvisi.toStdString();
        EXPECT_FALSE(avvisi.contains(QStringLiteral("Errore n. 3000"))) << avvisi.toStdString();
    }
    EXPECT_GT(guastati, 2);
}

#endif

}  // namespace
