/*
 * Shows progress while a long operation holds the thread: one shared window, either a tall splash
 * with picture and version or a low strip with a single line of text. The constructor builds the
 * controls and paints a default picture, and the load handler settles which picture Image1 gets.
 * OpenForm lays out one of the two forms, after which MostraMessaggio changes only the text. Both
 * end in ridisegna, because the caller may not return to the event loop for some time.
 */
#include "desktop/shell/frm_400_CollegamentoDatabase.h"

#include "desktop/shell/Edizione.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"
#include "platform/win/Sistema.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>

namespace {

// Sizes are in twips, 1440 to the inch: at 96 dpi 7500 is 500 pixels and 735 is 49.
constexpr long kLarghezza = 7500;
constexpr long kAltezzaSplash = 7520;
constexpr long kAltezzaSemplice = 735;
// The sibling edition's picture, in the program folder's lib\images.
const QString kImmaginePirel = QStringLiteral("lib\\images\\PirelZodu.png");

// The product picture kept with the window.
ui::Picture disegnaImmagineProdotto() {
    QPixmap pm(ui::pixels(kLarghezza), ui::pixels(kAltezzaSplash));
    QPainter p(&pm);
    QLinearGradient sfondo(0, 0, 0, pm.height());
    sfondo.setColorAt(0, QColor(16, 60, 120));
    sfondo.setColorAt(1, QColor(150, 190, 230));
    p.fillRect(pm.rect(), sfondo);
    p.setPen(Qt::white);
    p.setFont(ui::font(QStringLiteral("Tahoma"), 30));
    p.drawText(QRect(0, pm.height() / 4, pm.width(), 80), Qt::AlignCenter, Edizione::kZelvo);
    p.setFont(ui::font(QStringLiteral("Tahoma"), 11));
    p.drawText(QRect(0, pm.height() / 4 + 80, pm.width(), 40), Qt::AlignCenter,
               QStringLiteral("Preparazione delle pratiche per il Registro Imprese"));
    return ui::Picture(pm);
}

// repaint() draws at once instead of queuing; the event pass then lets pending window events
// through. User input is held back, so a click cannot start another action in the middle of the
// caller's work.
void ridisegna(QWidget* w) {
    w->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

QString versioneDueCifre() {
    const win::ProgramVersion v = win::programVersion();
    // Pads to at least two digits and never cuts: 6 gives "06", 123 stays "123".
    auto due = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return due(v.major) + QLatin1Char('.') + due(v.minor) + QLatin1Char('.') + due(v.revision);
}

frm_400_CollegamentoDatabase::frm_400_CollegamentoDatabase() : ui::Form(QStringLiteral("frm_400_CollegamentoDatabase")) {
    setCaption(Edizione::kZelvo);
    setFont(ui::font(QStringLiteral("Tahoma"), 8.25));
    Image1 = new ui::Image(body());
    Image1->setName(QStringLiteral("Image1"));
    Image1->setStretch(true);
    Label1 = new ui::Label(body());
    Label1->setName(QStringLiteral("Label1"));
    Label2 = new ui::Label(body());
    Label2->setName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    immagineProdotto_ = disegnaImmagineProdotto();
    onLoad = [this] {
        // The sibling edition shows its own picture, when it is installed.
        const QString pirel = win::resolvePath(kImmaginePirel);
        // Only the constant is lowered here, so the match relies on nomeEseguibile() returning
        // lower case. If either test fails, the drawn picture stays.
        if (Edizione::nomeEseguibile() == Edizione::kEseguibilePirel.toLower() && win::fileExists(pirel))
            immagineProdotto_ = ui::loadPicture(pirel);
        Image1->setPicture(immagineProdotto_);
    };
}

void frm_400_CollegamentoDatabase::OpenForm(const QString& Messaggio, bool splash) {
    // Shown first, so that the size set below counts the frame the window has.
    show(ui::vbModeless);
    if (splash) {
        moveTwips(leftTwips(), topTwips(), kLarghezza, kAltezzaSplash);
        Image1->moveTwips(0, 0, kLarghezza, kAltezzaSplash);
        Image1->setVisible(true);
        Label2->setCaption(versioneDueCifre());
        // Left edge 5900 and width 1200 put the right-aligned text's end at 7100, 400 short of the
        // border.
        Label2->moveTwips(kLarghezza - 400 - 1200, kAltezzaSplash - 200 - 300, 1200, 300);
        Label1->moveTwips(300, kAltezzaSplash - 900, kLarghezza - 600, 300);
        for (ui::Label* l : {Label1, Label2}) l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    } else {
        // The window is reused, so this branch must also undo what an earlier splash left:
        // picture, version and white text.
        moveTwips(leftTwips(), topTwips(), kLarghezza, kAltezzaSemplice);
        Image1->setVisible(false);
        Label2->setCaption(QString());
        Label1->moveTwips(200, 200, kLarghezza - 400, 300);
        Label1->setStyleSheet(QString());
    }
    Label1->raise();
    Label2->raise();
    Label1->setCaption(Messaggio);
    centre();
    ridisegna(this);
}

void frm_400_CollegamentoDatabase::MostraMessaggio(const QString& Messaggio) {
    Label1->setCaption(Messaggio);
    ridisegna(Label1);
}

frm_400_CollegamentoDatabase& collegamentoDatabase() {
    // Held by pointer, so no destructor runs at exit, when the QApplication may already be gone.
    // The first call needs a live QApplication, since it creates widgets.
    static auto* w = new frm_400_CollegamentoDatabase;
    return *w;
}
