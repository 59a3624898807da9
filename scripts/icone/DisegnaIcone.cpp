// Draws the pictures of the program folder's LIB/images: the icon of each
// edition (ZelvoZodu, PirelZodu: .ico for the windows, .png for the desktop
// entry) and the sibling edition's product picture (PirelZodu.png). Not part
// of the build; run it when the pictures change and commit what it writes:
//   g++ -std=c++17 -fPIC DisegnaIcone.cpp -o disegna $(pkg-config --cflags --libs Qt6Gui)
//   ./disegna install/LIB/images

#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

// The edition's icon: a rounded tile in the edition's colours, a filing sheet
// with its lines and the edition's initial.
QImage icona(int lato, QColor alto, QColor basso, QChar lettera) {
    QImage img(lato, lato, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double u = lato / 64.0;
    QLinearGradient sfondo(0, 0, 0, lato);
    sfondo.setColorAt(0, alto);
    sfondo.setColorAt(1, basso);
    p.setPen(Qt::NoPen);
    p.setBrush(sfondo);
    p.drawRoundedRect(QRectF(2 * u, 2 * u, 60 * u, 60 * u), 12 * u, 12 * u);
    // The sheet with a folded corner.
    QPainterPath foglio;
    foglio.moveTo(16 * u, 10 * u);
    foglio.lineTo(40 * u, 10 * u);
    foglio.lineTo(50 * u, 20 * u);
    foglio.lineTo(50 * u, 54 * u);
    foglio.lineTo(16 * u, 54 * u);
    foglio.closeSubpath();
    p.setBrush(QColor(255, 255, 255, 240));
    p.drawPath(foglio);
    QPainterPath angolo;
    angolo.moveTo(40 * u, 10 * u);
    angolo.lineTo(40 * u, 20 * u);
    angolo.lineTo(50 * u, 20 * u);
    angolo.closeSubpath();
    p.setBrush(QColor(200, 210, 225));
    p.drawPath(angolo);
    p.setBrush(basso.lighter(130));
    for (int i = 0; i < 3; ++i) p.drawRoundedRect(QRectF(21 * u, (38 + 5 * i) * u, (i == 2 ? 14 : 24) * u, 2.2 * u), 1 * u, 1 * u);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(static_cast<int>(22 * u));
    p.setFont(f);
    p.setPen(basso);
    p.drawText(QRectF(16 * u, 12 * u, 30 * u, 24 * u), Qt::AlignCenter, QString(lettera));
    return img;
}

// The sibling edition's product picture: its colours and its name.
QImage immagine(QColor alto, QColor basso, const QString& nome) {
    QImage img(500, 501, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sfondo(0, 0, 0, img.height());
    sfondo.setColorAt(0, alto);
    sfondo.setColorAt(1, basso.lighter(180));
    p.fillRect(img.rect(), sfondo);
    p.drawImage(QRect(186, 60, 128, 128), icona(128, alto.lighter(130), basso, nome.at(0)));
    p.setPen(Qt::white);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(40);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 210, img.width(), 60), Qt::AlignCenter, nome);
    f.setPixelSize(15);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRect(0, 270, img.width(), 30), Qt::AlignCenter, QStringLiteral("Preparazione delle pratiche per il Registro Imprese"));
    return img;
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString dove = QString::fromLocal8Bit(argv[1]);
    const QColor zAlto(30, 90, 170), zBasso(12, 45, 100);
    const QColor pAlto(40, 140, 90), pBasso(15, 75, 45);
    icona(256, zAlto, zBasso, QLatin1Char('Z')).save(dove + QStringLiteral("/ZelvoZodu.png"));
    icona(48, zAlto, zBasso, QLatin1Char('Z')).save(dove + QStringLiteral("/ZelvoZodu.ico"), "ICO");
    icona(48, pAlto, pBasso, QLatin1Char('P')).save(dove + QStringLiteral("/PirelZodu.ico"), "ICO");
    immagine(pAlto, pBasso, QStringLiteral("Pirel Zodu")).save(dove + QStringLiteral("/PirelZodu.png"));
    return 0;
}
