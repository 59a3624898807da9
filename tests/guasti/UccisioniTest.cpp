// The program killed in the middle of its writes, at each of a spread of
// them: the import window's import, a silent import, a silent import that
// replaces a filing, a silent export, and "&Avvia". The archive opens again
// whole (the engine's check finds nothing), as it was before or as it is
// after, never in between; the next run goes through on what the kill left.
// On a server the program is killed from outside as it makes a chosen row
// write (the server holds that statement), and its session ends with it.

#include "desktop/shell/tests/ProgrammaDiProva.h"
#include "platform/win/Profili.h"
#include "platform/xml/Document.h"
#include "tests/guasti/RigheArchivio.h"
#include "tests/guasti/StatoArchivio.h"
#include "tests/support/FreshDatabase.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <random>

namespace {

const QString kCodice = QStringLiteral("C15A1200");

// What a kill may change: the rows of every table, each filing (its forms,
// panel states and state), and the files of the export folder.
struct Stato {
    QMap<QString, long> righe;
    QStringList pratiche;  // "moduli=N riquadri=N stato=N", sorted
    QStringList file;      // the export folder's whole files, by relative path, codes as "*"
    long ultima = 0;       // the highest filing key, to tell that a run made one
    bool operator==(const Stato& o) const { return righe == o.righe && pratiche == o.pratiche && file == o.file; }
};

std::ostream& operator<<(std::ostream& os, const Stato& s) {
    QStringList r;
    for (auto it = s.righe.cbegin(); it != s.righe.cend(); ++it)
        if (it.value()) r << it.key() + QLatin1Char('=') + QString::number(it.value());
    return os << "[" << r.join(QLatin1Char(' ')).toStdString() << "] [" << s.pratiche.join(QStringLiteral("; ")).toStdString()
              << "] [" << s.file.join(QLatin1Char(' ')).toStdString() << "]";
}

// What a run that went through changed: the rows added to each table, the
// filings that went and came, the files that came.
struct Cambio {
    QMap<QString, long> righe;
    QStringList tolte, aggiunte, file;
    static Cambio tra(const Stato& prima, const Stato& dopo) {
        Cambio c;
        c.righe = guasti::differenza(prima.righe, dopo.righe);
        c.tolte = prima.pratiche;
        for (const QString& p : dopo.pratiche)
            if (!c.tolte.removeOne(p)) c.aggiunte << p;
        QStringList file = prima.file;
        for (const QString& f : dopo.file)
            if (!file.removeOne(f)) c.file << f;
        return c;
    }
    Stato applicato(Stato s) const {
        for (auto it = righe.cbegin(); it != righe.cend(); ++it) s.righe[it.key()] += it.value();
        for (const QString& p : tolte) s.pratiche.removeOne(p);
        s.pratiche << aggiunte;
        s.pratiche.sort();
        s.file << file;
        s.file.sort();
        return s;
    }
};

// On a server: a row trigger on every table of the archive counts the row
// writes of every session; the one numbered by the limit is held by the
// server, so that the test kills the program at that write.
class MorteSulServer {
public:
    explicit MorteSulServer(prova::ProgrammaDiProva& p) : db_(p.apri()) {
        schema_ = db_->sessionValue(QStringLiteral("SELECT current_schema()")).toText();
        db_->sessionValue(QStringLiteral("CREATE SEQUENCE prova_scritture"));
        arma(-1);
        db_->sessionValue(QStringLiteral(
            "DO $$ DECLARE t record; BEGIN FOR t IN SELECT tablename FROM pg_tables WHERE schemaname = current_schema() LOOP "
            "EXECUTE format('CREATE TRIGGER prova_morte AFTER INSERT OR UPDATE OR DELETE ON %I.%I FOR EACH ROW "
            "EXECUTE FUNCTION %I.prova_morte()', current_schema(), t.tablename, current_schema()); END LOOP; END $$"));
    }
    ~MorteSulServer() { db_->close(); }
    // The write numbered n from now (0: the next one) is held; -1: none.
    void arma(int n) {
        db_->sessionValue(QStringLiteral("SELECT setval('%1.prova_scritture', 1, false)").arg(schema_));
        db_->sessionValue(QStringLiteral("CREATE OR REPLACE FUNCTION %1.prova_morte() RETURNS trigger LANGUAGE plpgsql AS $$ "
                                         "BEGIN IF nextval('%1.prova_scritture') = %2 THEN PERFORM pg_sleep(600); END IF; "
                                         "RETURN NULL; END $$")
                              .arg(schema_)
                              .arg(n + 1));
    }
    // The row writes made since the last arma.
    int scritture() {
        return db_->sessionValue(QStringLiteral("SELECT CASE WHEN is_called THEN last_value ELSE 0 END FROM %1.prova_scritture")
                                     .arg(schema_))
            .toLong();
    }
    // Waits for the child to end, or kills it once the server holds its
    // write (and ends the session it leaves): whether it was killed. Either
    // way the child's sessions are over when it returns.
    bool sorveglia(QProcess& figlio) {
        bool ucciso = false;
        while (figlio.state() != QProcess::NotRunning && !figlio.waitForFinished(50)) {
            const vb::Variant pid = db_->sessionValue(QStringLiteral(
                "SELECT pid FROM pg_stat_activity WHERE datname = current_database() AND wait_event = 'PgSleep' LIMIT 1"));
            if (pid.isNull()) continue;
            figlio.kill();
            figlio.waitForFinished();
            db_->sessionValue(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid.toLong()));
            ucciso = true;
        }
        while (!db_->sessionValue(QStringLiteral("SELECT 1 FROM pg_stat_activity WHERE datname = current_database() AND "
                                                 "pid <> pg_backend_pid() LIMIT 1"))
                    .isNull())
            QThread::msleep(20);
        return ucciso;
    }

private:
    dao::DatabasePtr db_;
    QString schema_;
};

