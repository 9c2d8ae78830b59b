// SPDX-License-Identifier: MIT
#include "FakeFieldPanel.h"
#include "PiAttenuator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using Log = std::vector<FakeFieldPanel::Access>;

TEST(OnAttenToRes, ReadsComputesAndWritesInOrder) {
    FakeFieldPanel panel;
    panel.fields = {{IDC_ATTEN_DB, "6"}, {IDC_INPUT_DBM, "10"}, {IDC_R2_OUT, "junk"}};
    OnAttenToRes(panel);
    const Log expected = {
        {'r', IDC_ATTEN_DB, "6"},    {'w', IDC_R1, "37.4"},        {'w', IDC_R2_IN, "150.5"},
        {'w', IDC_R2_OUT, "150.5"},  {'r', IDC_INPUT_DBM, "10"},   {'w', IDC_ZO, "50.0"},
        {'w', IDC_INPUT_MW, "10.0"}, {'w', IDC_OUTPUT_DBM, "4.0"}, {'w', IDC_PD_R1, "3.3"},
        {'w', IDC_PD_R2_IN, "3.3"},  {'w', IDC_PD_R2_OUT, "0.8"},  {'w', IDC_PD_TOTAL, "7.5"},
    };
    EXPECT_EQ(panel.log, expected);
}

TEST(OnAttenToRes, EmptyFieldsReadAsZeroAndOnlyFiveCharactersCount) {
    struct Case {
        const char* atten;
        const char* power;
        std::map<int, std::string> shown;
    };
    const Case cases[] = {
        // An empty power field is 0 dBm.
        {"20",
         "",
         {{IDC_R1, "247.5"},
          {IDC_R2_IN, "61.1"},
          {IDC_R2_OUT, "61.1"},
          {IDC_INPUT_MW, "1.0"},
          {IDC_OUTPUT_DBM, "-20.0"},
          {IDC_PD_R1, "0.2"},
          {IDC_PD_R2_IN, "0.8"},
          {IDC_PD_R2_OUT, "0.0"},
          {IDC_PD_TOTAL, "1.0"},
          {IDC_ZO, "50.0"}}},
        // Only five characters are read: 6.0206 is taken as 6.020, 123456 as 12345.
        {"6.0206", "0", {{IDC_ATTEN_DB, "6.0206"}, {IDC_R1, "37.5"}, {IDC_OUTPUT_DBM, "-6.0"}}},
        {"123456", "0", {{IDC_ATTEN_DB, "123456"}, {IDC_OUTPUT_DBM, "-12345.0"}}},
        // An empty attenuation is 0 dB: a through connection, its impedance 0/0.
        {"",
         "3",
         {{IDC_R1, "0.0"},
          {IDC_R2_IN, "inf"},
          {IDC_R2_OUT, "inf"},
          {IDC_ZO, "nan"},
          {IDC_INPUT_MW, "2.0"},
          {IDC_OUTPUT_DBM, "3.0"},
          {IDC_PD_R1, "nan"},
          {IDC_PD_R2_IN, "nan"},
          {IDC_PD_R2_OUT, "nan"},
          {IDC_PD_TOTAL, "nan"}}},
    };
    for (const auto& c : cases) {
        FakeFieldPanel panel;
        panel.fields = {{IDC_ATTEN_DB, c.atten}, {IDC_INPUT_DBM, c.power}};
        OnAttenToRes(panel);
        for (const auto& [id, text] : c.shown)
            EXPECT_EQ(panel.fields[id], text) << "attenuation \"" << c.atten << "\", field " << id;
    }
}

TEST(OnResToAtten, ReadsComputesAndWritesInOrder) {
    FakeFieldPanel panel;
    panel.fields = {{IDC_R1, "37.4"}, {IDC_R2_IN, "150.5"}, {IDC_INPUT_DBM, "10"}, {IDC_R2_OUT, "junk"}};
    OnResToAtten(panel);
    const Log expected = {
        {'r', IDC_R1, "37.4"},      {'r', IDC_R2_IN, "150.5"},   {'w', IDC_R2_OUT, "150.5"},
        {'w', IDC_R2_IN, "150.5"},  {'w', IDC_ATTEN_DB, "6.0"},  {'w', IDC_ZO, "50.0"},
        {'r', IDC_INPUT_DBM, "10"}, {'w', IDC_INPUT_MW, "10.0"}, {'w', IDC_OUTPUT_DBM, "4.0"},
        {'w', IDC_PD_R1, "3.3"},    {'w', IDC_PD_R2_IN, "3.3"},  {'w', IDC_PD_R2_OUT, "0.8"},
        {'w', IDC_PD_TOTAL, "7.5"},
    };
    EXPECT_EQ(panel.log, expected);
}

TEST(OnResToAtten, UsesAndKeepsOnlyFiveCharactersOfR2) {
    FakeFieldPanel panel;
    panel.fields = {{IDC_R1, "37.4000001"}, {IDC_R2_IN, "150.476"}, {IDC_INPUT_DBM, "10"}};
    OnResToAtten(panel);
    EXPECT_EQ(panel.fields[IDC_R2_IN], "150.4");
    EXPECT_EQ(panel.fields[IDC_R2_OUT], "150.4");
    EXPECT_EQ(panel.fields[IDC_R1], "37.4000001");  // read in part, never rewritten
    EXPECT_EQ(panel.fields[IDC_ATTEN_DB], "6.0");
}

TEST(Commands, AnyBytesInAnyFieldAreReadAtMostFiveCharactersAtATime) {
    const std::string inputs[] = {
        std::string(100000, '9'),
        "\x01\x02\x7f\x1b[",
        "\xff\xfe\x80\xa0\xe9",
        "\t\t  ",
        std::string("12\0"
                    "34",
                    5),
        "-1e999",
        "1e308",
        "---..",
    };
    for (const auto& text : inputs) {
        for (auto command : {&OnAttenToRes, &OnResToAtten}) {
            FakeFieldPanel panel;
            for (int id : {IDC_ATTEN_DB, IDC_INPUT_DBM, IDC_R1, IDC_R2_IN, IDC_R2_OUT, IDC_INPUT_MW})
                panel.fields[id] = text;
            command(panel);
            for (const auto& access : panel.log) {
                if (access.kind == 'r') {
                    EXPECT_LE(access.text.size(), 5u);
                }
            }
            EXPECT_FALSE(panel.log.empty());
        }
    }
}

TEST(Commands, AFieldThatFillsTheWholeBufferIsCutAtFiveCharacters) {
    // A panel that ignores the terminator rule must not make the reader run on.
    class Overfilling : public FieldPanel {
    public:
        int GetDlgItemText(int, char* buffer, int count) override {
            std::memset(buffer, '7', static_cast<std::size_t>(count));
            return count;
        }
        void SetDlgItemText(int id, const char* text) override { written[id] = text; }
        std::map<int, std::string> written;
    } panel;
    OnResToAtten(panel);
    EXPECT_EQ(panel.written[IDC_R2_IN], "77777");
    EXPECT_EQ(ReadField(panel, IDC_R1).number, 77777.0);
}

TEST(WriteField, WritesHugeValuesInFull) {
    FakeFieldPanel panel;
    WriteField(panel, IDC_ZO, 1e50);
    EXPECT_EQ(panel.fields[IDC_ZO].size(), 53u);
    WriteField(panel, IDC_ZO, -1.7976931348623157e308);
    EXPECT_EQ(panel.fields[IDC_ZO].size(), 312u);
}

}  // namespace
