// SPDX-License-Identifier: MIT
#include "StandardValues.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// E3 to E24 keep their historic values, which are not all the rounded
// powers of ten; E48 to E192 are the powers rounded to three digits, except
// 9.20 in E192 (the power is 9.19).
constexpr int E3[] = {100, 220, 470};
constexpr int E6[] = {100, 150, 220, 330, 470, 680};
constexpr int E12[] = {100, 120, 150, 180, 220, 270, 330, 390, 470, 560, 680, 820};
constexpr int E24[] = {100, 110, 120, 130, 150, 160, 180, 200, 220, 240, 270, 300,
                       330, 360, 390, 430, 470, 510, 560, 620, 680, 750, 820, 910};
constexpr int E48[] = {100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169, 178, 187, 196, 205,
                       215, 226, 237, 249, 261, 274, 287, 301, 316, 332, 348, 365, 383, 402, 422, 442,
                       464, 487, 511, 536, 562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
constexpr int E96[] = {100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
                       147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
                       215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
                       316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
                       464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
                       681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};
constexpr int E192[] = {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123, 124, 126, 127, 129,
    130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152, 154, 156, 158, 160, 162, 164, 165, 167,
    169, 172, 174, 176, 178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218,
    221, 223, 226, 229, 232, 234, 237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284,
    287, 291, 294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361, 365, 370,
    374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448, 453, 459, 464, 470, 475, 481,
    487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556, 562, 569, 576, 583, 590, 597, 604, 612, 619, 626,
    634, 642, 649, 657, 665, 673, 681, 690, 698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816,
    825, 835, 845, 856, 866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

constexpr std::array<ESeries, 7> SERIES = {{
    {"E3", E3},
    {"E6", E6},
    {"E12", E12},
    {"E24", E24},
    {"E48", E48},
    {"E96", E96},
    {"E192", E192},
}};

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::span<const ESeries> AllSeries() { return SERIES; }

const ESeries* FindSeries(std::string_view name) {
    const auto sameName = [name](const ESeries& series) {
        return std::equal(name.begin(), name.end(), series.name.begin(), series.name.end(),
                          [](char typed, char standard) { return Upper(typed) == standard; });
    };
    const auto found = std::find_if(SERIES.begin(), SERIES.end(), sameName);
    return found == SERIES.end() ? nullptr : &*found;
}

int ValueCount(const ESeries& series, DecadeRange decades) {
    return static_cast<int>(series.mantissas.size()) * (decades.highest - decades.lowest + 1);
}

DecimalValue DecimalAt(const ESeries& series, int index, DecadeRange decades) {
    const int perDecade = static_cast<int>(series.mantissas.size());
    return {series.mantissas[static_cast<std::size_t>(index % perDecade)], decades.lowest + index / perDecade};
}

double ScaledByPowerOfTen(double value, int exponent) {
    // Powers of ten up to 10^22 are exact, so this rounds once.
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double scale = kPowersOfTen[static_cast<std::size_t>(std::abs(exponent))];
    return exponent < 0 ? value / scale : value * scale;
}

double ValueAt(const ESeries& series, int index, DecadeRange decades) {
    const DecimalValue d = DecimalAt(series, index, decades);
    return ScaledByPowerOfTen(d.mantissa, d.exponent - 2);
}

int IndexAtOrBelow(const ESeries& series, double ohms, DecadeRange decades) {
    int low = -1;
    int high = ValueCount(series, decades);  // ValueAt(low) <= ohms < ValueAt(high)
    while (high - low > 1) {
        const int mid = low + (high - low) / 2;
        if (ValueAt(series, mid, decades) <= ohms)
            low = mid;
        else
            high = mid;
    }
    return low;
}
