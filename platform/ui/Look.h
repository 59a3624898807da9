#pragma once
// Colours, fonts and measures of the window layer.
//
// Colours are the language's colour longs: 0x00BBGGRR for a plain colour
// (yellow is 0xFFFF, red 0xFF), and 0x800000nn for the system colour with
// index nn (0x80000005 window background, 0x8000000F button face). Controls
// keep the long they were given, so code compares against the system colours
// exactly; the conversion to a QColor happens only in toQColor().
//
// Geometry is in twips, 15 to a pixel (96 dots per inch).
//
// Fonts keep the family the code names ("Tahoma", "Courier New"); where the
// machine lacks it, installFontSubstitutes() (run once by the layer) maps it
// to a family that looks alike, so reading FontName back gives the name set.

#include <QColor>
#include <QFont>
#include <QString>

namespace ui {

constexpr long vbBlack = 0x000000;
constexpr long vbRed = 0x0000FF;
constexpr long vbGreen = 0x00FF00;
constexpr long vbYellow = 0x00FFFF;
constexpr long vbBlue = 0xFF0000;
constexpr long vbWhite = 0xFFFFFF;

constexpr long vbScrollBars = 0x80000000;
constexpr long vbDesktop = 0x80000001;
constexpr long vbMenuBar = 0x80000004;
constexpr long vbWindowBackground = 0x80000005;
constexpr long vbWindowFrame = 0x80000006;
constexpr long vbMenuText = 0x80000007;
constexpr long vbWindowText = 0x80000008;
constexpr long vbTitleBarText = 0x80000009;
constexpr long vbHighlight = 0x8000000D;
constexpr long vbHighlightText = 0x8000000E;
constexpr long vbButtonFace = 0x8000000F;
constexpr long vbButtonShadow = 0x80000010;
constexpr long vbGrayText = 0x80000011;
constexpr long vbButtonText = 0x80000012;
constexpr long vb3DHighlight = 0x80000014;
constexpr long vbInfoText = 0x80000017;
constexpr long vbInfoBackground = 0x80000018;

// The language's RGB(): red + green * 256 + blue * 65536.
constexpr long rgb(int r, int g, int b) { return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16); }

bool isSystemColor(long color);

// The colour a long stands for. System colours take the classic Windows
// values, so marks (yellow, red, light grey) never look like an unmarked field.
QColor toQColor(long color);

// The plain colour long of a QColor (never a system colour).
long fromQColor(const QColor& c);

constexpr int twipsPerPixel = 15;
constexpr int pixels(double twips) { return static_cast<int>(twips / twipsPerPixel + (twips >= 0 ? 0.5 : -0.5)); }
constexpr long twips(int pixels) { return static_cast<long>(pixels) * twipsPerPixel; }

// Registers look-alike families for the Windows fonts the windows name
// (Tahoma, MS Sans Serif, Arial, Courier New, Times New Roman, ...). Idempotent.
void installFontSubstitutes();

// The windows' style: the platform's own, with scroll bars drawn as desktops
// draw them, a thumb darker than its track (the plain style's thumb is paler
// than its track, so the track's rest reads as the thumb and the bar seems
// to run backwards). Needs the application object; idempotent, run by the
// layer when the first window is made.
void installStyle();

// A font of the given family and point size, falling back as above.
QFont font(const QString& family, double pointSize);

}  // namespace ui
