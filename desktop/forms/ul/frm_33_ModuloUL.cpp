// The UL window: its pages for each kind, its tables and its own checks.

#include "desktop/forms/ul/frm_33_ModuloUL.h"

#include "core/common/Globali.h"
#include "core/common/Stringa.h"
#include "core/common/commonCodiceFiscale.h"
#include "core/common/commonControlloInput.h"
#include "desktop/framework/ComponentiSocietari.h"
#include "desktop/framework/GriglieComuni.h"
#include "desktop/framework/ImpreseAnagrafica.h"
#include "desktop/framework/Impaginazione.h"
#include "desktop/framework/funzioniGUI.h"
#include "desktop/registry/frm_20_imprese.h"
#include "platform/vb/Errore.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using impaginazione::Pagina;
using impaginazione::casellaCodice;
using impaginazione::casellaNascosta;
using impaginazione::colonna;
using impaginazione::comboCodice;
using impaginazione::nominato;

namespace {

// Builds the description that the base FormModulo is constructed with. The three kinds share one
// table, key, form code and help page; what differs is the caption and tipoModulo, so the kind
// number is what tells their records apart here. A number other than iscrizione or modifica falls
// to the cessation caption, just as nomeFinestra falls to the cessation name.
FormModulo::Identita identitaUL(int tipo) {
    FormModulo::Identita i;
    switch (tipo) {
    case frm_33_ModuloUL::iscrizione:
        i.didascalia = QStringLiteral("(33 I) Registro delle imprese - Modulo UL Iscrizione");
        break;
    case frm_33_ModuloUL::modifica:
        i.didascalia = QStringLiteral("(33 M) Registro delle imprese - Modulo UL Modifica");
        break;
    default:
        i.didascalia = QStringLiteral("(33 C) Registro delle imprese - Modulo UL Cessazione");
        break;
    }
    i.codiceModulo = QStringLiteral("5");
    i.tipoModulo = tipo;
    i.tabella = QStringLiteral("MODULO_UL");
    i.campoChiave = QStringLiteral("IDModuloUL");
    i.paginaAiuto = QStringLiteral("MODULO-UL.htm");
    i.origineNote = QStringLiteral("UL");
    // The \r breaks the question into two lines inside the message box.
    i.domandaChiusura = QStringLiteral("Modifiche in corso!\rSalvarle?");
    i.iconaDataErrata = ui::vbOKOnly;
    // The rows left open are confirmed first: a confirmed row is stored
    // whatever the checks after it decide.
    i.righePrimaDeiControlli = true;
    return i;
}

// Gives the window the same name under which registraFinestre_ul files it, so the two sets of
// strings have to be changed together. The default branch mirrors the one in identitaUL: name and
// caption then agree for whatever number comes in.
QString nomeFinestra(int tipo) {
    switch (tipo) {
    case frm_33_ModuloUL::iscrizione: return QStringLiteral("frm_33_ModuloUL_Iscrizione");
    case frm_33_ModuloUL::modifica: return QStringLiteral("frm_33_ModuloUL_Modifica");
    default: return QStringLiteral("frm_33_ModuloUL_Cessazione");
    }
}

// Shared by the code field for the successor's title and by the tax code check in
// ControlliSalvataggio, so that both warnings name the panel in the same words.
const QString kTitoloSubentrante = QStringLiteral("Riq. B2 / SOGGETTO SUBENTRANTE");

// The deeds' grid panel, the first of the window's grid panels.
constexpr int kGrigliaAtti = 0;

}  // namespace

// The name and the identity are worked out from the parameter, since the base class that answers
// tipo() does not exist yet at that point. The order in the body matters: costruisciTabelle takes
// the addresses of controls made by costruisciSchede, and costruisciReazioni uses the deeds' panel
// and the boxes, so the pages have to come first.
frm_33_ModuloUL::frm_33_ModuloUL(int tipo) : FormModulo(nomeFinestra(tipo), identitaUL(tipo)) {
    costruisciSchede();
    costruisciTabelle();
    costruisciReazioni();
    // The state "I" the window gives an address without one (DopoLettura)
    // is not the user's: an address panel holding only that stays unfiled.
    for (ui::TextBox* s : txtStato.items()) valoreProprio(s, QStringLiteral("I"));
}

frm_33_ModuloUL::~frm_33_ModuloUL() = default;

// Number of the registers' panel: 41 in the opening, 42 in the change window, 0 in the cessation
// window, which builds no such table. grigliaConDettaglio compares the number with 42 to decide
// whether the panel needs a date box, so a new number has to be carried there too.
int frm_33_ModuloUL::riquadroAlbi() const {
    return tipo() == iscrizione ? 41 : tipo() == modifica ? 42 : 0;
}

// The same for the licences: 43, 44 or 0. Here 44 is the number that makes grigliaConDettaglio add
// the date box.
int frm_33_ModuloUL::riquadroLicenze() const {
    return tipo() == iscrizione ? 43 : tipo() == modifica ? 44 : 0;
}

// Notes that a control is stored in a column and belongs to a panel; nothing is read or registered
// yet. CostruisciInfoControl goes through these notes later in the order of the calls, and that
// order counts: an option whose click empties a box must be tied before that box. Column names are
// taken as Latin-1, so they should stay plain ASCII.
void frm_33_ModuloUL::lega(ui::Control* c, int riquadro, const char* colonna, bool migliaia) {
    legami_.push_back({c, riquadro, QString::fromLatin1(colonna), migliaia});
}

// ---- Pages ----------------------------------------------------------------------

void frm_33_ModuloUL::costruisciSchede() {
    resize(1000, 700);
    auto* principale = new QVBoxLayout(body());
    // The cessation window has three tabs: details, deed and cessation. The other two have seven,
    // though the change window hides one of them.
    const int schede = tipo() == cessazione ? 3 : 7;
    SSTab1 = nominato(new ui::SSTab(body(), schede), QStringLiteral("SSTab1"));
    ui::SSTab* s = SSTab1;
    schedePrincipali = s;
    principale->addWidget(s, 1);
    principale->addWidget(barraComandi());

    // Prepares one tab: sets its caption, files its help anchor if there is one and returns the
    // scrolling page to fill. The titles' tab passes an empty anchor because paginaTitoli files
    // one for each of its two inner tabs instead.
    auto pagina = [&](int t, const QString& didascalia, const QString& ancora) {
        s->setTabCaption(t, didascalia);
        if (!ancora.isEmpty()) ancore.push_back({s, t, ancora});
        return impaginazione::paginaScorrevole(*s, t);
    };
    const QString estremi = QStringLiteral("Estremi domanda/denuncia (A)");
    const QString atto = QStringLiteral("Estremi dell'atto (B)");
    QWidget* p = pagina(0, estremi, QStringLiteral("#EstremiIscrizione"));
    paginaEstremi(p);
    // The change and cessation windows concern a unit that already exists, so they ask where it
    // is. The opening window gives its address in panel A2 and skips this one.
    if (tipo() != iscrizione) riquadroUbicazione(p);
    // The stretch goes in after the optional second panel, so that it stays last and keeps the
    // panels at the top of the page.
    colonna(p)->addStretch(1);
    // The deeds are on tab 1 whatever the kind.
    paginaAtti(pagina(1, atto, QStringLiteral("#EstremiAtto")));

    switch (tipo()) {
    case iscrizione:
        // The general data must stay on tab 2 in both windows that have them: riquadroIndirizzo
        // writes 2 into its address block as the tab holding the address.
        paginaGenerali(pagina(2, QStringLiteral("Dati Generali (A1- A2- A3)"), QStringLiteral("#TipoUnitaLocale")));
        paginaAttivita(pagina(3, QStringLiteral("Attività (A4)"), QStringLiteral("#AttivitaUnitaLocale")));
        paginaTitoli(pagina(4, QStringLiteral("Titoli (A7-A8)"), QString()));
        paginaSegnalazione(pagina(5, QStringLiteral("Segn. inizio attività, Com. dett. sede fissa (A9-A10)"),
                                  QStringLiteral("#DenunciaInizioAttivita")));
        paginaAddetti(pagina(6, QStringLiteral("Num Addetti INPS (A11)"), QStringLiteral("#NumeroAddetti")));
        break;
    case modifica:
        paginaGenerali(pagina(2, QStringLiteral("Dati Generali (C1-C2-C3)"), QStringLiteral("#TipoUnitaLocaleSezC")));
        // Tab 3 is unused in the change window. It is captioned and hidden rather than left out,
        // so the pages after it keep the numbers 4, 5 and 6.
        s->setTabCaption(3, QStringLiteral("Annullato"));
        s->setTabVisible(3, false);
        paginaVariazioneAttivita(
            pagina(4, QStringLiteral("Variaz. attività (C4)"), QStringLiteral("#AttivitaUnitaLocaleSezC")));
        paginaTitoli(pagina(5, QStringLiteral("Titoli (C6-C7)"), QString()));
        paginaSegnalazione(pagina(6, QStringLiteral("Segn. inizio attività, Com. dett. sede fissa (C8-C10)"),
                                  QStringLiteral("#DenunciaInizioAttivitaSezC")));
        break;
    default:
        // ControlliSalvataggio brings tab 2 to the front when the successor's tax code is wrong;
        // moving this page means changing the number there as well.
        paginaCessazione(pagina(2, QStringLiteral("Cessazione (B1-B2)"), QStringLiteral("#RiqCessazioneUnitaLocale")));
        break;
    }
    // The opening window opens on its titles (registers first) unless the
    // workbench asks for a panel.
    if (tipo() == iscrizione) s->setTab(4);
}

// A frame for a panel, its title in bold on the first line with its clear button.
static ui::Frame* riquadroConTitolo(ui::ControlArray<ui::Frame>& Fra, int indice, QWidget* p, const QString& titolo) {
    // The index is the panel's number on the form, the same one passed to lega and pulsanteSvuota.
    // Frames that are not numbered panels, such as the detail frames 2 and 3 under the grids,
    // share the array, so a new panel must not reuse their indexes.
    return Fra.add(indice, new ui::Frame(p, titolo));
}

