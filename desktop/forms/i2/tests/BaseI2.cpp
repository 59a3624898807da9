/*
 * Puts the I2 test database into a known state, opens the window on it and drives the window's
 * tabs and options with real mouse clicks. SetUp runs the base fixture, builds the shared database
 * if none is held yet, hands it over and has scriviPratica empty and refill the filing's tables,
 * so rows a case left there don't reach the next. apri then opens a new window on that filing and
 * keeps it in w. The global test environment holds the database across cases, while TearDown drops
 * the window after each one.
 */
#include "desktop/forms/i2/tests/BaseI2.h"

#include "desktop/framework/GestioneRiquadri.h"
#include "tests/support/FreshDatabase.h"

#include <QTest>

namespace provai2 {

void clic(ui::CommandButton& pulsante) { QTest::mouseClick(&pulsante, Qt::LeftButton); }

// Climbs the parents, so nested tabs are handled from the inside out: for a control on page 2 of a
// tab that sits on page 5 of another, the inner tab goes to 2, then the outer to 5.
void mostra(QWidget& controllo) {
    for (QWidget* p = controllo.parentWidget(); p; p = p->parentWidget())
        if (auto* schede = dynamic_cast<ui::SSTab*>(p))
            for (int i = 0; i < schede->tabs(); ++i)
                if (schede->page(i)->isAncestorOf(&controllo) && schede->tab() != i) schede->setTab(i);
}

void clic(ui::OptionButton& opzione) {
    mostra(opzione);
    EXPECT_TRUE(opzione.isVisible()) << opzione.displayName().toStdString() << " is not shown";
    // Without an explicit point QTest clicks the centre; for a face 120 wide and 20 high this
    // clicks (118, 10).
    QTest::mouseClick(&opzione, Qt::LeftButton, Qt::NoModifier, QPoint(opzione.width() - 2, opzione.height() / 2));
}

// The rows in kDatiPratica spell out the same code, so change both together.
const QString kCodiceFiscale = QStringLiteral("RSSMRA80A01H501U");

namespace {

class AmbienteProvaI2 : public ::testing::Environment {
public:
    void TearDown() override { base.reset(); }
    std::unique_ptr<support::FreshDatabase> base;
};
// googletest owns the registered object, so it must not be deleted here. Its TearDown runs after
// the last test and empties base, so a repeated run builds the database again.
AmbienteProvaI2* const ambienteProvaI2 =
    static_cast<AmbienteProvaI2*>(::testing::AddGlobalTestEnvironment(new AmbienteProvaI2));

// A test that writes to a table not listed here leaves its rows for the following cases.
const char* const kTabelleDellaPratica[] = {
    "PRATICHE", "MODULI_X_PRATICHE", "MODULO_I2", "G_ATTI", "G_IMPRESE_RETE", "G_OPERE", "G_OPERE_LAVPUBBL",
    "G_ALBI_RUOLI", "G_LICENZE_AUTORIZZAZIONI", "G_ALTRI_ATTI_FATTI", "G_FAMILIARI_PARTECIPI_ATTIVITA",
    "G_FAMILIARI_COLLABORATORI", "G_COLLAB_TITOLARE_SOCIO", "RIQUADRI_X_MODULO", "ANAGRAFICA_PERSONE_FISICHE",
    "ANAGRAFICA_IMPRESE", "ARCHIVIO_NOTE"};

const char* const kDatiPratica = R"(
INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, ImpresaSoggetto, PartitaIVA_CF, CCIAA)
  VALUES (1, 'PROVAI2', 20, 'ROSSI MARIO', 'RSSMRA80A01H501U', 'RM');
INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, codiceModulo, moduloBase,
  tipoModulo, OrdineModuli, DescrizioneModulo) VALUES (1, 1, 1, 0, 0, '3', True, 0, 1, 'Modulo I2');
INSERT INTO MODULO_I2 (IDMODULO_I2, CCIAAdi, numeroREA) VALUES (1, 'RM', 123456);
INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, codiceFiscale, sesso, cognome, nome, dataNascita, codiceCittadinanza,
  codiceStatoNascita, codiceProvinciaNascita, comuneNascita, codiceStatoResidenza, codiceProvinciaResidenza, CAPResidenza,
  comuneResidenza, viaResidenza, nrCivicoResidenza)
  VALUES (1, 'RSSMRA80A01H501U', 'M', 'ROSSI', 'MARIO', '1980-01-01', 'I', 'I', 'RM', 'ROMA', 'I', 'RM', '00184', 'ROMA',
  'VIA NAZIONALE', '10');
INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1, ImpresaIndividuale, codiceStato, codiceProvincia,
  comune, cap, via, nrCivico) VALUES (1, 'RSSMRA80A01H501U', 'ROSSI MARIO', True, 'I', 'RM', 'ROMA', '00184',
  'VIA APPIA', '1')
)";

}  // namespace

void scriviPratica() {
    dao::Database& db = *globali().dbZelvo;
    for (const char* t : kTabelleDellaPratica) db.execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    for (const QString& riga : dao::splitStatements(QString::fromUtf8(kDatiPratica))) db.execute(riga, dao::dbFailOnError);
    GestioneRiquadri::CreaListaRiquadri(1, 1, QStringLiteral("3"), QStringLiteral("N"), false, QStringLiteral("3"),
                                        QString());
    // Comparing NULL with False is not true in SQL, so without the IS NULL test panels with no
    // value in Vietato would stay unticked.
    db.execute(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET DaCompilare = True WHERE IDPratica = 1 AND IDModulo = 1 AND "
                              "(Vietato = False OR Vietato IS NULL)"));
}

void BaseI2::SetUp() {
    FinestraModuloTest::SetUp();
    if (!ambienteProvaI2->base)
        ambienteProvaI2->base = std::make_unique<support::FreshDatabase>(support::FreshDatabase::installedSchema());
    condividiDatabase(ambienteProvaI2->base->handle());
    globali().nomeApplicazione = QStringLiteral("Zelvo Zodu");
    scriviPratica();
    pratica(1, QStringLiteral("PROVAI2"), 1);
}

void BaseI2::TearDown() {
    scaricaFinestre();
    // Without this the window would live through the base TearDown and go only with the fixture
    // object.
    w.reset();
    FinestraModuloTest::TearDown();
}

QString BaseI2::i2(const char* colonna) {
    return testo(QStringLiteral("SELECT ") + QString::fromLatin1(colonna) +
                 QStringLiteral(" FROM MODULO_I2 WHERE IDMODULO_I2 = 1"));
}

frm_37_ModuloI2& BaseI2::apri() {
    globali().idModuloCorrente = 1;
    // A second call destroys the previous window, so references returned earlier must no longer be
    // used.
    w = std::make_unique<frm_37_ModuloI2>();
    ArgomentiApertura a;
    a.codiceFiscale = QStringLiteral(" ") + kCodiceFiscale + QStringLiteral(" ");
    a.denominazione = QStringLiteral("ROSSI MARIO ");
    w->OpenForm(a);
    return *w;
}

QString BaseI2::ultimoTitolo() const { return boxes->shown().isEmpty() ? QString() : boxes->shown().last().request.title; }
QString BaseI2::ultimoTesto() const { return boxes->shown().isEmpty() ? QString() : boxes->shown().last().request.prompt; }

}  // namespace provai2
