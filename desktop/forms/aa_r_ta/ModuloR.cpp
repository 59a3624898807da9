/*
 * Builds, binds and checks the controls that the windows of form R have in common. A window first
 * creates its controls on the pages returned by pagina, then binds them to MODULO_R through lega
 * and declares their behaviours, because the binding and declaring methods take the addresses of
 * boxes that must already exist. Controls are found by their index in the shared arrays, so the
 * same numbers link the building, binding and checking code. The label counter nLbl is passed by
 * reference from one builder to the next so that each new caption gets a free index.
 */
#include "desktop/forms/aa_r_ta/ModuloR.h"

#include "core/common/Globali.h"
#include "desktop/forms/aa_r_ta/Occorrenze.h"
#include "core/common/IgnoraErrori.h"
#include "core/common/commonControlloInput.h"
#include "desktop/framework/Impaginazione.h"
#include "desktop/framework/TabelleModulo.h"
#include "desktop/framework/funzioniGUI.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

ModuloR::ModuloR(const QString& nome, const Identita& identita, std::initializer_list<const char*> schede)
    : FormModulo(nome, identita) {
    // SSTab and schedePrincipali name the same tab control: this class builds pages on the first,
    // and the second hands it to the base form. Both are set here because pagina dereferences
    // SSTab.
    SSTab = aaRta::schedeFinestra(body(), barraComandi(), QStringLiteral("SSTab"), schede);
    schedePrincipali = SSTab;
}

ModuloR::~ModuloR() = default;

// The windows share the table, key and help page; only the caption and tipo differ. The result is
// passed to the constructor, which is why the method is static and touches no member.
FormModulo::Identita ModuloR::identitaR(const QString& didascalia, int tipo) {
    Identita i;
    i.didascalia = didascalia;
    i.codiceModulo = QStringLiteral("R");
    i.tipoModulo = tipo;
    i.tabella = QStringLiteral("MODULO_R");
    i.campoChiave = QStringLiteral("IDMODULO_R");
    i.paginaAiuto = QStringLiteral("MODULO-R.htm");
    i.origineNote = QStringLiteral("R");
    i.notaMancanteModifica = true;
    i.domandaChiusura = QStringLiteral("Modifiche in corso!\rSalvarle?");
    return i;
}

QWidget* ModuloR::pagina(int scheda) {
    // The reference is to the map's own slot, which operator[] creates as a null pointer on the
    // first request for a tab. Assigning p therefore stores the new page, and a second call for
    // the same tab returns it instead of building another scroll area.
    QWidget*& p = pagine_[scheda];
    if (!p) p = impaginazione::paginaScorrevole(*SSTab, scheda);
    return p;
}

// The panel number doubles as the index in fraRiquadro, so it must be unique within the window;
// panel A, for example, is fraRiquadro(65).
ui::Frame* ModuloR::riquadro(int numero, QWidget* genitore, const QString& titolo) {
    return fraRiquadro.add(numero, new ui::Frame(genitore, titolo));
}

ui::TextBox* ModuloR::testo(int i, QWidget* genitore, bool multiriga) {
    return txt.add(i, new ui::TextBox(genitore, multiriga));
}

// The table is fixed to MODULO_R, so a control that belongs to another table cannot be bound
// through this method. The field name is read as Latin-1.
void ModuloR::lega(ui::Control* controllo, int riquadro, const char* campo, bool imf) {
    funzioniGUI::AggiungiInfoControllo(infoControl, controllo, QStringLiteral("MODULO_R"), riquadro,
                                       QString::fromLatin1(campo), true, false, -1, imf);
}

void ModuloR::costruisciSedeINPS(QWidget* genitore) {
    TxtSedeINPS = impaginazione::casellaCodice(genitore, 4, QStringLiteral("TxtSedeINPS"));
    CmbSedeINPS = impaginazione::comboCodice(genitore, QStringLiteral("CmbSedeINPS"));
}

