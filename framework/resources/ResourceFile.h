// SPDX-License-Identifier: MIT
// Reader of compiled resource files (.res): the resources that are linked
// into the executable and looked up by type and id, as the window system
// looks them up. Safe on any bytes: a malformed entry ends the walk, a
// malformed resource reads as "not found" or empty, nothing is read past
// the data.
#ifndef FRAMEWORK_RESOURCEFILE_H
#define FRAMEWORK_RESOURCEFILE_H

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace fw::res {

using Bytes = std::span<const std::uint8_t>;

// The standard resource type ordinals the reader looks up. The window
// system's headers spell them RT_..., as pointers on Windows, so the reader,
// built on both, keeps its own numbers.
namespace type {
inline constexpr std::uint16_t Bitmap = 2;
inline constexpr std::uint16_t Icon = 3;
inline constexpr std::uint16_t Dialog = 5;
inline constexpr std::uint16_t String = 6;
inline constexpr std::uint16_t GroupIcon = 14;
}  // namespace type

// A name or type in a resource or template: an ordinal or a UTF-16 string.
struct NameOrOrdinal {
    bool isOrdinal = true;
    std::uint16_t ordinal = 0;  // 0 with isOrdinal means "none" in templates
    std::u16string name;        // when !isOrdinal

    static NameOrOrdinal fromOrdinal(std::uint16_t id) { return {true, id, {}}; }
    static NameOrOrdinal fromName(std::u16string text) { return {false, 0, std::move(text)}; }
    bool operator==(const NameOrOrdinal&) const = default;
};

struct ResourceEntry {
    NameOrOrdinal type;
    NameOrOrdinal name;
    std::uint16_t language = 0;
    std::uint16_t memoryFlags = 0;
    std::uint32_t dataVersion = 0;
    std::uint32_t version = 0;
    std::uint32_t characteristics = 0;
    Bytes data;  // points into the bytes given to ResourceFile
};

class ResourceFile {
public:
    ResourceFile() = default;
    explicit ResourceFile(Bytes bytes);  // never throws on bad data

    const std::vector<ResourceEntry>& entries() const { return m_entries; }
    // First entry of that type and name, any language; nullptr when absent.
    const ResourceEntry* find(const NameOrOrdinal& type, const NameOrOrdinal& name) const;
    const ResourceEntry* find(std::uint16_t type, std::uint16_t id) const;

private:
    std::vector<ResourceEntry> m_entries;
};

// The resources linked into this executable (see fw_add_resources in
// framework/resources/Resources.cmake). Parsed once, on first use.
const ResourceFile& embeddedResources();
// The raw bytes behind embeddedResources().
Bytes embeddedResourceBytes();

// ---- Dialog templates (classic and extended) ----
struct DialogItemTemplate {
    std::uint32_t helpId = 0;  // extended only
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    std::int16_t x = 0, y = 0, cx = 0, cy = 0;
    std::uint32_t id = 0;       // WORD in classic templates, DWORD in extended
    NameOrOrdinal windowClass;  // ordinal 0x80 Button .. 0x85 ComboBox, or a class name
    NameOrOrdinal text;         // string, or ordinal (resource id of an icon/bitmap)
    std::vector<std::uint8_t> creationData;
};

struct DialogTemplate {
    bool extended = false;
    std::uint32_t helpId = 0;  // extended only
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    std::int16_t x = 0, y = 0, cx = 0, cy = 0;
    NameOrOrdinal menu;         // ordinal 0: no menu
    NameOrOrdinal windowClass;  // ordinal 0: the predefined dialog class
    std::u16string caption;
    bool hasFont = false;  // DS_SETFONT
    std::uint16_t pointSize = 0;
    std::uint16_t weight = 0;  // extended only
    bool italic = false;       // extended only
    std::uint8_t charset = 0;  // extended only
    std::u16string typeface;
    std::vector<DialogItemTemplate> items;
};

std::optional<DialogTemplate> parseDialogTemplate(Bytes data);
std::optional<DialogTemplate> loadDialogTemplate(const ResourceFile& file, std::uint16_t id);
// The predefined class of a control, 0x80 Button .. 0x85 ComboBox, whether
// the template names it by ordinal or by name (any case, as llvm-rc writes
// CONTROL classes); 0 for any other class.
std::uint16_t predefinedClass(const NameOrOrdinal& windowClass);

// ---- String tables ----
// The 16 strings of one block (resource name (id >> 4) + 1).
std::optional<std::array<std::u16string, 16>> parseStringBlock(Bytes data);
// Empty when the string or its block is absent.
std::u16string loadString(const ResourceFile& file, std::uint16_t id);

// ---- Icons and bitmaps ----
// A complete .ico file stream rebuilt from an icon group and its RT_ICON
// images, ready for an image decoder; empty when anything is missing.
std::vector<std::uint8_t> iconFileFromGroup(const ResourceFile& file, const NameOrOrdinal& group);
// A complete .bmp file stream (file header prepended); empty when malformed.
std::vector<std::uint8_t> bitmapFileFromResource(Bytes data);

// ---- Version resource ----
struct VersionInfo {
    std::uint32_t signature = 0;  // 0xFEEF04BD
    std::uint32_t structVersion = 0;
    std::uint32_t fileVersionMS = 0, fileVersionLS = 0;
    std::uint32_t productVersionMS = 0, productVersionLS = 0;
    std::uint32_t fileFlagsMask = 0, fileFlags = 0, fileOS = 0, fileType = 0, fileSubtype = 0;
    std::uint32_t fileDateMS = 0, fileDateLS = 0;
    struct StringTable {
        std::u16string key;                                              // e.g. u"040904B0"
        std::vector<std::pair<std::u16string, std::u16string>> strings;  // in file order
    };
    std::vector<StringTable> stringTables;
    std::vector<std::pair<std::uint16_t, std::uint16_t>> translations;  // language, code page
};

std::optional<VersionInfo> parseVersionInfo(Bytes data);

}  // namespace fw::res

#endif
