// SPDX-License-Identifier: MIT
// The gallery's drawn picture: a white ground in a grey frame, a filled
// rectangle, an ellipse wider than high, a diagonal polyline over them, a
// centred title and a line of text that runs past the right edge and is
// clipped there.
#ifndef TESTS_GALLERY_GALLERYPICTURE_H
#define TESTS_GALLERY_GALLERYPICTURE_H

#include "Framework.h"

#include <vector>

void DrawGalleryPicture(CDC& dc, const CRect& rc);

// Where DrawGalleryPicture draws text in rc, for comparisons of pixels
// that leave the glyphs out.
std::vector<CRect> GalleryPictureTextRects(const CRect& rc);

#endif