// Panel A, common to the three kinds. As on the other pages, the controls are created first, then
// placed in rows, then tied to their columns. The combo boxes are not tied: the stored value is
// the code in the box beside them, and costruisciTabelle pairs the two.
void frm_33_ModuloUL::paginaEstremi(QWidget* p) {
    auto* r = riquadroConTitolo(Fra, 65, p, QStringLiteral("A / ESTREMI DELLA DOMANDA/DENUNCIA"));
    txtPrv.add(0, casellaCodice(r, 2));
    cmbPrv.add(0, comboCodice(r));
    TxtSedeINPS = casellaCodice(r, 4, QStringLiteral("TxtSedeINPS"));
    CmbSedeINPS = comboCodice(r, QStringLiteral("CmbSedeINPS"));
    txt.add(0, new ui::TextBox(r))->setMaximumWidth(120);
    txt.add(1, new ui::TextBox(r))->setMaximumWidth(140);
    Pagina(r)
        .etichette(lbl, nLbl_)
        .riga(QStringLiteral("Posizione localizzazione"), {&txtPrv(0), &cmbPrv(0)})
        .riga(QStringLiteral("Nr. R.E.A. localizzazione"), {&txt(0)})
        .riga(QStringLiteral("Sede competenza INPS"), {TxtSedeINPS, CmbSedeINPS})
        .riga(QStringLiteral("Matricola INPS Dipendenti"), {&txt(1), pulsanteSvuota(65, r)});
    colonna(p)->addWidget(r);
    lega(&txt(0), 65, "nrREA_UL");
    // This column is named again in sedeINPS at the end of costruisciTabelle; a new name has to be
    // given in both places.
    lega(&txtPrv(0), 65, "CCIAAdi_UL");
    lega(TxtSedeINPS, 65, "sedeCompetenzaINPS");
    lega(&txt(1), 65, "matricolaINPS");
}

// Address of an existing unit, panel 85. It takes index 1 in the state, province, town and button
// arrays, because the change window also builds the C2 address, which holds index 0 (index 2 for
// the province). In the cessation window index 1 is the one present, so code that runs for every
// kind should go through items() rather than assume index 0.
void frm_33_ModuloUL::riquadroUbicazione(QWidget* p) {
    auto* r = riquadroConTitolo(Fra, 85, p,
                                QStringLiteral("TIPO DI DOMANDA/DENUNCIA - Ubicazione della localizzazione"));
    txtStato.add(1, casellaCodice(r, 3));
    cmbStato.add(1, comboCodice(r));
    txtPrv.add(1, casellaCodice(r, 2));
    cmbPrv.add(1, comboCodice(r));
    txtComune.add(1, new ui::TextBox(r));
    cmdCerca.add(1, new ui::CommandButton(r, QStringLiteral("Cerca")));
    cmdNormalizza.add(1, new ui::CommandButton(r, QStringLiteral("&Normalizza")));
    for (int i : {2, 3, 4, 6, 7}) txt.add(i, new ui::TextBox(r));
    txt(2).setMaximumWidth(70);
    txt(4).setMaximumWidth(80);
    // Hidden box for the address normaliser's value. It is created whether or not the normaliser
    // is installed, since the row below and the address block both refer to it.
    txt.add(5, casellaNascosta(r));
    Pagina pagina(r);
    pagina.etichette(lbl, nLbl_)
        .riga(QStringLiteral("Stato"), {&txtStato(1), &cmbStato(1)})
        .riga(QStringLiteral("Provincia"), {&txtPrv(1), &cmbPrv(1)});
    // The province's label has to be taken here, right after its row: ultimaEtichetta gives the
    // latest label, and the next row would replace it. That is why the chain of rows is
    // interrupted.
    ui::Label* provincia = pagina.ultimaEtichetta();
    pagina.riga(QStringLiteral("Comune"), {&txtComune(1), &cmdCerca(1)})
        .riga(QStringLiteral("Frazione o località"), {&txt(6)})
        .riga(QStringLiteral("Via, viale, piazza, ecc."), {&txt(3)})
        .riga(QStringLiteral("N. civico"), {&txt(4), &txt(5)})
        .riga(QStringLiteral("CAP"), {&txt(2)})
        .riga(QStringLiteral("Presso o altre indicazioni"), {&txt(7)})
        .intera(impaginazione::fila({&cmdNormalizza(1)}, {pulsanteSvuota(85, r)}));
    colonna(p)->addWidget(r);
    lega(&txtComune(1), 85, "comune_UL_daModificare");
    lega(&txt(2), 85, "CAP_UL_daModificare");
    lega(&txt(3), 85, "via_UL_daModificare");
    lega(&txt(4), 85, "nrCivico_UL_daModificare");
    // The column is tied only where the normaliser is present; elsewhere the hidden box exists but
    // is neither read nor stored through these ties.
    if (globali().normalizzatorePresente) lega(&txt(5), 85, "IQRiq85");
    lega(&txtStato(1), 85, "codiceStato_UL_daModificare");
    lega(&txtPrv(1), 85, "codiceProvincia_UL_daModificare");
    lega(&txt(6), 85, "frazione_UL_daModificare");
    lega(&txt(7), 85, "presso_UL_daModificare");

    // Describes the address to the base class by pointing at the controls made above, so the block
    // must be filled after they exist. The two titles differ on purpose in their wording: one goes
    // with the codes, the other with the town.
    BloccoIndirizzo b;
    b.riquadro = 85;
    b.titoloCodici = QStringLiteral("Riq. TIPO DOMANDA DENUNCIA");
    b.titoloComune = QStringLiteral("Riq. TIPO DI DOMANDA/DENUNCIA - Ubicazione della localizzazione");
    b.schede = SSTab1;
    // The panel sits on the first tab, the one costruisciSchede fills with paginaEstremi and then
    // with this panel.
    b.scheda = 0;
    b.stato = &txtStato(1);
    b.comboStato = &cmbStato(1);
    b.provincia = &txtPrv(1);
    b.comboProvincia = &cmbPrv(1);
    b.comune = &txtComune(1);
    b.frazione = &txt(6);
    b.via = &txt(3);
    b.civico = &txt(4);
    b.cap = &txt(2);
    b.normalizzazione = &txt(5);
    b.cerca = &cmdCerca(1);
    b.normalizza = &cmdNormalizza(1);
    b.provinciaConComune = true;
    b.etichettaProvincia = provincia;
    b.avvisoStatoVuoto = true;
    b.cercaSenzaNome = true;
    indirizzi.push_back(b);
}

// Deeds page, the same for the three kinds apart from two settings. The shared panel is handed the
// window's own control arrays and told which indexes to use in them; the page then adds the four
// row buttons. atti is set here and used without a test by costruisciTabelle and
// costruisciReazioni, so this page cannot be made optional without changing them.
void frm_33_ModuloUL::paginaAtti(QWidget* p) {
    societari::PannelloAtti::Configurazione c;
    // The column that links a deed to its form.
    c.campoPadre = QStringLiteral("IDMODULO_UL");
    // The indexes from here to the attachment's must stay free on the other pages: those use dates
    // 0 to 18, 21 and 22, and text boxes 0 to 33 and 35 to 37, which leaves dates 19 and 20 and
    // boxes 34, 76 and 77 to the deeds.
    c.dataAtto = 19;
    c.dataRegistrazione = 20;
    c.repertorio = 76;
    c.registrazione = 77;
    c.allegato = 34;
    // Yes is option 0 and No is option 1 of OptAllegato, an array separate from Opt;
    // costruisciReazioni therefore hooks this pair on its own.
    c.si = 0;
    c.no = 1;
    c.siDidascalia = QStringLiteral("Sì");
    c.etichettaAllegato = QStringLiteral("Allegato Statuto Patto Integrale");
    c.allegatoPrimaDellUfficio = false;
    c.registrazionePrimaDellAllegato = true;
    // The grid's headings, nine of them, beginning with the key.
    c.titoli = {QStringLiteral("ID Atto"),
                QStringLiteral("Forma atto"),
                QStringLiteral("Codice atto"),
                QStringLiteral("Data atto"),
                QStringLiteral("Nr. repertorio"),
                QStringLiteral("Codice Ufficio Registrazione"),
                QStringLiteral("Nr. registrazione"),
                QStringLiteral("Data reg. atto"),
                QStringLiteral("Allegato Statuto/Patto Integ.")};
    c.obbligatori = {QStringLiteral("codice_ufficio_registrazione"),
                     QStringLiteral("allegato_statuto_patto_integrale")};
    // Of the three kinds, the change window alone asks for an empty line in the list of deed
    // forms.
    c.formaAttoRigaVuota = tipo() == modifica;
    c.messaggioFormaAtto = "";
    // The cessation window accepts any character filter class "caratteri" for the deed form, while
    // the other two restrict typing to letters.
    c.filtroFormaAtto = tipo() == cessazione ? FiltroTasti::caratteri : FiltroTasti::lettere;
    // nLbl_ is the running index for labels across the whole window. Each label takes the next
    // number, and Pagina and the deeds' panel receive the counter too, so that labels made in
    // different places do not land on the same index.
    auto* titolo = lbl.add(nLbl_++, new ui::Label(p, QStringLiteral("B / ESTREMI DELL'ATTO")));
    titolo->setFontBold(true);
    colonna(p)->addWidget(titolo);
    atti = std::make_unique<societari::PannelloAtti>(p, c, Grid, Fra, txt, Dtp, OptAllegato, lbl, nLbl_);
    // The buttons belong to the window but live inside the panel's container, so the panel has to
    // be built before them.
    cmdAggiungi = nominato(new ui::CommandButton(atti->contenitore, QStringLiteral("A&ggiungi")), QStringLiteral("cmdAggiungi"));
    cmdCancella = nominato(new ui::CommandButton(atti->contenitore, QStringLiteral("Canc&ella")), QStringLiteral("cmdCancella"));
    cmdOK = nominato(new ui::CommandButton(atti->contenitore, QStringLiteral("&Ok")), QStringLiteral("cmdOK"));
    cmdAnnulla = nominato(new ui::CommandButton(atti->contenitore, QStringLiteral("Annulla")), QStringLiteral("cmdAnnulla"));
    for (auto* b : {cmdAggiungi, cmdCancella, cmdOK, cmdAnnulla}) atti->pulsantiRiga->addWidget(b);
    colonna(p)->addWidget(atti->contenitore, 1);
}

