// SPDX-License-Identifier: MIT
// Painting a window's client area as the window system does: the toolkit's
// paint event sends WM_PAINT, and within it one CPaintDC at a time gets a
// device context, its background erased first (WM_ERASEBKGND) unless the
// window is shown as its icon.
#ifndef FRAMEWORK_CLIENTPAINTING_H
#define FRAMEWORK_CLIENTPAINTING_H

#include "AfxTypes.h"
#include "DeviceContext.h"

#include <memory>

class CWnd;

namespace fw {

class DialogWindow;

class ClientPainting {
public:
    ClientPainting(CWnd& wnd, const DialogWindow& window) : m_wnd(wnd), m_window(window) {}

    // From the client area's paint event.
    void paint();
    // CPaintDC's; nullptr outside WM_PAINT or while another is open.
    HDC begin();
    void end(HDC dc);
    // The default handling of WM_PAINT and of the two erase messages.
    void defaultPaint();
    void eraseBackground(HDC dc);

private:
    CWnd& m_wnd;
    const DialogWindow& m_window;
    bool m_inPaint = false;
    std::unique_ptr<HDC__> m_dc;
};

}  // namespace fw

#endif
