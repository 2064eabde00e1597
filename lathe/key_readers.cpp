/*
 * Parses the value of each key of a lathe file into the shared KeyValues, returning a Reason that
 * names the key and the offending text when the value does not fit its grammar. Small helpers
 * split, count and range-check tooth counts; pitches go through parseGivenPitch; lengths are
 * stored as written and also recorded in KeyValues::lengths with a pointer to where they sit, so
 * the reader can convert them once the file's unit is known. Some readers depend on what earlier
 * keys left: readToothSize refuses a second tooth size, readLeadScrew takes the pitch readSettings
 * just appended, and settings and gear counts accumulate across lines.
 */
#include "lathe/key_readers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

#include "calc/utf.h"
#include "form/value_text.h"
#include "lathe/box_groups.h"
#include "lathe/written_length.h"

namespace lathe {
namespace {

// `value` is not what the key `name` takes.
result::Unexpected<Reason> notTaken(std::string_view name, std::string_view value) {
    return result::Unexpected(Reason{ReasonKind::NotTaken, std::string(name), std::string(value)});
}

// The key gives more values than its group has boxes.
result::Unexpected<Reason> tooMany(std::string_view name, std::size_t given, Group group) {
    return result::Unexpected(Reason{.kind = ReasonKind::TooMany,
                                     .key = std::string(name),
                                     .number = static_cast<int>(given),
                                     .group = group});
}

// Compares against the group's box count, so a list one longer than its boxes is refused before
// any entry is parsed.
bool moreThanBoxes(std::size_t given, Group group) {
    return given > static_cast<std::size_t>(boxGroup(group).count);
}

// The whole of `text` as a whole number from 0 to 9999: a tooth count or how many gears.
std::optional<int> parseCount(std::string_view text) {
    // std::from_chars takes no leading blank or plus sign and fails on empty text or overflow;
    // stop != end refuses trailing text, so "12a" and "12 " give nullopt, while "-3" parses but
    // then fails the range.
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value < 0 || value > 9999)
        return std::nullopt;
    return value;
}

bool isToothCount(int teeth) {
    return teeth >= kFewestTeeth && teeth <= kMostTeeth;
}

// The whole of `text` as a tooth count; else the reason, naming `entry`, the list entry it is in.
result::Expected<int, Reason> readTeeth(std::string_view name, std::string_view text,
                                        std::string_view entry) {
    // Two failures are told apart: text that is no whole number gives NotTaken, and a number
    // outside kFewestTeeth..kMostTeeth gives ToothCount. Both name `entry`, which for "20x3" is
    // the whole entry while `text` is "20".
    const std::optional<int> teeth = parseCount(text);
    if (!teeth)
        return notTaken(name, entry);
    if (!isToothCount(*teeth))
        return result::Unexpected(
            Reason{ReasonKind::ToothCount, std::string(name), std::string(entry)});
    return *teeth;
}

// The settings that `entries` give, each a PITCH, after those already read.
result::Expected<void, Reason>
readSettings(std::string_view name, const std::vector<std::string_view>& entries, KeyValues& into) {
    // The count is checked before anything is parsed, so too many entries add no setting; a bad
    // entry later in the list leaves those before it already appended.
    if (moreThanBoxes(entries.size(), Group::Settings))
        return tooMany(name, entries.size(), Group::Settings);
    for (const std::string_view entry : entries) {
        result::Expected<GivenPitch> pitch = parseGivenPitch(entry);
        if (!pitch)
            return notTaken(name, entry);
        into.settings.push_back(std::move(*pitch));
    }
    return {};
}

// The entries of the list `value` as written, each a tooth count; else the reason.
result::Expected<std::vector<std::string>, Reason> readToothCounts(std::string_view name,
                                                                   std::string_view value) {
    std::vector<std::string> texts;
    for (const std::string_view entry : form::listEntries(value)) {
        // Stops at the first entry that fails and returns its reason; the entries kept are the
        // text as listEntries gave it, not the parsed numbers.
        if (result::Expected<int, Reason> teeth = readTeeth(name, entry, entry); !teeth)
            return result::Unexpected(std::move(teeth).error());
        texts.emplace_back(entry);
    }
    return texts;
}

// module= and diametral_pitch=: a tooth size above 0 that stays usable once `inOtherUnit` gives
// it in the other unit of length.
result::Expected<double, Reason> readToothSize(std::string_view name, std::string_view value,
                                               const KeyValues& into,
                                               double (*inOtherUnit)(double)) {
    // Either tooth size already read refuses this one, a repeated module= included; `other` names
    // module when module is set, else diametral_pitch.
    if (into.module != 0 || into.diametralPitch != 0)
        return result::Unexpected(Reason{.kind = ReasonKind::Excluded,
                                         .key = std::string(name),
                                         .other = into.module != 0 ? "module" : "diametral_pitch"});
    const std::optional<double> size = form::wholeNumber(value);
    // Written as "not above 0" so that 0, negatives and NaN all fail.
    if (!size || !(*size > 0))
        return notTaken(name, value);
    // Read in one unit, the tooth size is kept in the other too: a subnormal number can lose it
    // to 0 or infinity there, and every fit would divide by it.
    if (!std::isnormal(inOtherUnit(*size)))
        return result::Unexpected(
            Reason{ReasonKind::NoToothSize, std::string(name), std::string(value)});
    return *size;
}

// Keeps `length` at `at` as written, for the reader to convert once it knows the file's unit.
void keepLength(std::string_view name, const WrittenLength& length, double& at, LengthKind kind,
                KeyValues& into) {
    // `name` is kept as a view, so it must outlive `into.lengths`; every kind but ZeroOrMore marks
    // the length as a banjo figure.
    at = length.value;
    into.lengths.push_back(
        {name, &at, std::string(length.number), length.unit, kind != LengthKind::ZeroOrMore});
}

bool takesLength(double value, LengthKind kind) {
    // Only PositiveOnBanjo refuses 0; a negative length fails every kind.
    return kind == LengthKind::PositiveOnBanjo ? value > 0 : value >= 0;
}

} // namespace

