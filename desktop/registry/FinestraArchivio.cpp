/*
 * Builds the common frame of the archive windows and runs its events: tool clicks reach
 * actbAnagrafica_ToolClick, which calls the virtual commands each window supplies, while list
 * clicks, header clicks and splitter drags have their own handlers. Positions are kept in twips
 * and become pixels in disponi, the one place that lays out list, splitter and detail. The flags
 * modificato and caricamentoInCorso and the key idCorrente are shared with the derived windows and
 * the save prompt. A derived window has to add the band bndToolbar before anything calls tool().
 * The free functions at the end clean up and check single input boxes.
 */
#include "desktop/registry/FinestraArchivio.h"

#include "core/common/Errori.h"
#include "core/common/Globali.h"
#include "core/common/commonCombo.h"
#include "core/common/commonControlloInput.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace registro {

namespace {

const QString kIconaPirelArchivio = QStringLiteral("lib\\images\\PirelZodu.ico");
// In twips, like sinistraSeparatore: 90 twips are 4.5 points, or 6 pixels at 96 dpi.
constexpr long kLarghezzaSeparatore = 90;
constexpr int kAltezzaBanner = 36;

// The splitter's pointer moves, which the layer's controls do not report.
class MovimentoSeparatore : public QObject {
public:
    // The filter is a QObject child of the window, so it is freed with it and finestra_ does not
    // outlive its target.
    explicit MovimentoSeparatore(FinestraArchivio* f) : QObject(f), finestra_(f) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseMove) {
            auto* m = static_cast<QMouseEvent*>(e);
            // buttons() gives the buttons held during the move; button() would be Qt::NoButton for
            // a move event.
            const int pulsante = (m->buttons() & Qt::LeftButton) ? ui::vbLeftButton : 0;
            finestra_->fraExtend_MouseMove(pulsante, ui::twips(static_cast<int>(m->position().x())));
        }
        // Returning false lets the frame still handle the event itself; the filter only listens.
        return false;
    }

private:
    FinestraArchivio* finestra_;
};

QPixmap disegnaSimbolo(const QColor& colore, const QString& lettera, int lato) {
    QPixmap p(lato, lato);
    p.fill(Qt::transparent);
    QPainter dip(&p);
    dip.setRenderHint(QPainter::Antialiasing);
    dip.setBrush(colore);
    dip.setPen(colore.darker(140));
    // One pixel is left free on each side so that the antialiased outline is not cut at the edge
    // of the pixmap.
    dip.drawRoundedRect(QRectF(1, 1, lato - 2, lato - 2), lato / 5.0, lato / 5.0);
    QFont f = dip.font();
    f.setBold(true);
    // Integer arithmetic: a side of 16 gives 80 / 9 = 8 pixels and a side of 32 gives 160 / 9 =
    // 17. The floor of 6 takes effect for sides below 11.
    f.setPixelSize(qMax(6, lato * 5 / 9));
    dip.setFont(f);
    dip.setPen(Qt::white);
    dip.drawText(QRect(0, 0, lato, lato), Qt::AlignCenter, lettera);
    return p;
}

QPixmap disegnaBanner(const QString& testo) {
    QPixmap p(600, kAltezzaBanner);
    QPainter dip(&p);
    QLinearGradient g(0, 0, 600, 0);
    g.setColorAt(0, QColor(0, 51, 102));
    g.setColorAt(1, QColor(160, 190, 220));
    dip.fillRect(p.rect(), g);
    QFont f = dip.font();
    f.setBold(true);
    f.setPixelSize(15);
    dip.setFont(f);
    dip.setPen(Qt::white);
    dip.drawText(p.rect().adjusted(10, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, testo);
    return p;
}

}  // namespace

dao::Database& baseDati() {
    // Callers get a reference and need no null test: a missing connection leaves here as an
    // exception, so calls outside a try block pass it on.
    if (!globali().dbZelvo) throw vb::Errore(vb::err::OggettoNonImpostato);
    return *globali().dbZelvo;
}

