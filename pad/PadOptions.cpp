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
    if (command == "steps")  // one DB or more, each a stage
        return {Command::Steps, {{"DB", Attenuation}}};
    throw BadArgument{"command: unknown command '" + command + "' (design, analyse, table or steps)"};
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

// An option of the tolerance and Touchstone group with its values: one in
// "--name=value" or after it, or several after it.
void TakeAnalysis(PadOptions& o, const std::string& name, std::optional<std::string> joined,
                  const std::vector<std::string>& arguments, std::size_t& i, int count) {
    std::vector<std::string> values;
    if (joined) {
        if (count != 1)
            throw BadArgument{name + (count == 0 ? ": takes no value" : ": takes its values as separate arguments")};
        values.push_back(*joined);
    }
    while (static_cast<int>(values.size()) < count) {
        if (i + 1 >= arguments.size())
            throw BadArgument{name + (count == 1 ? ": needs a value" : ": needs " + std::to_string(count) + " values")};
        values.push_back(arguments[++i]);
    }
    if (const std::string error = TakeAnalysisOption(o.analysis, name, values); !error.empty())
        throw BadArgument{error};
}

void CheckOperands(PadOptions& o, const std::vector<std::string>& texts, const Operands& expected) {
    if (o.command == Command::Steps) {
        if (texts.empty() || texts.size() > static_cast<std::size_t>(kMaxSteps))
            throw BadArgument{"steps: takes 1 to " + std::to_string(kMaxSteps) + " steps in dB"};
        for (const std::string& text : texts)
            o.operands.push_back(Attenuation("DB", text));
        return;
    }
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
            if (const int count = AnalysisOptionValues(name); count >= 0) {
                TakeAnalysis(o, name,
                             equals == std::string::npos ? std::nullopt : std::optional(arg.substr(equals + 1)),
                             arguments, i, count);
            } else if (TakesValue(name)) {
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
        throw BadArgument{"command: missing (design, analyse, table or steps; --help explains)"};
    CheckOperands(o, operandTexts, *expected);
    if (o.rating_W && !o.power_dBm)
        throw BadArgument{"--rating: needs --power"};
    const AnalysedCommand analysed = o.command == Command::Design    ? AnalysedCommand::Design
                                     : o.command == Command::Analyse ? AnalysedCommand::Analyse
                                     : o.command == Command::Table   ? AnalysedCommand::Table
                                                                     : AnalysedCommand::Steps;
    if (const std::string error = CheckAnalysisOptions(o.analysis, analysed); !error.empty())
        throw BadArgument{error};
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
