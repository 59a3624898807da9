/*
 * Reads the panel rules of a control code, and reads, deletes and inserts the stored panel states
 * of a form in a filing. A state is identified by filing, form row, form code and panel:
 * leggiStati filters on the first three, eliminaStato on all four. New states go in singly through
 * aggiungiStato or as a batch through aggiungiStati. Values are bound or set by field, and only
 * column names are joined into the SQL text. Apart from this, DomandeFormaGiuridica objects form a
 * chain of which the newest is the active one.
 */
#include "desktop/framework/RegoleRiquadri.h"

#include <QPair>
#include <QSet>
#include <QStringList>

#include <utility>

namespace RegoleRiquadri {

namespace {
// A flag never filled in, null or empty, reads as false and is not converted.
bool veroRegole(const vb::Variant& v) { return !v.isNull() && !v.isEmpty() && v.toBool(); }
}  // namespace

QString sqlRigaModulo(bool sottoModulo) {
    // The flag picks between two fixed column names. The three marks are bound in the order
    // filing, row id, form code, which a caller running this text itself must keep.
    return QStringLiteral("SELECT * FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND ") +
           (sottoModulo ? QStringLiteral("ID_SottoModulo") : QStringLiteral("IDModulo")) + QStringLiteral(" = ? AND CodiceModulo = ?");
}

dao::RecordsetPtr rigaModulo(dao::Database& db, long idPratica, long idModulo, const QString& codiceModulo,
                             bool sottoModulo) {
    return db.openRecordset(sqlRigaModulo(sottoModulo),
                            dao::Params{vb::Variant(idPratica), vb::Variant(idModulo), codiceModulo},
                            dao::dbOpenSnapshot);
}

// The order by Coord_Y is the order in which leggiRegole returns the rules.
QString sqlRegole() { return QStringLiteral("SELECT * FROM Ctr_Detail WHERE CodiceControllo = ? AND Coord_Z = 0 ORDER BY Coord_Y"); }

// Unlike sqlRegole this keeps the rows of every Coord_Z, adds the rowid and promises no order.
QString sqlRegoleCampi() { return QStringLiteral("SELECT rowid, * FROM Ctr_Detail WHERE CodiceControllo = ?"); }

std::vector<Regola> leggiRegole(dao::Database& db, const QString& codiceControllo) {
    std::vector<Regola> regole;
    auto rs = db.openRecordset(sqlRegole(), dao::Params{codiceControllo}, dao::dbOpenSnapshot);
    for (; !rs->eof(); rs->moveNext()) {
        Regola r;
        r.y = rs->value(QStringLiteral("Coord_Y")).toLong();
        r.x = rs->value(QStringLiteral("Coord_X")).toText();
        r.azione = rs->value(QStringLiteral("AzioneControllo")).toText();
        // Taken as it is read, without the conversion to text or number that the other columns
        // get.
        r.orderKey = rs->value(QStringLiteral("orderKey"));
        r.nome = rs->value(QStringLiteral("nomeCampo")).toText();
        r.schede = rs->value(QStringLiteral("Descrizione_Campo")).toText();
        regole.push_back(r);
    }
    return regole;
}

// The query sets no order, so callers should look a state up by idRiquadro, not by position. A
// form with no stored states gives an empty vector.
std::vector<Stato> leggiStati(dao::Database& db, long idPratica, long idModulo, const QString& codiceModulo) {
    std::vector<Stato> stati;
    auto rs = db.openRecordset(
        QStringLiteral("SELECT * FROM RIQUADRI_X_MODULO WHERE IDPratica = ? AND IDModulo = ? AND CodiceModulo = ?"),
        dao::Params{vb::Variant(idPratica), vb::Variant(idModulo), codiceModulo}, dao::dbOpenSnapshot);
    for (; !rs->eof(); rs->moveNext()) {
        Stato s;
        s.idRiquadro = rs->value(QStringLiteral("IDRiquadro")).toLong();
        s.daCompilare = veroRegole(rs->value(QStringLiteral("daCompilare")));
        s.vietato = veroRegole(rs->value(QStringLiteral("vietato")));
        s.nascosto = veroRegole(rs->value(QStringLiteral("nascosto")));
        s.inizializzata = veroRegole(rs->value(QStringLiteral("Inizializzata")));
        stati.push_back(s);
    }
    return stati;
}

void eliminaStato(dao::Database& db, long idPratica, long idModulo, const QString& codiceModulo, long idRiquadro) {
    db.execute(QStringLiteral("DELETE FROM RIQUADRI_X_MODULO WHERE IDPratica = ? AND IDModulo = ? AND CodiceModulo = ? "
                              "AND IDRiquadro = ?"),
               dao::Params{vb::Variant(idPratica), vb::Variant(idModulo), codiceModulo, vb::Variant(idRiquadro)});
}

void aggiungiStato(dao::Database& db, const StatoNuovo& nuovo) {
    // Names and values are two parallel lists: a column added to one needs its value at the same
    // place in the other.
    QStringList colonne = {QStringLiteral("IDPratica"), QStringLiteral("IDModulo"), QStringLiteral("CodiceModulo"),
                           QStringLiteral("tipoModulo"), QStringLiteral("IDRiquadro"), QStringLiteral("orderKey"),
                           QStringLiteral("DescrizioneRiquadro")};
    dao::Params valori{vb::Variant(nuovo.idPratica), vb::Variant(nuovo.idModulo), nuovo.codiceModulo,
                       vb::Variant(nuovo.tipoModulo), vb::Variant(nuovo.idRiquadro), nuovo.orderKey,
                       nuovo.descrizione.isEmpty() ? vb::Variant::null() : vb::Variant(nuovo.descrizione)};
    // The flag names are this module's own constants.
    for (auto it = nuovo.colonne.cbegin(); it != nuovo.colonne.cend(); ++it) {
        colonne << it.key();
        valori.push_back(vb::Variant(it.value()));
    }
    QStringList segni;
    // One mark for each column: the 7 fixed ones and, say, 2 flags give 9 marks for 9 values.
    for (int i = 0; i < colonne.size(); ++i) segni << QStringLiteral("?");
    db.execute(QStringLiteral("INSERT INTO RIQUADRI_X_MODULO (") + colonne.join(QStringLiteral(", ")) +
                   QStringLiteral(") VALUES (") + segni.join(QStringLiteral(", ")) + QLatin1Char(')'),
               valori);
}

// The condition is never true, so the recordset opens with the table's columns and no rows, ready
// for addNew.
QString sqlNuoviStati() { return QStringLiteral("SELECT * FROM RIQUADRI_X_MODULO WHERE 1 = 0"); }

void aggiungiStati(dao::Database& db, const std::vector<StatoNuovo>& nuovi) {
    // An empty batch leaves before anything is opened or any keys are asked for.
    if (nuovi.empty()) return;
    dao::HeldInserts insieme(db);
    // On a server their row keys come in one draw.
    if (db.onServer()) db.keysAhead(QStringLiteral("RIQUADRI_X_MODULO"), QString(), static_cast<int>(nuovi.size()));
    auto rs = db.openRecordset(sqlNuoviStati(), dao::dbOpenDynaset);
    QSet<QPair<QString, long>> scritti;
    for (const StatoNuovo& n : nuovi) {
        // The separator keeps neighbouring numbers apart: filing 1 with row 12 gives "1|12",
        // filing 11 with row 2 gives "11|2". The form code is compared in upper case, so "s1" and
        // "S1" count as the same form.
        const QPair<QString, long> chiave{QString::number(n.idPratica) + QLatin1Char('|') + QString::number(n.idModulo) +
                                              QLatin1Char('|') + n.codiceModulo.toUpper(),
                                          n.idRiquadro};
        // The first of several equal states wins and later ones are dropped silently, even if
        // their flags differ. Only this batch is compared, not the rows already stored.
        if (scritti.contains(chiave)) continue;
        scritti.insert(chiave);
        rs->addNew();
        rs->setValue(QStringLiteral("IDPratica"), vb::Variant(n.idPratica));
        rs->setValue(QStringLiteral("IDModulo"), vb::Variant(n.idModulo));
        rs->setValue(QStringLiteral("CodiceModulo"), vb::Variant(n.codiceModulo));
        rs->setValue(QStringLiteral("tipoModulo"), vb::Variant(n.tipoModulo));
        rs->setValue(QStringLiteral("IDRiquadro"), vb::Variant(n.idRiquadro));
        rs->setValue(QStringLiteral("orderKey"), n.orderKey);
        // An empty description is stored as null, as aggiungiStato does, so both ways of inserting
        // leave the same row.
        rs->setValue(QStringLiteral("DescrizioneRiquadro"), n.descrizione.isEmpty() ? vb::Variant::null() : vb::Variant(n.descrizione));
        for (auto it = n.colonne.cbegin(); it != n.colonne.cend(); ++it) rs->setValue(it.key(), vb::Variant(it.value()));
        rs->update();
    }
    rs->close();
}

namespace {
// Returns a reference to the pointer, so that the constructor and destructor can replace it as
// well as read it.
DomandeFormaGiuridica*& domandeAttive() {
    static DomandeFormaGiuridica* attive = nullptr;
    return attive;
}
}  // namespace

// The exchange stores this object as the active one and keeps the one it displaced, null for the
// first.
DomandeFormaGiuridica::DomandeFormaGiuridica() : prima_(std::exchange(domandeAttive(), this)) {}

// Objects must end in the reverse order of their creation. With A and then B alive, B's end makes
// A active again and A's end leaves null; ending A first would later bring back a pointer to it.
DomandeFormaGiuridica::~DomandeFormaGiuridica() { domandeAttive() = prima_; }

DomandeFormaGiuridica* DomandeFormaGiuridica::attive() { return domandeAttive(); }

QString codiceModuloBase(dao::Database& db, long idPratica) {
    auto rs = db.openRecordset(
        QStringLiteral("SELECT CodiceModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND ModuloBase = True"),
        dao::Params{vb::Variant(idPratica)}, dao::dbOpenSnapshot);
    // No base form gives an empty string. If several rows were marked, the first one returned
    // would count, and the query sets no order among them.
    return rs->eof() ? QString() : rs->value(QStringLiteral("CodiceModulo")).toText();
}

}  // namespace RegoleRiquadri
