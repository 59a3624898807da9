/*
 * Sets up a private copy of the program folder for a test and drives the program on it, inside the
 * test process or as a process of its own. The constructor prepares the copy, its database, its
 * profile and drive C, and the later calls find their files through folder_. An in-process start
 * needs its globals first, and the closing takes down windows, database and installed hooks before
 * those globals go. The destructor closes the program before it drops the server database. The
 * free functions at the end read back what a run produced.
 */
#include "tests/strada/Programma.h"

#include "tests/support/FreshDatabase.h"

#include "core/data/Tesko.h"
#include "desktop/filing/PuntiDiIngressoPratica.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "desktop/framework/RicercheCodici.h"
#include "desktop/registry/Registro.h"
#include "desktop/registry/frm_21_Note.h"
#include "desktop/shell/Avvio.h"
#include "desktop/shell/CollegamentoPratiche.h"
#include "desktop/shell/Edizione.h"
#include "desktop/shell/MDIFrm.h"
#include "desktop/shell/PuntiDiIngresso.h"
#include "desktop/shell/commandLine.h"
#include "desktop/shell/frm_80_Importazione.h"
#include "platform/win/Percorsi.h"
#include "platform/win/Profili.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <filesystem>
#include <stdexcept>

namespace strada {

namespace {

// With an error_code, copy reports a failure there instead of throwing, so the check after it
// turns the failure into an exception that names the folder copy.
void copiaProgramma(const QString& da, const QString& a) {
    namespace fs = std::filesystem;
    std::error_code errore;
    fs::copy(QFile::encodeName(da).toStdString(), QFile::encodeName(a).toStdString(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing, errore);
    if (errore) throw std::runtime_error("cannot copy the program folder: " + errore.message());
}

}  // namespace

Programma::Programma(Profilo profilo) {
    copiaProgramma(QStringLiteral(ZELVO_DIST_DIR), folder_.path());
    // A server run: the program folder's database moves to the test server,
    // and a descriptor takes its file's place.
    if (support::serverMode()) {
        // The password comes from the copied folder, so the copy must already be made. The move
        // leaves a descriptor at the same path, and the database name read from it is kept: a
        // non-empty baseDatiServer_ marks a server run for copiaLocale and the destructor.
        support::moveToServer(folder_.path(QStringLiteral("db/zelvo.mdb")),
                              win::getPrivateProfileString(QStringLiteral("Base dati"), QStringLiteral("Password"), QString(),
                                                           folder_.path(QStringLiteral("LIB/installazione.ini"))));
        baseDatiServer_ = dao::readServerDescriptor(folder_.path(QStringLiteral("db/zelvo.mdb"))).database;
    }
    // The operator's profile, complete unless the configuration window is to
    // fill it; the last run closed cleanly; no version check over the network.
    const std::pair<const char*, const char*> dati[] = {
        {"DENOMINAZIONE", "ROSSI MARIO"}, {"QUALITADI", "LEGALE RAPPRESENTANTE"}, {"CODFISCALE", "RSSMRA80A01H501U"},
        {"USERID", "UTENTE01"},           {"INDIRIZZO", "VIA ROMA 1"},               {"COMUNE", "ROMA"},
        {"PROVINCIA", "RM"},              {"TELEFONO", "0612345678"},                {"drive", "C"}};
    if (profilo == Profilo::completo)
        for (const auto& [k, v] : dati)
            scriviChiave(QStringLiteral("Parametri Zelvo"), QString::fromLatin1(k), QString::fromLatin1(v));
    scriviChiave(QStringLiteral("Percorsi"), QStringLiteral("CLEAN"), QStringLiteral("1"));
    win::setDrive(QLatin1Char('C'), disco_.path());
}

Programma::~Programma() {
    chiudiInProcesso();
    win::setDrive(QLatin1Char('C'), QString());
    if (!baseDatiServer_.isEmpty()) {
        // Its sessions, the workstations' too, are ended with it.
        try {
            // An exception that left a destructor would end the whole test process, so a failed
            // drop is swallowed.
            support::dropServerDatabase(baseDatiServer_);
        } catch (...) {
        }
    }
}

// Returns an empty text when the copy succeeds and also when this is no server run. A vb::Errore
// comes back as its number, a space and its description; other exceptions pass through. The copy
// goes with its temporary folder on return.
QString Programma::copiaLocale() const {
    if (baseDatiServer_.isEmpty()) return QString();
    QTemporaryDir dir;
    // The copy is the test's own throw-away file: keyed in one round, as the
    // fixtures' databases are (the copy and its check are the window's).
    support::ScratchDatabases scratch;
    try {
        dao::copyDatabase(folder_.path(QStringLiteral("db/zelvo.mdb")), QString(), dir.filePath(QStringLiteral("copia.mdb")),
                          QStringLiteral(";pwd=") + win::getPrivateProfileString(QStringLiteral("Base dati"), QStringLiteral("Password"), QString(),
                                                                                folder_.path(QStringLiteral("LIB/installazione.ini"))));
    } catch (const vb::Errore& e) {
        return QString::number(e.number()) + QStringLiteral(" ") + e.description();
    }
    return QString();
}

void Programma::scriviChiave(const QString& sezione, const QString& nome, const QString& valore) const {
    win::writePrivateProfileString(sezione, nome, valore, folder_.path(QStringLiteral("LIB/zelvonew.ini")));
}

// globali_ is set before the start and stays set even if the start returns false, so
// chiudiInProcesso still cleans up after a failed one.
bool Programma::avviaInProcesso() {
    globali_ = std::make_unique<GlobaliDiProva>();
    return avviaProgramma();
}

bool avviaProgramma() {
    Edizione::impostaNomeEseguibile(Edizione::kEseguibileZelvo);
    // The program's end only closes here.
    Avvio::impostaTerminaProgramma([] {});
    // As the program's main does before the start.
    registro::installaFinestreRegistro();
    ricerche::installaRicercheCodici();
    installaArchivioNote();
    CollegamentoPratiche::installa();
    installaFinestraImportazione();
    commandLine::impostaTestoRigaComando(QString());
    return Avvio::Main();
}

// Does nothing if the program was not started or is already closed, so a test may call it and the
// destructor again after it. The globals go last because chiudiProgramma still reads the database
// from them.
void Programma::chiudiInProcesso() {
    if (!globali_) return;
    chiudiProgramma();
    globali_.reset();
}

void chiudiProgramma() {
    // Loops over a copy of the list, since unloading a form may change the list itself. The main
    // window is left for after the others.
    for (ui::Form* f : QList<ui::Form*>(ui::forms())) {
        if (f == mdiFrmCorrente()) continue;
        // Without its handlers a form can neither ask a question nor refuse to close, either of
        // which would hold up the test.
        f->onQueryUnload = nullptr;
        f->onUnload = nullptr;
        f->unload();
    }
    if (MDIFrm* w = mdiFrmCorrente()) {
        w->unload();
        delete w;
    }
    if (globali().dbZelvo && globali().dbZelvo->isOpen()) globali().dbZelvo->close();
    // Fresh, empty tables replace what the start installed, so the next start in this process does
    // not inherit these entry points.
    puntiDiIngresso() = PuntiDiIngresso();
    puntiDiIngressoPratica() = PuntiDiIngressoPratica();
    puntiDiIngressoModuli() = PuntiDiIngressoModuli();
    Avvio::impostaTerminaProgramma({});
    Tesko::impostaServiziProgramma({});
    Avvio::rilasciaIstanza();
}

// The child inherits the environment as it is at the call, so a variable the test has just set
// reaches it, but not the display variables. Output and errors arrive together in uscita. Returns
// the exit code, or -1 if the program did not start, crashed or ran past 300000 ms (five minutes).
int Programma::esegui(const QStringList& argomenti, QByteArray* uscita) const {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setWorkingDirectory(folder_.path());
    p.start(folder_.path(QStringLiteral("newZelvo")), argomenti);
    const bool finito = p.waitForStarted() && p.waitForFinished(300000);
    if (uscita) *uscita = p.readAll();
    return finito && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// Writes the request to the same richiesta.xml on each call, replacing the one before, and returns
// its path, or an empty text if the sample cannot be read or the file cannot be written. The
// sample's fixed paths are exchanged for ones inside this copy and its drive C.
QString Programma::richiestaDiEsempio(bool esportazione) const {
    QByteArray richiesta = leggiFile(percorso(QStringLiteral("sdk/richiesta-esempio.xml")));
    if (richiesta.isEmpty()) return QString();
    // Latin-1 maps each byte to one character and back, so the rest of the file is unchanged. The
    // dot must match line breaks too, as the element may span several lines.
    if (!esportazione)
        richiesta = QString::fromLatin1(richiesta)
                        .remove(QRegularExpression(QStringLiteral("<esportazione.*</esportazione>"),
                                                   QRegularExpression::DotMatchesEverythingOption))
                        .toLatin1();
    const QString cartellaEsportate = discoC() + QStringLiteral("/esportate");
    QDir().mkpath(cartellaEsportate);
    richiesta.replace("/opt/newZelvo/sdk/esempio-S1.U3T.XML", percorso(QStringLiteral("sdk/esempio-S1.U3T.XML")).toLocal8Bit());
    richiesta.replace("/tmp/esportate", cartellaEsportate.toLocal8Bit());
    const QString file = percorso(QStringLiteral("richiesta.xml"));
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(richiesta) != richiesta.size()) return QString();
    return file;
}

// The same path serves both kinds of run: it holds the database file, or the descriptor on a
// server run.
dao::DatabasePtr Programma::apriDatabase() const {
    const QString chiave = win::getPrivateProfileString(QStringLiteral("Base dati"), QStringLiteral("Password"), QString(),
                                                        folder_.path(QStringLiteral("LIB/installazione.ini")));
    return dao::openDatabase(folder_.path(QStringLiteral("db/zelvo.mdb")), QStringLiteral(";pwd=") + chiave);
}

// The final "-" makes pdftotext write to standard output, which is read here. Empty if the tool
// cannot start or takes over two minutes.
QString testoPdf(const QString& percorso) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), percorso, QStringLiteral("-")});
    if (!p.waitForStarted() || !p.waitForFinished(120000)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

int paginePdf(const QString& percorso) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {percorso});
    if (!p.waitForStarted() || !p.waitForFinished(120000)) return 0;
    // "Pages:" is six characters, so "Pages:   3" leaves "   3", trimmed to 3. Without such a line
    // the result is 0, as when the tool fails to start.
    for (const QString& riga : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (riga.startsWith(QLatin1String("Pages:"))) return riga.mid(6).trimmed().toInt();
    return 0;
}

// An unreadable file and an empty one give the same empty result, which richiestaDiEsempio treats
// as a failure.
QByteArray leggiFile(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace strada
