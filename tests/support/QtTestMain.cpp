// SPDX-License-Identifier: MIT
// Runs in-process window tests inside one QApplication, set up as the
// framework's entry point sets it up, on Qt's offscreen platform unless told
// otherwise. A program's own application object, where linked in, is in place.
#include "FrameworkTesting.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QApplication> application = fwtest::createApplication(argc, argv);
    return RUN_ALL_TESTS();
}
