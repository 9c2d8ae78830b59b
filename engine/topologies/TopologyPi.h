// SPDX-License-Identifier: MIT
// The Pi's symmetric form in closed form, for its unit and for the search of
// its pairs: a series R1 between two shunts of one value R2 in a system of
// any impedance Z0. The exact design for an attenuation, the analysis of
// any resistor pair between Z0 terminations, and the power each resistor
// takes.
//
// Every formula is arranged so that no step subtracts nearly equal numbers,
// which keeps the results exact to a few roundings from thousandths of a dB
// to thousands of dB.
#ifndef BRENLOC_ENGINE_TOPOLOGYPI_H
#define BRENLOC_ENGINE_TOPOLOGYPI_H

#include "PadSpec.h"

struct PadResistors {
    double R1;  // series resistor, ohms
    double R2;  // each of the two shunt resistors, ohms
};

struct PadAnalysis {
    double imageAttenuation_dB;  // terminated in the pad's own impedance
    double imageImpedance;       // the pad's characteristic impedance, ohms
    double insertionLoss_dB;     // between a Z0 source and a Z0 load
    double reflection;           // |reflection coefficient| at the input
    double returnLoss_dB;        // at the input, the output loaded with Z0
    double vswr;                 // at the input, in the Z0 system
    double inputImpedance;       // ohms, at the input with the output loaded with Z0
};

// The figures a match is judged by, without the rest of an analysis.
struct PadMatch {
    double imageImpedance;
    double insertionLoss_dB;
    double reflection;
};

struct PadPower {
    double input_mW;   // delivered into the pad's input
    double output_mW;  // delivered into the Z0 load
    double R1_mW;      // dissipated in the series resistor
    double R2in_mW;    // dissipated in the input-side shunt
    double R2out_mW;   // dissipated in the output-side shunt
};

// The pad of attenuation A_dB (> 0) that matches Z0 on both sides.
PadResistors DesignPad(double A_dB, double Z0);
PadResistors DesignPad_Np(double a, double Z0);  // the attenuation in nepers of voltage
// Any positive resistor pair, seen from a Z0 system.
PadAnalysis AnalysePad(double R1, double R2, double Z0);
PadMatch PadMatchOf(double R1, double R2, double Z0);
// A source of impedance Z0 that would deliver available_dBm into a matched
// load, driving the pad loaded with Z0.
PadPower PadDissipation(double available_dBm, double R1, double R2, double Z0);
// An analysis as the figures every topology reports.
PadFigures FiguresOfPair(const PadAnalysis& analysis);

#endif
