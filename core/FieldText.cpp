// SPDX-License-Identifier: MIT
#include "FieldText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Significant digits handed to the converter. 800 are more than any double
// needs to round correctly; digits beyond them are dropped and counted.
constexpr std::size_t kDigitsMax = 800;

// Far beyond the exponent of any double, and small enough never to overflow.
constexpr long long kExponentCap = 1'000'000;

}  // namespace

double ReadNumber(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && IsSpace(text[pos]))
        ++pos;

    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }

    // The mantissa as an integer of significant digits times a power of ten.
    std::array<char, kDigitsMax + 24> number;  // only the used part is ever read
    std::size_t digits = 0;
    long long exponent = 0;
    bool seenDigit = false;
    bool seenPoint = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '.' && !seenPoint) {
            seenPoint = true;
            continue;
        }
        if (!IsDigit(c))
            break;
        seenDigit = true;
        if (digits == 0 && c == '0') {
            if (seenPoint)
                --exponent;
        } else if (digits < kDigitsMax) {
            number[digits++] = c;
            if (seenPoint)
                --exponent;
        } else if (!seenPoint) {
            ++exponent;
        }
    }
    if (!seenDigit)
        return 0.0;

    // Exponent: taken only when at least one digit follows the letter.
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E' || text[pos] == 'd' || text[pos] == 'D')) {
        std::size_t at = pos + 1;
        bool exponentNegative = false;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            exponentNegative = text[at] == '-';
            ++at;
        }
        long long written = 0;
        for (; at < text.size() && IsDigit(text[at]); ++at)
            written = std::min(written * 10 + (text[at] - '0'), kExponentCap);
        exponent += exponentNegative ? -written : written;
    }

    const double sign = negative ? -1.0 : 1.0;
    if (digits == 0)
        return sign * 0.0;

    // Decided here, so that the converter only ever sees exponents it can hold.
    const long long leadingExponent = static_cast<long long>(digits) - 1 + exponent;
    if (leadingExponent > 400)
        return sign * std::numeric_limits<double>::infinity();
    if (leadingExponent < -400)
        return sign * 0.0;

    std::size_t length = digits;
    number[length++] = 'e';
    length = static_cast<std::size_t>(
        std::to_chars(number.data() + length, number.data() + number.size(), exponent).ptr - number.data());

    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + length, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range)
        value = leadingExponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return sign * value;
}

std::size_t FormatNumber(double value, std::span<char, NUMBER_TEXT_MAX + 1> buffer) {
    std::string_view special;
    if (std::isnan(value))
        special = "nan";
    else if (std::isinf(value))
        special = value < 0 ? "-inf" : "inf";

    std::size_t length = 0;
    if (!special.empty()) {
        length = special.copy(buffer.data(), special.size());
    } else {
        const auto result =
            std::to_chars(buffer.data(), buffer.data() + NUMBER_TEXT_MAX, value, std::chars_format::fixed, 1);
        length = static_cast<std::size_t>(result.ptr - buffer.data());
    }
    buffer[length] = '\0';
    return length;
}
