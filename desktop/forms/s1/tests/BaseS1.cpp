/*
 * Prepares the data the S1 window's cases start from and opens the window over it. The completa
 * function is handed to the shared copy of the program's database and adds rows only where a count
 * finds none. SetUp then empties the filing's tables, writes one filing from SQL text, has the
 * panel states created and ticks the allowed ones, each step relying on the rows of the one
 * before. From there a case may add an INT S form with aggiungiINTS and calls apri for the window.
 * TearDown lets go of the window before the base fixture closes down.
 */
#include "desktop/forms/s1/tests/BaseS1.h"

#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/framework/ListaRiquadri.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "tests/support/ProgramDatabaseCopy.h"
#include "tests/support/SqlDiProva.h"

namespace provas1 {

namespace {

// The code-table rows the cases use, added where the shipped tables lack them.
const char* const kCodiciProva[][3] = {
    {"TABELLA_ATT", "508", "ATTO COSTITUTIVO"},
    {"TABELLA_ATT", "A99", "ALTRI ATTI"},
    {"TABELLA_CUR", "RM1", "UFFICIO DI ROMA 1"},
    {"TABELLA_FAT", "A", "ATTO PUBBLICO"},
    {"TABELLA_FAT", "S", "SCRITTURA PRIVATA AUTENTICATA"},
    {"TABELLA_CCC", "C", "COLLEGIO SINDACALE"},
    {"TABELLA_FAM", "CA", "CONSIGLIO DI AMMINISTRAZIONE"},
    {"TABELLA_FAM", "CS", "COLLEGIO SINDACALE"},
    {"TABELLA_ORG", "AU", "AMMINISTRATORE UNICO"},
    {"TABELLA_ORG", "CDA", "CONSIGLIO DI AMMINISTRAZIONE"},
    {"TABELLA_SUB", "FU", "FUSIONE"},
    {"TABELLA_ATF", "001", "ALTRO ATTO"},
    {"TABELLA_TSF", "01", "STRUMENTO PARTECIPATIVO"},
    {"TABELLA_TAF", "001", "PATRIMONIO DESTINATO"},
    {"TABELLA_TPT", "001", "PATTO DI SINDACATO"},
    {"TABELLA_RGP", "001", "CLAUSOLA DI RECESSO"},
    {"TABELLA_CPS", "MUT", "A MUTUALITA' PREVALENTE"},
    {"TABELLA_CPC", "CSO", "COOPERATIVE SOCIALI"},
    {"TABELLA_CPC", "CED", "COOPERATIVE EDILIZIE"},
    {"TABELLA_CSC", "AAA", "COOPERATIVA SOCIALE DI TIPO A"},
    {"TABELLA_SUI", "001", "START-UP INNOVATIVA"},
    {"TABELLA_TEC", "IT", "ITALIA"},
    {"TABELLA_TEC", "DE", "GERMANIA"},
};

// S1's panels (rule set "2"): number, action, order, title, tabs.
struct PannelloProva {
    // The value stored in Coord_Y, which need not be the number the user reads in the title: 34
    // goes with title 24, 20 with title 32 and 19 with title 20.
    int y;
    const char* azione;
    const char* titolo;
    // Tab control and tab index, with a bar between the outer and the inner tab:
    // "SSTab1-5|SSTab2-0" is tab 5 of SSTab1 and, inside it, tab 0 of SSTab2.
    const char* schede;
};
// The position in this array decides orderKey, which counts 10, 20, 30 and so on. Panel 5 stands
// eighth, after panel 7, and so gets 80; moving a line renumbers those after it.
const PannelloProva kPannelliProva[] = {
    {66, "", "B / ESTREMI DELL'ATTO", "SSTab1-0"},
    {1, "O", "1 / CODICE FISCALE", "SSTab1-1"},
    {2, "", "2 / PARTITA IVA", "SSTab1-1"},
    {3, "O", "3 / DENOMINAZIONE O RAGIONE SOCIALE", "SSTab1-1"},
    {4, "O", "4 / FORMA GIURIDICA", "SSTab1-1"},
    {6, "", "6 / DURATA", "SSTab1-1"},
    {7, "", "7 / SCADENZA DEGLI ESERCIZI", "SSTab1-1"},
    {5, "O", "5 / INDIRIZZO DELLA SEDE LEGALE", "SSTab1-2"},
    {8, "", "8 / CAPITALE SOCIALE", "SSTab1-3"},
    {9, "", "9 / AMMONTARE DEI CONFERIMENTI", "SSTab1-3"},
    {10, "", "10 / OGGETTO SOCIALE", "SSTab1-4"},
    {13, "", "13 / ORGANI SOCIALI IN CARICA", "SSTab1-5|SSTab2-0"},
    {15, "", "15 / POTERI ORGANI SOCIALI IN CARICA", "SSTab1-5|SSTab2-1"},
    {16, "", "16 / IMPRESA A CUI LA SOCIETA' SUCCEDE", "SSTab1-6"},
    {17, "", "17 / LIMITAZIONI DI RESPONSABILITA' DEI SOCI", "SSTab1-7"},
    {18, "", "18 / RIPARTIZIONE UTILI E PERDITE SOCI", "SSTab1-8"},
    {34, "", "24 / STRUMENTI FINANZIARI", "SSTab1-9"},
    {36, "", "25 / PATRIMONIO O FINANZIAMENTO DESTINATO", "SSTab1-10"},
    {37, "", "26 / PATTI PARASOCIALI", "SSTab1-11"},
    {39, "", "28 / CLAUSOLE", "SSTab1-12"},
    {28, "", "31 / ISCRIZIONE COOPERATIVE", "SSTab1-13"},
    {20, "", "32 / START-UP ED INCUBATORI", "SSTab1-14"},
    {19, "", "20 / ALTRI ATTI E FATTI", "SSTab1-15"},
};

// Returns the first column of the first row, not the number of rows read, so the statement must
// itself be a SELECT Count(*). A result without rows gives 0.
long contaRighe(dao::Database& db, const QString& sql, const dao::Params& p = {}) {
    auto rs = db.openRecordset(sql, p, dao::dbOpenSnapshot);
    return rs->eof() ? 0 : rs->fields(0).value().toLong();
}

void completa(dao::Database& db) {
    support::aggiungiCodici(db, kCodiciProva);
    const char* const registri[][3] = {{"ITRM001", "IT", "REGISTRO IMPRESE DI ROMA"},
                                       {"ITMI002", "IT", "REGISTRO IMPRESE DI MILANO"},
                                       {"DEB1001", "DE", "HANDELSREGISTER BERLIN"}};
    // The registers are checked one by one by CODICE, so a table that already holds some of them
    // gets just the others and no duplicates.
    for (const auto& r : registri)
        if (contaRighe(db, QStringLiteral("SELECT Count(*) FROM TABELLA_TER WHERE CODICE = ?"),
                       {QString::fromLatin1(r[0])}) == 0)
            db.execute(QStringLiteral("INSERT INTO TABELLA_TER (CODICE, STATO, DESCRIZIONE) VALUES (?, ?, ?)"),
                       {QString::fromLatin1(r[0]), QString::fromLatin1(r[1]), QString::fromLatin1(r[2])});
    // Here the check covers the whole rule set: a single row of '2' with Coord_z 0 already present
    // leaves the entire array out, so these rows never mix with existing ones.
    if (contaRighe(db, QStringLiteral("SELECT Count(*) FROM Ctr_Detail WHERE CodiceControllo = '2' AND Coord_z = 0")) == 0) {
        int ordine = 10;
        for (const PannelloProva& p : kPannelliProva) {
            // An empty action is written as Null, not as an empty text.
            db.execute(QStringLiteral("INSERT INTO Ctr_Detail (CodiceControllo, Coord_X, Coord_Y, Coord_z, AzioneControllo, "
                                      "orderKey, nomeCampo, Descrizione_Campo) VALUES ('2', '2', ?, 0, ?, ?, ?, ?)"),
                       {vb::Variant(static_cast<long>(p.y)),
                        *p.azione ? vb::Variant(QString::fromLatin1(p.azione)) : vb::Variant::null(),
                        vb::Variant(static_cast<long>(ordine)), QString::fromUtf8(p.titolo), QString::fromLatin1(p.schede)});
            ordine += 10;
        }
    }
    if (contaRighe(db, QStringLiteral("SELECT Count(*) FROM Ctr_Riquadri WHERE CoordX = '2'")) == 0) {
        // Pairs of panel number and control name. Panel 17 needs one row for each of its controls;
        // the number is kept as text here and turned into a long for CoordY.
        const char* const controlli[][2] = {{"2", "txt(1)"},   {"17", "txt(31)"}, {"17", "Opt(11)"},
                                            {"17", "Opt(12)"}, {"17", "txt(73)"}};
        for (const auto& c : controlli)
            db.execute(QStringLiteral("INSERT INTO Ctr_Riquadri (CoordX, CoordY, TipoModulo, control) VALUES ('2', ?, 0, ?)"),
                       {vb::Variant(QString::fromLatin1(c[0]).toLong()), QString::fromLatin1(c[1])});
    }
}

// The program's database, completed for the cases.
dao::DatabasePtr baseDellaProva() { return support::ProgramDatabaseCopy::condivisa(completa); }

// Tables emptied before each case. The list also covers the INT S tables that only aggiungiINTS
// fills, so that a case which never calls it finds no such form. A table missing here would keep
// the rows the shared database holds.
const char* const kTabelleDellaPratica[] = {
    "PRATICHE", "MODULI_X_PRATICHE", "MODULO_S1", "MODULO_S1_16_IMPRESE_CUI_SUCCEDE", "G_ATTI", "G_ORGANI_SOCIALI",
    "G_PATTI_PARASOCIALI", "G_CAUSE_RECESSO", "G_STRUMENTI_FINANZIARI", "G_PATRIMONIO", "G_ORGANI_POTERI", "G_STARTUP",
    "G_ALTRI_ATTI_FATTI", "RIQUADRI_X_MODULO", "ANAGRAFICA_IMPRESE", "MODULO_INTS", "MODULO_INTS_AZIONIQUOTE",
    "MODULO_INTS_SOCI", "G_TRASFERIMENTI", "G_PERSONExTRASFERIMENTO", "ARCHIVIO_NOTE"};

// The rows are tied by fixed numbers: IDModulo 1 in MODULI_X_PRATICHE is IDMODULO_S1 1, and the
// deed refers to that same 1. Legal form SR is repeated in the filing, the S1 row and the
// registry, and SetUp passes it again for the panels, so a change must be made in all of them.
// Cases also rely on the seat in ROMA, province RM, postcode 00184.
const char* const kDatiPratica = R"(
INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, ImpresaSoggetto, FormaGiuridica, PartitaIVA_CF)
  VALUES (1, 'PROVAS1', 20, 'ROSSI SRL', 'SR', '01234567897');
INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, codiceModulo, moduloBase,
  tipoModulo, OrdineModuli, DescrizioneModulo) VALUES (1, 1, 1, 0, 0, '2', True, 0, 1, 'Modulo S1');
