// SPDX-License-Identifier: MIT
// Finding the help file named after the executable, and what F1 shows
// when the desktop has no opener for it.
#include "FrameworkTesting.h"
#include "HelpFile.h"
#include "HelpViewer.h"
#include "TestDialog.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

void touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(HelpFile, AnEarlierFolderWinsOverABetterKindAndAFolderIsNoHelpFile) {
    QTemporaryDir beside;
    QTemporaryDir docs;
    ASSERT_TRUE(beside.isValid() && docs.isValid());
    const QStringList folders = {beside.path(), docs.path()};
    EXPECT_TRUE(fw::findHelpFile(QStringLiteral("calc"), folders).isEmpty());

    touch(docs.filePath(QStringLiteral("calc.pdf")));
    touch(docs.filePath(QStringLiteral("other.html")));
    EXPECT_EQ(fw::findHelpFile(QStringLiteral("calc"), folders), docs.filePath(QStringLiteral("calc.pdf")));

    touch(docs.filePath(QStringLiteral("calc.html")));
    EXPECT_EQ(fw::findHelpFile(QStringLiteral("calc"), folders), docs.filePath(QStringLiteral("calc.html")));

    touch(beside.filePath(QStringLiteral("calc.txt")));
    EXPECT_EQ(fw::findHelpFile(QStringLiteral("calc"), folders), beside.filePath(QStringLiteral("calc.txt")));

    ASSERT_TRUE(QDir(beside.path()).mkdir(QStringLiteral("calc.html")));  // a folder is no help file
    EXPECT_EQ(fw::findHelpFile(QStringLiteral("calc"), folders), beside.filePath(QStringLiteral("calc.txt")));
}

// Writes an executable script.
void writeScript(const QString& path, const char* text) {
    QFile script(path);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(text);
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// What the programs on PATH are while a file is opened: PATH holds nothing
// but the given xdg-open script and browser script (either none when
// empty), and BROWSER is as given (unset when null).
struct Openers {
    const char* xdgOpen = "";
    const char* browser = "";
    const char* browserVariable = nullptr;
};

// The texts of the message box that opening the file with those openers
// shows.
QStringList messagesOpening(const QString& fileName, const Openers& openers) {
    QTemporaryDir bin;
    EXPECT_TRUE(bin.isValid());
    if (*openers.xdgOpen)
        writeScript(bin.filePath(QStringLiteral("xdg-open")), openers.xdgOpen);
    if (*openers.browser)
        writeScript(bin.filePath(QStringLiteral("mybrowser")), openers.browser);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.path().toLocal8Bit());
    if (openers.browserVariable)
        qputenv("BROWSER", openers.browserVariable);
    TestDlg dialog;
    MainWindow main(dialog);
    QStringList shown;
    runModal(dialog, [&](CWnd&) {
        fwtest::whenModal([&](CWnd& box) {
            for (const QLabel* label : fwtest::clientOf(&box)->findChildren<QLabel*>())
                shown.append(label->text());
            press(Qt::Key_Return);
        });
        fw::openHelpFile(bin.filePath(fileName));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }, 10000));
    });
    qputenv("PATH", path);
    qunsetenv("BROWSER");
    // The file's folder is gone with bin: name it as the box did.
    return shown.replaceInStrings(bin.path(), QStringLiteral("BIN"));
}

// F1 never does nothing visible: with no xdg-open on PATH, or one that finds
// no program for the file's kind (its status 3), the box says what is
// missing and names the file, to be opened by hand; when the program it
// starts fails, the box names the file, and a browser of BROWSER that
// exists and fails by its name and status. A BROWSER whose programs do not
// exist leaves the page to xdg-open.
TEST(HelpFile, WithoutAWorkingOpenerAMessageBoxSaysWhyAndNamesTheFile) {
    const char* const noTool = "#!/bin/sh\nexit 3\n";
    struct Case {
        const char* file;
        Openers openers;
        const char* message;
    };
    const Case cases[] = {
        {"calc.html",
         {},
         "No program to open web pages was found. Open the help file BIN/calc.html with a web browser."},
        {"calc.html",
         {noTool},
         "No program to open web pages was found. Open the help file BIN/calc.html with a web browser."},
        {"calc.pdf", {}, "No program to open PDF files was found. Open the help file BIN/calc.pdf with a PDF viewer."},
        {"calc.txt",
         {noTool},
         "No program to open text files was found. Open the help file BIN/calc.txt with a text editor."},
        {"calc.html", {"#!/bin/sh\nexit 4\n"}, "The help file BIN/calc.html could not be opened."},
        {"calc.html",
         {"", "#!/bin/sh\nexit 2\n", "mybrowser"},
         "The help file BIN/calc.html could not be opened: BROWSER's mybrowser ended with status 2."},
        {"calc.html",
         {noTool, "#!/bin/sh\nexit 5\n", "nosuchbrowser:mybrowser --new-tab %s"},
         "The help file BIN/calc.html could not be opened: BROWSER's mybrowser ended with status 5."},
        {"calc.html",
         {noTool, "", "nosuchbrowser"},
         "No program to open web pages was found. Open the help file BIN/calc.html with a web browser."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " with xdg-open [" + c.openers.xdgOpen + "], browser [" + c.openers.browser +
                     "], BROWSER=" + (c.openers.browserVariable ? c.openers.browserVariable : ""));
        const QStringList shown = messagesOpening(QLatin1String(c.file), c.openers);
        EXPECT_TRUE(shown.contains(QLatin1String(c.message))) << shown.join(QLatin1Char('|')).toStdString();
    }
}

// A browser of BROWSER gets the page's URL where its %s stands, and the
// desktop's opener is not asked.
TEST(HelpFile, AWebPageGoesToTheBrowserOfBrowserWithItsUrlInPlaceOfPercentS) {
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QString record = bin.filePath(QStringLiteral("opened"));
    const std::string recordTo = "#!/bin/sh\necho \"$0 $*\" >>" + record.toStdString() + "\n";
    writeScript(bin.filePath(QStringLiteral("xdg-open")), recordTo.c_str());
    writeScript(bin.filePath(QStringLiteral("mybrowser")), recordTo.c_str());
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.path().toLocal8Bit());
    qputenv("BROWSER", "mybrowser --new-tab %s --raise");
    const QString page = bin.filePath(QStringLiteral("my calc.html"));
    fw::openHelpFile(page);
    QFile opened(record);
    EXPECT_TRUE(QTest::qWaitFor([&] { return opened.size() > 0; }, 10000));
    qputenv("PATH", path);
    qunsetenv("BROWSER");
    ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(opened.readAll()).trimmed(),
              bin.filePath(QStringLiteral("mybrowser")) + QStringLiteral(" --new-tab ") +
                  QString::fromUtf8(QUrl::fromLocalFile(page).toEncoded()) + QStringLiteral(" --raise"));
}

}  // namespace
