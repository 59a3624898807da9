// The panel view of a U3T file (DoCalcVisQuad in KZ.h): every data record
// rendered through the form's guide files, panel by panel, into "VISQUAD" and,
// for the chosen forms, "KZALTER".
//
// Each panel's lines (a section) are built in a work file beside the output
// folder, named as the folder followed by "ARDEF000.TMP" with no separator,
// and copied to the outputs when the panel ends; its name goes as soon as
// it is made (the open file lives on), so a run cut short leaves nothing. With pages,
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
