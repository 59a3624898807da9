/*
 * Turns the system's Windows paths into paths of this machine and back, and takes paths apart as
 * text. The drive table, program folder and network root sit in one State behind a mutex. Each
 * accessor locks it, copies its answer out and unlocks before resolvePath, windowsPath or
 * driveOfCaption goes on. resolvePath picks a root by the form of the path, then walks the
 * remaining names down the disk. The functions from fileName onwards read only the string, so they
 * also work on paths that do not exist.
 */
#include "platform/win/Percorsi.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <algorithm>
#include <mutex>

namespace win {

namespace {

struct State {
    // Not recursive: a function that holds it must not call programFolder, driveRoot, drives or
    // networkRoot, which lock it again.
    std::mutex mutex;
    QString programFolder;
    bool drivesReady = false;
    QMap<QChar, QString> drives;
    bool mediumSet = false;  // A mapped (or unmapped) by setDrive
    QString networkRoot = QStringLiteral("/mnt");
};

State& state() {
    static State s;
    return s;
}

// Qt knows the folder only once the application object exists; before that the link /proc/self/exe
// gives it.
QString executableFolder() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
}

// Mount points of /proc/mounts, with their octal escapes ("\040" for a blank) undone.
QStringList mountPoints() {
    QStringList out;
    QFile f(QStringLiteral("/proc/mounts"));
    if (!f.open(QIODevice::ReadOnly)) return out;
    for (const QByteArray& line : f.readAll().split('\n')) {
        QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 2) continue;
        QByteArray raw = fields.at(1), point;
        for (qsizetype i = 0; i < raw.size(); ++i) {
            // Three characters must follow the backslash: "\040" is read in base 8 as 32, a blank,
            // and the index skips its digits.
            if (raw.at(i) == '\\' && i + 3 < raw.size()) {
                point += static_cast<char>(raw.mid(i + 1, 3).toInt(nullptr, 8));
                i += 3;
            } else {
                point += raw.at(i);
            }
        }
        out << QString::fromUtf8(point);
    }
    return out;
}

// C is the home folder; D onwards the removable and extra volumes.
void initDrives(State& s) {
    if (s.drivesReady) return;
    s.drivesReady = true;
    s.drives.insert(QLatin1Char('C'), QDir::homePath());
    QStringList volumes;
    for (const QString& p : mountPoints())
        if (p.startsWith(QLatin1String("/media/")) || p.startsWith(QLatin1String("/run/media/")) ||
            p.startsWith(QLatin1String("/mnt/")))
            volumes << p;
    std::sort(volumes.begin(), volumes.end());
    volumes.erase(std::unique(volumes.begin(), volumes.end()), volumes.end());
    char letter = 'D';
    for (const QString& v : volumes) {
        if (letter > 'Z') break;
        s.drives.insert(QLatin1Char(letter++), v);
    }
}

// A is the removable medium: the first volume the desktop has mounted under
// /media or /run/media when it is asked for (a stick put in after the start
// counts), "" with none.
QString removableMedium() {
    QStringList volumes;
    for (const QString& p : mountPoints())
        if (p.startsWith(QLatin1String("/media/")) || p.startsWith(QLatin1String("/run/media/"))) volumes << p;
    // First means first by path, not by time of mounting.
    std::sort(volumes.begin(), volumes.end());
    return volumes.value(0);
}

bool isSep(QChar c) { return c == QLatin1Char('\\') || c == QLatin1Char('/'); }

// The limit of 128 keeps out accented letters, which isLetter accepts too.
bool hasDriveLetter(const QString& p) {
    return p.size() >= 2 && p.at(1) == QLatin1Char(':') && p.at(0).isLetter() && p.at(0).unicode() < 128;
}

bool isUnc(const QString& p) { return p.size() >= 2 && isSep(p.at(0)) && isSep(p.at(1)); }

QString join(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// The name of an entry of the folder that equals name without regard to case.
QString findEntry(const QString& folder, const QString& name) {
    // The exact name wins, and spares reading the folder. Otherwise the first match in name order
    // is taken, when names differ only by case; an empty string means no match.
    if (QFileInfo::exists(join(folder, name))) return name;
    const QStringList all = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : all)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
    return QString();
}

