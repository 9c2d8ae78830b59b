// SPDX-License-Identifier: MIT
#include "DesignExports.h"

#include "AnalysisFields.h"
#include "PadOptions.h"
#include "ResponseSummary.h"
#include "ReportWriters.h"
#include "StandardValues.h"
#include "StepsReport.h"
#include "TopologyCommands.h"

#include <algorithm>
#include <sstream>

namespace {

class TextOutput : public Output {
public:
    void Write(std::string_view text) override { m_text += text; }
    std::string m_text;
};

std::string Written(const Report& report, void (*writer)(const Report&, Output&)) {
    TextOutput out;
    writer(report, out);
    return out.m_text;
}

// The design's report of the set alone, the set's response summed up as
// brenloc-pad sums up that of the pad it writes.
Report ReportOfRow(const DesignResult& design, std::size_t row) {
    Report report = design.report;
    const std::size_t firstSet = design.report.exact ? 1 : 0;
    std::vector<Record> chosen;
    if (row >= firstSet)
        chosen.push_back(design.records.at(row));
    report.rows = BuiltRows(std::move(chosen));
    report.pad = design.pads.at(row);
    AddResponseSummary(report, design.options.analysis);
    return report;
}

bool EndsWith(std::string text, std::string_view suffix) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text.ends_with(suffix);
}

}  // namespace

SweptResponse ResponseOfRow(const DesignResult& design, std::size_t row) {
    return ResponseOf(design.pads.at(row).network, design.options.analysis);
}

std::string CopiedReport(const DesignResult& design, std::size_t row) {
    return Written(ReportOfRow(design, row), WriteAligned);
}

std::string ResponseLine(const DesignResult& design, std::size_t row) {
    const Report report = ReportOfRow(design, row);
    std::string line;
    for (std::size_t i = design.report.summary.size(); i < report.summary.size(); ++i)
        line += (line.empty() ? "" : "; ") + report.summary[i].key + ": " + CellText(report.summary[i]);
    return line;
}

SaveFormat FormatOfPath(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    const std::string extension = dot == std::string::npos ? "" : path.substr(dot);
    if (extension.size() >= 4 && EndsWith(extension, "p") && (extension[1] == 's' || extension[1] == 'S'))
        return SaveFormat::Touchstone;
    if (EndsWith(extension, ".cir") || EndsWith(extension, ".sp"))
        return SaveFormat::Spice;
    return SaveFormat::Csv;
}

std::string SavedText(const DesignResult& design, std::size_t row, SaveFormat format) {
    switch (format) {
        case SaveFormat::Touchstone: {
            const Report::Pad& pad = design.pads.at(row);
            return TouchstoneFileText(design.options.analysis, pad.network, pad.description, "brenloc-designer");
        }
        case SaveFormat::Spice: {
            PadOptions netlist = design.options;
            netlist.spice = true;
            return SpiceText(netlist);
        }
        case SaveFormat::Csv: break;
    }
    // The whole design, summed up over the sweep as brenloc-pad sums up its first set.
    Report report = design.report;
    AddResponseSummary(report, design.options.analysis);
    return Written(report, WriteCsv);
}

std::vector<std::string> StepsArguments(const DesignInputs& in) {
    std::vector<std::string> args = {"steps"};
    std::istringstream steps(in.steps);
    for (std::string step; steps >> step;)
        args.push_back(step);
    args.insert(args.end(), {"--topology", TopologyChoices().at(static_cast<std::size_t>(in.topology)), "--series",
                             SeriesChoices().at(static_cast<std::size_t>(in.series)), "--z0", in.zin});
    return args;
}

ReportTable StepStates(const DesignInputs& inputs) {
    const std::vector<std::string> args = StepsArguments(inputs);
    if (args.size() == 7)
        return {"Steps: give the stages in dB, such as 10 20", {}, {}};
    const ParsedOptions parsed = ParseOptions(args);
    // The stages are the command's operands, which its messages call DB.
    if (parsed.error.starts_with("DB:"))
        return {"Steps" + parsed.error.substr(2), {}, {}};
    if (!parsed.error.empty())
        return {InWindowWords(parsed.error), {}, {}};
    const StepsOutcome outcome = StepsReport(parsed.options);
    if (!outcome.error.empty())
        return {InWindowWords(outcome.error), {}, {}};
    ReportTable table;
    outcome.report.rows([&](const Record& record) {
        if (table.headings.empty())
            for (const Field& f : record)
                if (f.column && f.column->block == 0)
                    table.headings.push_back(f.column->heading + (f.column->unit.empty() ? "" : " " + f.column->unit));
        std::vector<std::string>& cells = table.rows.emplace_back();
        for (const Field& f : record)
            if (f.column && f.column->block == 0)
                cells.push_back(CellText(f));
    });
    return table;
}
