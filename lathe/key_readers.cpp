#include "lathe/key_readers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

#include "calc/utf.h"
#include "form/quoted.h"
#include "form/value_text.h"
#include "lathe/box_groups.h"

namespace lathe {
namespace {

// "NAME takes TAKES, not VALUE": the value that does not read and what the key takes instead.
result::Unexpected<std::string> rejected(std::string_view name, std::string_view takes,
                                         std::string_view value) {
    return result::Unexpected(std::string(name) + " takes " + std::string(takes) + ", not " +
                              form::quotedValue(value));
}

// The key gives more values than its group has boxes.
result::Unexpected<std::string> tooLong(std::string_view name, std::size_t given,
                                        std::string_view what, Group group) {
    const BoxGroup& boxes = boxGroup(group);
    return result::Unexpected(std::string(name) + " gives " + std::to_string(given) + " " +
                              std::string(what) + "; " + std::string(boxes.name) + " have " +
                              std::to_string(boxes.count) + " boxes");
}

bool moreThanBoxes(std::size_t given, Group group) {
    return given > static_cast<std::size_t>(boxGroup(group).count);
}

// The whole of `text` as a whole number from 1 to 9999: a tooth count or how many gears.
std::optional<int> parseCount(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value < 1 || value > 9999)
        return std::nullopt;
    return value;
}

// "LOW..HIGH" with LOW <= HIGH, or a single number for a range of one length; every number
// 0 or more (above 0 when `positive`).
std::optional<LengthRange> parseRange(std::string_view text, bool positive) {
    const std::size_t dots = text.find("..");
    const std::optional<double> low = form::wholeNumber(text.substr(0, dots));
    const std::optional<double> high =
        dots == std::string_view::npos ? low : form::wholeNumber(text.substr(dots + 2));
    if (!low || !high || *low > *high || *low < 0 || (positive && *low == 0))
        return std::nullopt;
    return LengthRange{*low, *high};
}

// The settings that `entries` give, each a PITCH, after those already read.
result::Expected<void> readSettings(std::string_view name,
                                    const std::vector<std::string_view>& entries, KeyValues& into) {
    if (moreThanBoxes(entries.size(), Group::Settings))
        return tooLong(name, entries.size(), "settings", Group::Settings);
    for (const std::string_view entry : entries) {
        result::Expected<GivenPitch> pitch = parseGivenPitch(entry);
        if (!pitch)
            return result::Unexpected(std::string(name) + " " + pitch.error());
        into.settings.push_back(std::move(*pitch));
    }
    return {};
}

// The entries of the list `value` as written, each a tooth count; else the reason, with `takes`
// for what the key takes.
result::Expected<std::vector<std::string>>
readToothCounts(std::string_view name, std::string_view value, std::string_view takes) {
    std::vector<std::string> texts;
    for (const std::string_view entry : form::listEntries(value)) {
        if (!parseCount(entry))
            return rejected(name, takes, entry);
        texts.emplace_back(entry);
    }
    return texts;
}

// module= and diametral_pitch=: a tooth size above 0 that stays usable once `inOtherUnit` gives
// it in the other unit of length.
result::Expected<double> readToothSize(std::string_view name, std::string_view value,
                                       const KeyValues& into, double (*inOtherUnit)(double)) {
    if (into.module != 0 || into.diametralPitch != 0)
        return result::Unexpected("module and diametral_pitch exclude each other");
    result::Expected<double> size = readOneLength(name, value, true);
    // Read in one unit, the tooth size is kept in the other too: a subnormal number can lose it
    // to 0 or infinity there, and every fit would divide by it.
    if (size && !std::isnormal(inOtherUnit(*size)))
        return result::Unexpected(std::string(name) + " " + form::quotedValue(value) +
                                  " gives no usable tooth size");
    return size;
}

} // namespace

result::Expected<void> readVersion(std::string_view name, std::string_view value, KeyValues&) {
    if (value != "1")
        return rejected(name, "1, the only format version this program reads", value);
    return {};
}

result::Expected<void> readName(std::string_view, std::string_view value, KeyValues& into) {
    if (!calc::utf8ToUtf16(value))
        return result::Unexpected("not valid UTF-8");
    into.lathe.name = value;
    return {};
}

result::Expected<void> readUnit(std::string_view name, std::string_view value, KeyValues& into) {
    result::Expected<LengthUnit> unit = parseLengthUnit(value);
    if (!unit)
        return result::Unexpected(std::string(name) + " " + unit.error());
    into.lathe.unit = *unit;
    return {};
}

result::Expected<void> readLeadScrew(std::string_view name, std::string_view value,
                                     KeyValues& into) {
    if (result::Expected<void> read = readSettings(name, {form::trimmed(value)}, into); !read)
        return read;
    into.pair = {"1", "1"}; // the lead screw's pitch is the pitch its own 1:1 drive gives
    into.lathe.leadScrewOnly = true;
    into.leadScrewPitch = into.settings.back();
    return {};
}

