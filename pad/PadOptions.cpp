// SPDX-License-Identifier: MIT
#include "PadOptions.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace {

struct BadArgument {
    std::string message;
};

// A whole argument as one finite number, whatever the locale.
double Number(std::string_view what, const std::string& text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value))
        throw BadArgument{std::string(what) + ": '" + text + "' is not a number"};
    return value;
}

double Positive(std::string_view what, const std::string& text) {
    const double value = Number(what, text);
    if (!(value > 0.0))
        throw BadArgument{std::string(what) + ": '" + text + "' must be above zero"};
    return value;
}

double Attenuation(std::string_view what, const std::string& text) {
    const double value = Number(what, text);
    if (!(value > 0.0 && value <= kMaxAttenuationDb))
        throw BadArgument{std::string(what) + ": '" + text + "' is outside 0 to 3000 dB (0 excluded)"};
    return value;
}

// An operand by its name and the check that reads it.
struct Operand {
    std::string_view name;
    double (*read)(std::string_view what, const std::string& text);
};

struct Operands {
    Command command;
    std::vector<Operand> operands;
};

Operands OperandsOf(const std::string& command) {
    if (command == "design")
        return {Command::Design, {{"DB", Attenuation}}};
    if (command == "analyse" || command == "analyze")
        return {Command::Analyse, {{"R1", Positive}, {"R2", Positive}}};
    if (command == "table")
        return {Command::Table, {{"FROM", Attenuation}, {"TO", Attenuation}, {"STEP", Positive}}};
    throw BadArgument{"command: unknown command '" + command + "' (design, analyse or table)"};
}

// The options that take a value, in both "--name value" and "--name=value".
void TakeValue(PadOptions& o, std::string_view name, const std::string& value) {
    if (name == "--z0") {
        o.z0 = Positive("--z0", value);
    } else if (name == "--series") {
        o.series = FindSeries(value);
        if (o.series == nullptr)
            throw BadArgument{"--series: unknown series '" + value + "' (E3, E6, E12, E24, E48, E96 or E192)"};
    } else if (name == "--power") {
        o.power_dBm = Number("--power", value);
    } else {
        o.rating_W = Positive("--rating", value);
    }
}

bool TakesValue(std::string_view name) {
    return name == "--z0" || name == "--series" || name == "--power" || name == "--rating";
}

void CheckOperands(PadOptions& o, const std::vector<std::string>& texts, const Operands& expected) {
    if (texts.size() != expected.operands.size()) {
        std::string names;
        for (const Operand& operand : expected.operands)
            names += std::string(names.empty() ? "" : " ") + std::string(operand.name);
        throw BadArgument{std::string(texts.size() < expected.operands.size() ? "missing" : "too many") +
                          " operands: the command takes " + names};
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
        o.operands.push_back(expected.operands[i].read(expected.operands[i].name, texts[i]));
    if (o.command == Command::Table) {
        const double from = o.operands[0], to = o.operands[1], step = o.operands[2];
        if (to < from)
            throw BadArgument{"TO: '" + texts[1] + "' is below FROM"};
        // Compared before rounding down, so that no step count is too large to convert.
        if (TableSteps(from, to, step) >= kMaxTableRows)
            throw BadArgument{"STEP: '" + texts[2] + "' gives more than 100000 rows"};
    }
}

PadOptions Parse(const std::vector<std::string>& arguments) {
    PadOptions o;
    std::vector<std::string> operandTexts;
    std::optional<Operands> expected;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        if (arg == "--help" || arg == "-h") {
            o.command = Command::Help;
            return o;
        }
        if (arg == "--version") {
            o.command = Command::Version;
            return o;
        }
        if (arg.starts_with("--")) {
            const std::size_t equals = arg.find('=');
            const std::string name = arg.substr(0, equals);
            if (TakesValue(name)) {
                if (equals != std::string::npos)
                    TakeValue(o, name, arg.substr(equals + 1));
                else if (i + 1 < arguments.size())
                    TakeValue(o, name, arguments[++i]);
                else
                    throw BadArgument{name + ": needs a value"};
            } else if (equals != std::string::npos) {
                throw BadArgument{name + ": takes no value"};
            } else if (arg == "--combine") {
                o.combine = true;
            } else if (arg == "--json" || arg == "--csv") {
                o.format = arg == "--json" ? Format::Json : Format::Csv;
            } else {
                throw BadArgument{arg + ": unknown option"};
            }
        } else if (!expected) {
            expected = OperandsOf(arg);
            o.command = expected->command;
        } else {
            operandTexts.push_back(arg);
        }
    }
    if (!expected)
        throw BadArgument{"command: missing (design, analyse or table; --help explains)"};
    CheckOperands(o, operandTexts, *expected);
    if (o.rating_W && !o.power_dBm)
        throw BadArgument{"--rating: needs --power"};
    return o;
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& arguments) {
    try {
        return {Parse(arguments), {}};
    } catch (const BadArgument& bad) {
        return {{}, bad.message};
    }
}
