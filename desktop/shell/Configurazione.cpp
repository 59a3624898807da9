/*
 * Chooses the active INI profile and loads the program-wide configuration from it.
 * ScegliFileConfigurazione has to run first, because it sets fileINI, from which
 * CaricaConfigurazione and CercaSoftwareFirma then work. The loading and the search themselves are
 * done by the shared code in commonConfigurazione, while the choice of profile and the reading of
 * the future-date rules are done here. All results end up in globali().
 */
#include "desktop/shell/Configurazione.h"

#include "core/common/Globali.h"
#include "core/data/commonDB.h"
#include "desktop/shell/Edizione.h"
#include "core/common/commonFile.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

#include <QFile>

namespace Configurazione {

namespace {

const QString CR = QStringLiteral("\r");
const QString CRLF = QStringLiteral("\r\n");

// Reads from whatever fileINI names at that moment, as scrivi writes to it; switching fileINI
// therefore redirects both.
QString leggi(const QString& sezione, const QString& chiave, const QString& predefinito = QString()) {
    return commonFile::LeggiINI(sezione, chiave, predefinito, globali().fileINI);
}
void scrivi(const QString& sezione, const QString& chiave, const QString& valore) {
    commonDB::ScriviValoreINI(sezione, chiave, valore, globali().fileINI);
}

bool contiene(const QString& testo, const QString& parte) { return testo.contains(parte, Qt::CaseInsensitive); }

bool edizionePirel() {
    // The application name is still empty before a database has been opened, so the executable
    // decides until then.
    const QString& nome = globali().nomeApplicazione;
    if (nome.isEmpty()) return Edizione::eseguibilePirel();
    return nome == Edizione::kPirel;
}

// The lines of a plain text file, as a line-by-line reading gives them.
QStringList righeFile(const QString& percorso) {
    QFile f(win::resolvePath(percorso));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString testo = win::decodeText(f.readAll());
    // The pair is replaced before the single CR; in the other order each CR LF would become two
    // breaks and add empty lines.
    testo.replace(CRLF, QStringLiteral("\n")).replace(CR, QStringLiteral("\n"));
    // Drops one closing break, so "a", break, "b", break gives two lines and not three. Text that
    // is then empty returns no lines, where split would give one empty line.
    if (testo.endsWith(QLatin1Char('\n'))) testo.chop(1);
    if (testo.isEmpty()) return {};
    return testo.split(QLatin1Char('\n'));
}

}  // namespace

void LeggiDateFuture() {
    Globali& g = globali();
    const QStringList righe = righeFile(g.fileDateFutureINI);
    for (int i = 0; i < righe.size(); ++i) {
        if (contiene(righe[i], QStringLiteral("[delta]"))) {
            // The value is on the line after the heading and starts at its fourth character:
            // "gg=30" gives 30. A heading on the last line has no value and ends the reading.
            if (++i >= righe.size()) break;
            g.deltaDateFuture = vb::Variant(vb::round(vb::val(vb::mid(righe[i], 4)))).toInteger();
        } else if (contiene(righe[i], QStringLiteral("[da_noncontrollare]"))) {
            // Takes all the remaining lines, headings included, so a [delta] section counts only
            // when it stands before this one.
            g.dateNonControllate = righe.mid(i + 1);
            break;
        }
    }
}

QString ScegliFileConfigurazione() {
    Globali& g = globali();
    const QString P = g.percorsoProgramma;
    g.fileDateFutureINI = P + QStringLiteral("\\LIB\\dateFuture.ini");
    g.fileFirmaINI = P + QStringLiteral("\\LIB\\firma.ini");
    g.fileINI = P + QStringLiteral("\\LIB\\zelvoNew.ini");
    QString esito;
    if (win::fileExists(g.fileINI)) {
        const QString ultima = leggi(kSezionePercorsi, QStringLiteral("LAST_CONFIG"));
        if (!ultima.isEmpty()) {
            const QString candidato = P + QStringLiteral("\\LIB\\") + ultima + QStringLiteral(".INI");
            if (win::fileExists(candidato)) {
                g.fileINI = candidato;
            } else {
                // fileINI still names the base profile here, so the stale entry is cleared where
                // it was read.
                scrivi(kSezionePercorsi, QStringLiteral("LAST_CONFIG"), QString());
                esito = QStringLiteral("File di configurazione personalizzata non trovato.") + CR +
                        QStringLiteral("Sarà caricato quello base.");
            }
        }
    } else {
        // Opening for writing would empty an existing file, so this belongs only in the branch
        // where the base profile is missing.
        QFile nuovo(win::resolvePath(g.fileINI));
        if (nuovo.open(QIODevice::WriteOnly)) nuovo.close();
    }
    if (win::fileExists(g.fileDateFutureINI)) LeggiDateFuture();
    return esito;
}

bool CercaSoftwareFirma() {
    Globali& g = globali();
    // The result is stored even when empty, and mnuFirma_Click then reports the application as
    // unavailable.
    g.cfgFirma = commonConfigurazione::CercaSoftwareFirma(g.fileINI, g.percorsoProgramma);
    return !g.cfgFirma.isEmpty();
}

QString CaricaConfigurazione(const QString& percorsoProgramma) {
    Globali& g = globali();
    return commonConfigurazione::CaricaConfigurazione(g.fileINI, percorsoProgramma, g, edizionePirel());
}

}  // namespace Configurazione
