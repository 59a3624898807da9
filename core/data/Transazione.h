#pragma once
// One transaction of the database engine's default workspace (or of a
// workspace given), the only form in which the program opens one: every write that touches more than one
// table runs inside it. No message box may wait while it is open (another
// workstation would wait on the lock): questions are asked before it starts,
// errors are shown after it has been rolled back.
//
//   dati::Transazione t;   // begins
//   ...writes...
//   t.conferma();          // commits; leaving the scope without it rolls back
//
//   dati::inTransazione([&] { ...writes... });  // commits when f returns,
//                                               // rolls back and rethrows when it throws
// Transactions nest as the engine's do: an inner one commits into the outer.
//
//   dati::Transazione t(idPratica);  // a write to a filing: begins and takes
//                                    // the filing's lock (RiservaPratica.h), or
//                                    // rolls back and throws PraticaNonRiservata
//   dati::Transazione t(idPratica, dati::conLaPrimaScrittura);
//                                    // the same, the question of a filing held
//                                    // here going with the first write
//                                    // (riservaPraticaConLaScrittura)

#include "platform/dao/Dao.h"

#include <type_traits>
#include <utility>

namespace dati {

// A write to a filing whose every statement's error is read with
// erroreDiRete: its lock is asked about with its first write.
struct ConLaPrimaScrittura {};
inline constexpr ConLaPrimaScrittura conLaPrimaScrittura{};

class Transazione {
public:
    Transazione();
    // A write to that filing, on the default workspace.
    explicit Transazione(long idPratica);
    Transazione(long idPratica, ConLaPrimaScrittura);
    // On another workspace (a second connection, as the archive copies use).
    explicit Transazione(dao::WorkspacePtr ws);
    ~Transazione();
    Transazione(const Transazione&) = delete;
    Transazione& operator=(const Transazione&) = delete;
    // Commits; the destructor then does nothing.
    void conferma();
    // Rolls back now (the destructor then does nothing); an error of the
    // engine's is passed over, the transaction being lost either way.
    void annulla();

private:
    void inizia(long idPratica, bool conLaScrittura);
    void chiudi();
    dao::WorkspacePtr ws_;
    bool chiusa_ = false;
    bool predefinito_ = false;
};

template <class F>
decltype(auto) inTransazione(F&& f) {
    Transazione t;
    if constexpr (std::is_void_v<decltype(std::forward<F>(f)())>) {
        std::forward<F>(f)();
        t.conferma();
    } else {
        decltype(auto) r = std::forward<F>(f)();
        t.conferma();
        return r;
    }
}

// The same for a write to a filing, under its lock.
template <class F>
decltype(auto) inTransazione(long idPratica, F&& f) {
    Transazione t(idPratica);
    if constexpr (std::is_void_v<decltype(std::forward<F>(f)())>) {
        std::forward<F>(f)();
        t.conferma();
    } else {
        decltype(auto) r = std::forward<F>(f)();
        t.conferma();
        return r;
    }
}

}  // namespace dati
