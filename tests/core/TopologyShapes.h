// SPDX-License-Identifier: MIT
// Every topology on the list in the shapes it comes in, for the tests that
// hold a property over all of them.
#ifndef BRENLOC_TESTS_TOPOLOGYSHAPES_H
#define BRENLOC_TESTS_TOPOLOGYSHAPES_H

#include "Topology.h"

#include <string>
#include <vector>

// Every topology in the shapes it comes in.
inline std::vector<PadSpec> Shapes() {
    std::vector<PadSpec> shapes;
    for (const TopologyInfo& info : Topologies()) {
        shapes.push_back({info.topology});
        if (info.unequalImpedances) {
            shapes.push_back({info.topology, 50, 75});
            shapes.push_back({info.topology, 600, 1});
        }
        if (info.balancedForm)
            shapes.push_back({info.topology, 75, 50, true});
        if (info.ways)
            shapes.push_back({info.topology, 75, 75, false, 5});
        if (QuarterWave(info.topology))
            shapes.push_back({info.topology, 50, 50, false, 2, 2.4e9, true});
        if (HasSymmetricForm(info.topology)) {
            PadSpec symmetric{info.topology, 75, 75};
            symmetric.symmetric = true;
            shapes.push_back(symmetric);
        }
    }
    return shapes;
}

inline std::string Describe(const PadSpec& spec) {
    return std::string(InfoOf(spec.topology).name) + " " + std::to_string(spec.zin) + "/" + std::to_string(spec.zout) +
           (spec.balanced ? " balanced" : "") + " ways " + std::to_string(spec.ways) + (spec.lumped ? " lumped" : "") +
           (spec.symmetric ? " symmetric" : "");
}

#endif
