// The S2 window's tables: the binding list of the MODULO_S2 row, the twelve
// grid panels, the code fields and the help anchors.

#include "core/common/Globali.h"
#include "core/common/commonControlloInput.h"
#include "desktop/forms/s2/Frm_12_ModuloS2.h"
#include "desktop/framework/GriglieSocietarie.h"
#include "desktop/framework/TabelleModulo.h"
#include "desktop/framework/funzioniGUI.h"

namespace {

using GriglieComuni::Dettaglio;
using GriglieComuni::TabellaComune;

// The tables of the companies S2 names: merged, demerged and in a network.
const TabellaComune& fusione() {
    // Built on the first call and shared by reference afterwards. The last three columns hold a
    // foreign company's European identifier in parts; panel 2 in tabelleGriglie names the same six
    // columns in the same order, so a column added, dropped or moved here has to change there too.
    static const TabellaComune t{"MODULO_S2_11_FUSIONE_IMPRESE",
                                 "IDImpresa",
                                 "ID Impresa",
                                 {"IDMODULO_S2"},
                                 {{"codiceFiscale", "Codice Fiscale"},
                                  {"denominazione", "Denominazione"},
                                  {"sede", "Sede"},
                                  {"StatoEUID", "EUID-Cod.Stato"},
                                  {"CodRegistroEUID", "EUID-Cod.Registro"},
                                  {"NRegistrazioneEUID", "EUID-N.Registrazione"}}};
    return t;
}

// The demerged companies keep three columns only, with no EUID parts, which is why panel 3 has
// three detail boxes where the merger's panel 2 has six.
const TabellaComune& scissione() {
    static const TabellaComune t{"MODULO_S2_12_SCISSIONE_IMPRESE",
                                 "IDImpresa",
                                 "ID Impresa",
                                 {"IDMODULO_S2"},
                                 {{"codiceFiscale", "Codice Fiscale"}, {"denominazione", "Denominazione"}, {"sede", "Sede"}}};
    return t;
}

// Column names here differ in case and form from the other two tables (CF_Impresa and
// Denominazione, not codiceFiscale and denominazione); panel 10 repeats them in exactly this
// spelling.
const TabellaComune& impreseRete() {
    static const TabellaComune t{"G_IMPRESE_RETE",
                                 "IDImpresa",
                                 "ID Impresa",
                                 {"IDMODULO_S2"},
                                 {{"CF_Impresa", "CF Impresa partecipante o di riferimento"},
                                  {"Denominazione", "Denominazione"},
                                  {"sogg_mandatario_comune", "Sogg. mandatario comune"}}};
    return t;
}

}  // namespace

