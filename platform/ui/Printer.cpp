/*
 * Prints text lines through a QPainter on a QPrinter that is created at first use. A document
 * starts by itself: print() and newPage() call begin(), which does nothing when the painter is
 * already active, and the painter's active state is what tells whether a document is open. y_
 * holds the top of the next line in device pixels. endDoc() or killDoc() closes the document, and
 * the next print() starts another on the same device.
 */
#include "platform/ui/Printer.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Look.h"
#include "platform/vb/Errore.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace ui {

struct Printer::State {
    std::unique_ptr<QPrinter> device;
    // Declared after device so that it is destroyed first: a painter must not outlive what it
    // paints on.
    QPainter painter;
    QString outputFile;
    QString lastFile;
    bool fileForced = false;
};

Printer::Printer() : s_(std::make_unique<State>()) {}
Printer::~Printer() {
    if (s_->painter.isActive()) s_->painter.end();
}

Printer& printer() {
    static Printer p;
    return p;
}

QPrinter& Printer::device() {
    if (!s_->device) {
        s_->device = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (s_->fileForced || QPrinterInfo::defaultPrinter().isNull()) {
            s_->device->setOutputFormat(QPrinter::PdfFormat);
            s_->device->setOutputFileName(outputFileName());
        }
    }
    return *s_->device;
}

QString Printer::outputFileName() const {
    return s_->outputFile.isEmpty() ? QDir(documentsFolder()).filePath(QStringLiteral("stampa.pdf")) : s_->outputFile;
}

void Printer::setOutputFileName(const QString& path) {
    s_->outputFile = path;
    s_->fileForced = !path.isEmpty();
    if (s_->device && !s_->painter.isActive()) {
        // Without a file of its own the document goes to the printer, or to
        // the default file when the machine has none.
        if (s_->fileForced || QPrinterInfo::defaultPrinter().isNull()) {
            s_->device->setOutputFormat(QPrinter::PdfFormat);
            s_->device->setOutputFileName(outputFileName());
        } else {
            // For QPrinter an empty name turns output to a file off.
            s_->device->setOutputFileName(QString());
        }
    }
}

void Printer::setFontName(const QString& family) {
    fontName_ = family;
    applyFont();
}

void Printer::setFontSize(double points) {
    // Zero or a negative size leaves the current one in force.
    if (points > 0) fontSize_ = points;
    applyFont();
}

void Printer::setFontBold(bool on) {
    fontBold_ = on;
    applyFont();
}

void Printer::applyFont() {
    if (!s_->painter.isActive()) return;
    QFont f = font(fontName_, fontSize_);
    f.setBold(fontBold_);
    s_->painter.setFont(f);
}

bool Printer::printing() const { return s_->painter.isActive(); }

void Printer::begin() {
    if (s_->painter.isActive()) return;
    if (!s_->painter.begin(&device())) throw vb::Errore(482, QStringLiteral("Errore della stampante"));
    applyFont();
    page_ = 1;
    y_ = 0;
}

void Printer::print(const QString& line) {
    begin();
    QFont f = font(fontName_, fontSize_);
    f.setPointSizeF(fontSize_);
    f.setBold(fontBold_);
    // Measured against the device, so that the heights come in the same pixels as pageHeight and
    // y_.
    const QFontMetricsF m(f, &device());
    const double pageHeight = device().pageLayout().paintRectPixels(device().resolution()).height();
    if (y_ > 0 && y_ + m.height() > pageHeight) newPage();
    s_->painter.setFont(f);
    // drawText takes the baseline, so the ascent is added to put the top of the line at y_.
    s_->painter.drawText(QPointF(0, y_ + m.ascent()), line);
    y_ += m.lineSpacing();
}

void Printer::newPage() {
    begin();
    device().newPage();
    ++page_;
    y_ = 0;
}

QString Printer::lastFile() const { return s_->lastFile; }

void Printer::endDoc() {
    if (s_->painter.isActive()) {
        s_->painter.end();
        // Set only when a document was open; an extra endDoc() keeps the earlier name.
        s_->lastFile = device().outputFormat() == QPrinter::PdfFormat ? device().outputFileName() : QString();
    }
    page_ = 1;
    y_ = 0;
}

void Printer::killDoc() {
    if (!s_->painter.isActive()) return;
    device().abort();
    s_->painter.end();
    // The partial PDF is removed after the painter has ended, and lastFile() still names the last
    // document that was ended.
    if (device().outputFormat() == QPrinter::PdfFormat) QFile::remove(device().outputFileName());
    page_ = 1;
    y_ = 0;
}

}  // namespace ui
