// SPDX-License-Identifier: MIT
// What brenloc-pad --help prints: the commands and options, with the
// defaults and ranges the program keeps.
#ifndef BRENLOC_PAD_PADHELP_H
#define BRENLOC_PAD_PADHELP_H

#include <string>

std::string HelpText();

#endif
