// SPDX-License-Identifier: MIT
// The list of topologies' units and what every one of them shares: the
// checks of a spec, the minimum-loss refusal and the figures from the network.
#include "Topology.h"

#include "TopologyUnits.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace {

using topology::kDbPerNeper;

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
// The roundings a minimum loss in dB may lie from the true one.
constexpr double kMinimumRoundings = 8.0;

// The units in the list's order, which is the enumeration's.
const std::vector<const TopologyUnit*>& Units() {
    static const std::vector<const TopologyUnit*> units{
#define BRENLOC_TOPOLOGY(name, unit) &unit(),
#include "TopologyList.h"
#undef BRENLOC_TOPOLOGY
    };
    return units;
}

// Resistive pads are the same at every frequency; lines are a quarter wave at the PadSpec's.
double FrequencyOf(const PadSpec& spec) { return InfoOf(spec.topology).frequency ? spec.frequency_Hz : 0.0; }

std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

void Require(const PadSpec& spec) {
    if (const std::string problem = SpecProblem(spec); !problem.empty())
        throw std::invalid_argument(problem);
}

// Between its ports a balanced pad is the unbalanced one whose arms are each
// the sum of their two halves (R1a and R1b in R1): every current that leaves
// through one half's conductor returns through the other's. Its figures are
// that pad's, whose output is no difference of two conductors' nearly equal
// voltages.
PadSpec Unbalanced(PadSpec spec) {
    Require(spec);
    spec.balanced = false;
    return spec;
}

// A half is a position whose name the balanced form changes (R1a for R1).
PadParts UnbalancedParts(const PadSpec& spec, PadParts parts) {
    const std::vector<std::string> halves = UnitOf(spec.topology).positions(spec);
    const std::vector<std::string> wholes = UnitOf(spec.topology).positions(Unbalanced(spec));
    for (PadPart& part : parts)
        for (std::size_t i = 0; i < halves.size(); ++i)
            if (part.name == halves[i] && halves[i] != wholes[i]) {
                part.name = wholes[i];
                part.value *= 2.0;
            }
    return parts;
}

}  // namespace

const std::vector<TopologyInfo>& Topologies() {
    static const std::vector<TopologyInfo> table = [] {
        std::vector<TopologyInfo> rows;
        for (const TopologyUnit* unit : Units())
            rows.push_back(unit->info);
        return rows;
    }();
    return table;
}

const TopologyUnit& UnitOf(Topology topology) { return *Units().at(static_cast<std::size_t>(topology)); }

const TopologyInfo& InfoOf(Topology topology) { return UnitOf(topology).info; }

bool StepStage(Topology t) { return UnitOf(t).symmetricChain != nullptr; }

bool HasSymmetricForm(Topology t) { return UnitOf(t).symmetric != nullptr; }

bool SymmetricFormFits(const PadSpec& spec) {
    return HasSymmetricForm(spec.topology) && spec.zin == spec.zout && !spec.balanced;
}

std::vector<double> EveryPositionOf(Topology topology, const std::vector<double>& symmetricValues) {
    std::vector<double> values;
    for (std::size_t shared : UnitOf(topology).symmetric->everyPosition)
        values.push_back(symmetricValues.at(shared));
    return values;
}

const ReportForm& FormOf(const PadSpec& spec) {
    // Every set by its positions, judged at both ports.
    static const ReportForm common{.set = "set",
                                   .namesTopology = true,
                                   .reportsReach = false,
                                   .rankByWorstCase = false,
                                   .reportsLoads = true,
                                   .lastJoin = ", ",
                                   .tableKeepsValues = false,
                                   .exactWidth = 9,
                                   .design = {{Figure::Loss, "insertion_loss_dB", "loss", "dB", 6},
                                              {Figure::LossError, "loss_error_dB", "error", "dB", 3},
                                              {Figure::ReturnIn, "return_loss_in_dB", "RL in", "dB", 4},
                                              {Figure::ReturnOut, "return_loss_out_dB", "RL out", "dB", 4},
                                              {Figure::Isolation, "isolation_dB", nullptr, "dB", 4}},
                                   .table = {{Figure::LossError, "loss_error_dB", "error", "dB", 3, 9},
                                             {Figure::ReturnIn, "return_loss_in_dB", "RL in", "dB", 4, 6},
                                             {Figure::ReturnOut, "return_loss_out_dB", "RL out", "dB", 4, 6}},
                                   .analysis = {{Figure::Loss, "insertion_loss_dB", nullptr, "", 6},
                                                {Figure::ReturnIn, "return_loss_in_dB", nullptr, "", 4},
                                                {Figure::ReturnOut, "return_loss_out_dB", nullptr, "", 4},
                                                {Figure::Isolation, "isolation_dB", nullptr, "", 4},
                                                {Figure::VswrIn, "vswr_in", nullptr, "", 6},
                                                {Figure::VswrOut, "vswr_out", nullptr, "", 6},
                                                {Figure::ImageIn, "image_impedance_in_ohm", nullptr, "", 6},
                                                {Figure::ImageOut, "image_impedance_out_ohm", nullptr, "", 6},
                                                {Figure::InputIn, "input_impedance_ohm", nullptr, "", 6}},
                                   .netlistNote = nullptr};
    return spec.symmetric ? UnitOf(spec.topology).symmetric->report : common;
}

