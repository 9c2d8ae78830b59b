// SPDX-License-Identifier: MIT
// The dissipation of a resistor position as its physical parts take it: a
// value built of two parts is two resistors, each to be rated on its own.
#ifndef BRENLOC_ENGINE_PARTPOWER_H
#define BRENLOC_ENGINE_PARTPOWER_H

#include "Report.h"
#include "StandardValuesParts.h"

#include <optional>
#include <string>
#include <vector>

// The power each part of a position takes of the position's mW, the larger
// value first as the parts are written: two in series share the current,
// two in parallel the voltage. One share for a single value.
std::vector<double> PartShares(const PartSpace& space, const Part& part, double mW);

// The fields of a position's dissipation: P_<name>_mW, the position's
// whole, marked when any of its parts takes more than the rating (W); and
// where combinations are offered, P_<name>_1_mW and P_<name>_2_mW of its
// parts (the second absent for a single value), each marked on its own,
// the aligned cell showing both joined as the parts are ("4.5||5.2").
// No space: no combinations.
void AppendDissipation(Record& row, const std::string& name, const std::string& heading, double mW,
                       const PartSpace* space, const std::optional<Part>& part, std::optional<double> rating_W);

#endif