result::Expected<void, Reason> readVersion(std::string_view name, std::string_view value,
                                           KeyValues&) {
    // Compared untrimmed, so " 1" is refused.
    if (value != "1")
        return notTaken(name, value);
    return {};
}

result::Expected<void, Reason> readName(std::string_view name, std::string_view value,
                                        KeyValues& into) {
    // Kept only if calc::utf8ToUtf16 accepts it, and stored untrimmed.
    if (!calc::utf8ToUtf16(value))
        return notTaken(name, value);
    into.lathe.name = value;
    return {};
}

result::Expected<void, Reason> readUnit(std::string_view name, std::string_view value,
                                        KeyValues& into) {
    result::Expected<LengthUnit> unit = parseLengthUnit(value);
    if (!unit)
        return notTaken(name, value);
    into.lathe.unit = *unit;
    return {};
}

result::Expected<void, Reason> readLeadScrew(std::string_view name, std::string_view value,
                                             KeyValues& into) {
    // The pitch joins any settings read before it, so settings.back() below is the one read here.
    if (result::Expected<void, Reason> read = readSettings(name, {form::trimmed(value)}, into);
        !read)
        return read;
    into.pair = {"1", "1"}; // the lead screw's pitch is the pitch its own 1:1 drive gives
    into.lathe.leadScrewOnly = true;
    into.leadScrewPitch = into.settings.back();
    return {};
}

result::Expected<void, Reason> readLeadScrewPitch(std::string_view name, std::string_view value,
                                                  KeyValues& into) {
    // A later lead_screw_pitch= or lead_screw= replaces what this stores; the reason names the
    // untrimmed value.
    result::Expected<GivenPitch> pitch = parseGivenPitch(form::trimmed(value));
    if (!pitch)
        return notTaken(name, value);
    into.leadScrewPitch = std::move(*pitch);
    return {};
}

