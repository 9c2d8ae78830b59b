// SPDX-License-Identifier: MIT
// The resistive splitter: R1 from the input and one R2 to each of N outputs
// meet at a centre, with R3 from the centre to ground. Every port matched
// asks all N + 1 arms to be Z tanh(a / 2); the loss into each output is then
// at least ln N nepers, where R3 opens (the plain star).
#include "NetworkBuilder.h"
#include "TopologyUnits.h"

namespace {

using namespace topology;

std::vector<std::string> Positions(const PadSpec&) { return {"R1", "R2", "R3"}; }

double MinimumLoss(const PadSpec& spec) { return std::log(static_cast<double>(spec.ways)); }

// R3 = 2 K Z / ((K + 1)(K - N)), K - N taken as N (e^(a - ln N) - 1).
PadParts Design(const PadSpec& spec, double a) {
    const double z = spec.zin, k = std::exp(a), n = spec.ways;
    const double excess = n * std::expm1(a - std::log(n));
    const double arm = z * std::tanh(0.5 * a);
    return {Resistor("R1", arm), Resistor("R2", arm),
            Resistor("R3", excess > 0.0 ? 2.0 * k * z / ((k + 1.0) * excess) : INFINITY)};
}

PadParts MinimumLossDesign(const PadSpec& spec) {
    const double n = spec.ways, arm = spec.zin * (n - 1.0) / (n + 1.0);
    return {Resistor("R1", arm), Resistor("R2", arm), Resistor("R3", INFINITY)};
}

Network Build(const PadSpec& spec, const PadParts& parts) {
    NetworkBuilder b;
    const int in = b.Node(), centre = b.Node();
    b.Port(in, spec.zin);
    b.Resistor("R1", in, centre, ValueOf(parts, "R1"));
    b.Resistor("R3", centre, 0, ValueOf(parts, "R3"));
    for (int way = 0; way < spec.ways; ++way) {
        const int out = b.Node();
        // R2a, R2b, ... for the outputs in turn.
        b.Resistor("R2" + std::string(1, static_cast<char>('a' + way)), centre, out, ValueOf(parts, "R2"));
        b.Port(out, spec.zout);
    }
    return b.Finish();
}

// Seen from the first output, the others are loads on the centre.
PadScattering Scattering(const PadSpec& spec, const PadParts&, const std::vector<double>& r) {
    const double others = (r[1] + spec.zout) / (spec.ways - 1);
    const double centre = std::isinf(r[2]) ? others : r[2] * others / (r[2] + others);
    return FromChain(Series(r[0]).Then(Shunt(centre)).Then(Series(r[1])), spec.zin, spec.zout);
}

}  // namespace

const TopologyUnit& SplitterUnit() {
    static const TopologyUnit unit{
        {Topology::Splitter, "splitter", "resistive power splitter", false, false, true, false, false, true, true,
         "                       +---[R2a]---o out 1\n"
         "                       |\n"
         "  in o---[R1]---+------+---[R2b]---o out 2\n"
         "                |      :\n"
         "               [R3]    +---[R2.]---o out N\n"
         "                |\n"
         " gnd o----------+----------------- o gnd\n"},
        Positions,
        MinimumLoss,
        Design,
        MinimumLossDesign,
        Build,
        Scattering};
    return unit;
}
