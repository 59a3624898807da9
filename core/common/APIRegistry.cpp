/*
 * Answers registry calls from two fixed keys. RegOpenKeyEx normalises the path, accepts it if it
 * is one of the two and records it under a new handle. LeggiValoreRegistro turns that handle back
 * into the path and works the value out afresh, and RegCloseKey forgets the handle. The table of
 * open handles is the shared state, and its mutex guards each use.
 */
#include "core/common/APIRegistry.h"

#include "platform/win/Percorsi.h"

#include <QDir>
#include <QHash>
#include <QMutex>

namespace APIRegistry {

namespace {

const QString kVersioneCorrente = QStringLiteral("SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION");
const QString kBrowser = kVersioneCorrente + QStringLiteral("\\APP PATHS\\IEXPLORE.EXE");

// The two constants above are already in this form, so a plain == is enough later:
// "/Software/Microsoft/Windows/CurrentVersion/" becomes kVersioneCorrente.
QString normalizza(const QString& chiave) {
    QString k = chiave.toUpper();
    k.replace(QLatin1Char('/'), QLatin1Char('\\'));
    while (k.startsWith(QLatin1Char('\\'))) k.remove(0, 1);
    while (k.endsWith(QLatin1Char('\\'))) k.chop(1);
    return k;
}

// The value of a known key, or an Empty Variant when it has none.
vb::Variant valoreNoto(const QString& chiave, const QString& nome) {
    if (chiave == kVersioneCorrente && nome.compare(QLatin1String("ProgramFilesDir"), Qt::CaseInsensitive) == 0) {
        QDir programma(win::programFolder());
        programma.cdUp();
        return vb::Variant(programma.absolutePath());
    }
    if (chiave == kBrowser && nome.isEmpty()) return vb::Variant(QStringLiteral("xdg-open"));
    return {};
}

struct Chiavi {
    QMutex mutex;
    QHash<long, QString> aperte;
    long prossima = 0x1000;
};

Chiavi& chiavi() {
    static Chiavi c;
    return c;
}

}  // namespace

long RegOpenKeyEx(long hKey, const QString& lpSubKey, long /*ulOptions*/, long /*samDesired*/, long& phkResult) {
    const QString k = normalizza(lpSubKey);
    if (hKey != HKEY_LOCAL_MACHINE || (k != kVersioneCorrente && k != kBrowser)) return ERROR_FILE_NOT_FOUND;
    Chiavi& c = chiavi();
    QMutexLocker lock(&c.mutex);
    // Handles count up and are not reused after a close, so opening one key twice gives two
    // handles, 4096 and then 4097, each to be closed on its own.
    phkResult = c.prossima++;
    c.aperte.insert(phkResult, k);
    return ERROR_SUCCESS;
}

long RegCloseKey(long hKey) {
    Chiavi& c = chiavi();
    QMutexLocker lock(&c.mutex);
    return c.aperte.remove(hKey) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

long LeggiValoreRegistro(long hKey, const QString& nomeValore, vb::Variant& valore) {
    QString chiave;
    {
        // The lock covers just the copy of the path; the value is worked out after it is released.
        Chiavi& c = chiavi();
        QMutexLocker lock(&c.mutex);
        if (!c.aperte.contains(hKey)) return ERROR_INVALID_HANDLE;
        chiave = c.aperte.value(hKey);
    }
    const vb::Variant letto = valoreNoto(chiave, nomeValore);
    if (letto.isEmpty()) return ERROR_FILE_NOT_FOUND;
    // A string value comes with the terminating NUL that the registry counts.
    valore = letto.isString() ? vb::Variant(letto.toText() + QChar(0)) : letto;
    return ERROR_SUCCESS;
}

}  // namespace APIRegistry
