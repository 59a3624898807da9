/*
 * Renders a Modulo that has already been read and checked into three strings: the database script
 * (sql) and the two fixed-column guide files (chiavi and modelli). The renderers walk m.riquadri
 * in order, so the coordinate map, the key lines and the template lines follow the same sequence
 * of panels and fields. Within sql, controlliRiquadro supplies the window control rows, while
 * schedeObbligatorie and controlliObbligatori supply the mark rows. Nothing here changes the
 * Modulo or writes to disk. The code relies on values set while the table was read, such as the
 * panel order and the field kinds, and it throws ErroreTabella when a panel cannot be rendered.
 */
#include "Genera.h"

#include <cstdio>
#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace campi {

namespace {

// Doubles each single quote, as SQL string literals require: dell'atto becomes 'dell''atto'. An
// empty string gives '', not NULL; use opzionale where the column should be NULL.
std::string testoSql(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        if (c == '\'') out += '\'';
        out += c;
    }
    return out + "'";
}

// An optional text column: Null when empty.
std::string opzionale(const std::string& s) { return s.empty() ? "NULL" : testoSql(s); }

std::string booleano(bool b) { return b ? "True" : "False"; }

// Pads with leading zeros to at least quante digits, so cifre(7, 3) gives "007". A longer number
// is not cut: cifre(1234, 3) gives "1234", so the fixed columns need numbers that fit their slot.
std::string cifre(int n, int quante) {
    char b[16];
    std::snprintf(b, sizeof b, "%0*d", quante, n);
    return b;
}

const char* const kColonneRegole =
    "INSERT INTO Ctr_Detail (CodiceControllo, Coord_X, Coord_Y, Coord_z, Tabella, AzioneControllo, orderKey, "
    "nomeCampo, Descrizione_Campo, AzioneAlternativa, AzioneC, controlloValore, Descrizione_Sottoriquadro) VALUES (";
const char* const kColonneMappa =
    "INSERT INTO XMLCodifica (CodX, CodY, CodZ, Tabella, Campo, flgMemo, FlgScelta, FlgSiNo, Orderkey) VALUES (";

// The guide lines of a panel may hold 60 key entries and 60 template lines.
constexpr size_t kMaxRighePannello = 60;

// A key line: form 0, panel 2-4, field 6-9, letter 11, group 13-16, kind 18,
// frame 20, format 22, width 24-25, text from 27.
std::string rigaChiave(const std::string& x, int y, int z, char lettera, const std::string& gruppo, char tipo,
                       char formato, int larghezza, const std::string& testo) {
    // Starting from 27 blanks keeps the gaps between the slots, and the frame column 20, which is
    // not filled here. Each replace must put in as many characters as it takes out, or the columns
    // to its right would move.
    std::string r(27, ' ');
    r[0] = x[0];
    r.replace(2, 3, cifre(y, 3));
    r.replace(6, 4, cifre(z, 4));
    r[11] = lettera;
    r.replace(13, 4, gruppo);
    r[18] = tipo;
    r[22] = formato;
    char w[4];
    // The width is right-aligned in two characters: 5 gives " 5", 40 gives "40" and -1 gives "-1".
    // Exported fields stay within -1 to 99, which leggiCampo enforces.
    std::snprintf(w, sizeof w, "%2d", larghezza);
    r.replace(24, 2, w);
    // The conversion comes before the cut, so that the limit of 150 counts characters of one byte
    // each and cannot split a UTF-8 sequence.
    r += inLatin1(testo).substr(0, 150);
    while (!r.empty() && r.back() == ' ') r.pop_back();
    return r + "\r\n";
}

// A template line: form 0, panel 2-4, group 6-9, frame 11, text from 13.
std::string rigaModello(const std::string& x, int y, const std::string& gruppo, const std::string& testo) {
    // Thirteen blanks put the text at column 13 and leave the frame column 11 blank. Group names
    // must be four characters long to keep that position.
    std::string r(13, ' ');
    r[0] = x[0];
    r.replace(2, 3, cifre(y, 3));
    r.replace(6, 4, gruppo);
    const std::string t = inLatin1(testo).substr(0, 79);
    // A text of blanks only is refused, which also stops the build when a panel has an empty
    // title, since modelli passes the title through here.
    if (t.find_first_not_of(' ') == std::string::npos) throw ErroreTabella("riga di modello vuota nel riquadro " + std::to_string(y));
    return r + t + "\r\n";
}

