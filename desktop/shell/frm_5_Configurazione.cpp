/*
 * Shows the program's settings as an MDI child window: it fills its fields from the globals,
 * follows what the user changes and writes the values to the profile file. At most one loaded
 * window exists at a time, reached through a shared guarded pointer. The constructor builds the
 * widgets, then wires their handlers, and Form_Load copies the globals in while a loading flag
 * keeps those assignments from counting as edits. Later edits set a modified flag that enables
 * saving. A save checks the fields, writes the keys in list order and updates the matching
 * globals, and closing runs the field checks again and offers to save pending edits.
 */
#include "desktop/shell/frm_5_Configurazione.h"

#include "automation/services/FinestreCondivise.h"
#include "core/common/Errori.h"
#include "core/common/Globali.h"
#include "core/common/commonCodiceFiscale.h"
#include "core/common/commonCombo.h"
#include "core/common/commonConfigurazione.h"
#include "core/common/commonControlloInput.h"
#include "core/common/commonFile.h"
#include "core/common/commonUtilita.h"
#include "core/data/commonDB.h"
#include "desktop/shell/Avvio.h"
#include "desktop/shell/Configurazione.h"
#include "desktop/shell/ConnessioneBaseDati.h"
#include "desktop/shell/Icone.h"
#include "desktop/shell/LogErrori.h"
#include "desktop/shell/MDIFrm.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"
#include "platform/win/Processi.h"
#include "platform/win/Profili.h"
#include "platform/win/Sistema.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QScrollArea>
#include <QScrollBar>
#include <QLinearGradient>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

const QString kACapoConfigurazione = QStringLiteral("\r");
const QString kAltro = QStringLiteral("ALTRO PREVISTO DALLA VIGENTE NORMATIVA");
// Window sizes are in twips, 1440 to the inch: at 15 twips to the pixel, 9195 is 613 pixels and
// 10200 is 680.
constexpr long kLarghezzaConfigurazione = 9195;
constexpr long kAltezzaConfigurazione = 10200;

// Holds the one window shared by istanza() and aperta(). A QPointer turns null by itself when the
// window is destroyed elsewhere, so neither of them is left with a dangling address.
QPointer<frm_5_Configurazione>& finestraConfigurazione() {
    static QPointer<frm_5_Configurazione> f;
    return f;
}

void compatta(QGridLayout* griglia) {
    griglia->setContentsMargins(8, 4, 8, 4);
    griglia->setVerticalSpacing(3);
}

// Matches the letters anywhere in the text and in either case, so "Altro soggetto" counts as well
// as the fixed entry. cmbqualita_Click and the completeness test in SalvaConfigurazione both go
// through here, which keeps them agreed on when the free text is required.
bool contieneAltroConfigurazione(const QString& testo) { return testo.contains(QStringLiteral("ALTRO"), Qt::CaseInsensitive); }

// Keeps a text box over the edit line of a combo box, leaving its drop-down
// button free.
class CoperturaCombo : public QObject {
public:
    // The combo is the QObject parent, so the filter is destroyed with it and the caller need not
    // keep the pointer.
    CoperturaCombo(QComboBox* combo, QWidget* copertura) : QObject(combo), combo_(combo), copertura_(copertura) {
        combo->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        // A resize moves the edit area, and the first show is when the final style and size are in
        // force; the cover is placed again on both.
        if (o == combo_ && (e->type() == QEvent::Resize || e->type() == QEvent::Show)) {
            QStyleOptionComboBox opt;
            opt.initFrom(combo_);
            // initFrom fills the general state and rectangle but not this flag. The style gives a
            // different edit area for editable and read-only combos, so it has to be set before
            // subControlRect is asked.
            opt.editable = combo_->isEditable();
            copertura_->setGeometry(combo_->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo_));
            // The combo has an edit line of its own inside the same area; raising the cover keeps
            // it on top of that sibling.
            copertura_->raise();
        }
        // The event is only observed: returning true would stop the combo from handling its own
        // resize or show.
        return false;
    }

private:
    QComboBox* combo_;
    QWidget* copertura_;
};

// The database of the program folder itself is stored as "" (the program's
// own, wherever it is installed); any other as the path shown, with "/".
QString percorsoBaseDatiDaSalvare(const QString& mostrato) {
    const QString p = mostrato.trimmed();
    if (p.isEmpty()) return QString();
    // Both sides of the comparison get the same resolving and cleaning, so spelling differences do
    // not matter: a doubled slash, as in "/dati//a.mdb", still equals "/dati/a.mdb". The
    // comparison stays sensitive to case.
    const QString locale = QDir::cleanPath(win::resolvePath(p));
    return locale == QDir::cleanPath(win::resolvePath(ConnessioneBaseDati::percorsoStandard())) ? QString() : locale;
}

void testoStatoConfigurazione(const QString& testo) {
    // The text goes to panel 1 of the main window's status bar; with no main window the call does
    // nothing.
    if (MDIFrm* m = mdiFrmCorrente()) m->StatusBar1->setPanelText(1, testo);
}

}  // namespace

// Returns the loaded window or makes a new one. A window that was unloaded but not yet destroyed
// is deleted first, and deleting a null pointer is harmless on first use. A reference kept by a
// caller ends with that window, so ask again instead of storing it.
frm_5_Configurazione& frm_5_Configurazione::istanza() {
    QPointer<frm_5_Configurazione>& f = finestraConfigurazione();
    if (!f || !f->loaded()) {
        delete f.data();
        f = new frm_5_Configurazione;
    }
    return *f;
}

// Unlike istanza(), this never creates a window: it gives null when none is loaded, for callers
// that only want to act on one already open.
frm_5_Configurazione* frm_5_Configurazione::aperta() {
    QPointer<frm_5_Configurazione>& f = finestraConfigurazione();
    return f && f->loaded() ? f.data() : nullptr;
}

// The order matters: collegaEventi stores handlers in the controls that costruisci creates, and
// would go through unset pointers if called first. Form_Load relies on both and is only hooked
// here, to run when the form loads.
frm_5_Configurazione::frm_5_Configurazione() : ui::Form(QStringLiteral("frm_5_Configurazione")) {
    setMdiChild(true);
    setKeyPreview(true);
    costruisci();
    collegaEventi();
    onLoad = [this] { Form_Load(); };
    onQueryUnload = [this](bool& cancel, int) { Form_QueryUnload(cancel); };
    onKeyPress = [this](int& k) { Form_KeyPress(k); };
    onKeyDown = [this](int& k, int s) { Form_KeyDown(k, s); };
}

// Starts from the designed size in pixels, takes off the title bar, and as an MDI child limits the
// result to the main window's visible area less a title bar and 4 pixels. The window therefore
// opens no larger than the space it has, and its frames scroll instead.
QSize frm_5_Configurazione::sizeHint() const {
    QSize dimensione(ui::pixels(kLarghezzaConfigurazione), ui::pixels(kAltezzaConfigurazione));
    // The frame's caption bar is part of the designed height.
    dimensione.rheight() -= style()->pixelMetric(QStyle::PM_TitleBarHeight);
    if (ui::MdiForm* principale = ui::mdiForm(); principale && mdiChild())
        dimensione = dimensione.boundedTo(principale->area()->viewport()->size() -
                                          QSize(0, style()->pixelMetric(QStyle::PM_TitleBarHeight) + 4));
    return dimensione;
}

