// SPDX-License-Identifier: MIT
#include "PartPower.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// A share to four significant digits without an exponent, which would read
// as a part of the pair ("1.2e-05+3.4"); below a nanowatt, where the zeros
// take the room, to three.
std::string ShareText(double mW) {
    if (!(mW > 0.0) || !std::isfinite(mW))
        return RoundedText(mW, 4);
    const int digits = mW < 1e-6 ? 3 : 4;
    const int decimals = digits - 1 - static_cast<int>(std::floor(std::log10(mW)));
    // Above 9999 the digits past the fourth are rounded off, not written.
    const double rounded = decimals < 0 ? std::round(mW * std::pow(10.0, decimals)) / std::pow(10.0, decimals) : mW;
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", std::clamp(decimals, 0, 20), rounded);
    std::string shown = text;
    if (shown.find('.') != std::string::npos) {
        shown.erase(shown.find_last_not_of('0') + 1);
        if (shown.back() == '.')
            shown.pop_back();
    }
    return shown;
}

}  // namespace

std::vector<double> PartShares(const PartSpace& space, const Part& part, double mW) {
    if (part.join == Part::Join::Single || part.larger < 0)
        return {mW};
    const double larger = space.value(part.larger), smaller = space.value(part.smaller);
    if (part.join == Part::Join::Series)
        return {mW * larger / (larger + smaller), mW * smaller / (larger + smaller)};
    return {mW * part.ohms / larger, mW * part.ohms / smaller};
}

void AppendDissipation(Record& row, const std::string& name, const std::string& heading, double mW,
                       const PartSpace* space, const std::optional<Part>& part, std::optional<double> rating_W) {
    const bool pairs = space != nullptr && space->combine();
    const std::vector<double> shares = pairs && part ? PartShares(*space, *part, mW) : std::vector{mW};
    const auto over = [&](double share) { return rating_W && share / 1000.0 > *rating_W; };
    Field whole = NumberField("P_" + name + "_mW", mW, 4).Shown(heading, "mW", 9, 1);
    whole.markable = rating_W.has_value();
    for (double share : shares)
        whole.marked = whole.marked || over(share);
    if (shares.size() == 2 && mW > 0.0) {
        const char* join = part->join == Part::Join::Series ? "+" : "||";
        whole.shown = ShareText(shares[0]) + join + ShareText(shares[1]);
    }
    row.push_back(whole);
    if (!pairs)
        return;
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string key = "P_" + name + "_" + std::to_string(i + 1) + "_mW";
        // An absent second part keeps its CSV columns, so that every row has the same.
        Field share = i < shares.size() ? NumberField(key, shares[i], 4) : AbsentField(key, true);
        share.markable = rating_W.has_value();
        share.marked = i < shares.size() && over(shares[i]);
        row.push_back(share);
    }
}
