// SPDX-License-Identifier: MIT
// The field reader against an independent reading of the number rule, over
// every text of up to five characters (all a field ever yields) from an
// alphabet of the characters that steer the rule, under the C locale and a
// comma-decimal one.
//
// The independent reading leaves the conversion to the C library: strtod_l
// in the "C" locale, after the two things the rule decides differently from
// it: a d or D starts an exponent like e does, and the library's own
// extensions (hexadecimal, "inf", "nan") are no numbers.
#include "FakeFieldPanel.h"
#include "PiAttenuator.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cstdint>
#include <locale.h>
#include <locale>
#include <string>
#include <string_view>

namespace {

// Digits for leading zeros, rounding and carries; both separators; signs;
// the four exponent letters; all six white-space characters; a letter that
// is no part of a number but makes strtod read hexadecimal after "0".
constexpr char kAlphabet[] = "0159.,+-eEdD \t\n\r\v\fx";
constexpr int kAlphabetSize = sizeof kAlphabet - 1;

double IndependentReading(const std::string& text, locale_t cLocale) {
    std::string number;
    std::size_t pos = text.find_first_not_of(" \t\n\r\v\f");
    if (pos == std::string::npos)
        return 0.0;
    // Only characters of the rule's grammar reach strtod; it finds where
    // the number ends among them.
    const std::string_view grammar = "0123456789.+-eEdD";
    for (; pos < text.size() && grammar.find(text[pos]) != std::string_view::npos; ++pos)
        number += text[pos] == 'd' || text[pos] == 'D' ? 'e' : text[pos];
    return strtod_l(number.c_str(), nullptr, cLocale);
}

// Shortest round-trip text, whatever the locale.
std::string Shown(double value) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

class FieldReaderDifferential : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
        ASSERT_NE(cLocale, nullptr);
        ASSERT_NE(std::setlocale(LC_ALL, GetParam()), nullptr)
            << "the " << GetParam() << " locale is missing: generate it (test.sh does)";
        std::locale::global(std::locale(GetParam()));
    }
    void TearDown() override {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
        if (cLocale != nullptr)
            freelocale(cLocale);
    }
    locale_t cLocale = nullptr;
};

TEST_P(FieldReaderDifferential, AgreesOnEveryShortText) {
    FakeFieldPanel panel;
    std::string& text = panel.fields[IDC_ATTEN_DB];
    int disagreements = 0;
    for (int length = 0; length <= FIELD_READ_CHARS; ++length) {
        long count = 1;
        for (int i = 0; i < length; ++i)
            count *= kAlphabetSize;
        for (long index = 0; index < count; ++index) {
            text.clear();
            for (long rest = index, i = 0; i < length; ++i, rest /= kAlphabetSize)
                text += kAlphabet[rest % kAlphabetSize];

            panel.log.clear();
            const double read = ReadField(panel, IDC_ATTEN_DB).number;
            const double expected = IndependentReading(text, cLocale);
            // Bit for bit, so that a lost sign of zero counts too.
            if (std::bit_cast<std::uint64_t>(read) != std::bit_cast<std::uint64_t>(expected)) {
                ADD_FAILURE() << ::testing::PrintToString(text) << " reads as " << Shown(read) << ", expected "
                              << Shown(expected);
                if (++disagreements == 20)
                    FAIL() << "giving up after 20 disagreements";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, FieldReaderDifferential, ::testing::Values("C", "de_DE.UTF-8"),
                         [](const auto& info) { return std::string(info.param[0] == 'C' ? "C" : "CommaDecimal"); });

}  // namespace
