/*
 * Builds and arranges controls for the I1 and I2 panels. Righe installs a grid on a container and
 * fills it downwards, its row counter moving on with each riga or intera, while the free functions
 * create boxes, combos and strips already sized for such rows. The controls and layouts belong to
 * their Qt parents, so a Righe object can be dropped once its rows are placed.
 */
#include "desktop/forms/i1/ImpaginazioneI1.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QPushButton>

namespace impaginazione {

// The container must not have a layout yet, since Qt lets a widget have one.
Righe::Righe(QWidget* contenitore, int colonne) : g_(new QGridLayout(contenitore)), colonne_(colonne) {
    g_->setColumnStretch(colonne_ - 1, 1);
    g_->setHorizontalSpacing(6);
    g_->setVerticalSpacing(3);
}

Righe& Righe::riga(const QString& didascalia, std::initializer_list<QWidget*> controlli) {
    if (!didascalia.isEmpty()) g_->addWidget(new ui::Label(g_->parentWidget(), didascalia), r_, 0);
    int c = 1;
    const int n = static_cast<int>(controlli.size());
    int k = 0;
    // Each control takes one column and the last spans the rest: with 6 columns, two controls get
    // column 1 and columns 2 to 5. More than colonne_ - 1 controls leave no span.
    for (QWidget* w : controlli) {
        ++k;
        // A button keeps its own width, also when it ends the row.
        const Qt::Alignment allineamento = qobject_cast<QPushButton*>(w) ? Qt::AlignLeft : Qt::Alignment();
        g_->addWidget(w, r_, c, 1, k == n ? colonne_ - c : 1, allineamento);
        ++c;
    }
    ++r_;
    return *this;
}

Righe& Righe::intera(QWidget* w) {
    g_->addWidget(w, r_++, 0, 1, colonne_);
    return *this;
}

ui::TextBox* casellaCodice(QWidget* genitore, int caratteri) {
    auto* t = new ui::TextBox(genitore);
    // Two characters give 30 + 18 = 48 pixels; the length of the input is not limited here.
    t->setFixedWidth(30 + 9 * caratteri);
    return t;
}

ui::ComboBox* comboCodice(QWidget* genitore) {
    auto* c = new ui::ComboBox(genitore, ui::vbComboDropDownList);
    c->setMinimumWidth(200);
    return c;
}

ui::ComboBox* listaAnagrafica(QWidget* genitore) {
    auto* c = new ui::ComboBox(genitore, ui::vbComboDropDownList);
    c->setFixedWidth(26);
    c->view()->setMinimumWidth(360);
    c->setToolTipText(QStringLiteral("Scegli dall'anagrafica"));
    return c;
}

ui::ComboBox* listaFissa(QWidget* genitore, std::initializer_list<const char*> voci) {
    auto* c = new ui::ComboBox(genitore, ui::vbComboDropDownList);
    for (const char* v : voci) c->addItem(QString::fromLatin1(v));
    c->setFixedWidth(56);
    return c;
}

ui::TextBox* nascosta(QWidget* genitore) {
    auto* t = new ui::TextBox(genitore);
    // An explicit hide lasts when the parent is shown, and layouts give the box no room.
    t->setVisible(false);
    return t;
}

ui::TextBox* casellaData(QWidget* genitore) {
    auto* t = new ui::TextBox(genitore);
    t->setFixedWidth(96);
    return t;
}

QWidget* fila(QWidget* genitore, std::initializer_list<QWidget*> controlli) {
    auto* w = new QWidget(genitore);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    for (QWidget* c : controlli) {
        c->setParent(w);
        h->addWidget(c);
    }
    h->addStretch(1);
    return w;
}

ui::Label* testoFisso(QWidget* genitore, const QString& testo) {
    auto* l = new ui::Label(genitore, testo);
    l->setWordWrap(true);
    return l;
}

}  // namespace impaginazione