// Kind of unit, address and sign, as A1 to A3 in the opening and C1 to C3 in the change window.
// The same boxes serve both; the change window adds the dates from which each change holds and the
// two options about the sign.
void frm_33_ModuloUL::paginaGenerali(QWidget* p) {
    const bool apre = tipo() == iscrizione;
    // Panel numbers differ by kind even where the controls and columns are the same: 7 becomes 12,
    // and 51 becomes 52.
    const int rTipo = apre ? 7 : 12, rInsegna = apre ? 51 : 52;

    // The kind of unit.
    auto* t = riquadroConTitolo(Fra, rTipo, p,
                                apre ? QStringLiteral("A1 / TIPO DI LOCALIZZAZIONE") : QStringLiteral("C1 / TIPO DI LOCALIZZAZIONE"));
    // Up to three kinds of unit can be given. They are stored in three separate columns, and
    // costruisciTabelle looks all three up in the same code table.
    for (int i = 0; i < 3; ++i) {
        TxtTipoLoc.add(i, casellaCodice(t, 3));
        CmbTipoLoc.add(i, comboCodice(t));
    }
    Pagina pt(t);
    pt.etichette(lbl, nLbl_);
    if (!apre) {
        Dtp.add(1, casellaCodice(t, 10));
        pt.riga(QStringLiteral("Dal"), {&Dtp(1)}, impaginazione::Allarga::nessuno);
        lega(&Dtp(1), rTipo, "dataVariazioneTipoUL");
    }
    pt.riga(QStringLiteral("la localizzazone è di tipo "), {&TxtTipoLoc(0), &CmbTipoLoc(0)})
        .riga(QString(), {&TxtTipoLoc(1), &CmbTipoLoc(1)})
        .riga(QString(), {&TxtTipoLoc(2), &CmbTipoLoc(2), pulsanteSvuota(rTipo, t)});
    colonna(p)->addWidget(t);
    lega(&TxtTipoLoc(0), rTipo, "tipoUL_1");
    lega(&TxtTipoLoc(1), rTipo, "tipoUL_2");
    lega(&TxtTipoLoc(2), rTipo, "tipoUL_3");

    // Called between the two other panels because panels stack in the order they are added, and
    // the address comes second on the form.
    riquadroIndirizzo(p);

    // The sign.
    auto* s = riquadroConTitolo(Fra, rInsegna, p,
                                apre ? QStringLiteral("A3 / INSEGNA DELLA LOCALIZZAZIONE")
                                     : QStringLiteral("C3 / VARIAZIONE DI INSEGNA DELLA LOCALIZZAZIONE"));
    txt.add(10, new ui::TextBox(s));
    Pagina ps(s);
    ps.etichette(lbl, nLbl_);
    if (!apre) {
        Dtp.add(2, casellaCodice(s, 10));
        Opt.add(0, new ui::OptionButton(s, QStringLiteral("è stata eliminata ogni insegna")));
        Opt.add(1, new ui::OptionButton(s, QStringLiteral("la nuova insegna è quella sotto indicata :")));
        ps.riga(QStringLiteral("Dal"), {&Dtp(2)}, impaginazione::Allarga::nessuno)
            .riga(QString(), {impaginazione::rigaOpzioni(s, {&Opt(0), &Opt(1)}, QStringLiteral("picInsegna"), true)});
        lega(&Dtp(2), rInsegna, "dataVariazioneInsegnaUL");
        // The two options are tied before the sign's text further down. Choosing either one
        // empties that text (Opt_Click), also while the form is read; tied the other way round,
        // the sign just read would be wiped.
        lega(&Opt(0), rInsegna, "insegnaEliminata");
        lega(&Opt(1), rInsegna, "insegnaAssunta");
    }
    ps.riga(QStringLiteral("Insegna"), {&txt(10), pulsanteSvuota(rInsegna, s)});
    colonna(p)->addWidget(s);
    lega(&txt(10), rInsegna, "insegna");
    colonna(p)->addStretch(1);
}

// Address of the unit, panel 5 in the opening and 25 in the change window. Both fill the same
// columns, except the date and the normaliser's value, whose columns depend on the kind.
void frm_33_ModuloUL::riquadroIndirizzo(QWidget* p) {
    const bool apre = tipo() == iscrizione;
    const int r = apre ? 5 : 25;
    auto* f = riquadroConTitolo(Fra, r, p,
                                apre ? QStringLiteral("A2 / INDIRIZZO DELLA LOCALIZZAZIONE")
                                     : QStringLiteral("C2 / INDIRIZZO DELLA LOCALIZZAZIONE"));
    txtStato.add(0, casellaCodice(f, 3));
    cmbStato.add(0, comboCodice(f));
    txtPrv.add(2, casellaCodice(f, 2));
    cmbPrv.add(2, comboCodice(f));
    txtComune.add(0, new ui::TextBox(f));
    cmdCerca.add(0, new ui::CommandButton(f, QStringLiteral("Cerca")));
    cmdNormalizza.add(0, new ui::CommandButton(f, QStringLiteral("&Normalizza")));
    for (int i : {11, 12, 13, 14, 16}) txt.add(i, new ui::TextBox(f));
    // Odd indexes are the dialling prefixes and get 70 pixels, even ones are the numbers and get
    // 120: 17 and 18 make up the telephone, 19 and 20 the fax.
    for (int i : {17, 18, 19, 20}) txt.add(i, new ui::TextBox(f))->setMaximumWidth(i % 2 ? 70 : 120);
    txt(12).setMaximumWidth(70);
    txt(14).setMaximumWidth(80);
    txt.add(15, casellaNascosta(f));
    // The date is box 3 in the opening and box 4 in the change window. The choice is repeated
    // where the box is placed and where it is tied, and the three must agree.
    Dtp.add(apre ? 3 : 4, casellaCodice(f, 10));
    // The stored value lives in this hidden box; the check box beside it is only what the user
    // sees, and has no column of its own.
    TxtScrittureContab = casellaNascosta(f, QStringLiteral("TxtScrittureContab"));
    chk.add(1, new ui::CheckBox(f, QStringLiteral("Scritture contabili IVA")));
    // Puts prefix and number side by side in one widget, so that the pair fills a single row under
    // one label.
    auto telefoni = [&](ui::TextBox* a, ui::TextBox* b) {
        auto* w = new QWidget(f);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(a);
        h->addWidget(b);
        h->addStretch(1);
        return w;
    };
    Pagina pagina(f);
    pagina.etichette(lbl, nLbl_)
        .riga(apre ? QStringLiteral("Data apertura localizzazione") : QStringLiteral("Dal"), {&Dtp(apre ? 3 : 4)},
              impaginazione::Allarga::nessuno)
        .riga(QStringLiteral("Stato"), {&txtStato(0), &cmbStato(0)})
        .riga(QStringLiteral("Provincia"), {&txtPrv(2), &cmbPrv(2)});
    // Taken between the province and the town rows for the same reason as in riquadroUbicazione.
    ui::Label* provincia = pagina.ultimaEtichetta();
    pagina.riga(QStringLiteral("Comune"), {&txtComune(0), &cmdCerca(0)})
        .riga(QStringLiteral("Frazione o Località"), {&txt(11)})
        .riga(QStringLiteral("Via, viale, piazza, ecc."), {&txt(13)})
        .riga(QStringLiteral("N. civico"), {&txt(14), &txt(15)})
        .riga(QStringLiteral("CAP"), {&txt(12)})
        .riga(QStringLiteral("Presso"), {&txt(16)})
        .riga(QStringLiteral("Telefono"), {telefoni(&txt(17), &txt(18))})
        .riga(QStringLiteral("Telefax"), {telefoni(&txt(19), &txt(20))})
        .riga(QString(), {&chk(1), TxtScrittureContab})
        .intera(impaginazione::fila({&cmdNormalizza(0)}, {pulsanteSvuota(r, f)}));
    colonna(p)->addWidget(f);

    // One box, two meanings: the day the unit opened, or the day from which the new address holds.
    // Each goes to its own column.
    lega(&Dtp(apre ? 3 : 4), r, apre ? "data_UL_Apertura" : "dataVariazioneIndirizzo");
    lega(&txtStato(0), r, "codiceStato_UL");
    lega(&txtComune(0), r, "comune_UL");
    lega(&txtPrv(2), r, "codiceProvincia_UL");
    lega(&txt(11), r, "frazione_UL");
    lega(&txt(12), r, "cap_UL");
    lega(&txt(13), r, "indirizzo_UL");
    lega(&txt(14), r, "nrCivico_UL");
    if (globali().normalizzatorePresente) lega(&txt(15), r, apre ? "IQRiq5" : "IQRiq25");
    lega(&txt(16), r, "presso_UL");
    lega(&txt(17), r, "prefissoTelefono_UL");
    lega(&txt(18), r, "nrTelefono_UL");
    lega(&txt(19), r, "prefissoTelefax_UL");
    lega(&txt(20), r, "nrTelefax_UL");
    lega(TxtScrittureContab, r, "ScrittureContabili");
    // Any stored text ticks the box; ticking it writes "X".
    valoriNascosti.push_back({TxtScrittureContab, {{&chk(1), QString()}}, {}});

    // Second kind of address block, on tab 2. In the change window it joins the one of panel 85 in
    // indirizzi, so that list holds two entries there and one in the other windows.
    BloccoIndirizzo b;
    b.riquadro = r;
    b.titoloCodici = apre ? QStringLiteral("Riq. A2 / INDIRIZZO LOCALIZZAZIONE")
                          : QStringLiteral("Riq. C2 / INDIRIZZO DELLA LOCALIZZAZIONE");
    b.titoloComune = apre ? QStringLiteral("Riq. A2 / INDIRIZZO DELLA LOCALIZZAZIONE")
                          : QStringLiteral("Riq. C2 / INDIRIZZO DELLA LOCALIZZAZIONE");
    b.schede = SSTab1;
    b.scheda = 2;
    b.stato = &txtStato(0);
    b.comboStato = &cmbStato(0);
    b.provincia = &txtPrv(2);
    b.comboProvincia = &cmbPrv(2);
    b.comune = &txtComune(0);
    b.frazione = &txt(11);
    b.via = &txt(13);
    b.civico = &txt(14);
    b.cap = &txt(12);
    b.normalizzazione = &txt(15);
    b.cerca = &cmdCerca(0);
    b.normalizza = &cmdNormalizza(0);
    b.provinciaConComune = true;
    b.etichettaProvincia = provincia;
    b.avvisoStatoVuoto = true;
    b.cercaSenzaNome = true;
    indirizzi.push_back(b);
}

