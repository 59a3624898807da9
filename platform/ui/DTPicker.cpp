/*
 * Joins a date edit and an optional check box into one control whose value is a Date or Null.
 * Ticks, edits and assignments from code all lead to changed(), which compares value() with last_
 * and raises Change only when the two differ.
 */
#include "platform/ui/DTPicker.h"
#include "platform/ui/EventBoundary.h"

#include "platform/ui/Look.h"
#include "platform/vb/Errore.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>

namespace ui {

namespace {
// The date a picker without a check box shows as blank: one day before the
// first date it accepts.
const QDate kSenzaData(1600, 12, 31);
}  // namespace

DTPicker::DTPicker(QWidget* parent, bool checkBox) : QWidget(parent), Control(this, vbWindowBackground, vbWindowText) {
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(2);
    if (checkBox) {
        check_ = new QCheckBox(this);
        // Ticked before toggled is connected, because that handler uses edit_, which is created
        // further down.
        check_->setChecked(true);
        lay->addWidget(check_);
        watch(check_);
        QObject::connect(check_, &QCheckBox::toggled, this, [this](bool on) {
            edit_->setEnabled(on);
            changed();
        });
    }
    edit_ = new QDateEdit(QDate::currentDate(), this);
    edit_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edit_->setCalendarPopup(true);
    // Qt shows the special value text only at the minimum date, so without a check box the blank
    // date has to be the minimum itself.
    edit_->setMinimumDate(checkBox ? QDate(1601, 1, 1) : kSenzaData);
    if (!checkBox) edit_->setSpecialValueText(QStringLiteral(" "));
    edit_->setMaximumDate(QDate(9999, 12, 31));
    lay->addWidget(edit_, 1);
    setFocusProxy(edit_);
    setFocusPolicy(edit_->focusPolicy());
    watch(edit_);
    last_ = value();
    QObject::connect(edit_, &QDateEdit::dateChanged, this, [this] { changed(); });
}

QWidget* DTPicker::face() const { return edit_; }

vb::Variant DTPicker::value() const {
    if (check_ && !check_->isChecked()) return vb::Variant::null();
    if (!check_ && edit_->date() == kSenzaData) return vb::Variant::null();
    return vb::Variant(edit_->date());
}

void DTPicker::setValue(const vb::Variant& v) {
    const bool none = v.isNull() || v.isEmpty() || (v.isString() && v.toString().trimmed().isEmpty());
    if (none) {
        if (!check_) throw vb::Errore(vb::err::ValoreProprietaNonValido);
        check_->setChecked(false);
        return;
    }
    QDate d = v.toQDate();
    if (!d.isValid()) throw vb::Errore(vb::err::TipoNonCorrispondente);
    // 31/12/1600 becomes 01/01/1601 too, so a date set here never lands on the blank one.
    if (d < QDate(1601, 1, 1)) d = QDate(1601, 1, 1);  // the earliest date a picker shows
    {
        // With dateChanged silenced, Change comes from one of the two branches below, once the new
        // date is in place.
        QSignalBlocker quiet(edit_);
        edit_->setDate(d);
    }
    if (check_ && !check_->isChecked())
        check_->setChecked(true);  // raises Change through the check box
    else
        changed();
}

void DTPicker::setEmpty() {
    if (check_) {
        check_->setChecked(false);
        return;
    }
    edit_->setDate(kSenzaData);  // raises Change through dateChanged when it had a date
}

void DTPicker::changed() {
    const vb::Variant now = value();
    // Two Nulls count as equal, and dates are compared only when both sides have one.
    if (now.isNull() == last_.isNull() && (now.isNull() || now.toQDate() == last_.toQDate())) return;
    // Stored before the handler runs, so a handler that sets the value again is compared with the
    // current one.
    last_ = now;
    if (onChange) detail::raise(this, "Change", onChange);
}

}  // namespace ui
