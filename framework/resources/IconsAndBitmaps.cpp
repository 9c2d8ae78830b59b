// SPDX-License-Identifier: MIT
// Icon groups and bitmaps turned back into the .ico and .bmp file streams
// that image decoders read.
#include "ResourceFile.h"

#include "ByteReader.h"

namespace fw::res {

namespace {

using detail::ByteReader;

constexpr std::size_t kGroupEntrySize = 14;
constexpr std::size_t kFileEntrySize = 16;

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

}  // namespace

std::vector<std::uint8_t> iconFileFromGroup(const ResourceFile& file, const NameOrOrdinal& group) {
    const ResourceEntry* groupEntry = file.find(NameOrOrdinal::fromOrdinal(type::GroupIcon), group);
    if (!groupEntry)
        return {};
    ByteReader in(groupEntry->data);
    const std::uint16_t reserved = in.u16();
    const std::uint16_t type = in.u16();
    const std::uint16_t count = in.u16();
    if (!in.ok() || reserved != 0 || type != 1 || count == 0 || count > in.remaining() / kGroupEntrySize)
        return {};

    // Directory first, images after it in group order.
    std::vector<Bytes> images;
    std::vector<std::uint8_t> out;
    put16(out, 0);
    put16(out, 1);
    put16(out, count);
    std::size_t offset = 6 + kFileEntrySize * count;
    for (std::uint16_t i = 0; i < count; ++i) {
        const Bytes fields = in.take(12);  // size, colours, planes, depth, byte count
        const std::uint16_t id = in.u16();
        const ResourceEntry* image = file.find(type::Icon, id);
        if (!in.ok() || !image || image->data.empty() || image->data.size() > 0xFFFFFFFFu - offset)
            return {};
        out.insert(out.end(), fields.begin(), fields.begin() + 8);
        put32(out, static_cast<std::uint32_t>(image->data.size()));
        put32(out, static_cast<std::uint32_t>(offset));
        offset += image->data.size();
        images.push_back(image->data);
    }
    for (Bytes image : images)
        out.insert(out.end(), image.begin(), image.end());
    return out;
}

std::vector<std::uint8_t> bitmapFileFromResource(Bytes data) {
    ByteReader in(data);
    const std::uint32_t headerSize = in.u32();
    std::uint32_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0;
    std::size_t entrySize = 4;
    if (headerSize == 12) {  // BITMAPCOREHEADER: RGBTRIPLE colour table
        in.skip(6);
        bitCount = in.u16();
        entrySize = 3;
    } else if (headerSize >= 40) {  // BITMAPINFOHEADER and its successors
        in.skip(10);
        bitCount = in.u16();
        compression = in.u32();
        in.skip(12);
        coloursUsed = in.u32();
    } else {
        return {};
    }
    if (!in.ok() || headerSize > data.size() || data.size() > 0xFFFFFFFFu - 14)
        return {};

    std::size_t colours = coloursUsed;
    if (colours == 0 && bitCount >= 1 && bitCount <= 8)
        colours = std::size_t{1} << bitCount;
    std::size_t masks = 0;
    if (headerSize == 40 && compression == 3)  // BI_BITFIELDS
        masks = 12;
    else if (headerSize == 40 && compression == 6)  // BI_ALPHABITFIELDS
        masks = 16;
    if (colours > (data.size() - headerSize) / entrySize || masks > data.size() - headerSize - colours * entrySize)
        return {};
    const std::size_t bitsOffset = 14 + headerSize + masks + colours * entrySize;

    std::vector<std::uint8_t> out;
    out.reserve(14 + data.size());
    out.push_back('B');
    out.push_back('M');
    put32(out, static_cast<std::uint32_t>(14 + data.size()));
    put32(out, 0);
    put32(out, static_cast<std::uint32_t>(bitsOffset));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

}  // namespace fw::res
