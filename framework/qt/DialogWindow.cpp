// SPDX-License-Identifier: MIT
#include "DialogWindow.h"

#include "CaptionBar.h"
#include "DialogRules.h"
#include "IconHandle.h"
#include "KeyboardMove.h"
#include "TaskBarHint.h"
#include "ToolkitSetup.h"
#include "WindowHandle.h"
#include "WinApp.h"
#include "WinConstants.h"
#include "WindowManagerCheck.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <qdrawutil.h>

namespace fw {

ClientArea::ClientArea(HWND__& handle, QWidget* parent)
    : QWidget(parent), m_handle(handle), m_menuDelay(new QTimer(this)) {
    setPalette(dialogPalette());
    // Moves come without a button held too, as the window system sends them.
    setMouseTracking(true);
    m_menuDelay->setSingleShot(true);
    m_menuDelay->setInterval(QApplication::doubleClickInterval());
    connect(m_menuDelay, &QTimer::timeout, this, [this] { m_handle.menuMode().open(QCursor::pos()); });
}

void ClientArea::paintEvent(QPaintEvent*) { m_handle.painting().paint(); }

void ClientArea::mousePressEvent(QMouseEvent* event) {
    if (!m_handle.window()->showsIcon()) {
        sendMouseMessage(WM_LBUTTONDOWN, event);
        QWidget::mousePressEvent(event);
    }
}

void ClientArea::mouseMoveEvent(QMouseEvent* event) {
    sendMouseMessage(WM_MOUSEMOVE, event);
    QWidget::mouseMoveEvent(event);
}

// The left button's messages and every move, with the buttons and keys held
// and the point in client coordinates.
void ClientArea::sendMouseMessage(UINT message, const QMouseEvent* event) {
    if (message != WM_MOUSEMOVE && event->button() != Qt::LeftButton)
        return;
    WPARAM flags = 0;
    if (event->buttons() & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (event->buttons() & Qt::RightButton)
        flags |= MK_RBUTTON;
    if (event->modifiers() & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (event->modifiers() & Qt::ControlModifier)
        flags |= MK_CONTROL;
    const QPoint at = event->position().toPoint();
    m_handle.wnd.SendMessage(message, flags,
                             static_cast<LPARAM>(MAKELRESULT(static_cast<unsigned>(at.x()) & 0xFFFF,
                                                             static_cast<unsigned>(at.y()) & 0xFFFF)));
}

void ClientArea::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_handle.window()->showsIcon()) {
        sendMouseMessage(WM_LBUTTONUP, event);
        QWidget::mouseReleaseEvent(event);
        return;
    }
    if (event->button() == Qt::RightButton)
        m_handle.menuMode().open(event->globalPosition().toPoint());
    else if (event->button() == Qt::LeftButton)
        m_menuDelay->start();
}

void ClientArea::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!m_handle.window()->showsIcon() || event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    m_menuDelay->stop();
    m_handle.sendSysCommand(SC_RESTORE);
}

DialogWindow::DialogWindow(HWND__& handle, QWidget* owner)
    // An owned window is a transient of its owner: the desktop keeps it above.
    : QWidget(owner, (owner ? Qt::Dialog : Qt::Window) | Qt::FramelessWindowHint), m_handle(handle) {
    setPalette(systemPalette());
    setAutoFillBackground(true);
    const FrameWidths frame = frameWidths(handle.style, handle.exStyle);
    m_borderWidth = frame.border;
    m_edgeWidth = frame.edge;
    if ((handle.style & WS_CAPTION) == WS_CAPTION)
        m_caption = new CaptionBar(handle, this);
    m_client = new ClientArea(handle, this);
    m_keyboardMove = new KeyboardMove(this);
}

DialogWindow::~DialogWindow() = default;

QMargins DialogWindow::frameMargins() const {
    if (m_showsIcon)
        return {};
    const int side = m_borderWidth + m_edgeWidth;
    const int top = side + (m_caption ? m_caption->sizeHint().height() : 0);
    return QMargins(side, top, side, side);
}

void DialogWindow::setClientSize(QSize size) {
    const QMargins margins = frameMargins();
    setFixedSize(size.width() + margins.left() + margins.right(), size.height() + margins.top() + margins.bottom());
}

void DialogWindow::startKeyboardMove() { m_keyboardMove->start(); }

void DialogWindow::centre() {
    QRect area;
    if (const QWidget* owner = parentWidget(); owner && owner->isVisible())
        area = owner->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveCenter(area.center());
    move(frame.topLeft());
}

void DialogWindow::systemCommand(UINT command) {
    switch (command) {
        case SC_MOVE: startKeyboardMove(); break;
        case SC_MINIMIZE:
            if (!(m_handle.style & WS_MINIMIZEBOX))
                break;
            if (windowManagerRunning())
                showMinimized();
            else
                showAsIcon();
            break;
        case SC_MAXIMIZE:
            if (m_handle.style & WS_MAXIMIZEBOX)
                showMaximized();
            break;
        case SC_RESTORE:
            if (m_showsIcon)
                restoreFromIcon();
            else
                showNormal();
            break;
        case SC_CLOSE: m_handle.wnd.SendMessage(WM_CLOSE); break;
        case SC_KEYMENU:
        case SC_MOUSEMENU: {
            const QWidget* anchor = m_caption ? static_cast<const QWidget*>(m_caption) : m_client;
            m_handle.menuMode().open(anchor->mapToGlobal(QPoint(0, anchor->height())), command == SC_KEYMENU);
            break;
        }
        default: break;
    }
}

