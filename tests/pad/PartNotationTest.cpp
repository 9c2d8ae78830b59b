// SPDX-License-Identifier: MIT
#include "PartNotation.h"

#include <gtest/gtest.h>

#include <limits>

TEST(OhmsText, WritesEngineeringNotationAndLeavesTheNonFiniteAsTheyAre) {
    const struct {
        double ohms;
        int digits;
        const char* text;
    } kCases[] = {
        {4700, 3, "4.7k"},
        {0.1, 3, "0.1"},
        {1e6, 3, "1M"},
        {383728.4, 6, "383.728k"},
        {std::numeric_limits<double>::infinity(), 6, "inf"},  // an open arm
        {0, 3, "0"},                                          // a shorted one
    };
    for (const auto& c : kCases)
        EXPECT_EQ(OhmsText(c.ohms, c.digits), c.text) << c.ohms;
}