INSERT INTO MODULO_S1 (IDMODULO_S1, codiceFiscale, denominazione1, codiceFormaGiuridica, codiceStato, codiceProvincia,
  comune, cap, via, nrCivico) VALUES (1, '01234567897', 'ROSSI SRL', 'SR', 'I', 'RM', 'ROMA', '00184', 'VIA NAZIONALE', '10');
INSERT INTO G_ATTI (IDAtto, IDMODULO_S1, codiceFormaAtto, codiceAtto, dataAtto, nrRepertorio, allegato_statuto_patto_integrale)
  VALUES (1, 1, 'A', '508', '2024-03-15', '1234', 'S');
INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1, codiceFormaGiuridica, codiceStato,
  codiceProvincia, comune, cap, via, nrCivico, oggetto_Sociale, IQSedeLegale, senzaCodiceFiscale)
  VALUES (1, '01234567897', 'ROSSI SRL', 'SR', 'I', 'RM', 'ROMA', '00184', 'VIA NAZIONALE', '10', 'COMMERCIO', 3, False);
INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1, codiceFormaGiuridica, codiceStato,
  codiceProvincia, comune, cap, via, nrCivico, sigla_denominazione, senzaCodiceFiscale)
  VALUES (2, '11111111115', 'BIANCHI SPA', 'SP', 'I', 'MI', 'MILANO', '20121', 'VIA DANTE', '3', 'BSPA', False)
)";

}  // namespace

