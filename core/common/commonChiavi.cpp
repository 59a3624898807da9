#include "core/common/commonChiavi.h"

#include "core/common/Interno.h"
#include "core/common/commonCodiceFiscale.h"
#include "platform/vb/Funzioni.h"
#include "platform/ui/MsgBox.h"

#include <QHash>

namespace commonChiavi {

namespace {

constexpr long kTabellaInesistente = 3078;
constexpr long kCampoInesistente = 3061;

// The names enter the SQL text, so they must be those of the schema.
void controllaNomi(dao::Database& db, const QString& tabella, const QStringList& campi) {
    dao::TableDefPtr def;
    try {
        def = db.tableDefs()[commonInterno::nomeCampo(tabella)];
    } catch (const vb::Errore&) {
        throw vb::Errore(kTabellaInesistente, QStringLiteral("Tabella inesistente: ") + tabella);
    }
    for (const QString& campo : campi)
        if (def->fields().indexOf(commonInterno::nomeCampo(campo)) < 0)
            throw vb::Errore(kCampoInesistente, QStringLiteral("Campo inesistente: ") + campo);
}

dao::Database*& databaseConChiavi() {
    static dao::Database* db = nullptr;
    return db;
}

// The claims of this process that last beyond a statement (made outside a
// transaction), by database and table.
QHash<QString, QList<long>>& chiaviTenute() {
    static QHash<QString, QList<long>> tenute;
    return tenute;
}

// Whether this session holds, as its open transaction's, the advisory lock
// of the two 32-bit keys spazio and numero (SQL expressions whose "?" marks
// are bound from params, in order): the transaction's locks of a statement
// outside a transaction are gone with it.
bool tenutaDallaTransazione(dao::Database& db, const QString& spazio, const QString& numero, const dao::Params& params) {
    return db
        .sessionValue(QStringLiteral("SELECT EXISTS (SELECT 1 FROM pg_locks WHERE pid = pg_backend_pid() AND locktype = 'advisory' "
                                     "AND objsubid = 2 AND classid::bigint = (") +
                          spazio + QStringLiteral("::bigint & 4294967295) AND objid::bigint = (") + numero +
                          QStringLiteral("::bigint & 4294967295))"),
                      params)
        .toBool();
}

// The key after massimo that no other session of the server holds, claimed
// for this session: an advisory lock of the table's keys on that number,
// tried (never waited for) from massimo + 1 on. Inside a transaction the lock
// is the transaction's; outside, the session's, let go at the next claim on
// the same table.
long chiaveRiservata(dao::Database& db, const QString& tabella, const QString& campo, long massimo) {
    const QString nome = tabella.toLower();
    const QString chiaviDellaTabella = QStringLiteral("hashtext('newZelvo.chiave.' || current_schema() || '.' || ?)");
    auto prova = [&](const QString& blocco, long da) {
        const vb::Variant v = db.sessionValue(QStringLiteral("SELECT v FROM generate_series(?::bigint, ?::bigint + 1000) AS v WHERE ") + blocco +
                                                  QStringLiteral("(") + chiaviDellaTabella + QStringLiteral(", v::integer) LIMIT 1"),
                                              {vb::Variant(static_cast<long long>(da)), vb::Variant(static_cast<long long>(da)), vb::Variant(nome)});
        if (v.isNull()) throw vb::Errore(3218, QStringLiteral("Nessuna chiave libera nella tabella ") + tabella);
        return static_cast<long>(v.toLong());
    };
    // A claimer that wrote its row and ended its claim between the reading of
    // the largest key and this claim: its number is taken, the next one is tried.
    auto ultima = [&] {
        const vb::Variant m = db.maxValue(tabella, campo);
        return m.isNull() ? 0L : static_cast<long>(m.toLong());
    };
    long chiave = prova(QStringLiteral("pg_try_advisory_xact_lock"), massimo + 1);
    for (long ora = ultima(); ora >= chiave; ora = ultima()) chiave = prova(QStringLiteral("pg_try_advisory_xact_lock"), ora + 1);
    // The transaction's lock is still there only inside a transaction.
    if (tenutaDallaTransazione(db, chiaviDellaTabella, QStringLiteral("?::bigint"),
                               {vb::Variant(nome), vb::Variant(static_cast<long long>(chiave))}))
        return chiave;
    // Outside a transaction: a claim of the session's, and the earlier ones on
    // the table are over (their rows are written, or will never be).
    chiave = prova(QStringLiteral("pg_try_advisory_lock"), chiave);
    for (long ora = ultima(); ora >= chiave; ora = ultima()) chiave = prova(QStringLiteral("pg_try_advisory_lock"), ora + 1);
    QList<long>& tenute = chiaviTenute()[db.name() + QLatin1Char('|') + nome];
    for (const long vecchia : std::as_const(tenute))
        db.sessionValue(QStringLiteral("SELECT pg_advisory_unlock(") + chiaviDellaTabella + QStringLiteral(", ?::integer)"),
                        {vb::Variant(nome), vb::Variant(static_cast<long long>(vecchia))});
    tenute = {chiave};
    return chiave;
}

// The filings' codes claimed on a server: advisory locks of the schema's
// codes, one per code (its hash).
const QString kCodiciDelloSchema = QStringLiteral("hashtext('newZelvo.codice.' || current_schema())");

bool codiceUsato(dao::Database& db, const QString& codice) {
    auto rs = db.openRecordset(QStringLiteral("SELECT COUNT(*) FROM PRATICHE WHERE CodiceZelvo = ?"), {vb::Variant(codice)},
                               dao::dbOpenSnapshot);
    const bool usato = rs->fields(0).value().toLong() > 0;
    rs->close();
    return usato;
}

// The code this process holds by a claim of its session (made outside a
// transaction), by database.
QHash<QString, QString>& codiciTenuti() {
    static QHash<QString, QString> tenuti;
    return tenuti;
}

// Claims the code for this session when no other holds it, then looks at the
// filings' rows (one committed by a claimer whose claim has just ended is
// seen then). Outside a transaction the claim is the session's, and the
// earlier one of this process on the database is let go (its filing is
// written by now, or will never be).
bool riservaSulServer(dao::Database& db, const QString& codice) {
    const QString blocco = QStringLiteral("(") + kCodiciDelloSchema + QStringLiteral(", hashtext(?))");
    auto prova = [&](const QString& funzione, const QString& c) {
        return db.sessionValue(QStringLiteral("SELECT ") + funzione + blocco, {vb::Variant(c)}).toBool();
    };
    if (!prova(QStringLiteral("pg_try_advisory_xact_lock"), codice)) return false;
    if (tenutaDallaTransazione(db, kCodiciDelloSchema, QStringLiteral("hashtext(?)"), {vb::Variant(codice)}))
        return !codiceUsato(db, codice);
    if (!prova(QStringLiteral("pg_try_advisory_lock"), codice)) return false;
    const bool usato = codiceUsato(db, codice);
    QString& tenuto = codiciTenuti()[db.name()];
    if (!tenuto.isEmpty() && (tenuto != codice || usato)) {
        prova(QStringLiteral("pg_advisory_unlock"), tenuto);
        tenuto.clear();
    }
    if (usato) {
        prova(QStringLiteral("pg_advisory_unlock"), codice);
        return false;
    }
    // The code held already is now held twice: once is enough.
    if (tenuto == codice) prova(QStringLiteral("pg_advisory_unlock"), codice);
    tenuto = codice;
    return true;
}

}  // namespace

bool riservaCodicePratica(dao::Database& MyDb, const QString& codice) {
    if (!MyDb.onServer()) return !codiceUsato(MyDb, codice);
    return riservaSulServer(MyDb, codice);
}

QString nuovoCodicePratica(dao::Database& MyDb) {
    const QDateTime adesso(vb::date(), vb::now().time());
    for (int secondi = 0; secondi < 86400; ++secondi) {
        const QString codice = commonCodiceFiscale::CreaCodice(adesso.addSecs(secondi));
        if (riservaCodicePratica(MyDb, codice)) return codice;
    }
    throw vb::Errore(vb::err::ChiamataNonValida, QStringLiteral("Nessun codice di pratica libero."));
}

ChiaviInTransazione::ChiaviInTransazione(dao::Database& MyDb) : db_(&MyDb), prima_(databaseConChiavi()) {
    databaseConChiavi() = db_;
}

ChiaviInTransazione::~ChiaviInTransazione() { databaseConChiavi() = prima_; }

long nuovoIDTabella(dao::Database& MyDb, const QString& nomeTabella, const QString& campoChiave, bool cercaIDSecondario,
                    const QString& nomeCampoIDSecondario, long valoreIDsecondario) {
    using commonInterno::nomeSql;
    try {
        vb::Variant massimo;
        if (cercaIDSecondario) {
            controllaNomi(MyDb, nomeTabella, {campoChiave, nomeCampoIDSecondario});
            auto rs = MyDb.openRecordset(QStringLiteral("SELECT MAX(") + nomeSql(nomeCampoIDSecondario) + QStringLiteral(") FROM ") +
                                             nomeSql(nomeTabella) + QStringLiteral(" WHERE ") + nomeSql(campoChiave) +
                                             QStringLiteral(" = ?"),
                                         {vb::Variant(valoreIDsecondario)}, dao::dbOpenSnapshot);
            massimo = rs->fields(0).value();
            rs->close();
        } else {
            // The layer checks the names against the schema (3078, 3061).
            massimo = MyDb.maxValue(commonInterno::nomeCampo(nomeTabella), commonInterno::nomeCampo(campoChiave),
                                    databaseConChiavi() == &MyDb);
        }
        if (!cercaIDSecondario && MyDb.onServer())
            return chiaveRiservata(MyDb, commonInterno::nomeCampo(nomeTabella), commonInterno::nomeCampo(campoChiave),
                                   massimo.isNull() ? 0 : massimo.toLong());
        if (massimo.isNull()) return 1;
        return vb::Variant(static_cast<long long>(massimo.toLong()) + 1).toLong();
    } catch (const ErroreChiave&) {
        throw;
    } catch (const vb::Errore& e) {
        switch (e.number()) {
        case kTabellaInesistente:
            throw ErroreChiave(-1, QStringLiteral("nomeTabella errato!"));
        case kCampoInesistente:
            throw ErroreChiave(-2, QStringLiteral("nome campoChiave errato!"));
        default:
            throw ErroreChiave(-3, QStringLiteral("Errore num.") + QString::number(e.number()) + commonInterno::CR + e.description());
        }
    }
}

void ErroreChiave::mostra() const { ui::msgBox(description(), ui::vbCritical, QStringLiteral("Function generaIDTabella")); }

long generaIDTabella(dao::Database& MyDb, const QString& nomeTabella, const QString& campoChiave, bool cercaIDSecondario,
                     const QString& nomeCampoIDSecondario, long valoreIDsecondario) {
    try {
        return nuovoIDTabella(MyDb, nomeTabella, campoChiave, cercaIDSecondario, nomeCampoIDSecondario, valoreIDsecondario);
    } catch (const ErroreChiave& e) {
        e.mostra();
        return e.codice;
    }
}

}  // namespace commonChiavi
