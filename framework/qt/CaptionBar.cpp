// SPDX-License-Identifier: MIT
#include "CaptionBar.h"

#include "ClassicColours.h"
#include "DialogFont.h"
#include "IconHandle.h"
#include "ToolkitSetup.h"
#include "WinApp.h"
#include "WindowHandle.h"
#include "WinConstants.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTitleBar>
#include <QTimer>
#include <QWindow>

namespace fw {

CaptionBar::CaptionBar(HWND__& handle, QWidget* window) : QWidget(window), m_handle(handle) {
    // The system's caption font: the classic sans-serif face, bold, 8 points.
    setFont(substituteFont(QStringLiteral("MS Sans Serif"), 8, QFont::Bold, false, screenDpi()));
}

void CaptionBar::setTitle(const QString& title) {
    m_title = title;
    update();
}

void CaptionBar::setIcon(const QIcon& icon) {
    m_icon = icon;
    update();
}

QStyleOptionTitleBar CaptionBar::option() const {
    QStyleOptionTitleBar opt;
    opt.initFrom(this);
    opt.rect = rect();
    opt.text = m_title;
    opt.titleBarFlags = Qt::Window | Qt::WindowTitleHint;
    opt.subControls = QStyle::SC_TitleBarLabel;
    const DWORD style = m_handle.style;
    if (style & WS_SYSMENU) {
        opt.titleBarFlags |= Qt::WindowSystemMenuHint;
        opt.subControls |= QStyle::SC_TitleBarCloseButton;
        // A modal-frame dialog shows an icon only once one is set.
        const bool modalFrame = (style & DS_MODALFRAME) || (m_handle.exStyle & WS_EX_DLGMODALFRAME);
        if (!m_icon.isNull() || !modalFrame) {
            opt.subControls |= QStyle::SC_TitleBarSysMenu;
            opt.icon = m_icon;
        }
        if (style & WS_MINIMIZEBOX) {
            opt.titleBarFlags |= Qt::WindowMinimizeButtonHint;
            opt.subControls |= QStyle::SC_TitleBarMinButton;
        }
        if (style & WS_MAXIMIZEBOX) {
            opt.titleBarFlags |= Qt::WindowMaximizeButtonHint;
            opt.subControls |= QStyle::SC_TitleBarMaxButton;
        }
    }
    const bool active = window()->isActiveWindow() != (m_flashesLeft % 2 == 1);
    opt.titleBarState = window()->windowState();
    if (active)
        opt.state |= QStyle::State_Active;
    else
        opt.state &= ~QStyle::State_Active;
    const QColor background = toQColor(active ? classic::kActiveCaption : classic::kInactiveCaption);
    opt.palette.setColor(QPalette::Highlight, background);
    opt.palette.setColor(QPalette::Base, background);
    opt.palette.setColor(QPalette::HighlightedText,
                         toQColor(active ? classic::kActiveCaptionText : classic::kInactiveCaptionText));
    if (m_pressed != QStyle::SC_None && m_pressedInside) {
        opt.activeSubControls = m_pressed;
        opt.state |= QStyle::State_Sunken;
    }
    return opt;
}

void CaptionBar::flash() {
    constexpr int kInversions = 6;
    constexpr int kIntervalMs = 70;
    if (m_flashesLeft > 0)
        return;
    m_flashesLeft = kInversions;
    update();
    auto* timer = new QTimer(this);
    QObject::connect(timer, &QTimer::timeout, this, [this, timer] {
        if (--m_flashesLeft == 0)
            timer->deleteLater();
        update();
    });
    timer->start(kIntervalMs);
}

QSize CaptionBar::sizeHint() const {
    const QStyleOptionTitleBar opt = option();
    const int height = style()->pixelMetric(QStyle::PM_TitleBarHeight, &opt, this);
    return QSize(0, std::max(height, fontMetrics().height() + 4));
}

QRect CaptionBar::boxRect(UINT command) const {
    QStyle::SubControl control = QStyle::SC_None;
    switch (command) {
        case SC_MOUSEMENU: control = QStyle::SC_TitleBarSysMenu; break;
        case SC_MINIMIZE: control = QStyle::SC_TitleBarMinButton; break;
        case SC_MAXIMIZE: control = QStyle::SC_TitleBarMaxButton; break;
        case SC_CLOSE: control = QStyle::SC_TitleBarCloseButton; break;
        default: return {};
    }
    const QStyleOptionTitleBar opt = option();
    if (!(opt.subControls & control))
        return {};
    return style()->subControlRect(QStyle::CC_TitleBar, &opt, control, this);
}

QStyle::SubControl CaptionBar::hitTest(QPoint pos) const {
    const QStyleOptionTitleBar opt = option();
    const QStyle::SubControl hit = style()->hitTestComplexControl(QStyle::CC_TitleBar, &opt, pos, this);
    return opt.subControls & hit ? hit : QStyle::SC_TitleBarLabel;
}

void CaptionBar::iconPressed() {
    if (m_sinceIconPress.isValid() && m_sinceIconPress.elapsed() <= QApplication::doubleClickInterval()) {
        m_sinceIconPress.invalidate();
        if (QMenu* popup = m_handle.menuMode().popup())
            popup->close();
        m_handle.sendSysCommand(SC_CLOSE);
        return;
    }
    m_sinceIconPress.start();
    m_handle.sendSysCommand(SC_MOUSEMENU);
    // The menu now takes the mouse: the second click reaches it, not us.
    if (QMenu* popup = m_handle.menuMode().popup())
        popup->installEventFilter(this);
}

bool CaptionBar::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint pos = mapFromGlobal(mouse->globalPosition().toPoint());
    if (mouse->button() != Qt::LeftButton || !rect().contains(pos) || hitTest(pos) != QStyle::SC_TitleBarSysMenu)
        return false;
    iconPressed();
    return true;
}

void CaptionBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QStyleOptionTitleBar opt = option();
    style()->drawComplexControl(QStyle::CC_TitleBar, &opt, &painter, this);
}

void CaptionBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QStyle::SubControl hit = hitTest(event->position().toPoint());
    switch (hit) {
        case QStyle::SC_TitleBarSysMenu: iconPressed(); return;
        case QStyle::SC_TitleBarMinButton:
        case QStyle::SC_TitleBarMaxButton:
        case QStyle::SC_TitleBarCloseButton:
            // A box acts when the button is released over it.
            m_pressed = hit;
            m_pressedInside = true;
            update();
            return;
        default: break;
    }
    // Let the desktop move the window where it can, else follow the mouse.
    QWindow* handle = window()->windowHandle();
    if (handle && handle->startSystemMove())
        return;
    m_dragging = true;
    m_dragOffset = event->globalPosition().toPoint() - window()->pos();
    // A minimised window shows the icon it names as the cursor while dragged.
    if (m_handle.isIconic()) {
        const auto icon = reinterpret_cast<HCURSOR>(m_handle.wnd.SendMessage(WM_QUERYDRAGICON));
        if (icon != nullptr)
            setCursor(QCursor(iconOf(icon).pixmap(GetSystemMetrics(SM_CXICON))));
    }
}

void CaptionBar::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragging) {
        window()->move(event->globalPosition().toPoint() - m_dragOffset);
    } else if (m_pressed != QStyle::SC_None) {
        const bool inside = hitTest(event->position().toPoint()) == m_pressed;
        if (inside != m_pressedInside) {
            m_pressedInside = inside;
            update();
        }
    }
}

void CaptionBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        m_handle.menuMode().open(event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (m_dragging) {
        m_dragging = false;
        unsetCursor();
    }
    const QStyle::SubControl pressed = m_pressed;
    const bool inside = m_pressedInside && hitTest(event->position().toPoint()) == pressed;
    m_pressed = QStyle::SC_None;
    m_pressedInside = false;
    update();
    if (!inside)
        return;
    switch (pressed) {
        case QStyle::SC_TitleBarMinButton: m_handle.sendSysCommand(SC_MINIMIZE); break;
        case QStyle::SC_TitleBarMaxButton: m_handle.sendSysCommand(SC_MAXIMIZE); break;
        case QStyle::SC_TitleBarCloseButton: m_handle.sendSysCommand(SC_CLOSE); break;
        default: break;
    }
}

}  // namespace fw
