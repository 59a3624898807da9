/*
 * Builds the data, the window and the typing helpers on which the IVA tests rest. The database is
 * created when the first case asks for it and then shared, while SetUp empties the tables involved
 * and fills in the filing and its panel states anew for each case. The window is made by apri(),
 * not by SetUp, so a test can first change the stored rows; controllo() and scrivi() work on that
 * window and need it open. TearDown unloads and destroys it before the base fixture is taken down.
 */
#include "desktop/forms/iva/tests/BaseIVA.h"

#include "desktop/framework/RegoleRiquadri.h"
#include "tests/support/FreshDatabase.h"

#include <QTest>

namespace provaiva {

namespace {

class AmbienteIVA : public ::testing::Environment {
public:
    // GoogleTest calls this after the last test, so the database is released before static objects
    // are destroyed.
    void TearDown() override { base.reset(); }
    std::unique_ptr<support::FreshDatabase> base;
};
// GoogleTest owns the registered environment and deletes it; this pointer must not be deleted.
AmbienteIVA* const ambiente = static_cast<AmbienteIVA*>(::testing::AddGlobalTestEnvironment(new AmbienteIVA));

dao::DatabasePtr baseDellaProva() {
    if (!ambiente->base)
        ambiente->base = std::make_unique<support::FreshDatabase>(support::FreshDatabase::installedSchema());
    return ambiente->base->handle();
}

// SetUp cuts this text at each semicolon: a value may not contain one, and the last statement goes
// without it.
const char* const kDatiPratica = R"(
INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, ImpresaSoggetto, FormaGiuridica, PartitaIVA_CF, CCIAA)
  VALUES (1, 'PROVAIVA', 20, 'ROSSI SRL', 'SR', '01234567897', 'RM');
INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, codiceModulo,
  moduloBase, tipoModulo, OrdineModuli) VALUES (1, 1, 1, 0, 0, '2', True, 0, 1);
INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, codiceModulo,
  moduloBase, tipoModulo, OrdineModuli) VALUES (1, 2, 1, 0, 0, 'A', False, 0, 2);
INSERT INTO MODULO_S1 (IDMODULO_S1) VALUES (1);
INSERT INTO MODULO_AE (IDMODULO_AE) VALUES (1)
)";

}  // namespace

void BaseIVA::SetUp() {
    FinestraModuloTest::SetUp();
    condividiDatabase(baseDellaProva());
    for (const char* t : {"PRATICHE", "MODULI_X_PRATICHE", "MODULO_S1", "MODULO_AE", "MODULO_AE_EE", "MODULO_AE_EF",
                          "MODULO_AE_EG", "MODULO_AE_ES", "MODULO_AE_EH", "RIQUADRI_X_MODULO"})
        esegui(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    for (const QString& s : QString::fromUtf8(kDatiPratica).split(QLatin1Char(';'))) esegui(s.trimmed());
    pratica(1, QStringLiteral("PROVAIVA"), 1, QStringLiteral("M"));
    RegoleRiquadri::creaListaRiquadri(1, 1, QStringLiteral("A"), QStringLiteral("N"), false, QStringLiteral("2"), QString(),
                                      false);
    // Runs after the panel states are created, since it changes existing rows. The NULL test is
    // needed because NULL = False does not select a row.
    esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET DaCompilare = True WHERE IDPratica = 1 AND IDModulo = 1 AND "
                          "(Vietato = False OR Vietato IS NULL)"));
}

void BaseIVA::TearDown() {
    scaricaFinestre();
    w.reset();
    FinestraModuloTest::TearDown();
}

frm_41_ModuloIVA& BaseIVA::apri() {
    globali().idModuloCorrente = 1;
    w = std::make_unique<frm_41_ModuloIVA>();
    w->OpenForm();
    return *w;
}

QString BaseIVA::colonna(const QString& nome) {
    return testo(QStringLiteral("SELECT [%1] FROM MODULO_AE WHERE IDMODULO_AE = 1").arg(nome));
}

ui::Control& BaseIVA::controllo(const char* nome) {
    ui::Control* c = w->control(QString::fromLatin1(nome));
    if (!c) throw std::runtime_error(std::string("no control ") + nome);
    return *c;
}

void BaseIVA::scrivi(ui::TextBox& t, const QString& testo) {
    for (int s = 0; s < w->SSTab1->tabs() && !t.isVisibleTo(w.get()); ++s) w->SSTab1->setTab(s);
    t.setText(QString());
    digita(t, testo);
}

void BaseIVA::scrivi(const char* nome, const QString& testo) { scrivi(dynamic_cast<ui::TextBox&>(controllo(nome)), testo); }

QStringList BaseIVA::messaggi() const {
    QStringList r;
    for (const auto& m : boxes->shown()) r << m.request.prompt;
    return r;
}

void BaseIVA::clic(ui::CommandButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

}  // namespace provaiva
