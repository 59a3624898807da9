// The S5 start and change windows' tables: the binding list of the
// MODULO_S5 row, the six grid panels, the code fields, the help anchors and
// the behaviours of the boxes, options and ticks.

#include "core/common/commonControlloInput.h"
#include "desktop/forms/s5/Frm_32_ModuloS5.h"
#include "desktop/framework/GriglieComuni.h"

#include <QSet>

namespace {

using namespace commonControlloInput;

// A binding record of the form row: every one is written on every save.
InfoControl legame(ui::Control* controllo, int riquadro, const char* campo, bool migliaia, int lunghezza) {
    InfoControl r;
    r.controllo = controllo;
    r.nomeTabellaRiferimento = QStringLiteral("MODULO_S5");
    r.nomeCampoRiferimento = QString::fromLatin1(campo);
    r.coordY = riquadro;
    r.Obbligatorio = true;
    r.formattazioneMigliaia = migliaia;
    r.maxlenght = lunghezza;
    return r;
}

}  // namespace

// The MODULO_S5 row in the order of each window's list; the key box holds the
// row's key for the grid rows (written while loading).
void Frm_32_ModuloS5::CostruisciInfoControl() {
    casellaChiave().setText(QString::number(idModulo));
    infoControl.clear();
    auto lega = [this](ui::Control* c, int riquadro, const char* campo, bool migliaia = false, int lunghezza = 0) {
        infoControl.push_back(legame(c, riquadro, campo, migliaia, lunghezza));
    };
    if (inizio()) {
        lega(&txt(19), 65, "CCIAAdi");
        lega(&txt(20), 65, "numeroREA");
        lega(TxtSedeINPS, 65, "sedeCompetenzaINPS");
        lega(&txt(47), 65, "matricolaINPS");
        lega(&Dtp(1), 49, "dataInizioAttivita");
        lega(&txt(0), 51, "insegnaSede");
        lega(&txt(2), 59, "attivitaAgricola");
        lega(&txt(4), 57, "numeroAddettiDipendenti", true, 6);
        lega(&txt(5), 57, "numeroAddettIndipendenti", false, 2);
        lega(&Dtp(5), 57, "dataInizioConDipendenti");
        lega(&txt(18), 57, "nfamiliaricoadiutori", true);
        lega(&txt(17), 57, "nsociInps", true);
        lega(txtLavSerie, 57, "lavorazioneInSerie");
        lega(&Opt(0), 57, "cuafduesociart");
        lega(&Opt(1), 57, "cuafduesocicomm");
        lega(&Opt(4), 57, "cuafoltreduesoci");
        lega(&Opt(5), 57, "cuafsociouninominale");
        lega(&Opt(6), 57, "cuafcooperative");
        lega(&Dtp(9), 57, "cuafdatadelibera");
        lega(&Dtp(10), 57, "cuafdatadomanda");
        lega(&Dtp(0), 61, "dataDichiarazioneImprenditoreAgricolo");
        lega(&Chc(0), 61, "iscrizioneSezImprAgricoli");
        lega(&txt(9), 4, "numLavoratoriTempoIndeterminato", false, 4);
        lega(&txt(10), 4, "numGiornateLavorative", false, 4);
        lega(&Dtp(6), 63, "data_AC");
        lega(TxtSettMerc, 63, "codiceSettoreMerceologico");
        lega(&txt(8), 63, "superficieVendita", true, 6);
        lega(&TxtFasciaCL(0), 41, "codiceFasciaClassificazione");
        lega(&Dtp(3), 41, "dataDenunciaFasciaClassificazione");
        lega(&TxtFasciaCL(1), 41, "codice_fascia_classificazioneFacchinaggio");
        lega(&Dtp(7), 41, "data_denunciaFacchinaggio");
        lega(&txt(15), 53, "attcoincidesede");
        lega(&txt(3), 53, "attivitaPrevalente");
        lega(&txt(16), 55, "descattsec");
        lega(&Dtp(8), 55, "dtInizioattSede");
        lega(&txt(1), 55, "attivitaEsercitateSede");
        lega(&Dtp(35), 47, "dataDenunciaAutorita");
        lega(&TxtLicenza(1), 47, "codiceEnteAutoritaD");
        lega(&Dtp(18), 47, "dataComunicazioneAutorita");
        lega(&TxtLicenza(2), 47, "codiceEnteAutoritaC");
        lega(&Dtp(30), 45, "datadichiarazioneImpSoc");
        lega(TxtIscrImpSoc, 45, "IscrImpresaSociale");
        lega(&txt(22), 45, "nlavoratsvantaggiati");
        lega(&txt(23), 45, "nlavoratdisabili");
        return;
    }
    lega(&txt(7), 65, "CCIAAdi");
    lega(&txt(6), 65, "numeroREA");
    lega(TxtSedeINPS, 65, "sedeCompetenzaINPS");
    lega(&txt(47), 65, "matricolaINPS");
    lega(&Dtp(7), 52, "dataVariazioneInsegna");
    lega(&Opt(5), 52, "insegnaEliminata");
    lega(&Opt(6), 52, "insegnaAssunta");
    lega(&txt(14), 52, "insegnaSede");
    lega(&Dtp(8), 9, "dataVariazioneInizioAttivita");
    lega(chk, 9, "iniziataAttivita");
    lega(&txt(15), 9, "attivitaEsercitateSede");
    lega(&Dtp(9), 9, "dataSospensioneAttivita");
    lega(&Opt(13), 9, "sospesaTuttaAttivita");
    lega(&Opt(8), 9, "sospesaParteAttivita");
    lega(&txt(16), 9, "descrizioneAttivitaSospesa");
    lega(&Dtp(10), 9, "dataRipresaAttivita");
    lega(&Opt(10), 9, "ripresaTuttaAttivita");
    lega(&Opt(9), 9, "ripresaParteAttivita");
    lega(&txt(17), 9, "descrizioneAttivitaRipresa");
    lega(&Dtp(11), 9, "dataCessazioneParziale");
    lega(&Dtp(2), 9, "dataCessazioneTotale");
    lega(&Opt(11), 9, "cessataTuttaAttivita");
    lega(&Opt(0), 9, "cessataParteAttivita");
    lega(&txt(18), 9, "descrizioneAttivitaCessata");
    lega(&txt(19), 9, "descrizioneAttivitaRisultante");
    lega(&Dtp(14), 54, "dataVariazioneAttivitaPrevalenteImpresa");
    lega(&txt(22), 54, "attivitaPrevalente");
    lega(&Dtp(12), 60, "dataVariazioneAttivitaAgricola");
    lega(&txt(20), 60, "attivitaAgricola");
    lega(&Chc(1), 62, "iscrizioneSezImprAgricoli");
    lega(&Dtp(15), 62, "dataDichiarazioneImprenditoreAgricolo");
    lega(&Dtp(24), 24, "dataVariazioneLavoratoriTempoIndeterminato");
    lega(&txt(31), 24, "numLavoratoriTempoIndeterminato", true, 4);
    lega(&Dtp(25), 24, "dataVariazioneGiorniLavorativi");
    lega(&txt(30), 24, "numGiornateLavorative", true, 4);
    lega(&Dtp(26), 24, "dataVariazioneFamiliariPartecipi");
    lega(&Dtp(20), 64, "data_AC");
    lega(&txt(23), 64, "superficieVendita", true, 6);
    lega(TxtSettMerc, 64, "codiceSettoreMerceologico");
    lega(&Dtp(0), 58, "dataVariazioneIscrizioneAlbi");
    lega(&Dtp(22), 58, "dataVariazioneFasciaClassificazione");
    lega(&TxtFasciaCL(0), 58, "codiceFasciaClassificazione");
    lega(&Dtp(17), 58, "dataDenunciaFasciaClassificazione");
    lega(&Dtp(4), 58, "DAL_denunciaFacchinaggioMODIFICA");
    lega(&TxtFasciaCL(1), 58, "codice_fascia_classificazioneFacchinaggioMODIFICA");
    lega(&Dtp(3), 58, "data_denunciaFacchinaggioMODIFICA");
    lega(&Dtp(1), 44, "dataVariazioneLicenze");
    lega(&Dtp(23), 32, "dataCessazione");
    lega(&Opt(12), 32, "cessazioneOgniAttivita");
    lega(&Opt(14), 32, "cessioneUnaAttivita");
    lega(&Opt(15), 32, "altroMotivo");
    lega(TxtCausaCessaz, 32, "codiceCessazione");
    lega(&txt(1), 9, "descAttRisulSecondaria");
    lega(&Dtp(5), 26, "dtDataAddetti");
    lega(&txt(3), 26, "nAddettiDipendenti", true);
    lega(&txt(2), 26, "nAddettiIndipendenti");
    lega(&txt(4), 26, "nfamiliaricoadiutori", true);
    lega(&txt(5), 26, "nsociInps", true);
    lega(txtLavSerie, 26, "lavorazioneInSerie");
    lega(&Dtp(19), 26, "dataInizioConDipendenti");
    lega(&Dtp(27), 26, "dataSospConDipendenti");
    lega(&Dtp(28), 26, "dataRiattConDipendenti");
    lega(&Dtp(29), 26, "dataCessConDipendenti");
    lega(&Opt(7), 26, "cuafduesociart");
    lega(&Opt(3), 26, "cuafduesocicomm");
    lega(&Opt(4), 26, "cuafoltreduesoci");
    lega(&Opt(2), 26, "cuafsociouninominale");
    lega(&Opt(1), 26, "cuafcooperative");
    lega(&Dtp(13), 26, "cuafdatadelibera");
    lega(&Dtp(6), 26, "cuafdatadomanda");
    lega(&Dtp(35), 48, "dataDenunciaAutorita");
    lega(&TxtLicenza(1), 48, "codiceEnteAutoritaD");
    lega(&Dtp(18), 48, "dataComunicazioneAutorita");
    lega(&TxtLicenza(2), 48, "codiceEnteAutoritaC");
    lega(&Dtp(30), 46, "datadichiarazioneImpSoc");
    lega(TxtIscrImpSoc, 46, "IscrImpresaSociale");
    lega(TxtCancImpSoc, 46, "CancImpresaSociale");
    lega(&txt(8), 46, "MotivoCancImpSoc");
    lega(&txt(9), 46, "nlavoratsvantaggiati");
    lega(&txt(10), 46, "nlavoratdisabili");
}

