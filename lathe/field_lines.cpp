#include "lathe/field_lines.h"

#include <array>
#include <utility>

namespace lathe {
namespace {

constexpr BoxGroup kExistingPair{calc::Text1(0), 2};
constexpr BoxGroup kChangeGears{calc::Text1(2), calc::kText1Count - 2};
constexpr BoxGroup kSettings{calc::Text2(0), calc::kText2Count};
constexpr BoxGroup kSpindleGears{calc::Text5(0), calc::kText5Count};

// In the order of LatheField.
constexpr std::array<std::pair<LatheField, FieldLines>, kLatheFieldCount> kFieldLines = {{
    {LatheField::Name, {"name", std::nullopt}},
    {LatheField::Unit, {"unit", std::nullopt}},
    {LatheField::ExistingPair, {"gearbox_pair", kExistingPair}},
    {LatheField::Gears, {"gears", kChangeGears}},
    {LatheField::LeadScrew, {"lead_screw", std::nullopt}},
    {LatheField::Gearbox, {"gearbox", kSettings}},
    {LatheField::SpindleGears, {"spindle_gears", kSpindleGears}},
    {LatheField::FixedGear, {"Check1", std::nullopt}},
    {LatheField::Module, {"module", std::nullopt}},
    {LatheField::DiametralPitch, {"diametral_pitch", std::nullopt}},
    {LatheField::StudDistance, {"stud_distance", std::nullopt}},
    {LatheField::BanjoSlot, {"banjo_slot", std::nullopt}},
    {LatheField::StudClearance, {"stud_clearance", std::nullopt}},
    {LatheField::LeadScrewClearance, {"lead_screw_clearance", std::nullopt}},
    {LatheField::Backlash, {"backlash", std::nullopt}},
}};

static_assert([] {
    for (std::size_t i = 0; i < kFieldLines.size(); ++i) {
        if (static_cast<std::size_t>(kFieldLines[i].first) != i)
            return false;
    }
    return true;
}());

} // namespace

const FieldLines& fieldLines(LatheField field) {
    return kFieldLines[static_cast<std::size_t>(field)].second;
}

std::optional<std::string_view> lineName(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return line.substr(0, equals);
}

std::optional<int> placeInGroup(const BoxGroup& group, std::string_view name) {
    const std::optional<calc::BoxId> box = calc::parseControlName(name);
    if (!box || box->kind != group.first.kind)
        return std::nullopt;
    const int place = box->index - group.first.index;
    if (place < 0 || place >= group.count)
        return std::nullopt;
    return place;
}

bool givesField(LatheField field, std::string_view line) {
    const std::optional<std::string_view> name = lineName(line);
    if (!name)
        return false;
    const FieldLines& lines = fieldLines(field);
    return *name == lines.name || (lines.group && placeInGroup(*lines.group, *name).has_value());
}

std::optional<LatheField> fieldOfLine(std::string_view line) {
    for (const auto& [field, lines] : kFieldLines) {
        if (givesField(field, line))
            return field;
    }
    return std::nullopt;
}

} // namespace lathe