// Activity at the opening, panel 55, built for that kind alone. The note links take numbers 0 and
// 1 here; the registers' page continues with 2 in the opening and uses 6 in the change window,
// where 2 to 5 go to the activity changes.
void frm_33_ModuloUL::paginaAttivita(QWidget* p) {
    auto* f = riquadroConTitolo(Fra, 55, p, QStringLiteral("A4 / ATTIVITÀ ESERCITATE NELLA LOCALIZZAZIONE"));
    Dtp.add(5, casellaCodice(f, 10));
    txt.add(21, new ui::TextBox(f, true))->setMinimumHeight(90);
    txt.add(22, new ui::TextBox(f, true))->setMinimumHeight(90);
    Pagina(f)
        .etichette(lbl, nLbl_)
        .riga(QStringLiteral("Data inizio attività localizzazione"), {&Dtp(5), pulsanteSvuota(55, f)})
        .riga(QStringLiteral("Descrizione attività primaria"), {&txt(21)})
        .riga(QString(), {collegamentoNote(0, f, &txt(21))}, impaginazione::Allarga::nessuno)
        .riga(QStringLiteral("Descrizione attività secondaria"), {&txt(22)})
        .riga(QString(), {collegamentoNote(1, f, &txt(22))}, impaginazione::Allarga::nessuno);
    colonna(p)->addWidget(f);
    colonna(p)->addStretch(1);
    // The starting date is stored in the column named for the variation date, so a search by
    // column name will not find it under "inizio".
    lega(&Dtp(5), 55, "dataVariazioneAttivita");
    lega(&txt(21), 55, "attivitaPrevalente");
    lega(&txt(22), 55, "attivitaAltre");
}

// Panel C4 gathers four events (started, suspended, resumed, ceased) and the activity that
// results. Each event has its date, its description and a note link. The cessation has two dates,
// one for total and one for partial, and Opt_Click keeps the typed date beside the chosen option.
void frm_33_ModuloUL::paginaVariazioneAttivita(QWidget* p) {
    auto* f = riquadroConTitolo(Fra, 47, p, QStringLiteral("C4 / VARIAZIONE DI ATTIVITÀ NELLA LOCALIZZAZIONE"));
    for (int i : {6, 7, 8, 9, 10}) Dtp.add(i, casellaCodice(f, 10));
    for (int i : {23, 24, 25, 26, 27, 28}) txt.add(i, new ui::TextBox(f, true))->setMinimumHeight(44);
    chk.add(0, new ui::CheckBox(f, QStringLiteral("è INIZIATA l'attività")));
    const char* const testi[] = {"TUTTA l'attività di:", "PARTE dell'attività di:", "TUTTA l'attività di:",
                                 "PARTE dell'attività di:", "è CESSATA TUTTA l'attività",
                                 "è CESSATA PARTE dell'attività di:"};
    // Text i goes to option 2 + i, so options 2 and 3 are the suspension, 4 and 5 the resumption,
    // 6 and 7 the cessation; within a pair the even one means the whole activity. The texts hold
    // accented letters, hence fromUtf8.
    for (int i = 0; i < 6; ++i) Opt.add(2 + i, new ui::OptionButton(f, QString::fromUtf8(testi[i])));
    // One row with a date followed by its pair of options. Each pair is given a group name of its
    // own, which keeps the choice for the suspension apart from the one for the resumption.
    auto dataEScelte = [&](ui::TextBox* data, std::initializer_list<ui::OptionButton*> scelte, const QString& gruppo) {
        auto* w = new QWidget(f);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(data);
        h->addWidget(impaginazione::rigaOpzioni(w, scelte, gruppo, true), 1);
        return w;
    };
    auto* cessazione = new QWidget(f);
    {
        auto* h = new QHBoxLayout(cessazione);
        h->setContentsMargins(0, 0, 0, 0);
        // Total date first, partial date second, in the same order as the two options that follow
        // them.
        h->addWidget(&Dtp(9));
        h->addWidget(&Dtp(10));
        h->addWidget(impaginazione::rigaOpzioni(cessazione, {&Opt(6), &Opt(7)}, QStringLiteral("picCessata"), true), 1);
    }
    Pagina(f)
        .etichette(lbl, nLbl_)
        .riga(QStringLiteral("Dal"), {&Dtp(6), &chk(0), pulsanteSvuota(47, f)})
        .riga(QStringLiteral("Attività iniziata"), {&txt(23)})
        .riga(QString(), {collegamentoNote(2, f, &txt(23))}, impaginazione::Allarga::nessuno)
        .riga(QStringLiteral("è SOSPESA dal"), {dataEScelte(&Dtp(7), {&Opt(2), &Opt(3)}, QStringLiteral("picSospesa"))})
        .riga(QStringLiteral("Attività sospesa"), {&txt(24)})
        .riga(QString(), {collegamentoNote(3, f, &txt(24))}, impaginazione::Allarga::nessuno)
        .riga(QStringLiteral("è RIPRESA dal"), {dataEScelte(&Dtp(8), {&Opt(4), &Opt(5)}, QStringLiteral("picRipresa"))})
        .riga(QStringLiteral("Attività ripresa"), {&txt(25)})
        .riga(QString(), {collegamentoNote(4, f, &txt(25))}, impaginazione::Allarga::nessuno)
        .riga(QStringLiteral("Cessazione totale, parziale"), {cessazione})
        .riga(QStringLiteral("Attività cessata"), {&txt(26)})
        .riga(QString(), {collegamentoNote(5, f, &txt(26))}, impaginazione::Allarga::nessuno)
        .riga(QStringLiteral("Attività risultante primaria"), {&txt(27)})
        .riga(QString(), {collegamentoNote(0, f, &txt(27))}, impaginazione::Allarga::nessuno)
        .riga(QStringLiteral("Attività risultante secondaria"), {&txt(28)})
        .riga(QString(), {collegamentoNote(1, f, &txt(28))}, impaginazione::Allarga::nessuno);
    colonna(p)->addWidget(f);
    colonna(p)->addStretch(1);
    lega(&Dtp(6), 47, "dataInizioAttivita");
    lega(&chk(0), 47, "iniziataAttivita");
    lega(&Dtp(7), 47, "dataSospensioneAttivita");
    lega(&Opt(2), 47, "sospesaTuttaAttivita");
    lega(&Opt(3), 47, "sospesaParteAttivita");
    lega(&txt(24), 47, "descrizioneAttivitaSospesa");
    lega(&txt(23), 47, "descrizioneAttivitaIniziata");
    lega(&Dtp(8), 47, "dataRipresaAttivita");
    lega(&Opt(4), 47, "ripresaTuttaAttivita");
    lega(&Opt(5), 47, "ripresaParteAttivita");
    lega(&txt(25), 47, "descrizioneAttivitaRipresa");
    // The cessation dates are tied before options 6 and 7, and the description of the ceased
    // activity after them. A click on either option empties that description, so the text has to
    // be read last to survive.
    lega(&Dtp(9), 47, "dataCessazioneTotaleAttivita");
    lega(&Dtp(10), 47, "dataCessazioneParzialeAttivita");
    lega(&Opt(6), 47, "cessataTuttaAttivita");
    lega(&Opt(7), 47, "cessataParteAttivita");
    lega(&txt(26), 47, "descrizioneAttivitaCessata");
    lega(&txt(27), 47, "attivitaRisultantePrimaria");
    lega(&txt(28), 47, "attivitaRisultanteSecondaria");
}

// Builds what the registers and the licences have in common: a bold title, the grid, four row
// buttons and an empty detail frame under them. The caller finds the parts again by index and
// fills the frame. The buttons take four numbers in a row from primoPulsante, so two grids must
// start at least four apart: 0 to 3 for the registers, 4 to 7 for the licences.
QWidget* frm_33_ModuloUL::grigliaConDettaglio(QWidget* genitore, int griglia, int frame, int primoPulsante,
                                               const QString& titolo, int riquadro, bool svuota) {
    auto* w = new QWidget(genitore);
    auto* v = new QVBoxLayout(w);
    auto* testa = new QHBoxLayout;
    auto* t = lbl.add(nLbl_++, new ui::Label(w, titolo));
    t->setFontBold(true);
    testa->addWidget(t, 1);
    if (svuota) testa->addWidget(pulsanteSvuota(riquadro, w));
    v->addLayout(testa);
    // Only the change window's panels, 42 and 44, carry a date. The box is made here but not
    // placed: paginaTitoli puts it on its own line afterwards, when it also adds the label.
    if (riquadro == 42 || riquadro == 44) {
        Dtp.add(riquadro == 42 ? 14 : 15, casellaCodice(w, 10));
    }
    auto* g = Grid.add(griglia, new ui::FlexGrid(w, 2, 8));
    g->setMinimumHeight(110);
    v->addWidget(g, 1);
    // The order is add, delete, confirm, cancel. costruisciTabelle hands the buttons to the grid
    // in this same order, so swapping two captions would leave them doing each other's work.
    const char* const didascalie[] = {"A&ggiungi", "Canc&ella", "Ok", "Annulla"};
    auto* fila = new QHBoxLayout;
    fila->addStretch(1);
    for (int i = 0; i < 4; ++i)
        fila->addWidget(Cmd.add(primoPulsante + i, new ui::CommandButton(w, QString::fromLatin1(didascalie[i]))));
    v->addLayout(fila);
    // The detail frame must be added before the caller can ask Fra for it.
    v->addWidget(Fra.add(frame, new ui::Frame(w)));
    return w;
}

