// SPDX-License-Identifier: MIT
// The L pads: series R1 and shunt R2. Series first puts R2 at the output,
// shunt first at the input. An L matches one side, the input unless asked
// for the output; between unequal impedances its least loss is that of the
// L matched both ways, whose series arm faces the higher impedance.
#include "NetworkBuilder.h"
#include "TopologyUnits.h"

#include <stdexcept>
#include <string>

namespace {

using namespace topology;

std::vector<std::string> Positions(const PadSpec&) { return {"R1", "R2"}; }

double MinimumLoss(const PadSpec& spec) { return MatchingLoss_Np(spec.zin, spec.zout); }

// Matched at the input from z1 into z2, for a = ln K nepers. Series first:
// R1 + R2 || z2 = z1, and P = R2 || z2 = sqrt(z1 z2) / K. Shunt first:
// R2 || (R1 + z2) = z1, and Q = R1 + z2 = sqrt(z1 z2) K. Each difference is
// taken as an expm1 of a less half the log ratio, exact where it nearly
// vanishes and, between equal impedances, the one-impedance forms.
PadParts SeriesFirstMatchedIn(double z1, double z2, double a) {
    const double half = 0.5 * std::log(z1 / z2);
    return {Resistor("R1", -z1 * std::expm1(-half - a)), Resistor("R2", z2 / std::expm1(a - half))};
}
PadParts ShuntFirstMatchedIn(double z1, double z2, double a) {
    const double half = 0.5 * std::log(z1 / z2);
    return {Resistor("R1", z2 * std::expm1(half + a)), Resistor("R2", -z1 / std::expm1(half - a))};
}

// Matched at the output, the pad is the other L turned round, matched at
// its input from z2 into z1; R1 stays the series arm and R2 the shunt.
PadParts DesignSeriesFirst(const PadSpec& spec, double a) {
    return spec.matchOutput ? ShuntFirstMatchedIn(spec.zout, spec.zin, a)
                            : SeriesFirstMatchedIn(spec.zin, spec.zout, a);
}
PadParts DesignShuntFirst(const PadSpec& spec, double a) {
    return spec.matchOutput ? SeriesFirstMatchedIn(spec.zout, spec.zin, a)
                            : ShuntFirstMatchedIn(spec.zin, spec.zout, a);
}

// Matched both ways from the higher impedance into the lower: series arm
// sqrt(high (high - low)), shunt arm low sqrt(high / (high - low)).
PadParts MatchedBothWays(const PadSpec& spec, bool seriesFirst) {
    const double high = std::max(spec.zin, spec.zout), low = std::min(spec.zin, spec.zout);
    if (seriesFirst != (spec.zin > spec.zout)) {
        const char* other = seriesFirst ? "l-shunt-first" : "l-series-first";
        throw std::domain_error(std::string("an L pad matched both ways has its series arm toward the higher "
                                            "impedance, here the ") +
                                (spec.zin > spec.zout ? "input" : "output") + ": take " + other +
                                " for the least loss");
    }
    return {Resistor("R1", std::sqrt(high * (high - low))), Resistor("R2", low * std::sqrt(high / (high - low)))};
}
PadParts MinimumSeriesFirst(const PadSpec& spec) { return MatchedBothWays(spec, true); }
PadParts MinimumShuntFirst(const PadSpec& spec) { return MatchedBothWays(spec, false); }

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
    static const TopologyUnit unit{{Topology::LSeriesFirst, "l-series-first", "L pad, series arm first", true, false,
                                    false, false, true, true, false,
                                    "  in o---[R1]---+----o out\n"
                                    "                |\n"
                                    "               [R2]\n"
                                    "                |\n"
                                    " gnd o----------+----o gnd\n",
                                    nullptr, TopologyInfo::Side::Any, true},
                                   Positions,
                                   MinimumLoss,
                                   DesignSeriesFirst,
                                   MinimumSeriesFirst,
                                   BuildSeriesFirst,
                                   ScatteringSeriesFirst};
    return unit;
}

const TopologyUnit& LShuntFirstUnit() {
    static const TopologyUnit unit{
        {Topology::LShuntFirst, "l-shunt-first", "L pad, shunt arm first", true, false, false, false, true, true, false,
         "  in o----+---[R1]---o out\n"
         "          |\n"
         "         [R2]\n"
         "          |\n"
         " gnd o----+----------o gnd\n",
         nullptr, TopologyInfo::Side::Any, true},
        Positions,
        MinimumLoss,
        DesignShuntFirst,
        MinimumShuntFirst,
        BuildShuntFirst,
        ScatteringShuntFirst};
    return unit;
}
