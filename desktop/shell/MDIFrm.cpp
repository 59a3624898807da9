/*
 * Builds and runs the program's main window: its menus, the hint shown while there are no filings,
 * the list of open windows and the column switches of the index. The constructor creates the menu
 * from a table and ties items to handlers that mostly call the command modules; Form_Load then
 * shows, hides or disables items according to the settings and the components found. Activating
 * the window counts the filings again. Closing it saves a setting, closes the database and ends
 * the program.
 */
#include "desktop/shell/MDIFrm.h"

#include "desktop/framework/ImmaginiSegni.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"

#include "desktop/shell/ComandiArchivi.h"
#include "desktop/shell/ComandiFinestre.h"
#include "desktop/shell/ComandiManutenzione.h"
#include "desktop/shell/ComandiPratiche.h"
#include "desktop/shell/ComandiRete.h"
#include "desktop/shell/Componenti.h"
#include "desktop/shell/EliminazionePratiche.h"
#include "desktop/shell/FoglioFirme.h"
#include "desktop/shell/Plugin.h"

#include "core/common/Globali.h"
#include "core/data/commonDB.h"
#include "desktop/filing/BancoDiLavoro.h"
#include "desktop/filing/frm_2_NuovaPratica.h"
#include "desktop/shell/Avvio.h"
#include "desktop/shell/ComandiAnagrafiche.h"
#include "desktop/shell/ConnessioneBaseDati.h"
#include "desktop/shell/Configurazione.h"
#include "desktop/shell/Edizione.h"
#include "desktop/shell/InfoLocale.h"
#include "desktop/shell/PuntiDiIngresso.h"
#include "desktop/shell/frm_1_Indice.h"
#include "desktop/shell/frm_400_CollegamentoDatabase.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"
#include "platform/win/Profili.h"
#include "platform/win/Sistema.h"

#include <cstdlib>

#include <QDebug>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>

