#pragma once
// The console report of Google Benchmark that also keeps each benchmark's time
// per iteration, so that a benchmark's main can print its ratios against a
// baseline measured in the same run.

#include "bench/InCoppia.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace bench {

class TempiRaccolti : public benchmark::ConsoleReporter {
public:
    // aggregato: the aggregate that stands for a repeated benchmark ("median",
    // "min", "mean"); a benchmark run once stands for itself. Colours only on
    // a terminal, so that logs stay plain text.
    explicit TempiRaccolti(std::string aggregato = "median")
        : ConsoleReporter(::isatty(1) ? OO_ColorTabular : OO_Tabular), aggregato_(std::move(aggregato)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            // A benchmark with arguments is named with them: "Validazione/10".
            const std::string nome =
                r.run_name.args.empty() ? r.run_name.function_name : r.run_name.function_name + "/" + r.run_name.args;
            const bool aggregato = r.run_type == Run::RT_Aggregate;
            if (aggregato ? r.aggregate_name == aggregato_ : !aggregati_.count(nome)) {
                reale_[nome] = r.GetAdjustedRealTime();
                cpu_[nome] = r.GetAdjustedCPUTime();
                if (aggregato) aggregati_.insert(nome);
            }
            if (aggregato && r.aggregate_name == "min") minimi_[nome] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    bool ha(const std::string& nome) const { return reale_.count(nome) > 0; }
    // The wall-clock time kept for the benchmark, in its own unit; 0 when missing.
    double tempo(const std::string& nome) const {
        const auto i = reale_.find(nome);
        return i == reale_.end() ? 0.0 : i->second;
    }

    // a / b of the wall-clock times (of the CPU times with cpu); 0 when either
    // is missing.
    double rapporto(const std::string& a, const std::string& b, bool cpu = false) const {
        const auto& t = cpu ? cpu_ : reale_;
        const auto x = t.find(a), y = t.find(b);
        return x == t.end() || y == t.end() || y->second == 0 ? 0.0 : x->second / y->second;
    }

    // Prints "<testo>: <ratio> (goal <= <obiettivo>)" and whether it was met;
    // an obiettivo of 0 shows the ratio for information only. The ratio is
    // a / b divided by scala: a growth check passes the ratio of the data
    // sizes there, so that 1 means time grew as the data did. When both
    // benchmarks also compute the statistic "min" (minimo below), the ratio of
    // their fastest runs follows, for information. Returns false only for a
    // goal missed (a ratio that could not be measured is not). Under
    // `make bench` (ZELVO_BENCH_RAPPORTI names a file) the line is also
    // written there for the closing table.
    bool stampa(const std::string& testo, const std::string& a, const std::string& b, double obiettivo,
                double scala = 1.0) const {
        if (!ha(a) || !ha(b)) {
            registra(testo, -1, obiettivo);
            return true;
        }
        const double x = rapporto(a, b) / scala;
        std::string altro = "; CPU time " + due(rapporto(a, b, true) / scala);
        const auto ma = minimi_.find(a), mb = minimi_.find(b);
        if (aggregato_ != "min" && ma != minimi_.end() && mb != minimi_.end() && mb->second > 0)
            altro += "; fastest runs " + due(ma->second / mb->second / scala);
        return stampaRapporto(testo, x, obiettivo, altro);
    }

    // The line for the figure measured in pairs under coppia (bench/InCoppia.h),
    // with the ratio of a's and b's medians after it; when no such figure was
    // measured, the line of stampa for a and b.
    bool stampaInCoppia(const std::string& testo, const std::string& coppia, const std::string& a, const std::string& b,
                        double obiettivo, double scala = 1.0) const {
        const auto i = inCoppie().find(coppia);
        if (i == inCoppie().end()) return stampa(testo, a, b, obiettivo, scala);
        const std::string medie = ha(a) && ha(b) ? "; ratio of the medians " + due(rapporto(a, b) / scala) : std::string();
        return stampaRapporto(testo + " (in pairs)", i->second, obiettivo, medie);
    }

    // The same line for a ratio measured by the benchmark itself (x), with
    // altro after it; false only for a goal missed.
    static bool stampaRapporto(const std::string& testo, double x, double obiettivo, const std::string& altro = {}) {
        std::printf("%s: %.2f", testo.c_str(), x);
        if (obiettivo > 0) std::printf(" (goal <= %.2f)%s", obiettivo, x <= obiettivo ? "" : "  ABOVE GOAL");
        std::printf("%s\n", altro.c_str());
        std::fflush(stdout);
        registra(testo, x, obiettivo);
        return obiettivo <= 0 || x <= obiettivo;
    }

    // Writes one ratio line to the file of `make bench`'s closing table:
    // text, ratio (-1: not measured) and goal (0: none), tab-separated.
    static void registra(const std::string& testo, double rapporto, double obiettivo) {
        const char* file = std::getenv("ZELVO_BENCH_RAPPORTI");
        if (!file || !*file) return;
        if (std::FILE* f = std::fopen(file, "a")) {
            const size_t inizio = testo.find_first_not_of(' ');
            std::fprintf(f, "%s\t%.2f\t%.2f\n", inizio == std::string::npos ? "" : testo.c_str() + inizio, rapporto,
                         obiettivo);
            std::fclose(f);
        }
    }

    // The statistic "min", for ComputeStatistics("min", bench::TempiRaccolti::minimo):
    // on a shared machine other loads only add time, so the fastest runs are
    // the steadiest figure next to the median.
    static double minimo(const std::vector<double>& v) {
        double m = v.empty() ? 0.0 : v.front();
        for (double x : v) m = x < m ? x : m;
        return m;
    }

private:
    static std::string due(double x) {
        char b[32];
        std::snprintf(b, sizeof b, "%.2f", x);
        return b;
    }

    std::string aggregato_;
    std::map<std::string, double> reale_, cpu_, minimi_;
    std::set<std::string> aggregati_;   // names whose aggregate was seen
};

}  // namespace bench
