// SPDX-License-Identifier: MIT
#include "PadProgram.h"

#include "PadCommands.h"
#include "StepsReport.h"
#include "TopologyCommands.h"

#include <cstring>
#include <exception>
#include <new>
#include <optional>

namespace {

void Run(const PadOptions& o, const std::optional<Report>& steps, ProgramOutput& out) {
    if (o.spice && (o.command == Command::Design || o.command == Command::Analyse)) {
        out.Write(SpiceText(o));
        out.Finish();
        return;
    }
    switch (o.command) {
        case Command::Steps: Render(*steps, o.format, out); break;
        case Command::Design: Render(DesignReport(o), o.format, out); break;
        case Command::Analyse: Render(AnalyseReport(o), o.format, out); break;
        case Command::Table: Render(TableReport(o), o.format, out); break;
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
    std::optional<Report> steps;
    if (o.command == Command::Steps) {
        StepsOutcome outcome = StepsReport(o);
        if (!outcome.error.empty())
            return {kBadArgument, outcome.error};
        steps = std::move(outcome.report);
    }
    if (o.command != Command::Help && o.command != Command::Version) {
        if (const std::string failure = WriteRequestedFiles(o); !failure.empty())
            return {kRunFailed, failure};
    }
    try {
        Run(o, steps, out);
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
    } catch (const std::bad_alloc&) {
        return {kRunFailed, "out of memory", true};
    } catch (const std::exception& failure) {
        return {kRunFailed, std::string("cannot finish: ") + failure.what(), true};
    }
}
