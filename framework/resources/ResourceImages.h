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

// Every image of an icon group, in group order, with the transparent
// ground (the AND mask) as alpha; empty when the group is missing or bad.
QList<QImage> iconImages(const ResourceFile& file, const NameOrOrdinal& group);
// An icon holding every image of the group; null when there is none.
// Needs a QGuiApplication, as every QIcon with pixmaps does.
QIcon loadIcon(const ResourceFile& file, const NameOrOrdinal& group);
// A bitmap resource; a null image when missing or malformed.
QImage loadBitmap(const ResourceFile& file, const NameOrOrdinal& name);

}  // namespace fw::res

#endif
