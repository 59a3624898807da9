// The child held at a moment of its output: just after a rename into the
// path that GUASTI_FERMO_DOPO ends with (the output folder put in place), or
// just before the removal of the file whose path GUASTI_FERMO_PRIMA ends with.
// It writes "fermo" on its output and waits on its input, so the test that
// started it kills it at that moment, or lets it go on by closing its input.
// Defined in the executable, these functions stand before the C library's
// for the whole process.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool finisceCon(const char* percorso, const char* variabile) {
    const char* fine = std::getenv(variabile);
    if (!percorso || !fine || !*fine) return false;
    const size_t n = std::strlen(percorso), m = std::strlen(fine);
    return n >= m && std::strcmp(percorso + n - m, fine) == 0;
}

void fermo() {
    std::fflush(stdout);
    static const char testo[] = "\nfermo\n";
    if (::write(1, testo, sizeof testo - 1) < 0) std::_Exit(3);
    char c;
    while (::read(0, &c, 1) > 0) {
    }
}

}  // namespace

extern "C" int renameat2(int dirDa, const char* da, int dirA, const char* a, unsigned int flag) {
    static auto reale = reinterpret_cast<int (*)(int, const char*, int, const char*, unsigned int)>(::dlsym(RTLD_NEXT, "renameat2"));
    const int r = reale(dirDa, da, dirA, a, flag);
    if (r == 0 && finisceCon(a, "GUASTI_FERMO_DOPO")) fermo();
    return r;
}

extern "C" int unlink(const char* percorso) {
    static auto reale = reinterpret_cast<int (*)(const char*)>(::dlsym(RTLD_NEXT, "unlink"));
    if (finisceCon(percorso, "GUASTI_FERMO_PRIMA")) fermo();
    return reale(percorso);
}
