// SPDX-License-Identifier: MIT
// The designer's fields as the engine's request and its report as rows.
#include "DesignInputs.h"
#include "SearchWorker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

int TopologyIndex(const std::string& name) {
    const std::vector<std::string> names = TopologyChoices();
    return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
}

int SeriesIndex(const std::string& name) {
    const std::vector<std::string> names = SeriesChoices();
    return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
}

DesignInputs TenDbTee() {
    DesignInputs in;
    in.topology = TopologyIndex("t");
    in.attenuation = "10";
    in.series = SeriesIndex("E96");
    in.count = "1";
    return in;
}

// The window opens on the symmetric Pi of 6 dB in 50 ohms from E24 values,
// the exact design first, and the worst case over the series' own 5 %.
TEST(DesignInputs, OpeningFieldsDesignTheSixDbPi) {
    const DesignOutcome outcome = Design(DesignInputs{});
    ASSERT_EQ(outcome.problem, "");
    ASSERT_EQ(outcome.rows.size(), 6u);
    EXPECT_EQ(outcome.rows[0].set, "exact");
    EXPECT_EQ(outcome.rows[0].parts, "R1 37.3519, R2 150.476");
    EXPECT_EQ(outcome.rows[0].loss, "6");
    EXPECT_EQ(outcome.rows[1].set, "1");
    EXPECT_EQ(outcome.rows[1].parts, "R1 36, R2 150");
    EXPECT_EQ(outcome.rows[1].returnIn, outcome.rows[1].returnOut);  // one figure for both ports
    EXPECT_FALSE(outcome.rows[1].worstLoss.empty());
}

// The parts brenloc-pad design 10 --topology t --series E96 --count 1
// prints, and its figures; no tolerance field means the series' 1 %.
TEST(DesignInputs, FirstSetIsTheCommandLinesForTheSameInputs) {
    DesignInputs in = TenDbTee();
    in.parasitics = 2;  // 0603
    const DesignOutcome outcome = Design(in);
    ASSERT_EQ(outcome.problem, "");
    ASSERT_EQ(outcome.rows.size(), 2u);
    EXPECT_EQ(outcome.rows[1].parts, "R1 25.5, R2 34.8, R3 26.1");
    EXPECT_EQ(outcome.rows[1].loss, "10.013");
    EXPECT_EQ(outcome.rows[1].returnIn, "44.1");
    EXPECT_EQ(outcome.rows[1].returnOut, "61.98");
    EXPECT_EQ(outcome.rows[1].worstLoss, "9.9231 to 10.104");
    const std::vector<std::string> expected = {"design",      "10",  "--topology",   "t",       "--series", "E96",
                                               "--count",     "1",   "--zin",        "50",      "--zout",   "50",
                                               "--tolerance", "1",   "--parasitic",  "0603",    "--sweep",  "1M",
                                               "6G",          "201", "--touchstone", kSweepFile};
    EXPECT_EQ(PadArguments(in), expected);
    // Each row has its pad, the exact one first, and the first set's is the
    // one brenloc-pad writes.
    ASSERT_EQ(outcome.result->pads.size(), 2u);
    EXPECT_EQ(outcome.result->pads[1].description, outcome.result->report.pad->description);
    EXPECT_FALSE(outcome.result->options.analysis.touchstone);
}

