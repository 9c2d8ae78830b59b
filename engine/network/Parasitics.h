// SPDX-License-Identifier: MIT
// What a real resistor adds at high frequency: an inductance in series with
// its resistance and a capacitance across both, the usual lumped model of a
// chip resistor.
#ifndef BRENLOC_ENGINE_PARASITICS_H
#define BRENLOC_ENGINE_PARASITICS_H

#include "Network.h"

#include <optional>
#include <string>
#include <string_view>

struct ParasiticModel {
    double inductance_H = 0.0;   // in series with the resistance
    double capacitance_F = 0.0;  // across the resistor and its inductance
};

// The model of a chip size: "0402", "0603", "0805" or "1206"; nullopt for others.
std::optional<ParasiticModel> ParasiticsOfSize(std::string_view size);

struct ParsedParasitics {
    ParasiticModel model;
    std::string error;  // what is wrong with the text, which it does not repeat; empty when good
};
// A size, or "L=<henries>,C=<farads>" in either order with an optional SI
// prefix (f p n u m), as in "L=0.4n,C=0.05p".
ParsedParasitics ParseParasitics(std::string_view text);

// The network with every resistor R between a and b replaced by R from a to
// a new node, the inductance from there to b and the capacitance from a to
// b. A zero inductance or capacitance adds nothing. The new elements are
// named after the resistor: "L_R1", "C_R1".
Network WithParasitics(const Network& network, const ParasiticModel& model);

#endif
