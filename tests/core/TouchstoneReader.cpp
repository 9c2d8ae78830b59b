// SPDX-License-Identifier: MIT
// The rules followed: the file is case-blind; "!" starts a comment running
// to the end of its line, on a line of its own or after data; the first
// option line "# <unit> <parameter> <format> R <n>" takes its fields in any
// order, any left out keeping its default (GHz, S, MA, R 50), and later
// option lines are ignored; a data set is a frequency and N*N pairs,
// two-ports in the order 11 21 12 22 on one line, larger networks row by row
// over as many lines as they need (at most four pairs a line, so a row may
// continue on the next); pairs are real/imaginary (RI), magnitude/angle in
// degrees (MA) or dB/angle (DB); frequencies rise, and in a two-port file a
// frequency not above the one before starts the noise data, which is skipped.
// Version 2.0 adds keywords in brackets, each on a line of its own and in a
// fixed order, which state what 1.1 leaves to the file's name.
#include "TouchstoneReader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace {

enum class PairFormat { RI, MA, DB };

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

double ToNumber(const std::string& token) {
    std::size_t used = 0;
    double value = 0.0;
    try {
        value = std::stod(token, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != token.size())
        throw std::runtime_error("'" + token + "' is not a number");
    return value;
}

std::complex<double> FromPair(double first, double second, PairFormat format) {
    const double angle = second * std::numbers::pi / 180.0;
    switch (format) {
        case PairFormat::RI: return {first, second};
        case PairFormat::MA: return std::polar(first, angle);
        case PairFormat::DB: return std::polar(std::pow(10.0, first / 20.0), angle);
    }
    return {};
}

}  // namespace

TouchstoneData ReadTouchstone(const std::string& text, int ports) {
    if (ports < 1)
        throw std::runtime_error("a network has at least one port");
    TouchstoneData data;
    double unit = 1e9;
    PairFormat format = PairFormat::MA;
    bool optionsSeen = false;
    std::vector<double> numbers;

    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        line = Lower(line.substr(0, line.find('!')));
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream fields(line);
        std::string field;
        if (line.find_first_not_of(" \t") != std::string::npos && line[line.find_first_not_of(" \t")] == '#') {
            if (optionsSeen)
                continue;
            optionsSeen = true;
            line[line.find('#')] = ' ';
            fields = std::istringstream(line);
            while (fields >> field) {
                if (field == "hz" || field == "khz" || field == "mhz" || field == "ghz")
                    unit = field == "hz" ? 1.0 : field == "khz" ? 1e3 : field == "mhz" ? 1e6 : 1e9;
                else if (field == "ri" || field == "ma" || field == "db")
                    format = field == "ri" ? PairFormat::RI : field == "ma" ? PairFormat::MA : PairFormat::DB;
                else if (field == "r" && fields >> field)
                    data.reference = ToNumber(field);
                else if (field != "s")
                    throw std::runtime_error("option '" + field + "' is not one of S-parameter files");
            }
            continue;
        }
        while (fields >> field) {
            if (!optionsSeen)
                throw std::runtime_error("data before the option line");
            numbers.push_back(ToNumber(field));
        }
    }
    if (!optionsSeen)
        throw std::runtime_error("no option line");

    const std::size_t n = static_cast<std::size_t>(ports);
    const std::size_t setSize = 1 + 2 * n * n;
    for (std::size_t at = 0; at < numbers.size(); at += setSize) {
        const double frequency = numbers[at] * unit;
        if (!data.frequencies_Hz.empty() && frequency <= data.frequencies_Hz.back()) {
            if (ports == 2)
                break;  // the noise parameters
            throw std::runtime_error("frequencies must rise");
        }
        if (at + setSize > numbers.size())
            throw std::runtime_error("the last data set is incomplete");
        std::vector<std::vector<std::complex<double>>> s(n, std::vector<std::complex<double>>(n));
        for (std::size_t k = 0; k < n * n; ++k) {
            // Two-ports list column by column, all others row by row.
            const std::size_t row = ports == 2 ? k % n : k / n, column = ports == 2 ? k / n : k % n;
            s[row][column] = FromPair(numbers[at + 1 + 2 * k], numbers[at + 2 + 2 * k], format);
        }
        data.frequencies_Hz.push_back(frequency);
        data.s.push_back(std::move(s));
    }
    return data;
}

