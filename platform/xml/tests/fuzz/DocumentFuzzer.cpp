// Feeds arbitrary bytes to the document loader, as a file's bytes and as
// text, then exercises the tree: whatever loads must serialise to text that
// loads again. The same bytes as a file go through the first pass (scan).
#include "platform/xml/Document.h"
#include "platform/xml/Internal.h"

#include "platform/vb/Errore.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

void exercise(xml::Document& d) {
    const QString text = d.xml();
    for (const xml::Node& n : d.getElementsByTagName("*")) {
        (void)n.text();
        for (const xml::Node& a : n.attributes()) (void)a.text();
        (void)n.selectSingleNode("ancestor-or-self::*[1]");
    }
    try {
        (void)d.selectNodes("//*[@a = 'x' or text() != '']/descendant-or-self::node()");
    } catch (const vb::Errore&) {
    }
    xml::Document again;
    if (!again.loadXML(text) || again.xml() != text) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    xml::Document asFile;
    if (xml::detail::Access::loadBytes(asFile, bytes, QString(), false)) exercise(asFile);
    xml::Document asText;
    if (asText.loadXML(QString::fromUtf8(bytes))) exercise(asText);
    static QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("input.xml"));
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) return 0;
    }
    xml::Document scanned;
    long elements = 0;
    (void)scanned.scan(file, 3, [&elements](const QString&, const QString&) { ++elements; });
    return 0;
}
