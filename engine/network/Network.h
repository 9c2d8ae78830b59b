// SPDX-License-Identifier: MIT
// A network of resistors, inductors, capacitors and lossless lines between
// ports, solved by nodal analysis. Every pad topology is built as one, so
// that analysis, dissipation, netlists and S-parameters share one model.
#ifndef BRENLOC_ENGINE_NETWORK_H
#define BRENLOC_ENGINE_NETWORK_H

#include <complex>
#include <string>
#include <utility>
#include <vector>

using Complex = std::complex<double>;

// Node 0 is ground; the other nodes are numbered from 1.
struct Element {
    enum class Kind { Resistor, Inductor, Capacitor, Line };
    Kind kind;
    std::string name;               // as the topology's diagram names it: "R1", "R2a", "TL1"
    int from;                       // one terminal; a line's input conductor
    int to;                         // the other terminal; a line's output conductor (both
                                    // of a line's return conductors are ground)
    double value;                   // ohms, henries or farads; a line's characteristic impedance
    double lineLength_rad = 0.0;    // a line's electrical length at lineFrequency_Hz
    double lineFrequency_Hz = 0.0;  // the frequency that length is given at
};

struct Port {
    int node;            // the port's terminal
    double impedance;    // its real reference impedance in ohms
    int returnNode = 0;  // its return terminal: ground unless the port is balanced
};

struct Network {
    int nodeCount = 1;  // ground included
    std::vector<Element> elements;
    std::vector<Port> ports;
};

// The scattering matrix at a frequency (0 for DC), S[i][j] from port j to
// port i, referenced to each port's impedance.
std::vector<std::vector<Complex>> ScatteringMatrix(const Network& network, double frequency_Hz);

// -20 log10 |S[i][j]| in dB (infinite where S[i][j] is 0), taken before
// the matrix is rounded to doubles: a reflection near 1 keeps the digits of
// its small return loss.
std::vector<std::vector<double>> ScatteringLoss_dB(const Network& network, double frequency_Hz);

// The image impedances of a two-port at its first and second port: the
// impedances that, terminating the other end, are seen again at this one.
std::pair<Complex, Complex> ImageImpedances(const Network& network, double frequency_Hz);

// Node voltages (index = node, [0] is ground) with port `driven` fed by a
// source of 1 W available power through its reference impedance and every
// other port terminated in its reference impedance. They are RMS phasors,
// so an element's power is |V|^2 / R.
std::vector<Complex> NodeVoltages(const Network& network, int driven, double frequency_Hz);

// For 1 W available at port `driven`, the power each element dissipates (in
// the order of network.elements; 0 for the reactive ones) and the power
// delivered into each port's termination (0 for the driven port).
struct PowerFlow {
    std::vector<double> elements;
    std::vector<double> terminations;
};
PowerFlow Dissipation(const Network& network, int driven, double frequency_Hz);

#endif
