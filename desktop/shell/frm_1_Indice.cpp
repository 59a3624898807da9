/*
 * Builds and runs the window that lists the filings of the main database, searches them and opens
 * the chosen one. Form_Load fixes the query's shape and the column positions, which the filling,
 * width and menu code then reuse, so it must run before them. Ricerca, CaricaGriglia and
 * SeguiServer hand a recordset to RiempiGriglia, and ultimoElenco_ keeps the last one so that an
 * activation can read the same list again. The selected row's number goes to
 * principale_->idPraticaSelezionata. Opening creates the filing's object, checks it and passes it
 * to the workbench through an entry point set elsewhere.
 */
#include "desktop/shell/frm_1_Indice.h"

#include "core/common/Errori.h"
#include "core/common/Globali.h"
#include "automation/model/Pratica.h"
#include "core/data/commonDB.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/shell/Avvio.h"
#include "desktop/shell/ComponenteDIA.h"
#include "desktop/shell/Configurazione.h"
#include "desktop/shell/Edizione.h"
#include "core/common/commonControlloInput.h"
#include "core/common/commonFlexGrid.h"
#include "desktop/shell/MDIFrm.h"
#include "desktop/shell/OggettoPratica.h"
#include "desktop/shell/OrigineDati.h"
#include "desktop/shell/PuntiDiIngresso.h"
#include "platform/com/Registro.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"
#include "platform/win/Profili.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QToolButton>

#include <utility>
#include <vector>

namespace {

const QString CR = QStringLiteral("\r");
const QString kBancoDiLavoro = QStringLiteral("frm_4_GruppoModelliPratiche");
// The sibling edition's words for the filing code and its window icon.
const QString kCodicePirel = QStringLiteral("Codice Pirel");
const QString kIntestazioneCodicePirel = QStringLiteral("COD.PIREL");
const QString kIconaPirel = QStringLiteral("lib\\images\\PirelZodu.ico");

// True in the sibling edition. There the index query has no Modello column, so the fields after
// the first stand one place lower; the offset d = -1 in the methods below makes up for it.
bool pirel() { return globali().nomeApplicazione == Edizione::kPirel; }

bool bancoDiLavoroCaricato() {
    for (ui::Form* f : ui::forms())
        if (f->name() == kBancoDiLavoro) return true;
    return false;
}

// Null when no workbench is loaded; if there were several, the last in the list of forms is
// returned.
ui::Form* bancoDiLavoro() {
    ui::Form* trovato = nullptr;
    for (ui::Form* f : ui::forms())
        if (f->name() == kBancoDiLavoro) trovato = f;
    return trovato;
}

// The state word of a filing and its colour (0: the default colour).
// The state word; the output's folder has a column of its own, so the word
// carries no drive letter (which on this system names nothing to a user).
std::pair<QString, long> statoPratica(const vb::Variant& stato, bool autografa, const QString&) {
    const QString suffisso;
    const long rosso = ui::rgb(255, 0, 0), blu = ui::rgb(0, 0, 255), blunotte = ui::rgb(0, 0, 128),
               verdescuro = ui::rgb(0, 64, 0), verde = ui::rgb(0, 192, 0), marrone = ui::rgb(192, 64, 0),
               arancio = ui::rgb(255, 128, 0);
    // A missing state gives no word at all, unlike the stored code 0, which reads "nessuno".
    if (stato.isNull() || stato.isEmpty()) return {QString(), 0};
    switch (stato.toLong()) {
    case 0: return {QStringLiteral("nessuno"), 0};
    case 10: return {QStringLiteral("no quadratura"), rosso};
    case 15: return {QStringLiteral("ok quadratura"), blu};
    case 20: return {QStringLiteral("in compilazione"), ui::vbButtonText};
    case 30: return {QStringLiteral("non validata"), rosso};
    case 40: return {QStringLiteral("validata"), blu};
    case 60: return {QStringLiteral("allegati mancanti") + suffisso, rosso};
    case 70: return {QStringLiteral("allegati da firmare") + suffisso, marrone};
    // Code 100 is worded by the kind of signature: "X floppy" with autografa true, otherwise "da
    // spedire". The search list splits the same code in the same way, through firmaDigitaleNO.
    case 100: return {autografa ? QStringLiteral("X floppy") : QStringLiteral("da spedire") + suffisso, verde};
    case 110: return {QStringLiteral("scaricata"), blunotte};
    case 120: return {autografa ? QStringLiteral("floppy (autografa)") : QStringLiteral("floppy (digitale)"), verdescuro};
    case 130: return {QStringLiteral("parcheggiata") + suffisso, arancio};
    case 135: return {QStringLiteral("Eliminata (Varnisol)"), verdescuro};
    case 140: return {QStringLiteral("Spedita (Varnisol)"), verdescuro};
    default: return {QString(), 0};
    }
}

// The folder a stored drive letter stands for ("C" -> "/home/anna"); a
// letter that names none shows nothing, any other text as stored.
QString cartellaDrive(const QString& drive) {
    const QString d = drive.trimmed();
    // The trimmed copy serves the tests only: " C " and "C:" both become the root of C, while a
    // text such as "CD" comes back exactly as stored.
    if (d.size() == 1 && d[0].isLetter()) return win::driveRoot(d[0]);
    if (d.size() == 2 && d[0].isLetter() && d[1] == QLatin1Char(':')) return win::driveRoot(d[0]);
    return drive;
}

QString abbreviaFormaGiuridica(QString d) {
    // The order counts. "SOCIETA' COOPERATIVA A RESPONSABILITA' LIMITATA" becomes "S.C.R.L."; if
    // the shorter limited-liability phrase were replaced first, the longer one would no longer be
    // found.
    d.replace(QStringLiteral("SOCIETA'"), QStringLiteral("S."));
    d.replace(QStringLiteral(" COOPERATIVA A RESPONSABILITA' LIMITATA"), QStringLiteral("C.R.L."));
    d.replace(QStringLiteral(" A RESPONSABILITA' LIMITATA"), QStringLiteral("R.L."));
    d.replace(QStringLiteral(" PER AZIONI"), QStringLiteral("P.A."));
    d.replace(QStringLiteral(" IN NOME COLLETTIVO"), QStringLiteral("N.C."));
    return d;
}

QString nomeProfilo(QString p) {
    // Upper case comes first because the two searches below are case-sensitive: "ZelvoNew.ini"
    // turns into "ZELVONEW.INI", then "ZELVONEW", then "BASE".
    p = p.toUpper();
    p.remove(QStringLiteral(".INI"));
    p.replace(QStringLiteral("ZELVONEW"), QStringLiteral("BASE"));
    return p;
}

// The state list of the search, in list order: its item and its condition.
struct StatoRicerca {
    const char* voce;
    // A piece of SQL appended as it stands after the WHERE conditions, so it begins with " AND "
    // and takes no parameter.
    const char* condizione;
};
// CaricaListeRicerca fills cmb1(3) from this table in order, and Ricerca uses the list index as
// the index into it, so the two must stay in step. The combined row keeps its OR terms in
// parentheses; without them the OR would escape from the conditions before it.
const StatoRicerca kStatiRicerca[] = {
    {"In compilazione", " AND stato=20"},
    {"No quadratura", " AND stato=10"},
    {"OK quadratura", " AND stato=15"},
    {"In compilazione-No quadratura-OK quadratura", " AND (stato=20 OR stato=10 OR stato=15)"},
    {"Validata", " AND stato=40"},
    {"Non validata", " AND stato=30"},
    {"Allegati mancanti", " AND stato=60"},
    {"Allegati da firmare", " AND stato=70"},
    {"X floppy", " AND stato=100 AND firmaDigitaleNO=true"},
    {"Scaricata su floppy", " AND stato=120"},
    {"Da spedire", " AND stato=100 AND firmaDigitaleNO=false"},
    {"Spedita", " AND stato=140"},
    {"Parcheggiata", " AND stato=130"},
};

// Base forms left out of the base-form list.
const QStringList kModuliEsclusi{QStringLiteral("INTERCALARE AA"), QStringLiteral("XX"), QStringLiteral("INTERCALARE S"),
                                  QStringLiteral("INTERCALARE IVA"), QStringLiteral("RP"), QStringLiteral("SE")};
// Legal forms that may carry a shareholder list with a base form B.
const QStringList kFormeConElencoSoci{QStringLiteral("SP"), QStringLiteral("AA"), QStringLiteral("AU"), QStringLiteral("SO"),
                                       QStringLiteral("CF"), QStringLiteral("CM"), QStringLiteral("CO"), QStringLiteral("CZ"),
                                       QStringLiteral("GE"), QStringLiteral("SD"), QStringLiteral("RC")};

// A control placed in twips inside its parent.
template <class T>
T* posa(T* c, long left, long top, long width, long height = 300) {
    // Returning the control lets it be created, placed and stored in a member or control array in
    // one expression.
    c->moveTwips(left, top, width, height);
    return c;
}

// The sources of the search lists' data controls, and the list of models.
constexpr const char* kSorgentiDati[] = {"SELECT * FROM TABELLA_FGO UNION SELECT * FROM TABELLA_FGS ORDER BY DESCRIZIONE",
                                         "SELECT CODICE FROM TABELLA_PRV ORDER BY DESCRIZIONE",
                                         "select distinct  ucase(modello)as mod ,  ucase(Descrizione)as descr  from codifica_modulo"};
// The codes offered in the model list; "CF" is left out here, the codes of kModuliEsclusi when the
// list is filled. Form_Load reads this text ahead together with the index.
constexpr char kSqlListaModelli[] =
    "select distinct UCase(modello) as mod ,UCase(Descrizione) as descr from codifica_modulo where Modello<>'CF'";

}  // namespace