// The width of a panel-view line (rigaModello's text).
constexpr std::size_t kRigaVisura = 79;

// The field's label: whole when it fits the line beside its value ("  ",
// the label, ": ", the value; a memo's value has a line of its own), else
// cut to what fits, never below 40 characters.
std::string etichetta(const Campo& c) {
    std::string e = c.etichetta.empty() ? c.titolo : c.etichetta;
    // A value takes at least 3 columns; a memo or a negative width reserves none. With a width of
    // 10 the label may take 79 - 4 - 10 = 65 characters; with a width of 60 only 15 would be left,
    // so the floor of 40 applies.
    const std::size_t valore = c.tipo == 'M' || c.larghezza < 0 ? 0 : std::size_t(c.larghezza < 3 ? 3 : c.larghezza);
    const std::size_t spazio = kRigaVisura > 4 + valore ? kRigaVisura - 4 - valore : 0;
    const std::size_t massimo = spazio > 40 ? spazio : 40;
    if (e.size() > massimo) e = e.substr(0, massimo);
    return e;
}

// The value's width in the panel view: a memo's lines stand on their own,
// each as wide as the line; any other field the width of its table.
int larghezzaVisura(const Campo& c) {
    // A memo declared 50 wide is reported as 79; one declared 90 keeps 90, and a negative width
    // passes through unchanged.
    if (c.tipo == 'M' && c.larghezza >= 0 && std::size_t(c.larghezza) < kRigaVisura) return int(kRigaVisura);
    return c.larghezza;
}

// Fields left out of the data file do not count: a panel whose T fields are all noxml gets no row
// separators.
bool ripetuto(const Riquadro& r) {
    for (const Campo& c : r.campi)
        if (c.esportato && c.tipo == 'T') return true;
    return false;
}

}  // namespace

// The panel order comes in steps of ten (10, 20, 30), so dividing by ten gives the panel's place.
// Order 30 and field 12 give 3 * 1000 + 12 = 3012. Field numbers end at 999, so the ranges of two
// panels cannot overlap.
long ordineMappa(const Riquadro& r, const Campo& c) { return long(r.ordine / 10) * 1000 + c.z; }

// One name anywhere, whether for all kinds or for a single kind, is enough. The answer governs
// both the DELETE and the INSERT on Ctr_Riquadri in sql, so existing rows are not removed without
// the table having names to put in their place.
bool nominaControlli(const Modulo& m) {
    for (const Regole& t : m.regole)
        for (const Riquadro& r : t.riquadri) {
            if (!r.controlli.empty() || !r.controlliPerTipo.empty()) return true;
            for (const Campo& c : r.campi)
                if (!c.ctl.empty() || !c.ctlPerTipo.empty()) return true;
        }
    return false;
}

// The result refers to a vector inside m or r, so both must outlive its use.
const std::vector<int>& tipiRiquadro(const Modulo& m, const Riquadro& r) { return r.tipi.empty() ? m.tipi : r.tipi; }

std::vector<std::string> controlliRiquadro(const Riquadro& r, int tipo) {
    std::vector<std::string> out;
    for (const Campo& c : r.campi) {
        if (c.tipo == 'T') continue;
        const auto proprio = c.ctlPerTipo.find(tipo);
        // A name given for this kind replaces the field's general name; it is not added to it.
        // With ctl="txtA 2:txtB", kind 2 gets txtB and the other kinds get txtA. tipiVisura
        // resolves names the same way when it looks for duplicates, so the two must stay in step.
        const std::string& nome = proprio != c.ctlPerTipo.end() ? proprio->second : c.ctl;
        if (!nome.empty()) out.push_back(nome);
    }
    out.insert(out.end(), r.controlli.begin(), r.controlli.end());
    const auto propri = r.controlliPerTipo.find(tipo);
    if (propri != r.controlliPerTipo.end()) out.insert(out.end(), propri->second.begin(), propri->second.end());
    return out;
}

