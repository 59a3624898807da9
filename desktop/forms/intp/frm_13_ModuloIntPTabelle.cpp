// The INT P single page's tables: the binding list of the MODULO_INTP row,
// the sections' grid panels, the code fields, the behaviours of the boxes,
// the address blocks and the help anchors.

#include "core/common/Globali.h"
#include "core/common/commonControlloInput.h"
#include "desktop/forms/intp/frm_13_ModuloIntP.h"
#include "desktop/framework/funzioniGUI.h"

// The MODULO_INTP row: every record is written on every save, whatever the
// state of its control; the normalisation state of the domicile only with
// the address library. The person or company options come first, so that
// reading them clears panel 1 before its fields are filled. The person's
// Dtp(4) and the company's Dtp(2) both carry the change date, one column:
// each keeps the other in step, so both read it, the save writes it, and
// the marks of the field reach the box on show.
void frm_13_ModuloIntP::tabellaSingola() {
    const QString tabella = QStringLiteral("MODULO_INTP");
    auto lega = [this, &tabella](ui::Control* c, int riquadro, const char* campo, bool imf = false) {
        infoControl.push_back(legame(c, tabella, riq(riquadro), QString::fromLatin1(campo), true, false, imf));
    };
    lega(&Opt(0), 21, "personaFisica");
    lega(&Opt(1), 21, "societa");
    lega(&txt(7), 21, "codiceFiscale");
    lega(&txt(9), 21, "cognome");
    lega(&txt(8), 21, "nome");
    lega(&cmb1(1), 21, "sesso");
    lega(&Dtp(3), 21, "dataNascita");
    lega(&txtStato(6), 21, "codiceCittadinanza");
    lega(&txtStato(2), 21, "codiceStatoNascita");
    lega(&txtPrv(0), 21, "codiceProvinciaNascita");
    lega(&txt(20), 21, "comuneNascita");
    lega(&txt(29), 21, "rappresentanteDiSocieta");
    lega(&Dtp(4), 21, "dataVariazioneDatiAnagrafici");
    lega(&txt(5), 21, "denominazioneSocieta1");
    lega(&txt(6), 21, "denominazioneSocieta2");
    lega(&txtStato(4), 21, "StatoCostituzione");
    lega(&txt(19), 21, "codiceFiscaleSocietaRappresentante");
    lega(&Dtp(2), 21, "dataVariazioneDatiAnagrafici");
    lega(&txt(60), 22, "nome_email_certificata", true);
    lega(&txt(61), 22, "dominio_email_certificata", true);
    lega(&txtStato(3), 22, "codiceStato");
    lega(&txtPrv(1), 22, "codiceProvincia");
    lega(&txt(3), 22, "cap");
    lega(&txt(21), 22, "comune");
    lega(&txt(2), 22, "frazione");
    lega(&txt(1), 22, "via");
    lega(&txt(0), 22, "nrCivico");
    if (globali().normalizzatorePresente) lega(&txt(41), 22, "IQRiq2");
    lega(&txt(22), 22, "presso");
    lega(&Dtp(0), 22, "dataVariazioneResidenza");
    lega(&Dtp(15), 29, "datiArtigianiData");
    lega(TxtDescPartLav, 29, "datiArtigianiPartecipazioneAlLavoroVariazione");
    lega(&txtDescGradoPar(0), 29, "descrizioneAssunzione");
    lega(&txt(26), 29, "informazioniSupplementari");
    lega(txtCodINPS, 33, "ac_codAziendaINPS");
    lega(&Dtp(40), 33, "ac_dal");
    lega(&Opt(8), 33, "ac_DichiarazioneCancellazione");
    lega(&Dtp(43), 33, "acDataFineAttivita");
    lega(TxtProsecuzione, 33, "ac_DichiarazioneProsecuzione");
    lega(&txt(11), 33, "ac_codicefiscale");
    lega(&Opt(6), 33, "ac_DichiarazioneIscrizione");
    lega(&Opt(7), 33, "ac_DichiarazioneNonIscrizione");
    lega(txtCodSelezionato, 33, "ac_codDichiarazione");
    lega(&txt(58), 33, "ac_informazioni_supplementari");
    lega(&Dtp(9), 23, "dataVariazioneCariche");
    lega(&txt(30), 22, "prefissoTelefono");
    lega(&txt(12), 22, "nrTelefono");
    lega(&txt(39), 22, "prefissoTelefax");
    lega(&txt(46), 22, "nrTelefax");
}

