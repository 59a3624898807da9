// The SE opening window: its tabs, the binding list of the MODULO_SE row,
// its three grid panels and the rules of its controls.

#include "desktop/forms/se_b_cf/frm_39_ModuloSE_istituzione.h"

#include "desktop/framework/GriglieComuni.h"
#include "desktop/framework/Impaginazione.h"

#include <QVBoxLayout>

using impaginazione::Allarga;
using impaginazione::Pagina;

frm_39_ModuloSE_istituzione::frm_39_ModuloSE_istituzione()
    : FormModuloSE(QStringLiteral("frm_39_ModuloSE_istituzione"),
                   QStringLiteral("(39 I) Modulo SE - Istituzione sede secondaria"), 1) {
    costruisciSchede();
    costruisciPannelli();
}

frm_39_ModuloSE_istituzione::~frm_39_ModuloSE_istituzione() = default;

void frm_39_ModuloSE_istituzione::costruisciSchede() {
    resize(1000, 680);
    auto* principale = new QVBoxLayout(body());
    SSTab1 = impaginazione::nominato(new ui::SSTab(body(), 5), QStringLiteral("SSTab1"));
    const char* const schede[] = {"Estremi Iscrizione (A)", "Estremi dell'atto (B)", "Sedi (A1-A3)",
                                  "Attività / Addetti (A4-A5-A6)", "Titoli (A7-A8-A9-A10)"};
    for (int t = 0; t < 5; ++t) SSTab1->setTabCaption(t, QString::fromUtf8(schede[t]));
    schedePrincipali = SSTab1;
    principale->addWidget(SSTab1, 1);
    principale->addWidget(barraComandi());
    // The form row's key, which the grid rows carry.
    txt.add(25, impaginazione::casellaNascosta(body()));
    int nLbl = 0;
    const Elenco province{"TABELLA_PRV"};

    // ---- A: the office's registration --------------------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab1, 0);
        auto* col = impaginazione::colonna(p);
        auto* f = fra.add(0, new ui::Frame(p));
        Pagina(f)
            .intera(titolo(f, "A / ESTREMI D'ISCRIZIONE  "))
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("Nr. R.E.A. sede secondaria"), {casella(0, f, 110)}, Allarga::nessuno)
            .riga(QStringLiteral("C.C.I.A.A. sede secondaria"), {combo(0, f, province)}, Allarga::nessuno);
        col->addWidget(f);
        col->addStretch(1);
    }

    // ---- B: the acts ------------------------------------------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab1, 1);
        auto* col = impaginazione::colonna(p);
        col->addWidget(titolo(p, "B / ESTREMI DELL'ATTO"));
        grid.add(0, new ui::FlexGrid(p))->setMinimumHeight(140);
        col->addWidget(&grid(0));
        cmd_B_Aggiungi = pulsante(p, "cmd_B_Aggiungi", "A&ggiungi");
        cmd_B_Cancella = pulsante(p, "cmd_B_Cancella", "Canc&ella");
        col->addLayout(impaginazione::fila({cmd_B_Aggiungi, cmd_B_Cancella}));
        auto* d = fra.add(1, new ui::Frame(p));
        coppieAtto(d, 0);
        cmd_Cerca.add(1, new ui::CommandButton(d, QStringLiteral("Ce&rca")));
        cmd_Cerca.add(2, new ui::CommandButton(d, QStringLiteral("Ce&rca")));
        cmd_B_Annulla = pulsante(d, "cmd_B_Annulla", "Annulla");
        cmd_B_Salva = pulsante(d, "cmd_B_Salva", "Salva");
        Pagina(d)
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("Forma Atto"), {txtFormaAtto, CmbFormaAtto})
            .riga(QStringLiteral("Codice Atto"), {txtCodAtto, CmbCodAtto})
            .riga(QStringLiteral("Data Atto"), {data(1, d)}, Allarga::nessuno)
            .riga(QStringLiteral("Numero Repertorio"), {casella(11, d, 160)}, Allarga::nessuno)
            .riga(QStringLiteral("Notaio Rogante/Autenticante"), {casella(10, d)})
            .riga(QStringLiteral("Codice Fiscale del Notaio"), {casella(13, d, 180)}, Allarga::nessuno)
            .riga(QStringLiteral("Comune sede notarile"), {casella(14, d), &cmd_Cerca(1)})
            .riga(QStringLiteral("Provincia sede notarile"), {combo(6, d, province)}, Allarga::nessuno)
            .riga(QStringLiteral("Data Reg. Atto"), {data(0, d)}, Allarga::nessuno)
            .riga(QStringLiteral("Nr. registrazione"), {casella(12, d, 160)}, Allarga::nessuno)
            .riga(QStringLiteral("Comune Ufficio Registro"), {casella(15, d), &cmd_Cerca(2)})
            .riga(QStringLiteral("Provincia Ufficio Registro"), {combo(7, d, province)}, Allarga::nessuno)
            .intera(impaginazione::fila({}, {cmd_B_Annulla, cmd_B_Salva}));
        col->addWidget(d);
        col->addStretch(1);
    }

    // ---- A1-A3: the address and the sign ----------------------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab1, 2);
        auto* col = impaginazione::colonna(p);
        auto* f = fra.add(2, new ui::Frame(p, QStringLiteral("A1/ INDIRIZZO DELLA SEDE SECONDARIA")));
        cmd_Cerca.add(0, new ui::CommandButton(f, QStringLiteral("Cerca")));
        chk.add(0, new ui::CheckBox(f, QString::fromUtf8("All'indirizzo della sede secondaria era ubicata una unità "
                                                          "locale della stessa impresa")));
        Pagina(f)
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("Stato"), {combo(1, f, {"TABELLA_STA"})}, Allarga::nessuno)
            .riga(QStringLiteral("Provincia"), {combo(2, f, province)}, Allarga::nessuno)
            .riga(QStringLiteral("Comune"), {casella(26, f), &cmd_Cerca(0)})
            .riga(QString::fromUtf8("Frazione o località"), {casella(1, f)})
            .riga(QStringLiteral("CAP"), {casella(2, f, 70)}, Allarga::nessuno)
            .riga(QStringLiteral("Via, viale, piazza, ecc."), {casella(3, f)})
            .riga(QStringLiteral("Nr. civico"), {casella(4, f, 90)}, Allarga::nessuno)
            .riga(QStringLiteral("Presso o altre indicazioni"), {casella(23, f)})
            .riga(QStringLiteral("Telefono"), {casella(5, f, 60), casella(6, f, 130)}, Allarga::nessuno)
            .riga(QStringLiteral("Telefax"), {casella(7, f, 60), casella(8, f, 130)}, Allarga::nessuno)
            .intera(&chk(0));
        col->addWidget(f);
        auto* s = fra.add(7, new ui::Frame(p, QStringLiteral("A3/ INSEGNA DELLA SEDE SECONDARIA")));
        Pagina(s).etichette(lbl, nLbl).riga(QStringLiteral("Insegna"), {casella(9, s)});
        col->addWidget(s);
        col->addStretch(1);
    }

    // ---- A4-A6: activities and staff ------------------------------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab1, 3);
        auto* col = impaginazione::colonna(p);
        auto multiriga = [this](int i, QWidget* genitore) {
            auto* t = txt.add(i, new ui::TextBox(genitore, true));
            t->setMinimumHeight(70);
            return t;
        };
        auto* f = fra.add(8, new ui::Frame(p));
        Pagina(f)
            .intera(titolo(f, "A4 / ATTIVITÀ PREVALENTE NELLA SEDE SECONDARIA"))
            .intera(multiriga(16, f))
            .intera(titolo(f, "A5 / ALTRE ATTIVITÀ NELLA SEDE SECONDARIA"))
            .intera(multiriga(17, f))
            .intera(titolo(f, "A6 / NUMERO DI ADDETTI OCCUPATI NELLA SEDE SECONDARIA"))
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("Numero di addetti dipendenti"), {casella(18, f, 80)}, Allarga::nessuno)
            .riga(QStringLiteral("Numero di addetti indipendenti"), {casella(19, f, 80)}, Allarga::nessuno)
            .intera(new ui::Label(f, QString::fromUtf8("Se l'attività è soggetta ad autorizzazione, denuncia, "
                                                        "comunicazione, vedi quadri A7, A8, A9 Se è commercio al "
                                                        "dettaglio in sede fissa, vedi quadro A10")));
        col->addWidget(f);
        col->addStretch(1);
    }

    // ---- A7-A10: the titles ------------------------------------------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab1, 4);
        auto* col = impaginazione::colonna(p);
        SSTab2 = impaginazione::nominato(new ui::SSTab(p, 2), QStringLiteral("SSTab2"));
        SSTab2->setTabCaption(0, QStringLiteral("Iscrizioni in Albi (A7)"));
        SSTab2->setTabCaption(1, QStringLiteral("Licenze o Autorizzazioni (A8)"));
        col->addWidget(SSTab2);
        // The rolls and the licences: a grid, its two buttons and its detail.
        struct Elementi {
            int scheda, griglia, dettaglio;
            ui::CommandButton **aggiungi, **cancella, **annulla, **salva;
            const char* prefisso;
        };
        const Elementi elementi[] = {
            {0, 1, 3, &cmd_A7_Aggiungi, &cmd_A7_Cancella, &cmd_A7_Annulla, &cmd_A7_Salva, "cmd_A7_"},
            {1, 2, 4, &cmd_A8_Aggiungi, &cmd_A8_Cancella, &cmd_A8_Annulla, &cmd_A8_Salva, "cmd_A8_"}};
        for (const Elementi& e : elementi) {
            QWidget* pagina = impaginazione::paginaScorrevole(*SSTab2, e.scheda);
            auto* c = impaginazione::colonna(pagina);
            grid.add(e.griglia, new ui::FlexGrid(pagina))->setMinimumHeight(90);
            c->addWidget(&grid(e.griglia));
            const QString prefisso = QString::fromLatin1(e.prefisso);
            *e.aggiungi = impaginazione::nominato(new ui::CommandButton(pagina, QStringLiteral("A&ggiungi")),
                                                  prefisso + QStringLiteral("Aggiungi"));
            *e.cancella = impaginazione::nominato(new ui::CommandButton(pagina, QStringLiteral("Canc&ella")),
                                                  prefisso + QStringLiteral("Cancella"));
            c->addLayout(impaginazione::fila({*e.aggiungi, *e.cancella}));
            auto* d = fra.add(e.dettaglio, new ui::Frame(pagina));
            *e.annulla = impaginazione::nominato(new ui::CommandButton(d, QStringLiteral("Annulla")),
                                                 prefisso + QStringLiteral("Annulla"));
            *e.salva = impaginazione::nominato(new ui::CommandButton(d, QStringLiteral("Ok")), prefisso + QStringLiteral("Salva"));
            Pagina r(d);
            r.etichette(lbl, nLbl);
            if (e.scheda == 0)
                r.riga(QString::fromUtf8("Ente o Autorità"), {combo(8, d, {"TABELLA_ALB", true})})
                    .riga(QStringLiteral("Denominazione albo, ruolo, ecc."), {combo(9, d, {"TABELLA_RAL", true})})
                    .riga(QStringLiteral("Data"), {data(2, d)}, Allarga::nessuno)
                    .riga(QStringLiteral("Numero"), {casella(20, d, 160)}, Allarga::nessuno)
                    .riga(QStringLiteral("Provincia"), {combo(10, d, province)}, Allarga::nessuno);
            else
                r.riga(QString::fromUtf8("Ente o Autorità"), {combo(11, d, {"TABELLA_LIC", true})})
                    .riga(QStringLiteral("Denominazione licenza o autorizzazione"), {combo(12, d, {"TABELLA_LDN", true})})
                    .riga(QStringLiteral("Data"), {data(4, d)}, Allarga::nessuno)
                    .riga(QStringLiteral("Numero"), {casella(21, d, 160)}, Allarga::nessuno);
            r.intera(impaginazione::fila({}, {*e.annulla, *e.salva}));
            c->addWidget(d);
            c->addStretch(1);
        }
        auto* a9 = fra.add(5, new ui::Frame(p, QString::fromUtf8("A9 / DENUNCIA DI INIZIO ATTIVITÀ O COMUNICAZIONE")));
        Pagina(a9)
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("In data"), {data(6, a9)}, Allarga::nessuno)
            .intera(new ui::Label(a9, QString::fromUtf8("è stata presentata denuncia di inizio di attività o "
                                                         "comunicazione a")))
            .riga(QString::fromUtf8("(ente o autorità)"), {combo(13, a9, {"TABELLA_LIC", true})});
        col->addWidget(a9);
        auto* a10 = fra.add(6, new ui::Frame(p, QStringLiteral("A10 / COMMERCIO AL DETTAGLIO IN SEDE FISSA")));
        Pagina(a10)
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("Dal"), {data(7, a10)}, Allarga::nessuno)
            .intera(new ui::Label(a10, QString::fromUtf8("la superficie di vendita della sede secondaria indicata al "
                                                          "quadro A1 è di mq.")))
            .riga(QString(), {casella(22, a10, 100)}, Allarga::nessuno)
            .riga(QStringLiteral("settore merceologico"), {combo(14, a10, {"TABELLA_MER"})});
        col->addWidget(a10);
        col->addStretch(1);
    }

    ancore = {{SSTab1, 0, QStringLiteral("#EstremiIscrizione")},
              {SSTab1, 1, QStringLiteral("#EstremiAtto")},
              {SSTab1, 2, QStringLiteral("#IndirizzoSedeSecondaria")},
              {SSTab1, 3, QStringLiteral("#AttivitaPrevalenteSedeSecondaria")},
              {SSTab2, 0, QStringLiteral("#IscrizioniAlbiRuoli")},
              {SSTab2, 1, QStringLiteral("#LicenzeAutorizzazioni")}};
}

