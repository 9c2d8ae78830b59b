// SPDX-License-Identifier: MIT
// How real parts are asked to behave: their tolerance, a Monte Carlo run,
// the ranking by worst case, and a Touchstone file of the pad with the
// parasitics of a chip size.
#ifndef BRENLOC_ENGINE_ANALYSISREQUEST_H
#define BRENLOC_ENGINE_ANALYSISREQUEST_H

#include "FrequencySweep.h"
#include "Parasitics.h"
#include "Tolerance.h"
#include "Touchstone.h"

#include <cstdint>
#include <optional>
#include <string>

struct AnalysisOptions {
    std::optional<double> tolerance;  // fraction; the series' own when left out
    std::optional<long> monteCarlo;   // samples
    std::optional<std::uint64_t> seed;
    std::optional<Distribution> distribution;
    bool rankByWorstCase = false;
    std::optional<std::string> touchstone;               // the file to write
    std::optional<TouchstoneVersion> touchstoneVersion;  // 1.1 when not given
    std::optional<double> freqStart_Hz, freqStop_Hz;
    int freqPoints = 201;
    bool logarithmic = false;
    std::optional<ParasiticModel> parasitics;
    bool summary = false;  // a step attenuator's worst ten states only

    // Whether the tolerance figures are asked for at all.
    bool WantsTolerance() const { return tolerance || monteCarlo || rankByWorstCase; }
};

// The Touchstone sweep when --sweep is left out: 1 MHz to 6 GHz.
inline constexpr double kDefaultFreqStart_Hz = 1e6;
inline constexpr double kDefaultFreqStop_Hz = 6e9;
// The seed of a Monte Carlo run that names none, so that runs repeat.
inline constexpr std::uint64_t kDefaultSeed = 1;
inline constexpr double kMaxFrequency_Hz = 1e12;
inline constexpr int kMaxFreqPoints = 100000;
inline constexpr long kMaxMonteCarlo = 10000000;
// The widest splitter whose tolerances are analysed: one resistor a port,
// every corner of their box solved.
inline constexpr int kMaxToleranceWays = 7;

#endif