void riempiImmagini(ui::ImageList& immagini, int lato) {
    struct Simbolo {
        const char* chiave;
        QColor colore;
        const char* lettera;
    };
    // Both image lists are filled from this one table, so a key valid in ILSmall is valid in ILBig
    // too. impostaVista relies on that when it swaps a row's icon by key.
    const Simbolo simboli[] = {
        {"imgUomo", QColor(40, 90, 170), "M"},   {"imgDonna", QColor(190, 60, 130), "F"},
        {"image", QColor(130, 130, 130), "?"},   {"hammer", QColor(150, 90, 30), "DI"},
        {"factory", QColor(30, 110, 60), "S"},   {"clip", QColor(120, 120, 20), "N"},
        {"zero_elements", QColor(190, 190, 190), "0"},
    };
    for (const Simbolo& s : simboli)
        immagini.add(ui::Picture(disegnaSimbolo(s.colore, QString::fromLatin1(s.lettera), lato)), QString::fromLatin1(s.chiave));
}

// The bar is created here without tools; the derived constructor adds them with aggiungiBanda and
// passes its content to impostaDettaglio. The lambdas capture this and run later, when the virtual
// calls reach the derived window.
FinestraArchivio::FinestraArchivio(const QString& nome, const QString& didascalia) : ui::Form(nome) {
    setCaption(didascalia);
    setFont(ui::font(QStringLiteral("Tahoma"), 8.25));
    actbAnagrafica = new BarraStrumenti(this, QStringLiteral("actbAnagrafica"));
    actbAnagrafica->onToolClick = [this](Strumento& s) {
        // Errors are caught and reported here because Qt does not support exceptions that travel
        // out of an event handler through its event loop.
        try {
            actbAnagrafica_ToolClick(s);
        } catch (const vb::Errore& e) {
            segnalaErrore(QStringLiteral("actbAnagrafica_ToolClick"), e);
        }
    };
    actbAnagrafica->onTextChange = [this](Strumento& s) { actbAnagrafica_TextChange(s); };

    ILBig = new ui::ImageList(this, QStringLiteral("ILBig"));
    ILSmall = new ui::ImageList(this, QStringLiteral("ILSmall"));
    // The sizes 32 and 16 match the icon sizes that impostaVista sets for the large and the other
    // views.
    riempiImmagini(*ILBig, 32);
    riempiImmagini(*ILSmall, 16);

    picContainer = new ui::PictureBox(body());
    picContainer->setName(QStringLiteral("picContainer"));
    lsvElementi = new ui::ListView(picContainer);
    lsvElementi->setName(QStringLiteral("lsvElementi"));
    lsvElementi->setSmallIcons(ILSmall);
    lsvElementi->onItemClick = [this](ui::ListItem*) {
        try {
            lsvElementi_Click();
        } catch (const vb::Errore& e) {
            segnalaErrore(QStringLiteral("lsvElementi_Click"), e);
        }
    };
    lsvElementi->onColumnClick = [this](ui::ColumnHeader* h) { lsvElementi_ColumnClick(h->index()); };

    fraExtend = new ui::Frame(body());
    fraExtend->setName(QStringLiteral("fraExtend"));
    fraExtend->setCursor(Qt::SplitHCursor);
    fraExtend->setFlat(true);
    fraExtend->onMouseDown = [this](int, int, double, double) { fraExtend_MouseDown(); };
    fraExtend->onMouseUp = [this](int, int, double, double) { fraExtend_MouseUp(); };
    fraExtend->installEventFilter(new MovimentoSeparatore(this));
    // With tracking on, moves arrive also while no button is held; fraExtend_MouseMove drops
    // those.
    fraExtend->setMouseTracking(true);

    dettaglio_ = new QWidget(body());
    auto* colonna = new QVBoxLayout(dettaglio_);
    colonna->setContentsMargins(4, 0, 4, 4);
    imgBanner = new ui::Image(dettaglio_);
    imgBanner->setName(QStringLiteral("imgBanner"));
    imgBanner->setPicture(ui::Picture(disegnaBanner(didascalia)));
    imgBanner->setFixedHeight(kAltezzaBanner);
    colonna->addWidget(imgBanner);

    // The default is all four views. Clicks on a view tool are answered only if its name is in
    // this list, and each name listed must exist in bndToolbar, because the click handler looks
    // them all up.
    strumentiVista = {QStringLiteral("cmdIconeGrandi"), QStringLiteral("cmdIconePiccole"), QStringLiteral("cmdElenco"),
                      QStringLiteral("cmdDettagli")};
    onQueryUnload = [this](bool& cancel, int modo) { Form_QueryUnload(cancel, modo); };
    onUnload = [this](bool&) { Form_Unload(); };
}

