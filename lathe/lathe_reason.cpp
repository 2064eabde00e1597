/*
 * Turns a refused lathe file's Reason into an English sentence. describe switches on the kind and
 * builds the text from the reason's key, value, other, number and group, quoting values through
 * the form helpers and looking up what a key takes in kLatheKeys. The LatheError overload puts the
 * line in front unless it is 0. Some kinds read fields that only they fill. TooMany and BothGive
 * dereference group, and OtherUnit and OutOfReach parse other as a unit name, so a reason of those
 * kinds must carry them.
 */
#include "lathe/lathe_reason.h"

#include "form/quoted.h"
#include "form/shortest_number.h"
#include "lathe/lathe_keys.h"

namespace lathe {
namespace {

// What a group's values are called when a key gives too many of them.
std::string_view valuesOf(Group group) {
    // ExistingPair and Spindle break out to the default word "gears"; only change gears and
    // settings have words of their own.
    switch (group) {
    case Group::ChangeGears:
        return "tooth counts";
    case Group::Settings:
        return "settings";
    case Group::ExistingPair:
    case Group::Spindle:
        break;
    }
    return "gears";
}

// Joins number and unit with a blank: "20" and "mm" give "20 mm".
std::string lengthText(const std::string& number, const std::string& unit) {
    return number + " " + unit;
}

// Shared by ToothCount and SwappedCount; the range is printed from the constants, so it reads
// "from 10 to 400".
std::string toothCounts(const Reason& reason) {
    return reason.key + " takes tooth counts from " + std::to_string(kFewestTeeth) + " to " +
           std::to_string(kMostTeeth) + ", not " + form::quotedValue(reason.value);
}

} // namespace

std::string whatKeyTakes(std::string_view key) {
    const std::optional<std::size_t> index = keyIndex(key);
    // A key not in kLatheKeys gives an empty string.
    return index ? std::string(kLatheKeys[*index].takes) : std::string();
}

std::string describe(const Reason& reason) {
    const std::string& key = reason.key;
    switch (reason.kind) {
    case ReasonKind::NotTaken:
        return key + " takes " + whatKeyTakes(key) + ", not " + form::quotedValue(reason.value);
    case ReasonKind::ToothCount:
        return toothCounts(reason);
    case ReasonKind::SwappedCount:
        // other holds the count the value most likely meant, e.g. "20x2" for a written "2x20".
        return toothCounts(reason) + "; did you mean " + reason.other + "?";
    case ReasonKind::TooMany: {
        // group must be set here; boxGroup supplies the group's name and box count, so a key
        // giving 5 values for 4 boxes says so in one sentence.
        const BoxGroup& boxes = boxGroup(*reason.group);
        return key + " gives " + std::to_string(reason.number) + " " +
               std::string(valuesOf(*reason.group)) + "; " + std::string(boxes.name) + " have " +
               std::to_string(boxes.count) + " boxes";
    }
    case ReasonKind::NoToothSize:
        return key + " " + form::quotedValue(reason.value) + " gives no usable tooth size";
    case ReasonKind::Excluded:
        return reason.other + " and " + key + " exclude each other";
    case ReasonKind::OtherUnit: {
        // other holds the unit as written and must parse; the suggestion repeats the same number
        // in the other unit, e.g. "300 in" gives "did you mean 300 mm?".
        const LengthUnit written = *parseLengthUnit(reason.other);
        return key + " " + lengthText(reason.value, reason.other) + ": did you mean " +
               lengthText(reason.value, std::string(unitName(otherUnit(written)))) + "?";
    }
    case ReasonKind::OutOfReach: {
        const LengthUnit written = *parseLengthUnit(reason.other);
        // The reach is in the written unit, so a millimetre value is measured against 12.7 to 1016
        // and an inch value against 0.5 to 40.
        const BanjoReach reach = banjoReach(written);
        return key + " takes lengths from " +
               lengthText(form::shortestNumber(reach.shortest), reason.other) + " to " +
               lengthText(form::shortestNumber(reach.longest), reason.other) + " on a lathe, not " +
               lengthText(reason.value, reason.other);
    }
    case ReasonKind::UnknownKey:
        return "unknown key " + form::quotedValue(key);
    case ReasonKind::RepeatedKey:
        return "repeated key " + form::quoted(key) + ", first on line " +
               std::to_string(reason.number);
    case ReasonKind::BothGive:
        return key + " and " + reason.other + " on line " + std::to_string(reason.number) +
               " both give " + std::string(boxGroup(*reason.group).name);
    case ReasonKind::GeometryNeeds:
        // Either module or diametral_pitch gives a tooth size, so a missing "module" names both.
        return "the geometry needs " + (key == "module" ? "module or diametral_pitch" : key);
    case ReasonKind::KeyNeeds:
        return key + " needs " + reason.other;
    case ReasonKind::LatheNeeds:
        // Only the key "gears" picks the change-gear message; any other key gives the
        // lead_screw/gearbox one.
        return key == "gears" ? "the lathe file gives no gears=, the change gears on hand"
                              : "the lathe file gives neither lead_screw= nor gearbox=";
    case ReasonKind::BoxLine:
        return reason.other;
    }
    // Reached only for a kind outside the enumerators, since every case returns.
    return reason.other;
}

std::string describe(const LatheError& error) {
    if (error.line == 0)
        return describe(error.reason);
    return "line " + std::to_string(error.line) + ": " + describe(error.reason);
}

} // namespace lathe
