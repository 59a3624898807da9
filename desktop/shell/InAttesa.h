#pragma once
// TEMPORARY: stand-ins for shared procedures that other parts of the program
// provide and that have not reached this branch yet. Each is replaced by the
// real procedure as it lands; this file then goes.

#include <QString>

namespace inattesa {

QString LeggiINI(const QString& sezione, const QString& chiave, const QString& predefinito, const QString& fileINI);
void ScriviValoreINI(const QString& sezione, const QString& chiave, const QString& valore, const QString& fileINI);
QString LeggiCartellaProgrammi();
QString fileInfoDriveName(const QString& percorso);

}  // namespace inattesa

#include "platform/dao/Dao.h"
#include "platform/vb/Errore.h"

namespace inattesa {
bool CambiaDirectory(const QString& cartella, bool mostraMessaggi);
// The fatal-error box: shows the error and ends the program.
void MostraErroreFatale(const vb::Errore& e, const QString& titolo);
// Compacts the main database in place (empty copy name) or into a copy.
bool CompattaBaseDati(bool mostraAvanzamento, const QString& nomeCopia);
QString LeggiVersioneU3T(dao::Database* db);
bool CreaNormalizzatorePresente();
long generaIDTabella(dao::Database& db, const QString& tabella, const QString& chiave);
QString LeggiPercorsoTabellaCollegata(dao::Database* db, const QString& tabella);
bool CollegaTabelle(dao::Database& destinazione, dao::Database& origine, const QString& nomeTabella);
void ConsentiStringaVuota(dao::Database& db, const QString& tabella, const QString& campo);
void CambiaDimensioneCampo(dao::Database& db, const QString& tabella, const QString& campo, const QString& tipo, int dimensione);
QString fileInfoPath(const QString& percorso);
bool CopiaFile(const QString& da, const QString& a, bool seEsiste);
QString LeggiPercorsoArchivioAnagrafiche(dao::Database* db);
std::shared_ptr<vb::Object> ImportaRelazioniSemestrali();
}
namespace ui { class FlexGrid; }
#include <QStringList>
namespace inattesa {
void FG_CreaIntestazione(ui::FlexGrid& griglia, const QStringList& titoli, const QList<int>& nascoste);
QString trasformaTesto(const QString& testo, QString& messaggio, bool togliA_capo);
void FiltroPassaCaratteri(int& tasto);
void FiltroPassaCifre(int& tasto);
QString ControllaNumerico(QString& testo);
long LeggiPraticaDaCodice(const QString& codice, QString& modello);
long LeggiPraticaDaFileOrigine(const QString& file, QString& modello);
bool EliminaPratica(dao::Database& db, long idPratica, bool silenzioso);
}
