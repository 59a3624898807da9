/*
 * Turns the data records of a U3T file into text panels laid out by the guide files. calcolaVisura
 * opens the streams, gathers them in a Contesto and hands it to Rendering, whose esegui walks the
 * records in one pass. A panel is first written to a work file; when it ends, svuotaSezione reads
 * it back as lines and copies them to the view and, for the chosen forms, to the extract, because
 * paging needs the panel's line count beforehand. The rendering methods share a template position
 * (riga_, col_), so the order in which esegui calls them decides what is printed where.
 */
#include "checker/Visura.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string_view>
#include <vector>

#include "checker/Guida.h"
#include "checker/KZ.h"
#include "checker/U3T.h"

namespace kz {

namespace {

constexpr char angoloSinistro = char(0xDA);
constexpr char angoloDestro = char(0xBF);
constexpr std::string_view fineRiga = "\r\n";
constexpr std::size_t maxRigaSezione = 199;
constexpr std::size_t maxLetterale = 120;
constexpr std::size_t maxTabella = 60;
const char* const nomeTemporaneo = "ARDEF000.TMP";

using FilePtr = std::unique_ptr<std::FILE, decltype(&std::fclose)>;
// unique_ptr does not call its deleter on a null pointer, so a failed fopen gives a FilePtr that
// just tests false.
FilePtr apriFile(const std::string& path, const char* modo) { return FilePtr(std::fopen(path.c_str(), modo), &std::fclose); }

void scrivi(std::FILE* f, std::string_view s) { std::fwrite(s.data(), 1, s.size(), f); }

// The work file, made afresh under its name and unnamed at once: it lives on
// while it is open, and a run cut short leaves nothing of it.
std::FILE* apriTemporaneo(const std::string& path) {
    std::remove(path.c_str());
    std::FILE* f = std::fopen(path.c_str(), "w+b");
    if (f) std::remove(path.c_str());
    return f;
}

// One output file and its page position.
struct Uscita {
    std::FILE* f = nullptr;
    // Lines already on the current page, 0 to page length - 1; a page that fills up brings it back
    // to 0. Stays 0 when the view is not paged.
    int posizione = 0;
    int sezioni = 0;   // sections copied so far
};

// The input, view and extract streams are borrowed from calcolaVisura, which closes them. temp is
// different: svuotaSezione replaces it after each section, and it is null after a failed
// reopening.
struct Contesto {
    std::FILE* u3t = nullptr;
    std::FILE* temp = nullptr;
    std::string pathTemp;
    Uscita vista, estratto;
    int lunghezzaPagina = 0;
    bool paginato = false;
    Versione versione = Versione::Form50;
    std::string cartellaGuida;   // with the version folder
    int selettoreIva = 1;
    std::string codiciEstratto;
    std::string nomeU3T;
};

// ---- Markers: which separator group a record opens ------------------------

struct Intervallo {
    // Both ends belong to the interval; the default {0, 0} holds field 0 alone, which does no harm
    // in the rules that do not look at it.
    int da, a;
    bool contiene(int c) const { return c >= da && c <= a; }
};

// Rules match a form among `moduli` and a panel among `riquadri` (-1: any
// panel); some hold only for the FORM50 set.
struct Ambito {
    const char* moduli;
    // Two single panels, not a range: {9, 29} means panel 9 or panel 29. A rule for one panel
    // names it twice.
    std::array<int, 2> riquadri;
    bool soloForm50;
    bool vale(char f, int p, Versione v) const {
        if (soloForm50 && v != Versione::Form50) return false;
        // strchr also finds the terminating zero, so without the test for 0 a form code of zero
        // would match every rule.
        if (f == 0 || !std::strchr(moduli, f)) return false;
        return riquadri[0] < 0 || p == riquadri[0] || p == riquadri[1];
    }
};

// First record of a panel.
enum class Primo { X, Nessuno, YFuoriAltrimentiX, XDentroAltrimentiCala, XDentroAltrimentiY };
// campi is compared with the field of the panel's first record; the rules X and Nessuno ignore it.
struct RegolaPrimo {
    Ambito ambito;
    Primo regola;
    Intervallo campi;
};
// In order; a later rule that matches overrides an earlier one. The first rule
// gives form S's other panels; 1 and 6 follow it.
constexpr RegolaPrimo regolePrimo[] = {
    {{"S", {-1, -1}, false}, Primo::X, {}},
    {{"S", {1, 1}, false}, Primo::YFuoriAltrimentiX, {110, 150}},
    {{"S", {6, 6}, false}, Primo::Nessuno, {}},
    {{"Q", {1, 1}, false}, Primo::X, {}},
    {{"24FQH65T", {66, 66}, true}, Primo::X, {}},
    {{"T", {5, 5}, true}, Primo::X, {}},
    {{"S", {3, 3}, true}, Primo::YFuoriAltrimentiX, {10, 90}},
    {{"S", {4, 4}, true}, Primo::YFuoriAltrimentiX, {10, 100}},
    {{"S", {5, 5}, true}, Primo::X, {}},
    {{"Q", {4, 4}, true}, Primo::YFuoriAltrimentiX, {20, 100}},
    {{"P", {9, 29}, true}, Primo::XDentroAltrimentiCala, {110, 230}},
    {{"P", {31, 33}, true}, Primo::XDentroAltrimentiCala, {110, 370}},
    {{"1", {6, 6}, true}, Primo::XDentroAltrimentiCala, {110, 230}},
    {{"1", {31, 31}, true}, Primo::XDentroAltrimentiCala, {110, 370}},
    {{"3", {18, 18}, true}, Primo::XDentroAltrimentiCala, {110, 230}},
    {{"3", {33, 33}, true}, Primo::XDentroAltrimentiCala, {110, 370}},
    {{"S", {6, 6}, true}, Primo::XDentroAltrimentiCala, {110, 250}},
    {{"O", {1, 1}, true}, Primo::X, {}},
    {{"K", {20, 20}, true}, Primo::XDentroAltrimentiY, {20, 280}},
};

// Following record of the same panel (c its field, q the previous entry's).
enum class Seguente {
    SPrimoSecondo,        // c < q: occurrence + 1, Y on panel 1 outside 110-150, else X
    Minore,               // c < q: step
    NonSopra,             // c <= q: step
    MinoreOIntervalli,    // c < q, or c in a and q in b: step
    PrincipaleSecondario  // main range a, sub range b
};
// The use of a and b depends on the rule. MinoreOIntervalli looks for the new field in a and the
// previous one in b; PrincipaleSecondario looks for both fields in both ranges; Minore and
// NonSopra use neither.
struct RegolaSeguente {
    Ambito ambito;
    Seguente regola;
    Intervallo a, b;
};
// The rules do not overlap: the first that matches is the one.
constexpr RegolaSeguente regoleSeguente[] = {
    {{"S", {1, 2}, false}, Seguente::SPrimoSecondo, {110, 150}, {}},
    {{"S", {3, 3}, false}, Seguente::PrincipaleSecondario, {10, 90}, {110, 350}},
    {{"S", {4, 4}, false}, Seguente::PrincipaleSecondario, {10, 100}, {110, 350}},
    {{"S", {5, 5}, false}, Seguente::Minore, {}, {}},
    {{"Q", {1, 1}, false}, Seguente::Minore, {}, {}},
    {{"Q", {4, 4}, false}, Seguente::PrincipaleSecondario, {20, 100}, {110, 350}},
    {{"24FQH65T", {66, 66}, true}, Seguente::NonSopra, {}, {}},
    {{"P", {9, 29}, true}, Seguente::MinoreOIntervalli, {110, 240}, {10, 60}},
    {{"P", {31, 33}, true}, Seguente::MinoreOIntervalli, {110, 370}, {10, 100}},
    {{"1", {6, 6}, true}, Seguente::MinoreOIntervalli, {110, 240}, {20, 60}},
    {{"1", {31, 31}, true}, Seguente::MinoreOIntervalli, {110, 370}, {20, 100}},
    {{"3", {18, 18}, true}, Seguente::MinoreOIntervalli, {110, 230}, {10, 60}},
    {{"3", {33, 33}, true}, Seguente::MinoreOIntervalli, {110, 370}, {10, 100}},
    {{"S", {6, 6}, true}, Seguente::MinoreOIntervalli, {110, 250}, {10, 70}},
    {{"T", {5, 5}, true}, Seguente::Minore, {}, {}},
    {{"O", {1, 1}, true}, Seguente::Minore, {}, {}},
    {{"K", {20, 20}, true}, Seguente::PrincipaleSecondario, {20, 280}, {300, 460}},
};

// Records whose "{" runs show the sub-occurrence rather than the occurrence.
struct AmbitoSecondario {
    char modulo;
    std::array<int, 2> riquadri;
    Intervallo campi;
};
// These field ranges equal the b ranges of the PrincipaleSecondario rules for the same panels.
// Change them together, or the separators would show a counter that the rule did not step.
constexpr AmbitoSecondario ambitiSecondari[] = {
    {'S', {3, 4}, {110, 350}},
    {'Q', {4, 4}, {110, 350}},
    {'K', {20, 20}, {300, 460}},
};

// ---- Text helpers -----------------------------------------------------------

bool segnapostoIn(std::string_view s, std::size_t i) {
    return i + 2 < s.size() && s[i] == '[' && s[i + 1] >= 'A' && s[i + 1] <= 'Z' && s[i + 2] == ']';
}

// Every "[" uppercase letter "]" becomes three blanks.
std::string senzaSegnaposto(std::string_view s) {
    // The replacement is as wide as the placeholder, so the text after it keeps its columns.
    std::string r(s);
    for (std::size_t i = 0; i + 2 < r.size(); ++i)
        if (segnapostoIn(r, i)) r.replace(i, 3, "   ");
    return r;
}

// The run from the first "{" to the last becomes the number, zero-padded to
// the run's width.
std::string conOccorrenza(std::string_view s, int numero) {
    std::string r(s);
    std::size_t primo = r.find('{');
    if (primo == std::string::npos) return r;
    // The width counts everything between the first and the last brace: "N. {{{" with 7 gives "N.
    // 007". A number wider than the run is not cut, so "{" with 12 gives "12" and the line grows
    // by one column.
    std::size_t larghezza = r.rfind('{') - primo + 1;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", numero);
    std::string cifre = buf;
    if (cifre.size() < larghezza) cifre.insert(0, larghezza - cifre.size(), '0');
    r.replace(primo, larghezza, cifre);
    return r;
}

// Format E: the first piece of the list that begins with the value gives its
// text after "="; none gives the value itself.
std::string enumerazione(const std::string& valore, const std::string& lista) {
    std::size_t inizio = 0;
    for (;;) {
        std::size_t fine = lista.find('$', inizio);
        std::string_view pezzo = std::string_view(lista).substr(inizio, fine == std::string::npos ? std::string::npos : fine - inizio);
        // This is a prefix test, so the order of the list matters: with "10=dieci$1=uno" the value
        // "1" stops at the first piece and gives "dieci". An empty value takes the first piece.
        if (pezzo.substr(0, valore.size()) == valore && pezzo.size() >= valore.size()) {
            std::size_t uguale = pezzo.find('=');
            // A piece without "=" is its own text.
            return std::string(uguale == std::string_view::npos ? pezzo : pezzo.substr(uguale + 1));
        }
        if (fine == std::string::npos) return valore;
        inizio = fine + 1;
    }
}

std::string allineato(std::string v, std::size_t m) {
    // Cutting comes first; otherwise m - v.size() would wrap around for a value longer than the
    // field.
    if (v.size() > m) v.resize(m);
    v.append(m - v.size(), ' ');
    return v;
}

// The value field of width m in the key entry's format.
std::string campoValore(const std::string& v, std::size_t m, char formato) {
    switch (formato) {
        case 'D': {
            // substr throws when its start lies beyond the end, so a short value gives empty
            // pieces instead: "3112" becomes "31/12/".
            auto pezzo = [&](std::size_t da, std::size_t n) { return da < v.size() ? v.substr(da, n) : std::string(); };
            std::string data = pezzo(0, 2) + "/" + pezzo(2, 2) + "/" + pezzo(4, 4);
            // "31122024" becomes "31/12/2024". The date is padded but not cut, so with m below 10
            // it is wider than the field.
            if (data.size() < m) data.append(m - data.size(), ' ');
            return data;
        }
        case 'X': {
            std::string c = v.substr(0, m);
            // Right-aligned, and cut on the right when too long: "12" in width 5 gets three blanks
            // in front.
            return std::string(m - c.size(), ' ') + c;
        }
        // "12" in width 4 becomes ",12" and one blank. Width 0 is handled apart because m - 1
        // would wrap around.
        case 'Y': return m == 0 ? std::string() : allineato("," + v.substr(0, m - 1), m);
        default: return allineato(v, m);
    }
}

// ---- Sections and pages -----------------------------------------------------

void leggiSezione(std::FILE* temp, std::vector<std::string>& righe) {
    righe.clear();
    // The stream was being written; C requires a flush or a repositioning before it may be read.
    std::fflush(temp);
    std::rewind(temp);
    char* buf = nullptr;
    std::size_t cap = 0;
    ssize_t n;
    // getline grows buf as needed and reuses it for the following lines, so it is freed once,
    // after the loop.
    while ((n = ::getline(&buf, &cap, temp)) >= 0) {
        std::string_view r(buf, std::size_t(n));
        // LF goes before CR, since the lines end in CR LF and the CR is last only once the LF is
        // gone.
        if (!r.empty() && r.back() == '\n') r.remove_suffix(1);
        if (!r.empty() && r.back() == '\r') r.remove_suffix(1);
        righe.emplace_back(r.substr(0, maxRigaSezione));
    }
    std::free(buf);
}

void copiaSezione(Uscita& u, const std::vector<std::string>& righe, bool nuovaPagina, int n) {
    if (n > 0) {
        long lunghezza = long(righe.size());
        // With 60 lines to a page and 50 used, a section of 20 lines does not fit in the 10 left:
        // 10 empty lines fill the page and the section starts at the top of the next. A section
        // longer than a page is not moved for its length, as it would be split anyway.
        if ((lunghezza <= n && lunghezza > n - u.posizione) || nuovaPagina) {
            for (int i = u.posizione; i < n; ++i) scrivi(u.f, fineRiga);
            u.posizione = 0;
        }
    }
    for (const std::string& r : righe) {
        scrivi(u.f, r);
        scrivi(u.f, fineRiga);
        if (n > 0 && ++u.posizione == n) u.posizione = 0;
    }
    // Counted without paging too; svuotaSezione uses it to tell whether the extract already holds
    // something.
    ++u.sezioni;
}

// The heading lines, from the tail (copies stop at a zero byte).
void scriviIntestazione(Contesto& ctx, const std::uint8_t* coda) {
    auto campo = [&](std::size_t da, std::size_t n) {
        std::string s;
        for (std::size_t i = 0; i < n && coda[da + i] != 0; ++i) s.push_back(char(coda[da + i]));
        return s;
    };
    std::string righe = "Visura a Quadri della pratica con codice " + ctx.nomeU3T.substr(0, 8) + "  (ver. " +
                        campo(17, 15) + ")\r\n" + "Denominazione: " + campo(46, 65) + "\r\n";
    if (ctx.versione == Versione::Form41)
        righe += "Numero R.E.A. " + campo(38, 7) + "    Cod. Fiscale: " + campo(1, 16) + "\r\n";
    else
        righe += "N. REA " + campo(38, 7) + "     N.PROT. " + campo(347, 17) + "     Cod. Fiscale: " +
                 campo(1, 16) + "\r\n";
    righe += "\r\n";
    scrivi(ctx.temp, righe);
}

// ---- Rendering ----------------------------------------------------------------

class Rendering {
public:
    explicit Rendering(Contesto& ctx) : ctx_(ctx) {
        chiavi_.reserve(maxTabella);
        modello_.reserve(maxTabella);
    }
    int esegui();

private:
    static bool stessoGruppo(const RigaModello& r, const VoceChiave& e) {
        return r.modulo == e.modulo && r.riquadro == e.riquadro && r.gruppo == e.gruppo;
    }
    static bool diverse(const VoceChiave& a, const VoceChiave& b) {
        return a.modulo != b.modulo || a.riquadro != b.riquadro || a.gruppo != b.gruppo;
    }
    // For these kinds one template line serves record after record: passoCampo puts the column
    // back to 0 at the line's end, and finisci does not rely on col_.
    static bool ripetuta(const VoceChiave& e) { return e.tipo == 'M' || e.tipo == 'S'; }

