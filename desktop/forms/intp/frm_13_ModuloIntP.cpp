// The INT P single page's controls: four tabs, one frame per panel, the
// sections' grids, detail frames and row buttons.

#include "desktop/forms/intp/frm_13_ModuloIntP.h"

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

// Starts from the identity shared by the family and overrides only the moment of the deletions. It
// is a free function because its result goes to the base constructor, before the window's own
// members exist.
FormModulo::Identita identitaSingola() {
    FormModulo::Identita i = FinestraIntP::identitaIntP(QStringLiteral("(13) Modulo Intercalare P"), 0);
    // The queued deletions run once every check has passed, just before the
    // form row is written.
    i.cancellazioni = FormModulo::OrdineCancellazioni::primaDellaRiga;
    return i;
}

}  // namespace

// The order of the steps matters. The controls are created first, because ruoli stores their
// addresses; then the roles and flags are set; then the code fields are built, the address blocks
// adjusted and the behaviours attached. Filling ruoli before costruisciSchede would look up
// controls that have not been added yet.
frm_13_ModuloIntP::frm_13_ModuloIntP() : FinestraIntP(QStringLiteral("frm_13_ModuloIntP"), identitaSingola()) {
    costruisciSchede();
    // The boxes that a duration asks for stay out of sight until it does.
    for (QWidget* w : std::initializer_list<QWidget*>{&lbl(120), &txt(13), &lbl(118), &Dtp(12)}) w->setVisible(false);
    // These four numbers are the indexes given to pulsanteSvuota in costruisciSchede: 21 beside
    // the kind of subject, 22 in the domicile, 29 in panel AB, 33 in panel AC. The one on the
    // offices tab, 23, has no role here. Renumbering a button means changing its role too.
    ruoli.riquadro1 = 21;
    ruoli.riquadro2 = 22;
    ruoli.riquadroArtigiani = 29;
    ruoli.riquadroAC = 33;
    // Tab indexes count from zero, so 2 and 3 are the third and fourth captions, the AB and AC
    // pages.
    ruoli.schedaArtigiani = 2;
    ruoli.schedaAC = 3;
    ruoli.persona = {&txt(7), &txt(9), &txt(8), &Dtp(3), &cmb1(1), &txtStato(6), &txtStato(2), &txtPrv(0), &txt(20)};
    // The company's name is split over two boxes: txt(5) next to the list of companies and txt(6)
    // on the unlabelled row below it.
    ruoli.denominazione1 = &txt(5);
    ruoli.denominazione2 = &txt(6);
    ruoli.cfSocieta = &txt(19);
    ruoli.statoCostituzione = &txtStato(4);
    // The person's frame, the company's frame and the domicile frame all start hidden;
    // costruisciSchede leaves them so until the kind of subject is known.
    ruoli.framePersona = &Fra(3);
    ruoli.frameImpresa = &Fra(1);
    ruoli.frameDomicilio = &Fra(0);
    // Filled by position: state, province, municipality, postal code, locality, street, house
    // number, then the hidden box txt(41) that sits on the street row. The indexes run backwards
    // from txt(3) to txt(0), so sorting them would mix up the fields, and the compiler would not
    // notice since all are the same type.
    ruoli.domicilio = {&txtStato(3), &txtPrv(1), &txt(21), &txt(3), &txt(2), &txt(1), &txt(0), &txt(41)};
    ruoli.presso = &txt(22);
    // Order of the four: telephone prefix, telephone number, fax prefix, fax number, as they stand
    // from left to right on the domicile's last but one row.
    ruoli.telefoni[0] = &txt(30);
    ruoli.telefoni[1] = &txt(12);
    ruoli.telefoni[2] = &txt(39);
    ruoli.telefoni[3] = &txt(46);
    // Panel 1's list offers companies, not individual enterprises.
    impreseSoloSocieta = true;
    // By position: tax code, surname, name, birth date, sex, citizenship, then state, province and
    // municipality of birth. This is not the order on screen, where the surname comes first, and
    // surname txt(18) precedes name txt(17). The person and the collaborator are filled in the
    // same order.
    ruoli.artigiano = {&txt(16), &txt(18), &txt(17), &Dtp(13), &cmb1(0), &txtStato(7), &txtStato(1), &txtPrv(2), &txt(15)};
    ruoli.collaboratore = {&txt(84),     &txt(82),     &txt(83),    &Dtp(36),      &cmbSesso(1),
                           &txtStato(5), &txtStato(0), &txtPrv(3), &txtComune(5)};
    // The indexes 5 and 0 are those of the two txtStato boxes in ruoli.collaboratore just above,
    // and they also open the list passed to dettaglioCollaboratore. All of these have to agree.
    ruoli.cittadinanzaAC = 5;
    ruoli.statoNascitaAC = 0;
    ruoli.residenzaAC = {&txtStato(8), &txtPrv(4), &txtComune(6), &txt(77), &txt(79), &txt(80), &txt(68), &txt(4)};
    ruoli.grigliaAC = &Grid(2);
    // Opt(6) is the "Iscrizione" option, which costruisciSchede creates and then hides; the role
    // still needs it to exist.
    ruoli.iscrizioneAC = &Opt(6);
    ruoli.prepostiPerEvento = true;
    ruoli.etichettaAltreInformazioni = &lbl(15);
    ruoli.didascaliaFineAttivita = "Data fine attività";
    ruoli.cfEnteSvuotatoInCancellazione = false;
    ruoli.dataSvuotataInNonIscrizione = true;
    // Each entry gives the indexes of two options and an action for the pair; 0 and 1 are the
    // person and the company. The lambdas capture this and look the box up when they run, so they
    // must not outlive the window.
    coppieOpzioni = {{0, 1, [this] { senzaSoggetto(false); }},
                     {3, 4, [this] { txt(29).setText(QString()); }},
                     {35, 36, [this] { txt(74).setText(QString()); }}};
    // Has to precede the loop below, which can only change blocks already present in indirizzi.
    // The loop compares addresses, so it also depends on ruoli being filled: it picks the blocks
    // on txt(21), the domicile, and txt(20), the birth place. A block on another box, such as the
    // artisan's txt(15), keeps its flag.
    costruisciCampiCodice();
    // The save checks the domicile and then the birth place among its own
    // checks, after the others of the form.
    for (BloccoIndirizzo& b : indirizzi)
        if (b.comune == ruoli.domicilio.comune || b.comune == ruoli.persona.comuneNascita) b.controlloAlSalvataggio = false;
    costruisciComportamenti();
}

