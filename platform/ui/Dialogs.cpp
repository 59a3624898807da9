/*
 * Sends file, folder, printer, pop-up and modal window requests through one replaceable
 * DialogService. CommonDialog and browseForFolder() fill in a request and turn the answer into a
 * file name, an empty result or an error. The Qt service shows real windows and waits, the silent
 * one logs and returns at once, and the scripted one takes its answers from a queue in the order
 * they were added. dialogService() picks one of the first two on demand when none is installed.
 */
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventBoundary.h"

#include "platform/ui/Form.h"
#include "platform/ui/Look.h"
#include "platform/ui/Menu.h"
#include "platform/ui/NestedLoop.h"
#include "platform/ui/Printer.h"
#include "platform/vb/Errore.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>
#include <QStandardPaths>

namespace ui {

namespace {
std::shared_ptr<DialogService>& current() {
    static std::shared_ptr<DialogService> s;
    return s;
}

// These Qt platforms have no screen, so a real dialog would wait for a user who cannot answer it.
bool headless() {
    const QString p = QGuiApplication::platformName();
    return p == QLatin1String("offscreen") || p == QLatin1String("minimal");
}

QString kindName(FileDialogRequest::Kind k) {
    switch (k) {
    case FileDialogRequest::Open: return QStringLiteral("open dialog");
    case FileDialogRequest::Save: return QStringLiteral("save dialog");
    default: return QStringLiteral("folder dialog");
    }
}

QString describe(const FileDialogRequest& r) { return kindName(r.kind) + QStringLiteral(" \"") + r.title + QLatin1Char('"'); }

// The folder and name a file dialog starts from.
QString startPath(const FileDialogRequest& r) {
    // The requested folder counts only if it exists; otherwise the documents folder takes its
    // place.
    const QString dir = !r.initDir.isEmpty() && QFileInfo(r.initDir).isDir() ? r.initDir : documentsFolder();
    if (r.fileName.isEmpty()) return dir;
    const QFileInfo fi(r.fileName);
    const bool wildcard = r.fileName.contains(QLatin1Char('*')) || r.fileName.contains(QLatin1Char('?'));
    if (fi.isAbsolute()) {
        if (QFileInfo(fi.absolutePath()).isDir()) return wildcard ? fi.absolutePath() : r.fileName;
        return wildcard ? dir : QDir(dir).filePath(fi.fileName());
    }
    if (wildcard) return dir;
    return QDir(dir).filePath(r.fileName);
}

// The dialog's own commands that would change the disk: renaming and
// deleting (its menu items and the Delete key); in an open dialog, making a
// folder too.
void keepDiskAsItIs(QFileDialog& d, bool readOnly) {
    if (readOnly) d.setOption(QFileDialog::ReadOnly);
    // The actions are found by the object names Qt gives them in its own widget dialog, so
    // DontUseNativeDialog must be set before this call. A name that is not found is passed over
    // silently.
    for (QAction* a : d.findChildren<QAction*>()) {
        const QString n = a->objectName();
        if (n == QLatin1String("qt_rename_action") || n == QLatin1String("qt_delete_action") ||
            (readOnly && n == QLatin1String("qt_new_folder_action"))) {
            a->setEnabled(false);
            a->setVisible(false);
        }
    }
    // The Delete key is a shortcut object of its own, so disabling the menu action alone would
    // leave the key working.
    for (QShortcut* k : d.findChildren<QShortcut*>())
        for (const QKeySequence& keys : k->keys())
            if (keys == QKeySequence(Qt::Key_Delete)) k->setEnabled(false);
}

// Shows form as a top-level window and makes it the active one at once.
void showNow(Form& form) {
    form.setVisible(true);
    form.raise();
    // activateWindow() only asks the window system, which may answer later; this makes the form
    // active before a scripted driver runs.
    QApplication::setActiveWindow(&form);
    activate(&form);
}
}  // namespace

// Turns "PDF|*.pdf;*.tif|Tutti|*.*" into "PDF (*.pdf *.tif)" and "Tutti (*.*)". Parts are read in
// pairs, and a last description without a pattern is dropped.
QStringList qtFilters(const QString& filter) {
    QStringList out;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString desc = parts.at(i).trimmed();
        QString pattern = parts.at(i + 1).trimmed();
        pattern = pattern.replace(QLatin1Char(';'), QLatin1Char(' ')).simplified();
        // A description that already ends with its patterns ("File PDF
        // (*.pdf;*.tif)") shows them once, in the form Qt reads.
        const qsizetype aperta = desc.lastIndexOf(QLatin1Char('('));
        if (desc.endsWith(QLatin1Char(')')) && aperta >= 0) {
            const QString elenco = desc.mid(aperta + 1, desc.size() - aperta - 2).replace(QLatin1Char(';'), QLatin1Char(' '));
            // Parentheses that hold something else, as in "Scansioni (colore)", belong to the
            // description, and the pattern is appended after them.
            if (elenco.simplified().compare(pattern, Qt::CaseInsensitive) == 0) {
                out.append(desc.left(aperta).trimmed() + QStringLiteral(" (") + pattern + QLatin1Char(')'));
                continue;
            }
        }
        out.append(desc + QStringLiteral(" (") + pattern + QLatin1Char(')'));
    }
    return out;
}