// The MODULO_S2 row, panel A first and the network's fields last; every
// record is written on every save. The normalisation state of the seat is
// bound only with the address library.
void Frm_12_ModuloS2::CostruisciInfoControl() {
    const QString T = QStringLiteral("MODULO_S2");
    // The row's key goes into txt(55), which is not itself in the binding list below;
    // tabelleGriglie hands this same box to the grid panels, so that their rows carry the key in
    // IDMODULO_S2.
    txt(55).setText(QString::number(idModulo));
    // The list is rebuilt from empty, so a second call does not bind the controls twice.
    infoControl.clear();
    // The length comes before the two flags here, but after them in legame. For example
    // lega(&txt(68), 28, "numSoci", 9, true) becomes legame(..., true, false, 9). A field that
    // needs a flag and no length has to pass 0 first, as txt(21) does; writing true in the fourth
    // place would be taken as a length of 1.
    auto lega = [&](ui::Control* c, int riquadro, const char* campo, int lunghezza = 0, bool migliaia = false,
                    bool imf = false) {
        infoControl.push_back(tabelleModulo::legame(c, T, riquadro, QString::fromLatin1(campo), migliaia, imf, lunghezza));
    };
    lega(&txt(63), 65, "CCIAAdi");
    lega(&txt(48), 65, "numeroREA");
    lega(TxtSedeINPS, 65, "sedeCompetenzaINPS");
    lega(&txt(47), 65, "matricolaINPS");
    // The company's name is spread over four columns, 65 characters for the first and 80 for the
    // others. txt(51), the first, is the part copied into denominazioneImpresa once a registry
    // update of the name is committed.
    lega(&txt(59), 23, "sigla_denominazione", 30);
    lega(&txt(51), 23, "denominazione1", 65);
    lega(&txt(52), 23, "denominazione2", 80);
    lega(&txt(53), 23, "denominazione3", 80);
    lega(&txt(54), 23, "denominazione4", 80);
    // DopoCaricamento and AnnullaModifiche read formaGiuridicaCorrente back from this box, so the
    // binding also decides which legal form the banner reports and which one a cancelled change
    // returns to.
    lega(TxtFormaGiur, 24, "codiceFormaGiuridica");
    lega(TxtSocProf, 24, "sezSocProfessionisti");
    // Eleven characters is the length of a company's tax code and of a VAT number.
    // ControlliSalvataggio verifies both before the row is written, and accepts them when empty.
    lega(&txt(49), 21, "codiceFiscale", 11);
    lega(&txt(50), 22, "partitaIVA", 11);
    // Opt(8) and Opt(9), which also belong to the duration, have no column: DopoLettura works them
    // out from these five. A stored ogni_numero_anni of "3" sets both and shows Frm(1); a row with
    // only data_termine sets Opt(8) alone; with all five empty neither is set there.
    lega(&Dtp(15), 26, "data_termine");
    lega(&Opt(0), 26, "durata_illimitata");
    lega(&Chc(6), 26, "proroga_tacita");
    lega(&Opt(2), 26, "indeterminata_art_2273");
    lega(&txt(0), 26, "ogni_numero_anni", 2);
    lega(&txt(1), 7, "scadenza_esercizi_successivi_gg", 2);
    lega(&txt(2), 7, "scadenza_esercizi_successivi_mm", 2);
    lega(&txt(3), 7, "numero_giorni_proroga", 3);
    // The seat's address. The state and province boxes are bound here like the rest, but their
    // code lookup is not in costruisciCampiCodice: txtPrv(1) is the seat's province, while
    // txtPrv(0), further down, is the province the company moves from.
    lega(&txtStato(0), 25, "codiceStato");
    lega(&txtPrv(1), 25, "codiceProvincia");
    lega(&txt(34), 25, "comune", 30);
    lega(&txt(6), 25, "frazione", 25);
    lega(&txt(7), 25, "cap", 5);
    lega(&txt(8), 25, "via", 30);
    lega(&txt(9), 25, "nrCivico", 8);
    lega(&txt(10), 25, "presso", 30);
    lega(&txt(11), 25, "prefissoTelefono", 4);
    lega(&txt(12), 25, "nrTelefono", 11);
    lega(&txt(82), 25, "prefissoTelefax", 4);
    lega(&txt(81), 25, "telefax", 11);
    // From here the last argument turns on the imf flag for the site and the parts of the mail
    // addresses. The certified mail has no length, so it passes 0 and false to reach that flag.
    lega(&txt(13), 25, "sito_internet", 80, false, true);
    lega(&txt(15), 25, "indirizzo_email_nome", 40, false, true);
    lega(&txt(14), 25, "indirizzo_email_sito", 40, false, true);
    lega(&txt(60), 25, "nome_email_certificata", 0, false, true);
    lega(&txt(61), 25, "dominio_email_certificata", 0, false, true);
    lega(TxtScrittureContab, 25, "ScrittureContabili");
    // The list has one entry fewer when the library is absent, and whatever follows moves up by
    // one. Look an entry up by its control or field, not by its position in infoControl.
    if (globali().normalizzatorePresente) lega(&txt(41), 25, "IQRiq25");
    // Index 0 of the EUID boxes belongs to the row, index 1 to the merger grid. When this state is
    // empty after a read, DopoLettura disables the register's code box, combo and search button.
    lega(&TxtStatoEUID(0), 25, "StatoEUID");
    lega(&TxtCodRegistroEUID(0), 25, "CodRegistroEUID");
    lega(&txt(72), 25, "NRegistrazioneEUID", 0, false, true);
    // A choice among option buttons is stored as one column for each button, not as a single code,
    // so the buttons of a group must all be bound for the choice to be read back.
    lega(&Opt(5), 8, "A_deliberaVariazioneCapitale_aumentato");
    lega(&Opt(6), 8, "A_deliberaVariazioneCapitale_diminuito");
    lega(&Chc(1), 8, "B_scelta");
    lega(&Dtp(42), 8, "C_esecuzioneVariazioneCapitale_dataSottoscritto");
    lega(&Dtp(43), 8, "C_esecuzioneVariazioneCapitale_dataAumentato");
    lega(&Chc(3), 8, "D_scelta");
    lega(&Chc(4), 8, "E_scelta");
    lega(&txt(62), 8, "F_conferimenti_descr");
    lega(&txt(20), 8, "ConferimentiStatuto");
    // Amounts with decimals are split between two boxes and two columns: 1234,56 is 1234 in
    // txt(22), with the thousands flag, and 56 in txt(23), two characters long. The number of
    // shares in txt(21) has no decimal part.
    lega(&txt(21), 8, "variazioneAzioniNrAzioni", 0, true);
    lega(&txt(22), 8, "variazioneAzioniValore_nominale", 0, true);
    lega(&txt(23), 8, "variazioneAzioniValore_nominale_decimali", 2);
    // Choosing Opt(28) enables txtValuta and CmbValuta, yet the column is bound to TxtDescValuta;
    // the code box takes part only through its entry in costruisciCampiCodice.
    lega(&Opt(29), 8, "variazioneAzioniValuta_euro");
    lega(&Opt(28), 8, "variazioneAzioniValuta_estera");
    lega(TxtDescValuta, 8, "variazioneAzioniTipoValuta_estera");
    lega(&txt(25), 8, "nuovoCapitaleDeliberato", 0, true);
    lega(&txt(26), 8, "nuovoCapitaleDeliberato_decimali", 2);
    lega(&txt(27), 8, "nuovoCapitaleVersato", 0, true);
    lega(&txt(28), 8, "nuovoCapitaleVersato_decimali", 2);
    lega(&txt(29), 8, "nuovoCapitaleSottoscritto", 0, true);
    lega(&txt(45), 8, "nuovoCapitaleSottoscritto_decimali", 2);
    lega(&txt(16), 10, "variazioneAmmontareConferimenti", 0, true);
    lega(&txt(19), 10, "variazioneAmmontareConferimenti_decimali", 2);
    // When any of Opt(12), Opt(13) or Opt(14) is set, DopoLettura enables the merger frame
    // Fra(12). Inside it Dtp(4) follows Opt(14), while Dtp(5) and Dtp(6) follow Opt(15), so these
    // bindings must be read before that step runs.
    lega(&Opt(12), 11, "fusioneProgetto");
    lega(&Opt(13), 11, "fusioneDeliberata");
    lega(&Opt(14), 11, "fusioneRevocata");
    lega(&Dtp(4), 11, "fusioneDataDeliberaRevoca");
    lega(&Opt(16), 11, "fusioneIncorporazioneIN");
    lega(&Opt(17), 11, "fusioneIncorporazioneDI");
    lega(&Opt(18), 11, "fusioneCostituzioneDI");
    lega(&Opt(15), 11, "fusioneIncorporataLaSocieta");
    lega(&Dtp(5), 11, "fusioneDataDeliberaIncorporazione");
    lega(&Dtp(6), 11, "fusioneDataAtto");
    // The button numbers run backwards here: project is 25 and revoked 23, whereas the merger has
    // 12 for project and 14 for revoked. Dtp(8), the date of the revocation, therefore follows
    // Opt(23).
    lega(&Opt(25), 12, "scissioneProgetto");
    lega(&Opt(24), 12, "scissioneDeliberata");
    lega(&Opt(23), 12, "scissioneRevocata");
    lega(&Dtp(8), 12, "scissioneDataDeliberaRevoca");
    lega(&Opt(21), 12, "scissioneTrasferimentoIN");
    lega(&Opt(20), 12, "scissioneTrasferimentoDA");
    lega(&Opt(19), 12, "scissioneCostituzioneNUova");
    // The two roles in a demerger have a pair of dates each: Dtp(10) and Dtp(16) are enabled by
    // Opt(26), Dtp(17) and Dtp(18) by Opt(27).
    lega(&Opt(26), 12, "scissioneSocietaSoggetta");
    lega(&Dtp(10), 12, "scissioneDataDeliberaSocietaSoggetta");
    lega(&Dtp(16), 12, "scissioneDataAttoSocietaSoggetta");
    lega(&Opt(27), 12, "scissioneSocietaBeneficiaria");
    lega(&Dtp(17), 12, "scissioneSocietaBeneficiariaDataDelibera");
    lega(&Dtp(18), 12, "scissioneSocietaBeneficiariaDataAtto");
    lega(TxtCCC, 13, "codice_controllo_contabile");
    lega(&Opt(36), 13, "sistemaAmministrazioneTradizionale");
    lega(&Opt(35), 13, "sistemaAmministrazioneMonistico");
    lega(&Opt(34), 13, "sistemaAmministrazioneDualistico");
    lega(&Chc(7), 13, "sistemaAmministrazioneAmmUnico");
    lega(&Chc(8), 13, "sistemaAmministrazionePluripersonaleCollegiale");
    lega(&Chc(9), 13, "sistemaAmministrazionePluripersIndividualeDisgiuntiva");
    lega(&Chc(10), 13, "sistemaAmministrazionePluripersIndividualeCongiuntiva");
    lega(&txt(36), 13, "SindaciNrEffettivi", 3);
    lega(&txt(37), 13, "SindaciNrSupplenti", 3);
    lega(&txt(38), 13, "SindaciNrInCarica", 3);
    lega(&txt(30), 18, "oggetto_sociale");
    lega(&txt(70), 28, "numAlboCoop");
    lega(&Dtp(1), 28, "dataModStatuto");
    lega(TxtTipoSezione, 28, "tipoSezione");
    // The stored category decides which cooperative frame is open after a read: CSO enables the
    // controls of Frame5, CED those of Frame10, and any other value, empty included, leaves both
    // disabled.
    lega(TxtCategoria, 28, "tipoCategoria");
    lega(&txt(69), 28, "modOrganizzativo");
    lega(&Chc(5), 28, "consCooperative");
    lega(&txt(68), 28, "numSoci", 9, true);
    lega(TxtCatCoopSociali, 28, "tipoCatCoopSociali");
    lega(&Chc(2), 28, "sociVolontari");
    lega(&Chc(0), 28, "valPartecipazioni");
    lega(&txt(32), 32, "limitazioni_in_statuto");
    lega(&txt(73), 32, "descrizioneLimitazioniResponsabilita");
    lega(&txt(35), 33, "ripartiz_non_proporzion_su_atto");
    lega(&txt(44), 33, "descrizioneRipartizioneUtili");
    lega(&txt(24), 40, "trasferimentoNrREA");
    lega(&txtPrv(0), 40, "trasferimentoCCIAAProvenienzaProv");
    lega(&txt(40), 40, "trasferimentoCessazioneTotaleAttivita");
    lega(&txt(43), 40, "trasferimentoContinuaAttivita");
    lega(TxtTipoAdempimento, 27, "tipo_adempimento");
    lega(&txt(78), 27, "nr_repertorio_prec");
    lega(&txt(64), 27, "nr_registrazione_prec");
    lega(&txt(85), 27, "nome_contratto_rete");
    // The network's own tax code, checked by ControlliSalvataggio. It is distinct from the codes
    // of the companies in the network, which are rows of grid 10 and are checked by
    // controllaRigheAperte.
    lega(&txt(86), 27, "cod_fiscale_rete");
    lega(&Dtp(46), 27, "data_scad_rete");
    lega(&txt(87), 27, "obiettivi_contr_rete");
    lega(&txt(88), 27, "programma_rete");
    lega(&txt(65), 27, "durata_contr_rete");
    lega(&txt(66), 27, "organo_comune_rete");
    lega(&txt(67), 27, "fondo_patrimoniale_rete");
    lega(&txt(92), 27, "asseverazione_rete");
}

