// SPDX-License-Identifier: MIT
// The commands for every pad topology other than the symmetric Pi of the
// first commands: the same services, with one field for each of the
// topology's parts by its diagram name; and the SPICE netlist of any pad.
#ifndef BRENLOC_ENGINE_TOPOLOGYCOMMANDS_H
#define BRENLOC_ENGINE_TOPOLOGYCOMMANDS_H

#include "PadRequest.h"
#include "Report.h"

#include <string>

Report DesignTopologyReport(const PadOptions& options);
Report AnalyseTopologyReport(const PadOptions& options);
Report TableTopologyReport(const PadOptions& options);

// The .subckt of the design (design) or of the given parts (analyse).
std::string SpiceText(const PadOptions& options);

// Shared with the symmetric Pi's commands: the series as a title says it
// ("E24 values and pairs of them"), and a table's i-th attenuation.
std::string SeriesText(const PadOptions& options);
double GridPoint(double from, double step, long i);

// What --help --topology NAME prints: the diagram and what the topology takes.
std::string TopologyHelpText(Topology topology);

#endif
