// SPDX-License-Identifier: MIT
#include "FrequencySweep.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

namespace {

// A double as digits times a power of ten, from its shortest text: 2.4e9
// is 24 and 8.
struct Decimal {
    std::int64_t digits;
    int exponent;
};

Decimal DecimalOf(double value) {
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific).ptr;
    std::int64_t digits = 0;
    int fractionDigits = 0;
    bool fraction = false;
    const char* at = text.data();
    for (; at != end && *at != 'e'; ++at) {
        if (*at == '.') {
            fraction = true;
        } else {
            digits = digits * 10 + (*at - '0');
            fractionDigits += fraction ? 1 : 0;
        }
    }
    int exponent = 0;
    std::from_chars(at + 1 + (at[1] == '+' ? 1 : 0), end, exponent);
    return {digits, exponent - fractionDigits};
}

// The i-th of the points, (start * (n - i) + stop * i) / n with n = points - 1,
// worked in whole numbers of the ends' smallest decimal unit and read back
// from its decimal text, so that the double is the nearest to the exact
// point; nothing when the whole numbers would overflow.
std::optional<double> ExactLinearPoint(Decimal start, Decimal stop, std::int64_t i, std::int64_t n) {
    const int exponent = std::min(start.exponent, stop.exponent);
    auto scaled = [exponent](Decimal d) -> std::optional<std::int64_t> {
        std::int64_t value = d.digits;
        for (int k = exponent; k < d.exponent; ++k)
            if (__builtin_mul_overflow(value, 10, &value))
                return std::nullopt;
        return value;
    };
    const std::optional<std::int64_t> a = scaled(start), b = scaled(stop);
    std::int64_t first = 0, second = 0, sum = 0;
    if (!a || !b || __builtin_mul_overflow(*a, n - i, &first) || __builtin_mul_overflow(*b, i, &second) ||
        __builtin_add_overflow(first, second, &sum))
        return std::nullopt;
    // sum / n by long division: the whole part, then enough decimals for a
    // double (n is below 2^31, so ten remainders fit).
    std::string text = std::to_string(sum / n) + ".";
    std::int64_t remainder = sum % n;
    for (int digit = 0; digit < 20 && remainder != 0; ++digit) {
        remainder *= 10;
        text += static_cast<char>('0' + remainder / n);
        remainder %= n;
    }
    text += "e" + std::to_string(exponent);
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// A value within a few units in the last place of a decimal of 15 digits
// is taken as that decimal: what the powers and roots of a logarithmic
// sweep leave of 1e7 is rounding, not a frequency.
double NearestShortDecimal(double value) {
    std::array<char, 32> text{};
    const auto end =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific, 14).ptr;
    double decimal = value;
    std::from_chars(text.data(), end, decimal);
    const double ulp = std::nextafter(value, std::numeric_limits<double>::infinity()) - value;
    return std::abs(decimal - value) <= 4.0 * ulp ? decimal : value;
}

}  // namespace

std::vector<double> FrequencySweep(double start_Hz, double stop_Hz, int points, SweepSpacing spacing) {
    std::vector<double> frequencies;
    frequencies.reserve(static_cast<std::size_t>(points));
    const Decimal start = DecimalOf(start_Hz), stop = DecimalOf(stop_Hz);
    const std::int64_t n = points - 1;
    for (int i = 0; i < points; ++i) {
        // Each point from its index, so that no rounding accumulates; the
        // ends are START and STOP exactly.
        if (i == 0)
            frequencies.push_back(start_Hz);
        else if (i == n)
            frequencies.push_back(stop_Hz);
        else if (spacing == SweepSpacing::Linear)
            frequencies.push_back(
                ExactLinearPoint(start, stop, i, n)
                    .value_or(start_Hz + static_cast<double>(i) * (stop_Hz - start_Hz) / static_cast<double>(n)));
        else
            frequencies.push_back(
                NearestShortDecimal(start_Hz * std::pow(stop_Hz / start_Hz, static_cast<double>(i) / n)));
    }
    return frequencies;
}
