// The INT P appointment window's controls: ten tabs, one frame per panel,
// the sections' grids, detail frames and row buttons.

#include "desktop/forms/intp/frm_13_ModuloIntP_nomina.h"

#include "core/common/Globali.h"
#include "desktop/forms/intp/ImpaginazioneIntP.h"
#include "desktop/framework/Impaginazione.h"

#include <QHBoxLayout>
#include <QStackedLayout>
#include <QVBoxLayout>

using impaginazione::Allarga;
using impaginazione::casellaCodice;
using impaginazione::casellaNascosta;
using impaginazione::comboCodice;
using impaginazione::Pagina;
using impaginazione::rigaOpzioni;
using intp::testoFisso;

namespace {

// The result is an argument of the base class constructor, so this runs before the window has a
// single control; that is why it is a free function that reads nothing but globali(). It starts
// from the identity the INT P windows share and changes two settings. The current form code is
// read at this moment only, so a later change of codiceModuloCorrente is not carried into this
// identity.
FormModulo::Identita identitaNomina() {
    FormModulo::Identita i = FinestraIntP::identitaIntP(QStringLiteral("(13 N) Modulo Int P - Nomina"), 1);
    // The workbench opens an INT P of a local unit or secondary office as a
    // sub-form (its key in ID_SottoModulo).
    i.sottoModulo = globali().codiceModuloCorrente == QLatin1String("S");
    // The queued deletions run once every check has passed, just before the
    // form row is written.
    i.cancellazioni = FormModulo::OrdineCancellazioni::primaDellaRiga;
    return i;
}

}  // namespace

