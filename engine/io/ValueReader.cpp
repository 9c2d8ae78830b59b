// SPDX-License-Identifier: MIT
#include "ValueReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <system_error>
#include <vector>

namespace {

// A value as a range shows it: a mantissa from 1 to below 1000 and the
// prefix of its power of a thousand, when the unit takes prefixes.
struct ScaledValue {
    std::string number;
    std::string prefix;
};

ScaledValue Scaled(double value, RangeUnit::Prefixes prefixes, int digits = 15) {
    static constexpr std::string_view kWords[] = {"femto", "pico", "nano", "micro", "milli", "",
                                                  "kilo",  "mega", "giga", "tera",  "peta"};
    static constexpr std::string_view kSymbols[] = {"f", "p", "n", "u", "m", "", "k", "M", "G", "T", "P"};
    constexpr int kLowest = -5;  // the power of a thousand of the first prefix
    int power = 0;
    if (prefixes != RangeUnit::Prefixes::None && value != 0.0 && std::isfinite(value))
        power = std::clamp(static_cast<int>(std::floor(std::log10(std::abs(value)) / 3.0 + 1e-9)), kLowest, 5);
    char number[32];
    std::snprintf(number, sizeof number, "%.*g", digits, value / std::pow(1000.0, power));
    const auto& names = prefixes == RangeUnit::Prefixes::Symbols ? kSymbols : kWords;
    return {number, prefixes == RangeUnit::Prefixes::None ? "" : std::string(names[power - kLowest])};
}

struct Prefix {
    std::string_view symbol;
    double scale;
};

// "meg" first, so that it is not read as milli followed by "eg".
constexpr std::array<Prefix, 10> kPrefixes{{{"meg", 1e6},
                                            {"f", 1e-15},
                                            {"p", 1e-12},
                                            {"n", 1e-9},
                                            {"u", 1e-6},
                                            {"m", 1e-3},
                                            {"k", 1e3},
                                            {"M", 1e6},
                                            {"G", 1e9},
                                            {"T", 1e12}}};

bool Digit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), Digit); }

bool StartsWithNoCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && std::equal(start.begin(), start.end(), text.begin(),
                                                     [](char a, char b) { return (a | 0x20) == (b | 0x20); });
}

// The prefix the text starts with, and its length; meg in any case.
std::optional<std::pair<double, std::size_t>> PrefixAt(std::string_view text) {
    for (const Prefix& prefix : kPrefixes) {
        const bool found =
            prefix.symbol == "meg" ? StartsWithNoCase(text, prefix.symbol) : text.starts_with(prefix.symbol);
        if (found)
            return std::pair{prefix.scale, prefix.symbol.size()};
    }
    return std::nullopt;
}

enum class Outcome { Good, NotANumber, OutOfRange };

struct Parsed {
    double value = 0.0;
    Outcome outcome = Outcome::NotANumber;
};

Parsed Decimal(std::string_view text) {
    // A sign, a space, inf and nan are no part of a number people type here.
    if (text.empty() || !(Digit(text[0]) || text[0] == '.'))
        return {};
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range)
        return {0.0, Outcome::OutOfRange};
    if (ec != std::errc())
        return {};
    return {value, static_cast<std::size_t>(ptr - text.data()) == text.size() ? Outcome::Good : Outcome::NotANumber};
}