// Registers and licences sit on two inner tabs of one page. The boxes in their detail frames are
// not tied with lega, because they show the row being edited and not a column of the form;
// costruisciTabelle connects them to the columns of the rows.
void frm_33_ModuloUL::paginaTitoli(QWidget* p) {
    const bool apre = tipo() == iscrizione;
    SSTab2 = nominato(new ui::SSTab(p, 2), QStringLiteral("SSTab2"));
    auto* interne = SSTab2;
    interne->setTabCaption(0, apre ? QStringLiteral("Iscrizioni in Albi, Ruoli, ... (A7)")
                                   : QStringLiteral("Iscrizioni in Albi, Ruoli, ... (C6)"));
    interne->setTabCaption(1, apre ? QStringLiteral("Licenze o Autorizzazioni (A8)")
                                   : QStringLiteral("Licenze o Autorizzazioni (C7)"));
    colonna(p)->addWidget(interne, 1);
    // The help anchors point at the inner tabs, which is why the outer tab was given none.
    ancore.push_back({interne, 0, apre ? QStringLiteral("#IscrizioniAlbiRuoli") : QStringLiteral("#IscrizioniAlbiRuoliSezC")});
    ancore.push_back({interne, 1, apre ? QStringLiteral("#LicenzeAutorizzazioni") : QStringLiteral("#LicenzeAutorizzazioniSezC")});

    // Registers and rolls.
    const int rAlbi = riquadroAlbi(), rLic = riquadroLicenze();
    QWidget* pa = impaginazione::paginaScorrevole(*interne, 0);
    // Grid 1, detail frame 2, buttons from 0. The clear button appears in the change window only,
    // as the last argument says.
    QWidget* a = grigliaConDettaglio(pa, 1, 2, 0,
                                     apre ? QStringLiteral("A7 / ISCRIZIONI IN ALBI, RUOLI, ...ED ISCRIZIONI ABILITANTI")
                                          : QStringLiteral("C6 / ISCRIZIONI IN ALBI, RUOLI, ...ED ISCRIZIONI ABILITANTI"),
                                     rAlbi, !apre);
    colonna(pa)->addWidget(a, 1);
    // Exists from the call above onwards; the order of the two statements cannot be turned.
    ui::Frame* fa = &Fra(2);
    // Index 0 of the authority and name arrays belongs to the registers, index 1 to the licences.
    TxtEnte.add(0, casellaCodice(fa, 2));
    CmbEnte.add(0, comboCodice(fa));
    TxtDenAlbo.add(0, casellaCodice(fa, 2));
    CmbDenAlbo.add(0, comboCodice(fa));
    Dtp.add(21, casellaCodice(fa, 10));
    txt.add(35, new ui::TextBox(fa))->setMaximumWidth(160);
    txtPrv.add(3, casellaCodice(fa, 2));
    cmbPrv.add(3, comboCodice(fa));
    TxtLettera = casellaCodice(fa, 3, QStringLiteral("TxtLettera"));
    CmbLettera = comboCodice(fa, QStringLiteral("CmbLettera"));
    txt.add(36, new ui::TextBox(fa));
    Pagina(fa)
        .etichette(lbl, nLbl_)
        .riga(QStringLiteral("Ente o autorità"), {&TxtEnte(0), &CmbEnte(0)})
        .riga(QStringLiteral("Denominazione, albo, ruolo"), {&TxtDenAlbo(0), &CmbDenAlbo(0)})
        .riga(QStringLiteral("Data"), {&Dtp(21)}, impaginazione::Allarga::nessuno)
        .riga(QStringLiteral("Numero"), {&txt(35)})
        .riga(QStringLiteral("Provincia"), {&txtPrv(3), &cmbPrv(3)})
        .riga(apre ? QStringLiteral("lettera") : QStringLiteral("Lettera"), {TxtLettera, CmbLettera})
        .riga(apre ? QStringLiteral("ulteriori informazioni attivita' ") : QStringLiteral("Ulteriori informazioni attivita' "),
              {&txt(36)})
        .riga(QString(), {collegamentoNote(apre ? 2 : 6, fa, &txt(36))}, impaginazione::Allarga::nessuno);
    if (!apre) {
        auto* dal = new QHBoxLayout;
        dal->addWidget(lbl.add(nLbl_++, new ui::Label(a, QStringLiteral("Dal"))));
        dal->addWidget(&Dtp(14));
        dal->addStretch(1);
        // Position 1 is just below the title line, which is item 0 of the layout, so the date goes
        // between title and grid. The cast relies on grigliaConDettaglio giving the widget a
        // QVBoxLayout.
        static_cast<QVBoxLayout*>(a->layout())->insertLayout(1, dal);
    }

    // Licences.
    QWidget* pl = impaginazione::paginaScorrevole(*interne, 1);
    // Grid 2, detail frame 3, buttons from 4, clear of the registers' 0 to 3.
    QWidget* l = grigliaConDettaglio(pl, 2, 3, 4,
                                     apre ? QStringLiteral("A8 / LICENZE O AUTORIZZAZIONI")
                                          : QStringLiteral("C7 / LICENZE O AUTORIZZAZIONI"),
                                     rLic, !apre);
    colonna(pl)->addWidget(l, 1);
    ui::Frame* fl = &Fra(3);
    TxtEnte.add(1, casellaCodice(fl, 2));
    CmbEnte.add(1, comboCodice(fl));
    // Licence names have codes of three characters, against two for the registers; the entry for
    // this box in costruisciTabelle says 3 as well.
    TxtDenAlbo.add(1, casellaCodice(fl, 3));
    CmbDenAlbo.add(1, comboCodice(fl));
    Dtp.add(22, casellaCodice(fl, 10));
    txt.add(37, new ui::TextBox(fl))->setMaximumWidth(160);
    Pagina(fl)
        .etichette(lbl, nLbl_)
        .riga(QStringLiteral("Ente o autorità"), {&TxtEnte(1), &CmbEnte(1)})
        .riga(QStringLiteral("Denominazione, albo, ruolo"), {&TxtDenAlbo(1), &CmbDenAlbo(1)})
        .riga(QStringLiteral("Data"), {&Dtp(22)}, impaginazione::Allarga::nessuno)
        .riga(QStringLiteral("Numero"), {&txt(37)});
    if (!apre) {
        auto* dal = new QHBoxLayout;
        dal->addWidget(lbl.add(nLbl_++, new ui::Label(l, QStringLiteral("Dal"))));
        dal->addWidget(&Dtp(15));
        dal->addStretch(1);
        static_cast<QVBoxLayout*>(l->layout())->insertLayout(1, dal);
        // Both dates are tied here, once the two grids have created their boxes: date 14 goes with
        // the registers and date 15 with the licences.
        lega(&Dtp(14), rAlbi, "dataVariazioneIscrizioneAlbiRuoli");
        lega(&Dtp(15), rLic, "dataVariazioneLicenze");
    }
}

// Start notice and retail trade, panels 45 and 63 in the opening, 46 and 64 in the change window.
// The columns are the same in both.
void frm_33_ModuloUL::paginaSegnalazione(QWidget* p) {
    const bool apre = tipo() == iscrizione;
    const int rS = apre ? 45 : 46, rD = apre ? 63 : 64;
    auto* s = riquadroConTitolo(Fra, rS, p,
                                apre ? QStringLiteral("A9 / SEGNALAZIONE CERTIFICATA DI INIZIO ATTIVITA'")
                                     : QStringLiteral("C8 / SEGNALAZIONE CERTIFICATA DI INIZIO ATTIVITA'"));
    Dtp.add(11, casellaCodice(s, 10));
    Dtp.add(12, casellaCodice(s, 10));
    for (int i = 0; i < 2; ++i) {
        TxtLicenza.add(i, casellaCodice(s, 2));
        CmbLicenza.add(i, comboCodice(s));
    }
    // One line of the start notice: the date, a small "a" and the authority it was sent to. Index
    // i picks the authority's box and list, so date 11 goes with authority 0 and date 12 with
    // authority 1.
    auto riga = [&](ui::TextBox* data, int i) {
        auto* w = new QWidget(s);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(data);
        h->addWidget(lbl.add(nLbl_++, new ui::Label(w, QStringLiteral("a"))));
        h->addWidget(&TxtLicenza(i));
        h->addWidget(&CmbLicenza(i), 1);
        return w;
    };
    Pagina(s)
        .etichette(lbl, nLbl_)
        .riga(QStringLiteral("Data segnalazione inizio attività"), {riga(&Dtp(11), 0)})
        .riga(QStringLiteral("Data segnalazione inizio attività"), {riga(&Dtp(12), 1), pulsanteSvuota(rS, s)});
    colonna(p)->addWidget(s);
    lega(&Dtp(11), rS, "dataDenunciaAutorita");
    lega(&TxtLicenza(0), rS, "codiceEnteAutoritaD");
    lega(&Dtp(12), rS, "dataComunicazioneAutorita");
    lega(&TxtLicenza(1), rS, "codiceEnteAutoritaC");

    auto* d = riquadroConTitolo(Fra, rD, p,
                                apre ? QStringLiteral("A10 / COMMERCIO AL DETTAGLIO IN SEDE FISSA (D.LGS. 114/1998)")
                                     : QStringLiteral("C10 / COMMERCIO AL DETTAGLIO IN SEDE FISSA (D.LGS. 114/1998)"));
    Dtp.add(13, casellaCodice(d, 10));
    txt.add(29, new ui::TextBox(d))->setMaximumWidth(100);
    TxtSettMerc = casellaCodice(d, 1, QStringLiteral("TxtSettMerc"));
    cmbSettMerc = comboCodice(d, QStringLiteral("cmbSettMerc"));
    Pagina(d)
        .etichette(lbl, nLbl_)
        .riga(QStringLiteral("Dal"), {&Dtp(13)}, impaginazione::Allarga::nessuno)
        .riga(QStringLiteral("superficie di vendita mq"), {&txt(29)})
        .riga(apre ? QStringLiteral("settore merceologico :") : QStringLiteral("settore merceologico"),
              {TxtSettMerc, cmbSettMerc, pulsanteSvuota(rD, d)});
    colonna(p)->addWidget(d);
    colonna(p)->addStretch(1);
    lega(&Dtp(13), rD, "dataA10_C10");
    // Thousands are marked in the opening window and not in the change window. The behaviour given
    // to box 29 in costruisciTabelle makes the same distinction, and the two have to match.
    lega(&txt(29), rD, "superficieVendita", apre);
    lega(TxtSettMerc, rD, "settoreMerceologico");
}

