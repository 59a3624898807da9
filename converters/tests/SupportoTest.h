// Test helpers for the converters and the checker: a scratch folder, whole-file
// reads and writes, and running a built program with an argument list.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace supporto {

namespace fs = std::filesystem;

// A fresh folder under the temporary folder, removed with its content.
class CartellaTemporanea {
public:
    CartellaTemporanea() {
        std::string modello = (fs::temp_directory_path() / "zelvo-test-XXXXXX").string();
        if (!::mkdtemp(modello.data())) throw std::runtime_error("mkdtemp");
        path_ = modello;
    }
    ~CartellaTemporanea() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    CartellaTemporanea(const CartellaTemporanea&) = delete;
    CartellaTemporanea& operator=(const CartellaTemporanea&) = delete;
    const fs::path& path() const { return path_; }
    std::string operator/(const std::string& nome) const { return (path_ / nome).string(); }

private:
    fs::path path_;
};

inline std::string leggiFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void scriviFile(const fs::path& p, const std::string& contenuto) {
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(contenuto.data(), std::streamsize(contenuto.size()));
}

struct EsitoProgramma {
    int stato = -1;   // exit status 0-255, or -1 when it did not exit normally
    std::string out, err;
};

// Runs the program with these arguments (no shell), its standard output and
// error captured, in the given working folder.
inline EsitoProgramma esegui(const std::string& programma, const std::vector<std::string>& argomenti,
                             const fs::path& cartella) {
    CartellaTemporanea cattura;
    const std::string fileOut = cattura / "out", fileErr = cattura / "err";
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_addopen(&azioni, 1, fileOut.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&azioni, 2, fileErr.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addchdir_np(&azioni, cartella.c_str());
    std::vector<std::string> tutti{programma};
    tutti.insert(tutti.end(), argomenti.begin(), argomenti.end());
    std::vector<char*> argv;
    for (std::string& a : tutti) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    EsitoProgramma esito;
    if (posix_spawn(&pid, programma.c_str(), &azioni, nullptr, argv.data(), environ) == 0) {
        int stato = 0;
        if (::waitpid(pid, &stato, 0) == pid && WIFEXITED(stato)) esito.stato = WEXITSTATUS(stato);
    }
    posix_spawn_file_actions_destroy(&azioni);
    esito.out = leggiFile(fileOut);
    esito.err = leggiFile(fileErr);
    return esito;
}

}  // namespace supporto
