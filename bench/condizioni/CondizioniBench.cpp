// EvalBool on 100,000 conditions of the shapes the rule tables use, against
// a validation report of 2,000 fields, and the time to read the same fields
// with XPath alone (one selectSingleNode and its text per coordinate the
// conditions name). Reports the ratio of the two.

#include "automation/model/Pratica.h"
#include "automation/rules/Scripting.h"
#include "platform/dao/Dao.h"
#include "platform/xml/Document.h"

#include "bench/TempiRaccolti.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <random>
#include <vector>

namespace {

// A single fixture is built once and read by both benchmarks: it generates an XML report in
// memory, then a list of conditions, each paired with the XPath look-ups that reach the same
// coordinates. One benchmark passes every condition to EvalBool, the other runs only the paired
// look-ups. Each benchmark iteration is a full pass over the list, so the two times compare
// directly. main touches the fixture before running anything, which keeps its construction out of
// the timings.
constexpr int kCondizioni = 100000;
// The index is the m of valore and the modulo id, while the string is the codice that conditions
// and XPath use: m = 1 gives id 1, codice A and values such as V1_3_10.
const char* kModuli[] = {"2", "A", "5", "P", "O"};

struct Condizione {
    QString espressione;
    xml::Node contesto;
    QStringList xpath;  // the look-ups of the baseline
};

struct Fixture {
    // The rule table's descriptions, read for a field that a condition names
    // and the report does not hold where the condition looks.
    QTemporaryDir cartella;
    // Declared after the folder, so it is destroyed first and the database handle is released
    // before the folder is removed.
    dao::DatabasePtr db;
    xml::Document rapporto;
    std::vector<Condizione> condizioni;
    std::shared_ptr<newZelvoDll3::Pratica> pratica = std::make_shared<newZelvoDll3::Pratica>();
    int campi = 0;

    // The value depends on the coordinates alone, so a condition can recompute what the report
    // holds. Field 50 is a date from 2010 to 2019 (y = 4 gives 15/03/2014) and field 60 a number
    // below 97 (y = 2 gives 120 % 97 = 23).
    static QString valore(int m, int y, int z) {
        if (z == 50) return QStringLiteral("15/03/20%1").arg(10 + (y % 10));
        if (z == 60) return QString::number(y * z % 97);
        return QStringLiteral("V%1_%2_%3").arg(m).arg(y).arg(z);
    }

