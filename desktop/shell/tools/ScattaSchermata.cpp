// shell-schermata: starts the program of a program folder as newZelvo would
// and, after a delay, writes a picture of the whole screen to a PNG file, then
// quits. For looking at the windows on a display without a window manager
// (xvfb-run); not part of the program folder.
//
//   shell-schermata PROGRAM_FOLDER OUT.png [DELAY_MS] [-q] [program arguments...]
//
// -q answers every message box with its default button (and prints it) and
// lets modal windows return at once, so that the windows behind them can be
// seen; -m NAME then clicks that item of the main window's menus.

#include "desktop/shell/Avvio.h"
#include "desktop/shell/CollegamentoPratiche.h"
#include "desktop/shell/Edizione.h"
#include "desktop/shell/Icone.h"
#include "desktop/shell/MDIFrm.h"
#include "desktop/shell/commandLine.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Language.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Locale.h"
#include "platform/win/Percorsi.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vb::keepNumericLocaleC();
    ui::installItalianTranslations();
    const QStringList a = app.arguments();
    if (a.size() < 3) {
        std::fputs("usage: shell-schermata PROGRAM_FOLDER OUT.png [DELAY_MS] [arguments...]\n", stderr);
        return 2;
    }
    win::setProgramFolder(a.at(1));
    Edizione::impostaNomeEseguibile(Edizione::kEseguibileZelvo);
    Icone::ImpostaIconaProgramma(Edizione::kZelvo);
    const QString png = a.at(2);
    const int ritardo = a.size() > 3 ? a.at(3).toInt() : 3000;
    QStringList argomenti = a.mid(4);
    if (argomenti.value(0) == QStringLiteral("-q")) {
        argomenti.removeFirst();
        ui::setMessageBoxService(std::make_shared<ui::SilentMessageBoxService>(
            [](const QString& riga) { std::fprintf(stderr, "%s\n", riga.toLocal8Bit().constData()); }));
        ui::setDialogService(std::make_shared<ui::SilentDialogService>(
            [](const QString& riga) { std::fprintf(stderr, "%s\n", riga.toLocal8Bit().constData()); }));
    }
    QString voce;
    if (argomenti.value(0) == QStringLiteral("-m")) {
        voce = argomenti.value(1);
        argomenti = argomenti.mid(2);
    }
    commandLine::impostaTestoRigaComando(commandLine::componiTestoRigaComando(argomenti));
    CollegamentoPratiche::installa();
    QTimer::singleShot(ritardo, [png] {
        QGuiApplication::primaryScreen()->grabWindow(0).save(png, "PNG");
        std::exit(0);
    });
    if (!Avvio::Main()) {
        QGuiApplication::primaryScreen()->grabWindow(0).save(png, "PNG");
        return 0;
    }
    if (!voce.isEmpty() && mdiFrmCaricata()) mdiFrm().voce(voce).click();
    return app.exec();
}
