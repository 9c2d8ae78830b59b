// SPDX-License-Identifier: MIT
// The search for any topology's standard parts against trying every set.
#include "EveryPart.h"
#include "ExhaustiveSize.h"
#include "TopologyCandidates.h"
#include "TopologyScattering.h"
#include "TopologyShapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace {

std::vector<TopologyCandidate> Exhaustive(const PadSpec& spec, double A, const PadParts& design,
                                          const std::vector<Part>& parts, std::size_t count) {
    const std::size_t positions = PositionNames(spec).size();
    std::vector<TopologyCandidate> all;
    std::vector<std::size_t> index(positions, 0);
    // An arm the design opens or shorts stays so.
    std::vector<bool> held;
    for (const std::string& name : PositionNames(spec)) {
        const double exact =
            std::find_if(design.begin(), design.end(), [&](const PadPart& p) { return p.name == name; })->value;
        held.push_back(!(std::isfinite(exact) && exact > 0.0));
    }
    for (;;) {
        std::vector<Part> chosen;
        for (std::size_t k = 0; k < positions; ++k) {
            chosen.push_back(parts[index[k]]);
            if (held[k])
                chosen.back() = {std::find_if(design.begin(), design.end(),
                                              [&](const PadPart& p) { return p.name == PositionNames(spec)[k]; })
                                     ->value,
                                 Part::Join::Single, -1, -1};
        }
        const auto outside = [&](const Part& p) {
            return spec.topology == Topology::ReflectionLow    ? p.ohms > spec.zin
                   : spec.topology == Topology::ReflectionHigh ? p.ohms < spec.zin
                                                               : false;
        };
        if (std::none_of(chosen.begin(), chosen.end(), outside)) {
            const PadParts set = WithParts(spec, design, chosen);
            const PadFigures f = RankingFigures(spec, set);
            all.push_back({chosen, f, TopologyScore(spec, set, f, TargetOf(spec, A, design))});
        }
        std::size_t k = 0;
        while (k < positions && (held[k] || ++index[k] == parts.size()))
            index[k++] = 0;
        if (k == positions)
            break;
    }
    count = std::min(count, all.size());
    std::partial_sort(all.begin(), all.begin() + static_cast<long>(count), all.end(), TopologyRanksBefore);
    all.resize(count);
    return all;
}

// The chain-matrix figures that bound the search against the nodal solve,
// for every topology with parts off their exact values.
TEST(TopologySearch, ChainMatrixAgreesWithTheNetwork) {
    const double nudges[] = {1.013, 0.981, 1.027, 0.994};
    for (const PadSpec& spec : Shapes()) {
        PadParts parts = DesignTopology(spec, std::max(20.0, MinimumLoss_dB(spec) + 6.0));
        std::vector<double> resistors;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (parts[i].kind == Element::Kind::Resistor) {
                parts[i].value *= nudges[i % 4];
                resistors.push_back(parts[i].value);
            }
        }
        const PadScattering quick = ScatteringOf(spec, parts, resistors);
        const auto s =
            ScatteringMatrix(BuildTopology(spec, parts), InfoOf(spec.topology).frequency ? spec.frequency_Hz : 0);
        const std::string where = Describe(spec);
        EXPECT_NEAR(std::abs(quick.s11), std::abs(s[0][0]), 1e-12) << where;
        EXPECT_NEAR(std::abs(quick.s21), std::abs(s[1][0]), 1e-12) << where;
        EXPECT_NEAR(std::abs(quick.s22), std::abs(s[1][1]), 1e-12) << where;
    }
}

struct SearchCase {
    PadSpec spec;
    double A;  // 0: the minimum-loss design
    const char* series;
    DecadeRange decades;
    bool combine;
    int count;
    double leastShift;  // of a pair's second value
};

