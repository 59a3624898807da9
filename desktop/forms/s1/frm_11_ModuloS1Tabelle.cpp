// The S1 window's tables: the binding list of the MODULO_S1 row, the ten
// grid panels, the code fields and the help anchors.

#include "core/common/Globali.h"
#include "core/common/commonControlloInput.h"
#include "desktop/forms/s1/frm_11_ModuloS1.h"
#include "desktop/framework/GriglieSocietarie.h"
#include "desktop/framework/TabelleModulo.h"

namespace {

// The companies an S1 company succeeds.
const GriglieComuni::TabellaComune& impreseCuiSuccede() {
    // Built on the first call and shared by reference afterwards, so it has to stay constant. The
    // three columns are in the order in which grid 2 in tabelleGriglie lists its detail controls:
    // tax code, name, title of succession. A column added or moved here needs the same change
    // there.
    static const GriglieComuni::TabellaComune t{
        "MODULO_S1_16_IMPRESE_CUI_SUCCEDE",
        "IDImpresa",
        "ID Impresa",
        {"IDMODULO_S1"},
        {{"codiceFiscale", "Codice Fiscale"}, {"denominazione", "Denominazione"}, {"titoloSubentro", "Titolo Subentro"}}};
    return t;
}

}  // namespace

// The MODULO_S1 row, in tab order (panel 5 after 6 and 7); every record is
// written on every save. The normalisation state of the seat is bound only
// with the address library.
void frm_11_ModuloS1::CostruisciInfoControl() {
    const QString T = QStringLiteral("MODULO_S1");
    // The grid panels take their parent key from this same box, so it has to hold idModulo before
    // a grid row is written. Otherwise the row would not belong to this form.
    txt(54).setText(QString::number(idModulo));
    // The list is rebuilt from nothing, so a second call replaces the bindings; without this each
    // field would be bound twice.
    infoControl.clear();
    // Ties one control to one column of the single MODULO_S1 row. The panel number comes before
    // the column name, and the three optional arguments go to legame as they are. They are
    // positional, so a length needs both flags written out first, as in "false, false, 2" for
    // txt(3).
    auto lega = [&](ui::Control* c, int riquadro, const char* campo, bool migliaia = false, bool imf = false,
                    int lunghezza = 0) {
        infoControl.push_back(tabelleModulo::legame(c, T, riquadro, QString::fromLatin1(campo), migliaia, imf, lunghezza));
    };
    lega(&txt(0), 1, "codiceFiscale");
    lega(&txt(1), 2, "partitaIVA");
    // An empty box here after the load is what makes DopoCaricamento call
    // CaricaImpresaDellaPratica, unless the filing cannot be modified. The other three name lines
    // play no part in that test.
    lega(&txt(2), 3, "denominazione1");
    lega(&txt(51), 3, "denominazione2");
    lega(&txt(52), 3, "denominazione3");
    lega(&txt(53), 3, "denominazione4");
    lega(&txt(5), 3, "sigla_denominazione");
    lega(TxtFormaGiur, 4, "codiceFormaGiuridica");
    lega(TxtSocProf, 4, "sezSocProfessionisti");
    // Opt(8) and Opt(9) of the duration have no binding, because DopoLettura derives them from the
    // stored fields. A stored number of years such as 5 in txt(3) turns both on, while an end date
    // alone turns on only Opt(8).
    lega(&Dtp(15), 6, "data_termine");
    lega(&Opt(0), 6, "durata_illimitata");
    lega(&Chc(2), 6, "proroga_tacita");
    lega(&Opt(2), 6, "indeterminata_art_2273");
    lega(&txt(3), 6, "ogni_numero_anni", false, false, 2);
    lega(&Dtp(1), 7, "scadenza_primo_esercizio");
    lega(&txt(43), 7, "numero_giorni_proroga");
    lega(&txtStato(0), 5, "codiceStato");
    lega(&txtPrv(0), 5, "codiceProvincia");
    lega(&txt(42), 5, "comune");
    lega(&txt(6), 5, "frazione");
    lega(&txt(7), 5, "cap");
    lega(&txt(8), 5, "via");
    lega(&txt(9), 5, "nrCivico");
    lega(&txt(10), 5, "presso");
    lega(&txt(11), 5, "prefissoTelefono");
    lega(&txt(12), 5, "nrTelefono");
    lega(&txt(82), 5, "prefissoTelefax");
    lega(&txt(81), 5, "telefax");
    // The web address, the two halves of each e-mail address and the EUID number are the bindings
    // that set imf. An e-mail address is stored without its separator: rossi goes in txt(22) and
    // pec.it in txt(25).
    lega(&txt(13), 5, "sito_internet", false, true);
    lega(&txt(15), 5, "indirizzo_email_nome", false, true);
    lega(&txt(14), 5, "indirizzo_email_sito", false, true);
    lega(&txt(22), 5, "nome_email_certificata", false, true);
    lega(&txt(25), 5, "dominio_email_certificata", false, true);
    lega(TxtSedeINPS, 5, "sedeCompetenzaINPS");
    // This entry sits in the middle of the list, so all those after it move by one place when it
    // is present. Entries have to be found by control or column, not by a fixed position.
    if (globali().normalizzatorePresente) lega(&txt(35), 5, "IQRiq5");
    lega(TxtScrittureContab, 5, "ScrittureContabili");
    lega(TxtStatoEUID, 5, "StatoEUID");
    lega(TxtCodRegistroEUID, 5, "CodRegistroEUID");
    lega(&txt(49), 5, "NRegistrazioneEUID", false, true);
    lega(&Opt(19), 8, "capitaleValuta_euro");
    lega(&Opt(20), 8, "capitaleAltra_valuta");
    // The stored currency is the text of TxtDescValuta. The code box txtValuta, which
    // DopoCaricamento enables together with Opt(20), has no binding of its own in this list.
    lega(TxtDescValuta, 8, "capitaleValuta_estera");
    // An amount takes two columns, the whole part with migliaia set and the decimals without it:
    // 1500,25 is 1500 in txt(16) and 25 in txt(17). The boxes of a pair are not always neighbours,
    // since txt(20) goes with txt(29) and txt(28) with txt(27).
    lega(&txt(16), 8, "capitaleDeliberato", true);
    lega(&txt(17), 8, "capitaleDeliberato_decimali");
    lega(&txt(18), 8, "capitaleSottoscritto", true);
    lega(&txt(19), 8, "capitaleSottoscritto_decimali");
    lega(&txt(20), 8, "capitaleVersato", true);
    lega(&txt(29), 8, "capitaleVersato_decimali");
    lega(&txt(21), 8, "nrAzioni", true);
    lega(&txt(23), 8, "valore_nominale", true);
    lega(&txt(24), 8, "valore_nominale_decimali");
    lega(&Chc(0), 8, "conferimenti_in_denaro");
    lega(&Chc(1), 8, "conferimenti_in_natura");
    lega(&Chc(7), 8, "conferimenti_in_altra_forma");
    lega(&txt(75), 8, "conferimenti_crediti_benefici");
    lega(&txt(34), 8, "conferimenti_in_statuto");
    lega(&txt(28), 9, "ammontare_conferimenti", true);
    lega(&txt(27), 9, "ammontare_conferimenti_decimali");
    lega(&txt(30), 10, "oggetto_sociale");
    // Each option button has a Boolean column of its own, so the choice of system is stored as
    // three flags and not as one code.
    lega(&Opt(36), 13, "sistemaAmministrazioneTradizionale");
    lega(&Opt(35), 13, "sistemaAmministrazioneMonistico");
    lega(&Opt(34), 13, "sistemaAmministrazioneDualistico");
    lega(&Chc(3), 13, "sistemaAmministrazioneAmmUnico");
    lega(&Chc(4), 13, "sistemaAmministrazionePluripersonaleCollegiale");
    lega(&Chc(5), 13, "sistemaAmministrazionePluripersIndividualeDisgiuntiva");
    lega(&Chc(6), 13, "sistemaAmministrazionePluripersIndividualeCongiuntiva");
    lega(&txt(36), 13, "SindaciNrEffettivi", false, false, 3);
    lega(&txt(37), 13, "SindaciNrSupplenti", false, false, 3);
    lega(&txt(38), 13, "SindaciNrInCarica", false, false, 3);
    lega(TxtCCC, 13, "codice_controllo_contabile");
    lega(&txt(31), 17, "limitazioni_in_statuto");
    lega(&txt(73), 17, "descrizioneLimitazioniResponsabilita");
    lega(&txt(74), 18, "descrizioneRipartizioneUtili");
    lega(&txt(32), 18, "ripartiz_non_proporzion_su_atto");
    lega(TxtTipoSezione, 28, "tipoSezione");
    lega(TxtCategoria, 28, "tipoCategoria");
    lega(&txt(39), 28, "modOrganizzativo");
    lega(&Chc(8), 28, "consCooperative");
    lega(&txt(40), 28, "numSoci", true, false, 9);
    lega(TxtCatCoopSociali, 28, "tipoCatCoopSociali");
    lega(&Chc(9), 28, "sociVolontari");
    lega(&Chc(10), 28, "valPartecipazioni");
}

