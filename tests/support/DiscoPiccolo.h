#pragma once
// Small file systems (tmpfs) to fill up for real: the kernel answers a write
// that does not fit with "no space left on device" to every part of the
// program alike (its own files, the engine, the converters, the programs it
// starts). DiscoPiccolo mounts one in a mount namespace of the calling
// thread's own, so that nothing outside sees it and it goes with the process;
// it needs the right to mount (root, as in CI), and says why when it has none.

#include <QString>
#include <QTemporaryDir>

namespace testsupport {

class DiscoPiccolo {
public:
    explicit DiscoPiccolo(int kb);
    ~DiscoPiccolo();
    DiscoPiccolo(const DiscoPiccolo&) = delete;
    DiscoPiccolo& operator=(const DiscoPiccolo&) = delete;

    bool montato() const { return montato_; }
    // Why it could not be mounted (for the skip's message).
    const QString& motivo() const { return motivo_; }
    QString path() const { return cartella_.path(); }
    QString path(const QString& nome) const { return cartella_.filePath(nome); }
    // Leaves only liberi bytes free, with a file "zavorra" in its root.
    bool riempi(qint64 liberi) const;

private:
    QTemporaryDir cartella_;
    bool montato_ = false;
    QString motivo_;
};

// Mounts a tmpfs of kb kilobytes on the folder (made if missing), in the
// current mount namespace.
bool montaTmpfs(const QString& cartella, int kb);
// Fills the file system that holds the folder so that only liberi bytes stay
// free, with a file "zavorra" in the folder.
bool riempi(const QString& cartella, qint64 liberi);

}  // namespace testsupport
