// SPDX-License-Identifier: MIT
#include "ValueReader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr NumberRange kAnyOhms{0.0, 1e15, true, {"ohm", RangeUnit::Prefixes::Words}};
constexpr NumberRange kDecibels{0.0, 3000.0, false, {"dB", RangeUnit::Prefixes::None}};

}  // namespace

TEST(ValueReader, ReadsEveryNotationOfItsKind) {
    const struct {
        const char* text;
        ValueKind kind;
        double value;
    } kCases[] = {
        {"+5", ValueKind::Number, 5},
        {"-0.5", ValueKind::Number, -0.5},
        {"1e+3", ValueKind::Number, 1000},
        {"2.5k", ValueKind::Number, 2500},
        {"50f", ValueKind::Number, 50e-15},
        {"0.4n", ValueKind::Number, 0.4e-9},
        {"3u", ValueKind::Number, 3e-6},
        {"10m", ValueKind::Number, 0.01},
        {"1T", ValueKind::Number, 1e12},
        {"1meg", ValueKind::Number, 1e6},
        {"1MEG", ValueKind::Number, 1e6},
        {"4.7k", ValueKind::Resistance, 4700},
        {"2k2", ValueKind::Resistance, 2200},
        {"4R7", ValueKind::Resistance, 4.7},
        {"220R", ValueKind::Resistance, 220},
        {"1M5", ValueKind::Resistance, 1.5e6},
        {"4.7k+220", ValueKind::Resistance, 4920},
        {"10k||10k", ValueKind::Resistance, 5000},
        {"1e+3+1e3", ValueKind::Resistance, 2000},  // an exponent's sign is no join
        {"+10k||0", ValueKind::Resistance, 0},      // a shorted part in parallel
        {"2.4G", ValueKind::Frequency, 2.4e9},
        {"2.4GHz", ValueKind::Frequency, 2.4e9},
        {"100hz", ValueKind::Frequency, 100},
    };
    for (const auto& c : kCases) {
        const ValueRead read = ReadValue(c.text, c.kind, {-1e15, 1e15, true, {"", RangeUnit::Prefixes::None}});
        EXPECT_EQ(read.problem, "") << c.text;
        EXPECT_DOUBLE_EQ(read.value, c.value) << c.text;
    }
}

// Reports print every digit, so that a resistance of one part must be the
// very double its decimal names, not one rounding away.
TEST(ValueReader, AResistanceOfOnePartIsExactlyItsDecimal) {
    for (const char* text : {"15.8", "0.3", "33.2", "+15.8"})
        EXPECT_EQ(ReadValue(text, ValueKind::Resistance, kAnyOhms).value, std::stod(text)) << text;
}

TEST(ValueReader, RefusesWhatIsNoValueOfItsKindInOneLine) {
    const struct {
        const char* text;
        ValueKind kind;
        const char* problem;
    } kCases[] = {
        {"", ValueKind::Number, "'' is not a number"},
        {"+-6", ValueKind::Number, "'+-6' is not a number"},
        {"inf", ValueKind::Number, "'inf' is not a number"},
        {"nan", ValueKind::Number, "'nan' is not a number"},
        {"6dB", ValueKind::Number, "'6dB' is not a number"},
        {"2k2", ValueKind::Number, "'2k2' is not a number"},  // parts' notation is for resistances
        {"1e", ValueKind::Number, "'1e' is not a number"},
        {" 5", ValueKind::Number, "' 5' is not a number"},
        {"2.4GHz", ValueKind::Resistance, "'2.4GHz' is not a resistance"},
        {"10k|10k", ValueKind::Resistance, "'10k|10k' is not a resistance"},
        {"4.7k+", ValueKind::Resistance, "'4.7k+' is not a resistance"},
        {"4.7.1k", ValueKind::Resistance, "'4.7.1k' is not a resistance"},
        {"2kk", ValueKind::Resistance, "'2kk' is not a resistance"},
        {"2.4X", ValueKind::Frequency, "'2.4X' is not a frequency"},
        {"1R", ValueKind::Frequency, "'1R' is not a frequency"},
    };
    for (const auto& c : kCases) {
        const ValueRead read = ReadValue(c.text, c.kind, kAnyOhms);
        EXPECT_TRUE(read.problem.starts_with(c.problem)) << c.text << ": " << read.problem;
        EXPECT_EQ(read.problem.find('\n'), std::string::npos);
    }
}

