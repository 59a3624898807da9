/*
 * Turns colour longs into QColors and back, repaints scroll bar thumbs through a proxy style, and
 * builds fonts with fallback families. toQColor() looks system colours up in a fixed table and
 * unpacks the others byte by byte, so the desktop's theme has no say in either. The style and the
 * font substitutes are application-wide, each guarded by a static flag: font() registers the
 * substitutes itself, while installStyle() takes effect only once a QApplication exists.
 */
#include "platform/ui/Look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QProxyStyle>
#include <QStringList>
#include <QStyleOptionSlider>

namespace ui {

namespace {
// The classic Windows system colours, by index.
QColor systemColor(int index) {
    // An index above 0x18 falls to the default, the same grey as button face.
    switch (index) {
    case 0x00: return QColor(0xC8, 0xC8, 0xC8);  // scroll bars
    case 0x01: return QColor(0x00, 0x00, 0x00);  // desktop
    case 0x02: return QColor(0x99, 0xB4, 0xD1);  // active title bar
    case 0x03: return QColor(0xBF, 0xCD, 0xDB);  // inactive title bar
    case 0x04: return QColor(0xF0, 0xF0, 0xF0);  // menu bar
    case 0x05: return QColor(0xFF, 0xFF, 0xFF);  // window background
    case 0x06: return QColor(0x64, 0x64, 0x64);  // window frame
    case 0x07: return QColor(0x00, 0x00, 0x00);  // menu text
    case 0x08: return QColor(0x00, 0x00, 0x00);  // window text
    case 0x09: return QColor(0x00, 0x00, 0x00);  // title bar text
    case 0x0A: return QColor(0xB4, 0xB4, 0xB4);  // active border
    case 0x0B: return QColor(0xF4, 0xF7, 0xFC);  // inactive border
    case 0x0C: return QColor(0xAB, 0xAB, 0xAB);  // application workspace
    case 0x0D: return QColor(0x00, 0x78, 0xD7);  // highlight
    case 0x0E: return QColor(0xFF, 0xFF, 0xFF);  // highlight text
    case 0x0F: return QColor(0xF0, 0xF0, 0xF0);  // button face
    case 0x10: return QColor(0xA0, 0xA0, 0xA0);  // button shadow
    case 0x11: return QColor(0x6D, 0x6D, 0x6D);  // grey text
    case 0x12: return QColor(0x00, 0x00, 0x00);  // button text
    case 0x13: return QColor(0x00, 0x00, 0x00);  // inactive title bar text
    case 0x14: return QColor(0xFF, 0xFF, 0xFF);  // 3-D highlight
    case 0x15: return QColor(0x69, 0x69, 0x69);  // 3-D dark shadow
    case 0x16: return QColor(0xE3, 0xE3, 0xE3);  // 3-D light
    case 0x17: return QColor(0x00, 0x00, 0x00);  // tool tip text
    case 0x18: return QColor(0xFF, 0xFF, 0xE1);  // tool tip background
    default: return QColor(0xF0, 0xF0, 0xF0);
    }
}
}  // namespace

// Tests the top byte of the low 32 bits alone, so a long sign-extended to 64 bits still matches:
// 0x80000005 gives 0x80000000, while yellow, 0x00FFFF, gives 0.
bool isSystemColor(long color) { return (static_cast<unsigned long>(color) & 0xFF000000UL) == 0x80000000UL; }

QColor toQColor(long color) {
    if (isSystemColor(color)) return systemColor(static_cast<int>(color & 0xFF));
    // Red sits in the lowest byte: 0x00FFFF unpacks to red 255, green 255, blue 0. Bits above the
    // third byte are ignored.
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

// Alpha is dropped, and a system colour does not survive the round trip: 0x8000000F becomes the
// grey 0xF0F0F0.
long fromQColor(const QColor& c) { return rgb(c.red(), c.green(), c.blue()); }

namespace {

// The base style, its scroll bars' thumb painted over a light track.
class Style : public QProxyStyle {
public:
    explicit Style(const QString& base) : QProxyStyle(base) {}
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* w) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(opt);
        if (cc != CC_ScrollBar || !bar) {
            QProxyStyle::drawComplexControl(cc, opt, p, w);
            return;
        }
        // Track and arrows as the base style draws them, the thumb on top.
        QStyleOptionSlider rest(*bar);
        // Works on a copy because the caller's option is const. Without this the base would paint
        // its own thumb, which would show around the narrower one drawn below.
        rest.subControls &= ~SC_ScrollBarSlider;
        QProxyStyle::drawComplexControl(cc, &rest, p, w);
        // Equal minimum and maximum mean there is nothing to scroll, so the track stays bare.
        if (!(bar->subControls & SC_ScrollBarSlider) || bar->minimum == bar->maximum) return;
        QRect thumb = subControlRect(cc, bar, SC_ScrollBarSlider, w);
        // Insets the thumb by 2 pixels across the bar and 1 along it: a vertical thumb of 17 by 40
        // becomes 13 by 38. One 4 pixels wide or less ends up empty and is skipped.
        thumb = bar->orientation == Qt::Vertical ? thumb.adjusted(2, 1, -2, -1) : thumb.adjusted(1, 2, -1, -2);
        if (thumb.isEmpty()) return;
        QColor colore(0x9A, 0x9A, 0x9A);
        // Disabled wins over the other states; the pressed and hover greys apply only when the
        // pointer's part is the thumb, not an arrow or the track.
        if (!(bar->state & State_Enabled))
            colore = QColor(0xC8, 0xC8, 0xC8);
        else if (bar->activeSubControls & SC_ScrollBarSlider)
            colore = (bar->state & State_Sunken) ? QColor(0x60, 0x60, 0x60) : QColor(0x7A, 0x7A, 0x7A);
        // The painter belongs to the caller, so its pen, brush and hints are put back afterwards.
        p->save();
        p->setRenderHint(QPainter::Antialiasing, true);
        p->setPen(Qt::NoPen);
        p->setBrush(colore);
        p->drawRoundedRect(QRectF(thumb), 3, 3);
        p->restore();
    }
};

}  // namespace

