#pragma once
// The fields of the B and CF windows as their tests (and the pictures of
// their tabs) fill them: set as a user sets them, stored, shown again.

#include "desktop/forms/se_b_cf/tests/BaseModuli.h"

namespace provasebcf {

// The B window's fields, in the order a user fills them.
inline constexpr Voce kVociB[] = {
    {"Opt(1)", "1", "712bilancio_abbreviato", "Vero"},
    {"Dtp(0)", "31/12/2023", "data_deposito_bilancio", "31/12/2023"},
    {"Dtp(1)", "30/04/2024", "data_approvazione_bilancio", "30/04/2024"},
    {"chkDistribUtiliSoci", "1", "distrib_utili_soci", "X"},
    {"ChkMancatoRispImpSoc", "1", "mancato_rispetto_impsoc", "X"},
    {"txtCodXBRL", "7", "formato_xbrl", "7"},
    {"Opt(10)", "1", "mutualita_prevalente", "S"},
    {"chk(0)", "1", "chk_RegimeDerogatorio", "X"},
    {"chk(1)", "1", "chk_Art2514", "X"},
    {"chk(2)", "1", "chk_AzioniSPA", "X"},
    {"chk(3)", "1", "chk_QuoteSRL", "X"},
    {"chk(4)", "1", "chk_RisPrest", "X"},
    {"chk(5)", "1", "chk_EdilValore", "X"},
    {"chk(6)", "1", "chk_EliminClausole", "X"},
    {"chk(7)", "1", "chk_RedazBil", "X"},
    {"chk(8)", "1", "chk_NoPrgEdil", "X"},
    {"Opt(11)", "1", "ades_assoc_rappr", "N"},
    {"txt(76)", "1250", "num_tot_soci", "1250", "1.250"},
    {"txt(14)", "12", "num_Svantag", "12"},
    {"txt(15)", "40", "num_LavSocENonSoc", "40"},
    {"txt(21)", "1234567", "ristorni_non_input", "1234567", "1.234.567"},
    {"txt(0)", "50000", "impon_quota_utili", "50000", "50.000"},
    {"txt(2)", "800000", "ric_beni_servizi", "800000", "800.000"},
    {"txt(3)", "300000", "costo_lav_soci", "300000", "300.000"},
    {"txt(5)", "1000", "costo_beni_soci", "1000", "1.000"},
    {"txt(6)", "2000", "costo_servizi_soci", "2000", "2.000"},
    {"txt(16)", "3000", "tot_CostoServizi", "3000", "3.000"},
    {"txt(7)", "quintali", "um_coop_agricole", "QUINTALI", "QUINTALI"},
    {"txt(8)", "400", "prod_coop_agricole", "400"},
    {"txt(9)", "500", "TotConf_coop_agricole", "500"},
    {"txt(10)", "62", "perc_int_prevmut", "62"},
    {"txt(11)", "5", "perc_dec_prevmut", "50", "50"},
    {"txt(17)", "25000", "Capitale_Versato", "25000", "25.000"},
};

// The CF window's boxes and options open to the user, in the order a user
// fills them.
inline constexpr Voce kVociCF[] = {
    {"txt(9)", "roma", "tribunale", "ROMA", "ROMA"},
    {"txt(12)", "15/2024", "nrProvvedimento", "15/2024"},
    {"Dtp(1)", "10/05/2024", "dataDepositoCancelleria", "10/05/2024"},
    {"Dtp(2)", "09/05/2024", "dataProvvedimento", "09/05/2024"},
    {"txt(13)", "123", "nrProcedimentoStorico", "123"},
    {"txt(14)", "45", "nrProcedimentoAnno", "45"},
    {"txt(20)", "dott. bianchi", "giudiceDelegato", "DOTT. BIANCHI", "DOTT. BIANCHI"},
    {"txt(19)", "commercio all'ingrosso", "descrizioneAttivita", "COMMERCIO ALL'INGROSSO", "COMMERCIO ALL'INGROSSO"},
    {"Opt(21)", "1", "altroProvvedimento", "Vero"},
    {"txt(11)", "sequestro", "descrizioneProvvedimento", "SEQUESTRO", "SEQUESTRO"},
    {"TxtTipoProc", "GI", "tipoProcedura", "GI"},
    {"Opt(23)", "1", "decretoOmologazione", "Vero"},
    {"Opt(33)", "1", "sentenzaApprovazioneConcordato", "Vero"},
    {"Opt(41)", "1", "conversioneFallimento", "Vero"},
    {"Dtp(0)", "01/06/2024", "dataDecorrenza", "01/06/2024"},
    {"Dtp(3)", "01/07/2024", "dataTermine", "01/07/2024"},
    {"Dtp(4)", "02/07/2024", "dataRevoca", "02/07/2024"},
    {"Dtp(5)", "03/07/2024", "dataChiusura", "03/07/2024"},
    {"txt(15)", "nota d'ufficio", "altreAnnotazioni", "NOTA D'UFFICIO", "NOTA D'UFFICIO"},
};

}  // namespace provasebcf
