// SPDX-License-Identifier: MIT
// A dialog's pictures (SS_BITMAP statics) drawn to the dialog's scale. The
// dialog manager shows a bitmap at its own pixel size, drawn for 96 DPI,
// while the dialog's layout grows with the system DPI: at 120 DPI and up
// labels and fields would drift off what the picture shows. Each picture
// is enlarged to its control's rectangle in the template: by whole pixels
// (nearest neighbour) when that is a whole multiple of the bitmap, within
// a dialog unit, smoothly otherwise. At the bitmap's own scale nothing
// changes.
#ifndef FRAMEWORK_WIN32_PICTURESCALE_H
#define FRAMEWORK_WIN32_PICTURESCALE_H

#include "ResourceFile.h"

#include <windows.h>

#include <vector>

namespace fw {

class PictureScale {
public:
    PictureScale() = default;
    PictureScale(const PictureScale&) = delete;
    PictureScale& operator=(const PictureScale&) = delete;
    // Deletes the enlarged bitmaps: after the dialog's controls are gone.
    ~PictureScale();

    // The dialog's children, in template (creation) order.
    void apply(HWND dialog, const res::DialogTemplate& dialogTemplate);

private:
    std::vector<HBITMAP> m_bitmaps;
};

}  // namespace fw

#endif