frm_1_Indice::frm_1_Indice(MDIFrm* principale) : ui::Form(QStringLiteral("frm_1_Indice")), principale_(principale) {
    setMdiChild(true);
    setCaption(QStringLiteral("(1) Indice"));
    setFont(ui::font(QStringLiteral("Tahoma"), 8.25));
    // The handlers below work on the controls, so these are built before any handler is set.
    costruisci();
    onLoad = [this] { Form_Load(); };
    onActivate = [this] { Form_Activate(); };
    onDeactivate = [this] { Form_Deactivate(); };
    onUnload = [this](bool&) { Form_Unload(); };
    onResize = [this] { disponi(); };
}

frm_1_Indice::~frm_1_Indice() = default;

// Gives the grid the space left by the search area and moves the lower strip under it. At the
// body's minimum size of 11880 by 8595 twips the floors win: the width is 11655, the height would
// be 3630 and is raised to 3675, and the strip lands at 4440 + 3675 + 45 = 8160, where costruisci
// first put it.
void frm_1_Indice::disponi() {
    constexpr long kSinistra = 120, kAlto = 4440, kStriscia = 360, kTraStriscia = 45;
    const long larghezza = std::max(11655L, ui::twips(body()->width()) - 2 * kSinistra);
    const long altezza = std::max(3675L, ui::twips(body()->height()) - kAlto - kTraStriscia - kStriscia - kSinistra);
    Grid->moveTwips(kSinistra, kAlto, larghezza, altezza);
    // The strip under the grid: its label, "Apri pratica" and "Legenda stati".
    const long sotto = kAlto + altezza + kTraStriscia;
    // Index 1 of the labels and of Cmd and index 0 of cmdLegenda belong to the lower strip; the
    // upper strip stays where it is.
    lblPraticheImportate(1).moveTwips(lblPraticheImportate(1).leftTwips(), sotto + 60);
    Cmd(1).moveTwips(Cmd(1).leftTwips(), sotto);
    cmdLegenda(0).moveTwips(cmdLegenda(0).leftTwips(), sotto);
}

