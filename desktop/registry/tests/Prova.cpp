#include "desktop/registry/tests/Prova.h"

namespace provaregistro {

namespace {
class AmbienteRegistro : public ::testing::Environment {
public:
    void TearDown() override { base.reset(); }
    std::unique_ptr<support::FreshDatabase> base;
};
AmbienteRegistro* const ambiente =
    static_cast<AmbienteRegistro*>(::testing::AddGlobalTestEnvironment(new AmbienteRegistro));
}  // namespace

support::FreshDatabase& baseInstallata() {
    if (!ambiente->base)
        ambiente->base = std::make_unique<support::FreshDatabase>(support::FreshDatabase::installedSchema());
    return *ambiente->base;
}

void Registro::SetUp() {
    uitest::UiTest::SetUp();
    g = std::make_unique<GlobaliDiProva>();
    (*g)->dbZelvo = baseInstallata().handle();
    for (const char* t : {"ANAGRAFICA_PERSONE_FISICHE", "ANAGRAFICA_IMPRESE", "ARCHIVIO_NOTE"})
        db().execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
}

void Registro::TearDown() {
    g.reset();
    uitest::UiTest::TearDown();
}

long Registro::conta(const QString& sql, const dao::Params& parametri) {
    auto rs = db().openRecordset(sql, parametri, dao::dbOpenSnapshot);
    long n = 0;
    for (; !rs->eof(); rs->moveNext()) ++n;
    return n;
}

vb::Variant Registro::valore(const QString& sql, const dao::Params& parametri) {
    auto rs = db().openRecordset(sql, parametri, dao::dbOpenSnapshot);
    return rs->eof() ? vb::Variant() : rs->fields(0).value();
}

}  // namespace provaregistro
