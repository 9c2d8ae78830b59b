// SPDX-License-Identifier: MIT
#include "PadOptions.h"

#include "AnalysisOptions.h"
#include "OptionValues.h"
#include "PadCommands.h"
#include "Quantities.h"
#include "StepAttenuator.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cctype>
#include <span>
#include <string>
#include <stdexcept>

std::string TopologyNames(bool markDefault) {
    std::string names;
    for (const TopologyInfo& info : Topologies())
        names += std::string(names.empty() ? "" : ", ") + info.name +
                 (markDefault && info.topology == PadSpec{}.topology ? " (default)" : "");
    return names;
}

std::string SeriesNames() {
    std::string names;
    const std::span<const ESeries> all = AllSeries();
    for (std::size_t i = 0; i < all.size(); ++i)
        names += std::string(i == 0 ? "" : i + 1 == all.size() ? " or " : ", ") + std::string(all[i].name);
    return names;
}

namespace {

// An option: its name, whether it takes a value, and what it sets.
struct Option {
    std::string_view name;
    bool takesValue;
    void (*apply)(PadOptions& o, std::string_view name, const std::string& value);
};

constexpr std::array kOptions = {
    Option{"--z0", true,
           [](PadOptions& o, std::string_view n, const std::string& v) {
               o.z0 = Value(n, v, kZ0Range, ValueKind::Resistance);
           }},
    Option{"--series", true,
           [](PadOptions& o, std::string_view n, const std::string& v) {
               o.series = FindSeries(v);
               if (o.series == nullptr)
                   throw BadArgument{Quoted(n, v) + " is no series (" + SeriesNames() + ")"};
           }},
    Option{"--combine", false, [](PadOptions& o, std::string_view, const std::string&) { o.combine = true; }},
    Option{"--count", true,
           [](PadOptions& o, std::string_view n, const std::string& v) {
               o.count = static_cast<int>(WholeNumber(n, v, 1, kMaxCount));
               o.countGiven = true;
           }},
    Option{"--search-budget", true,
           [](PadOptions& o, std::string_view n, const std::string& v) {
               o.search.budget = WholeNumber(n, v, 1, kMaxSearchBudget);
           }},
    Option{"--power", true,
           [](PadOptions& o, std::string_view n, const std::string& v) { o.power_dBm = Value(n, v, kPowerRange); }},
    Option{"--rating", true,
           [](PadOptions& o, std::string_view n, const std::string& v) { o.rating_W = Value(n, v, kRatingRange); }},
    Option{"--json", false, [](PadOptions& o, std::string_view, const std::string&) { o.format = Format::Json; }},
    Option{"--csv", false, [](PadOptions& o, std::string_view, const std::string&) { o.format = Format::Csv; }},
    Option{"--spice", false, [](PadOptions& o, std::string_view, const std::string&) { o.spice = true; }},
    Option{"--topology", true,
           [](PadOptions& o, std::string_view n, const std::string& v) {
               const std::optional<Topology> topology = TopologyNamed(v);
               if (!topology)
                   throw BadArgument{Quoted(n, v) + " is no topology (" + TopologyNames(false) + ")"};
               o.pad.topology = *topology;
               o.topologyGiven = true;
           }},
    Option{"--zin", true,
           [](PadOptions& o, std::string_view n, const std::string& v) {
               o.zin = Value(n, v, kZ0Range, ValueKind::Resistance);
           }},
    Option{"--zout", true,
           [](PadOptions& o, std::string_view n, const std::string& v) {
               o.zout = Value(n, v, kZ0Range, ValueKind::Resistance);
           }},
    Option{"--balanced", false, [](PadOptions& o, std::string_view, const std::string&) { o.pad.balanced = true; }},
    Option{"--ways", true,
           [](PadOptions& o, std::string_view n, const std::string& v) {
               o.ways = static_cast<int>(WholeNumber(n, v, MIN_WAYS, MAX_WAYS));
           }},
    Option{"--freq", true,
           [](PadOptions& o, std::string_view n,
              const std::string& v) { o.frequency_Hz = Value(n, v, kFrequencyRange, ValueKind::Frequency); }},
    Option{"--lumped", false, [](PadOptions& o, std::string_view, const std::string&) { o.pad.lumped = true; }},
    Option{"--match", true,
           [](PadOptions& o, std::string_view n, const std::string& v) {
               if (v != "in" && v != "out")
                   throw BadArgument{Quoted(n, v) + " is neither in nor out"};
               o.pad.matchOutput = v == "out";
               o.matchGiven = true;
           }},
    Option{"--min-loss", false, [](PadOptions& o, std::string_view, const std::string&) { o.minimumLoss = true; }},
    Option{"--criterion", true,
           [](PadOptions& o, std::string_view n, const std::string& v) {
               if (v != "loss" && v != "match")
                   throw BadArgument{Quoted(n, v) + " is neither loss nor match"};
               o.stepCriterion = v == "match" ? StepCriterion::Match : StepCriterion::Loss;
           }},
};

constexpr std::size_t kTopologyOption = 10;  // --topology in kOptions
static_assert(kOptions[kTopologyOption].name == "--topology");

std::string NumberText(double value, int digits = 15) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    return text;
}