namespace {

const QString CR = QStringLiteral("\r");
// Set by the constructor and cleared by the destructor; the accessors below read it without owning
// the window.
MDIFrm* corrente = nullptr;

// The menu bar as the window is designed: parent item ("" for the bar),
// name, caption, shortcut, hidden at design, ticked at design.
struct VoceMenu {
    // Must name a row that stands earlier in the table, because costruisciMenu looks the parent up
    // among the items already made.
    const char* padre;
    const char* nome;
    const char* caption;
    QKeySequence tasti;
    bool nascosta;
    bool spuntata;
};

// Rows are built from top to bottom, so their order is also the order on screen, and a submenu has
// to come before its children. The names are the keys used by voce, here and in the handlers: a
// renamed row needs the same change there. Visibility given here is a starting point that
// Form_Load revises.
const VoceMenu kMenu[] = {
    {"", "mnuFile", "&Pratiche", {}, false, false},
    {"mnuFile", "mnuNuovaPratica", "Nuova...", QKeySequence(Qt::CTRL | Qt::Key_N), false, false},
    {"mnuFile", "mnuImportaPratica", "Importa...", {}, false, false},
    {"mnuFile", "mnuRelazioniSemestrali", "Relazioni semestrali...", {}, true, false},
    {"mnuRelazioniSemestrali", "mnuGenImpMassivo", "Genera e Import Massivo", {}, false, false},
    {"mnuRelazioniSemestrali", "mnuImportaMassivo", "Import Massivo", {}, false, false},
    {"mnuFile", "mnuApriU3X", "Importa dati RI", QKeySequence(Qt::CTRL | Qt::Key_A), false, false},
    {"mnuFile", "mnuEsportaPratica", "Esporta...", QKeySequence(Qt::CTRL | Qt::Key_E), false, false},
    {"mnuFile", "mnuEliminaPratica", "Elimina", QKeySequence(Qt::Key_Delete), false, false},
    {"mnuFile", "mnuEliminaAllPratiche", "Elimina tutte le pratiche", {}, true, false},
    {"mnuFile", "mnuIndice", "Indice", QKeySequence(Qt::CTRL | Qt::Key_I), false, false},
    {"mnuFile", "mnuValidazione", "Validazione Immediata", QKeySequence(Qt::CTRL | Qt::Key_F1), false, false},
    {"mnuFile", "mnuFileSep1", "-", {}, true, false},
    {"mnuFile", "mnuRete", "Rete", {}, true, false},
    {"mnuFile", "mnuSmart", "Gestione semplificata", {}, false, false},
    {"mnuFile", "mnuFileSep2", "-", {}, false, false},
    {"mnuFile", "mnuEsci", "Esci", QKeySequence(Qt::CTRL | Qt::Key_F4), false, false},
    {"", "mnuValidazionePratica", "&Validazione Pratica", {}, true, false},
    {"", "mnuColonne", "&Colonne", {}, true, false},
    {"mnuColonne", "mnuColFG", "forma giuridica (F.G.)", {}, false, true},
    {"mnuColonne", "mnuColPRT", "protocollo (PRT)", {}, false, true},
    {"mnuColonne", "mnuColCREAZIONE", "data creazione", {}, false, true},
    {"mnuColonne", "mnuColCODZELVO", "codice zelvo", {}, false, true},
    {"mnuColonne", "mnuColANNOTAZIONI", "annotazioni", {}, false, true},
    {"mnuColonne", "mnuColSTATO", "stato", {}, false, true},
    {"mnuColonne", "mnuColDRV", "drive di scarico (DRV)", {}, false, true},
    {"mnuColonne", "mnuColPOSTAZIONE", "postazione di lavoro", {}, false, true},
    {"mnuColonne", "mnuColCONFIG", "configurazione (CONFIG)", {}, false, true},
    {"", "mnuAnagrafiche", "&Anagrafiche", {}, false, false},
    {"mnuAnagrafiche", "mnuAnagraficheImprese1", "Imprese", {}, false, false},
    {"mnuAnagraficheImprese1", "mnuAnagraficheImprese", "Esplora", {}, false, false},
    {"mnuAnagraficheImprese1", "mnuEsportaAnagraficheImprese", "Esporta", {}, false, false},
    {"mnuAnagraficheImprese1", "mnuImportaAnagraficheImprese", "Importa", {}, false, false},
    {"mnuAnagrafiche", "mnuAnagrafichePersone1", "Persone", {}, false, false},
    {"mnuAnagrafichePersone1", "mnuAnagrafichePersone", "Esplora", {}, false, false},
    {"mnuAnagrafichePersone1", "mnuEsportaAnagrafichePersone", "Esporta", {}, false, false},
    {"mnuAnagrafichePersone1", "mnuImportaAnagrafichePersone", "Importa", {}, false, false},
    {"mnuAnagrafiche", "mnuNote", "Note", {}, false, false},
    {"mnuAnagrafiche", "mnuAnagraficheSep1", "-", {}, false, false},
    {"mnuAnagrafiche", "mnuImportaAnagraficheZelvo", "Importa da Zelvo", {}, false, false},
    {"", "mnuStrumenti", "&Strumenti", {}, false, false},
    {"mnuStrumenti", "mnuFirma", "Firma digitale", {}, false, false},
    {"mnuStrumenti", "mnuStampe", "Stampe", {}, false, false},
    {"mnuStampe", "mnuMFI", "Foglio firme autografe", {}, false, false},
    {"mnuStampe", "mnuStampaProcuraSpec", "Procura per DIAP", {}, true, false},
    {"mnuStrumenti", "mnuVarnisol", "Varnisol", {}, false, false},
    {"mnuStrumenti", "mnuControlloVersione", "Controllo versione", {}, false, false},
    {"mnuStrumenti", "mnuCompattazione", "Compattazione e ripristino base dati", {}, false, false},
    {"mnuStrumenti", "mnuSepara", "Separazione archivi", {}, true, false},
    {"mnuStrumenti", "mnuRiunisci", "Riunione archivi", {}, true, false},
    {"mnuStrumenti", "mnuarchanagrafiche", "Archivio Anagrafiche", {}, true, false},
    {"mnuarchanagrafiche", "mnunewconnection", "Modifica Connessione", {}, false, false},
    {"mnuarchanagrafiche", "mnumoveAnagrafica", "Sposta Archivio", {}, false, false},
    {"mnuStrumenti", "mnuStrumentiSep2", "-", {}, false, false},
    {"mnuStrumenti", "mnuConfigurazione", "&Configurazione", {}, false, false},
    {"mnuStrumenti", "mnuReteConfigurazione", "Configurazione &Rete", {}, true, false},
    {"mnuStrumenti", "mnuLogErrori", "Visualizza Log Errori", {}, true, false},
    {"mnuStrumenti", "mnuDIAP", "DIAP", {}, true, false},
    {"mnuDIAP", "mnuRipulisciDB", "Ripulisci db", {}, false, false},
    {"", "mnuTest", "&Test", {}, true, false},
    // The windows open in the main window, to bring one of them in front.
    {"", "mnuFinestre", "&Finestre", {}, false, false},
    {"", "mnuHelp", "&?", {}, false, false},
    {"mnuHelp", "mnuInfo", "Informazioni", {}, false, false},
    {"mnuHelp", "mnuNovita", "Novità", {}, false, false},
    {"mnuHelp", "mnuDOC", "Documentazione di supporto", {}, false, false},
    {"mnuHelp", "mnuGuidaCompilazione", "Guida alla compilazione", QKeySequence(Qt::Key_F1), false, false},
    {"mnuHelp", "mnuManualeUtente", "Guida allo strumento", QKeySequence(Qt::Key_F2), false, false},
    {"mnuHelp", "mnuValidazioneContestuale", "Controllo contestuale", QKeySequence(Qt::Key_F3), false, false},
    {"mnuHelp", "mnuCircolareMin", "Decreto Ministeriale", QKeySequence(Qt::Key_F4), true, false},
    // The item has no action: not offered, so neither it nor F5 promises one.
    {"mnuHelp", "mnuDatiZelvoPlus", "Dati Zelvo Zodu", QKeySequence(Qt::Key_F5), true, false},
};

// The nine column items, in the order of their flags and saved widths.
const char* const kVociColonne[] = {"mnuColFG",          "mnuColPRT",   "mnuColCREAZIONE", "mnuColCODZELVO", "mnuColANNOTAZIONI",
                                    "mnuColSTATO",       "mnuColDRV",   "mnuColPOSTAZIONE", "mnuColCONFIG"};
// Position i means the same column here, in kVociColonne, in the list of toggles in costruisciMenu
// and in larghezzeSalvate_; a column added or moved must change in all of them.
bool Globali::*const kFlagColonne[] = {&Globali::cfgColFG,          &Globali::cfgColPRT,   &Globali::cfgColCREAZIONE,
                                       &Globali::cfgColCODZELVO,    &Globali::cfgColANNOTAZIONI, &Globali::cfgColSTATO,
                                       &Globali::cfgColDRV,         &Globali::cfgColPOSTAZIONE,  &Globali::cfgColCONFIG};

bool pirel() { return globali().nomeApplicazione == Edizione::kPirel; }

// The sibling edition's window icon, in the program folder's lib\images.
const QString kIconaPirel = QStringLiteral("lib\\images\\PirelZodu.ico");

}  // namespace

