// SPDX-License-Identifier: MIT
#include "ResourceImages.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QPixmap>

namespace fw::res {

namespace {

QByteArray toByteArray(const std::vector<std::uint8_t>& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

QList<QImage> iconImages(const ResourceFile& file, const NameOrOrdinal& group) {
    const std::vector<std::uint8_t> ico = iconFileFromGroup(file, group);
    if (ico.empty())
        return {};
    QByteArray bytes = toByteArray(ico);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    QList<QImage> images;
    for (int i = 0; i < reader.imageCount(); ++i) {
        QImage image;
        if (reader.jumpToImage(i) && reader.read(&image))
            images.append(image);
    }
    return images;
}

QIcon loadIcon(const ResourceFile& file, const NameOrOrdinal& group) {
    QIcon icon;
    for (const QImage& image : iconImages(file, group))
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

QImage loadBitmap(const ResourceFile& file, const NameOrOrdinal& name) {
    const ResourceEntry* entry = file.find(NameOrOrdinal::fromOrdinal(type::Bitmap), name);
    if (!entry)
        return {};
    const std::vector<std::uint8_t> bmp = bitmapFileFromResource(entry->data);
    if (bmp.empty())
        return {};
    return QImage::fromData(toByteArray(bmp), "BMP");
}

}  // namespace fw::res
