// SPDX-License-Identifier: MIT
// Every topology over the whole range brenloc-pad accepts: losses next to
// nothing, at the least loss (to its last digits) and just above it, and
// deep pads up to 3000 dB, between milliohms and gigaohms. A design is
// either refused in one line naming the limit or designed, analysed,
// powered and searched with sound figures and the loss it was asked for.
#include "StandardValues.h"
#include "StandardValuesParts.h"
#include "Topology.h"
#include "TopologyCandidates.h"
#include "TopologyShapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Four ends of the impedance range per topology: one impedance where it takes
// one (the splitter with as few and as many outputs as it has), two where it
// matches between them (in the balanced form where there is one), their
// ratio from a hair to a million million; a quarter-wave line lumped once.
std::vector<PadSpec> Specs(const TopologyInfo& info) {
    const Topology t = info.topology;
    if (info.unequalImpedances)
        return {{t, 1e-3, 1e-3}, {t, 50, 34, info.balancedForm}, {t, 90458300, 59983200}, {t, 1e9, 1e-3}};
    if (info.ways)
        return {{t, 1e-3, 1e-3, false, 2}, {t, 50, 50, false, 4}, {t, 1e6, 1e6, false, 2}, {t, 1e9, 1e9, false, 26}};
    return {{t, 1e-3, 1e-3}, {t, 50, 50}, {t, 1e6, 1e6, false, 2, 1e9, QuarterWave(t)}, {t, 1e9, 1e9}};
}

struct Loss {
    double dB;
    bool refused;  // beyond what the topology reaches or holds, which it must refuse
};

// Where there is a least loss: a hair below it, the minimum a few roundings
// off (as typed from its printed digits), a hair above it. Elsewhere: below
// and at the least loss designed, and 150 dB. Then the deepest loss the
// topology holds and a hair beyond it, or 3000 dB and 500 dB where it holds
// every loss.
std::vector<Loss> Losses(const PadSpec& spec) {
    const double minimum = MinimumLoss_dB(spec), ulp = minimum * std::numeric_limits<double>::epsilon();
    std::vector<Loss> losses{
        {minimum * (1.0 - 1e-12), true}, {minimum - 2.0 * ulp, false}, {minimum * (1.0 + 1e-9), false}};
    if (minimum == 0.0)
        losses = {{0.5 * kLeastLoss_dB, true}, {kLeastLoss_dB, false}, {150.0, false}};
    const double deepest = DeepestLoss_dB(spec);
    if (std::isinf(deepest))
        losses.insert(losses.end(), {{3000.0, false}, {500.0, false}});
    else
        losses.insert(losses.end(), {{deepest, false}, {deepest * (1.0 + 1e-12), true}});
    return losses;
}

double Value(const PadParts& parts, const std::string& name) {
    for (const PadPart& part : parts)
        if (part.name == name)
            return part.value;
    return NAN;
}

template <class F>
bool Throws(F f) {
    try {
        f();
    } catch (const std::domain_error&) {
        return true;
    }
    return false;
}

bool OneLine(const std::string& message) { return !message.empty() && message.find('\n') == std::string::npos; }

// NaN never, and nothing below 0: an open arm and a matched port are infinite.
bool Sound(double value) { return !std::isnan(value) && value >= 0.0; }

// The figures, dissipation and best standard set of an accepted design.
void ExpectSound(const PadSpec& spec, double A, const PadParts& design, const std::string& where) {
    static const PartSpace space(*FindSeries("E6"), false);
    for (const PadPart& part : design)
        EXPECT_TRUE(Sound(part.value)) << where << ": " << part.name << " = " << part.value;
    try {
        const PadFigures f = AnalyseTopology(spec, design);
        EXPECT_NEAR(f.insertionLoss_dB / A, 1.0, 1e-9) << where;
        EXPECT_TRUE(Sound(f.returnLossIn_dB) && Sound(f.returnLossOut_dB)) << where;
        if (MatchesInput(spec)) {
            EXPECT_GT(f.returnLossIn_dB, 200.0) << where;
        }
        if (MatchesOutput(spec)) {
            EXPECT_GT(f.returnLossOut_dB, 200.0) << where;
        }
        for (const PowerShare& share : PowerOf(spec, design, 30.0).resistors)
            EXPECT_TRUE(std::isfinite(share.mW) && share.mW >= 0.0) << where << ": " << share.name;
        for (const TopologyCandidate& set : BestTopologyCandidates(spec, A, design, space, 1))
            EXPECT_TRUE(std::isfinite(set.score)) << where;
    } catch (const std::exception& failure) {
        ADD_FAILURE() << where << ": " << failure.what();
    }
}

