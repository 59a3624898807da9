// A program that compacts the main database of a program folder in place, for
// the tests that kill it at a chosen moment: argument 1 is the folder,
// argument 2 where it kills itself (SIGKILL): "in corso" once the work file
// has passed half the database's size, or a step of the compaction ("copia",
// "riserva", "sostituita"); an empty argument runs through. Exit code 0 when
// compacted, 2 when the compaction failed, 3 when the database did not open.

#include "core/common/Globali.h"
#include "core/data/Tesko.h"
#include "platform/ui/MsgBox.h"
#include "platform/win/Percorsi.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <csignal>
#include <memory>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) return 64;
    const QString cartella = QString::fromLocal8Bit(argv[1]);
    const QByteArray fermata = argv[2];
    win::setProgramFolder(cartella);
    globali().percorsoProgramma = cartella;
    ui::setMessageBoxService(std::make_shared<ui::SilentMessageBoxService>());

    const QString baseDati = cartella + QStringLiteral("/db/zelvo.mdb");
    const qint64 meta = QFileInfo(baseDati).size() / 2;
    Tesko::impostaPassiCompattazione([&](const char* passo) {
        if (fermata != passo) return;
        if (fermata == "in corso" && QFileInfo(baseDati + QStringLiteral(".nuovo")).size() < meta) return;
        std::raise(SIGKILL);
    });
    if (!Tesko::serviziProgramma().ApriBaseDati(false)) return 3;
    return Tesko::CompattaBaseDati(false, QString()) ? 0 : 2;
}
