// SPDX-License-Identifier: MIT
// 8-bit text: the 1252 code page both ways, string resources, and the
// field texts a program reads and writes.
#include "AnsiCodePage.h"
#include "FrameworkTesting.h"
#include "TestDialog.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct Conversion {
    std::u16string unicode;
    std::string ansi;
};

TEST(AnsiCodePage, ConvertsToAndFrom1252) {
    const Conversion cases[] = {
        {u"12.5 dB", "12.5 dB"},
        {u"Gr\u00FC\u00DFe \u00A0\u00FF",
         "Gr\xFC\xDF"
         "e \xA0\xFF"},
        {u"\u20AC \u201Cq\u201D \u2122 \u0178", "\x80 \x93q\x94 \x99 \x9F"},
        {u"\u0081\u008D\u008F\u0090\u009D", "\x81\x8D\x8F\x90\x9D"},  // undefined bytes pass through
    };
    for (const Conversion& c : cases) {
        EXPECT_EQ(fw::utf16ToAnsi(c.unicode), c.ansi);
        EXPECT_EQ(fw::ansiToUtf16(c.ansi), c.unicode);
    }
}

TEST(AnsiCodePage, CharactersOutside1252BecomeOneQuestionMarkEach) {
    EXPECT_EQ(fw::utf16ToAnsi(u"\u0416\u4E2D=\u03A9"), std::string("?") + "?=?");
    EXPECT_EQ(fw::utf16ToAnsi(u"a\U0001F600b"), "a?b");  // a surrogate pair is one character
    EXPECT_EQ(fw::utf16ToAnsi(u"a\xD800"
                              u"b"),
              "a?b");                            // so is a lone surrogate
    EXPECT_EQ(fw::utf16ToAnsi(u"\u0080"), "?");  // 0x80 holds the euro sign instead
}

TEST(AnsiText, StringResourcesLoadIn1252) {
    CString text;
    EXPECT_TRUE(text.LoadString(IDS_TEST_TEXT));
    EXPECT_STREQ(text, "Caf\xE9 \x80?");
    CString missing("left over");
    EXPECT_FALSE(missing.LoadString(4000));
    EXPECT_TRUE(missing.IsEmpty());
}

TEST(AnsiText, DialogItemTextCopiesAtMostCountMinusOneBytes) {
    TestDlg dialog;
    runModal(dialog, [](CWnd& wnd) {
        wnd.SetDlgItemText(IDC_NAME, "Caf\xE9 \x80");
        EXPECT_EQ(static_cast<QLineEdit*>(fwtest::controlOf(&wnd, IDC_NAME))->text(),
                  QString::fromUtf16(u"Caf\u00E9 \u20AC"));

        struct Read {
            int count;
            std::string text;
        };
        const Read reads[] = {
            {1, ""}, {2, "C"}, {5, "Caf\xE9"}, {6, "Caf\xE9 "}, {7, "Caf\xE9 \x80"}, {64, "Caf\xE9 \x80"}};
        for (const Read& read : reads) {
            char buffer[80];
            std::memset(buffer, 'x', sizeof buffer);
            const int copied = wnd.GetDlgItemText(IDC_NAME, buffer, read.count);
            EXPECT_EQ(copied, static_cast<int>(read.text.size())) << "count " << read.count;
            EXPECT_EQ(std::string(buffer), read.text) << "count " << read.count;
            EXPECT_EQ(buffer[read.count], 'x') << "count " << read.count;  // nothing past the count
        }
        char untouched = 'x';
        EXPECT_EQ(wnd.GetDlgItemText(IDC_NAME, &untouched, 0), 0);
        EXPECT_EQ(untouched, 'x');

        // What the user types arrives converted, and unknown ids read empty.
        auto* edit = static_cast<QLineEdit*>(fwtest::controlOf(&wnd, IDC_NAME));
        edit->setText(QString::fromUtf16(u"\u0416 5"));
        char buffer[16];
        EXPECT_EQ(wnd.GetDlgItemText(IDC_NAME, buffer, 16), 3);
        EXPECT_STREQ(buffer, "? 5");
        EXPECT_EQ(wnd.GetDlgItemText(4321, buffer, 16), 0);
        EXPECT_STREQ(buffer, "");
    });
}

}  // namespace
