// The INT S window: its opening, its pages, the general data and the deeds,
// its save, its validation and its closing. The trees: frm_14_ModuloINTSAlberi.cpp.

#include "desktop/forms/ints/frm_14_ModuloINTS.h"

#include "core/common/Globali.h"
#include "core/common/commonCombo.h"
#include "core/data/DatiAnagraficiPratica.h"
#include "core/data/RiservaPratica.h"
#include "desktop/framework/GestoriEventi.h"
#include "desktop/framework/Impaginazione.h"
#include "desktop/framework/ListaRiquadri.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "desktop/framework/ScritturaUnica.h"
#include "desktop/framework/funzioniGUIEsiti.h"
#include "desktop/validation/Quadrature.h"
#include "desktop/validation/StatoPratica.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using societari::Righe;
using societari::casellaCodice;
using societari::comboCodice;
using societari::nascosta;

namespace {

// Fills the description that the constructor hands to FormModulo. The table and key named here are
// the row that CostruisciInfoControl binds controls to, and codiceModulo is read again through
// identita() when the panels are validated and marked, so a changed code changes those calls too.
FormModulo::Identita identitaINTS() {
    FormModulo::Identita i;
    i.didascalia = QStringLiteral("(14) Registro delle imprese - Modulo S");
    i.codiceModulo = QStringLiteral("S");
    i.tabella = QStringLiteral("MODULO_INTS");
    i.campoChiave = QStringLiteral("idINTS");
    i.paginaAiuto = QStringLiteral("MODULO-S.htm");
    i.origineNote = QStringLiteral("S");
    i.domandaChiusura = QStringLiteral("Modifiche in corso!\rSalvarle?");
    // The queued deed deletions run before the form row, in its transaction.
    i.cancellazioni = FormModulo::OrdineCancellazioni::primaDellaRiga;
    i.nomeApplica = QStringLiteral("cmdSalvaGeneralita");
    i.nomeAnnulla = QStringLiteral("cmdAnnullaGeneralita");
    i.nomeChiudi = QStringLiteral("cmdChiudi");
    i.iconaDataErrata = ui::vbOKOnly;
    return i;
}

// The legal forms of the companies with a share capital.
bool societaDiCapitali(const QString& fg) {
    // The list is built on the first call and then kept. The match is exact and case-sensitive:
    // "SP" is found, "sp" or an empty form is not. The answer decides whether apertura asks for a
    // subscribed capital and whether ControlliSalvataggio demands the capital fields.
    static const QStringList forme = {QStringLiteral("AA"), QStringLiteral("AU"), QStringLiteral("SO"),
                                      QStringLiteral("SP"), QStringLiteral("SR"), QStringLiteral("SL"),
                                      QStringLiteral("SU"), QStringLiteral("GE"), QStringLiteral("SD"),
                                      QStringLiteral("RR"), QStringLiteral("RS")};
    return forme.contains(fg);
}

// Background of the currency boxes while no currency is chosen, and of the decimals box when
// Opt_KeyDown empties it.
const long kGrigio = ui::rgb(192, 192, 192);
// Rows from which a panel is left out of the immediate validation: with 49 it is still validated,
// with 50 it is not.
constexpr int kSogliaValidazione = 50;

}  // namespace

// The order of the four calls matters. costruisciTabelle takes pointers to the controls that
// costruisciSchede creates and dereferences atti, which is null until then; the handlers come
// last, when the controls they are attached to exist.
frm_14_ModuloINTS::frm_14_ModuloINTS() : FormModulo(QStringLiteral("frm_14_ModuloINTS"), identitaINTS()) {
    costruisciSchede();
    costruisciTabelle();
    costruisciAlberi();
    collegaEventiINTS();
    // After the skeleton's question: the squaring of the packages and the
    // filing's state, on every closing that is not read-only.
    auto domanda = onQueryUnload;
    // Wraps the handler the skeleton had installed, held by value in domanda, so assigning a new
    // handler does not lose it. If its question already cancelled the closing, the squaring and
    // the change of state are skipped.
    onQueryUnload = [this, domanda](bool& cancel, int modo) {
        if (domanda) domanda(cancel, modo);
        if (cancel || globali().praticaNonModificabile) return;
        comando("Form_QueryUnload", [this, &cancel] { quadraturaChiusura(cancel); });
    };
}

frm_14_ModuloINTS::~frm_14_ModuloINTS() = default;

// ---- Opening -------------------------------------------------------------------------

void frm_14_ModuloINTS::OpenForm(const ArgomentiApertura& argomenti) {
    // Keeps the whole set of arguments before passing on the four that the other overload takes.
    argomentiApertura = argomenti;
    OpenForm(argomenti.idPratica, argomenti.idINTS, argomenti.idModuloBase, argomenti.codiceModuloBase);
}

// The first argument, the filing, has no name because it is not used: the filing is read from
// globali().idPraticaCorrente. When apertura refuses, FormModulo::OpenForm is not reached and
// nothing is loaded.
void frm_14_ModuloINTS::OpenForm(long, long myIDINTS, long myIDModuloBase, const QString& codiceModuloBase) {
    if (!apertura(myIDINTS, myIDModuloBase, codiceModuloBase)) {
        rifiutaApertura();
        return;
    }
    FormModulo::OpenForm();
}

