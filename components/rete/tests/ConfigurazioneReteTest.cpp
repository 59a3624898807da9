// The window "Configurazione Rete" driven as a user drives it, from the main
// window's "Configurazione Rete", on a copy of the program folder with its
// shipped database: the database moved to the server, a filing made there,
// a local copy made and the work gone back to it. And the sign-in by password,
// which nothing writes to a file: asked at each start, or kept in the desktop's
// keyring. The keyring is a real one (gnome-keyring on a session bus of the
// test's own, started by con-portachiavi, which ctest runs this executable
// under); the tests that need it are skipped without it.

#include "components/rete/Portachiavi.h"
#include "components/rete/Sessione.h"
#include "components/rete/clsRete.h"
#include "components/rete/frmConfigurazioneRete.h"
#include "components/rete/tests/Postazioni.h"
#include "desktop/filing/frm_3_NuovaPratica_2.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/shell/MDIFrm.h"
#include "desktop/shell/frm_1_Indice.h"
#include "platform/win/Percorsi.h"
#include "platform/win/Profili.h"
#include "tests/strada/Banco.h"
#include "tests/strada/Programma.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/ScratchProgramFolder.h"
#include "tests/support/UiTest.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

// A secret as the Secret Service passes it: (session, parameters, value, content type).
struct SegretoDiProva {
    QDBusObjectPath sessione;
    QByteArray parametri;
    QByteArray valore;
    QString tipo;
};
Q_DECLARE_METATYPE(SegretoDiProva)

QDBusArgument& operator<<(QDBusArgument& a, const SegretoDiProva& s) {
    a.beginStructure();
    a << s.sessione << s.parametri << s.valore << s.tipo;
    a.endStructure();
    return a;
}
const QDBusArgument& operator>>(const QDBusArgument& a, SegretoDiProva& s) {
    a.beginStructure();
    a >> s.sessione >> s.parametri >> s.valore >> s.tipo;
    a.endStructure();
    return a;
}

