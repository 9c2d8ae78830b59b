// SPDX-License-Identifier: MIT
// A window's timers, the messages other threads post to it, mouse capture
// and repainting, in the Qt layer: timers and posted messages run in the
// window's thread through the toolkit's event loop, and end with the
// window, whose widget owns them.
#include "DialogWindow.h"
#include "WindowHandle.h"
#include "Wnd.h"

#include <QMetaObject>
#include <QString>
#include <QTimer>

namespace {

QString timerName(UINT_PTR id) { return QStringLiteral("fw-timer-%1").arg(static_cast<qulonglong>(id)); }

}  // namespace

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse) {
    if (m_hWnd == nullptr)
        return 0;
    fw::DialogWindow* window = m_hWnd->window();
    auto* timer = window->findChild<QTimer*>(timerName(nIDEvent), Qt::FindDirectChildrenOnly);
    if (timer == nullptr) {
        timer = new QTimer(window);
        timer->setObjectName(timerName(nIDEvent));
        QObject::connect(timer, &QTimer::timeout, window, [this, nIDEvent] { SendMessage(WM_TIMER, nIDEvent, 0); });
    }
    timer->start(static_cast<int>(nElapse));
    return nIDEvent;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) {
    if (m_hWnd == nullptr)
        return FALSE;
    auto* timer = m_hWnd->window()->findChild<QTimer*>(timerName(nIDEvent), Qt::FindDirectChildrenOnly);
    if (timer == nullptr)
        return FALSE;
    delete timer;
    return TRUE;
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_hWnd == nullptr)
        return FALSE;
    return QMetaObject::invokeMethod(
               m_hWnd->window(), [this, message, wParam, lParam] { SendMessage(message, wParam, lParam); },
               Qt::QueuedConnection)
               ? TRUE
               : FALSE;
}

void CWnd::SetCapture() {
    if (m_hWnd)
        m_hWnd->client()->grabMouse();
}

BOOL CWnd::ReleaseCapture() {
    QWidget* grabber = QWidget::mouseGrabber();
    if (grabber)
        grabber->releaseMouse();
    return TRUE;
}

void CWnd::Invalidate() {
    if (m_hWnd == nullptr)
        return;
    m_hWnd->window()->update();
    for (fw::Control& control : m_hWnd->controls()) {
        if (control.widget)
            control.widget->update();
    }
}

BOOL CWnd::GetDlgItemRect(int nID, LPRECT lpRect) const {
    const fw::Control* control = m_hWnd && lpRect ? m_hWnd->control(nID) : nullptr;
    if (control == nullptr || control->widget == nullptr)
        return FALSE;
    const QRect rect = control->widget->geometry();
    *lpRect = RECT{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
    return TRUE;
}
