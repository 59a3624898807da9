#include "automation/services/clsMsgBoxExt.h"

#include "platform/ui/Look.h"
#include "platform/ui/MsgBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace newZelvoDll3 {

namespace {

// The drawn layout, in twips.
constexpr long kSinistraEtichetta = 900, kAltoEtichetta = 120, kAltezzaUnaRiga = 255;
constexpr long kLarghezzaTasti = 2805, kAltezzaTasti = 615;
constexpr long kMargine = 240;  // what the window keeps right of a label or frame it widens for

// The message's lines as the window cuts them: at each carriage return, which
// starts every line after the first.
QStringList righe(const QString& m) {
    QStringList r;
    int da = 0;
    for (int i = static_cast<int>(m.indexOf(QLatin1Char('\r'))); i >= 0; i = static_cast<int>(m.indexOf(QLatin1Char('\r'), i + 1))) {
        r << m.mid(da, i - da);
        da = i;
    }
    const QString ultima = m.mid(da);
    r << (da > 0 ? ultima.mid(1) : ultima);
    return r;
}

// The text as the label shows it: one line a line, each line broken where it
// is wider than larghezza pixels (at a blank, or inside a word longer than
// the line).
QString testoMostrato(const QString& messaggio, const QFontMetrics& fm, int larghezza) {
    QString m = messaggio;
    m.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList fuori;
    for (const QString& riga : m.split(QLatin1Char('\n'))) {
        QString resto = riga;
        while (fm.horizontalAdvance(resto) > larghezza && resto.size() > 1) {
            int n = static_cast<int>(resto.size());
            while (n > 1 && fm.horizontalAdvance(resto.left(n)) > larghezza) --n;
            const int blank = static_cast<int>(resto.lastIndexOf(QLatin1Char(' '), n));
            if (blank > 0) n = blank;
            fuori << resto.left(n);
            resto = resto.mid(blank > 0 ? n + 1 : n);
        }
        fuori << resto;
    }
    return fuori.join(QLatin1Char('\n'));
}

QPixmap icona(QStyle::StandardPixmap quale) {
    return QApplication::style()->standardIcon(quale).pixmap(32, 32);
}

}  // namespace

int frm_msgbox::numeroImmagine(int tipo) {
    switch (tipo) {
    case 1: return 4;
    case 2: return 3;
    case 3: return 1;
    case 4: return 5;
    default: return 0;
    }
}

frm_msgbox::Misure frm_msgbox::misure(const QString& messaggio) {
    Misure m;
    if (messaggio.size() <= 400 && !messaggio.contains(QLatin1Char('\r'))) {
        m.larghezzaEtichetta = 100 * static_cast<long>(messaggio.size());
        m.altezzaEtichetta = kAltezzaUnaRiga;
    } else {
        const QStringList r = righe(messaggio);
        long piuLunga = 0;
        for (const QString& riga : r) piuLunga = std::max<long>(piuLunga, riga.size());
        m.larghezzaEtichetta = 100 * piuLunga;
        m.altezzaEtichetta = 200 * static_cast<long>(r.size());
    }
    m.sinistraTasti = kSinistraEtichetta;
    m.altoTasti = kAltoEtichetta + m.altezzaEtichetta + 150;
    m.larghezza = m.larghezzaEtichetta + 400;
    m.altezza = m.altezzaEtichetta + 1500;
    return m;
}

frm_msgbox::frm_msgbox() : ui::Form(QStringLiteral("frm_msgbox")) {
    setFixedDialog();
    QWidget* b = body();
    Picture1 = new ui::PictureBox(b);
    Picture1->setName(QStringLiteral("Picture1"));
    Picture1->moveTwips(120, 300, 525, 495);
    Label1 = new ui::Label(b);
    Label1->setName(QStringLiteral("Label1"));
    Label1->moveTwips(kSinistraEtichetta, kAltoEtichetta, 3555, kAltezzaUnaRiga);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FrmTasti = new ui::Frame(b);
    FrmTasti->setName(QStringLiteral("FrmTasti"));
    FrmTasti->moveTwips(270, 1350, kLarghezzaTasti, kAltezzaTasti);
    auto pulsante = [this](const char* nome, const QString& didascalia, long sinistra, int codice) {
        auto* c = new ui::CommandButton(FrmTasti, didascalia);
        c->setName(QString::fromLatin1(nome));
        c->moveTwips(sinistra, 120, 885, 405);
        c->onClick = [this, codice] { premuto(codice); };
        return c;
    };
    CmdYes = pulsante("CmdYes", QString::fromUtf8("Sì"), 330, ui::vbYes);
    CmdOk = pulsante("CmdOk", QStringLiteral("Ok"), 990, ui::vbOK);
    CmdNo = pulsante("CmdNo", QStringLiteral("No"), 1590, ui::vbNo);
    ImageList1 = new ui::ImageList(this, QStringLiteral("ImageList1"));
    // The pictures by number: 1 information, 2 question, 3 critical, 4
    // information, 5 exclamation.
    for (QStyle::StandardPixmap p : {QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxQuestion,
                                     QStyle::SP_MessageBoxCritical, QStyle::SP_MessageBoxInformation,
                                     QStyle::SP_MessageBoxWarning})
        ImageList1->add(ui::Picture(icona(p)));
    // Only a button ends the window.
    onQueryUnload = [this](bool& cancel, int) {
        if (risultato_ < 1) cancel = true;
    };
}

