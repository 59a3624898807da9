#pragma once
// IRicercaSimile: a search for the streets of a municipality that resemble a
// typed one, by levels from 0 to 20. One object serves one search: the address
// book sets the database and the starting level, calls Cerca, reads the level
// back and releases it.

#include "platform/dao/Dao.h"

#include <memory>

namespace Vavavuzidadevev {

class clsIndirizzi;
class clsIndirizzo;

class IRicercaSimile {
public:
    virtual ~IRicercaSimile() = default;

    // The open address database to search.
    virtual void setDbVavavuzidadevev(const dao::DatabasePtr& db) = 0;
    // The level from which the next search starts.
    virtual void setIterazione(int16_t livello) = 0;
    // The level at which the last search pass ran.
    virtual int16_t iterazione() const = 0;
    // The candidates in ascending order of their score (then of the
    // abbreviated street name); empty when the street is empty or no level
    // yields a row; nullptr after a failure, which it has reported.
    virtual std::shared_ptr<clsIndirizzi> Cerca(const clsIndirizzo& indirizzo) = 0;
};

}  // namespace Vavavuzidadevev
