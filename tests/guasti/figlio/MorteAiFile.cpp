// The files the child makes in one folder (GUASTI_CARTELLA): each file
// created there and each rename into or inside it is counted, and the one
// numbered by GUASTI_MORTE_FILE (0: the first) kills the process before it is
// made, as a power cut stops a program between its writes. Defined in the
// executable, these functions stand before the C library's for the whole
// process (the libraries' calls to them come here).

#include "tests/guasti/figlio/MorteAiFile.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::atomic<int> contati{0};

const std::string& cartella() {
    static const std::string c = [] {
        const char* v = std::getenv("GUASTI_CARTELLA");
        std::string s = v ? v : "";
        if (!s.empty() && s.back() != '/') s += '/';
        return s;
    }();
    return c;
}

int limite() {
    static const int n = [] {
        const char* v = std::getenv("GUASTI_MORTE_FILE");
        return v ? std::atoi(v) : -1;
    }();
    return n;
}

// A path made absolute against the current folder (no link resolved).
std::string assoluto(const char* percorso) {
    if (!percorso) return std::string();
    if (percorso[0] == '/') return percorso;
    char corrente[4096];
    if (!::getcwd(corrente, sizeof corrente)) return percorso;
    return std::string(corrente) + '/' + percorso;
}

// Counts a file made at path; kills the process at the chosen one.
void fileFatto(const char* percorso) {
    if (cartella().empty() || assoluto(percorso).rfind(cartella(), 0) != 0) return;
    if (contati.fetch_add(1) == limite()) ::kill(::getpid(), SIGKILL);
}

template <class F>
F reale(const char* nome) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, nome));
}

int apri(const char* nome, const char* percorso, int flag, va_list argomenti) {
    mode_t modo = 0;
    if (flag & (O_CREAT | O_TMPFILE)) {
        modo = static_cast<mode_t>(va_arg(argomenti, int));
        fileFatto(percorso);
    }
    static auto open64Reale = reale<int (*)(const char*, int, ...)>("open64");
    static auto openReale = reale<int (*)(const char*, int, ...)>("open");
    return (std::strcmp(nome, "open64") == 0 ? open64Reale : openReale)(percorso, flag, modo);
}

}  // namespace

namespace guasti {

int fileFatti() { return contati.load(); }

}  // namespace guasti

extern "C" {

int open(const char* percorso, int flag, ...) {
    va_list a;
    va_start(a, flag);
    const int r = apri("open", percorso, flag, a);
    va_end(a);
    return r;
}

int open64(const char* percorso, int flag, ...) {
    va_list a;
    va_start(a, flag);
    const int r = apri("open64", percorso, flag, a);
    va_end(a);
    return r;
}

int rename(const char* da, const char* a) {
    fileFatto(a);
    static auto r = reale<int (*)(const char*, const char*)>("rename");
    return r(da, a);
}

int renameat(int dirDa, const char* da, int dirA, const char* a) {
    if (dirA == AT_FDCWD) fileFatto(a);
    static auto r = reale<int (*)(int, const char*, int, const char*)>("renameat");
    return r(dirDa, da, dirA, a);
}

int renameat2(int dirDa, const char* da, int dirA, const char* a, unsigned int flag) {
    if (dirA == AT_FDCWD) fileFatto(a);
    static auto r = reale<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    return r(dirDa, da, dirA, a, flag);
}

int linkat(int dirDa, const char* da, int dirA, const char* a, int flag) {
    if (dirA == AT_FDCWD) fileFatto(a);
    static auto r = reale<int (*)(int, const char*, int, const char*, int)>("linkat");
    return r(dirDa, da, dirA, a, flag);
}

}  // extern "C"
