// SPDX-License-Identifier: MIT
// brenloc-pad's run once its command line is read: the files it asks for,
// then the report, netlist, help or version on the output. main() gives it
// the standard output; the fuzzer gives it memory.
#ifndef BRENLOC_PAD_PADPROGRAM_H
#define BRENLOC_PAD_PADPROGRAM_H

#include "PadOptions.h"
#include "Report.h"

#include <string>

// A write to the output that failed, with errno's cause (0 when unknown).
struct WriteFailure {
    int error;
};

// Where the program's text goes; a failed Write or Finish throws WriteFailure.
class ProgramOutput : public Output {
public:
    // Everything written has reached its destination.
    virtual void Finish() {}
};

// The exit statuses.
inline constexpr int kSucceeded = 0;
inline constexpr int kRunFailed = 1;  // a file or the output not written, or no memory
inline constexpr int kBadArgument = 2;

struct ProgramEnd {
    int status = kSucceeded;
    std::string message;  // the one line for standard error; empty on success
    // The engine failed on options the command line accepted: a fault of
    // the program, ended in one line instead of an abort.
    bool fault = false;
};

// Parse errors included: a command line that failed to parse ends with its message.
ProgramEnd RunProgram(const ParsedOptions& parsed, ProgramOutput& out);

#endif
