// SPDX-License-Identifier: MIT
// What the standard help handler looks for and says, on both window systems.
#ifndef FRAMEWORK_COMMON_HELPTEXT_H
#define FRAMEWORK_COMMON_HELPTEXT_H

#include <array>
#include <string>

namespace fw {

// The kinds of help file named after the executable, the first found wins.
inline constexpr std::array<const char*, 4> kHelpFileExtensions = {".html", ".htm", ".pdf", ".txt"};

// The message boxes' texts, in the ANSI code page: no file of any kind
// (the Qt layer, which looks in several folders), the expected file missing
// (Windows, which looks beside the executable only), and a file that no
// viewer opened, with why when it is known.
std::string noHelpFileMessage(const std::string& exeName);
std::string helpFileMissingMessage(const std::string& file);
std::string helpNotOpenedMessage(const std::string& file, const std::string& why = "");

}  // namespace fw

#endif