frm_13_ModuloIntP::~frm_13_ModuloIntP() = default;

// Builds the window from the outside in: tab control, then page, frame and rows. The add calls and
// the small helpers register each control under an index, and from then on it is reached as txt(7)
// or Fra(3). Creation therefore has to come before every lookup, including the ones in ruoli. The
// indexes follow no order on the page, so a new control needs one that is free in its own array.
void frm_13_ModuloIntP::costruisciSchede() {
    auto* principale = new QVBoxLayout(body());
    SSTab1 = new ui::SSTab(body(), 4);
    SSTab1->setName(QStringLiteral("SSTab1"));
    // The same tab control under a second name; the window still has one.
    schedePrincipali = SSTab1;
    // The captions go by position. Their number, the 4 given to SSTab and the loop limit must
    // change together, or a tab stays without a caption or the loop reads past the array.
    const char* const schede[] = {"Dati generali (1-2)", "Cariche o Qualifiche (3)", "Dati artigiani (AB)",
                                  "Dati previdenziali commercio (AC)"};
    for (int t = 0; t < 4; ++t) SSTab1->setTabCaption(t, QString::fromUtf8(schede[t]));
    // With stretch 1 the tabs take all the spare height and the command bar below keeps its own.
    principale->addWidget(SSTab1, 1);
    principale->addWidget(barraComandi());

    // The form row's key, written into every child row.
    chiaveRiga = txt.add(10, casellaNascosta(body()));

    // ---- Tab 0: panels 1 and 2 ---------------------------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab1, 0);
        auto* v = impaginazione::colonna(p);
        // The kind of subject and its tax code: a person's (txt(7)) or a
        // company's (txt(19)), at one place.
        auto* f2 = Fra.add(2, new ui::Frame(p));
        chkTipoSelezione = nominata(new ui::CheckBox(f2), "chkTipoSelezione");
        chkTipoSelezione->setValue(ui::vbChecked);
        lblCondizione = nominata(new ui::Label(f2, QStringLiteral("Selezione ...")), "lblCondizione");
        CmdaggAnagrafica = pulsante(f2, QStringLiteral("Anagrafica &Persone"), "CmdaggAnagrafica");
        CmdaggDitta = pulsante(f2, QStringLiteral("Anagrafica &Impresa"), "CmdaggDitta");
        auto* vf2 = new QVBoxLayout(f2);
        vf2->addLayout(impaginazione::fila(
            {rigaOpzioni(f2,
                         {opzione(0, f2, QStringLiteral("persona fisica")), opzione(1, f2, QStringLiteral("società"))},
                         QString(), true),
             chkTipoSelezione, lblCondizione, CmdaggAnagrafica, CmdaggDitta},
            {pulsanteSvuota(21, f2)}));
        vf2->addLayout(
            impaginazione::fila({etichetta(101, f2, QStringLiteral("Codice fiscale")), testo(7, f2), testo(19, f2)}));
        // Equal widths keep the row still whichever of the two tax codes is shown. Both start
        // hidden, together with their label lbl(101).
        txt(7).setFixedWidth(180);
        txt(19).setFixedWidth(180);
        v->addWidget(f2);

        // The person.
        Pagina persona = datiAnagrafici1(p, 3, QStringLiteral("        1 / DATI ANAGRAFICI"),
                                         {1, 29, 9, 8, 3, 6, 2, 20, 3, 4, "Ce&rca", "Rappresentante dell'impresa", true});
        // The shared helper returns its page still open, so this row is added below the ones it
        // laid out. The helper receives index 3 for the frame, which is why Fra(3) can be used
        // only after that call.
        persona.riga(QStringLiteral("Data modifica"), {data(4, &Fra(3))}, Allarga::nessuno);
        v->addWidget(&Fra(3));

        // The company.
        auto* f1 = Fra.add(1, new ui::Frame(p, QStringLiteral("         1 / DATI ANAGRAFICI")));
        cmbImprese = nominata(comboCodice(f1), "cmbImprese");
        Pagina(f1)
            .riga(QStringLiteral("Denominazione"), {testo(5, f1), cmbImprese})
            .riga(QString(), {testo(6, f1)})
            .riga(QStringLiteral("Stato costituzione"), {stato(4, f1)})
            .riga(QStringLiteral("Data modifica"), {data(2, f1)}, Allarga::nessuno);
        ui::setTabAfterFields({cmbImprese});
        v->addWidget(f1);

        // Panel 2: the domicile of the person, or the seat of the company.
        auto* f0 = Fra.add(0, new ui::Frame(p, QStringLiteral("        2 / DOMICILIO DELLA PERSONA")));
        // The buttons and the hidden box are registered before the page is laid out, because its
        // rows look them up by index. Boxes made with testo or stato are instead created right
        // inside the row.
        cmd_Cerca.add(0, new ui::CommandButton(f0, QStringLiteral("Ce&rca")));
        cmdNormalizza.add(0, new ui::CommandButton(f0, QStringLiteral("&Normalizza")));
        CmdaggResidenza = pulsante(f0, QStringLiteral("&Domicilio"), "CmdaggResidenza");
        txt.add(41, casellaNascosta(f0));
        Pagina(f0)
            .riga(QStringLiteral("Stato"), {stato(3, f0)})
            .riga(QStringLiteral("Provincia"), {provincia(1, f0)})
            .riga(QStringLiteral("Comune"), {testo(21, f0), &cmd_Cerca(0), &cmdNormalizza(0), CmdaggResidenza},
                  Allarga::primo)
            .riga(QStringLiteral("CAP"), {testo(3, f0), new ui::Label(f0, QStringLiteral("Frazione o località")),
                                          testo(2, f0)})
            .riga(QStringLiteral("Via, Viale, Piazza, ..."),
                  {testo(1, f0), new ui::Label(f0, QStringLiteral("Nr. civico")), testo(0, f0), &txt(41)},
                  Allarga::primo)
            .riga(QStringLiteral("Presso o altre indicazioni"), {testo(22, f0)})
            .riga(QStringLiteral("e-mail certificata"),
                  {testo(60, f0), new ui::Label(f0, QStringLiteral("@")), testo(61, f0)}, Allarga::nessuno)
            .riga(QStringLiteral("prefisso telefono"),
                  {testo(30, f0), new ui::Label(f0, QStringLiteral("nr. telefono")), testo(12, f0),
                   new ui::Label(f0, QStringLiteral("prefisso telefax")), testo(39, f0),
                   new ui::Label(f0, QStringLiteral("nr. telefax")), testo(46, f0)},
                  Allarga::nessuno)
            .riga(etichetta(88, f0, QStringLiteral("Data di variazione")), {data(0, f0), pulsanteSvuota(22, f0)});
        // Widths can be set only now, as the boxes were created by the rows above: txt(3) is the
        // postal code, txt(0) the house number.
        txt(3).setFixedWidth(70);
        txt(0).setFixedWidth(80);
        // 30 and 39 are the telephone and fax prefixes, 12 and 46 their numbers, 60 and 61 the two
        // parts of the certified e-mail around the "@".
        for (int i : {30, 39}) txt(i).setFixedWidth(60);
        for (int i : {12, 46}) txt(i).setFixedWidth(120);
        for (int i : {60, 61}) txt(i).setFixedWidth(220);
        v->addWidget(f0);
        // The stretch keeps the frames at the top. It matters most at the start, when the frames
        // of person, company and domicile are hidden.
        v->addStretch(1);
    }

    // ---- Tab 1: panel 3, offices ------------------------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab1, 1);
        auto* v = impaginazione::colonna(p);
        auto* r = new ui::Frame(p, QStringLiteral("3 / CARICHE O QUALIFICHE"));
        auto* vr = new QVBoxLayout(r);
        vr->addLayout(impaginazione::fila({new ui::Label(r, QStringLiteral("Dal")), data(9, r)}, {pulsanteSvuota(23, r)}));
        vr->addWidget(griglia(1, r));
        vr->addWidget(pulsantiRiga(r, "3", cmd_3_Aggiungi, cmd_3_Cancella, QStringLiteral("A&ggiungi"),
                                   QStringLiteral("Canc&ella")));
        auto* d = Fra.add(6, new ui::Frame(r));
        // Office and duration are built alike: a code box, its list and a hidden description, so
        // TxtCarica, CmbCarica and txt(40) go together, as do TxtDurata, CmbDurata and txt(38).
        TxtCarica = nominata(casellaCodice(d, 3), "TxtCarica");
        CmbCarica = nominata(comboCodice(d), "CmbCarica");
        TxtDurata = nominata(casellaCodice(d, 2), "TxtDurata");
        CmbDurata = nominata(comboCodice(d), "CmbDurata");
        // The descriptions of the office and of its duration, kept with the row.
        txt.add(40, casellaNascosta(d));
        txt.add(38, casellaNascosta(d));
        // The page is a named variable, not a temporary as for most frames, because
        // poteriDettaglioCarica goes on with it after the rows laid out here.
        Pagina carica(d);
        // The last row holds two pairs of label and field: lbl(120) with txt(13) for years or
        // financial years, lbl(118) with Dtp(12) for the approval of the accounts. The constructor
        // hides all four, so the row starts out empty.
        carica
            .riga(QStringLiteral("La persona"),
                  {rigaOpzioni(d, {opzione(10, d, QStringLiteral("è stata nominata alla")),
                                   opzione(11, d, QStringLiteral("è stata confermata alla")),
                                   opzione(12, d, QStringLiteral("è cessata dalla"))})})
            .riga(QStringLiteral("Carica"), {TxtCarica, CmbCarica, &txt(40)})
            .riga(QStringLiteral("Data notifica"),
                  {data(10, d), new ui::Label(d, QStringLiteral("Data termine")), data(1, d)}, Allarga::nessuno)
            .riga(QStringLiteral("Durata"), {TxtDurata, CmbDurata, &txt(38)})
            .riga(QString(),
                  {etichetta(120, d, QStringLiteral("Anni / Esercizi")), testo(13, d),
                   etichetta(118, d, QStringLiteral("Approvazione bilancio al")), data(12, d)},
                  Allarga::nessuno);
        // Called after the rows above so that what it adds to the page comes below them.
        poteriDettaglioCarica(carica, d, 1, 2, cmd_3_Salva, cmd_3_Annulla);
        txt(13).setFixedWidth(50);
        vr->addWidget(d);
        v->addWidget(r);
        v->addStretch(1);
    }

    // ---- Tab 2: AB, artisan data -------------------------------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab1, 2);
        auto* v = impaginazione::colonna(p);
        auto* r = new ui::Frame(p, QStringLiteral("AB / DATI ARTIGIANI"));
        TxtPartLav = nominata(casellaCodice(r, 2), "TxtPartLav");
        CmbPartLav = nominata(comboCodice(r), "CmbPartLav");
        TxtDescPartLav = nominata(casellaNascosta(r), "TxtDescPartLav");
        // Index 0 is the partner's own degree of kinship, in the panel; index 1, added further
        // down, is the collaborator's, in the detail frame.
        TxtGradoPar.add(0, casellaCodice(r, 2));
        CmbGradoPar.add(0, comboCodice(r));
        // The three hidden descriptions all belong to the panel and sit on the row of kinship 0;
        // the detail frame has none of them.
        for (int i : {0, 1, 2}) txtDescGradoPar.add(i, casellaNascosta(r));
        Pagina rr(r);
        // The order of this chain matters: the note link looks up txt(26), which the row before it
        // creates. Since C++17 the earlier call is complete before the arguments of the next are
        // evaluated, so the box exists by then. Moving the link above "Altre informazioni" would
        // look up a box that has not been added.
        rr.riga(QStringLiteral("Dal"), {data(15, r), pulsanteSvuota(29, r)})
            .riga(QStringLiteral("Partecipazione al lavoro"), {TxtPartLav, CmbPartLav, TxtDescPartLav})
            .riga(QStringLiteral("Assunzione gestione con grado di parentela"),
                  {&TxtGradoPar(0), &CmbGradoPar(0), &txtDescGradoPar(0), &txtDescGradoPar(1), &txtDescGradoPar(2)})
            .riga(QStringLiteral("Altre informazioni"), {testo(26, r, true)})
            .intera(impaginazione::fila({collegamentoNote(1, r, &txt(26))}))
            .intera(new ui::Label(r, QStringLiteral("Familiari collaboratori del socio")))
            .intera(griglia(0, r))
            .intera(pulsantiRiga(r, "AB", cmd_AB_Aggiungi, cmd_AB_Cancella, QStringLiteral("A&ggiungi"),
                                 QStringLiteral("Canc&ella")));
        txt(26).setMaximumHeight(50);
        // The detail is a child of panel AB but joins its page only at the end, once its own rows
        // are complete.
        auto* d = Fra.add(8, new ui::Frame(r));
        CmbAnagraficaAB = nominata(comboCodice(d), "CmbAnagraficaAB");
        CmdAnagrafica.add(0, new ui::CommandButton(d, QStringLiteral("Anagrafica Persone")));
        // cmb1(0) is the artisan detail's sex; cmb1(1), used in ruoli.persona, is the person's.
        cmb1.add(0, sesso(new ui::ComboBox(d, ui::vbComboDropDownList), false));
        cmd_Cerca.add(2, new ui::CommandButton(d, QStringLiteral("Ce&rca")));
        TxtGradoPar.add(1, casellaCodice(d, 2));
        CmbGradoPar.add(1, comboCodice(d));
        TxtTipoEvento.add(0, casellaCodice(d, 1));
        CmbTipoEvento.add(0, comboCodice(d));
        Pagina(d)
            .riga(QStringLiteral("Cognome"), {testo(18, d), CmbAnagraficaAB, &CmdAnagrafica(0)}, Allarga::primo)
            .riga(QStringLiteral("Nome"), {testo(17, d)})
            .riga(QStringLiteral("Codice fiscale"), {testo(16, d)}, Allarga::nessuno)
            .riga(QStringLiteral("Data di nascita"),
                  {data(13, d), new ui::Label(d, QStringLiteral("Sesso")), &cmb1(0)}, Allarga::nessuno)
            .riga(QStringLiteral("Cittadinanza"), {stato(7, d)})
            .riga(QStringLiteral("Stato"), {stato(1, d)})
            .riga(QStringLiteral("Provincia"), {provincia(2, d)})
            .riga(QStringLiteral("Comune"), {testo(15, d), &cmd_Cerca(2)})
            .riga(QStringLiteral("Parentela"), {&TxtGradoPar(1), &CmbGradoPar(1)})
            .riga(QStringLiteral("Data inizio collaborazione"), {data(14, d)}, Allarga::nessuno)
            .riga(QStringLiteral("Tipo Evento"), {&TxtTipoEvento(0), &CmbTipoEvento(0)})
            .intera(pulsantiDettaglio(d, "AB", cmd_AB_Salva, cmd_AB_Annulla, QStringLiteral("Salva"),
                                      QStringLiteral("Annulla")));
        txt(16).setFixedWidth(180);
        ui::setTabAfterFields({CmbAnagraficaAB, &CmdAnagrafica(0)});
        // Added last to the panel's page, so the detail opens under the grid and its row buttons.
        rr.intera(d);
        v->addWidget(r);
    }

    // ---- Tab 3: AC, trade social-security declaration -----------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab1, 3);
        auto* pila = new QStackedLayout(p);
        // StackAll keeps both layers visible and only raises the current one, so the panel can
        // still be seen around or behind an open detail. The default mode would hide the layer
        // that is not current.
        pila->setStackingMode(QStackedLayout::StackAll);
        // The panel's content goes into this widget and not straight into the page, whose layout
        // is already the stack; a widget can have only one layout.
        auto* base = new QWidget(p);
        auto* v = new QVBoxLayout(base);
        auto* r = new ui::Frame(base, QStringLiteral("AC / INPS-ASSICURAZIONE PREVIDENZIALE COMMERCIO"));
        auto* vr = new QVBoxLayout(r);
        vr->addWidget(testoFisso(r, intp::integrazioneAC()));
        vr->addWidget(testoFisso(r, intp::daCompilareAC()));
        txtCodINPS = nominata(casellaCodice(r, 8), "txtCodINPS");
        vr->addLayout(impaginazione::fila({etichetta(82, r, QStringLiteral("Codice Azienda INPS")), txtCodINPS,
                                           etichetta(186, r, QStringLiteral("Data effetto modifica")), data(40, r)},
                                          {pulsanteSvuota(33, r)}));
        // Frm is a separate array from Fra: Frm(1) and Fra(1) are two different frames, and both
        // are in the list hidden at the end of this method. Check the array's name as well as the
        // index when changing either.
        auto* f2 = Frm.add(2, new ui::Frame(r, QStringLiteral("Operazione")));
        CmbOperazione = nominata(new ui::ComboBox(f2, ui::vbComboDropDownList), "CmbOperazione");
        CmbOperazione->setMinimumWidth(180);
        Pagina(f2).riga(QStringLiteral("Dichiarazione"),
                        {CmbOperazione, opzione(6, f2, QStringLiteral("Iscrizione")),
                         opzione(7, f2, QStringLiteral("Non Iscrizione")),
                         opzione(8, f2, QStringLiteral("Cancellazione"))},
                        Allarga::nessuno);
        // The three options share the row with CmbOperazione but stay out of sight. They cannot
        // simply be dropped, since ruoli.iscrizioneAC points to Opt(6). The loop follows the row
        // because the row is what creates them.
        for (int i : {6, 7, 8}) Opt(i).setVisible(false);
        vr->addWidget(f2);

        auto* f3 = Frm.add(3, new ui::Frame(r, QStringLiteral("Cancellazione Titolare/Socio")));
        LblIntestazione = nominata(testoFisso(f3, QString()), "LblIntestazione");
        // Frm(1) and Frm(0) are both inside Frm(3), so hiding Frm(3) hides them as well. Frm(1) is
        // also hidden on its own at the end: showing Frm(3) alone brings up Frm(0) but not the
        // list of reasons, which needs its own call.
        auto* f1 = Frm.add(1, new ui::Frame(f3));
        txtCodSelezionato = nominata(casellaCodice(f1, 2), "txtCodSelezionato");
        CmbCodSelezionato = nominata(comboCodice(f1), "CmbCodSelezionato");
        // The reasons 1 to 4 are on labels 4, 6, 12 and 13, so a label's index does not give its
        // reason: lbl(12), for example, carries reason 3.
        Pagina(f1)
            .riga(QStringLiteral("Codice Dichiarazione:"), {txtCodSelezionato, CmbCodSelezionato})
            .intera(lbl.add(4, testoFisso(f1, intp::motivoNonIscrizione(1))))
            .intera(lbl.add(6, testoFisso(f1, intp::motivoNonIscrizione(2))))
            .intera(lbl.add(12, testoFisso(f1, intp::motivoNonIscrizione(3))))
            .intera(lbl.add(13, testoFisso(f1, intp::motivoNonIscrizione(4))));
        auto* f0 = Frm.add(0, new ui::Frame(f3));
        chkDichiaraProsecuzione = nominata(new ui::CheckBox(f0, QStringLiteral("Dichiara")), "chkDichiaraProsecuzione");
        TxtProsecuzione = nominata(casellaNascosta(f0), "TxtProsecuzione");
        Pagina(f0)
            .riga(QStringLiteral("Prosecuzione attività"), {chkDichiaraProsecuzione, TxtProsecuzione}, Allarga::nessuno)
            .intera(testoFisso(f0, QStringLiteral("di conservare il possesso dei requisiti di legge per l'iscrizione "
                                                  "nella Gestione previdenziale degli esercenti attività commerciali, "
                                                  "in quanto svolge la propria attività, con carattere di abitualità "
                                                  "e prevalenza, in qualità di titolare/socio della impresa:")));
        // The two inner frames, already filled, are placed as full rows between the activity date
        // and the tax code. In the last row the braces are evaluated from left to right, so
        // txt(58) exists when the note link looks it up; swapping the two would break that.
        Pagina(f3)
            .riga(etichetta(16, f3, QStringLiteral("Dichiara")), {LblIntestazione})
            .riga(etichetta(79, f3, QStringLiteral("Data Inizio/Fine attività")), {data(43, f3)}, Allarga::nessuno)
            .intera(f1)
            .intera(f0)
            .riga(etichetta(83, f3, QStringLiteral("codice fiscale impresa/ente")), {testo(11, f3)}, Allarga::nessuno)
            .riga(etichetta(15, f3, QStringLiteral("Altre informazioni")),
                  {testo(58, f3), collegamentoNote(0, f3, &txt(58))});
        txt(11).setFixedWidth(180);
        vr->addWidget(f3);

        // The grid has the only stretch in this frame, so it takes the height freed when the
        // frames above are hidden.
        vr->addWidget(griglia(2, r), 1);
        cmdDettagli = pulsante(r, QStringLiteral("Apri dettaglio"), "cmdDettagli");
        auto* riga = pulsantiRiga(r, "AC", cmd_AC_Aggiungi, cmd_AC_Cancella, QStringLiteral("Aggiungi"),
                                  QStringLiteral("Cancella"));
        // Appended to the row's existing layout, so the detail button comes after the add and
        // delete ones. This relies on pulsantiRiga returning a widget that already has a layout.
        riga->layout()->addWidget(cmdDettagli);
        vr->addWidget(riga);
        v->addWidget(r);

        // The collaborator's detail, laid over the tab while one is open.
        auto* d = dettaglioCollaboratore(p, {5, 0, 3, 8, 4, 4, 6, true}, cmd_AC_Salva, cmd_AC_Annulla);
        // The first widget added becomes the stack's current one, so the tab opens on the panel.
        // Adding the detail first would put it in front.
        pila->addWidget(base);
        pila->addWidget(d);
    }

    // Hidden until the kind of subject is chosen, and the AC frames until
    // their operation or row asks for them.
    for (QWidget* w : std::initializer_list<QWidget*>{&Fra(0), &Fra(1), &Fra(3), &lbl(101), &txt(7), &txt(19),
                                                      chkTipoSelezione, lblCondizione, &cmdCancellaRiquadro(21),
                                                      &cmdNormalizza(0), &Frm(1), &Frm(3)})
        w->setVisible(false);
}
