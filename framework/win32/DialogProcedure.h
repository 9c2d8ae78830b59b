// SPDX-License-Identifier: MIT
// The one dialog procedure of every modal dialog: it hands each message to
// the dialog's CWnd (message map, then CWnd's default handling) and leaves
// what that does not handle to the dialog manager.
#ifndef FRAMEWORK_WIN32_DIALOGPROCEDURE_H
#define FRAMEWORK_WIN32_DIALOGPROCEDURE_H

#include "Wnd.h"

namespace fw {

class DialogProcedure {
public:
    // The creation parameter: the dialog's CWnd and the template it is built from.
    struct Creation {
        CWnd* wnd;
        UINT templateId;
    };
    // For DialogBoxParamA, with a Creation as the creation parameter.
    static INT_PTR CALLBACK run(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // CWnd::DefWindowProc: the message the window is handling right now is
    // the dialog manager's to handle after all.
    static void leaveToDialogManager(const CWnd& wnd);
};

}  // namespace fw

#endif