// BarraStrumenti is not a QObject, so Qt's parent ownership does not cover it and the window
// deletes it by hand. The ui::Form part is still alive at this point.
FinestraArchivio::~FinestraArchivio() { delete actbAnagrafica; }

void FinestraArchivio::listaNonCaricata(const vb::Errore& e) {
    // A load that broke off may have left the flag set, and later edits would then not mark the
    // element as modified.
    caricamentoInCorso = false;
    // A timer that already exists means the server is already being asked, so a second failure
    // does not start another one.
    if (!dao::linkLost(e) || ritornoCollegamento_) return;
    // The server asked every three seconds, without waiting, whether it
    // answers again; the first answer fills the list still empty.
    ritornoCollegamento_ = new QTimer(this);
    ritornoCollegamento_->setInterval(3000);
    QObject::connect(ritornoCollegamento_, &QTimer::timeout, this, [this] {
        // One question at a time: when an answer takes longer than three seconds, the ticks in
        // between do nothing.
        if (attesaRisposta_) return;
        dao::Database* db = nullptr;
        try {
            db = &baseDati();
        } catch (const vb::Errore&) {
            // Without an open database there is nobody to ask; attesaRisposta_ is still false, so
            // the next tick tries again.
            return;
        }
        attesaRisposta_ = true;
        // The answer may come after the window is gone. The callback therefore holds a QPointer,
        // which becomes null with the window, in place of a bare this.
        QPointer<FinestraArchivio> questa(this);
        db->askLater(QStringLiteral("SELECT 1"), {}, [questa](const vb::Variant&, const vb::Errore* errore) {
            if (!questa) return;
            questa->attesaRisposta_ = false;
            // An error leaves the timer running, and the question is repeated at the next tick.
            if (errore || !questa->ritornoCollegamento_) return;
            questa->ritornoCollegamento_->deleteLater();
            // Cleared before CaricaLista: if that load fails too and ends in listaNonCaricata, the
            // null pointer lets a new timer start.
            questa->ritornoCollegamento_ = nullptr;
            // A search that filled it meanwhile is left as it is.
            if (questa->loaded() && questa->lsvElementi->itemCount() == 0) questa->CaricaLista();
        });
    });
    ritornoCollegamento_->start();
}

Banda& FinestraArchivio::aggiungiBanda(const QString& nome, std::initializer_list<DescrizioneStrumento> strumenti) {
    Banda& banda = actbAnagrafica->aggiungiBanda(nome);
    // Names are read as Latin-1 and captions and tooltips as UTF-8, so accented letters belong in
    // the latter two. Order counts, since ImpostaModificato addresses two tools by their place.
    for (const DescrizioneStrumento& d : strumenti)
        actbAnagrafica->aggiungi(banda, QString::fromLatin1(d.nome), QString::fromUtf8(d.caption),
                                 QString::fromUtf8(d.tooltip), d.tipo);
    return banda;
}

Strumento& FinestraArchivio::tool(const QString& nome) const {
    // Raises 35601 when the band or the tool is missing, so each window must give bndToolbar the
    // tools that the shared code names.
    return actbAnagrafica->bands(QStringLiteral("bndToolbar")).tools(nome);
}

void FinestraArchivio::impostaDettaglio(QWidget* contenuto) {
    contenuto_ = contenuto;
    // From here the detail side owns the content, which may be created without a parent. Stretch 1
    // gives it the height left below the banner, whose own height is fixed.
    contenuto->setParent(dettaglio_);
    static_cast<QVBoxLayout*>(dettaglio_->layout())->addWidget(contenuto, 1);
    disponi();
}

void FinestraArchivio::impostaAltezzaLista(long twips) {
    altezzaLista_ = twips;
    disponi();
}

// Works from the current body size and the stored twips, so it can be called at any time after
// construction. At 96 dpi the initial 5220 twips are 348 pixels; with a body 800 wide and a
// splitter of 6, the detail gets 800 - 348 - 6 = 446.
void FinestraArchivio::disponi() {
    const int larghezza = body()->width();
    const int altezza = body()->height();
    const int sinistra = ui::pixels(sinistraSeparatore);
    // A negative height means the full body; a given one is cut to the body's height. The splitter
    // runs the full height either way.
    const int lista = altezzaLista_ < 0 ? altezza : qMin(altezza, ui::pixels(altezzaLista_));
    picContainer->setGeometry(0, 0, sinistra, lista);
    lsvElementi->setGeometry(0, 0, sinistra, lista);
    const int separatore = ui::pixels(kLarghezzaSeparatore);
    fraExtend->setGeometry(sinistra, 0, separatore, altezza);
    // The detail keeps its width when the splitter goes beyond the window.
    const int resto = larghezza - sinistra - separatore;
    if (resto > 0)
        dettaglio_->setGeometry(sinistra + separatore, 0, resto, altezza);
    else
        dettaglio_->move(sinistra + separatore, 0);
    // Keeps the splitter above its neighbours, so it can still be grabbed where they overlap.
    fraExtend->raise();
}