// The control arrays are addressed by number in the rest of the class. In cmb1, 0 is the model, 1
// the filing number, 2 the AA/RI choice and 3 the state; in cmb, 0 is the hidden lookup, 1 the
// legal form and 2 the PV; in txt, 0 is the company name, 1 the tax code, 4 and 5 the year and
// number of the protocol. Renumbering one here changes what Ricerca compares.
void frm_1_Indice::costruisci() {
    QWidget* b = body();
    body()->setMinimumSize(ui::pixels(11880), ui::pixels(8595));

    frmAnno = posa(new ui::Frame(b, QStringLiteral("Pratiche a partire dall'anno:")), 3360, 0, 4815, 795);
    frmAnno->setName(QStringLiteral("frmAnno"));
    optAnno.add(0, posa(new ui::OptionButton(frmAnno), 120, 330, 300));
    TextAnnoMinimoPratiche = posa(new ui::TextBox(frmAnno), 420, 300, 600, 330);
    TextAnnoMinimoPratiche->setName(QStringLiteral("TextAnnoMinimoPratiche"));
    TextAnnoMinimoPratiche->setMaxLength(4);
    // The cast relies on the editor of this one-line box being a QLineEdit; nothing checks it at
    // run time.
    static_cast<QLineEdit*>(TextAnnoMinimoPratiche->editor())->setAlignment(Qt::AlignCenter);
    UpDown1 = new QWidget(frmAnno);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setGeometry(ui::pixels(1020), ui::pixels(300), ui::pixels(255), ui::pixels(330));
    auto* frecce = new QVBoxLayout(UpDown1);
    frecce->setContentsMargins(0, 0, 0, 0);
    frecce->setSpacing(0);
    for (int passo : {1, -1}) {
        auto* freccia = new QToolButton(UpDown1);
        freccia->setArrowType(passo > 0 ? Qt::UpArrow : Qt::DownArrow);
        freccia->setFixedHeight(ui::pixels(165));
        QObject::connect(freccia, &QToolButton::clicked, UpDown1, [this, passo] {
            const int anno = TextAnnoMinimoPratiche->text().toInt();
            // An empty box reads as 0 and the click does nothing. Otherwise the new text goes
            // through the box's onChange, so a step from 2024 to 2025 is applied as a filter at
            // once.
            if (anno > 0) TextAnnoMinimoPratiche->setText(QString::number(anno + passo));
        });
        frecce->addWidget(freccia);
    }
    optAnno.add(1, posa(new ui::OptionButton(frmAnno, QStringLiteral("Anno corrente")), 1500, 330, 1500));
    optAnno.add(2, posa(new ui::OptionButton(frmAnno, QStringLiteral("Tutti gli anni")), 3100, 330, 1500));

    Fra = posa(new ui::Frame(b, QStringLiteral("Ricerca di una pratica")), 120, 780, 11655, 3195);
    Fra->setName(QStringLiteral("Fra"));
    auto etichetta = [this](int i, const QString& testo, long left, long top, long width) {
        lbl2.add(i, posa(new ui::Label(Fra, testo), left, top, width, 240));
    };
    etichetta(1, QStringLiteral("Modulo"), 240, 200, 1695);
    cmb1.add(0, posa(new ui::ComboBox(Fra, ui::vbComboDropDownList), 240, 420, 1695, 315));
    // Holds the description of the chosen model. Ricerca sends this caption as the value of the
    // model condition, so it is more than a display.
    lbl = posa(new ui::Label(Fra), 1980, 450, 7185, 255);
    lbl->setName(QStringLiteral("lbl"));
    etichetta(0, QStringLiteral("Stato"), 7560, 200, 3855);
    cmb1.add(3, posa(new ui::ComboBox(Fra, ui::vbComboDropDownList), 7560, 420, 3855, 315));
    etichetta(2, QStringLiteral("Denominazione"), 240, 800, 3000);
    txt.add(0, posa(new ui::TextBox(Fra), 240, 1020, 11175));
    txt(0).setMaxLength(65);
    etichetta(3, QStringLiteral("Forma giuridica"), 240, 1340, 3000);
    cmb.add(1, posa(new ui::DBCombo(Fra, ui::vbComboDropDown), 240, 1560, 6375, 315));
    etichetta(4, QStringLiteral("Numero pratica"), 6720, 1340, 2000);
    cmb1.add(1, posa(new ui::ComboBox(Fra, ui::vbComboDropDown), 6720, 1560, 1935, 315));
    lblCodZelvo = posa(new ui::Label(Fra, QStringLiteral("Codice Zelvo")), 8880, 1340, 2400, 240);
    lblCodZelvo->setName(QStringLiteral("lblCodZelvo"));
    TxtCodZelvo = posa(new ui::TextBox(Fra), 8880, 1560, 2535);
    TxtCodZelvo->setName(QStringLiteral("TxtCodZelvo"));
    TxtCodZelvo->setMaxLength(9);
    etichetta(5, QStringLiteral("Codice fiscale / Partita IVA "), 240, 2120, 4095);
    txt.add(1, posa(new ui::TextBox(Fra), 240, 2340, 4095));
    txt(1).setMaxLength(16);
    etichetta(6, QStringLiteral("Numero Protocollo di riferimento (pratiche di rettifica):"), 6720, 1900, 4700);
    etichetta(7, QStringLiteral("PV"), 6720, 2120, 615);
    cmb.add(2, posa(new ui::DBCombo(Fra, ui::vbComboDropDown), 6720, 2340, 615, 315));
    etichetta(8, QStringLiteral("AA/RI"), 7380, 2120, 615);
    cmb1.add(2, posa(new ui::ComboBox(Fra, ui::vbComboDropDownList), 7380, 2340, 615, 315));
    etichetta(9, QStringLiteral("ANNO"), 8040, 2120, 615);
    txt.add(4, posa(new ui::TextBox(Fra), 8040, 2340, 615));
    txt(4).setMaxLength(4);
    etichetta(10, QStringLiteral("NUMERO"), 8880, 2120, 1500);
    txt.add(5, posa(new ui::TextBox(Fra), 8880, 2340, 2535));
    txt(5).setMaxLength(9);
    Cmd.add(0, posa(new ui::CommandButton(Fra, QStringLiteral("&Ricerca")), 3960, 2760, 1800, 360));
    Annulla = posa(new ui::CommandButton(Fra, QStringLiteral("A&nnulla Ricerca")), 6000, 2760, 1800, 360);
    Annulla->setName(QStringLiteral("Annulla"));
    // The hidden data combo that turns a base-form code into its description.
    cmb.add(0, posa(new ui::DBCombo(Fra, ui::vbComboDropDown), 9300, 420, 1000, 315));
    cmb(0).setVisible(false);
    // One data control for each query in kSorgentiDati, joined to it by index in
    // CollegaOrigineDati.
    for (int i = 0; i < 3; ++i) data.add(i, new ui::Data(this));

    // The strips above and below the grid.
    for (const auto& [indice, top] : {std::pair{0, 4050L}, std::pair{1, 8160L}}) {
        // The upper strip gets label 0, Cmd(2) and cmdLegenda(1); the lower one label 1, Cmd(1)
        // and cmdLegenda(0). Cmd(0) is the search button, so the click handler treats the other
        // indexes as opening.
        lblPraticheImportate.add(indice, posa(new ui::Label(b, QStringLiteral("i = pratica importata")), 120, top + 60, 2500, 255));
        Cmd.add(indice == 0 ? 2 : 1, posa(new ui::CommandButton(b, QStringLiteral("&Apri pratica")), 5040, top, 1800, 360));
        cmdLegenda.add(indice == 0 ? 1 : 0, posa(new ui::CommandButton(b, QStringLiteral("Legenda stati")), 9975, top, 1800, 360));
    }
    Grid = posa(new ui::FlexGrid(b), 120, 4440, 11655, 3675);
    Grid->setName(QStringLiteral("Grid"));

    // Events.
    Cmd.handle(&ui::CommandButton::onClick, [this](int i) {
        if (i == 0) {
            ui::setScreenMousePointer(ui::vbHourglass);
            Ricerca();
            ui::setScreenMousePointer(ui::vbDefault);
        } else {
            ApriPratica();
        }
    });
    Annulla->onClick = [this] { AnnullaRicerca(); };
    cmdLegenda.handle(&ui::CommandButton::onClick, [](int) {
        if (puntiDiIngresso().mostraLegendaStati) puntiDiIngresso().mostraLegendaStati();
    });
    Grid->onDblClick = [this] { ApriPratica(); };
    Grid->onSelChange = [this] { selezioneCambiata(); };
    Grid->onMouseUp = [this](int pulsante, int, double, double) { Grid_MouseUp(pulsante); };

    cmb1.handle(&ui::ComboBox::onClick, [this](int) { sceltaModulo(); });
    // Runs for each combo of the array: when the hidden lookup holds no model, the visible model
    // list is cleared to match it.
    cmb1.handle(&ui::Control::onLostFocus, [this](int) {
        if (cmb(0).text().isEmpty()) cmb1(0).setListIndex(-1);
    });
    cmb1.handle(&ui::Control::onKeyDown, [this](int i, int& tasto, int) {
        // Delete and space empty a list that offers no empty item. The number box, index 1, can be
        // typed in, so there the keys keep their usual effect.
        if (i == 1 || (tasto != ui::vbKeyDelete && tasto != ui::vbKeySpace)) return;
        cmb1(i).setListIndex(-1);
        if (i == 0) lbl->setCaption(QString());
        // Zero swallows the key, so that the list does not act on it as well.
        tasto = 0;
    });
    cmb1.handle(&ui::Control::onKeyPress, [](int i, int& tasto) {
        if (i == 1) commonControlloInput::FiltroPassaCifre(tasto);
    });
    cmb.handle(&ui::Control::onKeyDown, [this](int i, int& tasto, int) {
        if (tasto != ui::vbKeyDelete && tasto != ui::vbKeySpace) return;
        // The bound value and the text are both cleared, as Ricerca tests the text but sends the
        // bound value.
        cmb(i).setBoundText(QString());
        cmb(i).setText(QString());
        tasto = 0;
    });
    // Keeps the description in step when the lookup is changed from code; with no text the bound
    // value is not consulted.
    cmb(0).onChange = [this] { lbl->setCaption(cmb(0).text().isEmpty() ? QString() : cmb(0).boundText()); };
    txt.handle(&ui::Control::onKeyPress, [](int i, int& tasto) {
        if (i == 0 || i == 1)
            commonControlloInput::FiltroPassaCaratteri(tasto);
        else
            commonControlloInput::FiltroPassaCifre(tasto);
    });
    txt.handle(&ui::Control::onLostFocus, [this](int i) {
        if (i == 0 || i == 1) {
            QString messaggio;
            // Applied on leaving the box, so it also treats text that did not come through the key
            // filter. The message returned in messaggio is not shown.
            txt(i).setText(commonControlloInput::trasformaTesto(txt(i).text(), messaggio, false));
        } else {
            QString testo = txt(i).text();
            txt(i).setText(commonControlloInput::ControllaNumerico(testo));
        }
    });
    optAnno.handle(&ui::OptionButton::onClick, [this](int i) { optAnno_Click(i); });
    TextAnnoMinimoPratiche->onKeyPress = [](int& tasto) { commonControlloInput::FiltroPassaCifre(tasto); };
    // Each change of the year is applied at once, also while it is being typed; ApplicaFiltroAnno
    // decides what an unfinished year means.
    TextAnnoMinimoPratiche->onChange = [this] { ApplicaFiltroAnno(); };
}

// Gives the query up to and including its first WHERE condition, so that callers can append " AND
// ..." terms and the sort order. The order of the columns is a contract: Form_Load, RiempiGriglia
// and ImpostaLarghezzeColonne address several of them by position. The LEFT JOIN keeps filings
// whose legal form is in neither table.
QString frm_1_Indice::ComponiSelectIndice() const {
    // The engine's form of the query: the derived table in parentheses and the
    // protocol joined with ||, which gives Null when any part is Null.
    return (pirel() ? QStringLiteral("SELECT distinct PRATICHE.IDPratica,")
                    : QStringLiteral("SELECT distinct PRATICHE.IDPratica, CODIFICA_MODULO.Modello,")) +
           QStringLiteral(" PRATICHE.ImpresaSoggetto,TABELLA_FG.DESCRIZIONE, ") +
           QStringLiteral(" (Riferimento_PV||'-'||Riferimento_AA||'-'||Riferimento_anno||'-'||Riferimento_num) AS NUMERO, DataCreazione, "
                          "PRATICHE.CodiceZelvo, PRATICHE.Annotazioni, ") +
           (conPostazione_ ? QStringLiteral(" PRATICHE.Stato, PRATICHE.firmaDigitaleNO, PRATICHE.drive, PRATICHE.produttore, "
                                            "PRATICHE.IDPostazione, PRATICHE.configurazione")
                           : QStringLiteral(" PRATICHE.Stato, PRATICHE.firmaDigitaleNO, PRATICHE.drive, PRATICHE.produttore, "
                                            "PRATICHE.configurazione")) +
           QStringLiteral(" FROM( (MODULI_X_PRATICHE INNER JOIN PRATICHE ON MODULI_X_PRATICHE.IDPratica = PRATICHE.IDPratica) ") +
           QStringLiteral(" INNER JOIN CODIFICA_MODULO ON MODULI_X_PRATICHE.codiceModulo = CODIFICA_MODULO.Identificativo)") +
           QStringLiteral(" LEFT JOIN (SELECT  * FROM TABELLA_FGO UNION SELECT * FROM TABELLA_FGS) AS TABELLA_FG ") +
           QStringLiteral(" ON Pratiche.FormaGiuridica = TABELLA_FG.CODICE WHERE ") +
           QStringLiteral(" (((MODULI_X_PRATICHE.moduloBase)=True))");
}

