/*
 * Packs the arguments of the two Show calls into the structures of the shared windows and, for the
 * person registry, takes the chosen id back once the window has closed. The database and folder go
 * into contesto(), which is shared, so they outlast the object that set them.
 */
#include "automation/services/clsAnagraficaPersone.h"

#include "automation/services/FinestreCondivise.h"
#include "automation/Libreria.h"
#include "platform/vb/Errore.h"

namespace newZelvoDll3 {

void clsAnagraficaPersone::setDB(const dao::DatabasePtr& db) {
    if (!db) throw vb::Errore(vb::err::ChiamataNonValida);
    contesto().db = db;
}

void clsAnagraficaPersone::setPathExeChiamante(const QString& percorso) { contesto().percorsoProgramma = percorso; }

void clsAnagraficaPersone::Show(const QString& pathFP, const dao::DatabasePtr& newValueDB, long,
                                const QString& nomeCognomePersona, long* idPersona) {
    setPathExeChiamante(pathFP);
    setDB(newValueDB);
    long locale = 0;
    // The window writes its result through this pointer, so a caller that passes none gets the
    // local variable, whose 0 opens the window on no person.
    long* id = idPersona ? idPersona : &locale;
    // These two receive values from the window that are dropped here; they can be locals because
    // the window is modal.
    QString codFiscale;
    bool nuovoSoggetto = false;
    ApriPersoneFisiche a;
    a.cognomeNome = nomeCognomePersona;
    a.idPersonaSelezionata = id;
    a.soloElementoSelezionato = *id > 0;
    a.permettiSelezione = false;
    a.codFiscaleImpresaIndividualeDaConfrontare = &codFiscale;
    a.NewSoggetto = &nuovoSoggetto;
    a.db = contesto().db;
    a.percorsoProgramma = contesto().percorsoProgramma;
    apriPersoneFisiche(a);
    idPersona_ = *id;
}

void clsSelezioneOccorrenze::Show(dao::Recordset& rs, QStringList& intestazione, QList<long>& colonneNascoste,
                                  const QString& Titolo, const QString& nomeCampoChiave) {
    ApriSelezioneOccorrenze a;
    a.rs = &rs;
    a.intestazione = &intestazione;
    a.colonne = &colonneNascoste;
    a.didascalia = Titolo;
    a.nomeCampoChiave = nomeCampoChiave;
    apriSelezioneOccorrenze(a);
}

}  // namespace newZelvoDll3
