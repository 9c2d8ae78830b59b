// SPDX-License-Identifier: MIT
// Dialog templates in both layouts: the classic DLGTEMPLATE with its
// DLGITEMTEMPLATE items and the extended DLGTEMPLATEEX / DLGITEMTEMPLATEEX.
#include "ResourceFile.h"

#include "ByteReader.h"

#include <iterator>
#include <string_view>

namespace fw::res {

namespace {

using detail::ByteReader;

constexpr std::uint32_t kSetFont = 0x0040;  // DS_SETFONT, also part of DS_SHELLFONT

std::vector<std::uint8_t> copy(Bytes bytes) { return {bytes.begin(), bytes.end()}; }

void readItem(ByteReader& in, bool extended, DialogItemTemplate& item) {
    in.align(4);
    if (extended) {
        item.helpId = in.u32();
        item.exStyle = in.u32();
        item.style = in.u32();
    } else {
        item.style = in.u32();
        item.exStyle = in.u32();
    }
    item.x = in.i16();
    item.y = in.i16();
    item.cx = in.i16();
    item.cy = in.i16();
    item.id = extended ? in.u32() : in.u16();
    item.windowClass = in.nameOrOrdinal(false);
    item.text = in.nameOrOrdinal(false);
    const std::uint16_t extra = in.u16();
    if (extended) {
        item.creationData = copy(in.take(extra));
    } else if (extra != 0) {
        // Classic items count the size word itself.
        if (extra < 2)
            in.fail();
        else
            item.creationData = copy(in.take(extra - 2u));
    }
}

}  // namespace

std::optional<DialogTemplate> parseDialogTemplate(Bytes data) {
    ByteReader in(data);
    DialogTemplate dlg;
    std::uint16_t count = 0;

    const std::uint16_t version = in.u16();
    const std::uint16_t signature = in.u16();
    dlg.extended = version == 1 && signature == 0xFFFF;
    if (dlg.extended) {
        dlg.helpId = in.u32();
        dlg.exStyle = in.u32();
        dlg.style = in.u32();
    } else {
        dlg.style = version | static_cast<std::uint32_t>(signature) << 16;
        dlg.exStyle = in.u32();
    }
    count = in.u16();
    dlg.x = in.i16();
    dlg.y = in.i16();
    dlg.cx = in.i16();
    dlg.cy = in.i16();
    dlg.menu = in.nameOrOrdinal(true);
    dlg.windowClass = in.nameOrOrdinal(true);
    dlg.caption = in.string();
    if (dlg.style & kSetFont) {
        dlg.hasFont = true;
        dlg.pointSize = in.u16();
        if (dlg.extended) {
            dlg.weight = in.u16();
            dlg.italic = in.u8() != 0;
            dlg.charset = in.u8();
        }
        dlg.typeface = in.string();
    }
    if (!in.ok())
        return std::nullopt;

    // Each item needs at least 24 (classic) or 30 (extended) bytes, which
    // bounds the allocation whatever the count says.
    const std::size_t minItem = dlg.extended ? 30 : 24;
    if (count > in.remaining() / minItem)
        return std::nullopt;
    dlg.items.resize(count);
    for (DialogItemTemplate& item : dlg.items)
        readItem(in, dlg.extended, item);
    if (!in.ok())
        return std::nullopt;
    return dlg;
}

std::optional<DialogTemplate> loadDialogTemplate(const ResourceFile& file, std::uint16_t id) {
    const ResourceEntry* entry = file.find(type::Dialog, id);
    if (!entry)
        return std::nullopt;
    return parseDialogTemplate(entry->data);
}

std::uint16_t predefinedClass(const NameOrOrdinal& windowClass) {
    if (windowClass.isOrdinal)
        return windowClass.ordinal >= 0x80 && windowClass.ordinal <= 0x85 ? windowClass.ordinal : 0;
    static constexpr std::u16string_view names[] = {u"BUTTON",  u"EDIT",      u"STATIC",
                                                    u"LISTBOX", u"SCROLLBAR", u"COMBOBOX"};
    std::u16string upper = windowClass.name;
    for (char16_t& c : upper)
        if (c >= u'a' && c <= u'z')
            c = static_cast<char16_t>(c - u'a' + u'A');
    for (std::uint16_t i = 0; i < std::size(names); ++i)
        if (upper == names[i])
            return static_cast<std::uint16_t>(0x80 + i);
    return 0;
}

}  // namespace fw::res
