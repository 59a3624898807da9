// The program killed in the middle of the import window's import, at each of
// a spread of its writes: the archive opens again whole (the engine's check
// finds nothing), as it was before the import or with the whole filing,
// never with part of it; and the same import then goes through.

#include "desktop/shell/tests/ProgrammaDiProva.h"

#include <QFile>
#include <QMap>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

class Uccisioni : public ::testing::Test {
protected:
    void SetUp() override {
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
        QMap<QString, long> n;
        dao::DatabasePtr db = p.aperto();
        EXPECT_EQ(db->sessionValue(QStringLiteral("PRAGMA integrity_check")).toText(), "ok");
        dao::TableDefs& defs = db->tableDefs();
        for (int i = 0; i < defs.count(); ++i) {
            const dao::TableDefPtr t = defs[i];
            if (t->attributes() & (dao::dbSystemObject | dao::dbAttachedTable)) continue;
            n.insert(t->name(), p.valore(QStringLiteral("SELECT Count(*) FROM [") + t->name() + QStringLiteral("]")).toLong());
        }
        p.chiudi();
        return n;
    }
    static QMap<QString, long> differenza(const QMap<QString, long>& prima, const QMap<QString, long>& dopo) {
        QMap<QString, long> d;
        for (auto it = dopo.cbegin(); it != dopo.cend(); ++it)
            if (it.value() != prima.value(it.key())) d.insert(it.key(), it.value() - prima.value(it.key()));
        return d;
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

}  // namespace