// Builds the controls first and then describes them by role: year boxes, option pairs, ruoli. Code
// that works through the roles needs no control numbers, and these differ between windows. The
// company's tax code, for example, is txt(37) here and txt(46) in the change window, where txt(37)
// is the municipality of birth. Never copy a number from one window to the other without checking
// it.
frm_13_ModuloIntP_nomina::frm_13_ModuloIntP_nomina()
    : FinestraIntP(QStringLiteral("frm_13_ModuloIntP_nomina"), identitaNomina()) {
    // Has to come first: the lines below look controls up by number, and a number has a control
    // only after this call has added it.
    costruisciSchede();
    // The boxes that a code asks for stay out of sight until it does.
    for (int i : {11, 19, 22}) txt(i).setVisible(false);
    // Labels go out of sight together with their boxes: 25 with txt(11), 44 with txt(22), 75 with
    // Dtp(13). A box that is shown again needs its label shown too.
    for (int i : {25, 40, 44, 75}) lbl(i).setVisible(false);
    Dtp(13).setVisible(false);
    // The position is the index of the duration code that the box completes: 0 for TxtDurata(0) of
    // panel 3, 1 for TxtDurata(1) of panel 7.
    caselleAnni[0] = &txt(11);
    caselleAnni[1] = &txt(22);
    descrizioneDurata = &txt(10);
    // A number and not a pointer. The same 3 is handed to dettaglioTitolare on tab 3, so the two
    // are to be changed together.
    statoTitolare = 3;
    // Each entry holds the numbers of two option buttons and the action that empties what goes
    // with their choice. For 2/3 and 35/36 that is the hidden box created beside the pair, txt(27)
    // and txt(74). The actions look the box up when they run, so they hold no pointer of their
    // own. A new yes/no pair with a hidden box needs an entry here as well.
    coppieOpzioni = {{0, 1, [this] { senzaSoggetto(); }},
                     {2, 3, [this] { txt(27).setText(QString()); }},
                     {4, 5, [this] { senzaDichiarazione(); }},
                     {10, 11, [this] { txt(34).setText(QString()); }},
                     {35, 36, [this] { txt(74).setText(QString()); }}};
    // Panel numbers as the clear buttons use them, not the numbers printed on the form. The 9
    // below is panel AA, whose button is pulsanteSvuota(9, r), and not the printed panel 9; 31 is
    // panel AC.
    ruoli.riquadro1 = 1;
    ruoli.riquadro2 = 2;
    ruoli.riquadroArtigiani = 9;
    ruoli.riquadroAC = 31;
    // Tab positions counted from 0, the empty tab 5 included. Adding or removing a tab before them
    // shifts both numbers.
    ruoli.schedaArtigiani = 8;
    ruoli.schedaAC = 9;
    // The entries go by position: tax code, surname, name, birth date, sex, citizenship, state of
    // birth, province of birth, municipality of birth. The artisan's and the collaborator's lists
    // below keep the same order. Two text boxes swapped by mistake would still compile and would
    // put the surname where the name belongs.
    ruoli.persona = {&txt(0), &txt(1), &txt(2), &Dtp(0), &cmb1(0), &txtStato(0), &txtStato(1), &txtPrv(0), &txt(47)};
    ruoli.denominazione1 = &txt(3);
    ruoli.denominazione2 = &txt(4);
    ruoli.cfSocieta = &txt(37);
    ruoli.statoCostituzione = &txtStato(8);
    ruoli.framePersona = &Fra(1);
    ruoli.frameImpresa = &Fra(3);
    ruoli.frameDomicilio = &Fra(4);
    // By position again: state, province, municipality, postcode, hamlet, street, house number and
    // one last box. residenzaAC follows the same order.
    ruoli.domicilio = {&txtStato(2), &txtPrv(1), &txt(48), &txt(6), &txt(7), &txt(8), &txt(9), &txt(41)};
    ruoli.presso = &txt(35);
    // The same four boxes, in the same order, as the list given to domicilio2 on tab 0.
    ruoli.telefoni[0] = &txt(30);
    ruoli.telefoni[1] = &txt(38);
    ruoli.telefoni[2] = &txt(39);
    ruoli.telefoni[3] = &txt(46);
    ruoli.artigiano = {&txt(25), &txt(23), &txt(24), &Dtp(11), &cmb1(1), &txtStato(4), &txtStato(5), &txtPrv(3), &txt(26)};
    ruoli.collaboratore = {&txt(84), &txt(82), &txt(83), &Dtp(36), &cmbSesso(1), &txtStato(6), &txtStato(7), &txtPrv(4),
                           &txtComune(5)};
    // These two repeat, as numbers, the states that ruoli.collaboratore holds as pointers:
    // txtStato(6) and txtStato(7). If one of them changes, the other has to follow.
    ruoli.cittadinanzaAC = 6;
    ruoli.statoNascitaAC = 7;
    ruoli.residenzaAC = {&txtStato(9), &txtPrv(5), &txtComune(6), &txt(77), &txt(79), &txt(80), &txt(68), &txt(29)};
    ruoli.grigliaAC = &Grid(6);
    ruoli.iscrizioneAC = &Opt(4);
    // The last two steps run when controls, option pairs and roles are all in place. As calls made
    // in a constructor they reach this class's versions, never those of a class derived from it.
    costruisciCampiCodice();
    costruisciComportamenti();
}

frm_13_ModuloIntP_nomina::~frm_13_ModuloIntP_nomina() = default;

