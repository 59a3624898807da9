// Fuzz target of the profile reader and writer: any file content is read
// without failing, values stay within the buffer's length, and a written key
// reads back while the other sections stay.
#include "platform/win/Percorsi.h"
#include "platform/win/Profili.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    static const QString file = dir.path() + QStringLiteral("/p.ini");
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    const QStringList before = win::getPrivateProfileSectionNames(file);
    for (const QString& section : before) {
        for (const char* key : {"Drive", "PASSWORD", "", "a"})
            check(win::getPrivateProfileString(section, key, QStringLiteral("d"), file).size() <= 254);
    }
    if (win::writePrivateProfileString(QStringLiteral("Parametri Zelvo"), QStringLiteral("Drive"), QStringLiteral("E"), file)) {
        check(win::getPrivateProfileString(QStringLiteral("parametri zelvo"), QStringLiteral("DRIVE"), QString(), file) ==
              QStringLiteral("E"));
        const QStringList after = win::getPrivateProfileSectionNames(file);
        for (const QString& section : before) check(after.contains(section, Qt::CaseInsensitive));
    }
    return 0;
}
