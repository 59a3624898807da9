// The entry of the desktop program newZelvo. The command line decides the
// kind of run: "/s" with a request file answers it without any window (no
// display needed); every other line starts the windowed program. A start
// that needs a window where there is no screen says so and ends.

#include "desktop/framework/ReteErrori.h"
#include "desktop/framework/RicercheCodici.h"
#include "desktop/registry/Registro.h"
#include "desktop/registry/frm_21_Note.h"
#include "desktop/shell/Avvio.h"
#include "desktop/shell/CollegamentoPratiche.h"
#include "desktop/shell/Edizione.h"
#include "desktop/shell/Icone.h"
#include "desktop/shell/Schermo.h"
#include "desktop/shell/commandLine.h"
#include "desktop/shell/frm_80_Importazione.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventBoundary.h"
#include "platform/ui/Language.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Locale.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    QStringList argomenti;
    for (int i = 1; i < argc; ++i) argomenti << QString::fromLocal8Bit(argv[i]);
    commandLine::impostaTestoRigaComando(commandLine::componiTestoRigaComando(argomenti));
    QStringList args;
    commandLine::LeggiRigaComando(args);
    const bool finestre = Schermo::serveFinestra(args);
    if (finestre && !Schermo::schermoDisponibile()) {
        std::fputs(Schermo::messaggioSenzaSchermo().constData(), stderr);
        return Schermo::kUscitaSenzaSchermo;
    }

    std::unique_ptr<QCoreApplication> app;
    if (finestre) {
        app = std::make_unique<ui::Application>(argc, argv);
        ui::installItalianTranslations();
        Icone::ImpostaIconaProgramma(Edizione::nomeApplicazioneDaEseguibile());
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
        // A run without windows answers every box and dialog without waiting.
        ui::setMessageBoxService(std::make_shared<ui::SilentMessageBoxService>());
        ui::setDialogService(std::make_shared<ui::SilentDialogService>());
    }
    // The application took the session's locale: numbers stay in the C locale's form.
    vb::keepNumericLocaleC();
    // An error that leaves an event handler goes to the error log too.
    installaReteErrori();
    // The windows other parts of the program open through hooks.
    registro::installaFinestreRegistro();
    ricerche::installaRicercheCodici();
    installaArchivioNote();
    CollegamentoPratiche::installa();
    installaFinestraImportazione();
    if (!Avvio::Main()) return 0;
    return app->exec();
}
