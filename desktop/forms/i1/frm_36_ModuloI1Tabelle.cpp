// The I1 window's tables: the binding list of the MODULO_I1 row, the five
// grid panels, the code fields, the address blocks, the behaviours of its
// boxes and the help anchors.

#include "core/common/Globali.h"
#include "core/common/commonControlloInput.h"
#include "desktop/framework/GriglieComuni.h"
#include "desktop/framework/TabelleModulo.h"
#include "desktop/forms/i1/frm_36_ModuloI1.h"
#include "platform/ui/Look.h"

#include <QFontMetrics>

#include <utility>

// The grids' columns of names, tax codes and dates open wide enough for a
// usual value and their heading (the rows widen only a column narrower than
// their text's length in characters).
void frm_36_ModuloI1::allargaColonne() {
    for (PannelloGriglia& p : griglie) {
        ui::FlexGrid& g = *p.griglia;
        const QFontMetrics fm(g.font());
        const QStringList colonne = p.colonne.split(QLatin1Char(','));
        for (int i = 0; i < colonne.size(); ++i) {
            const QString nome = colonne.at(i).trimmed().toLower();
            const int colonna = i + 2;
            if (colonna >= g.cols() || g.colWidth(colonna) == 0) continue;
            QString campione;
            if (nome.contains(QLatin1String("codicefiscale"))) campione = QStringLiteral("RSSMRA80A01H501U");
            else if (nome.startsWith(QLatin1String("data"))) campione = QStringLiteral("01/01/2024");
            else if (nome == QLatin1String("cognome") || nome == QLatin1String("nome") || nome.startsWith(QLatin1String("comune")))
                campione = QStringLiteral("GIUSEPPE MARIA");
            const int testo = std::max(fm.horizontalAdvance(campione), fm.horizontalAdvance(p.intestazioni.value(i + 1)));
            const long voluta = ui::twips(testo + 12);
            if (g.colWidth(colonna) < voluta) g.setColWidth(colonna, voluta);
        }
    }
}

