#include "cli/command_line.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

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

std::optional<std::string> applySetting(calc::FormState& state, const Setting& setting) {
    if (setting.option == "--fixed" || setting.option == "--free") {
        state.check1 = setting.option == "--fixed";
        return std::nullopt;
    }
    if (setting.option == "--set")
        return form::applyAssignment(state, setting.value);
    return applyNamedOption(state, setting.option, setting.value);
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

CommandLine parseCommandLine(std::span<const std::string_view> args, std::istream& standardInput) {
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
    if (plan.latheFile) {
        lathe::Lathe lathe;
        if (std::optional<std::string> error =
                readLatheFile(lathe, *plan.latheFile, standardInput)) {
            result.error = *error;
            return result;
        }
        result.state = std::move(lathe.boxes);
        result.latheName = std::move(lathe.name);
        result.unit = lathe.unit;
        result.fitCheck.geometry = lathe.geometry;
    }
    if (plan.onlyFitting && !result.fitCheck.geometry) {
        result.error = "option --only-fitting: needs a --lathe file with the geometry";
        return result;
    }
    result.fitCheck.onlyFitting = plan.onlyFitting;
    for (std::string_view path : plan.formFiles) {
        if (std::optional<std::string> error = applyFormFile(result.state, path, standardInput)) {
            result.error = *error;
            return result;
        }
    }
    for (const Setting& setting : plan.settings) {
        if (std::optional<std::string> error = applySetting(result.state, setting)) {
            result.error = "option " + std::string(setting.option) + ": " + *error;
            return result;
        }
    }
    return result;
}

} // namespace cli
