// SPDX-License-Identifier: MIT
// Small networks the analysis tests share, built here rather than by the
// program's topologies so that the tests stand on their own.
#ifndef BRENLOC_TESTS_PAD_TESTNETWORKS_H
#define BRENLOC_TESTS_PAD_TESTNETWORKS_H

#include "Network.h"

// A Pi pad: R1 from port 1 (node 1) to port 2 (node 2), R2a and R2b to ground.
inline Network PiNetwork(double R1, double R2a, double R2b, double Z0) {
    using K = Element::Kind;
    return {3,
            {{K::Resistor, "R1", 1, 2, R1}, {K::Resistor, "R2a", 1, 0, R2a}, {K::Resistor, "R2b", 2, 0, R2b}},
            {{1, Z0}, {2, Z0}}};
}

// A resistive two-way splitter: a resistor from each port to a common node 4.
inline Network StarSplitter(double Ra, double Rb, double Rc, double Z0) {
    using K = Element::Kind;
    return {5,
            {{K::Resistor, "R1", 1, 4, Ra}, {K::Resistor, "R2", 2, 4, Rb}, {K::Resistor, "R3", 3, 4, Rc}},
            {{1, Z0}, {2, Z0}, {3, Z0}}};
}

#endif
