// SPDX-License-Identifier: MIT
// How the entry point names the application before InitInstance runs.
#include "TestDialog.h"
#include "WinApp.h"

#include <gtest/gtest.h>

namespace {

TEST(Startup, AnUnnamedApplicationTakesItsExecutablesNameAndKeepsIt) {
    TestApp& app = testApp();  // constructed without a name
    EXPECT_EQ(fw::runInstance(app, "first"), 0);
    EXPECT_STREQ(app.m_pszExeName, "first");
    EXPECT_STREQ(app.m_pszAppName, "first");
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    // A later executable name leaves the name the application has.
    fw::runInstance(app, "second");
    EXPECT_STREQ(app.m_pszExeName, "second");
    EXPECT_STREQ(app.m_pszAppName, "first");
}

}  // namespace