struct Modo {
    const char* nome;
    const char* figlio;  // the child's kind of run
    const char* azione;  // the request's action, for a silent run
};

// Where a run is killed: at a write of the archive, or at a file it makes in
// the export folder.
struct Morte {
    int scrittura = -1;
    int file = -1;
};

class Uccisioni : public ::testing::TestWithParam<Modo> {
protected:
    void SetUp() override {
        p.creaDatabase();
        p.creaAggiornamento();
        p.completaProfilo();
        p.scriviChiave("Percorsi", "CLEAN", "1");
        p.folder.copyFromInstall(QStringLiteral("LIB/u3t.xsd"));
        p.folder.copyFromInstall(QStringLiteral("sdk/esempio-S1.U3T.XML"));
        ASSERT_TRUE(QDir().mkpath(esportate()));
        if (support::serverMode()) server.emplace(p);
        p.chiudi();
    }
    void TearDown() override {
        server.reset();
        p.chiudi();
    }
    QString esportate() const { return p.percorso(QStringLiteral("esportate")); }
    QString campione() const { return p.percorso(QStringLiteral("sdk/esempio-S1.U3T.XML")); }
    // A silent request of one action on the sample, written beside it.
    QString richiesta(const QString& azione) const {
        QString corpo;
        if (azione == QLatin1String("importazione"))
            corpo = QStringLiteral("<importazione><pathU3t>%1</pathU3t></importazione>").arg(campione());
        else if (azione == QLatin1String("sovrascrittura"))
            corpo = QStringLiteral("<importazione><codiceZelvo>%1</codiceZelvo><sovrascrittura>true</sovrascrittura>"
                                   "<pathU3t>%2</pathU3t></importazione>")
                        .arg(kCodice, campione());
        else if (azione == QLatin1String("nuova"))
            corpo = QStringLiteral("<importazione><codiceZelvo>%1</codiceZelvo><pathU3t>%2</pathU3t></importazione>")
                        .arg(codice_, campione());
        else
            corpo = QStringLiteral("<esportazione><codiceZelvo>%1</codiceZelvo><sovrascrittura>true</sovrascrittura>"
                                   "<pathU3t>%2</pathU3t></esportazione>")
                        .arg(codice_, esportate());
        const QString file = p.percorso(azione + QStringLiteral(".xml"));
        p.folder.writeFile(azione + QStringLiteral(".xml"),
                           (QStringLiteral("<richiesta software=\"Gestionale\">") + corpo + QStringLiteral("</richiesta>")).toUtf8());
        return file;
    }
    // Runs the child, killed where morte says (never by default): whether it
    // finished, and then the writes and the export's files it made.
    bool esegui(const Modo& m, Morte morte = {}, Morte* fatte = nullptr) {
        const QString file = QLatin1String(m.figlio) == QLatin1String("finestra") ? campione() : richiesta(QString::fromLatin1(m.azione));
        if (server) server->arma(morte.scrittura);
        QProcess figlio;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("GUASTI_CARTELLA"), esportate());
        env.insert(QStringLiteral("GUASTI_MORTE_FILE"), QString::number(morte.file));
        figlio.setProcessEnvironment(env);
        figlio.setProcessChannelMode(QProcess::SeparateChannels);
        figlio.start(QStringLiteral(GUASTI_FIGLIO),
                     {p.cartella(), QString::number(server ? -1 : morte.scrittura), QString::fromLatin1(m.figlio), file});
        bool ucciso = false;
        if (server)
            ucciso = server->sorveglia(figlio);
        else
            EXPECT_TRUE(figlio.waitForFinished(120000));
        const QByteArray uscita = figlio.readAllStandardOutput();
        const bool finito = !ucciso && figlio.exitStatus() == QProcess::NormalExit && figlio.exitCode() == 0 && uscita.startsWith("finito ");
        const bool uccidibile = morte.scrittura >= 0 || morte.file >= 0;
        if (!finito && !(ucciso || (figlio.exitStatus() == QProcess::CrashExit && uccidibile)))
            ADD_FAILURE() << "the program ended otherwise: " << figlio.exitCode() << " " << figlio.readAllStandardError().toStdString();
        if (finito && fatte) {
            const QList<QByteArray> numeri = uscita.mid(7).trimmed().split(' ');
            fatte->scrittura = server ? server->scritture() : numeri.value(0).toInt();
            fatte->file = numeri.value(1).toInt();
        }
        if (finito && QLatin1String(m.figlio) == QLatin1String("richiesta")) {
            const QString risposta = QString::fromUtf8(p.folder.readFile(QStringLiteral("risposta.xml")));
            EXPECT_TRUE(risposta.contains(QRegularExpression(QStringLiteral("<azione [^>]*stato=\"1\"")))) << risposta.toStdString();
        }
        return finito;
    }
    Stato stato() {
        Stato s;
        if (!server)
            EXPECT_EQ(p.aperto()->sessionValue(QStringLiteral("PRAGMA integrity_check")).toText(), "ok");
        s.righe = guasti::righe(p);
        dao::DatabasePtr db = p.aperto();
        auto rs = db->openRecordset(QStringLiteral("SELECT IDPratica, Stato FROM PRATICHE"), dao::Params{}, dao::dbOpenSnapshot);
        for (; !rs->eof(); rs->moveNext()) {
            const vb::Variant id = rs->fields(0).value();
            s.pratiche << QStringLiteral("moduli=%1 riquadri=%2 stato=%3")
                              .arg(p.valore(QStringLiteral("SELECT Count(*) FROM MODULI_X_PRATICHE WHERE IDPratica = ?"), {id}),
                                   p.valore(QStringLiteral("SELECT Count(*) FROM RIQUADRI_X_MODULO WHERE IDPratica = ?"), {id}),
                                   rs->fields(1).value().toText());
        }
        rs->close();
        s.ultima = p.valore(QStringLiteral("SELECT Max(IDPratica) FROM PRATICHE")).toLong();
        p.chiudi();
        s.pratiche.sort();
        // A file under its own name is whole; a work file left beside it by
        // a kill is no file of the export.
        static const QRegularExpression codice(QStringLiteral("[1-9A-C][0-9]{2}[A-X][0-9]{4}"));
        for (QDirIterator it(esportate(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
            const QString f = it.next();
            if (!f.endsWith(QLatin1String(".XML"))) continue;
            xml::Document d;
            EXPECT_TRUE(d.load(f)) << f.toStdString() << ": " << d.parseError().reason.toStdString();
            s.file << QDir(esportate()).relativeFilePath(f).replace(codice, QStringLiteral("*"));
        }
        s.file.sort();
        return s;
    }
    // Before an export: a new filing to export, as the silent import makes it.
    void nuovaDaEsportare() {
        ++esportazioni_;
        codice_ = QStringLiteral("C15A%1%2").arg(10 + esportazioni_ / 60).arg(esportazioni_ % 60, 2, 10, QLatin1Char('0'));
        ASSERT_TRUE(esegui(Modo{"", "richiesta", "nuova"}));
    }
    prova::ProgrammaDiProva p;
    std::optional<MorteSulServer> server;
    QString codice_ = kCodice;
    int esportazioni_ = 0;
};

TEST_P(Uccisioni, LArchivioEComePrimaOComeDopo) {
    const Modo& m = GetParam();
    const bool esportazione = QLatin1String(m.azione) == QLatin1String("esportazione");
    // The overwrite replaces a filing of its code; the export exports a new
    // filing each time.
    if (QLatin1String(m.azione) == QLatin1String("sovrascrittura")) ASSERT_TRUE(esegui(Modo{"", "richiesta", "sovrascrittura"}));
    auto daCapo = [&] {
        if (esportazione) nuovaDaEsportare();
    };
    daCapo();
    Stato prima = stato();
    Morte fatte;
    ASSERT_TRUE(esegui(m, {}, &fatte));
    const Stato intero = stato();
    const Cambio cambio = Cambio::tra(prima, intero);
    // (An overwrite takes the key of the filing it replaces.)
    if (QLatin1String(m.azione) != QLatin1String("sovrascrittura"))
        ASSERT_TRUE(intero.ultima > prima.ultima || !cambio.file.isEmpty()) << "the run changes the archive";
    ASSERT_GT(fatte.scrittura, 3);

    // A spread of the writes, each of the last ones (where the work closes:
    // the commit), and each file the export makes.
    QList<int> scritture;
    for (int i = 0; i < 8; ++i) scritture << i * fatte.scrittura / 8;
    for (int k = std::max(0, fatte.scrittura - 8); k < fatte.scrittura; ++k)
        if (!scritture.contains(k)) scritture << k;
    QList<Morte> punti;
    for (int k : scritture) punti << Morte{k, -1};
    for (int k = 0; k < fatte.file; ++k) punti << Morte{-1, k};
    int uccisi = 0, comePrima = 0, comeDopo = 0, soloFile = 0;
    for (const Morte& morte : punti) {
        SCOPED_TRACE(testing::Message() << "killed at write " << morte.scrittura << " of " << fatte.scrittura << ", file "
                                        << morte.file << " of " << fatte.file);
        daCapo();
        prima = stato();
        const bool finito = esegui(m, morte);
        const Stato ora = stato();
        const Stato dopo = cambio.applicato(prima);
        if (finito) {
            EXPECT_EQ(ora, dopo);
        } else {
            ++uccisi;
            // An export's file may be in its folder before the archive says
            // so, never the other way round.
            Stato primaConFile = prima;
            primaConFile.file = dopo.file;
            EXPECT_TRUE(ora == prima || ora == dopo || (esportazione && ora == primaConFile))
                << "before: " << prima << "\nafter:  " << dopo << "\nnow:    " << ora;
            // (An overwrite's before and after have the same rows: counted as before.)
            if (ora == prima) ++comePrima;
            else if (ora == dopo) ++comeDopo;
            else if (ora == primaConFile) ++soloFile;
        }
        if (HasFailure()) break;
    }
    EXPECT_GT(uccisi, 5);
    std::printf("%s: %d killed; archive as before %d, as after %d, data file before the archive %d, between %d\n", m.nome,
                uccisi, comePrima, comeDopo, soloFile, uccisi - comePrima - comeDopo - soloFile);
}

INSTANTIATE_TEST_SUITE_P(Casi, Uccisioni,
                         ::testing::Values(Modo{"FinestraDiImportazione", "finestra", ""},
                                           Modo{"ImportazioneSilenziosa", "richiesta", "importazione"},
                                           Modo{"Sovrascrittura", "richiesta", "sovrascrittura"},
                                           Modo{"EsportazioneSilenziosa", "richiesta", "esportazione"}),
                         [](const testing::TestParamInfo<Modo>& i) { return std::string(i.param.nome); });

#ifdef GUASTI_AVVIA_FIGLIO

using guasti::statoArchivio;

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
    bool vivo = false;        // the program went on, its archive open
    bool senzaTmpfs = false;  // the system refused the child file systems of its own
    QStringList avvisi;       // the boxes shown after the press
    QStringList file;         // the files left on drive C: "path size"
    int scritture = 0;
    QString cartella, discoC; // the program folder and drive C, as the child names them
    QString prima, dopo;      // the archive before the press, and as the run left it
    QStringList uscita;       // what is under drive C's SPEDIX: "path/" for a folder, "path pieno|vuoto" for a file
    QStringList uscitaAllaMorte;  // the same before the program started again
    bool ucciso = false;      // killed at the moment asked
    int durata = 0;           // milliseconds from the press to the end
    QStringList banco;        // once killed, the workbench of the program started again: "banco ...", "avvia 1", "avviso ..."
    bool riaperta = false;    // the program started again reached the filing's workbench
};