// The MODULO_I1 row in the order of its panels; every record is written on
// every save, also while its control is hidden or disabled. The
// normalisation marks of the residence and of the seat are bound only with
// the address library. The boxes whose length is fixed by the form, not by
// their column, carry it.
void frm_36_ModuloI1::CostruisciInfoControl() {
    const QString T = QStringLiteral("MODULO_I1");
    txt(54).setText(QString::number(idModulo));
    infoControl.clear();
    auto lega = [&](ui::Control* c, int riquadro, const char* campo, bool migliaia = false, bool imf = false,
                    int lunghezza = 0) {
        infoControl.push_back(tabelleModulo::legame(c, T, riquadro, QString::fromLatin1(campo), migliaia, imf, lunghezza));
    };
    const bool normalizzatore = globali().normalizzatorePresente;
    lega(&Opt(0), 85, "imprenditore_commerciale");
    lega(&Opt(1), 85, "piccolo_imprenditore");
    lega(&Opt(2), 85, "coltivatore_diretto");
    lega(&Opt(3), 85, "imprenditore_agricolo");
    lega(&dtp(8), 85, "dataCostituzione");
    lega(TxtTipologia, 85, "tipologia");
    lega(&txt(6), 1, "codiceFiscale");
    lega(&txt(0), 1, "partitaIVA");
    lega(&Com(1), 1, "sesso");
    lega(&txt(1), 1, "cognome");
    lega(&txt(2), 1, "nome");
    lega(&dtp(10), 1, "dataNascita");
    lega(&TxtStato(7), 1, "codiceCittadinanza");
    lega(&TxtStato(4), 1, "codiceStatoNascita");
    lega(&TxtPrv(0), 1, "codiceProvinciaNascita");
    lega(&txt(50), 1, "comuneNascita");
    lega(&TxtStato(5), 2, "codiceStatoResidenza");
    lega(&TxtPrv(1), 2, "codiceProvinciaResidenza");
    lega(&txt(3), 2, "cap", false, false, 5);
    lega(&txt(48), 2, "comuneResidenza");
    lega(&txt(4), 2, "frazione");
    lega(&txt(5), 2, "via");
    lega(&txt(7), 2, "nrCivico");
    if (normalizzatore) lega(&txt(53), 2, "IQRiq2");
    lega(&txt(8), 2, "pressoResidenza");
    lega(TxtLimitazioni, 14, "codiceLimitazione");
    lega(&txt(9), 3, "denominazione1");
    lega(&txt(10), 3, "denominazione2");
    lega(&txt(11), 3, "denominazione3");
    lega(&txt(12), 3, "denominazione4");
    lega(&txt(62), 3, "sigla_denominazione");
    lega(&txt(26), 31, "ac_codicefiscale");
    lega(txtCodINPS, 31, "ac_codAziendaINPS");
    lega(&dtp(13), 31, "ac_data_inizio_attivita");
    lega(&txt(58), 31, "ac_informazioni_supplementari");
    lega(&Opt(4), 31, "ac_DichiarazioneIscrizione");
    lega(&Opt(5), 31, "ac_DichiarazioneNonIscrizione");
    lega(txtCodSelezionato, 31, "ac_codDichiarazione");
    lega(&txt(32), 10, "capitale", true, false, 15);
    lega(&txt(33), 10, "capitale_decimali", false, false, 2);
    lega(&txt(27), 55, "attivita_esercitata_sede");
    lega(&txt(59), 55, "attivita_secondaria");
    lega(&dtp(14), 55, "data_inizio_att_sede");
    lega(&txt(28), 59, "attivita_agricola_impresa");
    lega(&txt(29), 53, "attivita_prevalente_impresa");
    lega(&txt(60), 53, "att_coincide_con_sede");
    lega(&dtp(0), 61, "data_dichiar_impr_agr");
    lega(&dtp(9), 49, "data_inizio_attivita");
    lega(&txt(13), 51, "insegna");
    lega(&dtp(4), 47, "dataDenunciaAutorita");
    lega(&TxtLicenza(1), 47, "codiceEnteAutoritaD");
    lega(&dtp(15), 47, "dataComunicazioneAutorita");
    lega(&TxtLicenza(2), 47, "codiceEnteAutoritaC");
    lega(&dtp(5), 63, "data_18");
    lega(&txt(36), 63, "superfice_vendita_mq", true, false, 6);
    lega(TxtSettMerc, 63, "codice_settore_merceologico");
    lega(&txt(47), 20, "descrizione_abilitazioni");
    lega(&TxtFasciaCL(0), 41, "codice_fascia_classificazione");
    lega(&dtp(2), 41, "data_denuncia");
    lega(&TxtFasciaCL(1), 41, "codice_fascia_classificazioneFacchinaggio");
    lega(&dtp(11), 41, "data_denunciaFacchinaggio");
    lega(&txt(37), 4, "lavoratori_tempo_determinato", true, false, 4);
    lega(&txt(38), 4, "giornate_lavorative", true, false, 4);
    lega(&txt(42), 6, "informazioni_supplementari");
    lega(&TxtStato(6), 5, "codiceStatoSede");
    lega(&TxtPrv(2), 5, "codiceProvinciaSede");
    lega(&txt(15), 5, "capSede", false, false, 5);
    lega(&txt(46), 5, "comuneSede");
    lega(&txt(14), 5, "frazioneSede");
    lega(&txt(17), 5, "viaSede");
    lega(&txt(16), 5, "nrCivicoSede");
    if (normalizzatore) lega(&txt(65), 5, "IQRiq5");
    lega(&txt(18), 5, "pressoSede");
    lega(&txt(19), 5, "prefissoTelefono", false, false, 4);
    lega(&txt(20), 5, "nrTelefono", false, false, 11);
    lega(&txt(21), 5, "prefissoTelefax", false, false, 4);
    lega(&txt(22), 5, "telefax", false, false, 11);
    lega(&txt(23), 5, "sito_internet", false, true);
    lega(&txt(24), 5, "indirizzo_email_nome", false, true);
    lega(&txt(25), 5, "indirizzo_email_sito", false, true);
    lega(&txt(63), 5, "dominio_email_certificata", false, true);
    lega(&txt(64), 5, "nome_email_certificata", false, true);
    lega(TxtSedeINPS, 5, "sedeCompetenzaINPS");
    lega(&txt(30), 57, "numeroDipendenti", true, false, 6);
    lega(&txt(31), 57, "numeroCollaboratori", false, false, 2);
    lega(&dtp(12), 57, "dataInizioConDipendenti");
    lega(txtLavSerie, 57, "lavorazioneInSerie");
    lega(TxtCuafScelta, 57, "cuafSceltaIndividuale");
}

