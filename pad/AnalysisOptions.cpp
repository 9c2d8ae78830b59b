// SPDX-License-Identifier: MIT
#include "AnalysisOptions.h"

#include "OptionValues.h"
#include "Quantities.h"

#include <limits>

namespace {

// A tolerance in percent: some, and less than the whole value.
constexpr NumberRange kTolerancePercent{0.0, 100.0, false, {"%", RangeUnit::Prefixes::None}, false};
constexpr NumberRange kSweepRange{0.0, kMaxFrequency_Hz, true, kHertz};

double Frequency(std::string_view what, const std::string& text) {
    return Value(what, text, kSweepRange, ValueKind::Frequency);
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
         o.tolerance = Value(name, v[0], kTolerancePercent) / 100.0;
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
             throw BadArgument{Quoted(name, v[0]) + " is neither uniform nor normal"};
         o.distribution = v[0] == "uniform" ? Distribution::Uniform : Distribution::Normal;
     }},
    {"--rank-by", 1,
     [](AnalysisOptions& o, std::string_view name, const std::vector<std::string>& v) {
         if (v[0] != "worst-case" && v[0] != "nominal")
             throw BadArgument{Quoted(name, v[0]) + " is neither worst-case nor nominal"};
         o.rankByWorstCase = v[0] == "worst-case";
     }},
    {"--touchstone", 1,
     [](AnalysisOptions& o, std::string_view name, const std::vector<std::string>& v) {
         if (v[0].empty())
             throw BadArgument{Named(name, ": needs a file name")};
         o.touchstone = v[0];
     }},
    {"--touchstone-version", 1,
     [](AnalysisOptions& o, std::string_view name, const std::vector<std::string>& v) {
         if (v[0] == "1.1")
             o.touchstoneVersion = TouchstoneVersion::V1_1;
         else if (v[0] == "2" || v[0] == "2.0")
             o.touchstoneVersion = TouchstoneVersion::V2_0;
         else
             throw BadArgument{Quoted(name, v[0]) + " is neither 1.1 nor 2"};
     }},
    {"--sweep", 3,
     [](AnalysisOptions& o, std::string_view name, const std::vector<std::string>& v) {
         o.freqStart_Hz = Frequency(Named(name, " START"), v[0]);
         o.freqStop_Hz = Frequency(Named(name, " STOP"), v[1]);
         o.freqPoints = static_cast<int>(WholeNumber(Named(name, " POINTS"), v[2], 1, kMaxFreqPoints));
         if (*o.freqStop_Hz < *o.freqStart_Hz)
             throw BadArgument{Named(name, ": STOP ") + QuotedText(v[1]) + " is below START"};
         // START and STOP are the first and last points: equal, they leave no room for a second.
         if (*o.freqStop_Hz == *o.freqStart_Hz && o.freqPoints > 1)
             throw BadArgument{Named(name, ": START and STOP are both ") + QuantityText(*o.freqStart_Hz, kHertz) +
                               ", room for one point, not " + std::to_string(o.freqPoints)};
     }},
    {"--log", 0, [](AnalysisOptions& o, std::string_view, const std::vector<std::string>&) { o.logarithmic = true; }},
    {"--summary", 0, [](AnalysisOptions& o, std::string_view, const std::vector<std::string>&) { o.summary = true; }},
    {"--parasitic", 1,
     [](AnalysisOptions& o, std::string_view name, const std::vector<std::string>& v) {
         const ParsedParasitics parsed = ParseParasitics(v[0]);
         if (!parsed.error.empty())
             throw BadArgument{Quoted(name, v[0]) + " " + parsed.error};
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
        return "unknown option " + QuotedText(name);
    try {
        option->apply(o, name, values);
    } catch (const BadArgument& bad) {
        return bad.message;
    }
    return {};
}

std::string CheckAnalysisOptions(const AnalysisOptions& o, bool netlist) {
    if ((o.seed || o.distribution) && !o.monteCarlo)
        return std::string(o.seed ? "--seed" : "--distribution") + ": needs --monte-carlo";
    if (!o.touchstone && (o.freqStart_Hz || o.logarithmic || o.touchstoneVersion))
        return std::string(o.freqStart_Hz  ? "--sweep"
                           : o.logarithmic ? "--log"
                                           : "--touchstone-version") +
               ": needs --touchstone";
    if (!o.touchstone && !netlist && o.parasitics)
        return "--parasitic: needs --touchstone or --spice";
    if (o.logarithmic && !(o.freqStart_Hz.value_or(kDefaultFreqStart_Hz) > 0.0))
        return "--log: needs a START above 0 Hz";
    return {};
}