HICON DialogWindow::setIcon(WPARAM which, HICON icon) {
    HICON& slot = which == ICON_BIG ? m_bigIcon : m_smallIcon;
    HICON previous = slot;
    slot = icon;
    // The desktop takes the large icon for the task bar and switcher and
    // scales it where it needs a small one.
    setWindowIcon(iconOf(m_bigIcon ? m_bigIcon : m_smallIcon));
    if (m_caption)
        m_caption->setIcon(iconOf(m_smallIcon ? m_smallIcon : m_bigIcon));
    return previous;
}

void DialogWindow::resizeEvent(QResizeEvent*) {
    const QMargins margins = frameMargins();
    if (m_caption)
        m_caption->setGeometry(m_borderWidth, m_borderWidth, width() - 2 * m_borderWidth,
                               m_caption->sizeHint().height());
    m_client->setGeometry(rect().marginsRemoved(margins));
}

void DialogWindow::showAsIcon() {
    if (m_showsIcon)
        return;
    m_restoredGeometry = geometry();
    m_restoredFocus = focusWidget();
    m_hiddenControls.clear();
    for (QWidget* control : m_client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isVisibleTo(m_client)) {
            m_hiddenControls.emplace_back(control);
            control->hide();
        }
    }
    m_showsIcon = true;
    if (m_caption)
        m_caption->hide();
    setFocus(Qt::OtherFocusReason);
    // Where the classic desktop lines up its icons: the bottom left, the
    // icon centred in its cell.
    const QSize icon(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
    const int margin = icon.width() / 2;
    QRect area = QRect(QPoint(0, 0), icon * 2);
    if (const QScreen* screen = this->screen())
        area = screen->availableGeometry();
    setFixedSize(icon);
    move(area.left() + margin, area.bottom() + 1 - icon.height() - margin);
    update();
}

void DialogWindow::restoreFromIcon() {
    if (!m_showsIcon)
        return;
    m_showsIcon = false;
    if (m_caption)
        m_caption->show();
    for (const QPointer<QWidget>& control : m_hiddenControls) {
        if (control)
            control->show();
    }
    m_hiddenControls.clear();
    setFixedSize(m_restoredGeometry.size());
    move(m_restoredGeometry.topLeft());
    if (m_restoredFocus)
        m_restoredFocus->setFocus(Qt::OtherFocusReason);
    update();
}

void DialogWindow::paintEvent(QPaintEvent*) {
    if (m_showsIcon)
        return;
    QPainter painter(this);
    const QPalette& pal = palette();
    if (m_borderWidth == kThinBorderWidth) {
        painter.setPen(pal.color(QPalette::Shadow));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    } else if (m_borderWidth > kThinBorderWidth) {
        // The raised two-pixel edge of the classic frame; the rest is face.
        qDrawWinPanel(&painter, rect(), pal, false);
    }
    if (m_edgeWidth > 0) {
        const QMargins margins = frameMargins();
        const QRect client = rect().marginsRemoved(margins);
        const int e = m_edgeWidth;
        const QRect edge = client.adjusted(-e, -e, e, e);
        if (e == kClientEdgeWidth)
            qDrawWinPanel(&painter, edge, pal, true);
        else
            qDrawShadeRect(&painter, edge, pal, true, 1, 0);
    }
}

void DialogWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && m_caption)
        m_caption->update();
    if (event->type() == QEvent::WindowStateChange)
        followWindowState();
    QWidget::changeEvent(event);
}

void DialogWindow::followWindowState() {
    if (isMinimized()) {
        for (DialogWindow* owned : findChildren<DialogWindow*>(Qt::FindDirectChildrenOnly)) {
            if (owned->isVisible()) {
                m_hiddenOwned.emplace_back(owned);
                owned->hide();
            }
        }
        return;
    }
    for (const QPointer<QWidget>& owned : m_hiddenOwned) {
        if (owned) {
            // A desktop that minimised the owned window with its owner has
            // left it minimised, and would map it so.
            owned->setWindowState(owned->windowState() & ~Qt::WindowMinimized);
            owned->show();
            owned->raise();
            owned->activateWindow();
        }
    }
    m_hiddenOwned.clear();
}

// An owned window is mapped with the hint that keeps it off the task bar;
// the desktop mapping it again after a minimise keeps what it was told.
void DialogWindow::showEvent(QShowEvent* event) {
    if (parentWidget() && !event->spontaneous())
        keepOffTaskBar(this);
    QWidget::showEvent(event);
}

// A close request from the desktop (task bar, switcher, window manager)
// is the close command of the system menu.
void DialogWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    m_handle.sendSysCommand(SC_CLOSE);
}

}  // namespace fw
