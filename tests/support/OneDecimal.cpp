// SPDX-License-Identifier: MIT
#include "OneDecimal.h"

#include "FieldText.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

std::string OneDecimal(double value) {
    std::array<char, NUMBER_TEXT_MAX + 1> text{};
    const std::size_t length = FormatNumber(value, text);
    EXPECT_EQ(length, std::strlen(text.data()));
    return text.data();
}
