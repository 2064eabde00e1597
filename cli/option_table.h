#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/command_line.h"
#include "result/expected.h"

namespace cli {

// One option of a command, as its --help shows it and as its reading applies it to `Target`.
template <class Target> struct Option {
    std::string_view names;    // as the help shows them: "--unit", "-h, --help"
    std::string_view argument; // "mm|in"; empty for an option that takes no value
    std::string_view help;     // its help, wrapped to the help's width, lines joined by "\n"
    // Applies the option's value (empty for a flag); fails with the reason. Null for --help,
    // which ends the reading.
    result::Expected<void> (*apply)(Target& target, std::string_view value);
};

// The end of most options' apply.
using result::store;

// Whether `option` ("-h", "--unit") is one of `names` ("-h, --help").
bool isNamed(std::string_view names, std::string_view option);

// Appends the help lines of one option: "  NAMES ARGUMENT", padded to `column`, then its help,
// every further line indented to `column`.
void appendOptionHelp(std::string& text, std::string_view names, std::string_view argument,
                      std::string_view help, std::size_t column);

// The help lines of `options`, in order, their help starting at `column`.
template <class Target>
std::string optionsHelp(std::span<const Option<Target>> options, std::size_t column) {
    std::string text;
    for (const Option<Target>& option : options)
        appendOptionHelp(text, option.names, option.argument, option.help, column);
    return text;
}

// What is left of a command's arguments once its own options have been applied.
struct OtherArguments {
    // The option without `apply` that ended the reading, as given ("--help", "-h", "--version");
    // empty when none did.
    std::string_view endedBy;
    std::vector<std::string_view> boxArgs; // for the normal run's reader, in order
};

// How a command refuses a value given to an option that takes none. Each keeps its own wording,
// so that no command line reads differently: the subcommands say "option --all: takes no value"
// and show their help for --help=X; the runner says "option --fixed takes no value", and for
// --help=X too.
enum class FlagValue { SubcommandWording, RunnerWording };

// Decides for an argument that is none of the table's options, by its option name ("--pitch",
// "metric-coarse"): true when the subcommand took it, false to leave it for the box options.
using OtherArgument = std::function<result::Expected<bool>(std::string_view option)>;

// Reads a command's `args`: each of `options` is applied to `target` with its value (after "="
// or the next argument), in order; any other argument goes to `takeOther`, then, if not taken, to
// the box options with the value of a box option that takes one. An option without `apply`
// (--help) ends the reading. Fails with one line naming the option at fault.
template <class Target>
result::Expected<OtherArguments> readOptions(std::span<const std::string_view> args,
                                             std::span<const Option<Target>> options,
                                             Target& target, const OtherArgument& takeOther,
                                             FlagValue flagValue = FlagValue::SubcommandWording) {
    OtherArguments others;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Not a structured binding: clang before 16 cannot capture one.
        const OptionArgument argument = splitOption(args[i]);
        const std::string_view name = argument.option;
        const std::optional<std::string_view> value = argument.value;
        const auto option = std::ranges::find_if(
            options, [name](const Option<Target>& known) { return isNamed(known.names, name); });
        if (option == options.end()) {
            const result::Expected<bool> taken = takeOther ? takeOther(name) : false;
            if (!taken)
                return result::Unexpected(taken.error());
            if (*taken)
                continue;
            others.boxArgs.push_back(args[i]);
            if (!value && isBoxOptionWithValue(name) && i + 1 < args.size())
                others.boxArgs.push_back(args[++i]);
            continue;
        }
        if (option->argument.empty() && value && flagValue == FlagValue::RunnerWording)
            return result::Unexpected("option " + std::string(name) + " takes no value");
        if (!option->apply) {
            others.endedBy = name;
            return others;
        }
        if (option->argument.empty() && value)
            return result::Unexpected("option " + std::string(name) + ": takes no value");
        if (!option->argument.empty() && !value && i + 1 == args.size())
            return result::Unexpected("option " + std::string(name) + " needs a value");
        const std::string_view given = option->argument.empty() ? std::string_view()
                                       : value                  ? *value
                                                                : args[++i];
        if (const result::Expected<void> applied = option->apply(target, given); !applied)
            return result::Unexpected("option " + std::string(name) + ": " + applied.error());
    }
    return others;
}

} // namespace cli
