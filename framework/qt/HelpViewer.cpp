// SPDX-License-Identifier: MIT
#include "HelpViewer.h"

#include "AnsiCodePage.h"
#include "HelpText.h"
#include "WinApp.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <memory>
#include <vector>

namespace fw {

namespace {

// xdg-open's status when the desktop has no program for the file's type.
constexpr int kNoToolFound = 3;

void report(const std::string& message) { AfxMessageBox(message.c_str(), MB_ICONEXCLAMATION); }

std::string ansiPath(const QString& file) { return utf16ToAnsi(file.toStdU16String()); }

std::string ansi(const QString& text) { return utf16ToAnsi(text.toStdU16String()); }

bool isWebPage(const QString& file) {
    const QString suffix = QFileInfo(file).suffix().toLower();
    return suffix == QLatin1String("html") || suffix == QLatin1String("htm");
}

// What the missing program would have opened, and what opens it, in the
// words the user knows.
struct FileKind {
    const char* files;
    const char* viewer;
};

FileKind kindOf(const QString& file) {
    if (isWebPage(file))
        return {"web pages", "a web browser"};
    if (QFileInfo(file).suffix().toLower() == QLatin1String("pdf"))
        return {"PDF files", "a PDF viewer"};
    return {"text files", "a text editor"};
}

void reportNoViewer(const QString& file) {
    const FileKind kind = kindOf(file);
    report(std::string("No program to open ") + kind.files + " was found. Open the help file " + ansiPath(file) +
           " with " + kind.viewer + ".");
}

// An opener still running when the program ends (one that waits for the
// browser it started) is let go quietly: the browser, its child, stays open.
class Opener : public QProcess {
public:
    using QProcess::QProcess;
    ~Opener() override {
        disconnect();
        if (state() != NotRunning) {
            kill();
            waitForFinished(1000);
        }
    }
};

// A command of BROWSER: a program found on PATH (or given as a path) and
// its arguments, the page's URL in place of %s or after them.
struct Browser {
    QString name;
    QStringList command;
};

// BROWSER's commands, separated by colons, in order, those whose program
// does not exist left out.
std::vector<Browser> browsersFor(const QString& url) {
    std::vector<Browser> browsers;
    const QString variable = qEnvironmentVariable("BROWSER");
    for (const QString& entry : variable.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        QStringList words = entry.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty() || QStandardPaths::findExecutable(words.front()).isEmpty())
            continue;
        bool placed = false;
        for (qsizetype i = 1; i < words.size(); ++i) {
            placed = placed || words[i].contains(QLatin1String("%s"));
            words[i].replace(QLatin1String("%s"), url).replace(QLatin1String("%%"), QLatin1String("%"));
        }
        if (!placed)
            words.append(url);
        browsers.push_back({QFileInfo(words.front()).fileName(), words});
    }
    return browsers;
}

// Starts an opener; done gets whether it started, and its status when it
// ended normally (-1 when it crashed).
template <typename Done>
void start(const QString& program, const QStringList& arguments, Done done) {
    auto* opener = new Opener(QCoreApplication::instance());
    opener->setProgram(program);
    opener->setArguments(arguments);
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, done](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        opener->deleteLater();
        done(false, 0);
    });
    QObject::connect(opener, &QProcess::finished, opener, [opener, done](int exitCode, QProcess::ExitStatus status) {
        opener->deleteLater();
        done(true, status == QProcess::NormalExit ? exitCode : -1);
    });
    opener->start();
}

void openWithXdgOpen(const QString& file, const QString& url) {
    start(QStringLiteral("xdg-open"), {url}, [file](bool started, int status) {
        if (!started || status == kNoToolFound)
            reportNoViewer(file);
        else if (status != 0)
            report(helpNotOpenedMessage(ansiPath(file)));
    });
}

// Each browser in turn until one opens the page; when all fail, the box
// names the last and its status. A shell between this program and the
// browser (given the command as its arguments, never to parse) lets the
// browser stay open when this program ends first.
void openWithBrowsers(const QString& file, std::shared_ptr<const std::vector<Browser>> browsers, std::size_t at) {
    const Browser& browser = (*browsers)[at];
    const QStringList arguments =
        QStringList{QStringLiteral("-c"), QStringLiteral("\"$@\""), QStringLiteral("sh")} + browser.command;
    start(QStringLiteral("/bin/sh"), arguments, [file, browsers, at](bool started, int status) {
        if (started && status == 0)
            return;
        if (at + 1 < browsers->size()) {
            openWithBrowsers(file, browsers, at + 1);
            return;
        }
        const std::string name = "BROWSER's " + ansi((*browsers)[at].name);
        const std::string why = !started     ? name + " could not be started"
                                : status < 0 ? name + " crashed"
                                             : name + " ended with status " + std::to_string(status);
        report(helpNotOpenedMessage(ansiPath(file), why));
    });
}

}  // namespace

void openHelpFile(const QString& file) {
    // Each opener gets the file as one argument: no shell parses it.
    const QString url = QString::fromUtf8(QUrl::fromLocalFile(file).toEncoded());
    auto browsers =
        std::make_shared<const std::vector<Browser>>(isWebPage(file) ? browsersFor(url) : std::vector<Browser>{});
    if (browsers->empty())
        openWithXdgOpen(file, url);
    else
        openWithBrowsers(file, browsers, 0);
}

}  // namespace fw