// Three small factories create the named text boxes, labels and combos, and the rest places them
// in three frames inside a scroll area. Widgets get a Qt parent, which owns them, so the members
// hold plain pointers. No settings are read here; the values come in Form_Load.
void frm_5_Configurazione::costruisci() {
    auto testo = [](QWidget* padre, const char* nome, int lunghezza = 0) {
        auto* t = new ui::TextBox(padre);
        t->setName(QString::fromLatin1(nome));
        // A length of 0 means no limit is set, and the control keeps its default.
        if (lunghezza) t->setMaxLength(lunghezza);
        return t;
    };
    auto etichetta = [](QWidget* padre, const QString& didascalia) {
        auto* l = new ui::Label(padre, didascalia);
        // Keeps Qt from guessing the format, so a caption with characters that look like markup is
        // shown as written.
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    auto combo = [](QWidget* padre, const char* nome, int stile) {
        auto* c = new ui::ComboBox(padre, stile);
        c->setName(QString::fromLatin1(nome));
        return c;
    };
    // The frames scroll when the window is smaller than they are; the note
    // and the buttons stay in sight.
    auto* esterno = new QVBoxLayout(body());
    esterno->setContentsMargins(6, 4, 6, 6);
    auto* scorrimento = new QScrollArea(body());
    // Lets the content widget follow the viewport's width, so the layouts stretch with the window
    // and scrolling starts only below their minimum size.
    scorrimento->setWidgetResizable(true);
    scorrimento->setFrameShape(QFrame::NoFrame);
    auto* contenuto = new QWidget(scorrimento);
    contenuto->setAutoFillBackground(false);
    // Content and viewport paint no background of their own, otherwise they would hide the
    // gradient set on the body at the end of this method.
    scorrimento->viewport()->setAutoFillBackground(false);
    scorrimento->setWidget(contenuto);
    esterno->addWidget(scorrimento, 1);
    auto colonna = new QVBoxLayout(contenuto);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(4);

    // The operator's data.
    fraUtente = new ui::Frame(contenuto, QStringLiteral("DATI UTENTE (estremi e recapito dello studio, associazione, ... che compila la distinta)"));
    fraUtente->setName(QStringLiteral("fraUtente"));
    auto* g1 = new QGridLayout(fraUtente);
    compatta(g1);
    CmbAnagrafica = combo(fraUtente, "CmbAnagrafica", ui::vbComboDropDown);
    // The box over the list's edit line is where the declarant's name is
    // typed; it and the list's own text are kept the same (mostraSottoscritto).
    TxtSottoscritto = testo(CmbAnagrafica, "TxtSottoscritto");
    // Without a border the box blends into the combo's frame, which already surrounds it.
    TxtSottoscritto->setBorderStyle(0);
    new CoperturaCombo(CmbAnagrafica, TxtSottoscritto);
    Cmd = new ui::CommandButton(fraUtente, QStringLiteral("Anagrafica &Persone"));
    Cmd->setName(QStringLiteral("Cmd"));
    g1->addWidget(etichetta(fraUtente, QStringLiteral("Il sottoscritto...........")), 0, 0);
    g1->addWidget(CmbAnagrafica, 0, 1, 1, 4);
    g1->addWidget(Cmd, 0, 5);
    ui::setTabAfterFields({Cmd});
    cmbqualita = combo(fraUtente, "cmbqualita", ui::vbComboDropDownList);
    txtQualitaAltro = testo(fraUtente, "txtQualitaAltro", 60);
    g1->addWidget(etichetta(fraUtente, QStringLiteral("In qualità di ............")), 1, 0);
    g1->addWidget(cmbqualita, 1, 1, 1, 5);
    g1->addWidget(txtQualitaAltro, 2, 1, 1, 5);
    txtIndirizzo = testo(fraUtente, "txtIndirizzo");
    g1->addWidget(etichetta(fraUtente, QStringLiteral("Indirizzo e/o e-mail......")), 3, 0);
    g1->addWidget(txtIndirizzo, 3, 1, 1, 5);
    txtComune = testo(fraUtente, "txtComune", 30);
    TxtProvincia = testo(fraUtente, "TxtProvincia", 2);
    txtCAP = testo(fraUtente, "txtCAP", 5);
    // The cast takes it for granted that the editor of these boxes is a QLineEdit; a multi-line
    // box in this list would make it invalid.
    for (ui::TextBox* t : {TxtProvincia, txtCAP}) static_cast<QLineEdit*>(t->editor())->setAlignment(Qt::AlignCenter);
    g1->addWidget(etichetta(fraUtente, QStringLiteral("Comune...................")), 4, 0);
    g1->addWidget(txtComune, 4, 1);
    g1->addWidget(etichetta(fraUtente, QStringLiteral("Provincia:")), 4, 2);
    g1->addWidget(TxtProvincia, 4, 3);
    g1->addWidget(etichetta(fraUtente, QStringLiteral("CAP:")), 4, 4);
    g1->addWidget(txtCAP, 4, 5);
    txtStato = testo(fraUtente, "txtStato");
    // Never shown nor edited: the fixed country value is there because VerificaComune takes this
    // box as its first argument.
    txtStato->setText(QStringLiteral("I"));
    txtStato->setVisible(false);
    txtTelefono = testo(fraUtente, "txtTelefono", 15);
    g1->addWidget(etichetta(fraUtente, QStringLiteral("Telefono..................")), 5, 0);
    g1->addWidget(txtTelefono, 5, 1);
    txtCodFiscale = testo(fraUtente, "txtCodFiscale", 16);
    static_cast<QLineEdit*>(txtCodFiscale->editor())->setAlignment(Qt::AlignCenter);
    g1->addWidget(etichetta(fraUtente, QStringLiteral("Codice Fiscale")), 5, 2);
    g1->addWidget(txtCodFiscale, 5, 3, 1, 3);
    txtUserID = testo(fraUtente, "txtUserID", 8);
    g1->addWidget(etichetta(fraUtente, QStringLiteral("UserID.....................")), 6, 0);
    g1->addWidget(txtUserID, 6, 1);
    g1->setColumnStretch(1, 3);
    g1->setColumnStretch(3, 1);
    g1->setColumnStretch(5, 1);
    // Yellow is what the note at the bottom calls mandatory, but it is only a colour. The real
    // test is the expression in SalvaConfigurazione, so a field added here must be added there as
    // well if its absence is to be reported.
    for (ui::Control* c : std::initializer_list<ui::Control*>{CmbAnagrafica, TxtSottoscritto, cmbqualita, txtIndirizzo, txtComune,
                                                              TxtProvincia, txtCAP, txtTelefono, txtCodFiscale, txtUserID})
        c->setBackColor(ui::vbYellow);
    colonna->addWidget(fraUtente);

    // The cover-sheet defaults.
    fraDistinta = new ui::Frame(contenuto, QStringLiteral("Dati Distinta"));
    fraDistinta->setName(QStringLiteral("fraDistinta"));
    auto* g2 = new QGridLayout(fraDistinta);
    compatta(g2);
    cmbCCIAA = combo(fraDistinta, "cmbCCIAA", ui::vbComboDropDownList);
    TXTPCCIAA = testo(fraDistinta, "TXTPCCIAA", 2);
    // Not typed by the user: the click handler of cmbCCIAA puts the chosen row's code here, and
    // this text is what gets saved.
    TXTPCCIAA->setEnabled(false);
    static_cast<QLineEdit*>(TXTPCCIAA->editor())->setAlignment(Qt::AlignCenter);
    g2->addWidget(etichetta(fraDistinta, QStringLiteral("CCIAA abitualmente destinataria:")), 0, 0);
    g2->addWidget(cmbCCIAA, 0, 1);
    g2->addWidget(etichetta(fraDistinta, QStringLiteral("Provincia:")), 0, 2);
    g2->addWidget(TXTPCCIAA, 0, 3);
    cModoBollo = combo(fraDistinta, "cModoBollo", ui::vbComboDropDownList);
    g2->addWidget(etichetta(fraDistinta, QStringLiteral("Modo bollo:")), 1, 0);
    g2->addWidget(cModoBollo, 1, 1, 1, 3);
    lblEstremiAutorizzazione = etichetta(fraDistinta, QStringLiteral("Estremi di autorizzazione:"));
    lblEstremiAutorizzazione->setName(QStringLiteral("lblEstremiAutorizzazione"));
    txtEstremiAutorizzazione = testo(fraDistinta, "txtEstremiAutorizzazione", 73);
    // The authorisation label and box start disabled and grey; cModoBollo_Click opens them when
    // the chosen code is "O" and closes them for another one.
    lblEstremiAutorizzazione->setEnabled(false);
    txtEstremiAutorizzazione->setEnabled(false);
    txtEstremiAutorizzazione->setBackColor(ui::vbButtonFace);
    g2->addWidget(lblEstremiAutorizzazione, 2, 0);
    g2->addWidget(txtEstremiAutorizzazione, 2, 1, 1, 3);
    g2->setColumnStretch(1, 1);
    colonna->addWidget(fraDistinta);

    // The program's paths and addresses.
    fraSoftware = new ui::Frame(contenuto, QStringLiteral("Configurazione software"));
    fraSoftware->setName(QStringLiteral("fraSoftware"));
    auto* g3 = new QGridLayout(fraSoftware);
    compatta(g3);
    lblPathDBAnagrafiche = etichetta(fraSoftware, QStringLiteral("Percorso DB anagrafiche"));
    lblPathDBAnagrafiche->setName(QStringLiteral("lblPathDBAnagrafiche"));
    txtPathDBAnagrafiche = testo(fraSoftware, "txtPathDBAnagrafiche");
    // The path is shown but cannot be edited: Form_Load reads it from the database.
    txtPathDBAnagrafiche->setLocked(true);
    g3->addWidget(lblPathDBAnagrafiche, 0, 0);
    g3->addWidget(txtPathDBAnagrafiche, 0, 1, 1, 2);
    txtPathDBZelvo = testo(fraSoftware, "txtPathDBZelvo");
    // A hidden carrier: Form_Load puts the current database path in it and SalvaConfigurazione
    // takes the value for PATH_DB_ZELVO from it.
    txtPathDBZelvo->setVisible(false);
    cmbDrive = combo(fraSoftware, "cmbDrive", ui::vbComboDropDown);
    cmbDrive->setBackColor(ui::vbYellow);
    txtDrive = testo(fraSoftware, "txtDrive", 1);
    // The combo shows a caption for the user, while this hidden one-character box holds the bare
    // letter that is checked and saved. The handlers of cmbDrive and txtDrive keep the two in
    // step.
    txtDrive->setVisible(false);
    auto* lblDrive = etichetta(fraSoftware, QStringLiteral("Drive per la cartella \"SPEDIX/DATI\" della pratica telematica......"));
    g3->addWidget(lblDrive, 1, 0, 1, 2);
    g3->addWidget(cmbDrive, 1, 2);
    txtExeVesk = testo(fraSoftware, "txtExeVesk");
    cmdSfoglia = new ui::CommandButton(fraSoftware, QStringLiteral("&Sfoglia"));
    cmdSfoglia->setName(QStringLiteral("cmdSfoglia"));
    g3->addWidget(etichetta(fraSoftware, QStringLiteral("Sw di firma digitale.....")), 2, 0);
    g3->addWidget(txtExeVesk, 2, 1);
    g3->addWidget(cmdSfoglia, 2, 2);
    auto* intestazione = etichetta(fraSoftware, QStringLiteral("Indirizzi Internet:"));
    intestazione->setFontBold(true);
    g3->addWidget(intestazione, 3, 0);
    txtDOC = testo(fraSoftware, "txtDOC");
    g3->addWidget(etichetta(fraSoftware, QStringLiteral("Documentazione di supporto.........")), 4, 0);
    g3->addWidget(txtDOC, 4, 1, 1, 2);
    txtVarnisol = testo(fraSoftware, "txtVarnisol");
    g3->addWidget(etichetta(fraSoftware, QStringLiteral("Varnisol................................")), 5, 0);
    g3->addWidget(txtVarnisol, 5, 1, 1, 2);
    lblZelvo = etichetta(fraSoftware, QString());
    lblZelvo->setName(QStringLiteral("lblZelvo"));
    txtZelvo = testo(fraSoftware, "txtZelvo");
    g3->addWidget(lblZelvo, 6, 0);
    g3->addWidget(txtZelvo, 6, 1, 1, 2);
    CheckControlloAggiornamentiAvvio = new ui::CheckBox(fraSoftware, QStringLiteral("Controllo degli aggiornamenti all'avvio"));
    CheckControlloAggiornamentiAvvio->setName(QStringLiteral("CheckControlloAggiornamentiAvvio"));
    g3->addWidget(CheckControlloAggiornamentiAvvio, 7, 0, 1, 3);
    lblProxy1 = etichetta(fraSoftware,
                          QStringLiteral("Configurazione del proxy-server per l'accesso ad Internet tramite autenticazione utente:"));
    lblAsterisco1 = etichetta(fraSoftware, QStringLiteral("(*)"));
    lblProxy2 = etichetta(fraSoftware, QStringLiteral("Parametri necessari per coloro che accedono ad Internet tramite un server "
                                                      "proxy specificando username e password"));
    lblAsterisco2 = etichetta(fraSoftware, QStringLiteral("(*)"));
    for (ui::Label* l : {lblProxy1, lblProxy2}) l->setWordWrap(true);
    g3->addWidget(lblProxy1, 8, 0, 1, 2);
    g3->addWidget(lblAsterisco1, 8, 2);
    lblUserProxy = etichetta(fraSoftware, QStringLiteral("Username....."));
    txtUserProxy = testo(fraSoftware, "txtUserProxy");
    lblPWProxy = etichetta(fraSoftware, QStringLiteral("Password....."));
    txtPWProxy = testo(fraSoftware, "txtPWProxy");
    txtPWProxy->setPasswordChar(QStringLiteral("*"));
    auto* credenziali = new QHBoxLayout;
    credenziali->addWidget(txtUserProxy, 1);
    credenziali->addWidget(lblPWProxy);
    credenziali->addWidget(txtPWProxy, 1);
    g3->addWidget(lblUserProxy, 9, 0);
    g3->addLayout(credenziali, 9, 1, 1, 2);
    g3->addWidget(lblProxy2, 10, 0, 1, 2);
    g3->addWidget(lblAsterisco2, 10, 2);
    g3->setColumnStretch(1, 1);
    colonna->addWidget(fraSoftware);
    // Only the height scrolls: the window keeps the width its fields need.
    scorrimento->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the horizontal bar switched off, fields past the right edge could not be reached. The
    // minimum width therefore covers the content plus the vertical bar, which takes its room from
    // the same width.
    scorrimento->setMinimumWidth(contenuto->minimumSizeHint().width() + scorrimento->verticalScrollBar()->sizeHint().width());

    auto* nota = etichetta(body(), QStringLiteral("I campi in giallo sono obbligatori per procedere allo scarico delle pratiche"));
    nota->setFontBold(true);
    esterno->addWidget(nota);
    auto* pulsanti = new QHBoxLayout;
    cmdOK = new ui::CommandButton(body(), QStringLiteral("&OK"));
    cmdOK->setName(QStringLiteral("cmdOK"));
    cmdChiudi = new ui::CommandButton(body(), QStringLiteral("&Chiudi"));
    cmdChiudi->setName(QStringLiteral("cmdChiudi"));
    pulsanti->addStretch();
    pulsanti->addWidget(cmdOK);
    pulsanti->addWidget(cmdChiudi);
    pulsanti->addStretch();
    esterno->addLayout(pulsanti);
    // Used by cmdSfoglia_Click when there is no main window whose dialog can be shared.
    cdlConfigurazione = new ui::CommonDialog(this, QStringLiteral("cdlConfigurazione"));

    mnuConfigurazione = addMenu(QStringLiteral("mnuConfigurazione"), QStringLiteral("&CONFIGURAZIONE"));
    mnuConfigurazioneApri = mnuConfigurazione->add(QStringLiteral("mnuConfigurazioneApri"), QStringLiteral("&Apri"));
    // The entry joins a menu array at index 0, and that index is what the shared click handler
    // receives.
    mnuConfigurazioneApriElenco.add(
        0, mnuConfigurazioneApri->add(QStringLiteral("mnuConfigurazioneApriElenco"), QStringLiteral("Configurazione base")));
    mnuConfigurazioneSalva = mnuConfigurazione->add(QStringLiteral("mnuConfigurazioneSalva"), QStringLiteral("&Salva"));
    mnuConfigurazioneSalvaConNome =
        mnuConfigurazione->add(QStringLiteral("mnuConfigurazioneSalvaConNome"), QStringLiteral("Salva con &nome..."));
    mnuConfigurazioneElimina = mnuConfigurazione->add(QStringLiteral("mnuConfigurazioneElimina"), QStringLiteral("&Elimina"));
    mnuConfigurazioneEsci = mnuConfigurazione->add(QStringLiteral("mnuConfigurazioneEsci"), QStringLiteral("&Esci"));

    // The background: a pale picture over the whole window.
    body()->setAutoFillBackground(true);
    QLinearGradient sfondo(0, 0, 0, 1);
    // In object mode the coordinates run from 0 to 1 over the painted area, so the line from (0,0)
    // to (0,1) shades from top to bottom whatever the window's size.
    sfondo.setCoordinateMode(QGradient::ObjectMode);
    sfondo.setColorAt(0, QColor(236, 242, 250));
    sfondo.setColorAt(1, QColor(205, 220, 240));
    QPalette tavolozza = body()->palette();
    tavolozza.setBrush(QPalette::Window, QBrush(sfondo));
    body()->setPalette(tavolozza);
}

// Connects the controls to the form. Most text boxes only report an edit through segnaModifica;
// boxes that mirror another control, such as TxtSottoscritto and txtDrive, have handlers of their
// own and are left out of the first list.
void frm_5_Configurazione::collegaEventi() {
    for (ui::TextBox* t : {txtCAP, txtCodFiscale, txtComune, txtDOC, txtEstremiAutorizzazione, txtExeVesk, txtIndirizzo, txtPathDBZelvo,
                           TXTPCCIAA, TxtProvincia, txtPWProxy, txtQualitaAltro, txtTelefono, txtVarnisol, txtUserID, txtZelvo,
                           txtUserProxy})
        t->onChange = [this] { segnaModifica(); };
    CheckControlloAggiornamentiAvvio->onClick = [this] {
        // Counts also while loading; the end of loading clears it.
        modificato_ = true;
        // Called even when saving is already enabled, because this is also what opens or closes
        // the proxy fields according to the new state of the check box.
        ImpostaStatoModifica(true);
    };
    CmbAnagrafica->onClick = [this] {
        mostraSottoscritto(CmbAnagrafica->text());
        segnaModifica();
    };
    // A name typed in the box (or in the list's edit line, reached by Tab)
    // is the declarant, as a choice from the list is.
    TxtSottoscritto->onChange = [this] {
        // Set while mostraSottoscritto writes to the two controls. Without this test the box would
        // update the list, the list would update the box again, and filling the form would count
        // as typing.
        if (allineaSottoscritto_) return;
        mostraSottoscritto(TxtSottoscritto->text());
        segnaModifica();
    };
    CmbAnagrafica->onChange = [this] {
        if (allineaSottoscritto_) return;
        mostraSottoscritto(CmbAnagrafica->text());
        segnaModifica();
    };
    cmbqualita->onClick = [this] { cmbqualita_Click(); };
    // No segnaModifica is needed here: TXTPCCIAA reports its own change, and that marks the form
    // as modified.
    cmbCCIAA->onClick = [this] { TXTPCCIAA->setText(commonCombo::GetCodiceCombo(*cmbCCIAA)); };
    cModoBollo->onClick = [this] { cModoBollo_Click(); };
    cmbDrive->onChange = [this] {
        const QChar lettera = win::driveOfCaption(cmbDrive->text());
        // When the caption yields no drive, the first typed character is used in upper case: "d"
        // becomes "D". Whether that letter is acceptable is left to txtDrive_Change.
        txtDrive->setText(lettera.isNull() ? cmbDrive->text().left(1).toUpper() : QString(lettera));
        segnaModifica();
    };
    cmbDrive->onClick = [this] { cmbDrive_Click(); };
    txtDrive->onChange = [this] { txtDrive_Change(); };
    txtComune->onLostFocus = [this] { txtComune_LostFocus(); };
    txtIndirizzo->onLostFocus = [this] {
        QString messaggio;
        txtIndirizzo->setText(commonControlloInput::trasformaTestoIMF(txtIndirizzo->text(), messaggio));
    };
    // The fields' own key filters, after the window's.
    auto filtro = [this](ui::TextBox* t, void (*f)(int&), bool ancheInCaricamento = false) {
        // The filter and the flag are captured by copy, since the parameters of filtro are gone by
        // the time a key is pressed. The filter gets the key by reference, so it can change or
        // drop it.
        t->onKeyPress = [this, f, ancheInCaricamento](int& k) {
            if (!inCaricamento_ || ancheInCaricamento) f(k);
        };
    };
    filtro(txtCAP, commonControlloInput::FiltroPassaNumeri);
    filtro(txtTelefono, commonControlloInput::FiltroPassaNumeri);
    filtro(TxtProvincia, commonControlloInput::FiltroPassaLettere);
    for (ui::TextBox* t : {txtCodFiscale, txtComune, txtEstremiAutorizzazione, txtUserID})
        filtro(t, commonControlloInput::FiltroPassaCaratteri);
    // The address has its own character set, the same one Form_KeyPress applies to it, and its
    // filter also works while the form is loading.
    filtro(txtIndirizzo, commonControlloInput::FiltroPassaCaratteriIMF, true);

    Cmd->onClick = [this] { Cmd_Click(); };
    cmdSfoglia->onClick = [this] { cmdSfoglia_Click(); };
    cmdOK->onClick = [this] { cmdOK_Click(); };
    // Closing from the button or the menu goes through unload(), so the checks and the question in
    // Form_QueryUnload apply here too and may keep the window open.
    cmdChiudi->onClick = [this] { unload(); };
    mnuConfigurazioneApriElenco.handle(&ui::Menu::onClick, [this](int i) { mnuConfigurazioneApriElenco_Click(i); });
    mnuConfigurazioneSalva->onClick = [this] { cmdOK_Click(); };
    mnuConfigurazioneSalvaConNome->onClick = [this] { mnuConfigurazioneSalvaConNome_Click(); };
    mnuConfigurazioneElimina->onClick = [this] { mnuConfigurazioneElimina_Click(); };
    mnuConfigurazioneEsci->onClick = [this] { unload(); };
}

// Copies the globals into the controls in an order that matters: the drive list before the drive,
// the lists before the texts that depend on the chosen row, and the reset of the modified state
// near the end, after the assignments that could set it.
void frm_5_Configurazione::Form_Load() {
    Globali& g = globali();
    Icone::ImpostaIconaEdizione(*this);
    // The designed width suits another font: never narrower than the fields.
    const int bordi = mdiChild() ? 2 * style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth) : 0;
    moveTwips(0, 0, std::max<long>(kLarghezzaConfigurazione, ui::twips(minimumSizeHint().width() + bordi)), kAltezzaConfigurazione);
    setCaption(QStringLiteral("(5) Configurazione di ") + g.nomeApplicazione);
    lblZelvo->setCaption(QStringLiteral("Aggiornamenti di ") + g.nomeApplicazione + QStringLiteral(".........."));
    CaricaElencoDrive();
    // From here segnaModifica does nothing, and txtDrive_Change mirrors the letter into the list
    // instead of checking it. The flag must be cleared before the form is handed to the user, or
    // their edits would go unnoticed.
    inCaricamento_ = true;
    txtCodFiscale->setText(g.cfgCodFiscale);
    txtUserID->setText(g.cfgUserID);
    txtIndirizzo->setText(g.cfgIndirizzo);
    txtComune->setText(g.cfgComune);
    TxtProvincia->setText(g.cfgProvincia);
    txtCAP->setText(g.cfgCAP);
    // The saved municipality counts as already looked up, so just passing through the field does
    // not start a search that could replace the saved postcode.
    comuneCercato_ = g.cfgComune;
    txtTelefono->setText(g.cfgTelefono);
    TXTPCCIAA->setText(g.cfgPCCIAA);
    // These lists come from database tables and stay unfilled without a connection. The province
    // code was put in TXTPCCIAA above because it tells the lookup which row to select.
    if (g.dbZelvo) {
        commonCombo::CaricaComboLookup(*cmbCCIAA, QStringLiteral("TABELLA_PRV"), QStringLiteral("CODICE"), QStringLiteral("DESCRIZIONE"),
                                       TXTPCCIAA->text(), false);
        commonCombo::CaricaComboLookup(*cModoBollo, QStringLiteral("TABELLA_BOL"), QStringLiteral("CODICE"),
                                       QStringLiteral("DESCRIZIONE"), g.cfgModoBollo, false);
        CaricaElencoQualita();
        CaricaElencoPersone(0);
    }
    // Set after the list of stamp modes has been filled, since cModoBollo_Click writes to this
    // same box.
    txtEstremiAutorizzazione->setText(g.cfgEstremiAutorizzazione);
    txtExeVesk->setText(g.cfgFirma);
    txtDOC->setText(g.cfgDoc);
    txtVarnisol->setText(g.cfgIndirizzoServizio);
    // Shown as a path of this machine, with "/".
    txtPathDBZelvo->setText(win::resolvePath(g.percorsoDB));
    commonCombo::SelezionaDescrizioneCombo(*cmbqualita, g.cfgQualitaDi);
    // The box is enabled or not by cmbqualita_Click, so the capacity has to be selected first. For
    // a capacity without "ALTRO" the saved free text is not shown.
    if (txtQualitaAltro->enabled()) txtQualitaAltro->setText(g.cfgQualitaDiAltro);
    mostraSottoscritto(g.cfgDenominazione);

    // Read afresh from the database at every load, not taken from the profile; an empty result
    // greys the box and its label.
    g.percorsoDBAnagrafiche = commonDB::LeggiPercorsoArchivioAnagrafiche(g.dbZelvo);
    txtPathDBAnagrafiche->setText(win::resolvePath(g.percorsoDBAnagrafiche));
    const bool archivio = !g.percorsoDBAnagrafiche.isEmpty();
    txtPathDBAnagrafiche->setBackColor(archivio ? ui::vbWhite : ui::vbButtonFace);
    lblPathDBAnagrafiche->setEnabled(archivio);

    // Still during loading, so txtDrive_Change turns the letter into the caption shown by cmbDrive
    // and does not test it.
    txtDrive->setText(g.cfgDrive);
    txtZelvo->setText(g.cfgIndirizzoAggiornamenti);
    CheckControlloAggiornamentiAvvio->setValue(vb::val(g.cfgAggiornamentoAllAvvio) != 0 ? ui::vbChecked : ui::vbUnchecked);
    txtUserProxy->setText(g.cfgUtenteProxy);
    txtPWProxy->setText(g.cfgPasswordProxy);

    // Long texts are shown from their start.
    for (ui::TextBox* t : {txtIndirizzo, txtExeVesk, txtDOC, txtVarnisol, txtZelvo, txtPathDBAnagrafiche}) t->setSelStart(0);
    inCaricamento_ = false;
    // This member is 2 from the end of loading until a successful save sets it to 1.
    ultimoTasto_ = 2;
    modificato_ = false;
    // Besides disabling the save commands, this gives the proxy fields the state that matches the
    // check box loaded above.
    ImpostaStatoModifica(false);
    CaricaElencoConfigurazioni();
}

