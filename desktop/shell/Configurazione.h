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

#include "core/common/commonConfigurazione.h"
#include "core/common/commonFile.h"

#include <QString>

namespace Configurazione {

using commonConfigurazione::kSezioneParametri;
using commonConfigurazione::kSezionePercorsi;

// Chooses the active profile: the base profile, or the named profile of its
// LAST_CONFIG when that file exists. A missing named profile clears
// LAST_CONFIG and gives "File di configurazione personalizzata non trovato."
// + CR + "Sarà caricato quello base."; a missing base profile is created
// empty. Sets fileINI, fileFirmaINI and fileDateFutureINI and reads
// dateFuture.ini when it exists. Empty text when all went well.
QString ScegliFileConfigurazione();

// Reads dateFuture.ini into deltaDateFuture and dateNonControllate.
void LeggiDateFuture();

// Loads fileINI into the program-wide configuration values (the shared
// loader, commonConfigurazione). The result lists the tools missing from
// percorsoProgramma's LIB (the renderer, the two converters), one per line;
// empty when all are there.
QString CaricaConfigurazione(const QString& percorsoProgramma);

// Looks for the signing application in its usual folders and writes the
// result (possibly empty) to FIRMA of fileINI; True when found.
bool CercaSoftwareFirma();

// The text after the last backslash (commonFile, shared with the output).
using commonFile::EstraiNomeFile;

}  // namespace Configurazione
