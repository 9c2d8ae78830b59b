// SPDX-License-Identifier: MIT
// Both calculations as a user runs them: values typed into the fields, a
// click on the button, the results read back from the fields.
#include "CalculatorDriver.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Texts = std::vector<std::pair<int, const char*>>;

struct Request {
    const char* name;
    Texts typed;
    int button;
    Texts shown;
};

const Request kRequests[] = {
    {"design of a 6 dB pad at 10 dBm",
     {{IDC_ATTEN_DB, "6"}, {IDC_INPUT_DBM, "10"}},
     IDC_ATTEN_TO_RES,
     {{IDC_R1, "37.4"},
      {IDC_R2_IN, "150.5"},
      {IDC_R2_OUT, "150.5"},
      {IDC_ZO, "50.0"},
      {IDC_INPUT_MW, "10.0"},
      {IDC_OUTPUT_DBM, "4.0"},
      {IDC_PD_R1, "3.3"},
      {IDC_PD_R2_IN, "3.3"},
      {IDC_PD_R2_OUT, "0.8"},
      {IDC_PD_TOTAL, "7.5"},
      {IDC_ATTEN_DB, "6"},
      {IDC_INPUT_DBM, "10"}}},
    {"design of a 20 dB pad with the power field empty (0 dBm)",
     {{IDC_ATTEN_DB, "20"}},
     IDC_ATTEN_TO_RES,
     {{IDC_R1, "247.5"},
      {IDC_R2_IN, "61.1"},
      {IDC_R2_OUT, "61.1"},
      {IDC_INPUT_MW, "1.0"},
      {IDC_OUTPUT_DBM, "-20.0"},
      {IDC_PD_R1, "0.2"},
      {IDC_PD_R2_IN, "0.8"},
      {IDC_PD_R2_OUT, "0.0"},
      {IDC_PD_TOTAL, "1.0"}}},
    {"analysis of 37.4 and 150.5 ohms at 10 dBm",
     {{IDC_R1, "37.4"}, {IDC_R2_IN, "150.5"}, {IDC_INPUT_DBM, "10"}},
     IDC_RES_TO_ATTEN,
     {{IDC_R2_OUT, "150.5"},
      {IDC_ATTEN_DB, "6.0"},
      {IDC_ZO, "50.0"},
      {IDC_OUTPUT_DBM, "4.0"},
      {IDC_PD_TOTAL, "7.5"},
      {IDC_R1, "37.4"}}},
    {"analysis reads five characters of R2 and copies them to both R2 fields",
     {{IDC_R1, "37.4"}, {IDC_R2_IN, "150.476"}, {IDC_INPUT_DBM, "10"}},
     IDC_RES_TO_ATTEN,
     {{IDC_R2_IN, "150.4"}, {IDC_R2_OUT, "150.4"}, {IDC_R1, "37.4"}, {IDC_ZO, "50.0"}}},
};

TEST(Calculation, TypedRequestsShowTheirResultsAfterTheButtonClick) {
    for (const Request& request : kRequests) {
        const INT_PTR result = runCalculator([&request](CWnd& window) {
            for (const auto& [id, text] : request.typed)
                typeInto(window, id, QString::fromLatin1(text));
            click(window, request.button);
            const std::map<int, std::string> texts = fieldTexts(window);
            for (const auto& [id, text] : request.shown)
                EXPECT_EQ(texts.at(id), text) << request.name << ": field " << id;
        });
        EXPECT_EQ(result, kLeftRunning) << request.name;
    }
}

TEST(Calculation, FieldsAreTheMemoryBetweenClicks) {
    runCalculator([](CWnd& window) {
        typeInto(window, IDC_ATTEN_DB, "6");
        typeInto(window, IDC_INPUT_DBM, "10");
        click(window, IDC_ATTEN_TO_RES);
        // The user types the resistors of a 20 dB pad over the designed
        // ones; the analysis takes them and the power still in its field.
        typeInto(window, IDC_R1, "247.5");
        typeInto(window, IDC_R2_IN, "61.1");
        click(window, IDC_RES_TO_ATTEN);
        const std::map<int, std::string> texts = fieldTexts(window);
        EXPECT_EQ(texts.at(IDC_ATTEN_DB), "20.0");
        EXPECT_EQ(texts.at(IDC_R2_OUT), "61.1");
        EXPECT_EQ(texts.at(IDC_OUTPUT_DBM), "-10.0");
    });
}

}  // namespace
