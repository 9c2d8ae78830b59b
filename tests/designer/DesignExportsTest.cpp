// SPDX-License-Identifier: MIT
// What the designer copies, saves, sums up and draws of a set, held
// against what brenloc-pad prints and writes for the same design.
#include "DesignExports.h"
#include "DesignSchematic.h"
#include "PadOptions.h"
#include "PadOutput.h"
#include "PadProgram.h"
#include "Topology.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

int IndexOf(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
}

// The T of 10 dB from E96 parts with the parasitics of 0603 chips.
DesignInputs TenDbTee() {
    DesignInputs in;
    in.topology = IndexOf(TopologyChoices(), "t");
    in.attenuation = "10";
    in.series = IndexOf(SeriesChoices(), "E96");
    in.parasitics = IndexOf(ParasiticChoices(), "0603");
    in.sweepStart = "10M";
    in.sweepStop = "3G";
    in.sweepPoints = "31";
    in.count = "1";
    return in;
}

struct PadRun {
    std::string printed;
    std::string touchstone;
};

// brenloc-pad run in this process on the window's own command line, its
// Touchstone file written where the test says.
PadRun RunPad(std::vector<std::string> args) {
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "designer-pad.s2p";
    std::replace(args.begin(), args.end(), std::string(kSweepFile), file.string());
    TextOutput out;
    const ProgramEnd end = RunProgram(ParseOptions(args), out);
    EXPECT_EQ(end.message, "");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return {out.m_text, bytes.str()};
}

TEST(DesignExports, SaveAndCopyAreWhatBrenlocPadWritesAndPrints) {
    const DesignInputs in = TenDbTee();
    const DesignOutcome outcome = Design(in);
    ASSERT_EQ(outcome.problem, "");
    const PadRun pad = RunPad(PadArguments(in));

    // The Touchstone file but for the line naming the program.
    std::string saved = SavedText(*outcome.result, 1, SaveFormat::Touchstone);
    const std::string by = "! written by brenloc-designer\n";
    ASSERT_NE(saved.find(by), std::string::npos);
    saved.replace(saved.find(by), by.size(), "! written by brenloc-pad\n");
    EXPECT_EQ(saved, pad.touchstone);

    // The aligned report with the response's summary, and that summary on one line.
    EXPECT_EQ(CopiedReport(*outcome.result, 1), pad.printed);
    const std::string line = ResponseLine(*outcome.result, 1);
    EXPECT_TRUE(line.starts_with("sweep_points: 31; sweep_loss_min_dB: ")) << line;
    EXPECT_EQ(line, SweepLine(pad.printed));

    // The netlist and the CSV, as design --spice and --csv write them.
    std::vector<std::string> args = PadArguments(in);
    args.resize(args.size() - 6);  // no sweep and no Touchstone file beside the netlist
    args.push_back("--spice");
    EXPECT_EQ(SavedText(*outcome.result, 1, SaveFormat::Spice), RunPad(args).printed);
    args = PadArguments(in);
    args.push_back("--csv");
    EXPECT_EQ(SavedText(*outcome.result, 1, SaveFormat::Csv), RunPad(args).printed);
}

// Another set than the first: its own file and its row alone in the report.
TEST(DesignExports, AnotherSetIsWrittenOfItsOwnParts) {
    DesignInputs in = TenDbTee();
    in.count = "3";
    const DesignOutcome outcome = Design(in);
    ASSERT_EQ(outcome.rows.size(), 4u);
    const std::string third = SavedText(*outcome.result, 3, SaveFormat::Touchstone);
    EXPECT_NE(third, SavedText(*outcome.result, 1, SaveFormat::Touchstone));
    EXPECT_NE(third.find(outcome.rows[3].parts), std::string::npos) << third;
    const std::string copied = CopiedReport(*outcome.result, 3);
    EXPECT_EQ(copied.find("\n1 "), std::string::npos);
    EXPECT_NE(copied.find("\n3 "), std::string::npos);
}

TEST(DesignExports, TheChosenFilesExtensionGivesItsFormat) {
    const std::pair<const char*, SaveFormat> cases[] = {
        {"pad.s2p", SaveFormat::Touchstone}, {"/tmp/Teil.S3P", SaveFormat::Touchstone},
        {"pad.cir", SaveFormat::Spice},      {"pad.sp", SaveFormat::Spice},
        {"pad.csv", SaveFormat::Csv},        {"pad", SaveFormat::Csv},
        {"pad.sp.csv", SaveFormat::Csv}};
    for (const auto& [path, format] : cases)
        EXPECT_EQ(FormatOfPath(path), format) << path;
}

