#include "cli/command_line.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "calc/box_id.h"
#include "cli/form_file.h"
#include "cli/named_options.h"
#include "cli/output_format.h"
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
    output::Format format = output::Format::Text;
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
// --help or --version. Fails with the first argument error.
result::Expected<void> makePlan(std::span<const std::string_view> args, Plan& plan) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        auto [option, value] = splitOption(args[i]);
        if (isFlag(option)) {
            if (value)
                return result::Unexpected("option " + std::string(option) + " takes no value");
            if (option == "--help" || option == "-h" || option == "--version") {
                plan.showHelp = option != "--version";
                plan.showVersion = option == "--version";
                return {};
            }
            if (option == "--only-fitting")
                plan.onlyFitting = true;
            else
                plan.settings.push_back({option, {}});
            continue;
        }
        if (!takesValue(option))
            return result::Unexpected(
                (option.starts_with('-') ? "unknown option " : "unexpected argument ") +
                form::quoted(option));
        if (!value) {
            if (i + 1 == args.size())
                return result::Unexpected("option " + std::string(option) + " needs a value");
            value = args[++i];
        }
        if (option == "--format") {
            using enum output::Format;
            const result::Expected<output::Format> format = parseFormat(*value, {Text, Json, Csv});
            if (!format)
                return result::Unexpected("option --format: " + format.error());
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
            return result::Unexpected("option " + std::string(option) +
                                      ": standard input can be read only once");
        if (option == "--form") {
            plan.formFiles.push_back(*value);
            continue;
        }
        if (plan.latheFile)
            return result::Unexpected("option --lathe: one lathe file only");
        plan.latheFile = *value;
    }
    return {};
}

result::Expected<void> applySetting(lathe::Lathe& lathe, const Setting& setting) {
    calc::FormState& state = lathe.boxes;
    if (setting.option == "--fixed" || setting.option == "--free") {
        state.check1 = setting.option == "--fixed";
        return {};
    }
    if (setting.option == "--set") {
        // A settings box typed over holds what is typed, however close to the pitch given before.
        const std::optional<calc::BoxId> box =
            calc::parseControlName(setting.value.substr(0, setting.value.find('=')));
        if (box && box->kind == calc::BoxKind::Text2)
            std::erase_if(lathe.givenSettings, [&](const lathe::GivenSetting& given) {
                return given.box == box->index;
            });
        return form::applyAssignment(state, setting.value);
    }
    return applyNamedOption({state, lathe.unit, lathe.givenSettings}, setting.option,
                            setting.value);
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

result::Expected<CommandLine> parseCommandLine(std::span<const std::string_view> args,
                                               std::istream& standardInput,
                                               std::optional<lathe::LengthUnit> unit) {
    CommandLine commandLine;
    Plan plan;
    if (result::Expected<void> planned = makePlan(args, plan); !planned)
        return result::Unexpected(std::move(planned).error());
    commandLine.format = plan.format;
    commandLine.showHelp = plan.showHelp;
    commandLine.showVersion = plan.showVersion;
    if (plan.showHelp || plan.showVersion)
        return commandLine;
    if (unit)
        commandLine.lathe.unit = *unit;
    if (plan.latheFile) {
        result::Expected<lathe::Lathe> lathe = readLatheFile(*plan.latheFile, standardInput);
        if (!lathe)
            return result::Unexpected(std::move(lathe).error());
        // The file's lengths are in its unit; reading them in another would be a silent misreading.
        if (unit && *unit != lathe->unit)
            return result::Unexpected("option --unit: the lathe file " +
                                      form::fileName(*plan.latheFile) + " is in " +
                                      std::string(lathe::unitName(lathe->unit)) + ", not " +
                                      std::string(lathe::unitName(*unit)));
        commandLine.lathe = std::move(*lathe);
    }
    if (plan.onlyFitting && !commandLine.lathe.geometry)
        return result::Unexpected("option --only-fitting: needs a --lathe file with the geometry");
    commandLine.onlyFitting = plan.onlyFitting;
    // A form file may type over any settings box; its texts are then all that is known of them.
    if (!plan.formFiles.empty())
        commandLine.lathe.givenSettings.clear();
    for (std::string_view path : plan.formFiles) {
        if (result::Expected<void> applied =
                applyFormFile(commandLine.lathe.boxes, path, standardInput);
            !applied)
            return result::Unexpected(std::move(applied).error());
    }
    for (const Setting& setting : plan.settings) {
        if (result::Expected<void> applied = applySetting(commandLine.lathe, setting); !applied)
            return result::Unexpected("option " + std::string(setting.option) + ": " +
                                      applied.error());
    }
    return commandLine;
}

std::string missingRunInput(const CommandLine& commandLine) {
    const lathe::Lathe& lathe = commandLine.lathe;
    const bool pitch = lathe.lacksPitch && lathe.boxes.text3.empty();
    const bool tolerance = lathe.lacksTolerance && lathe.boxes.text4.empty();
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