// Builds the tabs one after another. Helpers such as testo(i, parent), data(i, parent) and
// etichetta(i, parent, text) create a control and enter it in its array under i, so a number may
// be given once per array. Controls that a row names as &txt(i) or &CmbDurata(i) are added before
// that row; the others come into being inside the row's own list.
void frm_13_ModuloIntP_nomina::costruisciSchede() {
    // The position in this list is the tab's number in the whole window. "Vuoto" holds position 5,
    // which gets no controls here, and so keeps AA at 8 and AC at 9, as the roles expect.
    const char* const schede[] = {"Dati generali (1-2)",
                                  "Cariche o Qualifiche (3)",
                                  "Poteri (5)",
                                  "Conferimenti (6)",
                                  "Altre Cariche o Qualifiche R.E.A. (7)",
                                  "Vuoto",
                                  "Limit. capacità di agire (8) - Iscr.Albi e Ruoli (9)",
                                  "Abilitazioni professionali (10)",
                                  "Dati artigiani (AA)",
                                  "Dati previdenziali commercio (AC)"};
    SSTab = schedeEChiave(schede);

    // ---- Tab 0: panels 1 and 2 ---------------------------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab, 0);
        auto* v = impaginazione::colonna(p);
        // The kind of subject and its tax code: a person's (txt(0)) or the
        // represented company's (txt(37)), at one place.
        auto* f0 = Fra.add(0, new ui::Frame(p));
        chkTipoSelezione = nominata(new ui::CheckBox(f0), "chkTipoSelezione");
        lblCondizione = nominata(new ui::Label(f0, QStringLiteral("Selezione ...")), "lblCondizione");
        cmdAggPersona = pulsante(f0, QStringLiteral("Anagrafica Persone"), "cmdAggPersona");
        CmdaggDitta = pulsante(f0, QStringLiteral("Anagrafica Impresa"), "CmdaggDitta");
        auto* vf0 = new QVBoxLayout(f0);
        vf0->addLayout(impaginazione::fila(
            {rigaOpzioni(f0,
                         {opzione(0, f0, QStringLiteral("persona fisica")), opzione(1, f0, QStringLiteral("società"))},
                         QString(), true),
             chkTipoSelezione, lblCondizione, cmdAggPersona, CmdaggDitta, pulsanteSvuota(1, f0)}));
        vf0->addLayout(
            impaginazione::fila({new ui::Label(f0, QStringLiteral("Codice fiscale")), testo(0, f0), testo(37, f0)}));
        // Widths are set only now because the boxes did not exist until the testo() calls in the
        // row above.
        txt(0).setFixedWidth(180);
        txt(37).setFixedWidth(180);
        v->addWidget(f0);

        // The person.
        datiAnagrafici1(p, 1, QStringLiteral("      1 / DATI ANAGRAFICI"),
                        {0, 34, 1, 2, 0, 0, 1, 47, 11, 10, "Cerca", "Rappresentante dell'impresa", false});
        // Fra(1) is created by datiAnagrafici1, so this line cannot move above that call.
        v->addWidget(&Fra(1));

        // The company.
        auto* f3 = Fra.add(3, new ui::Frame(p, QStringLiteral("     1 / DATI ANAGRAFICI")));
        cmbImprese = nominata(comboCodice(f3), "cmbImprese");
        auto* formaGiuridica = cmb.add(4, new ui::DBCombo(f3, ui::vbComboDropDownList));
        // The combo stays in its row and can still be reached as cmb(4). A Qt layout gives a
        // hidden widget no room, so the row shows the state alone.
        formaGiuridica->setVisible(false);
        Pagina(f3)
            .riga(QStringLiteral("Denominazione"), {testo(3, f3), cmbImprese})
            .riga(QString(), {testo(4, f3)})
            .riga(QStringLiteral("Stato costituzione"), {stato(8, f3), formaGiuridica});
        ui::setTabAfterFields({cmbImprese});
        v->addWidget(f3);

        // Panel 2: the domicile of the person, or the seat of the company.
        domicilio2(p, 48, 35, {30, 38, 39, 46}, false, 2);
        // domicilio2 enters its frame as Fra(4) without being given that number; the frame is
        // available only after the call.
        v->addWidget(&Fra(4));
        // Takes up the spare height, so that the panels stay together at the top instead of being
        // spread over the page.
        v->addStretch(1);
    }

    // ---- Tab 1: panel 3, offices ------------------------------------------------
    {
        // The 0 is the section's grid. Over the window the grids are 0 for panel 3, 1 for panel 5,
        // 2 for panel 7, 3 for panel 9, 4 for AA, 5 for panel 6 and 6 for AC: the order is not
        // that of the tabs.
        SchedaSezione s = schedaSezione(*SSTab, 1, QStringLiteral("3 / CARICHE O QUALIFICHE"),
                                        std::nullopt, 0, "3", cmd_3_Aggiungi, cmd_3_Cancella);
        ui::Frame* r = s.riquadro;
        auto* d = Fra.add(5, new ui::Frame(r));
        TxtCarica = nominata(casellaCodice(d, 3), "TxtCarica");
        CmbCarica = nominata(comboCodice(d), "CmbCarica");
        TxtDurata.add(0, casellaCodice(d, 2));
        CmbDurata.add(0, comboCodice(d));
        // Two hidden boxes, one beside the office and one beside the duration; the constructor
        // names txt(10) as the duration's description. In the change window the same numbers mean
        // something else: there txt(40) is the duration's description and txt(10) the number of
        // years.
        txt.add(40, casellaNascosta(d));
        txt.add(10, casellaNascosta(d));
        // A named object, unlike the pages built in one statement, because poteriDettaglioCarica
        // goes on working with it after the rows below.
        Pagina carica(d);
        carica
            .riga(QStringLiteral("Carica"), {TxtCarica, CmbCarica, &txt(40)})
            .riga(QStringLiteral("Data di nomina"),
                  {data(2, d), new ui::Label(d, QStringLiteral("Data notifica")), data(3, d),
                   new ui::Label(d, QStringLiteral("Data termine")), data(4, d)},
                  Allarga::nessuno)
            .riga(QStringLiteral("Durata"), {&TxtDurata(0), &CmbDurata(0), &txt(10)})
            .riga(etichetta(25, d, QStringLiteral("Anni / Esercizi")),
                  {testo(11, d), etichetta(75, d, QStringLiteral("Approvazione bilancio al")), data(13, d)},
                  Allarga::nessuno);
        poteriDettaglioCarica(carica, d, 5, 9, cmd_3_Salva, cmd_3_Annulla);
        txt(11).setFixedWidth(50);
        s.chiudi(d);
    }

    // ---- Tab 2: panel 5, powers --------------------------------------------------
    {
        SchedaSezione s = schedaSezione(*SSTab, 2, QStringLiteral("5 / POTERI DI RAPPRESENTANZA"),
                                        std::nullopt, 1, "5", cmd_5_Aggiungi, cmd_5_Cancella);
        ui::Frame* r = s.riquadro;
        auto* d = Fra.add(7, new ui::Frame(r, QStringLiteral("Poteri")));
        TxtPoteriAss = nominata(casellaCodice(d, 3), "TxtPoteriAss");
        CmbPoteriAss = nominata(comboCodice(d), "CmbPoteriAss");
        // The order inside the chain matters: testo(12, d, true) creates txt(12), and
        // collegamentoNote then takes its address. C++17 and later evaluate chained calls from
        // left to right, arguments included, and a list in braces also runs from left to right.
        // Moving the note above its text box would look up a control that does not exist yet.
        Pagina(d)
            .riga(QStringLiteral("Organo"), {TxtPoteriAss, CmbPoteriAss})
            .riga(QStringLiteral("Descrizione dei poteri"), {testo(12, d, true)})
            .intera(impaginazione::fila({collegamentoNote(1, d, &txt(12))}))
            .intera(pulsantiDettaglio(d, "5", cmd_5_Salva, cmd_5_Annulla, QStringLiteral("Salva"),
                                      QStringLiteral("Annulla")));
        s.chiudi(d);
    }

    // ---- Tab 3: panels 6 and 6b ----------------------------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab, 3);
        auto* v = impaginazione::colonna(p);
        // Panels 6 and 6b share this one frame and its page rr, which is why the tab is put
        // together by hand. Rows appear in the order of the calls: the two texts, the grid with
        // its buttons, the holder's detail, then 6b.
        auto* r = new ui::Frame(p, QStringLiteral("6 / CONFERIMENTI, QUOTE DI PARTECIPAZIONE, PRESTAZIONI"));
        Pagina rr(r);
        rr.riga(QStringLiteral("Prestazioni d'opera e di servizi"), {testo(31, r, true), pulsanteSvuota(6, r)})
            .intera(impaginazione::fila({collegamentoNote(3, r, &txt(31))}))
            .riga(QStringLiteral("Partecipazione agli utili"), {testo(32, r, true)})
            .intera(impaginazione::fila({collegamentoNote(4, r, &txt(32))}))
            .intera(griglia(5, r))
            .intera(pulsantiRiga(r, "6", cmd_6_Aggiungi, cmd_6_Cancella, QStringLiteral("A&ggiungi"),
                                 QStringLiteral("Canc&ella")));
        // The limit on both texts leaves the height of the page to the grid and the details below.
        txt(31).setMaximumHeight(50);
        txt(32).setMaximumHeight(50);
        rr.intera(dettaglioTitolare(r, 12, 3, -1, QStringLiteral("Tipo Persona:   Fisica"), cmd_6_Salva, cmd_6_Annulla));
        // 6b: further information on the person.
        sezioneInfoPersona(rr, r, 9, 49, cmd_6b_Aggiungi, cmd_6b_Cancella, cmd_6b_Salva, cmd_6b_Annulla);
        v->addWidget(r);
    }

    // ---- Tab 4: panel 7, other offices ------------------------------------------------
    {
        SchedaSezione s = schedaSezione(*SSTab, 4, QStringLiteral("7 / ALTRE CARICHE O QUALIFICHE (REA)"),
                                        std::nullopt, 2, "7", cmd_7_Aggiungi, cmd_7_Cancella);
        ui::Frame* r = s.riquadro;
        // Ticked and out of sight: every row of section 7 is another office.
        chk.add(6, new ui::CheckBox(r, QStringLiteral("altraCarica")));
        // The change window reads panels 3 and 7 from one table and tells them apart by
        // altraCarica: not 0 is panel 7, 0 is panel 3. The tick stands for the first case. The box
        // is a child of the section's frame r and not of the detail d, so code that goes through
        // d's children does not reach it.
        chk(6).setValue(ui::vbChecked);
        chk(6).setVisible(false);
        auto* d = Fra.add(10, new ui::Frame(r));
        TxtAltreCariche = nominata(casellaCodice(d, 3), "TxtAltreCariche");
        CmbAltreCariche = nominata(comboCodice(d), "CmbAltreCariche");
        TxtDurata.add(1, casellaCodice(d, 2));
        CmbDurata.add(1, comboCodice(d));
        // Both descriptions are ordinary boxes here, txt(42) and txt(43), while panel 3 keeps its
        // own in hidden ones. Label 44 and txt(22) are created visible and hidden afterwards by
        // the constructor.
        Pagina(d)
            .riga(QStringLiteral("Carica"), {TxtAltreCariche, CmbAltreCariche})
            .riga(QStringLiteral("Descrizione carica"), {testo(42, d)})
            .riga(QStringLiteral("Data di nomina"),
                  {data(6, d), new ui::Label(d, QStringLiteral("Data termine")), data(8, d)}, Allarga::nessuno)
            .riga(QStringLiteral("Durata"), {&TxtDurata(1), &CmbDurata(1)})
            .riga(QStringLiteral("Descrizione durata"), {testo(43, d)})
            .riga(etichetta(44, d, QStringLiteral("Anni / Esercizi")), {testo(22, d)})
            .intera(pulsantiDettaglio(d, "7", cmd_7_Salva, cmd_7_Annulla, QStringLiteral("Salva"),
                                      QStringLiteral("Annulla")));
        txt(22).setFixedWidth(50);
        // chk(6) is handed over separately because it lies outside the detail frame.
        s.chiudi(d, {&chk(6)});
    }

    // ---- Tab 6: panels 8 and 9 -------------------------------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab, 6);
        auto* v = impaginazione::colonna(p);
        auto* r8 = nominata(new ui::Frame(p, QStringLiteral("8 / LIMITAZIONE ALLA CAPACITÀ DI AGIRE")), "Frame1");
        TxtStatoDi = nominata(casellaCodice(r8, 2), "TxtStatoDi");
        CmbStatoDi = nominata(comboCodice(r8), "CmbStatoDi");
        // The clear button of the printed panel 8 carries the number 14.
        Pagina(r8).riga(QStringLiteral("Limitazione"), {TxtStatoDi, CmbStatoDi, pulsanteSvuota(14, r8)});
        v->addWidget(r8);
        auto* r9 = new ui::Frame(p, QStringLiteral("9 / ISCRIZIONI IN ALBI, RUOLI, ecc. DELLA PERSONA"));
        auto* vr = new QVBoxLayout(r9);
        vr->addWidget(griglia(3, r9));
        vr->addWidget(pulsantiRiga(r9, "9", cmd_9_Aggiungi, cmd_9_Cancella, QStringLiteral("A&ggiungi"),
                                   QStringLiteral("Canc&ella")));
        vr->addWidget(dettaglioIscrizione(r9, QStringLiteral("Iscrizione"), cmd_9_Salva, cmd_9_Annulla));
        v->addWidget(r9);
        v->addStretch(1);
    }

    // ---- Tab 7: panel 10 -------------------------------------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab, 7);
        auto* v = impaginazione::colonna(p);
        auto* r = nominata(new ui::Frame(p, QStringLiteral("10 / ABILITAZIONI PROFESSIONALI")), "Frame2");
        // The note links built in this method are numbered 0 to 5 across all tabs, not per tab:
        // this is 2, AC has 0 and AA has 5. A further link needs a number not yet taken.
        Pagina(r)
            .riga(QStringLiteral("Abilitazioni"), {testo(28, r, true), pulsanteSvuota(10, r)})
            .intera(impaginazione::fila({collegamentoNote(2, r, &txt(28))}));
        v->addWidget(r);
        v->addStretch(1);
    }

    // ---- Tab 8: AA, artisan data -------------------------------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab, 8);
        auto* v = impaginazione::colonna(p);
        auto* r = new ui::Frame(p, QStringLiteral("AA / DATI ARTIGIANI"));
        TxtGradoPar.add(0, casellaCodice(r, 2));
        CmbGradoPar.add(0, comboCodice(r));
        txtDescGradoPar.add(0, casellaNascosta(r));
        // A frame of its own gives the two answers a parent apart from the rest of the panel. Mind
        // the numbers: Opt(3) is "Sì" and Opt(2) is "No", whereas in the pair 35/36 of tab 9 the
        // lower number is "Sì".
        auto* f6 = Fra.add(6, new ui::Frame(r));
        txt.add(27, casellaNascosta(f6));
        Pagina(f6).riga(QStringLiteral("Partecipa al lavoro"),
                        {rigaOpzioni(f6, {opzione(3, f6, QStringLiteral("Sì")), opzione(2, f6, QStringLiteral("No"))},
                                     QString(), true),
                         &txt(27)});
        Pagina rr(r);
        rr.riga(QStringLiteral("Dal"), {data(10, r), pulsanteSvuota(9, r)}, Allarga::nessuno)
            .intera(f6)
            .riga(QStringLiteral("Assunzione gestione con grado di parentela"),
                  {&TxtGradoPar(0), &CmbGradoPar(0), &txtDescGradoPar(0)})
            .riga(QStringLiteral("Altre informazioni"), {testo(33, r, true)})
            .intera(impaginazione::fila({collegamentoNote(5, r, &txt(33))}))
            .intera(new ui::Label(r, QStringLiteral("Familiari collaboratori")))
            .intera(griglia(4, r))
            .intera(pulsantiRiga(r, "AA", cmd_AA_Aggiungi, cmd_AA_Cancella, QStringLiteral("Aggiungi"),
                                 QStringLiteral("Cancella")));
        txt(33).setMaximumHeight(50);
        // The detail comes last on the page, below the grid and its buttons. ruoli.artigiano in
        // the constructor points at the boxes of this detail.
        auto* d = dettaglioFamiliare(r, 4, cmd_AA_Salva, cmd_AA_Annulla, "AA");
        rr.intera(d);
        v->addWidget(r);
    }

    // ---- Tab 9: AC, trade social-security declaration -----------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab, 9);
        auto* pila = new QStackedLayout(p);
        // With StackAll both layers stay visible and the current one lies on top; the default mode
        // would hide the tab's own page whenever the detail is current.
        pila->setStackingMode(QStackedLayout::StackAll);
        auto* base = new QWidget(p);
        auto* v = new QVBoxLayout(base);
        auto* r = new ui::Frame(base, QStringLiteral("AC / INPS-ASSICURAZIONE PREVIDENZIALE COMMERCIO"));
        auto* vr = new QVBoxLayout(r);
        vr->addWidget(testoFisso(r, intp::integrazioneAC()));
        vr->addLayout(impaginazione::fila(
            {new ui::Label(r, QStringLiteral("Dichiarazione")),
             rigaOpzioni(r,
                         {opzione(4, r, QStringLiteral("Iscrizione")), opzione(5, r, QStringLiteral("Non Iscrizione"))},
                         QString(), true),
             pulsanteSvuota(31, r)}));

        // Frm and Fra are separate arrays, so this is not the Fra(0) of tab 0. Frm(0) holds the
        // declaration that goes with "Iscrizione", Frm(1) below the one for "Non Iscrizione".
        auto* f0 = Frm.add(0, new ui::Frame(r));
        Pagina(f0)
            .riga(etichetta(116, f0, QStringLiteral("Dichiara")),
                  {etichetta(117, f0, QStringLiteral("di essere tenuto all'iscrizione alla Gestione speciale INPS "
                                                     "degli esercenti attività commerciali in quanto partecipa "
                                                     "direttamente al lavoro aziendale con carattere di abitualità e "
                                                     "prevalenza con Data Inizio Attività ")),
                   data(39, f0)});
        // Without wrapping, the sentence would ask for its full length on one line and push the
        // page wide.
        lbl(117).setWordWrap(true);
        vr->addWidget(f0);

        auto* f1 = Frm.add(1, new ui::Frame(r));
        txtCodSelezionato = nominata(casellaCodice(f1, 1), "txtCodSelezionato");
        CmbCodSelezionato = nominata(comboCodice(f1), "CmbCodSelezionato");
        txtCodINPS = nominata(casellaCodice(f1, 8), "txtCodINPS");
        // setWordWrap returns nothing and so cannot stand inside a row's list; this small helper
        // creates the label, sets the wrapping and hands the label back.
        auto fisso = [this, f1](int i, const QString& t) {
            ui::Label* l = etichetta(i, f1, t);
            l->setWordWrap(true);
            return l;
        };
        Pagina(f1)
            .riga(etichetta(120, f1, QStringLiteral("Dichiara")),
                  {fisso(119, QStringLiteral("di non essere tenuto all'iscrizione alla Gestione speciale INPS degli "
                                             "esercenti attività commerciali per il seguente motivo:"))})
            .riga(etichetta(125, f1, QStringLiteral("Codice Dichiarazione:")), {txtCodSelezionato, CmbCodSelezionato})
            .intera(fisso(121, intp::motivoNonIscrizione(1)))
            .intera(fisso(122, intp::motivoNonIscrizione(2)))
            .intera(fisso(123, intp::motivoNonIscrizione(3)))
            .intera(fisso(124, intp::motivoNonIscrizione(4)))
            .riga(etichetta(79, f1, QStringLiteral("Codice Azienda INPS")), {txtCodINPS})
            .riga(etichetta(80, f1, QStringLiteral("Codice fiscale Impresa/Ente")), {testo(18, f1)})
            .riga(etichetta(126, f1, QStringLiteral("Altre informazioni")),
                  {testo(58, f1), collegamentoNote(0, f1, &txt(58))});
        txt(18).setFixedWidth(180);
        vr->addWidget(f1);

        vr->addWidget(etichetta(107, r, QStringLiteral("Collaboratori del socio:")));
        vr->addWidget(griglia(6, r), 1);
        cmdDettagli = pulsante(r, QStringLiteral("Apri Dettaglio"), "cmdDettagli");
        auto* riga = pulsantiRiga(r, "AC", cmd_AC_Aggiungi, cmd_AC_Cancella, QStringLiteral("Aggiungi"),
                                  QStringLiteral("Cancella"));
        // The button joins the row that pulsantiRiga has just laid out, after its own buttons. Qt
        // makes it a child of riga at this point, although it was created under r.
        riga->layout()->addWidget(cmdDettagli);
        vr->addWidget(riga);
        v->addWidget(r);

        // The collaborator's detail, laid over the tab while one is open.
        auto* d = Fra.add(2, new ui::Frame(p, QStringLiteral("Collaboratori del socio")));
        // A plain frame does not paint its background, and the tab beneath would show through
        // between the fields.
        d->setAutoFillBackground(true);
        CmbAnagraficaAC = nominata(comboCodice(d), "CmbAnagraficaAC");
        CmdAnagrafica.add(1, new ui::CommandButton(d, QStringLiteral("Anagrafica Persone")));
        cmbSesso.add(1, sesso(new ui::ComboBox(d, ui::vbComboDropDownList), false));
        txtComune.add(5, new ui::TextBox(d));
        txtComune.add(6, new ui::TextBox(d));
        // Each search button has the number of its municipality box: 5 for the birth, 6 for the
        // residence.
        cmdCerca.add(5, new ui::CommandButton(d, QStringLiteral("Ce&rca")));
        cmdCerca.add(6, new ui::CommandButton(d, QStringLiteral("Ce&rca")));
        cmdNormalizza.add(1, new ui::CommandButton(d, QStringLiteral("&Normalizza")));
        TxtGradoPar.add(2, casellaCodice(d, 2));
        CmbGradoPar.add(2, comboCodice(d));
        // The hidden last entry of ruoli.residenzaAC, laid out beside the house number. In the
        // change window txt(29) is the representative's answer of panel 1.
        txt.add(29, casellaNascosta(d));
        // The residence is in Italy: its state stays out of sight.
        QWidget* residenza = stato(9, d);
        // Only the display is dropped: txtStato(9) still exists, because ruoli.residenzaAC starts
        // with it.
        residenza->setVisible(false);
        auto* f8 = Fra.add(8, new ui::Frame(d));
        txt.add(74, casellaNascosta(f8));
        Pagina(f8).riga(QStringLiteral("Qualifica preposto"),
                        {rigaOpzioni(f8, {opzione(35, f8, QStringLiteral("Sì")), opzione(36, f8, QStringLiteral("No"))},
                                     QString(), true),
                         &txt(74)});
        Pagina(d)
            .riga(QStringLiteral("Cognome"), {testo(82, d), CmbAnagraficaAC, &CmdAnagrafica(1)})
            .riga(QStringLiteral("Nome"), {testo(83, d)})
            .riga(QStringLiteral("Codice fiscale"), {testo(84, d)})
            .riga(QStringLiteral("Data di nascita"),
                  {data(36, d), new ui::Label(d, QStringLiteral("Sesso")), &cmbSesso(1)}, Allarga::nessuno)
            .riga(QStringLiteral("Cittadinanza"), {stato(6, d)})
            .riga(QStringLiteral("Stato di nascita"), {stato(7, d)})
            .riga(QStringLiteral("Provincia di nascita"), {provincia(4, d)})
            .riga(QStringLiteral("Comune di nascita"), {&txtComune(5), &cmdCerca(5)})
            .riga(QStringLiteral("Grado di parentela"), {&TxtGradoPar(2), &CmbGradoPar(2)})
            .riga(QStringLiteral("Provincia di residenza"), {provincia(5, d), residenza})
            .riga(QStringLiteral("Comune di residenza"), {&txtComune(6), &cmdCerca(6), &cmdNormalizza(1)})
            .riga(QStringLiteral("C.A.P."), {testo(77, d), new ui::Label(d, QStringLiteral("Frazione")), testo(79, d)},
                  Allarga::nessuno)
            .riga(QStringLiteral("Via, viale, piazza"),
                  {testo(80, d), new ui::Label(d, QStringLiteral("N. civico")), testo(68, d), &txt(29)},
                  Allarga::nessuno)
            .intera(f8)
            .riga(QStringLiteral("Inizio attività"), {data(37, d)})
            .intera(pulsantiDettaglio(d, "AC", cmd_AC_Salva, cmd_AC_Annulla, QStringLiteral("Salva Dettaglio"),
                                      QStringLiteral("Annulla Dettaglio")));
        txt(77).setFixedWidth(70);
        txt(68).setFixedWidth(80);
        txt(84).setFixedWidth(180);
        ui::setTabAfterFields({CmbAnagraficaAC, &CmdAnagrafica(1)});
        // The first widget added becomes the current one, so the tab's page starts on top and the
        // detail beneath it. Swapping these two lines would open the tab with the detail in front.
        pila->addWidget(base);
        pila->addWidget(d);
    }
}