// Shared by the read-ahead in Form_Load and by ApriIndiceCompleto, so both put the same question.
// The year filter plays no part in it.
QString frm_1_Indice::sqlIndiceCompleto() { return ComponiSelectIndice() + QStringLiteral(" ORDER BY PRATICHE.IDPratica DESC"); }

dao::RecordsetPtr frm_1_Indice::ApriIndiceCompleto() { return globali().dbZelvo->openRecordset(sqlIndiceCompleto(), dao::dbOpenSnapshot); }

void frm_1_Indice::Form_Load() {
    // Set until the list is complete: it keeps ApplicaFiltroAnno from searching and SeguiServer
    // from reading again while the options and the grid are being prepared.
    inCaricamento_ = true;
    moveTwips(0, 0);
    if (pirel()) {
        cmb1(0).setVisible(false);
        lbl2(1).setVisible(false);
        lblCodZelvo->setCaption(kCodicePirel);
        const QString icona = win::resolvePath(kIconaPirel);
        if (win::fileExists(icona)) setWindowIcon(QIcon(icona));
    }
    // Must be known before the query text is built, as it decides whether IDPostazione is among
    // the columns.
    conPostazione_ = Avvio::CreaComponenteRete() != nullptr;

    // The filings' states first, then the list and the search lists in one
    // round trip on a server (the data controls' sources among them).
    if (puntiDiIngresso().aggiornaStatiPratiche) puntiDiIngresso().aggiornaStatiPratiche(true, 0);
    dao::Database& db = *globali().dbZelvo;
    if (db.onServer()) {
        std::vector<std::pair<QString, dao::Params>> letture{{sqlIndiceCompleto(), {}}, {QString::fromLatin1(kSqlListaModelli), {}}};
        for (const char* sorgente : kSorgentiDati) letture.emplace_back(QString::fromLatin1(sorgente), dao::Params{});
        db.readTogether(letture);
    }
    dao::RecordsetPtr rs = ApriIndiceCompleto();
    dao::Fields& campi = rs->fields();
    // These are field positions in the recordset. The grid has the mark in column 0, so the same
    // column stands at position + 1 there.
    colonnaFormaGiuridica = campi[QStringLiteral("descrizione")].ordinalPosition();
    colonnaStato = campi[QStringLiteral("stato")].ordinalPosition();
    // Unlike the other columns this one may be missing; a negative position marks that, and the
    // later code tests for it.
    colonnaPostazione = campi.indexOf(QStringLiteral("idPostazione"));
    colonnaCFG = campi[QStringLiteral("configurazione")].ordinalPosition();
    colonnaProduttore_ = campi[QStringLiteral("produttore")].ordinalPosition();
    if (!pirel()) colonnaModello_ = campi[QStringLiteral("modello")].ordinalPosition();

    CollegaOrigineDati();
    CaricaListeRicerca();
    // Chooses the option for the saved year. With inCaricamento_ set this stores the value but
    // starts no search.
    ImpostaFiltroAnno();

    QStringList titoli;
    for (int i = 0; i < campi.count(); ++i) titoli << QString();
    // The fixed positions count Modello as field 1. Without it the company, for example, moves
    // from 2 to 1, which d = -1 yields.
    const int d = pirel() ? -1 : 0;
    titoli[0] = QStringLiteral("PRAT.");
    if (!pirel()) titoli[colonnaModello_] = QStringLiteral("MOD.");
    titoli[2 + d] = QStringLiteral("IMPRESA");
    titoli[colonnaFormaGiuridica] = QStringLiteral("F.G.");
    titoli[4 + d] = QStringLiteral("PRT.");
    titoli[5 + d] = QStringLiteral("CREAZIONE");
    titoli[6 + d] = pirel() ? kIntestazioneCodicePirel : QStringLiteral("COD.ZELVO");
    titoli[7 + d] = QStringLiteral("ANNOTAZIONI");
    titoli[colonnaStato] = QStringLiteral("STATO");
    titoli[9 + d] = QStringLiteral("FIRMA");
    titoli[10 + d] = QStringLiteral("DRV");
    titoli[11 + d] = QStringLiteral("PRODUTTORE");
    if (colonnaPostazione > 0) titoli[colonnaPostazione] = QStringLiteral("POSTAZIONE");
    titoli[colonnaCFG] = QStringLiteral("CONFIG");
    commonFlexGrid::FG_CreaIntestazione(*Grid, titoli, {});

    // True says that the states have just been updated and the recordset just opened, so
    // CaricaGriglia does neither again.
    CaricaGriglia(rs, true);
    // Drops this method's own hold on the recordset; after a successful fill ultimoElenco_ still
    // keeps it.
    rs.reset();
    ImpostaLarghezzeColonne(colonnaModello_);
    ImpostaMenuColonne();
    inCaricamento_ = false;
    // Lets the activation that comes with the opening pass without a second read.
    appenaLetto_ = true;
    // An activation in a later action reads the list again.
    QTimer::singleShot(0, this, [this] { appenaLetto_ = false; });
    // Once the window stands in the main window's area.
    QTimer::singleShot(0, this, [this] { allargaAlleColonne(); });
}

// Fills the grid with a recordset and selects its first row. An empty one only brings a message
// and leaves the grid's rows alone. With letto false the states are updated first and the
// recordset is queried again afterwards; in the other order the rows would still show the old
// states.
void frm_1_Indice::CaricaGriglia(const dao::RecordsetPtr& rsPratica, bool letto) {
    ui::setScreenMousePointer(ui::vbHourglass);
    dao::RecordsetPtr rs = rsPratica;
    auto nascondiComandi = [this] {
        for (const char* nome : {"mnuEliminaPratica", "mnuEliminaAllPratiche", "mnuEsportaPratica"})
            principale_->voce(QString::fromLatin1(nome)).setVisible(false);
    };
    // A second pass follows only error 3420 on the first; another error, or the same one again, is
    // reported and ends the loop.
    for (int tentativo = 0; tentativo < 2; ++tentativo) {
        try {
            if (rs->eof() && rs->bof()) {
                ui::msgBox(QStringLiteral("Non c'è nessuna pratica"), ui::vbInformation, QStringLiteral("Attenzione"));
            } else {
                if (!letto && puntiDiIngresso().aggiornaStatiPratiche) puntiDiIngresso().aggiornaStatiPratiche(true, 0);
                QCoreApplication::processEvents();
                // Comes after the empty test because moveFirst fails on a recordset without rows.
                rs->moveFirst();
                if (!letto) rs->requery();
                RiempiGriglia(*Grid, *rs);
                ultimoElenco_ = rs;
                Salta_a_Riga(1);
            }
            nascondiComandi();
            break;
        } catch (const vb::Errore& e) {
            if (e.number() == 3420 && tentativo == 0) {
                // The recordset no longer stands: the full index again.
                rs = ApriIndiceCompleto();
                if (rs->eof()) {
                    nascondiComandi();
                    ui::setScreenMousePointer(ui::vbDefault);
                    // Nothing is left to list, so the window closes itself. The return skips the
                    // code after the loop, hence the pointer is reset here too.
                    unload();
                    return;
                }
                continue;
            }
            ui::msgBox(QStringLiteral("Errore durante il caricamento della griglia. Cod.: ") + QString::number(e.number()));
            break;
        }
    }
    ui::setScreenMousePointer(ui::vbDefault);
}

namespace {

// The value of f(k), remembered for the few distinct keys a column of the
// index repeats (forms, profiles, models, dates, states).
template <typename K, typename V, typename F>
V ricordato(QHash<K, V>& memoria, const K& k, F f) {
    const auto it = memoria.constFind(k);
    if (it != memoria.constEnd()) return *it;
    V t = f(k);
    // Past 4096 different keys the values are still worked out but no longer stored, which bounds
    // the memory for a column that hardly repeats.
    if (memoria.size() < 4096) memoria.insert(k, t);
    return t;
}

// What the state word and colour of a row depend on.
struct ChiaveStato {
    long stato = 0;
    // Kept apart from stato because a missing state and the code 0 would otherwise share one key,
    // and they have different words.
    bool nullo = true;
    bool autografa = false;
    QString drive;
    bool operator==(const ChiaveStato& o) const {
        return stato == o.stato && nullo == o.nullo && autografa == o.autografa && drive == o.drive;
    }
};

// Built from the same members as operator==: equal keys must hash alike, so a member hashed here
// but not compared there would break the lookup.
size_t qHash(const ChiaveStato& k, size_t seed = 0) { return qHashMulti(seed, k.stato, k.nullo, k.autografa, k.drive); }

}  // namespace