// A command, its operands by name and the range each must lie in.
struct Operand {
    std::string_view name;
    const NumberRange* range;
    ValueKind kind = ValueKind::Number;
};

struct CommandSpec {
    std::string_view name;
    Command command;
    std::vector<Operand> operands;
};

const std::vector<CommandSpec>& Commands() {
    static const std::vector<CommandSpec> commands = {
        {"design", Command::Design, {{"DB", &kAttenuationRange}}},
        {"analyse",
         Command::Analyse,
         {{"R1", &kResistorRange, ValueKind::Resistance}, {"R2", &kResistorRange, ValueKind::Resistance}}},
        {"analyze",
         Command::Analyse,
         {{"R1", &kResistorRange, ValueKind::Resistance}, {"R2", &kResistorRange, ValueKind::Resistance}}},
        {"table", Command::Table, {{"FROM", &kAttenuationRange}, {"TO", &kAttenuationRange}, {"STEP", &kStepRange}}},
        {"steps", Command::Steps, {{"DB", &kAttenuationRange}}},  // one DB or more, each a stage
    };
    return commands;
}

const CommandSpec& CommandNamed(const std::string& name) {
    for (const CommandSpec& spec : Commands()) {
        if (spec.name == name)
            return spec;
    }
    throw BadArgument{"command: unknown command " + QuotedText(name) + " (design, analyse, table or steps)"};
}

// The operands a command takes for the pad asked for, in each form it
// takes them: analyse a value for each resistor position (and a quarter-wave
// pad its line's impedance), in one form or two (AnalysedOperandForms);
// design none with --min-loss.
std::vector<std::vector<Operand>> OperandForms(const PadOptions& o, const CommandSpec& spec) {
    static const std::vector<std::string> kNames = [] {
        std::vector<std::string> names;
        for (const TopologyInfo& info : Topologies()) {
            for (bool balanced : {false, true}) {
                if (balanced && !info.balancedForm)
                    continue;
                for (bool symmetric : {false, true}) {
                    PadSpec spec{.topology = info.topology, .balanced = balanced};
                    spec.symmetric = symmetric && HasSymmetricForm(info.topology) && !balanced;
                    for (const std::string& name : PositionNames(spec))
                        names.push_back(name);
                }
            }
        }
        names.push_back("ZL");
        return names;
    }();
    if (spec.command == Command::Design && o.minimumLoss)
        return {{}};
    if (spec.command != Command::Analyse)
        return {spec.operands};
    std::vector<std::vector<Operand>> forms;
    for (const std::vector<std::string>& names : AnalysedOperandForms(o)) {
        std::vector<Operand>& operands = forms.emplace_back();
        // An operand keeps a view of its name, so the name comes from the fixed list, not from the engine's.
        for (const std::string& name : names)
            operands.push_back(
                {*std::find(kNames.begin(), kNames.end(), name), &kResistorRange, ValueKind::Resistance});
    }
    return forms;
}

