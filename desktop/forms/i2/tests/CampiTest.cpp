// Every bound field of the I2 row, tab by tab: set as the user sets it,
// saved with "&Applica", found in its column, and shown again after the
// window is opened anew. The holder's and the seat's changes are offered to
// the registry after the save; answered No, the registry keeps its rows.

#include "desktop/forms/i2/tests/BaseI2.h"

namespace {

using testsupport::SchedaCampi;

// One parameter of the test: a tab's fields together with the boxes its save must bring up. It is
// filled by position, so scheda has to stay ahead of domande for the braces in kSchede to match.
struct CasoCampi {
    // Each entry gives the control, the text set in it, the column and the text expected in that
    // column. A fifth text is present where the window shows something other than what was typed:
    // txt(32) takes 1200, the column holds 1200 and the reopened window shows 1.200. For txt(8),
    // bianchi is both stored and shown as BIANCHI.
    SchedaCampi scheda;
    // The registry questions the save asks, in order.
    std::vector<const char*> domande;
};

// These phrases tie a prepared No to the question it belongs to, so they have to follow the
// wording of the boxes the window shows.
const char* const kPersona = "almeno un dato anagrafico dell'imprenditore";
const char* const kResidenza = "almeno un dato di residenza dell'imprenditore";
const char* const kDitta = "la denominazione della ditta";
const char* const kSede = "almeno un dato della sede dell'impresa";
// Used with kSede by the Sede case, the only one that expects two questions from a single save: it
// changes the address and also fills in the certified mail name and domain.
const char* const kPec = "la Posta Email Certificata (PEC)";

const CasoCampi kSchede[] = {
    {{"EstremiEIdentita",
     {{"TxtSedeINPS", "7001", "sedeCompetenzaINPS", "7001"},
      {"Dtp(4)", "15/03/2024", "dalVariazioneAnagrafica", "15/03/2024"},
      {"txt(8)", "bianchi", "cognome", "BIANCHI", "BIANCHI"},
      {"txt(9)", "luca", "nome", "LUCA", "LUCA"},
      {"cmbCol(1)", "M", "sesso", "M"},
      {"Dtp(5)", "02/02/1979", "dataNascita", "02/02/1979"},
      {"txtStato(1)", "I", "codiceCittadinanza", "I"}}}, {kPersona}},
    {{"Residenza",
     {{"Dtp(0)", "16/03/2024", "dataVariazioneResidenza", "16/03/2024"},
      {"txtStato(2)", "I", "codiceStatoResidenza", "I"},
      {"txtPrv(1)", "RM", "codiceProvinciaResidenza", "RM"},
      {"txtComune(1)", "ROMA", "comuneResidenza", "ROMA"},
      {"txt(0)", "00184", "capResidenza", "00184"},
      {"txt(1)", "monti", "frazioneResidenza", "MONTI", "MONTI"},
      {"txt(2)", "via cavour", "viaResidenza", "VIA CAVOUR", "VIA CAVOUR"},
      {"txt(4)", "5/b", "nrCivicoResidenza", "5/B", "5/B"},
      {"txt(3)", "studio neri", "pressoResidenza", "STUDIO NERI", "STUDIO NERI"}}}, {kResidenza}},
    {{"LimitazioniDittaInsegna",
     {{"Dtp(32)", "17/03/2024", "dataVariazioneLimitazioni", "17/03/2024"},
      {"Opt(24)", "1", "attribuito_stato", "Vero"},
      {"TxtLimitazioni", "IN", "codiceLimitazione", "IN"},
      {"Dtp(2)", "18/03/2024", "dataNuovaDitta", "18/03/2024"},
      {"txt(5)", "rossi mario", "nuovaDenominazione1", "ROSSI MARIO", "ROSSI MARIO"},
      {"txt(48)", "commercio", "nuovaDenominazione2", "COMMERCIO", "COMMERCIO"},
      {"txt(54)", "rm", "sigla_denominazione", "RM", "RM"},
      {"Dtp(3)", "19/03/2024", "dataVariazioneInsegna", "19/03/2024"},
      {"Opt(3)", "1", "nuova_insegna", "Vero"},
      {"txt(6)", "da mario", "nuova_insegna_descrizione", "DA MARIO", "DA MARIO"}}}, {kDitta}},
    {{"Sede",
     {{"Dtp(6)", "20/03/2024", "dataVariazioneIndirizzo", "20/03/2024"},
      {"txtStato(3)", "I", "codiceStatoSede", "I"},
      {"txtPrv(2)", "RM", "codiceProvinciaSede", "RM"},
      {"txtComune(2)", "ROMA", "comune", "ROMA"},
      {"txt(10)", "00185", "capSede", "00185"},
      {"txt(13)", "via merulana", "viaSede", "VIA MERULANA", "VIA MERULANA"},
      {"txt(11)", "12", "nrCivicoSede", "12"},
      {"txt(16)", "06", "prefissoTelefono", "06"},
      {"txt(15)", "1234567", "nrTelefono", "1234567"},
      {"txt(17)", "www.Rossi.it", "sito_internet", "www.Rossi.it"},
      {"txt(18)", "Info", "indirizzo_email_nome", "Info"},
      {"txt(20)", "Rossi.it", "indirizzo_email_sito", "Rossi.it"},
      {"txt(55)", "Pec", "nome_email_certificata", "Pec"},
      {"txt(56)", "Legalmail.it", "dominio_email_certificata", "Legalmail.it"}}}, {kSede, kPec}},
    {{"VariazioniAttivita",
     {{"Dtp(7)", "21/03/2024", "dataInizioAttivita", "21/03/2024"},
      {"txt(22)", "vendita di tessuti", "iniziataAttivitaDescrizione", "VENDITA DI TESSUTI", "VENDITA DI TESSUTI"},
      {"Dtp(8)", "22/03/2024", "dataSospensioneAttivita", "22/03/2024"},
      {"Opt(9)", "1", "sospesa_parte_attivita", "Vero"},
      {"txt(26)", "bar e caffè", "attivita_integrale_risultante_descr", "BAR E CAFFE'", "BAR E CAFFE'"},
      {"Dtp(11)", "23/03/2024", "dataVariazioneAttivitaAgricola", "23/03/2024"},
      {"txt(27)", "orticoltura", "attivita_agricola_impresa", "ORTICOLTURA", "ORTICOLTURA"}}}, {}},
    {{"PrevalenteEAlbi",
     {{"Dtp(12)", "24/03/2024", "dataVariazioneAttivitaPrevalenteImpresa", "24/03/2024"},
      {"txt(100)", "costruzioni", "attivita_prevalente_impresa", "COSTRUZIONI", "COSTRUZIONI"},
      {"txt(96)", "12345", "cod_SOA", "12345"},
      {"Dtp(17)", "25/03/2024", "dataVariazioneFasciaClassificazione", "25/03/2024"},
      {"TxtFasciaCL(0)", "A", "codiceFasciaClassificazione", "A"},
      {"TxtFasciaCL(1)", "A", "codice_fascia_classificazioneFacchinaggio", "A"}}}, {}},
    {{"AutoritaEDettaglio",
     {{"Dtp(35)", "26/03/2024", "dataDenunciaAutorita", "26/03/2024"},
      {"TxtLicenza(1)", "CO", "codiceEnteAutoritaD", "CO"},
      {"Dtp(23)", "27/03/2024", "dal19", "27/03/2024"},
      {"txt(32)", "1200", "superficeVendita", "1200", "1.200"},
      {"TxtSettMerc", "N", "codiceSettoreMerceologico", "N"}}}, {}},
    {{"CessazioneESubentro",
     {{"Dtp(24)", "28/03/2024", "dataCessazione", "28/03/2024"},
      {"TxtMotivoCess", "LI", "codiceCausaleCessazione", "LI"},
      {"Opt(16)", "1", "trasferimentoSede", "Vero"},
      {"txtPrv(4)", "MI", "codiceProvinciaTrasferimento", "MI"},
      {"txtComune(3)", "MILANO", "comuneTrasferimento", "MILANO"},
      {"txt(34)", "verdi srl", "denominazione1", "VERDI SRL", "VERDI SRL"},
      {"TxtTitoloSub", "FU", "codiceTitoloSubentro", "FU"}}}, {}},
    {{"LavoratoriECuratore",
     {{"Dtp(25)", "29/03/2024", "dataVariazioneLavoratori", "29/03/2024"},
      {"txt(37)", "2500", "numLavoratoriTempoDeterminato", "2500", "2.500"},
      {"txt(38)", "1500", "numGiornateLavorative", "1500", "1.500"},
      {"TxtTribunale", "TRRM", "tribunale", "TRIBUNALE DI ROMA"},
      {"txt(66)", "42/2024", "nr_provvedimento", "42/2024"},
      {"Dtp(21)", "30/03/2024", "data_provvedimento", "30/03/2024"},
      {"txt(67)", "aula 3", "luogo_udienza", "AULA 3", "AULA 3"}}}, {}},
    {{"Rete",
     {{"TxtTipoAdempimento", "I", "tipo_adempimento", "I"},
      {"txt(85)", "rete del tessile", "nome_contratto_rete", "RETE DEL TESSILE", "RETE DEL TESSILE"},
      {"txt(86)", "01234567897", "cod_fiscale_rete", "01234567897"},
      {"Dtp(46)", "31/12/2030", "data_scad_rete", "31/12/2030"}}}, {}},
    {{"ArtigianiAbilitazioniQualifiche",
     {{"Dtp(28)", "01/04/2024", "dataVariazioneDatiArtigiani", "01/04/2024"},
      {"txt(42)", "bottega storica", "informazioniSupplementari", "BOTTEGA STORICA", "BOTTEGA STORICA"},
      {"Dtp(31)", "02/04/2024", "dataAbiltazioniProfessionali", "02/04/2024"},
      {"txt(47)", "abilitazione tecnica", "descrizioneAbilitazioni", "ABILITAZIONE TECNICA", "ABILITAZIONE TECNICA"},
      {"Opt(7)", "1", "iscr_imprenditori_commerciali", "Vero"},
      {"Dtp(22)", "03/04/2024", "dataVariazioneQualifiche", "03/04/2024"},
      {"TxtTipologia", "DI", "tipologia", "DI"}}}, {}},
    {{"ProvenienzaEAddetti",
     {{"CmbPrv(8)", "MILANO [MI]", "CCIAAdiProvenienza", "MI"},
      {"txt(52)", "765432", "numeroREAProvenienza", "765432"},
      {"Dtp(13)", "04/04/2024", "NAddettiDal", "04/04/2024"},
      {"txt(29)", "1300", "NAddettiDipendenti", "1300", "1.300"},
      {"txt(36)", "2", "CollabComponentiNucleoFam", "2"},
      {"Dtp(65)", "05/04/2024", "dataInizioAttivitaConDipendenti", "05/04/2024"}}}, {}},
    {{"INPS",
     {{"Dtp(40)", "06/04/2024", "ac_dal", "06/04/2024"},
      {"OptNonIscr", "1", "ac_DichiarazioneNonIscrizione", "Vero"},
      {"txtCodSelezionato", "1", "ac_codDichiarazione", "1"},
      {"txt(63)", "RSSMRA80A01H501U", "ac_codicefiscale", "RSSMRA80A01H501U"},
      {"txt(59)", "CASSA FORENSE", "ac_informazioni_supplementari", "CASSA FORENSE"}}}, {}},
};

// WithParamInterface adds only the parameter, because BaseI2 already brings the googletest base
// class. Its SetUp rewrites the filing for each tab, so the cases don't depend on their order.
class CampiI2 : public provai2::BaseI2, public ::testing::WithParamInterface<CasoCampi> {};

TEST_P(CampiI2, EachFieldIsSavedInItsColumnAndShownAgain) {
    // The answers are queued before anything is saved, since the boxes come up during the save
    // itself. An empty list queues nothing.
    for (const char* d : GetParam().domande) boxes->answer(ui::vbNo, QString::fromUtf8(d));
    // The three callbacks open the window, read a column and close the window. The first needs its
    // written return type: a lambda without one returns by value and would try to copy the window.
    // As apri builds a new window at each call, what is shown after reopening comes from the saved
    // row and not from controls still holding the typed text.
    salvaERileggi(
        GetParam().scheda.voci, [this]() -> FormModulo& { return apri(); },
        [this](const char* colonna) { return i2(colonna); }, [](FormModulo& f) { f.unload(); });
    // Catches a question that was expected but not asked, as its answer would still be waiting.
    EXPECT_EQ(boxes->pending(), 0);
    // Catches a box too many. In the Sede case two answers are queued and used; an extra message
    // would make three boxes shown against two expected, even with nothing pending.
    EXPECT_EQ(boxes->shown().size(), GetParam().domande.size());
    // No WHERE is needed, as scriviPratica leaves a single person in the table. The
    // EstremiEIdentita case is the telling one: it saves BIANCHI in the I2 row, and ROSSI must
    // remain here after the No.
    EXPECT_EQ(testo(QStringLiteral("SELECT cognome FROM ANAGRAFICA_PERSONE_FISICHE")).toStdString(), "ROSSI");
    // Likewise for the enterprise: the Sede case saves VIA MERULANA in viaSede, and the registry
    // must still hold the VIA APPIA written by kDatiPratica.
    EXPECT_EQ(testo(QStringLiteral("SELECT via FROM ANAGRAFICA_IMPRESE")).toStdString(), "VIA APPIA");
}

// The tab's nome becomes the last part of the test name, as in
// Schede/CampiI2.EachFieldIsSavedInItsColumnAndShownAgain/Sede, so it must be unique and made only
// of ASCII letters, digits and underscores. kSchede has to stay above this line, because objects
// in one source file are initialised from top to bottom and ValuesIn reads the table during that
// start-up.
INSTANTIATE_TEST_SUITE_P(Schede, CampiI2, ::testing::ValuesIn(kSchede),
                         [](const ::testing::TestParamInfo<CasoCampi>& i) { return std::string(i.param.scheda.nome); });

}  // namespace