// The sections' grid panels. Each: grid, panel, detail frame, table, key,
// the columns of the grid with their titles and detail controls, the
// detail's bindings in their save order (the parent key txt(10) with them).
void frm_13_ModuloIntP::costruisciGriglie() {
    griglie.clear();
    sezioni[QStringLiteral("AB")] = pannelloFamiliari(0, {8, 18, 17, 16, 13, 0, 7, 1, 2, 15, 14}, false, cmd_AB_Aggiungi, cmd_AB_Cancella,
                             cmd_AB_Salva, cmd_AB_Annulla);
    // The rows of the other offices (section 7) share the table and stay out.
    sezioni[QStringLiteral("3")] = pannelloSezione(1, riq(23), 6, "MODULO_INTP_3_7_CARICHE", "IDCarica", "Id Carica",
                          {{"Nomina", "E' stata nominata", &Opt(10)},
                           {"Conferma", "E' stata confermata", &Opt(11)},
                           {"Cessazione", "E' cessata dalla", &Opt(12)},
                           {"codiceCarica", "Cod. Carica", TxtCarica},
                           {"descrizioneCarica", "Descrizione Carica", &txt(40)},
                           {"dataNotificaConferimento", "Data notifica", &Dtp(10)},
                           {"dataTermine", "Data Termine", &Dtp(1)},
                           {"codiceDurata", "Durata (Cod.)", TxtDurata},
                           {"descrizioneDurata", "Durata", &txt(38)},
                           {"durataAnniEsercizi", "durata (n° anni / esercizi)", &txt(13)},
                           {"durataDataBilancio", "durata (data del bilancio)", &Dtp(12)},
                           {"potereAgireSola", "potere di agire da sola", &chk(1)},
                           {"potereAgireCongiuntamente", "potere di agire congiuntamente", &chk(2)}},
                          {{&Opt(10), "nomina", false, false},
                           {&Opt(11), "conferma", false, false},
                           {&Opt(12), "cessazione", false, false},
                           {TxtCarica, "codiceCarica", false, false},
                           {&txt(40), "descrizioneCarica", true, false},
                           {&Dtp(10), "dataNotificaConferimento", false, false},
                           {&Dtp(1), "dataTermine", false, false},
                           {TxtDurata, "codiceDurata", false, false},
                           {&txt(38), "descrizioneDurata", true, false},
                           {&txt(13), "durataAnniEsercizi", true, false},
                           {&Dtp(12), "durataDataBilancio", true, false},
                           {&chk(1), "potereAgireSola", false, false},
                           {&chk(2), "potereAgireCongiuntamente", false, false}},
                          cmd_3_Aggiungi, cmd_3_Cancella, cmd_3_Salva, cmd_3_Annulla, 0);
    griglie.back().condizione = QStringLiteral("altraCarica = 0");
    sezioni[QStringLiteral("AC")] = pannelloSezione(2, riq(33), 9, "G_COLLAB_TITOLARE_SOCIO", "IDCollaboratore", "IDCollaboratore",
                           {{"Cognome", "Cognome", &txt(82)},
                            {"Nome", "Nome", &txt(83)},
                            {"codiceFiscale", "Codice Fiscale", &txt(84)},
                            {"dataNascita", "Data Nascita", &Dtp(36)},
                            {"sesso", "Sesso", &cmbSesso(1)},
                            {"codiceCittadinanza", "Codice Cittadinanza", &txtStato(5)},
                            {"codiceStatoNascita", "Cod. Stato Nascita", &txtStato(0)},
                            {"codiceProvinciaNascita", "Cod. Prov. Nascita", &txtPrv(3)},
                            {"comune_nascita", "Comune Nascita", &txtComune(5)},
                            {"codiceGradoParentela", "Cod. Grado Parentela", &TxtGradoPar(2)},
                            {"codiceProvincia", "Cod. Prov. Residenza", &txtPrv(4)},
                            {"CAP", "CAP", &txt(77)},
                            {"comune", "Comune Residenza", &txtComune(6)},
                            {"frazione", "Frazione", &txt(79)},
                            {"via", "Via", &txt(80)},
                            {"nrCivico", "N° Civico", &txt(68)},
                            {"Qualifica_Preposto", "Qualifica Preposto", &txt(74)},
                            {"data_inizio_att", "Data Inizio attività", &Dtp(37)},
                            {"data_fine_att", "Data Fine attività", &Dtp(41)},
                            {"data_effetto", "Data Effetto", &Dtp(6)},
                            {"Tipo_Evento", "Tipo Evento", &TxtTipoEvento(1)}},
                           {{&txt(82), "cognome", true, false},
                            {&txt(83), "nome", true, false},
                            {&txt(84), "codiceFiscale", true, false},
                            {&Dtp(36), "dataNascita", true, false},
                            {&cmbSesso(1), "sesso", true, false},
                            {&txtStato(5), "codiceCittadinanza", true, false},
                            {&txtStato(0), "codiceStatoNascita", true, false},
                            {&txtPrv(3), "codiceProvinciaNascita", true, false},
                            {&txtComune(5), "comune_nascita", true, false},
                            {&TxtGradoPar(2), "codiceGradoParentela", true, false},
                            {&txtPrv(4), "codiceProvincia", true, false},
                            {&txt(77), "CAP", true, false},
                            {&txtComune(6), "comune", true, false},
                            {&txt(79), "frazione", true, false},
                            {&txt(80), "via", true, false},
                            {&txt(68), "nrCivico", true, false},
                            {&txt(74), "Qualifica_Preposto", true, false},
                            {&Dtp(37), "data_inizio_att", true, false},
                            {&Dtp(41), "data_fine_att", true, false},
                            {&Dtp(6), "data_effetto", true, false},
                            {&TxtTipoEvento(1), "Tipo_Evento", true, false}},
                           cmd_AC_Aggiungi, cmd_AC_Cancella, cmd_AC_Salva, cmd_AC_Annulla, 0);
    PannelloGriglia& ac = griglie.back();
    if (globali().normalizzatorePresente)
        ac.infoControl.insert(ac.infoControl.end() - 1, legame(&txt(4), ac.tabella, ac.riquadro, QStringLiteral("IQRiqAC"), true));
    ac.dettaglioSovrapposto = true;
    ac.apriDettaglio = cmdDettagli;
}

