// The four computations of the Pi pad. Plain IEEE arithmetic throughout:
// nothing is rejected, infinities and not-a-number values are results.
#include "PiAttenuator.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double DB_DIVISOR = 10.0;
constexpr double ONE = 1.0;
constexpr double TWICE_SYSTEM_OHMS = 100.0;
constexpr double TWO = 2.0;
constexpr double ANALYSIS_DB_FACTOR = -10.0;
constexpr double SQUARE = 2.0;

}  // namespace

PiResistors PiDesign(double A)
{
    // A chain of named intermediates. Each step is written in a form free of
    // cancellation, so that the results stay exact to rounding from a
    // fraction of a dB to thousands of dB: sqrt(K) - 1 and the differences
    // of nearly equal numbers in P are rearranged algebraically.
    // K - 1, with K = 10^(A/10) the power ratio. Adding zero makes -0 dB
    // the same through connection as 0 dB.
    const double Km1 = std::expm1((A + 0.0) * (std::numbers::ln10 / DB_DIVISOR));
    // S = sqrt(K) - 1, the voltage ratio less one.
    const double S = Km1 / (std::sqrt(ONE + Km1) + ONE);
    const double P = ((ONE + S) * TWICE_SYSTEM_OHMS) / (S + TWO);
    // Q = P - 50
    const double Q = SYSTEM_OHMS * S / (S + TWO);
    // T = (P^2 - 100 P) / (100 - 2 P)
    const double T = P / S;
    const double R2 = TWO * T + Q;
    // R1 = Q R2 / T
    const double R1 = TWO * Q + Q * Q / T;
    return {R1, R2};
}

double PiImpedance(double R1, double R2)
{
    return std::sqrt((R2 * R2 * R1) / (TWO * R2 + R1));
}

PiAttenuation PiAnalysis(double R1, double R2)
{
    const double c = TWO * R2 + R1;
    const double X = (R1 * R2) / c;
    const double Y = (R2 * R2) / c;
    const double Zo = std::sqrt((R2 * R2 * R1) / c);
    const double G = std::pow(Y / (X + Y + Zo), SQUARE);
    const double A = std::log10(G) * ANALYSIS_DB_FACTOR;
    return {A, Zo};
}

PowerBudget PowerSplit(double Pin_dBm, double A, double R1, double R2)
{
    const double Pin_mW = std::pow(DB_DIVISOR, Pin_dBm / DB_DIVISOR);
    const double Pout_dBm = Pin_dBm - A;
    const double Pout_mW = std::pow(DB_DIVISOR, Pout_dBm / DB_DIVISOR);
    const double Vin = std::sqrt(Pin_mW * SYSTEM_OHMS);
    const double Vout = std::sqrt(Pout_mW * SYSTEM_OHMS);
    const double Pd_R2_in = (Vin / R2) * (Vin / R2) * R2;
    const double Pd_R2_out = (Vout / R2) * (Vout / R2) * R2;
    const double Pd_R1 = std::pow((Vin - Vout) / R1, SQUARE) * R1;
    const double Pd_total = Pd_R1 + Pd_R2_in + Pd_R2_out;
    return {Pin_mW, Pout_dBm, Pd_R1, Pd_R2_in, Pd_R2_out, Pd_total};
}
