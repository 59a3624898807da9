// The INT P change window's tables: the binding list of the MODULO_INTP row
// by mode, the sections' grid panels, the code fields, the behaviours of the
// boxes, the address blocks and the help anchors.

#include "core/common/Globali.h"
#include "core/common/commonControlloInput.h"
#include "desktop/forms/intp/frm_13_ModuloIntP_modifica.h"

namespace {

const QString kTabella = QStringLiteral("MODULO_INTP");

// The bindings both modes share, through the mode's binding function lega:
// panel 1's person and the representative's answer; the artisan section's
// fields; panel AC's declaration.
template <class Lega>
void legaPersona1(frm_13_ModuloIntP_modifica& f, const Lega& lega) {
    lega(&f.Opt(0), 21, "personaFisica");
    lega(&f.Opt(1), 21, "societa");
    lega(&f.txt(0), 21, "codiceFiscale");
    lega(&f.txt(1), 21, "cognome");
    lega(&f.txt(2), 21, "nome");
    lega(&f.cmb1(0), 21, "sesso");
    lega(&f.Dtp(0), 21, "dataNascita");
    lega(&f.txtStato(0), 21, "codiceCittadinanza");
    lega(&f.txtStato(1), 21, "codiceStatoNascita");
    lega(&f.txtPrv(0), 21, "codiceProvinciaNascita");
    lega(&f.txt(37), 21, "comuneNascita");
    lega(&f.txt(29), 21, "rappresentanteDiSocieta");
}

template <class Lega>
void legaArtigiani(frm_13_ModuloIntP_modifica& f, const Lega& lega) {
    lega(&f.Dtp(10), 29, "datiArtigianiData");
    lega(f.TxtDescPartLav, 29, "datiArtigianiPartecipazioneAlLavoroVariazione");
    lega(&f.txtDescGradoPar(0), 29, "descrizioneAssunzione");
    lega(&f.txt(35), 29, "informazioniSupplementari");
}

template <class Lega>
void legaAC(frm_13_ModuloIntP_modifica& f, const Lega& lega) {
    lega(f.txtCodINPS, 33, "ac_codAziendaINPS");
    lega(&f.Dtp(40), 33, "ac_dal");
    lega(&f.Opt(8), 33, "ac_DichiarazioneCancellazione");
    lega(&f.Dtp(43), 33, "acDataFineAttivita");
    lega(f.TxtProsecuzione, 33, "ac_DichiarazioneProsecuzione");
    lega(&f.txt(11), 33, "ac_codicefiscale");
    lega(&f.Opt(6), 33, "ac_DichiarazioneIscrizione");
    lega(&f.Opt(7), 33, "ac_DichiarazioneNonIscrizione");
    lega(f.txtCodSelezionato, 33, "ac_codDichiarazione");
    lega(&f.txt(58), 33, "ac_informazioni_supplementari");
}

}  // namespace