// Creates the controls that dichiaraSede and controllaStatoEProvincia later reach by fixed index,
// so it has to run before either. The address uses txt 4 to 8, the telephone 11 and 10, the
// telefax 12 and 9, the certified mail 20 and 21, and txt(35) is the hidden normalisation box. A
// window that builds the seat must keep these indices free.
void ModuloR::costruisciSede(ui::Frame* r, bool conINPS, int& nLbl, QWidget* dal, QWidget* pulsante) {
    txtStato.add(0, impaginazione::casellaCodice(r, 3));
    cmbStato.add(0, impaginazione::comboCodice(r));
    txtPrv.add(0, impaginazione::casellaCodice(r, 2));
    CmbPrv.add(0, impaginazione::comboCodice(r));
    txtComune = impaginazione::nominato(new ui::TextBox(r), QStringLiteral("txtComune"));
    cmdCerca = impaginazione::nominato(new ui::CommandButton(r, QStringLiteral("Ce&rca")), QStringLiteral("cmdCerca"));
    // Puts two boxes side by side in one row, the second taking the spare width. The separator
    // label uses up an index of nLbl only when there is one: the mail row shows "@" between
    // txt(20) and txt(21), the telephone row shows nothing.
    auto coppia = [&](int a, int b, const QString& separatore) {
        auto* w = new QWidget(r);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(testo(a, w));
        if (!separatore.isEmpty()) h->addWidget(lbl.add(nLbl++, new ui::Label(w, separatore)));
        h->addWidget(testo(b, w), 1);
        return w;
    };
    impaginazione::Pagina p(r);
    p.etichette(lbl, nLbl);
    if (dal) p.riga(QStringLiteral("Dal"), {dal}, impaginazione::Allarga::nessuno);
    p.riga(QStringLiteral("Stato"), {&txtStato(0), &cmbStato(0)})
        .riga(QStringLiteral("Provincia"), {&txtPrv(0), &CmbPrv(0)})
        .riga(QStringLiteral("Comune"), {txtComune, cmdCerca})
        .riga(QStringLiteral("Frazione o Località"), {testo(5, r)})
        .riga(QStringLiteral("Via, viale, piazza ecc."), {testo(7, r)})
        .riga(QStringLiteral("Nr.Civico"), {testo(6, r)}, impaginazione::Allarga::nessuno)
        .riga(QStringLiteral("Cap"), {testo(4, r)}, impaginazione::Allarga::nessuno)
        .riga(QStringLiteral("Presso (o altre indicazioni)"), {testo(8, r)})
        .riga(QStringLiteral("Telefono"), {coppia(11, 10, QString())})
        .riga(QStringLiteral("Telefax"), {coppia(12, 9, QString())})
        .riga(QStringLiteral("E Mail certificata"), {coppia(20, 21, QStringLiteral("@"))});
    txt(4).setMaximumWidth(70);
    txt(6).setMaximumWidth(90);
    // Just the first box of each pair is narrowed; txt(10) and txt(9) have the stretch factor and
    // fill the rest of the row.
    for (int i : {11, 12}) txt(i).setMaximumWidth(60);
    ChkScrittureContab = impaginazione::nominato(new ui::CheckBox(r, QStringLiteral("Scritture contabili IVA")),
                                                 QStringLiteral("ChkScrittureContab"));
    TxtScrittureContab = impaginazione::casellaNascosta(r, QStringLiteral("TxtScrittureContab"));
    if (conINPS) {
        auto* inps = impaginazione::nominato(new ui::Frame(r, QStringLiteral("Dati INPS")), QStringLiteral("fraINPS"));
        costruisciSedeINPS(inps);
        impaginazione::Pagina(inps).etichette(lbl, nLbl).riga(QStringLiteral("Sede competenza INPS"),
                                                              {TxtSedeINPS, CmbSedeINPS});
        p.intera(inps);
    }
    txt.add(35, impaginazione::casellaNascosta(r));
    cmdNormalizza.add(0, new ui::CommandButton(r, QStringLiteral("&Normalizza")));
    // The button starts disabled, and nothing in this method enables it; dichiaraSede passes it to
    // the address block.
    cmdNormalizza(0).setEnabled(false);
    // Two separate calls keep a null pulsante out of the list of widgets to lay out.
    if (pulsante)
        p.intera(impaginazione::fila({ChkScrittureContab, TxtScrittureContab}, {&cmdNormalizza(0), &txt(35), pulsante}));
    else
        p.intera(impaginazione::fila({ChkScrittureContab, TxtScrittureContab}, {&cmdNormalizza(0), &txt(35)}));
}

