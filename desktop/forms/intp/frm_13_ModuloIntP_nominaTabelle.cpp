// The INT P appointment window's tables: the binding list of the
// MODULO_INTP row, the sections' grid panels, the code fields, the behaviours
// of the boxes, the address blocks and the help anchors.

#include "core/common/Globali.h"
#include "core/common/commonControlloInput.h"
#include "desktop/forms/intp/frm_13_ModuloIntP_nomina.h"

// The MODULO_INTP row: every record is written on every save, whatever the
// state of its control; the normalisation state of the domicile only with
// the address library. The person or company options come first, so that
// reading them clears panel 1 before its fields are filled.
void frm_13_ModuloIntP_nomina::tabellaNomina() {
    const QString tabella = QStringLiteral("MODULO_INTP");
    auto lega = [this, &tabella](ui::Control* c, int riquadro, const char* campo, bool imf = false) {
        infoControl.push_back(legame(c, tabella, riquadro, QString::fromLatin1(campo), true, false, imf));
    };
    lega(&Opt(0), 1, "personaFisica");
    lega(&Opt(1), 1, "societa");
    lega(&txt(0), 1, "codiceFiscale");
    lega(&txt(1), 1, "cognome");
    lega(&txt(2), 1, "nome");
    lega(&cmb1(0), 1, "sesso");
    lega(&Dtp(0), 1, "dataNascita");
    lega(&txtStato(0), 1, "codiceCittadinanza");
    lega(&txtStato(1), 1, "codiceStatoNascita");
    lega(&txtPrv(0), 1, "codiceProvinciaNascita");
    lega(&txt(47), 1, "comuneNascita");
    lega(&txt(34), 1, "rappresentanteDiSocieta");
    lega(&txt(3), 1, "denominazioneSocieta1");
    lega(&txt(4), 1, "denominazioneSocieta2");
    lega(&txtStato(8), 1, "StatoCostituzione");
    lega(&txt(37), 1, "codiceFiscaleSocietaRappresentante");
    lega(&txt(31), 6, "prestazioniOperaServizi");
    lega(&txt(32), 6, "partecipazioneUtili");
    lega(TxtStatoDi, 14, "codiceLimitazione");
    lega(&Dtp(10), 9, "datiArtigianiData");
    lega(&txt(27), 9, "datiArtigianiPartecipazioneAlLavoro");
    lega(&txtDescGradoPar(0), 9, "descrizioneAssunzione");
    lega(&txt(33), 9, "informazioniSupplementari");
    lega(&txt(28), 10, "descrizioneAbilitazioni");
    lega(&txtStato(2), 2, "codiceStato");
    lega(&txtPrv(1), 2, "codiceProvincia");
    lega(&txt(6), 2, "cap");
    lega(&txt(48), 2, "comune");
    lega(&txt(7), 2, "frazione");
    lega(&txt(8), 2, "via");
    lega(&txt(9), 2, "nrCivico");
    if (globali().normalizzatorePresente) lega(&txt(41), 2, "IQRiq2");
    lega(&txt(35), 2, "presso");
    lega(&txt(60), 2, "nome_email_certificata", true);
    lega(&txt(61), 2, "dominio_email_certificata", true);
    lega(&txt(18), 31, "ac_codicefiscale");
    lega(txtCodINPS, 31, "ac_codAziendaINPS");
    lega(&Dtp(39), 31, "ac_data_inizio_attivita");
    lega(&txt(58), 31, "ac_informazioni_supplementari");
    lega(&Opt(4), 31, "ac_DichiarazioneIscrizione");
    lega(&Opt(5), 31, "ac_DichiarazioneNonIscrizione");
    lega(txtCodSelezionato, 31, "ac_codDichiarazione");
    lega(&txt(30), 2, "prefissoTelefono");
    lega(&txt(38), 2, "nrTelefono");
    lega(&txt(39), 2, "prefissoTelefax");
    lega(&txt(46), 2, "nrTelefax");
}

