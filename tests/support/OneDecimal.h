// SPDX-License-Identifier: MIT
#ifndef TESTS_SUPPORT_ONEDECIMAL_H
#define TESTS_SUPPORT_ONEDECIMAL_H

#include <string>

// The text the core writes for a number, checked against the length the
// writer reports.
std::string OneDecimal(double value);

#endif