void FinestraArchivio::resizeEvent(QResizeEvent* e) {
    ui::Form::resizeEvent(e);
    disponi();
}

void FinestraArchivio::separatoreInPrimoPiano() { fraExtend->raise(); }

void FinestraArchivio::iconaEdizione() {
    if (globali().nomeApplicazione != QLatin1String("Pirel Zodu")) return;
    const QString icona = win::resolvePath(kIconaPirelArchivio);
    // A missing icon file is no error: the window keeps the icon it has.
    if (win::fileExists(icona)) setWindowIcon(QIcon(icona));
}

void FinestraArchivio::Form_QueryUnload(bool& cancel, int) {
    // Only vbCancel stops the close; the answers 6, 7 and 0 let it go on.
    if (RichiestaSalvataggio() == ui::vbCancel) cancel = true;
}

// ---- list ------------------------------------------------------------------

void FinestraArchivio::impostaVista(int vista) {
    vista_ = vista;
    const bool rapporto = vista == lvwReport;
    lsvElementi->header()->setVisible(rapporto);
    // Columns count from 1 here, while setColumnHidden counts from 0, hence c - 1. Outside the
    // report view only the first column stays.
    for (int c = 1; c <= lsvElementi->columnCount(); ++c) {
        ui::ColumnHeader* h = lsvElementi->column(c);
        if (rapporto || c == 1)
            h->setWidth(h->width());
        else
            lsvElementi->setColumnHidden(c - 1, true);
    }
    // As the only column left, the first one takes the whole visible width of the list.
    if (!rapporto && lsvElementi->columnCount() > 0) lsvElementi->setColumnWidth(0, lsvElementi->viewport()->width());
    const int lato = vista == lvwIcon ? 32 : 16;
    lsvElementi->setIconSize(QSize(lato, lato));
    for (int i = 1; i <= lsvElementi->itemCount(); ++i) {
        ui::ListItem* voce = lsvElementi->item(i);
        // The row's small-icon key also serves for the large picture, looked up in the other image
        // list; rows without a key are left alone.
        const vb::Variant icona = voce->smallIcon();
        if (icona.isEmpty()) continue;
        voce->setIcon(0, vista == lvwIcon ? ILBig->icon(icona) : ILSmall->icon(icona));
    }
}

ui::ListItem* FinestraArchivio::aggiungiVoce(int posizione, const QString& chiave, const QString& testo, const QString& icona) {
    ui::ListItem* voce = lsvElementi->addItem(posizione, chiave, testo, vb::Variant(icona));
    // The list draws its rows from ILSmall, so a row added while large icons are shown needs its
    // picture replaced at once.
    if (vista_ == lvwIcon) voce->setIcon(0, ILBig->icon(vb::Variant(icona)));
    return voce;
}

ui::ListItem* FinestraArchivio::aggiungiSegnaposto(const QString& chiave, const QString& testo, const QString& icona) {
    ui::ListItem* voce = aggiungiVoce(-1, chiave, testo, icona);
    // Set after the row has been added, because the span belongs to the list that shows the row.
    voce->setFirstColumnSpanned(true);
    return voce;
}

