#pragma once
// Shared set-up of the window layer's tests: one application object for the
// run (the program's own, ui::Application, so the event boundary is there),
// and a fixture that installs the scripted message boxes and dialogs, so an
// unexpected box or dialog fails the test that caused it.

#include "platform/ui/Ui.h"

#include <QApplication>
#include <QStringList>

#include <gtest/gtest.h>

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

// A left click where a check box's or option button's box is.
void clickBox(QWidget* w);

}  // namespace uitest
