// Guide files of the panel view: for each form a key file "MOD_<name>.KEY" (how
// each field is shown) and a template file "MOD_<name>.FRM" (the panel's lines
// with "[" letter "]" placeholders), in the guide folder's FORM50 or FORM41.
//
// Lines are read up to LF, without the CR before it, at most 200 characters,
// without trailing blanks. Columns from 0:
//   key line (26 characters at least):
//     0 form, 2-4 panel, 6-9 field, 11 placeholder letter, 13-16 group key,
//     18 kind (T table row, S repeated field with title, M repeated line),
//     20 frame "B", 22 format (D date, X right-aligned, Y comma first,
//     E enumeration), 24-25 width (-1: show the text instead of the value),
//     27- text (at most 150: the label, or for E the list "a=text$b=text")
//   template line (12 characters at least):
//     0 form, 2-4 panel, 6-9 group key, 11 frame "B", 13- text (at most 79)
// A panel's lines follow each other; the files list a form's panels in the
// order of the U3T file, as they are read forward only.
//
// Writing guide files: a template group's placeholders stand on one line (lines
// without placeholders may come before and after it), because the column reached
// on a line is where the search for the next placeholder starts, also on the
// lines below. A new group starts at column 0. Several records of one field use
// kind M or S (the same line serves each record) or T (each row restarts the
// group), so that a separator group ("AX.."/"AY..") shown between them starts at
// column 0 too. Reserved groups: "AA01" opens a panel, "ZZ01" closes it, the
// group key with "T" as second character is a table's or repeated field's title.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kz {

// Name in the guide files of a form code ("" when the code has none); form A
// is "PIVA" with VAT selector 4, else "IVA".
std::string nomeGuida(char codice, int selettoreIva);

struct VoceChiave {
    char modulo = 0;
    int riquadro = 0;
    int campo = 0;
    char lettera = 0;
    std::string gruppo;
    char tipo = ' ';
    char cornice = ' ';
    char formato = ' ';
    int larghezza = 0;
    std::string testo;
};

struct RigaModello {
    char modulo = 0;
    int riquadro = 0;
    std::string gruppo;
    char cornice = ' ';
    std::string testo;
};

// A guide-file line as read (line end removed, cut, trailing blanks removed).
std::string rigaGuida(std::string_view grezza);

// Parse a line already read with rigaGuida; false when it is no entry.
bool leggiVoce(const std::string& riga, VoceChiave& v);
bool leggiVoce(const std::string& riga, RigaModello& v);

// One guide file, read forward panel by panel.
template <class Voce>
class FileGuida {
public:
    // Reads the file; false when it cannot be opened.
    bool apri(const std::string& path);
    // Loads into tabella the entries of form f, panel p: the first such entry
    // found from the start of the table loaded last (the start of the file at
    // first) and the entries that follow it without a break. False when there
    // is none.
    bool carica(char f, int p, std::vector<Voce>& tabella);

private:
    struct Riga {
        bool voce;
        Voce v;
    };
    std::vector<Riga> righe_;
    std::size_t inizio_ = 0;
};

extern template class FileGuida<VoceChiave>;
extern template class FileGuida<RigaModello>;

}  // namespace kz
