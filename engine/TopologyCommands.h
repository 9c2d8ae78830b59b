// SPDX-License-Identifier: MIT
// What the reports of every topology share beyond the commands themselves
// (PadCommands.h, defined here): the SPICE netlist of any pad, the help of
// a topology, and the wording of titles and tables. A report has one field
// for each of the topology's parts by its diagram name, and its figures in
// the columns of the topology's form (ReportForm).
#ifndef BRENLOC_ENGINE_TOPOLOGYCOMMANDS_H
#define BRENLOC_ENGINE_TOPOLOGYCOMMANDS_H

#include "PadRequest.h"
#include "Report.h"
#include "StandardValuesParts.h"

#include <memory>
#include <string>

// The .subckt of the design (design) or of the given parts (analyse).
std::string SpiceText(const PadOptions& options);

// The series as a title says it ("E24 values and pairs of them"), and a
// table's i-th attenuation.
std::string SeriesText(const PadOptions& options);
// The parts a search offers: the series' values, and with --combine the
// pairs whose second value moves the first by a hundredth of the tolerance
// in use or more.
std::shared_ptr<const PartSpace> OfferedParts(const PadOptions& options);
double GridPoint(double from, double step, long i);

// What --help --topology NAME prints: the diagram and what the topology takes.
std::string TopologyHelpText(Topology topology);

#endif
