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

TEST(HelpFile, FirstFolderAndFirstKindWin) {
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

// With no xdg-open on PATH, or one that fails (as it does where no browser
// is set up), a message box names the file instead of nothing happening.
TEST(HelpFile, WithoutAWorkingOpenerAMessageBoxNamesTheFile) {
    const QByteArray path = qgetenv("PATH");
    for (const char* opener : {"", "#!/bin/sh\nexit 3\n"}) {
        SCOPED_TRACE(*opener ? "failing opener" : "no opener");
        QTemporaryDir bin;
        ASSERT_TRUE(bin.isValid());
        if (*opener) {
            QFile script(bin.filePath(QStringLiteral("xdg-open")));
            ASSERT_TRUE(script.open(QIODevice::WriteOnly));
            script.write(opener);
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", bin.path().toLocal8Bit());
        const QString page = bin.filePath(QStringLiteral("calc.html"));

        TestDlg dialog;
        MainWindow main(dialog);
        QStringList shown;
        runModal(dialog, [&](CWnd&) {
            fwtest::whenModal([&](CWnd& box) {
                for (const QLabel* label : fwtest::clientOf(&box)->findChildren<QLabel*>())
                    shown.append(label->text());
                press(Qt::Key_Return);
            });
            fw::openHelpFile(page);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }, 10000));
        });
        qputenv("PATH", path);
        EXPECT_TRUE(shown.contains(QStringLiteral("The help file %1 could not be opened.").arg(page)))
            << shown.join(QLatin1Char('|')).toStdString();
    }
}

}  // namespace