// Creates the window on first use. The result of new is not stored here because the constructor
// sets corrente itself.
MDIFrm& mdiFrm() {
    if (!corrente) new MDIFrm;
    return *corrente;
}

// Unlike mdiFrm, this and the next function never create the window, so they can be used to ask
// whether it exists.
bool mdiFrmCaricata() { return corrente && corrente->loaded(); }

MDIFrm* mdiFrmCorrente() { return corrente; }

MDIFrm::MDIFrm() : ui::MdiForm(QStringLiteral("MDIFrm")) {
    // Comes first so that code reached during construction finds this window through mdiFrm
    // instead of making a second one.
    corrente = this;
    // Closing must not destroy the object, because corrente and the references given out by mdiFrm
    // go on pointing to it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    costruisciMenu();
    StatusBar1 = new ui::StatusBar(this, 1);
    StatusBar1->setName(QStringLiteral("StatusBar1"));
    StatusBar1->addPanel(QString(), 3000);
    setStatusBar(StatusBar1);
    cmGestionFiles = new ui::CommonDialog(this, QStringLiteral("cmGestionFiles"));
    ImageList1 = new ui::ImageList(this, QStringLiteral("ImageList1"));
    ImmaginiSegni::CaricaImmaginiSchede(*ImageList1);
    // What the form framework asks of the frame when the shared database moves.
    PuntiDiIngressoModuli& punti = puntiDiIngressoModuli();
    // These three functions capture nothing of the window, so they do not depend on its lifetime.
    // They replace whatever the entry points held before.
    punti.collegaNuovaBaseDati = [] { return ConnessioneBaseDati::CollegaNuovaBaseDati(); };
    // The framework passes a general form; one that is not the index is ignored.
    punti.caricaGrigliaIndice = [](ui::Form& f, const dao::RecordsetPtr& rs) {
        if (auto* indice = dynamic_cast<frm_1_Indice*>(&f)) indice->CaricaGriglia(rs);
    };
    // exit runs the cleanup of static objects but does not unwind the stack, so objects local to
    // the running functions are not destroyed.
    punti.terminaProgramma = [] { std::exit(0); };
    moveTwips(0, 0, 15300, 11000);
    costruisciComeIniziare();
    onLoad = [this] { Form_Load(); };
    // Returning to the window is the moment at which filings may have been created or deleted
    // elsewhere, so the Indice item and the hint are settled again here.
    onActivate = [this] { abilitDisabilitaIndice(); };
    onUnload = [this](bool& cancel) { Form_Unload(cancel); };
}

MDIFrm::~MDIFrm() {
    // The test keeps the destruction of one window from clearing the pointer to another.
    if (corrente == this) corrente = nullptr;
}

namespace {
// Keeps a widget of the area's background centred in it.
class CentraNelloSfondo : public QObject {
public:
    // The label is the parent, so this object is deleted together with it and needs no other
    // owner.
    CentraNelloSfondo(QWidget* sfondo, QWidget* testo) : QObject(testo), sfondo_(sfondo), testo_(testo) {
        sfondo->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == sfondo_ && e->type() == QEvent::Resize) centra();
        // False lets the resize go on to the area itself, which still has to handle it.
        return false;
    }
    void centra() {
        // Bounded by the background, so in a small window the label shrinks to fit and the offsets
        // below do not become negative.
        const QSize misura = testo_->sizeHint().boundedTo(sfondo_->size());
        // Centred across, but with a third of the free height above: a label of 400 by 150 in an
        // area of 1000 by 600 goes to 300, 150.
        testo_->setGeometry(QRect(QPoint((sfondo_->width() - misura.width()) / 2, (sfondo_->height() - misura.height()) / 3), misura));
    }

private:
    QWidget* sfondo_;
    QWidget* testo_;
};
}  // namespace

