/*
 * Builds named input controls and sets them out in a two-column grid, captions in column 0 and
 * controls in column 1. A Pagina keeps the next free row in righe_: riga fills that row and moves
 * on, and chiudi is meant to come last.
 */
#include "desktop/registry/Impaginazione.h"

namespace registro {

ui::TextBox* nuovaCasella(QWidget* parent, const QString& nome, int massimo, const QString& tooltip) {
    auto* t = new ui::TextBox(parent);
    t->setName(nome);
    if (massimo > 0) t->setMaxLength(massimo);
    if (!tooltip.isEmpty()) t->setToolTipText(tooltip);
    return t;
}

ui::ComboBox* nuovaLista(QWidget* parent, const QString& nome, const QString& tooltip) {
    auto* c = new ui::ComboBox(parent, ui::vbComboDropDownList);
    c->setName(nome);
    if (!tooltip.isEmpty()) c->setToolTipText(tooltip);
    return c;
}

Pagina::Pagina(QWidget* pagina) : pagina_(pagina), griglia_(new QGridLayout(pagina)) {
    griglia_->setContentsMargins(8, 8, 8, 8);
    griglia_->setHorizontalSpacing(6);
    griglia_->setVerticalSpacing(4);
    griglia_->setColumnStretch(1, 1);
}

ui::Label* Pagina::riga(const QString& didascalia, std::initializer_list<QWidget*> widget, const QString& nome, bool allarga) {
    ui::Label* etichetta = nullptr;
    // A null caption leaves column 0 empty, while an empty string that is not null still makes a
    // label.
    if (!didascalia.isNull()) {
        etichetta = new ui::Label(pagina_, didascalia);
        if (!nome.isEmpty()) etichetta->setName(QStringLiteral("lbl") + nome);
        griglia_->addWidget(etichetta, righe_, 0);
    }
    auto* fila = new QHBoxLayout;
    fila->setSpacing(4);
    bool primo = true;
    for (QWidget* w : widget) {
        w->setParent(pagina_);
        fila->addWidget(w, primo && allarga ? 1 : 0);
        primo = false;
    }
    // With no stretching widget the spare width goes to the end of the row, which keeps the
    // controls together on the left.
    if (!allarga) fila->addStretch(1);
    griglia_->addLayout(fila, righe_, 1);
    ++righe_;
    return etichetta;
}

// After three rows righe_ is 3, the index of the unused row below rows 0 to 2, and that row takes
// the spare height.
void Pagina::chiudi() { griglia_->setRowStretch(righe_, 1); }

}  // namespace registro
