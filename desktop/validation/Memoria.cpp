// What a validation run reads once: the rule tables, the schema's names and
// keys, the catalogue, the coded panels and the data rows of the rule-table
// pass. The tables of rules and the schema do not change during a run; the
// data rows are forgotten whenever the run writes rows of a form.

#include "desktop/validation/Validazione.h"

#include "core/data/commonDB.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <vector>

namespace Validazione {

struct Contesto::Memoria {
    QHash<QString, Regole> insiemi;  // by rule set (in capitals)
    QHash<QString, Regole> moduli;   // by form code (in capitals)
    // The form codes of the filing, whose rows by form code are read in one
    // pass at the first need (the column has no index: each read is a scan).
    QSet<QString> codiciPratica;
    bool codiciLetti = false;
    // The codes whose rows the run has asked for (read with their rule set,
    // or looked up by coordinate): a rule set read later comes by its index.
    QSet<QString> moduliChiesti;
    // Every rule row the run has read, by its rowid: a row that belongs to a
    // rule set and to a form code is read once. The rows stay in the batches
    // they were read in, or (read by form code) in their code's vector of
    // moduli, never changed after, so never moved; the index points at them.
    std::vector<Regole> lotti;
    QHash<qint64, const Regola*> perRiga;
    // Keeps a batch of rows read with their rowids; a row read before keeps
    // its first copy.
    void ricorda(Regole&& lotto, const std::vector<qint64>& rowid) {
        perRiga.reserve(perRiga.size() + static_cast<qsizetype>(lotto.size()));
        lotti.push_back(std::move(lotto));
        const Regole& righe = lotti.back();
        for (size_t k = 0; k < righe.size(); ++k)
            if (!perRiga.contains(rowid[k])) perRiga.insert(rowid[k], &righe[k]);
    }
    QHash<QString, dao::RecordsetPtr> righe;
    // The cursors over those rows that were given back, by query, and those
    // handed out (by address, with the query and the rows' generation):
    // a walk takes a cursor given back before instead of a new copy.
    struct Prestito {
        std::weak_ptr<dao::Recordset> cursore;
        QString chiave;
        quint64 generazione = 0;
    };
    QHash<QString, std::vector<dao::RecordsetPtr>> cursoriLiberi;
    QHash<const dao::Recordset*, Prestito> prestiti;
    quint64 generazioneRighe = 0;
    QHash<QString, QString> nomiID;
    // A table of the schema: its name as the database spells it and its
    // columns by name in capitals; read once.
    struct Tabella {
        QString nome;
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
    for (const vb::Variant& p : parametri) k += QChar(0x1F) + QString::number(static_cast<int>(p.varType())) + QLatin1Char(':') + p.toText();
    return k;
}

}  // namespace

namespace {

// The rowids a query of Ctr_Detail gives (its first column), in its order.
std::vector<qint64> rowidRegole(const QString& sql, const dao::Params& parametri) {
    std::vector<qint64> id;
    auto rs = dbMemoria().openRecordset(sql, parametri, dao::dbOpenSnapshot);
    for (; !rs->eof(); rs->moveNext()) id.push_back(static_cast<qint64>(rs->fields(0).value().toDouble()));
    rs->close();
    return id;
}

// Reads the rule rows of these rowids that the run has not read yet.
void leggiRighe(Contesto::Memoria& m, const std::vector<qint64>& id) {
    std::vector<qint64> mancanti;
    for (qint64 r : id)
        if (!m.perRiga.contains(r)) mancanti.push_back(r);
    std::sort(mancanti.begin(), mancanti.end());
    mancanti.erase(std::unique(mancanti.begin(), mancanti.end()), mancanti.end());
    // At most 500 a query (the engine takes 999 parameters).
    for (size_t da = 0; da < mancanti.size(); da += 500) {
        const size_t n = std::min<size_t>(500, mancanti.size() - da);
        dao::Params parametri;
        for (size_t k = 0; k < n; ++k) parametri << vb::Variant(static_cast<double>(mancanti[da + k]));
        auto rs = dbMemoria().openRecordset(QStringLiteral("SELECT rowid, * FROM Ctr_Detail WHERE rowid IN (") +
                                                QStringList(static_cast<qsizetype>(n), QStringLiteral("?")).join(QStringLiteral(", ")) +
                                                QLatin1Char(')'),
                                            parametri, dao::dbOpenSnapshot);
        std::vector<qint64> lette;
        Regole regole = leggiRegole(*rs, &lette);
        rs->close();
        m.ricorda(std::move(regole), lette);
    }
}

// The rule rows of these rowids, in that order.
Regole righeRegole(Contesto::Memoria& m, const std::vector<qint64>& id) {
    leggiRighe(m, id);
    Regole regole;
    regole.reserve(id.size());
    for (qint64 r : id) {
        auto i = m.perRiga.constFind(r);
        if (i != m.perRiga.constEnd()) regole.push_back(**i);
    }
    return regole;
}

}  // namespace

const Regole& regoleDi(const QString& codiceControllo) {
    auto& mem = *memoriaCorsa();
    auto& m = mem.insiemi;
    const QString k = codiceControllo.toUpper();
    auto i = m.find(k);
    // The rows in the order of the rule set's index.
    if (i == m.end())
        i = m.insert(k, righeRegole(mem, rowidRegole(QStringLiteral("SELECT rowid FROM Ctr_Detail WHERE CodiceControllo = ?"),
                                                     dao::Params{codiceControllo})));
    return *i;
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

// Reads the rows by form code of every code of the filing not read yet, and
// of x, in one pass over the table; each code's rows in the table's order.
void leggiRegoleDeiModuli(Contesto::Memoria& m, const QString& x) {
    dao::Database& d = dbMemoria();
    if (!m.codiciLetti) {
        m.codiciLetti = true;
        if (contesto().idPratica > 0) {
            auto rs = d.openRecordset(QStringLiteral("SELECT DISTINCT codiceModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ?"),
                                      dao::Params{vb::Variant(contesto().idPratica)}, dao::dbOpenSnapshot);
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
    // One pass reads the rows of every code (a row the run has read already
    // keeps its first copy and is not read again): no pass for the rowids,
    // then one for the rows. Each code's rows, in the table's order, go to
    // its vector; a new row is moved there, not copied, and is found by its
    // rowid there once the vector is in place (never changed after).
    struct Righe {
        Regole regole;
        std::vector<qint64> id;
        std::vector<bool> nuova;
    };
    QHash<QString, Righe> perCodice;
    // At most 200 codes a pass (the engine takes 999 parameters).
    for (qsizetype da = 0; da < codici.size(); da += 200) {
        const QStringList parte = codici.mid(da, 200);
        dao::Params parametri;
        for (const QString& c : parte) parametri << vb::Variant(c);
        auto rs = d.openRecordset(QStringLiteral("SELECT rowid, * FROM Ctr_Detail WHERE Coord_X IN (") +
                                      QStringList(parte.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
                                      QStringLiteral(") ORDER BY rowid"),
                                  parametri, dao::dbOpenSnapshot);
        std::vector<qint64> tutte, nuove;
        Regole regole = leggiRegoleNuove(*rs, tutte, nuove, m.perRiga);
        rs->close();
        // The new rows are those of tutte that nuove lists, in the same order.
        size_t k = 0;
        for (qint64 id : tutte) {
            const bool nuova = k < nuove.size() && nuove[k] == id;
            Regola* letta = nuova ? &regole[k++] : nullptr;
            const Regola& r = nuova ? *letta : **m.perRiga.constFind(id);
            Righe& righe = perCodice[chiaveCodice(r.Coord_X)];
            if (nuova)
                righe.regole.push_back(std::move(*letta));
            else
                righe.regole.push_back(r);
            righe.id.push_back(id);
            righe.nuova.push_back(nuova);
        }
    }
    for (auto i = perCodice.begin(); i != perCodice.end(); ++i) {
        auto modulo = m.moduli.find(i.key());
        if (modulo == m.moduli.end()) continue;
        *modulo = std::move(i->regole);
        const Regole& righe = *modulo;
        m.perRiga.reserve(m.perRiga.size() + static_cast<qsizetype>(righe.size()));
        for (size_t k = 0; k < righe.size(); ++k)
            if (i->nuova[k] && !m.perRiga.contains(i->id[k])) m.perRiga.insert(i->id[k], &righe[k]);
    }
}

}  // namespace

void caricaRegole(const QString& codiceControllo, const QString& x) {
    auto& m = *memoriaCorsa();
    const QString insieme = codiceControllo.toUpper();
    if (m.insiemi.contains(insieme) || m.moduliChiesti.contains(chiaveCodice(x))) return;
    m.moduliChiesti.insert(chiaveCodice(x));
    // The rule set by its index, in the table's order; the rows by form code
    // come with the first look-up by coordinate.
    m.insiemi.insert(insieme, righeRegole(m, rowidRegole(QStringLiteral("SELECT rowid FROM Ctr_Detail WHERE CodiceControllo = ? "
                                                                        "ORDER BY rowid"),
                                                         dao::Params{codiceControllo})));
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

const Regola* regolaCoordinata(const QString& x, long y, long z) {
    for (const Regola& r : regoleDelModulo(x))
        if (r.Coord_Y == y && r.Coord_Z == z) return &r;
    return nullptr;
}

namespace {

// The run's copy of a query's rows (k: its chiaveRighe), never moved from its first row.
const dao::RecordsetPtr& righeMemorizzate(const QString& k, const QString& sql, const dao::Params& parametri) {
    auto& m = memoriaCorsa()->righe;
    auto i = m.find(k);
    if (i == m.end()) i = m.insert(k, dbMemoria().openRecordset(sql, parametri, dao::dbOpenSnapshot));
    return *i;
}
const dao::RecordsetPtr& righeMemorizzate(const QString& sql, const dao::Params& parametri) {
    return righeMemorizzate(chiaveRighe(sql, parametri), sql, parametri);
}

QString sqlChiave(const QString& tabella, const QString& colonna) {
    auto& m = memoriaCorsa()->sqlChiavi;
    const QString k = tabella + QChar(0x1F) + colonna;
    auto i = m.constFind(k);
    if (i != m.constEnd()) return *i;
    const QString primaria = chiavePrimaria(tabella);
    return *m.insert(k, QStringLiteral("SELECT * FROM ") + sqlTabella(tabella) + QStringLiteral(" WHERE ") +
                            sqlColonna(tabella, colonna) + QStringLiteral(" = ?") +
                            (primaria.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + sqlColonna(tabella, primaria)));
}

}  // namespace

dao::RecordsetPtr righeDati(const QString& sql, const dao::Params& parametri) {
    Contesto::Memoria& m = *memoriaCorsa();
    const QString k = chiaveRighe(sql, parametri);
    const dao::RecordsetPtr& memorizzate = righeMemorizzate(k, sql, parametri);
    dao::RecordsetPtr cursore;
    auto liberi = m.cursoriLiberi.find(k);
    if (liberi != m.cursoriLiberi.end() && !liberi->empty()) {
        cursore = std::move(liberi->back());
        liberi->pop_back();
        // Back at the first row, as a new copy starts (an empty set has none).
        if (!(cursore->bof() && cursore->eof())) cursore->moveFirst();
    } else {
        cursore = memorizzate->clone();
    }
    m.prestiti.insert(cursore.get(), {cursore, k, m.generazioneRighe});
    return cursore;
}

void restituisciRighe(dao::RecordsetPtr& righe) {
    if (!righe) return;
    Contesto::Memoria& m = *memoriaCorsa();
    auto p = m.prestiti.find(righe.get());
    const bool nostro = p != m.prestiti.end() && p->cursore.lock() == righe;
    if (nostro && p->generazione == m.generazioneRighe) {
        m.cursoriLiberi[p->chiave].push_back(righe);
    } else {
        righe->close();
    }
    if (p != m.prestiti.end()) m.prestiti.erase(p);
    righe.reset();
}

dao::Recordset* primaRiga(const QString& sql, const dao::Params& parametri) {
    const dao::RecordsetPtr& rs = righeMemorizzate(sql, parametri);
    return rs->eof() ? nullptr : rs.get();
}

dao::Recordset* primaRigaChiave(const QString& tabella, const QString& colonna, const vb::Variant& valore) {
    return primaRiga(sqlChiave(tabella, colonna), dao::Params{valore});
}

void dimenticaRighe() {
    Contesto::Memoria& m = *memoriaCorsa();
    for (auto& r : m.righe) r->close();
    m.righe.clear();
    for (auto& liberi : m.cursoriLiberi)
        for (auto& r : liberi) r->close();
    m.cursoriLiberi.clear();
    // Cursors handed out before are closed when given back.
    ++m.generazioneRighe;
}

dao::RecordsetPtr righeChiave(const QString& tabella, const QString& colonna, const vb::Variant& valore) {
    return righeDati(sqlChiave(tabella, colonna), dao::Params{valore});
}

newZelvoDll3::Scripting& funzioniRegole() {
    auto& f = memoriaCorsa()->funzioni;
    if (!f) f = std::make_unique<newZelvoDll3::Scripting>();
    return *f;
}

QString chiavePrimaria(const QString& tabella) {
    auto& m = memoriaCorsa()->chiavi;
    auto i = m.find(tabella);
    if (i == m.end()) i = m.insert(tabella, commonDB::LeggiChiavePrimaria(contesto().db, tabella));
    return *i;
}

QString nomeID(const QString& tabella, const QString& x, bool mostraMessaggi) {
    auto& m = memoriaCorsa()->nomiID;
    const QString k = tabella + QChar(0x1F) + x;
    auto i = m.find(k);
    if (i != m.end()) return *i;
    const QString nome = commonDB::LeggiNomeID(contesto().db, tabella, x, mostraMessaggi);
    // A name that could not be read is asked again (and explained again).
    if (!nome.isEmpty()) m.insert(k, nome);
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
        dao::TableDefPtr def = dbMemoria().tableDefs()[nome.trimmed()];
        t->nome = def->name();
        for (int c = 0; c < def->fields().count(); ++c) {
            const QString colonna = def->fields()[c].name();
            t->colonne.insert(colonna.toUpper(), colonna);
        }
        i = m.insert(k, t);
    }
    if (nome != k) m.insert(nome, *i);
    return **i;
}

}  // namespace

QString sqlTabella(const QString& tabella) { return QLatin1Char('[') + tabellaSchema(tabella).nome + QLatin1Char(']'); }

QString sqlColonna(const QString& tabella, const QString& colonna) {
    const auto& t = tabellaSchema(tabella);
    auto c = t.colonne.find(colonna.trimmed().toUpper());
    if (c == t.colonne.end()) throw vb::Errore(3265, colonna);
    return QLatin1Char('[') + *c + QLatin1Char(']');
}

QString tabellaModulo(const QString& x) {
    auto& m = memoriaCorsa()->tabelleModulo;
    auto i = m.find(x);
    if (i == m.end()) {
        QString chiave;
        i = m.insert(x, commonDB::LeggiNomeTabella(contesto().db, x, chiave));
    }
    return *i;
}

bool riquadroCodificato(const QString& x, long y) {
    auto& m = memoriaCorsa()->codificati;
    auto i = m.find(x);
    if (i == m.end()) {
        QSet<long> riquadri;
        auto rs = dbMemoria().openRecordset(QStringLiteral("SELECT CodY FROM XMLCodifica WHERE CodX = ?"), dao::Params{x},
                                            dao::dbOpenSnapshot);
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
