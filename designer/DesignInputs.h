// SPDX-License-Identifier: MIT
// What the designer window's fields hold, turned into the request the pad
// engine takes, and the engine's report of it into the rows the results
// list shows. Kept apart from the window, so that it is tested without one.
#ifndef BRENLOC_DESIGNER_DESIGNINPUTS_H
#define BRENLOC_DESIGNER_DESIGNINPUTS_H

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
    int series = 2;  // index into the series, E3 first: E24
    bool combine = false;
    std::string tolerance;  // percent; empty for the series' own
    std::string power;      // dBm; empty for no dissipation figures
    std::string rating;     // W
    std::string count = "5";
};

// Which fields the chosen topology reads; the others are greyed.
struct TopologyFields {
    bool zout;
    bool ways;
    bool frequency;
    bool balanced;
};
TopologyFields FieldsOf(int topology);

// The topologies' and the series' names, in the order the indexes count.
std::vector<std::string> TopologyChoices();
std::vector<std::string> SeriesChoices();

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

struct DesignOutcome {
    std::string problem;  // one line, field first; empty with rows
    std::vector<ResultRow> rows;
};

// The command line brenloc-pad takes for the same design.
std::vector<std::string> PadArguments(const DesignInputs& inputs);
// Designs what the fields ask for; a refused value gives the problem alone.
DesignOutcome Design(const DesignInputs& inputs);

#endif