// The pad's options against its topology, each refusal naming the option.
void CheckPad(PadOptions& o) {
    const TopologyInfo& info = InfoOf(o.pad.topology);
    const std::string topology = std::string("--topology ") + info.name;
    o.pad.zin = o.zin.value_or(o.z0);
    o.pad.zout = o.zout.value_or(o.z0);
    if (o.ways && !info.ways)
        throw BadArgument{"--ways: " + topology + " has no outputs to count; only splitter takes it"};
    o.pad.ways = o.ways.value_or(PadSpec{}.ways);
    if (o.frequency_Hz && !info.frequency)
        throw BadArgument{"--freq: " + topology + " has no lines"};
    o.pad.frequency_Hz = o.frequency_Hz.value_or(PadSpec{}.frequency_Hz);
    if (o.pad.lumped && !o.frequency_Hz)
        throw BadArgument{"--lumped: needs --freq, the frequency the L and C stand for the line at"};
    if (o.matchGiven && !info.matchesChosenSide)
        throw BadArgument{"--match: " + topology + " has no side to choose; --match is for " +
                          TopologyNamesWhere(ChoosesMatchedSide)};
    // What the pad itself cannot be, in the core's words.
    if (const std::string problem = SpecProblem(o.pad); !problem.empty())
        throw BadArgument{problem};
    if (o.minimumLoss && MinimumLoss_dB(o.pad) == 0.0)
        throw BadArgument{"--min-loss: " + topology + " between " + NumberText(o.pad.zin) + " and " +
                          NumberText(o.pad.zout) + " ohms loses as little as it is asked to; give DB"};
    if (o.minimumLoss) {
        try {
            DesignMinimumLoss(o.pad);
        } catch (const std::domain_error& refused) {  // a least-loss L turned the wrong way round
            throw BadArgument{"--min-loss: " + std::string(refused.what())};
        }
    }
    // A pad that can take its topology's symmetric form is designed in it.
    o.pad.symmetric = !o.minimumLoss && SymmetricFormFits(o.pad);
    if (o.spice && o.format != Format::Aligned)
        throw BadArgument{"--spice: writes a netlist, not JSON or CSV"};
    // Four positions of single values and pairs hold a whole curve of
    // near-perfect sets, which the exact search would take minutes to rank.
    if (o.combine && o.command != Command::Analyse && PositionNames(o.pad).size() > 3)
        throw BadArgument{"--combine: " + topology +
                          " has four positions, too many to rank every pair of values for; leave it out"};
    // The one impedance of a pad that has one.
    if (o.pad.zin == o.pad.zout)
        o.z0 = o.pad.zin;
}

// The least digits from six on that tell the two values apart: their
// roundings compared as numbers, as "10" and "10.00000" are the same.
int DigitsToTellApart(double a, double b) {
    const auto rounded = [](double value, int digits) { return std::stod(NumberText(value, digits)); };
    int digits = 6;
    while (digits < 17 && rounded(a, digits) == rounded(b, digits))
        ++digits;
    return digits;
}

void CheckMinimumLoss(const PadOptions& o, std::string_view operand, const std::string& text) {
    const double A = o.operands[0];
    const double minimum = MinimumLoss_dB(o.pad);
    if (!BelowMinimumLoss(o.pad, A))
        return;
    const std::string pad =
        std::string("--topology ") + InfoOf(o.pad.topology).name +
        (InfoOf(o.pad.topology).ways ? " --ways " + std::to_string(o.pad.ways)
                                     : " from " + NumberText(o.pad.zin) + " to " + NumberText(o.pad.zout) + " ohms");
    std::string hint = "; --min-loss designs that pad";
    try {
        DesignMinimumLoss(o.pad);
    } catch (const std::domain_error& refused) {  // a least-loss L turned the wrong way round
        hint = std::string("; ") + refused.what();
    }
    throw BadArgument{Quoted(operand, text) + " is below the minimum loss of " +
                      NumberText(minimum, DigitsToTellApart(A, minimum)) + " dB of " + pad +
                      (o.command == Command::Design ? hint : "")};
}

