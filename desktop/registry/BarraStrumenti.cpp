/*
 * Builds bands of tools as Qt toolbars on a main window and finds them again by name or position.
 * Each tool keeps its own enabled, visible and pressed state and copies it to its Qt action after
 * every change. User clicks and text edits come in as Qt signals and go out through onToolClick
 * and onTextChange. Bands and tools are held by unique_ptr, so references to them stay valid as
 * more are added. The signal handlers keep plain pointers to the bar and the tool, so both must
 * live as long as the toolbars.
 */
#include "desktop/registry/BarraStrumenti.h"

#include "platform/ui/Control.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QToolBar>

namespace registro {

// The tooltip is not kept here: aggiungi sets it on the action, where toolTipText reads it.
Strumento::Strumento(BarraStrumenti* barra, const QString& nome, const QString& caption, const QString& tooltip, Tipo tipo)
    : barra_(barra), nome_(nome), caption_(caption), tipo_(tipo) {
    (void)tooltip;
}

QString Strumento::toolTipText() const { return azione_ ? azione_->toolTip() : QString(); }

void Strumento::aggiorna() {
    if (!azione_) return;
    azione_->setEnabled(abilitato_);
    azione_->setVisible(visibile_);
    // setChecked does not emit triggered, so this cannot start another click.
    if (tipo_ == Interruttore) azione_->setChecked(premuto_);
    if (casella_) casella_->setEnabled(abilitato_);
}

void Strumento::setEnabled(bool on) {
    abilitato_ = on;
    aggiorna();
}

// The state is stored for every kind of tool, but only an Interruttore shows it.
void Strumento::setChecked(bool on) {
    premuto_ = on;
    aggiorna();
}

void Strumento::setVisible(bool on) {
    visibile_ = on;
    aggiorna();
}

QString Strumento::text() const { return casella_ ? casella_->text() : QString(); }

void Strumento::setText(const QString& testo) {
    // A text that differs makes QLineEdit emit textChanged, so onTextChange also runs for changes
    // made by the program.
    if (casella_) casella_->setText(testo);
}

// Shared by user clicks and calls from code. Disabled or hidden tools, separators, labels and text
// boxes ignore it.
void Strumento::click() {
    if (!abilitato_ || !visibile_ || (tipo_ != Pulsante && tipo_ != Interruttore)) return;
    if (barra_->onToolClick) barra_->onToolClick(*this);
}

// Case is ignored and the first match wins. An unknown name raises the collection error and
// returns nothing.
Strumento& Banda::tools(const QString& nome) const {
    for (const auto& s : strumenti_)
        if (s->name().compare(nome, Qt::CaseInsensitive) == 0) return *s;
    ui::detail::raiseCollectionError(ui::errElementNotFound);
}

Strumento& Banda::tools(int posizione) const {
    // Positions count from 0, so with 3 tools 0 to 2 are valid.
    if (posizione < 0 || posizione >= count()) ui::detail::raiseCollectionError(ui::errIndexOutOfBounds);
    return *strumenti_[static_cast<size_t>(posizione)];
}

BarraStrumenti::BarraStrumenti(QMainWindow* finestra, const QString& nome) : finestra_(finestra), nome_(nome) {}

BarraStrumenti::~BarraStrumenti() = default;

Banda& BarraStrumenti::aggiungiBanda(const QString& nome) {
    auto banda = std::make_unique<Banda>();
    banda->nome_ = nome;
    banda->barra_ = new QToolBar(nome, finestra_);
    banda->barra_->setObjectName(nome);
    banda->barra_->setMovable(false);
    banda->barra_->setFloatable(false);
    banda->barra_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Each band after the first has a row of its own, so no tool is cut off.
    if (!bande_.empty()) finestra_->addToolBarBreak(Qt::TopToolBarArea);
    finestra_->addToolBar(Qt::TopToolBarArea, banda->barra_);
    bande_.push_back(std::move(banda));
    return *bande_.back();
}

Strumento& BarraStrumenti::aggiungi(Banda& banda, const QString& nome, const QString& caption, const QString& tooltip,
                                    Strumento::Tipo tipo) {
    std::unique_ptr<Strumento> s(new Strumento(this, nome, caption, tooltip, tipo));
    Strumento* p = s.get();
    QToolBar* barra = banda.barra_;
    switch (tipo) {
    case Strumento::Separatore:
        p->azione_ = barra->addSeparator();
        break;
    case Strumento::Etichetta:
        p->azione_ = barra->addWidget(new QLabel(caption, barra));
        break;
    case Strumento::CasellaTesto: {
        p->casella_ = new QLineEdit(barra);
        p->casella_->setObjectName(nome);
        p->casella_->setPlaceholderText(caption);
        p->casella_->setToolTip(tooltip);
        p->casella_->setMinimumWidth(140);
        p->azione_ = barra->addWidget(p->casella_);
        // With barra as context, Qt drops the connection when the toolbar is destroyed.
        QObject::connect(p->casella_, &QLineEdit::textChanged, barra, [this, p] {
            if (onTextChange) onTextChange(*p);
        });
        break;
    }
    case Strumento::Pulsante:
    case Strumento::Interruttore:
        p->azione_ = barra->addAction(caption);
        p->azione_->setCheckable(tipo == Strumento::Interruttore);
        // The tool's own state stands until the handler changes it.
        QObject::connect(p->azione_, &QAction::triggered, barra, [p] {
            // Qt has already flipped a checkable action when triggered arrives. If premuto_ is
            // false the action now shows checked, aggiorna clears it, and only a setChecked(true)
            // in the handler presses it again.
            p->aggiorna();
            p->click();
        });
        break;
    }
    p->azione_->setObjectName(nome);
    p->azione_->setToolTip(tooltip);
    // Moving the unique_ptr leaves the tool where it is, so p stays valid for the handlers and the
    // return.
    banda.strumenti_.push_back(std::move(s));
    return *p;
}

Banda& BarraStrumenti::bands(const QString& nome) const {
    for (const auto& b : bande_)
        if (b->name().compare(nome, Qt::CaseInsensitive) == 0) return *b;
    ui::detail::raiseCollectionError(ui::errElementNotFound);
}

}  // namespace registro
