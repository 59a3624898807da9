/*
 * Prepares one S5 filing in a database shared by the whole run and opens the window of the wanted
 * kind over it. SetUp connects the database, empties the filing's tables, writes the rows and sets
 * kind 1; a case may then change the kind before it opens the window, which w owns. tipo_ mirrors
 * the kind written in the rows and decides which window class is built, so both are changed
 * together through tipo().
 */
#include "desktop/forms/s5/tests/BaseS5.h"

#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/framework/RegoleRiquadri.h"
#include "tests/support/FreshDatabase.h"

namespace provas5 {

namespace {

// GoogleTest owns the environment once it is registered and calls TearDown after the last case, so
// the database is released there and not during static destruction.
class AmbienteS5 : public ::testing::Environment {
public:
    void TearDown() override { base.reset(); }
    std::unique_ptr<support::FreshDatabase> base;
};
AmbienteS5* const ambienteS5 = static_cast<AmbienteS5*>(::testing::AddGlobalTestEnvironment(new AmbienteS5));

// The database is built at the first request, so a run that filters out the S5 cases does not pay
// for it.
dao::DatabasePtr baseDellaProva() {
    if (!ambienteS5->base)
        ambienteS5->base = std::make_unique<support::FreshDatabase>(support::FreshDatabase::installedSchema());
    return ambienteS5->base->handle();
}

const char* const kTabelleDellaPratica[] = {
    "PRATICHE", "MODULI_X_PRATICHE", "MODULO_S5", "G_ALBI_RUOLI", "G_LICENZE_AUTORIZZAZIONI",
    "G_FAMILIARI_PARTECIPI_ATTIVITA", "G_OPERE", "G_BENI_SERVIZI", "G_ATTIVITA_ICNPO", "RIQUADRI_X_MODULO",
    "ANAGRAFICA_PERSONE_FISICHE", "ARCHIVIO_NOTE"};

const char* const kDatiPratica = R"(
INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, ImpresaSoggetto, FormaGiuridica, PartitaIVA_CF, CCIAA)
  VALUES (1, 'PROVAS5', 20, 'ROSSI SRL', 'SR', '01234567897', 'RM');
INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, codiceModulo, moduloBase,
  tipoModulo, OrdineModuli, DescrizioneModulo) VALUES (1, 1, 1, 0, 0, 'C', True, 1, 1, 'Modulo S5');
INSERT INTO MODULO_S5 (IDMODULO_S5, CCIAAdi, numeroREA) VALUES (1, 'RM', 123456);
INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, codiceFiscale, cognome, nome) VALUES (1, 'RSSMRA80A01H501U', 'ROSSI', 'MARIO');
INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, codiceFiscale, cognome, nome) VALUES (2, 'BNCNNA85C41F205D', 'BIANCHI', 'ANNA')
)";

}  // namespace

void BaseS5::SetUp() {
    FinestraModuloTest::SetUp();
    condividiDatabase(baseDellaProva());
    for (const char* t : kTabelleDellaPratica) esegui(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    esegui(QString::fromUtf8(kDatiPratica));
    pratica(1, QStringLiteral("PROVAS5"), 1);
    tipo(1);
}

// The windows go first, so that none outlives what the base fixture set up.
void BaseS5::TearDown() {
    scaricaFinestre();
    w.reset();
    FinestraModuloTest::TearDown();
}

// Keeps the form's row, the S5 row's three yes/no columns and tipo_ in step: tipo(3) stores
// tipoModulo 3 and ticks CESSAZIONE alone. The old panel states are deleted before new ones are
// created, so none of the previous kind remain. Forbidden panels are not ticked; the NULL test is
// needed because in SQL a NULL compared with False is not true, and those rows would be left out.
void BaseS5::tipo(int tipoModulo) {
    tipo_ = tipoModulo;
    esegui(QStringLiteral("UPDATE MODULI_X_PRATICHE SET tipoModulo = ? WHERE IDPratica = 1 AND IDModxPratica = 1"),
           {vb::Variant(static_cast<long>(tipoModulo))});
    esegui(QStringLiteral("UPDATE MODULO_S5 SET INIZIO = ?, MODIFICA = ?, CESSAZIONE = ? WHERE IDMODULO_S5 = 1"),
           {tipoModulo == 1, tipoModulo == 2, tipoModulo == 3});
    esegui(QStringLiteral("DELETE FROM RIQUADRI_X_MODULO"));
    // The panel states of the new form; the user ticks every panel to compile.
    RegoleRiquadri::creaListaRiquadri(1, 1, QStringLiteral("C"), QStringLiteral("N"), false, QStringLiteral("C"),
                                      QString(), false);
    esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET DaCompilare = True WHERE IDPratica = 1 AND IDModulo = 1 AND "
                          "(Vietato = False OR Vietato IS NULL)"));
}

FormModulo& BaseS5::apri() {
    // As the workbench does before it shows a form window.
    globali().idModuloCorrente = 1;
    if (tipo_ == 3)
        w = std::make_unique<Frm_32_ModuloS5_cess>();
    else
        w = std::make_unique<Frm_32_ModuloS5>(tipo_);
    w->OpenForm();
    return *w;
}

Frm_32_ModuloS5& BaseS5::apriS5(int tipoModulo) {
    // Skipped when the kind already matches, so panel states that a case has altered beforehand
    // are not rebuilt.
    if (tipoModulo != tipo_) tipo(tipoModulo);
    apri();
    return s5();
}

Frm_32_ModuloS5_cess& BaseS5::apriCessazione() {
    if (tipo_ != 3) tipo(3);
    apri();
    return cess();
}

QString BaseS5::colonna(const QString& nome) {
    return testo(QStringLiteral("SELECT [") + nome + QStringLiteral("] FROM MODULO_S5 WHERE IDMODULO_S5 = 1"));
}

// Stops at the first tab, outer or inner, where the control is visible. isVisibleTo answers
// relative to the window, so the window itself need not be on screen. If no tab shows the control,
// the last ones tried stay selected and nothing is reported.
void BaseS5::mostra(QWidget* controllo) {
    auto* esterne = dynamic_cast<ui::SSTab*>(w->control(QStringLiteral("SSTab1")));
    ui::SSTab* interne = nullptr;
    // The cessation window has no SSTab2: interne then stays null and only the outer tabs are
    // tried.
    for (ui::Control* c : w->controls())
        if (c->name() == QLatin1String("SSTab2")) interne = dynamic_cast<ui::SSTab*>(c);
    for (int i = 0; i < esterne->tabs(); ++i) {
        esterne->setTab(i);
        if (controllo->isVisibleTo(w.get())) return;
        if (!interne || !interne->isVisibleTo(w.get())) continue;
        for (int j = 0; j < interne->tabs(); ++j) {
            interne->setTab(j);
            if (controllo->isVisibleTo(w.get())) return;
        }
    }
}

}  // namespace provas5