// The MODULO_INTP row. Every record is written on every save (a hidden
// company field too). Change: panels 1, 2, 3, 5, 6, 7, 8, 9, 10, AB and AC;
// the normalisation state of the domicile only with the address library.
void frm_13_ModuloIntP_modifica::tabellaModifica() {
    auto lega = [this](ui::Control* c, int riquadro, const char* campo, bool imf = false) {
        infoControl.push_back(legame(c, kTabella, riquadro, QString::fromLatin1(campo), true, false, imf));
    };
    legaPersona1(*this, lega);
    lega(&Dtp(18), 21, "dataVariazioneDatiAnagrafici");
    lega(&txt(3), 21, "denominazioneSocieta1");
    lega(&txt(4), 21, "denominazioneSocieta2");
    lega(&txt(60), 22, "nome_email_certificata", true);
    lega(&txt(61), 22, "dominio_email_certificata", true);
    lega(&txtStato(3), 21, "StatoCostituzione");
    lega(&txt(46), 21, "codiceFiscaleSocietaRappresentante");
    // Dtp(19), the company's copy of the date, follows Dtp(18) (Dtp_Change).
    lega(&txtStato(2), 22, "codiceStato");
    lega(&txtPrv(1), 22, "codiceProvincia");
    lega(&txt(6), 22, "cap");
    lega(&txt(38), 22, "comune");
    lega(&txt(7), 22, "frazione");
    lega(&txt(8), 22, "via");
    lega(&txt(9), 22, "nrCivico");
    if (globali().normalizzatorePresente) lega(&txt(41), 22, "IQRiq2");
    lega(&txt(22), 22, "presso");
    lega(&Dtp(20), 22, "dataVariazioneResidenza");
    lega(&Dtp(22), 26, "dataVariazionePrestazioniOpera");
    lega(&txt(31), 26, "prestazioniOperaServizi");
    lega(&txt(32), 26, "partecipazioneUtili");
    lega(&Dtp(23), 26, "dataVariazioneConferimenti");
    lega(&Dtp(24), 27, "DataNomina");
    lega(&Dtp(7), 28, "dataVariazioneLimitazioni");
    lega(&Opt(27), 28, "limitazioneAttribuita");
    lega(&Opt(28), 28, "limitazioneCessata");
    lega(TxtStatoDi, 28, "codiceLimitazione");
    lega(&Dtp(8), 42, "dataVariazioneIscrizioniAlbi");
    legaArtigiani(*this, lega);
    lega(&Dtp(25), 30, "dataVariazioneAbilitazioni");
    lega(&txt(28), 30, "descrizioneAbilitazioni");
    lega(&Dtp(21), 25, "dataVariazionePoteri");
    legaAC(*this, lega);
    lega(&Dtp(2), 23, "dataVariazioneCariche");
    lega(&txt(42), 22, "prefissoTelefono");
    lega(&txt(34), 22, "nrTelefono");
    lega(&txt(30), 22, "prefissoTelefax");
    lega(&txt(27), 22, "nrTelefax");
}

// Termination: panel 1, AB and AC only. The person's date box gives the date
// of effect of the termination; both date boxes of panel 1 hold one date, so
// it is saved into dataEffettoCessazione and dataVariazioneDatiAnagrafici.
void frm_13_ModuloIntP_modifica::tabellaCessazione() {
    auto lega = [this](ui::Control* c, int riquadro, const char* campo) {
        infoControl.push_back(legame(c, kTabella, riquadro, QString::fromLatin1(campo), true));
    };
    legaPersona1(*this, lega);
    lega(&Dtp(18), 21, "dataEffettoCessazione");
    lega(&txt(3), 21, "denominazioneSocieta1");
    lega(&txt(4), 21, "denominazioneSocieta2");
    lega(&txtStato(3), 21, "StatoCostituzione");
    lega(&txt(46), 21, "codiceFiscaleSocietaRappresentante");
    lega(&Dtp(19), 21, "dataVariazioneDatiAnagrafici");
    legaArtigiani(*this, lega);
    legaAC(*this, lega);
}