std::string TopologyNamesWhere(bool (*pick)(Topology), std::string_view last, std::string_view between) {
    std::vector<std::string> names;
    for (const TopologyInfo& info : Topologies())
        if (pick(info.topology))
            names.push_back(info.name);
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += std::string(i == 0 ? "" : i + 1 == names.size() ? last : between) + names[i];
    return text;
}

std::optional<Topology> TopologyNamed(std::string_view name) {
    for (const TopologyInfo& info : Topologies())
        if (name == info.name)
            return info.topology;
    return std::nullopt;
}

std::string SpecProblem(const PadSpec& spec) {
    const TopologyInfo& info = InfoOf(spec.topology);
    const std::string topology = std::string("--topology ") + info.name;
    const auto positive = [](double value) { return std::isfinite(value) && value > 0.0; };
    if (!positive(spec.zin) || !positive(spec.zout))
        return "impedances must lie above 0 ohms";
    if (spec.zin != spec.zout && !info.unequalImpedances)
        return topology + " works in one impedance: give --z0, not different --zin and --zout";
    if (spec.balanced && !info.balancedForm)
        return topology + " has no balanced form: --balanced is for " + TopologyNamesWhere(HasBalancedForm);
    if (spec.ways < MIN_WAYS || spec.ways > MAX_WAYS)
        return "--ways must be a whole number from " + std::to_string(MIN_WAYS) + " to " + std::to_string(MAX_WAYS);
    if (!positive(spec.frequency_Hz))
        return "--freq must lie above 0 Hz";
    if (spec.lumped && !QuarterWave(spec.topology))
        return topology + " has no line to replace by its lumped equivalent";
    if (spec.matchOutput && !info.matchesChosenSide)
        return topology + " has no side to choose: --match is for " + TopologyNamesWhere(ChoosesMatchedSide);
    if (spec.symmetric && !SymmetricFormFits(spec))
        return topology + " has a symmetric form only unbalanced between equal impedances";
    return {};
}

double MinimumLoss_dB(const PadSpec& spec) {
    Require(spec);
    return kDbPerNeper * UnitOf(spec.topology).minimumLoss_Np(spec);
}

PadParts ClosedFormDesign(const PadSpec& spec, double A_dB) {
    Require(spec);
    if (!std::isfinite(A_dB) || A_dB <= 0.0)
        throw std::invalid_argument("the attenuation must lie above 0 dB");
    if (BelowMinimumLoss(spec, A_dB)) {
        const double minimum = MinimumLoss_dB(spec);
        const TopologyInfo& info = InfoOf(spec.topology);
        std::string where = info.ways ? "a " + std::to_string(spec.ways) + "-way splitter into each output"
                                      : std::string("a ") + info.name + " pad from " + Format("%g", spec.zin) + " to " +
                                            Format("%g", spec.zout) + " ohms";
        throw std::domain_error(Format("%g dB", A_dB) + " is below the minimum loss of " + Format("%.6f dB", minimum) +
                                " for " + where);
    }
    const TopologyUnit& unit = UnitOf(spec.topology);
    if (AtMinimumLoss(spec, A_dB) && unit.minimumLossDesign != nullptr) {
        try {
            return unit.minimumLossDesign(spec);
        } catch (const std::domain_error&) {
            // An L turned the wrong way round has no least-loss design: it
            // is matched on its one side there as at every other loss.
        }
    }
    return unit.design(spec, A_dB / kDbPerNeper);
}

// The minimum is known to a few roundings: a loss within them, as the
// minimum printed to all its digits is, is the minimum itself, where an arm
// opens or closes rather than lying a rounding from it.
bool AtMinimumLoss(const PadSpec& spec, double A_dB) {
    const double minimum = MinimumLoss_dB(spec);
    return std::fabs(A_dB - minimum) <= kMinimumRoundings * kEpsilon * minimum;
}

bool BelowMinimumLoss(const PadSpec& spec, double A_dB) {
    return A_dB < MinimumLoss_dB(spec) && !AtMinimumLoss(spec, A_dB);
}

PadParts DesignTopology(const PadSpec& spec, double A_dB) {
    PadParts parts = ClosedFormDesign(spec, A_dB);
    if (const std::string problem = LossProblem(spec, A_dB); !problem.empty())
        throw std::domain_error(Format("%g dB ", A_dB) + problem);
    return parts;
}

double DeepestLoss_dB(const PadSpec& spec) {
    Require(spec);
    return UnitOf(spec.topology).deepestLoss_dB(spec);
}

