/*
 * Reads a field table from text into a Modulo and refuses, with file and line number, anything the
 * later steps could not use. leggiTesto cuts each line into tokens with dividi and hands them to
 * the reader for its first word; the readers sort them with analizza and append to the Modulo.
 * Order in the text matters: panels join the last rule set opened, fields join the last panel, and
 * sets of legal forms must precede the fields that use them. Once the text ends, finalizza settles
 * the field kinds, merges the panels of the rule sets and runs the checks that need the whole
 * table. The functions after leggiTesto answer questions about a finished Modulo or derive the
 * view of one window kind.
 */
#include "TabellaCampi.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

namespace campi {

namespace {

// One token of a line: a bare word, a quoted text, or key=value (the value
// possibly quoted).
struct Voce {
    // A key is never quoted; only the value after the equals sign may be.
    std::string chiave;  // empty for a positional token
    std::string valore;
    bool citato = false;
};

// Being noreturn, it lets callers test a condition and go on as if it held. The message has the
// form file:line: reason.
[[noreturn]] void errore(const std::string& file, int riga, const std::string& perche) {
    throw ErroreTabella(file + ":" + std::to_string(riga) + ": " + perche);
}

// Cuts a line at blanks and tabs. There is no escape inside quotes, so a quoted text ends at the
// next quotation mark and cannot contain one. Example: 12 TAB.col w=10 "Data atto" gives two bare
// tokens, the pair w and 10, and one quoted token.
std::vector<Voce> dividi(const std::string& linea, const std::string& file, int riga) {
    std::vector<Voce> voci;
    size_t i = 0;
    const size_t n = linea.size();
    while (i < n) {
        while (i < n && (linea[i] == ' ' || linea[i] == '\t')) ++i;
        if (i >= n) break;
        Voce v;
        if (linea[i] == '"') {
            const size_t fine = linea.find('"', i + 1);
            if (fine == std::string::npos) errore(file, riga, "virgolette non chiuse");
            v.valore = linea.substr(i + 1, fine - i - 1);
            v.citato = true;
            i = fine + 1;
        } else {
            // A bare word stops at an equals sign or a quotation mark as well as at a blank: the
            // first turns it into a key, the second is refused below for want of a space.
            size_t j = i;
            while (j < n && linea[j] != ' ' && linea[j] != '\t' && linea[j] != '=' && linea[j] != '"') ++j;
            if (j < n && linea[j] == '=') {
                v.chiave = linea.substr(i, j - i);
                i = j + 1;
                if (i < n && linea[i] == '"') {
                    const size_t fine = linea.find('"', i + 1);
                    if (fine == std::string::npos) errore(file, riga, "virgolette non chiuse");
                    v.valore = linea.substr(i + 1, fine - i - 1);
                    v.citato = true;
                    i = fine + 1;
                } else {
                    // An unquoted value runs to the next blank, so it may itself contain an equals
                    // sign. When a blank follows the key directly, the value is empty.
                    size_t k = i;
                    while (k < n && linea[k] != ' ' && linea[k] != '\t') ++k;
                    v.valore = linea.substr(i, k - i);
                    i = k;
                }
            } else {
                v.valore = linea.substr(i, j - i);
                i = j;
            }
        }
        // Catches text stuck to a closing quote or a quote stuck to a word, such as "abc"def,
        // which would otherwise split silently into two tokens.
        if (i < n && linea[i] != ' ' && linea[i] != '\t') errore(file, riga, "manca uno spazio dopo \"" + v.valore + "\"");
        voci.push_back(v);
    }
    return voci;
}

// Accepts an optional minus sign followed by decimal digits only. Checking each character first
// matters because std::stoi would read "12a" as 12 and skip leading blanks.
int numero(const std::string& testo, const std::string& file, int riga, const char* cosa) {
    if (testo.empty()) errore(file, riga, std::string(cosa) + " mancante");
    size_t i = testo[0] == '-' ? 1 : 0;
    if (i >= testo.size()) errore(file, riga, std::string(cosa) + " non numerico: " + testo);
    for (; i < testo.size(); ++i)
        if (testo[i] < '0' || testo[i] > '9') errore(file, riga, std::string(cosa) + " non numerico: " + testo);
    return std::stoi(testo);
}

const std::set<std::string>& azioniCampo() {
    static const std::set<std::string> a{"O", "F", "V", "D", "C", "R", "A", "AF", "M", "S"};
    return a;
}

// Positional tokens and attributes of a line, the attributes by key.
struct Linea {
    // Positional tokens include the word that opens the line, so in a panel line index 0 is
    // "riquadro" and index 1 its number. A field line has no such word, and its number is at index
    // 0. The vector citati runs parallel to this one.
    std::vector<std::string> posizionali;
    std::vector<bool> citati;
    std::map<std::string, std::string> attributi;
    std::set<std::string> segni;  // bare words after the positional part
};

// Sorts the tokens by what the caller allows. Attributes may stand anywhere, even between
// positional tokens; flags are recognised only once the positional part is full. So a bare word in
// a positional place is taken as data even if it spells a flag. An attribute may appear once,
// while a repeated flag has no further effect.
Linea analizza(const std::vector<Voce>& voci, size_t nPosizionali, const std::set<std::string>& chiavi,
               const std::set<std::string>& segniAmmessi, const std::string& file, int riga) {
    Linea l;
    for (const Voce& v : voci) {
        if (!v.chiave.empty()) {
            if (!chiavi.count(v.chiave)) errore(file, riga, "attributo sconosciuto: " + v.chiave);
            if (l.attributi.count(v.chiave)) errore(file, riga, "attributo ripetuto: " + v.chiave);
            l.attributi[v.chiave] = v.valore;
        } else if (l.posizionali.size() < nPosizionali && l.segni.empty()) {
            l.posizionali.push_back(v.valore);
            l.citati.push_back(v.citato);
        } else if (!v.citato && segniAmmessi.count(v.valore)) {
            l.segni.insert(v.valore);
        } else {
            errore(file, riga, "voce inattesa: " + v.valore);
        }
    }
    if (l.posizionali.size() < nPosizionali) errore(file, riga, "mancano dati della riga");
    return l;
}

// A missing attribute and an empty one both come back as an empty string. Callers that must tell
// them apart, as for regole, ctl and fuori, look into attributi first.
std::string attributo(const Linea& l, const std::string& chiave) {
    auto it = l.attributi.find(chiave);
    return it == l.attributi.end() ? std::string() : it->second;
}

// A control name as the binding class finds it: a name, or an element of a
// control array written name(index).
bool nomeControllo(const std::string& n) {
    // The accepted form is a letter or underscore, then letters, digits or underscores, and
    // optionally an index of at least one digit in brackets. txt(0) passes; txt(), 1txt and txt(a)
    // do not.
    if (n.empty() || n.size() > 64) return false;
    size_t i = 0;
    auto lettera = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    auto cifra = [](char c) { return c >= '0' && c <= '9'; };
    if (!lettera(n[0])) return false;
    while (i < n.size() && (lettera(n[i]) || cifra(n[i]))) ++i;
    if (i == n.size()) return true;
    // For txt() the bracket is at 3 and the length is 5, so 3 + 2 >= 5 rejects the empty index.
    if (n[i] != '(' || n.back() != ')' || i + 2 >= n.size()) return false;
    for (size_t j = i + 1; j + 1 < n.size(); ++j)
        if (!cifra(n[j])) return false;
    return true;
}

std::string controllo(const std::string& n, const std::string& file, int riga) {
    if (!nomeControllo(n)) errore(file, riga, "nome di controllo non valido: " + n);
    return n;
}

// A list of window kinds: "0", "1,2,3", "-1".
std::vector<int> tipi(const std::string& testo, const std::string& file, int riga) {
    std::vector<int> out;
    std::stringstream in(testo);
    std::string voce;
    while (std::getline(in, voce, ',')) {
        const int t = numero(voce, file, riga, "tipo di finestra");
        // Repeats are refused because the per-kind loops in Genera.cpp would write their rows
        // twice. The order given is kept.
        if (std::find(out.begin(), out.end(), t) != out.end()) errore(file, riga, "tipo di finestra ripetuto: " + voce);
        out.push_back(t);
    }
    if (out.empty()) errore(file, riga, "tipi vuole almeno un tipo di finestra");
    return out;
}

// An entry written for some window kinds only, "2,3:txt(0)": the kinds and
// the entry; an entry without "k:" has no kinds.
std::pair<std::vector<int>, std::string> voceDiTipo(const std::string& voce, const std::string& file, int riga) {
    const size_t due = voce.find(':');
    // An empty list of kinds means that the entry holds for every kind, and callers test for that.
    // The cut is at the first colon.
    if (due == std::string::npos) return {{}, voce};
    return {tipi(voce.substr(0, due), file, riga), voce.substr(due + 1)};
}

// A tab list "SSTab1-5|SSTab2-1": groups of a tab control and its tab numbers.
void verificaSchede(const std::string& schede, const std::string& file, int riga) {
    std::stringstream in(schede);
    std::string gruppo;
    while (std::getline(in, gruppo, '|')) {
        std::stringstream parti(gruppo);
        std::string parte;
        std::getline(parti, parte, '-');
        // Starts false, so a control without any tab number is refused as well as one with a
        // number that is not all digits. schedeObbligatorie depends on this when it converts the
        // numbers.
        bool numeri = false;
        if (nomeControllo(parte))
            while (std::getline(parti, parte, '-')) {
                numeri = !parte.empty() && parte.find_first_not_of("0123456789") == std::string::npos;
                if (!numeri) break;
            }
        if (!numeri) errore(file, riga, "schede si scrive SCHEDE-n|SCHEDE-n: " + schede);
    }
}

void leggiModulo(Modulo& m, const std::vector<Voce>& voci, const std::string& file, int riga) {
    Linea l = analizza(voci, 3, {"controllo", "guida", "tabella", "tipi"}, {}, file, riga);
    m.codice = l.posizionali[1];
    // Requiring quotes catches an unquoted title of several words, whose first word alone would
    // otherwise be taken as the title.
    if (!l.citati[2]) errore(file, riga, "il titolo del modulo va tra virgolette");
    m.titolo = l.posizionali[2];
    m.codiceControllo = attributo(l, "controllo");
    m.guida = attributo(l, "guida");
    m.tabella = attributo(l, "tabella");
    if (m.codice.empty() || m.guida.empty() || m.tabella.empty())
        errore(file, riga, "il modulo vuole codice, guida e tabella");
    if (!attributo(l, "tipi").empty()) m.tipi = tipi(attributo(l, "tipi"), file, riga);
    // Without controllo= the form's kinds have rule sets of their own, each
    // opened by its tipo line, which is also the window kind of its panels.
    if (!m.codiceControllo.empty())
        m.regole.push_back(Regole{0, m.codiceControllo, {}, riga});
    else if (!attributo(l, "tipi").empty())
        errore(file, riga, "i tipi di un modulo senza controllo= sono le sue righe tipo");
}

void leggiTipo(Modulo& m, const std::vector<Voce>& voci, const std::string& file, int riga) {
    if (!m.codiceControllo.empty()) errore(file, riga, "un modulo con controllo= ha una sola serie di regole, senza tipi");
    Linea l = analizza(voci, 2, {"controllo"}, {}, file, riga);
    Regole t;
    t.riga = riga;
    t.tipo = numero(l.posizionali[1], file, riga, "numero del tipo");
    if (t.tipo <= 0) errore(file, riga, "il numero del tipo va da 1 in su");
    t.codiceControllo = attributo(l, "controllo");
    if (t.codiceControllo.empty()) errore(file, riga, "il tipo vuole la sua serie di regole (controllo=)");
    // Both halves must be unique: riquadriDelTipo finds a rule set by its kind, and the rule rows
    // in the database are kept apart by the rule set code.
    for (const Regole& altro : m.regole)
        if (altro.tipo == t.tipo || altro.codiceControllo == t.codiceControllo)
            errore(file, riga, "tipo o serie di regole ripetuti: " + std::to_string(t.tipo));
    // From here on, panel lines are added to this rule set, because leggiRiquadro takes the last
    // one.
    m.regole.push_back(t);
}

void leggiMarche(Modulo& m, const std::vector<Voce>& voci, const std::string& file, int riga) {
    Linea l = analizza(voci, 1, {"modello", "tipo", "base", "finestra"}, {}, file, riga);
    Marche k;
    k.riga = riga;
    k.modello = attributo(l, "modello");
    k.base = attributo(l, "base");
    if (k.modello.empty() || k.base.empty() || attributo(l, "tipo").empty())
        errore(file, riga, "marche vuole modello, tipo e base");
    if (k.modello.size() > 10 || k.base.size() > 10) errore(file, riga, "modello e base hanno al più 10 caratteri");
    k.tipo = numero(attributo(l, "tipo"), file, riga, "tipo di allegato");
    if (k.tipo < 0) errore(file, riga, "il tipo di allegato non è negativo (-1 si legge 0)");
    if (!attributo(l, "finestra").empty()) k.finestra = numero(attributo(l, "finestra"), file, riga, "tipo di finestra");
    // The three values together identify a row of ctr, the same ones sql uses to delete the
    // earlier row.
    for (const Marche& altra : m.marche)
        if (altra.modello == k.modello && altra.tipo == k.tipo && altra.base == k.base)
            errore(file, riga, "marche ripetute per modello, tipo e base");
    m.marche.push_back(k);
}

void leggiLocale(Modulo& m, const std::vector<Voce>& voci, const std::string& file, int riga) {
    Linea l = analizza(voci, 3, {}, {}, file, riga);
    const std::string& tc = l.posizionali[1];
    const size_t punto = tc.find('.');
    // Both sides of the first dot must have text. The asterisk is stored as the column name and
    // gets its meaning in locale.
    if (l.citati[1] || punto == std::string::npos || punto == 0 || punto + 1 == tc.size())
        errore(file, riga, "locale vuole TABELLA.colonna (o TABELLA.*) e il motivo");
    if (!l.citati[2] || l.posizionali[2].empty()) errore(file, riga, "il motivo della riga locale va tra virgolette");
    Locale k{tc.substr(0, punto), tc.substr(punto + 1), l.posizionali[2], riga};
    // locale also matches a wildcard, so a line for TAB.a after one for TAB.* is refused as a
    // repeat.
    if (locale(m, k.tabella, k.colonna)) errore(file, riga, "colonna locale ripetuta: " + tc);
    m.locali.push_back(k);
}

void leggiInsieme(Modulo& m, const std::vector<Voce>& voci, const std::string& file, int riga) {
    // Works on the raw tokens, since the number of codes is open and analizza wants a fixed count.
    // Tokens 0 and 1 are the word insieme and the name, so three is the minimum.
    if (voci.size() < 3) errore(file, riga, "un insieme vuole un nome e almeno un codice");
    std::vector<std::string> codici;
    for (size_t i = 2; i < voci.size(); ++i) {
        if (!voci[i].chiave.empty() || voci[i].citato) errore(file, riga, "un insieme elenca codici");
        codici.push_back(voci[i].valore);
    }
    if (m.insiemi.count(voci[1].valore)) errore(file, riga, "insieme ripetuto: " + voci[1].valore);
    m.insiemi[voci[1].valore] = codici;
}

void leggiRiquadro(Modulo& m, const std::vector<Voce>& voci, const std::string& file, int riga) {
    Linea l = analizza(voci, 4, {"schede", "controllo", "tipo", "controlli", "tipi", "regole"}, {}, file, riga);
    Riquadro r;
    r.riga = riga;
    r.y = numero(l.posizionali[1], file, riga, "numero del riquadro");
    const std::string& azione = l.posizionali[2];
    if (azione == "O" || azione == "V")
        r.azione = azione;
    else if (azione == "-")
        r.azione = "F";
    else
        errore(file, riga, "azione del riquadro sconosciuta: " + azione);
    if (!l.citati[3]) errore(file, riga, "il titolo del riquadro va tra virgolette");
    r.titolo = l.posizionali[3];
    {
        // Each tab group is filed twice: in the full list, and either in the common one or under
        // its kinds. "SSTab1-5|2:SSTab2-1" gives the full list "SSTab1-5|SSTab2-1", the common
        // list "SSTab1-5" and, for kind 2, "SSTab2-1". A kind prefix holds for its own group, not
        // for those after it.
        std::stringstream gruppi(attributo(l, "schede"));
        auto aggiungi = [](std::string& elenco, const std::string& gruppo) {
            elenco += (elenco.empty() ? "" : "|") + gruppo;
        };
        for (std::string voce; std::getline(gruppi, voce, '|');) {
            const auto [tipiVoce, gruppo] = voceDiTipo(voce, file, riga);
            aggiungi(r.schede, gruppo);
            if (tipiVoce.empty()) aggiungi(r.schedeComuni, gruppo);
            for (int t : tipiVoce) aggiungi(r.schedePerTipo[t], gruppo);
        }
    }
    // Runs on the full list, from which the kind prefixes are already gone; a prefix left in would
    // not pass as a control name.
    if (!r.schede.empty()) verificaSchede(r.schede, file, riga);
    r.controllo = attributo(l, "controllo");
    std::istringstream elenco(attributo(l, "controlli"));
    for (std::string voce; elenco >> voce;) {
        const auto [tipiVoce, nome] = voceDiTipo(voce, file, riga);
        if (tipiVoce.empty()) r.controlli.push_back(controllo(nome, file, riga));
        for (int t : tipiVoce) r.controlliPerTipo[t].push_back(controllo(nome, file, riga));
    }
    if (!attributo(l, "tipi").empty()) r.tipi = tipi(attributo(l, "tipi"), file, riga);
    const std::string tipo = attributo(l, "tipo");
    if (!tipo.empty()) {
        if (tipo != "T") errore(file, riga, "tipo del riquadro sconosciuto: " + tipo);
        r.tipo = 'T';
    }
    // Tested by presence rather than by value, so that an empty regole= is reported instead of
    // being read as absent.
    if (l.attributi.count("regole")) {
        std::istringstream in(attributo(l, "regole"));
        std::string codice;
        while (in >> codice) {
            if (codice.size() > 10) errore(file, riga, "codice di regole troppo lungo: " + codice);
            if (std::find(r.regole.begin(), r.regole.end(), codice) != r.regole.end())
                errore(file, riga, "regole ripetute: " + codice);
            r.regole.push_back(codice);
        }
        if (r.regole.empty()) errore(file, riga, "regole senza codice");
        if (m.codiceControllo.empty()) errore(file, riga, "regole= vale in un modulo con controllo=, non con righe tipo");
    }
    // The module validation reports a panel that is neither mandatory nor to
    // be filled only when it carries an expression: without one its data
    // would not reach the filing data file.
    if (r.azione != "O" && r.controllo.empty())
        errore(file, riga, "un riquadro non obbligatorio vuole un'espressione di controllo");
    if (m.regole.empty()) errore(file, riga, "i riquadri di un modulo senza controllo= seguono la riga del loro tipo");
    // A panel number must be unique within its rule set but may come back under another kind,
    // where unisciRegole merges the two.
    std::vector<Riquadro>& riquadri = m.regole.back().riquadri;
    for (const Riquadro& altro : riquadri)
        if (altro.y == r.y) errore(file, riga, "riquadro ripetuto: " + std::to_string(r.y));
    riquadri.push_back(r);
}

void leggiCampo(Modulo& m, const std::vector<Voce>& voci, const std::string& file, int riga) {
    if (m.regole.empty() || m.regole.back().riquadri.empty()) errore(file, riga, "campo fuori da un riquadro");
    Linea l = analizza(voci, 4,
                       {"cond", "alt", "controllo", "sotto", "w", "fmt", "testo", "regola", "etichetta", "fg", "ctl", "fuori"},
                       {"data", "memo", "scelta", "sino", "noxml", "marca"}, file, riga);
    Riquadro& r = m.regole.back().riquadri.back();
    Campo c;
    c.riga = riga;
    c.z = numero(l.posizionali[0], file, riga, "numero del campo");
    // Several things depend on this range: 0 is the panel's own rule row, group names have three
    // digits, and ordineMappa leaves 1000 places per panel.
    if (c.z <= 0 || c.z > 999) errore(file, riga, "numero del campo fuori da 1-999");
    const std::string& tc = l.posizionali[1];
    const size_t punto = tc.find('.');
    if (punto == std::string::npos || punto == 0 || punto + 1 == tc.size())
        errore(file, riga, "tabella e colonna vanno scritte TABELLA.colonna");
    c.tabella = tc.substr(0, punto);
    c.colonna = tc.substr(punto + 1);
    c.azione = l.posizionali[2];
    if (!azioniCampo().count(c.azione)) errore(file, riga, "azione del campo sconosciuta: " + c.azione);
    if (!l.citati[3]) errore(file, riga, "il titolo del campo va tra virgolette");
    c.titolo = l.posizionali[3];
    c.condizione = attributo(l, "cond");
    if (!attributo(l, "alt").empty()) c.alternativa = numero(attributo(l, "alt"), file, riga, "gruppo alternativo");
    c.controllo = attributo(l, "controllo");
    c.sottoriquadro = attributo(l, "sotto");
    c.regola = attributo(l, "regola");
    c.etichetta = attributo(l, "etichetta");
    c.formato = attributo(l, "fmt");
    c.testo = attributo(l, "testo");
    c.memo = l.segni.count("memo") > 0;
    c.scelta = l.segni.count("scelta") > 0;
    c.siNo = l.segni.count("sino") > 0;
    c.esportato = l.segni.count("noxml") == 0;
    if (l.attributi.count("ctl")) {
        std::istringstream elenco(attributo(l, "ctl"));
        for (std::string voce; elenco >> voce;) {
            const auto [tipiVoce, nome] = voceDiTipo(voce, file, riga);
            // A field has at most one name without a kind, plus one for each kind. "txtA 2,3:txtB"
            // is valid and gives txtB to kinds 2 and 3; "txtA txtB" is refused.
            if (tipiVoce.empty() && !c.ctl.empty()) errore(file, riga, "ctl nomina un solo controllo senza tipo");
            if (tipiVoce.empty()) c.ctl = controllo(nome, file, riga);
            for (int t : tipiVoce) {
                if (c.ctlPerTipo.count(t)) errore(file, riga, "ctl ripete il tipo di finestra " + std::to_string(t));
                c.ctlPerTipo[t] = controllo(nome, file, riga);
            }
        }
        if (c.ctl.empty() && c.ctlPerTipo.empty()) errore(file, riga, "ctl senza controllo");
    }
    c.marca = l.segni.count("marca") > 0;
    if (c.marca && c.ctl.empty() && c.ctlPerTipo.empty())
        errore(file, riga, "marca vuole il controllo del campo (ctl=)");
    if (l.attributi.count("fuori")) {
        const std::string f = attributo(l, "fuori");
        const size_t due = f.find(':');
        // The part before the colon is the reason's category, the part after it the explanation.
        // Without a colon, substr takes the whole text, so an unknown category is reported before
        // the missing explanation.
        c.fuori = f.substr(0, due);
        if (due != std::string::npos) {
            const size_t inizio = f.find_first_not_of(' ', due + 1);
            if (inizio != std::string::npos) c.fuoriMotivo = f.substr(inizio);
        }
        if (c.fuori != "assente" && c.fuori != "chiuso" && c.fuori != "procedura" && c.fuori != "finestra")
            errore(file, riga, "fuori vuole assente, chiuso, procedura o finestra: " + c.fuori);
        if (due == std::string::npos || c.fuoriMotivo.empty()) errore(file, riga, "fuori vuole il motivo dopo i due punti");
        if (c.ctl.empty() && c.ctlPerTipo.empty()) errore(file, riga, "fuori vuole il controllo del campo (ctl=)");
    }
    // The flag data is shorthand for fmt=D. It must be resolved before the format and width checks
    // below, which look only at the format.
    if (l.segni.count("data")) {
        if (!c.formato.empty()) errore(file, riga, "data e fmt insieme");
        c.formato = "D";
    }
    if (!c.formato.empty() && c.formato != "D" && c.formato != "X" && c.formato != "Y" && c.formato != "E")
        errore(file, riga, "formato sconosciuto: " + c.formato);
    if (c.formato == "E" && c.testo.empty()) errore(file, riga, "il formato E vuole il testo dell'elenco");
    if (c.scelta && c.siNo) errore(file, riga, "scelta e sino insieme");
    if (c.azione == "C" && c.condizione.empty()) errore(file, riga, "l'azione C vuole una condizione");
    // These three actions work on a group of fields, and a group number of 0 counts as none given.
    if ((c.azione == "A" || c.azione == "AF" || c.azione == "M") && c.alternativa == 0)
        errore(file, riga, "un'azione alternativa vuole il gruppo (alt=)");
    if (c.azione == "S" && c.esportato) errore(file, riga, "un sottoriquadro non va nella mappa delle coordinate");
    const std::string w = attributo(l, "w");
    if (!w.empty()) c.larghezza = numero(w, file, riga, "larghezza");
    // Width 0 counts as not given. The defaults, 10 for a date and 3 for a choice, must come
    // before the range check, which refuses 0 for exported fields.
    if (c.formato == "D" && c.larghezza == 0) c.larghezza = 10;
    if (c.scelta && c.larghezza == 0) c.larghezza = 3;
    // The range applies to fields that reach the guide files, where the width has two characters;
    // -1 is let through and also fits. A noxml field may leave its width out.
    if (c.esportato && (c.larghezza < -1 || c.larghezza == 0 || c.larghezza > 99))
        errore(file, riga, "larghezza mancante o fuori da 1-99");
    if (c.formato == "D" && c.larghezza < 10) errore(file, riga, "una data vuole una larghezza di almeno 10");
    const std::string fg = attributo(l, "fg");
    if (!fg.empty()) {
        std::istringstream in(fg);
        std::string parte;
        while (in >> parte) {
            const size_t dp = parte.find(':');
            if (dp == std::string::npos || dp == 0 || dp + 1 == parte.size())
                errore(file, riga, "fg si scrive azione:insieme,insieme");
            const std::string lettera = parte.substr(0, dp);
            std::stringstream nomi(parte.substr(dp + 1));
            std::string nome;
            // "O:SOC,COOP V:ALTRI" puts two sets under O and one under V. Each name must already
            // be defined by an earlier insieme line, which is what lets sql look it up with at()
            // without a test of its own.
            while (std::getline(nomi, nome, ',')) {
                if (!m.insiemi.count(nome)) errore(file, riga, "insieme sconosciuto: " + nome);
                c.formeGiuridiche[lettera].push_back(nome);
            }
        }
    }
    for (const Campo& altro : r.campi) {
        if (altro.z == c.z) errore(file, riga, "campo ripetuto: " + std::to_string(c.z));
        // Ascending order within the panel is what unisciRegole relies on when it looks for the
        // place to insert a field from another kind.
        if (altro.z > c.z) errore(file, riga, "i campi di un riquadro vanno in ordine di numero");
    }
    r.campi.push_back(c);
}

bool ugualiSenzaMaiuscole(const std::string& a, const std::string& b) {
    // The sizes are compared first because std::equal is given no end for b. The cast to unsigned
    // char is needed since tolower is undefined for negative values other than EOF.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// What the coordinate map, the legal-form rows and the guide files take of a
// field: two kinds that share a field must give it alike (a column may be
// spelled in another letter case, as the database compares names). The
// window control may differ, each kind having its window.
bool stessoDato(const Campo& a, const Campo& b) {
    // The table name must match exactly, letter case included. Action, condition and check
    // expression are not compared: they go into the rule rows, which each rule set writes for
    // itself.
    return a.tabella == b.tabella && ugualiSenzaMaiuscole(a.colonna, b.colonna) && a.titolo == b.titolo &&
           a.esportato == b.esportato && a.memo == b.memo && a.scelta == b.scelta && a.siNo == b.siNo &&
           a.formato == b.formato && a.larghezza == b.larghezza && a.testo == b.testo && a.etichetta == b.etichetta &&
           a.formeGiuridiche == b.formeGiuridiche;
}

// The form's panels once each, from its kinds in turn: a panel takes its
// place where it first appears and gathers the fields of every kind that
// shows it. Every kind then lists its panels in that order, which is the
// order of the filing data file and of the guide files (read forward only),
// and each panel has one Orderkey in every rule set.
void unisciRegole(Modulo& m) {
    for (const Regole& t : m.regole) {
        for (const Riquadro& r : t.riquadri) {
            auto it = std::find_if(m.riquadri.begin(), m.riquadri.end(), [&](const Riquadro& u) { return u.y == r.y; });
            if (it == m.riquadri.end()) {
                // The first kind that shows a panel supplies its copy, including the action and
                // the expression; later kinds add only the fields it lacks.
                m.riquadri.push_back(r);
                continue;
            }
            if (it->titolo != r.titolo)
                errore(m.file, r.riga, "il riquadro " + std::to_string(r.y) + " ha un altro titolo in un altro tipo");
            for (const Campo& c : r.campi) {
                // Finds the first field whose number is not lower. An equal number is the same
                // field and must agree; otherwise the new field goes in before it. Merging field 2
                // into 1 and 3 gives 1, 2, 3.
                auto dove = std::find_if(it->campi.begin(), it->campi.end(), [&](const Campo& u) { return u.z >= c.z; });
                if (dove != it->campi.end() && dove->z == c.z) {
                    if (!stessoDato(*dove, c))
                        errore(m.file, c.riga, "il campo " + std::to_string(r.y) + "-" + std::to_string(c.z) +
                                                   " è dato diversamente in un altro tipo");
                } else {
                    it->campi.insert(dove, c);
                }
            }
        }
    }
    // Numbers are given after the merge, when each panel has its final place: 10, 20, 30 and so
    // on. ordineMappa divides by ten to get the place back.
    for (size_t i = 0; i < m.riquadri.size(); ++i) m.riquadri[i].ordine = int(i + 1) * 10;
    for (Regole& t : m.regole) {
        int ultimo = 0;
        for (Riquadro& r : t.riquadri) {
            for (const Riquadro& u : m.riquadri)
                if (u.y == r.y) r.ordine = u.ordine;
            // A kind may skip panels but not reverse them. If the form's order is 1, 2, 3, a kind
            // listing 1 and 3 passes with 10 and 30; one listing 3 and then 2 fails, as 20 follows
            // 30.
            if (r.ordine < ultimo)
                errore(m.file, r.riga, "il riquadro " + std::to_string(r.y) + " esce dall'ordine del modulo");
            ultimo = r.ordine;
        }
    }
}

// Panel-view kinds: a field of a table other than the form's own repeats
// with its rows (T), as do the fields of a panel marked tipo=T; a memo of the
// form's own table spreads over lines (M). A kind's panels take its window
// kind unless they name their own.
void tipiVisura(const Modulo& m, Regole& t) {
    if (t.riquadri.empty()) errore(m.file, t.riga, "nessun riquadro");
    for (Riquadro& r : t.riquadri) {
        if (r.campi.empty()) errore(m.file, r.riga, "riquadro senza campi");
        // This must precede the checks below, which read the panel's kinds, and it gives
        // riquadriMarcati something to compare. In a form with a single rule set the list stays
        // empty and falls back to the form's kinds.
        if (t.tipo != 0 && r.tipi.empty()) r.tipi = {t.tipo};
        for (Campo& c : r.campi) {
            // Repetition is tested before memo, so a memo in a child table becomes T and is not
            // spread over lines.
            if (r.tipo == 'T' || c.tabella != m.tabella)
                c.tipo = 'T';
            else if (c.memo)
                c.tipo = 'M';
        }
        // An entry of one kind belongs to a kind of its panel.
        const std::vector<int>& tipiR = r.tipi.empty() ? m.tipi : r.tipi;
        auto delRiquadro = [&](int k, int riga) {
            // A name filed under a kind the panel does not have would never be chosen when the
            // names are resolved, so it is reported here rather than lost.
            if (std::find(tipiR.begin(), tipiR.end(), k) == tipiR.end())
                errore(m.file, riga, "tipo di finestra " + std::to_string(k) + " non del riquadro");
        };
        for (const Campo& c : r.campi)
            for (const auto& voce : c.ctlPerTipo) delRiquadro(voce.first, c.riga);
        for (const auto& voce : r.controlliPerTipo) delRiquadro(voce.first, r.riga);
        for (const auto& voce : r.schedePerTipo) delRiquadro(voce.first, r.riga);
        // A control belongs to a panel once under each kind: the panel
        // operations would otherwise act on it twice, and a copied name would
        // hide a missing one.
        for (int k : tipiR) {
            std::set<std::string> nomi;
            for (const Campo& c : r.campi) {
                const auto proprio = c.ctlPerTipo.find(k);
                // Compares the names as they resolve for one kind. Two fields may therefore share
                // a general name if, in each kind of the panel, one of them has a name of its own.
                const std::string& nome = proprio != c.ctlPerTipo.end() ? proprio->second : c.ctl;
                if (!nome.empty() && !nomi.insert(nome).second)
                    errore(m.file, c.riga, "controllo ripetuto nel riquadro: " + nome);
            }
            std::vector<std::string> altri = r.controlli;
            const auto propri = r.controlliPerTipo.find(k);
            if (propri != r.controlliPerTipo.end()) altri.insert(altri.end(), propri->second.begin(), propri->second.end());
            for (const std::string& nome : altri)
                if (!nomi.insert(nome).second) errore(m.file, r.riga, "controllo ripetuto nel riquadro: " + nome);
        }
    }
}

// The tables whose block the filing-data writer takes from its first field.
bool bloccoDaUnCampo(const std::string& tabella) {
    static const std::set<std::string> t{"G_BENI_SERVIZI", "G_ATTIVITA_ICNPO", "G_OPERE", "G_STARTUP", "MODULO_AE_EE",
                                         "MODULO_AE_EH"};
    return t.count(tabella) > 0;
}

// Once the whole table is read.
void finalizza(Modulo& m) {
    // The order of the calls matters. tipiVisura goes first because unisciRegole copies panels and
    // fields, and the copies must already have their kinds. The checks further down read the
    // merged m.riquadri, which is empty until then.
    for (Regole& t : m.regole) tipiVisura(m, t);
    unisciRegole(m);
    // A form with a single rule set answers for any kind with all its panels, so this can fail
    // only in a form with tipo lines.
    for (const Marche& k : m.marche)
        if (riquadriDelTipo(m, k.tipo).empty())
            errore(m.file, k.riga, "marche di un tipo che il modulo non ha: " + std::to_string(k.tipo));
    for (Riquadro& r : m.riquadri) {
        // The filing-data writer hands a block of a child table back to its
        // caller by the table of the block's second field: a block of one
        // field would never be written, but for the tables it takes from
        // their first field.
        for (size_t i = 0; i < r.campi.size(); ++i) {
            // A block is a run of neighbouring fields of one table. Fields marked noxml stay
            // inside the run without being counted: with numbers 3, 4 (noxml) and 5 in one child
            // table, the count is 2 and the block passes. Once it is checked, the index jumps to
            // its end.
            const Campo& c = r.campi[i];
            if (!c.esportato || c.tabella == m.tabella) continue;
            size_t n = 0;
            for (size_t j = i; j < r.campi.size() && r.campi[j].tabella == c.tabella; ++j)
                if (r.campi[j].esportato) ++n;
            if (n < 2 && !bloccoDaUnCampo(c.tabella))
                errore(m.file, c.riga, "un blocco di una tabella figlia vuole almeno due campi esportati");
            while (i + 1 < r.campi.size() && r.campi[i + 1].tabella == c.tabella) ++i;
        }
    }
    // What stays in the program is named with its reason, and only that: a
    // column the data file carries at a coordinate is not local, and a
    // column a window binds reaches a coordinate or a locale line.
    auto esportata = [&m](const std::string& tabella, const std::string& colonna) {
        for (const Riquadro& r : m.riquadri)
            for (const Campo& c : r.campi)
                if (c.esportato && ugualiSenzaMaiuscole(c.tabella, tabella) && ugualiSenzaMaiuscole(c.colonna, colonna))
                    return true;
        return false;
    };
    // A line for the whole table is exempt: it may cover a table of which some columns are
    // exported.
    for (const Locale& k : m.locali)
        if (k.colonna != "*" && esportata(k.tabella, k.colonna))
            errore(m.file, k.riga, "la colonna locale " + k.tabella + "." + k.colonna + " ha una coordinata nel file");
    for (const Riquadro& r : m.riquadri)
        for (const Campo& c : r.campi)
            if (!c.esportato && (!c.ctl.empty() || !c.ctlPerTipo.empty()) && !esportata(c.tabella, c.colonna) &&
                !locale(m, c.tabella, c.colonna))
                errore(m.file, c.riga, "la finestra scrive " + c.tabella + "." + c.colonna +
                                           ", che il file non porta: manca la sua riga locale");
}

}  // namespace

// Reads the whole text and returns a Modulo only if every check passes; the first error ends the
// reading with an exception. The name given is used in messages and kept in m.file, which the
// checks in finalizza quote.
Modulo leggiTesto(const std::string& testo, const std::string& nomeFile) {
    Modulo m;
    m.file = nomeFile;
    std::istringstream in(testo);
    std::string linea;
    int riga = 0;
    while (std::getline(in, linea)) {
        ++riga;
        // Line endings of CR LF are accepted; without this step the CR would stick to the last
        // token of the line.
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        size_t primo = linea.find_first_not_of(" \t");
        // Blank lines and comments are skipped but still counted, so messages give the true line
        // number. Past this point the line holds at least one token, which makes voci[0] valid.
        if (primo == std::string::npos || linea[primo] == '#') continue;
        std::vector<Voce> voci = dividi(linea, nomeFile, riga);
        const std::string& prima = voci[0].valore;
        if (voci[0].citato || !voci[0].chiave.empty()) errore(nomeFile, riga, "riga senza parola iniziale");
        if (prima == "modulo") {
            // leggiModulo refuses an empty code, so an empty m.codice means exactly that no form
            // line has been read yet.
            if (!m.codice.empty()) errore(nomeFile, riga, "modulo ripetuto");
            leggiModulo(m, voci, nomeFile, riga);
        } else if (m.codice.empty()) {
            errore(nomeFile, riga, "la tabella comincia con la riga del modulo");
        } else if (prima == "insieme") {
            leggiInsieme(m, voci, nomeFile, riga);
        } else if (prima == "tipo") {
            leggiTipo(m, voci, nomeFile, riga);
        } else if (prima == "riquadro") {
            leggiRiquadro(m, voci, nomeFile, riga);
        } else if (prima == "marche") {
            leggiMarche(m, voci, nomeFile, riga);
        } else if (prima == "locale") {
            leggiLocale(m, voci, nomeFile, riga);
        } else {
            // Whatever does not begin with a known word is taken as a field. A misspelled keyword
            // is therefore refused in leggiCampo, at the latest because it is not a number.
            leggiCampo(m, voci, nomeFile, riga);
        }
    }
    if (m.codice.empty()) errore(nomeFile, riga, "manca la riga del modulo");
    // Happens when the form line has no controllo= and no tipo line follows.
    if (m.regole.empty()) errore(nomeFile, riga, "nessun tipo");
    finalizza(m);
    return m;
}

// Returns the first line that matches, by exact column or by wildcard, or nullptr when there is
// none. The pointer leads into m.locali and is invalid once that vector changes or m is gone.
const Locale* locale(const Modulo& m, const std::string& tabella, const std::string& colonna) {
    for (const Locale& k : m.locali)
        if (ugualiSenzaMaiuscole(k.tabella, tabella) && (k.colonna == "*" || ugualiSenzaMaiuscole(k.colonna, colonna)))
            return &k;
    return nullptr;
}

const std::vector<Riquadro>& riquadriDelTipo(const Modulo& m, int tipo) {
    // The static empty vector lets the function return a reference even for an unknown kind;
    // callers recognise that case by empty().
    static const std::vector<Riquadro> nessuno;
    // A form with a single rule set ignores the kind asked for and returns the merged panels,
    // which are filled only once unisciRegole has run.
    if (m.regole.size() == 1 && m.regole[0].tipo == 0) return m.riquadri;
    for (const Regole& t : m.regole)
        if (t.tipo == tipo) return t.riquadri;
    return nessuno;
}

Modulo leggi(const std::string& percorso) {
    // Binary mode leaves the bytes as they are on every platform; leggiTesto drops the CR itself.
    std::ifstream in(percorso, std::ios::binary);
    if (!in) throw ErroreTabella(percorso + ": non si può leggere");
    std::ostringstream s;
    s << in.rdbuf();
    return leggiTesto(s.str(), percorso);
}

// The panel's own codes replace the form's code; they are not added to it. A panel that should
// also stay in the form's rule set must list that code too.
std::vector<std::string> regoleDel(const Modulo& m, const Riquadro& r) {
    return r.regole.empty() ? std::vector<std::string>{m.codiceControllo} : r.regole;
}

std::vector<std::string> regoleDel(const Modulo& m) {
    // Starts with the main rule sets and then adds the codes named by panels, each once, so that
    // sql also clears the rows of rule sets that exist only for single panels.
    std::vector<std::string> tutte;
    for (const Regole& t : m.regole) tutte.push_back(t.codiceControllo);
    for (const Riquadro& r : m.riquadri)
        for (const std::string& c : regoleDel(m, r))
            if (std::find(tutte.begin(), tutte.end(), c) == tutte.end()) tutte.push_back(c);
    return tutte;
}

std::string gruppo(const Campo& c) {
    char b[8];
    // Field 7 gives "F007". Four characters are what the guide lines reserve for a group, and the
    // limit of 999 on field numbers keeps it so.
    std::snprintf(b, sizeof b, "F%03d", c.z);
    return b;
}

std::string inLatin1(const std::string& utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        unsigned cp = 0;
        size_t n = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
            // Two-byte sequences are the only ones beyond ASCII that can fall within ISO-8859-1.
            // For "è", bytes C3 A8, this gives 3 * 64 + 40 = 232, or E8. A result above FF becomes
            // "?".
            cp = (c & 0x1Fu) << 6 | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            n = 2;
        } else if ((c & 0xF0) == 0xE0 && i + 2 < utf8.size()) {
            cp = 0x10000;  // beyond the code: shown as "?"
            n = 3;
        } else if ((c & 0xF8) == 0xF0 && i + 3 < utf8.size()) {
            cp = 0x10000;
            n = 4;
        } else {
            // A stray or cut-off byte becomes one "?" and the reading goes on with the next byte,
            // so the loop always advances and never reads past the end.
            cp = 0x10000;
        }
        out += cp <= 0xFF ? static_cast<char>(cp) : '?';
        i += n;
    }
    return out;
}

