// SPDX-License-Identifier: MIT
// brenloc-pad: the command-line pad designer. The command line is checked
// whole before anything is computed; the output is written as it is made.
#include "OutputFile.h"
#include "PadOptions.h"
#include "PadProgram.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Standard output, with every failed write or flush thrown with its cause.
class StandardOutput : public ProgramOutput {
public:
    void Write(std::string_view text) override {
        errno = 0;
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size())
            throw WriteFailure{errno};
    }
    void Finish() override {
        errno = 0;
        if (std::fflush(stdout) != 0 || std::ferror(stdout))
            throw WriteFailure{errno};
    }
};

}  // namespace

int main(int argc, char** argv) {
    EndCleanlyOnInterrupt();
    StandardOutput out;
    const ProgramEnd end = RunProgram(ParseOptions(std::vector<std::string>(argv + 1, argv + argc)), out);
    if (!end.message.empty())
        std::fprintf(stderr, "brenloc-pad: %s\n", end.message.c_str());
    return end.status;
}