TEST(ValueReader, SaysWhatTheRangeAllows) {
    EXPECT_EQ(ReadValue("-10", ValueKind::Number, kDecibels).problem,
              "'-10' must be more than 0 dB and at most 3000 dB");
    EXPECT_EQ(ReadValue("0", ValueKind::Number, kDecibels).problem, "'0' must be more than 0 dB and at most 3000 dB");
    EXPECT_EQ(ReadValue("3000", ValueKind::Number, kDecibels).problem, "");
    EXPECT_EQ(ReadValue("3k", ValueKind::Number, kDecibels).problem, "");
    EXPECT_EQ(ReadValue("1e999", ValueKind::Number, kDecibels).problem,
              "'1e999' must be more than 0 dB and at most 3000 dB");
    constexpr NumberRange kOhms{1e-3, 1e9, true, {"ohm", RangeUnit::Prefixes::Words}};
    EXPECT_EQ(ReadValue("1G+1", ValueKind::Resistance, kOhms).problem,
              "'1G+1' must be at least 1 milliohm and at most 1 gigaohm");
    EXPECT_EQ(ReadValue("1m", ValueKind::Resistance, kOhms).problem, "");
    constexpr NumberRange kPercent{0.0, 100.0, false, {"%", RangeUnit::Prefixes::None}, false};
    EXPECT_EQ(ReadValue("100", ValueKind::Number, kPercent).problem, "'100' must be more than 0 % and less than 100 %");
}

TEST(ValueReader, ReadsWholeNumbersWithTheSameRules) {
    const struct {
        const char* text;
        long long low, high, value;
    } kGood[] = {
        {"+5", 1, 50, 5},
        {"10k", 1, 10000000, 10000},
        {"1e4", 1, 10000000, 10000},
        {"2.5k", 1, 10000000, 2500},
        {"9223372036854775807", 0, 9223372036854775807LL, 9223372036854775807LL},
        {"-3", -5, 5, -3},
    };
    for (const auto& c : kGood) {
        const WholeRead read = ReadWholeNumber(c.text, c.low, c.high);
        EXPECT_EQ(read.problem, "") << c.text;
        EXPECT_EQ(read.value, c.value) << c.text;
    }
    for (const char* text : {"0", "51", "2.5", "1e99", "99999999999999999999"})
        EXPECT_EQ(ReadWholeNumber(text, 1, 50).problem,
                  "'" + std::string(text) + "' must be a whole number from 1 to 50");
    EXPECT_EQ(ReadWholeNumber("five", 1, 50).problem, "'five' is not a number");
}

TEST(ValueReader, QuotesAnArgumentOnOneLineAndCutsALongOne) {
    EXPECT_EQ(QuotedText("6\n7\\\x01"), "'6\\n7\\\\\\x01'");
    const std::string longText(131000, '1');
    EXPECT_EQ(QuotedText(longText), "'" + std::string(40, '1') + "...' (131000 characters, cut)");
    // A cut never splits a character of several bytes.
    std::string accents;
    for (int i = 0; i < 50; ++i)
        accents += "\xc3\xa9";
    std::string kept;
    for (int i = 0; i < 40; ++i)
        kept += "\xc3\xa9";
    EXPECT_EQ(QuotedText(accents), "'" + kept + "...' (50 characters, cut)");
    // Nor does a byte out of place make a longer text pass for a short one.
    EXPECT_EQ(QuotedText(std::string(100, '\xa4')), "'" + std::string(40, '\xa4') + "...' (100 characters, cut)");
}