// Prepares the state that the rest of the window relies on and returns false, after a message,
// when the form can't be filled in yet. The steps depend on each other: the base form gives the
// legal form, the legal form gives quote, and both decide what is shown and checked.
bool frm_14_ModuloINTS::apertura(long myIDINTS, long myIDModuloBase, const QString& codiceModuloBase) {
    Globali& g = globali();
    idINTS = myIDINTS;
    modoQuoteAzioni = 32;
    idModuloBase = myIDModuloBase;
    const QString codice = codiceModuloBase.toUpper();
    // Translates the code of the base form into its name, ignoring case: "2" becomes S1, "4"
    // becomes S2, while "b" and "s" become B and S. Any other code, the empty one included,
    // refuses the opening.
    if (codice == QLatin1String("2"))
        nomeModuloBase = QStringLiteral("S1");
    else if (codice == QLatin1String("4"))
        nomeModuloBase = QStringLiteral("S2");
    else if (codice == QLatin1String("B") || codice == QLatin1String("S"))
        nomeModuloBase = codice;
    else {
        ui::msgBox(QStringLiteral("Modulo base non riconoscibile (1)"), ui::vbCritical,
                   QStringLiteral("sub frm_14_ModuloINTS.openForm"));
        return false;
    }
    // The window reads and writes its own row.
    if (idINTS > 0) g.idModuloCorrente = idINTS;
    // A copy is passed, so nomeModuloBase keeps its value whatever the call does with its
    // argument; later checks compare it with "S1".
    QString base = nomeModuloBase;
    codiceFormaGiuridicaImpresa = DatiAnagraficiPratica::LeggiFormaGiuridicaPratica(g.idPraticaCorrente, base, false);
    // True when the capital is in quotas rather than shares. The share count is then emptied here
    // and hidden by RiempiCombo, and quadraturaChiusura has nothing to square.
    quote = Quadrature::DeterminaQuoteAzioni(codiceFormaGiuridicaImpresa, idINTS, modoQuoteAzioni);
    if (quote) txt(2).setText(QString());

    // For GE and SD the confirmation of the previous list depends on quote alone; for every other
    // legal form the shared rule on forbidden fields decides.
    const QString& fg = codiceFormaGiuridicaImpresa;
    if (fg == QLatin1String("GE") || fg == QLatin1String("SD"))
        chk508->setVisible(!quote);
    else
        chk508->setVisible(!funzioniGUI::CampoVietatoPerFormaGiuridica(QStringLiteral("S"), 86, 140, fg));

    // Only S1 is checked for an existing row, looked up by idModuloBase. With the other base forms
    // the capital is typed in this window and checked at the save.
    if (nomeModuloBase == QLatin1String("S1")) {
        auto rs = g.dbZelvo->openRecordset(QStringLiteral("SELECT * FROM MODULO_S1 WHERE IDMODULO_S1 = ?"),
                                           dao::Params{vb::Variant(idModuloBase)}, dao::dbOpenSnapshot);
        if (rs->eof()) {
            ui::msgBox(QStringLiteral("Compilare prima il Modulo base S1"), ui::vbInformation);
            return false;
        }
        // Legal forms outside the list may open the window without a subscribed capital.
        if (societaDiCapitali(fg)) {
            const QString interi = societari::testoCampo(*rs, "capitaleSottoscritto");
            const QString decimali = societari::testoCampo(*rs, "capitaleSottoscritto_decimali");
            // The capital is stored as two texts, joined here as a number: "10000" and "50" give
            // 10000 + 0.50 = 10000.5, and two empty fields give 0 + 0.0 = 0, which is refused. "0"
            // with "50" gives 0.5 and passes.
            const double capitale = (interi.isEmpty() ? QStringLiteral("0") : interi).toDouble() +
                                    (QStringLiteral("0.") + (decimali.isEmpty() ? QStringLiteral("0") : decimali)).toDouble();
            if (!(capitale > 0)) {
                ui::msgBox(QStringLiteral("Occorre prima compilare il capitale sociale sottoscritto nel Modulo base S1"),
                           ui::vbInformation);
                return false;
            }
        }
    }
    avvisoFormaGiuridicaDato = false;
    // Runs after every check that can refuse the opening, so a refused window changes no row.
    correggiPressoSede();
    return true;
}

// A refused window never loads; one that the window factory gave away is deleted.
void frm_14_ModuloINTS::rifiutaApertura() {
    // The deletion is deferred because this method is still running on the object. Without the
    // attribute the window is left alone, since whoever created it still holds it.
    if (testAttribute(Qt::WA_DeleteOnClose)) deleteLater();
}

// ---- Pages ----------------------------------------------------------------------------

