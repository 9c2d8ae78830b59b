// SPDX-License-Identifier: MIT
// The series against the published lists, and the parts made of them.
#include "EveryPart.h"
#include "StandardValues.h"
#include "StandardValuesParts.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// The preferred values as IEC 60063 publishes them.
const std::pair<const char*, const char*> kPublished[] = {
    {"E3", "1.0 2.2 4.7"},
    {"E6", "1.0 1.5 2.2 3.3 4.7 6.8"},
    {"E12", "1.0 1.2 1.5 1.8 2.2 2.7 3.3 3.9 4.7 5.6 6.8 8.2"},
    {"E24", "1.0 1.1 1.2 1.3 1.5 1.6 1.8 2.0 2.2 2.4 2.7 3.0 3.3 3.6 3.9 4.3 4.7 5.1 5.6 6.2 6.8 7.5 8.2 9.1"},
    {"E48",
     "1.00 1.05 1.10 1.15 1.21 1.27 1.33 1.40 1.47 1.54 1.62 1.69 1.78 1.87 1.96 2.05 2.15 2.26 2.37 2.49 2.61 2.74 "
     "2.87 3.01 3.16 3.32 3.48 3.65 3.83 4.02 4.22 4.42 4.64 4.87 5.11 5.36 5.62 5.90 6.19 6.49 6.81 7.15 7.50 7.87 "
     "8.25 8.66 9.09 9.53"},
    {"E96",
     "1.00 1.02 1.05 1.07 1.10 1.13 1.15 1.18 1.21 1.24 1.27 1.30 1.33 1.37 1.40 1.43 1.47 1.50 1.54 1.58 1.62 1.65 "
     "1.69 1.74 1.78 1.82 1.87 1.91 1.96 2.00 2.05 2.10 2.15 2.21 2.26 2.32 2.37 2.43 2.49 2.55 2.61 2.67 2.74 2.80 "
     "2.87 2.94 3.01 3.09 3.16 3.24 3.32 3.40 3.48 3.57 3.65 3.74 3.83 3.92 4.02 4.12 4.22 4.32 4.42 4.53 4.64 4.75 "
     "4.87 4.99 5.11 5.23 5.36 5.49 5.62 5.76 5.90 6.04 6.19 6.34 6.49 6.65 6.81 6.98 7.15 7.32 7.50 7.68 7.87 8.06 "
     "8.25 8.45 8.66 8.87 9.09 9.31 9.53 9.76"},
    {"E192",
     "1.00 1.01 1.02 1.04 1.05 1.06 1.07 1.09 1.10 1.11 1.13 1.14 1.15 1.17 1.18 1.20 1.21 1.23 1.24 1.26 1.27 1.29 "
     "1.30 1.32 1.33 1.35 1.37 1.38 1.40 1.42 1.43 1.45 1.47 1.49 1.50 1.52 1.54 1.56 1.58 1.60 1.62 1.64 1.65 1.67 "
     "1.69 1.72 1.74 1.76 1.78 1.80 1.82 1.84 1.87 1.89 1.91 1.93 1.96 1.98 2.00 2.03 2.05 2.08 2.10 2.13 2.15 2.18 "
     "2.21 2.23 2.26 2.29 2.32 2.34 2.37 2.40 2.43 2.46 2.49 2.52 2.55 2.58 2.61 2.64 2.67 2.71 2.74 2.77 2.80 2.84 "
     "2.87 2.91 2.94 2.98 3.01 3.05 3.09 3.12 3.16 3.20 3.24 3.28 3.32 3.36 3.40 3.44 3.48 3.52 3.57 3.61 3.65 3.70 "
     "3.74 3.79 3.83 3.88 3.92 3.97 4.02 4.07 4.12 4.17 4.22 4.27 4.32 4.37 4.42 4.48 4.53 4.59 4.64 4.70 4.75 4.81 "
     "4.87 4.93 4.99 5.05 5.11 5.17 5.23 5.30 5.36 5.42 5.49 5.56 5.62 5.69 5.76 5.83 5.90 5.97 6.04 6.12 6.19 6.26 "
     "6.34 6.42 6.49 6.57 6.65 6.73 6.81 6.90 6.98 7.06 7.15 7.23 7.32 7.41 7.50 7.59 7.68 7.77 7.87 7.96 8.06 8.16 "
     "8.25 8.35 8.45 8.56 8.66 8.76 8.87 8.98 9.09 9.20 9.31 9.42 9.53 9.65 9.76 9.88"},
};

TEST(StandardValues, SeriesAreThePublishedLists) {
    ASSERT_EQ(AllSeries().size(), std::size(kPublished));
    for (const auto& [name, list] : kPublished) {
        const ESeries* series = FindSeries(name);
        ASSERT_NE(series, nullptr) << name;
        std::istringstream words(list);
        std::vector<std::string> published, ours;
        for (std::string word; words >> word;)
            published.push_back(word.size() == 3 ? word + "0" : word);
        for (int m : series->mantissas)
            ours.push_back(std::to_string(m / 100) + "." + std::to_string(m / 10 % 10) + std::to_string(m % 10));
        EXPECT_EQ(ours, published) << name;
    }
}

