#pragma once
// Data and DBCombo: the data control and the data-bound combo.
//
// This layer knows no database: a Data control runs its record source
// through the program's query runner (setQueryRunner), which the program
// installs over its database layer. A window's data controls that have a
// database name and a record source are refreshed once its Load has run;
// a failure there is logged, as the windows ignore it. refresh() raises the
// runner's errors (91 when no runner is installed).
//
// DBCombo lists the listField of its rows and binds the boundColumn (field
// names without regard to case):
// - boundText() is the bound column of the chosen row; setBoundText() chooses
//   the row with that value (compared as text). A value no row has leaves no
//   row chosen and an empty text, and boundText() keeps the value set, so
//   nothing is lost when the list lacks it. A refill keeps the bound value.
// - Style 0 (editable): typing a text that is a row's list field chooses that
//   row; any other text binds nothing ("").
// - Change fires when the text shown changes (choice, typing or code); Click
//   (area 2, the list) only on the user's choice from the list.

#include "platform/ui/Lists.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

namespace ui {

class Form;
class DBCombo;

struct DataRows {
    QStringList fields;
    QList<QList<vb::Variant>> rows;
};

using QueryRunner =
    std::function<DataRows(const QString& databaseName, const QString& connect, const QString& recordSource)>;
void setQueryRunner(QueryRunner runner);

class Data : public QObject, public Control {
public:
    explicit Data(QObject* parent = nullptr, const QString& name = QString());
    QString typeName() const override { return QStringLiteral("Data"); }

    QString databaseName() const { return databaseName_; }
    void setDatabaseName(const QString& n) { databaseName_ = n; }
    QString connect() const { return connect_; }
    void setConnect(const QString& c) { connect_ = c; }
    QString recordSource() const { return recordSource_; }
    void setRecordSource(const QString& s) { recordSource_ = s; }

    void refresh();
    const DataRows& rows() const { return rows_; }

private:
    friend class DBCombo;
    QString databaseName_, connect_, recordSource_;
    DataRows rows_;
    QList<QPointer<DBCombo>> combos_;
};

// Refreshes the data controls of a window that have a database name and a
// record source; failures are logged.
void refreshDataControls(Form& form);

constexpr int dbcAreaButton = 0;
constexpr int dbcAreaEdit = 1;
constexpr int dbcAreaList = 2;

class DBCombo : public ComboBox {
public:
    explicit DBCombo(QWidget* parent = nullptr, int style = vbComboDropDown);
    ~DBCombo() override;
    QString typeName() const override { return QStringLiteral("DBCombo"); }

    Data* rowSource() const { return source_; }
    void setRowSource(Data* data);
    QString listField() const { return listField_; }
    void setListField(const QString& f);
    QString boundColumn() const { return boundColumn_; }
    void setBoundColumn(const QString& f);
    QString boundText() const;
    void setBoundText(const QString& value);
    // Fills the list directly (without a data control).
    void setRows(const DataRows& rows);

    // Click(area): the user chose a row from the list.
    std::function<void(int area)> onClick;

protected:
    void choiceChanged(bool byCode) override;
    void textShownChanged(bool byChoice) override;

private:
    void fill();

    QPointer<Data> source_;
    DataRows rows_;
    QString listField_, boundColumn_;
    QString unmatched_;
};

}  // namespace ui
