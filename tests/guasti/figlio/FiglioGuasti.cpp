// The program started on a program folder (argument 1) and killed at the
// write numbered by argument 2 (-1: never), doing one of two things:
//   finestra <file>     the windowed program imports the filing file through
//                       the import window as a user does; writes are counted
//                       from the import's start;
//   richiesta <file>    a silent run answers the request file (its response
//                       beside it, "risposta.xml"), from the process's start.
// Files it makes in the folder GUASTI_CARTELLA may kill it too (MorteAiFile).
// It writes "finito <writes> <files>" on its standard output when the work is over,
// and ends. Message boxes are answered by their default, so no box waits for
// a click; its databases are scratch databases, as the tests that make them.
// On a server the writes are not this process's to count: the test kills it
// from outside.

#include "desktop/shell/Avvio.h"
#include "desktop/shell/CollegamentoPratiche.h"
#include "desktop/shell/Edizione.h"
#include "desktop/shell/commandLine.h"
#include "desktop/shell/frm_80_Importazione.h"
#include "import/Pratica.h"
#include "platform/com/Registro.h"
#include "platform/dao/Dao.h"
#include "platform/dao/tests/DiscoDiProva.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/MsgBox.h"
#include "platform/win/Percorsi.h"
#include "tests/guasti/figlio/MorteAiFile.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 5) return 64;
    const bool silenziosa = std::strcmp(argv[3], "richiesta") == 0;
    const QString file = QString::fromLocal8Bit(argv[4]);
    const int morte = std::atoi(argv[2]);
    dao::setScratchDatabases(true);
    win::setProgramFolder(QString::fromLocal8Bit(argv[1]));
    Edizione::impostaNomeEseguibile(Edizione::kEseguibileZelvo);
    ui::setMessageBoxService(std::make_shared<ui::SilentMessageBoxService>());
    ui::setDialogService(std::make_shared<ui::SilentDialogService>());
    // The import library, as the program folder's component gives it; the
    // export and the workbench's services, as the program's start installs them.
    com::registerClass(QStringLiteral("Ventrapo3.Pratica"), [] { return std::make_shared<Ventrapo3::Pratica>(); });
    CollegamentoPratiche::installa();
    installaFinestraImportazione();
    // Under every file the program opens from its start.
    discoprova::Disco disco;
    if (silenziosa) {
        if (morte >= 0) disco.guastaLaScrittura(morte, discoprova::Guasto::Morte);
        const QString risposta = QFileInfo(file).absolutePath() + QStringLiteral("/risposta.xml");
        commandLine::impostaTestoRigaComando(commandLine::componiTestoRigaComando({QStringLiteral("/s"), file, risposta}));
        Avvio::Main();
    } else {
        if (!Avvio::Main()) return 3;
        if (morte >= 0) disco.guastaLaScrittura(morte, discoprova::Guasto::Morte);
        frm_80_Importazione f;
        f.OpenForm(file, QStringLiteral("IMPORT"));
    }
    std::fprintf(stdout, "finito %d %d\n", disco.scritture(), guasti::fileFatti());
    std::fflush(stdout);
    // Ends here, as a program that is closed; the parent reads the archive.
    std::_Exit(0);
}