void frm_39_ModuloSE_istituzione::costruisciPannelli() {
    using GriglieComuni::Dettaglio;
    const QString padre = QStringLiteral("IDMODULO_SE");
    auto atti = GriglieComuni::grigliaAtti(padre,
                                           {{"codiceFormaAtto", txtFormaAtto},
                                            {"codiceAtto", txtCodAtto},
                                            {"dataAtto", &dtp(1)},
                                            {"nrRepertorio", &txt(11), QStringLiteral("Nr. repertorio")},
                                            {"notaioRoganteAutenticante", &txt(10)},
                                            {"codiceFiscaleNotaio", &txt(13)},
                                            {"sedeNotarileComune", &txt(14)},
                                            {"sedeNotarileCodiceProvincia", &cmb(6)},
                                            {"dataRegistrazioneAtto", &dtp(0), QStringLiteral("Data registrazione")},
                                            {"nrRegistrazione", &txt(12)},
                                            {"ufficioRegistroComune", &txt(15)},
                                            {"ufficioRegistroCodiceProvincia", &cmb(7)}},
                                           {});
    auto albi = GriglieComuni::grigliaAlbiRuoli(padre,
                                                {{"codiceEnte", &cmb(8), QString::fromUtf8("Ente o autorità")},
                                                 {"codiceDenominazioneAlbo", &cmb(9), QStringLiteral("Denominazione albo, ruolo")},
                                                 {"data", &dtp(2), QStringLiteral("Data")},
                                                 {"numero", &txt(20), QStringLiteral("Numero")},
                                                 {"codiceProvincia", &cmb(10), QStringLiteral("Provincia")}},
                                                {});
    auto licenze = GriglieComuni::grigliaLicenze(padre,
                                                 {{"codiceEnte", &cmb(11), QString::fromUtf8("Ente o autorità")},
                                                  {"codiceDenominazioneLicenza", &cmb(12), QStringLiteral("Denominazione Licenza")},
                                                  {"data", &dtp(4), QStringLiteral("Data")},
                                                  {"numero", &txt(21), QStringLiteral("Numero")}},
                                                 {});
    for (PannelloGriglia* p : {&atti, &albi, &licenze}) {
        // Every grid row carries the form row's key through txt(25).
        p->chiavePadre = &txt(25);
        InfoControl chiave;
        chiave.controllo = p->chiavePadre;
        chiave.nomeTabellaRiferimento = p->tabella;
        chiave.nomeCampoRiferimento = p->campoPadre;
        chiave.Obbligatorio = true;
        p->infoControl.insert(p->infoControl.begin(), chiave);
    }
    aggiungiPannello(atti, 66, 0, 1, cmd_B_Aggiungi, cmd_B_Cancella, cmd_B_Salva, cmd_B_Annulla, false);
    aggiungiPannello(albi, 7, 1, 3, cmd_A7_Aggiungi, cmd_A7_Cancella, cmd_A7_Salva, cmd_A7_Annulla, true);
    aggiungiPannello(licenze, 8, 2, 4, cmd_A8_Aggiungi, cmd_A8_Cancella, cmd_A8_Salva, cmd_A8_Annulla, true);
    for (size_t i = 0; i < griglie.size(); ++i)
        for (InfoControl& r : griglie[i].infoControl) r.coordY = griglie[i].riquadro;

    // Typed codes, the state, the searches, the key filters.
    for (int i : {8, 9, 11, 13}) codiceDigitabile(i, 2);
    codiceDigitabile(12, 3);
    statoProvincia(1, 2);
    ricercaComune(0, 26, 2, &txt(2));
    ricercaComune(1, 14, 6);
    ricercaComune(2, 15, 7);
    comportamenti(txt, {0, 2, 5, 6, 7, 8, 18, 19, 20, 21, 22}, FiltroTasti::cifre);
    comportamenti(txt, {1, 3, 4, 9, 10, 11, 12, 13, 14, 15, 16, 17, 23, 26}, FiltroTasti::caratteri);

    // The save's checks.
    controlloAtto = {6, 14, 7, 15, 13, 1};
    luoghi = {{1, 2, 26, 2}};
    daNormalizzare = {&txt(16), &txt(17)};
}

