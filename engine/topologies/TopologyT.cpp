// SPDX-License-Identifier: MIT
// The T: series R1 from the input and R3 to the output, R2 from their
// junction to ground. Between unequal impedances its loss is at least
// acosh(sqrt(high/low)) nepers, where the arm on the low side closes.
#include "NetworkBuilder.h"
#include "TopologyUnits.h"

namespace {

using namespace topology;

std::vector<std::string> Positions(const PadSpec& spec) {
    if (spec.balanced)
        return {"R1a", "R2", "R3a"};
    return {"R1", "R2", "R3"};
}

double MinimumLoss(const PadSpec& spec) { return MatchingLoss_Np(spec.zin, spec.zout); }

PadParts Parts(const PadSpec& spec, double r1, double r2, double r3) {
    if (spec.balanced)
        return {Resistor("R1a", 0.5 * r1), Resistor("R2", r2), Resistor("R3a", 0.5 * r3)};
    return {Resistor("R1", r1), Resistor("R2", r2), Resistor("R3", r3)};
}

// A series arm is Z (cosh a - rho) / sinh a; rounding just above the
// minimum may leave it a hair below 0, which is a short.
double Arm(double z, double a, double near, double far) {
    return std::max(0.0, z * CoshLess(a, far, near) / std::sinh(a));
}

PadParts Design(const PadSpec& spec, double a) {
    const double zin = spec.zin, zout = spec.zout;
    return Parts(spec, Arm(zin, a, zin, zout), std::sqrt(zin * zout) / std::sinh(a), Arm(zout, a, zout, zin));
}

PadParts MinimumLossDesign(const PadSpec& spec) {
    const double high = std::max(spec.zin, spec.zout), low = std::min(spec.zin, spec.zout);
    const double series = std::sqrt(high * (high - low)), shunt = low * std::sqrt(high / (high - low));
    return spec.zin > spec.zout ? Parts(spec, series, shunt, 0.0) : Parts(spec, 0.0, shunt, series);
}

Network Build(const PadSpec& spec, const PadParts& parts) {
    NetworkBuilder b;
    const int in = b.Node(), out = b.Node(), mid = b.Node();
    if (spec.balanced) {
        // Each series arm split between the two conductors, R2 across them.
        const int midBack = b.Node(), back = b.Node();
        const double r1 = ValueOf(parts, "R1a"), r3 = ValueOf(parts, "R3a");
        b.Resistor("R1a", in, mid, r1);
        b.Resistor("R1b", 0, midBack, r1);
        b.Resistor("R2", mid, midBack, ValueOf(parts, "R2"));
        b.Resistor("R3a", mid, out, r3);
        b.Resistor("R3b", midBack, back, r3);
        b.Port(in, spec.zin);
        b.Port(out, spec.zout, back);
        return b.Finish();
    }
    b.Resistor("R1", in, mid, ValueOf(parts, "R1"));
    b.Resistor("R2", mid, 0, ValueOf(parts, "R2"));
    b.Resistor("R3", mid, out, ValueOf(parts, "R3"));
    b.Port(in, spec.zin);
    b.Port(out, spec.zout);
    return b.Finish();
}

PadScattering Scattering(const PadSpec& spec, const PadParts&, const std::vector<double>& r) {
    const double arms = spec.balanced ? 2.0 : 1.0;  // a balanced arm's two halves act as one
    return FromChain(Series(arms * r[0]).Then(Shunt(r[1])).Then(Series(arms * r[2])), spec.zin, spec.zout);
}

// Between equal series arms, the product in closed form.
ResistiveChain SymmetricChain(double series, double shunt) {
    const double Z = series, Y = 1.0 / shunt, ZY = Z * Y;
    return {1.0 + ZY, Z * (2.0 + ZY), Y, 1.0 + ZY};
}

double Deepest_dB(const PadSpec& spec) { return spec.balanced ? kBalancedDeepest_dB : NetworkDeepest_dB(spec); }

}  // namespace

const TopologyUnit& TUnit() {
    static const TopologyUnit unit{
        {Topology::T, "t", "T pad", true, true, false, false, true, true, true,
         "  in o---[R1]---+---[R3]---o out\n"
         "                |\n"
         "               [R2]\n"
         "                |\n"
         " gnd o----------+----------o gnd\n"
         "\n"
         " balanced: R1 split into R1a and R1b, R3 into R3a and R3b, R2 across the middle\n"},
        Positions,
        MinimumLoss,
        Design,
        MinimumLossDesign,
        Build,
        Scattering,
        nullptr,
        SymmetricChain,
        Deepest_dB,
        {2, 1, 0}};
    return unit;
}
