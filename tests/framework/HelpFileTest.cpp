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

// The texts of the message box that opening the file shows, with PATH
// holding nothing but the given xdg-open script (none when empty).
QStringList messagesOpening(const QString& fileName, const char* opener) {
    QTemporaryDir bin;
    EXPECT_TRUE(bin.isValid());
    if (*opener) {
        QFile script(bin.filePath(QStringLiteral("xdg-open")));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(opener);
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.path().toLocal8Bit());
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
    // The file's folder is gone with bin: name it as the box did.
    return shown.replaceInStrings(bin.path(), QStringLiteral("BIN"));
}

// F1 never does nothing visible: with no xdg-open on PATH, or one that finds
// no program for the file's kind (its status 3), the box says what is
// missing and names the file, to be opened by hand; when the program it
// starts fails, the box names the file.
TEST(HelpFile, WithoutAWorkingOpenerAMessageBoxSaysWhyAndNamesTheFile) {
    struct Case {
        const char* file;
        const char* opener;
        const char* message;
    };
    const Case cases[] = {
        {"calc.html", "",
         "No program to open web pages was found. Open the help file BIN/calc.html with a web browser."},
        {"calc.html", "#!/bin/sh\nexit 3\n",
         "No program to open web pages was found. Open the help file BIN/calc.html with a web browser."},
        {"calc.pdf", "", "No program to open PDF files was found. Open the help file BIN/calc.pdf with a PDF viewer."},
        {"calc.txt", "#!/bin/sh\nexit 3\n",
         "No program to open text files was found. Open the help file BIN/calc.txt with a text editor."},
        {"calc.html", "#!/bin/sh\nexit 4\n", "The help file BIN/calc.html could not be opened."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (*c.opener ? " with " : " without an opener ") + c.opener);
        const QStringList shown = messagesOpening(QLatin1String(c.file), c.opener);
        EXPECT_TRUE(shown.contains(QLatin1String(c.message))) << shown.join(QLatin1Char('|')).toStdString();
    }
}

}  // namespace