// One value without joins: digits, a prefix, and what the kind allows after it.
Parsed Single(std::string_view text, ValueKind kind) {
    const std::size_t digitsEnd =
        std::find_if(text.begin(), text.end(), [](char c) { return !(Digit(c) || c == '.' || c == 'e' || c == 'E'); }) -
        text.begin();
    // A mantissa may end in an exponent's sign and digits: 1e+3, 2.5e-1.
    std::size_t numberEnd = digitsEnd;
    if (numberEnd > 0 && numberEnd < text.size() && (text[numberEnd - 1] == 'e' || text[numberEnd - 1] == 'E') &&
        (text[numberEnd] == '+' || text[numberEnd] == '-'))
        numberEnd =
            std::find_if(text.begin() + numberEnd + 1, text.end(), [](char c) { return !Digit(c); }) - text.begin();
    // The mantissa stops before a letter that is no exponent: "2e" of "2eg" is not one.
    while (numberEnd > 0 && (text[numberEnd - 1] == 'e' || text[numberEnd - 1] == 'E'))
        --numberEnd;
    const std::string_view mantissa = text.substr(0, numberEnd);
    std::string_view rest = text.substr(numberEnd);

    double scale = 1.0;
    const auto prefix = PrefixAt(rest);
    // The notation of parts lists, where the prefix (or R for none) stands
    // in the decimal point: 2k2, 4R7, 1M5.
    if (kind == ValueKind::Resistance && AllDigits(mantissa) && !rest.empty()) {
        const std::size_t mark = prefix ? prefix->second : rest[0] == 'R' ? 1 : 0;
        if (mark > 0 && AllDigits(rest.substr(mark))) {
            Parsed parsed = Decimal(std::string(mantissa) + "." + std::string(rest.substr(mark)));
            parsed.value *= prefix ? prefix->first : 1.0;
            return parsed;
        }
    }
    if (prefix) {
        scale = prefix->first;
        rest.remove_prefix(prefix->second);
    }
    if (kind == ValueKind::Resistance && !prefix && rest == "R")
        rest = {};
    if (kind == ValueKind::Frequency && rest.size() == 2 && StartsWithNoCase(rest, "Hz"))
        rest = {};
    if (!rest.empty())
        return {};
    Parsed parsed = Decimal(mantissa);
    parsed.value *= scale;
    if (parsed.outcome == Outcome::Good && !std::isfinite(parsed.value))
        parsed.outcome = Outcome::OutOfRange;
    return parsed;
}

// The texts between the separators; an empty one where two meet or one ends the text.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator, bool exponentSigns) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, at + 1)) {
        // 1e+3 keeps its sign.
        if (exponentSigns && at >= 2 && (text[at - 1] == 'e' || text[at - 1] == 'E') &&
            (Digit(text[at - 2]) || text[at - 2] == '.'))
            continue;
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// Parts in series (+) of parts in parallel (||), as parts lists join them.
Parsed Joined(std::string_view text) {
    double total = 0.0;
    for (std::string_view inSeries : Split(text, "+", true)) {
        const std::vector<std::string_view> parallel = Split(inSeries, "||", false);
        double conductance = 0.0, only = 0.0;
        bool shorted = false;
        for (std::string_view inParallel : parallel) {
            const Parsed part = Single(inParallel, ValueKind::Resistance);
            if (part.outcome != Outcome::Good)
                return part;
            only = part.value;
            shorted = shorted || part.value == 0.0;
            conductance += shorted ? 0.0 : 1.0 / part.value;
        }
        // A part alone keeps its value as written: 1 / (1 / 15.8) is not 15.8.
        total += parallel.size() == 1 ? only : shorted ? 0.0 : 1.0 / conductance;
    }
    return {total, std::isfinite(total) ? Outcome::Good : Outcome::OutOfRange};
}

std::string_view KindName(ValueKind kind) {
    switch (kind) {
        case ValueKind::Number: return "is not a number";
        case ValueKind::Resistance: return "is not a resistance (such as 4.7k, 2k2, 220R, 4.7k+220 or 10k||10k)";
        case ValueKind::Frequency: return "is not a frequency (such as 2.4G or 2.4GHz)";
    }
    return "is not a number";
}

// The sign people may write before a value: a + is no change.
struct Signed {
    std::string_view digits;
    bool negative;
};

Signed WithoutSign(std::string_view text) {
    const bool sign = text.starts_with('+') || text.starts_with('-');
    return {sign ? text.substr(1) : text, text.starts_with('-')};
}

// Quoted texts keep this many characters; longer ones are cut.
constexpr std::size_t kQuotedCharacters = 40;

bool ContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xc0) == 0x80; }

}  // namespace

