// SPDX-License-Identifier: MIT
#include "DialogDecorations.h"

namespace fw {

DialogDecorations::DialogDecorations(HWND dialog, UINT templateId) {
    const HMODULE module = GetModuleHandleA(nullptr);
    const HRSRC found = templateId <= 0xFFFF ? FindResourceA(module, MAKEINTRESOURCEA(templateId), RT_DIALOG) : nullptr;
    const HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const auto* bytes = loaded ? static_cast<const std::uint8_t*>(LockResource(loaded)) : nullptr;
    if (bytes == nullptr)
        return;
    const auto dialogTemplate = res::parseDialogTemplate({bytes, SizeofResource(module, found)});
    if (!dialogTemplate)
        return;
    m_pictures.apply(dialog, *dialogTemplate);
    m_names.annotate(dialog, *dialogTemplate);
}

DialogDecorations::~DialogDecorations() {
    for (const HICON icon : m_smallIcons)
        DestroyIcon(icon);
}

HICON DialogDecorations::smallIcon(HICON icon) {
    const auto small = static_cast<HICON>(
        CopyImage(icon, IMAGE_ICON, GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_COPYFROMRESOURCE));
    if (small)
        m_smallIcons.push_back(small);
    return small;
}

}  // namespace fw