// The sections' grid panels, in the order the save stores their open rows
// (3, 5, 7, 9, 6b, 6, the family member, the collaborator). Each: panel, grid,
// detail frame, table, key, the columns of the grid with their titles and
// detail controls, the detail's bindings in their save order (the parent key
// txt(36) with them), the row limit.
void frm_13_ModuloIntP_nomina::costruisciGriglie() {
    griglie.clear();
    sezioni[QStringLiteral("3")] = pannelloSezione(0, 3, 5, "MODULO_INTP_3_7_CARICHE", "IDCarica", "Id Carica",
                          {{"codiceCarica", "Cod. Carica", TxtCarica},
                           {"descrizioneCarica", "Descrizione Carica", &txt(40)},
                           {"dataNomina", "Data nomina", &Dtp(2)},
                           {"dataNotificaConferimento", "Data notifica", &Dtp(3)},
                           {"dataTermine", "Data Termine", &Dtp(4)},
                           {"codiceDurata", "Durata (Cod.)", &TxtDurata(0)},
                           {"descrizioneDurata", "Durata", &txt(10)},
                           {"durataAnniEsercizi", "durata (n° anni / esercizi)", &txt(11)},
                           {"durataDataBilancio", "durata (data del bilancio)", &Dtp(13)},
                           {"potereAgireSola", "potere di agire da sola", &chk(5)},
                           {"potereAgireCongiuntamente", "potere di agire congiuntamente", &chk(9)}},
                          {{&txt(40), "descrizioneCarica", true, false},
                           {&Dtp(2), "dataNomina", false, false},
                           {&Dtp(3), "dataNotificaConferimento", false, false},
                           {&Dtp(4), "dataTermine", false, false},
                           {&txt(10), "descrizioneDurata", true, false},
                           {&TxtDurata(0), "codiceDurata", false, false},
                           {&txt(11), "durataAnniEsercizi", true, false},
                           {&Dtp(13), "durataDataBilancio", true, false},
                           {&chk(5), "potereAgireSola", false, false},
                           {&chk(9), "potereAgireCongiuntamente", false, false},
                           {TxtCarica, "codiceCarica", false, false}},
                          cmd_3_Aggiungi, cmd_3_Cancella, cmd_3_Salva, cmd_3_Annulla, 0);
    griglie.back().condizione = QStringLiteral("altraCarica = 0");
    sezioni[QStringLiteral("5")] = pannelloSezione(1, 5, 7, "MODULO_INTP_5_POTERI", "IDPotere", "ID Carica",
                          {{"codicePotere", "Carica", TxtPoteriAss}, {"descrizione", "Descrizione potere", &txt(12)}},
                          {{&txt(12), "descrizione", false, false}, {TxtPoteriAss, "codicePotere", false, false}},
                          cmd_5_Aggiungi, cmd_5_Cancella, cmd_5_Salva, cmd_5_Annulla, 5);
    sezioni[QStringLiteral("7")] = pannelloSezione(2, 7, 10, "MODULO_INTP_3_7_CARICHE", "IDCarica", "Id Carica",
                          {{"codiceCarica", "Carica", TxtAltreCariche},
                           {"dataNomina", "Data nomina", &Dtp(6)},
                           {"dataTermine", "Data termine", &Dtp(8)},
                           {"codiceDurata", "Durata", &TxtDurata(1)},
                           {"durataAnniEsercizi", "Anni/Esercizi", &txt(22)},
                           {"descrizioneCarica", "Descrizione Carica", &txt(42)},
                           {"descrizioneDurata", "Descrizione Durata", &txt(43)}},
                          {{&txt(42), "descrizioneCarica", true, false},
                           {TxtAltreCariche, "codiceCarica", false, false},
                           {&Dtp(6), "dataNomina", false, false},
                           {&Dtp(8), "dataTermine", false, false},
                           {&txt(43), "descrizioneDurata", true, false},
                           {&TxtDurata(1), "codiceDurata", false, false},
                           {&txt(22), "durataAnniEsercizi", true, false},
                           {&chk(6), "altraCarica", true, false}},
                          cmd_7_Aggiungi, cmd_7_Cancella, cmd_7_Salva, cmd_7_Annulla, 0);
    griglie.back().condizione = QStringLiteral("altraCarica <> 0");
    sezioni[QStringLiteral("9")] = pannelloRegistrazioni(3, 41, false, cmd_9_Aggiungi, cmd_9_Cancella, cmd_9_Salva, cmd_9_Annulla);
    sezioni[QStringLiteral("6b")] = pannelloInfoPersona(6, 9, 49, &Grid(5), cmd_6b_Aggiungi, cmd_6b_Cancella, cmd_6b_Salva, cmd_6b_Annulla);
    // The holder's kind comes before the boxes it empties; the kind of right
    // before the other right it shows. The share, the ratio and the right are
    // written only while they can be edited, the holder always.
    sezioni[QStringLiteral("6")] = pannelloSezione(5, 6, 12, "MODULO_INTP_CONFERIMENTI", "IDConferimento", "ID Conferimento",
                          colonneConferimenti(&txtStato(3)),
                          std::vector<Legame>{{&txt(13), "quotaDiPartecipazione", false, true},
                           {&txt(14), "quotapartecipazioneDecimali", false, false},
                           {&txt(15), "InRagioneDiNum", false, true},
                           {&txt(16), "InRagioneDiDenom", false, true},
                           {TxtTipoDir, "TipoDiritto", false, false},
                           {&txt(19), "AltroDiritto", true, false},
                           {&OptPersona(1), "PersonaGiuridica", true, false},
                           {&OptPersona(0), "PersonaFisica", true, false},
                           {&txt(5), "CognomeDenominazione", true, false},
                           {&txt(17), "CodiceFiscale", true, false},
                           {&txt(20), "Nome", true, false},
                           {&Dtp(1), "DataNascita", true, false},
                           {&cmbSesso(0), "Sesso", true, false},
                           {&txtStato(3), "Cittadinanza", true, false}},
                          cmd_6_Aggiungi, cmd_6_Cancella, cmd_6_Salva, cmd_6_Annulla, 0);
    griglie.back().secondaGriglia = &Grid(7);
    // Every field of a family member is written whatever the state of its control.
    sezioni[QStringLiteral("AA")] = pannelloFamiliari(4, {}, true, cmd_AA_Aggiungi, cmd_AA_Cancella, cmd_AA_Salva, cmd_AA_Annulla);
    sezioni[QStringLiteral("AC")] = pannelloCollaboratori(6, 2, {}, {}, cmd_AC_Aggiungi, cmd_AC_Cancella, cmd_AC_Salva, cmd_AC_Annulla);
}

