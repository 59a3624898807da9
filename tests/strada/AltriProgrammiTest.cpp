// Another program that scripts the automation library in this process: its
// calls by name follow one another without a wait of the program's event
// loop, and each starts an action of the user, so that it reads what another
// workstation committed before it, call after call. On the test server.

#include "automation/Libreria.h"
#include "automation/services/clsDatabase.h"
#include "platform/com/Registro.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/ServerRoles.h"

#include <gtest/gtest.h>

namespace {

TEST(AltriProgrammi, OgniChiamataPerNomeLeggeCioCheUnAltraPostazioneHaScritto) {
    if (!support::serverMode()) GTEST_SKIP() << "a server database";
    support::FreshDatabase db(QStringLiteral(
        "CREATE TABLE MODULI_X_PRATICHE (IDModxPratica SHORT, IDPratica LONG, IDPadreModPrat LONG, CodiceModulo TEXT(2), "
        "ModuloBase BIT, TipoModulo LONG); CREATE TABLE CODIFICA_MODULO (identificativo TEXT(2), Modello TEXT(10));"
        "INSERT INTO MODULI_X_PRATICHE VALUES (1, 1, 0, '2', True, -1); INSERT INTO CODIFICA_MODULO VALUES ('2', 'S1')"));
    com::ObjectPtr d = com::createObject(QStringLiteral("NewZelvoDll3.clsDatabase"));
    ASSERT_NE(d, nullptr);
    // The other program gives the library its database.
    newZelvoDll3::clsDatabase().setDB(db.handle());
    const vb::Variant base(std::static_pointer_cast<vb::Object>(db.handle()));
    const QString database = support::databaseOf(db.path()), schema = support::schemaOf(db.path());
    EXPECT_EQ(d->call(QStringLiteral("LeggiModelloBase"), {base, vb::Variant(1)}).toText(), QStringLiteral("S1"));
    for (int i = 0; i < 8; ++i) {
        const QString modello = QStringLiteral("M%1").arg(i);
        support::asAdministrator(database, QStringLiteral("UPDATE \"%1\".codifica_modulo SET modello = '%2'").arg(schema, modello));
        EXPECT_EQ(d->call(QStringLiteral("LeggiModelloBase"), {base, vb::Variant(1)}).toText(), modello) << "call " << i;
    }
    newZelvoDll3::contesto().db.reset();
}

}  // namespace
