/*
 * Shows a row of framed labels as status panels, and a float range on an integer Qt bar. Callers
 * count panels from 1 while panels_ counts from 0; both text accessors go through panel(), which
 * checks the index. The bar's setters keep min_ < max_ with value_ between them, then call show(),
 * which can therefore divide by the span.
 */
#include "platform/ui/Bars.h"

#include "platform/ui/Look.h"
#include "platform/vb/Errore.h"

#include <QLabel>

namespace ui {

namespace {
constexpr int kSteps = 10000;
}

StatusBar::StatusBar(QWidget* parent, int panels) : QStatusBar(parent), Control(this, vbButtonFace, vbButtonText) {
    setSizeGripEnabled(false);
    for (int i = 0; i < panels; ++i) addPanel();
}

QLabel* StatusBar::addPanel(const QString& text, long widthTwips) {
    auto* l = new QLabel(text, this);
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    if (widthTwips >= 0) l->setFixedWidth(pixels(widthTwips));
    addPermanentWidget(l, widthTwips < 0 ? 1 : 0);
    panels_.append(l);
    return l;
}

QLabel* StatusBar::panel(int i) const {
    if (i < 1 || i > panelCount()) detail::raiseCollectionError(errIndexOutOfBounds);
    return panels_.at(i - 1);
}

QString StatusBar::panelText(int i) const { return panel(i)->text(); }
void StatusBar::setPanelText(int i, const QString& text) { panel(i)->setText(text); }

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent), Control(this, vbButtonFace, vbHighlight) {
    setTextVisible(false);
    setRange(0, kSteps);
    show();
}

void ProgressBar::setMin(float v) {
    // Going from 0..100 to 200..300 needs setMax first.
    if (v >= max_) throw vb::Errore(vb::err::ValoreProprietaNonValido);
    min_ = v;
    if (value_ < min_) value_ = min_;
    show();
}

void ProgressBar::setMax(float v) {
    if (v <= min_) throw vb::Errore(vb::err::ValoreProprietaNonValido);
    max_ = v;
    if (value_ > max_) value_ = max_;
    show();
}

void ProgressBar::setValue(float v) {
    if (v < min_ || v > max_) throw vb::Errore(vb::err::ValoreProprietaNonValido);
    value_ = v;
    show();
}

void ProgressBar::show() {
    // Adding 0.5 makes the cast round to nearest: 2 in 0..3 gives 6667.
    QProgressBar::setValue(static_cast<int>((value_ - min_) / (max_ - min_) * kSteps + 0.5f));
}

}  // namespace ui