// The twelve grid panels, by their grid's index: the table's declaration
// with the detail controls in the order of the grid's columns and the
// columns saved even while hidden, then the panel, grid, detail frame,
// buttons (Aggiungi, Cancella, Ok, Annulla) and the row limit. The rows
// carry the form row's key through txt(55).
void Frm_12_ModuloS2::tabelleGriglie() {
    // The index g picks the Grid control, but the panel's place in griglie comes from the order of
    // the calls. Both must agree, 0 to 11, because the presets below use griglie[2], griglie[3]
    // and griglie[10], and costruisciCampiCodice names its grids by the same numbers.
    auto griglia = [this](int g, int riquadro, int fra, PannelloGriglia p, int aggiungi, int cancella, int ok,
                          int annulla, int limite) {
        griglie.push_back(tabelleModulo::pannello(std::move(p), riquadro, Grid(g), Fra(fra),
                                                  {&Cmd(aggiungi), &Cmd(cancella), &Cmd(ok), &Cmd(annulla)}, txt(55),
                                                  QStringLiteral("IDMODULO_S2"), limite));
    };
    const QString S2 = QStringLiteral("IDMODULO_S2");
    using GriglieComuni::dichiara;
    // In the trailing numbers, the first four are Cmd indexes and the fifth is the row limit: here
    // Aggiungi is Cmd(10), Cancella Cmd(11), Ok Cmd(0), Annulla Cmd(9).
    griglia(0, 66, 1,
            GriglieComuni::grigliaAtti(S2,
                                       {{"codiceFormaAtto", txtFormaAtto, QStringLiteral("Forma atto")},
                                        {"codiceAtto", txtCodAtto, QStringLiteral("Codice atto")},
                                        {"dataAtto", &Dtp(44), QStringLiteral("Data atto")},
                                        {"nrRepertorio", &txt(76), QStringLiteral("Numero repertorio"), true, 15},
                                        {"allegato_statuto_patto_integrale", &txt(56),
                                         QStringLiteral("Allegato Statuto Patto integrale"), true, 40},
                                        {"codice_ufficio_registrazione", txtCodUffReg,
                                         QStringLiteral("Cod. Ufficio Registrazione")},
                                        {"dataRegistrazioneAtto", &Dtp(45), QStringLiteral("Data reg. atto")},
                                        {"nrRegistrazione", &txt(77), QStringLiteral("Nr. registrazione"), true, 15}},
                                       {QStringLiteral("allegato_statuto_patto_integrale")}),
            10, 11, 0, 9, 0);
    // The two fives differ in meaning: the first is the Annulla button Cmd(5), the second a limit
    // of five rows. Ok is Cmd(4), whose onClick DopoCaricamento wraps to report a row that could
    // not be stored; another button here would need the same change there.
    griglia(1, 13, 19,
            dichiara(GriglieSocietarie::organiSociali(), S2,
                     {{"codiceOrgano", TxtOrgSoc}, {"componentiNrInCarica", &txt(33), QString(), true, 3}}, {}),
            17, 16, 4, 5, 5);
    // controllaRigheAperte takes an enabled Cmd(2), this panel's Ok, as the sign of an open row
    // and then verifies txt(75). The same pairing ties Cmd(3) to txt(89) in panel 3 and Cmd(43) to
    // txt(94) in panel 10.
    griglia(2, 11, 0,
            dichiara(fusione(), S2,
                     {{"codiceFiscale", &txt(75), QString(), true, 11},
                      {"denominazione", &txt(4), QString(), true, 65},
                      {"sede", &txt(5), QString(), true, 30},
                      {"StatoEUID", &TxtStatoEUID(1)},
                      {"CodRegistroEUID", &TxtCodRegistroEUID(1)},
                      {"NRegistrazioneEUID", &txt(74)}},
                     {QStringLiteral("denominazione")}),
            12, 13, 2, 1, 0);
    // Index 5 is the sixth detail, NRegistrazioneEUID, which gets the same treatment as the row's
    // own registration number in txt(72). The line must directly follow the merger's call, since
    // back() is the panel just added, and the index must follow the column if it moves.
    griglie.back().infoControl[5].campoIMF = true;
    // The boxes are not numbered in column order: the name is txt(91) and the seat txt(90).
    griglia(3, 12, 2,
            dichiara(scissione(), S2,
                     {{"codiceFiscale", &txt(89), QString(), true, 11},
                      {"denominazione", &txt(91), QString(), true, 65},
                      {"sede", &txt(90), QString(), true, 30}},
                     {QStringLiteral("denominazione")}),
            15, 14, 3, 6, 0);
    griglia(4, 14, 5,
            dichiara(GriglieSocietarie::poteriOrgani(), S2, {{"codiceOrgano", TxtOrgani}, {"descrizionePoteri", &txt(42)}},
                     {}),
            18, 19, 7, 8, 10);
    griglia(5, 34, 6,
            dichiara(GriglieSocietarie::strumentiFinanziari(), S2,
                     {{"codiceStrumento", TxtStrumenti}, {"descrizione", &txt(39)}}, {}),
            21, 20, 22, 23, 8);
    griglia(6, 36, 7,
            dichiara(GriglieSocietarie::patrimonio(), S2,
                     {{"codicePatrimonio", TxtPatrimonio},
                      {"data_costit_modif_chiusura", &Dtp(0)},
                      {"descrizione", &txt(46)}},
                     {}),
            24, 25, 27, 26, 4);
    griglia(7, 37, 8,
            dichiara(GriglieSocietarie::pattiParasociali(), S2, {{"codicePatto", TxtTipoPatto}, {"descrizione", &txt(17)}},
                     {}),
            31, 30, 28, 29, 3);
    griglia(8, 39, 9,
            dichiara(GriglieSocietarie::causeRecesso(), S2,
                     {{"codiceCausa", txtCodClausola}, {"clausola_in_statuto", &txt(18)}},
                     {QStringLiteral("clausola_in_statuto")}),
            34, 35, 33, 32, 7);
    griglia(9, 19, 16,
            dichiara(GriglieSocietarie::altriAttiFatti(), S2,
                     {{"codiceAtto", TxtAttiFatti}, {"descrizioneAtto", &txt(31)}}, {}),
            36, 37, 39, 38, 10);
    griglia(10, 27, 33,
            dichiara(impreseRete(), S2,
                     {{"CF_Impresa", &txt(94)}, {"Denominazione", &txt(93)}, {"sogg_mandatario_comune", &txt(95)}},
                     {QStringLiteral("sogg_mandatario_comune")}),
            41, 40, 43, 42, 0);
    griglia(11, 20, 34,
            dichiara(GriglieSocietarie::startup(), S2, {{"codiceStartup", TxtTipoInfo}, {"descrInfo", &txt(71)}}, {}),
            45, 44, 46, 47, 25);
    // The descriptions of these grids read from the top left.
    for (int g : {4, 5, 9, 11}) {
        // Columns count from zero, so column 3 exists only from four columns up. The grid is
        // widened when it has fewer and left alone when it has more.
        if (Grid(g).cols() < 4) Grid(g).setCols(4);
        Grid(g).setColAlignment(3, ui::flexAlignLeftTop);
    }
    // A new merger or demerger row offers the registry's companies, none
    // chosen; a new network row the network list.
    griglie[2].presetAggiungi = [this] {
        CaricaComboImprese(cmbImprese(0), 0, QString(), true);
        funzioniGUI::daiFuoco(cmbImprese(0));
    };
    // Unlike the merger, which puts the focus on its combo, a new demerger row starts in the name
    // box txt(91).
    griglie[3].presetAggiungi = [this] {
        CaricaComboImprese(cmbImprese(1), 0, QString(), true);
        funzioniGUI::daiFuoco(txt(91));
    };
    // The same call fills the list in RiempiCombo; repeating it gives a new row a freshly loaded
    // one.
    griglie[10].presetAggiungi = [this] { CaricaElencoImprese(0); };
}

