// SPDX-License-Identifier: MIT
// The preferred resistor values of IEC 60063: series E3 to E192, each a list
// of mantissas repeated in every decade.
#ifndef BRENLOC_ENGINE_STANDARDVALUES_H
#define BRENLOC_ENGINE_STANDARDVALUES_H

#include <span>
#include <string_view>

struct ESeries {
    std::string_view name;           // "E24"
    std::span<const int> mantissas;  // three digits, 100 for 1.00, rising
};

// The series in order of size, E3 first.
std::span<const ESeries> AllSeries();
// The series of that name (case-insensitive), or nullptr.
const ESeries* FindSeries(std::string_view name);

// The decades a series is offered in, by the power of ten of their first
// value: {-1, 8} runs from 0.1 ohm up to the decade below 1 gigaohm.
struct DecadeRange {
    int lowest;
    int highest;
};
inline constexpr DecadeRange kStandardDecades{-1, 8};

// A standard value as its decimal form: mantissa * 10^(exponent - 2).
struct DecimalValue {
    int mantissa;  // three digits, 100 to 999
    int exponent;  // the decade, 0 for 1.00 to 9.99
};

// Number of values over the decades; index 0 is the lowest decade's 1.00.
int ValueCount(const ESeries& series, DecadeRange decades = kStandardDecades);
DecimalValue DecimalAt(const ESeries& series, int index, DecadeRange decades = kStandardDecades);
// The value at an index, in ohms, rounded once from its decimal form.
double ValueAt(const ESeries& series, int index, DecadeRange decades = kStandardDecades);
// Index of the largest value not above ohms, -1 if ohms is below them all.
int IndexAtOrBelow(const ESeries& series, double ohms, DecadeRange decades = kStandardDecades);
// value * 10^exponent, rounded once, for |exponent| up to 15.
double ScaledByPowerOfTen(double value, int exponent);

#endif
