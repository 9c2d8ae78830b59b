// SPDX-License-Identifier: MIT
// A single resistor R1, in series between the ports or in shunt across
// them. Neither matches; between unequal impedances the loss is at least
// the mismatch loss, ln cosh(b) nepers for b = ln(Zin / Zout) / 2, where R1
// becomes a wire or an open.
#include "NetworkBuilder.h"
#include "TopologyUnits.h"

#include <algorithm>

namespace {

using namespace topology;

std::vector<std::string> Positions(const PadSpec&) { return {"R1"}; }

// From the impedances' difference, which a rounded ratio near 1 would lose.
double HalfLogRatio(const PadSpec& spec) {
    const double high = std::max(spec.zin, spec.zout), low = std::min(spec.zin, spec.zout);
    return 0.5 * std::log1p((high - low) / low);
}

// ln cosh b as ln(1 + 2 sinh^2(b / 2)), which keeps its digits for b near 0.
double MinimumLoss(const PadSpec& spec) {
    const double s = std::sinh(0.5 * HalfLogRatio(spec));
    return std::log1p(2.0 * s * s);
}

// K - cosh b = (K - 1) - (cosh b - 1); at or below the minimum it is 0.
double Excess(const PadSpec& spec, double a) {
    const double s = std::sinh(0.5 * HalfLogRatio(spec));
    return std::max(0.0, std::expm1(a) - 2.0 * s * s);
}

// 1 / K = 2 sqrt(Zin Zout) / (Zin + Zout + R1).
PadParts DesignSeries(const PadSpec& spec, double a) {
    return {Resistor("R1", 2.0 * std::sqrt(spec.zin * spec.zout) * Excess(spec, a))};
}

// 1 / K = 2 sqrt(Zin Zout) / (Zin + Zout + Zin Zout / R1).
PadParts DesignShunt(const PadSpec& spec, double a) {
    const double excess = Excess(spec, a);
    return {Resistor("R1", excess > 0.0 ? std::sqrt(spec.zin * spec.zout) / (2.0 * excess) : INFINITY)};
}

PadParts MinimumSeries(const PadSpec&) { return {Resistor("R1", 0.0)}; }
PadParts MinimumShunt(const PadSpec&) { return {Resistor("R1", INFINITY)}; }

Network BuildSeries(const PadSpec& spec, const PadParts& parts) {
    NetworkBuilder b;
    const int in = b.Node(), out = b.Node();
    b.Resistor("R1", in, out, ValueOf(parts, "R1"));
    b.Port(in, spec.zin);
    b.Port(out, spec.zout);
    return b.Finish();
}

Network BuildShunt(const PadSpec& spec, const PadParts& parts) {
    NetworkBuilder b;
    const int node = b.Node();
    b.Resistor("R1", node, 0, ValueOf(parts, "R1"));
    b.Port(node, spec.zin);
    b.Port(node, spec.zout);
    return b.Finish();
}

PadScattering ScatteringSeries(const PadSpec& spec, const PadParts&, const std::vector<double>& r) {
    return FromChain(Series(r[0]), spec.zin, spec.zout);
}
PadScattering ScatteringShunt(const PadSpec& spec, const PadParts&, const std::vector<double>& r) {
    return FromChain(Shunt(r[0]), spec.zin, spec.zout);
}

}  // namespace

const TopologyUnit& SeriesUnit() {
    static const TopologyUnit unit{
        {Topology::Series, "series", "single series resistor", true, false, false, false, false, false, false,
         "  in o---[R1]---o out\n"
         " gnd o----------o gnd\n"},
        Positions,
        MinimumLoss,
        DesignSeries,
        MinimumSeries,
        BuildSeries,
        ScatteringSeries};
    return unit;
}

const TopologyUnit& ShuntUnit() {
    static const TopologyUnit unit{
        {Topology::Shunt, "shunt", "single shunt resistor", true, false, false, false, false, false, false,
         "  in o----+----o out\n"
         "          |\n"
         "         [R1]\n"
         "          |\n"
         " gnd o----+----o gnd\n"},
        Positions,
        MinimumLoss,
        DesignShunt,
        MinimumShunt,
        BuildShunt,
        ScatteringShunt};
    return unit;
}
