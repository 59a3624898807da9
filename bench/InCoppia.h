#pragma once
// Two sides of a ratio measured in pairs of blocks, for a machine whose pace
// moves (a virtual machine's host): each iteration times a block of one side,
// then a block of the other, each after its set-up and one run of its own
// that is not timed (so each finds its caches as a benchmark of its own
// would). The ratio of each pair is kept and their median is the figure.
// Blocks next to each other share the machine's pace, so a change in it
// moves both sides alike.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct Lato {
    std::function<void()> prepara;  // before the block, not timed (may be empty)
    std::function<void()> corsa;    // one run, timed
    int volte = 1;                  // the runs of a block
    std::function<void()> dopo;     // after each run, not timed (may be empty)
};

// The figures measured in pairs in this run, by name.
inline std::map<std::string, double>& inCoppie() {
    static std::map<std::string, double> figure;
    return figure;
}

// The median ratio of uno's blocks to altro's, kept as inCoppie()[nome]; the
// state's counters get it ("rapporto") and the number of pairs ("coppie").
inline void inCoppia(benchmark::State& state, const std::string& nome, const Lato& uno, const Lato& altro) {
    auto blocco = [](const Lato& l) {
        if (l.prepara) l.prepara();
        l.corsa();
        if (l.dopo) l.dopo();
        std::chrono::steady_clock::duration tempo{};
        for (int k = 0; k < l.volte; ++k) {
            const auto t0 = std::chrono::steady_clock::now();
            l.corsa();
            tempo += std::chrono::steady_clock::now() - t0;
            if (l.dopo) l.dopo();
        }
        return std::chrono::duration<double>(tempo).count();
    };
    std::vector<double> rapporti;
    for (auto _ : state) {
        const double a = blocco(uno);
        rapporti.push_back(a / blocco(altro));
    }
    std::sort(rapporti.begin(), rapporti.end());
    const size_t k = rapporti.size();
    const double mediana = k == 0 ? 0.0 : k % 2 ? rapporti[k / 2] : (rapporti[k / 2 - 1] + rapporti[k / 2]) / 2;
    state.counters["rapporto"] = mediana;
    state.counters["coppie"] = static_cast<double>(k);
    inCoppie()[nome] = mediana;
}

}  // namespace bench
