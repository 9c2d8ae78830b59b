// SPDX-License-Identifier: MIT
// The values of brenloc-pad's options and operands, read by the one value
// reader and refused with the option's name in front of the reader's line.
#ifndef BRENLOC_PAD_OPTIONVALUES_H
#define BRENLOC_PAD_OPTIONVALUES_H

#include "ValueReader.h"

#include <string>
#include <string_view>

// Thrown while the command line is read; caught once, where its message
// becomes the program's one line.
struct BadArgument {
    std::string message;
};

inline std::string Quoted(std::string_view what, std::string_view text) {
    return std::string(what) + ": " + QuotedText(text);
}

inline double Value(std::string_view what, std::string_view text, const NumberRange& range,
                    ValueKind kind = ValueKind::Number) {
    const ValueRead read = ReadValue(text, kind, range);
    if (!read.problem.empty())
        throw BadArgument{std::string(what) + ": " + read.problem};
    return read.value;
}

inline long long WholeNumber(std::string_view what, std::string_view text, long long low, long long high) {
    const WholeRead read = ReadWholeNumber(text, low, high);
    if (!read.problem.empty())
        throw BadArgument{std::string(what) + ": " + read.problem};
    return read.value;
}

#endif
