// SPDX-License-Identifier: MIT
// The reflection pads: a 90-degree hybrid whose two coupled ports end in R1
// and R2. Their reflections cancel at the input and add at the isolated
// port, the output, so the pad passes |R - Z| / (R + Z) and is matched
// whatever that is. R below Z0 gives the low form, above the high form.
//
// The hybrid is a branch-line coupler of quarter-wave lines (Z0 / sqrt 2 on
// the through arms, Z0 across) at the design frequency: exactly the ideal
// hybrid there, made of parts the network model and SPICE both know, and
// honest about the band it works in.
#include "NetworkBuilder.h"
#include "TopologyUnits.h"

namespace {

using namespace topology;

std::vector<std::string> Positions(const PadSpec&) { return {"R1", "R2"}; }

PadParts Design(double r) { return {Resistor("R1", r), Resistor("R2", r)}; }
PadParts DesignLow(const PadSpec& spec, double a) { return Design(spec.zin * std::tanh(0.5 * a)); }
PadParts DesignHigh(const PadSpec& spec, double a) { return Design(spec.zin / std::tanh(0.5 * a)); }

Network Build(const PadSpec& spec, const PadParts& parts) {
    NetworkBuilder b;
    const int in = b.Node(), through = b.Node(), coupled = b.Node(), out = b.Node();
    const double z = spec.zin, quarter = 0.5 * std::numbers::pi, f = spec.frequency_Hz;
    b.Add({Element::Kind::Line, "TL1", in, through, z / std::numbers::sqrt2, quarter, f});
    b.Add({Element::Kind::Line, "TL2", through, coupled, z, quarter, f});
    b.Add({Element::Kind::Line, "TL3", coupled, out, z / std::numbers::sqrt2, quarter, f});
    b.Add({Element::Kind::Line, "TL4", out, in, z, quarter, f});
    b.Resistor("R1", through, 0, ValueOf(parts, "R1"));
    b.Resistor("R2", coupled, 0, ValueOf(parts, "R2"));
    b.Port(in, spec.zin);
    b.Port(out, spec.zout);
    return b.Finish();
}

// The ideal hybrid sends a wave in as -j/sqrt2 and -1/sqrt2 to the coupled
// ports; what R1 and R2 reflect returns to the input as (G2 - G1) / 2 and
// to the output as j (G1 + G2) / 2, and likewise from the output. Z0 / sqrt 2
// rounded to a double unbalances the lines' hybrid by 1e-16, which would
// show in the last digits of a deep pad's loss.
PadFigures Figures(const PadSpec& spec, const PadParts& parts) {
    const auto reflection = [&](const char* name) {
        const double r = ValueOf(parts, name);
        return (r - spec.zin) / (r + spec.zin);
    };
    const double g1 = reflection("R1"), g2 = reflection("R2");
    const double mismatch = 0.5 * std::fabs(g2 - g1);
    return FiguresOf(mismatch, mismatch, 0.5 * std::fabs(g1 + g2));
}

// R = Z0 tanh(a / 2) or its inverse stands apart from Z0 by 2 e^-a, which a
// double holds to enough digits for the loss down to about 150 dB.
double Deepest_dB(const PadSpec&) { return 150.0; }

// Both reflection pads: R below Z0 or above it, in the same places.
constexpr const char* kDiagram =
    "             +------------------+\n"
    "  in o-------| 1              2 |---[R1]---gnd\n"
    "             |   90-degree      |\n"
    " out o-------| 4    hybrid    3 |---[R2]---gnd\n"
    "             +------------------+\n"
    " hybrid: TL1 (1-2) and TL3 (3-4) of Z0/sqrt(2), TL2 (2-3) and TL4 (4-1)\n"
    " of Z0, each a quarter wave at --freq\n";

// The ideal hybrid: what R1 and R2 reflect meets at the output as
// j (G1 + G2) / 2 and at the input as (G2 - G1) / 2.
PadScattering Scattering(const PadSpec& spec, const PadParts&, const std::vector<double>& r) {
    const double z1 = spec.zin;
    const double g1 = (r[0] - z1) / (r[0] + z1), g2 = (r[1] - z1) / (r[1] + z1);
    return {0.5 * (g2 - g1), Complex(0.0, 0.5 * (g1 + g2)), 0.5 * (g2 - g1)};
}

}  // namespace

const TopologyUnit& ReflectionLowUnit() {
    static const TopologyUnit unit{
        {Topology::ReflectionLow, "reflection-low", "reflection pad, R below Z0", false, false, false, true, false,
         true, true, kDiagram, nullptr, TopologyInfo::Side::AtMostZ0},
        Positions,
        NoMinimum,
        DesignLow,
        nullptr,
        Build,
        Scattering,
        Figures,
        nullptr,
        Deepest_dB,
        {1, 0}};
    return unit;
}

const TopologyUnit& ReflectionHighUnit() {
    static const TopologyUnit unit{
        {Topology::ReflectionHigh, "reflection-high", "reflection pad, R above Z0", false, false, false, true, false,
         true, true, kDiagram, nullptr, TopologyInfo::Side::AtLeastZ0},
        Positions,
        NoMinimum,
        DesignHigh,
        nullptr,
        Build,
        Scattering,
        Figures,
        nullptr,
        Deepest_dB,
        {1, 0}};
    return unit;
}