// Staff numbers, built for the opening window alone. Panel 57 encloses frame 58, which groups the
// five options of the cuaf.
void frm_33_ModuloUL::paginaAddetti(QWidget* p) {
    auto* f = riquadroConTitolo(Fra, 57, p, QStringLiteral("         A11 / NUMERO DI ADDETTI INPS IN PROVINCIA"));
    for (int i : {30, 31, 32, 33}) txt.add(i, new ui::TextBox(f))->setMaximumWidth(100);
    Dtp.add(16, casellaCodice(f, 10));
    Dtp.add(17, casellaCodice(f, 10));
    Dtp.add(18, casellaCodice(f, 10));
    txtLavSerie = casellaNascosta(f, QStringLiteral("txtLavSerie"));
    chk.add(2, new ui::CheckBox(f, QStringLiteral("Lavorazione in Serie")));
    const char* const cuaf[] = {"Due Soci Artigiani", "Due Soci Commercianti", "Oltre Due Soci",
                                "Socio Uninominale Accomandatario", "Cooperative"};
    for (int i = 0; i < 5; ++i) Opt.add(8 + i, new ui::OptionButton(f, QString::fromUtf8(cuaf[i])));
    auto* gruppo = Fra.add(58, new ui::Frame(f, QStringLiteral("Cuaf")));
    auto* gv = new QVBoxLayout(gruppo);
    for (int i = 8; i < 13; ++i) {
        // The options were created as children of the outer panel; they are moved into the inner
        // frame before being laid out there.
        Opt(i).setParent(gruppo);
        gv->addWidget(&Opt(i));
    }
    Pagina(f)
        .etichette(lbl, nLbl_)
        .riga(QStringLiteral("Dipendenti nr."), {&txt(30), pulsanteSvuota(57, f)})
        .riga(QStringLiteral("Indipendenti nr."), {&txt(31)})
        .riga(QStringLiteral("Data inizio attività con dipendenti"), {&Dtp(16)}, impaginazione::Allarga::nessuno)
        .riga(QStringLiteral("nr. Familiari Coadiutori"), {&txt(32)})
        .riga(QStringLiteral("nr. Soci"), {&txt(33)})
        .riga(QString(), {&chk(2), txtLavSerie})
        .intera(gruppo)
        .riga(QStringLiteral("cuaf-coop. Data delibera"), {&Dtp(17)}, impaginazione::Allarga::nessuno)
        .riga(QStringLiteral("cuaf-coop. Data domanda"), {&Dtp(18)}, impaginazione::Allarga::nessuno);
    colonna(p)->addWidget(f);
    colonna(p)->addStretch(1);
    // Boxes 30, 32 and 33 are tied with thousands and box 31 without. costruisciTabelle repeats
    // the same three numbers when it sets how the boxes behave.
    lega(&txt(30), 57, "numeroAddettiDipendenti", true);
    lega(&txt(31), 57, "numeroAddettiIndipendenti");
    lega(&Dtp(16), 57, "dataInizioConDipendenti");
    lega(&txt(32), 57, "nfamiliaricoadiutori", true);
    lega(&txt(33), 57, "nsociInps", true);
    lega(txtLavSerie, 57, "lavorazioneInSerie");
    lega(&Opt(8), 57, "cuafduesociart");
    lega(&Opt(9), 57, "cuafduesocicomm");
    lega(&Opt(10), 57, "cuafoltreduesoci");
    lega(&Opt(11), 57, "cuafsociouninominale");
    lega(&Opt(12), 57, "cuafcooperative");
    lega(&Dtp(17), 57, "cuafdatadelibera");
    lega(&Dtp(18), 57, "cuafdatadomanda");
    // Works like the accounting records' box on the address panel: the hidden text is what is
    // stored, and the check box follows it.
    valoriNascosti.push_back({txtLavSerie, {{&chk(2), QString()}}, {}});
}

// Cessation of the unit, panel 17, and the successor, panel 36, both on tab 2. The successor's
// name can be typed or picked; picking it also looks up the tax code, through cmbImprese_Click.
void frm_33_ModuloUL::paginaCessazione(QWidget* p) {
    auto* c = riquadroConTitolo(Fra, 17, p, QStringLiteral("B1 / CESSAZIONE DELLA LOCALIZZAZIONE"));
    Dtp.add(0, casellaCodice(c, 10));
    TxtMotivoCess = casellaCodice(c, 2, QStringLiteral("TxtMotivoCess"));
    cmbMotivoCess = comboCodice(c, QStringLiteral("cmbMotivoCess"));
    Pagina(c)
        .etichette(lbl, nLbl_)
        .riga(QStringLiteral("Dal"), {&Dtp(0)}, impaginazione::Allarga::nessuno)
        .riga(QStringLiteral("Motivo cessazione"), {TxtMotivoCess, cmbMotivoCess, pulsanteSvuota(17, c)});
    colonna(p)->addWidget(c);
    lega(&Dtp(0), 17, "cessazioneData");
    lega(TxtMotivoCess, 17, "cessazioneCodiceMotivo");

    auto* s = riquadroConTitolo(Fra, 36, p, QStringLiteral("B2 / SOGGETTO SUBENTRANTE"));
    // The bound name lies under the list of the registry's companies: the
    // user types or chooses in the list and the box follows it.
    txt.add(8, new ui::TextBox(s))->setVisible(false);
    // The drop-down style lets the user type a name the registry does not have.
    cmbImprese = nominato(new ui::ComboBox(s, ui::vbComboDropDown), QStringLiteral("cmbImprese"));
    cmbImprese->setMinimumWidth(420);
    CmdaggDitta = nominato(new ui::CommandButton(s, QStringLiteral("Anagrafica &Impresa")), QStringLiteral("CmdaggDitta"));
    txt.add(9, new ui::TextBox(s))->setMaximumWidth(180);
    TxtTitoloSub = casellaCodice(s, 2, QStringLiteral("TxtTitoloSub"));
    CmbTitoloSub = comboCodice(s, QStringLiteral("CmbTitoloSub"));
    Pagina(s)
        .etichette(lbl, nLbl_)
        .riga(QStringLiteral("Denominazione del soggetto subentrante:"), {cmbImprese, &txt(8), CmdaggDitta})
        .riga(QStringLiteral("Codice Fiscale"), {&txt(9)})
        .riga(QStringLiteral("Titolo del subentro"), {TxtTitoloSub, CmbTitoloSub, pulsanteSvuota(36, s)});
    ui::setTabAfterFields({CmdaggDitta});
    colonna(p)->addWidget(s);
    colonna(p)->addStretch(1);
    lega(&txt(8), 36, "cessazioneDenominazione1");
    lega(&txt(9), 36, "cessazioneCodiceFiscale");
    lega(TxtTitoloSub, 36, "cessazioneCodiceTitoloSubentro");
    // The list shows the name box's marks.
    valoriNascosti.push_back({&txt(8), {}, {cmbImprese}});
}

// ---- Tables ---------------------------------------------------------------------