void frm_14_ModuloINTS::costruisciSchede() {
    // Creates all the controls in code. Most go into indexed arrays (txt, Dtp, Opt, Cmd, lbl,
    // Frm), and the same indexes are used by costruisciTabelle, CostruisciInfoControl, the save
    // checks and the event handlers. An index changed here must be changed in all of them.
    resize(1000, 700);
    auto* principale = new QVBoxLayout(body());
    SSTab1 = new ui::SSTab(body(), 4);
    SSTab1->setName(QStringLiteral("SSTab1"));
    schedePrincipali = SSTab1;
    SSTab1->setTabCaption(0, QString::fromUtf8("Generalità - Estremi Atto (B)"));
    SSTab1->setTabCaption(1, QStringLiteral("Elenco Soci"));
    SSTab1->setTabCaption(2, QStringLiteral("Indicazione analitica variazioni e Soci Consorzi"));
    SSTab1->setTabCaption(3, QStringLiteral("Gruppi societari"));
    principale->addWidget(SSTab1, 1);
    principale->addWidget(barraComandi());
    // Handed to the deeds panel together with lbl. The labels made in this method use indexes 0 to
    // 5 and 10, below this number.
    int nLbl = 40;

    // ---- Tab 0: general data and deeds ------------------------------------------------
    // The page scrolls when the main window's area is too short for it:
    // "Applica", "Annulla" and "Chiudi" below the tabs stay in view.
    QWidget* p = impaginazione::paginaScorrevole(*SSTab1, 0);
    auto* v = new QVBoxLayout(p);
    auto* f = Frm.add(1, new ui::Frame(p, QStringLiteral("       GENERALITA'")));
    auto* g = new QGridLayout(f);
    auto* capitale = txt.add(0, new ui::TextBox(f));
    capitale->setFixedWidth(170);
    // The capital is split over two boxes, whole units in txt(0) and decimals in txt(1), which are
    // bound to two separate columns. The decimals box is switched off for a foreign currency.
    auto* decimali = txt.add(1, casellaCodice(f, 2));
    auto* data = Dtp.add(0, casellaCodice(f, 10));
    auto* valuta = Frm.add(0, new ui::Frame(f, QStringLiteral("Valuta")));
    auto* hv = new QHBoxLayout(valuta);
    // Index 0 is the euro and index 2 another currency. Index 1 is skipped because the deeds panel
    // takes it for its "No" option.
    hv->addWidget(Opt.add(0, new ui::OptionButton(valuta, QStringLiteral("  Euro"))));
    hv->addWidget(Opt.add(2, new ui::OptionButton(valuta, QString())));
    txtValuta = casellaCodice(valuta, 3, QStringLiteral("txtValuta"));
    CmbValuta = comboCodice(valuta, QStringLiteral("CmbValuta"));
    hv->addWidget(txtValuta);
    hv->addWidget(CmbValuta, 1);
    auto* azioni = txt.add(2, new ui::TextBox(f));
    azioni->setFixedWidth(170);
    auto* occSoci = txt.add(3, new ui::TextBox(f));
    auto* occTrasf = txt.add(4, new ui::TextBox(f));
    // Not for typing: aggiornaOccorrenze fills both boxes with the number of packages and of
    // transfers it counts.
    for (ui::TextBox* t : {occSoci, occTrasf}) {
        t->setFixedWidth(80);
        t->setEnabled(false);
    }
    chk508 = new ui::CheckBox(f, QStringLiteral("508 conferma elenco soci SPA precedente"));
    chk508->setName(QStringLiteral("chk508"));
    // The hidden box is what gets bound to the column 508_confermaES; costruisciTabelle ties it to
    // the check box with the value "X".
    Txt508 = nascosta(f, QStringLiteral("Txt508"));
    lblArt2435 = new ui::Label(f, QStringLiteral("Nel caso di deposito dell'elenco soci contestuale al bilancio, la data "
                                                 "di sottoscrizione del capitale deve coincidere con la data del verbale "
                                                 "di approvazione del bilancio (art. 2435)."));
    lblArt2435->setName(QStringLiteral("lblArt2435"));
    lblArt2435->setWordWrap(true);
    // Two columns of fields (capital, date and currency on the left, the
    // counts on the right), so that the tab fits a screen 768 pixels high.
    g->setVerticalSpacing(3);
    // Puts one or two boxes in a single grid cell. The stretch at the end takes the spare width,
    // so the boxes stay together at the left; b may be null for a single box.
    auto coppia = [f](QWidget* a, QWidget* b) {
        auto* w = new QWidget(f);
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(a);
        if (b) l->addWidget(b);
        l->addStretch(1);
        return w;
    };
    // Columns 0 and 1 hold the left fields and 3 and 4 the counts, with column 2 as a gap of 20
    // pixels. The currency frame covers two rows and two columns, so it ends beside the last
    // count.
    g->addWidget(lbl.add(0, new ui::Label(f, QStringLiteral("Capitale Sociale .................."))), 0, 0);
    g->addWidget(coppia(capitale, decimali), 0, 1);
    g->addWidget(lbl.add(1, new ui::Label(f, QStringLiteral("Sottoscritto al ....................."))), 1, 0);
    g->addWidget(coppia(data, nullptr), 1, 1);
    g->addWidget(valuta, 2, 0, 2, 2);
    g->addWidget(lbl.add(3, new ui::Label(f, QStringLiteral("Numero azioni ....................."))), 0, 3);
    g->addWidget(coppia(azioni, nullptr), 0, 4);
    g->addWidget(lbl.add(4, new ui::Label(f, QStringLiteral("Numero occorrenze elenco soci...."))), 1, 3);
    g->addWidget(coppia(occSoci, nullptr), 1, 4);
    g->addWidget(lbl.add(5, new ui::Label(f, QStringLiteral("Numero occorrenze variazione.. "))), 2, 3);
    g->addWidget(coppia(occTrasf, nullptr), 2, 4);
    g->addWidget(chk508, 4, 0, 1, 3);
    g->addWidget(Txt508, 4, 3);
    // 86 is the number of this panel, the same that CostruisciInfoControl gives as coordY to the
    // fields bound here.
    g->addWidget(pulsanteSvuota(86, f), 4, 4, Qt::AlignRight);
    g->addWidget(lblArt2435, 5, 0, 1, 5);
    g->setColumnMinimumWidth(2, 20);
    g->setColumnStretch(4, 1);
    v->addWidget(f);

    auto* titolo = lbl.add(2, new ui::Label(p, QStringLiteral("B / ESTREMI DELL' ATTO")));
    titolo->setFontBold(true);
    v->addWidget(titolo);
    // Tells the shared deeds panel which indexes to use in this window's arrays. The dates 44 and
    // 45 and the texts 76 and 77 appear again in costruisciTabelle, where they get their key
    // filters, so the two places have to agree.
    societari::PannelloAtti::Configurazione c;
    c.campoPadre = QStringLiteral("IDMODULO_INTS");
    c.dataAtto = 44;
    c.dataRegistrazione = 45;
    c.repertorio = 76;
    c.registrazione = 77;
    c.allegato = 56;
    c.si = 30;
    c.no = 1;
    c.siDidascalia = QString::fromUtf8("Sì");
    c.etichettaAllegato = QStringLiteral("Allegato Statuto/Patto Integrale");
    c.allegatoPrimaDellUfficio = true;
    c.titoli = {QStringLiteral("ID Atto"),
                QStringLiteral("Forma atto"),
                QStringLiteral("Codice atto"),
                QStringLiteral("Data atto"),
                QStringLiteral("Numero repertorio"),
                QStringLiteral("Allegato Statuto Patto integrale"),
                QStringLiteral("Cod. Ufficio Registrazione"),
                QStringLiteral("Data reg. atto"),
                QStringLiteral("Nr. registrazione")};
    // Column names of the deed, not captions; the captions are in titoli.
    c.obbligatori = {QStringLiteral("dataAtto"), QStringLiteral("allegato_statuto_patto_integrale")};
    c.formaAttoRigaVuota = false;
    c.messaggioFormaAtto = "Codice Forma Atto inserito non Corretto!";
    c.queryAtti = QStringLiteral("SELECT * FROM TABELLA_ATT WHERE CODICE='508' OR CODICE='520' OR CODICE='A18' OR "
                                 "CODICE='A19' OR CODICE='A25' ORDER BY CODICE");
    // The panel works on the window's own control arrays, so its controls can be reached as
    // txt(76) or Dtp(44) like the others. It has to exist before the buttons below, which are
    // created inside its container.
    atti = std::make_unique<societari::PannelloAtti>(p, c, Grid, Fra, txt, Dtp, Opt, lbl, nLbl);
    // The four buttons go into Cmd under the indexes that costruisciTabelle passes to
    // atti->griglia in this same order: add, delete, confirm, cancel.
    for (auto [i, d] : {std::pair{10, "A&ggiungi"}, {11, "Canc&ella"}, {0, "Ok"}, {9, "Annulla"}})
        atti->pulsantiRiga->addWidget(Cmd.add(i, new ui::CommandButton(atti->contenitore, QString::fromLatin1(d))));
    v->addWidget(atti->contenitore, 1);

    // ---- Tabs 1 to 3: the trees ---------------------------------------------------------
    ImageList1 = new ui::ImageList(this, QStringLiteral("ImageList1"));
    // The images are loaded before the trees are made, as each tree is given this one shared list
    // when it is created.
    societari::caricaImmaginiAlberi(*ImageList1);
    // Lays out a tree page and returns its empty row of buttons. The tree is passed as a reference
    // to the member pointer, so the call itself sets tvSoci, tvTrasferimenti or tvGruppi.
    auto pagina = [this](int scheda, const QString& titoloPagina, ui::Label* etichetta, ui::TreeView*& albero,
                         const char* nome) {
        QWidget* pg = SSTab1->page(scheda);
        auto* vv = new QVBoxLayout(pg);
        // A label given by the caller is used as it is and titoloPagina is ignored; otherwise one
        // is made from the title.
        if (!etichetta) etichetta = new ui::Label(pg, titoloPagina);
        etichetta->setFontBold(true);
        vv->addWidget(etichetta);
        albero = new ui::TreeView(pg);
        albero->setName(QString::fromLatin1(nome));
        albero->setImageList(ImageList1);
        vv->addWidget(albero, 1);
        auto* bottoni = new QHBoxLayout;
        vv->addLayout(bottoni);
        return bottoni;
    };
    // Gives each button the name of its member as well as the caption, and returns it so that the
    // caller can store the pointer.
    auto pulsante = [](QHBoxLayout* l, QWidget* genitore, const char* nome, const char* didascalia) {
        auto* b = new ui::CommandButton(genitore, QString::fromLatin1(didascalia));
        b->setName(QString::fromLatin1(nome));
        l->addWidget(b);
        return b;
    };
    {
        QHBoxLayout* b = pagina(1, QStringLiteral("ELENCO SOCI"), nullptr, tvSoci, "tvSoci");
        QWidget* pg = SSTab1->page(1);
        // These two options act on the display of the tree only, which is why SolaLettura does not
        // hide them.
        b->addWidget(OptElencoSoci.add(0, new ui::OptionButton(pg, QStringLiteral("Comprimi tutti"))));
        b->addWidget(OptElencoSoci.add(1, new ui::OptionButton(pg, QStringLiteral("Espandi tutti"))));
        b->addStretch(1);
        cmdNuovoPacchetto = pulsante(b, pg, "cmdNuovoPacchetto", "&Nuovo");
        cmdModificaSoci = pulsante(b, pg, "cmdModificaSoci", "&Modifica");
        cmdEliminaPacchetto = pulsante(b, pg, "cmdEliminaPacchetto", "&Elimina");
        cmdEliminaTuttoPacchetto = pulsante(b, pg, "cmdEliminaTuttoPacchetto", "Elimina &tutto");
        cmdQuadratura = pulsante(b, pg, "cmdQuadratura", "&Quadratura");
    }
    {
        QHBoxLayout* b = pagina(2, QStringLiteral("INDICAZIONE ANALITICA VARIAZIONI QUOTE, AZIONI, SOCI CONSORZI"), nullptr,
                                tvTrasferimenti, "tvTrasferimenti");
        QWidget* pg = SSTab1->page(2);
        b->addStretch(1);
        cmdNuovoTrasferimento = pulsante(b, pg, "cmdNuovoTrasferimento", "&Nuovo");
        cmdModificaTrasferimento = pulsante(b, pg, "cmdModificaTrasferimento", "&Modifica");
        cmdEliminaTrasferimento = pulsante(b, pg, "cmdEliminaTrasferimento", "&Elimina");
        cmdEliminaTuttoTrasferimento = pulsante(b, pg, "cmdEliminaTuttoTrasferimento", "Elimina &tutto");
    }
    {
        // The title label is made before the page is laid out because it must also be registered
        // as lbl(10); the empty title passed below is therefore never shown.
        QWidget* pg = SSTab1->page(3);
        QHBoxLayout* b =
            pagina(3, QString(), lbl.add(10, new ui::Label(pg, QStringLiteral("GRUPPI SOCIETARI"))), tvGruppi, "tvGruppi");
        b->addStretch(1);
        // DopoCaricamento changes this caption to "Modifica" when the tree already holds groups.
        cmdNuovoGruppo = pulsante(b, pg, "cmdNuovoGruppo", "&Nuovo");
        cmdEliminaGruppo = pulsante(b, pg, "cmdEliminaGruppo", "&Elimina Tutti");
    }
}

