#include "lathe/lathe_file.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>
#include <vector>

#include "calc/box_id.h"
#include "calc/utf.h"
#include "form/form_reader.h"
#include "form/value_text.h"
#include "lathe/box_groups.h"
#include "lathe/key_readers.h"
#include "lathe/lathe_keys.h"
#include "lathe/written_length.h"

namespace lathe {
namespace {

std::size_t indexOf(Group group) {
    return static_cast<std::size_t>(group);
}

std::size_t indexOf(calc::BoxId box) {
    return static_cast<std::size_t>(calc::inputBoxIndex(box));
}

// A key is lowercase ASCII and "_"; anything else on the left of "=" is a control name.
bool looksLikeKey(std::string_view name) {
    return !name.empty() &&
           std::ranges::all_of(name, [](char c) { return (c >= 'a' && c <= 'z') || c == '_'; });
}

// The line that filled a group of boxes first, and the key or box line on it.
struct Claim {
    int line = 0;
    std::string what;
};

// `name` fills a group that `first` filled already.
result::Unexpected<Reason> bothGive(std::string_view name, const Claim& first, Group group) {
    return result::Unexpected(Reason{.kind = ReasonKind::BothGive,
                                     .key = std::string(name),
                                     .other = first.what,
                                     .number = first.line,
                                     .group = group});
}

// The length `length` in the file's unit `unit` is no banjo's: the reason, which names the other
// unit when the number as written is one in that unit.
Reason outOfReach(const GivenLength& length, LengthUnit unit) {
    const LengthUnit written = length.unit.value_or(unit);
    const BanjoReach reach = banjoReach(otherUnit(written));
    const double number = *form::wholeNumber(length.number);
    const bool inOtherUnit = number >= reach.shortest && number <= reach.longest;
    return Reason{inOtherUnit ? ReasonKind::OtherUnit : ReasonKind::OutOfReach,
                  std::string(length.key), length.number, std::string(unitName(written))};
}

// Whether a file with keys must give the change gears and the settings.
enum class Needs { Lathe, Values };

// The lines as read, turned into the lathe once every line is in.
class Reader {
public:
    result::Expected<void, Reason> readLine(int lineNumber, std::string_view line);
    result::Expected<Lathe, LatheError> finish(Needs needs);

private:
    result::Expected<void, Reason> readBoxLine(int lineNumber, std::string_view line);
    result::Expected<void, Reason> claimGroupOfBox(calc::BoxId box, std::string_view name,
                                                   int lineNumber);
    result::Expected<void, Reason> readKeyLine(int lineNumber, std::string_view name,
                                               std::string_view value);
    result::Expected<void, Reason> noteKeyLine(std::size_t key, int lineNumber);
    result::Expected<void, Reason> claimGroups(const LatheKey& key, int lineNumber);
    result::Expected<void, LatheError> giveWhatALatheNeeds() const;
    result::Expected<void, LatheError> convertLengths();
    result::Expected<void, LatheError> finishGeometry();
    result::Expected<void, LatheError> finishThreadDial();
    int lineOf(std::string_view key) const;
    bool fills(Group group) const;
    int firstGeometryLine() const;
    void fillGroupsFromKeys();
    void fill(Group group, const std::vector<std::string>& texts);
    void clearUnnamedBoxes();
    void offerChangeGearsAsSpindles();