// The six grid panels, in the order in which the save confirms their open
// rows: table, detail controls, panel, grid, buttons, detail frame, row limit.
void Frm_32_ModuloS5::costruisciGriglie() {
    using namespace GriglieComuni;
    const bool s = inizio();
    const QString padre = QStringLiteral("IDMODULO_S5");
    auto aggiungi = [this](Pannello ruolo, PannelloGriglia p, int riquadro, int g, int fra, bool frm, int aggiungi,
                           int cancella, int ok, int annulla, int limite) {
        p.riquadro = riquadro;
        p.griglia = &Grid(g);
        p.dettaglio = frm ? &Frm(fra) : &Fra(fra);
        p.pulsanti = {&Cmd(aggiungi), &Cmd(cancella), &Cmd(ok), &Cmd(annulla)};
        p.massimoRighe = limite;
        // The detail rows carry the form row's key through the window's key box.
        p.chiavePadre = &casellaChiave();
        InfoControl chiave;
        chiave.controllo = p.chiavePadre;
        chiave.nomeTabellaRiferimento = p.tabella;
        chiave.nomeCampoRiferimento = p.campoPadre;
        chiave.Obbligatorio = true;
        chiave.coordY = riquadro;
        p.infoControl.insert(p.infoControl.begin(), chiave);
        pannelli_[ruolo] = static_cast<int>(griglie.size());
        griglie.push_back(p);
    };
    // The goods and services and the ICNPO activities: one code each, in a
    // table of this form.
    auto codice = [&padre](const char* tabella, const char* chiave, const char* colonna, const char* titolo,
                           ui::TextBox* box) {
        PannelloGriglia p;
        p.tabella = QString::fromLatin1(tabella);
        p.campoChiave = QString::fromLatin1(chiave);
        p.campoPadre = padre;
        p.colonne = QString::fromLatin1(colonna);
        p.intestazioni = {p.campoChiave, QString::fromUtf8(titolo)};
        p.colonneNascoste = {0};
        InfoControl r;
        r.controllo = box;
        r.nomeTabellaRiferimento = p.tabella;
        r.nomeCampoRiferimento = p.colonne;
        p.infoControl.push_back(r);
        p.colonneDettaglio.append({1, box});
        return p;
    };
    auto familiariPartecipi = [&] {
        return grigliaFamiliariPartecipi(padre,
                                         {{"cognome", &cognomeFamiliare()},
                                          {"nome", &nomeFamiliare()},
                                          {"codiceFiscale", &codiceFiscaleFamiliare()},
                                          {"coltivatoreDiretto", &coltivatore()}},
                                         {QStringLiteral("nome"), QStringLiteral("codiceFiscale")});
    };
    auto albiRuoli = [&] {
        PannelloGriglia p = grigliaAlbiRuoli(padre,
                                {{"codiceEnte", TxtEnte, s ? QString() : QStringLiteral("Ente/Autorità")},
                                 {"codiceDenominazioneAlbo", TxtDenAlbo},
                                 {"data", &Dtp(s ? 2 : 16)},
                                 {"numero", &txt(s ? 6 : 25), QString(), true, 7},
                                 {"codiceProvincia", txtPrv},
                                 {"lettera", TxtLettera},
                                 {"altreinfo", &txt(s ? 28 : 11)}},
                                {});
        // A letter typed starts the row's editing but leaves the grid enabled.
        p.grigliaAttiva = {TxtLettera};
        return p;
    };
    auto licenzeP = [&] {
        return grigliaLicenze(padre,
                              {{"codiceEnte", &TxtLicenza(0)},
                               {"codiceDenominazioneLicenza", TxtDenLic},
                               {"data", &Dtp(s ? 4 : 21)},
                               {"numero", &txt(s ? 7 : 26), QString(), true, 7}},
                              {});
    };
    auto opereP = [&] {
        PannelloGriglia p = grigliaOpere(padre, {{"CodOpera", &TxtOpere(0)}},
                                         s ? QStringList{QStringLiteral("CodOpera")} : QStringList{});
        // The change window marks the works rows by their field 30.
        if (!s) p.campoZ = 30;
        return p;
    };
    auto beni = [&] {
        return codice("G_BENI_SERVIZI", "IDBeneServizio", "CodiceBene", "Codice Bene o Servizio", TxtBeniServizi);
    };
    auto icnpo = [&] {
        return codice("G_ATTIVITA_ICNPO", "IDAttivita", "CodiceICNPO", "Codice Attività", TxtAttICNPO);
    };
    if (s) {
        aggiungi(albi, albiRuoli(), 41, 1, 0, false, 9, 10, 3, 4, 8);
        aggiungi(licenze, licenzeP(), 43, 2, 2, false, 14, 15, 0, 1, 2);
        aggiungi(familiari, familiariPartecipi(), 4, 0, 1, true, 8, 11, 6, 7, 8);
        aggiungi(opere, opereP(), 53, 9, 16, false, 34, 35, 32, 33, 0);
        aggiungi(beniServizi, beni(), 45, 3, 6, false, 12, 13, 5, 2, 8);
        aggiungi(attivitaICNPO, icnpo(), 45, 4, 5, false, 20, 21, 19, 18, 8);
    } else {
        aggiungi(familiari, familiariPartecipi(), 24, 3, 12, false, 3, 2, 0, 1, 8);
        aggiungi(albi, albiRuoli(), 58, 0, 0, false, 6, 7, 5, 4, 8);
        aggiungi(opere, opereP(), 54, 9, 16, false, 34, 35, 32, 33, 0);
        aggiungi(licenze, licenzeP(), 44, 2, 2, false, 16, 17, 14, 15, 2);
        aggiungi(beniServizi, beni(), 46, 1, 4, false, 12, 13, 8, 9, 8);
        aggiungi(attivitaICNPO, icnpo(), 46, 4, 5, false, 20, 21, 19, 18, 8);
    }
}

