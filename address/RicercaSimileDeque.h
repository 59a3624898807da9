#pragma once
// RicercaSimileDeque: the dictionary search behind IRicercaSimile.
//
// The typed street becomes a word list (apostrophes as blanks, the first
// street-type word dropped, abbreviations and empty words left out). Each
// pass scores the municipality's address rows inside the query: a satisfied
// comparison counts as minus its weight (the database's true is -1), so lower
// is better, and only rows scoring below -10 come back, in ascending order of
// score and then of abbreviated street name. Level 0 compares the typed words
// (a word the dictionary lacks by its neighbours one place away); level L
// compares the dictionary words L places before and after each typed word, in
// alphabetical order and in the order of the reversed words. The levels run
// upwards from the starting one up to 20 and stop at the first that yields
// rows.
//
// A neighbour look-up places the typed word in Dizionario inside a
// transaction of the default workspace that is always rolled back, so the
// dictionary never changes. The SQL of the error reports shows the values as
// literals; the statements run with the values bound.

#include "address/IRicercaSimile.h"
#include "address/SqlComposto.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace Vavavuzidadevev {

class RicercaSimileDeque : public IRicercaSimile {
public:
    static constexpr int16_t kLivelloMassimo = 20;

    void setDbVavavuzidadevev(const dao::DatabasePtr& db) override { db_ = db; }
    void setIterazione(int16_t livello) override { livello_ = livello; }
    int16_t iterazione() const override { return livello_; }
    std::shared_ptr<clsIndirizzi> Cerca(const clsIndirizzo& indirizzo) override;

    // The parts below are the search's own; public for the tests.

    // The word list of a typed street; never empty (one empty word at least).
    QStringList EstraiParole(const QString& strada);
    // The score expression of a level; empty after a failure (reported).
    SqlComposto SqlValutazioneSomiglianza(const clsIndirizzo& indirizzo, const QStringList& parole, int16_t livello);
    // The words level places away from parola (at most four, duplicates
    // kept); nullopt after a failure (reported).
    std::optional<QStringList> CercaSimile(const QString& parola, int16_t livello);

private:
    void RimuoviToponimo(QStringList& parole);
    static bool ParolaValida(const QString& parola);
    static SqlComposto TermineParola(const QString& parola);
    SqlComposto SqlParoleSimili(const QString& parola, int16_t livello);
    static void AggiungiVicini(dao::Recordset& rs, QStringList& simili, int16_t livello);

    dao::DatabasePtr db_;
    int16_t livello_ = 0;
};

}  // namespace Vavavuzidadevev
