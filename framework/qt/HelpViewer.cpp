// SPDX-License-Identifier: MIT
#include "HelpViewer.h"

#include "AnsiCodePage.h"
#include "HelpText.h"
#include "WinApp.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace fw {

namespace {

// xdg-open's status when the desktop has no program for the file's type.
constexpr int kNoToolFound = 3;

void report(const std::string& message) { AfxMessageBox(message.c_str(), MB_ICONEXCLAMATION); }

std::string ansiPath(const QString& file) { return utf16ToAnsi(file.toStdU16String()); }

// What the missing program would have opened, and what opens it, in the
// words the user knows.
struct FileKind {
    const char* files;
    const char* viewer;
};

FileKind kindOf(const QString& file) {
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return {"web pages", "a web browser"};
    if (suffix == QLatin1String("pdf"))
        return {"PDF files", "a PDF viewer"};
    return {"text files", "a text editor"};
}

void reportNoViewer(const QString& file) {
    const FileKind kind = kindOf(file);
    report(std::string("No program to open ") + kind.files + " was found. Open the help file " + ansiPath(file) +
           " with " + kind.viewer + ".");
}

// An opener still running when the program ends (one that waits for the
// browser it started) is let go quietly: the browser stays open.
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

}  // namespace

void openHelpFile(const QString& file) {
    // Started directly, with the file as one argument: no shell is involved.
    auto* opener = new Opener(QCoreApplication::instance());
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({QString::fromUtf8(QUrl::fromLocalFile(file).toEncoded())});
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, file](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        opener->deleteLater();
        reportNoViewer(file);
    });
    QObject::connect(opener, &QProcess::finished, opener, [opener, file](int exitCode, QProcess::ExitStatus status) {
        opener->deleteLater();
        if (status == QProcess::NormalExit && exitCode == kNoToolFound)
            reportNoViewer(file);
        else if (status != QProcess::NormalExit || exitCode != 0)
            report(helpNotOpenedMessage(ansiPath(file)));
    });
    opener->start();
}

}  // namespace fw
