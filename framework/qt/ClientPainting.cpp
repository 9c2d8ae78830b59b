// SPDX-License-Identifier: MIT
#include "ClientPainting.h"

#include "DialogWindow.h"
#include "WinConstants.h"
#include "Wnd.h"

namespace fw {

void ClientPainting::paint() {
    m_inPaint = true;
    m_wnd.SendMessage(WM_PAINT);
    m_inPaint = false;
    m_dc.reset();
}

HDC ClientPainting::begin() {
    if (!m_inPaint || m_dc)
        return nullptr;
    m_dc = std::make_unique<HDC__>(m_window.client());
    if (!m_window.isIconic())
        m_wnd.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(m_dc.get()), 0);
    return m_dc.get();
}

void ClientPainting::end(HDC dc) {
    if (dc != nullptr && dc == m_dc.get())
        m_dc.reset();
}

// An iconic window's background is the icon's, erased through its own message.
void ClientPainting::defaultPaint() {
    HDC dc = begin();
    if (dc && m_window.isIconic())
        m_wnd.SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    end(dc);
}

void ClientPainting::eraseBackground(HDC dc) {
    if (dc == nullptr || dc != m_dc.get())
        return;
    dc->painter.fillRect(dc->clientRect, m_window.client()->palette().color(QPalette::Window));
}

}  // namespace fw
