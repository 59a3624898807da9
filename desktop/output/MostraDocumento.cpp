/*
 * Hands existing files and folders to the desktop's handler and falls back on one box giving their
 * paths when the handler does not take them. Paths are resolved first. Both kinds of call return
 * false only when nothing was found on disk, so true means opened or told to the user.
 */
#include "desktop/output/MostraDocumento.h"

#include "platform/ui/MsgBox.h"
#include "platform/win/Percorsi.h"
#include "platform/win/Processi.h"

#include <QFileInfo>

namespace MostraDocumento {

bool apri(const QString& percorso, const QString& descrizione) { return apri(QStringList{percorso}, descrizione); }

// Missing files are dropped without a word as long as one is there. The box names only the files
// that did not open.
bool apri(const QStringList& percorsi, const QString& descrizione) {
    QStringList file;
    for (const QString& p : percorsi) {
        const QString f = win::resolvePath(p);
        if (!f.isEmpty() && QFileInfo::exists(f)) file << f;
    }
    if (file.isEmpty()) return false;
    QStringList nonAperti;
    for (const QString& f : file)
        if (!win::openDocument(f)) nonAperti << f;
    if (nonAperti.isEmpty()) return true;
    // The first unopened file decides the advice for the whole list.
    const bool pdf = QFileInfo(nonAperti.first()).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
    ui::msgBox(descrizione + (nonAperti.size() == 1 ? QStringLiteral(" si trova nel file:") : QStringLiteral(" si trova nei file:")) +
                   QStringLiteral("\r") + nonAperti.join(QStringLiteral("\r")) + QStringLiteral("\r\r") +
                   QStringLiteral("Su questo computer nessun programma è indicato per aprirlo: ") +
                   (pdf ? QStringLiteral("aprirlo con un lettore di PDF.") : QStringLiteral("aprirlo con un programma adatto.")),
               ui::vbInformation, ui::appTitle());
    return true;
}

bool apriCartella(const QString& percorso, const QString& descrizione) {
    QString cartella = win::resolvePath(percorso);
    // The test is for a folder, so the path of a plain file gives false.
    if (cartella.isEmpty() || !QFileInfo(cartella).isDir()) return false;
    if (win::openDocument(cartella)) return true;
    ui::msgBox(descrizione + QStringLiteral(" si trova nella cartella:\r") + win::userPath(cartella) + QStringLiteral("\r\r") +
                   QStringLiteral("Su questo computer nessun programma è indicato per aprirla: aprirla con un gestore di file."),
               ui::vbInformation, ui::appTitle());
    return true;
}

}  // namespace MostraDocumento