    bool apriGuide(char f);
    bool caricaRiquadro(char f, int p);
    char marcatorePrimo(char f, int p, int c);
    char marcatoreSeguente(char f, int p, int c, int q);
    int contatore() const;
    bool localizza(const VoceChiave& e);
    // For groups that must exist. The failure is only noted here; esegui stops on it before it
    // shows the field's value. Reserved groups go through rendiRiservato instead, where a missing
    // one is simply left out.
    void localizzaRichiesto(const VoceChiave& e) {
        if (!localizza(e)) risultato_ = 1;
    }
    void rendiRiservato(const VoceChiave& e, const std::string& gruppo);
    void finisci(const VoceChiave& e);
    void passoCampo(const VoceChiave& e);
    bool svuotaSezione(const VoceChiave& e);
    void out(std::string_view s) { scrivi(ctx_.temp, s); }

    Contesto& ctx_;
    FileGuida<VoceChiave> fileChiavi_;
    FileGuida<RigaModello> fileModello_;
    bool guideAperte_ = false;
    std::vector<VoceChiave> chiavi_;
    std::vector<RigaModello> modello_;
    // Equal to modello_.size() when the lines have run out; passoCampo and finisci then write
    // nothing.
    std::size_t riga_ = 0;   // current template line
    std::size_t col_ = 0;    // column reached in it
    // A copy, not a pointer into chiavi_: the closing of a panel and the comparisons after it
    // still need the entry when the table has been reloaded.
    std::optional<VoceChiave> precedente_;
    // -1 equals no panel number, so the first record counts as a new panel whatever it is.
    int riquadroPrecedente_ = -1;
    int occorrenza_ = 0;
    int sottoOccorrenza_ = 0;
    bool primaPagina_ = true;
    int risultato_ = 0;
    RecordU3T rec_;
    std::vector<std::string> sezione_;
};

bool Rendering::apriGuide(char f) {
    // Cleared first, so that a failure half way does not leave the new key file paired with the
    // old template file.
    guideAperte_ = false;
    std::string nome = nomeGuida(f, ctx_.selettoreIva);
    if (nome.empty()) return false;
    std::string base = ctx_.cartellaGuida + "/MOD_" + nome;
    if (!fileChiavi_.apri(base + ".KEY") || !fileModello_.apri(base + ".FRM")) return false;
    guideAperte_ = true;
    return true;
}

bool Rendering::caricaRiquadro(char f, int p) {
    // Without an opening record no guide is open, so a file whose records start in the middle of a
    // form ends in -20 here.
    if (!guideAperte_ || !fileChiavi_.carica(f, p, chiavi_) || !fileModello_.carica(f, p, modello_)) return false;
    // Only the line needs resetting: finisci and rendiRiservato have already left the column at 0.
    riga_ = 0;
    return true;
}

char Rendering::marcatorePrimo(char f, int p, int c) {
    char marcatore = 0;
    bool cala = false;
    // No early exit, because the last matching rule wins. Form S, panel 3, field 120: the first
    // rule gives X, then in the FORM50 set the rule for 10-90 turns it into Y; in the FORM41 set
    // the X stands.
    for (const RegolaPrimo& r : regolePrimo) {
        if (!r.ambito.vale(f, p, ctx_.versione)) continue;
        bool dentro = r.campi.contiene(c);
        // Reset at each match, so that a drop asked for by a rule that is then overridden is not
        // carried out.
        cala = false;
        switch (r.regola) {
            case Primo::X: marcatore = 'X'; break;
            case Primo::Nessuno: marcatore = 0; break;
            case Primo::YFuoriAltrimentiX: marcatore = dentro ? 'X' : 'Y'; break;
            case Primo::XDentroAltrimentiCala:
                marcatore = dentro ? 'X' : 0;
                cala = !dentro;
                break;
            case Primo::XDentroAltrimentiY: marcatore = dentro ? 'X' : 'Y'; break;
        }
    }
    // Dropping lowers the occurrence without a separator.
    if (cala) --occorrenza_;
    return marcatore;
}

// Returns 0 while the record belongs to the same occurrence. Besides choosing the letter it
// advances the counters, so it must be called once per record and before the separator is
// rendered.
char Rendering::marcatoreSeguente(char f, int p, int c, int q) {
    auto passo = [&] {
        ++occorrenza_;
        return 'X';
    };
    for (const RegolaSeguente& r : regoleSeguente) {
        if (!r.ambito.vale(f, p, ctx_.versione)) continue;
        switch (r.regola) {
            case Seguente::SPrimoSecondo:
                // A field number that falls means that the list of fields has started again. On
                // panel 1, field 120 after 150 gives X and field 20 after 150 gives Y.
                if (c >= q) return 0;
                ++occorrenza_;
                return p == 1 && !r.a.contiene(c) ? 'Y' : 'X';
            case Seguente::Minore: return c < q ? passo() : 0;
            // Here a repeated field number also opens an occurrence, unlike in Minore.
            case Seguente::NonSopra: return c <= q ? passo() : 0;
            // The second condition catches a step upwards: on form P, panel 9, field 110 after 60
            // is higher but still opens an occurrence.
            case Seguente::MinoreOIntervalli: return c < q || (r.a.contiene(c) && r.b.contiene(q)) ? passo() : 0;
            case Seguente::PrincipaleSecondario: {
                bool cM = r.a.contiene(c), qM = r.a.contiene(q), cU = r.b.contiene(c), qU = r.b.contiene(q);
                // Form S, panel 3 (main 10-90, sub 110-350): 110 after 50 gives Y with
                // sub-occurrence 1, 110 after 340 gives Y with 2, and 10 after 340 gives X, a new
                // occurrence and sub-occurrence 0. Two main fields in a row give no marker.
                if (!((cM && qU) || (cU && qM) || (cU && qU && c <= q))) return 0;
                if (cM) {
                    sottoOccorrenza_ = 0;
                    ++occorrenza_;
                    return 'X';
                }
                ++sottoOccorrenza_;
                return 'Y';
            }
        }
    }
    return 0;
}

int Rendering::contatore() const {
    for (const AmbitoSecondario& a : ambitiSecondari)
        if (rec_.modulo == std::uint8_t(a.modulo) && (rec_.riquadro == a.riquadri[0] || rec_.riquadro == a.riquadri[1]) &&
            a.campi.contiene(rec_.campo))
            return sottoOccorrenza_;
    return occorrenza_;
}

bool Rendering::localizza(const VoceChiave& e) {
    // Finds the first line of the entry's group. When there is none riga_ keeps its value, and in
    // both cases col_ is left alone.
    for (std::size_t i = 0; i < modello_.size(); ++i)
        if (stessoGruppo(modello_[i], e)) {
            riga_ = i;
            return true;
        }
    return false;
}

void Rendering::rendiRiservato(const VoceChiave& e, const std::string& gruppo) {
    VoceChiave riservata = e;
    riservata.gruppo = gruppo;
    if (!localizza(riservata)) return;
    // When no line of the group holds the entry's placeholder, passoCampo writes them all and
    // stops behind the last. riga_ has then left the field's own group, which is why esegui
    // locates that group again after titles and separators.
    passoCampo(riservata);
    col_ = 0;
}

// Writes what is left of the entry's group, from the current column (from
// column 3 for repeated kinds, whose line starts with the placeholder).
void Rendering::finisci(const VoceChiave& e) {
    // 3 is the width of a placeholder such as "[A]", which the value has already taken.
    std::size_t c = ripetuta(e) ? 3 : col_;
    std::size_t r = riga_;
    // The current line is used up: go on to the group's next line, or skip the loop when there is
    // none.
    if (r < modello_.size() && c >= modello_[r].testo.size()) {
        ++r;
        c = 0;
        if (r >= modello_.size() || !stessoGruppo(modello_[r], e)) r = modello_.size();
    }
    for (; r < modello_.size(); c = 0) {
        const std::string& testo = modello_[r].testo;
        // A line with nothing left after the column, an empty one included, writes nothing, not
        // even a line end.
        if (c < testo.size()) {
            // Placeholders still here belong to fields that had no record; they turn into blanks.
            out(senzaSegnaposto(std::string_view(testo).substr(c)));
            out(fineRiga);
        }
        riga_ = r;
        if (++r >= modello_.size() || !stessoGruppo(modello_[r], e)) break;
    }
    col_ = 0;
}

// Shows the record's value at the entry's placeholder, writing the template
// lines that come before it.
void Rendering::passoCampo(const VoceChiave& e) {
    if (riga_ >= modello_.size()) return;
    const char lettere[] = {'[', e.lettera, ']'};
    const std::string_view segnaposto(lettere, 3);
    // Kept apart from col_, which changes during the search; the search and the cuts below work
    // from the starting column.
    const std::size_t S = col_;
    bool scritto = false;
    std::size_t pos;
    for (;;) {
        const RigaModello& m = modello_[riga_];
        pos = S <= m.testo.size() ? m.testo.find(segnaposto, S) : std::string::npos;
        if (pos != std::string::npos) break;
        col_ = m.testo.size();
        if (S < m.testo.size()) {
            bool cornice = ctx_.paginato && m.cornice == 'B';
            if (cornice) out(std::string_view(&angoloSinistro, 1));
            // The one place where "{" runs are filled, so counters belong on lines without the
            // wanted placeholder, such as those of the separator groups.
            out(conOccorrenza(std::string_view(m.testo).substr(S), contatore()));
            if (cornice) out(std::string_view(&angoloDestro, 1));
            out(fineRiga);
            scritto = true;
        }
        // The group is exhausted without the placeholder. For a reserved group this is how its
        // lines get printed in full.
        if (++riga_ >= modello_.size() || !stessoGruppo(modello_[riga_], e)) return;   // the value is not shown
    }
    const std::string& testo = modello_[riga_].testo;

    std::string valore;
    std::size_t lunghezza;
    if (e.larghezza == -1) {
        valore = e.testo;
        lunghezza = e.testo.size();
    } else {
        // An enumeration is cut to the width here, before campoValore; for the other formats the
        // raw value goes on and campoValore does the fitting.
        valore = e.formato == 'E' ? enumerazione(rec_.testo, e.testo).substr(0, std::size_t(e.larghezza > 0 ? e.larghezza : 0))
                                  : rec_.testo;
        lunghezza = std::size_t(e.larghezza > 0 ? e.larghezza : 0);
    }
    if (scritto) col_ = 0;
    // The value replaces the template text under it. From column 0, with the placeholder at 10 and
    // width 8, columns 0-9 are copied, the value takes 10-17 and col_ becomes 18. At least 3
    // columns are taken, the placeholder's own width.
    col_ += (pos - S) + (lunghezza < 3 ? 3 : lunghezza);
    // Held at the line's end, so that the equality test below recognises a full line even when the
    // value reaches beyond the template text.
    if (col_ > testo.size()) col_ = testo.size();

    out(senzaSegnaposto(std::string_view(testo).substr(S, std::min(pos - S, maxLetterale))));
    std::size_t m = e.larghezza == -1 ? valore.size() : (lunghezza < 3 ? 3 : lunghezza);
    // The two frame bytes come on top of the field's width and are not counted in col_.
    bool cornice = ctx_.paginato && e.cornice == 'B';
    if (cornice) out(std::string_view(&angoloSinistro, 1));
    out(campoValore(valore, m, e.formato));
    if (cornice) out(std::string_view(&angoloDestro, 1));

    if (col_ == testo.size()) {
        out(fineRiga);
        // The next record of a repeated field starts the same line again. For the other kinds col_
        // stays at the end, which sends the next search, or finisci, on to the following line.
        if (ripetuta(e)) col_ = 0;
    }
}

// Copies the section just ended to the outputs and starts a new one.
bool Rendering::svuotaSezione(const VoceChiave& e) {
    bool apertura = e.riquadro == 0 && e.campo == 1;
    bool nuovaPagina = false;
    if (apertura) {
        nuovaPagina = !primaPagina_;
        primaPagina_ = false;
    }
    leggiSezione(ctx_.temp, sezione_);
    copiaSezione(ctx_.vista, sezione_, nuovaPagina, ctx_.lunghezzaPagina);
    // The extract may begin with a later form than the view, so whether a page break is due
    // depends on its own section count and not on primaPagina_.
    if (e.modulo != 0 && ctx_.codiciEstratto.find(e.modulo) != std::string::npos)
        copiaSezione(ctx_.estratto, sezione_, apertura && ctx_.estratto.sezioni > 0, ctx_.lunghezzaPagina);
    std::fclose(ctx_.temp);
    // A new empty file instead of a rewind, so that no line of a longer section remains behind a
    // shorter one.
    ctx_.temp = apriTemporaneo(ctx_.pathTemp);
    return ctx_.temp != nullptr;
}

// For each record: decide whether it opens a panel, and if so close the old one and load the new
// tables; find the key entry; write the opening, title and separator groups that are due; then
// show the value. Results other than 0 end the pass at once, and what stands in the work file by
// then is not copied.
int Rendering::esegui() {
    std::uint32_t offset, lunghezzaCoda;
    if (!leggiUint32(ctx_.u3t, offsetCoda, offset) || !leggiUint32(ctx_.u3t, offsetLgtCoda, lunghezzaCoda)) return -10;
    // Widened before the addition, so that an offset near the 32-bit limit does not wrap around.
    std::uint64_t inizioCoda = std::uint64_t(offset) + 80;
    if (ctx_.lunghezzaPagina == 0 || ctx_.lunghezzaPagina == -1) {
        std::uint8_t coda[lgtCodaLetta];
        leggiBytes(ctx_.u3t, inizioCoda, coda, sizeof coda);
        scriviIntestazione(ctx_, coda);
    }

    // Created after the tail has been read: its constructor places the stream at the first record,
    // and a later seek would upset the reading.
    LettoreRecord lettore(ctx_.u3t, inizioCoda);
    bool qualcuno = false;
    // rec_ keeps the last whole record for the closing of the last panel.
    for (RecordU3T letto; lettore.prossimo(letto);) {
        std::swap(rec_, letto);
        qualcuno = true;
        const char f = char(rec_.modulo);
        const int p = rec_.riquadro, n = rec_.campo;
        bool nuovo = false, daApertura = false;
        char marcatore = 0;
        // Tested before the panel number, because the form before may have ended on panel 0 too,
        // and then the number alone would show no change.
        if (rec_.apreModulo()) {
            if (!apriGuide(f)) return -15;
            occorrenza_ = 1;
            sottoOccorrenza_ = 0;
            nuovo = daApertura = true;
        } else if (p != riquadroPrecedente_) {
            occorrenza_ = 1;
            sottoOccorrenza_ = 0;
            marcatore = marcatorePrimo(f, p, n);
            nuovo = true;
        } else if (precedente_) {
            marcatore = marcatoreSeguente(f, p, n, precedente_->campo);
        }
        riquadroPrecedente_ = p;

        if (nuovo) {
            if (precedente_) {
                // The closing works on the old panel's template lines, so it must come before
                // caricaRiquadro replaces them, and the copy must come before anything of the new
                // panel is written.
                finisci(*precedente_);
                rendiRiservato(*precedente_, "ZZ01");
                if (!svuotaSezione(*precedente_)) return -6;
            }
            if (!caricaRiquadro(f, p)) return -20;
        }
        const VoceChiave* trovata = nullptr;
        for (const VoceChiave& v : chiavi_)
            if (v.modulo == f && v.riquadro == p && v.campo == n) {
                trovata = &v;
                break;
            }
        if (!trovata) return -30;
        const VoceChiave corrente = *trovata;

        if (!nuovo && precedente_) {
            // Within a table a field number that does not rise starts a new row: after 10, 20, 30
            // another 10 ends the row. The group is the same, so the test further down would not
            // go back to its first line; it is done here.
            bool nuovaRiga = precedente_->tipo == 'T' && corrente.tipo == 'T' && n <= precedente_->campo;
            if (diverse(*precedente_, corrente) || nuovaRiga) {
                finisci(*precedente_);
                if (nuovaRiga) localizzaRichiesto(corrente);
            }
        }
        if (nuovo && !daApertura) rendiRiservato(corrente, "AA01");
        if ((corrente.tipo == 'S' && (!precedente_ || precedente_->tipo != 'S' || precedente_->campo != corrente.campo)) ||
            (corrente.tipo == 'T' && (!precedente_ || precedente_->tipo != 'T' || precedente_->riquadro != corrente.riquadro))) {
            // The title of a repeated field appears again when the field changes, that of a table
            // when the previous record was no table field or lay on another panel. Group "BC12"
            // has its title in "BT12".
            std::string titolo = corrente.gruppo;
            if (titolo.size() > 1) titolo[1] = 'T';
            rendiRiservato(corrente, titolo);
            localizzaRichiesto(corrente);
        }
        if (marcatore) {
            // The separator replaces the first two characters of the group key: "BC12" with marker
            // X looks for "AX12". The size test keeps substr within a key shorter than two
            // characters.
            rendiRiservato(corrente, std::string("A") + marcatore + corrente.gruppo.substr(corrente.gruppo.size() > 2 ? 2 : corrente.gruppo.size()));
            localizzaRichiesto(corrente);
        }
        // Fields of the same group go on from the position reached, so several of them can share a
        // template line.
        if (!precedente_ || diverse(corrente, *precedente_)) localizzaRichiesto(corrente);
        precedente_ = corrente;
        // Checked once for all the lookups above, before the value is shown at a wrong position.
        if (risultato_ != 0) return risultato_;
        passoCampo(corrente);
    }
    if (!qualcuno) return int(std::int32_t(lunghezzaCoda));
    // No record follows the last panel to close it, so the same closing steps are repeated here.
    if (precedente_) {
        finisci(*precedente_);
        rendiRiservato(*precedente_, "ZZ01");
        if (!svuotaSezione(*precedente_)) return -6;
    }
    return 0;
}

bool vuoto(std::FILE* f) {
    std::fflush(f);
    // The position equals the size because the file was created empty and is written from start to
    // end without a seek.
    return std::ftell(f) == 0;
}

}  // namespace

std::string nomeFileVista(const std::string& cartella, FileVista quale) {
    switch (quale) {
        case FileVista::Visura: return cartella + "/VISQUAD.TXT";
        case FileVista::VisuraPrn: return cartella + "/VISQUAD.PRN";
        case FileVista::Estratto: return cartella + "/KZALTER.TXT";
        case FileVista::EstrattoPrn: return cartella + "/KZALTER.PRN";
    }
    return {};
}

int calcolaVisura(const ParametriVisura& p) {
    const bool prn = p.formato == 2;
    const std::string pathU3T = p.cartella + "/" + p.nomeU3T;
    const std::string pathVista = nomeFileVista(p.cartella, prn ? FileVista::VisuraPrn : FileVista::Visura);
    const std::string pathEstratto = nomeFileVista(p.cartella, prn ? FileVista::EstrattoPrn : FileVista::Estratto);
    // The work file lies beside the output folder: its path is the folder's
    // own followed by the file name, with no separator.
    const std::string pathTemp = p.cartella + nomeTemporaneo;

    Versione versione = Versione::Form41;
    if (FilePtr f = apriFile(pathU3T, "rb")) versione = versioneFile(f.get());
    // Done before the input is checked, so that a run ending in -2 does not leave the view of an
    // earlier run in place.
    std::remove(pathVista.c_str());

    std::unique_ptr<Contesto> ctx(new (std::nothrow) Contesto);
    if (!ctx) return -1;
    FilePtr u3t = apriFile(pathU3T, "rb");
    std::uint64_t dimensione;
    // Something that opens but is no regular file, such as a directory, also gives -2. The size
    // itself is not used.
    if (!u3t || !dimensioneFile(u3t.get(), dimensione)) return -2;
    std::remove(pathVista.c_str());
    FilePtr vista = apriFile(pathVista, "wb");
    if (!vista) return -3;
    std::remove(pathEstratto.c_str());
    FilePtr estratto = apriFile(pathEstratto, "w+b");
    if (!estratto) return -4;
    ctx->temp = apriTemporaneo(pathTemp);
    if (!ctx->temp) return -6;

    ctx->u3t = u3t.get();
    ctx->pathTemp = pathTemp;
    ctx->vista.f = vista.get();
    ctx->estratto.f = estratto.get();
    ctx->lunghezzaPagina = p.lunghezzaPagina;
    ctx->paginato = p.lunghezzaPagina > 0;
    ctx->versione = versione;
    ctx->cartellaGuida = p.cartellaGuida + "/" + nomeVersione(versione);
    ctx->selettoreIva = p.selettoreIva;
    ctx->codiciEstratto = p.codiciEstratto;
    ctx->nomeU3T = p.nomeU3T;

    int risultato;
    try {
        Rendering rendering(*ctx);
        risultato = rendering.esegui();
    } catch (const std::bad_alloc&) {
        risultato = -5;
    }

    u3t.reset();
    vista.reset();
    // The extract has to be measured while it is open, and is removed by name after closing.
    bool estrattoVuoto = vuoto(estratto.get());
    estratto.reset();
    if (estrattoVuoto) std::remove(pathEstratto.c_str());
    // Null when the last svuotaSezione could not create the next work file; fclose must not be
    // given that.
    if (ctx->temp) std::fclose(ctx->temp);
    std::remove(pathTemp.c_str());
    return risultato;
}

}  // namespace kz

