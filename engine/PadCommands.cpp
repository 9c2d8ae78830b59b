// SPDX-License-Identifier: MIT
#include "PadCommands.h"

#include "AnalysisFields.h"
#include "Tolerance.h"

namespace {

bool TakesEitherForm(const PadOptions& o) { return HasSymmetricForm(o.pad.topology) && !o.pad.balanced; }

}  // namespace

std::vector<std::vector<std::string>> AnalysedOperandForms(const PadOptions& o) {
    const auto operandsOf = [&](bool symmetric) {
        PadSpec spec = o.pad;
        spec.symmetric = symmetric;
        if (symmetric)  // the form's names whatever the impedances
            spec.zout = spec.zin;
        std::vector<std::string> names = PositionNames(spec);
        if (QuarterWave(o.pad.topology))
            names.push_back("ZL");
        return names;
    };
    if (!TakesEitherForm(o))
        return {operandsOf(o.pad.symmetric)};
    return {operandsOf(true), operandsOf(false)};
}

void TakeAnalysedForm(PadOptions& o, std::size_t form) {
    if (!TakesEitherForm(o))
        return;
    const bool shared = form == 0;
    o.pad.symmetric = shared && SymmetricFormFits(o.pad);
    if (shared && !o.pad.symmetric)
        o.operands = EveryPositionOf(o.pad.topology, o.operands);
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
