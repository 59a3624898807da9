#pragma once
// Shared set-up of the window layer's tests: one application object for the
// run (the program's own, ui::Application, so the event boundary is there),
// and a fixture that installs the scripted message boxes and dialogs, so an
// unexpected box or dialog fails the test that caused it.

#include "platform/ui/Ui.h"

#include <QApplication>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QDate;
class QDateTimeEdit;

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace uitest {

class UiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::shared_ptr<ui::ScriptedMessageBoxService> boxes;
    std::shared_ptr<ui::ScriptedDialogService> dialogs;
};

// Shows a window and makes it the active one at once, as a click on it would.
void showActive(QWidget* w);

// Gives w the focus as the user's Tab key would.
void focus(QWidget* w);

// Types text into w key by key (characters beyond ASCII as their text).
void type(QWidget* w, const QString& text);

// A row typed as a person types it, without a look at the screen: a click
// into first and Ctrl+A over what it holds, then each value typed into
// whatever control has the focus,
// with the Tab key pressed on that control between two values. Returns
// false when no control had the focus at a step.
bool typeWithTabs(QWidget* first, const QStringList& values);

// Pastes text into w as the user does: w gets the focus as Tab gives it, the
// clipboard holds the text, Ctrl+V.
void paste(QWidget* w, const QString& text);

// A left click where a check box's or option button's box is.
void clickBox(QWidget* w);

// The space bar pressed on a check box or option button, which takes the
// focus first (as Tab gives it).
void pressSpace(QWidget* w);

// A date typed into a date box key by key: the focus, Home to its first
// section, then the day, the month and the year as "dd/MM/yyyy" shows them
// (the box goes on to the next section when one is complete).
void typeDate(QDateTimeEdit* box, const QDate& date);

// A list opened with F4 (or Alt+Down, or a click on its button) and its
// item at index chosen with the arrow keys
// and Return. False when the list has no such item or did not open (what
// the list shows afterwards is the window's: its handlers may change it).
bool chooseByKeys(QComboBox* list, int index);

// The arrow keys on a closed list, from its first item down, until found()
// holds after a step; false when the list ended first.
bool stepThroughList(QComboBox* list, const std::function<bool()>& found);

// Message boxes as a window manager handles them: while a box is up it holds
// the activation, and the window it came from gets the activation back only
// after the code that asked has gone on (the test gives it back with
// showActive). The answers are the scripted service's.
class BoxesThatTakeActivation : public ui::MessageBoxService {
public:
    explicit BoxesThatTakeActivation(std::shared_ptr<ui::ScriptedMessageBoxService> answers);
    int show(const ui::MessageBoxRequest& request) override;

private:
    std::shared_ptr<ui::ScriptedMessageBoxService> answers_;
    std::unique_ptr<QWidget> box_;
};

}  // namespace uitest
