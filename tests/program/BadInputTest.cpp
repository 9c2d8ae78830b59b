// SPDX-License-Identifier: MIT
// Input the fields were not made for: very long pastes and characters the
// 8-bit code page (Windows-1252) does not have. The commands read what the
// code page makes of the first five characters; the window stays usable.
#include "CalculatorDriver.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

QString longText(const char* start, char fill) {
    QString text = QString::fromLatin1(start);
    text.append(QString(100000 - text.size(), QLatin1Char(fill)));
    return text;
}

TEST(BadInput, HundredThousandCharacterPastesAreReadByTheirFirstFiveCharacters) {
    const INT_PTR result = runCalculator([](CWnd& window) {
        pasteInto(window, IDC_ATTEN_DB, longText("6", 'x'));
        pasteInto(window, IDC_INPUT_DBM, longText("10", ' '));
        click(window, IDC_ATTEN_TO_RES);
        std::map<int, std::string> texts = fieldTexts(window);
        EXPECT_EQ(texts.at(IDC_R1), "37.4");
        EXPECT_EQ(texts.at(IDC_R2_OUT), "150.5");
        EXPECT_EQ(texts.at(IDC_INPUT_MW), "10.0");
        EXPECT_EQ(texts.at(IDC_ATTEN_DB).substr(0, 2), "6x");

        pasteInto(window, IDC_R1, longText("37.4", 'x'));
        pasteInto(window, IDC_R2_IN, longText("150.5", '9'));
        click(window, IDC_RES_TO_ATTEN);
        texts = fieldTexts(window);
        EXPECT_EQ(texts.at(IDC_R2_IN), "150.5");  // cut to the five characters read
        EXPECT_EQ(texts.at(IDC_R2_OUT), "150.5");
        EXPECT_EQ(texts.at(IDC_ATTEN_DB), "6.0");
        EXPECT_EQ(texts.at(IDC_PD_TOTAL), "7.5");
        EXPECT_GT(texts.at(IDC_R1).size(), 5u) << "R1 is read, never rewritten";

        // Still answering keys: Escape ends the window.
        typeInto(window, IDC_ZO, "1");
        press(Qt::Key_Escape);
    });
    EXPECT_EQ(result, IDCANCEL);
}

struct Paste {
    const char* name;
    std::vector<std::pair<int, QString>> pasted;
    int button;
    std::vector<std::pair<int, QString>> shown;
};

TEST(BadInput, CharactersOutsideTheCodePageReadAsQuestionMarks) {
    const Paste pastes[] = {
        {"a Greek letter in R2",
         {{IDC_R1, "37.4"}, {IDC_R2_IN, QStringLiteral(u"\u03A9150.5")}},
         IDC_RES_TO_ATTEN,
         {{IDC_R2_IN, "?150."}, {IDC_R2_OUT, "?150."}}},
        {"an emoji, one character of two UTF-16 units, in R2",
         {{IDC_R1, "37.4"}, {IDC_R2_IN, QStringLiteral(u"\U0001F600150.5")}},
         IDC_RES_TO_ATTEN,
         {{IDC_R2_IN, "?150."}, {IDC_R2_OUT, "?150."}}},
        {"the euro sign, which the code page has, in R2",
         {{IDC_R1, "37.4"}, {IDC_R2_IN, QStringLiteral(u"\u20AC150.5")}},
         IDC_RES_TO_ATTEN,
         {{IDC_R2_IN, QStringLiteral(u"\u20AC150.")}, {IDC_R2_OUT, QStringLiteral(u"\u20AC150.")}}},
        {"full-width digits as input power: no number, so 0 dBm",
         {{IDC_ATTEN_DB, "6"}, {IDC_INPUT_DBM, QStringLiteral(u"\uFF11\uFF10")}},
         IDC_ATTEN_TO_RES,
         {{IDC_R1, "37.4"}, {IDC_INPUT_MW, "1.0"}, {IDC_OUTPUT_DBM, "-6.0"}}},
    };
    for (const Paste& paste : pastes) {
        const INT_PTR result = runCalculator([&paste](CWnd& window) {
            for (const auto& [id, text] : paste.pasted)
                pasteInto(window, id, text);
            click(window, paste.button);
            for (const auto& [id, text] : paste.shown)
                EXPECT_EQ(field(window, id)->text(), text) << paste.name << ": field " << id;
            // The other command runs on whatever the first one left.
            click(window, paste.button == IDC_ATTEN_TO_RES ? IDC_RES_TO_ATTEN : IDC_ATTEN_TO_RES);
            press(Qt::Key_Escape);
        });
        EXPECT_EQ(result, IDCANCEL) << paste.name;
    }
}

}  // namespace