// The length of the root part of a path: "C:\" 3, "C:" 2, "\\srv\share" to
// its end, "\" or "/" 1, none 0.
qsizetype rootLength(const QString& p) {
    if (hasDriveLetter(p)) return p.size() > 2 && isSep(p.at(2)) ? 3 : 2;
    if (isUnc(p)) {
        qsizetype i = 2, seps = 0;
        // Stops at the separator after the share: for "\\srv\share\x" that is index 11, the length
        // of "\\srv\share". With no such separator the whole string is root.
        for (; i < p.size(); ++i)
            if (isSep(p.at(i)) && ++seps == 2) break;
        return i;
    }
    return !p.isEmpty() && isSep(p.at(0)) ? 1 : 0;
}

// Never cuts into the root: "C:\dir\" becomes "C:\dir", but "C:\" keeps its separator.
QString withoutTrailingSeparators(const QString& p) {
    qsizetype root = rootLength(p), n = p.size();
    while (n > root && isSep(p.at(n - 1))) --n;
    return p.left(n);
}

qsizetype lastSeparator(const QString& p) {
    for (qsizetype i = p.size() - 1; i >= 0; --i)
        if (isSep(p.at(i))) return i;
    return -1;
}

}  // namespace

QString programFolder() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.programFolder.isEmpty()) s.programFolder = executableFolder();
    return s.programFolder;
}

void setProgramFolder(const QString& folder) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // An empty folder clears the setting, and the next programFolder finds the executable's folder
    // again.
    s.programFolder = folder.isEmpty() ? QString() : QDir::cleanPath(QDir(folder).absolutePath());
}

void setDrive(QChar letter, const QString& root) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // The table must be filled first, or a later initDrives would put the home folder back over a
    // C set here.
    initDrives(s);
    // Set for an empty root too, so that an unmapped A stays without a root instead of falling
    // back to the mounted medium.
    if (letter.toUpper() == QLatin1Char('A')) s.mediumSet = true;
    if (root.isEmpty()) s.drives.remove(letter.toUpper());
    else s.drives.insert(letter.toUpper(), QDir::cleanPath(QDir(root).absolutePath()));
}

QString driveRoot(QChar letter) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    initDrives(s);
    if (letter.toUpper() == QLatin1Char('A') && !s.mediumSet) return removableMedium();
    return s.drives.value(letter.toUpper());
}

// A is listed only when setDrive has mapped it; the medium that driveRoot finds by itself is not
// in the table.
QList<Drive> drives() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    initDrives(s);
    QList<Drive> out;
    for (auto it = s.drives.cbegin(); it != s.drives.cend(); ++it)
        out.push_back({it.key(), it.value(), QFileInfo(it.value()).fileName()});
    return out;
}

QString driveCaption(const Drive& drive) { return drive.root.isEmpty() ? QString(drive.letter) + QLatin1Char(':') : drive.root; }

// Takes a caption from driveCaption, a drive's root (also with a trailing slash), or "d", "D:" and
// "D:\". The letter forms are answered even when no such drive is mapped; a null QChar means not
// recognised.
QChar driveOfCaption(const QString& caption) {
    const QString t = caption.trimmed();
    if (t.isEmpty()) return QChar();
    const QString pulito = QDir::cleanPath(t);
    for (const Drive& d : drives())
        if (t == driveCaption(d) || (!d.root.isEmpty() && pulito == d.root)) return d.letter;
    static const QRegularExpression lettera(QStringLiteral("^([A-Za-z])(:[\\\\/]?)?$"));
    if (const auto m = lettera.match(t); m.hasMatch()) return m.captured(1).at(0).toUpper();
    return QChar();
}

bool driveReady(QChar letter) {
    const QString root = driveRoot(letter);
    if (root.isEmpty()) return false;
    QFileInfo fi(root);
    // A medium mounted read-only counts as not ready.
    return fi.isDir() && fi.isWritable();
}

QString networkRoot() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.networkRoot;
}

void setNetworkRoot(const QString& folder) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.networkRoot = QDir::cleanPath(folder);
}

