// SPDX-License-Identifier: MIT
// Prints, for a pad of every topology, its netlist and what the core says
// of it, for spice_test.py to hold against ngspice: one JSON array.
#include "SpiceNetlist.h"
#include "Topology.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace {

struct Case {
    PadSpec spec;
    double A_dB;
    bool nudged;  // each resistor a little off its exact value, so that no port is matched
};

const Case kCases[] = {
    {{Topology::Pi, 50, 75}, 10, true},
    {{Topology::Pi, 50, 75}, 10, false},
    {{Topology::Pi, 600, 150, true}, 20, true},
    {{Topology::T, 50, 75}, 10, true},
    {{Topology::T, 75, 50, true}, 30, true},
    {{Topology::BridgedT}, 10, true},
    {{Topology::BridgedT, 75, 75}, 40, false},
    {{Topology::LSeriesFirst}, 10, true},
    {{Topology::LShuntFirst}, 6, true},
    {{Topology::Series, 50, 75}, 10, false},
    {{Topology::Shunt, 75, 50}, 10, false},
    {{Topology::Splitter, 50, 50, false, 3}, 10, true},
    {{Topology::Splitter, 75, 75, false, 2}, 6.0206, false},
    {{Topology::ReflectionLow, 50, 50, false, 2, 2.4e9}, 10, true},
    {{Topology::ReflectionHigh}, 20, true},
    {{Topology::QuarterWaveSeries}, 10, true},
    {{Topology::QuarterWaveShunt, 50, 50, false, 2, 5.8e9}, 15, true},
    {{Topology::QuarterWaveSeries, 50, 50, false, 2, 1e8, true}, 10, true},
    {{Topology::QuarterWaveShunt, 50, 50, false, 2, 1e8, true}, 3, true},
};

constexpr double kNudges[] = {1.013, 0.981, 1.027, 0.994};

}  // namespace

int main() {
    nlohmann::json cases = nlohmann::json::array();
    for (const Case& c : kCases) {
        PadParts parts = DesignTopology(c.spec, c.A_dB);
        for (std::size_t i = 0; c.nudged && i < parts.size(); ++i) {
            if (parts[i].kind == Element::Kind::Resistor)
                parts[i].value *= kNudges[i % 4];
        }
        const Network network = BuildTopology(c.spec, parts);
        const TopologyInfo& info = InfoOf(c.spec.topology);
        const double frequency = info.frequency ? c.spec.frequency_Hz : 1e3;
        const PadFigures figures = AnalyseTopology(c.spec, parts);
        const PowerFlow flow = Dissipation(network, 0, frequency);

        nlohmann::json ports = nlohmann::json::array();
        const std::vector<std::string> pins = SpicePins(network);
        for (std::size_t i = 0, pin = 0; i < network.ports.size(); ++i) {
            const Port& port = network.ports[i];
            nlohmann::json entry{{"pin", pins[pin++]}, {"impedance", port.impedance}};
            if (port.returnNode != 0)
                entry["return"] = pins[pin++];
            ports.push_back(entry);
        }
        nlohmann::json powers = nlohmann::json::object();
        for (std::size_t i = 0; i < network.elements.size(); ++i) {
            if (network.elements[i].kind == Element::Kind::Resistor)
                powers[network.elements[i].name] = flow.elements[i];
        }
        const std::string title = std::string(info.title) + ", " + std::to_string(c.A_dB) + " dB";
        cases.push_back({{"title", title},
                         {"netlist", SpiceSubcircuit(network, "pad", {title})},
                         {"frequency", frequency},
                         {"ports", ports},
                         {"insertionLoss", figures.insertionLoss_dB},
                         {"returnLoss", {figures.returnLossIn_dB, figures.returnLossOut_dB}},
                         {"dissipation", powers},
                         {"terminations", flow.terminations}});
    }
    std::cout << cases.dump(1) << "\n";
}
