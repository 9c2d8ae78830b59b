// SPDX-License-Identifier: MIT
// The four computations of the Pi pad. Plain IEEE arithmetic throughout:
// nothing is rejected, infinities and not-a-number values are results.
#include "PiAttenuator.h"

#include <cmath>
#include <numbers>

namespace {

// A bel is a power ratio of ten; a decibel a tenth of a bel.
constexpr double kBelPowerRatio = 10.0;
constexpr double kDecibelsPerBel = 10.0;

}  // namespace

// The design follows the chain K, S, P, Q, T of the closed forms
// R2 = 50 (N + 1) / (N - 1) and R1 = 50 (N^2 - 1) / (2 N), N = sqrt(K), but
// every step that would subtract nearly equal numbers is rewritten, so that
// the results stay exact to rounding from a fraction of a dB to thousands
// of dB. P keeps its own form; each other step says how it follows.
PiResistors PiDesign(double A) {
    // K = 10^(A/10), so K - 1 = expm1(A ln10 / 10) without cancelling.
    // Adding zero makes -0 dB the same through the chain as 0 dB.
    const double Km1 = std::expm1((A + 0.0) * (std::numbers::ln10 / kDecibelsPerBel));
    // S = sqrt(K) - 1 = (K - 1) / (sqrt(K) + 1), times the conjugate.
    const double S = Km1 / (std::sqrt(1.0 + Km1) + 1.0);
    const double P = ((1.0 + S) * (2.0 * SYSTEM_OHMS)) / (S + 2.0);
    // Q = P - 50 = (100 (1 + S) - 50 (S + 2)) / (S + 2) = 50 S / (S + 2).
    const double Q = SYSTEM_OHMS * S / (S + 2.0);
    // T = (P^2 - 100 P) / (100 - 2 P) = P (P - 100) / (-2 (P - 50)), and
    // P - 100 = -100 / (S + 2), P - 50 = 50 S / (S + 2), so T = P / S.
    const double T = P / S;
    const double R2 = 2.0 * T + Q;
    // R1 = Q R2 / T = Q (2 T + Q) / T = 2 Q + Q^2 / T.
    const double R1 = 2.0 * Q + Q * Q / T;
    return {R1, R2};
}

double PiImpedance(double R1, double R2) { return std::sqrt((R2 * R2 * R1) / (2.0 * R2 + R1)); }

PiAttenuation PiAnalysis(double R1, double R2) {
    const double c = 2.0 * R2 + R1;
    const double X = (R1 * R2) / c;
    const double Y = (R2 * R2) / c;
    const double Zo = std::sqrt((R2 * R2 * R1) / c);
    // The power ratio is the square of the voltage ratio; a loss is positive.
    const double G = std::pow(Y / (X + Y + Zo), 2.0);
    const double A = std::log10(G) * -kDecibelsPerBel;
    return {A, Zo};
}

PowerBudget PowerSplit(double Pin_dBm, double A, double R1, double R2) {
    const double Pin_mW = std::pow(kBelPowerRatio, Pin_dBm / kDecibelsPerBel);
    const double Pout_dBm = Pin_dBm - A;
    const double Pout_mW = std::pow(kBelPowerRatio, Pout_dBm / kDecibelsPerBel);
    const double Vin = std::sqrt(Pin_mW * SYSTEM_OHMS);
    const double Vout = std::sqrt(Pout_mW * SYSTEM_OHMS);
    const double Pd_R2_in = (Vin / R2) * (Vin / R2) * R2;
    const double Pd_R2_out = (Vout / R2) * (Vout / R2) * R2;
    const double Pd_R1 = std::pow((Vin - Vout) / R1, 2.0) * R1;
    const double Pd_total = Pd_R1 + Pd_R2_in + Pd_R2_out;
    return {Pin_mW, Pout_dBm, Pd_R1, Pd_R2_in, Pd_R2_out, Pd_total};
}
