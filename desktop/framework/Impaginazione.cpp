#include "desktop/framework/Impaginazione.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace impaginazione {

namespace {

// A row's caption greys with the control it names, so that a box disabled
// (an unticked panel's, say) does not sit beside a caption that looks ready
// for typing. A window that sets the caption itself afterwards still wins.
class DidascaliaDelControllo : public QObject {
public:
    DidascaliaDelControllo(QWidget* didascalia, QWidget* controllo) : QObject(didascalia), didascalia_(didascalia) {
        controllo->installEventFilter(this);
        if (controllo->testAttribute(Qt::WA_ForceDisabled)) didascalia_->setEnabled(false);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::EnabledChange) didascalia_->setEnabled(static_cast<QWidget*>(o)->isEnabled());
        return false;
    }

private:
    QWidget* didascalia_;
};

}  // namespace

void grigiaConIlControllo(QWidget* etichetta, QWidget* controllo) { new DidascaliaDelControllo(etichetta, controllo); }

Pagina::Pagina(QWidget* contenitore) : contenitore_(contenitore), griglia_(new QGridLayout(contenitore)) {
    griglia_->setHorizontalSpacing(6);
    griglia_->setVerticalSpacing(4);
    griglia_->setColumnStretch(1, 1);
}

Pagina& Pagina::etichette(ui::ControlArray<ui::Label>& etichette, int& prossima) {
    etichette_ = &etichette;
    prossima_ = &prossima;
    return *this;
}

Pagina& Pagina::riga(const QString& didascalia, std::initializer_list<QWidget*> controlli, Allarga allarga,
                     const QString& nome) {
    ui::Label* etichetta = nullptr;
    if (!didascalia.isNull()) {
        etichetta = new ui::Label(contenitore_, didascalia);
        if (etichette_)
            etichette_->add((*prossima_)++, etichetta);
        else if (!nome.isEmpty())
            etichetta->setName(QStringLiteral("lbl") + nome);
    }
    return riga(etichetta, controlli, allarga);
}

Pagina& Pagina::riga(ui::Label* didascalia, std::initializer_list<QWidget*> controlli, Allarga allarga) {
    ultima_ = didascalia;
    if (didascalia) {
        if (didascalia->parentWidget() != contenitore_) didascalia->setParent(contenitore_);
        griglia_->addWidget(didascalia, righe_, 0);
    }
    auto* fila = new QHBoxLayout;
    fila->setSpacing(4);
    const int n = static_cast<int>(controlli.size());
    // A button closing a row keeps its size, at the row's end; the control
    // before it counts as the row's last.
    const bool chiusura = n > 1 && dynamic_cast<ui::CommandButton*>(*(controlli.end() - 1));
    const int ultimo = chiusura ? n - 2 : n - 1;
    bool allargata = false;
    int i = 0;
    for (QWidget* w : controlli) {
        if (w->parentWidget() != contenitore_ && !contenitore_->isAncestorOf(w)) w->setParent(contenitore_);
        if (chiusura && i == n - 1) {
            if (!allargata) fila->addStretch(1);
            fila->addWidget(w);
        } else {
            const bool largo = (allarga == Allarga::ultimo && i == ultimo) || (allarga == Allarga::primo && i == 0);
            fila->addWidget(w, largo ? 1 : 0);
            // What a box of limited width leaves (its maximum set before or
            // after the row is made) goes to the space after it.
            if (largo) fila->addStretch(0);
            allargata = allargata || largo;
        }
        ++i;
    }
    if (allarga == Allarga::nessuno && !chiusura) fila->addStretch(1);
    if (didascalia)
        for (QWidget* w : controlli)
            if (!qobject_cast<QLabel*>(w)) {
                grigiaConIlControllo(didascalia, w);
                break;
            }
    griglia_->addLayout(fila, righe_, 1);
    ++righe_;
    return *this;
}

Pagina& Pagina::intera(QWidget* w) {
    griglia_->addWidget(w, righe_++, 0, 1, 2);
    return *this;
}

Pagina& Pagina::intera(QLayout* l) {
    griglia_->addLayout(l, righe_++, 0, 1, 2);
    return *this;
}