QString documentsFolder() {
    const QString d = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !d.isEmpty() && QFileInfo(d).isDir() ? d : QDir::homePath();
}

// Installing null brings back the default choice at the next dialogService() call.
void setDialogService(std::shared_ptr<DialogService> service) { current() = std::move(service); }

// Callers should not keep the reference: setDialogService() can release the object behind it.
DialogService& dialogService() {
    if (!current()) {
        if (headless())
            current() = std::make_shared<SilentDialogService>();
        else
            current() = std::make_shared<QtDialogService>();
    }
    return *current();
}

std::optional<QString> QtDialogService::chooseFile(const FileDialogRequest& r) {
    detail::ModalLoopScope modal;
    NestedLoop nested;
    QWidget* parent = QApplication::activeWindow();
    const QStringList filters = qtFilters(r.filter);
    // filterIndex counts from 1, so 1 picks the first filter. Zero or an index past the end gives
    // an empty string, and no filter is preselected.
    QString selected = filters.value(r.filterIndex - 1);
    QFileDialog d(parent, r.title);
    // Qt's own dialog: one the desktop would offer could delete files.
    d.setOption(QFileDialog::DontUseNativeDialog);
    switch (r.kind) {
    case FileDialogRequest::Open:
        d.setFileMode(QFileDialog::ExistingFile);
        d.setAcceptMode(QFileDialog::AcceptOpen);
        break;
    case FileDialogRequest::Save:
        d.setFileMode(QFileDialog::AnyFile);
        d.setAcceptMode(QFileDialog::AcceptSave);
        // Qt asks before overwriting by default, so the option is needed only to turn the question
        // off.
        if (!r.overwritePrompt) d.setOption(QFileDialog::DontConfirmOverwrite);
        break;
    case FileDialogRequest::Folder:
        d.setFileMode(QFileDialog::Directory);
        d.setOption(QFileDialog::ShowDirsOnly);
        break;
    }
    if (r.kind != FileDialogRequest::Folder) {
        d.setNameFilters(filters);
        if (!selected.isEmpty()) d.selectNameFilter(selected);
    }
    // A folder request passes on only its initial folder, so a file name in it cannot shift the
    // starting point.
    const QString start = r.kind == FileDialogRequest::Folder ? startPath(FileDialogRequest{.initDir = r.initDir}) : startPath(r);
    // startPath() returns either a folder or a file path. The latter is split, so "/dati/a.pdf"
    // opens /dati with "a.pdf" as the proposed name.
    if (QFileInfo(start).isDir()) {
        d.setDirectory(start);
    } else {
        d.setDirectory(QFileInfo(start).absolutePath());
        d.selectFile(QFileInfo(start).fileName());
    }
    keepDiskAsItIs(d, r.kind == FileDialogRequest::Open);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    const QString path = d.selectedFiles().first();
    if (path.isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(path);
}

bool QtDialogService::choosePrinter(QPrinter& printer) {
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    detail::ModalLoopScope modal;
    NestedLoop nested;
    return dialog.exec() == QDialog::Accepted;
}

void QtDialogService::popupMenu(Menu& menu) {
    // The chosen item's Click runs inside the menu's own loop, at a boundary of its own.
    detail::ModalLoopScope modal;
    NestedLoop nested;
    // exec() returns when the menu closes; a menu without a submenu shows nothing.
    if (menu.submenu()) menu.submenu()->exec(QCursor::pos());
}

void QtDialogService::runModal(Form& form) {
    QPointer<Form> guard(&form);
    // Set before the form is shown, because Qt does not apply a change of modality to a window
    // already visible.
    form.setWindowModality(Qt::ApplicationModal);
    form.setVisible(true);
    form.raise();
    form.activateWindow();
    activate(&form);
    // Showing the form can run handlers that hide, unload or delete it. The loop is entered only
    // if the form is still open, since otherwise the wait could go on with no window left to
    // close.
    if (guard && form.isVisible() && form.loaded()) {
        QEventLoop loop;
        form.modalLoop_ = &loop;
        detail::ModalLoopScope modal;
        loop.exec(QEventLoop::DialogExec);
        // modalLoop_ points to a local variable, so a form that outlives the loop must not keep
        // it.
        if (guard) form.modalLoop_ = nullptr;
    }
    // A hidden form can be shown again later, and it must not block the other windows then.
    if (guard && !form.isVisible()) form.setWindowModality(Qt::NonModal);
}

SilentDialogService::SilentDialogService(std::function<void(const QString&)> log) : log_(std::move(log)) {}

namespace {
void logLine(const std::function<void(const QString&)>& log, const QString& line) {
    if (log)
        log(line);
    else
        qInfo().noquote() << line;
}
}  // namespace

// No value means cancelled, so CommonDialog goes through cancelled() just as when a user closes
// the dialog.
std::optional<QString> SilentDialogService::chooseFile(const FileDialogRequest& r) {
    logLine(log_, describe(r) + QStringLiteral(" -> cancelled"));
    return std::nullopt;
}

// Accepts the printer as it stands, so printing carries on without a choice.
bool SilentDialogService::choosePrinter(QPrinter&) {
    logLine(log_, QStringLiteral("printer dialog -> default printer"));
    return true;
}

void SilentDialogService::popupMenu(Menu& menu) {
    logLine(log_, QStringLiteral("pop-up menu ") + menu.name() + QStringLiteral(" -> nothing chosen"));
}

// Returns without showing the form, so the caller goes on at once with whatever state the form
// already has.
void SilentDialogService::runModal(Form& form) {
    logLine(log_, QStringLiteral("modal window ") + form.name() + QStringLiteral(" -> not waited for"));
}

ScriptedDialogService::ScriptedDialogService(Failure onFailure) : onFailure_(std::move(onFailure)) {}

void ScriptedDialogService::answerFile(const QString& path) { steps_.push_back({Step::File, path, true, {}}); }
void ScriptedDialogService::cancelFile() { steps_.push_back({Step::File, {}, false, {}}); }
void ScriptedDialogService::answerPrinter(bool accept) { steps_.push_back({Step::Printer, {}, accept, {}}); }
// An empty item name stands for a menu closed without a choice.
void ScriptedDialogService::answerPopup(const QString& itemName) { steps_.push_back({Step::Popup, itemName, true, {}}); }
void ScriptedDialogService::driveModal(const QString& formName, std::function<void(Form&)> driver) {
    steps_.push_back({Step::Modal, formName, true, std::move(driver)});
}

// Takes the front step only if its kind matches. With Printer then File queued, a file dialog
// reports a failure and gets no answer, while the Printer step stays in front for the dialog it
// was meant for.
std::optional<ScriptedDialogService::Step> ScriptedDialogService::next(Step::Kind kind, const QString& what) {
    auto fail = [this](const QString& m) {
        if (onFailure_)
            onFailure_(m);
        else
            qWarning().noquote() << m;
    };
    if (steps_.empty()) {
        fail(QStringLiteral("unexpected ") + what);
        return std::nullopt;
    }
    if (steps_.front().kind != kind) {
        fail(QStringLiteral("unexpected ") + what + QStringLiteral(" (another kind of answer is next)"));
        return std::nullopt;
    }
    // Copied first, because pop_front() destroys the element.
    Step s = steps_.front();
    steps_.pop_front();
    return s;
}

std::optional<QString> ScriptedDialogService::chooseFile(const FileDialogRequest& r) {
    // Recorded before the answer is looked up, so unexpected requests are listed too.
    fileRequests_.append(r);
    const auto step = next(Step::File, describe(r));
    if (!step || !step->accept) return std::nullopt;
    return step->text;
}

bool ScriptedDialogService::choosePrinter(QPrinter&) {
    const auto step = next(Step::Printer, QStringLiteral("printer dialog"));
    return step && step->accept;
}

void ScriptedDialogService::popupMenu(Menu& menu) {
    popups_.append(menu.name());
    const auto step = next(Step::Popup, QStringLiteral("pop-up menu ") + menu.name());
    if (!step || step->text.isEmpty()) return;
    Menu* item = menu.find(step->text);
    // Both an unknown name and an item whose click() returns false are reported as failures.
    if (!item || !item->click(&menu)) {
        const QString m = QStringLiteral("pop-up menu ") + menu.name() + QStringLiteral(" offers no item ") + step->text;
        if (onFailure_)
            onFailure_(m);
        else
            qWarning().noquote() << m;
    }
}

void ScriptedDialogService::runModal(Form& form) {
    QPointer<Form> guard(&form);
    modalForms_.append(form.name());
    const auto step = next(Step::Modal, QStringLiteral("modal window ") + form.name());
    auto fail = [this](const QString& m) {
        if (onFailure_)
            onFailure_(m);
        else
            qWarning().noquote() << m;
    };
    // The form is shown even when no step matches, so whatever showing it triggers still runs.
    showNow(form);
    // The step has already left the queue, so on a wrong name its driver is dropped and the next
    // modal window meets the following step.
    if (step && step->text.compare(form.name(), Qt::CaseInsensitive) != 0) {
        fail(QStringLiteral("modal window ") + form.name() + QStringLiteral(" shown where ") + step->text +
             QStringLiteral(" was expected"));
    } else if (step && step->driver && guard) {
        // The driver plays the user and is expected to close the form before it returns. It may
        // also delete it, hence the second look at guard.
        step->driver(form);
        if (guard && form.isVisible() && form.loaded())
            fail(QStringLiteral("modal window ") + form.name() + QStringLiteral(" left open by the test"));
    }
    // A modal call ends with its window closed, so a form left open is hidden here after the
    // failure is reported.
    if (guard && form.isVisible()) form.hide();
}

CommonDialog::CommonDialog(QObject* parent, const QString& name) : QObject(parent), Control(this, vbButtonFace, vbButtonText) {
    setName(name);
}

QString CommonDialog::fileTitle() const { return QFileInfo(fileName_).fileName(); }

// The name is cleared before the error is raised, so code that traps the error also finds it
// empty.
void CommonDialog::cancelled() {
    fileName_.clear();
    if (cancelError_) throw vb::Errore(vb::err::DialogoAnnullato);
}

void CommonDialog::showFile(FileDialogRequest::Kind kind) {
    FileDialogRequest r;
    r.kind = kind;
    r.title = title_;
    r.fileName = fileName_;
    r.initDir = initDir_;
    r.filter = filter_;
    r.filterIndex = filterIndex_;
    r.overwritePrompt = flags_ & cdlOFNOverwritePrompt;
    r.fileMustExist = flags_ & cdlOFNFileMustExist;
    const std::optional<QString> chosen = dialogService().chooseFile(r);
    if (!chosen || chosen->isEmpty()) {
        cancelled();
        return;
    }
    QString path = *chosen;
    // With default extension "pdf", "report" becomes "report.pdf" while "report.txt" stays as
    // typed. Open dialogs leave the path alone.
    if (kind == FileDialogRequest::Save && !defaultExt_.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + defaultExt_;
    fileName_ = path;
}

void CommonDialog::showOpen() { showFile(FileDialogRequest::Open); }
void CommonDialog::showSave() { showFile(FileDialogRequest::Save); }

// The choices go straight into the shared printer's device. With cancelError_ off, a cancelled
// dialog returns just like an accepted one.
void CommonDialog::showPrinter() {
    if (!dialogService().choosePrinter(printer().device()) && cancelError_)
        throw vb::Errore(vb::err::DialogoAnnullato);
}

// Cancelling gives an empty string and raises no error, so callers test the result for emptiness.
QString browseForFolder(const QString& title, const QString& initialDir) {
    FileDialogRequest r;
    r.kind = FileDialogRequest::Folder;
    r.title = title;
    r.initDir = initialDir;
    return dialogService().chooseFile(r).value_or(QString());
}

}  // namespace ui
