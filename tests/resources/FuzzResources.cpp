// SPDX-License-Identifier: MIT
// libFuzzer entry: any bytes as a resource file, and the same bytes handed
// to each decoder directly.
#include "ResourceFile.h"

#include <cstddef>
#include <cstdint>

using namespace fw::res;

namespace {

void decodeAll(Bytes data) {
    parseDialogTemplate(data);
    parseStringBlock(data);
    parseVersionInfo(data);
    bitmapFileFromResource(data);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const Bytes data(bytes, size);
    decodeAll(data);

    const ResourceFile file(data);
    for (const ResourceEntry& entry : file.entries()) {
        decodeAll(entry.data);
        iconFileFromGroup(file, entry.name);
        if (entry.name.isOrdinal) {
            loadDialogTemplate(file, entry.name.ordinal);
            loadString(file, static_cast<std::uint16_t>((entry.name.ordinal - 1) << 4));
        }
        predefinedClass(entry.name);
    }
    return 0;
}
