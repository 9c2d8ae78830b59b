#include "HelpFile.h"

#include "AnsiCodePage.h"
#include "WinApp.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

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
    return {QCoreApplication::applicationDirPath(), QStringLiteral(FW_INSTALL_DOCDIR)};
}

}  // namespace fw

void CWinApp::OnHelp() {
    const QString exeName = QString::fromLocal8Bit(m_pszExeName ? m_pszExeName : "");
    const QString file = fw::findHelpFile(exeName, fw::helpFolders());
    // The desktop's viewer opens it; no shell is involved.
    if (!file.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        return;
    const QString message = file.isEmpty() ? QStringLiteral("No help file for %1 was found.").arg(exeName)
                                           : QStringLiteral("The help file %1 could not be opened.").arg(file);
    AfxMessageBox(fw::utf16ToAnsi(message.toStdU16String()).c_str(), MB_ICONEXCLAMATION);
}