void frm_13_ModuloIntP_nomina::CostruisciInfoControl() {
    costruisciLegami([this] { tabellaNomina(); });
}

// The code fields: those of the sections that the change window has too,
// then the states and provinces that no address block holds and the
// declaration code; the address blocks; the help anchors.
void frm_13_ModuloIntP_nomina::costruisciCampiCodice() {
    using namespace commonControlloInput;
    const char* riq1 = "Riq. 1 / DATI ANAGRAFICI";
    const char* riqAA = "Riq. AA / DATI ARTIGIANI";
    const char* riq9 = "Riq. 9 / ISCRIZIONI IN ALBI, RUOLI, ecc. DELLA PERSONA";
    const char* stato = "Codice Stato inserito non Corretto!";
    campiCodiceSezioni(riqAA, "Codice Limitazione non Corretto!");
    // The states take letters only; the family member's citizenship lists no
    // empty item.
    aggiungiCampiCodice({
        {&txtStato(0), &cmbStato(0), "TABELLA_STA", true, 1, 2, 3, FiltroPassaLettere, stato, riq1, true},
        {&txtStato(3), &cmbStato(3), "TABELLA_STA", true, 1, 2, 3, FiltroPassaLettere, stato,
         "Riq. 6 / CONFERIMENTI", true},
        {&txtStato(4), &cmbStato(4), "TABELLA_STA", false, 1, 2, 3, FiltroPassaLettere, stato,
         "Riq. AB / DATI ARTIGIANI", true},
        {&txtStato(6), &cmbStato(6), "TABELLA_STA", true, 1, 2, 3, FiltroPassaLettere, stato, kTitoloAC, true},
        {&txtStato(8), &cmbStato(8), "TABELLA_STA", false, 1, 2, 3, FiltroPassaLettere, stato, riq1, true},
        {&txtPrv(2), &CmbPrv(2), "TABELLA_PRV", false, 0, 0, 2, FiltroPassaLettere,
         "Codice Provincia inserito non Corretto!", riq9, true},
        // Its own leaving check (Codice Selezionato non Corretto!).
        {txtCodSelezionato, CmbCodSelezionato, "TABELLA_TPC", true, 0, 0, 1, FiltroPassaNumeri, "", "", false},
    });

    // The family member's state is titled "AB", his province "AA".
    indirizziSezioni("Riq. AB / DATI ARTIGIANI", riqAA);

    ancore = {{SSTab, 0, QStringLiteral("#DatiAnagrafici")},
              {SSTab, 1, QStringLiteral("#Carica")},
              {SSTab, 2, QStringLiteral("#PoteriRappresentanza")},
              {SSTab, 3, QStringLiteral("#ConferimentiQuotePrestazioni")},
              {SSTab, 4, QStringLiteral("#AltreCaricheQualifiche")},
              // Tab 5 is never shown; panel 8 shares tab 6 with panel 9.
              {SSTab, 6, QStringLiteral("#IscrizioniAlbiRuoli")},
              {SSTab, 7, QStringLiteral("#AbilitazioniProfessionali")},
              {SSTab, 8, QStringLiteral("#DatiArtigiani")},
              {SSTab, 9, QStringLiteral("#DatiINPS")}};
}

// Key filters and the clean-up of the boxes when they are left; the dates;
// the yes/no answers held in hidden boxes.
void frm_13_ModuloIntP_nomina::costruisciComportamenti() {
    // The four birth dates may not lie in the future.
    comportamentiCaselle({0, 1, 11, 36}, {6, 10, 11, 22, 34, 38, 46, 77}, true, {36, 27, 29, 41, 74});
    // Delete clears the data combo of panel 1.
    cancellabiliConTasto << &cmb(4);
    valoriNascosti.push_back({&txt(34), {{&Opt(11), QStringLiteral("S")}, {&Opt(10), QStringLiteral("N")}}, {}});
    valoriNascosti.push_back({&txt(27), {{&Opt(3), QStringLiteral("S")}, {&Opt(2), QStringLiteral("N")}}, {}});
}
