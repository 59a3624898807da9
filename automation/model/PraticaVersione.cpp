// The filing's specification, the program version it was compiled with and
// its weight.

#include "automation/model/NomiSchema.h"
#include "automation/model/Pratica.h"
#include "core/data/commonDB.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

#include <utility>
#include <vector>

namespace newZelvoDll3 {

namespace {
// Takes the number at the start of the text; a text without one gives 0.
int16_t numeroSpecifica(const vb::Variant& versioneU3T) { return vb::Variant(vb::val(versioneU3T.toText())).toInteger(); }

// A missing version can arrive as Null, Empty or a zero-length string, and all three count as
// missing.
bool vuotoVersione(const vb::Variant& v) { return v.isNull() || v.isEmpty() || (v.isString() && v.toString().isEmpty()); }

// Pads to two digits: "7" becomes "07", "15" stays "15".
QString dueCifreVersione(const QString& parte) { return vb::format(vb::Variant(parte), QStringLiteral("00")); }
}  // namespace

// The descending ID order is part of the contract: numeriSpecifiche takes the first row as the
// newest specification.
QString Pratica::sqlVersioniSpecifiche() {
    return QStringLiteral("SELECT ID, versioneU3T FROM versioneSPECIFICHE ORDER BY ID DESC");
}

// Returns the filing's specification number first and the newest second. A filing without a
// specification key raises an error instead of passing for current.
std::pair<int16_t, int16_t> Pratica::numeriSpecifiche() {
    auto riga = rigaPratica(dao::dbOpenSnapshot);
    const vb::Variant chiave = riga->value(QStringLiteral("VersioneSpecifica"));
    riga->close();
    if (vuotoVersione(chiave)) throw vb::Errore(vb::err::UsoNonValidoDiNull);
    auto rs = db().openRecordset(sqlVersioniSpecifiche(), dao::dbOpenSnapshot);
    const int16_t nuovo = numeroSpecifica(rs->value(QStringLiteral("versioneU3T")));
    // Starting from the newest number means that a key found in no row makes the filing count as
    // up to date.
    int16_t pratica = nuovo;
    for (; !rs->eof(); rs->moveNext()) {
        if (rs->value(QStringLiteral("ID")).toLong() == chiave.toLong()) {
            pratica = numeroSpecifica(rs->value(QStringLiteral("versioneU3T")));
            break;
        }
    }
    return {pratica, nuovo};
}

int16_t Pratica::Specifiche() { return numeriSpecifiche().first; }

// Only ever turns oldSpec_ on: numbers 5 and 7 set it, while equal numbers leave the former value,
// so a true set earlier survives until setHasOldSpefication changes it.
bool Pratica::HasOldSpefication() {
    const auto [pratica, nuovo] = numeriSpecifiche();
    if (nuovo - pratica > 0) oldSpec_ = true;
    return oldSpec_;
}

// Besides storing the flag, this moves the filing's row to the specification with the highest ID,
// whichever value is passed.
void Pratica::setHasOldSpefication(bool valore) {
    oldSpec_ = valore;
    auto specifiche = db().openRecordset(QStringLiteral("SELECT ID FROM versioneSPECIFICHE ORDER BY ID DESC"),
                                         dao::dbOpenSnapshot);
    const vb::Variant nuova = specifiche->value(QStringLiteral("ID"));
    specifiche->close();
    auto rs = rigaPratica(dao::dbOpenDynaset);
    // DAO order: edit opens the row for change, and the new value is written only by update.
    rs->edit();
    rs->setValue(QStringLiteral("VersioneSpecifica"), nuova);
    rs->update();
    rs->close();
}

// No filing row and a key with no matching specification both give an empty string, but a row with
// an empty key raises an error.
QString Pratica::VersioneSpecifichePratica() {
    auto riga = rigaPratica(dao::dbOpenSnapshot);
    if (riga->eof()) return QString();
    const vb::Variant chiave = riga->value(QStringLiteral("VersioneSpecifica"));
    riga->close();
    if (vuotoVersione(chiave)) throw vb::Errore(vb::err::UsoNonValidoDiNull);
    auto rs = db().openRecordset(QStringLiteral("SELECT Versione FROM versioneSPECIFICHE WHERE ID = ?"),
                                 dao::Params{vb::Variant(chiave.toLong())}, dao::dbOpenSnapshot);
    return rs->eof() ? QString() : rs->value(QStringLiteral("Versione")).toText();
}

// Extracts the version from LOG and pads its parts. "x/ 6.8.15.Build 3" has the slash at 2, so the
// text starts at 4, ends before ".Build" at 10 and gives "06.08.15".
QString Pratica::VersionePratica() {
    QString risultato;
    auto riga = rigaPratica(dao::dbOpenSnapshot);
    if (!riga->eof()) {
        const QString log = riga->value(QStringLiteral("LOG")).toText();
        if (!log.isEmpty()) {
            const int barra = vb::inStr(log, QStringLiteral("/"), vb::CompareMode::text);
            QString v;
            // Without a slash the version starts the text and ".Build" must be there to end it:
            // "6.8.2.Build" has it at 6, so the first 5 characters are taken.
            if (barra == 0) {
                const int build = vb::inStr(log, QStringLiteral(".Build"), vb::CompareMode::text);
                if (build == 0) throw vb::Errore(vb::err::ChiamataNonValida);
                v = vb::left(log, build - 1);
            } else {
                // Skips the slash and the one character after it. Here a missing ".Build" is
                // accepted and the rest of the text is taken.
                const int inizio = barra + 2;
                // The bound keeps the search start within one past the end: a slash closing a
                // 5-character log gives inizio 7, cut to 6. The version is then empty and fails
                // the three-part test below.
                const int build = vb::inStr(qMin(inizio, log.size() + 1), log, QStringLiteral(".Build"), vb::CompareMode::text);
                v = build == 0 ? vb::mid(log, inizio) : vb::mid(log, inizio, build - inizio);
            }
            const QStringList parti = v.split(QLatin1Char('.'));
            if (parti.size() < 3) throw vb::Errore(vb::err::IndiceFuoriIntervallo);
            // The third part is the whole text after the second dot: a
            // two-digit release such as 15 stays 15.
            const QString terza = v.mid(parti.at(0).size() + parti.at(1).size() + 2);
            risultato = dueCifreVersione(parti.at(0)) + QLatin1Char('.') + dueCifreVersione(parti.at(1)) + QLatin1Char('.') + dueCifreVersione(terza);
        }
    }
    // Also reached with no row or an empty LOG, which clears the stored version; when an error is
    // raised above, the former one stays.
    versionePratica_ = risultato;
    return risultato;
}

// Works in two steps: pesoModulo returns the part known at once and queues its COUNT queries in
// conteggi, then the queue is run and added. The total is incomplete until both are done.
long Pratica::peso() {
    auto rs = db().openRecordset(
        QStringLiteral("SELECT IDModulo, ID_SottoModulo, codiceModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ?"),
        dao::Params{vb::Variant(id_)}, dao::dbOpenSnapshot);
    long totale = 0;
    std::vector<std::pair<QString, dao::Params>> conteggi;
    for (; !rs->eof(); rs->moveNext()) {
        const long sotto = rs->value(QStringLiteral("ID_SottoModulo")).toLong();
        // A positive sub-form key takes the place of the form's own key in every count for that
        // row.
        const long chiave = sotto > 0 ? sotto : rs->value(QStringLiteral("IDModulo")).toLong();
        totale += pesoModulo(chiave, rs->value(QStringLiteral("codiceModulo")).toText(), conteggi);
    }
    // The rows of every form's tables, counted together (one round trip on a server).
    dao::Database& d = db();
    // Has to come before the loop, which opens the same queries one by one to take their results.
    d.readTogether(conteggi);
    for (const auto& [sql, parametri] : conteggi)
        totale += d.openRecordset(sql, parametri, dao::dbOpenSnapshot)->fields(0).value().toLong();
    return totale;
}

// Returns only the fixed weight of one form; the counted rows reach the total through conteggi, so
// a caller that ignores the queue gets too low a figure.
long Pratica::pesoModulo(long chiave, const QString& codice, std::vector<std::pair<QString, dao::Params>>& conteggi) {
    dao::Database& d = db();
    // Queues the query and returns 0, so each "peso += conta(...)" adds nothing here; the real
    // count is added in peso().
    auto conta = [&conteggi](const QString& sql, long k) {
        conteggi.emplace_back(sql, dao::Params{vb::Variant(k)});
        return 0L;
    };
    QString campoChiave;
    const QString propria = commonDB::LeggiNomeTabella(db_, codice, campoChiave);
    // DISTINCT matters: a table named by many Ctr_Detail rows would otherwise be weighed once for
    // each of them.
    auto tabelle = d.openRecordset(
        QStringLiteral("SELECT DISTINCT Tabella FROM Ctr_Detail WHERE Coord_X = ? AND Tabella IS NOT NULL"),
        dao::Params{vb::Variant(codice)}, dao::dbOpenSnapshot);
    long peso = 0;
    for (; !tabelle->eof(); tabelle->moveNext()) {
        const QString t = tabelle->fields(0).value().toText();
        const QString nomeT = schema::tabella(d, t);
        // The form's own table weighs a flat 1 with no query, except MODULO_RP, whose rows under
        // the key are counted.
        if (t.compare(propria, Qt::CaseInsensitive) == 0) {
            if (t.compare(QLatin1String("MODULO_RP"), Qt::CaseInsensitive) == 0)
                peso += conta(QStringLiteral("SELECT COUNT(*) FROM [MODULO_RP] WHERE [IDMODULO_RP] = ?"), chiave);
            else
                peso += 1;
            continue;
        }
        // Starts at 0, which the test below rejects, so a table given no level adds no weight.
        short livello = 0;
        QStringList etichette{QString(), QString(), QString()};
        bool padre = false;
        commonDB::LeggiDescrizioneOccorrenza(codice, t, livello, etichette, padre);
        if (livello != 1 && livello != 2) continue;
        const QString legame = commonDB::LeggiNomeID(db_, t, codice, false);
        // Without the link column no count can be built; raising names the table instead of
        // returning a weight that silently lacks its rows.
        if (legame.isEmpty()) throw vb::Errore(3265, QStringLiteral("Campo chiave della tabella ") + t + QStringLiteral(" non trovato"));
        const QString colonnaT = schema::colonna(d, t, legame);
        // Level 1 rows carry the form's key themselves, so a filter on the link column is enough.
        if (livello == 1) {
            peso += conta(QStringLiteral("SELECT COUNT(*) FROM ") + nomeT + QStringLiteral(" WHERE ") + colonnaT +
                              QStringLiteral(" = ?"),
                          chiave);
        } else {
            // Level 2 rows know only their parent row, so the form's key is tested on the parent
            // through a join. Two parent rows with 3 and 1 children add 4.
            QString tabellaPadre, legamePadre;
            commonDB::LeggiTabellaPadre(db_, t, codice, tabellaPadre, legamePadre, false);
            const QString nomeP = schema::tabella(d, tabellaPadre);
            peso += conta(QStringLiteral("SELECT COUNT(*) FROM ") + nomeT + QStringLiteral(" AS T INNER JOIN ") + nomeP +
                              QStringLiteral(" AS P ON T.") + colonnaT + QStringLiteral(" = P.") +
                              schema::colonna(d, tabellaPadre, legame) + QStringLiteral(" WHERE P.") +
                              schema::colonna(d, tabellaPadre, legamePadre) + QStringLiteral(" = ?"),
                          chiave);
        }
    }
    return peso;
}

}  // namespace newZelvoDll3