// The program started again on the folders a killed child left, the filing
// opened on the workbench: what the workbench showed, and whether it got there.
bool riapri(Avviata& a) {
    QProcess figlio;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE", "GTEST_FILTER", "GTEST_OUTPUT",
                          "GUASTI_FERMO_DOPO", "GUASTI_FERMO_PRIMA", "GUASTI_MORTE", "GUASTI_PIENO"})
        env.remove(QString::fromLatin1(v));
    env.insert(QStringLiteral("GUASTI_RIAPRI"), a.cartella + QLatin1Char('|') + a.discoC);
    figlio.setProcessEnvironment(env);
    figlio.start(QStringLiteral(GUASTI_AVVIA_FIGLIO), {QStringLiteral("--gtest_filter=Riapertura.*")});
    if (!figlio.waitForFinished(300000)) {
        figlio.kill();
        figlio.waitForFinished();
    }
    for (const QByteArray& r : figlio.readAllStandardOutput().split('\n')) {
        if (r.startsWith("banco ") || r.startsWith("avvia ") || r.startsWith("avviso ")) a.banco << QString::fromLocal8Bit(r);
        if (r.startsWith("riaperta 1")) a.riaperta = true;
    }
    if (!a.riaperta) ADD_FAILURE() << "the program started again did not reach the workbench: " << figlio.readAllStandardError().toStdString();
    return a.riaperta;
}