std::string LossProblem(const PadSpec& spec, double A_dB) {
    const std::string pad = std::string("a ") + InfoOf(spec.topology).name + " pad";
    if (A_dB < kLeastLoss_dB)
        return "is below " + Format("%g dB", kLeastLoss_dB) + ", the least loss " + pad +
               " is designed for: a transmission nearer 1 loses the loss's digits";
    const double deepest = DeepestLoss_dB(spec);
    if (A_dB > deepest)
        return "is beyond " + Format("%g dB", deepest) + ", the deepest loss " + pad +
               " is designed for: its values or figures would lose their digits";
    return {};
}

PadParts DesignMinimumLoss(const PadSpec& spec) {
    Require(spec);
    const TopologyUnit& unit = UnitOf(spec.topology);
    if (unit.minimumLossDesign == nullptr || unit.minimumLoss_Np(spec) == 0.0)
        throw std::domain_error(std::string("a ") + InfoOf(spec.topology).name +
                                " pad between these impedances has no minimum loss above 0 dB");
    return unit.minimumLossDesign(spec);
}

std::vector<std::string> PositionNames(const PadSpec& spec) {
    Require(spec);
    return UnitOf(spec.topology).positions(spec);
}

Network BuildTopology(const PadSpec& spec, const PadParts& parts) {
    Require(spec);
    return UnitOf(spec.topology).build(spec, parts);
}

PadFigures AnalyseTopology(const PadSpec& spec, const PadParts& parts) {
    if (spec.balanced)
        return AnalyseTopology(Unbalanced(spec), UnbalancedParts(spec, parts));
    PadFigures figures = RankingFigures(spec, parts);
    if (InfoOf(spec.topology).imageImpedances && !figures.imageIn) {
        const Network network = BuildTopology(spec, parts);
        const auto [in, out] = ImageImpedances(network, FrequencyOf(spec));
        figures.imageIn = in.real();
        figures.imageOut = out.real();
        // Beside the image impedance, what the input is between the actual terminations.
        const Complex s11 = ScatteringMatrix(network, FrequencyOf(spec))[0][0];
        figures.inputIn = (spec.zin * (1.0 + s11) / (1.0 - s11)).real();
    }
    return figures;
}

PadFigures RankingFigures(const PadSpec& spec, const PadParts& parts) {
    if (spec.balanced)
        return RankingFigures(Unbalanced(spec), UnbalancedParts(spec, parts));
    const TopologyUnit& unit = UnitOf(spec.topology);
    if (spec.symmetric) {
        Require(spec);
        return unit.symmetric->figures(spec, parts);
    }
    if (unit.figures != nullptr) {
        Require(spec);
        return unit.figures(spec, parts);
    }
    const auto loss = ScatteringLoss_dB(BuildTopology(spec, parts), FrequencyOf(spec));
    const auto reflection = [](double returnLoss_dB) { return std::pow(10.0, -returnLoss_dB / 20.0); };
    PadFigures figures = topology::FiguresOf(reflection(loss[0][0]), reflection(loss[1][1]),
                                             std::pow(10.0, -loss[1][0] / 20.0), loss[1][0], loss[0][0], loss[1][1]);
    if (loss.size() > 2)
        figures.isolation_dB = loss[2][1];
    return figures;
}

PadScattering ScatteringFromNetwork(const PadSpec& spec, const PadParts& parts) {
    const auto s = ScatteringMatrix(BuildTopology(spec, parts), FrequencyOf(spec));
    return {s[0][0], s[1][0], s[1][1]};
}

std::vector<std::size_t> MirrorOf(const PadSpec& spec) {
    Require(spec);
    // A symmetric form turned round is itself: nothing to fold.
    return spec.zin == spec.zout && !spec.symmetric ? UnitOf(spec.topology).mirror : std::vector<std::size_t>{};
}

bool MatchesInput(const PadSpec& spec) {
    const TopologyInfo& info = InfoOf(spec.topology);
    return info.matchesChosenSide ? !spec.matchOutput : info.matchesInput;
}
bool MatchesOutput(const PadSpec& spec) {
    const TopologyInfo& info = InfoOf(spec.topology);
    return info.matchesChosenSide ? spec.matchOutput : info.matchesOutput;
}

TopologyPower PowerOf(const PadSpec& spec, const PadParts& parts, double available_dBm) {
    if (spec.symmetric) {
        Require(spec);
        return UnitOf(spec.topology).symmetric->power(spec, parts, available_dBm);
    }
    const Network network = BuildTopology(spec, parts);
    const double available_mW = std::pow(10.0, available_dBm / 10.0);
    const PowerFlow flow = Dissipation(network, 0, FrequencyOf(spec));
    TopologyPower power{0.0, {}, {}};
    double taken = 0.0;
    for (std::size_t i = 0; i < network.elements.size(); ++i) {
        if (network.elements[i].kind == Element::Kind::Resistor)
            power.resistors.push_back({network.elements[i].name, flow.elements[i] * available_mW});
        taken += flow.elements[i];
    }
    for (std::size_t port = 1; port < network.ports.size(); ++port) {
        const std::string name = network.ports.size() == 2 ? "load" : "load" + std::to_string(port);
        power.loads.push_back({name, flow.terminations[port] * available_mW});
        taken += flow.terminations[port];
    }
    power.input_mW = taken * available_mW;
    return power;
}
