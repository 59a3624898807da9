// The window "Configurazione Rete" driven as a user drives it, from the main
// window's "Configurazione Rete", on a copy of the program folder with its
// shipped database: the database moved to the server, a filing made there,
// a local copy made and the work gone back to it. And the sign-in by password,
// which nothing writes anywhere.

#include "components/rete/Sessione.h"
#include "components/rete/clsRete.h"
#include "components/rete/frmConfigurazioneRete.h"
#include "components/rete/tests/Postazioni.h"
#include "desktop/filing/frm_3_NuovaPratica_2.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/shell/MDIFrm.h"
#include "platform/win/Percorsi.h"
#include "platform/win/Profili.h"
#include "tests/strada/Banco.h"
#include "tests/strada/Programma.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/ScratchProgramFolder.h"
#include "tests/support/UiTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using rete::frmConfigurazioneRete;

// The test server's settings, and the password of its password role.
struct Server {
    dao::ServerDescriptor d = dao::readServerDescriptor(qEnvironmentVariable("ZELVO_TEST_SERVER"));
    QString utenteParola = win::getPrivateProfileString(QStringLiteral("Prova"), QStringLiteral("PasswordUser"), QString(),
                                                        qEnvironmentVariable("ZELVO_TEST_SERVER"));
    QString parola() const {
        QFile f(win::getPrivateProfileString(QStringLiteral("Prova"), QStringLiteral("PasswordFile"), QString(),
                                             qEnvironmentVariable("ZELVO_TEST_SERVER")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
    }
};

// The server's boxes of the window filled in as a user types them, with a
// password or the test server's client certificate.
void compila(frmConfigurazioneRete& w, const Server& s, const QString& schema, const QString& utente, const QString& password) {
    for (ui::TextBox* t : {w.txtServer, w.txtPorta, w.txtBaseDati, w.txtSchema, w.txtUtente, w.txtAutorita}) t->setText(QString());
    strada::digita(*w.txtServer, s.d.host);
    strada::digita(*w.txtPorta, QString::number(s.d.port));
    strada::digita(*w.txtBaseDati, s.d.database);
    strada::digita(*w.txtSchema, schema);
    strada::digita(*w.txtUtente, utente);
    strada::digita(*w.txtAutorita, s.d.authority);
    if (password.isEmpty()) {
        uitest::clickBox(w.optCertificato);
        strada::digita(*w.txtCertificato, s.d.certificate);
        strada::digita(*w.txtChiave, s.d.key);
    } else {
        uitest::clickBox(w.optPassword);
        strada::digita(*w.txtPassword, password);
    }
}

class ConfigurazioneReteTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        if (!support::serverMode()) GTEST_SKIP() << "on the test server only";
        schema = QStringLiteral("rete_%1_%2").arg(QCoreApplication::applicationPid()).arg(++fatti);
    }
    void TearDown() override {
        // The schema goes with the test.
        if (!schema.isEmpty() && support::serverMode()) {
            try {
                dao::WorkspacePtr ws = dao::dbEngine().createWorkspace(QStringLiteral("pulizia"));
                QTemporaryDir dir;
                dao::writeServerDescriptor(dir.filePath(QStringLiteral("s.zdb")), server.d);
                ws->openDatabase(dir.filePath(QStringLiteral("s.zdb")), QString())
                    ->sessionValue(QStringLiteral("DROP SCHEMA IF EXISTS \"") + schema + QStringLiteral("\" CASCADE"));
                ws->close();
            } catch (const vb::Errore&) {
            }
        }
        UiTest::TearDown();
    }
    Server server;
    QString schema;
    static inline int fatti = 0;
};

