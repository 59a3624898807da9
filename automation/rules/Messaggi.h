#pragma once
// The message texts that the rule functions and the check classes read from
// MsgErrore: the Corpo of the row of Type 'VE' with that IDMsg. A missing row
// raises 3021 (no current record), as reading it would.

#include "platform/dao/Dao.h"

#include <QString>

namespace newZelvoDll3 {

QString messaggioVE(const dao::DatabasePtr& db, const QString& idMsg);

}  // namespace newZelvoDll3
