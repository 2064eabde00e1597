#include "cli/named_options.h"

#include <charconv>
#include <cmath>
#include <string>

#include "calc/box_id.h"
#include "calc/utf.h"
#include "chart/target.h"
#include "form/quoted.h"
#include "form/trimmed.h"
#include "form/value_text.h"

namespace cli {
namespace {

// How the entries of a named option are read.
enum class EntryKind {
    Verbatim, // any text, as typed
    Pitch,    // a pitch as a chart reads it
    Length,   // a length of 0 or more, optionally with mm or in
    Positive, // a positive number
};

// A named option and the run of boxes it sets, from `first` on.
struct NamedOption {
    std::string_view name;
    calc::BoxId first;
    int boxes;
    int minEntries;
    EntryKind kind;
};

constexpr NamedOption kNamedOptions[] = {
    {"--pitch", calc::Text3, 1, 1, EntryKind::Pitch},
    {"--tolerance", calc::Text4, 1, 1, EntryKind::Length},
    {"--existing", calc::Text1(0), 2, 2, EntryKind::Verbatim},
    // The window offers all boxes past the existing pair alike, so the list may fill them all.
    {"--gears", calc::Text1(2), calc::kText1Count - 2, 0, EntryKind::Positive},
    {"--settings", calc::Text2(0), calc::kText2Count, 0, EntryKind::Pitch},
    {"--spindle", calc::Text5(0), calc::kText5Count, 0, EntryKind::Positive},
};

const NamedOption* findNamedOption(std::string_view name) {
    for (const NamedOption& option : kNamedOptions)
        if (option.name == name)
            return &option;
    return nullptr;
}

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
    Entry entry{chart::shortestText(chart::targetLead(*target, unit, 1)), std::nullopt};
    if (const std::optional<lathe::PitchUnit> given = chart::givenPitchUnit(target->kind))
        entry.converted = lathe::GivenPitch{*given, target->number};
    return entry;
}

result::Expected<Entry> readLength(std::string_view text, lathe::LengthUnit unit) {
    std::string_view number = text;
    std::optional<lathe::LengthUnit> given;
    if (number.ends_with("mm") || number.ends_with("in")) {
        given = number.ends_with("mm") ? lathe::LengthUnit::Millimetre : lathe::LengthUnit::Inch;
        number.remove_suffix(2);
    }
    const std::optional<double> value = form::wholeNumber(number);
    if (!value || *value < 0)
        return result::Unexpected("takes a length of 0 or more, optionally with mm or in, not " +
                                  form::quotedValue(text));
    if (!given || *given == unit)
        return Entry{std::string(number), std::nullopt};
    const double converted = unit == lathe::LengthUnit::Millimetre
                                 ? *value * lathe::kMillimetresPerInch
                                 : *value / lathe::kMillimetresPerInch;
    return Entry{chart::shortestText(converted), std::nullopt};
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

bool isNamedOption(std::string_view option) {
    return findNamedOption(option) != nullptr;
}

result::Expected<void> applyNamedOption(const NamedOptionBoxes& boxes, std::string_view option,
                                        std::string_view value) {
    const NamedOption& named = *findNamedOption(option);
    // Valid as a whole means valid in every piece cut at an ASCII comma or blank.
    if (!calc::utf8ToUtf16(value))
        return result::Unexpected("not valid UTF-8");
    const std::vector<std::string_view> entries =
        named.boxes == 1 ? std::vector{form::trimmed(value)} : listEntries(value);
    const auto count = static_cast<int>(entries.size());
    if (count < named.minEntries || count > named.boxes) {
        const std::string wanted = named.minEntries == named.boxes
                                       ? "exactly " + std::to_string(named.boxes)
                                       : "at most " + std::to_string(named.boxes);
        return result::Unexpected("takes " + wanted + " comma-separated entries, got " +
                                  std::to_string(count));
    }
    std::vector<Entry> read;
    for (const std::string_view entry : entries) {
        // A list's empty entry empties its box, which ends the list the calculation reads.
        const bool emptyListEntry = named.boxes > 1 && entry.empty();
        result::Expected<Entry> one =
            emptyListEntry ? Entry{} : readEntry(named.kind, entry, boxes.unit);
        if (!one)
            return result::Unexpected(std::move(one).error());
        read.push_back(std::move(*one));
    }
    const bool settings = named.first.kind == calc::BoxKind::Text2;
    if (settings)
        boxes.givenSettings.clear();
    for (int i = 0; i < named.boxes; ++i) {
        const calc::BoxId box{named.first.kind, named.first.index + i};
        const auto slot = static_cast<std::size_t>(i);
        std::u16string text = i < count ? *calc::utf8ToUtf16(read[slot].text) : std::u16string();
        if (settings && i < count && read[slot].converted)
            boxes.givenSettings.push_back({i, text, *read[slot].converted});
        boxes.state.text(box) = std::move(text);
    }
    return {};
}

} // namespace cli