// Nothing shrinks here: the splitter moves only right and the window only widens. Example with a
// splitter at 348 pixels and 6 wide, a list of 500, a limit of 1272 and no frame: a detail of 600
// leaves room for 666, so the list gets 500 and the window 1106. A detail of 800 leaves 466, so
// the list stops there and the window takes the full 1272.
void FinestraArchivio::adattaAlContenuto() {
    const int lista = lsvElementi->widthForColumns();
    // The detail's contents are measured also while hidden (no element chosen yet).
    int dettaglio = dettaglio_->minimumSizeHint().width();
    if (contenuto_) {
        const QMargins m = dettaglio_->layout()->contentsMargins();
        int contenuto = 0;
        // The widest direct child counts, whatever tab or row it is in; the layout margins are
        // added because the children lie inside them.
        for (QWidget* w : contenuto_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            contenuto = qMax(contenuto, w->minimumSizeHint().width());
        dettaglio = qMax(dettaglio, contenuto + m.left() + m.right());
    }
    const int separatore = ui::pixels(kLarghezzaSeparatore);
    const int larga = ui::pixels(widthTwips());
    // The frame of a child window (none on a top-level one); the body fills the rest.
    const int cornice = larga - width();
    QScreen* schermo = screen() ? screen() : QGuiApplication::primaryScreen();
    // Room for the window manager's frame on both sides.
    const int massimo = schermo ? schermo->availableGeometry().width() - 2 * 4 : larga;
    int sinistra = qMax(ui::pixels(sinistraSeparatore), lista);
    // The outer qMax wins when the detail leaves too little room: the list then keeps its present
    // width and the window stops at the screen limit.
    sinistra = qMax(ui::pixels(sinistraSeparatore), qMin(sinistra, massimo - cornice - separatore - dettaglio));
    // Compared in twips, so that the conversion to pixels and back cannot move the splitter left
    // by a rounding step.
    sinistraSeparatore = qMax(sinistraSeparatore, ui::twips(sinistra));
    const int voluta = qMin(massimo, sinistra + separatore + dettaglio + cornice);
    if (larga < voluta) moveTwips(leftTwips(), topTwips(), ui::twips(voluta));
    disponi();
}

void FinestraArchivio::larghezzaCodiceFiscale(ui::TextBox& casella) {
    QWidget* editor = casella.editor();
    // Measured with the box's own font, so the width follows the font in use. Only a minimum is
    // set, and the layout may still make the box wider.
    const int testo = editor->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMM00M00M000M"));
    // Frame and inner margins of the box, the caret beyond the last letter.
    casella.setMinimumWidth(testo + 16);
}

namespace {
// The controls that take the focus by Tab in a layout item, in its order.
void controlliTabulabili(QLayoutItem* voce, QList<QWidget*>& controlli) {
    if (QWidget* w = voce->widget()) {
        // itemAtPosition returns the same item for every cell it spans, so a control spanning two
        // columns turns up twice and must be taken once.
        if ((w->focusPolicy() & Qt::TabFocus) && !controlli.contains(w)) controlli << w;
    } else if (QLayout* l = voce->layout()) {
        for (int i = 0; i < l->count(); ++i) controlliTabulabili(l->itemAt(i), controlli);
    }
}
}  // namespace

void FinestraArchivio::tabulazioneSecondoRighe(QGridLayout& griglia) {
    QList<QWidget*> controlli;
    for (int r = 0; r < griglia.rowCount(); ++r)
        for (int c = 0; c < griglia.columnCount(); ++c)
            if (QLayoutItem* voce = griglia.itemAtPosition(r, c)) controlliTabulabili(voce, controlli);
    // Each call links one pair: controls A, B and C need A to B and then B to C. With fewer than
    // two controls nothing changes.
    for (int i = 1; i < controlli.size(); ++i) QWidget::setTabOrder(controlli[i - 1], controlli[i]);
}

long FinestraArchivio::idDaChiave(const QString& chiave) {
    // vb::mid counts from 1, so position 2 skips the prefix letter: "X45" gives 45. A key with no
    // digits after the prefix gives 0, which is not a stored row.
    return static_cast<long>(vb::val(vb::mid(chiave, 2)));
}

void FinestraArchivio::lsvElementi_ColumnClick(int colonna) {
    // Headers count from 1 and sort keys from 0. A first click on column 3 sorts by key 2
    // ascending, a second one turns it to descending, and a click on another column starts
    // ascending again.
    const int chiave = colonna - 1;
    if (lsvElementi->sorted() && lsvElementi->sortKey() == chiave) {
        lsvElementi->setSortOrder(lsvElementi->sortOrder() == ui::lvwAscending ? ui::lvwDescending : ui::lvwAscending);
    } else {
        lsvElementi->setSortKey(chiave);
        lsvElementi->setSortOrder(ui::lvwAscending);
    }
    lsvElementi->setSorted(true);
}

// ---- splitter ----------------------------------------------------------------

void FinestraArchivio::fraExtend_MouseDown() { trascinamento_ = true; }

void FinestraArchivio::fraExtend_MouseMove(int pulsante, double x) {
    // Needs both a press on the splitter itself and the left button still held, so a plain hover
    // does not move anything.
    if (!trascinamento_ || pulsante != ui::vbLeftButton) return;
    // x is measured from the splitter's left edge, which moves with each step, so the sum is the
    // new position: 5220 with x at 300 gives 5520. A result below 1 is dropped and the last good
    // position stays.
    const long nuova = static_cast<long>(vb::round(sinistraSeparatore + x));
    if (nuova < 1) return;
    sinistraSeparatore = nuova;
    disponi();
}

void FinestraArchivio::fraExtend_MouseUp() {
    trascinamento_ = false;
    separatoreInPrimoPiano();
}

// ---- tools -----------------------------------------------------------------

void FinestraArchivio::ImpostaModificato(bool flag) {
    modificato = flag;
    // Save and delete are opposites: an element with pending edits can be saved but not deleted.
    // Callers that want "cmdElimina" off with nothing modified must disable it after this call.
    tool(QStringLiteral("cmdSalva")).setEnabled(flag);
    tool(QStringLiteral("cmdElimina")).setEnabled(!flag);
    if (soloElementoSelezionato) {
        Banda& banda = actbAnagrafica->bands(QStringLiteral("bndToolbar"));
        // Places count from 0, so these are the third and fourth tools of the band. Changing the
        // order of the band's tools changes which ones are locked in this mode.
        banda.tools(2).setEnabled(false);
        banda.tools(3).setEnabled(false);
    }
}

void FinestraArchivio::actbAnagrafica_ToolClick(Strumento& strumento) {
    separatoreInPrimoPiano();
    const QString nome = strumento.name();
    // Called after the window's command, so its value for "cmdElimina" replaces the one the
    // command left. A command that throws skips it, and the search tools keep their state.
    auto ricerca = [this](bool on) {
        tool(QStringLiteral("cmdFiltra")).setEnabled(on);
        tool(QStringLiteral("txtRicerca")).setEnabled(on);
        tool(QStringLiteral("cmdElimina")).setEnabled(on);
    };
    if (nome == QLatin1String("cmdChiudi")) {
        ChiudiElemento();
        if (comandiRegolanoRicerca) ricerca(true);
    } else if (nome == QLatin1String("cmdSalva")) {
        SalvaElemento();
        if (comandiRegolanoRicerca) ricerca(true);
    } else if (nome == QLatin1String("cmdNuovo")) {
        NuovoElemento();
        if (comandiRegolanoRicerca) ricerca(false);
    } else if (nome == QLatin1String("cmdElimina")) {
        Elimina();
    } else if (strumentiVista.contains(nome)) {
        // Checks the clicked view and unchecks the others, since check buttons do not toggle by
        // themselves.
        for (const QString& v : strumentiVista) tool(v).setChecked(v == nome);
        if (nome == QLatin1String("cmdIconeGrandi"))
            impostaVista(lvwIcon);
        else if (nome == QLatin1String("cmdIconePiccole"))
            impostaVista(lvwSmallIcon);
        else if (nome == QLatin1String("cmdElenco"))
            impostaVista(lvwList);
        else
            impostaVista(lvwReport);
    } else if (nome == QLatin1String("cmdFiltra")) {
        Strumento& filtra = tool(QStringLiteral("cmdFiltra"));
        Strumento& testo = tool(QStringLiteral("txtRicerca"));
        // checked() still tells the state before the click. Unchecked means the filter is being
        // switched on, so the text is locked while it applies.
        if (!filtra.checked()) {
            filtra.setChecked(true);
            testo.setEnabled(false);
        } else {
            filtra.setChecked(false);
            testo.setEnabled(true);
            // Emptying the box raises onTextChange, which disables "cmdFiltra" until something is
            // typed again.
            testo.setText(QString());
        }
        // Loaded last, so that CaricaLista finds the toggle and the search text in their new
        // state.
        CaricaLista();
    }
}

void FinestraArchivio::actbAnagrafica_TextChange(Strumento& strumento) {
    if (strumento.name() != QLatin1String("txtRicerca")) return;
    // An empty search text gives nothing to filter by, so the toggle is available only with some
    // text in the box.
    tool(QStringLiteral("cmdFiltra")).setEnabled(!strumento.text().isEmpty());
}

// ---- delete ----------------------------------------------------------------

void FinestraArchivio::Elimina() {
    try {
        ui::ListItem* voce = lsvElementi->selectedItem();
        // A row without text is treated like no selection at all.
        if (!voce || voce->text().isEmpty()) {
            ui::msgBox(QStringLiteral("Non è selezionato alcun elemento."), ui::vbInformation);
            return;
        }
        if (ui::msgBox(domandaEliminazione(*voce), ui::vbYesNo + ui::vbQuestion) != ui::vbYes) return;
        // Set before the deletion, so dopoEliminazione can still tell which row went. If execute
        // throws, dopoEliminazione is not run.
        idCorrente = idDaChiave(voce->key());
        // Table and column names cannot be bound as SQL parameters, so they are joined into the
        // text and must come from the window's own overrides; the key value is bound.
        baseDati().execute(
            QStringLiteral("DELETE FROM ") + tabellaElementi() + QStringLiteral(" WHERE ") + chiaveElementi() + QStringLiteral(" = ?"),
            dao::Params{vb::Variant(idCorrente)});
        dopoEliminazione();
    } catch (const vb::Errore& e) {
        segnalaErrore(QStringLiteral("Elimina"), e);
    }
}

ui::SSTab* FinestraArchivio::dettaglioASchede(const QStringList& schede, const QString& seleziona,
                                              ui::CommandButton*& cmdSeleziona) {
    // Created without a parent; impostaDettaglio at the end takes it over. The button goes back
    // through the reference, hidden until the window decides to show it.
    auto* contenuto = new QWidget;
    auto* colonna = new QVBoxLayout(contenuto);
    colonna->setContentsMargins(0, 0, 0, 0);
    auto* tab = new ui::SSTab(contenuto, static_cast<int>(schede.size()));
    tab->setName(QStringLiteral("sstElemento"));
    for (int i = 0; i < schede.size(); ++i) tab->setTabCaption(i, schede[i]);
    colonna->addWidget(tab, 1);
    cmdSeleziona = new ui::CommandButton(contenuto, seleziona);
    cmdSeleziona->setName(QStringLiteral("cmdSeleziona"));
    cmdSeleziona->setFontBold(true);
    cmdSeleziona->setVisible(false);
    auto* fondo = new QHBoxLayout;
    // The stretch takes the free width and pushes the button to the right edge.
    fondo->addStretch(1);
    fondo->addWidget(cmdSeleziona);
    colonna->addLayout(fondo);
    impostaDettaglio(contenuto);
    return tab;
}

void FinestraArchivio::strumentiIniziali() {
    iconaEdizione();
    // The four tools must already be in bndToolbar, so this runs after the window has added its
    // band.
    tool(QStringLiteral("cmdNuovo")).setEnabled(true);
    tool(QStringLiteral("cmdElimina")).setEnabled(false);
    tool(QStringLiteral("cmdSalva")).setEnabled(false);
    tool(QStringLiteral("cmdChiudi")).setEnabled(false);
}

void FinestraArchivio::mostraNuovoSoggetto(ui::SSTab& schede) {
    schede.setVisible(true);
    schede.setTab(0);
    // Cleared once the fields are filled, so that the user's edits count as changes from here on.
    caricamentoInCorso = false;
    tool(QStringLiteral("cmdNuovo")).setEnabled(false);
    tool(QStringLiteral("cmdElimina")).setEnabled(false);
    tool(QStringLiteral("cmdChiudi")).setEnabled(true);
    tool(QStringLiteral("cmdSalva")).setEnabled(true);
    // Runs last: with soloElementoSelezionato set, its locking of places 2 and 3 overrules the
    // states set just above.
    ImpostaModificato(true);
}

void FinestraArchivio::dettaglioChiuso(ui::SSTab& schede) {
    // This call enables "cmdElimina"; dopoEliminazioneComune depends on disabling it afterwards,
    // so the order there must stay.
    ImpostaModificato(false);
    tool(QStringLiteral("cmdChiudi")).setEnabled(false);
    schede.setVisible(false);
}

void FinestraArchivio::dopoEliminazioneComune(ui::SSTab& schede) {
    dettaglioChiuso(schede);
    tool(QStringLiteral("cmdElimina")).setEnabled(false);
    tool(QStringLiteral("cmdNuovo")).setEnabled(true);
}

void FinestraArchivio::attendiScelta(long& scelto) {
    // The modal show returns only when the window has closed, and idCorrente then holds the
    // outcome.
    show(ui::vbModal);
    if (permettiSelezione) {
        // With selection on, -1 and 0 mean that nothing was chosen, and the caller's key is not
        // touched. Without selection even those values are handed back.
        if (idCorrente > 0) scelto = idCorrente;
    } else {
        scelto = idCorrente;
    }
}

bool FinestraArchivio::elementoScelto(const QString& cosa) {
    // Both -1, a new element not yet saved, and 0, the placeholder, are turned away.
    if (idCorrente > 0) return true;
    ui::msgBox(QStringLiteral("Nessuna ") + cosa + QStringLiteral(" selezionata!\rSe è stata inserita una nuova ") + cosa +
                   QStringLiteral(" occorre prima salvarla."),
               ui::vbInformation);
    return false;
}

bool FinestraArchivio::codiceDiversoAccettato(const QString& riga1, const QString& riga2) {
    return ui::msgBox(QStringLiteral("ATTENZIONE\r") + riga1 + QLatin1Char('\r') + riga2 +
                          QStringLiteral("\r\rCONTINUARE CON LA SELEZIONE?"),
                      ui::vbYesNo + ui::vbExclamation) != ui::vbNo;
}

int FinestraArchivio::chiediSalvataggio(const QString& nome, const std::function<bool()>& salva) {
    try {
        if (!modificato) return 0;
        const int scelta = ui::msgBox(nome + QStringLiteral(" non è ancora stato salvato. Vuoi salvare ?"),
                                      ui::vbYesNoCancel + ui::vbInformation);
        if (scelta == ui::vbYes) {
            // A refused save keeps the user on the element: the edits are not lost.
            if (!salva()) return ui::vbCancel;
            ImpostaModificato(false);
            CaricaLista();
            // Cleared again because the list reload may fire change events that mark the element
            // as modified.
            modificato = false;
            return ui::vbYes;
        }
        if (scelta == ui::vbNo) {
            // Only the flag is dropped, so that the question does not return; the tools keep their
            // state.
            modificato = false;
            return ui::vbNo;
        }
        // Cancel keeps the edits marked: a second attempt asks again.
        return ui::vbCancel;
    } catch (const vb::Errore& e) {
        segnalaErrore(QStringLiteral("RichiestaSalvataggio"), e);
        return 0;
    }
}

bool FinestraArchivio::capAccettato(const QString& stato, const QString& cap) {
    // Only addresses with the state "I" are checked: "0018" is refused there, while any other
    // state passes with a code of any length.
    if (stato != QLatin1String("I") || cap.size() >= 5) return true;
    ui::msgBox(QStringLiteral("La lunghezza del cap non è corretta, inserisci il cap corretto"));
    return false;
}

void pulisciTesto(ui::TextBox& t) {
    QString messaggio;
    t.setText(commonControlloInput::trasformaTesto(t.text(), messaggio));
}

void pulisciTestoIMF(ui::TextBox& t) {
    QString messaggio;
    t.setText(commonControlloInput::trasformaTestoIMF(t.text(), messaggio));
}

void soloNumeri(ui::TextBox& t) {
    QString testo = t.text();
    t.setText(commonControlloInput::ControllaNumerico(testo));
}

bool haScelta(const ui::ComboBox& c) { return !c.text().isEmpty(); }

void cercaProvincia(ui::TextBox& codice, ui::ComboBox& lista) {
    const QString testo = codice.text();
    // Empty and two-letter codes are acted on. A single letter, as while typing, leaves both the
    // list and the code as they are.
    if (testo.isEmpty()) {
        lista.setListIndex(-1);
    } else if (testo.size() == 2) {
        commonCombo::CaricaComboLookup(lista, QStringLiteral("TABELLA_PRV"), QStringLiteral("CODICE"),
                                       QStringLiteral("DESCRIZIONE"), testo, true);
        // No text in the list after the lookup means that the code was not found, so the box is
        // emptied and the two controls agree.
        if (!haScelta(lista)) codice.setText(QString());
    }
}

void avvisaOmonimi(int trovate, const QString& cosa) {
    // trovate and cosa are joined as given, so cosa must be a plural that follows "Trovate": 3 and
    // "persone" give "Trovate 3 persone".
    ui::msgBox(QStringLiteral("Trovate ") + QString::number(trovate) + QLatin1Char(' ') + cosa +
                   QStringLiteral("\rControllare e selezionare quella corretta."),
               ui::vbInformation, QStringLiteral("Denominazioni multiple"));
}

}  // namespace registro
