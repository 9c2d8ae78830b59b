// SPDX-License-Identifier: MIT
// A topology added by the steps of the design note alone, to show that they
// are all it takes: one series resistor R1, matched nowhere, whose loss
// between equal impedances is that of a divider, 2 Z0 / (2 Z0 + R1).
#include "NetworkBuilder.h"
#include "TopologyUnits.h"

namespace {

using namespace topology;

std::vector<std::string> Positions(const PadSpec&) { return {"R1"}; }

PadParts Design(const PadSpec& spec, double a) { return {Resistor("R1", 2.0 * spec.zin * std::expm1(a))}; }

Network Build(const PadSpec& spec, const PadParts& parts) {
    NetworkBuilder b;
    const int in = b.Node(), out = b.Node();
    b.Resistor("R1", in, out, ValueOf(parts, "R1"));
    b.Port(in, spec.zin);
    b.Port(out, spec.zout);
    return b.Finish();
}

PadScattering Scattering(const PadSpec& spec, const PadParts&, const std::vector<double>& r) {
    return FromChain(Series(r[0]), spec.zin, spec.zout);
}

}  // namespace

const TopologyUnit& DummyUnit() {
    static const TopologyUnit unit{
        {Topology::Dummy, "dummy", "dummy pad", false, false, false, false, false, false, false,
         "  in o---[R1]---o out\n"
         " gnd o----------o gnd\n"},
        Positions,
        NoMinimum,
        Design,
        nullptr,
        Build,
        Scattering};
    return unit;
}
