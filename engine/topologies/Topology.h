// SPDX-License-Identifier: MIT
// Every pad topology brenloc-pad designs: its exact parts for an
// attenuation, its minimum loss between unequal impedances, the network it
// is, and the figures of any set of parts.
#ifndef BRENLOC_ENGINE_TOPOLOGY_H
#define BRENLOC_ENGINE_TOPOLOGY_H

#include "Network.h"
#include "PadSpec.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

const std::vector<TopologyInfo>& Topologies();
// A quarter-wave pad: the one kind whose line may be its lumped equivalent.
inline bool QuarterWave(Topology t) { return t == Topology::QuarterWaveSeries || t == Topology::QuarterWaveShunt; }
const TopologyInfo& InfoOf(Topology topology);
std::optional<Topology> TopologyNamed(std::string_view name);
// Whether the topology takes --balanced; different --zin and --zout.
inline bool HasBalancedForm(Topology t) { return InfoOf(t).balancedForm; }
inline bool TakesUnequalImpedances(Topology t) { return InfoOf(t).unequalImpedances; }
// Whether the topology takes --match, the side it matches.
inline bool ChoosesMatchedSide(Topology t) { return InfoOf(t).matchesChosenSide; }
// Whether the topology can be a step attenuator's stage: its two outer arms
// equal, its chain in closed form.
bool StepStage(Topology t);
// The names of the topologies `pick` takes, in the list's order, as a
// message lists them: "pi and t", or with other joins "pi or t", "pi|t".
std::string TopologyNamesWhere(bool (*pick)(Topology), std::string_view last = " and ",
                               std::string_view between = ", ");

inline constexpr int MIN_WAYS = 2;
inline constexpr int MAX_WAYS = 26;  // the outputs' arms are R2a to R2z

// Empty when the options suit the topology, else one line naming the first
// that does not.
std::string SpecProblem(const PadSpec& spec);

// The least attenuation the topology reaches between the PadSpec's impedances:
// above 0 only where Zin and Zout differ, and for a splitter.
double MinimumLoss_dB(const PadSpec& spec);

// The exact design for A_dB, matched to Zin and Zout where the topology
// matches; a loss within the minimum's roundings of it is the minimum, as
// DesignMinimumLoss designs it. Throws std::domain_error with one line
// naming the minimum when A_dB lies below it, or naming the limit that
// LossProblem states, and std::invalid_argument for a PadSpec with a problem.
PadParts DesignTopology(const PadSpec& spec, double A_dB);
// The same from the closed forms alone, at any loss from the minimum on, for
// a use that reads the values and not the network's figures (a step
// attenuator's stages): no limit of LossProblem applies.
PadParts ClosedFormDesign(const PadSpec& spec, double A_dB);
// Below this loss a transmission of 1 - e^-a loses the digits of a.
inline constexpr double kLeastLoss_dB = 1e-6;
// Whether A_dB lies within the minimum loss's roundings of it, and so is
// designed as the minimum; whether it lies below the minimum and those.
bool AtMinimumLoss(const PadSpec& spec, double A_dB);
bool BelowMinimumLoss(const PadSpec& spec, double A_dB);
// The deepest loss whose design and figures hold to their digits between
// the PadSpec's impedances; infinite where every loss does.
double DeepestLoss_dB(const PadSpec& spec);
// Empty where the loss lies within what the topology's values and figures
// hold (from kLeastLoss_dB to its deepest), else the rest of a line after
// the loss that names the limit ("is beyond 500 dB, ..."). DesignTopology
// throws it after the loss as std::domain_error.
std::string LossProblem(const PadSpec& spec, double A_dB);
// The pad at exactly its minimum loss; std::domain_error where that is 0 dB.
PadParts DesignMinimumLoss(const PadSpec& spec);

// The resistor positions in diagram order.
std::vector<std::string> PositionNames(const PadSpec& spec);
// A quarter-wave pad's line of that impedance: TL1, or in the lumped form
// its CLC equivalent at the design frequency (L1, C1, C2).
PadParts QuarterWaveLine(const PadSpec& spec, double lineImpedance);

// The network of a design; ports are the input, then each output, and every
// other port of it (none today). The parts are those of DesignTopology, with
// any resistor values in their place.
Network BuildTopology(const PadSpec& spec, const PadParts& parts);

// The figures at the PadSpec's frequency (where any lines are a quarter wave).
PadFigures AnalyseTopology(const PadSpec& spec, const PadParts& parts);
// The same without the image impedances, which ranking does not read.
PadFigures RankingFigures(const PadSpec& spec, const PadParts& parts);
// S11, S21 and S22 as complex numbers, from the network at the PadSpec's frequency.
PadScattering ScatteringFromNetwork(const PadSpec& spec, const PadParts& parts);

// Where each position goes with the pad turned round (PositionNames order):
// between equal impedances the turned set has the same figures, the ports'
// exchanged. Empty where the topology is no mirror image of itself or Zin
// and Zout differ.
std::vector<std::size_t> MirrorOf(const PadSpec& spec);

// Whether the exact design matches the input (Zin) and the first output.
bool MatchesInput(const PadSpec& spec);
bool MatchesOutput(const PadSpec& spec);

// Whether the topology has a symmetric form (PadSpec::symmetric); whether
// the pad asked for can take it, as a pad between equal impedances does
// when unbalanced; the form that pad's reports take.
bool HasSymmetricForm(Topology topology);
bool SymmetricFormFits(const PadSpec& spec);
// The full form's values (every position's) from the symmetric form's.
std::vector<double> EveryPositionOf(Topology topology, const std::vector<double>& symmetricValues);
const ReportForm& FormOf(const PadSpec& spec);

// A source that would deliver available_dBm into a matched load, driving
// the pad at its input with every output loaded (see TopologyPower): each
// half of a balanced arm, each output arm of a splitter; for the reflection
// pads R1 and R2 are the hybrid's terminations.
TopologyPower PowerOf(const PadSpec& spec, const PadParts& parts, double available_dBm);

#endif
