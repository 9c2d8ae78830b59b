// SPDX-License-Identifier: MIT
// The preferred resistor values of IEC 60063: series E3 to E192, each a list
// of mantissas repeated in every decade.
#ifndef BRENLOC_CORE_STANDARDVALUES_H
#define BRENLOC_CORE_STANDARDVALUES_H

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

// Values are offered from 10 milliohms up to the decade below 1 teraohm.
inline constexpr int kLowestDecade = -2;   // 1.00e-2 ohm
inline constexpr int kHighestDecade = 11;  // 9.xx e11 ohm

// Number of values over all decades; index 0 is 10 milliohms.
int ValueCount(const ESeries& series);
// The value at an index, in ohms, rounded once from its decimal form.
double ValueAt(const ESeries& series, int index);
// Index of the largest value not above ohms, -1 if ohms is below them all.
int IndexAtOrBelow(const ESeries& series, double ohms);

#endif
