// SPDX-License-Identifier: MIT
// brenloc-pad run in the test's process, as the designer's tests hold the
// window against it: its printed text kept, and its response summary put
// on one line as the window shows it.
#ifndef TESTS_DESIGNER_PADOUTPUT_H
#define TESTS_DESIGNER_PADOUTPUT_H

#include "PadProgram.h"

#include <sstream>
#include <string>
#include <string_view>

class TextOutput : public ProgramOutput {
public:
    void Write(std::string_view text) override { m_text += text; }
    std::string m_text;
};

// brenloc-pad's summary of the response, its "sweep_" lines, on one line as
// the window shows it.
inline std::string SweepLine(const std::string& printed) {
    std::istringstream lines(printed);
    std::string line, joined;
    while (std::getline(lines, line)) {
        if (!line.starts_with("sweep_") || line.starts_with("sweep_ "))  // not the note naming the pad
            continue;
        const std::size_t colon = line.find(':');
        joined += (joined.empty() ? "" : "; ") + line.substr(0, colon + 1) + " " +
                  line.substr(line.find_first_not_of(' ', colon + 1));
    }
    return joined;
}

#endif
