// A compaction of a database of a few hundred thousand rows killed at several
// moments: each time the next start finds every row of every table, and its
// own compaction keeps them all.

#include "core/common/Globali.h"
#include "core/data/Tesko.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/ScratchProgramFolder.h"
#include "tests/support/UiTest.h"

#include "platform/win/Profili.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr int kRaddoppi = 17;  // 131,072 persons and as many companies

using Conteggi = std::map<QString, long>;

// The rows of every table of a database file.
Conteggi conteggi(const QString& file, const QString& connessione) {
    Conteggi n;
    auto ws = dao::dbEngine().createWorkspace(QStringLiteral("conteggi"));
    {
        auto db = ws->openDatabase(file, false, true, connessione);
        for (int i = 0; i < db->tableDefs().count(); ++i) {
            auto t = db->tableDefs()[i];
            if ((t->attributes() & dao::dbSystemObject) == dao::dbSystemObject) continue;
            auto rs = db->openRecordset(QStringLiteral("SELECT Count(*) FROM [%1]").arg(t->name()), dao::dbOpenSnapshot);
            n[t->name()] = rs->fields(0).value().toLong();
        }
        db->close();
    }
    ws->close();
    return n;
}

// The big database, built once for every run of this executable and kept in
// the build tree under a name that changes with the schema and the key.
QString costruisciSorgente(const QString& password) {
    const QString schema = support::FreshDatabase::installedSchema();
    const QByteArray impronta =
        QCryptographicHash::hash((schema + password + QString::number(kRaddoppi)).toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    const QString file = QStringLiteral(ZELVO_CARTELLA_PROVE "/compattazione-") + QString::fromLatin1(impronta) + QStringLiteral(".mdb");
    if (QFileInfo::exists(file)) return file;
    // Built under a name of its own: a parallel run builds its own and either may win.
    const QString provvisorio = file + QStringLiteral(".%1").arg(QCoreApplication::applicationPid());
    QFile::remove(provvisorio);
    // Keyed as the program keys it: the compacting program opens it.
    const bool scratch = dao::scratchDatabases();
    dao::setScratchDatabases(false);
    {
        auto db = dao::createDatabase(provvisorio, QStringLiteral(";pwd=") + password);
        auto ws = dao::dbEngine().workspace(0);
        ws->beginTrans();
        for (const QString& istruzione : dao::splitStatements(schema)) db->execute(istruzione, dao::dbFailOnError);
        db->execute(QStringLiteral("INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, codiceFiscale, cognome, nome, comuneNascita) "
                                   "VALUES (1, 'RSSMRA80A01H501U', 'ROSSI', 'MARIO', 'ROMA')"),
                    dao::dbFailOnError);
        db->execute(QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1, Denominazione2) "
                                   "VALUES (1, '01234567890', 'IMPRESA', 'DI PROVA')"),
                    dao::dbFailOnError);
        for (long n = 1, i = 0; i < kRaddoppi; ++i, n *= 2) {
            db->execute(QStringLiteral("INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, codiceFiscale, cognome, nome, comuneNascita) "
                                       "SELECT IDPersona + ?, codiceFiscale, 'ROSSI ' || (IDPersona + ?), nome, comuneNascita "
                                       "FROM ANAGRAFICA_PERSONE_FISICHE"),
                        {vb::Variant(n), vb::Variant(n)}, dao::dbFailOnError);
            db->execute(QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1, Denominazione2) "
                                       "SELECT IDImpresa + ?, codiceFiscale, 'IMPRESA ' || (IDImpresa + ?), Denominazione2 "
                                       "FROM ANAGRAFICA_IMPRESE"),
                        {vb::Variant(n), vb::Variant(n)}, dao::dbFailOnError);
        }
        ws->commitTrans();
        db->close();
    }
    dao::setScratchDatabases(scratch);
    if (!QFile::rename(provvisorio, file)) QFile::remove(provvisorio);
    return file;
}