// ---- Tables -------------------------------------------------------------------------------

void frm_14_ModuloINTS::costruisciTabelle() {
    // The buttons are given by position, so their order must stay add, delete, confirm, cancel.
    // Their addresses are taken, which requires that costruisciSchede has already created them.
    PannelloGriglia deeds = atti->griglia({&Cmd(10), &Cmd(11), &Cmd(0), &Cmd(9)});
    deeds.senzaConferma = true;
    griglie.push_back(deeds);
    // A deed code typed marks the window changed, as the deed's other boxes
    // do: a row edited and left unmarked would let the window close, or tab 0
    // be left, without a question, and the edit be lost.
    atti->campiCodice(campiCodice, 0);
    // Ties the currency's code box to its combo and to TABELLA_VAL. It has to be the last field
    // appended, because the line after it reaches the currency through campiCodice.back() and
    // would otherwise change the rule of a deed code.
    societari::aggiungiCampiCodice(campiCodice, {{txtValuta, CmbValuta, "TABELLA_VAL", true, 1, 2, 3, FiltroTasti::lettere,
                                             "Codice Valuta inserito non Corretto!",
                                             QString::fromUtf8("Riq. Generalità"), false, true, -1}});
    // A currency is a change once it is chosen (also by the look-up of what is
    // typed); letters that choose none only enable "&Applica" and "A&nnulla".
    campiCodice.back().modifica = CampoCodice::Modifica::soloScelta;

    // From here on, what may be typed in each box and how its text is tidied when the box is left.
    comportamento(&txt(0), FiltroTasti::numeri, PuliziaUscita::numerico, true);
    ComportamentoTesto& d = comportamento(&txt(1), FiltroTasti::cifre, PuliziaUscita::decimali);
    // Links the decimals to the box with the whole units, so that the clean-up on leaving can take
    // the amount into account.
    d.importo = &txt(0);
    comportamento(&txt(2), FiltroTasti::numeri, PuliziaUscita::numerico, true);
    comportamenti(txt, {3, 4}, FiltroTasti::numeri, PuliziaUscita::numerico, true);
    comportamenti(txt, {76, 77}, FiltroTasti::caratteri, PuliziaUscita::testo);
    comportamenti(Dtp, {0, 44, 45}, FiltroTasti::data, PuliziaUscita::data);
    // Pairs of a hidden box and the choices that give it its value: first the deed's attachment,
    // then Txt508, which stands for the tick of chk508 as "X".
    valoriNascosti.push_back(atti->allegato());
    valoriNascosti.push_back({Txt508, {{chk508, QStringLiteral("X")}}, {}});
    // Space clears the deed's attachment choice too, not the others.
    cancellabili(Opt);
    // The casts give both pointers the same type, which the list in the loop needs to compile.
    for (ui::Control* c : {static_cast<ui::Control*>(atti->si), static_cast<ui::Control*>(atti->no)})
        cancellabile(c, ui::vbKeySpace);

    // One anchor for each of the four tabs, by tab index. A tab inserted between them shifts the
    // indexes here and in the SSTab1->page calls of costruisciSchede.
    ancore = {{SSTab1, 0, QStringLiteral("#Generalita")},
              {SSTab1, 1, QStringLiteral("#ElencoSoci")},
              {SSTab1, 2, QStringLiteral("#IndicazioneAnaliticaTrasferimenti")},
              {SSTab1, 3, QStringLiteral("#riq-6")}};
}

// The MODULO_INTS row; the counters only while panel 86 is to be filled.
void frm_14_ModuloINTS::CostruisciInfoControl() {
    // Rebuilds the list from nothing at each call, so calling it again after the panels to be
    // filled have changed neither doubles a binding nor leaves an old one.
    const QString T = QStringLiteral("MODULO_INTS");
    infoControl.clear();
    // Adds one binding between a control and a column of the row. All of them belong to panel 86
    // and are marked as mandatory; only the thousands format differs, set for the capital and the
    // number of shares.
    auto lega = [&](ui::Control* c, const char* campo, bool migliaia) {
        InfoControl r;
        r.controllo = c;
        r.nomeTabellaRiferimento = T;
        r.coordY = 86;
        r.nomeCampoRiferimento = QString::fromLatin1(campo);
        r.Obbligatorio = true;
        r.formattazioneMigliaia = migliaia;
        infoControl.push_back(r);
    };
    lega(&txt(0), "capitaleSociale", true);
    lega(&txt(1), "capitaleDecimali", false);
    lega(&Dtp(0), "dataSottoscrizione", false);
    lega(&Opt(0), "valutaEuro", false);
    lega(&Opt(2), "altraValuta", false);
    lega(txtValuta, "CodicevalutaEstera", false);
    const ListaRiquadri& riquadri = riquadriModulo();
    // The search may find nothing and give a negative index, so the sign is tested before the list
    // is read. When the panel is absent or not to be filled, the two counters stay unbound.
    const int i86 = GestioneRiquadri::TrovaRiquadro(riquadri, 86);
    if (i86 >= 0 && riquadri[static_cast<size_t>(i86)].daCompilare) {
        lega(&txt(3), "numeroOccorrenzeSoci", false);
        lega(&txt(4), "numeroOccorrenzeTrasferimenti", false);
    }
    lega(&txt(2), "nrAzioni", true);
    lega(Txt508, "508_confermaES", false);
    // Works on the finished list, so it has to follow the last binding.
    GestioneRiquadri::ControllaRiqInizializ(infoControl);
}

// ---- Events ----------------------------------------------------------------------------------

