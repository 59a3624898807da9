// Linked into every test executable: the process takes the C library's
// locale from its environment before any test runs, as the program's
// application object does when it starts. The runs under an Italian
// desktop's locale thus see its conventions wherever the code would read
// them; a locale the environment names but the system lacks ends the run
// at once rather than letting it pass in the C locale.
//
// The desktop of the tests is an Italian office's: where the environment
// names no regional settings for numbers, LC_NUMERIC=it_IT.UTF-8 is set once
// the process has taken its locale, so that the program's locale reader
// (and a program started by a test) finds Italian settings and the main
// window opens without its regional-settings warning. The tests of that
// warning set the session's variables themselves.

#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace {

struct LocaleSessione {
    LocaleSessione() {
        if (std::setlocale(LC_ALL, "")) {
            const char* numeric = std::getenv("LC_NUMERIC");
            if (!std::getenv("LC_ALL") && (!numeric || !*numeric)) setenv("LC_NUMERIC", "it_IT.UTF-8", 1);
            return;
        }
        const char* lang = std::getenv("LANG");
        std::fprintf(stderr, "the locale the environment names (LANG=%s) is not installed: run scripts/install-deps\n",
                     lang ? lang : "");
        std::exit(2);
    }
};

const LocaleSessione locale;

}  // namespace