result::Expected<void, Reason> readThreadDial(std::string_view name, std::string_view value,
                                              KeyValues& into) {
    std::vector<int> gears;
    // Any count from 1 to 9999 is taken, not only tooth counts; dial.gears is replaced only once
    // every entry has passed, so a failure leaves the earlier list.
    for (const std::string_view entry : form::listEntries(value)) {
        const std::optional<int> teeth = parseCount(entry);
        if (!teeth || *teeth == 0)
            return notTaken(name, entry);
        gears.push_back(*teeth);
    }
    into.dial.gears = std::move(gears);
    return {};
}

result::Expected<void, Reason> readDialMarks(std::string_view name, std::string_view value,
                                             KeyValues& into) {
    const std::optional<int> marks = parseCount(form::trimmed(value));
    // parseCount's range, with 0 refused here, keeps the marks from 1 to 9999.
    if (!marks || *marks == 0)
        return notTaken(name, value);
    into.dial.marks = *marks;
    return {};
}

result::Expected<void, Reason> readGearbox(std::string_view name, std::string_view value,
                                           KeyValues& into) {
    return readSettings(name, form::listEntries(value), into);
}

result::Expected<void, Reason> readGearboxPair(std::string_view name, std::string_view value,
                                               KeyValues& into) {
    result::Expected<std::vector<std::string>, Reason> pair = readToothCounts(name, value);
    // Only a successful read is sized: "20,40,60" gives NotTaken for the whole value, while a bad
    // tooth count keeps the reason readToothCounts gave.
    if (pair && pair->size() != 2)
        return notTaken(name, value);
    return result::store(into.pair, std::move(pair));
}

result::Expected<void, Reason> readGearCounts(std::string_view name, std::string_view value,
                                              KeyValues& into) {
    std::vector<GearCount>& counts = into.lathe.gearCounts;
    for (const std::string_view entry : form::listEntries(value)) {
        // For "20x3" the teeth text is "20" and the count 3; with no x the whole entry is the
        // teeth and the count is 1. A count of 0 is refused.
        const std::size_t times = entry.find('x');
        const std::string_view teethText = entry.substr(0, times);
        const std::optional<int> count =
            times == std::string_view::npos ? 1 : parseCount(entry.substr(times + 1));
        if (!count || *count == 0)
            return notTaken(name, entry);
        result::Expected<int, Reason> teeth = readTeeth(name, teethText, entry);
        if (!teeth) {
            // "2x20", twenty 2-tooth gears, is two 20s written the wrong way round.
            if (teeth.error().kind == ReasonKind::ToothCount && isToothCount(*count))
                return result::Unexpected(
                    Reason{.kind = ReasonKind::SwappedCount,
                           .key = std::string(name),
                           .value = std::string(entry),
                           .other = std::to_string(*count) + "x" + std::string(teethText)});
            return result::Unexpected(std::move(teeth).error());
        }
        // Equal tooth counts merge, within one line and with gears from earlier lines, so
        // "20,20x2" holds one entry of 20 with a count of 3.
        const auto same = std::ranges::find(counts, *teeth, &GearCount::teeth);
        if (same != counts.end())
            same->count += *count;
        else
            counts.push_back({*teeth, *count});
    }
    return {};
}

result::Expected<void, Reason> readSpindleGears(std::string_view name, std::string_view value,
                                                KeyValues& into) {
    // change_gears is matched after trimming and leaves `spindles` as it was.
    if (form::trimmed(value) == kFromChangeGears) {
        into.lathe.spindleFromChangeGears = true;
        return {};
    }
    result::Expected<std::vector<std::string>, Reason> gears = readToothCounts(name, value);
    if (gears && moreThanBoxes(gears->size(), Group::Spindle))
        return tooMany(name, gears->size(), Group::Spindle);
    return result::store(into.spindles, std::move(gears));
}