// Makes the hint as a child of the MDI area's viewport, so that it lies on the background where
// the child windows open. It starts hidden; abilitDisabilitaIndice decides when it shows.
void MDIFrm::costruisciComeIniziare() {
    QWidget* sfondo = area()->viewport();
    lblComeIniziare = new QLabel(sfondo);
    lblComeIniziare->setObjectName(QStringLiteral("lblComeIniziare"));
    lblComeIniziare->setAlignment(Qt::AlignCenter);
    lblComeIniziare->setTextFormat(Qt::PlainText);
    lblComeIniziare->setText(
        QStringLiteral("Nell'archivio non c'è ancora nessuna pratica.\n\n"
                       "Per cominciare scegliere \u00abPratiche > Nuova...\u00bb (Ctrl+N) e seguire i passi della nuova pratica,\n"
                       "oppure \u00abPratiche > Importa...\u00bb per una pratica già preparata.\n\n"
                       "Con la prima pratica compare \u00abPratiche > Indice\u00bb (Ctrl+I), l'elenco delle pratiche."));
    QFont carattere = lblComeIniziare->font();
    carattere.setPointSizeF(carattere.pointSizeF() * 1.2);
    lblComeIniziare->setFont(carattere);
    QPalette colori = lblComeIniziare->palette();
    colori.setColor(QPalette::WindowText, Qt::white);
    lblComeIniziare->setPalette(colori);
    // Clicks pass through the text to the area beneath it.
    lblComeIniziare->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Kept at the bottom of the stack so that child windows cover the hint.
    lblComeIniziare->lower();
    lblComeIniziare->setVisible(false);
    (new CentraNelloSfondo(sfondo, lblComeIniziare))->centra();
}

