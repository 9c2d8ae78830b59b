// SPDX-License-Identifier: MIT
// String tables: blocks of 16 counted UTF-16 strings, block name (id >> 4) + 1.
#include "ResourceFile.h"

#include "ByteReader.h"

namespace fw::res {

std::optional<std::array<std::u16string, 16>> parseStringBlock(Bytes data) {
    detail::ByteReader in(data);
    std::array<std::u16string, 16> strings;
    for (std::u16string& s : strings) {
        const std::uint16_t length = in.u16();
        if (length > in.remaining() / 2)
            return std::nullopt;
        s.reserve(length);
        for (std::uint16_t i = 0; i < length; ++i)
            s.push_back(static_cast<char16_t>(in.u16()));
    }
    if (!in.ok())
        return std::nullopt;
    return strings;
}

std::u16string loadString(const ResourceFile& file, std::uint16_t id) {
    const auto block = static_cast<std::uint16_t>((id >> 4) + 1);
    const ResourceEntry* entry = file.find(type::String, block);
    if (!entry)
        return {};
    auto strings = parseStringBlock(entry->data);
    if (!strings)
        return {};
    return std::move((*strings)[id & 0xF]);
}

}  // namespace fw::res