std::string RangeText(const NumberRange& range) {
    const ScaledValue low = Scaled(range.low, range.unit.prefixes);
    const ScaledValue high = Scaled(range.high, range.unit.prefixes);
    const std::string unit = std::string(range.unit.name);
    // A low end it starts from takes the unit only when its prefix is not the
    // high end's; one it lies above stays bare.
    const bool lowUnit = range.lowIncluded && low.prefix != high.prefix;
    const std::string lowText = low.number + (lowUnit ? " " + low.prefix + unit : "");
    const std::string highText = high.number + " " + high.prefix + unit;
    const std::string upTo = range.highIncluded ? "up to " : "below ";
    return range.lowIncluded && range.highIncluded ? lowText + " to " + highText
           : range.lowIncluded                     ? "from " + lowText + " and " + upTo + highText
                                                   : "above " + lowText + " and " + upTo + highText;
}

std::string AllowedText(const NumberRange& range) {
    return std::string(range.lowIncluded ? "at least " : "more than ") + QuantityText(range.low, range.unit) +
           (range.highIncluded ? " and at most " : " and less than ") + QuantityText(range.high, range.unit);
}

std::string QuantityText(double value, const RangeUnit& unit, int digits) {
    const ScaledValue scaled = Scaled(value, unit.prefixes, digits);
    return scaled.number + " " + scaled.prefix + std::string(unit.name);
}

ValueRead ReadValue(std::string_view text, ValueKind kind, const NumberRange& range) {
    const auto [digits, negative] = WithoutSign(text);
    const Parsed parsed = kind == ValueKind::Resistance ? Joined(digits) : Single(digits, kind);
    if (parsed.outcome == Outcome::NotANumber)
        return {0.0, QuotedText(text) + " " + std::string(KindName(kind))};
    const double v = negative ? -parsed.value : parsed.value;
    const bool inside = parsed.outcome == Outcome::Good && (range.lowIncluded ? v >= range.low : v > range.low) &&
                        (range.highIncluded ? v <= range.high : v < range.high);
    if (!inside)
        return {0.0, QuotedText(text) + " must be " + AllowedText(range)};
    return {v, {}};
}

WholeRead ReadWholeNumber(std::string_view text, long long low, long long high) {
    const auto [digits, negative] = WithoutSign(text);
    const std::string outside =
        QuotedText(text) + " must be a whole number from " + std::to_string(low) + " to " + std::to_string(high);
    long long value = 0;
    if (AllDigits(digits)) {
        const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        value = negative ? -value : value;
        if (ec != std::errc() || value < low || value > high)
            return {0, outside};
        return {value, {}};
    }
    // With a prefix or an exponent (10k, 1e4), through a double, which
    // holds every whole number up to 2^53 exactly.
    const Parsed parsed = Single(digits, ValueKind::Number);
    if (parsed.outcome == Outcome::NotANumber)
        return {0, QuotedText(text) + " is not a number"};
    constexpr double kExact = 9007199254740992.0;
    const double v = negative ? -parsed.value : parsed.value;
    if (parsed.outcome != Outcome::Good || v != std::floor(v) || std::abs(v) > kExact || v < static_cast<double>(low) ||
        v > static_cast<double>(high))
        return {0, outside};
    return {static_cast<long long>(v), {}};
}

std::string EscapedText(std::string_view text) {
    std::string out;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (byte < 0x20 || byte == 0x7f) {
            constexpr char kHex[] = "0123456789abcdef";
            out += {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
        } else {
            out += c;
        }
    }
    return out;
}

std::string QuotedText(std::string_view text) {
    // Characters of UTF-8: a leading byte and the continuation bytes after
    // it; a byte out of place is a character of its own.
    const auto next = [&](std::size_t at) {
        const std::size_t lead = at++;
        while (at < text.size() && at - lead < 4 && static_cast<unsigned char>(text[lead]) >= 0xc0 &&
               ContinuationByte(text[at]))
            ++at;
        return at;
    };
    std::size_t characters = 0, end = 0;
    for (std::size_t at = 0; at < text.size(); at = next(at)) {
        if (characters++ == kQuotedCharacters)
            end = at;
    }
    if (characters <= kQuotedCharacters)
        return "'" + EscapedText(text) + "'";
    return "'" + EscapedText(text.substr(0, end)) + "...' (" + std::to_string(characters) + " characters, cut)";
}
