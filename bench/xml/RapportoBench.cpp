// The whole life of a built report, as a validation makes one: a tree of
// forms, panels and fields, each field an element with five or six
// attributes, built from nothing; its walks (the elements with an error
// code, whether any element has each of the outcome codes, an XPath
// selection); the save to a file; and the tree freed. Run for a report of
// 10 forms (about 1,800 elements and 10,000 attributes) and of 100; the
// second should take ten times the first. Prints the growth per unit of
// data (goal: within 1.2).

#include "platform/xml/Document.h"

#include "bench/TempiRaccolti.h"

#include <benchmark/benchmark.h>

#include <QStringList>
#include <QTemporaryDir>

namespace {

constexpr int kRiquadri = 20, kCampi = 9;

// The report of moduli forms; every seventh field is in error.
xml::Document costruisci(int moduli) {
    xml::Document d;
    d.appendChild(d.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"ISO-8859-1\"")));
    xml::Node pratica = d.createElement(QStringLiteral("pratica"));
    d.appendChild(pratica);
    pratica.setAttribute(QStringLiteral("codice"), QStringLiteral("PRATICA DI PROVA"));
    int n = 0;
    for (int m = 0; m < moduli; ++m) {
        xml::Node modulo = d.createElement(QStringLiteral("modulo"));
        pratica.appendChild(modulo);
        modulo.setAttribute(QStringLiteral("nome"), QStringLiteral("K%1").arg(m));
        for (int y = 1; y <= kRiquadri; ++y) {
            xml::Node riquadro = d.createElement(QStringLiteral("riquadro"));
            modulo.appendChild(riquadro);
            riquadro.setAttribute(QStringLiteral("y"), QString::number(y));
            riquadro.setAttribute(QStringLiteral("titolo"), QStringLiteral("Riquadro %1 del modulo").arg(y));
            for (int z = 1; z <= kCampi; ++z, ++n) {
                xml::Node campo = d.createElement(QStringLiteral("campo"));
                campo.setAttribute(QStringLiteral("z"), QString::number(z * 10));
                campo.setAttribute(QStringLiteral("nome"), QStringLiteral("c%1_%2").arg(y).arg(z));
                campo.setAttribute(QStringLiteral("titolo"), QStringLiteral("Descrizione del campo %1 del riquadro %2").arg(z).arg(y));
                campo.setAttribute(QStringLiteral("valido"), QStringLiteral("1"));
                if (n % 7 == 0) {
                    campo.setAttribute(QStringLiteral("valido"), QStringLiteral("0"));
                    campo.setAttribute(QStringLiteral("errore"), QStringLiteral("P5"));
                }
                campo.setAttribute(QStringLiteral("tipocampo"), QStringLiteral("2"));
                riquadro.appendChild(campo);
            }
            riquadro.setAttribute(QStringLiteral("valido"), QStringLiteral("0"));
        }
        modulo.setAttribute(QStringLiteral("valido"), QStringLiteral("0"));
    }
    return d;
}

void Rapporto(benchmark::State& state) {
    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("esito.xml"));
    const QStringList codici{QStringLiteral("errore"), QStringLiteral("avviso")};
    qsizetype visti = 0;
    for (auto _ : state) {
        xml::Document d = costruisci(static_cast<int>(state.range(0)));
        visti += d.getElementsWithAttribute(QStringLiteral("errore")).size();
        visti += d.hasElementsWithAttributes(codici).count(true);
        visti += d.selectNodes(QStringLiteral("pratica/modulo/riquadro/campo[@valido='0']")).size();
        d.save(file);
    }
    benchmark::DoNotOptimize(visti);
}
BENCHMARK(Rapporto)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::TempiRaccolti raccolti;
    benchmark::RunSpecifiedBenchmarks(&raccolti);
    const bool ok = raccolti.stampa("Built report, 100 forms against 10, per unit of data", "Rapporto/100", "Rapporto/10", 1.2, 10.0);
    benchmark::Shutdown();
    return ok ? 0 : 1;
}
