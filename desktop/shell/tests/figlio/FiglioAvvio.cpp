// The windowed program started on a program folder given as argument 1, for
// the tests that stop it from outside: it writes "pronto" on its standard
// output once the main window is shown and idle, and lives until it is ended.
// Message boxes are answered by their default, so no box waits for a click.
// Its databases are scratch databases, as the tests that make them.

#include "desktop/shell/Avvio.h"
#include "desktop/shell/Edizione.h"
#include "platform/dao/Dao.h"
#include "platform/ui/MsgBox.h"
#include "platform/win/Percorsi.h"

#include <QApplication>

#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) return 64;
    // The tests make the program folder with scratch databases.
    dao::setScratchDatabases(true);
    win::setProgramFolder(QString::fromLocal8Bit(argv[1]));
    Edizione::impostaNomeEseguibile(Edizione::kEseguibileZelvo);
    ui::setMessageBoxService(std::make_shared<ui::SilentMessageBoxService>());
    if (!Avvio::Main()) return 3;
    std::fputs("pronto\n", stdout);
    std::fflush(stdout);
    return app.exec();
}
