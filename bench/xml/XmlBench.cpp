// Loads and walks a filing data file of about 10 MB and runs 1,000 XPath
// look-ups on it, once through platform/xml and once through libxml2
// directly (the same file, the same parser options, the same walk and
// look-ups, in the same process), and reports the ratio of the medians of
// repetitions run in random interleaved order (goal: at most 1.3).

#include "platform/xml/Document.h"

#include "bench/TempiRaccolti.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kLookups = 1000;
constexpr double kGoal = 1.3;

// Writes the test file and builds the look-ups once for both benchmarks. The fixed seed makes
// every run use the same values and queries, so results stay comparable between runs. The
// temporary directory lives as long as this object and takes the file with it.
struct Fixture {
    QTemporaryDir dir;
    QString path;
    QStringList lookups;

    Fixture() {
        path = dir.filePath("pratica.u3t.xml");
        std::mt19937 random(7);
        // The accented letters are single Latin-1 bytes (\xc0 here, \xe0 below), so the declared
        // encoding must stay ISO-8859-1. Read as UTF-8 they would be malformed and the load would
        // fail.
        QByteArray out = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><FILEZELVO_U3T>"
                         "<RECORD_CODA><DENOMINAZIONE_IMPRESA>SOCIET\xc0 DI PROVA</DENOMINAZIONE_IMPRESA>"
                         "<MODELLO_BASE>S5</MODELLO_BASE></RECORD_CODA><RECORD_DATI NATGIU=\"SR\">";
        const char* codes = "1234567ACEFOQRSTZ";
        // The size is tested only between MODELLO elements, so the last one is always complete.
        // Each holds 40 x 30 = 1,200 fields, roughly 84 KB, so about 125 are written and each of
        // the 17 codes comes back several times.
        for (int m = 0; out.size() < 10 * 1024 * 1024; ++m) {
            const char codx = codes[m % 17];
            out += "<MODELLO codx=\"" + QByteArray(1, codx) + "\" n=\"" + QByteArray::number(m) + "\">";
            for (int y = 1; y <= 40; ++y) {
                out += "<RIQUADRO cody=\"" + QByteArray::number(y) + "\">";
                for (int z = 10; z <= 300; z += 10) {
                    out += "<CODZ_CAMPO codz=\"" + QByteArray::number(z) + "\">VALORE " + QByteArray::number(random() % 100000) +
                           " citt\xe0 &amp; dintorni</CODZ_CAMPO>";
                }
                out += "</RIQUADRO>";
            }
            out += "</MODELLO>";
        }
        out += "</RECORD_DATI></FILEZELVO_U3T>";
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(out);
        // The ranges mirror the loops above, so every look-up has a match: draws ending in 16, 39
        // and 29 give codx Z, cody 40 and codz 300, the last value of each. As codes repeat, a
        // query can match several fields, and only the text of one is counted.
        for (int i = 0; i < kLookups; ++i) {
            lookups << QStringLiteral("FILEZELVO_U3T/RECORD_DATI/MODELLO[@codx='%1']/RIQUADRO[@cody='%2']/CODZ_CAMPO[@codz='%3']")
                           .arg(QChar::fromLatin1(codes[random() % 17]))
                           .arg(1 + random() % 40)
                           .arg(10 * (1 + random() % 30));
        }
    }
};

// Built on the first call, which main makes before any benchmark starts; later calls return the
// same object.
Fixture& fixture() {
    static Fixture f;
    return f;
}

// ---- Through the layer ----------------------------------------------------

qsizetype walk(const xml::Node& n) {
    // Adds up string lengths so that each name and text really has to be fetched. It must visit
    // the same things as walkDirect, or the ratio would compare different work.
    qsizetype seen = n.nodeName().size();
    const xml::NodeList attrs = n.attributes();
    // Only the first attribute is read, as in walkDirect: for a MODELLO that is codx, not n.
    if (!attrs.isEmpty()) seen += attrs.first().text().size();
    for (xml::Node c = n.firstChild(); !c.isNull(); c = c.nextSibling()) {
        if (c.nodeType() == xml::NODE_ELEMENT)
            seen += walk(c);
        else
            seen += c.text().size();
    }
    return seen;
}

void BM_Layer(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        // Declared inside the loop, so that destroying the document is timed too, like xmlFreeDoc
        // on the other side.
        xml::Document d;
        if (!d.load(f.path)) state.SkipWithError("load failed");
        qsizetype seen = walk(d.documentElement());
        for (const QString& q : f.lookups) seen += d.selectSingleNode(q).text().size();
        benchmark::DoNotOptimize(seen);
    }
}

// ---- Through libxml2 -----------------------------------------------------

size_t walkDirect(xmlNodePtr n) {
    // libxml2 keeps its strings in UTF-8. Converting each to a QString gives this side the same
    // kind of result as the layer, and lengths in the same unit.
    size_t seen = QString::fromUtf8(reinterpret_cast<const char*>(n->name)).size();
    // An attribute's value hangs below it as text nodes; an empty value has no child, hence the
    // second test.
    if (n->properties && n->properties->children)
        seen += QString::fromUtf8(reinterpret_cast<const char*>(n->properties->children->content)).size();
    for (xmlNodePtr c = n->children; c; c = c->next) {
        if (c->type == XML_ELEMENT_NODE)
            seen += walkDirect(c);
        else if (c->content)
            seen += QString::fromUtf8(reinterpret_cast<const char*>(c->content)).size();
    }
    return seen;
}

void BM_Libxml2(benchmark::State& state) {
    Fixture& f = fixture();
    const QByteArray path = QFile::encodeName(f.path);
    std::vector<QByteArray> lookups;
    // Path and queries are converted before the timed loop, so the direct side pays for no
    // conversion per look-up.
    for (const QString& q : f.lookups) lookups.push_back(q.toUtf8());
    for (auto _ : state) {
        xmlDocPtr d = xmlReadFile(path.constData(), nullptr, XML_PARSE_NONET | XML_PARSE_BIG_LINES);
        if (!d) state.SkipWithError("load failed");
        size_t seen = walkDirect(xmlDocGetRootElement(d));
        xmlXPathContextPtr ctx = xmlXPathNewContext(d);
        // The queries are relative and begin with the root's own name, so they must start from the
        // document node. From the root element they would look for a FILEZELVO_U3T inside it and
        // find nothing.
        ctx->node = reinterpret_cast<xmlNodePtr>(d);
        for (const QByteArray& q : lookups) {
            xmlXPathObjectPtr r = xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(q.constData()), ctx);
            if (r && r->nodesetval && r->nodesetval->nodeNr > 0) {
                // The content comes back as a new string that the caller must release with
                // xmlFree.
                xmlChar* t = xmlNodeGetContent(r->nodesetval->nodeTab[0]);
                seen += QString::fromUtf8(reinterpret_cast<const char*>(t)).size();
                xmlFree(t);
            }
            xmlXPathFreeObject(r);
        }
        xmlXPathFreeContext(ctx);
        xmlFreeDoc(d);
        benchmark::DoNotOptimize(seen);
    }
}

// main asks for the results by these function names, so a rename must be made there too.
BENCHMARK(BM_Libxml2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Layer)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    fixture();
    bench::TempiRaccolti r;
    benchmark::RunSpecifiedBenchmarks(&r);
    return r.stampa("xml: layer / libxml2", "BM_Layer", "BM_Libxml2", kGoal) ? 0 : 1;
}
