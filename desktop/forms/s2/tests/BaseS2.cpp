/*
 * Gives the S2 tests a database in a known state and a window opened on it. The database copy is
 * made when the first case asks for it and is then shared, held by a GoogleTest environment until
 * the run ends. SetUp connects the case to that copy, empties the filing's tables, inserts the
 * fixed rows and has the panel list built from them. A case may then add an INT S form, and opens
 * the window with apri, which keeps it in w. TearDown goes the other way: windows first, then the
 * base class.
 */
#include "desktop/forms/s2/tests/BaseS2.h"

#include "desktop/framework/GestioneRiquadri.h"
#include "tests/support/ProgramDatabaseCopy.h"

namespace provas2 {

namespace {

// GoogleTest calls an environment's TearDown after the last test, so the copy is released while
// the program is still running normally and not during static destruction.
class AmbienteS2 : public ::testing::Environment {
public:
    void TearDown() override { base.reset(); }
    // Null until baseDellaProva is first called, so a run that filters out these tests makes no
    // copy.
    std::unique_ptr<support::ProgramDatabaseCopy> base;
};
// Registered during static initialisation, before main starts the tests. GoogleTest takes
// ownership of the object, so this pointer only borrows it and must not be deleted.
AmbienteS2* const ambienteS2 = static_cast<AmbienteS2*>(::testing::AddGlobalTestEnvironment(new AmbienteS2));

// If making the copy throws, base stays null and the next case tries again.
dao::DatabasePtr baseDellaProva() {
    if (!ambienteS2->base) ambienteS2->base = std::make_unique<support::ProgramDatabaseCopy>();
    return ambienteS2->base->handle();
}

// SetUp empties these tables without a WHERE, so the fixed keys (companies 1 to 3, deed 1) are
// free to insert again. A table that gains rows in kDatiPratica or aggiungiINTS belongs here too.
// TABELLA_TER is left out: its two registers are added to what it already holds.
const char* const kTabelleDellaPratica[] = {
    "PRATICHE", "MODULI_X_PRATICHE", "MODULO_S2", "MODULO_S2_11_FUSIONE_IMPRESE", "MODULO_S2_12_SCISSIONE_IMPRESE",
    "G_ATTI", "G_ORGANI_SOCIALI", "G_ORGANI_POTERI", "G_STRUMENTI_FINANZIARI", "G_PATRIMONIO", "G_PATTI_PARASOCIALI",
    "G_CAUSE_RECESSO", "G_ALTRI_ATTI_FATTI", "G_IMPRESE_RETE", "G_STARTUP", "RIQUADRI_X_MODULO", "ANAGRAFICA_IMPRESE",
    "MODULO_INTS", "MODULO_INTS_AZIONIQUOTE", "MODULO_INTS_SOCI", "G_TRASFERIMENTI", "G_PERSONExTRASFERIMENTO",
    "ARCHIVIO_NOTE"};

const char* const kDatiPratica = R"(
INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, ImpresaSoggetto, FormaGiuridica, PartitaIVA_CF)
  VALUES (1, 'PROVAS2', 20, 'ROSSI SRL', 'SR', '01234567897');
INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, codiceModulo, moduloBase,
  tipoModulo, OrdineModuli, DescrizioneModulo) VALUES (1, 1, 1, 0, 0, '4', True, 0, 1, 'Modulo S2');
INSERT INTO MODULO_S2 (IDMODULO_S2, CCIAAdi, numeroREA) VALUES (1, 'RM', '123456');
INSERT INTO G_ATTI (IDAtto, IDMODULO_S2, codiceFormaAtto, codiceAtto, dataAtto, nrRepertorio, allegato_statuto_patto_integrale)
  VALUES (1, 1, 'A', 'A01', '2024-03-15', '1234', 'S');
INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, partitaIva, Denominazione1, Denominazione2, sigla_denominazione,
  codiceFormaGiuridica, codiceStato, codiceProvincia, comune, Cap, Frazione, via, nrCivico, presso, prefissoTelefono,
  nrTelefono, sito_internet, indirizzo_email_nome, indirizzo_email_sito, nome_email_certificata,
  dominio_email_certificata, oggetto_Sociale, IQSedeLegale, ImpresaIndividuale, senzaCodiceFiscale)
  VALUES (1, '01234567897', '01234567897', 'ROSSI SRL', 'seconda riga', 'rsrl', 'SR', 'I', 'RM', 'roma', '00184',
  'centro', 'via nazionale', '10', 'studio neri', '06', '1234567', 'www.Rossi.it', 'Info', 'Rossi.it', 'Rossi', 'Pec.it',
  'commercio', 3, False, False);
INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1, codiceFormaGiuridica, codiceStato,
  codiceProvincia, comune, Cap, via, nrCivico, ImpresaIndividuale, senzaCodiceFiscale)
  VALUES (2, '11111111115', 'BIANCHI SPA', 'SP', 'I', 'MI', 'MILANO', '20121', 'VIA DANTE', '3', False, False);
INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1, comune, ImpresaIndividuale, senzaCodiceFiscale)
  VALUES (3, 'VRDMRA80A01H501U', 'VERDI MARIO', 'TORINO', True, False);
INSERT INTO TABELLA_TER (CODICE, STATO, DESCRIZIONE) VALUES ('ITMI002', 'IT', 'REGISTRO DELLE IMPRESE DI MILANO');
INSERT INTO TABELLA_TER (CODICE, STATO, DESCRIZIONE) VALUES ('DEB1001', 'DE', 'HANDELSREGISTER BERLIN')
)";

}  // namespace

void BaseS2::SetUp() {
    FinestraModuloTest::SetUp();
    // Comes before the deletes and inserts, so that they reach the shared copy.
    condividiDatabase(baseDellaProva());
    for (const char* t : kTabelleDellaPratica) db().execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    esegui(QString::fromUtf8(kDatiPratica));
    pratica(1, QStringLiteral("PROVAS2"), 1);
    // Form code '4' and legal form 'SR' repeat what kDatiPratica inserts, so change them together.
    // The rows made here are the ones the UPDATE below ticks, hence the order.
    GestioneRiquadri::CreaListaRiquadri(1, 1, QStringLiteral("4"), QStringLiteral("N"), false, QStringLiteral("4"),
                                        QStringLiteral("SR"));
    // The user ticks in the workbench every panel the legal form allows.
    esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET DaCompilare = True WHERE IDPratica = 1 AND IDModulo = 1 AND "
                          "(Vietato = False OR Vietato IS NULL)"));
}

void BaseS2::TearDown() {
    // Windows are unloaded while w still owns its window and the base class has not yet torn down;
    // destroying w first would leave nothing to unload.
    scaricaFinestre();
    w.reset();
    FinestraModuloTest::TearDown();
}

// Key 5 ties the form's rows together, 7 the package to its holder, 8 the transfer to its party.
// The panel list is not rebuilt for the added form.
void BaseS2::aggiungiINTS(const QString& quoteAzioni) {
    esegui(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, "
                          "IDPadreModPrat, codiceModulo, moduloBase, tipoModulo, OrdineModuli) VALUES (1, 2, 5, 0, 0, "
                          "'S', False, 0, 2)"));
    esegui(QStringLiteral("INSERT INTO MODULO_INTS (idINTS, QuoteAzioni) VALUES (5, ?)"), {quoteAzioni});
    esegui(QStringLiteral(R"(
INSERT INTO MODULO_INTS_AZIONIQUOTE (idPacchetto, IDMODULO_INTS, numeroAzioni, CodiceTipoAzioni, altroTipoAzione, versato,
  versatoDecimali, vincoli) VALUES (7, 5, '1000', 'OR', 'PRIVILEGIATE', '5000', '50', 'PEGNO');
INSERT INTO MODULO_INTS_SOCI (IDSocio, Idpacchetto, rappresentante, comune, via) VALUES (1, 7, 'X', 'ROMA', 'VIA APPIA');
INSERT INTO G_TRASFERIMENTI (IDTrasferimento, IDMODULO_INTS, nrAzioni, versato, vincoli) VALUES (8, 5, '500', '2500', 'USUFRUTTO');
INSERT INTO G_PERSONExTRASFERIMENTO (IDTrasferimentoPersona, IDTrasferimento, comune) VALUES (1, 8, 'MILANO')
)"));
}

// Replaces the window held in w, so a reference from an earlier call dangles afterwards. Unload
// the old window before calling again.
Frm_12_ModuloS2& BaseS2::apri(const QString& codiceFiscale, const QString& denominazione) {
    // Set again at each opening, so that a reopened window does not depend on what the case left
    // there.
    globali().idModuloCorrente = 1;
    w = std::make_unique<Frm_12_ModuloS2>();
    ArgomentiApertura a;
    a.codiceFiscale = codiceFiscale;
    a.denominazione = denominazione;
    w->OpenForm(a);
    return *w;
}

// The index goes to the control unchanged: the grid tests use 4 for mergers, 5 for bodies, 12 for
// agreements and 14 for the network.
void BaseS2::scheda(int n) { w->SSTab1(0).setTab(n); }

// The column name is joined into the SQL because a parameter can stand only for a value; the id is
// bound.
QString BaseS2::anagrafica(const char* colonna, long id) {
    return testo(QStringLiteral("SELECT ") + QString::fromLatin1(colonna) +
                     QStringLiteral(" FROM ANAGRAFICA_IMPRESE WHERE IDImpresa = ?"),
                 {vb::Variant(id)});
}

}  // namespace provas2