// Looks up the municipality's data when the field loses the focus. An empty name is left alone,
// and an unchanged name is searched again only if the postcode is empty, for instance after the
// user has deleted it.
void frm_5_Configurazione::txtComune_LostFocus() {
    const QString comune = txtComune->text();
    if (comune.isEmpty()) return;
    // The municipality already looked up keeps the postcode the user typed.
    if (comune == comuneCercato_ && !txtCAP->text().isEmpty()) return;
    // The search keeps a street postcode of the place it finds (50122 for
    // the general 50100), as every address of the program does.
    commonCombo::RicercaComune(*txtComune, *TxtProvincia, txtCAP, false);
    // Read back from the box after the search, which receives the box itself, so the comparison
    // next time is with the text then on display.
    comuneCercato_ = txtComune->text();
}

namespace {
// How the list shows a drive letter: as the folder it stands for.
QString didascaliaDrive(const QString& lettera) {
    for (const win::Drive& d : win::drives())
        if (QString(d.letter).compare(lettera.left(1), Qt::CaseInsensitive) == 0) return win::driveCaption(d);
    // A drive not present on this machine still gets a caption, so a saved letter is not lost from
    // view: "x" becomes "X:".
    return lettera.left(1).toUpper() + QLatin1Char(':');
}
}  // namespace

