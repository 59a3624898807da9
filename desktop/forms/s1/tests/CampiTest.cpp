// Every bound field of the S1 row, tab by tab: set as the user sets it,
// saved with "&Applica", found in its column, and shown again after the
// window is opened anew.

#include "desktop/forms/s1/tests/BaseS1.h"

namespace {

using testsupport::SchedaCampi;

// Each row gives the control, the text entered, the column and the stored text; a fifth value
// appears only where the text shown again differs from the text entered. So txt(16) takes 1234567,
// stores 1234567 and shows 1.234.567, while txt(2) turns Verdi srl into capitals in both places.
// Ticked boxes read back as Vero or X depending on the column, and options may store a letter, as
// Opt(13) stores N. Fields that govern others stand before them: a new EUID state empties the
// register, and category CSO opens the social cooperatives' frame.
const SchedaCampi kSchede[] = {
    {"DatiGenerali",
     {{"txt(0)", "02345678904", "codiceFiscale", "02345678904"},
      {"txt(1)", "03456789019", "partitaIVA", "03456789019"},
      {"txt(2)", "Verdi srl", "denominazione1", "VERDI SRL", "VERDI SRL"},
      {"txt(51)", "seconda riga", "denominazione2", "SECONDA RIGA", "SECONDA RIGA"},
      {"txt(52)", "terza", "denominazione3", "TERZA", "TERZA"},
      {"txt(53)", "quarta", "denominazione4", "QUARTA", "QUARTA"},
      {"txt(5)", "vsrl", "sigla_denominazione", "VSRL", "VSRL"},
      {"TxtFormaGiur", "SP", "codiceFormaGiuridica", "SP"},
      {"chkSocProf", "1", "sezSocProfessionisti", "X"},
      {"Dtp(15)", "31/12/2050", "data_termine", "31/12/2050"},
      {"Chc(2)", "1", "proroga_tacita", "Vero"},
      {"txt(3)", "5", "ogni_numero_anni", "5"},
      {"Dtp(1)", "30/06/2025", "scadenza_primo_esercizio", "30/06/2025"},
      {"txt(43)", "30", "numero_giorni_proroga", "30"}}},
    {"SedeLegale",
     {{"txtStato(0)", "I", "codiceStato", "I"},
      {"txtPrv(0)", "MI", "codiceProvincia", "MI"},
      {"txt(42)", "MILANO", "comune", "MILANO"},
      {"txt(6)", "brera", "frazione", "BRERA", "BRERA"},
      {"txt(7)", "20121", "cap", "20121"},
      {"txt(8)", "via dante", "via", "VIA DANTE", "VIA DANTE"},
      {"txt(9)", "3/a", "nrCivico", "3/A", "3/A"},
      {"txt(10)", "studio neri", "presso", "STUDIO NERI", "STUDIO NERI"},
      {"txt(11)", "02", "prefissoTelefono", "02"},
      {"txt(12)", "1234567", "nrTelefono", "1234567"},
      {"txt(82)", "02", "prefissoTelefax", "02"},
      {"txt(81)", "7654321", "telefax", "7654321"},
      {"txt(13)", "www.Verdi.it", "sito_internet", "www.Verdi.it"},
      {"txt(15)", "Info", "indirizzo_email_nome", "Info"},
      {"txt(14)", "Verdi.it", "indirizzo_email_sito", "Verdi.it"},
      {"txt(22)", "Pec", "nome_email_certificata", "Pec"},
      {"txt(25)", "Legalmail.it", "dominio_email_certificata", "Legalmail.it"},
      {"TxtSedeINPS", "7001", "sedeCompetenzaINPS", "7001"},
      {"ChkScrittureContab", "1", "ScrittureContabili", "X"},
      {"TxtStatoEUID", "IT", "StatoEUID", "IT"},
      {"TxtCodRegistroEUID", "ITMI002", "CodRegistroEUID", "ITMI002"},
      {"txt(49)", "Mi-12345ab", "NRegistrazioneEUID", "Mi-12345ab"}}},
    {"CapitaleSociale",
     {{"Opt(20)", "1", "capitaleAltra_valuta", "Vero"},
      {"txtValuta", "USD", "capitaleValuta_estera", "DOLLARO USA"},
      {"txt(16)", "1234567", "capitaleDeliberato", "1234567", "1.234.567"},
      {"txt(17)", "50", "capitaleDeliberato_decimali", "50"},
      {"txt(18)", "1000000", "capitaleSottoscritto", "1000000", "1.000.000"},
      {"txt(19)", "00", "capitaleSottoscritto_decimali", "00"},
      {"txt(20)", "250000", "capitaleVersato", "250000", "250.000"},
      {"txt(29)", "25", "capitaleVersato_decimali", "25"},
      {"txt(21)", "10000", "nrAzioni", "10000", "10.000"},
      {"txt(23)", "100", "valore_nominale", "100"},
      {"txt(24)", "00", "valore_nominale_decimali", "00"},
      {"Chc(0)", "1", "conferimenti_in_denaro", "Vero"},
      {"Chc(1)", "1", "conferimenti_in_natura", "Vero"},
      {"Chc(7)", "1", "conferimenti_in_altra_forma", "Vero"},
      {"txt(75)", "crediti verso soci", "conferimenti_crediti_benefici", "CREDITI VERSO SOCI", "CREDITI VERSO SOCI"},
      {"Opt(16)", "1", "conferimenti_in_statuto", "S"},
      {"txt(28)", "5000", "ammontare_conferimenti", "5000", "5.000"},
      {"txt(27)", "25", "ammontare_conferimenti_decimali", "25"}}},
    {"OggettoSociale", {{"txt(30)", "commercio di beni", "oggetto_sociale", "COMMERCIO DI BENI", "COMMERCIO DI BENI"}}},
    {"Organi",
     {{"Opt(35)", "1", "sistemaAmministrazioneMonistico", "Vero"},
      {"Chc(3)", "1", "sistemaAmministrazioneAmmUnico", "Vero"},
      {"Chc(4)", "1", "sistemaAmministrazionePluripersonaleCollegiale", "Vero"},
      {"Chc(5)", "1", "sistemaAmministrazionePluripersIndividualeDisgiuntiva", "Vero"},
      {"Chc(6)", "1", "sistemaAmministrazionePluripersIndividualeCongiuntiva", "Vero"},
      {"txt(36)", "3", "SindaciNrEffettivi", "3"},
      {"txt(37)", "2", "SindaciNrSupplenti", "2"},
      {"txt(38)", "3", "SindaciNrInCarica", "3"},
      {"TxtCCC", "C", "codice_controllo_contabile", "C"}}},
    {"LimitazioniEUtili",
     {{"Opt(11)", "1", "limitazioni_in_statuto", "S"},
      {"txt(73)", "limiti di legge", "descrizioneLimitazioniResponsabilita", "LIMITI DI LEGGE", "LIMITI DI LEGGE"},
      {"txt(74)", "in parti uguali", "descrizioneRipartizioneUtili", "IN PARTI UGUALI", "IN PARTI UGUALI"},
      {"Opt(13)", "1", "ripartiz_non_proporzion_su_atto", "N"}}},
    {"Cooperative",
     {{"TxtTipoSezione", "MUT", "tipoSezione", "MUT"},
      {"TxtCategoria", "CSO", "tipoCategoria", "CSO"},
      {"Opt(5)", "1", "modOrganizzativo", "P"},
      {"Chc(8)", "1", "consCooperative", "Vero"},
      {"txt(40)", "120", "numSoci", "120"},
      {"TxtCatCoopSociali", "AAA", "tipoCatCoopSociali", "AAA"},
      {"Chc(9)", "1", "sociVolontari", "Vero"},
      {"Chc(10)", "1", "valPartecipazioni", "Vero"}}},
};

// One parameter is a whole tab, so its fields share one window and one save, while every tab
// starts from freshly written rows. The parameter interface is added beside BaseS1 because the
// fixture already derives from the test class; TestWithParam would bring in a second copy of it.
class CampiS1 : public provas1::BaseS1, public ::testing::WithParamInterface<SchedaCampi> {};

// The shared helper does the entering, saving and comparing; this case supplies what is particular
// to S1: how to open the window, how to read a column and how to close the window. Because apri
// replaces the window held by the fixture, the helper can open a new one after unloading the old,
// and the second reading then comes from the database and not from controls still filled. A field
// added to the table above needs no change here.
TEST_P(CampiS1, EachFieldIsSavedInItsColumnAndShownAgain) {
    // The opening lambda names its return type on purpose: without it the deduced type would drop
    // the reference and the lambda would return a window by value instead of the one the fixture
    // owns.
    salvaERileggi(
        GetParam().voci, [this]() -> FormModulo& { return apri(); },
        [this](const char* colonna) {
            // A column name cannot be passed as a parameter, so it is joined into the statement;
            // it comes only from the table above. Row 1 is the one SetUp writes. For cap the
            // statement reads SELECT cap FROM MODULO_S1 WHERE IDMODULO_S1 = 1 and must give 20121,
            // where SetUp had stored 00184, so an unsaved field shows up as a difference.
            return testo(QStringLiteral("SELECT ") + QString::fromLatin1(colonna) +
                         QStringLiteral(" FROM MODULO_S1 WHERE IDMODULO_S1 = 1"));
        },
        [](FormModulo& f) { f.unload(); });
}

// The cooperatives' panel is forbidden for the filing's legal form (SR): its
// fields are written all the same, as every record of the row is.
INSTANTIATE_TEST_SUITE_P(Schede, CampiS1, ::testing::ValuesIn(kSchede));

}  // namespace
