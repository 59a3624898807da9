// The reference tables the data layer may keep on a server are tables of the
// installed database, each with the rows it ships.

#include "core/data/TabelleRiferimento.h"
#include "core/data/tests/Prova.h"

namespace {

class TabelleRiferimento : public prova::DatiTest {};

TEST_F(TabelleRiferimento, SonoTabelleDelDatabaseInstallatoConLeLoroRighe) {
    const QStringList tabelle = dati::tabelleRiferimento();
    ASSERT_FALSE(tabelle.isEmpty());
    for (const QString& t : tabelle) EXPECT_GT(conta(t), 0) << t.toStdString();
}

}  // namespace
