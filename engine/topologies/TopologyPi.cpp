// SPDX-License-Identifier: MIT
// The Pi: a series R1 between the input's shunt R2 and the output's shunt
// R3. Between unequal impedances its loss is at least acosh(sqrt(high/low))
// nepers, where the shunt on the high side opens. Its symmetric form, R2 for
// both shunts, has closed forms of its own (TopologyPi.h).
#include "TopologyPi.h"

#include "NetworkBuilder.h"
#include "TopologyUnits.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using topology::kDbPerNeper;

double Parallel(double a, double b) { return a * b / (a + b); }

double InputImpedance(double R1, double R2, double Z0) { return Parallel(R2, R1 + Parallel(R2, Z0)); }

}  // namespace

PadResistors DesignPad(double A_dB, double Z0) { return DesignPad_Np(A_dB / kDbPerNeper, Z0); }

PadResistors DesignPad_Np(double a, double Z0) {
    // With k = 10^(A/20) the voltage ratio: R2 = Z0 (k + 1) / (k - 1) and
    // R1 = Z0 (k^2 - 1) / (2k). Both are written through k^2 - 1 and k - 1,
    // taken from expm1 so that small attenuations lose nothing.
    const double Km1 = std::expm1(a * 2.0);               // k^2 - 1
    const double S = Km1 / (std::sqrt(1.0 + Km1) + 1.0);  // k - 1
    return {Z0 * 0.5 * (Km1 / (1.0 + S)), Z0 * ((S + 2.0) / S)};
}

PadMatch PadMatchOf(double R1, double R2, double Z0) {
    // Chain matrix of the pad: A = D = 1 + R1/R2, B = R1, C = (2 R2 + R1) / R2^2.
    const double x = R1 / R2;
    const double C = (2.0 * R2 + R1) / (R2 * R2);
    const double Zi = std::sqrt(R1 * R2 / (2.0 + x));

    // Insertion loss: |A + B/Z0 + C Z0 + D| / 2, every term positive; the
    // leading 1 is split off for log1p.
    const double over = x + R1 / (2.0 * Z0) + Z0 / R2 + Z0 * R1 / (2.0 * R2 * R2);
    const double insertion_dB = kDbPerNeper * std::log1p(over);

    // Input reflection (B - C Z0^2) / (B + C Z0^2 + 2 A Z0); the numerator
    // is C (Zi^2 - Z0^2), which vanishes for a matched pad.
    const double reflection = std::fabs(C * (Zi - Z0) * (Zi + Z0)) / (R1 + C * Z0 * Z0 + 2.0 * (1.0 + x) * Z0);
    return {Zi, insertion_dB, reflection};
}

PadAnalysis AnalysePad(double R1, double R2, double Z0) {
    const PadMatch m = PadMatchOf(R1, R2, Z0);
    // Image attenuation: cosh(gamma) = 1 + x, so e^gamma = 1 + x + sqrt(x (x + 2)).
    const double x = R1 / R2;
    const double image_dB = kDbPerNeper * std::log1p(x + std::sqrt(x * (x + 2.0)));
    const double returnLoss_dB = -kDbPerNeper * std::log(m.reflection);
    // Resistive: the VSWR is the ratio of the input impedance to Z0, whichever
    // is larger, which stays finite where 1 - reflection would round to 0.
    const double Zin = InputImpedance(R1, R2, Z0);
    return {image_dB, m.imageImpedance, m.insertionLoss_dB, m.reflection, returnLoss_dB, Zin > Z0 ? Zin / Z0 : Z0 / Zin,
            Zin};
}

PadPower PadDissipation(double available_dBm, double R1, double R2, double Z0) {
    const double available_mW = std::pow(10.0, available_dBm / 10.0);
    // Open-circuit source voltage (in sqrt(mW * ohm)) and the divider chain.
    const double source = 2.0 * std::sqrt(available_mW * Z0);
    const double loadSide = Parallel(R2, Z0);
    const double Zin = Parallel(R2, R1 + loadSide);
    const double Vin = source * Zin / (Zin + Z0);
    const double Vout = Vin * loadSide / (R1 + loadSide);
    // The series resistor's current, rather than Vin - Vout across it: no
    // difference of nearly equal voltages for small pads.
    const double I1 = Vin / (R1 + loadSide);
    return {Vin * Vin / Zin, Vout * Vout / Z0, I1 * I1 * R1, Vin * Vin / R2, Vout * Vout / R2};
}

PadFigures FiguresOfPair(const PadAnalysis& a) {
    return {.insertionLoss_dB = a.insertionLoss_dB,
            .returnLossIn_dB = a.returnLoss_dB,
            .returnLossOut_dB = a.returnLoss_dB,
            .vswrIn = a.vswr,
            .vswrOut = a.vswr,
            .imageIn = a.imageImpedance,
            .imageOut = a.imageImpedance,
            .isolation_dB = std::nullopt,
            .imageLoss_dB = a.imageAttenuation_dB,
            .inputIn = a.inputImpedance};
}

