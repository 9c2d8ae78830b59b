// SPDX-License-Identifier: MIT
// Damaged copies of the program's compiled resources: every cut and a table
// of targeted corruptions read as "not found" or empty, never past the data.
// Each copy lives in a buffer of exactly its size, so the sanitizer build
// reports any read beyond it.
#include "ResourceFile.h"
#include "WinConstants.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace fw::res;

using Buffer = std::vector<std::uint8_t>;

Buffer realRes() {
    const Bytes bytes = embeddedResourceBytes();
    return {bytes.begin(), bytes.end()};
}

// Where an entry's header and data start in realRes(). All the program's
// resources have ordinal types and names, so every header is 32 bytes.
struct Place {
    std::size_t header, data, size;
};
Place placeOf(std::uint16_t type, std::uint16_t id) {
    const Bytes all = embeddedResourceBytes();
    const ResourceEntry* entry = embeddedResources().find(type, id);
    const auto data = static_cast<std::size_t>(entry->data.data() - all.data());
    return {data - 32, data, entry->data.size()};
}

void put16(Buffer& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
void put32(Buffer& b, std::size_t at, std::uint32_t v) {
    put16(b, at, v & 0xFFFF);
    put16(b, at + 2, v >> 16);
}

// Runs every decoder over every entry; only the sanitizers judge this.
void decodeEverything(const ResourceFile& file) {
    for (const ResourceEntry& e : file.entries()) {
        parseDialogTemplate(e.data);
        parseStringBlock(e.data);
        parseVersionInfo(e.data);
        bitmapFileFromResource(e.data);
        iconFileFromGroup(file, e.name);
    }
}

TEST(CorruptResources, EveryCutKeepsTheEntriesBeforeIt) {
    const Buffer full = realRes();
    const ResourceFile whole(full);
    const auto expectedDialog = loadDialogTemplate(whole, IDD_CALCULATOR);
    ASSERT_TRUE(expectedDialog);
    for (std::size_t size = 0; size <= full.size(); ++size) {
        auto cut = std::make_unique<std::uint8_t[]>(size);
        std::copy_n(full.begin(), size, cut.get());
        const ResourceFile file(Bytes(cut.get(), size));

        std::size_t complete = 0;
        for (const ResourceEntry& e : whole.entries())
            complete += static_cast<std::size_t>(e.data.data() - full.data()) + e.data.size() <= size;
        ASSERT_EQ(file.entries().size(), complete) << "cut at " << size;
        for (const ResourceEntry& e : file.entries())
            ASSERT_LE(e.data.data() + e.data.size(), cut.get() + size);
        const auto dlg = loadDialogTemplate(file, IDD_CALCULATOR);
        if (dlg) {
            ASSERT_EQ(dlg->items.size(), expectedDialog->items.size());
        }
    }
}

TEST(CorruptResources, TargetedDamageReadsAsAbsent) {
    const auto dialog = placeOf(RT_DIALOG, IDD_CALCULATOR);
    const auto about = placeOf(RT_DIALOG, IDD_ABOUT);
    const auto strings = placeOf(RT_STRING, (IDS_ABOUT_MENU >> 4) + 1);
    const auto group = placeOf(RT_GROUP_ICON, IDI_PI);
    const auto bitmap = placeOf(RT_BITMAP, IDB_PI_NETWORK);
    const auto version = placeOf(RT_VERSION, VS_VERSION_INFO);
    // The version resource: root header (6 bytes) and "VS_VERSION_INFO"
    // fill 38 bytes, padded to 40; the 52-byte fixed part follows.
    const std::size_t fixedPart = version.data + 40;
    const std::size_t firstChild = fixedPart + 52;

    auto noCalculator = [](const ResourceFile& f) { return !loadDialogTemplate(f, IDD_CALCULATOR); };
    auto noIcon = [](const ResourceFile& f) {
        return iconFileFromGroup(f, NameOrOrdinal::fromOrdinal(IDI_PI)).empty();
    };
    auto noVersion = [](const ResourceFile& f) {
        const ResourceEntry* e = f.find(RT_VERSION, VS_VERSION_INFO);
        return !e || !parseVersionInfo(e->data);
    };
    auto noBitmap = [](const ResourceFile& f) {
        const ResourceEntry* e = f.find(RT_BITMAP, IDB_PI_NETWORK);
        return !e || bitmapFileFromResource(e->data).empty();
    };

    struct Case {
        const char* what;
        std::function<void(Buffer&)> damage;
        std::function<bool(const ResourceFile&)> absent;
    };
    const std::vector<Case> cases = {
        {"header size past the end", [&](Buffer& b) { put32(b, dialog.header + 4, 0xFFFFFFF0); }, noCalculator},
        {"data size past the end", [&](Buffer& b) { put32(b, dialog.header, 0x7FFFFFFF); }, noCalculator},
        {"header size below its fixed fields", [&](Buffer& b) { put32(b, dialog.header + 4, 4); }, noCalculator},
        {"type name without terminator in its header",
         [&](Buffer& b) { std::fill(b.begin() + dialog.header + 8, b.begin() + dialog.data, 0x41); }, noCalculator},
        {"dialog claims more controls than it holds", [&](Buffer& b) { put16(b, dialog.data + 16, 0xFFFF); },
         noCalculator},
        {"dialog ends inside its last control",
         [&](Buffer& b) { put32(b, dialog.header, static_cast<std::uint32_t>(dialog.size - 10)); }, noCalculator},
        {"classic caption without terminator",
         [&](Buffer& b) { std::fill(b.begin() + about.data + 22, b.begin() + about.data + about.size, 0x41); },
         [](const ResourceFile& f) { return !loadDialogTemplate(f, IDD_ABOUT); }},
        {"string length past the block", [&](Buffer& b) { put16(b, strings.data, 0xFFFF); },
         [](const ResourceFile& f) { return loadString(f, IDS_ABOUT_MENU).empty(); }},
        {"icon group with no images", [&](Buffer& b) { put16(b, group.data + 4, 0); }, noIcon},
        {"icon group counting more images than entries", [&](Buffer& b) { put16(b, group.data + 4, 5); }, noIcon},
        {"icon group naming a missing image", [&](Buffer& b) { put16(b, group.data + 6 + 12, 99); }, noIcon},
        {"cursor group in place of an icon group", [&](Buffer& b) { put16(b, group.data + 2, 2); }, noIcon},
        {"bitmap header size too small", [&](Buffer& b) { put32(b, bitmap.data, 20); }, noBitmap},
        {"bitmap colour table past the data", [&](Buffer& b) { put32(b, bitmap.data + 32, 0x10000000); }, noBitmap},
        {"version root longer than the data", [&](Buffer& b) { put16(b, version.data, 0xFFFF); }, noVersion},
        {"version key misspelt", [&](Buffer& b) { put16(b, version.data + 6, 'W'); }, noVersion},
        {"version fixed part with a wrong signature", [&](Buffer& b) { put32(b, fixedPart, 0); }, noVersion},
        {"version child of length zero", [&](Buffer& b) { put16(b, firstChild, 0); }, noVersion},
        {"version child longer than its parent", [&](Buffer& b) { put16(b, firstChild, 0x7FFF); }, noVersion},
    };
    const Buffer intact = realRes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.absent(ResourceFile(intact)));
        Buffer damaged = realRes();
        c.damage(damaged);
        const ResourceFile file(damaged);
        EXPECT_TRUE(c.absent(file));
        decodeEverything(file);
    }
}

}  // namespace
