/*
 * Builds the rows, the program-wide values and the control helpers that each B or CF case starts
 * from. SetUp empties the shared tables and refills them in dependency order: filing and
 * companies, link row, form row, then the panel states, which are created before they are ticked.
 * The helpers find controls by name through w, so a case has to open its window before it calls
 * them, while colonna reads row 1 of the form's table directly.
 */
#include "desktop/forms/se_b_cf/tests/BaseModuli.h"

#include "desktop/framework/RegoleRiquadri.h"
#include "tests/support/FreshDatabase.h"

namespace provasebcf {

namespace {

// GoogleTest runs this TearDown once, after the last case, so the database is released before
// static destruction begins.
class AmbienteModuli : public ::testing::Environment {
public:
    void TearDown() override { base.reset(); }
    std::unique_ptr<support::FreshDatabase> base;
};
// Registered during static initialisation. GoogleTest owns the object and deletes it, so nothing
// here may.
AmbienteModuli* const ambiente =
    static_cast<AmbienteModuli*>(::testing::AddGlobalTestEnvironment(new AmbienteModuli));

// Created by the first case that asks for it; later calls return the handle of the same database.
dao::DatabasePtr baseDellaProva() {
    if (!ambiente->base)
        ambiente->base = std::make_unique<support::FreshDatabase>(support::FreshDatabase::installedSchema());
    return ambiente->base->handle();
}

// Company 2 leaves out CCIAAdi, which makes it the one without a chamber.
const char* const kDatiPratica = R"(
INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, ImpresaSoggetto, FormaGiuridica, PartitaIVA_CF, CCIAA)
  VALUES (1, 'PROVAB', 20, 'ROSSI COOP', 'SC', '01234567897', 'RM');
INSERT INTO ANAGRAFICA_IMPRESE (IdImpresa, Denominazione1, codiceFiscale, CCIAAdi, numeroREA, codiceFormaGiuridica,
  codiceStato, codiceProvincia, comune, cap, via, nrCivico) VALUES (1, 'ROSSI COOP', '01234567897', 'RM', 123456, 'SC',
  'I', 'RM', 'ROMA', '00100', 'VIA ROMA', '1');
INSERT INTO ANAGRAFICA_IMPRESE (IdImpresa, Denominazione1, partitaIva, codiceStato) VALUES (2, 'VERDI SRL', '09876543217', 'I')
)";

}  // namespace

void BaseModuli::SetUp() {
    FinestraModuloTest::SetUp();
    condividiDatabase(baseDellaProva());
    for (const char* t : {"PRATICHE", "MODULI_X_PRATICHE", "MODULO_B", "MODULO_CF", "RIQUADRI_X_MODULO", "ANAGRAFICA_IMPRESE"})
        esegui(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    esegui(QString::fromUtf8(kDatiPratica));
    const QString codice = QString::fromLatin1(codice_);
    esegui(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, "
                          "IDPadreModPrat, codiceModulo, moduloBase, tipoModulo, OrdineModuli) VALUES "
                          "(1, 1, 1, 0, 0, ?, True, 0, 1)"),
           {codice});
    // Table and column names cannot be bound as parameters, so they are put into the text; they
    // come from the fixture's constructors.
    esegui(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (1, 'RM')")
               .arg(QLatin1String(tabella_), QLatin1String(chiave_), QLatin1String(camera_)));
    pratica(1, QStringLiteral("PROVAB"), 1);
    RegoleRiquadri::creaListaRiquadri(1, 1, codice, QStringLiteral("N"), false, codice, QString(), false);
    // Forbidden panels stay unticked. A null Vietato counts as allowed and needs its own test,
    // because comparing null with False is not true.
    esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET DaCompilare = True WHERE IDPratica = 1 AND IDModulo = 1 AND "
                          "(Vietato = False OR Vietato IS NULL)"));
}

void BaseModuli::TearDown() {
    scaricaFinestre();
    w.reset();
    FinestraModuloTest::TearDown();
}

ui::Control& BaseModuli::controllo(const char* nome) {
    ui::Control* c = w->control(QString::fromLatin1(nome));
    // A mistyped name fails the case with that name in the message, not with a null dereference.
    if (!c) throw std::runtime_error(std::string("no control ") + nome);
    return *c;
}

void BaseModuli::scrivi(const char* nome, const QString& testo) {
    auto& t = dynamic_cast<ui::TextBox&>(controllo(nome));
    // Tries the tabs from 0 until the box shows within the window: a box on tab 1 is passed over
    // at tab 0 and found at the next step.
    for (int s = 0; s < schede().tabs() && !t.isVisibleTo(w.get()); ++s) schede().setTab(s);
    // Emptied first, so the typed text replaces the old value and an empty testo leaves the box
    // blank.
    t.setText(QString());
    digita(t, testo);
}

void BaseModuli::compila(const Voce& v) {
    ui::Control& c = controllo(v.controllo);
    if (dynamic_cast<ui::TextBox*>(&c)) {
        scrivi(v.controllo, QString::fromUtf8(v.valore));
        return;
    }
    auto* widget = dynamic_cast<QWidget*>(&c);
    for (int s = 0; s < schede().tabs() && widget && !widget->isVisibleTo(w.get()); ++s) schede().setTab(s);
    imposta(c, QString::fromUtf8(v.valore));
}

bool BaseModuli::schermate(const QString& prefisso) {
    const QString cartella = qEnvironmentVariable("ZELVO_SCHERMATE");
    if (cartella.isEmpty()) return false;
    principale->moveTwips(0, 0, 20490, 11520);  // 1366 by 768
    // Twips at 15 to the pixel: the width is kept, and 10400 gives a height of about 693 pixels.
    w->moveTwips(0, 0, w->width() * 15, 10400);
    for (int t = 0; t < schede().tabs(); ++t) {
        schede().setTab(t);
        QCoreApplication::processEvents();
        principale->grab().save(cartella + QStringLiteral("/%1-%2.png").arg(prefisso).arg(t));
    }
    return true;
}

// The brackets are needed for columns that start with a digit, such as 711bilancio_ordinario.
QString BaseModuli::colonna(const QString& nome) {
    return testo(QStringLiteral("SELECT [%1] FROM %2 WHERE %3 = 1").arg(nome, QLatin1String(tabella_), QLatin1String(chiave_)));
}

}  // namespace provasebcf
