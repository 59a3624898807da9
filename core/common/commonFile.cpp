/*
 * Prepares, enters, removes and describes folders written as Windows paths, translating them to
 * host paths where Qt needs them. PreparaCartellaDati works out the output folder from the
 * configured drive and leaves it in the global percorsoDatiScarico; CartellaAParte and
 * PercorsoCartellaPratica derive related paths without touching the disk. Failures travel as
 * vb::Errore numbers, and the two functions that work in steps choose by number whether to skip,
 * retry, stop or rethrow. The process's current folder is shared state too: cambiaCartella moves
 * it, so preparing or deleting a folder leaves the program somewhere else.
 */
#include "core/common/commonFile.h"

#include "core/common/APIRegistry.h"
#include "core/common/Globali.h"
#include "core/common/Interno.h"
#include "core/common/Stringa.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"
#include "platform/win/Profili.h"

#include <QDir>
#include <QFileInfo>

using commonInterno::CR;

namespace commonFile {

namespace {

// Raised by cambiaDrive for a letter that has no root; PreparaCartellaDati treats it as an
// unreachable place.
constexpr long kDispositivoNonDisponibile = 68;
const QChar kBarra = QLatin1Char('\\');

// The current folder written the Windows way: a network folder as
// "\\server\share\...", a folder of a drive as "X:\...".
QString cartellaCorrente(bool formaLocale) {
    // With formaLocale a host path only has its slashes turned, "/tmp/a" to "\tmp\a", which is how
    // CambiaDirectory rewrites the path it compares with.
    const QString corrente = QDir::currentPath();
    if (formaLocale) return QDir::toNativeSeparators(corrente).replace(QLatin1Char('/'), kBarra);
    const QString rete = QDir::cleanPath(win::networkRoot());
    // The slash added to the root keeps a sibling such as "/mnt/network" from matching "/mnt/net".
    // With that root, "/mnt/net/srv/share/a" loses nine characters and becomes "\\srv\share\a".
    if (corrente.startsWith(rete + QLatin1Char('/')))
        return QStringLiteral("\\\\") + corrente.mid(rete.size() + 1).replace(QLatin1Char('/'), kBarra);
    return win::windowsPath(corrente);
}

// ChDrive: the drive's letter must stand for a folder; a network share has
// no letter (error 5); "" changes nothing.
void cambiaDrive(const QString& drive) {
    // This only checks the drive and switches nothing; the move is left to cambiaCartella. Just
    // the first character counts, so "X" and "X:" are the same.
    if (drive.isEmpty()) return;
    if (drive.startsWith(kBarra) || drive.startsWith(QLatin1Char('/')) || !drive.at(0).isLetter())
        throw vb::Errore(vb::err::ChiamataNonValida);
    if (win::driveRoot(drive.at(0)).isEmpty()) throw vb::Errore(kDispositivoNonDisponibile, QStringLiteral("Periferica non disponibile"));
}

// ChDir.
void cambiaCartella(const QString& cartella) {
    // setCurrent acts on the whole process. An unresolved path, a path that is no folder and a
    // refused change all give the same error, path not found.
    const QString locale = win::resolvePath(cartella);
    if (locale.isEmpty() || !QFileInfo(locale).isDir() || !QDir::setCurrent(locale))
        throw vb::Errore(vb::err::PercorsoNonTrovato);
}

// Guard for the fileInfo functions: true means the argument was empty and the user has been told,
// so the caller returns an empty string at once.
bool vuoto(const QString& argomento, const QString& messaggio, const QString& funzione) {
    if (!argomento.isEmpty()) return false;
    ui::msgBox(messaggio, ui::vbInformation, QStringLiteral("Function ") + funzione);
    return true;
}

QString locale(const QString& percorso) { return win::resolvePath(percorso); }

}  // namespace

// True means the caller may write its output. The global path grows in stages: with drive "X" it
// is first "X:\SPEDIX\DATI\", then "X:\SPEDIX\DATI\AB12.U3" for code AB12 and type U3, or
// "X:\SPEDIX\DATI\TMP" for an empty code. A failure in the early steps leaves it at the first
// stage.
bool PreparaCartellaDati(const QString& codicePratica, bool /*anteprima*/) {
    Globali& g = globali();
    const QString drive = g.cfgDrive;
    const QString spedix = drive + QStringLiteral(":\\SPEDIX");
    const QString dati = spedix + QStringLiteral("\\DATI\\");
    g.percorsoDatiScarico = dati;

    // One step: a file not found is passed over; an unreachable place ends
    // the preparation with its message; anything else reaches the caller.
    bool raggiungibile = true;
    // Once a step clears raggiungibile the later ones do nothing, so steps can be listed in a row
    // and the user sees a single message.
    auto passo = [&](auto azione) {
        if (!raggiungibile) return;
        try {
            azione();
        } catch (const vb::Errore& e) {
            switch (e.number()) {
            case vb::err::FileNonTrovato: return;
            case vb::err::NomeFileNonValido:
            case kDispositivoNonDisponibile:
            case vb::err::PercorsoNonTrovato:
                raggiungibile = false;
                ui::msgBox(QStringLiteral("Impossibile accedere a ") + win::userPath(spedix) + CR +
                               QStringLiteral("La risorsa deve essere disponibile durante il funzionamento di ") +
                               g.nomeApplicazione + QStringLiteral(".") + CR +
                               QStringLiteral("Accedere al form (5) di configurazione e correggere l'errore"),
                           ui::vbCritical);
                return;
            default: throw;
            }
        }
    };

    // SPEDIX comes before DATI because it is the parent; each is made only when absent.
    if (!win::folderExists(spedix)) {
        passo([&] { cambiaDrive(drive); });
        passo([&] { cambiaCartella(drive + QStringLiteral(":\\")); });
        passo([&] { win::mkDir(spedix); });
    }
    if (raggiungibile && !win::folderExists(dati)) {
        passo([&] { cambiaDrive(drive); });
        passo([&] { cambiaCartella(spedix + kBarra); });
        passo([&] { win::mkDir(dati); });
    }
    if (!raggiungibile) return false;
    // Checked again because passo passes over a file-not-found error, so mkDir can fail without
    // clearing raggiungibile.
    if (!win::folderExists(dati)) {
        ui::msgBox(QStringLiteral("Cartella ") + CR + win::userPath(g.percorsoDatiScarico) + CR + QStringLiteral("Non creata!"), ui::vbCritical);
        return false;
    }
    passo([&] { cambiaDrive(drive); });
    passo([&] { cambiaCartella(dati); });
    if (!raggiungibile) return false;

    g.percorsoDatiScarico += codicePratica.isEmpty() ? QStringLiteral("TMP") : codicePratica + QLatin1Char('.') + g.tipoFileDati;
    const QString cartella = g.percorsoDatiScarico;
    if (!codicePratica.isEmpty()) {
        // A filing's output is made aside and put in place whole: its folder
        // stays as it is until then; what a run cut short left aside goes.
        passo([&] { win::removeFolder(CartellaAParte(cartella)); });
        if (!raggiungibile) return false;
        // The filing's folder is neither created nor emptied here; the run is only refused while
        // another program holds its pageOUT.pdf open.
        if (win::fileExists(cartella + QStringLiteral("\\pageOUT.pdf")) && win::fileInUse(cartella + QStringLiteral("\\pageOUT.pdf"))) {
            ui::msgBox(QStringLiteral("File della distinta o della visura a quadri (pageOUT.pdf) già in uso da un'altra applicazione.") +
                           CR + QStringLiteral("Chiudere tale applicazione e ripetere l'operazione."),
                       ui::vbInformation);
            return false;
        }
        return true;
    }
    if (!win::folderExists(cartella)) {
        passo([&] { win::mkDir(cartella); });
        return raggiungibile;
    }
    const QString distinta = cartella + QStringLiteral("\\pageOUT.pdf");
    if (!win::fileInUse(distinta)) {
        // TMP is reused between runs, so its old files go first. Should kill find nothing to
        // delete and report file not found, passo lets it through.
        passo([&] { win::kill(cartella + QStringLiteral("\\*.*")); });
        return raggiungibile;
    }
    if (win::fileExists(distinta)) {
        ui::msgBox(QStringLiteral("File della distinta o della visura a quadri (pageOUT.pdf) già in uso da un'altra applicazione.") +
                       CR + QStringLiteral("Chiudere tale applicazione e ripetere l'operazione."),
                   ui::vbInformation);
        return false;
    }
    return true;
}

// Puts "~" before the last part of the path: "X:\SPEDIX\DATI\AB12.U3" gives
// "X:\SPEDIX\DATI\~AB12.U3", a sibling in the same parent folder. Trailing backslashes go first,
// or the mark would land after the name; a bare name simply gets the "~" in front.
QString CartellaAParte(const QString& cartella) {
    QString c = cartella;
    while (c.endsWith(kBarra)) c.chop(1);
    const qsizetype barra = c.lastIndexOf(kBarra);
    return c.left(barra + 1) + QLatin1Char('~') + c.mid(barra + 1);
}

// Builds the same path as PreparaCartellaDati does for a filing, but leaves the global alone. The
// code must not be empty, since there is no TMP case here.
QString PercorsoCartellaPratica(const QString& codicePratica) {
    const Globali& g = globali();
    return g.cfgDrive + QStringLiteral(":\\SPEDIX\\DATI\\") + codicePratica + QLatin1Char('.') + g.tipoFileDati;
}

// Deletes the folder's files and then the folder, or with rinomina keeps the files and renames it
// to end in ".DEL". The caller's string loses one trailing backslash once the last step is
// reached.
void EliminaCartella(QString& cartella, bool mostraMessaggi, bool rinomina) {
    int tentativi = 0;
    bool fine = false;
    // One step, retried on a missing file or an access error up to the budget.
    auto passo = [&](auto azione) {
        while (!fine) {
            try {
                azione();
                return;
            } catch (const vb::Errore& e) {
                switch (e.number()) {
                case vb::err::FileNonTrovato:
                case vb::err::AccessoPercorso:
                    // Three failures use up the budget and the step is given up quietly, without
                    // setting fine, so the next step still runs. The count is shared by the first
                    // two steps: after two failures in kill, one failure in the change of folder
                    // ends that step.
                    if (++tentativi < 3) continue;
                    return;
                // A missing path means there is nothing left to remove, so the remaining steps are
                // skipped.
                case vb::err::PercorsoNonTrovato: fine = true; return;
                case vb::err::AutorizzazioneNegata:
                    if (!mostraMessaggi) throw;
                    ui::msgBox(QStringLiteral("Non è possibile cancellare alcuni file perchè sono aperti."), ui::vbCritical);
                    fine = true;
                    return;
                default: throw;
                }
            }
        }
    };

    if (!rinomina) passo([&] { win::kill(cartella + QStringLiteral("\\*.*")); });
    // Moves to the drive's root first, because Windows refuses to remove or rename a folder that
    // is the current one. The drive letter is taken from the first character.
    if (cartella.contains(QLatin1Char(':')))
        passo([&] { CambiaDirectory(cartella.left(1) + QStringLiteral(":\\"), mostraMessaggi); });
    // The removal or rename gets its own three attempts, whatever the earlier steps used.
    tentativi = 0;
    if (fine) return;
    if (cartella.endsWith(kBarra)) cartella.chop(1);
    if (rinomina)
        passo([&] { win::name(cartella, cartella + QStringLiteral(".DEL")); });
    else
        passo([&] { win::rmDir(cartella); });
}

// Returns true when the current folder, read back and compared without regard to case, is the one
// asked for. False comes after the move, so the current folder has changed even then. A missing
// folder raises an error instead.
bool CambiaDirectory(const QString& cartella, bool mostraMessaggi) {
    const QString drive = fileInfoDrive(cartella);
    try {
        cambiaDrive(drive);
    } catch (const vb::Errore& e) {
        // A drive error never stops the change: a network share has no letter yet can still be
        // entered, and cambiaCartella raises its own error if the folder cannot be reached.
        if (e.number() == vb::err::ChiamataNonValida && mostraMessaggi)
            ui::msgBox(drive + QStringLiteral(" non è un drive valido!") + CR + QStringLiteral("Mapparlo come unità di rete"),
                       ui::vbExclamation);
    }
    cambiaCartella(cartella);
    QString attesa = cartella;
    attesa.replace(QLatin1Char('/'), kBarra);
    if (vb::uCase(cartellaCorrente(cartella.startsWith(QLatin1Char('/')))) == vb::uCase(attesa))
        return true;
    if (mostraMessaggi) ui::msgBox(QStringLiteral("Operazione di cambio directory non riuscita!"), ui::vbInformation);
    return false;
}

QString LeggiINI(const QString& sezione, const QString& chiave, const QString& predefinito, const QString& fileIni) {
    return win::getPrivateProfileString(sezione, chiave, predefinito, fileIni);
}

QString LeggiCartellaProgrammi() {
    // This default stands when the registry key or its value cannot be read.
    QString risultato = QStringLiteral("C:\\Programmi");
    long chiave = 0;
    if (APIRegistry::RegOpenKeyEx(APIRegistry::HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion"),
                                  0, APIRegistry::KEY_READ, chiave) == APIRegistry::ERROR_SUCCESS) {
        vb::Variant valore;
        if (APIRegistry::LeggiValoreRegistro(chiave, QStringLiteral("ProgramFilesDir"), valore) == APIRegistry::ERROR_SUCCESS)
            risultato = Stringa::TroncaAlNullo(valore.toText());
        APIRegistry::RegCloseKey(chiave);
    }
    return risultato;
}

// A path without a backslash, even "X:", gives an empty string, which cambiaDrive accepts as
// nothing to do. A folder that does not exist raises path not found.
QString fileInfoDrive(const QString& cartella) {
    if (vuoto(cartella, QStringLiteral("folderspec vuoto!"), QStringLiteral("fileInfoDrive"))) return QString();
    if (!cartella.contains(kBarra)) return QString();
    if (!win::folderExists(cartella)) throw vb::Errore(vb::err::PercorsoNonTrovato);
    return vb::uCase(win::driveName(cartella));
}

// A bare name comes back unchecked, while a path must lead to an existing file or the result is
// empty. EstraiNomeFile does the same job on the text alone.
QString fileInfoName(const QString& percorsoCompleto) {
    if (vuoto(percorsoCompleto, QStringLiteral("fullPathFileName vuoto!"), QStringLiteral("fileInfoName"))) return QString();
    if (!percorsoCompleto.contains(kBarra)) return percorsoCompleto;
    if (!win::fileExists(percorsoCompleto)) return QString();
    return QFileInfo(locale(percorsoCompleto)).fileName();
}

QString fileInfoPath(const QString& percorsoFile) {
    if (vuoto(percorsoFile, QStringLiteral("filespec vuoto!"), QStringLiteral("fileInfoPath"))) return QString();
    if (!percorsoFile.contains(kBarra)) return QString();
    // Unlike fileInfoName, a missing file is an error here, not an empty result.
    if (!win::fileExists(percorsoFile)) throw vb::Errore(vb::err::FileNonTrovato);
    const QString cartella = QFileInfo(locale(percorsoFile)).absolutePath();
    return vb::uCase(win::windowsPath(cartella));
}

QString fileInfoExtension(const QString& percorsoFile) {
    if (vuoto(percorsoFile, QStringLiteral("filespec vuoto!"), QStringLiteral("fileInfoExtension"))) return QString();
    return vb::uCase(win::extensionName(percorsoFile));
}

QString fileInfoDriveName(const QString& percorso) { return win::driveName(percorso); }

QString LeggiPercorsoCorto(const QString& percorso) {
    if (!win::fileExists(percorso)) return QString();
    // canonicalFilePath follows symbolic links and gives an empty string for a missing file, hence
    // the check above.
    return vb::uCase(win::windowsPath(QFileInfo(locale(percorso)).canonicalFilePath()));
}

bool FileInUso(const QString& percorso) { return win::fileInUse(percorso); }

bool EsisteFile(const QString& percorso) { return win::fileExists(percorso); }

QString DimensioneCartella(const QString& cartella) { return QString::number(win::folderSize(cartella)); }

// The folder must end with a backslash, because "*" and the names are appended directly: "X:\D"
// would search "X:\D*". CompletaPercorso adds it. Files lying directly in the folder are not
// counted.
qint64 DimensioneSottocartelle(const QString& cartella) {
    if (!win::folderExists(cartella)) {
        ui::msgBox(QStringLiteral("Periferica non disponibile"), ui::vbInformation);
        return 0;
    }
    qint64 totale = 0;
    for (const QString& nome : win::dir(cartella + QLatin1Char('*'), win::DirEntries::folders))
        totale += win::folderSize(cartella + nome);
    return totale;
}

QString CompletaPercorso(const QString& percorso) {
    return percorso.endsWith(kBarra) ? percorso : percorso + kBarra;
}

// Cuts after each backslash until none is left: "X:\A\b.txt" becomes "A\b.txt", then "b.txt". A
// path ending in a backslash gives an empty string, and "/" does not separate.
QString EstraiNomeFile(const QString& percorso) {
    QString t = percorso;
    while (!t.isEmpty()) {
        const int p = t.indexOf(QLatin1Char('\\'));
        if (p < 0) return t;
        t = t.mid(p + 1);
    }
    return QString();
}

}  // namespace commonFile
