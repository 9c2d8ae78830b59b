// SPDX-License-Identifier: MIT
// The caption the layer draws for a dialog on every desktop: icon, title,
// minimise, maximise and close boxes as the window's styles ask for them.
// It moves the window when dragged and opens the system menu from its icon
// or a right click.
#ifndef FRAMEWORK_CAPTIONBAR_H
#define FRAMEWORK_CAPTIONBAR_H

#include "AfxTypes.h"

#include <QElapsedTimer>
#include <QIcon>
#include <QPoint>
#include <QStyle>
#include <QWidget>

class QStyleOptionTitleBar;
struct HWND__;

namespace fw {

class CaptionBar : public QWidget {
public:
    CaptionBar(HWND__& handle, QWidget* window);

    void setTitle(const QString& title);
    void setIcon(const QIcon& icon);
    QSize sizeHint() const override;
    // Where the icon (SC_MOUSEMENU), SC_MINIMIZE, SC_MAXIMIZE or SC_CLOSE
    // box lies; empty when the caption has none.
    QRect boxRect(UINT command) const;
    // Shows the caption inactive and active again a few times, to draw the
    // eye to the window.
    void flash();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QStyleOptionTitleBar option() const;
    QStyle::SubControl hitTest(QPoint pos) const;
    // A click on the icon opens the system menu; a second one within the
    // double-click time closes the window.
    void iconPressed();

    HWND__& m_handle;
    QString m_title;
    QIcon m_icon;
    QStyle::SubControl m_pressed = QStyle::SC_None;
    bool m_pressedInside = false;
    bool m_dragging = false;
    QPoint m_dragOffset;
    QElapsedTimer m_sinceIconPress;
    int m_flashesLeft = 0;  // each one inverts the caption's active look
};

}  // namespace fw

#endif
