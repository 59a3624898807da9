#pragma once
// Helpers shared by the layer's tests.

#include "platform/dao/Dao.h"

#include <functional>
#include <ostream>

namespace vb {
// Readable Variants in test failures.
inline void PrintTo(const Variant& v, std::ostream* os) {
    *os << typeName(v).toStdString();
    if (!v.isNull() && !v.isEmpty() && !v.isObject()) *os << "(" << v.toString().toStdString() << ")";
}
}  // namespace vb

namespace daotest {

// The number of the error f raises, 0 when it raises none.
inline long errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const vb::Errore& e) {
        return e.number();
    }
    return 0;
}

// The first value of the first row of a query.
inline vb::Variant scalar(dao::Database& db, const QString& sql, const dao::Params& params = {}) {
    auto rs = db.openRecordset(sql, params, dao::dbOpenSnapshot);
    return rs->fields(0).value();
}

}  // namespace daotest
