// SPDX-License-Identifier: MIT
// The compiled resources linked into the executable by fw_add_resources.
#include "ResourceFile.h"

// Defined by the library that fw_add_resources generates.
extern "C" const std::uint8_t fw_res_embedded_data[];
extern "C" const std::uint64_t fw_res_embedded_size;

namespace fw::res {

Bytes embeddedResourceBytes() { return Bytes(fw_res_embedded_data, fw_res_embedded_size); }

const ResourceFile& embeddedResources() {
    static const ResourceFile file(embeddedResourceBytes());
    return file;
}

}  // namespace fw::res
