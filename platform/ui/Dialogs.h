#pragma once
// Common dialogs (open, save, folder), the printer choice, pop-up menus and
// modal windows go through one replaceable service with three faces:
// - QtDialogService: Qt's dialogs, QMenu::exec, an event loop for modal windows;
// - ScriptedDialogService (tests): answers queued by the test, taken in order;
//   a request with no answer queued, or of another kind than the next answer,
//   is reported to the failure handler and cancelled; every request is recorded;
// - SilentDialogService (runs without a user): every dialog is cancelled, the
//   default printer is taken, no pop-up item is chosen, a modal window (loaded
//   by then) returns at once without being shown; each request is logged.
//   Nothing ever waits.
// The default service is the Qt face, or the silent face when Qt runs without
// a screen (offscreen or minimal platform).
//
// Qt's file dialogs pick a file for the program and never change the disk
// themselves: an open dialog is read-only (no new folder, renaming or
// deleting); a save or folder dialog may make a new folder but neither
// renames nor deletes. A dialog whose folder is not given, or does not
// exist, starts in the user's documents folder.
//
// CommonDialog is the dialog control a window keeps (its properties as the
// language has them). Filters are written as "Description|*.ext|...". With
// cancelError set, a cancelled dialog raises error 32755; without it the
// file name comes back empty.

#include "platform/ui/Control.h"

#include <QObject>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

class QPrinter;

namespace ui {

class Form;
class Menu;

struct FileDialogRequest {
    enum Kind { Open, Save, Folder };
    Kind kind = Open;
    QString title;
    QString fileName;
    QString initDir;
    QString filter;
    int filterIndex = 1;
    bool overwritePrompt = false;
    bool fileMustExist = false;
};

class DialogService {
public:
    virtual ~DialogService() = default;
    // The chosen path, or nullopt when the user cancelled.
    virtual std::optional<QString> chooseFile(const FileDialogRequest& request) = 0;
    // True when the user confirmed a printer (set into printer).
    virtual bool choosePrinter(QPrinter& printer) = 0;
    // Shows menu's submenu; the chosen item's Click runs before it returns.
    virtual void popupMenu(Menu& menu) = 0;
    // Shows form modally; returns when it is hidden or unloaded.
    virtual void runModal(Form& form) = 0;
};

// The user's documents folder (the desktop's, else the home folder), where
// file dialogs and printing to a file start when the program names no
// folder of its own.
QString documentsFolder();

void setDialogService(std::shared_ptr<DialogService> service);
DialogService& dialogService();

class QtDialogService : public DialogService {
public:
    std::optional<QString> chooseFile(const FileDialogRequest& request) override;
    bool choosePrinter(QPrinter& printer) override;
    void popupMenu(Menu& menu) override;
    void runModal(Form& form) override;
};

class SilentDialogService : public DialogService {
public:
    // log receives one line per request; by default it goes to qInfo().
    explicit SilentDialogService(std::function<void(const QString&)> log = {});
    std::optional<QString> chooseFile(const FileDialogRequest& request) override;
    bool choosePrinter(QPrinter& printer) override;
    void popupMenu(Menu& menu) override;
    void runModal(Form& form) override;

private:
    std::function<void(const QString&)> log_;
};

class ScriptedDialogService : public DialogService {
public:
    using Failure = std::function<void(const QString&)>;
    // onFailure receives the description of an unexpected request (tests make
    // it fail the test); by default it goes to qWarning().
    explicit ScriptedDialogService(Failure onFailure = {});

    // The next file, save or folder dialog returns path.
    void answerFile(const QString& path);
    // The next file, save or folder dialog is cancelled.
    void cancelFile();
    // The next printer choice is confirmed (true) or cancelled.
    void answerPrinter(bool accept);
    // The next pop-up menu chooses the item of that name ("" chooses nothing).
    void answerPopup(const QString& itemName);
    // The next modal window must be formName; driver acts on it as the user
    // would and should close or hide it (a window left open is reported and
    // hidden).
    void driveModal(const QString& formName, std::function<void(Form&)> driver);

    const QList<FileDialogRequest>& fileRequests() const { return fileRequests_; }
    const QStringList& modalForms() const { return modalForms_; }
    const QStringList& popups() const { return popups_; }
    // Answers queued and not yet used.
    int pending() const { return static_cast<int>(steps_.size()); }

    std::optional<QString> chooseFile(const FileDialogRequest& request) override;
    bool choosePrinter(QPrinter& printer) override;
    void popupMenu(Menu& menu) override;
    void runModal(Form& form) override;

private:
    struct Step {
        enum Kind { File, Printer, Popup, Modal } kind;
        QString text;
        bool accept = true;
        std::function<void(Form&)> driver;
    };
    std::optional<Step> next(Step::Kind kind, const QString& what);

    Failure onFailure_;
    std::deque<Step> steps_;
    QList<FileDialogRequest> fileRequests_;
    QStringList modalForms_;
    QStringList popups_;
};

// Flags of the file dialogs.
constexpr long cdlOFNReadOnly = 0x1;
constexpr long cdlOFNOverwritePrompt = 0x2;
constexpr long cdlOFNHideReadOnly = 0x4;
constexpr long cdlOFNPathMustExist = 0x800;
constexpr long cdlOFNFileMustExist = 0x1000;

class CommonDialog : public QObject, public Control {
public:
    explicit CommonDialog(QObject* parent = nullptr, const QString& name = QString());
    QString typeName() const override { return QStringLiteral("CommonDialog"); }

    QString dialogTitle() const { return title_; }
    void setDialogTitle(const QString& t) { title_ = t; }
    QString fileName() const { return fileName_; }
    void setFileName(const QString& f) { fileName_ = f; }
    // The chosen file's name without its folder.
    QString fileTitle() const;
    QString filter() const { return filter_; }
    void setFilter(const QString& f) { filter_ = f; }
    int filterIndex() const { return filterIndex_; }
    void setFilterIndex(int i) { filterIndex_ = i; }
    QString initDir() const { return initDir_; }
    void setInitDir(const QString& d) { initDir_ = d; }
    QString defaultExt() const { return defaultExt_; }
    void setDefaultExt(const QString& e) { defaultExt_ = e; }
    long flags() const { return flags_; }
    void setFlags(long f) { flags_ = f; }
    bool cancelError() const { return cancelError_; }
    void setCancelError(bool on) { cancelError_ = on; }

    void showOpen();
    void showSave();
    // The printer choice; the chosen printer becomes the one printer() uses.
    void showPrinter();

private:
    void showFile(FileDialogRequest::Kind kind);
    void cancelled();

    QString title_, fileName_, filter_, initDir_, defaultExt_;
    int filterIndex_ = 1;
    long flags_ = 0;
    bool cancelError_ = false;
};

// The folder the user chooses, or "" when cancelled.
QString browseForFolder(const QString& title, const QString& initialDir = QString());

// A filter in the language's form ("Text (*.txt)|*.txt|All|*.*") as Qt's
// name filters ("Text (*.txt)", "All (*.*)").
QStringList qtFilters(const QString& filter);

}  // namespace ui