// Each topology on a space small enough to try every set: its exact parts
// inside the values, at an edge of them, or beyond them. One test a space,
// so that the spaces are tried side by side.
const SearchCase kSearchCases[] = {
    {{Topology::Pi, 50, 75}, 10, "E12", {0, 2}, false, 5, 0},
    {{Topology::Pi, 600, 50}, 17, "E6", {0, 3}, false, 20, 0},
    {{Topology::Pi, 75, 50, true}, 12, "E3", {0, 2}, true, 5, 0},
    {{Topology::T, 50, 75}, 10, "E12", {0, 2}, false, 5, 0},
    {{Topology::T, 50, 50, true}, 3, "E6", {-1, 2}, false, 5, 0},
    {{Topology::BridgedT}, 20, "E6", {0, 2}, false, 5, 0},
    {{Topology::BridgedT, 75, 75}, 6, "E3", {0, 3}, false, 30, 0},
    {{Topology::LSeriesFirst}, 10, "E3", {-1, 2}, true, 5, 0},
    {{Topology::LShuntFirst}, 1, "E24", {0, 2}, false, 5, 0},
    {{Topology::LShuntFirst, 50, 75}, 10, "E24", {0, 2}, false, 5, 0},
    {{Topology::LSeriesFirst, 50, 75, false, 2, 1e9, false, true}, 8, "E6", {0, 3}, true, 5, 0},  // matched out
    {{Topology::Series, 50, 300}, 8, "E24", {0, 3}, true, 5, 0},
    {{Topology::Shunt, 50, 75}, 20, "E96", {-1, 1}, false, 5, 0},
    {{Topology::Splitter, 50, 50, false, 3}, 10, "E12", {0, 2}, false, 5, 0},
    {{Topology::Splitter, 50, 50, false, 2}, 30, "E6", {0, 3}, false, 5, 0},
    {{Topology::ReflectionLow}, 10, "E24", {0, 2}, false, 5, 0},
    {{Topology::ReflectionHigh}, 3, "E6", {1, 3}, true, 5, 0},
    {{Topology::QuarterWaveSeries}, 10, "E24", {0, 2}, false, 5, 0},
    {{Topology::QuarterWaveShunt, 50, 50, false, 2, 1e8, true}, 6, "E12", {0, 3}, false, 5, 0},
    {{Topology::Pi, 50, 50}, 40, "E12", {1, 3}, false, 5, 0},  // R1 beyond the values
    {{Topology::Pi, 300, 50}, 0, "E12", {0, 3}, false, 5, 0},  // R2 open
    {{Topology::T, 50, 200}, 0, "E24", {0, 3}, false, 5, 0},   // R1 shorted
    {{Topology::Splitter, 50, 50, false, 4}, 0, "E12", {0, 2}, false, 5, 0},
    // Near the least loss between unequal impedances the sets that rank
    // lie far out along a valley of the open arm's values.
    {{Topology::Pi, 50, 75}, 5.8, "E3", {1, 2}, true, 5, 0.002},
    {{Topology::T, 10.5, 10.5}, 1.678, "E3", {0, 1}, true, 3, 0},
};

void PrintTo(const SearchCase& c, std::ostream* out) {
    *out << Describe(c.spec) << ", " << c.A << " dB, " << c.series << (c.combine ? " combined" : "");
}

class SearchSpace : public testing::TestWithParam<SearchCase> {};

TEST_P(SearchSpace, FindsWhatTryingEverySetFinds) {
    const SearchCase& c = GetParam();
    const PartSpace space(*FindSeries(c.series), c.combine, ExhaustiveDecades(c.decades), c.leastShift);
    const double A = c.A > 0 ? c.A : MinimumLoss_dB(c.spec);
    const PadParts design = c.A > 0 ? DesignTopology(c.spec, A) : DesignMinimumLoss(c.spec);
    const auto want = Exhaustive(c.spec, A, design, EveryPart(space), static_cast<std::size_t>(c.count));
    const auto got = BestTopologyCandidates(c.spec, A, design, space, c.count);
    const std::string where = std::string(InfoOf(c.spec.topology).name) + " " + std::to_string(c.A) + " dB " +
                              c.series + (c.combine ? " combined" : "");
    ASSERT_EQ(got.size(), want.size()) << where;
    for (std::size_t i = 0; i < got.size(); ++i) {
        for (std::size_t p = 0; p < got[i].parts.size(); ++p)
            EXPECT_EQ(got[i].parts[p].ohms, want[i].parts[p].ohms) << where << ", place " << i + 1;
        EXPECT_EQ(got[i].score, want[i].score) << where << ", place " << i + 1;
    }
}

// Each space's test is named by its topology and its place in the list.
std::string SpaceName(const testing::TestParamInfo<SearchCase>& space) {
    std::string name = InfoOf(space.param.spec.topology).name;
    std::replace(name.begin(), name.end(), '-', '_');
    return name + "_" + std::to_string(space.index);
}

INSTANTIATE_TEST_SUITE_P(TopologySearch, SearchSpace, testing::ValuesIn(kSearchCases), SpaceName);

// A pad matched on one side only ranks first the set nearest the pad asked
// for: its loss, and at the unmatched port the exact design's reflection,
// which no set can remove, rather than a smaller one at another loss.
TEST(TopologySearch, HoldsAnUnmatchedPortToTheExactDesignsReflection) {
    const struct {
        PadSpec spec;
        double A;
        const char* series;
    } cases[] = {
        {{Topology::LShuntFirst}, 10, "E24"},
        {{Topology::LSeriesFirst, 75, 75}, 10, "E96"},
        {{Topology::Series, 50, 75}, 3, "E24"},
        {{Topology::Shunt, 50, 75}, 3, "E96"},
    };
    for (const auto& c : cases) {
        const PartSpace space(*FindSeries(c.series), false);
        const PadParts design = DesignTopology(c.spec, c.A);
        const PadFigures exact = AnalyseTopology(c.spec, design);
        const PadFigures first = BestTopologyCandidates(c.spec, c.A, design, space, 1).front().figures;
        const std::string where = Describe(c.spec) + " " + c.series;
        EXPECT_NEAR(first.insertionLoss_dB, c.A, 0.2) << where;
        if (!MatchesInput(c.spec)) {
            EXPECT_NEAR(first.returnLossIn_dB, exact.returnLossIn_dB, 0.5) << where;
        }
        if (!MatchesOutput(c.spec)) {
            EXPECT_NEAR(first.returnLossOut_dB, exact.returnLossOut_dB, 0.5) << where;
        }
    }
}