// Merges the tab numbers of panels that share a tab control. Two mandatory panels with
// "SSTab1-5|SSTab2-1" and "SSTab1-2" give "|SSTab1-2-5|SSTab2-1|". The vector keeps the controls
// in the order met, while the set sorts the numbers and drops repeats. The conversion with
// std::stoi relies on verificaSchede having let only digits through.
std::string schedeObbligatorie(const std::vector<Riquadro>& riquadri) {
    std::vector<std::string> ordine;
    std::map<std::string, std::set<int>> numeri;
    for (const Riquadro& r : riquadri) {
        if (r.azione != "O" || r.schede.empty()) continue;
        std::stringstream gruppi(r.schede);
        std::string gruppo;
        while (std::getline(gruppi, gruppo, '|')) {
            std::stringstream parti(gruppo);
            std::string nome, n;
            std::getline(parti, nome, '-');
            if (!numeri.count(nome)) ordine.push_back(nome);
            std::set<int>& tab = numeri[nome];
            while (std::getline(parti, n, '-')) tab.insert(std::stoi(n));
        }
    }
    std::string s;
    for (const std::string& nome : ordine) {
        s += "|" + nome;
        for (int n : numeri[nome]) s += "-" + std::to_string(n);
    }
    return s.empty() ? s : s + "|";
}

std::string controlliObbligatori(const std::vector<Riquadro>& riquadri) {
    std::string s;
    for (const Riquadro& r : riquadri)
        for (const Campo& c : r.campi)
            if (c.marca || (r.azione == "O" && c.azione == "O" && c.tipo != 'T' && !c.ctl.empty())) s += "|" + c.ctl;
    return s.empty() ? s : s + "|";
}

std::vector<Riquadro> riquadriMarcati(const Modulo& m, int tipo) {
    std::vector<Riquadro> out;
    // riquadriDelTipo has already chosen the rule set; this test then drops panels whose own kinds
    // do not include the one asked for. A panel without kinds of its own always passes.
    for (const Riquadro& r : riquadriDelTipo(m, tipo))
        if (r.tipi.empty() || std::find(r.tipi.begin(), r.tipi.end(), tipo) != r.tipi.end() ||
            (tipo == 0 && std::find(r.tipi.begin(), r.tipi.end(), -1) != r.tipi.end()))
            out.push_back(r);
    return out;
}

std::string schedeObbligatorie(const Modulo& m) { return schedeObbligatorie(m.riquadri); }
std::string controlliObbligatori(const Modulo& m) { return controlliObbligatori(m.riquadri); }

