/*
 * Keeps the images in one ordered list and turns a key or a 1-based index into a position there;
 * picture(), icon() and remove() all resolve their argument through indexOf(), so they raise the
 * same errors.
 */
#include "platform/ui/ImageList.h"

#include "platform/ui/Look.h"

namespace ui {

ImageList::ImageList(QObject* parent, const QString& name) : QObject(parent), Control(this, vbButtonFace, vbButtonText) {
    setName(name);
}

void ImageList::add(const Picture& picture, const QString& key, int index) {
    // Both checks come before the list is touched, so a refused add changes nothing. Images
    // without a key may repeat.
    if (!key.isEmpty())
        for (const Item& i : items_)
            if (i.key.compare(key, Qt::CaseInsensitive) == 0) detail::raiseCollectionError(errKeyNotUnique);
    if (index == -1) {
        items_.append({key, picture});
        return;
    }
    // With three images, 4 is accepted and appends, while 0 and 5 raise.
    if (index < 1 || index > count() + 1) detail::raiseCollectionError(errIndexOutOfBounds);
    items_.insert(index - 1, {key, picture});
}

int ImageList::indexOf(const vb::Variant& keyOrIndex) const {
    // Text is taken as a key even when it looks numeric: "2" is never index 2.
    if (keyOrIndex.isString()) {
        const QString k = keyOrIndex.toString();
        for (int i = 0; i < items_.size(); ++i)
            if (items_.at(i).key.compare(k, Qt::CaseInsensitive) == 0) return i + 1;
        detail::raiseCollectionError(errElementNotFound);
    }
    const int i = keyOrIndex.toLong();
    if (i < 1 || i > count()) detail::raiseCollectionError(errIndexOutOfBounds);
    return i;
}

Picture ImageList::picture(const vb::Variant& keyOrIndex) const { return items_.at(indexOf(keyOrIndex) - 1).picture; }

QIcon ImageList::icon(const vb::Variant& keyOrIndex) const {
    const Picture p = picture(keyOrIndex);
    return p.isNull() ? QIcon() : QIcon(p.pixmap());
}

QString ImageList::key(int index) const {
    if (index < 1 || index > count()) detail::raiseCollectionError(errIndexOutOfBounds);
    return items_.at(index - 1).key;
}

// Later images move down: after removing 2, the former 3 answers to 2.
void ImageList::remove(const vb::Variant& keyOrIndex) { items_.removeAt(indexOf(keyOrIndex) - 1); }

}  // namespace ui
