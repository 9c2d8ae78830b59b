// SPDX-License-Identifier: MIT
#include "PadHelp.h"

#include "PadOptions.h"
#include "Quantities.h"
#include "Report.h"
#include "Tolerance.h"

#include <algorithm>
#include <cstdio>

namespace {

// An option's line of the help: the description wrapped at the help's width
// under the descriptions' column.
std::string OptionHelp(std::string_view option, std::string_view description) {
    constexpr std::size_t kColumn = 21, kWidth = 80;
    std::string text = "  " + std::string(option);
    text.resize(std::max(kColumn, text.size() + 2), ' ');
    std::size_t lineStart = 0;
    bool first = true;
    for (std::size_t at = 0; at < description.size();) {
        const std::size_t end = std::min(description.find(' ', at), description.size());
        const std::string_view word = description.substr(at, end - at);
        if (!first && text.size() - lineStart + 1 + word.size() > kWidth) {
            lineStart = text.size() + 1;
            text += "\n" + std::string(kColumn, ' ');
        } else if (!first) {
            text += ' ';
        }
        text += word;
        first = false;
        at = end + 1;
    }
    return text + "\n";
}

std::string SeriesTolerances() {
    std::string tolerances;
    for (const ESeries& series : AllSeries()) {
        char percent[16];
        std::snprintf(percent, sizeof percent, "%g", 100.0 * SeriesTolerance(series));
        tolerances += std::string(tolerances.empty() ? "" : ", ") + std::string(series.name) + " " + percent;
    }
    return tolerances;
}

}  // namespace

