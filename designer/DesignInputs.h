// SPDX-License-Identifier: MIT
// What the designer window's fields hold, turned into the request the pad
// engine takes, and the engine's report of it into the rows the results
// list shows. Kept apart from the window, so that it is tested without one.
#ifndef BRENLOC_DESIGNER_DESIGNINPUTS_H
#define BRENLOC_DESIGNER_DESIGNINPUTS_H

#include "PadRequest.h"
#include "Report.h"

#include <memory>
#include <string>
#include <vector>

// The fields as typed; numbers stay text until the engine's reader reads them.
struct DesignInputs {
    int topology = 0;  // index into the engine's list of topologies
    std::string attenuation = "6";
    bool leastLoss = false;
    std::string zin = "50";  // the one impedance where the topology takes one
    std::string zout = "50";
    std::string ways = "2";
    std::string frequency = "1G";
    bool balanced = false;
    int series = 3;  // index into the series, E3 first: E24
    bool combine = false;
    std::string tolerance;  // percent; empty for the series' own
    std::string power;      // dBm; empty for no dissipation figures
    std::string rating;     // W
    std::string count = "5";
    int parasitics = 0;                    // index into ParasiticChoices: none first, L and C last
    std::string inductanceAndCapacitance;  // "L=0.4n,C=0.05p", read with the last choice
    std::string sweepStart = "1M";
    std::string sweepStop = "6G";
    std::string sweepPoints = "201";
    bool logarithmic = false;
    std::string steps = "10 20";  // the step attenuator's stages in dB
};

// Which fields the chosen topology reads; the others are greyed.
struct TopologyFields {
    bool zout;
    bool ways;
    bool frequency;
    bool balanced;
};
TopologyFields FieldsOf(int topology);

// The choices of the drop-down lists, in the order the indexes count.
std::vector<std::string> TopologyChoices();
std::vector<std::string> SeriesChoices();
std::vector<std::string> ParasiticChoices();

// One set of the results list, each figure as the aligned report writes it.
struct ResultRow {
    std::string set;    // "exact", then 1, 2, ...
    std::string parts;  // "R1 25.5, R2 34.8, R3 26.1"
    std::string loss;   // dB
    std::string error;  // dB
    std::string returnIn;
    std::string returnOut;
    std::string worstLoss;  // "9.92 to 10.1" dB over the tolerance's corners
};

// A design whole, for the views of its sets: the options it was made of,
// the engine's report, and each row's record and pad (the exact one first).
struct DesignResult {
    PadOptions options;
    Report report;
    std::vector<Record> records;
    std::vector<Report::Pad> pads;
};

struct DesignOutcome {
    std::string problem;  // one line, field first; empty with rows
    std::vector<ResultRow> rows;
    std::shared_ptr<const DesignResult> result;  // none with a problem
};

// The file name the request gives the Touchstone option, so that the
// engine reads the sweep and the parasitics; nothing is written under it.
inline constexpr const char* kSweepFile = "designer.s2p";

// The command line brenloc-pad takes for the same design.
std::vector<std::string> PadArguments(const DesignInputs& inputs);
// Designs what the fields ask for; a refused value gives the problem alone.
DesignOutcome Design(const DesignInputs& inputs);
// The engine's message in the window's words: the field's name first.
std::string InWindowWords(std::string message);

#endif
