// SPDX-License-Identifier: MIT
// Icons and bitmaps of a resource file as Qt images, decoded by Qt's own
// .ico and .bmp readers from the file streams the reader rebuilds.
#ifndef FRAMEWORK_RESOURCEIMAGES_H
#define FRAMEWORK_RESOURCEIMAGES_H

#include "ResourceFile.h"

#include <QIcon>
#include <QImage>
#include <QList>

namespace fw::res {

// The images of an icon group, in group order, with the transparent
// ground (the AND mask) as alpha; empty when the group is missing or bad.
// With a size (in device pixels) only those an icon drawn at that size
// needs, as LoadIcon takes the one of the system's icon size: every smaller
// image, and the smallest at least as large (or the largest, when none is);
// the others are not decoded. Every image for size 0.
QList<QImage> iconImages(const ResourceFile& file, const NameOrOrdinal& group, int size = 0);
// An icon holding those images; null when there is none. Needs a
// QGuiApplication, as every QIcon with pixmaps does.
QIcon loadIcon(const ResourceFile& file, const NameOrOrdinal& group, int size = 0);
// A bitmap resource; a null image when missing or malformed.
QImage loadBitmap(const ResourceFile& file, const NameOrOrdinal& name);

}  // namespace fw::res

#endif
