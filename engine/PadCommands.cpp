// SPDX-License-Identifier: MIT
#include "PadCommands.h"

#include "AnalysisFields.h"
#include "Tolerance.h"

std::vector<std::string> AnalysedOperands(const PadOptions& o) {
    std::vector<std::string> names = PositionNames(o.pad);
    if (QuarterWave(o.pad.topology))
        names.push_back("ZL");
    return names;
}

std::string ToleranceProblem(const PadOptions& o) {
    if (!o.analysis.WantsTolerance())
        return {};
    const TopologyInfo& info = InfoOf(o.pad.topology);
    if (o.analysis.rankByWorstCase && !FormOf(o.pad).rankByWorstCase)
        return "--rank-by: worst-case ranking is for the symmetric Pi so far";
    if (info.frequency)
        return std::string("--tolerance: --topology ") + info.name +
               " holds lines; tolerances are for pads of resistors";
    if (info.ways && o.pad.ways > kMaxToleranceWays)
        return std::string("--tolerance: a ") + info.name + " of up to " + std::to_string(kMaxToleranceWays) + " ways";
    return {};
}

std::string WriteRequestedFiles(const PadOptions& o, const Report& report) {
    if (!o.analysis.touchstone || !report.pad)
        return {};
    return WriteTouchstone(o.analysis, report.pad->network, report.pad->description);
}
