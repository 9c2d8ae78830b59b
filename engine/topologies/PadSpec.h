// SPDX-License-Identifier: MIT
// The words every topology is described in: which pad, between which
// impedances, its parts by their diagram names and the figures of a set.
#ifndef BRENLOC_ENGINE_PADSPEC_H
#define BRENLOC_ENGINE_PADSPEC_H

#include "Network.h"

#include <optional>
#include <string>
#include <vector>

enum class Topology {
#define BRENLOC_TOPOLOGY(name, unit) name,
#include "TopologyList.h"
#undef BRENLOC_TOPOLOGY
};

struct PadSpec {
    Topology topology = Topology::Pi;
    double zin = 50.0;   // ohms, the source's side
    double zout = 50.0;  // ohms, the load's side (each output's, for a splitter)
    bool balanced = false;
    int ways = 2;               // a splitter's outputs
    double frequency_Hz = 1e9;  // where lines are a quarter wave long
    bool lumped = false;        // a quarter-wave line as its CLC equivalent
    bool matchOutput = false;   // an L pad matched at the output instead of the input
};

// A part of a design by its diagram name. Resistors are the positions a
// standard value goes into; a resistor of infinite ohms is an open arm and
// one of 0 a short, as in the minimum-loss pads. A balanced pad's halves
// (R1a and R1b) are one position.
struct PadPart {
    std::string name;
    Element::Kind kind;
    double value;  // ohms, henries, farads; a line's impedance
};
using PadParts = std::vector<PadPart>;

struct PadFigures {
    double insertionLoss_dB;  // into the first output, between Zin and Zout
    double returnLossIn_dB;   // infinite when matched
    double returnLossOut_dB;  // at the first output, the others terminated
    double vswrIn;
    double vswrOut;
    std::optional<double> imageIn;  // ohms, for the two-ports with a real image impedance
    std::optional<double> imageOut;
    std::optional<double> isolation_dB;  // a splitter's, between its first two outputs
};

struct TopologyInfo {
    Topology topology;
    const char* name;        // as --topology spells it
    const char* title;       // a few words for the report
    bool unequalImpedances;  // takes --zin different from --zout
    bool balancedForm;       // takes --balanced
    bool ways;               // takes --ways
    bool frequency;          // has lines, so takes --freq
    bool imageImpedances;    // a two-port with image impedances
    bool matchesInput;       // its exact design matches Zin
    bool matchesOutput;      // and Zout
    const char* diagram;     // ASCII art naming the parts
    // What analyse takes beyond one value a position, for --help; none for most.
    const char* analyseNote = nullptr;
    // Where a standard set's resistors may lie: the reflection pads keep to
    // their form, R below Z0 or above it.
    enum class Side { Any, AtMostZ0, AtLeastZ0 } resistors = Side::Any;
    // Matches the side --match names (the input by default) instead of
    // matchesInput and matchesOutput.
    bool matchesChosenSide = false;
};

struct PadScattering {
    Complex s11, s21, s22;  // a splitter's to and at its first output, the others loaded
};

#endif
