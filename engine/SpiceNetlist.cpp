// SPDX-License-Identifier: MIT
#include "SpiceNetlist.h"

#include <cstdio>
#include <numbers>

namespace {

std::string PortName(const Network& network, std::size_t port) {
    if (port == 0)
        return "in";
    return network.ports.size() == 2 ? "out" : "out" + std::to_string(port);
}

// A node's name: a port's pin where one sits on it, ground as 0, and n and
// its number inside.
std::vector<std::string> NodeNames(const Network& network) {
    std::vector<std::string> names(network.nodeCount);
    names[0] = "0";
    for (int node = 1; node < network.nodeCount; ++node)
        names[node] = "n" + std::to_string(node);
    for (std::size_t i = network.ports.size(); i-- > 0;) {
        const Port& port = network.ports[i];
        names[port.node] = PortName(network, i);
        if (port.returnNode != 0)
            names[port.returnNode] = PortName(network, i) + "_ret";
    }
    return names;
}

// Every value in full, so that the simulator sees the design's own digits.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

}  // namespace

std::vector<std::string> SpicePins(const Network& network) {
    std::vector<std::string> pins;
    for (std::size_t i = 0; i < network.ports.size(); ++i) {
        pins.push_back(PortName(network, i));
        if (network.ports[i].returnNode != 0)
            pins.push_back(PortName(network, i) + "_ret");
    }
    return pins;
}

std::string SpiceSubcircuit(const Network& network, std::string_view name, const std::vector<std::string>& comment) {
    const std::vector<std::string> nodes = NodeNames(network);
    std::string text;
    for (const std::string& line : comment)
        text += "* " + line + "\n";
    text += ".subckt " + std::string(name);
    for (const std::string& pin : SpicePins(network))
        text += " " + pin;
    text += "\n";
    // Pins that share a node (a shunt resistor's input and output) are tied
    // by a source of 0 V, which SPICE reads as a wire.
    for (std::size_t i = 0; i < network.ports.size(); ++i) {
        const std::string pin = PortName(network, i);
        if (nodes[network.ports[i].node] != pin)
            text += "V" + pin + "_tie " + nodes[network.ports[i].node] + " " + pin + " 0\n";
    }
    for (const Element& e : network.elements) {
        const std::string ends = " " + nodes[e.from] + " " + nodes[e.to];
        switch (e.kind) {
            case Element::Kind::Resistor:
            case Element::Kind::Inductor:
            case Element::Kind::Capacitor: {
                // SPICE knows a part by its first letter.
                const char letter = e.kind == Element::Kind::Resistor   ? 'R'
                                    : e.kind == Element::Kind::Inductor ? 'L'
                                                                        : 'C';
                text += (e.name.front() == letter ? e.name : letter + e.name) + ends + " " + Number(e.value) + "\n";
                break;
            }
            case Element::Kind::Line:
                // Both return conductors on ground; NL is the length in wavelengths at F.
                text += (e.name.front() == 'T' ? e.name : "T" + e.name) + " " + nodes[e.from] + " 0 " + nodes[e.to] +
                        " 0 Z0=" + Number(e.value) + " F=" + Number(e.lineFrequency_Hz) +
                        " NL=" + Number(e.lineLength_rad / (2.0 * std::numbers::pi)) + "\n";
                break;
        }
    }
    text += ".ends " + std::string(name) + "\n";
    return text;
}
