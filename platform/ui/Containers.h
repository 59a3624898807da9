#pragma once
// Frame, Label, PictureBox, Image and SSTab, and pictures.
//
// - Frame: a captioned container. Disabling or hiding it disables or hides
//   its content (each control keeps its own Enabled and Visible). controls()
//   gives the controls it holds, directly or at any depth.
// - Label: a caption; Click on the user's click (a label used as a link).
//   With autoSize the label fits its caption.
// - PictureBox: a container that shows a picture at its top left corner.
//   Image: a picture, stretched to its size when stretch() is set.
// - SSTab: tabs counted from 0, each with a page that holds its controls
//   (page(i)); controls on any page have the SSTab as their container.
//   setTab() and the user's choice raise Click(previousTab) when the tab
//   changes. A tab index outside 0..tabs()-1 raises 380, and so does setTab()
//   on a hidden tab (nothing changes). Hiding the tab in front brings the
//   next visible tab (else the one before) to the front without a Click;
//   disabling it leaves it in front. A disabled tab can be brought to the
//   front by code, not by the user.
// - Picture: a picture loaded from a file (loadPicture: .ico, .gif, .bmp,
//   .jpg, .png; a missing file raises 53, an unreadable one 481); pictures
//   from the same load are the same picture (handle()).

#include "platform/ui/Control.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>

namespace ui {

class Picture {
public:
    Picture() = default;
    explicit Picture(const QPixmap& pixmap) : pixmap_(pixmap) {}
    bool isNull() const { return pixmap_.isNull(); }
    const QPixmap& pixmap() const { return pixmap_; }
    // The same for pictures that share their image; 0 for no picture.
    qint64 handle() const { return pixmap_.isNull() ? 0 : pixmap_.cacheKey(); }
    friend bool operator==(const Picture& a, const Picture& b) { return a.handle() == b.handle(); }

private:
    QPixmap pixmap_;
};

Picture loadPicture(const QString& path);

class Frame : public QGroupBox, public Control {
public:
    explicit Frame(QWidget* parent = nullptr, const QString& caption = QString());
    QString typeName() const override { return QStringLiteral("Frame"); }
    bool isContainer() const override { return true; }

    QString caption() const { return title(); }
    void setCaption(const QString& c) { setTitle(c); }
    QList<Control*> controls(bool recursive = false) const { return controlsIn(this, recursive); }

protected:
    QPalette::ColorRole backRole() const override { return QPalette::Window; }
    QPalette::ColorRole foreRole() const override { return QPalette::WindowText; }
    bool clicksOnRelease() const override { return true; }
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class Label : public QLabel, public Control {
public:
    explicit Label(QWidget* parent = nullptr, const QString& caption = QString());
    QString typeName() const override { return QStringLiteral("Label"); }
    vb::Variant defaultValue() const override { return vb::Variant(caption()); }

    QString caption() const { return QLabel::text(); }
    void setCaption(const QString& c);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);

protected:
    QPalette::ColorRole backRole() const override { return QPalette::Window; }
    QPalette::ColorRole foreRole() const override { return QPalette::WindowText; }
    bool clicksOnRelease() const override { return true; }
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool autoSize_ = false;
};

class PictureBox : public QFrame, public Control {
public:
    explicit PictureBox(QWidget* parent = nullptr);
    QString typeName() const override { return QStringLiteral("PictureBox"); }
    bool isContainer() const override { return true; }

    Picture picture() const { return picture_; }
    void setPicture(const Picture& p);
    bool stretch() const { return stretch_; }
    void setStretch(bool on);

    QSize sizeHint() const override;

protected:
    PictureBox(QWidget* parent, long defaultBack);
    QPalette::ColorRole backRole() const override { return QPalette::Window; }
    QPalette::ColorRole foreRole() const override { return QPalette::WindowText; }
    bool clicksOnRelease() const override { return true; }
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    Picture picture_;
    bool stretch_ = false;
};

class Image : public PictureBox {
public:
    explicit Image(QWidget* parent = nullptr);
    QString typeName() const override { return QStringLiteral("Image"); }
    bool isContainer() const override { return false; }
};

class SSTab : public QTabWidget, public Control {
public:
    explicit SSTab(QWidget* parent = nullptr, int tabs = 0);
    QString typeName() const override { return QStringLiteral("SSTab"); }
    bool isContainer() const override { return true; }
    vb::Variant defaultValue() const override { return vb::Variant::integer(tab()); }

    int tab() const { return currentIndex(); }
    void setTab(int tab);
    int tabs() const { return count(); }
    void setTabs(int tabs);
    QString tabCaption(int tab) const;
    void setTabCaption(int tab, const QString& caption);
    bool tabVisible(int tab) const;
    void setTabVisible(int tab, bool on);
    bool tabEnabled(int tab) const;
    void setTabEnabled(int tab, bool on);
    Picture tabPicture(int tab) const;
    void setTabPicture(int tab, const Picture& p);
    // The page of a tab, the parent for the controls shown on it.
    QWidget* page(int tab) const;
    QString caption() const { return tabCaption(tab()); }

    // Click(previousTab): the current tab changed.
    std::function<void(int previousTab)> onClick;

private:
    void check(int tab) const;

    int previous_ = -1;
    QList<Picture> pictures_;
};

}  // namespace ui
