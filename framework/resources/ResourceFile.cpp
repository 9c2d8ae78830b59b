// SPDX-License-Identifier: MIT
// The walk over a compiled resource file: one header and the data of each
// entry, every header and every data block starting on a 4-byte boundary.
#include "ResourceFile.h"

#include "ByteReader.h"

namespace fw::res {

namespace {

using detail::ByteReader;

constexpr std::size_t kHeaderPrefix = 8;  // DataSize and HeaderSize

bool isEmptyLeader(const ResourceEntry& e) {
    return e.data.empty() && e.type == NameOrOrdinal::fromOrdinal(0) && e.name == NameOrOrdinal::fromOrdinal(0);
}

// Reads the entry at `pos`; false when its header or data do not fit.
bool readEntry(Bytes file, std::size_t pos, ResourceEntry& entry, std::size_t& next) {
    ByteReader sizes(file, pos);
    const std::uint32_t dataSize = sizes.u32();
    const std::uint32_t headerSize = sizes.u32();
    if (!sizes.ok() || headerSize < kHeaderPrefix || headerSize > file.size() - pos ||
        dataSize > file.size() - pos - headerSize)
        return false;

    // Names, alignment and the fixed fields all lie inside the header.
    ByteReader header(file.first(pos + headerSize), pos + kHeaderPrefix);
    entry.type = header.nameOrOrdinal(false);
    entry.name = header.nameOrOrdinal(false);
    header.align(4);
    entry.dataVersion = header.u32();
    entry.memoryFlags = header.u16();
    entry.language = header.u16();
    entry.version = header.u32();
    entry.characteristics = header.u32();
    if (!header.ok())
        return false;

    entry.data = file.subspan(pos + headerSize, dataSize);
    const std::size_t end = pos + headerSize + dataSize;
    next = end + (4 - end % 4) % 4;
    return true;
}

// Resource names are matched without regard to ASCII case, as the system
// matches them (the resource compiler stores bare identifiers upper-cased).
bool sameName(const NameOrOrdinal& a, const NameOrOrdinal& b) {
    if (a.isOrdinal || b.isOrdinal)
        return a.isOrdinal == b.isOrdinal && a.ordinal == b.ordinal;
    auto upper = [](char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c; };
    if (a.name.size() != b.name.size())
        return false;
    for (std::size_t i = 0; i < a.name.size(); ++i)
        if (upper(a.name[i]) != upper(b.name[i]))
            return false;
    return true;
}

}  // namespace

ResourceFile::ResourceFile(Bytes bytes) {
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        ResourceEntry entry;
        std::size_t next = 0;
        if (!readEntry(bytes, pos, entry, next))
            break;
        if (!isEmptyLeader(entry))
            m_entries.push_back(std::move(entry));
        pos = next;
    }
}

const ResourceEntry* ResourceFile::find(const NameOrOrdinal& type, const NameOrOrdinal& name) const {
    for (const ResourceEntry& e : m_entries)
        if (sameName(e.type, type) && sameName(e.name, name))
            return &e;
    return nullptr;
}

const ResourceEntry* ResourceFile::find(std::uint16_t type, std::uint16_t id) const {
    return find(NameOrOrdinal::fromOrdinal(type), NameOrOrdinal::fromOrdinal(id));
}

}  // namespace fw::res
