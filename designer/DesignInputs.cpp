// SPDX-License-Identifier: MIT
#include "DesignInputs.h"

#include "PadCommands.h"
#include "PadOptions.h"
#include "ReportWriters.h"
#include "StandardValues.h"
#include "Tolerance.h"

#include <cctype>
#include <cstdio>
#include <iterator>
#include <exception>
#include <utility>

namespace {

// The window's names of the options the engine's messages start with.
constexpr std::pair<const char*, const char*> kFieldNames[] = {
    {"--z0", "Zin"},
    {"--zin", "Zin"},
    {"--zout", "Zout"},
    {"DB", "Attenuation"},
    {"--ways", "Ways"},
    {"--freq", "Frequency"},
    {"--tolerance", "Tolerance"},
    {"--power", "Power"},
    {"--rating", "Rating"},
    {"--count", "Sets"},
    {"--topology", "Topology"},
    {"--series", "Series"},
    {"--combine", "Combinations"},
    {"--min-loss", "Least loss"},
    {"--parasitic", "Parasitics"},
    {"--sweep START", "Sweep from"},
    {"--sweep STOP", "Sweep to"},
    {"--sweep POINTS", "Points"},
    {"--sweep", "Sweep"},
    {"--log", "Log axis"},
    {"steps", "Steps"},
};

const Field* FieldNamed(const Record& record, std::string_view key) {
    for (const Field& f : record) {
        if (f.key == key)
            return &f;
    }
    return nullptr;
}

std::string TextOf(const Record& record, std::string_view key, std::string_view otherKey = {}) {
    const Field* f = FieldNamed(record, key);
    if (f == nullptr && !otherKey.empty())
        f = FieldNamed(record, otherKey);
    return f ? CellText(*f) : "";
}

// Each position by name with its parts; the exact row, which has none, with its value.
std::string PartsOf(const Record& record, bool exact) {
    std::string parts;
    for (const Field& f : record) {
        const std::size_t suffix = f.key.rfind(exact ? "_ohm" : "_parts");
        if (suffix == std::string::npos || suffix + (exact ? 4 : 6) != f.key.size() || f.key.starts_with("z") ||
            f.key.starts_with("image") || f.key.starts_with("input"))
            continue;
        parts += (parts.empty() ? "" : ", ") + f.key.substr(0, suffix) + " " + CellText(f);
    }
    return parts;
}

ResultRow RowOf(const Record& record, bool exact) {
    ResultRow row;
    row.set = record.empty() ? "" : CellText(record.front());
    row.parts = PartsOf(record, exact);
    row.loss = TextOf(record, "insertion_loss_dB");
    row.error = TextOf(record, "loss_error_dB");
    row.returnIn = TextOf(record, "return_loss_in_dB", "return_loss_dB");
    row.returnOut = TextOf(record, "return_loss_out_dB", "return_loss_dB");
    const std::string low = TextOf(record, "il_min_dB"), high = TextOf(record, "il_max_dB");
    row.worstLoss = low.empty() ? "" : low + " to " + high;
    return row;
}

std::string PercentText(double fraction) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", fraction * 100.0);
    return text;
}

constexpr const char* kChipSizes[] = {"0402", "0603", "0805", "1206"};

}  // namespace

std::string InWindowWords(std::string message) {
    for (const auto& [option, field] : kFieldNames) {
        const std::string lead = std::string(option) + ":";
        if (message.starts_with(lead)) {
            message = field + message.substr(std::string(option).size());
            break;
        }
    }
    // Options the line names further on, by their fields' names too.
    for (const auto& [option, field] : kFieldNames) {
        const std::string name = option;
        if (!name.starts_with("--"))
            continue;
        for (std::size_t at = message.find(name); at != std::string::npos; at = message.find(name, at)) {
            const std::size_t end = at + name.size();
            if (end < message.size() &&
                (std::isalnum(static_cast<unsigned char>(message[end])) || message[end] == '-')) {
                at = end;
                continue;
            }
            message.replace(at, name.size(), field);
            at += std::string(field).size();
        }
    }
    return message;
}

