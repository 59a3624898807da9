#include "desktop/forms/intp/ImpaginazioneIntP.h"

#include <QHBoxLayout>

namespace intp {

Righe::Righe(QWidget* contenitore, int colonne) : g_(new QGridLayout(contenitore)), colonne_(colonne) {
    g_->setColumnStretch(colonne_ - 1, 1);
    g_->setHorizontalSpacing(6);
    g_->setVerticalSpacing(3);
}

void Righe::controlli(std::initializer_list<QWidget*> controlli) {
    int c = 1;
    const int n = static_cast<int>(controlli.size());
    int k = 0;
    for (QWidget* w : controlli) {
        ++k;
        const bool ultimo = k == n;
        g_->addWidget(w, r_, c, 1, ultimo ? colonne_ - c : 1, Qt::Alignment());
        ++c;
    }
    ++r_;
}

Righe& Righe::riga(const QString& didascalia, std::initializer_list<QWidget*> c) {
    if (!didascalia.isEmpty()) g_->addWidget(new ui::Label(g_->parentWidget(), didascalia), r_, 0);
    controlli(c);
    return *this;
}

Righe& Righe::riga(ui::Label* didascalia, std::initializer_list<QWidget*> c) {
    if (didascalia) g_->addWidget(didascalia, r_, 0);
    controlli(c);
    return *this;
}

Righe& Righe::intera(QWidget* w) {
    g_->addWidget(w, r_++, 0, 1, colonne_);
    return *this;
}

ui::TextBox* casellaCodice(QWidget* genitore, int caratteri) {
    auto* t = new ui::TextBox(genitore);
    t->setFixedWidth(30 + 9 * caratteri);
    return t;
}

ui::ComboBox* comboCodice(QWidget* genitore) {
    auto* c = new ui::ComboBox(genitore, ui::vbComboDropDownList);
    c->setMinimumWidth(220);
    return c;
}

ui::TextBox* nascosta(QWidget* genitore) {
    auto* t = new ui::TextBox(genitore);
    t->setVisible(false);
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

ui::Frame* gruppo(QWidget* genitore, std::initializer_list<QWidget*> controlli) {
    auto* f = new ui::Frame(genitore);
    f->setFlat(true);
    f->setStyleSheet(QStringLiteral("QGroupBox { border: 0; margin: 0; padding: 0; }"));
    auto* h = new QHBoxLayout(f);
    h->setContentsMargins(0, 0, 0, 0);
    for (QWidget* c : controlli) {
        c->setParent(f);
        h->addWidget(c);
    }
    h->addStretch(1);
    return f;
}

ui::Label* testoFisso(QWidget* genitore, const QString& testo) {
    auto* l = new ui::Label(genitore, testo);
    l->setWordWrap(true);
    return l;
}

QScrollArea* scorrevole(QWidget* genitore, QWidget* contenuto) {
    auto* s = new QScrollArea(genitore);
    s->setWidgetResizable(true);
    s->setFrameShape(QFrame::NoFrame);
    s->setWidget(contenuto);
    return s;
}

}  // namespace intp
