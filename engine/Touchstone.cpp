// SPDX-License-Identifier: MIT
#include "Touchstone.h"

#include "OutputFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <system_error>

namespace {

// Negative zero, which cancellation leaves in a matched pad's reflection,
// is written as 0: the sign of nothing means nothing to a reader.
std::string Shortest(double value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value == 0 ? 0.0 : value);
    return {buffer.data(), result.ptr};
}

// The format allows at most four pairs on a line.
constexpr std::size_t kPairsPerLine = 4;

void AppendDataSet(std::string& text, double frequency, const std::vector<std::vector<Complex>>& s) {
    const std::size_t n = s.size();
    text += Shortest(frequency);
    auto pair = [&](const Complex& value) { text += ' ' + Shortest(value.real()) + ' ' + Shortest(value.imag()); };
    if (n <= 2) {
        // One line, in the order the format gives two-ports: S11 S21 S12 S22.
        for (std::size_t column = 0; column < n; ++column)
            for (std::size_t row = 0; row < n; ++row)
                pair(s[row][column]);
        text += '\n';
        return;
    }
    // Three ports and more: row by row, each row starting on a line of its own.
    for (std::size_t row = 0; row < n; ++row) {
        for (std::size_t column = 0; column < n; ++column) {
            if (column > 0 && column % kPairsPerLine == 0)
                text += '\n';
            pair(s[row][column]);
        }
        text += '\n';
    }
}

void AppendComment(std::string& text, std::string_view comment) {
    for (std::size_t start = 0; start < comment.size();) {
        const std::size_t end = std::min(comment.find('\n', start), comment.size());
        text += "! " + std::string(comment.substr(start, end - start)) + '\n';
        start = end + 1;
    }
}

// Each port's impedance and what the data is referred to, so that a reader
// of a 1.1 file between unequal impedances knows how to see it.
std::string PortsComment(const Network& network, TouchstoneVersion version) {
    std::string ports = "ports in ohms:";
    bool equal = true;
    for (const Port& port : network.ports) {
        ports += ' ' + Shortest(port.impedance);
        equal = equal && port.impedance == network.ports.front().impedance;
    }
    if (version == TouchstoneVersion::V2_0)
        return ports + "\ndata referred to each port's own impedance";
    const std::string reference = Shortest(network.ports.front().impedance);
    if (equal)
        return ports + "\ndata referred to " + reference + " ohms";
    return ports + "\ndata referred to " + reference +
           " ohms at every port, the one reference of Touchstone 1.1;\n"
           "renormalise each port to its own impedance, or write --touchstone-version 2";
}

}  // namespace

std::string TouchstoneExtension(std::size_t ports) { return ".s" + std::to_string(ports) + "p"; }

std::string TouchstoneNameProblem(const std::string& path, std::size_t ports) {
    if (IsWrittenInPlace(path))
        return {};
    const std::string extension = TouchstoneExtension(ports);
    const bool ends = path.size() >= extension.size() &&
                      std::equal(extension.begin(), extension.end(), path.end() - extension.size(),
                                 [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    if (ends)
        return {};
    return "the pad has " + std::to_string(ports) + " ports, so its file's name ends in " + extension;
}

std::string TouchstoneText(const Network& network, const std::vector<double>& frequencies_Hz, TouchstoneVersion version,
                           std::string_view comment) {
    std::string text;
    AppendComment(text, comment);
    AppendComment(text, PortsComment(network, version));
    const bool v2 = version == TouchstoneVersion::V2_0;
    if (v2)
        text += "[Version] 2.0\n";
    text += "# Hz S RI R " + Shortest(network.ports.front().impedance) + '\n';
    Network referenced = network;
    if (v2) {
        text += "[Number of Ports] " + std::to_string(network.ports.size()) + '\n';
        if (network.ports.size() == 2)
            text += "[Two-Port Data Order] 21_12\n";
        text += "[Number of Frequencies] " + std::to_string(frequencies_Hz.size()) + '\n';
        text += "[Reference]";
        for (const Port& port : network.ports)
            text += ' ' + Shortest(port.impedance);
        text += "\n[Network Data]\n";
    } else {
        for (Port& port : referenced.ports)
            port.impedance = network.ports.front().impedance;
    }
    for (double frequency : frequencies_Hz)
        AppendDataSet(text, frequency, ScatteringMatrix(referenced, frequency));
    if (v2)
        text += "[End]\n";
    return text;
}