// The five grid panels, in the order of their grids: licences (Grid(0)),
// the relatives taking part (Grid(2)), the family collaborators (Grid(3)),
// registers and rolls (Grid(4)) and the owner's collaborators (Grid(5)).
// The rows of the first four are confirmed by "&Applica"; the
// collaborator's detail lies over panel AC with its own buttons.
void frm_36_ModuloI1::costruisciGriglie() {
    using GriglieComuni::Dettaglio;
    const QString padre = QStringLiteral("IDMODULO_I1");
    auto pannello = [this](PannelloGriglia p, int riquadro, int griglia, int fra, int aggiungi, int cancella, int ok,
                           int annulla, int limite, const char* titoloChiave) {
        p.riquadro = riquadro;
        p.griglia = &Grid(griglia);
        p.dettaglio = &Fra(fra);
        p.pulsanti = {&cmd(aggiungi), &cmd(cancella), &cmd(ok), &cmd(annulla)};
        p.massimoRighe = limite;
        p.intestazioni[0] = QString::fromUtf8(titoloChiave);
        griglie.push_back(p);
        return &griglie.back();
    };

    PannelloGriglia* licenze = pannello(
        GriglieComuni::grigliaLicenze(padre,
                                      {{"codiceEnte", &TxtLicenza(0), QStringLiteral("Codice Ente")},
                                       {"codiceDenominazioneLicenza", TxtDenLic,
                                        QStringLiteral("Codice Denominazione Licenza")},
                                       {"data", &dtp(3)},
                                       {"numero", &txt(35), QString(), true, 10}},
                                      {}),
        43, 0, 6, 16, 17, 1, 0, 2, "ID Licenza");
    licenze->senzaConferma = true;
    licenze->dopoOk = [this] { validaPannello(43, SSTab4); };

    PannelloGriglia* partecipi = pannello(
        GriglieComuni::grigliaFamiliariPartecipi(
            padre,
            {{"cognome", &txt(39)}, {"nome", &txt(40)}, {"codiceFiscale", &txt(41)}, {"coltivatoreDiretto", cmbColDiretto}},
            {}),
        4, 2, 1, 6, 11, 4, 5, 8, "ID Familiari Partecipi");
    partecipi->senzaConferma = true;
    partecipi->controlloRiga = [this] { return controllaFamiliarePartecipe(); };
    partecipi->dopoOk = [this] { validaPannello(4, SSTab1); };

    PannelloGriglia* familiari = pannello(
        GriglieComuni::dichiara(GriglieComuni::familiariCollaboratori(), padre,
                                {{"cognome", &txt(43)},
                                 {"nome", &txt(44)},
                                 {"codiceFiscale", &txt(45)},
                                 {"dataNascita", &dtp(6)},
                                 {"sesso", &Com(0)},
                                 {"codiceCittadinanza", &TxtStato(2)},
                                 {"codiceStatoNascita", &TxtStato(3)},
                                 {"codiceProvinciaNascita", &TxtPrv(6)},
                                 {"comune_nascita", &txt(49)},
                                 {"codiceGradoParentela", &TxtGradoPar(1)},
                                 {"descrizioneGradoParentela", &txtDescGradoPar(1)},
                                 {"dataInizioCollaborazione", &dtp(7)},
                                 {"iscrizione", &txt(57)}},
                                {QStringLiteral("codiceProvinciaNascita"), QStringLiteral("descrizioneGradoParentela"),
                                 QStringLiteral("iscrizione")}),
        6, 3, 5, 14, 15, 10, 9, 0, "ID Familiare");
    familiari->senzaConferma = true;
    familiari->controlloRiga = [this] { return controllaFamiliareCollaboratore(); };
    familiari->dopoOk = [this] { validaPannello(6, SSTab1); };
    // A new family collaborator is Italian and born in Italy until told
    // otherwise: the row counts as edited at once.
    familiari->presetAggiungi = [this] {
        TxtStato(2).setText(QStringLiteral("I"));
        TxtStato(3).setText(QStringLiteral("I"));
    };

    PannelloGriglia* albi = pannello(
        GriglieComuni::grigliaAlbiRuoli(padre,
                                        {{"codiceEnte", TxtEnte, QStringLiteral("Codice Ente")},
                                         {"codiceDenominazioneAlbo", TxtDenAlbo, QStringLiteral("Codice Denominazione Albo")},
                                         {"lettera", TxtLettera, QStringLiteral("Codice Lettera")},
                                         {"data", &dtp(1)},
                                         {"numero", &txt(34), QString(), true, 7},
                                         {"codiceProvincia", &TxtPrv(5), QStringLiteral("Codice Provincia")}},
                                        {QStringLiteral("codiceProvincia")}),
        41, 4, 7, 12, 13, 8, 7, 8, "ID Albo Ruolo");
    albi->senzaConferma = true;
    albi->controlloRiga = [this] { return controllaAlboRuolo(); };
    albi->dopoOk = [this] { validaPannello(41, SSTab4); };

    std::vector<Dettaglio> collaboratore = {{"cognome", &txt(82)},
                                            {"nome", &txt(83)},
                                            {"codiceFiscale", &txt(84)},
                                            {"dataNascita", &dtp(18)},
                                            {"sesso", &cmbSesso(1)},
                                            {"codiceCittadinanza", &TxtStato(0)},
                                            {"codiceStatoNascita", &TxtStato(1)},
                                            {"codiceProvinciaNascita", &TxtPrv(3)},
                                            {"comune_nascita", &txtComune(4)},
                                            {"codiceGradoParentela", &TxtGradoPar(0)},
                                            {"codiceProvincia", &TxtPrv(4)},
                                            {"CAP", &txt(77), QString(), true, 5},
                                            {"comune", &txtComune(0)},
                                            {"frazione", &txt(79)},
                                            {"via", &txt(80)},
                                            {"nrCivico", &txt(68)},
                                            {"Qualifica_Preposto", &txt(74)},
                                            {"data_inizio_att", &dtp(16)}};
    // The residence's normalisation state, in a box the user cannot change,
    // is written with the row as every other column (a binding that is not
    // mandatory skips a disabled box).
    QStringList obbligatori{QStringLiteral("codiceProvinciaNascita"), QStringLiteral("codiceProvincia"),
                            QStringLiteral("Qualifica_Preposto")};
    if (globali().normalizzatorePresente) {
        collaboratore.push_back({"IQRiqAC", &txt(67), QString(), false});
        obbligatori << QStringLiteral("IQRiqAC");
    }
    DettaglioCollaboratori::Dichiarazione ac;
    ac.apri = cmdDettagli;
    ac.statoResidenza = &TxtStato(9);
    ac.persone = CmbAnagraficaAC;
    ac.cerca = {&cmdCerca(5)};
    ac.schede = SSTab1;
    ac.controllo = [this] { return controllaCollaboratore(); };
    // The detail takes the place of the declaration's frames.
    ac.allApertura = [this](bool) {
        Frm(0).setVisible(false);
        Frm(1).setVisible(false);
    };
    ac.allaChiusura = [this] {
        if (SSTab1->tab() == 3) mostraFrameDichiarazione();
    };
    collaboratori.dichiara(*pannello(GriglieComuni::grigliaCollaboratori(padre, collaboratore, obbligatori), 31, 5, 9, 20,
                                     21, 22, 23, 0, "IDCollaboratore"),
                           std::move(ac));
}

