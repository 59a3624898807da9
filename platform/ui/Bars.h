#pragma once
// StatusBar (panels counted from 1) and ProgressBar (min, max and value as
// Single; a value outside min..max raises 380).

#include "platform/ui/Control.h"

#include <QProgressBar>
#include <QStatusBar>

class QLabel;

namespace ui {

class StatusBar : public QStatusBar, public Control {
public:
    explicit StatusBar(QWidget* parent = nullptr, int panels = 1);
    QString typeName() const override { return QStringLiteral("StatusBar"); }

    int panelCount() const { return static_cast<int>(panels_.size()); }
    // A new last panel; widthTwips -1 lets it stretch.
    QLabel* addPanel(const QString& text = QString(), long widthTwips = -1);
    // Panel i (from 1); 35600 when there is none.
    QLabel* panel(int i) const;
    QString panelText(int i) const;
    void setPanelText(int i, const QString& text);

protected:
    QPalette::ColorRole backRole() const override { return QPalette::Window; }
    QPalette::ColorRole foreRole() const override { return QPalette::WindowText; }

private:
    QList<QLabel*> panels_;
};

class ProgressBar : public QProgressBar, public Control {
public:
    explicit ProgressBar(QWidget* parent = nullptr);
    QString typeName() const override { return QStringLiteral("ProgressBar"); }
    vb::Variant defaultValue() const override { return vb::Variant::single(value()); }

    float min() const { return min_; }
    void setMin(float v);
    float max() const { return max_; }
    void setMax(float v);
    float value() const { return value_; }
    void setValue(float v);

protected:
    QPalette::ColorRole backRole() const override { return QPalette::Window; }
    QPalette::ColorRole foreRole() const override { return QPalette::Highlight; }

private:
    void show();
    float min_ = 0;
    float max_ = 100;
    float value_ = 0;
};

}  // namespace ui