// Reads from the recordset's current row to its end, so callers hand over one that stands at its
// first row. Each field becomes a text in celle, some texts are then rewritten for display, and
// AggiungiRigaIndice adds the row. The memories are local, so they last for one fill.
void frm_1_Indice::RiempiGriglia(ui::FlexGrid& griglia, dao::Recordset& rs) {
    griglia.setRedraw(false);
    const int n = rs.fields().count();
    griglia.setCols(n + 1);
    // Leaves the heading row only, dropping the rows of the previous list.
    griglia.setRows(1);
    QCoreApplication::processEvents();
    const int d = pirel() ? -1 : 0;
    const int firma = 9 + d, drive = 10 + d;
    dao::Fields& campi = rs.fields();
    QHash<double, QString> date;
    QHash<QString, QString> forme, profili, modelli, ripetuti;
    QHash<ChiaveStato, std::pair<QString, long>> stati;
    vb::Variant stato, autografa;
    for (; !rs.eof(); rs.moveNext()) {
        // Column 0 of the grid is the mark; the fields follow it.
        QStringList celle;
        celle.reserve(n + 1);
        celle << QString();
        // Only a text can hold a tab.
        bool conTab = false;
        for (int i = 0; i < n; ++i) {
            vb::Variant v = campi[i].value();
            if (i == colonnaStato) {
                // Its text is the state word, worked out below.
                celle << QString();
                // The raw value is kept for the key below. The empty cell just added holds the
                // column's place; without it the later cells would slide one to the left.
                stato = std::move(v);
                continue;
            }
            if (v.isDate())
                celle << ricordato(date, v.toDateSerial(), [&v](double) { return v.toText(); });
            else
                celle << v.toText();
            if (v.isString()) conTab = conTab || celle.back().contains(QLatin1Char('\t'));
            // Moved out only after its text has been taken, as v is not used again in this pass.
            if (i == firma) autografa = std::move(v);
        }
        // The drive and the producer repeat: each text kept once. The drive
        // is shown as the folder it stands for.
        celle[drive + 1] = ricordato(ripetuti, celle[drive + 1], cartellaDrive);
        celle[colonnaProduttore_ + 1] = ricordato(ripetuti, celle[colonnaProduttore_ + 1], [](const QString& t) { return t; });
        ChiaveStato chiave;
        chiave.nullo = stato.isNull() || stato.isEmpty();
        // The code is converted only when there is one; otherwise stato stays 0 and nullo tells
        // the two cases apart.
        if (!chiave.nullo) chiave.stato = stato.toLong();
        chiave.autografa = !autografa.isNull() && autografa.toBool();
        // Taken after the cell has been turned into a folder, so the key holds the text that is
        // shown.
        chiave.drive = celle[drive + 1];
        const auto [parola, colore] = ricordato(stati, chiave, [&](const ChiaveStato& k) {
            // Reads the current row's stato rather than the key's; that works because ricordato
            // calls the function at once, for this very key.
            return statoPratica(stato, k.autografa, k.drive);
        });
        celle[colonnaStato + 1] = parola;
        celle[colonnaFormaGiuridica + 1] = ricordato(forme, celle[colonnaFormaGiuridica + 1], abbreviaFormaGiuridica);
        // The sibling edition has no model column, and Form_Load does not set colonnaModello_
        // there.
        if (!pirel())
            celle[colonnaModello_ + 1] = ricordato(modelli, celle[colonnaModello_ + 1], [](QString m) {
                // The trailing space belongs to the phrase replaced, so "Intercalare P" is shown
                // as " I.P".
                return m.replace(QStringLiteral("Intercalare "), QStringLiteral(" I."));
            });
        celle[colonnaCFG + 1] = ricordato(profili, celle[colonnaCFG + 1], nomeProfilo);
        AggiungiRigaIndice(griglia, std::move(celle), colore, conTab);
    }
    griglia.setRedraw(true);
    // Fitted after the last row, when the longest text is known.
    if (colonnaStato + 1 < griglia.cols()) griglia.fitColWidth(colonnaStato + 1);
    if (colonnaAnnotazioni() < griglia.cols()) griglia.fitColWidth(colonnaAnnotazioni());
}

void frm_1_Indice::AggiungiRigaIndice(ui::FlexGrid& griglia, QStringList celle, long colore, bool conTab) {
    // celle: the mark column first, then the fields.
    const bool produttore = !vb::trim(celle.value(colonnaProduttore_ + 1)).isEmpty();
    if (conTab)
        griglia.addItem(celle.join(QLatin1Char('\t')));  // a tab in a text moves the cells after it, as ever
    else
        griglia.addRow(std::move(celle));
    const int riga = griglia.rows() - 1;
    // A filing with a producer counts as imported: its mark cell gets the "i" that the label
    // beside the grid explains.
    if (produttore) {
        // The font list is read once for the life of the program; value(0) gives an empty name
        // instead of failing when there is none.
        static const QString primoCarattere = QFontDatabase::families().value(0);
        // Text, font and colour go to the current cell, so the row and the column are set before
        // them.
        griglia.setRow(riga);
        griglia.setCol(0);
        griglia.setText(QStringLiteral("i"));
        griglia.setCellFontName(primoCarattere);
    }
    // The state word in the grid's own face, in its colour; its column is
    // widened to the words once the list is filled.
    if (colore != 0) {
        griglia.setRow(riga);
        griglia.setCol(colonnaStato + 1);
        griglia.setCellForeColor(colore);
    }
}

// The grid column, mark included: Annotazioni is field 7, or 6 in the sibling edition, plus one.
int frm_1_Indice::colonnaAnnotazioni() const { return pirel() ? 7 : 8; }

// Works in grid columns, one more than the field positions. Columns 10 + d and 12 + d, the
// signature flag and the producer, get width 0: the state word and the mark in column 0 carry what
// the list shows of them. The creation date, column 6 + d, is not touched and keeps the grid's own
// width.
void frm_1_Indice::ImpostaLarghezzeColonne(int colonnaModello) {
    const int d = pirel() ? -1 : 0;
    auto larghezza = [this](int colonna, long twips, int allineamento = -1) {
        // A position outside the grid is passed over, so the calls below need no test for it. An
        // alignment of -1 leaves the column's alignment as it is.
        if (colonna < 0 || colonna >= Grid->cols()) return;
        Grid->setColWidth(colonna, twips);
        if (allineamento >= 0) Grid->setColAlignment(colonna, allineamento);
    };
    larghezza(0, 200, ui::flexAlignCenterCenter);
    larghezza(1, 500);
    if (!pirel()) larghezza(colonnaModello + 1, 400);
    larghezza(3 + d, 2000);
    larghezza(colonnaFormaGiuridica + 1, 600);
    larghezza(5 + d, 400);
    larghezza(7 + d, 1050, ui::flexAlignCenterCenter);
    larghezza(8 + d, 2000, ui::flexAlignLeftTop);
    larghezza(colonnaStato + 1, 1200);
    larghezza(10 + d, 0);
    larghezza(11 + d, 450, ui::flexAlignCenterCenter);
    larghezza(12 + d, 0);
    if (colonnaPostazione > 0) larghezza(colonnaPostazione + 1, 1300);
    // Every state word and every output folder whole; the columns wider than
    // the grid scroll sideways.
    if (colonnaStato + 1 < Grid->cols()) Grid->fitColWidth(colonnaStato + 1);
    if (11 + d < Grid->cols()) Grid->fitColWidth(11 + d);
    if (colonnaAnnotazioni() < Grid->cols()) Grid->fitColWidth(colonnaAnnotazioni());
    Grid->setSelectionMode(ui::flexSelectionByRow);
}

// Ticks the menu entry of each column first, then runs the click handler of each column that the
// settings hide, so that the hiding takes the same path as a click by the user.
void frm_1_Indice::ImpostaMenuColonne() {
    Globali& g = globali();
    for (ui::CommandButton* b : cmdLegenda.items()) b->setFontBold(false);
    principale_->voce(QStringLiteral("mnuColonne")).setVisible(true);
    for (const char* nome : {"mnuColFG", "mnuColPRT", "mnuColCREAZIONE", "mnuColCODZELVO", "mnuColANNOTAZIONI", "mnuColSTATO",
                             "mnuColDRV", "mnuColPOSTAZIONE", "mnuColCONFIG"}) {
        // The workstation entry is left alone when the query has no such column; the test before
        // its click handler below follows the same rule.
        if (QByteArray(nome) == "mnuColPOSTAZIONE" && colonnaPostazione < 0) continue;
        principale_->voce(QString::fromLatin1(nome)).setChecked(true);
    }
    if (pirel()) principale_->voce(QStringLiteral("mnuColCODZELVO")).setCaption(kCodicePirel.toLower());
    if (!g.cfgColFG) principale_->mnuColFG_Click();
    if (!g.cfgColPRT) principale_->mnuColPRT_Click();
    if (!g.cfgColCREAZIONE) principale_->mnuColCREAZIONE_Click();
    if (!g.cfgColCODZELVO) principale_->mnuColCODZELVO_Click();
    if (!g.cfgColANNOTAZIONI) principale_->mnuColANNOTAZIONI_Click();
    if (!g.cfgColSTATO) principale_->mnuColSTATO_Click();
    if (!g.cfgColDRV) principale_->mnuColDRV_Click();
    if (!g.cfgColPOSTAZIONE && colonnaPostazione >= 0) principale_->mnuColPOSTAZIONE_Click();
    if (!g.cfgColCONFIG) principale_->mnuColCONFIG_Click();
}

