// The I2 window's tables: the binding list of the MODULO_I2 row, the ten
// grid panels, the code fields, the address blocks, the behaviours of its
// boxes and the help anchors.

#include "core/common/Globali.h"
#include "core/common/commonCodiceFiscale.h"
#include "core/common/commonControlloInput.h"
#include "desktop/forms/i2/frm_37_ModuloI2.h"
#include "desktop/framework/GriglieComuni.h"
#include "desktop/framework/GriglieSocietarie.h"
#include "desktop/framework/GestoriEventi.h"
#include "desktop/framework/ListaRiquadri.h"
#include "desktop/framework/TabelleModulo.h"
#include "desktop/framework/funzioniGUI.h"
#include "desktop/framework/funzioniGUIEsiti.h"

#include <utility>

namespace {

using GriglieComuni::Dettaglio;
using GriglieComuni::TabellaComune;

// The two child tables only form I2 keeps.
const TabellaComune& impreseRete() {
    // The table description is a function-local static: it is built on the first call, stays alive
    // until the program ends and is returned by reference, so callers may hold on to it. By
    // position the braces give the table name, its key column, the caption of that key, the parent
    // key column and the data columns with their captions. The column names must agree with the
    // ones that costruisciGriglie ties to controls.
    static const TabellaComune t{"G_IMPRESE_RETE",
                                 "IDImpresa",
                                 "ID Impresa",
                                 {"IDMODULO_I2"},
                                 {{"CF_Impresa", "CF Impresa partecipante o di riferimento"},
                                  {"Denominazione", "Denominazione"},
                                  {"sogg_mandatario_comune", "Sogg. mandatario comune"}}};
    return t;
}

// Built the same way as impreseRete(). Its rows sit in the same panel, 54, as the other works
// grid, but they go to a table of their own and carry a classification code beside the work code.
// The first letter of codOpera is lower case here, while the other works grid declares CodOpera.
const TabellaComune& opereLavoriPubblici() {
    static const TabellaComune t{"G_OPERE_LAVPUBBL",
                                 "IDOpera",
                                 "ID Opera",
                                 {"IDMODULO_I2"},
                                 {{"codOpera", "categoria opere (codice)"},
                                  {"codClassifica", "classifica qualificazione (codice)"}}};
    return t;
}

}  // namespace

