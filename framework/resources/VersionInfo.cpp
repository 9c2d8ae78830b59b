// SPDX-License-Identifier: MIT
// The version resource: a tree of blocks (length, value length, type, key,
// value, children), each 4-byte aligned from the start of the resource.
// The root VS_VERSION_INFO holds the fixed part; its children are the
// StringFileInfo tables and the VarFileInfo translations.
#include "ResourceFile.h"

#include "ByteReader.h"

#include <algorithm>

namespace fw::res {

namespace {

using detail::ByteReader;

constexpr std::uint32_t kSignature = 0xFEEF04BD;
constexpr std::size_t kFixedSize = 52;
constexpr std::size_t kBlockHeader = 6;

struct Block {
    std::u16string key;
    std::uint16_t valueLength = 0;
    bool text = false;
    Bytes value;                             // clipped to the block
    std::size_t childrenBegin = 0, end = 0;  // offsets in the resource
};

// The block at `pos`; nullopt when its header or length do not fit in
// [pos, limit).
std::optional<Block> readBlock(Bytes data, std::size_t pos, std::size_t limit) {
    if (limit > data.size() || pos > limit || limit - pos < kBlockHeader)
        return std::nullopt;
    ByteReader in(data.first(limit), pos);
    const std::uint16_t length = in.u16();
    Block block;
    block.valueLength = in.u16();
    block.text = in.u16() == 1;
    if (length < kBlockHeader || length > limit - pos)
        return std::nullopt;
    block.end = pos + length;
    ByteReader body(data.first(block.end), in.pos());
    block.key = body.string();
    body.align(4);
    if (!body.ok())
        return std::nullopt;
    const std::size_t valueBytes = block.text ? block.valueLength * std::size_t{2} : block.valueLength;
    block.value = body.take(std::min(valueBytes, body.remaining()));
    block.childrenBegin = body.pos();
    return block;
}

// Children of a block, in order; false on a malformed child.
template <typename Visit>
bool forEachChild(Bytes data, const Block& parent, Visit visit) {
    std::size_t pos = parent.childrenBegin;
    while (true) {
        pos += (4 - pos % 4) % 4;
        if (pos >= parent.end)
            return true;
        auto child = readBlock(data, pos, parent.end);
        if (!child || !visit(*child))
            return false;
        pos = child->end;
    }
}

// A text value without its terminating NULs.
std::u16string textValue(const Block& block) {
    ByteReader in(block.value);
    std::u16string out;
    while (in.remaining() >= 2) {
        const char16_t c = static_cast<char16_t>(in.u16());
        if (c == 0)
            break;
        out.push_back(c);
    }
    return out;
}

bool readStringFileInfo(Bytes data, const Block& info, VersionInfo& out) {
    return forEachChild(data, info, [&](const Block& table) {
        VersionInfo::StringTable strings{table.key, {}};
        const bool ok = forEachChild(data, table, [&](const Block& s) {
            strings.strings.emplace_back(s.key, textValue(s));
            return true;
        });
        out.stringTables.push_back(std::move(strings));
        return ok;
    });
}

bool readVarFileInfo(Bytes data, const Block& info, VersionInfo& out) {
    return forEachChild(data, info, [&](const Block& var) {
        if (var.key != u"Translation")
            return true;
        ByteReader in(var.value);
        while (in.remaining() >= 4) {
            const std::uint16_t language = in.u16();
            const std::uint16_t codePage = in.u16();
            out.translations.emplace_back(language, codePage);
        }
        return true;
    });
}

}  // namespace

std::optional<VersionInfo> parseVersionInfo(Bytes data) {
    auto root = readBlock(data, 0, data.size());
    if (!root || root->key != u"VS_VERSION_INFO")
        return std::nullopt;

    VersionInfo info;
    if (root->value.size() != 0) {
        if (root->value.size() < kFixedSize)
            return std::nullopt;
        ByteReader in(root->value);
        for (std::uint32_t* field :
             {&info.signature, &info.structVersion, &info.fileVersionMS, &info.fileVersionLS, &info.productVersionMS,
              &info.productVersionLS, &info.fileFlagsMask, &info.fileFlags, &info.fileOS, &info.fileType,
              &info.fileSubtype, &info.fileDateMS, &info.fileDateLS})
            *field = in.u32();
        if (info.signature != kSignature)
            return std::nullopt;
    }

    const bool ok = forEachChild(data, *root, [&](const Block& child) {
        if (child.key == u"StringFileInfo")
            return readStringFileInfo(data, child, info);
        if (child.key == u"VarFileInfo")
            return readVarFileInfo(data, child, info);
        return true;
    });
    if (!ok)
        return std::nullopt;
    return info;
}

}  // namespace fw::res