void frm_14_ModuloINTS::collegaEventiINTS() {
    // The arrays raise one event for all their options and pass the index. Opt also holds the
    // deed's options, so the handlers have to tell the indexes apart.
    Opt.handle(&ui::OptionButton::onClick, [this](int i) { Opt_Click(i); });
    Opt.handle(&ui::OptionButton::onKeyDown, [this](int i, int& k, int) { Opt_KeyDown(i, k); });
    OptElencoSoci.handle(&ui::OptionButton::onClick, [this](int i) { OptElencoSoci_Click(i); });
    SSTab1->onClick = [this](int precedente) { SSTab1_Click(precedente); };
    cmdQuadratura->onClick = [this] { comando("cmdQuadratura_Click", [this] { cmdQuadratura_Click(); }); };
    // The currency follows its code box, also while loading.
    txtValuta->onChange = [this] {
        // Runs on each change of the text, those made by the code included: emptying the box also
        // empties codiceValuta. That is why applicaValuta sets "E" after it has emptied the box,
        // not before.
        codiceValuta = txtValuta->text();
        // Without a selected entry the description is emptied rather than read from the combo, so
        // it can't keep the name of the previous currency.
        descrizioneValuta =
            CmbValuta->listIndex() < 0 ? QString() : commonCombo::GetTestoCombo(*CmbValuta, QStringLiteral("D"));
    };
    CmbValuta->onLostFocus = [this] { codiceValuta = txtValuta->text(); };
    txt(0).setMaxLength(19);
}

void frm_14_ModuloINTS::Opt_Click(int Index) {
    // The other options in the array belong to the deed and have no effect on the currency.
    if (Index != 0 && Index != 2) return;
    if (caricamentoInCorso) return;  // the reload applies the currency once the row is read
    applicaValuta(true);
    ImpostaModificato();
}

// The rules of the currency options; svuotaCodice empties the currency code
// (a click does, a reload keeps the code it read).
void frm_14_ModuloINTS::applicaValuta(bool svuotaCodice) {
    // Starts from one neutral state, decimals open and foreign currency closed, and then lets the
    // chosen option change it. If neither option is set, that neutral state remains and code,
    // description and format are not assigned.
    txt(1).setEnabled(true);
    txt(1).setBackColor(ui::vbWindowBackground);
    CmbValuta->setEnabled(false);
    txtValuta->setEnabled(false);
    if (svuotaCodice) txtValuta->setText(QString());
    CmbValuta->setBackColor(ui::vbButtonFace);
    txtValuta->setBackColor(ui::vbButtonFace);
    if (svuotaCodice) CmbValuta->setListIndex(-1);
    // For the euro the foreign boxes stay closed and amounts take two decimals.
    if (Opt(0).value()) {
        codiceValuta = QStringLiteral("E");
        descrizioneValuta = QStringLiteral("Euro");
        formatoImporti = QStringLiteral("#,0.00");
        // Brings back the decimals put aside when the other currency was chosen. With "50" typed,
        // a click on the other currency empties the box and a click back on Euro shows "50" again.
        // Decimals already in the box are not overwritten.
        if (txt(1).text().isEmpty()) txt(1).setText(decimaliCapitale);
    } else if (Opt(2).value()) {
        // Put aside only when there is something to keep: a second click on the same option finds
        // the box already empty and must not replace the stored decimals with nothing.
        if (!txt(1).text().isEmpty()) decimaliCapitale = txt(1).text();
        txt(1).setEnabled(false);
        txt(1).setText(QString());
        txt(1).setBackColor(ui::vbButtonFace);
        txtValuta->setEnabled(true);
        CmbValuta->setEnabled(true);
        txtValuta->setBackColor(ui::vbWindowBackground);
        CmbValuta->setBackColor(ui::vbWindowBackground);
        codiceValuta = txtValuta->text();
        if (svuotaCodice) {
            const QString t = CmbValuta->text();
            // Takes the name in front of the bracket: an entry "Nome [XYZ]" gives "Nome". A text
            // without a bracket leaves the description as it was.
            const int q = t.indexOf(QLatin1Char('['));
            if (q >= 0) descrizioneValuta = t.left(q).trimmed();
        } else {
            // On a reload the combo still has its selection, so the description is read from it.
            descrizioneValuta = commonCombo::GetTestoCombo(*CmbValuta, QStringLiteral("D"));
        }
        // Amounts in a foreign currency are shown without decimals, in step with the decimals box
        // closed above.
        formatoImporti = QStringLiteral("#,#");
    }
}

void frm_14_ModuloINTS::Opt_KeyDown(int Index, int& KeyCode) {
    // Any other key leaves here, before the window is marked as changed.
    if (KeyCode != 46) return;
    if (Index == 2) {
        txt(1).setEnabled(false);
        txt(1).setText(QString());
        txt(1).setBackColor(kGrigio);
    }
    ImpostaModificato();
}

void frm_14_ModuloINTS::SSTab1_Click(int PreviousTab) {
    // Refuses to leave tab 0 while there are unsaved changes. Going back to tab 0 may raise this
    // event again, but then the previous tab is not 0 and the first test ends it, so the message
    // is not repeated.
    if (PreviousTab != 0 || !datiModificati || SSTab1->tab() == 0) return;
    SSTab1->setTab(0);
    ui::msgBox(QStringLiteral("Modifiche in corso\rOccorre prima salvarle o annullarle"), ui::vbInformation);
}

// ---- Skeleton hooks ----------------------------------------------------------------------------

void frm_14_ModuloINTS::RiempiCombo() {
    // Uses the quote that apertura has set: with a capital in quotas there is no number of shares,
    // so the box and its label are both hidden.
    txt(2).setVisible(!quote);
    lbl(3).setVisible(!quote);
}

void frm_14_ModuloINTS::DopoLettura() {
    // The counts are the counters' to write: the panel's opening for typing
    // leaves them disabled.
    for (int i : {3, 4}) txt(i).setEnabled(false);
    // Defaults for a row that has no currency yet. A row with one of the two options set replaces
    // them in applicaValuta, which therefore has to come after.
    codiceValuta = QStringLiteral("E");
    descrizioneValuta = QStringLiteral("Euro");
    formatoImporti = QStringLiteral("#,0.00");
    if (Opt(0).value() || Opt(2).value()) {
        // With false the currency code just read from the row is kept; with true it would be
        // emptied and the next save would store it as empty.
        applicaValuta(false);
    } else {
        CmbValuta->setBackColor(kGrigio);
        txtValuta->setBackColor(kGrigio);
        CmbValuta->setEnabled(false);
        txtValuta->setEnabled(false);
    }
    // The trees are loaded last, when the currency code and the amount format of this row are
    // settled.
    CaricaElencoSoci();
    caricaAlberoTrasferimenti();
    CaricaGruppiSocietari();
}

void frm_14_ModuloINTS::DopoCaricamento() {
    // The buttons are set after the trees have been filled, since what they may do depends on the
    // nodes present.
    soci->abilitaPulsanti();
    trasferimenti->abilitaPulsanti();
    gruppi->abilitaPulsanti();
    // Tab 0 is selected only while it is visible; the same test on tab 3 spares the caption of a
    // button that can't be seen.
    if (SSTab1->tabVisible(0)) SSTab1->setTab(0);
    if (SSTab1->tabVisible(3) && tvGruppi->nodeCount() > 0) cmdNuovoGruppo->setCaption(QStringLiteral("Modifica"));
}