int frm_13_ModuloIntP::riq(int proprio) const {
    if (!numerazioneNomina_) return proprio;
    switch (proprio) {
    case 21: return 1;
    case 22: return 2;
    case 23: return 3;
    case 29: return 9;
    case 33: return 31;
    default: return proprio;
    }
}

// Once, at the first load: the numbers of the panel list go to the window's
// panels, their address blocks and their clear buttons.
void frm_13_ModuloIntP::numeraRiquadri() {
    if (numerato_) return;
    numerato_ = true;
    numerazioneNomina_ = !riquadro(21) && riquadro(1);
    if (!numerazioneNomina_) return;
    for (int* r : {&ruoli.riquadro1, &ruoli.riquadro2, &ruoli.riquadroArtigiani, &ruoli.riquadroAC}) *r = riq(*r);
    for (BloccoIndirizzo& b : indirizzi) b.riquadro = riq(b.riquadro);
    for (int r : {21, 22, 23, 29, 33}) cmdCancellaRiquadro.add(riq(r), cmdCancellaRiquadro.take(r));
    // The panel states were applied before the buttons had their numbers:
    // each renumbered panel's controls follow its state again.
    for (int r : {21, 22, 23, 29, 33})
        if (const InfoRiquadro* stato = riquadro(riq(r)))
            funzioniGUI::GestisciRiquadroGUI(*this, identita().codiceModulo, riq(r), identita().tipoModulo,
                                             stato->daCompilare ? QStringLiteral("A") : QStringLiteral("D"));
}

void frm_13_ModuloIntP::CostruisciInfoControl() {
    numeraRiquadri();
    costruisciLegami([this] { tabellaSingola(); });
}

