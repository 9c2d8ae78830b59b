// SPDX-License-Identifier: MIT
// The Pi: a series R1 between the input's shunt R2 and the output's shunt
// R3. Between unequal impedances its loss is at least acosh(sqrt(high/low))
// nepers, where the shunt on the high side opens.
#include "NetworkBuilder.h"
#include "TopologyUnits.h"

#include <algorithm>

namespace {

using namespace topology;

std::vector<std::string> Positions(const PadSpec& spec) { return {spec.balanced ? "R1a" : "R1", "R2", "R3"}; }

double MinimumLoss(const PadSpec& spec) { return MatchingLoss_Np(spec.zin, spec.zout); }

PadParts Parts(const PadSpec& spec, double r1, double r2, double r3) {
    if (spec.balanced)
        return {Resistor("R1a", 0.5 * r1), Resistor("R2", r2), Resistor("R3", r3)};
    return {Resistor("R1", r1), Resistor("R2", r2), Resistor("R3", r3)};
}

// A shunt's conductance is (cosh a - rho) / (Z sinh a); rounding just above
// the minimum may leave it a hair below 0, which is an open arm.
double Shunt(double z, double a, double near, double far) {
    const double g = CoshLess(a, near, far);
    return g > 0.0 ? z * std::sinh(a) / g : INFINITY;
}

PadParts Design(const PadSpec& spec, double a) {
    const double zin = spec.zin, zout = spec.zout;
    return Parts(spec, std::sqrt(zin * zout) * std::sinh(a), Shunt(zin, a, zin, zout), Shunt(zout, a, zout, zin));
}

PadParts MinimumLossDesign(const PadSpec& spec) {
    const double high = std::max(spec.zin, spec.zout), low = std::min(spec.zin, spec.zout);
    const double series = std::sqrt(high * (high - low)), shunt = low * std::sqrt(high / (high - low));
    return spec.zin > spec.zout ? Parts(spec, series, INFINITY, shunt) : Parts(spec, series, shunt, INFINITY);
}

Network Build(const PadSpec& spec, const PadParts& parts) {
    NetworkBuilder b;
    const int in = b.Node(), out = b.Node();
    b.Resistor("R2", in, 0, ValueOf(parts, "R2"));
    if (spec.balanced) {
        // The series arm split between the two conductors; the output's
        // return is the lower conductor's far end.
        const int back = b.Node();
        const double half = ValueOf(parts, "R1a");
        b.Resistor("R1a", in, out, half);
        b.Resistor("R1b", 0, back, half);
        b.Resistor("R3", out, back, ValueOf(parts, "R3"));
        b.Port(in, spec.zin);
        b.Port(out, spec.zout, back);
        return b.Finish();
    }
    b.Resistor("R1", in, out, ValueOf(parts, "R1"));
    b.Resistor("R3", out, 0, ValueOf(parts, "R3"));
    b.Port(in, spec.zin);
    b.Port(out, spec.zout);
    return b.Finish();
}

PadScattering Scattering(const PadSpec& spec, const PadParts&, const std::vector<double>& r) {
    const double arms = spec.balanced ? 2.0 : 1.0;  // a balanced arm's two halves act as one
    return FromChain(topology::Shunt(r[1]).Then(Series(arms * r[0])).Then(topology::Shunt(r[2])), spec.zin, spec.zout);
}

// Between equal shunts, the product in closed form.
ResistiveChain SymmetricChain(double series, double shunt) {
    const double Z = series, Y = 1.0 / shunt, ZY = Z * Y;
    return {1.0 + ZY, Z, Y * (2.0 + ZY), 1.0 + ZY};
}

// A balanced Pi's output sits between its series halves, which alone tie
// it to ground: where each half, sqrt(Zin Zout) sinh(a) / 2, outweighs Zout
// 1e14 times, the solve cannot tell that tie from none.
double Deepest_dB(const PadSpec& spec) {
    if (!spec.balanced)
        return NetworkDeepest_dB(spec);
    return std::min(kBalancedDeepest_dB, kDbPerNeper * std::asinh(2e14 * std::sqrt(spec.zout / spec.zin)));
}

}  // namespace

const TopologyUnit& PiUnit() {
    static const TopologyUnit unit{{Topology::Pi, "pi", "Pi pad", true, true, false, false, true, true, true,
                                    "  in o----+----[R1]----+----o out\n"
                                    "          |            |\n"
                                    "         [R2]         [R3]\n"
                                    "          |            |\n"
                                    " gnd o----+------------+----o gnd\n"
                                    "\n"
                                    " balanced: R1 split into R1a in the upper and R1b in the lower conductor\n",
                                    "unbalanced, also R1 R2 with R2 for both shunts"},
                                   Positions,
                                   MinimumLoss,
                                   Design,
                                   MinimumLossDesign,
                                   Build,
                                   Scattering,
                                   nullptr,
                                   SymmetricChain,
                                   Deepest_dB,
                                   {0, 2, 1}};
    return unit;
}
