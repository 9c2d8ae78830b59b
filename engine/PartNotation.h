// SPDX-License-Identifier: MIT
// How resistances are written for people: engineering notation with the
// prefixes k, M, G and T and a decimal point (4.7k, 100k, 1M), plain below
// one ohm (0.1), never an exponent; two parts joined by + in series and ||
// in parallel.
#ifndef BRENLOC_ENGINE_PARTNOTATION_H
#define BRENLOC_ENGINE_PARTNOTATION_H

#include "StandardValuesParts.h"

#include <string>

// A standard value, exactly as its digits are.
std::string ValueText(const DecimalValue& value);
// A part: 4.7k, 4.7k+220, 10k||10k (the larger value first).
std::string PartText(const PartSpace& space, const Part& part);
// Any resistance to that many significant digits; values beyond the
// prefixes (below 1 milliohm, from 1000 teraohms) in exponent form.
std::string OhmsText(double ohms, int digits);

#endif
