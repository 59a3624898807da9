#pragma once
// ImageList: pictures by index (from 1) and by key (without regard to case),
// for the tree and list views. A key already present raises 35602, a missing
// key 35601, an index out of range 35600.

#include "platform/ui/Containers.h"
#include "platform/ui/Control.h"

#include <QIcon>
#include <QObject>

namespace ui {

class ImageList : public QObject, public Control {
public:
    explicit ImageList(QObject* parent = nullptr, const QString& name = QString());
    QString typeName() const override { return QStringLiteral("ImageList"); }

    int count() const { return static_cast<int>(items_.size()); }
    // index -1: at the end; otherwise the new image's index (from 1).
    void add(const Picture& picture, const QString& key = QString(), int index = -1);
    // keyOrIndex: a key (text) or an index (number).
    Picture picture(const vb::Variant& keyOrIndex) const;
    QIcon icon(const vb::Variant& keyOrIndex) const;
    QString key(int index) const;
    int indexOf(const vb::Variant& keyOrIndex) const;
    void remove(const vb::Variant& keyOrIndex);
    void clear() { items_.clear(); }

private:
    struct Item {
        QString key;
        Picture picture;
    };
    QList<Item> items_;
};

}  // namespace ui
