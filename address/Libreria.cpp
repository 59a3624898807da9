/*
 * Ties the address library to its surroundings: its folder, its settings, its error report and the
 * factory that makes its objects. The folder comes first, since the connect text is read from a
 * settings file below it. The functions that touch the user interface first check for a
 * QApplication, so the same code also runs in a process without windows.
 */
#include "address/Libreria.h"

#include "address/clsHashToponimi.h"
#include "address/clsIndirizzo.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Errore.h"
#include "platform/win/Profili.h"
#include "platform/win/Sistema.h"

#include <QApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutex>

#include <dlfcn.h>

Q_LOGGING_CATEGORY(lcNormalizzatore, "zelvo.indirizzi")

namespace Vavavuzidadevev {

namespace {

QMutex& mutexCartella() {
    static QMutex m;
    return m;
}
// Returns a reference to shared state, so callers hold mutexCartella for as long as they use it.
QString& cartellaImpostata() {
    static QString c;
    return c;
}

// The cast also gives null when no application object exists or when it is a plain
// QCoreApplication.
bool conFinestre() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

QString cartellaLibreria() {
    {
        QMutexLocker lock(&mutexCartella());
        if (!cartellaImpostata().isEmpty()) return cartellaImpostata();
    }
    // dladdr looks up the file that contains this very function, which gives the library's own
    // path and not that of the program that loaded it.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&cartellaLibreria), &info) == 0 || !info.dli_fname) return QString();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

void impostaCartellaLibreria(const QString& cartella) {
    QMutexLocker lock(&mutexCartella());
    cartellaImpostata() = cartella;
}

QString versione() {
    const win::ProgramVersion v = win::programVersion();
    return QStringLiteral("Normalizza %1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision);
}

QString connessione() {
    const QString impostazioni = cartellaLibreria() + QStringLiteral("/LIB/installazione.ini");
    return QStringLiteral(";pwd=") +
           win::getPrivateProfileString(QStringLiteral("Base dati"), QStringLiteral("Password"), QString(), impostazioni);
}

QString descrizione(const std::exception& e) {
    // A run-time error carries its text as a QString; for other exceptions what() is read in the
    // local 8-bit encoding.
    if (const auto* errore = dynamic_cast<const vb::Errore*>(&e)) return errore->description();
    return QString::fromLocal8Bit(e.what());
}

void MostraErrore(const QString& descrizioneErrore, const QString& coda) {
    const QString testo = QStringLiteral("Errore imprevisto del Normalizzatore: ") + descrizioneErrore + coda;
    if (!conFinestre()) {
        qCWarning(lcNormalizzatore).noquote() << testo;
        return;
    }
    ui::msgBox(testo, ui::vbOKOnly);
}

bool finestreAmmesse() {
    if (!conFinestre()) return false;
    return dynamic_cast<ui::SilentDialogService*>(&ui::dialogService()) == nullptr;
}

void puntatoreMouse(int forma) {
    if (conFinestre()) ui::setScreenMousePointer(forma);
}

}  // namespace Vavavuzidadevev

extern "C" com::Object* zelvoCreateObject(const char* progId) {
    // A null progId becomes an empty string here, matches neither identifier and so ends in
    // nullptr.
    const QString id = QString::fromUtf8(progId).trimmed();
    if (id.compare(QLatin1String("Vavavuzidadevev.clsIndirizzo"), Qt::CaseInsensitive) == 0)
        return new Vavavuzidadevev::clsIndirizzo;
    if (id.compare(QLatin1String("Vavavuzidadevev.clsHashToponimi"), Qt::CaseInsensitive) == 0)
        return new Vavavuzidadevev::clsHashToponimi;
    return nullptr;
}
