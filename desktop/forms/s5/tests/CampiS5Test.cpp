// Each window's binding list: every field set as a user sets it, saved into
// its column of the S5 row and shown again when the window opens anew. The
// descriptions are cleaned by the save (capitals), the hidden value boxes
// take their choices' values, the options and ticks their yes/no columns.

#include "desktop/forms/s5/tests/BaseS5.h"

#include <vector>

namespace {

// One kind of window with the fields to try in it. The entries are set, saved and compared twice,
// once in the columns and once in the window opened afterwards, so a field added to a window is
// covered only when it gets an entry here.
struct Tipo {
    // Goes into the test's name, so it has to be unique within kTipi and made of letters, digits
    // or underscores, as GoogleTest requires.
    const char* nome;
    // The value given to tipo() before the window opens, which also selects the window class.
    int tipo;
    // An entry names the control, the text set, the column and the text the column must then hold;
    // a fifth value gives what the reopened window shows when that differs from the text set. In
    // the start window txt(4) is set to "1200", stored as "1200" and shown again as "1.200", while
    // txt(5) set to "2" comes back as it was and needs no fifth value. The cleaning also rewrites
    // accents: "nessuna attività" is stored and shown as "NESSUNA ATTIVITA'".
    std::vector<testsupport::VoceCampo> voci;  // in the order a user fills them
};

// The same index is a different field from one kind to the next: txt(19) is the chamber in the
// start window and the resulting activities in the other two, so entries cannot simply be copied
// between kinds. The change window's dates run from 02/05/2024 to 31/05/2024 without a repeat, so
// a date saved into another date's column shows up. Yes/no columns read back as "Vero", while
// lavorazioneInSerie holds "X" and attcoincidesede "S". A code entry needs a code its table holds,
// because a full-length code the table lacks is emptied as soon as it is set.
const Tipo kTipi[] = {
    {"Inizio",
     1,
     {{"txt(19)", "RM", "CCIAAdi", "RM"},
      {"txt(20)", "654321", "numeroREA", "654321"},
      {"TxtSedeINPS", "7002", "sedeCompetenzaINPS", "7002"},
      {"txt(47)", "1234567890", "matricolaINPS", "1234567890"},
      {"Dtp(1)", "01/04/2024", "dataInizioAttivita", "01/04/2024"},
      {"txt(0)", "sport e bici", "insegnaSede", "SPORT E BICI", "SPORT E BICI"},
      {"txt(2)", "coltivazione di ortaggi", "attivitaAgricola", "COLTIVAZIONE DI ORTAGGI", "COLTIVAZIONE DI ORTAGGI"},
      {"txt(4)", "1200", "numeroAddettiDipendenti", "1200", "1.200"},
      {"txt(5)", "2", "numeroAddettIndipendenti", "2"},
      {"Dtp(5)", "02/04/2024", "dataInizioConDipendenti", "02/04/2024"},
      {"txt(18)", "1", "nfamiliaricoadiutori", "1"},
      {"txt(17)", "2", "nsociInps", "2"},
      {"ChkLavSerie", "1", "lavorazioneInSerie", "X"},
      {"Opt(4)", "1", "cuafoltreduesoci", "Vero"},
      {"Dtp(9)", "03/03/2024", "cuafdatadelibera", "03/03/2024"},
      {"Dtp(10)", "05/03/2024", "cuafdatadomanda", "05/03/2024"},
      {"Dtp(0)", "22/03/2024", "dataDichiarazioneImprenditoreAgricolo", "22/03/2024"},
      {"Chc(0)", "1", "iscrizioneSezImprAgricoli", "Vero"},
      {"txt(9)", "3", "numLavoratoriTempoIndeterminato", "3"},
      {"txt(10)", "120", "numGiornateLavorative", "120"},
      {"Dtp(6)", "06/04/2024", "data_AC", "06/04/2024"},
      {"TxtSettMerc", "N", "codiceSettoreMerceologico", "N"},
      {"txt(8)", "1500", "superficieVendita", "1500", "1.500"},
      {"TxtFasciaCL(0)", "B", "codiceFasciaClassificazione", "B"},
      {"Dtp(3)", "10/03/2024", "dataDenunciaFasciaClassificazione", "10/03/2024"},
      {"TxtFasciaCL(1)", "A", "codice_fascia_classificazioneFacchinaggio", "A"},
      {"Dtp(7)", "11/03/2024", "data_denunciaFacchinaggio", "11/03/2024"},
      {"Opt(3)", "1", "attcoincidesede", "S"},
      {"txt(3)", "commercio di articoli sportivi", "attivitaPrevalente", "COMMERCIO DI ARTICOLI SPORTIVI",
       "COMMERCIO DI ARTICOLI SPORTIVI"},
      {"txt(16)", "RIPARAZIONE DI BICICLETTE", "descattsec", "RIPARAZIONE DI BICICLETTE"},
      {"Dtp(8)", "01/04/2024", "dtInizioattSede", "01/04/2024"},
      {"txt(1)", "commercio al dettaglio", "attivitaEsercitateSede", "COMMERCIO AL DETTAGLIO", "COMMERCIO AL DETTAGLIO"},
      {"Dtp(35)", "20/03/2024", "dataDenunciaAutorita", "20/03/2024"},
      {"TxtLicenza(1)", "CO", "codiceEnteAutoritaD", "CO"},
      {"Dtp(18)", "21/03/2024", "dataComunicazioneAutorita", "21/03/2024"},
      {"TxtLicenza(2)", "PR", "codiceEnteAutoritaC", "PR"},
      {"Dtp(30)", "25/03/2024", "datadichiarazioneImpSoc", "25/03/2024"},
      {"ChkIscrImpSoc", "1", "IscrImpresaSociale", "X"},
      {"txt(22)", "2", "nlavoratsvantaggiati", "2"},
      {"txt(23)", "1", "nlavoratdisabili", "1"}}},
    {"Modifica",
     2,
     {{"txt(7)", "RM", "CCIAAdi", "RM"},
      {"txt(6)", "654321", "numeroREA", "654321"},
      {"TxtSedeINPS", "7003", "sedeCompetenzaINPS", "7003"},
      {"txt(47)", "1234567890", "matricolaINPS", "1234567890"},
      {"Dtp(7)", "02/05/2024", "dataVariazioneInsegna", "02/05/2024"},
      {"Opt(6)", "1", "insegnaAssunta", "Vero"},
      {"txt(14)", "NUOVO SPORT", "insegnaSede", "NUOVO SPORT"},
      {"Dtp(8)", "03/05/2024", "dataVariazioneInizioAttivita", "03/05/2024"},
      {"chk", "1", "iniziataAttivita", "Vero"},
      {"txt(15)", "noleggio di biciclette", "attivitaEsercitateSede", "NOLEGGIO DI BICICLETTE", "NOLEGGIO DI BICICLETTE"},
      {"Dtp(9)", "04/05/2024", "dataSospensioneAttivita", "04/05/2024"},
      {"Opt(8)", "1", "sospesaParteAttivita", "Vero"},
      {"txt(16)", "riparazioni", "descrizioneAttivitaSospesa", "RIPARAZIONI", "RIPARAZIONI"},
      {"Dtp(10)", "05/05/2024", "dataRipresaAttivita", "05/05/2024"},
      {"Opt(9)", "1", "ripresaParteAttivita", "Vero"},
      {"txt(17)", "riparazioni", "descrizioneAttivitaRipresa", "RIPARAZIONI", "RIPARAZIONI"},
      {"Opt(0)", "1", "cessataParteAttivita", "Vero"},
      {"Dtp(11)", "06/05/2024", "dataCessazioneParziale", "06/05/2024"},
      {"txt(18)", "abbigliamento", "descrizioneAttivitaCessata", "ABBIGLIAMENTO", "ABBIGLIAMENTO"},
      {"Dtp(2)", "07/05/2024", "dataCessazioneTotale", "07/05/2024"},
      {"txt(19)", "articoli sportivi", "descrizioneAttivitaRisultante", "ARTICOLI SPORTIVI", "ARTICOLI SPORTIVI"},
      {"txt(1)", "noleggio", "descAttRisulSecondaria", "NOLEGGIO", "NOLEGGIO"},
      {"Dtp(14)", "08/05/2024", "dataVariazioneAttivitaPrevalenteImpresa", "08/05/2024"},
      {"txt(22)", "commercio", "attivitaPrevalente", "COMMERCIO", "COMMERCIO"},
      {"Dtp(12)", "09/05/2024", "dataVariazioneAttivitaAgricola", "09/05/2024"},
      {"txt(20)", "frutta", "attivitaAgricola", "FRUTTA", "FRUTTA"},
      {"Chc(1)", "1", "iscrizioneSezImprAgricoli", "Vero"},
      {"Dtp(15)", "10/05/2024", "dataDichiarazioneImprenditoreAgricolo", "10/05/2024"},
      {"Dtp(24)", "11/05/2024", "dataVariazioneLavoratoriTempoIndeterminato", "11/05/2024"},
      {"txt(31)", "5", "numLavoratoriTempoIndeterminato", "5"},
      {"Dtp(25)", "12/05/2024", "dataVariazioneGiorniLavorativi", "12/05/2024"},
      {"txt(30)", "1090", "numGiornateLavorative", "1090", "1.090"},
      {"Dtp(26)", "13/05/2024", "dataVariazioneFamiliariPartecipi", "13/05/2024"},
      {"Dtp(20)", "14/05/2024", "data_AC", "14/05/2024"},
      {"txt(23)", "200", "superficieVendita", "200"},
      {"TxtSettMerc", "AN", "codiceSettoreMerceologico", "AN"},
      {"Dtp(0)", "15/05/2024", "dataVariazioneIscrizioneAlbi", "15/05/2024"},
      {"Dtp(22)", "16/05/2024", "dataVariazioneFasciaClassificazione", "16/05/2024"},
      {"TxtFasciaCL(0)", "C", "codiceFasciaClassificazione", "C"},
      {"Dtp(17)", "17/05/2024", "dataDenunciaFasciaClassificazione", "17/05/2024"},
      {"Dtp(4)", "18/05/2024", "DAL_denunciaFacchinaggioMODIFICA", "18/05/2024"},
      {"TxtFasciaCL(1)", "B", "codice_fascia_classificazioneFacchinaggioMODIFICA", "B"},
      {"Dtp(3)", "19/05/2024", "data_denunciaFacchinaggioMODIFICA", "19/05/2024"},
      {"Dtp(1)", "20/05/2024", "dataVariazioneLicenze", "20/05/2024"},
      {"Dtp(23)", "21/05/2024", "dataCessazione", "21/05/2024"},
      {"Opt(15)", "1", "altroMotivo", "Vero"},
      {"TxtCausaCessaz", "PR", "codiceCessazione", "PR"},
      {"Dtp(5)", "22/05/2024", "dtDataAddetti", "22/05/2024"},
      {"txt(3)", "15", "nAddettiDipendenti", "15"},
      {"txt(2)", "3", "nAddettiIndipendenti", "3"},
      {"txt(4)", "4", "nfamiliaricoadiutori", "4"},
      {"txt(5)", "2", "nsociInps", "2"},
      {"ChkLavSerie", "1", "lavorazioneInSerie", "X"},
      {"Opt(4)", "1", "cuafoltreduesoci", "Vero"},
      {"Dtp(13)", "23/05/2024", "cuafdatadelibera", "23/05/2024"},
      {"Dtp(6)", "24/05/2024", "cuafdatadomanda", "24/05/2024"},
      {"Dtp(19)", "25/05/2024", "dataInizioConDipendenti", "25/05/2024"},
      {"Dtp(27)", "26/05/2024", "dataSospConDipendenti", "26/05/2024"},
      {"Dtp(28)", "27/05/2024", "dataRiattConDipendenti", "27/05/2024"},
      {"Dtp(29)", "28/05/2024", "dataCessConDipendenti", "28/05/2024"},
      {"Dtp(35)", "29/05/2024", "dataDenunciaAutorita", "29/05/2024"},
      {"TxtLicenza(1)", "CO", "codiceEnteAutoritaD", "CO"},
      {"Dtp(18)", "30/05/2024", "dataComunicazioneAutorita", "30/05/2024"},
      {"TxtLicenza(2)", "RE", "codiceEnteAutoritaC", "RE"},
      {"Dtp(30)", "31/05/2024", "datadichiarazioneImpSoc", "31/05/2024"},
      {"Opt(17)", "1", "CancImpresaSociale", "X"},
      {"txt(8)", "PERDITA DEI REQUISITI", "MotivoCancImpSoc", "PERDITA DEI REQUISITI"},
      {"txt(9)", "1", "nlavoratsvantaggiati", "1"},
      {"txt(10)", "2", "nlavoratdisabili", "2"}}},
    {"Cessazione",
     3,
     {{"txt(2)", "RM", "CCIAAdi", "RM"},
      {"txt(3)", "654321", "numeroREA", "654321"},
      {"TxtSedeINPS", "7002", "sedeCompetenzaINPS", "7002"},
      {"txt(47)", "1234567890", "matricolaINPS", "1234567890"},
      {"Dtp(1)", "30/06/2024", "dataCessazioneTotale", "30/06/2024"},
      {"chk", "1", "cessataTuttaAttivita", "Vero"},
      {"txt(19)", "nessuna attività", "descrizioneAttivitaRisultante", "NESSUNA ATTIVITA'", "NESSUNA ATTIVITA'"},
      {"txt(1)", "deposito di merci", "DescAttRisulSecondaria", "DEPOSITO DI MERCI", "DEPOSITO DI MERCI"},
      {"Dtp(2)", "01/07/2024", "dataCessazione", "01/07/2024"},
      {"Opt(14)", "1", "cessioneUnaAttivita", "Vero"},
      {"TxtCessazione", "CE", "codiceCessazione", "CE"}}},
};

// The kind is the parameter, so each window is a case of its own over a freshly written row. That
// row starts with REA number 123456 and the entries set 654321, so finding the new number in the
// column proves that the save wrote it.
class CampiS5 : public provas5::BaseS5, public ::testing::WithParamInterface<Tipo> {};

TEST_P(CampiS5, EachFieldIsSavedInItsColumnAndShownAgain) {
    const Tipo& t = GetParam();
    // Has to come before the window is opened: the fixture starts each case as kind 1, and apri
    // builds the class that tipo_ calls for.
    tipo(t.tipo);
    // The callbacks tell the shared helper how to open the window, read a column of the S5 row and
    // close the window. Each call of apri puts a new window in w and destroys the one before it,
    // so a reference to the first window is dead once the second is open. The pointer returned is
    // not owned here: w keeps that window until TearDown.
    FormModulo* di_nuovo = salvaERileggi(
        t.voci, [this]() -> FormModulo& { return apri(); },
        [this](const char* nome) { return colonna(QString::fromLatin1(nome)); }, [](FormModulo& f) { f.unload(); });
    // An assertion that ends the case, because the next line reads the window through this
    // pointer.
    ASSERT_NE(di_nuovo, nullptr);
    // A window just opened on saved data must count as unchanged. If loading took its own
    // formatting for an edit, for instance "1200" turned into "1.200", the save button would
    // already be on.
    EXPECT_FALSE(di_nuovo->cmd_Salva->enabled());
}

// Makes one test for each entry of kTipi, named after its nome, so that a failure tells which
// window it concerns and one kind can be run alone with a filter such as *CampiS5*Cessazione.
INSTANTIATE_TEST_SUITE_P(Tipi, CampiS5, ::testing::ValuesIn(kTipi), testsupport::nomeCaso<Tipo>);

}  // namespace
