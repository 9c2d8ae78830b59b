// SPDX-License-Identifier: MIT
// A reader of Touchstone 1.1 files written from the format's own rules and
// sharing nothing with the program's writer, so that each checks the other.
#ifndef BRENLOC_TESTS_PAD_TOUCHSTONEREADER_H
#define BRENLOC_TESTS_PAD_TOUCHSTONEREADER_H

#include <complex>
#include <string>
#include <vector>

struct TouchstoneData {
    double reference = 50.0;                                        // ohms, every port
    std::vector<double> frequencies_Hz;                             // rising
    std::vector<std::vector<std::vector<std::complex<double>>>> s;  // [point][row][column]
};

// The network data of a file with `ports` ports (the N of its .sNp name).
// Throws std::runtime_error naming what breaks the format.
TouchstoneData ReadTouchstone(const std::string& text, int ports);

#endif
