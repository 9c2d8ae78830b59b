// SPDX-License-Identifier: MIT
// The step-attenuator search for six binary stages, against a baseline in
// the same run: trying every choice of the two best sets per stage alone;
// and the search for the best five, by the match criterion and of pairs.
#include "StepAttenuator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

namespace {

const std::vector<double> kSteps{0.5, 1.0, 2.0, 4.0, 8.0, 16.0};

void Search(benchmark::State& state, Topology topology, const char* series,
            StepCriterion criterion = StepCriterion::Loss, int count = 1, bool combine = false) {
    const PartSpace space(*FindSeries(series), combine);
    for (auto _ : state)
        benchmark::DoNotOptimize(DesignSteps({kSteps, topology, 50.0, criterion, count}, space));
}

void TwoNearestPerStage(benchmark::State& state, Topology topology, const char* series) {
    for (auto _ : state) {
        std::vector<std::vector<StageParts>> nearest;
        for (double step : kSteps) {
            std::vector<StageParts> choices = StageChoices(step, topology, PartSpace(*FindSeries(series), false), 50.0);
            nearest.emplace_back(choices.begin(), choices.begin() + 2);
        }
        double best = INFINITY;
        for (unsigned pick = 0; pick < (1U << kSteps.size()); ++pick) {
            std::vector<StageParts> stages;
            for (std::size_t i = 0; i < kSteps.size(); ++i)
                stages.push_back(nearest[i][(pick >> i) & 1U]);
            double worst = 0.0;
            for (const StepState& s : StepStates(stages, kSteps, topology, 50.0))
                worst = std::max(worst, std::abs(s.error_dB));
            best = std::min(best, worst);
        }
        benchmark::DoNotOptimize(best);
    }
}

BENCHMARK_CAPTURE(Search, pi_E96, Topology::Pi, "E96")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, t_E96, Topology::T, "E96")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, pi_E192, Topology::Pi, "E192")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, pi_E24, Topology::Pi, "E24")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, pi_E96_count5, Topology::Pi, "E96", StepCriterion::Loss, 5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, pi_E96_match, Topology::Pi, "E96", StepCriterion::Match)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, pi_E24_combine, Topology::Pi, "E24", StepCriterion::Loss, 1, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TwoNearestPerStage, pi_E96, Topology::Pi, "E96")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TwoNearestPerStage, t_E96, Topology::T, "E96")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
