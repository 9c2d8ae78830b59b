// SPDX-License-Identifier: MIT
// What each topology's own unit supplies to the list of topologies, and the
// few formulas they share. Attenuations are in nepers of voltage here: a pad of
// a nepers passes e^-a of the available wave.
#ifndef BRENLOC_ENGINE_TOPOLOGYUNITS_H
#define BRENLOC_ENGINE_TOPOLOGYUNITS_H

#include "Network.h"
#include "PadSpec.h"

#include <cmath>
#include <numbers>
#include <string_view>

namespace topology {

// The nodal solve holds a transmission some 1e-25 of the waves beside it,
// and a pad of 500 dB passes 1e-25 of them.
inline double NetworkDeepest_dB(const PadSpec&) { return 500.0; }
// A topology whose network holds every loss.
inline double Bottomless(const PadSpec&) { return INFINITY; }
// A balanced pad's figures are its unbalanced equivalent's, but its powers
// and files come from its own network, whose output is the difference of its
// two conductors' voltages, each near half the input's: the solve holds that
// to its digits down to some 1e-10 of the input, 200 dB.
inline constexpr double kBalancedDeepest_dB = 200.0;

// A two-port's chain (ABCD) matrix, real for a network of resistors, and
// those of its building blocks.
template <class T>
struct ChainOf {
    T a{1.0}, b{0.0}, c{0.0}, d{1.0};

    template <class U>
    ChainOf<decltype(T{} * U{})> Then(const ChainOf<U>& next) const {
        return {a * next.a + b * next.c, a * next.b + b * next.d, c * next.a + d * next.c, c * next.b + d * next.d};
    }
};
using ResistiveChain = ChainOf<double>;
using Chain = ChainOf<Complex>;

inline Chain Complexed(const ResistiveChain& m) { return {m.a, m.b, m.c, m.d}; }

inline ResistiveChain Series(double ohms) { return {1.0, ohms, 0.0, 1.0}; }
// An open shunt (infinite ohms) is no element at all.
inline ResistiveChain Shunt(double ohms) { return {1.0, 0.0, 1.0 / ohms, 1.0}; }
// A lossless line a quarter wave long: so is its CLC equivalent there.
inline Chain QuarterWaveChain(double z) { return {0.0, Complex(0.0, z), Complex(0.0, 1.0 / z), 0.0}; }

// Between Z0 terminations, S21 = 2 / (A + B/Z0 + C Z0 + D): a resistive
// chain's loss and both its reflections, as a step attenuator measures its
// many products of stages.
inline double ChainInsertionLoss_dB(const ResistiveChain& m, double Z0) {
    return 20.0 * std::log10((m.a + m.b / Z0 + m.c * Z0 + m.d) / 2.0);
}
struct ChainMeasures {
    double insertionLoss_dB, reflectionIn, reflectionOut;
};
inline ChainMeasures MeasureChain(const ResistiveChain& m, double Z0) {
    const double denominator = m.a + m.b / Z0 + m.c * Z0 + m.d;
    return {ChainInsertionLoss_dB(m, Z0), std::abs(m.a + m.b / Z0 - m.c * Z0 - m.d) / denominator,
            std::abs(-m.a + m.b / Z0 - m.c * Z0 + m.d) / denominator};
}

// The scattering of a chain between z1 at its input and z2 at its output.
PadScattering FromChain(const Chain& m, double z1, double z2);
inline PadScattering FromChain(const ResistiveChain& m, double z1, double z2) {
    return FromChain(Complexed(m), z1, z2);
}

}  // namespace topology

// Everything about one topology: its row, its closed forms, its network
// and its chain form, through which the search bounds its sets.
struct TopologyUnit {
    TopologyInfo info;
    std::vector<std::string> (*positions)(const PadSpec& spec);
    double (*minimumLoss_Np)(const PadSpec& spec);
    PadParts (*design)(const PadSpec& spec, double a);
    PadParts (*minimumLossDesign)(const PadSpec& spec);  // null where the minimum is 0
    Network (*build)(const PadSpec& spec, const PadParts& parts);
    // S11, S21 and S22 in plain double arithmetic, the resistors by position
    // (PositionNames order); the design gives a quarter-wave pad's line.
    PadScattering (*scattering)(const PadSpec& spec, const PadParts& design, const std::vector<double>& resistors);
    // The figures in closed form where the network cannot hold them to the
    // last digits; null where it can.
    PadFigures (*figures)(const PadSpec& spec, const PadParts& parts) = nullptr;
    // The chain matrix of the symmetric pad of a series and a shunt value
    // (R1 and R2), as a step attenuator cascades its stages; null for the
    // topologies that are no such stage.
    topology::ResistiveChain (*symmetricChain)(double series, double shunt) = nullptr;
    // The deepest loss whose design and figures hold to their digits: the
    // network solve's, unless the unit's network holds every loss or its
    // values or figures give out sooner (a value rounding to Z0, a balanced
    // output that is a difference of nearly equal voltages).
    double (*deepestLoss_dB)(const PadSpec& spec) = topology::NetworkDeepest_dB;
    // Where each position goes with the pad turned round, for a topology
    // that is its own mirror image between equal impedances: position i of
    // the turned set is mirror[i] of the set. Empty for the others.
    std::vector<std::size_t> mirror = {};
    // The symmetric form (PadSpec::symmetric), null where there is none: its
    // report, its figures and its powers in closed form. The unit's other
    // functions see the form in the pad they are given: its positions are the
    // series and the shunt value.
    struct SymmetricForm {
        ReportForm report;
        PadFigures (*figures)(const PadSpec& spec, const PadParts& parts);
        TopologyPower (*power)(const PadSpec& spec, const PadParts& parts, double available_dBm);
        // For each of the full form's positions, the form's value it takes
        // (the Pi's R3 is its R2), so that the form's values name a pad
        // between any impedances.
        std::vector<std::size_t> everyPosition;
    };
    const SymmetricForm* symmetric = nullptr;
};

#define BRENLOC_TOPOLOGY(name, unit) const TopologyUnit& unit();
#include "TopologyList.h"
#undef BRENLOC_TOPOLOGY

// The unit of a topology on the list.
const TopologyUnit& UnitOf(Topology topology);

namespace topology {

inline constexpr double kDbPerNeper = 20.0 / std::numbers::ln10;

inline PadPart Resistor(std::string name, double ohms) { return {std::move(name), Element::Kind::Resistor, ohms}; }

// The value of the part named `name`; every unit asks only for its own.
double ValueOf(const PadParts& parts, std::string_view name);

// cosh(a) - rho without the difference of nearly equal numbers, for
// rho = sqrt(near / far) the square root of an impedance ratio. It is the
// factor that vanishes at a Pi's or T's minimum loss.
double CoshLess(double a, double near, double far);

// acosh(sqrt(high / low)): the minimum loss of a Pi or T in nepers.
double MatchingLoss_Np(double zin, double zout);

// The figures of a two-port from its reflections and transmission; the
// losses in dB when they are known to more digits than the magnitudes hold.
PadFigures FiguresOf(double s11, double s22, double s21);
PadFigures FiguresOf(double s11, double s22, double s21, double insertion_dB, double returnIn_dB, double returnOut_dB);

// A matched topology reaches any loss above 0.
inline double NoMinimum(const PadSpec&) { return 0.0; }

}  // namespace topology

#endif
