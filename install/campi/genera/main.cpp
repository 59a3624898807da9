// genera-campi: turns a form's field table into its rule rows, coordinate
// map and legal-form overrides (SQL) and its panel-view guide files.
//   genera-campi <table.campi> <out.sql> <out.KEY> <out.FRM>
// Each output is written under a temporary name and renamed when complete, so
// that a failed run leaves no half file for the next build step.
#include "Genera.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace {

bool scrivi(const std::string& percorso, const std::string& contenuto) {
    const std::string temp = percorso + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out || !out.write(contenuto.data(), std::streamsize(contenuto.size()))) return false;
    }
    return std::rename(temp.c_str(), percorso.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "uso: genera-campi <tabella.campi> <uscita.sql> <uscita.KEY> <uscita.FRM>\n";
        return 2;
    }
    try {
        const campi::Modulo m = campi::leggi(argv[1]);
        const std::string sql = campi::sql(m), key = campi::chiavi(m), frm = campi::modelli(m);
        if (!scrivi(argv[2], sql) || !scrivi(argv[3], key) || !scrivi(argv[4], frm)) {
            std::cerr << "genera-campi: non si possono scrivere i file di " << argv[1] << "\n";
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "genera-campi: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
