/*
 * Loads pictures and gives the Qt group box, label, frame and tab widgets the behaviour of
 * Control. Mouse presses and releases are accepted in each widget that handles them here, so they
 * do not travel on to its parent. SSTab keeps one entry in pictures_ per tab and the current index
 * in previous_, from which its currentChanged handler works out the Click. Methods that must raise
 * no Click block the signals and then bring previous_ up to date themselves.
 */
#include "platform/ui/Containers.h"
#include "platform/ui/EventBoundary.h"

#include "platform/ui/Look.h"
#include "platform/vb/Errore.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QTabBar>

namespace ui {

Picture loadPicture(const QString& path) {
    if (path.isEmpty()) return Picture();
    // isFile() also turns away a directory, which raises the same error as a missing file.
    if (!QFileInfo(path).isFile()) throw vb::Errore(vb::err::FileNonTrovato);
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) throw vb::Errore(481, QStringLiteral("Immagine non valida"));
    return Picture(QPixmap::fromImage(image));
}

Frame::Frame(QWidget* parent, const QString& caption)
    : QGroupBox(caption, parent), Control(this, vbButtonFace, vbButtonText) {}

void Frame::mousePressEvent(QMouseEvent* e) {
    QGroupBox::mousePressEvent(e);
    // Comes after the base call, which may leave the event ignored; Qt would then offer it to the
    // parent widget.
    e->accept();
}

void Frame::mouseReleaseEvent(QMouseEvent* e) {
    QGroupBox::mouseReleaseEvent(e);
    e->accept();
}

Label::Label(QWidget* parent, const QString& caption) : QLabel(caption, parent), Control(this, vbButtonFace, vbButtonText) {}

void Label::setCaption(const QString& c) {
    QLabel::setText(c);
    // Setting the text does not resize a label outside a layout, so the fit is redone here.
    if (autoSize_) adjustSize();
}

void Label::setAutoSize(bool on) {
    autoSize_ = on;
    if (on) adjustSize();
}

void Label::mousePressEvent(QMouseEvent* e) { e->accept(); }
void Label::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }

// The frame is set only in this constructor; Image goes through the protected one and stays
// without it.
PictureBox::PictureBox(QWidget* parent) : PictureBox(parent, vbButtonFace) { setFrameShape(QFrame::StyledPanel); }

PictureBox::PictureBox(QWidget* parent, long defaultBack) : QFrame(parent), Control(this, defaultBack, vbButtonText) {}

void PictureBox::setPicture(const Picture& p) {
    picture_ = p;
    // sizeHint() depends on the picture, so a layout has to ask for it again.
    updateGeometry();
    update();
}

void PictureBox::setStretch(bool on) {
    stretch_ = on;
    update();
}

QSize PictureBox::sizeHint() const {
    // A 32 by 32 picture in a frame 1 pixel wide asks for 34 by 34.
    return picture_.isNull() ? QFrame::sizeHint() : picture_.pixmap().size() + QSize(2 * frameWidth(), 2 * frameWidth());
}

void PictureBox::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    if (picture_.isNull()) return;
    QPainter p(this);
    const QRect inside = contentsRect();
    if (stretch_)
        p.drawPixmap(inside, picture_.pixmap());
    else
        p.drawPixmap(inside.topLeft(), picture_.pixmap());
}

void PictureBox::mousePressEvent(QMouseEvent* e) { e->accept(); }
void PictureBox::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }

Image::Image(QWidget* parent) : PictureBox(parent, vbButtonFace) {}

SSTab::SSTab(QWidget* parent, int tabs) : QTabWidget(parent), Control(this, vbButtonFace, vbButtonText) {
    setTabs(tabs);
    watch(tabBar());
    previous_ = currentIndex();
    QObject::connect(this, &QTabWidget::currentChanged, this, [this](int now) {
        const int before = previous_;
        // Updated before the handler runs, because the handler may change the tab again: going
        // from 0 to 1 raises Click(0), and a setTab(0) inside it raises a nested Click(1).
        previous_ = now;
        if (before != now && onClick) detail::raise(this, "Click", [this, before] { onClick(before); });
    });
}

void SSTab::check(int t) const {
    if (t < 0 || t >= count()) throw vb::Errore(vb::err::ValoreProprietaNonValido);
}

void SSTab::setTab(int t) {
    check(t);
    if (!isTabVisible(t)) throw vb::Errore(vb::err::ValoreProprietaNonValido);
    setCurrentIndex(t);
}

void SSTab::setTabs(int n) {
    if (n < 0) throw vb::Errore(vb::err::ValoreProprietaNonValido);
    // Only the tab widget's own signals are blocked; those of its tab bar still reach it, so the
    // page shown follows the current tab.
    QSignalBlocker quiet(this);
    while (count() < n) {
        const int i = count();
        addTab(new QWidget, QStringLiteral("Tab ") + QString::number(i));
        pictures_.append(Picture());
    }
    while (count() > n) {
        // removeTab() only detaches the page, so it is fetched first and then deleted together
        // with the controls on it.
        QWidget* w = QTabWidget::widget(count() - 1);
        removeTab(count() - 1);
        delete w;
        pictures_.removeLast();
    }
    previous_ = currentIndex();
}

QString SSTab::tabCaption(int t) const {
    check(t);
    return tabText(t);
}

void SSTab::setTabCaption(int t, const QString& caption) {
    check(t);
    setTabText(t, caption);
}

bool SSTab::tabVisible(int t) const {
    check(t);
    return isTabVisible(t);
}

void SSTab::setTabVisible(int t, bool on) {
    check(t);
    // The tab that comes to the front in place of a hidden one raises no Click.
    QSignalBlocker quiet(this);
    QTabWidget::setTabVisible(t, on);
    previous_ = currentIndex();
}

bool SSTab::tabEnabled(int t) const {
    check(t);
    return isTabEnabled(t);
}

void SSTab::setTabEnabled(int t, bool on) {
    check(t);
    QSignalBlocker quiet(this);
    const int front = currentIndex();
    QTabWidget::setTabEnabled(t, on);
    // Qt moves to another tab when the current one is disabled; the move is undone while signals
    // are still blocked. front is -1 when no tab is current.
    if (currentIndex() != front && front >= 0) setCurrentIndex(front);  // the tab in front stays there
    previous_ = currentIndex();
}

Picture SSTab::tabPicture(int t) const {
    check(t);
    return pictures_.value(t);
}

void SSTab::setTabPicture(int t, const Picture& p) {
    check(t);
    // check() is enough to guard this index, since setTabs() adds and removes pictures in step
    // with the tabs.
    pictures_[t] = p;
    setTabIcon(t, p.isNull() ? QIcon() : QIcon(p.pixmap()));
}

QWidget* SSTab::page(int t) const {
    check(t);
    return QTabWidget::widget(t);
}

}  // namespace ui
