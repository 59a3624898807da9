// Entry point of the desktop program. The start-up procedure arrives with the
// application shell; until then the program only reports that its folder is ready.
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString folder = QCoreApplication::applicationDirPath();
    std::printf("newZelvo %s: program folder ready at %s\n", NEWZELVO_VERSION,
                QDir::toNativeSeparators(folder).toLocal8Bit().constData());
    return 0;
}
