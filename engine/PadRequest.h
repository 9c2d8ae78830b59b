// SPDX-License-Identifier: MIT
// What a pad is asked for: the command, the pad and its parts' series, and
// the figures and format of its report, checked before anything is computed.
#ifndef BRENLOC_ENGINE_PADREQUEST_H
#define BRENLOC_ENGINE_PADREQUEST_H

#include "AnalysisRequest.h"
#include "SearchLimits.h"
#include "StandardValues.h"
#include "StepAttenuator.h"
#include "Topology.h"

#include <optional>
#include <vector>

enum class Command { Design, Analyse, Table, Steps, Help, Version };
enum class Format { Aligned, Json, Csv };

struct PadOptions {
    Command command = Command::Help;
    std::vector<double> operands;  // DB; R1 R2; FROM TO STEP
    double z0 = 50.0;
    const ESeries* series = FindSeries("E24");
    bool combine = false;
    int count = 5;            // pairs a design lists
    bool countGiven = false;  // steps list designs, not states, when it is
    StepCriterion stepCriterion = StepCriterion::Loss;
    SearchLimits search;
    std::optional<double> power_dBm;
    std::optional<double> rating_W;
    Format format = Format::Aligned;
    // The pad: its topology, impedances (--zin and --zout, else --z0) and
    // the options only some topologies take, checked against it.
    PadSpec pad;
    bool spice = false;          // the pad's netlist instead of the report
    bool minimumLoss = false;    // design the minimum-loss pad: no DB
    bool topologyGiven = false;  // --topology NAME, for --help
    bool matchGiven = false;     // --match, which only the L pads take
    // As given, before they are checked against the topology.
    std::optional<double> zin, zout, frequency_Hz;
    std::optional<int> ways;
    AnalysisOptions analysis;  // tolerance, Monte Carlo, Touchstone
};

inline constexpr int kMaxCount = 50;
inline constexpr long long kMaxSearchBudget = 1'000'000'000'000'000;
// The longest table, in rows.
inline constexpr long kMaxTableRows = 100000;

// The steps a table takes from FROM towards TO, before rounding down: its
// rows are FROM + i STEP for i from 0 to the whole steps, TO itself taken
// when it lies on the grid to within roundings.
inline double TableSteps(double from, double to, double step) { return (to - from) / step * (1.0 + 1e-12) + 1e-9; }

#endif
