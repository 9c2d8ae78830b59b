// SPDX-License-Identifier: MIT
// The quarter-wave pads: R1 and R2 at the two ends of a line a quarter wave
// long at the design frequency, in series (the series form) or to ground
// (the shunt form). The line's impedance is part of the design: with
// R = Z0 tanh a in series and a line of Z0 / cosh a, or R = Z0 / tanh a in
// shunt and a line of Z0 cosh a, the pad is matched and passes e^-a at that
// frequency. The lumped form replaces the line by its CLC equivalent there:
// L1 = Zl / w in series, C1 = C2 = 1 / (w Zl) to ground at its ends.
#include "NetworkBuilder.h"
#include "Topology.h"
#include "TopologyUnits.h"

namespace {

using namespace topology;

std::vector<std::string> Positions(const PadSpec&) { return {"R1", "R2"}; }

PadParts Design(const PadSpec& spec, double r, double line) {
    PadParts parts{Resistor("R1", r), Resistor("R2", r)};
    const PadParts lineParts = QuarterWaveLine(spec, line);
    parts.insert(parts.end(), lineParts.begin(), lineParts.end());
    return parts;
}

PadParts DesignSeries(const PadSpec& spec, double a) {
    return Design(spec, spec.zin * std::tanh(a), spec.zin / std::cosh(a));
}
PadParts DesignShunt(const PadSpec& spec, double a) {
    return Design(spec, spec.zin / std::tanh(a), spec.zin * std::cosh(a));
}

// The line, or its CLC equivalent, between nodes a and b.
void Line(NetworkBuilder& b, const PadSpec& spec, const PadParts& parts, int from, int to) {
    if (spec.lumped) {
        b.Add({Element::Kind::Capacitor, "C1", from, 0, ValueOf(parts, "C1")});
        b.Add({Element::Kind::Inductor, "L1", from, to, ValueOf(parts, "L1")});
        b.Add({Element::Kind::Capacitor, "C2", to, 0, ValueOf(parts, "C2")});
    } else {
        b.Add({Element::Kind::Line, "TL1", from, to, ValueOf(parts, "TL1"), 0.5 * std::numbers::pi, spec.frequency_Hz});
    }
}

Network BuildSeries(const PadSpec& spec, const PadParts& parts) {
    NetworkBuilder b;
    const int in = b.Node(), out = b.Node(), a = b.Node(), c = b.Node();
    b.Resistor("R1", in, a, ValueOf(parts, "R1"));
    Line(b, spec, parts, a, c);
    b.Resistor("R2", c, out, ValueOf(parts, "R2"));
    b.Port(in, spec.zin);
    b.Port(out, spec.zout);
    return b.Finish();
}

Network BuildShunt(const PadSpec& spec, const PadParts& parts) {
    NetworkBuilder b;
    const int in = b.Node(), out = b.Node();
    b.Resistor("R1", in, 0, ValueOf(parts, "R1"));
    Line(b, spec, parts, in, out);
    b.Resistor("R2", out, 0, ValueOf(parts, "R2"));
    b.Port(in, spec.zin);
    b.Port(out, spec.zout);
    return b.Finish();
}

// The line's impedance: the line's own, or w L of its lumped equivalent.
double LineImpedance(const PadSpec& spec, const PadParts& design) {
    double line = 0.0;
    for (const PadPart& part : design) {
        if (part.kind == Element::Kind::Line)
            line = part.value;
        if (part.kind == Element::Kind::Inductor)
            line = part.value * 2.0 * std::numbers::pi * spec.frequency_Hz;
    }
    return line;
}

PadScattering ScatteringSeries(const PadSpec& spec, const PadParts& design, const std::vector<double>& r) {
    return FromChain(Series(r[0]).Then(QuarterWaveChain(LineImpedance(spec, design))).Then(Series(r[1])), spec.zin,
                     spec.zout);
}

PadScattering ScatteringShunt(const PadSpec& spec, const PadParts& design, const std::vector<double>& r) {
    return FromChain(Shunt(r[0]).Then(QuarterWaveChain(LineImpedance(spec, design))).Then(Shunt(r[1])), spec.zin,
                     spec.zout);
}

// The series form's lumped line is two capacitors of 1 / (w Zl) to ground
// beside an inductor of Zl / w, for a line of Z0 / cosh a: their admittances
// of e^a / Z0 cancel at the design frequency to the roundings of the values,
// and once e^a nears the reciprocal of double's (some 315 dB) what is left
// outweighs the pad. The line itself holds every loss.
double SeriesDeepest_dB(const PadSpec& spec) { return spec.lumped ? 300.0 : INFINITY; }

}  // namespace

const TopologyUnit& QuarterWaveSeriesUnit() {
    static const TopologyUnit unit{{Topology::QuarterWaveSeries, "quarter-wave-series",
                                    "quarter-wave pad, series resistors", false, false, false, true, true, true, true,
                                    "  in o---[R1]---+====TL1====+---[R2]---o out\n"
                                    " gnd o----------------------------------o gnd\n"
                                    " TL1: a quarter wave at --freq; lumped: C1 to gnd, L1 along, C2 to gnd\n"},
                                   Positions,
                                   NoMinimum,
                                   DesignSeries,
                                   nullptr,
                                   BuildSeries,
                                   ScatteringSeries,
                                   nullptr,
                                   nullptr,
                                   SeriesDeepest_dB,
                                   {1, 0}};
    return unit;
}

const TopologyUnit& QuarterWaveShuntUnit() {
    static const TopologyUnit unit{{Topology::QuarterWaveShunt, "quarter-wave-shunt",
                                    "quarter-wave pad, shunt resistors", false, false, false, true, true, true, true,
                                    "  in o----+====TL1====+----o out\n"
                                    "          |           |\n"
                                    "         [R1]        [R2]\n"
                                    "          |           |\n"
                                    " gnd o----+-----------+----o gnd\n"
                                    " TL1: a quarter wave at --freq; lumped: C1 to gnd, L1 along, C2 to gnd\n"},
                                   Positions,
                                   NoMinimum,
                                   DesignShunt,
                                   nullptr,
                                   BuildShunt,
                                   ScatteringShunt,
                                   nullptr,
                                   nullptr,
                                   Bottomless,
                                   {1, 0}};
    return unit;
}

PadParts QuarterWaveLine(const PadSpec& spec, double lineImpedance) {
    if (!spec.lumped)
        return {{"TL1", Element::Kind::Line, lineImpedance}};
    const double w = 2.0 * std::numbers::pi * spec.frequency_Hz;
    return {{"L1", Element::Kind::Inductor, lineImpedance / w},
            {"C1", Element::Kind::Capacitor, 1.0 / (w * lineImpedance)},
            {"C2", Element::Kind::Capacitor, 1.0 / (w * lineImpedance)}};
}
