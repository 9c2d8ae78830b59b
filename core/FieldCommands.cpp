// SPDX-License-Identifier: MIT
// The calculator's two commands, reading and writing fields through a
// FieldPanel in a fixed order. No memory is allocated: every text lives in
// a buffer on the stack.
#include "FieldText.h"
#include "PiAttenuator.h"

#include <array>

FieldReading ReadField(FieldPanel& panel, int id) {
    FieldReading reading{};
    panel.GetDlgItemText(id, reading.text, FIELD_READ_CHARS + 1);
    reading.text[FIELD_READ_CHARS] = '\0';  // whatever the panel did
    reading.number = ReadNumber(reading.text);
    return reading;
}

namespace {

struct NumberText {
    std::array<char, NUMBER_TEXT_MAX + 1> chars;
    explicit NumberText(double value) { FormatNumber(value, chars); }
    const char* c_str() const { return chars.data(); }
};

// Both commands show the power split the same way, in this order.
void WritePowerBudget(FieldPanel& panel, const PowerBudget& power) {
    WriteField(panel, IDC_INPUT_MW, power.Pin_mW);
    WriteField(panel, IDC_OUTPUT_DBM, power.Pout_dBm);
    WriteField(panel, IDC_PD_R1, power.Pd_R1);
    WriteField(panel, IDC_PD_R2_IN, power.Pd_R2_in);
    WriteField(panel, IDC_PD_R2_OUT, power.Pd_R2_out);
    WriteField(panel, IDC_PD_TOTAL, power.Pd_total);
}

}  // namespace

void WriteField(FieldPanel& panel, int id, double value) { panel.SetDlgItemText(id, NumberText(value).c_str()); }

void OnAttenToRes(FieldPanel& panel) {
    const double A = ReadField(panel, IDC_ATTEN_DB).number;
    const PiResistors pad = PiDesign(A);

    const NumberText r2Text(pad.R2);
    const NumberText r1Text(pad.R1);
    panel.SetDlgItemText(IDC_R1, r1Text.c_str());
    panel.SetDlgItemText(IDC_R2_IN, r2Text.c_str());
    panel.SetDlgItemText(IDC_R2_OUT, r2Text.c_str());

    // The input power is read only after the resistor fields are written.
    const double Pin_dBm = ReadField(panel, IDC_INPUT_DBM).number;
    const double Zo = PiImpedance(pad.R1, pad.R2);
    const PowerBudget power = PowerSplit(Pin_dBm, A, pad.R1, pad.R2);

    WriteField(panel, IDC_ZO, Zo);
    WritePowerBudget(panel, power);
}

void OnResToAtten(FieldPanel& panel) {
    const double R1 = ReadField(panel, IDC_R1).number;
    const FieldReading r2 = ReadField(panel, IDC_R2_IN);

    // The output-side shunt copies the input side exactly as typed, and the
    // input side keeps only the characters that were used.
    panel.SetDlgItemText(IDC_R2_OUT, r2.text);
    panel.SetDlgItemText(IDC_R2_IN, r2.text);

    const PiAttenuation pad = PiAnalysis(R1, r2.number);
    WriteField(panel, IDC_ATTEN_DB, pad.A);
    WriteField(panel, IDC_ZO, pad.Zo);

    const double Pin_dBm = ReadField(panel, IDC_INPUT_DBM).number;
    const PowerBudget power = PowerSplit(Pin_dBm, pad.A, R1, r2.number);

    WritePowerBudget(panel, power);
}