void frm_5_Configurazione::CaricaElencoDrive() {
    cmbDrive->clear();
    for (const win::Drive& d : win::drives()) {
        // Drive A is not offered; txtDrive_Change would refuse its letter, as it accepts C to Z.
        if (d.letter == QLatin1Char('A')) continue;
        cmbDrive->addItem(win::driveCaption(d));
    }
}

// The blank row comes first, so that no capacity can be chosen, then the table's descriptions,
// then the fixed "other" entry. Rows read before a database error stay in the list.
void frm_5_Configurazione::CaricaElencoQualita() {
    cmbqualita->clear();
    cmbqualita->addItem(QString());
    // A missing capacity table leaves the two fixed items.
    try {
        auto rs = globali().dbZelvo->openRecordset(QStringLiteral("SELECT  DESCRIZIONE FROM TABELLA_FIR"), dao::dbOpenSnapshot);
        for (; !rs->eof(); rs->moveNext()) cmbqualita->addItem(rs->value(QStringLiteral("DESCRIZIONE")).toText());
        rs->close();
    } catch (const vb::Errore&) {
    }
    // Its text contains "ALTRO", which is what makes cmbqualita_Click open the free-text box.
    // Changing the wording without that word would break the link.
    cmbqualita->addItem(kAltro);
}

