/*
 * Writes a list of lines as one whole log file, after resolving its name to a path of this
 * machine.
 */
#include "desktop/shell/LogErrori.h"

#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

#include <QFile>
#include <QFileInfo>

namespace LogErrori {

void ScriviLogErrori(const QStringList& righe, const QString& nome) {
    const QString percorso = win::resolvePath(nome.isEmpty() ? QStringLiteral("EsitiValidazione\\Errori.log")
                                                              : nome + QStringLiteral(".txt"));
    // Checked before writing, so that a missing folder is told apart from a file that refuses the
    // write; the folder is not created.
    if (!win::folderExists(QFileInfo(percorso).absolutePath())) throw vb::Errore(vb::err::PercorsoNonTrovato);
    QByteArray testo;
    for (const QString& riga : righe) testo += vb::toWindows1252(riga) + "\r\n";
    if (!win::writeWholeFile(percorso, testo)) throw vb::Errore(vb::err::AutorizzazioneNegata);
}

}  // namespace LogErrori
