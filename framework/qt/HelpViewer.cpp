// SPDX-License-Identifier: MIT
#include "HelpViewer.h"

#include "AnsiCodePage.h"
#include "HelpText.h"
#include "WinApp.h"

#include <QCoreApplication>
#include <QProcess>
#include <QUrl>

namespace fw {

namespace {

void reportUnopened(const QString& file) {
    AfxMessageBox(helpNotOpenedMessage(utf16ToAnsi(file.toStdU16String())).c_str(), MB_ICONEXCLAMATION);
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
        reportUnopened(file);
    });
    QObject::connect(opener, &QProcess::finished, opener, [opener, file](int exitCode, QProcess::ExitStatus status) {
        opener->deleteLater();
        if (status != QProcess::NormalExit || exitCode != 0)
            reportUnopened(file);
    });
    opener->start();
}

}  // namespace fw
