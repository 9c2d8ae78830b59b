// SPDX-License-Identifier: MIT
#include "ResourceImages.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QPixmap>

#include <cstddef>
#include <vector>

namespace fw::res {

namespace {

QByteArray toByteArray(const std::vector<std::uint8_t>& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// The width of each image in an .ico stream's directory, where 0 stands
// for 256; empty when the directory does not fit in the stream.
std::vector<int> iconWidths(const std::vector<std::uint8_t>& ico) {
    constexpr std::size_t kHeader = 6, kEntry = 16;
    if (ico.size() < kHeader)
        return {};
    const std::size_t count = ico[4] | static_cast<std::size_t>(ico[5]) << 8;
    if (ico.size() < kHeader + count * kEntry)
        return {};
    std::vector<int> widths;
    for (std::size_t i = 0; i < count; ++i) {
        const int width = ico[kHeader + i * kEntry];
        widths.push_back(width == 0 ? 256 : width);
    }
    return widths;
}

// Which of the images an icon drawn at size needs.
std::vector<bool> neededImages(const std::vector<int>& widths, int size) {
    std::vector<bool> needed(widths.size(), size <= 0);
    if (size <= 0 || widths.empty())
        return needed;
    std::size_t cover = 0;  // the smallest at least size, else the largest
    for (std::size_t i = 0; i < widths.size(); ++i) {
        needed[i] = widths[i] < size;
        const bool better =
            widths[cover] >= size ? widths[i] >= size && widths[i] < widths[cover] : widths[i] > widths[cover];
        if (better)
            cover = i;
    }
    needed[cover] = true;
    return needed;
}

}  // namespace

QList<QImage> iconImages(const ResourceFile& file, const NameOrOrdinal& group, int size) {
    const std::vector<std::uint8_t> ico = iconFileFromGroup(file, group);
    if (ico.empty())
        return {};
    const std::vector<bool> needed = neededImages(iconWidths(ico), size);
    QByteArray bytes = toByteArray(ico);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    QList<QImage> images;
    for (int i = 0; i < reader.imageCount(); ++i) {
        if (static_cast<std::size_t>(i) < needed.size() && !needed[static_cast<std::size_t>(i)])
            continue;
        QImage image;
        if (reader.jumpToImage(i) && reader.read(&image))
            images.append(image);
    }
    return images;
}

QIcon loadIcon(const ResourceFile& file, const NameOrOrdinal& group, int size) {
    QIcon icon;
    for (const QImage& image : iconImages(file, group, size))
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