// The code fields: box, combo, table, the empty first item, the lengths
// looked up, the key filter, the message of a wrong code left in the box and
// its title, and the grid whose row the box edits.
void Frm_32_ModuloS5::costruisciCampiCodice() {
    const bool s = inizio();
    const QString albo = s ? QStringLiteral("Riq. A5 / ISCRIZIONI IN ALBI, RUOLI, ELENCHI, REGISTRI etc.")
                           : QStringLiteral("Riq. B4 / ISCRIZIONI IN ALBI, RUOLI, ELENCHI, REGISTRI etc.");
    const QString sociale = s ? QStringLiteral("Riq. AL / IMPRESA SOCIALE") : QStringLiteral("Riq. BL / IMPRESA SOCIALE");
    auto campo = [this](ui::TextBox* box, ui::ComboBox* combo, const char* tabella, bool rigaVuota, int strettoDa,
                        void (*filtro)(int&), const char* messaggio, const QString& titolo, int griglia = -1) {
        CampoCodice c;
        c.codice = box;
        c.combo = combo;
        c.tabella = QString::fromLatin1(tabella);
        c.rigaVuota = rigaVuota;
        c.strettoDa = strettoDa;
        c.filtro = filtro;
        c.messaggio = QString::fromUtf8(messaggio);
        c.titolo = titolo;
        c.griglia = griglia;
        campiCodice.push_back(c);
        return &campiCodice.back();
    };
    campiCodice.reserve(16);
    campo(TxtAttICNPO, CmbAttICNPO, "TABELLA_ICN", !s, 5, FiltroPassaCifre, "Codice Attività ICNPO inserito non Corretto!",
          sociale, pannelli_[attivitaICNPO]);
    // Codes of any length: looked up at every key, a text the table lacks
    // kept until the box is left.
    campo(TxtBeniServizi, CmbBeniServizi, "TABELLA_AS1", true, 1, FiltroPassaLettere,
          "Codice Bene o Servizio inserito non Corretto!", sociale, pannelli_[beniServizi])
        ->svuotaSeAssente = false;
    campo(TxtDenAlbo, cmbDenAlbo, "TABELLA_RAL", false, 2, FiltroPassaLettere,
          "Codice Denonimazione Albo e Ruolo inserito non Corretto!", albo, pannelli_[albi]);
    campo(TxtEnte, CmbEnte, "TABELLA_ALB", false, 2, FiltroPassaCaratteriSenzaSpazi, "Codice Ente inserito non Corretto!",
          albo, pannelli_[albi]);
    campo(TxtLettera, CmbLettera, "TABELLA_LET", true, 3, FiltroPassaLettere, "Codice Lettera inserito non Corretto!",
          s ? QStringLiteral("Riq. A5 / ISCRIZIONE IN ALBI, RUOLI, ...") : QStringLiteral("Riq. B4 / ISCRIZIONE IN ALBI, RUOLI, ..."),
          pannelli_[albi]);
    campo(TxtDenLic, CmbDenLic, "TABELLA_LDN", false, 3, FiltroPassaNumeri,
          "Codice Denominazione Licenza inserito non Corretto!", QStringLiteral("Riq. A6 / LICENZE O AUTORIZZAZIONI"),
          pannelli_[licenze]);
    // The INPS office: a code shorter than four digits is let through.
    // An office chosen in the list marks the window changed, the one shown
    // chosen again too.
    CampoCodice* sede = campo(TxtSedeINPS, CmbSedeINPS, "TABELLA_CSI", true, 4, FiltroPassaNumeri,
                              "Codice Sede INPS inserito non Corretto!",
                              QStringLiteral("Riq. A / ESTREMI ISCRIZIONE DELLA DOMANDA"));
    sede->segnalaCorto = false;
    sede->modifica = CampoCodice::Modifica::casellaEScelta;
    campo(TxtSettMerc, cmbSettMerc, "TABELLA_MER", false, 1, FiltroPassaLettere,
          "Codice Settore Merceologico inserito non Corretto!",
          s ? QStringLiteral("Riq. AC / COMMERCIO AL DETTAGLIO IN SEDE FISSA (D.LGS. 114/1998)")
            : QStringLiteral("Riq. B9 / COMMERCIO AL DETTAGLIO IN SEDE FISSA (D.LGS. 114/1998)"))
        ->svuotaSeAssente = false;
    // A wrong cause takes the focus back wherever it went.
    if (!s)
        campo(TxtCausaCessaz, CmbCausaCessaz, "TABELLA_CRD", false, 2, FiltroPassaLettere,
              "Codice Causale Cessazione inserito non Corretto!",
              QStringLiteral("Riq. C3 / CANCELLAZIONE DALLA SEZIONE SPECIALE QUALIFICA IMPRENDITORI AGRICOLI"))
            ->fuocoSempre = true;
    // The classification bands: the cleaning firms' table, then the porterage firms'.
    for (int i = 0; i < 2; ++i)
        campo(&TxtFasciaCL(i), &CmbFasciaCL(i), i == 0 ? "TABELLA_CIP" : "TABELLA_CIF", true, 1, FiltroPassaLettere,
              "Codice Fascia Classificazione inserito non Corretto!", albo);
    // The licensing authority: of a licence row (0), of the notice and the
    // communication (1, 2). An empty box with an authority chosen is wrong too.
    for (int i = 0; i < 3; ++i)
        campo(&TxtLicenza(i), &CmbLicenza(i), "TABELLA_LIC", false, 2, FiltroPassaLettere, "Codice Ente inserito non Corretto!",
              i == 0 ? (s ? QStringLiteral("Riq. A6 / LICENZE O AUTORIZZAZIONI.") : QStringLiteral("Riq. B5 / LICENZE O AUTORIZZAZIONI"))
                     : (s ? QStringLiteral("Riq. A7 / DICHIARAZIONE INIZIO ATTIVITÀ O COMUNICAZIONE")
                          : QStringLiteral("Riq. B6 / DICHIARAZIONE INIZIO ATTIVITÀ O COMUNICAZIONE ")),
              i == 0 ? pannelli_[licenze] : -1)
            ->segnalaVuotoScelto = true;
    // The works: looked up quietly from the third character, with the message
    // from the sixth.
    CampoCodice* opera = campo(&TxtOpere(0), &CmbOpere(0), "TABELLA_AQL", false, 6, FiltroPassaCaratteriSenzaSpazi,
                               "Codice Opera inserito non Corretto!",
                               QString::fromUtf8("Attività prevalente dell'impresa (BC)"), pannelli_[opere]);
    opera->quietoDa = 3;
    opera->quietoA = 5;
    campo(txtPrv, CmbPrv, "TABELLA_PRV", false, 2, FiltroPassaLettere, "Codice Provincia inserito non Corretto!", albo,
          pannelli_[albi])
        ->segnalaVuotoScelto = true;

    if (s)
        ancore = {{SSTab1, 0, QStringLiteral("#riq-65")},
                  {SSTab1, 1, QStringLiteral("#NumeroAddetti")},
                  {SSTab1, 2, QStringLiteral("#InsegnaSede")},
                  {SSTab1, 3, QStringLiteral("#AttivitaAgricola")},
                  {SSTab1, 4, QStringLiteral("#LavoroPrestatoTerzi")},
                  {SSTab2, 0, QStringLiteral("#IscrizioniAlbiRuoli")},
                  {SSTab2, 1, QStringLiteral("#LicenzeAutorizzazioni")},
                  {SSTab2, 2, QStringLiteral("#DenunciaInizioAttivita")},
                  {SSTab1, 6, QStringLiteral("#ImpresaSocialeA")}};
    else
        ancore = {{SSTab1, 0, QStringLiteral("#riq-65")},
                  {SSTab1, 1, QStringLiteral("#CancellazioneSezioneSpeciale")},
                  {SSTab1, 2, QStringLiteral("#VariazioneInsegnaSede")},
                  {SSTab1, 3, QStringLiteral("#VariazioneAttivitaSede")},
                  {SSTab1, 4, QStringLiteral("#AttivitaAgricola")},
                  {SSTab1, 5, QStringLiteral("#LavoroPrestatoTerziSezB")},
                  {SSTab2, 0, QStringLiteral("#IscrizioniAlbiRuoliSezB")},
                  {SSTab2, 1, QStringLiteral("#LicenzeAutorizzazioniSezB")},
                  {SSTab2, 2, QStringLiteral("#DenunciaInizioAttivitaSezB")},
                  {SSTab1, 7, QStringLiteral("#AttivitaPrevalenteImpresa")},
                  {SSTab1, 9, QStringLiteral("#ImpresaSocialeB")}};
    sedeINPS = {TxtSedeINPS, CmbSedeINPS, QStringLiteral("MODULO_S5"), QStringLiteral("CCIAAdi")};
}

