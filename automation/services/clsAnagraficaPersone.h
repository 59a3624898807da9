#pragma once
// clsAnagraficaPersone and clsSelezioneOccorrenze: the library's person
// registry window and occurrence picker for other programs.
//
// clsAnagraficaPersone:
// - setDB sets the library-wide database (dbZelvo of the program-wide
//   values); nullptr raises 5 and changes nothing.
// - setPathExeChiamante sets the library-wide program folder.
// - idPersona() is the person the window held when the last Show ended (0
//   before any).
// - Show(folder, database, kind, name, idPersona) sets both values (a
//   nullptr database raises 5 before any window opens), opens the registry
//   window on the person idPersona when it is above 0 (else on none, without
//   the selection button) and, when it closes, keeps the person the window
//   left and hands it back through idPersona. myTipoSmart is not used.
// clsSelezioneOccorrenze::Show opens the occurrence picker over the caller's
// recordset, which stands on the chosen row when the picker closes.

#include "platform/dao/Dao.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace newZelvoDll3 {

class clsAnagraficaPersone {
public:
    void setDB(const dao::DatabasePtr& db);
    void setPathExeChiamante(const QString& percorso);
    long idPersona() const { return idPersona_; }
    void Show(const QString& pathFP, const dao::DatabasePtr& newValueDB, long myTipoSmart,
              const QString& nomeCognomePersona = QString(), long* idPersona = nullptr);

private:
    long idPersona_ = 0;
};

class clsSelezioneOccorrenze {
public:
    void Show(dao::Recordset& rs, QStringList& intestazione, QList<long>& colonneNascoste, const QString& Titolo,
              const QString& nomeCampoChiave);
};

}  // namespace newZelvoDll3