void frm_39_ModuloSE_istituzione::CostruisciInfoControl() {
    infoControl.clear();
    txt(25).setText(QString::number(idModulo));
    struct Legame {
        ui::Control* controllo;
        const char* colonna;
        int riquadro;
    };
    // The state before the province: reading the state empties the province.
    const Legame legami[] = {{&txt(0), "numeroREA_SE", 65},
                             {&cmb(0), "CCIAAdiSE", 65},
                             {&cmb(1), "codiceStatoSE", 1},
                             {&cmb(2), "codiceProvinciaSE", 1},
                             {&txt(26), "comuneSE", 1},
                             {&txt(1), "frazioneSE", 1},
                             {&txt(2), "capSE", 1},
                             {&txt(3), "viaSE", 1},
                             {&txt(4), "nrCivicoSE", 1},
                             {&txt(23), "pressoSE", 1},
                             {&txt(5), "prefissoTelefonoSE", 1},
                             {&txt(6), "nrTelefonoSE", 1},
                             {&txt(7), "prefissoTelefaxSE", 1},
                             {&txt(8), "nrTelefaxSE", 1},
                             {&chk(0), "ubicataUL", 1},
                             {&txt(9), "insegna", 3},
                             {&txt(16), "attivitaPrevalente", 4},
                             {&txt(17), "altreAttivita", 5},
                             {&txt(18), "numAddettiDipendenti", 6},
                             {&txt(19), "numAddettiIndipendenti", 6},
                             {&dtp(6), "dataDenunciaInizioAttivita", 9},
                             {&cmb(13), "codiceEnteAutorità", 9},
                             {&dtp(7), "dataA10_B9", 10},
                             {&txt(22), "superficieVendita", 10},
                             {&cmb(14), "settoreMerceologico", 10}};
    for (const Legame& l : legami) legaModulo(l.controllo, l.colonna, l.riquadro);
}

void frm_39_ModuloSE_istituzione::DopoLettura() {
    // A new office lies in Italy until the user says otherwise.
    if (cmb(1).boundText().isEmpty() && cmb(2).boundText().isEmpty()) cmb(1).setBoundText(QStringLiteral("I"));
}