Pagina& Pagina::chiudi() {
    griglia_->setRowStretch(righe_, 1);
    return *this;
}

namespace {

// A scroll area that asks for the size of its contents, up to what a
// 1366x768 screen leaves for a tab page: smaller contents open without
// scroll bars, larger ones scroll.
class AreaScorrevole : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override {
        const QWidget* w = widget();
        if (!w) return QScrollArea::sizeHint();
        const QSize contenuto = w->sizeHint() + QSize(verticalScrollBar()->sizeHint().width() + 2 * frameWidth(),
                                                      2 * frameWidth());
        return contenuto.boundedTo(QSize(kLarghezzaMassima, kAltezzaMassima));
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // Contents that lay out anew (a panel shown) ask the window again.
        if (o == widget() && e->type() == QEvent::LayoutRequest) updateGeometry();
        return QScrollArea::eventFilter(o, e);
    }

private:
    static constexpr int kLarghezzaMassima = 1280;
    static constexpr int kAltezzaMassima = 560;
};

}  // namespace

QWidget* paginaScorrevole(ui::SSTab& schede, int scheda) { return paginaScorrevole(schede.page(scheda)); }

QWidget* paginaScorrevole(QWidget* pagina) {
    auto* lay = new QVBoxLayout(pagina);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* area = new AreaScorrevole(pagina);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    // The page scrolls under the wheel and with its bar; Tab goes from
    // control to control, never to the page itself.
    area->setFocusPolicy(Qt::NoFocus);
    auto* interno = new QWidget;
    area->setWidget(interno);
    lay->addWidget(area);
    return interno;
}

namespace {

// A scroll area that needs its contents' whole height as long as the room
// around its window allows it (the main window's area for a child window,
// the screen for a top-level one), and scrolls beyond: the window grows to
// show the contents whole where it can, and what lies outside the area
// (the window's own buttons) stays in view where it cannot.
class ParteScorrevole : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

    // What the contents ask, as far as the room goes: the window opens
    // showing them whole where it can.
    QSize sizeHint() const override {
        const QWidget* w = widget();
        if (!w) return QScrollArea::sizeHint();
        const int cornice = 2 * frameWidth();
        const QSize contenuto = w->sizeHint().expandedTo(w->minimumSizeHint());
        return QSize(contenuto.width() + cornice + verticalScrollBar()->sizeHint().width(),
                     qMin(contenuto.height() + cornice, spazio()));
    }

    QSize minimumSizeHint() const override {
        const QSize base = QScrollArea::minimumSizeHint();
        const QWidget* w = widget();
        if (!w) return base;
        const QSize contenuto = w->minimumSizeHint().expandedTo(w->minimumSize());
        const int cornice = 2 * frameWidth();
        const int larghezza = contenuto.width() + cornice + verticalScrollBar()->sizeHint().width();
        const int altezza = qMin(contenuto.height() + cornice, spazio());
        spazioUsato_ = spazio();
        return QSize(qMax(base.width(), larghezza), qMax(base.height(), altezza));
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == widget() && e->type() == QEvent::LayoutRequest) updateGeometry();
        return QScrollArea::eventFilter(o, e);
    }
    void resizeEvent(QResizeEvent* e) override {
        QScrollArea::resizeEvent(e);
        // The room changed (the window went into the main window's area,
        // the area was resized): the need is asked again.
        if (spazio() != spazioUsato_) updateGeometry();
    }
    void showEvent(QShowEvent* e) override {
        QScrollArea::showEvent(e);
        if (spazio() != spazioUsato_) updateGeometry();
    }

private:
    // The height the scroll area may take: the room around its window less
    // what the window holds beside it (frame, title, menus, buttons).
    int spazio() const {
        for (const QWidget* p = parentWidget(); p; p = p->parentWidget()) {
            if (const auto* sub = qobject_cast<const QMdiSubWindow*>(p)) {
                if (!sub->mdiArea()) break;
                return qMax(0, sub->mdiArea()->viewport()->height() - (sub->height() - height()));
            }
            if (p->isWindow()) {
                const QScreen* s = p->screen() ? p->screen() : QGuiApplication::primaryScreen();
                if (!s) break;
                const int fuori = p->isVisible() ? p->frameGeometry().height() - height() : 0;
                return qMax(0, s->availableGeometry().height() - fuori);
            }
        }
        return QWIDGETSIZE_MAX;
    }
    mutable int spazioUsato_ = -1;
};

}  // namespace

