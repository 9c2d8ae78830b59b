// Runs the calculator's in-process tests inside one QApplication, set up as
// the framework's entry point sets it up, with the program's own
// application object (its dialog colours and help command) in place.
#include "FrameworkTesting.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QApplication> application = fwtest::createApplication(argc, argv);
    return RUN_ALL_TESTS();
}
