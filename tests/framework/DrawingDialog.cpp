// SPDX-License-Identifier: MIT
#include "DrawingDialog.h"

#include "DrawingSampler.h"
#include "GalleryPicture.h"

#include <cstdio>

BEGIN_MESSAGE_MAP(CDrawingDialog, CDialog)
    ON_WM_DRAWITEM()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_TIMER()
    ON_MESSAGE(WM_APP_WORKER, &CDrawingDialog::OnWorker)
    ON_BN_CLICKED(IDC_SAVE, &CDrawingDialog::OnSave)
    ON_BN_CLICKED(IDC_COPY, &CDrawingDialog::OnCopy)
END_MESSAGE_MAP()

CDrawingDialog::~CDrawingDialog() {
    if (m_worker.joinable())
        m_worker.join();
}

BOOL CDrawingDialog::OnInitDialog() {
    if (tickOnStart != 0)
        startTicking(tickOnStart);
    return CDialog::OnInitDialog();
}

void CDrawingDialog::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) {
    CDC dc;
    dc.Attach(lpDrawItemStruct->hDC);
    const CRect rect(lpDrawItemStruct->rcItem.left, lpDrawItemStruct->rcItem.top, lpDrawItemStruct->rcItem.right,
                     lpDrawItemStruct->rcItem.bottom);
    if (nIDCtl == IDC_DRAWN_GALLERY)
        DrawGalleryPicture(dc, rect);
    else if (nIDCtl == IDC_DRAWN_SAMPLER)
        DrawSampler(dc, rect);
    dc.Detach();
    drawnItems.push_back(nIDCtl);
    drawnRects.push_back(rect);
}

// A drag starts on the gallery's picture and is followed wherever it goes.
void CDrawingDialog::OnLButtonDown(UINT, CPoint point) {
    CRect picture;
    if (!GetDlgItemRect(IDC_DRAWN_GALLERY, &picture) || point.x < picture.left || point.x >= picture.right ||
        point.y < picture.top || point.y >= picture.bottom)
        return;
    pressedAt = point;
    m_dragging = true;
    SetCapture();
}

void CDrawingDialog::OnMouseMove(UINT nFlags, CPoint point) {
    lastMove = point;
    if (m_dragging && (nFlags & MK_LBUTTON))
        ++movesWhilePressed;
}

void CDrawingDialog::OnLButtonUp(UINT, CPoint point) {
    if (!m_dragging)
        return;
    m_dragging = false;
    releasedAt = point;
    ReleaseCapture();
    char text[64];
    std::snprintf(text, sizeof text, "drag %ld,%ld to %ld,%ld", static_cast<long>(pressedAt.x),
                  static_cast<long>(pressedAt.y), static_cast<long>(point.x), static_cast<long>(point.y));
    SetDlgItemText(IDC_STATUS, text);
}

void CDrawingDialog::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kTickTimer)
        return;
    if (++ticks >= ticksWanted)
        KillTimer(kTickTimer);
}

void CDrawingDialog::startWorker(int count) {
    m_worker = std::thread([this, count] {
        for (int i = 1; i <= count; ++i)
            PostMessage(WM_APP_WORKER, static_cast<WPARAM>(i), i == count ? static_cast<LPARAM>(i) : 0);
    });
}

LRESULT CDrawingDialog::OnWorker(WPARAM wParam, LPARAM lParam) {
    workerMessages.push_back(wParam);
    workerHandledOn = std::this_thread::get_id();
    if (lParam != 0) {
        char text[32];
        std::snprintf(text, sizeof text, "worker %ld", static_cast<long>(lParam));
        SetDlgItemText(IDC_STATUS, text);
    }
    return 0;
}

// Saves the field's text to the file the user names.
void CDrawingDialog::OnSave() {
    CFileDialog dialog(FALSE, "txt", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "Text files (*.txt)|*.txt|All files (*.*)|*.*||", this);
    if (!offeredName.empty())
        dialog.SetFileNameUtf8(offeredName);
    if (dialog.DoModal() != IDOK)
        return;
    char text[256];
    GetDlgItemText(IDC_PASTE, text, sizeof text);
    savedPath = dialog.GetPathNameUtf8();
    SetDlgItemText(IDC_STATUS, fw::writeFile(savedPath, text) ? "saved" : "not saved");
}

void CDrawingDialog::OnCopy() {
    char text[256];
    GetDlgItemText(IDC_PASTE, text, sizeof text);
    AfxSetClipboardText(this, text);
}
