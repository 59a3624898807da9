// The windowed program started on a program folder (argument 1) that imports
// a filing file (argument 2) through the import window as a user does, and is
// killed at the write of the import numbered by argument 3 (counted from the
// import's start; -1: never). It writes "finito" on its standard output when
// the import is over, and ends. Message boxes are answered by their default,
// so no box waits for a click; its databases are scratch databases, as the
// tests that make them.

#include "desktop/shell/Avvio.h"
#include "desktop/shell/Edizione.h"
#include "desktop/shell/frm_80_Importazione.h"
#include "import/Pratica.h"
#include "platform/com/Registro.h"
#include "platform/dao/Dao.h"
#include "platform/dao/tests/DiscoDiProva.h"
#include "platform/ui/MsgBox.h"
#include "platform/win/Percorsi.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <unistd.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 4) return 64;
    dao::setScratchDatabases(true);
    win::setProgramFolder(QString::fromLocal8Bit(argv[1]));
    Edizione::impostaNomeEseguibile(Edizione::kEseguibileZelvo);
    ui::setMessageBoxService(std::make_shared<ui::SilentMessageBoxService>());
    // The import library, as the program folder's component gives it.
    com::registerClass(QStringLiteral("Ventrapo3.Pratica"), [] { return std::make_shared<Ventrapo3::Pratica>(); });
    // Under every file the program opens from its start.
    discoprova::Disco disco;
    if (!Avvio::Main()) return 3;
    const int morte = std::atoi(argv[3]);
    if (morte >= 0) disco.guastaLaScrittura(morte, discoprova::Guasto::Morte);
    {
        frm_80_Importazione f;
        f.OpenForm(QString::fromLocal8Bit(argv[2]), QStringLiteral("IMPORT"));
    }
    std::fprintf(stdout, "finito %d\n", disco.scritture());
    std::fflush(stdout);
    // Ends here, as a program that is closed; the parent reads the archive.
    std::_Exit(0);
}