// Describes the seat to the base form as one address block made of pointers to the controls, so
// costruisciSede must have run. The block is copied into indirizzi, where controllaStatoEProvincia
// later recognises it by its txtComune pointer.
void ModuloR::dichiaraSede(int riquadro, int scheda, const QString& titoloCodici, const QString& titoloComune) {
    BloccoIndirizzo sede;
    sede.riquadro = riquadro;
    sede.titoloCodici = titoloCodici;
    sede.titoloComune = titoloComune;
    sede.schede = SSTab;
    sede.scheda = scheda;
    sede.stato = &txtStato(0);
    sede.comboStato = &cmbStato(0);
    sede.provincia = &txtPrv(0);
    sede.comboProvincia = &CmbPrv(0);
    sede.comune = txtComune;
    sede.frazione = &txt(5);
    sede.via = &txt(7);
    sede.civico = &txt(6);
    sede.cap = &txt(4);
    sede.normalizzazione = &txt(35);
    sede.cerca = cmdCerca;
    sede.normalizza = &cmdNormalizza(0);
    sede.avvisoStatoVuoto = true;
    // The save checks the municipality after the state and the province.
    sede.controlloAlSalvataggio = false;
    indirizzi.push_back(sede);
    comportamento(txtComune, FiltroTasti::caratteri, PuliziaUscita::testo);
    // Ties the hidden text box to the VAT records tick, so the pair is handled as one value.
    valoriNascosti.push_back({TxtScrittureContab, {{ChkScrittureContab, QString()}}, {}});
}

// Declares the code box and its list as one field looked up in TABELLA_CSI, with the same length
// of 4 that costruisciSedeINPS gives the box. It then records in sedeINPS which table and column
// hold the chamber, so the controls must exist before this call.
void ModuloR::dichiaraSedeINPS(const QString& titolo, const QString& tabellaCamera, const QString& campoCamera) {
    campiCodice.push_back(tabelleModulo::campoCodice({TxtSedeINPS, CmbSedeINPS, "TABELLA_CSI", true, 0, 0, 4, 0,
                                                      commonControlloInput::FiltroPassaNumeri,
                                                      "Codice Sede INPS inserito non Corretto!", titolo, false, false,
                                                      -1}));
    sedeINPS = {TxtSedeINPS, CmbSedeINPS, tabellaCamera, campoCamera};
}

// Creates its own INPS office controls, as costruisciSede does when conINPS is true. TxtSedeINPS
// and CmbSedeINPS are single pointers, so a window must use one of the two ways: a second creation
// would replace the first pair in them.
ui::Frame* ModuloR::costruisciRiquadroA(QWidget* genitore, int& nLbl, bool bloccati) {
    auto* r = riquadro(65, genitore, QStringLiteral("A / ESTREMI DELLA DENUNCIA"));
    costruisciSedeINPS(r);
    impaginazione::Pagina(r).etichette(lbl, nLbl)
        .riga(QStringLiteral("Posizione Sigla Prv"), {testo(19, r)}, impaginazione::Allarga::nessuno)
        .riga(QStringLiteral("REA nr."), {testo(18, r)}, impaginazione::Allarga::nessuno)
        .riga(QStringLiteral("Sede competenza INPS"), {TxtSedeINPS, CmbSedeINPS})
        .riga(QStringLiteral("Matricola INPS Dipendenti"), {testo(47, r), pulsanteSvuota(65, r)});
    txt(19).setMaximumWidth(50);
    txt(18).setMaximumWidth(110);
    txt(47).setMaxLength(10);
    if (bloccati) {
        txt(19).setEnabled(false);
        txt(18).setEnabled(false);
    }
    return r;
}

void ModuloR::legaRiquadroA() {
    lega(&txt(19), 65, "CCIAAdi");
    lega(&txt(18), 65, "numeroREA");
    lega(TxtSedeINPS, 65, "sedeCompetenzaINPS");
    lega(&txt(47), 65, "matricolaINPS");
}

