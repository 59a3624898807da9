// The conditions of a transaction's writes (Database::requireWithBegin):
// asked with its BEGIN, or ahead of it in a round trip of their own; one
// that does not hold refuses every write of the transaction.

#include "platform/dao/Pg.h"

#include "platform/dao/Core.h"

#include <cstring>

namespace dao::detail {

// The "?" marks of a statement in the engine's own SQL numbered as the
// server wants them, as sessionValue does; nothing else changes.
QByteArray numberedMarks(const QString& sql) {
    QString text;
    int n = 0;
    for (const Token& t : tokenize(sql)) {
        if (t.type == Token::Param) text += QStringLiteral("$%1").arg(++n);
        else text += sql.mid(t.start, t.length);
    }
    return text.toUtf8();
}

namespace {

// Whether a condition's query gave true.
bool holds(const PgResult& r) {
    return PQresultStatus(r.get()) == PGRES_TUPLES_OK && r.rows() > 0 && r.columns() > 0 && !r.isNull(0, 0) &&
           std::strcmp(r.value(0, 0), "t") == 0;
}

}  // namespace

void PgConnection::requireWithBegin(const QString& sql, const Params& params, std::function<void()> refused) {
    Requirement r{numberedMarks(sql), params, std::move(refused)};
    if (inTransaction() && !begunOnServer()) {
        requirements_.push_back(std::move(r));
        return;
    }
    // Outside a transaction, or in one begun on the server already: now.
    raiseIfRefused();
    if (!holds(exec(r.sql, r.params, nullptr, inTransaction(), {}, true))) refuse(std::move(r));
}

void PgConnection::askRequirements() {
    while (requirementsWaiting()) {
        // Kept until it has been asked: a statement that fails leaves it for the next.
        const bool held = holds(exec(requirements_.front().sql, requirements_.front().params, nullptr, true, {}, true));
        Requirement r = std::move(requirements_.front());
        requirements_.erase(requirements_.begin());
        if (!held) refuse(std::move(r));
    }
}

void PgConnection::refuse(Requirement r) {
    try {
        if (!r.refused)
            throw vb::Errore(jet::ErroreMotore, QStringLiteral("La transazione non può scrivere: una sua condizione non è soddisfatta."),
                             QStringLiteral("dao"));
        r.refused();
    } catch (const vb::Errore& e) {
        if (inTransaction()) refusal_ = e;
        throw;
    } catch (...) {
        if (inTransaction())
            refusal_ = vb::Errore(jet::ErroreMotore, QStringLiteral("La transazione non può scrivere: una sua condizione non è soddisfatta."),
                                  QStringLiteral("dao"));
        throw;
    }
}

}  // namespace dao::detail