// The road to "&Avvia" in a child with these variables (GUASTI_MORTE: killed
// at that write; GUASTI_PIENO: the disk full at that write; GUASTI_TMPFS and
// the others of the child: file systems of its own that fill up;
// GUASTI_FERMO_DOPO, GUASTI_FERMO_PRIMA: held just after that rename, or just
// before that removal, and killed there). A child
// this killed is followed by the program started again on its folders,
// which opens the filing on the workbench: the output folders are the ones
// that start left.
Avviata avvia(const QMap<QString, QString>& variabili, const QString& caso = QStringLiteral("Avvia.*"), int uccidiDopo = -1) {
    Avviata a;
    QProcess figlio;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (auto it = variabili.cbegin(); it != variabili.cend(); ++it) env.insert(it.key(), it.value());
    // The child runs its one case whatever share of the cases this run has.
    for (const char* v : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE", "GTEST_FILTER", "GTEST_OUTPUT"})
        env.remove(QString::fromLatin1(v));
    figlio.setProcessEnvironment(env);
    figlio.setProcessChannelMode(QProcess::SeparateChannels);
    figlio.start(QStringLiteral(GUASTI_AVVIA_FIGLIO), {QStringLiteral("--gtest_filter=") + caso});
    // From the press (the child names its folders just before it) to the
    // end, or to the kill uccidiDopo milliseconds after the press.
    QByteArray uscita;
    while (!uscita.contains("cartella ") && figlio.waitForReadyRead(300000)) uscita += figlio.readAllStandardOutput();
    QElapsedTimer dallaPressione;
    dallaPressione.start();
    if (variabili.contains(QStringLiteral("GUASTI_FERMO_DOPO")) || variabili.contains(QStringLiteral("GUASTI_FERMO_PRIMA"))) {
        while (!uscita.contains("\nfermo\n") && figlio.waitForReadyRead(300000)) uscita += figlio.readAllStandardOutput();
        if (uscita.contains("\nfermo\n")) {
            figlio.kill();
            a.ucciso = true;
        }
    } else if (uccidiDopo >= 0 && !figlio.waitForFinished(uccidiDopo)) {
        figlio.kill();
        a.ucciso = true;
    }
    if (figlio.state() != QProcess::NotRunning) EXPECT_TRUE(figlio.waitForFinished(300000));
    a.durata = static_cast<int>(dallaPressione.elapsed());
    uscita += figlio.readAllStandardOutput();
    const QList<QByteArray> righe = uscita.split('\n');
    for (const QByteArray& r : righe) {
        const QString resto = QString::fromLocal8Bit(r.mid(r.indexOf(' ') + 1));
        if (r.startsWith("cartella ")) {
            const QStringList due = resto.split(QLatin1Char('|'));
            a.cartella = due.value(0);
            a.discoC = due.value(1);
        }
        if (r.startsWith("tmpfs rifiutato")) a.senzaTmpfs = true;
        if (r.startsWith("box ")) a.avvisi << resto;
        if (r.startsWith("file ")) a.file << resto;
        if (r.startsWith("prima ")) a.prima = resto;
        if (r.startsWith("dopo ")) a.dopo = resto;
        if (r.startsWith("vivo ")) a.vivo = resto.toInt() == 1;
        if (r.startsWith("guastata ")) a.guastata = resto.toInt() == 1;
        if (r.startsWith("finito ")) {
            a.finita = true;
            a.scritture = resto.toInt();
        }
    }
    if (a.senzaTmpfs) return a;
    if (a.cartella.isEmpty()) {
        ADD_FAILURE() << "the road did not reach the press: " << figlio.readAllStandardError().toStdString();
        return a;
    }
    if (!a.finita && figlio.exitStatus() != QProcess::CrashExit)
        ADD_FAILURE() << "the program ended otherwise: " << figlio.readAllStandardError().toStdString();
    // A killed child has not said how it left the archive.
    if (a.dopo.isEmpty()) {
        const QString chiave = win::getPrivateProfileString(QStringLiteral("Base dati"), QStringLiteral("Password"), QString(),
                                                            a.cartella + QStringLiteral("/LIB/installazione.ini"));
        a.prima = statoArchivio(a.cartella + QStringLiteral("/db/prima.mdb"), chiave);
        a.dopo = statoArchivio(a.cartella + QStringLiteral("/db/zelvo.mdb"), chiave);
    }
    // What is under drive C's SPEDIX.
    auto spedix = [&a] {
        QStringList u;
        for (QDirIterator it(a.discoC + QStringLiteral("/SPEDIX"), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                             QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString f = it.next();
            u << QDir(a.discoC).relativeFilePath(f) + (it.fileInfo().isDir() ? QStringLiteral("/") : QLatin1String(
                                                           it.fileInfo().size() ? " pieno" : " vuoto"));
        }
        u.sort();
        return u;
    };
    // The output folders as the run left them, and as the start after the kill left them.
    a.uscitaAllaMorte = spedix();
    if (a.ucciso) riapri(a);
    a.uscita = spedix();
    QDir(a.cartella).removeRecursively();
    QDir(a.discoC).removeRecursively();
    return a;
}

Avviata avvia(int morte, int pieno = -1) {
    QMap<QString, QString> v{{QStringLiteral("GUASTI_MORTE"), QString::number(morte)}};
    if (pieno >= 0) v.insert(QStringLiteral("GUASTI_PIENO"), QString::number(pieno));
    return avvia(v);
}

// How a run left the archive, against the whole run's (and the output done
// before its state was refined): for the tests' summary lines.
const char* comeLArchivio(const Avviata& a, const Avviata& intera, const QString& prodotta) {
    return a.dopo == a.prima ? "as before" : a.dopo == intera.dopo || a.dopo == prodotta ? "as after" : "between";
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
        std::printf("Avvia killed at write %d of %d: archive %s\n", morte, intera.scritture, comeLArchivio(a, intera, prodotta));
    }
    EXPECT_GT(uccisi, 2);
}

// "&Avvia" killed at moments drawn at random from the press to its end, and
// held and killed just after its output folder is put in place (before the
// archive records it) and just after the archive records it (before the
// folder is told so): once the program is started again and the filing
// opened, the archive is as before the press or with the output done, and
// the output folder is missing or whole, the one the whole run makes; with
// the output recorded in the archive it is whole, without it there is none
// and the workbench offers "Avvia". Beside it, at most the folder the output
// was being made in.
TEST(UccisioniAvvia, AUnMomentoQualsiasiLaCartellaELArchivioSonoPrimaODopo) {
    if (support::serverMode()) GTEST_SKIP() << "the local file";
    const Avviata intera = avvia({{QStringLiteral("GUASTI_MORTE"), QStringLiteral("-1")}});
    ASSERT_TRUE(intera.finita);
    QString prodotta = intera.dopo;
    prodotta.replace(QRegularExpression(QStringLiteral(" pratica1=\\d+")), QStringLiteral(" pratica1=110"));
    const QString cartella = QStringLiteral("SPEDIX/DATI/") + kCodice + QStringLiteral(".U3A/");
    // The whole output, and nothing beside it.
    QStringList intero;
    for (const QString& f : intera.uscita)
        if (f.startsWith(cartella)) intero << f;
    ASSERT_TRUE(intero.contains(cartella + kCodice + QStringLiteral(".U3T pieno"))) << intera.uscita.join(QLatin1Char(' ')).toStdString();
    ASSERT_TRUE(intero.contains(cartella + kCodice + QStringLiteral(".PDF pieno"))) << intera.uscita.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(intera.uscita, QStringList(QStringList{QStringLiteral("SPEDIX/DATI/")} + intero));
    for (const QString& f : intero) EXPECT_FALSE(f.contains(QStringLiteral("/~"))) << "no work file stays: " << f.toStdString();

    // What a kill left, once the program is started again.
    int comePrima = 0, comeDopo = 0;
    auto controlla = [&](const Avviata& a) {
        const bool archivioDopo = a.dopo == intera.dopo || a.dopo == prodotta;
        EXPECT_TRUE(a.dopo == a.prima || archivioDopo)
            << "before: " << differenze(a.dopo, a.prima) << "; after: " << differenze(a.dopo, intera.dopo);
        // The output folder: missing, or whole.
        QStringList fatta, aParte;
        for (const QString& f : a.uscita) {
            if (f.startsWith(cartella)) fatta << f;
            else if (f != QLatin1String("SPEDIX/DATI/")) aParte << f;
        }
        EXPECT_TRUE(fatta.isEmpty() || fatta == intero) << fatta.join(QLatin1Char(' ')).toStdString();
        const QString banco = a.banco.join(QStringLiteral(" / "));
        if (archivioDopo) {
            EXPECT_EQ(fatta, intero) << "recorded as produced, with its output in place";
            EXPECT_TRUE(banco.contains(QStringLiteral("Pratica SCARICATA"))) << banco.toStdString();
            ++comeDopo;
        } else {
            EXPECT_EQ(fatta, QStringList()) << "not recorded as produced, with no output in place";
            EXPECT_TRUE(banco.contains(QStringLiteral("avvia 1"))) << "the workbench offers \"Avvia\": " << banco.toStdString();
            EXPECT_FALSE(banco.contains(QStringLiteral("esiste uno scarico"))) << banco.toStdString();
            ++comePrima;
        }
        // Only the folder the output is made in may be beside it.
        for (const QString& f : aParte)
            EXPECT_TRUE(f.startsWith(QStringLiteral("SPEDIX/DATI/~") + kCodice + QStringLiteral(".U3A/"))) << f.toStdString();
    };

    {
        SCOPED_TRACE("held and killed just after the output folder is put in place");
        const Avviata a = avvia({{QStringLiteral("GUASTI_FERMO_DOPO"), QStringLiteral("/") + cartella.chopped(1)}});
        ASSERT_TRUE(a.ucciso) << "held where the output folder is put in place";
        EXPECT_EQ(a.dopo, a.prima) << "the archive does not record it yet";
        QStringList alPosto;
        for (const QString& f : a.uscitaAllaMorte)
            if (f.startsWith(cartella)) alPosto << f;
        EXPECT_GE(alPosto.size(), intero.size()) << "the whole output was in place when killed: " << alPosto.join(QLatin1Char(' ')).toStdString();
        controlla(a);
    }
    {
        SCOPED_TRACE("held and killed once the archive records the output, before its folder says so");
        const Avviata a = avvia({{QStringLiteral("GUASTI_FERMO_PRIMA"), QStringLiteral("/") + cartella + QStringLiteral("~scarico-da-registrare")}});
        ASSERT_TRUE(a.ucciso) << "held where the folder is told that the archive records it";
        EXPECT_TRUE(a.dopo == intera.dopo || a.dopo == prodotta) << "the archive records it: " << differenze(a.dopo, intera.dopo);
        controlla(a);
    }

    std::mt19937 caso(104);
    std::uniform_int_distribution<int> momento(0, intera.durata);
    int uccisi = 0;
    for (int i = 0; i < 10; ++i) {
        const int dopo = momento(caso);
        SCOPED_TRACE(testing::Message() << "killed " << dopo << " ms after the press of a run of " << intera.durata << " ms");
        const Avviata a = avvia({}, QStringLiteral("Avvia.*"), dopo);
        if (!a.ucciso) continue;
        ++uccisi;
        controlla(a);
    }
    EXPECT_GT(uccisi, 3);
    std::printf("Avvia killed at %d random moments and at the two ends of putting the output in place: as before %d, as after %d\n",
                uccisi, comePrima, comeDopo);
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
        EXPECT_TRUE(avvisi.contains(QStringLiteral("Spazio su disco insufficiente nella cartella ") + a.cartella + QStringLiteral("/db.")))
            << avvisi.toStdString();
        std::printf("Avvia, disk full at write %d of %d: archive %s\n", punto, intera.scritture, comeLArchivio(a, intera, prodotta));
        // Told made only once the archive says so.
        if (a.dopo == a.prima) EXPECT_FALSE(avvisi.contains(QStringLiteral("creata correttamente"))) << avvisi.toStdString();
        EXPECT_FALSE(avvisi.contains(QStringLiteral("Errore n. 3000"))) << avvisi.toStdString();
    }
    EXPECT_GT(guastati, 2);
}

