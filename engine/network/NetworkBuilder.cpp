// SPDX-License-Identifier: MIT
#include "NetworkBuilder.h"

#include <cmath>
#include <utility>

int NetworkBuilder::Node() {
    m_parent.push_back(static_cast<int>(m_parent.size()));
    return m_parent.back();
}

int NetworkBuilder::Root(int node) const {
    while (m_parent[node] != node)
        node = m_parent[node];
    return node;
}

void NetworkBuilder::Add(Element element) { m_elements.push_back(std::move(element)); }

void NetworkBuilder::Resistor(std::string name, int from, int to, double ohms) {
    if (std::isinf(ohms))
        return;
    if (ohms == 0.0) {
        const int a = Root(from), b = Root(to);
        m_parent[std::max(a, b)] = std::min(a, b);
        return;
    }
    Add({Element::Kind::Resistor, std::move(name), from, to, ohms});
}

void NetworkBuilder::Port(int node, double impedance, int returnNode) {
    m_ports.push_back({node, impedance, returnNode});
}

Network NetworkBuilder::Finish() const {
    // Number the surviving nodes in order, ground staying 0.
    std::vector<int> number(m_parent.size(), -1);
    int count = 0;
    for (std::size_t node = 0; node < m_parent.size(); ++node)
        if (Root(static_cast<int>(node)) == static_cast<int>(node))
            number[node] = count++;
    const auto renumber = [&](int node) { return number[Root(node)]; };

    Network network;
    network.nodeCount = count;
    for (Element element : m_elements) {
        element.from = renumber(element.from);
        element.to = renumber(element.to);
        if (element.from != element.to)
            network.elements.push_back(std::move(element));
    }
    for (::Port port : m_ports) {
        port.node = renumber(port.node);
        port.returnNode = renumber(port.returnNode);
        network.ports.push_back(port);
    }
    return network;
}
