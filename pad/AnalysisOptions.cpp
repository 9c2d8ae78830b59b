// SPDX-License-Identifier: MIT
#include "AnalysisOptions.h"

#include "ArgumentText.h"
#include "Quantities.h"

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
    constexpr NumberRange kSweepRange{0.0, kMaxFrequency_Hz, true, kHertz};
    if (!(value >= kSweepRange.low && value <= kSweepRange.high))
        throw Bad{std::string(what) + ": '" + EscapedText(text) + "' is outside " + RangeText(kSweepRange)};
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

// An option of the group: its name, how many values it takes, and what it
// sets from them.
struct AnalysisOption {
    std::string_view name;
    int values;
    void (*apply)(AnalysisOptions& o, std::string_view name, const std::vector<std::string>& v);
};

std::string Named(std::string_view name, std::string_view rest) { return std::string(name) + std::string(rest); }

constexpr AnalysisOption kAnalysisOptions[] = {
    {"--tolerance", 1,
     [](AnalysisOptions& o, std::string_view name, const std::vector<std::string>& v) {
         const double pct = Number(name, v[0]);
         if (!(pct > 0.0 && pct < 100.0))
             throw Bad{Named(name, ": '") + EscapedText(v[0]) + "' must lie above 0 and below 100 %"};
         o.tolerance = pct / 100.0;
     }},
    {"--monte-carlo", 1,
     [](AnalysisOptions& o, std::string_view name, const std::vector<std::string>& v) {
         o.monteCarlo = WholeNumber(name, v[0], 1, kMaxMonteCarlo);
     }},
    {"--seed", 1,
     [](AnalysisOptions& o, std::string_view name, const std::vector<std::string>& v) {
         o.seed = static_cast<std::uint64_t>(WholeNumber(name, v[0], 0, std::numeric_limits<long>::max()));
     }},
    {"--distribution", 1,
     [](AnalysisOptions& o, std::string_view name, const std::vector<std::string>& v) {
         if (v[0] != "uniform" && v[0] != "normal")
             throw Bad{Named(name, ": '") + EscapedText(v[0]) + "' is neither uniform nor normal"};
         o.distribution = v[0] == "uniform" ? Distribution::Uniform : Distribution::Normal;
     }},
    {"--rank-by", 1,
     [](AnalysisOptions& o, std::string_view name, const std::vector<std::string>& v) {
         if (v[0] != "worst-case" && v[0] != "nominal")
             throw Bad{Named(name, ": '") + EscapedText(v[0]) + "' is neither worst-case nor nominal"};
         o.rankByWorstCase = v[0] == "worst-case";
     }},
    {"--touchstone", 1,
     [](AnalysisOptions& o, std::string_view name, const std::vector<std::string>& v) {
         if (v[0].empty())
             throw Bad{Named(name, ": needs a file name")};
         o.touchstone = v[0];
     }},
    {"--sweep", 3,
     [](AnalysisOptions& o, std::string_view name, const std::vector<std::string>& v) {
         o.freqStart_Hz = Frequency(Named(name, " START"), v[0]);
         o.freqStop_Hz = Frequency(Named(name, " STOP"), v[1]);
         o.freqPoints = static_cast<int>(WholeNumber(Named(name, " POINTS"), v[2], 1, kMaxFreqPoints));
         if (*o.freqStop_Hz < *o.freqStart_Hz)
             throw Bad{Named(name, ": STOP '") + EscapedText(v[1]) + "' is below START"};
     }},
    {"--log", 0, [](AnalysisOptions& o, std::string_view, const std::vector<std::string>&) { o.logarithmic = true; }},
    {"--summary", 0, [](AnalysisOptions& o, std::string_view, const std::vector<std::string>&) { o.summary = true; }},
    {"--parasitic", 1,
     [](AnalysisOptions& o, std::string_view name, const std::vector<std::string>& v) {
         const ParsedParasitics parsed = ParseParasitics(v[0]);
         if (!parsed.error.empty())
             throw Bad{Named(name, ": '") + EscapedText(v[0]) + "' " + parsed.error};
         o.parasitics = parsed.model;
     }},
};

const AnalysisOption* AnalysisOptionNamed(std::string_view name) {
    for (const AnalysisOption& option : kAnalysisOptions) {
        if (option.name == name)
            return &option;
    }
    return nullptr;
}

}  // namespace

int AnalysisOptionValues(std::string_view name) {
    const AnalysisOption* option = AnalysisOptionNamed(name);
    return option == nullptr ? -1 : option->values;
}

std::string TakeAnalysisOption(AnalysisOptions& o, std::string_view name, const std::vector<std::string>& values) {
    const AnalysisOption* option = AnalysisOptionNamed(name);
    if (option == nullptr)
        return EscapedText(name) + ": unknown option";
    try {
        option->apply(o, name, values);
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
