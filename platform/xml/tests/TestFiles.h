/*
 * Gives a test its own temporary directory to write and read files in by plain name, and a way to
 * look at the text of an expected error.
 */
#pragma once
// Scratch files for the tests of platform/xml.

#include "tests/support/ErrorOf.h"
#include "platform/vb/Errore.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <functional>

namespace xmltest {

class Scratch {
public:
    QString path(const QString& name) const { return dir_.filePath(name); }
    QString write(const QString& name, const QByteArray& bytes) const {
        QFile f(path(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path(name);
    }
    QByteArray read(const QString& name) const {
        QFile f(path(name));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

private:
    // Removes the directory and its contents on destruction, so paths handed out must not outlive
    // the Scratch.
    QTemporaryDir dir_;
};

using testsupport::errorOf;

// The description of the vb::Errore that f raises.
inline QString descriptionOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const vb::Errore& e) {
        return e.description();
    }
    // Reached when f raises nothing; other exception types pass through.
    return QString();
}

}  // namespace xmltest
