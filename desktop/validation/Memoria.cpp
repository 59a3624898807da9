// What a validation run reads once: the rule tables, the schema's names and
// keys, the catalogue, the coded panels and the data rows of the rule-table
// pass. The tables of rules and the schema do not change during a run; the
// data rows are forgotten whenever the run writes rows of a form.

#include "desktop/validation/Validazione.h"

#include "core/data/commonDB.h"
#include "desktop/framework/RegoleRiquadri.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

#include <QHash>
#include <QSet>
#include <QStringBuilder>
#include <QVarLengthArray>

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Validazione {

// The rows of a table for one value of a column: table and column as asked,
// the value by its type and its whole number (integer types) or its text.
struct ChiaveColonna {
    QString tabella, colonna;
    int tipo = 0;
    qint64 intero = 0;
    QString testo;
    ChiaveColonna(const QString& t, const QString& c, const vb::Variant& v)
        : tabella(t), colonna(c), tipo(static_cast<int>(v.varType())) {
        if (v.varType() == vb::VarType::Long || v.varType() == vb::VarType::Integer)
            intero = v.toLong();
        else
            testo = v.toText();
    }
    bool operator==(const ChiaveColonna& o) const {
        return tipo == o.tipo && intero == o.intero && tabella == o.tabella && colonna == o.colonna && testo == o.testo;
    }
};
size_t qHash(const ChiaveColonna& k, size_t seme = 0) {
    return qHashMulti(seme, k.tabella, k.colonna, k.tipo, k.intero, k.testo);
}

struct Contesto::Memoria {
    // Every rule row the run has read, once (a row of a rule set and of a
    // form code too), by its rowid; never changed nor moved, so the lists of
    // rows below point at them. The texts are taken as the data layer gives
    // them: it hands out one shared copy of a short text that repeats (codes,
    // tables, actions), so the run keeps no set of its own to look each up in.
    // The rows in blocks of kBlocco, each block sized once (a row is never
    // moved), with the rowid of each row.
    static constexpr size_t kBlocco = 128;
    std::vector<std::vector<Regola>> righeRegole;
    struct DatiRiga {
        qint64 rowid = 0;
        bool xNullo = false;  // Coord_X is Null: the row has no form code
        const Regola* regola = nullptr;
    };
    std::vector<DatiRiga> datiRighe;  // one per row held, in the order read
    // A new row, held in place (its columns are read into it there).
    Regola& nuovaRiga() {
        if (righeRegole.empty() || righeRegole.back().size() == kBlocco) {
            righeRegole.emplace_back();
            righeRegole.back().reserve(kBlocco);
        }
        return righeRegole.back().emplace_back();
    }
    void tieni(const Regola& tenuta, qint64 rowid, bool xNullo) { datiRighe.push_back({rowid, xNullo, &tenuta}); }
    // The rows held by rowid: a rule table's rowids are mostly small and
    // dense, so those go in a vector by rowid (grown as needed); others in a
    // hash.
    static constexpr qint64 kDensi = qint64(1) << 17;
    std::vector<const Regola*> perRigaDensa;
    QHash<qint64, const Regola*> perRigaSparsa;
    const Regola* riga(qint64 rowid) const {
        if (rowid >= 0 && rowid < kDensi)
            return static_cast<size_t>(rowid) < perRigaDensa.size() ? perRigaDensa[static_cast<size_t>(rowid)] : nullptr;
        return perRigaSparsa.value(rowid, nullptr);
    }
    void tieniRiga(qint64 rowid, const Regola* r) {
        if (rowid >= 0 && rowid < kDensi) {
            const auto i = static_cast<size_t>(rowid);
            if (i >= perRigaDensa.size()) perRigaDensa.resize(std::max(i + 1, perRigaDensa.size() * 2), nullptr);
            perRigaDensa[i] = r;
        } else {
            perRigaSparsa.insert(rowid, r);
        }
    }
    // The rows held of each rule set (as the engine compares the codes),
    // with their rowids, in the order they were read.
    QHash<QString, std::vector<std::pair<qint64, const Regola*>>> perInsieme;
    QHash<QString, Regole> insiemi;  // by rule set (in capitals)
    // The rows of each of those by panel (Coord_Y), in the set's order.
    QHash<QString, QHash<long, Regole>> riquadri;
    // The rows of a set's panel of one form code (in capitals), in the order
    // of the emptiness test: by set, then code and panel (a map: a list
    // handed out stays where it is while others are added).
    QHash<QString, std::map<std::pair<QString, long>, Regole>> riquadriVuoto;
    // The rule sets read whole, spelled as the table was asked for them.
    QStringList insiemiLetti;
    // The sets of perInsieme whose every row the run holds (the table counted
    // them), and whether those held in part have been counted together.
    QSet<QString> insiemiInteri;
    bool insiemiContati = false;
    QHash<QString, Regole> moduli;   // by form code (in capitals)
    // The form codes of the filing, whose rows by form code are read in one
    // pass at the first need (the column has no index: each read is a scan).
    QSet<QString> codiciPratica;
    bool codiciLetti = false;
    // The codes whose rows the run has asked for (read with their rule set,
    // or looked up by coordinate): a rule set read later comes by its index.
    QSet<QString> moduliChiesti;
    // Data rows the run read, never moved from their first row, with the
    // cursors over them that were given back: a walk takes one of those
    // instead of a new copy.
    struct Righe {
        dao::RecordsetPtr memorizzate;
        std::vector<dao::RecordsetPtr> liberi;
    };
    using RighePtr = std::shared_ptr<Righe>;
    QHash<QString, RighePtr> righe;                // by query (chiaveRighe)
    QHash<ChiaveColonna, RighePtr> righeColonna;  // by table, column and value
    // The last of those asked for, with copies of its table's and column's
    // texts (the same characters are then the same text): the walks ask for
    // the same rows again and again.
    struct UltimaColonna {
        QString tabella, colonna;
        ChiaveColonna chiave{QString(), QString(), vb::Variant()};
        RighePtr righe;
    } ultimaColonna;
    // The cursors handed out (by address), with their rows and the rows' generation.
    struct Prestito {
        std::weak_ptr<dao::Recordset> cursore;
        std::weak_ptr<Righe> righe;
        quint64 generazione = 0;
    };
    QHash<const dao::Recordset*, Prestito> prestiti;
    quint64 generazioneRighe = 0;
    // By table, then form code: no key text is built per look-up.
    QHash<QString, QHash<QString, QString>> nomiID;
    // A table of the schema: its name as the database spells it, its
    // definition (read once), and the columns looked up, by name in capitals.
    struct Tabella {
        QString nome;
        dao::TableDefPtr definizione;
        QHash<QString, QString> colonne;
    };
    QHash<QString, std::shared_ptr<Tabella>> tabelle;
    QHash<QString, QString> chiavi;
    // The query of a table's rows by a column, by table and column: one text
    // a pair, its value bound, so the same prepared statement serves each.
    QHash<QString, QString> sqlChiavi;
    QHash<QString, QString> tabelleModulo;
    QHash<QString, QSet<long>> codificati;
    std::unique_ptr<newZelvoDll3::Scripting> funzioni;
    QHash<QString, CondizioniDivise> condizioni;
    QHash<QString, QStringList> parti;
    // The "*"-parts of the conditions, each text once (codes, panels and
    // values repeat from one condition to the next), by a view of itself.
    // The parts are short: hashed and compared here, character by character.
    struct HashVista {
        size_t operator()(QStringView v) const {
            size_t h = 14695981039346656037ull;
            for (QChar c : v) h = (h ^ c.unicode()) * 1099511628211ull;
            return h;
        }
    };
    struct UgualeVista {
        bool operator()(QStringView a, QStringView b) const {
            if (a.size() != b.size()) return false;
            for (qsizetype k = 0; k < a.size(); ++k)
                if (a[k] != b[k]) return false;
            return true;
        }
    };
    std::unordered_map<QStringView, QString, HashVista, UgualeVista> partiCondivise;
    // The position after the column campoInRiga found last: a panel's fields
    // mostly follow the table's columns.
    int colonnaSeguente = 0;
};

Contesto::Memoria& Contesto::memoria() {
    if (!memoria_) memoria_ = std::make_shared<Memoria>();
    return *memoria_;
}

namespace {

Contesto::Memoria* memoriaCorsa() { return &contesto().memoria(); }

dao::Database& dbMemoria() {
    const dao::DatabasePtr& db = contesto().db;
    if (!db) throw vb::Errore(vb::err::OggettoNonImpostato);
    return *db;
}

QString chiaveRighe(const QString& sql, const dao::Params& parametri) {
    QString k = sql;
    for (const vb::Variant& p : parametri)
        k += QChar(0x1F) % numeroCondiviso(static_cast<int>(p.varType())) % QLatin1Char(':') % p.toText();
    return k;
}

}  // namespace

namespace {

// a and b compared with ASCII letters without regard to case: 1 equal, 0
// not, -1 when a character beyond ASCII comes before they are told apart.
int confrontoAscii(const QString& a, const QString& b) {
    if (a.size() != b.size()) return 0;
    const QChar* p = a.constData();
    const QChar* q = b.constData();
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = p[i].unicode(), y = q[i].unicode();
        if ((x | y) >= 0x80) return -1;
        if (x >= u'A' && x <= u'Z') x = static_cast<char16_t>(x + 32);
        if (y >= u'A' && y <= u'Z') y = static_cast<char16_t>(y + 32);
        if (x != y) return 0;
    }
    return 1;
}

}  // namespace

