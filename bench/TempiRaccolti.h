#pragma once
// The console report of Google Benchmark that also keeps each benchmark's time
// per iteration, so that a benchmark's main can print its ratios against a
// baseline measured in the same run.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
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
            const std::string& nome = r.run_name.function_name;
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

    // a / b of the wall-clock times (of the CPU times with cpu); 0 when either
    // is missing.
    double rapporto(const std::string& a, const std::string& b, bool cpu = false) const {
        const auto& t = cpu ? cpu_ : reale_;
        const auto x = t.find(a), y = t.find(b);
        return x == t.end() || y == t.end() || y->second == 0 ? 0.0 : x->second / y->second;
    }

    // Prints "<testo>: <ratio> (goal <= <obiettivo>)" and whether it was met;
    // an obiettivo of 0 shows the ratio for information only. When both
    // benchmarks also compute the statistic "min" (minimo below), the ratio of
    // their fastest runs follows, for information. Returns false only for a
    // goal missed (a ratio that could not be measured is not).
    bool stampa(const std::string& testo, const std::string& a, const std::string& b, double obiettivo) const {
        if (!ha(a) || !ha(b)) return true;
        const double x = rapporto(a, b);
        std::printf("%s: %.2f", testo.c_str(), x);
        if (obiettivo > 0) std::printf(" (goal <= %.2f)%s", obiettivo, x <= obiettivo ? "" : "  ABOVE GOAL");
        std::printf("; CPU time %.2f", rapporto(a, b, true));
        const auto ma = minimi_.find(a), mb = minimi_.find(b);
        if (aggregato_ != "min" && ma != minimi_.end() && mb != minimi_.end() && mb->second > 0)
            std::printf("; fastest runs %.2f", ma->second / mb->second);
        std::printf("\n");
        std::fflush(stdout);
        return obiettivo <= 0 || x <= obiettivo;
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
    std::string aggregato_;
    std::map<std::string, double> reale_, cpu_, minimi_;
    std::set<std::string> aggregati_;   // names whose aggregate was seen
};

}  // namespace bench
