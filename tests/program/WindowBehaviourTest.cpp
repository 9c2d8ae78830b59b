// SPDX-License-Identifier: MIT
// How the calculator window behaves around the calculations: how it ends,
// where the focus goes, and the About box.
#include "CalculatorDriver.h"
#include "FrameworkTesting.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(WindowBehaviour, ExitEnterEscapeAndTheCloseBoxEndTheWindow) {
    struct Ending {
        const char* name;
        void (*act)(CWnd& window);
        INT_PTR result;
    };
    const Ending endings[] = {
        {"Exit", [](CWnd& window) { click(window, IDOK); }, IDOK},
        {"Enter in an edit",
         [](CWnd& window) {
             typeInto(window, IDC_ATTEN_DB, "6");
             press(Qt::Key_Return);
         },
         IDOK},
        {"Escape in an edit",
         [](CWnd& window) {
             typeInto(window, IDC_INPUT_DBM, "10");
             press(Qt::Key_Escape);
         },
         IDCANCEL},
        {"close box", [](CWnd& window) { clickCaptionBox(window, SC_CLOSE); }, IDCANCEL},
    };
    for (const Ending& ending : endings) {
        const INT_PTR result = runCalculator([&ending](CWnd& window) {
            ending.act(window);
            // Only the buttons calculate: R1 stays empty.
            EXPECT_EQ(field(window, IDC_R1)->text(), "") << ending.name;
        });
        EXPECT_EQ(result, ending.result) << ending.name;
    }
}

// The calculator's tab stops in template order: its controls with
// WS_TABSTOP that are not disabled.
std::vector<int> templateTabStops() {
    std::vector<int> stops;
    for (const fw::res::DialogItemTemplate& item : calculatorTemplate().items)
        if ((item.style & (WS_TABSTOP | WS_DISABLED)) == WS_TABSTOP)
            stops.push_back(static_cast<int>(item.id));
    return stops;
}

TEST(WindowBehaviour, FocusStartsOnExitAndTabSkipsTheMilliwattField) {
    const std::vector<int> stops = templateTabStops();
    ASSERT_FALSE(stops.empty());
    ASSERT_EQ(stops.front(), IDOK);
    EXPECT_EQ(std::count(stops.begin(), stops.end(), IDC_INPUT_MW), 0);
    runCalculator([&stops](CWnd& window) {
        for (const auto& [id, text] : fieldTexts(window))
            EXPECT_EQ(text, "") << "field " << id;
        EXPECT_EQ(focused(), control(window, IDOK));

        // A click on the mW field leaves the focus where it was.
        click(window, IDC_INPUT_MW);
        EXPECT_EQ(focused(), control(window, IDOK));

        // Round all the tab stops and back to Exit.
        for (std::size_t i = 1; i <= stops.size(); ++i) {
            const int id = stops[i % stops.size()];
            press(Qt::Key_Tab);
            EXPECT_EQ(focused(), control(window, id)) << "Tab to " << id;
        }
    });
}

TEST(WindowBehaviour, AboutBoxOpensFromItsButtonAndTheSystemMenuAndLeavesTheFields) {
    struct Opening {
        const char* name;
        void (*open)(CWnd& window);
    };
    const Opening openings[] = {
        {"About button", [](CWnd& window) { click(window, IDC_ABOUT); }},
        {"system menu",
         [](CWnd& window) {
             clickCaptionBox(window, SC_MOUSEMENU);
             QMenu* menu = fwtest::systemMenuPopup(&window);
             ASSERT_NE(menu, nullptr);
             const std::vector<std::string> texts = fwtest::menuItems(menu);
             ASSERT_GE(texts.size(), 2u);
             EXPECT_EQ(texts[texts.size() - 2], "-");  // after the standard items
             QAction* about = menu->actions().back();
             EXPECT_EQ(about->text(), "&About Brenloc...");
             QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(about).center());
         }},
    };
    const std::u16string aboutCaption = fw::res::loadDialogTemplate(fw::res::embeddedResources(), IDD_ABOUT)
                                            .value_or(fw::res::DialogTemplate{})
                                            .caption;
    ASSERT_FALSE(aboutCaption.empty());
    for (const Opening& opening : openings) {
        runCalculator([&opening, &aboutCaption](CWnd& window) {
            typeInto(window, IDC_ATTEN_DB, "6");
            typeInto(window, IDC_INPUT_DBM, "10");
            click(window, IDC_ATTEN_TO_RES);
            typeInto(window, IDC_R2_OUT, "typed");
            const std::map<int, std::string> before = fieldTexts(window);

            bool shown = false;
            fwtest::whenModal([&](CWnd& about) {
                shown = true;
                EXPECT_EQ(fwtest::windowOf(&about)->windowTitle(), QString::fromStdU16String(aboutCaption))
                    << opening.name;
                click(about, IDOK);
            });
            opening.open(window);
            ASSERT_TRUE(QTest::qWaitFor([&] { return shown && fwtest::activeModalWnd() == &window; }))
                << opening.name << ": the About box did not open and close";
            EXPECT_EQ(fieldTexts(window), before) << opening.name;
        });
    }
}

}  // namespace