void frm_msgbox::premuto(int codice) {
    risultato_ = codice;
    unload();
}

void frm_msgbox::prepara(const QString& messaggio, int tipo, const QString& caption) {
    risultato_ = 0;
    const int numero = numeroImmagine(tipo);
    const bool siNo = numero == 1 || numero == 3 || numero == 5;
    // A kind without buttons of its own gets "Ok", or the window could not close.
    CmdOk->setVisible(!siNo);
    CmdYes->setVisible(siNo);
    CmdNo->setVisible(siNo);
    Picture1->setPicture(numero > 0 ? ImageList1->picture(vb::Variant(numero)) : ui::Picture());
    setCaption(caption);

    const Misure m = misure(messaggio);
    const QFontMetrics fm(Label1->font());
    // No word beyond the screen: the label's lines are broken to its width.
    QScreen* schermo = QGuiApplication::primaryScreen();
    const int disponibile = schermo ? schermo->availableGeometry().width() : 0;
    const int massimo = disponibile > 0 ? disponibile - ui::pixels(kSinistraEtichetta + 2 * kMargine) : 1 << 20;
    const QString testo = testoMostrato(messaggio, fm, std::max(massimo, fm.averageCharWidth() * 10));
    Label1->setCaption(testo);
    const QSize serve = fm.size(0, testo);
    // The drawn sizes, larger where the text in this font needs it, no wider
    // than the screen.
    const long larghezzaEtichetta =
        std::min(std::max(m.larghezzaEtichetta, ui::twips(serve.width())), std::max(ui::twips(massimo), ui::twips(serve.width())));
    const long altezzaEtichetta = std::max(m.altezzaEtichetta, ui::twips(serve.height()));
    Label1->moveTwips(kSinistraEtichetta, kAltoEtichetta, larghezzaEtichetta, altezzaEtichetta);
    const long altoTasti = kAltoEtichetta + altezzaEtichetta + 150;
    FrmTasti->moveTwips(m.sinistraTasti, altoTasti, kLarghezzaTasti, kAltezzaTasti);
    const long larghezza = std::max({larghezzaEtichetta + 400, kSinistraEtichetta + ui::twips(serve.width()) + kMargine,
                                     m.sinistraTasti + kLarghezzaTasti + kMargine});
    const long altezza = std::max(altezzaEtichetta + 1500, altoTasti + kAltezzaTasti + kMargine);
    moveTwips(leftTwips(), topTwips(), larghezza, altezza);
}

int frm_msgbox::OpenForm(const QString& messaggio, int tipo, const QString& caption) {
    // The buttons and icon the box offers, for the runs that answer it
    // without the window.
    int pulsanti = ui::vbOKOnly;
    switch (numeroImmagine(tipo)) {
    case 4: pulsanti = ui::vbOKOnly | ui::vbInformation; break;
    case 3: pulsanti = ui::vbYesNo | ui::vbCritical; break;
    case 1: pulsanti = ui::vbYesNo | ui::vbInformation; break;
    case 5: pulsanti = ui::vbYesNo | ui::vbExclamation; break;
    default: break;
    }
    return ui::msgBoxWindow(messaggio, pulsanti, caption, [&] {
        frm_msgbox finestra;
        finestra.prepara(messaggio, tipo, caption);
        finestra.show(ui::vbModal);
        return finestra.risultato();
    });
}

}  // namespace newZelvoDll3