namespace {

using namespace topology;

std::vector<std::string> Positions(const PadSpec& spec) {
    if (spec.symmetric)
        return {"R1", "R2"};
    return {spec.balanced ? "R1a" : "R1", "R2", "R3"};
}

double MinimumLoss(const PadSpec& spec) { return MatchingLoss_Np(spec.zin, spec.zout); }

PadParts Parts(const PadSpec& spec, double r1, double r2, double r3) {
    if (spec.balanced)
        return {Resistor("R1a", 0.5 * r1), Resistor("R2", r2), Resistor("R3", r3)};
    return {Resistor("R1", r1), Resistor("R2", r2), Resistor("R3", r3)};
}

// A shunt's conductance is (cosh a - rho) / (Z sinh a); rounding just above
// the minimum may leave it a hair below 0, which is an open arm.
double Shunt(double z, double a, double near, double far) {
    const double g = CoshLess(a, near, far);
    return g > 0.0 ? z * std::sinh(a) / g : INFINITY;
}

PadParts Design(const PadSpec& spec, double a) {
    if (spec.symmetric) {
        const PadResistors pad = DesignPad_Np(a, spec.zin);
        return {Resistor("R1", pad.R1), Resistor("R2", pad.R2)};
    }
    const double zin = spec.zin, zout = spec.zout;
    return Parts(spec, std::sqrt(zin * zout) * std::sinh(a), Shunt(zin, a, zin, zout), Shunt(zout, a, zout, zin));
}

PadParts MinimumLossDesign(const PadSpec& spec) {
    const double high = std::max(spec.zin, spec.zout), low = std::min(spec.zin, spec.zout);
    const double series = std::sqrt(high * (high - low)), shunt = low * std::sqrt(high / (high - low));
    return spec.zin > spec.zout ? Parts(spec, series, INFINITY, shunt) : Parts(spec, series, shunt, INFINITY);
}

Network Build(const PadSpec& spec, const PadParts& parts) {
    NetworkBuilder b;
    const int in = b.Node(), out = b.Node();
    if (spec.symmetric) {
        // The one shunt value in two parts of their own, each with its tolerance.
        const double shunt = ValueOf(parts, "R2");
        b.Resistor("R1", in, out, ValueOf(parts, "R1"));
        b.Resistor("R2a", in, 0, shunt);
        b.Resistor("R2b", out, 0, shunt);
        b.Port(in, spec.zin);
        b.Port(out, spec.zout);
        return b.Finish();
    }
    b.Resistor("R2", in, 0, ValueOf(parts, "R2"));
    if (spec.balanced) {
        // The series arm split between the two conductors; the output's
        // return is the lower conductor's far end.
        const int back = b.Node();
        const double half = ValueOf(parts, "R1a");
        b.Resistor("R1a", in, out, half);
        b.Resistor("R1b", 0, back, half);
        b.Resistor("R3", out, back, ValueOf(parts, "R3"));
        b.Port(in, spec.zin);
        b.Port(out, spec.zout, back);
        return b.Finish();
    }
    b.Resistor("R1", in, out, ValueOf(parts, "R1"));
    b.Resistor("R3", out, 0, ValueOf(parts, "R3"));
    b.Port(in, spec.zin);
    b.Port(out, spec.zout);
    return b.Finish();
}

PadScattering Scattering(const PadSpec& spec, const PadParts&, const std::vector<double>& r) {
    if (spec.symmetric)
        return FromChain(topology::Shunt(r[1]).Then(Series(r[0])).Then(topology::Shunt(r[1])), spec.zin, spec.zout);
    const double arms = spec.balanced ? 2.0 : 1.0;  // a balanced arm's two halves act as one
    return FromChain(topology::Shunt(r[1]).Then(Series(arms * r[0])).Then(topology::Shunt(r[2])), spec.zin, spec.zout);
}

// Between equal shunts, the product in closed form.
ResistiveChain SymmetricChain(double series, double shunt) {
    const double Z = series, Y = 1.0 / shunt, ZY = Z * Y;
    return {1.0 + ZY, Z, Y * (2.0 + ZY), 1.0 + ZY};
}

PadFigures SymmetricFigures(const PadSpec& spec, const PadParts& parts) {
    return FiguresOfPair(AnalysePad(ValueOf(parts, "R1"), ValueOf(parts, "R2"), spec.zin));
}

TopologyPower SymmetricPower(const PadSpec& spec, const PadParts& parts, double available_dBm) {
    const PadPower p = PadDissipation(available_dBm, ValueOf(parts, "R1"), ValueOf(parts, "R2"), spec.zin);
    return {p.input_mW, {{"R1", p.R1_mW}, {"R2 in", p.R2in_mW}, {"R2 out", p.R2out_mW}}, {{"load", p.output_mW}}};
}

// The report the symmetric Pi has always had: pairs of R1 and R2 in one
// impedance, judged at the input, with the image impedance's error and the
// input impedance's between the actual terminations (a table's row, which
// has less room, shows the input's alone); beside its own keys, the common
// form's names of the same figures.
const TopologyUnit::SymmetricForm kSymmetric{
    .report = {.set = "pair",
               .namesTopology = false,
               .reportsReach = true,
               .rankByWorstCase = true,
               .reportsLoads = false,
               .lastJoin = " and ",
               .tableKeepsValues = true,
               .exactWidth = 8,
               .design = {{Figure::Loss, "insertion_loss_dB", "loss", "dB", 6},
                          {Figure::LossError, "loss_error_dB", "error", "dB", 3},
                          {Figure::ReturnIn, "return_loss_dB", "RL in", "dB", 4},
                          {Figure::ReturnIn, "return_loss_in_dB", nullptr, "dB", 4, 0, true},
                          {Figure::ReturnOut, "return_loss_out_dB", nullptr, "dB", 4, 0, true},
                          {Figure::ImageIn, "image_impedance_ohm", nullptr, "", 6},
                          {Figure::ImageError, "impedance_error_pct", "Zimage error", "%", 3},
                          {Figure::InputIn, "input_impedance_ohm", nullptr, "", 6},
                          {Figure::InputError, "input_impedance_error_pct", "Zin error", "%", 3}},
               .table = {{Figure::Loss, "insertion_loss_dB", nullptr, "dB", 6},
                         {Figure::LossError, "loss_error_dB", "error", "dB", 3, 9},
                         {Figure::ReturnIn, "return_loss_dB", "RL in", "dB", 4, 6},
                         {Figure::ReturnIn, "return_loss_in_dB", nullptr, "dB", 4, 0, true},
                         {Figure::ReturnOut, "return_loss_out_dB", nullptr, "dB", 4, 0, true},
                         {Figure::ImageIn, "image_impedance_ohm", nullptr, "", 6},
                         {Figure::ImageError, "impedance_error_pct", nullptr, "%", 3},
                         {Figure::InputIn, "input_impedance_ohm", nullptr, "", 6},
                         {Figure::InputError, "input_impedance_error_pct", "Zin error", "%", 3, 9}},
               .analysis = {{Figure::ImageLoss, "image_attenuation_dB", nullptr, "", 6},
                            {Figure::ImageIn, "image_impedance_ohm", nullptr, "", 6},
                            {Figure::ImageIn, "image_impedance_in_ohm", nullptr, "", 6, 0, true},
                            {Figure::ImageOut, "image_impedance_out_ohm", nullptr, "", 6, 0, true},
                            {Figure::InputIn, "input_impedance_ohm", nullptr, "", 6},
                            {Figure::Loss, "insertion_loss_dB", nullptr, "", 6},
                            {Figure::ReturnIn, "return_loss_dB", nullptr, "", 4},
                            {Figure::ReturnIn, "return_loss_in_dB", nullptr, "", 4, 0, true},
                            {Figure::ReturnOut, "return_loss_out_dB", nullptr, "", 4, 0, true},
                            {Figure::VswrIn, "vswr", nullptr, "", 6},
                            {Figure::VswrIn, "vswr_in", nullptr, "", 6, 0, true},
                            {Figure::VswrOut, "vswr_out", nullptr, "", 6, 0, true}},
               .netlistNote = "R2a and R2b: the report's R2 at the input and at the output"},
    .figures = SymmetricFigures,
    .power = SymmetricPower,
    .everyPosition = {0, 1, 1}};

// A balanced Pi's output sits between its series halves, which alone tie
// it to ground: where each half, sqrt(Zin Zout) sinh(a) / 2, outweighs Zout
// 1e14 times, the solve cannot tell that tie from none. The symmetric form's
// closed forms hold every loss.
double Deepest_dB(const PadSpec& spec) {
    if (spec.symmetric)
        return INFINITY;
    if (!spec.balanced)
        return NetworkDeepest_dB(spec);
    return std::min(kBalancedDeepest_dB, kDbPerNeper * std::asinh(2e14 * std::sqrt(spec.zout / spec.zin)));
}

}  // namespace

const TopologyUnit& PiUnit() {
    static const TopologyUnit unit{{Topology::Pi, "pi", "Pi pad", true, true, false, false, true, true, true,
                                    "  in o----+----[R1]----+----o out\n"
                                    "          |            |\n"
                                    "         [R2]         [R3]\n"
                                    "          |            |\n"
                                    " gnd o----+------------+----o gnd\n"
                                    "\n"
                                    " balanced: R1 split into R1a in the upper and R1b in the lower conductor\n",
                                    "unbalanced, also R1 R2 with R2 for both shunts"},
                                   Positions,
                                   MinimumLoss,
                                   Design,
                                   MinimumLossDesign,
                                   Build,
                                   Scattering,
                                   nullptr,
                                   SymmetricChain,
                                   Deepest_dB,
                                   {0, 2, 1},
                                   &kSymmetric};
    return unit;
}