// Deleting and exporting are offered only while no workbench is loaded; deleting the whole list
// also needs the development mode.
void frm_1_Indice::aggiornaComandiEliminazione() {
    const bool libero = !bancoDiLavoroCaricato();
    principale_->voce(QStringLiteral("mnuEliminaPratica")).setVisible(libero);
    principale_->voce(QStringLiteral("mnuEsportaPratica")).setVisible(libero);
    principale_->voce(QStringLiteral("mnuEliminaAllPratiche")).setVisible(libero && globali().modoSviluppo);
}

// The flag is read and cleared in one step: the activation right after Form_Load spares the second
// read, a later one follows the server.
void frm_1_Indice::Form_Activate() {
    // Other workstations may have written meanwhile: the list is the server's.
    if (!std::exchange(appenaLetto_, false)) SeguiServer();
    // With the heading row alone, or without a current row, the commands are not shown again.
    if (Grid->row() >= 1 && Grid->rows() > 1) aggiornaComandiEliminazione();
    principale_->voce(QStringLiteral("mnuColonne")).setVisible(true);
    principale_->voce(QStringLiteral("mnuValidazionePratica")).setVisible(false);
}

// The counterpart of Form_Activate: the entries that belong to the list go, and the validation
// entry comes back.
void frm_1_Indice::Form_Deactivate() {
    for (const char* nome : {"mnuEliminaPratica", "mnuEliminaAllPratiche", "mnuEsportaPratica", "mnuColonne"})
        principale_->voce(QString::fromLatin1(nome)).setVisible(false);
    principale_->voce(QStringLiteral("mnuValidazionePratica")).setVisible(true);
}

void frm_1_Indice::Form_Unload() {
    Globali& g = globali();
    // Nothing is selected once the list is gone; the main window would otherwise still hold the
    // last filing's number.
    principale_->idPraticaSelezionata = 0;
    principale_->abilitDisabilitaIndice();
    for (const char* nome : {"mnuEliminaPratica", "mnuEliminaAllPratiche", "mnuEsportaPratica", "mnuColonne"})
        principale_->voce(QString::fromLatin1(nome)).setVisible(false);
    const std::pair<const char*, bool> colonne[] = {
        {"mnuColFG", g.cfgColFG},           {"mnuColPRT", g.cfgColPRT}, {"mnuColCREAZIONE", g.cfgColCREAZIONE},
        {"mnuColCODZELVO", g.cfgColCODZELVO}, {"mnuColANNOTAZIONI", g.cfgColANNOTAZIONI}, {"mnuColSTATO", g.cfgColSTATO},
        {"mnuColDRV", g.cfgColDRV},         {"mnuColPOSTAZIONE", g.cfgColPOSTAZIONE}, {"mnuColCONFIG", g.cfgColCONFIG}};
    // The values come from the settings in memory, not from the ticks of the menu. "-1" and "0"
    // are True and False as Visual Basic writes them in numbers.
    for (const auto& [chiave, mostrata] : colonne)
        commonDB::ScriviValoreINI(Configurazione::kSezioneParametri, QString::fromLatin1(chiave),
                                  mostrata ? QStringLiteral("-1") : QStringLiteral("0"), g.fileINI);
}

// ---- Search -----------------------------------------------------------------

void frm_1_Indice::CollegaOrigineDati() {
    OrigineDati::installaEsecutore();
    const QString file = globali().dbZelvo->name();
    for (int i = 0; i < 3; ++i) {
        // The same index picks the control and its query: 0 for the legal forms, 1 for the PV
        // codes, 2 for the models.
        data(i).setDatabaseName(file);
        data(i).setConnect(OrigineDati::connessione());
        data(i).setRecordSource(QString::fromLatin1(kSorgentiDati[i]));
    }
    cmb(1).setRowSource(&data(0));
    cmb(1).setListField(QStringLiteral("DESCRIZIONE"));
    // The list shows the description but yields the code, which is what the search compares with
    // FormaGiuridica.
    cmb(1).setBoundColumn(QStringLiteral("CODICE"));
    cmb(2).setRowSource(&data(1));
    cmb(2).setListField(QStringLiteral("CODICE"));
    cmb(2).setBoundColumn(QStringLiteral("CODICE"));
    // Lists the model codes and is bound to their descriptions, so setting its text to a code
    // makes boundText give the description. sceltaModulo relies on this.
    cmb(0).setRowSource(&data(2));
    cmb(0).setListField(QStringLiteral("mod"));
    cmb(0).setBoundColumn(QStringLiteral("descr"));
}

void frm_1_Indice::CaricaListeRicerca() {
    auto rs = globali().dbZelvo->openRecordset(QString::fromLatin1(kSqlListaModelli), dao::dbOpenSnapshot);
    cmb1(0).clear();
    for (; !rs->eof(); rs->moveNext()) {
        const QString modulo = rs->value(QStringLiteral("mod")).toText();
        // The excluded forms are kept out of the visible list only; the query behind cmb(0) does
        // not leave them out.
        if (!kModuliEsclusi.contains(modulo)) cmb1(0).addItem(modulo);
    }
    cmb1(2).clear();
    cmb1(2).addItem(QStringLiteral("AA"));
    cmb1(2).addItem(QStringLiteral("RI"));
    cmb1(3).clear();
    for (const StatoRicerca& s : kStatiRicerca) cmb1(3).addItem(QString::fromUtf8(s.voce));
}

// Runs on a click in each combo of the array but works from the model list alone, so a click
// elsewhere gives the same description again.
void frm_1_Indice::sceltaModulo() {
    cmb(0).setText(cmb1(0).text());
    lbl->setCaption(cmb(0).text().isEmpty() ? QString() : cmb(0).boundText());
}

// Joins a condition for each filled box, the year filter and the chosen state, and lists the
// filings that meet them all. An empty box adds nothing, so without boxes, year and state the
// result is the full index.
void frm_1_Indice::Ricerca() {
    Globali& g = globali();
    QString condizioni;
    dao::Params valori;
    auto condizione = [&](const QString& testo, const vb::Variant& valore) {
        // Text and value are added together, so the question marks and the parameters stay in the
        // same order.
        condizioni += testo;
        valori << valore;
    };
    const QString numero = cmb1(1).text();
    if (!numero.isEmpty()) {
        bool ok = false;
        const long long n = numero.toLongLong(&ok);
        // A whole number up to 2147483647 goes as a number, "123" as 123; "3000000000", or a text
        // that is no number, goes as text.
        condizione(QStringLiteral(" AND Pratiche.idPratica = ? "), ok && n <= 0x7FFFFFFF ? vb::Variant(n) : vb::Variant(numero));
    }
    // The asterisk is the engine's wildcard, so this code and the company name below match by
    // their beginning: "ALFA" finds "ALFA SERVIZI".
    if (!TxtCodZelvo->text().isEmpty()) condizione(QStringLiteral(" AND CodiceZelvo like ? "), vb::Variant(TxtCodZelvo->text() + QLatin1Char('*')));
    if (!txt(0).text().isEmpty()) condizione(QStringLiteral(" AND ImpresaSoggetto like ? "), vb::Variant(txt(0).text() + QLatin1Char('*')));
    // The condition is on the description, so the value is the caption kept by sceltaModulo and
    // not the code chosen in the list.
    if (!cmb1(0).text().isEmpty()) condizione(QStringLiteral(" AND DescrizioneModulo = ?"), vb::Variant(lbl->caption()));
    // The text tells whether there is a choice; the value sent is the bound code. The PV below
    // works in the same way.
    if (!cmb(1).text().isEmpty()) condizione(QStringLiteral(" AND FormaGiuridica = ?"), vb::Variant(cmb(1).boundText()));
    if (!txt(1).text().isEmpty()) condizione(QStringLiteral(" AND PartitaIVA_CF = ?"), vb::Variant(txt(1).text()));
    if (!cmb(2).text().isEmpty()) condizione(QStringLiteral(" AND Riferimento_PV = ?"), vb::Variant(cmb(2).boundText()));
    if (!cmb1(2).text().isEmpty()) condizione(QStringLiteral(" AND Riferimento_AA = ?"), vb::Variant(cmb1(2).text()));
    if (!txt(4).text().isEmpty()) condizione(QStringLiteral(" AND Riferimento_anno = ?"), vb::Variant(txt(4).text()));
    if (!txt(5).text().isEmpty()) condizione(QStringLiteral(" AND Riferimento_num = ?"), vb::Variant(txt(5).text()));
    // All years (0) means every filing, those without a creation date too.
    if (g.cfgAnnoMinimoPratiche != 0)
        condizione(QStringLiteral(" AND Year(DataCreazione) >= ?"), vb::Variant(static_cast<long>(g.cfgAnnoMinimoPratiche)));
    const int stato = cmb1(3).listIndex();
    // No choice is index -1 and adds nothing. The fragment carries its own values, so no parameter
    // goes with it.
    if (stato >= 0) condizioni += QString::fromLatin1(kStatiRicerca[stato].condizione);

    auto rs = g.dbZelvo->openRecordset(ComponiSelectIndice() + condizioni + QStringLiteral(" ORDER BY PRATICHE.IDPratica DESC"), valori,
                                       dao::dbOpenSnapshot);
    QCoreApplication::processEvents();
    RiempiGriglia(*Grid, *rs);
    // Kept together with its conditions, so SeguiServer repeats this search and not the full
    // index.
    ultimoElenco_ = rs;
}

