// The silent import of the shipped sample on a disk that fills, or errs, at
// one of its writes (each of them in turn): the response says why in the program's
// words, the archive keeps exactly the rows it had, and the next import,
// once the disk has room again, files what a first import files and nothing
// more.

#include "desktop/shell/ModalitaSilenziosa.h"
#include "desktop/shell/PuntiDiIngresso.h"
#include "desktop/shell/tests/ProgrammaDiProva.h"
#include "import/Pratica.h"
#include "import/tests/ImportazioneDiProva.h"
#include "platform/com/Registro.h"
#include "platform/dao/tests/DiscoDiProva.h"
#include "tests/guasti/RigheArchivio.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/Scadenza.h"
#include "tests/support/ServerRoles.h"
#include "tests/support/UiTest.h"

#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

namespace {

using discoprova::Guasto;

struct Caso {
    const char* nome;
    Guasto guasto;
    const char* testo;
    int passo;  // the writes failed: every one, or one in so many
    // The answer of a failure outside the import's own steps: the program's
    // report of an error ("Errore n. ..."), or for a full disk the disk's
    // message alone, as the windows tell it.
    const char* fuori;
};

class ImportazioneProva : public uitest::UiTest {
protected:
    // The cases of a local file, or of the test server.
    explicit ImportazioneProva(bool server) : server_(server) {}
    void SetUp() override {
        if (server_ != support::serverMode()) GTEST_SKIP() << (server_ ? "no test server" : "a local disk");
        uitest::UiTest::SetUp();
        disco.emplace();
        p.creaDatabase(QString(), server());
        p.creaAggiornamento();
        p.registraClassiAutomazione();
        p.folder.copyFromInstall(QStringLiteral("LIB/u3t.xsd"));
        com::registerClass(QStringLiteral("Ventrapo3.Pratica"), [] { return std::make_shared<Ventrapo3::Pratica>(); });
        // The sample filing the program ships: a base form and its companions.
        p.folder.copyFromInstall(QStringLiteral("sdk/esempio-S1.U3T.XML"));
    }
    void TearDown() override {
        if (IsSkipped()) return;
        p.chiudi();
        com::unregisterClass(QStringLiteral("Ventrapo3.Pratica"));
        puntiDiIngresso() = PuntiDiIngresso();
        disco.reset();
        uitest::UiTest::TearDown();
    }
    // Imports the sample (or the file) as a new filing: the response's state and error.
    std::pair<QString, QString> importa(const QString& codice, const QString& file = QString()) {
        p.chiudi();
        p.folder.writeFile(QStringLiteral("richiesta.xml"),
                           QStringLiteral("<richiesta software=\"Gestionale\"><importazione><codiceZelvo>%1</codiceZelvo>"
                                          "<pathU3t>%2</pathU3t></importazione></richiesta>")
                               .arg(codice, file.isEmpty() ? p.percorso(QStringLiteral("sdk/esempio-S1.U3T.XML")) : file)
                               .toUtf8());
        ModalitaSilenziosa::EseguiRichiestaSilenziosa({"/s", p.percorso("richiesta.xml"), p.percorso("risposta.xml")});
        xml::Document r;
        EXPECT_TRUE(r.load(p.percorso("risposta.xml"))) << r.parseError().reason.toStdString();
        const xml::Node stato = r.selectSingleNode(QStringLiteral("/risposta/azione/@stato"));
        const xml::Node errore = r.selectSingleNode(QStringLiteral("/risposta/azione/@errore"));
        return {stato.isNull() ? QString() : stato.text(), errore.isNull() ? QString() : errore.text()};
    }
    // The rows of every table of the archive.
    QMap<QString, long> righe() { return guasti::righe(p); }
    static QMap<QString, long> differenza(const QMap<QString, long>& prima, const QMap<QString, long>& dopo) {
        return guasti::differenza(prima, dopo);
    }
    // The server.ini of a server of the test's own ("" for the test server).
    virtual QString server() const { return QString(); }
    std::optional<discoprova::Disco> disco;
    prova::ProgrammaDiProva p;

private:
    bool server_;
};

class GuastiImportazione : public ImportazioneProva, public ::testing::WithParamInterface<Caso> {
protected:
    GuastiImportazione() : ImportazioneProva(false) {}
};

TEST_P(GuastiImportazione, LArchivioRestaComeEraELaProssimaPraticaNonEreditaNulla) {
    const Caso& c = GetParam();
    // What an import files, from a first one on a sound disk.
    const QMap<QString, long> inizio = righe();
    ASSERT_EQ(importa(QStringLiteral("C17F2541")).first, "1");
    QMap<QString, long> prima = righe();
    const QMap<QString, long> unaPratica = differenza(inizio, prima);
    ASSERT_GT(unaPratica.value(QStringLiteral("MODULI_X_PRATICHE")), 0);

    int falliti = 0, intere = 0;
    for (int punto = 0;; punto += c.passo) {
        SCOPED_TRACE(testing::Message() << "write " << punto);
        disco->guastaLaScrittura(punto, c.guasto);
        const auto [stato, errore] = importa(QStringLiteral("C17F%1").arg(2542 + punto));
        const bool guastato = disco->guastata();
        disco->ripara();
        if (!guastato || stato == QLatin1String("1")) {
            // The import stored: the whole filing, with the list of its panels.
            EXPECT_EQ(stato, "1") << errore.toStdString();
            const QMap<QString, long> dopo = righe();
            EXPECT_EQ(differenza(prima, dopo), unaPratica) << "nothing inherited from the failed imports";
            if (!guastato) break;
            ++intere;
            prima = dopo;
            continue;
        }
        ++falliti;
        EXPECT_EQ(stato, "0");
        // The import's own words ending with the disk's message (a full disk
        // with the folder of the database), or the answer of a failure
        // outside the import's steps: no column named after it.
        const QString testo = QString::fromUtf8(c.testo) + (c.guasto == Guasto::Pieno ? p.percorso(QStringLiteral("db")) + QLatin1Char('.') : QString());
        EXPECT_TRUE((errore.startsWith(QStringLiteral("Importazione annullata:")) && errore.endsWith(testo)) ||
                    errore == QString::fromUtf8(c.fuori) + testo)
            << errore.toStdString();
        // A full database is no fault of the field the import was at.
        if (c.guasto == Guasto::Pieno)
            EXPECT_FALSE(errore.contains(QStringLiteral("riquadro")) || errore.contains(QStringLiteral("campo"))) << errore.toStdString();
        EXPECT_EQ(righe(), prima) << "no stray row";
        if (HasFailure()) break;
    }
    EXPECT_GT(falliti, 2);
    std::printf("%s at %d writes: archive as before %d, with the whole filing %d\n", c.nome, falliti + intere, falliti, intere);
}

INSTANTIATE_TEST_SUITE_P(Casi, GuastiImportazione,
                         ::testing::Values(Caso{"DiscoPieno", Guasto::Pieno, "Spazio su disco insufficiente nella cartella ", 1, ""},
                                           Caso{"ErroreDelDisco", Guasto::ErroreIO, "Errore del disco o della rete.", 3,
                                                "Errore n. 3043 - "}),
                         [](const testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

// The silent import of hostile files (the shipped sample made to ask for far
// more time or memory than its size): each is refused at once (a hang would
// stop the run) with its reason in the response, in Italian, and the archive
// keeps the rows it had.
class ImportazioneOstile : public ImportazioneProva, public ::testing::WithParamInterface<provaimport::FileOstile> {
protected:
    ImportazioneOstile() : ImportazioneProva(false) {}
};

TEST_P(ImportazioneOstile, RifiutataSubitoEDiceIlMotivo) {
    const provaimport::FileOstile& c = GetParam();
    const QString file = p.percorso(QStringLiteral("ostile.U3T.XML"));
    {
        const QByteArray testo = c.testo(p.folder.readFile(QStringLiteral("sdk/esempio-S1.U3T.XML")));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(testo) == testo.size());
    }
    const QMap<QString, long> prima = righe();
    std::pair<QString, QString> risposta;
    {
        testsupport::Scadenza guardia(std::chrono::seconds(120), "the silent import of " + c.nome);
        risposta = importa(QStringLiteral("C17F2541"), file);
    }
    EXPECT_EQ(risposta.first, "0");
    EXPECT_TRUE(risposta.second.startsWith(QStringLiteral("Importazione annullata:"))) << risposta.second.toStdString();
    EXPECT_TRUE(risposta.second.contains(c.motivo)) << risposta.second.toStdString();
    EXPECT_EQ(righe(), prima) << "no row written";
    std::printf("%s: %s\n", c.nome.c_str(), qPrintable(risposta.second));
}

// The hostile files, and the shipped sample with S1's panel 3, which the
// form holds once, twice (at once, or after another panel) or over and over
// to 5 MB: refused naming the panel, no row of it written.
std::vector<provaimport::FileOstile> fileOstiliEdRipetuti() {
    std::vector<provaimport::FileOstile> casi = provaimport::fileOstili();
    const QString motivo = QStringLiteral("Modulo 2, riquadro 3, campo 10: il riquadro è ripetuto, ma il modulo ne ammette uno solo.");
    casi.push_back({"RiquadroRipetuto",
                    [](const QByteArray& sano) {
                        const qsizetype da = sano.indexOf("<RIQUADRO cody=\"3\">");
                        const qsizetype a = sano.indexOf("</RIQUADRO>", da) + 11;
                        return da < 0 ? QByteArray() : QByteArray(sano).insert(a, sano.mid(da, a - da));
                    },
                    motivo, motivo});
    // Panel 3 again after the panel that follows it.
    casi.push_back({"RiquadroTornato",
                    [](const QByteArray& sano) {
                        const qsizetype da = sano.indexOf("<RIQUADRO cody=\"3\">");
                        const qsizetype a = sano.indexOf("</RIQUADRO>", da) + 11;
                        const qsizetype dopo = sano.indexOf("</RIQUADRO>", a) + 11;
                        return da < 0 || dopo < 11 ? QByteArray() : QByteArray(sano).insert(dopo, sano.mid(da, a - da));
                    },
                    motivo, motivo});
    // Panel 3 repeated past the size the import reads in one pass (4 MB).
    casi.push_back({"RiquadroRipetutoOltreUnaLettura",
                    [](const QByteArray& sano) {
                        const qsizetype da = sano.indexOf("<RIQUADRO cody=\"3\">");
                        const qsizetype a = sano.indexOf("</RIQUADRO>", da) + 11;
                        if (da < 0) return QByteArray();
                        const QByteArray pezzo = sano.mid(da, a - da);
                        return QByteArray(sano).insert(a, pezzo.repeated((5 << 20) / pezzo.size()));
                    },
                    motivo, motivo});
    return casi;
}

INSTANTIATE_TEST_SUITE_P(Casi, ImportazioneOstile, ::testing::ValuesIn(fileOstiliEdRipetuti()),
                         [](const testing::TestParamInfo<provaimport::FileOstile>& i) { return i.param.nome; });

// On a server the import's session ends in the middle of its writes (the
// server ends it as it writes the filing's forms): the response says the
// transaction was lost, the archive keeps the rows it had, and the import
// goes through once the session can stay.
class SessioneFinita : public ImportazioneProva {
protected:
    SessioneFinita() : ImportazioneProva(true) {}
};

TEST_F(SessioneFinita, LArchivioSulServerRestaComeEra) {
    const QMap<QString, long> inizio = righe();
    ASSERT_EQ(importa(QStringLiteral("C17F2541")).first, "1");
    const QMap<QString, long> prima = righe();
    const QMap<QString, long> unaPratica = differenza(inizio, prima);
    {
        dao::DatabasePtr db = p.aperto();
        db->sessionValue(QStringLiteral("CREATE FUNCTION prova_fine_sessione() RETURNS trigger LANGUAGE plpgsql AS "
                                        "$$ BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); RETURN NEW; END $$"));
        db->sessionValue(QStringLiteral("CREATE TRIGGER prova_fine_sessione AFTER INSERT ON moduli_x_pratiche "
                                        "FOR EACH ROW EXECUTE FUNCTION prova_fine_sessione()"));
        p.chiudi();
    }
    const auto [stato, errore] = importa(QStringLiteral("C17F2542"));
    EXPECT_EQ(stato, "0");
    EXPECT_TRUE(errore.contains(QStringLiteral("interrotto"))) << errore.toStdString();
    EXPECT_EQ(righe(), prima) << "no stray row";
    {
        dao::DatabasePtr db = p.aperto();
        db->sessionValue(QStringLiteral("DROP TRIGGER prova_fine_sessione ON moduli_x_pratiche"));
        p.chiudi();
    }
    EXPECT_EQ(importa(QStringLiteral("C17F2543")).first, "1");
    EXPECT_EQ(differenza(prima, righe()), unaPratica);
}

// A server restarted (pg_ctl restart -m fast) while it holds the silent
// import of a filing of many INT P forms at one of its writes: the session
// waits in a trigger at the chosen row, a watcher restarts the server once
// it waits there. Wherever the link was lost, the response says so once, in
// the link's words (no form, panel or field blamed, no fault's number),
// nothing of the filing is written, and the import goes through once the
// server is back.
struct Riavvio {
    const char* nome;
    const char* tabella;  // the table whose row the session waits at
    int riga;             // which of the rows the import writes there
    const char* risposta;
};

constexpr const char* kPerso = "Il collegamento con il server della base dati si è interrotto.";

constexpr int kModuliP = 200;

class RiavvioDelServer : public ImportazioneProva, public ::testing::WithParamInterface<Riavvio> {
protected:
    RiavvioDelServer() : ImportazioneProva(true) {}
    void SetUp() override {
        if (!support::serverMode()) GTEST_SKIP() << "no test server";
        proprio.emplace(40, 256);
        ASSERT_TRUE(proprio->started());
        ImportazioneProva::SetUp();
    }
    void TearDown() override {
        ImportazioneProva::TearDown();
        proprio.reset();
    }
    QString server() const override { return proprio ? proprio->ini() : QString(); }
    // The shipped sample with its INT P written kModuliP times.
    QString moltiModuliP() {
        QString testo = QString::fromLatin1(p.folder.readFile(QStringLiteral("sdk/esempio-S1.U3T.XML")));
        const qsizetype da = testo.indexOf(QStringLiteral("<MODELLO codx=\"P\">"));
        const qsizetype a = testo.indexOf(QStringLiteral("</MODELLO>"), da) + 10;
        EXPECT_GT(da, 0);
        testo.replace(da, a - da, testo.mid(da, a - da).repeated(kModuliP));
        testo.replace(QStringLiteral(">2PO<"), QStringLiteral(">2") + QStringLiteral("P").repeated(kModuliP) + QStringLiteral("O<"));
        const QString file = p.percorso(QStringLiteral("moltiP.U3T.XML"));
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(testo.toLatin1()) > 0);
        return file;
    }
    std::optional<support::OwnServer> proprio;
};

TEST_P(RiavvioDelServer, UnaSolaFraseENessunaRigaScritta) {
    const Riavvio& c = GetParam();
    const QString file = moltiModuliP();
    const QMap<QString, long> inizio = righe();
    ASSERT_EQ(importa(QStringLiteral("C17F2541"), file).first, "1");
    const QMap<QString, long> prima = righe();
    const QMap<QString, long> unaPratica = differenza(inizio, prima);
    ASSERT_EQ(unaPratica.value(QStringLiteral("MODULI_X_PRATICHE")), kModuliP + 2);
    const QString descrittore = p.percorso(QStringLiteral("db/zelvo.mdb"));
    {
        dao::DatabasePtr db = p.aperto();
        db->sessionValue(QStringLiteral("CREATE SEQUENCE prova_righe"));
        db->sessionValue(QStringLiteral("CREATE FUNCTION prova_riavvio() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                                        "IF nextval('prova_righe') = %1 THEN PERFORM pg_sleep(120); END IF; RETURN NEW; END $$")
                             .arg(c.riga));
        db->sessionValue(QStringLiteral("CREATE TRIGGER prova_riavvio AFTER INSERT ON %1 FOR EACH ROW EXECUTE FUNCTION prova_riavvio()")
                             .arg(QLatin1String(c.tabella)));
        p.chiudi();
    }
    // The watcher: once the import's session waits at the row, the restart.
    std::atomic<bool> riavviato = false, fine = false;
    std::thread osservatore([&] {
        const QString attesa = QStringLiteral("SELECT count(*) > 0 FROM pg_stat_activity WHERE wait_event = 'PgSleep'");
        while (!fine && support::asAdministrator(support::databaseOf(descrittore), attesa, proprio->ini()) != QLatin1String("t"))
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (!fine) riavviato = proprio->restart();
    });
    std::pair<QString, QString> risposta;
    {
        testsupport::Scadenza guardia(std::chrono::seconds(240), "the import under a restart");
        risposta = importa(QStringLiteral("C17F2542"), file);
    }
    fine = true;
    osservatore.join();
    ASSERT_TRUE(riavviato) << "the import ended before the restart: " << risposta.second.toStdString();
    const auto& [stato, errore] = risposta;
    EXPECT_EQ(stato, "0");
    // Once, and alone: no form nor panel after the lost session adds it again.
    EXPECT_EQ(errore, QString::fromUtf8(c.risposta)) << errore.size() << " characters: " << errore.left(600).toStdString();
    EXPECT_EQ(righe(), prima) << "no stray row";
    {
        dao::DatabasePtr db = p.aperto();
        db->sessionValue(QStringLiteral("DROP TRIGGER prova_riavvio ON %1").arg(QLatin1String(c.tabella)));
        p.chiudi();
    }
    EXPECT_EQ(importa(QStringLiteral("C17F2543"), file).first, "1");
    EXPECT_EQ(differenza(prima, righe()), unaPratica);
    std::printf("restart at %s row %d: %s\n", c.tabella, c.riga, qPrintable(errore));
}

// The filing's first form written, with its INT P still to read; the form
// tree's first and last rows, written once every form was read.
INSTANTIATE_TEST_SUITE_P(Momenti, RiavvioDelServer,
                         ::testing::Values(Riavvio{"AlPrimoModulo", "modulo_s1", 1, kPerso},
                                           Riavvio{"AllAlberoDeiModuli", "moduli_x_pratiche", 1, kPerso},
                                           Riavvio{"AllUltimoModulo", "moduli_x_pratiche", kModuliP + 1, kPerso}),
                         [](const testing::TestParamInfo<Riavvio>& i) { return std::string(i.param.nome); });

}  // namespace
