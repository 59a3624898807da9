#pragma once
// The workstation of the road tests: the program-wide values of an office in
// Rome (its chamber, user, drive C, the 650 layout) over a test's database and
// program folder, and a temporary folder mounted as that drive C.

#include "core/common/Globali.h"
#include "platform/win/Percorsi.h"
#include "tests/support/ScratchProgramFolder.h"

#include <QTemporaryDir>

namespace testsupport {

inline void postazioneDiRoma(const dao::DatabasePtr& db, const ScratchProgramFolder& programma) {
    Globali& v = globali();
    v.dbZelvo = db;
    v.nomeApplicazione = QStringLiteral("Zelvo Zodu");
    v.versioneU3T = QStringLiteral("650");
    v.cfgDrive = QStringLiteral("C");
    v.cfgProvincia = QStringLiteral("RM");
    v.cfgPCCIAA = QStringLiteral("RM");
    v.cfgUserID = QStringLiteral("UTENTE01");
    v.fileINI = programma.path(QStringLiteral("LIB/zelvonew.ini"));
}

// Mounts cartella as drive C; the root C had before, to mount back when done.
inline QString montaDiscoC(const QTemporaryDir& cartella) {
    const QString prima = win::driveRoot(QLatin1Char('C'));
    win::setDrive(QLatin1Char('C'), cartella.path());
    return prima;
}

}  // namespace testsupport