void frm_14_ModuloINTS::SolaLettura() {
    // Hides the commands of the three trees, which the skeleton does not know by index. The trees
    // themselves stay, so their content can still be read.
    for (ui::CommandButton* b : {cmdNuovoPacchetto, cmdEliminaPacchetto, cmdEliminaTuttoPacchetto, cmdModificaSoci,
                                 cmdQuadratura, cmdNuovoTrasferimento, cmdModificaTrasferimento, cmdEliminaTrasferimento,
                                 cmdEliminaTuttoTrasferimento, cmdNuovoGruppo, cmdEliminaGruppo})
        b->setVisible(false);
}

void frm_14_ModuloINTS::CopiaSegni() {
    // Only the code box is bound to a column, so a mark can land on it alone; it is then copied to
    // the combo beside it. The base has to run first, to have the other marks in place.
    FormModulo::CopiaSegni();
    ComportamentiControlli::copiaSegni(*txtValuta, {CmbValuta});
}

// ---- Save ----------------------------------------------------------------------------------------

bool frm_14_ModuloINTS::ControlliSalvataggio() {
    // With S1 as base the capital was already required on the S1 row when the window opened, so
    // the fields here may stay empty. With another base a company with share capital can't save
    // without them.
    if (nomeModuloBase != QLatin1String("S1") && societaDiCapitali(codiceFormaGiuridicaImpresa)) {
        // Each missing item starts with its own line break, so the list is appended to the heading
        // without further separators, and an empty text means that nothing is missing.
        QString mancanti;
        if (txt(0).text().isEmpty()) mancanti += QStringLiteral("\rCapitale sociale");
        if (Dtp(0).text().trimmed().isEmpty()) mancanti += QStringLiteral("\rData sottoscrizione");
        if (!Opt(0).value() && !Opt(2).value()) mancanti += QStringLiteral("\rValuta");
        // The code is asked for only with the other currency: the euro has none, and leaves this
        // box empty.
        if (Opt(2).value() && txtValuta->text().isEmpty()) mancanti += QStringLiteral("\rselezione valuta estera");
        if (!mancanti.isEmpty()) {
            ui::msgBox(QStringLiteral("Mancano le seguenti informazioni obbligatorie") + mancanti +
                           QStringLiteral("\rCompletarle prima di salvare!"),
                       ui::vbInformation, QStringLiteral("Salvataggio dati annullato"));
            return false;
        }
    }
    // Holds the loading flag until the method returns, so the corrections below are not taken for
    // edits by the user.
    CaricamentoModulo quieto(caricamentoInCorso);
    // Read once, because two of the corrections depend on it. Foreign currency: the decimals are
    // emptied and a capital of "0" becomes empty.
    const bool decimaliSpenti = !txt(1).enabled();
    if (decimaliSpenti) txt(1).setText(QString());
    if (txt(0).text() == QLatin1String("0") && decimaliSpenti) txt(0).setText(QString());
    // An empty capital does not keep "00" alone. The next step is the reverse case: in euro,
    // "10000" with no decimals is completed with "00". It asks for a capital that is not empty, so
    // it can't undo this line.
    if (txt(0).text().isEmpty() && txt(1).text() == QLatin1String("00")) txt(1).setText(QString());
    if (codiceValuta == QLatin1String("E") && txt(1).text().isEmpty() && !txt(0).text().trimmed().isEmpty())
        txt(1).setText(QStringLiteral("00"));
    return true;
}

// In the save's transaction: the packages' nominal decimals follow the currency.
void frm_14_ModuloINTS::ScrittureCollegate() {
    // An empty code box means euro, so the code is taken again from the box that is being saved,
    // not from what the last event left in the field.
    codiceValuta = txtValuta->text().isEmpty() ? QStringLiteral("E") : txtValuta->text();
    dao::Database& db = *globali().dbZelvo;
    const dao::Params chiave{vb::Variant(idINTS)};
    // A foreign currency empties the decimals of all the packages of this form. The euro fills in
    // "00" only where they are missing and the nominal value is neither empty nor "0": "100"
    // without decimals gets "00", while "100" with "50" keeps it. dbFailOnError turns a failed
    // update into an error instead of passing it over.
    if (codiceValuta != QLatin1String("E"))
        db.execute(QStringLiteral("UPDATE MODULO_INTS_AZIONIQUOTE SET nominaliDecimali = '' WHERE IDMODULO_INTS = ?"),
                   chiave, dao::dbFailOnError);
    else
        db.execute(QStringLiteral("UPDATE MODULO_INTS_AZIONIQUOTE SET nominaliDecimali = '00' WHERE IDMODULO_INTS = ? "
                                  "AND (nominaliDecimali IS NULL OR nominaliDecimali = '') AND nominali IS NOT NULL "
                                  "AND nominali <> '' AND nominali <> '0'"),
                   chiave, dao::dbFailOnError);
}

// Placed after the save because the panels' rows are counted in the database, not on the screen.
void frm_14_ModuloINTS::ValidaDopoSalvataggio() { validazioneImmediata(); }

// ---- Immediate validation ------------------------------------------------------------------------

long frm_14_ModuloINTS::contaOccorrenzeRiquadro(int riquadro) {
    // Adds the main rows of a panel to the persons tied to them. In panel 3, 10 packages with 40
    // holders give 10 + 40 = 50, enough to reach kSogliaValidazione.
    dao::Database& db = *globali().dbZelvo;
    const dao::Params chiave{vb::Variant(idINTS)};
    auto conta = [&](const QString& sql) {
        auto rs = db.openRecordset(sql, chiave, dao::dbOpenSnapshot);
        return rs->eof() ? 0L : rs->fields(0).value().toLong();
    };
    switch (riquadro) {
    case 3:
        return conta(QStringLiteral("SELECT Count(*) FROM MODULO_INTS_AZIONIQUOTE WHERE IDMODULO_INTS = ?")) +
               conta(QStringLiteral("SELECT Count(*) FROM MODULO_INTS_SOCI S INNER JOIN MODULO_INTS_AZIONIQUOTE A ON "
                                    "S.Idpacchetto = A.idPacchetto WHERE A.IDMODULO_INTS = ?"));
    case 4:
        // Counts every type of transfer, '08' included, so the rows of panel 5 are counted here as
        // well.
        return conta(QStringLiteral("SELECT Count(*) FROM G_TRASFERIMENTI WHERE IDMODULO_INTS = ?")) +
               conta(QStringLiteral("SELECT Count(*) FROM G_PERSONExTRASFERIMENTO P INNER JOIN G_TRASFERIMENTI T ON "
                                    "P.IDTrasferimento = T.IDTrasferimento WHERE T.IDMODULO_INTS = ?"));
    case 5:
        // The partners entered and left are the partners wizard's '08' transfers and their persons.
        return conta(QStringLiteral("SELECT Count(*) FROM G_TRASFERIMENTI WHERE IDMODULO_INTS = ? AND "
                                    "codiceTipoTrasferimento = '08'")) +
               conta(QStringLiteral("SELECT Count(*) FROM G_PERSONExTRASFERIMENTO P INNER JOIN G_TRASFERIMENTI T ON "
                                    "P.IDTrasferimento = T.IDTrasferimento WHERE T.IDMODULO_INTS = ? AND "
                                    "T.codiceTipoTrasferimento = '08'"));
    case 6:
        return conta(QStringLiteral("SELECT Count(*) FROM MODULO_INTS_GRUPPI_SOCIETARI WHERE IDMODULO_INTS = ?")) +
               conta(QStringLiteral("SELECT Count(*) FROM MODULO_INTS_PERSONExGRUPPO_SOCIETARIO P INNER JOIN "
                                    "MODULO_INTS_GRUPPI_SOCIETARI G ON P.IDGruppoSocietario = G.IDGruppoSocietario "
                                    "WHERE G.IDMODULO_INTS = ?"));
    default:
        // A panel without lists counts as one row, which keeps it below the threshold.
        return 1;
    }
}

