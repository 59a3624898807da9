// Every bound field of the I1 row, tab by tab: set as the user sets it,
// saved with "&Applica", found in its column, and shown again after the
// window is opened anew; and the boxes whose length the form fixes.

#include "desktop/forms/i1/tests/BaseI1.h"

#include <utility>

namespace {

using testsupport::SchedaCampi;

// All the entries of a tab go to one case, and a box that others hang on is listed before them:
// the country before its province, Opt(5) before the boxes of its declaration. An entry holds the
// box, what is set in it, the column and the text the column must hold; a fifth text stands where
// the box must read back differently from what was set. So "1200" in txt(30) is stored as 1200 and
// shown as 1.200, while "Rossi.it" has no fifth text and must keep its capital, unlike "brera",
// which becomes BRERA in both places.
const SchedaCampi kSchede[] = {
    {"TipoDomanda",
     {{"Opt(2)", "1", "coltivatore_diretto", "Vero"},
      {"dtp(8)", "15/03/2024", "dataCostituzione", "15/03/2024"},
      {"TxtTipologia", "DI", "tipologia", "DI"}}},
    {"Imprenditore",
     {{"txt(0)", "01234567897", "partitaIVA", "01234567897"},
      {"Com(1)", "M", "sesso", "M"},
      {"TxtStato(5)", "I", "codiceStatoResidenza", "I"},
      {"TxtPrv(1)", "MI", "codiceProvinciaResidenza", "MI"},
      {"txt(48)", "MILANO", "comuneResidenza", "MILANO"},
      {"txt(4)", "brera", "frazione", "BRERA", "BRERA"},
      {"txt(3)", "20121", "cap", "20121"},
      {"txt(5)", "via dante", "via", "VIA DANTE", "VIA DANTE"},
      {"txt(7)", "3/a", "nrCivico", "3/A", "3/A"},
      {"txt(8)", "studio neri", "pressoResidenza", "STUDIO NERI", "STUDIO NERI"},
      {"TxtLimitazioni", "EM", "codiceLimitazione", "EM"},
      {"txt(10)", "commercio", "denominazione2", "COMMERCIO", "COMMERCIO"},
      {"txt(11)", "di tessuti", "denominazione3", "DI TESSUTI", "DI TESSUTI"},
      {"txt(12)", "e filati", "denominazione4", "E FILATI", "E FILATI"},
      {"txt(62)", "rm tessuti", "sigla_denominazione", "RM TESSUTI", "RM TESSUTI"},
      {"dtp(9)", "01/04/2024", "data_inizio_attivita", "01/04/2024"},
      {"txt(13)", "da mario", "insegna", "DA MARIO", "DA MARIO"}}},
    {"Sede",
     {{"TxtStato(6)", "I", "codiceStatoSede", "I"},
      {"TxtPrv(2)", "MI", "codiceProvinciaSede", "MI"},
      {"txt(46)", "MILANO", "comuneSede", "MILANO"},
      {"txt(14)", "brera", "frazioneSede", "BRERA", "BRERA"},
      {"txt(15)", "20121", "capSede", "20121"},
      {"txt(17)", "via dante", "viaSede", "VIA DANTE", "VIA DANTE"},
      {"txt(16)", "3", "nrCivicoSede", "3"},
      {"txt(18)", "studio neri", "pressoSede", "STUDIO NERI", "STUDIO NERI"},
      {"txt(19)", "02", "prefissoTelefono", "02"},
      {"txt(20)", "1234567", "nrTelefono", "1234567"},
      {"txt(21)", "02", "prefissoTelefax", "02"},
      {"txt(22)", "7654321", "telefax", "7654321"},
      {"txt(23)", "www.Rossi.it", "sito_internet", "www.Rossi.it"},
      {"txt(24)", "Info", "indirizzo_email_nome", "Info"},
      {"txt(25)", "Rossi.it", "indirizzo_email_sito", "Rossi.it"},
      {"txt(64)", "Pec", "nome_email_certificata", "Pec"},
      {"txt(63)", "Legalmail.it", "dominio_email_certificata", "Legalmail.it"},
      {"TxtSedeINPS", "7001", "sedeCompetenzaINPS", "7001"}}},
    {"DichiarazioneINPS",
     {{"Opt(5)", "1", "ac_DichiarazioneNonIscrizione", "Vero"},
      {"txtCodSelezionato", "3", "ac_codDichiarazione", "3"},
      {"txt(26)", "01234567897", "ac_codicefiscale", "01234567897"},
      {"txtCodINPS", "12345678", "ac_codAziendaINPS", "12345678"},
      {"txt(58)", "cassa forense", "ac_informazioni_supplementari", "CASSA FORENSE", "CASSA FORENSE"}}},
    {"Attivita",
     {{"txt(27)", "vendita di tessuti", "attivita_esercitata_sede", "VENDITA DI TESSUTI", "VENDITA DI TESSUTI"},
      {"txt(59)", "riparazioni", "attivita_secondaria", "RIPARAZIONI", "RIPARAZIONI"},
      {"dtp(14)", "01/04/2024", "data_inizio_att_sede", "01/04/2024"},
      {"txt(28)", "orticoltura", "attivita_agricola_impresa", "ORTICOLTURA", "ORTICOLTURA"},
      {"dtp(0)", "02/04/2024", "data_dichiar_impr_agr", "02/04/2024"},
      {"Opt(7)", "1", "att_coincide_con_sede", "N"},
      {"txt(29)", "commercio al dettaglio", "attivita_prevalente_impresa", "COMMERCIO AL DETTAGLIO",
       "COMMERCIO AL DETTAGLIO"},
      {"txt(30)", "1200", "numeroDipendenti", "1200", "1.200"},
      {"txt(31)", "2", "numeroCollaboratori", "2"},
      {"dtp(12)", "03/04/2024", "dataInizioConDipendenti", "03/04/2024"},
      {"ChkLavSerie", "1", "lavorazioneInSerie", "X"},
      {"chkCuafScelta", "1", "cuafSceltaIndividuale", "X"}}},
    {"CapitaleETitoli",
     {{"txt(32)", "1234567", "capitale", "1234567", "1.234.567"},
      {"txt(33)", "50", "capitale_decimali", "50"},
      {"TxtFasciaCL(0)", "A", "codice_fascia_classificazione", "A"},
      {"dtp(2)", "04/04/2024", "data_denuncia", "04/04/2024"},
      {"TxtFasciaCL(1)", "B", "codice_fascia_classificazioneFacchinaggio", "B"},
      {"dtp(11)", "05/04/2024", "data_denunciaFacchinaggio", "05/04/2024"},
      {"dtp(4)", "06/04/2024", "dataDenunciaAutorita", "06/04/2024"},
      {"TxtLicenza(1)", "CO", "codiceEnteAutoritaD", "CO"},
      {"dtp(15)", "07/04/2024", "dataComunicazioneAutorita", "07/04/2024"},
      {"TxtLicenza(2)", "QU", "codiceEnteAutoritaC", "QU"},
      {"dtp(5)", "08/04/2024", "data_18", "08/04/2024"},
      {"txt(36)", "120", "superfice_vendita_mq", "120"},
      {"TxtSettMerc", "N", "codice_settore_merceologico", "N"}}},
    {"LavoroArtigianiAbilitazioni",
     {{"txt(37)", "2", "lavoratori_tempo_determinato", "2"},
      {"txt(38)", "1500", "giornate_lavorative", "1500", "1.500"},
      {"txt(42)", "bottega storica", "informazioni_supplementari", "BOTTEGA STORICA", "BOTTEGA STORICA"},
      {"txt(47)", "abilitazione tecnica", "descrizione_abilitazioni", "ABILITAZIONE TECNICA", "ABILITAZIONE TECNICA"}}},
};

// Joins the I1 fixture to the table, so each tab is a case with its own transaction: what one tab
// saves is rolled back before the next one opens the window, and a failure points at a single tab.
class CampiI1 : public provai1::BaseI1, public ::testing::WithParamInterface<SchedaCampi> {};

// The round itself belongs to the shared fixture; I1 supplies just the three things it can't know:
// how its window is opened, how a column of its row is read and how the window is closed before it
// is opened anew. The return type of the first lambda has to be written out, because a deduced one
// would drop the reference and ask for a copy of the window.
TEST_P(CampiI1, EachFieldIsSavedInItsColumnAndShownAgain) {
    salvaERileggi(
        GetParam().voci, [this]() -> FormModulo& { return apri(); },
        [this](const char* colonna) { return i1(colonna); }, [](FormModulo& f) { f.unload(); });
}

// gtest wants case names that differ from one another and hold nothing but letters, digits and
// underscores, as the tab names in the table do; a tab added there must keep to that.
INSTANTIATE_TEST_SUITE_P(Schede, CampiI1, ::testing::ValuesIn(kSchede), testsupport::nomeCaso<SchedaCampi>);

// Needs nothing beyond the base fixture; the separate class gives these checks a suite name of
// their own, apart from the cases that run once per tab.
class LunghezzeI1 : public provai1::BaseI1 {};

// Whatever the columns allow, these boxes take the lengths of the form.
TEST_F(LunghezzeI1, TheFormFixesTheLengthOfItsNumberBoxes) {
    frm_36_ModuloI1& f = apri();
    // Pairs of box index and length in characters. Several belong together on the form and change
    // together: txt(19) and txt(20) are the telephone's prefix and number with 4 and 11, as are
    // txt(21) and txt(22) for the fax, and txt(32) and txt(33) are the capital's whole part with
    // 15 and its decimals with 2.
    const std::pair<int, int> lunghezze[] = {{3, 5},   {15, 5},  {19, 4}, {20, 11}, {21, 4}, {22, 11},
                                             {30, 6},  {31, 2},  {32, 15}, {33, 2}, {36, 6}, {35, 10},
                                             {34, 7},  {37, 4},  {38, 4}, {77, 5}};
    // EXPECT lets the loop go on after a mismatch, so one run reports all the boxes that differ,
    // and the index in the message tells them apart.
    for (const auto& [i, n] : lunghezze) EXPECT_EQ(f.txt(i).maxLength(), n) << "txt(" << i << ")";
}

}  // namespace