// Creates the items of kMenu, then the run-time lists, then the click handlers. The order matters:
// voce finds an item only once it exists, and a name that matches none raises error 730 while the
// window is being built.
void MDIFrm::costruisciMenu() {
    for (const VoceMenu& v : kMenu) {
        const QString nome = QString::fromLatin1(v.nome);
        const QString caption = QString::fromUtf8(v.caption);
        // A row with a parent is added under the item already stored in voci_; an empty parent
        // puts it on the bar.
        ui::Menu* m = *v.padre ? voci_.value(QString::fromLatin1(v.padre))->add(nome, caption, v.tasti) : addMenu(nome, caption);
        m->setVisible(!v.nascosta);
        m->setChecked(v.spuntata);
        voci_.insert(nome, m);
    }
    // Element 0 of each run-time list is made here and stays; further entries are loaded beside it
    // when the list is filled. These items are not put in voci_, so they are reached through their
    // arrays.
    mnuFunzioniRete.add(0, voci_.value(QStringLiteral("mnuRete"))->add(QStringLiteral("mnuFunzioniRete"), QStringLiteral("-")));
    mnuPlugin.add(0, voci_.value(QStringLiteral("mnuSmart"))->add(QStringLiteral("mnuPlugin"), QStringLiteral("-")));
    ui::Menu* finestre = voci_.value(QStringLiteral("mnuFinestre"));
    mnuElencoFinestre.add(0, finestre->add(QStringLiteral("mnuElencoFinestre"), QString()));
    mnuElencoFinestre(0).onClick = [] {};
    // The list is rebuilt each time the menu is about to open, so windows opened, closed or
    // renamed in the meantime need not report it.
    QObject::connect(finestre->submenu(), &QMenu::aboutToShow, this, [this] { ElencaFinestre(); });

    voce(QStringLiteral("mnuIndice")).onClick = [this] { mnuIndice_Click(); };
    ComandiFinestre::collega(*this);
    voce(QStringLiteral("mnuEsci")).onClick = [this] { unload(); };
    voce(QStringLiteral("mnuAnagraficheImprese")).onClick = [] { ComandiAnagrafiche::mnuAnagraficheImprese_Click(); };
    voce(QStringLiteral("mnuAnagrafichePersone")).onClick = [] { ComandiAnagrafiche::mnuAnagrafichePersone_Click(); };
    voce(QStringLiteral("mnuNote")).onClick = [] { ComandiAnagrafiche::mnuNote_Click(); };
    voce(QStringLiteral("mnuNuovaPratica")).onClick = [] { mnuNuovaPratica_Click(); };
    voce(QStringLiteral("mnuEliminaPratica")).onClick = [this] { EliminazionePratiche::mnuEliminaPratica_Click(*this); };
    voce(QStringLiteral("mnuEliminaAllPratiche")).onClick = [this] { EliminazionePratiche::mnuEliminaAllPratiche_Click(*this); };
    voce(QStringLiteral("mnuCompattazione")).onClick = [this] { mnuCompattazione_Click(); };
    voce(QStringLiteral("mnuDOC")).onClick = [] { ComandiManutenzione::mnuDOC_Click(); };
    voce(QStringLiteral("mnuApriU3X")).onClick = [this] { ComandiManutenzione::mnuApriU3X_Click(*this); };
    voce(QStringLiteral("mnuCircolareMin")).onClick = [] { ComandiManutenzione::mnuCircolareMin_Click(); };
    // "Dati Zelvo Zodu" has no action.
    voce(QStringLiteral("mnuImportaPratica")).onClick = [this] { ComandiPratiche::mnuImportaPratica_Click(*this); };
    voce(QStringLiteral("mnuEsportaAnagrafichePersone")).onClick = [this] { ComandiPratiche::mnuEsportaAnagrafichePersone_Click(*this); };
    voce(QStringLiteral("mnuEsportaAnagraficheImprese")).onClick = [this] { ComandiPratiche::mnuEsportaAnagraficheImprese_Click(*this); };
    voce(QStringLiteral("mnuImportaAnagrafichePersone")).onClick = [this] { ComandiPratiche::mnuImportaAnagrafichePersone_Click(*this); };
    voce(QStringLiteral("mnuImportaAnagraficheImprese")).onClick = [this] { ComandiPratiche::mnuImportaAnagraficheImprese_Click(*this); };
    voce(QStringLiteral("mnuImportaAnagraficheZelvo")).onClick = [] { Plugin::ImportaAnagraficheDaPlugin(); };
    voce(QStringLiteral("mnuGenImpMassivo")).onClick = [this] { ComandiPratiche::mnuGenImpMassivo_Click(*this); };
    voce(QStringLiteral("mnuImportaMassivo")).onClick = [this] { ComandiPratiche::mnuImportaMassivo_Click(*this); };
    voce(QStringLiteral("mnuEsportaPratica")).onClick = [this] { ComandiPratiche::mnuEsportaPratica_Click(*this); };
    voce(QStringLiteral("mnuFirma")).onClick = [this] { ComandiPratiche::mnuFirma_Click(*this); };
    voce(QStringLiteral("mnuVarnisol")).onClick = [this] { mnuVarnisol_Click(); };
    voce(QStringLiteral("mnuTest")).onClick = [] { ComandiPratiche::mnuTest_Click(); };
    voce(QStringLiteral("mnuLogErrori")).onClick = [] { ComandiPratiche::mnuLogErrori_Click(); };
    voce(QStringLiteral("mnuStampaProcuraSpec")).onClick = [] { ComandiPratiche::mnuStampaProcuraSpec_Click(); };
    voce(QStringLiteral("mnuValidazione")).onClick = [this] { ComandiPratiche::mnuValidazione_Click(*this); };
    voce(QStringLiteral("mnuValidazionePratica")).onClick = [] { ComandiPratiche::mnuValidazionePratica_Click(); };
    voce(QStringLiteral("mnuMFI")).onClick = [] { FoglioFirme::StampaModelloFirme(); };
    voce(QStringLiteral("mnuSepara")).onClick = [this] { ComandiArchivi::mnuSepara_Click(*this); };
    voce(QStringLiteral("mnuRiunisci")).onClick = [] { ComandiArchivi::mnuRiunisci_Click(); };
    voce(QStringLiteral("mnunewconnection")).onClick = [this] { ComandiArchivi::mnunewconnection_Click(*this); };
    voce(QStringLiteral("mnumoveAnagrafica")).onClick = [] { ComandiArchivi::mnumoveAnagrafica_Click(); };
    voce(QStringLiteral("mnuReteConfigurazione")).onClick = [this] { ComandiRete::mnuReteConfigurazione_Click(*this); };
    voce(QStringLiteral("mnuRipulisciDB")).onClick = [] { ComandiRete::mnuRipulisciDB_Click(); };
    // In the order of kVociColonne, as the loop below pairs the two by position.
    void (MDIFrm::*const toggles[])() = {&MDIFrm::mnuColFG_Click,      &MDIFrm::mnuColPRT_Click,  &MDIFrm::mnuColCREAZIONE_Click,
                                          &MDIFrm::mnuColCODZELVO_Click, &MDIFrm::mnuColANNOTAZIONI_Click, &MDIFrm::mnuColSTATO_Click,
                                          &MDIFrm::mnuColDRV_Click,      &MDIFrm::mnuColPOSTAZIONE_Click, &MDIFrm::mnuColCONFIG_Click};
    // The handler's pointer is copied into each lambda, because the array ends with this function.
    for (int i = 0; i < 9; ++i) voce(QString::fromLatin1(kVociColonne[i])).onClick = [this, f = toggles[i]] { (this->*f)(); };
}

// Without an index the name is looked up among the fixed items, then among the form's controls;
// with an index only the controls are asked. The reference is always to a real item, since a
// failed search raises error 730.
ui::Menu& MDIFrm::voce(const QString& nome, int indice) const {
    if (indice < 0) {
        if (ui::Menu* m = voci_.value(nome)) return *m;
    }
    auto* m = dynamic_cast<ui::Menu*>(control(nome, indice));
    if (!m) throw vb::Errore(730);
    return *m;
}

