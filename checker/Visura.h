// The panel view of a U3T file (DoCalcVisQuad in KZ.h): every data record
// rendered through the form's guide files, panel by panel, into "VISQUAD" and,
// for the chosen forms, "KZALTER".
//
// Each panel's lines (a section) are built in the work file "ARDEF000.TMP" in
// the output folder and copied to the outputs when the panel ends. With pages,
// a section that fits on a page is moved to the next page rather than split,
// and every form's opening panel but the first starts a page.
#pragma once

#include <cstdint>
#include <string>

namespace kz {

struct ParametriVisura {
    std::string nomeU3T;
    std::string cartella;
    std::string cartellaGuida;
    int lunghezzaPagina = 0;
    int formato = 1;        // 2: the ".PRN" names
    int selettoreIva = 1;   // 4: "PIVA" guide files for form A
    std::string codiciEstratto;
};

// The result codes of DoCalcVisQuad.
int calcolaVisura(const ParametriVisura& p);

enum class FileVista { Visura, VisuraPrn, Estratto, EstrattoPrn };
// folder + "/VISQUAD.TXT", "/VISQUAD.PRN", "/KZALTER.TXT" or "/KZALTER.PRN".
std::string nomeFileVista(const std::string& cartella, FileVista quale);

}  // namespace kz
