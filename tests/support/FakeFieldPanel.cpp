// SPDX-License-Identifier: MIT
#include "FakeFieldPanel.h"

#include <algorithm>
#include <cstring>

int FakeFieldPanel::GetDlgItemText(int id, char* buffer, int count) {
    if (count <= 0)
        return 0;
    const std::string& text = fields[id];
    const std::size_t copied = std::min(text.size(), static_cast<std::size_t>(count - 1));
    std::memset(buffer, 'X', static_cast<std::size_t>(count));
    std::memcpy(buffer, text.data(), copied);
    buffer[copied] = '\0';
    log.push_back({'r', id, text.substr(0, copied)});
    return static_cast<int>(copied);
}

void FakeFieldPanel::SetDlgItemText(int id, const char* text) {
    fields[id] = text;
    log.push_back({'w', id, text});
}
