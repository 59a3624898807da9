#pragma once
// The program's installed database for the tests of one run: a copy of the
// built program folder's database when it is newer than every schema script
// (far quicker), else one built from the scripts (FreshDatabase::
// installedSchema). The copy lives in a folder of its own and goes with the
// object.

#include "platform/dao/Dao.h"
#include "tests/support/FreshDatabase.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace support {

class BaseInstallata {
public:
    BaseInstallata();
    BaseInstallata(const BaseInstallata&) = delete;
    BaseInstallata& operator=(const BaseInstallata&) = delete;

    dao::DatabasePtr db;
    // The file and its connection string (";pwd=...").
    QString percorso;
    QString connessione;

    // True when the program folder's database is newer than every script.
    static bool costruitaAggiornata();

private:
    QTemporaryDir cartella_;
    std::unique_ptr<FreshDatabase> fresca_;
};

}  // namespace support
