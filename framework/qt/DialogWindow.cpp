#include "DialogWindow.h"

#include "CaptionBar.h"
#include "KeyboardMove.h"
#include "ToolkitSetup.h"
#include "WindowHandle.h"
#include "WinConstants.h"

#include <QCloseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace fw {

ClientArea::ClientArea(HWND__& handle, QWidget* parent) : QWidget(parent), m_handle(handle) {
    setPalette(dialogPalette());
}

void ClientArea::paintEvent(QPaintEvent*) { m_handle.paintClient(); }

DialogWindow::DialogWindow(HWND__& handle, QWidget* owner)
    // An owned window is a transient of its owner: the desktop keeps it above.
    : QWidget(owner, (owner ? Qt::Dialog : Qt::Window) | Qt::FramelessWindowHint), m_handle(handle) {
    setPalette(systemPalette());
    setAutoFillBackground(true);
    const DWORD style = handle.style;
    const DWORD exStyle = handle.exStyle;
    if (style & WS_THICKFRAME)
        m_borderWidth = 4;
    else if ((style & WS_DLGFRAME) || (style & DS_MODALFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
        m_borderWidth = 3;
    else if (style & WS_BORDER)
        m_borderWidth = 1;
    if (exStyle & WS_EX_CLIENTEDGE)
        m_edgeWidth = 2;
    else if (exStyle & WS_EX_STATICEDGE)
        m_edgeWidth = 1;
    if ((style & WS_CAPTION) == WS_CAPTION)
        m_caption = new CaptionBar(handle, this);
    m_client = new ClientArea(handle, this);
    m_keyboardMove = new KeyboardMove(this);
}

DialogWindow::~DialogWindow() = default;

QMargins DialogWindow::frameMargins() const {
    const int side = m_borderWidth + m_edgeWidth;
    const int top = side + (m_caption ? m_caption->sizeHint().height() : 0);
    return QMargins(side, top, side, side);
}

void DialogWindow::setClientSize(QSize size) {
    const QMargins margins = frameMargins();
    setFixedSize(size.width() + margins.left() + margins.right(), size.height() + margins.top() + margins.bottom());
}

void DialogWindow::startKeyboardMove() { m_keyboardMove->start(); }

void DialogWindow::resizeEvent(QResizeEvent*) {
    const QMargins margins = frameMargins();
    if (m_caption)
        m_caption->setGeometry(m_borderWidth, m_borderWidth, width() - 2 * m_borderWidth,
                               m_caption->sizeHint().height());
    m_client->setGeometry(rect().marginsRemoved(margins));
}

void DialogWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& pal = palette();
    if (m_borderWidth == 1) {
        painter.setPen(pal.color(QPalette::Shadow));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    } else if (m_borderWidth > 1) {
        // The raised two-pixel edge of the classic frame; the rest is face.
        qDrawWinPanel(&painter, rect(), pal, false);
    }
    if (m_edgeWidth > 0) {
        const QMargins margins = frameMargins();
        const QRect client = rect().marginsRemoved(margins);
        const int e = m_edgeWidth;
        const QRect edge = client.adjusted(-e, -e, e, e);
        if (e == 2)
            qDrawWinPanel(&painter, edge, pal, true);
        else
            qDrawShadeRect(&painter, edge, pal, true, 1, 0);
    }
}

void DialogWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && m_caption)
        m_caption->update();
    QWidget::changeEvent(event);
}

// A close request from the desktop (task bar, switcher, window manager)
// is the close command of the system menu.
void DialogWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    m_handle.sendSysCommand(SC_CLOSE);
}

}  // namespace fw
