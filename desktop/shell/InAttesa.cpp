/*
 * Gives the shell small helpers for settings, paths, record numbers, grid headings and the
 * filtering of typed text. They keep no state of their own: the key filters and ControllaNumerico
 * change the caller's argument in place, and most of the others pass the work to the platform
 * layer.
 */
#include "desktop/shell/InAttesa.h"

#include "platform/win/Percorsi.h"
#include "platform/win/Profili.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace inattesa {

QString LeggiINI(const QString& sezione, const QString& chiave, const QString& predefinito, const QString& fileINI) {
    return win::getPrivateProfileString(sezione, chiave, predefinito, fileINI);
}

// The parent of the program folder; absolutePath resolves the "/..", so the result carries no
// dots.
QString LeggiCartellaProgrammi() { return QDir(win::programFolder() + QStringLiteral("/..")).absolutePath(); }

QString fileInfoDriveName(const QString& percorso) { return win::driveName(percorso); }

}  // namespace inattesa

#include "desktop/common/Globali.h"
#include "desktop/shell/Avvio.h"
#include "desktop/shell/ConnessioneBaseDati.h"
#include "platform/com/Registro.h"
#include "platform/ui/MsgBox.h"
#include "platform/win/File.h"

namespace inattesa {

// The second argument has no effect: failure is told by the result alone. The change applies to
// the whole process.
bool CambiaDirectory(const QString& cartella, bool) { return QDir::setCurrent(win::resolvePath(cartella)); }

bool CreaNormalizzatorePresente() { return com::createObject(QStringLiteral("Vavavuzidadevev.clsIndirizzo")) != nullptr; }

}  // namespace inattesa

namespace inattesa {

long generaIDTabella(dao::Database& db, const QString& tabella, const QString& chiave) {
    // Names of tables and columns cannot be bound as parameters, so they are written into the
    // statement; callers must pass names and not typed text.
    auto rs = db.openRecordset(QStringLiteral("SELECT MAX([%1]) AS m FROM [%2]").arg(chiave, tabella), dao::dbOpenSnapshot);
    const vb::Variant m = rs->value(QStringLiteral("m"));
    // MAX over an empty table is Null and gives 1; a highest number of 41 gives 42.
    return m.isNull() ? 1 : m.toLong() + 1;
}

QString fileInfoPath(const QString& percorso) { return win::parentFolderName(percorso); }

}  // namespace inattesa


#include "platform/ui/FlexGrid.h"
#include "platform/vb/Funzioni.h"

namespace inattesa {

// Column 0 stays without a title, so title i goes to column i + 1. The numbers in nascoste are
// grid columns: 1 hides the first title.
void FG_CreaIntestazione(ui::FlexGrid& g, const QStringList& titoli, const QList<int>& nascoste) {
    g.clear();
    g.setRows(1);
    g.setCols(titoli.size() + 1);
    g.setSelectionMode(ui::flexSelectionByRow);
    for (int i = 0; i < titoli.size(); ++i) g.setTextMatrix(0, i + 1, titoli[i]);
    for (int c : nascoste) g.setColWidth(c, 0);
}

QString trasformaTesto(const QString& testo, QString&, bool) { return vb::uCase(vb::trim(testo)); }

void FiltroPassaCaratteri(int& k) {
    // Upper case comes before the test: "a" (97) becomes 65 and passes, while codes above 90 after
    // the change, such as "{" (123), become 0.
    k = vb::asc(vb::uCase(vb::chr(k)));
    if (!((k >= 32 && k <= 90) || k == 13 || k == 10 || k == 8)) k = 0;
}

void FiltroPassaCifre(int& k) {
    // Digits and backspace (8) pass; any other key becomes 0.
    if (!((k >= '0' && k <= '9') || k == 8)) k = 0;
}

// Works on the caller's text: "1.234" becomes "1234", while "12,5" brings the message and leaves
// it empty. An empty text passes without a message.
QString ControllaNumerico(QString& testo) {
    testo.remove(QLatin1Char('.'));
    for (QChar c : testo)
        if (!c.isDigit()) {
            ui::msgBox(QStringLiteral("VALORE INSERITO NON NUMERICO"), ui::vbExclamation);
            testo.clear();
            // The loop must stop here, since the text it runs over has just been cleared.
            break;
        }
    return testo;
}

}  // namespace inattesa

