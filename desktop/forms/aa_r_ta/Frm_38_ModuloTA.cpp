/*
 * Builds and runs a four-tab window for one MODULO_TA row, with the deeds and the transferors and
 * transferees held in two grids below it. The constructor lays out the controls first and then
 * describes them to the FormModulo skeleton in tables: grid panels, code fields with their look-up
 * combos, and key filters. The skeleton's load, save and close steps come back through the
 * overridden methods, which fill in defaults, check the panels and restore the way a party is
 * chosen. Two flags link these steps: caricamentoInCorso keeps handlers from treating loaded
 * values as typed ones, and scritto_ records that something was stored. On closing, that second
 * flag decides whether the stored shares are added up and the filing's state is set.
 */
#include "desktop/forms/aa_r_ta/Frm_38_ModuloTA.h"

#include "core/common/Globali.h"
#include "core/common/commonCodiceFiscale.h"
#include "core/common/commonControlloInput.h"
#include "desktop/forms/aa_r_ta/Occorrenze.h"
#include "desktop/framework/GestoriEventi.h"
#include "desktop/framework/GriglieComuni.h"
#include "desktop/framework/Impaginazione.h"
#include "desktop/framework/TabelleModulo.h"
#include "desktop/framework/funzioniGUI.h"
#include "desktop/framework/funzioniGUIEsiti.h"
#include "desktop/registry/frm_19_PersoneFisiche.h"
#include "desktop/registry/frm_20_imprese.h"
#include "desktop/validation/StatoPratica.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Used for the identity and for the bindings of the form row, so both name the same table.
const QString kTabellaTA = QStringLiteral("MODULO_TA");
// Serves the grid panel and its bindings. The UPDATE in DopoLettura and the SELECT in
// quadraturaCedentiCessionari spell the table name out themselves, so a rename has to reach them
// too.
const QString kParti = QStringLiteral("MODULO_TA_CEDENTI_CESSIONARI");
const QString kTitoloA = QStringLiteral("Riq. A / ESTREMI ISCRIZIONE DELLA DOMANDA");
const QString kTitoloParti = QStringLiteral("Riq. 2 / CEDENTE E CESSIONARIO");
// Wording for the messages of quadraturaCedentiCessionari. The codes 01, 05 and 09 are compared
// there one by one, so a right added to the text needs a comparison as well.
const QString kDiritti = QStringLiteral(
    "'piena proprietà' (01), 'nuda proprietà' (05) o 'intestazione fiduciaria' (09)");

// Gives the base class what it needs to know about the window before any control exists. The
// module code "T" is also passed when a party's panel is validated, so the two have to agree.
FormModulo::Identita identitaTA() {
    FormModulo::Identita i;
    i.didascalia = QStringLiteral("(38) Registro delle Imprese - Modulo TA");
    i.codiceModulo = QStringLiteral("T");
    i.tabella = kTabellaTA;
    i.campoChiave = QStringLiteral("IDModuloTA");
    i.paginaAiuto = QStringLiteral("MODULO-TA.htm");
    i.origineNote = QStringLiteral("TA");
    i.domandaChiusura = QStringLiteral("Modifiche in corso!\rSalvarle?");
    i.iconaDataErrata = ui::vbOKOnly;
    return i;
}

// The guidance line of each registration option.
const char* const kGuida[] = {
    "riportare CCIAA e REA del cedente e del cessionario (il modulo andrà  presentato presso l'ufficio ove è iscritto  "
    "il cedente)",
    "riportare la  CCIAA del cedente e del cessionario  (il modulo va presentato presso l'ufficio ove è ubicata la "
    "sede o residenza del cedente)",
    "riportare   CCIAA e REA del cedente (il modulo va presentato presso l'ufficio ove è ove è iscritto  il cedente)",
    "riportare  CCIAA e REA del cessionario (il modulo va  presentato presso l'ufficio ove è iscritto  il cessionario)",
};

// Reads a share's part with its grouping points removed: "1.500" becomes 1500. Empty or unreadable
// text gives 0, which the caller has to rule out before dividing.
double numero(const QString& testo) {
    QString t = testo.trimmed();
    t.remove(QLatin1Char('.'));
    return t.toDouble();
}

}  // namespace

// The order counts: the pages are placed in SSTab, and costruisciTabelle stores pointers to
// controls that costruisciSchede creates.
Frm_38_ModuloTA::Frm_38_ModuloTA() : FormModulo(QStringLiteral("Frm_38_ModuloTA"), identitaTA()) {
    SSTab = aaRta::schedeFinestra(body(), barraComandi(), QStringLiteral("SSTab"),
                                  {"Estremi iscrizione (A)", "Estremi dell'atto (B)", "Oggetto dell'atto (1)",
                                   "Cedente e cessionario (2)"});
    schedePrincipali = SSTab;
    costruisciSchede();
    costruisciTabelle();
}

Frm_38_ModuloTA::~Frm_38_ModuloTA() = default;

// ---- Pages -----------------------------------------------------------------------

