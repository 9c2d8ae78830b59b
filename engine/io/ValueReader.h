// SPDX-License-Identifier: MIT
// The one reader of the numbers people type, for every program and every
// field: a sign (+ as well as -), an SI prefix after the digits (f p n u m
// k M G T, and meg as SPICE writes it), for resistances the notation of
// parts lists (4.7k, 2k2, 220R, 4.7k+220, 10k||10k) and for frequencies an
// optional Hz (2.4G, 2.4GHz). It gives a value or one line saying what is
// wrong and what is allowed; whoever asked names the field.
#ifndef BRENLOC_ENGINE_VALUEREADER_H
#define BRENLOC_ENGINE_VALUEREADER_H

#include <string>
#include <string_view>

// The unit a range is written in, and how its prefixes read: as words
// (milliohm, megawatt), as symbols (PHz), or not at all (dB).
struct RangeUnit {
    std::string_view name;
    enum class Prefixes { None, Words, Symbols } prefixes;
};

// What a number may be: the range, its unit, and whether each end itself
// is allowed.
struct NumberRange {
    double low;
    double high;
    bool lowIncluded;
    RangeUnit unit;
    bool highIncluded = true;
};

// The range as the help writes it: "1 milliohm to 1 gigaohm", "above 0 and
// up to 3000 dB".
std::string RangeText(const NumberRange& range);
// The range as a refusal states it: "more than 0 dB and at most 3000 dB".
std::string AllowedText(const NumberRange& range);
// One value with its prefix and unit, to `digits` significant digits:
// "1 GHz", "2.65635 nH".
std::string QuantityText(double value, const RangeUnit& unit, int digits = 15);

// What the text stands for, which decides the notations it may use.
enum class ValueKind {
    Number,      // digits and a prefix: 10, +5, 2.5k, 0.4n
    Resistance,  // also 2k2, 4R7, 220R and parts in series (+) or parallel (||)
    Frequency,   // also a unit after the prefix: 2.4GHz, 100Hz
};

struct ValueRead {
    double value = 0.0;
    std::string problem;  // empty when the text is a good value
};

struct WholeRead {
    long long value = 0;
    std::string problem;
};

// The text as a value of that kind within the range. A problem reads
// "'2.4X' is not a frequency (such as 2.4G or 2.4GHz)" or "'-10' must be
// more than 0 dB and at most 3000 dB".
ValueRead ReadValue(std::string_view text, ValueKind kind, const NumberRange& range);
// A whole number from low to high, prefixes allowed (10k): "'0' must be a
// whole number from 1 to 50".
WholeRead ReadWholeNumber(std::string_view text, long long low, long long high);

// An argument as a message quotes it: in quotes, control characters and
// the backslash escaped so that the message stays on one line, and a long
// one cut, saying so.
std::string QuotedText(std::string_view text);
// The escaping alone.
std::string EscapedText(std::string_view text);

#endif
