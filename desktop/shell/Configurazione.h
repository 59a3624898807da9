#pragma once
// The INI profiles of the program folder's LIB: the base profile zelvonew.ini
// (which names the active one in LAST_CONFIG and keeps the clean-close mark
// CLEAN) and the named profiles, plus firma.ini and dateFuture.ini.
//
// ScegliFileConfigurazione picks the active profile (fileINI) and reads
// dateFuture.ini; CaricaConfigurazione fills the program-wide cfg... values
// from the active profile, decides configurazioneCompleta, resets outdated
// service and update addresses, searches the signing application when its
// path is unknown and checks the renderer and the converters in LIB. The
// loader writes back only what its rules say (resets, defaults, FIRMA).
//
// Paths are the program's own ("<program folder>\LIB\zelvoNew.ini"); every
// file access resolves them without regard to case.

#include <QString>

namespace Configurazione {

inline const QString kSezioneParametri = QStringLiteral("Parametri Zelvo");
inline const QString kSezionePercorsi = QStringLiteral("Percorsi");

// The filing service's web address and the update site.
inline const QString kIndirizzoServizio = QStringLiteral("https://www.varnisol.example");
inline const QString kIndirizzoAggiornamenti = QStringLiteral("https://www.varnisol.example/pelk/rootdata/swzelvoplus6/");
inline const QString kIndirizzoAggiornamentiPirel = QStringLiteral("http://www.varnisol.example/pelk/rootdata/swpirelzodu/");
// A fragment of the filing service's former host name: addresses holding it are replaced.
inline const QString kFrammentoVecchioServizio = QStringLiteral("servizi-varnisol");

// Chooses the active profile: the base profile, or the named profile of its
// LAST_CONFIG when that file exists. A missing named profile clears
// LAST_CONFIG and gives "File di configurazione personalizzata non trovato."
// + CR + "Sarà caricato quello base."; a missing base profile is created
// empty. Sets fileINI, fileFirmaINI and fileDateFutureINI and reads
// dateFuture.ini when it exists. Empty text when all went well.
QString ScegliFileConfigurazione();

// Reads dateFuture.ini into deltaDateFuture and dateNonControllate.
void LeggiDateFuture();

// Loads fileINI into the configuration values. The result lists the tools
// missing from percorsoProgramma's LIB (the renderer, the two converters),
// one per line; empty when all are there.
QString CaricaConfigurazione(const QString& percorsoProgramma);

// Looks for the signing application in its usual folders and writes the
// result (possibly empty) to FIRMA of fileINI; True when found.
bool CercaSoftwareFirma();

// Moves every letter 13 places within its case; other characters stay (a
// character outside Windows-1252 becomes "?"). Applied twice it gives the
// text back: the proxy password is stored this way.
QString InvertiRot13(const QString& testo);

// The text after the last backslash; the whole text without one; "" for ""
// and for a text ending with a backslash.
QString EstraiNomeFile(const QString& percorso);

}  // namespace Configurazione
