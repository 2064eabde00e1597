#pragma once

#include <istream>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "lathe/lathe_file.h"
#include "output/format.h"
#include "output/run_record.h"
#include "result/expected.h"

namespace cli {

// What the runner was asked to do.
struct CommandLine {
    // The --lathe file's lathe, or the design values, with every option applied to its boxes and
    // settings; its unit is a chart's --unit when given.
    lathe::Lathe lathe;
    bool onlyFitting = false; // --only-fitting, which needs the lathe's geometry
    output::Format format = output::Format::Text; // Text, Json or Csv
    bool showHelp = false;
    bool showVersion = false;

    // How the run's trains are checked against the lathe.
    output::FitCheck fitCheck() const {
        return {lathe.geometry ? &*lathe.geometry : nullptr, onlyFitting};
    }
};

// An argument as an option and its value: "--name=value" splits at the first "="; any other
// argument is the option alone, its value (if it takes one) the next argument.
struct OptionArgument {
    std::string_view option;
    std::optional<std::string_view> value;
};
OptionArgument splitOption(std::string_view argument);

// Whether `option` is one of the options that set boxes and takes a value ("--lathe", "--form",
// "--set", "--gears", ...), so that a subcommand can pass the box options on with their values.
bool isBoxOptionWithValue(std::string_view option);

// Reads the arguments after the program name. The --lathe file (at most one) fills the boxes
// first, then every --form file is applied in the order given ("-" reads `standardInput`, at most
// once in all); then --set, the named options and --fixed/--free apply in command-line order; the
// last --format counts. --only-fitting needs a lathe file with geometry. --help and --version end
// the reading, no file is read then. Pitches and lengths of the named options are in `unit` (a
// chart's --unit) when given, else in the lathe file's unit; a --lathe file of another unit is
// then an error. Fails with one line naming the option or the file line at fault.
result::Expected<CommandLine>
parseCommandLine(std::span<const std::string_view> args, std::istream& standardInput,
                 std::optional<lathe::LengthUnit> unit = std::nullopt);

// What a normal run needs and `commandLine` does not give: the pitch to cut or the tolerance
// that the lathe file leaves empty and no option fills. Empty when nothing is missing.
std::string missingRunInput(const CommandLine& commandLine);

} // namespace cli