namespace {

using rete::frmConfigurazioneRete;

// The test's keyring (con-portachiavi): its password, "" when there is none.
QString parolaPortachiavi() { return qEnvironmentVariable("ZELVO_PORTACHIAVI_PROVA"); }

// The keyring as another program of the desktop sees it: secret-tool with
// these arguments, its standard output.
QString secretTool(const QStringList& argomenti, const QByteArray& ingresso = QByteArray()) {
    QProcess p;
    p.start(QStringLiteral("secret-tool"), argomenti);
    if (!p.waitForStarted()) return QStringLiteral("(secret-tool non avviato)");
    p.write(ingresso);
    p.closeWriteChannel();
    p.waitForFinished(120000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList attributi(const dao::ServerDescriptor& d) {
    return {QStringLiteral("application"), QStringLiteral("newZelvo"), QStringLiteral("server"), d.host,
            QStringLiteral("port"), QString::number(d.port), QStringLiteral("database"), d.database, QStringLiteral("user"), d.user};
}

// SQL run on the test server's database by its administrator (through the
// server's own socket); the first value of the last result, as psql prints it.
QString comeAmministratore(const QString& sql, const QString& base = QString()) {
    const QString ini = qEnvironmentVariable("ZELVO_TEST_SERVER");
    dao::ServerDescriptor d = dao::readServerDescriptor(ini);
    if (!base.isEmpty()) d.database = base;
    QProcess p;
    p.start(qEnvironmentVariable("ZELVO_PG_BIN", QStringLiteral("/usr/lib/postgresql/15/bin")) + QStringLiteral("/psql"),
            {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-A"), QStringLiteral("-t"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
             QStringLiteral("-h"), win::getPrivateProfileString(QStringLiteral("Prova"), QStringLiteral("Socket"), QString(), ini), QStringLiteral("-p"),
             QString::number(d.port), QStringLiteral("-U"), win::getPrivateProfileString(QStringLiteral("Prova"), QStringLiteral("Admin"), QString(), ini),
             QStringLiteral("-d"), d.database, QStringLiteral("-c"), sql});
    p.waitForFinished(30000);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The default collection locked, as a desktop's keyring is until the user
// opens it; and opened again with the keyring's password (the daemon's own
// way, which asks nobody).
QDBusInterface servizioSegreti() {
    return QDBusInterface(QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
                          QStringLiteral("org.freedesktop.Secret.Service"));
}
QDBusObjectPath raccolta() {
    return qvariant_cast<QDBusObjectPath>(servizioSegreti().call(QStringLiteral("ReadAlias"), QStringLiteral("default")).arguments().value(0));
}
void bloccaPortachiavi() { servizioSegreti().call(QStringLiteral("Lock"), QVariant::fromValue(QList<QDBusObjectPath>{raccolta()})); }
bool sbloccaPortachiavi() {
    qDBusRegisterMetaType<SegretoDiProva>();
    const QDBusMessage sessione =
        servizioSegreti().call(QStringLiteral("OpenSession"), QStringLiteral("plain"), QVariant::fromValue(QDBusVariant(QString())));
    const SegretoDiProva parola{qvariant_cast<QDBusObjectPath>(sessione.arguments().value(1)), QByteArray(), parolaPortachiavi().toUtf8(),
                                QStringLiteral("text/plain")};
    QDBusInterface interno(QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
                           QStringLiteral("org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface"));
    return interno.call(QStringLiteral("UnlockWithMasterPassword"), QVariant::fromValue(raccolta()), QVariant::fromValue(parola)).type() ==
           QDBusMessage::ReplyMessage;
}

// The test server's settings, and the password of its password role.
struct Server {
    dao::ServerDescriptor d = dao::readServerDescriptor(qEnvironmentVariable("ZELVO_TEST_SERVER"));
    QString utenteParola = win::getPrivateProfileString(QStringLiteral("Prova"), QStringLiteral("PasswordUser"), QString(),
                                                        qEnvironmentVariable("ZELVO_TEST_SERVER"));
    // The password role's own database: the office's schemas are of one role.
    QString baseDatiParola = win::getPrivateProfileString(QStringLiteral("Prova"), QStringLiteral("PasswordDatabase"), QString(),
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
    strada::digita(*w.txtBaseDati, password.isEmpty() ? s.d.database : s.baseDatiParola);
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

// Where each field and button of the window stands in it.
QList<QRect> posizioni(frmConfigurazioneRete& w) {
    QList<QRect> r;
    for (QWidget* c : w.findChildren<QWidget*>())
        if (dynamic_cast<ui::TextBox*>(c) || dynamic_cast<ui::CommandButton*>(c) || dynamic_cast<ui::OptionButton*>(c) ||
            dynamic_cast<ui::CheckBox*>(c) || dynamic_cast<ui::ComboBox*>(c))
            r.append(QRect(c->mapTo(&w, QPoint(0, 0)), c->size()));
    return r;
}

class ConfigurazioneReteTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        if (!support::serverMode()) GTEST_SKIP() << "on the test server only";
        schema = support::uniqueServerName("rete_");
    }
    void TearDown() override {
        // The schema goes with the test.
        if (!schema.isEmpty() && support::serverMode())
            for (const QString& base : {server.d.database, server.baseDatiParola})
                comeAmministratore(QStringLiteral("DROP SCHEMA IF EXISTS \"%1\" CASCADE").arg(schema), base);
        UiTest::TearDown();
    }
    Server server;
    QString schema;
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
        // Not to the keyring: the password is asked at each start.
        uitest::clickBox(w.chkPortachiavi);
        EXPECT_EQ(w.chkPortachiavi->value(), ui::vbUnchecked);
        boxes->answer(ui::vbYes, QStringLiteral("sarà copiata sul server"));
        boxes->answer(ui::vbOK, QStringLiteral("La base dati è stata copiata sul server e controllata tabella per tabella"));
        strada::premi(*w.cmdSposta);
    });
    ASSERT_TRUE(mdiFrm().voce(QStringLiteral("mnuReteConfigurazione")).click());
    EXPECT_EQ(boxes->pending(), 0);
    ASSERT_TRUE(globali().dbZelvo && globali().dbZelvo->onServer()) << "the program works on the server now";
    const QString percorso = win::getPrivateProfileString(QStringLiteral("Percorsi"), QStringLiteral("PATH_DB_ZELVO"), QString(), profilo);
    EXPECT_TRUE(percorso.startsWith(QStringLiteral("db/server-"))) << percorso.toStdString();
    {
        // Spelled as an older profile did, it names the same database.
        QString vecchio = percorso;
        vecchio.replace(QLatin1Char('/'), QLatin1Char('\\'));
        const QString altroProfilo = programma.percorso(QStringLiteral("LIB/vecchio.ini"));
        win::writePrivateProfileString(QStringLiteral("Percorsi"), QStringLiteral("PATH_DB_ZELVO"), vecchio, altroProfilo);
        rete::Sessione vecchia(dao::dbEngine().createWorkspace(QStringLiteral("vecchio")));
        vecchia.imposta(programma.cartella(), altroProfilo);
        EXPECT_TRUE(vecchia.suServer());
        EXPECT_EQ(vecchia.percorsoBaseDati(), win::resolvePath(percorso));
    }
    EXPECT_EQ(globali().idPostazione, QStringLiteral("SEGRETERIA"));
    EXPECT_EQ(strada::leggiFile(locale), originale) << "the local file is left as it was";
    const dao::ServerDescriptor scritto = dao::readServerDescriptor(win::resolvePath(percorso));
    EXPECT_EQ(scritto.authentication, QStringLiteral("password"));
    EXPECT_EQ(scritto.schema, schema);
    // Nothing secret in the profile or the program's db folder.
    EXPECT_FALSE(strada::leggiFile(profilo).contains(password.toUtf8()));
    for (const QString& f : QDir(programma.percorso(QStringLiteral("db"))).entryList(QDir::Files))
        EXPECT_FALSE(strada::leggiFile(programma.percorso(QStringLiteral("db/") + f)).contains(password.toUtf8())) << f.toStdString();
    if (!parolaPortachiavi().isEmpty()) {
        EXPECT_EQ(secretTool(QStringList{QStringLiteral("lookup")} + attributi(scritto)), QString()) << "not in the keyring either";
    }

    // Another start of the program (another workstation joining, a process
    // that remembers nothing) asks for the password, and signs in with it.
    {
        std::unique_ptr<postazioni::Postazione> altra =
            postazioni::avvia(QStringLiteral(ZELVO_POSTAZIONE), programma.cartella(), QStringLiteral("P"), QStringLiteral("crea"),
                              {QStringLiteral("ZELVO_POSTAZIONE_PAROLA=") + password});
        EXPECT_FALSE(altra->attendi(QStringLiteral("CREATA "), 120000).isEmpty()) << altra->uscita.toStdString();
        EXPECT_EQ(altra->conInizio(QStringLiteral("PAROLA ")),
                  QStringList{QStringLiteral("Password dell'utente ") + server.utenteParola + QStringLiteral(" per la base dati ") +
                              server.baseDatiParola + QStringLiteral(" sul server ") + server.d.host + QLatin1Char(':')});
        altra->processo.kill();
        altra->processo.waitForFinished(120000);
    }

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
    // A second filing, then the first one's header changed and saved: the
    // server keeps the row changed after the other one's.
    strada::Impresa seconda{QStringLiteral("SECONDA IN RETE"), postazioni::partitaIva(51, 1), QStringLiteral("SR"),
                            QStringLiteral("RM"), QString()};
    strada::nuovaPratica(*dialogs, 1, 1, QStringLiteral("S1"), QString(),
                         [&](frm_3_NuovaPratica_2& f) { strada::impresaNuova(*dialogs, f, seconda); });
    banco = bancoDiLavoroAperto();
    ASSERT_NE(banco, nullptr);
    banco->cmdChiudi->setValue(true);
    frm_1_Indice* indice = strada::indiceSullaPratica(id);
    ASSERT_NE(indice, nullptr);
    indice->ApriPratica();
    banco = bancoDiLavoroAperto();
    ASSERT_NE(banco, nullptr);
    strada::digita(banco->txt(11), QStringLiteral("ROSSI MARIO"));
    strada::premi(banco->Cmd(9));
    banco->cmdChiudi->setValue(true);
    // The sample filing imported as the program imports it.
    dialogs->answerFile(programma.percorso(QStringLiteral("sdk/esempio-S1.U3T.XML")));
    boxes->answer(ui::vbOK, QStringLiteral("Mancano i seguenti campi obbligatori:"));
    ASSERT_TRUE(mdiFrm().voce(QStringLiteral("mnuImportaPratica")).click());
    banco = bancoDiLavoroAperto();
    ASSERT_NE(banco, nullptr);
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
    // As short as a small screen makes it: no room to spare around the messages.
    w.resize(w.width(), w.minimumSizeHint().height());
    QCoreApplication::processEvents();
    const QList<QRect> campi = posizioni(w);

    strada::digita(*w.txtServer, server.d.host);
    boxes->answer(ui::vbOK, QStringLiteral("Indicare l'utente con cui la postazione accede al server."));
    strada::premi(*w.cmdVerifica);

    compila(w, server, schema, server.utenteParola, QStringLiteral("sbagliata"));
    dialogs->driveModal(QStringLiteral("frmPasswordServer"), [](ui::Form& f) {
        EXPECT_TRUE(static_cast<ui::Label*>(f.control(QStringLiteral("lblRichiesta")))->caption().startsWith(QStringLiteral("Il server ha rifiutato la password.")));
        strada::premi(*static_cast<ui::CommandButton*>(f.control(QStringLiteral("cmdAnnulla"))));
    });
    boxes->answer(ui::vbOK, QStringLiteral("ha rifiutato l'accesso dell'utente «") + server.utenteParola + QStringLiteral("»: la password"));
    strada::premi(*w.cmdVerifica);

    w.txtPassword->setText(server.parola());
    boxes->answer(ui::vbOK, QStringLiteral("non c'è ancora un archivio di Zelvo Zodu"));
    strada::premi(*w.cmdVerifica);
    boxes->answer(ui::vbOK, QStringLiteral("usare «Sposta la base dati sul server»"));
    strada::premi(*w.cmdCollega);

    w.txtPorta->setText(QStringLiteral("1"));
    boxes->answer(ui::vbOK, QStringLiteral(":1 non risponde"));
    strada::premi(*w.cmdVerifica);
    // A message longer than its place scrolls there: the fields stay under the pointer.
    w.txtServer->setText(QStringLiteral("server-inesistente.esempio.invalid"));
    boxes->answer(ui::vbOK, QStringLiteral("non è noto a questo computer"));
    strada::premi(*w.cmdVerifica);
    QCoreApplication::processEvents();
    EXPECT_GT(w.lblEsito->heightForWidth(w.lblEsito->width()), w.lblEsito->parentWidget()->height()) << w.lblEsito->caption().toStdString();
    EXPECT_EQ(posizioni(w), campi);
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(strada::leggiFile(profilo), prima);
    EXPECT_TRUE(QDir(cartella.path(QStringLiteral("db"))).entryList({QStringLiteral("*.zdb")}, QDir::Files).isEmpty());
    w.unload();
}

// The server is trusted one way only, by its certificate and its name; an
// address that is a folder of the computer (a local socket, where the
// connection would not be encrypted) or a schema name the server would cut
// is refused before anything is tried.
TEST_F(ConfigurazioneReteTest, TheServerIsReachedByNameWithItsCertificateAndNameChecked) {
    testsupport::ScratchProgramFolder cartella;
    const QString profilo = cartella.path(QStringLiteral("LIB/zelvonew.ini"));
    win::writePrivateProfileString(QStringLiteral("Percorsi"), QStringLiteral("ID_POSTAZIONE"), QStringLiteral("UFFICIO1"), profilo);
    rete::Sessione sessione(dao::dbEngine().createWorkspace(QStringLiteral("finestra")));
    sessione.imposta(cartella.path(), profilo);
    frmConfigurazioneRete w(sessione);
    w.show();
    ASSERT_EQ(w.cmbVerificaServer->listCount(), 1);
    EXPECT_EQ(w.cmbVerificaServer->list(0), QStringLiteral("Certificato e nome del server"));
    // The schema proposed is the office's: the role's name as it is typed,
    // until the schema is typed otherwise.
    EXPECT_EQ(w.txtSchema->text(), QString());
    strada::digita(*w.txtUtente, QStringLiteral("zelvo"));
    EXPECT_EQ(w.txtSchema->text(), QStringLiteral("zelvo"));
    w.txtSchema->setText(QStringLiteral("archivio"));
    strada::digita(*w.txtUtente, QStringLiteral("_ufficio"));
    EXPECT_EQ(w.txtSchema->text(), QStringLiteral("archivio"));

    // A schema where no archive may be is refused in the window's words,
    // naming no file.
    compila(w, server, QStringLiteral("public"), server.utenteParola, server.parola());
    boxes->answer(ui::vbOK, QStringLiteral("L'archivio non può stare nello schema indicato: lo schema «public» è quello comune a tutti i "
                                           "ruoli della base dati. Indicare lo schema dell'archivio dell'ufficio"));
    strada::premi(*w.cmdVerifica);
    // A name this computer does not know, said as such.
    compila(w, server, schema, server.utenteParola, server.parola());
    w.txtServer->setText(QStringLiteral("server-ufficio.invalid"));
    boxes->answer(ui::vbOK, QStringLiteral("Il nome del server «server-ufficio.invalid» non è noto a questo computer"));
    strada::premi(*w.cmdVerifica);
    for (const auto& b : boxes->shown())
        for (const char* altro : {"Formato di database", "prova.zdb", "/tmp", "could not"})
            EXPECT_FALSE(b.request.prompt.contains(QLatin1String(altro))) << b.request.prompt.toStdString();

    compila(w, server, schema, server.utenteParola, server.parola());
    w.txtServer->setText(win::getPrivateProfileString(QStringLiteral("Prova"), QStringLiteral("Socket"), QString(),
                                                      qEnvironmentVariable("ZELVO_TEST_SERVER")));
    boxes->answer(ui::vbOK, QStringLiteral("L'indirizzo del server è il nome o l'indirizzo di rete di un solo server"));
    strada::premi(*w.cmdVerifica);
    w.txtServer->setText(server.d.host);
    w.txtSchema->setText(QString(64, QLatin1Char('s')));
    boxes->answer(ui::vbOK, QStringLiteral("Il nome dello schema è troppo lungo"));
    strada::premi(*w.cmdVerifica);
    w.txtSchema->setText(schema);
    const std::optional<dao::ServerDescriptor> d = w.descrittore(nullptr);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->tls, QStringLiteral("verify-full"));
    EXPECT_EQ(boxes->pending(), 0);
    w.unload();
}

// A move that fails half-way (a table of the local database is on the server
// already, another program's) says so and leaves the workstation on its
// local database, and the server's schema with what it held before and
// nothing of the copy.
TEST_F(ConfigurazioneReteTest, AMoveThatFailsLeavesTheServersSchemaAsItWas) {
    // The workstations' role owns the schema, as it owns the default one of
    // a database made for it.
    comeAmministratore(QStringLiteral("CREATE SCHEMA \"%1\" AUTHORIZATION %2; CREATE TABLE \"%1\".altro_programma (x integer); "
                                      "INSERT INTO \"%1\".altro_programma VALUES (7); CREATE TABLE \"%1\".versione (x integer)")
                           .arg(schema, server.d.user));
    strada::Programma programma;
    const QString locale = programma.percorso(QStringLiteral("db/zelvo.mdb"));
    QFile::remove(locale);
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZELVO_DIST_DIR "/db/zelvo.mdb"), locale));
    ASSERT_TRUE(programma.avviaInProcesso());
    dialogs->driveModal(QStringLiteral("frmConfigurazioneRete"), [&](ui::Form& finestra) {
        auto& w = static_cast<frmConfigurazioneRete&>(finestra);
        compila(w, server, schema, server.d.user, QString());
        boxes->answer(ui::vbYes, QStringLiteral("sarà copiata sul server"));
        boxes->answer(ui::vbOK, QStringLiteral("La base dati non è stata copiata sul server; questa postazione resta sulla base dati locale."));
        strada::premi(*w.cmdSposta);
        strada::premi(*w.cmdChiudi);
    });
    ASSERT_TRUE(mdiFrm().voce(QStringLiteral("mnuReteConfigurazione")).click());
    EXPECT_EQ(boxes->pending(), 0);
    ASSERT_TRUE(globali().dbZelvo && !globali().dbZelvo->onServer());
    EXPECT_EQ(win::getPrivateProfileString(QStringLiteral("Percorsi"), QStringLiteral("PATH_DB_ZELVO"), QString(),
                                           programma.percorso(QStringLiteral("LIB/zelvonew.ini"))),
              QString());
    EXPECT_EQ(comeAmministratore(QStringLiteral("SELECT string_agg(relname, ',' ORDER BY relname) FROM pg_class WHERE relnamespace = "
                                                "'\"%1\"'::regnamespace AND relkind = 'r'")
                                     .arg(schema)),
              QStringLiteral("altro_programma,versione"));
    EXPECT_EQ(comeAmministratore(QStringLiteral("SELECT x FROM \"%1\".altro_programma").arg(schema)), QStringLiteral("7"));
}