namespace {

// The file's lines without comments, in lower case, blank ones dropped.
std::vector<std::string> MeaningfulLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        line = Lower(line.substr(0, line.find('!')));
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t first = line.find_first_not_of(" \t");
        if (first != std::string::npos)
            lines.push_back(line.substr(first));
    }
    return lines;
}

// The keyword a line starts with ("[number of ports]"), and the rest.
std::pair<std::string, std::string> Keyword(const std::string& line) {
    if (line.empty() || line[0] != '[' || line.find(']') == std::string::npos)
        return {};
    const std::size_t close = line.find(']');
    return {line.substr(0, close + 1), line.substr(close + 1)};
}

std::vector<std::string> Fields(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> fields;
    for (std::string field; in >> field;)
        fields.push_back(field);
    return fields;
}

}  // namespace

TouchstoneData ReadTouchstone2(const std::string& text) {
    const std::vector<std::string> lines = MeaningfulLines(text);
    std::size_t at = 0;
    auto expect = [&](const std::string& keyword) {
        if (at >= lines.size() || Keyword(lines[at]).first != keyword)
            throw std::runtime_error("expected " + keyword +
                                     (at < lines.size() ? " at '" + lines[at] + "'" : " at the end"));
        return Keyword(lines[at++]).second;
    };
    if (Fields(expect("[version]")) != std::vector<std::string>{"2.0"})
        throw std::runtime_error("[version] is not 2.0");
    if (at >= lines.size() || lines[at][0] != '#')
        throw std::runtime_error("expected the option line after [version]");
    const std::string options = lines[at++];
    const std::vector<std::string> portsField = Fields(expect("[number of ports]"));
    if (portsField.size() != 1)
        throw std::runtime_error("[number of ports] takes one number");
    const int ports = static_cast<int>(ToNumber(portsField[0]));
    if (ports < 1 || ports != ToNumber(portsField[0]))
        throw std::runtime_error("[number of ports] is no count of ports");
    bool columnsFirst = true;  // 21_12: S11 S21 S12 S22, as 1.1 orders two-ports
    if (ports == 2) {
        const std::vector<std::string> order = Fields(expect("[two-port data order]"));
        if (order.size() != 1 || (order[0] != "12_21" && order[0] != "21_12"))
            throw std::runtime_error("[two-port data order] is neither 12_21 nor 21_12");
        columnsFirst = order[0] == "21_12";
    }
    const std::vector<std::string> countField = Fields(expect("[number of frequencies]"));
    if (countField.size() != 1 || !(ToNumber(countField[0]) >= 1))
        throw std::runtime_error("[number of frequencies] takes a count above 0");
    const auto count = static_cast<std::size_t>(ToNumber(countField[0]));

    // The option line and the data in the 1.1 reader's terms: it takes the
    // data sets between [network data] and [end] as a file of their own.
    std::vector<double> references;
    if (at < lines.size() && Keyword(lines[at]).first == "[reference]") {
        std::vector<std::string> values = Fields(Keyword(lines[at++]).second);
        while (values.size() < static_cast<std::size_t>(ports) && at < lines.size() && Keyword(lines[at]).first.empty())
            for (const std::string& value : Fields(lines[at++]))
                values.push_back(value);
        if (values.size() != static_cast<std::size_t>(ports))
            throw std::runtime_error("[reference] names " + std::to_string(values.size()) + " of " +
                                     std::to_string(ports) + " ports");
        for (const std::string& value : values)
            references.push_back(ToNumber(value));
    }
    expect("[network data]");
    std::string data = options + "\n";
    for (; at < lines.size() && Keyword(lines[at]).first.empty(); ++at)
        data += lines[at] + "\n";
    expect("[end]");
    if (at != lines.size())
        throw std::runtime_error("'" + lines[at] + "' after [end]");

    TouchstoneData read = ReadTouchstone(data, ports);
    if (read.frequencies_Hz.size() != count)
        throw std::runtime_error("[number of frequencies] says " + std::to_string(count) + ", the data holds " +
                                 std::to_string(read.frequencies_Hz.size()));
    if (ports == 2 && !columnsFirst)
        for (auto& s : read.s)
            std::swap(s[0][1], s[1][0]);
    read.references =
        references.empty() ? std::vector<double>(static_cast<std::size_t>(ports), read.reference) : references;
    return read;
}