void BaseS1::SetUp() {
    FinestraModuloTest::SetUp();
    // The database must be in place before the deletes and inserts below, which go through db()
    // and esegui.
    condividiDatabase(baseDellaProva());
    for (const char* t : kTabelleDellaPratica)
        db().execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    esegui(QString::fromUtf8(kDatiPratica));
    pratica(1, QStringLiteral("PROVAS1"), 1);
    // RIQUADRI_X_MODULO was emptied above, so its rows have to be created here before the update
    // can tick them. A Null in Vietato counts as allowed there.
    GestioneRiquadri::CreaListaRiquadri(1, 1, QStringLiteral("2"), QStringLiteral("N"), false, QStringLiteral("2"),
                                        QStringLiteral("SR"));
    // The user ticks in the workbench every panel the legal form allows.
    esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET DaCompilare = True WHERE IDPratica = 1 AND IDModulo = 1 AND "
                          "(Vietato = False OR Vietato IS NULL)"));
}

// The fixture object outlives TearDown, so w would otherwise be destroyed only after the base had
// closed down. Unloading and then resetting it here ends the window while its surroundings still
// exist.
void BaseS1::TearDown() {
    scaricaFinestre();
    w.reset();
    FinestraModuloTest::TearDown();
}

// The rows hang together by number: form 5 owns package 7 and transfer 8, package 7 has the holder
// and transfer 8 the party. The form joins filing 1 as its second module, beside the S1 base form.
void BaseS1::aggiungiINTS(const QString& quoteAzioni) {
    esegui(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, "
                          "IDPadreModPrat, codiceModulo, moduloBase, tipoModulo, OrdineModuli) VALUES (1, 2, 5, 0, 0, "
                          "'S', False, 0, 2)"));
    // An empty kind must become Null here, since an empty text would be a different value in the
    // column.
    esegui(QStringLiteral("INSERT INTO MODULO_INTS (idINTS, QuoteAzioni, nrAzioni) VALUES (5, ?, '1000')"),
           {quoteAzioni.isEmpty() ? vb::Variant::null() : vb::Variant(quoteAzioni)});
    esegui(QStringLiteral(R"(
INSERT INTO MODULO_INTS_AZIONIQUOTE (idPacchetto, IDMODULO_INTS, numeroAzioni, CodiceTipoAzioni, altroTipoAzione, versato,
  versatoDecimali, vincoli) VALUES (7, 5, '1000', 'OR', 'PRIVILEGIATE', '5000', '50', 'PEGNO');
INSERT INTO MODULO_INTS_SOCI (IDSocio, Idpacchetto, rappresentante, provincia, comune, via, nome_email_certificata)
  VALUES (1, 7, 'X', 'RM', 'ROMA', 'VIA APPIA', 'SOCIO');
INSERT INTO G_TRASFERIMENTI (IDTrasferimento, IDMODULO_INTS, nrAzioni, versato, versatoDecimali, vincoli)
  VALUES (8, 5, '500', '2500', '00', 'USUFRUTTO');
INSERT INTO G_PERSONExTRASFERIMENTO (IDTrasferimentoPersona, IDTrasferimento, rappresentante, comune, via)
  VALUES (1, 8, 'X', 'MILANO', 'VIA DANTE')
)"));
}

frm_11_ModuloS1& BaseS1::apri() {
    // As the workbench does before it shows a form window.
    globali().idModuloCorrente = 1;
    // A second call builds the new window first and then destroys the old one through the
    // assignment, so a reference returned by an earlier call must not be used afterwards.
    w = std::make_unique<frm_11_ModuloS1>();
    w->OpenForm();
    return *w;
}

}  // namespace provas1