result::Expected<void> readLeadScrewPitch(std::string_view name, std::string_view value,
                                          KeyValues& into) {
    result::Expected<GivenPitch> pitch = parseGivenPitch(form::trimmed(value));
    if (!pitch)
        return result::Unexpected(std::string(name) + " " + pitch.error());
    into.leadScrewPitch = std::move(*pitch);
    return {};
}

result::Expected<void> readThreadDial(std::string_view name, std::string_view value,
                                      KeyValues& into) {
    std::vector<int> gears;
    for (const std::string_view entry : form::listEntries(value)) {
        const std::optional<int> teeth = parseCount(entry);
        if (!teeth)
            return rejected(name, "tooth counts", entry);
        gears.push_back(*teeth);
    }
    into.dial.gears = std::move(gears);
    return {};
}

result::Expected<void> readDialMarks(std::string_view name, std::string_view value,
                                     KeyValues& into) {
    const std::optional<int> marks = parseCount(form::trimmed(value));
    if (!marks)
        return rejected(name, "a whole number of marks from 1 to 9999", value);
    into.dial.marks = *marks;
    return {};
}

result::Expected<void> readGearbox(std::string_view name, std::string_view value, KeyValues& into) {
    return readSettings(name, form::listEntries(value), into);
}

result::Expected<void> readGearboxPair(std::string_view name, std::string_view value,
                                       KeyValues& into) {
    result::Expected<std::vector<std::string>> pair =
        readToothCounts(name, value, "two tooth counts");
    if (pair && pair->size() != 2)
        return rejected(name, "two tooth counts, S,L", value);
    return result::store(into.pair, std::move(pair));
}

result::Expected<void> readGearCounts(std::string_view name, std::string_view value,
                                      KeyValues& into) {
    std::vector<GearCount>& counts = into.lathe.gearCounts;
    for (const std::string_view entry : form::listEntries(value)) {
        const std::size_t times = entry.find('x');
        const std::optional<int> teeth = parseCount(entry.substr(0, times));
        const std::optional<int> count =
            times == std::string_view::npos ? 1 : parseCount(entry.substr(times + 1));
        if (!teeth || !count)
            return rejected(name, "tooth counts, each with xCOUNT when there are more", entry);
        const auto same = std::ranges::find(counts, *teeth, &GearCount::teeth);
        if (same != counts.end())
            same->count += *count;
        else
            counts.push_back({*teeth, *count});
    }
    if (moreThanBoxes(counts.size(), Group::ChangeGears))
        return tooLong(name, counts.size(), "tooth counts", Group::ChangeGears);
    return {};
}

result::Expected<void> readSpindleGears(std::string_view name, std::string_view value,
                                        KeyValues& into) {
    if (form::trimmed(value) == kFromChangeGears) {
        into.lathe.spindleFromChangeGears = true;
        return {};
    }
    result::Expected<std::vector<std::string>> gears =
        readToothCounts(name, value, "tooth counts or change_gears");
    if (gears && moreThanBoxes(gears->size(), Group::Spindle))
        return tooLong(name, gears->size(), "gears", Group::Spindle);
    return result::store(into.spindles, std::move(gears));
}

result::Expected<void> readStuds(std::string_view name, std::string_view value, KeyValues& into) {
    if (value != "1" && value != "2")
        return rejected(name, "1 or 2", value);
    into.lathe.studs = value == "1" ? 1 : 2;
    return {};
}

result::Expected<void> readModule(std::string_view name, std::string_view value, KeyValues& into) {
    return result::store(into.module, readToothSize(name, value, into, [](double millimetres) {
                             return millimetres / kMillimetresPerInch;
                         }));
}

result::Expected<void> readDiametralPitch(std::string_view name, std::string_view value,
                                          KeyValues& into) {
    return result::store(into.diametralPitch, readToothSize(name, value, into, [](double perInch) {
                             return kMillimetresPerInch / perInch;
                         }));
}

result::Expected<double> readOneLength(std::string_view name, std::string_view value,
                                       bool positive) {
    const std::optional<LengthRange> range = parseRange(value, positive);
    if (!range || range->low != range->high)
        return rejected(name, positive ? "a number greater than 0" : "a number of 0 or more",
                        value);
    return range->low;
}

result::Expected<LengthRange> readLengthRange(std::string_view name, std::string_view value,
                                              bool positive) {
    const std::optional<LengthRange> range = parseRange(value, positive);
    if (!range)
        return rejected(name,
                        positive ? "a length greater than 0, or LOW..HIGH"
                                 : "LOW..HIGH, lengths of 0 or more with LOW <= HIGH",
                        value);
    return *range;
}

} // namespace lathe
