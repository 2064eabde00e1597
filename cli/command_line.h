#pragma once

#include <istream>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/form_state.h"
#include "lathe/lathe_file.h"
#include "output/format.h"
#include "output/run_record.h"
#include "result/expected.h"

namespace cli {

// What the runner was asked to do.
struct CommandLine {
    calc::FormState state; // the design values with every option applied
    std::string latheName; // of the --lathe file, UTF-8
    lathe::LengthUnit unit = lathe::LengthUnit::Millimetre; // of the --lathe file
    output::FitCheck fitCheck; // the --lathe file's geometry, when it has one, and --only-fitting
    output::Format format = output::Format::Text; // Text, Json or Csv
    bool showHelp = false;
    bool showVersion = false;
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
// the reading, no file is read then. Fails with one line naming the option or the file line at
// fault.
result::Expected<CommandLine> parseCommandLine(std::span<const std::string_view> args,
                                               std::istream& standardInput);

} // namespace cli
