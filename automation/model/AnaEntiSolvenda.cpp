/*
 * Applies the rules of table Ctr_Solvenda_Enti to one pratica and collects the entities that
 * should receive it. Analizza needs the pratica set beforehand and keeps the database it is given
 * for the helper that reads field values. The columns filled in a rule decide what is tested: the
 * base form, the presence of a form or panel, or the content of a field. For content, valoriCampo
 * turns the coordinates into queries and Eval compares each value with the rule's expression.
 * Rules are read entity by entity, and the first one that holds settles that entity.
 */
#include "automation/model/AnaEntiSolvenda.h"

#include "automation/model/MessaggiLibreria.h"
#include "automation/model/NomiSchema.h"
#include "automation/model/Operatori.h"
#include "automation/model/Pratica.h"
#include "core/common/Stringa.h"
#include "core/common/commonControlloInput.h"
#include "core/data/commonDB.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

namespace newZelvoDll3 {

namespace {
bool pieno(const vb::Variant& v) { return !Stringa::StringaVuota(v); }
}  // namespace

AnaEntiSolvenda::AnaEntiSolvenda() {
    addProperty(QStringLiteral("Pratica"), {}, [this](const vb::Variant& v, const com::Args&) { pratica_ = v.as<Pratica>(); });
    addProperty(QStringLiteral("entiDestinatari"),
                [this](const com::Args&) { return vb::Variant(std::static_pointer_cast<vb::Object>(entiDestinatari())); });
    addMethod(QStringLiteral("Ctor"), [this](com::Args& a) {
        com::checkArgs(a, 1, 1);
        Ctor(a[0].as<Pratica>());
        return vb::Variant();
    });
    addMethod(QStringLiteral("Analizza"), [this](com::Args& a) {
        com::checkArgs(a, 1, 1);
        return vb::Variant(Analizza(a[0].as<dao::Database>()));
    });
    // Eval needs no object state, so the lambda captures nothing.
    addMethod(QStringLiteral("Eval"), [](com::Args& a) {
        com::checkArgs(a, 2, 2);
        return vb::Variant(Eval(a[0].toText(), a[1].toText()));
    });
}

const std::shared_ptr<Collezione<EnteDestinatario>>& AnaEntiSolvenda::entiDestinatari() {
    // Created on first use, so callers receive a collection even before Analizza has run.
    if (!enti_) enti_ = std::make_shared<Collezione<EnteDestinatario>>();
    return enti_;
}

bool AnaEntiSolvenda::Analizza(const dao::DatabasePtr& dbSource) {
    if (!pratica_) throw vb::Errore(vb::err::OggettoNonImpostato);
    if (pratica_->Id() <= 0) return false;
    if (!dbSource) throw vb::Errore(vb::err::OggettoNonImpostato);
    dao::Database& db = *dbSource;
    db_ = dbSource;
    // The order matters twice. Rows of one entity must be adjacent for the jump at the end of the
    // loop, and the descending action puts "o" before "n" and "n" before "f", so the first action
    // that holds wins.
    auto regole = db.openRecordset(QStringLiteral("SELECT * FROM Ctr_Solvenda_Enti ORDER BY ente, azione DESC"),
                                   dao::dbOpenSnapshot);
    for (; !regole->eof(); regole->moveNext()) {
        const vb::Variant xBase = regole->value(QStringLiteral("x-base"));
        const vb::Variant x = regole->value(QStringLiteral("x"));
        const vb::Variant y = regole->value(QStringLiteral("y"));
        const vb::Variant z = regole->value(QStringLiteral("z"));
        const vb::Variant valore = regole->value(QStringLiteral("valore"));
        const bool pXB = pieno(xBase), pX = pieno(x), pY = pieno(y), pZ = pieno(z), pV = pieno(valore);
        // For field rules the x-base column takes precedence over x.
        const QString codiceCampo = pXB ? xBase.toText().toUpper() : x.toText().toUpper();

        bool vale = false;
        bool soloSeNuovo = false;
        // The branches go by which columns are filled. This one has x-base alone and compares it
        // with the base form of the pratica.
        if (pXB && !pX && !pY && !pZ && !pV) {
            vale = xBase.toText().toUpper() == pratica_->ModBase();
        } else if (pX && !pXB && !pY && !pZ && !pV) {
            vale = pratica_->HasModulo(x.toText().toUpper());
        } else if (pY && (pXB || pX) && !pZ && !pV) {
            // Here x takes precedence over x-base, the reverse of codiceCampo above.
            const QString codice = pX ? x.toText().toUpper() : xBase.toText().toUpper();
            vale = pratica_->HasRiquadro(codice, y.toInteger());
        } else if (pY && pZ && !pV) {
            // A rule without an expected value holds as soon as one value is not empty. It does
            // not add an entity that is already in the collection.
            soloSeNuovo = true;
            for (const QString& v : valoriCampo(db, codiceCampo, y.toInteger(), z.toInteger(), pXB))
                if (!v.isEmpty()) vale = true;
        } else if (pY && pZ && pV) {
            // One matching value among those of all the forms is enough.
            for (const QString& v : valoriCampo(db, codiceCampo, y.toInteger(), z.toInteger(), pXB))
                if (Eval(v, valore.toText())) {
                    vale = true;
                    break;
                }
        } else {
            // Other combinations of columns are not rules this loop can test, so the row is passed
            // over.
            continue;
        }
        if (!vale) continue;

        const QString codiceEnte = regole->value(QStringLiteral("ente")).toText();
        const QString azione = regole->value(QStringLiteral("azione")).toText();
        if (!soloSeNuovo || !entiDestinatari()->trova(vb::Variant(codiceEnte))) {
            auto ente = std::make_shared<EnteDestinatario>();
            ente->ente = codiceEnte;
            // The action sets both flags: "f" gives enabled and not selected, "o" selected and not
            // enabled, "n" both. Other actions give neither.
            ente->abilitato = azione == QLatin1String("f") || azione == QLatin1String("n");
            ente->selezionato = azione == QLatin1String("o") || azione == QLatin1String("n");
            entiDestinatari()->Add(ente, codiceEnte);
        }
        // Moves to the entity's last row, so the moveNext of the loop lands on the next entity and
        // its remaining rules are not tested. Doubling the apostrophes keeps a code that contains
        // one from ending the criterion early.
        regole->findLast(QStringLiteral("[ente] = '") + commonControlloInput::RaddoppiaApici(codiceEnte) +
                         QLatin1Char('\''));
    }
    // True means the rules were read, even if no entity was added.
    return true;
}

// Returns at most one value for each matching form of the pratica. With soloBase, just the rows
// flagged as base form are read.
QStringList AnaEntiSolvenda::valoriCampo(dao::Database& db, const QString& codice, int16_t y, int16_t z, bool soloBase) {
    QStringList valori;
    auto coordinata = db.openRecordset(
        QStringLiteral("SELECT tabella, campo FROM XMLCodifica WHERE CodX = ? AND CodY = ? AND CodZ = ?"),
        dao::Params{vb::Variant(codice), vb::Variant(QStringLiteral("%1").arg(y, 2, 10, QLatin1Char('0'))),
                    vb::Variant(QStringLiteral("%1").arg(z, 3, 10, QLatin1Char('0')))},
        dao::dbOpenSnapshot);
    if (coordinata->eof()) {
        // Unknown coordinates are shown to the user and give an empty list, so the rule does not
        // hold and the analysis goes on.
        msgBoxLibreria(QStringLiteral("Errore: le coordinate ") + codice + QLatin1Char(' ') + QString::number(y) +
                           QLatin1Char(' ') + QString::number(z) + QStringLiteral(" non esistono."),
                       ui::vbOKOnly | ui::vbExclamation);
        return valori;
    }
    const QString tabella = coordinata->value(QStringLiteral("tabella")).toText();
    const QString campo = coordinata->value(QStringLiteral("campo")).toText();
    coordinata->close();

    auto moduli = db.openRecordset(
        QStringLiteral("SELECT IDModulo, ID_SottoModulo, IDPadreModPrat FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND "
                       "codiceModulo = ?") +
            (soloBase ? QStringLiteral(" AND moduloBase = True") : QString()),
        dao::Params{vb::Variant(pratica_->Id()), vb::Variant(codice)}, dao::dbOpenSnapshot);
    for (; !moduli->eof(); moduli->moveNext()) {
        short livello = 0;
        QStringList etichette{QString(), QString(), QString()};
        bool padre = false;
        commonDB::LeggiDescrizioneOccorrenza(codice, tabella, livello, etichette, padre);
        // A row with a parent form is keyed by its subform ID, the others by the form ID. The same
        // key feeds both kinds of query below.
        const vb::Variant chiave = moduli->value(QStringLiteral("IDPadreModPrat")).toLong() > 0
                                       ? moduli->value(QStringLiteral("ID_SottoModulo"))
                                       : moduli->value(QStringLiteral("IDModulo"));
        QString sql;
        // At levels 0 and 1 the table itself carries the form's key. Table and column names cannot
        // be bound as parameters, so they go through the schema helpers, while the key is bound.
        if (livello == 0 || livello == 1) {
            const QString legame = commonDB::LeggiNomeID(db_, tabella, codice, conFinestre());
            sql = QStringLiteral("SELECT ") + schema::colonna(db, tabella, campo) + QStringLiteral(" FROM ") +
                  schema::tabella(db, tabella) + QStringLiteral(" WHERE ") + schema::colonna(db, tabella, legame) +
                  QStringLiteral(" = ?");
        } else if (livello == 2) {
            // At level 2 the form's key is in the parent table, so the query joins it: SELECT
            // T.campo FROM tabella AS T INNER JOIN padre AS P ON T.legame = P.legame WHERE
            // P.chiave = ?.
            QString tabellaPadre, chiavePadre;
            commonDB::LeggiTabellaPadre(db_, tabella, codice, tabellaPadre, chiavePadre, conFinestre());
            const QString legame = commonDB::LeggiNomeID(db_, tabella, codice, conFinestre());
            sql = QStringLiteral("SELECT T.") + schema::colonna(db, tabella, campo) + QStringLiteral(" FROM ") +
                  schema::tabella(db, tabella) + QStringLiteral(" AS T INNER JOIN ") + schema::tabella(db, tabellaPadre) +
                  QStringLiteral(" AS P ON T.") + schema::colonna(db, tabella, legame) + QStringLiteral(" = P.") +
                  schema::colonna(db, tabellaPadre, legame) + QStringLiteral(" WHERE P.") +
                  schema::colonna(db, tabellaPadre, chiavePadre) + QStringLiteral(" = ?");
        } else {
            // Deeper levels contribute no value.
            continue;
        }
        auto rs = db.openRecordset(sql, dao::Params{vb::Variant(chiave.toLong())}, dao::dbOpenSnapshot);
        // Just the first row is read, even when the table has several occurrences.
        if (!rs->eof()) valori.append(Stringa::TrimMaiuscolo(rs->fields(0).value()));
    }
    return valori;
}

// The expression holds conditions joined by "&", and all of them must hold. With "<>A&<>B" the
// value "C" gives true and "A" gives false. An empty expression accepts any value.
bool AnaEntiSolvenda::Eval(const QString& valore, const QString& espressione) {
    if (espressione.isEmpty()) return true;
    for (const QString& condizione : espressione.split(QLatin1Char('&'))) {
        const QString op = operatori::di(condizione);
        // A part without an operator is skipped and so counts as met.
        if (op.isEmpty()) continue;
        // Splitting "<>A" on its operator gives an empty text and "A", so the right-hand side is
        // at index 1.
        const QString destro = condizione.split(op).at(1);
        bool vale;
        // Equality compares the texts as they are, so "05" and "5" differ and case matters.
        if (op == QLatin1String("=") || op == QLatin1String("<>")) {
            vale = operatori::vale(op, valore == destro ? 0 : 1);
        } else {
            double a = 0, b = 0;
            // Ordering operators compare whole numbers when both sides are numeric, so "9" comes
            // before "10". Otherwise they fall back on comparing texts.
            if (vb::textToNumber(valore, &a) && vb::textToNumber(destro, &b)) {
                const long x = vb::Variant(a).toLong(), y = vb::Variant(b).toLong();
                vale = operatori::vale(op, x < y ? -1 : (x > y ? 1 : 0));
            } else {
                vale = operatori::vale(op, operatori::testi(valore, destro));
            }
        }
        if (!vale) return false;
    }
    return true;
}

}  // namespace newZelvoDll3
