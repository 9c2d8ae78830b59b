// SPDX-License-Identifier: MIT
#include "AnalysisOptions.h"

#include "PadOptions.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

struct Bad {
    std::string message;
};

double Number(std::string_view what, const std::string& text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value))
        throw Bad{std::string(what) + ": '" + EscapedText(text) + "' is not a number"};
    return value;
}

// A frequency in Hz, with an optional k, M or G.
double Frequency(std::string_view what, const std::string& text) {
    std::string digits = text;
    double scale = 1.0;
    if (!digits.empty() && (digits.back() == 'k' || digits.back() == 'M' || digits.back() == 'G')) {
        scale = digits.back() == 'k' ? 1e3 : digits.back() == 'M' ? 1e6 : 1e9;
        digits.pop_back();
    }
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size() || !std::isfinite(value))
        throw Bad{std::string(what) + ": '" + EscapedText(text) + "' is not a frequency"};
    value *= scale;
    if (!(value >= 0.0 && value <= kMaxFrequency_Hz))
        throw Bad{std::string(what) + ": '" + EscapedText(text) + "' is outside 0 Hz to 1 THz"};
    return value;
}

long WholeNumber(std::string_view what, const std::string& text, long low, long high) {
    long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value < low || value > high)
        throw Bad{std::string(what) + ": '" + EscapedText(text) + "' is not a whole number from " +
                  std::to_string(low) + " to " + std::to_string(high)};
    return value;
}

void Take(AnalysisOptions& o, std::string_view name, const std::vector<std::string>& v) {
    if (name == "--tolerance") {
        const double pct = Number(name, v[0]);
        if (!(pct > 0.0 && pct < 100.0))
            throw Bad{"--tolerance: '" + EscapedText(v[0]) + "' must lie above 0 and below 100 %"};
        o.tolerance = pct / 100.0;
    } else if (name == "--monte-carlo") {
        o.monteCarlo = WholeNumber(name, v[0], 1, kMaxMonteCarlo);
    } else if (name == "--seed") {
        o.seed = static_cast<std::uint64_t>(WholeNumber(name, v[0], 0, std::numeric_limits<long>::max()));
    } else if (name == "--distribution") {
        if (v[0] != "uniform" && v[0] != "normal")
            throw Bad{"--distribution: '" + EscapedText(v[0]) + "' is neither uniform nor normal"};
        o.distribution = v[0] == "uniform" ? Distribution::Uniform : Distribution::Normal;
    } else if (name == "--rank-by") {
        if (v[0] != "worst-case" && v[0] != "nominal")
            throw Bad{"--rank-by: '" + EscapedText(v[0]) + "' is neither worst-case nor nominal"};
        o.rankByWorstCase = v[0] == "worst-case";
    } else if (name == "--touchstone") {
        if (v[0].empty())
            throw Bad{"--touchstone: needs a file name"};
        o.touchstone = v[0];
    } else if (name == "--sweep") {
        o.freqStart_Hz = Frequency("--sweep START", v[0]);
        o.freqStop_Hz = Frequency("--sweep STOP", v[1]);
        o.freqPoints = static_cast<int>(WholeNumber("--sweep POINTS", v[2], 1, kMaxFreqPoints));
        if (*o.freqStop_Hz < *o.freqStart_Hz)
            throw Bad{"--sweep: STOP '" + EscapedText(v[1]) + "' is below START"};
    } else if (name == "--log") {
        o.logarithmic = true;
    } else if (name == "--summary") {
        o.summary = true;

    } else {
        const ParsedParasitics parsed = ParseParasitics(v[0]);
        if (!parsed.error.empty())
            throw Bad{"--parasitic: '" + EscapedText(v[0]) + "' " + parsed.error};
        o.parasitics = parsed.model;
    }
}

}  // namespace

int AnalysisOptionValues(std::string_view name) {
    for (std::string_view one :
         {"--tolerance", "--monte-carlo", "--seed", "--distribution", "--rank-by", "--touchstone", "--parasitic"})
        if (name == one)
            return 1;
    if (name == "--sweep")
        return 3;
    return name == "--log" || name == "--summary" ? 0 : -1;
}

std::string TakeAnalysisOption(AnalysisOptions& o, std::string_view name, const std::vector<std::string>& values) {
    try {
        Take(o, name, values);
    } catch (const Bad& bad) {
        return bad.message;
    }
    return {};
}

std::string CheckAnalysisOptions(const AnalysisOptions& o, AnalysedCommand command, bool netlist) {
    const bool steps = command == AnalysedCommand::Steps;
    if (steps && (o.WantsTolerance() || o.touchstone || o.freqStart_Hz || o.logarithmic || o.parasitics))
        return "steps: takes --topology, --series, --z0, --summary and the output format only";
    if (!steps && o.summary)
        return "--summary: for steps only";
    if ((o.seed || o.distribution) && !o.monteCarlo)
        return std::string(o.seed ? "--seed" : "--distribution") + ": needs --monte-carlo";
    if (o.rankByWorstCase && command == AnalysedCommand::Analyse)
        return "--rank-by: ranks the pairs of design and table";
    if (o.touchstone && command == AnalysedCommand::Table)
        return "--touchstone: writes a design or an analysed pad, not a table";
    if (!o.touchstone && (o.freqStart_Hz || o.logarithmic))
        return std::string(o.freqStart_Hz ? "--sweep" : "--log") + ": needs --touchstone";
    if (!o.touchstone && !netlist && o.parasitics)
        return "--parasitic: needs --touchstone or --spice";
    if (o.logarithmic && !(o.freqStart_Hz.value_or(kDefaultFreqStart_Hz) > 0.0))
        return "--log: needs a START above 0 Hz";
    return {};
}
