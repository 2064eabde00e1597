#include "cli/runner_options.h"

#include <algorithm>

#include "calc/box_id.h"
#include "cli/named_options.h"
#include "cli/output_format.h"
#include "form/file_content.h"
#include "form/form_reader.h"

namespace cli {
namespace {

using result::Expected;

// A step of the first reading, which sorts out the files and the output; the second skips it.
template <Expected<void> (*step)(RunnerOptions&, std::string_view)>
Expected<void> sortingOut(RunnerOptions& options, std::string_view value) {
    return options.boxes ? Expected<void>() : step(options, value);
}

// A step of the second reading, which sets the boxes over the files; the first only takes the
// option's value.
template <Expected<void> (*step)(CommandLine&, std::string_view)>
Expected<void> settingBoxes(RunnerOptions& options, std::string_view value) {
    return options.boxes ? step(*options.boxes, value) : Expected<void>();
}

// Refuses standard input as `path` when a file before it already reads it.
Expected<void> refuseStandardInputTwice(const RunnerOptions& options, std::string_view path) {
    if (path == form::kStandardInputPath &&
        (options.latheFile == form::kStandardInputPath ||
         std::ranges::find(options.formFiles, form::kStandardInputPath) != options.formFiles.end()))
        return result::Unexpected("standard input can be read only once");
    return {};
}

Expected<void> addLatheFile(RunnerOptions& options, std::string_view path) {
    if (Expected<void> once = refuseStandardInputTwice(options, path); !once)
        return once;
    if (options.latheFile)
        return result::Unexpected("one lathe file only");
    options.latheFile = path;
    return {};
}

Expected<void> addFormFile(RunnerOptions& options, std::string_view path) {
    if (Expected<void> once = refuseStandardInputTwice(options, path); !once)
        return once;
    options.formFiles.push_back(path);
    return {};
}

Expected<void> chooseFormat(RunnerOptions& options, std::string_view value) {
    using enum output::Format;
    return store(options.format, parseFormat(value, {Text, Json, Csv}));
}

Expected<void> keepOnlyFitting(RunnerOptions& options, std::string_view) {
    options.onlyFitting = true;
    return {};
}

// Sets the box NAME to TEXT as --set NAME=TEXT says.
Expected<void> setBox(CommandLine& commandLine, std::string_view assignment) {
    // A settings box typed over holds what is typed, however close to the pitch given before.
    const std::optional<calc::BoxId> box =
        calc::parseControlName(assignment.substr(0, assignment.find('=')));
    if (box && box->kind == calc::BoxKind::Text2)
        std::erase_if(commandLine.lathe.givenSettings,
                      [&](const lathe::GivenSetting& given) { return given.box == box->index; });
    return form::applyAssignment(commandLine.lathe.boxes, assignment);
}

// Fills the boxes of `run` from a named option's value, in the unit of the lathe file.
template <const BoxRun& run>
Expected<void> fillRun(CommandLine& commandLine, std::string_view value) {
    return fillBoxRun(
        {commandLine.lathe.boxes, commandLine.lathe.unit, commandLine.lathe.givenSettings}, run,
        value);
}

// --fixed or --free: whether the existing lead-screw-side gear stays.
template <bool fixed> Expected<void> setCheck1(CommandLine& commandLine, std::string_view) {
    commandLine.lathe.boxes.check1 = fixed;
    return {};
}

constexpr BoxRun kPitch{calc::Text3, 1, 1, EntryKind::Pitch};
constexpr BoxRun kTolerance{calc::Text4, 1, 1, EntryKind::Length};
constexpr BoxRun kExisting{calc::Text1(0), 2, 2, EntryKind::Verbatim};
// The window offers all boxes past the existing pair alike, so the list may fill them all.
constexpr BoxRun kGears{calc::Text1(2), calc::kText1Count - 2, 0, EntryKind::Positive};
constexpr BoxRun kSettings{calc::Text2(0), calc::kText2Count, 0, EntryKind::Pitch};
constexpr BoxRun kSpindle{calc::Text5(0), calc::kText5Count, 0, EntryKind::Positive};

// The box options, then the output options from --format on.
constexpr Option<RunnerOptions> kRunnerOptions[] = {
    {"--lathe", "FILE",
     "read a lathe file (see below; \"-\" for standard input):\n"
     "its boxes, its length unit and its geometry; once only",
     sortingOut<addLatheFile>},
    {"--form", "FILE",
     "read NAME=TEXT lines from FILE (\"-\" for standard input,\n"
     "which can be given once); may be given more than once",
     sortingOut<addFormFile>},
    {"--set", "NAME=TEXT", "set the box NAME to TEXT exactly as typed", settingBoxes<setBox>},
    {"--pitch", "PITCH", "the pitch to cut (Text3)", settingBoxes<fillRun<kPitch>>},
    {"--tolerance", "LENGTH", "the tolerance on the pitch (Text4), 0 or more",
     settingBoxes<fillRun<kTolerance>>},
    {"--existing", "S,L",
     "the gears the lathe carries now: spindle side S and\n"
     "lead-screw side L (Text1(0), Text1(1)); S may be empty",
     settingBoxes<fillRun<kExisting>>},
    {"--gears", "LIST",
     "the change gears on hand (Text1(2) to Text1(25), up to\n"
     "24 numbers; the calculation reads the first 22)",
     settingBoxes<fillRun<kGears>>},
    {"--settings", "LIST",
     "the pitches of the lathe's settings (Text2(0) to\n"
     "Text2(8), up to 9 PITCHes)",
     settingBoxes<fillRun<kSettings>>},
    {"--spindle", "LIST",
     "candidate spindle-side gears (Text5(0) to Text5(2), up\n"
     "to 3 numbers)",
     settingBoxes<fillRun<kSpindle>>},
    {"--fixed", "", "keep the existing lead-screw-side gear (Check1 = 1)",
     settingBoxes<setCheck1<true>>},
    {"--free", "", "let a change gear drive the lead screw (Check1 = 0)",
     settingBoxes<setCheck1<false>>},
    {"--format", "FORMAT",
     "text (the default): the report as the report box holds\n"
     "it; json or csv: the listed trains and the outcome, see\n"
     "below; the last --format given counts",
     sortingOut<chooseFormat>},
    {"--only-fitting", "",
     "JSON and CSV list only the trains that fit on the lathe;\n"
     "needs a --lathe file with geometry and --format json or\n"
     "csv (the text report is the report box's, which lists\n"
     "every train)",
     sortingOut<keepOnlyFitting>},
    {"-h, --help", "", "show this text and exit", nullptr},
    {"--version", "", "show the version and exit", nullptr},
};
constexpr auto kBoxOptionCount = static_cast<std::size_t>(
    std::ranges::find(kRunnerOptions, "--format", &Option<RunnerOptions>::names) -
    std::ranges::begin(kRunnerOptions));

} // namespace

std::span<const Option<RunnerOptions>> boxOptions() {
    return std::span(kRunnerOptions).first(kBoxOptionCount);
}

std::span<const Option<RunnerOptions>> outputOptions() {
    return std::span(kRunnerOptions).subspan(kBoxOptionCount);
}

std::span<const Option<RunnerOptions>> runnerOptions() {
    return kRunnerOptions;
}

} // namespace cli
