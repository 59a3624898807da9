// Every bound field of the S2 row, tab by tab: set as the user sets it,
// saved with "&Applica", found in its column, and shown again after the
// window is opened anew. The window is opened without a company in the
// header, so that the save asks nothing about the registry.

#include "desktop/forms/s2/tests/BaseS2.h"

#include <QTest>

#include <vector>

namespace {

// A control set to a value: a text box gets the text, a check box is ticked
// ("1"), an option button chosen. salvato is the column's value as text;
// mostrato what the control shows afterwards (nullptr: the value set).
struct VoceCampo {
    // The name the window's control() looks up, with the index in brackets for a member of a
    // control array, as in "txt(63)".
    const char* controllo;
    // Kept as text whatever the control is; imposta converts it. Dates are written day first, as
    // in "10/01/2025".
    const char* valore;
    const char* colonna;
    // Must match the text testo returns character by character. A yes/no column therefore reads
    // "Vero" or "Falso", while other flags hold letters such as "X", "S", "N" or "P".
    const char* salvato;
    // The default lets an entry stop after four values. It is needed when the window changes what
    // was typed: "10000" comes back as "10.000", and "seconda" as "SECONDA".
    const char* mostrato = nullptr;
};

// One element makes one test case, run on a freshly written S2 row. nome becomes part of the
// test's name, so it must be unique and made of letters and digits only.
struct SchedaCampi {
    const char* nome;
    // Set in this order within a single window and saved together, so an entry must not undo one
    // before it, as a second option button of the same group would.
    std::vector<VoceCampo> voci;
};

// Choices that write different values to one column need separate elements: Opt(8) in
// DurataEsercizi leaves durata_illimitata "Falso", Opt(0) in DurataIndeterminata makes it "Vero".
// For an option button the saved text is the answer it stands for, not whether it is chosen:
// Opt(38) is set to "1", stored as "N" and shown again as "1". Amounts are grouped only on screen:
// txt(25) takes "1234567", stores "1234567" and shows "1.234.567". Some texts are stored in
// capitals ("brera" as "BRERA"), while web and e-mail parts keep their case ("Legalmail.it").
const SchedaCampi kSchede[] = {
    {"Estremi",
     {{"txt(63)", "MI", "CCIAAdi", "MI"},
      {"txt(48)", "654321", "numeroREA", "654321"},
      {"TxtSedeINPS", "7001", "sedeCompetenzaINPS", "7001"},
      {"txt(47)", "1234567890", "matricolaINPS", "1234567890"}}},
    {"DatiGenerali",
     {{"txt(51)", "Verdi srl", "denominazione1", "VERDI SRL", "VERDI SRL"},
      {"txt(52)", "seconda", "denominazione2", "SECONDA", "SECONDA"},
      {"txt(53)", "terza", "denominazione3", "TERZA", "TERZA"},
      {"txt(54)", "quarta", "denominazione4", "QUARTA", "QUARTA"},
      {"txt(59)", "vsrl", "sigla_denominazione", "VSRL", "VSRL"},
      {"chkSocProf", "1", "sezSocProfessionisti", "X"},
      {"txt(49)", "02345678904", "codiceFiscale", "02345678904"},
      {"txt(50)", "03456789019", "partitaIVA", "03456789019"}}},
    {"SedeLegale",
     {{"txtStato(0)", "I", "codiceStato", "I"},
      {"txtPrv(1)", "MI", "codiceProvincia", "MI"},
      {"txt(34)", "MILANO", "comune", "MILANO"},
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
      {"txt(60)", "Pec", "nome_email_certificata", "Pec"},
      {"txt(61)", "Legalmail.it", "dominio_email_certificata", "Legalmail.it"},
      {"ChkScrittureContab", "1", "ScrittureContabili", "X"},
      {"TxtStatoEUID(0)", "IT", "StatoEUID", "IT"},
      {"TxtCodRegistroEUID(0)", "ITMI002", "CodRegistroEUID", "ITMI002"},
      {"txt(72)", "Mi-12345ab", "NRegistrazioneEUID", "Mi-12345ab"},
      {"txt(24)", "98765", "trasferimentoNrREA", "98765"},
      {"txtPrv(0)", "TO", "trasferimentoCCIAAProvenienzaProv", "TO"},
      {"Opt(33)", "1", "trasferimentoCessazioneTotaleAttivita", "S"},
      {"Opt(38)", "1", "trasferimentoContinuaAttivita", "N"}}},
    {"CapitaleSociale",
     {{"Opt(5)", "1", "A_deliberaVariazioneCapitale_aumentato", "Vero"},
      {"Chc(1)", "1", "B_scelta", "Vero"},
      {"Dtp(42)", "10/01/2025", "C_esecuzioneVariazioneCapitale_dataSottoscritto", "10/01/2025"},
      {"Dtp(43)", "20/01/2025", "C_esecuzioneVariazioneCapitale_dataAumentato", "20/01/2025"},
      {"Chc(3)", "1", "D_scelta", "Vero"},
      {"Chc(4)", "1", "E_scelta", "Vero"},
      {"txt(62)", "conferimento di un immobile", "F_conferimenti_descr", "CONFERIMENTO DI UN IMMOBILE",
       "CONFERIMENTO DI UN IMMOBILE"},
      {"Opt(3)", "1", "ConferimentiStatuto", "S"},
      {"Opt(29)", "1", "variazioneAzioniValuta_euro", "Vero"},
      {"txt(21)", "10000", "variazioneAzioniNrAzioni", "10000", "10.000"},
      {"txt(22)", "100", "variazioneAzioniValore_nominale", "100"},
      {"txt(23)", "50", "variazioneAzioniValore_nominale_decimali", "50"},
      {"txt(25)", "1234567", "nuovoCapitaleDeliberato", "1234567", "1.234.567"},
      {"txt(26)", "10", "nuovoCapitaleDeliberato_decimali", "10"},
      {"txt(27)", "250000", "nuovoCapitaleVersato", "250000", "250.000"},
      {"txt(28)", "20", "nuovoCapitaleVersato_decimali", "20"},
      {"txt(29)", "1000000", "nuovoCapitaleSottoscritto", "1000000", "1.000.000"},
      {"txt(45)", "30", "nuovoCapitaleSottoscritto_decimali", "30"},
      {"txt(16)", "5000", "variazioneAmmontareConferimenti", "5000", "5.000"},
      {"txt(19)", "25", "variazioneAmmontareConferimenti_decimali", "25"}}},
    {"Fusione",
     {{"Opt(14)", "1", "fusioneRevocata", "Vero"},
      {"Opt(17)", "1", "fusioneIncorporazioneDI", "Vero"},
      {"Dtp(4)", "05/05/2024", "fusioneDataDeliberaRevoca", "05/05/2024"}}},
    {"FusioneEseguita",
     {{"Opt(15)", "1", "fusioneIncorporataLaSocieta", "Vero"},
      {"Dtp(5)", "06/06/2024", "fusioneDataDeliberaIncorporazione", "06/06/2024"},
      {"Dtp(6)", "07/07/2024", "fusioneDataAtto", "07/07/2024"}}},
    {"Scissione",
     {{"Opt(23)", "1", "scissioneRevocata", "Vero"},
      {"Opt(20)", "1", "scissioneTrasferimentoDA", "Vero"},
      {"Dtp(8)", "08/08/2024", "scissioneDataDeliberaRevoca", "08/08/2024"}}},
    {"ScissioneBeneficiaria",
     {{"Opt(27)", "1", "scissioneSocietaBeneficiaria", "Vero"},
      {"Dtp(17)", "09/09/2024", "scissioneSocietaBeneficiariaDataDelibera", "09/09/2024"},
      {"Dtp(18)", "10/09/2024", "scissioneSocietaBeneficiariaDataAtto", "10/09/2024"}}},
    {"Organi",
     {{"Opt(35)", "1", "sistemaAmministrazioneMonistico", "Vero"},
      {"Chc(7)", "1", "sistemaAmministrazioneAmmUnico", "Vero"},
      {"Chc(8)", "1", "sistemaAmministrazionePluripersonaleCollegiale", "Vero"},
      {"Chc(9)", "1", "sistemaAmministrazionePluripersIndividualeDisgiuntiva", "Vero"},
      {"Chc(10)", "1", "sistemaAmministrazionePluripersIndividualeCongiuntiva", "Vero"},
      {"txt(36)", "3", "SindaciNrEffettivi", "3"},
      {"txt(37)", "2", "SindaciNrSupplenti", "2"},
      {"txt(38)", "3", "SindaciNrInCarica", "3"}}},
    {"OggettoSociale", {{"txt(30)", "commercio di beni", "oggetto_sociale", "COMMERCIO DI BENI", "COMMERCIO DI BENI"}}},
    {"DurataEsercizi",
     {{"Opt(8)", "1", "durata_illimitata", "Falso"},
      {"Dtp(15)", "31/12/2050", "data_termine", "31/12/2050"},
      {"Chc(6)", "1", "proroga_tacita", "Vero"},
      {"Opt(9)", "1", "indeterminata_art_2273", "Falso", "1"},
      {"txt(0)", "5", "ogni_numero_anni", "5"},
      {"txt(1)", "30", "scadenza_esercizi_successivi_gg", "30"},
      {"txt(2)", "6", "scadenza_esercizi_successivi_mm", "6"},
      {"txt(3)", "45", "numero_giorni_proroga", "45"}}},
    {"DurataIndeterminata", {{"Opt(0)", "1", "durata_illimitata", "Vero"}}},
    {"Cooperative",
     {{"txt(70)", "A123456", "numAlboCoop", "A123456"},
      {"Dtp(1)", "01/03/2024", "dataModStatuto", "01/03/2024"},
      {"TxtTipoSezione", "MPR", "tipoSezione", "MPR"},
      {"TxtCategoria", "CSO", "tipoCategoria", "CSO"},
      {"Opt(43)", "1", "modOrganizzativo", "P"},
      {"Chc(5)", "1", "consCooperative", "Vero"},
      {"txt(68)", "120", "numSoci", "120"},
      {"TxtCatCoopSociali", "COA", "tipoCatCoopSociali", "COA"},
      {"Chc(2)", "1", "sociVolontari", "Vero"}}},
    {"LimitazioniEUtili",
     {{"Opt(7)", "1", "limitazioni_in_statuto", "S"},
      {"txt(73)", "limiti di legge", "descrizioneLimitazioniResponsabilita", "LIMITI DI LEGGE", "LIMITI DI LEGGE"},
      {"Opt(11)", "1", "ripartiz_non_proporzion_su_atto", "N"},
      {"txt(44)", "in parti uguali", "descrizioneRipartizioneUtili", "IN PARTI UGUALI", "IN PARTI UGUALI"}}},
    {"RetiDiImprese",
     {{"txt(78)", "111", "nr_repertorio_prec", "111"},
      {"txt(64)", "222", "nr_registrazione_prec", "222"},
      {"txt(85)", "rete del nord", "nome_contratto_rete", "RETE DEL NORD", "RETE DEL NORD"},
      {"txt(86)", "02345678904", "cod_fiscale_rete", "02345678904"},
      {"Dtp(46)", "31/12/2030", "data_scad_rete", "31/12/2030"},
      {"txt(87)", "crescita", "obiettivi_contr_rete", "CRESCITA", "CRESCITA"},
      {"txt(88)", "programma", "programma_rete", "PROGRAMMA", "PROGRAMMA"},
      {"txt(65)", "dieci anni", "durata_contr_rete", "DIECI ANNI", "DIECI ANNI"},
      {"txt(66)", "comitato", "organo_comune_rete", "COMITATO", "COMITATO"},
      {"txt(67)", "fondo", "fondo_patrimoniale_rete", "FONDO", "FONDO"},
      {"txt(92)", "asseverata", "asseverazione_rete", "ASSEVERATA", "ASSEVERATA"}}},
};

// Picks the setter by the control's run-time type. Date controls such as Dtp(42) have no branch of
// their own and go through the text box one.
void imposta(ui::Control& c, const QString& valore) {
    if (auto* t = dynamic_cast<ui::TextBox*>(&c)) t->setText(valore);
    else if (auto* k = dynamic_cast<ui::CheckBox*>(&c)) k->setValue(valore.toInt());
    else if (auto* o = dynamic_cast<ui::OptionButton*>(&c)) o->setValue(valore == QLatin1String("1"));
    else ADD_FAILURE() << "no way to set " << c.displayName().toStdString();
}

// The counterpart of imposta: it gives the state back in the notation used by valore, so a ticked
// box or a chosen option reads "1" and can be compared directly with the table.
QString mostrato(ui::Control& c) {
    if (auto* t = dynamic_cast<ui::TextBox*>(&c)) return t->text();
    if (auto* k = dynamic_cast<ui::CheckBox*>(&c)) return QString::number(k->value());
    if (auto* o = dynamic_cast<ui::OptionButton*>(&c)) return o->value() ? QStringLiteral("1") : QStringLiteral("0");
    // A control of another type gives an empty text, which matches no entry, as the table expects
    // none to be empty.
    return QString();
}

// BaseS2 already derives from GoogleTest's Test class, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class CampiS2 : public provas2::BaseS2, public ::testing::WithParamInterface<SchedaCampi> {};

// Checks two things apart: the column's text after the save, and what a new window reads back from
// it. A fault in writing shows in the first loop of checks, one in loading or formatting in the
// last.
TEST_P(CampiS2, EachFieldIsSavedInItsColumnAndShownAgain) {
    // This local name hides BaseS2::scheda, and no tab is switched here: the controls are set
    // without their tab being shown first.
    const SchedaCampi& scheda = GetParam();
    Frm_12_ModuloS2& f = apri(QString(), QString());
    for (const VoceCampo& v : scheda.voci) {
        ui::Control* c = f.control(QString::fromLatin1(v.controllo));
        // Stops the case at a name the window does not know, before the pointer is used. The last
        // loop relies on this when it dereferences the same names unchecked.
        ASSERT_NE(c, nullptr) << v.controllo;
        imposta(*c, QString::fromUtf8(v.valore));
    }
    // A disabled button ignores the click, and nothing would be saved. Stopping here avoids a
    // string of column mismatches that hide the real cause.
    ASSERT_TRUE(f.cmd_Salva->enabled()) << "the changes mark the window modified";
    QTest::mouseClick(f.cmd_Salva, Qt::LeftButton);
    EXPECT_FALSE(f.datiModificati) << "saved";
    // Reads straight from the table and not through the window, so a value that stayed only in the
    // controls is noticed. EXPECT lets one run report several wrong columns.
    for (const VoceCampo& v : scheda.voci)
        EXPECT_EQ(testo(QStringLiteral("SELECT ") + QString::fromLatin1(v.colonna) +
                        QStringLiteral(" FROM MODULO_S2 WHERE IDMODULO_S2 = 1"))
                      .toStdString(),
                  v.salvato)
            << v.controllo << " -> " << v.colonna;

    // The first window is closed before apri replaces it in w; f must not be used after the next
    // line.
    f.unload();
    Frm_12_ModuloS2& di_nuovo = apri(QString(), QString());
    for (const VoceCampo& v : scheda.voci)
        EXPECT_EQ(mostrato(*di_nuovo.control(QString::fromLatin1(v.controllo))).toStdString(),
                  v.mostrato ? v.mostrato : v.valore)
            << v.controllo;
}

INSTANTIATE_TEST_SUITE_P(Schede, CampiS2, ::testing::ValuesIn(kSchede),
                         [](const ::testing::TestParamInfo<SchedaCampi>& i) { return std::string(i.param.nome); });

}  // namespace
