#pragma once
// CGZipFiles ("CGZipLibrary.CGZipFiles"): packs files into a zip archive.
//
// By name: ZipFileName (the archive to make, a path of the system's form or
// of this machine), UpdatingZip (true adds to an existing archive, false
// makes a new one), AddFile(pattern) (a file, or files matching "*" and "?"
// in the last name, found when the archive is made), MakeZipFile() (0 when
// the archive was written, 1 otherwise) and GetLastMessage() (why the last
// MakeZipFile failed, "" after a success).
//
// Each file is stored under its own name, deflated; of two files with the same
// name the later one is kept. A pattern that matches nothing adds nothing;
// an archive with no file at all is not made.

#include "platform/com/Oggetto.h"

#include <QString>
#include <QStringList>

namespace cgzip {

class CGZipFiles : public com::DispatchObject {
public:
    CGZipFiles();

    QString ZipFileName;
    bool UpdatingZip = false;
    void AddFile(const QString& percorso) { daAggiungere_ << percorso; }
    long MakeZipFile();
    QString GetLastMessage() const { return ultimoMessaggio_; }

private:
    QStringList daAggiungere_;
    QString ultimoMessaggio_;
};

}  // namespace cgzip

// The component's factory, as the program finds it in LIB\components.
extern "C" __attribute__((visibility("default"))) com::Object* zelvoCreateObject(const char* progId);