result::Expected<void, Reason> readNewGears(std::string_view name, std::string_view value,
                                            KeyValues& into) {
    const std::string_view trimmed = form::trimmed(value);
    // The first ".." splits the range, so "20..40..60" fails when "40..60" is read as teeth; each
    // half is trimmed, and every reason names the whole value. Equal ends, as in "30..30", are
    // taken.
    const std::size_t dots = trimmed.find("..");
    if (dots == std::string_view::npos)
        return notTaken(name, value);
    result::Expected<int, Reason> low =
        readTeeth(name, form::trimmed(trimmed.substr(0, dots)), value);
    if (!low)
        return result::Unexpected(std::move(low).error());
    result::Expected<int, Reason> high =
        readTeeth(name, form::trimmed(trimmed.substr(dots + 2)), value);
    if (!high)
        return result::Unexpected(std::move(high).error());
    if (*low > *high)
        return notTaken(name, value);
    into.lathe.newGears = std::pair(*low, *high);
    return {};
}

result::Expected<void, Reason> readStuds(std::string_view name, std::string_view value,
                                         KeyValues& into) {
    // Exact text, untrimmed.
    if (value != "1" && value != "2")
        return notTaken(name, value);
    into.lathe.studs = value == "1" ? 1 : 2;
    return {};
}

result::Expected<void, Reason> readModule(std::string_view name, std::string_view value,
                                          KeyValues& into) {
    // A module in millimetres is checked in inches: 2.54 mm gives 0.1.
    return result::store(into.module, readToothSize(name, value, into, [](double millimetres) {
                             return millimetres / kMillimetresPerInch;
                         }));
}

result::Expected<void, Reason> readDiametralPitch(std::string_view name, std::string_view value,
                                                  KeyValues& into) {
    // A diametral pitch is checked as a module in millimetres: 10 per inch gives 2.54.
    return result::store(into.diametralPitch, readToothSize(name, value, into, [](double perInch) {
                             return kMillimetresPerInch / perInch;
                         }));
}

result::Expected<void, Reason> readOneLength(std::string_view name, std::string_view value,
                                             KeyValues& into, double& at, LengthKind kind) {
    const std::optional<WrittenLength> length = readWrittenLength(value);
    // The length must read as a whole and suit `kind`; only then is it stored and recorded.
    if (!length || !takesLength(length->value, kind))
        return notTaken(name, value);
    keepLength(name, *length, at, kind, into);
    return {};
}

result::Expected<void, Reason> readLengthRange(std::string_view name, std::string_view value,
                                               KeyValues& into, LengthRange& at, LengthKind kind) {
    const std::size_t dots = value.find("..");
    if (dots == std::string_view::npos) {
        if (result::Expected<void, Reason> one = readOneLength(name, value, into, at.low, kind);
            !one)
            return one;
        // A single length is a range of one: high takes low's value, and the record readOneLength
        // just pushed is copied and pointed at high so both ends are converted.
        at.high = at.low;
        into.lengths.push_back(into.lengths.back());
        into.lengths.back().at = &at.high;
        return {};
    }
    std::optional<WrittenLength> low = readWrittenLength(value.substr(0, dots));
    const std::optional<WrittenLength> high = readWrittenLength(value.substr(dots + 2));
    // A unit written only after HIGH is LOW's too: "1..2mm" makes both mm, while "1mm..2" and
    // "1in..2mm" differ and are refused.
    if (low && high && !low->unit)
        low->unit = high->unit;
    // With the units equal, the numbers compare directly; LOW is the only end tested against
    // `kind`, as HIGH is not below it.
    if (!low || !high || low->unit != high->unit || low->value > high->value ||
        !takesLength(low->value, kind))
        return notTaken(name, value);
    keepLength(name, *low, at.low, kind, into);
    keepLength(name, *high, at.high, kind, into);
    return {};
}

} // namespace lathe
