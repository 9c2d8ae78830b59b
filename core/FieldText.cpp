// SPDX-License-Identifier: MIT
#include "FieldText.h"

#include "PiAttenuator.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

double ReadNumber(std::string_view text) {
    text = text.substr(0, FIELD_READ_CHARS);
    std::size_t pos = text.find_first_not_of(" \t\n\r\v\f");
    if (pos == std::string_view::npos)
        return 0.0;
    const bool negative = text[pos] == '-';
    if (text[pos] == '+' || text[pos] == '-')
        ++pos;
    // Only digits and the full stop start a number: not a second sign, nor
    // the "inf" and "nan" that the converter would take.
    if (pos == text.size() || (text[pos] != '.' && (text[pos] < '0' || text[pos] > '9')))
        return 0.0;

    // The converter takes the longest number at the start, so "1.2.3" is
    // 1.2 and "1e" is 1; it knows no D exponent, which reads as E.
    std::array<char, FIELD_READ_CHARS> number{};
    const std::size_t length = text.copy(number.data(), number.size(), pos);
    std::replace_if(
        number.begin(), number.begin() + length, [](char c) { return c == 'd' || c == 'D'; }, 'e');
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + length, value);
    if (result.ec == std::errc::invalid_argument)  // a full stop and no digit
        return 0.0;
    // Five characters hold no number too small for a double ("1e-99" is the
    // smallest), only ones too large ("1e999").
    if (result.ec == std::errc::result_out_of_range)
        value = std::numeric_limits<double>::infinity();
    return negative ? -value : value;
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
