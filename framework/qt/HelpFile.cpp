// SPDX-License-Identifier: MIT
#include "HelpFile.h"

#include "AnsiCodePage.h"
#include "HelpViewer.h"
#include "WinApp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace fw {

QString findHelpFile(const QString& exeName, const QStringList& folders) {
    static const char* const extensions[] = {".html", ".htm", ".pdf", ".txt"};
    for (const QString& folder : folders) {
        for (const char* extension : extensions) {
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
    const QString exeName = QString::fromLocal8Bit(m_pszExeName ? m_pszExeName : "");
    const QString file = fw::findHelpFile(exeName, fw::helpFolders());
    if (!file.isEmpty()) {
        fw::openHelpFile(file);
        return;
    }
    const QString message = QStringLiteral("No help file for %1 was found.").arg(exeName);
    AfxMessageBox(fw::utf16ToAnsi(message.toStdU16String()).c_str(), MB_ICONEXCLAMATION);
}
