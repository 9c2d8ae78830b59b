// SPDX-License-Identifier: MIT
// The window system's side of a dialog window: the toolkit widgets built
// from its template, its controls and focus, and the default handling of
// its messages. What it delegates lives beside it: the modal loop,
// painting, the system menu and menu mode, the keyboard, the caption, and
// the frame (DialogWindow: system commands, icons, placement).
#ifndef FRAMEWORK_WINDOWHANDLE_H
#define FRAMEWORK_WINDOWHANDLE_H

#include "ClientPainting.h"
#include "DialogControls.h"
#include "MenuMode.h"
#include "ModalLoop.h"
#include "ResourceFile.h"
#include "Wnd.h"

#include <QPointer>

#include <memory>
#include <vector>

namespace fw {
class CaptionBar;
class DialogWindow;
}  // namespace fw

struct HWND__ {
    // Builds the window (hidden) from the template; owner may be nullptr.
    HWND__(CWnd& wnd, const fw::res::DialogTemplate& dialog, HWND owner);
    ~HWND__();
    HWND__(const HWND__&) = delete;
    HWND__& operator=(const HWND__&) = delete;

    CWnd& wnd;
    const DWORD style;
    const DWORD exStyle;

    fw::DialogWindow* window() const { return m_window.get(); }
    QWidget* client() const;
    fw::CaptionBar* caption() const;
    std::vector<fw::Control>& controls() { return m_controls; }
    fw::Control* control(int id);
    // The control whose widget has the focus, or nullptr.
    fw::Control* focusedControl();

    bool isIconic() const;
    fw::MenuMode& menuMode() { return *m_menuMode; }
    fw::ClientPainting& painting() { return *m_painting; }
    fw::ModalLoop& modalLoop() { return m_modalLoop; }

    // WM_COMMAND from a control or the keyboard, through the window's map.
    void sendCommand(int id, UINT code);
    // The dialog manager's simulated click: a disabled button only beeps.
    void clickDialogButton(int id);
    void sendSysCommand(UINT command, LPARAM lParam = 0);
    // The id Enter sends: DM_GETDEFID, or IDOK when there is none.
    int defaultCommandId();
    // Gives the focus to a control as the dialog manager does (selecting
    // the whole text of an edit field) and shows which button is default.
    void focusControl(fw::Control& control, Qt::FocusReason reason);
    void focusFirstTabStop();
    void updateDefaultButton();

    void show();

    LRESULT defaultProc(UINT message, WPARAM wParam, LPARAM lParam);

private:
    void connectButtons();
    void watchKeyboard();

    std::unique_ptr<fw::DialogWindow> m_window;
    std::vector<fw::Control> m_controls;
    QPointer<QWidget> m_owner;
    std::unique_ptr<fw::MenuMode> m_menuMode;
    std::unique_ptr<fw::ClientPainting> m_painting;
    fw::ModalLoop m_modalLoop;
    int m_defaultId = 0;
};

#endif