// Reads the shown list again when the window is activated. It does nothing while the window loads,
// before there is a first list, or when the database is not on a server.
void frm_1_Indice::SeguiServer() {
    const dao::DatabasePtr& db = globali().dbZelvo;
    if (inCaricamento_ || !ultimoElenco_ || !db || !db->onServer()) return;
    // The same list read again, the filing chosen until now still chosen.
    const long scelta = Grid->row() >= 1 && Grid->rows() > 1 ? Grid->textMatrix(Grid->row(), 1).toLong() : 0;
    try {
        // An empty recordset has both bof and eof true, and moveFirst would fail on it. requery
        // runs in either case, as rows may have come since.
        if (!ultimoElenco_->bof() || !ultimoElenco_->eof()) ultimoElenco_->moveFirst();
        ultimoElenco_->requery();
        RiempiGriglia(*Grid, *ultimoElenco_);
    } catch (const vb::Errore& e) {
        // A link that is down shows the list as it was; the program says so itself.
        qWarning().noquote() << "Indice:" << vb::testoErrore(e);
        return;
    }
    // Row 1 is the fallback when nothing was chosen or the filing is no longer listed;
    // Salta_a_Riga ignores it if the grid has just its heading.
    int riga = 1;
    for (int r = 1; r < Grid->rows(); ++r)
        if (scelta != 0 && Grid->textMatrix(r, 1).toLong() == scelta) riga = r;
    Salta_a_Riga(riga);
}

// Widens the window by what the columns lack and never narrows it. Form_Load puts it off to the
// event loop, because the sizes it measures are those of a window already in place.
void frm_1_Indice::allargaAlleColonne() {
    // Every column whole where the main window's area has room; the grid
    // follows the window's width (disponi).
    QWidget* cornice = window() == this ? static_cast<QWidget*>(this) : parentWidget();
    if (!cornice || windowStateCode() != ui::vbNormal) return;
    // The missing width counts the margin of 120 twips on both sides of the grid, the same that
    // disponi leaves.
    const int manca = Grid->sizeHint().width() + 2 * ui::pixels(120) - body()->width();
    if (manca <= 0) return;
    int larghezza = cornice->width() + manca;
    // With an area 1200 pixels wide and the window at x = 100 the result is at most 1100, so the
    // right edge stays inside the area.
    if (QWidget* area = cornice->parentWidget()) larghezza = qMin(larghezza, area->width() - cornice->x());
    if (larghezza > cornice->width()) cornice->resize(larghezza, cornice->height());
}

// Empties the controls inside Fra only; the year options and their box belong to frmAnno and are
// left as they are.
void frm_1_Indice::svuotaRicerca() {
    for (ui::Control* c : Fra->controls(true)) {
        if (auto* t = dynamic_cast<ui::TextBox*>(c)) {
            t->setText(QString());
        } else if (auto* d = dynamic_cast<ui::DBCombo*>(c)) {
            d->setBoundText(QString());
            d->setText(QString());
        } else if (auto* k = dynamic_cast<ui::ComboBox*>(c)) {
            k->setListIndex(-1);
            // The number box can hold typed text that matches no item, so clearing the index is
            // not enough there; a pure drop-down list has no text of its own.
            if (k->style() != ui::vbComboDropDownList) k->setText(QString());
        }
    }
}

void frm_1_Indice::AnnullaRicerca() {
    CaricaGriglia(ApriIndiceCompleto());
    // The boxes are emptied before the option changes: choosing it leads through optAnno_Click to
    // Ricerca, which would otherwise search by the old conditions.
    svuotaRicerca();
    optAnno(2).setValue(true);
}

// Only option 0, a year entered by hand, uses the box and the arrows; they are disabled first and
// enabled again for it alone.
void frm_1_Indice::optAnno_Click(int indice) {
    TextAnnoMinimoPratiche->setEnabled(false);
    UpDown1->setEnabled(false);
    if (indice == 0) {
        TextAnnoMinimoPratiche->setEnabled(true);
        UpDown1->setEnabled(true);
        const int anno = globali().cfgAnnoMinimoPratiche;
        // A stored 0 means all years and is no year to start from, so the current year is offered
        // instead.
        TextAnnoMinimoPratiche->setText(QString::number(anno != 0 ? anno : vb::date().year()));
    } else {
        TextAnnoMinimoPratiche->setText(QString());
    }
    // The option counts even when the text stays the same, so the filter is applied here as well
    // as from the box's onChange.
    ApplicaFiltroAnno();
}

// Turns the options into one number, 0 for all years, stores it in the settings file and in
// memory, and searches again. Ricerca reads the value from memory, so it must be set before the
// search.
void frm_1_Indice::ApplicaFiltroAnno() {
    Globali& g = globali();
    int anno = 0;
    if (optAnno(0).value()) {
        const QString t = TextAnnoMinimoPratiche->text();
        bool numero = false;
        const int v = t.toInt(&numero);
        // Only a four-character number counts: "2024" gives 2024, while "202", still being typed,
        // gives 0 and so lists all years for the moment.
        anno = t.size() == 4 && numero ? v : 0;
    } else if (optAnno(1).value()) {
        anno = vb::date().year();
    }
    if (!win::writePrivateProfileString(Configurazione::kSezioneParametri, QStringLiteral("ANNO_MINIMO_PRATICHE"), QString::number(anno),
                                        g.fileINI))
        ui::msgBox(QStringLiteral("Errore nella scrittura del file Zelvo.ini alla sezione ") + Configurazione::kSezioneParametri +
                       QStringLiteral(", Valore = ANNO_MINIMO_PRATICHE") + CR + QStringLiteral("Riprovare!"),
                   ui::vbCritical, QStringLiteral("Parametri Configurazione"));
    // Taken over even when the file could not be written, so the filter still holds for this
    // session. With four digits at most the year fits in 16 bits.
    g.cfgAnnoMinimoPratiche = static_cast<int16_t>(anno);
    // While the window loads, the full index follows at once: no search.
    if (inCaricamento_) return;
    ui::setScreenMousePointer(ui::vbHourglass);
    Ricerca();
    ui::setScreenMousePointer(ui::vbDefault);
}

void frm_1_Indice::ImpostaFiltroAnno() {
    // Read before a control is touched, because the changes below lead to ApplicaFiltroAnno, which
    // overwrites the setting.
    const int anno = globali().cfgAnnoMinimoPratiche;
    TextAnnoMinimoPratiche->setText(QString());
    if (anno == vb::date().year()) {
        optAnno(1).setValue(true);
    } else if (anno != 0) {
        optAnno(0).setValue(true);
        // Set after the option, whose click handler fills the box from a setting that may have
        // changed meanwhile.
        TextAnnoMinimoPratiche->setText(QString::number(anno));
    } else {
        optAnno(2).setValue(true);
    }
}

// ---- Selection and opening ----------------------------------------------------

int frm_1_Indice::colonnaCodice() const { return pirel() ? 6 : 7; }