// The ten grid panels, by their grid's index: the table's declaration with
// the detail controls in the order of the grid's columns and the columns
// saved even while hidden, then the panel, grid, detail frame, buttons (Ok,
// Annulla, Aggiungi, Cancella) and the row limit. The rows carry the form
// row's key through txt(54), bound last.
void frm_11_ModuloS1::tabelleGriglie() {
    // Declares one panel and its controls. The last five numbers of a call are Ok, Annulla,
    // Aggiungi, Cancella and the limit, but pannello takes the buttons as Aggiungi, Cancella, Ok,
    // Annulla, and the lambda reorders them. They are all plain integers, so the compiler does not
    // notice two swapped ones.
    auto griglia = [this](int g, int riquadro, int fra, PannelloGriglia p, int ok, int annulla, int aggiungi,
                          int cancella, int limite) {
        // The panel's place in griglie has to equal g, because confermaGriglia and the code fields
        // find it by that index. The calls below therefore run from 0 to 9 without gaps, starting
        // from an empty vector.
        griglie.push_back(tabelleModulo::pannello(std::move(p), riquadro, Grid(g), Fra(fra),
                                                  {&Cmd(aggiungi), &Cmd(cancella), &Cmd(ok), &Cmd(annulla)}, txt(54),
                                                  QStringLiteral("IDMODULO_S1"), limite));
    };
    const QString S1 = QStringLiteral("IDMODULO_S1");
    using GriglieComuni::dichiara;
    // The registration office and the statute flag appear twice: once with their controls and once
    // in the closing list, which keeps them saved while their columns are hidden. Dropping them
    // from that list would lose what was typed in txtCodUffReg and txt(4).
    griglia(0, 66, 1,
            GriglieComuni::grigliaAtti(
                S1,
                {{"codiceFormaAtto", txtFormaAtto, QStringLiteral("Forma atto")},
                 {"codiceAtto", txtCodAtto, QStringLiteral("Codice atto")},
                 {"dataAtto", &Dtp(9), QStringLiteral("Data dell'atto")},
                 {"nrRepertorio", &txt(76), QStringLiteral("Numero repertorio")},
                 {"codice_ufficio_registrazione", txtCodUffReg, QStringLiteral("Codice Ufficio Registrazione")},
                 {"allegato_statuto_patto_integrale", &txt(4), QStringLiteral("Allegato Statuto/Patto Integ.")},
                 {"dataRegistrazioneAtto", &Dtp(10), QStringLiteral("Data reg. atto")},
                 {"nrRegistrazione", &txt(77), QStringLiteral("Nr. registrazione")}},
                {QStringLiteral("codice_ufficio_registrazione"), QStringLiteral("allegato_statuto_patto_integrale")}),
            1, 0, 2, 11, 0);
    // The limit is 5, and rows marked deleted count until the save, so four live rows and one
    // deleted row already reach it.
    griglia(1, 13, 9,
            dichiara(GriglieSocietarie::organiSociali(), S1,
                     {{"codiceOrgano", TxtOrgSoc},
                      {"componentiNrInCarica", &txt(33), QStringLiteral("Numero nominati"), true, 3}},
                     {}),
            5, 4, 18, 19, 5);
    // Cmd(6), the Ok button, also tells ControlliSalvataggio that a row is still open: while it is
    // enabled, the tax code in txt(44) is checked before the row is confirmed. DopoCaricamento
    // hooks the company list to Cmd(16) and to the selection of Grid(2). Renumbering any of these
    // means changing those methods too.
    griglia(2, 16, 3,
            dichiara(impreseCuiSuccede(), S1,
                     {{"codiceFiscale", &txt(44)}, {"denominazione", &txt(45)}, {"titoloSubentro", TxtTitoloSub}}, {}),
            6, 3, 16, 17, 3);
    // The panel number passed here is not the one users read in the messages. This grid has 37,
    // while the title used for its code field says Patti Parasociali (26); in the same way grid 5
    // has 34 and its title says 24.
    griglia(3, 37, 0,
            dichiara(GriglieSocietarie::pattiParasociali(), S1, {{"codicePatto", TxtTipoPatto}, {"descrizione", &txt(48)}},
                     {}),
            7, 8, 13, 12, 3);
    // The statute clause is saved even while its column is hidden, like the two columns of grid 0.
    griglia(4, 39, 2,
            dichiara(GriglieSocietarie::causeRecesso(), S1,
                     {{"codiceCausa", txtCodClausola, QStringLiteral("Codice Causa")},
                      {"clausola_in_statuto", &txt(26), QStringLiteral("Clausola in statuto")}},
                     {QStringLiteral("clausola_in_statuto")}),
            10, 9, 14, 15, 7);
    griglia(5, 34, 4,
            dichiara(GriglieSocietarie::strumentiFinanziari(), S1,
                     {{"codiceStrumento", TxtStrumenti}, {"descrizione", &txt(46)}}, {}),
            22, 23, 21, 20, 8);
    griglia(6, 36, 5,
            dichiara(GriglieSocietarie::patrimonio(), S1,
                     {{"codicePatrimonio", TxtPatrimonio},
                      {"data_costit_modif_chiusura", &Dtp(0), QStringLiteral("Data Costit./Modif./Chius.")},
                      {"descrizione", &txt(47)}},
                     {}),
            27, 26, 24, 25, 4);
    griglia(7, 15, 6,
            dichiara(GriglieSocietarie::poteriOrgani(), S1, {{"codiceOrgano", TxtOrgani}, {"descrizionePoteri", &txt(55)}},
                     {}),
            30, 31, 28, 29, 10);
    griglia(8, 20, 16,
            dichiara(GriglieSocietarie::startup(), S1,
                     {{"codiceStartup", TxtTipoInfo, QStringLiteral("Codice Start-up")},
                      {"descrInfo", &txt(41), QStringLiteral("Descrizione Informazioni")}},
                     {}),
            33, 32, 34, 35, 25);
    griglia(9, 19, 17,
            dichiara(GriglieSocietarie::altriAttiFatti(), S1, {{"codiceAtto", TxtAttiFatti}, {"descrizioneAtto", &txt(50)}},
                     {}),
            39, 38, 36, 37, 10);
    // Aligns the powers grid to the top left, so that a text taller than its row shows its
    // beginning.
    Grid(7).setColAlignment(2, ui::flexAlignLeftTop);
    // A row marked deleted stays in its table until the save, and so in the
    // count; the limits of the clauses, start-up and other deeds warn.
    for (PannelloGriglia& p : griglie) p.contaEliminate = true;
    // Has to come after the ten calls above, since at() throws when the panel is not there yet.
    // The limits concerned are 7, 25 and 10 rows.
    for (int g : {4, 8, 9}) griglie.at(static_cast<size_t>(g)).iconaLimite = ui::vbExclamation;
}