void CheckOperands(PadOptions& o, const std::vector<std::string>& texts, const CommandSpec& spec) {
    if (o.command == Command::Steps) {
        if (texts.empty() || texts.size() > static_cast<std::size_t>(kMaxSteps))
            throw BadArgument{"steps: takes 1 to " + std::to_string(kMaxSteps) + " steps in dB"};
        for (const std::string& text : texts)
            o.operands.push_back(Value("DB", text, kAttenuationRange));
        return;
    }
    const std::vector<std::vector<Operand>> forms = OperandForms(o, spec);
    std::size_t form = 0;
    while (form < forms.size() && forms[form].size() != texts.size())
        ++form;
    if (form == forms.size()) {
        std::string takes;
        for (const std::vector<Operand>& operands : forms) {
            std::string names;
            for (const Operand& operand : operands)
                names += std::string(names.empty() ? "" : " ") + std::string(operand.name);
            takes += (takes.empty() ? "" : " or ") + names;
        }
        throw BadArgument{std::string(texts.size() < forms.back().size() ? "missing" : "too many") + " operands: " +
                          std::string(spec.name) + (takes.empty() ? " takes none with --min-loss" : " takes " + takes)};
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Operand& operand = forms[form][i];
        o.operands.push_back(Value(operand.name, texts[i], *operand.range, operand.kind));
    }
    if (o.command == Command::Analyse)
        TakeAnalysedForm(o, form);
    // An attenuation below the pad's minimum loss is refused here, in one line naming it.
    if ((o.command == Command::Design || o.command == Command::Table) && !o.operands.empty()) {
        CheckMinimumLoss(o, o.command == Command::Table ? "FROM" : "DB", texts[0]);
        // The symmetric Pi has closed forms for every loss; the topologies'
        // designs hold theirs over a range they name.
        for (std::size_t i = 0; i < (o.command == Command::Table ? 2 : 1) && !o.pad.symmetric; ++i)
            if (const std::string problem = LossProblem(o.pad, o.operands[i]); !problem.empty())
                throw BadArgument{Quoted(o.command == Command::Table ? (i == 0 ? "FROM" : "TO") : "DB", texts[i]) +
                                  " " + problem};
    }
    if (o.command == Command::Table) {
        const double from = o.operands[0], to = o.operands[1], step = o.operands[2];
        if (to < from)
            throw BadArgument{Quoted("TO", texts[1]) + " is below FROM"};
        // Compared before rounding down, so that no step count is too large to convert.
        if (TableSteps(from, to, step) >= kMaxTableRows)
            throw BadArgument{Quoted("STEP", texts[2]) + " gives more than " + std::to_string(kMaxTableRows) + " rows"};
    }
}

// An option of the tolerance, Touchstone and steps group with its values:
// one in "--name=value" or after it, or several after it.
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

// The options a command refuses rather than leaves unused, each with why.
struct Refusal {
    Command command;
    std::string_view option;
    std::string_view reason;
};

constexpr std::string_view kForStepsOnly = "for steps only";
constexpr std::string_view kOnlyDesign = "only design takes it";
constexpr std::string_view kStepsInOneImpedance = "steps work in one impedance; give --z0";
constexpr std::string_view kNoStepFile = "steps write no Touchstone file so far";

constexpr Refusal kRefusals[] = {
    {Command::Design, "--summary", kForStepsOnly},
    {Command::Design, "--criterion", kForStepsOnly},
    {Command::Analyse, "--criterion", kForStepsOnly},
    {Command::Table, "--criterion", kForStepsOnly},
    {Command::Analyse, "--combine", "analyse takes the values given and searches for none"},
    {Command::Analyse, "--count", "analyse lists the one pad given"},
    {Command::Analyse, "--rank-by", "ranks the pairs of design and table"},
    {Command::Analyse, "--min-loss", kOnlyDesign},
    {Command::Analyse, "--search-budget", "analyse takes the values given and searches for none"},
    {Command::Analyse, "--summary", kForStepsOnly},
    {Command::Table, "--count", "a table gives the best set of each attenuation"},
    {Command::Table, "--spice", "writes the netlist of one pad; give it to design or analyse"},
    {Command::Table, "--touchstone", "writes a design or an analysed pad, not a table"},
    {Command::Table, "--min-loss", kOnlyDesign},
    {Command::Table, "--summary", kForStepsOnly},
    {Command::Steps, "--search-budget", "steps search their stages by a rule of their own, without a budget"},
    {Command::Steps, "--spice", "steps write no netlist"},
    {Command::Steps, "--zin", kStepsInOneImpedance},
    {Command::Steps, "--zout", kStepsInOneImpedance},
    {Command::Steps, "--balanced", "steps are unbalanced"},
    {Command::Steps, "--match", "steps' stages match both sides"},
    {Command::Analyse, "--match", "analyse takes the parts as given; design and table choose the matched side"},
    {Command::Steps, "--min-loss", kOnlyDesign},
    {Command::Steps, "--monte-carlo", "steps take --tolerance for the worst case of every state, no Monte Carlo"},
    {Command::Steps, "--rank-by", "steps rank by --criterion"},
    {Command::Steps, "--touchstone", kNoStepFile},
    {Command::Steps, "--sweep", kNoStepFile},
    {Command::Steps, "--log", kNoStepFile},
    {Command::Steps, "--parasitic", kNoStepFile},
};