void Frm_38_ModuloTA::costruisciSchede() {
    using namespace impaginazione;
    // Labels reached by number elsewhere use indexes up to 25; the running index for the other
    // labels starts at 30 so that the two groups never meet.
    int nLbl = 30;
    // Creates a box and enters it in txt under a fixed index. That index is how the bindings,
    // checks and handlers find the box, so it can't be renumbered here alone.
    auto testo = [this](int i, QWidget* g) { return txt.add(i, new ui::TextBox(g)); };
    auto pulsante = [](QWidget* g, const char* d, const char* nome) {
        return nominato(new ui::CommandButton(g, QString::fromUtf8(d)), QString::fromLatin1(nome));
    };
    // The form row's key, not bound: the grids' rows take it as their parent.
    txt.add(5, casellaNascosta(body()));

    // ---- Tab 0: panel A ----
    {
        QWidget* p = paginaScorrevole(*SSTab, 0);
        auto* v = colonna(p);
        auto* r = new ui::Frame(p, QStringLiteral("A / ESTREMI ISCRIZIONE DELLA DOMANDA"));
        const char* opzioni[] = {"cedente e cessionario ISCRITTI", "cedente e cessionario NON ISCRITTI",
                                 "cedente iscritto", "cessionario iscritto"};
        auto* scelte = new QWidget(r);
        Pagina ps(scelte);
        // The option's index carries meaning: it selects the guidance text, the boxes enabled and
        // the boxes emptied in optCedenteCessionario_Click, and the column bound in
        // CostruisciInfoControl.
        for (int i = 0; i < 4; ++i)
            ps.intera(optCedenteCessionario.add(i, new ui::OptionButton(scelte, QString::fromLatin1(opzioni[i]))));
        lblDescrizione = nominato(new ui::Label(r, QString()), QStringLiteral("lblDescrizione"));
        lblDescrizione->setWordWrap(true);
        // Index 0 is the transferor's chamber and 1 the transferee's. The REA boxes don't follow
        // that numbering: txt(14) belongs to the transferor and txt(8) to the transferee.
        for (int i : {0, 1}) {
            txtPrv.add(i, casellaCodice(r, 3));
            CmbPrv.add(i, comboCodice(r));
        }
        Pagina(r).etichette(lbl, nLbl)
            .intera(scelte)
            .intera(lblDescrizione)
            .riga(lbl.add(24, new ui::Label(r, QStringLiteral("CCIAA del cedente"))), {&txtPrv(0), &CmbPrv(0)})
            .riga(lbl.add(25, new ui::Label(r, QStringLiteral("REA del cedente"))), {testo(14, r)}, Allarga::nessuno)
            .riga(lbl.add(20, new ui::Label(r, QStringLiteral("CCIAA del cessionario"))), {&txtPrv(1), &CmbPrv(1)})
            .riga(lbl.add(23, new ui::Label(r, QStringLiteral("REA del cessionario"))), {testo(8, r)},
                  Allarga::nessuno)
            .riga(QString(), {pulsanteSvuota(65, r)});
        for (int i : {8, 14}) txt(i).setMaximumWidth(110);
        v->addWidget(r);
        v->addStretch(1);
    }

    // ---- Tab 1: panel B, the deeds ----
    {
        QWidget* p = paginaScorrevole(*SSTab, 1);
        auto* v = colonna(p);
        auto* r = new ui::Frame(p, QStringLiteral("B / ESTREMI DELL'ATTO"));
        auto* griglia = Grid.add(0, new ui::FlexGrid(r, 2, 10));
        griglia->setMinimumHeight(110);
        cmd_0_Aggiungi = pulsante(r, "A&ggiungi", "cmd_0_Aggiungi");
        cmd_0_Cancella = pulsante(r, "Canc&ella", "cmd_0_Cancella");
        auto* f = Fra.add(1, new ui::Frame(r));
        txtFormaAtto = casellaCodice(f, 2, QStringLiteral("txtFormaAtto"));
        CmbFormaAtto = comboCodice(f, QStringLiteral("CmbFormaAtto"));
        txtCodAtto = casellaCodice(f, 4, QStringLiteral("txtCodAtto"));
        CmbCodAtto = comboCodice(f, QStringLiteral("CmbCodAtto"));
        txtCodUffReg = casellaCodice(f, 4, QStringLiteral("txtCodUffReg"));
        CmbUffReg = comboCodice(f, QStringLiteral("CmbUffReg"));
        Dtp.add(0, casellaCodice(f, 12));
        Dtp.add(1, casellaCodice(f, 12));
        // Hidden box that holds the answer of the Sì/No options as a letter. The grid binds to
        // this box, not to the options.
        txt.add(6, casellaNascosta(f));
        auto* allegato = rigaOpzioni(f, {Opt.add(41, new ui::OptionButton(f, QString::fromUtf8("Sì"))),
                                         Opt.add(42, new ui::OptionButton(f, QStringLiteral("No")))});
        cmd_0_Salva = pulsante(f, "Salva", "cmd_0_Salva");
        cmd_0_Annulla = pulsante(f, "Annulla", "cmd_0_Annulla");
        Pagina(f).etichette(lbl, nLbl)
            .riga(QStringLiteral("Forma Atto"), {txtFormaAtto, CmbFormaAtto})
            .riga(QStringLiteral("Codice Atto"), {txtCodAtto, CmbCodAtto})
            .riga(QStringLiteral("Data Atto"), {&Dtp(0)}, Allarga::nessuno)
            .riga(QStringLiteral("Numero Repertorio"), {testo(76, f)})
            .riga(QStringLiteral("Codice Ufficio Registrazione"), {txtCodUffReg, CmbUffReg})
            .riga(QStringLiteral("Data Reg. Atto"), {&Dtp(1)}, Allarga::nessuno)
            .riga(QStringLiteral("Nr. registrazione"), {testo(77, f)})
            .riga(QStringLiteral("Allegato statuto patto integrale"), {allegato, &txt(6)})
            .intera(fila({}, {cmd_0_Salva, cmd_0_Annulla}));
        Pagina(r).intera(griglia).intera(fila({}, {cmd_0_Aggiungi, cmd_0_Cancella})).intera(f);
        v->addWidget(r);
        v->addStretch(1);
    }

    // ---- Tab 2: panel 1, the object ----
    {
        QWidget* p = paginaScorrevole(*SSTab, 2);
        auto* v = colonna(p);
        auto* r = new ui::Frame(p, QStringLiteral("1 / OGGETTO DELL'ATTO"));
        TxtTipoOg = casellaCodice(r, 3, QStringLiteral("TxtTipoOg"));
        CmbTipoOg = comboCodice(r, QStringLiteral("CmbTipoOg"));
        // Label 7 and box 3 stay hidden until the object's code is "99"; costruisciTabelle sets
        // that up.
        Pagina(r).etichette(lbl, nLbl)
            .riga(QStringLiteral("Oggetto dell'atto"), {TxtTipoOg, CmbTipoOg})
            .riga(lbl.add(7, new ui::Label(r, QStringLiteral("Altro"))), {testo(3, r)})
            .riga(QString(), {pulsanteSvuota(1, r)});
        v->addWidget(r);
        v->addStretch(1);
    }

    // ---- Tab 3: panel 2 (5), the parties ----
    {
        QWidget* p = paginaScorrevole(*SSTab, 3);
        auto* v = colonna(p);
        auto* r = new ui::Frame(p, QStringLiteral("2 / CEDENTE E CESSIONARIO"));
        auto* griglia = Grid.add(1, new ui::FlexGrid(r, 2, 15));
        griglia->setMinimumHeight(110);
        cmd_2_Aggiungi = pulsante(r, "A&ggiungi", "cmd_2_Aggiungi");
        cmd_2_Cancella = pulsante(r, "Canc&ella", "cmd_2_Cancella");
        auto* f = Fra.add(3, new ui::Frame(r, QStringLiteral("DATI PERSONE FISICHE O GIURIDICHE")));
        chkTipoSelezione = nominato(new ui::CheckBox(f, QStringLiteral("Selezione dall'anagrafica")),
                                    QStringLiteral("chkTipoSelezione"));
        // Shows in words whether the party comes from the registry or is typed by hand;
        // mostraModoSelezione and chkTipoSelezione_Click keep it in step with the check box.
        lblCondizione = nominato(new ui::Label(f, QString()), QStringLiteral("lblCondizione"));
        // Index 0 is a natural person and 1 a company. The handlers test OptPersona(1) to choose
        // the registry, the list and the tax code check.
        auto* tipo = rigaOpzioni(f, {OptPersona.add(0, new ui::OptionButton(f, QStringLiteral("Fisica"))),
                                     OptPersona.add(1, new ui::OptionButton(f, QStringLiteral("Giuridica")))});
        CmbCarico = comboCodice(f, QStringLiteral("CmbCarico"));
        Cmd = pulsante(f, "Anagrafica Persone", "Cmd");
        txtStato = casellaCodice(f, 3, QStringLiteral("txtStato"));
        cmbStato = comboCodice(f, QStringLiteral("cmbStato"));
        cmb1.add(0, new ui::ComboBox(f));
        cmb1(0).addItem(QStringLiteral("M"));
        cmb1(0).addItem(QStringLiteral("F"));
        cmb1(0).setMaximumWidth(60);
        Dtp.add(2, casellaCodice(f, 12));
        // The share is two boxes with a slash between them: txt(12) the numerator, txt(13) the
        // denominator.
        auto* frazione = new QWidget(f);
        auto* h = new QHBoxLayout(frazione);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(testo(12, frazione));
        h->addWidget(lbl.add(nLbl++, new ui::Label(frazione, QStringLiteral("/"))));
        h->addWidget(testo(13, frazione));
        h->addStretch(1);
        for (int i : {12, 13}) txt(i).setMaximumWidth(80);
        TxtTipoDir = casellaCodice(f, 3, QStringLiteral("TxtTipoDir"));
        CmbTipoDir = comboCodice(f, QStringLiteral("CmbTipoDir"));
        txtAltroDiritto = nominato(new ui::TextBox(f), QStringLiteral("txtAltroDiritto"));
        TxtTipoRuolo = casellaCodice(f, 3, QStringLiteral("TxtTipoRuolo"));
        CmbTipoRuolo = comboCodice(f, QStringLiteral("CmbTipoRuolo"));
        cmd_2_Salva = pulsante(f, "Salva", "cmd_2_Salva");
        cmd_2_Annulla = pulsante(f, "Annulla", "cmd_2_Annulla");
        Pagina(f).etichette(lbl, nLbl)
            .intera(fila({chkTipoSelezione, lblCondizione}))
            .riga(QStringLiteral("Tipo Persona:"), {tipo})
            .riga(QStringLiteral("Anagrafica"), {CmbCarico, Cmd})
            .riga(lbl.add(13, new ui::Label(f, QStringLiteral("Cognome"))), {testo(9, f)})
            .riga(lbl.add(14, new ui::Label(f, QStringLiteral("Nome"))), {testo(11, f)})
            .riga(QStringLiteral("Codice fiscale"), {testo(10, f)}, Allarga::nessuno)
            .riga(lbl.add(12, new ui::Label(f, QStringLiteral("Data di nascita"))), {&Dtp(2)}, Allarga::nessuno)
            .riga(lbl.add(22, new ui::Label(f, QStringLiteral("Sesso"))), {&cmb1(0)}, Allarga::nessuno)
            .riga(lbl.add(10, new ui::Label(f, QStringLiteral("Cittadinanza"))), {txtStato, cmbStato})
            .riga(lbl.add(18, new ui::Label(f, QStringLiteral("In ragione di"))), {frazione})
            .riga(lbl.add(16, new ui::Label(f, QStringLiteral("Tipo diritto"))), {TxtTipoDir, CmbTipoDir})
            .riga(lbl.add(17, new ui::Label(f, QStringLiteral("Altro diritto"))), {txtAltroDiritto})
            .riga(lbl.add(19, new ui::Label(f, QStringLiteral("Tipo ruolo"))), {TxtTipoRuolo, CmbTipoRuolo})
            .intera(fila({}, {cmd_2_Salva, cmd_2_Annulla}));
        txt(10).setMinimumWidth(180);
        Pagina(r).intera(griglia).intera(fila({}, {cmd_2_Aggiungi, cmd_2_Cancella})).intera(f);
        v->addWidget(r);
        v->addStretch(1);
    }

    // The numbers are tab positions. Moving a tab means changing them here and in the mostraScheda
    // calls of the checks, which open tabs 0, 1 and 3 by number.
    ancore = {{SSTab, 0, QStringLiteral("#EstremiIscrizione")},
              {SSTab, 1, QStringLiteral("#EstremiAtto")},
              {SSTab, 2, QStringLiteral("#OggettoAtto")},
              {SSTab, 3, QStringLiteral("#CedenteCessionario")}};
}

