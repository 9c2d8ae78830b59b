// SPDX-License-Identifier: MIT
// The command line of brenloc-pad, read and checked in full before anything
// is computed.
#ifndef BRENLOC_PAD_PADOPTIONS_H
#define BRENLOC_PAD_PADOPTIONS_H

#include "AnalysisOptions.h"
#include "StandardValues.h"

#include <optional>
#include <string>
#include <vector>

enum class Command { Design, Analyse, Table, Steps, Help, Version };
enum class Format { Aligned, Json, Csv };

struct PadOptions {
    Command command = Command::Help;
    std::vector<double> operands;  // DB; R1 R2; FROM TO STEP
    double z0 = 50.0;
    const ESeries* series = FindSeries("E24");
    bool combine = false;
    std::optional<double> power_dBm;
    std::optional<double> rating_W;
    Format format = Format::Aligned;
    AnalysisOptions analysis;  // tolerance, Monte Carlo, Touchstone
};

// Attenuations accepted for a design, in dB: above 0 and up to this.
inline constexpr double kMaxAttenuationDb = 3000.0;
// The longest table, in rows.
inline constexpr long kMaxTableRows = 100000;

// The steps a table takes from FROM towards TO, before rounding down: its
// rows are FROM + i STEP for i from 0 to the whole steps, TO itself taken
// when it lies on the grid to within roundings.
inline double TableSteps(double from, double to, double step) { return (to - from) / step * (1.0 + 1e-12) + 1e-9; }

struct ParsedOptions {
    PadOptions options;
    std::string error;  // empty when the command line is good
};

ParsedOptions ParseOptions(const std::vector<std::string>& arguments);

#endif
