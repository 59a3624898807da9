// The entry of the desktop program newZelvo. The command line decides the
// kind of run: "/s" with a request file answers it without any window (no
// display needed); every other line starts the windowed program.

#include "desktop/framework/RicercheCodici.h"
#include "desktop/framework/frm_21_Note.h"
#include "desktop/registry/Registro.h"
#include "desktop/shell/Avvio.h"
#include "desktop/shell/CollegamentoPratiche.h"
#include "desktop/shell/commandLine.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>

#include <memory>

int main(int argc, char** argv) {
    QStringList argomenti;
    for (int i = 1; i < argc; ++i) argomenti << QString::fromLocal8Bit(argv[i]);
    commandLine::impostaTestoRigaComando(commandLine::componiTestoRigaComando(argomenti));
    QStringList args;
    commandLine::LeggiRigaComando(args);
    const bool silenzioso = args.size() > 1 && args.first() == QStringLiteral("/s");

    std::unique_ptr<QCoreApplication> app;
    if (silenzioso)
        app = std::make_unique<QCoreApplication>(argc, argv);
    else
        app = std::make_unique<QApplication>(argc, argv);
    // The windows other parts of the program open through hooks.
    registro::installaFinestreRegistro();
    ricerche::installaRicercheCodici();
    installaArchivioNote();
    CollegamentoPratiche::installa();
    if (!Avvio::Main()) return 0;
    return app->exec();
}