// Each stream gives every part on its side of the target once, nearest
// first, as the preferred one of equal resistances; targets on every part
// itself and between them.
TEST(PartStream, TakesEveryPartOnItsSideInOrder) {
    const struct {
        const char* series;
        DecadeRange decades;
        bool combine;
        int everyNth;
        double leastShift;
    } cases[] = {{"E3", {0, 1}, true, 1, 0.0},
                 {"E24", {0, 1}, true, 13, 0.0},
                 {"E12", {-1, 1}, false, 1, 0.0},
                 {"E12", {0, 2}, true, 17, 0.01}};
    for (const auto& c : cases) {
        const PartSpace space(*FindSeries(c.series), c.combine, c.decades, c.leastShift);
        const std::vector<Part> all = EveryPart(space);
        std::vector<double> targets = {all.front().ohms / 2, all.back().ohms * 2};
        for (std::size_t i = 0; i < all.size(); i += static_cast<std::size_t>(c.everyNth)) {
            targets.push_back(all[i].ohms);
            if (i + 1 < all.size())
                targets.push_back((all[i].ohms + all[i + 1].ohms) / 2);
        }
        for (double target : targets) {
            std::vector<Part> below, above;
            PartStream down(space, target, PartStream::Side::AtOrBelow), up(space, target, PartStream::Side::Above);
            while (const std::optional<Part> p = down.Next())
                below.insert(below.begin(), *p);
            while (const std::optional<Part> p = up.Next())
                above.push_back(*p);
            std::vector<Part> got = below;
            got.insert(got.end(), above.begin(), above.end());
            ASSERT_EQ(got.size(), all.size()) << c.series << " around " << target;
            for (std::size_t i = 0; i < all.size(); ++i)
                ASSERT_TRUE(SamePart(got[i], all[i]))
                    << c.series << " around " << target << ": " << got[i].ohms << " in place of " << all[i].ohms;
            ASSERT_TRUE(below.empty() || below.back().ohms <= target);
            ASSERT_TRUE(above.empty() || above.front().ohms > target);
        }
    }
}

TEST(PartSpace, PartsAreTheirDecimalValues) {
    const PartSpace e24(*FindSeries("E24"), true);
    const auto index = [&](double ohms) { return IndexAtOrBelow(e24.series(), ohms); };
    EXPECT_EQ(e24.lowestValue(), 0.1);
    EXPECT_EQ(e24.highestValue(), 9.1e8);
    EXPECT_EQ(e24.InSeries(index(5.1), index(0.68)).ohms, 5.78);
    EXPECT_EQ(e24.InSeries(index(9.1e8), index(0.1)).ohms, 910000000.1);
    EXPECT_EQ(e24.InParallel(index(10), index(10)).ohms, 5.0);
    EXPECT_EQ(e24.lowestPart(), 0.05);
    EXPECT_EQ(e24.highestPart(), 1.82e9);
}

// Parts are told apart by their exact resistance, not by the roundings of
// their values, and a pair is offered only when its second value moves the
// first one's by the least shift or more.
TEST(PartSpace, SameResistanceIsExactAndPairsMustMoveTheValue) {
    const PartSpace e24(*FindSeries("E24"), true, kStandardDecades, 0.0005);
    const auto index = [&](double ohms) { return IndexAtOrBelow(e24.series(), ohms); };
    const auto parallel = [&](double a, double b) { return e24.InParallel(index(a), index(b)); };
    const auto sum = [&](double a, double b) { return e24.InSeries(index(a), index(b)); };
    const struct {
        Part a, b;
        bool same;
    } pairs[] = {
        {parallel(12e3, 10e3), parallel(20e3, 7.5e3), true}, {parallel(20e3, 20e3), e24.Single(index(10e3)), true},
        {sum(1e3, 1e3), e24.Single(index(2e3)), true},       {parallel(20e3, 7.5e3), parallel(20e3, 8.2e3), false},
        {sum(910e6, 0.1), e24.Single(index(910e6)), false},
    };
    for (const auto& p : pairs)
        EXPECT_EQ(e24.SameResistance(p.a, p.b), p.same) << p.a.ohms << " against " << p.b.ohms;
    const struct {
        Part part;
        bool offered;
    } parts[] = {
        {parallel(820e6, 27), false},  // moves 27 by 3.3e-8
        {parallel(51e3, 27), true},    // by 5.3e-4
        {parallel(56e3, 27), false},   // by 4.8e-4
        {sum(10e3, 4.7), false},       // 4.7e-4
        {sum(10e3, 5.1), true},        // 5.1e-4
        {e24.Single(index(0.1)), true},
    };
    for (const auto& p : parts)
        EXPECT_EQ(e24.Offered(p.part), p.offered) << p.part.ohms;
}

}  // namespace
