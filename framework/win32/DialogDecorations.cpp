// SPDX-License-Identifier: MIT
#include "DialogDecorations.h"

#include "ModuleResource.h"

namespace fw {

DialogDecorations::DialogDecorations(HWND dialog, UINT templateId) {
    const std::optional<res::Bytes> bytes = moduleResource(templateId, RT_DIALOG);
    if (!bytes)
        return;
    m_template = res::parseDialogTemplate(*bytes);
    if (!m_template)
        return;
    m_pictures.apply(dialog, *m_template);
    // A timer's message comes only once every window has been painted.
    ::SetTimer(dialog, nameControlsTimer(), USER_TIMER_MINIMUM, nullptr);
}

UINT_PTR DialogDecorations::nameControlsTimer() {
    // A registered message's number, which no program uses as a timer id.
    static const UINT_PTR timer = RegisterWindowMessageA("fw.DialogDecorations.nameControls");
    return timer;
}

void DialogDecorations::nameControls(HWND dialog) {
    if (m_template)
        m_names.annotate(dialog, *m_template);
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
