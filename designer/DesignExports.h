// SPDX-License-Identifier: MIT
// What the window copies, saves and plots of a chosen set, and the step
// attenuator of its page, each as the engine writes it for brenloc-pad.
#ifndef BRENLOC_DESIGNER_DESIGNEXPORTS_H
#define BRENLOC_DESIGNER_DESIGNEXPORTS_H

#include "DesignInputs.h"
#include "SweptResponse.h"

#include <string>
#include <vector>

// Row `row` of the results (0 the exact values) as the aligned report of
// the design with that set alone, its response over the sweep summed up.
std::string CopiedReport(const DesignResult& design, std::size_t row);
// That summary on one line: each figure as the report writes it, "name:
// value", separated by "; ".
std::string ResponseLine(const DesignResult& design, std::size_t row);
// The set's response over the window's sweep, with its parasitics.
SweptResponse ResponseOfRow(const DesignResult& design, std::size_t row);

enum class SaveFormat { Touchstone, Spice, Csv };
// The format a chosen file name's extension asks for: .s2p/.s3p..., .cir
// or .sp, anything else CSV.
SaveFormat FormatOfPath(const std::string& path);
// The file's whole text: the set's Touchstone file (the program named in
// its comment), the design's netlist, or the design's report as CSV.
std::string SavedText(const DesignResult& design, std::size_t row, SaveFormat format);

// A report's rows as a list shows them: the columns' headings with their
// units, and each row's cells as the aligned table writes them.
struct ReportTable {
    std::string problem;  // the engine's line, in the window's words; empty with rows
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> rows;
};
// The step attenuator of the fields' steps, stages, series and impedance.
std::vector<std::string> StepsArguments(const DesignInputs& inputs);
ReportTable StepStates(const DesignInputs& inputs);

#endif