// ---- the desktop's keyring -----------------------------------------------------

// A password stored through the component is the keyring's item that other
// programs of the desktop see (and one they stored is read); storing again
// replaces it; a locked keyring stores nothing and gives nothing, so the user
// is told, or asked.
TEST(Portachiavi, APasswordStoredThereIsReadBackAndSeenByOtherPrograms) {
    if (parolaPortachiavi().isEmpty()) GTEST_SKIP() << "no keyring of the test's own (run under con-portachiavi)";
    namespace portachiavi = rete::portachiavi;
    dao::ServerDescriptor d;
    d.host = QStringLiteral("server.ufficio");
    d.port = 5433;
    d.database = QStringLiteral("zelvo");
    d.user = QStringLiteral("segreteria");
    ASSERT_TRUE(portachiavi::disponibile());
    // Every message of the bus, as any program of the desktop may watch them.
    QProcess spia;
    spia.start(QStringLiteral("dbus-monitor"), {QStringLiteral("--session")});
    ASSERT_TRUE(spia.waitForStarted(120000));
    ASSERT_TRUE(spia.waitForReadyRead(120000));
    QString perche;
    ASSERT_TRUE(portachiavi::scrivi(d, QStringLiteral("prima parola"), &perche)) << perche.toStdString();
    EXPECT_EQ(portachiavi::leggi(d), QStringLiteral("prima parola"));
    // The password travels encrypted, both ways.
    // The monitor prints in the bus's order: once the ping after them is
    // printed, so is every message before it.
    QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/"),
                                                                      QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")));
    QByteArray visto;
    const QDeadlineTimer limite(std::chrono::minutes(2));
    while (!visto.contains("member=Ping") && !limite.hasExpired()) {
        spia.waitForReadyRead(int(std::max<qint64>(1, limite.remainingTime())));
        visto += spia.readAll();
    }
    spia.terminate();
    spia.waitForFinished(120000);
    visto += spia.readAll();
    ASSERT_TRUE(visto.contains("member=Ping")) << "the monitor never printed the ping";
    EXPECT_TRUE(visto.contains("dh-ietf1024-sha256-aes128-cbc-pkcs7") && visto.contains("GetSecrets") && visto.contains("CreateItem"))
        << visto.left(2000).toStdString();
    EXPECT_FALSE(visto.contains("prima parola")) << "in clear on the bus";
    EXPECT_FALSE(visto.contains(QByteArray("prima parola").toHex(' '))) << "in clear on the bus";
    EXPECT_EQ(secretTool(QStringList{QStringLiteral("lookup")} + attributi(d)), QStringLiteral("prima parola"));
    ASSERT_TRUE(portachiavi::scrivi(d, QStringLiteral("seconda è nuova"), &perche)) << perche.toStdString();
    EXPECT_EQ(portachiavi::leggi(d), QStringLiteral("seconda è nuova"));
    const QStringList trovati = secretTool(QStringList{QStringLiteral("search"), QStringLiteral("--all")} + attributi(d)).split(QLatin1Char('\n'));
    EXPECT_EQ(std::count_if(trovati.begin(), trovati.end(), [](const QString& r) { return r.startsWith(QStringLiteral("[/")); }), 1)
        << "replaced, not added";

    dao::ServerDescriptor altro = d;
    altro.user = QStringLiteral("contabilita");
    EXPECT_EQ(portachiavi::leggi(altro), QString()) << "another role has a password of its own";
    secretTool(QStringList{QStringLiteral("store"), QStringLiteral("--label=da un altro programma")} + attributi(altro), "scritta fuori");
    EXPECT_EQ(portachiavi::leggi(altro), QStringLiteral("scritta fuori"));

    bloccaPortachiavi();
    EXPECT_FALSE(portachiavi::scrivi(d, QStringLiteral("terza"), &perche));
    EXPECT_EQ(perche, QStringLiteral("il portachiavi è bloccato: sbloccarlo e riprovare"));
    EXPECT_EQ(portachiavi::leggi(d), QString());
    ASSERT_TRUE(sbloccaPortachiavi());
    EXPECT_EQ(portachiavi::leggi(d), QStringLiteral("seconda è nuova"));
}

