// SPDX-License-Identifier: MIT
// brenloc-pad: the command-line pad designer. The command line is checked
// whole before anything is computed; the output is written as it is made.
#include "OutputFile.h"
#include "PadCommands.h"
#include "PadOptions.h"
#include "Report.h"
#include "StepsReport.h"
#include "TopologyCommands.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

struct WriteFailure {
    int error;
};

// Standard output, with every failed write or flush thrown with its cause.
class StandardOutput : public Output {
public:
    void Write(std::string_view text) override {
        errno = 0;
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size())
            throw WriteFailure{errno};
    }
    void Finish() {
        errno = 0;
        if (std::fflush(stdout) != 0 || std::ferror(stdout))
            throw WriteFailure{errno};
    }
};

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
    EndCleanlyOnInterrupt();
    const ParsedOptions parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "brenloc-pad: %s\n", parsed.error.c_str());
        return kBadArgument;
    }
    const PadOptions& o = parsed.options;
    // What can still fail for its arguments or its file, before any output.
    std::optional<Report> steps;
    if (o.command == Command::Steps) {
        StepsOutcome outcome = StepsReport(o);
        if (!outcome.error.empty()) {
            std::fprintf(stderr, "brenloc-pad: %s\n", outcome.error.c_str());
            return kBadArgument;
        }
        steps = std::move(outcome.report);
    }
    if (const std::string failure = WriteRequestedFiles(o); !failure.empty()) {
        std::fprintf(stderr, "brenloc-pad: %s\n", failure.c_str());
        return kWriteFailed;
    }
    StandardOutput out;
    try {
        Run(o, steps, out);
    } catch (const WriteFailure& failure) {
        const char* cause = failure.error != 0 ? std::strerror(failure.error) : "unknown error";
        std::fprintf(stderr, "brenloc-pad: cannot write the output: %s\n", cause);
        return kWriteFailed;
    }
    return 0;
}