void installStyle() {
    static bool done = false;
    // The flag is set only past this test, so a call made before the QApplication exists does
    // nothing and a later one can still succeed.
    if (done || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    done = true;
    // Passing the base by name makes the proxy create its own instance, independent of the current
    // style that setStyle() replaces. The application takes ownership of the new style.
    QApplication::setStyle(new Style(QApplication::style()->name()));
}

void installFontSubstitutes() {
    static bool done = false;
    if (done) return;
    done = true;
    // Qt tries the substitutes in list order, and only when the named family is not installed.
    const QStringList sans = {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                              QStringLiteral("Sans Serif")};
    const QStringList mono = {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono"),
                              QStringLiteral("Monospace")};
    const QStringList serif = {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"),
                               QStringLiteral("Serif")};
    for (const char* name : {"Tahoma", "MS Sans Serif", "Arial", "Verdana"})
        QFont::insertSubstitutions(QString::fromLatin1(name), sans);
    for (const char* name : {"Courier New", "Courier", "Lucida Console"})
        QFont::insertSubstitutions(QString::fromLatin1(name), mono);
    for (const char* name : {"Times New Roman", "MS Serif"})
        QFont::insertSubstitutions(QString::fromLatin1(name), serif);
}

QFont font(const QString& family, double pointSize) {
    installFontSubstitutes();
    QFont f(family);
    // A size of zero or less keeps the default size, since Qt accepts only positive point sizes.
    if (pointSize > 0) f.setPointSizeF(pointSize);
    if (family.contains(QStringLiteral("Courier"), Qt::CaseInsensitive)) f.setStyleHint(QFont::Monospace);
    return f;
}

}  // namespace ui
