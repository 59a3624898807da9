// The INT P change window's controls: ten tabs, one frame per panel, the
// sections' grids, detail frames and row buttons.

#include "desktop/forms/intp/frm_13_ModuloIntP_modifica.h"

#include "core/common/Globali.h"
#include "desktop/forms/intp/ImpaginazioneIntP.h"
#include "desktop/framework/Impaginazione.h"

#include <QGridLayout>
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

// Called in the constructor's initialiser list, before the window has any control, so it reads
// nothing but global state. sottoModulo is settled here from codiceModuloCorrente as it stands
// when the window is created: "S" gives a sub-form, another value an ordinary form. Code that
// opens this window must therefore set the global first.
FormModulo::Identita identitaModifica() {
    // The panel states are those of the change kind in both modes.
    FormModulo::Identita i = FinestraIntP::identitaIntP(QStringLiteral("(13 M) Modulo Int P - Modifica"), 2);
    // The workbench opens an INT P of a local unit or secondary office as a
    // sub-form (its key in ID_SottoModulo).
    i.sottoModulo = globali().codiceModuloCorrente == QLatin1String("S");
    return i;
}

}  // namespace

// The order of the body matters. The tabs come first, because the lines after them take controls
// by number. Then the role table tells the inherited FinestraIntP code which numbered control
// plays which part in this window. The code fields, the behaviours and the clear buttons are set
// up last, on a complete set of controls and roles.
frm_13_ModuloIntP_modifica::frm_13_ModuloIntP_modifica()
    : FinestraIntP(QStringLiteral("frm_13_ModuloIntP_modifica"), identitaModifica()) {
    // Must stay the first call: txt(i), lbl(i), Dtp(i), Opt(i) and Fra(i) below look up controls
    // that do not exist until the tabs are built.
    costruisciSchede();
    // The boxes that a code asks for stay out of sight until it does.
    for (int i : {10, 19, 33}) txt(i).setVisible(false);
    // The index is that of the duration code the box belongs to: caselleAnni[0] goes with
    // TxtDurata(0) on the tab of panel 3, caselleAnni[1] with TxtDurata(1) on the tab of panel 7.
    caselleAnni[0] = &txt(10);
    caselleAnni[1] = &txt(33);
    descrizioneDurata = &txt(40);
    // A label goes out of sight together with its box: 25 captions txt(10), 44 captions txt(33),
    // and 75 captions the balance-sheet date Dtp(13) hidden on the next line. Showing one of these
    // boxes later means showing its label too.
    for (int i : {25, 40, 44, 75}) lbl(i).setVisible(false);
    Dtp(13).setVisible(false);
    // Internal panel numbers, not the ones printed on the frames: printed 1 is 21, 2 is 22, AB is
    // 29 and AC is 33. They are the numbers given to pulsanteSvuota for the same panels, so role
    // and clear button have to change together.
    ruoli.riquadro1 = 21;
    ruoli.riquadro2 = 22;
    ruoli.riquadroArtigiani = 29;
    ruoli.riquadroAC = 33;
    // Zero-based positions in the caption list of costruisciSchede: "Dati artigiani (AB)" is the
    // eighth caption, hence 7, and the AC tab is the tenth, hence 9. Adding or removing a tab
    // before them shifts both.
    ruoli.schedaArtigiani = 7;
    ruoli.schedaAC = 9;
    // Filled by position: tax code, surname, name, birth date, sex, citizenship, state of birth,
    // province of birth, municipality of birth. Neighbouring entries often have the same type, so
    // two swapped boxes still compile and the checks then read the wrong field. The artisan and
    // collaborator lists below keep the same order.
    ruoli.persona = {&txt(0), &txt(1), &txt(2), &Dtp(0), &cmb1(0), &txtStato(0), &txtStato(1), &txtPrv(0), &txt(37)};
    ruoli.denominazione1 = &txt(3);
    ruoli.denominazione2 = &txt(4);
    // The company's tax code has a box of its own, beside the person's txt(0) on tab 0. Code that
    // works on the company has to read this role and not ruoli.persona.
    ruoli.cfSocieta = &txt(46);
    ruoli.statoCostituzione = &txtStato(3);
    ruoli.framePersona = &Fra(1);
    ruoli.frameImpresa = &Fra(3);
    ruoli.frameDomicilio = &Fra(4);
    // Also filled by position, beginning with state, province and municipality. The municipality
    // txt(38) is the box whose number is passed to domicilio2 on tab 0, so renumbering it means
    // changing both places.
    ruoli.domicilio = {&txtStato(2), &txtPrv(1), &txt(38), &txt(6), &txt(7), &txt(8), &txt(9), &txt(41)};
    ruoli.presso = &txt(22);
    // The same four numbers, in the same order, as the list 42, 34, 30, 27 handed to domicilio2.
    // The position in the array is what tells the boxes apart, so the two lists must agree.
    ruoli.telefoni[0] = &txt(42);
    ruoli.telefoni[1] = &txt(34);
    ruoli.telefoni[2] = &txt(30);
    ruoli.telefoni[3] = &txt(27);
    ruoli.telefoniImpresa = true;
    ruoli.artigiano = {&txt(25), &txt(23), &txt(24), &Dtp(11), &cmb1(1), &txtStato(6), &txtStato(5), &txtPrv(3), &txt(26)};
    ruoli.collaboratore = {&txt(84), &txt(82), &txt(83), &Dtp(36), &cmbSesso(1), &txtStato(7), &txtStato(8), &txtPrv(4),
                           &txtComune(5)};
    // The citizenship and birth state of the collaborator are given twice: as pointers in
    // ruoli.collaboratore, txtStato(7) and txtStato(8), and here as bare indices. Both forms must
    // name the same boxes.
    ruoli.cittadinanzaAC = 7;
    ruoli.statoNascitaAC = 8;
    ruoli.residenzaAC = {&txtStato(9), &txtPrv(5), &txtComune(6), &txt(77), &txt(79), &txt(80), &txt(68), &txt(18)};
    ruoli.grigliaAC = &Grid(5);
    // Opt(6) is the "Iscrizione" option of the AC tab. It is hidden there, so this role reaches a
    // control that the user does not click directly.
    ruoli.iscrizioneAC = &Opt(6);
    ruoli.etichettaAltreInformazioni = &lbl(126);
    ruoli.prepostiPerEvento = true;
    ruoli.impreseRicaricateSenzaScelta = false;
    costruisciCampiCodice();
    costruisciComportamenti();
    // One handler serves the whole control array, and the index it receives is the number given to
    // pulsanteSvuota. A click on the button in the AB panel arrives as 29, and
    // CancellaRiquadro_Click(29) is called.
    cmdCancellaRiquadro.handle(&ui::CommandButton::onClick, [this](int i) { CancellaRiquadro_Click(i); });
}

