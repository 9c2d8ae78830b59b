// SPDX-License-Identifier: MIT
// The command line of brenloc-pad, read and checked in full before anything
// is computed.
#ifndef BRENLOC_PAD_PADOPTIONS_H
#define BRENLOC_PAD_PADOPTIONS_H

#include "PadRequest.h"

#include <string>
#include <vector>

// The topologies' names as --topology spells them, the default marked
// "(default)" when asked.
std::string TopologyNames(bool markDefault);
// The series' names as a list: "E3, E6, ... or E192".
std::string SeriesNames();

struct ParsedOptions {
    PadOptions options;
    std::string error;  // empty when the command line is good
};

ParsedOptions ParseOptions(const std::vector<std::string>& arguments);

#endif