std::vector<Part> TurnedRound(const std::vector<Part>& parts, const std::vector<std::size_t>& mirror) {
    std::vector<Part> turned;
    for (std::size_t from : mirror)
        turned.push_back(parts[from]);
    return turned;
}

std::vector<double> Ohms(const std::vector<Part>& parts) {
    std::vector<double> ohms;
    for (const Part& p : parts)
        ohms.push_back(p.ohms);
    return ohms;
}

// A set and its mirror image are one pad: the same loss, the return losses
// exchanged.
TEST(TopologySearch, ATurnedRoundSetHasTheFiguresWithThePortsExchanged) {
    const double nudges[] = {1.013, 0.981, 1.027, 0.994};
    int mirrored = 0;
    for (const PadSpec& spec : Shapes()) {
        const std::vector<std::size_t> mirror = MirrorOf(spec);
        if (mirror.empty())
            continue;
        ++mirrored;
        const PadParts design = DesignTopology(spec, 10);
        const std::vector<std::string> names = PositionNames(spec);
        std::vector<Part> parts;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto exact =
                std::find_if(design.begin(), design.end(), [&](const PadPart& p) { return p.name == names[i]; });
            parts.push_back({exact->value * nudges[i % 4], Part::Join::Single, -1, -1});
        }
        const PadFigures set = RankingFigures(spec, WithParts(spec, design, parts));
        const PadFigures turned = RankingFigures(spec, WithParts(spec, design, TurnedRound(parts, mirror)));
        const std::string where = Describe(spec);
        EXPECT_NEAR(turned.insertionLoss_dB, set.insertionLoss_dB, 1e-9) << where;
        EXPECT_NEAR(turned.returnLossIn_dB, set.returnLossOut_dB, 1e-9) << where;
        EXPECT_NEAR(turned.returnLossOut_dB, set.returnLossIn_dB, 1e-9) << where;
    }
    EXPECT_GE(mirrored, 6);  // Pi, T, bridged-T, both reflection and both quarter-wave pads
}

// The listing folds each mirror pair into one set and still lists as many:
// the sets trying every set ranks, each pair where its better set ranks.
TEST(TopologySearch, ListsEachMirrorPairOnceAndAsManySets) {
    const SearchCase cases[] = {
        {{Topology::T}, 10, "E12", {0, 2}, false, 5, 0},
        {{Topology::Pi}, 10, "E12", {0, 3}, false, 5, 0},
        {{Topology::ReflectionLow}, 10, "E24", {0, 2}, false, 6, 0},
        {{Topology::QuarterWaveSeries}, 10, "E24", {0, 2}, false, 5, 0},
        {{Topology::BridgedT, 75, 75}, 6, "E3", {0, 3}, false, 8, 0},
    };
    for (const SearchCase& c : cases) {
        const PartSpace space(*FindSeries(c.series), c.combine, c.decades);
        const PadParts design = DesignTopology(c.spec, c.A);
        const std::vector<std::size_t> mirror = MirrorOf(c.spec);
        const auto every = Exhaustive(c.spec, c.A, design, EveryPart(space), 4 * static_cast<std::size_t>(c.count));
        // The pairs in rank order, each by its set of lower values first.
        std::vector<std::vector<double>> want;
        for (const TopologyCandidate& candidate : every) {
            const std::vector<double> set = Ohms(candidate.parts), turned = Ohms(TurnedRound(candidate.parts, mirror));
            const std::vector<double> pair = std::min(set, turned);
            if (std::find(want.begin(), want.end(), pair) == want.end())
                want.push_back(pair);
        }
        want.resize(static_cast<std::size_t>(c.count));
        const auto got = BestFoldedTopologyCandidates(c.spec, c.A, design, space, c.count);
        const std::string where = Describe(c.spec) + " " + c.series;
        ASSERT_EQ(got.size(), want.size()) << where;
        for (std::size_t i = 0; i < got.size(); ++i) {
            const std::vector<double> turned = Ohms(TurnedRound(got[i].parts, mirror));
            EXPECT_EQ(Ohms(got[i].parts), want[i]) << where << ", place " << i + 1;
            EXPECT_EQ(got[i].eitherWayRound, turned != Ohms(got[i].parts)) << where << ", place " << i + 1;
        }
    }
}

}  // namespace
