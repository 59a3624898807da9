#include "desktop/shell/Avvio.h"

#include "automation/Libreria.h"
#include "core/common/Globali.h"
#include "core/data/Tesko.h"
#include "desktop/shell/ConnessioneBaseDati.h"
#include "desktop/shell/Configurazione.h"
#include "desktop/shell/Edizione.h"
#include "desktop/shell/FinestreShell.h"
#include "core/common/commonFile.h"
#include "desktop/shell/MDIFrm.h"
#include "desktop/shell/PuntiDiIngresso.h"
#include "desktop/shell/VoceDesktop.h"
#include "desktop/shell/commandLine.h"
#include "desktop/shell/frm_400_CollegamentoDatabase.h"
#include "desktop/shell/frmAttesaBaseDati.h"
#include "platform/com/Registro.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"
#include "platform/win/Sistema.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QLoggingCategory>

#include <memory>

Q_LOGGING_CATEGORY(logChiusura, "zelvo.chiusura")

namespace Avvio {

namespace {

const QString CR = QStringLiteral("\r");

std::function<void()>& fineProgramma() {
    static std::function<void()> f;
    return f;
}

std::unique_ptr<win::InstanceLock>& istanza() {
    static std::unique_ptr<win::InstanceLock> lock;
    return lock;
}

// A component by its identifier; whatever goes wrong in its creation means
// that it is not there.
com::ObjectPtr componente(const char* progId) {
    try {
        return com::createObject(QString::fromLatin1(progId));
    } catch (...) {
        return nullptr;
    }
}

// The fatal-error box titled "Main", which ends the program.
void erroreFatale(const vb::Errore& e) {
    QString titolo = QStringLiteral("Main");
    try {
        Tesko::MostraErroreFatale(e, titolo);
    } catch (const Tesko::FineProgramma&) {
    }
}

// Runs one step of Main: error 52 is passed over (Main goes on with its next
// step); any other error ends the program through the fatal-error box.
template <class F>
bool passo(F&& f) {
    try {
        f();
        return true;
    } catch (const vb::Errore& e) {
        if (e.number() == vb::err::NomeFileNonValido) return true;
        erroreFatale(e);
    } catch (const Tesko::FineProgramma&) {
    } catch (const std::exception& e) {
        erroreFatale(vb::Errore(51, QString::fromLocal8Bit(e.what())));
    }
    return false;
}

}  // namespace

QString etichettaProfilo() {
    QString nome = Configurazione::EstraiNomeFile(globali().fileINI).toUpper();
    nome.chop(4);
    return nome == QStringLiteral("ZELVONEW") ? QStringLiteral("BASE") : nome;
}

com::ObjectPtr CreaComponenteRete() { return componente("Net.clsRete"); }
com::ObjectPtr CreaComponenteDIA() { return componente("zelvoDIA.clsDIA"); }
com::ObjectPtr CreaComponenteTest() { return componente("ZelvoTest.clsCampo"); }
com::ObjectPtr CreaComponenteZip() { return componente("CGZipLibrary.CGZipFiles"); }
com::ObjectPtr CreaStampaIVA() { return componente("ProgStampaIVA.ClsStampa"); }

bool cartellaDiSviluppo(const QString& percorsoProgramma) {
    return win::folderExists(percorsoProgramma + QStringLiteral("\\DocumentazioneDiProgetto")) &&
           !win::dir(percorsoProgramma + QStringLiteral("\\newZelvo*.prj")).isEmpty();
}

void installaServiziProgramma() {
    Tesko::ServiziProgramma servizi;
    servizi.ApriBaseDati = [](bool mostra) { return ConnessioneBaseDati::ApriBaseDati(mostra); };
    servizi.ChiudiBaseDati = [](bool mostra) { ConnessioneBaseDati::ChiudiBaseDati(mostra); };
    // A run without windows (silent mode) shows no progress.
    servizi.MostraAvanzamento = [](const QString& testo) {
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) collegamentoDatabase().OpenForm(testo, false);
    };
    servizi.ChiudiAvanzamento = [] {
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) collegamentoDatabase().unload();
    };
    if (fineProgramma()) servizi.TerminaProgramma = [] { fineProgramma()(); };
    Tesko::impostaServiziProgramma(servizi);
}

void ChiusuraDiSistema(int segnale) {
    qCWarning(logChiusura).noquote() << QStringLiteral("Chiusura richiesta dal sistema (segnale %1): chiusura della base dati in corso.")
                                            .arg(segnale);
    if (mdiFrmCaricata()) mdiFrm().unload();
    // A closing that the main window did not finish closes the database all the same.
    if (globali().dbZelvo) {
        ConnessioneBaseDati::ChiudiBaseDati(true);
        terminaProgramma();
    }
}

void terminaProgramma() {
    if (fineProgramma())
        fineProgramma()();
    else
        QCoreApplication::exit(0);
}

void impostaTerminaProgramma(std::function<void()> termina) { fineProgramma() = std::move(termina); }