QScrollArea* parteScorrevole(QWidget* genitore) {
    auto* area = new ParteScorrevole(genitore);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    auto* interno = new QWidget;
    area->setWidget(interno);
    return area;
}

QVBoxLayout* colonna(QWidget* w) {
    if (auto* v = qobject_cast<QVBoxLayout*>(w->layout())) return v;
    return new QVBoxLayout(w);
}

QHBoxLayout* affiancati(std::initializer_list<QWidget*> riquadri, std::initializer_list<int> proporzioni) {
    auto* h = new QHBoxLayout;
    auto p = proporzioni.begin();
    for (QWidget* r : riquadri) h->addWidget(r, p != proporzioni.end() ? *p++ : 1);
    return h;
}

QHBoxLayout* fila(std::initializer_list<QWidget*> sinistra, std::initializer_list<QWidget*> destra) {
    auto* h = new QHBoxLayout;
    for (QWidget* w : sinistra) h->addWidget(w);
    h->addStretch(1);
    for (QWidget* w : destra) h->addWidget(w);
    return h;
}

ui::TextBox* nuovaCasella(QWidget* genitore, const QString& nome, int massimo, const QString& tooltip) {
    auto* t = new ui::TextBox(genitore);
    if (!nome.isEmpty()) t->setName(nome);
    if (massimo > 0) t->setMaxLength(massimo);
    if (!tooltip.isEmpty()) t->setToolTipText(tooltip);
    return t;
}

ui::ComboBox* nuovaLista(QWidget* genitore, const QString& nome, const QString& tooltip) {
    auto* c = new ui::ComboBox(genitore, ui::vbComboDropDownList);
    if (!nome.isEmpty()) c->setName(nome);
    if (!tooltip.isEmpty()) c->setToolTipText(tooltip);
    return c;
}

ui::TextBox* casellaCodice(QWidget* genitore, int caratteri, const QString& nome) {
    auto* t = nuovaCasella(genitore, nome, 0);
    t->setFixedWidth(28 + 9 * caratteri);
    return t;
}

ui::ComboBox* comboCodice(QWidget* genitore, const QString& nome) {
    auto* c = nuovaLista(genitore, nome);
    c->setMinimumWidth(260);
    return c;
}

namespace {

// The list of a code box leaves the Tab chain while its box is there.
class ListaDelCodice : public QObject {
public:
    ListaDelCodice(QWidget* codice, QWidget* lista) : QObject(lista), lista_(lista) {
        codice->installEventFilter(this);
        aggiorna(codice);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent) aggiorna(static_cast<QWidget*>(o));
        return false;
    }

private:
    void aggiorna(QWidget* codice) { lista_->setFocusPolicy(codice->isHidden() ? Qt::StrongFocus : Qt::ClickFocus); }
    QWidget* lista_;
};

}  // namespace

void unaFermata(ui::TextBox& codice, ui::ComboBox& lista) {
    if (lista.property("impaginazione_unaFermata").toBool()) return;
    lista.setProperty("impaginazione_unaFermata", true);
    new ListaDelCodice(&codice, &lista);
}

ui::TextBox* casellaNascosta(QWidget* genitore, const QString& nome) {
    auto* t = nuovaCasella(genitore, nome, 0);
    t->setVisible(false);
    return t;
}

QWidget* rigaOpzioni(QWidget* genitore, std::initializer_list<ui::OptionButton*> opzioni, const QString& nome,
                     bool gruppo) {
    QWidget* p = nullptr;
    if (gruppo) {
        auto* pb = new ui::PictureBox(genitore);
        if (!nome.isEmpty()) pb->setName(nome);
        p = pb;
    } else {
        p = new QWidget(genitore);
    }
    auto* h = new QHBoxLayout(p);
    h->setContentsMargins(0, 0, 0, 0);
    for (ui::OptionButton* o : opzioni) {
        o->setParent(p);
        h->addWidget(o);
    }
    h->addStretch(1);
    return p;
}

}  // namespace impaginazione