// The MODULO_I2 row in the order of its panels; every record is written on
// every save, also while its control is hidden or disabled. The
// normalisation marks of the residence and of the seat are bound only with
// the address library.
void frm_37_ModuloI2::CostruisciInfoControl() {
    // One QString is built once and shared by all the records, since each of them names the same
    // table.
    const QString T = QStringLiteral("MODULO_I2");
    // The row's key goes into txt(51) directly and gets no record in the list below, so the list
    // holds only data columns. The box is also kept out of the typing behaviours further down.
    txt(51).setText(QString::number(idModulo));
    // Emptying the list first lets this method run again without leaving every column bound twice.
    infoControl.clear();
    // The helper appends one record per call, so the order of the calls is the order of the list.
    // The number it takes is the panel's internal one, which often differs from the printed
    // section in the small headings: section 3 is bound as panel 28, section 5 as 25 and section 6
    // as 52. The two flags default to false; the first marks amounts with thousands, the second
    // the web and mail boxes.
    auto lega = [&](ui::Control* c, int riquadro, const char* campo, bool migliaia = false, bool imf = false) {
        infoControl.push_back(tabelleModulo::legame(c, T, riquadro, QString::fromLatin1(campo), migliaia, imf));
    };
    // Read once, so that both normalisation marks are bound or left out together. Without the
    // library the list is two records shorter, and the columns IQRiq2 and IQRiq5 do not appear in
    // it.
    const bool normalizzatore = globali().normalizzatorePresente;
    // A
    lega(&txt(65), 65, "CCIAAdi");
    lega(&txt(46), 65, "numeroREA");
    lega(TxtSedeINPS, 65, "sedeCompetenzaINPS");
    lega(&txt(64), 65, "matricolaINPS");
    // 1
    lega(&Dtp(4), 1, "dalVariazioneAnagrafica");
    // These options are bound one by one, each to a column of its own. The yes/no pairs that share
    // a single column take another way: a hidden text box is bound, and valoriNascosti ties the
    // options to that box.
    lega(&Opt(4), 1, "modificaCodiceFiscale");
    lega(&Opt(5), 1, "modificaPIVA");
    lega(&txt(7), 1, "nuovoCF_PIVA");
    lega(&txt(8), 1, "cognome");
    lega(&cmbCol(1), 1, "sesso");
    lega(&txt(9), 1, "nome");
    lega(&Dtp(5), 1, "dataNascita");
    lega(&txtStato(0), 1, "codiceStatoNascita");
    lega(&txtStato(1), 1, "codiceCittadinanza");
    lega(&txtComune(0), 1, "comuneNascita");
    lega(&txtPrv(0), 1, "codiceProvinciaNascita");
    // 2
    lega(&Dtp(0), 2, "dataVariazioneResidenza");
    lega(&txtStato(2), 2, "codiceStatoResidenza");
    lega(&txtPrv(1), 2, "codiceProvinciaResidenza");
    lega(&txt(0), 2, "capResidenza");
    lega(&txtComune(1), 2, "comuneResidenza");
    lega(&txt(1), 2, "frazioneResidenza");
    lega(&txt(2), 2, "viaResidenza");
    lega(&txt(4), 2, "nrCivicoResidenza");
    if (normalizzatore) lega(&txt(58), 2, "IQRiq2");
    lega(&txt(3), 2, "pressoResidenza");
    // 3
    lega(&Dtp(32), 28, "dataVariazioneLimitazioni");
    lega(&Opt(24), 28, "attribuito_stato");
    lega(&Opt(23), 28, "cessato_stato");
    lega(TxtLimitazioni, 28, "codiceLimitazione");
    // 4
    lega(&Dtp(2), 23, "dataNuovaDitta");
    lega(&txt(5), 23, "nuovaDenominazione1");
    lega(&txt(48), 23, "nuovaDenominazione2");
    lega(&txt(49), 23, "nuovaDenominazione3");
    lega(&txt(50), 23, "nuovaDenominazione4");
    lega(&txt(54), 23, "sigla_denominazione");
    // 6
    lega(&Dtp(3), 52, "dataVariazioneInsegna");
    lega(&Opt(2), 52, "eliminata_ogni_insegna");
    lega(&Opt(3), 52, "nuova_insegna");
    lega(&txt(6), 52, "nuova_insegna_descrizione");
    // 5
    lega(&Dtp(6), 25, "dataVariazioneIndirizzo");
    lega(&txtStato(3), 25, "codiceStatoSede");
    lega(&txtPrv(2), 25, "codiceProvinciaSede");
    lega(&txtComune(2), 25, "comune");
    lega(&txt(10), 25, "capSede");
    lega(&txt(12), 25, "frazioneSede");
    lega(&txt(13), 25, "viaSede");
    lega(&txt(11), 25, "nrCivicoSede");
    if (normalizzatore) lega(&txt(61), 25, "IQRiq5");
    lega(&txt(19), 25, "pressoSede");
    lega(&txt(16), 25, "prefissoTelefono");
    lega(&txt(15), 25, "nrTelefono");
    lega(&txt(21), 25, "prefissoTelefax");
    lega(&txt(14), 25, "telefax");
    // The thousands flag has to be written out as false here to reach the flag after it. The five
    // boxes bound this way, 17, 18, 20, 55 and 56, are the same five that costruisciComportamenti
    // lists in imf; a box added to one place needs the other as well.
    lega(&txt(17), 25, "sito_internet", false, true);
    lega(&txt(18), 25, "indirizzo_email_nome", false, true);
    lega(&txt(20), 25, "indirizzo_email_sito", false, true);
    lega(&txt(55), 25, "nome_email_certificata", false, true);
    lega(&txt(56), 25, "dominio_email_certificata", false, true);
    // 7
    lega(&Dtp(7), 9, "dataInizioAttivita");
    lega(&Chc(0), 9, "iniziataAttivita");
    lega(&txt(22), 9, "iniziataAttivitaDescrizione");
    lega(&Dtp(8), 9, "dataSospensioneAttivita");
    lega(&Opt(8), 9, "sospesa_tutta_attivita");
    lega(&Opt(9), 9, "sospesa_parte_attivita");
    lega(&txt(23), 9, "attivita_sospesa_descrizione");
    lega(&Dtp(9), 9, "dataRipresaAttivita");
    lega(&Opt(10), 9, "ripresa_tutta_attivita");
    lega(&Opt(11), 9, "ripresa_parta_attivita");
    lega(&txt(24), 9, "attivita_ripresa_descrizione");
    lega(&Dtp(10), 9, "dataCessazioneAttivita");
    lega(&Opt(12), 9, "cessata_tutta_attivita");
    lega(&Opt(13), 9, "cessata_parte_attivita");
    lega(&txt(25), 9, "attivita_cessata_descrizione");
    lega(&txt(26), 9, "attivita_integrale_risultante_descr");
    lega(&txt(33), 9, "attivitaIntegraleSecondaria");
    // 7B
    lega(&Dtp(11), 60, "dataVariazioneAttivitaAgricola");
    lega(&txt(27), 60, "attivita_agricola_impresa");
    // 9
    lega(&Dtp(12), 54, "dataVariazioneAttivitaPrevalenteImpresa");
    lega(&txt(100), 54, "attivita_prevalente_impresa");
    lega(&Dtp(47), 54, "data_qualificazione");
    lega(&txt(96), 54, "cod_SOA");
    lega(&txt(97), 54, "num_attestazione");
    lega(&Dtp(48), 54, "data_rilascio_attestazione");
    lega(&Dtp(49), 54, "data_scadenza_attestazione");
    // 9B
    lega(&Dtp(15), 62, "dataDenunciaImpAgricolo");
    // 11
    lega(&Dtp(1), 58, "dataVariazioneAlbi");
    lega(&Dtp(17), 58, "dataVariazioneFasciaClassificazione");
    lega(&TxtFasciaCL(0), 58, "codiceFasciaClassificazione");
    lega(&Dtp(20), 58, "dataDenuncia");
    lega(&Dtp(33), 58, "DAL_denunciaFacchinaggio");
    lega(&TxtFasciaCL(1), 58, "codice_fascia_classificazioneFacchinaggio");
    lega(&Dtp(34), 58, "data_denunciaFacchinaggio");
    // 12
    lega(&Dtp(14), 44, "dataVariazioneLicenzeAutorizzazioni");
    // 13
    lega(&Dtp(35), 48, "dataDenunciaAutorita");
    lega(&TxtLicenza(1), 48, "codiceEnteAutoritaD");
    lega(&Dtp(18), 48, "dataComunicazioneAutorita");
    lega(&TxtLicenza(2), 48, "codiceEnteAutoritaC");
    // 19
    lega(&Dtp(23), 64, "dal19");
    // The thousands flag is set for txt 29, 32, 37 and 38 and for no other box. The list numeri in
    // costruisciComportamenti names the same four, so that typing, cleaning and storing treat the
    // number alike.
    lega(&txt(32), 64, "superficeVendita", true);
    lega(TxtSettMerc, 64, "codiceSettoreMerceologico");
    // 15
    lega(&Dtp(24), 15, "dataCessazione");
    lega(TxtMotivoCess, 15, "codiceCausaleCessazione");
    lega(&Opt(14), 15, "cessazioneOgniAttivita");
    lega(&Opt(15), 15, "cessazioneAzienda");
    lega(&Opt(16), 15, "trasferimentoSede");
    lega(&txtPrv(4), 15, "codiceProvinciaTrasferimento");
    lega(&txtComune(3), 15, "comuneTrasferimento");
    lega(&Opt(17), 15, "impresaConserva_UL");
    lega(&Opt(18), 15, "altroMotivo");
    // 17
    lega(&txt(34), 36, "denominazione1");
    lega(&txt(35), 36, "codiceFiscaleSubentrante");
    lega(TxtTitoloSub, 36, "codiceTitoloSubentro");
    // 20
    lega(&Dtp(25), 24, "dataVariazioneLavoratori");
    lega(&txt(37), 24, "numLavoratoriTempoDeterminato", true);
    lega(&Dtp(26), 24, "dataVariazioneGiornate");
    lega(&txt(38), 24, "numGiornateLavorative", true);
    lega(&Dtp(27), 24, "dataFamiliariPartecipi");
    // 10
    lega(txtDescTribunale, 10, "tribunale");
    lega(&txt(66), 10, "nr_provvedimento");
    lega(&Dtp(21), 10, "data_provvedimento");
    lega(&Dtp(39), 10, "data_udienza_esame");
    lega(&Dtp(42), 10, "data_termine_domanda");
    lega(&txt(67), 10, "luogo_udienza");
    lega(&txt(69), 10, "giudice_delegato_nome");
    lega(&txt(70), 10, "giudice_delegato_cognome");
    lega(&txt(71), 10, "ulteriori_info");
    // 32
    lega(TxtTipoAdempimento, 27, "tipo_adempimento");
    lega(&txt(78), 27, "nr_repertorio_prec");
    lega(&txt(81), 27, "nr_registrazione_prec");
    lega(&txt(85), 27, "nome_contratto_rete");
    lega(&txt(86), 27, "cod_fiscale_rete");
    lega(&Dtp(46), 27, "data_scad_rete");
    lega(&txt(87), 27, "obiettivi_contr_rete");
    lega(&txt(88), 27, "programma_rete");
    lega(&txt(89), 27, "durata_contr_rete");
    lega(&txt(90), 27, "organo_comune_rete");
    lega(&txt(91), 27, "fondo_patrimoniale_rete");
    lega(&txt(92), 27, "asseverazione_rete");
    // AB
    lega(&Dtp(28), 18, "dataVariazioneDatiArtigiani");
    lega(&txt(42), 18, "informazioniSupplementari");
    // 21
    lega(&Dtp(31), 30, "dataAbiltazioniProfessionali");
    lega(&txt(47), 30, "descrizioneAbilitazioni");
    // 16
    lega(&Opt(6), 17, "iscr_piccoli_imprenditori");
    lega(&Opt(7), 17, "iscr_imprenditori_commerciali");
    lega(&Opt(19), 17, "iscr_piccoli_impr_coltivatore_diretto");
    lega(&Opt(20), 17, "iscr_imprenditori_agricoli");
    lega(&Opt(21), 17, "canc_da_piccoli_imprenditori");
    lega(&Opt(22), 17, "canc_da_imprenditori_commerciali");
    lega(&Opt(25), 17, "canc_piccoli_impr_coltivatore_diretto");
    lega(&Opt(26), 17, "canc_imprenditori_agricoli");
    lega(&Dtp(22), 17, "dataVariazioneQualifiche");
    lega(TxtTipologia, 17, "tipologia");
    // 29
    lega(&txtPrv(8), 40, "CCIAAdiProvenienza");
    lega(&txt(52), 40, "numeroREAProvenienza");
    // This box and txt(53) below are hidden value boxes. The user clicks Opt(28) or Opt(27) for
    // the first and Opt(29) or Opt(30) for the second, and the chosen S or N reaches the row
    // through the box.
    lega(&txt(60), 40, "cessazione_totale_attivita");
    lega(&txt(53), 40, "continuaAttivitaprovenienza");
    // AC
    lega(&Dtp(40), 33, "ac_dal");
    lega(txtCodINPS, 33, "ac_codAziendaINPS");
    lega(OptCanc, 33, "ac_DichiarazioneCancellazione");
    lega(OptIscr, 33, "ac_DichiarazioneIscrizione");
    lega(OptNonIscr, 33, "ac_DichiarazioneNonIscrizione");
    // Unlike the three options above it, which are bound themselves, the continuation is bound
    // through a text box. The tick chkDichiaraProsecuzione stands in front of it and is tied to it
    // in valoriNascosti.
    lega(TxtProsecuzione, 33, "ac_DichiarazioneProsecuzione");
    lega(&txt(63), 33, "ac_codicefiscale");
    lega(&Dtp(38), 33, "ac_CancDataFineAtt");
    lega(txtCodSelezionato, 33, "ac_codDichiarazione");
    lega(&txt(59), 33, "ac_informazioni_supplementari");
    // 30
    lega(&Dtp(13), 26, "NAddettiDal");
    lega(&txt(29), 26, "NAddettiDipendenti", true);
    lega(&txt(36), 26, "CollabComponentiNucleoFam");
    // txtLavSerie and TxtCuafScelta hold the values of the ticks chk(2) and chk(3). The ticks
    // themselves are not bound, so a value that does not pass through these boxes would not reach
    // the row.
    lega(txtLavSerie, 26, "lavorazioneInSerie");
    lega(TxtCuafScelta, 26, "cuafSceltaInidividuale");
    lega(&Dtp(65), 26, "dataInizioAttivitaConDipendenti");
    lega(&Dtp(66), 26, "dataSospensioneAttivitaConDipendenti");
    lega(&Dtp(67), 26, "dataRiattivazioneAttivitaConDipendenti");
    lega(&Dtp(69), 26, "dataCessazioneAttivitaConDipendenti");
}

