// SPDX-License-Identifier: MIT
// libFuzzer entry for brenloc-pad's whole command: the input is an argument
// vector, its arguments ended by NUL bytes, which is parsed and run in
// process with the output in memory. A Touchstone file goes to /dev/null,
// written in place as any device is, so that no run leaves a file behind.
//
// What every run must keep to, or it aborts with a message so that
// libFuzzer keeps the input: an end in status 0, 1 or 2; one line of at
// most a few hundred characters for any refusal, and no output with it; a
// success with output and no message. A fault of the engine on a command
// the parser accepted (an exception turned into one line) aborts only
// when BRENLOC_FUZZ_ENGINE=1 is set, so that the short runs the tests make
// keep to the command line.
//
// Commands whose searches or samples are large are parsed but not run:
// how long a search takes is measured by the benchmarks.
#include "FuzzRule.h"
#include "PadOptions.h"
#include "PadProgram.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class MemoryOutput : public ProgramOutput {
public:
    void Write(std::string_view text) override { written += text; }
    std::string written;
};

// The longest message a refusal may be: a quoted argument is cut to 40
// characters, the rest of a line is the program's own words.
constexpr std::size_t kLongestMessage = 400;

// Whether a run stays within a fraction of a second under the sanitizers.
bool Small(const PadOptions& o) {
    const AnalysisOptions& a = o.analysis;
    const bool smallTable = o.command != Command::Table || TableSteps(o.operands[0], o.operands[1], o.operands[2]) < 20;
    return !o.combine && a.monteCarlo.value_or(0) <= 2000 && !a.rankByWorstCase && a.freqPoints <= 1000 && smallTable &&
           (o.command != Command::Steps || o.operands.size() <= 3) && o.pad.ways <= 8;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::vector<std::string> arguments(1);
    for (std::size_t i = 0; i < size && arguments.size() <= 64; ++i) {
        if (bytes[i] == 0)
            arguments.emplace_back();
        else
            arguments.back() += static_cast<char>(bytes[i]);
    }
    if (size > 0 && bytes[size - 1] == 0)
        arguments.pop_back();

    ParsedOptions parsed = ParseOptions(arguments);
    if (parsed.error.empty() && !Small(parsed.options))
        return 0;
    if (parsed.options.analysis.touchstone)
        parsed.options.analysis.touchstone = "/dev/null";
    MemoryOutput out;
    const ProgramEnd end = RunProgram(parsed, out);

    static const bool engineFaults = [] {
        const char* setting = std::getenv("BRENLOC_FUZZ_ENGINE");
        return setting != nullptr && std::string(setting) == "1";
    }();
    if (end.fault && engineFaults)
        Violated("the engine failed on an accepted command: %s", end.message.c_str());
    if (end.status != kSucceeded && end.status != kRunFailed && end.status != kBadArgument)
        Violated("status %d", end.status);
    if (end.message.find_first_of("\r\n") != std::string::npos || end.message.size() > kLongestMessage)
        Violated("a message of %zu characters, or of more than one line: %s", end.message.size(), end.message.c_str());
    if (end.status == kBadArgument && !out.written.empty())
        Violated("a refusal with output: %s", end.message.c_str());
    if (end.status == kSucceeded && (out.written.empty() || !end.message.empty()))
        Violated("a success with no output or with a message: %s", end.message.c_str());
    return 0;
}
