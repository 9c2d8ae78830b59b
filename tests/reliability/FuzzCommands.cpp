// SPDX-License-Identifier: MIT
// libFuzzer entry for the calculator's two commands. The input holds the
// texts of the four fields the commands read (any bytes, NULs included) and
// then a list of commands to run one after the other on the same fields, so
// that the texts one command writes are what the next one reads.
//
// Input layout: the texts of the attenuation, input power, R1 and input-side
// R2 fields, each ended by a backslash and one more character ("\\" is a
// literal backslash, as FuzzedDataProvider reads strings); then one byte per
// command, even for the design, odd for the analysis. Without command bytes
// the design runs and then the analysis.
//
// A violated rule aborts with a message, so libFuzzer keeps the input.
#include "FuzzRule.h"
#include "FakeFieldPanel.h"
#include "FieldText.h"
#include "PiAttenuator.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Access = FakeFieldPanel::Access;

// Every read comes with a buffer of the five characters and the terminator.
class FuzzPanel : public FakeFieldPanel {
public:
    int GetDlgItemText(int id, char* buffer, int count) override {
        if (count != FIELD_READ_CHARS + 1)
            Violated("field %d read with a buffer of %d characters, not %d", id, count, FIELD_READ_CHARS + 1);
        return FakeFieldPanel::GetDlgItemText(id, buffer, count);
    }
};

// The one-decimal format: what "%.1f" prints in the C locale for the number
// the text itself denotes, or one of the words for the non-finite values,
// and never longer than the writer's buffer.
void ExpectNumberText(const Access& access) {
    const std::string& text = access.text;
    if (text == "inf" || text == "-inf" || text == "nan")
        return;
    if (text.size() > NUMBER_TEXT_MAX)
        Violated("field %d written with %zu characters", access.id, text.size());
    const std::size_t digitsStart = text[0] == '-' ? 1 : 0;
    const std::size_t point = text.find('.');
    const bool shaped = point != std::string::npos && point > digitsStart && point + 2 == text.size() &&
                        text.find_first_not_of("0123456789", digitsStart) == point &&
                        text.find_first_not_of("0123456789", point + 1) == std::string::npos;
    if (!shaped)
        Violated("field %d written as \"%s\"", access.id, text.c_str());
    char reprinted[NUMBER_TEXT_MAX + 8];
    std::snprintf(reprinted, sizeof reprinted, "%.1f", std::strtod(text.c_str(), nullptr));
    if (text != reprinted)
        Violated("field %d written as \"%s\", which prints as \"%s\"", access.id, text.c_str(), reprinted);
}

void ExpectOrder(const std::vector<Access>& log, const std::vector<Access>& expected, const char* command) {
    if (log.size() != expected.size())
        Violated("%s made %zu field accesses, not %zu", command, log.size(), expected.size());
    for (std::size_t i = 0; i < log.size(); ++i)
        if (log[i].kind != expected[i].kind || log[i].id != expected[i].id)
            Violated("%s: access %zu is %c%d, not %c%d", command, i, log[i].kind, log[i].id, expected[i].kind,
                     expected[i].id);
}

// Both commands end by writing the power split, in this order.
std::vector<Access> WithPowerSplit(std::vector<Access> accesses) {
    for (int id : {IDC_INPUT_MW, IDC_OUTPUT_DBM, IDC_PD_R1, IDC_PD_R2_IN, IDC_PD_R2_OUT, IDC_PD_TOTAL})
        accesses.push_back({'w', id, {}});
    return accesses;
}

void Design(FuzzPanel& panel) {
    panel.log.clear();
    OnAttenToRes(panel);
    ExpectOrder(panel.log,
                WithPowerSplit({{'r', IDC_ATTEN_DB, {}},
                                {'w', IDC_R1, {}},
                                {'w', IDC_R2_IN, {}},
                                {'w', IDC_R2_OUT, {}},
                                {'r', IDC_INPUT_DBM, {}},
                                {'w', IDC_ZO, {}}}),
                "design");
    for (const Access& access : panel.log)
        if (access.kind == 'w')
            ExpectNumberText(access);
    if (panel.log[2].text != panel.log[3].text)
        Violated("design wrote R2 as \"%s\" and \"%s\"", panel.log[2].text.c_str(), panel.log[3].text.c_str());
}

void Analysis(FuzzPanel& panel) {
    const std::string r1Before = panel.fields[IDC_R1];
    // What a window's text reaches the command as: at most five characters,
    // up to the first NUL.
    const std::string r2Typed = panel.fields[IDC_R2_IN].substr(0, 5).c_str();

    panel.log.clear();
    OnResToAtten(panel);
    ExpectOrder(panel.log,
                WithPowerSplit({{'r', IDC_R1, {}},
                                {'r', IDC_R2_IN, {}},
                                {'w', IDC_R2_OUT, {}},
                                {'w', IDC_R2_IN, {}},
                                {'w', IDC_ATTEN_DB, {}},
                                {'w', IDC_ZO, {}},
                                {'r', IDC_INPUT_DBM, {}}}),
                "analysis");
    for (std::size_t i = 4; i < panel.log.size(); ++i)
        if (panel.log[i].kind == 'w')
            ExpectNumberText(panel.log[i]);
    if (panel.log[2].text != r2Typed || panel.log[3].text != r2Typed)
        Violated("analysis copied R2 \"%s\" as \"%s\" and \"%s\"", r2Typed.c_str(), panel.log[2].text.c_str(),
                 panel.log[3].text.c_str());
    if (panel.fields[IDC_R1] != r1Before)
        Violated("analysis changed R1 from \"%s\" to \"%s\"", r1Before.c_str(), panel.fields[IDC_R1].c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider input(bytes, size);
    FuzzPanel panel;
    for (const int id : {IDC_ATTEN_DB, IDC_INPUT_DBM, IDC_R1, IDC_R2_IN})
        panel.fields[id] = input.ConsumeRandomLengthString(64);

    std::vector<std::uint8_t> commands = input.ConsumeRemainingBytes<std::uint8_t>();
    if (commands.empty())
        commands = {0, 1};
    if (commands.size() > 16)
        commands.resize(16);
    for (const std::uint8_t command : commands) {
        if (command % 2 == 0)
            Design(panel);
        else
            Analysis(panel);
    }
    return 0;
}
