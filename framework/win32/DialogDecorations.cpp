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

}  // namespace fw
