// SPDX-License-Identifier: MIT
// The options that say how real parts behave: their tolerance, a Monte
// Carlo run, the ranking by worst case, and a Touchstone file of the pad
// with the parasitics of a chip size.
#ifndef BRENLOC_PAD_ANALYSISOPTIONS_H
#define BRENLOC_PAD_ANALYSISOPTIONS_H

#include "FrequencySweep.h"
#include "Parasitics.h"
#include "Tolerance.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct AnalysisOptions {
    std::optional<double> tolerance;  // fraction; the series' own when left out
    std::optional<long> monteCarlo;   // samples
    std::optional<std::uint64_t> seed;
    std::optional<Distribution> distribution;
    bool rankByWorstCase = false;
    std::optional<std::string> touchstone;  // the file to write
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

// How many values an option of this group takes (0 for a flag), or -1 when
// the option is not one of them.
int AnalysisOptionValues(std::string_view name);
// Takes the option and its values; the error, empty when they are good.
std::string TakeAnalysisOption(AnalysisOptions& o, std::string_view name, const std::vector<std::string>& values);
// Checks the options together once all are read; `netlist`: the SPICE
// netlist is asked for, which takes the parasitics too.
std::string CheckAnalysisOptions(const AnalysisOptions& o, bool netlist);

#endif