// The sections' grid panels, in the order of their grids (the termination has
// AB and AC only). Each: panel, grid, detail frame, table, key, the columns of
// the grid with their titles and detail controls, the detail's bindings in
// their save order (the parent key txt(36) with them), the row limit.
void frm_13_ModuloIntP_modifica::costruisciGriglie() {
    griglie.clear();
    sezioni.clear();
    const bool modifica = modalita == QLatin1String("M");

    if (modifica) {
        sezioni[QStringLiteral("5")] = pannelloSezione(0, 25, 7, "MODULO_INTP_5_POTERI", "IDPotere", "ID Carica",
                              {{"Poteri", "Poteri", CmbPoteri},
                               {"descrizione", "Descrizione potere", &txt(12)},
                               {"codicePotere", "Carica", TxtPoteriAss}},
                              {{CmbPoteri, "Poteri", false, false},
                               {&txt(12), "descrizione", false, false},
                               {TxtPoteriAss, "codicePotere", false, false}},
                              cmd_5_Aggiungi, cmd_5_Cancella, cmd_5_Salva, cmd_5_Annulla, 5);
        sezioni[QStringLiteral("7")] = pannelloSezione(1, 27, 10, "MODULO_INTP_3_7_CARICHE", "IDCarica", "Id Carica",
                              {{"nomina", "Nomina", &Opt(24)},
                               {"conferma", "Conferma", &Opt(23)},
                               {"cessazione", "Cessazione", &Opt(22)},
                               {"codiceCarica", "Carica", TxtAltreCariche},
                               {"dataTermine", "Data termine", &Dtp(6)},
                               {"codiceDurata", "Durata", &TxtDurata(1)},
                               {"durataAnniEsercizi", "Anni/Esercizi", &txt(33)}},
                              {{&txt(48), "descrizioneCarica", true, false},
                               {TxtAltreCariche, "codiceCarica", false, false},
                               {&Dtp(6), "dataTermine", true, false},
                               {&txt(49), "descrizioneDurata", true, false},
                               {&TxtDurata(1), "codiceDurata", true, false},
                               {&txt(33), "durataAnniEsercizi", true, false},
                               {&chk(2), "altraCarica", true, false},
                               {&Opt(24), "nomina", false, false},
                               {&Opt(23), "conferma", false, false},
                               {&Opt(22), "cessazione", false, false}},
                              cmd_7_Aggiungi, cmd_7_Cancella, cmd_7_Salva, cmd_7_Annulla, 0);
        griglie.back().condizione = QStringLiteral("altraCarica <> 0");
        sezioni[QStringLiteral("9")] = pannelloRegistrazioni(2, 42, true, cmd_9_Aggiungi, cmd_9_Cancella, cmd_9_Salva, cmd_9_Annulla);
    }
    sezioni[QStringLiteral("AB")] = pannelloFamiliari(3, {.cittadinanza = 6}, false, cmd_AB_Aggiungi, cmd_AB_Cancella, cmd_AB_Salva, cmd_AB_Annulla);
    if (modifica) {
        // The holder's kind comes before the boxes it empties; the kind of
        // right before the other right it shows.
        sezioni[QStringLiteral("6")] = pannelloSezione(4, 26, 8, "MODULO_INTP_CONFERIMENTI", "IDConferimento", "ID Conferimento",
                              colonneConferimenti(&txtStato(4)),
                              std::vector<Legame>{{&txt(13), "quotaDiPartecipazione", false, true},
                               {&txt(14), "quotapartecipazioneDecimali", false, false},
                               {&txt(15), "InRagioneDiNum", false, true},
                               {&txt(16), "InRagioneDiDenom", false, true},
                               {TxtTipoDir, "TipoDiritto", false, false},
                               {&txt(19), "AltroDiritto", true, false},
                               {&txt(5), "CognomeDenominazione", false, false},
                               {&txt(17), "CodiceFiscale", false, false},
                               {&txt(20), "Nome", true, false},
                               {&Dtp(1), "DataNascita", true, false},
                               {&cmbSesso(0), "Sesso", true, false},
                               {&txtStato(4), "Cittadinanza", false, false},
                               {&OptPersona(1), "PersonaGiuridica", true, false},
                               {&OptPersona(0), "PersonaFisica", true, false}},
                              cmd_6_Aggiungi, cmd_6_Cancella, cmd_6_Salva, cmd_6_Annulla, 0);
        griglie.back().secondaGriglia = &Grid(7);
    }
    // A change or termination also has the end of the activity, the date of
    // effect and the kind of event.
    sezioni[QStringLiteral("AC")] = pannelloCollaboratori(5, 9,
                                 {{"data_fine_att", "Data Fine attività", &Dtp(41)},
                                  {"data_effetto", "Data Effetto", &Dtp(5)},
                                  {"Tipo_Evento", "Tipo Evento", &TxtTipoEvento(1)}},
                                 {{&Dtp(41), "data_fine_att", true, false},
                                  {&Dtp(5), "data_effetto", true, false},
                                  {&TxtTipoEvento(1), "Tipo_Evento", true, false}},
                                 cmd_AC_Aggiungi, cmd_AC_Cancella, cmd_AC_Salva, cmd_AC_Annulla);
    if (modifica) {
        sezioni[QStringLiteral("3")] = pannelloSezione(6, 23, 5, "MODULO_INTP_3_7_CARICHE", "IDCarica", "Id Carica",
                              {{"Nomina", "E' stata nominata", &Opt(4)},
                               {"Conferma", "E' stata confermata", &Opt(5)},
                               {"Cessazione", "E' cessata dalla", &Opt(14)},
                               {"codiceCarica", "Cod. Carica", TxtCarica},
                               {"descrizioneCarica", "Descrizione Carica", &txt(39)},
                               {"dataNotificaConferimento", "Data notifica", &Dtp(3)},
                               {"dataTermine", "Data Termine", &Dtp(4)},
                               {"codiceDurata", "Durata (Cod.)", &TxtDurata(0)},
                               {"descrizioneDurata", "Durata", &txt(40)},
                               {"durataAnniEsercizi", "durata (n° anni / esercizi)", &txt(10)},
                               {"durataDataBilancio", "durata (data del bilancio)", &Dtp(13)},
                               {"potereAgireSola", "potere di agire da sola", &chk(4)},
                               {"potereAgireCongiuntamente", "potere di agire congiuntamente", &chk(5)}},
                              {{&Opt(4), "nomina", true, false},
                               {&Opt(5), "conferma", true, false},
                               {&Opt(14), "cessazione", true, false},
                               {TxtCarica, "codiceCarica", false, false},
                               {&txt(39), "descrizioneCarica", true, false},
                               {&Dtp(3), "dataNotificaConferimento", false, false},
                               {&Dtp(4), "dataTermine", false, false},
                               {&TxtDurata(0), "codiceDurata", false, false},
                               {&txt(40), "descrizioneDurata", true, false},
                               {&txt(10), "durataAnniEsercizi", true, false},
                               {&Dtp(13), "durataDataBilancio", true, false},
                               {&chk(4), "potereAgireSola", false, false},
                               {&chk(5), "potereAgireCongiuntamente", false, false}},
                              cmd_3_Aggiungi, cmd_3_Cancella, cmd_3_Salva, cmd_3_Annulla, 0);
        griglie.back().condizione = QStringLiteral("altraCarica = 0");
        sezioni[QStringLiteral("6b")] = pannelloInfoPersona(26, 6, 43, &Grid(4), cmd_6b_Aggiungi, cmd_6b_Cancella, cmd_6b_Salva, cmd_6b_Annulla);
    }
}

