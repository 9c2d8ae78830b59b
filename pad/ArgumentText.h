// SPDX-License-Identifier: MIT
#ifndef BRENLOC_PAD_ARGUMENTTEXT_H
#define BRENLOC_PAD_ARGUMENTTEXT_H

#include <string>
#include <string_view>

// An argument as a message shows it: control characters and the backslash
// escaped, so that a message stays on one line.
std::string EscapedText(std::string_view text);

#endif
