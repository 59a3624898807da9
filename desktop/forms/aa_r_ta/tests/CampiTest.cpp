// Every bound field of the three R windows, of AA and of TA's form row: set
// as the user sets it, saved with "&Applica", found in its column and shown
// again when the window is opened anew; and each window against its field
// table.

#include "desktop/forms/aa_r_ta/Frm_34_ModuloAA.h"
#include "desktop/forms/aa_r_ta/Frm_35_ModuloR_CessAtt.h"
#include "desktop/forms/aa_r_ta/Frm_35_ModuloR_InizioAtt.h"
#include "desktop/forms/aa_r_ta/Frm_35_ModuloR_ModAtt.h"
#include "desktop/forms/aa_r_ta/Frm_38_ModuloTA.h"
#include "desktop/forms/aa_r_ta/tests/BaseAaRTa.h"
#include "tests/support/AccordoCampi.h"

#include <vector>

namespace {

using testsupport::VoceCampo;

// "R1", "R2", "R3": form R of that kind; "AA"; "TA".
struct FinestraCampi {
    // Chooses the window in apriFinestra; its first letter also chooses the field table in
    // TheWindowAgreesWithItsFieldTable.
    const char* nome;
    // Joined into the query as plain SQL text, like chiave and the column names, so all of them
    // have to be bare identifiers.
    const char* tabella;
    const char* chiave;
    // Must be the row the fixture writes for that window: 1 for the R form, 2 for AA and 3 for TA,
    // the same numbers apriAA and apriTA pass to pratica. With another number the query would look
    // at a row the window never saves.
    long riga;
    // One entry per bound control: the control's name with its index, the value set in it, the
    // column, and the text expected in that column. The entries with a fifth text are those typed
    // in small letters that come back in capitals, as "3/a" does as "3/A"; "Pec" has none because
    // its case is kept.
    std::vector<VoceCampo> voci;
};

// The same control name means different columns in different windows: txt(0) is codiceFiscale in
// R1, partitaIVA in R2 and denominazioneSoggettoSubentrante1 in R3, so an entry can't be moved
// from one list to another unchecked. Ticked boxes are not stored alike either: ChkScrittureContab
// gives "X", Opt(33) "S", Opt(38) "N" and the Chc boxes of AA "Vero". TxtCodCarAttiv is set to the
// code "P", but its column holds the description, "PRODUZIONE DI BENI".
const FinestraCampi kFinestre[] = {
    {"R1", "MODULO_R", "IDMODULO_R", 1,
     {{"txt(0)", "02345678904", "codiceFiscale", "02345678904"},
      {"txt(1)", "03456789019", "partitaIVA", "03456789019"},
      {"txt(2)", "Verdi srl", "denominazione1", "VERDI SRL", "VERDI SRL"},
      {"txt(15)", "seconda", "denominazione2", "SECONDA", "SECONDA"},
      {"txt(16)", "terza", "denominazione3", "TERZA", "TERZA"},
      {"txt(17)", "quarta", "denominazione4", "QUARTA", "QUARTA"},
      {"txt(19)", "vsrl", "sigladenominazione", "VSRL", "VSRL"},
      {"cmb(0)", "FO", "codiceFormaGiuridica", "FO"},
      {"txtStato(0)", "I", "codiceStato", "I"},
      {"txtPrv(0)", "MI", "codiceProvincia", "MI"},
      {"txtComune", "MILANO", "comune", "MILANO"},
      {"txt(4)", "20121", "cap", "20121"},
      {"txt(5)", "brera", "frazione", "BRERA", "BRERA"},
      {"txt(7)", "via dante", "via", "VIA DANTE", "VIA DANTE"},
      {"txt(6)", "3/a", "nrCivico", "3/A", "3/A"},
      {"txt(8)", "studio neri", "presso", "STUDIO NERI", "STUDIO NERI"},
      {"txt(11)", "02", "prefissoTelefono", "02"},
      {"txt(10)", "1234567", "nrTelefono", "1234567"},
      {"txt(12)", "02", "prefissoTelefax", "02"},
      {"txt(9)", "7654321", "telefax", "7654321"},
      {"txt(20)", "Pec", "NomeE_Mailcertificata", "Pec"},
      {"txt(21)", "Legalmail.it", "DominioE_MailCertificata", "Legalmail.it"},
      {"TxtSedeINPS", "4901", "sedeCompetenzaINPS", "4901"},
      {"ChkScrittureContab", "1", "ScrittureContabili", "X"},
      {"txt(13)", "commercio di beni", "oggettoSociale", "COMMERCIO DI BENI", "COMMERCIO DI BENI"},
      {"txt(14)", "firma libera", "descrizionePoteri", "FIRMA LIBERA", "FIRMA LIBERA"}}},
    {"R2", "MODULO_R", "IDMODULO_R", 1,
     {{"txt(19)", "RM", "CCIAAdi", "RM"},
      {"txt(18)", "777", "numeroREA", "777"},
      {"TxtSedeINPS", "7002", "sedeCompetenzaINPS", "7002"},
      {"txt(47)", "1234567890", "matricolaINPS", "1234567890"},
      {"Dtp(1)", "01/02/2024", "dataVariazionePIVA", "01/02/2024"},
      {"txt(0)", "03456789019", "partitaIVA", "03456789019"},
      {"Dtp(0)", "02/02/2024", "dataVariazioneDenominazione", "02/02/2024"},
      {"txt(2)", "Verdi srl", "denominazione1", "VERDI SRL", "VERDI SRL"},
      {"txt(1)", "seconda", "denominazione2", "SECONDA", "SECONDA"},
      {"txt(15)", "terza", "denominazione3", "TERZA", "TERZA"},
      {"txt(16)", "quarta", "denominazione4", "QUARTA", "QUARTA"},
      {"txt(17)", "vsrl", "sigladenominazione", "VSRL", "VSRL"},
      {"Dtp(2)", "03/02/2024", "dataVariazioneIndirizzo", "03/02/2024"},
      {"txtStato(0)", "I", "codiceStato", "I"},
      {"txtPrv(0)", "MI", "codiceProvincia", "MI"},
      {"txtComune", "MILANO", "comune", "MILANO"},
      {"txt(4)", "20121", "cap", "20121"},
      {"txt(5)", "brera", "frazione", "BRERA", "BRERA"},
      {"txt(7)", "via dante", "via", "VIA DANTE", "VIA DANTE"},
      {"txt(6)", "3", "nrCivico", "3"},
      {"txt(8)", "studio", "presso", "STUDIO", "STUDIO"},
      {"txt(11)", "02", "prefissoTelefono", "02"},
      {"txt(10)", "1234567", "nrTelefono", "1234567"},
      {"txt(12)", "02", "prefissoTelefax", "02"},
      {"txt(9)", "7654321", "Telefax", "7654321"},
      {"txt(20)", "Pec", "NomeE_Mailcertificata", "Pec"},
      {"txt(21)", "Legalmail.it", "DominioE_MailCertificata", "Legalmail.it"},
      {"ChkScrittureContab", "1", "ScrittureContabili", "X"},
      {"Dtp(3)", "04/02/2024", "dataVariazioneOggettoSociale", "04/02/2024"},
      {"txt(13)", "commercio", "oggettoSociale", "COMMERCIO", "COMMERCIO"},
      {"Dtp(4)", "05/02/2024", "dataVariazionePoteri", "05/02/2024"},
      {"txt(14)", "firma", "descrizionePoteri", "FIRMA", "FIRMA"},
      {"txt(24)", "4567", "trasferimentoNrREA", "4567"},
      {"txtPrv(1)", "TO", "trasferimentoCCIAAProvenienzaProv", "TO"},
      {"Opt(33)", "1", "trasferimentoCessazioneTotaleAttivita", "S"},
      {"Opt(38)", "1", "trasferimentoContinuaAttivita", "N"}}},
    {"R3", "MODULO_R", "IDMODULO_R", 1,
     {{"txt(19)", "MI", "CCIAAdi", "MI"},
      {"txt(18)", "888", "numeroREA", "888"},
      {"TxtSedeINPS", "7003", "sedeCompetenzaINPS", "7003"},
      {"txt(47)", "1234567890", "matricolaINPS", "1234567890"},
      {"Opt(2)", "1", "altro", "Vero"},
      {"Dtp(2)", "31/12/2024", "dataCessazione", "31/12/2024"},
      {"TxtMotivoCess", "CE", "codiceCausaleCessazione", "CE"},
      {"txt(0)", "bianchi spa", "denominazioneSoggettoSubentrante1", "BIANCHI SPA", "BIANCHI SPA"},
      {"txt(1)", "11111111115", "codiceFiscaleSubentrante", "11111111115"},
      {"TxtTitoloSub", "FU", "codiceSubentro", "FU"}}},
    {"AA", "MODULO_AA", "IDModuloAA", 2,
     {{"txt(0)", "1234", "numAlboArtigiano", "1234"},
      {"Chc(1)", "1", "dichiarazioni", "Vero"},
      {"Chc(2)", "1", "dichiarazioniResponsabilita", "Vero"},
      {"Chc(3)", "1", "dichiarazioniPrevidenza", "Vero"},
      {"Dtp(0)", "01/03/2024", "dataSedeAttivita", "01/03/2024"},
      {"txtPrv(0)", "MI", "codiceProvincia", "MI"},
      {"txtComune", "MILANO", "comune", "MILANO"},
      {"txt(21)", "20121", "cap", "20121"},
      {"txt(1)", "BRERA", "frazione", "BRERA"},
      {"txt(2)", "VIA DANTE", "via", "VIA DANTE"},
      {"txt(3)", "3", "nrCivico", "3"},
      {"txt(4)", "STUDIO NERI", "presso", "STUDIO NERI"},
      {"txt(5)", "AL PIANO TERRA", "informazioniSupplementari", "AL PIANO TERRA"},
      {"Chc(4)", "1", "pressoLocali", "Vero"},
      {"Chc(5)", "1", "pressoRichiedente", "Vero"},
      {"Chc(6)", "1", "pressoAltraSede", "Vero"},
      {"Chc(7)", "1", "formaAmbulante", "Vero"},
      {"Dtp(1)", "02/03/2024", "dataAttivita", "02/03/2024"},
      {"TxtCodCarAttiv", "P", "attivitaPrevalente", "PRODUZIONE DI BENI"},
      {"txt(6)", "FALEGNAMERIA", "descrizioneAttivita", "FALEGNAMERIA"},
      {"TxtCodReqArtig", "99", "codiceAcquisizioneRequisiti", "99"},
      {"txt(7)", "CORSO REGIONALE", "descrizioneAltroAcquisizioneRequisiti", "CORSO REGIONALE"},
      {"Dtp(2)", "03/03/2024", "dataMaestranze", "03/03/2024"},
      {"txt(14)", "TORNIO", "elencoMacchinariPropri", "TORNIO"},
      {"txt(15)", "SEGA A NASTRO", "elencoMacchinariAltro", "SEGA A NASTRO"},
      {"Dtp(3)", "04/03/2024", "dataCessazione", "04/03/2024"},
      {"Chc(8)", "1", "cessaArtigianoMantieneRI", "Vero"},
      {"txtCodCancAlbo", "02", "codiceCessazione", "02"},
      {"txt(16)", "ALTRO", "cancellazioneAltroMotivoDescrizione", "ALTRO"},
      {"Dtp(4)", "05/03/2024", "dataDatiIntegrativi", "05/03/2024"},
      {"txt(18)", "INAIL 123", "estremiIscrizioneINAIL", "INAIL 123"}}},
    {"TA", "MODULO_TA", "IDModuloTA", 3,
     {{"optCedenteCessionario(0)", "1", "cedenteSICessionarioSI", "Vero"},
      {"txtPrv(0)", "MI", "CCIAAdi_cedente", "MI"},
      {"txt(14)", "654321", "nrREA_cedente", "654321"},
      {"txtPrv(1)", "RM", "CCIAAdi_cessionario", "RM"},
      {"txt(8)", "123456", "nrREA_cessionario", "123456"},
      {"TxtTipoOg", "99", "codiceOggettoAtto", "99"},
      {"txt(3)", "CESSIONE DEL MARCHIO", "altroOggettoDescrizione", "CESSIONE DEL MARCHIO"}}},
};

// Joins the fixture's window and database helpers to GoogleTest's parameter, so that each test
// below runs once for each row of kFinestre.
class CampiAaRTa : public provaart::BaseAaRTa, public ::testing::WithParamInterface<FinestraCampi> {
protected:
    // Gives the five window classes back as their common base, which is all the shared helpers
    // need. The number passed to apriR has to suit the class, since it sets the kind of the stored
    // form before the window opens. The last line takes "R3" and also any name not tested above
    // it, so a new row in kFinestre needs its own branch before it.
    FormModulo& apriFinestra(const QString& nome) {
        if (nome == QLatin1String("R1")) return apriR<Frm_35_ModuloR_InizioAtt>(1);
        if (nome == QLatin1String("R2")) return apriR<Frm_35_ModuloR_ModAtt>(2);
        if (nome == QLatin1String("AA")) return apriAA<Frm_34_ModuloAA>();
        if (nome == QLatin1String("TA")) return apriTA<Frm_38_ModuloTA>();
        return apriR<Frm_35_ModuloR_CessAtt>(3);
    }
};

TEST_P(CampiAaRTa, EachFieldIsSavedInItsColumnAndShownAgain) {
    const FinestraCampi& p = GetParam();
    const QString nome = QString::fromLatin1(p.nome);
    // The helper drives the whole round trip through three callbacks: one opens the window, one
    // reads a column, one closes the window. The opening callback states its return type because a
    // deduced one would drop the reference and try to return the window by value.
    salvaERileggi(
        p.voci, [&]() -> FormModulo& { return apriFinestra(nome); },
        [&](const char* colonna) {
            // For the first entry of AA this gives SELECT numAlboArtigiano FROM MODULO_AA WHERE
            // IDModuloAA = ?, with 2 bound to the mark. Names of columns and tables can't be bound
            // in SQL, hence the joining; the row number can, and is. Reading the table directly
            // keeps the check on what was stored apart from the check on what the window shows.
            return testo(QStringLiteral("SELECT ") + QString::fromLatin1(colonna) + QStringLiteral(" FROM ") +
                             QString::fromLatin1(p.tabella) + QStringLiteral(" WHERE ") +
                             QString::fromLatin1(p.chiave) + QStringLiteral(" = ?"),
                         {vb::Variant(p.riga)});
        },
        [this](FormModulo&) { chiudi(); });
}

// Needs no typing and no save: the window is only opened and compared with the field table, so a
// control added on one side alone is noticed here even if kFinestre has no entry for it.
TEST_P(CampiAaRTa, TheWindowAgreesWithItsFieldTable) {
    const FinestraCampi& p = GetParam();
    FormModulo& f = apriFinestra(QString::fromLatin1(p.nome));
    // The three R windows share one field table, so "R1", "R2" and "R3" all become "R", while "AA"
    // and "TA" are used as they are. Any future name that begins with R would be led to the same
    // table.
    const char* guida = p.nome[0] == 'R' ? "R" : p.nome;
    EXPECT_TRUE(testsupport::accordoCampi(f, guida));
}

// Five windows by two tests make ten cases. GoogleTest wants case names that are unique and made
// of letters, digits or underscores, which the short names in kFinestre respect.
INSTANTIATE_TEST_SUITE_P(Finestre, CampiAaRTa, ::testing::ValuesIn(kFinestre), testsupport::nomeCaso<FinestraCampi>);

}  // namespace