// Refills the list of persons and, when given an id above 0, selects that person; 0 means no
// selection. The id is kept as item data because two persons can share the same name.
void frm_5_Configurazione::CaricaElencoPersone(long idPersona) {
    CmbAnagrafica->clear();
    CmbAnagrafica->addItem(QString());
    // The blank row carries 0, which stands for no person in this method.
    CmbAnagrafica->setItemData(0, 0);
    int daScegliere = -1;
    try {
        auto rs = globali().dbZelvo->openRecordset(QStringLiteral("SELECT cognome, nome,idpersona FROM ANAGRAFICA_PERSONE_FISICHE ORDER BY cognome"),
                                                   dao::dbOpenSnapshot);
        for (; !rs->eof(); rs->moveNext()) {
            const long id = rs->value(QStringLiteral("idpersona")).toLong();
            CmbAnagrafica->addItem(rs->value(QStringLiteral("cognome")).toText() + QLatin1Char(' ') +
                                   rs->value(QStringLiteral("nome")).toText());
            // The row just added is the last one, at listCount() - 1; with the blank row at 0, the
            // first person is at index 1.
            CmbAnagrafica->setItemData(CmbAnagrafica->listCount() - 1, id);
            if (idPersona > 0 && id == idPersona) daScegliere = CmbAnagrafica->listCount() - 1;
        }
        rs->close();
    } catch (const vb::Errore&) {
        // Without the person registry the list holds its empty item.
    }
    // Selected after the reading is finished, so the click handler it may start works on a full
    // list. With -1 the selection is not touched.
    if (daScegliere >= 0) CmbAnagrafica->setListIndex(daScegliere);
}

