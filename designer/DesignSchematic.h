// SPDX-License-Identifier: MIT
// The schematic of a pad, drawn from the diagram the engine gives its
// topology: wires, junctions and terminals as lines and circles, each part
// as a box with its name, its parts and its dissipation beside it, marked
// where it is over the rating.
#ifndef BRENLOC_DESIGNER_DESIGNSCHEMATIC_H
#define BRENLOC_DESIGNER_DESIGNSCHEMATIC_H

#include "Framework.h"
#include "Report.h"

#include <string>
#include <vector>

struct SchematicPart {
    std::string name;   // as the diagram names it: "R1"
    std::string value;  // the set's parts, or the exact value: "25.5"
    std::string power;  // "516.4 mW !"; empty without a power
    bool over = false;
};

// The diagram's picture: its lines up to the first one of notes.
std::vector<std::string> DiagramLines(const std::string& diagram);
// What a row of the design says of each part the diagram names.
std::vector<SchematicPart> SchematicParts(const std::vector<std::string>& lines, const Record& record);

void DrawSchematic(CDC& dc, const CRect& rc, const std::vector<std::string>& lines,
                   const std::vector<SchematicPart>& parts);

#endif