// ---- Tables ------------------------------------------------------------------------

void Frm_38_ModuloTA::costruisciTabelle() {
    using namespace commonControlloInput;
    // Grid 0: the deeds.
    PannelloGriglia atti = GriglieComuni::grigliaAtti(
        QStringLiteral("IDMODULO_TA"),
        {{"codiceFormaAtto", txtFormaAtto, QStringLiteral("Forma atto")},
         {"codiceAtto", txtCodAtto, QStringLiteral("Codice atto")},
         {"dataAtto", &Dtp(0), QStringLiteral("Data atto")},
         {"nrRepertorio", &txt(76), QStringLiteral("Nr. repertorio"), true, 15},
         {"codice_ufficio_registrazione", txtCodUffReg, QStringLiteral("Codice ufficio registrazione")},
         {"nrRegistrazione", &txt(77), QStringLiteral("Nr. registrazione"), true, 15},
         {"dataRegistrazioneAtto", &Dtp(1), QStringLiteral("Data reg. atto")},
         {"allegato_statuto_patto_integrale", &txt(6), QStringLiteral("Allegato Statuto/Patto Integ.")}},
        {QStringLiteral("codice_ufficio_registrazione"), QStringLiteral("allegato_statuto_patto_integrale")});
    // Panel number of the deeds; the parties' grid uses 5, although its tab is titled 2.
    atti.riquadro = 66;
    atti.griglia = &Grid(0);
    atti.dettaglio = &Fra(1);
    atti.pulsanti = {cmd_0_Aggiungi, cmd_0_Cancella, cmd_0_Salva, cmd_0_Annulla};
    // A stored deed is enough for AllaChiusura to set the filing's state again, even if the form
    // row itself is never saved.
    atti.dopoOk = [this] { scritto_ = true; };
    // A deed's codes open the row for editing with the grid still enabled.
    atti.grigliaAttiva = {txtFormaAtto, txtCodAtto, txtCodUffReg};
    // The deed's cancel leaves the detail empty.
    atti.annullaSvuota = true;
    // The panel is copied into griglie, so a setting made on atti after this point would have no
    // effect.
    griglie.push_back(atti);

    // Grid 1: the transferors and transferees.
    PannelloGriglia p;
    p.riquadro = 5;
    p.griglia = &Grid(1);
    p.dettaglio = &Fra(3);
    p.pulsanti = {cmd_2_Aggiungi, cmd_2_Cancella, cmd_2_Salva, cmd_2_Annulla};
    p.tabella = kParti;
    p.campoPadre = QStringLiteral("IDMODULO_TA");
    p.campoChiave = QStringLiteral("IDPersona");
    // Listed in the same order as legami below and as the headings after "ID Persona". The three
    // lists are matched by position, so a column added to one has to go into the others at the
    // same place.
    p.colonne = QStringLiteral(
        "cognomeDenominazione, codiceFiscale, nome, dataNascita, sesso, codiceCittadinanza, frazioneNumeratore, "
        "frazioneDenominatore, codiceTipoDiritto, altroDiritto, codiceTipoRuolo, PersonaGiuridica, PersonaFisica");
    p.intestazioni = {QStringLiteral("ID Persona"), QStringLiteral("Cognome/Denominazione"),
                      QStringLiteral("Codice fiscale"), QStringLiteral("Nome"), QStringLiteral("Data nascita"),
                      QStringLiteral("Sesso"), QStringLiteral("Cittadinanza"), QStringLiteral("Num."),
                      QStringLiteral("Den."), QStringLiteral("Cod.diritto"), QStringLiteral("Altro diritto"),
                      QStringLiteral("Ruolo"), QStringLiteral("P.Giuridica"), QStringLiteral("P.Fisica")};
    // Column 0 holds the row's key, which users have no need to see.
    p.colonneNascoste = {0};
    // Ties a detail control to its database column; sempre is handed on to AggiungiInfoControllo
    // unchanged.
    struct Legame {
        ui::Control* controllo;
        const char* campo;
        bool sempre;
    };
    const Legame legami[] = {{&txt(9), "cognomeDenominazione", false}, {&txt(10), "codiceFiscale", true},
                             {&txt(11), "nome", true},                 {&Dtp(2), "dataNascita", true},
                             {&cmb1(0), "sesso", true},                {txtStato, "codiceCittadinanza", true},
                             {&txt(12), "frazioneNumeratore", false},  {&txt(13), "frazioneDenominatore", false},
                             {TxtTipoDir, "codiceTipoDiritto", true},  {txtAltroDiritto, "altroDiritto", true},
                             {TxtTipoRuolo, "codiceTipoRuolo", true},  {&OptPersona(1), "PersonaGiuridica", true},
                             {&OptPersona(0), "PersonaFisica", true}};
    // Starts at 1 because column 0 is the key. Counting through legami, the numerator lands in
    // column 7, the denominator in 8 and PersonaFisica in 13.
    int colonna = 1;
    for (const Legame& l : legami) {
        // One pass feeds both lists, so the binding used for storing and the grid column used for
        // showing can't drift apart.
        funzioniGUI::AggiungiInfoControllo(p.infoControl, l.controllo, kParti, 5, QString::fromLatin1(l.campo),
                                           l.sempre, false, -1, false);
        p.colonneDettaglio.push_back({colonna++, l.controllo});
    }
    // A false result refuses the row. The check may also rewrite the share as 1/1, so it has to
    // run before the values are taken from the boxes.
    p.controlloRiga = [this] { return controllaRigaCedenteCessionario(); };
    // A new party starts as a natural person chosen from the registry. The click handler is called
    // directly because the box's own onClick does nothing while caricamentoInCorso is set, and
    // daAnagrafica_ and the locks must be right in that case too.
    p.presetAggiungi = [this] {
        OptPersona(0).setValue(true);
        chkTipoSelezione->setEnabled(true);
        chkTipoSelezione->setValue(1);
        chkTipoSelezione_Click();
    };
    // Once a row is stored, the box shows the chosen mode again but can't be changed until a row
    // is selected or a new one is begun.
    p.dopoOk = [this] {
        scritto_ = true;
        mostraModoSelezione();
        chkTipoSelezione->setEnabled(false);
        // The stored party's panel is validated at once when asked.
        if (ChkValidazione->value() == ui::vbChecked)
            funzioniGUI::ValidaRiquadroGriglia(globali().idPraticaCorrente, idModulo, QStringLiteral("T"), 5,
                                               riquadriModulo(), *this, Grid(1), SSTab);
    };
    griglie.push_back(p);

    // Code fields.
    struct Voce {
        ui::TextBox* codice;
        ui::ComboBox* combo;
        const char* tabella;
        bool rigaVuota;
        int quietoDa, quietoA, strettoDa;
        // The key filter receives the key by reference and can replace it.
        void (*filtro)(int&);
        const char* messaggio;
        QString titolo;
        // The grid whose detail holds the field, 0 for the deeds and 1 for the parties; -1 when
        // the field belongs to the form row.
        int griglia;
    };
    const QString titoloAtto = QStringLiteral("Estremi dell'atto (B)");
    // The position of the entries matters: the state is adjusted afterwards by its index 6 and the
    // role by being last. An entry inserted before the state or added at the end would send those
    // adjustments to the wrong field.
    const Voce voci[] = {
        {&txtPrv(0), &CmbPrv(0), "TABELLA_PRV", true, 0, 0, 2, FiltroPassaLettere,
         "Codice Provincia inserito non Corretto!", kTitoloA, -1},
        {&txtPrv(1), &CmbPrv(1), "TABELLA_PRV", true, 0, 0, 2, FiltroPassaLettere,
         "Codice Provincia inserito non Corretto!", kTitoloA, -1},
        {TxtTipoOg, CmbTipoOg, "TABELLA_OGA", false, 0, 0, 2, FiltroPassaNumeri,
         "Codice Tipo Oggetto inserito non Corretto!", QStringLiteral("Riq. 1 / OGGETTO DELL'ATTO"), -1},
        // The deed's form has no check of its own on leaving.
        {txtFormaAtto, CmbFormaAtto, "TABELLA_FAT", false, 0, 0, 1, FiltroPassaCaratteri, "", titoloAtto, 0},
        {txtCodAtto, CmbCodAtto, "TABELLA_ATT", true, 0, 0, 3, FiltroPassaCaratteri,
         "Codice Atto inserito non Corretto!", titoloAtto, 0},
        {txtCodUffReg, CmbUffReg, "TABELLA_CUR", true, 0, 0, 3, FiltroPassaCaratteri,
         "Codice Ufficio Registrazione inserito non Corretto!", titoloAtto, 0},
        {txtStato, cmbStato, "TABELLA_STA", false, 1, 2, 3, FiltroPassaLettere, "Codice Stato inserito non Corretto!",
         QStringLiteral("Riq. 2 / CEDENTE CESSIONARIO"), 1},
        {TxtTipoDir, CmbTipoDir, "TABELLA_TQP", false, 0, 0, 2, FiltroPassaNumeri,
         "Codice Tipo Diritto inserito non Corretto!", kTitoloParti, 1},
        {TxtTipoRuolo, CmbTipoRuolo, "TABELLA_TRU", true, 0, 0, 2, FiltroPassaLettere,
         "Codice Tipo Ruolo inserito non Corretto!", kTitoloParti, 1},
    };
    // The codes of two characters (and the state) are wrong also when emptied
    // with an item still chosen.
    for (const Voce& v : voci)
        campiCodice.push_back(tabelleModulo::campoCodice({v.codice, v.combo, v.tabella, v.rigaVuota, v.quietoDa,
                                                          v.quietoA, v.strettoDa, 0, v.filtro, v.messaggio, v.titolo,
                                                          true, v.strettoDa == 2 || v.quietoA > 0, v.griglia}));
    // Applies to the role field, the last one added. The list is narrowed to CD and CS, the two
    // roles that quadraturaCedentiCessionari adds up.
    campiCodice.back().query =
        QStringLiteral("SELECT CODICE, DESCRIZIONE FROM TABELLA_TRU WHERE CODICE = 'CD' OR CODICE = 'CS'");
    // Index 6 is the state field. Its code "I" is also the one for which
    // controllaRigaCedenteCessionario makes the tax code compulsory.
    campiCodice[6].codiceInTesta = QStringLiteral("I");

    // Behaviours of the boxes.
    comportamenti(txt, {8, 14}, FiltroTasti::cifre, PuliziaUscita::numerico);
    // The two parts of the share take a different filter from the REA numbers, and they can hold
    // grouping points, which numero() removes again before calculating.
    comportamenti(txt, {12, 13}, FiltroTasti::numeri, PuliziaUscita::numerico, true);
    comportamenti(txt, {3, 9, 10, 11, 76, 77}, FiltroTasti::caratteri, PuliziaUscita::testo);
    // Another right is kept as typed when its box is left.
    comportamento(txtAltroDiritto, FiltroTasti::caratteri);
    comportamento(&Dtp(0), FiltroTasti::data, PuliziaUscita::data);
    comportamento(&Dtp(1), FiltroTasti::data, PuliziaUscita::data);
    // The third date is the party's date of birth and is marked as such; the deed's two dates are
    // not.
    comportamento(&Dtp(2), FiltroTasti::data, PuliziaUscita::data).dataNascita = true;
    // Translates between the visible options and the stored letter: option 41 is "S", option 42 is
    // "N".
    valoriNascosti.push_back({&txt(6), {{&Opt(41), QStringLiteral("S")}, {&Opt(42), QStringLiteral("N")}}, {}});
    cancellabili(optCedenteCessionario, ui::vbKeyBack);
    cancellabili(Opt);

    // The sex: M or F only.
    cmb1(0).onKeyPress = [](int& tasto) {
        commonControlloInput::FiltroPassaCaratteri(tasto);
        if (tasto != 'M' && tasto != 'F') tasto = 0;
    };
    optCedenteCessionario.handle(&ui::OptionButton::onClick, [this](int i) { optCedenteCessionario_Click(i); });
    OptPersona.handle(&ui::OptionButton::onClick, [this](int i) { OptPersona_Click(i); });
    // Setting the box from code during a load must not count as a choice by the user, or emptying
    // the detail would overwrite daAnagrafica_.
    chkTipoSelezione->onClick = [this] {
        if (!caricamentoInCorso) chkTipoSelezione_Click();
    };
    CmbCarico->onClick = [this] { comando("CmbCarico_Click", [this] { CmbCarico_Click(); }); };
    Cmd->onClick = [this] { comando("Cmd_Click", [this] { Cmd_Click(); }); };
    // Another right or object ("99") is described in its own box. A change
    // that starts from a code of two characters or more decides: "99" shows
    // it, another code (or one the table lacks, which the look-up empties)
    // hides and empties it; a shorter code leaves it as it is.
    auto altro = [this](ui::TextBox* codice, ui::TextBox* descrizione, ui::Label* etichetta) {
        // Shared by two handlers, the one here that takes lengths out and the one added in
        // DopoCaricamento that puts them in. It works as a stack because a look-up that empties
        // the code starts a second change inside the first.
        auto lunghezze = std::make_shared<std::vector<int>>();
        lunghezzeCodici_.push_back({codice, lunghezze});
        codice->onChange = [codice, descrizione, etichetta, lunghezze] {
            // Until DopoCaricamento has added the handler that records lengths, the stack is empty
            // and the current length is used.
            int n = static_cast<int>(codice->text().length());
            if (!lunghezze->empty()) {
                // Example with "77" missing from the table: 2 is pushed, the look-up empties the
                // box, and the inner change pushes and takes 0 and returns. The outer change then
                // takes its own 2, finds the text is not "99", and hides and empties the
                // description.
                n = lunghezze->back();
                lunghezze->pop_back();
            }
            // While "99" is being typed, the first "9" has length 1 and leaves the description
            // alone.
            if (n < 2) return;
            const bool novantanove = codice->text() == QLatin1String("99");
            descrizione->setVisible(novantanove);
            etichetta->setVisible(novantanove);
            // Emptied as well as hidden, so that a description written for "99" isn't stored next
            // to another code.
            if (!novantanove) descrizione->setText(QString());
        };
        // Both start hidden because no code has been entered yet. ControllaDatiCedenteCessionario
        // relies on this state: a hidden description is not compulsory.
        descrizione->setVisible(false);
        etichetta->setVisible(false);
    };
    altro(TxtTipoDir, txtAltroDiritto, &lbl(17));
    altro(TxtTipoOg, &txt(3), &lbl(7));
}

