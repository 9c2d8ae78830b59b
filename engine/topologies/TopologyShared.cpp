// SPDX-License-Identifier: MIT
#include "TopologyUnits.h"

#include <stdexcept>

namespace topology {

PadScattering FromChain(const Chain& m, double z1, double z2) {
    const Complex den = m.a * z2 + m.b + m.c * z1 * z2 + m.d * z1;
    return {(m.a * z2 + m.b - m.c * z1 * z2 - m.d * z1) / den, 2.0 * std::sqrt(z1 * z2) / den,
            (-m.a * z2 + m.b - m.c * z1 * z2 + m.d * z1) / den};
}

double ValueOf(const PadParts& parts, std::string_view name) {
    for (const PadPart& part : parts)
        if (part.name == name)
            return part.value;
    throw std::invalid_argument("the design has no part " + std::string(name));
}

namespace {

// acosh(rho) for rho = sqrt(high / low), from rho^2 - 1 taken as a
// difference of the impedances themselves.
double AcoshOfRoot(double high, double low) {
    const double squareLess1 = (high - low) / low;
    const double rho = std::sqrt(high / low);
    return std::log1p(squareLess1 / (rho + 1.0) + std::sqrt(squareLess1));
}

}  // namespace

double CoshLess(double a, double near, double far) {
    const double sinhHalf = std::sinh(0.5 * a);
    if (near <= far) {
        const double rho = std::sqrt(near / far);
        return 2.0 * sinhHalf * sinhHalf + (far - near) / far / (1.0 + rho);
    }
    const double alpha = AcoshOfRoot(near, far);
    return 2.0 * std::sinh(0.5 * (a + alpha)) * std::sinh(0.5 * (a - alpha));
}

PadFigures FiguresOf(double s11, double s22, double s21) {
    const auto decibels = [](double magnitude) {
        return magnitude > 0.0 ? -kDbPerNeper * std::log(magnitude) : INFINITY;
    };
    const auto vswr = [](double reflection) { return (1.0 + reflection) / (1.0 - reflection); };
    return {decibels(s21), decibels(s11), decibels(s22), vswr(s11), vswr(s22), {}, {}, {}, {}, {}};
}

PadFigures FiguresOf(double s11, double s22, double s21, double insertion_dB, double returnIn_dB, double returnOut_dB) {
    PadFigures figures = FiguresOf(s11, s22, s21);
    figures.insertionLoss_dB = insertion_dB;
    figures.returnLossIn_dB = returnIn_dB;
    figures.returnLossOut_dB = returnOut_dB;
    return figures;
}

double MatchingLoss_Np(double zin, double zout) {
    return zin >= zout ? AcoshOfRoot(zin, zout) : AcoshOfRoot(zout, zin);
}

}  // namespace topology
