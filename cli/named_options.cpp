#include "cli/named_options.h"

#include <optional>
#include <string>

#include "calc/box_id.h"
#include "calc/utf.h"
#include "chart/target.h"
#include "form/quoted.h"
#include "form/shortest_number.h"
#include "form/trimmed.h"
#include "form/value_text.h"
#include "lathe/written_length.h"

namespace cli {
namespace {

// The entries of a comma-separated list; a list of blanks only has none, which empties the boxes.
std::vector<std::string_view> listEntries(std::string_view list) {
    if (form::trimmed(list).empty())
        return {};
    return form::listEntries(list);
}

// What a read entry puts into its box, and the exact pitch behind it when it was converted.
struct Entry {
    std::string text;
    std::optional<lathe::GivenPitch> converted;
};

result::Expected<Entry> readPitch(std::string_view text, lathe::LengthUnit unit) {
    const result::Expected<chart::Target> target = chart::parseTarget(text);
    if (!target)
        return result::Unexpected(
            "takes pitches greater than 0, such as 1.5, 13tpi, 0.0625in or m1.5, not " +
            form::quotedValue(text));
    // A bare number is in the lathe's unit, as the box would read it; a chart reads it as mm.
    const bool bare = target->number.size() == text.size();
    const bool mm = unit == lathe::LengthUnit::Millimetre;
    if (bare || (target->kind == chart::PitchKind::Millimetre && mm) ||
        (target->kind == chart::PitchKind::Inch && !mm))
        return Entry{target->number, std::nullopt};
    Entry entry{form::shortestNumber(chart::targetLead(*target, unit, 1)), std::nullopt};
    if (const std::optional<lathe::PitchUnit> given = chart::givenPitchUnit(target->kind))
        entry.converted = lathe::GivenPitch{*given, target->number};
    return entry;
}

result::Expected<Entry> readLength(std::string_view text, lathe::LengthUnit unit) {
    const std::optional<lathe::WrittenLength> length = lathe::readWrittenLength(text);
    if (!length || length->value < 0)
        return result::Unexpected("takes a length of 0 or more, optionally with mm or in, not " +
                                  form::quotedValue(text));
    if (!length->unit || *length->unit == unit)
        return Entry{std::string(length->number), std::nullopt};
    return Entry{form::shortestNumber(length->in(unit)), std::nullopt};
}

result::Expected<Entry> readEntry(EntryKind kind, std::string_view text, lathe::LengthUnit unit) {
    switch (kind) {
    case EntryKind::Pitch:
        return readPitch(text, unit);
    case EntryKind::Length:
        return readLength(text, unit);
    case EntryKind::Positive:
        if (const std::optional<double> value = form::wholeNumber(text); !value || !(*value > 0))
            return result::Unexpected("takes positive numbers, not " + form::quotedValue(text));
        break;
    case EntryKind::Verbatim:
        break;
    }
    return Entry{std::string(text), std::nullopt};
}

} // namespace

result::Expected<void> fillBoxRun(const NamedOptionBoxes& boxes, const BoxRun& run,
                                  std::string_view value) {
    // Valid as a whole means valid in every piece cut at an ASCII comma or blank.
    if (!calc::utf8ToUtf16(value))
        return result::Unexpected("not valid UTF-8");
    const std::vector<std::string_view> entries =
        run.boxes == 1 ? std::vector{form::trimmed(value)} : listEntries(value);
    const auto count = static_cast<int>(entries.size());
    if (count < run.minEntries || count > run.boxes) {
        const std::string wanted = run.minEntries == run.boxes
                                       ? "exactly " + std::to_string(run.boxes)
                                       : "at most " + std::to_string(run.boxes);
        return result::Unexpected("takes " + wanted + " comma-separated entries, got " +
                                  std::to_string(count));
    }
    std::vector<Entry> read;
    for (const std::string_view entry : entries) {
        // A list's empty entry empties its box, which ends the list the calculation reads.
        const bool emptyListEntry = run.boxes > 1 && entry.empty();
        result::Expected<Entry> one =
            emptyListEntry ? Entry{} : readEntry(run.kind, entry, boxes.unit);
        if (!one)
            return result::Unexpected(std::move(one).error());
        read.push_back(std::move(*one));
    }
    const bool settings = run.first.kind == calc::BoxKind::Text2;
    if (settings)
        boxes.givenSettings.clear();
    for (int i = 0; i < run.boxes; ++i) {
        const calc::BoxId box{run.first.kind, run.first.index + i};
        const auto slot = static_cast<std::size_t>(i);
        std::u16string text = i < count ? *calc::utf8ToUtf16(read[slot].text) : std::u16string();
        if (settings && i < count && read[slot].converted)
            boxes.givenSettings.push_back({i, text, *read[slot].converted});
        boxes.state.text(box) = std::move(text);
    }
    return {};
}

} // namespace cli