// The end of the load: the window's own length limits, the registry list
// and its button; once, the wiring of a party row shown (after the skeleton
// showed it, every control enabled): its selection mode, the registry's data
// locked in registry selection.
void Frm_38_ModuloTA::DopoCaricamento() {
    // Repeated at each load, before the early return below, so the window's limits hold after a
    // reload too.
    impostaLunghezzeMassime();
    // The load words the button in the singular, the switch in the plural; a
    // reload after a save or a cancel leaves both as the switch last set them.
    Cmd->setCaption(OptPersona(1).value() ? QStringLiteral("Anagrafica Impresa") : QStringLiteral("Anagrafica Persona"));
    // The list has to match the kind of person chosen, since CmbCarico_Click reads an item as a
    // company or as a surname and name according to OptPersona.
    if (OptPersona(1).value())
        caricaElencoImprese(0);
    else
        caricaElencoPersone(0);
    // The handlers below are wrapped around existing ones. Without this flag a reload would wrap
    // them again and a length would be pushed twice for one change, leaving the stack out of step.
    if (collegato_) return;
    collegato_ = true;
    // The length a change of a "99" code starts from, before its look-up
    // may empty it.
    for (const auto& l : lunghezzeCodici_) {
        ui::TextBox* codice = l.first;
        auto lunghezze = l.second;
        // Has to run ahead of the handlers already in place, because after the look-up the text
        // may be empty and the typed length lost.
        primaGestore(codice->onChange,
                     [codice, lunghezze] { lunghezze->push_back(static_cast<int>(codice->text().length())); });
    }
    // The mode chosen last holds for the row shown: the skeleton empties the
    // detail, the box included, before it shows the row.
    dopoGestore(Grid(1).onSelChange, [this] {
        // Row 0 is the heading, and a selection outside the grid's rows shows no party; in both
        // cases the detail stays as it is.
        if (Grid(1).row() < 1 || Grid(1).row() >= Grid(1).rows()) return;
        mostraModoSelezione();
        // The two arguments are opposites here as in chkTipoSelezione_Click: with daAnagrafica_
        // true, manual entry is off and the registry list and button are shown.
        impostaModoSelezione(!daAnagrafica_, daAnagrafica_);
        chkTipoSelezione->setEnabled(true);
    });
}

