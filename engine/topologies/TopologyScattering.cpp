// SPDX-License-Identifier: MIT
#include "TopologyScattering.h"

#include <cmath>
#include <numbers>

namespace {

struct Chain {
    Complex a{1.0}, b{0.0}, c{0.0}, d{1.0};

    Chain Then(const Chain& next) const {
        return {a * next.a + b * next.c, a * next.b + b * next.d, c * next.a + d * next.c, c * next.b + d * next.d};
    }
};

Chain Series(double ohms) { return {1.0, ohms, 0.0, 1.0}; }
// An open shunt (infinite ohms) is no element at all.
Chain Shunt(double ohms) { return {1.0, 0.0, 1.0 / ohms, 1.0}; }
// A lossless line a quarter wave long: so is its CLC equivalent there.
Chain QuarterWave(double z) { return {0.0, Complex(0.0, z), Complex(0.0, 1.0 / z), 0.0}; }

PadScattering FromChain(const Chain& m, double z1, double z2) {
    const Complex den = m.a * z2 + m.b + m.c * z1 * z2 + m.d * z1;
    return {(m.a * z2 + m.b - m.c * z1 * z2 - m.d * z1) / den, 2.0 * std::sqrt(z1 * z2) / den,
            (-m.a * z2 + m.b - m.c * z1 * z2 + m.d * z1) / den};
}

}  // namespace

PadScattering ScatteringOf(const PadSpec& spec, const PadParts& design, const std::vector<double>& r) {
    const double z1 = spec.zin, z2 = spec.zout;
    const double arms = spec.balanced ? 2.0 : 1.0;  // a balanced arm's two halves act as one
    switch (spec.topology) {
        case Topology::Pi: return FromChain(Shunt(r[1]).Then(Series(arms * r[0])).Then(Shunt(r[2])), z1, z2);
        case Topology::T: return FromChain(Series(arms * r[0]).Then(Shunt(r[1])).Then(Series(arms * r[2])), z1, z2);
        case Topology::LSeriesFirst: return FromChain(Series(r[0]).Then(Shunt(r[1])), z1, z2);
        case Topology::LShuntFirst: return FromChain(Shunt(r[1]).Then(Series(r[0])), z1, z2);
        case Topology::Series: return FromChain(Series(r[0]), z1, z2);
        case Topology::Shunt: return FromChain(Shunt(r[0]), z1, z2);
        case Topology::Splitter: {
            // Seen from the first output, the others are loads on the centre.
            const double others = (r[1] + z2) / (spec.ways - 1);
            const double centre = std::isinf(r[2]) ? others : r[2] * others / (r[2] + others);
            return FromChain(Series(r[0]).Then(Shunt(centre)).Then(Series(r[1])), z1, z2);
        }
        case Topology::BridgedT: {
            // The nodal admittances of in and out with the middle node eliminated.
            const double g1 = 1.0 / r[0], g2 = 1.0 / r[1], g3 = 1.0 / r[2], g4 = 1.0 / r[3];
            const double sum = g1 + g2 + g4;
            const double y11 = g1 + g3 - g1 * g1 / sum, y22 = g2 + g3 - g2 * g2 / sum, y21 = -g3 - g1 * g2 / sum;
            const double den = (1.0 + y11 * z1) * (1.0 + y22 * z2) - y21 * y21 * z1 * z2;
            return {((1.0 - y11 * z1) * (1.0 + y22 * z2) + y21 * y21 * z1 * z2) / den,
                    -2.0 * y21 * std::sqrt(z1 * z2) / den,
                    ((1.0 + y11 * z1) * (1.0 - y22 * z2) + y21 * y21 * z1 * z2) / den};
        }
        case Topology::ReflectionLow:
        case Topology::ReflectionHigh: {
            // The ideal hybrid: what R1 and R2 reflect meets at the output
            // as j (G1 + G2) / 2 and at the input as (G2 - G1) / 2.
            const double g1 = (r[0] - z1) / (r[0] + z1), g2 = (r[1] - z1) / (r[1] + z1);
            return {0.5 * (g2 - g1), Complex(0.0, 0.5 * (g1 + g2)), 0.5 * (g2 - g1)};
        }
        case Topology::QuarterWaveSeries:
        case Topology::QuarterWaveShunt: {
            double line = 0.0;
            for (const PadPart& part : design) {
                if (part.kind == Element::Kind::Line)
                    line = part.value;
                if (part.kind == Element::Kind::Inductor)
                    line = part.value * 2.0 * std::numbers::pi * spec.frequency_Hz;  // w L
            }
            if (spec.topology == Topology::QuarterWaveSeries)
                return FromChain(Series(r[0]).Then(QuarterWave(line)).Then(Series(r[1])), z1, z2);
            return FromChain(Shunt(r[0]).Then(QuarterWave(line)).Then(Shunt(r[1])), z1, z2);
        }
    }
    return {};
}