// Needs the controls of costruisciRiquadroA. The INPS office takes its chamber from the CCIAAdi
// column of MODULO_R, the same column that legaRiquadroA binds to txt(19).
void ModuloR::dichiaraRiquadroA() {
    comportamento(&txt(19), FiltroTasti::lettere, PuliziaUscita::testo);
    comportamenti(txt, {18, 47}, FiltroTasti::cifre, PuliziaUscita::numerico);
    dichiaraSedeINPS(QStringLiteral("Riq. A / ESTREMI ISCRIZIONE DELLA DOMANDA"), QStringLiteral("MODULO_R"),
                     QStringLiteral("CCIAAdi"));
    txt(47).onValidate = [this](bool& annulla) {
        const QString numero = txt(47).text();
        // A number being loaded from the row passes without a message, and so does a blank one,
        // since the field is optional here. Anything else must satisfy VerificaMatricolaINPS,
        // otherwise annulla refuses the change.
        if (caricamentoInCorso || numero.trimmed().isEmpty() || commonControlloInput::VerificaMatricolaINPS(numero))
            return;
        ui::msgBox(QStringLiteral("Codice Matricola INPS non corretto."), ui::vbExclamation,
                   QStringLiteral("Controllo matricola INPS"));
        annulla = true;
    };
}

// The trailing stretch keeps the box and its caption together on the left. nLbl advances only when
// dopo is not empty, so a date without a caption leaves no gap in the label indices.
QWidget* ModuloR::dataDal(int i, QWidget* genitore, const QString& dopo, int& nLbl) {
    auto* w = new QWidget(genitore);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(Dtp.add(i, impaginazione::casellaCodice(w, 12)));
    if (!dopo.isEmpty()) h->addWidget(lbl.add(nLbl++, new ui::Label(w, dopo)));
    h->addStretch(1);
    comportamento(&Dtp(i), FiltroTasti::data, PuliziaUscita::data);
    return w;
}

// Checks state, province and then address, and stops at the first failure so that the user sees
// one message at a time, on the tab that holds the field. It reads index 0 of the state and
// province arrays, so it is only for windows that built the seat.
bool ModuloR::controllaStatoEProvincia(const QString& titoloStato, const QString& titoloProvincia, int scheda) {
    const QString stato = txtStato(0).text();
    const bool statoScelto = cmbStato(0).listIndex() >= 0;
    // Text and list choice must agree: both empty passes, both set passes, and one without the
    // other is refused. A code typed with no matching item has listIndex -1 and fails here.
    if ((stato.isEmpty() && statoScelto) || (!stato.isEmpty() && !statoScelto)) {
        ui::setScreenMousePointer(ui::vbDefault);
        ui::msgBox(QStringLiteral("Codice Stato Sede inserito non Corretto!"), ui::vbInformation, titoloStato);
        funzioniGUI::mostraScheda(*SSTab, scheda);
        return false;
    }
    const auto n = txtPrv(0).text().length();
    const bool provinciaScelta = CmbPrv(0).listIndex() >= 0;
    // An empty province with no choice passes, and so does a code of two or more characters with a
    // choice. "RM" without a list item is refused, a chosen item with an empty box is refused, and
    // a single letter is refused whatever the list shows.
    if ((n < 2 && provinciaScelta) || (n > 1 && !provinciaScelta) || n == 1) {
        funzioniGUI::avvisoControllo(QStringLiteral("Codice Provincia non Corretto!"), titoloProvincia);
        funzioniGUI::mostraScheda(*SSTab, scheda);
        return false;
    }
    // Other address blocks of the window are skipped; only the one built on the seat's
    // municipality box is checked. If no such block was declared, the method returns true.
    for (const BloccoIndirizzo& b : indirizzi)
        if (b.comune == txtComune && !controllaIndirizzo(b)) return false;
    return true;
}

void ModuloR::RiempiCombo() {
    // A failure while reading the offices is swallowed and does not reach the caller, so sediINPS
    // may then lack entries.
    ignoraErrori([this] { INPSDM::CaricaSediINPS(sediINPS, *globali().dbZelvo); });
}