// Options that would leave another unused.
void CheckCombinations(const PadOptions& o, const std::vector<std::string>& given) {
    const auto has = [&](std::string_view name) { return std::find(given.begin(), given.end(), name) != given.end(); };
    if (has("--json") && has("--csv"))
        throw BadArgument{"--json, --csv: give one output format"};
    if (o.command == Command::Steps && has("--summary") && o.countGiven)
        throw BadArgument{"--summary: lists the worst states of one design; --count lists designs"};
    if (has("--z0") && o.zin && o.zout)
        throw BadArgument{"--z0: --zin and --zout are both given; leave one of the three out"};
    // analyse reads the series for its default tolerance alone.
    if (o.command == Command::Analyse && has("--series") && !(o.analysis.WantsTolerance() && !o.analysis.tolerance))
        throw BadArgument{
            "--series: analyse takes it only for the series' tolerance, with --monte-carlo and no "
            "--tolerance"};
}

void CheckRefusals(Command command, const std::vector<std::string>& given) {
    for (const std::string& option : given) {
        for (const Refusal& refusal : kRefusals) {
            if (refusal.command == command && refusal.option == option)
                throw BadArgument{option + ": " + std::string(refusal.reason)};
        }
    }
}

PadOptions Parse(const std::vector<std::string>& arguments) {
    PadOptions o;
    std::vector<std::string> operandTexts;
    std::vector<std::string> given;  // the options' names, as they come
    const CommandSpec* spec = nullptr;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        if (arg == "--help" || arg == "-h") {
            // With --topology NAME anywhere, the help is that topology's.
            PadOptions help;
            help.command = Command::Help;
            for (std::size_t k = 0; k < arguments.size(); ++k) {
                const std::string& other = arguments[k];
                const std::string_view name = kOptions[kTopologyOption].name;
                const bool joined = other.starts_with(name) && other.size() > name.size() && other[name.size()] == '=';
                if (joined || (other == name && k + 1 < arguments.size()))
                    kOptions[kTopologyOption].apply(help, name,
                                                    joined ? other.substr(name.size() + 1) : arguments[k + 1]);
            }
            return help;
        }
        if (arg == "--version") {
            PadOptions version;
            version.command = Command::Version;
            return version;
        }
        // A dash before anything but a number's digits is an option, if an unknown one.
        if (arg.size() > 1 && arg[0] == '-' && arg[1] != '-' &&
            !(std::isdigit(static_cast<unsigned char>(arg[1])) || arg[1] == '.'))
            throw BadArgument{"unknown option " + QuotedText(arg)};
        if (arg.starts_with("--")) {
            const std::size_t equals = arg.find('=');
            const std::string name = arg.substr(0, equals);
            given.push_back(name);
            if (const int count = AnalysisOptionValues(name); count >= 0) {
                TakeAnalysis(o, name,
                             equals == std::string::npos ? std::nullopt : std::optional(arg.substr(equals + 1)),
                             arguments, i, count);
                continue;
            }
            const Option* option = nullptr;
            for (const Option& candidate : kOptions)
                option = candidate.name == name ? &candidate : option;
            if (option == nullptr)
                throw BadArgument{"unknown option " + QuotedText(name)};
            if (!option->takesValue && equals != std::string::npos)
                throw BadArgument{name + ": takes no value"};
            if (option->takesValue && equals == std::string::npos && i + 1 == arguments.size())
                throw BadArgument{name + ": needs a value"};
            const std::string value = !option->takesValue           ? ""
                                      : equals != std::string::npos ? arg.substr(equals + 1)
                                                                    : arguments[++i];
            option->apply(o, option->name, value);
        } else if (spec == nullptr) {
            spec = &CommandNamed(arg);
            o.command = spec->command;
        } else {
            operandTexts.push_back(arg);
        }
    }
    if (spec == nullptr)
        throw BadArgument{"command: missing (design, analyse, table or steps; --help explains)"};
    CheckRefusals(o.command, given);
    CheckCombinations(o, given);
    CheckPad(o);
    CheckOperands(o, operandTexts, *spec);
    if (o.rating_W && !o.power_dBm)
        throw BadArgument{"--rating: needs --power"};
    if (const std::string error = CheckAnalysisOptions(o.analysis, o.spice); !error.empty())
        throw BadArgument{error};
    if (o.command == Command::Steps) {
        if (!StepStage(o.pad.topology))
            throw BadArgument{"--topology: steps are " + TopologyNamesWhere(StepStage, " or ")};
    } else if (const std::string problem = ToleranceProblem(o); !problem.empty()) {
        throw BadArgument{problem};
    }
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
