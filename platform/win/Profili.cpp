/*
 * Reads and writes INI files by taking the whole file into a list of classified lines on each
 * call; nothing is cached, so the next call sees a change on disk. readProfile builds the list and
 * parseLine decides what each line is. Looking up and writing a key both start from findSection
 * and walk to the next section line. Writing changes the list, then writes the whole file again
 * from the text of its lines.
 */
#include "platform/win/Profili.h"

#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

#include <QFile>
#include <QRegularExpression>
#include <QFileInfo>

#include <vector>

namespace win {

namespace {

constexpr int kMaxValue = 254;  // a 255-character buffer with its terminating NUL

struct Line {
    enum Kind { other, section, key } kind = other;
    QString text;  // the line as it stands in the file
    QString name;  // section or key name, trimmed
    QString value; // key value, trimmed
};

struct Profile {
    std::vector<Line> lines;
    QString eol = QStringLiteral("\r\n");
    bool exists = false;
};

QString trimmedBlanks(const QString& s) {
    qsizetype b = 0, e = s.size();
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (b < e && blank(s.at(b))) ++b;
    while (e > b && blank(s.at(e - 1))) --e;
    return s.mid(b, e - b);
}

Line parseLine(const QString& text) {
    Line l;
    l.text = text;
    const QString t = trimmedBlanks(text);
    if (t.startsWith(QLatin1Char('['))) {
        qsizetype close = t.indexOf(QLatin1Char(']'));
        l.kind = Line::section;
        // For "[ Dati ] x" close is 7, so the six characters between the brackets are trimmed to
        // "Dati" and the rest is ignored. Without a "]" the name runs to the end of the line.
        l.name = trimmedBlanks(close < 0 ? t.mid(1) : t.mid(1, close - 1));
    } else if (!t.startsWith(QLatin1Char(';'))) {
        // Only the first "=" divides: "filtro = a=b" gives the name "filtro" and the value "a=b".
        qsizetype eq = t.indexOf(QLatin1Char('='));
        if (eq >= 0) {
            l.kind = Line::key;
            l.name = trimmedBlanks(t.left(eq));
            l.value = trimmedBlanks(t.mid(eq + 1));
        }
    }
    return l;
}

Profile readProfile(const QString& path) {
    Profile p;
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly)) return p;
    p.exists = true;
    const QByteArray bytes = f.readAll();
    // One CR LF anywhere decides for the whole file, so mixed line ends become uniform when it is
    // written.
    if (!bytes.contains("\r\n") && bytes.contains('\n')) p.eol = QStringLiteral("\n");
    // A lone carriage return also ends a line, as the Windows profile functions read it.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList texts = decodeText(bytes).split(lineBreak);
    // Text that ends in a line break splits into one more, empty piece; kept, it would add a blank
    // line at each write.
    if (!texts.isEmpty() && texts.last().isEmpty()) texts.removeLast();
    for (const QString& t : texts) p.lines.push_back(parseLine(t));
    return p;
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Index of the first section line with that name, or -1.
qsizetype findSection(const Profile& p, const QString& section) {
    const QString name = trimmedBlanks(section);
    for (size_t i = 0; i < p.lines.size(); ++i)
        if (p.lines[i].kind == Line::section && sameName(p.lines[i].name, name)) return static_cast<qsizetype>(i);
    return -1;
}

QString withoutTrailingBlanks(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' ')) --n;
    return s.left(n);
}

bool breaksLines(const QString& s) { return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r')); }

}  // namespace

QString getPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                const QString& file) {
    const QString fallback = withoutTrailingBlanks(defaultValue).left(kMaxValue);
    const Profile p = readProfile(resolvePath(file));
    const qsizetype s = findSection(p, section);
    if (s < 0) return fallback;
    const QString name = trimmedBlanks(key);
    // The walk stops at the next section line, so keys under a later section of the same name are
    // not found.
    for (size_t i = s + 1; i < p.lines.size() && p.lines[i].kind != Line::section; ++i) {
        const Line& l = p.lines[i];
        if (l.kind != Line::key || !sameName(l.name, name)) continue;
        // Quotes come off after the trimming, so blanks inside them survive. A lone quote
        // character is too short to be a pair and stays.
        QString v = l.value;
        if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) && v.back() == v.front())
            v = v.mid(1, v.size() - 2);
        return v.left(kMaxValue);
    }
    return fallback;
}

bool writePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& file) {
    const QString sec = trimmedBlanks(section), k = trimmedBlanks(key);
    // The refused forms would be read back as something else: the key "a=b" as "a", ";a" as a
    // comment, "[a" as a section.
    if (breaksLines(sec) || breaksLines(k) || breaksLines(value) || sec.contains(QLatin1Char(']')) || k.isEmpty() ||
        k.contains(QLatin1Char('=')) || k.startsWith(QLatin1Char(';')) || k.startsWith(QLatin1Char('[')))
        return false;
    const QString path = resolvePath(file);
    if (path.isEmpty() || !QFileInfo(QFileInfo(path).absolutePath()).isDir()) return false;
    if (QFileInfo::exists(path) && !QFileInfo(path).isWritable()) return false;
    Profile p = readProfile(path);
    // Going on with the empty profile would replace all the file's lines with the new key alone.
    if (!p.exists && QFileInfo::exists(path)) return false;  // present but unreadable

    qsizetype s = findSection(p, sec);
    if (s < 0) {
        p.lines.push_back(parseLine(QLatin1Char('[') + sec + QLatin1Char(']')));
        p.lines.push_back(parseLine(k + QLatin1Char('=') + value));
    } else {
        // lastFilled marks where a new key goes: with the section at 0, a key at 1, a blank line
        // at 2 and the next section at 3 it ends at 1, and the key is inserted at 2, before the
        // blank line.
        size_t end = s + 1, lastFilled = s;
        bool replaced = false;
        for (; end < p.lines.size() && p.lines[end].kind != Line::section; ++end) {
            Line& l = p.lines[end];
            if (l.kind == Line::key && sameName(l.name, k)) {
                l = parseLine(l.name + QLatin1Char('=') + value);  // the key keeps its spelling
                replaced = true;
                // Later duplicates of the key stay as they are, since reading takes the first.
                break;
            }
            if (!trimmedBlanks(l.text).isEmpty()) lastFilled = end;
        }
        if (!replaced) p.lines.insert(p.lines.begin() + lastFilled + 1, parseLine(k + QLatin1Char('=') + value));
    }

    QString text;
    for (const Line& l : p.lines) text += l.text + p.eol;
    return writeWholeFile(path, text.toUtf8());
}

QStringList getPrivateProfileSectionNames(const QString& file) {
    QStringList out;
    for (const Line& l : readProfile(resolvePath(file)).lines) {
        if (l.kind != Line::section) continue;
        bool seen = false;
        for (const QString& n : out) seen = seen || sameName(n, l.name);
        if (!seen) out << l.name;
    }
    return out;
}

QString installationSetting(const QString& section, const QString& key, const QString& defaultValue) {
    return getPrivateProfileString(section, key, defaultValue, QStringLiteral("LIB\\installazione.ini"));
}

}  // namespace win