// "&Avvia" on a disk that is really full: file systems of the child's own
// (tmpfs), one with the program folder and its database, one for drive C
// with the output folder, the one named filled up to a few bytes at the
// press, or once the cover sheet is shown. The user reads that the disk is
// full and where, in Italian; the program goes on; the archive is as before
// the press or with the output done; nothing half written stays on drive C.
struct CasoPieno {
    const char* nome;
    const char* disco;  // "db" or "uscita"
    const char* al;     // the road's step at which it fills ("": the press)
    int liberi;         // the bytes left free
};

class DiscoPienoAvvia : public ::testing::TestWithParam<CasoPieno> {};

TEST_P(DiscoPienoAvvia, IlProgrammaDiceDoveEVaAvanti) {
    if (support::serverMode()) GTEST_SKIP() << "the local file";
    const CasoPieno& c = GetParam();
    QTemporaryDir sistema;
    ASSERT_TRUE(sistema.isValid());
    const QMap<QString, QString> tmpfs{{QStringLiteral("GUASTI_TMPFS"), sistema.path()}};
    const Avviata intera = avvia(tmpfs);
    if (intera.senzaTmpfs) GTEST_SKIP() << "the system gives no file system of the child's own";
    ASSERT_TRUE(intera.finita);
    ASSERT_TRUE(intera.vivo);
    QString prodotta = intera.dopo;
    prodotta.replace(QRegularExpression(QStringLiteral(" pratica1=\\d+")), QStringLiteral(" pratica1=110"));

    QMap<QString, QString> v = tmpfs;
    const bool db = QLatin1String(c.disco) == QLatin1String("db");
    v.insert(db ? QStringLiteral("GUASTI_PIENO_DB") : QStringLiteral("GUASTI_PIENO_USCITA"), QString::number(c.liberi));
    if (*c.al) v.insert(QStringLiteral("GUASTI_PIENO_AL"), QString::fromLatin1(c.al));
    const Avviata a = avvia(v);
    ASSERT_TRUE(a.finita);
    EXPECT_TRUE(a.vivo) << "the program goes on";
    const QString avvisi = a.avvisi.join(QStringLiteral(" / "));
    // Where: the folder of the database, or of the output, as this system spells it.
    const QString disco = db ? a.cartella : a.discoC;
    bool detto = false;
    for (const QString& box : a.avvisi)
        detto = detto || (box.contains(QStringLiteral("spazio su disco insufficiente"), Qt::CaseInsensitive) && box.contains(disco));
    EXPECT_TRUE(detto) << avvisi.toStdString();
    for (const char* estraneo : {"L'applicazione sarà terminata", "C:\\", "No space left", "database or disk is full",
                                 "terminato con il codice", "tentativo"})
        EXPECT_FALSE(avvisi.contains(QString::fromUtf8(estraneo))) << estraneo << ": " << avvisi.toStdString();
    EXPECT_TRUE(a.dopo == a.prima || a.dopo == intera.dopo || a.dopo == prodotta)
        << "before: " << differenze(a.dopo, a.prima) << "; after: " << differenze(a.dopo, intera.dopo);
    std::printf("%s: archive %s\n", c.nome, comeLArchivio(a, intera, prodotta));
    for (const QString& f : a.file) {
        EXPECT_FALSE(f.endsWith(QLatin1String(" 0"))) << "an empty file left: " << f.toStdString();
        // Not produced: no output folder left.
        if (a.dopo == a.prima) EXPECT_FALSE(f.startsWith(QLatin1String("SPEDIX/"))) << f.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, DiscoPienoAvvia,
                         ::testing::Values(CasoPieno{"BaseDatiAllaPressione", "db", "", 0},
                                           CasoPieno{"BaseDatiDuranteLaValidazione", "db", "", 8192},
                                           CasoPieno{"BaseDatiConLaDistinta", "db", "7-distinta", 0},
                                           CasoPieno{"UscitaAllaPressione", "uscita", "", 0},
                                           CasoPieno{"UscitaAlFileDati", "uscita", "", 16384},
                                           CasoPieno{"UscitaAllaDistinta", "uscita", "", 24576},
                                           CasoPieno{"UscitaAlPdf", "uscita", "", 45056}),
                         [](const testing::TestParamInfo<CasoPieno>& i) { return std::string(i.param.nome); });

// The compaction on a disk that is really full (a file system of the
// child's own holding the program folder, its free room filled): at the
// start after a run that did not close cleanly, and from the menu. The user
// reads that the disk is full and where, in Italian, and no copy that does
// not exist; the program goes on with its archive as it was; no work file
// stays beside the database.
class CompattazionePiena : public ::testing::TestWithParam<const char*> {};

TEST_P(CompattazionePiena, LaBaseDatiRestaEIlProgrammaVaAvanti) {
    if (support::serverMode()) GTEST_SKIP() << "the local file";
    QTemporaryDir sistema;
    ASSERT_TRUE(sistema.isValid());
    const Avviata a = avvia({{QStringLiteral("GUASTI_TMPFS"), sistema.path()},
                             {QStringLiteral("GUASTI_COMPATTAZIONE"), QString::fromLatin1(GetParam())},
                             {QStringLiteral("GUASTI_PIENO_DB"), QStringLiteral("0")}},
                            QStringLiteral("Compattazione.*"));
    if (a.senzaTmpfs) GTEST_SKIP() << "the system gives no file system of the child's own";
    ASSERT_TRUE(a.finita);
    EXPECT_TRUE(a.vivo) << "the program goes on";
    const QString avvisi = a.avvisi.join(QStringLiteral(" / "));
    EXPECT_TRUE(avvisi.contains(QStringLiteral("Spazio su disco insufficiente nella cartella ") + a.cartella + QStringLiteral("/db.")))
        << avvisi.toStdString();
    for (const char* estraneo : {"database or disk is full", "Errore del motore", "sarà terminat", "fallit"})
        EXPECT_FALSE(avvisi.contains(QString::fromUtf8(estraneo))) << estraneo << ": " << avvisi.toStdString();
    EXPECT_TRUE(a.dopo.startsWith(QStringLiteral("ok "))) << a.dopo.toStdString();
    EXPECT_EQ(a.dopo, a.prima);
    std::printf("compaction %s on a full disk: archive %s\n", GetParam(), a.dopo == a.prima ? "as before" : "changed");
    // The database and the lock file of its open session, nothing else.
    for (const QString& f : a.file)
        EXPECT_TRUE(f.startsWith(QLatin1String("zelvo.mdb ")) || f.startsWith(QLatin1String("zelvo.ldb ")))
            << "left beside the database: " << f.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casi, CompattazionePiena, ::testing::Values("avvio", "menu"),
                         [](const testing::TestParamInfo<const char*>& i) {
                             return std::string(i.param) == "avvio" ? std::string("AllAvvio") : std::string("DalMenu");
                         });

#endif

}  // namespace
