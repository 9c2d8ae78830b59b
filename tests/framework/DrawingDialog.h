// SPDX-License-Identifier: MIT
// The drawing tests' dialog: paints its two owner-drawn pictures, follows
// a drag of the left button across them with the mouse captured, counts
// timer ticks, takes messages that a worker thread posts, saves its field
// through the save dialog and copies it to the clipboard.
#ifndef TESTS_FRAMEWORK_DRAWINGDIALOG_H
#define TESTS_FRAMEWORK_DRAWINGDIALOG_H

#include "DrawingIds.h"
#include "Framework.h"

#include <string>
#include <thread>
#include <vector>

// Posted by the worker thread: wParam counts from 1, lParam is the worker's
// last value (0 for the others).
constexpr UINT WM_APP_WORKER = WM_APP + 1;
constexpr UINT_PTR kTickTimer = 7;

class CDrawingDialog : public CDialog {
public:
    CDrawingDialog() : CDialog(IDD_DRAWING) {}
    ~CDrawingDialog() override;

    // What the dialog saw, for the tests.
    std::vector<int> drawnItems;  // the control of each WM_DRAWITEM
    std::vector<CRect> drawnRects;
    CPoint pressedAt{-1, -1};
    CPoint lastMove{-1, -1};
    CPoint releasedAt{-1, -1};
    int movesWhilePressed = 0;
    int ticks = 0;
    int ticksWanted = 3;
    std::vector<WPARAM> workerMessages;
    std::thread::id workerHandledOn;
    std::string savedPath;  // UTF-8

    // Starts a thread that posts count messages and ends.
    void startWorker(int count);
    void startTicking(UINT elapse) { SetTimer(kTickTimer, elapse); }
    // Non-zero: ticks of this many milliseconds from WM_INITDIALOG on.
    UINT tickOnStart = 0;
    // What Save offers as the file's name, in UTF-8.
    std::string offeredName;

    BOOL OnInitDialog() override;

protected:
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg LRESULT OnWorker(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSave();
    afx_msg void OnCopy();

    DECLARE_MESSAGE_MAP()

private:
    bool m_dragging = false;
    std::thread m_worker;
};

#endif
