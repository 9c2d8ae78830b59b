// SPDX-License-Identifier: MIT
// What each topology's own unit supplies to Topology.cpp, and the few
// formulas they share. Attenuations are in nepers of voltage here: a pad of
// a nepers passes e^-a of the available wave.
#ifndef BRENLOC_ENGINE_TOPOLOGYUNITS_H
#define BRENLOC_ENGINE_TOPOLOGYUNITS_H

#include "Network.h"
#include "PadSpec.h"

#include <cmath>
#include <numbers>
#include <string_view>

struct TopologyUnit {
    std::vector<std::string> (*positions)(const PadSpec& spec);
    double (*minimumLoss_Np)(const PadSpec& spec);
    PadParts (*design)(const PadSpec& spec, double a);
    PadParts (*minimumLossDesign)(const PadSpec& spec);  // null where the minimum is 0
    Network (*build)(const PadSpec& spec, const PadParts& parts);
    // The figures in closed form where the network cannot hold them to the
    // last digits; null where it can.
    PadFigures (*figures)(const PadSpec& spec, const PadParts& parts) = nullptr;
};

const TopologyUnit& PiUnit();
const TopologyUnit& TUnit();
const TopologyUnit& BridgedTUnit();
const TopologyUnit& LSeriesFirstUnit();
const TopologyUnit& LShuntFirstUnit();
const TopologyUnit& SeriesUnit();
const TopologyUnit& ShuntUnit();
const TopologyUnit& SplitterUnit();
const TopologyUnit& ReflectionLowUnit();
const TopologyUnit& ReflectionHighUnit();
const TopologyUnit& QuarterWaveSeriesUnit();
const TopologyUnit& QuarterWaveShuntUnit();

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
