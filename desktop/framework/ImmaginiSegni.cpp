/*
 * Paints the small 16x16 signs of the forms with QPainter and hands them out by number. One
 * routine draws each shape in a given colour; function-local statics hold the results, so painting
 * happens at the first request and later requests reuse them. That first request needs a running
 * QGuiApplication, since pixmaps cannot exist before it. Numbered lookups count from 1 and share
 * one range check, which the two list loaders also pass through.
 */
#include "desktop/framework/ImmaginiSegni.h"

#include "platform/vb/Errore.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <vector>

namespace ImmaginiSegni {

namespace {

enum class Forma { Triangolo, Cerchio, Spunta, Croce, Quadrato, Domanda, Asterisco };

ui::Picture disegna(Forma forma, const QColor& colore) {
    QPixmap pm(16, 16);
    // A new pixmap holds undefined pixels; without this fill they would show around the shape.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = p.font();
    f.setBold(true);
    // Sized in pixels, not points, so the mark fits the 16-pixel picture at any screen resolution.
    f.setPixelSize(11);
    p.setFont(f);
    switch (forma) {
    case Forma::Triangolo: {
        QPainterPath t;
        t.moveTo(8, 1);
        t.lineTo(15, 15);
        t.lineTo(1, 15);
        t.closeSubpath();
        p.fillPath(t, colore);
        p.setPen(QPen(colore.darker(160), 1));
        p.drawPath(t);
        // lightness() is the mean of the largest and smallest channel: red (220, 0, 0) gives 110,
        // so its mark is white.
        p.setPen(colore.lightness() > 160 ? Qt::black : Qt::white);
        p.drawText(QRect(0, 4, 16, 12), Qt::AlignCenter, QStringLiteral("!"));
        break;
    }
    case Forma::Cerchio:
        p.setBrush(colore);
        p.setPen(QPen(colore.darker(160), 1));
        p.drawEllipse(QRectF(1, 1, 14, 14));
        p.setPen(Qt::black);
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("!"));
        break;
    case Forma::Spunta:
        p.setPen(QPen(colore, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(6.5, 12.5), QPointF(13.5, 3.5)}));
        break;
    case Forma::Croce:
        p.setPen(QPen(colore, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3, 3), QPointF(13, 13));
        p.drawLine(QPointF(13, 3), QPointF(3, 13));
        break;
    case Forma::Quadrato:
        // A dot, not a square: beside the panel's tick box a white square
        // read as a second box to tick.
        p.setPen(Qt::NoPen);
        p.setBrush(colore);
        p.drawEllipse(QRectF(5, 5, 6, 6));
        break;
    case Forma::Asterisco: {
        // Six spokes, outlined so that a light colour shows on any face.
        QPainterPath stella;
        // Three strokes through the centre (8, 8), at 90, 150 and 210 degrees, make the six
        // spokes. For i = 0 the line runs from (8, 1.5) to (8, 14.5); the sine is subtracted first
        // because y grows downwards.
        for (int i = 0; i < 3; ++i) {
            const double a = i * 3.14159265358979 / 3 + 3.14159265358979 / 2;
            stella.moveTo(8 + 6.5 * std::cos(a), 8 - 6.5 * std::sin(a));
            stella.lineTo(8 - 6.5 * std::cos(a), 8 + 6.5 * std::sin(a));
        }
        // The dark 5-pixel stroke must come first: the 3-pixel one over it leaves a rim of 1 pixel
        // on each side.
        p.setPen(QPen(colore.darker(170), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(stella);
        p.setPen(QPen(colore, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(stella);
        break;
    }
    case Forma::Domanda:
        p.setBrush(colore);
        p.setPen(QPen(colore.darker(160), 1));
        p.drawEllipse(QRectF(1, 1, 14, 14));
        p.setPen(colore.lightness() > 160 ? Qt::black : Qt::white);
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    p.end();
    return ui::Picture(pm);
}

// Position is meaning here: element 0 is picture 1, so an entry inserted or moved renumbers what
// callers ask for.
const std::vector<ui::Picture>& immaginiSchede() {
    // The mandatory family (2, 6, 7, 8) is an asterisk, coloured by the
    // outcome: a tab holding mandatory panels is no warning, and a clean
    // validation leaves no warning sign on the tabs.
    static const std::vector<ui::Picture> immagini = {
        disegna(Forma::Triangolo, QColor(220, 0, 0)),  disegna(Forma::Asterisco, QColor(255, 200, 0)),
        disegna(Forma::Cerchio, QColor(255, 220, 0)),  disegna(Forma::Spunta, QColor(0, 150, 0)),
        disegna(Forma::Croce, QColor(210, 0, 0)),      disegna(Forma::Asterisco, QColor(0, 170, 0)),
        disegna(Forma::Asterisco, QColor(220, 0, 0)),  disegna(Forma::Asterisco, QColor(30, 90, 230)),
        disegna(Forma::Spunta, QColor(30, 90, 230)),
    };
    return immagini;
}

const std::vector<ui::Picture>& immaginiStati() {
    static const std::vector<ui::Picture> immagini = {
        disegna(Forma::Spunta, QColor(0, 150, 0)),
        disegna(Forma::Domanda, QColor(255, 220, 0)),
        disegna(Forma::Quadrato, QColor(120, 120, 120)),
    };
    return immagini;
}

// Turns a number from 1 into an index from 0: with nine pictures, 1 reads element 0 and 9 reads
// element 8, while 0, 10 or a negative number throws.
ui::Picture immagineDa(const std::vector<ui::Picture>& elenco, int i) {
    if (i < 1 || i > static_cast<int>(elenco.size())) throw vb::Errore(vb::err::IndiceFuoriIntervallo);
    return elenco[static_cast<size_t>(i - 1)];
}

}  // namespace

ui::Picture immagineScheda(int i) { return immagineDa(immaginiSchede(), i); }

void CaricaImmaginiSchede(ui::ImageList& lista) {
    static const char* const chiavi[] = {"WarningOld", "WarningYellow", "Exclamation"};
    // Pictures 4 to 9 get a null key; the test on i also keeps the index inside the three names. A
    // bound above the nine pictures would throw.
    for (int i = 1; i <= 9; ++i)
        lista.add(immagineScheda(i), i <= 3 ? QString::fromLatin1(chiavi[i - 1]) : QString());
}

ui::Picture immagineStatoRiquadro(int i) { return immagineDa(immaginiStati(), i); }

ui::Picture immagineGuida() {
    static const ui::Picture guida = disegna(Forma::Domanda, QColor(30, 90, 230));
    return guida;
}

void CaricaImmaginiStatiRiquadro(ui::ImageList& lista) {
    for (int i = 1; i <= 3; ++i) lista.add(immagineStatoRiquadro(i));
}

}  // namespace ImmaginiSegni
