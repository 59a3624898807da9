#include "tests/support/ScratchProgramFolder.h"

#include "platform/win/Percorsi.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <stdexcept>

namespace testsupport {

namespace {

const char* const kLayout[] = {"LIB/FORM50", "LIB/FORM41", "LIB/components", "db", "EsitiValidazione", "sdk", "help"};

void copyTree(const QString& from, const QString& to) {
    QFileInfo fi(from);
    if (fi.isFile()) {
        QDir().mkpath(QFileInfo(to).absolutePath());
        // Not QFile::copy: it waits for the copy to reach the disk.
        std::error_code failed;
        std::filesystem::copy_file(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(),
                                   std::filesystem::copy_options::overwrite_existing, failed);
        if (failed) throw std::runtime_error("cannot copy " + from.toStdString());
        return;
    }
    if (!fi.isDir()) throw std::runtime_error("not in install/: " + from.toStdString());
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (it.fileName() == QLatin1String(".gitkeep")) continue;  // placeholders of empty folders
        copyTree(file, to + QLatin1Char('/') + QDir(from).relativeFilePath(file));
    }
}

QString slashed(QString relative) { return relative.replace(QLatin1Char('\\'), QLatin1Char('/')); }

}  // namespace

ScratchProgramFolder::ScratchProgramFolder() : dir_(QDir::tempPath() + QStringLiteral("/zelvo-folder-XXXXXX")) {
    if (!dir_.isValid()) throw std::runtime_error("cannot create a scratch program folder");
    for (const char* sub : kLayout) QDir(path()).mkpath(QString::fromLatin1(sub));
    previous_ = win::programFolder();
    win::setProgramFolder(path());
}

ScratchProgramFolder::~ScratchProgramFolder() { win::setProgramFolder(previous_); }

// One level down, so that the folder's parent (the programs folder of the
// machine, where the program looks for the tools it starts) is this test's own.
QString ScratchProgramFolder::path() const { return dir_.path() + QStringLiteral("/programma"); }

QString ScratchProgramFolder::path(const QString& relative) const {
    return path() + QLatin1Char('/') + slashed(relative);
}

void ScratchProgramFolder::copyFromInstall(const QString& relative) const {
    const QString install = QStringLiteral(ZELVO_SOURCE_DIR "/install");
    if (!relative.isEmpty()) {
        copyTree(install + QLatin1Char('/') + slashed(relative), path(relative));
        return;
    }
    // The folders of install/, as the build copies them; its own files (the
    // build script) are not part of the program folder.
    for (const QString& sub : QDir(install).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        copyTree(install + QLatin1Char('/') + sub, path(sub));
}

void ScratchProgramFolder::writeFile(const QString& relative, const QByteArray& bytes) const {
    const QString p = path(relative);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + p.toStdString());
}

QByteArray ScratchProgramFolder::readFile(const QString& relative) const {
    QFile f(path(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace testsupport