// The code fields the skeleton keeps: code box, combo, table, blank first
// row, the lengths looked up quietly and with "VALORE NON CORRETTO!", the
// key filter, the leaving check's message and title, the grid whose row the
// box edits. The states and provinces of the addresses come with their
// blocks; the type of application, the commercial sector and the reason of
// the INPS declaration have rules of their own (frm_36_ModuloI1Input.cpp).
void frm_36_ModuloI1::costruisciCampiCodice() {
    using namespace commonControlloInput;
    const QString t15 = QStringLiteral("Riq. 15 / ISCRIZIONI IN ALBI, RUOLI, ELENCHI, REGISTRI ETC.");
    const QString t16 = QStringLiteral("Riq. 16 / LICENZE O AUTORIZZAZIONI");
    const QString t17 = QStringLiteral("Riq. 17 / DICHIARAZIONE INIZIO ATTIVITA' O COMUNICAZIONE");
    const QString tAC = QStringLiteral("Riq. AC / INPS-ASSICURAZIONE PREVIDENZIALE COMMERCIO");
    const QString tAA = QStringLiteral("Riq. AA / DATI ARTIGIANI");
    // The leaving checks: the length of the code, the pair of code and
    // combo, a selection only.
    enum Controllo { lunghezza, coppia, selezione };
    struct Voce {
        ui::TextBox* codice;
        ui::ComboBox* combo;
        const char* tabella;
        bool rigaVuota;
        int n;
        Controllo controllo;
        void (*filtro)(int&);
        const char* messaggio;
        QString titolo;
        int griglia;
    };
    const Voce voci[] = {
        {TxtLimitazioni, CmbLimitazioni, "TABELLA_CAG", false, 2, coppia, FiltroPassaLettere,
         "Codice Limitazioni inserito non Corretto!",
         QStringLiteral("Riq. 3 / LIMITAZIONE ALLA CAPACITA' D'AGIRE DELL'IMPRENDITORE"), -1},
        {TxtEnte, CmbEnte, "TABELLA_ALB", false, 2, lunghezza, FiltroPassaLettere, "Codice Ente inserito non Corretto!",
         t15, kAlbi},
        {TxtDenAlbo, cmbDenAlbo, "TABELLA_RAL", false, 2, lunghezza, FiltroPassaLettere,
         "Codice Denonimazione Albo e Ruolo inserito non Corretto!", t15, kAlbi},
        {TxtLettera, CmbLettera, "TABELLA_LET", true, 3, lunghezza, FiltroPassaLettere,
         "Codice Lettera inserito non Corretto!", QStringLiteral("Riq. 15 / ISCRIZIONE IN ALBI, RUOLI, ..."), kAlbi},
        {&TxtPrv(5), &CmbPrv(5), "TABELLA_PRV", false, 2, coppia, FiltroPassaLettere,
         "Codice Provincia inserito non Corretto!", t15, kAlbi},
        {&TxtFasciaCL(0), &CmbFasciaCL(0), "TABELLA_CIP", true, 1, selezione, FiltroPassaLettere,
         "Codice Fascia Classificazione inserito non Corretto!", t15, -1},
        {&TxtFasciaCL(1), &CmbFasciaCL(1), "TABELLA_CIF", true, 1, selezione, FiltroPassaLettere,
         "Codice Fascia Classificazione inserito non Corretto!", t15, -1},
        {&TxtLicenza(0), &CmbLicenza(0), "TABELLA_LIC", false, 2, coppia, FiltroPassaLettere,
         "Codice Licenza inserito non Corretto!", t16, kLicenze},
        {TxtDenLic, CmbDenLic, "TABELLA_LDN", false, 3, lunghezza, FiltroPassaNumeri,
         "Codice Denominazione Licenza inserito non Corretto!", t16, kLicenze},
        {&TxtLicenza(1), &CmbLicenza(1), "TABELLA_LIC", false, 2, coppia, FiltroPassaLettere,
         "Codice Licenza inserito non Corretto!", t17, -1},
        {&TxtLicenza(2), &CmbLicenza(2), "TABELLA_LIC", false, 2, coppia, FiltroPassaLettere,
         "Codice Licenza inserito non Corretto!", t17, -1},
        {&TxtGradoPar(0), &CmbGradoPar(0), "TABELLA_PAR", false, 2, coppia, FiltroPassaLettere,
         "Codice Grado Parentela inserito non Corretto!", tAC, kCollaboratori},
        {&TxtGradoPar(1), &CmbGradoPar(1), "TABELLA_PAR", false, 2, coppia, FiltroPassaLettere,
         "Codice Grado Parentela inserito non Corretto!", tAA, kFamiliari},
        {TxtSedeINPS, CmbSedeINPS, "TABELLA_CSI", true, 4, selezione, FiltroPassaNumeri,
         "Codice Sede INPS inserito non Corretto!", QStringLiteral("Riq. 5 / SEDE DELL' IMPRESA"), -1},
        // The reason's leaving check is its own (a warning).
        {txtCodSelezionato, CmbCodSelezionato, "TABELLA_TPC", true, 1, selezione, FiltroPassaNumeri, "", QString(), -1},
    };
    for (const Voce& v : voci)
        campiCodice.push_back(tabelleModulo::campoCodice({v.codice, v.combo, v.tabella, v.rigaVuota, 0, 0, v.n, 0, v.filtro,
                                                          v.messaggio, v.titolo, v.controllo != selezione,
                                                          v.controllo == coppia, v.griglia}));
    // The citizenships: a country code looked up from its first letter,
    // refused loudly from the third; Italy first in the list.
    const std::pair<int, QString> cittadinanze[] = {
        {7, QStringLiteral("Riq. 1 / DATI ANAGRAFICI DELL'IMPRENDITORE")}, {0, tAC}, {2, tAA}};
    for (const auto& [i, titolo] : cittadinanze)
        campiCodice.push_back(tabelleModulo::cittadinanza(TxtStato(i), CmbStato(i), titolo,
                                                          i == 0 ? kCollaboratori : i == 2 ? kFamiliari : -1));

    ancore = {{SSTab1, 0, QStringLiteral("#TipoDomanda")},
              {SSTab1, 2, QStringLiteral("#SedeImpresa")},
              {SSTab1, 3, QStringLiteral("#DatiINPS")},
              {SSTab1, 6, QStringLiteral("#AmmontareCapitale")},
              {SSTab1, 8, QStringLiteral("#LavoroPrestatoTerziEFamiliari")},
              {SSTab1, 9, QStringLiteral("#DatiArtigiani")},
              {SSTab1, 10, QStringLiteral("#AbilitazioniProfessionali")},
              {SSTab2, 0, QStringLiteral("#DatiAnagrafici")},
              {SSTab2, 1, QStringLiteral("#ResidenzaAnagrafica")},
              {SSTab2, 2, QStringLiteral("#LimitazioneCapacitaAgire")},
              {SSTab2, 3, QStringLiteral("#Ditta")},
              {SSTab2, 4, QStringLiteral("#DataInizioAttivita")},
              {SSTab3, 0, QStringLiteral("#AttivitaNonAgricole")},
              {SSTab3, 1, QStringLiteral("#AttivitaAgricola")},
              {SSTab3, 2, QStringLiteral("#AttivitaPrevalente")},
              {SSTab4, 0, QStringLiteral("#IscrizioniAlbiRuoli")},
              {SSTab4, 1, QStringLiteral("#LicenzeAutorizzazioni")},
              {SSTab4, 2, QStringLiteral("#DenunciaInizioAttivita")},
              {SSTab4, 3, QStringLiteral("#CommercioDettaglio")}};
}

