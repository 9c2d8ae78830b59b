// SPDX-License-Identifier: MIT
// Conversion between the program's 8-bit text (Windows code page 1252, the
// ANSI code page of US English) and UTF-16.
#ifndef FRAMEWORK_ANSICODEPAGE_H
#define FRAMEWORK_ANSICODEPAGE_H

#include <string>
#include <string_view>

namespace fw {

// Every byte has a character: 0x81, 0x8D, 0x8F, 0x90 and 0x9D, which the
// code page leaves undefined, pass through as the C1 controls U+0081 etc.
std::u16string ansiToUtf16(std::string_view text);
// A character the code page cannot hold becomes '?'; a surrogate pair is
// one character.
std::string utf16ToAnsi(std::u16string_view text);

}  // namespace fw

#endif