// The argument decides only whether saving is possible. The proxy fields follow the check box
// alone, so every call brings them up to date, even one made for an unrelated edit.
void frm_5_Configurazione::ImpostaStatoModifica(bool attivo) {
    cmdOK->setEnabled(attivo);
    mnuConfigurazioneSalva->setEnabled(attivo);
    const bool proxy = CheckControlloAggiornamentiAvvio->value() == ui::vbChecked;
    for (ui::TextBox* t : {txtUserProxy, txtPWProxy}) {
        t->setEnabled(proxy);
        t->setBackColor(proxy ? ui::vbWindowBackground : ui::vbButtonFace);
    }
    for (ui::Label* l : {lblUserProxy, lblPWProxy, lblProxy1, lblProxy2, lblAsterisco1, lblAsterisco2}) l->setEnabled(proxy);
}

// Makes the declarant's name the same in the list and in the box over it, with the guard raised so
// that their change handlers return at once.
void frm_5_Configurazione::mostraSottoscritto(const QString& nome) {
    allineaSottoscritto_ = true;
    // A control that already shows the name is not rewritten: setting the text again would move
    // the caret to the end while the user is typing in the middle.
    if (CmbAnagrafica->text() != nome) CmbAnagrafica->setText(nome);
    if (TxtSottoscritto->text() != nome) TxtSottoscritto->setText(nome);
    allineaSottoscritto_ = false;
}

// The common path for edits: ignored while Form_Load fills the controls, otherwise it records the
// change and enables OK and Save.
void frm_5_Configurazione::segnaModifica() {
    if (inCaricamento_) return;
    modificato_ = true;
    ImpostaStatoModifica(true);
}

void frm_5_Configurazione::cmbqualita_Click() {
    if (contieneAltroConfigurazione(cmbqualita->text())) {
        txtQualitaAltro->setEnabled(true);
        txtQualitaAltro->setBackColor(ui::vbYellow);
    } else {
        txtQualitaAltro->setBackColor(ui::vbButtonFace);
        // The text is emptied as well as disabled, so an explanation typed for "ALTRO" is not
        // saved with another capacity.
        txtQualitaAltro->setText(QString());
        txtQualitaAltro->setEnabled(false);
    }
    segnaModifica();
}

void frm_5_Configurazione::cModoBollo_Click() {
    // Set directly, without the loading test of segnaModifica; Form_Load clears the flag after the
    // lists are filled.
    modificato_ = true;
    ImpostaStatoModifica(true);
    if (commonCombo::GetCodiceCombo(*cModoBollo).toUpper() == QStringLiteral("O")) {
        lblEstremiAutorizzazione->setEnabled(true);
        // Takes the text last loaded or saved. Switching from "O" to another mode and back
        // therefore restores that one, and anything typed in between and not saved is lost.
        txtEstremiAutorizzazione->setText(globali().cfgEstremiAutorizzazione);
        txtEstremiAutorizzazione->setEnabled(true);
        txtEstremiAutorizzazione->setBackColor(ui::vbWhite);
    } else {
        lblEstremiAutorizzazione->setEnabled(false);
        txtEstremiAutorizzazione->setText(QString());
        txtEstremiAutorizzazione->setEnabled(false);
        txtEstremiAutorizzazione->setBackColor(ui::vbButtonFace);
    }
}

// Handles a choice from the list, while the change handler deals with typed text. A drive that is
// unknown or not ready is reported and replaced by C, and the method leaves without marking the
// edit itself.
void frm_5_Configurazione::cmbDrive_Click() {
    const QChar lettera = win::driveOfCaption(cmbDrive->list(cmbDrive->listIndex()));
    txtDrive->setText(lettera.isNull() ? QString() : QString(lettera));
    if (lettera.isNull() || !win::driveReady(lettera)) {
        ui::msgBox(QStringLiteral("Il drive selezionato non è pronto") + kACapoConfigurazione + QStringLiteral("E' possibile che sia un lettore CD/DVD;") + kACapoConfigurazione +
                       QStringLiteral("Oppure che l'utente non abbia i permessi di scrittura."),
                   ui::vbCritical, QStringLiteral("I/O ERROR"));
        // Falls back to drive C; the letter in txtDrive follows through the change handler of
        // cmbDrive.
        cmbDrive->setText(didascaliaDrive(QStringLiteral("C")));
        return;
    }
    segnaModifica();
}

void frm_5_Configurazione::txtDrive_Change() {
    const QString testo = txtDrive->text();
    // An empty letter is accepted without a message. It is also the state left by the refusal
    // below, so clearing the box does not lead to a second warning.
    if (testo.isEmpty()) return;
    if (inCaricamento_) {
        cmbDrive->setText(didascaliaDrive(testo));
        return;
    }
    const int codice = testo.at(0).unicode();
    // Codes 67 to 90 are the capitals C to Z: "B" is 66 and "c" is 99, and both are refused. Typed
    // letters are already raised to upper case by the handler of cmbDrive.
    if (codice >= 67 && codice <= 90) {
        segnaModifica();
    } else {
        ui::msgBox(QStringLiteral("Valore non valido!") + kACapoConfigurazione + QStringLiteral("Deve essere specificata una lettera (C...Z)"),
                   ui::vbExclamation);
        txtDrive->setText(QString());
    }
}

