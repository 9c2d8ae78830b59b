// SPDX-License-Identifier: MIT
#include "HelpFile.h"

#include "HelpText.h"
#include "HelpViewer.h"
#include "WinApp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace fw {

QString findHelpFile(const QString& exeName, const QStringList& folders) {
    for (const QString& folder : folders) {
        for (const char* extension : kHelpFileExtensions) {
            const QFileInfo file(QDir(folder), exeName + QLatin1String(extension));
            if (file.isFile() && file.isReadable())
                return file.absoluteFilePath();
        }
    }
    return {};
}

QStringList helpFolders() {
    // Relative to the executable, so that any prefix and any staging folder work.
    const QDir exeFolder(QCoreApplication::applicationDirPath());
    return {exeFolder.path(), QDir::cleanPath(exeFolder.filePath(QStringLiteral(FW_DOCDIR_FROM_BINDIR)))};
}

}  // namespace fw

void CWinApp::OnHelp() {
    const std::string exeName = m_pszExeName ? m_pszExeName : "";
    const QString file = fw::findHelpFile(QString::fromLocal8Bit(exeName), fw::helpFolders());
    if (!file.isEmpty()) {
        fw::openHelpFile(file);
        return;
    }
    AfxMessageBox(fw::noHelpFileMessage(exeName).c_str(), MB_ICONEXCLAMATION);
}
