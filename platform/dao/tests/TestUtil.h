#pragma once
// Helpers shared by the layer's tests.

#include "tests/support/ErrorOf.h"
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

using testsupport::errorOf;

// The first value of the first row of a query.
inline vb::Variant scalar(dao::Database& db, const QString& sql, const dao::Params& params = {}) {
    auto rs = db.openRecordset(sql, params, dao::dbOpenSnapshot);
    return rs->fields(0).value();
}

}  // namespace daotest