// Sees the keys before the focused control and applies the general filter, changing the key
// through the reference. The exempt fields hold addresses, paths or credentials, where the filter
// could alter characters that matter.
void frm_5_Configurazione::Form_KeyPress(int& keyAscii) {
    ui::Control* attivo = activeControl();
    // Addresses, the documentation entry and the proxy credentials are typed as they are.
    for (ui::Control* libero : std::initializer_list<ui::Control*>{txtVarnisol, txtZelvo, txtUserProxy, txtPWProxy, txtDOC})
        if (attivo == libero) return;
    if (attivo == txtIndirizzo)
        commonControlloInput::FiltroPassaCaratteriIMF(keyAscii);
    else
        commonControlloInput::FiltroPassaCaratteri(keyAscii);
}

void frm_5_Configurazione::Form_KeyDown(int& keyCode, int) {
    if (keyCode != ui::vbKeyF12) return;
    CreaPacchettoAssistenza();
}

// Shared by OK and by closing. An empty code passes here, because its absence is dealt with by the
// completeness test; a wrong one is reported and gets the focus so it can be corrected.
bool frm_5_Configurazione::codiceFiscaleAccettato(const QString& titolo) {
    if (txtCodFiscale->text().isEmpty() || commonCodiceFiscale::verificaCodiceFiscale(txtCodFiscale->text())) return true;
    ui::msgBox(QStringLiteral("Codice fiscale errato."), ui::vbExclamation, titolo);
    txtCodFiscale->setFocus();
    return false;
}

// Chooses how much to check before saving. Without a province or a municipality there is no place
// to verify, and SalvaConfigurazione reports the gap itself. With both, the postcode must have 5
// characters, so "5012" is stopped, and VerificaComune must accept the place.
void frm_5_Configurazione::cmdOK_Click() {
    if (!codiceFiscaleAccettato(QStringLiteral("Controllo codice fiscale"))) return;
    if (TxtProvincia->text().isEmpty() || txtComune->text().isEmpty()) {
        SalvaConfigurazione();
    } else if (txtCAP->text().size() == 5) {
        if (commonControlloInput::VerificaComune(txtStato, *TxtProvincia, *txtComune, caption())) SalvaConfigurazione();
    } else {
        ui::msgBox(QStringLiteral("Il CAP inserito è incompleto!"), ui::vbInformation, QStringLiteral("Configurazione"));
    }
}