// The code fields: code box, combo, table, the lengths looked up quietly and
// with "VALORE NON CORRETTO!", the key filter, the message of a wrong code
// left in the box, and the grid whose row the box edits. The seat's state and
// province come with its address block; the legal form and the EUID register
// have handlers of their own (frm_11_ModuloS1Input.cpp).
void frm_11_ModuloS1::costruisciCampiCodice() {
    using namespace commonControlloInput;
    // Shared as message title by the INPS office and the EUID state, which both belong to the
    // seat.
    const QString sede = QStringLiteral("Riq. 5 / NUOVO INDIRIZZO DELLA SEDE LEGALE");
    const QString coop = QStringLiteral("Riq. 31 / ISCRIZIONE COOPERATIVE");
    // The last value of an entry is an index into griglie, so it has to follow the numbering of
    // tabelleGriglie: TxtOrgani has 7 because grid 7 holds the powers. It is -1 for a box that
    // edits no grid row. TxtTipoPatto is the only entry with a null key filter, so code that uses
    // the filter has to allow for that.
    const tabelleModulo::VoceCodice voci[] = {
        {txtCodAtto, CmbCodAtto, "TABELLA_ATT", true, 0, 0, 3, 0, FiltroPassaCaratteri,
         "Codice Atto inserito non Corretto!", QStringLiteral("Estremi dell'atto (B)"), true, false, 0},
        {txtCodUffReg, CmbUffReg, "TABELLA_CUR", true, 0, 0, 3, 0, FiltroPassaCaratteri,
         "Codice Ufficio Registrazione inserito non Corretto!", QStringLiteral("Estremi dell'atto (B)"), true, false, 0},
        {txtFormaAtto, CmbFormaAtto, "TABELLA_FAT", false, 0, 0, 1, 0, FiltroPassaLettere,
         "Codice Forma Atto inserito non Corretto!", QStringLiteral("Estremi dell'Atto (B)"), true, false, 0},
        {TxtSedeINPS, CmbSedeINPS, "TABELLA_CSI", true, 0, 0, 4, 0, FiltroPassaNumeri,
         "Codice Sede INPS inserito non Corretto!", sede, false, false, -1},
        {TxtStatoEUID, CmbStatoEUID, "TABELLA_TEC", true, 1, 1, 2, 0, FiltroPassaLettere,
         "Codice Stato inserito non Corretto!", sede, true, true, -1},
        {txtValuta, CmbValuta, "TABELLA_VAL", true, 1, 2, 3, 0, FiltroPassaCaratteri,
         "Codice Valuta inserito non Corretto!", QStringLiteral("Riq. 8 CAPITALE SOCIALE"), true, true, -1},
        {TxtCCC, CmbCCC, "TABELLA_CCC", true, 0, 0, 1, 0, FiltroPassaLettere, "", QString(), true, false, -1},
        {TxtOrgSoc, CmbOrgSoc, "TABELLA_FAM", false, 0, 0, 2, 0, FiltroPassaLettere,
         "Codice Organo Sociale inserito non Corretto!", QStringLiteral("Organi (13)"), true, false, 1},
        {TxtOrgani, CmbOrgani, "TABELLA_ORG", false, 2, 2, 3, 0, FiltroPassaCaratteri,
         "Codice Organo inserito non Corretto!", QStringLiteral("Poteri (15)"), true, false, 7},
        {TxtTitoloSub, CmbTitoloSub, "TABELLA_SUB", true, 0, 0, 2, 0, FiltroPassaCaratteri,
         "Codice Titolo Subentro inserito non Corretto!", QStringLiteral("Riq. 16 / IMPRESA A CUI LA SOCIETÀ SUCCEDE"),
         true, false, 2},
        {TxtAttiFatti, CmbAttiFatti, "TABELLA_ATF", false, 0, 0, 3, 0, FiltroPassaNumeri,
         "Codice Atto/Fatto inserito non corretto!", QStringLiteral("ALTRI ATTI E FATTI (20)"), true, false, 9},
        {TxtStrumenti, CmbStrumenti, "TABELLA_TSF", false, 0, 0, 2, 0, FiltroPassaNumeri,
         "Codice Strumenti inserito non Corretto!", QStringLiteral("Strumenti Finanziari (24)"), true, false, 5},
        {TxtPatrimonio, CmbPatrimonio, "TABELLA_TAF", false, 0, 0, 3, 0, FiltroPassaNumeri,
         "Codice Patrimonio inserito non Corretto!", QStringLiteral("Patrimonio o Finanziamento (25)"), true, false, 6},
        {TxtTipoPatto, CmbTipoPatto, "TABELLA_TPT", false, 0, 0, 3, 0, nullptr,
         "Codice Tipo Patto inserito non Corretto!", QStringLiteral("Patti Parasociali (26)"), true, false, 3},
        {txtCodClausola, CmbCodClausola, "TABELLA_RGP", false, 0, 0, 3, 0, FiltroPassaNumeri,
         "Codice Clausola inserito non Corretto!", QStringLiteral("Clausole (28)"), true, false, 4},
        {TxtTipoSezione, CmbTipoSezione, "TABELLA_CPS", false, 2, 2, 3, 0, FiltroPassaCaratteri,
         "Codice Tipo Sezione inserito non Corretto!", coop, true, false, -1},
        {TxtCategoria, CmbCategoria, "TABELLA_CPC", true, 0, 0, 3, 3, FiltroPassaCaratteri,
         "Codice Categoria inserito non Corretto!", coop, true, false, -1},
        {TxtCatCoopSociali, CmbCatCoopSociali, "TABELLA_CSC", true, 0, 0, 3, 3, FiltroPassaLettere,
         "Codice Categoria inserito non Corretto!", coop, true, false, -1},
        {TxtTipoInfo, CmbTipoInfo, "TABELLA_SUI", false, 0, 0, 3, 0, FiltroPassaNumeri,
         "Codice Start-up inserito non Corretto!", QStringLiteral("Start-up ed Incubatori (32)"), true, false, 8},
    };
    // Appends in the order of the table. The array ends with this function, so an entry of
    // campiCodice must not keep a pointer into it.
    for (const tabelleModulo::VoceCodice& v : voci) campiCodice.push_back(tabelleModulo::campoCodice(v));
    // Pairs each tab with its help anchor, counting tabs from 0 as mostraScheda does: a wrong tax
    // code opens tab 1, here #CodiceFiscale, and a wrong succeeded company opens tab 6, here
    // #ImpresaSuccede. Tab 5 of SSTab1 and tab 0 of SSTab2 share one anchor. A tab inserted in the
    // middle shifts the numbers in both places.
    ancore = {{SSTab1, 0, QStringLiteral("#EstremiAtto")},      {SSTab1, 1, QStringLiteral("#CodiceFiscale")},
              {SSTab1, 2, QStringLiteral("#SedeLegale")},       {SSTab1, 3, QStringLiteral("#CapitaleSociale")},
              {SSTab1, 4, QStringLiteral("#OggettoSociale")},   {SSTab1, 5, QStringLiteral("#OrganiSociali")},
              {SSTab2, 0, QStringLiteral("#OrganiSociali")},    {SSTab2, 1, QStringLiteral("#PoteriOrgani")},
              {SSTab1, 6, QStringLiteral("#ImpresaSuccede")},   {SSTab1, 7, QStringLiteral("#LimitazioniSoci")},
              {SSTab1, 8, QStringLiteral("#RipartizioneUtili")}, {SSTab1, 9, QStringLiteral("#StrumentiFinanziari")},
              {SSTab1, 10, QStringLiteral("#Patrimonio")},      {SSTab1, 11, QStringLiteral("#PattiParasociali")},
              {SSTab1, 12, QStringLiteral("#CauseRecesso")}};
}
