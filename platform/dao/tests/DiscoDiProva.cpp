/*
 * Puts a layer between SQLite and its default file system layer that passes every call on, except
 * for one chosen write. Constructing a Disco builds the layer once and makes it the default; from
 * then on each file opened gets a handle of this layer with the engine's real handle behind it.
 * Writes to all those files share one counter, and the write whose number matches the armed one
 * fails or kills the process. The counter and the armed fault belong to the process, not to the
 * object, so two Disco objects alive together would disturb each other.
 */
#include "platform/dao/tests/DiscoDiProva.h"

#ifndef SQLITE_HAS_CODEC
#define SQLITE_HAS_CODEC 1
#endif
#include <sqlite3.h>

#include <atomic>
#include <csignal>
#include <cstring>

#include <sys/types.h>
#include <unistd.h>

namespace discoprova {

namespace {

sqlite3_vfs* proprio = nullptr;  // the engine's own layer
sqlite3_vfs shim;
sqlite3_io_methods metodi;

std::atomic<int> fatte{0};     // writes since armed
// Writes are numbered from 0, so -1 matches none.
std::atomic<int> daGuastare{-1};
std::atomic<int> tipo{0};
std::atomic<bool> guasto{false};

// SQLite sees only the base, which must stay the first member for the casts to hold. The real
// handle lies right after this struct, in the same block of memory.
struct File {
    sqlite3_file base;
    sqlite3_file* vero;
};

sqlite3_file* vero(sqlite3_file* f) { return reinterpret_cast<File*>(f)->vero; }

int chiudi(sqlite3_file* f) {
    sqlite3_file* v = vero(f);
    const int rc = v->pMethods ? v->pMethods->xClose(v) : SQLITE_OK;
    return rc;
}
int leggi(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return vero(f)->pMethods->xRead(vero(f), b, n, o); }
int scrivi(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
    // fetch_add gives the count before this write: armed with 2, writes 0 and 1 pass and the third
    // fails. The count then moves on, so the fault does not repeat. A failed write puts nothing in
    // the file.
    const int numero = fatte.fetch_add(1);
    if (numero == daGuastare.load()) {
        if (tipo.load() == static_cast<int>(Guasto::Morte)) ::kill(::getpid(), SIGKILL);
        guasto = true;
        return tipo.load() == static_cast<int>(Guasto::Pieno) ? SQLITE_FULL : SQLITE_IOERR_WRITE;
    }
    return vero(f)->pMethods->xWrite(vero(f), b, n, o);
}
int tronca(sqlite3_file* f, sqlite3_int64 s) { return vero(f)->pMethods->xTruncate(vero(f), s); }
int sincronizza(sqlite3_file* f, int flags) { return vero(f)->pMethods->xSync(vero(f), flags); }
int dimensione(sqlite3_file* f, sqlite3_int64* s) { return vero(f)->pMethods->xFileSize(vero(f), s); }
int blocca(sqlite3_file* f, int l) { return vero(f)->pMethods->xLock(vero(f), l); }
int sblocca(sqlite3_file* f, int l) { return vero(f)->pMethods->xUnlock(vero(f), l); }
int riservato(sqlite3_file* f, int* r) { return vero(f)->pMethods->xCheckReservedLock(vero(f), r); }
int controllo(sqlite3_file* f, int op, void* a) { return vero(f)->pMethods->xFileControl(vero(f), op, a); }
int settore(sqlite3_file* f) { return vero(f)->pMethods->xSectorSize(vero(f)); }
int caratteristiche(sqlite3_file* f) { return vero(f)->pMethods->xDeviceCharacteristics(vero(f)); }
int shmMap(sqlite3_file* f, int i, int s, int e, void volatile** p) { return vero(f)->pMethods->xShmMap(vero(f), i, s, e, p); }
int shmLock(sqlite3_file* f, int o, int n, int fl) { return vero(f)->pMethods->xShmLock(vero(f), o, n, fl); }
void shmBarrier(sqlite3_file* f) { vero(f)->pMethods->xShmBarrier(vero(f)); }
int shmUnmap(sqlite3_file* f, int d) { return vero(f)->pMethods->xShmUnmap(vero(f), d); }
int prendi(sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return vero(f)->pMethods->xFetch(vero(f), o, n, p); }
int rendi(sqlite3_file* f, sqlite3_int64 o, void* p) { return vero(f)->pMethods->xUnfetch(vero(f), o, p); }

int apri(sqlite3_vfs*, const char* nome, sqlite3_file* f, int flags, int* uscita) {
    File* p = reinterpret_cast<File*>(f);
    p->vero = reinterpret_cast<sqlite3_file*>(p + 1);
    std::memset(p->vero, 0, static_cast<size_t>(proprio->szOsFile));
    const int rc = proprio->xOpen(proprio, nome, p->vero, flags, uscita);
    // With null methods SQLite does not call xClose on the handle after a failed open.
    p->base.pMethods = rc == SQLITE_OK && p->vero->pMethods ? &metodi : nullptr;
    return rc;
}

void prepara() {
    // Once the shim is the default, looking up the default again would find the shim itself, and
    // it would then call itself without end.
    if (proprio) return;
    proprio = sqlite3_vfs_find(nullptr);
    // The copy keeps the engine's own functions for what is not replaced below, such as deleting
    // files.
    shim = *proprio;
    shim.pNext = nullptr;
    shim.zName = "disco-di-prova";
    // SQLite allocates this many bytes for each handle: room for File and for the real handle
    // behind it.
    shim.szOsFile = static_cast<int>(sizeof(File)) + proprio->szOsFile;
    shim.xOpen = apri;
    metodi = sqlite3_io_methods{};
    // Version 3 tells SQLite that the shared memory and xFetch entries are present, so all of them
    // must be filled in.
    metodi.iVersion = 3;
    metodi.xClose = chiudi;
    metodi.xRead = leggi;
    metodi.xWrite = scrivi;
    metodi.xTruncate = tronca;
    metodi.xSync = sincronizza;
    metodi.xFileSize = dimensione;
    metodi.xLock = blocca;
    metodi.xUnlock = sblocca;
    metodi.xCheckReservedLock = riservato;
    metodi.xFileControl = controllo;
    metodi.xSectorSize = settore;
    metodi.xDeviceCharacteristics = caratteristiche;
    metodi.xShmMap = shmMap;
    metodi.xShmLock = shmLock;
    metodi.xShmBarrier = shmBarrier;
    metodi.xShmUnmap = shmUnmap;
    metodi.xFetch = prendi;
    metodi.xUnfetch = rendi;
}

}  // namespace

Disco::Disco() {
    prepara();
    ripara();
    sqlite3_vfs_register(&shim, 1);
}

Disco::~Disco() {
    ripara();
    // Files still open through the shim keep it: it is never freed.
    sqlite3_vfs_unregister(&shim);
    sqlite3_vfs_register(proprio, 1);
}

void Disco::guastaLaScrittura(int n, Guasto g) {
    tipo = static_cast<int>(g);
    guasto = false;
    fatte = 0;
    // Armed last, so that a write is not matched against the count from before the reset.
    daGuastare = n;
}

void Disco::ripara() {
    daGuastare = -1;
    guasto = false;
    fatte = 0;
}

// The failed write is included, since it is counted before it is checked.
int Disco::scritture() const { return fatte.load(); }
bool Disco::guastata() const { return guasto.load(); }

}  // namespace discoprova
