// The SE change window: its tabs, the binding list of the MODULO_SE row, its
// three grid panels with their tab locks, and the options of the new sign.

#include "desktop/forms/se_b_cf/frm_39_ModuloSE_modifica.h"

#include "desktop/framework/GriglieComuni.h"
#include "desktop/framework/Impaginazione.h"

#include <QVBoxLayout>

using impaginazione::Allarga;
using impaginazione::Pagina;

frm_39_ModuloSE_modifica::frm_39_ModuloSE_modifica()
    : FormModuloSE(QStringLiteral("frm_39_ModuloSE_modifica"), QStringLiteral("(39 M) Modulo SE - modifica"), 2) {
    costruisciSchede();
    costruisciPannelli();
}

frm_39_ModuloSE_modifica::~frm_39_ModuloSE_modifica() = default;

void frm_39_ModuloSE_modifica::costruisciSchede() {
    resize(1000, 680);
    auto* principale = new QVBoxLayout(body());
    SSTab1 = impaginazione::nominato(new ui::SSTab(body(), 6), QStringLiteral("SSTab1"));
    const char* const schede[] = {"Estremi Iscrizione (A)", "Estremi dell'atto (B)", "Dati generali (B3)",
                                  "Sedi (B1)", "Attività (B4)/Cessazione", "Titoli (B6-B7-B8-B9)"};
    for (int t = 0; t < 6; ++t) SSTab1->setTabCaption(t, QString::fromUtf8(schede[t]));
    schedePrincipali = SSTab1;
    principale->addWidget(SSTab1, 1);
    principale->addWidget(barraComandi());
    // The form row's key, which the grid rows carry.
    txt.add(25, impaginazione::casellaNascosta(body()));
    int nLbl = 0;
    const Elenco province{"TABELLA_PRV"};
    const Elenco stati{"TABELLA_STA"};

    // ---- A: registration and present location ------------------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab1, 0);
        auto* col = impaginazione::colonna(p);
        auto* f = fra.add(0, new ui::Frame(p));
        Pagina(f)
            .intera(titolo(f, "A / ESTREMI D'ISCRIZIONE"))
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("Nr. R.E.A. sede secondaria"), {casella(0, f, 110)}, Allarga::nessuno)
            .riga(QStringLiteral("C.C.I.A.A. sede secondaria"), {combo(0, f, province)}, Allarga::nessuno);
        col->addWidget(f);
        auto* u = fra.add(2, new ui::Frame(p, QStringLiteral("UBICAZIONE SEDE SECONDARIA")));
        cmd_Cerca.add(1, new ui::CommandButton(u, QStringLiteral("Ce&rca")));
        Pagina(u)
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("Stato"), {combo(5, u, stati)}, Allarga::nessuno)
            .riga(QStringLiteral("Provincia"), {combo(6, u, province)}, Allarga::nessuno)
            .riga(QStringLiteral("Comune"), {casella(16, u), &cmd_Cerca(1)})
            .riga(QString::fromUtf8("Frazione o località"), {casella(14, u)})
            .riga(QStringLiteral("Via, Viale, Piazza, ..."), {casella(13, u)})
            .riga(QStringLiteral("Nr. civico"), {casella(12, u, 90)}, Allarga::nessuno)
            .riga(QStringLiteral("Presso o altre indicazioni"), {casella(15, u)});
        col->addWidget(u);
        col->addStretch(1);
    }

    // ---- B: the acts ---------------------------------------------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab1, 1);
        auto* col = impaginazione::colonna(p);
        col->addWidget(titolo(p, "B/ESTREMI DELL'ATTO"));
        grid.add(0, new ui::FlexGrid(p))->setMinimumHeight(140);
        col->addWidget(&grid(0));
        cmd_B_Aggiungi = pulsante(p, "cmd_B_Aggiungi", "A&ggiungi");
        cmd_B_Cancella = pulsante(p, "cmd_B_Cancella", "Canc&ella");
        col->addLayout(impaginazione::fila({cmd_B_Aggiungi, cmd_B_Cancella}));
        auto* d = fra.add(1, new ui::Frame(p));
        coppieAtto(d, 0);
        cmd_Cerca.add(0, new ui::CommandButton(d, QStringLiteral("Ce&rca")));
        cmd_Cerca.add(3, new ui::CommandButton(d, QStringLiteral("Ce&rca")));
        cmd_B_Annulla = pulsante(d, "cmd_B_Annulla", "Annulla");
        cmd_B_Salva = pulsante(d, "cmd_B_Salva", "Salva");
        Pagina(d)
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("Forma Atto"), {txtFormaAtto, CmbFormaAtto})
            .riga(QStringLiteral("Codice Atto"), {txtCodAtto, CmbCodAtto})
            .riga(QStringLiteral("Data Atto"), {data(9, d)}, Allarga::nessuno)
            .riga(QStringLiteral("Numero Repertorio"), {casella(23, d, 160)}, Allarga::nessuno)
            .riga(QStringLiteral("Notaio Rogante/Autenticante"), {casella(24, d)})
            .riga(QStringLiteral("Codice Fiscale del Notaio"), {casella(18, d, 180)}, Allarga::nessuno)
            .riga(QStringLiteral("Comune sede notarile"), {casella(19, d), &cmd_Cerca(0)})
            .riga(QStringLiteral("Provincia sede notarile"), {combo(17, d, province)}, Allarga::nessuno)
            .riga(QStringLiteral("Data Reg. Atto"), {data(10, d)}, Allarga::nessuno)
            .riga(QStringLiteral("Nr. registrazione"), {casella(17, d, 160)}, Allarga::nessuno)
            .riga(QStringLiteral("Comune Ufficio Registro"), {casella(11, d), &cmd_Cerca(3)})
            .riga(QStringLiteral("Provincia Ufficio Registro"), {combo(19, d, province)}, Allarga::nessuno)
            .intera(impaginazione::fila({}, {cmd_B_Annulla, cmd_B_Salva}));
        col->addWidget(d);
        col->addStretch(1);
    }

    // ---- B3: the sign ------------------------------------------------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab1, 2);
        auto* col = impaginazione::colonna(p);
        auto* f = fra.add(5, new ui::Frame(p));
        opt.add(0, new ui::OptionButton(f, QString::fromUtf8("è stata eliminata ogni insegna")));
        opt.add(1, new ui::OptionButton(f, QString::fromUtf8("la nuova insegna è")));
        Pagina(f)
            .intera(titolo(f, "B3 / VARIAZIONE DI INSEGNA DELLA SEDE SECONDARIA"))
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("Dal"), {data(0, f)}, Allarga::nessuno)
            .intera(&opt(0))
            .riga(static_cast<ui::Label*>(nullptr), {&opt(1), casella(1, f)});
        col->addWidget(f);
        col->addStretch(1);
    }

    // ---- B1: the new address -------------------------------------------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab1, 3);
        auto* col = impaginazione::colonna(p);
        auto* f = fra.add(6, new ui::Frame(p, QStringLiteral("B1 / NUOVO INDIRIZZO DELLA SEDE SECONDARIA")));
        cmd_Cerca.add(2, new ui::CommandButton(f, QStringLiteral("Ce&rca")));
        chk.add(0, new ui::CheckBox(f, QString::fromUtf8("All'indirizzo della sede secondaria era ubicata una unità "
                                                          "locale della stessa impresa")));
        Pagina(f)
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("Dal"), {data(1, f)}, Allarga::nessuno)
            .riga(QStringLiteral("Stato"), {combo(1, f, stati)}, Allarga::nessuno)
            .riga(QStringLiteral("Provincia"), {combo(2, f, province)}, Allarga::nessuno)
            .riga(QStringLiteral("Comune"), {casella(26, f), &cmd_Cerca(2)})
            .riga(QString::fromUtf8("Frazione o località"), {casella(9, f)})
            .riga(QStringLiteral("CAP"), {casella(2, f, 70)}, Allarga::nessuno)
            .riga(QStringLiteral("Via, viale, piazza, ecc."), {casella(3, f)})
            .riga(QStringLiteral("Nr. civico"), {casella(4, f, 90)}, Allarga::nessuno)
            .riga(QStringLiteral("Presso o altre indicazioni"), {casella(27, f)})
            .riga(QStringLiteral("Telefono"), {casella(5, f, 60), casella(6, f, 130)}, Allarga::nessuno)
            .riga(QStringLiteral("Telefax"), {casella(7, f, 60), casella(8, f, 130)}, Allarga::nessuno)
            .intera(&chk(0));
        col->addWidget(f);
        col->addStretch(1);
    }

    // ---- B4: activity and cessation -------------------------------------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab1, 4);
        auto* col = impaginazione::colonna(p);
        auto* f = fra.add(7, new ui::Frame(p, QString::fromUtf8("B4 / ATTIVITÀ DELLA SEDE SECONDARIA")));
        auto* attivita = txt.add(10, new ui::TextBox(f, true));
        attivita->setMinimumHeight(70);
        Pagina(f)
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("Dal"), {data(3, f)}, Allarga::nessuno)
            .intera(new ui::Label(f, QString::fromUtf8("Descrizione integrale nuova attività")))
            .intera(attivita)
            .intera(new ui::Label(f, QString::fromUtf8("Se l'attività è soggetta ad autorizzazione, denuncia, "
                                                        "comunicazione, vedi quadri B6-B7-B8. Se è commercio al "
                                                        "dettaglio in sede fissa vedi quadro B9")));
        col->addWidget(f);
        auto* c = fra.add(8, new ui::Frame(p, QString::fromUtf8("CESSAZIONE DI ATTIVITÀ NELLA SEDE SECONDARIA")));
        Pagina(c).etichette(lbl, nLbl).riga(QString::fromUtf8("Data effetto cessazione attività"), {data(2, c)},
                                            Allarga::nessuno);
        col->addWidget(c);
        col->addStretch(1);
    }

    // ---- B6-B9: the titles -----------------------------------------------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab1, 5);
        auto* col = impaginazione::colonna(p);
        SSTab2 = impaginazione::nominato(new ui::SSTab(p, 2), QStringLiteral("SSTab2"));
        SSTab2->setTabCaption(0, QStringLiteral("Iscrizioni in Albi (B6)"));
        SSTab2->setTabCaption(1, QStringLiteral("Licenze o Autorizzazioni (B7)"));
        col->addWidget(SSTab2);
        struct Elementi {
            int scheda, griglia, dettaglio, decorrenza;
            ui::CommandButton **aggiungi, **cancella, **annulla, **salva;
            const char* prefisso;
        };
        const Elementi elementi[] = {
            {0, 1, 3, 8, &cmd_B6_Aggiungi, &cmd_B6_Cancella, &cmd_B6_Annulla, &cmd_B6_Salva, "cmd_B6_"},
            {1, 2, 4, 12, &cmd_B7_Aggiungi, &cmd_B7_Cancella, &cmd_B7_Annulla, &cmd_B7_Salva, "cmd_B7_"}};
        for (const Elementi& e : elementi) {
            QWidget* pagina = impaginazione::paginaScorrevole(*SSTab2, e.scheda);
            auto* c = impaginazione::colonna(pagina);
            auto* decorrenza = new QWidget(pagina);
            Pagina(decorrenza).etichette(lbl, nLbl).riga(QStringLiteral("Data decorrenza"), {data(e.decorrenza, decorrenza)},
                                                         Allarga::nessuno);
            c->addWidget(decorrenza);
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
                    .riga(QStringLiteral("Data"), {data(5, d)}, Allarga::nessuno)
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
        auto* b8 = fra.add(9, new ui::Frame(p, QString::fromUtf8("B8 / DENUNCIA DI INIZIO ATTIVITÀ O COMUNICAZIONE")));
        Pagina(b8)
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("In data"), {data(6, b8)}, Allarga::nessuno)
            .intera(new ui::Label(b8, QString::fromUtf8("è stata presentata denuncia di inizio di attività o "
                                                         "comunicazione a")))
            .riga(QString::fromUtf8("(ente o autorità)"), {combo(13, b8, {"TABELLA_LIC", true})});
        col->addWidget(b8);
        auto* b9 = fra.add(10, new ui::Frame(p, QStringLiteral("B9 / COMMERCIO AL DETTAGLIO IN SEDE FISSA")));
        Pagina(b9)
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("Dal"), {data(7, b9)}, Allarga::nessuno)
            .intera(new ui::Label(b9, QString::fromUtf8("la superficie di vendita della sede secondaria indicata al "
                                                         "quadro B1 è di mq.")))
            .riga(QString(), {casella(22, b9, 100)}, Allarga::nessuno)
            .riga(QStringLiteral("settore merceologico"), {combo(14, b9, {"TABELLA_MER"})});
        col->addWidget(b9);
        col->addStretch(1);
    }

    ancore = {{SSTab1, 0, QStringLiteral("#EstremiIscrizione")},
              {SSTab1, 1, QStringLiteral("#EstremiAtto")},
              {SSTab1, 2, QStringLiteral("#VariazioneInsegnaSedeSecondaria")},
              {SSTab1, 3, QStringLiteral("#IndirizzoSedeSecondariaSezB")},
              {SSTab1, 4, QStringLiteral("#AttivitaSedeSecondaria")},
              {SSTab2, 0, QStringLiteral("#IscrizioniAlbiRuoliSezB")},
              {SSTab2, 1, QStringLiteral("#LicenzeAutorizzazioneSezB")}};
}