// The states brenloc-pad steps 10 20 lists, each with its loss, error and
// return losses; a refused step is the engine's line.
TEST(DesignExports, StepsPageListsTheStatesOfBrenlocPadSteps) {
    DesignInputs in;
    const ReportTable table = StepStates(in);
    ASSERT_EQ(table.problem, "");
    EXPECT_EQ(table.headings,
              (std::vector<std::string>{"state", "nominal dB", "loss dB", "error dB", "RL in dB", "RL out dB"}));
    ASSERT_EQ(table.rows.size(), 4u);
    EXPECT_EQ(table.rows[1], (std::vector<std::string>{"1", "10", "10.069", "0.069", "34.15", "34.15"}));
    EXPECT_EQ(table.rows[3].front(), "1+2");
    TextOutput out;
    RunProgram(ParseOptions(StepsArguments(in)), out);
    for (const auto& row : table.rows)
        EXPECT_NE(out.m_text.find(row.front() + " "), std::string::npos) << row.front();

    in.steps = "10 x";
    EXPECT_TRUE(StepStates(in).problem.starts_with("Steps: 'x' is not a number")) << StepStates(in).problem;
    in.steps = "";
    EXPECT_TRUE(StepStates(in).problem.starts_with("Steps: ")) << StepStates(in).problem;
    in.steps = "10";
    in.topology = IndexOf(TopologyChoices(), "bridged-t");
    EXPECT_TRUE(StepStates(in).problem.starts_with("Topology: steps are")) << StepStates(in).problem;
}

// Each part the diagram names with its parts, its dissipation and the mark
// over the rating; the symmetric Pi's one shunt value stands for both.
TEST(DesignSchematic, PartsCarryTheirValuesPowerAndMark) {
    DesignInputs in = TenDbTee();
    in.power = "30";
    in.rating = "0.25";
    const DesignOutcome tee = Design(in);
    ASSERT_EQ(tee.problem, "");
    const std::vector<std::string> lines = DiagramLines(InfoOf(Topology::T).diagram);
    ASSERT_EQ(lines.size(), 5u);  // the note on the balanced form is left out
    const std::vector<SchematicPart> parts = SchematicParts(lines, tee.result->records[1]);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].name, "R1");
    EXPECT_EQ(parts[0].value, "25.5");
    EXPECT_EQ(parts[0].power, "516.4 mW !");
    EXPECT_TRUE(parts[0].over);
    EXPECT_EQ(parts[1].name, "R2");
    EXPECT_EQ(parts[1].value, "34.8");
    EXPECT_EQ(parts[2].name, "R3");
    EXPECT_EQ(parts[2].value, "26.1");
    EXPECT_EQ(parts[2].power, "52.04 mW");
    EXPECT_FALSE(parts[2].over);

    const DesignOutcome pi = Design(DesignInputs{});
    const std::vector<std::string> piLines = DiagramLines(InfoOf(Topology::Pi).diagram);
    const std::vector<SchematicPart> shunts = SchematicParts(piLines, pi.result->records[1]);
    ASSERT_EQ(shunts.size(), 3u);
    EXPECT_EQ(shunts[1].value, "150");
    EXPECT_EQ(shunts[2].value, "150");
    EXPECT_EQ(SchematicParts(piLines, pi.result->records[0])[0].value, "37.3519");  // the exact row's value

    // A splitter's output arms share their position's value, each its own power.
    in = DesignInputs{};
    in.topology = IndexOf(TopologyChoices(), "splitter");
    in.attenuation = "10";
    in.power = "30";
    const DesignOutcome splitter = Design(in);
    ASSERT_EQ(splitter.problem, "");
    const std::vector<SchematicPart> arms =
        SchematicParts(DiagramLines(InfoOf(Topology::Splitter).diagram), splitter.result->records[1]);
    ASSERT_GE(arms.size(), 3u);
    EXPECT_EQ(arms[1].name, "R2.");
    EXPECT_EQ(arms[1].value, arms[2].value);
    EXPECT_FALSE(arms[2].value.empty());
}

}  // namespace
