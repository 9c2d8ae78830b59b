// SPDX-License-Identifier: MIT
// brenloc-pad: the command-line pad designer. The command line is checked
// whole before anything is computed; the output is written as it is made.
#include "OutputFile.h"
#include "PadOptions.h"
#include "PadProgram.h"
#include "SearchProgress.h"
#include "StandardStreams.h"

#include <cerrno>
#include <cstdio>
#include <string>

namespace {

// Standard output, with every failed write or flush thrown with its cause.
class StandardOutput : public ProgramOutput {
public:
    void Write(std::string_view text) override {
        errno = 0;
        if (!m_stdout.Write(text))
            throw WriteFailure{errno};
    }
    void Finish() override {
        errno = 0;
        if (!m_stdout.Flush())
            throw WriteFailure{errno};
    }

private:
    StandardStream m_stdout{stdout};
};

}  // namespace

int main(int argc, char** argv) {
    EndCleanlyOnInterrupt();
    StandardOutput out;
    ParsedOptions parsed = ParseOptions(ProgramArguments(argc, argv));
    ProgramEnd end;
    {
        SearchProgress progress;
        parsed.options.search.progress = progress.Reporter();
        end = RunProgram(parsed, out);
    }
    if (!end.message.empty()) {
        StandardStream err(stderr);
        err.Write("brenloc-pad: " + end.message + "\n");
        err.Flush();
    }
    return end.status;
}
