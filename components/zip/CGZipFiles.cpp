#include "components/zip/CGZipFiles.h"

#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

#include <QFile>
#include <QFileInfo>

#include <zip.h>

namespace cgzip {

namespace {

// The files a pattern names: its folder's entries that match its last name.
QStringList fileDelModello(const QString& modello) {
    QStringList trovati;
    const QString cartella = win::parentFolderName(modello);
    for (const QString& nome : win::dir(modello)) trovati << win::resolvePath(cartella + QLatin1Char('/') + nome);
    return trovati;
}

QString messaggioZip(zip_t* archivio) { return QString::fromLocal8Bit(zip_strerror(archivio)); }

}  // namespace

CGZipFiles::CGZipFiles() {
    addProperty(
        QStringLiteral("ZipFileName"), [this](const com::Args&) { return vb::Variant(ZipFileName); },
        [this](const vb::Variant& v, const com::Args&) { ZipFileName = v.toText(); });
    addProperty(
        QStringLiteral("UpdatingZip"), [this](const com::Args&) { return vb::Variant(UpdatingZip); },
        [this](const vb::Variant& v, const com::Args&) { UpdatingZip = v.toBool(); });
    addMethod(QStringLiteral("AddFile"), [this](com::Args& a) {
        com::checkArgs(a, 1, 1);
        AddFile(a[0].toText());
        return vb::Variant();
    });
    addMethod(QStringLiteral("MakeZipFile"), [this](com::Args& a) {
        com::checkArgs(a, 0, 0);
        return vb::Variant(MakeZipFile());
    });
    addMethod(QStringLiteral("GetLastMessage"), [this](com::Args& a) {
        com::checkArgs(a, 0, 0);
        return vb::Variant(GetLastMessage());
    });
}

long CGZipFiles::MakeZipFile() {
    ultimoMessaggio_.clear();
    QStringList file;
    for (const QString& modello : daAggiungere_)
        for (const QString& f : fileDelModello(modello))
            if (!file.contains(f)) file << f;
    if (file.isEmpty()) {
        ultimoMessaggio_ = QStringLiteral("Nessun file da inserire nell'archivio ") + win::resolvePath(ZipFileName) + QLatin1Char('.');
        return 1;
    }
    const QString destinazione = win::resolvePath(ZipFileName);
    if (destinazione.isEmpty()) {
        ultimoMessaggio_ = QStringLiteral("Nome dell'archivio non valido.");
        return 1;
    }
    int errore = 0;
    zip_t* archivio = zip_open(QFile::encodeName(destinazione).constData(), ZIP_CREATE | (UpdatingZip ? 0 : ZIP_TRUNCATE), &errore);
    if (!archivio) {
        zip_error_t e;
        zip_error_init_with_code(&e, errore);
        ultimoMessaggio_ = QStringLiteral("Impossibile creare l'archivio ") + destinazione + QStringLiteral(": ") +
                           QString::fromLocal8Bit(zip_error_strerror(&e));
        zip_error_fini(&e);
        return 1;
    }
    for (const QString& f : file) {
        zip_source_t* sorgente = zip_source_file(archivio, QFile::encodeName(f).constData(), 0, -1);
        const QByteArray nome = QFileInfo(f).fileName().toUtf8();
        if (!sorgente || zip_file_add(archivio, nome.constData(), sorgente, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            ultimoMessaggio_ = QStringLiteral("Impossibile aggiungere ") + f + QStringLiteral(": ") + messaggioZip(archivio);
            if (sorgente) zip_source_free(sorgente);
            zip_discard(archivio);
            return 1;
        }
    }
    // The files are read and the archive written here, all at once.
    if (zip_close(archivio) < 0) {
        ultimoMessaggio_ = QStringLiteral("Impossibile scrivere l'archivio ") + destinazione + QStringLiteral(": ") + messaggioZip(archivio);
        zip_discard(archivio);
        return 1;
    }
    daAggiungere_.clear();
    return 0;
}

}  // namespace cgzip

com::Object* zelvoCreateObject(const char* progId) {
    if (QString::fromUtf8(progId).compare(QStringLiteral("CGZipLibrary.CGZipFiles"), Qt::CaseInsensitive) == 0)
        return new cgzip::CGZipFiles;
    return nullptr;
}