    Fixture() {
        db = dao::createDatabase(cartella.filePath(QStringLiteral("regole.mdb")), QStringLiteral(";pwd=bench"));
        // No row is ever inserted, so a description look-up in this table finds nothing.
        db->execute(QStringLiteral("CREATE TABLE Ctr_Detail (Coord_X TEXT(2), Coord_Y LONG, Coord_z LONG, Descrizione_Campo TEXT(255))"));
        QString t = QStringLiteral("<pratica id=\"1\" codice_zelvo=\"BENCH\">");
        for (int m = 0; m < 5; ++m) {
            t += QStringLiteral("<modulo id=\"%1\" codice=\"%2\" nome=\"M%1\">").arg(m).arg(QString::fromLatin1(kModuli[m]));
            for (int y = 1; y <= 20; ++y) {
                t += QStringLiteral("<riquadro y=\"%1\" titolo=\"Riquadro %1\">").arg(y);
                const bool ripetuto = y == 13;
                for (int z = 10; z <= 200; z += 10) {
                    // Riquadro 13 wraps its fields in five groups of four: one opens at z = 10,
                    // 50, 90, 130 and 170, and closes at 40, 80, 120, 160 and 200.
                    if (ripetuto && z % 40 == 10) t += QStringLiteral("<occorrenza tipo=\"o\" ordinale=\"%1\">").arg(z / 40 + 1);
                    t += QStringLiteral("<campo z=\"%1\" nome=\"c%1\" titolo=\"Campo %2-%3-%1\">%4</campo>")
                             .arg(z)
                             .arg(QString::fromLatin1(kModuli[m]))
                             .arg(y)
                             .arg(valore(m, y, z));
                    ++campi;
                    if (ripetuto && (z % 40 == 0 || z == 200)) t += QStringLiteral("</occorrenza>");
                }
                t += QStringLiteral("</riquadro>");
            }
            t += QStringLiteral("</modulo>");
        }
        t += QStringLiteral("</pratica>");
        rapporto.loadXML(t);
        const xml::NodeList tutti = rapporto.selectNodes(QStringLiteral("//campo"));

        pratica->setModBase(QStringLiteral("2"));
        auto enti = std::make_shared<newZelvoDll3::EntiDestinatari>();
        auto dm = std::make_shared<newZelvoDll3::EnteDestinatario>();
        dm->ente = QStringLiteral("inps-dm");
        dm->selezionato = true;
        enti->Add(dm);
        pratica->SetSequenzaEnti(enti);

        // The fixed seed gives the same conditions on every run. Adding, removing or reordering
        // draws changes all the later ones.
        std::mt19937 caso(11);
        // Passing a z fixes the field and takes two draws; leaving it 0 takes a third draw for a
        // multiple of 10 from 10 to 200.
        auto coordinata = [&](int z = 0) {
            const int m = caso() % 5, y = 1 + caso() % 20;
            if (!z) z = 10 * (1 + caso() % 20);
            return std::tuple{m, y, z};
        };
        auto testo = [](int m, int y, int z) {
            return QStringLiteral("%1-%2-%3").arg(QString::fromLatin1(kModuli[m])).arg(y).arg(z);
        };
        // The double slash before campo is needed for riquadro 13, whose fields sit one level
        // deeper, inside occorrenza.
        auto xpath = [](int m, int y, int z) {
            return QStringLiteral("pratica/modulo[@codice='%1']/riquadro[@y='%2']//campo[@z='%3']")
                .arg(QString::fromLatin1(kModuli[m]))
                .arg(y)
                .arg(z);
        };
        for (int i = 0; i < kCondizioni; ++i) {
            Condizione c;
            // The modulo needs a non-empty list, so the report must have loaded by now.
            c.contesto = tutti.at(caso() % tutti.size());
            // Drawn for every shape, even though cases 4 and 5 draw their own coordinate and leave
            // this one unused.
            const auto [m, y, z] = coordinata();
            switch (i % 7) {
            case 0: c.espressione = testo(m, y, z) + QLatin1Char('=') + valore(m, y, z); break;
            case 1: c.espressione = testo(m, y, z) + QStringLiteral("<>NULL"); break;
            case 2: {
                const auto [m2, y2, z2] = coordinata();
                c.espressione = QStringLiteral("!") + testo(m, y, z) + QStringLiteral("<>9C&") + testo(m2, y2, z2) + QStringLiteral("<>04");
                c.xpath << xpath(m2, y2, z2);
                break;
            }
            case 3: c.espressione = QStringLiteral("$ente=inps-dm&") + testo(m, y, z) + QStringLiteral("<>NULL"); break;
            case 4: {
                // Field 50 always holds a date, and the limit splits them: y = 4 falls in 2014,
                // before it, and y = 6 in 2016, after it.
                const auto [md, yd, zd] = coordinata(50);
                c.espressione = testo(md, yd, zd) + QStringLiteral("<=31/12/2015");
                c.xpath << xpath(md, yd, zd);
                break;
            }
            case 5: {
                const auto [mn, yn, zn] = coordinata(60);
                c.espressione = testo(mn, yn, zn) + QStringLiteral(">40");
                c.xpath << xpath(mn, yn, zn);
                break;
            }
            default: {
                c.espressione = QStringLiteral("?") + testo(m, y, z) + QLatin1Char('=') + valore(m, y, z);
                // The value moves into the predicate, so for 5-2-30 the look-up ends in [@z='30'
                // and text()='V2_2_30'].
                c.xpath << xpath(m, y, z).replace(QStringLiteral("[@z='%1']").arg(z),
                                                  QStringLiteral("[@z='%1' and text()='%2']").arg(z).arg(valore(m, y, z)));
                break;
            }
            }
            // Cases 0 to 3 still lack the look-up for their first coordinate. Prepending keeps
            // case 2 in the order of its text, with two look-ups where the other shapes have one.
            if (i % 7 != 4 && i % 7 != 5 && i % 7 != 6) c.xpath.prepend(xpath(m, y, z));
            condizioni.push_back(std::move(c));
        }
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_EvalBool(benchmark::State& state) {
    Fixture& f = fixture();
    newZelvoDll3::Scripting funzioni;
    funzioni.setPratica(f.pratica);
    funzioni.setDatabaseValidazione(f.db);
    // Accumulates over all iterations, so it is not the number of true conditions in one pass.
    long vere = 0;
    for (auto _ : state) {
        QString descrizione;
        for (const Condizione& c : f.condizioni)
            if (funzioni.EvalBool(c.espressione, c.contesto, descrizione)) ++vere;
        benchmark::DoNotOptimize(vere);
    }
    state.counters["condizioni"] = kCondizioni;
}

void BM_XPath(benchmark::State& state) {
    Fixture& f = fixture();
    qsizetype letti = 0;
    for (auto _ : state) {
        for (const Condizione& c : f.condizioni)
            for (const QString& x : c.xpath) {
                // The search starts at the document, not at the condition's context node, because
                // the paths begin at pratica.
                const xml::Node n = f.rapporto.selectSingleNode(x);
                if (!n.isNull()) letti += n.text().size();
            }
        benchmark::DoNotOptimize(letti);
    }
}

BENCHMARK(BM_EvalBool)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_XPath)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::printf("report of %d fields, %d conditions\n", fixture().campi, kCondizioni);
    bench::TempiRaccolti r("mean");
    benchmark::RunSpecifiedBenchmarks(&r);
    r.stampa("condizioni: EvalBool / XPath", "BM_EvalBool", "BM_XPath", 0);
    return 0;
}
