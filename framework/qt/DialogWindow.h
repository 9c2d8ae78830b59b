// SPDX-License-Identifier: MIT
// The top-level widget of a dialog: a frameless window on which the layer
// draws the frame and caption its styles ask for, around the client area
// that holds the controls. It carries out what concerns the frame: the
// system commands, the window's icons and its placement.
#ifndef FRAMEWORK_DIALOGWINDOW_H
#define FRAMEWORK_DIALOGWINDOW_H

#include "AfxTypes.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class QTimer;

struct HWND__;

namespace fw {

class CaptionBar;
class KeyboardMove;

// The client area: its painting goes through WM_PAINT.
class ClientArea : public QWidget {
public:
    ClientArea(HWND__& handle, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Shown as its icon, a click opens the system menu and a double click
    // restores the window.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void sendMouseMessage(UINT message, const QMouseEvent* event);
    HWND__& m_handle;
    QTimer* m_menuDelay;  // tells a click from the first half of a double click
};

class DialogWindow : public QWidget {
public:
    DialogWindow(HWND__& handle, QWidget* owner);
    ~DialogWindow() override;

    HWND__& handle() const { return m_handle; }
    ClientArea* client() const { return m_client; }
    CaptionBar* caption() const { return m_caption; }
    void setClientSize(QSize size);
    // Positions the window: centred on its owner, or on the screen.
    void centre();
    // The default handling of WM_SYSCOMMAND; command without its low four bits.
    void systemCommand(UINT command);
    // WM_SETICON: the large icon goes to the desktop, the small one to the
    // caption. Returns the icon of that size it replaces.
    HICON setIcon(WPARAM which, HICON icon);
    // SC_MOVE from the keyboard: arrows move the window, Enter keeps it
    // there, Escape puts it back.
    void startKeyboardMove();

    // Minimising where no window manager does it: the window becomes its
    // icon, a borderless icon-sized client area at the bottom left of the
    // screen with the controls hidden, and back again.
    void showAsIcon();
    void restoreFromIcon();
    bool showsIcon() const { return m_showsIcon; }
    // Minimised by the desktop or shown as its icon.
    bool isIconic() const { return isMinimized() || m_showsIcon; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QMargins frameMargins() const;
    // The owned windows go when the desktop minimises their owner and come
    // back when it restores it, as the classic window system hides the
    // owned windows of an iconic owner.
    void followWindowState();

    HWND__& m_handle;
    int m_borderWidth = 0;  // the frame: dialog frame, thin border or none
    int m_edgeWidth = 0;    // client or static edge inside it
    CaptionBar* m_caption = nullptr;
    ClientArea* m_client = nullptr;
    KeyboardMove* m_keyboardMove = nullptr;
    HICON m_bigIcon = nullptr;
    HICON m_smallIcon = nullptr;

    bool m_showsIcon = false;
    QRect m_restoredGeometry;
    std::vector<QPointer<QWidget>> m_hiddenControls;
    QPointer<QWidget> m_restoredFocus;
    std::vector<QPointer<QWidget>> m_hiddenOwned;
};

}  // namespace fw

#endif