    KeyValues m_values;
    std::array<int, std::size(kLatheKeys)> m_keyLine{}; // the line each key stood on; 0 if absent
    std::array<bool, calc::kInputBoxCount> m_named{};
    bool m_boxLines = false;
    std::array<Claim, kBoxGroups.size()> m_keyClaim;
    std::array<Claim, kBoxGroups.size()> m_boxClaim;
};

result::Expected<void, Reason> Reader::readLine(int lineNumber, std::string_view line) {
    const std::size_t equals = line.find('=');
    const std::string_view name = line.substr(0, equals);
    if (equals == std::string_view::npos || !looksLikeKey(name))
        return readBoxLine(lineNumber, line);
    return readKeyLine(lineNumber, name, line.substr(equals + 1));
}

// NAME=TEXT with NAME a control name, as a form file gives it.
result::Expected<void, Reason> Reader::readBoxLine(int lineNumber, std::string_view line) {
    const std::string_view name = line.substr(0, line.find('='));
    if (result::Expected<void> applied = form::applyAssignment(m_values.lathe.boxes, line);
        !applied)
        return result::Unexpected(Reason{.kind = ReasonKind::BoxLine,
                                         .key = std::string(name),
                                         .other = std::move(applied).error()});
    m_boxLines = true;
    const std::optional<calc::BoxId> box = calc::parseControlName(name);
    if (!box)
        return {}; // Check1
    m_named[indexOf(*box)] = true;
    return claimGroupOfBox(*box, name, lineNumber);
}

// The box line `name` fills the group of `box`, which no key may fill too.
result::Expected<void, Reason> Reader::claimGroupOfBox(calc::BoxId box, std::string_view name,
                                                       int lineNumber) {
    const std::optional<Group> group = groupOf(box);
    if (!group)
        return {};
    if (const Claim& key = m_keyClaim[indexOf(*group)]; key.line != 0)
        return bothGive(name, key, *group);
    Claim& first = m_boxClaim[indexOf(*group)];
    if (first.line == 0)
        first = {lineNumber, std::string(name)};
    return {};
}

// NAME=VALUE with NAME a key of kLatheKeys: once in a file, alone in the groups it fills, and
// read by its grammar.
result::Expected<void, Reason> Reader::readKeyLine(int lineNumber, std::string_view name,
                                                   std::string_view value) {
    const std::optional<std::size_t> key = keyIndex(name);
    if (!key)
        return result::Unexpected(Reason{ReasonKind::UnknownKey, std::string(name)});
    if (result::Expected<void, Reason> once = noteKeyLine(*key, lineNumber); !once)
        return once;
    if (result::Expected<void, Reason> alone = claimGroups(kLatheKeys[*key], lineNumber); !alone)
        return alone;
    return kLatheKeys[*key].read(name, value, m_values);
}

// Notes the line of the key at `key` in kLatheKeys, which a file gives once.
result::Expected<void, Reason> Reader::noteKeyLine(std::size_t key, int lineNumber) {
    int& first = m_keyLine[key];
    if (first != 0)
        return result::Unexpected(Reason{.kind = ReasonKind::RepeatedKey,
                                         .key = std::string(kLatheKeys[key].name),
                                         .number = first});
    first = lineNumber;
    return {};
}

// The groups `key` fills become its own, unless a key or a box line filled them before.
result::Expected<void, Reason> Reader::claimGroups(const LatheKey& key, int lineNumber) {
    for (const std::optional<Group>& group : key.fills) {
        if (!group)
            continue;
        for (const Claim* other : {&m_keyClaim[indexOf(*group)], &m_boxClaim[indexOf(*group)]}) {
            if (other->line != 0)
                return bothGive(key.name, *other, *group);
        }
        m_keyClaim[indexOf(*group)] = {lineNumber, std::string(key.name)};
    }
    return {};
}

// The first line of a geometry key; 0 when the file has none.
int Reader::firstGeometryLine() const {
    int first = 0;
    for (std::size_t i = 0; i < m_keyLine.size(); ++i) {
        if (kLatheKeys[i].geometry && m_keyLine[i] != 0 && (first == 0 || m_keyLine[i] < first))
            first = m_keyLine[i];
    }
    return first;
}

// The line `key` stood on; 0 when the file does not give it.
int Reader::lineOf(std::string_view key) const {
    return m_keyLine[*keyIndex(key)];
}

bool Reader::fills(Group group) const {
    return m_keyClaim[indexOf(group)].line != 0 || m_boxClaim[indexOf(group)].line != 0;
}

// A lathe file gives the change gears and the settings, by keys or box lines: else every row of a
// chart would come from the design's values, which are no lathe's.
result::Expected<void, LatheError> Reader::giveWhatALatheNeeds() const {
    for (const auto& [group, key] :
         {std::pair{Group::ChangeGears, "gears"}, std::pair{Group::Settings, "gearbox"}}) {
        if (!fills(group))
            return result::Unexpected(LatheError{0, Reason{ReasonKind::LatheNeeds, key}});
    }
    return {};
}

// Puts each length of the geometry into the file's unit, and refuses a banjo's figure that no
// lathe has in that unit.
result::Expected<void, LatheError> Reader::convertLengths() {
    const LengthUnit unit = m_values.lathe.unit;
    const BanjoReach reach = banjoReach(unit);
    for (const GivenLength& length : m_values.lengths) {
        const WrittenLength written{length.number, *length.at, length.unit};
        *length.at = written.in(unit);
        const bool beyondReach =
            *length.at != 0 && (*length.at < reach.shortest || *length.at > reach.longest);
        if (length.banjoFigure && beyondReach)
            return result::Unexpected(LatheError{lineOf(length.key), outOfReach(length, unit)});
    }
    return {};
}

result::Expected<void, LatheError> Reader::finishGeometry() {
    const int firstLine = firstGeometryLine();
    if (firstLine == 0)
        return {};
    if (m_values.module == 0 && m_values.diametralPitch == 0)
        return result::Unexpected(
            LatheError{firstLine, Reason{ReasonKind::GeometryNeeds, "module"}});
    Geometry& geometry = m_values.geometry;
    if (geometry.studDistance.high == 0)
        return result::Unexpected(
            LatheError{firstLine, Reason{ReasonKind::GeometryNeeds, "stud_distance"}});
    if (result::Expected<void, LatheError> converted = convertLengths(); !converted)
        return converted;
    // The pitch-circle diameter per tooth, in the unit of every other length of the file.
    const bool inches = m_values.lathe.unit == LengthUnit::Inch;
    if (m_values.module != 0)
        geometry.module = inches ? m_values.module / kMillimetresPerInch : m_values.module;
    else
        geometry.module = (inches ? 1.0 : kMillimetresPerInch) / m_values.diametralPitch;
    m_values.lathe.geometry = geometry;
    return {};
}

// A thread dial needs its marks and the lead screw's pitch, which lead_screw= gives already.
result::Expected<void, LatheError> Reader::finishThreadDial() {
    const int dialLine = lineOf("thread_dial");
    const int marksLine = lineOf("dial_marks");
    const int pitchLine = lineOf("lead_screw_pitch");
    auto needs = [](int line, std::string key, std::string other) {
        return result::Unexpected(
            LatheError{line, Reason{ReasonKind::KeyNeeds, std::move(key), {}, std::move(other)}});
    };
    if (pitchLine != 0 && lineOf("lead_screw") != 0)
        return result::Unexpected(LatheError{
            pitchLine, Reason{ReasonKind::Excluded, "lead_screw_pitch", {}, "lead_screw"}});
    if (dialLine == 0 && marksLine == 0)
        return {};
    if (dialLine == 0)
        return needs(marksLine, "dial_marks", "thread_dial");
    if (marksLine == 0)
        return needs(dialLine, "thread_dial", "dial_marks");
    if (!m_values.leadScrewPitch)
        return needs(dialLine, "thread_dial", "lead_screw or lead_screw_pitch");
    m_values.dial.leadScrew = *m_values.leadScrewPitch;
    m_values.lathe.threadDial = std::move(m_values.dial);
    return {};
}

// Puts `texts` into the group's first boxes; the rest stay as the file left them.
void Reader::fill(Group group, const std::vector<std::string>& texts) {
    // gears= may give more tooth counts than the change-gear boxes: they hold the first.
    const std::size_t boxes =
        std::min(texts.size(), static_cast<std::size_t>(boxGroup(group).count));
    for (std::size_t i = 0; i < boxes; ++i) {
        const calc::BoxId box = boxAt(boxGroup(group), static_cast<int>(i));
        m_values.lathe.boxes.text(box) = *calc::utf8ToUtf16(texts[i]);
        m_named[indexOf(box)] = true;
    }
}

// Puts what the keys gave into their groups' boxes, the settings in the file's unit.
void Reader::fillGroupsFromKeys() {
    Lathe& lathe = m_values.lathe;
    if (!m_values.settings.empty()) {
        std::vector<std::string> texts;
        for (const GivenPitch& pitch : m_values.settings) {
            texts.push_back(pitchBoxText(pitch, lathe.unit));
            if (texts.back() != pitch.number)
                lathe.givenSettings.push_back(
                    {static_cast<int>(texts.size() - 1), *calc::utf8ToUtf16(texts.back()), pitch});
        }
        fill(Group::Settings, texts);
    }
    fill(Group::ExistingPair, m_values.pair);
    std::vector<std::string> gears;
    for (const GearCount& gear : lathe.gearCounts)
        gears.push_back(std::to_string(gear.teeth));
    fill(Group::ChangeGears, gears);
    fill(Group::Spindle, m_values.spindles);
}

// A group the file fills at all is its own: no design value stays beside what it gives. Nor in
// the pitch to cut and the tolerance, which the file gives or leaves to the user.
void Reader::clearUnnamedBoxes() {
    Lathe& lathe = m_values.lathe;
    for (std::size_t g = 0; g < kBoxGroups.size(); ++g) {
        if (m_keyClaim[g].line == 0 && m_boxClaim[g].line == 0)
            continue;
        for (int i = 0; i < kBoxGroups[g].count; ++i) {
            const calc::BoxId box = boxAt(kBoxGroups[g], i);
            if (!m_named[indexOf(box)])
                lathe.boxes.text(box).clear();
        }
    }
    for (const calc::BoxId box : {calc::Text3, calc::Text4}) {
        if (!m_named[indexOf(box)])
            lathe.boxes.text(box).clear();
    }
    lathe.lacksPitch = lathe.boxes.text3.empty();
    lathe.lacksTolerance = lathe.boxes.text4.empty();
}

// The first gear of a train comes from the change gears: the spindle boxes offer the first
// three tooth counts on hand, for a run that can take only three.
void Reader::offerChangeGearsAsSpindles() {
    calc::FormState& boxes = m_values.lathe.boxes;
    std::vector<std::u16string> distinct;
    for (std::size_t i = 2; i < boxes.text1.size(); ++i) {
        const std::u16string& gear = boxes.text1[i];
        if (!gear.empty() && std::ranges::find(distinct, gear) == distinct.end())
            distinct.push_back(gear);
    }
    distinct.resize(boxes.text5.size());
    std::ranges::copy(distinct, boxes.text5.begin());
}

result::Expected<Lathe, LatheError> Reader::finish(Needs needs) {
    if (result::Expected<void, LatheError> geometry = finishGeometry(); !geometry)
        return result::Unexpected(std::move(geometry).error());
    if (result::Expected<void, LatheError> dial = finishThreadDial(); !dial)
        return result::Unexpected(std::move(dial).error());
    // A file with box lines only is a form file: the boxes it does not name keep design values.
    const bool keys = std::ranges::any_of(m_keyLine, [](int line) { return line != 0; });
    if (needs == Needs::Lathe && (keys || !m_boxLines)) {
        if (result::Expected<void, LatheError> given = giveWhatALatheNeeds(); !given)
            return result::Unexpected(std::move(given).error());
    }
    if (keys) {
        fillGroupsFromKeys();
        clearUnnamedBoxes();
        if (m_values.lathe.spindleFromChangeGears)
            offerChangeGearsAsSpindles();
    }
    return std::move(m_values.lathe);
}

// Reads `content` line by line, then makes the lathe of it.
result::Expected<Lathe, LatheError> read(std::string_view content, Needs needs) {
    Reader reader;
    form::FilledLines lines(content);
    while (const std::optional<form::FilledLine> line = lines.next()) {
        if (result::Expected<void, Reason> read = reader.readLine(line->number, line->text); !read)
            return result::Unexpected(LatheError{line->number, std::move(read).error()});
    }
    return reader.finish(needs);
}

} // namespace

result::Expected<Lathe, LatheError> readLathe(std::string_view content) {
    return read(content, Needs::Lathe);
}

result::Expected<Lathe, LatheError> readLatheValues(std::string_view content) {
    return read(content, Needs::Values);
}

std::optional<std::string> gearsBeyondTheBoxes(const Lathe& lathe) {
    const int boxes = boxGroup(Group::ChangeGears).count;
    if (lathe.gearCounts.size() <= static_cast<std::size_t>(boxes))
        return std::nullopt;
    return "gears gives " + std::to_string(lathe.gearCounts.size()) +
           " tooth counts; the calculation has " + std::to_string(boxes) +
           " change-gear boxes (the chart takes them all)";
}

} // namespace lathe
