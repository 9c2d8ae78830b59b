// SPDX-License-Identifier: MIT
// The file dialog and the clipboard in the Qt layer: the toolkit's own
// file dialog (its widgets, not the desktop's, so that tests can drive it)
// and the toolkit's clipboard.
#include "CommonDialogs.h"

#include "AnsiCodePage.h"
#include "DialogWindow.h"
#include "WindowHandle.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QStringList>

#include <fstream>

namespace {

QString fromAnsi(LPCTSTR text) { return QString::fromStdU16String(fw::ansiToUtf16(text ? text : "")); }

// "description|pattern|..." as the toolkit's "description (pattern)" list;
// the patterns, ';'-separated in the classic filter, go in the parentheses.
QStringList nameFilters(const std::string& filter) {
    const QStringList parts = fromAnsi(filter.c_str()).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size() && !parts[i].isEmpty(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        QString description = parts[i];
        const qsizetype open = description.indexOf(QLatin1Char('('));
        if (open >= 0)
            description = description.left(open).trimmed();
        filters.append(description + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return filters;
}

}  // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd)
    : m_open(bOpenFileDialog != FALSE),
      m_defaultExt(fromAnsi(lpszDefExt).toStdString()),
      m_fileName(fromAnsi(lpszFileName).toStdString()),
      m_flags(dwFlags),
      m_filter(lpszFilter ? lpszFilter : ""),
      m_pParentWnd(pParentWnd) {}

INT_PTR CFileDialog::DoModal() {
    QWidget* parent = m_pParentWnd && m_pParentWnd->m_hWnd ? m_pParentWnd->m_hWnd->window() : nullptr;
    QFileDialog dialog(parent, m_open ? QStringLiteral("Open") : QStringLiteral("Save As"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(m_open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(m_open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!(m_flags & OFN_OVERWRITEPROMPT))
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = nameFilters(m_filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QString::fromStdString(m_defaultExt));
    if (!m_fileName.empty())
        dialog.selectFile(QString::fromStdString(m_fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return IDCANCEL;
    m_pathName = dialog.selectedFiles().constFirst().toStdString();
    return IDOK;
}

BOOL AfxSetClipboardText(CWnd*, LPCTSTR lpszText) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr || lpszText == nullptr)
        return FALSE;
    clipboard->setText(fromAnsi(lpszText));
    return TRUE;
}

CString AfxGetClipboardText(CWnd*) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr)
        return {};
    return CString(fw::utf16ToAnsi(clipboard->text().toStdU16String()).c_str());
}

namespace fw {

bool writeFile(std::string_view utf8Path, std::string_view bytes) {
    std::ofstream file(std::string(utf8Path), std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    return !file.fail();
}

}  // namespace fw
