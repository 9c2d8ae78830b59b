// SPDX-License-Identifier: MIT
// Puts a network together node by node. An arm of infinite ohms is left
// out and one of 0 joins its nodes, so that the minimum-loss pads (whose
// arms open or close) are built by the same code as any other.
#ifndef BRENLOC_ENGINE_NETWORKBUILDER_H
#define BRENLOC_ENGINE_NETWORKBUILDER_H

#include "Network.h"

#include <string>
#include <vector>

class NetworkBuilder {
public:
    int Node();  // a new node; ground is 0
    void Add(Element element);
    void Resistor(std::string name, int from, int to, double ohms);
    void Port(int node, double impedance, int returnNode = 0);
    Network Finish() const;

private:
    int Root(int node) const;

    std::vector<int> m_parent{0};  // joined nodes point to the lowest of them
    std::vector<Element> m_elements;
    std::vector<::Port> m_ports;
};

#endif
