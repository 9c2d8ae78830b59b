// SPDX-License-Identifier: MIT
#include "PartNotation.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// Significant digits d1 d2 ... for d1.d2... * 10^exponent, written with the
// prefix of the exponent's group of three, or plainly below one.
std::string Engineering(std::string digits, int exponent) {
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    if (exponent < 0)  // plain below one ohm: a milli prefix reads too much like mega
        return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    static constexpr std::string_view kPrefixes[] = {"", "k", "M", "G", "T"};
    const int group = exponent / 3;
    const int whole = exponent - 3 * group + 1;  // digits before the point: 1 to 3
    while (digits.size() < static_cast<std::size_t>(whole))
        digits += '0';
    std::string text = digits.substr(0, static_cast<std::size_t>(whole));
    std::string fraction = digits.substr(static_cast<std::size_t>(whole));
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (!fraction.empty())
        text += "." + fraction;
    return text + std::string(kPrefixes[group]);
}

constexpr int kLowestExponent = -3, kHighestExponent = 14;

}  // namespace

std::string ValueText(const DecimalValue& value) { return Engineering(std::to_string(value.mantissa), value.exponent); }

std::string PartText(const PartSpace& space, const Part& part) {
    switch (part.join) {
        case Part::Join::Series:
            return ValueText(space.decimal(part.larger)) + "+" + ValueText(space.decimal(part.smaller));
        case Part::Join::Parallel:
            return ValueText(space.decimal(part.larger)) + "||" + ValueText(space.decimal(part.smaller));
        case Part::Join::Single: break;
    }
    return ValueText(space.decimal(part.larger));
}

std::string OhmsText(double ohms, int digits) {
    std::array<char, 64> buffer;
    const auto general = [&] {
        const auto end =
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), ohms, std::chars_format::general, digits).ptr;
        return std::string(buffer.data(), end);
    };
    if (!(ohms > 0) || !std::isfinite(ohms))  // 0, an open arm's inf, or nan: no exponent to read
        return general();
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), ohms, std::chars_format::scientific, digits - 1)
            .ptr;
    const std::string text(buffer.data(), end);
    const std::size_t e = text.find('e');
    const int exponent = std::atoi(text.c_str() + e + 1);
    if (exponent < kLowestExponent || exponent > kHighestExponent)
        return general();
    std::string significant;
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.')
            significant += text[i];
    }
    return Engineering(significant, exponent);
}