std::string sql(const Modulo& m) {
    // When the path has no slash, find_last_of returns npos and adding 1 wraps to 0, so the whole
    // name is used.
    std::string s = "-- Made by the build from install/campi/" + m.file.substr(m.file.find_last_of('/') + 1) +
                    ": edit the field table, not this file.\n";
    for (const std::string& regole : regoleDel(m))
        s += "DELETE FROM Ctr_Detail WHERE CodiceControllo = " + testoSql(regole) + ";\n";
    s += "DELETE FROM XMLCodifica WHERE CodX = " + testoSql(m.codice) + ";\n";
    // Rows at Coord_Z 0 are left in place: the inserts below use field numbers, which start at 1,
    // so a row at 0 did not come from them.
    s += "DELETE FROM Ctr_Forma_Giuridica_Registro_Imprese WHERE Coord_X = " + testoSql(m.codice) +
         " AND Coord_Z <> 0;\n";
    const bool controlli = nominaControlli(m);
    if (controlli) s += "DELETE FROM Ctr_Riquadri WHERE CoordX = " + testoSql(m.codice) + ";\n";
    // The three columns in the condition are the ones leggiMarche keeps unique, so each marks line
    // replaces exactly its own row.
    for (const Marche& k : m.marche)
        s += "DELETE FROM ctr WHERE modello = " + testoSql(k.modello) + " AND tipoAllegato = " + std::to_string(k.tipo) +
             " AND modelloBase = " + testoSql(k.base) + ";\n";
    for (const Regole& t : m.regole) {
        if (t.tipo) s += "\n-- Kind " + std::to_string(t.tipo) + ", rule set " + t.codiceControllo + "\n";
        for (const Riquadro& r : t.riquadri) {
            s += "\n-- " + std::to_string(r.y) + " " + r.titolo + "\n";
            // A form with one rule set may give a panel rule sets of its own.
            const std::vector<std::string> insiemi =
                t.tipo == 0 ? regoleDel(m, r) : std::vector<std::string>{t.codiceControllo};
            for (const std::string& regole : insiemi) {
                // The panel's own row is the one at coordinate 0. It reuses the field columns: the
                // title goes into nomeCampo and the tab list into Descrizione_Campo.
                s += kColonneRegole + testoSql(regole) + ", " + testoSql(m.codice) + ", " + std::to_string(r.y) +
                     ", 0, " + testoSql(m.tabella) + ", " + testoSql(r.azione) + ", " + std::to_string(r.ordine) + ", " +
                     testoSql(r.titolo) + ", " + opzionale(r.schede) + ", NULL, NULL, " + opzionale(r.controllo) + ", NULL);\n";
                for (const Campo& c : r.campi) {
                    s += kColonneRegole + testoSql(regole) + ", " + testoSql(m.codice) + ", " +
                         std::to_string(r.y) + ", " + std::to_string(c.z) + ", " + testoSql(c.tabella) + ", " +
                         testoSql(c.azione) + ", " + std::to_string(c.z) + ", " + testoSql(c.colonnaRegola()) + ", " +
                         testoSql(c.titolo) + ", " + (c.alternativa ? std::to_string(c.alternativa) : std::string("NULL")) +
                         ", " + opzionale(c.condizione) + ", " + opzionale(c.controllo) + ", " + opzionale(c.sottoriquadro) +
                         ");\n";
                }
            }
            // The control rows carry no rule set, so they are written once per panel and kind,
            // outside the loop over the rule sets. Inside it, a panel with two rule sets would get
            // each control twice.
            if (!controlli) continue;
            for (int tipo : tipiRiquadro(m, r))
                for (const std::string& nome : controlliRiquadro(r, tipo))
                    s += "INSERT INTO Ctr_Riquadri (CoordX, CoordY, TipoModulo, control) VALUES (" + testoSql(m.codice) +
                         ", " + std::to_string(r.y) + ", " + std::to_string(tipo) + ", " + testoSql(nome) + ");\n";
        }
    }
    s += "\n-- Coordinate map and legal-form overrides\n";
    for (const Riquadro& r : m.riquadri) {
        for (const Campo& c : r.campi) {
            if (!c.esportato) continue;
            s += kColonneMappa + testoSql(m.codice) + ", " + testoSql(cifre(r.y, 2)) + ", " + testoSql(cifre(c.z, 3)) +
                 ", " + testoSql(c.tabella) + ", " + testoSql(c.colonna) + ", " + booleano(c.memo) + ", " +
                 booleano(c.scelta) + ", " + booleano(c.siNo) + ", " + std::to_string(ordineMappa(r, c)) + ");\n";
        }
        for (const Campo& c : r.campi) {
            if (c.formeGiuridiche.empty()) continue;
            const std::string chiave = " WHERE Coord_X = " + testoSql(m.codice) + " AND Coord_Y = " +
                                       std::to_string(r.y) + " AND Coord_Z = " + std::to_string(c.z) + ";\n";
            // The row is created first with its coordinates alone; the UPDATE statements that
            // follow, one per action, then fill the legal-form columns. An UPDATE before the
            // INSERT would find no row.
            s += "INSERT INTO Ctr_Forma_Giuridica_Registro_Imprese (Coord_X, Coord_Y, Coord_Z) VALUES (" +
                 testoSql(m.codice) + ", " + std::to_string(r.y) + ", " + std::to_string(c.z) + ");\n";
            std::set<std::string> assegnati;
            for (const auto& [lettera, insiemi] : c.formeGiuridiche) {
                std::string set;
                for (const std::string& nome : insiemi)
                    for (const std::string& codice : m.insiemi.at(nome)) {
                        // The set of assigned codes spans the field's actions, so a code reached
                        // through two sets stops the build, even when both sets stand under the
                        // same action. Otherwise a later assignment would silently win.
                        if (!assegnati.insert(codice).second)
                            throw ErroreTabella(m.file + ":" + std::to_string(c.riga) + ": forma giuridica " + codice +
                                                " con due azioni");
                        set += (set.empty() ? "" : ", ") + std::string("[") + codice + "] = " + testoSql(lettera);
                    }
                s += "UPDATE Ctr_Forma_Giuridica_Registro_Imprese SET " + set + chiave;
            }
        }
    }
    if (!m.marche.empty()) {
        s += "\n-- Mandatory marks\n";
        for (const Marche& k : m.marche) {
            // A marks line with finestra= lists the panels, controls and
            // tabs of that window kind.
            const Modulo vista = k.finestra == Marche::kNessunaFinestra ? Modulo{} : vistaTipo(m, k.finestra);
            // Without finestra= the panels are chosen by the attachment kind and keep their
            // general control names. With it, vistaTipo has already put the names and tabs of that
            // window kind in their general place.
            const std::vector<Riquadro> riquadri =
                k.finestra == Marche::kNessunaFinestra ? riquadriMarcati(m, k.tipo) : vista.riquadri;
            s += "INSERT INTO ctr (modello, tipoAllegato, modelloBase, Tabs, Controls) VALUES (" + testoSql(k.modello) +
                 ", " + std::to_string(k.tipo) + ", " + testoSql(k.base) + ", " +
                 opzionale(schedeObbligatorie(riquadri)) + ", " + opzionale(controlliObbligatori(riquadri)) + ");\n";
        }
    }
    return s;
}