// Gives a copy of the form as one window kind sees it, with the per-kind names and tabs moved into
// the general members and the per-kind maps emptied. Functions that read only the general members,
// such as controlliObbligatori, then work on it unchanged. Only the merged panels are narrowed;
// the rule sets in v.regole stay as they were.
Modulo vistaTipo(const Modulo& m, int tipo) {
    Modulo v = m;
    v.tipi = {tipo};
    v.riquadri.clear();
    for (const Riquadro& r : m.riquadri) {
        const std::vector<int>& tipiR = r.tipi.empty() ? m.tipi : r.tipi;
        if (std::find(tipiR.begin(), tipiR.end(), tipo) == tipiR.end()) continue;
        Riquadro w = r;
        w.tipi = {tipo};
        for (Campo& c : w.campi) {
            const auto proprio = c.ctlPerTipo.find(tipo);
            // A field without a name for this kind keeps its general one, which may be empty.
            if (proprio != c.ctlPerTipo.end()) c.ctl = proprio->second;
            c.ctlPerTipo.clear();
        }
        const auto propri = r.controlliPerTipo.find(tipo);
        if (propri != r.controlliPerTipo.end()) w.controlli.insert(w.controlli.end(), propri->second.begin(), propri->second.end());
        w.controlliPerTipo.clear();
        const auto schede = r.schedePerTipo.find(tipo);
        // Rebuilds the list from the common groups, because the full one also holds those of other
        // kinds. With "SSTab1-5" common and "SSTab2-1" for kind 2, kind 2 gets "SSTab1-5|SSTab2-1"
        // and kind 3 only "SSTab1-5".
        w.schede = r.schedeComuni;
        if (schede != r.schedePerTipo.end()) w.schede += (w.schede.empty() ? "" : "|") + schede->second;
        w.schedeComuni = w.schede;
        w.schedePerTipo.clear();
        v.riquadri.push_back(w);
    }
    return v;
}

// Collects the kinds in the order the panels first name them, each once. A panel without kinds of
// its own contributes the form's.
std::vector<int> tipiModulo(const Modulo& m) {
    std::vector<int> out;
    for (const Riquadro& r : m.riquadri)
        for (int t : r.tipi.empty() ? m.tipi : r.tipi)
            if (std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
    return out;
}

}  // namespace campi