// The MODULO_TA row.
void Frm_38_ModuloTA::CostruisciInfoControl() {
    // Refreshed whenever the bindings are built, because the rows of both grids take this key as
    // their parent.
    txt(5).setText(QString::number(idModulo));
    // Starts from an empty list, so building the bindings again doesn't enter the same controls
    // twice.
    infoControl.clear();
    auto lega = [this](ui::Control* c, int riquadro, const char* campo) {
        funzioniGUI::AggiungiInfoControllo(infoControl, c, kTabellaTA, riquadro, QString::fromLatin1(campo), true,
                                           false, -1, false);
    };
    // The second argument is the panel number. 1 and 65 are the same numbers given to the buttons
    // that empty those panels, so a control bound under another number would no longer belong with
    // its button.
    lega(TxtTipoOg, 1, "codiceOggettoAtto");
    lega(&txt(3), 1, "altroOggettoDescrizione");
    lega(&txt(8), 65, "nrREA_cessionario");
    lega(&txtPrv(1), 65, "CCIAAdi_cessionario");
    lega(&txt(14), 65, "nrREA_cedente");
    lega(&txtPrv(0), 65, "CCIAAdi_cedente");
    lega(&optCedenteCessionario(0), 65, "cedenteSICessionarioSI");
    lega(&optCedenteCessionario(1), 65, "cedenteNOCessionarioNO");
    lega(&optCedenteCessionario(2), 65, "cedenteSICessionarioNO");
    lega(&optCedenteCessionario(3), 65, "cedenteNOCessionarioSI");
}

// The share's parts and the REA numbers take fewer characters than their
// columns would (the parts' grouping separators counted).
void Frm_38_ModuloTA::impostaLunghezzeMassime() {
    // Six characters leave room for "99.999", that is five digits and a grouping point.
    for (int i : {12, 13}) txt(i).setMaxLength(6);
    for (int i : {8, 14}) txt(i).setMaxLength(7);
}

void Frm_38_ModuloTA::DopoLettura() {
    // A stored party without any part of its share holds a whole share: the
    // rows are completed before the grid shows them.
    globali().dbZelvo->execute(
        QStringLiteral("UPDATE MODULO_TA_CEDENTI_CESSIONARI SET frazioneNumeratore = 1, frazioneDenominatore = 1 "
                       "WHERE IDMODULO_TA = ? AND frazioneNumeratore IS NULL AND frazioneDenominatore IS NULL"),
        dao::Params{vb::Variant(idModulo)}, dao::dbFailOnError);
    // Reading the form empties the detail, so the box is set again from daAnagrafica_. It stays
    // disabled until a party is shown or added, since there is nothing yet for it to act on.
    mostraModoSelezione();
    chkTipoSelezione->setEnabled(false);
}

// ---- Panel A ---------------------------------------------------------------------

void Frm_38_ModuloTA::optCedenteCessionario_Click(int Index) {
    // Acts for the option that is now chosen and ignores one that was switched off.
    if (!optCedenteCessionario(Index).value()) return;
    // Option 1 says neither side is registered, so the header's chamber and REA number are not
    // proposed. During a load the stored values must stand, and nothing is copied over them.
    if (Index != 1 && !caricamentoInCorso) {
        auto rs = globali().dbZelvo->openRecordset(QStringLiteral("SELECT CCIAA, nrREA FROM PRATICHE WHERE IDPratica = ?"),
                                                   dao::Params{vb::Variant(globali().idPraticaCorrente)},
                                                   dao::dbOpenSnapshot);
        if (!rs->eof()) {
            // The boxes are filled as if by a load. The guard is confined to this block because
            // the emptying further down depends on caricamentoInCorso being false again.
            CaricamentoModulo quieto(caricamentoInCorso);
            // The header describes the transferee only when the transferee alone is registered
            // (option 3); options 0 and 2 put it on the transferor's side.
            const int i = Index == 3 ? 1 : 0;
            txtPrv(i).setText(aaRta::campo(*rs, "CCIAA"));
            txt(i == 1 ? 8 : 14).setText(aaRta::campo(*rs, "nrREA"));
        }
        rs->close();
    }
    // The REA boxes follow the option: both open for 0, neither for 1, the transferor's for 2 and
    // the transferee's for 3. The chamber codes are left enabled, since option 1 still asks for
    // them.
    txt(14).setEnabled(Index == 0 || Index == 2);
    lbl(25).setEnabled(txt(14).enabled());
    txt(8).setEnabled(Index == 0 || Index == 3);
    lbl(23).setEnabled(txt(8).enabled());
    if (!caricamentoInCorso) {
        struct Svuota {
            ui::TextBox* a;
            ui::TextBox* b;
        };
        // Indexed by option, these are the boxes that don't apply or are still to be typed.
        // Options 0 and 2 empty the transferee's number and chamber, option 3 the transferor's,
        // and option 1 both REA numbers while keeping the chambers.
        const Svuota svuota[] = {{&txt(8), &txtPrv(1)}, {&txt(14), &txt(8)}, {&txt(8), &txtPrv(1)}, {&txt(14), &txtPrv(0)}};
        // Comes after the header's data was copied in, and the pairs leave that copied side alone:
        // with option 3 the transferee keeps the header's values and txt(14) and txtPrv(0) are
        // cleared.
        svuota[Index].a->setText(QString());
        svuota[Index].b->setText(QString());
    }
    // kGuida follows the order of the options, so the index serves for both.
    lblDescrizione->setCaption(QString::fromUtf8(kGuida[Index]));
}

