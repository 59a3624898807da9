// Linked into every test executable: the process takes the C library's
// locale from its environment before any test runs, as the program's
// application object does when it starts. The runs under an Italian
// desktop's locale thus see its conventions wherever the code would read
// them; a locale the environment names but the system lacks ends the run
// at once rather than letting it pass in the C locale.

#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace {

struct LocaleSessione {
    LocaleSessione() {
        if (std::setlocale(LC_ALL, "")) return;
        const char* lang = std::getenv("LANG");
        std::fprintf(stderr, "the locale the environment names (LANG=%s) is not installed: run scripts/install-deps\n",
                     lang ? lang : "");
        std::exit(2);
    }
};

const LocaleSessione locale;

}  // namespace
