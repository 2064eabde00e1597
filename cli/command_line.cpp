#include "cli/command_line.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "calc/box_id.h"
#include "cli/form_file.h"
#include "cli/named_options.h"
#include "form/file_content.h"
#include "form/form_reader.h"
#include "form/quoted.h"

namespace cli {
namespace {

// An option that sets boxes, kept until the form files have been applied.
struct Setting {
    std::string_view option;
    std::string_view value;
};

// The arguments sorted by when they apply.
struct Plan {
    std::optional<std::string_view> latheFile;
    std::vector<std::string_view> formFiles;
    std::vector<Setting> settings;
    OutputFormat format = OutputFormat::Text;
    bool showHelp = false;
    bool showVersion = false;
    bool onlyFitting = false;
};

bool takesValue(std::string_view option) {
    return option == "--format" || isBoxOptionWithValue(option);
}

bool isFlag(std::string_view option) {
    return option == "--fixed" || option == "--free" || option == "--only-fitting" ||
           option == "--help" || option == "-h" || option == "--version";
}

// Splits "--name=value" and "--name value" apart and sorts the options into `plan`; stops at
// --help or --version. Returns the first argument error.
std::optional<std::string> makePlan(std::span<const std::string_view> args, Plan& plan) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        auto [option, value] = splitOption(args[i]);
        if (isFlag(option)) {
            if (value)
                return "option " + std::string(option) + " takes no value";
            if (option == "--help" || option == "-h" || option == "--version") {
                plan.showHelp = option != "--version";
                plan.showVersion = option == "--version";
                return std::nullopt;
            }
            if (option == "--only-fitting")
                plan.onlyFitting = true;
            else
                plan.settings.push_back({option, {}});
            continue;
        }
        if (!takesValue(option))
            return (option.starts_with('-') ? "unknown option " : "unexpected argument ") +
                   form::quoted(option);
        if (!value) {
            if (i + 1 == args.size())
                return "option " + std::string(option) + " needs a value";
            value = args[++i];
        }
        if (option == "--format") {
            const std::optional<OutputFormat> format = parseOutputFormat(*value);
            if (!format)
                return "option --format: takes text, json or csv, not " + form::quoted(*value);
            plan.format = *format;
            continue;
        }
        if (option != "--form" && option != "--lathe") {
            plan.settings.push_back({option, *value});
            continue;
        }
        if (*value == form::kStandardInputPath &&
            (plan.latheFile == form::kStandardInputPath ||
             std::ranges::find(plan.formFiles, form::kStandardInputPath) != plan.formFiles.end()))
            return "option " + std::string(option) + ": standard input can be read only once";
        if (option == "--form") {
            plan.formFiles.push_back(*value);
            continue;
        }
        if (plan.latheFile)
            return "option --lathe: one lathe file only";
        plan.latheFile = *value;
    }
    return std::nullopt;
}

std::optional<std::string> applySetting(CommandLine& commandLine, const Setting& setting) {
    calc::FormState& state = commandLine.state;
    if (setting.option == "--fixed" || setting.option == "--free") {
        state.check1 = setting.option == "--fixed";
        return std::nullopt;
    }
    if (setting.option == "--set") {
        // A settings box typed over holds what is typed, however close to the pitch given before.
        const std::optional<calc::BoxId> box =
            calc::parseControlName(setting.value.substr(0, setting.value.find('=')));
        if (box && box->kind == calc::BoxKind::Text2)
            std::erase_if(commandLine.givenSettings, [&](const lathe::GivenSetting& given) {
                return given.box == box->index;
            });
        return form::applyAssignment(state, setting.value);
    }
    const result::Expected<void> applied = applyNamedOption(
        {state, commandLine.unit, commandLine.givenSettings}, setting.option, setting.value);
    if (!applied)
        return applied.error();
    return std::nullopt;
}

} // namespace

OptionArgument splitOption(std::string_view argument) {
    const std::size_t equals = argument.find('=');
    if (!argument.starts_with("--") || equals == std::string_view::npos)
        return {argument, std::nullopt};
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

bool isBoxOptionWithValue(std::string_view option) {
    return option == "--form" || option == "--lathe" || option == "--set" || isNamedOption(option);
}

CommandLine parseCommandLine(std::span<const std::string_view> args, std::istream& standardInput,
                             std::optional<lathe::LengthUnit> unit) {
    CommandLine result;
    Plan plan;
    if (std::optional<std::string> error = makePlan(args, plan)) {
        result.error = *error;
        return result;
    }
    result.format = plan.format;
    result.showHelp = plan.showHelp;
    result.showVersion = plan.showVersion;
    if (plan.showHelp || plan.showVersion)
        return result;
    if (unit)
        result.unit = *unit;
    if (plan.latheFile) {
        result::Expected<lathe::Lathe> lathe = readLatheFile(*plan.latheFile, standardInput);
        if (!lathe) {
            result.error = lathe.error();
            return result;
        }
        // The file's lengths are in its unit; reading them in another would be a silent misreading.
        if (unit && *unit != lathe->unit) {
            result.error = "option --unit: the lathe file " + form::fileName(*plan.latheFile) +
                           " is in " + std::string(lathe::unitName(lathe->unit)) + ", not " +
                           std::string(lathe::unitName(*unit));
            return result;
        }
        result.state = std::move(lathe->boxes);
        result.latheName = std::move(lathe->name);
        result.unit = lathe->unit;
        result.fitCheck.geometry = lathe->geometry;
        result.givenSettings = std::move(lathe->givenSettings);
        result.gearCounts = std::move(lathe->gearCounts);
        result.spindleIsChangeGear = lathe->spindleFromChangeGears;
        result.latheLacksPitch = lathe->lacksPitch;
        result.latheLacksTolerance = lathe->lacksTolerance;
    }
    if (plan.onlyFitting && !result.fitCheck.geometry) {
        result.error = "option --only-fitting: needs a --lathe file with the geometry";
        return result;
    }
    result.fitCheck.onlyFitting = plan.onlyFitting;
    // A form file may type over any settings box; its texts are then all that is known of them.
    if (!plan.formFiles.empty())
        result.givenSettings.clear();
    for (std::string_view path : plan.formFiles) {
        if (std::optional<std::string> error = applyFormFile(result.state, path, standardInput)) {
            result.error = *error;
            return result;
        }
    }
    for (const Setting& setting : plan.settings) {
        if (std::optional<std::string> error = applySetting(result, setting)) {
            result.error = "option " + std::string(setting.option) + ": " + *error;
            return result;
        }
    }
    return result;
}

std::string missingRunInput(const CommandLine& commandLine) {
    const bool pitch = commandLine.latheLacksPitch && commandLine.state.text3.empty();
    const bool tolerance = commandLine.latheLacksTolerance && commandLine.state.text4.empty();
    if (!pitch && !tolerance)
        return {};
    const std::string options = pitch && tolerance ? "--pitch and --tolerance"
                                : pitch            ? "--pitch"
                                                   : "--tolerance";
    return "the lathe file gives no " +
           std::string(pitch && tolerance ? "pitch to cut or tolerance"
                       : pitch            ? "pitch to cut"
                                          : "tolerance") +
           ": give " + options;
}

} // namespace cli
