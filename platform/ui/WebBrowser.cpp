/*
 * Shows local pages or HTML built in memory in a QTextBrowser, and prints them. navigate and
 * showHtml both replace the document, update location_ and then raise DocumentComplete if a
 * handler is set; print works on whatever document is there.
 */
#include "platform/ui/WebBrowser.h"
#include "platform/ui/EventBoundary.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Look.h"
#include "platform/ui/Printer.h"

#include <QFileInfo>
#include <QPrinter>
#include <QUrl>

namespace ui {

WebBrowser::WebBrowser(QWidget* parent) : QTextBrowser(parent), Control(this, vbWindowBackground, vbWindowText) {
    setOpenExternalLinks(false);
    setOpenLinks(true);
    watch(viewport());
}

void WebBrowser::navigate(const QString& address) {
    location_ = address;
    const int hash = static_cast<int>(address.indexOf(QLatin1Char('#')));
    const QString path = hash < 0 ? address : address.left(hash);
    const QString anchor = hash < 0 ? QString() : address.mid(hash + 1);
    // A folder is not a file, so it gets the error page as well.
    if (QFileInfo(path).isFile()) {
        QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
        if (!anchor.isEmpty()) url.setFragment(anchor);
        // Navigating loads the page again, as the browser control does, also
        // when it is the one shown (the view would only move to the anchor).
        const bool samePage = source().adjusted(QUrl::RemoveFragment) == url.adjusted(QUrl::RemoveFragment);
        // samePage is worked out before this call, because setSource changes what source()
        // returns.
        setSource(url);
        if (samePage) reload();
    } else {
        // The path is escaped so that a < or & in it shows as text instead of being read as
        // markup.
        setHtml(QStringLiteral("<html><body><h3>Impossibile visualizzare la pagina</h3><p>") + path.toHtmlEscaped() +
                QStringLiteral("</p></body></html>"));
    }
    if (onDocumentComplete) detail::raise(this, "DocumentComplete", [this, &address] { onDocumentComplete(address); });
}

// The closing slash matters: without it, relative links would resolve against the parent of
// baseFolder.
void WebBrowser::showHtml(const QString& html, const QString& baseFolder) {
    if (!baseFolder.isEmpty())
        document()->setBaseUrl(QUrl::fromLocalFile(QFileInfo(baseFolder).absoluteFilePath() + QLatin1Char('/')));
    setHtml(html);
    location_.clear();
    if (onDocumentComplete) detail::raise(this, "DocumentComplete", [this] { onDocumentComplete(QString()); });
}

bool WebBrowser::canPrint() const { return !document()->isEmpty(); }

bool WebBrowser::print(bool withDialog) {
    QPrinter& p = printer().device();
    // The dialog works on the same device that prints.
    if (withDialog && !dialogService().choosePrinter(p)) return false;
    document()->print(&p);
    return true;
}

}  // namespace ui