// Finds the panel by comparing grid controls, because the panel number would not be enough: panel
// 54 owns two grids. The group kAtti is the exception, as its grid lives in the control array Grid
// at index 0 while the other groups index Grd directly. The result is null when no panel holds
// that grid, for example before costruisciGriglie has run.
PannelloGriglia* frm_37_ModuloI2::gruppo(int g) {
    for (PannelloGriglia& p : griglie)
        if (p.griglia == (g == kAtti ? Grid.find(0) : Grd.find(g))) return &p;
    return nullptr;
}

// The grid panels by group; griglie keeps them in the order in which the
// save stores the rows still open (B, 32, 9, 9, 11, 12, 31, 20, AB, AC).
void frm_37_ModuloI2::costruisciGriglie() {
    // Each grid panel below receives this same parent column, which links its rows to the current
    // MODULO_I2 row.
    const QString padre = QStringLiteral("IDMODULO_I2");
    // Takes the declared panel by value, fills in what belongs to the window and stores the copy.
    // The trailing numbers are positional: the deeds panel passes 66, Grid(0), 13, 18, 19, 27, 26,
    // 0, which means panel 66, frame 13, add 18, delete 19, ok 27, cancel 26 and limit 0. Ok may
    // have the higher or the lower index of its pair, so the order cannot be read off the numbers.
    auto pannello = [this](PannelloGriglia p, int riquadro, ui::FlexGrid* griglia, int fra, int aggiungi, int cancella,
                           int ok, int annulla, int limite) {
        p.riquadro = riquadro;
        p.griglia = griglia;
        p.dettaglio = &Fra(fra);
        p.pulsanti = {&Cmd(aggiungi), &Cmd(cancella), &Cmd(ok), &Cmd(annulla)};
        p.massimoRighe = limite;
        griglie.push_back(p);
        // The pointer refers to an element inside griglie. Each caller finishes setting up its
        // panel before the next one is pushed, so the pointer need not survive a growth of the
        // container; keep that order when adding a panel.
        return &griglie.back();
    };
    // Shared by the panels' dopoOk callbacks to validate a grid just after its row has been
    // accepted. It captures only this, and the callbacks keep their own copy of it, so they still
    // work after costruisciGriglie has returned. The tab strip passed in must be the one that
    // carries the panel.
    auto valida = [this](int riquadro, ui::FlexGrid& griglia, ui::SSTab& schede) {
        // Validation runs only while the validation box is ticked; with any other value the row is
        // accepted without this extra step.
        if (ChkValidazione->value() != ui::vbChecked) return;
        funzioniGUI::ValidaRiquadroGriglia(globali().idPraticaCorrente, idModulo, identita().codiceModulo, riquadro,
                                           riquadriModulo(), *this, griglia, &schede);
    };

    // The deeds are the only group whose grid is not in Grd. The statute attachment is edited
    // through txt(72), a hidden box fed by Opt(31) for S and Opt(32) for N.
    PannelloGriglia* atti = pannello(
        GriglieComuni::grigliaAtti(padre,
                                   {{"codiceFormaAtto", txtFormaAtto},
                                    {"codiceAtto", txtCodAtto},
                                    {"dataAtto", &Dtp(43)},
                                    {"nrRepertorio", &txt(76)},
                                    {"allegato_statuto_patto_integrale", &txt(72),
                                     QStringLiteral("Allegato Statuto Patto integrale")},
                                    {"codice_ufficio_registrazione", txtCodUffReg,
                                     QStringLiteral("Cod. Ufficio Registrazione")},
                                    {"dataRegistrazioneAtto", &Dtp(45)},
                                    {"nrRegistrazione", &txt(75)}},
                                   {QStringLiteral("allegato_statuto_patto_integrale")}),
        66, &Grid(0), 13, 18, 19, 27, 26, 0);
    // The grid and the tab strip are looked up when the callback runs, not now; valida is copied
    // into it because the local one ends with this method.
    atti->dopoOk = [this, valida] { valida(66, Grid(0), SSTab(0)); };


    // The first of the two grids that use a table declared at the top of the file. The column
    // sogg_mandatario_comune is edited through the hidden box txt(95), behind Opt(34) and Opt(33).
    PannelloGriglia* rete =
        pannello(GriglieComuni::dichiara(impreseRete(), padre,
                                         {{"CF_Impresa", &txt(94)}, {"Denominazione", &txt(93)},
                                          {"sogg_mandatario_comune", &txt(95)}},
                                         {QStringLiteral("*")}),
                 27, &Grd(kImpreseRete), 15, 30, 31, 28, 29, 0);
    // An empty tax code is accepted and the checking routine is not even called for it; a code
    // that was typed must pass. On failure the user gets the message, the network tab is brought
    // to the front, erroreControlli is raised and false is returned. The flag is only ever raised
    // here, not lowered.
    rete->controlloRiga = [this] {
        if (txt(94).text().isEmpty() || commonCodiceFiscale::verificaCodiceFiscale(txt(94).text())) return true;
        funzioniGUI::avvisoControllo(QStringLiteral("Codice fiscale errato"), QStringLiteral("Riq. 32 / RETI DI IMPRESE"));
        // Tab 14 of the first strip is the networks' tab, the same number that costruisciAncore
        // maps to the networks' help anchor. Moving the tab means changing both.
        funzioniGUI::mostraScheda(SSTab(0), 14);
        erroreControlli = true;
        return false;
    };
    // Fills the list of network companies again each time a row is added.
    rete->presetAggiungi = [this] { CaricaComboImpreseRete(0); };
    rete->dopoOk = [this, valida] { valida(27, Grd(kImpreseRete), SSTab(0)); };

    // This grid and the next one share panel 54 and are validated under the same number; the grid
    // passed to valida is what separates them. Each has its own frame and its own four buttons.
    PannelloGriglia* opere = pannello(
        GriglieComuni::grigliaOpere(padre, {{"CodOpera", &TxtOpere(0), QStringLiteral("categoria opere (codice)")}},
                                    {QStringLiteral("*")}),
        54, &Grd(kOpere), 16, 34, 35, 32, 33, 0);
    opere->campoZ = 30;
    opere->dopoOk = [this, valida] { valida(54, Grd(kOpere), SSTab(0)); };
    PannelloGriglia* lavori = pannello(
        GriglieComuni::dichiara(opereLavoriPubblici(), padre,
                                {{"codOpera", &TxtOpere(1)}, {"codClassifica", TxtQualificazione}}, {QStringLiteral("*")}),
        54, &Grd(kOpereLavPubbl), 17, 38, 39, 37, 36, 0);
    lavori->campoZ = 180;
    lavori->dopoOk = [this, valida] { valida(54, Grd(kOpereLavPubbl), SSTab(0)); };

    // The register panel passes a limit of 8 rows. It lies on the third tab strip, so its
    // validation is handed SSTab(2), as is that of the licences; the other grids validated through
    // valida name SSTab(0).
    PannelloGriglia* albi = pannello(
        GriglieComuni::grigliaAlbiRuoli(padre,
                                        {{"codiceEnte", TxtEnte},
                                         {"codiceDenominazioneAlbo", TxtDenAlbo},
                                         {"lettera", TxtLettera},
                                         {"data", &Dtp(16)},
                                         {"numero", &txt(30)},
                                         {"codiceProvincia", &txtPrv(3)}},
                                        {QStringLiteral("codiceProvincia")}),
        58, &Grd(kAlbi), 5, 0, 5, 8, 7, 8);
    albi->dopoOk = [this, valida] { valida(58, Grd(kAlbi), SSTab(2)); };

    // The limit here is 2 rows. The caption with the accented letter goes through fromUtf8,
    // because reading its bytes as Latin-1 would turn that one letter into two wrong characters.
    PannelloGriglia* licenze = pannello(
        GriglieComuni::grigliaLicenze(padre,
                                      {{"codiceEnte", &TxtLicenza(0), QString::fromUtf8("Ente/Autorità")},
                                       {"codiceDenominazioneLicenza", TxtDenLic},
                                       {"data", &Dtp(19)},
                                       {"numero", &txt(31)}},
                                      {}),
        44, &Grd(kLicenze), 6, 1, 6, 9, 10, 2);
    licenze->dopoOk = [this, valida] { valida(44, Grd(kLicenze), SSTab(2)); };

    // The limit is 10 rows. The table description comes from GriglieSocietarie and not from
    // GriglieComuni, but dichiara ties it to the controls in the same way.
    PannelloGriglia* altri = pannello(
        GriglieComuni::dichiara(GriglieSocietarie::altriAttiFatti(), padre,
                                {{"codiceAtto", TxtAttiFatti, QStringLiteral("Cod. Atto")},
                                 {"descrizioneAtto", &txt(57), QStringLiteral("Descrizione")}},
                                {QStringLiteral("descrizioneAtto")}),
        19, &Grd(kAltriAtti), 7, 25, 24, 17, 16, 10);
    altri->dopoOk = [this, valida] { valida(19, Grd(kAltriAtti), SSTab(0)); };

    PannelloGriglia* partecipi = pannello(
        GriglieComuni::grigliaFamiliariPartecipi(
            padre,
            {{"cognome", &txt(39)}, {"nome", &txt(40)}, {"codiceFiscale", &txt(41)}, {"coltivatoreDiretto", &cmbCol(0)}},
            {}),
        24, &Grd(kPartecipi), 9, 2, 12, 13, 11, 8);
    // The row check is a method of the window, called through a lambda that captures this; it
    // decides whether the row may be stored by returning its result unchanged.
    partecipi->controlloRiga = [this] { return controllaFamiliarePartecipe(); };
    partecipi->dopoOk = [this, valida] { valida(24, Grd(kPartecipi), SSTab(0)); };

    // The declared order pairs columns with control arrays whose indexes differ: citizenship is
    // txtStato(4), country of birth txtStato(5), province txtPrv(5) and municipality txtComune(4).
    // The column iscrizione is filled from the event type box. The address block of panel 18 in
    // costruisciComportamenti uses the same birthplace indexes and has to stay in step.
    PannelloGriglia* familiari = pannello(
        GriglieComuni::dichiara(GriglieComuni::familiariCollaboratori(), padre,
                                {{"cognome", &txt(43)},
                                 {"nome", &txt(44)},
                                 {"codiceFiscale", &txt(45)},
                                 {"dataNascita", &Dtp(29), QStringLiteral("dataNascita")},
                                 {"sesso", &cmbSesso(0), QStringLiteral("Sesso")},
                                 {"codiceCittadinanza", &txtStato(4), QStringLiteral("Cittadinanza")},
                                 {"codiceStatoNascita", &txtStato(5), QStringLiteral("Stato")},
                                 {"codiceProvinciaNascita", &txtPrv(5), QStringLiteral("Provincia")},
                                 {"comune_nascita", &txtComune(4), QStringLiteral("Comune")},
                                 {"codiceGradoParentela", &TxtGradoPar(1), QStringLiteral("Cod. Parentela")},
                                 {"descrizioneGradoParentela", &txtDescGradoPar(1), QStringLiteral("Parentela")},
                                 {"dataInizioCollaborazione", &Dtp(30), QStringLiteral("Data Ini.Collab")},
                                 {"iscrizione", &TxtTipoEvento(0)}},
                                {QStringLiteral("*")}),
        18, &Grd(kFamiliari), 10, 3, 4, 15, 14, 0);
    familiari->controlloRiga = [this] { return controllaFamiliareCollaboratore(); };
    // A new family collaborator is Italian and born in Italy until told
    // otherwise: the row counts as edited at once.
    familiari->presetAggiungi = [this] {
        // The two boxes are set without taking the loading guard that dopoOk uses below.
        txtStato(4).setText(QStringLiteral("I"));
        txtStato(5).setText(QStringLiteral("I"));
    };
    // Validation comes first and the clearing second. After the row has been accepted, the
    // controls in frame 10 are emptied so that the next row does not start from the values of the
    // last one.
    familiari->dopoOk = [this, valida] {
        valida(18, Grd(kFamiliari), SSTab(0));
        // The guard holds the loading flag until the end of the lambda, so the emptying below
        // happens while the window counts as loading. It has to be created before the controls are
        // touched.
        CaricamentoModulo quieto(caricamentoInCorso);
        funzioniGUI::SvuotaControlliFigliGUI(*this, Fra(10));
    };

    // The details are given by position: column, control, caption, then further settings. The
    // empty QString() in the CAP and IQRiqAC entries only fills the caption's place so that the
    // settings after it can be given. IQRiqAC is listed with or without the address library,
    // unlike the marks of the residence and of the seat.
    std::vector<Dettaglio> collaboratore = {{"cognome", &txt(82)},
                                            {"nome", &txt(83)},
                                            {"codiceFiscale", &txt(84)},
                                            {"dataNascita", &Dtp(36)},
                                            {"sesso", &cmbSesso(1)},
                                            {"codiceCittadinanza", &txtStato(6)},
                                            {"codiceStatoNascita", &txtStato(7)},
                                            {"codiceProvinciaNascita", &txtPrv(6)},
                                            {"comune_nascita", &txtComune(5)},
                                            {"codiceGradoParentela", &TxtGradoPar(0)},
                                            {"codiceProvincia", &txtPrv(7)},
                                            {"CAP", &txt(77), QString(), true, 5},
                                            {"comune", &txtComune(6)},
                                            {"frazione", &txt(79)},
                                            {"via", &txt(80)},
                                            {"nrCivico", &txt(68)},
                                            {"Qualifica_Preposto", &txt(74)},
                                            {"data_inizio_att", &Dtp(37)},
                                            {"data_fine_att", &Dtp(41)},
                                            {"data_effetto", &Dtp(44)},
                                            {"tipo_evento", &TxtTipoEvento(1)},
                                            {"IQRiqAC", &txt(62), QString(), false}};
    // Collects what the collaborators' detail needs beyond an ordinary grid panel. Its indexes
    // have to match the two address blocks of panel 33: country box 9 belongs to the residence,
    // and search buttons 5 and 6 belong to the birthplace and the residence.
    DettaglioCollaboratori::Dichiarazione ac;
    ac.apri = cmdDettagli;
    ac.statoResidenza = &txtStato(9);
    ac.persone = CmbAnagraficaAC;
    ac.cerca = {&cmdCerca(5), &cmdCerca(6)};
    ac.schede = &SSTab(0);
    // The check of the row is handed over with the declaration and not set as controlloRiga, as
    // the networks and the two family grids do.
    ac.controllo = [this] { return controllaCollaboratore(); };
    // The window's "A&nnulla" comes with the detail; a double click leaves
    // the address button as it is.
    ac.allApertura = [this](bool doppioClic) {
        cmd_Annulla->setEnabled(true);
        // When the detail is not opened by a double click, the visibility is set both ways: the
        // button appears with the address library and is hidden without it.
        if (!doppioClic) cmdNormalizza(2).setVisible(globali().normalizzatorePresente);
    };
    // The declaration's frame comes back when an operation is chosen.
    ac.allaChiusura = [this] {
        // Both conditions are needed: an operation must be chosen, and tab 15 of the first strip,
        // the one that carries this declaration, must be in front. Otherwise the frame's
        // visibility is left as it is.
        if (!CmbOperazione->text().isEmpty() && SSTab(0).tab() == 15) Frm(3).setVisible(true);
    };
    ac.cancellaContaComeModifica = true;
    ac.salvaSenzaAltreModifiche = true;
    // This must stay the last panel: the reference handed to collaboratori points into griglie,
    // and nothing is pushed after it here. The declaration is moved in, so ac must not be used
    // afterwards.
    collaboratori.dichiara(
        *pannello(GriglieComuni::grigliaCollaboratori(
                      padre, collaboratore,
                      {QStringLiteral("codiceProvinciaNascita"), QStringLiteral("codiceGradoParentela"),
                       QStringLiteral("codiceProvincia"), QStringLiteral("nrCivico"),
                       QStringLiteral("Qualifica_Preposto"), QStringLiteral("IQRiqAC")}),
                  33, &Grd(kCollaboratori), 0, 20, 21, 22, 23, 0),
        std::move(ac));
}

