/*
 * Prepares the database and the window for each I1 test. One database is built on first use and
 * shared by the whole run, so SetUp empties the tables listed here and inserts the same filing,
 * form and registry rows again. A test then calls apri to open the window on that filing, works on
 * it, and reads the saved row back through i1. TearDown closes the windows before the base fixture
 * is taken down.
 */
#include "desktop/forms/i1/tests/BaseI1.h"

#include "desktop/framework/GestioneRiquadri.h"
#include "tests/support/FreshDatabase.h"

#include <QTest>

namespace provai1 {

// Sends a real press and release through Qt, so a disabled button does not react.
void clic(ui::CommandButton& pulsante) { QTest::mouseClick(&pulsante, Qt::LeftButton); }

const QString kCodiceFiscale = QStringLiteral("RSSMRA80A01H501U");

namespace {

class AmbienteI1 : public ::testing::Environment {
public:
    // Runs after the last test and releases the database there, rather than during the destruction
    // of static objects.
    void TearDown() override { base.reset(); }
    std::unique_ptr<support::FreshDatabase> base;
};
// GoogleTest owns and deletes the registered environment; this pointer only gives access to it and
// must not be deleted.
AmbienteI1* const ambienteI1 = static_cast<AmbienteI1*>(::testing::AddGlobalTestEnvironment(new AmbienteI1));

dao::DatabasePtr baseDellaProva() {
    if (!ambienteI1->base)
        ambienteI1->base = std::make_unique<support::FreshDatabase>(support::FreshDatabase::installedSchema());
    return ambienteI1->base->handle();
}

// Rows in a table not listed here survive into the next test, so a table that a test starts
// writing to belongs in this list.
const char* const kTabelleDellaPratica[] = {
    "PRATICHE", "MODULI_X_PRATICHE", "MODULO_I1", "G_LICENZE_AUTORIZZAZIONI", "G_FAMILIARI_PARTECIPI_ATTIVITA",
    "G_FAMILIARI_COLLABORATORI", "G_ALBI_RUOLI", "G_COLLAB_TITOLARE_SOCIO", "RIQUADRI_X_MODULO",
    "ANAGRAFICA_PERSONE_FISICHE", "ANAGRAFICA_IMPRESE", "ARCHIVIO_NOTE"};

// The filing, the form, person 1 and enterprise 1 share the tax code of kCodiceFiscale, so the
// window opens with nothing to complete. Change them together.
const char* const kDatiPratica = R"(
INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, ImpresaSoggetto, PartitaIVA_CF, CCIAA)
  VALUES (1, 'PROVAI1', 20, 'ROSSI MARIO', 'RSSMRA80A01H501U', 'RM');
INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, codiceModulo, moduloBase,
  tipoModulo, OrdineModuli, DescrizioneModulo) VALUES (1, 1, 1, 0, 0, '1', True, 0, 1, 'Modulo I1');
INSERT INTO MODULO_I1 (IDMODULO_I1, codiceFiscale, cognome, nome, sesso, dataNascita, codiceCittadinanza, codiceStatoNascita,
  codiceProvinciaNascita, comuneNascita, codiceStatoResidenza, codiceProvinciaResidenza, comuneResidenza, cap, via,
  nrCivico, denominazione1, codiceStatoSede, codiceProvinciaSede, comuneSede, capSede, viaSede, nrCivicoSede)
  VALUES (1, 'RSSMRA80A01H501U', 'ROSSI', 'MARIO', 'M', '1980-01-01', 'I', 'I', 'RM', 'ROMA', 'I', 'RM', 'ROMA', '00184',
  'VIA NAZIONALE', '10', 'ROSSI MARIO', 'I', 'RM', 'ROMA', '00184', 'VIA APPIA', '1');
INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, codiceFiscale, sesso, cognome, nome, dataNascita, codiceCittadinanza,
  codiceStatoNascita, codiceProvinciaNascita, comuneNascita, codiceStatoResidenza, codiceProvinciaResidenza, CAPResidenza,
  comuneResidenza, viaResidenza, nrCivicoResidenza)
  VALUES (1, 'RSSMRA80A01H501U', 'M', 'ROSSI', 'MARIO', '1980-01-01', 'I', 'I', 'RM', 'ROMA', 'I', 'RM', '00184', 'ROMA',
  'VIA NAZIONALE', '10');
INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, codiceFiscale, sesso, cognome, nome, dataNascita, codiceCittadinanza,
  codiceStatoNascita, codiceProvinciaNascita, comuneNascita, codiceStatoResidenza, codiceProvinciaResidenza, CAPResidenza,
  comuneResidenza, viaResidenza, nrCivicoResidenza)
  VALUES (2, 'BNCLCU80A01F205T', 'M', 'BIANCHI', 'LUCA', '1980-01-01', 'I', 'I', 'MI', 'MILANO', 'I', 'MI', '20121',
  'MILANO', 'VIA DANTE', '3');
INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1, ImpresaIndividuale, codiceStato, codiceProvincia,
  comune, cap, via, nrCivico) VALUES (1, 'RSSMRA80A01H501U', 'ROSSI MARIO', True, 'I', 'RM', 'ROMA', '00184',
  'VIA APPIA', '1')
)";

}  // namespace

void BaseI1::SetUp() {
    FinestraModuloTest::SetUp();
    condividiDatabase(baseDellaProva());
    globali().nomeApplicazione = QStringLiteral("Zelvo Zodu");
    // The names are joined into the statement because SQL cannot bind a table name as a parameter.
    for (const char* t : kTabelleDellaPratica) db().execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    esegui(QString::fromUtf8(kDatiPratica));
    pratica(1, QStringLiteral("PROVAI1"), 1);
    GestioneRiquadri::CreaListaRiquadri(1, 1, QStringLiteral("1"), QStringLiteral("N"), false, QStringLiteral("1"),
                                        QString());
    // Needs the rows created just above. The NULL test is required because NULL = False is not
    // true in SQL, and such rows would be skipped.
    esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET DaCompilare = True WHERE IDPratica = 1 AND IDModulo = 1 AND "
                          "(Vietato = False OR Vietato IS NULL)"));
}

void BaseI1::TearDown() {
    scaricaFinestre();
    // The window goes before the base fixture it was opened under.
    w.reset();
    FinestraModuloTest::TearDown();
}

QString BaseI1::i1(const char* colonna) {
    // The column name becomes part of the SQL text, so pass only literals.
    return testo(QStringLiteral("SELECT ") + QString::fromLatin1(colonna) +
                 QStringLiteral(" FROM MODULO_I1 WHERE IDMODULO_I1 = 1"));
}

// The fixture owns the window: a second call destroys the first one, and references to it become
// invalid.
frm_36_ModuloI1& BaseI1::apri() {
    globali().idModuloCorrente = 1;
    w = std::make_unique<frm_36_ModuloI1>();
    w->OpenForm();
    return *w;
}

// The check for an empty list is needed because last() must not be called on one; with no box
// shown the result is an empty string.
QString BaseI1::ultimoTitolo() const { return boxes->shown().isEmpty() ? QString() : boxes->shown().last().request.title; }
QString BaseI1::ultimoTesto() const { return boxes->shown().isEmpty() ? QString() : boxes->shown().last().request.prompt; }

}  // namespace provai1
