// SPDX-License-Identifier: MIT
// brenloc-pad: the command-line pad designer. The command line is checked
// whole before anything is computed; the output is written as it is made.
#include "PadCommands.h"
#include "PadOptions.h"
#include "Report.h"
#include "StandardStreams.h"
#include "StepsReport.h"
#include "TopologyCommands.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace {

struct WriteFailure {
    int error;
};

// Standard output, with every failed write or flush thrown with its cause.
class StandardOutput : public Output {
public:
    void Write(std::string_view text) override {
        errno = 0;
        if (!m_stdout.Write(text))
            throw WriteFailure{errno};
    }
    void Finish() {
        errno = 0;
        if (!m_stdout.Flush())
            throw WriteFailure{errno};
    }

private:
    StandardStream m_stdout{stdout};
};

// One line on standard error naming the problem.
void Complain(const std::string& problem) {
    StandardStream err(stderr);
    err.Write("brenloc-pad: " + problem + "\n");
    err.Flush();
}

void Run(const PadOptions& o, const std::optional<Report>& steps, StandardOutput& out) {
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

constexpr int kBadArgument = 2;
constexpr int kWriteFailed = 1;

}  // namespace

int main(int argc, char** argv) {
    const ParsedOptions parsed = ParseOptions(ProgramArguments(argc, argv));
    if (!parsed.error.empty()) {
        Complain(parsed.error);
        return kBadArgument;
    }
    const PadOptions& o = parsed.options;
    // What can still fail for its arguments or its file, before any output.
    std::optional<Report> steps;
    if (o.command == Command::Steps) {
        StepsOutcome outcome = StepsReport(o);
        if (!outcome.error.empty()) {
            Complain(outcome.error);
            return kBadArgument;
        }
        steps = std::move(outcome.report);
    }
    if (const std::string failure = WriteRequestedFiles(o); !failure.empty()) {
        Complain(failure);
        return kWriteFailed;
    }
    StandardOutput out;
    try {
        Run(o, steps, out);
    } catch (const WriteFailure& failure) {
        const char* cause = failure.error != 0 ? std::strerror(failure.error) : "unknown error";
        Complain(std::string("cannot write the output: ") + cause);
        return kWriteFailed;
    }
    return 0;
}