// Shows either the Indice item or the hint on how to begin, depending on whether there is at least
// one filing.
void MDIFrm::abilitDisabilitaIndice() {
    bool righe = false;
    try {
        if (!globali().dbZelvo) throw vb::Errore(vb::err::OggettoNonImpostato);
        // A filing open in the workbench is one: held by this workstation,
        // it is not deleted while it is open, and its writes (a save, a
        // validation) would cost a read of the count at each return here.
        if (bancoAperto()) {
            righe = true;
        } else {
            // A count: the rows themselves are not needed (an office's thousands).
            auto rs = globali().dbZelvo->openRecordset(QStringLiteral("SELECT Count(*) FROM Pratiche"), dao::dbOpenSnapshot);
            righe = !rs->eof() && rs->fields(0).value().toLong() > 0;
            rs->close();
        }
    } catch (...) {
        // A missing database or a failed query counts as no filings: this runs at each activation
        // and must not let an error out of the event.
        righe = false;
    }
    voce(QStringLiteral("mnuIndice")).setVisible(righe);
    // With no filing yet the empty window says how to begin.
    lblComeIniziare->setVisible(!righe);
}

void MDIFrm::ElencaFinestre() {
    // Entries left from the last opening are removed, except number 0, which is the one the others
    // are loaded beside.
    for (int i : mnuElencoFinestre.indices())
        if (i > 0) mnuElencoFinestre.unload(i);
    QList<ui::Form*> aperte;
    for (ui::Form* f : childForms())
        if (f->isVisible()) aperte.append(f);
    ui::Menu& prima = mnuElencoFinestre(0);
    // With no open window the first item becomes a disabled line of text; otherwise the loop below
    // gives it the caption of the first window.
    prima.setCaption(aperte.isEmpty() ? QStringLiteral("Nessuna finestra aperta") : QString());
    prima.setEnabled(!aperte.isEmpty());
    prima.setChecked(false);
    // Drops the handler of the previous list, which would still lead to a window no longer listed
    // in this place.
    prima.onClick = [] {};
    for (int i = 0; i < aperte.size(); ++i) {
        ui::Menu* voce = i == 0 ? &prima : mnuElencoFinestre.load(i);
        // A guarded pointer, because the form may be destroyed between the listing and the click;
        // it then reads as null. In the caption a "&" is doubled to appear as itself: the first
        // window "A & B" is listed as "&1 A && B".
        QPointer<ui::Form> finestra(aperte[i]);
        // "&1 ...": the number is the item's access key.
        voce->setCaption(QStringLiteral("&%1 ").arg(i + 1) + QString(finestra->caption()).replace(QLatin1Char('&'), QStringLiteral("&&")));
        voce->setEnabled(true);
        voce->setChecked(finestra == activeForm());
        voce->onClick = [finestra] {
            // A form may also still exist but be unloaded; showing it would load it anew, so the
            // click does nothing.
            if (!finestra || !finestra->loaded()) return;
            // A minimized window is restored first, so that the user gets it open and not just its
            // title.
            if (finestra->windowStateCode() == ui::vbMinimized) finestra->setWindowStateCode(ui::vbNormal);
            finestra->show(ui::vbModeless);
        };
    }
}