TopologyFields FieldsOf(int topology) {
    const TopologyInfo& info = Topologies().at(static_cast<std::size_t>(topology));
    return {info.unequalImpedances, info.ways, info.frequency, info.balancedForm};
}

std::vector<std::string> TopologyChoices() {
    std::vector<std::string> names;
    for (const TopologyInfo& info : Topologies())
        names.emplace_back(info.name);
    return names;
}

std::vector<std::string> SeriesChoices() {
    std::vector<std::string> names;
    for (const ESeries& series : AllSeries())
        names.emplace_back(series.name);
    return names;
}

std::vector<std::string> ParasiticChoices() {
    std::vector<std::string> names = {"none"};
    names.insert(names.end(), std::begin(kChipSizes), std::end(kChipSizes));
    names.emplace_back("L and C");
    return names;
}

std::vector<std::string> PadArguments(const DesignInputs& in) {
    const TopologyInfo& info = Topologies().at(static_cast<std::size_t>(in.topology));
    const ESeries& series = AllSeries()[static_cast<std::size_t>(in.series)];
    std::vector<std::string> args = {"design"};
    if (!in.leastLoss)
        args.push_back(in.attenuation);
    args.insert(args.end(), {"--topology", info.name, "--series", std::string(series.name), "--count", in.count});
    if (info.unequalImpedances)
        args.insert(args.end(), {"--zin", in.zin, "--zout", in.zout});
    else
        args.insert(args.end(), {"--z0", in.zin});
    if (info.ways)
        args.insert(args.end(), {"--ways", in.ways});
    if (info.frequency)
        args.insert(args.end(), {"--freq", in.frequency});
    if (info.balancedForm && in.balanced)
        args.push_back("--balanced");
    if (in.leastLoss)
        args.push_back("--min-loss");
    if (in.combine)
        args.push_back("--combine");
    // The worst case is shown by default where the engine analyses it: pads of
    // resistors only, and splitters only when asked, for their corners grow with the ways.
    if (!in.tolerance.empty())
        args.insert(args.end(), {"--tolerance", in.tolerance});
    else if (!info.frequency && info.topology != Topology::Splitter)
        args.insert(args.end(), {"--tolerance", PercentText(SeriesTolerance(series))});
    if (!in.power.empty())
        args.insert(args.end(), {"--power", in.power});
    if (!in.rating.empty())
        args.insert(args.end(), {"--rating", in.rating});
    if (in.parasitics > 0)
        args.insert(args.end(), {"--parasitic", in.parasitics <= static_cast<int>(std::size(kChipSizes))
                                                    ? kChipSizes[in.parasitics - 1]
                                                    : in.inductanceAndCapacitance});
    args.insert(args.end(), {"--sweep", in.sweepStart, in.sweepStop, in.sweepPoints});
    if (in.logarithmic)
        args.push_back("--log");
    args.insert(args.end(), {"--touchstone", kSweepFile});
    return args;
}

DesignOutcome Design(const DesignInputs& inputs) {
    const ParsedOptions parsed = ParseOptions(PadArguments(inputs));
    if (!parsed.error.empty())
        return {InWindowWords(parsed.error), {}, nullptr};
    auto result = std::make_shared<DesignResult>();
    result->options = parsed.options;
    result->options.analysis.touchstone.reset();
    DesignOutcome outcome;
    try {
        result->report = DesignReport(result->options);
        const Report& report = result->report;
        if (report.exact)
            result->records.push_back(*report.exact);
        report.rows([&](const Record& record) { result->records.push_back(record); });
        result->pads.push_back(report.exactPad.value_or(*report.pad));
        result->pads.insert(result->pads.end(), report.sets.begin(), report.sets.end());
    } catch (const std::exception& failure) {
        return {std::string("cannot design: ") + failure.what(), {}, nullptr};
    }
    for (std::size_t i = 0; i < result->records.size(); ++i)
        outcome.rows.push_back(RowOf(result->records[i], i == 0 && result->report.exact));
    outcome.result = std::move(result);
    return outcome;
}