// Compares the chosen option with the boxes filled in and returns true when they agree, or when no
// option is chosen. On a mismatch it opens the tab and explains; whether the save goes on is left
// to ControlliSalvataggio.
bool Frm_38_ModuloTA::controllaRiquadroA() {
    QString esito;
    QString titolo = QStringLiteral("Dati riquadro A non concordi con l'opzione scelta");
    auto vuoto = [this](int i) { return txt(i).text().isEmpty(); };
    if (optCedenteCessionario(0).value()) {
        if (vuoto(14) || vuoto(8) || txtPrv(0).text().isEmpty() || txtPrv(1).text().isEmpty())
            esito = QStringLiteral("Nel riquadro A, mancano uno più dati relativi al cedente e/o cessionario");
    } else if (optCedenteCessionario(1).value()) {
        // With "NON ISCRITTI" there is nothing to require in the panel. The contradiction can only
        // come from the filing's header, which is read again here in case it already holds a REA
        // number.
        auto rs = globali().dbZelvo->openRecordset(QStringLiteral("SELECT nrREA FROM PRATICHE WHERE IDPratica = ?"),
                                                   dao::Params{vb::Variant(globali().idPraticaCorrente)},
                                                   dao::dbOpenSnapshot);
        if (!rs->eof() && !aaRta::campo(*rs, "nrREA").isEmpty()) {
            esito = QString::fromUtf8("Nel riquadro A, si è scelta l'opzione di cedente e cessionario NON iscritti\r"
                                      "al contrario nell'intestazione della pratica è stato fornito un numero "
                                      "d'iscrizione REA");
            // A separate title, because here the disagreement is with the header and not within
            // the panel.
            titolo = QStringLiteral("Dati riquadro A non concordi con l'intestazione della pratica");
        }
        rs->close();
    } else if (optCedenteCessionario(2).value()) {
        if (vuoto(14) || txtPrv(0).text().isEmpty())
            esito = QStringLiteral("Nel riquadro A, mancano uno più dati relativi al cedente.");
    } else if (optCedenteCessionario(3).value()) {
        if (vuoto(8) || txtPrv(1).text().isEmpty())
            esito = QStringLiteral("Nel riquadro A, mancano uno più dati relativi al cessionario.");
    }
    if (esito.isEmpty()) return true;
    // The tab is opened before the message, so the user sees the panel it speaks of.
    funzioniGUI::mostraScheda(*SSTab, 0);
    ui::setScreenMousePointer(ui::vbDefault);
    ui::msgBox(esito, ui::vbExclamation, titolo);
    return false;
}

// ---- The parties --------------------------------------------------------------------

void Frm_38_ModuloTA::OptPersona_Click(int Index) {
    // Switching between person and company affects two options; the one left unchosen must not
    // reload the list for the wrong kind.
    if (!OptPersona(Index).value()) return;
    const bool impresa = Index == 1;
    lbl(13).setCaption(impresa ? QStringLiteral("Denominazione") : QStringLiteral("Cognome"));
    lbl(10).setCaption(impresa ? QStringLiteral("Stato") : QStringLiteral("Cittadinanza"));
    // First name, date of birth and sex, with their labels, have no meaning for a company. Hiding
    // doesn't empty them; svuotaDatiSoggetto does that at the end.
    for (QWidget* c : std::initializer_list<QWidget*>{&txt(11), &lbl(14), &Dtp(2), &lbl(12), &cmb1(0), &lbl(22)})
        c->setVisible(!impresa);
    Cmd->setCaption(impresa ? QStringLiteral("Anagrafica Impresa") : QStringLiteral("Anagrafica Persone"));
    if (impresa)
        caricaElencoImprese(0);
    else
        caricaElencoPersone(0);
    // Data entered for one kind of party must not remain under the other, for instance a first
    // name in a row now marked as a company.
    svuotaDatiSoggetto();
}

void Frm_38_ModuloTA::chkTipoSelezione_Click() {
    // The choice is kept in daAnagrafica_ because the box itself is emptied with the detail;
    // mostraModoSelezione puts it back from here.
    daAnagrafica_ = chkTipoSelezione->value() == 1;
    lblCondizione->setCaption(daAnagrafica_ ? QStringLiteral("Selezione dall'anagrafica")
                                            : QStringLiteral("Compilazione Manuale"));
    impostaModoSelezione(!daAnagrafica_, daAnagrafica_);
}

// The box and its caption show the mode again after the detail was emptied.
void Frm_38_ModuloTA::mostraModoSelezione() {
    // Marks the change as a load, so that setting the box doesn't run chkTipoSelezione_Click and
    // alter the mode it is meant to show.
    CaricamentoModulo quieto(caricamentoInCorso);
    chkTipoSelezione->setValue(daAnagrafica_ ? 1 : 0);
    lblCondizione->setCaption(daAnagrafica_ ? QStringLiteral("Selezione dall'anagrafica")
                                            : QStringLiteral("Compilazione Manuale"));
}

// In registry mode the personal data can't be typed and arrive through CmbCarico; in manual mode
// the list and its button disappear. Share, right and role are untouched, because they belong to
// the deed and are entered by hand in both modes.
void Frm_38_ModuloTA::impostaModoSelezione(bool manuale, bool daAnagrafica) {
    CmbCarico->setVisible(daAnagrafica);
    Cmd->setVisible(daAnagrafica);
    // The name is locked, while the boxes below are disabled. Code can still write to them, which
    // is how the registry's data get in.
    txt(9).setLocked(daAnagrafica);
    for (QWidget* c : std::initializer_list<QWidget*>{&txt(11), &txt(10), &Dtp(2), &cmb1(0), txtStato, cmbStato})
        c->setEnabled(manuale);
}

void Frm_38_ModuloTA::svuotaDatiSoggetto() {
    // Showing a stored party sets its person or company option too; without this return that click
    // would wipe the data being loaded.
    if (caricamentoInCorso) return;
    for (ui::TextBox* t : {&txt(9), &txt(10), &txt(11), &Dtp(2), txtStato}) t->setText(QString());
    cmb1(0).setText(QString());
}

// Fills the list with "surname - name" items. CmbCarico_Click takes the text apart again, so the
// separator has to be the same in both places.
void Frm_38_ModuloTA::caricaElencoPersone(long idPersona) {
    aaRta::riempiElenco(
        *CmbCarico, QStringLiteral("SELECT IDPersona, cognome, nome FROM ANAGRAFICA_PERSONE_FISICHE ORDER BY cognome, nome"),
        "IDPersona", idPersona,
        [](dao::Recordset& rs) { return aaRta::campo(rs, "cognome") + QStringLiteral(" - ") + aaRta::campo(rs, "nome"); });
}

// Lists companies with a tax code of at most 11 characters or none at all, which leaves out those
// registered under a personal code of 16 characters. idImpresa is the key handed back by the
// registry window, or 0 when there is none.
void Frm_38_ModuloTA::caricaElencoImprese(long idImpresa) {
    aaRta::riempiElenco(*CmbCarico,
                        QStringLiteral("SELECT IDImpresa, Denominazione1 FROM ANAGRAFICA_IMPRESE WHERE "
                                       "Len([codiceFiscale]) <= 11 OR Len([codiceFiscale]) Is Null ORDER BY "
                                       "Denominazione1"),
                        "IDImpresa", idImpresa, [](dao::Recordset& rs) { return aaRta::campo(rs, "Denominazione1"); });
}

// A person's item is "surname - name": it is split at that separator, so that
// a surname with a hyphen of its own stays whole.
void Frm_38_ModuloTA::CmbCarico_Click() {
    // No item is chosen, as after the list has been refilled, so there is nothing to look up.
    if (CmbCarico->listIndex() < 0) return;
    const QString voce = CmbCarico->text();
    if (OptPersona(1).value()) {
        txt(9).setText(voce);
        cercaImpresaPerDenominazione(voce);
        return;
    }
    // Takes the last " - ". In "AB-CD - EF" it is found at position 5, so the surname is "AB-CD"
    // and the name, from position 8, is "EF"; the bare hyphen doesn't match because it has no
    // spaces.
    const int separatore = voce.lastIndexOf(QStringLiteral(" - "));
    const QString cognome = (separatore < 0 ? voce : voce.left(separatore)).trimmed();
    const QString nome = separatore < 0 ? QString() : voce.mid(separatore + 3).trimmed();
    txt(9).setText(cognome);
    cercaPersonaPerNome(cognome, nome);
}

