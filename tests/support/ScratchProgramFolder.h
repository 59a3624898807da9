#pragma once
// A scratch program folder for tests: a temporary folder laid out like the
// built program folder (LIB with FORM50, FORM41 and components, db,
// EsitiValidazione, sdk, help). While it lives it is the program folder
// (win::setProgramFolder), so the system's relative paths land in it; when it
// is destroyed the previous program folder comes back and the folder is removed.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

class ScratchProgramFolder {
public:
    ScratchProgramFolder();
    ~ScratchProgramFolder();
    ScratchProgramFolder(const ScratchProgramFolder&) = delete;
    ScratchProgramFolder& operator=(const ScratchProgramFolder&) = delete;

    // The folder itself.
    QString path() const;
    // A path inside it; the relative path may use "\" or "/" and is taken as
    // written (no look-up without regard to case).
    QString path(const QString& relative) const;

    // Copies a file or folder of the source tree's install/ (the program
    // folder's shipped content) to the same place here; "" copies all of it.
    void copyFromInstall(const QString& relative = QString()) const;

    // Writes a file, making its folders; reads one back ("" when missing).
    void writeFile(const QString& relative, const QByteArray& bytes) const;
    QByteArray readFile(const QString& relative) const;

private:
    QTemporaryDir dir_;
    QString previous_;
};

}  // namespace testsupport