// The road of an office that starts sharing its archive: the window opened
// from the main window on the local database, the settings typed, "Sposta la
// base dati sul server"; the program works on the server (a new filing made
// there); then "Crea una copia locale..." and "Torna al lavoro locale..." to
// that copy, where the filing is. The password typed goes nowhere but to the
// sign-in.
TEST_F(ConfigurazioneReteTest, TheShippedDatabaseGoesToTheServerThenToALocalCopy) {
    strada::Programma programma;
    // The program folder with its shipped database, local.
    const QString locale = programma.percorso(QStringLiteral("db/zelvo.mdb"));
    QFile::remove(locale);
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZELVO_DIST_DIR "/db/zelvo.mdb"), locale));
    const QByteArray originale = strada::leggiFile(locale);
    ASSERT_TRUE(programma.avviaInProcesso());
    ASSERT_FALSE(globali().dbZelvo->onServer());
    const QString profilo = programma.percorso(QStringLiteral("LIB/zelvonew.ini"));
    const QString password = server.parola();
    ASSERT_FALSE(password.isEmpty());

    dialogs->driveModal(QStringLiteral("frmConfigurazioneRete"), [&](ui::Form& finestra) {
        auto& w = static_cast<frmConfigurazioneRete&>(finestra);
        EXPECT_TRUE(w.lblInUso->caption().startsWith(QStringLiteral("Questa postazione lavora sulla base dati locale"))) << w.lblInUso->caption().toStdString();
        EXPECT_FALSE(w.cmdCopia->isEnabled());
        compila(w, server, schema, server.utenteParola, password);
        w.txtPostazione->setText(QString());
        strada::digita(*w.txtPostazione, QStringLiteral("SEGRETERIA"));
        boxes->answer(ui::vbYes, QStringLiteral("sarà copiata sul server"));
        boxes->answer(ui::vbOK, QStringLiteral("nessun portachiavi disponibile"));
        boxes->answer(ui::vbOK, QStringLiteral("La base dati è stata copiata sul server e controllata tabella per tabella"));
        strada::premi(*w.cmdSposta);
    });
    ASSERT_TRUE(mdiFrm().voce(QStringLiteral("mnuReteConfigurazione")).click());
    EXPECT_EQ(boxes->pending(), 0);
    ASSERT_TRUE(globali().dbZelvo && globali().dbZelvo->onServer()) << "the program works on the server now";
    const QString percorso = win::getPrivateProfileString(QStringLiteral("Percorsi"), QStringLiteral("PATH_DB_ZELVO"), QString(), profilo);
    EXPECT_TRUE(percorso.startsWith(QStringLiteral("db\\server-"))) << percorso.toStdString();
    EXPECT_EQ(globali().idPostazione, QStringLiteral("SEGRETERIA"));
    EXPECT_EQ(strada::leggiFile(locale), originale) << "the local file is left as it was";
    const dao::ServerDescriptor scritto = dao::readServerDescriptor(win::resolvePath(percorso));
    EXPECT_EQ(scritto.authentication, QStringLiteral("password"));
    EXPECT_EQ(scritto.schema, schema);
    // Nothing secret in the profile or the program's db folder.
    EXPECT_FALSE(strada::leggiFile(profilo).contains(password.toUtf8()));
    for (const QString& f : QDir(programma.percorso(QStringLiteral("db"))).entryList(QDir::Files))
        EXPECT_FALSE(strada::leggiFile(programma.percorso(QStringLiteral("db/") + f)).contains(password.toUtf8())) << f.toStdString();

    // Work there: a new filing.
    strada::Impresa impresa{QStringLiteral("IMPRESA IN RETE"), postazioni::partitaIva(50, 1), QStringLiteral("SR"), QStringLiteral("RM"),
                            QString()};
    strada::nuovaPratica(*dialogs, 1, 1, QStringLiteral("S1"), QString(),
                         [&](frm_3_NuovaPratica_2& f) { strada::impresaNuova(*dialogs, f, impresa); });
    frm_4_GruppoModelliPratiche* banco = bancoDiLavoroAperto();
    ASSERT_NE(banco, nullptr);
    const long id = globali().idPraticaCorrente;
    // The program's own component (of its program folder) holds the filing for this workstation.
    boxes->answer(ui::vbOK, QStringLiteral("- SEGRETERIA (questa postazione): pratica aperta ") + QString::number(id));
    EXPECT_TRUE(mdiFrm().mnuFunzioniRete(static_cast<int>(rete::operazioni().indexOf(rete::kPostazioniCollegate))).click());
    banco->cmdChiudi->setValue(true);

    // A local copy, and back to it.
    const QString copia = programma.percorso(QStringLiteral("db/copia-rete.mdb"));
    dialogs->driveModal(QStringLiteral("frmConfigurazioneRete"), [&](ui::Form& finestra) {
        auto& w = static_cast<frmConfigurazioneRete&>(finestra);
        EXPECT_TRUE(w.lblInUso->caption().startsWith(QStringLiteral("Questa postazione lavora sulla base dati in rete: server ")))
            << w.lblInUso->caption().toStdString();
        EXPECT_EQ(w.txtSchema->text(), schema);
        EXPECT_TRUE(w.optPassword->value());
        EXPECT_EQ(w.txtPassword->text(), QString()) << "the password is not shown again";
        EXPECT_FALSE(w.cmdSposta->isEnabled());
        dialogs->answerFile(copia);
        boxes->answer(ui::vbOK, QStringLiteral("Copia locale della base dati in rete creata e controllata"));
        strada::premi(*w.cmdCopia);
        dialogs->answerFile(copia);
        boxes->answer(ui::vbYes, QStringLiteral("tornerà a lavorare sulla base dati locale"));
        strada::premi(*w.cmdLocale);
    });
    ASSERT_TRUE(mdiFrm().voce(QStringLiteral("mnuReteConfigurazione")).click());
    EXPECT_EQ(boxes->pending(), 0);
    ASSERT_TRUE(globali().dbZelvo && !globali().dbZelvo->onServer()) << "the program works on the local copy";
    EXPECT_EQ(win::getPrivateProfileString(QStringLiteral("Percorsi"), QStringLiteral("PATH_DB_ZELVO"), QString(), profilo), copia);
    auto rs = globali().dbZelvo->openRecordset(QStringLiteral("SELECT ImpresaSoggetto FROM PRATICHE WHERE IDPratica = ?"),
                                               {vb::Variant(id)}, dao::dbOpenSnapshot);
    ASSERT_FALSE(rs->eof()) << "the filing made on the server is in the copy";
    EXPECT_EQ(rs->fields(0).value().toText(), QStringLiteral("IMPRESA IN RETE"));
    rs->close();
}

