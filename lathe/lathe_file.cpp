#include "lathe/lathe_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include "calc/box_id.h"
#include "calc/utf.h"
#include "form/quoted.h"
#include "form/value_text.h"

namespace lathe {
namespace {

enum class Key {
    Version,
    Name,
    Unit,
    LeadScrew,
    Gearbox,
    GearboxPair,
    Gears,
    SpindleGears,
    Module,
    DiametralPitch,
    StudDistance,
    BanjoSlot,
    StudClearance,
    LeadScrewClearance,
    Backlash,
};

constexpr std::array<std::pair<std::string_view, Key>, 15> kKeys = {{
    {"version", Key::Version},
    {"name", Key::Name},
    {"unit", Key::Unit},
    {"lead_screw", Key::LeadScrew},
    {"gearbox", Key::Gearbox},
    {"gearbox_pair", Key::GearboxPair},
    {"gears", Key::Gears},
    {"spindle_gears", Key::SpindleGears},
    {"module", Key::Module},
    {"diametral_pitch", Key::DiametralPitch},
    {"stud_distance", Key::StudDistance},
    {"banjo_slot", Key::BanjoSlot},
    {"stud_clearance", Key::StudClearance},
    {"lead_screw_clearance", Key::LeadScrewClearance},
    {"backlash", Key::Backlash},
}};

constexpr std::string_view kChangeGearsWord = "change_gears";

bool isGeometryKey(Key key) {
    return key >= Key::Module;
}

// The groups of boxes that a lathe file owns whole once it fills any of their boxes.
enum class Group { ExistingPair, ChangeGears, Settings, Spindle };

struct GroupInfo {
    std::string_view name;
    calc::BoxId first;
    int boxes;
};

constexpr std::array<GroupInfo, 4> kGroups = {{
    {"the existing pair", calc::Text1(0), 2},
    {"the change gears", calc::Text1(2), calc::kText1Count - 2},
    {"the settings", calc::Text2(0), calc::kText2Count},
    {"the spindle-side gears", calc::Text5(0), calc::kText5Count},
}};

const GroupInfo& info(Group group) {
    return kGroups[static_cast<std::size_t>(group)];
}

std::optional<Group> groupOf(calc::BoxId box) {
    switch (box.kind) {
    case calc::BoxKind::Text1:
        return box.index < 2 ? Group::ExistingPair : Group::ChangeGears;
    case calc::BoxKind::Text2:
        return Group::Settings;
    case calc::BoxKind::Text5:
        return Group::Spindle;
    default:
        return std::nullopt;
    }
}

// The groups a key fills.
std::vector<Group> groupsOf(Key key) {
    switch (key) {
    case Key::LeadScrew:
        return {Group::Settings, Group::ExistingPair};
    case Key::Gearbox:
        return {Group::Settings};
    case Key::GearboxPair:
        return {Group::ExistingPair};
    case Key::Gears:
        return {Group::ChangeGears};
    case Key::SpindleGears:
        return {Group::Spindle};
    default:
        return {};
    }
}

// A key is lowercase ASCII and "_"; anything else on the left of "=" is a control name.
bool looksLikeKey(std::string_view name) {
    return !name.empty() &&
           std::ranges::all_of(name, [](char c) { return (c >= 'a' && c <= 'z') || c == '_'; });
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
// at least `least` (and above it when `strict`).
std::optional<LengthRange> parseRange(std::string_view text, double least, bool strict) {
    const std::size_t dots = text.find("..");
    const std::optional<double> low = form::wholeNumber(text.substr(0, dots));
    const std::optional<double> high =
        dots == std::string_view::npos ? low : form::wholeNumber(text.substr(dots + 2));
    if (!low || !high || *low > *high || *low < least || (strict && *low == least))
        return std::nullopt;
    return LengthRange{*low, *high};
}

std::string tooLong(std::string_view key, std::size_t given, std::string_view what, Group group) {
    return std::string(key) + " gives " + std::to_string(given) + " " + std::string(what) + "; " +
           std::string(info(group).name) + " have " + std::to_string(info(group).boxes) + " boxes";
}

// The keys' values as read, turned into the lathe once every line is in.
class Reader {
public:
    std::optional<std::string> readLine(int lineNumber, std::string_view line);
    result::Expected<Lathe, form::LineError> finish();

private:
    std::optional<std::string> readBoxLine(int lineNumber, std::string_view line);
    std::optional<std::string> claimGroups(Key key, std::string_view name, int lineNumber);
    std::optional<std::string> readKey(Key key, std::string_view name, std::string_view value);
    std::optional<std::string> readGearboxKey(Key key, std::string_view name,
                                              std::string_view value);
    std::optional<std::string> readGearKey(Key key, std::string_view name, std::string_view value);
    result::Expected<void, form::LineError> finishGeometry();
    void fillGroups();
    void fill(Group group, const std::vector<std::string>& texts);

    int& keyLine(Key key) { return m_keyLine[static_cast<std::size_t>(key)]; }

    Lathe m_lathe;
    std::array<int, kKeys.size()> m_keyLine{}; // the line each key stood on; 0 when absent
    std::array<bool, calc::kInputBoxCount> m_named{};
    struct Claim {
        int line = 0;
        std::string what; // the key or the box line that filled the group first
    };
    std::array<Claim, kGroups.size()> m_keyClaim;
    std::array<Claim, kGroups.size()> m_boxClaim;
    double m_module = 0;         // in millimetres
    double m_diametralPitch = 0; // per inch
    Geometry m_geometry;         // lengths as the file gives them
    std::vector<GivenPitch> m_settings;
    std::vector<std::string> m_pair;
    std::vector<std::string> m_spindles;
};

std::optional<std::string> Reader::readLine(int lineNumber, std::string_view line) {
    const std::size_t equals = line.find('=');
    const std::string_view name = line.substr(0, equals);
    if (equals == std::string_view::npos || !looksLikeKey(name))
        return readBoxLine(lineNumber, line);
    const auto entry = std::ranges::find(kKeys, name, &std::pair<std::string_view, Key>::first);
    if (entry == kKeys.end())
        return "unknown key " + form::quotedValue(name);
    int& line0 = keyLine(entry->second);
    if (line0 != 0)
        return "repeated key " + form::quotedValue(name) + ", first on line " +
               std::to_string(line0);
    line0 = lineNumber;
    if (std::optional<std::string> clash = claimGroups(entry->second, name, lineNumber))
        return clash;
    return readKey(entry->second, name, line.substr(equals + 1));
}

std::optional<std::string> Reader::readBoxLine(int lineNumber, std::string_view line) {
    if (result::Expected<void> applied = form::applyAssignment(m_lathe.boxes, line); !applied)
        return std::move(applied).error();
    const std::string_view name = line.substr(0, line.find('='));
    const std::optional<calc::BoxId> box = calc::parseControlName(name);
    if (!box)
        return std::nullopt; // Check1
    m_named[static_cast<std::size_t>(calc::inputBoxIndex(*box))] = true;
    const std::optional<Group> group = groupOf(*box);
    if (!group)
        return std::nullopt;
    const Claim& key = m_keyClaim[static_cast<std::size_t>(*group)];
    if (key.line != 0)
        return std::string(name) + " and " + key.what + " on line " + std::to_string(key.line) +
               " both give " + std::string(info(*group).name);
    Claim& box0 = m_boxClaim[static_cast<std::size_t>(*group)];
    if (box0.line == 0)
        box0 = {lineNumber, std::string(name)};
    return std::nullopt;
}

std::optional<std::string> Reader::claimGroups(Key key, std::string_view name, int lineNumber) {
    for (const Group group : groupsOf(key)) {
        for (const Claim* other : {&m_keyClaim[static_cast<std::size_t>(group)],
                                   &m_boxClaim[static_cast<std::size_t>(group)]})
            if (other->line != 0)
                return std::string(name) + " and " + other->what + " on line " +
                       std::to_string(other->line) + " both give " + std::string(info(group).name);
        m_keyClaim[static_cast<std::size_t>(group)] = {lineNumber, std::string(name)};
    }
    return std::nullopt;
}

std::optional<std::string> Reader::readKey(Key key, std::string_view name, std::string_view value) {
    const auto rejected = [&](std::string_view expected) {
        return std::string(name) + " takes " + std::string(expected) + ", not " +
               form::quotedValue(value);
    };
    const auto length = [&](double& target, double least, bool strict) {
        const std::optional<LengthRange> range = parseRange(value, least, strict);
        if (!range || range->low != range->high)
            return std::optional<std::string>(
                rejected(strict ? "a number greater than 0" : "a number of 0 or more"));
        target = range->low;
        return std::optional<std::string>();
    };
    switch (key) {
    case Key::Version:
        if (value != "1")
            return rejected("1, the only format version this program reads");
        return std::nullopt;
    case Key::Name:
        if (!calc::utf8ToUtf16(value))
            return "not valid UTF-8";
        m_lathe.name = value;
        return std::nullopt;
    case Key::Unit:
        if (value != "mm" && value != "in")
            return rejected("mm or in");
        m_lathe.unit = value == "mm" ? LengthUnit::Millimetre : LengthUnit::Inch;
        return std::nullopt;
    case Key::LeadScrew:
    case Key::Gearbox:
        return readGearboxKey(key, name, value);
    case Key::GearboxPair:
    case Key::Gears:
    case Key::SpindleGears:
        return readGearKey(key, name, value);
    case Key::Module:
    case Key::DiametralPitch:
        if (keyLine(Key::Module) != 0 && keyLine(Key::DiametralPitch) != 0)
            return std::string("module and diametral_pitch exclude each other");
        if (std::optional<std::string> error =
                length(key == Key::Module ? m_module : m_diametralPitch, 0, true))
            return error;
        // Read in one unit, the tooth size is kept in the other too: a subnormal number can
        // lose it to 0 or infinity there, and every fit would divide by it.
        if (!std::isnormal(key == Key::Module ? m_module / kMillimetresPerInch
                                              : kMillimetresPerInch / m_diametralPitch))
            return std::string(name) + " " + form::quotedValue(value) +
                   " gives no usable tooth size";
        return std::nullopt;
    case Key::StudDistance:
    case Key::BanjoSlot: {
        const std::optional<LengthRange> range = parseRange(value, 0, key == Key::StudDistance);
        if (!range)
            return rejected(key == Key::StudDistance
                                ? "a length greater than 0, or LOW..HIGH"
                                : "LOW..HIGH, lengths of 0 or more with LOW <= HIGH");
        if (key == Key::StudDistance)
            m_geometry.studDistance = *range;
        else
            m_geometry.slot = *range;
        return std::nullopt;
    }
    case Key::StudClearance:
        return length(m_geometry.studClearance, 0, false);
    case Key::LeadScrewClearance:
        return length(m_geometry.leadScrewClearance, 0, false);
    case Key::Backlash:
        return length(m_geometry.backlash, 0, false);
    }
    return std::nullopt;
}

// lead_screw=PITCH and gearbox=PITCH, ...: the pitches are converted once the unit is known.
std::optional<std::string> Reader::readGearboxKey(Key key, std::string_view name,
                                                  std::string_view value) {
    const std::vector<std::string_view> entries =
        key == Key::LeadScrew ? std::vector{form::trimmed(value)} : form::listEntries(value);
    if (entries.size() > static_cast<std::size_t>(calc::kText2Count))
        return tooLong(name, entries.size(), "settings", Group::Settings);
    for (const std::string_view entry : entries) {
        result::Expected<GivenPitch> pitch = parseGivenPitch(entry);
        if (!pitch)
            return std::string(name) + " " + pitch.error();
        m_settings.push_back(std::move(*pitch));
    }
    if (key == Key::LeadScrew) {
        m_pair = {"1", "1"}; // the lead screw's pitch is the pitch its own 1:1 drive gives
        m_lathe.leadScrewOnly = true;
    }
    return std::nullopt;
}

// gearbox_pair=S,L, gears=TEETH[xCOUNT], ... and spindle_gears=TEETH, ...|change_gears.
std::optional<std::string> Reader::readGearKey(Key key, std::string_view name,
                                               std::string_view value) {
    if (key == Key::SpindleGears && form::trimmed(value) == kChangeGearsWord) {
        m_lathe.spindleFromChangeGears = true;
        return std::nullopt;
    }
    const std::vector<std::string_view> entries = form::listEntries(value);
    std::vector<std::string>& texts = key == Key::GearboxPair ? m_pair : m_spindles;
    for (const std::string_view entry : entries) {
        const std::size_t times = key == Key::Gears ? entry.find('x') : std::string_view::npos;
        const std::optional<int> teeth = parseCount(entry.substr(0, times));
        const std::optional<int> count =
            times == std::string_view::npos ? 1 : parseCount(entry.substr(times + 1));
        if (!teeth || !count)
            return std::string(name) + " takes " +
                   (key == Key::Gears         ? "tooth counts, each with xCOUNT when there are more"
                    : key == Key::GearboxPair ? "two tooth counts"
                                              : "tooth counts or change_gears") +
                   ", not " + form::quotedValue(entry);
        if (key != Key::Gears) {
            texts.emplace_back(entry);
            continue;
        }
        auto& counts = m_lathe.gearCounts;
        const auto same = std::ranges::find(counts, *teeth, &GearCount::teeth);
        if (same != counts.end())
            same->count += *count;
        else
            counts.push_back({*teeth, *count});
    }
    if (key == Key::GearboxPair && entries.size() != 2)
        return std::string(name) + " takes two tooth counts, S,L, not " + form::quotedValue(value);
    if (key == Key::Gears &&
        m_lathe.gearCounts.size() > static_cast<std::size_t>(info(Group::ChangeGears).boxes))
        return tooLong(name, m_lathe.gearCounts.size(), "tooth counts", Group::ChangeGears);
    if (key == Key::SpindleGears && entries.size() > static_cast<std::size_t>(calc::kText5Count))
        return tooLong(name, entries.size(), "gears", Group::Spindle);
    return std::nullopt;
}

result::Expected<void, form::LineError> Reader::finishGeometry() {
    int firstGeometryLine = 0;
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        if (isGeometryKey(kKeys[i].second) && m_keyLine[i] != 0 &&
            (firstGeometryLine == 0 || m_keyLine[i] < firstGeometryLine))
            firstGeometryLine = m_keyLine[i];
    }
    if (firstGeometryLine == 0)
        return {};
    if (m_module == 0 && m_diametralPitch == 0)
        return result::Unexpected(
            form::LineError{firstGeometryLine, "the geometry needs module or diametral_pitch"});
    if (m_geometry.studDistance.high == 0)
        return result::Unexpected(
            form::LineError{firstGeometryLine, "the geometry needs stud_distance"});
    // The pitch-circle diameter per tooth, in the unit of every other length of the file.
    const bool inches = m_lathe.unit == LengthUnit::Inch;
    if (m_module != 0)
        m_geometry.module = inches ? m_module / kMillimetresPerInch : m_module;
    else
        m_geometry.module = (inches ? 1.0 : kMillimetresPerInch) / m_diametralPitch;
    m_lathe.geometry = m_geometry;
    return {};
}

// Puts `texts` into the group's first boxes; the rest stay as the file left them.
void Reader::fill(Group group, const std::vector<std::string>& texts) {
    const calc::BoxId first = info(group).first;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const calc::BoxId box{first.kind, first.index + static_cast<int>(i)};
        m_lathe.boxes.text(box) = *calc::utf8ToUtf16(texts[i]);
        m_named[static_cast<std::size_t>(calc::inputBoxIndex(box))] = true;
    }
}

void Reader::fillGroups() {
    if (!m_settings.empty()) {
        std::vector<std::string> texts;
        for (const GivenPitch& pitch : m_settings) {
            texts.push_back(pitchBoxText(pitch, m_lathe.unit));
            if (texts.back() != pitch.number)
                m_lathe.givenSettings.push_back(
                    {static_cast<int>(texts.size() - 1), *calc::utf8ToUtf16(texts.back()), pitch});
        }
        fill(Group::Settings, texts);
    }
    fill(Group::ExistingPair, m_pair);
    std::vector<std::string> gears;
    for (const GearCount& gear : m_lathe.gearCounts)
        gears.push_back(std::to_string(gear.teeth));
    fill(Group::ChangeGears, gears);
    fill(Group::Spindle, m_spindles);
    // A group the file fills at all is its own: no design value stays beside what it gives.
    for (std::size_t g = 0; g < kGroups.size(); ++g) {
        if (m_keyClaim[g].line == 0 && m_boxClaim[g].line == 0)
            continue;
        for (int i = 0; i < kGroups[g].boxes; ++i) {
            const calc::BoxId box{kGroups[g].first.kind, kGroups[g].first.index + i};
            if (!m_named[static_cast<std::size_t>(calc::inputBoxIndex(box))])
                m_lathe.boxes.text(box).clear();
        }
    }
    // The first gear of a train comes from the change gears: the spindle boxes offer the first
    // three tooth counts on hand, for a run that can take only three.
    if (m_lathe.spindleFromChangeGears) {
        std::vector<std::u16string> distinct;
        for (std::size_t i = 2; i < m_lathe.boxes.text1.size(); ++i) {
            const std::u16string& gear = m_lathe.boxes.text1[i];
            if (!gear.empty() && std::ranges::find(distinct, gear) == distinct.end())
                distinct.push_back(gear);
        }
        distinct.resize(m_lathe.boxes.text5.size());
        std::ranges::copy(distinct, m_lathe.boxes.text5.begin());
    }
    for (const calc::BoxId box : {calc::Text3, calc::Text4}) {
        if (!m_named[static_cast<std::size_t>(calc::inputBoxIndex(box))])
            m_lathe.boxes.text(box).clear();
    }
    m_lathe.lacksPitch = m_lathe.boxes.text3.empty();
    m_lathe.lacksTolerance = m_lathe.boxes.text4.empty();
}

result::Expected<Lathe, form::LineError> Reader::finish() {
    if (result::Expected<void, form::LineError> geometry = finishGeometry(); !geometry)
        return result::Unexpected(std::move(geometry).error());
    if (std::ranges::any_of(m_keyLine, [](int line) { return line != 0; }))
        fillGroups();
    return std::move(m_lathe);
}

} // namespace

result::Expected<Lathe, form::LineError> readLathe(std::string_view content) {
    Reader reader;
    if (result::Expected<void, form::LineError> read = form::forEachLine(
            content,
            [&reader](int lineNumber, std::string_view line) -> result::Expected<void> {
                if (std::optional<std::string> reason = reader.readLine(lineNumber, line))
                    return result::Unexpected(std::move(*reason));
                return {};
            });
        !read)
        return result::Unexpected(std::move(read).error());
    return reader.finish();
}

} // namespace lathe
