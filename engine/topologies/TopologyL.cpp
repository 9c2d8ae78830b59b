// SPDX-License-Identifier: MIT
// The L pads: series R1 and shunt R2, matched at the input with the output
// loaded in Z0 (the output side is not matched). Series first puts R2 at the
// output, shunt first at the input.
#include "NetworkBuilder.h"
#include "TopologyUnits.h"

namespace {

using namespace topology;

std::vector<std::string> Positions(const PadSpec&) { return {"R1", "R2"}; }

// Series first: R1 + R2 || Z = Z and R2 || Z = Z / K.
PadParts DesignSeriesFirst(const PadSpec& spec, double a) {
    const double z = spec.zin;
    return {Resistor("R1", -z * std::expm1(-a)), Resistor("R2", z / std::expm1(a))};
}

// Shunt first: R2 || (R1 + Z) = Z and Z / (R1 + Z) = 1 / K.
PadParts DesignShuntFirst(const PadSpec& spec, double a) {
    const double z = spec.zin;
    return {Resistor("R1", z * std::expm1(a)), Resistor("R2", -z / std::expm1(-a))};
}

Network Build(const PadSpec& spec, const PadParts& parts, bool seriesFirst) {
    NetworkBuilder b;
    const int in = b.Node(), out = b.Node();
    b.Resistor("R1", in, out, ValueOf(parts, "R1"));
    b.Resistor("R2", seriesFirst ? out : in, 0, ValueOf(parts, "R2"));
    b.Port(in, spec.zin);
    b.Port(out, spec.zout);
    return b.Finish();
}

Network BuildSeriesFirst(const PadSpec& spec, const PadParts& parts) { return Build(spec, parts, true); }
Network BuildShuntFirst(const PadSpec& spec, const PadParts& parts) { return Build(spec, parts, false); }

PadScattering ScatteringSeriesFirst(const PadSpec& spec, const PadParts&, const std::vector<double>& r) {
    return FromChain(Series(r[0]).Then(Shunt(r[1])), spec.zin, spec.zout);
}
PadScattering ScatteringShuntFirst(const PadSpec& spec, const PadParts&, const std::vector<double>& r) {
    return FromChain(Shunt(r[1]).Then(Series(r[0])), spec.zin, spec.zout);
}

}  // namespace

const TopologyUnit& LSeriesFirstUnit() {
    static const TopologyUnit unit{{Topology::LSeriesFirst, "l-series-first", "L pad, series arm first", false, false,
                                    false, false, true, true, false,
                                    "  in o---[R1]---+----o out\n"
                                    "                |\n"
                                    "               [R2]\n"
                                    "                |\n"
                                    " gnd o----------+----o gnd\n"},
                                   Positions,
                                   NoMinimum,
                                   DesignSeriesFirst,
                                   nullptr,
                                   BuildSeriesFirst,
                                   ScatteringSeriesFirst};
    return unit;
}

const TopologyUnit& LShuntFirstUnit() {
    static const TopologyUnit unit{{Topology::LShuntFirst, "l-shunt-first", "L pad, shunt arm first", false, false,
                                    false, false, true, true, false,
                                    "  in o----+---[R1]---o out\n"
                                    "          |\n"
                                    "         [R2]\n"
                                    "          |\n"
                                    " gnd o----+----------o gnd\n"},
                                   Positions,
                                   NoMinimum,
                                   DesignShuntFirst,
                                   nullptr,
                                   BuildShuntFirst,
                                   ScatteringShuntFirst};
    return unit;
}
