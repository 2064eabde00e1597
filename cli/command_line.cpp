/*
 * Parses the runner's command line into a CommandLine by reading the same arguments twice with the
 * runner's option table. The first pass gathers the lathe file, form files, format and flags; the
 * lathe is then loaded, its unit checked and the form files applied. The second pass, with the
 * options pointed at the result, applies the box options on top. splitOption and
 * isBoxOptionWithValue let subcommands pick apart and pass on box options, and missingRunInput
 * names what a normal run still lacks.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "cli/form_file.h"
#include "cli/runner_options.h"
#include "form/file_content.h"
#include "form/quoted.h"

namespace cli {
namespace {

// Refuses an argument that is none of the runner's options.
result::Expected<bool> refuseOther(std::string_view argument) {
    // "-x" gets "unknown option" and "foo" gets "unexpected argument", so every argument outside
    // the table fails the reading.
    return result::Unexpected(
        (argument.starts_with('-') ? "unknown option " : "unexpected argument ") +
        form::quotedValue(argument));
}

// One reading of `args` by the runner's option table (see RunnerOptions).
result::Expected<OtherArguments> readRunnerOptions(std::span<const std::string_view> args,
                                                   RunnerOptions& options) {
    return readOptions(args, runnerOptions(), options, refuseOther, FlagValue::RunnerWording);
}

} // namespace

// "--gears=40,60" gives "--gears" and "40,60". "--set=a=b" splits at the first "=", giving "a=b".
// "--gears=" gives an empty value, unlike "--gears", whose value is absent. A single-dash "-x=1"
// is not split.
OptionArgument splitOption(std::string_view argument) {
    const std::size_t equals = argument.find('=');
    if (!argument.starts_with("--") || equals == std::string_view::npos)
        return {argument, std::nullopt};
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

bool isBoxOptionWithValue(std::string_view option) {
    return std::ranges::any_of(boxOptions(), [option](const Option<RunnerOptions>& box) {
        // An entry with an empty argument placeholder is a flag, so it does not count.
        return !box.argument.empty() && isNamed(box.names, option);
    });
}

result::Expected<CommandLine> parseCommandLine(std::span<const std::string_view> args,
                                               std::istream& standardInput,
                                               std::optional<lathe::LengthUnit> unit) {
    CommandLine commandLine;
    RunnerOptions plan;
    const result::Expected<OtherArguments> planned = readRunnerOptions(args, plan);
    if (!planned)
        return result::Unexpected(planned.error());
    commandLine.format = plan.format;
    // --version sets only showVersion, and any other ending option, such as --help, sets showHelp.
    // Either one returns before any file or standard input is read.
    commandLine.showVersion = planned->endedBy == "--version";
    commandLine.showHelp = !planned->endedBy.empty() && !commandLine.showVersion;
    if (!planned->endedBy.empty())
        return commandLine;
    // The unit is set first so that, with no lathe file, the design values take it. A lathe file
    // replaces the whole lathe and is checked against the unit instead.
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
    // Forms are applied in the order given, each over the boxes left by the lathe file and the
    // earlier forms.
    for (std::string_view path : plan.formFiles) {
        if (result::Expected<void> applied =
                applyFormFile(commandLine.lathe.boxes, path, standardInput);
            !applied)
            return result::Unexpected(std::move(applied).error());
    }
    // This second pass must come after the lathe file and the forms, so that --set, the named
    // options and --fixed/--free write over them and are not written over.
    plan.boxes = &commandLine;
    if (const result::Expected<OtherArguments> set = readRunnerOptions(args, plan); !set)
        return result::Unexpected(set.error());
    return commandLine;
}

std::string missingRunInput(const CommandLine& commandLine) {
    const lathe::Lathe& lathe = commandLine.lathe;
    // A value counts as missing only when the lathe file lacks it and its box is still empty after
    // all options. With both missing, the result reads "the lathe file gives no pitch to cut or
    // tolerance: give --pitch and --tolerance".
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
