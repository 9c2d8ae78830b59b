// Finding the help file named after the executable.
#include "HelpFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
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

}  // namespace
