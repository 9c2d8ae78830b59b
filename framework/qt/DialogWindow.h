// The top-level widget of a dialog: a frameless window on which the layer
// draws the frame and caption its styles ask for, around the client area
// that holds the controls.
#ifndef FRAMEWORK_DIALOGWINDOW_H
#define FRAMEWORK_DIALOGWINDOW_H

#include "AfxTypes.h"

#include <QWidget>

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

private:
    HWND__& m_handle;
};

class DialogWindow : public QWidget {
public:
    DialogWindow(HWND__& handle, QWidget* owner);
    ~DialogWindow() override;

    ClientArea* client() const { return m_client; }
    CaptionBar* caption() const { return m_caption; }
    void setClientSize(QSize size);
    // SC_MOVE from the keyboard: arrows move the window, Enter keeps it
    // there, Escape puts it back.
    void startKeyboardMove();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QMargins frameMargins() const;

    HWND__& m_handle;
    int m_borderWidth = 0;  // the frame: dialog frame, thin border or none
    int m_edgeWidth = 0;    // client or static edge inside it
    CaptionBar* m_caption = nullptr;
    ClientArea* m_client = nullptr;
    KeyboardMove* m_keyboardMove = nullptr;
};

}  // namespace fw

#endif