// Fits the menu to this installation: edition, settings, optional components and files present.
// Most checks only hide or disable items, and a component that raises a platform error is logged
// and passed over, so the window still opens. The DIA component is tried early because the last
// step depends on componenteDIAPresente.
void MDIFrm::Form_Load() {
    Globali& g = globali();
    // The entry point may be unfilled, so it is tested before the call; the stored message is then
    // skipped.
    if (!g.normalizzatorePresente && puntiDiIngresso().mostraMessaggioMemorizzato)
        puntiDiIngresso().mostraMessaggioMemorizzato(QStringLiteral("1"));
    // Cleared first and set again only when the component has answered yes to adeguaDB, so the
    // object's presence alone is not enough.
    g.componenteDIAPresente = false;
    // A warning and nothing more: loading goes on with any separator.
    if (InfoLocale::LeggiSeparatoreMigliaia() != QStringLiteral("."))
        ui::msgBox(QStringLiteral("Le Impostazioni internazionali di Windows non sono conformi allo standard Italiano: Verificare il "
                                  "separatore delle migliaia.") +
                       CR + QStringLiteral("Zelvo Zodu potrebbe non funzionare correttamente."),
                   ui::vbInformation, QStringLiteral("Errore Impostazioni Internazionali"));
    setCaption(g.nomeApplicazione + QLatin1Char(' ') + versioneDueCifre() +
               QStringLiteral(" - Preparazione delle pratiche per il Registro Imprese"));

    if (!pirel()) {
        g.oggettoDIA = Avvio::CreaComponenteDIA();
        if (g.oggettoDIA) {
            // A component that fails here counts as absent.
            try {
                // The database travels in the argument list and is taken back from the same place
                // after the call, whatever the answer was. An error from the call skips that step
                // and leaves the component marked absent.
                com::Args args{Componenti::databaseComeArgomento(), vb::Variant(false)};
                const vb::Variant adeguato = g.oggettoDIA->call(QStringLiteral("adeguaDB"), args);
                Componenti::riprendiDatabase(args[0]);
                if (adeguato.toBool()) g.componenteDIAPresente = true;
            } catch (const vb::Errore& e) {
                qWarning().noquote() << "adeguaDB:" << vb::testoErrore(e);
            }
        }
    } else {
        // The sibling edition does not look for the DIA component, so the flag stays false and the
        // DIA items at the end are not shown.
        const QString icona = win::resolvePath(kIconaPirel);
        if (win::fileExists(icona)) setWindowIcon(QIcon(icona));
        voce(QStringLiteral("mnuImportaAnagraficheZelvo")).setVisible(false);
        voce(QStringLiteral("mnuCircolareMin")).setVisible(false);
    }
    voce(QStringLiteral("mnuValidazione")).setChecked(g.cfgValidazioneImmediata == QStringLiteral("S"));
    if (g.cfgIndirizzoServizio.isEmpty()) voce(QStringLiteral("mnuVarnisol")).setEnabled(false);
    // Firma digitale needs a configured path to a file that exists; otherwise the item stays
    // visible but disabled.
    if (vb::trim(g.cfgFirma).isEmpty() || !win::fileExists(g.cfgFirma)) voce(QStringLiteral("mnuFirma")).setEnabled(false);

    // Only the fact that the component can be created matters here; the object is not kept.
    g.componenteTestPresente = Avvio::CreaComponenteTest() != nullptr;
    voce(QStringLiteral("mnuTest")).setVisible(g.componenteTestPresente);

    voce(QStringLiteral("mnuReteConfigurazione")).setVisible(false);
    if (com::ObjectPtr rete = Avvio::CreaComponenteRete()) {
        // Shown before Init is called, so the network settings stay within reach when Init fails.
        voce(QStringLiteral("mnuReteConfigurazione")).setVisible(true);
        try {
            com::Args init{vb::Variant(g.percorsoProgramma), vb::Variant(g.fileINI)};
            rete->call(QStringLiteral("Init"), init);
            // Set once Init has succeeded and before the menu is filled: an error while listing
            // the operations leaves the network marked active.
            reteAttiva = true;
            CaricaMenuRete(rete);
        } catch (const vb::Errore& e) {
            qWarning().noquote() << "Net.clsRete:" << vb::testoErrore(e);
        }
    }

    Plugin::CaricaMenuPlugin(*this);

    // An empty path means that no separate archive of names is in use, and its menu stays hidden.
    g.percorsoDBAnagrafiche = commonDB::LeggiPercorsoArchivioAnagrafiche(g.dbZelvo);
    if (!g.percorsoDBAnagrafiche.isEmpty()) {
        // The menu appears even when the file is missing, because it holds the item that changes
        // the connection.
        voce(QStringLiteral("mnuarchanagrafiche")).setVisible(true);
        if (!win::fileExists(g.percorsoDBAnagrafiche))
            ui::msgBox(QStringLiteral("Il file DbAnagrafiche.daf non è stato trovato! Verificare la Connessione all'Archivio Anagrafiche."),
                       ui::vbCritical, QStringLiteral("Collegamento Anagrafiche"));
    }
    // Three of these are visible in the table and are put away here for the start, when no index
    // or filing is open yet.
    for (const char* nome : {"mnuValidazioneContestuale", "mnuEliminaPratica", "mnuEliminaAllPratiche", "mnuEsportaPratica"})
        voce(QString::fromLatin1(nome)).setVisible(false);
    voce(QStringLiteral("mnuLogErrori")).setVisible(g.modoSviluppo);

    // The component is kept in the window; without it the parent item is hidden, and its two
    // children with it.
    componenteRelazioniSemestrali = Componenti::ImportaRelazioniSemestrali();
    voce(QStringLiteral("mnuRelazioniSemestrali")).setVisible(componenteRelazioniSemestrali != nullptr);
    if (!win::fileExists(g.percorsoProgramma + QStringLiteral("\\novita.pdf"))) voce(QStringLiteral("mnuNovita")).setVisible(false);
    // Relies on the answer received above: with the component present the DIAP proxy print is
    // offered, while the DIAP menu also needs development mode.
    if (g.componenteDIAPresente) {
        voce(QStringLiteral("mnuStampaProcuraSpec")).setVisible(true);
        voce(QStringLiteral("mnuDIAP")).setVisible(g.modoSviluppo);
    }
}

