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

namespace Validazione {

struct Contesto::Memoria {
    QHash<QString, Regole> insiemi;  // by rule set (in capitals)
    QHash<QString, Regole> moduli;   // by form code (in capitals)
    QHash<QString, dao::RecordsetPtr> righe;
    QHash<QString, QString> nomiID;
    // A table of the schema: its name as the database spells it and its
    // columns by name in capitals; read once.
    struct Tabella {
        QString nome;
        QHash<QString, QString> colonne;
    };
    QHash<QString, std::shared_ptr<Tabella>> tabelle;
    QHash<QString, QString> chiavi;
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

const Regole& regoleDi(const QString& codiceControllo) {
    auto& m = memoriaCorsa()->insiemi;
    const QString k = codiceControllo.toUpper();
    auto i = m.find(k);
    if (i == m.end())
        i = m.insert(k, leggiRegole(dbMemoria(), QStringLiteral("SELECT * FROM Ctr_Detail WHERE CodiceControllo = ?"),
                                    dao::Params{codiceControllo}));
    return *i;
}

void caricaRegole(const QString& codiceControllo, const QString& x) {
    auto& m = *memoriaCorsa();
    const QString insieme = codiceControllo.toUpper(), modulo = x.toUpper();
    if (m.insiemi.contains(insieme) || m.moduli.contains(modulo)) return;
    const Regole tutte = leggiRegole(dbMemoria(), QStringLiteral("SELECT * FROM Ctr_Detail WHERE CodiceControllo = ? OR Coord_X = ?"),
                                     dao::Params{codiceControllo, x});
    Regole diInsieme, diModulo;
    for (const Regola& r : tutte) {
        if (r.CodiceControllo.compare(codiceControllo, Qt::CaseInsensitive) == 0) diInsieme.push_back(r);
        if (r.Coord_X.compare(x, Qt::CaseInsensitive) == 0) diModulo.push_back(r);
    }
    m.insiemi.insert(insieme, diInsieme);
    m.moduli.insert(modulo, diModulo);
}

const Regole& regoleDelModulo(const QString& x) {
    auto& m = memoriaCorsa()->moduli;
    const QString k = x.toUpper();
    auto i = m.find(k);
    if (i == m.end())
        i = m.insert(k, leggiRegole(dbMemoria(), QStringLiteral("SELECT * FROM Ctr_Detail WHERE Coord_X = ?"), dao::Params{x}));
    return *i;
}

const Regola* regolaCoordinata(const QString& x, long y, long z) {
    for (const Regola& r : regoleDelModulo(x))
        if (r.Coord_Y == y && r.Coord_Z == z) return &r;
    return nullptr;
}

namespace {

// The run's copy of a query's rows, never moved from its first row.
const dao::RecordsetPtr& righeMemorizzate(const QString& sql, const dao::Params& parametri) {
    auto& m = memoriaCorsa()->righe;
    const QString k = chiaveRighe(sql, parametri);
    auto i = m.find(k);
    if (i == m.end()) i = m.insert(k, dbMemoria().openRecordset(sql, parametri, dao::dbOpenSnapshot));
    return *i;
}

QString sqlChiave(const QString& tabella, const QString& colonna) {
    const QString primaria = chiavePrimaria(tabella);
    return QStringLiteral("SELECT * FROM ") + sqlTabella(tabella) + QStringLiteral(" WHERE ") + sqlColonna(tabella, colonna) +
           QStringLiteral(" = ?") + (primaria.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + sqlColonna(tabella, primaria));
}

}  // namespace

dao::RecordsetPtr righeDati(const QString& sql, const dao::Params& parametri) {
    return righeMemorizzate(sql, parametri)->clone();
}

dao::Recordset* primaRiga(const QString& sql, const dao::Params& parametri) {
    const dao::RecordsetPtr& rs = righeMemorizzate(sql, parametri);
    return rs->eof() ? nullptr : rs.get();
}

dao::Recordset* primaRigaChiave(const QString& tabella, const QString& colonna, const vb::Variant& valore) {
    return primaRiga(sqlChiave(tabella, colonna), dao::Params{valore});
}

void dimenticaRighe() {
    for (auto& r : memoriaCorsa()->righe) r->close();
    memoriaCorsa()->righe.clear();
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
