#include "command_line.h"

#include "form_reader.h"

#include "calc/box_id.h"
#include "calc/utf.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <vector>

namespace cli {
namespace {

constexpr std::string_view kStandardInputName = "-";

// A named option that sets a run of boxes from one value: a single box takes the value as its
// text, a longer run takes a comma-separated list and empties the boxes the list does not reach.
struct BoxOption {
    std::string_view name;
    calc::BoxId first;
    int boxes;
    int minEntries;
};

constexpr BoxOption kBoxOptions[] = {
    {"--pitch", calc::Text3, 1, 1},
    {"--tolerance", calc::Text4, 1, 1},
    {"--existing", calc::Text1(0), 2, 2},
    {"--gears", calc::Text1(2), calc::kText1Count - 2, 0},
    {"--settings", calc::Text2(0), calc::kText2Count, 0},
    {"--spindle", calc::Text5(0), calc::kText5Count, 0},
};

// An option that sets boxes, kept until the form files have been applied.
struct Setting {
    std::string_view option;
    std::string_view value;
};

const BoxOption* findBoxOption(std::string_view name) {
    for (const BoxOption& option : kBoxOptions)
        if (option.name == name)
            return &option;
    return nullptr;
}

bool takesValue(std::string_view option) {
    return option == "--form" || option == "--set" || findBoxOption(option) != nullptr;
}

bool isFlag(std::string_view option) {
    return option == "--fixed" || option == "--free" || option == "--help" || option == "-h";
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The trimmed entries of a comma-separated list; an empty list has none.
std::vector<std::string_view> listEntries(std::string_view list) {
    std::vector<std::string_view> entries;
    if (trimmed(list).empty())
        return entries;
    for (std::size_t start = 0;;) {
        const std::size_t comma = list.find(',', start);
        entries.push_back(trimmed(list.substr(start, comma - start)));
        if (comma == std::string_view::npos)
            return entries;
        start = comma + 1;
    }
}

std::optional<std::string> applyBoxOption(calc::FormState& state, const BoxOption& option,
                                          std::string_view value) {
    if (!calc::utf8ToUtf16(value))
        return "not valid UTF-8";
    if (option.boxes == 1) {
        state.text(option.first) = *calc::utf8ToUtf16(trimmed(value));
        return std::nullopt;
    }
    const std::vector<std::string_view> entries = listEntries(value);
    const auto count = static_cast<int>(entries.size());
    if (count < option.minEntries || count > option.boxes) {
        const std::string wanted = option.minEntries == option.boxes
                                       ? "exactly " + std::to_string(option.boxes)
                                       : "at most " + std::to_string(option.boxes);
        return "takes " + wanted + " comma-separated entries, got " + std::to_string(count);
    }
    for (int i = 0; i < option.boxes; ++i) {
        const calc::BoxId box{option.first.kind, option.first.index + i};
        state.text(box) =
            i < count ? *calc::utf8ToUtf16(entries[static_cast<std::size_t>(i)]) : std::u16string();
    }
    return std::nullopt;
}

std::optional<std::string> applySetting(calc::FormState& state, const Setting& setting) {
    if (setting.option == "--fixed" || setting.option == "--free") {
        state.check1 = setting.option == "--fixed";
        return std::nullopt;
    }
    if (setting.option == "--set")
        return applyAssignment(state, setting.value);
    return applyBoxOption(state, *findBoxOption(setting.option), setting.value);
}

// The whole content of `stream`; nothing when reading failed (errno tells why).
std::optional<std::string> readAll(std::istream& stream) {
    std::string content;
    std::array<char, 65536> buffer{};
    while (stream.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) ||
           stream.gcount() > 0)
        content.append(buffer.data(), static_cast<std::size_t>(stream.gcount()));
    if (stream.bad())
        return std::nullopt;
    return content;
}

std::optional<std::string> applyFormFile(calc::FormState& state, std::string_view path,
                                         std::istream& standardInput) {
    const bool fromStandardInput = path == kStandardInputName;
    const std::string name = fromStandardInput ? "standard input" : "\"" + std::string(path) + "\"";
    errno = 0;
    std::ifstream file;
    if (!fromStandardInput)
        file.open(std::string(path), std::ios::binary);
    std::istream& stream = fromStandardInput ? standardInput : file;
    const std::optional<std::string> content = stream ? readAll(stream) : std::nullopt;
    if (!content)
        return "cannot read " + name + (errno != 0 ? ": " + std::string(std::strerror(errno)) : "");
    if (std::optional<std::string> error = readForm(state, *content))
        return name + ", " + *error;
    return std::nullopt;
}

// The arguments sorted by when they apply.
struct Plan {
    std::vector<std::string_view> formFiles;
    std::vector<Setting> settings;
    bool showHelp = false;
};

// Splits "--name=value" and "--name value" apart and sorts the options into `plan`; stops at
// --help. Returns the first argument error.
std::optional<std::string> makePlan(std::span<const std::string_view> args, Plan& plan) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view option = args[i];
        std::optional<std::string_view> value;
        if (const std::size_t equals = option.find('=');
            option.starts_with("--") && equals != std::string_view::npos) {
            value = option.substr(equals + 1);
            option = option.substr(0, equals);
        }
        if (isFlag(option)) {
            if (value)
                return "option " + std::string(option) + " takes no value";
            if (option == "--help" || option == "-h") {
                plan.showHelp = true;
                return std::nullopt;
            }
            plan.settings.push_back({option, {}});
            continue;
        }
        if (!takesValue(option))
            return (option.starts_with('-') ? "unknown option \"" : "unexpected argument \"") +
                   std::string(option) + "\"";
        if (!value) {
            if (i + 1 == args.size())
                return "option " + std::string(option) + " needs a value";
            value = args[++i];
        }
        if (option != "--form") {
            plan.settings.push_back({option, *value});
            continue;
        }
        if (*value == kStandardInputName &&
            std::ranges::find(plan.formFiles, kStandardInputName) != plan.formFiles.end())
            return "option --form: standard input can be read only once";
        plan.formFiles.push_back(*value);
    }
    return std::nullopt;
}

} // namespace

CommandLine parseCommandLine(std::span<const std::string_view> args, std::istream& standardInput) {
    CommandLine result;
    Plan plan;
    if (std::optional<std::string> error = makePlan(args, plan)) {
        result.error = *error;
        return result;
    }
    result.showHelp = plan.showHelp;
    if (plan.showHelp)
        return result;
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