// The code fields the skeleton keeps: code box, combo, table, blank first
// row, the lengths looked up quietly and with "VALORE NON CORRETTO!", the
// key filter, the leaving check's message and title, the grid whose row the
// box edits. The states and provinces of the addresses come with their
// blocks.
void frm_37_ModuloI2::costruisciCampiCodice() {
    using namespace commonControlloInput;
    // Titles that several rows share are built once here; those used by a single row are written
    // in the row itself. The titles with accented letters go through fromUtf8.
    const QString tB = QStringLiteral("Estremi dell'atto (B)");
    const QString t11 = QStringLiteral("Riq. 11 / ISCRIZIONI IN ALBI, RUOLI, ELENCHI, REGISTRI ETC.");
    const QString t12 = QStringLiteral("Riq. 12 / LICENZE O AUTORIZZAZIONI");
    const QString t13 = QString::fromUtf8("Riq. 13 / DICHIARAZIONE INIZIO ATTIVITÀ O COMUNICAZIONE");
    const QString t15 = QStringLiteral("Riq. 15 / ISCRIZIONI IN ALBI, RUOLI, ELENCHI, REGISTRI ETC.");
    const QString t9 = QString::fromUtf8("Attività prevalente dell'impresa (BC)");
    const QString tAC = QStringLiteral("Riq. AC / INPS-ASSICURAZIONE PREVIDENZIALE COMMERCIO");
    const QString tAB = QStringLiteral("Riq. AB / DATI ARTIGIANI");
    // The leaving checks: A(n) a code shorter than n or not in the table; B
    // a code of one character, not in the table, or a choice with no code;
    // C a code not in the table; D a code of four or more not in the table;
    // E a single character not in the table.
    enum Prova { A, B, C, D, E };
    // A plain aggregate, so that each field can be written as one braced row. The fields are
    // filled strictly by position; a new field in the middle would shift the values of all the
    // rows.
    struct Voce {
        ui::TextBox* codice;
        ui::ComboBox* combo;
        const char* tabella;
        // True puts an empty first item in the combo, which lets the user pick no code from the
        // list.
        bool rigaVuota;
        int n;       // looked up from n characters
        // With 0 the code is looked up once, from n characters. With a value, shorter codes from n
        // up to one less than m are looked up quietly, and a miss is reported only from m
        // characters.
        int m;       // two-stage: quiet below m, reported from m (0: one stage)
        Prova prova;
        // A plain function pointer that receives the key code by reference, so the filter can
        // change it.
        void (*filtro)(int&);
        const char* messaggio;
        QString titolo;
        // The group of the grid whose detail holds the box, or -1 when the box belongs to the
        // form's own row.
        int griglia;
    };
    // Read the first row as a model: the deed code box, its combo and table, a blank first item,
    // lookup from 3 characters in one stage, check A, and membership of the deeds grid. Boxes that
    // share a table, such as the three licence boxes on TABELLA_LIC, still need a row each,
    // because combo, title and grid group can differ.
    const Voce voci[] = {
        {txtCodAtto, CmbCodAtto, "TABELLA_ATT", true, 3, 0, A, FiltroPassaCaratteri, "Codice Atto inserito non Corretto!",
         tB, kAtti},
        {txtFormaAtto, CmbFormaAtto, "TABELLA_FAT", false, 1, 0, C, FiltroPassaLettere,
         "Codice Forma Atto inserito non Corretto!", QStringLiteral("Estremi dell'Atto (B)"), kAtti},
        {txtCodUffReg, CmbUffReg, "TABELLA_CUR", true, 3, 0, A, FiltroPassaCaratteri,
         "Codice Ufficio Registrazione inserito non Corretto!", tB, kAtti},
        {TxtAttiFatti, CmbAttiFatti, "TABELLA_ATF", false, 3, 0, A, FiltroPassaNumeri, "Codice Atti Fatti!",
         QStringLiteral("Riq. 31/ ALTRI ATTI E FATTI SOGGETTI A DEPOSITO"), kAltriAtti},
        {TxtDenAlbo, cmbDenAlbo, "TABELLA_RAL", false, 2, 0, A, FiltroPassaLettere,
         "Codice Denonimazione Albo e Ruolo inserito non Corretto!", t11, kAlbi},
        {TxtEnte, CmbEnte, "TABELLA_ALB", false, 2, 0, A, FiltroPassaLettere, "Codice Ente inserito non Corretto!", t11,
         kAlbi},
        {TxtLettera, CmbLettera, "TABELLA_LET", true, 3, 0, A, FiltroPassaLettere, "Codice Lettera inserito non Corretto!",
         QStringLiteral("Riq. 11 / ISCRIZIONE IN ALBI, RUOLI, ..."), kAlbi},
        {TxtDenLic, CmbDenLic, "TABELLA_LDN", false, 3, 0, A, FiltroPassaNumeri,
         "Codice Denominazione Licenza inserito non Corretto!", t12, kLicenze},
        {&TxtLicenza(0), &CmbLicenza(0), "TABELLA_LIC", false, 2, 0, B, FiltroPassaLettere,
         "Codice Licenza inserito non Corretto!", t12, kLicenze},
        {&TxtLicenza(1), &CmbLicenza(1), "TABELLA_LIC", false, 2, 0, B, FiltroPassaLettere,
         "Codice Licenza inserito non Corretto!", t13, -1},
        {&TxtLicenza(2), &CmbLicenza(2), "TABELLA_LIC", false, 2, 0, B, FiltroPassaLettere,
         "Codice Licenza inserito non Corretto!", t13, -1},
        {&TxtFasciaCL(0), &CmbFasciaCL(0), "TABELLA_CIP", true, 1, 0, C, FiltroPassaLettere,
         "Codice Fascia Classificazione inserito non Corretto!", t15, -1},
        {&TxtFasciaCL(1), &CmbFasciaCL(1), "TABELLA_CIF", true, 1, 0, C, FiltroPassaLettere,
         "Codice Fascia Classificazione inserito non Corretto!", t15, -1},
        {&TxtOpere(0), &CmbOpere(0), "TABELLA_AQL", false, 3, 6, A, FiltroPassaCaratteriSenzaSpazi,
         "Codice Opera inserito non Corretto!", t9, kOpere},
        {&TxtOpere(1), &CmbOpere(1), "TABELLA_AQL", false, 3, 6, A, FiltroPassaCaratteriSenzaSpazi,
         "Codice Opera inserito non Corretto!", t9, kOpereLavPubbl},
        {TxtQualificazione, CmbQualificazione, "TABELLA_CQL", false, 1, 7, C, FiltroPassaLettere,
         "Codice classifica qualificazione inserito non Corretto!", t9, kOpereLavPubbl},
        {TxtTipoAdempimento, CmbTipoAdempimento, "TABELLA_CRI", false, 1, 0, C, FiltroPassaLettere,
         "Codice Tipo adempimento inserito non Corretto!", QStringLiteral("RETI DI IMPRESE (32)"), -1},
        {&TxtGradoPar(0), &CmbGradoPar(0), "TABELLA_PAR", false, 2, 0, B, FiltroPassaLettere,
         "Codice Grado Parentela inserito non Corretto!", tAC, kCollaboratori},
        {&TxtGradoPar(1), &CmbGradoPar(1), "TABELLA_PAR", false, 2, 0, B, FiltroPassaLettere,
         "Codice Grado Parentela inserito non Corretto!", tAB, kFamiliari},
        {&TxtTipoEvento(0), &CmbTipoEvento(0), "TABELLA_TEV", false, 1, 0, E, FiltroPassaLettere,
         "Codice Tipo Evento inserito non Corretto!", tAB, kFamiliari},
        {&TxtTipoEvento(1), &CmbTipoEvento(1), "TABELLA_TEV", false, 1, 0, E, FiltroPassaLettere,
         "Codice Tipo Evento inserito non Corretto!", tAC, kCollaboratori},
        {TxtLimitazioni, CmbLimitazioni, "TABELLA_CAG", false, 2, 0, B, FiltroPassaLettere,
         "Codice Limitazioni inserito non Corretto!",
         QStringLiteral("Riq. 3 / LIMITAZIONE ALLA CAPACITA' D'AGIRE DELL'IMPRENDITORE"), -1},
        {TxtMotivoCess, cmbMotivoCess, "TABELLA_CRD", false, 2, 0, A, FiltroPassaLettere,
         "Codice Motivo Cessazione inserito non Corretto!",
         QStringLiteral("Riq. 15 / ISTANZA DI CANCELLAZIONE DELL'IMPRESA"), -1},
        {TxtSedeINPS, CmbSedeINPS, "TABELLA_CSI", true, 4, 0, D, FiltroPassaNumeri,
         "Codice Sede INPS inserito non Corretto!", QStringLiteral("Riq. A / ESTREMI ISCRIZIONE DELLA DOMANDA"), -1},
        {TxtSettMerc, cmbSettMerc, "TABELLA_MER", false, 1, 0, C, FiltroPassaLettere,
         "Codice Settore Merceologico inserito non Corretto!",
         QStringLiteral("Riq. 19 / COMMERCIO AL DETTAGLIO IN SEDE FISSA "), -1},
        {TxtTitoloSub, CmbTitoloSub, "TABELLA_SUB", true, 2, 0, A, FiltroPassaLettere,
         "Codice Titolo Subentro inserito non Corretto!", QStringLiteral("Riq. 17 / SOGGETTO SUBENTRANTE"), -1},
        {TxtTribunale, CmbTribunale, "TABELLA_TRI", false, 4, 0, D, FiltroPassaCaratteriSenzaSpazi,
         "Codice Tribunale inserito non Corretto!", QStringLiteral("10 / COMUNICAZIONE CURATORE ( ART.29 DL 78/2010 )"),
         -1},
        // The provinces that no address holds: a register entry's and the
        // chamber of origin's, lists without an empty item.
        {&txtPrv(3), &CmbPrv(3), "TABELLA_PRV", false, 2, 0, B, FiltroPassaLettere,
         "Codice Provincia inserito non Corretto!", t11, kAlbi},
        {&txtPrv(8), &CmbPrv(8), "TABELLA_PRV", false, 2, 0, B, FiltroPassaLettere,
         "Codice Provincia inserito non Corretto!", QStringLiteral("29 / TRASFERIMENTO DA ALTRA PROVINCIA"), -1},
        // The declaration code's own rule is on the registry side.
        {txtCodSelezionato, CmbCodSelezionato, "TABELLA_TPC", true, 1, 0, C, FiltroPassaNumeri, "", QString(), -1},
    };
    // The rows are turned into CampoCodice entries in the order written. The array is local, but
    // the entries refer to the controls themselves and not to the rows.
    for (const Voce& v : voci) {
        const bool dueStadi = v.m > 0;
        // Worked through: the works code has n 3 and m 6, giving 3, 5, 6, so codes of 3 to 5
        // characters are looked up quietly and from 6 a miss is reported. The deed code has n 3
        // and m 0, giving 0, 0, 3, so there is no quiet stage. Of the checks, A sets the first
        // flag and B sets both; C, D and E set neither and differ here only through the lengths in
        // their rows.
        campiCodice.push_back(tabelleModulo::campoCodice(
            {v.codice, v.combo, v.tabella, v.rigaVuota, dueStadi ? v.n : 0, dueStadi ? v.m - 1 : 0, dueStadi ? v.m : v.n,
             0, v.filtro, v.messaggio, v.titolo, v.prova == A || v.prova == B, v.prova == B, v.griglia}));
    }
    // A sector that is not in the table stays until the box is left.
    for (CampoCodice& c : campiCodice)
        if (c.codice == TxtSettMerc) c.svuotaSeAssente = false;
    // The citizenships: a country code, Italy first in the list.
    const std::pair<int, QString> cittadinanze[] = {
        {1, QStringLiteral("Riq. 1 / DATI ANAGRAFICI DELL'IMPRENDITORE")}, {4, tAB}, {6, tAC}};
    // Only citizenship boxes are listed. The other country boxes belong to addresses and come with
    // their blocks.
    for (const auto& [i, titolo] : cittadinanze) {
        // Box 6 edits a collaborator's row and box 4 a family member's, so they carry those
        // groups; box 1 belongs to the owner's data in the form's row and gets -1.
        CampoCodice c = tabelleModulo::cittadinanza(txtStato(i), cmbStato(i), titolo,
                                                    i == 6 ? kCollaboratori : i == 4 ? kFamiliari : -1);
        c.rigaVuota = i != 0;
        campiCodice.push_back(c);
    }
    // The network companies' list and the fixed list of the type.
}