// The code fields that no address block holds, the address blocks, the help
// anchors.
void frm_13_ModuloIntP::costruisciCampiCodice() {
    using namespace commonControlloInput;
    const char* riq1 = "Riq. 1 / DATI ANAGRAFICI";
    const char* riq3 = "Riq. 3 / CARICHE O QUALIFICHE";
    const char* riqAB = "Riq. AB / DATI ARTIGIANI";
    const char* stato = "Codice Stato inserito non Corretto!";
    const char* parentela = "Codice Grado Parentela inserito non Corretto!";
    const char* evento = "Codice Tipo Evento inserito non Corretto!";
    aggiungiCampiCodice({
        {TxtCarica, CmbCarica, "TABELLA_CAM", false, 2, 2, 3, FiltroPassaLettere, "Codice Carica inserito non Corretto!",
         riq3, false},
        {TxtDurata, CmbDurata, "TABELLA_DUR", true, 0, 0, 2, FiltroPassaLettere, "Codice Durata non Corretto!",
         "Riq. 3 / CARICA O QUALIFICA", false, ui::vbExclamation},
        {&TxtGradoPar(0), &CmbGradoPar(0), "TABELLA_PAR", true, 0, 0, 2, FiltroPassaLettere, parentela, riqAB, true},
        {&TxtGradoPar(1), &CmbGradoPar(1), "TABELLA_PAR", false, 0, 0, 2, FiltroPassaLettere, parentela, riqAB, true},
        {&TxtGradoPar(2), &CmbGradoPar(2), "TABELLA_PAR", false, 0, 0, 2, FiltroPassaLettere, parentela, kTitoloAC,
         true},
        {TxtPartLav, CmbPartLav, "TABELLA_APL", true, 0, 0, 2, FiltroPassaLettere,
         "Codice Partecipazione al Lavoro inserito non Corretto!", riqAB, false},
        {&txtStato(4), &cmbStato(4), "TABELLA_STA", false, 1, 2, 3, FiltroPassaLettere, stato, riq1, true},
        {&txtStato(5), &cmbStato(5), "TABELLA_STA", true, 1, 2, 3, FiltroPassaLettere, stato, kTitoloAC, true},
        {&txtStato(6), &cmbStato(6), "TABELLA_STA", true, 1, 2, 3, FiltroPassaLettere, stato, riq1, true},
        {&txtStato(7), &cmbStato(7), "TABELLA_STA", true, 1, 2, 3, FiltroPassaLettere, stato, riqAB, true},
        {&TxtTipoEvento(0), &CmbTipoEvento(0), "TABELLA_TEV", true, 0, 0, 1, FiltroPassaLettere, evento, riqAB, false},
        {&TxtTipoEvento(1), &CmbTipoEvento(1), "TABELLA_TEV", true, 0, 0, 1, FiltroPassaLettere, evento, kTitoloAC,
         false},
        // Its own leaving check (Codice Selezionato non Corretto!).
        {txtCodSelezionato, CmbCodSelezionato, "TABELLA_TPC", true, 0, 0, 1, FiltroPassaNumeri, "", "", false},
    });

    // The addresses: the birth place of panel 1, the domicile, the birth place
    // of the artisan's family member, the collaborator's birth place and
    // residence.
    aggiungiIndirizzo(21, 0, riq1, 2, 0, &txt(20), &cmd_Cerca(1)).regolaAttiva = compilazioneManuale();
    // Panel 2's state is titled with "LEGALE", its province without.
    BloccoIndirizzo& domicilio = aggiungiIndirizzo(22, 0, "Riq. 2 / INDIRIZZO DELLA SEDE LEGALE", 3, 1, &txt(21),
                                                   &cmd_Cerca(0), &ruoli.domicilio, &cmdNormalizza(0));
    domicilio.titoloProvincia = QStringLiteral("Riq. 2 / INDIRIZZO DELLA SEDE");
    domicilio.regolaAttiva = compilazioneManuale();
    // The places of a grid row's detail are checked when the row is stored.
    aggiungiIndirizzo(29, 2, riqAB, 1, 2, &txt(15), &cmd_Cerca(2)).controlloAlSalvataggio = false;
    aggiungiIndirizzo(33, 3, kTitoloAC, 0, 3, &txtComune(5), &cmdCerca(5)).controlloAlSalvataggio = false;
    aggiungiIndirizzo(33, 3, kTitoloAC, 8, 4, &txtComune(6), &cmdCerca(6), &ruoli.residenzaAC, &cmdNormalizza(1))
        .controlloAlSalvataggio = false;

    ancore = {{SSTab1, 0, QStringLiteral("#DatiAnagrafici")},
              {SSTab1, 1, QStringLiteral("#Carica")},
              {SSTab1, 2, QStringLiteral("#DatiArtigiani")},
              {SSTab1, 3, QStringLiteral("#DatiINPS")}};
}

// Key filters and the clean-up of the boxes when they are left; the dates;
// the yes/no answers held in hidden boxes.
void frm_13_ModuloIntP::costruisciComportamenti() {
    // The three birth dates may not lie in the future; the hidden boxes
    // (keys, answers, descriptions, normalisation states) are no one's to
    // type into.
    comportamentiCaselle({3, 13, 36}, {3, 12, 13, 46, 77}, false, {4, 10, 29, 38, 40, 41, 74});
    // The company's first name line runs on into the second.
    for (ComportamentoTesto& c : comportamentiTesto)
        if (c.casella == &txt(5)) c.prossima = &txt(6);
    valoriNascosti.push_back({&txt(29), {{&Opt(3), QStringLiteral("S")}, {&Opt(4), QStringLiteral("N")}}, {}});
    valoriNascosti.push_back({TxtProsecuzione, {{chkDichiaraProsecuzione, QStringLiteral("X")}}, {}});
}
