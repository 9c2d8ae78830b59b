// SPDX-License-Identifier: MIT
// A network as a SPICE subcircuit: its ports as the pins (in, then out or
// out1, out2, ...; a balanced port's return as the pin after it, with
// _ret), its parts by their own names, lines as lossless T lines.
#ifndef BRENLOC_ENGINE_SPICENETLIST_H
#define BRENLOC_ENGINE_SPICENETLIST_H

#include "Network.h"

#include <string>
#include <string_view>
#include <vector>

// The pin names, in the order the .subckt line gives them.
std::vector<std::string> SpicePins(const Network& network);

// The subcircuit, its comment lines first (each written after "* ").
std::string SpiceSubcircuit(const Network& network, std::string_view name, const std::vector<std::string>& comment);

#endif