// Selects a full row, from column 1 to the last, and makes its filing the selected one. riga must
// be a row of the grid; with the heading alone nothing happens.
void frm_1_Indice::Salta_a_Riga(int riga) {
    if (Grid->rows() <= 1) return;
    Grid->setRow(riga);
    Grid->setCol(1);
    Grid->setColSel(Grid->cols() - 1);
    principale_->idPraticaSelezionata = Grid->textMatrix(riga, 1).toLong();
}

void frm_1_Indice::selezioneCambiata() {
    if (Grid->rows() <= 1) return;
    // Without a current row the first filing is taken.
    const int riga = Grid->row() >= 1 ? Grid->row() : 1;
    principale_->idPraticaSelezionata = Grid->textMatrix(riga, 1).toLong();
    aggiornaComandiEliminazione();
}

void frm_1_Indice::Grid_MouseUp(int pulsante) {
    if (Grid->row() < 1 || Grid->rows() <= 1) return;
    if (pulsante == ui::vbRightButton && Avvio::CreaComponenteRete()) {
        // Set before the menu opens, so that its commands find the filing of this row.
        principale_->idPraticaSelezionata = Grid->textMatrix(Grid->row(), 1).toLong();
        principale_->popupMenu(principale_->voce(QStringLiteral("mnuRete")));
    }
    selezioneCambiata();
}

com::ObjectPtr frm_1_Indice::CreaOggettoPratica(const QString& modelloBase) {
    // These two base forms are served by a class of their own; other codes, the empty one
    // included, get the common class.
    if (modelloBase == QStringLiteral("ModelloA") || modelloBase == QStringLiteral("ModelloB"))
        return com::createObject(QStringLiteral("VazoDaz.Pratica"));
    return com::createObject(OggettoPratica::kPratica);
}

// The filing object of a filing, initialised on dbZelvo; nothing when its
// class cannot be created.
com::ObjectPtr frm_1_Indice::apriOggettoPratica(long idPratica, QString& modelloBase) {
    // What the filing's object reads of it by its number (its row and its
    // base form's), read together: one round trip on a server.
    // Then what the workbench reads first of its forms: their tree and their
    // panels' question, and the catalogue's rows of its forms, together.
    if (const dao::DatabasePtr& db = globali().dbZelvo; db && db->onServer()) {
        std::vector<std::pair<QString, dao::Params>> letture = newZelvoDll3::Pratica::lettureInit(idPratica);
        letture.push_back({frm_4_GruppoModelliPratiche::sqlAlbero(), {vb::Variant(idPratica)}});
        letture.push_back({GestioneRiquadri::sqlModuliConModello(), {vb::Variant(idPratica)}});
        db->readTogether(letture);
        db->readTogether(frm_4_GruppoModelliPratiche::lettureAlbero(idPratica));
    }
    // The base form decides the class to create and also goes back to the caller through the
    // reference.
    modelloBase = OggettoPratica::LeggiModelloBase(idPratica);
    com::ObjectPtr pratica = CreaOggettoPratica(modelloBase);
    if (pratica) OggettoPratica::Inizializza(pratica, idPratica);
    return pratica;
}

// Concerns only a base form B that comes with a form S: the legal form must then be in
// kFormeConElencoSoci. B with S passes for "SP" and fails for "DI"; B without S passes whatever
// the legal form.
bool frm_1_Indice::ControllaConformitaINTS(const com::ObjectPtr& pratica) {
    if (pratica->get(QStringLiteral("ModBase")).toText() != QStringLiteral("B")) return true;
    auto rs = globali().dbZelvo->openRecordset(QStringLiteral("SELECT * FROM MODULI_X_PRATICHE WHERE IDPratica= ? AND codiceModulo='S'"),
                                               dao::Params{pratica->get(QStringLiteral("Id"))}, dao::dbOpenSnapshot);
    if (rs->eof()) return true;
    return kFormeConElencoSoci.contains(pratica->get(QStringLiteral("FormaGiuridicaImpresa")).toText());
}

// For base form B the legal form must be given and differ from "DI"; other base forms pass.
bool frm_1_Indice::ControllaConformitaModuloB(const com::ObjectPtr& pratica) {
    if (pratica->get(QStringLiteral("ModBase")).toText() != QStringLiteral("B")) return true;
    const QString forma = pratica->get(QStringLiteral("FormaGiuridicaImpresa")).toText();
    return !(forma.isEmpty() || forma == QStringLiteral("DI"));
}

void frm_1_Indice::apriBancoDiLavoro(const com::ObjectPtr& pratica) {
    // The function is set from outside; while there is none, nothing happens.
    if (puntiDiIngresso().apriGruppoModelliPratiche) puntiDiIngresso().apriGruppoModelliPratiche(pratica);
}

void frm_1_Indice::ApriPratica() {
    // A failure of the database or of a component while opening is reported,
    // and nothing opens.
    try {
        apriPraticaSelezionata();
    } catch (const vb::Errore& e) {
        segnalaErrore(QStringLiteral("ApriPratica"), e);
    }
}

// Opens the filing of the current row. The steps depend on their order: no other workbench loaded,
// a row selected, an object created for the filing, and then the conformity checks, which read
// that object.
void frm_1_Indice::apriPraticaSelezionata() {
    Globali& g = globali();
    // Stands before idPraticaCorrente is overwritten below, because the message names the filing
    // that is still open. Its workbench is then brought to the front.
    if (ui::Form* banco = bancoDiLavoro()) {
        ui::msgBox(QStringLiteral("La pratica ") + QString::number(g.idPraticaCorrente) + QStringLiteral(" è aperta.") + CR +
                       QStringLiteral("Chiuderla per proseguire."),
                   ui::vbExclamation);
        banco->centre();
        ui::activate(banco);
        ui::keepInFront(*banco);
        return;
    }
    if (Grid->row() < 1) {
        // An empty list passes silently; the message is for a list with rows but none selected.
        if (Grid->rows() > 1) ui::msgBox(QStringLiteral("È necessario selezionare almeno una pratica dalla griglia"));
        return;
    }
    g.idPraticaCorrente = Grid->textMatrix(Grid->row(), 1).toLong();
    g.codicePraticaCorrente = Grid->textMatrix(Grid->row(), colonnaCodice());
    if (principale_->StatusBar1->panelCount() >= 2) {
        // Clears only the words of the balance error; the rest of the panel's text stays.
        const QString pannello = principale_->StatusBar1->panelText(2);
        if (pannello.contains(QStringLiteral("Quadratura errata!")))
            principale_->StatusBar1->setPanelText(2, QString(pannello).replace(QStringLiteral("Quadratura errata!"), QStringLiteral(" ")));
    }
    QString modelloBase;
    com::ObjectPtr pratica = apriOggettoPratica(g.idPraticaCorrente, modelloBase);
    if (!pratica) {
        ui::msgBox(QStringLiteral("Non è possibile aprire la pratica ") + QString::number(g.idPraticaCorrente) +
                       QStringLiteral(": il componente che la gestisce non è installato."),
                   ui::vbExclamation);
        return;
    }
    if (g.componenteDIAPresente) {
        const QStringList sigle = ComponenteDIA::sigleModelli();
        // Base forms handled by this component go through its own index first; a result below 1
        // means that no filing is to be opened.
        if (!modelloBase.isEmpty() && sigle.contains(modelloBase)) {
            const long id = ComponenteDIA::ApriIndiceDIA(modelloBase, 0, 0, pratica);
            // The list is read again with the current conditions, and its first row selected,
            // before the chosen filing opens.
            Ricerca();
            Salta_a_Riga(1);
            if (id >= 1) {
                // The filing chosen there may differ from the row's, so the global number follows
                // it and a new object is made for it.
                g.idPraticaCorrente = id;
                QString modelloScelto;
                if (com::ObjectPtr scelta = apriOggettoPratica(id, modelloScelto)) apriBancoDiLavoro(scelta);
            }
            return;
        }
        // With the component present, the check on form S alone decides whether the filing opens.
        if (ControllaConformitaINTS(pratica))
            apriBancoDiLavoro(pratica);
        else
            ui::msgBox(QStringLiteral("Questa pratica non può più essere gestita, perché non conforme alle nuove specifiche ministeriali."),
                       ui::vbInformation, Edizione::kZelvo);
        return;
    }
    // Without the component both checks must pass; the second also turns away a base form B with
    // no legal form or with "DI".
    if (ControllaConformitaINTS(pratica) && ControllaConformitaModuloB(pratica))
        apriBancoDiLavoro(pratica);
    else
        ui::msgBox(QStringLiteral("Questa pratica non può più essere gestita, perché non conforme alle nuove specifiche ministeriali"),
                   ui::vbInformation, Edizione::kZelvo);
}