// The behaviours of the boxes (key filter, clean-up on leaving, thousands),
// the dates, the hidden value boxes and the options cleared by Delete.
void Frm_32_ModuloS5::costruisciComportamenti() {
    const bool s = inizio();
    // By box: digits only, numbers (digits and points) grouped by thousands,
    // numbers not grouped, letters.
    const QSet<int> cifre = s ? QSet<int>{5, 20, 22, 23, 47} : QSet<int>{2, 6, 9, 10, 47};
    const QSet<int> migliaia = s ? QSet<int>{4, 8, 17, 18} : QSet<int>{3, 4, 5, 23, 30, 31};
    const QSet<int> numeri = s ? QSet<int>{9, 10} : QSet<int>{};
    const int lettere = s ? 19 : 7;
    const QSet<int> nascoste = s ? QSet<int>{14, 15} : QSet<int>{0};
    // The free descriptions are cleaned again when the save starts.
    const QSet<int> descrizioni = s ? QSet<int>{0, 1, 2, 3, 28} : QSet<int>{1, 11, 15, 16, 17, 18, 19, 20, 22};
    for (int i : txt.indices()) {
        if (nascoste.contains(i)) continue;
        if (cifre.contains(i))
            comportamento(&txt(i), FiltroTasti::cifre, PuliziaUscita::numerico);
        else if (migliaia.contains(i))
            comportamento(&txt(i), FiltroTasti::numeri, PuliziaUscita::numerico, true);
        else if (numeri.contains(i))
            comportamento(&txt(i), FiltroTasti::numeri, PuliziaUscita::numerico);
        else if (i == lettere)
            comportamento(&txt(i), FiltroTasti::lettere, PuliziaUscita::testo);
        else
            comportamento(&txt(i), FiltroTasti::caratteri, PuliziaUscita::testo).alSalvataggio = descrizioni.contains(i);
    }
    for (int i : Dtp.indices()) comportamento(&Dtp(i), FiltroTasti::data, PuliziaUscita::data);

    // Hidden value boxes: a tick stands for any stored value and writes "X".
    valoriNascosti.push_back({txtLavSerie, {{ChkLavSerie, QString()}}, {}});
    if (s) {
        valoriNascosti.push_back({TxtIscrImpSoc, {{ChkIscrImpSoc, QString()}}, {}});
        valoriNascosti.push_back({&txt(15), {{&Opt(3), QStringLiteral("S")}, {&Opt(2), QStringLiteral("N")}}, {}});
    } else {
        valoriNascosti.push_back({TxtIscrImpSoc, {{&Opt(16), QStringLiteral("X")}}, {}});
        valoriNascosti.push_back({TxtCancImpSoc, {{&Opt(17), QStringLiteral("X")}}, {}});
    }
    cancellabili(Opt);
    cancellabiliConTasto << &coltivatore();
}