QString frm_14_ModuloINTS::messaggioRiquadriEsclusi(const QList<int>& esclusi) {
    // Names the panels left out, with the descriptions stored for this filing and form. They
    // appear in the order of esclusi, not in that of the query.
    const Globali& g = globali();
    QString testo = QStringLiteral("I seguenti riquadri:\r");
    auto rs = g.dbZelvo->openRecordset(QStringLiteral("SELECT IDRiquadro, DescrizioneRiquadro FROM RIQUADRI_X_MODULO "
                                                      "WHERE IDPratica = ? AND IDModulo = ? AND DACompilare = True"),
                                       dao::Params{vb::Variant(g.idPraticaCorrente), vb::Variant(g.idModuloCorrente)},
                                       dao::dbOpenSnapshot);
    // The rows are read once into memory and searched for each excluded panel, instead of one
    // query per panel.
    QList<QPair<long, QString>> righe;
    for (; !rs->eof(); rs->moveNext())
        righe.append({rs->fields(0).value().toLong(), rs->fields(1).value().toText()});
    rs->close();
    for (int e : esclusi)
        for (const auto& r : righe)
            if (r.first == e) {
                // The first description found is enough, so a panel is named once. A panel without
                // a stored row is left out of the text.
                testo += r.second + QLatin1Char('\r');
                break;
            }
    return testo + QStringLiteral("sono esclusi dalla validazione immediata a causa della loro estensione.\r"
                                  "Saranno comunque considerati nella validazione completa della pratica.");
}

void frm_14_ModuloINTS::validazioneImmediata() {
    // Does nothing unless the user has ticked the box. Otherwise it splits the panels by size,
    // warns about those left out, validates the rest and marks the result on the window.
    if (ChkValidazione->value() != ui::vbChecked) return;
    const Globali& g = globali();
    ListaRiquadri daValidare;
    QList<int> esclusi;
    for (const InfoRiquadro& r : riquadriModulo()) {
        if (!r.daCompilare) continue;
        if (contaOccorrenzeRiquadro(r.idRiquadro) >= kSogliaValidazione) {
            esclusi.append(r.idRiquadro);
            continue;
        }
        // A fresh entry with just the number, the flag and the grid data is passed on, so other
        // state in the window's own list does not reach the validation.
        InfoRiquadro v;
        v.idRiquadro = r.idRiquadro;
        v.daCompilare = true;
        v.datiGriglia = r.datiGriglia;
        daValidare.push_back(v);
    }
    // Given once: the flag stops the same message from returning at each save.
    if (!esclusi.isEmpty() && !avvisoEsclusioneDato) {
        ui::msgBox(messaggioRiquadriEsclusi(esclusi), ui::vbInformation, QStringLiteral("Validazione immediata"));
        avvisoEsclusioneDato = true;
    }
    // The entry point is tested because it may not be set. In that case the validation is skipped
    // and the marking below uses the report already there.
    if (const auto& valida = puntiDiIngressoModuli().validazioneImmediataModulo)
        valida(g.dbZelvo, g.idPraticaCorrente, g.idModuloCorrente, identita().codiceModulo, daValidare);
    evidenziaEsito();
}

// The tabs and panels marked from the last report, the tabs hidden meanwhile.
void frm_14_ModuloINTS::evidenziaEsito() {
    if (ChkValidazione->value() != ui::vbChecked) return;
    const Globali& g = globali();
    // This call and the one that shows the tabs again belong together: a return added between them
    // would leave the window without its tabs.
    SSTab1->setVisible(false);
    funzioniGUI::EvidenziaEsitoValidazione(g.idPraticaCorrente, g.idModuloCorrente, identita().codiceModulo, *this,
                                           riquadriModulo());
    SSTab1->setVisible(true);
}

// Applies the corrections that have rows to change, in one write. All of them receive the same
// parameters, so each condition must hold the same placeholders in the same order.
void frm_14_ModuloINTS::correggiRighe(const QString& procedura, const std::vector<Correzione>& correzioni, const dao::Params& p) {
    dao::Database& db = *globali().dbZelvo;
    std::vector<Correzione> daFare;
    // Each correction is counted first with its own condition. When no row needs one, the method
    // ends without starting a write, so merely opening the window does not touch the filing.
    for (const Correzione& c : correzioni) {
        auto rs = db.openRecordset(QStringLiteral("SELECT Count(*) FROM ") + c.tabella + QStringLiteral(" WHERE ") + c.dove, p,
                                   dao::dbOpenSnapshot);
        if (!rs->eof() && rs->fields(0).value().toLong() > 0) daFare.push_back(c);
    }
    if (daFare.empty()) return;
    scriviAggiornamento(procedura, [&](ScritturaUnica::Scrittura& s) {
        for (const Correzione& c : daFare)
            s.db().execute(QStringLiteral("UPDATE ") + c.tabella + QStringLiteral(" SET ") + c.imposta + QStringLiteral(" WHERE ") + c.dove,
                           p);
    });
}

// Returns true only when the write was made. If it fails because the filing is reserved elsewhere,
// aggiornamentiNegati makes later calls return at once; after any other failure the next call
// tries again.
bool frm_14_ModuloINTS::scriviAggiornamento(const QString& procedura, const std::function<void(ScritturaUnica::Scrittura&)>& scrivi) {
    if (aggiornamentiNegati) return false;
    if (ScritturaUnica::esegui(procedura, scrivi)) return true;
    aggiornamentiNegati = dati::statoRiserva(globali().idPraticaCorrente) == dati::Riserva::altrove;
    return false;
}

// Holders and transfer persons whose other indication is the company seat
// are marked as domiciled there.
void frm_14_ModuloINTS::correggiPressoSede() {
    // Holds the first placeholder, and the form's key is the second, which fixes the order of the
    // parameters below. Rows with pressoSede already set do not match, so a second run finds
    // nothing to do.
    const QString presso = QStringLiteral("pressoSede IS NULL AND presso_altre_indic = ? AND ");
    correggiRighe(QStringLiteral("correggiPressoSede"),
                  {{QStringLiteral("MODULO_INTS_SOCI"), QStringLiteral("pressoSede = 'X'"),
                    presso + QStringLiteral("Idpacchetto IN (SELECT idPacchetto FROM MODULO_INTS_AZIONIQUOTE WHERE IDMODULO_INTS = ?)")},
                   {QStringLiteral("G_PERSONExTRASFERIMENTO"), QStringLiteral("pressoSede = 'X'"),
                    presso + QStringLiteral("IDTrasferimento IN (SELECT IDTrasferimento FROM G_TRASFERIMENTI WHERE IDMODULO_INTS = ?)")}},
                  dao::Params{vb::Variant(QStringLiteral("SEDE DELLA SOCIETA'")), vb::Variant(idINTS)});
}