std::string HelpText() {
    const PadOptions defaults;
    return "Usage: brenloc-pad design DB [options]\n"
           "       brenloc-pad design --min-loss [options]\n"
           "       brenloc-pad analyse R1 R2 ... [options]\n"
           "       brenloc-pad table FROM TO STEP [options]\n"
           "       brenloc-pad steps DB... [--topology " +
           TopologyNamesWhere(StepStage, "|", "|") +
           "] [--summary] [options]\n"
           "       brenloc-pad --help --topology NAME\n"
           "Designs resistive attenuators (pads) of many topologies from standard resistor\n"
           "values.\n"
           "\n"
           "  design DB          exact values for DB decibels and the best standard sets\n"
           "  analyse R1 R2 ...  loss, return losses and VSWR of a pad of given resistors\n"
           "                     (the symmetric Pi: R1 R2; see --help --topology NAME)\n"
           "  table FROM TO STEP the best standard set for each attenuation from FROM to TO\n"
           "  steps DB...        a switched step attenuator, one pad a step, with the least\n"
           "                     worst error over every state; --summary: the worst ten;\n"
           "                     --count N: the N best; --criterion match: judge states by\n"
           "                     loss and match as design ranks sets (default loss)\n"
           "\n" +
           OptionHelp("--topology NAME", TopologyNames(true)) + "  --z0 OHMS          system impedance, " +
           RangeText(kZ0Range) + " (default " + ShortestText(defaults.z0) + ")\n" +
           OptionHelp("--zin, --zout OHMS", "the input's and output's impedances where they may differ (" +
                                                TopologyNamesWhere(TakesUnequalImpedances, ", ") +
                                                "); --z0 sets both") +
           OptionHelp("--balanced",
                      TopologyNamesWhere(HasBalancedForm) + " with their series arms split between the two lines") +
           "  --ways N           a splitter's outputs, " + std::to_string(MIN_WAYS) + " to " +
           std::to_string(MAX_WAYS) + " (default " + std::to_string(defaults.pad.ways) + ")\n" +
           "  --freq HZ          where a pad's lines are a quarter wave (default " +
           QuantityText(defaults.pad.frequency_Hz, kHertz) +
           ")\n"
           "  --lumped           a quarter-wave pad's line as its CLC equivalent at --freq\n" +
           OptionHelp("--match in|out", "the side " + TopologyNamesWhere(ChoosesMatchedSide, " and ") +
                                            " match (default in); between unequal impedances the other "
                                            "side's return loss is shown") +
           "  --min-loss         design the pad of the least loss between --zin and --zout\n"
           "  --series NAME      " +
           SeriesNames() + " (default " + std::string(defaults.series->name) +
           ")\n"
           "  --combine          also every two standard values in series or in parallel\n"
           "  --count N          sets a design lists, 1 to " +
           std::to_string(kMaxCount) + " (default " + std::to_string(defaults.count) + ")\n" +
           "  --search-budget N  sets the search may weigh before it gives up, status 1\n"
           "                     (default " +
           std::to_string(defaults.search.budget) + ")\n" + "  --power DBM        power a matched source delivers, " +
           RangeText(kPowerRange) +
           ";\n"
           "                     shows each resistor's dissipation and the load's power\n"
           "  --rating W         marks each resistor that dissipates more than W watts\n"
           "  --json, --csv      output for programs instead of the aligned table\n"
           "  --spice            the pad's SPICE subcircuit (design: exact; analyse: given)\n"
           "  --help, --version\n"
           "\n"
           "Real parts, for each set printed (pads of resistors):\n" +
           OptionHelp("--tolerance PCT",
                      "worst-case ranges of insertion and return loss for parts within PCT % "
                      "(default: " +
                          SeriesTolerances() + ")") +
           "  --monte-carlo N    also the 1, 50 and 99 % points of N random pads\n"
           "  --seed S           the Monte Carlo run's seed (default " +
           std::to_string(kDefaultSeed) +
           ")\n"
           "  --distribution D   uniform (default) or normal, the tolerance being 3 sigma\n"
           "                     and the normal spread cut there\n"
           "  --rank-by worst-case  rank a Pi's pairs by their worst case within tolerance\n"
           "  --touchstone FILE  write the best set (design) or the pad (analyse) as a\n"
           "                     Touchstone 1.1 file, RI, referred to Zin; FILE ends in the\n"
           "                     port count's extension (.s2p, .s5p for 4 ways)\n"
           "  --touchstone-version 1.1|2  2: Touchstone 2.0, each port referred to its\n"
           "                     own impedance ([Reference] Zin Zout)\n"
           "  --sweep START STOP POINTS  its frequencies in Hz, both ends included\n"
           "                     (one point: START alone; k, M, G, T allowed;\n"
           "                     default " +
           RangeText({kDefaultFreqStart_Hz, kDefaultFreqStop_Hz, true, kHertz}) + ", " +
           std::to_string(defaults.analysis.freqPoints) + " points)\n" +
           "  --log              a logarithmic sweep\n"
           "  --parasitic SIZE   resistors' parasitics, in the file and in --spice netlists:\n"
           "                     0402, 0603, 0805, 1206, or L=<H>,C=<F>: L=0.4n,C=0.05p\n"
           "\n"
           "Sets rank by the insertion loss's error in nepers and each port's distance\n"
           "from the exact design's reflection coefficient (0 where it matches) taken\n"
           "together in quadrature (the symmetric Pi: the input's; every other pad:\n"
           "both ports'); at equal error fewer resistors, then the lower values in\n"
           "diagram order come first; a set marked * stands for its mirror image too.\n"
           "Standard values run from 0.1 ohm to the series' largest below 1 gigaohm; a\n"
           "symmetric Pi whose exact R1 or R2 lies outside them gets no pairs. Parts\n"
           "read 4.7k, 100k, 1M, 0.1; 4.7k+220 in series, 10k||10k in parallel.\n"
           "Every number may take a sign and a prefix: f p n u m k M G T or meg (2.5k,\n"
           "10m); resistances also 2k2, 4R7, 220R and parts joined as above, and\n"
           "frequencies Hz (2.4G or 2.4GHz).\n"
           "Attenuations lie " +
           RangeText(kAttenuationRange) + ", and above the pad's minimum loss\n" +
           "between unequal impedances; analysed resistors from " + RangeText(kResistorRange) + ".\n" +
           "Bad arguments give a one-line message and exit status 2; an output that\n"
           "cannot be written, a one-line message and exit status 1.\n";
}