bool ugualiSenzaMaiuscole(const QString& a, const QString& b) {
    const int c = confrontoAscii(a, b);
    return c < 0 ? a.compare(b, Qt::CaseInsensitive) == 0 : c == 1;
}

namespace {

// A form code as the engine compares it (NOCASE: ASCII letters without case).
QString chiaveCodice(const QString& x) {
    // Most codes are in capitals already: they are shared, not copied.
    const auto minuscola = [](QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z'); };
    if (std::none_of(x.cbegin(), x.cend(), minuscola)) return x;
    QString k = x;
    for (QChar& c : k)
        if (minuscola(c)) c = QChar(c.unicode() - 32);
    return k;
}

// codice.toUpper(); a code of ASCII without small letters (most) is shared, not copied.
QString maiuscole(const QString& codice) {
    const bool gia = std::all_of(codice.cbegin(), codice.cend(), [](QChar c) {
        return c.unicode() < 0x80 && !(c >= QLatin1Char('a') && c <= QLatin1Char('z'));
    });
    return gia ? codice : codice.toUpper();
}

// The rule table's columns in a recordset (null: absent), found once: their
// values follow the current row.
struct ColonneRegola {
    dao::Field *codice, *x, *y, *z, *ordine, *nome, *tabella, *azione, *alternativa, *azioneC, *controllo, *descrizione,
        *sottoriquadro;
    explicit ColonneRegola(dao::Recordset& rs) {
        dao::Fields& f = rs.fields();
        auto colonna = [&](const QString& nome) -> dao::Field* {
            const int i = f.indexOf(nome);
            return i < 0 ? nullptr : &f[i];
        };
        codice = colonna(QStringLiteral("CodiceControllo"));
        x = colonna(QStringLiteral("Coord_X"));
        y = colonna(QStringLiteral("Coord_Y"));
        z = colonna(QStringLiteral("Coord_Z"));
        ordine = colonna(QStringLiteral("Orderkey"));
        nome = colonna(QStringLiteral("NomeCampo"));
        tabella = colonna(QStringLiteral("Tabella"));
        azione = colonna(QStringLiteral("AzioneControllo"));
        alternativa = colonna(QStringLiteral("AzioneAlternativa"));
        azioneC = colonna(QStringLiteral("AzioneC"));
        controllo = colonna(QStringLiteral("controlloValore"));
        descrizione = colonna(QStringLiteral("Descrizione_Campo"));
        sottoriquadro = colonna(QStringLiteral("Descrizione_Sottoriquadro"));
    }
    // The current row's text; nullo: the column is Null.
    static QString testo(const dao::Field* campo, bool* nullo = nullptr) {
        if (!campo) {
            if (nullo) *nullo = true;
            return QString();
        }
        const vb::Variant v = campo->value();
        if (nullo) *nullo = v.isNull();
        return v.toText();
    }
    static long numero(const dao::Field* campo) {
        if (!campo) return 0;
        const vb::Variant v = campo->value();
        return v.isNull() || v.isEmpty() ? 0 : v.toLong();
    }
    // Into r, a row as made (its texts empty, its numbers 0).
    void leggi(Regola& r, bool* xNullo = nullptr) const {
        r.CodiceControllo = testo(codice);
        r.Coord_X = testo(x, xNullo);
        r.Coord_Y = numero(y);
        r.Coord_Z = numero(z);
        r.Orderkey = numero(ordine);
        r.NomeCampo = testo(nome, &r.nomeCampoNullo);
        r.Tabella = testo(tabella);
        r.AzioneControllo = testo(azione);
        r.AzioneAlternativa = numero(alternativa);
        r.AzioneC = testo(azioneC);
        r.controlloValore = testo(controllo);
        r.Descrizione_Campo = testo(descrizione);
        r.Descrizione_Sottoriquadro = testo(sottoriquadro);
    }
};

// The whole number in the current row's first column (a rowid, a count).
qint64 primoNumero(dao::Recordset& rs) { return static_cast<qint64>(rs.fields(0).value().toDouble()); }

// Reads the rows of a query over Ctr_Detail whose first column is the rowid:
// a row the run has not read yet is kept, one read before keeps its first
// copy; every row, in the query's order, goes to righe and its rowid to
// rowid when given.
void leggiRegole(Contesto::Memoria& m, const QString& sql, const dao::Params& parametri, Regole* righe,
                 std::vector<qint64>* rowid = nullptr) {
    auto rs = dbMemoria().openRecordset(sql, parametri, dao::dbOpenSnapshot);
    const ColonneRegola colonne(*rs);
    // Rows of one rule set come together: its list is looked up once for them.
    std::vector<std::pair<qint64, const Regola*>>* insieme = nullptr;
    QString codiceInsieme;
    for (; !rs->eof(); rs->moveNext()) {
        const qint64 id = primoNumero(*rs);
        const Regola* r = m.riga(id);
        if (!r) {
            bool xNullo = false;
            Regola& letta = m.nuovaRiga();
            colonne.leggi(letta, &xNullo);
            m.tieni(letta, id, xNullo);
            r = &letta;
            m.tieniRiga(id, r);
            if (!insieme || r->CodiceControllo != codiceInsieme) {
                codiceInsieme = r->CodiceControllo;
                insieme = &m.perInsieme[chiaveCodice(codiceInsieme)];
            }
            insieme->emplace_back(id, r);
        }
        if (righe) righe->push_back(*r);
        if (rowid) rowid->push_back(id);
    }
    rs->close();
}

// A rule set's rows with their rowids, in the order of the set's index, and
// how many rows it has; its code their one parameter.
QString sqlInsieme() { return RegoleRiquadri::sqlRegoleCampi(); }

QString sqlContaInsieme() { return QStringLiteral("SELECT COUNT(*) FROM Ctr_Detail WHERE CodiceControllo = ?"); }

// Whether the run holds every row of the rule set codiceControllo (chiave
// its key in perInsieme), as the table counts them. On a local file the sets
// the run holds rows of and has not read whole are first counted together:
// when the table has as many rows of them all as the run holds, it holds each
// whole (it never holds more rows of a set than the table has). Else, and on
// a server (whose reads ahead ask for each set's count), the set is counted
// by itself.
bool tutteLeRighe(Contesto::Memoria& m, const QString& chiave, const QString& codiceControllo) {
    if (m.insiemiInteri.contains(chiave)) return true;
    const auto tenute = m.perInsieme.constFind(chiave);
    if (tenute == m.perInsieme.constEnd()) return false;
    dao::Database& d = dbMemoria();
    if (!m.insiemiContati && !d.onServer()) {
        m.insiemiContati = true;
        QStringList chiavi;
        qint64 quante = 0;
        for (auto i = m.perInsieme.cbegin(); i != m.perInsieme.cend(); ++i)
            if (!i.key().isEmpty() && !m.insiemi.contains(i.key())) {
                chiavi << i.key();
                quante += static_cast<qint64>(i->size());
            }
        // At most 500 (the engine takes 999 parameters).
        if (chiavi.size() > 1 && chiavi.size() <= 500 && chiavi.contains(chiave)) {
            dao::Params parametri;
            for (const QString& c : std::as_const(chiavi)) parametri << vb::Variant(c);
            auto rs = d.openRecordset(QStringLiteral("SELECT COUNT(*) FROM Ctr_Detail WHERE CodiceControllo IN (") +
                                          QStringList(chiavi.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
                                          QLatin1Char(')'),
                                      parametri, dao::dbOpenSnapshot);
            const bool tutte = !rs->eof() && primoNumero(*rs) == quante;
            rs->close();
            if (tutte) {
                for (const QString& c : std::as_const(chiavi)) m.insiemiInteri.insert(c);
                return true;
            }
        }
    }
    auto rs = d.openRecordset(sqlContaInsieme(), dao::Params{codiceControllo}, dao::dbOpenSnapshot);
    const bool intere = !rs->eof() && static_cast<size_t>(primoNumero(*rs)) == tenute->size();
    rs->close();
    return intere;
}

// Reads a rule set whole, in the table's order when perRowid, else in the
// order its query gives. A set none of whose rows the run holds comes in one
// pass. One with rows
// held (read by form code) is taken from them when they are all its rows
// (the table counts them) and the order asked is the table's; else by its
// rowids first, then the rows not held.
const Regole& leggiInsieme(Contesto::Memoria& m, const QString& chiave, const QString& codiceControllo, bool perRowid) {
    Regole righe;
    const dao::Params codice{codiceControllo};
    const QString ordine = perRowid ? QStringLiteral(" ORDER BY rowid") : QString();
    const auto tenute = m.perInsieme.constFind(chiaveCodice(codiceControllo));
    if (tenute == m.perInsieme.constEnd() && perRowid) {
        // Put in the table's order by their rowids here: cheaper than the
        // engine's sort of the whole rows.
        Regole lette;
        std::vector<qint64> id;
        leggiRegole(m, sqlInsieme(), codice, &lette, &id);
        std::vector<size_t> ordinate(id.size());
        for (size_t k = 0; k < ordinate.size(); ++k) ordinate[k] = k;
        std::sort(ordinate.begin(), ordinate.end(), [&](size_t a, size_t b) { return id[a] < id[b]; });
        righe.reserve(ordinate.size());
        for (size_t k : ordinate) righe.push_back(lette[k]);
    } else if (tenute == m.perInsieme.constEnd()) {
        leggiRegole(m, sqlInsieme(), codice, &righe);
    } else {
        bool intere = false;
        if (perRowid && !codiceControllo.isEmpty()) intere = tutteLeRighe(m, tenute.key(), codiceControllo);
        if (intere) {
            auto ordinate = *tenute;
            std::sort(ordinate.begin(), ordinate.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            righe.reserve(ordinate.size());
            for (const auto& r : ordinate) righe.push_back(*r.second);
        } else {
            std::vector<qint64> id, mancanti;
            auto rs = dbMemoria().openRecordset(QStringLiteral("SELECT rowid FROM Ctr_Detail WHERE CodiceControllo = ?") + ordine,
                                                codice, dao::dbOpenSnapshot);
            for (; !rs->eof(); rs->moveNext()) id.push_back(primoNumero(*rs));
            rs->close();
            for (qint64 r : id)
                if (!m.riga(r)) mancanti.push_back(r);
            // At most 500 a query (the engine takes 999 parameters).
            for (size_t da = 0; da < mancanti.size(); da += 500) {
                const size_t n = std::min<size_t>(500, mancanti.size() - da);
                dao::Params parametri;
                for (size_t k = 0; k < n; ++k) parametri << vb::Variant(static_cast<double>(mancanti[da + k]));
                leggiRegole(m, QStringLiteral("SELECT rowid, * FROM Ctr_Detail WHERE rowid IN (") +
                                   QStringList(static_cast<qsizetype>(n), QStringLiteral("?")).join(QStringLiteral(", ")) +
                                   QLatin1Char(')'),
                            parametri, nullptr);
            }
            righe.reserve(id.size());
            for (qint64 r : id)
                if (const Regola* tenuta = m.riga(r)) righe.push_back(*tenuta);
        }
    }
    m.insiemiLetti << codiceControllo;
    return *m.insiemi.insert(chiave, std::move(righe));
}

}  // namespace

Regola regolaDa(dao::Recordset& rs) {
    Regola r;
    ColonneRegola(rs).leggi(r);
    return r;
}

QString sqlCodiciPratica() { return QStringLiteral("SELECT DISTINCT codiceModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ?"); }

void lettureRegole(const QStringList& insiemi, std::vector<std::pair<QString, dao::Params>>& letture) {
    // The first form's set comes whole (the run holds none of its rows yet);
    // the later ones' rows mostly come with the rows by form code, which the
    // first form's walk reads, and are counted.
    for (qsizetype i = 0; i < insiemi.size(); ++i) {
        if (i == 0) letture.emplace_back(sqlInsieme(), dao::Params{insiemi[i]});
        letture.emplace_back(sqlContaInsieme(), dao::Params{insiemi[i]});
    }
}

const Regole& regoleDi(const QString& codiceControllo) {
    auto& m = *memoriaCorsa();
    const QString k = maiuscole(codiceControllo);
    auto i = m.insiemi.constFind(k);
    // The rows in the order of the rule set's index.
    if (i != m.insiemi.constEnd()) return *i;
    return leggiInsieme(m, k, codiceControllo, false);
}

const Regole& regoleDelRiquadro(const QString& codiceControllo, long y) {
    auto& m = *memoriaCorsa();
    const QString k = maiuscole(codiceControllo);
    auto i = m.riquadri.find(k);
    if (i == m.riquadri.end()) {
        // The set's rows are split by panel once: each panel's walk takes its own.
        QHash<long, Regole> perRiquadro;
        // A panel's rows mostly come together: its list is looked up once for them.
        Regole* delRiquadro = nullptr;
        long riquadro = 0;
        for (const Regola& r : regoleDi(codiceControllo)) {
            if (!delRiquadro || r.Coord_Y != riquadro) {
                riquadro = r.Coord_Y;
                delRiquadro = &perRiquadro[riquadro];
            }
            delRiquadro->push_back(r);
        }
        i = m.riquadri.insert(k, std::move(perRiquadro));
    }
    static const Regole nessuna;
    const auto righe = i->constFind(y);
    return righe == i->constEnd() ? nessuna : *righe;
}

const Regole& regoleDelRiquadro(const QString& codiceControllo, const QString& x, long y) {
    auto& m = *memoriaCorsa();
    auto& delInsieme = m.riquadriVuoto[maiuscole(codiceControllo)];
    const std::pair<QString, long> k{chiaveCodice(x), y};
    auto i = delInsieme.find(k);
    if (i != delInsieme.end()) return i->second;
    Regole regole;
    const Regole& delRiquadro = regoleDelRiquadro(codiceControllo, y);
    regole.reserve(delRiquadro.size());
    for (const Regola& r : delRiquadro)
        if (ugualiSenzaMaiuscole(r.Coord_X, x)) regole.push_back(r);
    regole.ordinaStabile([](const Regola& a, const Regola& b) {
        return a.Orderkey != b.Orderkey ? a.Orderkey < b.Orderkey : a.Coord_Z < b.Coord_Z;
    });
    return delInsieme.emplace(k, std::move(regole)).first->second;
}

namespace {

// Reads the rows by form code of every code of the filing not read yet, and
// of x, in one pass over the table; each code's rows in the table's order.
void leggiRegoleDeiModuli(Contesto::Memoria& m, const QString& x) {
    dao::Database& d = dbMemoria();
    if (!m.codiciLetti) {
        m.codiciLetti = true;
        if (contesto().idPratica > 0) {
            auto rs = d.openRecordset(sqlCodiciPratica(), dao::Params{vb::Variant(contesto().idPratica)}, dao::dbOpenSnapshot);
            for (; !rs->eof(); rs->moveNext()) {
                const vb::Variant v = rs->fields(0).value();
                if (!v.isNull()) m.codiciPratica.insert(v.toText());
            }
            rs->close();
        }
    }
    QStringList codici;
    QSet<QString> chiavi;
    auto aggiungi = [&](const QString& codice) {
        const QString k = chiaveCodice(codice);
        if (!m.moduli.contains(k) && !chiavi.contains(k)) {
            chiavi.insert(k);
            codici << codice;
        }
    };
    aggiungi(x);
    for (const QString& c : std::as_const(m.codiciPratica)) aggiungi(c);
    for (const QString& k : std::as_const(chiavi)) m.moduli.insert(k, Regole());
    // Each code's rows with their rowids: first those the run holds (every
    // row of the rule sets read whole among them), then those the table has
    // besides, read in one pass that leaves out the rule sets read whole.
    QHash<QString, std::vector<std::pair<qint64, const Regola*>>> perCodice;
    for (const auto& d : m.datiRighe) {
        if (d.xNullo) continue;
        const QString codice = chiaveCodice(d.regola->Coord_X);
        if (chiavi.contains(codice)) perCodice[codice].emplace_back(d.rowid, d.regola);
    }
    // At most 200 codes a pass, and the rule sets left out while the engine's
    // 999 parameters allow (else their rows are read and passed over).
    const bool escludi = !m.insiemiLetti.isEmpty() && m.insiemiLetti.size() <= 700;
    for (qsizetype da = 0; da < codici.size(); da += 200) {
        const QStringList parte = codici.mid(da, 200);
        dao::Params parametri;
        for (const QString& c : parte) parametri << vb::Variant(c);
        QString sql = QStringLiteral("SELECT rowid, * FROM Ctr_Detail WHERE Coord_X IN (") +
                      QStringList(parte.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + QLatin1Char(')');
        if (escludi) {
            // Compared as the column compares (NOT IN leaves out a Null code: asked for apart).
            sql += QStringLiteral(" AND (CodiceControllo IS NULL OR CodiceControllo NOT IN (") +
                   QStringList(m.insiemiLetti.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + QStringLiteral("))");
            for (const QString& c : std::as_const(m.insiemiLetti)) parametri << vb::Variant(c);
        }
        Regole lette;
        std::vector<qint64> id;
        leggiRegole(m, sql, parametri, &lette, &id);
        // Rows of one code mostly come together: its list is looked up once for them.
        std::vector<std::pair<qint64, const Regola*>>* righe = nullptr;
        QString codiceRighe;
        for (size_t k = 0; k < lette.size(); ++k) {
            if (!righe || lette[k].Coord_X != codiceRighe) {
                codiceRighe = lette[k].Coord_X;
                righe = &perCodice[chiaveCodice(codiceRighe)];
            }
            righe->emplace_back(id[k], &lette[k]);
        }
    }
    // Each code's rows in the table's order, a row held and read again once.
    for (auto i = perCodice.begin(); i != perCodice.end(); ++i) {
        auto modulo = m.moduli.find(i.key());
        if (modulo == m.moduli.end()) continue;
        auto& righe = *i;
        std::sort(righe.begin(), righe.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        righe.erase(std::unique(righe.begin(), righe.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
                    righe.end());
        Regole& regole = *modulo;
        regole.reserve(righe.size());
        for (const auto& r : righe) regole.push_back(*r.second);
    }
}

}  // namespace

void caricaRegole(const QString& codiceControllo, const QString& x) {
    auto& m = *memoriaCorsa();
    const QString insieme = maiuscole(codiceControllo);
    if (m.insiemi.contains(insieme) || m.moduliChiesti.contains(chiaveCodice(x))) return;
    m.moduliChiesti.insert(chiaveCodice(x));
    // The rule set in the table's order; the rows by form code come with the
    // first look-up by coordinate.
    leggiInsieme(m, insieme, codiceControllo, true);
    if (!x.isEmpty()) m.codiciPratica.insert(x);
}

const Regole& regoleDelModulo(const QString& x) {
    auto& m = *memoriaCorsa();
    const QString k = chiaveCodice(x);
    m.moduliChiesti.insert(k);
    auto i = m.moduli.find(k);
    if (i == m.moduli.end()) {
        leggiRegoleDeiModuli(m, x);
        i = m.moduli.find(k);
    }
    return *i;
}

size_t Regole::trova(long y, long z, size_t da) const {
    if (coordinate_.size() != righe_.size()) {
        coordinate_.clear();
        coordinate_.reserve(righe_.size());
        for (const Regola* r : righe_) coordinate_.emplace_back(r->Coord_Y, r->Coord_Z);
    }
    for (size_t i = da; i < coordinate_.size(); ++i)
        if (coordinate_[i].first == y && coordinate_[i].second == z) return i;
    return righe_.size();
}

const Regola* regolaCoordinata(const QString& x, long y, long z) {
    const Regole& regole = regoleDelModulo(x);
    const size_t i = regole.trova(y, z);
    return i < regole.size() ? &regole[i] : nullptr;
}

namespace {

using Righe = Contesto::Memoria::Righe;
using RighePtr = Contesto::Memoria::RighePtr;

RighePtr nuoveRighe(const QString& sql, const dao::Params& parametri) {
    auto r = std::make_shared<Righe>();
    r->memorizzate = dbMemoria().openRecordset(sql, parametri, dao::dbOpenSnapshot);
    return r;
}

// The run's copy of a query's rows, never moved from its first row.
const RighePtr& righeMemorizzate(const QString& sql, const dao::Params& parametri) {
    auto& m = memoriaCorsa()->righe;
    const QString k = chiaveRighe(sql, parametri);
    auto i = m.find(k);
    if (i == m.end()) i = m.insert(k, nuoveRighe(sql, parametri));
    return *i;
}

}  // namespace

QString sqlChiave(const QString& tabella, const QString& colonna) {
    auto& m = memoriaCorsa()->sqlChiavi;
    const QString k = tabella % QChar(0x1F) % colonna;
    auto i = m.constFind(k);
    if (i != m.constEnd()) return *i;
    const QString primaria = chiavePrimaria(tabella);
    return *m.insert(k, QStringLiteral("SELECT * FROM ") + sqlTabella(tabella) + QStringLiteral(" WHERE ") +
                            sqlColonna(tabella, colonna) + QStringLiteral(" = ?") +
                            (primaria.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + sqlColonna(tabella, primaria)));
}

namespace {

// The rows of a table for one value of a column (righeChiave and
// primaRigaChiave), kept by table, column and value: no text is built per look-up.
const RighePtr& righeDellaColonna(const QString& tabella, const QString& colonna, const vb::Variant& valore) {
    Contesto::Memoria& memoria = *memoriaCorsa();
    auto& u = memoria.ultimaColonna;
    auto stesso = [](const QString& a, const QString& b) { return a.constData() == b.constData() && a.size() == b.size(); };
    const bool intero = valore.varType() == vb::VarType::Long || valore.varType() == vb::VarType::Integer;
    if (u.righe && intero && u.chiave.tipo == static_cast<int>(valore.varType()) && u.chiave.intero == valore.toLong() &&
        stesso(u.tabella, tabella) && stesso(u.colonna, colonna))
        return u.righe;
    auto& m = memoria.righeColonna;
    const ChiaveColonna k(tabella, colonna, valore);
    auto i = m.find(k);
    if (i == m.end()) i = m.insert(k, nuoveRighe(sqlChiave(tabella, colonna), dao::Params{valore}));
    u.tabella = tabella;
    u.colonna = colonna;
    u.chiave = k;
    u.righe = *i;
    return *i;
}

// A cursor over the rows: one given back before, else a new copy.
dao::RecordsetPtr cursoreDi(Contesto::Memoria& m, const RighePtr& righe) {
    dao::RecordsetPtr cursore;
    if (!righe->liberi.empty()) {
        cursore = std::move(righe->liberi.back());
        righe->liberi.pop_back();
        // Back at the first row, as a new copy starts (an empty set has none).
        if (!(cursore->bof() && cursore->eof())) cursore->moveFirst();
    } else {
        cursore = righe->memorizzate->clone();
    }
    m.prestiti.insert(cursore.get(), {cursore, righe, m.generazioneRighe});
    return cursore;
}

}  // namespace

dao::RecordsetPtr righeDati(const QString& sql, const dao::Params& parametri) {
    Contesto::Memoria& m = *memoriaCorsa();
    return cursoreDi(m, righeMemorizzate(sql, parametri));
}

void restituisciRighe(dao::RecordsetPtr& righe) {
    if (!righe) return;
    Contesto::Memoria& m = *memoriaCorsa();
    auto p = m.prestiti.find(righe.get());
    const bool nostro = p != m.prestiti.end() && p->cursore.lock() == righe;
    const RighePtr di = nostro && p->generazione == m.generazioneRighe ? p->righe.lock() : nullptr;
    if (di) {
        di->liberi.push_back(righe);
    } else {
        righe->close();
    }
    if (p != m.prestiti.end()) m.prestiti.erase(p);
    righe.reset();
}

dao::Recordset* primaRiga(const QString& sql, const dao::Params& parametri) {
    const dao::RecordsetPtr& rs = righeMemorizzate(sql, parametri)->memorizzate;
    return rs->eof() ? nullptr : rs.get();
}

dao::Recordset* primaRigaChiave(const QString& tabella, const QString& colonna, const vb::Variant& valore) {
    const dao::RecordsetPtr& rs = righeDellaColonna(tabella, colonna, valore)->memorizzate;
    return rs->eof() ? nullptr : rs.get();
}

void dimenticaRighe() {
    Contesto::Memoria& m = *memoriaCorsa();
    auto chiudi = [](const RighePtr& r) {
        r->memorizzate->close();
        for (auto& c : r->liberi) c->close();
        r->liberi.clear();
    };
    for (const RighePtr& r : std::as_const(m.righe)) chiudi(r);
    for (const RighePtr& r : std::as_const(m.righeColonna)) chiudi(r);
    m.righe.clear();
    m.righeColonna.clear();
    m.ultimaColonna = Contesto::Memoria::UltimaColonna{};
    // Cursors handed out before are closed when given back.
    ++m.generazioneRighe;
}

dao::RecordsetPtr righeChiave(const QString& tabella, const QString& colonna, const vb::Variant& valore) {
    Contesto::Memoria& m = *memoriaCorsa();
    return cursoreDi(m, righeDellaColonna(tabella, colonna, valore));
}

dao::Field& campoInRiga(dao::Recordset& riga, const QString& colonna) {
    int& seguente = memoriaCorsa()->colonnaSeguente;
    dao::Fields& campi = riga.fields();
    // A table's columns have distinct names: the one of that name at the
    // position guessed is the one the look-up by name finds.
    if (seguente < campi.count()) {
        dao::Field& campo = campi[seguente];
        const QString nome = campo.name();
        // (a name beyond ASCII that differs in case is left to the look-up by name)
        if (nome == colonna || confrontoAscii(nome, colonna) == 1) {
            ++seguente;
            return campo;
        }
    }
    const int i = campi.indexOf(colonna);
    if (i < 0) return campi[colonna];  // 3265, as the look-up by name raises it
    seguente = i + 1;
    return campi[i];
}

QStringList partiDi(const QString& testo) {
    auto& m = memoriaCorsa()->parti;
    auto i = m.constFind(testo);
    if (i == m.constEnd()) i = m.insert(testo, vb::split(testo, QStringLiteral("*")));
    return *i;
}

namespace {

// The run's one text of a condition's "*"-part (codes, panels and values
// repeat from one condition to the next).
const QString& parteCondivisa(Contesto::Memoria& m, QStringView p) {
    auto i = m.partiCondivise.find(p);
    if (i == m.partiCondivise.end()) {
        QString testo = p.toString();
        // The key views the text the map keeps (a move keeps its characters where they are).
        const QStringView chiave(testo);
        i = m.partiCondivise.emplace(chiave, std::move(testo)).first;
    }
    return i->second;
}

}  // namespace

CondizioniDivise condizioniDi(const QString& testo) {
    Contesto::Memoria& memoria = *memoriaCorsa();
    auto& m = memoria.condizioni;
    auto i = m.constFind(testo);
    if (i != m.constEnd()) return *i;
    // Groups by "|", conditions by "&", parts by "*", empty pieces included
    // (an empty text has no group, an empty group no condition, an empty
    // condition no part). The separators are found in one pass; the pieces
    // are views of the text between them.
    CondizioniDivise gruppi;
    const qsizetype n = testo.size();
    if (n > 0) {
        const char16_t* s = reinterpret_cast<const char16_t*>(testo.constData());
        QVarLengthArray<qsizetype, 32> sep;
        qsizetype barre = 0;
        for (qsizetype k = 0; k < n; ++k) {
            const char16_t c = s[k];
            if (c == u'|' || c == u'&' || c == u'*') {
                sep.append(k);
                barre += c == u'|';
            }
        }
        const qsizetype ultimo = sep.size();
        sep.append(n);  // the end closes every piece
        auto e = [&](qsizetype j) { return j < ultimo ? s[sep[j]] : u'|'; };
        gruppi.reserve(barre + 1);
        for (qsizetype j = 0, da = 0;;) {
            // The group runs from da to the separator at g.
            qsizetype g = j, ecommerciali = 0;
            for (; e(g) != u'|'; ++g) ecommerciali += e(g) == u'&';
            QList<Condizione> gruppo;
            if (sep[g] > da) {
                gruppo.reserve(ecommerciali + 1);
                for (;;) {
                    qsizetype c = j;
                    while (c < g && e(c) != u'&') ++c;
                    const QStringView condizione(s + da, sep[c] - da);
                    QStringList parti;
                    if (!condizione.isEmpty()) {
                        parti.reserve(c - j + 1);
                        for (qsizetype p = j, inizio = da; p <= c; inizio = sep[p] + 1, ++p)
                            parti.append(parteCondivisa(memoria, QStringView(s + inizio, sep[p] - inizio)));
                    }
                    // A text of one condition is shared, not copied.
                    gruppo.append({condizione.size() == n ? testo : condizione.toString(), std::move(parti)});
                    if (c == g) break;
                    da = sep[c] + 1;
                    j = c + 1;
                }
            }
            gruppi.append(std::move(gruppo));
            if (g == ultimo) break;
            da = sep[g] + 1;
            j = g + 1;
        }
    }
    return *m.emplace(testo, std::move(gruppi));
}

newZelvoDll3::Scripting& funzioniRegole() {
    auto& f = memoriaCorsa()->funzioni;
    if (!f) f = std::make_unique<newZelvoDll3::Scripting>();
    return *f;
}

namespace {
QString chiaveDellaTabella(const QString& tabella);
}  // namespace

QString chiavePrimaria(const QString& tabella) {
    auto& m = memoriaCorsa()->chiavi;
    auto i = m.find(tabella);
    if (i == m.end()) i = m.insert(tabella, chiaveDellaTabella(tabella));
    return *i;
}

QString nomeID(const QString& tabella, const QString& x, bool mostraMessaggi) {
    auto& m = memoriaCorsa()->nomiID;
    if (auto t = m.constFind(tabella); t != m.constEnd())
        if (auto i = t->constFind(x); i != t->constEnd()) return *i;
    // On a local file the key column comes with the catalogue's row the run
    // reads once for its code; on a server by its own query, which the
    // callers' reads ahead ask for.
    const dao::DatabasePtr& db = contesto().db;
    const QString nome =
        db && !db->onServer()
            ? commonDB::LeggiNomeID(db, tabella, x, mostraMessaggi, chiavePrimaria,
                                    [](const QString& codice) -> std::optional<QString> {
                                        dao::Recordset* riga = catalogoModulo(codice);
                                        if (!riga) return std::nullopt;
                                        return riga->value(QStringLiteral("NomeCampoChiave")).toText();
                                    })
            : commonDB::LeggiNomeID(db, tabella, x, mostraMessaggi, chiavePrimaria);
    // A name that could not be read is asked again (and explained again).
    if (!nome.isEmpty()) m[tabella].insert(x, nome);
    return nome;
}

namespace {

// The schema's table (3265 when the database does not have it).
const Contesto::Memoria::Tabella& tabellaSchema(const QString& nome) {
    auto& m = memoriaCorsa()->tabelle;
    // A name met before as it is spelled is found without a copy.
    if (auto esatta = m.constFind(nome); esatta != m.constEnd()) return **esatta;
    const QString k = nome.trimmed().toUpper();
    auto i = m.find(k);
    if (i == m.end()) {
        auto t = std::make_shared<Contesto::Memoria::Tabella>();
        t->definizione = dbMemoria().tableDefs()[nome.trimmed()];
        t->nome = t->definizione->name();
        i = m.insert(k, t);
    }
    // (An insertion may move the hash's entries: the table is held first.)
    const std::shared_ptr<Contesto::Memoria::Tabella> t = *i;
    if (nome != k) m.insert(nome, t);
    return *t;
}

// The first column of the table's primary index, "" without one or without
// the table (commonDB's LeggiChiavePrimaria, on the definition read once).
QString chiaveDellaTabella(const QString& tabella) {
    if (tabella != tabella.trimmed() || !contesto().db) return commonDB::LeggiChiavePrimaria(contesto().db, tabella);
    try {
        dao::TableDef& definizione = *tabellaSchema(tabella).definizione;
        QString chiave;
        for (int i = 0; i < definizione.indexes().count(); ++i) {
            dao::Index& indice = definizione.indexes()[i];
            if (indice.primary()) chiave = indice.fields()[0].name();
        }
        return chiave;
    } catch (...) {
        return QString();
    }
}

}  // namespace

QString sqlTabella(const QString& tabella) { return QLatin1Char('[') + tabellaSchema(tabella).nome + QLatin1Char(']'); }

QString sqlColonna(const QString& tabella, const QString& colonna) {
    auto& t = const_cast<Contesto::Memoria::Tabella&>(tabellaSchema(tabella));
    const QString k = colonna.trimmed().toUpper();
    auto c = t.colonne.constFind(k);
    if (c == t.colonne.constEnd()) {
        dao::Fields& campi = t.definizione->fields();
        const int i = campi.indexOf(colonna.trimmed());
        if (i < 0) throw vb::Errore(3265, colonna);
        c = t.colonne.insert(k, campi[i].name());
    }
    return QLatin1Char('[') + *c + QLatin1Char(']');
}

QString sqlCatalogoModulo() {
    return QStringLiteral("SELECT Modello, Descrizione, NomeTabella, NomeCampoChiave FROM CODIFICA_MODULO WHERE Identificativo = ?");
}

dao::Recordset* catalogoModulo(const QString& x) { return primaRiga(sqlCatalogoModulo(), dao::Params{x}); }

QString tabellaModulo(const QString& x) {
    auto& m = memoriaCorsa()->tabelleModulo;
    auto i = m.find(x);
    if (i == m.end()) {
        dao::Recordset* riga = catalogoModulo(x);
        i = m.insert(x, riga ? riga->value(QStringLiteral("NomeTabella")).toText() : QString());
    }
    return *i;
}

QString sqlRiquadriCodificati() { return QStringLiteral("SELECT CodY FROM XMLCodifica WHERE CodX = ?"); }

bool riquadroCodificato(const QString& x, long y) {
    auto& m = memoriaCorsa()->codificati;
    auto i = m.find(x);
    if (i == m.end()) {
        QSet<long> riquadri;
        auto rs = dbMemoria().openRecordset(sqlRiquadriCodificati(), dao::Params{x}, dao::dbOpenSnapshot);
        for (; !rs->eof(); rs->moveNext()) {
            const QString codY = rs->fields(0).value().toText();
            // The panel is coded with two digits ("05"); other spellings do not match.
            if (codY.size() == 2 && codY.at(0).isDigit() && codY.at(1).isDigit()) riquadri.insert(codY.toLong());
        }
        rs->close();
        i = m.insert(x, riquadri);
    }
    return i->contains(y);
}

}  // namespace Validazione