namespace {

std::int32_t copiaNome(char* dest, const char* folder, kz::FileVista quale) {
    if (!dest) return -1;
    std::string nome = kz::nomeFileVista(folder ? folder : "", quale);
    // The copy includes the zero byte, so dest needs the folder's length plus 13 bytes: "out"
    // gives "out/VISQUAD.TXT", 15 characters and the zero. A null folder counts as empty.
    std::memcpy(dest, nome.c_str(), nome.size() + 1);
    return 0;
}

// Building a std::string from a null pointer is undefined, so null arguments of the C interface
// become empty strings.
std::string testo(const char* s) { return s ? s : ""; }

}  // namespace

extern "C" int32_t DoCalcVisQuad(const char* u3tName, const char* folder, const char* guideFolder, int32_t pageLen,
                                 int32_t format, int32_t vatSelector, const char* extractCodes) {
    try {
        kz::ParametriVisura p;
        p.nomeU3T = testo(u3tName);
        p.cartella = testo(folder);
        p.cartellaGuida = testo(guideFolder);
        p.lunghezzaPagina = pageLen;
        p.formato = format;
        p.selettoreIva = vatSelector;
        p.codiciEstratto = testo(extractCodes);
        return kz::calcolaVisura(p);
    } catch (...) {
        return -1;
    }
}

extern "C" int32_t VisQuadName(char* dest, const char* folder) { return copiaNome(dest, folder, kz::FileVista::Visura); }
extern "C" int32_t VisQuadNamePrn(char* dest, const char* folder) {
    return copiaNome(dest, folder, kz::FileVista::VisuraPrn);
}
extern "C" int32_t KZAlterName(char* dest, const char* folder) { return copiaNome(dest, folder, kz::FileVista::Estratto); }
extern "C" int32_t KZAlterNamePrn(char* dest, const char* folder) {
    return copiaNome(dest, folder, kz::FileVista::EstrattoPrn);
}