// Fills the Rete menu with the operations the component names. A false answer leaves the menu as
// it was, hidden.
void MDIFrm::CaricaMenuRete(const com::ObjectPtr& componente) {
    com::Args args{vb::Variant()};
    if (!componente->call(QStringLiteral("ElencaOperazioni"), args).toBool()) return;
    // The component fills a list of captions (a Variant of texts joined by
    // line feeds when it cannot hand back an array).
    const QStringList operazioni = args[0].toText().split(QLatin1Char('\n'));
    // For three captions, the first goes to the existing element 0 and elements 1 and 2 are
    // loaded. The position i is also what the click handler receives to tell the operations apart.
    for (int i = 0; i < operazioni.size(); ++i) {
        ui::Menu* item = i == 0 ? &mnuFunzioniRete(0) : mnuFunzioniRete.load(i);
        item->setCaption(operazioni[i]);
        item->onClick = [this, i] { ComandiRete::mnuFunzioniRete_Click(*this, i); };
    }
    // The menu and its separator appear from two captions up. An empty list still splits into one
    // empty text, so it gives 1 - 1 = 0 and shows nothing.
    if (operazioni.size() - 1 > 0) {
        voce(QStringLiteral("mnuFileSep1")).setVisible(true);
        voce(QStringLiteral("mnuRete")).setVisible(true);
    }
}

// Saves the immediate-validation setting and, if that succeeds, closes the database before ending
// the program, as nothing after terminaProgramma can be relied on to do it. If the write fails the
// user is told and neither step runs. The cancel flag is left untouched, so this handler does not
// hold back the closing.
void MDIFrm::Form_Unload(bool&) {
    Globali& g = globali();
    if (win::writePrivateProfileString(Configurazione::kSezioneParametri, QStringLiteral("Validazione"), g.cfgValidazioneImmediata,
                                       g.fileINI)) {
        ConnessioneBaseDati::ChiudiBaseDati(true);
        Avvio::terminaProgramma();
    } else {
        ui::msgBox(QStringLiteral("Errore nella modifica del file di configurazione!"), ui::vbInformation);
    }
}

// Null both when the index was never made and when it is not loaded; callers test the result and
// never cause the window to be created.
frm_1_Indice* MDIFrm::indiceAperto() const { return indice_ && indice_->loaded() ? indice_ : nullptr; }

// Creates the index on first request, as a child of this window, without showing it; later
// requests get the same object for as long as indice_ points to it.
frm_1_Indice& MDIFrm::indice() {
    if (!indice_) indice_ = new frm_1_Indice(this);
    return *indice_;
}

void MDIFrm::mnuIndice_Click() {
    frm_1_Indice& w = indice();
    w.show(ui::vbModeless);
}

// Turns one column on or off. The tick and the global flag change even with the index closed; the
// grid is touched only when it is open and the column number lies within it, and -1 is the
// callers' way of saying there is none.
void MDIFrm::alternaColonna(int i, int colonna) {
    ui::Menu& item = voce(QString::fromLatin1(kVociColonne[i]));
    item.setChecked(!item.checked());
    globali().*kFlagColonne[i] = item.checked();
    frm_1_Indice* w = indiceAperto();
    if (!w || colonna < 0 || colonna >= w->Grid->cols()) return;
    if (item.checked()) {
        // Gives back the width stored when the column was hidden: one hidden at 900 twips returns
        // at 900.
        w->Grid->setColWidth(colonna, larghezzeSalvate_[i]);
    } else {
        // The width is read before it is set to 0; in the other order 0 would be saved and the
        // column could not come back.
        larghezzeSalvate_[i] = w->Grid->colWidth(colonna);
        w->Grid->setColWidth(colonna, 0);
    }
}

// The columns of the index grid: five fixed ones (one place to the left in
// the sibling edition), four read from the index window.
void MDIFrm::mnuColFG_Click() { alternaColonna(0, indiceAperto() ? indiceAperto()->colonnaFormaGiuridica + 1 : -1); }
// For the fixed columns the number does not depend on the index being open; alternaColonna checks
// that itself.
void MDIFrm::mnuColPRT_Click() { alternaColonna(1, pirel() ? 4 : 5); }
void MDIFrm::mnuColCREAZIONE_Click() { alternaColonna(2, pirel() ? 5 : 6); }
void MDIFrm::mnuColCODZELVO_Click() { alternaColonna(3, pirel() ? 6 : 7); }
void MDIFrm::mnuColANNOTAZIONI_Click() { alternaColonna(4, pirel() ? 7 : 8); }
// The index is asked for its column number only if it is open, and 1 is added to reach the grid's
// column.
void MDIFrm::mnuColSTATO_Click() { alternaColonna(5, indiceAperto() ? indiceAperto()->colonnaStato + 1 : -1); }
void MDIFrm::mnuColDRV_Click() { alternaColonna(6, pirel() ? 10 : 11); }
void MDIFrm::mnuColPOSTAZIONE_Click() {
    // The position may be negative even with the index open, which means no such column; adding 1
    // to -1 would give 0 and act on the grid's first column, so it is tested first.
    alternaColonna(7, indiceAperto() && indiceAperto()->colonnaPostazione >= 0 ? indiceAperto()->colonnaPostazione + 1 : -1);
}
void MDIFrm::mnuColCONFIG_Click() { alternaColonna(8, indiceAperto() ? indiceAperto()->colonnaCFG + 1 : -1); }

void MDIFrm::mnuCompattazione_Click() { ComandiManutenzione::mnuCompattazione_Click(); }
void MDIFrm::mnuVarnisol_Click() { ComandiPratiche::mnuVarnisol_Click(); }