void frm_33_ModuloUL::costruisciTabelle() {
    using GriglieComuni::Dettaglio;
    const bool apre = tipo() == iscrizione;

    // The deeds' grid goes in first so that its position is 0, the value of kGrigliaAtti. The
    // registers then get 1 and the licences 2, the numbers that the code fields below give as
    // their grid.
    griglie.push_back(atti->griglia({cmdAggiungi, cmdCancella, cmdOK, cmdAnnulla}));
    atti->campiCodice(campiCodice, kGrigliaAtti);
    valoriNascosti.push_back(atti->allegato());

    if (tipo() != cessazione) {
        // Grid 1: the register entries.
        PannelloGriglia a = GriglieComuni::grigliaAlbiRuoli(
            QStringLiteral("IDModulo_UL"),
            {{"codiceEnte", &TxtEnte(0), apre ? QStringLiteral("Ente/Autorità") : QStringLiteral("Ente / Autorità")},
             {"codiceDenominazioneAlbo", &TxtDenAlbo(0), QStringLiteral("Denominazione")},
             {"data", &Dtp(21), QStringLiteral("Data")},
             {"numero", &txt(35), QStringLiteral("Numero")},
             {"codiceProvincia", &txtPrv(3), QStringLiteral("Provincia")},
             {"lettera", TxtLettera, QStringLiteral("Lettera")},
             {"altreinfo", &txt(36), QStringLiteral("Altre")}},
            {});
        // Names the key column, which comes before the columns listed above.
        a.intestazioni[0] = QStringLiteral("IDAlboRuolo");
        a.riquadro = riquadroAlbi();
        a.griglia = &Grid(1);
        a.dettaglio = &Fra(2);
        // Add, delete, confirm, cancel, in the order grigliaConDettaglio created them.
        a.pulsanti = {&Cmd(0), &Cmd(1), &Cmd(2), &Cmd(3)};
        // The form has room for eight register entries; the licences stop at two.
        a.massimoRighe = 8;
        // Another row can be chosen while the letter is edited.
        a.grigliaAttiva = {TxtLettera};
        griglie.push_back(a);

        // Grid 2: the licences; the opening saves every column of a row.
        PannelloGriglia l = GriglieComuni::grigliaLicenze(
            QStringLiteral("IDModulo_UL"),
            {{"codiceEnte", &TxtEnte(1), QStringLiteral("Ente/Autorità")},
             {"codiceDenominazioneLicenza", &TxtDenAlbo(1), QStringLiteral("Denominazione")},
             {"data", &Dtp(22), QStringLiteral("Data")},
             {"numero", &txt(37), QStringLiteral("Numero")}},
            apre ? QStringList{QStringLiteral("*")} : QStringList{});
        // As for the registers, the first heading is the key's.
        l.intestazioni[0] = QStringLiteral("IDLicenza");
        l.riquadro = riquadroLicenze();
        l.griglia = &Grid(2);
        l.dettaglio = &Fra(3);
        l.pulsanti = {&Cmd(4), &Cmd(5), &Cmd(6), &Cmd(7)};
        l.massimoRighe = 2;
        griglie.push_back(l);
    }

    // Code fields.
    const QString A = QStringLiteral("Riq. A / ESTREMI DELLA DOMANDA/DENUNCIA");
    // Each entry pairs a code box with its list and its code table. The number just before the key
    // filter equals the length given to casellaCodice for that box (2 for the province, 4 for the
    // office), and the last number is the grid whose row the code belongs to, or -1 for a code of
    // the form itself.
    societari::aggiungiCampiCodice(campiCodice, {{&txtPrv(0), &cmbPrv(0), "TABELLA_PRV", true, 0, 0, 2, FiltroTasti::lettere,
                                             "Codice Provincia inserito non Corretto!",
                                             QStringLiteral("Riq. A / ESTREMI DI ISCRIZIONE DELLA DENUNCIA"), true, false, -1},
                                            {TxtSedeINPS, CmbSedeINPS, "TABELLA_CSI", true, 0, 0, 4, FiltroTasti::numeri,
                                             "Codice Sede INPS inserito non Corretto!", A, false, false, -1}});
    // The two codes of the cessation page exist in that window only, and those in the default
    // branch in the other two; taking the wrong branch would refer to controls that were not
    // built.
    switch (tipo()) {
    case cessazione:
        societari::aggiungiCampiCodice(
            campiCodice,
            {{TxtMotivoCess, cmbMotivoCess, "TABELLA_CRD", false, 0, 0, 2, FiltroTasti::lettere,
              "Codice Motivo Cessazione inserito non Corretto!", QStringLiteral("Riq. B1 / CESSAZIONE DELLA LOCALIZZAZIONE"),
              true, false, -1},
             {TxtTitoloSub, CmbTitoloSub, "TABELLA_SUB", true, 0, 0, 2, FiltroTasti::lettere,
              "Codice Titolo Subentro inserito non Corretto!", kTitoloSubentrante, true, false, -1}});
        break;
    default: {
        const QString tipoUL = apre ? QStringLiteral("A1 / TIPO DI LOCALIZZAZIONE") : QStringLiteral("C1 / TIPO DI LOCALIZZAZIONE");
        const QString albi = apre ? QStringLiteral("Riq. A7 / ISCRIZIONI IN ALBI, RUOLI, ...")
                                  : QStringLiteral("Riq. C6 / ISCRIZIONI IN ALBI, RUOLI, ...");
        // In the opening window the authority's warning has its own title; in the change window it
        // uses the one of the other register codes.
        const QString ente = apre ? QStringLiteral("Riq. A7 / ISCRIZIONI IN ALBO") : albi;
        const QString lettera = apre ? QStringLiteral("Riq. A7 / ISCRIZIONE IN ALBI, RUOLI, ...")
                                     : QStringLiteral("Riq. C6 / ISCRIZIONE IN ALBI, RUOLI, ...");
        const QString lic = apre ? QStringLiteral("Riq. A8 / LICENZE O AUTORIZZAZIONI")
                                 : QStringLiteral("Riq. C7 / LICENZE O AUTORIZZAZIONI");
        const QString scia = apre ? QStringLiteral("Riq. A9 / DICHIARAZIONE INIZIO ATTIVITÀ  O COMUNICAZIONE")
                                  : QStringLiteral("Riq. C8 / DICHIARAZIONE INIZIO ATTIVITÀ O COMUNICAZIONE");
        const QString dett = apre ? QStringLiteral("Riq. A10 / COMMERCIO AL DETTAGLIO IN SEDE FISSA")
                                  : QStringLiteral("Riq. C10 / COMMERCIO AL DETTAGLIO IN SEDE FISSA");
        const char* tipoErrato = "Codice Tipo Localizzazione inserito non Corretto!";
        const char* enteErrato = "Codice Ente inserito non Corretto!";
        // The three kinds of unit share one table and one message, and so do the two authorities
        // of the start notice. Entries ending in 1 belong to a register row, those ending in 2 to
        // a licence row. Whether the licence authority's fourth value is true depends on the kind,
        // unlike its neighbours'.
        societari::aggiungiCampiCodice(
            campiCodice,
            {{&TxtTipoLoc(0), &CmbTipoLoc(0), "TABELLA_TUL", false, 1, 2, 3, FiltroTasti::lettere, tipoErrato, tipoUL,
              true, false, -1},
             {&TxtTipoLoc(1), &CmbTipoLoc(1), "TABELLA_TUL", true, 1, 2, 3, FiltroTasti::lettere, tipoErrato, tipoUL,
              true, false, -1},
             {&TxtTipoLoc(2), &CmbTipoLoc(2), "TABELLA_TUL", true, 1, 2, 3, FiltroTasti::lettere, tipoErrato, tipoUL,
              true, false, -1},
             {&TxtEnte(0), &CmbEnte(0), "TABELLA_ALB", false, 0, 0, 2, FiltroTasti::caratteriSenzaSpazi, enteErrato,
              ente, true, true, 1},
             {&TxtDenAlbo(0), &CmbDenAlbo(0), "TABELLA_RAL", false, 0, 0, 2, FiltroTasti::lettere,
              "Codice Denominazione Albo inserito non Corretto!", albi, true, false, 1},
             {&txtPrv(3), &cmbPrv(3), "TABELLA_PRV", false, 0, 0, 2, FiltroTasti::lettere,
              "Codice Provincia inserito non Corretto!", albi, true, false, 1},
             {TxtLettera, CmbLettera, "TABELLA_LET", true, 0, 0, 3, FiltroTasti::lettere,
              "Codice Lettera inserito non Corretto!", lettera, true, false, 1},
             {&TxtEnte(1), &CmbEnte(1), "TABELLA_LIC", apre, 0, 0, 2, FiltroTasti::lettere, enteErrato, lic, true,
              true, 2},
             {&TxtDenAlbo(1), &CmbDenAlbo(1), "TABELLA_LDN", false, 0, 0, 3, FiltroTasti::numeri,
              "Codice Denominazione Albo inserito non Corretto!", lic, true, false, 2},
             {&TxtLicenza(0), &CmbLicenza(0), "TABELLA_LIC", false, 0, 0, 2, FiltroTasti::lettere, enteErrato, scia,
              true, true, -1},
             {&TxtLicenza(1), &CmbLicenza(1), "TABELLA_LIC", false, 0, 0, 2, FiltroTasti::lettere, enteErrato, scia,
              true, true, -1},
             {TxtSettMerc, cmbSettMerc, "TABELLA_MER", false, 0, 0, 1, FiltroTasti::lettere,
              "Codice Settore Merceologico inserito non Corretto!", dett, true, false, -1}});
        // A retail sector the table lacks stays until its box is left.
        campoCodice(TxtSettMerc).svuotaSeAssente = false;
        // The start-notice lists open without an empty item and get one when
        // a code is looked up; the opening's licence authority the other way
        // round; the change window's first unit type as the start notice.
        for (int i : {0, 1}) campoCodice(&TxtLicenza(i)).rigaVuotaRicerca = true;
        // campoCodice finds entries already in the list and throws otherwise, so these adjustments
        // have to follow the additions above.
        campoCodice(&TxtEnte(1)).rigaVuotaRicerca = false;
        if (!apre) campoCodice(&TxtTipoLoc(0)).rigaVuotaRicerca = true;
        break;
    }
    }

    // Behaviours of the boxes.
    for (ui::TextBox* d : Dtp.items()) comportamento(d, FiltroTasti::data, PuliziaUscita::data);
    comportamenti(txt, {0, 1}, FiltroTasti::cifre, PuliziaUscita::numerico);
    // A kind builds only some of these boxes, hence the test before each one. The last argument
    // asks for thousands on 30, 32 and 33, and on 29 in the opening window: the same boxes tied
    // that way with lega.
    for (int i : {2, 12, 18, 20, 29, 30, 31, 32, 33})
        if (txt.exists(i)) comportamento(&txt(i), FiltroTasti::cifre, PuliziaUscita::numerico, i == 30 || i == 32 || i == 33 || (i == 29 && apre));
    // The telephone prefixes and the numbers of a register entry or a
    // licence are texts ("RM-1234").
    for (int i : {3, 4, 6, 7, 8, 10, 11, 13, 14, 16, 17, 19, 35, 36, 37, 76, 77})
        if (txt.exists(i)) comportamento(&txt(i), FiltroTasti::caratteri, PuliziaUscita::testo);
    for (int i : {21, 22, 23, 24, 25, 26, 27, 28})
        if (txt.exists(i)) {
            // These are the long activity descriptions. The returned reference is used to switch
            // on one more setting for them, alSalvataggio, which the other text boxes are left
            // without.
            ComportamentoTesto& c = comportamento(&txt(i), FiltroTasti::caratteri, PuliziaUscita::testo);
            c.alSalvataggio = true;
        }
    // The successor's tax code, present in the cessation window only; spaces are filtered out
    // while typing.
    if (txt.exists(9)) comportamento(&txt(9), FiltroTasti::caratteriSenzaSpazi, PuliziaUscita::testo);
    for (ui::TextBox* c : txtComune.items()) comportamento(c, FiltroTasti::caratteri, PuliziaUscita::testo);
    cancellabili(chk);

    // Ties the INPS office's box and list to the column of the province, the one panel A stores.
    sedeINPS = {TxtSedeINPS, CmbSedeINPS, QStringLiteral("MODULO_UL"), QStringLiteral("CCIAAdi_UL")};
}

// Turns the notes taken by lega into the list of controls with their columns. The list is emptied
// first, so calling this again rebuilds it without doubling the entries, while legami_ itself
// stays as it was. The order is kept, and with it the rule that options come before the boxes they
// empty.
void frm_33_ModuloUL::CostruisciInfoControl() {
    infoControl.clear();
    for (const Legame& l : legami_)
        funzioniGUI::AggiungiInfoControllo(infoControl, l.controllo, QStringLiteral("MODULO_UL"), l.riquadro, l.colonna,
                                           true, l.migliaia, -1, false);
}

// Finds the entry of a code box by comparing pointers and returns the entry itself, so that what
// the caller sets on it stays in the list. A box that was never added raises the index error
// instead of giving a default.
CampoCodice& frm_33_ModuloUL::campoCodice(ui::TextBox* codice) {
    for (CampoCodice& c : campiCodice)
        if (c.codice == codice) return c;
    throw vb::Errore(vb::err::IndiceFuoriIntervallo);
}

// ---- Reactions of its own ---------------------------------------------------------

