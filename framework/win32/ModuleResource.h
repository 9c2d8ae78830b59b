// SPDX-License-Identifier: MIT
// A resource of the executable as bytes, for the readers of the resource
// formats.
#ifndef FRAMEWORK_WIN32_MODULERESOURCE_H
#define FRAMEWORK_WIN32_MODULERESOURCE_H

#include "ResourceFile.h"

#include <windows.h>

#include <cstdint>
#include <optional>

namespace fw {

// The resource `id` of `type`; none when the executable has no such one or
// the id is no ordinal.
inline std::optional<res::Bytes> moduleResource(UINT id, LPCSTR type) {
    if (id > 0xFFFF)
        return std::nullopt;
    const HMODULE module = GetModuleHandleA(nullptr);
    const HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), type);
    const HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const auto* bytes = loaded ? static_cast<const std::uint8_t*>(LockResource(loaded)) : nullptr;
    if (bytes == nullptr)
        return std::nullopt;
    return res::Bytes{bytes, SizeofResource(module, found)};
}

}  // namespace fw

#endif
