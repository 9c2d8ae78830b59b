// SPDX-License-Identifier: MIT
#include "PadProgram.h"

#include "PadCommands.h"
#include "PadHelp.h"
#include "ReportWriters.h"
#include "ResponseSummary.h"
#include "StepsReport.h"
#include "TopologyCommands.h"

#include <cstring>
#include <exception>
#include <new>
#include <optional>

namespace {

// The report of a command, which its output and every file it writes take:
// none for the help and the version, nor for a netlist alone.
std::optional<Report> ReportOf(const PadOptions& o) {
    if (o.spice && !o.analysis.touchstone)
        return std::nullopt;
    switch (o.command) {
        case Command::Design: return DesignReport(o);
        case Command::Analyse: return AnalyseReport(o);
        case Command::Table: return TableReport(o);
        case Command::Steps:
        case Command::Help:
        case Command::Version: break;
    }
    return std::nullopt;
}

void Run(const PadOptions& o, const std::optional<Report>& report, ProgramOutput& out) {
    if (o.spice && (o.command == Command::Design || o.command == Command::Analyse)) {
        out.Write(SpiceText(o));
        out.Finish();
        return;
    }
    switch (o.command) {
        case Command::Steps:
        case Command::Design:
        case Command::Analyse:
        case Command::Table: Render(*report, o.format, out); break;
        case Command::Version: out.Write("brenloc-pad " BRENLOC_VERSION "\n"); break;
        case Command::Help: out.Write(o.topologyGiven ? TopologyHelpText(o.pad.topology) : HelpText()); break;
    }
    out.Finish();
}

ProgramEnd RunParsed(const ParsedOptions& parsed, ProgramOutput& out) {
    if (!parsed.error.empty())
        return {kBadArgument, parsed.error};
    const PadOptions& o = parsed.options;
    // What can still fail for its arguments or its file, before any output.
    std::optional<Report> report;
    if (o.command == Command::Steps) {
        StepsOutcome outcome = StepsReport(o);
        if (!outcome.error.empty())
            return {kBadArgument, outcome.error};
        report = std::move(outcome.report);
    } else {
        report = ReportOf(o);
        if (report)
            AddResponseSummary(*report, o.analysis);
    }
    if (report) {
        if (const std::string failure = WriteRequestedFiles(o, *report); !failure.empty())
            return {kRunFailed, failure};
    }
    try {
        Run(o, report, out);
    } catch (const WriteFailure& failure) {
        const char* cause = failure.error != 0 ? std::strerror(failure.error) : "unknown error";
        return {kRunFailed, std::string("cannot write the output: ") + cause};
    }
    return {};
}

}  // namespace

ProgramEnd RunProgram(const ParsedOptions& parsed, ProgramOutput& out) {
    try {
        return RunParsed(parsed, out);
    } catch (const SearchBudgetExceeded& stopped) {
        return {kRunFailed, stopped.what()};
    } catch (const std::bad_alloc&) {
        return {kRunFailed, "out of memory", true};
    } catch (const std::exception& failure) {
        return {kRunFailed, std::string("cannot finish: ") + failure.what(), true};
    }
}
