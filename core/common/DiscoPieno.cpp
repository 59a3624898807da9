/*
 * Recognises a full disk in two ways: by the number of a vb::Errore, or by measuring the space
 * left where a folder lives. percorsoBaseDati gives the place to name when the error concerns the
 * database, and avvisa shows the text that testo builds.
 */
#include "core/common/DiscoPieno.h"

#include "core/common/Globali.h"
#include "platform/dao/Dao.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Errore.h"
#include "platform/win/Percorsi.h"

#include <QFileInfo>
#include <QStorageInfo>

namespace DiscoPieno {

namespace {
constexpr qint64 kMinimo = 1024 * 1024;
}  // namespace

QString percorsoBaseDati() {
    const Globali& g = globali();
    // A database on a server is passed over here, even when open, and the configured path is used
    // instead.
    if (g.dbZelvo && g.dbZelvo->isOpen() && !g.dbZelvo->onServer()) return g.dbZelvo->name();
    if (!g.percorsoDB.isEmpty()) return win::resolvePath(g.percorsoDB);
    const QString relativo = QStringLiteral("db\\zelvo.mdb");
    return win::resolvePath(g.percorsoProgramma.isEmpty() ? relativo : g.percorsoProgramma + QLatin1Char('\\') + relativo);
}

bool erroreBaseDati(const std::exception& e) {
    const auto* v = dynamic_cast<const vb::Errore*>(&e);
    return v && v->number() == 3026;
}

bool errore(const std::exception& e) {
    const auto* v = dynamic_cast<const vb::Errore*>(&e);
    return v && (v->number() == 3026 || v->number() == vb::err::DiscoPieno);
}

bool pieno(const QString& cartella) {
    QString locale = win::resolvePath(cartella);
    // The nearest folder that exists (one removed after a failure).
    while (!locale.isEmpty() && !QFileInfo(locale).isDir()) {
        const QString sopra = QFileInfo(locale).absolutePath();
        // The root is its own parent, so the climb ends here instead of looping.
        if (sopra == locale) break;
        locale = sopra;
    }
    const QStorageInfo disco(locale);
    // An invalid disk reports -1 bytes, which would count as full without the isValid test;
    // exactly 1048576 bytes left is not full.
    return disco.isValid() && disco.bytesAvailable() < kMinimo;
}

QString testo(const QString& cartella) {
    return QStringLiteral("Spazio su disco insufficiente nella cartella ") + win::userPath(cartella) + QLatin1Char('.');
}

void avvisa(const QString& cartella) {
    ui::msgBox(testo(cartella) + QStringLiteral("\rLiberare spazio sul disco e ripetere l'operazione."), ui::vbExclamation);
}

}  // namespace DiscoPieno
