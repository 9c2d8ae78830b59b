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
    // The topology's symmetric form, where it has one (equal impedances,
    // unbalanced): one value for both outer arms, a Pi's R2 for both shunts,
    // with the report that form has always had.
    bool symmetric = false;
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
    std::optional<double> imageLoss_dB;  // terminated in its image impedances, where known
    std::optional<double> inputIn;       // ohms, the input's impedance with the output terminated, where known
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

// A source that would deliver the available power into a matched load,
// driving the pad at its input with every output loaded: the power in each
// resistor and in each load, in mW.
struct PowerShare {
    std::string name;  // a resistor's, or "load" (for a splitter "load1", "load2", ...)
    double mW;
};
struct TopologyPower {
    double input_mW;  // what the pad takes in: the available power less what it reflects
    std::vector<PowerShare> resistors;
    std::vector<PowerShare> loads;
};

// How the reports show a topology's sets: which figures, under which keys
// and headings. Every topology shares the common form; a symmetric form
// keeps the columns and keys its reports have always had.
enum class Figure {
    Loss,
    LossError,
    ReturnIn,
    ReturnOut,
    VswrIn,
    VswrOut,
    ImageIn,
    ImageOut,
    ImageError,  // the image impedance off the input's, in %
    ImageLoss,
    InputIn,     // the input impedance, the output terminated
    InputError,  // that off the input's termination, in %
    Isolation,   // a splitter's, between its first two outputs
};
struct FigureColumn {
    Figure figure;
    const char* key;      // JSON key and CSV column
    const char* heading;  // nullptr: in JSON and CSV only
    const char* unit;
    int digits;
    int width = 0;  // in a table's rows, which are written as they come
    // The common form's name for a figure the form keys otherwise, beside it
    // for the programs that read every topology: never shown.
    bool alias = false;
};
struct ReportForm {
    const char* set;        // a set's label and, with an "s", the key of the list
    bool namesTopology;     // the summary names the topology and both impedances, else only Z0
    bool reportsReach;      // whether a standard part reaches the exact values, in the summary
    bool rankByWorstCase;   // takes --rank-by worst-case
    bool reportsLoads;      // the power in each load beside the resistors'
    const char* lastJoin;   // before the last part a title lists
    bool tableKeepsValues;  // a table's rows hold each part's value, unshown
    int exactWidth;         // of a table's exact values
    std::vector<FigureColumn> design, table, analysis;
    const char* netlistNote;  // a line in the netlist's comment; nullptr for none
};

struct PadScattering {
    Complex s11, s21, s22;  // a splitter's to and at its first output, the others loaded
};

#endif