void frm_39_ModuloSE_modifica::costruisciPannelli() {
    const QString padre = QStringLiteral("IDMODULO_SE");
    auto atti = GriglieComuni::grigliaAtti(padre,
                                           {{"codiceFormaAtto", txtFormaAtto},
                                            {"codiceAtto", txtCodAtto},
                                            {"dataAtto", &dtp(9)},
                                            {"nrRepertorio", &txt(23), QStringLiteral("Nr. repertorio")},
                                            {"notaioRoganteAutenticante", &txt(24)},
                                            {"codiceFiscaleNotaio", &txt(18)},
                                            {"sedeNotarileComune", &txt(19)},
                                            {"sedeNotarileCodiceProvincia", &cmb(17)},
                                            {"dataRegistrazioneAtto", &dtp(10), QStringLiteral("Data registrazione")},
                                            {"nrRegistrazione", &txt(17)},
                                            {"ufficioRegistroComune", &txt(11)},
                                            {"ufficioRegistroCodiceProvincia", &cmb(19)}},
                                           {});
    auto albi = GriglieComuni::grigliaAlbiRuoli(padre,
                                                {{"codiceEnte", &cmb(8), QString::fromUtf8("Ente o autorità")},
                                                 {"codiceDenominazioneAlbo", &cmb(9), QStringLiteral("Denominazione albo, ruolo")},
                                                 {"data", &dtp(5), QStringLiteral("Data")},
                                                 {"numero", &txt(20), QStringLiteral("Numero")},
                                                 {"codiceProvincia", &cmb(10), QStringLiteral("Provincia")}},
                                                {});
    auto licenze = GriglieComuni::grigliaLicenze(padre,
                                                 {{"codiceEnte", &cmb(11), QString::fromUtf8("Ente o autorità")},
                                                  {"codiceDenominazioneLicenza", &cmb(12), QStringLiteral("Denominazione Licenza")},
                                                  {"data", &dtp(4), QStringLiteral("Data")},
                                                  {"numero", &txt(21), QStringLiteral("Numero")}},
                                                 {});
    const int riquadri[] = {66, 16, 17};
    int n = 0;
    for (PannelloGriglia* p : {&atti, &albi, &licenze}) {
        // Every grid row carries the form row's key through txt(25).
        p->chiavePadre = &txt(25);
        InfoControl chiave;
        chiave.controllo = p->chiavePadre;
        chiave.nomeTabellaRiferimento = p->tabella;
        chiave.nomeCampoRiferimento = p->campoPadre;
        chiave.Obbligatorio = true;
        p->infoControl.insert(p->infoControl.begin(), chiave);
        for (InfoControl& r : p->infoControl) r.coordY = riquadri[n];
        ++n;
    }
    aggiungiPannello(atti, 66, 0, 1, cmd_B_Aggiungi, cmd_B_Cancella, cmd_B_Salva, cmd_B_Annulla, false);
    aggiungiPannello(albi, 16, 1, 3, cmd_B6_Aggiungi, cmd_B6_Cancella, cmd_B6_Salva, cmd_B6_Annulla, true);
    aggiungiPannello(licenze, 17, 2, 4, cmd_B7_Aggiungi, cmd_B7_Cancella, cmd_B7_Salva, cmd_B7_Annulla, true);
    blocchi.selezione = {0, 1, 2};
    blocchi.aggiungi = {1};
    blocchi.cancellaSempre = true;

    for (int i : {8, 9, 11, 13}) codiceDigitabile(i, 2);
    codiceDigitabile(12, 3);
    statoProvincia(5, 6, &cmd_Cerca(1));
    statoProvincia(1, 2, &cmd_Cerca(2));
    ricercaComune(0, 19, 17);
    ricercaComune(1, 16, 6);
    ricercaComune(2, 26, 2, &txt(2));
    ricercaComune(3, 11, 19);
    comportamenti(txt, {0, 2, 6, 8, 20, 21, 22}, FiltroTasti::cifre);
    comportamenti(txt, {1, 3, 4, 5, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 23, 24, 26, 27}, FiltroTasti::caratteri);
    opt.handle(&ui::OptionButton::onClick, [this](int i) { Opt_Click(i); });
    opt.handle(&ui::OptionButton::onKeyDown, [this](int i, int& tasto, int) { Opt_KeyDown(i, tasto); });

    controlloAtto = {17, 19, 19, 11, 18, 1};
    luoghi = {{5, 6, 16, 0}, {1, 2, 26, 3}};
    daNormalizzare = {&txt(10)};
}

