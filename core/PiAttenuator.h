// SPDX-License-Identifier: MIT
// Calculation core of the Pi-pad calculator: the arithmetic of a symmetric
// resistive Pi attenuator in a 50-ohm system, and the two commands that read
// the calculator's fields, compute and write the results.
//
// Independent of any window system: the commands reach the fields through
// a FieldPanel, so anything that can supply its two operations can drive them.
#ifndef BRENLOC_CORE_PIATTENUATOR_H
#define BRENLOC_CORE_PIATTENUATOR_H

#include "resource.h"

// Impedance of the system, in ohms: every designed pad matches it, and the
// power split converts power to voltage across it.
inline constexpr double SYSTEM_OHMS = 50.0;

struct PiResistors {
    double R1;  // series resistor, ohms
    double R2;  // each of the two shunt resistors, ohms
};

struct PiAttenuation {
    double A;   // attenuation, dB
    double Zo;  // characteristic impedance, ohms
};

struct PowerBudget {
    double Pin_mW;     // input power, mW
    double Pout_dBm;   // output power, dBm
    double Pd_R1;      // dissipated in the series resistor, mW
    double Pd_R2_in;   // dissipated in the input-side shunt, mW
    double Pd_R2_out;  // dissipated in the output-side shunt, mW
    double Pd_total;   // sum of the three, mW
};

// Attenuation in dB to the resistors of the matching 50-ohm pad.
PiResistors PiDesign(double A);
// Resistor pair to its attenuation (terminated in its own impedance) and impedance.
PiAttenuation PiAnalysis(double R1, double R2);
// Characteristic impedance of a resistor pair.
double PiImpedance(double R1, double R2);
// Input power in dBm through a pad of attenuation A, voltages taken across 50 ohms.
PowerBudget PowerSplit(double Pin_dBm, double A, double R1, double R2);

// The two operations by which the commands reach the calculator's fields.
class FieldPanel {
public:
    // Copies at most count - 1 characters of field id and a terminating
    // zero into buffer; returns the number of characters copied.
    virtual int GetDlgItemText(int id, char* buffer, int count) = 0;
    // Replaces the whole text of field id.
    virtual void SetDlgItemText(int id, const char* text) = 0;

protected:
    ~FieldPanel() = default;
};

// Only this many characters of a field are ever read.
inline constexpr int FIELD_READ_CHARS = 5;

struct FieldReading {
    char text[FIELD_READ_CHARS + 1];  // the characters read, zero-terminated
    double number;                    // the text by the number rule
};

// Reads the first five characters of a field and converts them.
FieldReading ReadField(FieldPanel& panel, int id);
// Writes a number to a field in the one-decimal format.
void WriteField(FieldPanel& panel, int id, double value);

// "Atten > Res Values": attenuation and input power to resistors,
// impedance, output power and dissipations.
void OnAttenToRes(FieldPanel& panel);
// "Res Values > Atten": resistors and input power to attenuation,
// impedance, output power and dissipations.
void OnResToAtten(FieldPanel& panel);

#endif