// A refused value gives the engine's line under the field's own name, and no rows.
TEST(DesignInputs, RefusedValuesNameTheFieldAndGiveNoRows) {
    struct Case {
        void (*change)(DesignInputs&);
        const char* problem;
    };
    const Case cases[] = {
        {[](DesignInputs& in) { in.attenuation = "ten"; }, "Attenuation: 'ten' is not a number"},
        {[](DesignInputs& in) { in.attenuation = ""; }, "Attenuation: "},
        {[](DesignInputs& in) { in.zin = "-50"; }, "Zin: '-50' must be"},
        {[](DesignInputs& in) { in.count = "0"; }, "Sets: '0' must be a whole number from 1 to 50"},
        {[](DesignInputs& in) { in.rating = "0.25"; }, "Rating: needs Power"},
        {[](DesignInputs& in) {
             in.topology = TopologyIndex("splitter");
             in.attenuation = "6";
         },
         "Attenuation: '6' is below the minimum loss of 6.0206 dB of Topology splitter Ways 2; Least loss designs"},
        {[](DesignInputs& in) {
             in.zout = "75";
             in.attenuation = "1";
         },
         "Attenuation: '1' is below the minimum loss of 5.71948 dB"},
        {[](DesignInputs& in) {
             in.topology = TopologyIndex("bridged-t");
             in.combine = true;
         },
         "Combinations: "},
        {[](DesignInputs& in) { in.sweepStop = "1k"; }, "Sweep: STOP '1k' is below START"},
        {[](DesignInputs& in) { in.sweepPoints = "0"; }, "Points: '0' must be"},
        {[](DesignInputs& in) {
             in.parasitics = static_cast<int>(ParasiticChoices().size()) - 1;
             in.inductanceAndCapacitance = "L=1x";
         },
         "Parasitics: 'L=1x' "},
        {[](DesignInputs& in) {
             in.logarithmic = true;
             in.sweepStart = "0";
         },
         "Log axis: needs a START above 0 Hz"},
    };
    for (const Case& c : cases) {
        DesignInputs in;
        c.change(in);
        const DesignOutcome outcome = Design(in);
        EXPECT_TRUE(outcome.problem.starts_with(c.problem)) << outcome.problem;
        EXPECT_EQ(outcome.problem.find('\n'), std::string::npos) << outcome.problem;
        EXPECT_TRUE(outcome.rows.empty()) << c.problem;
    }
}

// The fields each kind of pad reads, so that the window greys the rest.
TEST(DesignInputs, FieldsFollowTheTopology) {
    struct Case {
        const char* topology;
        TopologyFields fields;
    };
    const Case cases[] = {
        {"pi", {true, false, false, true}},
        {"splitter", {false, true, false, false}},
        {"quarter-wave-series", {false, false, true, false}},
    };
    for (const Case& c : cases) {
        const TopologyFields fields = FieldsOf(TopologyIndex(c.topology));
        EXPECT_EQ(fields.zout, c.fields.zout) << c.topology;
        EXPECT_EQ(fields.ways, c.fields.ways) << c.topology;
        EXPECT_EQ(fields.frequency, c.fields.frequency) << c.topology;
        EXPECT_EQ(fields.balanced, c.fields.balanced) << c.topology;
    }
    // Every topology of the engine, each one design away from rows.
    for (std::size_t i = 0; i < TopologyChoices().size(); ++i) {
        DesignInputs in;
        in.topology = static_cast<int>(i);
        in.attenuation = "20";
        EXPECT_EQ(Design(in).problem, "") << TopologyChoices()[i];
    }
}

// A request made while a search runs waits for it; of those that wait,
// only the newest is searched. After Stop the worker tells nothing more.
TEST(SearchWorker, TheNewestRequestsResultIsTheOneLeft) {
    std::mutex mutex;
    std::condition_variable told;
    int tellings = 0;
    SearchWorker worker([&] {
        const std::lock_guard lock(mutex);
        ++tellings;
        told.notify_one();
    });
    const auto nextResult = [&] {
        std::unique_lock lock(mutex);
        EXPECT_TRUE(told.wait_for(lock, std::chrono::seconds(60), [&] { return tellings > 0; }));
        --tellings;
        lock.unlock();
        const std::optional<SearchResult> result = worker.TakeResult();
        return result ? result->generation : 0u;
    };
    DesignInputs slow;  // seconds of search
    slow.topology = TopologyIndex("t");
    slow.series = SeriesIndex("E192");
    slow.combine = true;
    worker.Request(1, slow);
    while (worker.Searching() != 1)
        std::this_thread::yield();
    worker.Request(2, DesignInputs{});
    worker.Request(3, TenDbTee());
    EXPECT_EQ(worker.Searching(), 1u);
    // The first search's result may be replaced by the third's before it is taken.
    std::vector<unsigned> seen;
    for (int telling = 0; telling < 3 && (seen.empty() || seen.back() < 3); ++telling)
        if (const unsigned generation = nextResult(); generation != 0)
            seen.push_back(generation);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 2u), 0);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 3u);
    worker.Stop();
    worker.Request(4, DesignInputs{});
    EXPECT_FALSE(worker.TakeResult());
    EXPECT_EQ(worker.Searching(), 0u);
}

}  // namespace