void frm_39_ModuloSE_modifica::Opt_Click(int) { txt(1).setEnabled(opt(1).value()); }

void frm_39_ModuloSE_modifica::Opt_KeyDown(int Index, int& KeyCode) {
    if (KeyCode != 46) return;
    // Delete switches the option off, nothing more.
    opt(Index).setValue(false);
    KeyCode = 0;
}

void frm_39_ModuloSE_modifica::CostruisciInfoControl() {
    infoControl.clear();
    txt(25).setText(QString::number(idModulo));
    struct Legame {
        ui::Control* controllo;
        const char* colonna;
        int riquadro;
    };
    // Each state before its province: reading a state empties its province.
    const Legame legami[] = {{&txt(0), "numeroREA_SE", 65},
                             {&cmb(0), "CCIAAdiSE", 65},
                             {&cmb(5), "codiceStatoSE_daModificare", 20},
                             {&cmb(6), "codiceProvinciaSE_daModificare", 20},
                             {&txt(16), "comuneSE_daModificare", 20},
                             {&txt(14), "frazioneSE_daModificare", 20},
                             {&txt(13), "viaSE_daModificare", 20},
                             {&txt(12), "nrCivicoSE_daModificare", 20},
                             {&txt(15), "pressoSE_daModificare", 20},
                             {&dtp(0), "dataVariazioneInsegna", 12},
                             {&opt(0), "insegnaEliminata", 12},
                             {&opt(1), "nuovaInsegna", 12},
                             {&txt(1), "insegna", 12},
                             {&dtp(1), "dataVariazioneIndirizzo", 11},
                             {&cmb(1), "codiceStatoSE", 11},
                             {&cmb(2), "codiceProvinciaSE", 11},
                             {&txt(26), "comuneSE", 11},
                             {&txt(9), "frazioneSE", 11},
                             {&txt(2), "capSE", 11},
                             {&txt(3), "viaSE", 11},
                             {&txt(4), "nrCivicoSE", 11},
                             {&txt(27), "pressoSE", 11},
                             {&txt(5), "prefissoTelefonoSE", 11},
                             {&txt(6), "nrTelefonoSE", 11},
                             {&txt(7), "prefissoTelefaxSE", 11},
                             {&txt(8), "nrTelefaxSE", 11},
                             {&chk(0), "ubicataUL", 11},
                             {&dtp(3), "dataVariazioneAttivitaSedeSecondaria", 14},
                             {&txt(10), "attivitaPrevalente", 14},
                             {&dtp(2), "dataEffettoCessazioneAttivita", 15},
                             {&dtp(8), "dataVariazioneAlbi", 16},
                             {&dtp(12), "dataVariazioneLicenze", 17},
                             {&dtp(6), "dataDenunciaInizioAttivita", 18},
                             {&cmb(13), "codiceEnteAutorità", 18},
                             {&dtp(7), "dataA10_B9", 19},
                             {&txt(22), "superficieVendita", 19},
                             {&cmb(14), "settoreMerceologico", 19}};
    for (const Legame& l : legami) legaModulo(l.controllo, l.colonna, l.riquadro);
}

void frm_39_ModuloSE_modifica::DopoLettura() {
    for (const auto& [stato, provincia] : {std::pair{5, 6}, std::pair{1, 2}})
        if (cmb(stato).boundText().isEmpty() && cmb(provincia).boundText().isEmpty())
            cmb(stato).setBoundText(QStringLiteral("I"));
    // The new sign follows the stored choice.
    txt(1).setEnabled(opt(1).value());
}