void rilasciaIstanza() { istanza().reset(); }

QString nomeIstanzaUnica(const QString& percorsoProgramma) {
    const QByteArray cartella = QCryptographicHash::hash(win::resolvePath(percorsoProgramma).toUtf8(), QCryptographicHash::Sha1).toHex();
    return QStringLiteral("newZelvo-") + QString::fromLatin1(cartella.left(16));
}

void VerificaCartellaEsiti() {
    const QString P = globali().percorsoProgramma;
    commonFile::CambiaDirectory(P, true);
    if (!win::folderExists(P + QStringLiteral("\\EsitiValidazione"))) win::mkDir(P + QStringLiteral("\\EsitiValidazione"));
}

bool AvvioInterattivo() {
    Globali& g = globali();
    // One instance per program folder: a second windowed start of the same
    // installation is refused.
    if (!istanza()) {
        auto lock = std::make_unique<win::InstanceLock>(nomeIstanzaUnica(g.percorsoProgramma));
        if (!lock->acquired()) {
            ui::msgBox(g.nomeApplicazione + QStringLiteral(" è già attivo!") + CR +
                           QStringLiteral("Non si possono utilizzare più istanze contemporaneamente."),
                       ui::vbExclamation);
            return false;
        }
        istanza() = std::move(lock);
    }
    frm_400_CollegamentoDatabase& avvio = collegamentoDatabase();
    avvio.OpenForm(QStringLiteral("Inizializzazione ") + g.nomeApplicazione + QStringLiteral(" in corso..."), true);
    avvio.MostraMessaggio(QStringLiteral("Verifica correttezza installazione in corso..."));
    VerificaCartellaEsiti();
    VoceDesktop::Aggiorna(win::resolvePath(g.percorsoProgramma));

    // A server that keeps a statement waiting shows its window from now on.
    installaAttesaBaseDati();
    QString avvisi;
    const QString messaggio = ConnessioneBaseDati::PreparaAmbiente(ConnessioneBaseDati::kInterattivo, &avvisi);
    if (!g.dbZelvo) {
        ui::msgBox(messaggio, ui::vbCritical);
        return false;
    }
    if (!messaggio.isEmpty()) {
        ui::msgBox(messaggio, ui::vbExclamation);
        avvio.unload();
        return false;
    }
    // Tools missing from LIB: the program runs on without what they do.
    if (!avvisi.isEmpty()) ui::msgBox(avvisi, ui::vbExclamation);

    if (g.cfgAggiornamentoAllAvvio == QStringLiteral("1") && puntiDiIngresso().controlloVersioneAllAvvio) {
        avvio.MostraMessaggio(QStringLiteral("Controllo versione in corso..."));
        puntiDiIngresso().controlloVersioneAllAvvio();
    }
    avvio.unload();
    MDIFrm& principale = mdiFrm();
    // The main window takes the whole screen: a filing's workbench and the
    // form windows fit inside it on a 1366x768 screen.
    principale.setWindowStateCode(ui::vbMaximized);
    principale.show(ui::vbModeless);
    // From now on the system's request to stop closes the program as its main window does.
    win::onStopRequest(ChiusuraDiSistema);

    if (g.configurazioneCompleta && g.dbZelvo) {
        principale.StatusBar1->setPanelText(1, QStringLiteral("Configurazione SW scelta: ") + etichettaProfilo());
        return true;
    }
    if (g.configurazioneCompleta) {
        principale.StatusBar1->setPanelText(1, QStringLiteral("Percorso base dati non corretto!"));
    } else {
        principale.StatusBar1->setPanelText(1, QStringLiteral("Parametri di configurazione non completi !"));
        ui::msgBox(QStringLiteral("Attenzione: mancano uno o più parametri di configurazione obbligatori."), ui::vbExclamation,
                   g.nomeApplicazione.left(5));
    }
    if (puntiDiIngresso().apriConfigurazione) puntiDiIngresso().apriConfigurazione();
    return true;
}

bool Main() {
    Globali& g = globali();
    QStringList args;
    // The automation library registers its classes (the filing object, the
    // database class, ...) when it is loaded: the program loads it now.
    newZelvoDll3::cartellaLibreria();
    installaServiziProgramma();
    FinestreShell::installa();
    if (!passo([&] {
            g.percorsoProgramma = win::programFolder();
            g.nomeApplicazione = Edizione::nomeApplicazioneDaEseguibile();
            g.modoSviluppo = cartellaDiSviluppo(g.percorsoProgramma);
        }))
        return false;
    if (!passo([&] { commandLine::LeggiRigaComando(args); })) return false;
    if (args.isEmpty()) args << QString();
    if (!passo([&] {
            if (args.size() > 1)
                commandLine::EseguiRigaComando(args);
            else
                AvvioInterattivo();
        }))
        return false;
    // The program lives on with its main window; without one (a silent run,
    // a start that stopped, a request that opened nothing) it ends here.
    return g.dbZelvo && mdiFrmCaricata();
}

}  // namespace Avvio
