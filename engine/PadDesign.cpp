// SPDX-License-Identifier: MIT
#include "PadDesign.h"

#include <cmath>
#include <numbers>

namespace {

// dB per neper of voltage: 20 / ln 10.
constexpr double kDbPerNeper = 20.0 / std::numbers::ln10;

double Parallel(double a, double b) { return a * b / (a + b); }

double Vswr(double R1, double R2, double Z0) {
    const double Zin = Parallel(R2, R1 + Parallel(R2, Z0));
    return Zin > Z0 ? Zin / Z0 : Z0 / Zin;
}

}  // namespace

PadResistors DesignPad(double A_dB, double Z0) {
    // With k = 10^(A/20) the voltage ratio: R2 = Z0 (k + 1) / (k - 1) and
    // R1 = Z0 (k^2 - 1) / (2k). Both are written through k^2 - 1 and k - 1,
    // taken from expm1 so that small attenuations lose nothing.
    const double Km1 = std::expm1(A_dB / kDbPerNeper * 2.0);  // k^2 - 1
    const double S = Km1 / (std::sqrt(1.0 + Km1) + 1.0);      // k - 1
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
    // Resistive: the ratio of the input impedance to Z0, whichever is larger,
    // which stays finite where 1 - reflection would round to 0.
    return {image_dB, m.imageImpedance, m.insertionLoss_dB, m.reflection, returnLoss_dB, Vswr(R1, R2, Z0)};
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
