#pragma once
// WebBrowser: a document view for the program's HTML pages (help, guides,
// reports already turned into HTML by their style sheet), with printing.
//
// navigate() takes a file path with an optional "#anchor", loads the page
// (again, when it is the one shown) and raises DocumentComplete(address) once
// the page is shown; a missing file shows an error page. showHtml() shows HTML made by the program, with its links and
// pictures relative to baseFolder. print() prints the page on the program's
// printer (Printer.h), after the printer dialog when asked; it returns false
// when the dialog was cancelled.

#include "platform/ui/Control.h"

#include <QTextBrowser>

namespace ui {

class WebBrowser : public QTextBrowser, public Control {
public:
    explicit WebBrowser(QWidget* parent = nullptr);
    QString typeName() const override { return QStringLiteral("WebBrowser"); }

    void navigate(const QString& address);
    void showHtml(const QString& html, const QString& baseFolder = QString());
    QString locationUrl() const { return location_; }
    // A page is shown that can be printed.
    bool canPrint() const;
    bool print(bool withDialog);

    std::function<void(const QString& address)> onDocumentComplete;

private:
    QString location_;
};

}  // namespace ui
