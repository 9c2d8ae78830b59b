// SPDX-License-Identifier: MIT
#include "FieldText.h"
#include "OneDecimal.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <locale>
#include <random>
#include <string>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct ReadCase {
    const char* text;
    double expected;
};

const ReadCase kReadCases[] = {
    {"6", 6},
    {"6.020", 6.02},
    {"-3", -3},
    {"+2.5", 2.5},
    {"1d2", 100},
    {"1D2", 100},
    {"1e2", 100},
    {"1E-2", 0.01},
    {"5e+1", 50},
    {"12abc", 12},
    {" 7", 7},
    {"\t\n\r 7", 7},
    {"abc", 0},
    {"", 0},
    {"   ", 0},
    {"-", 0},
    {".", 0},
    {"-.", 0},
    {".5", 0.5},
    {"5.", 5},
    {"1.2.3", 1.2},
    {"1e", 1},
    {"1e+", 1},
    {"1ex", 1},
    {"inf", 0},
    {"-inf", 0},
    {"nan", 0},
    {"0x10", 0},
    {"6,5", 6},
    {"1e999", kInf},
    {"1d999", kInf},
    {"1e-99", 1e-99},
    {"00012", 12},
    {"0.000", 0},
    {"- 5", 0},
    {"+-5", 0},
    {"\x80"
     "5",
     0},
    // Only the first five characters count, as only they are ever read.
    {"6.0206", 6.02},
    {"123456", 12345},
    {"-1e999", -1e99},
    {"2.5e+1", 2.5},
    {"      7", 0},
    {"1797693134862315708145", 17976},
};

void ExpectReadCases() {
    for (const auto& c : kReadCases) {
        const double value = ReadNumber(c.text);
        if (std::isinf(c.expected))
            EXPECT_EQ(value, c.expected) << '"' << c.text << '"';
        else
            EXPECT_DOUBLE_EQ(value, c.expected) << '"' << c.text << '"';
    }
}

const std::pair<double, const char*> kFormatCases[] = {
    {37.35, "37.4"},  // the nearest double lies above the tie
    {0.25, "0.2"},    // an exact tie rounds as printf rounds it, to even
    {0.35, "0.3"},    // the nearest double lies below the tie
    {0, "0.0"},
    {-0.0, "-0.0"},
    {-0.04, "-0.0"},
    {-17.6, "-17.6"},
    {1234567.0, "1234567.0"},
    {kInf, "inf"},
    {-kInf, "-inf"},
    {std::numeric_limits<double>::quiet_NaN(), "nan"},
    {-std::numeric_limits<double>::quiet_NaN(), "nan"},
};

void ExpectFormatCases() {
    for (const auto& [value, text] : kFormatCases)
        EXPECT_EQ(OneDecimal(value), text) << value;
    const std::string big = OneDecimal(1e50);
    EXPECT_EQ(big.size(), 53u);
    EXPECT_EQ(big, "100000000000000007629769841091887003294964970946560.0");
    EXPECT_EQ(OneDecimal(-std::numeric_limits<double>::max()).size(), NUMBER_TEXT_MAX);
}

TEST(NumberRule, ReadsTheLeadingNumberAndIgnoresTheRest) { ExpectReadCases(); }

TEST(TextRule, WritesOneDecimalFixedPoint) { ExpectFormatCases(); }

TEST(TextRule, AgreesWithPrintfInTheCLocale) {
    std::mt19937_64 random(20261221);
    std::uniform_real_distribution<double> exponent(-6, 30);
    std::array<char, 400> expected{};
    for (int i = 0; i < 20000; ++i) {
        double value = std::pow(10.0, exponent(random));
        if (i % 3 == 0)
            value = std::round(value * 20) / 20;  // ties and near-ties at the second decimal
        if (i % 2 == 0)
            value = -value;
        std::snprintf(expected.data(), expected.size(), "%.1f", value);
        ASSERT_EQ(OneDecimal(value), expected.data()) << value;
    }
}

// A toolkit sets the user's locale at start-up; the rules must not follow it.
class CommaDecimalLocale : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef _WIN32
        // The C runtime names locales by language and country; this
        // toolchain's C++ library knows only the classic locale.
        if (std::setlocale(LC_ALL, "German_Germany.1252") == nullptr)
            FAIL() << "the C runtime has no German locale";
#else
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
            FAIL() << "the de_DE.UTF-8 locale is missing: generate it (test.sh does)";
        std::locale::global(std::locale("de_DE.UTF-8"));
#endif
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", 1.5);
        ASSERT_STREQ(text, "1,5") << "the locale did not take effect";
    }
    void TearDown() override {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
    }
};

TEST_F(CommaDecimalLocale, BothRulesKeepTheFullStop) {
    ExpectReadCases();
    ExpectFormatCases();
}

}  // namespace
