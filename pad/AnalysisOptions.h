// SPDX-License-Identifier: MIT
// The options that say how real parts behave: their tolerance, a Monte
// Carlo run, the ranking by worst case, and a Touchstone file of the pad
// with the parasitics of a chip size.
#ifndef BRENLOC_PAD_ANALYSISOPTIONS_H
#define BRENLOC_PAD_ANALYSISOPTIONS_H

#include "AnalysisRequest.h"

#include <string>
#include <string_view>
#include <vector>

// How many values an option of this group takes (0 for a flag), or -1 when
// the option is not one of them.
int AnalysisOptionValues(std::string_view name);
// Takes the option and its values; the error, empty when they are good.
std::string TakeAnalysisOption(AnalysisOptions& o, std::string_view name, const std::vector<std::string>& values);
// Checks the options together once all are read; `netlist`: the SPICE
// netlist is asked for, which takes the parasitics too.
std::string CheckAnalysisOptions(const AnalysisOptions& o, bool netlist);

#endif
