// SPDX-License-Identifier: MIT
// The exact standard-part search of every topology, against the symmetric
// Pi's own two-position search measured in the same run.
#include "PadCandidates.h"
#include "TopologyCandidates.h"

#include <benchmark/benchmark.h>

namespace {

void PiPairSearch(benchmark::State& state) {
    const PartSpace space(*FindSeries("E24"), false);
    for (auto _ : state)
        benchmark::DoNotOptimize(BestCandidates(10, 50, space, 5));
}
BENCHMARK(PiPairSearch)->Name("baseline: symmetric Pi pair search, E24");

void Search(benchmark::State& state, PadSpec spec, const char* series, bool combine) {
    const PartSpace space(*FindSeries(series), combine);
    const PadParts design = DesignTopology(spec, 10);
    for (auto _ : state)
        benchmark::DoNotOptimize(BestTopologyCandidates(spec, 10, design, space, 5));
}

// The same pair search behind the common entry, as every command calls it.
BENCHMARK_CAPTURE(Search, symmetric pi E24, PadSpec{Topology::Pi, 50, 50, false, 2, 1e9, false, true}, "E24", false);
BENCHMARK_CAPTURE(Search, pi 50 to 75 E24, PadSpec{Topology::Pi, 50, 75}, "E24", false);
BENCHMARK_CAPTURE(Search, t 50 to 75 E24, PadSpec{Topology::T, 50, 75}, "E24", false);
BENCHMARK_CAPTURE(Search, t 50 to 75 E192, PadSpec{Topology::T, 50, 75}, "E192", false);
BENCHMARK_CAPTURE(Search, t 50 to 75 E24 combined, PadSpec{Topology::T, 50, 75}, "E24", true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, bridged_t E24, PadSpec{Topology::BridgedT}, "E24", false);
BENCHMARK_CAPTURE(Search, bridged_t E96, PadSpec{Topology::BridgedT}, "E96", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, splitter 3 ways E24, PadSpec{Topology::Splitter, 50, 50, false, 3}, "E24", false);
BENCHMARK_CAPTURE(Search, reflection_low E24, PadSpec{Topology::ReflectionLow}, "E24", false);
BENCHMARK_CAPTURE(Search, quarter_wave_series E24, PadSpec{Topology::QuarterWaveSeries}, "E24", false);

}  // namespace

BENCHMARK_MAIN();
