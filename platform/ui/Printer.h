#pragma once
// Printer: the program's printer, as the language's Printer object.
//
// Lines are printed one under the other in the current font; a line that
// does not fit on the page starts a new one. endDoc() sends the document to
// the printer. The printer is the one chosen in the last printer dialog
// (CommonDialog::showPrinter), else the default printer; when the machine
// has none, or an output file is set, the pages go to a PDF file
// (outputFileName(), by default "stampa.pdf" in the user's documents folder
// (documentsFolder() of Dialogs.h); an
// empty name set goes back to that rule).
// A failure to start the document raises error 482.

#include <QString>

#include <memory>

class QPrinter;

namespace ui {

class Printer {
public:
    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    QString fontName() const { return fontName_; }
    void setFontName(const QString& family);
    double fontSize() const { return fontSize_; }
    void setFontSize(double points);
    bool fontBold() const { return fontBold_; }
    void setFontBold(bool on);

    void print(const QString& line);
    void newPage();
    void endDoc();
    // Drops the document being printed.
    void killDoc();
    // A document has been started and not yet ended.
    bool printing() const;
    // The current page, from 1.
    int page() const { return page_; }

    QPrinter& device();
    QString outputFileName() const;
    // The PDF file the last ended document was written to; "" when it went
    // to a printer (or none has ended yet).
    QString lastFile() const;
    void setOutputFileName(const QString& path);

private:
    void begin();
    void applyFont();

    struct State;
    std::unique_ptr<State> s_;
    QString fontName_ = QStringLiteral("Courier New");
    double fontSize_ = 10;
    bool fontBold_ = false;
    int page_ = 1;
    double y_ = 0;
};

Printer& printer();

}  // namespace ui
