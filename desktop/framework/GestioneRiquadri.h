#pragma once
// The stored panel states of the forms of a filing (RIQUADRI_X_MODULO): one
// row per panel of each module, with the flags to compile (daCompilare),
// forbidden (vietato), hidden (nascosto), mandatory (Obbligatorio), holds data
// (Inizializzata), examined (Esaminato) and wrong (errato). Only these
// operations write the table.
//
// Building modes of CreaListaRiquadri: "N" new filing, added module, legal-form
// change (rows examined); "V" re-initialisation (every panel to compile except
// those the rules forbid); "I" imported filing: a panel is to compile, and not
// examined, where the file filled it (the validation's judgement, through the
// entry point riquadriConDati) or the rules make it mandatory; the others are
// neither, and may be ticked at once (every panel to compile and not examined
// while the entry point is empty); anything else ("False", the validation)
// only the rules.
//
// Errors reach the caller unless stated; every value is bound as a parameter.

#include "desktop/framework/ListaRiquadri.h"

#include "platform/dao/Dao.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace GestioneRiquadri {

// Builds the module's rows from its rule set. A module without its row in
// MODULI_X_PRATICHE shows "Errore durante la creazione della lista Riquadri
// per la pratica con ID: " p " e Modulo: " m and builds nothing.
void CreaListaRiquadri(long idPratica, long idModulo, const QString& codiceModulo, const QString& modo,
                       bool sottoModulo, const QString& codiceModuloBase, const QString& formaGiuridica);
// Builds the rows of every module of a filing that has none at all.
void CreaListaRiquadriPratica(long idPratica, const QString& modo);
// The queries it reads first, each with the filing's number as its one
// parameter (for those that read them ahead): the filing's forms and its
// panel states.
QStringList sqlListaRiquadriPratica();
void EliminaRiquadriModulo(long idPratica, long idModulo, const QString& codiceModulo);
// colonna "DaCompilare" or "Inizializzata" takes valore; any other name, or a
// missing row, changes nothing.
void ImpostaStatoRiquadro(long idPratica, long idModulo, long idRiquadro, const QString& codiceModulo,
                          const QString& colonna, const bool& valore);
// A window closing: every listed panel examined, holding data when its grid
// or fields hold some, and to compile when it holds data.
void SalvaStatiRiquadri(long idPratica, long idModulo, const QString& codiceModulo, const ListaRiquadri& lista);
void LeggiStatiRiquadri(long idPratica, long idModulo, const QString& codiceModulo, ListaRiquadri& lista);
void ScriviStatiRiquadri(long idPratica, long idModulo, const QString& codiceModulo, const ListaRiquadri& lista);
// Some panel of the filing has not been examined.
bool EsistonoRiquadriNonEsaminati(long idPratica);
// The models (CODIFICA_MODULO.Modello, in capitals) of the filing's forms
// with a panel not yet examined, in the filing's order, each once. Its
// first query (the filing's forms with their models, the filing's number its
// one parameter), for those that read it ahead; the forms' panels it reads
// together.
QStringList ModuliNonEsaminati(long idPratica);
QString sqlModuliConModello();
// Every query ModuliNonEsaminati makes, with its parameters, its forms read
// (or found kept) here.
std::vector<std::pair<QString, dao::Params>> lettureModuliNonEsaminati(long idPratica);
// Some row of the module is in the state: criterion k adds a condition on
// DaCompilare for a multiple of 5, Esaminato for 3, Inizializzata for 7,
// Obbligatorio for 2; each compares with True, or with False when negato.
bool EsisteRiquadroInStato(long idPratica, long idModulo, const QString& codiceModulo, long criterio, bool negato);

// The legal form of the filing changes to formaGiuridica ("": the one stored
// for the filing): the module's states are rebuilt for it and its data
// states carried over, unless a panel holding data would become forbidden or
// disappear; then the box titled "È stata modificata la forma giuridica!"
// lists the panels and the old states stay. True when accepted (or the
// filing has no such module). The whole change is one transaction; the box
// comes after it. With registra false the change is only checked: the old
// states stay whatever the answer (a window that stores the change with its
// own save calls RegistraCambioFormaGiuridica there).
bool VerificaCambioFormaGiuridica(const QString& codiceModuloBase, long idPratica, const QString& codiceModulo,
                                  const QString& formaGiuridica, bool registra = true);
// The states rebuilt and written as an accepted VerificaCambioFormaGiuridica
// writes them, inside the caller's transaction and without a box; a change
// that would lose a panel holding data raises an error (which rolls the
// caller's transaction back).
void RegistraCambioFormaGiuridica(const QString& codiceModuloBase, long idPratica, const QString& codiceModulo,
                                  const QString& formaGiuridica);
// Carries the data states of the old list into the new one and collects the
// anomalies, one line each.
void ConfrontaListeRiquadri(const ListaRiquadri& vecchia, ListaRiquadri& nuova, QString& messaggio,
                            const QString& modello);

}  // namespace GestioneRiquadri
