// SPDX-License-Identifier: MIT
// Readers of Touchstone 1.1 and 2.0 files written from the format's own
// rules and sharing nothing with the program's writer, so that each checks
// the other.
#ifndef BRENLOC_TESTS_PAD_TOUCHSTONEREADER_H
#define BRENLOC_TESTS_PAD_TOUCHSTONEREADER_H

#include <complex>
#include <string>
#include <vector>

struct TouchstoneData {
    double reference = 50.0;                                        // ohms, every port (2.0: the option line's)
    std::vector<double> references;                                 // 2.0: each port's, from [Reference]
    std::vector<double> frequencies_Hz;                             // rising
    std::vector<std::vector<std::vector<std::complex<double>>>> s;  // [point][row][column]
};

// The network data of a file with `ports` ports (the N of its .sNp name).
// Throws std::runtime_error naming what breaks the format.
TouchstoneData ReadTouchstone(const std::string& text, int ports);

// A 2.0 file, whose keywords state the ports: [Version] 2.0 first, then the
// option line, [Number of Ports], for two ports [Two-Port Data Order],
// [Number of Frequencies] and [Reference] (optional, every port's), then
// [Network Data] with exactly that many data sets and [End] last. Throws
// std::runtime_error naming the keyword missing or out of place.
TouchstoneData ReadTouchstone2(const std::string& text);

#endif