void Frm_38_ModuloTA::cercaImpresaPerDenominazione(const QString& denominazione) {
    // The name goes in as a parameter, so an apostrophe in it can't break the query. The list item
    // carries only the text, and several companies may share it, which is why the row is settled
    // by posizionaOccorrenza.
    auto rs = globali().dbZelvo->openRecordset(
        QStringLiteral("SELECT IDImpresa, Denominazione1, Denominazione2, CodiceFiscale, CodiceStato FROM "
                       "ANAGRAFICA_IMPRESE WHERE denominazione1 = ?"),
        dao::Params{denominazione}, dao::dbOpenSnapshot);
    // The headings follow the order of the SELECT's columns. The data are copied only if an
    // occurrence was settled on.
    if (aaRta::posizionaOccorrenza(*rs, {"IDImpresa", "Denominazione 1", "Denominazione 2", "Codice Fiscale", "Stato", ""},
                                   {0}, QStringLiteral("Sono state riscontrate "),
                                   QStringLiteral(" occorrenze per la denominazione selezionata. Selezionare quella "
                                                  "corretta"),
                                   QStringLiteral("IDImpresa"))) {
        txtStato->setText(aaRta::campo(*rs, "CodiceStato"));
        txt(10).setText(aaRta::campo(*rs, "CodiceFiscale"));
    }
    rs->close();
}

// Completes the party from surname and name. Both have to match exactly, and namesakes are told
// apart through posizionaOccorrenza, whose headings include tax code and date of birth.
void Frm_38_ModuloTA::cercaPersonaPerNome(const QString& cognome, const QString& nome) {
    auto rs = globali().dbZelvo->openRecordset(
        QStringLiteral("SELECT IDPersona, codiceFiscale, cognome, nome, dataNascita, codiceCittadinanza, sesso FROM "
                       "ANAGRAFICA_PERSONE_FISICHE WHERE cognome = ? AND nome = ?"),
        dao::Params{cognome, nome}, dao::dbOpenSnapshot);
    if (aaRta::posizionaOccorrenza(*rs,
                                   {"IdPersona", "Codice Fiscale", "Cognome", "Nome", "Data di nascita", "Cittadinanza",
                                    "Sesso", "", "", "", ""},
                                   {0}, QStringLiteral("Sono state riscontrate "),
                                   QStringLiteral(" occorrenze per il cognome selezionato. Selezionare quello corretto"),
                                   QStringLiteral("IDPersona"))) {
        txt(10).setText(aaRta::campo(*rs, "codiceFiscale"));
        txt(11).setText(aaRta::campo(*rs, "nome"));
        txtStato->setText(aaRta::campo(*rs, "codiceCittadinanza"));
        cmb1(0).setText(aaRta::campo(*rs, "sesso"));
        // A person may have no date of birth in the registry, and a null can't be formatted. The
        // text form dd/MM/yyyy is the one controllaRigaCedenteCessionario reads back.
        const vb::Variant nascita = rs->value(QStringLiteral("dataNascita"));
        Dtp(2).setText(nascita.isNull() ? QString() : nascita.toQDate().toString(QStringLiteral("dd/MM/yyyy")));
    }
    rs->close();
}

void Frm_38_ModuloTA::Cmd_Click() {
    // Stays 0 if the registry window gives back no key, and is tested after the window has closed.
    long chiave = 0;
    if (OptPersona(1).value()) {
        {
            // The inner block ends the registry window's life before the list is read again.
            frm_20_imprese registro;
            registro.OpenForm(QString(), chiave, false, true, QStringLiteral("TA_38"), QString(), false, nullptr, nullptr);
        }
        // Without a chosen company the present list and its selection are left alone.
        if (chiave > 0) {
            caricaElencoImprese(chiave);
        }
        return;
    }
    {
        // The names already typed are passed along, together and separately.
        frm_19_PersoneFisiche registro;
        registro.OpenForm(txt(9).text() + QStringLiteral(" ") + txt(11).text(), txt(9).text(), txt(11).text(), chiave,
                          false, true, QString(), false, nullptr, nullptr);
    }
    // Unlike the company branch, the list is read again even when no person was chosen; any key
    // below 1 is passed as 0.
    caricaElencoPersone(chiave < 1 ? 0 : chiave);
}

// Gathers the missing fields into one message and returns false if there are any. It also
// completes an empty share, so it changes the boxes as well as checking them.
bool Frm_38_ModuloTA::ControllaDatiCedenteCessionario() {
    QString mancanti;
    const bool numeratore = txt(12).text().isEmpty(), denominatore = txt(13).text().isEmpty();
    // One part without the other is an error: numerator "1" with an empty denominator adds "In
    // ragione di (denominatore)" to the list.
    if (numeratore != denominatore)
        mancanti += numeratore ? QStringLiteral("\rIn ragione di (numeratore)") : QStringLiteral("\rIn ragione di (denominatore)");
    // Both parts empty mean a whole share, the same rule DopoLettura applies to stored rows.
    if (numeratore && denominatore) {
        CaricamentoModulo quieto(caricamentoInCorso);
        txt(12).setText(QStringLiteral("1"));
        txt(13).setText(QStringLiteral("1"));
    }
    if (TxtTipoDir->text().isEmpty()) mancanti += QStringLiteral("\rTipo di diritto");
    if (TxtTipoRuolo->text().isEmpty()) mancanti += QStringLiteral("\rTipo ruolo");
    // Asks isHidden() and not isVisible(): in Qt a control on a tab that isn't showing is not
    // visible, and a save started from another tab would then skip the check.
    if (!txtAltroDiritto->isHidden() && txtAltroDiritto->text().isEmpty()) mancanti += QStringLiteral("\rAltro diritto");
    if (mancanti.isEmpty()) return true;
    ui::setScreenMousePointer(ui::vbDefault);
    ui::msgBox(QStringLiteral("Attenzione i seguenti campi sono obbligatori :") + mancanti, ui::vbInformation,
               QStringLiteral("Campi Obbligatori"));
    return false;
}

// The party row's checks before it is written (its Salva, or the save).
bool Frm_38_ModuloTA::controllaRigaCedenteCessionario() {
    // Equal parts are a whole share, whoever the party is.
    if (!txt(12).text().isEmpty() && txt(12).text() == txt(13).text()) {
        CaricamentoModulo quieto(caricamentoInCorso);
        txt(12).setText(QStringLiteral("1"));
        txt(13).setText(QStringLiteral("1"));
    }
    if (!ControllaDatiCedenteCessionario()) return false;
    const QString cf = txt(10).text();
    // Opens the parties' tab and warns, then returns false so that a caller can refuse the row in
    // one statement.
    auto errato = [this] {
        funzioniGUI::mostraScheda(*SSTab, 3);
        funzioniGUI::avvisoControllo(QStringLiteral("Codice fiscale errato."), QStringLiteral("Riq. 2 / CEDENTE CESSIONARIO"));
        return false;
    };
    if (OptPersona(1).value()) {
        if (cf.isEmpty()) {
            // A company may lack a tax code unless its state is "I". With any other state, or
            // none, the row is accepted without further checks.
            if (txtStato->text() != QLatin1String("I")) return true;
            ui::msgBox(QStringLiteral("Codice Fiscale Persona Giuridica mancante! Verificare Riquadro 2 / Cedente "
                                      "Cessionario"),
                       ui::vbInformation);
            return false;
        }
        // For a company the code is checked by itself, as there are no personal data to compare it
        // with.
        return commonCodiceFiscale::verificaCodiceFiscale(cf) ? true : errato();
    }
    if (cf.isEmpty()) {
        if (txtStato->text() != QLatin1String("I")) return true;
        ui::msgBox(QStringLiteral("Codice Fiscale persona fisica mancante! Verificare Riquadro 2 / CEDENTE CESSIONARIO"),
                   ui::vbInformation);
        return false;
    }
    // Needed only once a tax code is present, because the code is compared with the date of birth
    // below. A foreign party without a code has already been accepted.
    if (Dtp(2).text().isEmpty()) {
        funzioniGUI::avvisoControllo(QStringLiteral("Inserire la data di nascita"), QStringLiteral("Controllo codice fiscale"));
        return false;
    }
    const QDate nascita = QDate::fromString(Dtp(2).text(), QStringLiteral("dd/MM/yyyy"));
    // The code is compared with surname, name, date of birth and sex together, so a code that is
    // well formed but belongs to other data is refused as well.
    if (!commonCodiceFiscale::verificaCFDatiAnagrafici(cf, txt(9).text(), txt(11).text(), nascita, cmb1(0).text(), true))
        return errato();
    return true;
}

