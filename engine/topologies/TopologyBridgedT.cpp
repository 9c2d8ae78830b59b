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

// The nodal admittances of in and out with the middle node eliminated.
PadScattering Scattering(const PadSpec& spec, const PadParts&, const std::vector<double>& r) {
    const double z1 = spec.zin, z2 = spec.zout;
    const double g1 = 1.0 / r[0], g2 = 1.0 / r[1], g3 = 1.0 / r[2], g4 = 1.0 / r[3];
    const double sum = g1 + g2 + g4;
    const double y11 = g1 + g3 - g1 * g1 / sum, y22 = g2 + g3 - g2 * g2 / sum, y21 = -g3 - g1 * g2 / sum;
    const double den = (1.0 + y11 * z1) * (1.0 + y22 * z2) - y21 * y21 * z1 * z2;
    return {((1.0 - y11 * z1) * (1.0 + y22 * z2) + y21 * y21 * z1 * z2) / den, -2.0 * y21 * std::sqrt(z1 * z2) / den,
            ((1.0 + y11 * z1) * (1.0 - y22 * z2) + y21 * y21 * z1 * z2) / den};
}

}  // namespace

const TopologyUnit& BridgedTUnit() {
    static const TopologyUnit unit{
        {Topology::BridgedT, "bridged-t", "bridged-T pad", false, false, false, false, true, true, true,
         "          +---------[R3]---------+\n"
         "          |                      |\n"
         "  in o----+---[R1]---+---[R2]----+----o out\n"
         "                     |\n"
         "                    [R4]\n"
         "                     |\n"
         " gnd o---------------+----------------o gnd\n"},
        Positions,
        NoMinimum,
        Design,
        nullptr,
        Build,
        Scattering,
        nullptr,
        nullptr,
        Bottomless,
        {1, 0, 2, 3}};
    return unit;
}