struct Fermata {
    const char* passo;    // where the compacting program kills itself ("": nowhere)
    bool lavoroRimasto;   // the work file is left for the next start to remove
};

class CompattazioneInterrotta : public uitest::UiTest, public ::testing::WithParamInterface<Fermata> {
protected:
    static void SetUpTestSuite() {
        testsupport::ScratchProgramFolder cartella;
        cartella.copyFromInstall(QStringLiteral("LIB/installazione.ini"));
        connessione_ = QStringLiteral(";pwd=") + win::installationSetting(QStringLiteral("Base dati"), QStringLiteral("Password"));
        sorgente_ = costruisciSorgente(connessione_.mid(5));
        attesi_ = conteggi(sorgente_, connessione_);
    }

    void SetUp() override {
        UiTest::SetUp();
        cartella.copyFromInstall(QStringLiteral("LIB/installazione.ini"));
        percorso = cartella.path(QStringLiteral("db/zelvo.mdb"));
        ASSERT_TRUE(QFile::copy(sorgente_, percorso));
    }
    void TearDown() override {
        Tesko::serviziProgramma().ChiudiBaseDati(false);
        UiTest::TearDown();
    }

    static QString connessione_;
    static QString sorgente_;
    static Conteggi attesi_;

    testsupport::ScratchProgramFolder cartella;
    GlobaliDiProva globaliDiProva;
    QString percorso;
};

QString CompattazioneInterrotta::connessione_;
QString CompattazioneInterrotta::sorgente_;
Conteggi CompattazioneInterrotta::attesi_;

TEST_P(CompattazioneInterrotta, TheNextStartFindsEveryRow) {
    const Fermata& f = GetParam();
    ASSERT_GE(attesi_[QStringLiteral("ANAGRAFICA_PERSONE_FISICHE")] + attesi_[QStringLiteral("ANAGRAFICA_IMPRESE")], 262144);

    QProcess figlio;
    figlio.setProcessChannelMode(QProcess::ForwardedChannels);
    figlio.start(QStringLiteral(ZELVO_FIGLIO_COMPATTAZIONE), {cartella.path(), QString::fromLatin1(f.passo)});
    ASSERT_TRUE(figlio.waitForFinished(-1));
    if (*f.passo) {
        EXPECT_EQ(figlio.exitStatus(), QProcess::CrashExit) << "killed at " << f.passo;
    } else {
        EXPECT_EQ(figlio.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(figlio.exitCode(), 0);
    }
    EXPECT_EQ(QFileInfo::exists(percorso + QStringLiteral(".nuovo")), f.lavoroRimasto);

    // The next start: what a stopped compaction left is put right, every row
    // is there, and the start's own compaction keeps them all.
    const QString riga = Tesko::RecuperaBaseDati();
    EXPECT_EQ(riga.startsWith(QStringLiteral("Compattazione interrotta della base dati ")), f.lavoroRimasto) << riga.toStdString();
    EXPECT_FALSE(QFileInfo::exists(percorso + QStringLiteral(".nuovo")));
    EXPECT_EQ(conteggi(percorso, connessione_), attesi_);
    ASSERT_TRUE(Tesko::serviziProgramma().ApriBaseDati(false));
    EXPECT_TRUE(Tesko::CompattaBaseDati(false, QString()));
    Tesko::serviziProgramma().ChiudiBaseDati(false);
    EXPECT_EQ(conteggi(percorso, connessione_), attesi_);
    EXPECT_EQ(conteggi(percorso + QStringLiteral(".bak"), connessione_), attesi_);
}

INSTANTIATE_TEST_SUITE_P(Momenti, CompattazioneInterrotta,
                         ::testing::Values(Fermata{"in corso", true}, Fermata{"copia", true}, Fermata{"riserva", true},
                                           Fermata{"sostituita", false}, Fermata{"", false}));

}  // namespace
