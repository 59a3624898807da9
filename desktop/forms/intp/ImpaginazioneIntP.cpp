#include "desktop/forms/intp/ImpaginazioneIntP.h"

#include <QHBoxLayout>

namespace intp {

QWidget* insieme(QWidget* genitore, std::initializer_list<QWidget*> controlli) {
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

}  // namespace intp