// The behaviours of the window's boxes, the hidden value boxes behind the
// options and ticks, the address blocks and the INPS office rule.
void frm_37_ModuloI2::costruisciComportamenti() {
    // The lists hold indexes of the control array txt. No index stands in more than one of cifre,
    // numeri and imf, and 65 is in none of them, so the order of the tests in the loop does not
    // change the result.
    const QList<int> cifre{0, 10, 14, 15, 36, 46, 52, 64, 77};
    const QList<int> numeri{29, 32, 37, 38};
    const QList<int> imf{17, 18, 20, 55, 56};
    // This is exactly cifre and numeri taken together: nine indexes and four, thirteen in all. A
    // box added to either list must be added here too, or it would filter its keys as a number but
    // be cleaned as text when it is left.
    const QList<int> numerici{0, 10, 14, 15, 29, 32, 36, 37, 38, 46, 52, 64, 77};
    // The form row's key, the hidden value boxes and the normalisation marks
    // are never typed into.
    const QList<int> nascoste{51, 53, 58, 60, 61, 62, 72, 74, 95};
    // Goes through the indexes that exist, since the numbering of the array has gaps.
    for (int i : txt.indices()) {
        if (nascoste.contains(i)) continue;
        // Two choices are made per box, the key filter and the cleaning on leaving. Box 14 gets
        // digits and numeric cleaning, box 37 numbers and numeric cleaning, box 17 the IMF filter
        // with IMF text cleaning, and box 65 letters with plain text cleaning. A box in no list
        // takes the two defaults.
        FiltroTasti filtro = FiltroTasti::caratteri;
        if (cifre.contains(i)) filtro = FiltroTasti::cifre;
        else if (numeri.contains(i)) filtro = FiltroTasti::numeri;
        else if (imf.contains(i)) filtro = FiltroTasti::caratteriIMF;
        else if (i == 65) filtro = FiltroTasti::lettere;
        PuliziaUscita pulizia = PuliziaUscita::testo;
        if (numerici.contains(i)) pulizia = PuliziaUscita::numerico;
        else if (imf.contains(i)) pulizia = PuliziaUscita::testoIMF;
        ComportamentoTesto& c = comportamento(&txt(i), filtro, pulizia, numeri.contains(i));
        // The first three lines of the new firm name run on into the next.
        if (i == 5) c.prossima = &txt(48);
        // The chain runs from 5 to 48, 49 and 50, the same order in which the four name columns
        // are bound. Box 50 gets no successor, so the text stops there.
        if (i == 48) c.prossima = &txt(49);
        if (i == 49) c.prossima = &txt(50);
    }
    // All date boxes share one behaviour; three of them are also marked as dates of birth: 5 for
    // the owner, 29 for the family collaborator and 36 for the trade collaborator.
    for (int i : Dtp.indices())
        comportamento(&Dtp(i), FiltroTasti::data, PuliziaUscita::data).dataNascita = i == 5 || i == 29 || i == 36;
    for (int i : txtComune.indices()) comportamento(&txtComune(i), FiltroTasti::caratteri);
    comportamento(txtCodINPS, FiltroTasti::cifre, PuliziaUscita::numerico);
    comportamento(TxtTipologia, FiltroTasti::caratteriSenzaSpazi);

    // Ties one text box to two options, S for the first and N for the second. The order of the
    // arguments decides the meaning, so swapping the options would reverse the stored answer.
    auto coppia = [this](ui::TextBox* casella, ui::OptionButton* si, ui::OptionButton* no) {
        valoriNascosti.push_back({casella, {{si, QStringLiteral("S")}, {no, QStringLiteral("N")}}, {}});
    };
    // The option for yes has the higher index here and for txt(60), and the lower one in the other
    // three pairs, so the pairs cannot be derived from the numbers.
    coppia(&txt(95), &Opt(34), &Opt(33));
    coppia(&txt(72), &Opt(31), &Opt(32));
    coppia(&txt(60), &Opt(28), &Opt(27));
    coppia(&txt(53), &Opt(29), &Opt(30));
    coppia(&txt(74), &Opt(35), &Opt(36));
    // Any stored value ticks these boxes (the continuation's only "X"); a
    // tick writes "X".
    valoriNascosti.push_back({txtLavSerie, {{&chk(2), QString()}}, {}});
    valoriNascosti.push_back({TxtCuafScelta, {{&chk(3), QString()}}, {}});
    valoriNascosti.push_back({TxtProsecuzione, {{chkDichiaraProsecuzione, QStringLiteral("X")}}, {}});
    for (int i : {0, 1}) valoriNascosti.push_back({&TxtScrittureContab(i), {{&ChkScrittureContab(i), QString()}}, {}});
    // Covers the whole option array at once; the loop below adds the controls that are not part of
    // it.
    cancellabili(Opt);
    // The element type is spelled out because the braces mix pointers to different kinds of
    // control, from which no common type can be deduced.
    for (ui::Control* c : std::initializer_list<ui::Control*>{OptIscr, OptNonIscr, OptCanc, &cmbCol(0), &cmbCol(1)})
        cancellabiliConTasto << c;

    // The addresses: the holder's place of birth, residence and seat, the
    // seat's transfer (normalised and checked by the window's own checks,
    // last and with their tabs), and the places in the grid details
    // (checked when their row is stored).
    auto blocco = [this](int riquadro, const QString& titoloCodici, const QString& titoloComune, ui::SSTab* schede,
                         int scheda, int stato, int provincia, int comune) {
        // Builds one address block and returns it for further filling. The index of the
        // municipality also chooses the search button, and that of the province its combo: for the
        // seat, country 3, province 2 and municipality 2 give txtStato(3), txtPrv(2), CmbPrv(2),
        // txtComune(2) and cmdCerca(2).
        BloccoIndirizzo b;
        b.riquadro = riquadro;
        b.titoloCodici = titoloCodici;
        b.titoloComune = titoloComune;
        b.schede = schede;
        b.scheda = scheda;
        // A negative index means the address has no country box, and both country pointers keep
        // their initial values. Only the block of the transferred seat passes -1.
        if (stato >= 0) {
            b.stato = &txtStato(stato);
            b.comboStato = &cmbStato(stato);
        }
        b.provincia = &txtPrv(provincia);
        b.comboProvincia = &CmbPrv(provincia);
        b.comune = &txtComune(comune);
        b.cerca = &cmdCerca(comune);
        b.controlloAlSalvataggio = false;
        indirizzi.push_back(b);
        // As with the grid panels, the pointer is used only until the next block is pushed, so the
        // fields of a block must be filled in straight after its call.
        return &indirizzi.back();
    };
    BloccoIndirizzo* residenza =
        blocco(2, QStringLiteral("Riq. 2 / NUOVA RESIDENZA ANAGRAFICA DELL'IMPRENDITORE "),
               QStringLiteral("Riq. 2 / NUOVA RESIDENZA ANAGRAFICA DELL'IMPRENDITORE "), &SSTab(1), 1, 2, 1, 1);
    // The street parts are set only for addresses that can be normalised: the residence, the seat
    // and the collaborator's residence. The boxes are the ones bound to panel 2 in
    // CostruisciInfoControl, and the two places must name the same ones.
    residenza->frazione = &txt(1);
    residenza->via = &txt(2);
    residenza->civico = &txt(4);
    residenza->cap = &txt(0);
    residenza->normalizzazione = &txt(58);
    residenza->normalizza = &cmdNormalizza(0);
    // A place of birth needs only country, province and municipality, so the result is not kept
    // and nothing more is filled in.
    blocco(1, QStringLiteral("Riq. 1 / MODIFICA DEL CODICE FISCALE E DEI DATI ANAGRAFICI"),
           QStringLiteral("Riq. 1 / MODIFICA DEL CODICE FISCALE E DEI DATI ANAGRAFICI"), &SSTab(1), 0, 0, 0, 0);
    BloccoIndirizzo* sede = blocco(25, QStringLiteral("Riq. 5 / NUOVA SEDE DELL'IMPRESA"),
                                   QStringLiteral("Riq. 5 / NUOVA SEDE DELL'IMPRESA"), &SSTab(1), 4, 3, 2, 2);
    // Here the house number is box 11 and the postal code box 10, before the hamlet, 12, and the
    // street, 13; the order of the boxes differs from that of the residence.
    sede->frazione = &txt(12);
    sede->via = &txt(13);
    sede->civico = &txt(11);
    sede->cap = &txt(10);
    sede->normalizzazione = &txt(61);
    sede->normalizza = &cmdNormalizza(1);
    // The transferred seat has no country box: its search always runs.
    blocco(15, QStringLiteral("Riq. 15 / ISTANZA DI CANCELLAZIONE DELL'IMPRESA"),
           QStringLiteral("Riq. 15 / ISTANZA DI CANCELLAZIONE DELL'IMPRESA"), &SSTab(0), 8, -1, 4, 3);
    const QString tAB = QStringLiteral("Riq. AB / DATI ARTIGIANI");
    const QString tAC = QStringLiteral("Riq. AC / INPS-ASSICURAZIONE PREVIDENZIALE COMMERCIO");
    // The family collaborator's place of birth. Its country is box 5; box 4 beside it is the
    // citizenship, which is handled as a code field and not as part of an address.
    blocco(18, tAB, tAB, &SSTab(0), 10, 5, 5, 4);
    blocco(33, tAC, tAC, &SSTab(0), 15, 7, 6, 5);
    // Panel 33 has two blocks on the same tab with the same titles: the birthplace above and this
    // residence. They differ only in their controls, so a message's title does not say which of
    // the two it concerns.
    BloccoIndirizzo* residenzaAC = blocco(33, tAC, tAC, &SSTab(0), 15, 9, 7, 6);
    // The collaborator's residence is in Italy: its hidden country box holds "I".
    residenzaAC->comboStato = nullptr;
    // These are the same boxes that the collaborators' grid lists as its frazione, via, nrCivico,
    // CAP and IQRiqAC details, so a normalised address lands in the row being edited and not in
    // the form's own record.
    residenzaAC->frazione = &txt(79);
    residenzaAC->via = &txt(80);
    residenzaAC->civico = &txt(68);
    residenzaAC->cap = &txt(77);
    residenzaAC->normalizzazione = &txt(62);
    residenzaAC->normalizza = &cmdNormalizza(2);

    // Names the office's code box and combo together with the table and column that hold the
    // chamber. CCIAAdi is the column bound to txt(65) at the start of CostruisciInfoControl, so
    // both places must keep the same name.
    sedeINPS = {TxtSedeINPS, CmbSedeINPS, QStringLiteral("MODULO_I2"), QStringLiteral("CCIAAdi")};
}