void frm_33_ModuloUL::costruisciReazioni() {
    // The matricola has a check of its own when the box is left; the other text boxes rely on the
    // behaviours set in costruisciTabelle.
    txt(1).onValidate = [this](bool& annulla) { txt_Validate(1, annulla); };
    // Picking the office shown again is a change as well.
    CmbSedeINPS->onClick = [this] {
        // While the form is being read a change of the list comes from the program and must not
        // mark the form as changed.
        if (!caricamentoInCorso) ImpostaModificato();
    };
    // Limited to the change window, the only one with these four options; the opening window has
    // options too, but from 8 to 12.
    if (tipo() == modifica)
        for (int i : {0, 1, 6, 7}) Opt(i).onClick = [this, i] { Opt_Click(i); };
    // Each handler keeps the pointer to its own option, which Opt_KeyDown needs to tell the deed's
    // pair from the others.
    for (ui::OptionButton* o : Opt.items())
        o->onKeyDown = [this, o](int& KeyCode, int) { Opt_KeyDown(*o, KeyCode); };
    // The attachment pair is outside Opt, so the loop above does not reach it.
    for (ui::OptionButton* o : {atti->si, atti->no})
        o->onKeyDown = [this, o](int& KeyCode, int) { Opt_KeyDown(*o, KeyCode); };
    if (tipo() == cessazione) {
        cmbImprese->onChange = [this] { cmbImprese_Change(); };
        cmbImprese->onClick = [this] { cmbImprese_Click(); };
        CmdaggDitta->onClick = [this] { CmdaggDitta_Click(); };
        // The list shows the name that is stored, whoever wrote it.
        txt(8).onChange = [this] {
            // The comparison ends the exchange between the two. Typing ALFA in the list makes
            // cmbImprese_Change write ALFA into the box, whose change arrives here, finds the same
            // text and stops. Without it the list would be rewritten under the user's hands.
            if (cmbImprese->text() != txt(8).text()) cmbImprese->setText(txt(8).text());
        };
    }
}

// Checks the INPS matricola when its box is left. An empty box passes, since the number is not
// required here, and nothing is checked while the form is being read.
void frm_33_ModuloUL::txt_Validate(int Index, bool& Cancel) {
    if (caricamentoInCorso || Index != 1) return;
    if (Stringa::StringaVuota(vb::Variant(txt(1).text()))) return;
    if (commonControlloInput::VerificaMatricolaINPS(txt(1).text())) return;
    ui::msgBox(QStringLiteral("Codice Matricola INPS non corretto."), ui::vbExclamation,
               QStringLiteral("Controllo matricola INPS"));
    // Refuses the value: the user has to correct or empty the box before leaving it.
    Cancel = true;
}

// Delete, and Space but in the change window, takes the choice off an option
// (the deed's attachment pair with its stored value); the sign and cessation
// boxes stay as they are. Any key on an option is a change; on the deed's
// pair it opens the deed row for editing.
void frm_33_ModuloUL::Opt_KeyDown(ui::OptionButton& opzione, int KeyCode) {
    // The deed's pair is recognised by address, because it shares this handler with the options of
    // Opt.
    const bool allegato = &opzione == atti->si || &opzione == atti->no;
    // In the change window Space leaves the choice in place, and Delete is the key that removes
    // it.
    if (KeyCode == ui::vbKeyDelete || (KeyCode == ui::vbKeySpace && tipo() != modifica)) {
        opzione.setValue(false);
        // The stored text is emptied only when neither option is left on. Pressing Delete on No
        // while Yes is chosen switches off an option that was off already, and the stored value
        // stays.
        if (allegato && !atti->si->value() && !atti->no->value()) atti->allegatoNascosto->setText(QString());
    }
    // Up to here the key acts even during reading; marking the row and the form as changed does
    // not.
    if (caricamentoInCorso) return;
    if (allegato) ModificaRiga(kGrigliaAtti);
    ImpostaModificato();
}

// The change window's sign and cessation options; their effects run while the
// form is read as well (the options are read before the boxes they empty).
void frm_33_ModuloUL::Opt_Click(int Index) {
    switch (Index) {
    case 0:
    case 1:
        // Option 1, the new sign, opens the box; option 0, no sign any more, closes it. In both
        // cases the old text goes.
        funzioniGUI::AbilitaDisabilitaControlloGUI(txt(10), Index == 1);
        txt(10).setText(QString());
        break;
    case 6:
    case 7: {
        // Option 6 is the whole activity: there is nothing to describe, so the description and its
        // note link are closed. Option 7, a part of it, opens them again.
        const bool tutta = Index == 6;
        txt(26).setText(QString());
        funzioniGUI::AbilitaDisabilitaControlloGUI(txt(26), !tutta);
        if (lblNote.exists(5)) lblNote(5).setEnabled(!tutta);
        // The date typed so far moves beside the option chosen.
        ui::TextBox& da = Dtp(tutta ? 10 : 9);
        // For example, with 10/05/2024 in date 10 (partial), choosing option 6 copies it to date 9
        // (total) and empties date 10.
        ui::TextBox& a = Dtp(tutta ? 9 : 10);
        // With nothing to move, the date already beside the option stays. This is what happens on
        // reading: a total cessation has its date in box 9, box 10 is empty, and the click leaves
        // both alone.
        if (!da.text().isEmpty()) {
            a.setText(da.text());
            da.setText(QString());
        }
        break;
    }
    default:
        break;
    }
}

// ---- The successor ----------------------------------------------------------------

void frm_33_ModuloUL::CaricaListaImprese(long idImpresa) {
    // Fills the list from the company registry and asks for the given company to be chosen; 0
    // stands for none.
    ImpreseAnagrafica::riempiCombo(*cmbImprese, QString(), idImpresa, QString(), false);
    // No company chosen: the list shows the name stored.
    if (cmbImprese->listIndex() < 0) cmbImprese->setText(txt(8).text());
}

// The list is not tied to any column, so the typed text has to be copied into box 8 to be stored.
// The tax code is left as it was.
void frm_33_ModuloUL::cmbImprese_Change() {
    // A typed name looks nothing up.
    txt(8).setText(cmbImprese->text());
}

// A company picked from the list brings its tax code along. The name goes into box 8 first, and
// the search then uses that text.
void frm_33_ModuloUL::cmbImprese_Click() {
    comando("cmbImprese_Click", [this] {
        // An index below zero means that no item is chosen, so there is no company to look up.
        if (cmbImprese->listIndex() < 0) return;
        txt(8).setText(cmbImprese->text());
        CercaCodiceFiscaleSubentrante(txt(8).text());
    });
}

// Looks for companies with exactly this name and copies the tax code of the one chosen. When the
// choice gives no positive result, the tax code box keeps what it had.
void frm_33_ModuloUL::CercaCodiceFiscaleSubentrante(const QString& denominazione) {
    // The name is passed as a parameter, so an apostrophe in it does not break the query. Names
    // need not be unique, which is why the result goes through a choice.
    auto rs = globali().dbZelvo->openRecordset(
        QStringLiteral("SELECT IDImpresa, Denominazione1, Denominazione2, CodiceFiscale, numeroREA, CCIAAdi FROM "
                       "ANAGRAFICA_IMPRESE WHERE Denominazione1 = ?"),
        dao::Params{denominazione}, dao::dbOpenSnapshot);
    // The six headings follow the six columns of the query, so a column added to one needs its
    // counterpart in the other.
    if (ImpreseAnagrafica::scegli(*rs,
                                  {QStringLiteral("IDImpresa"), QStringLiteral("Denominazione 1"),
                                   QStringLiteral("Denominazione 2"), QStringLiteral("Codice Fiscale"),
                                   QStringLiteral("Num. REA"), QStringLiteral("CCIAA")},
                                  ImpreseAnagrafica::Scelta::denominazione) <= 0)
        return;
    // Reads from the same recordset the choice was made on, and so depends on scegli leaving it at
    // the chosen company.
    txt(9).setText(rs->value(QStringLiteral("CodiceFiscale")).toText());
}

// Opens the company registry from the successor's panel and then brings the list up to date.
void frm_33_ModuloUL::CmdaggDitta_Click() {
    comando("CmdaggDitta_Click", [this] {
        long chiave = 0;
        {
            // The inner block closes the registry window's life before the list is read again.
            frm_20_imprese registro;
            registro.OpenForm(QString(), chiave, false, true, QString(), QString(), false, nullptr, nullptr);
        }
        // The list is read again (companies added there included); the
        // company chosen there is chosen here.
        CaricaListaImprese(chiave > 0 ? chiave : 0);
    });
}

// ---- Reading and saving -------------------------------------------------------------

void frm_33_ModuloUL::DopoLettura() {
    // The sales area keeps six characters whatever its column's size gave.
    if (tipo() != cessazione) txt(29).setMaxLength(6);
    // An address with no state is in Italy: given while the form is read, so
    // that a window just opened is not changed.
    for (ui::TextBox* s : txtStato.items())
        if (s->text().isEmpty()) s->setText(QStringLiteral("I"));
    // Opt_Click sets what is open and what is closed when an option is on. With neither option of
    // a pair on, nothing would set it, so it is done here after the reading.
    if (tipo() == modifica) {
        // With no option chosen the new sign and the ceased activity are free.
        if (!Opt(0).value() && !Opt(1).value()) funzioniGUI::AbilitaDisabilitaControlloGUI(txt(10), true);
        if (!Opt(6).value() && !Opt(7).value()) {
            funzioniGUI::AbilitaDisabilitaControlloGUI(txt(26), true);
            // The note link follows its description box, as it does in Opt_Click.
            if (lblNote.exists(5)) lblNote(5).setEnabled(true);
        }
    }
}

// The successor's list is filled once the form is loaded: with no company given,
// CaricaListaImprese falls back on the name in box 8, which must already be there.
void frm_33_ModuloUL::DopoCaricamento() {
    if (tipo() == cessazione) CaricaListaImprese(0);
}

// The window's own check before saving; false stops it. Only the cessation window has something to
// check.
bool frm_33_ModuloUL::ControlliSalvataggio() {
    // The test on the kind must come first: box 9 is built by the cessation page alone, and the
    // other two windows return before it is touched.
    if (tipo() != cessazione || commonCodiceFiscale::verificaCodiceFiscale(txt(9).text())) return true;
    funzioniGUI::avvisoControllo(QStringLiteral("Codice fiscale errato."), kTitoloSubentrante);
    // Brings the cessation page to the front, so that the user sees the box the warning is about.
    funzioniGUI::mostraScheda(*SSTab1, 2);
    return false;
}
