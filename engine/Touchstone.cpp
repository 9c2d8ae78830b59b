// SPDX-License-Identifier: MIT
#include "Touchstone.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

std::string Shortest(double value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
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

}  // namespace

std::string TouchstoneExtension(const Network& network) { return ".s" + std::to_string(network.ports.size()) + "p"; }

std::string TouchstoneText(const Network& network, const std::vector<double>& frequencies_Hz, double reference,
                           std::string_view comment) {
    std::string text;
    for (std::size_t start = 0; start < comment.size();) {
        const std::size_t end = std::min(comment.find('\n', start), comment.size());
        text += "! " + std::string(comment.substr(start, end - start)) + '\n';
        start = end + 1;
    }
    text += "# Hz S RI R " + Shortest(reference) + '\n';
    Network referenced = network;
    for (Port& port : referenced.ports)
        port.impedance = reference;
    for (double frequency : frequencies_Hz)
        AppendDataSet(text, frequency, ScatteringMatrix(referenced, frequency));
    return text;
}