TEST(AcceptedDesigns, AreDesignedWithSoundFiguresOrRefusedInOneLineNamingTheLimit) {
    for (const TopologyInfo& info : Topologies()) {
        for (const PadSpec& spec : Specs(info)) {
            for (const Loss& loss : Losses(spec)) {
                const std::string where = Describe(spec) + " at " + std::to_string(loss.dB) + " dB";
                PadParts design;
                try {
                    design = DesignTopology(spec, loss.dB);
                } catch (const std::domain_error& refusal) {
                    const std::string why = refusal.what();
                    EXPECT_TRUE(OneLine(why)) << where << ": " << why;
                    EXPECT_TRUE(loss.refused) << where << ": " << why;
                    continue;
                }
                EXPECT_FALSE(loss.refused) << where;
                ExpectSound(spec, loss.dB, design, where);
                // At the minimum an arm opens or closes, as --min-loss designs it (an
                // L turned the wrong way round has no such design: --min-loss refuses it).
                if (!loss.refused && loss.dB < MinimumLoss_dB(spec) * (1.0 + 1e-12) &&
                    !(ChoosesMatchedSide(spec.topology) && Throws([&] { DesignMinimumLoss(spec); }))) {
                    const PadParts least = DesignMinimumLoss(spec);
                    for (std::size_t i = 0; i < least.size(); ++i)
                        EXPECT_EQ(design[i].value, least[i].value) << where << ": " << design[i].name;
                }
            }
        }
    }
}

// Designs that once ended in an abort, each with the loss it was asked for.
TEST(AcceptedDesigns, DeepPadsAndMinimaTypedToTheirDigitsAreDesigned) {
    struct Case {
        PadSpec spec;
        double A;
    };
    const Case cases[] = {
        {{Topology::Series}, 261},
        {{Topology::LShuntFirst}, 267},
        {{Topology::QuarterWaveShunt}, 273},
        {{Topology::BridgedT}, 300},
        {{Topology::Pi, 50, 34}, 397},
        {{Topology::Splitter}, 6.020599913279624},
        {{Topology::Splitter, 50, 50, false, 4}, 12.041199826559248},
        {{Topology::Shunt, 50, 75}, 0.17728766960431633},
        {{Topology::Pi, 90458300, 59983200}, 5.759682250826376},
    };
    for (const Case& c : cases) {
        const std::string where = Describe(c.spec) + " at " + std::to_string(c.A) + " dB";
        try {
            ExpectSound(c.spec, c.A, DesignTopology(c.spec, c.A), where);
        } catch (const std::exception& failure) {
            ADD_FAILURE() << where << ": " << failure.what();
        }
    }
    // The true minima, ln 2 and ln 4 nepers to the nearest double: the star.
    for (const Case& c : {cases[5], cases[6]})
        EXPECT_TRUE(std::isinf(Value(DesignTopology(c.spec, c.A), "R3"))) << Describe(c.spec);
}

// A set whose values match the port exactly reflects nothing: 10, 120 and
// 10 ohms make 10 + 120 || 60 = 50.
TEST(AcceptedDesigns, AnExactlyMatchedSetHasAnInfiniteReturnLoss) {
    const PadSpec t{Topology::T};
    const PadFigures f = AnalyseTopology(t, {{"R1", Element::Kind::Resistor, 10},
                                             {"R2", Element::Kind::Resistor, 120},
                                             {"R3", Element::Kind::Resistor, 10}});
    EXPECT_EQ(f.returnLossIn_dB, INFINITY);
    EXPECT_EQ(f.returnLossOut_dB, INFINITY);
    // One a part's last digit away is not matched.
    const PadFigures off = AnalyseTopology(t, {{"R1", Element::Kind::Resistor, std::nextafter(10.0, 11.0)},
                                               {"R2", Element::Kind::Resistor, 120},
                                               {"R3", Element::Kind::Resistor, 10}});
    EXPECT_TRUE(std::isfinite(off.returnLossIn_dB));
}

// Between its ports a balanced pad is the unbalanced one of its halves
// summed, however deep: its output is no difference of its conductors'
// nearly equal voltages. Analysed as given, in milliohms.
TEST(AcceptedDesigns, ABalancedPadHasTheLossOfItsHalvesSummedAtAnyDepth) {
    const auto r = [](const char* name, double ohms) { return PadPart{name, Element::Kind::Resistor, ohms}; };
    const PadSpec t{Topology::T, 1e-3, 1e-3, true}, pi{Topology::Pi, 1e-3, 2e-3, true};
    EXPECT_NEAR(AnalyseTopology(t, {r("R1a", 1e12), r("R2", 1e-3), r("R3a", 1e12)}).insertionLoss_dB, 606.0205999132796,
                1e-9);
    EXPECT_NEAR(AnalyseTopology(pi, {r("R1a", 1e12), r("R2", 1e-3), r("R3", 1e-3)}).insertionLoss_dB, 312.5527250510331,
                1e-9);
}

}  // namespace
