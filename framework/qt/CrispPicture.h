// SPDX-License-Identifier: MIT
// Pictures on screens that scale: at a whole-number device pixel ratio
// each pixel of the artwork becomes a square of whole device pixels
// (nearest neighbour), so the picture stays as sharp as drawn; at other
// ratios the toolkit's smooth scaling is the lesser evil and stays.
#ifndef FRAMEWORK_CRISPPICTURE_H
#define FRAMEWORK_CRISPPICTURE_H

#include <QPixmap>

namespace fw {

// The picture for a screen of the given ratio, of the same size in
// device-independent pixels.
QPixmap crispForRatio(const QPixmap& picture, qreal ratio);

}  // namespace fw

#endif