// Returns true only when the whole list of keys has been written; false means the user wants to go
// on editing or a write failed. Form_QueryUnload passes false for chiudi, because the window is
// already unloading and must not be unloaded again from inside.
bool frm_5_Configurazione::SalvaConfigurazione(bool chiudi) {
    Globali& g = globali();
    // The free-text description counts only when the chosen capacity contains "ALTRO"; for other
    // capacities that box is empty by design and must not make the data incomplete.
    const bool completa = !CmbAnagrafica->text().isEmpty() && !cmbqualita->text().isEmpty() && !txtIndirizzo->text().isEmpty() &&
                          !txtComune->text().isEmpty() && !TxtProvincia->text().isEmpty() && !txtTelefono->text().isEmpty() &&
                          !txtCodFiscale->text().isEmpty() && !txtUserID->text().isEmpty() && !txtDrive->text().isEmpty() &&
                          (!contieneAltroConfigurazione(cmbqualita->text()) || !txtQualitaAltro->text().isEmpty());
    if (completa) {
        g.configurazioneCompleta = true;
        // The start's warning in the status bar no longer holds.
        if (g.dbZelvo) testoStatoConfigurazione(QStringLiteral("Configurazione SW scelta: ") + Avvio::etichettaProfilo());
        CaricaElencoConfigurazioni();
    } else {
        const int risposta = ui::msgBox(
            QStringLiteral("Le informazioni inserite NON sono complete.") + kACapoConfigurazione +
                QStringLiteral("Devono essere valorizzati TUTTI i campi indicati in giallo!") + kACapoConfigurazione +
                QStringLiteral("La mancanza di tali dati  bloccherà la fase di preparazione della pratica.") + kACapoConfigurazione + QStringLiteral("Completarli ora?"),
            ui::vbCritical | ui::vbYesNo, QStringLiteral("Configurazione prodotto"));
        // Yes means going back to the fields: nothing has been written yet and the completeness
        // flag keeps its value. No goes on and saves the incomplete data.
        if (risposta == ui::vbYes) return false;
        g.configurazioneCompleta = false;
        testoStatoConfigurazione(QStringLiteral("Parametri di configurazione non completi !"));
    }

    // One key after the other; a failed write stops at that key.
    struct Chiave {
        QString sezione;
        QString nome;
        QString valore;
        // Run after the key has been written, so a global changes only once its value is in the
        // file. If the fifth write fails, the first four globals are updated and the others keep
        // their old values.
        std::function<void()> aggiorna;
        // Filled when the user should read something clearer than the key's name; when empty, the
        // message uses the name.
        QString nomeNelMessaggio;
    };
    // These locals are read by the lambdas in the list, which capture by reference. They must stay
    // in scope until the loop has run, and the list must not outlive this method.
    const QString modoBollo = commonCombo::GetCodiceCombo(*cModoBollo);
    const QString password = txtPWProxy->text();
    const QString estremi = txtEstremiAutorizzazione->text();
    // The values are taken from the controls when the list is built, before the first write. A new
    // setting needs its section, key, value and update here, and the matching assignment in
    // Form_Load.
    const QList<Chiave> chiavi = {
        {Configurazione::kSezioneParametri, QStringLiteral("DENOMINAZIONE"), CmbAnagrafica->text(), [&] { g.cfgDenominazione = CmbAnagrafica->text(); }, {}},
        {Configurazione::kSezioneParametri, QStringLiteral("QUALITADI"), cmbqualita->text(), [&] { g.cfgQualitaDi = cmbqualita->text(); }, {}},
        {Configurazione::kSezioneParametri, QStringLiteral("QUALITADIALTRO"), txtQualitaAltro->text(), [&] { g.cfgQualitaDiAltro = txtQualitaAltro->text(); }, {}},
        {Configurazione::kSezioneParametri, QStringLiteral("CODFISCALE"), txtCodFiscale->text(), [&] { g.cfgCodFiscale = txtCodFiscale->text(); }, {}},
        {Configurazione::kSezioneParametri, QStringLiteral("USERID"), txtUserID->text(), [&] { g.cfgUserID = txtUserID->text(); }, {}},
        {Configurazione::kSezioneParametri, QStringLiteral("INDIRIZZO"), txtIndirizzo->text(), [&] { g.cfgIndirizzo = txtIndirizzo->text(); }, {}},
        {Configurazione::kSezioneParametri, QStringLiteral("COMUNE"), txtComune->text(), [&] { g.cfgComune = txtComune->text(); }, {}},
        {Configurazione::kSezioneParametri, QStringLiteral("PROVINCIA"), TxtProvincia->text(), [&] { g.cfgProvincia = TxtProvincia->text(); }, {}},
        {Configurazione::kSezioneParametri, QStringLiteral("CAP"), txtCAP->text(), [&] { g.cfgCAP = txtCAP->text(); }, {}},
        {Configurazione::kSezioneParametri, QStringLiteral("TELEFONO"), txtTelefono->text(), [&] { g.cfgTelefono = txtTelefono->text(); }, {}},
        {Configurazione::kSezioneParametri, QStringLiteral("PCCIAA"), TXTPCCIAA->text(), [&] { g.cfgPCCIAA = TXTPCCIAA->text(); },
         QStringLiteral("PROVINCIA DELLA CAMERA DI COMMERCIO DI COMPETENZA")},
        {Configurazione::kSezioneParametri, QStringLiteral("modoBollo"), modoBollo, [&] { g.cfgModoBollo = modoBollo; }, {}},
        {Configurazione::kSezioneParametri, QStringLiteral("estremiAutorizzazione"),
         modoBollo.toUpper() == QStringLiteral("O") ? estremi : QString(), [&] { g.cfgEstremiAutorizzazione = estremi; }, {}},
        {Configurazione::kSezioneParametri, QStringLiteral("Drive"), txtDrive->text(), [&] { g.cfgDrive = txtDrive->text(); }, {}},
        {Configurazione::kSezionePercorsi, QStringLiteral("FIRMA"), txtExeVesk->text(), [&] { g.cfgFirma = txtExeVesk->text(); }, {}},
        {Configurazione::kSezionePercorsi, QStringLiteral("DOC"), txtDOC->text(), [&] { g.cfgDoc = txtDOC->text(); }, {}},
        {Configurazione::kSezionePercorsi, QStringLiteral("VARNISOL"), txtVarnisol->text(), [&] { g.cfgIndirizzoServizio = txtVarnisol->text(); }, {}},
        {Configurazione::kSezionePercorsi, QStringLiteral("PATH_DB_ZELVO"), percorsoBaseDatiDaSalvare(txtPathDBZelvo->text()),
         [] {
             // This entry copies no value into the globals: g.percorsoDB stays as it is, and the
             // main window, when there is one, is called after the write.
             if (MDIFrm* m = mdiFrmCorrente()) m->abilitDisabilitaIndice();
         },
         {}},
        {Configurazione::kSezionePercorsi, QStringLiteral("ZELVO_LIVEUPDATE"), txtZelvo->text(), [&] { g.cfgIndirizzoAggiornamenti = txtZelvo->text(); }, {}},
        {Configurazione::kSezionePercorsi, QStringLiteral("ZELVO_LIVEUPDATE_AVVIO"),
         CheckControlloAggiornamentiAvvio->value() == ui::vbChecked ? QStringLiteral("1") : QStringLiteral("0"),
         [&] {
             g.cfgAggiornamentoAllAvvio = CheckControlloAggiornamentiAvvio->value() == ui::vbChecked ? QStringLiteral("1") : QStringLiteral("0");
         },
         {}},
        {Configurazione::kSezionePercorsi, QStringLiteral("U_PROXY"), txtUserProxy->text(), [&] { g.cfgUtenteProxy = txtUserProxy->text(); }, {}},
        {Configurazione::kSezionePercorsi, QStringLiteral("PW_PROXY"),
         vb::trim(password).isEmpty() ? QString() : commonConfigurazione::InvertiRot13(password),
         [&] { g.cfgPasswordProxy = password; }, {}},
    };
    for (const Chiave& c : chiavi) {
        if (!win::writePrivateProfileString(c.sezione, c.nome, c.valore, g.fileINI)) {
            ui::msgBox(QStringLiteral("Errore nella scrittura del file Zelvo.ini alla sezione ") + c.sezione + QStringLiteral(", Valore =") +
                           (c.nomeNelMessaggio.isEmpty() ? c.nome : c.nomeNelMessaggio) + kACapoConfigurazione + QStringLiteral("Riprovare!"),
                       ui::vbCritical, QStringLiteral("Parametri Configurazione"));
            // The modified flag is still set at this point, so saving stays enabled and the user
            // can try again. Keys written before the failed one remain in the file.
            return false;
        }
        c.aggiorna();
    }
    // A profile that holds the proxy's password is readable by its owner only.
    if (!vb::trim(password).isEmpty())
        QFile::setPermissions(win::resolvePath(g.fileINI), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ultimoTasto_ = 1;
    // Must come before unload(): otherwise Form_QueryUnload would find the flag set and ask
    // whether to save what has just been saved.
    modificato_ = false;
    ImpostaStatoModifica(false);
    if (chiudi) unload();
    return true;
}

// Decides whether the window may close. The tax code and the place are checked first, even if
// nothing was changed, and a failure keeps the window open. Only then does an unsaved edit lead to
// the question.
void frm_5_Configurazione::Form_QueryUnload(bool& cancel) {
    if (!codiceFiscaleAccettato(QStringLiteral("Controllo codice fiscale"))) {
        cancel = true;
        return;
    }
    // The place is verified only when province, postcode and municipality are all filled in; with
    // one of them empty the check is skipped and does not block closing.
    if (!TxtProvincia->text().isEmpty() && !txtCAP->text().isEmpty() && !txtComune->text().isEmpty() &&
        !commonControlloInput::VerificaComune(txtStato, *TxtProvincia, *txtComune, caption())) {
        cancel = true;
        return;
    }
    if (!modificato_) return;
    switch (ui::msgBox(QStringLiteral("Modifiche in corso!") + kACapoConfigurazione + QStringLiteral("Salvarle?"), ui::vbQuestion | ui::vbYesNoCancel)) {
    case ui::vbYes:
        // A false result, from a failed write or from the choice to complete the data, cancels the
        // closing so the edits are not lost.
        if (!SalvaConfigurazione(false)) cancel = true;
        break;
    case ui::vbCancel: cancel = true; break;
    // No closes the window and drops the edits; the globals and the file keep what the last save
    // left.
    default: break;
    }
}

// Opens the person registry with the current name and then reloads the list, so that changes made
// there show up. The address of a local is passed for the chosen id, so the result must be in
// place when apriPersoneFisiche returns.
void frm_5_Configurazione::Cmd_Click() {
    try {
        long idPersona = 0;
        newZelvoDll3::ApriPersoneFisiche argomenti;
        argomenti.cognomeNome = CmbAnagrafica->text();
        argomenti.idPersonaSelezionata = &idPersona;
        argomenti.permettiSelezione = true;
        argomenti.FormPadre = this;
        newZelvoDll3::apriPersoneFisiche(argomenti);
        // An id of 0 or less means that nobody was chosen, and the list is refilled without
        // selecting a row.
        CaricaElencoPersone(idPersona > 0 ? idPersona : 0);
    } catch (const vb::Errore& e) {
        segnalaErrore(QStringLiteral("Cmd_Click"), e);
    }
}

void frm_5_Configurazione::cmdSfoglia_Click() {
    // The main window's dialog when there is one, as the other file commands.
    ui::CommonDialog* dialogo = mdiFrmCorrente() ? mdiFrmCorrente()->cmGestionFiles : cdlConfigurazione;
    try {
        dialogo->setDialogTitle(QStringLiteral("Indica il percorso del file Vesk.exe"));
        // The dialog may be the one shared with the main window's file commands and still hold an
        // earlier name. Emptying it lets the test after showOpen tell a choice from a
        // cancellation.
        dialogo->setFileName(QString());
        // The signing program is named with or without ".exe" on this platform.
        dialogo->setFilter(QStringLiteral("Vesk.exe|Vesk.exe;Vesk|Eseguibili | *.exe;*"));
        // With this off, cancelling raises no error and simply leaves the file name empty, so the
        // path already in the field is kept.
        dialogo->setCancelError(false);
        dialogo->showOpen();
        if (!dialogo->fileName().isEmpty()) txtExeVesk->setText(vb::trim(dialogo->fileName()));
    } catch (const vb::Errore&) {
    }
}