// No control is deleted by hand: the widgets are created under a Qt parent, which destroys them
// with the window. The pointers kept in ruoli only refer to them and own nothing.
frm_13_ModuloIntP_modifica::~frm_13_ModuloIntP_modifica() = default;

// Builds the controls tab by tab. The helpers that take a number create a control and register it
// under that number in its array: testo(3, f3) is later txt(3), data(13, d) is Dtp(13), opzione(6,
// f2) is Opt(6). A control can be looked up by number only after its helper has run. The braces
// around each tab keep short local names such as p, v, r and d from mixing.
void frm_13_ModuloIntP_modifica::costruisciSchede() {
    // The position of a caption is the tab's index, used by the blocks below and by ruoli. "Vuoto"
    // holds index 5, which no block here fills. Taking it out would move AB from 7 to 6 and AC
    // from 9 to 8, while the code would still address the old numbers.
    const char* const schede[] = {"&Dati generali (1-2)",
                                  "Cariche o Qualifiche (3)",
                                  "Poteri (5)",
                                  "Conferimenti (6)",
                                  "Altre Cariche o Qualfiche (7)",
                                  "Vuoto",
                                  "Limit. capacità di agire (8) - Iscr.Albi e Ruoli (9)",
                                  "&Dati artigiani (AB)",
                                  "Abilitazioni professionali (10)",
                                  "Dati previdenziali commercio (AC)"};
    SSTab = schedeEChiave(schede);

    // ---- Tab 0: panels 1 and 2 ---------------------------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab, 0);
        auto* v = impaginazione::colonna(p);
        chkTipoSelezione = nominata(new ui::CheckBox(p), "chkTipoSelezione");
        lblCondizione = nominata(new ui::Label(p, QStringLiteral("Selezione ...")), "lblCondizione");
        CmdaggAnagrafica = pulsante(p, QStringLiteral("Anagrafica &Persone"), "CmdaggAnagrafica");
        CmdaggDitta = pulsante(p, QStringLiteral("Anagrafica &Impresa"), "CmdaggDitta");
        v->addLayout(impaginazione::fila(
            {rigaOpzioni(p, {opzione(0, p, QStringLiteral("persona fisica")), opzione(1, p, QStringLiteral("società"))},
                         QString(), true),
             chkTipoSelezione, lblCondizione, CmdaggAnagrafica, CmdaggDitta, pulsanteSvuota(21, p)}));
        // The tax code of a person (txt(0)) or of a company (txt(46)), at one place.
        auto* cf = new QWidget(p);
        auto* hcf = new QHBoxLayout(cf);
        hcf->setContentsMargins(0, 0, 0, 0);
        hcf->addWidget(etichetta(0, cf, QStringLiteral("Codice fiscale")));
        hcf->addWidget(testo(0, cf));
        hcf->addWidget(testo(46, cf));
        // Both boxes get the same width, so the field looks the same whether the person's or the
        // company's code is in use. The stretch that follows takes the rest of the row and keeps
        // them to the left.
        txt(0).setFixedWidth(180);
        txt(46).setFixedWidth(180);
        hcf->addStretch(1);
        v->addWidget(cf);

        // The person.
        Pagina persona = datiAnagrafici1(p, 1, QStringLiteral("1 / DATI ANAGRAFICI"),
                                         {0, 29, 1, 2, 0, 0, 1, 37, 11, 10, "Cerca", "Rappresentante legale", false});
        // datiAnagrafici1 has already created the frame and registered it as number 1, so it can
        // be looked up here and receive one more row. Asking for Fra(1) before that call would
        // find no frame.
        ui::Frame* f1 = &Fra(1);
        persona.riga(
                etichetta(84, f1, QStringLiteral("Data di variazione dati anagrafici")),
                {data(18, f1), etichetta(108, f1,
                                         QStringLiteral("(Obbligatoria per denunciare qualsiasi variazione di dati del "
                                                        "riquadro)"))},
                Allarga::nessuno);
        v->addWidget(f1);

        // The company.
        auto* f3 = Fra.add(3, new ui::Frame(p, QStringLiteral("1 / DATI ANAGRAFICI")));
        cmbImprese = nominata(comboCodice(f3), "cmbImprese");
        // Kept out of sight, though it has a place on the row of the state of incorporation. A
        // hidden widget takes no room in a Qt layout, and the combo stays reachable as cmb(4).
        auto* formaGiuridica = cmb.add(4, new ui::DBCombo(f3, ui::vbComboDropDownList));
        formaGiuridica->setVisible(false);
        Pagina(f3)
            .riga(QStringLiteral("Denominazione"), {testo(3, f3), cmbImprese})
            .riga(QString(), {testo(4, f3)})
            .riga(QStringLiteral("Stato di costituzione"), {stato(3, f3), formaGiuridica})
            .riga(etichetta(85, f3, QStringLiteral("Data variazione denominazione sociale")),
                  {data(19, f3),
                             etichetta(107, f3,
                                       QStringLiteral("(Obbligatoria per denunciare qualsiasi variazione di dati del "
                                                      "riquadro)"))}, Allarga::nessuno);
        ui::setTabAfterFields({cmbImprese});
        v->addWidget(f3);

        // Panel 2: the domicile of the person, or the seat of the company.
        Pagina domicilio = domicilio2(p, 38, 22, {42, 34, 30, 27}, true, -1);
        // As with the person's frame, Fra(4) exists only once domicilio2 has run. The returned
        // page is kept in a variable so that the change date can be added under the shared address
        // rows.
        ui::Frame* f4 = &Fra(4);
        domicilio.riga(etichetta(86, f4, QStringLiteral("Data variazione")), {data(20, f4), pulsanteSvuota(22, f4)},
                       Allarga::nessuno);
        v->addWidget(f4);
        v->addStretch(1);
    }

    // ---- Tab 1: panel 3, offices ------------------------------------------------
    {
        // schedaSezione starts the tab and returns its frame in s.riquadro. The detail is then
        // built as a child of that frame, and s.chiudi(d) comes last, when the detail is complete.
        // The tabs of panels 5 and 7 follow the same steps.
        SchedaSezione s = schedaSezione(*SSTab, 1, QStringLiteral("3 / CARICHE O QUALIFICHE"),
                                        RigaDal{"Dal", 2, 23}, 6, "3", cmd_3_Aggiungi, cmd_3_Cancella);
        ui::Frame* r = s.riquadro;
        auto* d = Fra.add(5, new ui::Frame(r));
        TxtCarica = nominata(casellaCodice(d, 3), "TxtCarica");
        CmbCarica = nominata(comboCodice(d), "CmbCarica");
        // The duration code exists twice in this window: index 0 belongs to the offices of panel
        // 3, index 1 to the other offices of panel 7.
        TxtDurata.add(0, casellaCodice(d, 2));
        CmbDurata.add(0, comboCodice(d));
        Pagina carica(d);
        carica
            .riga(QStringLiteral("La persona"),
                  {rigaOpzioni(d, {opzione(4, d, QStringLiteral("è stata nominata/iscritta alla")),
                                   opzione(5, d, QStringLiteral("è stata confermata alla")),
                                   opzione(14, d, QStringLiteral("è cessata dalla"))})})
            .riga(QStringLiteral("Carica"), {TxtCarica, CmbCarica})
            .riga(QStringLiteral("Descrizione carica"), {testo(39, d)})
            .riga(QStringLiteral("Data notifica"),
                  {data(3, d), new ui::Label(d, QStringLiteral("Data termine")), data(4, d)}, Allarga::nessuno)
            .riga(QStringLiteral("Durata"), {&TxtDurata(0), &CmbDurata(0)})
            .riga(QStringLiteral("Descrizione durata"), {testo(40, d)})
            .riga(etichetta(25, d, QStringLiteral("Anni / Esercizi")),
                  {testo(10, d), etichetta(75, d, QStringLiteral("Approvazione bilancio al")), data(13, d)},
                  Allarga::nessuno);
        // Adds its rows to the page begun above, which is why that page is a named variable here
        // and not a temporary as in the other sections. Called earlier, it would put its rows
        // above the duration.
        poteriDettaglioCarica(carica, d, 4, 5, cmd_3_Salva, cmd_3_Annulla);
        txt(10).setFixedWidth(50);
        s.chiudi(d);
    }

    // ---- Tab 2: panel 5, powers --------------------------------------------------
    {
        SchedaSezione s = schedaSezione(*SSTab, 2, QStringLiteral("5 / POTERI DI RAPPRESENTANZA"),
                                        RigaDal{"Dal", 21, 25}, 0, "5", cmd_5_Aggiungi, cmd_5_Cancella);
        ui::Frame* r = s.riquadro;
        auto* d = Fra.add(7, new ui::Frame(r));
        CmbPoteri = nominata(new ui::ComboBox(d, ui::vbComboDropDownList), "CmbPoteri");
        CmbPoteri->addItem(QStringLiteral("I"));
        CmbPoteri->addItem(QStringLiteral("S"));
        CmbPoteri->setFixedWidth(60);
        TxtPoteriAss = nominata(casellaCodice(d, 3), "TxtPoteriAss");
        CmbPoteriAss = nominata(comboCodice(d), "CmbPoteriAss");
        // The order of the rows is also an order of creation: testo(12) must register its box
        // before the next row takes &txt(12) for the note link. The chain guarantees this because
        // C++17 evaluates earlier calls before the arguments of later ones. The other note links
        // also follow the box they refer to.
        Pagina(d)
            .riga(QStringLiteral("Poteri (I individuali, S con altri)"), {CmbPoteri})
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
        auto* r = new ui::Frame(p, QStringLiteral("6 / CONFERIMENTI, QUOTE DI PARTECIPAZIONE, PRESTAZIONI"));
        Pagina rr(r);
        // Panel 6 has two dates, Dtp(22) for the services and Dtp(23) for the contributions
        // further down, but a single clear button, number 26, placed on the first date's row.
        rr.riga(QStringLiteral("Prestazioni d'opera e servizi dal"), {data(22, r), pulsanteSvuota(26, r)},
                Allarga::nessuno)
            .riga(QStringLiteral("Prestazioni d'opera e di servizi"), {testo(31, r, true)})
            .intera(impaginazione::fila({collegamentoNote(3, r, &txt(31))}))
            .riga(QStringLiteral("Partecipazione agli utili"), {testo(32, r, true)})
            .intera(impaginazione::fila({collegamentoNote(4, r, &txt(32))}))
            .riga(QStringLiteral("Conferimenti dal"), {data(23, r)})
            .intera(griglia(4, r))
            .intera(pulsantiRiga(r, "6", cmd_6_Aggiungi, cmd_6_Cancella, QStringLiteral("A&ggiungi"),
                                 QStringLiteral("Canc&ella")));
        txt(31).setMaximumHeight(50);
        txt(32).setMaximumHeight(50);
        // Panel 6 and its part 6b share one page, so the detail of 6 has to be added before the 6b
        // section to appear above it. Their row buttons are separate sets, cmd_6_ and cmd_6b_.
        rr.intera(dettaglioTitolare(r, 8, 4, 96, QStringLiteral("Tipo Persona:        Fisica"), cmd_6_Salva, cmd_6_Annulla));
        // 6b: further information on the person.
        sezioneInfoPersona(rr, r, 6, 43, cmd_6b_Aggiungi, cmd_6b_Cancella, cmd_6b_Salva, cmd_6b_Annulla);
        v->addWidget(r);
    }

    // ---- Tab 4: panel 7, other offices ------------------------------------------------
    {
        SchedaSezione s = schedaSezione(*SSTab, 4, QStringLiteral("7 / ALTRE CARICHE O QUALIFICHE (REA)"),
                                        RigaDal{"Data di nomina", 24, 27}, 1, "7", cmd_7_Aggiungi, cmd_7_Cancella);
        ui::Frame* r = s.riquadro;
        // Ticked and out of sight: every row of section 7 is another office.
        chk.add(2, new ui::CheckBox(r, QStringLiteral("altraCarica")));
        // The single page reads its own offices with altraCarica = 0 from a table shared by
        // sections 3 and 7, so the flag is what separates the two kinds. The box is a child of r
        // and not of the detail frame, so emptying Fra(10) leaves the tick in place.
        chk(2).setValue(ui::vbChecked);
        chk(2).setVisible(false);
        auto* d = Fra.add(10, new ui::Frame(r));
        TxtAltreCariche = nominata(casellaCodice(d, 3), "TxtAltreCariche");
        CmbAltreCariche = nominata(comboCodice(d), "CmbAltreCariche");
        TxtDurata.add(1, casellaCodice(d, 2));
        CmbDurata.add(1, comboCodice(d));
        // Two option groups, each in a flat frame of its own, which the
        // detail's emptying reaches; the end date sits between its option and
        // the duration's.
        auto gruppo = [d](std::initializer_list<ui::OptionButton*> opzioni) {
            auto* g = new ui::Frame(d);
            g->setFlat(true);
            auto* h = new QHBoxLayout(g);
            h->setContentsMargins(0, 0, 0, 0);
            for (ui::OptionButton* o : opzioni) {
                // The options were created under d and move to the group's frame here. Options
                // exclude one another within one parent: left together under d, choosing "è
                // cessata dalla" would clear the choice between end date and duration.
                o->setParent(g);
                h->addWidget(o);
            }
            h->addStretch(1);
            return g;
        };
        ui::Frame* scadenza =
            gruppo({opzione(26, d, QStringLiteral("Data termine")), opzione(25, d, QStringLiteral("Durata"))});
        // Position 1 falls between the two options: Opt(26) is at 0, the date Dtp(6) goes to 1,
        // Opt(25) moves to 2, and the stretch ends the row. The cast holds because gruppo gives
        // its frame a QHBoxLayout.
        static_cast<QHBoxLayout*>(scadenza->layout())->insertWidget(1, data(6, scadenza));
        Pagina(d)
            .riga(QStringLiteral("La persona"), {gruppo({opzione(24, d, QStringLiteral("è stata nominata alla")),
                                                         opzione(23, d, QStringLiteral("è stata confermata alla")),
                                                         opzione(22, d, QStringLiteral("è cessata dalla"))})})
            .riga(QStringLiteral("Carica"), {TxtAltreCariche, CmbAltreCariche})
            .riga(QStringLiteral("Descrizione carica"), {testo(48, d)})
            .riga(QStringLiteral("Scadenza"), {scadenza})
            .riga(QStringLiteral("Durata"), {&TxtDurata(1), &CmbDurata(1)})
            .riga(QStringLiteral("Descrizione durata"), {testo(49, d)})
            .riga(etichetta(44, d, QStringLiteral("Anni / Esercizi")), {testo(33, d)})
            .intera(pulsantiDettaglio(d, "7", cmd_7_Salva, cmd_7_Annulla, QStringLiteral("Salva"),
                                      QStringLiteral("Annulla")));
        txt(33).setFixedWidth(50);
        // The hidden flag is handed over along with the detail because it lies outside d and would
        // otherwise not be part of what chiudi receives.
        s.chiudi(d, {&chk(2)});
    }

    // ---- Tab 6: panels 8 and 9 -------------------------------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab, 6);
        auto* v = impaginazione::colonna(p);
        auto* r8 = new ui::Frame(p, QStringLiteral("8 / LIMITAZIONE ALLA CAPACITÀ DI AGIRE"));
        // The limitation's code stands on the line of the chosen wording.
        auto* scelta = new QWidget(r8);
        // The grid and the holder of the code are members, so they can still be reached after this
        // function, when the choice changes. Row 0 carries Opt(27) and row 1 Opt(28). The holder
        // starts in row 0, column 1, and belongs in row 1 when the state has ceased.
        griglia8_ = new QGridLayout(scelta);
        griglia8_->setContentsMargins(0, 0, 0, 0);
        griglia8_->addWidget(opzione(27, scelta, QStringLiteral("è attribuito lo stato di")), 0, 0);
        griglia8_->addWidget(opzione(28, scelta, QStringLiteral("è cessato lo stato di")), 1, 0);
        limitazione8_ = new QWidget(scelta);
        TxtStatoDi = nominata(casellaCodice(limitazione8_, 2), "TxtStatoDi");
        CmbStatoDi = nominata(comboCodice(limitazione8_), "CmbStatoDi");
        auto* l8 = new QHBoxLayout(limitazione8_);
        l8->setContentsMargins(0, 0, 0, 0);
        l8->addWidget(TxtStatoDi);
        l8->addWidget(CmbStatoDi, 1);
        griglia8_->addWidget(limitazione8_, 0, 1);
        griglia8_->setColumnStretch(1, 1);
        Pagina(r8)
            .riga(QStringLiteral("Dal"), {data(7, r8), pulsanteSvuota(28, r8)}, Allarga::nessuno)
            .riga(QStringLiteral("Alla persona"), {scelta});
        v->addWidget(r8);
        auto* r9 = new ui::Frame(p, QStringLiteral("9 / ISCRIZIONI IN ALBI, RUOLI, ecc. DELLA PERSONA"));
        auto* vr = new QVBoxLayout(r9);
        // The clear button of panel 9 is number 42, outside the run in which panel 8 has 28 and AB
        // has 29. The number cannot be worked out from the printed panel.
        vr->addLayout(
            impaginazione::fila({new ui::Label(r9, QStringLiteral("Dal")), data(8, r9), pulsanteSvuota(42, r9)}));
        vr->addWidget(griglia(2, r9));
        vr->addWidget(pulsantiRiga(r9, "9", cmd_9_Aggiungi, cmd_9_Cancella, QStringLiteral("A&ggiungi"),
                                   QStringLiteral("Canc&ella")));
        vr->addWidget(dettaglioIscrizione(r9, QString(), cmd_9_Salva, cmd_9_Annulla));
        v->addWidget(r9);
        v->addStretch(1);
    }

    // ---- Tab 7: AB, artisan data -------------------------------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab, 7);
        auto* v = impaginazione::colonna(p);
        auto* r = new ui::Frame(p, QStringLiteral("AB / DATI ARTIGIANI"));
        TxtPartLav = nominata(casellaCodice(r, 2), "TxtPartLav");
        CmbPartLav = nominata(comboCodice(r), "CmbPartLav");
        // Hidden, but needed: on the single page the boxes of the same names, this one and
        // txtDescGradoPar(0), are bound to columns of the row. The user sees only the code and its
        // combo.
        TxtDescPartLav = nominata(casellaNascosta(r), "TxtDescPartLav");
        TxtGradoPar.add(0, casellaCodice(r, 2));
        CmbGradoPar.add(0, comboCodice(r));
        txtDescGradoPar.add(0, casellaNascosta(r));
        Pagina rr(r);
        rr.riga(QStringLiteral("Dal"), {data(10, r), pulsanteSvuota(29, r)}, Allarga::nessuno)
            .riga(QStringLiteral("Partecipazione al lavoro"), {TxtPartLav, CmbPartLav, TxtDescPartLav})
            .riga(QStringLiteral("Assunzione gestione con grado di parentela"),
                  {&TxtGradoPar(0), &CmbGradoPar(0), &txtDescGradoPar(0)})
            .riga(QStringLiteral("Altre informazioni"), {testo(35, r, true)})
            .intera(impaginazione::fila({collegamentoNote(5, r, &txt(35))}))
            .intera(new ui::Label(r, QStringLiteral("Familiari collaboratori")))
            .intera(griglia(3, r))
            .intera(pulsantiRiga(r, "AB", cmd_AB_Aggiungi, cmd_AB_Cancella, QStringLiteral("Aggiungi"),
                                 QStringLiteral("Cancella")));
        txt(35).setMaximumHeight(50);
        auto* d = dettaglioFamiliare(r, 6, cmd_AB_Salva, cmd_AB_Annulla, "AB");
        rr.intera(d);
        v->addWidget(r);
    }

    // ---- Tab 8: panel 10 -------------------------------------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab, 8);
        auto* v = impaginazione::colonna(p);
        auto* r = new ui::Frame(p, QStringLiteral("10 / ABILITAZIONI PROFESSIONALI"));
        Pagina(r)
            .riga(QStringLiteral("Dal"), {data(25, r), pulsanteSvuota(30, r)}, Allarga::nessuno)
            .riga(QStringLiteral("Abilitazioni"), {testo(28, r, true)})
            .intera(impaginazione::fila({collegamentoNote(2, r, &txt(28))}));
        v->addWidget(r);
        v->addStretch(1);
    }

    // ---- Tab 9: AC, trade social-security declaration -----------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab, 9);
        auto* pila = new QStackedLayout(p);
        // StackAll keeps both layers of the tab visible at once, with the current one in front.
        // With Qt's default mode, opening the detail would hide the base page with the grid.
        pila->setStackingMode(QStackedLayout::StackAll);
        auto* base = new QWidget(p);
        auto* v = new QVBoxLayout(base);
        auto* r = new ui::Frame(base, QStringLiteral("AC / INPS-ASSICURAZIONE PREVIDENZIALE COMMERCIO"));
        auto* vr = new QVBoxLayout(r);
        vr->addWidget(testoFisso(r, intp::integrazioneAC()));
        vr->addWidget(testoFisso(r, intp::daCompilareAC()));
        txtCodINPS = nominata(casellaCodice(r, 8), "txtCodINPS");
        auto* f2 = Frm.add(2, new ui::Frame(r, QStringLiteral("Operazione")));
        CmbOperazione = nominata(new ui::ComboBox(f2, ui::vbComboDropDownList), "CmbOperazione");
        CmbOperazione->setMinimumWidth(180);
        Pagina(f2).riga(QStringLiteral("Dichiarazione"),
                       {CmbOperazione, opzione(6, f2, QStringLiteral("Iscrizione")),
                                  opzione(7, f2, QStringLiteral("Non Iscrizione")),
                                  opzione(8, f2, QStringLiteral("Cancellazione")),
                                  etichetta(82, f2, QStringLiteral("Codice Azienda INPS")), txtCodINPS,
                                  new ui::Label(f2, QStringLiteral("Data effetto modifica")), data(40, f2),
                                  pulsanteSvuota(33, f2)}, Allarga::nessuno);
        // The user chooses through CmbOperazione, while the three options stay as hidden controls.
        // They must not be removed: ruoli.iscrizioneAC points to Opt(6), and on the single page
        // the options with these numbers are bound to the three declaration columns.
        for (int i : {6, 7, 8}) Opt(i).setVisible(false);
        vr->addWidget(f2);

        // The frames for the declaration code and for the continuation of the activity are nested
        // in this one, so hiding or disabling it takes both along. These four frames live in the
        // Frm array; Frm(1) and Fra(1) are different frames.
        auto* f3 = Frm.add(3, new ui::Frame(r, QStringLiteral("Cancellazione Titolare/Socio")));
        LblIntestazione = nominata(testoFisso(f3, QString()), "LblIntestazione");
        auto* f1 = Frm.add(1, new ui::Frame(f3, QStringLiteral("Codice Dichiarazione:")));
        txtCodSelezionato = nominata(casellaCodice(f1, 2), "txtCodSelezionato");
        CmbCodSelezionato = nominata(comboCodice(f1), "CmbCodSelezionato");
        Pagina(f1)
            .riga(QString(), {txtCodSelezionato, CmbCodSelezionato})
            .intera(testoFisso(f1, intp::motivoNonIscrizione(1)))
            .intera(testoFisso(f1, intp::motivoNonIscrizione(2)))
            .intera(testoFisso(f1, intp::motivoNonIscrizione(3)))
            .intera(testoFisso(f1, intp::motivoNonIscrizione(4)));
        auto* f0 = Frm.add(0, new ui::Frame(f3, QStringLiteral("Prosecuzione attività")));
        // A visible tick with a hidden text box behind it. On the single page the same pair is
        // tied through valoriNascosti: the ticked box stands for "X" in TxtProsecuzione, and the
        // text box is what is bound to the row.
        chkDichiaraProsecuzione = nominata(new ui::CheckBox(f0, QStringLiteral("Dichiara")), "chkDichiaraProsecuzione");
        TxtProsecuzione = nominata(casellaNascosta(f0), "TxtProsecuzione");
        Pagina(f0).riga(QString(), {chkDichiaraProsecuzione, TxtProsecuzione}, Allarga::nessuno)
            .intera(testoFisso(f0, QStringLiteral("di conservare il possesso dei requisiti di legge per l'iscrizione "
                                                  "nella Gestione previdenziale degli esercenti attività commerciali, "
                                                  "in quanto svolge la propria attività, con carattere di abitualità "
                                                  "e prevalenza, in qualità di titolare/socio della impresa:")));
        Pagina(f3)
            .riga(etichetta(102, f3, QStringLiteral("Dichiara")), {LblIntestazione})
            .riga(etichetta(79, f3, QStringLiteral("Data Inizio attività")), {data(43, f3)})
            .intera(f1)
            .intera(f0)
            .riga(etichetta(83, f3, QStringLiteral("codice fiscale impresa/ente")), {testo(11, f3)})
            .riga(etichetta(126, f3, QStringLiteral("Altre informazioni")),
                  {testo(58, f3), collegamentoNote(0, f3, &txt(58))});
        txt(11).setFixedWidth(180);
        vr->addWidget(f3);

        // The stretch factor gives the grid the spare height of the panel, while the frames above
        // and the buttons below keep their own size.
        vr->addWidget(griglia(5, r), 1);
        cmdDettagli = pulsante(r, QStringLiteral("Apri dettaglio"), "cmdDettagli");
        auto* riga = pulsantiRiga(r, "AC", cmd_AC_Aggiungi, cmd_AC_Cancella, QStringLiteral("Aggiungi"),
                                  QStringLiteral("Cancella"));
        // Placed through the layout of the row that pulsantiRiga returns, so that the button
        // stands after "Aggiungi" and "Cancella" on the same line.
        riga->layout()->addWidget(cmdDettagli);
        vr->addWidget(riga);
        v->addWidget(r);

        // The collaborator's detail, laid over the tab while one is open.
        auto* d = dettaglioCollaboratore(p, {7, 8, 4, 9, 5, 18, 5, false}, cmd_AC_Salva, cmd_AC_Annulla);
        // The base page goes in first and so becomes the current layer. The numbers just passed to
        // dettaglioCollaboratore must match the roles set in the constructor: 7 and 8 are the
        // citizenship and birth state, 4 the birth province, 9 and 5 the state and province of
        // residence, and 18 the last box of ruoli.residenzaAC.
        pila->addWidget(base);
        pila->addWidget(d);
    }
}
