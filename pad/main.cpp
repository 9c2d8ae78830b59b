// SPDX-License-Identifier: MIT
// brenloc-pad: the command-line pad designer. Everything printed is built
// first, so a failure never leaves half an output behind.
#include "PadCommands.h"
#include "PadOptions.h"
#include "Report.h"
#include "StepsReport.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Output(const PadOptions& o) {
    switch (o.command) {
        case Command::Design: return Render(DesignReport(o), o.format);
        case Command::Analyse: return Render(AnalyseReport(o), o.format);
        case Command::Table: return Render(TableReport(o), o.format);
        case Command::Steps: break;  // main renders it, as it may refuse its steps
        case Command::Version: return "brenloc-pad " BRENLOC_VERSION "\n";
        case Command::Help: break;
    }
    return HelpText();
}

}  // namespace

int main(int argc, char** argv) {
    const ParsedOptions parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "brenloc-pad: %s\n", parsed.error.c_str());
        return 2;
    }
    const PadOptions& o = parsed.options;
    std::string text;
    if (o.command == Command::Steps) {
        const StepsOutcome steps = StepsReport(o);
        if (!steps.error.empty()) {
            std::fprintf(stderr, "brenloc-pad: %s\n", steps.error.c_str());
            return 2;
        }
        text = Render(steps.report, o.format);
    } else {
        if (const std::string failure = WriteRequestedFiles(o); !failure.empty()) {
            std::fprintf(stderr, "brenloc-pad: %s\n", failure.c_str());
            return 1;
        }
        text = Output(o);
    }
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
        return 1;
    return 0;
}
