// SPDX-License-Identifier: MIT
// Touchstone files of a network's S-parameters: frequencies in Hz, real
// and imaginary parts. Version 1.1 has one reference resistance for every
// port, so it refers the data to the input's impedance; version 2.0 names
// each port's own in [Reference] and refers the data to it.
#ifndef BRENLOC_ENGINE_TOUCHSTONE_H
#define BRENLOC_ENGINE_TOUCHSTONE_H

#include "Network.h"

#include <string>
#include <string_view>
#include <vector>

enum class TouchstoneVersion { V1_1, V2_0 };

// ".s2p" for two ports, ".s5p" for five.
std::string TouchstoneExtension(std::size_t ports);

// Empty when the file's name ends in the extension of its port count, in
// any case; else why it is refused, naming the extension it needs. Tools
// take the port count from the name, so a file that contradicts it is read
// wrong. A device or a pipe (/dev/stdout) has no extension to keep.
std::string TouchstoneNameProblem(const std::string& path, std::size_t ports);

// The whole file: `comment` as "!" lines (one per line of it), a comment
// naming each port's impedance and the reference the data is given in, the
// option line "# Hz S RI R <Zin>" (2.0: between [Version] and the keywords
// that state the ports, the frequencies and each port's reference), then
// one data set per frequency. Every number is the shortest text that reads
// back to the same double.
std::string TouchstoneText(const Network& network, const std::vector<double>& frequencies_Hz, TouchstoneVersion version,
                           std::string_view comment);

#endif
