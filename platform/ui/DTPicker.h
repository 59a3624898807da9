#pragma once
// DTPicker: the language's date picker, shown as "dd/mm/yyyy".
//
// value() is a Date, or Null when the picker has a check box (checkBox())
// and it is cleared. setValue() takes a Date or anything that converts to
// one under the regional settings ("31/12/2024"); Null, Empty or "" clear a
// picker with a check box and raise 380 on one without. A value that is no
// date raises 13. Change fires when the value changes, by the user or code.
//
// setEmpty() shows the picker without a date, also one without a check box
// (which the language cannot clear): its text is blank and value() is Null
// until code sets a date or the user chooses one. A picker with a check box
// is unticked instead.

#include "platform/ui/Control.h"

#include <QWidget>

class QCheckBox;
class QDateEdit;

namespace ui {

class DTPicker : public QWidget, public Control {
public:
    explicit DTPicker(QWidget* parent = nullptr, bool checkBox = false);
    QString typeName() const override { return QStringLiteral("DTPicker"); }
    vb::Variant defaultValue() const override { return value(); }

    vb::Variant value() const;
    void setValue(const vb::Variant& v);
    bool checkBox() const { return check_ != nullptr; }
    void setEmpty();
    bool isEmpty() const { return value().isNull(); }

    QDateEdit* editor() const { return edit_; }

    std::function<void()> onChange;

protected:
    QWidget* face() const override;

private:
    void changed();

    QDateEdit* edit_;
    QCheckBox* check_ = nullptr;
    vb::Variant last_;
};

}  // namespace ui