void frm_37_ModuloI2::costruisciAncore() {
    // Each entry joins a tab strip, a tab number counted from 0 and the anchor of its help text.
    // The assignment replaces the whole list, so a second call does not double it. Tabs 1 and 6 of
    // the first strip have no entry. The numbers are the ones that the address blocks and the
    // network check use, for example 8 for the cancellation and 15 for the INPS data, so
    // reordering tabs affects all of these places.
    ancore = {{&SSTab(0), 0, QStringLiteral("#riq-65")},
              {&SSTab(0), 2, QStringLiteral("#TrasferimentoSede")},
              {&SSTab(0), 3, QStringLiteral("#VariazioniAttivitaSede")},
              {&SSTab(0), 4, QStringLiteral("#AttivitaPrevalenteImpresa")},
              {&SSTab(0), 5, QStringLiteral("#AttivitaAgricola")},
              {&SSTab(0), 7, QStringLiteral("#NumAddettiImpresa")},
              {&SSTab(0), 8, QStringLiteral("#Cancellazione")},
              {&SSTab(0), 9, QStringLiteral("#VariazioniLavoro")},
              {&SSTab(0), 10, QStringLiteral("#DatiArtigiani")},
              {&SSTab(0), 11, QStringLiteral("#AbilitazioniProfessionali")},
              {&SSTab(0), 12, QStringLiteral("#VariazioneSezioniQualifiche")},
              {&SSTab(0), 13, QStringLiteral("#AltriAtti")},
              {&SSTab(0), 14, QStringLiteral("#RetiImpresa")},
              {&SSTab(0), 15, QStringLiteral("#DatiINPS")},
              {&SSTab(1), 0, QStringLiteral("#DatiAnagrafici")},
              {&SSTab(1), 1, QStringLiteral("#ResidenzaAnagrafica")},
              {&SSTab(1), 2, QStringLiteral("#LimitazioneCapacitaAgire")},
              {&SSTab(1), 3, QStringLiteral("#Ditta")},
              {&SSTab(1), 4, QStringLiteral("#IndirizzoSede")},
              {&SSTab(1), 5, QStringLiteral("#VariazioneInsegnaSede")},
              {&SSTab(2), 0, QStringLiteral("#IscrizioniAlbiRuoli")},
              {&SSTab(2), 1, QStringLiteral("#LicenzeAutorizzazioni")},
              {&SSTab(2), 2, QStringLiteral("#DenunciaInizioAttivita")},
              {&SSTab(2), 3, QStringLiteral("#CommercioDettaglio")}};
}
