/*
 * Two passes over the entry's lines bring it to the running folder: the first finds the folder its
 * Path line names, the second swaps that text for cartella on the lines that name files, and the
 * whole file is then written back in one go.
 */
#include "desktop/shell/VoceDesktop.h"

#include "platform/win/File.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace VoceDesktop {

bool Aggiorna(const QString& cartella) {
    const QString qui = QDir::cleanPath(QDir(cartella).absolutePath());
    const QString nome = QDir(qui).filePath(QStringLiteral("newZelvo.desktop"));
    QFile f(nome);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QString testo = QString::fromUtf8(f.readAll());
    f.close();
    QString prima;
    for (const QString& riga : testo.split(QLatin1Char('\n')))
        if (riga.startsWith(QLatin1String("Path="))) prima = QDir::cleanPath(riga.mid(5).trimmed());
    if (prima.isEmpty() || prima == qui) return false;
    QStringList righe;
    for (const QString& riga : testo.split(QLatin1Char('\n'))) {
        // With Path=/opt/a and the program in /opt/b, Exec=/opt/a/run becomes Exec=/opt/b/run.
        QString r = riga;
        // Only the keys that name files: the rest of the entry stays as it is.
        if (r.startsWith(QLatin1String("Exec=")) || r.startsWith(QLatin1String("Path=")) ||
            r.startsWith(QLatin1String("Icon=")) || r.startsWith(QLatin1String("TryExec=")))
            r.replace(prima, qui);
        righe << r;
    }
    return win::writeWholeFile(nome, righe.join(QLatin1Char('\n')).toUtf8());
}

}  // namespace VoceDesktop