// The road of a workstation that signs in with a password kept in the
// keyring: the window stores it there (and nowhere else), and the program's
// next start, another process that has typed nothing, signs in with it.
TEST_F(ConfigurazioneReteTest, ThePasswordGoesToTheKeyringAndTheNextStartSignsInWithIt) {
    if (parolaPortachiavi().isEmpty()) GTEST_SKIP() << "no keyring of the test's own (run under con-portachiavi)";
    strada::Programma programma;
    const QString locale = programma.percorso(QStringLiteral("db/zelvo.mdb"));
    QFile::remove(locale);
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZELVO_DIST_DIR "/db/zelvo.mdb"), locale));
    ASSERT_TRUE(programma.avviaInProcesso());
    const QString password = server.parola();

    dialogs->driveModal(QStringLiteral("frmConfigurazioneRete"), [&](ui::Form& finestra) {
        auto& w = static_cast<frmConfigurazioneRete&>(finestra);
        compila(w, server, schema, server.utenteParola, password);
        EXPECT_EQ(w.chkPortachiavi->value(), ui::vbChecked) << "the keyring is the window's first choice";
        boxes->answer(ui::vbYes, QStringLiteral("sarà copiata sul server"));
        boxes->answer(ui::vbOK, QStringLiteral("La base dati è stata copiata sul server e controllata tabella per tabella"));
        strada::premi(*w.cmdSposta);
    });
    ASSERT_TRUE(mdiFrm().voce(QStringLiteral("mnuReteConfigurazione")).click());
    EXPECT_EQ(boxes->pending(), 0);
    ASSERT_TRUE(globali().dbZelvo && globali().dbZelvo->onServer());
    const QString percorso = win::getPrivateProfileString(QStringLiteral("Percorsi"), QStringLiteral("PATH_DB_ZELVO"), QString(),
                                                          programma.percorso(QStringLiteral("LIB/zelvonew.ini")));
    const dao::ServerDescriptor d = dao::readServerDescriptor(win::resolvePath(percorso));
    EXPECT_EQ(secretTool(QStringList{QStringLiteral("lookup")} + attributi(d)), password);
    for (const QString& cartella : {QStringLiteral("LIB"), QStringLiteral("db")})
        for (const QString& f : QDir(programma.percorso(cartella)).entryList(QDir::Files))
            EXPECT_FALSE(strada::leggiFile(programma.percorso(cartella + QLatin1Char('/') + f)).contains(password.toUtf8())) << f.toStdString();
    programma.chiudiInProcesso();

    // A box or a password window would stop it: a run without a user gets no password.
    std::unique_ptr<postazioni::Postazione> dopo =
        postazioni::avvia(QStringLiteral(ZELVO_POSTAZIONE), programma.cartella(), QStringLiteral("K"), QStringLiteral("crea"));
    EXPECT_FALSE(dopo->attendi(QStringLiteral("CREATA "), 120000).isEmpty()) << dopo->uscita.toStdString();
    EXPECT_EQ(dopo->conInizio(QStringLiteral("BOX ")), QStringList());
    dopo->processo.kill();
    dopo->processo.waitForFinished(120000);
    // The other tests of this role sign in without it.
    secretTool(QStringList{QStringLiteral("clear")} + attributi(d));
}

}  // namespace