// The code fields: code box, combo, table, the lengths looked up quietly and
// with "VALORE NON CORRETTO!", the key filter, the message of a wrong code
// left in the box, and the grid whose row the box edits. The seat's state
// and province come with its address block; the legal form has a handler of
// its own (Frm_12_ModuloS2Input.cpp).
void Frm_12_ModuloS2::costruisciCampiCodice() {
    using namespace commonControlloInput;
    const QString sede = QStringLiteral("Riq. 5 / NUOVO INDIRIZZO DELLA SEDE LEGALE");
    const QString coop = QStringLiteral("Riq. 31 / ISCRIZIONE COOPERATIVE");
    // The number near the end of an entry is the grid's index in griglie, for example 4 for
    // TxtOrgani, a detail of panel 4; -1 marks a box bound to the form row instead. TxtStatoEUID
    // shows both: index 0 has -1, index 1 has 2. Moving a panel means correcting these numbers.
    const tabelleModulo::VoceCodice voci[] = {
        {txtCodAtto, CmbCodAtto, "TABELLA_ATT", true, 0, 0, 3, 0, FiltroPassaCaratteri,
         "Codice Atto inserito non Corretto!", QStringLiteral("Estremi dell'atto (B)"), true, false, 0, ""},
        {txtCodUffReg, CmbUffReg, "TABELLA_CUR", true, 0, 0, 3, 0, FiltroPassaCaratteri,
         "Codice Ufficio Registrazione inserito non Corretto!", QStringLiteral("Estremi dell'atto (B)"), true, false, 0,
         ""},
        {txtFormaAtto, CmbFormaAtto, "TABELLA_FAT", false, 0, 0, 1, 0, FiltroPassaLettere,
         "Codice Forma Atto inserito non Corretto!", QStringLiteral("Estremi dell'Atto (B)"), true, false, 0, ""},
        {TxtSedeINPS, CmbSedeINPS, "TABELLA_CSI", true, 0, 0, 4, 0, FiltroPassaNumeri,
         "Codice Sede INPS inserito non Corretto!", sede, false, false, -1, ""},
        {&txtPrv(0), &CmbPrv(0), "TABELLA_PRV", false, 0, 0, 2, 0, FiltroPassaLettere,
         "Codice Provincia inserito non Corretto!", QStringLiteral("Riq. 29 / TRASFERIMENTO DELLA SEDE LEGALE"), true,
         true, -1, ""},
        {&TxtStatoEUID(0), &CmbStatoEUID(0), "TABELLA_TEC", true, 1, 1, 2, 0, FiltroPassaLettere,
         "Codice Stato inserito non Corretto!", sede, true, true, -1, "IT"},
        {&TxtStatoEUID(1), &CmbStatoEUID(1), "TABELLA_TEC", true, 1, 1, 2, 0, FiltroPassaLettere,
         "Codice Stato inserito non Corretto!", QStringLiteral("Riq. 11 / FUSIONE"), true, true, 2, "IT"},
        {txtValuta, CmbValuta, "TABELLA_VAL", true, 1, 2, 3, 0, FiltroPassaLettere,
         "Codice Valuta inserito non Corretto!",
         QStringLiteral("Riq. 8 / VARIAZIONI DEL CAPITALE SOCIALE (di SPA, SRL e SAPA)"), true, true, -1, ""},
        {TxtCCC, CmbCCC, "TABELLA_CCC", true, 0, 0, 1, 0, nullptr, "", QString(), true, false, -1, ""},
        {TxtOrgSoc, CmbOrgSoc, "TABELLA_FAM", false, 0, 0, 2, 0, FiltroPassaLettere,
         "Codice Organo Sociale inserito non Corretto!", QStringLiteral("Organi (13)"), true, false, 1, ""},
        {TxtOrgani, CmbOrgani, "TABELLA_ORG", false, 2, 2, 3, 0, FiltroPassaCaratteri,
         "Codice Organo inserito non Corretto!", QStringLiteral("Poteri (14)"), true, false, 4, ""},
        {TxtAttiFatti, CmbAttiFatti, "TABELLA_ATF", false, 0, 0, 3, 0, FiltroPassaNumeri,
         "Codice Atto/Fatto inserito non corretto!", QStringLiteral("ALTRI ATTI E FATTI (20)"), true, false, 9, ""},
        {TxtStrumenti, CmbStrumenti, "TABELLA_TSF", false, 0, 0, 2, 0, FiltroPassaNumeri,
         "Codice Strumenti inserito non Corretto!", QStringLiteral("Strumenti Finanziari (24)"), true, false, 5, ""},
        {TxtPatrimonio, CmbPatrimonio, "TABELLA_TAF", false, 0, 0, 3, 0, FiltroPassaNumeri,
         "Codice Patrimonio inserito non Corretto!", QStringLiteral("Patrimonio o Finanziamento (25)"), true, false, 6,
         ""},
        {TxtTipoPatto, CmbTipoPatto, "TABELLA_TPT", false, 0, 0, 3, 0, FiltroPassaNumeri,
         "Codice Tipo Patto inserito non Corretto!", QStringLiteral("Patti Parasociali (26)"), true, false, 7, ""},
        {txtCodClausola, CmbCodClausola, "TABELLA_RGP", false, 0, 0, 3, 0, FiltroPassaNumeri,
         "Codice Clausola inserito non Corretto!", QStringLiteral("Clausole (28)"), true, false, 8, ""},
        {TxtTipoSezione, CmbTipoSezione, "TABELLA_CPS", false, 2, 2, 3, 0, FiltroPassaCaratteri,
         "Codice Tipo Sezione inserito non Corretto!", coop, true, false, -1, ""},
        {TxtCategoria, CmbCategoria, "TABELLA_CPC", true, 0, 0, 3, 3, FiltroPassaCaratteri,
         "Codice Categoria inserito non Corretto!", coop, true, false, -1, ""},
        {TxtCatCoopSociali, CmbCatCoopSociali, "TABELLA_CSC", true, 0, 0, 3, 3, FiltroPassaLettere,
         "Codice Categoria inserito non Corretto!", coop, true, false, -1, ""},
        {TxtTipoInfo, CmbTipoInfo, "TABELLA_SUI", false, 0, 0, 3, 0, FiltroPassaNumeri,
         "Codice Start-up inserito non Corretto!", QStringLiteral("Start-up ed Incubatori (32)"), true, false, 11, ""},
        {TxtTipoAdempimento, CmbTipoAdempimento, "TABELLA_CRI", false, 0, 0, 1, 0, FiltroPassaLettere,
         "Codice Tipo adempimento inserito non Corretto!", QStringLiteral("RETI DI IMPRESE (30)"), true, false, -1, ""},
    };
    // Entries are appended and the list is not emptied first, as infoControl is, so a second call
    // would register these fields twice.
    for (const tabelleModulo::VoceCodice& v : voci) campiCodice.push_back(tabelleModulo::campoCodice(v));
    ui::SSTab* s = &SSTab1(0);
    // The numbers are tab positions, the same ones passed to mostraScheda: 1 for the tax code, 14
    // for the networks. Tabs 4 and 5 of the main control have no entry; merger and demerger,
    // reached through tab 4, have theirs on the inner SSTab2. Inserting a tab shifts both this
    // list and those calls.
    ancore = {{s, 0, QStringLiteral("#EstremiIscrizione")},
              {s, 1, QStringLiteral("#Denominazione")},
              {s, 2, QStringLiteral("#SedeLegale")},
              {s, 3, QStringLiteral("#VariazioniCapitaleSociale")},
              {s, 6, QStringLiteral("#OggettoSociale")},
              {s, 7, QStringLiteral("#AltreModificheStatutarie")},
              {s, 8, QStringLiteral("#LimitazioneResponsabilitaSoci")},
              {s, 9, QStringLiteral("#RipartizioneUtili")},
              {s, 10, QStringLiteral("#StrumentiFinanziari")},
              {s, 11, QStringLiteral("#Patrimonio")},
              {s, 12, QStringLiteral("#PattiParasociali")},
              {s, 13, QStringLiteral("#CauseRecesso")},
              {s, 14, QStringLiteral("#RETIIMPRESA")},
              {SSTab2, 0, QStringLiteral("#Fusione")},
              {SSTab2, 1, QStringLiteral("#Scissione")},
              {&SSTab1(1), 0, QStringLiteral("#OrganiSociali")},
              {&SSTab1(1), 1, QStringLiteral("#PoteriOrgani")}};
}
