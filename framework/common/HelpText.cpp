// SPDX-License-Identifier: MIT
#include "HelpText.h"

namespace fw {

std::string noHelpFileMessage(const std::string& exeName) { return "No help file for " + exeName + " was found."; }

std::string helpFileMissingMessage(const std::string& file) { return "The help file " + file + " was not found."; }

std::string helpNotOpenedMessage(const std::string& file, const std::string& why) {
    return "The help file " + file + " could not be opened" + (why.empty() ? "." : ": " + why + ".");
}

}  // namespace fw