namespace {

// Ends with AND, so a condition must always follow. Both parts have to be missing: a row with only
// one of them is not changed.
const QString kFrazioneAssente = QStringLiteral("frazioneNumeratore IS NULL AND frazioneDenominatore IS NULL AND ");
const QString kFrazioneIntera = QStringLiteral("frazioneNumeratore = 1, frazioneDenominatore = 1");

}  // namespace

void frm_14_ModuloINTS::correggiFrazioniSoci() {
    // Holders without a fraction are given the whole, 1/1.
    correggiRighe(QStringLiteral("CaricaElencoSoci"),
                  {{QStringLiteral("MODULO_INTS_SOCI"), kFrazioneIntera,
                    kFrazioneAssente +
                        QStringLiteral("Idpacchetto IN (SELECT idPacchetto FROM MODULO_INTS_AZIONIQUOTE WHERE IDMODULO_INTS = ?)")}},
                  dao::Params{vb::Variant(idINTS)});
}

void frm_14_ModuloINTS::correggiFrazioniTrasferimenti() {
    // The same rule for the persons of the transfers, except type '08'. In SQL a null type does
    // not satisfy the comparison either, so such rows are left as they are.
    correggiRighe(QStringLiteral("CaricaTrasferimenti"),
                  {{QStringLiteral("G_PERSONExTRASFERIMENTO"), kFrazioneIntera,
                    kFrazioneAssente + QStringLiteral("IDTrasferimento IN (SELECT IDTrasferimento FROM G_TRASFERIMENTI WHERE "
                                                      "IDMODULO_INTS = ? AND codiceTipoTrasferimento <> '08')")}},
                  dao::Params{vb::Variant(idINTS)});
}

// ---- Counters -------------------------------------------------------------------------------------

void frm_14_ModuloINTS::aggiornaOccorrenze(const QString& tipoOccorrenza) {
    // Counts the rows, stores the count if it differs and then shows in the box what the table
    // holds. An unknown type stops before the database is touched.
    QString tabella, campo;
    if (tipoOccorrenza == QLatin1String("SOCI")) {
        tabella = QStringLiteral("MODULO_INTS_AZIONIQUOTE");
        campo = QStringLiteral("numeroOccorrenzeSoci");
    } else if (tipoOccorrenza == QLatin1String("TRASFERIMENTI")) {
        tabella = QStringLiteral("G_TRASFERIMENTI");
        campo = QStringLiteral("numeroOccorrenzeTrasferimenti");
    } else {
        ui::msgBox(QStringLiteral("tipoOccorrenza non riconosciuto!"), ui::vbCritical,
                   QStringLiteral("Sub aggiornaOccorrenze"));
        return;
    }
    dao::Database& db = *globali().dbZelvo;
    const dao::Params chiave{vb::Variant(idINTS)};
    auto rs = db.openRecordset(QStringLiteral("SELECT Count(*) FROM ") + tabella + QStringLiteral(" WHERE IDMODULO_INTS = ?"), chiave,
                               dao::dbOpenSnapshot);
    const long n = rs->eof() ? 0 : rs->fields(0).value().toLong();
    rs->close();
    // The row is written when its count changed, under the filing's lock: a
    // filing another workstation took meanwhile keeps the count it had.
    const vb::Variant conto = n < 1 ? vb::Variant::null() : vb::Variant(n);
    auto riga = db.openRecordset(QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM MODULO_INTS WHERE idINTS = ?"), chiave,
                                 dao::dbOpenSnapshot);
    // If the form has no row yet, the count is taken as already written: cambiato stays false and
    // no update is tried.
    vb::Variant scritto = riga->eof() ? conto : riga->fields(0).value();
    riga->close();
    // Null is compared apart from the numbers, since a count below 1 is stored as null. Stored
    // null and 3 counted is a change, 3 and 3 is not, and a stored 0 with nothing counted is
    // rewritten as null.
    const bool cambiato = scritto.isNull() != conto.isNull() || (!conto.isNull() && scritto.toLong() != n);
    // scritto takes the new count only if the write succeeds; otherwise the box goes on showing
    // the stored one.
    if (cambiato && scriviAggiornamento(QStringLiteral("aggiornaOccorrenze"), [&](ScritturaUnica::Scrittura& s) {
            s.db().execute(QStringLiteral("UPDATE MODULO_INTS SET ") + campo + QStringLiteral(" = ? WHERE idINTS = ?"),
                           dao::Params{conto, vb::Variant(idINTS)});
        }))
        scritto = conto;
    // The box bound to the counter shows it (a later "&Applica" writes the
    // box back): a count the trees' commands changed is no edit of the user.
    ui::TextBox& casella = txt(tipoOccorrenza == QLatin1String("SOCI") ? 3 : 4);
    // The previous value is put back at the end, not false: when this runs during a load, the load
    // must stay marked as in progress.
    const bool caricando = caricamentoInCorso;
    caricamentoInCorso = true;
    // Null and values below 1 are shown as an empty box, never as "0".
    casella.setText(scritto.isNull() || scritto.toLong() < 1 ? QString() : QString::number(scritto.toLong()));
    caricamentoInCorso = caricando;
}

// ---- Closing ---------------------------------------------------------------------------------------

// With the capital in shares: the packages squared against the capital; the
// filing's state follows the squaring also when the user then stays in the
// window, never over a state past compilation.
void frm_14_ModuloINTS::quadraturaChiusura(bool& cancel) {
    // A form not yet saved has no packages to square, and quotas are not squared at closing.
    if (idINTS <= 0 || quote) return;
    const Globali& g = globali();
    const bool quadrato = Quadrature::QuadraturaPacchettiAzionari(idModuloBase, idINTS, nomeModuloBase, codiceValuta, quote,
                                                                  codiceFormaGiuridicaImpresa, false);
    // The question is asked only when the squaring fails; "No" cancels the closing, but the method
    // goes on to the state.
    if (!quadrato && ui::msgBox(QStringLiteral("Chiudere comunque la finestra?"), ui::vbYesNo | ui::vbQuestion) == ui::vbNo)
        cancel = true;
    auto rs = g.dbZelvo->openRecordset(QStringLiteral("SELECT Stato FROM PRATICHE WHERE IDPratica = ?"),
                                       dao::Params{vb::Variant(g.idPraticaCorrente)}, dao::dbOpenSnapshot);
    // A filing that is not found counts as state 0 and passes the test below.
    const long attuale = rs->eof() ? 0 : rs->fields(0).value().toLong();
    rs->close();
    if (attuale > 20) return;
    // 15 when the packages square, 10 when they do not. A filing at 20 can therefore go back to
    // 10, while one at 21 was left alone by the test above.
    StatoPratica::aggiornaStatoPratica(quadrato ? 15 : 10, g.idPraticaCorrente);
}

void frm_14_ModuloINTS::cmdQuadratura_Click() {
    // The same check as at closing, but on request: it asks nothing and leaves the filing's state
    // unchanged. Only success gets a message here.
    if (Quadrature::QuadraturaPacchettiAzionari(idModuloBase, idINTS, nomeModuloBase, codiceValuta, quote,
                                                codiceFormaGiuridicaImpresa, false))
        ui::msgBox(QStringLiteral("Quadratura OK!"), ui::vbInformation);
}