std::string chiavi(const Modulo& m) {
    // The heading line uses panel 0 and group AP01, the same pair that opens the file made by
    // modelli.
    std::string s = rigaChiave(m.codice, 0, 1, 'A', "AP01", ' ', ' ', -1, m.titolo);
    for (const Riquadro& r : m.riquadri) {
        size_t n = 0;
        for (const Campo& c : r.campi) {
            if (!c.esportato) continue;
            const char formato = c.formato.empty() ? ' ' : c.formato[0];
            // For format E the text column carries the list text instead of the title, which is
            // why leggiCampo refuses that format without testo=.
            s += rigaChiave(m.codice, r.y, c.z, 'A', gruppo(c), c.tipo, formato, larghezzaVisura(c),
                            formato == 'E' ? c.testo : c.titolo);
            ++n;
        }
        if (n > kMaxRighePannello) throw ErroreTabella(m.file + ": troppi campi nel riquadro " + std::to_string(r.y));
    }
    return s;
}

std::string modelli(const Modulo& m) {
    std::string s = rigaModello(m.codice, 0, "AP01", "[A]");
    const std::string riga(60, '-');
    for (const Riquadro& r : m.riquadri) {
        size_t n = 0;
        std::string p = rigaModello(m.codice, r.y, "AA01", r.titolo);
        ++n;
        // The separator between the rows of a repeated panel, where the panel
        // view marks them: "A" + "X" + the last two characters of the group
        // of the row's first field.
        if (ripetuto(r)) {
            // The set removes repeats: fields 101 and 201 both end in "01" and share the single
            // separator AX01.
            std::set<std::string> separatori;
            for (const Campo& c : r.campi)
                if (c.esportato) separatori.insert("AX" + gruppo(c).substr(2));
            for (const std::string& g : separatori) {
                p += rigaModello(m.codice, r.y, g, "  --- N. {{{ ---");
                ++n;
            }
        }
        for (const Campo& c : r.campi) {
            if (!c.esportato) continue;
            // A memo of the form's own table: its label, then a line of its
            // own for every line of the value; any other field: one line,
            // the value after its label.
            if (c.tipo == 'M') {
                p += rigaModello(m.codice, r.y, gruppo(c), "  " + etichetta(c) + ":");
                p += rigaModello(m.codice, r.y, gruppo(c), "[A]");
                n += 2;
            } else {
                p += rigaModello(m.codice, r.y, gruppo(c), "  " + etichetta(c) + ": [A]");
                ++n;
            }
        }
        // The closing rule counts towards the limit too. A panel with ten plain fields and no
        // separators uses 1 + 10 + 1 = 12 lines, and each memo adds one more because it takes two.
        p += rigaModello(m.codice, r.y, "ZZ01", riga);
        ++n;
        if (n > kMaxRighePannello) throw ErroreTabella(m.file + ": troppe righe di modello nel riquadro " + std::to_string(r.y));
        s += p;
    }
    return s;
}

}  // namespace campi
