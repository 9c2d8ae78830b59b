// SPDX-License-Identifier: MIT
// Draws the drawing tests' dialog and writes its client area as a binary
// PPM, then reports where each owner-drawn control lies and where the
// gallery's picture put its text, in client coordinates:
//
//     drawing_capture OUT.ppm
//     drawn 3001 at 10,11 size 225x114
//     text 11,12 size 223x14
//
// The same source is built for both realisations; the Windows build
// compares the two captures outside the text (compare_drawing.py).
#include "DrawingDialog.h"
#include "GalleryPicture.h"

#include <cstdio>
#include <string>
#include <vector>

#ifndef _WIN32
#include "FrameworkTesting.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#endif

namespace {

std::string outputPath;

void report(CWnd& dialog) {
    for (const int id : {IDC_DRAWN_GALLERY, IDC_DRAWN_SAMPLER}) {
        CRect rect;
        dialog.GetDlgItemRect(id, &rect);
        std::printf("drawn %d at %ld,%ld size %dx%d\n", id, static_cast<long>(rect.left), static_cast<long>(rect.top),
                    rect.Width(), rect.Height());
        if (id != IDC_DRAWN_GALLERY)
            continue;
        for (const CRect& text : GalleryPictureTextRects(CRect(0, 0, rect.Width(), rect.Height())))
            std::printf("text %ld,%ld size %dx%d\n", static_cast<long>(rect.left + text.left),
                        static_cast<long>(rect.top + text.top), text.Width(), text.Height());
    }
}

void writePpm(int width, int height, const std::vector<unsigned char>& rgb) {
    if (FILE* file = std::fopen(outputPath.c_str(), "wb")) {
        std::fprintf(file, "P6\n%d %d\n255\n", width, height);
        std::fwrite(rgb.data(), 1, rgb.size(), file);
        std::fclose(file);
    }
}

#ifdef _WIN32
constexpr UINT WM_APP_CAPTURE = WM_APP + 9;

// Captures itself once shown and painted.
class CCaptureDialog : public CDrawingDialog {
protected:
    BOOL OnInitDialog() override {
        PostMessage(WM_APP_CAPTURE);
        return CDrawingDialog::OnInitDialog();
    }
    afx_msg LRESULT OnCapture(WPARAM, LPARAM) {
        ::UpdateWindow(m_hWnd);
        RECT client;
        ::GetClientRect(m_hWnd, &client);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = client.right;
        info.bmiHeader.biHeight = -client.bottom;  // top-down
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        HDC screen = ::GetDC(m_hWnd);
        HDC memory = ::CreateCompatibleDC(screen);
        void* bits = nullptr;
        HBITMAP bitmap = ::CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ previous = ::SelectObject(memory, bitmap);
        ::BitBlt(memory, 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY);
        ::GdiFlush();
        std::vector<unsigned char> rgb;
        const auto* pixel = static_cast<const unsigned char*>(bits);
        for (int i = 0; i < client.right * client.bottom; ++i, pixel += 4)
            rgb.insert(rgb.end(), {pixel[2], pixel[1], pixel[0]});
        writePpm(client.right, client.bottom, rgb);
        ::SelectObject(memory, previous);
        ::DeleteObject(bitmap);
        ::DeleteDC(memory);
        ::ReleaseDC(m_hWnd, screen);
        report(*this);
        EndDialog(IDOK);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCaptureDialog, CDrawingDialog)
    ON_MESSAGE(WM_APP_CAPTURE, &CCaptureDialog::OnCapture)
END_MESSAGE_MAP()
#endif

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawing_capture OUT.ppm\n");
        return 2;
    }
    outputPath = argv[1];
#ifdef _WIN32
    CCaptureDialog dialog;
    return dialog.DoModal() == IDOK ? 0 : 1;
#else
    const std::unique_ptr<QApplication> application = fwtest::createApplication(argc, argv);
    CDrawingDialog dialog;
    fwtest::whenModal([](CWnd& wnd) {
        const QImage image = fwtest::clientOf(&wnd)->grab().toImage().convertToFormat(QImage::Format_RGB888);
        // At scale 2 the image holds the device's pixels.
        std::vector<unsigned char> rgb;
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = image.constScanLine(y);
            rgb.insert(rgb.end(), row, row + 3 * image.width());
        }
        writePpm(image.width(), image.height(), rgb);
        report(wnd);
        wnd.SendMessage(WM_COMMAND, IDOK);
    });
    return dialog.DoModal() == IDOK ? 0 : 1;
#endif
}