// The grid panels are built at the first load only: the mode of the window
// does not change.
void frm_13_ModuloIntP_modifica::CostruisciInfoControl() {
    costruisciLegami([this] {
        if (modalita == QLatin1String("M"))
            tabellaModifica();
        else
            tabellaCessazione();
    });
}

// The code fields: code box, combo, table, the lengths looked up quietly and
// with "VALORE NON CORRETTO!", the key filter, the message of a wrong code left
// in the box. A code box of a grid's detail puts that grid into row editing
// as every detail control does.
void frm_13_ModuloIntP_modifica::costruisciCampiCodice() {
    using namespace commonControlloInput;
    const char* riq1 = "Riq. 1 / DATI ANAGRAFICI";
    const char* riqAB = "Riq. AB / DATI ARTIGIANI";
    const char* riqAC = kTitoloAC;
    const char* riq9 = "Riq. 9 / ISCRIZIONI IN ALBI, RUOLI, ecc. DELLA PERSONA";
    const char* stato = "Codice Stato inserito non Corretto!";
    const char* provincia = "Codice Provincia inserito non Corretto!";
    campiCodiceSezioni(riqAB, "Codice Limitazione Di non Corretto!");
    aggiungiCampiCodice({
        // The states and provinces that no address block holds.
        {&txtStato(0), &cmbStato(0), "TABELLA_STA", true, 1, 2, 3, FiltroPassaCaratteri, stato, riq1, true},
        {&txtStato(3), &cmbStato(3), "TABELLA_STA", false, 1, 2, 3, FiltroPassaCaratteri, stato, riq1, true},
        {&txtStato(4), &cmbStato(4), "TABELLA_STA", true, 1, 2, 3, FiltroPassaCaratteri, stato,
         "Riq. 6 / CONFERIMENTI", true},
        {&txtStato(6), &cmbStato(6), "TABELLA_STA", true, 1, 2, 3, FiltroPassaCaratteri, stato, riqAB, true},
        {&txtStato(7), &cmbStato(7), "TABELLA_STA", true, 1, 2, 3, FiltroPassaCaratteri, stato, riqAC, true},
        {&txtPrv(2), &CmbPrv(2), "TABELLA_PRV", false, 0, 0, 2, FiltroPassaLettere, provincia, riq9, true},
        {TxtPartLav, CmbPartLav, "TABELLA_APL", true, 0, 0, 2, FiltroPassaLettere,
         "Codice Partecipazione al Lavoro inserito non Corretto!", riqAB, false},
        {&TxtTipoEvento(1), &CmbTipoEvento(1), "TABELLA_TEV", false, 0, 0, 1, FiltroPassaLettere,
         "Codice Tipo Evento inserito non Corretto!", riqAC, false},
        // Its own leaving check (Codice Selezionato non Corretto!).
        {txtCodSelezionato, CmbCodSelezionato, "TABELLA_TPC", true, 0, 0, 1, FiltroPassaNumeri, "", "", false},
    });

    indirizziSezioni(riqAB);
    // Panel 2's province is titled with the seat alone.
    for (BloccoIndirizzo& b : indirizzi)
        if (b.provincia == &txtPrv(1)) b.titoloProvincia = QStringLiteral("Riq. 2 / INDIRIZZO DELLA SEDE");

    ancore = {{SSTab, 0, QStringLiteral("#DatiAnagrafici")},
              {SSTab, 1, QStringLiteral("#Carica")},
              {SSTab, 2, QStringLiteral("#PoteriRappresentanza")},
              {SSTab, 3, QStringLiteral("#ConferimentiQuotePrestazioni")},
              {SSTab, 4, QStringLiteral("#AltreCaricheQualifiche")},
              // Tab 5 is never shown.
              {SSTab, 6, QStringLiteral("#IscrizioniAlbiRuoli")},
              {SSTab, 7, QStringLiteral("#DatiArtigiani")},
              {SSTab, 8, QStringLiteral("#AbilitazioniProfessionali")},
              {SSTab, 9, QStringLiteral("#DatiINPS")}};
}

// Key filters and the clean-up of the boxes when they are left; the dates.
void frm_13_ModuloIntP_modifica::costruisciComportamenti() {
    // The four birth dates may not lie in the future.
    comportamentiCaselle({0, 1, 11, 36}, {6, 10, 18, 27, 33, 34, 77}, true, {36, 29, 74, 41});
    // Delete clears the data combo of panel 1.
    cancellabiliConTasto << &cmb(4);
    valoriNascosti.push_back({&txt(29), {{&Opt(11), QStringLiteral("S")}, {&Opt(10), QStringLiteral("N")}}, {}});
    valoriNascosti.push_back({TxtProsecuzione, {{chkDichiaraProsecuzione, QStringLiteral("X")}}, {}});
}
