#pragma once
// TEMPORARY: stand-ins for shared procedures that other parts of the program
// provide and that have not reached this branch yet. Each is replaced by the
// real procedure as it lands; this file then goes.

#include <QString>

namespace inattesa {

QString LeggiINI(const QString& sezione, const QString& chiave, const QString& predefinito, const QString& fileINI);
QString LeggiCartellaProgrammi();
QString fileInfoDriveName(const QString& percorso);

}  // namespace inattesa

#include "platform/dao/Dao.h"
#include "platform/vb/Errore.h"

namespace inattesa {
bool CambiaDirectory(const QString& cartella, bool mostraMessaggi);
bool CreaNormalizzatorePresente();
long generaIDTabella(dao::Database& db, const QString& tabella, const QString& chiave);
QString fileInfoPath(const QString& percorso);
}
namespace ui { class FlexGrid; }
#include <QStringList>
namespace inattesa {
void FG_CreaIntestazione(ui::FlexGrid& griglia, const QStringList& titoli, const QList<int>& nascoste);
QString trasformaTesto(const QString& testo, QString& messaggio, bool togliA_capo);
void FiltroPassaCaratteri(int& tasto);
void FiltroPassaCifre(int& tasto);
QString ControllaNumerico(QString& testo);
}
