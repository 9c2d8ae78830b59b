// SPDX-License-Identifier: MIT
// The bridged T: R1 and R2 of Z0 in series through the middle, R3 bridging
// them from input to output and R4 from the middle to ground. Matched at
// every loss when R3 R4 = Z0^2; all four are standard parts.
#include "NetworkBuilder.h"
#include "TopologyUnits.h"

namespace {

using namespace topology;

std::vector<std::string> Positions(const PadSpec&) { return {"R1", "R2", "R3", "R4"}; }

PadParts Design(const PadSpec& spec, double a) {
    const double z = spec.zin, k1 = std::expm1(a);  // K - 1
    return {Resistor("R1", z), Resistor("R2", z), Resistor("R3", z * k1), Resistor("R4", z / k1)};
}

Network Build(const PadSpec& spec, const PadParts& parts) {
    NetworkBuilder b;
    const int in = b.Node(), out = b.Node(), mid = b.Node();
    b.Resistor("R1", in, mid, ValueOf(parts, "R1"));
    b.Resistor("R2", mid, out, ValueOf(parts, "R2"));
    b.Resistor("R3", in, out, ValueOf(parts, "R3"));
    b.Resistor("R4", mid, 0, ValueOf(parts, "R4"));
    b.Port(in, spec.zin);
    b.Port(out, spec.zout);
    return b.Finish();
}

}  // namespace

const TopologyUnit& BridgedTUnit() {
    static const TopologyUnit unit{Positions, NoMinimum, Design, nullptr, Build};
    return unit;
}