// ---- Save and close ------------------------------------------------------------------

bool Frm_38_ModuloTA::ControlliSalvataggio() {
    // Panel A doesn't block the save. After its own message the user is asked whether to go on,
    // and only "No" stops here; the checks that follow refuse outright.
    if (!controllaRiquadroA() &&
        ui::msgBox(QStringLiteral("Continuare?"), ui::vbYesNo | ui::vbQuestion) == ui::vbNo)
        return false;
    // Code and list item must be both present or both absent. A code without an item is off the
    // list, and an item without a code is left over from an emptied box.
    const bool statoScelto = cmbStato->listIndex() >= 0;
    if ((txtStato->text().isEmpty() && statoScelto) || (!txtStato->text().isEmpty() && !statoScelto)) {
        funzioniGUI::avvisoControllo(QStringLiteral("Codice Stato Cittadinanza inserito non Corretto!"), kTitoloParti);
        funzioniGUI::mostraScheda(*SSTab, 3);
        return false;
    }
    for (int i : {0, 1}) {
        const auto n = txtPrv(i).text().length();
        const bool scelta = CmbPrv(i).listIndex() >= 0;
        // Accepts an empty code with no item, or two or more characters with an item. A single
        // character is refused either way.
        if ((n < 2 && scelta) || (n > 1 && !scelta) || n == 1) {
            funzioniGUI::avvisoControllo(QStringLiteral("Codice Provincia non Corretto!"), kTitoloA);
            funzioniGUI::mostraScheda(*SSTab, 0);
            return false;
        }
    }
    // The deed being edited: its code and registration office, one or two
    // characters or a code off the list.
    if (cmd_0_Salva->enabled()) {
        const std::pair<ui::TextBox*, ui::ComboBox*> codici[] = {{txtCodAtto, CmbCodAtto}, {txtCodUffReg, CmbUffReg}};
        const char* const messaggi[] = {"Codice Atto inserito non Corretto!",
                                        "Codice Ufficio Registrazione inserito non Corretto!"};
        for (int i : {0, 1}) {
            const auto n = codici[i].first->text().length();
            // An empty code passes, "12" fails for its length, and three or more characters need a
            // matching item in the list.
            if ((n > 0 && n < 3) || (n >= 3 && codici[i].second->listIndex() < 0)) {
                ui::setScreenMousePointer(ui::vbDefault);
                ui::msgBox(QString::fromLatin1(messaggi[i]), ui::vbInformation, QStringLiteral("Estremi dell'atto (B)"));
                funzioniGUI::mostraScheda(*SSTab, 1);
                return false;
            }
        }
    }
    return true;
}

// From here on closing the window recalculates the filing's state, just as after a grid row was
// stored.
void Frm_38_ModuloTA::ScrittureCollegateConfermate() { scritto_ = true; }

// The shares of the stored rows, by side.
bool Frm_38_ModuloTA::quadraturaCedentiCessionari() {
    auto rs = globali().dbZelvo->openRecordset(
        QStringLiteral("SELECT frazioneNumeratore, frazioneDenominatore, codiceTipoDiritto, codiceTipoRuolo FROM "
                       "MODULO_TA_CEDENTI_CESSIONARI WHERE IDMODULO_TA = ? ORDER BY IDPersona"),
        dao::Params{vb::Variant(idModulo)}, dao::dbOpenSnapshot);
    bool trovato = false, cedente = false, cessionario = false;
    double sommaCedenti = 0, sommaCessionari = 0;
    int riga = 0;
    // The advance stands in the loop's header so that the continue statements below still move to
    // the next row.
    for (; !rs->eof(); rs->moveNext()) {
        // Counts before the rows are filtered, so the number in the message is the row's place
        // among the form's parties in key order.
        ++riga;
        const QString diritto = aaRta::campo(*rs, "codiceTipoDiritto");
        if (diritto != QLatin1String("01") && diritto != QLatin1String("05") && diritto != QLatin1String("09")) continue;
        // Set before the role is looked at: a row with right 01 and no role still leads to the
        // message that a transferor is missing.
        trovato = true;
        const QString ruolo = aaRta::campo(*rs, "codiceTipoRuolo");
        const bool cd = ruolo == QLatin1String("CD"), cs = ruolo == QLatin1String("CS");
        if (!cd && !cs) continue;
        const QString num = aaRta::campo(*rs, "frazioneNumeratore"), den = aaRta::campo(*rs, "frazioneDenominatore");
        if (num.isEmpty() != den.isEmpty()) {
            // Closed before the message, so the recordset isn't held open while the user reads it.
            rs->close();
            ui::msgBox((cd ? QStringLiteral("La frazione del cedente alla riga ")
                           : QStringLiteral("La frazione del cessionario alla riga ")) +
                           QString::number(riga) + QStringLiteral(" non è compilata correttamente."),
                       ui::vbExclamation);
            return false;
        }
        const double d = numero(den);
        // A missing share counts as a whole one, and the test on d prevents a division by zero.
        // With "1" and "4" the quota is 0.25.
        const double quota = num.isEmpty() || d <= 0 ? 1 : numero(num) / d;
        (cd ? cedente : cessionario) = true;
        (cd ? sommaCedenti : sommaCessionari) += quota;
    }
    rs->close();
    // Other rights alone put nothing under the rule of the whole share, so there is nothing to
    // square.
    if (!trovato) return true;
    QString messaggio;
    // A missing side is reported before the sums, which would otherwise be 0. The sums are rounded
    // to ten decimals: three shares of 1/3 pass despite binary fractions, while 1/2 plus 1/4 gives
    // 7.5e9 against 1e10 and fails.
    if (!cedente)
        messaggio = QStringLiteral("Non è stato inserito alcun cedente con tipo diritto ") + kDiritti + QStringLiteral(".");
    else if (!cessionario)
        messaggio = QStringLiteral("Non è stato inserito alcun cessionario con tipo diritto ") + kDiritti + QStringLiteral(".");
    else if (std::round(sommaCedenti * 1e10) != 1e10 || std::round(sommaCessionari * 1e10) != 1e10)
        messaggio = QStringLiteral("Le somme delle frazioni di quota per i cedenti e cessionari con tipo diritto ") +
                    kDiritti + QStringLiteral(" devono essere pari all'unità.");
    if (messaggio.isEmpty()) return true;
    ui::msgBox(messaggio, ui::vbExclamation);
    return false;
}

// The squaring and the filing's state only when the window stored something.
void Frm_38_ModuloTA::AllaChiusura() {
    // A filing that can't be modified keeps its state, and a window that was only looked at gives
    // no messages about shares.
    if (globali().praticaNonModificabile || !scritto_) return;
    // The result decides the state, 15 when the shares square and 10 when they don't. A failed
    // squaring has already told the user why, and it doesn't keep the window from closing.
    StatoPratica::aggiornaStatoPratica(quadraturaCedentiCessionari() ? 15 : 10, globali().idPraticaCorrente);
}

void Frm_38_ModuloTA::CopiaSegni() {
    FormModulo::CopiaSegni();
    // txt(6) is hidden, so a mark on it would go unseen; it is carried over to the two options
    // that stand for it. The base class runs first so that its marks are there to copy.
    ComportamentiControlli::copiaSegni(txt(6), {&Opt(41), &Opt(42)});
}
