// SPDX-License-Identifier: MIT
// The two conversions between a field's text and a number. Both are
// independent of the process locale: the full stop is the decimal separator
// whatever the user's regional settings are.
#ifndef BRENLOC_CORE_FIELDTEXT_H
#define BRENLOC_CORE_FIELDTEXT_H

#include <cstddef>
#include <span>
#include <string_view>

// Number rule, for the first FIELD_READ_CHARS characters of a field's text,
// all that is ever read of it: leading white space skipped, then an
// optional sign, decimal digits with at most one full stop and an optional
// exponent (d, D, e or E, optional sign, digits), taken as far as they fit.
// Text with no leading number reads as 0; a number too large for a double
// reads as infinity.
double ReadNumber(std::string_view text);

// Longest text FormatNumber can produce: sign, 309 integer digits, ".d".
inline constexpr std::size_t NUMBER_TEXT_MAX = 1 + 309 + 2;

// Text rule: fixed point with one decimal, like "%.1f" in the C locale;
// "inf", "-inf" and "nan" for the non-finite values. Writes a zero-terminated
// text into buffer (which must hold NUMBER_TEXT_MAX + 1 characters) and
// returns its length.
std::size_t FormatNumber(double value, std::span<char, NUMBER_TEXT_MAX + 1> buffer);

#endif