// The behaviours of the window's boxes, the hidden value boxes behind the
// options and ticks, the address blocks and the INPS office rule.
void frm_36_ModuloI1::costruisciComportamenti() {
    const QList<int> numeri{0, 30, 32, 36, 37, 38};
    const QList<int> cifre{3, 15, 20, 22, 31, 33, 77};
    const QList<int> imf{23, 24, 25, 63, 64};
    const QList<int> soloCifre{0, 3, 15, 20, 22, 30, 31, 32, 36, 37, 38, 77};
    const QList<int> migliaia{30, 32, 36, 37, 38};
    // The form row's key and the hidden value boxes are never typed into.
    const QList<int> nascoste{52, 53, 54, 55, 56, 57, 60, 65, 66, 67, 74};
    for (int i : txt.indices()) {
        if (nascoste.contains(i)) continue;
        FiltroTasti filtro = FiltroTasti::caratteri;
        if (numeri.contains(i)) filtro = FiltroTasti::numeri;
        else if (cifre.contains(i)) filtro = FiltroTasti::cifre;
        else if (imf.contains(i)) filtro = FiltroTasti::caratteriIMF;
        PuliziaUscita pulizia = PuliziaUscita::testo;
        if (i == 33) pulizia = PuliziaUscita::decimali;
        else if (soloCifre.contains(i)) pulizia = PuliziaUscita::numerico;
        else if (imf.contains(i)) pulizia = PuliziaUscita::testoIMF;
        ComportamentoTesto& c = comportamento(&txt(i), filtro, pulizia, migliaia.contains(i));
        if (i == 33) c.importo = &txt(32);
    }
    for (int i : dtp.indices()) comportamento(&dtp(i), FiltroTasti::data, PuliziaUscita::data).dataNascita =
        i == 6 || i == 10 || i == 18;
    for (int i : txtComune.indices()) comportamento(&txtComune(i), FiltroTasti::caratteri);
    comportamento(txtCodINPS, FiltroTasti::cifre, PuliziaUscita::numerico);
    comportamento(TxtTipologia, FiltroTasti::caratteriSenzaSpazi);
    comportamento(TxtSettMerc, FiltroTasti::lettere);

    auto coppia = [this](ui::TextBox* casella, ui::OptionButton* si, ui::OptionButton* no) {
        valoriNascosti.push_back({casella, {{si, QStringLiteral("S")}, {no, QStringLiteral("N")}}, {}});
    };
    coppia(&txt(60), &Opt(6), &Opt(7));
    coppia(&txt(74), &Opt(16), &Opt(17));
    valoriNascosti.push_back({&txt(57), {{&Chc(2), QStringLiteral("I")}}, {}});
    // Any stored value ticks these boxes; a tick writes "X".
    valoriNascosti.push_back({txtLavSerie, {{ChkLavSerie, QString()}}, {}});
    valoriNascosti.push_back({TxtCuafScelta, {{chkCuafScelta, QString()}}, {}});
    for (int i : {0, 1}) valoriNascosti.push_back({&TxtScrittureContab(i), {{&ChkScrittureContab(i), QString()}}, {}});
    cancellabili(Opt, ui::vbKeySpace);
    cancellabili(Chc, ui::vbKeySpace);
    // The sex boxes are cleared by Delete alone (Com_KeyDown).
    for (ui::Control* c : std::initializer_list<ui::Control*>{cmbColDiretto, ChkLavSerie, chkCuafScelta})
        cancellabiliConTasto << c;

    // The addresses: the entrepreneur's place of birth and residence, the
    // seat, and the places in the grid details (checked when their row is
    // stored).
    const QString tAC = QStringLiteral("Riq. AC / INPS-ASSICURAZIONE PREVIDENZIALE COMMERCIO");
    auto blocco = [this](int riquadro, const QString& titoloCodici, const QString& titoloComune, ui::SSTab* schede,
                         int scheda, int stato, int provincia, ui::TextBox* comune, ui::CommandButton* cerca) {
        BloccoIndirizzo b;
        b.riquadro = riquadro;
        b.titoloCodici = titoloCodici;
        b.titoloComune = titoloComune;
        b.schede = schede;
        b.scheda = scheda;
        b.stato = &TxtStato(stato);
        b.comboStato = &CmbStato(stato);
        b.provincia = &TxtPrv(provincia);
        b.comboProvincia = &CmbPrv(provincia);
        b.comune = comune;
        b.cerca = cerca;
        indirizzi.push_back(b);
        return &indirizzi.back();
    };
    // The save checks the places of birth, residence and seat among its own
    // checks, after the fields and the open rows; birth and residence under
    // one warning of its own.
    blocco(1, QStringLiteral("Riq. 1 / DATI ANAGRAFICI DELL'IMPRENDITORE"), QString(), SSTab2, 0, 4, 0, &txt(50),
           &cmdCerca(0))
        ->controlloAlSalvataggio = false;
    BloccoIndirizzo* residenza = blocco(2, QStringLiteral("Riq. 2 / RESIDENZA ANAGRAFICA DELL'IMPRENDITORE"), QString(),
                                        SSTab2, 1, 5, 1, &txt(48), &cmdCerca(3));
    residenza->controlloAlSalvataggio = false;
    residenza->frazione = &txt(4);
    residenza->via = &txt(5);
    residenza->civico = &txt(7);
    residenza->cap = &txt(3);
    residenza->normalizzazione = &txt(53);
    // The seat's search and its municipality's look-up follow the seat's
    // own country code.
    BloccoIndirizzo* sede =
        blocco(5, QStringLiteral("Riq. 5 / SEDE DELL'IMPRESA"),
               QStringLiteral("Riq. 5 / SEDE DELL' IMPRESA (Impostazioni nella Cartella Dati Generali)"), SSTab1, 2, 6,
               2, &txt(46), &cmdCerca(2));
    sede->frazione = &txt(14);
    sede->via = &txt(17);
    sede->civico = &txt(16);
    sede->cap = &txt(15);
    sede->normalizzazione = &txt(65);
    sede->controlloAlSalvataggio = false;
    blocco(6, QStringLiteral("Riq. AA / DATI ARTIGIANI"), QStringLiteral("Riq. AA / DATI ARTIGIANI"), SSTab1, 9, 3, 6,
           &txt(49), &cmdCerca(1))
        ->controlloAlSalvataggio = false;
    blocco(31, tAC, tAC, SSTab1, 3, 1, 3, &txtComune(4), &cmdCerca(4))->controlloAlSalvataggio = false;
    BloccoIndirizzo* residenzaAC = blocco(31, tAC, tAC, SSTab1, 3, 9, 4, &txtComune(0), &cmdCerca(5));
    // The collaborator's residence is in Italy: its hidden country box holds "I".
    residenzaAC->comboStato = nullptr;
    residenzaAC->frazione = &txt(79);
    residenzaAC->via = &txt(80);
    residenzaAC->civico = &txt(68);
    residenzaAC->cap = &txt(77);
    residenzaAC->normalizzazione = &txt(67);
    residenzaAC->normalizza = &cmdNormalizza(2);
    residenzaAC->controlloAlSalvataggio = false;

    sedeINPS = {TxtSedeINPS, CmbSedeINPS, QStringLiteral("PRATICHE"), QStringLiteral("CCIAA")};
}
