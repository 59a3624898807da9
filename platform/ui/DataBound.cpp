/*
 * Carries query rows into combos and keeps each combo's bound value across refills.
 * Data::refresh() runs the installed runner and hands the rows to its registered combos, where
 * fill() rebuilds the list with the bound text stored beside each item. boundText() reads that
 * stored text for the chosen row and otherwise falls back on unmatched_.
 */
#include "platform/ui/DataBound.h"
#include "platform/ui/EventBoundary.h"

#include "platform/ui/Form.h"
#include "platform/ui/Look.h"
#include "platform/vb/Errore.h"

#include <QLineEdit>
#include <QScopedValueRollback>

namespace ui {

namespace {
constexpr int kBoundRole = Qt::UserRole + 1;

QueryRunner& runner() {
    static QueryRunner r;
    return r;
}

int fieldIndex(const QStringList& fields, const QString& name) {
    for (int i = 0; i < fields.size(); ++i)
        if (fields.at(i).compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}
}  // namespace

void setQueryRunner(QueryRunner r) { runner() = std::move(r); }

Data::Data(QObject* parent, const QString& name) : QObject(parent), Control(this, vbButtonFace, vbButtonText) {
    setName(name);
}

void Data::refresh() {
    if (!runner()) throw vb::Errore(vb::err::OggettoNonImpostato);
    // If the runner throws, rows_ and the combos keep their previous contents.
    rows_ = runner()(databaseName_, connect_, recordSource_);
    for (const auto& c : combos_)
        if (c) c->setRows(rows_);
}

void refreshDataControls(Form& form) {
    for (Control* c : form.controls()) {
        auto* d = dynamic_cast<Data*>(c);
        if (!d || d->databaseName().isEmpty() || d->recordSource().isEmpty()) continue;
        // Caught inside the loop, so one failing control does not keep the others from refreshing.
        try {
            d->refresh();
        } catch (const std::exception& e) {
            qWarning().noquote() << "data control" << d->displayName() << "of" << form.name() << ":" << e.what();
        }
    }
}

DBCombo::DBCombo(QWidget* parent, int style) : ComboBox(parent, style) {}

DBCombo::~DBCombo() = default;

// Leaves the old source before joining the new one, so setting the same source twice registers the
// combo once. A null source detaches the combo but leaves its present rows listed.
void DBCombo::setRowSource(Data* data) {
    if (source_) source_->combos_.removeAll(QPointer<DBCombo>(this));
    source_ = data;
    if (data) {
        data->combos_.append(this);
        setRows(data->rows());
    }
}

void DBCombo::setListField(const QString& f) {
    listField_ = f;
    fill();
}

void DBCombo::setBoundColumn(const QString& f) {
    boundColumn_ = f;
    fill();
}

void DBCombo::setRows(const DataRows& rows) {
    rows_ = rows;
    fill();
}

void DBCombo::fill() {
    // Read before the list is cleared, since boundText() depends on the chosen item.
    const QString keep = boundText();
    const int list = fieldIndex(rows_.fields, listField_.isEmpty() ? rows_.fields.value(0) : listField_);
    // With fields Id and Nome, listField Nome and boundColumn Id, the row (7, "Roma") shows "Roma"
    // and binds "7". Without a usable bound column the shown text is bound.
    const int bound = fieldIndex(rows_.fields, boundColumn_.isEmpty() ? listField_ : boundColumn_);
    {
        QSignalBlocker quiet(this);
        QSignalBlocker quietLine(lineEdit());
        QComboBox::clear();
        for (const auto& row : rows_.rows) {
            const QString text = list >= 0 ? row.value(list).toText() : QString();
            QComboBox::addItem(text);
            QComboBox::setItemData(count() - 1, bound >= 0 ? row.value(bound).toText() : text, kBoundRole);
        }
        // Qt makes the first item added to an empty combo current, which must not count as a
        // choice.
        setCurrentIndex(-1);
        if (lineEdit()) lineEdit()->clear();
    }
    unmatched_.clear();
    // If the new rows lack the value, it goes back into unmatched_, and a later refill that has it
    // chooses its row again.
    if (!keep.isEmpty()) setBoundText(keep);
    // The signals were blocked above, so the text is compared here. Passing true skips the typing
    // branch, which would clear unmatched_.
    textShownChanged(true);
}

QString DBCombo::boundText() const {
    const int i = listIndex();
    if (i >= 0) return QComboBox::itemData(i, kBoundRole).toString();
    return unmatched_;
}

void DBCombo::setBoundText(const QString& value) {
    int found = -1;
    for (int i = 0; i < count() && found < 0; ++i)
        if (QComboBox::itemData(i, kBoundRole).toString() == value) found = i;
    // Handlers run inside and may raise: the flag comes back whatever happens,
    // and the value is kept before the Change handler can read it.
    QScopedValueRollback<bool> byCode(byCode_, true);
    if (found >= 0) {
        unmatched_.clear();
        if (found != listIndex()) setListIndex(found);
    } else {
        unmatched_ = value;
        setCurrentIndex(-1);
        if (lineEdit()) lineEdit()->clear();
        textShownChanged(true);
    }
}

void DBCombo::choiceChanged(bool byCode) {
    if (!byCode && currentIndex() >= 0 && onClick) detail::raise(this, "Click", [this] { onClick(dbcAreaList); });
}

void DBCombo::textShownChanged(bool byChoice) {
    if (!byChoice && lineEdit()) {
        // Typing: the row whose list field is the text, if any, is chosen.
        const QString t = lineEdit()->text();
        unmatched_.clear();
        for (int i = 0; i < count(); ++i)
            if (itemText(i) == t && i != currentIndex()) {
                QSignalBlocker quiet(this);
                QSignalBlocker quietLine(lineEdit());
                // Choosing a row rewrites the line edit and moves its cursor, so the position is
                // put back for typing in the middle of a text.
                const int pos = lineEdit()->cursorPosition();
                setCurrentIndex(i);
                lineEdit()->setCursorPosition(pos);
                break;
            }
    }
    const QString now = text();
    if (now == lastText_) return;
    // Updated before Change is raised, so a handler that alters the text is compared with what is
    // shown now.
    lastText_ = now;
    if (onChange) detail::raise(this, "Change", onChange);
}

}  // namespace ui