QString resolvePath(const QString& path) {
    if (path.isEmpty()) return QString();
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString root, rest;
    // Tested before the single slash, which a network path begins with as well. "\\srv\share\f"
    // becomes srv/share/f under the network root.
    if (isUnc(p)) {
        root = networkRoot();
        rest = p.mid(2);
    } else if (hasDriveLetter(p)) {
        root = driveRoot(p.at(0));
        if (root.isEmpty()) return QString();
        // "C:x" and "C:\x" give the same result, as empty parts are skipped below.
        rest = p.mid(2);
    } else if (p.startsWith(QLatin1Char('/'))) {
        root = QStringLiteral("/");
        rest = p.mid(1);
    } else {
        root = programFolder();
        rest = p;
    }
    QString cur = root;
    bool onDisk = true;  // while true, the names so far exist and are looked up
    for (const QString& name : rest.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (name == QLatin1String(".")) continue;
        if (name == QLatin1String("..")) {
            // Stops at the root: with C on /home/u, "C:\..\x" gives /home/u/x.
            if (cur.size() > root.size()) cur = QFileInfo(cur).path();
            continue;
        }
        QString found = onDisk ? findEntry(cur, name) : QString();
        if (found.isEmpty()) {
            // From the first missing name on, names are kept as written, so the path of a file
            // still to be created can be resolved.
            onDisk = false;
            found = name;
        }
        cur = join(cur, found);
    }
    return cur;
}

QString userPath(const QString& path) {
    const QString locale = resolvePath(path);
    return QDir::toNativeSeparators(locale.isEmpty() ? path : locale);
}

QString windowsPath(const QString& localPath) {
    QString p = QDir::fromNativeSeparators(localPath);
    QString best;
    QChar bestLetter;
    for (const Drive& d : drives()) {
        const QString& r = d.root;
        // The character after the root must be a slash, so /mnt/database is not taken as under
        // /mnt/data.
        bool under = p == r || (p.startsWith(r) && (r.endsWith(QLatin1Char('/')) || p.at(r.size()) == QLatin1Char('/')));
        // The longest root wins, for drives that lie inside one another; with equal roots the
        // first letter stays.
        if (under && r.size() > best.size()) {
            best = r;
            bestLetter = d.letter;
        }
    }
    if (!best.isEmpty()) {
        QString rest = p.mid(best.size());
        // The root itself becomes "D:\", not "D:".
        if (!rest.startsWith(QLatin1Char('/'))) rest.prepend(QLatin1Char('/'));
        p = QString(bestLetter) + QLatin1Char(':') + rest;
    }
    p.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return p;
}

QString fileName(const QString& path) {
    const QString p = withoutTrailingSeparators(path);
    const qsizetype root = rootLength(p);
    if (root == p.size()) return QString();
    const qsizetype sep = lastSeparator(p);
    // In "C:x" there is no separator, so the name starts after the colon.
    return p.mid(std::max(sep + 1, hasDriveLetter(p) ? qsizetype(2) : qsizetype(0)));
}

QString baseName(const QString& path) {
    const QString n = fileName(path);
    // Only the last dot counts: "a.tar.gz" gives "a.tar" here and "gz" in extensionName.
    const qsizetype dot = n.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? n : n.left(dot);
}

QString extensionName(const QString& path) {
    const QString n = fileName(path);
    const qsizetype dot = n.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : n.mid(dot + 1);
}

QString parentFolderName(const QString& path) {
    const QString p = withoutTrailingSeparators(path);
    const qsizetype root = rootLength(p);
    if (root == p.size()) return QString();
    const qsizetype sep = lastSeparator(p);
    // "C:\a" gives "C:\", "C:a" gives "C:", and a bare "a" gives an empty string.
    if (sep < root) return root > 0 ? p.left(root) : QString();  // a name right under the root
    return withoutTrailingSeparators(p.left(sep + 1));
}

QString driveName(const QString& path) {
    if (hasDriveLetter(path)) return path.left(2);
    if (isUnc(path)) return withoutTrailingSeparators(path.left(rootLength(path)));
    return QString();
}

}  // namespace win