// The settings refused before anything is tried, a password the server
// refuses (and the one asked again, cancelled), the right one: each says
// what it found, and none writes the profile.
TEST_F(ConfigurazioneReteTest, TheConnectionTestSaysWhatItFoundAndWritesNothing) {
    testsupport::ScratchProgramFolder cartella;
    const QString profilo = cartella.path(QStringLiteral("LIB/zelvonew.ini"));
    win::writePrivateProfileString(QStringLiteral("Percorsi"), QStringLiteral("ID_POSTAZIONE"), QStringLiteral("UFFICIO1"), profilo);
    const QByteArray prima = strada::leggiFile(profilo);
    rete::Sessione sessione(dao::dbEngine().createWorkspace(QStringLiteral("finestra")));
    sessione.imposta(cartella.path(), profilo);
    frmConfigurazioneRete w(sessione);
    w.show();

    strada::digita(*w.txtServer, server.d.host);
    boxes->answer(ui::vbOK, QStringLiteral("Indicare l'utente con cui la postazione accede al server."));
    strada::premi(*w.cmdVerifica);

    compila(w, server, schema, server.utenteParola, QStringLiteral("sbagliata"));
    dialogs->driveModal(QStringLiteral("frmPasswordServer"), [](ui::Form& f) {
        EXPECT_TRUE(static_cast<ui::Label*>(f.control(QStringLiteral("lblRichiesta")))->caption().startsWith(QStringLiteral("Il server ha rifiutato la password.")));
        strada::premi(*static_cast<ui::CommandButton*>(f.control(QStringLiteral("cmdAnnulla"))));
    });
    boxes->answer(ui::vbOK, QStringLiteral("Il server ha rifiutato l'accesso dell'utente ") + server.utenteParola);
    strada::premi(*w.cmdVerifica);

    w.txtPassword->setText(server.parola());
    boxes->answer(ui::vbOK, QStringLiteral("non c'è ancora un archivio di Zelvo Zodu"));
    strada::premi(*w.cmdVerifica);
    boxes->answer(ui::vbOK, QStringLiteral("usare «Sposta la base dati sul server»"));
    strada::premi(*w.cmdCollega);

    w.txtPorta->setText(QStringLiteral("1"));
    boxes->answer(ui::vbOK, QStringLiteral("Non è stato possibile collegarsi al server"));
    strada::premi(*w.cmdVerifica);
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(strada::leggiFile(profilo), prima);
    EXPECT_TRUE(QDir(cartella.path(QStringLiteral("db"))).entryList({QStringLiteral("*.zdb")}, QDir::Files).isEmpty());
    w.unload();
}

}  // namespace
