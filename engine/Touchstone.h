// SPDX-License-Identifier: MIT
// Touchstone 1.1 files of a network's S-parameters: frequencies in Hz,
// real and imaginary parts, one reference resistance for every port.
#ifndef BRENLOC_ENGINE_TOUCHSTONE_H
#define BRENLOC_ENGINE_TOUCHSTONE_H

#include "Network.h"

#include <string>
#include <string_view>
#include <vector>

// ".s2p" for two ports, ".s3p" for three.
std::string TouchstoneExtension(const Network& network);

// The whole file: `comment` as "!" lines (one per line of it), the option
// line "# Hz S RI R <reference>", then one data set per frequency. The
// S-parameters are referenced to `reference` at every port, whatever the
// ports' own impedances, since the format has one resistance for all.
// Every number is the shortest text that reads back to the same double.
std::string TouchstoneText(const Network& network, const std::vector<double>& frequencies_Hz, double reference,
                           std::string_view comment);

#endif
