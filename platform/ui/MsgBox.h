#pragma once
// MsgBox: the language's message box, behind one replaceable service with
// three faces:
// - QtMessageBoxService: Qt's message box (the program); a box without Cancel
//   (and not a lone OK) ends only by one of its buttons, as on Windows;
// - ScriptedMessageBoxService (tests): answers queued by the test, taken in
//   order; a box with no answer queued, an answer the box does not offer or a
//   prompt without the expected text is reported to the failure handler and
//   answered with the default button; every box is recorded;
// - SilentMessageBoxService (runs without a user): one log line per box, the
//   default button's answer, never waiting.
// The default service is the Qt face, or the silent face when Qt runs without
// a screen (offscreen or minimal platform).
//
// buttons combines one button set, one icon and one default button, as in
// the language (vbYesNo + vbQuestion + vbDefaultButton2). A carriage return
// (with or without line feed) breaks a line. An empty title gives the
// application's title, a program-wide value ("Zelvo Zodu" unless set).

#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace ui {

constexpr int vbOKOnly = 0;
constexpr int vbOKCancel = 1;
constexpr int vbAbortRetryIgnore = 2;
constexpr int vbYesNoCancel = 3;
constexpr int vbYesNo = 4;
constexpr int vbRetryCancel = 5;
constexpr int vbCritical = 16;
constexpr int vbQuestion = 32;
constexpr int vbExclamation = 48;
constexpr int vbInformation = 64;
constexpr int vbDefaultButton1 = 0;
constexpr int vbDefaultButton2 = 256;
constexpr int vbDefaultButton3 = 512;

// Answers.
constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbAbort = 3;
constexpr int vbRetry = 4;
constexpr int vbIgnore = 5;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

QString appTitle();
void setAppTitle(const QString& title);

int msgBox(const QString& prompt, int buttons = vbOKOnly, const QString& title = QString());
// The same box, shown as the report of an error that a handler trapped (the
// program's error handlers show theirs so): its request is marked `error`,
// so that a service can tell a fault from a message to the user whatever
// its words.
int errorBox(const QString& prompt, int buttons, const QString& title);
// A message box that the program draws in a window of its own: window()
// shows it modally and returns the answer. The Qt face runs window(); the
// scripted and silent faces answer the request (prompt, buttons, title) as
// any box, without the window, so a run without a user never waits.
int msgBoxWindow(const QString& prompt, int buttons, const QString& title, const std::function<int()>& window);

// The answers a box offers, in button order, and the default button's answer.
QList<int> answersOffered(int buttons);
int defaultAnswer(int buttons);

struct MessageBoxRequest {
    QString prompt;  // as given, carriage returns included
    int buttons = vbOKOnly;
    QString title;  // the application's title when none was given
    bool error = false;  // shown by errorBox: the report of a trapped error
};

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual int show(const MessageBoxRequest& request) = 0;
    // A box of the program's own window (msgBoxWindow): by default answered
    // as show() answers it.
    virtual int showWindow(const MessageBoxRequest& request, const std::function<int()>& window);
};

void setMessageBoxService(std::shared_ptr<MessageBoxService> service);
MessageBoxService& messageBoxService();
// The same, shared: a caller that puts another service in its place for a
// while puts this one back afterwards.
std::shared_ptr<MessageBoxService> currentMessageBoxService();

class QtMessageBoxService : public MessageBoxService {
public:
    int show(const MessageBoxRequest& request) override;
    int showWindow(const MessageBoxRequest& request, const std::function<int()>& window) override;
};

class SilentMessageBoxService : public MessageBoxService {
public:
    // log receives one line per box; by default it goes to qInfo().
    explicit SilentMessageBoxService(std::function<void(const QString&)> log = {});
    int show(const MessageBoxRequest& request) override;

private:
    std::function<void(const QString&)> log_;
};

class ScriptedMessageBoxService : public MessageBoxService {
public:
    using Failure = std::function<void(const QString&)>;
    struct Record {
        MessageBoxRequest request;
        int answer;
    };

    // onFailure receives the description of an unexpected box (tests make it
    // fail the test); by default it goes to qWarning().
    explicit ScriptedMessageBoxService(Failure onFailure = {});

    // The next box is answered with answer; with expectedText, the prompt
    // must contain it.
    void answer(int answer, const QString& expectedText = QString());

    const QList<Record>& shown() const { return shown_; }
    // Answers queued and not yet used.
    int pending() const { return static_cast<int>(queue_.size()); }

    int show(const MessageBoxRequest& request) override;

private:
    Failure onFailure_;
    QList<std::pair<int, QString>> queue_;
    QList<Record> shown_;
};

}  // namespace ui
