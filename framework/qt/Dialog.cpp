// SPDX-License-Identifier: MIT
#include "Dialog.h"

#include "DialogWindow.h"
#include "ModalDialog.h"
#include "ResourceFile.h"
#include "Startup.h"
#include "WindowHandle.h"

#include <QApplication>

#include <memory>

INT_PTR CDialog::DoModal() {
    if (m_nIDTemplate > 0xFFFF)
        return -1;
    const std::optional<fw::res::DialogTemplate> dialog =
        fw::res::loadDialogTemplate(fw::res::embeddedResources(), static_cast<std::uint16_t>(m_nIDTemplate));
    if (!dialog)
        return -1;
    return fw::runModalDialog(*this, *dialog, m_pParentWnd);
}

INT_PTR fw::runModalDialog(CDialog& dialog, const res::DialogTemplate& dialogTemplate, CWnd* parent) {
    if (dialog.m_hWnd != nullptr || QApplication::instance() == nullptr)
        return -1;
    auto handle = std::make_unique<HWND__>(dialog, dialogTemplate, fw::dialogOwner(dialog, parent));
    dialog.m_hWnd = handle.get();
    handle->window()->centre();
    if (dialog.SendMessage(WM_INITDIALOG, 0, 0))
        handle->focusFirstTabStop();
    if (!handle->modalLoop().ended())
        handle->show();
    const int result = handle->modalLoop().run();
    handle.reset();
    dialog.m_hWnd = nullptr;
    return result;
}

void CDialog::EndDialog(int nResult) {
    if (m_hWnd)
        m_hWnd->modalLoop().end(nResult);
}
